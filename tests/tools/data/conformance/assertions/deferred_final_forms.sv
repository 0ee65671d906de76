// Deferred immediate assertions with #0 and final, in functions, in continuous contexts and with action blocks.
module ze_deferred_forms (input logic clk, input logic [3:0] v, input logic en);
  function automatic int checked(int x);
    a_fn: assert #0 (x >= 0) else $error("negative");
    return x;
  endfunction
  always_comb begin
    a0: assert #0 (!$isunknown(v));
    af: assert final ($onehot0(v)) else $warning("more than one bit");
    m0: assume #0 (en || v == 0);
    c0: cover #0 (v == 4'hf) $display("all ones");
    cf: cover final (en);
  end
  assert final (v != 4'h5);
  a_out: assert #0 (checked(v) < 16);
endmodule
