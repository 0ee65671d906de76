// `--save-tree FILE` and `--restore-tree FILE`: a tree built by --hier or by tree-based
// --elaborate is written to a file and read back by a later run, which prints the same node
// lines without building it again and elaborates netlists Yosys proves equal to the source
// and byte for byte equal to those of construction. Foreign, later, damaged and stale files,
// and files of other tops, other overrides or other settings, are refused with their
// messages; the tree is then built from the sources (same node lines as a fresh build) and
// the run ends with 1.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const std::vector<std::string> kTree = {"--set", "hierarchy_tree_based_elaboration=1"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string> &more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The output lines that are neither node lines nor the analysis banner nor the tree file's
// own infos: what construction would report.
std::vector<std::string> OtherLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty() || line.rfind("node ", 0) == 0 || line.rfind("-- Analyzing", 0) == 0 ||
            line.find("(HIER-1012)") != std::string::npos || line.find("(HIER-1001)") != std::string::npos)
            continue;
        lines.push_back(line);
    }
    return lines;
}

// A written netlist without the source locations of its comments (the sources of two runs
// have different paths).
std::string WithoutLocations(const std::string &netlist)
{
    std::string out;
    size_t at = 0;
    while (at < netlist.size()) {
        size_t end = netlist.find('\n', at);
        if (end == std::string::npos) end = netlist.size();
        std::string line = netlist.substr(at, end - at);
        const size_t comment = line.find("   // ");
        if (comment != std::string::npos) line.erase(comment);
        out += line + "\n";
        at = end + 1;
    }
    return out;
}

struct TreeDesign {
    const char *name;
    std::string source;
    std::vector<std::string> args;
};

