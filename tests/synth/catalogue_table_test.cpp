// The compiled catalogue as a whole: its counts, the registration the library made when it was
// loaded, the named ids, the tables generated for the message translation and directives, the
// finished texts of the builders whose arguments do not fill their placeholders in the plain
// way, and every builder once through the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "hdb.h"
#include "hdlx2_msg_catalogue.h"
#include "host_test.h"
#include "hut.h"
#include "khd.h"

namespace {

using Built = std::unique_ptr<MSG_POST>;

// Each test starts from a reset host with message recording switched on, so the recorded messages
// are those of the running test alone.
class CatalogueTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        host_test_record_messages(true);
    }
    void TearDown() override { host_test_reset(); }
};

// The placeholders "%N!k!" of a text, in the order they stand.
struct Placeholder {
    // Counted from 1, as written in the text, so it is one more than the index of the argument's
    // slot.
    unsigned number;
    char conversion;
};
// A number that occurs twice is returned twice, so the result can be longer than the list of
// arguments. For "%2!s! at %1!d!" it is 2 with 's', then 1 with 'd'.
std::vector<Placeholder> PlaceholdersOf(const std::string &text)
{
    static const std::regex placeholder("%([0-9]+)!([a-z])!");
    std::vector<Placeholder> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.push_back({static_cast<unsigned>(std::stoul((*it)[1])), (*it)[2].str()[0]});
    return found;
}

// The kernel id a name of the naming rule's form translates ("VERI-1049"); empty otherwise.
std::string RuleKernelId(const std::string &name)
{
    // The whole name must match, so a suffix puts a name outside the rule:
    // WHDLX2_VERI_9000_UNCONVERTED_W yields an empty string, where the same name without "_W"
    // yields "VERI-9000".
    static const std::regex rule("[EWI]HDLX2_(VERI|VHDL|VDB)_([0-9]+)_UNCONVERTED");
    std::smatch match;
    return std::regex_match(name, match, rule) ? match[1].str() + "-" + match[2].str() : std::string();
}

