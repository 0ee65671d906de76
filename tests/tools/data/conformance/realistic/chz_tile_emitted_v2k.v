// Verilog emitted by a Scala hardware-construction compiler for a small tile: every
// intermediate a _GEN_ or _T_ wire, registers reset inside always @(posedge clock) by
// if (reset), their simulation start values drawn under `ifdef RANDOMIZE_REG_INIT through a
// `RANDOM macro in an initial block with a prologue macro, memories filled under
// `ifdef RANDOMIZE_MEM_INIT, printf and stop blocks guarded by `ifndef SYNTHESIS and
// `PRINTF_COND writing to the descriptor 32'h80000002, and lint waivers in comments. The
// simulation build's options come first, as its command line would give them.
`define RANDOMIZE_REG_INIT
`define RANDOMIZE_MEM_INIT
`ifdef RANDOMIZE_GARBAGE_ASSIGN
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_INVALID_ASSIGN
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_REG_INIT
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_MEM_INIT
`define RANDOMIZE
`endif
`ifndef RANDOM
`define RANDOM $random
`endif
`ifndef SYNTHESIS
`ifdef FIRRTL_BEFORE_INITIAL
`FIRRTL_BEFORE_INITIAL
`endif
`endif
`ifndef SYNTHESIS
`ifndef PRINTF_COND
`define PRINTF_COND 1
`endif
`ifndef STOP_COND
`define STOP_COND 1
`endif
`endif

module ChzQueue_4(
  input         clock,
  input         reset,
  output        io_enq_ready,
  input         io_enq_valid,
  input  [63:0] io_enq_bits_data,
  input  [3:0]  io_enq_bits_id,
  input         io_deq_ready,
  output        io_deq_valid,
  output [63:0] io_deq_bits_data,
  output [3:0]  io_deq_bits_id,
  output [2:0]  io_count
);
`ifdef RANDOMIZE_MEM_INIT
  integer initvar;
  reg [63:0] _RAND_0;
  reg [31:0] _RAND_1;
`endif // RANDOMIZE_MEM_INIT
`ifdef RANDOMIZE_REG_INIT
  reg [31:0] _RAND_2;
  reg [31:0] _RAND_3;
  reg [31:0] _RAND_4;
