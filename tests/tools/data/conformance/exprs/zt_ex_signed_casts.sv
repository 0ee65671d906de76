// $signed and $unsigned inside mixed expressions, and the cast forms that change sign only.
module zt_ex_signed_casts(input logic [7:0] a, input logic [7:0] b, output logic signed [9:0] y,
                          output logic [9:0] z, output logic lt);
  assign y = $signed(a) + $signed(b);
  assign z = $unsigned($signed(a) >>> 2);
  assign lt = $signed(a) < $signed(b);
  logic signed [15:0] w;
  always_comb begin
    w = $signed({1'b0, a}) * -2;
    w = signed'(a) - unsigned'(b);
    w = 16'(signed'(a));
    if ($signed(a - b) < 0) w = -w;
  end
endmodule
