// Output ports that are signed regs in ANSI and non-ANSI forms, ports declared in pieces,
// implicit nets from port connections and continuous assignments, and ports without a range.
module zy_decl_port_ansi(input wire signed [3:0] a, output reg signed [3:0] q, output signed [4:0] s,
                         inout [1:0] io);
  always @* q = -a;
  assign s = a + q;
endmodule

module zy_decl_port_nonansi(a, q, s, c);
  input [3:0] a;
  output q;
  output s;
  output c;
  reg signed [3:0] q;
  wire signed [4:0] s;
  reg c;
  always @(a) begin q = a; c = a[3]; end
  assign s = q;
endmodule

module zy_decl_port_forms;
  wire signed [3:0] qa;
  zy_decl_port_ansi ua (.a(4'sd3), .q(qa), .s(sum_a), .io());
  zy_decl_port_nonansi un (.a(qa), .q(q1), .s(), .c(carry));
  assign implicit_from_assign = carry;
  initial #1 if (qa !== -4'sd3) $display("FAILED");
  initial #2 $display("PASSED");
endmodule
