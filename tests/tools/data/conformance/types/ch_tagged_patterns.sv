module tagged_patterns_m;
  typedef union tagged { struct { int x, y; } Pt; void None; int Val; } u_t;
  u_t u; int r;
  initial begin
    u = tagged Pt '{1, 2};
    case (u) matches
      tagged Pt '{.a, .b} : r = a + b;
      tagged Val .v &&& v > 0 : r = v;
      tagged None : r = 0;
      default: ;
    endcase
    if (u matches tagged Pt '{x: .px, y: 2}) r = px;
    r = (u matches tagged Val .q) ? q : 0;
  end
endmodule
