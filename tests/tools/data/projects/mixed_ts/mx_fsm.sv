module mx_fsm (
  input  logic clk,
  input  logic rst,
  input  logic tick,
  input  logic start,
  output logic busy
);
  timeunit 1ns;
  timeprecision 100ps;
  typedef enum logic [1:0] {S_IDLE, S_RUN, S_DONE} state_t;
  state_t st;
  always_ff @(posedge clk)
    if (rst) st <= S_IDLE;
    else unique case (st)
      S_IDLE: if (start) st <= S_RUN;
      S_RUN:  if (tick) st <= S_DONE;
      S_DONE: st <= S_IDLE;
      default: st <= S_IDLE;
    endcase
  assign busy = st == S_RUN;
endmodule
