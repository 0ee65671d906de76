// Procedural continuous assignments on the parts of nets that take them: force and release of
// a constant part-select and of a bit-select of a vector net, of a concatenation of a net bit
// and a scalar net, of a whole register and of a net bit named through the module, next to
// assign and deassign of the register.
module mw_force_selects_hier (bus);
  inout [3:0] bus;
  wire [3:0] bus;
  reg [3:0] r;
  wire w;
  initial begin
    force bus[3:2] = 2'b0;
    force {bus[1], w} = 2'b11;
    force r = 4'h3;
    force mw_force_selects_hier.bus[0] = 1'b1;
    #1 release bus[3:2];
    release {bus[1], w};
    release r;
    release mw_force_selects_hier.bus[0];
    assign r = 4'h1;
    #1 deassign r;
  end
endmodule
