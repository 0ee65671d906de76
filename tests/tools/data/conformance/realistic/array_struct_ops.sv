// Unpacked arrays and structures moved around as whole values, the way DSP and packet
// datapaths written in SystemVerilog do it: arrays of one shape but different bounds assigned
// to each other, index-keyed, replicated and nested assignment patterns, unpacked array
// concatenation, functions returning unpacked arrays through typedefs, whole-array equality,
// structures holding arrays, arrays of structures as ports, enums cast to and from integers
// and stepped through with arithmetic, string localparams, and real parameters converted at
// elaboration.
`timescale 1ns / 1ps

package vec_pkg;
  localparam int N = 4;
  typedef logic signed [15:0] sample_t;
  typedef sample_t vec_t [N];
  typedef sample_t mat_t [N][N];
  typedef enum logic [1:0] {MODE_PASS, MODE_SCALE, MODE_ROTATE, MODE_ZERO} mode_e;

  typedef struct {
    vec_t   v;
    mode_e  mode;
    logic   valid;
  } frame_t;

  localparam real GAIN = 0.75;
  localparam int GAIN_Q15 = $rtoi(GAIN * 32768.0);
  localparam string MODE_NAMES [4] = '{"pass", "scale", "rotate", "zero"};

  function automatic vec_t scale(input vec_t v, input int q15);
    foreach (v[i]) scale[i] = sample_t'((32'(v[i]) * q15) >>> 15);
  endfunction

  function automatic vec_t rotate(input vec_t v);
    return '{v[N-1], v[0], v[1], v[2]};
  endfunction

  function automatic vec_t mat_vec(input mat_t m, input vec_t v);
    logic signed [35:0] acc;
    for (int r = 0; r < N; r++) begin
      acc = '0;
      for (int c = 0; c < N; c++) acc += m[r][c] * v[c];
      mat_vec[r] = acc[30:15];
    end
  endfunction
endpackage

module vec_stage
  import vec_pkg::*;
(
  input  logic   clk,
  input  logic   rst_n,
  input  frame_t in,
  output frame_t out,
  output logic   changed
);
  vec_t last;
  sample_t hist [1:N];  // same shape as vec_t, other bounds

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      out  <= '{v: '{default: '0}, mode: MODE_PASS, valid: 1'b0};
      last <= '{N{16'sd0}};
      hist <= '{default: 16'sd0};
    end else begin
      out.valid <= in.valid;
      out.mode  <= in.mode;
      unique case (in.mode)
        MODE_PASS:   out.v <= in.v;
        MODE_SCALE:  out.v <= scale(in.v, GAIN_Q15);
        MODE_ROTATE: out.v <= rotate(in.v);
        MODE_ZERO:   out.v <= '{0: 16'sd0, 1: 16'sd0, default: 16'sd0};
      endcase
      if (in.valid) begin
        last <= in.v;
        hist <= in.v;
      end
    end
  end

  assign changed = in.valid && (in.v != last);
endmodule

module mode_sequencer
  import vec_pkg::*;
(
  input  logic  clk,
  input  logic  rst_n,
  input  logic  step,
  output mode_e mode,
  output logic [1:0] mode_index
);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) mode <= MODE_PASS;
    else if (step) mode <= mode_e'((int'(mode) + 1) % 4);

  assign mode_index = 2'(mode);

`ifndef SYNTHESIS
  always @(posedge clk)
    if (step) $display("mode -> %s (%s)", MODE_NAMES[mode], mode.name());
`endif
endmodule

module vec_top
  import vec_pkg::*;
(
  input  logic    clk,
  input  logic    rst_n,
  input  logic    step,
  input  logic    valid,
  input  sample_t x [N],
  output sample_t y [N],
  output sample_t mixed [2*N],
  output logic    any_change
);
  frame_t f_in, f_mid, f_out;
  mode_e mode;
  logic [1:0] idx;
  logic [1:0] changed;
  mat_t identity;
  vec_t product;

  always_comb begin
    foreach (identity[r, c]) identity[r][c] = (r == c) ? 16'sh7fff : 16'sd0;
  end

  assign product = mat_vec(identity, x);

  mode_sequencer u_seq (.clk, .rst_n, .step, .mode, .mode_index(idx));

  always_comb begin
    f_in.v     = x;
    f_in.mode  = mode;
    f_in.valid = valid;
  end

  vec_stage u_s0 (.clk, .rst_n, .in(f_in), .out(f_mid), .changed(changed[0]));
  vec_stage u_s1 (.clk, .rst_n, .in(f_mid), .out(f_out), .changed(changed[1]));

  assign y = f_out.v;
  assign mixed = {f_out.v, product};
  assign any_change = |changed;
endmodule
