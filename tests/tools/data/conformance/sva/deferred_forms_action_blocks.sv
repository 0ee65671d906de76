// Deferred immediate assertions, assumptions and covers with #0 and final, with pass-only,
// fail-only and both action blocks, at module level and inside procedures.
module sa_deferred_forms (input logic clk, a, b);
  lbl_a0 : assert #0 (a || b) else $error("a0");
  assume final (a !== 1'bx);
  cover #0 (a && b) $display("cov");
  always_comb begin
    assert #0 (a -> b);
    assert final (b) $info("ok"); else $warning("b low");
    assume #0 (!(a && !b)) else $fatal(1, "assume");
    cover final (a ^ b);
    dq : assert #0 (1) else ;
  end
  always @(posedge clk) begin
    assert (a) ;
    assert (b) else $display("plain fail");
  end
endmodule
