// The host message catalogue: the builders' steps and texts, the switching of warnings and
// infos per instance and by the default message index, the registry check of their posts, and
// the engine that every builder calls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hdb.h"
#include "hdlx2_msg_catalogue.h"
#include "host_test.h"
#include "hut.h"
#include "khd.h"

namespace {

using Built = std::unique_ptr<MSG_POST>;

// Fixture that resets the host's state before and after each test and switches on message
// recording. The tests count queries and index into the posted list from zero, so they depend on
// that clean start.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        host_test_record_messages(true);
    }
    void TearDown() override { host_test_reset(); }

    // Posts the message; answers what it printed, standard output then standard error.
    static std::string Post(MSG_POST &message)
    {
        // Both streams are captured around a single post, so the answer loses how the two were
        // interleaved. Each capture must be closed by its matching get call, because gtest allows
        // one open capturer per stream. A post that threw here would leave both open for the next
        // caller.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        message.post();
        std::string out = testing::internal::GetCapturedStdout();
        return out + testing::internal::GetCapturedStderr();
    }
};

// Each row builds one error and compares its fields, the recorded order of setter calls and the
// rendered text. The second row sets a level, so set_severity_level appears between fill_args and
// set_id; the other two leave that step out.
TEST_F(CatalogueTest, ErrorBuildersFillTextLevelAndIdInThatOrder)
{
    struct Row {
        std::function<MSG_POST *()> build;
        uint32_t id;
        const char *name;
        // The value -1 is what a message reports when its builder never set a level.
        int level;
        // Setter calls in the order they were made, joined by commas without blanks, so the
        // comparison checks order as well as presence.
        const char *steps;
        const char *text;
    };
    const Row rows[] = {
        {[] { return EHDLX2_GENERIC_ERROR_WITH_LOC("bad", "top.v(12)"); }, 13224, "EHDLX2_GENERIC_ERROR_WITH_LOC", -1,
         "fill_args,set_id", "Verilog HDL or VHDL error at top.v(12): bad"},
        {[] { return EHDLX2_PZ_DEMAND_EXCEEDS_CAP(20); }, 22518, "EHDLX2_PZ_DEMAND_EXCEEDS_CAP", 1,
         "fill_args,set_severity_level,set_id", "IPs targeted for same tile require 20 XCA channels (>16)."},
        {[] { return EHDLX2_GENERIC_ERROR(""); }, 13223, "EHDLX2_GENERIC_ERROR", -1, "fill_args,set_id",
         "Verilog HDL or VHDL error: "},
    };
    for (const Row &row : rows) {
        // The builder returns a raw pointer that the caller must free; wrapping it at once
        // releases it even when an assertion leaves the test early.
        Built message(row.build());
        ASSERT_NE(nullptr, message);
        EXPECT_EQ(MSG_POST_TYPE_ERROR, message->get_post_type()) << row.name;
        EXPECT_FALSE(message->is_null()) << row.name;
        EXPECT_EQ(row.id, message->get_id()) << row.name;
        EXPECT_EQ(row.name, message->get_name());
        // The raw text must end with a slash and the builder's name. For EHDLX2_GENERIC_ERROR, 20
        // characters long, the last 21 characters are compared. On a raw text shorter than that
        // the unsigned start would wrap and substr would throw.
        EXPECT_EQ(std::string("/") + row.name,
                  message->get_raw_text().substr(message->get_raw_text().size() - std::string(row.name).size() - 1));
        EXPECT_EQ(row.level, message->get_severity_level()) << row.name;
        EXPECT_EQ(row.steps, message->get_steps()) << row.name;
        EXPECT_EQ(row.text, message->get_msg_text()) << row.name;
        EXPECT_EQ(nullptr, message->get_report()) << row.name;
    }
    EXPECT_TRUE(host_test_index_queries().empty());  // errors are never asked about
    EXPECT_TRUE(host_test_instance_queries().empty());
}

