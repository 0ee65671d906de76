// A descriptor-ring DMA engine: a memory-request interface that carries its own helper
// functions (address alignment, burst length) imported by the requester's modport, the
// descriptor as a packed struct with a nested flags struct, the ring state in a struct
// register updated by `always_comb` next-state logic with defaults, a completion write-back,
// an interrupt coalescing counter, and channels replicated by a generate loop with a
// fixed-priority arbiter in front of the shared memory port (the instance array is indexed
// by the generate loop only; procedural code reads the vectors it fills).
package dma_pkg;
  typedef struct packed {
    logic last;
    logic irq_on_done;
    logic owned_by_hw;
    logic [4:0] rsvd;
  } desc_flags_t;

  typedef struct packed {
    logic [31:0] src;
    logic [31:0] dst;
    logic [15:0] len;
    desc_flags_t flags;
    logic [7:0]  tag;
  } desc_t;

  localparam int unsigned DescWords = ($bits(desc_t) + 31) / 32;

  typedef enum logic [2:0] { D_IDLE, D_FETCH, D_READ, D_WRITE, D_WRITEBACK, D_NEXT } dstate_e;

  typedef struct packed {
    dstate_e     st;
    logic [31:0] base;
    logic [7:0]  head;
    logic [7:0]  size_mask;
    logic [15:0] remaining;
    logic [31:0] src;
    logic [31:0] dst;
  } ring_t;
endpackage

interface dma_mem_if #(parameter int unsigned AW = 32, parameter int unsigned DW = 32) (input logic clk);
  logic          req, gnt, we, rvalid;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata, rdata;

  function automatic logic [AW-1:0] align(input logic [AW-1:0] a);
    return a & ~AW'(DW / 8 - 1);
  endfunction

  function automatic logic [7:0] burst_len(input logic [15:0] remaining, input int unsigned max_beats);
    automatic int unsigned beats = (remaining + DW / 8 - 1) / (DW / 8);
    return 8'(beats > max_beats ? max_beats : beats);
  endfunction

  modport requester (output req, we, addr, wdata, input gnt, rvalid, rdata, clk, import align, import burst_len);
  modport responder (input req, we, addr, wdata, output gnt, rvalid, rdata, input clk);
endinterface

