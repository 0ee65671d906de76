// VHDL-2019 conditional analysis through the host program: which units a file yields under
// --vhdl-cond, the directive and condition messages, and GHDL as the judge of the text that the
// directives leave (the hand-resolved twin of each file).
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

bool HaveGhdl() { return RunShell("ghdl --version > /dev/null 2>&1").status == 0; }

std::string Quote(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The "unit ..." lines of -l, but for the host's package STANDARD in library std.
std::string UnitLines(const std::string &out)
{
    std::string units;
    std::istringstream in(WithoutNodeCounts(out));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("unit ", 0) == 0 && line.find(" library='std' ") == std::string::npos) units += line + "\n";
    return units;
}

class VhdlCondTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("hdlx2_vhdl_cond");
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(_dir); }

    void Write(const std::string &name, const std::string &text)
    {
        std::ofstream(_dir + "/" + name, std::ios::binary) << text;
    }
    ToolRun Run(const std::string &args) { return RunShell("cd " + Quote(_dir) + " && " + Quote(ToolPath()) + " " + args); }
    ToolRun Ghdl(const std::string &file, const std::string &workdir)
    {
        return RunShell("cd " + Quote(_dir) + " && mkdir -p " + Quote(workdir) + " && ghdl -a --std=08 --workdir=" +
                        Quote(workdir) + " " + file + " 2>&1");
    }

    std::string _dir;
};

std::string Entities(std::initializer_list<const char *> names)
{
    std::string lines;
    for (const char *name : names) lines += std::string("unit entity ") + name + " library='work' ports=0\n";
    return lines;
}

struct CondRow {
    const char *what;
    const char *text;
    const char *args;                    // --vhdl-cond options and the edition
    std::string units;                   // the unit lines of -l
    std::vector<const char *> messages;  // lines of the run's output, each required
    int status;
    const char *twin;                    // only the included text; null when the outcome is an error
};

const char kIfElse[] = "`if VHDL_VERSION = \"2019\" then\nentity a is end;\n`else\nentity b is end;\n`end\n";
const char kChain[] =
    "`if A = \"1\" then\nentity a is end;\n`elsif B = \"1\" then\nentity b is end;\n"
    "`elsif C = \"1\" then\nentity c is end;\n`else\nentity d is end;\n`end\n";
const char kNested[] =
    "`if VHDL_VERSION = \"2008\" then\nentity a is end;\n`if VHDL_VERSION = \"2019\" then\nentity x is end;\n"
    "`else\nentity y is end;\n`end\n`else\nentity b is end;\n`end if\nentity c is end;\n";
const char kIfOnly[] = "`if COND then\nentity a is end;\n`else\nentity b is end;\n`end\n";

std::string WithCondition(const char *condition)
{
    std::string text = kIfOnly;
    return text.replace(text.find("COND"), 4, condition);
}

const std::string kLoneId = WithCondition("VHDL_VERSION");
const std::string kLiteralLeft = WithCondition("\"2008\" = VHDL_VERSION");
const std::string kBareNot = WithCondition("not VHDL_VERSION = \"2008\"");
const std::string kThreeAnds =
    WithCondition("VHDL_VERSION = \"2019\" and TOOL_TYPE = \"x\" and TOOL_NAME = \"y\"");
const std::string kAtLeast = WithCondition("VHDL_VERSION >= \"2008\"");
const std::string kUndefined = WithCondition("NOSUCH = \"\"");

