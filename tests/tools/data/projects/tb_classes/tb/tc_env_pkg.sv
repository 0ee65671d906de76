// The bench's classes, each in a header of its own, compiled into one package.
package tc_env_pkg;
  import tc_base_pkg::*;
  `include "tc_item.svh"
  `include "tc_scoreboard.svh"
  `include "tc_driver.svh"
  class tc_env;
    tc_driver #(tc_item) drv;
    tc_scoreboard sb;
    function new(virtual tc_bus_if #(8, 16).bench vif);
      sb = new();
      drv = new(vif, sb);
    endfunction
    task run(int n);
      fork
        drv.run();
      join_none
      repeat (n) begin
        tc_item it = new();
        if (!it.randomize()) $fatal(1, "randomize failed");
        drv.inbox.put(it);
      end
    endtask
  endclass
endpackage
