// Whole designs through RTL elaboration: each written netlist is proven equal to its source
// by Yosys, and a reference changed in one place is refuted against the same netlist.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct WholeDesign {
    const char *name;
    const char *source;
    // The reference the judge reads where it cannot read the source; null: the source.
    const char *reference;
    bool has_state;
    // The input held in the first cycle (a reset, a load, a write enable off), so that a
    // design with state is checked over cycles from a known state.
    const char *first_cycle;
    // One change of the reference that changes what the design does.
    const char *from;
    const char *to;
};

// A FIFO over a RAM with asynchronous reset, a UART transmitter (an enumerated state
// machine), an SPI master, an ALU (unique case), a casez priority decoder, a RAM with byte
// enables written in a for loop, a dual-port RAM read by two processes, a pipelined
// multiplier, a shift register of generated always blocks, functions (loops) and a task with
// outputs in always_comb, counters with asynchronous and synchronous resets, and packed
// structures in packed arrays.
const WholeDesign kDesigns[] = {
    {"fifo", R"(module top #(parameter W=4, D=4) (input clk, input rst_n, input wr, input rd, input [W-1:0] din,
  output logic [W-1:0] dout, output full, output empty, output logic [$clog2(D):0] count);
  logic [W-1:0] mem [0:D-1];
  logic [$clog2(D)-1:0] wp, rp;
  assign full = count == D;
  assign empty = count == 0;
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin wp <= '0; rp <= '0; count <= '0; dout <= '0; end
    else begin
      if (wr && !full) begin mem[wp] <= din; wp <= wp + 1'b1; end
      if (rd && !empty) begin dout <= mem[rp]; rp <= rp + 1'b1; end
      case ({wr && !full, rd && !empty})
        2'b10: count <= count + 1'b1;
        2'b01: count <= count - 1'b1;
        default: ;
      endcase
    end
  end
endmodule
)",
     nullptr, true, "rst_n 0", "count <= count - 1'b1", "count <= count - 2'd2"},
    {"uart_tx", R"(module top #(parameter CLKS=4) (input clk, input rst, input start, input [7:0] data, output logic tx, output logic busy);
  typedef enum logic [1:0] {IDLE, START, DATA, STOP} state_t;
  state_t st;
  logic [2:0] bitn;
  logic [$clog2(CLKS)-1:0] cnt;
  logic [7:0] sh;
  always_ff @(posedge clk) begin
    if (rst) begin st <= IDLE; tx <= 1'b1; busy <= 1'b0; cnt <= 0; bitn <= 0; sh <= 0; end
    else begin
      case (st)
        IDLE: if (start) begin st <= START; sh <= data; busy <= 1'b1; tx <= 1'b0; cnt <= 0; end
        START: if (cnt == CLKS-1) begin cnt <= 0; st <= DATA; tx <= sh[0]; bitn <= 0; end else cnt <= cnt + 1;
        DATA: if (cnt == CLKS-1) begin
                 cnt <= 0;
                 if (bitn == 7) begin st <= STOP; tx <= 1'b1; end
                 else begin bitn <= bitn + 1; sh <= sh >> 1; tx <= sh[1]; end
              end else cnt <= cnt + 1;
        STOP: if (cnt == CLKS-1) begin st <= IDLE; busy <= 1'b0; cnt <= 0; end else cnt <= cnt + 1;
      endcase
    end
  end
endmodule
)",
     nullptr, true, "rst 1", "busy <= 1'b1;", "busy <= 1'b0;"},
    {"spi_master", R"(module top (input clk, input rst_n, input go, input [7:0] txd, input miso,
  output logic sclk, output logic mosi, output logic cs_n, output logic [7:0] rxd, output logic done);
  logic [3:0] n; logic [7:0] sh;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin sclk <= 0; mosi <= 0; cs_n <= 1; rxd <= 0; done <= 0; n <= 0; sh <= 0; end
    else begin
      done <= 0;
      if (cs_n) begin if (go) begin cs_n <= 0; sh <= txd; n <= 0; mosi <= txd[7]; end end
      else begin
        sclk <= ~sclk;
        if (sclk) begin
          sh <= {sh[6:0], miso};
          mosi <= sh[6];
          n <= n + 1;
          if (n == 7) begin cs_n <= 1; done <= 1; rxd <= {sh[6:0], miso}; end
        end
      end
    end
