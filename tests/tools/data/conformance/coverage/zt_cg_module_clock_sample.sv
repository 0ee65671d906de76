// A covergroup sampled on a clock edge and one sampled by hand: sample() calls from a process,
// start and stop, and the coverage queries of the type, the instance and a coverpoint.
module c46_cg_clock (input logic clk, input logic rst_n, input logic [7:0] level);
  covergroup cg_auto @(posedge clk iff rst_n);
    coverpoint level { bins quiet = {[0:9]}; bins loud = {[10:255]}; }
  endgroup

  covergroup cg_manual;
    cp_lvl: coverpoint level[7:4];
  endgroup

  cg_auto ca = new();
  cg_manual cm = new();
  real type_cov, inst_cov;

  always @(negedge clk) if (level > 100) cm.sample();

  initial begin
    ca.stop();
    #10 ca.start();
    #100;
    type_cov = cg_manual::get_coverage();
    inst_cov = cm.get_inst_coverage();
    $display("%0.2f %0.2f %0.2f %0.2f", type_cov, inst_cov, ca.get_coverage(), cm.cp_lvl.get_inst_coverage());
  end
endmodule