// Folding, -G, generates of each kind, arrays, packages, type and class parameters, unknown
// and nested units: restored, each prints the lines construction printed and nothing else.
TEST(Hdlx2TreeFile, HierRoundTrip)
{
    ToolDir dir;
    const std::string leaf = "module leaf #(parameter X = 1) (input a, output y);\n  assign y = a;\nendmodule\n";
    const TreeDesign designs[] = {
        {"folding",
         leaf + "module mid #(parameter W = 8) (input a, output y);\n  leaf #(W) l(.a(a), .y(y));\nendmodule\n"
                "module top #(parameter K = 2) (input [3:0] a, output [3:0] y);\n"
                "  mid #(4) u1(.a(a[0]), .y(y[0]));\n  mid #(4) u2(.a(a[1]), .y(y[1]));\n"
                "  mid #(K) u3(.a(a[2]), .y(y[2]));\n  mid u4(.a(a[3]), .y(y[3]));\nendmodule\n",
         {"-G", "K=16"}},
        {"generates",
         leaf + "module top #(parameter N = 3, parameter M = 1) (input [3:0] a, output [3:0] y);\n"
                "  genvar i;\n  for (i = 0; i < N; i = i + 1) begin : g\n    leaf #(i) u(.a(a[i]), .y(y[i]));\n  end\n"
                "  if (M == 1) begin : c\n    leaf #(7) k(.a(a[3]), .y(y[3]));\n  end else begin : d\n"
                "    leaf #(8) k(.a(a[3]), .y(y[3]));\n  end\n"
                "  case (N)\n    3: begin : three\n      leaf #(3) t(.a(a[0]), .y());\n    end\n"
                "    default: begin : other\n      leaf #(0) t(.a(a[0]), .y());\n    end\n  endcase\nendmodule\n",
         {}},
        {"arrays",
         leaf + "module top (input [5:0] a, output [5:0] y);\n  leaf #(5) row [1:0][2:0] (.a(a), .y(y));\n"
                "  leaf #(2) one [3:3] (.a(a[0]), .y());\nendmodule\n",
         {}},
        {"packages_and_types",
         "package pk;\n  localparam int P = 5;\n  typedef logic [P-1:0] word_t;\n"
         "  class C #(parameter int W = 1);\n    localparam int K = W * 2;\n  endclass\nendpackage\n"
         "module tp #(parameter type T = logic, parameter int V = 0) (input T a, output T y);\n"
         "  assign y = a;\nendmodule\n"
         "module top (input [4:0] a, output [4:0] y, output [7:0] z);\n  import pk::*;\n"
         "  typedef C#(4) c4;\n  tp #(.T(word_t), .V(P)) u(.a(a), .y(y));\n"
         "  tp #(.T(logic [7:0]), .V(c4::K)) w(.a({3'b0, a}), .y(z));\nendmodule\n",
         {}},
        {"values",
         "module tp #(parameter int V = 0, parameter string S = \"x\", parameter logic [3:0] A [2] = '{1, 2},\n"
         "            parameter real R = 0.5, parameter logic [69:0] L = 0, parameter U = 'z) (input a, output y);\n"
         "  assign y = a;\nendmodule\n"
         "module top #(parameter K = 3) (input a, output [2:0] y);\n"
         "  tp #(.V(K + 1), .S(\"hello\"), .A('{4'hx, 4'b1z01}), .R(2.25), .L({35'h7_ffff_ffff, 35'sd1})) u(.a(a), .y(y[0]));\n"
         "  tp #(.V(-5), .U('1), .L(70'bx1z)) w(.a(a), .y(y[1]));\n  tp #(.A('{2{4'd9}})) v(.a(a), .y(y[2]));\nendmodule\n",
         {"-G", "K=2+2*3"}},
        {"dotted_overrides",
         leaf + "module mid #(parameter W = 8) (input a, output y);\n  leaf #(W) l(.a(a), .y(y));\nendmodule\n"
                "module top (input [1:0] a, output [1:0] y);\n"
                "  mid u1(.a(a[0]), .y(y[0]));\n  mid u2(.a(a[1]), .y(y[1]));\nendmodule\n",
         {"-G", "u1.W=3", "-G", "u2.l.X=5"}},
        {"settings",
         leaf + "module top (input [1:0] a, output [1:0] y);\n  leaf u1(.a(a[0]), .y(y[0]));\n"
                "  leaf u2(.a(a[1]), .y(y[1]));\nendmodule\n",
         {"--set", "veri_uniquify_all_instances=1", "--set", "hier_fold_hier_tree_nodes=0"}},
        {"unknown_and_nested",
         "module top (input a, output y);\n  nosuch n(.a(a), .y(y));\n"
         "  module inner;\n    wire w;\n  endmodule\nendmodule\n",
         {"--message-type", "VERI-1063=warning"}},
    };
    for (const TreeDesign &d : designs) {
        const std::string file = dir.File(std::string(d.name) + ".hdt");
        const ToolRun built = RunHier(dir, std::string(d.name) + ".sv", d.source,
                                      With(With({"--top", "top", "--save-tree", file}, d.args), {}));
        ASSERT_EQ(built.status, 0) << d.name << built.out << built.err;
        EXPECT_NE(built.out.find("saving hierarchy tree into '" + file + "' (HIER-1001)"), std::string::npos) << d.name;
        const ToolRun restored = RunHier(dir, std::string(d.name) + ".sv", d.source,
                                         With(With({"--top", "top", "--restore-tree", file}, d.args), {}));
        EXPECT_EQ(restored.status, 0) << d.name << restored.out << restored.err;
        EXPECT_FALSE(HierNodeLines(built.out).empty()) << d.name;
        EXPECT_EQ(HierNodeLines(restored.out), HierNodeLines(built.out)) << d.name;
        EXPECT_NE(restored.out.find("restoring hierarchy tree from '" + file + "' (HIER-1012)"), std::string::npos)
            << d.name << restored.out;
        EXPECT_EQ(OtherLines(restored.out + restored.err), std::vector<std::string>{}) << d.name;
    }
}

