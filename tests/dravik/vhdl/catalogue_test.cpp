// The VHDL message catalogue: its size and ranges, the lookup of ids from format texts, and a
// check that every format the VHDL kernel hands to an emitter is one of the catalogue's texts.
#include <dirent.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VhdlTreeNode.h"

namespace {

// One entry as the .def file lists it. The number is bare; the "VHDL-" prefix is put in front only
// where a test compares it with what GetMessageId returns.
struct Row {
    unsigned number;
    const char *format;
};

// Each VHDL_MSG entry of the .def expands to one braced Row, so the table follows the catalogue
// without being edited here.
const Row kRows[] = {
#define VHDL_MSG(number, format) {number, format},
#include "VhdlMessages.def"
#undef VHDL_MSG
};

// The ids the catalogue holds: 1001 to 1849 less the gaps, and 9000 to 9009 less 9004 and 9005.
std::set<unsigned> ExpectedIds()
{
    // Both ends of a pair belong to the gap, so a single missing id is written twice: {1003, 1003}
    // removes one id, {1046, 1047} removes two. A message added inside a gap needs its pair shrunk
    // or split.
    const unsigned gaps[][2] = {
        {1003, 1003}, {1008, 1008}, {1017, 1017}, {1026, 1026}, {1030, 1030}, {1044, 1044}, {1046, 1047},
        {1055, 1055}, {1060, 1060}, {1062, 1062}, {1065, 1065}, {1069, 1069}, {1071, 1071}, {1079, 1080},
        {1086, 1086}, {1090, 1093}, {1097, 1097}, {1105, 1105}, {1114, 1114}, {1118, 1118}, {1138, 1138},
        {1141, 1142}, {1145, 1145}, {1147, 1148}, {1151, 1151}, {1158, 1159}, {1161, 1161}, {1164, 1165},
        {1180, 1182}, {1186, 1186}, {1188, 1188}, {1192, 1193}, {1203, 1203}, {1213, 1213}, {1220, 1220},
        {1222, 1222}, {1229, 1229}, {1232, 1232}, {1247, 1249}, {1254, 1254}, {1260, 1260}, {1269, 1270},
        {1287, 1287}, {1290, 1290}, {1301, 1302}, {1304, 1304}, {1317, 1317}, {1339, 1339}, {1345, 1345},
        {1367, 1367}, {1369, 1369}, {1371, 1372}, {1378, 1379}, {1385, 1389}, {1417, 1418}, {1425, 1425},
        {1429, 1430}, {1506, 1506}, {1528, 1528}, {1532, 1533}, {1550, 1559}, {1562, 1562}, {1564, 1564},
        {1572, 1572}, {1574, 1574}, {1598, 1598}, {1661, 1661}, {1673, 1675}, {1682, 1683}, {1687, 1687},
        {1705, 1713}};
    std::set<unsigned> ids;
    // The range is filled before the gaps are cut out of it: 849 ids less the 116 in the gaps
    // leave 733.
    for (unsigned id = 1001; id <= 1849; id++) ids.insert(id);
    for (const auto &gap : gaps)
        for (unsigned id = gap[0]; id <= gap[1]; id++) ids.erase(id);
    for (unsigned id = 9000; id <= 9009; id++)
        if (id != 9004 && id != 9005) ids.insert(id);
    return ids;
}

TEST(VhdlCatalogueTest, HoldsExactlyTheRangesWithDistinctTexts)
{
    const std::set<unsigned> expected = ExpectedIds();
    // Checks the gap table itself before the catalogue is held against it: 733 ids plus the 8 from
    // the 9000 range make 741. A new message changes this number, the format count below and the
    // count in condition_test.cpp.
    ASSERT_EQ(expected.size(), 741u);
    std::set<unsigned> ids;
    std::set<std::string> formats;
    for (const Row &row : kRows) {
        // insert() answers false in its second member when the value is already in the set, which
        // is how a repeated id or text shows up.
        EXPECT_TRUE(ids.insert(row.number).second) << "id listed twice: " << row.number;
        EXPECT_TRUE(formats.insert(row.format).second) << "format listed twice: " << row.format;
        const char *id = VhdlTreeNode::GetMessageId(row.format);
        // ASSERT rather than EXPECT, because building a std::string from a null id below would be
        // undefined behaviour.
        ASSERT_NE(id, nullptr) << row.format;
        EXPECT_EQ(std::string(id), "VHDL-" + std::to_string(row.number)) << row.format;
    }
    // Comparing whole sets catches both a missing id and one that lies in a gap.
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(formats.size(), 741u);
}

TEST(VhdlCatalogueTest, LooksUpByTheExactText)
{
    // The first two rows differ only in the trailing blank, which is part of the key; trimming the
    // text would lose the message. Letter case counts as well, and a null format is answered with
    // null.
    const struct {
        const char *format;
        const char *id;  // null: not in the catalogue
    } rows[] = {
        {"condition of if-generate statement must be static ", "VHDL-1622"},
        {"condition of if-generate statement must be static", nullptr},
        {"'%s' is not declared", "VHDL-1241"},
        {"syntax error near '%s'", "VHDL-1261"},
        {"synthesis directive \"%s\" is not supported", "VHDL-9000"},
        {"VHDL primary unit '%s' is now considered a black-box", "VHDL-9009"},
        {"%s", "VHDL-1750"},
        {"Syntax error near '%s'", nullptr},
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.format ? row.format : "(null)");
        const char *id = VhdlTreeNode::GetMessageId(row.format);
        if (row.id) {
            ASSERT_NE(id, nullptr);
            EXPECT_STREQ(id, row.id);
        } else {
            EXPECT_EQ(id, nullptr);
        }
    }
    // A text built at run time finds the id as the program's constant does.
    std::string built = std::string("'%s' is ") + "not declared";
    EXPECT_STREQ(VhdlTreeNode::GetMessageId(built.c_str()), "VHDL-1241");
}

