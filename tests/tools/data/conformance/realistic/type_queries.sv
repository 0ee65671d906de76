// Type-generic datapath helpers: let shorthands, type parameters with defaults and overrides,
// type() in declarations and in generate conditions, array queries over packed and unpacked
// dimensions, streaming with byte reordering and with ranges, unique0 and case inside, inside
// over arrays, and assignment patterns keyed by member, by type and by default.
package tq_pkg;
  typedef logic [7:0] byte_t;
  typedef byte_t [3:0] word_t;
  typedef struct packed {
    logic [3:0] tag;
    logic       valid;
    logic [2:0] prio;
    word_t      data;
  } beat_t;
  typedef enum logic [1:0] {K_IDLE, K_LOAD, K_SHIFT, K_DONE} kind_e;

  localparam int BEAT_W = $bits(beat_t);
  localparam int WORD_BYTES = $size(word_t);
  localparam int WORD_HI = $high(word_t);
  localparam int WORD_LEFT = $left(word_t);
  localparam int WORD_DIMS = $dimensions(word_t);

  let max2(a, b) = (a > b) ? a : b;
  let in_window(v, lo, hi) = (v >= lo) && (v <= hi);

  function automatic beat_t make_beat(input logic [3:0] tag, input word_t data);
    beat_t b;
    b = '{tag: tag, valid: 1'b1, prio: 3'd0, data: data};
    return b;
  endfunction
endpackage

module tq_reorder #(
  parameter type T = logic [31:0],
  parameter int  LANES = 4
) (
  input  logic clk,
  input  T     din  [LANES],
  output T     dout [LANES],
  output logic [$bits(T)*LANES-1:0] flat
);
  import tq_pkg::*;
  localparam int TW = $bits(T);
  localparam int UNPACKED = $unpacked_dimensions(din);
  localparam int TOTAL = $dimensions(din);

  // Byte-swapped lanes for a little-endian bus; the generate branch picks the width class.
  generate
    if (type(T) == type(logic [31:0])) begin : g_word
      always_ff @(posedge clk)
        for (int i = 0; i < LANES; i++) dout[i] <= {<<8{din[i]}};
    end else if ($bits(T) % 8 == 0) begin : g_bytes
      always_ff @(posedge clk)
        for (int i = 0; i < LANES; i++) dout[i] <= {<<byte{din[i]}};
    end else begin : g_bits
      always_ff @(posedge clk)
        for (int i = 0; i < LANES; i++) dout[i] <= {<<{din[i]}};
    end
  endgenerate

  assign flat = {>>{din}};

  initial begin
    if (UNPACKED != 1 || TOTAL != 2) $error("unexpected dimensions %0d %0d", UNPACKED, TOTAL);
  end
endmodule

module tq_classify (
  input  logic       clk,
  input  logic       rst_n,
  input  logic [7:0] code,
  input  logic [3:0] sel,
  output logic [2:0] cls,
  output logic       hit,
  output tq_pkg::kind_e kind
);
  import tq_pkg::*;
  localparam logic [7:0] SPECIAL [4] = '{8'h00, 8'h7f, 8'h80, 8'hff};
  logic [7:0] mins [3] = '{default: 8'h10};
  var type(code) last_code;

  always_comb begin
    cls = 3'd0;
    case (code) inside
      [8'h00:8'h1f]:        cls = 3'd1;
      [8'h20:8'h7e], 8'h7f: cls = 3'd2;
      8'b1???_0000:         cls = 3'd3;
      SPECIAL[2], 8'hc0:    cls = 3'd4;
      default:              cls = 3'd7;
    endcase
  end

  assign hit = code inside {SPECIAL} || code inside {mins, [8'hf0:8'hfe]};

  always_comb begin
    kind = K_IDLE;
    unique0 case (1'b1)
      sel[0]: kind = K_LOAD;
      sel[1]: kind = K_SHIFT;
      sel[2]: kind = K_DONE;
    endcase
    unique0 if (sel[3] && kind == K_IDLE) kind = K_DONE;
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) last_code <= '0;
    else if (in_window(code, 8'h20, 8'h7e)) last_code <= max2(code, last_code);
endmodule

module tq_patterns (
  input  logic             clk,
  input  tq_pkg::word_t    w,
  output tq_pkg::beat_t    beat,
  output logic [15:0]      packed_mix,
  output int               matrix [2][3]
);
  import tq_pkg::*;
  typedef struct {
    int        count;
    byte_t     bytes [2];
    logic [3:0] flags;
  } stat_t;
  stat_t stats;
  int    grid [2][3];

  always_comb begin
    beat = '{default: '0};
    beat.data = w;
    beat.tag = w[0][3:0];
    stats = '{int: 1, default: '0};
    stats.bytes = '{default: 8'hee};
    stats.flags = 4'b1010;
    grid = '{'{1, 2, 3}, '{3{7}}};
    matrix = '{default: 5};
    matrix[1] = '{int: stats.count + grid[0][2], default: 0};
    packed_mix = {2{w[1][3:0], 4'(stats.flags)}};
  end

  logic [BEAT_W-1:0] raw;
  logic [7:0]        rev_bytes [4];
  always_ff @(posedge clk) begin
    raw <= {>>{beat}};
    {<<8{rev_bytes}} <= w;
    if ($bits(raw) != BEAT_W) $error("width");
  end

  // Streaming a slice of an array with a range.
  int q_src [8];
  int q_dst [4];
  initial begin
    foreach (q_src[i]) q_src[i] = i * 3;
    q_dst = {>>{q_src with [2+:4]}};
    if ($size(q_dst) != 4 || $left(grid, 2) != 0 || $right(grid, 2) != 2) $error("sizes");
  end
endmodule

module tq_top (
  input  logic clk,
  input  logic rst_n,
  input  logic [7:0] code,
  input  logic [3:0] sel
);
  import tq_pkg::*;
  logic [31:0] wd [4], wq [4];
  logic [127:0] wflat;
  logic [11:0] nd [2], nq [2];
  logic [23:0] nflat;
  logic [23:0] bd [3], bq [3];
  logic [71:0] bflat;
  logic [2:0] cls;
  logic hit;
  kind_e kind;
  beat_t beat;
  logic [15:0] mix;
  int matrix [2][3];

  tq_reorder #(.LANES(4)) u_words (.clk, .din(wd), .dout(wq), .flat(wflat));
  tq_reorder #(.T(logic [11:0]), .LANES(2)) u_nibbles (.clk, .din(nd), .dout(nq), .flat(nflat));
  tq_reorder #(logic [23:0], 3) u_bytes (.clk, .din(bd), .dout(bq), .flat(bflat));
  tq_classify u_cls (.*);
  tq_patterns u_pat (.clk, .w(word_t'(wflat[31:0])), .beat, .packed_mix(mix), .matrix);

  initial begin
    if (WORD_BYTES != 4 || WORD_HI != 3 || WORD_LEFT != 3 || WORD_DIMS != 2) $error("word_t queries");
    if (max2(3, 5) != 5) $error("let");
  end
endmodule
