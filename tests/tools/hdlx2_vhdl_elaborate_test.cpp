// A --top that names no Verilog unit goes to the VHDL reader's elaboration entry: names it
// does not know, units that are no entity, and entities whose ports have unconstrained types
// are refused; the exit status follows the errors of the elaboration. Static elaboration of a
// VHDL top elaborates the Verilog units below it with the generic values as their parameter
// values and prints the design they make.
#include <algorithm>
#include <bitset>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

class VhdlElaborateTool : public ToolDirTest {
protected:
    // Actuals of the generic N of the Verilog leaf `u`, the last statement of the architecture of
    // entity top (head: the file's text up to it; library analysed before it): the N of the
    // leaf's copy each gives, or, n null, its refusal at line refused with VHDL-1368.
    struct LeafActual {
        const char *actual;
        const char *n;
    };
    template <size_t N>
    void ExpectLeafActuals(const char *top, const std::string &head, const std::string &library, const std::string &verilog,
                           const LeafActual (&rows)[N], unsigned refused = 0)
    {
        unsigned k = 0;
        for (const auto &row : rows) {
            SCOPED_TRACE(row.actual);
            const std::string vhdl = Write(std::string(top) + std::to_string(k++) + ".vhd",
                                           head + "  u : leaf generic map (N => " + row.actual + ") port map (y => y);\nend;\n");
            const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--top", top, library, vhdl, verilog});
            const std::string all = run.out + run.err;
            EXPECT_EQ(run.status, row.n ? 0 : 1) << all;
            if (!row.n) {
                EXPECT_EQ(CountOf(all, "(" + std::to_string(refused) + "): ERROR: value for generic 'N' is not constant (VHDL-1368)"), 1u)
                    << all;
                continue;
            }
            EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
            EXPECT_EQ(CountOf(all, std::string("|---- leaf(N=") + row.n + ")(Verilog:work) : " + top + ".u "), 1u) << all;
        }
    }
    // A -G override of the top's generics: the --param-values line it gives, or null when it
    // is refused at the generic (line at of file) as a value that names nothing.
    struct OverrideRow {
        const char *given;
        const char *line;
        unsigned at;
    };
    template <size_t N>
    void ExpectOverrides(const std::string &vhdl, const char *top, const char *file, const OverrideRow (&rows)[N])
    {
        for (const auto &row : rows) {
            SCOPED_TRACE(row.given);
            const ToolRun run = RunTool({"--elaborate-static", "--param-values", "--top", top, "-G", row.given, vhdl});
            const std::string all = run.out + run.err;
            EXPECT_EQ(run.status, row.line ? 0 : 1) << all;
            if (row.line) {
                EXPECT_EQ(CountOf(run.out, std::string(row.line) + "\n"), 1u) << all;
                EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
                continue;
            }
            // The value as the message gives it, in lower case.
            const std::string name(row.given, 1);
            std::string text = row.given + 2;
            for (char &c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(CountOf(all, std::string(file) + "(" + std::to_string(row.at) +
                                       "): ERROR: ignoring unknown actual generic literal value " + text + " for generic '" +
                                       name + "' (VHDL-1363)"),
                      1u)
                << all;
            EXPECT_EQ(CountOf(all, "ERROR"), 1u) << all;
        }
    }
};

const char *const kUnits = R"(package pk is
  subtype byte is bit_vector(7 downto 0);
  subtype bits is bit_vector;
end;
entity plain is port (x : in bit; y : out bit); end;
architecture a of plain is begin y <= x; end;
use work.pk.all;
entity sized is port (a : in byte; b : in bit_vector(1 to 2); c : in string(1 to 4); y : out bit); end;
architecture a of sized is begin y <= a(0); end;
entity open_vector is port (x : in bit; v : in bit_vector); end;
architecture a of open_vector is begin end;
use work.pk.all;
entity open_subtype is port (v : in bits); end;
architecture a of open_subtype is begin end;
entity open_text is port (s : in string); end;
architecture a of open_text is begin end;
entity generic_only is generic (n : natural := 2); end;
architecture a of generic_only is begin end;
)";

TEST_F(VhdlElaborateTool, StaticElaborationOfVhdlTops)
{
    const std::string file = Write("units.vhd", kUnits);
    const std::string other = Write("other.vhd", "package q is end;\n");
    const struct {
        const char *top;
        std::vector<std::string> extra;  // before the file; "|" starts what follows it
        int status;
        const char *message;  // in the output, or null for none of the entry's messages
    } rows[] = {
        {"nosuch", {}, 1, "Unit 'nosuch' is not yet analyzed (VHDL-1485)"},
        {"pk", {}, 1, "Unit 'pk' is not an entity or configuration (VHDL-1486)"},
        {"open_vector", {}, 1, "ERROR: design unit 'open_vector' contains unconstrained port(s) (VHDL-1423)"},
        {"open_subtype", {}, 1, "ERROR: design unit 'open_subtype' contains unconstrained port(s) (VHDL-1423)"},
        {"open_text", {}, 1, "ERROR: design unit 'open_text' contains unconstrained port(s) (VHDL-1423)"},
        {"plain", {}, 0, nullptr},
        {"PLAIN", {}, 0, nullptr},
        {"sized", {}, 0, nullptr},
        {"generic_only", {"-G", "n=3"}, 0, nullptr},
        // The unit is looked for in the last -w library only.
        {"plain", {"-w", "lib1"}, 0, nullptr},
        {"plain", {"-w", "lib1", "|", "-w", "lib2", other}, 1, "Unit 'plain' is not yet analyzed (VHDL-1485)"},
    };
    // The kernel's road elaborates a VHDL top the same way (it takes no -G).
    for (const bool kernel : {false, true})
    for (const auto &row : rows) {
        if (kernel && std::find(row.extra.begin(), row.extra.end(), "-G") != row.extra.end()) continue;
        SCOPED_TRACE(row.top + std::string(" ") + (row.extra.empty() ? "" : row.extra[0]) + (kernel ? " kernel" : ""));
        std::vector<std::string> args = {"--elaborate-static", "--top", row.top};
        if (kernel) args.insert(args.begin(), "--kernel");
        bool after = false;
        for (const std::string &arg : row.extra) {
            if (arg == "|") {
                args.push_back(file);
                after = true;
            } else {
                args.push_back(arg);
            }
        }
        if (!after) args.push_back(file);
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.status) << all;
        if (row.message) {
            EXPECT_NE(all.find(row.message), std::string::npos) << all;
        }
        for (const char *id : {"VHDL-1485", "VHDL-1486", "VHDL-1423"}) {
            if (!row.message || !std::string(row.message).ends_with(std::string(id) + ")")) {
                EXPECT_EQ(all.find(id), std::string::npos) << id << "\n" << all;
            }
        }
    }
}

// RTL elaboration of a VHDL top builds no netlist yet: a unit the entry accepts is refused by
// the program, one it refuses keeps the entry's message.
TEST_F(VhdlElaborateTool, RtlElaborationOfVhdlTopsIsRefused)
{
    const std::string file = Write("units.vhd", kUnits);
    ToolRun run = RunTool({"--elaborate", "--top", "plain", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("hdlx2: RTL elaboration of VHDL unit 'plain' builds no netlist yet"), std::string::npos)
        << run.out << run.err;
    run = RunTool({"--elaborate", "--top", "pk", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE((run.out + run.err).find("(VHDL-1486)"), std::string::npos) << run.out << run.err;
    EXPECT_EQ(run.err.find("builds no netlist"), std::string::npos) << run.err;
}

// A Verilog top and a VHDL top in one run: each goes to its own language's elaboration.
TEST_F(VhdlElaborateTool, VerilogAndVhdlTopsTogether)
{
    const std::string vhdl = Write("units.vhd", kUnits);
    const std::string verilog = Write("m.v", "module m(input a, output y); assign y = a; endmodule\n");
    ToolRun run = RunTool({"--elaborate-static", "--top", "m", "--top", "plain", verilog, vhdl});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    run = RunTool({"--elaborate-static", "--top", "m", "--top", "open_vector", verilog, vhdl});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("(VHDL-1423)"), std::string::npos) << run.err;
    // So on the kernel's road.
    run = RunTool({"--kernel", "--elaborate-static", "--top", "m", "--top", "plain", verilog, vhdl});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("compiling module 'm'"), std::string::npos) << run.out << run.err;
    run = RunTool({"--kernel", "--elaborate-static", "--top", "m", "--top", "open_vector", verilog, vhdl});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("(VHDL-1423)"), std::string::npos) << run.out << run.err;
}

// Without --top, elaboration takes the tops the unit listing shows: a design whose tops are
// all VHDL entities elaborates them (a Verilog unit they instantiate is no top); where a
// Verilog top exists, the Verilog tops alone are elaborated, as before.
TEST_F(VhdlElaborateTool, WithoutTopTheListedTopsElaborate)
{
    const std::string chain = Write("chain.vhd", R"(entity leaf is port (a : in bit; y : out bit); end;
architecture rtl of leaf is begin y <= not a; end;
entity top2 is port (a : in bit; y : out bit); end;
architecture rtl of top2 is begin u : entity work.leaf port map (a, y); end;
)");
    const std::string over = Write("over.vhd", R"(entity vt is port (a : in bit; y : out bit); end;
architecture rtl of vt is
  component vleaf port (a : in bit; y : out bit); end component;
begin u : vleaf port map (a, y); end;
)");
    const std::string vleaf = Write("vleaf.v", "module vleaf(input a, output y); assign y = ~a; endmodule\n");
    const std::string vtop = Write("vtop.v", "module vtop(input a, output y); leaf u(.a(a), .y(y)); endmodule\n");
    const struct {
        std::vector<std::string> files;
        std::vector<const char *> present, absent;
    } rows[] = {
        {{chain}, {"processing 'top2(rtl)'", "processing 'leaf(rtl)'"}, {"VERI-2056"}},
        {{over, vleaf}, {"processing 'vt(rtl)'", "compiling module 'vleaf'"}, {"VERI-2056"}},
        {{chain, vtop}, {"compiling module 'vtop'"}, {"processing 'top2", "VERI-2056"}},
    };
    for (const bool kernel : {false, true})
    for (const auto &row : rows) {
        SCOPED_TRACE(row.files.back() + (kernel ? " kernel" : ""));
        std::vector<std::string> args = {"--elaborate-static"};
        if (kernel) args.insert(args.begin(), "--kernel");
        args.insert(args.end(), row.files.begin(), row.files.end());
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << all;
        for (const char *text : row.present) EXPECT_NE(all.find(text), std::string::npos) << text << "\n" << all;
        for (const char *text : row.absent) EXPECT_EQ(all.find(text), std::string::npos) << text << "\n" << all;
    }
}

// ---- Verilog units below VHDL entities ----

const char *const kSub = R"(module sub #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);
  assign y = ~a;
endmodule
module unused(input a, output y); assign y = a; endmodule
)";

const char *const kMixed = R"(library ieee;
use ieee.std_logic_1164.all;
entity mid is
  generic (N : integer := 2);
  port (a : in std_logic_vector(N-1 downto 0); y : out std_logic_vector(N-1 downto 0));
end;
architecture rtl of mid is
  component sub
    generic (W : integer := 4);
    port (a : in std_logic_vector(W-1 downto 0); y : out std_logic_vector(W-1 downto 0));
  end component;
  signal a2 : std_logic_vector(2*N-1 downto 0);
begin
  a2 <= a & a;
  u0 : sub generic map (W => N * 2) port map (a => a2, y => open);
  u1 : entity work.sub generic map (W => N) port map (a => a, y => y);
end;
library ieee;
use ieee.std_logic_1164.all;
entity top is
  generic (M : integer := 3);
  port (a : in std_logic_vector(7 downto 0); y : out std_logic_vector(7 downto 0));
end;
architecture rtl of top is
begin
  b : block begin
    m0 : entity work.mid generic map (N => M) port map (a => a(M-1 downto 0), y => y(M-1 downto 0));
  end block;
end;
)";

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of the printed hierarchy, without their "INFO: " heads.
std::vector<std::string> HierarchyLines(const std::string &out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("Printing full hierarchy") != std::string::npos) {
            inside = true;
            continue;
        }
        if (!inside || line.rfind("INFO: ", 0) != 0) continue;
        line = line.substr(6);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The top's generic values reach the Verilog units below the entities as parameter values:
// each instantiation names the unit (or copy) it got, the top's generics hold the values given,
// and the print, read again, elaborates to itself.
TEST_F(VhdlElaborateTool, VerilogUnitsBelowEntitiesTakeTheGenerics)
{
    const std::string verilog = Write("sub.v", kSub);
    const std::string vhdl = Write("top.vhd", kMixed);
    const struct {
        std::vector<std::string> given;  // -G values
        const char *wide;                // the unit u0 gets (twice mid's N)
        const char *narrow;              // the unit u1 gets
        int m;
    } rows[] = {
        {{}, "sub(W=6)", "sub(W=3)", 3},
        {{"-G", "M=4"}, "sub(W=8)", "sub", 4},
        {{"-G", "m=2"}, "sub", "sub(W=2)", 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.m));
        const std::string print = dir + "/print_" + std::to_string(row.m) + ".txt";
        std::vector<std::string> args = {"--elaborate-static", "--top", "top", "--hier", "--print", print};
        args.insert(args.end(), row.given.begin(), row.given.end());
        args.push_back(verilog);
        args.push_back(vhdl);
        const ToolRun run = RunTool(args);
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const std::vector<std::string> expected = {
            "top",
            "     |---- b(VHDL:block-node) : top.b  ",
            "         |---- mid(VHDL:work) : top.b.m0  ",
            std::string("             |---- ") + row.wide + "(Verilog:work) : top.b.m0.u0  ",
            std::string("             |---- ") + row.narrow + "(Verilog:work) : top.b.m0.u1  ",
        };
        EXPECT_EQ(HierarchyLines(run.out + run.err), expected) << run.out << run.err;
        const std::string text = ReadAll(print);
        // A statement whose unit is the analysed one stays as written; one whose unit is a copy
        // names it, without the values the copy holds.
        const auto instance = [](const char *label, const char *unit, const char *written) {
            return std::string(label) + " : " +
                   (std::string(unit) == "sub" ? std::string(written) : "entity work.\\" + std::string(unit) + "\\ port map");
        };
        EXPECT_NE(text.find(instance("u0", row.wide, "sub generic map (w => (n * 2))")), std::string::npos) << text;
        EXPECT_NE(text.find(instance("u1", row.narrow, "entity work.sub generic map (w => n)")), std::string::npos) << text;
        EXPECT_NE(text.find("M : integer := " + std::to_string(row.m)), std::string::npos) << text;
        for (const char *unit : {row.wide, row.narrow}) {
            const std::string width = std::string(unit) == "sub" ? "4" : std::string(unit).substr(6, 1);
            const std::string head = std::string(unit) == "sub" ? "module sub #(parameter W = 4)"
                                                                : "module \\" + std::string(unit) + "  #(parameter W = " + width + ")";
            EXPECT_NE(text.find(head), std::string::npos) << head << "\n" << text;
        }
        EXPECT_EQ(text.find("unused"), std::string::npos) << text;
        // The print is the design: its Verilog and VHDL parts, read again, elaborate to the same
        // print with the same tree.
        const size_t split = text.find("library ieee;");
        ASSERT_NE(split, std::string::npos) << text;
        const std::string again = dir + "/again_" + std::to_string(row.m) + ".txt";
        const ToolRun second = RunTool({"--elaborate-static", "--top", "top", "--hier", "--print", again,
                                        Write("print_" + std::to_string(row.m) + ".v", text.substr(0, split)),
                                        Write("print_" + std::to_string(row.m) + ".vhd", text.substr(split))});
        ASSERT_EQ(second.status, 0) << second.out << second.err;
        EXPECT_EQ(HierarchyLines(second.out + second.err), expected) << second.out << second.err;
        EXPECT_EQ(ReadAll(again), text);
    }
}

// ---- VHDL entities below Verilog instances ----

const char *const kLeaf = R"(library ieee;
use ieee.std_logic_1164.all;
entity leafv is
  generic (N : natural := 2);
  port (a : in std_logic_vector(N-1 downto 0); y : out std_logic_vector(N-1 downto 0));
end;
architecture rtl of leafv is begin y <= not a; end;
library ieee;
use ieee.std_logic_1164.all;
entity midv is
  generic (N : integer := 2);
  port (a : in std_logic_vector(N-1 downto 0); y : out std_logic_vector(N-1 downto 0));
end;
architecture rtl of midv is
  component sub
    generic (W : integer := 4);
    port (a : in std_logic_vector(W-1 downto 0); y : out std_logic_vector(W-1 downto 0));
  end component;
begin
  u : sub generic map (W => N) port map (a => a, y => y);
end;
library ieee;
use ieee.std_logic_1164.all;
entity gk is
  generic (V : std_logic_vector(3 downto 0) := "0000"; B : boolean := false; K : integer := 0; C : std_logic := '0');
  port (a : in std_logic);
end;
architecture rtl of gk is
  component pv
    generic (V : std_logic_vector(3 downto 0) := "0000"; B : boolean := false; K : integer := 0; C : std_logic := '0');
    port (a : in std_logic);
  end component;
begin
  u : pv generic map (V => V, B => B, K => K + 1, C => C) port map (a => a);
end;
library ieee;
use ieee.std_logic_1164.all;
entity vt is
  generic (G : integer := 3);
  port (a : in std_logic_vector(7 downto 0); y : out std_logic_vector(7 downto 0));
end;
architecture rtl of vt is
  component vmid
    generic (P : integer := 1);
    port (a : in std_logic_vector(7 downto 0); y : out std_logic_vector(7 downto 0));
  end component;
begin
  u : vmid generic map (P => G) port map (a => a, y => y);
end;
entity ve is generic (N : integer := 0); port (a : in bit); end;
architecture rtl of ve is
  component vm generic (N : integer := 0); port (a : in bit); end component;
begin
  u : vm generic map (N => N) port map (a => a);
end;
)";

