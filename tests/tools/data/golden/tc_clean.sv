// Typed code that must analyse without a single message.
package tc_pkg;
  typedef enum logic [1:0] { IDLE, RUN, DONE } state_t;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } byte_t;
endpackage
module tc_clean import tc_pkg::*; #(parameter int W = 8) (input logic clk, input logic [W-1:0] din,
                                                           output logic [W-1:0] dout);
  state_t state, next;
  byte_t b;
  int n;
  real r;
  logic [W-1:0] mem [4];
  logic [W-1:0] copy [4];
  int q [$];
  logic [$clog2(W)-1:0] idx;
  always_comb begin
    next = state;
    case (state)
      IDLE: next = RUN;
      RUN: if (din == '0) next = DONE;
      default: next = IDLE;
    endcase
  end
  always_ff @(posedge clk) begin
    state <= next;
    b <= '{hi: din[3:0], lo: 4'h0};
    b <= {4'h1, din[7:4]};
    r = 2.5;
    n = r;
    n = int'(r * 2.0);
    copy = mem;
    mem[0] <= din;
    q.push_back(n);
    n = q.size();
    dout <= $signed(din) >>> 1;
    idx <= idx + 1'b1;
    if (state inside {IDLE, DONE}) n = 0;
    n = (state == RUN) ? 1 : 0;
    dout <= state_t'(n) == IDLE ? din : '0;
  end
endmodule
