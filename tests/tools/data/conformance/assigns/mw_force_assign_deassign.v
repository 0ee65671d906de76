// Procedural continuous assignments: assign and deassign of a register, force and release of
// a register, a net, a bit of a net and a concatenation of nets, nested in branches.
module mw_force_assign_deassign (clk, clr, d, q, bus);
  input clk, clr, d;
  output q;
  output [3:0] bus;
  reg q;
  wire [3:0] bus;
  wire x1, x2;
  assign bus = {4{d}};
  assign x1 = d, x2 = ~d;
  always @(clr)
    if (clr) assign q = 1'b0;
    else deassign q;
  always @(posedge clk) q <= d;
  initial begin
    #10 force q = 1'b1;
    #10 release q;
    force bus[2] = 1'b0;
    force {x1, x2} = 2'b10;
    #5 release {x1, x2};
    release bus[2];
    force bus = 4'ha;
    #1 release bus;
  end
endmodule