// A Verilog instance of a VHDL entity is walked as the entity with the parameter values as its
// generics (by name or in order, as the generics' types read them): its Verilog units below
// are elaborated with those values and its statements name the units they got, the actuals'
// widths are checked against the entity's ports, and the print, read again, elaborates to
// itself. The same holds below a VHDL top. One statement that gets different Verilog units for
// two instances keeps its binding as written, each instance's node holding its own unit: the
// print, read again, elaborates to the same tree with copies of other names.
TEST_F(VhdlElaborateTool, VhdlEntitiesBelowVerilogInstancesAreWalked)
{
    const std::string vhdl = Write("leafv.vhd", kLeaf);
    const std::string sub = Write("subs.v", std::string(kSub) +
                                                "module pv #(parameter [3:0] V = 0, parameter B = 0, parameter K = 0, parameter C = 0) "
                                                "(input a);\nendmodule\n"
                                                "module vmid #(parameter P = 1) (input [7:0] a, output [7:0] y);\n"
                                                "  leafv #(.N(P)) l (.a(a[P-1:0]), .y(y[P-1:0]));\n  assign y[7:P] = 0;\nendmodule\n"
                                                "module vm #(parameter N = 0) (input a);\n  ve #(.N(N)) e (.a(a));\nendmodule\n");
    const auto top = [](const std::string &items) {
        return "module t(input [7:0] b, input c, output [7:0] z);\n" + items + "endmodule\n";
    };
    const struct {
        const char *name;
        std::string verilog;  // empty: the VHDL top vt
        std::vector<std::string> tree;
        const char *message;  // once in the output; with an error the run fails
        const char *printed;  // in the print of a run that passes
        bool same_again = true;  // the print read again prints itself
    } rows[] = {
        {"leaf_and_mid", top("  leafv #(.N(4)) u (.a(b[3:0]), .y(z[3:0]));\n  midv #(3) m (.a(b[2:0]), .y(z[6:4]));\n"),
         {"t", "     |---- leafv(VHDL:work) : t.u  ", "     |---- midv(VHDL:work) : t.m  ",
          "         |---- sub(W=3)(Verilog:work) : t.m.u  "},
         nullptr, "u : entity work.\\sub(W=3)\\ port map (a => a, y => y);"},
        {"same_values", top("  midv #(.N(3)) m (.a(b[2:0]), .y(z[2:0]));\n  midv #(3) n (.a(b[5:3]), .y(z[5:3]));\n"),
         {"t", "     |---- midv(VHDL:work) : t.m  ", "         |---- sub(W=3)(Verilog:work) : t.m.u  ",
          "     |---- midv(VHDL:work) : t.n  ", "         |---- sub(W=3)(Verilog:work) : t.n.u  "},
         nullptr, "module \\sub(W=3)  #(parameter W = 3)"},
        {"default_values", top("  midv m (.a(b[1:0]), .y(z[1:0]));\n"),
         {"t", "     |---- midv(VHDL:work) : t.m  ", "         |---- sub(W=2)(Verilog:work) : t.m.u  "}, nullptr,
         "entity midv is"},
        {"generic_kinds", top("  gk #(.V(4'b1010), .B(1), .K(7), .C(1'b1)) g (.a(c));\n"),
         {"t", "     |---- gk(VHDL:work) : t.g  ", "         |---- pv(V=4'b1010,B=1,K=8,C=1'b1)(Verilog:work) : t.g.u  "}, nullptr,
         "u : entity work.\\pv(V=4'b1010,B=1,K=8,C=1'b1)\\ port map (a => a);"},
        {"generic_in_order", top("  gk #(4'b0011) g (.a(c));\n"),
         {"t", "     |---- gk(VHDL:work) : t.g  ", "         |---- pv(V=4'b0011,K=1,C=1'b0)(Verilog:work) : t.g.u  "}, nullptr,
         "entity gk is"},
        {"wide_actual", top("  leafv #(.N(4)) u (.a(b), .y(z[3:0]));\n"), {"t", "     |---- leafv(VHDL:work) : t.u  "},
         "WARNING: size mismatch in mixed-language port association of VHDL port 'a' (VERI-1397)", "entity leafv is"},
        {"no_such_port", top("  leafv #(.N(4)) u (.a(b[3:0]), .q(z[3:0]));\n"), {"t", "     |---- leafv(VHDL:work) : t.u  "},
         "WARNING: binding VHDL entity 'leafv' does not have port 'q' (VERI-1396)", "entity leafv is"},
        {"different_units", top("  midv #(3) m (.a(b[2:0]), .y(z[2:0]));\n  midv #(.N(5)) n (.a(b[7:3]), .y(z[7:3]));\n"),
         {"t", "     |---- midv(VHDL:work) : t.m  ", "         |---- sub(W=3)(Verilog:work) : t.m.u  ",
          "     |---- midv(VHDL:work) : t.n  ", "         |---- sub(W=5)(Verilog:work) : t.n.u  "},
         nullptr, "  u : sub generic map (w => n) port map (a => a, y => y);", false},
        // An entity reached again below itself with the same values would recur forever.
        {"recursion_through_verilog", top("  vm #(2) r (.a(c));\n"), {},
         "ERROR: illegal recursive instantiation of instance 'e' (VERI-1236)", nullptr},
        {"below_vhdl_top", "",
         {"vt", "     |---- vmid(P=3)(Verilog:work) : vt.u  ", "         |---- leafv(VHDL:work) : vt.u.l  "}, nullptr,
         "entity leafv is"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string print = dir + "/print_" + row.name + ".txt";
        std::vector<std::string> args = {"--elaborate-static", "--hier", "--print", print, "--top", row.verilog.empty() ? "vt" : "t",
                                         sub, vhdl};
        if (!row.verilog.empty()) args.push_back(Write(std::string(row.name) + ".v", row.verilog));
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        const bool fails = row.message && std::string(row.message).find("WARNING") == std::string::npos;
        EXPECT_EQ(run.status, fails ? 1 : 0) << all;
        EXPECT_EQ(all.find("VERI-1063"), std::string::npos) << all;
        if (row.message) {
            EXPECT_EQ(CountOf(all, row.message), 1u) << all;
        }
        if (fails) continue;
        EXPECT_EQ(HierarchyLines(all), row.tree) << all;
        const std::string text = ReadAll(print);
        EXPECT_NE(text.find(row.printed), std::string::npos) << text;
        // The print is the design: its Verilog and VHDL parts, read again, elaborate to the
        // same print with the same tree.
        const size_t split = text.find("library ieee;");
        ASSERT_NE(split, std::string::npos) << text;
        const std::string again = dir + "/again_" + row.name + ".txt";
        const ToolRun second = RunTool({"--elaborate-static", "--hier", "--print", again, "--top", row.verilog.empty() ? "vt" : "t",
                                        Write(std::string("print_") + row.name + ".v", text.substr(0, split)),
                                        Write(std::string("print_") + row.name + ".vhd", text.substr(split))});
        ASSERT_EQ(second.status, 0) << second.out << second.err;
        EXPECT_EQ(CountOf(second.out + second.err, "ERROR"), 0u) << second.out << second.err;
        if (!row.same_again) {
            // The statement as written names the unit it was written with, which the print holds.
            EXPECT_EQ(HierarchyLines(second.out + second.err).size(), row.tree.size()) << second.out << second.err;
            EXPECT_NE(text.find("module sub #(parameter W = 4)"), std::string::npos) << text;
            continue;
        }
        EXPECT_EQ(HierarchyLines(second.out + second.err), row.tree) << second.out << second.err;
        EXPECT_EQ(ReadAll(again), text);
    }
}

// An entity reached from its VHDL top directly and again through a Verilog unit has one
// statement for its Verilog instance: each path's node holds the unit its values give, whichever
// path comes first, with other values on the two paths (-G) as with the same.
TEST_F(VhdlElaborateTool, OneStatementStandsForTheVerilogUnitOfEachPath)
{
    const std::string vhdl = Write("leafv.vhd", kLeaf);
    const std::string verilog = Write("subs.v", std::string(kSub) + "module vmm #(parameter P = 2) (input [7:0] a);\n"
                                                                   "  midv #(.N(P)) m (.a(a[P-1:0]), .y());\nendmodule\n");
    // The VHDL top: midv with N => 3 directly, and through vmm with P => G.
    const auto top = [](bool verilog_first) {
        const std::string direct = "  d : entity work.midv generic map (N => 3) port map (a => a(2 downto 0), y => open);\n";
        const std::string through = "  v : vmm generic map (P => G) port map (a => a);\n";
        return std::string("library ieee;\nuse ieee.std_logic_1164.all;\n"
                           "entity vv is generic (G : integer := 3); port (a : in std_logic_vector(7 downto 0)); end;\n"
                           "architecture rtl of vv is\n"
                           "  component vmm generic (P : integer := 2); port (a : in std_logic_vector(7 downto 0)); end component;\n"
                           "begin\n") +
               (verilog_first ? through + direct : direct + through) + "end;\n";
    };
    const struct {
        bool verilog_first;
        const char *given;    // -G of the top, or empty
        const char *through;  // the unit below vmm
    } rows[] = {
        {false, "", "sub(W=3)"},
        {true, "", "sub(W=3)"},
        {false, "G=5", "sub(W=5)"},
        {true, "G=5", "sub(W=5)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.verilog_first ? "verilog first " : "vhdl first ") + row.given);
        const std::string file = Write(std::string("vv") + (row.verilog_first ? "1" : "0") + ".vhd", top(row.verilog_first));
        std::vector<std::string> args = {"--elaborate-static", "--hier", "--top", "vv"};
        if (*row.given) args.insert(args.end(), {"-G", row.given});
        args.insert(args.end(), {verilog, vhdl, file});
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
        EXPECT_EQ(CountOf(all, "sub(W=3)(Verilog:work) : vv.d.u "), 1u) << all;
        EXPECT_EQ(CountOf(all, std::string(row.through) + "(Verilog:work) : vv.v.m.u "), 1u) << all;
    }
}

// One statement that gives a Verilog unit other values on different paths (the iterations of
// for-generates, alternatives inside them, instances of its entity, instances of its entity's
// Verilog instantiator, -G) gives each path's node the unit of its values, and keeps its
// binding as written: the print holds the unit it names and, read again, elaborates to a tree
// of as many nodes. A generate of one iteration is one path: its statement names its unit.
TEST_F(VhdlElaborateTool, EachPathGetsTheVerilogUnitOfItsValues)
{
    const std::string verilog = Write("leaf.v", "module leaf #(parameter W = 4) (input a, output y);\n  assign y = a;\nendmodule\n"
                                                "module vt(input a, output [7:0] ys);\n"
                                                "  lanes #(.K(1)) l1 (.a(a), .ys(ys[3:0]));\n  lanes #(5) l2 (.a(a), .ys(ys[7:4]));\n"
                                                "endmodule\n");
    // The entity lanes with the statements of its architecture.
    const auto lanes = [](const std::string &statements) {
        return "entity mid is generic (N : integer := 1); port (a : in bit; y : out bit); end;\n"
               "architecture rtl of mid is\n"
               "  component leaf generic (W : integer := 4); port (a : in bit; y : out bit); end component;\n"
               "begin\n  u : leaf generic map (W => N * 10) port map (a => a, y => y);\nend;\n"
               "entity lanes is generic (K : integer := 1); port (a : in bit; ys : out bit_vector(0 to 3)); end;\n"
               "architecture rtl of lanes is\n"
               "  component leaf generic (W : integer := 4); port (a : in bit; y : out bit); end component;\n"
               "begin\n" +
               statements + "end;\n";
    };
    const std::string three = "  g : for i in 0 to 2 generate\n    u : leaf generic map (W => i + K) port map (a => a, y => ys(i));\n"
                              "  end generate;\n";
    const struct {
        const char *name;
        std::string vhdl;
        const char *top;
        const char *given;  // -G, or empty
        std::vector<std::string> tree;
        const char *printed = " : leaf generic map (w => ";  // in the VHDL print
    } rows[] = {
        {"one_iteration",
         lanes("  g : for i in 1 to 1 generate\n    u : leaf generic map (W => i + K) port map (a => a, y => ys(i));\n"
               "  end generate;\n  v : leaf port map (a => a, y => ys(0));\n"),
         "lanes", "",
         {"lanes", "     |---- g(1)(VHDL:block-node) : lanes.g(1)  ", "         |---- leaf(W=2)(Verilog:work) : lanes.g(1).u  ",
          "     |---- leaf(Verilog:work) : lanes.v  "},
         "        u : entity work.\\leaf(W=2)\\ port map (a => a, y => ys(i));\n"},
        {"three_iterations", lanes(three), "lanes", "",
         {"lanes", "     |---- g(0)(VHDL:block-node) : lanes.g(0)  ", "         |---- leaf(W=1)(Verilog:work) : lanes.g(0).u  ",
          "     |---- g(1)(VHDL:block-node) : lanes.g(1)  ", "         |---- leaf(W=2)(Verilog:work) : lanes.g(1).u  ",
          "     |---- g(2)(VHDL:block-node) : lanes.g(2)  ", "         |---- leaf(W=3)(Verilog:work) : lanes.g(2).u  "}},
        {"given", lanes(three), "lanes", "K=4",
         {"lanes", "     |---- g(0)(VHDL:block-node) : lanes.g(0)  ", "         |---- leaf(Verilog:work) : lanes.g(0).u  ",
          "     |---- g(1)(VHDL:block-node) : lanes.g(1)  ", "         |---- leaf(W=5)(Verilog:work) : lanes.g(1).u  ",
          "     |---- g(2)(VHDL:block-node) : lanes.g(2)  ", "         |---- leaf(W=6)(Verilog:work) : lanes.g(2).u  "}},
        {"nested",
         lanes("  o : for i in 0 to 1 generate\n    n : for j in 1 downto 0 generate\n"
               "      u : leaf generic map (W => 2 * i + j + K) port map (a => a, y => ys(2 * i + j));\n"
               "    end generate;\n  end generate;\n"),
         "lanes", "",
         {"lanes", "     |---- o(0)(VHDL:block-node) : lanes.o(0)  ", "         |---- n(1)(VHDL:block-node) : lanes.o(0).n(1)  ",
          "             |---- leaf(W=2)(Verilog:work) : lanes.o(0).n(1).u  ",
          "         |---- n(0)(VHDL:block-node) : lanes.o(0).n(0)  ", "             |---- leaf(W=1)(Verilog:work) : lanes.o(0).n(0).u  ",
          "     |---- o(1)(VHDL:block-node) : lanes.o(1)  ", "         |---- n(1)(VHDL:block-node) : lanes.o(1).n(1)  ",
          "             |---- leaf(Verilog:work) : lanes.o(1).n(1).u  ", "         |---- n(0)(VHDL:block-node) : lanes.o(1).n(0)  ",
          "             |---- leaf(W=3)(Verilog:work) : lanes.o(1).n(0).u  "}},
        {"if_in_iterations",
         lanes("  g : for i in 0 to 2 generate\n    c : if i /= 1 generate\n"
               "      u : leaf generic map (W => i + K) port map (a => a, y => ys(i));\n    end generate;\n  end generate;\n"),
         "lanes", "K=2",
         {"lanes", "     |---- g(0)(VHDL:block-node) : lanes.g(0)  ", "         |---- c(VHDL:block-node) : lanes.g(0).c  ",
          "             |---- leaf(W=2)(Verilog:work) : lanes.g(0).c.u  ", "     |---- g(1)(VHDL:block-node) : lanes.g(1)  ",
          "     |---- g(2)(VHDL:block-node) : lanes.g(2)  ", "         |---- c(VHDL:block-node) : lanes.g(2).c  ",
          "             |---- leaf(Verilog:work) : lanes.g(2).c.u  "}},
        {"entity_twice",
         lanes("  m1 : entity work.mid generic map (N => 1) port map (a => a, y => ys(0));\n"
               "  m2 : entity work.mid generic map (N => K + 1) port map (a => a, y => ys(1));\n"),
         "lanes", "K=2",
         {"lanes", "     |---- mid(VHDL:work) : lanes.m1  ", "         |---- leaf(W=10)(Verilog:work) : lanes.m1.u  ",
          "     |---- mid(VHDL:work) : lanes.m2  ", "         |---- leaf(W=30)(Verilog:work) : lanes.m2.u  "}},
        // Bound by a configuration specification: the print holds the unit it binds.
        {"configured",
         lanes("  g : for i in 0 to 1 generate\n"
               "    component c generic (W : integer := 1); port (a : in bit; y : out bit); end component;\n"
               "    for all : c use entity work.leaf;\n  begin\n"
               "    k : c generic map (W => i + 7) port map (a, ys(i));\n  end generate;\n"),
         "lanes", "",
         {"lanes", "     |---- g(0)(VHDL:block-node) : lanes.g(0)  ", "         |---- leaf(W=7)(Verilog:work) : lanes.g(0).k  ",
          "     |---- g(1)(VHDL:block-node) : lanes.g(1)  ", "         |---- leaf(W=8)(Verilog:work) : lanes.g(1).k  "},
         "        k : c generic map (w => (i + 7)) port map (a, ys(i));\n"},
        {"verilog_top", lanes(three), "vt", "",
         {"vt", "     |---- lanes(VHDL:work) : vt.l1  ", "         |---- g(0)(VHDL:block-node) : vt.l1.g(0)  ",
          "             |---- leaf(W=1)(Verilog:work) : vt.l1.g(0).u  ", "         |---- g(1)(VHDL:block-node) : vt.l1.g(1)  ",
          "             |---- leaf(W=2)(Verilog:work) : vt.l1.g(1).u  ", "         |---- g(2)(VHDL:block-node) : vt.l1.g(2)  ",
          "             |---- leaf(W=3)(Verilog:work) : vt.l1.g(2).u  ", "     |---- lanes(VHDL:work) : vt.l2  ",
          "         |---- g(0)(VHDL:block-node) : vt.l2.g(0)  ", "             |---- leaf(W=5)(Verilog:work) : vt.l2.g(0).u  ",
          "         |---- g(1)(VHDL:block-node) : vt.l2.g(1)  ", "             |---- leaf(W=6)(Verilog:work) : vt.l2.g(1).u  ",
          "         |---- g(2)(VHDL:block-node) : vt.l2.g(2)  ", "             |---- leaf(W=7)(Verilog:work) : vt.l2.g(2).u  "}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string vhdl = Write(std::string(row.name) + ".vhd", row.vhdl);
        const std::string print = dir + "/print_" + row.name + ".txt";
        std::vector<std::string> args = {"--elaborate-static", "--hier", "--param-values", "--print", print, "--top", row.top};
        if (*row.given) args.insert(args.end(), {"-G", row.given});
        args.insert(args.end(), {verilog, vhdl});
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
        EXPECT_EQ(HierarchyLines(all), row.tree) << all;
        // Each unit of the tree once among the parameter values.
        for (const std::string &line : row.tree) {
            const size_t at = line.find("|---- leaf");
            if (at == std::string::npos) continue;
            const std::string unit = line.substr(at + 6, line.find("(Verilog") - at - 6);
            EXPECT_EQ(CountOf(run.out, "unit " + unit + "\n"), 1u) << run.out;
        }
        const std::string text = ReadAll(print);
        EXPECT_NE(text.find("module leaf #(parameter W = 4)"), std::string::npos) << text;
        EXPECT_NE(text.find(row.printed), std::string::npos) << text;
        const size_t split = text.find("\nentity ");
        ASSERT_NE(split, std::string::npos) << text;
        std::vector<std::string> again = {"--elaborate-static", "--hier", "--top", row.top};
        if (*row.given) again.insert(again.end(), {"-G", row.given});
        again.insert(again.end(), {Write(std::string("print_") + row.name + ".v", text.substr(0, split)),
                                   Write(std::string("print_") + row.name + ".vhd", text.substr(split))});
        const ToolRun second = RunTool(again);
        EXPECT_EQ(second.status, 0) << second.out << second.err;
        EXPECT_EQ(CountOf(second.out + second.err, "ERROR"), 0u) << second.out << second.err;
        EXPECT_EQ(HierarchyLines(second.out + second.err).size(), row.tree.size()) << second.out << second.err;
    }
}

// A for-generate of 1,000 iterations, each giving its Verilog instance other values, on a 1 MB
// stack: a unit per iteration.
TEST_F(VhdlElaborateTool, ThousandIterationsGetAVerilogUnitEach)
{
    const std::string verilog = Write("leaf.v", "module leaf #(parameter W = 0) (input a, output y);\n  assign y = a;\nendmodule\n");
    const std::string vhdl = Write("wide.vhd", R"(entity wide is port (a : in bit; ys : out bit_vector(0 to 999)); end;
architecture rtl of wide is
  component leaf generic (W : integer := 0); port (a : in bit; y : out bit); end component;
begin
  g : for i in 0 to 999 generate
    u : leaf generic map (W => i + 1) port map (a => a, y => ys(i));
  end generate;
end;
)");
    const ToolRun run = RunShell("ulimit -s 1024; timeout 300 '" + ToolPath() + "' --elaborate-static --hier --top wide '" + verilog +
                                 "' '" + vhdl + "'");
    const std::string all = run.out + run.err;
    EXPECT_EQ(run.status, 0) << all.substr(0, 4000);
    EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all.substr(0, 4000);
    EXPECT_EQ(CountOf(all, "(Verilog:work) : wide.g("), 1000u);
    for (const char *line : {"|---- leaf(W=1)(Verilog:work) : wide.g(0).u ", "|---- leaf(W=500)(Verilog:work) : wide.g(499).u ",
                             "|---- leaf(W=1000)(Verilog:work) : wide.g(999).u "})
        EXPECT_EQ(CountOf(all, line), 1u) << line;
}

// The print of a design whose statements get other Verilog units on other paths, read and
// elaborated again, gives the same tree and values: the copies those statements reach are
// made anew under their names (the print holds the units they come from, not the copies), and
// a statement that got one of those copies on its own keeps its binding as written too.
TEST_F(VhdlElaborateTool, PrintOfPathDependentDesignElaboratesToTheSameTree)
{
    const std::string verilog = Write("cells.v", "module leaf #(parameter W = 1) (input a, output y);\n  assign y = a;\nendmodule\n"
                                                 "module sub #(parameter W = 1) (input a, output y);\n"
                                                 "  leaf #(.W(W + 4)) l (.a(a), .y(y));\nendmodule\n"
                                                 "module vt(input a, output [7:0] ys);\n"
                                                 "  lanes #(.K(1)) l1 (.a(a), .ys(ys[3:0]));\n  lanes #(5) l2 (.a(a), .ys(ys[7:4]));\n"
                                                 "endmodule\n"
                                                 "module vs(input a, output [3:0] ys);\n"
                                                 "  sub s (.a(a), .y());\n  lanes l (.a(a), .ys(ys));\nendmodule\n");
    const std::string head = "entity lanes is generic (K : integer := 1); port (a : in bit; ys : out bit_vector(0 to 3)); end;\n"
                             "architecture rtl of lanes is\n"
                             "  component leaf generic (W : integer := 1); port (a : in bit; y : out bit); end component;\n"
                             "  component sub generic (W : integer := 1); port (a : in bit; y : out bit); end component;\nbegin\n";
    const struct {
        const char *name;
        std::string statements;  // of lanes
        const char *top;
        const char *given;  // -G, or empty
        const char *copy;   // a copy the first run makes, left out of the print
    } rows[] = {
        {"iterations", "  g : for i in 0 to 2 generate\n    u : leaf generic map (W => i + K) port map (a, ys(i));\n  end generate;\n",
         "lanes", "", "leaf(W=2)"},
        // v gets the copy g(1) gets: named in the print, it would take that copy's name.
        {"shared_copy",
         "  g : for i in 0 to 2 generate\n    u : leaf generic map (W => i + K) port map (a, ys(i));\n  end generate;\n"
         "  v : leaf generic map (W => 2) port map (a, ys(3));\n",
         "lanes", "", "leaf(W=2)"},
        // The copies of sub hold copies of leaf of their own.
        {"copies_below", "  g : for i in 0 to 2 generate\n    u : sub generic map (W => i + K + 1) port map (a, ys(i));\n  end generate;\n",
         "lanes", "K=3", "leaf(W=9)"},
        // g(0) elaborates sub itself, which then names the copy of leaf it got: the print
        // holds sub as written, from which the copies for the other values are made.
        {"unit_itself", "  g : for i in 0 to 2 generate\n    u : sub generic map (W => i + K) port map (a, ys(i));\n  end generate;\n",
         "lanes", "", "leaf(W=6)"},
        {"nested",
         "  o : for i in 0 to 1 generate\n    n : for j in 1 downto 0 generate\n"
         "      u : leaf generic map (W => 2 * i + j + K) port map (a, ys(2 * i + j));\n    end generate;\n  end generate;\n",
         "lanes", "", "leaf(W=3)"},
        {"entity_twice",
         "  m1 : entity work.mid generic map (N => 1) port map (a, ys(0));\n"
         "  m2 : entity work.mid generic map (N => K + 1) port map (a, ys(1));\n",
         "lanes", "K=2", "leaf(W=30)"},
        {"verilog_top", "  g : for i in 0 to 2 generate\n    u : sub generic map (W => i + K + 1) port map (a, ys(i));\n  end generate;\n",
         "vt", "", "sub(W=8)"},
        // A Verilog instance elaborates sub itself before the VHDL statements name it.
        {"verilog_first", "  g : for i in 0 to 2 generate\n    u : sub generic map (W => i + K) port map (a, ys(i));\n  end generate;\n",
         "vs", "", "leaf(W=7)"},
    };
    const std::string mid = "entity mid is generic (N : integer := 1); port (a : in bit; y : out bit); end;\n"
                            "architecture rtl of mid is\n"
                            "  component leaf generic (W : integer := 1); port (a : in bit; y : out bit); end component;\n"
                            "begin\n  u : leaf generic map (W => N * 10) port map (a => a, y => y);\nend;\n";
    // The tree without the instances' source lines, and the unit and parameter lines.
    const auto outcome = [](const std::string &out) {
        std::vector<std::string> lines;
        for (std::string line : HierarchyLines(out)) lines.push_back(line.substr(0, line.find("  // Instance File-line")));
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("unit ", 0) == 0 || line.rfind("param ", 0) == 0) lines.push_back(line);
        return lines;
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string vhdl = Write(std::string(row.name) + ".vhd", mid + head + row.statements + "end;\n");
        const std::string print = dir + "/print_" + row.name + ".txt";
        std::vector<std::string> args = {"--elaborate-static", "--hier", "--param-values", "--print", print, "--top", row.top};
        if (*row.given) args.insert(args.end(), {"-G", row.given});
        const ToolRun first = RunTool([&] {
            std::vector<std::string> all = args;
            all.insert(all.end(), {verilog, vhdl});
            return all;
        }());
        EXPECT_EQ(first.status, 0) << first.out << first.err;
        const std::vector<std::string> expected = outcome(first.out + first.err);
        EXPECT_NE(std::find(expected.begin(), expected.end(), std::string("unit ") + row.copy), expected.end()) << first.out;
        const std::string text = ReadAll(print);
        EXPECT_EQ(text.find(std::string("module \\") + row.copy + " "), std::string::npos) << text;
        if (text.find("module sub ") != std::string::npos) {
            EXPECT_NE(text.find("leaf #(.W((W + 4))) l"), std::string::npos) << text;
        }
        const size_t split = text.find("\nentity ");
        ASSERT_NE(split, std::string::npos) << text;
        std::vector<std::string> again = {"--elaborate-static", "--hier", "--param-values", "--top", row.top};
        if (*row.given) again.insert(again.end(), {"-G", row.given});
        again.insert(again.end(), {Write(std::string("print_") + row.name + ".v", text.substr(0, split)),
                                   Write(std::string("print_") + row.name + ".vhd", text.substr(split))});
        const ToolRun second = RunTool(again);
        EXPECT_EQ(second.status, 0) << second.out << second.err;
        EXPECT_EQ(outcome(second.out + second.err), expected) << text << second.out << second.err;
    }
}

// A component's ports, under the component's values, against the ports of the Verilog unit
// elaborated for its instance, by position: each port of another width is warned about once
// at the component's port, and the design elaborates. A binding's generic map that gives the
// unit other values than the component's is judged by the unit it gives.
TEST_F(VhdlElaborateTool, ComponentPortsOfOtherWidthsThanTheVerilogPorts)
{
    const std::string verilog = Write("wv.v", "module wv #(parameter W = 4) (input [W-1:0] a, input c, output [1:0] y);\n"
                                              "  assign y = {c, a[0]};\nendmodule\n");
    // The top with the component's port clause, its declarations and the instance's generic map.
    const auto top = [](const std::string &ports, const std::string &decls, const std::string &map) {
        return "library ieee;\nuse ieee.std_logic_1164.all;\n"
               "entity t is port (i : in std_logic_vector(7 downto 0); o : out std_logic_vector(1 downto 0)); end;\n"
               "architecture rtl of t is\n  component wv\n    generic (W : integer := 4);\n    port (\n" +
               ports + ");\n  end component;\n" + decls + "begin\n  u : wv " + map + "port map (a => i(3 downto 0), c => i(4), y => o);\nend;\n";
    };
    const std::string a_generic = "      a : in std_logic_vector(W - 1 downto 0);\n";
    const std::string a_four = "      a : in std_logic_vector(3 downto 0);\n";
    const std::string c_bit = "      c : in std_logic;\n";
    const std::string y_two = "      y : out std_logic_vector(1 downto 0)";
    const struct {
        const char *name;
        std::string vhdl;
        std::vector<const char *> mismatched;  // the Verilog ports warned about
    } rows[] = {
        {"agree", top(a_generic + c_bit + y_two, "", ""), {}},
        {"agree_by_value", top(a_four + c_bit + y_two, "", "generic map (W => 4) "), {}},
        {"fixed_against_value", top(a_four + c_bit + y_two, "", "generic map (W => 8) "), {"a"}},
        {"scalar_against_vector", top(a_generic + c_bit + "      y : out std_logic", "", ""), {"y"}},
        {"vector_against_scalar", top(a_generic + "      c : in std_logic_vector(0 to 1);\n" + y_two, "", ""), {"c"}},
        {"two_ports", top(a_four + "      c : in std_logic_vector(0 to 1);\n" + y_two, "", "generic map (W => 6) "), {"a", "c"}},
        {"binding_map", top(a_generic + c_bit + y_two, "  for u : wv use entity work.wv generic map (W => 8);\n", ""), {"a"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string vhdl = Write(std::string(row.name) + ".vhd", row.vhdl);
        const ToolRun run = RunTool({"--elaborate-static", "--top", "t", verilog, vhdl});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, "(VHDL-1428)"), row.mismatched.size()) << all;
        for (const char *port : row.mismatched) {
            const std::string message =
                std::string("WARNING: size mismatch in mixed-language port association of Verilog port '") + port + "' (VHDL-1428)";
            EXPECT_EQ(CountOf(all, message), 1u) << message << "\n" << all;
        }
    }
}

// Literals, generics and operations on them become Verilog values of the parameters; a value
// that is not constant is refused.
TEST_F(VhdlElaborateTool, GenericValuesBecomeParameterValues)
{
    const std::string verilog = Write("pv.v", R"(module pv #(parameter P = 0, parameter [7:0] X = 0, parameter [3:0] V = 0,
  parameter S = "none") (input a, output y);
  assign y = a;
endmodule
)");
    const struct {
        const char *param;    // the component's generic (the parameter of that name)
        const char *generic;  // its type
        const char *actual;   // what the map gives it
        const char *value;    // the parameter's value in the copy, or null when refused
    } rows[] = {
        {"P", "integer", "2 ** K + 1", "9"},
        {"P", "integer", "-K", "(-3)"},
        {"P", "integer", "(-7) mod K", "2"},
        {"P", "integer", "(-7) rem K", "(-1)"},
        {"P", "integer", "K * 4 / 3 - 1", "3"},
        {"P", "boolean", "not F", "1"},
        {"P", "boolean", "K > 2 and not F", "1"},
        {"P", "real", "1.5", "1.5"},
        {"P", "string", "\"a\"\"b\"", "\"a\\\"b\""},
        // A string of bit characters stays a string for a generic of a string type, also
        // where the parameter's string default gives it packed dimensions.
        {"S", "string", "\"01\"", "\"01\""},
        {"S", "string", "\"x\"", "\"x\""},
        {"P", "std_logic", "'1'", "1'b1"},
        // A string of bits for a parameter with packed dimensions is bits.
        {"V", "std_logic_vector(3 downto 0)", "\"01Z1\"", "4'b01z1"},
        {"X", "std_logic_vector(7 downto 0)", "x\"A5\"", "8'b10100101"},
        // A time goes to a unit without timescale in nanoseconds.
        {"P", "time", "25 ns", "25"},
        {"P", "time", "2500 ps", "2.5"},
        {"P", "time", "K * 1 us - 1 ns", "2999"},
        {"P", "time", "1.5 ms", "1500000"},
        {"P", "integer", "20 ns / 4 ns", "5"},
        {"P", "boolean", "K * 1 ns > 2 ns", "1"},
        {"P", "integer", "integer'pos(K)", "3"},
        // Images of reals and physical values: 15 significant digits, a count of the base unit.
        {"S", "string", "real'image(real(K) / 2.0)", "\"1.5\""},
        {"S", "string", "real'image(1.0e20) & real'image(-0.125)", "\"1.0E+20-0.125\""},
        {"S", "string", "time'image(K * 1 ns)", "\"3000000 fs\""},
        {"S", "string", "time'image(-2 ps)", "\"-2000 fs\""},
        {"P", "boolean", "boolean'val(K - 2)", "1"},
        {"P", "integer", "boolean'pos(not F) + character'pos('a')", "98"},
        {"V", "std_logic_vector(3 downto 0)", "(2 => '0', others => '1')", "4'b1011"},
        {"P", "integer", "bit'pos(bit'val(K))", nullptr},
        {"P", "integer", "2 ** 64", nullptr},
        {"P", "integer", "1 ns / 0 ns", nullptr},
        // Conversions round to the nearest integer, halves away from zero; the sizing
        // functions of math_real are known without the package's text.
        {"P", "integer", "integer(ceil(log2(real(K * 5))))", "4"},
        {"P", "natural", "natural(real(K) * 1.5)", "5"},
        {"P", "integer", "integer(-2.5)", "(-3)"},
        {"P", "real", "floor(sqrt(real(K * 3))) + realmax(0.5, 0.25)", "3.5"},
        {"P", "integer", "integer(log2(real(K - 3)))", nullptr},
        {"P", "integer", "integer(1.0e30)", nullptr},
        // Vectors as numeric code writes them: conversions between the vector types, the
        // numeric packages' conversions (resize of signed keeps the sign bit), qualified
        // operands, logical operators and aggregates of named choices alone.
        {"V", "std_logic_vector", "std_logic_vector(to_unsigned(K + 2, 4))", "4'b0101"},
        {"V", "std_logic_vector", "std_logic_vector(to_signed(-K, 4))", "4'b1101"},
        {"V", "std_logic_vector", "std_logic_vector(to_unsigned(2 ** 4 - 1, 4))", "4'b1111"},
        {"V", "std_logic_vector", "std_logic_vector(resize(unsigned'(\"10\"), 4))", "4'b0010"},
        {"V", "std_logic_vector", "std_logic_vector(resize(signed'(\"10\"), 4))", "4'b1110"},
        {"V", "std_logic_vector", "std_logic_vector(resize(signed'(\"100101\"), 4))", "4'b1101"},
        {"V", "std_logic_vector", "std_logic_vector(resize(to_signed(-2, 3), K + 1))", "4'b1110"},
        {"P", "integer", "to_integer(unsigned'(x\"C\")) + to_integer(signed'(x\"C\"))", "8"},
        {"V", "std_logic_vector", "std_logic_vector(unsigned(x\"9\"))", "4'b1001"},
        {"V", "std_logic_vector", "not \"0011\"", "4'b1100"},
        {"V", "std_logic_vector", "x\"C\" xor \"0101\"", "4'b1001"},
        {"V", "std_logic_vector", "(K downto 0 => '1')", "4'b1111"},
        {"V", "std_logic_vector", "(3 => '1', 2 downto 0 => '0')", "4'b0001"},
        {"V", "std_logic_vector", "std_logic_vector(to_unsigned(-1, 4))", nullptr},
        {"V", "std_logic_vector", "\"01\" and \"011\"", nullptr},
        // Elements and slices of a vector generic, placed by its own index range (G is
        // "100110" of 6 downto 1, R "1100" of 0 to 3).
        {"P", "std_logic", "G(2)", "1'b1"},
        {"P", "std_logic", "G(K - 2)", "1'b0"},
        {"P", "std_logic", "R(1)", "1'b1"},
        {"V", "std_logic_vector(3 downto 0)", "G(6 downto 3)", "4'b1001"},
        {"V", "std_logic_vector(3 downto 0)", "G(4 downto 3) & R(2 to 3)", "4'b0100"},
        {"P", "std_logic", "G(7)", nullptr},
        {"P", "std_logic", "G(0)", nullptr},
        {"V", "std_logic_vector(3 downto 0)", "R(3 downto 0)", nullptr},
    };
    unsigned n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.actual);
        const std::string vhdl = std::string(R"(library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use ieee.numeric_std.all;
entity t is
  generic (K : integer := 3; F : boolean := false; G : std_logic_vector(6 downto 1) := "100110";
           R : std_logic_vector(0 to 3) := "1100");
  port (a : in std_logic; y : out std_logic);
end;
architecture rtl of t is
  component pv
    generic ()") + row.param + " : " + row.generic + R"();
    port (a : in std_logic; y : out std_logic);
  end component;
begin
  u : pv generic map ()" + row.param + " => " + row.actual + R"() port map (a => a, y => y);
end;
)";
        const std::string name = "t" + std::to_string(n++);
        const std::string print = dir + "/" + name + ".txt";
        const ToolRun run = RunTool({"--elaborate-static", "--top", "t", "--print", print, verilog, Write(name + ".vhd", vhdl)});
        const std::string text = ReadAll(print);
        if (!row.value) {
            EXPECT_EQ(run.status, 1) << text;
            EXPECT_NE((run.out + run.err).find("value for generic '" + std::string(row.param) + "' is not constant (VHDL-1368)"),
                      std::string::npos)
                << run.out << run.err;
            EXPECT_NE(text.find("u : pv generic map"), std::string::npos) << text;
            continue;
        }
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        const std::string assigned = std::string(row.param) + " = " + row.value;
        const size_t at = text.find(" " + assigned);
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_NE(std::string(",)").find(text[at + 1 + assigned.size()]), std::string::npos) << text;
        EXPECT_NE(text.find("u : entity work.\\pv(" + std::string(row.param) + "="), std::string::npos) << text;
    }
}

