// VHDL-2019 conditional analysis: the identifier store and the evaluation of conditions.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Array.h"
#include "Map.h"
#include "VhdlLexUtil.h"
#include "VhdlTokens.h"
#include "VhdlTreeNode.h"
#include "dravik/util/message_recorder.h"
#include "vhdl_file.h"

namespace {

// The identifier store and the message printer are reached through static functions, so their
// state outlives a test. Each test therefore starts from a reset store and printer, and the store
// is reset again afterwards.
class ConditionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        vhdl_file::Reset();
        // Detaches the message callback, which would otherwise stay set after the test.
        MessagePrinter::SetMessageCallback(nullptr);
    }
};

// One line per recorded message, the id and then the text. The severity is left out, so a test
// that cares about it has to look at the record's type.
std::string Messages()
{
    std::string out;
    for (const RecordedMessage &m : RecordedMessages()) out += m.id + " " + m.text + "\n";
    return out;
}

// The tokens of a condition written with blanks between them: identifiers are words,
// string literals keep their quotes.
Array *Tokens(const std::string &condition)
{
    // Words are matched whole, so the blanks matter: "(VHDL_VERSION" without one would become a
    // single identifier. A string literal containing a blank would likewise be split in two.
    static const struct {
        const char *text;
        int token;
    } ops[] = {{"(", VHDL_LPAREN}, {")", VHDL_RPAREN}, {"=", VHDL_EQUAL}, {"/=", VHDL_NEQUAL}, {"<", VHDL_LT},
               {"<=", VHDL_SEQUAL}, {">", VHDL_GT}, {">=", VHDL_GTE}, {"and", VHDL_AND}, {"or", VHDL_OR},
               {"xor", VHDL_XOR}, {"xnor", VHDL_XNOR}, {"not", VHDL_NOT}, {"?", VHDL_QUESTION}};
    // The list is created through the pointer's address, and the caller has to release it with
    // DeleteConditionTokens.
    Array *list = nullptr;
    VhdlLexUtil::CreateConditionTokens(&list);
    std::istringstream in(condition);
    for (std::string word; in >> word;) {
        // Zero stands for "no operator matched"; such a word is then a string if it starts with a
        // quote and an identifier otherwise. Operators are added without a text.
        int token = 0;
        for (const auto &op : ops)
            if (word == op.text) token = op.token;
        if (token) VhdlLexUtil::AddConditionToken(list, token, nullptr, 0);
        else VhdlLexUtil::AddConditionToken(list, word[0] == '"' ? VHDL_STRING : VHDL_IDENTIFIER, word.c_str(), 0);
    }
    return list;
}

TEST_F(ConditionTest, IdentifierStore)
{
    // A predefined name that has not been given a value reads as its own name, whereas an unknown
    // or null name reads as a pair of quotes.
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue("TOOL_NAME"), "TOOL_NAME");
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue("never_defined"), "\"\"");
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue(nullptr), "\"\"");
    EXPECT_TRUE(vhdl_file::SetCondAnalysisPredef("tool_name", "\"kit\""));
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue("TOOL_NAME"), "\"kit\"");
    // SetCondAnalysisPredef gives values to predefined names only; it does not add new ones.
    EXPECT_FALSE(vhdl_file::SetCondAnalysisPredef("OTHER", "x"));
    vhdl_file::SetVhdlVersionPredef();
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue("vhdl_version"), "\"1993\"");
    EXPECT_TRUE(VhdlLexUtil::SetVhdlVersionValue("\"2008\""));
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue("Vhdl_Version"), "\"2008\"");

    // User identifiers ignore case, so the second definition replaces the value of the first and
    // the store still holds one entry.
    EXPECT_TRUE(vhdl_file::DefineCondAnalysisId("FOO", "1"));
    EXPECT_TRUE(vhdl_file::DefineCondAnalysisId("foo", "2"));
    EXPECT_EQ(vhdl_file::GetCondAnalysisUserIds()->Size(), 1u);
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue("FOO"), "2");
    EXPECT_STREQ((const char *)vhdl_file::GetCondAnalysisUserIds()->GetKeyAt(0), "foo");
    // A null value defines the identifier with a pair of quotes, the same text an undefined name
    // reads as. Only IsCondAnalysisUserId tells the two apart.
    EXPECT_TRUE(vhdl_file::DefineCondAnalysisId("EMPTY", nullptr));
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue("EMPTY"), "\"\"");
    EXPECT_TRUE(vhdl_file::IsCondAnalysisUserId("empty"));

    // The refused definition leaves the value "2008" in place. The exact comparison of messages
    // below also shows that none of the earlier calls, refused ones included, reported anything.
    EXPECT_FALSE(vhdl_file::DefineCondAnalysisId("VHDL_VERSION", "\"1\""));
    EXPECT_STREQ(vhdl_file::GetCondAnalysisValue("VHDL_VERSION"), "\"2008\"");
    EXPECT_EQ(Messages(), "VHDL-1837 ignoring re-definition of predefined conditional analysis id 'VHDL_VERSION'\n");
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_WARNING);
    EXPECT_FALSE(vhdl_file::DefineCondAnalysisId(nullptr, "x"));
}

