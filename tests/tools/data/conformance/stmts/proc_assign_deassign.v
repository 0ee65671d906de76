// Procedural continuous assign and deassign on a variable, force and release on a net and a variable.
module st_proc_assign (input clk, clr, d, output reg q);
  wire w = d;
  always @(clr)
    if (clr) assign q = 1'b0;
    else deassign q;
  always @(posedge clk) q = d;
  initial begin
    force w = 1'b1;
    #1 release w;
    force q = 1'b0;
    #1 release q;
  end
endmodule
