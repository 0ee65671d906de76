// Hierarchical names in the places a name may stand: an assign target, a port actual, a
// force and release, an event control edge, a wait condition, a select of a memory word,
// a $dumpvars scope and a read in always_comb.
module zw_i17_core(input logic clk);
  logic flag;
  logic [7:0] mem [0:3];
  wire [3:0] tap;
  event done;
endmodule
module zw_i17_probe(input logic [3:0] seen);
endmodule
module zw_i17_top(input logic clk, output logic [3:0] nib);
  zw_i17_core c (.clk(clk));
  assign c.tap = 4'h5;
  zw_i17_probe p (.seen(c.tap));
  always_comb nib = c.mem[2][3:0] ^ c.tap;
  initial begin
    $dumpvars(0, zw_i17_top.c);
    force c.flag = 1'b1;
    wait (c.flag);
    release c.flag;
    @(posedge c.flag or c.done);
    -> c.done;
  end
  always @(posedge c.clk) c.mem[0] <= c.mem[1];
endmodule
