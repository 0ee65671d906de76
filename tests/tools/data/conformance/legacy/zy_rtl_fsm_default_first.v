// A Moore machine whose case lists default first, states as localparams from a constant
// expression, an asynchronous active-low reset with an else-if chain, outputs decoded by a
// casez, and a bench that drives it with a task and checks a trace.
module zy_rtl_fsm (input clk, input rst_n, input go, input stop, output reg [1:0] state, output reg busy);
  localparam [1:0] IDLE = 2'd0, RUN = IDLE + 2'd1, HOLD = RUN << 1, DONE = HOLD | RUN;
  reg [1:0] next;
  always @(state or go or stop) begin
    case (state)
      default: next = IDLE;
      IDLE: next = go ? RUN : IDLE;
      RUN: if (stop) next = HOLD; else if (go) next = RUN; else next = DONE;
      HOLD: next = stop ? HOLD : RUN;
    endcase
  end
  always @(posedge clk or negedge rst_n)
    if (!rst_n) state <= IDLE;
    else if (state == DONE) state <= IDLE;
    else state <= next;
  always @(state)
    casez (state)
      2'b?1: busy = 1'b1;
      2'b10: busy = 1'b1;
      default: busy = 1'b0;
    endcase
endmodule

module zy_rtl_fsm_default_first;
  reg clk, rst_n, go, stop;
  wire [1:0] st;
  wire busy;
  zy_rtl_fsm u (clk, rst_n, go, stop, st, busy);
  task step(input g, input s, input [1:0] want);
    begin
      go = g; stop = s;
      @(posedge clk); #1;
      if (st !== want) $display("FAILED at %0t: %0d, not %0d", $time, st, want);
    end
  endtask
  initial begin
    clk = 0; forever #5 clk = ~clk;
  end
  initial begin
    rst_n = 0; go = 0; stop = 0;
    #7 rst_n = 1;
    step(1, 0, 2'd1);
    step(0, 1, 2'd2);
    step(0, 0, 2'd1);
    step(0, 0, 2'd3);
    step(0, 0, 2'd0);
    $display("PASSED");
    $finish;
  end
endmodule
