// The host's primitive-component callback: while one is registered it alone decides whether a
// component stands for a primitive (whose missing actuals are not reported).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Message.h"
#include "RuntimeVariables.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

// Runs small designs through the VHDL reader and compares the problems it reports with the answer
// a registered callback gives. Top builds a design whose instance leaves input a open, so
// VHDL-1768 appears unless the component counts as a primitive. Callback notes each question in
// s_questions and returns s_answer; these file-level variables are its only link to the tests,
// since it takes no context argument. A test therefore sets the answer and clears the questions
// before it analyses, and reads the questions and Problems afterwards.
struct Question {
    std::string library, component;
    int has_lpm_type;
    std::string lpm_type_text;  // "<null>" for none
};

std::vector<Question> s_questions;
// SetUp does not touch this value, so a test that registers Callback sets it before the analysis.
int s_answer = 0;

// Null strings are stored as "<null>", because a std::string cannot be built from a null pointer
// and the rows must tell null from empty text.
int Callback(const char *library, const char *component, Netlist *netlist, int has_lpm_type, const char *text)
{
    EXPECT_EQ(netlist, nullptr);
    s_questions.push_back({library ? library : "<null>", component ? component : "<null>", has_lpm_type,
                           text ? text : "<null>"});
    return s_answer;
}

class VhdlPrimitiveComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        s_questions.clear();
    }
    void TearDown() override
    {
        // Done here and not in the tests, so that a failed ASSERT, which leaves the test early,
        // cannot leave the callback registered for the next one.
        vhdl_file::RegisterPrimitiveComponentCallback(nullptr);
        RuntimeVariables::SetInt("vhdl_skip_full_association_checks", 1);
        vhdl_file::Reset();
    }
    // Joins errors and warnings as "id text" lines; an empty result means there were none.
    // VHDL-1284 is left out because it only says that a unit is ignored after errors reported
    // before it.
    static std::string Problems()
    {
        std::string lines;
        for (const RecordedMessage &m : RecordedMessages())
            if ((m.type == MESSAGE_ERROR || m.type == MESSAGE_WARNING) && m.id != "VHDL-1284")
                lines += m.id + " " + m.text + "\n";
        return lines;
    }
};

// The component text goes into the declarative part and must end its own line. The instance has no
// generic map, so lpm_type can only get its value from the default.
std::string Top(const std::string &component)
{
    return "entity top is end;\narchitecture rtl of top is\n  signal s : bit;\n" + component +
           "begin\n  u : prim port map (a => open, q => s);\nend;\n";
}

}  // namespace

TEST_F(VhdlPrimitiveComponentTest, TheCallbackDecides)
{
    const std::string kWithType =
        "  component Prim generic (lpm_type : string := \"LPM_ADD\"); port (a : in bit; q : out bit); end component;\n";
    // Tells the flag from the text: the generic exists, so has_lpm_type is 1, but without a
    // default the text arrives as null.
    const std::string kTypeWithoutDefault =
        "  component Prim generic (lpm_type : string); port (a : in bit; q : out bit); end component;\n";
    const std::string kPlain = "  component Prim port (a : in bit; q : out bit); end component;\n";
    const char *const kOpenPort = "VHDL-1768 formal port 'a' has no actual or default value\n";
    const struct {
        const char *what;
        std::string component;
        int answer;
        unsigned skip_full_checks;
        int asked;  // -1: not asked; else the has_lpm_type passed
        const char *lpm_type_text;
        std::string problems;
    } rows[] = {
        {"lpm_type, but the host says no", kWithType, 0, 1, 1, "\"LPM_ADD\"", kOpenPort},
        {"lpm_type, the host says yes", kWithType, 1, 1, 1, "\"LPM_ADD\"", ""},
        {"no lpm_type, the host says yes", kPlain, 1, 1, 0, "<null>", ""},
        {"no lpm_type, the host says no", kPlain, 0, 1, 0, "<null>", kOpenPort},
        {"lpm_type without default", kTypeWithoutDefault, 1, 1, 1, "<null>", ""},
        {"full association checks: nobody asked", kWithType, 1, 0, -1, "", kOpenPort},
    };
    // Registered once for all rows, so the rows also rely on Reset keeping the callback.
    vhdl_file::RegisterPrimitiveComponentCallback(Callback);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        s_questions.clear();
        s_answer = row.answer;
        RuntimeVariables::SetInt("vhdl_skip_full_association_checks", row.skip_full_checks);
        AnalyzeText("d.vhd", Top(row.component));
        // Put back before the checks, since the ASSERT below can leave the loop.
        RuntimeVariables::SetInt("vhdl_skip_full_association_checks", 1);
        EXPECT_EQ(Problems(), row.problems);
        if (row.asked < 0) {
            EXPECT_TRUE(s_questions.empty());
            continue;
        }
        // Asked for the generic map and for the port map, alike.
        ASSERT_FALSE(s_questions.empty());
        // The number of questions is left open; what counts is that they all agree. The component
        // is declared as Prim but asked for as "prim", in lower case.
        for (const Question &question : s_questions) {
            EXPECT_EQ(question.library, "work");
            EXPECT_EQ(question.component, "prim");
            EXPECT_EQ(question.has_lpm_type, row.asked);
            EXPECT_EQ(question.lpm_type_text, row.lpm_type_text);
        }
    }
}

TEST_F(VhdlPrimitiveComponentTest, WithoutCallbackTheReaderDecides)
{
    const std::string kWithType =
        "  component Prim generic (lpm_type : string := \"x\"); port (a : in bit; q : out bit); end component;\n";
    vhdl_file::RegisterPrimitiveComponentCallback(Callback);
    vhdl_file::RegisterPrimitiveComponentCallback(nullptr);
    EXPECT_EQ(vhdl_file::HasPrimitiveComponentCallback(), 0u);
    // With nothing registered the call answers 0, yet the analysis below reports no open port. An
    // absent callback is thus not the same as one that says no, which in the first row above does
    // bring VHDL-1768.
    EXPECT_EQ(vhdl_file::CallPrimitiveComponentCallback("wysiwyg", "x", nullptr, 1, nullptr), 0);
    AnalyzeText("d.vhd", Top(kWithType));
    EXPECT_EQ(Problems(), "");
    EXPECT_TRUE(s_questions.empty());
}
