// mode: v95
// A Verilog-95 design of the early nineties: a bus arbiter and a FIFO with parameters set by
// defparam from the top, named events between bench processes, disable of named blocks to
// leave loops and abort a transfer, tasks with timing controls, forever loops with delays,
// and the port declarations in the old style.
`timescale 1ns/1ns

module ab95_arbiter (clk, reset, req, gnt, busy);
  parameter N = 4;
  input clk, reset;
  input [N-1:0] req;
  output [N-1:0] gnt;
  output busy;
  reg [N-1:0] gnt;
  reg [N-1:0] last;
  integer i, j;
  reg found;

  assign busy = |gnt;

  always @(posedge clk or posedge reset)
    if (reset) begin
      gnt <= 0;
      last <= 1;
    end else begin : pick
      found = 0;
      gnt <= 0;
      // Round robin from the one after the last grant; leave the search at the first hit.
      for (i = 1; i <= N; i = i + 1) begin : scan
        j = 0;
        while (j < N) begin
          if (last[j]) begin
            if (req[(j + i) % N]) begin
              gnt[(j + i) % N] <= 1'b1;
              last <= 1 << ((j + i) % N);
              found = 1;
              disable pick;
            end
          end
          j = j + 1;
        end
      end
    end
endmodule

module ab95_fifo (clk, reset, wr, rd, din, dout, full, empty);
  parameter WIDTH = 8;
  parameter DEPTH = 4;
  parameter AW = 2;
  input clk, reset, wr, rd;
  input [WIDTH-1:0] din;
  output [WIDTH-1:0] dout;
  output full, empty;
  reg [WIDTH-1:0] mem [0:DEPTH-1];
  reg [AW:0] wp, rp;
  wire [AW:0] diff;

  assign diff = wp - rp;
  assign full = diff[AW];
  assign empty = (diff == 0);
  assign dout = mem[rp[AW-1:0]];

  always @(posedge clk)
    if (reset) begin
      wp = 0;
      rp = 0;
    end else begin
      if (wr && !full) begin
        mem[wp[AW-1:0]] = din;
        wp = wp + 1;
      end
      if (rd && !empty) rp = rp + 1;
    end
endmodule

module ab95_system (clk, reset, req, wdata, rdata, gnt);
  input clk, reset;
  input [3:0] req;
  input [15:0] wdata;
  output [15:0] rdata;
  output [3:0] gnt;
  wire busy, full, empty;

  ab95_arbiter arb (clk, reset, req, gnt, busy);
  ab95_fifo buffer (clk, reset, busy, !empty, wdata, rdata, full, empty);
endmodule

module ab95_bench;
  reg clk, reset;
  reg [3:0] req;
  reg [15:0] wdata;
  wire [15:0] rdata;
  wire [3:0] gnt;
  integer cycles, grants;
  event start_traffic, traffic_done, timeout;

  ab95_system dut (clk, reset, req, wdata, rdata, gnt);

  // The fifo is made 16 bits wide and eight deep from here.
  defparam dut.buffer.WIDTH = 16;
  defparam dut.buffer.DEPTH = 8, dut.buffer.AW = 3;
  defparam dut.arb.N = 4;

  initial begin
    clk = 0;
    forever #5 clk = ~clk;
  end

  task reset_pulse;
    input [31:0] len;
    begin
      reset = 1;
      repeat (len) @(posedge clk);
      #1 reset = 0;
    end
  endtask

  task request;
    input [1:0] who;
    input [15:0] data;
    begin : req_body
      @(negedge clk);
      req[who] = 1;
      wdata = data;
      fork
        begin : wait_gnt
          @(posedge gnt[who]);
          disable wait_limit;
        end
        begin : wait_limit
          #200;
          $display("%t: requester %0d timed out", $time, who);
          -> timeout;
          disable wait_gnt;
        end
      join
      @(negedge clk) req[who] = 0;
      grants = grants + 1;
    end
  endtask

  initial begin : driver
    req = 0;
    wdata = 0;
    grants = 0;
    reset_pulse(3);
    -> start_traffic;
    request(0, 16'h1111);
    request(2, 16'h2222);
    fork
      request(1, 16'h3333);
      request(3, 16'h4444);
    join
    -> traffic_done;
  end

  initial begin : counter
    cycles = 0;
    @(start_traffic);
    forever begin
      @(posedge clk);
      cycles = cycles + 1;
      if (cycles > 1000) disable counter;
    end
  end

  always @(timeout) begin
    $display("timeout seen, stopping the driver");
    disable driver;
  end

  initial begin
    @(traffic_done);
    #20 $display("%0d grants in %0d cycles, last data %h", grants, cycles, rdata);
    $finish;
  end

  always @(gnt)
    case (gnt)
      4'b0000, 4'b0001, 4'b0010, 4'b0100, 4'b1000: ;
      default: $display("%t: more than one grant: %b", $time, gnt);
    endcase
endmodule
