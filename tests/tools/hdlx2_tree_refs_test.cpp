// References across instances and interface-port actuals on the hierarchy tree (`--set
// hierarchy_tree_based_elaboration=1`): written netlists trace as their sources do under
// Icarus over 1,000 random cycles, whichever way nets of other netlists are written, and the
// actuals of interface ports are checked while the tree is built.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const std::vector<std::string> kTree = {"--set", "hierarchy_tree_based_elaboration=1"};

const char *const kUnits = R"(module leaf (input clk, input [3:0] d);
  reg [3:0] x;
  always @(posedge clk) x <= d;
endmodule
module mid (input clk, input [3:0] d);
  leaf u2(.clk(clk), .d(d));
endmodule
module outer (input clk, input [3:0] d);
  mid m(.clk(clk), .d(d + 4'd1));
endmodule
module drv (input clk, output [3:0] q);
  wire [3:0] w;
  reg [3:0] r;
  always @(posedge clk) r <= w ^ 4'ha;
  assign q = r;
endmodule
module src (input clk, input [3:0] d, output [3:0] q);
  reg [3:0] r;
  always @(posedge clk) r <= d ^ 4'h5;
  assign q = r;
endmodule
module sib (output [3:0] y);
  assign y = a.q + 4'd1;
endmodule
module ua (input clk, input [3:0] d);
  reg [3:0] x;
  always @(posedge clk) x <= d;
endmodule
module ub (input clk, input [3:0] d);
  reg [3:0] x;
  always @(posedge clk) x <= ~d;
endmodule
module probe (output [3:0] o);
  assign o = u.x;
endmodule
module mid_a (input clk, input [3:0] d, output [3:0] o);
  ua u(.clk(clk), .d(d));
  probe p(.o(o));
endmodule
module mid_b (input clk, input [3:0] d, output [3:0] o);
  ub u(.clk(clk), .d(d));
  probe p(.o(o));
endmodule
module upnet (output [3:0] y);
  assign y = top.g + top.r;
endmodule
module wrapup (output [3:0] y);
  upnet n(.y(y));
endmodule
module upsrc (output [3:0] y);
  assign y = top.a.r ^ 4'h3;
endmodule
module wrapsrc (output [3:0] y);
  upsrc n(.y(y));
endmodule
module wrap (output [3:0] o);
  probe p(.o(o));
endmodule
module wrap_a (input clk, input [3:0] d, output [3:0] o);
  ua u(.clk(clk), .d(d));
  wrap w(.o(o));
endmodule
module wrap_b (input clk, input [3:0] d, output [3:0] o);
  ub u(.clk(clk), .d(d));
  wrap w(.o(o));
endmodule
module gx (input clk, input [3:0] d);
  reg [3:0] x;
  always @(posedge clk) x <= d ^ 4'h3;
endmodule
module tprobe (output [3:0] o);
  assign o = top.g.x;
endmodule
module mp #(parameter P = 0) (input clk, input [3:0] d, output [3:0] o);
  ua u(.clk(clk), .d(d));
  probe p(.o(o));
endmodule
)";

const char *const kBench = R"(module tb;
  reg clk = 0;
  reg [3:0] d = 0;
  wire [7:0] y;
  integer i, seed = 13;
  top dut (.clk(clk), .d(d), .y(y));
  initial begin
    for (i = 0; i < 1000; i = i + 1) begin
      d = $random(seed);
      #1 clk = 1;
      #1 clk = 0;
      $display("%0d %h", i, y);
    end
  end
endmodule
)";

std::string Source(const char *body)
{
    return std::string(kUnits) + "module top (input clk, input [3:0] d, output [7:0] y);\n" + body + "endmodule\n";
}

