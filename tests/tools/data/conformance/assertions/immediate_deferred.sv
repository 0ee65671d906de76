module as_immediate (input logic clk, input logic [3:0] a, b);
  always_comb begin
    assert (a != 4'hf);
    assert (a < 8) else $error("a too big: %0d", a);
    assert (b) $display("ok"); else $warning("b zero");
    assume (a >= 0);
    cover (a == b);
    a_lbl: assert (1);
    assert #0 (a != b) else $info("equal");
    assume #0 (b < 15);
    cover #0 (a == 0) $display("covered");
  end
  initial begin
    assert (1) else $fatal;
    assert (1) else $fatal(0);
  end
endmodule
