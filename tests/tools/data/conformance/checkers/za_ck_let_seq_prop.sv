// Checkers with sequence and property formals, sequence declarations inside, let with typed
// formals, and covergroups over checker inputs.
checker za_ck_seq_prop (sequence trig, property resp, logic clk, logic [3:0] code = 4'd0);
  default clocking @(posedge clk); endclocking
  let za_l_hot(logic [3:0] v) = $onehot(v);
  let za_l_sum(int a, int b = 1) = a + b;
  sequence za_s_local;
    trig ##1 za_l_hot(code);
  endsequence
  property za_p_local(int lim = 3);
    za_s_local |-> ##[1:lim] resp;
  endproperty
  assert property (trig |-> resp);
  assert property (za_p_local(za_l_sum(2)));
  covergroup za_cg @(posedge clk);
    coverpoint code;
  endgroup
  za_cg cg_inst = new();
endchecker
module za_ck_seq_prop_user (input logic clk, a, b, input logic [3:0] c);
  za_ck_seq_prop u_one (a ##1 b, b |-> a, clk, c);
  za_ck_seq_prop u_two (.trig(a [*2]), .resp(s_eventually b), .clk(clk));
endmodule
