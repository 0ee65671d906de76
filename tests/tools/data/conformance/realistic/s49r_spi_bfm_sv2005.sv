// mode: sv2005
// An SPI master with its bus interface, written to the 2005 language: the interface carries
// the bench's driving tasks and the protocol assertions after them, the master its own
// waiting task for the bench and concurrent assertions at the end of the module.
`timescale 1ns/1ps

interface spi_bus_if (input logic clk, input logic rst_n);
  logic       sclk;
  logic       cs_n;
  logic       mosi;
  logic       miso;
  logic [7:0] rx_last;

  modport master (output sclk, cs_n, mosi, input miso);
  modport slave  (input sclk, cs_n, mosi, output miso);

  task automatic wait_cycles(input int n);
    repeat (n) @(posedge clk);
  endtask

  task automatic slave_reply(input logic [7:0] data);
    @(negedge cs_n);
    for (int i = 7; i >= 0; i--) begin
      miso = data[i];
      @(negedge sclk);
    end
    miso = 1'bz;
  endtask

  function automatic logic idle();
    return cs_n && !sclk;
  endfunction

  property p_sclk_idle_low;
    @(posedge clk) disable iff (!rst_n) cs_n |-> !sclk;
  endproperty
  a_sclk_idle_low: assert property (p_sclk_idle_low)
    else $error("sclk toggles while cs_n is high");
  a_mosi_known: assert property (@(posedge clk) disable iff (!rst_n) !cs_n |-> !$isunknown(mosi));
  c_transfer: cover property (@(posedge clk) $fell(cs_n) ##[1:40] $rose(cs_n));
endinterface

module spi_master #(parameter int DIV = 4) (
  input  logic       clk,
  input  logic       rst_n,
  input  logic       start,
  input  logic [7:0] tx,
  output logic [7:0] rx,
  output logic       busy,
  spi_bus_if.master  bus
);
  localparam int CW = $clog2(DIV);
  logic [CW-1:0] div_q;
  logic [3:0]    bit_q;
  logic [7:0]    sh_q;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      div_q    <= '0;
      bit_q    <= '0;
      sh_q     <= '0;
      busy     <= 1'b0;
      bus.cs_n <= 1'b1;
      bus.sclk <= 1'b0;
      bus.mosi <= 1'b0;
    end else if (!busy) begin
      if (start) begin
        busy     <= 1'b1;
        sh_q     <= tx;
        bit_q    <= 4'd8;
        bus.cs_n <= 1'b0;
        bus.mosi <= tx[7];
      end
    end else if (div_q == CW'(DIV - 1)) begin
      div_q    <= '0;
      bus.sclk <= ~bus.sclk;
      if (bus.sclk) begin
        sh_q     <= {sh_q[6:0], bus.miso};
        bus.mosi <= sh_q[6];
        bit_q    <= bit_q - 1'b1;
        if (bit_q == 4'd1) begin
          busy     <= 1'b0;
          bus.cs_n <= 1'b1;
        end
      end
    end else begin
      div_q <= div_q + 1'b1;
    end
  end
  assign rx = sh_q;

  // For the bench: waits for the end of the transfer in progress.
  task wait_done;
    @(posedge clk);
    while (busy) @(posedge clk);
  endtask

  a_busy_cs: assert property (@(posedge clk) disable iff (!rst_n) busy |-> !bus.cs_n);
  a_bits: assert property (@(posedge clk) disable iff (!rst_n) busy |-> bit_q inside {[4'd1:4'd8]});
endmodule

module spi_tb;
  logic clk = 1'b0, rst_n = 1'b0, start = 1'b0, busy;
  logic [7:0] tx = 8'hA5, rx;
  always #5 clk = ~clk;
  spi_bus_if bus (.clk(clk), .rst_n(rst_n));
  spi_master #(.DIV(2)) dut (.clk, .rst_n, .start, .tx, .rx, .busy, .bus(bus.master));
  initial begin
    bus.miso = 1'b0;
    bus.wait_cycles(3);
    rst_n = 1'b1;
    fork
      bus.slave_reply(8'h3C);
    join_none
    @(posedge clk) start <= 1'b1;
    @(posedge clk) start <= 1'b0;
    dut.wait_done();
    if (rx !== 8'h3C) $display("FAIL rx=%h", rx);
    else $display("PASS");
    $finish;
  end
endmodule