TEST_F(ConditionTest, Evaluation)
{
    // Both answer and messages are compared exactly, so an empty messages field demands that the
    // evaluation be silent.
    struct Case {
        const char *condition;
        const char *version;  // VHDL_VERSION
        unsigned answer;
        const char *messages;
    };
    // Accepted comparisons have the identifier on the left and a string on the right. Two may be
    // joined without parentheses, but a third is refused at the second "and". Lengths in the
    // messages count the quotes: "2008" is 6 and "20" is 4. Unequal lengths still give an answer,
    // 0 for "=" and 1 for "/=", whereas an unbalanced parenthesis gives 0 with no message.
    const Case cases[] = {
        {"VHDL_VERSION = \"2008\"", "\"2008\"", 1, ""},
        {"VHDL_VERSION >= \"2008\"", "\"2019\"", 1, ""},
        {"VHDL_VERSION >= \"2008\"", "\"2000\"", 0, ""},
        {"VHDL_VERSION < \"2008\"", "\"2000\"", 1, ""},
        {"VHDL_VERSION <= \"2000\"", "\"2000\"", 1, ""},
        {"VHDL_VERSION > \"2000\"", "\"2000\"", 0, ""},
        {"VHDL_VERSION /= \"2008\"", "\"2008\"", 0, ""},
        {"not ( VHDL_VERSION = \"2008\" )", "\"2008\"", 0, ""},
        {"( VHDL_VERSION = \"2008\" ) and ( TOOL_NAME = TOOL_NAME )", "\"2008\"", 0,
         "VHDL-1261 syntax error near 'TOOL_NAME'\n"},
        {"( VHDL_VERSION = \"2008\" ) or ( VHDL_VERSION = \"2019\" )", "\"2019\"", 1, ""},
        {"( VHDL_VERSION = \"2008\" ) xor ( VHDL_VERSION = \"2008\" )", "\"2008\"", 0, ""},
        {"( VHDL_VERSION = \"2008\" ) xnor ( VHDL_VERSION = \"2000\" )", "\"2008\"", 0, ""},
        {"VHDL_VERSION = \"2008\" and VHDL_VERSION = \"2008\"", "\"2008\"", 1, ""},
        {"VHDL_VERSION = \"1\" and VHDL_VERSION = \"2\" and VHDL_VERSION = \"3\"", "\"1\"", 0,
         "VHDL-1261 syntax error near 'and'\n"},
        {"VHDL_VERSION", "\"2008\"", 0, "VHDL-1261 syntax error near 'then'\n"},
        {"\"2008\" = VHDL_VERSION", "\"2008\"", 0,
         "VHDL-1261 syntax error near '\"2008\"'\n"},
        {"not VHDL_VERSION = \"2008\"", "\"2008\"", 0, "VHDL-1261 syntax error near 'not'\n"},
        {"( VHDL_VERSION )", "\"2008\"", 0, "VHDL-1261 syntax error near '('\n"},
        {"VHDL_VERSION = \"20\"", "\"2008\"", 0,
         "VHDL-1804 comparison between unequal length arrays always returns FALSE; left argument length 6 is different "
         "from right argument length 4 for 'string' array\n"},
        {"VHDL_VERSION /= \"20\"", "\"2008\"", 1,
         "VHDL-1804 comparison between unequal length arrays always returns TRUE; left argument length 6 is different "
         "from right argument length 4 for 'string' array\n"},
        {"VHDL_VERSION > \"20\"", "\"2008\"", 1,
         "VHDL-1805 comparison between unequal length arrays in operator '>'; left argument length 6 is different from "
         "right argument length 4\n"},
        {"( VHDL_VERSION = \"2008\"", "\"2008\"", 0, ""},
        {"VHDL_VERSION = \"2008\" )", "\"2008\"", 0, ""},
        {"", "\"2008\"", 0, "VHDL-1261 syntax error near 'then'\n"},
        {"VHDL_VERSION ? \"2008\"", "\"2008\"", 0, "VHDL-1261 syntax error near 'then'\n"},
        {"= \"2008\"", "\"2008\"", 0, "VHDL-1261 syntax error near '='\n"},
    };
    // A shape error flags its node, so that the whole condition fails again at "then"; the
    // printer drops that second error of the same id at the same place.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.condition);
        RecordedMessages().clear();
        // Cases share one file and line, and several expect the same id, so without this the
        // printer would drop a later case's error as a repeat of an earlier one.
        MessagePrinter::ClearDuplicateTable();
        // Has to come before Tokens(), because identifiers are looked up while the tokens are
        // collected.
        VhdlLexUtil::SetVhdlVersionValue(c.version);
        Array *list = Tokens(c.condition);
        // A fixed place for every error of the condition; the dropping of the second error
        // described above depends on both having the same one.
        EXPECT_EQ(VhdlLexUtil::EvaluateCondition(list, LineFile::Encode("cond.vhd", 3)), c.answer);
        EXPECT_EQ(Messages(), c.messages);
        VhdlLexUtil::DeleteConditionTokens(list);
    }
    // A null token list is accepted and counts as false.
    EXPECT_EQ(VhdlLexUtil::EvaluateCondition(nullptr, 0), 0u);
}