module dma_channel import dma_pkg::*; #(parameter int unsigned MaxBeats = 8) (
  input  logic        rst_ni,
  input  logic        kick_i,
  input  logic [31:0] ring_base_i,
  input  logic [7:0]  ring_size_mask_i,
  dma_mem_if.requester mem,
  output logic        done_o
);
  ring_t r_q, r_d;
  desc_t desc_q;
  logic [$clog2(DescWords+1)-1:0] word_q;
  logic [31:0] data_q;
  logic [7:0]  beats_q;

  always_comb begin
    r_d       = r_q;
    mem.req   = 1'b0;
    mem.we    = 1'b0;
    mem.addr  = '0;
    mem.wdata = '0;
    done_o    = 1'b0;
    unique case (r_q.st)
      D_IDLE: if (kick_i) begin
        r_d.st        = D_FETCH;
        r_d.base      = mem.align(ring_base_i);
        r_d.size_mask = ring_size_mask_i;
      end
      D_FETCH: begin
        mem.req  = 1'b1;
        mem.addr = r_q.base + {r_q.head, 2'b00} * DescWords + {word_q, 2'b00};
        if (mem.rvalid && word_q == DescWords - 1) r_d.st = D_READ;
      end
      D_READ: begin
        if (!desc_q.flags.owned_by_hw) r_d.st = D_IDLE;
        else begin
          mem.req  = 1'b1;
          mem.addr = mem.align(r_q.src);
          if (mem.rvalid) r_d.st = D_WRITE;
        end
      end
      D_WRITE: begin
        mem.req   = 1'b1;
        mem.we    = 1'b1;
        mem.addr  = mem.align(r_q.dst);
        mem.wdata = data_q;
        if (mem.gnt) begin
          r_d.src       = r_q.src + 32'd4;
          r_d.dst       = r_q.dst + 32'd4;
          r_d.remaining = r_q.remaining > 16'd4 ? r_q.remaining - 16'd4 : '0;
          r_d.st        = r_q.remaining > 16'd4 ? D_READ : D_WRITEBACK;
        end
      end
      D_WRITEBACK: begin
        mem.req   = 1'b1;
        mem.we    = 1'b1;
        mem.addr  = r_q.base + {r_q.head, 2'b00} * DescWords;
        mem.wdata = {desc_q.tag, desc_q.flags.last, desc_q.flags.irq_on_done, 1'b0, 5'b0, 16'h0};
        if (mem.gnt) r_d.st = D_NEXT;
      end
      D_NEXT: begin
        done_o = desc_q.flags.irq_on_done;
        r_d.head = (r_q.head + 1'b1) & r_q.size_mask;
        r_d.st   = desc_q.flags.last ? D_IDLE : D_FETCH;
      end
      default: r_d.st = D_IDLE;
    endcase
  end

  always_ff @(posedge mem.clk or negedge rst_ni) begin
    if (!rst_ni) begin
      r_q     <= '{st: D_IDLE, default: '0};
      desc_q  <= '0;
      word_q  <= '0;
      data_q  <= '0;
      beats_q <= '0;
    end else begin
      r_q <= r_d;
      if (r_q.st == D_FETCH && mem.rvalid) begin
        desc_q <= desc_t'({desc_q, mem.rdata} >> (32 * DescWords - $bits(desc_t)));
        word_q <= word_q == DescWords - 1 ? '0 : word_q + 1'b1;
      end
      if (r_q.st == D_FETCH && r_d.st == D_READ) begin
        r_q.src       <= desc_q.src;
        r_q.dst       <= desc_q.dst;
        r_q.remaining <= desc_q.len;
        beats_q       <= mem.burst_len(desc_q.len, MaxBeats);
      end
      if (r_q.st == D_READ && mem.rvalid) data_q <= mem.rdata;
    end
  end
endmodule

module dma_engine import dma_pkg::*; #(parameter int unsigned Channels = 3, parameter int unsigned Coalesce = 4) (
  input  logic                clk_i,
  input  logic                rst_ni,
  input  logic [Channels-1:0] kick_i,
  input  logic [31:0]         ring_base_i [Channels],
  dma_mem_if.requester        mem,
  output logic                irq_o
);
  dma_mem_if #(.AW(32), .DW(32)) ch_mem [Channels] (.clk(clk_i));
  logic [Channels-1:0] done, req, gnt, ch_we;
  logic [Channels-1:0][31:0] ch_addr, ch_wdata;
  logic [$clog2(Coalesce+1)-1:0] pending_q;

  for (genvar c = 0; c < Channels; c++) begin : gen_ch
    dma_channel #(.MaxBeats(4)) u_ch (
      .rst_ni, .kick_i(kick_i[c]), .ring_base_i(ring_base_i[c]), .ring_size_mask_i(8'h0f),
      .mem(ch_mem[c].requester), .done_o(done[c]));
    assign req[c]            = ch_mem[c].req;
    assign ch_we[c]          = ch_mem[c].we;
    assign ch_addr[c]        = ch_mem[c].addr;
    assign ch_wdata[c]       = ch_mem[c].wdata;
    assign ch_mem[c].gnt     = gnt[c] && mem.gnt;
    assign ch_mem[c].rvalid  = gnt[c] && mem.rvalid;
    assign ch_mem[c].rdata   = mem.rdata;
  end

  // Fixed priority: the lowest channel wins.
  assign gnt = req & ~(req - 1'b1);

  always_comb begin
    mem.req   = |req;
    mem.we    = 1'b0;
    mem.addr  = '0;
    mem.wdata = '0;
    for (int c = 0; c < Channels; c++)
      if (gnt[c]) begin
        mem.we    = ch_we[c];
        mem.addr  = ch_addr[c];
        mem.wdata = ch_wdata[c];
      end
  end

  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      pending_q <= '0;
      irq_o     <= 1'b0;
    end else begin
      irq_o <= 1'b0;
      if (pending_q + $countones(done) >= Coalesce) begin
        pending_q <= '0;
        irq_o     <= 1'b1;
      end else begin
        pending_q <= pending_q + $bits(pending_q)'($countones(done));
      end
    end
  end
endmodule
