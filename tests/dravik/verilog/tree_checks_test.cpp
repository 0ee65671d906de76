// Shared checks of the tree base: the recursion guard of subprogram elaboration, the
// product-overflow test, UDP table symbols, streaming widths and constant bit texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTreeNode.h"
#include "tree_test_support.h"

namespace {

// Tests in this fixture compare the whole list from Texts(), so a missing message, an extra one or
// a changed order fails just as wrong text does.
class TreeChecksTest : public TreeBaseTest {
protected:
    static std::vector<std::string> Texts()
    {
        // Each entry is the message id, a blank and the text. The severity is left out, so a test
        // that cares about it has to look at the type of the recorded message itself.
        std::vector<std::string> texts;
        for (const RecordedMessage &m : RecordedMessages()) texts.push_back(m.id + " " + m.text);
        return texts;
    }
};

// Takes ownership of the text: it is copied before it is freed, so the caller must not use the
// pointer again. A null comes back as "<null>", which keeps it apart from an empty string.
std::string Take(char *text)
{
    std::string s = text ? text : "<null>";
    Strings::free(text);
    return s;
}

// ---- Recursion guard ----

TEST_F(TreeChecksTest, RecursionGuardAllowsLimitPlusOneActiveCalls)
{
    ASSERT_EQ(RuntimeVariables::GetInt("veri_max_stack_depth"), 900u);
    VeriVariable f(Strings::dup("f"));
    // With a limit of 900, pushes 1 to 901 succeed and number 902, made after the loop, is the
    // first one refused.
    for (unsigned i = 0; i < 901; i++) ASSERT_EQ(VeriNode::PushFuncStack(&f), 1u) << i;
    EXPECT_TRUE(RecordedMessages().empty());
    EXPECT_EQ(VeriNode::PushFuncStack(&f), 0u);
    EXPECT_EQ(Texts(), std::vector<std::string>{"VERI-1244 stack overflow on recursion of 'f'; limit of 900 was exceeded"});
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_ERROR);
    EXPECT_TRUE(VeriNode::IsInFuncStack(&f));
    // As many pops as successful pushes: the refused push left no entry behind. The stack is
    // reached through static calls and is not part of this fixture, so entries for the local f
    // have to be gone before the test returns.
    for (unsigned i = 0; i < 901; i++) VeriNode::PopFuncStack();
    EXPECT_FALSE(VeriNode::IsInFuncStack(&f));
}

TEST_F(TreeChecksTest, RecursionGuardBudgetRefusesOnlyRepeatingStacks)
{
    VeriVariable f(Strings::dup("f"));
    VeriVariable a(Strings::dup("a"));
    VeriVariable b(Strings::dup("b"));

    // a calls a non-recursive b 150000 times: past 100000 pushes the stack holds two
    // distinct names, so the budget doubles and nothing is refused.
    ASSERT_EQ(VeriNode::PushFuncStack(&a), 1u);
    // Each b is popped before the next is pushed, so the depth never passes 2 and the limit of 900
    // plays no part. What grows is the total number of pushes, 150001 with the one of a.
    for (unsigned i = 0; i < 150000; i++) {
        ASSERT_EQ(VeriNode::PushFuncStack(&b), 1u) << i;
        VeriNode::PopFuncStack();
    }
    VeriNode::PopFuncStack();
    EXPECT_TRUE(RecordedMessages().empty());

    // The last pop deleted the stack: the budget starts again at 100000, and f calling
    // itself (depth 2) more often is refused at the push that passes it.
    ASSERT_EQ(VeriNode::PushFuncStack(&f), 1u);
    unsigned refused_at = 0;
    // Here i is the number of the push since the stack was started: f was push 1, so the loop
    // begins at 2. With a budget of 100000, push 100001 is the first refused. The bound leaves one
    // push to spare, and refused_at stays 0 if none is refused.
    for (unsigned i = 2; i <= 100002 && !refused_at; i++) {
        if (!VeriNode::PushFuncStack(&f)) refused_at = i;
        else VeriNode::PopFuncStack();
    }
    EXPECT_EQ(refused_at, 100001u);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"VERI-1244 stack overflow on recursion of 'f'; limit of 100000 was exceeded"});
    // The refused entry is gone again: one pop empties the stack.
    VeriNode::PopFuncStack();
    EXPECT_FALSE(VeriNode::IsInFuncStack(&f));
}

// ---- Products ----