// The string literals of a C++ literal sequence ("a" "b" across lines) joined, escapes undone.
std::string JoinedLiterals(const std::string &text)
{
    std::string joined;
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        const std::string body = (*it)[1];
        for (size_t i = 0; i < body.size(); i++) {
            // An escape gives the character after the backslash, except that n and t become
            // newline and tab. So \" gives a quote, while a numeric escape such as \x41 would come
            // out as x41 and match no key.
            if (body[i] == '\\' && i + 1 < body.size()) {
                const char c = body[++i];
                joined += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
                joined += body[i];
            }
        }
    }
    return joined;
}

TEST(VhdlCatalogueTest, EveryEmittedFormatIsAKey)
{
    const std::string dir = std::string(HDLX2_SOURCE_DIR) + "/synth/hdlx2/dravik/vhdl";
    DIR *listing = opendir(dir.c_str());
    ASSERT_NE(listing, nullptr) << dir;
    std::vector<std::string> files;
    while (dirent *entry = readdir(listing)) {
        const std::string name = entry->d_name;
        // The size test keeps the offset from wrapping below zero and passes over a file named
        // just ".h". No extension here is the ending of another, so a file is added at most once.
        for (const char *ext : {".cpp", ".h", ".l", ".y"})
            if (name.size() > strlen(ext) && name.compare(name.size() - strlen(ext), std::string::npos, ext) == 0)
                files.push_back(dir + "/" + name);
    }
    closedir(listing);
    ASSERT_FALSE(files.empty());
    // An emitter call whose first argument is a literal (or adjacent literals): Error("..." "...", ...
    static const std::regex call(R"re(\b(Error|Warning|Info|Comment)\s*\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    // Counts the calls found, so that a pattern or directory that no longer matches anything fails
    // at the end instead of passing with nothing checked.
    unsigned checked = 0;
    for (const std::string &path : files) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        // The regex iterators point into this string, so it must be a named object that outlives
        // the loop; iterating over text.str() directly would leave them dangling.
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
            // Group 2 is the whole run of adjacent literals, joined here as the compiler would
            // join them. Calls whose format is a variable do not match the pattern and go
            // unchecked.
            const std::string format = JoinedLiterals((*it)[2]);
            EXPECT_NE(VhdlTreeNode::GetMessageId(format.c_str()), nullptr)
                << path << ": \"" << format << "\" is no catalogue text";
            checked++;
        }
    }
    // The scanner, the reader and the node base report through the catalogue.
    EXPECT_GE(checked, 15u);
}

}  // namespace
