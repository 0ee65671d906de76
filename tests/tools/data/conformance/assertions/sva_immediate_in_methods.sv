// Immediate and deferred assertions in class methods, a package function and procedures,
// with action blocks and randomize calls as their expressions.
package k45ia_pkg;
  class k45ia_c;
    rand int x;
    function void check(int v);
      assert (v > 0) else $error("v %0d", v);
      a_lbl: assert (v < 100);
      assume (v != 5);
      cover (v == 7) $display("seven");
      a_def: assert #0 (v != 3) else $warning("three");
      a_fin: assert final (v != 4);
      if (!randomize()) assert (0);
      assert (randomize(x) with { x > v; });
    endfunction
    task t(ref int r);
      assert (r == 0) r++; else r--;
    endtask
  endclass
  function automatic int k45ia_f(int a);
    assert (a >= 0);
    return a;
  endfunction
endpackage
module k45ia_m (input logic clk, input int v);
  import k45ia_pkg::*;
  always_ff @(posedge clk) begin
    a_ff: assert (v != 9);
    assert #0 (k45ia_f(v) >= 0);
  end
  always_comb a_comb: assert final (v != 11);
endmodule