// Walks the rows once, checking each for consistency and tallying as it goes, then compares the
// tallies with fixed numbers. Adding, removing or changing a row can therefore require new numbers
// here, even when the row itself is right.
TEST_F(CatalogueTableTest, CountsOfTheRows)
{
    std::map<char, int> builders, levels;
    std::map<char, int> conversions, rule_names;
    std::set<uint32_t> ids;
    std::set<std::string> names;
    int noinst = 0, locfirst = 0, suffixed = 0;
    // The lowest id starts at the largest value, so that the first builder replaces it.
    uint32_t low = UINT32_MAX, high = 0;
    for (const HDLX2_MSG_ROW &row : hdlx2_msg_rows()) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        const std::string name = row.name;
        // Rows without a builder may lack a name, so the uniqueness and prefix checks apply only
        // to names that exist.
        if (!name.empty()) {
            EXPECT_TRUE(names.insert(name).second) << name;
            EXPECT_EQ(row.kind, name[0]) << name;
            EXPECT_EQ("HDLX2_", name.substr(1, 6)) << name;
        }
        // What follows counts builders only; rows that merely register an id have contributed to
        // the checks on ids and names above.
        if (!row.has_builder()) continue;
        builders[row.kind]++;
        low = std::min(low, row.id);
        high = std::max(high, row.id);
        // Zero stands for a row that gives no level.
        if (row.level) levels[row.kind]++;
        noinst += (row.flags & HDLX2_MSG_NOINST) ? 1 : 0;
        locfirst += (row.flags & HDLX2_MSG_LOCFIRST) ? 1 : 0;
        // Separates the names that translate to a kernel id from those that contain the same word
        // but carry a suffix. Names without the word are counted in neither group.
        if (!RuleKernelId(name).empty())
            rule_names[row.kind]++;
        else if (name.find("_UNCONVERTED") != std::string::npos)
            suffixed++;

        // The kinds are the placeholders' arguments in call order (the location last also
        // where it fills %1); the numbers run from 1 without a gap.
        const std::string text(row.text());
        // Collects one kind letter per placeholder number, whatever order the text has them in.
        // "%2!s! at %1!d!" gives "ns".
        std::string by_number;
        for (const Placeholder &p : PlaceholdersOf(text)) {
            conversions[p.conversion]++;
            // Slots not seen yet hold '?', which is no kind. A number missing from the text stays
            // '?' and makes the comparison below fail.
            if (by_number.size() < p.number) by_number.resize(p.number, '?');
            // The d, u and x conversions all take an integer and share the letter 'n'.
            by_number[p.number - 1] = p.conversion == 's' ? 's' : p.conversion == 'c' ? 'c' : 'n';
        }
        // Moves the first letter to the end, because the location fills %1 but is the last
        // argument of the call. For "%1!s!: %2!d!" the letters "sn" become "ns". Such a row must
        // have at least one placeholder, since substr(1) throws on an empty string.
        if (row.flags & HDLX2_MSG_LOCFIRST) by_number = by_number.substr(1) + by_number[0];
        EXPECT_EQ(by_number, row.kinds) << row.id << " " << name;
    }
    // The three counts below add up to this one: 1510 + 72 + 671 = 2253.
    EXPECT_EQ(2253, builders['E'] + builders['I'] + builders['W']);
    EXPECT_EQ(1510, builders['E']);
    EXPECT_EQ(72, builders['I']);
    EXPECT_EQ(671, builders['W']);
    EXPECT_EQ(13223u, low);
    EXPECT_EQ(22821u, high);
    EXPECT_EQ((std::map<char, int>{{'c', 16}, {'d', 138}, {'s', 4087}, {'u', 1}, {'x', 3}}), conversions);
    EXPECT_EQ((std::map<char, int>{{'E', 1106}, {'I', 66}, {'W', 572}}), rule_names);
    EXPECT_EQ(3, suffixed);
    EXPECT_EQ(12, noinst);
    EXPECT_EQ((std::map<char, int>{{'E', 3}, {'W', 4}}), levels);
    EXPECT_EQ(6, locfirst);
    // These six and the one with level 3 below are the seven rows with a level counted above,
    // three errors and four warnings.
    for (uint32_t id : {22518u, 22519u, 22520u, 13409u, 13432u, 13465u}) EXPECT_EQ(1, hdlx2_msg_find(id)->level) << id;
    EXPECT_EQ(3, hdlx2_msg_find(13469)->level);  // an "L2_" name: the level is the row's
    for (uint32_t id : {17643u, 17645u, 16742u, 17201u, 17206u, 17252u})
        EXPECT_TRUE(hdlx2_msg_find(id)->flags & HDLX2_MSG_LOCFIRST) << id;
}

// Compares two views of the registration: the list the host received, and what the registrar
// answers for each id and post type.
TEST_F(CatalogueTableTest, TheLibraryRegisteredEveryIdWithItsPostType)
{
    // What the host was given.
    const auto registered = host_test_registered_ids();
    // An assertion rather than an expectation, because the last element is read below and must
    // exist. The count also shows that the reset before the test leaves the registration in place.
    ASSERT_EQ(2712u, registered.size());
    std::map<MSG_POST_TYPE, int> types;
    std::set<uint32_t> distinct;
    for (const auto &[id, type] : registered) {
        distinct.insert(id);
        types[type]++;
    }
    // As many distinct ids as entries means that no id was registered twice, not even under two
    // post types.
    EXPECT_EQ(2712u, distinct.size());
    EXPECT_EQ(1843, types[MSG_POST_TYPE_ERROR]);
    EXPECT_EQ(99, types[MSG_POST_TYPE_INFO]);
    EXPECT_EQ(770, types[MSG_POST_TYPE_WARNING]);
    EXPECT_EQ(22871u, registered.back().first);
    EXPECT_EQ(MSG_POST_TYPE_ERROR, registered.back().second);

    // Every builder's id once, under the post type of its kind and no other.
    const MSG_POST_TYPE all[] = {MSG_POST_TYPE_ERROR, MSG_POST_TYPE_INFO, MSG_POST_TYPE_WARNING};
    int without_builder = 0;
    for (const HDLX2_MSG_ROW &row : hdlx2_msg_rows()) {
        without_builder += row.has_builder() ? 0 : 1;
        // Asks about all three post types, so an id registered under a wrong type in addition to
        // its own is noticed too.
        for (MSG_POST_TYPE type : all)
            EXPECT_EQ(type == hdlx2_msg_post_type(row.kind), MSG_ID_REGISTRAR::is_registered(row.id, type)) << row.id;
    }
    // The registered ids less those with a builder: 2712 - 2253 = 459.
    EXPECT_EQ(459, without_builder);
    // Samples in which the post type must come from the row's kind, among them texts whose wording
    // names another severity.
    const struct {
        uint32_t id;
        MSG_POST_TYPE type;
    } spots[] = {
        {hdlx2_msg_id::EHDLX2_CANT_OPEN_FILE, MSG_POST_TYPE_ERROR},
        {hdlx2_msg_id::IHDLX2_USER_LIBRARY_SEARCH_ORDER, MSG_POST_TYPE_INFO},
        {hdlx2_msg_id::WHDLX2_VERI_NO_RAM_INFERRED, MSG_POST_TYPE_WARNING},
        {hdlx2_msg_id::E_13234, MSG_POST_TYPE_ERROR},  // posted by nothing
        {hdlx2_msg_id::EHDLX2_NON_EXISTENT_PORT, MSG_POST_TYPE_ERROR},
        {hdlx2_msg_id::WHDLX2_VHDL_SYNTH_IGNORES_ALL_BUT_FIRST_WAVEFORM, MSG_POST_TYPE_WARNING},
        {hdlx2_msg_id::WHDLX2_VERI_1459_UNCONVERTED, MSG_POST_TYPE_WARNING},  // its text says "error"
        {hdlx2_msg_id::EHDLX2_VERI_UNSUPPORTED_PARALLEL_BLOCK, MSG_POST_TYPE_ERROR},  // says "warning"
    };
    for (const auto &spot : spots) EXPECT_TRUE(MSG_ID_REGISTRAR::is_registered(spot.id, spot.type)) << spot.id;
    // The catalogue's own list must be as long as the one the host received.
    EXPECT_EQ(registered.size(), hdlx2_msg_registered_ids().size());
}