// Each case posts its message and checks the recorded result, which covers argument order as well
// as conversion. Placeholder numbers follow the raw text, not the call: a location passed last can
// fill %1. The unsigned case passes -1 and expects 4294967295, which is 2^32 - 1.
TEST_F(CatalogueTest, RendersEveryKindOfArgumentAndPlaceholder)
{
    // Looked up before the table because the last case captures this pointer by value and reads
    // the row's raw text through it.
    const HDLX2_MSG_ROW *generic = hdlx2_msg_find(13224);
    ASSERT_NE(nullptr, generic);
    struct Row {
        const char *what;
        std::function<MSG_POST *()> build;
        const char *text;
        int level;
        // Expected flag for a placeholder that was left without an argument; only the last case
        // sets it.
        bool unfilled;
    };
    const Row rows[] = {
        {"array, then location shown after 'error at'", [] { return EHDLX2_VERI_MEMORY_ACCESS("mem", "a.v(3)"); },
         "Verilog HDL error at a.v(3): expression cannot reference entire array \"mem\"", -1, false},
        {"one argument fills %2 twice", [] { return EHDLX2_VHDL_UNMATCHED_SELECTED_NAME("o", "s", "b.vhd(9)"); },
         "VHDL Selected Name error at b.vhd(9): object \"o\" isn't declared in scope \"s\" or library name \"s\" "
         "collides with an object name in the design.",
         -1, false},
        {"the location, passed last, fills %1", [] { return EHDLX2_VHDL_1509_UNCONVERTED("work", "pkg", "c.vhd(1)"); },
         "VHDL error at c.vhd(1): Registering Dependencies Error: Type of design unit 'work.pkg'", -1, false},
        {"a warning's location fills %1",
         [] { return WHDLX2_VERI_MODULE_SHOULD_HAVE_INST_NAME(nullptr, "sub", "d.v(7)"); },
         "Verilog HDL warning at d.v(7): module sub instantiation should have an instance name", -1, false},
        {"a literal %c stays", [] { return EHDLX2_VERI_2275_UNCONVERTED("e.v(2)"); },
         "Verilog HDL error at e.v(2): missing argument for format specifier \"%c\"", -1, false},
        {"unsigned", [] { return EHDLX2_VERI_2026_UNCONVERTED("p", -1, "f.v(5)"); },
         "Verilog HDL error at f.v(5): array port 'p' is of size 4294967295, must be passed an identical array", -1, false},
        {"hexadecimal", [] { return EHDLX2_VERI_2162_UNCONVERTED(255, "g.v(1)"); },
         "Verilog HDL error at g.v(1): non-printable character 0xff in escaped identifier", -1, false},
        {"a character above 127 is that byte",
         [] { return EHDLX2_VERI_1589_UNCONVERTED(static_cast<char>(0xE9), "h.v(4)"); },
         "Verilog HDL error at h.v(4): invalid output symbol '\xE9' for combinational udp", -1, false},
        {"two integers and level 3", [] { return WHDLX2_L2_VERI_EXPRESSION_TRUNCATED_TO_FIT(nullptr, 8, 4, "i.v(6)"); },
         "Verilog HDL assignment warning at i.v(6): truncated value with size 8 to match size of target (4)", 3, false},
        {"an argument is never expanded", [] { return EHDLX2_GENERIC_ERROR_WITH_LOC("%1!s! %d", "%2!s!"); },
         "Verilog HDL or VHDL error at %2!s!: %1!s! %d", -1, false},
        {"text, text, integer", [] { return EHDLX2_INVALID_NAME("a|b", "top.v", 3); },
         "Error at top.v(3): Name \"a|b\" is invalid. Avoid using \"|\", \"*\", and \"~\" in instance name.", -1, false},
        {"a placeholder without its argument stays and is flagged",
         [generic] {
             // Built by hand with a single argument for a text that has two placeholders: "bad"
             // fills %1 and %2!s! stays in the output.
             MSG_E *message = new MSG_E;
             message->fill_args(generic->raw, "bad");
             return message;
         },
         "Verilog HDL or VHDL error at %2!s!: bad", -1, true},
    };
    for (const Row &row : rows) {
        Built message(row.build());
        Post(*message);
        // Guards the back() call below, which is undefined on an empty list. Records pile up over
        // the loop, so the last entry is the one this row has just posted.
        ASSERT_FALSE(host_test_posted_messages().empty()) << row.what;
        const HOST_POSTED_MESSAGE &posted = host_test_posted_messages().back();
        EXPECT_EQ(row.text, posted.text) << row.what;
        EXPECT_EQ(row.level, posted.level) << row.what;
        EXPECT_EQ(row.unfilled, posted.unfilled) << row.what;
    }
}

