// Behavioural memory and page-table models for simulation: sparse storage in associative
// arrays keyed by packed addresses, a write log in a queue, iteration with first/next,
// statistics in final blocks, and a bus-facing wrapper that a testbench can probe.
package smm_types_pkg;
  typedef logic [47:0] paddr_t;
  typedef logic [35:0] ppn_t;
  typedef logic [26:0] vpn_t;
  typedef struct packed {
    ppn_t ppn;
    logic writable;
    logic valid;
  } pte_t;
  typedef struct {
    paddr_t addr;
    logic [63:0] data;
    time    at;
  } log_entry_t;
endpackage

module smm_sparse_mem
  import smm_types_pkg::*;
#(parameter logic [63:0] Fill = 64'hDEAD_BEEF_DEAD_BEEF, parameter int unsigned LogDepth = 16) (
  input  logic        clk,
  input  logic        req,
  input  logic        we,
  input  paddr_t      addr,
  input  logic [63:0] wdata,
  input  logic [7:0]  be,
  output logic [63:0] rdata
);
  logic [63:0] words [paddr_t];
  log_entry_t  writes [$:LogDepth];
  int unsigned reads, misses;

  function automatic logic [63:0] peek(paddr_t a);
    return words.exists(a) ? words[a] : Fill;
  endfunction

  function automatic void poke(paddr_t a, logic [63:0] d, logic [7:0] mask);
    logic [63:0] old = peek(a);
    for (int b = 0; b < 8; b++)
      if (mask[b]) old[b*8 +: 8] = d[b*8 +: 8];
    words[a] = old;
  endfunction

  always @(posedge clk) begin
    if (req) begin
      automatic paddr_t word_addr = {addr[47:3], 3'b000};
      if (we) begin
        poke(word_addr, wdata, be);
        if (writes.size() == LogDepth) void'(writes.pop_front());
        writes.push_back('{addr: word_addr, data: wdata, at: $time});
      end else begin
        reads++;
        if (!words.exists(word_addr)) misses++;
        rdata <= peek(word_addr);
      end
    end
  end

  // Frees the words of a region, walking the keys in order.
  task automatic scrub(paddr_t lo, paddr_t hi);
    paddr_t k;
    paddr_t doomed [$];
    if (words.first(k)) begin
      do
        if (k >= lo && k <= hi) doomed.push_back(k);
      while (words.next(k));
    end
    foreach (doomed[i]) words.delete(doomed[i]);
  endtask

  final begin
    $display("%m: %0d words held, %0d reads, %0d of them never written", words.num(), reads, misses);
    foreach (writes[i])
      $display("  write %0d: %h <= %h at %0t", i, writes[i].addr, writes[i].data, writes[i].at);
  end
endmodule

module smm_page_walker
  import smm_types_pkg::*;
(
  input  logic   clk,
  input  logic   lookup,
  input  vpn_t   vpn,
  output logic   hit,
  output pte_t   pte
);
  pte_t table_q [vpn_t];
  int   hits [vpn_t];

  task automatic map(vpn_t v, ppn_t p, logic w);
    table_q[v] = '{ppn: p, writable: w, valid: 1'b1};
  endtask

  always @(posedge clk)
    if (lookup) begin
      hit <= table_q.exists(vpn) && table_q[vpn].valid;
      pte <= table_q.exists(vpn) ? table_q[vpn] : '0;
      if (table_q.exists(vpn)) hits[vpn] = hits.exists(vpn) ? hits[vpn] + 1 : 1;
    end

  initial begin
    map(27'h0, 36'h80000, 1'b1);
    map(27'h1, 36'h80001, 1'b0);
    for (int i = 2; i < 8; i++) map(vpn_t'(i), ppn_t'(36'h90000 + i), i[0]);
  end

  final begin
    vpn_t v;
    if (hits.first(v))
      do $display("vpn %h: %0d hits", v, hits[v]);
      while (hits.next(v));
  end
endmodule

module smm_bench;
  import smm_types_pkg::*;
  logic clk = 1'b0;
  logic req, we, lookup, hit;
  paddr_t addr;
  logic [63:0] wdata, rdata;
  vpn_t vpn;
  pte_t pte;

  always #5 clk = ~clk;

  smm_sparse_mem #(.LogDepth(4)) u_mem (.clk, .req, .we, .addr, .wdata, .be(8'hff), .rdata);
  smm_page_walker u_walk (.clk, .lookup, .vpn, .hit, .pte);

  initial begin
    {req, we, lookup} = '0;
    addr = '0;
    wdata = '0;
    vpn = '0;
    for (int i = 0; i < 6; i++) begin
      @(negedge clk);
      req = 1'b1;
      we = 1'b1;
      addr = paddr_t'(i * 8);
      wdata = {2{$urandom}};
    end
    @(negedge clk) we = 1'b0;
    addr = 48'h10;
    lookup = 1'b1;
    vpn = 27'h3;
    @(negedge clk);
    req = 1'b0;
    lookup = 1'b0;
    u_mem.scrub(48'h0, 48'h10);
    $display("read %h, page hit %b ppn %h, %0d words left", rdata, hit, pte.ppn, u_mem.words.num());
    $finish;
  end
endmodule
