// Designs of the kinds open-source projects hold, several modules each, through `hdlx2
// --elaborate -o`: a two-stage datapath with a register file and forwarding, a UART pair with
// its divider set by -G, an SPI master, an AXI-lite register block, a FIFO with level flags, a
// round-robin arbiter, CRC and LFSR units, debouncers, a dual-port RAM with byte enables, a
// Gray counter, a saturating multiply-accumulate, a seven-segment driver, an interface bus
// with modports, a decoder of assorted SystemVerilog and stream register slices. Yosys proves
// each written netlist equal to the source (or to the same behaviour in the Verilog it reads)
// and refutes the reference with one piece changed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// Each entry of the table is one self-contained case. ProveAndRefute writes an entry's source to a
// file, has the tool turn it into a netlist, and compares that netlist with the reference twice:
// once as given, when the proof must succeed, and once with one piece of text replaced, when it
// must fail. Proof cases are kept in table order, so one index ties an entry to its tool run, its
// proof and its refutation. The elaborations must all finish before the proofs start, because the
// proofs and the refutations read the netlists they wrote.
struct Design {
    // Serves as the stem of three files in one shared directory: name.sv, name_net.v and
    // name_gold.sv. Two entries with the same name in one run would overwrite each other's files
    // while other jobs are using them, so names have to be unique. It also labels the assertion
    // messages and the proof case.
    const char *name;
    // Handed to the tool as it stands. Where the reference is null this same text also becomes the
    // reference side of the proof, so a construct the judge reads differently from the tool calls
    // for a separate reference.
    const char *source;     // top module "top"
    // When set, this text and not the source is what the piece to change is looked up in. The
    // interface bus shows the difference: its changed piece "chan #(8'h22)" exists just in the
    // reference, where the source computes the same reset value as 8'h11 * (i + 1) with i = 1. The
    // ports must match those of the source's top module, since the two are compared through them.
    const char *reference;  // the same behaviour in the Verilog the judge reads; null: the source
    // Cycles of the bounded check from the first (0: combinational), or with induction its
    // most steps.
    unsigned steps;
    // Holds the reset active for the designs that have one, with the polarity spelled out: "rst 1"
    // for an active-high reset, "rst_n 0" or "aresetn 0" for an active-low one. That loads the
    // reset values on both sides before behaviour is compared. The dual-port RAM has no reset and
    // holds its enable low instead. It is empty for the combinational decoder and for the
    // multiply-accumulate, which is proven by induction.
    const char *first_cycle;  // "input value" held in the first cycle of a bounded check
    // A bounded check speaks for the given number of cycles, while a successful induction covers
    // runs of any length. Just the multiply-accumulate uses it, with a limit of 20 steps and no
    // first-cycle value.
    bool induction;
    // The text is split at its first space into two arguments, so it has to hold a flag and a
    // value: "-G DIV=3" becomes "-G" and "DIV=3". Use an empty string, not null, for a design with
    // no option, since the field is copied into a std::string.
    const char *option;       // one more argument pair of the elaboration ("-G DIV=3"), or empty
    // Has to give the same values as the option. The UART's DIV defaults to 4, so a reference left
    // at its default would be a different design from the netlist elaborated with DIV=3. The value
    // matters to the logic as well: at 3 the two-bit baud counter must be reset after counting 0,
    // 1, 2, while at 4 it would wrap from 3 to 0 by overflow alone.
    const char *gold_chparam; // the same parameter values for the reference ("-set DIV 3")
    // In the UART entry the C++ literal yields \top(DIV=3): the leading backslash makes it a
    // Verilog escaped identifier, which is what lets a module name contain parentheses and an
    // equals sign. It must follow the option, so a change of the DIV value there needs the same
    // change here. The other entries leave it empty.
    const char *gate_top;     // the written top's name where the parameters name it
    // Must occur word for word in the reference, spaces included, or the test stops. Just the
    // first occurrence is replaced, so pick a piece long enough to hit the intended place.
    // Reformatting a design's text can break the match.
    const char *from;         // a piece of the reference whose change the proof must refute
    // The replacement must still be readable by the judge and must alter an output within the
    // checked steps. For the Gray counter, shifting by 2 in place of 1 gives the same code for
    // count 1 but 2 in place of 3 for count 2, so it takes two enabled cycles to show. For the
    // decoder, raising the limit 60 to 61 shows at level 60 alone, where the band becomes 2 in
    // place of 3.
    const char *to;
};

// Where Yosys 0.23 reads the source otherwise than IEEE 1800-2017 does, the reference spells
// the same behaviour out: the AXI-lite block's strobe function assigns its own argument (an
// argument is a local copy, 13.5; Yosys gives a second call the first call's argument), the
// CRC unit's initial value is the fill literal '1 (all ones at the parameter's width, 5.7.1;
// Yosys reads one bit).
const Design kDesigns[] = {
    {"pipe_alu",
     R"v(// Two-stage RISC-style datapath: a register file read in decode, an ALU in execute, the
// result written back a cycle later and forwarded to the operands that read it meanwhile.
module regfile #(parameter int W = 8, parameter int N = 8) (
  input  logic                 clk,
  input  logic                 rst,
  input  logic                 we,
  input  logic [$clog2(N)-1:0] wa,
  input  logic [W-1:0]         wd,
  input  logic [$clog2(N)-1:0] ra1, ra2,
  output logic [W-1:0]         rd1, rd2
);
  logic [W-1:0] r [N];
  always_ff @(posedge clk)
    if (rst) begin
      for (int i = 0; i < N; i++) r[i] <= '0;
    end else if (we && wa != 0) r[wa] <= wd;
  assign rd1 = (ra1 == 0) ? '0 : r[ra1];
  assign rd2 = (ra2 == 0) ? '0 : r[ra2];
endmodule

module alu #(parameter int W = 8) (
  input  logic [2:0]   op,
  input  logic [W-1:0] a, b,
  output logic [W-1:0] y,
  output logic         zero
);
  always_comb begin
    case (op)
      3'd0: y = a + b;
      3'd1: y = a - b;
      3'd2: y = a & b;
      3'd3: y = a | b;
      3'd4: y = a ^ b;
      3'd5: y = {{(W-1){1'b0}}, $signed(a) < $signed(b)};
      3'd6: y = a << b[$clog2(W)-1:0];
      default: y = $unsigned($signed(a) >>> b[$clog2(W)-1:0]);
    endcase
    zero = (y == '0);
  end
endmodule

module top (
  input  logic       clk,
  input  logic       rst,
  input  logic       valid,
  input  logic [2:0] op,
  input  logic [2:0] rs1, rs2, rd,
  input  logic       use_imm,
  input  logic [7:0] imm,
  output logic [7:0] result,
  output logic       zflag,
  output logic [7:0] peek
);
  logic [7:0] rd1, rd2;
  // Execute stage registers.
  logic       ex_valid;
  logic [2:0] ex_op, ex_rd, ex_rs1, ex_rs2;
  logic       ex_use_imm;
  logic [7:0] ex_imm, ex_a, ex_b;
  // Write-back stage.
  logic       wb_valid;
  logic [2:0] wb_rd;
  logic [7:0] wb_val;
  logic [7:0] alu_a, alu_b, alu_y;
  logic       alu_z;

  regfile #(.W(8), .N(8)) u_rf (.clk, .rst, .we(wb_valid), .wa(wb_rd), .wd(wb_val),
                                .ra1(rs1), .ra2(rs2), .rd1, .rd2);

  always_ff @(posedge clk) begin
    if (rst) begin
      ex_valid <= 1'b0;
      wb_valid <= 1'b0;
      {ex_op, ex_rd, ex_rs1, ex_rs2, ex_use_imm, ex_imm, ex_a, ex_b} <= '0;
      wb_rd <= '0;
      wb_val <= '0;
    end else begin
      ex_valid <= valid;
      ex_op <= op;
      ex_rd <= rd;
      ex_rs1 <= rs1;
      ex_rs2 <= rs2;
      ex_use_imm <= use_imm;
      ex_imm <= imm;
      // Forward the value being written back this cycle into the decode read.
      ex_a <= (wb_valid && wb_rd == rs1 && rs1 != 0) ? wb_val : rd1;
      ex_b <= (wb_valid && wb_rd == rs2 && rs2 != 0) ? wb_val : rd2;
      wb_valid <= ex_valid;
      wb_rd <= ex_rd;
      wb_val <= alu_y;
    end
  end

  // Forward the result of the instruction ahead into the one in execute.
  always_comb begin
    alu_a = (wb_valid && wb_rd == ex_rs1 && ex_rs1 != 0) ? wb_val : ex_a;
    alu_b = ex_use_imm ? ex_imm : (wb_valid && wb_rd == ex_rs2 && ex_rs2 != 0) ? wb_val : ex_b;
  end

  alu #(.W(8)) u_alu (.op(ex_op), .a(alu_a), .b(alu_b), .y(alu_y), .zero(alu_z));

  assign result = wb_val;
  always_ff @(posedge clk) zflag <= rst ? 1'b0 : (ex_valid & alu_z);
  assign peek = rd1 ^ rd2;
