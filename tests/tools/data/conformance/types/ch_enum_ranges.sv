module enum_ranges_m;
  typedef enum bit [2:0] { S0 = 3'd0, S1 = 3'd1, S[2:3] = 3'd2, SX[2] } st_t;
  typedef enum logic [1:0] { LA = 2'b0x, LB = 2'b10 } l4_t;
  typedef enum integer { I0 = -1, I1 } ie_t;
  typedef enum { E0 } single_t;
  st_t s; l4_t l; ie_t ie; single_t sg;
  enum { anon_a, anon_b } anon_v;
  initial begin
    s = S2; s = SX1; l = LA; ie = I1; sg = E0;
    s = st_t'(s + 1);
    anon_v = anon_b;
    $display(s.name, S3.name(), s.num(), s.next(2).name());
    case (s) S0, S1: ; S2: ; default: ; endcase
    if (s == S0 || s inside {S1, S2}) ;
  end
endmodule
