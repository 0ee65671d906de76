// Pseudo-random bit sequences for link testing: the tap polynomial chosen by a function with
// a `case` on the order, the state-transition matrix of an N-bit-per-cycle LFSR computed by a
// constant function returning a two-dimensional packed array (used as a localparam), the
// parallel next state and output as XOR reductions of masked rows, a checker that
// self-synchronises from received data and counts errors with saturation, and an error
// injector, all parameterised by order and data width.
package prbs_pkg;
  function automatic logic [31:0] taps_for(input int unsigned order);
    case (order)
      7:       return 32'h0000_0060;   // x^7 + x^6 + 1
      9:       return 32'h0000_0110;   // x^9 + x^5 + 1
      15:      return 32'h0000_6000;   // x^15 + x^14 + 1
      23:      return 32'h0042_0000;   // x^23 + x^18 + 1
      31:      return 32'h4800_0000;   // x^31 + x^28 + 1
      default: return 32'h0000_0060;
    endcase
  endfunction
endpackage

module prbs_gen import prbs_pkg::*; #(
  parameter int unsigned Order = 31,
  parameter int unsigned Width = 16
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic             en_i,
  input  logic             inject_i,
  output logic [Width-1:0] data_o
);
  typedef logic [Order-1:0] state_t;
  localparam state_t Taps = state_t'(taps_for(Order));

  // Row k of the matrix gives the state bits whose XOR is state bit k after Width steps;
  // rows Order.. give the output bits.
  typedef logic [Order+Width-1:0][Order-1:0] matrix_t;

  function automatic matrix_t step_matrix();
    matrix_t m;
    state_t  rows [Order];
    state_t  feedback;
    for (int k = 0; k < Order; k++) rows[k] = state_t'(1) << k;
    for (int s = 0; s < Width; s++) begin
      feedback = '0;
      for (int k = 0; k < Order; k++)
        if (Taps[k]) feedback ^= rows[k];
      m[Order + s] = feedback;
      for (int k = Order - 1; k > 0; k--) rows[k] = rows[k-1];
      rows[0] = feedback;
    end
    for (int k = 0; k < Order; k++) m[k] = rows[k];
    return m;
  endfunction

  localparam matrix_t M = step_matrix();

  state_t state_q;
  state_t state_d;
  logic [Width-1:0] out_d;

  always_comb begin
    for (int k = 0; k < Order; k++) state_d[k] = ^(M[k] & state_q);
    for (int s = 0; s < Width; s++) out_d[s] = ^(M[Order + s] & state_q);
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      state_q <= '1;
      data_o  <= '0;
    end else if (en_i) begin
      state_q <= state_d;
      data_o  <= out_d ^ {{(Width-1){1'b0}}, inject_i};
    end
  end
endmodule

module pp_prbs_check import prbs_pkg::*; #(
  parameter int unsigned Order = 31,
  parameter int unsigned Width = 16,
  parameter int unsigned CountW = 16
) (
  input  logic              clk_i,
  input  logic              rst_ni,
  input  logic              en_i,
  input  logic [Width-1:0]  data_i,
  output logic              locked_o,
  output logic [CountW-1:0] errors_o
);
  localparam logic [Order-1:0] Taps = (Order)'(taps_for(Order));
  // The received bits themselves seed the prediction: each bit is checked against the XOR of
  // the earlier bits at the tap positions.
  logic [Order+Width-1:0] history;
  logic [Order-1:0]       hist_q;
  logic [Width-1:0]       mismatch;
  logic [3:0]             good_words_q;

  assign history = {data_i, hist_q};

  always_comb begin
    for (int s = 0; s < Width; s++) begin
      automatic logic predicted = 1'b0;
      for (int k = 0; k < Order; k++)
        if (Taps[k]) predicted ^= history[s + Order - 1 - k];
      mismatch[s] = predicted ^ history[s + Order];
    end
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      hist_q       <= '0;
      good_words_q <= '0;
      locked_o     <= 1'b0;
      errors_o     <= '0;
    end else if (en_i) begin
      hist_q <= history[Order+Width-1 -: Order];
      if (!locked_o) begin
        good_words_q <= mismatch == '0 ? good_words_q + 1'b1 : '0;
        if (&good_words_q) locked_o <= 1'b1;
      end else if (mismatch != '0) begin
        if (errors_o != '1) errors_o <= errors_o + 1'b1;
      end
    end
  end
endmodule

module prbs_loop #(parameter int unsigned Width = 16) (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic        inject_i,
  output logic        locked_o,
  output logic [15:0] errors_o,
  output logic [7:0]  short_o
);
  logic [Width-1:0] link;
  prbs_gen   #(.Order(31), .Width(Width)) u_gen (.clk_i, .rst_ni, .en_i(1'b1), .inject_i, .data_o(link));
  pp_prbs_check #(.Order(31), .Width(Width)) u_chk (.clk_i, .rst_ni, .en_i(1'b1), .data_i(link), .locked_o, .errors_o);
  prbs_gen   #(.Order(7), .Width(8)) u_short (.clk_i, .rst_ni, .en_i(locked_o), .inject_i(1'b0), .data_o(short_o));
endmodule
