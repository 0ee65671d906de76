// Checker bodies with every item kind: typed and untyped formals with directions and
// defaults, an output formal, free and rand variables, a const rand, a function, a nested
// checker, a let, default clocking and disable, a sequence and a property,
// an initialised variable, always_comb, always_latch, always_ff and final procedures, a generate loop and a
// conditional, and instances with named, positional and wildcard actuals.
checker q4_cik_inner (logic a, b = 1'b1);
  a_in: assert property (@(posedge a) b);
endchecker
checker q4_cik_chk (input logic clk, input logic [3:0] d, untyped en = 1'b1, sequence s = 1'b1,
                    property p = 1'b1, output logic seen = 1'b0);
  default clocking @(posedge clk); endclocking
  default disable iff (!en);
  rand bit r;
  rand const bit [1:0] rc;
  bit [3:0] last = 4'h0;
  logic l1, l2;
  function automatic bit odd(logic [3:0] v);
    return v[0];
  endfunction
  let chg(x) = x != $past(x);
  sequence s_two;
    d[0] ##1 d[1];
  endsequence
  property p_keep;
    chg(d) |-> ##[0:2] s;
  endproperty
  checker q4_cik_nest (logic q);
    c_q: cover property (@(posedge q) 1);
  endchecker
  always_ff @(posedge clk) last <= d;
  always_comb l1 = odd(d);
  always_latch if (en) l2 <= d[2];
  final $display("%b", last);
  a_p: assert property (p_keep);
  a_x: assert property (p);
  c_s: cover property (s_two);
  m_r: assume property (r |-> rc != 2'b11);
  for (genvar i = 0; i < 2; i++) begin : g
    c_bit: cover property (d[i]);
  end
  if (1) begin : on
    q4_cik_nest n0 (clk);
  end
  q4_cik_inner i0 (.a(clk), .b(en));
  q4_cik_inner i1 (clk);
  q4_cik_inner i2 (.a(clk), .*);
  always_ff @(posedge clk) seen <= 1'b1;
endchecker
module q4_cik_top;
  logic clk, en, seen, seen0;
  logic [3:0] d;
  q4_cik_chk c0 (.clk, .d, .en, .s(d[0] ##1 d[3]), .p(d[1] |=> d[2]), .seen(seen0));
  q4_cik_chk c1 (clk, d);
  q4_cik_chk c2 (.*);
endmodule
