// Register inference through a header of flip-flop macros, as shared-cell libraries provide
// them: macro arguments with defaults that name other macros (the default clock and reset),
// arguments holding commas inside braces and parentheses, identifiers pasted together, string
// arguments made with `", and assertion macros that report the file and line.
`define RFM_DEFAULT_CLK clk_i
`define RFM_DEFAULT_RST rst_ni

// Flip-flop with asynchronous active-low reset.
`define RFM_FF(q, d, rst_val, clk = `RFM_DEFAULT_CLK, rst_n = `RFM_DEFAULT_RST) \
  always_ff @(posedge (clk) or negedge (rst_n)) begin \
    if (!(rst_n)) q <= (rst_val); \
    else q <= (d); \
  end

// Flip-flop with load enable.
`define RFM_FFL(q, d, load, rst_val, clk = `RFM_DEFAULT_CLK, rst_n = `RFM_DEFAULT_RST) \
  always_ff @(posedge (clk) or negedge (rst_n)) begin \
    if (!(rst_n)) q <= (rst_val); \
    else if (load) q <= (d); \
  end

// Flip-flop with synchronous clear and no reset.
`define RFM_FFNR_CLR(q, d, clr, clk = `RFM_DEFAULT_CLK) \
  always_ff @(posedge (clk)) q <= (clr) ? '0 : (d);

// A register with its next-state signal, declared together.
`define RFM_REG(ty, name) ty name``_q, name``_d;

`define RFM_STR(x) `"x`"

`ifndef SYNTHESIS
  `define RFM_ASSERT(name, prop, clk = `RFM_DEFAULT_CLK, rst_n = `RFM_DEFAULT_RST) \
    name: assert property (@(posedge clk) disable iff (!(rst_n)) (prop)) \
      else $error("%s:%0d: assertion %s failed", `__FILE__, `__LINE__, `RFM_STR(name));
  `define RFM_ASSERT_KNOWN(name, sig, clk = `RFM_DEFAULT_CLK, rst_n = `RFM_DEFAULT_RST) \
    `RFM_ASSERT(name, !$isunknown(sig), clk, rst_n)
`else
  `define RFM_ASSERT(name, prop, clk = `RFM_DEFAULT_CLK, rst_n = `RFM_DEFAULT_RST)
  `define RFM_ASSERT_KNOWN(name, sig, clk = `RFM_DEFAULT_CLK, rst_n = `RFM_DEFAULT_RST)
`endif

module rfm_timer_unit #(
  parameter int unsigned W = 16
) (
  input  logic         clk_i,
  input  logic         rst_ni,
  input  logic         aux_clk_i,
  input  logic         aux_rst_ni,
  input  logic         load_i,
  input  logic [W-1:0] value_i,
  input  logic         start_i,
  input  logic         stop_i,
  output logic         expired_o,
  output logic [W-1:0] count_o,
  output logic [7:0]   aux_ticks_o
);
  `RFM_REG(logic [W-1:0], count)
  `RFM_REG(logic [W-1:0], reload)
  `RFM_REG(logic, running)
  `RFM_REG(logic [7:0], aux)
  logic expired_q;

  always_comb begin
    count_d   = count_q;
    running_d = running_q;
    if (start_i) begin
      running_d = 1'b1;
      count_d   = reload_q;
    end else if (stop_i) begin
      running_d = 1'b0;
    end else if (running_q) begin
      count_d = (count_q == '0) ? reload_q : count_q - 1'b1;
    end
  end

  assign reload_d = value_i;
  assign aux_d    = aux_q + 8'd1;

  `RFM_FF(count_q, count_d, '0)
  `RFM_FF(running_q, running_d, 1'b0)
  `RFM_FFL(reload_q, reload_d, load_i, {W{1'b1}})
  `RFM_FF(aux_q, aux_d, 8'h00, aux_clk_i, aux_rst_ni)
  `RFM_FFNR_CLR(expired_q, running_q && count_q == '0, start_i)

  assign expired_o   = expired_q;
  assign count_o     = count_q;
  assign aux_ticks_o = aux_q;

  `RFM_ASSERT(a_stop_wins, start_i |-> !stop_i)
  `RFM_ASSERT_KNOWN(a_count_known, count_q)
  `RFM_ASSERT(a_aux_counts, aux_q != $past(aux_q), aux_clk_i, aux_rst_ni)
endmodule

// A shift register built from the same macros inside a generate loop, with a macro argument
// holding a concatenation.
module rfm_shift_chain #(parameter int unsigned N = 4) (
  input  logic       clk_i,
  input  logic       rst_ni,
  input  logic [3:0] d_i,
  output logic [3:0] q_o,
  output logic [7:0] pair_o
);
  logic [3:0] stage_q [N+1];
  assign stage_q[0] = d_i;

  for (genvar i = 0; i < N; i++) begin : g_stage
    `RFM_FF(stage_q[i+1], {stage_q[i][2:0], stage_q[i][3]}, 4'(i))
  end

  logic [7:0] pair_q;
  `RFM_FFL(pair_q, {stage_q[N], stage_q[N-1]}, (stage_q[1] != 4'h0), 8'hA5)

  assign q_o    = stage_q[N];
  assign pair_o = pair_q;

  `RFM_ASSERT(a_pair_loaded, (stage_q[1] != 4'h0) |=> (pair_q == {$past(stage_q[N]), $past(stage_q[N-1])}))
endmodule

module rfm_top (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic        aux_clk_i,
  input  logic        aux_rst_ni,
  input  logic        load_i,
  input  logic [15:0] value_i,
  input  logic        start_i,
  input  logic        stop_i,
  output logic        expired_o,
  output logic [15:0] count_o,
  output logic [7:0]  ticks_o,
  input  logic [3:0]  d_i,
  output logic [3:0]  q_o,
  output logic [7:0]  pair_o
);
  rfm_timer_unit #(.W(16)) u_timer (.*, .aux_ticks_o(ticks_o));
  rfm_shift_chain #(.N(3)) u_chain (.clk_i, .rst_ni, .d_i, .q_o, .pair_o);
endmodule