// A port whose type leaves it unconstrained has as many elements as the instance's actual
// (through a component, as the component's port, constrained or not): its 'length is a
// generic value and its width is checked against the formals it meets below, from a VHDL
// instance and from a Verilog one.
TEST_F(VhdlElaborateTool, UnconstrainedPortsTakeTheActualsLengths)
{
    const std::string verilog = Write("vsub.v", std::string(kSub) + "module vt (input [7:0] a, output [7:0] y);\n"
                                                                   "  uc m (.a(a[4:0]), .y(y[4:0]));\nendmodule\n");
    const std::string uc = "entity uc is port (a : in bit_vector; y : out bit_vector); end;\n"
                           "architecture rtl of uc is\n"
                           "  component sub generic (W : integer := 1);\n"
                           "    port (a : in bit_vector(W - 1 downto 0); y : out bit_vector(W - 1 downto 0)); end component;\n"
                           "begin\n  u : sub generic map (W => a'length) port map (a => a, y => y);\nend;\n";
    const auto top = [](const std::string &decls, const std::string &statements) {
        return "entity t is port (a : in bit_vector(7 downto 0); y : out bit_vector(7 downto 0)); end;\n"
               "architecture rtl of t is\n" + decls + "begin\n" + statements + "end;\n";
    };
    const std::string open_component = "  component uc port (a : in bit_vector; y : out bit_vector); end component;\n";
    const std::string sized_component = "  component uc port (a : in bit_vector(1 downto 0); y : out bit_vector(1 downto 0)); end component;\n";
    const struct {
        const char *name;
        std::string vhdl;  // empty: the Verilog top vt
        const char *line;  // the tree's line of the Verilog unit, or the error
    } rows[] = {
        {"slice", top("", "  m : entity work.uc port map (a => a(2 downto 0), y => y(2 downto 0));\n"), "sub(W=3)(Verilog:work) : t.m.u"},
        {"signal", top("  signal s : bit_vector(1 to 5);\n", "  m : entity work.uc port map (a => s, y => y(4 downto 0));\n"),
         "sub(W=5)(Verilog:work) : t.m.u"},
        {"open_component", top(open_component, "  m : uc port map (a => a(5 downto 0), y => y(5 downto 0));\n"),
         "sub(W=6)(Verilog:work) : t.m.u"},
        {"sized_component", top(sized_component, "  m : uc port map (a => a(1 downto 0), y => y(1 downto 0));\n"),
         "sub(W=2)(Verilog:work) : t.m.u"},
        {"from_verilog", "", "sub(W=5)(Verilog:work) : vt.m.u"},
        {"other_lengths", top("", "  m : entity work.uc port map (a => a(2 downto 0), y => y(1 downto 0));\n"),
         "ERROR: expression has 2 elements; formal 'y' expects 3 (VHDL-1549)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string vhdl = Write(std::string(row.name) + ".vhd", uc + row.vhdl);
        const ToolRun run = RunTool({"--elaborate-static", "--hier", "--top", row.vhdl.empty() ? "vt" : "t", verilog, vhdl});
        const std::string all = run.out + run.err;
        const bool error = std::string(row.line).starts_with("ERROR");
        EXPECT_EQ(run.status, error ? 1 : 0) << all;
        EXPECT_EQ(CountOf(all, row.line), 1u) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), error ? 1u : 0u) << all;
    }
}

// An entity with a time generic that hands it to a Verilog dly as a time and as nanoseconds.
const char *const kTimeEntity = R"(entity tw is
  generic (T : time := 5 ns);
  port (a : in bit; y : out bit);
end;
architecture rtl of tw is
  component dly generic (D : time := 0 ns; K : integer := 0); port (a : in bit; y : out bit); end component;
begin
  u : dly generic map (D => T, K => T / 1 ns) port map (a => a, y => y);
end;
)";

// A Verilog value for a VHDL time generic counts the time units of the instantiating unit's
// timescale (its number times its unit, nanoseconds without one); a real value too. The
// entity hands the time on to a Verilog unit in that unit's time unit, and as a count of
// nanoseconds to an integer parameter.
TEST_F(VhdlElaborateTool, TimeGenericsFromVerilogCountTheTimescale)
{
    const std::string vhdl = Write("tw.vhd", kTimeEntity);
    const std::string below = Write("dly.v", "`timescale 1ps/1ps\nmodule dly #(parameter D = 0, K = 0) (input a, output y);\n"
                                             "  assign y = a;\nendmodule\n");
    const struct {
        const char *name;
        const char *timescale;  // of the top, or empty
        const char *actual;     // of T, or empty for the default
        const char *unit;       // the copy of dly, or null when refused
        const char *cell;       // the entity's cell through the hierarchy tree, or null
    } rows[] = {
        {"ns", "`timescale 1ns/1ps", "10", "unit dly(D=10000,K=10)", "tw(T=10 ns)"},
        {"ten_ns_real", "`timescale 10ns/1ps", "RT", "unit dly(D=25000,K=25)", "tw(T=25 ns)"},
        {"none", "", "4", "unit dly(D=4000,K=4)", "tw(T=4 ns)"},
        {"ps", "`timescale 1ps/1fs", "7000", "unit dly(D=7000,K=7)", "tw(T=7000 ps)"},
        {"hundred_us", "`timescale 100us/1us", "2", "unit dly(D=200000000,K=200000)", "tw(T=200 us)"},
        {"default", "`timescale 1ns/1ps", "", "unit dly(D=5000,K=5)", "tw"},
        {"unknown_bits", "`timescale 1ns/1ps", "1'bx", nullptr, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string actual = *row.actual ? std::string("#(.T(") + row.actual + ")) " : "";
        const std::string top = Write(std::string("top_") + row.name + ".v",
                                      std::string(row.timescale) + "\nmodule top (input a, output y);\n  parameter realtime RT = 2.5;\n  tw " +
                                          actual + "u (.a(a), .y(y));\nendmodule\n");
        const ToolRun run = RunTool({"--elaborate-static", "--param-values", "--top", "top", vhdl, top, below});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.unit ? 0 : 1) << all;
        if (!row.unit) {
            EXPECT_EQ(CountOf(all, "ERROR: a Verilog value for generic 'T' of type 'time' is not supported for static elaboration "
                                   "(VERI-1269)"),
                      1u)
                << all;
            continue;
        }
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
        EXPECT_EQ(CountOf(run.out, std::string(row.unit) + "\n"), 1u) << all;
        // Through the hierarchy tree the entity's cell carries the same time.
        const ToolRun tree = RunTool({"--elaborate", "--hier", "--top", "top", "-o", dir + "/" + row.name + ".net.v", vhdl, top});
        EXPECT_EQ(tree.status, 0) << tree.out << tree.err;
        EXPECT_EQ(CountOf(tree.out, std::string("inst top.u cell='") + row.cell + "' uses=1\n"), 1u) << tree.out << tree.err;
    }
}

// A Verilog value for a VHDL generic is a literal of the generic's type: true or false, a
// character, a string (of a Verilog string or of a number's bytes), bits as a string of bit
// characters, a real, a time in the instantiating unit's time unit. Static elaboration hands
// the entity those values (and so the Verilog unit below it), and the entity's cell through
// the hierarchy tree and unit by unit is named with them. A value of no such literal is
// refused on every road.
TEST_F(VhdlElaborateTool, VerilogValuesAreLiteralsOfTheGenericsTypes)
{
    const std::string vhdl = Write("ve.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
package wp is subtype nibble is std_logic_vector(3 downto 0); end;
library ieee;
use ieee.std_logic_1164.all;
use work.wp.all;
entity ve is
  generic (N : integer := 0; B : boolean := false; S : string := "ab"; V : std_logic_vector(3 downto 0) := "0000";
           C : std_logic := '0'; R : real := 0.5; T : time := 1 ns; Q : nibble := "0000");
  port (a : in std_logic);
end;
architecture rtl of ve is
  component pv
    generic (N : integer := 0; B : boolean := false; S : string := "ab"; V : std_logic_vector(3 downto 0) := "0000";
             C : std_logic := '0'; R : real := 0.5; T : time := 1 ns; Q : nibble := "0000");
    port (a : in std_logic);
  end component;
begin
  u : pv generic map (N => N, B => B, S => S, V => V, C => C, R => R, T => T, Q => Q) port map (a => a);
end;
)");
    const std::string below = Write("pv.sv", "`timescale 1ns/1ps\nmodule pv #(parameter N = 0, B = 0, parameter string S = \"\", "
                                             "parameter [3:0] V = 0, parameter C = 0, parameter real R = 0.0, parameter T = 0, "
                                             "parameter [3:0] Q = 0) (input a);\nendmodule\n");
    const struct {
        const char *name;
        const char *actuals;  // of the Verilog instance
        const char *cell;     // the entity's cell, or null when the value is refused
        std::vector<const char *> params;  // lines of pv's copy with static elaboration
    } rows[] = {
        {"kinds", "#(.N(W), .B(1), .S(\"xy\"), .V(4'b1010), .C(1'b1), .R(1.5), .T(3))",
         "ve(N=6,B=true,S=\"xy\",V=\"1010\",C='1',R=1.5,T=3 ns)",
         {"param S string \"xy\"", "param V 4 1010", "param R real 1.5", "param T 32 00000000000000000000000000000011"}},
        // A value equal to the generic's default (B) names the cell no more than an absent one.
        {"others", "#(.B(0), .V(4'b01xz), .C(1'bz), .R(2))", "ve(V=\"01XZ\",C='Z',R=2.0)", {"param V 4 01xz", "param R real 2"}},
        {"defaults", "#(.N(0), .S(\"ab\"), .V(4'b0000), .C(1'b0), .R(0.5), .T(1))", "ve", {"param S string \"ab\""}},
        {"positional", "#(7)", "ve(N=7)", {"param N 32 00000000000000000000000000000111"}},
        {"string_of_bytes", "#(.S(16'h4142))", "ve(S=\"AB\")", {"param S string \"AB\""}},
        // A subtype of a vector of bits takes bits, at its width.
        {"subtype", "#(.Q(3'b110))", "ve(Q=\"0110\")", {"param Q 4 0110"}},
        {"unknown_time", "#(.T(1'bx))", nullptr, {}},
        {"unknown_integer", "#(.N(2'b1x))", nullptr, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string top = Write(std::string("top_") + row.name + ".v",
                                      std::string("`timescale 1ns/1ps\nmodule top (input a);\n  parameter W = 6;\n  ve ") + row.actuals +
                                          " u (.a(a));\nendmodule\n");
        const ToolRun run = RunTool({"--elaborate-static", "--param-values", "--top", "top", vhdl, top, below});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.cell ? 0 : 1) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), row.cell ? 0u : 1u) << all;
        if (!row.cell) {
            EXPECT_EQ(CountOf(all, "is not supported for static elaboration (VERI-1269)"), 1u) << all;
        }
        for (const char *line : row.params) EXPECT_EQ(CountOf(run.out, std::string(line) + "\n"), 1u) << line << "\n" << all;
        // The cell of the entity, through the tree and unit by unit.
        for (const char *road : {"1", "0"}) {
            const ToolRun tree = RunTool({"--elaborate", "--hier", "--set", std::string("hierarchy_tree_based_elaboration=") + road, "--top",
                                          "top", "-o", dir + "/" + row.name + road + ".net.v", vhdl, top});
            const std::string text = tree.out + tree.err;
            EXPECT_EQ(tree.status, row.cell ? 0 : 1) << road << "\n" << text;
            if (row.cell) {
                EXPECT_EQ(CountOf(tree.out, std::string("inst top.u cell='") + row.cell + "' uses=1\n"), 1u) << road << "\n" << text;
            } else {
                EXPECT_EQ(CountOf(text, "ERROR"), 1u) << road << "\n" << text;
                EXPECT_EQ(CountOf(text, "ignoring unknown actual generic literal value "), 1u) << road << "\n" << text;
            }
        }
    }
}