// Checks that each generated constant leads back to the row with its name, then pins a few ids to
// their numbers.
TEST_F(CatalogueTableTest, NamedIdsAreTheirRowsIds)
{
    struct Named {
        uint32_t constant;
        const char *name;  // "" for an id without name
    };
    // The data file is included again with macros that turn each row into a constant and its name
    // as a string. An empty name becomes "", and its constant is formed from kind and id, as in
    // E_13234. Both macros are undefined afterwards, so that the definitions stay local to this
    // table.
    const Named named[] = {
#define HDLX2_MSG(id, kind, name, kinds, flags, text) {hdlx2_msg_id::name, #name},
#define HDLX2_MSG_ID(id, kind, name) {hdlx2_msg_id::HDLX2_MSG_ID_NAME(id, kind, name), #name},
#include "hdlx2_msg_catalogue.def"
#undef HDLX2_MSG
#undef HDLX2_MSG_ID
    };
    // Rows without a name all share the key "", so only lookups by a real name mean anything here.
    std::map<std::string, uint32_t> by_name;
    for (const HDLX2_MSG_ROW &row : hdlx2_msg_rows()) by_name[row.name] = row.id;
    // Both tables come from the same data file and must have one entry per row, with or without a
    // builder.
    ASSERT_EQ(hdlx2_msg_rows().size(), std::size(named));
    for (const Named &n : named) {
        const HDLX2_MSG_ROW *row = hdlx2_msg_find(n.constant);
        // Must hold before the row's name is read in the next check.
        ASSERT_NE(nullptr, row) << n.name << " " << n.constant;
        EXPECT_STREQ(n.name, row->name) << n.constant;
    }
    EXPECT_EQ(13225u, hdlx2_msg_id::EHDLX2_CANT_OPEN_FILE);
    EXPECT_EQ(13234u, hdlx2_msg_id::E_13234);
    EXPECT_EQ(13231u, hdlx2_msg_id::I_13231);
    EXPECT_EQ(21753u, hdlx2_msg_id::WHDLX2_VERI_9000_UNCONVERTED_W);
    // Compared through the table instead of a number, which ties the constant to this exact
    // spelling of the name.
    EXPECT_EQ(by_name["EHDLX2_VHDL_UNIT_INGONRED_ERR"], hdlx2_msg_id::EHDLX2_VHDL_UNIT_INGONRED_ERR);
}

