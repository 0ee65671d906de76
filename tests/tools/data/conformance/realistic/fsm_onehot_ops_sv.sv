// Control FSMs as written with SystemVerilog operators: a one-hot state vector indexed by an
// enum of bit positions and decoded with unique case (1'b1), enum methods to step a sequence,
// case inside with ranges and open bounds, wildcard equality, break/continue in an
// always_comb loop, compound shift assignments, an always_latch, a clock-gated always_ff with
// iff, and functions with ref, static and const locals.
module foo_seq_ctrl #(parameter string NAME = "seq", parameter int W = 8) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic         en,
  input  logic [W-1:0] a,
  input  logic [W-1:0] b,
  output logic [W-1:0] y,
  output logic [3:0]   cls,
  output logic         flag,
  output logic [4:0]   state_oh
);
  // Positions of the one-hot state bits.
  typedef enum int unsigned { I_IDLE, I_LOAD, I_RUN, I_DRAIN, I_DONE } idx_e;
  typedef enum logic [2:0] { S0, S1, S2, S3, S4 } step_e;

  logic [4:0] st_q, st_d;
  step_e      step_q, step_d;
  logic [W-1:0] acc;

  always_ff @(posedge clk iff en or negedge rst_n)
    if (!rst_n) begin
      st_q   <= 5'b1 << I_IDLE;
      step_q <= S0;
    end else begin
      st_q   <= st_d;
      step_q <= step_d;
    end

  always_comb begin
    st_d = '0;
    unique case (1'b1)
      st_q[I_IDLE]:  st_d[a != '0 ? I_LOAD : I_IDLE] = 1'b1;
      st_q[I_LOAD]:  st_d[I_RUN] = 1'b1;
      st_q[I_RUN]:   st_d[step_q == step_q.last() ? I_DRAIN : I_RUN] = 1'b1;
      st_q[I_DRAIN]: st_d[I_DONE] = 1'b1;
      st_q[I_DONE]:  st_d[I_IDLE] = 1'b1;
      default:       st_d[I_IDLE] = 1'b1;
    endcase
  end

  always_comb begin
    step_d = step_q;
    if (st_q[I_LOAD]) step_d = step_q.first();
    else if (st_q[I_RUN]) step_d = (step_q == S3) ? step_q.next(1) : step_q.next();
  end

  assign state_oh = st_q;

  always_comb begin
    case (a) inside
      [8'd0:8'd15]:   cls = 4'd1;
      8'd16, 8'd17:   cls = 4'd2;
      [8'd18:8'd99]:  cls = 4'd3;
      [8'd100:$]:     cls = 4'd4;
      default:        cls = 4'd0;
    endcase
  end

  always_comb begin
    y = '0;
    for (int i = 0; i < W; i++) begin
      if (i == W - 2) break;
      if (a[i] ==? 1'b1) continue;
      y[i] = b[i];
    end
    y <<= 1;
    y >>>= 0;
    flag = $onehot0(a) && !$isunknown(b) && ($countones(a) inside {[1:3]}) && (a !=? 8'b1x1x_xxxx);
  end

  always_latch
    if (st_q[I_LOAD]) acc = a + b;

  function automatic void bump(ref int unsigned c, input int unsigned by);
    c += by;
    if (c > 1000) return;
    c++;
  endfunction

  function automatic int unsigned ones(input logic [W-1:0] v);
    static int unsigned calls = 0;
    const int unsigned lim = W;
    int unsigned k = 0;
    calls++;
    do begin
      k += v[0];
      v >>= 1;
    end while (v != 0 && k < lim);
    return k;
  endfunction

  int unsigned stat_ones;
  initial begin
    step_e e;
    stat_ones = ones(8'hF0);
    bump(stat_ones, 2);
    if (!$cast(e, 3)) $display("cast refused");
    $display("%s: %s %0d %0d", NAME, e.name(), stat_ones, e.num());
  end
endmodule

module foo_top (
  input  logic       clk,
  input  logic       rst_n,
  input  logic [7:0] a,
  input  logic [7:0] b,
  output logic [7:0] y,
  output logic [3:0] cls,
  output logic       flag,
  output logic [4:0] st
);
  foo_seq_ctrl #(.NAME("ctrl0")) u_ctrl (.clk, .rst_n, .en(1'b1), .a, .b, .y, .cls, .flag, .state_oh(st));
endmodule
