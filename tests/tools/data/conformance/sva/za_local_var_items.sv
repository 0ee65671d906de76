// Local variables assigned in sequence match items, incremented, and passed into sub-sequences
// through local inout and local output formals.
module za_local_var_items (input logic clk, input logic a, b, c, input logic [7:0] x, y);
  sequence za_s_bump(local inout int cnt);
    (b, cnt++) ##1 (c, cnt += 2);
  endsequence
  sequence za_s_grab(local output logic [7:0] got);
    (a, got = x);
  endsequence
  sequence za_s_count;
    int v;
    (a, v = 0) ##1 (b, v++) [*1:4] ##1 (v > 2);
  endsequence
  property za_p_pass;
    int k;
    logic [7:0] w;
    (a, k = 1) ##1 za_s_bump(k) ##1 za_s_grab(w) |=> (y == w + k);
  endproperty
  property za_p_two_vars;
    logic [7:0] first, second;
    (a, first = x, second = y) ##1 b |-> ##[1:3] (x == first ^ second);
  endproperty
  sequence za_s_init_decl;
    int unsigned acc = 4;
    (a, acc = acc + x) [*2] ##1 (acc != 0);
  endsequence
  default clocking @(posedge clk); endclocking
  assert property (za_s_count);
  assert property (za_p_pass);
  assert property (za_p_two_vars);
  cover property (za_s_init_decl);
endmodule
