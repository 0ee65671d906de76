// Checkers declared inside checkers, modules, interfaces and generate blocks, clocking blocks
// and global clocking inside a checker, and generate constructs in a checker body.
checker za_ck_outer (logic clk, logic [3:0] v);
  clocking za_ock @(posedge clk);
    input v;
  endclocking
  default clocking za_ock;
  global clocking @(negedge clk); endclocking
  checker za_ck_bit (event e, logic s);
    assert property (@(e) s |=> s || !s);
  endchecker
  for (genvar i = 0; i < 4; i++) begin : za_g_bits
    za_ck_bit u_bit (posedge clk, v[i]);
  end
  case (1)
    1: begin : za_g_one
      assert property (za_ock.v != 4'hf);
    end
    default: ;
  endcase
  assert property (@($global_clock) $stable_gclk(v) || $changed_gclk(v));
endchecker
interface za_ck_nested_if (input logic clk);
  logic s;
  checker za_ck_if_local (logic c, logic x);
    cover property (@(posedge c) x ##1 !x);
  endchecker
  za_ck_if_local u_loc (clk, s);
endinterface
module za_ck_nested_decls (input logic clk, input logic [3:0] w);
  checker za_ck_mod_local (logic c, logic x);
    assert property (@(posedge c) x |-> ##[0:2] !x);
  endchecker
  za_ck_outer u_out (clk, w);
  za_ck_mod_local u_ml (clk, w[0]);
  za_ck_nested_if u_if (clk);
  if (1) begin : za_g_inner
    checker za_ck_gen_local (logic c, logic x);
      cover property (@(posedge c) x);
    endchecker
    za_ck_gen_local u_gl (clk, w[3]);
  end
endmodule
