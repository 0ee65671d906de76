// Static elaboration followed by RTL elaboration, in one run and through the printed design:
// the names static elaboration rewrites (generated scopes taken apart into escaped names,
// members of constant structures, instances inside generated scopes) must elaborate to the
// design the source means.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// Takes small designs through the tool along three roads: RTL elaboration alone, static and RTL
// elaboration in one run, and RTL elaboration of the text that static elaboration prints. The
// netlists land in one scratch directory under names built from the case name, and the proofs are
// gathered in a list and judged together by Yosys at the end. The netlist of the plain road is the
// reference for the other two. The second test uses the plain road only, comparing two spellings
// of one design.
bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// The name doubles as file stem and proof name, so it must be unique in the table and usable in a
// path. Each source must define a module called top, the unit the proofs compare.
struct NameCase {
    const char *name;
    const char *source;
    const char *printed;  // a text the print must hold ("" for none)
};

// The first row must stay first and keep the text Cfg.regions[1].mask, because the end of the test
// edits that source and reuses its netlist.
const NameCase kNameCases[] = {
    {"member_element_of_constant_structure",
     "package p;\n"
     "  typedef struct packed { logic [3:0] mask; logic e; } r_t;\n"
     "  typedef struct packed { r_t [1:0] regions; logic [3:0] x; } c_t;\n"
     "endpackage\n"
     "module top #(parameter p::c_t Cfg = '{regions: '{'{4'h3, 1'b1}, '{4'h5, 1'b0}}, x: 4'h1})\n"
     "    (input [3:0] a, output y, output z);\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    localparam p::r_t R = Cfg.regions[i];\n"
     "    if (i == 0) begin : h\n"
     "      assign y = R.e && (a == Cfg.regions[0].mask);\n"
     "    end\n"
     "  end\n"
     "  assign z = Cfg.regions[1].mask == a;\n"
     "endmodule\n",
     "Cfg.regions[1].mask"},
    {"net_of_generated_scope_read_through_instance",
     "module sub(input [3:0] a, output [3:0] y);\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    wire [3:0] m = a + 4'(i + 1);\n"
     "  end\n"
     "  assign y = g[0].m;\n"
     "endmodule\n"
     "module top(input [3:0] a, output [3:0] y, output [1:0] p);\n"
     "  sub u(a, y);\n"
     "  assign p = u.g[1].m[2:1];\n"
     "endmodule\n",
     "u.\\g[1].m [2:1]"},
    {"instance_of_generated_scope_and_own_unit_name",
     "module lane #(parameter int G = 1) (input [7:0] d, output [7:0] q);\n"
     "  logic [7:0] acc;\n"
     "  assign acc = d * 8'(G);\n"
     "  assign q = acc ^ 8'h5a;\n"
     "endmodule\n"
     "module top(input [7:0] d, output [7:0] pa, output [7:0] pb);\n"
     "  for (genvar i = 0; i < 2; i++) begin : g\n"
     "    wire [7:0] tap;\n"
     "    lane #(.G(i + 2)) u (.d(d ^ 8'(i)), .q(tap));\n"
     "  end\n"
     "  assign pa = g[1].u.acc;\n"
     "  assign pb = top.g[0].tap;\n"
     "endmodule\n",
     "top.\\g[0].tap"},
};

