// A Verilog-2001 numerics library as older DSP cores write it: a pipelined CORDIC whose angle
// table comes from a recursive constant function, real parameters converted at elaboration,
// signed ports and arithmetic shifts, the power operator in parameters, multi-dimensional
// memories, file and plusarg system tasks in a test bench, and named blocks that are disabled.
`define CORDIC_ITER 12
`define ROUND_HALF(x, n) (((x) + (1 << ((n) - 1))) >>> (n))

module cd_cordic (clk, rst, x_in, y_in, z_in, x_out, y_out, z_out);
  parameter W = 16;
  parameter STAGES = `CORDIC_ITER;
  parameter real GAIN = 0.6072529350;
  localparam integer GAIN_FIX = $rtoi(GAIN * (2.0 ** (W - 2)));

  input clk, rst;
  input signed [W-1:0] x_in, y_in;
  input signed [W-1:0] z_in;
  output signed [W-1:0] x_out, y_out;
  output signed [W-1:0] z_out;

  // atan(2^-i) in units of 2^-(W-1) half turns, from a series evaluated at elaboration.
  function integer atan_fix;
    input integer i;
    real t, sum, term;
    integer k;
    begin
      t = 1.0 / (2.0 ** i);
      sum = 0.0;
      term = t;
      for (k = 0; k < 12; k = k + 1) begin
        sum = sum + ((k % 2) ? -term : term) / (2 * k + 1);
        term = term * t * t;
      end
      atan_fix = $rtoi(sum / 3.14159265358979 * (2.0 ** (W - 1)));
    end
  endfunction

  function automatic integer log2_up;
    input integer v;
    begin
      if (v <= 1) log2_up = 0;
      else log2_up = 1 + log2_up((v + 1) / 2);
    end
  endfunction

  localparam CNT_W = log2_up(STAGES) + 1;

  reg signed [W-1:0] xs [0:STAGES];
  reg signed [W-1:0] ys [0:STAGES];
  reg signed [W-1:0] zs [0:STAGES];

  always @(posedge clk)
    if (rst) begin
      xs[0] <= 0;
      ys[0] <= 0;
      zs[0] <= 0;
    end else begin
      xs[0] <= x_in;
      ys[0] <= y_in;
      zs[0] <= z_in;
    end

  genvar i;
  generate
    for (i = 0; i < STAGES; i = i + 1) begin : stage
      localparam signed [W-1:0] ANGLE = atan_fix(i);
      wire dir = zs[i][W-1];
      always @(posedge clk) begin
        xs[i+1] <= dir ? xs[i] + (ys[i] >>> i) : xs[i] - (ys[i] >>> i);
        ys[i+1] <= dir ? ys[i] - (xs[i] >>> i) : ys[i] + (xs[i] >>> i);
        zs[i+1] <= dir ? zs[i] + ANGLE : zs[i] - ANGLE;
      end
    end
  endgenerate

  wire signed [2*W-1:0] x_scaled = xs[STAGES] * $signed(GAIN_FIX);
  wire signed [2*W-1:0] y_scaled = ys[STAGES] * $signed(GAIN_FIX);
  assign x_out = `ROUND_HALF(x_scaled, W - 2);
  assign y_out = `ROUND_HALF(y_scaled, W - 2);
  assign z_out = zs[STAGES];
endmodule

module cd_window (clk, addr, coef);
  parameter AW = 6;
  parameter W = 12;
  localparam DEPTH = 2 ** AW;
  input clk;
  input [AW-1:0] addr;
  output reg signed [W-1:0] coef;

  reg signed [W-1:0] rom [0:DEPTH-1];
  reg [7:0] banks [0:3][0:DEPTH/4-1];
  integer n;
  real phase;

  initial begin
    for (n = 0; n < DEPTH; n = n + 1) begin
      phase = 6.283185307 * n / (DEPTH - 1);
      // A Hann window from a short cosine series.
      rom[n] = $rtoi((0.5 - 0.5 * (1.0 - phase * phase / 2.0 + phase ** 4 / 24.0)) * ((1 << (W - 1)) - 1));
      banks[n % 4][n / 4] = n[7:0];
    end
  end

  always @(posedge clk) coef <= rom[addr] + $signed({1'b0, banks[addr[1:0]][addr[AW-1:2]][3:0]});
endmodule

module cd_tb;
  reg clk, rst;
  reg signed [15:0] x, y, z;
  wire signed [15:0] xo, yo, zo;
  wire signed [11:0] coef;
  reg [5:0] addr;
  integer fd, seed, cycles, status;
  reg [8*32-1:0] tag;

  cd_cordic #(.W(16), .GAIN(0.60725)) dut (.clk(clk), .rst(rst), .x_in(x), .y_in(y), .z_in(z),
                                          .x_out(xo), .y_out(yo), .z_out(zo));
  cd_window #(6, 12) win (clk, addr, coef);

  initial begin
    clk = 1'b0;
    forever #5 clk = ~clk;
  end

  always @* if (rst) addr = 6'd0;

  initial begin : run
    seed = 7;
    cycles = 200;
    if ($test$plusargs("quick")) cycles = 20;
    status = $value$plusargs("cycles=%d", cycles);
    if (!$value$plusargs("tag=%s", tag)) tag = "cordic";
    fd = $fopen("cordic_trace.txt", "w");
    rst = 1'b1;
    x = 16'sd0;
    y = 16'sd0;
    z = 16'sd0;
    repeat (3) @(posedge clk);
    rst = 1'b0;
    begin : stimulus
      forever begin
        @(negedge clk);
        x = 16'sd16384;
        y = 16'sd0;
        z = $random(seed) % 16'sd8192;
        addr = addr + 1'b1;
        $fdisplay(fd, "%0s %0d %0d %0d %0d", tag, z, xo, yo, coef);
        cycles = cycles - 1;
        if (cycles == 0) disable stimulus;
      end
    end
    $fclose(fd);
    $display("%m done at %0t", $time);
    $finish;
  end
endmodule
