// Time units and precisions declared inside modules, interfaces, programs and packages,
// in both orders and combined, with time literals in delays.
package tus_pkg;
  timeunit 1ns;
  timeprecision 1ps;
  localparam realtime STEP = 2.5ns;
endpackage
interface tus_if;
  timeprecision 10ps;
  timeunit 100ps;
  logic s;
endinterface
program tus_prog;
  timeunit 1us / 1ns;
  initial #1.5 $display("prog");
endprogram
module tus_top;
  timeunit 1ns / 10ps;
  tus_if i ();
  initial begin
    #(tus_pkg::STEP);
    #1.25ns;
    #100ps $display("%t", $realtime);
  end
endmodule