// Each design elaborates alone, after static elaboration in the same run, and from the
// printed design; the three netlists are proven equal, and a changed design is told apart.
TEST(ElaborateStaticThenRtl, RewrittenNamesElaborate)
{
    ToolDir dir;
    std::vector<EquivCase> proofs;
    for (const NameCase &c : kNameCases) {
        SCOPED_TRACE(c.name);
        const std::string stem = c.name;
        ASSERT_TRUE(WriteFile(dir.File(stem + ".sv"), c.source));
        // The reference netlist: static elaboration has no part in it.
        const ToolRun alone = RunTool({"-m", "sv2017", "--elaborate", "-o", dir.File(stem + ".alone.v"), dir.File(stem + ".sv")});
        ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
        const ToolRun both = RunTool({"-m", "sv2017", "--elaborate-static", "--elaborate", "-o", dir.File(stem + ".both.v"),
                                      dir.File(stem + ".sv")});
        // A failure here is recorded without ending the test, so the road through the print is
        // still tried for the same design.
        EXPECT_EQ(both.status, 0) << both.out << both.err;
        EXPECT_FALSE(Has(both.out + both.err, "ERROR")) << both.out << both.err;
        const ToolRun print = RunTool({"-m", "sv2017", "--elaborate-static", "--print", dir.File(stem + ".print.sv"),
                                       dir.File(stem + ".sv")});
        ASSERT_EQ(print.status, 0) << print.out << print.err;
        const std::string printed = ReadFile(dir.File(stem + ".print.sv"));
        // The match is literal, spacing included: in `u.\g[1].m [2:1]` the blank ends the escaped
        // identifier, which makes [2:1] a select and not part of the name.
        EXPECT_TRUE(Has(printed, c.printed)) << printed;
        // Reads the printed file, not the source, so the print has to stand as a design by itself.
        const ToolRun again = RunTool({"-m", "sv2017", "--elaborate", "-o", dir.File(stem + ".again.v"), dir.File(stem + ".print.sv")});
        EXPECT_EQ(again.status, 0) << again.out << again.err;
        EXPECT_FALSE(Has(again.out + again.err, "ERROR")) << again.out << again.err;
        // Two proofs per design against the same gold; if both hold, the two gates equal each
        // other as well.
        for (const char *side : {".both.v", ".again.v"}) {
            EquivCase proof;
            proof.name = stem + side;
            proof.gold = dir.File(stem + ".alone.v");
            proof.gate = dir.File(stem + side);
            proof.top = "top";
            proofs.push_back(proof);
        }
    }
    // Without Yosys the test ends here as passed, having checked the runs, messages and printed
    // text only.
    if (!HasProgram("yosys")) return;
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // A changed design (another element of the constant structure) is told apart.
    std::string changed = kNameCases[0].source;
    // The searched text is 19 characters long and occurs once in that source. The leftmost pattern
    // element fills regions[1], so its mask is 3 and that of regions[0] is 5: z changes from a ==
    // 3 to a == 5.
    changed.replace(changed.find("Cfg.regions[1].mask"), 19, "Cfg.regions[0].mask");
    ASSERT_TRUE(WriteFile(dir.File("changed.sv"), changed));
    const ToolRun mutant = RunTool({"-m", "sv2017", "--elaborate", "-o", dir.File("changed.v"), dir.File("changed.sv")});
    ASSERT_EQ(mutant.status, 0) << mutant.out << mutant.err;
    EquivCase refuted;
    refuted.name = "changed";
    refuted.gold = dir.File("changed.v");
    // Written by the loop above for the first row, from the unchanged source.
    refuted.gate = dir.File(std::string(kNameCases[0].name) + ".both.v");
    refuted.top = "top";
    EXPECT_FALSE(ProveEquivalent(dir, {refuted}, &log));
}

// A unit's own name in front of a name of it (`top.x` in top) reads the identifier.
TEST(ElaborateStaticThenRtl, OwnUnitNameReadsTheIdentifier)
{
    ToolDir dir;
    // Both sources compute (a ^ 9) + 1, for example 10 for a = 0, and differ only in writing top.w
    // or w.
    const std::string with_name = "module top(input [3:0] a, output [3:0] y);\n  wire [3:0] w = a ^ 4'h9;\n"
                                  "  assign y = top.w + 4'd1;\nendmodule\n";
    const std::string plain = "module top(input [3:0] a, output [3:0] y);\n  wire [3:0] w = a ^ 4'h9;\n"
                              "  assign y = w + 4'd1;\nendmodule\n";
    ASSERT_TRUE(WriteFile(dir.File("named.sv"), with_name));
    ASSERT_TRUE(WriteFile(dir.File("plain.sv"), plain));
    const ToolRun named = RunTool({"-m", "sv2017", "--elaborate", "-o", dir.File("named.v"), dir.File("named.sv")});
    ASSERT_EQ(named.status, 0) << named.out << named.err;
    const ToolRun reference = RunTool({"-m", "sv2017", "--elaborate", "-o", dir.File("plain.v"), dir.File("plain.sv")});
    ASSERT_EQ(reference.status, 0) << reference.out << reference.err;
    if (!HasProgram("yosys")) return;
    EquivCase proof;
    proof.name = "own_name";
    // The spelling without the unit name is the reference.
    proof.gold = dir.File("plain.v");
    proof.gate = dir.File("named.v");
    proof.top = "top";
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, {proof}, &log)) << log;
}

} // namespace
