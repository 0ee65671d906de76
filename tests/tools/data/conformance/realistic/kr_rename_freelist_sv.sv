// Register renaming for a two-wide decoder: a map table from architectural to physical
// registers, a free list held as a bit vector with priority-encoder functions picking the two
// lowest free entries, $countones for the stall check, and a checkpoint for branch recovery.
module kr_rename_map #(
  parameter int ARCH = 32,
  parameter int PHYS = 64
) (
  input  logic                    clk,
  input  logic                    rst_n,
  input  logic [1:0]              dec_valid,
  input  logic [1:0][4:0]         dec_rd,
  input  logic [1:0][4:0]         dec_rs1,
  input  logic [1:0][4:0]         dec_rs2,
  output logic                    stall,
  output logic [1:0][$clog2(PHYS)-1:0] ren_prd,
  output logic [1:0][$clog2(PHYS)-1:0] ren_prs1,
  output logic [1:0][$clog2(PHYS)-1:0] ren_prs2,
  output logic [1:0][$clog2(PHYS)-1:0] ren_old,
  input  logic [1:0]              ret_valid,
  input  logic [1:0][$clog2(PHYS)-1:0] ret_old,
  input  logic                    ckpt_take,
  input  logic                    ckpt_restore
);
  localparam int PW = $clog2(PHYS);
  typedef logic [PW-1:0] preg_t;

  preg_t           map_q  [ARCH];
  preg_t           ckpt_map [ARCH];
  logic [PHYS-1:0] free_q, ckpt_free;

  // Index of the lowest set bit; valid tells whether any was set.
  function automatic preg_t lowest(input logic [PHYS-1:0] v, output logic valid);
    lowest = '0;
    valid  = 1'b0;
    for (int i = PHYS - 1; i >= 0; i--)
      if (v[i]) begin
        lowest = preg_t'(i);
        valid  = 1'b1;
      end
  endfunction

  function automatic logic [PHYS-1:0] onehot(input preg_t p);
    onehot = '0;
    onehot[p] = 1'b1;
  endfunction

  logic  [1:0] want;
  logic  [1:0] got;
  preg_t pick0, pick1;
  logic  [PHYS-1:0] after0;

  // x0 is never renamed.
  assign want[0] = dec_valid[0] && dec_rd[0] != 5'd0;
  assign want[1] = dec_valid[1] && dec_rd[1] != 5'd0;

  always_comb begin
    pick0  = lowest(free_q, got[0]);
    after0 = free_q & ~onehot(pick0);
    pick1  = lowest(want[0] ? after0 : free_q, got[1]);
  end

  assign stall = $countones(free_q) < $countones(want);

  // The second instruction sees the first one's destination when they collide.
  always_comb begin
    ren_prs1[0] = map_q[dec_rs1[0]];
    ren_prs2[0] = map_q[dec_rs2[0]];
    ren_old[0]  = map_q[dec_rd[0]];
    ren_prd[0]  = want[0] ? pick0 : ren_old[0];
    ren_prs1[1] = (want[0] && dec_rs1[1] == dec_rd[0]) ? pick0 : map_q[dec_rs1[1]];
    ren_prs2[1] = (want[0] && dec_rs2[1] == dec_rd[0]) ? pick0 : map_q[dec_rs2[1]];
    ren_old[1]  = (want[0] && dec_rd[1] == dec_rd[0]) ? pick0 : map_q[dec_rd[1]];
    ren_prd[1]  = want[1] ? pick1 : ren_old[1];
  end

  logic [PHYS-1:0] free_d;
  always_comb begin
    free_d = free_q;
    if (!stall) begin
      if (want[0]) free_d &= ~onehot(pick0);
      if (want[1]) free_d &= ~onehot(pick1);
    end
    for (int r = 0; r < 2; r++)
      if (ret_valid[r]) free_d |= onehot(ret_old[r]);
  end

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      for (int a = 0; a < ARCH; a++) map_q[a] <= preg_t'(a);
      free_q <= {{(PHYS - ARCH){1'b1}}, {ARCH{1'b0}}};
    end else if (ckpt_restore) begin
      map_q  <= ckpt_map;
      free_q <= ckpt_free | (free_d & ~free_q);
    end else begin
      free_q <= free_d;
      if (!stall) begin
        if (want[0]) map_q[dec_rd[0]] <= pick0;
        if (want[1]) map_q[dec_rd[1]] <= pick1;
      end
    end
  end

  always_ff @(posedge clk)
    if (ckpt_take) begin
      ckpt_map  <= map_q;
      ckpt_free <= free_q;
    end

`ifndef SYNTHESIS
  a_free_count: assert property (@(posedge clk) disable iff (!rst_n)
    $countones(free_q) <= PHYS - ARCH + 2);
`endif
endmodule
