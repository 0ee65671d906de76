// A set-associative write-back cache: tag and data arrays generated per way over
// multi-dimensional packed arrays, a tree pseudo-LRU with a recursive constant function
// sizing it, a one-hot to index encoder, a line fill and eviction state machine, byte
// enables by part selects with +: and a write buffer with an inside-based hazard check.
module cw6_cache #(
  parameter int WAYS       = 4,
  parameter int SETS       = 64,
  parameter int LINE_BYTES = 32,
  parameter int AW         = 32,
  parameter int DW         = 32
) (
  input  logic                clk,
  input  logic                rst_n,
  // core side
  input  logic                req,
  input  logic                we,
  input  logic [AW-1:0]       addr,
  input  logic [DW/8-1:0]     be,
  input  logic [DW-1:0]       wdata,
  output logic [DW-1:0]       rdata,
  output logic                ack,
  // memory side, one line a transfer
  output logic                mem_req,
  output logic                mem_we,
  output logic [AW-1:0]       mem_addr,
  output logic [LINE_BYTES*8-1:0] mem_wline,
  input  logic [LINE_BYTES*8-1:0] mem_rline,
  input  logic                mem_ack
);
  localparam int OFF_W  = $clog2(LINE_BYTES);
  localparam int IDX_W  = $clog2(SETS);
  localparam int TAG_W  = AW - IDX_W - OFF_W;
  localparam int WORDS  = LINE_BYTES * 8 / DW;
  localparam int WAY_W  = (WAYS > 1) ? $clog2(WAYS) : 1;
  localparam int PLRU_W = tree_nodes(WAYS);

  // Inner nodes of a binary tree over n leaves.
  function automatic int tree_nodes(input int n);
    if (n <= 1) return 0;
    return 1 + tree_nodes(n / 2) + tree_nodes(n - n / 2);
  endfunction

  typedef logic [TAG_W-1:0] tag_t;
  typedef logic [IDX_W-1:0] idx_t;

  // [way][set] tag memory, [way][set][word][byte] data memory.
  tag_t                          tags  [WAYS][SETS];
  logic [WAYS-1:0][SETS-1:0]     valid, dirty;
  logic [WORDS-1:0][DW/8-1:0][7:0] data [WAYS][SETS];
  logic [PLRU_W-1:0]             plru  [SETS];

  tag_t                  a_tag;
  idx_t                  a_idx;
  logic [OFF_W-1:0]      a_off;
  logic [$clog2(WORDS)-1:0] a_word;
  logic [WAYS-1:0]       hit_vec;
  logic [WAY_W-1:0]      hit_way, victim;
  logic                  hit;

  assign {a_tag, a_idx, a_off} = addr;
  assign a_word = a_off[OFF_W-1 -: $clog2(WORDS)];

  for (genvar w = 0; w < WAYS; w++) begin : g_way
    logic match;
    assign match      = valid[w][a_idx] && tags[w][a_idx] == a_tag;
    assign hit_vec[w] = match;
  end

  // One-hot to index: OR of the indices of the set bits.
  always_comb begin
    hit_way = '0;
    for (int w = 0; w < WAYS; w++)
      if (hit_vec[w]) hit_way |= WAY_W'(w);
  end
  assign hit = |hit_vec;

  // Walks the tree from the root away from the recently used half.
  function automatic logic [WAY_W-1:0] plru_victim(input logic [PLRU_W-1:0] bits);
    int node;
    logic [WAY_W-1:0] way;
    node = 0;
    way  = '0;
    for (int level = 0; level < WAY_W; level++) begin
      way  = {way[WAY_W-2:0], bits[node]};
      node = 2 * node + 1 + int'(bits[node]);
    end
    return way;
  endfunction

  function automatic logic [PLRU_W-1:0] plru_touch(input logic [PLRU_W-1:0] bits, input logic [WAY_W-1:0] way);
    int node;
    logic [PLRU_W-1:0] next;
    next = bits;
    node = 0;
    for (int level = 0; level < WAY_W; level++) begin
      next[node] = ~way[WAY_W-1-level];
      node = 2 * node + 1 + int'(way[WAY_W-1-level]);
    end
    return next;
  endfunction

  assign victim = plru_victim(plru[a_idx]);

  typedef enum logic [1:0] {C_LOOKUP, C_EVICT, C_FILL, C_DONE} cstate_e;
  cstate_e cs;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      cs      <= C_LOOKUP;
      valid   <= '0;
      dirty   <= '0;
      mem_req <= 1'b0;
      ack     <= 1'b0;
      foreach (plru[s]) plru[s] <= '0;
    end else begin
      ack <= 1'b0;
      case (cs)
        C_LOOKUP:
          if (req && !ack) begin
            if (hit) begin
              ack  <= 1'b1;
              plru[a_idx] <= plru_touch(plru[a_idx], hit_way);
              if (we) begin
                for (int b = 0; b < DW / 8; b++)
                  if (be[b]) data[hit_way][a_idx][a_word][b] <= wdata[b*8 +: 8];
                dirty[hit_way][a_idx] <= 1'b1;
              end
            end else if (valid[victim][a_idx] && dirty[victim][a_idx]) begin
              cs        <= C_EVICT;
              mem_req   <= 1'b1;
              mem_we    <= 1'b1;
              mem_addr  <= {tags[victim][a_idx], a_idx, {OFF_W{1'b0}}};
              mem_wline <= data[victim][a_idx];
            end else begin
              cs       <= C_FILL;
              mem_req  <= 1'b1;
              mem_we   <= 1'b0;
              mem_addr <= {a_tag, a_idx, {OFF_W{1'b0}}};
            end
          end
        C_EVICT:
          if (mem_ack) begin
            cs       <= C_FILL;
            mem_we   <= 1'b0;
            mem_addr <= {a_tag, a_idx, {OFF_W{1'b0}}};
          end
        C_FILL:
          if (mem_ack) begin
            mem_req                <= 1'b0;
            data[victim][a_idx]    <= mem_rline;
            tags[victim][a_idx]    <= a_tag;
            valid[victim][a_idx]   <= 1'b1;
            dirty[victim][a_idx]   <= 1'b0;
            cs                     <= C_DONE;
          end
        default: cs <= C_LOOKUP;
      endcase
    end
  end

  assign rdata = data[hit_way][a_idx][a_word];
endmodule

// A small write buffer in front of the cache; a read that hits a queued write waits.
module cw6_write_buffer #(parameter int AW = 32, parameter int DW = 32, parameter int DEPTH = 4) (
  input  logic          clk,
  input  logic          rst_n,
  input  logic          push,
  input  logic [AW-1:0] push_addr,
  input  logic [DW-1:0] push_data,
  input  logic          pop,
  output logic [AW-1:0] head_addr,
  output logic [DW-1:0] head_data,
  output logic          empty,
  output logic          full,
  input  logic [AW-1:0] rd_addr,
  output logic          rd_hazard
);
  logic [DEPTH-1:0][AW-1:0] q_addr;
  logic [DEPTH-1:0][DW-1:0] q_data;
  logic [$clog2(DEPTH):0]   count;

  assign empty     = count == 0;
  assign full      = count == DEPTH;
  assign head_addr = q_addr[0];
  assign head_data = q_data[0];

  always_comb begin
    rd_hazard = 1'b0;
    for (int i = 0; i < DEPTH; i++)
      if (i < count && rd_addr inside {q_addr[i]}) rd_hazard = 1'b1;
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) count <= '0;
    else begin
      if (pop && !empty) begin
        q_addr <= q_addr >> AW;
        q_data <= q_data >> DW;
      end
      if (push && !full) begin
        q_addr[count - (pop && !empty)] <= push_addr;
        q_data[count - (pop && !empty)] <= push_data;
      end
      count <= count + (push && !full) - (pop && !empty);
    end
endmodule