// Verilog values for generics of the numeric packages' vectors (unsigned, signed) are bits at
// the generic's width, as for std_logic_vector: they choose alternatives and pass on to the
// Verilog units below. A generic of an array of integers takes an assignment pattern, not a
// packed value.
TEST_F(VhdlElaborateTool, VerilogValuesForNumericVectorGenerics)
{
    const std::string vhdl = Write("nv.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package nvp is type int_arr is array (0 to 2) of integer; end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.nvp.all;
entity nv is
  generic (U : unsigned(7 downto 0) := x"00"; S : signed(3 downto 0) := "0000"; A : int_arr := (0, 0, 0));
  port (y : out bit);
end;
architecture rtl of nv is
  component nleaf generic (P : std_logic_vector(3 downto 0) := "0000"); port (y : out bit); end component;
begin
  g : if U = x"A5" generate
    k : nleaf generic map (P => std_logic_vector(S)) port map (y => y);
  end generate;
end;
)");
    const std::string leaf = Write("nleaf.v", "module nleaf #(parameter [3:0] P = 0) (output y);\n  assign y = P[0];\nendmodule\n");
    const struct {
        const char *name;
        const char *instances;  // of the Verilog top
        std::vector<std::string> tree;
        const char *param;  // of the leaf's copy, or null when the value is refused
    } rows[] = {
        {"chosen", "  nv #(.U(8'hA5), .S(4'b1110)) u1 (.y(y));\n  nv #(.U(8'h05)) u2 (.y(z));\n",
         {"t", "     |---- nv(VHDL:work) : t.u1  ", "         |---- g(VHDL:block-node) : t.u1.g  ",
          "             |---- nleaf(P=4'b1110)(Verilog:work) : t.u1.g.k  ", "     |---- nv(VHDL:work) : t.u2  "},
         "param P 4 1110"},
        // A narrower value is filled with zeros on the left.
        {"narrower", "  nv #(.U(8'hA5), .S(2'b11)) u1 (.y(y));\n",
         {"t", "     |---- nv(VHDL:work) : t.u1  ", "         |---- g(VHDL:block-node) : t.u1.g  ",
          "             |---- nleaf(P=4'b0011)(Verilog:work) : t.u1.g.k  "},
         "param P 4 0011"},
        {"array_of_integers", "  nv #(.U(8'hA5), .S(4'b0001), .A('{1, 2, 3})) u1 (.y(y));\n",
         {"t", "     |---- nv(VHDL:work) : t.u1  ", "         |---- g(VHDL:block-node) : t.u1.g  ",
          "             |---- nleaf(P=4'b0001)(Verilog:work) : t.u1.g.k  "},
         "param P 4 0001"},
        {"packed_for_array", "  nv #(.A(96'h1)) u1 (.y(y));\n", {}, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string top = Write(std::string("nt_") + row.name + ".sv",
                                      std::string("module t (output y, z);\n") + row.instances + "endmodule\n");
        const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--param-values", "--top", "t", vhdl, leaf, top});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.param ? 0 : 1) << all;
        if (!row.param) {
            EXPECT_EQ(CountOf(all, "ERROR: a Verilog value for generic 'A' of type 'int_arr' is not supported for static elaboration "
                                   "(VERI-1269)"),
                      1u)
                << all;
            continue;
        }
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
        EXPECT_EQ(HierarchyLines(all), row.tree) << all;
        EXPECT_EQ(CountOf(run.out, std::string(row.param) + "\n"), 1u) << all;
    }
}

// Calls of the numeric package's to_integer on generics of its vector types are computed
// where the package is not analysed: the generate conditions and case choices they make
// choose the alternatives, and the values they give pass on to the Verilog units inside,
// from the defaults, from -G and from a Verilog top's parameter values.
TEST_F(VhdlElaborateTool, NumericCallsOfVectorGenericsChooseAlternatives)
{
    const std::string vhdl = Write("nc.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity nc is
  generic (U : unsigned(3 downto 0) := "0101"; S : signed(3 downto 0) := "1110");
  port (y : out std_logic_vector(1 to 2));
end;
architecture rtl of nc is
  component leaf generic (P : integer := 0); port (y : out std_logic); end component;
begin
  a : if to_integer(U) = 5 generate
    k : leaf generic map (P => to_integer(S)) port map (y => y(1));
  end generate;
  b : case to_integer(S) generate
    when -2 => m : leaf generic map (P => 20) port map (y => y(2));
    when others => m : leaf generic map (P => to_integer(U) + 30) port map (y => y(2));
  end generate;
end;
)");
    const std::string leaf = Write("leaf.v", "module leaf #(parameter P = 0) (output y);\n  assign y = P[0];\nendmodule\n");
    const std::string top = Write("top.v", "module top (output [1:0] y);\n  nc #(.S(4'b1111)) n (.y(y));\nendmodule\n");
    const struct {
        const char *name;
        std::vector<std::string> args;
        std::vector<std::string> tree;
    } rows[] = {
        {"defaults", {"--top", "nc"},
         {"nc", "     |---- a(VHDL:block-node) : nc.a  ", "         |---- leaf(P=(-2))(Verilog:work) : nc.a.k  ",
          "     |---- b(VHDL:block-node) : nc.b  ", "         |---- leaf(P=20)(Verilog:work) : nc.b.m  "}},
        {"unsigned_override", {"--top", "nc", "-G", "U=\"0110\""},
         {"nc", "     |---- b(VHDL:block-node) : nc.b  ", "         |---- leaf(P=20)(Verilog:work) : nc.b.m  "}},
        {"signed_override", {"--top", "nc", "-G", "S=\"0001\""},
         {"nc", "     |---- a(VHDL:block-node) : nc.a  ", "         |---- leaf(P=1)(Verilog:work) : nc.a.k  ",
          "     |---- b(VHDL:block-node) : nc.b  ", "         |---- leaf(P=35)(Verilog:work) : nc.b.m  "}},
        {"verilog_top", {"--top", "top", top},
         {"top", "     |---- nc(VHDL:work) : top.n  ", "         |---- a(VHDL:block-node) : top.n.a  ",
          "             |---- leaf(P=(-1))(Verilog:work) : top.n.a.k  ", "         |---- b(VHDL:block-node) : top.n.b  ",
          "             |---- leaf(P=35)(Verilog:work) : top.n.b.m  "}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {"--vhdl-std", "2008", "--elaborate-static", "--hier"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        args.push_back(vhdl);
        args.push_back(leaf);
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
        EXPECT_EQ(HierarchyLines(all), row.tree) << all;
    }
}

// Generics of arrays of integers and of records cross the language boundary: a VHDL value
// reaches a Verilog parameter as the concatenation of its elements (a packed parameter) or as
// their assignment pattern (an unpacked array or structure), elements and record elements
// read from it choose and compute; an assignment pattern from Verilog gives such a generic
// one element each, and one of another element count is refused, as is a -G value that is no
// aggregate of the generic's elements. --param-values shows the VHDL values as aggregates.
TEST_F(VhdlElaborateTool, CompositeGenericsCrossTheLanguageBoundary)
{
    const std::string vhdl = Write("cv.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
package cp is
  type int_arr is array (0 to 2) of integer;
  type rec is record w : integer; v : std_logic_vector(3 downto 0); f : boolean; end record;
  constant TAPS : int_arr := (2 => 30, others => 7);
end;
library ieee;
use ieee.std_logic_1164.all;
use work.cp.all;
entity cv is
  generic (A : int_arr := (1, 2, 3); R : rec := (w => 5, v => "1010", f => true); IV : integer_vector := (4, 5));
  port (y : out std_logic_vector(1 to 4));
end;
architecture rtl of cv is
  component sl generic (A : int_arr; R : rec); port (y : out std_logic); end component;
begin
  i1 : sl generic map (A => A, R => R) port map (y => y(1));
  i2 : sl generic map (A => (others => A(1)), R => (R.w + 1, "0001", false)) port map (y => y(2));
  i3 : entity work.pk generic map (R => R, IV => IV) port map (y => y(3));
  g : if A(2) = 3 generate i4 : entity work.pk generic map (R => R, IV => TAPS) port map (y => y(4)); end generate;
end;
)");
    const std::string sl = Write("sl.sv", R"(typedef struct { int w; logic [3:0] v; bit f; } rec_t;
module sl #(parameter int A [3] = '{0, 0, 0}, parameter rec_t R = '{0, 4'b0, 1'b0}) (output y);
  assign y = A[0];
endmodule
module pk #(parameter [36:0] R = 0, parameter IV = 0) (output y);
  assign y = R[0];
endmodule
)");
    const std::string top = Write("vt.sv", "module vt (output [1:4] y);\n"
                                           "  cv #(.A('{4, 3, 3}), .R('{9, 4'b0110, 1'b0}), .IV('{7, 8, 9})) c (.y(y));\nendmodule\n");
    const std::string shorter = Write("vs.sv", "module vs (output [1:4] y);\n  cv #(.A('{1, 2})) c (.y(y));\nendmodule\n");
    const std::string r5 = "param R 37 0000000000000000000000000000010110101";   // {5,4'b1010,1'b1}
    const std::string r9 = "param R 37 0000000000000000000000000000100101100";   // {9,4'b0110,1'b0}
    const struct {
        const char *name;
        const char *top;
        std::vector<std::string> files;
        std::vector<std::string> tree;  // empty: refused
        std::vector<std::string> params;
        const char *error = "ERROR: a Verilog value for generic 'A' of type 'int_arr' is not supported for static elaboration (VERI-1269)";
    } rows[] = {
        {"vhdl_top", "cv", {},
         {"cv", "     |---- sl(A='{1,2,3},R='{5,4'b1010,1'b1})(Verilog:work) : cv.i1  ",
          "     |---- sl(A='{2,2,2},R='{6,4'b0001,1'b0})(Verilog:work) : cv.i2  ",
          "     |---- pk(R=37'b0000000000000000000000000000010110101,IV=64'b0000000000000000000000000000010000000000000000000000000000000101)"
          "(Verilog:work) : cv.i3  ",
          "     |---- g(VHDL:block-node) : cv.g  "},
         {"param A value (1,2,3)", "param R value (5,\"1010\",true)", "param IV value (4,5)", "param A value '{2,2,2}", r5,
          "param IV 96 000000000000000000000000000001110000000000000000000000000000011100000000000000000000000000011110"}},
        {"verilog_top", "vt", {top},
         {"     |---- cv(VHDL:work) : vt.c  ", "         |---- sl(A='{4,3,3},R='{9,4'b0110,1'b0})(Verilog:work) : vt.c.i1  ",
          "         |---- sl(A='{3,3,3},R='{10,4'b0001,1'b0})(Verilog:work) : vt.c.i2  "},
         {r9, "param IV 96 000000000000000000000000000001110000000000000000000000000000100000000000000000000000000000001001"}},
        {"other_count", "vs", {shorter}, {}, {}},
        {"override", "cv", {"-G", "A=(others => 8)", "-G", "R=(1, \"0011\", false)"},
         {"     |---- sl(A='{8,8,8},R='{1,4'b0011,1'b0})(Verilog:work) : cv.i1  "},
         {"param A value (8,8,8)", "param R value (1,\"0011\",false)"}},
        {"override_count", "cv", {"-G", "A=(1,2,3,4)"}, {}, {},
         "ERROR: ignoring unknown actual generic literal value (1,2,3,4) for generic 'A' (VHDL-1363)"},
        {"override_no_aggregate", "cv", {"-G", "R=5"}, {}, {}, "ERROR: ignoring unknown actual generic literal value 5 for generic 'R' (VHDL-1363)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {"--vhdl-std", "2008", "-m", "sv2017", "--elaborate-static", "--hier", "--param-values",
                                         "--top", row.top, vhdl, sl};
        args.insert(args.end(), row.files.begin(), row.files.end());
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.tree.empty() ? 1 : 0) << all;
        if (row.tree.empty()) {
            EXPECT_EQ(CountOf(all, row.error), 1u) << all;
            EXPECT_EQ(CountOf(all, "ERROR"), 1u) << all;
            continue;
        }
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
        const std::vector<std::string> lines = HierarchyLines(all);
        for (const std::string &line : row.tree) EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line << "\n" << all;
        for (const std::string &line : row.params) EXPECT_GE(CountOf(run.out, line + "\n"), 1u) << line << "\n" << all;
    }
    // The print names the copies the instances got: the VHDL view of such a copy has no text for
    // its unpacked parameters, which keep their Verilog defaults, so the print elaborates to
    // the same tree.
    const std::string print = dir + "/print.txt";
    const ToolRun first = RunTool({"--vhdl-std", "2008", "-m", "sv2017", "--elaborate-static", "--hier", "--print", print, "--top", "cv", vhdl, sl});
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    const std::string text = ReadAll(print);
    const size_t split = text.find("\nlibrary ");
    ASSERT_NE(split, std::string::npos) << text;
    const ToolRun second = RunTool({"--vhdl-std", "2008", "-m", "sv2017", "--elaborate-static", "--hier", "--top", "cv",
                                    Write("print.sv", text.substr(0, split)), Write("print.vhd", text.substr(split))});
    EXPECT_EQ(second.status, 0) << text << second.out << second.err;
    EXPECT_EQ(HierarchyLines(second.out + second.err), HierarchyLines(first.out + first.err)) << text << second.out << second.err;
}

// Elements of arrays of vectors take the width their element subtype gives (written in the
// array type or through a subtype): an aggregate element with others fills it, and a Verilog
// parent's unpacked value gives each element at that width, as it gives a vector generic.
TEST_F(VhdlElaborateTool, ArrayElementsTakeTheirElementSubtype)
{
    const std::string vhdl = Write("leaf.vhd", R"(package pk is
  subtype nib is bit_vector(3 downto 0);
  type byte_arr is array (natural range <>) of bit_vector(7 downto 0);
  type nib_arr is array (natural range <>) of nib;
end;
use work.pk.all;
entity leaf is
  generic (T : byte_arr(0 to 1) := (others => (others => '0')); N : nib_arr := (0 => x"0", 1 => (others => '1')));
  port (a : in bit; y : out bit);
end;
architecture rtl of leaf is
  component vl generic (V : bit_vector(11 downto 0)); port (a : in bit; y : out bit); end component;
begin
  g : if T(1) = x"02" and N(1) = "0101" generate u : vl generic map (V => T(1) & N(1)) port map (a, y); end generate;
  h : if T(0) = x"00" generate u : vl generic map (V => T(0) & N(1)) port map (a, y); end generate;
end;
)");
    const std::string verilog = Write("vl.v", "module vl #(parameter [11:0] V = 0) (input a, output y); assign y = a; endmodule\n");
    const struct {
        const char *actuals;  // of the Verilog top's instance, or null for leaf as the top
        const char *tree;     // the line of the Verilog unit
    } rows[] = {
        {nullptr, "         |---- vl(V=12'b000000001111)(Verilog:work) : leaf.h.u  "},
        {".T('{1, 2}), .N('{4, 5})", "             |---- vl(V=12'b000000100101)(Verilog:work) : top.u.g.u  "},
        {".T('{0, 9'h102}), .N('{4, 5'h15})", "             |---- vl(V=12'b000000000101)(Verilog:work) : top.u.h.u  "},
    };
    unsigned n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.actuals ? row.actuals : "leaf");
        std::vector<std::string> args = {"--elaborate-static", "--hier", "--top", row.actuals ? "top" : "leaf", verilog, vhdl};
        if (row.actuals)
            args.push_back(Write("top" + std::to_string(n++) + ".sv", std::string("module top(input a, output y);\n  leaf #(") +
                                                                          row.actuals + ") u(.a(a), .y(y));\nendmodule\n"));
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
        const std::vector<std::string> lines = HierarchyLines(all);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(row.tree)), 1) << all;
    }
    const ToolRun values = RunTool({"--top", "leaf", "--param-values", verilog, vhdl});
    EXPECT_EQ(values.status, 0) << values.err;
    EXPECT_EQ(CountOf(values.out, "\nparam T value (\"00000000\",\"00000000\")\nparam N value (\"0000\",\"1111\")\n"), 1u) << values.out;
}

// A generic whose subtype fixes its element count takes actuals of that many elements only:
// an entity's, a component's (also one that stands for a Verilog module, typed with the
// vl_logic types of library vl) and a Verilog module's parameter of a literal packed range
// instantiated as an entity. vl_logic generics pass their bits and logic values on.
TEST_F(VhdlElaborateTool, GenericActualsHaveTheirSubtypesLengths)
{
    const std::string verilog = Write("vm.v", "module vm #(parameter [7:0] P = 8'h0, parameter B = 1'b0, parameter integer N = 1)\n"
                                              "  (input [7:0] a, output y);\n  assign y = ^(a & P) ^ B;\nendmodule\n");
    const struct {
        const char *k;         // the type and default of the top's generic K
        const char *instance;  // the instance of the architecture
        const char *result;    // a line of the instance's elaboration, or the error
    } rows[] = {
        {"vl_logic_vector(7 downto 0) := x\"A5\"", "u : vm generic map (P => K, B => BIT0) port map (a, y);",
         "|---- vm(P=8'b10100101,B=1'b1)(Verilog:work) : top.u"},
        {"vl_logic_vector(7 downto 0) := \"01XZ0101\"", "u : vm generic map (P => K, B => 'X') port map (a, y);",
         "|---- vm(P=8'b01xz0101,B=1'bx)(Verilog:work) : top.u"},
        {"vl_logic_vector(11 downto 0) := x\"A5B\"", "u : vm generic map (P => K) port map (a, y);",
         "top.vhd(18): ERROR: expression has 12 elements; formal 'P' expects 8 (VHDL-1549)"},
        {"vl_logic_vector(7 downto 0) := x\"A5\"", "u : entity work.vm generic map (P => K, N => 3) port map (a => a, y => y);",
         "|---- vm(P=8'b10100101,N=3)(Verilog:work) : top.u"},
        {"vl_logic_vector(6 downto 0) := \"0000111\"", "u : entity work.vm generic map (P => K) port map (a => a, y => y);",
         "top.vhd(18): ERROR: expression has 7 elements; formal 'P' expects 8 (VHDL-1549)"},
        {"bit_vector(11 downto 0) := x\"A5B\"", "u : entity work.sub generic map (G => K);",
         "top.vhd(18): ERROR: expression has 12 elements; formal 'G' expects 8 (VHDL-1549)"},
        {"bit_vector(11 downto 0) := x\"A5B\"", "u : sub generic map (G => K(7 downto 0));", "INFO: processing 'sub(a)' (VHDL-1067)"},
        {"string := \"abc\"", "u : entity work.sub generic map (S => K);", "INFO: processing 'sub(a)' (VHDL-1067)"},
        {"string := \"abcd\"", "u : entity work.sub generic map (S => K);",
         "top.vhd(18): ERROR: expression has 4 elements; formal 'S' expects 3 (VHDL-1549)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.instance);
        const std::string top = Write("top.vhd", std::string(R"(entity sub is generic (G : bit_vector(7 downto 0) := x"00"; S : string(1 to 3) := "xyz"); end;
architecture a of sub is begin end;
library ieee;
use ieee.std_logic_1164.all;
library vl;
use vl.vl_types.all;
entity top is
  generic (K : )") + row.k + R"(; BIT0 : vl_logic := '1');
  port (a : in std_logic_vector(7 downto 0); y : out std_logic);
end;
architecture rtl of top is
  component vm
    generic (P : vl_logic_vector(7 downto 0) := x"00"; B : vl_logic := '0'; N : integer := 1);
    port (a : in std_logic_vector(7 downto 0); y : out std_logic);
  end component;
  component sub generic (G : bit_vector(7 downto 0) := x"00"); end component;
begin
  )" + row.instance + R"(
end;
)");
        const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--top", "top", verilog, top});
        const std::string all = run.out + run.err;
        const bool refused = std::strstr(row.result, "ERROR") != nullptr;
        EXPECT_EQ(run.status, refused ? 1 : 0) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), refused ? 1u : 0u) << all;
        EXPECT_EQ(CountOf(all, row.result), 1u) << all;
    }
}

// A port map may convert an actual (to_integer(...) for an in port) and a formal (f(q) for an
// out port); the conversion of a formal converts one name of a formal, else it is refused.
TEST_F(VhdlElaborateTool, ConversionsInPortMaps)
{
    const std::string units = R"(library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package cv is
  function to_slv4(i : integer) return std_logic_vector;
end;
package body cv is
  function to_slv4(i : integer) return std_logic_vector is begin return std_logic_vector(to_unsigned(i, 4)); end;
end;
library ieee;
use ieee.std_logic_1164.all;
entity cnt is
  port (n : in integer range 0 to 15; q : out integer range 0 to 15);
end;
architecture rtl of cnt is begin q <= 15 - n; end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cv.all;
entity ctop is
  port (s : in std_logic_vector(3 downto 0); y : out std_logic_vector(3 downto 0); z : out unsigned(3 downto 0));
end;
architecture rtl of ctop is
begin
)";
    const struct {
        const char *map;
        unsigned refused;
    } rows[] = {
        {"n => to_integer(unsigned(s)), to_slv4(q) => y", 0},
        {"to_integer(unsigned(s)), to_slv4(q) => y", 0},
        {"n => to_integer(unsigned(s)), unsigned(to_slv4(q)) => z", 1},
        {"n => to_integer(unsigned(s)), std_logic_vector(to_unsigned(q, 4)) => y", 1},
        {"n => to_integer(unsigned(s)), to_slv4(qq) => y", 1},
    };
    unsigned n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.map);
        const std::string vhdl =
            Write("c" + std::to_string(n++) + ".vhd", units + "  u : entity work.cnt port map (" + row.map + ");\nend;\n");
        const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--top", "ctop", vhdl});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.refused ? 1 : 0) << all;
        EXPECT_EQ(CountOf(all, "ERROR: formal part of a function-call or type-conversion must have a formal designator as its "
                               "argument (VHDL-1720)"),
                  row.refused)
            << all;
        EXPECT_EQ(CountOf(all, "INFO: processing 'cnt(rtl)' (VHDL-1067)"), row.refused ? 0u : 1u) << all;
    }
}

// A Verilog unit instantiated as an entity takes computed actuals for its parameters: calls,
// concatenations of strings and bits, slices of constants, qualified and converted values,
// and an aggregate with others, which fills the parameter's packed range.
TEST_F(VhdlElaborateTool, DirectInstancesOfVerilogUnitsTakeComputedActuals)
{
    const std::string verilog = Write("vw.v", "module vw #(parameter [7:0] V = 8'h0, parameter S = \"ab\", parameter integer N = 1,\n"
                                              "  parameter real R = 1.0, parameter B = 1'b0) (input a, output y);\n  assign y = a;\nendmodule\n");
    const std::string vhdl = Write("tv.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tv is generic (K : integer := 3; T : string := "x"); port (a : in std_logic; y : out std_logic_vector(1 to 6)); end;
architecture rtl of tv is
  constant C : std_logic_vector(7 downto 0) := x"3C";
begin
  u1 : entity work.vw generic map (V => std_logic_vector(to_unsigned(K, 8)), S => T & "yz", N => K * 2, R => real(K) / 2.0, B => '1')
    port map (a => a, y => y(1));
  u2 : entity work.vw generic map (V => C, S => "q", N => K) port map (a, y(2));
  u3 : entity work.vw generic map (V => C(3 downto 0) & "0101") port map (a, y(3));
  u4 : entity work.vw generic map (V => (others => '1')) port map (a, y(4));
  u5 : entity work.vw generic map (V => (7 => '1', 0 => '1', others => '0'), N => integer'(7)) port map (a, y(5));
  u6 : entity work.vw generic map (V => x"A" & C(7 downto 4)) port map (a, y(6));
end;
)");
    const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--top", "tv", verilog, vhdl});
    const std::string all = run.out + run.err;
    ASSERT_EQ(run.status, 0) << all;
    EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
    const std::vector<std::string> expected = {
        "tv",
        "     |---- vw(V=8'b00000011,S=\"xyz\",N=6,R=1.5,B=1'b1)(Verilog:work) : tv.u1  ",
        "     |---- vw(V=8'b00111100,S=\"q\",N=3)(Verilog:work) : tv.u2  ",
        "     |---- vw(V=8'b11000101)(Verilog:work) : tv.u3  ",
        "     |---- vw(V=8'b11111111)(Verilog:work) : tv.u4  ",
        "     |---- vw(V=8'b10000001,N=7)(Verilog:work) : tv.u5  ",
        "     |---- vw(V=8'b10100011)(Verilog:work) : tv.u6  ",
    };
    EXPECT_EQ(HierarchyLines(all), expected) << all;
    // A parameter without a default of its own needs an actual.
    const ToolRun open = RunTool({"--vhdl-std", "2008", "-m", "sv2017", "--elaborate-static", "--top", "tn",
                                  Write("nd.sv", "module nd #(parameter P) (output y);\n  assign y = P;\nendmodule\n"),
                                  Write("tn.vhd", "entity tn is port (y : out bit); end;\narchitecture rtl of tn is begin\n"
                                                  "  u : entity work.nd port map (y => y);\nend;\n")});
    EXPECT_EQ(open.status, 1) << open.out << open.err;
    EXPECT_EQ(CountOf(open.out + open.err, "ERROR: formal generic '\\P\\' has no actual or default value (VHDL-1769)"), 1u)
        << open.out << open.err;
}

// A Verilog value for a generic of an integer subtype lies in the subtype's range, as a VHDL
// actual must: one outside it is refused at the Verilog instance on the static road and at
// the generic on the tree's. On the static road the bounds may be the entity's other
// generics; the tree's names each generic's value alone and checks literal bounds only.
TEST_F(VhdlElaborateTool, VerilogValuesLieInTheGenericsRanges)
{
    const std::string vhdl = Write("rg.vhd", R"(entity rg is
  generic (N : natural := 0;
           P : positive := 1;
           D : integer range 1 to 16 := 4;
           L : integer := 2;
           H : integer range 0 to L * 4 := 0);
  port (a : in bit);
end;
architecture rtl of rg is begin end;
)");
    const struct {
        const char *actuals;  // of the Verilog instance
        const char *cell;     // the entity's cell, or null when the value is refused
        const char *range;    // the range the refused value misses
        unsigned literal_bounds = 1;
    } rows[] = {
        {"#(.N(0), .P(7), .D(16))", "rg(P=7,D=16)", nullptr},
        {"#(.L(-5))", "rg(L=-5)", nullptr},
        {"#(.L(3), .H(12))", "rg(L=3,H=12)", nullptr},
        {"#(.N(-1))", nullptr, "-1 is out of target constraint range 0 to 2147483647"},
        {"#(.P(0))", nullptr, "0 is out of target constraint range 1 to 2147483647"},
        {"#(.D(17))", nullptr, "17 is out of target constraint range 1 to 16"},
        {"#(.H(9))", nullptr, "9 is out of target constraint range 0 to 8", 0},
    };
    unsigned n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.actuals);
        const std::string top = Write("top" + std::to_string(n++) + ".v", std::string("module top (input a);\n  rg ") + row.actuals +
                                                                              " u (.a(a));\nendmodule\n");
        const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--top", "top", vhdl, top});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.cell ? 0 : 1) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), row.cell ? 0u : 1u) << all;
        if (row.range) {
            EXPECT_EQ(CountOf(all, "(2): ERROR: value " + std::string(row.range) + " (VHDL-1291)"), 1u) << all;
        }
        if (!row.literal_bounds) continue;
        const ToolRun tree = RunTool({"--vhdl-std", "2008", "--elaborate", "--hier", "--top", "top", "-o",
                                      dir + "/rg" + std::to_string(n) + ".net.v", vhdl, top});
        const std::string text = tree.out + tree.err;
        EXPECT_EQ(tree.status, row.cell ? 0 : 1) << text;
        if (row.cell) {
            EXPECT_EQ(CountOf(tree.out, std::string("inst top.u cell='") + row.cell + "' uses=1\n"), 1u) << text;
        } else {
            EXPECT_EQ(CountOf(text, "ignoring unknown actual generic literal value "), 1u) << text;
        }
    }
}

// -G on a VHDL top's time generic takes a literal of type time (a number and a unit, or a
// unit); a number without unit, a string or a name that is no unit is refused at the
// override. The values reach the Verilog unit below, whose parameters --param-values prints
// after the VHDL top and its generic values, on either road.
TEST_F(VhdlElaborateTool, TimeOverridesOfVhdlTops)
{
    const std::string vhdl = Write("tw.vhd", kTimeEntity);
    const std::string below = Write("dly.v", "`timescale 1ps/1ps\nmodule dly #(parameter D = 0, K = 0) (input a, output y);\n"
                                             "  localparam L = K + 1;\n  assign y = a;\nendmodule\n");
    const struct {
        const char *given;  // the -G value, or empty
        const char *unit;   // the copy of dly, or null when refused
        const char *time;   // the top's value of T
    } rows[] = {
        {"", "unit dly(D=5000,K=5)", "5 ns"},
        {"T=10ns", "unit dly(D=10000,K=10)", "10 ns"},
        {"T=10 ns", "unit dly(D=10000,K=10)", "10 ns"},
        {"T=2 us", "unit dly(D=2000000,K=2000)", "2 us"},
        {"T=1.5 ns", "unit dly(D=1500,K=1)", "1500 ps"},
        {"T=ns", "unit dly(D=1000,K=1)", "1 ns"},
        {"T=7", nullptr, nullptr},
        {"T=\"10 ns\"", nullptr, nullptr},
        {"T=abc", nullptr, nullptr},
        {"T=10 xs", nullptr, nullptr},
    };
    for (const bool kernel : {false, true})
    for (const auto &row : rows) {
        if (kernel && *row.given) continue;
        SCOPED_TRACE(std::string(row.given) + (kernel ? " kernel" : ""));
        std::vector<std::string> args = {"--elaborate-static", "--param-values", "--top", "tw"};
        if (kernel) args.insert(args.begin(), "--kernel");
        if (*row.given) args.insert(args.end(), {"-G", row.given});
        args.insert(args.end(), {vhdl, below});
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.unit ? 0 : 1) << all;
        if (!row.unit) {
            const std::string text = std::string(row.given).substr(2);
            // At the generic (the entity's second line).
            EXPECT_EQ(CountOf(all, "tw.vhd(2): ERROR: ignoring unknown actual generic literal value " + text + " for generic 'T' (VHDL-1363)"),
                      1u)
                << all;
            EXPECT_EQ(CountOf(all, "ERROR"), 1u) << all;
            continue;
        }
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
        // The top with the value of its generic first, as a literal of type time.
        EXPECT_EQ(CountOf(run.out, std::string("\nunit tw\nparam T value ") + row.time + "\nunit dly("), 1u) << all;
        // The unit's line, then its parameters with the values it was copied for.
        const std::string unit = row.unit;
        const long d = std::stol(unit.substr(unit.find("D=") + 2)), k = std::stol(unit.substr(unit.find("K=") + 2));
        const std::string lines = unit + "\nparam D 32 " + std::bitset<32>(d).to_string() + "\nparam K 32 " +
                                  std::bitset<32>(k).to_string() + "\nparam L 32 " + std::bitset<32>(k + 1).to_string() + "\n";
        EXPECT_EQ(CountOf(run.out, lines), 1u) << all;
    }
}

// --param-values gives a VHDL top's generics as they were elaborated (or, without elaboration,
// from their defaults), in declaration order: strings, bits and reals in the lines of their
// kinds, any other value as a VHDL literal (of a physical type other than TIME in its base
// unit).
TEST_F(VhdlElaborateTool, VhdlTopsPrintTheirGenericValues)
{
    const std::string vhdl = Write("tg.vhd", R"(package ft is
  type freq is range 0 to integer'high units Hz; kHz = 1000 Hz; MHz = 1000 kHz; end units;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.ft.all;
entity tg is
  generic (N : integer := 3; B : boolean := true; S : string := "hi"; V : std_logic_vector(3 downto 0) := "10XZ";
           C : std_logic := '1'; R : real := 2.5; T : time := 5 ns; F : freq := 2 kHz);
end;
architecture rtl of tg is begin end;
)");
    const struct {
        std::vector<std::string> given;  // -G values
        const char *lines;
    } rows[] = {
        {{}, "unit tg\nparam N value 3\nparam B value true\nparam S string \"hi\"\nparam V 4 10xz\nparam C value '1'\n"
             "param R real 2.5\nparam T value 5 ns\nparam F value 2000 Hz\n"},
        {{"N=-7", "B=false", "S=\"a b\"", "V=\"0110\"", "C='Z'", "R=0.25", "T=3 us", "F=3 MHz"},
         "unit tg\nparam N value -7\nparam B value false\nparam S string \"a b\"\nparam V 4 0110\nparam C value 'Z'\n"
         "param R real 0.25\nparam T value 3 us\nparam F value 3000000 Hz\n"},
    };
    // Without elaboration the defaults give the values, with no unit line (as for Verilog tops).
    for (const bool elaborate : {true, false})
    for (const bool kernel : {false, true})
    for (const auto &row : rows) {
        if ((kernel || !elaborate) && !row.given.empty()) continue;
        SCOPED_TRACE(std::to_string(row.given.size()) + (kernel ? " kernel" : "") + (elaborate ? "" : " analysed"));
        std::vector<std::string> args = {"--param-values", "--top", "tg"};
        if (elaborate) args.insert(args.begin(), "--elaborate-static");
        if (kernel) args.insert(args.begin(), "--kernel");
        for (const std::string &value : row.given) args.insert(args.end(), {"-G", value});
        args.push_back(vhdl);
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        const std::string lines = elaborate ? row.lines : std::string(row.lines).substr(std::string("unit tg\n").size());
        EXPECT_EQ(CountOf(run.out, lines), 1u) << run.out << run.err;
        EXPECT_EQ(CountOf(run.out, "unit "), elaborate ? 1u : 0u) << run.out;
    }
}

