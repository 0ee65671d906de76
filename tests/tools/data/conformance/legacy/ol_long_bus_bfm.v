// A bus functional model of a simple synchronous bus (request, grant, address, data, ready)
// with tasks for the master's cycles, a slave with wait states, a watchdog run beside each
// transfer in fork join, a round-robin arbiter for two masters, and benches that drive reads,
// writes and bursts.
`timescale 1ns / 100ps
module ol_bfm_slave (clk, rst, req, we, addr, wdata, rdata, ready);
  parameter WAIT_STATES = 2;
  parameter DEPTH = 64;
  input clk, rst, req, we;
  input [7:0] addr;
  input [15:0] wdata;
  output [15:0] rdata;
  output ready;
  reg [15:0] rdata;
  reg ready;
  reg [15:0] store [0:DEPTH-1];
  reg [3:0] waits;
  integer i;
  always @(posedge clk or posedge rst)
    if (rst) begin
      ready <= 0;
      waits <= 0;
      rdata <= 16'h0000;
      for (i = 0; i < DEPTH; i = i + 1) store[i] <= 16'h0000;
    end else if (req && !ready) begin
      if (waits == WAIT_STATES) begin
        waits <= 0;
        ready <= 1;
        if (we) store[addr % DEPTH] <= wdata;
        else rdata <= store[addr % DEPTH];
      end else waits <= waits + 1;
    end else ready <= 0;
endmodule
module ol_bfm_master (clk, req, we, addr, wdata, rdata, ready);
  input clk;
  output req, we;
  output [7:0] addr;
  output [15:0] wdata;
  input [15:0] rdata;
  input ready;
  reg req, we;
  reg [7:0] addr;
  reg [15:0] wdata;
  integer timeouts, transfers;
  parameter LIMIT = 20;
  initial begin
    req = 0; we = 0; addr = 0; wdata = 0;
    timeouts = 0; transfers = 0;
  end
  task watchdog;
    input integer cycles;
    begin : dog
      repeat (cycles) @(posedge clk);
      timeouts = timeouts + 1;
      $display("FAILED bus timeout at %0t", $time);
    end
  endtask
  task cycle;
    input write;
    input [7:0] a;
    input [15:0] d;
    output [15:0] q;
    begin
      @(posedge clk);
      #1;
      req = 1; we = write; addr = a; wdata = d;
      fork : xfer
        begin
          @(posedge clk);
          while (!ready) @(posedge clk);
          q = rdata;
          disable watch;
        end
        begin : watch
          watchdog(LIMIT);
          disable xfer;
        end
      join
      #1 req = 0; we = 0;
      transfers = transfers + 1;
    end
  endtask
  task write_word;
    input [7:0] a;
    input [15:0] d;
    reg [15:0] unused;
    cycle(1'b1, a, d, unused);
  endtask
  task read_word;
    input [7:0] a;
    output [15:0] d;
    cycle(1'b0, a, 16'h0000, d);
  endtask
  task burst_write;
    input [7:0] start;
    input [3:0] count;
    input [15:0] seed;
    integer k;
    for (k = 0; k < count; k = k + 1) write_word(start + k, seed + k * 3);
  endtask
  task expect_word;
    input [7:0] a;
    input [15:0] want;
    reg [15:0] got;
    begin
      read_word(a, got);
      if (got !== want) $display("FAILED read %h: %h, wanted %h", a, got, want);
    end
  endtask
endmodule
// A round-robin arbiter between two masters: a request is granted when the bus is idle, the
// last winner yields to the other on a tie, and the grant holds while the request stays.
module ol_bfm_arbiter (clk, rst, req0, req1, gnt0, gnt1, busy);
  input clk, rst, req0, req1;
  output gnt0, gnt1, busy;
  reg gnt0, gnt1, last;
  assign busy = gnt0 | gnt1;
  always @(posedge clk or posedge rst)
    if (rst) begin
      gnt0 <= 0;
      gnt1 <= 0;
      last <= 1;
    end else begin
      casez ({gnt0, gnt1, req0, req1})
        4'b1?1?, 4'b?1?1: ;
        4'b??11: begin
          gnt0 <= last;
          gnt1 <= !last;
          last <= !last;
        end
        4'b??10: begin gnt0 <= 1; gnt1 <= 0; last <= 0; end
        4'b??01: begin gnt0 <= 0; gnt1 <= 1; last <= 1; end
        default: begin gnt0 <= 0; gnt1 <= 0; end
      endcase
    end
endmodule
// Two masters' requests multiplexed onto the slave by the grants.
module ol_bfm_mux (gnt1, req0, we0, addr0, wdata0, req1, we1, addr1, wdata1, req, we, addr, wdata);
  input gnt1, req0, we0, req1, we1;
  input [7:0] addr0, addr1;
  input [15:0] wdata0, wdata1;
  output req, we;
  output [7:0] addr;
  output [15:0] wdata;
  assign {req, we, addr, wdata} = gnt1 ? {req1, we1, addr1, wdata1} : {req0, we0, addr0, wdata0};
endmodule
module ol_bfm_two_masters;
  reg clk, rst;
  wire req0, we0, req1, we1, req, we, ready, gnt0, gnt1, busy;
  wire [7:0] addr0, addr1, addr;
  wire [15:0] wdata0, wdata1, wdata, rdata;
  reg [15:0] got;
  ol_bfm_master m0 (clk, req0, we0, addr0, wdata0, rdata, ready & gnt0);
  ol_bfm_master m1 (clk, req1, we1, addr1, wdata1, rdata, ready & gnt1);
  ol_bfm_arbiter arb (clk, rst, req0, req1, gnt0, gnt1, busy);
  ol_bfm_mux mux (gnt1, req0 & gnt0, we0, addr0, wdata0, req1 & gnt1, we1, addr1, wdata1, req, we, addr, wdata);
  ol_bfm_slave #(.WAIT_STATES(1), .DEPTH(16)) slave (clk, rst, req, we, addr, wdata, rdata, ready);
  defparam m0.LIMIT = 60, m1.LIMIT = 60;
  initial clk = 0;
  always #4 clk = ~clk;
  initial begin
    rst = 1;
    #10 rst = 0;
    fork
      m0.burst_write(8'h00, 4'd4, 16'h1000);
      m1.burst_write(8'h08, 4'd4, 16'h2000);
    join
    m0.read_word(8'h09, got);
    if (got !== 16'h2003) $display("FAILED shared write seen by the other master: %h", got);
    if (m0.timeouts || m1.timeouts) $display("FAILED arbitration starved a master");
    else $display("PASSED");
  end
endmodule
module ol_bfm_bench;
  reg clk, rst;
  wire req, we, ready;
  wire [7:0] addr;
  wire [15:0] wdata, rdata;
  integer k;
  ol_bfm_master master (clk, req, we, addr, wdata, rdata, ready);
  ol_bfm_slave #(3, 32) slave (clk, rst, req, we, addr, wdata, rdata, ready);
  always #5 clk = (clk === 1'b0);
  initial begin
    clk = 0;
    rst = 1;
    repeat (2) @(posedge clk);
    rst = 0;
    master.write_word(8'h01, 16'hBEEF);
    master.write_word(8'h02, 16'hCAFE);
    master.expect_word(8'h01, 16'hBEEF);
    master.expect_word(8'h02, 16'hCAFE);
    master.burst_write(8'h10, 4'd5, 16'h0100);
    for (k = 0; k < 5; k = k + 1) master.expect_word(8'h10 + k, 16'h0100 + k * 3);
    fork
      master.expect_word(8'h21, 16'h0000);
      begin
        @(posedge ready);
        if (req !== 1) $display("FAILED ready without a request");
      end
    join
    if (master.timeouts != 0) $display("FAILED %0d timeouts", master.timeouts);
    else if (master.transfers != 15) $display("FAILED %0d transfers", master.transfers);
    else $display("PASSED");
    $finish;
  end
endmodule
