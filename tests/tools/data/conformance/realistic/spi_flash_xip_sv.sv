// An execute-in-place controller for a serial NOR flash: command sequences as a localparam
// array of packed structs given by nested assignment patterns, a function that looks the
// sequence up with `foreach` and returns early, lane modes as an enum driving how many data
// lines toggle, a shift engine whose width per cycle follows the mode, a prefetch buffer
// filled line by line, and a bus-side read port that hits in the buffer.
package xip_pkg;
  typedef enum logic [1:0] { LANES_1 = 2'd0, LANES_2 = 2'd1, LANES_4 = 2'd2 } lanes_e;
  typedef enum logic [2:0] { PH_IDLE, PH_CMD, PH_ADDR, PH_MODE, PH_DUMMY, PH_DATA, PH_DONE } phase_e;

  typedef struct packed {
    logic [7:0] opcode;
    lanes_e     cmd_lanes;
    lanes_e     addr_lanes;
    lanes_e     data_lanes;
    logic [5:0] addr_bits;
    logic [3:0] dummy_cycles;
    logic       has_mode;
  } seq_t;

  typedef enum int unsigned { READ_SLOW, READ_FAST, READ_DUAL_OUT, READ_QUAD_OUT, READ_QUAD_IO, NUM_SEQ } seq_id_e;

  localparam seq_t Sequences [NUM_SEQ] = '{
    '{opcode: 8'h03, cmd_lanes: LANES_1, addr_lanes: LANES_1, data_lanes: LANES_1, addr_bits: 6'd24,
      dummy_cycles: 4'd0, has_mode: 1'b0},
    '{opcode: 8'h0b, cmd_lanes: LANES_1, addr_lanes: LANES_1, data_lanes: LANES_1, addr_bits: 6'd24,
      dummy_cycles: 4'd8, has_mode: 1'b0},
    '{opcode: 8'h3b, cmd_lanes: LANES_1, addr_lanes: LANES_1, data_lanes: LANES_2, addr_bits: 6'd24,
      dummy_cycles: 4'd8, has_mode: 1'b0},
    '{opcode: 8'h6b, cmd_lanes: LANES_1, addr_lanes: LANES_1, data_lanes: LANES_4, addr_bits: 6'd24,
      dummy_cycles: 4'd8, has_mode: 1'b0},
    '{opcode: 8'heb, cmd_lanes: LANES_1, addr_lanes: LANES_4, data_lanes: LANES_4, addr_bits: 6'd24,
      dummy_cycles: 4'd4, has_mode: 1'b1}
  };

  function automatic seq_t find_seq(input logic [7:0] opcode);
    foreach (Sequences[i])
      if (Sequences[i].opcode == opcode) return Sequences[i];
    return Sequences[READ_SLOW];
  endfunction

  function automatic int unsigned lane_count(input lanes_e l);
    case (l)
      LANES_2: return 2;
      LANES_4: return 4;
      default: return 1;
    endcase
  endfunction
endpackage

