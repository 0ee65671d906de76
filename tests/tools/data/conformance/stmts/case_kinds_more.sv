// case with expression items that are not constants, several items per branch, a default in
// the middle, an empty branch, casez with ? digits, casex with x and z items, case on reals and
// strings, and case matches with patterns and guards.
module st_case_kinds_more (input logic [3:0] s, input logic [3:0] p, q);
  real r;
  string name;
  int y;
  typedef union tagged { void None; int Some; } opt_t;
  opt_t o;
  initial begin
    case (s)
      p, q: y = 1;
      default: y = 0;
      p + q: y = 2;
      4'd7: ;
    endcase
    casez (s) 4'b1??0: y = 3; 4'b0?z1: y = 4; endcase
    casex (s) 4'bxx11: y = 5; 4'b1zx0: y = 6; default y = 7; endcase
    case (r) 0.5: y = 8; 1.0, 2.0: y = 9; endcase
    case (name) "a": y = 10; "b", "c": y = 11; endcase
    case (1'b1) s[0]: y = 12; s[1]: y = 13; endcase
    case (o) matches
      tagged None: y = 0;
      tagged Some .v &&& v > 3: y = v;
      default: y = -1;
    endcase
  end
endmodule
