// Front-end structures of a small out-of-order core: a gshare predictor with two-bit saturating
// counters in an unpacked array, a fully associative branch target buffer searched with a
// loop that records the hit way, a pseudo-LRU tree updated by a function, and a TLB whose
// entries are packed structures with page-size masks, flushed by ASID with a foreach loop.
`timescale 1ns / 1ps

package fe_pkg;
  localparam int XLEN = 32;
  localparam int ASID_W = 9;
  typedef logic [XLEN-1:0] addr_t;
  typedef logic [1:0] ctr_t;

  typedef struct packed {
    logic              valid;
    logic              global_map;
    logic              superpage;
    logic [ASID_W-1:0] asid;
    logic [19:0]       vpn;
    logic [19:0]       ppn;
    logic [2:0]        perm;  // read, write, execute
  } tlb_entry_t;

  function automatic ctr_t ctr_update(input ctr_t c, input logic taken);
    unique case ({taken, c})
      3'b1_11, 3'b0_00: return c;
      3'b1_00, 3'b1_01, 3'b1_10: return c + 2'd1;
      default: return c - 2'd1;
    endcase
  endfunction

  // A tree pseudo-LRU over WAYS ways: bit n of the state points away from the way used last.
  function automatic logic [7:0] plru_touch(input logic [7:0] state, input int way, input int ways);
    int node;
    plru_touch = state;
    node = 0;
    for (int level = $clog2(ways) - 1; level >= 0; level--) begin
      plru_touch[node] = ~way[level];
      node = 2 * node + 1 + way[level];
    end
  endfunction

  function automatic int plru_victim(input logic [7:0] state, input int ways);
    int node;
    plru_victim = 0;
    node = 0;
    repeat ($clog2(ways)) begin
      plru_victim = (plru_victim << 1) | state[node];
      node = 2 * node + 1 + state[node];
    end
  endfunction
endpackage

module gshare #(
  parameter int HIST = 10
) (
  input  logic          clk,
  input  logic          rst_n,
  input  fe_pkg::addr_t pc,
  output logic          predict_taken,
  input  logic          update,
  input  fe_pkg::addr_t update_pc,
  input  logic          update_taken
);
  import fe_pkg::*;
  ctr_t pht [2**HIST];
  logic [HIST-1:0] ghr;

  function automatic logic [HIST-1:0] index(input addr_t a, input logic [HIST-1:0] h);
    return a[HIST+1:2] ^ h;
  endfunction

  assign predict_taken = pht[index(pc, ghr)][1];

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      ghr <= '0;
      foreach (pht[i]) pht[i] <= 2'b01;
    end else if (update) begin
      pht[index(update_pc, ghr)] <= ctr_update(pht[index(update_pc, ghr)], update_taken);
      ghr <= {ghr[HIST-2:0], update_taken};
    end
  end
endmodule

module btb #(
  parameter int WAYS = 8
) (
  input  logic          clk,
  input  logic          rst_n,
  input  fe_pkg::addr_t pc,
  output logic          hit,
  output fe_pkg::addr_t target,
  input  logic          install,
  input  fe_pkg::addr_t install_pc,
  input  fe_pkg::addr_t install_target
);
  typedef struct packed {
    logic          valid;
    fe_pkg::addr_t tag;
    fe_pkg::addr_t target;
  } btb_entry_t;

  btb_entry_t entries [WAYS];
  logic [7:0] lru;
  int hit_way;

  always_comb begin
    hit     = 1'b0;
    hit_way = 0;
    target  = pc + 4;
    for (int w = 0; w < WAYS; w++) begin
      if (entries[w].valid && entries[w].tag == pc) begin
        hit     = 1'b1;
        hit_way = w;
        target  = entries[w].target;
        break;
      end
    end
  end

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      foreach (entries[w]) entries[w].valid <= 1'b0;
      lru <= '0;
    end else if (install) begin
      automatic int victim = fe_pkg::plru_victim(lru, WAYS);
      entries[victim] <= '{valid: 1'b1, tag: install_pc, target: install_target};
      lru <= fe_pkg::plru_touch(lru, victim, WAYS);
    end else if (hit) begin
      lru <= fe_pkg::plru_touch(lru, hit_way, WAYS);
    end
  end
endmodule

module tlb
  import fe_pkg::*;
#(
  parameter int ENTRIES = 16
) (
  input  logic              clk,
  input  logic              rst_n,
  input  logic              lookup,
  input  logic [ASID_W-1:0] asid,
  input  addr_t             vaddr,
  input  logic [2:0]        access,
  output logic              hit,
  output logic              fault,
  output addr_t             paddr,
  input  logic              fill,
  input  tlb_entry_t        fill_entry,
  input  logic              flush,
  input  logic              flush_all,
  input  logic [ASID_W-1:0] flush_asid
);
  tlb_entry_t tlb_q [ENTRIES];
  logic [$clog2(ENTRIES)-1:0] fill_ptr;
  logic [ENTRIES-1:0] match;

  function automatic logic entry_matches(input tlb_entry_t e, input logic [ASID_W-1:0] a, input addr_t va);
    logic [19:0] mask;
    mask = e.superpage ? 20'hffc00 : 20'hfffff;
    return e.valid && (e.global_map || e.asid == a) && ((e.vpn & mask) == (va[31:12] & mask));
  endfunction

  always_comb begin
    hit   = 1'b0;
    fault = 1'b0;
    paddr = vaddr;
    foreach (tlb_q[i]) match[i] = entry_matches(tlb_q[i], asid, vaddr);
    if (lookup) begin
      for (int i = 0; i < ENTRIES; i++) begin
        if (!match[i]) continue;
        hit   = 1'b1;
        fault = |(access & ~tlb_q[i].perm);
        paddr = tlb_q[i].superpage ? {tlb_q[i].ppn[19:10], vaddr[21:0]} : {tlb_q[i].ppn, vaddr[11:0]};
        break;
      end
    end
  end

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      foreach (tlb_q[i]) tlb_q[i] <= '0;
      fill_ptr <= '0;
    end else begin
      if (flush)
        foreach (tlb_q[i])
          if (flush_all || (!tlb_q[i].global_map && tlb_q[i].asid == flush_asid)) tlb_q[i].valid <= 1'b0;
      if (fill) begin
        tlb_q[fill_ptr] <= fill_entry;
        fill_ptr <= fill_ptr + 1'b1;
      end
    end
  end

`ifndef SYNTHESIS
  always_comb if (lookup && !$isunknown(match)) assert ($onehot0(match)) else $error("TLB multi-hit: %b", match);
`endif
endmodule

module frontend (
  input  logic          clk,
  input  logic          rst_n,
  input  fe_pkg::addr_t pc,
  output fe_pkg::addr_t next_pc,
  input  logic          resolve,
  input  fe_pkg::addr_t resolve_pc,
  input  fe_pkg::addr_t resolve_target,
  input  logic          resolve_taken
);
  logic taken, btb_hit;
  fe_pkg::addr_t btb_target;

  gshare #(.HIST(10)) u_gshare (
    .clk, .rst_n, .pc, .predict_taken(taken),
    .update(resolve), .update_pc(resolve_pc), .update_taken(resolve_taken)
  );
  btb #(.WAYS(8)) u_btb (
    .clk, .rst_n, .pc, .hit(btb_hit), .target(btb_target),
    .install(resolve && resolve_taken), .install_pc(resolve_pc), .install_target(resolve_target)
  );

  assign next_pc = (taken && btb_hit) ? btb_target : pc + 32'd4;
endmodule
