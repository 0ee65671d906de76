module st_fsm_enum (input logic clk, rst, input logic [1:0] req, output logic [1:0] gnt);
  typedef enum logic [1:0] {IDLE = 2'b00, G0 = 2'b01, G1 = 2'b10} state_e;
  state_e state, next;
  always_ff @(posedge clk or posedge rst)
    if (rst) state <= IDLE;
    else state <= next;
  always_comb begin
    next = state;
    unique case (state)
      IDLE: if (req[0]) next = G0; else if (req[1]) next = G1;
      G0: if (!req[0]) next = IDLE;
      G1: if (!req[1]) next = IDLE;
      default: next = IDLE;
    endcase
  end
  assign gnt = state;
  property p_onehot; @(posedge clk) disable iff (rst) $onehot0(gnt); endproperty
  assert property (p_onehot);
endmodule