// Checks the generated tables against the rows and the registrar, so that a translation can't lead
// to an id of another kind or to one that was never registered.
TEST_F(CatalogueTableTest, TablesForTheTranslationAndTheDirectives)
{
    // The naming rule's map entries: each builder of that form, in the map of its letter.
    std::map<char, std::map<std::string, uint32_t>> maps;
    size_t entries = 0;
    for (char kind : {'E', 'W', 'I'}) {
        // Starts again for each kind: ids must rise strictly within one kind's entries, but not
        // from one kind to the next.
        uint32_t before = 0;
        for (const HDLX2_MSG_RULE_ENTRY &entry : hdlx2_msg_rule_entries(kind)) {
            const HDLX2_MSG_ROW *row = hdlx2_msg_find(entry.host_id);
            ASSERT_NE(nullptr, row) << entry.host_id;
            EXPECT_EQ(kind, row->kind) << entry.host_id;
            EXPECT_TRUE(row->has_builder()) << entry.host_id;
            // Derives the kernel id from the row's name again, independently of the generated
            // entry.
            EXPECT_EQ(RuleKernelId(row->name), entry.kernel_id) << entry.host_id;
            // A kernel id may occur once per kind. The same one under another letter is allowed,
            // since each letter has its own map.
            EXPECT_TRUE(maps[kind].emplace(entry.kernel_id, entry.host_id).second) << entry.kernel_id;
            EXPECT_LT(before, entry.host_id);
            before = entry.host_id;
            entries++;
        }
    }
    // The sum of the three maps: 1106 + 572 + 66 = 1744.
    EXPECT_EQ(1744u, entries);
    EXPECT_EQ(1106u, maps['E'].size());
    EXPECT_EQ(572u, maps['W'].size());
    EXPECT_EQ(66u, maps['I'].size());
    // A letter that is no kind gives an empty table.
    EXPECT_TRUE(hdlx2_msg_rule_entries('X').empty());
    // One kernel number, two builders told apart by the letter.
    EXPECT_EQ(18428u, maps['E']["VERI-1893"]);
    EXPECT_EQ(17433u, maps['W']["VERI-1893"]);
    EXPECT_EQ(19652u, maps['E']["VHDL-1019"]);
    EXPECT_EQ(22123u, maps['E']["VDB-1054"]);
    EXPECT_EQ(16821u, maps['I']["VERI-1231"]);
    // Outside the rule: the suffixed names and those without a kernel number.
    EXPECT_EQ(0u, maps['W'].count("VERI-9000"));
    // The error has the plain name and is translated, while the warning with the same kernel
    // number has a suffix and is left out. For VERI-2468 below it is the other way round.
    EXPECT_EQ(17545u, maps['E']["VERI-9000"]);
    EXPECT_EQ(0u, maps['E'].count("VERI-2468"));
    EXPECT_EQ(21492u, maps['W']["VERI-2468"]);
    EXPECT_EQ(0u, maps['E'].count("VERI-1063"));  // EHDLX2_VERI_UNKNOWN_MODULE
    int both = 0;
    // Uses count, because looking up a missing key with brackets would insert it with the id 0.
    for (const auto &[kernel_id, host_id] : maps['E']) both += maps['W'].count(kernel_id) ? 1 : 0;
    EXPECT_EQ(56, both);  // and three more with a suffixed twin: 59 numbers with two severities

    // The error set and the enable set: the registered errors, and warnings with infos.
    const auto errors = hdlx2_msg_error_set();
    // Holds the warnings and infos together: 770 + 99 = 869. With the 1843 errors that makes up
    // all 2712 registered ids.
    const auto enabled = hdlx2_msg_enable_set();
    EXPECT_EQ(1843u, errors.size());
    EXPECT_EQ(869u, enabled.size());
    EXPECT_EQ(13223u, errors.front());
    EXPECT_EQ(22871u, errors.back());
    for (uint32_t id : errors) EXPECT_TRUE(MSG_ID_REGISTRAR::is_registered(id, MSG_POST_TYPE_ERROR)) << id;
    for (uint32_t id : enabled)
        EXPECT_TRUE(MSG_ID_REGISTRAR::is_registered(id, MSG_POST_TYPE_WARNING) ||
                    MSG_ID_REGISTRAR::is_registered(id, MSG_POST_TYPE_INFO))
            << id;
    // The order also matters to the checks on the first and last error above, which take them for
    // the lowest and highest id.
    EXPECT_TRUE(std::is_sorted(errors.begin(), errors.end()));
    EXPECT_TRUE(std::is_sorted(enabled.begin(), enabled.end()));
}

