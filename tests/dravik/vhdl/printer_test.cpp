// The VHDL source text of expressions: every operator in its own parentheses, literals as the
// edition prints them, names, aggregates, associations and ranges; a long operator chain
// prints without deep recursion; a tree deeper than the thread's stack prints what has room and
// reports the rest once.
#include <pthread.h>

#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Array.h"
#include "Message.h"
#include "Protect.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlStatement.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

class VhdlPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        vhdl_file::SetAnalysisDialect(0);
        vhdl_file::Reset();
    }
};

// The printed text of the expression parsed under the dialect, printed under print_dialect
// (the edition of the unit it stands in).
std::string Printed(const std::string &text, int dialect = 0, int print_dialect = -1)
{
    VhdlExpression *expression = vhdl_file::AnalyzeExpr(text.c_str(), dialect, 0);
    if (!expression) return "(no expression)";
    const int saved = vhdl_file::GetAnalysisDialect();
    vhdl_file::SetAnalysisDialect(print_dialect < 0 ? dialect : print_dialect);
    std::ostringstream out;
    expression->PrettyPrint(out, 0);
    vhdl_file::SetAnalysisDialect(saved);
    VhdlTreeNode::DeleteNode(expression);
    return out.str();
}

TEST_F(VhdlPrinterTest, ExpressionsPrintAsSourceText)
{
    const struct {
        const char *text, *printed;
        int dialect, print_dialect = -1;
    } rows[] = {
        {"a + b * c", "(a + (b * c))", 0},
        {"(a + b) * c", "((a + b) * c)", 0},
        {"-a", "(- a)", 0},
        {"not a and b", "((not a) and b)", 0},
        {"abs x * 2", "((abs x) * 2)", 0},
        {"?? a", "(?? a)", 3},
        // Before VHDL-2019 a value prints within 32 bits.
        {"3000000000", "3000000000", 4, 0},
        {"4294967296", "2147483647", 4, 0},
        {"4294967296", "4294967296", 4},
        {"16#FF#", "255", 0},
        {"2.50", "2.5", 0},
        // A real prints in the fewest digits that read back to its value, with an exponent
        // when that is shorter.
        {"1.0e10", "1.0E10", 0},
        {"1.0e2", "100.0", 0},
        {"3.14159265358979323846", "3.141592653589793", 0},
        {"0.1", "0.1", 0},
        {"1.5e-7", "1.5E-7", 0},
        {"2#1.1#E3", "12.0", 0},
        {"10 ns", "10 ns", 0},
        {"'x'", "'x'", 0},
        {"\"a\"\"b\"", "\"a\"\"b\"", 0},
        {"\"\"", "\"\"", 0},
        {"X\"0F\"", "X\"0F\"", 0},
        {"rec.field.sub", "rec.field.sub", 0},
        {"f(a, b => 2)", "f(a, b => 2)", 0},
        {"v(7 downto 0)", "v(7 downto 0)", 0},
        {"s'range", "s'range", 0},
        {"s'length(1)", "s'length(1)", 0},
        {"(others => '0')", "(others => '0')", 0},
        {"(1 | 2 => a, 3 to 4 => b, others => c)", "(1|2 => a,3 to 4 => b,others => c)", 0},
        {"t'(a, b)", "t'(a,b)", 0},
        {"new t'(x)", "new t'(x)", 0},
        {"null", "null", 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Printed(row.text, row.dialect, row.print_dialect), row.printed);
    }
}

// A left-deep chain as long as a generated parameter value may be.
TEST_F(VhdlPrinterTest, ALongChainPrintsInALoop)
{
    const unsigned terms = 200000;
    std::string text = "a";
    for (unsigned i = 1; i < terms; i++) text += " + a";
    std::string expected(terms - 1, '(');
    expected += "a";
    for (unsigned i = 1; i < terms; i++) expected += " + a)";
    EXPECT_TRUE(Printed(text) == expected);
}

