// Clocking-block events as the event controls of always_ff procedures in an interface, a
// module through a modport and a module's own block, beside an edge with iff and a reset.
interface k45ci_if (input logic clk);
  logic [3:0] d;
  clocking cb @(posedge clk);
    input d;
  endclocking
  modport mp (clocking cb, input clk);
  logic [3:0] q_if;
  always_ff @(cb) q_if <= cb.d;
endinterface
module k45ci_m (k45ci_if.mp p, input logic rst_n, en, output logic [3:0] q1, q2, q3);
  always_ff @(p.cb) q1 <= p.cb.d;
  always_ff @(posedge p.clk iff en or negedge rst_n)
    if (!rst_n) q2 <= '0;
    else q2 <= p.cb.d;
  always @(p.cb iff en) q3 <= q1 + q2;
endmodule
module k45ci_top;
  logic clk, rst_n, en;
  logic [3:0] a, b, c;
  k45ci_if bus (clk);
  k45ci_m m (.p(bus.mp), .rst_n, .en, .q1(a), .q2(b), .q3(c));
  clocking tcb @(negedge clk);
    input a, b;
  endclocking
  logic [3:0] s;
  always_ff @(tcb) s <= tcb.a ^ tcb.b;
endmodule