`endif // RANDOMIZE_REG_INIT
  reg [63:0] ram_data [0:3]; // @[Decoupled.scala 259:95]
  wire  ram_data_io_deq_bits_MPORT_en; // @[Decoupled.scala 259:95]
  wire [1:0] ram_data_io_deq_bits_MPORT_addr; // @[Decoupled.scala 259:95]
  wire [63:0] ram_data_io_deq_bits_MPORT_data; // @[Decoupled.scala 259:95]
  wire [63:0] ram_data_MPORT_data; // @[Decoupled.scala 259:95]
  wire [1:0] ram_data_MPORT_addr; // @[Decoupled.scala 259:95]
  wire  ram_data_MPORT_mask; // @[Decoupled.scala 259:95]
  wire  ram_data_MPORT_en; // @[Decoupled.scala 259:95]
  reg [3:0] ram_id [0:3]; // @[Decoupled.scala 259:95]
  wire  ram_id_io_deq_bits_MPORT_en; // @[Decoupled.scala 259:95]
  wire [1:0] ram_id_io_deq_bits_MPORT_addr; // @[Decoupled.scala 259:95]
  wire [3:0] ram_id_io_deq_bits_MPORT_data; // @[Decoupled.scala 259:95]
  wire [3:0] ram_id_MPORT_data; // @[Decoupled.scala 259:95]
  wire [1:0] ram_id_MPORT_addr; // @[Decoupled.scala 259:95]
  wire  ram_id_MPORT_mask; // @[Decoupled.scala 259:95]
  wire  ram_id_MPORT_en; // @[Decoupled.scala 259:95]
  reg [1:0] enq_ptr_value; // @[Counter.scala 62:40]
  reg [1:0] deq_ptr_value; // @[Counter.scala 62:40]
  reg  maybe_full; // @[Decoupled.scala 262:27]
  wire  ptr_match = enq_ptr_value == deq_ptr_value; // @[Decoupled.scala 264:33]
  wire  empty = ptr_match & ~maybe_full; // @[Decoupled.scala 265:25]
  wire  full = ptr_match & maybe_full; // @[Decoupled.scala 266:24]
  wire  do_enq = io_enq_ready & io_enq_valid; // @[Decoupled.scala 51:35]
  wire  do_deq = io_deq_ready & io_deq_valid; // @[Decoupled.scala 51:35]
  wire [1:0] _value_T_1 = enq_ptr_value + 2'h1; // @[Counter.scala 78:24]
  wire [1:0] _value_T_3 = deq_ptr_value + 2'h1; // @[Counter.scala 78:24]
  wire [1:0] ptr_diff = enq_ptr_value - deq_ptr_value; // @[Decoupled.scala 312:32]
  wire [2:0] _io_count_T_1 = maybe_full & ptr_match ? 3'h4 : 3'h0; // @[Decoupled.scala 315:20]
  wire [2:0] _GEN_8 = {{1'd0}, ptr_diff}; // @[Decoupled.scala 315:62]
  assign ram_data_io_deq_bits_MPORT_en = 1'h1;
  assign ram_data_io_deq_bits_MPORT_addr = deq_ptr_value;
  assign ram_data_io_deq_bits_MPORT_data = ram_data[ram_data_io_deq_bits_MPORT_addr]; // @[Decoupled.scala 259:95]
  assign ram_data_MPORT_data = io_enq_bits_data;
  assign ram_data_MPORT_addr = enq_ptr_value;
  assign ram_data_MPORT_mask = 1'h1;
  assign ram_data_MPORT_en = io_enq_ready & io_enq_valid;
  assign ram_id_io_deq_bits_MPORT_en = 1'h1;
  assign ram_id_io_deq_bits_MPORT_addr = deq_ptr_value;
  assign ram_id_io_deq_bits_MPORT_data = ram_id[ram_id_io_deq_bits_MPORT_addr]; // @[Decoupled.scala 259:95]
  assign ram_id_MPORT_data = io_enq_bits_id;
  assign ram_id_MPORT_addr = enq_ptr_value;
  assign ram_id_MPORT_mask = 1'h1;
  assign ram_id_MPORT_en = io_enq_ready & io_enq_valid;
  assign io_enq_ready = ~full; // @[Decoupled.scala 289:19]
  assign io_deq_valid = ~empty; // @[Decoupled.scala 288:19]
  assign io_deq_bits_data = ram_data_io_deq_bits_MPORT_data; // @[Decoupled.scala 296:17]
  assign io_deq_bits_id = ram_id_io_deq_bits_MPORT_data; // @[Decoupled.scala 296:17]
  assign io_count = _io_count_T_1 | _GEN_8; // @[Decoupled.scala 315:62]
  always @(posedge clock) begin
    if (ram_data_MPORT_en & ram_data_MPORT_mask) begin
      ram_data[ram_data_MPORT_addr] <= ram_data_MPORT_data; // @[Decoupled.scala 259:95]
    end
    if (ram_id_MPORT_en & ram_id_MPORT_mask) begin
      ram_id[ram_id_MPORT_addr] <= ram_id_MPORT_data; // @[Decoupled.scala 259:95]
    end
    if (reset) begin // @[Counter.scala 62:40]
      enq_ptr_value <= 2'h0; // @[Counter.scala 62:40]
    end else if (do_enq) begin // @[Decoupled.scala 272:16]
      enq_ptr_value <= _value_T_1; // @[Counter.scala 78:15]
    end
    if (reset) begin // @[Counter.scala 62:40]
      deq_ptr_value <= 2'h0; // @[Counter.scala 62:40]
    end else if (do_deq) begin // @[Decoupled.scala 276:16]
      deq_ptr_value <= _value_T_3; // @[Counter.scala 78:15]
    end
    if (reset) begin // @[Decoupled.scala 262:27]
      maybe_full <= 1'h0; // @[Decoupled.scala 262:27]
    end else if (do_enq != do_deq) begin // @[Decoupled.scala 279:27]
      maybe_full <= do_enq; // @[Decoupled.scala 280:16]
    end
  end
// Register and memory initialization
`ifdef RANDOMIZE_GARBAGE_ASSIGN
`define RANDOMIZE
`endif
`ifdef RANDOMIZE
  `ifdef INIT_RANDOM
    `INIT_RANDOM
  `endif
  `ifndef VERILATOR
    `ifdef RANDOMIZE_DELAY
      `define CHZ_INIT_DELAY #`RANDOMIZE_DELAY begin end
    `else
      `define CHZ_INIT_DELAY #0.002 begin end
    `endif
  `endif
`endif
initial begin
  `ifdef RANDOMIZE
    `ifdef INIT_RANDOM
      `INIT_RANDOM
    `endif
    `ifndef VERILATOR
      `CHZ_INIT_DELAY
    `endif
  `endif
`ifdef RANDOMIZE_MEM_INIT
  _RAND_0 = {2{`RANDOM}};
  for (initvar = 0; initvar < 4; initvar = initvar+1)
    ram_data[initvar] = _RAND_0[63:0];
  _RAND_1 = {1{`RANDOM}};
  for (initvar = 0; initvar < 4; initvar = initvar+1)
    ram_id[initvar] = _RAND_1[3:0];
