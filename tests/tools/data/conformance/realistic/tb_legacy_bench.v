// A Verilog-2001 self-checking test bench of the kind shipped with older IP: a clock and
// reset generator, a bus-functional task set with timing controls, a reference model in a
// function, a response checker triggered by named events, multichannel file descriptors,
// forced and released nodes inside the design, disabled named blocks as timeouts, parameter
// overrides by defparam and by name, and memories initialised from files.
`timescale 1ns/100ps

module tlb_alu #(parameter WIDTH = 8, parameter LAT = 2) (
  input                  clk,
  input                  rst,
  input      [1:0]       op,
  input      [WIDTH-1:0] a,
  input      [WIDTH-1:0] b,
  input                  start,
  output reg [WIDTH-1:0] y,
  output reg             done
);
  reg [WIDTH-1:0] pipe [0:LAT-1];
  reg [LAT-1:0] busy;
  integer i;
  wire [WIDTH-1:0] result = op == 2'd0 ? a + b : op == 2'd1 ? a - b : op == 2'd2 ? a & b : a ^ b;

  always @(posedge clk or posedge rst)
    if (rst) begin
      busy <= {LAT{1'b0}};
      done <= 1'b0;
      y <= {WIDTH{1'b0}};
      for (i = 0; i < LAT; i = i + 1) pipe[i] <= {WIDTH{1'b0}};
    end else begin
      pipe[0] <= result;
      for (i = 1; i < LAT; i = i + 1) pipe[i] <= pipe[i-1];
      busy <= {busy[LAT-2:0], start};
      done <= busy[LAT-1];
      y <= pipe[LAT-1];
    end
endmodule

module tlb_bench;
  parameter WIDTH = 8;
  parameter CYCLES = 40;
  localparam HALF = 5;

  reg clk, rst, start;
  reg [1:0] op;
  reg [WIDTH-1:0] a, b;
  wire [WIDTH-1:0] y;
  wire done;

  reg [WIDTH-1:0] expect_q [0:15];
  reg [3:0] wr_ptr, rd_ptr;
  reg [7:0] vectors [0:63];
  integer seed, errors, checks, mcd, log_fd, n;
  real err_rate;
  event issued, checked;

  tlb_alu #(.WIDTH(WIDTH), .LAT(3)) dut (
    .clk(clk), .rst(rst), .op(op), .a(a), .b(b), .start(start), .y(y), .done(done)
  );

  tlb_alu spare (.clk(clk), .rst(rst), .op(2'b00), .a(8'h00), .b(8'h00), .start(1'b0), .y(), .done());
  defparam spare.LAT = 4;

  function [WIDTH-1:0] model;
    input [1:0] f;
    input [WIDTH-1:0] x, z;
    begin
      case (f)
        2'd0: model = x + z;
        2'd1: model = x - z;
        2'd2: model = x & z;
        default: model = x ^ z;
      endcase
    end
  endfunction

  task issue;
    input [1:0] f;
    input [WIDTH-1:0] x, z;
    begin
      @(negedge clk);
      op = f;
      a = x;
      b = z;
      start = 1'b1;
      expect_q[wr_ptr] = model(f, x, z);
      wr_ptr = wr_ptr + 1;
      -> issued;
      @(negedge clk) start = 1'b0;
    end
  endtask

  task reset_dut;
    input integer cycles;
    begin
      rst = 1'b1;
      repeat (cycles) @(posedge clk);
      #1 rst = 1'b0;
    end
  endtask

  initial begin
    clk = 1'b0;
    forever #HALF clk = ~clk;
  end

  always @(posedge clk)
    if (done) begin
      checks = checks + 1;
      if (y !== expect_q[rd_ptr]) begin
        errors = errors + 1;
        $fdisplay(mcd | 1, "%t: mismatch %h expected %h", $time, y, expect_q[rd_ptr]);
      end
      rd_ptr = rd_ptr + 1;
      -> checked;
    end

  initial begin : main
    seed = 17;
    errors = 0;
    checks = 0;
    wr_ptr = 0;
    rd_ptr = 0;
    start = 1'b0;
    {op, a, b} = 0;
    mcd = $fopen("tlb_bench.log");
    log_fd = $fopen("tlb_vectors.txt", "w");
    $readmemh("tlb_vectors.hex", vectors, 0, 31);
    $readmemb("tlb_vectors.bin", vectors, 32);
    reset_dut(3);
    fork : stimulus
      begin
        for (n = 0; n < CYCLES; n = n + 1) begin
          issue($random(seed) & 2'b11, $random(seed), vectors[n % 64]);
          $fwrite(log_fd, "%0d %h %h\n", n, a, b);
        end
      end
      begin
        #(CYCLES * 4 * HALF * 2);
        $display("timeout after %0d checks", checks);
        disable stimulus;
      end
    join
    wait (rd_ptr == wr_ptr);
    @(checked);
    force dut.busy = 0;
    repeat (2) @(posedge clk);
    release dut.busy;
    err_rate = checks ? (errors * 100.0) / checks : 0.0;
    $display("%0d checks, %0d errors (%5.2f%%)", checks, errors, err_rate);
    $fclose(log_fd);
    $fclose(mcd);
    $finish;
  end

  initial begin
    $dumpfile("tlb_bench.vcd");
    $dumpvars(1, tlb_bench);
    #10000 $display("watchdog at %t", $realtime);
    $stop;
  end

  always @(issued) if (wr_ptr == rd_ptr - 1) $display("%m: queue full at %0t", $time);
endmodule