// Each refusal reports its message, builds the tree from the sources (the lines of a fresh
// build) and ends the run with 1.
TEST(Hdlx2TreeFile, RefusedFilesBuildFromSources)
{
    ToolDir dir;
    const std::string source =
        "module leaf #(parameter X = 1) (input a, output y);\n  assign y = ~a;\nendmodule\n"
        "module mid #(parameter W = 2) (input [W-1:0] a, input [W-1:0] b, output [W-1:0] y);\n"
        "  assign y = a ^ b;\n  leaf #(W) l(.a(a[0]), .y());\nendmodule\n"
        "module top #(parameter K = 4) (input [3:0] a, output [3:0] y);\n"
        "  mid #(K) m(.a(a), .b(~a), .y(y));\n  leaf u(.a(a[0]), .y());\nendmodule\n";
    const std::string saved = dir.File("t.hdt");
    const ToolRun built = RunHier(dir, "t.sv", source, {"--top", "top", "--save-tree", saved});
    ASSERT_EQ(built.status, 0) << built.out << built.err;
    const std::string bytes = ReadFile(saved);
    const std::string marker("\x40\xff\xbe\xcc\xba", 5);
    const size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    auto patched = [&](size_t offset, uint32_t value) {
        std::string copy = bytes;
        for (int i = 0; i < 4; i++) copy[at + offset + 1 + i] = (char)((value >> (8 * i)) & 0xff);
        return copy;
    };
    struct Case {
        const char *name;
        std::string file;     // the bytes of the file restored
        std::string source;   // the source of the restoring run
        std::vector<std::string> args;
        std::string message;
    };
    // A tree with an instance of a unit not analysed, restored once the unit is.
    const std::string unknown_source = "module top (input a, output y);\n  extra e(.a(a), .y(y));\nendmodule\n";
    const std::string known_unit = "module extra (input a, output y);\n  assign y = a;\nendmodule\n";
    const std::string unknown_tree = dir.File("unknown.hdt");
    ASSERT_EQ(RunHier(dir, "unknown.sv", unknown_source, {"--top", "top", "--message-type", "VERI-1063=warning", "--save-tree", unknown_tree})
                  .status,
              0);
    const std::string unknown_bytes = ReadFile(unknown_tree);
    // A tree built with an override reaching below the top.
    const std::string dotted_tree = dir.File("dotted.hdt");
    ASSERT_EQ(RunHier(dir, "dotted.sv", source, {"--top", "top", "-G", "m.l.X=3", "--save-tree", dotted_tree}).status, 0);
    const std::string dotted_bytes = ReadFile(dotted_tree);
    // A tree built under a setting that gives every instance a copy of its own.
    const std::string uniquified_tree = dir.File("uniquified.hdt");
    const std::vector<std::string> uniquify = {"--set", "veri_uniquify_all_instances=1"};
    ASSERT_EQ(RunHier(dir, "uniquified.sv", source, With({"--top", "top", "--save-tree", uniquified_tree}, uniquify)).status, 0);
    const std::string uniquified_bytes = ReadFile(uniquified_tree);
    std::string changed = source, removed = source;
    changed.replace(changed.find("a ^ b"), 5, "a | b");
    removed.erase(removed.find("module mid"), removed.find("module top") - removed.find("module mid"));
    const Case cases[] = {
        {"parse_tree_marker", patched(0, 0xBACCBEF0u), source, {}, "' does not contain a known hierarchy tree format (HIER-1003)"},
        {"old_version", patched(5, 0x0AB00000u), source, {}, "incorrect hier_version_number 0xab00000 (HIER-1005)"},
        // The version before copies were kept apart by the places their references reach.
        {"unrefolded_version", patched(5, 0x0AB0001Cu), source, {}, "incorrect hier_version_number 0xab0001c (HIER-1005)"},
        {"later_version", patched(5, 0x0AB0001Eu), source, {},
         "' was created with a later hier_version_number; forward compatibility is not supported (HIER-1004)"},
        {"changed_unit", bytes, changed, {}, "hierarchy tree needs to be re-saved because 'work.mid' has changed (HIER-1008)"},
        {"removed_unit", bytes, removed, {"--message-type", "VERI-1063=warning"},
         "registering dependencies error: Verilog unit 'mid' could not be found during restore (HIER-1006)"},
        {"truncated", bytes.substr(0, bytes.size() * 2 / 3), source, {}, "restore of hierarchy tree failed (HIER-1009)"},
        {"unknown_unit_now_analysed", unknown_bytes, unknown_source + known_unit, {},
         "hierarchy tree needs to be re-saved because 'work.extra' has changed (HIER-1008)"},
        {"other_overrides", bytes, source, {"-G", "K=2"}, "restore of hierarchy tree failed (HIER-1009)"},
        {"other_dotted_override", dotted_bytes, source, {"-G", "m.l.X=4"}, "restore of hierarchy tree failed (HIER-1009)"},
        {"dotted_override_left_out", dotted_bytes, source, {}, "restore of hierarchy tree failed (HIER-1009)"},
        {"dotted_override_added", bytes, source, {"-G", "m.l.X=3"}, "restore of hierarchy tree failed (HIER-1009)"},
        {"override_beside_the_saved_one", dotted_bytes, source, {"-G", "K=4", "-G", "m.l.X=3"},
         "restore of hierarchy tree failed (HIER-1009)"},
        {"setting_added", bytes, source, uniquify, "restore of hierarchy tree failed (HIER-1009)"},
        {"setting_left_out", uniquified_bytes, source, {}, "restore of hierarchy tree failed (HIER-1009)"},
        {"other_setting_value", uniquified_bytes, source, {"--set", "veri_uniquify_all_instances=0"},
         "restore of hierarchy tree failed (HIER-1009)"},
        {"folding_switched_off", bytes, source, {"--set", "hier_fold_hier_tree_nodes=0"},
         "restore of hierarchy tree failed (HIER-1009)"},
    };
    for (const Case &c : cases) {
        const std::string file = dir.File(std::string(c.name) + ".hdt");
        ASSERT_TRUE(WriteFile(file, c.file));
        const ToolRun fresh = RunHier(dir, std::string(c.name) + "_fresh.sv", c.source, With({"--top", "top"}, c.args));
        const ToolRun run =
            RunHier(dir, std::string(c.name) + ".sv", c.source, With({"--top", "top", "--restore-tree", file}, c.args));
        EXPECT_EQ(run.status, 1) << c.name << run.out << run.err;
        const std::string all = run.out + run.err;
        EXPECT_NE(all.find(c.message), std::string::npos) << c.name << all;
        EXPECT_FALSE(HierNodeLines(fresh.out).empty()) << c.name;
        EXPECT_EQ(HierNodeLines(run.out), HierNodeLines(fresh.out)) << c.name;
    }
}

