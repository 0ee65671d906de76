// Callbacks on the driver, added through the registration the driver declares, and code that
// follows the library release: conditional chains on the release macros, a macro undefined
// and defined again with another body, and text chosen by a macro defined on the way.
`include "mlib47_macros.svh"

`define TB47_LIMIT 4
`define TB47_TAG(N) `"drop_``N`"

module tb_s47_cb_versions;
  import mlib47_pkg::*;

  // Drops every item to an address above a limit, and counts what it saw after driving.
  class drop_high_cb extends m47_driver_cb;
    `m47_object_utils(drop_high_cb)
    bit [15:0] limit = 16'h0200;
    int unsigned after;

    function new(string name = `TB47_TAG(high));
      super.new(name);
    endfunction

    virtual function void pre_drive(m47_driver drv, m47_item it, inout bit drop);
      if (it.addr > limit) begin
        drop = 1;
        `m47_info(get_name(), `m47_fmt("dropped %0h", it.addr))
      end
    endfunction

    virtual task post_drive(m47_driver drv, m47_item it);
      after++;
    endtask
  endclass

`undef TB47_LIMIT
`define TB47_LIMIT (2 * 4)

  logic clk = 0, rst_n = 1;
  always #4 clk = ~clk;
  m47_bus_if bus (.clk, .rst_n);

  initial begin
    m47_env env = new("cb_env");
    drop_high_cb cb = new();
    m47_write_seq ws = new();
    string rel;
`ifdef M47_REL_1
    rel = "first";
`elsif M47_REL_2
    rel = "second";
`elsif M47_HAS_TABLES
    rel = "with tables";
  `ifdef M47_HAS_CALLBACKS
    rel = {rel, " and callbacks"};
  `else
    rel = {rel, " only"};
  `endif
`else
    rel = "unknown";
`endif
    env.vif = bus;
    env.build_all();
    env.connect_all();
    m47_cb_registry #(m47_driver, m47_driver_cb)::add(env.drv, cb);
    ws.count = `TB47_LIMIT;
    ws.base = 16'h01f0;
    fork
      env.run_all();
    join_none
    bus.ready = 1'b1;
    ws.start(env.seqr);
    repeat (40) @(posedge clk);
    `m47_info("REL", {rel, ": ", mlib47_pkg::RELEASE})
    `m47_check(`m47_rel_at_least(3) == (mlib47_pkg::REL_NUMBER >= 3), "REL")
    `m47_check(env.drv.dropped + cb.after == `TB47_LIMIT, "CB", {"counts of ", `TB47_TAG(high)})
    $finish;
  end
endmodule

`undef TB47_LIMIT
`undef TB47_TAG