// A unit prints in the edition it was analysed in, whatever edition is in force, and puts the
// edition in force back; a node prints to a string as to a stream.
TEST_F(VhdlPrinterTest, AUnitPrintsInItsOwnEdition)
{
    const char text[] = "package p is\n    constant c : integer := 4294967296;\nend package;\n";
    const struct {
        int analysed, in_force;
        const char *line;
    } rows[] = {
        {4, 0, "    constant c : integer := 4294967296;\n"},
        {4, 1, "    constant c : integer := 4294967296;\n"},
        {4, 3, "    constant c : integer := 4294967296;\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.in_force);
        vhdl_file::Reset();
        ASSERT_EQ(AnalyzeText("p.vhd", text, row.analysed), 1u);
        const VhdlPrimaryUnit *unit = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("p");
        ASSERT_NE(unit, nullptr);
        vhdl_file::SetAnalysisDialect(row.in_force);
        std::ostringstream out;
        unit->PrettyPrint(out, 0);
        EXPECT_EQ(vhdl_file::GetAnalysisDialect(), row.in_force);
        EXPECT_EQ(out.str(), std::string("package p is\n") + row.line + "end p ;\n\n");
        char *copy = VhdlTreeNode::PrettyPrintToString(unit);
        EXPECT_EQ(std::string(copy), out.str());
        Strings::free(copy);
    }
    char *empty = VhdlTreeNode::PrettyPrintToString(nullptr);
    EXPECT_EQ(std::string(empty), "");
    Strings::free(empty);
    // Levels beyond 20 indent by the whole 80 blanks.
    EXPECT_EQ(std::string(VhdlNode::PrintLevel(25)), std::string(80, ' '));
    EXPECT_EQ(std::string(VhdlNode::PrintLevel(3)), std::string(12, ' '));
}

// The reader marks the labels it makes up for unlabelled statements and loops, and no written
// label; the printer leaves the marked ones out while vhdl_do_not_print_implicit_labels is set,
// read at each print.
TEST_F(VhdlPrinterTest, MadeUpLabelsAreMarkedAndLeftOutWhileAsked)
{
    const char text[] = "entity e is port (a : in bit; b : out bit); end entity;\n"
                        "architecture x of e is\n    signal s : bit;\nbegin\n    s <= a;\n    w : b <= s;\n"
                        "    process (s) begin for i in 0 to 1 loop end loop; end process;\nend architecture;\n";
    RuntimeVariables::SetInt("vhdl_create_implicit_labels", 1);
    const unsigned analysed = AnalyzeText("e.vhd", text, 0);
    RuntimeVariables::SetInt("vhdl_create_implicit_labels", 0);
    ASSERT_EQ(analysed, 1u);
    const VhdlPrimaryUnit *entity = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("e");
    ASSERT_NE(entity, nullptr);
    const VhdlSecondaryUnit *arch = entity->GetSecondaryUnit("x");
    ASSERT_NE(arch, nullptr);
    const Array *statements = arch->GetStmtPart();
    ASSERT_NE(statements, nullptr);
    ASSERT_EQ(statements->Size(), 3u);
    const unsigned marked[] = {1, 0, 1};
    for (unsigned i = 0; i < 3; i++) {
        const VhdlIdDef *label = ((const VhdlStatement *)statements->At(i))->GetLabel();
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->IsImplicitLabel(), marked[i]) << label->Name();
    }
    const struct {
        int leave_out;
        bool made_up_printed;
    } rows[] = {{1, false}, {0, true}, {1, false}, {0, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.leave_out);
        RuntimeVariables::SetInt("vhdl_do_not_print_implicit_labels", row.leave_out);
        char *printed = VhdlTreeNode::PrettyPrintToString(arch);
        const std::string out(printed ? printed : "");
        Strings::free(printed);
        EXPECT_NE(out.find("    w : b <= s;"), std::string::npos) << out;
        EXPECT_EQ(out.find("_P0 : s <= a;") != std::string::npos, row.made_up_printed) << out;
        EXPECT_EQ(out.find("_L0 : for i in") != std::string::npos, row.made_up_printed) << out;
    }
    RuntimeVariables::SetInt("vhdl_do_not_print_implicit_labels", 0);
}

// A map breaks after every limit-th association, the limit read at each print.
TEST_F(VhdlPrinterTest, MapsBreakAtTheLimitInForceWhenPrinted)
{
    const char text[] = "entity leaf is port (p0, p1, p2, p3 : in bit := '0'); end entity;\n"
                        "architecture a of leaf is begin end architecture;\n"
                        "entity top is end entity;\narchitecture a of top is\n    signal s : bit;\nbegin\n"
                        "    u : entity work.leaf port map (p0 => s, p1 => s, p2 => s, p3 => s);\nend architecture;\n";
    ASSERT_EQ(AnalyzeText("maps.vhd", text, 0), 1u);
    const VhdlPrimaryUnit *top = vhdl_file::GetLibrary("work", 1)->GetPrimUnit("top");
    ASSERT_NE(top, nullptr);
    const VhdlSecondaryUnit *arch = top->GetSecondaryUnit("a");
    ASSERT_NE(arch, nullptr);
    const int saved = RuntimeVariables::GetInt("vhdl_print_max_comma_list_count");
    const struct {
        int limit;
        const char *map;
    } rows[] = {
        {2, "port map (p0 => s, p1 => s, \n        p2 => s, p3 => s);"},
        {10, "port map (p0 => s, p1 => s, p2 => s, p3 => s);"},
        {1, "port map (\n        p0 => s, \n        p1 => s, \n        p2 => s, \n        p3 => s);"},
        {2, "port map (p0 => s, p1 => s, \n        p2 => s, p3 => s);"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.limit);
        RuntimeVariables::SetInt("vhdl_print_max_comma_list_count", row.limit);
        char *printed = VhdlTreeNode::PrettyPrintToString(arch);
        const std::string out(printed ? printed : "");
        Strings::free(printed);
        EXPECT_NE(out.find(row.map), std::string::npos) << out;
    }
    RuntimeVariables::SetInt("vhdl_print_max_comma_list_count", saved);
}