// -G on a generic of a physical type takes a literal of that type: the units of a type other
// than TIME count its base unit through the secondary units (a subtype takes its type's), and a
// unit of another physical type is refused at the generic as a number without unit is.
TEST_F(VhdlElaborateTool, PhysicalOverridesTakeUnitsOfTheirOwnType)
{
    const std::string vhdl = Write("tf.vhd", R"(package ft is
  type freq is range 0 to integer'high units Hz; kHz = 1000 Hz; MHz = 1000 kHz; end units;
  subtype band is freq range 0 Hz to 500 MHz;
  subtype delay is time range 0 ns to 1 us;
end;
use work.ft.all;
entity tf is
  generic (T : time := 5 ns;
           F : freq := 2 kHz;
           B : band := 1 MHz;
           D : delay := 1 ns);
end;
architecture rtl of tf is begin end;
)");
    const OverrideRow rows[] = {
        {"F=3 MHz", "param F value 3000000 Hz", 9},  {"F=kHz", "param F value 1000 Hz", 9},
        {"F=1.5 kHz", "param F value 1500 Hz", 9},   {"B=20 MHz", "param B value 20000000 Hz", 10},
        {"T=2 ns", "param T value 2 ns", 8},         {"D=3 ns", "param D value 3 ns", 11},
        {"F=10 ns", nullptr, 9},                     {"B=4 us", nullptr, 10},
        {"T=2 kHz", nullptr, 8},                     {"F=7", nullptr, 9},
        {"D=7", nullptr, 11},
    };
    ExpectOverrides(vhdl, "tf", "tf.vhd", rows);
}

// -G values of generics of other types are literals or names of constants and enumeration
// literals; a word that names nothing (a bare word for a string, an integer or an enumeration
// generic) is refused at the generic, not left without a value.
TEST_F(VhdlElaborateTool, OverridesThatGiveNoValueAreRefused)
{
    const std::string vhdl = Write("en.vhd", R"(package modes is
  type mode_t is (SLOW, FAST, TURBO);
  constant DEF_W : integer := 7;
end;
use work.modes.all;
entity en is
  generic (M : mode_t := SLOW;
           W : integer := 1;
           S : string := "x";
           B : bit_vector(3 downto 0) := "0000");
end;
architecture a of en is begin end;
)");
    const OverrideRow rows[] = {
        {"M=TURBO", "param M value turbo", 7}, {"W=DEF_W", "param W value 7", 8}, {"W=DEF_W * 2 + 1", "param W value 15", 8},
        {"S=\"abc\"", "param S string \"abc\"", 9}, {"B=x\"9\"", "param B 4 1001", 10},
        {"M=warp", nullptr, 7}, {"W=foo", nullptr, 8}, {"S=abc", nullptr, 9}, {"B=bits", nullptr, 10},
    };
    ExpectOverrides(vhdl, "en", "en.vhd", rows);
}

// -G values are literals of the generics' types: a number for a real generic is that real, for
// an enumeration generic (std_logic too) the literal at that position; a literal the type
// lacks, a position past its last literal and a string of other characters than bits for a
// vector generic are refused at the generic.
TEST_F(VhdlElaborateTool, OverridesAreLiteralsOfTheGenericsTypes)
{
    const std::string vhdl = Write("lt.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
package lt_modes is
  type mode_t is (SLOW, FAST, TURBO);
end;
library ieee;
use ieee.std_logic_1164.all;
use work.lt_modes.all;
entity lt is
  generic (R : real := 1.5;
           L : std_logic := '0';
           F : boolean := false;
           M : mode_t := SLOW;
           C : character := 'a';
           V : std_logic_vector(7 downto 0) := x"00");
end;
architecture a of lt is begin end;
)");
    const OverrideRow rows[] = {
        {"R=8000000", "param R real 8.0e+06", 10}, {"R=3e2", "param R real 300.0", 10},   {"R=0.5", "param R real 0.5", 10},
        {"L=3", "param L value '1'", 11},          {"L='Z'", "param L value 'Z'", 11},    {"L=0", "param L value 'U'", 11},
        {"F=1", "param F value true", 12},         {"F=true", "param F value true", 12},  {"M=2", "param M value turbo", 13},
        {"C=66", "param C value 'B'", 14},         {"V=\"00001111\"", "param V 8 00001111", 15},
        {"L='q'", nullptr, 11},                    {"L=true", nullptr, 11},               {"L=9", nullptr, 11},
        {"F='1'", nullptr, 12},                    {"F=2", nullptr, 12},                  {"M=3", nullptr, 13},
        {"M=fast2", nullptr, 13},                  {"V=\"hello\"", nullptr, 15},          {"V=x\"0g\"", nullptr, 15},
    };
    ExpectOverrides(vhdl, "lt", "lt.vhd", rows);
}

// Constants give generic values as their initial values: an architecture's or a block's
// computed from the instance's generics (a block's hiding the architecture's), a package's
// (deferred ones too) from the package's other constants, by simple or selected name.
TEST_F(VhdlElaborateTool, ConstantsGiveGenericValues)
{
    const std::string verilog = Write("sub.v", kSub);
    const std::string vhdl = Write("constants.vhd", R"(package cfg is
  constant BASE : natural := 2;
  constant N : natural := 7;
  constant BUS_W : natural := BASE * 3;
  constant LATE : natural;
end;
package body cfg is
  constant LATE : natural := BASE + 1;
end;
use work.cfg.all;
entity mid is generic (N : natural := 4); port (a : in bit_vector(14 downto 0); y : out bit_vector(14 downto 0)); end;
architecture rtl of mid is
  constant HALF : natural := N / 2;
begin
  u1 : entity work.sub generic map (W => HALF) port map (a => a(HALF - 1 downto 0), y => y(HALF - 1 downto 0));
  u2 : entity work.sub generic map (W => work.cfg.LATE) port map (a => a(9 downto 7), y => y(9 downto 7));
  u3 : entity work.sub generic map (W => BUS_W - LATE) port map (a => a(6 downto 4), y => y(6 downto 4));
  u4 : entity work.sub generic map (W => work.cfg.N - BUS_W) port map (a => a(3 downto 3), y => y(3 downto 3));
  b : block
    constant HALF : natural := N + 1;
  begin
    u5 : entity work.sub generic map (W => HALF) port map (a => a(14 downto 10), y => y(14 downto 10));
  end block;
end;
use work.cfg.all;
entity dflt is generic (n : natural := N - 1; m : natural := work.cfg.N - 5); port (a : in bit_vector(7 downto 0); y : out bit_vector(7 downto 0)); end;
architecture rtl of dflt is
begin
  u6 : entity work.sub generic map (W => n) port map (a => a(5 downto 0), y => y(5 downto 0));
  u7 : entity work.sub generic map (W => m) port map (a => a(7 downto 6), y => y(7 downto 6));
end;
use work.cfg.all;
entity top is port (a : in bit_vector(22 downto 0); y : out bit_vector(22 downto 0)); end;
architecture rtl of top is
  constant DOUBLE : natural := BASE * 2;
begin
  m : entity work.mid generic map (N => DOUBLE) port map (a(14 downto 0), y(14 downto 0));
  d : entity work.dflt port map (a(22 downto 15), y(22 downto 15));
end;
)");
    const std::string print = dir + "/constants_print.txt";
    const ToolRun run = RunTool({"--elaborate-static", "--top", "top", "--print", print, verilog, vhdl});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string text = ReadAll(print);
    const struct {
        const char *label;
        const char *width;  // the value of W in the copy u is bound to
    } rows[] = {{"u1", "2"}, {"u2", "3"}, {"u3", "3"}, {"u4", "1"}, {"u5", "5"},
                // A generic's default names the package's N, not the generic itself.
                {"u6", "6"}, {"u7", "2"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(CountOf(text, std::string(row.label) + " : entity work.\\sub(W=" + row.width + ")\\ port map"), 1u) << text;
    }
}

// Elements of record and array constants, 'pos and 'val of discrete types and aggregates of
// bits (positional, by index and range, with others) are values for the generics of Verilog
// units: each instance gets the copy of its values. An element no value gives stays refused.
TEST_F(VhdlElaborateTool, CompositeConstantsAndAttributesGiveGenericValues)
{
    const std::string verilog = Write("leaf.v", "module leaf #(parameter D = 0, parameter [3:0] V = 0) (input a);\nendmodule\n");
    const std::string vhdl = Write("composite.vhd", R"(package pk is
  type ints is array (natural range <>) of integer;
  type cfg_t is record depth : integer; widths : ints(1 to 3); end record;
  constant CFG : cfg_t := (depth => 16, widths => (5, 6, 7));
  constant POS_CFG : cfg_t := (9, (1, 2, 3));
  constant WIDTHS : ints(0 to 3) := (4, 8, 12, 16);
  constant DOWN : ints(3 downto 0) := (3 => 30, 2 => 20, others => 0);
  constant OPEN_W : ints := (40, 50);
  type state_t is (idle, run, done);
  constant MASK : bit_vector(3 downto 0) := (1 => '1', others => '0');
end;
use work.pk.all;
entity t is generic (S : state_t := done; K : integer := 2); port (a : in bit); end;
architecture rtl of t is
  component leaf generic (D : integer := 0; V : bit_vector(3 downto 0) := "0000"); port (a : in bit); end component;
  constant LOCAL : cfg_t := (depth => K * 10, widths => (K, K + 1, K + 2));
begin
  u1 : leaf generic map (D => CFG.depth) port map (a);
  u2 : leaf generic map (D => work.pk.CFG.widths(2)) port map (a);
  u3 : leaf generic map (D => POS_CFG.depth + POS_CFG.widths(3)) port map (a);
  u4 : leaf generic map (D => WIDTHS(K)) port map (a);
  u5 : leaf generic map (D => DOWN(3) + DOWN(2) + DOWN(0)) port map (a);
  u6 : leaf generic map (D => OPEN_W(1)) port map (a);
  u7 : leaf generic map (D => state_t'pos(S), V => MASK) port map (a);
  u8 : leaf generic map (D => state_t'pos(state_t'val(1)), V => (others => '1')) port map (a);
  u9 : leaf generic map (D => character'pos('A'), V => ('1', '0', '0', '1')) port map (a);
  u10 : leaf generic map (V => (3 downto 2 => '1', 0 => '1', others => '0')) port map (a);
  u11 : leaf generic map (D => LOCAL.depth + LOCAL.widths(3)) port map (a);
end;
)");
    const ToolRun run = RunTool({"--elaborate-static", "--hier", "--top", "t", verilog, vhdl});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const struct {
        const char *label;
        const char *copy;
    } rows[] = {
        {"u1", "leaf(D=16)"},  {"u2", "leaf(D=6)"},           {"u3", "leaf(D=12)"},          {"u4", "leaf(D=12)"},
        {"u5", "leaf(D=50)"},  {"u6", "leaf(D=50)"},          {"u7", "leaf(D=2,V=4'b0010)"}, {"u8", "leaf(D=1,V=4'b1111)"},
        {"u9", "leaf(D=65,V=4'b1001)"}, {"u10", "leaf(V=4'b1101)"},
        // An architecture's constant reads the instance's generic values (K = 2).
        {"u11", "leaf(D=24)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(CountOf(run.out, std::string("|---- ") + row.copy + "(Verilog:work) : t." + row.label + "  "), 1u) << run.out;
    }
    // An index outside the constant's range, on either side and in either direction, is
    // refused at the index.
    for (const char *actual : {"D => WIDTHS(4)", "D => DOWN(4)", "D => WIDTHS(K - 3)"}) {
        SCOPED_TRACE(actual);
        std::string text = ReadAll(vhdl);
        const size_t at = text.find("D => CFG.depth");
        text.replace(at, std::strlen("D => CFG.depth"), actual);
        const ToolRun refused = RunTool({"--elaborate-static", "--top", "t", verilog, Write("refused.vhd", text)});
        EXPECT_EQ(refused.status, 1) << refused.out << refused.err;
        EXPECT_EQ(CountOf(refused.out + refused.err, "ERROR:"), 1u) << refused.out << refused.err;
        EXPECT_EQ(CountOf(refused.out + refused.err, "refused.vhd(18): ERROR: index value "), 1u) << refused.out << refused.err;
    }
}

// Configuration specifications bind the instances of a component in their own region: by
// label or 'others', to the entity and architecture (or Verilog unit) they name, with
// their generic maps read in the component's values (without one, by name); 'open' leaves
// the instance unbound. An instance of another region keeps the default binding.
TEST_F(VhdlElaborateTool, ConfigurationSpecificationsBindInstances)
{
    const std::string verilog = Write("vl.v", "module vl #(parameter W = 1) (input a, output y); assign y = a; endmodule\n"
                                              "module v2 #(parameter W = 1) (input a, output y); assign y = a; endmodule\n");
    const std::string vhdl = Write("spec.vhd", R"(entity leaf is generic (W : integer := 1); port (a : in bit; y : out bit); end;
architecture a1 of leaf is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => W) port map (a, y); end;
architecture a2 of leaf is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => W + 100) port map (a, y); end;
entity other is generic (W : integer := 1); port (a : in bit; y : out bit); end;
architecture rtl of other is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => W + 1000) port map (a, y); end;
entity top is port (a : in bit; y : out bit_vector(1 to 6)); end;
architecture rtl of top is
  component leaf generic (W : integer := 1); port (a : in bit; y : out bit); end component;
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
  constant K : integer := 5;
  for u1 : leaf use entity work.leaf(a1) generic map (W => W * K);
  for others : leaf use entity work.other(rtl);
  for u3 : vl use open;
  for others : vl use entity work.v2 generic map (W => W + 70);
begin
  u1 : leaf generic map (W => 2) port map (a, y(1));
  u2 : leaf generic map (W => 3) port map (a, y(2));
  u3 : vl port map (a, y(3));
  u4 : vl generic map (W => 7) port map (a, y(4));
  b : block
    for u6 : vl use entity work.vl;
  begin
    u5 : leaf generic map (W => 4) port map (a, y(5));
    u6 : vl generic map (W => 6) port map (a, y(6));
  end block;
end;
)");
    const ToolRun run = RunTool({"--elaborate-static", "--top", "top", "--hier", verilog, vhdl});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> expected = {
        "top",
        "     |---- leaf(VHDL:work) : top.u1  ",
        "         |---- vl(W=10)(Verilog:work) : top.u1.u  ",
        "     |---- other(VHDL:work) : top.u2  ",
        "         |---- vl(W=1003)(Verilog:work) : top.u2.u  ",
        "     |---- v2(W=77)(Verilog:work) : top.u4  ",
        "     |---- b(VHDL:block-node) : top.b  ",
        "         |---- leaf(VHDL:work) : top.b.u5  ",
        "             |---- vl(W=104)(Verilog:work) : top.b.u5.u  ",
        "         |---- vl(W=6)(Verilog:work) : top.b.u6  ",
    };
    EXPECT_EQ(HierarchyLines(run.out + run.err), expected) << run.out << run.err;
    EXPECT_NE(run.out.find("processing 'leaf(a1)'"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("processing 'leaf(a2)'"), std::string::npos) << run.out;
    EXPECT_EQ(CountOf(run.out + run.err, "black box"), 0u) << run.out << run.err;
}

// A component without a binding is bound to the entity of its name that a use clause of the
// architecture or its entity makes directly visible, before the work library's.
TEST_F(VhdlElaborateTool, DefaultBindingTakesTheVisibleEntity)
{
    const std::string leaf = "entity leaf is port (a : in bit; y : out bit); end;\narchitecture rtl of leaf is\n"
                             "  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;\n";
    const std::string other = Write("other.vhd", leaf + "begin u : vl generic map (W => 5) port map (a, y); end;\n");
    const std::string own = Write("own.vhd", leaf + "begin u : vl generic map (W => 6) port map (a, y); end;\n");
    const std::string verilog = Write("vl.v", "module vl #(parameter W = 1) (input a, output y); assign y = a; endmodule\n");
    const std::string body = R"(entity t is port (a : in bit; y : out bit); end;
architecture rtl of t is
  component leaf port (a : in bit; y : out bit); end component;
begin
  u : leaf port map (a, y);
end;
)";
    const struct {
        const char *name;
        std::string top;
        const char *width;  // of the vl below t.u
    } rows[] = {
        {"all", "library other; use other.all;\n" + body, "5"},
        {"named", "library other; use other.leaf;\n" + body, "5"},
        {"on_the_architecture", "entity t is port (a : in bit; y : out bit); end;\nlibrary other; use other.all;\n" + body.substr(body.find("architecture")),
         "5"},
        {"work", body, "6"},
        {"other_name", "library other; use other.nosuch;\n" + body, "6"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string top = Write(std::string(row.name) + ".vhd", row.top);
        const ToolRun run = RunTool({"--elaborate-static", "--top", "t", "--hier", "-w", "other", other, "-w", "work", verilog, own, top});
        const std::string all = run.out + run.err;
        ASSERT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, std::string("|---- vl(W=") + row.width + ")(Verilog:work) : t.u.u "), 1u) << all;
    }
}

// A configuration declaration as top, or instantiated, elaborates its entity as it configures
// it: component configurations bind by label or 'others' with their generic maps, block
// configurations reach into blocks, and the block configuration of a component configuration
// configures the entity bound below it.
TEST_F(VhdlElaborateTool, ConfigurationDeclarationsBindInstances)
{
    const std::string verilog = Write("vl.v", "module vl #(parameter W = 1) (input a, output y); assign y = a; endmodule\n");
    const std::string vhdl = Write("cfg.vhd", R"(entity leaf is generic (W : integer := 1); port (a : in bit; y : out bit); end;
architecture a1 of leaf is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => W) port map (a, y); end;
architecture a3 of leaf is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => W + 1000) port map (a, y); end;
architecture a2 of leaf is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => W + 100) port map (a, y); end;
entity other is generic (W : integer := 1); port (a : in bit; y : out bit); end;
architecture rtl of other is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => W + 2000) port map (a, y); end;
entity mid is generic (M : integer := 1); port (a : in bit; y : out bit); end;
architecture rtl of mid is
  component leaf generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin
  g : block begin
    k : leaf generic map (W => M) port map (a, y);
  end block;
end;
configuration midcfg of mid is
  for rtl
    for g
      for k : leaf use entity work.other generic map (W => W + 50); end for;
    end for;
  end for;
end;
entity top is port (a : in bit; y : out bit_vector(1 to 4)); end;
architecture rtl of top is
  component leaf generic (W : integer := 1); port (a : in bit; y : out bit); end component;
  component mid generic (M : integer := 1); port (a : in bit; y : out bit); end component;
begin
  u1 : leaf generic map (W => 2) port map (a, y(1));
  u2 : leaf generic map (W => 3) port map (a, y(2));
  b : block begin
    u3 : mid generic map (M => 4) port map (a, y(3));
  end block;
  u4 : configuration work.midcfg port map (a, y(4));
end;
configuration cfg of top is
  for rtl
    for u1 : leaf use entity work.leaf(a1) generic map (W => W * 10); end for;
    for others : leaf use entity work.leaf(a2); end for;
    for b
      for u3 : mid
        for rtl
          for g
            for k : leaf use entity work.leaf(a3); end for;
          end for;
        end for;
      end for;
    end for;
  end for;
end;
)");
    const ToolRun run = RunTool({"--elaborate-static", "--top", "cfg", "--hier", verilog, vhdl});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> expected = {
        "top",
        "     |---- leaf(VHDL:work) : top.u1  ",
        "         |---- vl(W=20)(Verilog:work) : top.u1.u  ",
        "     |---- leaf(VHDL:work) : top.u2  ",
        "         |---- vl(W=103)(Verilog:work) : top.u2.u  ",
        "     |---- b(VHDL:block-node) : top.b  ",
        "         |---- mid(VHDL:work) : top.b.u3  ",
        "             |---- g(VHDL:block-node) : top.b.u3.g  ",
        "                 |---- leaf(VHDL:work) : top.b.u3.g.k  ",
        "                     |---- vl(W=1004)(Verilog:work) : top.b.u3.g.k.u  ",
        "     |---- mid(VHDL:work) : top.u4  ",
        "         |---- g(VHDL:block-node) : top.u4.g  ",
        "             |---- other(VHDL:work) : top.u4.g.k  ",
        "                 |---- vl(W=2051)(Verilog:work) : top.u4.g.k.u  ",
    };
    EXPECT_EQ(HierarchyLines(run.out + run.err), expected) << run.out << run.err;
    // A Verilog instance of a configuration walks its entity as configured, and the print
    // holds every configuration that bound an instance, so that read again it elaborates
    // to the same tree.
    const std::string vtop = Write("vtop.v", "module vt(input a, output y);\n  midcfg #(.M(7)) c (.a(a), .y(y));\nendmodule\n");
    const std::vector<std::string> from_verilog = {
        "vt",
        "     |---- mid(VHDL:work) : vt.c  ",
        "         |---- g(VHDL:block-node) : vt.c.g  ",
        "             |---- other(VHDL:work) : vt.c.g.k  ",
        "                 |---- vl(W=2057)(Verilog:work) : vt.c.g.k.u  ",
    };
    for (const char *top : {"vt", "cfg"}) {
        SCOPED_TRACE(top);
        const std::string print = dir + "/print_" + top + ".txt";
        const ToolRun printed = RunTool({"--elaborate-static", "--top", top, "--hier", "--print", print, verilog, vhdl, vtop});
        ASSERT_EQ(printed.status, 0) << printed.out << printed.err;
        const std::string text = ReadAll(print);
        EXPECT_EQ(CountOf(text, "configuration midcfg of mid is"), 1u) << text;
        const size_t split = text.find("entity ");
        ASSERT_NE(split, std::string::npos) << text;
        const ToolRun again = RunTool({"--elaborate-static", "--top", top, "--hier", Write(std::string("again_") + top + ".v", text.substr(0, split)),
                                       Write(std::string("again_") + top + ".vhd", text.substr(split))});
        ASSERT_EQ(again.status, 0) << again.out << again.err;
        const auto &tree = std::string(top) == "vt" ? from_verilog : expected;
        EXPECT_EQ(HierarchyLines(printed.out + printed.err), tree) << printed.out << printed.err;
        EXPECT_EQ(HierarchyLines(again.out + again.err), tree) << again.out << again.err;
    }
    // The hierarchy tree takes the configuration's entity and architecture.
    const ToolRun tree = RunTool({"--hier", "--top", "vt", verilog, vhdl, vtop});
    ASSERT_EQ(tree.status, 0) << tree.out << tree.err;
    EXPECT_EQ(CountOf(tree.out, "node vt.c vhdl mid(rtl) "), 1u) << tree.out;
    // The values given to a configuration top are its entity's.
    const std::string valued = Write("valued.vhd", R"(entity t is generic (N : integer := 1); port (a : in bit; y : out bit); end;
architecture rtl of t is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => N) port map (a, y); end;
configuration c of t is for rtl end for; end;
)");
    const ToolRun given = RunTool({"--elaborate-static", "--top", "c", "-G", "N=9", "--hier", verilog, valued});
    ASSERT_EQ(given.status, 0) << given.out << given.err;
    EXPECT_EQ(CountOf(given.out, "|---- vl(W=9)(Verilog:work) : t.u "), 1u) << given.out;
}

// The one alternative of an if, elsif, else or case generate that the generic values choose
// stands as a block named after the statement: the Verilog units below it are elaborated with
// their values, constants computed by functions included.
TEST_F(VhdlElaborateTool, ChosenGenerateAlternativesHoldVerilogUnits)
{
    const std::string verilog = Write("ram.v", "module ram #(parameter P = 1) (input a, output y); assign y = a; endmodule\n");
    const std::string vhdl = Write("alternatives.vhd", R"(package pk is
  function log2c(n : positive) return natural;
end;
package body pk is
  function log2c(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop r := r + 1; end loop;
    return r;
  end;
end;
use work.pk.all;
entity t is generic (N : natural := 3; DEPTH : positive := 100); port (a : in bit; y : out bit_vector(1 to 3)); end;
architecture rtl of t is
  component ram generic (P : integer := 1); port (a : in bit; y : out bit); end component;
  constant AW : natural := log2c(DEPTH);
begin
  g : if N = 0 generate y(1) <= a;
  elsif N = 3 generate m : ram generic map (P => AW) port map (a, y(1));
  else generate y(1) <= not a;
  end generate;
  c : case N generate
    when 0 => y(2) <= a;
    when alt : 1 to 5 => k : ram generic map (P => N * 2) port map (a, y(2));
    when others => y(2) <= a;
  end generate;
  h : if N > 1 generate
    inner : if N > 2 generate j : ram generic map (P => 5) port map (a, y(3)); end generate;
  end generate;
end;
)");
    const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--top", "t", "--hier", verilog, vhdl});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> expected = {
        "t",
        "     |---- g(VHDL:block-node) : t.g  ",
        "         |---- ram(P=7)(Verilog:work) : t.g.m  ",
        "     |---- c(VHDL:block-node) : t.c  ",
        "         |---- ram(P=6)(Verilog:work) : t.c.k  ",
        "     |---- h(VHDL:block-node) : t.h  ",
        "         |---- inner(VHDL:block-node) : t.h.inner  ",
        "             |---- ram(P=5)(Verilog:work) : t.h.inner.j  ",
    };
    EXPECT_EQ(HierarchyLines(run.out + run.err), expected) << run.out << run.err;
}