TEST_F(TreeChecksTest, MultiplyOverflowsIsExact)
{
    const int64_t min = INT64_MIN, max = INT64_MAX;
    struct Case {
        int64_t a, b;
        // The expected answers go by magnitude: a product overflows once its absolute value
        // reaches 2^63, whatever its sign. So INT64_MIN * 1 counts as an overflow although the
        // result itself would fit, while 3037000499 squared, 9223372030926249001, stays just below
        // the bound.
        unsigned overflows;
    } cases[] = {
        {int64_t(1) << 40, int64_t(1) << 30, 1},
        {int64_t(1) << 31, int64_t(1) << 31, 0},
        {4000000000LL, 4000000000LL, 1},          // both below 2^32, product above 2^63
        {-4000000000LL, 4000000000LL, 1},
        {3037000499LL, 3037000499LL, 0},          // the largest square that fits
        {3037000500LL, 3037000500LL, 1},
        {int64_t(1) << 31, int64_t(1) << 32, 1},  // exactly 2^63
        {max, 1, 0},
        {max, -1, 0},
        {min, 1, 1},                              // |INT64_MIN| is 2^63
        {min, 0, 0},
        {min, min, 1},
        {0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " * " + std::to_string(c.b));
        EXPECT_EQ(VeriNode::MultiplyOverflows(c.a, c.b), c.overflows);
        // The order of the factors must not matter, so each row is checked both ways round.
        EXPECT_EQ(VeriNode::MultiplyOverflows(c.b, c.a), c.overflows);
    }
}

// ---- UDP table symbols ----

TEST_F(TreeChecksTest, UdpSymbolOverlapAndEdgeDirection)
{
    // Two symbols overlap when some input could match both: 'b' stands for 0 or 1, so it meets '1'
    // but not 'x', while '?' meets 'x' too. The number 0 is an absent symbol, not the character
    // '0'; it overlaps another absent one but not '0'.
    struct Overlap {
        char a, b;
        unsigned overlaps;
    } overlaps[] = {
        {'?', 'x', 1}, {'r', 'f', 0}, {'p', 'L', 1}, {'b', 'x', 0}, {'0', '0', 1}, {'0', '1', 0},
        {'b', '1', 1}, {'*', 'r', 1}, {'n', 'f', 1}, {'p', 'n', 0}, {'0', 0, 0},   {0, 0, 1},
    };
    for (const Overlap &c : overlaps) {
        // An absent symbol is printed as '0', which keeps a null character out of the trace text.
        SCOPED_TRACE(std::string("symbols ") + (c.a ? c.a : '0') + " " + (c.b ? c.b : '0'));
        EXPECT_EQ(VeriNode::UdpSymbolsOverlap(c.a, c.b), c.overlaps);
        EXPECT_EQ(VeriNode::UdpSymbolsOverlap(c.b, c.a), c.overlaps);
    }
    // Case matters: 'p' is a rising edge and 'P' a falling one. '*' has no direction of its own,
    // although it overlaps 'r' in the table above.
    const std::string rising = "BDEQVpr", falling = "FIJPUfn", neither = "CHKL*01x?b";
    for (char c : rising) EXPECT_EQ(VeriNode::UdpEdgeDirection(c), 'r') << c;
    for (char c : falling) EXPECT_EQ(VeriNode::UdpEdgeDirection(c), 'f') << c;
    for (char c : neither) EXPECT_EQ(VeriNode::UdpEdgeDirection(c), 0) << c;

    EXPECT_EQ(VeriNode::IsAssertionControlTask(VeriNode::GetSystemFunctionId("assertoff")), 1u);
    EXPECT_EQ(VeriNode::IsAssertionControlTask(VeriNode::GetSystemFunctionId("asserton")), 1u);
    EXPECT_EQ(VeriNode::IsAssertionControlTask(VeriNode::GetSystemFunctionId("assertkill")), 0u);
}

// ---- Streaming widths ----

// An expression of a given size that may be a streaming concatenation.
class SizedExpression : public VeriExpression {
public:
    // The size is handed back unchanged by SizeSign, whatever frame or constraint is passed. A
    // negative size carries a sign, and its magnitude is the width: -16 is 16 bits wide.
    SizedExpression(int size, unsigned streaming) : _size(size), _streaming(streaming) {}
    unsigned GetClassId() const override { return 0; }
    unsigned IsStreamingConcat() const override { return _streaming; }
    int64_t SizeSign(VeriConstEvalFrame *, const VeriConstraint *) const override { return _size; }

private:
    int _size;
    unsigned _streaming;
};

