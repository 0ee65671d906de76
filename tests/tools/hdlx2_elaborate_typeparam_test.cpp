// Type parameters in RTL elaboration through `hdlx2 --elaborate`: the type an instance or
// -G gives (built-in, packed arrays, typedefs of the instantiating unit, package types,
// packed structs and unions, enumerations, types sized by the parent's parameters) is the
// type of the unit's declarations and of its type comparisons, each distinct type a cell of
// its own; Yosys proves the written netlists equal to plain-Verilog models of them and
// refutes a changed one; what cannot be a type value is refused with a message.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const char kTypesPackage[] =
    "package tp;\n"
    "  typedef struct packed { logic [1:0] a; logic [1:0] b; } pair_t;\n"
    "  typedef struct packed { logic [1:0] a; logic [1:0] b; } twin_t;\n"
    "  typedef enum logic [1:0] { IDLE, BUSY, DONE } state_e;\n"
    "  typedef logic [4:0] five_t;\n"
    "endpackage\n";

// The types a type parameter is compared with, one result bit each: equal types (==) for
// the first seven, unequal (!=) for the last.
const char *const kComparedWith[] = {"logic [3:0]", "bit [3:0]",  "logic signed [3:0]", "int",
                                     "tp::pair_t",  "tp::state_e", "logic [4:1]",        "logic [7:0]"};

// Which comparisons hold for a type value.
struct Comparison {
    const char *actual;  // the instance's type value; null: the default, logic [7:0]
    unsigned bits;       // bit k: comparison k of kComparedWith holds
};

const Comparison kComparisons[] = {
    {nullptr, 0x00},
    {"logic [3:0]", 0x81},
    {"reg [3:0]", 0x81},             // reg and logic are one type
    {"nib_t", 0x81},                 // a typedef of the instantiating unit is its type
    {"bit [3:0]", 0x82},             // two-state
    {"logic signed [3:0]", 0x84},    // signed
    {"int", 0x88},
    {"bit signed [31:0]", 0x88},     // an integer atom is its vector
    {"integer", 0x80},               // four-state, not int
    {"pair_t", 0x90},                // a package type, imported
    {"tp::twin_t", 0x80},            // the same members in another declaration
    {"tp::state_e", 0xa0},
    {"logic [4:1]", 0xc0},           // the same width under other bounds
    {"logic [W-1:0]", 0x81},         // sized by the parent's parameter (W = 4)
    {"logic [0:3]", 0x80},
};

// A type comparison in a generate condition or in a constant chooses by the type the
// instance gave, not by the parameter's default.
TEST(Hdlx2ElaborateTypeParam, TypeComparisonsFollowTheGivenType)
{
    std::string unit = std::string(kTypesPackage) + "module kind #(parameter type T = logic [7:0]) (output [7:0] y);\n";
    const size_t columns = sizeof kComparedWith / sizeof kComparedWith[0];
    for (size_t k = 0; k < columns; k++) {
        const std::string op = k + 1 == columns ? "!=" : "==";
        const std::string bit = "y[" + std::to_string(k) + "]";
        if (k % 2) {
            // As a constant of the unit.
            unit += "  localparam bit C" + std::to_string(k) + " = type(T) " + op + " type(" + kComparedWith[k] + ");\n";
            unit += "  assign " + bit + " = C" + std::to_string(k) + ";\n";
        } else {
            unit += "  if (type(T) " + op + " type(" + kComparedWith[k] + ")) begin : c" + std::to_string(k) + "\n    assign " +
                    bit + " = 1'b1;\n  end else begin : n" + std::to_string(k) + "\n    assign " + bit + " = 1'b0;\n  end\n";
        }
    }
    unit += "endmodule\n";
    const size_t rows = sizeof kComparisons / sizeof kComparisons[0];
    const std::string ports = "input [3:0] a, output [" + std::to_string(8 * rows - 1) + ":0] y";
    std::string top = "module top #(parameter W = 4) (" + ports + ");\n  import tp::*;\n  typedef logic [3:0] nib_t;\n";
    std::string codes;
    for (size_t i = 0; i < rows; i++) {
        const Comparison &c = kComparisons[i];
        top += std::string("  kind ") + (c.actual ? std::string("#(.T(") + c.actual + ")) " : "") + "k" + std::to_string(i) +
               "(.y(y[" + std::to_string(8 * i + 7) + ":" + std::to_string(8 * i) + "]));\n";
        char code[8];
        snprintf(code, sizeof code, "%02x", c.bits);
        codes = "8'h" + std::string(code) + (codes.empty() ? "" : ", ") + codes;
    }
    top += "endmodule\n";
    const std::string reference = "module top(" + ports + ");\n  assign y = {" + codes + "};\nendmodule\n";
    ToolDir dir;
    if (!HasProgram("yosys")) {
        WriteFile(dir.File("compare.sv"), unit + top);
        const ToolRun run = RunElaborate(dir.File("compare.sv"), "top", dir.File("compare_net.v"));
        EXPECT_EQ(run.status, 0) << run.err;
        return;
    }
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {{"compare", unit + top, reference, false}});
    const std::vector<int> refused =
        MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    EXPECT_TRUE(refused[0]) << "mutant of the type comparisons proven equal";
}

}  // namespace
