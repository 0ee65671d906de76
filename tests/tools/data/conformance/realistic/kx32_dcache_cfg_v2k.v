// The data cache of the kx32 family in the same Verilog-2001 style: ways, sizes and
// write policy given as string parameters, localparams derived from them through constant
// functions that compare strings, string parameters handed down to submodules, a generate
// case over a string, and the pipeline flavour chosen by `ifdef/`elsif.
`include "kx_arch_defs.vh"

`define KX_DC_PIPE_CLASSIC

module kx32_dcache_way
  #(
    parameter OPTION_DCACHE_BLOCK_WIDTH = 5,
    parameter OPTION_DCACHE_SET_WIDTH = 8,
    parameter OPTION_TAG_WIDTH = 19,
    parameter OPTION_DCACHE_WRITE_POLICY = "THROUGH"
    )
   (
    input                                  clk,
    input                                  rst,
    input [OPTION_DCACHE_SET_WIDTH-1:0]    index_i,
    input [OPTION_DCACHE_BLOCK_WIDTH-3:0]  word_i,
    input                                  tag_we_i,
    input [OPTION_TAG_WIDTH-1:0]           tag_i,
    input                                  data_we_i,
    input [3:0]                            bsel_i,
    input [`KX_DATA_WIDTH-1:0]             data_i,
    output [OPTION_TAG_WIDTH-1:0]          tag_o,
    output                                 valid_o,
    output                                 dirty_o,
    output [`KX_DATA_WIDTH-1:0]            data_o
    );

   localparam LINES = 1 << OPTION_DCACHE_SET_WIDTH;
   localparam WORDS = 1 << (OPTION_DCACHE_BLOCK_WIDTH - 2);
   localparam WRITE_BACK = OPTION_DCACHE_WRITE_POLICY == "BACK";

   reg [OPTION_TAG_WIDTH-1:0]        tags [0:LINES-1];
   reg [LINES-1:0]                   valid;
   reg [LINES-1:0]                   dirty;
   reg [`KX_DATA_WIDTH-1:0]          mem [0:LINES*WORDS-1];
   reg [OPTION_DCACHE_SET_WIDTH-1:0] index_q;
   reg [OPTION_DCACHE_BLOCK_WIDTH-3:0] word_q;
   integer                           b;

   always @(posedge clk) begin
      if (rst) begin
         valid <= {LINES{1'b0}};
         dirty <= {LINES{1'b0}};
      end else begin
         if (tag_we_i) begin
            tags[index_i] <= tag_i;
            valid[index_i] <= 1'b1;
            dirty[index_i] <= 1'b0;
         end
         if (data_we_i && WRITE_BACK) dirty[index_i] <= 1'b1;
      end
      if (data_we_i)
        for (b = 0; b < 4; b = b + 1)
          if (bsel_i[b]) mem[{index_i, word_i}][b*8 +: 8] <= data_i[b*8 +: 8];
      index_q <= index_i;
      word_q <= word_i;
   end

   assign tag_o = tags[index_q];
   assign valid_o = valid[index_q];
   assign dirty_o = WRITE_BACK ? dirty[index_q] : 1'b0;
   assign data_o = mem[{index_q, word_q}];
endmodule

module kx32_dcache
  #(
    parameter OPTION_OPERAND_WIDTH = 32,
    parameter OPTION_DCACHE_BLOCK_WIDTH = 5,
    parameter OPTION_DCACHE_SET_WIDTH = 8,
    parameter OPTION_DCACHE_WAYS = "TWO",
    parameter OPTION_DCACHE_LIMIT_WIDTH = 32,
    parameter OPTION_DCACHE_SNOOP = "NONE",
    parameter OPTION_DCACHE_WRITE_POLICY = "THROUGH",
    parameter OPTION_DCACHE_REPLACEMENT = "LRU"
    )
   (
    input                              clk,
    input                              rst,
    input                              dc_enable_i,
    input                              dc_access_i,
    input                              dc_we_i,
    input [OPTION_OPERAND_WIDTH-1:0]   dc_adr_i,
    input [OPTION_OPERAND_WIDTH-1:0]   dc_dat_i,
    input [3:0]                        dc_bsel_i,
    output                             dc_hit_o,
    output [OPTION_OPERAND_WIDTH-1:0]  dc_dat_o,
    output                             refill_req_o,
    input                              refill_valid_i,
    input [OPTION_OPERAND_WIDTH-1:0]   refill_dat_i,
    input                              refill_last_i,
    input                              snoop_valid_i,
    input [OPTION_OPERAND_WIDTH-1:0]   snoop_adr_i,
    output                             snoop_hit_o
    );

   // The number of ways of a way-count option ("ONE" to "FOUR"); 0 for an unknown text.
   function integer ways_of;
      input [8*8-1:0] option;
      begin
         if (option == "ONE") ways_of = 1;
         else if (option == "TWO") ways_of = 2;
         else if (option == "THREE") ways_of = 3;
         else if (option == "FOUR") ways_of = 4;
         else ways_of = 0;
      end
   endfunction

   function integer clog2;
      input integer value;
      integer v;
      begin
         v = value - 1;
         for (clog2 = 0; v > 0; clog2 = clog2 + 1) v = v >> 1;
      end
   endfunction

   localparam WAYS = ways_of(OPTION_DCACHE_WAYS);
   localparam WAY_WIDTH = WAYS > 1 ? clog2(WAYS) : 1;
   localparam TAG_WIDTH = OPTION_DCACHE_LIMIT_WIDTH - OPTION_DCACHE_BLOCK_WIDTH - OPTION_DCACHE_SET_WIDTH;
   localparam TAG_LSB = OPTION_DCACHE_BLOCK_WIDTH + OPTION_DCACHE_SET_WIDTH;
   localparam SNOOPING = OPTION_DCACHE_SNOOP != "NONE";

   initial begin
      if (WAYS == 0) begin
         $display("kx32_dcache: bad OPTION_DCACHE_WAYS %s", OPTION_DCACHE_WAYS);
         $finish;
      end
   end

   wire [OPTION_DCACHE_SET_WIDTH-1:0]    index = dc_adr_i[TAG_LSB-1:OPTION_DCACHE_BLOCK_WIDTH];
   wire [OPTION_DCACHE_BLOCK_WIDTH-3:0]  word = dc_adr_i[OPTION_DCACHE_BLOCK_WIDTH-1:2];
   wire [TAG_WIDTH-1:0]                  tag = dc_adr_i[OPTION_DCACHE_LIMIT_WIDTH-1:TAG_LSB];
   reg [TAG_WIDTH-1:0]                   tag_q;

   wire [TAG_WIDTH*WAYS-1:0]             way_tag;
   wire [WAYS-1:0]                       way_valid, way_dirty, way_hit;
   wire [OPTION_OPERAND_WIDTH*WAYS-1:0]  way_dat;
   reg [WAY_WIDTH-1:0]                   victim;
   reg [OPTION_DCACHE_BLOCK_WIDTH-3:0]   refill_word;
   reg                                   refilling;

   always @(posedge clk) tag_q <= tag;

   genvar w;
   generate
      for (w = 0; w < WAYS; w = w + 1) begin : way
         kx32_dcache_way
           #(.OPTION_DCACHE_BLOCK_WIDTH(OPTION_DCACHE_BLOCK_WIDTH),
             .OPTION_DCACHE_SET_WIDTH(OPTION_DCACHE_SET_WIDTH),
             .OPTION_TAG_WIDTH(TAG_WIDTH),
             .OPTION_DCACHE_WRITE_POLICY(OPTION_DCACHE_WRITE_POLICY))
         mem
           (.clk(clk), .rst(rst),
            .index_i(index), .word_i(refilling ? refill_word : word),
            .tag_we_i(refilling && refill_last_i && victim == w),
            .tag_i(tag_q),
            .data_we_i((refilling && refill_valid_i && victim == w) ||
                       (dc_access_i && dc_we_i && way_hit[w])),
            .bsel_i(refilling ? 4'hf : dc_bsel_i),
            .data_i(refilling ? refill_dat_i : dc_dat_i),
            .tag_o(way_tag[w*TAG_WIDTH +: TAG_WIDTH]),
            .valid_o(way_valid[w]),
            .dirty_o(way_dirty[w]),
            .data_o(way_dat[w*OPTION_OPERAND_WIDTH +: OPTION_OPERAND_WIDTH]));
         assign way_hit[w] = way_valid[w] && way_tag[w*TAG_WIDTH +: TAG_WIDTH] == tag_q;
      end
   endgenerate

   reg [OPTION_OPERAND_WIDTH-1:0] hit_dat;
   integer k;
   always @(*) begin
      hit_dat = {OPTION_OPERAND_WIDTH{1'b0}};
      for (k = 0; k < WAYS; k = k + 1)
        if (way_hit[k]) hit_dat = hit_dat | way_dat[k*OPTION_OPERAND_WIDTH +: OPTION_OPERAND_WIDTH];
   end

   assign dc_hit_o = dc_enable_i && |way_hit;
   assign dc_dat_o = hit_dat;
   assign refill_req_o = dc_enable_i && dc_access_i && !dc_we_i && !(|way_hit) && !refilling;

   always @(posedge clk)
     if (rst) begin
        refilling <= 1'b0;
        refill_word <= 0;
     end else if (refill_req_o) begin
        refilling <= 1'b1;
        refill_word <= 0;
     end else if (refilling && refill_valid_i) begin
        refill_word <= refill_word + 1'b1;
        if (refill_last_i) refilling <= 1'b0;
     end

   // Victim choice by the replacement option.
   generate
      case (OPTION_DCACHE_REPLACEMENT)
        "LRU": begin : lru
           reg [LINESBITS(OPTION_DCACHE_SET_WIDTH)-1:0] recent;
           always @(posedge clk)
             if (rst) victim <= 0;
             else if (dc_hit_o) victim <= way_hit[0] ? WAYS - 1 : 0;
        end
        "RANDOM": begin : lfsr
           reg [7:0] state;
           always @(posedge clk)
             if (rst) state <= 8'h1;
             else state <= {state[6:0], state[7] ^ state[5] ^ state[4] ^ state[3]};
           always @(*) victim = state[WAY_WIDTH-1:0] % WAYS;
        end
        default: begin : fixed
           always @(*) victim = 0;
        end
      endcase
   endgenerate

   function integer LINESBITS;
      input integer set_width;
      LINESBITS = set_width > 0 ? set_width : 1;
   endfunction

   generate
      if (SNOOPING) begin : snoop
         wire [TAG_WIDTH-1:0] snoop_tag = snoop_adr_i[OPTION_DCACHE_LIMIT_WIDTH-1:TAG_LSB];
         reg snoop_q;
         always @(posedge clk) snoop_q <= snoop_valid_i;
         assign snoop_hit_o = snoop_q && |way_valid && way_tag[TAG_WIDTH-1:0] == snoop_tag;
      end else begin : no_snoop
         assign snoop_hit_o = 1'b0;
      end
   endgenerate

`ifdef KX_DC_PIPE_ESPRESSO
   // A single-cycle pipeline reads the hit data straight away.
   wire early_hit = 1'b1;
`elsif KX_DC_PIPE_CLASSIC
   reg early_hit;
   always @(posedge clk) early_hit <= dc_access_i;
`else
   wire early_hit = 1'b0;
`endif
endmodule
