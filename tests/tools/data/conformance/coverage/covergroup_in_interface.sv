// A covergroup declared in an interface over its signals, instantiated there, and queried through the interface instance.
interface ze_cov_if (input logic clk);
  logic [2:0] op;
  logic busy;
  covergroup cg_ops @(posedge clk);
    cp_op: coverpoint op;
    cp_busy: coverpoint busy;
    cross cp_op, cp_busy;
  endgroup
  cg_ops ops = new;
  function real score(); return ops.get_inst_coverage(); endfunction
endinterface
module ze_cov_if_top;
  logic clk = 0;
  ze_cov_if bus (clk);
  real r;
  initial begin
    r = bus.score();
    r = bus.ops.cp_op.get_coverage();
  end
endmodule