endmodule
)v",
     nullptr,
     6, "rst 1", false, "", "", "",
     "ex_a <= (wb_valid && wb_rd == rs1 && rs1 != 0) ? wb_val : rd1;",
     "ex_a <= rd1;"},
    {"uart",
     R"v(// A UART transmitter and receiver sharing a baud divider parameter; the receiver samples in
// the middle of each bit and flags a framing error when the stop bit is low.
module baud_gen #(parameter int DIV = 4) (
  input  logic clk, rst, restart,
  output logic tick
);
  localparam int CW = (DIV > 1) ? $clog2(DIV) : 1;
  logic [CW-1:0] cnt;
  always_ff @(posedge clk)
    if (rst || restart) cnt <= '0;
    else if (cnt == CW'(DIV - 1)) cnt <= '0;
    else cnt <= cnt + 1'b1;
  assign tick = (cnt == CW'(DIV - 1));
endmodule

module uart_tx #(parameter int DIV = 4) (
  input  logic       clk, rst,
  input  logic       start,
  input  logic [7:0] data,
  output logic       tx,
  output logic       busy
);
  logic       tick;
  logic [9:0] shreg;
  logic [3:0] nbits;
  baud_gen #(.DIV(DIV)) u_baud (.clk, .rst, .restart(start & ~busy), .tick);
  always_ff @(posedge clk)
    if (rst) begin
      shreg <= '1;
      nbits <= '0;
      busy <= 1'b0;
    end else if (!busy) begin
      if (start) begin
        shreg <= {1'b1, data, 1'b0};
        nbits <= 4'd10;
        busy <= 1'b1;
      end
    end else if (tick) begin
      shreg <= {1'b1, shreg[9:1]};
      nbits <= nbits - 1'b1;
      if (nbits == 4'd1) busy <= 1'b0;
    end
  assign tx = busy ? shreg[0] : 1'b1;
endmodule

module uart_rx #(parameter int DIV = 4) (
  input  logic       clk, rst,
  input  logic       rx,
  output logic [7:0] data,
  output logic       valid,
  output logic       ferr
);
  typedef enum logic [1:0] {IDLE, START, BITS, STOP} st_t;
  st_t st;
  localparam int CW = $clog2(DIV + 1);
  logic [CW-1:0] cnt;
  logic [2:0] idx;
  logic [7:0] sh;
  always_ff @(posedge clk) begin
    valid <= 1'b0;
    if (rst) begin
      st <= IDLE;
      cnt <= '0;
      idx <= '0;
      sh <= '0;
      data <= '0;
      ferr <= 1'b0;
    end else begin
      case (st)
        IDLE: if (!rx) begin st <= START; cnt <= '0; end
        START:
          if (cnt == CW'(DIV / 2)) begin
            cnt <= '0;
            if (rx) st <= IDLE; else begin st <= BITS; idx <= '0; end
          end else cnt <= cnt + 1'b1;
        BITS:
          if (cnt == CW'(DIV - 1)) begin
            cnt <= '0;
            sh <= {rx, sh[7:1]};
            idx <= idx + 1'b1;
            if (idx == 3'd7) st <= STOP;
          end else cnt <= cnt + 1'b1;
        STOP:
          if (cnt == CW'(DIV - 1)) begin
            st <= IDLE;
            data <= sh;
            valid <= rx;
            ferr <= ~rx;
          end else cnt <= cnt + 1'b1;
      endcase
    end
  end
endmodule

module top #(parameter int DIV = 4) (
  input  logic       clk, rst,
  input  logic       start,
  input  logic [7:0] din,
  input  logic       rx,
  input  logic       loop,
  output logic       tx, busy,
  output logic [7:0] dout,
  output logic       valid, ferr
);
  logic line;
  uart_tx #(.DIV(DIV)) u_tx (.clk, .rst, .start, .data(din), .tx, .busy);
  assign line = loop ? tx : rx;
  uart_rx #(.DIV(DIV)) u_rx (.clk, .rst, .rx(line), .data(dout), .valid, .ferr);
endmodule
)v",
     nullptr,
     8, "rst 1", false, "-G DIV=3", "-set DIV 3", "\\top(DIV=3)",
     "shreg <= {1'b1, data, 1'b0};",
     "shreg <= {1'b1, data, 1'b1};"},
    {"spi",
     R"v(// An SPI master (mode 0 or 3 by parameter): an enumerated state machine with unique case,
// a clock divider, MSB-first shifting on both edges of the serial clock, and a chip select
// held for a programmable gap after each word; package items named with the package.
package spi_pkg;
  typedef enum logic [2:0] {S_IDLE, S_ASSERT, S_LEAD, S_TRAIL, S_GAP} state_t;
  localparam int GAP = 2;
endpackage

module spi_clkdiv #(parameter int HALF = 2) (input logic clk, rst_n, en, output logic edge_o);
  logic [$clog2(HALF)-1:0] c;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) c <= '0;
    else if (!en) c <= '0;
    else c <= (c == HALF - 1) ? '0 : c + 1'b1;
  assign edge_o = en && (c == HALF - 1);
endmodule

module top #(parameter bit CPOL = 1'b0, parameter int W = 8) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic         go,
  input  logic [W-1:0] txd,
  input  logic         miso,
  output logic         sclk,
  output logic         mosi,
  output logic         cs_n,
  output logic [W-1:0] rxd,
  output logic         done
);
  spi_pkg::state_t st, nx;
  logic [W-1:0] sh;
  logic [$clog2(W):0] left;
  logic [1:0] gap;
  logic edge_t;

  spi_clkdiv #(.HALF(2)) u_div (.clk, .rst_n, .en(st == spi_pkg::S_LEAD || st == spi_pkg::S_TRAIL), .edge_o(edge_t));

  always_comb begin
    nx = st;
    unique case (st)
      spi_pkg::S_IDLE:   if (go) nx = spi_pkg::S_ASSERT;
      spi_pkg::S_ASSERT: nx = spi_pkg::S_LEAD;
      spi_pkg::S_LEAD:   if (edge_t) nx = spi_pkg::S_TRAIL;
      spi_pkg::S_TRAIL:  if (edge_t) nx = (left == 1) ? spi_pkg::S_GAP : spi_pkg::S_LEAD;
      spi_pkg::S_GAP:    if (gap == spi_pkg::GAP - 1) nx = spi_pkg::S_IDLE;
    endcase
  end

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      st <= spi_pkg::S_IDLE;
      sh <= '0;
      left <= '0;
      gap <= '0;
      rxd <= '0;
      done <= 1'b0;
    end else begin
      st <= nx;
      done <= 1'b0;
      unique case (st)
        spi_pkg::S_IDLE: if (go) begin sh <= txd; left <= W; end
        spi_pkg::S_LEAD: if (edge_t) sh[0] <= miso;
        spi_pkg::S_TRAIL: if (edge_t) begin
          left <= left - 1'b1;
          if (left == 1) begin rxd <= {sh[W-1:1], sh[0]}; done <= 1'b1; gap <= '0; end
          else sh <= {sh[W-2:0], 1'b0} | {{(W-1){1'b0}}, 1'b0};
        end
        spi_pkg::S_GAP: gap <= gap + 1'b1;
        default: ;
      endcase
    end
  end

  // Sample on the leading edge into bit 0, shift on the trailing edge.
  always_comb begin
    sclk = CPOL ^ (st == spi_pkg::S_TRAIL);
    mosi = sh[W-1];
    cs_n = (st == spi_pkg::S_IDLE);
  end
endmodule
)v",
     nullptr,
     8, "rst_n 0", false, "", "", "",
     "sclk = CPOL ^ (st == spi_pkg::S_TRAIL);",
     "sclk = CPOL ^ (st == spi_pkg::S_LEAD);"},
    {"axil",
     R"v(// An AXI-lite register block: four 32-bit registers, writes merged by byte strobes, a
// control register held as a packed struct of fields, a read-only status word and a
// write-one-to-clear interrupt register.
package regs_pkg;
  typedef struct packed {
    logic [7:0]  prescale;
    logic [15:0] reserved;
    logic [3:0]  mode;
    logic        irq_en;
    logic        loopback;
    logic        start;
    logic        enable;
  } ctrl_t;
  function automatic logic [31:0] apply_strobe(logic [31:0] old, logic [31:0] wd, logic [3:0] strb);
    for (int b = 0; b < 4; b++)
      if (strb[b]) old[8*b +: 8] = wd[8*b +: 8];
    return old;
  endfunction
endpackage

module top import regs_pkg::*; (
  input  logic        aclk,
  input  logic        aresetn,
  input  logic [3:0]  awaddr,
  input  logic        awvalid,
  output logic        awready,
  input  logic [31:0] wdata,
  input  logic [3:0]  wstrb,
  input  logic        wvalid,
  output logic        wready,
  output logic [1:0]  bresp,
  output logic        bvalid,
  input  logic        bready,
  input  logic [3:0]  araddr,
  input  logic        arvalid,
  output logic        arready,
  output logic [31:0] rdata,
  output logic [1:0]  rresp,
  output logic        rvalid,
  input  logic        rready,
  input  logic [7:0]  events,
  output logic        irq,
  output logic [3:0]  mode
);
  ctrl_t       ctrl;
  logic [31:0] scratch;
  logic [31:0] pending;
  logic [31:0] status;
  logic        do_write;

  assign awready = ~bvalid & awvalid & wvalid;
  assign wready  = awready;
  assign do_write = awready;
  assign status = {16'hA11C, events, 6'd0, ctrl.start, ctrl.enable};

  always_ff @(posedge aclk) begin
    if (!aresetn) begin
      ctrl <= '{prescale: 8'd1, mode: 4'd2, default: '0};
      scratch <= 32'h0;
      pending <= 32'h0;
      bvalid <= 1'b0;
    end else begin
      pending <= pending | {24'd0, events};
      if (do_write) begin
        unique case (awaddr[3:2])
          2'd0: ctrl <= ctrl_t'(apply_strobe(ctrl, wdata, wstrb));
          2'd1: scratch <= apply_strobe(scratch, wdata, wstrb);
          2'd2: ;
          2'd3: pending <= (pending | {24'd0, events}) & ~apply_strobe(32'd0, wdata, wstrb);
        endcase
        bvalid <= 1'b1;
      end else if (bready) begin
        bvalid <= 1'b0;
      end
      // The start bit pulses for one cycle.
      if (ctrl.start && !(do_write && awaddr[3:2] == 2'd0)) ctrl.start <= 1'b0;
    end
  end
  assign bresp = 2'b00;

  assign arready = ~rvalid;
  always_ff @(posedge aclk) begin
    if (!aresetn) begin
      rvalid <= 1'b0;
      rdata <= '0;
    end else if (arvalid && arready) begin
      rvalid <= 1'b1;
      case (araddr[3:2])
        2'd0: rdata <= ctrl;
        2'd1: rdata <= scratch;
        2'd2: rdata <= status;
        default: rdata <= pending;
      endcase
    end else if (rready) begin
      rvalid <= 1'b0;
    end
  end
  assign rresp = 2'b00;
  assign irq = ctrl.irq_en & |pending;
  assign mode = ctrl.mode;
endmodule
)v",
     R"v(// An AXI-lite register block: four 32-bit registers, writes merged by byte strobes, a
// control register held as a packed struct of fields, a read-only status word and a
// write-one-to-clear interrupt register.
package regs_pkg;
  typedef struct packed {
    logic [7:0]  prescale;
    logic [15:0] reserved;
    logic [3:0]  mode;
    logic        irq_en;
    logic        loopback;
    logic        start;
    logic        enable;
  } ctrl_t;
  function automatic logic [31:0] apply_strobe(logic [31:0] old, logic [31:0] wd, logic [3:0] strb);
    integer b;
    logic [31:0] r;
    r = old;
    for (b = 0; b < 4; b = b + 1)
      if (strb[b]) r[8*b +: 8] = wd[8*b +: 8];
    apply_strobe = r;
  endfunction
endpackage

module top (
  input  logic        aclk,
  input  logic        aresetn,
  input  logic [3:0]  awaddr,
  input  logic        awvalid,
  output logic        awready,
  input  logic [31:0] wdata,
  input  logic [3:0]  wstrb,
  input  logic        wvalid,
  output logic        wready,
  output logic [1:0]  bresp,
  output logic        bvalid,
  input  logic        bready,
  input  logic [3:0]  araddr,
  input  logic        arvalid,
  output logic        arready,
  output logic [31:0] rdata,
  output logic [1:0]  rresp,
  output logic        rvalid,
  input  logic        rready,
  input  logic [7:0]  events,
  output logic        irq,
  output logic [3:0]  mode
);
  regs_pkg::ctrl_t       ctrl;
  logic [31:0] scratch;
  logic [31:0] pending;
  logic [31:0] status;
  logic        do_write;

  assign awready = ~bvalid & awvalid & wvalid;
  assign wready  = awready;
  assign do_write = awready;
  assign status = {16'hA11C, events, 6'd0, ctrl.start, ctrl.enable};

  always_ff @(posedge aclk) begin
    if (!aresetn) begin
      ctrl <= {8'd1, 16'd0, 4'd2, 4'd0};
      scratch <= 32'h0;
      pending <= 32'h0;
      bvalid <= 1'b0;
    end else begin
      pending <= pending | {24'd0, events};
      if (do_write) begin
        unique case (awaddr[3:2])
          2'd0: ctrl <= regs_pkg::apply_strobe(ctrl, wdata, wstrb);
          2'd1: scratch <= regs_pkg::apply_strobe(scratch, wdata, wstrb);
          2'd2: ;
          2'd3: pending <= (pending | {24'd0, events}) & ~regs_pkg::apply_strobe(32'd0, wdata, wstrb);
        endcase
        bvalid <= 1'b1;
      end else if (bready) begin
        bvalid <= 1'b0;
      end
      // The start bit pulses for one cycle.
      if (ctrl.start && !(do_write && awaddr[3:2] == 2'd0)) ctrl.start <= 1'b0;
    end
  end
  assign bresp = 2'b00;

  assign arready = ~rvalid;
  always_ff @(posedge aclk) begin
    if (!aresetn) begin
      rvalid <= 1'b0;
      rdata <= '0;
    end else if (arvalid && arready) begin
      rvalid <= 1'b1;
      case (araddr[3:2])
        2'd0: rdata <= ctrl;
        2'd1: rdata <= scratch;
        2'd2: rdata <= status;
        default: rdata <= pending;
      endcase
    end else if (rready) begin
      rvalid <= 1'b0;
    end
  end
  assign rresp = 2'b00;
  assign irq = ctrl.irq_en & |pending;
  assign mode = ctrl.mode;
endmodule
)v",
     8, "aresetn 0", false, "", "", "",
     "2'd1: rdata <= scratch;",
     "2'd1: rdata <= ~scratch;"},
    {"fifo",
     R"v(// A synchronous FIFO over a memory, widths from $clog2 of the depth, a level counter, and
// almost-full / almost-empty flags at parameterised thresholds.
module sync_fifo #(parameter int W = 8, parameter int DEPTH = 8, parameter int AF = DEPTH - 2, parameter int AE = 1) (
  input  logic                   clk, rst,
  input  logic                   push, pop,
  input  logic [W-1:0]           din,
  output logic [W-1:0]           dout,
  output logic                   full, empty, almost_full, almost_empty,
  output logic [$clog2(DEPTH):0] level
);
  localparam int AW = $clog2(DEPTH);
  logic [W-1:0] mem [0:DEPTH-1];
  logic [AW-1:0] wp, rp;
  wire do_push = push && !full;
  wire do_pop = pop && !empty;
  always_ff @(posedge clk) if (do_push) mem[wp] <= din;
  always_ff @(posedge clk)
    if (rst) begin
      wp <= '0; rp <= '0; level <= '0;
    end else begin
      if (do_push) wp <= wp + 1'b1;
      if (do_pop) rp <= rp + 1'b1;
      case ({do_push, do_pop})
        2'b10: level <= level + 1'b1;
        2'b01: level <= level - 1'b1;
        default: ;
      endcase
    end
  assign dout = mem[rp];
  assign full = level == DEPTH;
  assign empty = level == 0;
  assign almost_full = level >= AF;
  assign almost_empty = level <= AE;
endmodule

module top (
  input  logic       clk, rst, push, pop,
  input  logic [5:0] din,
  output logic [5:0] dout,
  output logic       full, empty, afull, aempty,
  output logic [2:0] level
);
  sync_fifo #(.W(6), .DEPTH(4), .AF(3)) u (.clk, .rst, .push, .pop, .din, .dout, .full, .empty,
    .almost_full(afull), .almost_empty(aempty), .level);
endmodule
)v",
     nullptr,
     8, "rst 1", false, "", "", "",
     "assign almost_full = level >= AF;",
     "assign almost_full = level > AF;"},
    {"rr_arb",
     R"v(// A round-robin arbiter: requests scanned in a for loop from the one after the last grant,
// the priority pointer rotating on each accepted grant, with a grant-hold (lock) input.
module rr_arbiter #(parameter int N = 5) (
  input  logic                 clk, rst_n,
  input  logic [N-1:0]         req,
  input  logic                 lock,
  output logic [N-1:0]         gnt,
  output logic [$clog2(N)-1:0] idx,
  output logic                 valid
);
  logic [$clog2(N)-1:0] last;
  logic [N-1:0] gnt_c;
  logic [$clog2(N)-1:0] idx_c;
  logic found;
  always_comb begin
    gnt_c = '0;
    idx_c = '0;
    found = 1'b0;
    for (int k = 1; k <= N; k++) begin
      automatic int c = (int'(last) + k) % N;
      if (!found && req[c]) begin
        found = 1'b1;
        gnt_c[c] = 1'b1;
        idx_c = c[$clog2(N)-1:0];
      end
    end
  end
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      last <= N - 1;
      gnt <= '0;
      idx <= '0;
      valid <= 1'b0;
    end else if (!(lock && valid && (req & gnt) != 0)) begin
      gnt <= gnt_c;
      idx <= idx_c;
      valid <= found;
      if (found) last <= idx_c;
    end
endmodule

module top (input logic clk, rst_n, input logic [4:0] req, input logic lock,
            output logic [4:0] gnt, output logic [2:0] idx, output logic valid);
  rr_arbiter #(.N(5)) u (.*);
endmodule
)v",
     R"v(// A round-robin arbiter: requests scanned in a for loop from the one after the last grant,