// Generics of an enumeration type have values: a default, an actual passed on, or a -G value
// names a literal, and comparisons and case choices on them choose the alternatives.
TEST_F(VhdlElaborateTool, EnumerationGenericsChooseAlternatives)
{
    const std::string verilog = Write("ram.v", "module ram #(parameter P = 1) (input a, output y); assign y = a; endmodule\n");
    const std::string vhdl = Write("modes.vhd", R"(package modes is
  type mode_t is (FAST, SLOW, TINY);
end;
use work.modes.all;
entity leaf is generic (MODE : mode_t := TINY); port (a : in bit; y : out bit); end;
architecture rtl of leaf is
  component ram generic (P : integer := 1); port (a : in bit; y : out bit); end component;
begin
  big : if MODE > FAST generate r : ram generic map (P => 9) port map (a, y); end generate;
end;
use work.modes.all;
entity t is generic (M : mode_t := FAST); port (a : in bit; y : out bit_vector(1 to 3)); end;
architecture rtl of t is
  component ram generic (P : integer := 1); port (a : in bit; y : out bit); end component;
begin
  s : if M = SLOW generate k : ram generic map (P => 2) port map (a, y(1)); end generate;
  c : case M generate
    when FAST => f : ram generic map (P => 3) port map (a, y(2));
    when others => o : ram generic map (P => 4) port map (a, y(2));
  end generate;
  l : entity work.leaf generic map (MODE => M) port map (a, y(3));
end;
)");
    const std::vector<std::string> fast = {
        "t",
        "     |---- c(VHDL:block-node) : t.c  ",
        "         |---- ram(P=3)(Verilog:work) : t.c.f  ",
        "     |---- leaf(VHDL:work) : t.l  ",
    };
    const std::vector<std::string> other = {
        "t",
        "     |---- c(VHDL:block-node) : t.c  ",
        "         |---- ram(P=4)(Verilog:work) : t.c.o  ",
        "     |---- leaf(VHDL:work) : t.l  ",
        "         |---- big(VHDL:block-node) : t.l.big  ",
        "             |---- ram(P=9)(Verilog:work) : t.l.big.r  ",
    };
    std::vector<std::string> slow = other;
    slow.insert(slow.begin() + 1, {"     |---- s(VHDL:block-node) : t.s  ", "         |---- ram(P=2)(Verilog:work) : t.s.k  "});
    const struct {
        std::vector<std::string> given;
        std::vector<std::string> expected;
    } rows[] = {{{}, fast}, {{"-G", "M=SLOW"}, slow}, {{"-G", "M=tiny"}, other}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.given.empty() ? "default" : row.given[1]);
        std::vector<std::string> args = {"--vhdl-std", "2008", "--elaborate-static", "--top", "t", "--hier"};
        args.insert(args.end(), row.given.begin(), row.given.end());
        args.push_back(verilog);
        args.push_back(vhdl);
        const ToolRun run = RunTool(args);
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(HierarchyLines(run.out + run.err), row.expected) << run.out << run.err;
    }
}

// Each iteration of a for-generate over known bounds stands as a block named label(value),
// in the range's order, with its parameter's value: a block configuration with an index
// specification configures only the iterations it names, and a Verilog unit inside the
// generate is elaborated once per iteration.
TEST_F(VhdlElaborateTool, ForGenerateIterationsStandAsBlocks)
{
    const std::string verilog = Write("vl.v", "module vl #(parameter W = 1) (input a, output y); assign y = a; endmodule\n"
                                              "module v2 #(parameter W = 1) (input a, output y); assign y = a; endmodule\n");
    const std::string leaves = R"(entity la is port (a : in bit; y : out bit); end;
architecture rtl of la is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => 5) port map (a, y); end;
entity lb is port (a : in bit; y : out bit); end;
architecture rtl of lb is
  component v2 generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : v2 generic map (W => 6) port map (a, y); end;
)";
    const std::string vhdl = Write("iterations.vhd", leaves + R"(entity t is port (a : in bit; y : out bit_vector(0 to 3)); end;
architecture rtl of t is
  component c port (a : in bit; y : out bit); end component;
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin
  g : for i in 3 downto 0 generate
    u : c port map (a, y(i));
    odd : if i mod 2 = 1 generate
      k : vl generic map (W => 7) port map (a, open);
    end generate;
  end generate;
end;
configuration cf of t is
  for rtl
    for g(3)
      for u : c use entity work.la; end for;
    end for;
    for g(2 downto 1)
      for u : c use entity work.lb; end for;
    end for;
    for g(0)
      for u : c use entity work.la; end for;
    end for;
  end for;
end;
)");
    const ToolRun run = RunTool({"--elaborate-static", "--top", "cf", "--hier", verilog, vhdl});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> expected = {
        "t",
        "     |---- g(3)(VHDL:block-node) : t.g(3)  ",
        "         |---- la(VHDL:work) : t.g(3).u  ",
        "             |---- vl(W=5)(Verilog:work) : t.g(3).u.u  ",
        "         |---- odd(VHDL:block-node) : t.g(3).odd  ",
        "             |---- vl(W=7)(Verilog:work) : t.g(3).odd.k  ",
        "     |---- g(2)(VHDL:block-node) : t.g(2)  ",
        "         |---- lb(VHDL:work) : t.g(2).u  ",
        "             |---- v2(W=6)(Verilog:work) : t.g(2).u.u  ",
        "     |---- g(1)(VHDL:block-node) : t.g(1)  ",
        "         |---- lb(VHDL:work) : t.g(1).u  ",
        "             |---- v2(W=6)(Verilog:work) : t.g(1).u.u  ",
        "         |---- odd(VHDL:block-node) : t.g(1).odd  ",
        "             |---- vl(W=7)(Verilog:work) : t.g(1).odd.k  ",
        "     |---- g(0)(VHDL:block-node) : t.g(0)  ",
        "         |---- la(VHDL:work) : t.g(0).u  ",
        "             |---- vl(W=5)(Verilog:work) : t.g(0).u.u  ",
    };
    EXPECT_EQ(HierarchyLines(run.out + run.err), expected) << run.out << run.err;

    // Values that differ per iteration give each iteration's node its own Verilog unit.
    // A component configuration may add a generic map to the binding of a configuration
    // specification, but not bind the instance to another unit.
    const std::string bound = leaves + R"(entity lw is generic (W : integer := 1); port (a : in bit; y : out bit); end;
architecture rtl of lw is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin u : vl generic map (W => W) port map (a, y); end;
entity t is port (a : in bit; y : out bit); end;
architecture rtl of t is
  component c generic (W : integer := 1); port (a : in bit; y : out bit); end component;
  for u : c use entity work.lw;
begin
  u : c port map (a, y);
end;
)";
    const struct {
        const char *name;
        std::string vhdl;  // the top t, or configuration cf of t
        const char *top;
        const char *message;  // once in the output with exit 1; null: exit 0, no error and the line below
        const char *hier;     // a line of the hierarchy
    } rows[] = {
        {"per_iteration", leaves + R"(entity t is port (a : in bit_vector(0 to 1)); end;
architecture rtl of t is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin
  g : for i in 0 to 1 generate
    k : vl generic map (W => i + 1) port map (a(i), open);
  end generate;
end;
)",
         "t", nullptr, "|---- vl(W=2)(Verilog:work) : t.g(1).k  "},
        {"rebound", bound + "configuration cf of t is for rtl for u : c use entity work.la; end for; end for; end;\n", "cf",
         "component instantiation 'u' is already bound to primary unit 'lw' and should not be bound again to 'la' (VHDL-1534)", nullptr},
        {"same_unit", bound + "configuration cf of t is for rtl for u : c use entity work.lw generic map (W => 3); end for; end for; end;\n",
         "cf", nullptr, "|---- vl(W=3)(Verilog:work) : t.u.u  "},
        {"incremental", bound + "configuration cf of t is for rtl for u : c generic map (W => 2); end for; end for; end;\n", "cf",
         nullptr, "|---- vl(W=2)(Verilog:work) : t.u.u  "},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun result =
            RunTool({"--elaborate-static", "--top", row.top, "--hier", verilog, Write(std::string(row.name) + ".vhd", row.vhdl)});
        const std::string all = result.out + result.err;
        EXPECT_EQ(result.status, row.message ? 1 : 0) << all;
        if (row.message) {
            EXPECT_EQ(CountOf(all, row.message), 1u) << all;
        } else {
            EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
            EXPECT_EQ(CountOf(all, row.hier), 1u) << all;
        }
    }
}

// Calls of pure functions of a package give generic values: their bodies run on the values of
// the actuals (loops, recursion, if and case), and 'length of a vector generic and the bounds
// of the integer subtypes are known. A loop or a recursion without end stops with an error,
// on a 1 MB stack too; an impure function gives no value.
TEST_F(VhdlElaborateTool, FunctionCallsGiveGenericValues)
{
    const std::string verilog = Write("vl.v", "module vl #(parameter W = 1) (input a, output y); assign y = a; endmodule\n");
    const char *const package = R"(package util is
  function log2(n : natural) return natural;
  function clog2r(n : natural) return natural;
  function ones(v : bit_vector) return natural;
  function pick(k : natural; d : natural := 9) return natural;
  function spin(n : natural) return natural;
  function deep(n : natural) return natural;
  impure function noisy(n : natural) return natural;
end;
package body util is
  function log2(n : natural) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end;
  function clog2r(n : natural) return natural is
  begin
    if n <= 1 then return 0; else return 1 + clog2r((n + 1) / 2); end if;
  end;
  function ones(v : bit_vector) return natural is
    variable count : natural := 0;
  begin
    outer : for i in 1 to 4 loop
      for j in 0 to 9 loop
        next outer when j = i;
        count := count + 1;
      end loop;
    end loop;
    return count + v'length;
  end;
  function pick(k : natural; d : natural := 9) return natural is
  begin
    case k is
      when 0 => return d;
      when 1 | 2 => return 20;
      when others => null;
    end case;
    for i in 10 downto 0 loop
      exit when i = k;
      return i;
    end loop;
    return 0;
  end;
  function spin(n : natural) return natural is
    variable r : natural := 0;
  begin
    loop r := r + n; end loop;
  end;
  function deep(n : natural) return natural is
  begin
    return deep(n + 1);
  end;
  impure function noisy(n : natural) return natural is
  begin
    return n;
  end;
end;
)";
    const struct {
        const char *actual;
        const char *width;    // W of the copy, or null when refused
        const char *message;  // the error when refused
    } rows[] = {
        {"log2(DEPTH)", "6", nullptr},
        {"clog2r(DEPTH) * 10 + V'length", "65", nullptr},
        {"work.util.log2(1000) + 1", "11", nullptr},
        {"ones(V)", "15", nullptr},
        {"pick(0)", "9", nullptr},
        {"pick(d => 4, k => 0)", "4", nullptr},
        {"pick(2)", "20", nullptr},
        {"pick(5)", "10", nullptr},
        {"pick(10)", "0", nullptr},
        {"integer'high / 65536 - natural'low", "32767", nullptr},
        {"spin(1)", nullptr, "non-static loop limit of 10000 is exceeded (VHDL-1299)"},
        {"deep(1)", nullptr, "stack overflow from recursion of 'deep'"},
        {"noisy(3)", nullptr, "value for generic 'W' is not constant (VHDL-1368)"},
    };
    unsigned n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.actual);
        const std::string name = "calls" + std::to_string(n++);
        const std::string vhdl = Write(name + ".vhd", std::string(package) + R"(use work.util.all;
entity top is generic (DEPTH : natural := 64; V : bit_vector := "10110"); port (a : in bit; y : out bit); end;
architecture rtl of top is
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin
  u : vl generic map (W => )" + row.actual + R"() port map (a, y);
end;
)");
        const ToolRun run = RunShell("ulimit -s 1024; timeout 120 '" + ToolPath() + "' --elaborate-static --top top --hier '" +
                                     verilog + "' '" + vhdl + "'");
        const std::string all = run.out + run.err;
        if (!row.width) {
            EXPECT_EQ(run.status, 1) << all;
            EXPECT_EQ(CountOf(all, row.message), 1u) << all;
            continue;
        }
        EXPECT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, std::string("|---- vl(W=") + row.width + ")(Verilog:work) : top.u "), 1u) << all;
    }
}

// Generics and constants of integer arrays have values with index ranges of their own (a
// positional aggregate's from the index subtype, a named one's from its choices, a slice's,
// a constrained object's): their elements, attributes and package functions that loop over
// 'range, 'reverse_range or 'low, or return arrays they fill by element, give widths (an
// element never set gives none), and the ports they size check their actuals.
TEST_F(VhdlElaborateTool, IntegerArrayGenericsGiveValues)
{
    const std::string verilog = Write("vl.v", "module vl #(parameter W = 1) (input a, output y); assign y = a; endmodule\n");
    const std::string package = Write("ivec.vhd", R"(package ivec is
  type T_NATVEC is array (natural range <>) of natural;
  function isum(vec : T_NATVEC) return natural;
  function imax(vec : T_NATVEC) return natural;
  function slice_low(vec : T_NATVEC; index : natural) return natural;
  function first(vec : T_NATVEC) return natural;
  function last(vec : T_NATVEC) return natural;
  function ivsum(v : integer_vector) return integer;
  function doubled(vec : T_NATVEC) return T_NATVEC;
  function sparse(vec : T_NATVEC) return T_NATVEC;
end;
package body ivec is
  function isum(vec : T_NATVEC) return natural is
    variable res : natural := 0;
  begin
    for i in vec'range loop res := res + vec(i); end loop;
    return res;
  end;
  function imax(vec : T_NATVEC) return natural is
    variable res : natural := 0;
  begin
    for i in vec'range loop
      if vec(i) > res then res := vec(i); end if;
    end loop;
    return res;
  end;
  function slice_low(vec : T_NATVEC; index : natural) return natural is
    variable res : natural := 0;
  begin
    for i in vec'low to index - 1 loop res := res + vec(i); end loop;
    return res;
  end;
  function first(vec : T_NATVEC) return natural is
  begin
    return vec(vec'left);
  end;
  function last(vec : T_NATVEC) return natural is
  begin
    for i in vec'reverse_range loop return vec(i); end loop;
    return 0;
  end;
  function ivsum(v : integer_vector) return integer is
    variable res : integer := 0;
  begin
    for i in v'range loop res := res + v(i); end loop;
    return res;
  end;
  function doubled(vec : T_NATVEC) return T_NATVEC is
    variable res : T_NATVEC(vec'range);
  begin
    for i in vec'range loop res(i) := 2 * vec(i); end loop;
    return res;
  end;
  -- Its other elements are never set.
  function sparse(vec : T_NATVEC) return T_NATVEC is
    variable res : T_NATVEC(0 to vec'length - 1);
  begin
    res(0) := vec(vec'left);
    return res;
  end;
end;
)");
    const struct {
        const char *actual;
        const char *width;  // W of the copy, or null when refused as not constant
    } rows[] = {
        {"isum(WIDTHS)", "24"},
        {"imax(WIDTHS)", "12"},
        {"slice_low(WIDTHS, 2)", "12"},
        {"WIDTHS'length * 100 + WIDTHS'left * 10 + WIDTHS'right", "302"},
        {"NAMED'low * 10 + NAMED'high", "57"},
        {"isum(NAMED) * 10 + first(NAMED)", "61"},
        {"DOWN(3) * 100 + DOWN'low * 10 + first(DOWN)", "717"},
        {"last(DOWN) * 10 + last(WIDTHS)", "102"},
        {"isum(WIDTHS(1 to 2)) * 10 + first(WIDTHS(1 to 2))", "164"},
        {"ivsum(IV) * 10 + IV'high", "81"},
        {"isum(doubled(WIDTHS)) * 100 + isum(doubled(NAMED))", "4812"},
        {"isum(sparse(WIDTHS(2 to 2)))", "12"},
        {"isum(sparse(WIDTHS))", nullptr},
        {"WIDTHS(3)", nullptr},
        {"slice_low(WIDTHS, 4)", nullptr},
    };
    unsigned n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.actual);
        const std::string vhdl = Write("top" + std::to_string(n++) + ".vhd", std::string(R"(use work.ivec.all;
entity top is generic (WIDTHS : T_NATVEC := (8, 4, 12); IV : integer_vector := (3, 5)); port (a : in bit; y : out bit); end;
architecture rtl of top is
  constant NAMED : T_NATVEC := (5 => 1, 6 => 2, 7 => 3);
  constant DOWN : T_NATVEC(3 downto 1) := (7, 8, 9);
  component vl generic (W : integer := 1); port (a : in bit; y : out bit); end component;
begin
  u : vl generic map (W => )") + row.actual + R"() port map (a, y);
end;
)");
        const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--top", "top", "--hier", verilog, package, vhdl});
        const std::string all = run.out + run.err;
        if (!row.width) {
            EXPECT_EQ(run.status, 1) << all;
            EXPECT_EQ(CountOf(all, "value for generic 'W' is not constant (VHDL-1368)"), 1u) << all;
            continue;
        }
        EXPECT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, std::string("|---- vl(W=") + row.width + ")(Verilog:work) : top.u "), 1u) << all;
    }

    // A port sized by a function of the widths takes an actual of that many elements only;
    // the generics' values are those --param-values prints.
    const std::string mux = Write("mux.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
use work.ivec.all;
entity mux is
  generic (WIDTHS : T_NATVEC := (8, 4, 12); TOTAL : natural := isum(WIDTHS));
  port (d : in std_logic_vector(isum(WIDTHS) - 1 downto 0); q : out std_logic_vector(imax(WIDTHS) - 1 downto 0));
end;
architecture rtl of mux is begin q <= (others => '0'); end;
)");
    const struct {
        const char *widths;  // the actual of WIDTHS
        unsigned d, q;       // the widths of the actuals
        const char *error;   // null when it elaborates
    } ports[] = {
        {"(8, 8)", 16, 8, nullptr},
        {"(8, 8)", 15, 8, "expression has 15 elements; formal 'd' expects 16 (VHDL-1549)"},
        {"(8, 8)", 16, 7, "expression has 7 elements; formal 'q' expects 8 (VHDL-1549)"},
        {"B_WIDTHS", 10, 6, nullptr},
        {"B_WIDTHS", 9, 6, "expression has 9 elements; formal 'd' expects 10 (VHDL-1549)"},
        {"B_WIDTHS(1 to 2)", 8, 6, nullptr},
        {"(1 => 3, 2 => 4)", 7, 3, "expression has 3 elements; formal 'q' expects 4 (VHDL-1549)"},
    };
    for (const auto &row : ports) {
        SCOPED_TRACE(std::string(row.widths) + " " + std::to_string(row.d) + " " + std::to_string(row.q));
        const std::string top = Write("bus" + std::to_string(n++) + ".vhd", std::string(R"(library ieee;
use ieee.std_logic_1164.all;
use work.ivec.all;
entity bus_top is
  port (a : in std_logic_vector()") + std::to_string(row.d - 1) + R"( downto 0); y : out std_logic_vector()" +
                                                                           std::to_string(row.q - 1) + R"( downto 0));
end;
architecture rtl of bus_top is
  constant B_WIDTHS : T_NATVEC(0 to 2) := (0 => 2, 1 => 6, 2 => 2);
begin
  u : entity work.mux generic map (WIDTHS => )" + row.widths + R"() port map (d => a, q => y);
end;
)");
        const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--top", "bus_top", package, mux, top});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.error ? 1 : 0) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), row.error ? 1u : 0u) << all;
        if (row.error) {
            EXPECT_EQ(CountOf(all, row.error), 1u) << all;
        }
    }
    // A Verilog parent's unpacked values size the ports the same way: actuals of other widths
    // are warned about at their instances.
    for (const unsigned fits : {1u, 0u}) {
        SCOPED_TRACE(fits);
        const std::string top = Write("vt" + std::to_string(fits) + ".sv",
                                      std::string("module vt(input [15:0] a, input [") + (fits ? "14" : "13") +
                                          ":0] b, output [" + (fits ? "7" : "6") + ":0] y, output [7:0] z);\n"
                                          "  mux #(.WIDTHS('{8, 8})) u(.d(a), .q(y));\n"
                                          "  mux #(.WIDTHS('{4, 8, 3})) v(.d(b), .q(z));\nendmodule\n");
        const ToolRun run = RunTool({"--vhdl-std", "2008", "-m", "sv2017", "--elaborate-static", "--top", "vt", package, mux, top});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, "WARNING"), fits ? 0u : 2u) << all;
        EXPECT_EQ(CountOf(all, "(2): WARNING: size mismatch in mixed-language port association of VHDL port 'q' (VERI-1397)"),
                  fits ? 0u : 1u)
            << all;
        EXPECT_EQ(CountOf(all, "(3): WARNING: size mismatch in mixed-language port association of VHDL port 'd' (VERI-1397)"),
                  fits ? 0u : 1u)
            << all;
    }
    const ToolRun values = RunTool({"--vhdl-std", "2008", "--top", "mux", "--param-values", package, mux});
    EXPECT_EQ(values.status, 0) << values.err;
    EXPECT_EQ(CountOf(values.out, "\nparam WIDTHS value (8,4,12)\nparam TOTAL value 24\n"), 1u) << values.out;
}

// What static elaboration of VHDL does not build is refused with a clear error and the exit
// status 1, and the run leaves the units as analysis left them: the print is the analysed one.
// What it builds (a Verilog unit the same in every iteration, or one per path that the
// statement as written gives) is printed.
TEST_F(VhdlElaborateTool, WhatIsNotBuiltIsRefused)
{
    const std::string verilog = Write("sub.v", kSub);
    const char *const head = "library ieee;\nuse ieee.std_logic_1164.all;\n";
    const std::string wrap = std::string(head) + R"(entity w is generic (N : integer := 2); port (a : in std_logic_vector(N-1 downto 0)); end;
architecture rtl of w is begin
  u : entity work.sub generic map (W => N) port map (a => a, y => open);
end;
)";
    const struct {
        const char *name;
        std::string vhdl;  // top entity t
        int status;
        const char *message;  // once in the messages; for a success, once in the print
    } rows[] = {
        {"paths", wrap + head + R"(entity t is port (a : in std_logic_vector(7 downto 0)); end;
architecture rtl of t is begin
  w1 : entity work.w generic map (N => 3) port map (a => a(2 downto 0));
  w2 : entity work.w generic map (N => 5) port map (a => a(7 downto 3));
end;
)",
         0, "  u : entity work.sub generic map (w => n) port map (a => a, y => open);\n"},
        {"generate", std::string(head) + R"(entity t is port (a : in std_logic_vector(7 downto 0)); end;
architecture rtl of t is begin
  g : for i in 0 to 1 generate
    u : entity work.sub generic map (W => 4) port map (a => a(4*i+3 downto 4*i), y => open);
  end generate;
end;
)",
         0, "    u : entity work.sub generic map (w => 4) port map (a => a(((4 * i) + 3) downto (4 * i)), y => open);\n"},
        {"wrapped_generate", wrap + head + R"(entity t is port (a : in std_logic_vector(7 downto 0)); end;
architecture rtl of t is begin
  g : for i in 0 to 1 generate
    w1 : entity work.w generic map (N => 3 + i) port map (a => a(2 + 5*i downto 4*i));
  end generate;
end;
)",
         0, "  u : entity work.sub generic map (w => n) port map (a => a, y => open);\n"},
        // The actuals of a Verilog unit instantiated directly have as many elements as its
        // ports have bits under the values given.
        {"verilog_port_width", std::string(head) + R"(entity t is port (a : in std_logic_vector(7 downto 0)); end;
architecture rtl of t is begin
  u : entity work.sub generic map (W => 5) port map (a => a(3 downto 0), y => open);
end;
)",
         1, "expression has 4 elements; formal 'a' expects 5 (VHDL-1549)"},
        {"verilog_port_width_agrees", std::string(head) + R"(entity t is port (a : in std_logic_vector(7 downto 0)); end;
architecture rtl of t is begin
  u : entity work.sub generic map (W => 4) port map (a => a(7 downto 4), y => open);
end;
)",
         0, "    u : entity work.sub generic map (w => 4) port map (a => a(7 downto 4), y => open);\n"},
        {"open_generate", std::string(head) + R"(entity t is port (a : in std_logic_vector(7 downto 0)); end;
architecture rtl of t is
  signal n : integer := 1;
begin
  g : for i in 0 to n generate
    u : entity work.sub generic map (W => 4) port map (a => a(4*i+3 downto 4*i), y => open);
  end generate;
end;
)",
         1, "Verilog instance 'u' inside VHDL generate statement 'g' is not supported for static elaboration (VERI-1269)"},
        {"recursion", std::string(head) + R"(entity t is port (a : in std_logic); end;
architecture rtl of t is begin
  again : entity work.t port map (a => a);
end;
)",
         1, "illegal recursive instantiation of 't(rtl)' (VHDL-1474)"},
        {"unbound", std::string(head) + R"(entity t is port (a : in std_logic); end;
architecture rtl of t is
  component nosuch port (a : in std_logic); end component;
begin
  u : nosuch port map (a => a);
end;
)",
         0, "    u : nosuch port map (a => a);\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string vhdl = Write(std::string(row.name) + ".vhd", row.vhdl);
        const std::string analysed = dir + "/" + row.name + "_analysed.txt";
        const std::string printed = dir + "/" + row.name + "_print.txt";
        ASSERT_EQ(RunTool({"--print", analysed, verilog, vhdl}).status, 0);
        const ToolRun run = RunTool({"--elaborate-static", "--top", "t", "--print", printed, verilog, vhdl});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.status) << all;
        if (row.status) {
            EXPECT_EQ(CountOf(all, row.message), 1u) << all;
            EXPECT_EQ(ReadAll(printed), ReadAll(analysed));
        } else {
            // The black box, and an instance of the analysed unit, stay as written (the black
            // box's warning is one the program leaves out).
            EXPECT_EQ(CountOf(ReadAll(printed), row.message), 1u) << ReadAll(printed);
        }
    }
}

