// Descriptor handling with packed unions of packed structs, packed arrays of structs sliced
// and indexed, members written through '.' in always_ff, struct-typed register files reset with
// '{default: '0}, functions with output arguments that return structs, and always_comb bodies
// with automatic locals and local loops.
package usr_desc_pkg;
  typedef enum logic [1:0] { K_READ = 2'd0, K_WRITE = 2'd1, K_ATOMIC = 2'd2, K_FLUSH = 2'd3 } kind_e;

  typedef struct packed {
    kind_e       kind;
    logic [5:0]  len;
    logic [23:0] addr;
  } rw_t;

  typedef struct packed {
    kind_e       kind;
    logic [3:0]  op;
    logic [1:0]  size;
    logic [23:0] addr;
  } amo_t;

  typedef struct packed {
    kind_e       kind;
    logic [29:0] mask;
  } flush_t;

  typedef union packed {
    rw_t         rw;
    amo_t        amo;
    flush_t      fl;
    logic [31:0] raw;
  } desc_u;

  typedef struct packed {
    logic       valid;
    logic [2:0] prio;
    desc_u      d;
  } slot_t;

  typedef struct packed {
    logic [31:0] base;
    logic [31:0] limit;
    logic [7:0]  flags;
  } region_t;

  function automatic desc_u make_rw(input kind_e k, input logic [23:0] a, input logic [5:0] n);
    desc_u u;
    u.rw.kind = k;
    u.rw.len  = n;
    u.rw.addr = a;
    return u;
  endfunction

  function automatic region_t find_region(input region_t table_in [4], input logic [31:0] a,
                                          output logic hit, output logic [1:0] which);
    hit = 1'b0;
    which = '0;
    for (int i = 3; i >= 0; i--) begin
      if (a >= table_in[i].base && a < table_in[i].limit) begin
        hit = 1'b1;
        which = 2'(i);
      end
    end
    return table_in[which];
  endfunction
endpackage

module usr_queue
  import usr_desc_pkg::*;
(
  input  logic        clk,
  input  logic        rst_n,
  input  logic        enq,
  input  desc_u       enq_desc,
  input  logic [2:0]  enq_prio,
  input  logic        deq,
  output desc_u       head,
  output logic        head_valid,
  output logic [23:0] head_addr,
  output logic [5:0]  pending_reads
);
  slot_t [3:0] slots;

  // The lower three slots shift up when the head leaves.
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      slots <= '{default: '0};
    end else begin
      if (deq) begin
        slots[3:1] <= slots[2:0];
        slots[0].valid <= 1'b0;
      end
      if (enq) begin
        slots[0].valid <= 1'b1;
        slots[0].prio  <= enq_prio;
        slots[0].d     <= enq_desc;
        if (enq_desc.rw.kind == K_FLUSH) slots[0].d.fl.mask <= '1;
      end
    end
  end

  assign head       = slots[3].d;
  assign head_valid = slots[3].valid;

  always_comb begin
    automatic kind_e k = slots[3].d.rw.kind;
    unique case (k)
      K_READ, K_WRITE: head_addr = slots[3].d.rw.addr;
      K_ATOMIC:        head_addr = slots[3].d.amo.addr & ~24'(slots[3].d.amo.size);
      K_FLUSH:         head_addr = '0;
    endcase
  end

  always_comb begin
    automatic int unsigned n = 0;
    for (int i = 0; i < 4; i++) begin
      automatic slot_t s = slots[i];
      if (s.valid && s.d.rw.kind == K_READ) n += s.d.rw.len;
    end
    pending_reads = 6'(n);
  end
endmodule

module usr_regions
  import usr_desc_pkg::*;
(
  input  logic        clk,
  input  logic        rst_n,
  input  logic        we,
  input  logic [1:0]  widx,
  input  region_t     wval,
  input  logic [31:0] probe,
  output logic        hit,
  output logic [1:0]  which,
  output logic [7:0]  flags
);
  region_t regs [4];
  region_t found;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      regs <= '{default: '{default: '0}};
    end else if (we) begin
      regs[widx].base  <= wval.base;
      regs[widx].limit <= wval.limit;
      regs[widx].flags <= wval.flags | 8'h01;
    end
  end

  always_comb begin
    found = find_region(regs, probe, hit, which);
    flags = hit ? found.flags : 8'h00;
  end
endmodule

module usr_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        enq,
  input  logic [23:0] addr,
  input  logic [5:0]  len,
  input  logic        deq,
  output logic [31:0] head_raw,
  output logic        head_valid,
  output logic [23:0] head_addr,
  output logic [5:0]  reads,
  input  logic        we,
  input  logic [1:0]  widx,
  input  logic [71:0] wval,
  output logic        hit,
  output logic [1:0]  which,
  output logic [7:0]  flags
);
  import usr_desc_pkg::*;
  desc_u h;

  usr_queue u_q (
    .clk, .rst_n, .enq, .enq_desc(make_rw(K_READ, addr, len)), .enq_prio(3'd1),
    .deq, .head(h), .head_valid, .head_addr, .pending_reads(reads)
  );
  assign head_raw = h.raw;

  usr_regions u_r (
    .clk, .rst_n, .we, .widx, .wval(region_t'(wval)), .probe({8'h00, addr}), .hit, .which, .flags
  );
endmodule
