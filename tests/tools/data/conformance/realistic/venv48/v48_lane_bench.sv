// A second bench: an array of bus interfaces handed to the environment as an array of virtual
// interfaces, a program that drives them through its clocking blocks, and the lane models.
program automatic v48_lane_prog #(parameter int N = 2) (input logic clk, input logic rst_n);
  import v48_types_pkg::*;
  import v48_base_pkg::*;
  import v48_lane_pkg::*;

  typedef virtual v48_bus_if.drv_mp drv_vif_t;

  default clocking pcb @(posedge clk);
  endclocking

  drv_vif_t lanes[N];
  lane_pool pool;

  task drive_lane(drv_vif_t vif, addr_t a);
    vif.drv_cb.req <= 1'b1;
    vif.drv_cb.addr <= a;
    vif.drv_cb.we <= 1'b0;
    @(vif.drv_cb iff vif.drv_cb.gnt);
    vif.drv_cb.req <= 1'b0;
  endtask

  initial begin
    lane_worker chosen;
    fast_worker f = new("fast");
    slow_worker s = new("slow", 4);
    pool = new();
    pool.add(f);
    pool.add(s);
    foreach (lanes[i])
      if (!v48_cfg #(drv_vif_t)::get($sformatf("lane%0d", i), lanes[i])) $display("lane %0d missing", i);
    wait (rst_n);
    ##2;
    pool.start_all();
    foreach (lanes[i]) begin
      automatic int k = i;
      fork
        if (lanes[k] != null) drive_lane(lanes[k], addr_t'(4 * k));
      join_none
    end
    repeat (3) pool.dispatch(chosen);
    wait fork;
    ##1;
    $display("%0d served, busiest %0d, %0d slow", lane_worker::total_served(), pool.busiest(), pool.n_slow());
    pool.stop_all();
  end

  final $display("lane program done");
endprogram

module v48_lane_top;
  import v48_base_pkg::*;

  localparam int N = 2;
  logic clk = 1'b0, rst_n = 1'b0;
  logic [N-1:0] irqs;

  initial forever #4 clk = !clk;
  initial #20 rst_n = 1'b1;

  v48_bus_if lane_if [N] (.clk(clk), .rst_n(rst_n));

  for (genvar g = 0; g < N; g++) begin : g_lane
    v48_regs_dut #(.DEPTH(4)) u_dut (.bus(lane_if[g].dut_mp), .irq(irqs[g]));
    initial v48_cfg #(virtual v48_bus_if.drv_mp)::set($sformatf("lane%0d", g), lane_if[g].drv_mp);
  end

  v48_lane_prog #(.N(N)) u_prog (.clk, .rst_n);
endmodule
