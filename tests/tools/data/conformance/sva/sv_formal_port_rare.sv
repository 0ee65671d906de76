// Sequence and property formals in their rarer forms: an empty list, attributes before
// formals with and without local, implicit types from a sign, unpacked dimensions with and
// without defaults, "$" as a default bound, event defaults with iff and or, local inputs of a
// specialised class type, and virtual interface formals with and without direction.
interface sfp_bus #(parameter int W = 2) (input logic clk);
  logic [W-1:0] d;
endinterface

module sfp_top (input logic clk, en, a, b, c, input logic [3:0] v);
  class sfp_pkt #(int N = 2);
    bit [N-1:0] f;
  endclass
  sfp_bus #(2) bus (clk);
  virtual sfp_bus #(2) vb = bus;
  sfp_pkt #(4) pk = new;
  logic [3:0] tbl [2];

  property p_none();
    @(posedge clk) a |-> b;
  endproperty
  sequence s_attr((* meta *) logic x, (* meta *) local input int n, y,
                  (* meta *) local input logic z);
    (x, n = n + 1) ##1 (y && z);
  endsequence
  sequence s_signed(signed [3:0] w, local input signed [3:0] q);
    (w == q) ##1 w != 0;
  endsequence
  sequence s_window(lo = 1, hi = $);
    a ##[lo:hi] b;
  endsequence
  sequence s_dims(logic [3:0] arr [2], tail [2] = tbl, logic [3:0] more [2] = tbl);
    (arr[0] == tail[1]) ##1 (more[0] != 0);
  endsequence
  property p_ev(ev1 = posedge clk iff en, ev2 = posedge clk or negedge clk,
                ev3 = posedge clk iff en or negedge clk, ev4 = posedge clk or a or b,
                ev5 = en or posedge clk);
    @(ev1) a |=> @(ev2) b ##1 @(ev3) c ##1 @(ev4) a ##1 @(ev5) b;
  endproperty
  sequence s_first_local((* meta *) local input int k, logic [3:0] m [2], spare [2],
                         local input virtual interface sfp_bus #(2) i0);
    (1, k = m[0]) ##1 (spare[1] == k) ##1 i0.d[1];
  endsequence
  sequence s_pkt(local input sfp_pkt #(4) h, sfp_pkt #(4) g);
    (h.f == g.f) ##1 h.f[0];
  endsequence
  sequence s_vif(virtual interface sfp_bus #(2) i1, virtual sfp_bus #(2) i2,
                 local input virtual interface sfp_bus i3, local input virtual sfp_bus #(2) i4,
                 local input virtual sfp_bus i5, virtual interface sfp_bus i6, virtual sfp_bus i7);
    (i1.d == i2.d) ##1 (i3.d != i4.d) ##1 (i5.d == i6.d) ##1 i7.d[0];
  endsequence

  a_none : assert property (p_none());
  c_attr : cover property (@(posedge clk) s_attr(a, 0, b, c));
  c_signed : cover property (@(posedge clk) s_signed(v, 4'sd3));
  c_window : cover property (@(posedge clk) s_window(2));
  c_dims : cover property (@(posedge clk) s_dims(tbl));
  a_ev : assert property (p_ev());
  c_first : cover property (@(posedge clk) s_first_local(0, tbl, tbl, vb));
  c_pkt : cover property (@(posedge clk) s_pkt(pk, pk));
  c_vif : cover property (@(posedge clk) s_vif(vb, vb, vb, vb, vb, vb, vb));
endmodule
