// Port connections whose widths differ from the port: a narrower actual zero-extended into an
// input, a wider one truncated, an output into a wider net, signed actuals on unsigned ports,
// constants and expressions on inputs, and an implicit scalar net on a vector port.
module zy_ipw_cell(input [7:0] a, input signed [3:0] s, output [3:0] y, output [7:0] z);
  assign y = a[3:0] ^ s;
  assign z = a + s;
endmodule

module zy_inst_port_width_forms;
  wire [3:0] narrow = 4'hf;
  wire [11:0] wide = 12'habc;
  wire [7:0] y8;
  wire [1:0] y2;
  wire [3:0] y4;
  wire [15:0] z16;
  wire [7:0] z8;
  zy_ipw_cell c0 (.a(narrow), .s(-4'sd1), .y(y8), .z(z16));
  zy_ipw_cell c1 (.a(wide), .s(narrow[1:0]), .y(y2), .z(z8));
  zy_ipw_cell c2 (.a(narrow + 8'd1), .s(4'sd3 * 2), .y(lone), .z());
  zy_ipw_cell c3 (8'd7, 4'b1, y4, z8[3:0]);
  initial #1 if (y8 !== 8'h00 || z16[15:8] !== 8'h00) $display("FAILED");
  initial #2 $display("PASSED");
endmodule