endmodule
)",
     nullptr, true, "rst_n 0", "mosi <= sh[6]", "mosi <= sh[5]"},
    {"alu", R"(module top (input [3:0] op, input [7:0] a, input [7:0] b, input [2:0] sh, output logic [7:0] y, output logic z, output logic c);
  logic [8:0] t;
  always_comb begin
    t = '0;
    unique case (op)
      4'd0: t = a + b;
      4'd1: t = {1'b0,a} - {1'b0,b};
      4'd2: t = {1'b0, a & b};
      4'd3: t = {1'b0, a | b};
      4'd4: t = {1'b0, a ^ b};
      4'd5: t = {1'b0, ~a};
      4'd6: t = {1'b0, a << sh};
      4'd7: t = {1'b0, a >> sh};
      4'd8: t = {1'b0, $signed(a) >>> sh};
      4'd9: t = {8'b0, $signed(a) < $signed(b)};
      4'd10: t = {8'b0, a < b};
      4'd11: t = {1'b0, a * b};
      default: t = {1'b0, b};
    endcase
    y = t[7:0]; c = t[8]; z = y == 0;
  end
endmodule
)",
     nullptr, false, "", "4'd8: t = {1'b0, $signed(a) >>> sh};", "4'd8: t = {1'b0, a >> sh};"},
    {"priority_decoder", R"(module top (input [7:0] req, output logic [2:0] idx, output logic any);
  always_comb begin
    any = 1'b1;
    casez (req)
      8'b???????1: idx = 0;
      8'b??????10: idx = 1;
      8'b?????100: idx = 2;
      8'b????1000: idx = 3;
      8'b???10000: idx = 4;
      8'b??100000: idx = 5;
      8'b?1000000: idx = 6;
      8'b10000000: idx = 7;
      default: begin idx = 0; any = 0; end
    endcase
  end
endmodule
)",
     nullptr, false, "", "8'b?????100: idx = 2;", "8'b?????100: idx = 3;"},
    {"byte_enable_ram", R"(module top (input clk, input we, input [3:0] be, input [1:0] addr, input [31:0] wd, output logic [31:0] rd);
  logic [31:0] mem [0:3];
  always_ff @(posedge clk) begin
    for (int i = 0; i < 4; i++)
      if (we && be[i]) mem[addr][i*8 +: 8] <= wd[i*8 +: 8];
    rd <= mem[addr];
  end
endmodule
)",
     nullptr, true, "we 0", "<= wd[i*8 +: 8]", "<= ~wd[i*8 +: 8]"},
    {"dual_port_ram", R"(module top (input clk, input we_a, input [2:0] a_addr, input [7:0] a_wd, input [2:0] b_addr, output logic [7:0] a_rd, output logic [7:0] b_rd);
  reg [7:0] mem [0:7];
  always @(posedge clk) begin
    if (we_a) mem[a_addr] <= a_wd;
    a_rd <= mem[a_addr];
  end
  always @(posedge clk) b_rd <= mem[b_addr];
endmodule
)",
     nullptr, true, "we_a 0", "b_rd <= mem[b_addr]", "b_rd <= mem[a_addr]"},
    {"pipelined_multiplier", R"(module top (input clk, input rst, input [7:0] a, input [7:0] b, input vin, output logic [15:0] p, output logic vout);
  logic [7:0] a1, b1; logic [15:0] m2; logic v1, v2;
  always_ff @(posedge clk) begin
    if (rst) begin v1 <= 0; v2 <= 0; vout <= 0; end
    else begin v1 <= vin; v2 <= v1; vout <= v2; end
    a1 <= a; b1 <= b; m2 <= a1 * b1; p <= m2;
  end
endmodule
)",
     nullptr, true, "rst 1", "m2 <= a1 * b1", "m2 <= a1 * b"},
    {"shift_register", R"(module top #(parameter N=8) (input clk, input en, input d, input load, input [N-1:0] pv, output q, output [N-1:0] par);
  logic [N-1:0] r;
  genvar i;
  generate for (i = 0; i < N; i = i + 1) begin : g
    always @(posedge clk)
      if (load) r[i] <= pv[i];
      else if (en) r[i] <= (i == 0) ? d : r[i-1];
  end endgenerate
  assign q = r[N-1];
  assign par = r;
endmodule
)",
     nullptr, true, "load 1", "assign q = r[N-1];", "assign q = r[N-2];"},
    {"functions_and_tasks", R"(module top (input [7:0] a, input [7:0] b, output logic [7:0] s, output logic [3:0] ones, output logic [7:0] rev, output logic [7:0] mx);
  function automatic [3:0] popcnt(input [7:0] v);
    popcnt = 0;
    for (int i = 0; i < 8; i++) popcnt = popcnt + v[i];
  endfunction
  function automatic [7:0] reverse(input [7:0] v);
    for (int i = 0; i < 8; i++) reverse[i] = v[7-i];
  endfunction
  task automatic maxmin(input [7:0] x, input [7:0] y, output [7:0] hi, output [7:0] lo);
    if (x > y) begin hi = x; lo = y; end else begin hi = y; lo = x; end
  endtask
  logic [7:0] lo;
  always_comb begin
    ones = popcnt(a);
    rev = reverse(b);
    maxmin(a, b, mx, lo);
    s = mx - lo;
  end
endmodule
)",
     nullptr, false, "", "s = mx - lo;", "s = mx + lo;"},
    {"counters", R"(module top (input clk, input arst_n, input srst, input en, input up, output logic [5:0] c1, output logic [3:0] c2, output logic wrap);
  always_ff @(posedge clk or negedge arst_n)
    if (!arst_n) c1 <= 6'd5;
    else if (en) c1 <= up ? c1 + 1 : c1 - 1;
  always_ff @(posedge clk) begin
    wrap <= 0;
    if (srst) c2 <= 0;
    else if (c2 == 4'd9) begin c2 <= 0; wrap <= 1; end
    else c2 <= c2 + 1;
  end
endmodule
)",
     nullptr, true, "arst_n 0", "c1 <= up ? c1 + 1", "c1 <= up ? c1 + 2"},
    {"packed_structs", R"(typedef struct packed { logic [3:0] tag; logic v; logic [7:0] data; } ent_t;
module top (input clk, input ent_t in, input [1:0] sel, output ent_t out, output logic [3:0] tags_or);
  ent_t [3:0] regs;
  logic [3:0][7:0] arr;
  always_ff @(posedge clk) begin
    regs[sel] <= in;
    if (in.v) regs[sel].tag <= in.tag ^ 4'hf;
    arr[sel] <= in.data;
  end
  always_comb begin
    out = regs[sel];
    out.data = out.data + arr[sel];
    tags_or = '0;
    for (int i = 0; i < 4; i++) tags_or |= regs[i].tag;
  end
endmodule
)",
     R"(module top (input clk, input [12:0] in, input [1:0] sel, output reg [12:0] out, output reg [3:0] tags_or);
  reg [12:0] regs [0:3];
  reg [7:0] arr [0:3];
  always @(posedge clk) begin
    regs[sel] <= in;
    if (in[8]) regs[sel][12:9] <= in[12:9] ^ 4'hf;
    arr[sel] <= in[7:0];
  end
  always @* begin
    out = regs[sel];
    out[7:0] = out[7:0] + arr[sel];
    tags_or = regs[0][12:9] | regs[1][12:9] | regs[2][12:9] | regs[3][12:9];
  end
