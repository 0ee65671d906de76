// Generated extreme inputs run through the host program on a 1 MB stack (the stack of a host's
// worker thread): each analyses and elaborates statically without an error, never a crash or a
// walk quadratic in the input; broken inputs that the parser's recovery leaves half built end
// with their syntax error, never a crash or a sanitizer report.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

std::string Repeat(unsigned n, const std::string &text)
{
    std::string all;
    all.reserve(n * text.size());
    for (unsigned i = 0; i < n; i++) all += text;
    return all;
}

// A package of `depth` types each an array (or a record) of the one before, and an entity that
// reads one bit of a signal of the last through `depth` indices (or selections) in a row.
std::string NestedTypes(unsigned depth, bool records)
{
    std::string text = records ? "package p is\n  type t0 is record x : bit; end record;\n"
                               : "package p is\n  type t0 is array (0 to 1) of bit;\n";
    for (unsigned i = 1; i < depth; i++) {
        const std::string n = std::to_string(i), m = std::to_string(i - 1);
        text += records ? "  type t" + n + " is record x : t" + m + "; end record;\n"
                        : "  type t" + n + " is array (0 to 1) of t" + m + ";\n";
    }
    text += "end;\nuse work.p.all;\nentity top is port (y : out bit); end;\narchitecture rtl of top is\n  signal s : t" +
            std::to_string(depth - 1) + ";\nbegin\n  y <= s" + Repeat(depth, records ? ".x" : "(0)") + ";\nend;\n";
    return text;
}

class ExtremeInputs : public ToolDirTest {};

TEST_F(ExtremeInputs, LongNameChainsOnASmallStack)
{
    struct Case {
        const char *name;
        std::string source;
        std::vector<std::string> options;
    } const cases[] = {
        // Each index of a(0)(0)... asked for the name under the whole chain before it (each
        // step walking the chain again, recursively): 100,000 indices took minutes, and
        // crashed a small stack in a build without tail calls.
        {"index_chain", NestedTypes(100000, false), {"--kernel"}},
        {"index_chain_static", NestedTypes(100000, false), {"--kernel", "--elaborate-static", "--top", "top"}},
        {"selection_chain", NestedTypes(100000, true), {"--kernel", "--elaborate-static", "--top", "top"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(std::string(c.name) + ".vhd", c.source);
        std::string command = "ulimit -s 1024; timeout 120 '" + ToolPath() + "'";
        for (const std::string &option : c.options) command += " '" + option + "'";
        const ToolRun run = RunShell(command + " '" + path + "'");
        EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
        const std::string all = run.out + run.err;
        EXPECT_EQ(CountOf(all, "ERROR"), 0u) << all.substr(0, 2000);
        EXPECT_EQ(CountOf(all, "WARNING"), 0u) << all.substr(0, 2000);
    }
}

// Right-nested conditionals and nested parentheses as deep as the parser's stack of 100,000
// entries takes (a ?: link holds five, a parenthesis one) analyse and elaborate on a 1 MB
// stack; a little deeper they are one stack-overflow error that names the limit, at analysis
// and before either elaboration, not a syntax error. (Static elaboration walks the deep
// conditional's tree recursively, which the sanitizers' frames fill before 19,000 levels.)
TEST_F(ExtremeInputs, NestingUpToTheParserStackOnASmallStack)
{
    const auto conditionals = [](unsigned n) {
        std::string chain;
        for (unsigned i = 0; i < n; i++) chain += "c[" + std::to_string(i % 8) + "] ? 8'd" + std::to_string(i % 256) + " : ";
        return "module top(input [7:0] c, output [7:0] y);\nassign y = " + chain + "8'd0;\nendmodule\n";
    };
    const auto parentheses = [](unsigned n) {
        return "module top(input [7:0] a, output [7:0] y);\nassign y = " + Repeat(n, "(") + "a" + Repeat(n, ")") +
               ";\nendmodule\n";
    };
    const std::string analysis, static_elaboration = "--elaborate-static --top top",
                                rtl_elaboration = "--elaborate --top top -o net.v";
    struct Case {
        const char *name;
        std::string source;
        bool past;  // past the parser's stack
        std::vector<std::string> runs;
    } const cases[] = {
        {"conditionals", conditionals(19000), false, {analysis, rtl_elaboration}},
        {"conditionals_past", conditionals(20000), true, {analysis, static_elaboration, rtl_elaboration}},
        {"parentheses", parentheses(30000), false, {analysis, static_elaboration, rtl_elaboration}},
        {"parentheses_past", parentheses(100000), true, {analysis, static_elaboration, rtl_elaboration}},
    };
    for (const Case &c : cases) {
        const std::string path = Write(std::string(c.name) + ".v", c.source);
        for (const std::string &options : c.runs) {
            SCOPED_TRACE(std::string(c.name) + " " + options);
            const ToolRun run = RunShell("cd '" + dir + "' && ulimit -s 1024; '" + ToolPath() + "' " + options + " '" + path + "'");
            const std::string all = run.out + run.err;
            const std::string shown = all.size() > 2000 ? all.substr(all.size() - 2000) : all;
            EXPECT_EQ(run.status, c.past ? 1 : 0) << shown;
            EXPECT_EQ(CountOf(all, "; limit of 100000 was exceeded (VERI-1244)"), c.past ? 1u : 0u) << shown;
            EXPECT_EQ(CountOf(all, "syntax error"), 0u) << shown;
            if (!c.past) {
                EXPECT_EQ(CountOf(all, "ERROR"), 0u) << shown;
            }
            EXPECT_EQ(CountOf(all, "Sanitizer"), 0u) << shown;
        }
    }
}

// Broken text whose recovered tree the checks after the syntax error still walk.
TEST_F(ExtremeInputs, RecoveredTreesAreCheckedSafely)
{
    const std::string process = "entity e is end;\narchitecture a of e is\nbegin\n  process\n    variable v : bit_vector(7 downto 0);\n"
                                "  begin\n";
    struct Case {
        const char *name;
        std::string source;
        const char *error;  // the one syntax error
    } const cases[] = {
        // A choice cut by a stray tick leaves an element of the aggregate without choices,
        // whose choice types were still read (a null pointer).
        {"aggregate_choice_cut", process + "    v := (0 => '10.0 7 downto 4 => '0', others => '1');\n    wait;\n  end process;\nend;\n",
         "e.vhd(7): ERROR: syntax error near ''' (VHDL-1261)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("e.vhd", c.source);
        const ToolRun run = RunShell("cd '" + dir + "' && ulimit -s 1024; '" + ToolPath() + "' e.vhd");
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 1) << all.substr(0, 2000);
        EXPECT_TRUE(HasLine(all, c.error)) << all.substr(0, 2000);
        EXPECT_EQ(CountOf(all, "runtime error"), 0u) << all.substr(0, 2000);
        EXPECT_EQ(CountOf(all, "Sanitizer"), 0u) << all.substr(0, 2000);
    }
}

}  // namespace