TEST_F(TreeChecksTest, StreamingConcatenationWiderThanTheOtherSide)
{
    // Only a streaming side that is wider than the other is reported: a stream of -16 is 16 bits
    // and too wide for a target of 8. A size of 0 on either side silences the check, and two plain
    // sides are not compared at all. When both sides stream, the row with the wider target gives
    // the message about the value alone.
    struct Case {
        int target_size;
        unsigned target_streams;
        int value_size;
        unsigned value_streams;
        std::vector<std::string> messages;
    } cases[] = {
        {16, 1, 8, 0, {"VERI-1467 width of stream is larger than width of value"}},
        {8, 0, -16, 1, {"VERI-1467 width of stream is larger than width of target"}},
        {-16, 1, 8, 1, {"VERI-1467 width of stream is larger than width of value"}},
        {8, 1, 8, 0, {}},
        {16, 1, 0, 0, {}},
        {0, 0, 16, 1, {}},
        {16, 0, 8, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.target_size) + " <- " + std::to_string(c.value_size));
        // Without this the messages of earlier rows would still be in the list that Texts()
        // returns.
        ResetMessagePrinterForTest();
        SizedExpression target(c.target_size, c.target_streams), value(c.value_size, c.value_streams);
        VeriNode::CheckStreamingWidths(&target, &value);
        EXPECT_EQ(Texts(), c.messages);
    }
    // The last row recorded nothing, so the list is still empty here and any message would have to
    // come from this call.
    VeriNode::CheckStreamingWidths(nullptr, nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{});
}

// ---- Interface port type mismatch ----

// An interface unit named T in a library of its own.
struct LibraryUnit {
    explicit LibraryUnit(const char *library_name) : library(library_name)
    {
        // The identifier comes first because both the scope and the module are built on it.
        id = new VeriInterfaceId(Strings::dup("T"));
        unit = new VeriModule(id, nullptr, nullptr, nullptr, new VeriScope(nullptr, id));
        unit->SetLibrary(&library);
    }
    ~LibraryUnit()
    {
        // The unit is detached from the library before anything is deleted. The library is a
        // member, so it is destroyed only after this body has run.
        unit->SetLibrary(nullptr);
        delete id;
        delete unit;
    }
    VeriLibrary library;
    VeriInterfaceId *id;
    VeriModule *unit;
};

TEST_F(TreeChecksTest, PortTypeMismatchNamesTheLibrariesOfSameNamedTypes)
{
    // The report is a member function, so some node is needed to call it on.
    VeriNullStatement node;
    VeriVariable port(Strings::dup("p"));
    LibraryUnit l1("L1"), l2("L2");
    // Five calls give three messages. Libraries are named only when both types have identifiers
    // and these lie in different libraries, so l1 against itself prints none. A type without an
    // identifier is shown by its plain name, and a null port reports nothing.
    node.ReportPortTypeMismatch(&port, l1.id, nullptr, l2.id, nullptr);
    node.ReportPortTypeMismatch(&port, l1.id, nullptr, l1.id, nullptr);
    node.ReportPortTypeMismatch(&port, nullptr, "A", l2.id, nullptr);
    node.ReportPortTypeMismatch(&port, nullptr, "A", nullptr, "B");   // no type identifier: nothing
    node.ReportPortTypeMismatch(nullptr, l1.id, nullptr, l2.id, nullptr);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "VERI-1276 formal port 'p' of type 'T' from library 'L1' does not match with actual type "
                           "'T' from library 'L2'",
                           "VERI-1276 formal port 'p' of type 'T' does not match with actual type 'T'",
                           "VERI-1276 formal port 'p' of type 'A' does not match with actual type 'T'",
                       }));
}

// ---- Constant bit texts ----

TEST_F(TreeChecksTest, ValueToBinaryString)
{
    // A real becomes a 32-bit integer in two's complement: -2.4 gives -2, which is 31 ones and a
    // zero. A based number keeps its own width of four along with its x and z digits.
    VeriReal real(-2.4);
    VeriBasedNumber based("4'b1x0z");
    EXPECT_EQ(Take(VeriNode::ValueToBinaryString(&real)), "11111111111111111111111111111110");
    EXPECT_EQ(Take(VeriNode::ValueToBinaryString(&based)), "1x0z");
    EXPECT_EQ(Take(VeriNode::ValueToBinaryString(nullptr)), "<null>");
}

} // namespace