// A chain of entities, each instantiating the next: e0 the top.
std::string EntityChain(unsigned levels)
{
    std::string text;
    for (unsigned i = levels; i-- > 0;) {
        const std::string n = std::to_string(i);
        text += "entity e" + n + " is port (a : in bit); end;\narchitecture rtl of e" + n + " is begin\n";
        if (i + 1 < levels) text += "  u : entity work.e" + std::to_string(i + 1) + " port map (a => a);\n";
        text += "end;\n";
    }
    return text;
}

// Statements nested in one another around an instance of a leaf entity, in the entity top.
std::string NestedStatements(const std::string &open, const std::string &close, unsigned levels)
{
    std::string text = "entity leaf is port (a : in bit); end;\narchitecture rtl of leaf is begin end;\n"
                       "entity top is port (a : in bit); end;\narchitecture rtl of top is begin\n";
    for (unsigned i = 0; i < levels; i++) text += "g" + std::to_string(i) + " : " + open + "\n";
    text += "u : entity work.leaf port map (a => a);\n";
    for (unsigned i = 0; i < levels; i++) text += close + "\n";
    return text + "end;\n";
}

// Deep entity chains elaborate up to the depth limit and are then refused with one error,
// also where the stack runs out first; so are blocks and generate statements nested deeper
// than the stack has room for. Never a crash.
TEST_F(VhdlElaborateTool, DeepEntityChainsStopWithAnError)
{
    // What the stack stopped names the stack, not a depth the input never reached.
    const char *const kDeepStatement =
        "ERROR: stack overflow on recursion of 'statement'; the stack of 1024 KB has no room for a deeper level (VERI-2616)";
    const struct {
        std::string name;
        std::string text;
        const char *options;
        unsigned stack_kb;
        int status;
        const char *message;  // once, or null for no error
    } rows[] = {
        {"chain300", EntityChain(300), "--top e0", 8192, 0, nullptr},
        {"chain1100", EntityChain(1100), "--top e0", 8192, 1,
         "ERROR: stack overflow from recursion of 'e1000'; limit of 1000 was exceeded (VHDL-1252)"},
        // On a small stack the entity's or the statement's guard stops the walk, whichever
        // meets the limit first: where it falls moves with the stack's start.
        {"chain1100", EntityChain(1100), "--top e0", 1024, 1, "ERROR: stack overflow "},
        {"if_generates", NestedStatements("if true generate", "end generate;", 200), "--top top", 1024, 0, nullptr},
        {"if_generates", NestedStatements("if true generate", "end generate;", 9000), "--top top", 1024, 1, kDeepStatement},
        {"for_generates", NestedStatements("for i in 0 to 0 generate", "end generate;", 9000), "--top top", 1024, 1, kDeepStatement},
        {"case_generates", NestedStatements("case 1 generate when 1 =>", "end generate;", 9000), "--vhdl-std 2008 --top top", 1024, 1,
         kDeepStatement},
        {"blocks_in_generates", NestedStatements("block begin\nh : if true generate", "end generate;\nend block;", 4500), "--top top",
         1024, 1, kDeepStatement},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name + " " + std::to_string(row.stack_kb));
        const std::string file = Write(row.name + ".vhd", row.text);
        const ToolRun run = RunShell("ulimit -s " + std::to_string(row.stack_kb) + "; timeout 120 '" + ToolPath() +
                                     "' --elaborate-static " + row.options + " '" + file + "'");
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.status) << all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
        EXPECT_EQ(CountOf(all, "ERROR"), row.message ? 1u : 0u) << all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
        if (row.message) {
            EXPECT_EQ(CountOf(all, row.message), 1u) << all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
        }
    }
}

// A chain that changes language at every level: entity e1 instantiates module m1, m1 entity
// e2, and so on down to e<levels + 1>; the VHDL text and the Verilog text.
std::pair<std::string, std::string> MixedChain(unsigned levels)
{
    std::string vhdl, verilog;
    for (unsigned i = 1; i <= levels; i++) {
        const std::string n = std::to_string(i);
        vhdl += "entity e" + n + " is port (a : in bit); end;\narchitecture rtl of e" + n + " is\n  component m" + n +
                " port (a : in bit); end component;\nbegin\n  u : m" + n + " port map (a => a);\nend;\n";
        verilog += "module m" + n + " (input a);\n  e" + std::to_string(i + 1) + " u (.a(a));\nendmodule\n";
    }
    const std::string last = std::to_string(levels + 1);
    vhdl += "entity e" + last + " is port (a : in bit); end;\narchitecture rtl of e" + last + " is begin end;\n";
    return {vhdl, verilog};
}

// The depth limit of entity levels counts the VHDL levels of the whole chain, across the
// Verilog levels between them: below a VHDL or a Verilog top, the level past the limit is
// refused once (at the Verilog instance that reaches it), and a chain within it elaborates.
TEST_F(VhdlElaborateTool, TheDepthLimitSpansTheVerilogLevels)
{
    const struct {
        unsigned levels;
        const char *top;
        int limit;  // 0: the default (1000)
        const char *message;  // once, or null for no error
    } rows[] = {
        {4, "e1", 5, nullptr},
        {4, "e1", 4, "ERROR: stack overflow from recursion of 'e5'; limit of 4 was exceeded (VHDL-1252)"},
        {4, "e1", 2, "ERROR: stack overflow from recursion of 'e3'; limit of 2 was exceeded (VHDL-1252)"},
        {4, "m1", 4, nullptr},
        {4, "m1", 3, "ERROR: stack overflow from recursion of 'e5'; limit of 3 was exceeded (VHDL-1252)"},
        {60, "e1", 50, "ERROR: stack overflow from recursion of 'e51'; limit of 50 was exceeded (VHDL-1252)"},
        {60, "m1", 50, "ERROR: stack overflow from recursion of 'e52'; limit of 50 was exceeded (VHDL-1252)"},
        {60, "m1", 0, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.levels) + " " + row.top + " " + std::to_string(row.limit));
        const auto [vhdl, verilog] = MixedChain(row.levels);
        const std::string name = "chain" + std::to_string(row.levels);
        const std::string vhdl_file = Write(name + ".vhd", vhdl), verilog_file = Write(name + ".v", verilog);
        const std::string limit = row.limit ? " --set vhdl_max_hierarchy_depth=" + std::to_string(row.limit) : "";
        const ToolRun run = RunShell("ulimit -s 8192; timeout 120 '" + ToolPath() + "' --elaborate-static --top " + row.top + limit +
                                     " '" + verilog_file + "' '" + vhdl_file + "'");
        const std::string all = run.out + run.err;
        const std::string tail = all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
        EXPECT_EQ(run.status, row.message ? 1 : 0) << tail;
        EXPECT_EQ(CountOf(all, "ERROR"), row.message ? 1u : 0u) << tail;
        if (row.message) {
            EXPECT_EQ(CountOf(all, row.message), 1u) << tail;
        }
    }
}

// An entity t with a generic N (3 by default) that instantiates itself below generate
// statements: the statement part given.
std::string SelfInstantiating(const std::string &statements)
{
    return "library ieee;\nuse ieee.std_logic_1164.all;\n"
           "entity t is generic (N : natural := 3); port (a : in std_logic; y : out std_logic); end;\n"
           "architecture rtl of t is\n"
           "  component t is generic (N : natural := 3); port (a : in std_logic; y : out std_logic); end component;\n"
           "begin\n" +
           statements + "\nend;\n";
}

// The walk below a top follows the generate alternatives and ranges that the generic values
// choose: an entity that instantiates itself with a smaller value until a generate condition
// ends it elaborates; the same values again are an illegal recursion, and ever new values stop
// at the depth limit with one error, on a 1 MB stack too. A Verilog instance in an alternative
// that is not chosen is not looked at; one in a chosen alternative, or in each iteration of a
// for-generate, is elaborated.
TEST_F(VhdlElaborateTool, SelfInstantiationEndsByTheGenericValues)
{
    const std::string verilog = Write("sub.v", kSub);
    const std::string leaf = "  leaf : if N = 0 generate y <= a; end generate;\n";
    // The depth limit (VHDL-1252), or the stack where it runs out first (under sanitizers, and
    // then named with its size, VERI-2616).
    const char *const kTooDeep = "ERROR: stack overflow ";
    const struct {
        const char *name;
        std::string text;
        int status;
        const char *message;  // once, or null for no error
    } rows[] = {
        {"if", leaf + "  node : if N > 0 generate\n    u : entity work.t generic map (N => N - 1) port map (a, y);\n  end generate;", 0,
         nullptr},
        {"component", leaf + "  node : if (N > 0) = true generate\n    u : t generic map (N => N - 1) port map (a, y);\n  end generate;",
         0, nullptr},
        {"elsif_else", "  g : if N = 0 generate y <= a;\n  elsif N = 1 generate y <= not a;\n"
                       "  else generate u : entity work.t generic map (N => N - 2) port map (a, y);\n  end generate;",
         0, nullptr},
        {"case", "  g : case N generate\n    when 0 => y <= a;\n    when 1 to 2 => u : entity work.t generic map (N => N - 1) port map (a, y);\n"
                 "    when others => u : entity work.t generic map (N => N / 2) port map (a, y);\n  end generate;",
         0, nullptr},
        {"empty_range", "  g : for i in 1 to N generate\n    u : entity work.t generic map (N => N - 1) port map (a, open);\n  end generate;\n"
                        "  y <= a;",
         0, nullptr},
        {"verilog_not_chosen", leaf + "  node : if N > 0 generate\n    u : entity work.t generic map (N => N - 1) port map (a, y);\n  end generate;\n"
                               "  wide : if N > 5 generate\n    v : entity work.sub generic map (W => 1) port map (a(0) => a, y => open);\n  end generate;",
         0, nullptr},
        {"verilog_chosen", leaf + "  wide : if N > 2 generate\n    v : entity work.sub generic map (W => 1) port map (a(0) => a, y => open);\n  end generate;",
         0, nullptr},
        {"verilog_in_loop", leaf + "  wide : for i in 1 to 2 generate\n    v : entity work.sub generic map (W => 1) port map (a(0) => a, y => open);\n  end generate;",
         0, nullptr},
        {"same_values", "  node : if N > 0 generate\n    u : entity work.t generic map (N => N) port map (a, y);\n  end generate;", 1,
         "ERROR: illegal recursive instantiation of 't(rtl)' (VHDL-1474)"},
        {"growing_values", "  node : if N > 0 generate\n    u : entity work.t generic map (N => N + 1) port map (a, y);\n  end generate;", 1,
         kTooDeep},
        {"unknown_condition", "  node : if N > 0 and a = a generate\n    u : entity work.t generic map (N => N - 1) port map (a, y);\n"
                              "  end generate;",
         1, kTooDeep},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = Write(std::string(row.name) + ".vhd", SelfInstantiating(row.text));
        const ToolRun run = RunShell("ulimit -s 1024; timeout 120 '" + ToolPath() + "' --vhdl-std 2008 --elaborate-static --top t '" +
                                     verilog + "' '" + file + "'");
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.status) << all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
        EXPECT_EQ(CountOf(all, "ERROR"), row.message ? 1u : 0u) << all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
        if (row.message) {
            EXPECT_EQ(CountOf(all, row.message), 1u) << all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
        }
    }
}

// Long operator chains in the statements of an entity do not exhaust a 1 MB stack: the walk
// that finds the instances below does not descend into them, and still finds an instance next
// to them inside a block.
TEST_F(VhdlElaborateTool, LongOperatorChainsOnASmallStack)
{
    std::string chain = "a";
    for (int i = 0; i < 100000; ++i) chain += " and a";
    const std::string vhdl = Write("long.vhd", "entity long is port (a : in bit; y, z, w : out bit); end;\n"
                                               "architecture r of long is begin\n"
                                               "  y <= " + chain + ";\n"
                                               "  with a select z <= " + chain + " when '1', '0' when others;\n"
                                               "  assert (" + chain + ") = a report \"never\";\n"
                                               "  b : block begin\n"
                                               "    w <= " + chain + ";\n"
                                               "    u : entity work.sub port map (x => a);\n"
                                               "  end block;\n"
                                               "end;\n");
    const std::string verilog = Write("sub.v", "module sub (input x); endmodule\n");
    const ToolRun run = RunShell("ulimit -s 1024; timeout 120 '" + ToolPath() + "' --elaborate-static --top long --hier '" +
                                 verilog + "' '" + vhdl + "'");
    const std::string all = run.out + run.err;
    EXPECT_EQ(run.status, 0) << all.substr(0, 2000);
    EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all.substr(0, 2000);
    EXPECT_NE(all.find("sub(Verilog:work) : long.b.u"), std::string::npos) << all.substr(0, 2000);
}

// A generic's value computed from a long chain of operators is known (it was left without a
// value past 64 operands), on a small stack; powers of 0, 1 and -1 with huge exponents too.
TEST_F(VhdlElaborateTool, LongOperatorChainsGiveGenericValues)
{
    std::string sum = "1";
    for (int i = 1; i < 100000; ++i) sum += " + 1";
    const std::string vhdl = Write("sum.vhd", "entity sum is generic (N : natural := " + sum +
                                                  "; P : integer := 1 ** 2000000000 + (-1) ** 2000000001 + 0 ** 7 + 3 ** 0 + 2 ** 10);\n"
                                                  "  port (q : out bit_vector(N - 1 downto 0)); end;\n"
                                                  "architecture r of sum is begin q <= (others => '0'); end;\n");
    const ToolRun run =
        RunShell("ulimit -s 1024; timeout 120 '" + ToolPath() + "' --elaborate-static --param-values --top sum '" + vhdl + "'");
    const std::string all = run.out + run.err;
    EXPECT_EQ(run.status, 0) << all.substr(0, 2000);
    EXPECT_EQ(CountOf(run.out, "param N value 100000\n"), 1u) << all.substr(0, 2000);
    EXPECT_EQ(CountOf(run.out, "param P value 1025\n"), 1u) << all.substr(0, 2000);
}

// Values given to integer objects must lie in their subtypes' ranges and constant indices in
// the arrays' index ranges, computed with the generic values of the instance: initial values
// of constants, signals and variables, generic actuals, defaults and -G values, the indices of
// port actuals, and the widths of array actuals against their formal ports. Null ranges and
// null slices are legal;
// alternatives the generic values do not choose are not checked.
TEST_F(VhdlElaborateTool, ValuesAndIndicesOutsideTheirRangesAreErrors)
{
    const std::string sub = R"(entity sub is generic (n : natural := 2; w : integer range 1 to 8 := 4); end;
architecture rtl of sub is
  constant k : integer range 0 to 15 := n * 4;
begin end;
)";
    const std::string ports = "entity s is generic (w : natural := 4); port (a : in bit_vector(w - 1 downto 0)); end;\n"
                              "architecture rtl of s is begin end;\n";
    const std::string component = "  component c generic (w : natural := 4); port (a : in bit_vector(w - 1 downto 0)); end component;\n";
    // The top t with the declarations given, a generic g (default 1) and a bit_vector v(0 to 7).
    const auto top = [](const std::string &decls, const std::string &statements = "") {
        return "entity t is generic (g : integer := 1); port (o : out bit_vector(0 to 7)); end;\n"
               "architecture rtl of t is\n  constant v : bit_vector(0 to 7) := (others => '0');\n" +
               decls + "begin\n" + statements + "end;\n";
    };
    const struct {
        const char *name;
        std::string vhdl;
        std::vector<std::string> options;
        const char *message;  // once in the output with exit 1; null: none of the checks' messages, exit 0
    } rows[] = {
        {"negative_natural", top("  constant c : natural := -1;\n"), {}, "value -1 is out of target constraint range 0 to 2147483647 (VHDL-1291)"},
        {"positive_zero", top("  signal s : positive := 0;\n"), {}, "value 0 is out of target constraint range 1 to 2147483647 (VHDL-1291)"},
        {"subtype", top("  subtype small is integer range 0 to 7;\n  signal s : small := 8;\n"), {},
         "value 8 is out of target constraint range 0 to 7 (VHDL-1291)"},
        {"downto", top("  constant c : integer range 7 downto 0 := 8;\n"), {}, "value 8 is out of target constraint range 7 downto 0 (VHDL-1291)"},
        {"type_range", top("  type word is range 0 to 255;\n  constant c : word := 256;\n"), {},
         "value 256 is out of target constraint range 0 to 255 (VHDL-1291)"},
        {"variable", top("", "  p : process\n    variable x : integer range 0 to 3 := g + 3;\n  begin wait; end process;\n"), {},
         "value 4 is out of target constraint range 0 to 3 (VHDL-1291)"},
        {"generic_range", top("  signal s : integer range 0 to g := 2;\n"), {}, "value 2 is out of target constraint range 0 to 1 (VHDL-1291)"},
        {"generic_range_wider", top("  signal s : integer range 0 to g := 2;\n"), {"-G", "g=2"}, nullptr},
        {"generic_map", sub + top("", "  u : entity work.sub generic map (w => 9);\n"), {}, "value 9 is out of target constraint range 1 to 8 (VHDL-1291)"},
        {"generic_into_constant", sub + top("", "  u : entity work.sub generic map (n => g + 3);\n"), {},
         "value 16 is out of target constraint range 0 to 15 (VHDL-1291)"},
        {"generic_map_inside", sub + top("", "  u : entity work.sub generic map (n => 3, w => 8);\n"), {}, nullptr},
        {"G_value", top("  constant c : natural := g;\n"), {"-G", "g=-2"}, "value -2 is out of target constraint range 0 to 2147483647 (VHDL-1291)"},
        {"index", top("  constant b : bit := v(9);\n"), {}, "index value 9 is out of range 0 to 7 (VHDL-1124)"},
        {"index_of_generic", top("  constant b : bit := v(g + 6);\n"), {"-G", "g=2"}, "index value 8 is out of range 0 to 7 (VHDL-1124)"},
        {"index_in_operand", top("  constant b : bit := v(0) and not v(-1);\n"), {}, "index value -1 is out of range 0 to 7 (VHDL-1124)"},
        {"target_index", top("", "  o(8) <= '1';\n"), {}, "index value 8 is out of range 0 to 7 (VHDL-1124)"},
        {"slice_left", top("  signal s : bit_vector(7 downto 0);\n", "  s(8 downto 1) <= (others => '0');\n"), {},
         "left bound of slice is outside its index type range (VHDL-1132)"},
        {"slice_right", top("  constant b : bit_vector(0 to 3) := v(5 to 8);\n"), {}, "right bound of slice is outside its index type range (VHDL-1210)"},
        {"inside", top("  constant c : natural := 0;\n  signal s : integer range -3 to 3 := -3;\n  constant b : bit := v(g + 6);\n"
                       "  constant d : bit_vector(0 to 1) := v(6 to 7);\n", "  o(7) <= v(0);\n"), {}, nullptr},
        {"null_ranges", top("  signal s : integer range 1 to 0;\n  constant n : bit_vector(1 to 0) := v(4 to 3);\n"
                            "  constant m : bit_vector(1 to 0) := v(9 to 8);\n"), {}, nullptr},
        // A package's names are not the instance's generics, even when they are named alike.
        {"package_names", std::string("package pk is\n  constant g : integer := 9;\n  subtype idx is integer range 0 to g;\n"
                                      "  type arr is array (0 to g) of bit;\nend;\nuse work.pk.all;\n") +
                              top("  constant c : idx := 5;\n  constant a : arr := (others => '0');\n  constant b : bit := a(5);\n"),
         {}, nullptr},
        {"dead_generate", top("", "  gen : if g > 5 generate\n    constant dead : natural := -5;\n    constant b : bit := v(12);\n"
                                  "  begin end generate;\n"), {}, nullptr},
        // An alternative whose condition cannot be computed may be dead: what it holds is not checked.
        {"open_generate", top("  signal q : bit;\n", "  gen : if g < 5 and q = q generate\n    constant maybe : natural := -5;\n  begin end generate;\n"), {},
         nullptr},
        {"chosen_generate", top("", "  gen : if g < 5 generate\n    constant live : natural := -5;\n  begin end generate;\n"), {},
         "value -5 is out of target constraint range 0 to 2147483647 (VHDL-1291)"},
        // Each iteration of a for-generate has its parameter's value.
        {"generate_parameter", top("", "  gen : for i in 0 to 2 generate\n    constant c : natural := i - 1;\n  begin end generate;\n"), {},
         "value -1 is out of target constraint range 0 to 2147483647 (VHDL-1291)"},
        {"generate_target_index", top("", "  gen : for i in 0 to 2 generate\n    o(i + 6) <= '1';\n  end generate;\n"), {},
         "index value 8 is out of range 0 to 7 (VHDL-1124)"},
        {"generate_into_generic", sub + top("", "  gen : for i in 1 to 3 generate\n    u : entity work.sub generic map (n => i * 2);\n  end generate;\n"),
         {}, "value 16 is out of target constraint range 0 to 15 (VHDL-1291)"},
        {"generate_inside", top("", "  gen : for i in 7 downto 0 generate\n    o(i) <= v(7 - i);\n  end generate;\n"), {}, nullptr},
        // The range of a for-generate may be an object's 'range or 'reverse_range, or a subtype.
        {"generate_over_reverse_range", top("", "  gen : for i in v'reverse_range generate\n    constant c : natural := i - 7;\n  begin end generate;\n"),
         {}, "value -1 is out of target constraint range 0 to 2147483647 (VHDL-1291)"},
        {"generate_over_range", top("", "  gen : for i in v'range generate\n    constant c : natural := 7 - i;\n  begin end generate;\n"), {},
         nullptr},
        {"generate_over_subtype",
         top("  subtype idx is integer range g to g + 2;\n", "  gen : for i in idx generate\n    constant c : natural := i - 2;\n  begin end generate;\n"),
         {}, "value -1 is out of target constraint range 0 to 2147483647 (VHDL-1291)"},
        // An actual that is an array object or a slice has as many elements as its formal
        // under the instance's values: the entity's, or the component's.
        {"port_width", ports + top("", "  u : entity work.s generic map (w => 3) port map (a => v(0 to 3));\n"), {},
         "expression has 4 elements; formal 'a' expects 3 (VHDL-1549)"},
        {"port_width_component", ports + top(component, "  u : c generic map (w => g + 2) port map (a => v(1 to 3));\n"),
         {"-G", "g=3"}, "expression has 3 elements; formal 'a' expects 5 (VHDL-1549)"},
        {"port_width_positional", ports + top("  signal s4 : bit_vector(3 downto 0);\n", "  u : entity work.s generic map (2) port map (s4);\n"),
         {}, "expression has 4 elements; formal 'a' expects 2 (VHDL-1549)"},
        {"port_widths_agree",
         ports + top(component + "  signal s4 : bit_vector(3 downto 0);\n",
                     "  u1 : c generic map (w => g + 2) port map (a => v(1 to 3));\n  u2 : entity work.s port map (a => s4);\n"
                     "  gen : for i in 0 to 2 generate\n    u3 : entity work.s generic map (w => i + 1) port map (a => v(0 to i));\n"
                     "  end generate;\n  u4 : entity work.s generic map (w => 1) port map (a => \"1\");\n"),
         {}, nullptr},
        // The indices and slices of port actuals lie in their objects' ranges, an instance's
        // port's under the instance's values.
        {"port_actual_slice", ports + top("", "  u : entity work.s generic map (w => 4) port map (a => v(5 to 8));\n"), {},
         "right bound of slice is outside its index type range (VHDL-1210)"},
        {"port_actual_index", ports + top(component, "  u : c port map (a => v(0) & v(8) & v(1) & v(2));\n"), {},
         "index value 8 is out of range 0 to 7 (VHDL-1124)"},
        {"port_actual_of_a_port",
         ports + "entity m is generic (w : natural := 3); port (a : in bit_vector(w - 1 downto 0)); end;\n"
                 "architecture rtl of m is begin\n  u : entity work.s port map (a => a(3 downto 0));\nend;\n" +
             top("", "  u : entity work.m port map (a => v(0 to 2));\n"),
         {}, "left bound of slice is outside its index type range (VHDL-1132)"},
        {"port_actual_of_a_port_inside",
         ports + "entity m is generic (w : natural := 3); port (a : in bit_vector(w - 1 downto 0)); end;\n"
                 "architecture rtl of m is begin\n  u : entity work.s port map (a => a(3 downto 0));\nend;\n" +
             top("", "  u : entity work.m generic map (w => 5) port map (a => v(0 to 4));\n"),
         {}, nullptr},
        // An array of element-constrained vectors: its index range is its index constraint's,
        // not its elements'.
        {"element_constrained_inside",
         "package ep is\n  type words is array (natural range <>) of bit_vector;\nend;\nuse work.ep.all;\n" +
             top("  signal w : words(0 to 7)(1 downto 0);\n", "  w(6) <= \"01\";\n  gen : for i in 0 to 7 generate\n    o(i) <= w(i)(0);\n"
                                                             "  end generate;\n"),
         {"--vhdl-std", "2008"}, nullptr},
        {"element_constrained_index",
         "package ep is\n  type words is array (natural range <>) of bit_vector;\nend;\nuse work.ep.all;\n" +
             top("  signal w : words(0 to 7)(1 downto 0);\n", "  w(8) <= \"01\";\n"),
         {"--vhdl-std", "2008"}, "index value 8 is out of range 0 to 7 (VHDL-1124)"},
        // A binding's generic map gives the entity's generics their values.
        {"binding_generic_map",
         sub + top("  component c generic (w : integer := 1); end component;\n  for u : c use entity work.sub generic map (w => w + 6);\n",
                   "  u : c generic map (w => g + 2);\n"),
         {}, "value 9 is out of target constraint range 1 to 8 (VHDL-1291)"},
        // A component's value outside the ranges of its generic and of the entity's is one error;
        // outside the entity's only, it is still found.
        {"component_and_entity_range",
         sub + top("  component sub generic (n : natural := 2; w : integer range 1 to 8 := 4); end component;\n", "  u : sub generic map (w => g + 8);\n"),
         {}, "value 9 is out of target constraint range 1 to 8 (VHDL-1291)"},
        {"component_wider_than_entity",
         sub + top("  component sub generic (n : natural := 2; w : integer := 4); end component;\n", "  u : sub generic map (w => g + 8);\n"),
         {}, "value 9 is out of target constraint range 1 to 8 (VHDL-1291)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string vhdl = Write(std::string(row.name) + ".vhd", row.vhdl);
        std::vector<std::string> args = {"--elaborate-static", "--top", "t"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        args.push_back(vhdl);
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.message ? 1 : 0) << all;
        if (row.message) {
            EXPECT_EQ(CountOf(all, row.message), 1u) << all;
        }
        for (const char *id : {"VHDL-1291", "VHDL-1124", "VHDL-1132", "VHDL-1210", "VHDL-1549"}) {
            if (!row.message || !std::string(row.message).ends_with(std::string(id) + ")")) {
                EXPECT_EQ(all.find(id), std::string::npos) << id << "\n" << all;
            }
        }
    }
}