`endif // RANDOMIZE_MEM_INIT
`ifdef RANDOMIZE_REG_INIT
  _RAND_2 = {1{`RANDOM}};
  enq_ptr_value = _RAND_2[1:0];
  _RAND_3 = {1{`RANDOM}};
  deq_ptr_value = _RAND_3[1:0];
  _RAND_4 = {1{`RANDOM}};
  maybe_full = _RAND_4[0:0];
`endif // RANDOMIZE_REG_INIT
end // initial
`ifdef FIRRTL_AFTER_INITIAL
`FIRRTL_AFTER_INITIAL
`endif
endmodule

module ChzTileCtrl(
  input         clock,
  input         reset,
  input         io_cmd_valid,
  output        io_cmd_ready,
  input  [2:0]  io_cmd_bits_op,
  input  [31:0] io_cmd_bits_arg,
  output        io_resp_valid,
  output [63:0] io_resp_bits_data,
  output [3:0]  io_resp_bits_id,
  input         io_resp_ready,
  output        io_busy
);
`ifdef RANDOMIZE_REG_INIT
  reg [31:0] _RAND_0;
  reg [63:0] _RAND_1;
  reg [31:0] _RAND_2;
`endif // RANDOMIZE_REG_INIT
  wire  q_clock; // @[Tile.scala 40:17]
  wire  q_reset; // @[Tile.scala 40:17]
  wire  q_io_enq_ready; // @[Tile.scala 40:17]
  wire  q_io_enq_valid; // @[Tile.scala 40:17]
  wire [63:0] q_io_enq_bits_data; // @[Tile.scala 40:17]
  wire [3:0] q_io_enq_bits_id; // @[Tile.scala 40:17]
  wire  q_io_deq_ready; // @[Tile.scala 40:17]
  wire  q_io_deq_valid; // @[Tile.scala 40:17]
  wire [63:0] q_io_deq_bits_data; // @[Tile.scala 40:17]
  wire [3:0] q_io_deq_bits_id; // @[Tile.scala 40:17]
  wire [2:0] q_io_count; // @[Tile.scala 40:17]
  reg [1:0] state; // @[Tile.scala 44:22]
  reg [63:0] acc; // @[Tile.scala 45:20]
  reg [3:0] tag; // @[Tile.scala 46:20]
  wire  _T = state == 2'h0; // @[Tile.scala 49:14]
  wire  _T_1 = io_cmd_ready & io_cmd_valid; // @[Decoupled.scala 51:35]
  wire [63:0] _acc_T = {32'h0,io_cmd_bits_arg}; // @[Cat.scala 33:92]
  wire [63:0] _acc_T_2 = acc + _acc_T; // @[Tile.scala 53:24]
  wire [63:0] _acc_T_4 = acc ^ _acc_T; // @[Tile.scala 55:24]
  wire [94:0] _GEN_23 = {{31'd0}, acc}; // @[Tile.scala 57:24]
  wire [94:0] _acc_T_5 = _GEN_23 << io_cmd_bits_arg[4:0]; // @[Tile.scala 57:24]
  wire [63:0] _GEN_0 = 3'h3 == io_cmd_bits_op ? _acc_T_5[63:0] : acc; // @[Tile.scala 51:31 57:17 45:20]
  wire [63:0] _GEN_1 = 3'h2 == io_cmd_bits_op ? _acc_T_4 : _GEN_0; // @[Tile.scala 51:31 55:17]
  wire [63:0] _GEN_2 = 3'h1 == io_cmd_bits_op ? _acc_T_2 : _GEN_1; // @[Tile.scala 51:31 53:17]
  wire [63:0] _GEN_3 = 3'h0 == io_cmd_bits_op ? 64'h0 : _GEN_2; // @[Tile.scala 51:31 52:17]
  wire [1:0] _GEN_4 = 3'h4 == io_cmd_bits_op ? 2'h1 : state; // @[Tile.scala 51:31 59:19 44:22]
  wire [63:0] _GEN_5 = _T_1 ? _GEN_3 : acc; // @[Tile.scala 50:26 45:20]
  wire [1:0] _GEN_6 = _T_1 ? _GEN_4 : state; // @[Tile.scala 50:26 44:22]
  wire [3:0] _tag_T_1 = tag + 4'h1; // @[Tile.scala 65:18]
  wire  _T_3 = q_io_enq_ready & q_io_enq_valid; // @[Decoupled.scala 51:35]
  wire [1:0] _GEN_7 = _T_3 ? 2'h2 : state; // @[Tile.scala 63:28 64:15 44:22]
  wire [3:0] _GEN_8 = _T_3 ? _tag_T_1 : tag; // @[Tile.scala 63:28 65:13 46:20]
  wire  _T_4 = state == 2'h2; // @[Tile.scala 67:20]
  wire [1:0] _GEN_9 = q_io_count == 3'h0 ? 2'h0 : state; // @[Tile.scala 68:30 69:15 44:22]
  wire [1:0] _GEN_10 = _T_4 ? _GEN_9 : state; // @[Tile.scala 67:30 44:22]
  wire [1:0] _GEN_11 = state == 2'h1 ? _GEN_7 : _GEN_10; // @[Tile.scala 62:33]
  wire [3:0] _GEN_12 = state == 2'h1 ? _GEN_8 : tag; // @[Tile.scala 62:33 46:20]
  wire  _T_8 = ~reset; // @[Tile.scala 72:11]
  ChzQueue_4 q ( // @[Tile.scala 40:17]
    .clock(q_clock),
    .reset(q_reset),
    .io_enq_ready(q_io_enq_ready),
    .io_enq_valid(q_io_enq_valid),
    .io_enq_bits_data(q_io_enq_bits_data),
    .io_enq_bits_id(q_io_enq_bits_id),
    .io_deq_ready(q_io_deq_ready),
    .io_deq_valid(q_io_deq_valid),
    .io_deq_bits_data(q_io_deq_bits_data),
    .io_deq_bits_id(q_io_deq_bits_id),
    .io_count(q_io_count)
  );
  assign io_cmd_ready = state == 2'h0; // @[Tile.scala 48:25]
  assign io_resp_valid = q_io_deq_valid; // @[Tile.scala 75:11]
  assign io_resp_bits_data = q_io_deq_bits_data; // @[Tile.scala 75:11]
  assign io_resp_bits_id = q_io_deq_bits_id; // @[Tile.scala 75:11]
  assign io_busy = state != 2'h0; // @[Tile.scala 76:20]
  assign q_clock = clock;
  assign q_reset = reset;
  assign q_io_enq_valid = state == 2'h1; // @[Tile.scala 61:27]
  assign q_io_enq_bits_data = acc; // @[Tile.scala 62:22]
  assign q_io_enq_bits_id = tag; // @[Tile.scala 63:20]
  assign q_io_deq_ready = io_resp_ready; // @[Tile.scala 75:11]
  /* verilator lint_off WIDTH */
  always @(posedge clock) begin
    if (reset) begin // @[Tile.scala 44:22]
      state <= 2'h0; // @[Tile.scala 44:22]
    end else if (_T) begin // @[Tile.scala 49:22]
      state <= _GEN_6;
    end else begin
      state <= _GEN_11;
    end
    if (reset) begin // @[Tile.scala 45:20]
      acc <= 64'h0; // @[Tile.scala 45:20]
    end else if (_T) begin // @[Tile.scala 49:22]
      acc <= _GEN_5;
    end
    if (reset) begin // @[Tile.scala 46:20]
      tag <= 4'h0; // @[Tile.scala 46:20]
    end else if (!(_T)) begin // @[Tile.scala 49:22]
      tag <= _GEN_12;
    end
    `ifndef SYNTHESIS
    `ifdef PRINTF_COND
      if (`PRINTF_COND) begin
    `endif
        if (_T & _T_1 & _T_8) begin
          $fwrite(32'h80000002,"cmd op=%d arg=%x acc=%x\n",io_cmd_bits_op,io_cmd_bits_arg,acc); // @[Tile.scala 72:11]
        end
    `ifdef PRINTF_COND
      end
    `endif
    `endif // SYNTHESIS
    `ifndef SYNTHESIS
    `ifdef STOP_COND
      if (`STOP_COND) begin
    `endif
        if (_T & _T_1 & io_cmd_bits_op > 3'h4 & _T_8) begin
          $fatal; // @[Tile.scala 73:11]
        end
    `ifdef STOP_COND
      end
    `endif
    `endif // SYNTHESIS
  end
  /* verilator lint_on WIDTH */
// Register and memory initialization
`ifdef RANDOMIZE
  `ifdef INIT_RANDOM
    `INIT_RANDOM
  `endif
`endif
initial begin
  `ifdef RANDOMIZE
    `ifndef VERILATOR
      `CHZ_INIT_DELAY
    `endif
  `endif
`ifdef RANDOMIZE_REG_INIT
  _RAND_0 = {1{`RANDOM}};
  state = _RAND_0[1:0];
  _RAND_1 = {2{`RANDOM}};
  acc = _RAND_1[63:0];
  _RAND_2 = {1{`RANDOM}};
  tag = _RAND_2[3:0];
`endif // RANDOMIZE_REG_INIT
end // initial
endmodule
