// Port actuals of interface instances whose width is not the formal's, through `hdlx2
// --elaborate` on both roads: an element of an instance array takes its own part of an actual
// as wide as all elements (the right-most element the low bits), or the whole actual when it
// is as wide as the formal; a single instance takes an actual of another width with a
// warning; an array actual of any other width is refused. Yosys proves each netlist equal to
// a plain model (it cannot read interface arrays) and refutes a changed model.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const char kInterface[] =
    "interface dif (input [7:0] d);\n"
    "  wire [7:0] q = d;\n"
    "endinterface\n";

struct Design {
    const char *name;
    const char *source;  // after kInterface; the top is "top"
    const char *reference;
    const char *mutate_from;
    const char *mutate_to;
};

const Design kDesigns[] = {
    // Four elements of 8 bits on a 32-bit actual: top[3] the high byte, top[0] the low one.
    {"descending_array_splits_the_actual",
     "module top (input [31:0] x, output [31:0] y);\n"
     "  dif a [3:0] (.d(x));\n"
     "  assign y = {a[3].q, a[2].q, a[1].q, a[0].q};\n"
     "endmodule\n",
     "module top (input [31:0] x, output [31:0] y);\n"
     "  assign y = x;\n"
     "endmodule\n",
     "assign y = x;", "assign y = {x[7:0], x[15:8], x[23:16], x[31:24]};"},
    // The left-most element takes the high bits whichever way the range runs.
    {"ascending_array_splits_the_actual",
     "module top (input [15:0] v, output [7:0] hi, output [7:0] lo);\n"
     "  dif b [0:1] (.d(v));\n"
     "  assign hi = b[0].q;\n"
     "  assign lo = b[1].q;\n"
     "endmodule\n",
     "module top (input [15:0] v, output [7:0] hi, output [7:0] lo);\n"
     "  assign hi = v[15:8];\n"
     "  assign lo = v[7:0];\n"
     "endmodule\n",
     "assign hi = v[15:8];", "assign hi = v[7:0];"},
    // An actual as wide as the formal goes whole to every element.
    {"formal_wide_actual_reaches_every_element",
     "module top (input [7:0] k, output [15:0] u);\n"
     "  dif e [1:0] (.d(k));\n"
     "  assign u = {e[1].q, e[0].q};\n"
     "endmodule\n",
     "module top (input [7:0] k, output [15:0] u);\n"
     "  assign u = {k, k};\n"
     "endmodule\n",
     "assign u = {k, k};", "assign u = {k, ~k};"},
    // A single instance on a narrower actual: zero-extended (and warned of, below).
    {"single_instance_extends_a_narrow_actual",
     "module top (input [5:0] s, output [7:0] t);\n"
     "  dif c (.d(s));\n"
     "  assign t = c.q;\n"
     "endmodule\n",
     "module top (input [5:0] s, output [7:0] t);\n"
     "  assign t = {2'b00, s};\n"
     "endmodule\n",
     "{2'b00, s}", "{2'b10, s}"},
};

TEST(Hdlx2ElaborateInterfaceWidths, ElementPartsProvenOnBothRoads)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    std::vector<ProofDesign> designs;
    std::vector<ReferenceChange> changes;
    for (const char *road : {"1", "0"}) {
        for (const auto &d : kDesigns) {
            designs.push_back({std::string(d.name) + "_road" + road, std::string(kInterface) + d.source, d.reference,
                               false, {"--set", std::string("hierarchy_tree_based_elaboration=") + road}});
            changes.push_back({d.mutate_from, d.mutate_to});
        }
    }
    ExpectProvenAndChangesRefuted(designs, changes);
}

// The messages of actuals of another width, on both roads.
TEST(Hdlx2ElaborateInterfaceWidths, OtherWidthsReported)
{
    struct Case {
        const char *name;
        const char *source;  // after kInterface
        int status;
        std::vector<std::string> expect;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"array_actual_neither_element_nor_whole_width",
         "module top (input [29:0] z, output [7:0] y);\n"
         "  dif b [3:0] (.d(z));\n"
         "  assign y = b[2].q;\n"
         "endmodule\n",
         1, {"(5): ERROR: width 30 of actual differs from width 8 of formal port 'd' (VERI-1903)"}, {"VERI-1330"}},
        {"single_instance_of_another_width",
         "module top (input [5:0] s, output [7:0] y);\n"
         "  dif c (.d(s));\n"
         "  assign y = c.q;\n"
         "endmodule\n",
         0, {"(5): WARNING: actual bit length 6 differs from formal bit length 8 for port 'd' (VERI-1330)"},
         {"VERI-1903", "ERROR"}},
        {"array_parts_are_silent",
         "module top (input [31:0] x, output [7:0] y);\n"
         "  dif a [3:0] (.d(x));\n"
         "  assign y = a[2].q;\n"
         "endmodule\n",
         0, {}, {"VERI-1903", "VERI-1330", "ERROR"}},
    };
    for (const auto &c : cases) {
        for (const char *road : {"1", "0"}) {
            SCOPED_TRACE(std::string(c.name) + " road " + road);
            const std::string src = TempPath(c.name) + ".sv";
            WriteText(src, std::string(kInterface) + c.source);
            const ToolRun run = RunElaborate(src, "top", src + ".net.v",
                                             {"-m", "sv2017", "--set", std::string("hierarchy_tree_based_elaboration=") + road});
            const std::string all = run.out + run.err;
            EXPECT_EQ(run.status, c.status) << all;
            for (const auto &e : c.expect) EXPECT_NE(all.find(e), std::string::npos) << e << "\n" << all;
            for (const auto &a : c.absent) EXPECT_EQ(all.find(a), std::string::npos) << a << "\n" << all;
        }
    }
}

}  // namespace