// the priority pointer rotating on each accepted grant, with a grant-hold (lock) input.
module rr_arbiter #(parameter int N = 5) (
  input  logic                 clk, rst_n,
  input  logic [N-1:0]         req,
  input  logic                 lock,
  output logic [N-1:0]         gnt,
  output logic [$clog2(N)-1:0] idx,
  output logic                 valid
);
  logic [$clog2(N)-1:0] last;
  logic [N-1:0] gnt_c;
  logic [$clog2(N)-1:0] idx_c;
  logic found;
  integer k, c;
  always_comb begin
    gnt_c = '0;
    idx_c = '0;
    found = 1'b0;
    for (k = 1; k <= N; k = k + 1) begin
      c = (last + k) % N;
      if (!found && req[c]) begin
        found = 1'b1;
        gnt_c[c] = 1'b1;
        idx_c = c[$clog2(N)-1:0];
      end
    end
  end
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      last <= N - 1;
      gnt <= '0;
      idx <= '0;
      valid <= 1'b0;
    end else if (!(lock && valid && (req & gnt) != 0)) begin
      gnt <= gnt_c;
      idx <= idx_c;
      valid <= found;
      if (found) last <= idx_c;
    end
endmodule

module top (input logic clk, rst_n, input logic [4:0] req, input logic lock,
            output logic [4:0] gnt, output logic [2:0] idx, output logic valid);
  rr_arbiter #(.N(5)) u (.*);