// Nested calls f(f(...)) deeper than a small stack holds as recursion, and operators nested on
// the right as deep, printed to strings on a large and a small stack.
TEST_F(VhdlPrinterTest, ADeepTreePrintsWhatTheStackHolds)
{
    const unsigned depth = 4000;
    std::string calls, right;
    for (unsigned i = 0; i < depth; i++) calls += "f(";
    calls += "a" + std::string(depth, ')');
    for (unsigned i = 0; i < depth; i++) right += "a+(";
    right += "a" + std::string(depth, ')');
    std::string expected_right;
    for (unsigned i = 0; i < depth; i++) expected_right += "(a + ";
    expected_right += "a" + std::string(depth, ')');

    VhdlExpression *call_tree = nullptr, *right_tree = nullptr;
    OnStackOf(8u << 20, [&] {
        call_tree = vhdl_file::AnalyzeExpr(calls.c_str(), 3, 0);
        right_tree = vhdl_file::AnalyzeExpr(right.c_str(), 3, 0);
    });
    ASSERT_NE(call_tree, nullptr);
    ASSERT_NE(right_tree, nullptr);
    const auto print = [](const VhdlExpression *tree, size_t stack) {
        std::string text;
        OnStackOf(stack, [&] {
            char *copy = VhdlTreeNode::PrettyPrintToString(tree);
            text = copy;
            Strings::free(copy);
        });
        return text;
    };
    const auto refusals = [] {
        unsigned count = 0;
        for (const RecordedMessage &message : RecordedMessages())
            count += message.id == "VERI-2616" &&
                     message.text == "stack overflow on recursion of 'expression'; the stack of 256 KB has no room for a deeper level";
        return count;
    };
    const struct {
        const char *name;
        size_t stack;
        bool whole;
    } rows[] = {{"large", 8u << 20, true}, {"small", 256u << 10, false}, {"small again", 256u << 10, false}};
    unsigned reported = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string printed = print(call_tree, row.stack);
        if (row.whole) {
            EXPECT_TRUE(printed == calls);
        } else {
            // The outer calls print; one refusal for each print.
            EXPECT_LT(printed.size(), calls.size());
            EXPECT_EQ(printed.compare(0, 20, calls, 0, 20), 0);
            reported++;
        }
        EXPECT_EQ(refusals(), reported);
        // Operator chains need no recursion: whole on any stack.
        EXPECT_TRUE(print(right_tree, row.stack) == expected_right);
        EXPECT_EQ(refusals(), reported);
    }
    VhdlTreeNode::DeleteNode(call_tree);
    VhdlTreeNode::DeleteNode(right_tree);
}

// Supplies the same plain text for every envelope.
class PlainStore : public Protect {
public:
    explicit PlainStore(const char *plain) : _plain(plain) {}
    unsigned AddDirective(const char *, const char *, unsigned, unsigned, unsigned, unsigned) override { return 1; }
    char *Decrypt() override { return Strings::dup(_plain); }
    unsigned IsActive() const override { return 1; }

private:
    const char *_plain;
};

// What an envelope supplied never prints: each of its units prints the marker alone, also
// when printed to a string; the units around it print as usual.
TEST_F(VhdlPrinterTest, ProtectedUnitsPrintTheMarkerOnly)
{
    PlainStore store("library ieee;\nuse ieee.std_logic_1164.all;\n"
                     "entity secret is\n    port (k : in std_logic);\nend entity;\n"
                     "architecture hidden of secret is\n    signal key : std_logic := '1';\nbegin\nend architecture;\n");
    vhdl_file::SetProtect(&store);
    ASSERT_EQ(AnalyzeText("p.vhd", "`protect begin_protected\n`protect data_block\nxx\n`protect end_protected\n"
                                   "entity open_one is\nend entity;\n"),
              1u);
    vhdl_file::SetProtect(nullptr);
    const VhdlLibrary *work = vhdl_file::GetLibrary("work", 1);
    const struct {
        const char *unit, *printed;
    } rows[] = {
        // The entity and its architecture, each a marker.
        {"secret", " -- protected rtl \n -- protected rtl \n"},
        {"open_one", "entity open_one is\nend open_one ;\n\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.unit);
        const VhdlPrimaryUnit *unit = work->GetPrimUnit(row.unit);
        ASSERT_NE(unit, nullptr);
        std::ostringstream out;
        unit->PrettyPrint(out, 0);
        EXPECT_EQ(out.str(), row.printed);
        char *copy = VhdlTreeNode::PrettyPrintToString(unit);
        EXPECT_EQ(std::string(copy), row.printed);
        Strings::free(copy);
    }
}

}  // namespace