TEST_F(ConditionTest, UndefinedIdentifiersAreWarnedAboutWhenCollected)
{
    Array *list = Tokens("NOT_DEFINED = \"1\"");
    // The warning is already there before EvaluateCondition is called: it comes from adding the
    // identifier to the list.
    EXPECT_EQ(Messages(), "VHDL-1835 use of undefined conditional analysis identifier 'NOT_DEFINED'\n");
    RecordedMessages().clear();
    EXPECT_EQ(VhdlLexUtil::EvaluateCondition(list, 0), 0u);
    // Clearing empties the list but keeps the array itself, so its size can still be read and it
    // must still be deleted.
    VhdlLexUtil::ClearConditionTokens(list);
    EXPECT_EQ(list->Size(), 0u);
    VhdlLexUtil::DeleteConditionTokens(list);
}

// Deeply parenthesised conditions are refused, not walked to the end of the stack.
TEST_F(ConditionTest, DeepConditionIsRefused)
{
    std::string deep;
    for (int i = 0; i < 5000; i++) deep += "( ";
    deep += "VHDL_VERSION = \"1993\"";
    for (int i = 0; i < 5000; i++) deep += " )";
    // Defines the version before the tokens are collected, and makes the innermost comparison
    // true. The answer 0 below therefore comes from the refusal of the depth, not from the
    // comparison.
    vhdl_file::SetVhdlVersionPredef();
    Array *list = Tokens(deep);
    EXPECT_EQ(VhdlLexUtil::EvaluateCondition(list, 0), 0u);
    EXPECT_EQ(Messages(), "VHDL-1261 syntax error near ')'\n");
    VhdlLexUtil::DeleteConditionTokens(list);
}

TEST_F(ConditionTest, TokenTextsAndTables)
{
    // The codes are written as numbers to pin them down. A code without a text here, such as 283
    // or 384, gives an empty string and not null.
    const std::pair<int, const char *> texts[] = {
        {259, "("}, {260, ")"}, {269, "<"}, {270, "="}, {271, ">"}, {279, "/="}, {280, ">="}, {281, "<="},
        {288, "and"}, {333, "not"}, {338, "or"}, {365, "then"}, {378, "xnor"}, {379, "xor"}, {384, ""}, {283, ""}};
    for (const auto &[code, text] : texts) EXPECT_STREQ(VhdlLexUtil::TokenText(code), text) << code;

    // The token table: distinct codes and names, the reserved words of VHDL-1993 in
    // alphabetical order from 283 to 379.
    std::set<int> codes;
    std::set<std::string> names;
    // Starts empty so that the first reserved word compares greater than it.
    std::string previous_word;
    unsigned count = 0;
// Each table entry expands to these checks in the order of the .def file, so the reserved words
// must also be listed there alphabetically; for example xnor (378) comes before xor (379). The
// strict comparison refuses a repeated word too. Codes 358 and 359 are left out of the ordering,
// but their codes and names must still be distinct.
#define VHDL_TOKEN(name, code, parser_name, text)                              \
    count++;                                                                   \
    EXPECT_TRUE(codes.insert(code).second) << #name;                           \
    EXPECT_TRUE(names.insert(#name).second) << #name;                          \
    if (code >= 283 && code <= 379 && code != 358 && code != 359) {            \
        EXPECT_LT(previous_word, std::string(text)) << #name;                  \
        previous_word = text;                                                  \
    }
#include "VhdlTokens.def"
#undef VHDL_TOKEN
    EXPECT_EQ(count, 191u);
    EXPECT_EQ((int)VHDL_XOR, 379);
    EXPECT_EQ((int)VHDL_PRIVATE, 584);

    // The second expansion of the catalogue turns the number into text, so an entry 1241 is
    // compared with "VHDL-1241". This needs plain decimal numbers in the .def, as a suffix such as
    // 1241u would end up in the expected id.
    unsigned messages = 0;
#define VHDL_MSG(number, format)                                              \
    messages++;                                                               \
    EXPECT_STREQ(VhdlTreeNode::GetMessageId(format), "VHDL-" #number);
#include "VhdlMessages.def"
#undef VHDL_MSG
    EXPECT_EQ(messages, 741u);
    EXPECT_EQ(VhdlTreeNode::GetMessageId("no such message"), nullptr);
}

} // namespace