// Through --elaborate: netlists elaborated from restored trees are the netlists construction
// writes, and Yosys proves them equal to the sources (a parity mutant refuted). A refused
// file still gives the netlist, with status 1; a tree printed for --hier alone, or built under
// another value of a setting, is not taken.
TEST(Hdlx2TreeFile, ElaborateFromRestoredTrees)
{
    ToolDir dir;
    const std::string inv = "module inv #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n"
                            "  assign y = ~a;\nendmodule\n";
    const std::vector<ProofDesign> designs = {
        {"folded_and_overridden",
         inv + "module mid #(parameter N = 2) (input [2*N-1:0] a, output [2*N-1:0] y);\n"
               "  wire [2*N-1:0] t;\n  inv #(2*N) i0(.a(a), .y(t));\n  inv #(.W(2*N)) i1(.a(t ^ N), .y(y));\nendmodule\n"
               "module top (input [7:0] a, input [3:0] b, output [7:0] y, output [3:0] z, output [3:0] w);\n"
               "  mid #(4) m0(.a(a), .y(y));\n  mid m1(.a(b), .y(z));\n  mid m2(.a(b), .y(w));\nendmodule\n",
         "module top (input [7:0] a, input [3:0] b, output [7:0] y, output [3:0] z, output [3:0] w);\n"
         "  assign y = a ^ 8'd4;\n  assign z = b ^ 4'd2;\n  assign w = b ^ 4'd2;\nendmodule\n"},
        {"generated",
         inv + "module top #(parameter N = 3) (input [5:0] a, output [5:0] y);\n  genvar i;\n"
               "  for (i = 0; i < N; i = i + 1) begin : g\n    inv #(2) u(.a(a[2*i+1:2*i]), .y(y[2*i+1:2*i]));\n  end\n"
               "endmodule\n",
         "module top (input [5:0] a, output [5:0] y);\n  assign y = ~a;\nendmodule\n"},
        {"arrayed",
         inv + "module top (input [3:0] a, output [3:0] y);\n  inv #(2) arr [1:0] (.a(a), .y(y));\nendmodule\n",
         "module top (input [3:0] a, output [3:0] y);\n  assign y = ~a;\nendmodule\n"},
    };
    std::vector<ProofDesign> restoring = designs;
    std::vector<std::string> built(designs.size());
    for (size_t i = 0; i < designs.size(); i++) {
        const std::string source = dir.File(designs[i].name + "_built.sv");
        WriteText(source, designs[i].source);
        const std::string tree = dir.File(designs[i].name + ".hdt");
        const std::string net = dir.File(designs[i].name + "_built.v");
        const ToolRun run = RunElaborate(source, "top", net, With(kTree, {"--save-tree", tree}));
        ASSERT_EQ(run.status, 0) << designs[i].name << run.out << run.err;
        built[i] = WithoutLocations(ReadFile(net));
        ASSERT_FALSE(built[i].empty()) << designs[i].name;
        restoring[i].options = {"--restore-tree", tree};
    }
    if (HasProgram("yosys")) {
        const std::vector<EquivCase> proofs = ElaborateAndProve(dir, restoring, kTree);
        const std::vector<int> refused = MutantsRefused(proofs, [&](size_t i, const std::string &gate) {
            std::string ports = designs[i].reference.substr(designs[i].reference.find('(') + 1);
            ports = ports.substr(0, ports.find(')'));
            return ParityMutant("top", ports, gate);
        });
        for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << designs[i].name << ": mutant proven equal";
        for (size_t i = 0; i < designs.size(); i++)
            EXPECT_EQ(WithoutLocations(ReadFile(dir.File(designs[i].name + "_net.v"))), built[i]) << designs[i].name;
    }
    // The restore is reported, and nothing of construction.
    const std::string source = dir.File("again.sv");
    WriteText(source, designs[0].source);
    const ToolRun again = RunElaborate(source, "top", dir.File("again.v"),
                                       With(kTree, {"--hier", "--restore-tree", dir.File(designs[0].name + ".hdt")}));
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_NE((again.out + again.err).find("(HIER-1012)"), std::string::npos);
    EXPECT_EQ(WithoutLocations(ReadFile(dir.File("again.v"))), built[0]);
    // A truncated file and a tree saved by --hier alone: refused, the netlist built anyway.
    const std::string cut = dir.File("cut.hdt");
    const std::string whole = ReadFile(dir.File(designs[0].name + ".hdt"));
    ASSERT_TRUE(WriteFile(cut, whole.substr(0, whole.size() / 2)));
    const std::string printed = dir.File("printed.hdt");
    ASSERT_EQ(RunHier(dir, "printed.sv", designs[0].source, {"--top", "top", "--save-tree", printed}).status, 0);
    for (const std::string &file : {cut, printed}) {
        const ToolRun run = RunElaborate(source, "top", dir.File("refused.v"), With(kTree, {"--restore-tree", file}));
        EXPECT_EQ(run.status, 1) << file << run.out << run.err;
        EXPECT_NE((run.out + run.err).find("restore of hierarchy tree failed (HIER-1009)"), std::string::npos) << file;
        EXPECT_EQ(WithoutLocations(ReadFile(dir.File("refused.v"))), built[0]) << file;
    }
    // Under a setting the construction reads with another value: refused, and the netlist is
    // the one built under that setting (each instance a copy of its own), not the saved tree's.
    const std::vector<std::string> uniquify = {"--set", "veri_uniquify_all_instances=1"};
    ASSERT_EQ(RunElaborate(source, "top", dir.File("uniquified.v"), With(kTree, uniquify)).status, 0);
    const std::string uniquified = WithoutLocations(ReadFile(dir.File("uniquified.v")));
    EXPECT_NE(uniquified, built[0]);
    const ToolRun other = RunElaborate(source, "top", dir.File("other_setting.v"),
                                       With(With(kTree, uniquify), {"--restore-tree", dir.File(designs[0].name + ".hdt")}));
    EXPECT_EQ(other.status, 1) << other.out << other.err;
    EXPECT_NE((other.out + other.err).find("restore of hierarchy tree failed (HIER-1009)"), std::string::npos);
    EXPECT_EQ(WithoutLocations(ReadFile(dir.File("other_setting.v"))), uniquified);
    // A tree holding a value the file cannot keep (a struct type) is not saved: no file.
    const std::string unsaved = dir.File("unsaved.hdt");
    const ToolRun struct_run =
        RunHier(dir, "struct.sv",
                "typedef struct packed { logic [2:0] a; logic b; } st_t;\n"
                "module tp #(parameter type T = logic) (input T a, output T y);\n  assign y = a;\nendmodule\n"
                "module top (input [3:0] a, output [3:0] y);\n  tp #(.T(st_t)) u(.a(a), .y(y));\nendmodule\n",
                {"--top", "top", "--save-tree", unsaved});
    EXPECT_EQ(struct_run.status, 1);
    EXPECT_NE((struct_run.out + struct_run.err).find("save of hierarchy tree failed (HIER-1002)"), std::string::npos);
    EXPECT_EQ(HierNodeLines(struct_run.out).size(), 3u) << struct_run.out;
    EXPECT_FALSE(RunShell("test -e '" + unsaved + "'").status == 0);
    // The options need a tree.
    const ToolRun alone = RunTool({"--save-tree", dir.File("x.hdt"), source});
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.err.find("'--save-tree' and '--restore-tree' need '--hier' or '--elaborate'"), std::string::npos)
        << alone.err;
}

} // namespace
