// Immediate, observed deferred and final deferred assertions, assume and cover, with action blocks.
module sv_imm_def (input logic a, b);
  always_comb begin
    assert (a || b) else $error("neither");
    assume (!(a && b));
    cover (a) $display("a");
    a_def: assert #0 (a != b);
    assert final (a | b) else $warning("late");
    cover final (b);
  end
  initial begin
    assert (1) $info("ok"); else $fatal(1, "bad");
  end
endmodule
