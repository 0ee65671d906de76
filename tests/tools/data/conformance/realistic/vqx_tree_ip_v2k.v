// Verilog-2001 IP: an adder tree whose widths come from recursive constant functions, string,
// real and integer parameters mixed, generated leaves retuned by defparam, a generate case on
// the implementation kind, self-checking tasks run from initial blocks and hierarchical
// references into generate-loop instances for debug.
`timescale 1ns / 1ps

module vqx_leaf (clk, a, b, y);
  parameter integer W = 8;
  parameter         KIND = "ripple";
  parameter real    DELAY_NS = 0.5;
  parameter         REG_OUT = 1;
  input              clk;
  input  [W-1:0]     a;
  input  [W-1:0]     b;
  output [W:0]       y;

  reg  [W:0] y_q;
  wire [W:0] sum;
  reg  [W:0] sum_r;
  integer    i;

  generate
    case (KIND)
      "ripple": begin : g_ripple
        wire [W:0] c;
        assign c[0] = 1'b0;
        genvar k;
        for (k = 0; k < W; k = k + 1) begin : g_bit
          assign sum[k]  = a[k] ^ b[k] ^ c[k];
          assign c[k+1]  = (a[k] & b[k]) | (c[k] & (a[k] ^ b[k]));
        end
        assign sum[W] = c[W];
      end
      "behav": begin : g_behav
        assign sum = a + b;
      end
      default: begin : g_loop
        always @(a or b) begin
          sum_r = {(W+1){1'b0}};
          for (i = 0; i < W; i = i + 1)
            sum_r = sum_r + ({{W{1'b0}}, a[i]} << i) + ({{W{1'b0}}, b[i]} << i);
        end
        assign sum = sum_r;
      end
    endcase
  endgenerate

  always @(posedge clk) y_q <= #(DELAY_NS) sum;

  generate
    if (REG_OUT) begin : g_reg
      assign y = y_q;
    end else begin : g_comb
      assign y = sum;
    end
  endgenerate
endmodule

module vqx_tree (clk, din, dout);
  parameter integer N = 6;
  parameter integer W = 8;
  parameter         KIND = "behav";

  // Width of a sum of n terms of w bits: one more bit each time the count doubles.
  function integer sum_width;
    input integer n;
    input integer w;
    begin
      if (n <= 1) sum_width = w;
      else sum_width = sum_width_r(n - n / 2, w) + 1;
    end
  endfunction

  function automatic integer sum_width_r;
    input integer n;
    input integer w;
    begin
      if (n <= 1) sum_width_r = w;
      else sum_width_r = sum_width_r((n + 1) / 2, w) + 1;
    end
  endfunction

  function automatic integer log2c;
    input integer v;
    begin
      if (v <= 1) log2c = 0;
      else log2c = 1 + log2c((v + 1) / 2);
    end
  endfunction

  localparam integer OW = W + log2c(N);
  localparam integer PAIRS = N / 2;

  input                clk;
  input  [N*W-1:0]     din;
  output [OW-1:0]      dout;

  wire [PAIRS*(W+1)-1:0] level;

  genvar p;
  generate
    for (p = 0; p < PAIRS; p = p + 1) begin : g_pair
      vqx_leaf #(.W(W), .KIND(KIND), .DELAY_NS(0.25)) u_leaf (
        .clk (clk),
        .a   (din[(2*p)*W +: W]),
        .b   (din[(2*p+1)*W +: W]),
        .y   (level[p*(W+1) +: W+1])
      );
    end
  endgenerate

  reg [OW-1:0] acc;
  integer j;
  always @(*) begin
    acc = {OW{1'b0}};
    for (j = 0; j < PAIRS; j = j + 1)
      acc = acc + level[j*(W+1) +: W+1];
    if (N % 2) acc = acc + din[(N-1)*W +: W];
  end
  assign dout = acc;

  // Debug: the first and last leaves' registered sums.
  wire [W:0] dbg_first = g_pair[0].u_leaf.y_q;
  wire [W:0] dbg_last  = g_pair[PAIRS-1].u_leaf.y_q;
endmodule

module vqx_tree_tb;
  parameter integer N = 5;
  parameter integer W = 6;
  parameter         NAME = "tree5x6";
  parameter real    PERIOD = 10.0;
  localparam integer OW = W + 3;

  reg              clk;
  reg  [N*W-1:0]   din;
  wire [OW-1:0]    dout;
  integer          errors;
  integer          seed;

  vqx_tree #(.N(N), .W(W)) dut (.clk(clk), .din(din), .dout(dout));

  // The second leaf adds combinationally, the first with the loop form.
  defparam dut.g_pair[1].u_leaf.REG_OUT = 0;
  defparam dut.g_pair[0].u_leaf.KIND = "loop";

  initial clk = 1'b0;
  always #(PERIOD / 2.0) clk = ~clk;

  task automatic apply;
    input [N*W-1:0] value;
    begin
      din = value;
      @(posedge clk);
      @(posedge clk);
      #1;
    end
  endtask

  task check;
    input [OW-1:0] expected;
    input [8*16-1:0] what;
    begin
      if (dout !== expected) begin
        errors = errors + 1;
        $display("%0s: %0s got %0d expected %0d", NAME, what, dout, expected);
      end
    end
  endtask

  function [OW-1:0] model;
    input [N*W-1:0] value;
    integer k;
    begin
      model = {OW{1'b0}};
      for (k = 0; k < N; k = k + 1) model = model + value[k*W +: W];
    end
  endfunction

  initial begin : run
    reg [N*W-1:0] v;
    integer t;
    errors = 0;
    seed = 7;
    din = {N*W{1'b0}};
    apply({N*W{1'b0}});
    check({OW{1'b0}}, "zero");
    apply({N*W{1'b1}});
    check(model({N*W{1'b1}}), "ones");
    for (t = 0; t < 20; t = t + 1) begin
      v = {$random(seed), $random(seed)};
      apply(v);
      check(model(v), "random");
      $display("leaf0=%h leaf1=%h", dut.dbg_first, dut.g_pair[1].u_leaf.sum);
    end
    if (errors == 0) $display("%0s passed, delay %f", NAME, dut.g_pair[0].u_leaf.DELAY_NS);
    else $display("%0s FAILED with %0d errors", NAME, errors);
    $finish;
  end
endmodule
