// Deferred assertions in always_comb blocks of generate loops, in package functions called
// from procedures, with labels and single-call action blocks, and over loop variables.
package za_chk_pkg;
  function automatic bit za_in_range(int v, int lo, int hi);
    za_rng: assert #0 (lo <= hi) else $error("empty range %0d..%0d", lo, hi);
    return v >= lo && v <= hi;
  endfunction
endpackage
module za_assert_deferred_generate #(parameter int N = 3) (input logic [7:0] v [N], input logic en);
  import za_chk_pkg::*;
  for (genvar i = 0; i < N; i++) begin : za_g_lane
    always_comb begin
      za_lane_ok: assert #0 (!en || za_in_range(v[i], 0, 200)) else $warning("lane %0d out of range", i);
      if (en) cover final (v[i] == 8'd0);
    end
  end
  always_comb
    for (int k = 0; k < N; k++) begin
      assume #0 (v[k] != 8'hff);
      assert final (k < N) $info("lane %0d checked", k); else $error("loop past end");
    end
endmodule