// Each form of reference (down, up to a sibling, from the top, driving a net, up to a net of
// the top), with nets of other netlists allowed (with and without instance paths written for
// them) and closed into ports: every netlist traces as its source.
TEST(Hdlx2TreeRefs, IcarusTracesMatchSource)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    ToolDir dir;
    struct Design {
        const char *name;
        const char *body;  // of top (input clk, input [3:0] d, output [7:0] y)
    };
    const Design designs[] = {
        {"two_levels_down", "  mid u1(.clk(clk), .d(d));\n  mid u3(.clk(clk), .d(~d));\n  assign y = {u3.u2.x, u1.u2.x};\n"},
        {"upward_sibling", "  src a(.clk(clk), .d(d), .q());\n  sib b(.y(y[3:0]));\n  assign y[7:4] = a.r;\n"},
        {"top_reads_deep_register", "  outer deep(.clk(clk), .d(d ^ 4'h6));\n  mid u1(.clk(clk), .d(d));\n"
                                    "  assign y = {deep.m.u2.x, top.deep.m.u2.x ^ u1.u2.x};\n"},
        {"reference_drives_net", "  drv a(.clk(clk), .q(y[3:0]));\n  assign a.w = d + 4'd3;\n  assign y[7:4] = a.w;\n"},
        // One copy of the reading unit serves an instance in top and one below another unit.
        {"top_nets_from_below", "  wire [3:0] g = d ^ 4'h9;\n  reg [3:0] r;\n  always @(posedge clk) r <= d;\n"
                                "  upnet n1(.y(y[3:0]));\n  wrapup w(.y(y[7:4]));\n"},
        {"upward_from_shared_copy", "  src a(.clk(clk), .d(d), .q());\n  upsrc n1(.y(y[3:0]));\n  wrapsrc w(.y(y[7:4]));\n"},
        {"probes_of_two_units", "  wire [3:0] pa, pb;\n  mid_a ma(.clk(clk), .d(d), .o(pa));\n"
                                "  mid_b mb(.clk(clk), .d(d), .o(pb));\n  assign y = {pb, pa};\n"},
        // The name is written one level below the instance whose uses it keeps apart.
        {"probes_below_wrappers", "  wrap_a wa(.clk(clk), .d(d), .o(y[3:0]));\n  wrap_b wb(.clk(clk), .d(d), .o(y[7:4]));\n"},
        {"probes_reaching_one_shared_sibling", "  mp #(0) a(.clk(clk), .d(d), .o(y[3:0]));\n  mp #(1) b(.clk(clk), .d(~d), .o(y[7:4]));\n"},
        {"probes_of_one_top_register", "  gx g(.clk(clk), .d(d));\n  tprobe t1(.o(y[3:0]));\n  tprobe t2(.o(y[7:4]));\n"},
    };
    struct Road {
        const char *suffix;
        std::vector<std::string> options;
    };
    const std::vector<Road> roads = {
        {"_net", {"--set", "db_allow_external_nets=1"}},
        {"_paths",
         {"--set", "db_allow_external_nets=1", "--set", "db_verilog_writer_write_instance_path_for_cross_module_references=1"}},
        {"_closed", {"--set", "db_allow_external_nets=0"}},
    };
    WriteText(dir.File("tb.sv"), kBench);
    std::string command = "cd '" + dir.Path() + "'";
    auto simulate = [&command](const std::string &stem, const std::string &file) {
        command += " && echo '=== " + stem + "' && iverilog -g2012 -s tb -o " + stem + ".vvp tb.sv " + file + " && vvp -n " + stem + ".vvp";
    };
    for (const Design &d : designs) {
        const std::string name = d.name;
        WriteText(dir.File(name + ".sv"), Source(d.body));
        simulate(name, name + ".sv");
        for (const Road &road : roads) {
            std::vector<std::string> options = kTree;
            options.insert(options.end(), road.options.begin(), road.options.end());
            const std::string netlist = name + road.suffix + ".v";
            const ToolRun run = RunElaborate(dir.File(name + ".sv"), "top", dir.File(netlist), options);
            ASSERT_EQ(run.status, 0) << name << road.suffix << run.out << run.err;
            simulate(name + road.suffix, netlist);
        }
    }
    // The negative control: a source changed in the unit a reference reads.
    std::string changed = Source(designs[3].body);
    changed.replace(changed.find("4'ha"), 4, "4'hb");
    WriteText(dir.File("changed.sv"), changed);
    simulate("changed", "changed.sv");
    const ToolRun traces = RunShell(command);
    ASSERT_EQ(traces.status, 0) << traces.out << traces.err;
    std::map<std::string, std::string> sections = OutputSections(traces.out);
    for (const Design &d : designs) {
        const std::string &gold = sections[d.name];
        EXPECT_EQ(CountOf(gold, "\n"), 1000u) << d.name << gold;
        for (const Road &road : roads) EXPECT_EQ(sections[std::string(d.name) + road.suffix], gold) << d.name << road.suffix;
    }
    EXPECT_NE(sections["changed"], sections["reference_drives_net_net"]);
    EXPECT_EQ(CountOf(sections["changed"], "\n"), 1000u);
}