endmodule
)", true, "sel 0", "regs[sel][12:9] <= in[12:9] ^ 4'hf;", "regs[sel][12:9] <= in[12:9];"},
};

// Designs with state are checked over 6 cycles from the first (the RAMs and the multiplier
// make longer bounded checks slow).
TEST(Hdlx2ElaborateDesigns, WholeDesignsProvenAndChangesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    constexpr size_t kCount = sizeof kDesigns / sizeof kDesigns[0];
    ToolDir dir;
    std::vector<ToolRun> runs(kCount);
    RunOnThreads(kCount, 4, [&](size_t i) {
        const std::string source = dir.File(std::string(kDesigns[i].name) + ".sv");
        WriteFile(source, kDesigns[i].source);
        runs[i] = RunElaborate(source, "top", dir.File(std::string(kDesigns[i].name) + "_net.v"));
    });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < kCount; i++) {
        const WholeDesign &d = kDesigns[i];
        ASSERT_EQ(runs[i].status, 0) << d.name << "\n" << runs[i].err << runs[i].out;
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << d.name << runs[i].out;
        const std::string reference = d.reference ? d.reference : d.source;
        ASSERT_NE(reference.find(d.from), std::string::npos) << d.name;
        EquivCase proof;
        proof.name = d.name;
        proof.gold = dir.File(std::string(d.name) + "_gold.sv");
        proof.gate = dir.File(std::string(d.name) + "_net.v");
        proof.top = "top";
        proof.sv = true;
        if (d.has_state) {
            proof.steps = 6;
            proof.first_cycle = d.first_cycle;
        }
        WriteFile(proof.gold, reference);
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // The changed reference stands on the other side of the same proof.
    std::vector<EquivCase> changed = proofs;
    for (EquivCase &proof : changed) std::swap(proof.gold, proof.gate);
    const std::vector<int> refuted = MutantsRefused(changed, [&](size_t i, const std::string &model) {
        std::string text = model;
        text.replace(text.find(kDesigns[i].from), std::string(kDesigns[i].from).size(), kDesigns[i].to);
        return text;
    });
    for (size_t i = 0; i < kCount; i++) EXPECT_TRUE(refuted[i]) << "changed reference of " << kDesigns[i].name << " proven equal";
}

} // namespace