// Posts each sample through its generated builder and compares the complete printed line,
// including the severity word, the location and the id in brackets.
TEST_F(CatalogueTableTest, FinishedTextsOfTheBuilders)
{
    const struct {
        // Kept as a function, so that a message is built only when its turn comes in the loop. The
        // warnings here take an instance first, given as null; the errors have no such parameter.
        std::function<MSG_POST *()> build;
        // Without the final line break, which is added in the comparison.
        const char *printed;
    } rows[] = {
        // The location first: the last argument fills %1.
        {[] { return WHDLX2_VERI_1673_UNCONVERTED(nullptr, "state_t", "a.v(3)"); },
         "WARNING: Verilog HDL warning at a.v(3): enum state_t without type violates IEEE 1800 syntax (17252)"},
        {[] { return EHDLX2_VHDL_1511_UNCONVERTED("mylib", "b.vhd(2)"); },
         "ERROR: VHDL error at b.vhd(2): Registering Dependencies Error: The library 'mylib' is not defined (17645)"},
        {[] { return WHDLX2_VERI_1612_UNCONVERTED(nullptr, "p", "ext", "c.v(4)"); },
         "WARNING: Verilog HDL warning at c.v(4): port p should exactly match its corresponding port in extern "
         "module ext (17201)"},
        {[] { return WHDLX2_VERI_1617_UNCONVERTED(nullptr, "p", "ext", "c.v(5)"); },
         "WARNING: Verilog HDL warning at c.v(5): direction of port p does not match that in extern module ext "
         "declaration (17206)"},
        // Placeholders out of numeric order: each argument at its own number.
        {[] { return EHDLX2_VHDL_FORMAL_PORT_AND_ACTUAL_PORT_INCOMPATIBLE("f", "in", "a", "out", "d.vhd(5)"); },
         "ERROR: VHDL error at d.vhd(5): actual port \"a\" of mode \"out\" cannot be associated with formal port "
         "\"f\" of mode \"in\" (13882)"},
        {[] { return EHDLX2_VHDL_UNIT_DOES_NOT_HAVE_SO_MANY_GENERICS(3, 2, "blk", "e.vhd(6)"); },
         "ERROR: VHDL Generic Map Aspect error at e.vhd(6): positional Association List contains 3 actual generics "
         "for block \"blk\", but block has 2 formal generics (13908)"},
        {[] { return EHDLX2_VERI_1595_UNCONVERTED(4, "new", 3, "f.v(7)"); },
         "ERROR: Verilog HDL error at f.v(7): port count 4 of new in subclass does not match with port count 3 in "
         "superclass (17184)"},
        // Fixed text that looks like an argument, arguments glued to the text, literal "%c".
        {[] { return EHDLX2_VERI_1499_UNCONVERTED("u.bin", "0x0ab00021", "0x0ab00040", "g.v(1)"); },
         "ERROR: Verilog HDL error at g.v(1): u.bin has persistence version number 0x0ab00021, which is outside the "
         "range 0x0ab00029 to 0x0ab00040 that this executable can restore (17095)"},
        {[] { return EHDLX2_VERI_2544_UNCONVERTED(5, "st", " in module m", "h.v(2)"); },
         "ERROR: Verilog HDL error at h.v(2): conflicting FSM state value 5 for 'st' in module m (21986)"},
        {[] { return EHDLX2_VDB_1054_UNCONVERTED("mem", 24, "i.v(3)"); },
         "ERROR: Netlist error at i.v(3): ram 'mem' with size larger than 2**24 bits is not supported for blasting "
         "(22123)"},
        {[] { return WHDLX2_VERI_2588_UNCONVERTED(nullptr, "f.mem", 12, 7, 0, 3, "j.v(4)"); },
         "WARNING: Verilog HDL warning at j.v(4): illegal entry at f.mem:12 for index 7 in range [0:3] (22758)"},
        {[] { return WHDLX2_VERI_2274_UNCONVERTED(nullptr, "k.v(1)"); },
         "WARNING: Verilog HDL warning at k.v(1): formatting with \"%c\" ignored (19590)"},
        {[] { return EHDLX2_VERI_2275_UNCONVERTED("k.v(2)"); },
         "ERROR: Verilog HDL error at k.v(2): missing argument for format specifier \"%c\" (19591)"},
        {[] { return EHDLX2_INVALID_NAME("a~b", "f.v", 3); },
         "ERROR: Error at f.v(3): Name \"a~b\" is invalid. Avoid using \"|\", \"*\", and \"~\" in instance name. "
         "(20094)"},
        {[] { return EHDLX2_VERI_TOO_MANY_PARAMETERS_MODULE("u1", "sub", "m.v(9)"); },
         "ERROR: Verilog HDL Module Instantiation error at m.v(9): too many parameter values for \"u1\" instance of "
         "\"sub\" module \" (13424)"},
        // The severity word printed is the kind's, whatever the text says.
        {[] { return EHDLX2_VERI_UNSUPPORTED_PARALLEL_BLOCK("n.v(1)"); },
         "ERROR: Verilog HDL unsupported feature warning at n.v(1): Parallel (Fork-Join) Block is not supported "
         "(13378)"},
        {[] { return WHDLX2_VERI_1459_UNCONVERTED(nullptr, "int", "$bits", "type", "o.v(2)"); },
         "WARNING: Verilog HDL error at o.v(2): invalid argument of type int in $bits(), expected type (17068)"},
        {[] { return WHDLX2_VERI_9000_UNCONVERTED_W(nullptr, "read_comments_as_HDL", "p.v(1)"); },
         "WARNING: Verilog HDL warning at p.v(1): synthesis directive \"read_comments_as_HDL\" is not supported "
         "(21753)"},
    };
    for (const auto &row : rows) {
        // Takes ownership of the message the builder returns and frees it at the end of each
        // round.
        Built message(row.build());
        // Capturing starts after the build, so the text compared is what posting alone prints.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        message->post();
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        // Errors are printed to standard error and the other kinds to standard output. The stream
        // not used must stay empty, which the second comparison checks.
        const bool error = message->get_post_type() == MSG_POST_TYPE_ERROR;
        EXPECT_EQ(std::string(row.printed) + "\n", error ? err : out);
        EXPECT_EQ("", error ? out : err) << row.printed;
        // Reading the last element of an empty list would be undefined, so the test stops here if
        // nothing was recorded.
        ASSERT_FALSE(host_test_posted_messages().empty());
        EXPECT_TRUE(host_test_posted_messages().back().registered) << row.printed;
    }
}