TEST_F(VhdlCondTest, DirectivesSelectTheUnits)
{
    const std::string std19 = "--vhdl-std 2019 ";
    const CondRow rows[] = {
        {"if true, else", kIfElse, "", Entities({"a"}), {}, 0, "entity a is end;\n"},
        {"every branch true: the first", kChain, "--vhdl-cond 'A=\"1\"' --vhdl-cond 'B=\"1\"' --vhdl-cond 'C=\"1\"'",
         Entities({"a"}), {}, 0, "entity a is end;\n"},
        {"no branch true: else", kChain, "--vhdl-cond 'A=\"0\"' --vhdl-cond 'B=\"0\"' --vhdl-cond 'C=\"0\"'",
         Entities({"d"}), {}, 0, "entity d is end;\n"},
        {"the B branch only", kChain, "--vhdl-cond 'A=\"0\"' --vhdl-cond 'B=\"1\"' --vhdl-cond 'C=\"1\"'",
         Entities({"b"}), {}, 0, "entity b is end;\n"},
        {"a nested if in excluded text", kNested, "", Entities({"b", "c"}), {}, 0,
         "entity b is end;\nentity c is end;\n"},
        {"end with nothing open", "entity a is end;\n`end\n", "", Entities({"a"}), {"t.vhd(2): ERROR: `end without `if (VHDL-1833)"}, 1,
         nullptr},
        {"elsif with nothing open", "`elsif VHDL_VERSION = \"2019\" then\nentity a is end;\n", "", "",
         {"t.vhd(1): ERROR: `elsif without `if (VHDL-1833)"}, 1, nullptr},
        {"then on the next line", "`if VHDL_VERSION = \"2019\"\nthen\n`end\n", "", "",
         {"t.vhd(1): ERROR: syntax error near 'newline' (VHDL-1261)", "t.vhd(3): ERROR: `end without `if (VHDL-1833)"},
         1, nullptr},
        {"a split elsif in excluded text",
         "`if VHDL_VERSION = \"2008\" then\nentity a is end;\n`elsif VHDL_VERSION\n= \"2019\" then\nentity b is "
         "end;\n`end\n",
         "", Entities({"b"}), {}, 0, "entity b is end;\n"},
        {"end of file inside a construct", "`if VHDL_VERSION = \"2019\" then\nentity a is end;\n", "", Entities({"a"}),
         {"t.vhd(3): ERROR: unexpected EOF : missing `end (VHDL-1834)",
          "t.vhd(1): INFO: the related conditional analysis directive is used here (VHDL-1836)"},
         1, nullptr},
        {"warning directives", "`warning \"w x\"\n`warning %w x%\nentity a is end;\n", "", Entities({"a"}),
         {"t.vhd(1): WARNING: `warning : w x (VHDL-1831)", "t.vhd(2): WARNING: `warning : w x (VHDL-1831)"}, 0,
         "entity a is end;\n"},
        {"error directive", "`error \"e\"\nentity a is end;\n", "", "", {"t.vhd(1): ERROR: `error : e (VHDL-1832)"}, 1,
         nullptr},
        {"a lone identifier", kLoneId.c_str(), "", "", {"t.vhd(1): ERROR: syntax error near 'then' (VHDL-1261)"}, 1,
         nullptr},
        {"the literal on the left", kLiteralLeft.c_str(), "", "",
         {"t.vhd(1): ERROR: syntax error near '\"2008\"' (VHDL-1261)"}, 1, nullptr},
        {"not without parentheses", kBareNot.c_str(), "", "", {"t.vhd(1): ERROR: syntax error near 'not' (VHDL-1261)"},
         1, nullptr},
        {"three comparisons, two and", kThreeAnds.c_str(), "", "",
         {"t.vhd(1): ERROR: syntax error near 'and' (VHDL-1261)"}, 1, nullptr},
        {"at least 2008 in 2019", kAtLeast.c_str(), "", Entities({"a"}), {}, 0, "entity a is end;\n"},
        {"an undefined identifier is \"\"", kUndefined.c_str(), "", Entities({"a"}),
         {"t.vhd(1): WARNING: use of undefined conditional analysis identifier 'NOSUCH' (VHDL-1835)"}, 0,
         "entity a is end;\n"},
        {"a predefined name is not redefined", kIfElse, "--vhdl-cond 'VHDL_VERSION=\"2008\"'", Entities({"a"}),
         {"WARNING: ignoring re-definition of predefined conditional analysis id 'VHDL_VERSION' (VHDL-1837)"}, 0,
         "entity a is end;\n"},
    };
    const bool ghdl = HaveGhdl();
    unsigned judged = 0;
    for (const CondRow &row : rows) {
        SCOPED_TRACE(row.what);
        Write("t.vhd", row.text);
        ToolRun run = Run(std19 + "-l " + row.args + " t.vhd");
        EXPECT_EQ(run.status, row.status) << run.out << run.err;
        EXPECT_EQ(UnitLines(run.out), row.units);
        for (const char *line : row.messages) EXPECT_TRUE(HasLine(run.out + run.err, line)) << line << "\n" << run.out << run.err;
        if (!row.twin) continue;
        // The twin: the same units, and GHDL accepts it.
        Write("twin.vhd", row.twin);
        ToolRun twin = Run(std19 + "-l twin.vhd");
        EXPECT_EQ(UnitLines(twin.out), row.units);
        if (ghdl) {
            ToolRun judge = Ghdl("twin.vhd", "ghdl" + std::to_string(judged++));
            EXPECT_EQ(judge.status, 0) << judge.out;
        }
    }
    // Negative control: a twin that keeps the wrong branch is caught.
    Write("wrong.vhd", "entity b is end;\n");
    EXPECT_NE(UnitLines(Run(std19 + "-l wrong.vhd").out), Entities({"a"}));
    if (!ghdl) std::cout << "ghdl is not installed: the twins were checked by hdlx2 only\n";
}

// The ordered road defines the identifiers before it analyses as well.
TEST_F(VhdlCondTest, IdentifiersHoldInDependencyOrder)
{
    Write("t.vhd", kChain);
    ToolRun run = Run("--vhdl-std 2019 --sort -l --vhdl-cond 'A=\"0\"' --vhdl-cond 'B=\"1\"' t.vhd");
    EXPECT_EQ(UnitLines(run.out), Entities({"b"})) << run.out << run.err;
}

TEST_F(VhdlCondTest, DirectivesBeforeVhdl2019AreSyntaxErrors)
{
    Write("t.vhd", "`if VHDL_VERSION = \"2008\" then\nentity a is end;\n`end\n");
    ToolRun run = Run("--vhdl-std 2008 -l t.vhd");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(HasLine(run.err, "t.vhd(1): ERROR: syntax error near '`' (VHDL-1261)")) << run.err;
}

TEST_F(VhdlCondTest, TheOptionNeedsANameAndAValue)
{
    Write("t.vhd", "entity a is end;\n");
    for (const char *bad : {"--vhdl-cond A", "--vhdl-cond '=1'", "--vhdl-cond '1x=2'"}) {
        SCOPED_TRACE(bad);
        ToolRun run = Run(std::string(bad) + " t.vhd");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("option '--vhdl-cond' needs NAME=VALUE"), std::string::npos) << run.err;
    }
    EXPECT_NE(Run("--help").out.find("--vhdl-cond NAME=VALUE"), std::string::npos);
}

} // namespace