// Goes through the three outcomes of a builder that takes an instance: no instance given, switched
// off for the instance, and switched on for it. The query counts depend on this order.
TEST_F(CatalogueTest, WarningsAndInfosAreSwitchedOffPerInstance)
{
    const HDB_INSTANCE_NAME *top = khd_set_up_design("top");
    // The lambdas below capture this local by reference, so it has to outlive the table and each
    // call made through it.
    const HDB_INSTANCE_NAME u1("u1", top);
    // These are the ids of the three builders in the table of switched-off cases. Only the path
    // top|u1 is affected; 16742 stays on and is used later for the same instance.
    for (uint32_t id : {16876u, 13469u, 18437u}) hut_disable_message_for_instance("top|u1", id);

    // A null instance: built in full, without path, and the per-instance table is not asked.
    Built warning(WHDLX2_VERI_1318_UNCONVERTED(nullptr, "x", "a.v(4)"));
    Built info(IHDLX2_VERI_2142_UNCONVERTED(nullptr, "m", "a.v(1)"));
    // The loop goes over pointers because a unique_ptr cannot be copied into a braced list.
    for (const Built *built : {&warning, &info}) {
        EXPECT_FALSE((*built)->is_null());
        EXPECT_EQ("", (*built)->get_hierarchy_path());
        EXPECT_EQ("fill_args,set_id", (*built)->get_steps());
    }
    EXPECT_EQ(MSG_POST_TYPE_INFO, info->get_post_type());
    // Both ids are switched off for top|u1, yet the messages were built in full and nothing was
    // looked up, since no instance was given.
    EXPECT_TRUE(host_test_instance_queries().empty());

    // Switched off for the instance: the null message of the post type, given nothing.
    struct Off {
        std::function<MSG_POST *()> build;
        MSG_POST_TYPE type;
    };
    const Off offs[] = {
        {[&u1] { return WHDLX2_VERI_1318_UNCONVERTED(&u1, "x", "a.v(4)"); }, MSG_POST_TYPE_WARNING},
        {[&u1] { return WHDLX2_L2_VERI_EXPRESSION_TRUNCATED_TO_FIT(&u1, 8, 4, "a.v(6)"); }, MSG_POST_TYPE_WARNING},
        {[&u1] { return IHDLX2_VERI_2142_UNCONVERTED(&u1, "m", "a.v(1)"); }, MSG_POST_TYPE_INFO},
    };
    for (const Off &off : offs) {
        Built message(off.build());
        EXPECT_TRUE(message->is_null());
        EXPECT_EQ(off.type, message->get_post_type());
        // The post type alone would not tell a null message from a real one, so the cast checks
        // the concrete class too.
        EXPECT_TRUE(off.type == MSG_POST_TYPE_WARNING ? dynamic_cast<MSG_W_NULL *>(message.get()) != nullptr
                                                      : dynamic_cast<MSG_I_NULL *>(message.get()) != nullptr);
        EXPECT_EQ("", message->get_raw_text());
        EXPECT_EQ(0u, message->get_id());
        EXPECT_EQ(-1, message->get_severity_level());
        EXPECT_EQ("", message->get_hierarchy_path());
        EXPECT_EQ("", message->get_steps());
        // Read before posting, so the check below sees exactly one more null post even though
        // nothing was printed.
        const unsigned nulls = host_test_null_posts();
        EXPECT_EQ("", Post(*message));
        EXPECT_EQ(nulls + 1, host_test_null_posts());
    }
    EXPECT_TRUE(host_test_posted_messages().empty());
    // One query for each of the three builder calls with an instance; the null-instance calls
    // added none. This has to be checked before further messages are built for u1 and top. Entry 1
    // belongs to the second call, id 13469.
    ASSERT_EQ(3u, host_test_instance_queries().size());
    EXPECT_EQ("top|u1", host_test_instance_queries()[1].path);
    EXPECT_EQ(13469u, host_test_instance_queries()[1].id);

    // On for the instance: the path is the instance's, set last.
    std::string expected;
    u1.get_hpath_to_root(&expected);
    Built on(WHDLX2_VERI_MODULE_SHOULD_HAVE_INST_NAME(&u1, "sub", "d.v(7)"));
    // Id 13469 is switched off for top|u1 but still built here for top: the switch on a child does
    // not reach its parent.
    Built level(WHDLX2_L2_VERI_EXPRESSION_TRUNCATED_TO_FIT(top, 8, 4, "a.v(6)"));
    EXPECT_EQ(expected, on->get_hierarchy_path());
    EXPECT_EQ("fill_args,set_id,set_hierarchy_path", on->get_steps());
    EXPECT_EQ("top", level->get_hierarchy_path());
    EXPECT_EQ("fill_args,set_severity_level,set_id,set_hierarchy_path", level->get_steps());
    EXPECT_EQ("WARNING: Verilog HDL warning at d.v(7): module sub instantiation should have an instance name (16742)\n"
              "    hierarchy: top|u1\n",
              Post(*on));
}