endmodule
)v",
     8, "rst_n 0", false, "", "", "",
     "if (found) last <= idx_c;",
     "last <= idx_c;"},
    {"crc_lfsr",
     R"v(// A CRC over bytes with the polynomial, width and initial value as parameters (one step per
// data bit in a function), and a Fibonacci LFSR whose taps are a parameter mask.
module crc_unit #(parameter int W = 16, parameter logic [W-1:0] POLY = 16'h1021, parameter logic [W-1:0] INIT = '1) (
  input  logic         clk, rst, en, clr,
  input  logic [7:0]   d,
  output logic [W-1:0] crc
);
  function automatic logic [W-1:0] step(logic [W-1:0] c, logic [7:0] b);
    for (int i = 7; i >= 0; i--) begin
      logic fb;
      fb = c[W-1] ^ b[i];
      c = {c[W-2:0], 1'b0};
      if (fb) c = c ^ POLY;
    end
    return c;
  endfunction
  always_ff @(posedge clk)
    if (rst || clr) crc <= INIT;
    else if (en) crc <= step(crc, d);
endmodule

module lfsr #(parameter int W = 7, parameter logic [W-1:0] TAPS = 7'b1100000, parameter logic [W-1:0] SEED = 1) (
  input logic clk, rst, en, output logic [W-1:0] q, output logic bit_o);
  always_ff @(posedge clk)
    if (rst) q <= SEED;
    else if (en) q <= {q[W-2:0], ^(q & TAPS)};
  assign bit_o = q[W-1];
endmodule

module top (input logic clk, rst, en, clr, input logic [7:0] d,
            output logic [15:0] crc16, output logic [7:0] crc8, output logic [6:0] prbs, output logic pbit);
  crc_unit u16 (.clk, .rst, .en, .clr, .d, .crc(crc16));
  crc_unit #(.W(8), .POLY(8'h07), .INIT(8'h00)) u8 (.clk, .rst, .en, .clr, .d, .crc(crc8));
  lfsr u_l (.clk, .rst, .en, .q(prbs), .bit_o(pbit));
endmodule
)v",
     R"v(// A CRC over bytes with the polynomial, width and initial value as parameters (one step per
// data bit in a function), and a Fibonacci LFSR whose taps are a parameter mask.
module crc_unit #(parameter int W = 16, parameter logic [W-1:0] POLY = 16'h1021, parameter logic [W-1:0] INIT = {W{1'b1}}) (
  input  logic         clk, rst, en, clr,
  input  logic [7:0]   d,
  output logic [W-1:0] crc
);
  function automatic logic [W-1:0] step(input logic [W-1:0] c0, input logic [7:0] b);
    integer i;
    logic fb;
    logic [W-1:0] c;
    c = c0;
    for (i = 7; i >= 0; i = i - 1) begin
      fb = c[W-1] ^ b[i];
      c = {c[W-2:0], 1'b0};
      if (fb) c = c ^ POLY;
    end
    step = c;
  endfunction
  always_ff @(posedge clk)
    if (rst || clr) crc <= INIT;
    else if (en) crc <= step(crc, d);
endmodule

module lfsr #(parameter int W = 7, parameter logic [W-1:0] TAPS = 7'b1100000, parameter logic [W-1:0] SEED = 1) (
  input logic clk, rst, en, output logic [W-1:0] q, output logic bit_o);
  always_ff @(posedge clk)
    if (rst) q <= SEED;
    else if (en) q <= {q[W-2:0], ^(q & TAPS)};
  assign bit_o = q[W-1];
