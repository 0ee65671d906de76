// The host program with message directives in HDL comments and the project's message level:
// the host ids a directive switches off and on, where a directive may stand, and the warnings
// each level shows.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

class Hdlx2MsgDirectives : public ToolDirTest {
protected:
    std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

constexpr const char *kTruncated = "WARNING: Verilog HDL Expression warning at {}: literal value \"'b111\" truncated "
                                   "literal to match 2 bits (13468)";

std::string Truncated(const std::string &path, const std::string &place)
{
    std::string line = kTruncated;
    return path + "(" + place.substr(place.find('(') + 1) + ": " + line.replace(line.find("{}"), 2, place);
}

// A message_off between units holds until the end of its file or a message_on; the next file
// starts from the state before the directives, also after an off that an on took back.
TEST_F(Hdlx2MsgDirectives, DirectivesSwitchHostIdsPerFile)
{
    const std::string d1 = Write("d1.v",
                                 "// mervel message_off 13468\n"
                                 "module d1(output [1:0] o);\n"
                                 "  assign o = 2'b111;\n"
                                 "endmodule\n"
                                 "// mervel message_on 13468\n"
                                 "module d3(output [1:0] o);\n"
                                 "  assign o = 2'b111;\n"
                                 "endmodule\n");
    const std::string d2 = Write("d2.v", "module d2(output [1:0] o);\n  assign o = 2'b111;\nendmodule\n");
    const ToolRun run = RunTool({"--host-messages", d1, d2});
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ(std::string::npos, run.out.find("d1.v(3)")) << run.out;
    EXPECT_TRUE(HasLine(run.out, Truncated(d1, "d1.v(7)"))) << run.out;
    EXPECT_TRUE(HasLine(run.out, Truncated(d2, "d2.v(2)"))) << run.out;

    // Several ids in one directive; an error id stays on, noted in the debug log.
    const std::string e = Write("e.v",
                                "// mervel message_off 13315 13468\n"
                                "module e(input [1:0] s, output reg [1:0] o);\n"
                                "  always @* case (s)\n"
                                "    default: o = 2'b111;\n"
                                "    default: o = 0;\n"
                                "  endcase\n"
                                "endmodule\n");
    const std::string log = dir + "/debug.log";
    const ToolRun both = RunTool({"--host-messages", "--debug-log", log, e});
    EXPECT_EQ(1, both.status);
    EXPECT_TRUE(HasLine(both.err, e + "(5): ERROR: Verilog HDL Case Statement error at e.v(5): cannot specify more "
                                      "than one default case item (13315)"))
        << both.err;
    EXPECT_EQ(std::string::npos, both.out.find("13468")) << both.out;
    EXPECT_TRUE(HasLine(Read(log), "HDLX2: Attempted to HDL-directive suppress a message of type E ignoring."));
}

TEST_F(Hdlx2MsgDirectives, DirectiveInsideAUnitIsAnError)
{
    const std::string c = Write("c.v",
                                "module c(output [1:0] o);\n"
                                "// mervel message_off 13468\n"
                                "  assign o = 2'b111;\n"
                                "endmodule\n");
    const ToolRun run = RunTool({"--host-messages", c});
    EXPECT_EQ(1, run.status);
    EXPECT_TRUE(HasLine(run.err, c + "(2): ERROR: Verilog HDL error at c.v(2): message_off pragma cannot be "
                                     "specified inside a design unit (19650)"))
        << run.err;
    EXPECT_TRUE(HasLine(run.out, Truncated(c, "c.v(3)"))) << run.out;
}

// Level high shows a warning that medium, the default and low hide: the kernel drops its message.
TEST_F(Hdlx2MsgDirectives, MessageLevels)
{
    const std::string n = Write("n.v", "module n #(parameter P) (); endmodule\n");
    const std::string warning = n + "(1): WARNING: Verilog HDL warning at n.v(1): parameter initial value should "
                                    "not be omitted in this version of Verilog (17929)";
    const struct {
        std::vector<std::string> level;
        bool shown;
    } rows[] = {{{"--message-level", "high"}, true},
                {{"--message-level", "medium"}, false},
                {{"--host-messages"}, false},
                {{"--message-level", "low"}, false}};
    for (const auto &row : rows) {
        std::vector<std::string> args = row.level;
        for (const char *more : {"-m", "v2001"}) args.push_back(more);
        args.push_back(n);
        SCOPED_TRACE(Show(args));
        const ToolRun run = RunTool(args);
        EXPECT_EQ(0, run.status) << run.err;
        EXPECT_EQ(row.shown, HasLine(run.out, warning)) << run.out;
        EXPECT_EQ(row.shown, run.out.find("17929") != std::string::npos) << run.out;
    }

    // The command line's level beats the project's.
    const std::string project = Write("project.txt", "MESSAGE_LEVEL = LOW\n");
    const ToolRun high = RunTool({"--project", project, "--message-level", "high", "-m", "v2001", n});
    EXPECT_TRUE(HasLine(high.out, warning)) << high.out;
    const ToolRun low = RunTool({"--host-messages", "--project", project, "-m", "v2001", n});
    EXPECT_EQ(std::string::npos, low.out.find("17929")) << low.out;

    for (const std::vector<std::string> &bad :
         {std::vector<std::string>{"--message-level", "extreme", n}, {"--message-level", "LOW", n},
          {"--kernel", "--message-level", "low", n}}) {
        SCOPED_TRACE(Show(bad));
        const ToolRun run = RunTool(bad);
        EXPECT_EQ(2, run.status) << run.err;
    }
}

// A message_on of a host id that the level hides shows nothing when the kernel drops its
// message at that level.
TEST_F(Hdlx2MsgDirectives, DirectiveOnUnderTheLevel)
{
    const std::string on = Write("on.v", "// mervel message_on 17929\nmodule n #(parameter P) (); endmodule\n");
    for (const char *level : {"low", "medium"}) {
        const ToolRun run = RunTool({"--message-level", level, "-m", "v2001", on});
        EXPECT_EQ(0, run.status) << run.err;
        EXPECT_EQ(std::string::npos, run.out.find("(17929)")) << level << "\n" << run.out;
    }
}

// VHDL comments switch host ids as Verilog ones do: before a unit for the rest of the file,
// inside one an error.
TEST_F(Hdlx2MsgDirectives, VhdlDirectives)
{
    const char *kTwice = "entity {0} is\nend entity;\nentity {0} is\n  port (x : in bit);\nend entity;\n";
    auto twice = [&](const std::string &name) {
        std::string text = kTwice;
        for (size_t at; (at = text.find("{0}")) != std::string::npos;) text.replace(at, 3, name);
        return text;
    };
    const std::string f1 = Write("f1.vhd", "-- mervel message_off 17552\n" + twice("a"));
    const std::string f2 = Write("f2.vhd", twice("b"));
    const ToolRun run = RunTool({"--host-messages", f1, f2});
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ(std::string::npos, run.out.find("f1.vhd(3)")) << run.out;
    EXPECT_TRUE(HasLine(run.out, f2 + "(3): WARNING: VHDL warning at f2.vhd(3): overwriting existing primary unit b "
                                      "(17552)"))
        << run.out;

    const std::string inside = Write("inside.vhd",
                                     "entity w is\n"
                                     "  port (a : in bit; o : out bit);\n"
                                     "end entity;\n"
                                     "architecture rtl of w is\n"
                                     "begin\n"
                                     "  -- mervel message_off 13468\n"
                                     "  o <= a;\n"
                                     "end architecture;\n");
    const ToolRun error = RunTool({"--host-messages", inside});
    EXPECT_EQ(1, error.status);
    EXPECT_TRUE(HasLine(error.err, inside + "(6): ERROR: VHDL error at inside.vhd(6): message_off pragma cannot be "
                                            "specified inside a design unit (19683)"))
        << error.err;
}

}  // namespace