// Synthetic arguments of a row's kinds: texts "<1>", "<2>", ..., integers 101, 102, ...,
// characters 'q'.
std::vector<std::string> TextsFor(const HDLX2_MSG_ROW &row)
{
    std::vector<std::string> texts;
    // Makes a text for every argument, whatever its kind, so that texts and kinds share their
    // index. For the kinds "ns" the texts are "<1>" and "<2>", of which only the second is used.
    for (size_t i = 0; row.kinds[i]; i++) texts.push_back("<" + std::to_string(i + 1) + ">");
    return texts;
}
// Expects the list made by TextsFor for the same row, as it is indexed by position without a
// check. For the kinds "ns" the values are 101 and "<2>".
std::vector<HDLX2_MSG_VALUE> ArgumentsFor(const HDLX2_MSG_ROW &row, const std::vector<std::string> &texts)
{
    std::vector<HDLX2_MSG_VALUE> values;
    for (size_t i = 0; row.kinds[i]; i++) {
        switch (row.kinds[i]) {
        case 's': values.emplace_back(texts[i]); break;
        case 'n': values.emplace_back(static_cast<int32_t>(101 + i)); break;
        // Texts and integers are handled above, which leaves the character kind 'c'.
        default: values.emplace_back('q'); break;
        }
    }
    return values;
}