endmodule

module top (input logic clk, rst, en, clr, input logic [7:0] d,
            output logic [15:0] crc16, output logic [7:0] crc8, output logic [6:0] prbs, output logic pbit);
  crc_unit u16 (.clk, .rst, .en, .clr, .d, .crc(crc16));
  crc_unit #(.W(8), .POLY(8'h07), .INIT(8'h00)) u8 (.clk, .rst, .en, .clr, .d, .crc(crc8));
  lfsr u_l (.clk, .rst, .en, .q(prbs), .bit_o(pbit));
endmodule
)v",
     8, "rst 1", false, "", "", "",
     "8'h07",
     "8'h05"},
    {"debounce",
     R"v(// A two-flop synchroniser, a debouncer that takes a new level after it held for CNT cycles,
// and rising / falling edge pulses of the debounced level, for a bank of buttons.
module sync2 (input logic clk, input logic d, output logic q);
  logic m;
  always_ff @(posedge clk) {q, m} <= {m, d};
endmodule

module debounce #(parameter int CNT = 5) (
  input logic clk, rst, in, output logic level, rise, fall);
  logic s, prev;
  logic [$clog2(CNT+1)-1:0] c;
  sync2 u_s (.clk, .d(in), .q(s));
  always_ff @(posedge clk)
    if (rst) begin c <= '0; level <= 1'b0; prev <= 1'b0; end
    else begin
      prev <= level;
      if (s == level) c <= '0;
      else if (c == CNT - 1) begin level <= s; c <= '0; end
      else c <= c + 1'b1;
    end
  assign rise = level & ~prev;
  assign fall = ~level & prev;
endmodule

module top #(parameter int N = 3) (input logic clk, rst, input logic [N-1:0] btn,
  output logic [N-1:0] lvl, pos, neg, output logic any_press);
  for (genvar i = 0; i < N; i++) begin : g_btn
    debounce #(.CNT(3 + i)) u (.clk, .rst, .in(btn[i]), .level(lvl[i]), .rise(pos[i]), .fall(neg[i]));
  end
  assign any_press = |pos;
endmodule
)v",
     nullptr,
     8, "rst 1", false, "", "", "",
     "CNT(3 + i)",
     "CNT(2 + i)"},
    {"dpram",
     R"v(// A true dual-port RAM with byte enables on port A, a second write port B, and a parameter
// choosing read-first or write-first behaviour of port A's registered read.
module dp_ram #(parameter int AW = 3, parameter int NB = 2, parameter bit WRITE_FIRST = 0) (
  input  logic              clk,
  input  logic              en_a,
  input  logic [NB-1:0]     we_a,
  input  logic [AW-1:0]     addr_a,
  input  logic [8*NB-1:0]   din_a,
  output logic [8*NB-1:0]   dout_a,
  input  logic [AW-1:0]     addr_b,
  output logic [8*NB-1:0]   dout_b
);
  logic [8*NB-1:0] mem [0:(1<<AW)-1];
  always_ff @(posedge clk) begin
    if (en_a) begin
      for (int b = 0; b < NB; b++)
        if (we_a[b]) mem[addr_a][8*b +: 8] <= din_a[8*b +: 8];
    end
  end
  generate
    if (WRITE_FIRST) begin : g_wf
      always_ff @(posedge clk)
        if (en_a)
          for (int b = 0; b < NB; b++)
            dout_a[8*b +: 8] <= we_a[b] ? din_a[8*b +: 8] : mem[addr_a][8*b +: 8];
    end else begin : g_rf
      always_ff @(posedge clk)
        if (en_a) dout_a <= mem[addr_a];
    end
  endgenerate
  always_ff @(posedge clk) dout_b <= mem[addr_b];
endmodule

module top (input logic clk, input logic en, input logic [1:0] we, input logic [1:0] aa, ab,
            input logic [15:0] din, output logic [15:0] qa_rf, qb_rf, qa_wf, qb_wf);
  dp_ram #(.AW(2), .WRITE_FIRST(0)) u_rf (.clk, .en_a(en), .we_a(we), .addr_a(aa), .din_a(din), .dout_a(qa_rf), .addr_b(ab), .dout_b(qb_rf));
  dp_ram #(.AW(2), .WRITE_FIRST(1)) u_wf (.clk, .en_a(en), .we_a(we), .addr_a(aa), .din_a(din), .dout_a(qa_wf), .addr_b(ab), .dout_b(qb_wf));
endmodule
)v",
     nullptr,
     6, "en 0", false, "", "", "",
     "dout_a[8*b +: 8] <= we_a[b] ? din_a[8*b +: 8] : mem[addr_a][8*b +: 8];",
     "dout_a[8*b +: 8] <= mem[addr_a][8*b +: 8];"},
    {"gray",
     R"v(// A Gray-code counter kept as binary, its Gray output registered, a Gray-to-binary decoder
// built by a generate loop of XORs, and a check that consecutive codes differ in one bit.
module gray_counter #(parameter int W = 5) (
  input logic clk, rst_n, en, output logic [W-1:0] gray, output logic [W-1:0] bin);
  logic [W-1:0] b_next;
  assign b_next = bin + 1'b1;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin bin <= '0; gray <= '0; end
    else if (en) begin bin <= b_next; gray <= b_next ^ (b_next >> 1); end
endmodule

module gray2bin #(parameter int W = 5) (input logic [W-1:0] g, output logic [W-1:0] b);
  assign b[W-1] = g[W-1];
  genvar i;
  generate for (i = W - 2; i >= 0; i = i - 1) begin : g_x
    assign b[i] = b[i+1] ^ g[i];
  end endgenerate
endmodule

module top (input logic clk, rst_n, en, output logic [4:0] gray, output logic [4:0] back,
            output logic ok, output logic [4:0] bin);
  logic [4:0] prev;
  gray_counter #(5) u_c (.clk, .rst_n, .en, .gray, .bin);
  gray2bin #(.W(5)) u_d (.g(gray), .b(back));
  always_ff @(posedge clk or negedge rst_n) if (!rst_n) prev <= '0; else prev <= gray;
  assign ok = $countones(prev ^ gray) <= 1;
