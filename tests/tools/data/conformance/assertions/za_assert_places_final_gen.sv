// Immediate assertions in final blocks, concurrent assertions in generate case and loop
// branches with labels, and assertion labels repeated across generate scopes.
module za_assert_places_final_gen #(parameter int MODE = 1, parameter int W = 3)
    (input logic clk, input logic [W-1:0] v);
  int fails;
  final begin
    assert (fails == 0) else $error("%0d failures", fails);
    za_fin: assert (v !== 'x);
  end
  case (MODE)
    0: begin : za_g_zero
      za_chk: assert property (@(posedge clk) v == 0);
    end
    1: begin : za_g_one
      za_chk: assert property (@(posedge clk) $onehot0(v)) else fails++;
    end
    default: begin : za_g_other
      za_chk: cover property (@(posedge clk) v != 0);
    end
  endcase
  for (genvar i = 0; i < W; i++) begin : za_g_bit
    za_chk: assert property (@(posedge clk) v[i] |=> v[i] || !v[i]);
    if (i > 0) begin : za_g_pair
      za_chk: cover property (@(posedge clk) v[i] && v[i-1]);
    end
  end
endmodule
