// SystemVerilog design idioms from open-source IP that older front ends stumble over: a
// parameterised virtual class used as a library of static functions, enumerations with
// ranges of names and their methods, foreach loops over several dimensions, modport
// expressions, type(...) in declarations, loops stepping two variables, subroutine arguments
// with defaults bound by name, let macros, qualified event controls, streaming operators
// for byte swaps and unpacking, interface arrays bound to modport-array ports, array
// reduction methods, type-keyed assignment patterns and case inside with ranges.
`timescale 1ns / 1ps

virtual class sat_math #(parameter int W = 8);
  typedef logic signed [W-1:0] value_t;
  localparam value_t MAX = {1'b0, {(W-1){1'b1}}};
  localparam value_t MIN = {1'b1, {(W-1){1'b0}}};

  static function value_t add(input value_t a, input value_t b);
    logic signed [W:0] s;
    s = a + b;
    if (s > MAX) return MAX;
    if (s < MIN) return MIN;
    return s[W-1:0];
  endfunction

  static function value_t scale(input value_t a, input int shift = 1, input bit round = 1'b1);
    logic signed [W:0] r;
    r = round ? (a + (1 <<< (shift - 1))) >>> shift : a >>> shift;
    return r[W-1:0];
  endfunction
endclass

interface lane_if #(parameter int W = 8) (input logic clk);
  logic [W-1:0] data [2];
  logic [1:0]   valid;
  logic         ready;

  // One modport per lane, each naming its own element of the shared arrays.
  modport lane0 (input .d(data[0]), input .v(valid[0]), output ready);
  modport lane1 (input .d(data[1]), input .v(valid[1]), output ready);
  modport src (output data, valid, input ready, input clk);
endinterface

interface req_if (input logic clk);
  logic        req;
  logic [7:0]  addr;
  logic        gnt;
  modport master (output req, addr, input gnt, clk);
  modport slave (input req, addr, clk, output gnt);
endinterface

module lane_sink (lane_if.lane0 l, output logic [7:0] last);
  always_comb l.ready = 1'b1;
  always_latch if (l.v) last = l.d;
endmodule

module rr_slave_bank #(parameter int N = 4) (req_if.slave s [N], output logic [N-1:0] hits);
  for (genvar i = 0; i < N; i++) begin : g_s
    assign s[i].gnt = s[i].req && s[i].addr[1:0] == 2'(i);
    assign hits[i] = s[i].gnt;
  end
endmodule

module dsp_idioms #(
  parameter int W = 12,
  parameter int ROWS = 2,
  parameter int COLS = 3
) (
  input  logic                clk,
  input  logic                rst_n,
  input  logic                en,
  input  logic signed [W-1:0] x,
  input  logic signed [W-1:0] y,
  input  logic [31:0]         word,
  input  logic [15:0]         packed_pair,
  output logic signed [W-1:0] sum,
  output logic signed [W-1:0] half,
  output logic [31:0]         swapped,
  output logic [7:0]          hi_byte,
  output logic [7:0]          lo_byte,
  output logic [W-1:0]        reversed,
  output logic [15:0]         grid_total,
  output logic                any_odd
);
  typedef sat_math#(W) m;
  typedef enum logic [2:0] {S_IDLE, S_RUN[3], S_DONE} phase_e;

  let max2(a, b) = (a > b) ? a : b;

  phase_e phase;
  logic [7:0] grid [ROWS][COLS];
  type(x) x_q;
  var type(grid_total) total_q;

  assign sum  = m::add(x, y);
  assign half = sat_math#(W)::scale(.a(x), .round(1'b0));
  assign swapped = {<<8{word}};
  assign {>>{hi_byte, lo_byte}} = packed_pair;

  always_comb begin
    reversed = '0;
    for (int i = 0, j = W - 1; i < W; i++, j--) reversed[j] = x[i];
  end

  always_ff @(posedge clk iff en or negedge rst_n) begin
    if (!rst_n) begin
      phase <= phase.first();
      x_q   <= '0;
      foreach (grid[r, c]) grid[r][c] <= 8'(r * COLS + c);
    end else begin
      x_q <= max2(x, x_q);
      phase <= (phase == phase.last()) ? phase.first() : phase.next();
      foreach (grid[r, c]) if (phase == S_RUN1) grid[r][c] <= grid[r][c] + 8'd1;
    end
  end

  always_comb begin
    total_q = '0;
    foreach (grid[r]) total_q += 16'(grid[r].sum() with (16'(item)));
    grid_total = total_q;
    any_odd = |grid[0].or() | grid[ROWS-1].xor() with (item[0] ? item : 8'd0);
  end

  // Classifies the top bits of the sum; ranges and single values share items.
  logic [1:0] band;
  always_comb begin
    case (sum[W-1 -: 4]) inside
      [4'd0:4'd3]:  band = 2'd0;
      [4'd4:4'd7]:  band = 2'd1;
      4'd8, 4'd15:  band = 2'd3;
      default:      band = 2'd2;
    endcase
  end

`ifndef SYNTHESIS
  always @(posedge clk)
    if (phase == S_DONE && $test$plusargs("trace")) $display("%m: phase %s band %0d", phase.name(), band);
`endif
endmodule

module idioms_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [11:0] x,
  input  logic [11:0] y,
  input  logic [31:0] word,
  output logic [7:0]  last,
  output logic [3:0]  hits
);
  typedef struct packed {
    logic [3:0] tag;
    logic [7:0] data;
    logic       flag;
  } item_t;

  localparam item_t RESET_ITEM = '{logic: 1'b0, default: '0};
  localparam item_t ONES = '{tag: 4'hf, default: '1};

  lane_if #(.W(8)) lanes (.clk);
  req_if reqs [4] (.clk);
  item_t held;
  logic [11:0] sum, half, rev;
  logic [31:0] swapped;
  logic [7:0] hb, lb;
  logic [15:0] total;
  logic odd;

  lane_sink u_sink (.l(lanes.lane0), .last);
  rr_slave_bank #(.N(4)) u_bank (.s(reqs), .hits);

  for (genvar i = 0; i < 4; i += 2) begin : g_req
    assign reqs[i].req = x[i];
    assign reqs[i].addr = 8'(i);
    assign reqs[i+1].req = y[i];
    assign reqs[i+1].addr = 8'(i + 1);
  end

  assign lanes.data[0] = x[7:0];
  assign lanes.data[1] = y[7:0];
  assign lanes.valid = {x[11], y[11]};

  always_ff @(posedge clk) held <= rst_n ? (x[0] ? ONES : RESET_ITEM) : '0;

  dsp_idioms #(.W(12)) u_dsp (
    .clk, .rst_n, .en(1'b1), .x, .y, .word, .packed_pair(word[15:0]),
    .sum, .half, .swapped, .hi_byte(hb), .lo_byte(lb), .reversed(rev),
    .grid_total(total), .any_odd(odd)
  );
endmodule
