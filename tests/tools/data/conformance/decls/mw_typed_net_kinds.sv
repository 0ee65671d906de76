// Nets of every kind given a data type: wired-logic and pulled nets of logic, a trireg and a
// supply net of logic, a signed typed net, a net of a packed struct with an assignment, an
// unpacked net array assigned from a pattern and an interconnect; a genvar reused by two
// loops and a specparam read by a localparam.
module mw_typed_net_kinds (input logic [3:0] a);
  wand logic [3:0] x = a;
  wor logic [3:0] o = ~a;
  trireg logic t;
  supply0 logic s0;
  tri1 logic signed [1:0] t1;
  wire struct packed { logic p; logic [2:0] q; } s = a;
  wire [3:0] arr [2];
  assign arr = '{4'h1, 4'h2};
  wire logic signed [3:0] w = a;
  interconnect ic;
  genvar g;
  for (g = 0; g < 2; g++) begin : l1
    wire n = x[g];
  end
  for (g = 0; g < 3; g++) begin : l2
    wire n = o[g];
  end
  specparam SP = 3;
  localparam int LP = SP;
endmodule
