// A small LDPC decoder of the min-sum kind: the parity-check matrix is a two-dimensional
// constant array in a package, the variable- and check-node connections are derived from
// it by constant functions (recursion included), and generate loops over its rows and
// columns build the node processors.
package ldm_code_pkg;
  localparam int unsigned M = 4;   // checks
  localparam int unsigned N = 8;   // variables
  localparam bit H [M][N] = '{
    '{1, 1, 0, 1, 1, 0, 0, 0},
    '{0, 1, 1, 0, 1, 1, 0, 0},
    '{1, 0, 0, 0, 0, 1, 1, 1},
    '{0, 0, 1, 1, 0, 0, 1, 1}
  };
  localparam int unsigned LW = 6;   // log-likelihood width

  typedef logic signed [LW-1:0] llr_t;

  function automatic int unsigned row_weight(int unsigned m);
    int unsigned w = 0;
    for (int n = 0; n < N; n++) w += H[m][n];
    return w;
  endfunction

  function automatic int unsigned col_weight(int unsigned n);
    int unsigned w = 0;
    for (int m = 0; m < M; m++) w += H[m][n];
    return w;
  endfunction

  // The largest row weight, by recursion over the rows.
  function automatic int unsigned max_row_weight(int unsigned upto);
    int unsigned rest;
    if (upto == 0) return row_weight(0);
    rest = max_row_weight(upto - 1);
    return row_weight(upto) > rest ? row_weight(upto) : rest;
  endfunction

  // The k-th variable of check m (k counts the ones of the row).
  function automatic int unsigned var_of(int unsigned m, int unsigned k);
    int unsigned seen = 0;
    for (int n = 0; n < N; n++)
      if (H[m][n]) begin
        if (seen == k) return n;
        seen++;
      end
    return 0;
  endfunction

  // The position of check m among the checks of variable n.
  function automatic int unsigned slot_of(int unsigned m, int unsigned n);
    int unsigned s = 0;
    for (int i = 0; i < m; i++) s += H[i][n];
    return s;
  endfunction

  localparam int unsigned DcMax = max_row_weight(M - 1);

  function automatic llr_t sat(int v);
    localparam int Hi = 2 ** (LW - 1) - 1;
    return llr_t'((v > Hi) ? Hi : (v < -Hi) ? -Hi : v);
  endfunction
endpackage

// One check node: the sign product and the two least magnitudes of its inputs.
module ldm_check_node
  import ldm_code_pkg::*;
#(parameter int unsigned Dc = 4) (
  input  llr_t in_i  [Dc],
  output llr_t out_o [Dc]
);
  logic [LW-2:0] mag [Dc];
  logic          sgn [Dc];
  logic [LW-2:0] min1, min2;
  int unsigned   idx1;
  logic          parity;

  always_comb begin
    min1 = '1;
    min2 = '1;
    idx1 = 0;
    parity = 1'b0;
    foreach (in_i[k]) begin
      sgn[k] = in_i[k][LW-1];
      mag[k] = sgn[k] ? LW'(-in_i[k]) : in_i[k][LW-2:0];
      parity ^= sgn[k];
      if (mag[k] < min1) begin
        min2 = min1;
        min1 = mag[k];
        idx1 = k;
      end else if (mag[k] < min2) begin
        min2 = mag[k];
      end
    end
    foreach (out_o[k]) begin
      automatic logic [LW-2:0] m = (k == idx1) ? min2 : min1;
      out_o[k] = (parity ^ sgn[k]) ? -llr_t'({1'b0, m}) : llr_t'({1'b0, m});
    end
  end
endmodule

module ldm_decoder
  import ldm_code_pkg::*;
#(parameter int unsigned Iters = 4) (
  input  logic       clk_i,
  input  logic       rst_ni,
  input  logic       start_i,
  input  llr_t       chan_i [N],
  output logic [N-1:0] bits_o,
  output logic       ok_o,
  output logic       done_o
);
  // Messages from checks to variables, by check and by the variable's slot.
  llr_t c2v_q [M][DcMax];
  llr_t v2c   [M][DcMax];
  llr_t c2v_d [M][DcMax];
  llr_t post  [N];
  logic [$clog2(Iters+1)-1:0] iter_q;
  logic busy_q;

  // Variable nodes: the posterior and the extrinsic message to each of the node's checks.
  for (genvar n = 0; n < N; n++) begin : gen_var
    localparam int unsigned Dv = col_weight(n);
    always_comb begin
      automatic int sum = int'(chan_i[n]);
      for (int m = 0; m < M; m++)
        for (int k = 0; k < DcMax; k++)
          if (H[m][n] && k < row_weight(m) && var_of(m, k) == n) sum += int'(c2v_q[m][k]);
      post[n] = sat(sum);
    end
    if (Dv == 0) begin : gen_unchecked
      initial $warning("variable %0d takes part in no check", n);
    end
  end

  for (genvar m = 0; m < M; m++) begin : gen_chk
    localparam int unsigned Dc = row_weight(m);
    llr_t ins [Dc];
    llr_t outs [Dc];
    for (genvar k = 0; k < Dc; k++) begin : gen_edge
      localparam int unsigned V = var_of(m, k);
      assign v2c[m][k] = sat(int'(post[V]) - int'(c2v_q[m][k]));
      assign ins[k] = v2c[m][k];
      assign c2v_d[m][k] = outs[k];
    end
    for (genvar k = Dc; k < DcMax; k++) begin : gen_pad
      assign v2c[m][k] = '0;
      assign c2v_d[m][k] = '0;
    end
    ldm_check_node #(.Dc(Dc)) u_cn (.in_i(ins), .out_o(outs));
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      busy_q <= 1'b0;
      iter_q <= '0;
      foreach (c2v_q[m, k]) c2v_q[m][k] <= '0;
    end else if (start_i) begin
      busy_q <= 1'b1;
      iter_q <= '0;
      foreach (c2v_q[m, k]) c2v_q[m][k] <= '0;
    end else if (busy_q) begin
      c2v_q <= c2v_d;
      iter_q <= iter_q + 1'b1;
      if (iter_q == Iters - 1 || ok_o) busy_q <= 1'b0;
    end
  end

  always_comb begin
    foreach (post[n]) bits_o[n] = post[n][LW-1];
    ok_o = 1'b1;
    for (int m = 0; m < M; m++) begin
      automatic logic p = 1'b0;
      for (int n = 0; n < N; n++) if (H[m][n]) p ^= bits_o[n];
      if (p) ok_o = 1'b0;
    end
  end
  assign done_o = !busy_q;
endmodule
