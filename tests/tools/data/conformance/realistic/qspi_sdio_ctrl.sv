// Serial flash and SD-card command controllers as peripheral IP writes them: a quad-SPI
// master whose state machine uses a typedef enum with explicit encodings, unique case and
// unique0 case, lane widths of one, two or four bits per phase, a command descriptor held in
// a packed struct, tri-state data pads driven through an inout array, and an SDIO command
// path with a CRC7 function and a response timeout counter.
`timescale 1ns / 1ps

package qspi_pkg;
  typedef enum logic [1:0] {LANES_1 = 2'd0, LANES_2 = 2'd1, LANES_4 = 2'd2} lanes_e;

  typedef struct packed {
    logic [7:0]  opcode;
    lanes_e      cmd_lanes;
    lanes_e      addr_lanes;
    lanes_e      data_lanes;
    logic [1:0]  addr_bytes;   // 0: no address, else 2..4 bytes
    logic [3:0]  dummy_cycles;
    logic        write;
    logic [8:0]  length;       // data bytes
  } qspi_cmd_t;

  typedef enum logic [2:0] {
    Q_IDLE  = 3'b000,
    Q_CMD   = 3'b001,
    Q_ADDR  = 3'b011,
    Q_DUMMY = 3'b010,
    Q_DATA  = 3'b110,
    Q_DONE  = 3'b111
  } qspi_state_e;

  function automatic int unsigned bits_per_clock(input lanes_e l);
    unique0 case (l)
      LANES_2: return 2;
      LANES_4: return 4;
    endcase
    return 1;
  endfunction
endpackage

module qspi_master
  import qspi_pkg::*;
#(
  parameter int CLK_DIV = 2
) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic             start,
  input  qspi_cmd_t        cmd,
  input  logic [31:0]      addr,
  input  logic [7:0]       wdata,
  output logic             wready,
  output logic [7:0]       rdata,
  output logic             rvalid,
  output logic             busy,
  output logic             sck,
  output logic             cs_n,
  inout  wire  [3:0]       io
);
  qspi_state_e state, state_n;
  qspi_cmd_t cmd_q;
  logic [31:0] shift;
  logic [5:0] bit_count;
  logic [8:0] byte_count;
  logic [$clog2(CLK_DIV+1)-1:0] div;
  logic tick;
  logic [3:0] io_out, io_oe;
  lanes_e phase_lanes;

  for (genvar i = 0; i < 4; i++) begin : g_pad
    assign io[i] = io_oe[i] ? io_out[i] : 1'bz;
  end

  assign tick = (div == CLK_DIV - 1);

  always_comb begin
    unique case (state)
      Q_CMD:   phase_lanes = cmd_q.cmd_lanes;
      Q_ADDR:  phase_lanes = cmd_q.addr_lanes;
      Q_DATA:  phase_lanes = cmd_q.data_lanes;
      default: phase_lanes = LANES_1;
    endcase
  end

  always_comb begin
    state_n = state;
    unique case (state)
      Q_IDLE:  if (start) state_n = Q_CMD;
      Q_CMD:   if (tick && sck && bit_count == 6'd7) state_n = (cmd_q.addr_bytes != 0) ? Q_ADDR
                                                          : (cmd_q.dummy_cycles != 0) ? Q_DUMMY : Q_DATA;
      Q_ADDR:  if (tick && sck && bit_count == 6'(8 * cmd_q.addr_bytes - 1))
                 state_n = (cmd_q.dummy_cycles != 0) ? Q_DUMMY : Q_DATA;
      Q_DUMMY: if (tick && sck && bit_count == 6'(cmd_q.dummy_cycles - 1)) state_n = Q_DATA;
      Q_DATA:  if (tick && sck && byte_count == cmd_q.length && bit_count == 6'd7) state_n = Q_DONE;
      Q_DONE:  state_n = Q_IDLE;
    endcase
  end

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      state      <= Q_IDLE;
      sck        <= 1'b0;
      cs_n       <= 1'b1;
      div        <= '0;
      bit_count  <= '0;
      byte_count <= '0;
      shift      <= '0;
      io_oe      <= '0;
      io_out     <= '0;
      rvalid     <= 1'b0;
      wready     <= 1'b0;
    end else begin
      rvalid <= 1'b0;
      wready <= 1'b0;
      div    <= tick ? '0 : div + 1'b1;
      if (state != state_n) bit_count <= '0;
      state <= state_n;
      case (state)
        Q_IDLE: if (start) begin
          cmd_q <= cmd;
          shift <= {cmd.opcode, 24'h0};
          cs_n  <= 1'b0;
          byte_count <= '0;
        end
        Q_DONE: begin
          cs_n  <= 1'b1;
          io_oe <= '0;
        end
        default: if (tick) begin
          sck <= ~sck;
          if (!sck) begin
            // Drive on the falling edge.
            priority case (phase_lanes)
              LANES_4: begin io_out <= shift[31:28]; io_oe <= (state == Q_DATA && !cmd_q.write) ? 4'b0000 : 4'b1111; end
              LANES_2: begin io_out <= {2'b00, shift[31:30]}; io_oe <= (state == Q_DATA && !cmd_q.write) ? 4'b0000 : 4'b0011; end
              default: begin io_out <= {3'b000, shift[31]}; io_oe <= 4'b0001; end
            endcase
          end else begin
            // Sample on the rising edge and advance.
            shift     <= (shift << bits_per_clock(phase_lanes)) | 32'(io & ((4'd1 << bits_per_clock(phase_lanes)) - 1));
            bit_count <= bit_count + 6'(bits_per_clock(phase_lanes));
            if (state == Q_CMD && state_n == Q_ADDR) shift <= addr << (8 * (4 - cmd_q.addr_bytes));
            if (state == Q_DATA && bit_count[2:0] + bits_per_clock(phase_lanes) >= 8) begin
              byte_count <= byte_count + 1'b1;
              if (cmd_q.write) begin
                shift  <= {wdata, 24'h0};
                wready <= 1'b1;
              end else begin
                rdata  <= shift[7:0];
                rvalid <= 1'b1;
              end
            end
          end
        end
      endcase
    end
  end

  assign busy = state != Q_IDLE;
endmodule

module sdio_cmd #(
  parameter int TIMEOUT = 64
) (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        send,
  input  logic [5:0]  index,
  input  logic [31:0] arg,
  input  logic        long_resp,
  output logic        done,
  output logic        timeout,
  output logic        crc_error,
  output logic [127:0] resp,
  inout  wire         cmd_line
);
  typedef enum {S_IDLE, S_SEND, S_WAIT, S_RECV, S_END} sd_state_e;
  sd_state_e st;
  logic [47:0] frame;
  logic [7:0] count;
  logic [$clog2(TIMEOUT)-1:0] wait_count;
  logic drive, out_bit;
  logic [6:0] crc_rx;

  function automatic logic [6:0] crc7(input logic [6:0] crc, input logic b);
    logic fb;
    fb = crc[6] ^ b;
    return {crc[5:3], crc[2] ^ fb, crc[1:0], fb};
  endfunction

  function automatic logic [6:0] crc7_of(input logic [39:0] bits);
    crc7_of = '0;
    for (int i = 39; i >= 0; i--) crc7_of = crc7(crc7_of, bits[i]);
  endfunction

  assign cmd_line = drive ? out_bit : 1'bz;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      st <= S_IDLE;
      {drive, out_bit, done, timeout, crc_error} <= '0;
      count <= '0;
      wait_count <= '0;
      resp <= '0;
      crc_rx <= '0;
    end else begin
      done <= 1'b0;
      unique case (st)
        S_IDLE: if (send) begin
          frame <= {2'b01, index, arg, crc7_of({2'b01, index, arg}), 1'b1};
          count <= 8'd47;
          drive <= 1'b1;
          {timeout, crc_error} <= 2'b00;
          st <= S_SEND;
        end
        S_SEND: begin
          out_bit <= frame[count];
          if (count == 0) begin
            st <= S_WAIT;
            wait_count <= '0;
          end else count <= count - 1'b1;
        end
        S_WAIT: begin
          drive <= 1'b0;
          if (!cmd_line) begin
            st <= S_RECV;
            count <= long_resp ? 8'd134 : 8'd46;
            crc_rx <= '0;
          end else if (wait_count == TIMEOUT - 1) begin
            timeout <= 1'b1;
            st <= S_END;
          end else wait_count <= wait_count + 1'b1;
        end
        S_RECV: begin
          resp <= {resp[126:0], cmd_line};
          if (count > 8) crc_rx <= crc7(crc_rx, cmd_line);
          if (count == 0) st <= S_END;
          else count <= count - 1'b1;
        end
        S_END: begin
          crc_error <= !timeout && !long_resp && (resp[7:1] != crc_rx);
          done <= 1'b1;
          st <= S_IDLE;
        end
      endcase
    end
  end
endmodule
