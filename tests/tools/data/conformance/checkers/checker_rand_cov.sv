// A checker with free variables, rand const, an assume on them, a covergroup inside and a checker-local function.
checker ze_chk_free (logic clk, logic [3:0] sel, event ev = $inferred_clock);
  rand const bit [3:0] pick;
  rand bit toggle;
  function automatic bit hit(bit [3:0] s); return s == pick; endfunction
  m_pick: assume property (@ev pick != 0);
  m_toggle: assume property (@ev toggle != $past(toggle));
  a_hit: assert property (@ev hit(sel) |=> !hit(sel) || toggle);
  covergroup cg_sel @(posedge clk);
    coverpoint sel { bins low = {[0:7]}; bins high = {[8:15]}; }
    coverpoint pick;
  endgroup
  cg_sel cov = new;
endchecker
module ze_chk_free_top (input logic clk, input logic [3:0] s);
  ze_chk_free u_chk (clk, s, posedge clk);
  always @(posedge clk) begin
    ze_chk_free p_chk (clk, s);
  end
endmodule
