// A --top that names no Verilog unit goes to the VHDL reader's elaboration entry: names it
// does not know, units that are no entity, and entities whose ports have unconstrained types
// are refused; the exit status follows the errors of the elaboration.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

class VhdlElaborateTool : public ToolDirTest {};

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
    for (const auto &row : rows) {
        SCOPED_TRACE(row.top + std::string(" ") + (row.extra.empty() ? "" : row.extra[0]));
        std::vector<std::string> args = {"--elaborate-static", "--top", row.top};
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
}

}  // namespace
