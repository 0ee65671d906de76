// mode: sv2012
// Immediate, #0 and final deferred assertions with else blocks, in always blocks, in functions
// and as module items.
module za_immediate_deferred_places (input logic clk, input logic [3:0] v, input logic en);
  function automatic bit za_check(input logic [3:0] x);
    assert #0 (x != 4'hf) else $error("all ones");
    assert final (x[0] == 1'b0 || en);
    cover #0 (x == 4'h1);
    return x > 4'h2;
  endfunction
  za_mod_def: assert #0 (v < 4'd12) else $warning("large %0d", v);
  assert final (!en || v != 0);
  assume #0 (v != 4'd9);
  cover final (v == 4'd3) $display("three");
  always_comb begin
    za_imm: assert (v <= 4'hf) else begin
      $error("impossible");
    end
    assume final (en | !en);
    if (en) cover (v[1]);
  end
  always @(posedge clk) begin
    void'(za_check(v));
    assert (za_check(v) || !en) $display("pass"); else $fatal(1, "fail");
    assert #0 (1'b1) else $info("never");
    assert final (v !== 4'bx) else $info("x");
  end
endmodule
