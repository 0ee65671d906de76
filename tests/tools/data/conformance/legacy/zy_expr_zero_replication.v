// Replications whose count is a parameter that may be zero, inside a concatenation that keeps a
// positive width; nested replications and replications of concatenations.
module zy_expr_zero_replication #(parameter PAD = 0, parameter W = 4) (input [W-1:0] d, output [W+PAD-1:0] y);
  assign y = {{PAD{1'b0}}, d};
  wire [7:0] twice = {2{d[3:0]}};
  wire [11:0] nested = {3{{1'b1, {1{d[2:0]}}}}};
  wire [5:0] mixed = {{PAD{d}}, 2'b10, {PAD{2'b11}}, 4'h5};
  localparam [3:0] C = {2{2'b01}};
  reg [15:0] r;
  initial begin
    r = {4{4'ha}};
    if (r !== 16'haaaa) $display("FAILED 1");
    r = {{2{2'b10}}, {0 + 2{4'h3}}, 4'hc};
    if (r !== 16'ha33c) $display("FAILED 2 %h", r);
    if (C !== 4'b0101) $display("FAILED 3");
    $display("PASSED");
  end
endmodule

module zy_expr_zero_replication_top;
  wire [3:0] a = 4'h9;
  wire [3:0] y0;
  wire [6:0] y3;
  zy_expr_zero_replication u0 (a, y0);
  zy_expr_zero_replication #(3) u3 (.d(a), .y(y3));
endmodule