// A shared node whose names (or those of the nodes below it) reach different instances from
// two of its uses gives the second use a copy of its own, numbered apart, and so does every
// instance on the way down to such a name; uses whose names reach the same nodes share one
// node and one cell.
TEST(Hdlx2TreeRefs, ReferencesKeepCopiesApart)
{
    ToolDir dir;
    struct Case {
        const char *name;
        const char *body;  // of top (input clk, input [3:0] d, output [7:0] y)
        std::vector<std::string> nodes;  // of --hier, below the top's own line
        std::vector<std::string> cells;  // modules of the netlist, in order
    };
    const Case cases[] = {
        {"sibling_of_two_units",
         "  mid_a ma(.clk(clk), .d(d), .o(y[3:0]));\n  mid_b mb(.clk(clk), .d(d), .o(y[7:4]));\n",
         {"node top.ma instance mid_a mid_a", "node top.ma.u instance ua ua", "node top.ma.p instance probe probe",
          "node top.mb instance mid_b mid_b", "node top.mb.u instance ub ub", "node top.mb.p instance probe probe index=1"},
         {"top", "mid_a", "ua_c", "probe", "mid_b", "ub_c", "probe_1"}},
        {"one_unit_twice",
         "  mid_a m1(.clk(clk), .d(d), .o(y[3:0]));\n  mid_a m2(.clk(clk), .d(~d), .o(y[7:4]));\n",
         {"node top.m1 instance mid_a mid_a", "node top.m1.u instance ua ua", "node top.m1.p instance probe probe",
          "node top.m2 instance mid_a mid_a shared=top.m1"},
         {"top", "mid_a", "ua_c", "probe"}},
        // Two units of other signatures whose u share one node: the probes reach that node.
        {"one_shared_sibling", "  mp #(0) a(.clk(clk), .d(d), .o(y[3:0]));\n  mp #(1) b(.clk(clk), .d(~d), .o(y[7:4]));\n",
         {"node top.a instance mp mp params: P=0", "node top.a.u instance ua ua", "node top.a.p instance probe probe",
          "node top.b instance mp mp(P=1) params: P=1", "node top.b.u instance ua ua shared=top.a.u",
          "node top.b.p instance probe probe shared=top.a.p"},
         {"top", "mp", "ua_c", "probe", "\\mp(P=1)"}},
        {"register_of_the_top", "  gx g(.clk(clk), .d(d));\n  tprobe t1(.o(y[3:0]));\n  tprobe t2(.o(y[7:4]));\n",
         {"node top.g instance gx gx", "node top.t1 instance tprobe tprobe", "node top.t2 instance tprobe tprobe shared=top.t1"},
         {"top", "gx_c", "tprobe"}},
        {"below_wrappers",
         "  wrap_a wa(.clk(clk), .d(d), .o(y[3:0]));\n  wrap_b wb(.clk(clk), .d(d), .o(y[7:4]));\n"
         "  wrap_a wc(.clk(clk), .d(~d), .o());\n",
         {"node top.wa instance wrap_a wrap_a", "node top.wa.u instance ua ua", "node top.wa.w instance wrap wrap",
          "node top.wa.w.p instance probe probe", "node top.wb instance wrap_b wrap_b", "node top.wb.u instance ub ub",
          "node top.wb.w instance wrap wrap index=1", "node top.wb.w.p instance probe probe index=1",
          "node top.wc instance wrap_a wrap_a shared=top.wa"},
         {"top", "wrap_a", "ua_c", "wrap", "probe", "wrap_b", "ub_c", "wrap_1", "probe_1"}},
    };
    for (const Case &c : cases) {
        const std::string source = Source(c.body);
        const ToolRun hier = RunHier(dir, std::string(c.name) + ".sv", source, {"--top", "top"});
        ASSERT_EQ(hier.status, 0) << c.name << hier.out << hier.err;
        std::vector<std::string> nodes = {"node top top top top"};
        nodes.insert(nodes.end(), c.nodes.begin(), c.nodes.end());
        EXPECT_EQ(JoinLines(HierNodeLines(hier.out)), JoinLines(nodes)) << c.name;
        const std::string file = dir.File(std::string(c.name) + "_e.sv");
        WriteText(file, source);
        const std::string netlist = dir.File(std::string(c.name) + ".v");
        const ToolRun run = RunElaborate(file, "top", netlist, kTree);
        ASSERT_EQ(run.status, 0) << c.name << run.out << run.err;
        std::vector<std::string> cells;
        std::istringstream lines(ReadFile(netlist));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("module ", 0) == 0 && line.find("DRAVIK_") == std::string::npos)
                cells.push_back(line.substr(7, line.find(' ', 7) - 7));
        EXPECT_EQ(JoinLines(cells), JoinLines(c.cells)) << c.name;
    }
}

