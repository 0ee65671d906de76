// Operands that their operators do not accept, one per line.
module tc_operands;
  real r;
  string s;
  chandle c;
  logic [7:0] x;
  logic [7:0] q [4];
  event e;
  initial begin
    x = r % 2;
    x = s < 5;
    x = c == 0;
    x = q inside {1, 2};
    x = 8'(r) == 0;
    x = r << 1;
    x = (~r) + 1;
    x = q + 1;
    x = e + 1;
  end
endmodule
