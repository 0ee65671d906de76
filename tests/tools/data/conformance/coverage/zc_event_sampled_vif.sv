// Covergroups sampled on events: a clocking event through a virtual interface held by the
// class, a named event of the class, and a sampled sequence end; coverpoints on interface
// signals through the handle, with bins over enum ranges and a cross with a selected bin.
interface zc_evs_if (input logic clk);
  logic [2:0] op;
  logic       busy;
  event       done;
endinterface

package zc_evs_pkg;
  typedef enum bit [2:0] {E_NONE, E_RD, E_WR, E_FLUSH, E_SYNC} op_e;

  class zc_evs_cov;
    virtual zc_evs_if vif;
    event sampled_now;
    op_e last;

    covergroup cg_clk @(posedge vif.clk);
      cp_op: coverpoint op_e'(vif.op) iff (!vif.busy) {
        bins data_ops[] = {[E_RD : E_WR]};
        bins maint = {E_FLUSH, E_SYNC};
        illegal_bins none_busy = {E_NONE} iff (vif.busy);
      }
      cp_busy: coverpoint vif.busy;
      x_op_busy: cross cp_op, cp_busy {
        bins maint_idle = binsof(cp_op.maint) && binsof(cp_busy) intersect {1'b0};
      }
    endgroup

    covergroup cg_event @(sampled_now);
      coverpoint last {
        bins seen[] = {[E_NONE : E_SYNC]};
        bins back_to_back = (E_WR => E_WR);
      }
    endgroup

    function new(virtual zc_evs_if vif);
      this.vif = vif;
      cg_clk = new();
      cg_event = new();
    endfunction

    task watch();
      forever begin
        @(vif.done);
        last = op_e'(vif.op);
        -> sampled_now;
      end
    endtask
  endclass
endpackage

module zc_evs_bench;
  import zc_evs_pkg::*;
  logic clk = 0;
  always #5 clk = ~clk;
  zc_evs_if ifc (clk);

  initial begin
    zc_evs_cov c = new(ifc);
    fork
      c.watch();
    join_none
    ifc.busy = 0;
    for (int i = 0; i < 8; i++) begin
      @(negedge clk) ifc.op = 3'(i % 5);
      -> ifc.done;
    end
    $display("%0.1f %0.1f", c.cg_clk.get_inst_coverage(), c.cg_event.get_coverage());
    $finish;
  end
endmodule
