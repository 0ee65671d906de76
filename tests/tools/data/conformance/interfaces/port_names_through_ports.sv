// Names reached through interface ports: a variable, a name in a generate block of the
// interface, a task called through the port and through a modport that imports it, a
// modport expression port and a clocking block.
interface pnt_if #(parameter int N = 2) (input logic clk);
  logic [3:0] v;
  logic [7:0] r;
  if (N > 1) begin : g
    logic w;
  end
  clocking cb @(posedge clk);
    input v;
  endclocking
  task automatic pulse();
    v = 4'h1;
  endtask
  modport mp(input v, import pulse, input .lo(r[3:0]), clocking cb);
endinterface

module pnt_user(pnt_if p, pnt_if.mp q, output logic [3:0] y, output logic z);
  assign y = p.v ^ q.lo ^ q.cb.v;
  assign z = p.g.w;
  initial begin
    p.pulse();
    q.pulse();
  end
endmodule

module pnt_top(input logic clk, output logic [3:0] y, output logic z);
  pnt_if u (clk);
  pnt_user x (u, u, y, z);
endmodule