endmodule
)v",
     nullptr,
     8, "rst_n 0", false, "", "", "",
     "gray <= b_next ^ (b_next >> 1);",
     "gray <= b_next ^ (b_next >> 2);"},
    {"mac_sat",
     R"v(// A fixed-point multiply-accumulate in Q1.7 with a rounding right shift of the product and
// signed saturation of the accumulator, and a clear that loads the first product.
module sat_q #(parameter int IW = 18, parameter int OW = 12) (input logic signed [IW-1:0] x, output logic signed [OW-1:0] y, output logic clip);
  localparam logic signed [OW-1:0] MAXV = {1'b0, {(OW-1){1'b1}}};
  localparam logic signed [OW-1:0] MINV = {1'b1, {(OW-1){1'b0}}};
  always_comb begin
    clip = 1'b0;
    if (x > $signed({{(IW-OW){1'b0}}, MAXV})) begin y = MAXV; clip = 1'b1; end
    else if (x < $signed({{(IW-OW){1'b1}}, MINV})) begin y = MINV; clip = 1'b1; end
    else y = x[OW-1:0];
  end
endmodule

module top (input logic clk, rst, en, clr, input logic signed [7:0] a, b,
            output logic signed [11:0] acc, output logic sat_seen, output logic signed [8:0] prod_q);
  logic signed [15:0] p;
  logic signed [17:0] sum;
  logic signed [11:0] nxt;
  logic clip;
  assign p = a * b;
  // Q2.14 to Q2.7, rounded half up.
  assign prod_q = (p + 16'sd64) >>> 7;
  assign sum = clr ? 18'(prod_q) : 18'(acc) + 18'(prod_q);
  sat_q #(.IW(18), .OW(12)) u_s (.x(sum), .y(nxt), .clip);
  always_ff @(posedge clk)
    if (rst) begin acc <= '0; sat_seen <= 1'b0; end
    else if (en) begin acc <= nxt; sat_seen <= sat_seen | clip; end
endmodule
)v",
     nullptr,
     20, "", true, "", "", "",
     "16'sd64",
     "16'sd32"},
    {"sevenseg",
     R"v(// Seven-segment decoding of a 16-bit value over four digits: a case table per hex digit,
// active-low segments, leading-zero blanking, and a digit multiplexer with a refresh counter.
module hex7 (input logic [3:0] h, input logic blank, output logic [6:0] seg_n);
  logic [6:0] s;
  always_comb begin
    case (h)
      4'h0: s = 7'b0111111; 4'h1: s = 7'b0000110; 4'h2: s = 7'b1011011; 4'h3: s = 7'b1001111;
      4'h4: s = 7'b1100110; 4'h5: s = 7'b1101101; 4'h6: s = 7'b1111101; 4'h7: s = 7'b0000111;
      4'h8: s = 7'b1111111; 4'h9: s = 7'b1101111; 4'ha: s = 7'b1110111; 4'hb: s = 7'b1111100;
      4'hc: s = 7'b0111001; 4'hd: s = 7'b1011110; 4'he: s = 7'b1111001; default: s = 7'b1110001;
    endcase
    seg_n = blank ? 7'h7f : ~s;
  end
endmodule

module top (input logic clk, rst, input logic [15:0] value, input logic blank_lz,
            output logic [6:0] seg_n, output logic [3:0] an_n, output logic [27:0] all_n);
  logic [3:0] lead;
  logic [1:0] sel;
  // A digit is blank while it and every digit above it are zero (digit 0 always shows).
  always_comb begin
    lead[3] = blank_lz && value[15:12] == 0;
    lead[2] = lead[3] && value[11:8] == 0;
    lead[1] = lead[2] && value[7:4] == 0;
    lead[0] = 1'b0;
  end
  genvar d;
  for (d = 0; d < 4; d = d + 1) begin : g_d
    hex7 u (.h(value[4*d +: 4]), .blank(lead[d]), .seg_n(all_n[7*d +: 7]));
  end
  always_ff @(posedge clk) if (rst) sel <= 2'd0; else sel <= sel + 2'd1;
  assign seg_n = all_n[7*sel +: 7];
  assign an_n = ~(4'b0001 << sel);
endmodule
)v",
     nullptr,
     8, "rst 1", false, "", "", "",
     "4'h7: s = 7'b0000111;",
     "4'h7: s = 7'b0000011;"},
    {"ifc_bus",
     R"v(// A simple request/response bus as an interface with master and slave modports: a master
// issuing reads and writes from a command input, two register slaves decoded by an address
// bit, and a generate loop of instances connected through an array of the interface.
interface simple_bus #(parameter int AW = 4, parameter int DW = 8) (input logic clk);
  logic          req, we, ack;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata, rdata;
  modport master (output req, we, addr, wdata, input ack, rdata, input clk);
  modport slave  (input req, we, addr, wdata, output ack, rdata, input clk);
endinterface

module bus_master (simple_bus.master bus, input logic go, input logic w, input logic [3:0] a,
                   input logic [7:0] d, output logic [7:0] last);
  assign bus.req = go;
  assign bus.we = w;
  assign bus.addr = a;
  assign bus.wdata = d;
  always_ff @(posedge bus.clk) if (bus.ack && !bus.we) last <= bus.rdata;
endmodule

module reg_slave #(parameter logic [7:0] RESET = 8'h00) (simple_bus.slave bus, input logic rst, output logic [7:0] value);
  logic [7:0] regs [0:1];
  always_ff @(posedge bus.clk)
    if (rst) begin regs[0] <= RESET; regs[1] <= ~RESET; end
    else if (bus.req && bus.we) regs[bus.addr[0]] <= bus.wdata;
  assign bus.ack = bus.req;
  assign bus.rdata = regs[bus.addr[0]] ^ {4'h0, bus.addr};
  assign value = regs[0] + regs[1];
endmodule

module top (input logic clk, rst, input logic [1:0] go, input logic [1:0] w, input logic [7:0] a,
            input logic [15:0] d, output logic [15:0] last, output logic [15:0] values);
  simple_bus #(.AW(4), .DW(8)) b [2] (.clk);
  for (genvar i = 0; i < 2; i++) begin : g_ch
    bus_master m (.bus(b[i]), .go(go[i]), .w(w[i]), .a(a[4*i +: 4]), .d(d[8*i +: 8]), .last(last[8*i +: 8]));
    reg_slave #(.RESET(8'h11 * (i + 1))) s (.bus(b[i]), .rst, .value(values[8*i +: 8]));
  end
endmodule
)v",
     R"v(module chan #(parameter [7:0] RESET = 8'h00) (input clk, input rst, input go, input w, input [3:0] a, input [7:0] d,
  output reg [7:0] last, output [7:0] value);
  reg [7:0] r0, r1;
  wire [7:0] rd = (a[0] ? r1 : r0) ^ {4'h0, a};
  always @(posedge clk) if (go && !w) last <= rd;
  always @(posedge clk)
    if (rst) begin r0 <= RESET; r1 <= ~RESET; end
    else if (go && w) begin if (a[0]) r1 <= d; else r0 <= d; end
  assign value = r0 + r1;
endmodule
module top (input clk, rst, input [1:0] go, input [1:0] w, input [7:0] a, input [15:0] d, output [15:0] last, output [15:0] values);
  chan #(8'h11) c0 (clk, rst, go[0], w[0], a[3:0], d[7:0], last[7:0], values[7:0]);
  chan #(8'h22) c1 (clk, rst, go[1], w[1], a[7:4], d[15:8], last[15:8], values[15:8]);
endmodule
)v",
     8, "rst 1", false, "", "", "",
     "chan #(8'h22)",
     "chan #(8'h12)"},
    {"misc_sv",
     R"v(// Assorted SystemVerilog of a decoder block: a package of typedefs and functions (a loop
// with break and continue), a localparam array of thresholds, a casez priority encoder,
// a multi-dimensional packed array of lanes sliced by a generate loop of instances, $signed
// arithmetic.
package util_pkg;
  typedef logic [3:0] nib_t;
  typedef logic [1:0][3:0] pair_t;
  // Index of the first set bit at or above `from`, skipping bit positions in `skip`.
  function automatic logic [3:0] first_from(logic [7:0] v, logic [2:0] from, logic [7:0] skip);
    logic [3:0] r;
    r = 4'hf;
    for (int i = 0; i < 8; i++) begin
      if (i < from) continue;
      if (skip[i]) continue;
      if (v[i]) begin r = 4'(i); break; end
    end
    return r;
  endfunction
  function automatic nib_t sat_inc(nib_t x);
    return (x == 4'hf) ? x : x + 1'b1;
  endfunction
endpackage

module lane_op (input util_pkg::nib_t a, b, input logic sub, output util_pkg::nib_t y, output logic neg);
  logic signed [4:0] s;
  assign s = sub ? $signed({1'b0, a}) - $signed({1'b0, b}) : $signed({1'b0, a}) + $signed({1'b0, b});
  assign y = s[3:0];
  assign neg = s < 0;
endmodule

module top (
  input  logic [7:0]         v,
  input  logic [2:0]         from,
  input  logic [7:0]         skip,
  input  logic [3:0][1:0][3:0] lanes_a,
  input  logic [3:0][1:0][3:0] lanes_b,
  input  logic [3:0]         sub,
  input  logic [6:0]         level,
  output logic [3:0]         first,
  output logic [2:0]         prio,
  output logic               hit,
  output logic [3:0][1:0][3:0] lanes_y,
  output logic [7:0]         negs,
  output logic [2:0]         band,
  output logic [3:0]         inc
);
  import util_pkg::*;
  localparam logic [6:0] THRESH [4] = '{7'd10, 7'd30, 7'd60, 7'd100};

  assign first = first_from(v, from, skip);
  assign inc = sat_inc(first);

  always_comb begin
    hit = 1'b1;
    casez (v)
      8'b1???????: prio = 3'd7;
      8'b01??????: prio = 3'd6;
      8'b001?????: prio = 3'd5;
      8'b0001????: prio = 3'd4;
      8'b00001???: prio = 3'd3;
      8'b000001??: prio = 3'd2;
      8'b0000001?: prio = 3'd1;
      8'b00000001: prio = 3'd0;
      default: begin prio = 3'd0; hit = 1'b0; end
    endcase
  end

  for (genvar l = 0; l < 4; l++) begin : g_lane
    for (genvar h = 0; h < 2; h++) begin : g_half
      lane_op u (.a(lanes_a[l][h]), .b(lanes_b[l][h]), .sub(sub[l]), .y(lanes_y[l][h]), .neg(negs[2*l + h]));
    end
  end


  always_comb begin
    band = 3'd4;
    for (int k = 3; k >= 0; k--) if (level < THRESH[k]) band = 3'(k);
  end
endmodule
)v",
     R"v(module top (input [7:0] v, input [2:0] from, input [7:0] skip, input [31:0] lanes_a, input [31:0] lanes_b,
  input [3:0] sub, input [6:0] level,
  output reg [3:0] first, output reg [2:0] prio, output reg hit, output [31:0] lanes_y, output [7:0] negs,  output reg [2:0] band, output [3:0] inc);
  integer i, done;
  always @* begin
    first = 4'hf; done = 0;
    for (i = 0; i < 8; i = i + 1)
      if (!done && i >= from && !skip[i] && v[i]) begin first = i; done = 1; end
  end
  assign inc = (first == 4'hf) ? first : first + 1'b1;
  always @* begin
    hit = 1'b1;
    casez (v)
      8'b1???????: prio = 3'd7;
      8'b01??????: prio = 3'd6;
      8'b001?????: prio = 3'd5;
      8'b0001????: prio = 3'd4;
      8'b00001???: prio = 3'd3;
      8'b000001??: prio = 3'd2;
      8'b0000001?: prio = 3'd1;
      8'b00000001: prio = 3'd0;
      default: begin prio = 3'd0; hit = 1'b0; end
    endcase
  end
  genvar n;
  for (n = 0; n < 8; n = n + 1) begin : g
    wire [3:0] a = lanes_a[4*n +: 4], b = lanes_b[4*n +: 4];
    wire signed [4:0] s = sub[n/2] ? $signed({1'b0, a}) - $signed({1'b0, b}) : $signed({1'b0, a}) + $signed({1'b0, b});
    assign lanes_y[4*n +: 4] = s[3:0];
    assign negs[n] = s < 0;
  end
  always @* begin
    if (level < 7'd10) band = 3'd0;
    else if (level < 7'd30) band = 3'd1;
    else if (level < 7'd60) band = 3'd2;
    else if (level < 7'd100) band = 3'd3;
    else band = 3'd4;
  end
endmodule
)v",
     0, "", false, "", "", "",
     "else if (level < 7'd60) band = 3'd2;",
     "else if (level < 7'd61) band = 3'd2;"},
    {"stream_slices",
     R"v(// Register slices of a valid/ready stream over an array of interfaces: modports that import
// the interface's handshake function, a generate loop of slices between neighbouring
// elements, and a sink on a generic interface port.
interface stream_if #(parameter int W = 8);
  logic [W-1:0] data;
  logic valid, ready;
  function automatic logic fire(); return valid && ready; endfunction
  modport src (output data, valid, input ready, import fire);
  modport dst (input data, valid, output ready, import fire);
endinterface
module reg_slice (input logic clk, rst, stream_if.dst i, stream_if.src o);
  logic full;
  assign i.ready = !full || o.ready;
  always_ff @(posedge clk)
    if (rst) begin full <= 1'b0; o.data <= '0; end
    else if (i.ready) begin full <= i.valid; if (i.valid) o.data <= i.data + 1'b1; end
  assign o.valid = full;
endmodule
module counter_sink (input logic clk, rst, interface s, output logic [7:0] n);
  assign s.ready = 1'b1;
  always_ff @(posedge clk) if (rst) n <= '0; else if (s.valid && s.ready) n <= n + s.data[7:0];
endmodule
module top #(parameter int N = 3) (input logic clk, rst, input logic [7:0] din, input logic vin, output logic rin, output logic [7:0] total, output logic [7:0] last_data);
  stream_if #(.W(8)) ch [N+1] ();
  assign ch[0].data = din;
  assign ch[0].valid = vin;
  assign rin = ch[0].ready;
  for (genvar k = 0; k < N; k++) begin : g
    reg_slice u (.clk, .rst, .i(ch[k].dst), .o(ch[k+1].src));
  end
  counter_sink snk (.clk, .rst, .s(ch[N]), .n(total));
  assign last_data = ch[N].data;
endmodule
)v",
     R"v(module slice (input clk, rst, input [7:0] id, input iv, output ir, output reg [7:0] od, output ov, input ordy);
  reg full;
  assign ir = !full || ordy;
  always @(posedge clk) if (rst) begin full <= 0; od <= 0; end else if (ir) begin full <= iv; if (iv) od <= id + 1; end
  assign ov = full;
endmodule
module top (input clk, rst, input [7:0] din, input vin, output rin, output reg [7:0] total, output [7:0] last_data);
  wire [7:0] d1, d2, d3; wire v1, v2, v3, r1, r2;
  slice s0 (clk, rst, din, vin, rin, d1, v1, r1);
  slice s1 (clk, rst, d1, v1, r1, d2, v2, r2);
  slice s2 (clk, rst, d2, v2, r2, d3, v3, 1'b1);
  always @(posedge clk) if (rst) total <= 0; else if (v3) total <= total + d3;
  assign last_data = d3;
endmodule
)v",
     8, "rst 1", false, "", "", "",
     "if (iv) od <= id + 1;",
     "if (iv) od <= id + 2;"},
};

// Runs in three phases over the first count entries at designs: elaborate each design in parallel,
// prove all netlists in a single call, then try each changed reference on its own. The refutations
// matter because a check that accepted everything would pass the second phase unnoticed. The
// function returns void, which the ASSERT macros need, and a failed ASSERT leaves it at once,
// skipping the later phases for every design of the call.
void ProveAndRefute(const Design *designs, size_t count)
{
    // Holds the sources, netlists and references of all the designs in this call. It has to stay
    // in scope to the end of the function, because the refutation jobs still read the netlists
    // from it although they write their changed references elsewhere.
    ToolDir dir;
    // Sized before the jobs start, so that each job assigns its own element and no lock is needed.
    // Appending from the jobs would race and would also lose the match between a run and its
    // design.
    std::vector<ToolRun> runs(count);
    // The jobs record their results and assert nothing. An ASSERT inside the lambda would return
    // from that one job and let the function carry on, so the checks wait for the loop below,
    // which reads the runs once the jobs are done.
    RunOnThreads(count, 4, [&](size_t i) {
        const Design &d = designs[i];
        // Stays empty for a design without an option, and the tool then runs with the source's own
        // parameter defaults.
        std::vector<std::string> extra;
        // Copied into a std::string for find and substr; this copy is what rules out a null option
        // in the table.
        const std::string option = d.option;
        if (!option.empty()) {
            // For "-G DIV=3" the space is at index 2, which gives the arguments "-G" and "DIV=3".
            // Any further space stays inside the second argument. The table must supply the space:
            // without one, find returns npos, and npos + 1 wraps to 0.
            const size_t space = option.find(' ');
            extra = {option.substr(0, space), option.substr(space + 1)};
        }
        // The design's name keeps the files of jobs running side by side apart in the shared
        // directory.
        const std::string source = dir.File(std::string(d.name) + ".sv");
        // The file must be complete before the tool is started on it in the same job.
        WriteFile(source, d.source);
        // The output path is built again from the same name when the proof case is filled in, so
        // the "_net.v" suffix has to be changed in both places together. The top is requested as
        // "top" for each design, even where parameters give the written module another name.
        runs[i] = RunElaborate(source, "top", dir.File(std::string(d.name) + "_net.v"), extra);
    });
    // Filled in table order with one push per design, so proofs[i] belongs to designs[i]. The
    // refutation phase depends on that, and a failed ASSERT in the loop leaves the function before
    // a shorter vector could be used.
    std::vector<EquivCase> proofs;
    // Checks each tool run and builds its proof case on the calling thread. No proof is started
    // here, so a tool failure in any design is reported before time goes into proving the others.
    for (size_t i = 0; i < count; i++) {
        const Design &d = designs[i];
        // Fatal, since without a successful run there may be no netlist to prove. The message
        // carries both output streams, the error stream first, so the tool's complaint can be read
        // from the test log.
        ASSERT_EQ(runs[i].status, 0) << d.name << "\n" << runs[i].err << runs[i].out;
        // Catches a run that reported an error and still exited with zero. Both streams are joined
        // so that it doesn't matter where the text went, and the match is case-sensitive. It is
        // not fatal, so the design still goes on to its proof.
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << d.name << runs[i].out;
        // Must pick the same text as the refutation job does further down, because the check on
        // the next line is what vouches for the replacement made there.
        const std::string reference = d.reference ? d.reference : d.source;
        // Guards the replacement in the refutation phase: std::string::replace throws
        // std::out_of_range when given npos as its position, and there that would happen inside a
        // job. It also catches a table entry whose reference was edited without its changed piece,
        // naming the design.
        ASSERT_NE(reference.find(d.from), std::string::npos) << d.name;
        // Declared inside the loop, so that each case starts from the defaults and nothing set for
        // one design, such as the UART's parameter values, carries over to the next.
        EquivCase proof;
        proof.name = d.name;
        // Gets a file of its own even when the text equals the source, so the file given to the
        // tool and the file given to the judge stay separate.
        proof.gold = dir.File(std::string(d.name) + "_gold.sv");
        // Points at the netlist the elaboration job wrote for this design. The copies made for the
        // refutations keep this path, so the tool runs once per design while its netlist is judged
        // twice.
        proof.gate = dir.File(std::string(d.name) + "_net.v");
        // Names the top module on the reference side, which is "top" in each entry. The netlist's
        // own top name is passed separately for the case where the parameters change it.
        proof.top = "top";
        // Set for each design because references such as the FIFO's use logic and always_ff, which
        // are SystemVerilog and not Verilog. The references written in plain Verilog, such as the
        // one for the interface bus, are read under the same setting.
        proof.sv = true;
        proof.strict_x = true;
        // Also bounds the refutation, which copies this case, so the number must leave room for
        // the change to become visible and not just for the proof to pass. The FIFO's altered
        // almost-full flag differs at level 3 alone, so after the reset cycle it takes three
        // pushes before the two sides disagree; its entry allows 8 steps. Lowering a count to save
        // time can therefore make a refutation fail.
        proof.steps = d.steps;
        proof.induction = d.induction;
        // Applies to the changed reference as well, so a change that shows during reset alone
        // would be a poor choice. With the interface bus, r0 + r1 is 8'hff after reset for any
        // RESET, because r1 starts as the complement of r0. The altered value is seen once a read
        // returns 8'h12 in place of 8'h22, at address 0.
        proof.first_cycle = d.first_cycle;
        // Goes to the reference side alone, as the netlist was already elaborated with its values
        // fixed. Together with the next field it mirrors the option passed to the tool, and the
        // three have to agree.
        proof.gold_chparam = d.gold_chparam;
        proof.gate_top = d.gate_top;
        // Written before any proof starts, since the cases hold just the path and the judge reads
        // the file later.
        WriteFile(proof.gold, reference);
        proofs.push_back(proof);
    }
    // Collects the output of the whole batch and is printed when the proof below fails.
    std::string log;
    // One call can cover all the designs because all of them are expected to hold, so a single
    // true answers for the batch. The check is not fatal: the refutations still run after a
    // failure, and the log shows which design is to blame.
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // The changed reference against the same netlist, each proof alone in a directory of its
    // own; the netlist keeps the gate side, whose top is named after its parameters.
    std::vector<int> refuted(count, 0);
    // Each changed reference gets a call of its own because each must fail. In a batch, one
    // refuted design would be enough to make the single result false and would hide another whose
    // change went unnoticed. The results are ints and not bools because std::vector<bool> packs
    // several elements into one word, which jobs writing side by side would race on.
    RunOnThreads(count, 4, [&](size_t i) {
        ToolDir own;
        // A copy, because the vector is shared by the jobs. Just the reference path is replaced
        // below; the step count, first-cycle value, parameters and netlist path stay as in the
        // proof that was expected to succeed, which leaves the changed text as the one difference
        // between the two checks.
        EquivCase proof = proofs[i];
        // Builds a private string from the table's text, so the edit touches neither the table nor
        // the reference file written for the first proof.
        std::string text = designs[i].reference ? designs[i].reference : designs[i].source;
        // The position is known to be valid from the check made while the cases were built. The
        // old and new pieces may differ in length, as in the ALU pipeline, where a whole
        // forwarding expression shrinks to "ex_a <= rd1;". In the CRC design the polynomial 8'h07
        // becomes 8'h05 for the 8-bit unit, while the 16-bit unit keeps its own.
        text.replace(text.find(designs[i].from), std::string(designs[i].from).size(), designs[i].to);
        // The fixed file name is possible because each job has its own directory; in the shared
        // one the jobs would overwrite each other's text.
        proof.gold = own.File("changed.sv");
        WriteFile(proof.gold, text);
        // A failing proof is the expected outcome here, so its output is dropped and not shown as
        // if something had gone wrong.
        std::string ignored;
        // Inverted, so 1 means that the changed reference was not accepted as equal. An element
        // starts at 0, which counts as a failure, so a job that never stored a result could not
        // pass for a refutation.
        refuted[i] = !ProveEquivalent(own, {proof}, &ignored);
    });
    // Reported from the calling thread after the jobs are done, and without stopping at the first,
    // so one run lists each design whose change slipped through. A failure here can mean that the
    // replacement doesn't alter behaviour, or that it needs more steps than the entry allows, as
    // well as a fault in the comparison.
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refuted[i]) << "changed reference of " << designs[i].name << " proven equal";
}

// Taken from the array itself, so a new entry is picked up by the tests with no count to update.
// The table has 15 entries now.
constexpr size_t kCount = sizeof kDesigns / sizeof kDesigns[0];
// Integer division rounds down: 15 entries give 7. The second test takes the count minus this half
// and not the half again, so with an odd count the remaining entry is still covered.
constexpr size_t kHalf = kCount / 2;

// In two halves, proven on their own.
TEST(Hdlx2ElaborateProjects, DesignsProvenAndChangesRefuted)
{
    // Checked before any work, so without Yosys the elaborations don't run either. GTEST_SKIP
    // returns from the test body, and the test is reported as skipped and not as passed.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // Covers entries 0 to 6, from the ALU pipeline to the CRC and LFSR units. An entry inserted in
    // the table can move others across the boundary between the two tests.
    ProveAndRefute(kDesigns, kHalf);
}

// Shares no files with the first test, because each call of ProveAndRefute creates its own
// directory. The two can therefore be run alone, filtered or in either order.
TEST(Hdlx2ElaborateProjects, MoreDesignsProvenAndChangesRefuted)
{
    // Repeated here because skipping the first test has no effect on this one, and either may be
    // selected by itself.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // The pointer starts at entry 7, the debouncers, which the function then sees as index 0. The
    // count of 15 - 7 = 8 ends the range exactly at the last entry, the stream slices; passing the
    // full count with the shifted pointer would read past the end of the table.
    ProveAndRefute(kDesigns + kHalf, kCount - kHalf);
}

} // namespace
