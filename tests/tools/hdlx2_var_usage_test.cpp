// The variable-usage pass through the host program: the yosys simulation models and the
// realcode corpus stay free of messages in both modes, and the options parse as documented.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

const std::string kRealcode = std::string(HDLX2_TEST_DATA_DIR) + "/realcode";

// The error and warning lines of a run, from either stream.
std::string Diagnostics(const ToolRun &run)
{
    std::string found;
    for (const std::string *text : {&run.out, &run.err}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            if (line.find(": ERROR: ") != std::string::npos || line.find(": WARNING: ") != std::string::npos)
                found += line + "\n";
    }
    return found;
}

TEST(Hdlx2VarUsage, CorporaGiveNoMessageInEitherMode)
{
    struct Case {
        std::string file;
        const char *mode;
    };
    const Case cases[] = {
        {"/usr/share/yosys/simlib.v", "v2001"},   {"/usr/share/yosys/simcells.v", "v2001"},
        {"/usr/share/yosys/simlib.v", "sv2017"},  {kRealcode + "/cpu_core.v", "v2001"},
        {kRealcode + "/uart.v", "v2001"},         {kRealcode + "/gates_tb.v", "v2001"},
        {kRealcode + "/fifo.sv", "sv2017"},       {kRealcode + "/axi_lite.sv", "sv2017"},
        {kRealcode + "/alu_pkg.sv", "sv2017"},    {kRealcode + "/soc_top.sv", "sv2017"},
        {kRealcode + "/bus_fabric.sv", "sv2017"},
    };
    for (const Case &c : cases) {
        for (const char *pass : {"--var-usage", "--var-usage=static", "--ram-candidates"}) {
            SCOPED_TRACE(c.file + " " + c.mode + " " + pass);
            ToolRun run = RunTool({"-m", c.mode, "-I", kRealcode + "/include", pass, c.file});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(Diagnostics(run), "");
        }
    }
}

TEST(Hdlx2VarUsage, OptionsParseAsDocumented)
{
    const std::string file = TempPath("var_usage_options");
    {
        std::ofstream(file + ".sv") << "module m(input a, output y); assign y = a; endmodule\n";
        std::ofstream(file + "_mixed.sv") << "module mixed(input clk, a, b, output y);\n  logic x;\n  assign x = a;\n"
                                             "  always_ff @(posedge clk) x <= b;\n  assign y = x;\nendmodule\n";
    }
    struct Case {
        std::vector<std::string> args;
        int status;
        const char *err;  // a text the standard error holds, or empty
    };
    const Case cases[] = {
        // The word after --var-usage is a file, never the option's value.
        {{"--var-usage", file + ".sv"}, 0, ""},
        {{"--var-usage=static", file + ".sv"}, 0, ""},
        {{"--var-usage=rtl", file + ".sv"}, 2, "unknown variable-usage mode 'rtl'"},
        {{"--ram-candidates", "--var-usage", file + ".sv"}, 0, ""},
        {{"--set", "no_such_variable=1", "--var-usage", file + ".sv"}, 2, "unknown runtime variable"},
        // With --sort the pass runs once the files are analysed in dependency order.
        {{"--sort", "--var-usage", file + "_mixed.sv", file + ".sv"}, 1, "(VERI-2366)"},
        {{"--sort", "--var-usage=static", file + ".sv"}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Show(c.args));
        ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

} // namespace