// Two separate switches are tried in turn, the report's own disabling and the host's suppression.
// A message is real only while neither holds it back, and the answer is looked up afresh for each
// build.
TEST_F(CatalogueTest, BuildersWithoutInstanceAskTheDefaultIndexOnEveryCall)
{
    struct Row {
        uint32_t id;
        std::function<MSG_POST *()> build;
    };
    const Row rows[] = {
        {22467, [] { return WHDLX2_TILE_QUAD_PLACEMENT_FOR_DIFF_CLK_LOADS(); }},
        {13229, [] { return IHDLX2_GENERIC_INFO("t"); }},
        {13228, [] { return WHDLX2_GENERIC_WARNING_WITH_LOC("t", "a.v(1)"); }},
    };
    khd_set_up_design("top");  // a design changes nothing for them
    MSG_REPORT *report = msg_get_default_report();
    for (const Row &row : rows) {
        // Empties the recorded queries so that the counts below start at zero for each row.
        host_test_clear_messages();
        // Builds a new message on each call and frees it right after the question, so each use
        // costs one index query.
        auto is_null = [&row] { return Built(row.build())->is_null(); };
        EXPECT_FALSE(is_null()) << row.id;
        EXPECT_FALSE(is_null()) << row.id;
        // Parentheses matter here: they give two elements equal to the id, whereas braces would
        // give the two elements 2 and the id.
        EXPECT_EQ(std::vector<uint32_t>(2, row.id), host_test_index_queries());
        EXPECT_EQ("", Built(row.build())->get_hierarchy_path());
        report->disable_id(row.id);
        EXPECT_TRUE(is_null()) << row.id;
        report->enable_id(row.id);
        EXPECT_FALSE(is_null()) << row.id;
        msg_suppress_id(row.id);
        EXPECT_TRUE(is_null()) << row.id;
        report->enable_id(row.id);  // never revives what the host suppressed
        EXPECT_TRUE(is_null()) << row.id;
        // Lifting the suppression leaves the id on again, which the message built after the loop
        // needs for 22467.
        msg_suppress_id(row.id, false);
        EXPECT_FALSE(is_null()) << row.id;
        // Seven calls of is_null and the one build for the path check make eight queries, so no
        // answer was remembered between builds.
        EXPECT_EQ(8u, host_test_index_queries().size()) << row.id;
        EXPECT_TRUE(host_test_instance_queries().empty()) << row.id;
    }

    Built quad(WHDLX2_TILE_QUAD_PLACEMENT_FOR_DIFF_CLK_LOADS());
    for (const char *clock : {"System clock 'a' drives IPs:", "System clock 'b' drives IPs:"}) {
        // The sub-messages are handed to add_msg as raw pointers and not deleted here. They print
        // indented below the parent in the order added, without severity prefix or id.
        MSG_W *sub = new MSG_W;
        sub->fill_args("%1!s!", clock);
        quad->add_msg(sub);
    }
    EXPECT_EQ("WARNING: Multiple IPs with FEC that are driven by different system clock outputs are assigned to the "
              "same tile. Do not place in the same FEC quad, IPs listed in different collections below: (22467)\n"
              "    System clock 'a' drives IPs:\n"
              "    System clock 'b' drives IPs:\n",
              Post(*quad));
}

