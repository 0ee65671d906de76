// Declarations in RTL elaboration through `hdlx2 --elaborate`: variables whose types come
// from typedefs and type parameters reached through interface ports, ranges computed by lets
// and functions, and the messages of declarations that cannot be built. Each netlist is proven
// equal by Yosys to a reference written with plain types, and a changed reference refuted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct DeclDesign {
    const char *name;
    const char *source;
    const char *reference;
    bool has_state;
    const char *mutate_from;  // a piece of the reference, changed into mutate_to
    const char *mutate_to;
};

const DeclDesign kDeclDesigns[] = {
    // A let in a range whose argument is a parameter computed by the same let (and by a let
    // calling it), through a package.
    {"let_in_range",
     "package lp;\n"
     "  let max2(a, b) = (a > b) ? a : b;\n"
     "  let min2(a, b) = (a < b) ? a : b;\n"
     "  let clamp(v, lo = 0, hi = 255) = min2(max2(v, lo), hi);\n"
     "endpackage\n"
     "module top #(parameter int LAT = 3) (input logic clk, input logic d, output logic [11:0] h,\n"
     "                                     output logic [5:0] w);\n"
     "  import lp::*;\n"
     "  localparam int HI = clamp(LAT * 4, 2, 16);\n"
     "  localparam int LO = max2(LAT, 2);\n"
     "  logic [max2(HI, 8)-1:0] history;\n"
     "  logic [max2(LO, 1)+2:0] win;\n"
     "  always_ff @(posedge clk) history <= {history[10:0], d};\n"
     "  always_ff @(posedge clk) win <= {win[4:0], history[11]};\n"
     "  assign h = history;\n"
     "  assign w = win;\n"
     "endmodule\n",
     "module top(input clk, input d, output [11:0] h, output [5:0] w);\n"
     "  reg [11:0] history;\n"
     "  reg [5:0] win;\n"
     "  always @(posedge clk) history <= {history[10:0], d};\n"
     "  always @(posedge clk) win <= {win[4:0], history[11]};\n"
     "  assign h = history;\n"
     "  assign w = win;\n"
     "endmodule\n",
     true, "{win[4:0], history[11]}", "{win[4:0], history[10]}"},
    // Typedefs of an interface reached through a port: the interface's own typedefs and type
    // parameter take the port's actual's type (12 bits, not the default 8).
    {"interface_port_typedefs",
     "interface bus_if #(parameter type T = logic [7:0]) (input logic clk);\n"
     "  typedef T elem_t;\n"
     "  typedef elem_t [1:0] elem_pair_t;\n"
     "  elem_t data;\n"
     "  logic valid;\n"
     "  modport sink (input data, valid, clk);\n"
     "endinterface\n"
     "module cons (bus_if.sink bus, output logic [23:0] o, output logic [11:0] l, output int unsigned bits);\n"
     "  typedef bus.elem_t et;\n"
     "  typedef bus.elem_pair_t ept;\n"
     "  typedef bus.T pt;\n"
     "  et last;\n"
     "  ept hist;\n"
     "  pt other;\n"
     "  always_ff @(posedge bus.clk)\n"
     "    if (bus.valid) begin\n"
     "      last <= bus.data;\n"
     "      hist <= {hist[0], bus.data};\n"
     "      other <= ~last;\n"
     "    end\n"
     "  assign o = hist;\n"
     "  assign l = other;\n"
     "  assign bits = $bits(et) + $bits(ept) + $bits(pt);\n"
     "endmodule\n"
     "module top (input logic clk, input logic v, input logic [11:0] d, output logic [23:0] o,\n"
     "            output logic [11:0] l, output int unsigned bits);\n"
     "  bus_if #(.T(logic [11:0])) b (clk);\n"
     "  assign b.data = d;\n"
     "  assign b.valid = v;\n"
     "  cons u (.bus(b), .o, .l, .bits);\n"
     "endmodule\n",
     "module top(input clk, input v, input [11:0] d, output [23:0] o, output [11:0] l, output [31:0] bits);\n"
     "  reg [11:0] last, other;\n"
     "  reg [23:0] hist;\n"
     "  always @(posedge clk)\n"
     "    if (v) begin\n"
     "      last <= d;\n"
     "      hist <= {hist[11:0], d};\n"
     "      other <= ~last;\n"
     "    end\n"
     "  assign o = hist;\n"
     "  assign l = other;\n"
     "  assign bits = 32'd48;\n"
     "endmodule\n",
     true, "32'd48", "32'd40"},
};

// The netlist of each design equals its reference, and a changed reference is refuted.
TEST(Hdlx2ElaborateDecls, DeclarationsProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::vector<ProofDesign> designs;
    for (const DeclDesign &d : kDeclDesigns) {
        ASSERT_NE(std::string(d.reference).find(d.mutate_from), std::string::npos) << d.name;
        designs.push_back({d.name, d.source, d.reference, d.has_state});
    }
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    const size_t count = proofs.size();
    ASSERT_EQ(count, designs.size());
    std::vector<int> refuted(count, 0);
    RunOnThreads(count, 4, [&](size_t i) {
        ToolDir own;
        EquivCase proof = proofs[i];
        std::string changed = kDeclDesigns[i].reference;
        changed.replace(changed.find(kDeclDesigns[i].mutate_from), std::string(kDeclDesigns[i].mutate_from).size(),
                        kDeclDesigns[i].mutate_to);
        proof.gold = own.File("changed.sv");
        WriteFile(proof.gold, changed);
        std::string log;
        refuted[i] = !ProveEquivalent(own, {proof}, &log);
    });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refuted[i]) << "changed reference of " << kDeclDesigns[i].name;
}

} // namespace
