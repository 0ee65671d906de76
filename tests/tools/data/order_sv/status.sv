module status (input logic clk, output status_pkg::state_t state);
  import status_pkg::*;
  always_ff @(posedge clk) state <= (state == DONE) ? IDLE : state_t'(state + 1'b1);
endmodule