// A post counts as registered only if its id has a row and the row's type matches the message's.
// Posting goes ahead either way; the outcome is recorded as a flag.
TEST_F(CatalogueTest, PostsOfUnregisteredIdsOrOtherPostTypesAreFlagged)
{
    // The library registered its ids when it was loaded.
    Built registered(EHDLX2_GENERIC_ERROR_WITH_LOC("x", "a.v(1)"));
    Built unregistered(new MSG_E);  // 13226: no row
    unregistered->set_id(13226);
    Built other_type(new MSG_W);  // 13225 is registered as an error
    other_type->set_id(hdlx2_msg_id::EHDLX2_CANT_OPEN_FILE);
    for (const Built *message : {&registered, &unregistered, &other_type}) Post(**message);
    const auto &posted = host_test_posted_messages();
    ASSERT_EQ(3u, posted.size());
    EXPECT_TRUE(posted[0].registered);
    EXPECT_FALSE(posted[1].registered);
    EXPECT_FALSE(posted[2].registered);
    EXPECT_TRUE(posted[2].shown);  // printed all the same
}

TEST_F(CatalogueTest, ABuilderThatThrowsFreesItsMessage)
{
    const HDB_INSTANCE_NAME *top = khd_set_up_design("top");
    // Baseline for the leak check: the count must be back at this value after three builders have
    // failed halfway.
    const long live = host_test_live_messages();
    host_test_throw_on_fill(true);
    EXPECT_THROW(EHDLX2_GENERIC_ERROR("x"), std::runtime_error);
    // A real instance is passed, so the throw comes from the variant that also deals with a
    // hierarchy.
    EXPECT_THROW(WHDLX2_VERI_1318_UNCONVERTED(top, "v", "a.v(2)"), std::runtime_error);
    EXPECT_THROW(IHDLX2_GENERIC_INFO("x"), std::runtime_error);
    EXPECT_EQ(live, host_test_live_messages());
}

TEST_F(CatalogueTest, TheEngineTakesArgumentsByTheRowsKinds)
{
    const std::string location = "a.v(6)";
    // The values follow the row's kinds "nns": two integers, then the location text. The explicit
    // int32_t picks the integer type by name.
    const HDLX2_MSG_VALUE truncated[] = {int32_t{8}, int32_t{4}, location};
    Built by_engine(hdlx2_msg_build(13469, nullptr, truncated));
    Built by_builder(WHDLX2_L2_VERI_EXPRESSION_TRUNCATED_TO_FIT(nullptr, 8, 4, location));
    EXPECT_EQ(by_builder->get_msg_text(), by_engine->get_msg_text());
    EXPECT_EQ(by_builder->get_steps(), by_engine->get_steps());

    struct Row {
        uint32_t id;
        std::vector<HDLX2_MSG_VALUE> args;
    };
    // Each entry breaks one condition for building. The integer 65 is refused for a character
    // argument although it is the code of 'A': kinds must match and are not converted.
    const Row misfits[] = {
        {13469, {int32_t{8}, int32_t{4}}},          // too few
        {13469, {int32_t{8}, "4", "a.v(6)"}},       // a text for an integer
        {17178, {int32_t{65}, "a.v(1)"}},           // an integer for a character
        {22467, {"extra"}},                         // too many
        {13225, {"a.v"}},                           // registered without builder
        {99999, {}},                                // unknown
    };
    // Turns internal errors into exceptions, which lets the loop observe each refusal and carry
    // on.
    host_test_throw_internal_errors(true);
    for (const Row &row : misfits) {
        const HDLX2_MSG_ROW *found = hdlx2_msg_find(row.id);
        // Id 99999 has no row to check against, so only the engine's own refusal is tested for it.
        if (found) {
            EXPECT_FALSE(hdlx2_msg_args_fit(*found, row.args)) << row.id;
        }
        EXPECT_THROW(hdlx2_msg_build(row.id, nullptr, row.args), HOST_INTERNAL_ERROR) << row.id;
    }
    // Counterpart to the misfits: the array that built a message above is accepted by the same
    // check.
    EXPECT_TRUE(hdlx2_msg_args_fit(*hdlx2_msg_find(13469), truncated));
}

