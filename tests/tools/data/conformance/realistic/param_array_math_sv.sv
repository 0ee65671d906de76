// A crossbar whose ports have different widths given as parameter arrays: recursive constant
// functions compute the widest port, the offsets of each port in a flat bus and the bits
// needed to count; the results size ports, generate loops and typedefs.
package pam_util_pkg;
  localparam int unsigned MaxPorts = 8;
  typedef int unsigned widths_t [MaxPorts];

  function automatic int unsigned log2_ceil(int unsigned n);
    return (n <= 1) ? 0 : 1 + log2_ceil((n + 1) / 2);
  endfunction

  function automatic int unsigned max_of(widths_t w, int unsigned n);
    int unsigned rest;
    if (n == 1) return w[0];
    rest = max_of(w, n - 1);
    return (w[n-1] > rest) ? w[n-1] : rest;
  endfunction

  function automatic int unsigned sum_below(widths_t w, int unsigned k);
    return (k == 0) ? 0 : w[k-1] + sum_below(w, k - 1);
  endfunction

  function automatic int unsigned gcd(int unsigned a, int unsigned b);
    return (b == 0) ? a : gcd(b, a % b);
  endfunction
endpackage

module pam_xbar
  import pam_util_pkg::*;
#(
  parameter int unsigned NIn = 3,
  parameter int unsigned NOut = 2,
  parameter widths_t InW = '{0: 8, 1: 16, 2: 32, default: 0},
  parameter widths_t OutW = '{0: 32, 1: 8, default: 0},
  localparam int unsigned InTotal = sum_below(InW, NIn),
  localparam int unsigned OutTotal = sum_below(OutW, NOut),
  localparam int unsigned MaxW = max_of(InW, NIn) > max_of(OutW, NOut) ? max_of(InW, NIn) : max_of(OutW, NOut),
  localparam int unsigned SelW = log2_ceil(NIn) == 0 ? 1 : log2_ceil(NIn)
) (
  input  logic                clk_i,
  input  logic [InTotal-1:0]  in_flat_i,
  input  logic [NIn-1:0]      in_valid_i,
  input  logic [SelW-1:0]     sel_i [NOut],
  output logic [OutTotal-1:0] out_flat_o,
  output logic [NOut-1:0]     out_valid_o
);
  typedef logic [MaxW-1:0] word_t;
  word_t in_wide [NIn];

  // Each input zero-extended to the widest port.
  for (genvar i = 0; i < NIn; i++) begin : gen_in
    localparam int unsigned Off = sum_below(InW, i);
    localparam int unsigned W = InW[i];
    assign in_wide[i] = word_t'(in_flat_i[Off +: W]);
  end

  for (genvar o = 0; o < NOut; o++) begin : gen_out
    localparam int unsigned Off = sum_below(OutW, o);
    localparam int unsigned W = OutW[o];
    localparam int unsigned Common = gcd(W, MaxW);
    word_t  picked;
    logic   valid;
    always_comb begin
      picked = '0;
      valid = 1'b0;
      for (int i = 0; i < NIn; i++)
        if (sel_i[o] == SelW'(i)) begin
          picked = in_wide[i];
          valid = in_valid_i[i];
        end
    end
    always_ff @(posedge clk_i) begin
      out_flat_o[Off +: W] <= picked[W-1:0];
      out_valid_o[o] <= valid;
    end
    if (Common != W && Common != MaxW) begin : gen_odd_width
      initial $info("output %0d: width %0d shares only %0d bits with %0d", o, W, Common, MaxW);
    end
  end
endmodule

module pam_top (
  input  logic        clk,
  input  logic [55:0] ins,
  input  logic [2:0]  valids,
  input  logic [1:0]  s0,
  input  logic [1:0]  s1,
  output logic [39:0] outs,
  output logic [1:0]  ovalid
);
  import pam_util_pkg::*;
  localparam widths_t Ins = '{0: 8, 1: 16, 2: 32, default: 0};
  localparam widths_t Outs = '{0: 32, 1: 8, default: 0};
  localparam int unsigned Widest = max_of(Ins, 3);
  localparam int unsigned Bits = log2_ceil(Widest + 1);
  logic [1:0] sels [2];
  assign sels = '{s0, s1};
  pam_xbar #(.NIn(3), .NOut(2), .InW(Ins), .OutW(Outs)) u_x (
    .clk_i(clk), .in_flat_i(ins), .in_valid_i(valids), .sel_i(sels), .out_flat_o(outs), .out_valid_o(ovalid));
  initial $display("widest %0d needs %0d bits", Widest, Bits);
endmodule