// A case generate whose choices do not cover the value its generics give, with no others
// alternative, is an error at its expression, under the values of each instance and each
// iteration; a value that some choice or range covers, an others alternative, or a value the
// walk cannot compute is not.
TEST_F(VhdlElaborateTool, CaseGeneratesThatCoverNoAlternativeAreErrors)
{
    // The top t with a generic g (default 2) and the statements given.
    const auto top = [](const std::string &statements, const std::string &decls = "") {
        return "entity t is generic (g : integer := 2); end;\narchitecture rtl of t is\n" + decls + "begin\n" + statements +
               "end;\n";
    };
    const std::string kLeaf = "entity leaf is generic (n : integer := 1); end;\narchitecture rtl of leaf is\nbegin\n"
                              "  c : case n generate\n    when 1 => b1 : block begin end block;\n"
                              "    when 2 | 3 => b2 : block begin end block;\n  end generate;\nend;\n";
    const char *const kMessage = "case statement does not cover all choices; 'others' clause is needed (VHDL-1037)";
    const struct {
        const char *name;
        std::string vhdl;
        std::vector<std::string> options;
        const char *at;  // the line of the message, with exit 1; null: no message, exit 0
    } rows[] = {
        {"uncovered_default", top("  c : case g generate\n    when 1 => b : block begin end block;\n  end generate;\n"), {},
         "(4): ERROR: "},
        {"covered_by_G", top("  c : case g generate\n    when 1 => b : block begin end block;\n  end generate;\n"),
         {"-G", "g=1"}, nullptr},
        {"covered_by_range", top("  c : case g generate\n    when 0 to 3 => b : block begin end block;\n  end generate;\n"), {},
         nullptr},
        {"others", top("  c : case g generate\n    when 1 => b : block begin end block;\n"
                       "    when others => o : block begin end block;\n  end generate;\n"),
         {}, nullptr},
        {"instances", kLeaf + top("  u1 : entity work.leaf generic map (n => 3);\n  u2 : entity work.leaf generic map (n => g + 5);\n"),
         {}, "(4): ERROR: "},
        {"instances_covered", kLeaf + top("  u1 : entity work.leaf generic map (n => 3);\n  u2 : entity work.leaf;\n"), {}, nullptr},
        {"iterations", top("  f : for i in 0 to g generate\n    c : case i generate\n      when 0 | 1 => b : block begin end block;\n"
                           "    end generate;\n  end generate;\n"),
         {}, "(5): ERROR: "},
        {"iterations_covered", top("  f : for i in 0 to g generate\n    c : case i generate\n      when 0 | 1 => b : block begin end block;\n"
                                   "      when 2 => d : block begin end block;\n    end generate;\n  end generate;\n"),
         {}, nullptr},
        // (A signal's value is not known to the walk.)
        {"unknown_value", top("  c : case s generate\n    when '1' => b : block begin end block;\n  end generate;\n",
                              "  signal s : bit;\n"),
         {}, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string vhdl = Write(std::string(row.name) + ".vhd", row.vhdl);
        std::vector<std::string> args = {"--vhdl-std", "2008", "--elaborate-static", "--top", "t"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        args.push_back(vhdl);
        const ToolRun run = RunTool(args);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.at ? 1 : 0) << all;
        EXPECT_EQ(CountOf(all, kMessage), row.at ? 1u : 0u) << all;
        if (row.at) {
            EXPECT_NE(all.find(std::string(row.name) + ".vhd" + row.at + kMessage), std::string::npos) << all;
        }
    }
    // Analysis alone leaves the coverage to elaboration.
    const ToolRun analysed = RunTool({"--vhdl-std", "2008", Write("analysed.vhd", rows[0].vhdl)});
    EXPECT_EQ(analysed.status, 0) << analysed.out << analysed.err;
}

// Parts of function results have values: a record element (mk(4).a, of an element of an array
// result, of a call in the actual), an element or a slice of an array result placed by the
// result's index range: a variable's, a parameter's (the actual's), the return subtype's, or
// the index subtype's for a concatenation. An index outside the result, or a slice against
// its direction, gives none (GHDL stops on each such row with a bound or direction error).
// The values agree with GHDL's.
TEST_F(VhdlElaborateTool, PartsOfCallResultsGiveValues)
{
    const std::string verilog = Write("leaf.v", "module leaf #(parameter N = 0) (output y);\n  assign y = N[0];\nendmodule\n");
    const std::string package = Write("fq.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
package fq is
  type pair is record a : integer; v : std_logic_vector(7 downto 4); end record;
  type ivec is array (natural range <>) of integer;
  type pair_arr is array (0 to 1) of pair;
  subtype nib is std_logic_vector(3 downto 0);
  function mk(x : integer) return pair;
  function mk2(x : integer) return pair_arr;
  function doubled(v : std_logic_vector) return std_logic_vector;
  function ident(x : std_logic_vector) return std_logic_vector;
  function rev(x : std_logic_vector) return std_logic_vector;
  function sq(x : integer) return integer;
  function ramp(n : natural) return ivec;
  function low_nib(x : std_logic_vector) return nib;
  function filled(n : natural) return ivec;
end;
package body fq is
  function mk(x : integer) return pair is begin return (a => x + 1, v => "1100"); end;
  function mk2(x : integer) return pair_arr is begin return (mk(x), mk(x + 10)); end;
  function doubled(v : std_logic_vector) return std_logic_vector is begin return v & v; end;
  function ident(x : std_logic_vector) return std_logic_vector is begin return x; end;
  function rev(x : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(x'length - 1 downto 0);
  begin
    for i in 0 to x'length - 1 loop
      r(i) := x(x'low + x'length - 1 - i);
    end loop;
    return r;
  end;
  function sq(x : integer) return integer is begin return x * x; end;
  function ramp(n : natural) return ivec is
    variable r : ivec(0 to n - 1);
  begin
    for i in 0 to n - 1 loop r(i) := i * 2 + 1; end loop;
    return r;
  end;
  function low_nib(x : std_logic_vector) return nib is begin return x(x'low + 3 downto x'low); end;
  function filled(n : natural) return ivec is
    variable r : ivec(1 to n) := (2 => 1, others => 7);
  begin
    return r;
  end;
end;
)");
    const struct {
        const char *actual;
        const char *n;  // N of the leaf's copy, or null when the actual has no value
    } rows[] = {
        {"mk(4).a", "5"},
        {"to_integer(unsigned(mk(4).v(6 downto 5)))", "2"},
        {"mk2(2)(1).a", "13"},
        {"mk(sq(3)).a", "10"},
        {"ramp(5)(2)", "5"},
        {"S2(2)", "5"},  // a constant of a slice of a result keeps the slice's bounds
        {"F3(2) * 10 + F3(3)", "17"},  // a variable's aggregate initial value fills its range
        {"filled(4)(4) + filled(4)(1) * 2", "21"},
        {"to_integer(unsigned(doubled(V)(2 to 5)))", "10"},
        {"to_integer(unsigned(ident(V)(2 downto 1)))", "1"},
        {"to_integer(unsigned(ident(W)(1 to 4)))", "9"},
        {"to_integer(unsigned(rev(V)))", "5"},
        {"to_integer(unsigned(rev(W)(4 downto 2)))", "4"},
        {"to_integer(unsigned(low_nib(V)(2 downto 1)))", "1"},
        {"to_integer(unsigned(doubled(V)(5 downto 2)))", nullptr},
        {"to_integer(unsigned(rev(W)(1 to 3)))", nullptr},
        {"to_integer(unsigned(low_nib(W)))", nullptr},
        {"ramp(5)(5)", nullptr},
        {"mk2(2)(2).a", nullptr},
    };
    unsigned n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.actual);
        const std::string vhdl = Write("uq" + std::to_string(n++) + ".vhd", std::string(R"(library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fq.all;
entity uq is
  generic (V : std_logic_vector(3 downto 0) := "1010"; W : std_logic_vector(0 to 5) := "110010");
  port (y : out std_logic);
end;
architecture rtl of uq is
  component leaf generic (N : integer := 0); port (y : out std_logic); end component;
  constant S2 : ivec := ramp(6)(1 to 3);
  constant F3 : ivec := filled(3);
begin
  u : leaf generic map (N => )") + row.actual + R"() port map (y => y);
end;
)");
        const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--top", "uq", package, vhdl, verilog});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, row.n ? 0 : 1) << all;
        if (!row.n) {
            EXPECT_EQ(CountOf(all, "(14): ERROR: value for generic 'N' is not constant (VHDL-1368)"), 1u) << all;
            continue;
        }
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all;
        EXPECT_EQ(CountOf(all, std::string("|---- leaf(N=") + row.n + ")(Verilog:work) : uq.u "), 1u) << all;
    }
    // An element of a result chooses a generate alternative.
    const std::string chosen = Write("chosen.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
use work.fq.all;
entity ch is generic (V : std_logic_vector(3 downto 0) := "1010"); port (y : out std_logic); end;
architecture rtl of ch is
  component leaf generic (N : integer := 0); port (y : out std_logic); end component;
begin
  g1 : if doubled(V)(6) = '0' generate u1 : leaf generic map (N => 1) port map (y => y); end generate;
  g2 : if doubled(V)(6) = '1' generate u2 : leaf generic map (N => mk(1).a) port map (y => y); end generate;
end;
)");
    const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--top", "ch", package, chosen, verilog});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(CountOf(run.out + run.err, "|---- leaf(N=2)(Verilog:work) : ch.g2.u2 "), 1u) << run.out << run.err;
}

// Constants whose subtypes leave the index range open take the range of their initial value:
// a call's result (the returned parameter's actual, the variable returned, the index subtype's
// for a concatenation), a named object's, the index subtype's for a literal given to the call;
// also through a subtype that constrains nothing. Bounds, elements and slices are read by that
// range; a slice in the other direction or outside it gives no value.
TEST_F(VhdlElaborateTool, UnconstrainedConstantsTakeTheirInitialValuesRanges)
{
    const std::string verilog = Write("leaf.v", "module leaf #(parameter N = 0) (output y);\n  assign y = N[0];\nendmodule\n");
    const std::string package = Write("fr.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
package fr is
  type ivec is array (natural range <>) of integer;
  type bvec is array (natural range <>) of bit;
  subtype lvec is bvec;
  function ident(x : std_logic_vector) return std_logic_vector;
  function doubled(v : std_logic_vector) return std_logic_vector;
  function span(lo, n : natural) return ivec;
  function idl(x : lvec) return lvec;
  constant PD : std_logic_vector := ident("0110");
end;
package body fr is
  function ident(x : std_logic_vector) return std_logic_vector is begin return x; end;
  function doubled(v : std_logic_vector) return std_logic_vector is begin return v & v; end;
  function span(lo, n : natural) return ivec is
    variable r : ivec(lo + n - 1 downto lo);
  begin
    for i in r'range loop r(i) := i * 3; end loop;
    return r;
  end;
  function idl(x : lvec) return lvec is begin return x; end;
end;
)");
    const LeafActual rows[] = {
        {"to_integer(unsigned(D(2 downto 1)))", "2"},
        {"D'high * 100 + D'low", "401"},
        {"D'left + D'length * 10", "44"},
        {"E'right * 10 + E'left", "70"},
        {"to_integer(unsigned(E(2 to 5)))", "10"},
        {"S'low * 10 + S(5)", "55"},
        {"PD'right * 10 + to_integer(unsigned(PD(2 to 3)))", "32"},
        {"PL'right", "3"},
        {"bit'pos(BL(1)) + BL'right * 10", "31"},
        {"to_integer(unsigned(C(2 downto 1))) + C'left * 10", "42"},
        {"C4'left * 10 + to_integer(unsigned(C4(2 downto 2)))", "31"},
        {"to_integer(unsigned(D(1 downto 0)))", nullptr},
        {"to_integer(unsigned(E(5 downto 2)))", nullptr},
        {"to_integer(unsigned(C(2 to 3)))", nullptr},
        {"S(3)", nullptr},
        {"to_integer(unsigned(C4(1 downto 0)))", nullptr},
    };
    ExpectLeafActuals("ur", R"(library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fr.all;
entity ur is
  generic (V : std_logic_vector(4 downto 1) := "1010");
  port (y : out std_logic);
end;
architecture rtl of ur is
  component leaf generic (N : integer := 0); port (y : out std_logic); end component;
  constant D : std_logic_vector := ident(V);
  constant E : std_logic_vector := doubled(V);
  constant S : ivec := span(4, 3);
  constant PL : std_logic_vector := ident("0110");
  constant BL : lvec := idl("0110");
  constant C : std_logic_vector := V;
  constant C4 : std_logic_vector := V(3 downto 2);
begin
)", package, verilog, rows, 19);
}

// Constants of package instances take the instance's generic actuals: two library instances of
// one package give two values, an instance declared in an architecture gives its own.
TEST_F(VhdlElaborateTool, PackageInstanceConstantsTakeTheirInstancesActuals)
{
    const std::string verilog = Write("leaf.v", "module leaf #(parameter N = 0) (output y);\n  assign y = N[0];\nendmodule\n");
    const std::string package = Write("gp.vhd", R"(package gp is
  generic (W : natural := 1; S : natural := 0);
  constant WW : natural := W * 2 + S;
end;
package p8 is new work.gp generic map (W => 8);
package p3 is new work.gp generic map (S => 5, W => 3);
)");
    const LeafActual rows[] = {
        {"work.p8.WW", "16"},
        {"work.p3.WW", "11"},
        {"q2.WW", "4"},
        {"q5.WW + work.p8.WW", "35"},
        {"qd.WW", "2"},
    };
    ExpectLeafActuals("pt", R"(library ieee;
use ieee.std_logic_1164.all;
entity pt is generic (G : natural := 2); port (y : out std_logic); end;
architecture rtl of pt is
  component leaf generic (N : integer := 0); port (y : out std_logic); end component;
  package q2 is new work.gp generic map (W => G);
  package q5 is new work.gp generic map (W => G + 3, S => 9);
  package qd is new work.gp;
begin
)", package, verilog, rows);
}

// Functions of package instances read the generics of the instance they are called through
// (library instances, instances in the architecture on the entity's generics, defaults), also
// in the package's functions and constants they reach; a function without parameters is called
// by its name alone.
TEST_F(VhdlElaborateTool, FunctionsOfPackageInstancesReadTheirInstancesGenerics)
{
    const std::string verilog = Write("leaf.v", "module leaf #(parameter N = 0) (output y);\n  assign y = N[0];\nendmodule\n");
    const std::string package = Write("lp.vhd", R"(package lp is
  generic (LW : natural := 1; S : natural := 0);
  constant WW : natural := LW * 2 + S;
  function lane_hi(i : natural) return natural;
  function lane_lo(i : natural) return natural;
  function ww2 return natural;
end;
package body lp is
  function lane_hi(i : natural) return natural is begin return i * LW + LW - 1; end;
  function lane_lo(i : natural) return natural is begin return lane_hi(i) - LW + 1; end;
  function ww2 return natural is begin return WW * 2; end;
end;
package l8 is new work.lp generic map (LW => 8);
package l3 is new work.lp generic map (S => 5, LW => 3);
package k7 is function seven return natural; end;
package body k7 is function seven return natural is begin return 7; end; end;
)");
    const LeafActual rows[] = {
        {"work.l8.lane_hi(1)", "15"},
        {"work.l3.lane_hi(2)", "8"},
        {"q2.lane_hi(3)", "7"},
        {"q5.lane_hi(1) * 100 + q5.lane_lo(1)", "905"},
        {"qd.lane_hi(4)", "4"},
        {"q5.ww2 * 100 + work.l3.ww2", "3822"},
        {"work.k7.seven", "7"},
    };
    ExpectLeafActuals("lt", R"(library ieee;
use ieee.std_logic_1164.all;
entity lt is generic (G : natural := 2); port (y : out std_logic); end;
architecture rtl of lt is
  component leaf generic (N : integer := 0); port (y : out std_logic); end component;
  package q2 is new work.lp generic map (LW => G);
  package q5 is new work.lp generic map (LW => G + 3, S => 9);
  package qd is new work.lp;
begin
)", package, verilog, rows);
    // Lanes of an instance on the entity's generic: one leaf per lane, sized by the function.
    const std::string lanes = Write("ln.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
entity ln is generic (G : natural := 4); port (y : out std_logic_vector(1 downto 0)); end;
architecture rtl of ln is
  component leaf generic (N : integer := 0); port (y : out std_logic); end component;
  package q is new work.lp generic map (LW => G);
begin
  gl : for i in 0 to 1 generate
    u : leaf generic map (N => q.lane_hi(i)) port map (y => y(i));
  end generate;
end;
)");
    const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--top", "ln", "-G", "G=5", package, lanes, verilog});
    const std::string all = run.out + run.err;
    EXPECT_EQ(run.status, 0) << all;
    EXPECT_EQ(CountOf(all, "leaf(N=4)(Verilog:work) : ln.gl(0).u "), 1u) << all;
    EXPECT_EQ(CountOf(all, "leaf(N=9)(Verilog:work) : ln.gl(1).u "), 1u) << all;
}

// -G values of arrays of vectors and of records: positional and named aggregates take the
// generic's elements; an element vector of another length than its subtype's is refused with
// the counts, elements of another kind (numbers for vectors or bits, a character that is no
// bit) as unknown values. The values choose generate alternatives.
TEST_F(VhdlElaborateTool, CompositeOverridesTakeTheirTypesElements)
{
    const std::string verilog = Write("leaf.v", "module leaf #(parameter N = 0) (output y);\n  assign y = N[0];\nendmodule\n");
    const std::string vhdl = Write("g2.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
package gp is
  type byte_arr is array (natural range <>) of std_logic_vector(7 downto 0);
  type cfg_t is record depth : natural; mode : std_logic; tag : std_logic_vector(3 downto 0); end record;
  type bv_arr is array (natural range <>) of bit;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.gp.all;
entity g2 is
  generic (T : byte_arr(0 to 1) := (x"00", x"00"); C : cfg_t := (depth => 4, mode => '0', tag => x"0");
           B : bv_arr(0 to 3) := "0000");
  port (y : out std_logic);
end;
architecture rtl of g2 is
  component leaf generic (N : integer := 0); port (y : out std_logic); end component;
begin
  g : if T(1) = x"02" and C.depth = 8 generate
    u : leaf generic map (N => C.depth) port map (y => y);
  end generate;
end;
)");
    const struct {
        const char *given;
        const char *line;  // the --param-values line, or the error
    } rows[] = {
        {"T=(x\"01\",x\"02\")", "param T value (\"00000001\",\"00000010\")"},
        {"T=(0 => x\"01\", 1 => x\"02\")", "param T value (\"00000001\",\"00000010\")"},
        {"T=(others => \"0000001X\")", "param T value (\"0000001X\",\"0000001X\")"},
        {"C=(depth => 8, mode => '1', tag => x\"3\")", "param C value (8,'1',\"0011\")"},
        {"C=(8, '1', x\"3\")", "param C value (8,'1',\"0011\")"},
        {"B=\"1010\"", "param B 4 1010"},
        {"T=(x\"1\",x\"02\")", "(12): ERROR: expression has 4 elements; expected 8 (VHDL-1077)"},
        {"C=(8, '1', x\"13\")", "(12): ERROR: expression has 8 elements; expected 4 (VHDL-1077)"},
        {"T=(1,2)", "(12): ERROR: ignoring unknown actual generic literal value (1,2) for generic 'T' (VHDL-1363)"},
        {"T=(x\"01\",x\"02\",x\"03\")", "ERROR: ignoring unknown actual generic literal value (x\"01\",x\"02\",x\"03\") for generic 'T'"},
        {"C=(8, 2, x\"3\")", "(12): ERROR: ignoring unknown actual generic literal value (8,2,x\"3\") for generic 'C' (VHDL-1363)"},
        {"C=(8, 'q', x\"3\")", "(12): ERROR: ignoring unknown actual generic literal value (8,'q',x\"3\") for generic 'C'"},
        {"C=(depth => 8)", "(12): ERROR: ignoring unknown actual generic literal value (depth => 8) for generic 'C'"},
        {"B=3", "(13): ERROR: ignoring unknown actual generic literal value 3 for generic 'B' (VHDL-1363)"},
        {"B='1'", "(13): ERROR: ignoring unknown actual generic literal value '1' for generic 'B' (VHDL-1363)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.given);
        const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--param-values", "--top", "g2", "-G", row.given, vhdl});
        const std::string all = run.out + run.err;
        const bool error = std::strstr(row.line, "ERROR") != nullptr;
        EXPECT_EQ(run.status, error ? 1 : 0) << all;
        EXPECT_EQ(CountOf(all, row.line), 1u) << all;
        EXPECT_EQ(CountOf(all, "ERROR"), error ? 1u : 0u) << all;
    }
    const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--hier", "--top", "g2", "-G", "T=(x\"01\",x\"02\")", "-G",
                                 "C=(depth => 8, mode => '1', tag => x\"3\")", vhdl, verilog});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(CountOf(run.out + run.err, "|---- leaf(N=8)(Verilog:work) : g2.g.u "), 1u) << run.out << run.err;
}

// A choice of a case generate outside the integer subtype of its expression is warned about
// (a value of a short range choice too), whatever the value chooses; choices of a subtype
// without a range, or inside it, are not.
TEST_F(VhdlElaborateTool, CaseGenerateChoicesOutsideTheSubtypeAreWarned)
{
    const struct {
        const char *name;
        const char *subtype;  // of the generic s
        const char *choices;  // of the first alternative
        std::vector<const char *> outside;
    } rows[] = {
        {"value", "integer range 0 to 3", "9", {"9"}},
        {"range", "natural range 1 to 4", "3 to 6", {"5"}},  // (a message is shown once per line)
        {"list", "integer range 0 to 3", "0 | 7", {"7"}},
        {"downto", "integer range 3 downto 0", "-1", {"-1"}},
        {"inside", "integer range 0 to 3", "1 to 3", {}},
        {"plain", "integer", "9", {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string vhdl = Write(std::string(row.name) + ".vhd", std::string("entity t is generic (s : ") + row.subtype +
                                                                      " := 1); end;\narchitecture rtl of t is\nbegin\n"
                                                                      "  c : case s generate\n    when " +
                                                                      row.choices + " => b : block begin end block;\n"
                                                                      "    when others => o : block begin end block;\n"
                                                                      "  end generate;\nend;\n");
        const ToolRun run = RunTool({"--vhdl-std", "2008", "--elaborate-static", "--top", "t", vhdl});
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << all;
        EXPECT_EQ(CountOf(all, "WARNING"), row.outside.size()) << all;
        for (const char *value : row.outside)
            EXPECT_EQ(CountOf(all, std::string(row.name) + ".vhd(5): WARNING: case statement choice " + value +
                                       " is outside the range of valid selections (VHDL-1458)"),
                      1u)
                << all;
    }
}

}  // namespace
