// A checker with an unpacked-array formal, initial procedures holding a concurrent and an
// immediate deferred assertion, a generate loop of assertions, bound into a module and
// instantiated with .* and an explicit event.
checker k45u_ck (logic a, logic [3:0] v [2], event clk = $inferred_clock);
  default clocking @clk; endclocking
  initial a_init: assert property (##1 a);
  initial begin
    @clk;
    a_imm: assert #0 (v[0] != v[1]);
  end
  for (genvar i = 0; i < 2; i++) begin : g
    a_v: assert property (v[i] != 4'hf);
  end
endchecker
module k45u_bind_tgt (input logic clk, a, input logic [3:0] v [2]);
endmodule
bind k45u_bind_tgt k45u_ck ck_b (.*, .clk(posedge clk));
module k45u_bt;
  logic clk, a;
  logic [3:0] v [2];
  k45u_bind_tgt t (.*);
  k45u_ck ck2 (.*, .clk(posedge clk));
endmodule