// Builds and posts each message without an instance and with the root instance, then switches the
// messages off for the root and builds them again to see which become null messages.
TEST_F(CatalogueTableTest, EveryBuilderThroughTheEngine)
{
    const HDB_INSTANCE_NAME *root = khd_set_up_design("top");
    std::string root_path;
    root->get_hpath_to_root(&root_path);
    // Accepts any character as the conversion, unlike the pattern in PlaceholdersOf, so a leftover
    // with an unusual conversion is found as well.
    static const std::regex placeholder("%[0-9]+!.!");
    size_t built = 0;
    // Keeps the several thousand posted messages out of the test's own output. The captured text
    // is dropped after the loops.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // The cast gives both list elements the same pointer type; a plain nullptr beside the root
    // would leave the list without a common type.
    for (const HDB_INSTANCE_NAME *instance : {static_cast<const HDB_INSTANCE_NAME *>(nullptr), root}) {
        for (const HDLX2_MSG_ROW &row : hdlx2_msg_rows()) {
            if (!row.has_builder()) continue;
            const std::vector<std::string> texts = TextsFor(row);
            Built message(hdlx2_msg_build(row.id, instance, ArgumentsFor(row, texts)));
            EXPECT_FALSE(message->is_null()) << row.id;
            const std::string raw = message->get_raw_text();
            const std::string tail = std::string("/") + row.name;
            // The raw text must end in a slash and the builder's name. Taking the smaller length
            // keeps the start from going below zero, so a raw text that is too short fails the
            // comparison instead of throwing.
            EXPECT_EQ(tail, raw.substr(raw.size() - std::min(raw.size(), tail.size()))) << row.id;
            EXPECT_EQ(hdlx2_msg_post_type(row.name[0]), message->get_post_type()) << row.id;
            EXPECT_EQ(row.id, message->get_id()) << row.id;
            // A row without a level has 0 here, which the message reports as -1.
            EXPECT_EQ(row.level ? row.level : -1, message->get_severity_level()) << row.id;
            // Errors never carry an instance, and neither do warnings or infos flagged as having
            // none. For those the hierarchy path must stay empty even when the root is passed.
            const bool takes_instance = row.kind != 'E' && !(row.flags & HDLX2_MSG_NOINST);
            EXPECT_EQ(instance && takes_instance ? root_path : "", message->get_hierarchy_path()) << row.id;
            // Set to true beforehand, so the check below passes only if the call clears it.
            bool unfilled = true;
            const std::string text = message->get_msg_text(&unfilled);
            EXPECT_FALSE(unfilled) << row.id;
            EXPECT_FALSE(std::regex_search(text, placeholder)) << row.id << " " << text;
            for (size_t i = 0; i < texts.size(); i++) {
                // Only texts are searched for. How an integer appears depends on its conversion:
                // 101 is 65 in hexadecimal.
                if (row.kinds[i] != 's') continue;
                EXPECT_NE(std::string::npos, text.find(texts[i])) << row.id << " " << text;
            }
            message->post();
            built++;
        }
    }
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    // Each of the 2253 builders ran twice, once per instance value.
    EXPECT_EQ(2 * 2253u, built);
    for (const HOST_POSTED_MESSAGE &posted : host_test_posted_messages())
        EXPECT_TRUE(posted.registered) << posted.id;
    EXPECT_EQ(built, host_test_posted_messages().size());

    // Switched off for the root: a null message from every builder that takes an instance;
    // the others ask the default index, which has them on.
    for (const HDLX2_MSG_ROW &row : hdlx2_msg_rows())
        if (row.has_builder() && row.kind != 'E') hut_disable_message_for_instance(root_path, row.id);
    size_t nulls = 0;
    for (const HDLX2_MSG_ROW &row : hdlx2_msg_rows()) {
        if (!row.has_builder()) continue;
        // The same arguments as in the first part, so that the switched-off message is the only
        // difference for the root.
        const std::vector<std::string> texts = TextsFor(row);
        Built message(hdlx2_msg_build(row.id, root, ArgumentsFor(row, texts)));
        const bool takes_instance = row.kind != 'E' && !(row.flags & HDLX2_MSG_NOINST);
        // Checks both directions: a message that takes the instance must be null, and one that
        // doesn't must still be a real message.
        EXPECT_EQ(takes_instance, message->is_null()) << row.id;
        if (message->is_null()) {
            // A null message has lost its id and steps but keeps the post type of its kind, so the
            // kind can be recovered from it.
            EXPECT_EQ(row.kind, message->get_post_type() == MSG_POST_TYPE_WARNING ? 'W' : 'I') << row.id;
            EXPECT_EQ(0u, message->get_id()) << row.id;
            EXPECT_EQ("", message->get_steps()) << row.id;
            nulls++;
        }
    }
    // Warnings and infos make 671 + 72 = 743 builders. The 12 that take no instance are not null,
    // which leaves 731.
    EXPECT_EQ(743u - 12u, nulls);
}

}  // namespace