// Upward names that cannot be read or driven through ports are refused on both roads, each
// once, with no netlist written (a memory read whole wrote a unit driving nothing): a net its
// unit drives too, a variable, an assignment in a process.
TEST(Hdlx2TreeRefs, UpwardNamesRefused)
{
    ToolDir dir;
    struct Case {
        const char *name;
        const char *unit;  // body of module low (input clk, input [3:0] d, output [3:0] o)
        const char *message;
    };
    const Case cases[] = {
        {"memory_read_whole", "  assign o = top.m;\n", "(2): ERROR: this name is not yet supported for synthesis (VERI-1333)"},
        {"net_driven", "  assign top.g = d;\n  assign o = d;\n",
         "(2): ERROR: an assignment from an instance to a name its unit drives is not yet supported for synthesis (VERI-1333)"},
        {"variable_driven", "  assign top.r = d;\n  assign o = d;\n",
         "(2): ERROR: an assignment to a name out of this unit is not yet supported for synthesis (VERI-1333)"},
        {"variable_assigned_in_process", "  always @(posedge clk) top.r <= d;\n  assign o = d;\n",
         "(2): ERROR: an assignment in a process to a name out of this unit is not yet supported for synthesis (VERI-1333)"},
    };
    const char *const top = "module top (input clk, input [3:0] d, output [3:0] y);\n  wire [3:0] g = ~d;\n  reg [3:0] r;\n"
                            "  reg [3:0] m [0:3];\n  always @(posedge clk) m[d[1:0]] <= d;\n"
                            "  low l(.clk(clk), .d(d), .o(y));\nendmodule\n";
    for (const Case &c : cases) {
        const std::string source = "module low (input clk, input [3:0] d, output [3:0] o);\n" + std::string(c.unit) + "endmodule\n" + top;
        for (const char *road : {"1", "0"}) {
            const std::string stem = std::string(c.name) + "_" + road;
            const std::string file = dir.File(stem + ".sv");
            WriteText(file, source);
            const ToolRun run = RunElaborate(file, "top", dir.File(stem + ".v"),
                                             {"--set", std::string("hierarchy_tree_based_elaboration=") + road});
            const std::string all = run.out + run.err;
            EXPECT_EQ(run.status, 1) << stem << all;
            EXPECT_EQ(CountOf(all, stem + ".sv" + c.message), 1u) << stem << all;
            EXPECT_EQ(CountOf(all, "ERROR"), 1u) << stem << all;
            EXPECT_TRUE(ReadFile(dir.File(stem + ".v")).empty()) << stem;
        }
    }
}

const char *const kInterface = R"(interface bus_if;
  logic [3:0] v;
  modport dev(input v);
endinterface
module rd (bus_if p, output [3:0] o);
  assign o = p.v;
endmodule
module rd2 (bus_if p [1:0], output [3:0] o);
  assign o = p[0].v ^ p[1].v;
endmodule
)";

