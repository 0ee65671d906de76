// The host program's posts of host messages: --post-host-message with its --arg values, the
// host design and per-instance switching, the usage errors, and --list-host-messages.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

// Drives the host message options of hdlx2 without any design file: posting messages by id,
// refusing bad posts and listing the ids. Each --arg belongs to the nearest --post-host-message
// before it, and the values are given in order. Posted errors are expected on the error stream,
// warnings and infos on the output stream. The listing shows what the posts rely on, namely an
// id's argument types and whether it has a builder at all.
TEST(Hdlx2HostMessages, PostsTheBuiltMessages)
{
    // The values are x and then a.v(4), yet the text names the location first: the order of the
    // arguments is not that of the text.
    const std::string truncated = "WARNING: Verilog HDL warning at a.v(4): variable x might have multiple concurrent drivers (16876)\n";
    const struct {
        std::vector<std::string> args;
        // Both streams are compared in full, so a row with two empty strings shows that
        // suppression removes the hierarchy line along with the message.
        std::string out;
        std::string err;
    } rows[] = {
        {{"--post-host-message", "13224", "--arg", "bad", "--arg", "top.v(12)"},
         "",
         "ERROR: Verilog HDL or VHDL error at top.v(12): bad (13224)\n"},
        {{"--host-design", "top", "--post-host-message", "16876", "--arg", "x", "--arg", "a.v(4)"},
         truncated + "    hierarchy: top\n",
         ""},
        // the host design's root instance only; without a design there is no path
        {{"--post-host-message", "16876", "--arg", "x", "--arg", "a.v(4)"}, truncated, ""},
        {{"--host-design", "top", "--suppress-instance", "top=16876", "--post-host-message", "16876", "--arg", "x",
          "--arg", "a.v(4)"},
         "",
         ""},
        {{"--suppress-instance", "top|u1=16876", "--host-design", "top", "--post-host-message", "16876", "--arg", "x",
          "--arg", "a.v(4)"},
         truncated + "    hierarchy: top\n",
         ""},
        {{"--host-design", "top", "--suppress", "16876", "--post-host-message", "16876", "--arg", "x", "--arg", "a.v(4)"},
         "",
         ""},
        // in order; a value may start with '-'; --arg=VALUE works as well
        {{"--post-host-message", "18449", "--arg", "-1", "--arg", "g.v(1)", "--post-host-message=17178", "--arg=q",
          "--arg", "h.v(2)"},
         "",
         "ERROR: Verilog HDL error at g.v(1): non-printable character 0xffffffff in escaped identifier (18449)\n"
         "ERROR: Verilog HDL error at h.v(2): invalid output symbol 'q' for combinational udp (17178)\n"},
        {{"--post-host-message", "21753", "--arg", "read_comments_as_HDL", "--arg", "a.v(1)"},
         "WARNING: Verilog HDL warning at a.v(1): synthesis directive \"read_comments_as_HDL\" is not supported (21753)\n",
         ""},
        // the kind decides the severity word, whatever the text says
        {{"--post-host-message", "13378", "--arg", "b.v(2)"},
         "",
         "ERROR: Verilog HDL unsupported feature warning at b.v(2): Parallel (Fork-Join) Block is not supported "
         "(13378)\n"},
        {{"--post-host-message", "16742", "--arg", "sub", "--arg", "d.v(7)"},
         "WARNING: Verilog HDL warning at d.v(7): module sub instantiation should have an instance name (16742)\n",
         ""},
        // a message without instance: no path, the --suppress list alone switches it off
        {{"--host-design", "top", "--suppress-instance", "top=13229", "--post-host-message", "13229", "--arg", "t"},
         "INFO: Verilog HDL or VHDL information: t (13229)\n",
         ""},
        {{"--suppress", "13229", "--post-host-message", "13229", "--arg", "t"}, "", ""},
    };
    for (const auto &row : rows) {
        const ToolRun run = RunTool(row.args);
        // Posting an ERROR is still a successful run with status 0; only a bad command line gives
        // 2.
        EXPECT_EQ(0, run.status) << Show(row.args) << run.err;
        EXPECT_EQ(row.out, run.out) << Show(row.args);
        // The row with -1 expects 0xffffffff, the 32-bit two's complement pattern of the value in
        // hexadecimal. In the row for top|u1 the message stays, since that path is not the root
        // top.
        EXPECT_EQ(row.err, run.err) << Show(row.args);
    }
}

