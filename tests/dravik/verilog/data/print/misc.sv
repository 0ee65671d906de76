// Less common constructs: clocking blocks, specify pulse controls, labels, patterns, cross
// bins and sequence match items.
interface bus_if(input logic clk);
  logic req, gnt;
  clocking cb @(posedge clk);
    default input #1step output #2;
    input gnt;
    output req;
  endclocking
  modport mp(clocking cb, input clk);
endinterface

module gate2(input a, b, output y);
  assign y = a & b;
  specify
    pulsestyle_onevent y;
    showcancelled y;
    specparam PATHPULSE$a$y = (1, 2);
    (a => y) = (1:2:3, 2:3:4);
    if (b) (b => y) = 1;
    $setup(a, posedge b &&& a, 1);
  endspecify
endmodule

module misc_top(input logic clk, input logic [3:0] a, b, output logic [3:0] y);
  typedef struct packed { logic [1:0] hi, lo; } pair_t;
  nettype logic [3:0] nt_t;
  nt_t nw;
  interconnect [1:0] #2 ic;
  pair_t pr;
  int q [$];
  int r;
  gate2 u_cell(.*);
  gate2 u_named(.a(a[0]), .b(b[0]), .y());
  covergroup cg @(posedge clk);
    option.per_instance = 1;
    cp_a: coverpoint a;
    cp_b: coverpoint b;
    x_ab: cross cp_a, cp_b { bins lo = binsof(cp_a) intersect {[0:3]}; }
  endgroup
  sequence s_match;
    int v;
    (a[0], v = b) ##1 (b == v);
  endsequence
  assert property (@(posedge clk) s_match);
  always_comb begin
    pr = '{hi: a[3:2], lo: a[1:0]};
    y = pr;
    q.sort() with (item);
    r = q.sum() with (item + 1);
  end
  always @(posedge clk) begin : blk
    step: y <= #(1:2:3) a;
  end
endmodule