// Actuals of interface ports as the tree is built (--hier) and on the tree road's
// --elaborate: each fault reported once, at its actual, before any copy is elaborated; the
// valid forms build their trees.
TEST(Hdlx2TreeRefs, InterfacePortActualsChecked)
{
    ToolDir dir;
    struct Case {
        const char *name;
        const char *body;          // of top (input [3:0] d, output [15:0] y)
        const char *tree_message;  // reported while the tree is built (null: nothing of kIds)
        int tree_status;           // of --hier
        const char *elab_message;  // reported by --elaborate, which fails (null: not run)
    };
    const char *const twice = "ERROR: port 'p' is already connected (VERI-1265)";
    const char *const variable = "ERROR: formal port 'p' expects a modport or interface instance actual (VERI-1274)";
    const char *const eight = "ERROR: width of actual 8 differs from expected width of formal 1 or 4 for port 'p' (VERI-2052)";
    const char *const against = "ERROR: index is always out of bounds for array 'b' (VERI-1056)";
    const Case cases[] = {
        {"connected_twice", "  bus_if b1(); bus_if b2();\n  rd r(.p(b1), .p(b2), .o(y[3:0]));\n", nullptr, 0, twice},
        {"plain_variable", "  logic [3:0] x;\n  rd r(.p(x), .o(y[3:0]));\n", variable, 1, variable},
        {"plain_variable_by_position", "  wire [3:0] x;\n  rd r(x, y[3:0]);\n", variable, 1, variable},
        {"four_on_four_elements", "  bus_if b[3:0]();\n  rd r[3:0](.p(b), .o(y));\n", nullptr, 0, nullptr},
        {"one_on_four_elements", "  bus_if b();\n  rd r[3:0](.p(b), .o(y));\n", nullptr, 0, nullptr},
        {"eight_on_four_elements", "  bus_if b[7:0]();\n  rd r[3:0](.p(b), .o(y));\n", eight, 1, eight},
        {"slice_of_eight_on_four", "  bus_if b[7:0]();\n  rd r[3:0](.p(b[5:2]), .o(y));\n", nullptr, 0, nullptr},
        {"concatenation_on_array_formal", "  bus_if b1(); bus_if b2();\n  rd2 r(.p({b1, b2}), .o(y[3:0]));\n",
         "WARNING: concatenation or multi-concatenation actual cannot be used with array formal port 'p' (VERI-2288)", 0, nullptr},
        {"one_element_concatenation", "  bus_if b1();\n  rd r(.p({b1}), .o(y[3:0]));\n", nullptr, 0, nullptr},
        {"range_against_direction", "  bus_if b[3:0]();\n  rd2 r(.p(b[0:1]), .o(y[3:0]));\n", against, 1, against},
        {"range_with_direction", "  bus_if b[3:0]();\n  rd2 r(.p(b[1:0]), .o(y[3:0]));\n", nullptr, 0, nullptr},
        {"indexed_part_select", "  bus_if b[3:0]();\n  rd2 r(.p(b[0+:2]), .o(y[3:0]));\n", nullptr, 0, nullptr},
        {"modport_of_instance", "  bus_if b();\n  rd r(.p(b.dev), .o(y[3:0]));\n", nullptr, 0, nullptr},
    };
    const char *const kIds[] = {"VERI-1265", "VERI-1274", "VERI-2052", "VERI-2288", "VERI-1056"};
    for (const Case &c : cases) {
        const std::string source = std::string(kInterface) + "module top (input [3:0] d, output [15:0] y);\n" + c.body + "endmodule\n";
        const ToolRun hier = RunHier(dir, std::string(c.name) + ".sv", source, {"--top", "top"});
        const std::string all = hier.out + hier.err;
        EXPECT_EQ(hier.status, c.tree_status) << c.name << all;
        if (c.tree_message) {
            EXPECT_EQ(CountOf(all, c.tree_message), 1u) << c.name << all;
            // At the instantiation's line (the body starts at line 12).
            const std::string body = c.body;
            const size_t line = 12 + CountOf(body.substr(0, body.find("  rd")), "\n");
            EXPECT_EQ(CountOf(all, std::string(c.name) + ".sv(" + std::to_string(line) + "): " + c.tree_message), 1u)
                << c.name << all;
        } else {
            for (const char *id : kIds) EXPECT_EQ(CountOf(all, id), 0u) << c.name << " " << id << all;
        }
        if (!c.elab_message) continue;
        const std::string file = dir.File(std::string(c.name) + "_e.sv");
        WriteText(file, source);
        const std::string output = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = RunElaborate(file, "top", output, kTree);
        EXPECT_EQ(run.status, 1) << c.name << run.out << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, c.elab_message), 1u) << c.name << run.out << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, "VERI-1333"), 0u) << c.name << run.out << run.err;
        EXPECT_TRUE(ReadFile(output).empty()) << c.name;
    }
}

} // namespace