TEST_F(CatalogueTest, RowsOfTheDataFile)
{
    struct Golden {
        uint32_t id;
        char kind;
        const char *name;
        // One letter per argument in call order: n for an integer, c for a character, s for a
        // text. The instance is not counted, so 16742 has "ss" although its builder takes three
        // parameters.
        const char *kinds;
        unsigned flags;
        // In a row, 0 stands for no level: 13223 has 0 here while its message reports -1, whereas
        // the 3 of 13469 reaches the message.
        int level;
        // False for rows that exist only as registered ids; such a row may have a name, as 13225
        // does, or an empty one, as 13234 does.
        bool builder;
    };
    const Golden golden[] = {
        {13223, 'E', "EHDLX2_GENERIC_ERROR", "s", 0, 0, true},
        {13225, 'E', "EHDLX2_CANT_OPEN_FILE", "", 0, 0, false},
        {13234, 'E', "", "", 0, 0, false},
        {13469, 'W', "WHDLX2_L2_VERI_EXPRESSION_TRUNCATED_TO_FIT", "nns", 0, 3, true},
        {16742, 'W', "WHDLX2_VERI_MODULE_SHOULD_HAVE_INST_NAME", "ss", HDLX2_MSG_LOCFIRST, 0, true},
        {17178, 'E', "EHDLX2_VERI_1589_UNCONVERTED", "cs", 0, 0, true},
        {18437, 'I', "IHDLX2_VERI_2142_UNCONVERTED", "ss", 0, 0, true},
        {22467, 'W', "WHDLX2_TILE_QUAD_PLACEMENT_FOR_DIFF_CLK_LOADS", "", HDLX2_MSG_NOINST, 0, true},
        {22520, 'E', "EHDLX2_XCB_XCA_DEMAND_EXCEEDS_CAP", "n", 0, 1, true},
    };
    for (const Golden &g : golden) {
        const HDLX2_MSG_ROW *row = hdlx2_msg_find(g.id);
        // Stops the test on a missing row, because the checks below dereference the pointer.
        ASSERT_NE(nullptr, row) << g.id;
        EXPECT_EQ(g.kind, row->kind) << g.id;
        EXPECT_STREQ(g.name, row->name) << g.id;
        EXPECT_STREQ(g.kinds, row->kinds) << g.id;
        EXPECT_EQ(g.flags, row->flags) << g.id;
        EXPECT_EQ(g.level, row->level) << g.id;
        EXPECT_EQ(g.builder, row->has_builder()) << g.id;
    }
    EXPECT_EQ(nullptr, hdlx2_msg_find(13226));
    // text() gives the format without the slash and name that end a built message's raw text.
    EXPECT_EQ("Verilog HDL or VHDL error: %1!s!", hdlx2_msg_find(13223)->text());
    EXPECT_EQ(MSG_POST_TYPE_INFO, hdlx2_msg_post_type('I'));
}

}  // namespace
