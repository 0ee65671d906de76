// Imports in unit headers: the imported names serve the parameter port list, the port list
// and the body, for modules, interfaces and programs, beside a second import in the body.
package zr_hi_cfg;
  typedef struct packed { logic [3:0] op; logic [7:0] arg; } cmd_t;
  localparam int DEPTH = 4;
  typedef enum logic [1:0] { H_IDLE, H_BUSY, H_DONE } phase_t;
endpackage

package zr_hi_more;
  function automatic int dbl(int v); return 2 * v; endfunction
endpackage

module zr_hi_core import zr_hi_cfg::*; #(parameter int N = DEPTH, parameter phase_t P0 = H_IDLE)
  (input logic clk, input cmd_t cmd, output phase_t phase);
  import zr_hi_more::*;
  cmd_t hold [N];
  localparam int M = dbl(N);
  always_ff @(posedge clk) begin
    hold[0] <= cmd;
    phase <= cmd.op == 4'd0 ? P0 : H_BUSY;
  end
endmodule

interface zr_hi_bus import zr_hi_cfg::*, zr_hi_more::*; (input logic clk);
  cmd_t cmd;
  phase_t phase;
  localparam int W = dbl(DEPTH);
  modport src (output cmd, input phase);
endinterface

program zr_hi_prog import zr_hi_cfg::cmd_t; (output cmd_t c);
  initial c = '{op: 4'd1, arg: 8'd2};
endprogram
