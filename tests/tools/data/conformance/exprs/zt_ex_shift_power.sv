// Shifts and powers: the right operand is self-determined and unsigned for shifts; '**'
// takes the left operand's type; arithmetic shift keeps the sign of a signed operand.
module zt_ex_shift_power;
  logic signed [7:0] s = -8'sd16;
  logic [7:0] u = 8'd16;
  logic [2:0] n = 3'd2;
  logic signed [7:0] r1, r2;
  logic [7:0] r3;
  int i;
  real x;
  initial begin
    r1 = s >>> n;            // -4
    r2 = s >> n;             // logical shift of the bits
    r3 = u <<< 1;            // same as <<
    i = 2 ** 10;
    i = (-2) ** 3;
    i = 2 ** -1;             // 0 for an integer base other than 1 or -1
    x = 2.0 ** 0.5;
    x = 3 ** 2.0;            // real exponent makes it real
    r3 = u >> (n + 3'd7);    // shift count of 4 bits after overflow: self-determined
    i = 1 << 31;
  end
endmodule
