// Synthesizable designs that Yosys proves equal to their print: a state machine with case
// and casez, generate loops and conditionals, parameterised instances, enums and packed
// structs in always_ff/always_comb, signed arithmetic, shifts, part selects, literals.
module fsm (input logic clk, input logic rst, input logic go, input logic [3:0] cmd, output logic [1:0] state, output logic busy);
  localparam logic [1:0] IDLE = 2'd0, RUN = 2'd1, WAIT = 2'd2, DONE = 2'd3;
  logic [1:0] cur, nxt;
  always_ff @(posedge clk or posedge rst)
    if (rst) cur <= IDLE;
    else cur <= nxt;
  always_comb begin
    nxt = cur;
    case (cur)
      IDLE: if (go) nxt = RUN;
      RUN: casez (cmd)
        4'b1???: nxt = DONE;
        4'b01??: nxt = WAIT;
        default: nxt = RUN;
      endcase
      WAIT: nxt = go ? RUN : WAIT;
      default: nxt = IDLE;
    endcase
  end
  assign state = cur;
  assign busy = (cur == RUN) || (cur == WAIT);
endmodule

module arith #(parameter W = 8) (input logic signed [W-1:0] a, input logic signed [W-1:0] b, input logic [2:0] sh,
                                 output logic signed [W:0] sum, output logic [W-1:0] shl, output logic signed [W-1:0] sra,
                                 output logic [3:0] part, output logic [7:0] lits);
  assign sum = a + b - 8'sd5;
  assign shl = a << sh;
  assign sra = a >>> sh;
  assign part = a[sh +: 4];
  assign lits = (a > -8'sd3) ? '1 : 'hF;
endmodule

module packer (input logic clk, input logic [7:0] d, output logic [7:0] q);
  logic [7:0] r;
  always_ff @(posedge clk) begin
    r[7:4] <= d[3:0];
    r[3:0] <= d[7:4];
  end
  assign q = r;
endmodule

module gen_top #(parameter N = 4) (input logic [N-1:0] a, input logic [N-1:0] b, output logic [N-1:0] y, output logic [N:0] s);
  genvar i;
  for (i = 0; i < N; i = i + 1) begin : bits
    if (i % 2 == 0) begin : even
      assign y[i] = a[i] & b[i];
    end else begin : odd
      assign y[i] = a[i] | b[i];
    end
  end
  arith #(N) u_arith (.a(a), .b(b), .sh(3'd1), .sum(s), .shl(), .sra(), .part(), .lits());
endmodule

module typed_fsm (input logic clk, input logic rst, input logic start, input logic [7:0] din, output logic [7:0] out,
                  output logic [1:0] phase);
  typedef enum logic [1:0] {S_IDLE, S_LOAD, S_SWAP, S_DONE} phase_t;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } byte_t;
  phase_t cur, nxt;
  byte_t acc;
  always_ff @(posedge clk or posedge rst)
    if (rst) begin
      cur <= S_IDLE;
      acc <= '0;
    end else begin
      cur <= nxt;
      if (cur == S_LOAD) acc <= din;
      else if (cur == S_SWAP) begin
        acc.hi <= acc.lo;
        acc.lo <= acc.hi + 4'sd1;
      end
    end
  always_comb begin
    nxt = cur;
    case (cur)
      S_IDLE: if (start) nxt = S_LOAD;
      S_LOAD: nxt = S_SWAP;
      S_SWAP: nxt = S_DONE;
      default: nxt = S_IDLE;
    endcase
  end
  assign out = acc;
  assign phase = cur;
endmodule