TEST(Hdlx2HostMessages, BadIdsAndArgumentsAreUsageErrors)
{
    // The rows cover a wrong count, a wrong type and an unusable id. 2147483648 is one more than
    // the largest signed 32-bit integer. 13225 is a listed id, but without a builder it is refused
    // just like the unlisted 99999.
    const struct {
        std::vector<std::string> args;
        // The message without its "hdlx2: " prefix and line end, which the check below adds.
        const char *error;
    } rows[] = {
        {{"--post-host-message", "13224", "--arg", "bad"}, "host message 13224 takes 2 argument(s) (s,s), not 1"},
        {{"--post-host-message", "13223", "--arg", "a", "--arg", "b"}, "host message 13223 takes 1 argument(s) (s), not 2"},
        {{"--post-host-message", "18449", "--arg", "zz", "--arg", "a.v(1)"},
         "argument 1 of host message 18449 must be a decimal 32-bit integer, not 'zz'"},
        {{"--post-host-message", "22518", "--arg", "2147483648"},
         "argument 1 of host message 22518 must be a decimal 32-bit integer, not '2147483648'"},
        {{"--post-host-message", "17178", "--arg", "qq", "--arg", "a.v(1)"},
         "argument 1 of host message 17178 must be one character, not 'qq'"},
        {{"--post-host-message", "99999"}, "no host message with builder has the id '99999'"},
        {{"--post-host-message", "13225", "--arg", "a.v"}, "no host message with builder has the id '13225'"},
        {{"--post-host-message", "x1"}, "no host message with builder has the id 'x1'"},
        {{"--arg", "a", "--post-host-message", "13223"}, "option '--arg' comes before any --post-host-message"},
        {{"--post-host-message"}, "option '--post-host-message' needs a value"},
        {{"--suppress-instance", "top"}, "option '--suppress-instance' needs PATH=ID, not 'top'"},
    };
    for (const auto &row : rows) {
        const ToolRun run = RunTool(row.args);
        EXPECT_EQ(2, run.status) << Show(row.args);
        EXPECT_EQ("", run.out) << Show(row.args);
        // Other text may surround the message, but the added newline makes it end where its line
        // ends, so a longer message does not pass.
        EXPECT_NE(std::string::npos, run.err.find(std::string("hdlx2: ") + row.error + "\n")) << Show(row.args) << run.err;
    }
    // A bad post anywhere on the line: nothing is posted.
    const ToolRun run = RunTool({"--post-host-message", "13223", "--arg", "a", "--post-host-message", "99999"});
    // The first post is well formed, as 13223 takes one argument. It stays unprinted only if the
    // whole command line is checked before anything is posted.
    EXPECT_EQ(2, run.status);
    EXPECT_EQ(std::string::npos, run.err.find("ERROR:"));
}

TEST(Hdlx2HostMessages, ListsTheRegisteredIdsInIdOrder)
{
    const ToolRun run = RunTool({"--list-host-messages"});
    ASSERT_EQ(0, run.status) << run.err;
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // An exact count, which has to change together with the table when an id is added or removed.
    // Being fatal, it also stops the test before the checks on single lines.
    ASSERT_EQ(2712u, lines.size());
    // The comparison is strict, so a duplicate id fails as well as a wrong order. stoul reads the
    // leading digits and stops at the tab.
    for (size_t i = 1; i < lines.size(); i++) EXPECT_LT(std::stoul(lines[i - 1]), std::stoul(lines[i])) << lines[i];
    size_t with_builder = 0;
    for (const std::string &line : lines) {
        // Six fields mean five tabs. A field without a value holds "-", so the count is the same
        // for each line.
        const size_t fields = std::count(line.begin(), line.end(), '\t') + 1;
        EXPECT_EQ(6u, fields) << line;
        // An id without a builder has "-" in its last three fields, as 13225 and 13234 do below.
        // 13224 has a signature and a text, so it counts.
        with_builder += line.find("\t-\t-\t-") == std::string::npos ? 1 : 0;
    }
    // With 2712 lines in all, this leaves 459 ids that cannot be posted.
    EXPECT_EQ(2253u, with_builder);
    // Samples of the different line shapes. "()" is a builder without arguments, while "-" means
    // no builder. In a text, %2!s! stands for the second argument, so 13224 posted with bad and
    // top.v(12) reads "error at top.v(12): bad". The 16742 line is marked locfirst and has its
    // location as %1, although the post test above still gives the location last.
    for (const char *line : {
             "13224\tE\tEHDLX2_GENERIC_ERROR_WITH_LOC\t(s,s)\t-\tVerilog HDL or VHDL error at %2!s!: %1!s!",
             "13225\tE\tEHDLX2_CANT_OPEN_FILE\t-\t-\t-",
             "13234\tE\t-\t-\t-\t-",
             "13469\tW\tWHDLX2_L2_VERI_EXPRESSION_TRUNCATED_TO_FIT\t(n,n,s)\tlevel=3\tVerilog HDL assignment warning at "
             "%3!s!: truncated value with size %1!d! to match size of target (%2!d!)",
             "16742\tW\tWHDLX2_VERI_MODULE_SHOULD_HAVE_INST_NAME\t(s,s)\tlocfirst\tVerilog HDL warning at %1!s!: module "
             "%2!s! instantiation should have an instance name",
             "19591\tE\tEHDLX2_VERI_2275_UNCONVERTED\t(s)\t-\tVerilog HDL error at %1!s!: missing argument for format "
             "specifier \"%c\"",
             "22467\tW\tWHDLX2_TILE_QUAD_PLACEMENT_FOR_DIFF_CLK_LOADS\t()\tnoinst\tMultiple IPs with FEC that are driven "
             "by different system clock outputs are assigned to the same tile. Do not place in the same FEC quad, IPs "
             "listed in different collections below:",
             "22518\tE\tEHDLX2_PZ_DEMAND_EXCEEDS_CAP\t(n)\tlevel=1\tIPs targeted for same tile require %1!d! XCA "
             "channels (>16).",
             "18235\tI\tIHDLX2_USER_LIBRARY_SEARCH_ORDER\t-\t-\t-",
             "14496\tW\tWHDLX2_VERI_NO_RAM_INFERRED\t-\t-\t-",
             "22871\tE\tEHDLX2_DR_GROUP_IP_MRIP_CLOCKED_BY_MULTIPLE_SYSCLKIP_HAVE_SAME_DRCONTROLLER\t-\t-\t-",
             "21753\tW\tWHDLX2_VERI_9000_UNCONVERTED_W\t(s,s)\t-\tVerilog HDL warning at %2!s!: synthesis directive "
             "\"%1!s!\" is not supported",
         })
        EXPECT_TRUE(HasLine(run.out, line)) << line;
}

}  // namespace
