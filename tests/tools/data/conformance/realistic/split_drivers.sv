// Register banks written piecewise, as generated control/status logic does it: each element
// of an unpacked array, each bit of a packed vector and each field of a structure driven by
// its own always_ff or always_comb from generate loops, an interface signal array written
// one element per instance, a scoreboard of valid bits set and cleared in one process, and
// a latch-based clock gate written with always_latch.
`timescale 1ns / 1ps

package sd_csr_pkg;
  typedef struct packed {
    logic [7:0] status;
    logic [7:0] control;
    logic [3:0] irq;
    logic [3:0] spare;
  } csr_t;
endpackage

interface irq_lines_if #(parameter int N = 4);
  logic [N-1:0] level;
  logic [N-1:0] ack;
endinterface

module irq_source #(parameter int ID = 0) (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        fire,
  irq_lines_if        irqs
);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) irqs.level[ID] <= 1'b0;
    else if (fire) irqs.level[ID] <= 1'b1;
    else if (irqs.ack[ID]) irqs.level[ID] <= 1'b0;
endmodule

module clock_gate (
  input  logic clk,
  input  logic en,
  input  logic test_en,
  output logic gclk
);
  logic en_latched;
  always_latch
    if (!clk) en_latched = en | test_en;
  assign gclk = clk & en_latched;
endmodule

module split_drivers
  import sd_csr_pkg::*;
#(
  parameter int REGS = 4,
  parameter int W = 8
) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic [REGS-1:0]  wr,
  input  logic [W-1:0]     wdata,
  input  logic [3:0]       fire,
  input  logic [3:0]       ack,
  output logic [W-1:0]     regs [REGS],
  output logic [REGS-1:0]  dirty,
  output csr_t             csr,
  output logic [3:0]       pending,
  output logic [15:0]      valid_map
);
  irq_lines_if #(.N(4)) irqs ();

  for (genvar r = 0; r < REGS; r++) begin : g_reg
    // One process per element and per bit.
    always_ff @(posedge clk or negedge rst_n)
      if (!rst_n) regs[r] <= '0;
      else if (wr[r]) regs[r] <= wdata;

    always_ff @(posedge clk or negedge rst_n)
      if (!rst_n) dirty[r] <= 1'b0;
      else dirty[r] <= dirty[r] | wr[r];
  end

  // Structure fields from separate processes.
  always_comb csr.status = {4'h0, pending};
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) csr.control <= 8'h01;
    else if (wr[0]) csr.control <= wdata;
  always_comb begin
    csr.irq   = irqs.level;
    csr.spare = '0;
  end

  for (genvar i = 0; i < 4; i++) begin : g_irq
    irq_source #(.ID(i)) u_src (.clk, .rst_n, .fire(fire[i]), .irqs);
  end
  assign irqs.ack = ack;
  assign pending = irqs.level & ~ack;

  // A scoreboard: bits set on one event and cleared on another in the same process.
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) valid_map <= '0;
    else begin
      for (int i = 0; i < REGS; i++)
        if (wr[i]) valid_map[{2'b00, wdata[1:0]} + 4'(4 * i)] <= 1'b1;
      if (ack[0]) valid_map[wdata[3:0]] <= 1'b0;
    end
  end
endmodule

module split_top (
  input  logic       clk,
  input  logic       rst_n,
  input  logic       en,
  input  logic [3:0] wr,
  input  logic [7:0] wdata,
  input  logic [3:0] fire,
  input  logic [3:0] ack,
  output logic [7:0] r0,
  output logic [3:0] pend
);
  logic gclk;
  logic [7:0] regs [4];
  logic [3:0] dirty;
  sd_csr_pkg::csr_t csr;
  logic [15:0] vmap;

  clock_gate u_cg (.clk, .en, .test_en(1'b0), .gclk);
  split_drivers #(.REGS(4), .W(8)) u_regs (
    .clk(gclk), .rst_n, .wr, .wdata, .fire, .ack,
    .regs, .dirty, .csr, .pending(pend), .valid_map(vmap)
  );
  assign r0 = regs[0];
endmodule
