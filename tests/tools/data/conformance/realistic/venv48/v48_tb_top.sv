// The bench: clock and reset, the two DUTs on their interfaces, the interfaces handed to the
// environment through the configuration table, and the test started by name.
module v48_tb_top;
  timeunit 1ns;
  timeprecision 100ps;

  import v48_types_pkg::*;
  import v48_base_pkg::*;
  import v48_bus_pkg::bus_drv_vif;
  import v48_bus_pkg::bus_mon_vif;
  import v48_strm_pkg::strm_vif;
  import v48_test_pkg::*;

  logic clk = 1'b0;
  logic rst_n = 1'b0;
  logic irq;
  logic [3:0] level;

  always #5 clk = ~clk;

  v48_bus_if #(.AW(ADDR_W), .DW(DATA_W)) bus_if (.clk, .rst_n);
  v48_strm_if #(.W(STRM_W)) in_if (clk, rst_n);
  v48_strm_if #(.W(STRM_W)) out_if (clk, rst_n);

  v48_regs_dut #(.DEPTH(12)) u_regs (.bus(bus_if.dut_mp), .irq);
  v48_fifo_dut #(.W(STRM_W), .LOG_DEPTH(3)) u_fifo (
    .clk, .rst_n, .in_s(in_if.fifo_in_mp), .out_s(out_if.fifo_out_mp), .level);

  // Reset: held for a few cycles, released on a falling edge.
  clocking rst_cb @(negedge clk);
    output rst_n;
  endclocking

  default clocking tb_cb @(posedge clk);
  endclocking

  initial begin
    rst_n = 1'b0;
    ##4;
    @(rst_cb);
    rst_cb.rst_n <= 1'b1;
  end

  // The FIFO's sink side is driven by the environment's sink; the stream source feeds in_if.
  initial begin
    v48_cfg #(bus_drv_vif)::set("v48_regs_test.env.bus.drv", bus_if.drv_mp);
    v48_cfg #(bus_drv_vif)::set("v48_err_test.env.bus.drv", bus_if.drv_mp);
    v48_cfg #(bus_drv_vif)::set("v48_stream_test.env.bus.drv", bus_if.drv_mp);
    v48_cfg #(bus_mon_vif)::set("", bus_if.mon_mp);
    v48_cfg #(strm_vif)::set("v48_stream_test.env.src", in_if);
    v48_cfg #(strm_vif)::set("v48_stream_test.env.snk", out_if);
    v48_cfg #(v48_strm_pkg::strm_mon_vif)::set("v48_stream_test.env.snk", out_if.mon_mp);
    v48_cfg #(bit)::set("v48_stream_test.env.bus.is_active", 1'b1);
    run_test();
    $display("%0d serials, %0d lookups of the bus table", v48_object::serials_made(),
             v48_cfg #(bus_drv_vif)::lookups);
    $finish;
  end

  // The interrupt line is watched from here too: it rises only after writes.
  a_irq_after_writes: assert property (@(posedge clk) disable iff (!rst_n) $rose(irq) |-> $past(bus_if.we, 1));

  final begin
    v48_log log = v48_log::get();
    $display("final: %0d failures", log.count(SEV_FAIL));
  end
endmodule

// Stream rules checked at the bench's FIFO instance only.
bind v48_fifo_dut : v48_tb_top.u_fifo v48_strm_props #(.LOG_DEPTH(3)) u_sprops (
  .clk, .rst_n, .in_valid(in_s.valid), .in_ready(in_s.ready), .in_last(in_s.last),
  .out_valid(out_s.valid), .out_ready(out_s.ready), .out_last(out_s.last), .level);