module xip_engine import xip_pkg::*; (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic        start_i,
  input  logic [7:0]  opcode_i,
  input  logic [23:0] addr_i,
  input  logic [5:0]  bytes_i,
  output logic        busy_o,
  output logic        byte_valid_o,
  output logic [7:0]  byte_o,
  output logic        sck_o,
  output logic        cs_no,
  output logic [3:0]  io_o,
  output logic [3:0]  io_oe_o,
  input  logic [3:0]  io_i
);
  seq_t        seq_q;
  phase_e      phase_q;
  logic [31:0] shift_q;
  logic [5:0]  bits_left_q;
  logic [5:0]  bytes_left_q;
  logic [7:0]  rx_q;
  logic [3:0]  rx_bits_q;
  lanes_e      lanes;

  always_comb begin
    unique case (phase_q)
      PH_CMD:             lanes = seq_q.cmd_lanes;
      PH_ADDR, PH_MODE:   lanes = seq_q.addr_lanes;
      PH_DATA:            lanes = seq_q.data_lanes;
      default:            lanes = LANES_1;
    endcase
  end

  assign busy_o  = phase_q != PH_IDLE;
  assign cs_no   = phase_q inside {PH_IDLE, PH_DONE};
  assign io_oe_o = phase_q inside {PH_CMD, PH_ADDR, PH_MODE} ?
                   (lanes == LANES_4 ? 4'b1111 : lanes == LANES_2 ? 4'b0011 : 4'b0001) : 4'b0000;

  always_comb begin
    io_o = '0;
    unique case (lanes)
      LANES_4: io_o = shift_q[31 -: 4];
      LANES_2: io_o[1:0] = shift_q[31 -: 2];
      default: io_o[0] = shift_q[31];
    endcase
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      seq_q        <= Sequences[READ_SLOW];
      phase_q      <= PH_IDLE;
      shift_q      <= '0;
      bits_left_q  <= '0;
      bytes_left_q <= '0;
      rx_q         <= '0;
      rx_bits_q    <= '0;
      sck_o        <= 1'b0;
      byte_valid_o <= 1'b0;
      byte_o       <= '0;
    end else begin
      byte_valid_o <= 1'b0;
      unique case (phase_q)
        PH_IDLE: if (start_i) begin
          seq_q        <= find_seq(opcode_i);
          shift_q      <= {opcode_i, 24'b0};
          bits_left_q  <= 6'd8;
          bytes_left_q <= bytes_i;
          phase_q      <= PH_CMD;
        end
        PH_DONE: begin
          phase_q <= PH_IDLE;
          sck_o   <= 1'b0;
        end
        default: begin
          sck_o <= ~sck_o;
          if (sck_o) begin
            // Falling edge: shift out / in by the lane count.
            automatic int unsigned n = lane_count(lanes);
            shift_q <= shift_q << n;
            if (phase_q == PH_DATA) begin
              rx_q      <= (n == 4) ? {rx_q[3:0], io_i} : (n == 2) ? {rx_q[5:0], io_i[1:0]} : {rx_q[6:0], io_i[1]};
              rx_bits_q <= rx_bits_q + 4'(n);
              if (rx_bits_q + 4'(n) == 4'd8) begin
                byte_valid_o <= 1'b1;
                byte_o       <= (n == 4) ? {rx_q[3:0], io_i} : (n == 2) ? {rx_q[5:0], io_i[1:0]} : {rx_q[6:0], io_i[1]};
                rx_bits_q    <= '0;
                bytes_left_q <= bytes_left_q - 1'b1;
                if (bytes_left_q == 6'd1) phase_q <= PH_DONE;
              end
            end else if (bits_left_q <= 6'(n)) begin
              unique case (phase_q)
                PH_CMD: begin
                  phase_q     <= PH_ADDR;
                  shift_q     <= {addr_i, 8'b0};
                  bits_left_q <= seq_q.addr_bits;
                end
                PH_ADDR: begin
                  phase_q     <= seq_q.has_mode ? PH_MODE : seq_q.dummy_cycles != '0 ? PH_DUMMY : PH_DATA;
                  shift_q     <= {8'hf0, 24'b0};
                  bits_left_q <= seq_q.has_mode ? 6'd8 : 6'(seq_q.dummy_cycles);
                end
                PH_MODE: begin
                  phase_q     <= seq_q.dummy_cycles != '0 ? PH_DUMMY : PH_DATA;
                  bits_left_q <= 6'(seq_q.dummy_cycles);
                end
                PH_DUMMY: phase_q <= PH_DATA;
                default: ;
              endcase
            end else begin
              bits_left_q <= bits_left_q - 6'(phase_q == PH_DUMMY ? 1 : n);
            end
          end
        end
      endcase
    end
  end
endmodule

module xip_prefetch import xip_pkg::*; #(parameter int unsigned LineBytes = 16) (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic        req_i,
  input  logic [23:0] addr_i,
  output logic        gnt_o,
  output logic        rvalid_o,
  output logic [31:0] rdata_o,
  output logic        sck_o,
  output logic        cs_no,
  output logic [3:0]  io_o,
  output logic [3:0]  io_oe_o,
  input  logic [3:0]  io_i
);
  localparam int unsigned OffW = $clog2(LineBytes);
  logic [LineBytes-1:0][7:0] line_q;
  logic [23:OffW] tag_q;
  logic           valid_q, filling_q, busy;
  logic [OffW-1:0] fill_idx_q;
  logic           byte_valid;
  logic [7:0]     rx_byte;
  logic           hit, start;

  assign hit   = valid_q && tag_q == addr_i[23:OffW];
  assign start = req_i && !hit && !busy && !filling_q;
  assign gnt_o = req_i && hit;

  xip_engine u_engine (
    .clk_i, .rst_ni, .start_i(start), .opcode_i(8'heb), .addr_i({addr_i[23:OffW], {OffW{1'b0}}}),
    .bytes_i(6'(LineBytes)), .busy_o(busy), .byte_valid_o(byte_valid), .byte_o(rx_byte),
    .sck_o, .cs_no, .io_o, .io_oe_o, .io_i);

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      valid_q    <= 1'b0;
      filling_q  <= 1'b0;
      tag_q      <= '0;
      fill_idx_q <= '0;
      line_q     <= '{default: '0};
      rvalid_o   <= 1'b0;
      rdata_o    <= '0;
    end else begin
      rvalid_o <= gnt_o;
      if (gnt_o) rdata_o <= {line_q[{addr_i[OffW-1:2], 2'd3}], line_q[{addr_i[OffW-1:2], 2'd2}],
                             line_q[{addr_i[OffW-1:2], 2'd1}], line_q[{addr_i[OffW-1:2], 2'd0}]};
      if (start) begin
        filling_q  <= 1'b1;
        valid_q    <= 1'b0;
        tag_q      <= addr_i[23:OffW];
        fill_idx_q <= '0;
      end
      if (filling_q && byte_valid) begin
        line_q[fill_idx_q] <= rx_byte;
        fill_idx_q <= fill_idx_q + 1'b1;
        if (fill_idx_q == OffW'(LineBytes - 1)) begin
          filling_q <= 1'b0;
          valid_q   <= 1'b1;
        end
      end
    end
  end
endmodule
