// Interfaces holding interfaces: an interface instance inside an interface reached through
// a port by a two-level name, an interface port of an interface, a generate loop of
// interface instances indexed by a constant, and a modport of a nested instance given to a
// module port.
interface zr_in_leaf (input logic clk);
  logic [3:0] d;
  modport rd (input d, clk);
endinterface

interface zr_in_pair (input logic clk);
  zr_in_leaf lo (clk);
  zr_in_leaf hi (clk);
  logic sel;
endinterface

interface zr_in_wrap (zr_in_pair p);
  wire [3:0] pick = p.sel ? p.hi.d : p.lo.d;
endinterface

module zr_in_reader (zr_in_leaf.rd r, output logic [3:0] q);
  always_ff @(posedge r.clk) q <= r.d;
endmodule

module zr_in_top;
  logic clk = 0;
  logic [3:0] q0, q1;
  zr_in_pair pr (clk);
  zr_in_wrap w (pr);
  for (genvar i = 0; i < 2; i++) begin : lane
    zr_in_leaf l (clk);
  end
  zr_in_reader r0 (.r(pr.lo.rd), .q(q0));
  zr_in_reader r1 (.r(lane[1].l), .q(q1));
  initial begin
    pr.sel = 1'b1;
    pr.hi.d = 4'h9;
    lane[0].l.d = 4'h3;
    #1 $display("%h %h %h", w.pick, q0, lane[0].l.d);
  end
endmodule
