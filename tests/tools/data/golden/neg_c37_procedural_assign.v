// hdlx2: -m v2001
// A procedural continuous assignment ('assign' in a process) drives a variable: a net
// target is refused, as for any procedural assignment; force and release may take nets.
module c37_procedural_assign_clean(input clk, input d, output reg q);
  reg r;
  wire w;
  always @(posedge clk) q <= d;
  initial begin
    assign r = d;
    deassign r;
    force w = d;
    release w;
    force r = 1'b0;
    release r;
  end
endmodule
module neg_c37_procedural_assign(input d);
  wire w;
  wire [1:0] bus;
  initial assign w = 1'b1;
  initial begin
    assign bus = 2'b0;
  end
endmodule
