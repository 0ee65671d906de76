// Parameterised sorting network: Batcher's odd-even merge sort built in generate loops over
// the stages, each pair handled by a compare-exchange module instance, registers between
// stages chosen by a parameter bit mask.
module kr_cmp_xchg #(
  parameter int W = 8,
  parameter bit ASCEND = 1'b1
) (
  input  logic [W-1:0] a,
  input  logic [W-1:0] b,
  output logic [W-1:0] lo,
  output logic [W-1:0] hi
);
  wire swap = ASCEND ? (a > b) : (a < b);
  assign lo = swap ? b : a;
  assign hi = swap ? a : b;
endmodule

module kr_oe_sorter #(
  parameter int          W     = 8,
  parameter int          LOGN  = 3,
  parameter logic [63:0] PIPE  = 64'h0000_0000_0000_0024
) (
  input  logic                 clk,
  input  logic                 in_valid,
  input  logic [W-1:0]         in_keys  [1 << LOGN],
  output logic                 out_valid,
  output logic [W-1:0]         out_keys [1 << LOGN]
);
  localparam int N      = 1 << LOGN;
  localparam int STAGES = LOGN * (LOGN + 1) / 2;

  logic [W-1:0] lane  [STAGES + 1][N];
  logic         vld   [STAGES + 1];

  assign lane[0] = in_keys;
  assign vld[0]  = in_valid;

  // The stage number of merge step (p, k), counted over p = 1..LOGN and k = p-1..0.
  function automatic int stage_of(int p, int k);
    return p * (p - 1) / 2 + (p - 1 - k);
  endfunction

  for (genvar p = 1; p <= LOGN; p++) begin : g_pass
    for (genvar k = p - 1; k >= 0; k--) begin : g_step
      localparam int ST = stage_of(p, k);
      localparam int D  = 1 << k;
      logic [W-1:0] nxt [N];

      for (genvar i = 0; i < N; i++) begin : g_lane
        // Lane i pairs with i + D inside a block of 2^p when both fall in the same half-run.
        localparam int R     = (k == p - 1) ? 0 : D;
        localparam int POS   = i % (1 << p);
        localparam bit LEAD  = ((POS - R) >= 0) && (((POS - R) / D) % 2 == 0) &&
                               (POS + D < (1 << p)) && (k == p - 1 || POS >= D);
        if (LEAD) begin : g_cx
          kr_cmp_xchg #(.W(W)) u_cx (
            .a (lane[ST][i]),
            .b (lane[ST][i + D]),
            .lo(nxt[i]),
            .hi(nxt[i + D])
          );
        end else if (!(i >= D && ((i % (1 << p)) - D - R) >= 0 &&
                       ((((i % (1 << p)) - D - R) / D) % 2 == 0) &&
                       (k == p - 1 || (i % (1 << p)) - D >= D))) begin : g_pass_through
          assign nxt[i] = lane[ST][i];
        end
      end : g_lane

      if (PIPE[ST]) begin : g_reg
        always_ff @(posedge clk) begin
          lane[ST + 1] <= nxt;
          vld[ST + 1]  <= vld[ST];
        end
      end else begin : g_wire
        assign lane[ST + 1] = nxt;
        assign vld[ST + 1]  = vld[ST];
      end
    end : g_step
  end : g_pass

  assign out_keys  = lane[STAGES];
  assign out_valid = vld[STAGES];
endmodule

// Four keys through the sorter, checked in simulation after the pipeline drains.
module kr_oe_sorter_check;
  logic       clk = 1'b0;
  logic       v_in, v_out;
  logic [7:0] keys_in [4], keys_out [4];

  kr_oe_sorter #(.W(8), .LOGN(2), .PIPE(64'h2)) dut (
    .clk(clk), .in_valid(v_in), .in_keys(keys_in), .out_valid(v_out), .out_keys(keys_out)
  );

  always #5 clk = ~clk;

  initial begin
    keys_in = '{8'd9, 8'd3, 8'd7, 8'd1};
    v_in = 1'b1;
    repeat (3) @(posedge clk);
    for (int i = 1; i < 4; i++)
      if (keys_out[i - 1] > keys_out[i]) $error("lane %0d out of order", i);
    $finish;
  end
endmodule
