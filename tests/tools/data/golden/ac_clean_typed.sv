// Typed SystemVerilog that analyses without a message: enumerations, packed structs and
// patterns, reals into integers, array copies, queues and their methods, casts and the
// sizing system functions.
package ac_types_pkg;
  typedef enum logic [1:0] {IDLE, LOAD, RUN, DONE} state_t;
  typedef struct packed { logic [3:0] tag; logic [11:0] data; } word_t;
  typedef struct { int count; real level; } stats_t;
  localparam int WIDTH = 16;
  localparam int DEPTH = 8;
  localparam int AW = $clog2(DEPTH);
  function automatic int clamp(int v, int lo, int hi);
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
  endfunction
endpackage

module ac_clean_pad(inout wire [7:0] p);
endmodule

module ac_clean_typed import ac_types_pkg::*; (
  input  logic             clk,
  input  logic             rst_n,
  input  logic [WIDTH-1:0] din,
  inout  wire  [7:0]       pad,
  output word_t            dout
);
  state_t state, next;
  word_t  mem [DEPTH];
  word_t  shadow [DEPTH];
  logic [AW-1:0] waddr;
  int     q[$];
  int     first, total, n;
  real    gain = 1.5;
  int     scaled;
  stats_t stats = '{count: 0, level: 0.0};
  word_t  init_word = '{tag: 4'h1, data: 12'h0};
  byte    bytes [4] = '{1, 2, 3, 4};
  logic signed [7:0] sdin;
  string  name;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) state <= IDLE;
    else state <= next;

  always_comb begin
    next = state;
    case (state)
      IDLE: next = LOAD;
      LOAD: next = RUN;
      RUN:  next = DONE;
      default: next = IDLE;
    endcase
  end

  always_ff @(posedge clk) begin
    mem[waddr] <= '{tag: din[15:12], data: din[11:0]};
    waddr <= waddr + 1'b1;
    dout <= mem[0];
  end

  initial begin
    shadow = mem;
    scaled = gain * 4;
    scaled = int'(gain);
    sdin = $signed(din[7:0]);
    n = $bits(word_t);
    q.push_back(1);
    q.push_front(2);
    first = q.pop_front();
    total = q.size();
    q.delete();
    name = state.name();
    next = state.next();
    next = state_t'(2);
    stats.count = clamp(total, 0, 10);
    stats.level = real'(total) / 2.0;
    init_word = word_t'(din);
    {init_word.tag, init_word.data} = din;
  end

  ac_clean_pad u_pad(.p(pad));
endmodule
