// Macros of a small verification kit, written the way the common verification libraries
// write theirs: the formal list of every multi-line macro is followed directly by the
// continuation, comments stand before the continuations, bodies use other macros, and names
// and texts are made with `` and `".
`ifndef VLIB_MACROS_SVH
`define VLIB_MACROS_SVH

`define VLIB_STR(TEXT) `"TEXT`"

`define VLIB_MSG(SEV, ID, TEXT) \
  begin \
    // the severity leads, the id follows in brackets \
    $display("%s [%s] %s", SEV, ID, TEXT); // one line per message \
  end

`define VLIB_CHECK(COND, ID) \
  if (!(COND)) begin // a failed check is reported, never fatal \
    `VLIB_MSG("ERROR", ID, `"check failed: COND`") \
  end

// A register with enable, synchronous clear and parity: NAME_q holds the value.
`define VLIB_REG(NAME, WIDTH, RESET) \
  logic [(WIDTH)-1:0] NAME``_q; // the stored value \
  logic [(WIDTH)-1:0] NAME``_d; // the next value \
  logic NAME``_en; // load enable \
  logic NAME``_clr; // synchronous clear \
  logic NAME``_parity; // even parity of the stored value \
  /* a block comment may stand \
     over several body lines */ \
  always_ff @(posedge clk or negedge rst_n) begin // the register itself \
    if (!rst_n) begin \
      NAME``_q <= RESET; // asynchronous reset \
    end else if (NAME``_clr) begin \
      NAME``_q <= '0; // clear wins over load \
    end else if (NAME``_en) begin \
      NAME``_q <= NAME``_d; // load \
    end \
  end \
  assign NAME``_parity = ^NAME``_q; // reduction xor \
  function automatic logic [(WIDTH)-1:0] NAME``_peek(); // read without side effects \
    return NAME``_q; \
  endfunction \
  task automatic NAME``_report(); // prints name and value \
    $display("%s = %h", `VLIB_STR(NAME), NAME``_q); \
  endtask \
  localparam int NAME``_WIDTH = WIDTH; // the width, for users \
  localparam string NAME``_NAME = `"NAME`"; // the name as text

// A first-in first-out store of DEPTH entries built on the register macro.
`define VLIB_FIFO(NAME, WIDTH, DEPTH) \
  localparam int NAME``_AW = $clog2(DEPTH); // address width \
  logic [(WIDTH)-1:0] NAME``_mem [0:(DEPTH)-1]; // the storage \
  logic NAME``_push; // write request \
  logic NAME``_pop; // read request \
  logic [(WIDTH)-1:0] NAME``_wdata; // written word \
  logic [(WIDTH)-1:0] NAME``_rdata; // read word \
  `VLIB_REG(NAME``_wp, NAME``_AW, '0) // write pointer \
  `VLIB_REG(NAME``_rp, NAME``_AW, '0) // read pointer \
  `VLIB_REG(NAME``_cnt, NAME``_AW + 1, '0) // fill count \
  logic NAME``_full; // no room left \
  logic NAME``_empty; // nothing stored \
  assign NAME``_full = (NAME``_cnt_q == (DEPTH)); \
  assign NAME``_empty = (NAME``_cnt_q == 0); \
  assign NAME``_wp_en = NAME``_push && !NAME``_full; // write when there is room \
  assign NAME``_rp_en = NAME``_pop && !NAME``_empty; // read when there is data \
  assign NAME``_wp_d = NAME``_wp_q + 1'b1; \
  assign NAME``_rp_d = NAME``_rp_q + 1'b1; \
  assign NAME``_wp_clr = 1'b0; \
  assign NAME``_rp_clr = 1'b0; \
  assign NAME``_cnt_clr = 1'b0; \
  assign NAME``_cnt_en = NAME``_wp_en ^ NAME``_rp_en; // one of them moves \
  assign NAME``_cnt_d = NAME``_wp_en ? NAME``_cnt_q + 1'b1 : NAME``_cnt_q - 1'b1; \
  assign NAME``_rdata = NAME``_mem[NAME``_rp_q]; // read is combinational \
  always_ff @(posedge clk) begin // storage write \
    if (NAME``_wp_en) begin \
      NAME``_mem[NAME``_wp_q] <= NAME``_wdata; \
    end \
  end \
  always @(posedge clk) begin // checks of the protocol \
    if (rst_n) begin \
      `VLIB_CHECK(!(NAME``_push && NAME``_full), `"NAME: push when full`") \
      `VLIB_CHECK(!(NAME``_pop && NAME``_empty), `"NAME: pop when empty`") \
    end \
  end \
  initial begin // announces the store \
    `VLIB_MSG("INFO", `VLIB_STR(NAME), \
              $sformatf("fifo of %0d x %0d bits", DEPTH, WIDTH)) \
  end \
  function automatic int NAME``_free(); // entries still free \
    return (DEPTH) - NAME``_cnt_q; \
  endfunction

// A counter of events with a limit that reports once when reached.
`define VLIB_COUNTER(NAME, LIMIT) \
  int unsigned NAME``_count = 0; // events so far \
  bit NAME``_warned = 0; // the limit has been reported \
  task automatic NAME``_tick(); // one more event \
    NAME``_count++; \
    if (NAME``_count >= (LIMIT) && !NAME``_warned) begin \
      NAME``_warned = 1; \
      `VLIB_MSG("WARNING", `"NAME`", \
                $sformatf("%s reached %0d", `VLIB_STR(NAME), LIMIT)) \
    end \
  endtask

`endif
