// A licensed legacy core of the early 2000s: every register update carries a unit delay,
// simulation-only code sits behind SYNTHESIS and VERILATOR guards, the synthesis tool reads
// its full_case/parallel_case comments, parameters are untyped, and tasks drive the bench side.
`timescale 1ns/1ps

`define LVC_DLY #1
`define LVC_ST_IDLE  3'b000
`define LVC_ST_ADDR  3'b001
`define LVC_ST_DATA  3'b010
`define LVC_ST_WAIT  3'b011
`define LVC_ST_RESP  3'b100

module lvc_bus_ctrl (clk, rst, cs, we, addr, wdata, rdata, ready,
                     mem_addr, mem_wdata, mem_rdata, mem_we, mem_en, mem_ack);
  parameter AW = 16;
  parameter DW = 16;
  parameter WAIT_CYCLES = 2;

  input           clk;
  input           rst;
  input           cs;
  input           we;
  input  [AW-1:0] addr;
  input  [DW-1:0] wdata;
  output [DW-1:0] rdata;
  output          ready;
  output [AW-1:0] mem_addr;
  output [DW-1:0] mem_wdata;
  input  [DW-1:0] mem_rdata;
  output          mem_we;
  output          mem_en;
  input           mem_ack;

  reg    [DW-1:0] rdata;
  reg             ready;
  reg    [AW-1:0] mem_addr;
  reg    [DW-1:0] mem_wdata;
  reg             mem_we;
  reg             mem_en;

  reg    [2:0]    state, next_state;
  reg    [3:0]    wait_cnt;
  reg             we_l;

  always @(posedge clk or posedge rst)
    if (rst) state <= `LVC_DLY `LVC_ST_IDLE;
    else     state <= `LVC_DLY next_state;

  always @(state or cs or mem_ack or wait_cnt)
  begin
    next_state = state;
    case (state) // synopsys full_case parallel_case
      `LVC_ST_IDLE: if (cs) next_state = `LVC_ST_ADDR;
      `LVC_ST_ADDR: next_state = `LVC_ST_DATA;
      `LVC_ST_DATA: next_state = (wait_cnt == WAIT_CYCLES) ? `LVC_ST_WAIT : `LVC_ST_DATA;
      `LVC_ST_WAIT: if (mem_ack) next_state = `LVC_ST_RESP;
      `LVC_ST_RESP: next_state = `LVC_ST_IDLE;
    endcase
  end

  always @(posedge clk or posedge rst)
  begin
    if (rst) begin
      mem_addr  <= `LVC_DLY {AW{1'b0}};
      mem_wdata <= `LVC_DLY {DW{1'b0}};
      mem_we    <= `LVC_DLY 1'b0;
      mem_en    <= `LVC_DLY 1'b0;
      we_l      <= `LVC_DLY 1'b0;
      wait_cnt  <= `LVC_DLY 4'd0;
      rdata     <= `LVC_DLY {DW{1'b0}};
      ready     <= `LVC_DLY 1'b0;
    end else begin
      ready <= #1 1'b0;
      case (state)
        `LVC_ST_IDLE: begin
          wait_cnt <= #1 4'd0;
          if (cs) begin
            mem_addr  <= #1 addr;
            mem_wdata <= #1 wdata;
            we_l      <= #1 we;
          end
        end
        `LVC_ST_ADDR: begin
          mem_en <= #1 1'b1;
          mem_we <= #1 we_l;
        end
        `LVC_ST_DATA: wait_cnt <= #1 wait_cnt + 1'b1;
        `LVC_ST_WAIT: if (mem_ack) begin
          mem_en <= #1 1'b0;
          mem_we <= #1 1'b0;
          if (!we_l) rdata <= #1 mem_rdata;
        end
        `LVC_ST_RESP: ready <= #1 1'b1;
        default: ;
      endcase
    end
  end

`ifndef SYNTHESIS
  // Simulation-only: decode the state for waveforms and stop on an impossible one.
  reg [8*4-1:0] state_name;
  always @(state)
    case (state)
      `LVC_ST_IDLE: state_name = "IDLE";
      `LVC_ST_ADDR: state_name = "ADDR";
      `LVC_ST_DATA: state_name = "DATA";
      `LVC_ST_WAIT: state_name = "WAIT";
      `LVC_ST_RESP: state_name = "RESP";
      default: begin
        state_name = "????";
`ifndef VERILATOR
        if (!rst && ($time > 0)) begin
          $display("%t %m: illegal state %b", $time, state);
          $stop;
        end
`endif
      end
    endcase
`endif
endmodule

module lvc_mem_model (clk, addr, wdata, rdata, we, en, ack);
  parameter AW = 16;
  parameter DW = 16;
  parameter DEPTH = 256;
  parameter LATENCY = 1;
  input clk;
  input [AW-1:0] addr;
  input [DW-1:0] wdata;
  output [DW-1:0] rdata;
  input we;
  input en;
  output ack;

  reg [DW-1:0] mem [0:DEPTH-1];
  reg [DW-1:0] rdata;
  reg          ack;
  reg [7:0]    lat;
  integer      i;

  initial begin
    for (i = 0; i < DEPTH; i = i + 1) mem[i] = i[DW-1:0];
    ack = 1'b0;
    lat = 8'd0;
  end

  always @(posedge clk) begin
    ack <= #1 1'b0;
    if (en && !ack) begin
      if (lat == LATENCY) begin
        lat <= #1 8'd0;
        ack <= #1 1'b1;
        if (we) mem[addr[7:0]] <= #1 wdata;
        else    rdata <= #1 mem[addr[7:0]];
      end else
        lat <= #1 lat + 8'd1;
    end
  end
endmodule

`ifndef SYNTHESIS
module lvc_bench;
  reg         clk, rst, cs, we;
  reg  [15:0] addr, wdata;
  wire [15:0] rdata;
  wire        ready;
  wire [15:0] mem_addr, mem_wdata, mem_rdata;
  wire        mem_we, mem_en, mem_ack;
  integer     errors;

  lvc_bus_ctrl #(16, 16, 3) dut (clk, rst, cs, we, addr, wdata, rdata, ready,
                                 mem_addr, mem_wdata, mem_rdata, mem_we, mem_en, mem_ack);
  lvc_mem_model #(.LATENCY(2)) mem (.clk(clk), .addr(mem_addr), .wdata(mem_wdata),
                                    .rdata(mem_rdata), .we(mem_we), .en(mem_en), .ack(mem_ack));

  always #5 clk = ~clk;

  task bus_write;
    input [15:0] a;
    input [15:0] d;
    begin
      @(posedge clk);
      cs <= #1 1'b1; we <= #1 1'b1; addr <= #1 a; wdata <= #1 d;
      @(posedge clk);
      cs <= #1 1'b0;
      wait (ready);
      @(posedge clk);
    end
  endtask

  task bus_read;
    input  [15:0] a;
    output [15:0] d;
    begin
      @(posedge clk);
      cs <= #1 1'b1; we <= #1 1'b0; addr <= #1 a;
      @(posedge clk);
      cs <= #1 1'b0;
      @(posedge ready);
      #2 d = rdata;
    end
  endtask

  reg [15:0] got;
  initial begin
    clk = 0; rst = 1; cs = 0; we = 0; addr = 0; wdata = 0; errors = 0;
    #23 rst = 0;
    bus_write(16'h0010, 16'hBEEF);
    bus_read(16'h0010, got);
    if (got !== 16'hBEEF) begin
      errors = errors + 1;
      $display("read back %h", got);
    end
    bus_read(16'h0003, got);
    if (got !== 16'h0003) errors = errors + 1;
    if (errors == 0) $display("PASS"); else $display("FAIL: %0d errors", errors);
    $finish;
  end
endmodule
`endif
