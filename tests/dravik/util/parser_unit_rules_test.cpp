// The rule tables cmake/ParserUnitRules.cmake reads from a generated parser. The loop lets an
// action marked as storing $$ last write the stack entry where $1 is: a mark on an action that
// reads a value after its store, or reads $$, would hand later reads an overwritten value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_tmpdir.h"

namespace {

struct ActionCase {
    const char *action;  // the action's text as bison copies it into the case
    int stores_last;     // the expected mark of the rule
};

// Rule k + 1 has the action of case k; one more rule has none.
const std::vector<ActionCase> kCases = {
    {"{ (yyval.expr) = new Node((yyvsp[-1].list), (yyvsp[0].expr)); }", 1},
    {"{ (yyval.code) = 559; }", 1},
    {"{ (yyval.list) = (yyvsp[0].list) ? (yyvsp[0].list) : Make(); }", 1},
    // A value read after the store.
    {"{ (yyval.expr) = (yyvsp[-1].expr); Use((yyvsp[-1].expr)); }", 0},
    // A statement before the store.
    {"{ Use((yyvsp[0].expr)); (yyval.expr) = nullptr; }", 0},
    // $$ read on the right.
    {"{ (yyval.expr) = Pick((yyval.expr), (yyvsp[0].expr)); }", 0},
    // Two stores.
    {"{ (yyval.range) = (yyvsp[0].range); (yyval.expr) = nullptr; }", 0},
    // A block of its own.
    {"{ (yyval.expr) = (yyvsp[0].expr); if (Bad()) { Drop(); } }", 0},
    // An action of more than one line.
    {"{\n                  (yyval.expr) = (yyvsp[0].expr);\n                }", 0},
    // No store at all.
    {"{ Use((yyvsp[0].expr)); }", 0},
};

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The entries of the named table in the generated text, or none when it is missing.
std::vector<int> Table(const std::string &text, const std::string &name)
{
    std::vector<int> entries;
    const size_t at = text.find(name + "[");
    if (at == std::string::npos) return entries;
    const size_t open = text.find('{', at), close = text.find('}', at);
    if (open == std::string::npos || close == std::string::npos) return entries;
    std::stringstream list(text.substr(open + 1, close - open - 1));
    for (std::string entry; std::getline(list, entry, ',');) entries.push_back(std::stoi(entry));
    return entries;
}

} // namespace

TEST(ParserUnitRulesTest, MarksOnlyActionsThatStoreTheirValueLast)
{
    const std::string dir = hdlx2_test::MakeTempDir("unit_rules");
    ASSERT_FALSE(dir.empty());
    const int rules = (int)kCases.size() + 1;
    std::ostringstream parser;
    parser << "#define YYNRULES " << rules << "\n\n  switch (yyn)\n    {\n";
    for (size_t k = 0; k < kCases.size(); k++)
        parser << "  case " << k + 1 << ": /* lhs: a b  */\n#line " << 10 + k << " \"grammar.y\"\n                "
               << kCases[k].action << "\n#line " << 100 + k << " \"parser.cpp\"\n    break;\n\n";
    parser << "\n      default: break;\n    }\n";
    std::ofstream(dir + "/parser.cpp") << parser.str();
    const std::string command = "cmake -DPARSER='" + dir + "/parser.cpp' -DINC='" + dir +
                                "/rules.inc' -DPREFIX=t -P '" HDLX2_SOURCE_DIR "/cmake/ParserUnitRules.cmake' > '" +
                                dir + "/cmake.log' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir + "/cmake.log");
    const std::string text = ReadFile(dir + "/rules.inc");
    const std::vector<int> stores = Table(text, "t_yy_rule_stores_value_last");
    const std::vector<int> actions = Table(text, "t_yy_rule_has_action");
    ASSERT_EQ(stores.size(), (size_t)rules + 1) << text;
    ASSERT_EQ(actions.size(), (size_t)rules + 1) << text;
    EXPECT_EQ(stores[0], 0);
    for (size_t k = 0; k < kCases.size(); k++) {
        EXPECT_EQ(actions[k + 1], 1) << kCases[k].action;
        EXPECT_EQ(stores[k + 1], kCases[k].stores_last) << kCases[k].action;
    }
    EXPECT_EQ(actions[rules], 0);
    EXPECT_EQ(stores[rules], 0);
    EXPECT_TRUE(hdlx2_test::RemoveTempDir(dir));
}
