// Frames of constant evaluation: values stored for identifiers of every declared kind,
// fitted to their width and signedness; lookups through the chain; constraints, pending
// disables and jumps; the caches and their modes; and bits written into a range.
#include <gtest/gtest.h>

#include <string>

#include "Strings.h"
#include "VeriBaseValue.h"
#include "value_helpers.h"

namespace {

using namespace value_test;

class EvalFrame : public ValueUnit {};

TEST_F(EvalFrame, ValuesAreFittedToTheirIdentifiers)
{
    const struct {
        const char *what;
        const char *id;
        VeriBaseValue *(*value)();
        unsigned with_type;    // the declared type given with the value
        unsigned same_object;  // the value given is the one stored
        unsigned kind;
        std::string image;
    } cases[] = {
        {"integer for a genvar", "g", []() -> VeriBaseValue * { return new VeriInteger(5); }, 0, 1, 0, "5"},
        {"integer for an int", "i", []() -> VeriBaseValue * { return new VeriInteger(5); }, 1, 1, 0, "5"},
        {"integer for an integer", "n", []() -> VeriBaseValue * { return new VeriInteger(-5); }, 0, 1, 0, "-5"},
        {"integer for logic [3:0]", "v4", []() -> VeriBaseValue * { return new VeriInteger(5); }, 0, 0, 2, "4'b0101"},
        {"integer for logic [3:0] with its type", "v4", []() -> VeriBaseValue * { return new VeriInteger(5); }, 1, 0, 2, "4'b0101"},
        {"8 bits for logic [3:0]", "v4", [] { return Number("8'b11110000"); }, 1, 0, 2, "4'b0000"},
        {"short unsigned number for logic signed [3:0]", "s4", [] { return Number("2'b11"); }, 1, 0, 2, "4'sb0011"},
        {"short signed number for logic [3:0]", "v4", [] { return Number("2'sb11"); }, 1, 0, 2, "4'b1111"},
        {"3 characters for bit [23:0]", "b24", []() -> VeriBaseValue * { return new VeriAsciiString("abc"); }, 1, 0, 3, "abc"},
        {"3 characters for bit [19:0]", "b20", []() -> VeriBaseValue * { return new VeriAsciiString("abc"); }, 1, 0, 2,
         "20'b00010110001001100011"},
        {"x for a two-state bit [19:0]", "b20", [] { return Number("4'bx1x1"); }, 1, 0, 2, "20'b00000000000000000101"},
        {"number for a string", "str", [] { return Number("8'b01000001"); }, 0, 1, 2, "8'b01000001"},
        {"real for a real", "r", []() -> VeriBaseValue * { return new VeriReal(0.5); }, 0, 1, 1, "0.5"},
        {"array for an array", "a3", [] { return ArrayOf({new VeriInteger(1)}); }, 1, 1, 5, "<null>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        VeriConstEvalFrame frame(nullptr);
        VeriBaseValue *value = c.value();
        EXPECT_EQ(frame.SetValue(Id(c.id), value, c.with_type ? NewTypeOf(c.id) : nullptr, 0), 1u);
        const VeriBaseValue *stored = frame.GetLocalValue(Id(c.id));
        ASSERT_NE(stored, nullptr);
        if (c.same_object) {
            EXPECT_EQ(stored, value);
        }
        EXPECT_EQ(stored->Type(), c.kind);
        EXPECT_EQ(ImageOf(stored), c.image);
    }

    // Kept as given on request; the constraint given stays with the frame.
    VeriConstEvalFrame frame(nullptr);
    VeriBaseValue *wide = Number("8'b11110000");
    EXPECT_EQ(frame.SetValue(Id("v4"), wide, nullptr, 1), 1u);
    EXPECT_EQ(frame.GetLocalValue(Id("v4")), wide);
    // Storing again deletes the first value; the very value held stays.
    EXPECT_EQ(frame.SetValue(Id("v4"), new VeriInteger(1), NewTypeOf("v4"), 0), 1u);
    VeriBaseValue *held = frame.GetLocalValue(Id("v4"));
    EXPECT_EQ(ImageOf(held), "4'b0001");
    EXPECT_EQ(frame.SetValue(Id("v4"), held, nullptr, 0), 1u);
    EXPECT_EQ(frame.GetLocalValue(Id("v4")), held);
    EXPECT_EQ(ImageOf(held), "4'b0001");
    // A second constraint is deleted, the first kept.
    const VeriConstraint *first = frame.GetConstraint(Id("v4"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(frame.SetValue(Id("v4"), new VeriInteger(2), NewTypeOf("v4"), 0), 1u);
    EXPECT_EQ(frame.GetConstraint(Id("v4")), first);
    // No identifier: nothing stored, the value and constraint consumed.
    EXPECT_EQ(frame.SetValue(nullptr, new VeriInteger(1), NewTypeOf("v4"), 0), 0u);
}

TEST_F(EvalFrame, DefaultsAndEnumerationSignedness)
{
    VeriConstEvalFrame frame(nullptr);
    // No value: the default of the declared type.
    EXPECT_EQ(frame.SetValue(Id("v4"), nullptr, nullptr, 0), 1u);
    EXPECT_EQ(ImageOf(frame.GetLocalValue(Id("v4"))), "4'bxxxx");
    EXPECT_EQ(frame.SetValue(Id("b20"), nullptr, NewTypeOf("b20"), 0), 1u);
    EXPECT_EQ(Bits(frame.GetLocalValue(Id("b20"))), std::string(20, '0'));
    // A type without a default value (a bare range) still declares the identifier: the
    // entry holds none.
    EXPECT_EQ(frame.SetValue(Id("dyn"), nullptr, new VeriRangeConstraint(0, 3), 0), 1u);
    EXPECT_EQ(frame.GetLocalValue(Id("dyn")), nullptr);
    EXPECT_NE(frame.GetConstraint(Id("dyn")), nullptr);
    // An identifier without a declared type has no default.
    EXPECT_EQ(frame.SetValue(Id("t"), nullptr, nullptr, 0), 0u);

    // An enumeration literal keeps its signedness; a plain number takes the enumeration's.
    VeriBaseValue *literal = new VeriEnumVal(Id("B"), Number("32'b1"));
    EXPECT_EQ(frame.SetValue(Id("s"), literal, NewTypeOf("s"), 0), 1u);
    EXPECT_EQ(frame.GetLocalValue(Id("s")), literal);
    EXPECT_EQ(literal->GetEnumValue()->IsSigned(), 0u);
    EXPECT_EQ(frame.SetValue(Id("s"), Number("4'b0010"), nullptr, 0), 1u);
    const VeriBaseValue *number = frame.GetLocalValue(Id("s"));
    EXPECT_EQ(number->IsSigned(), TypeOf("s")->IsSigned());
    EXPECT_EQ(number->Integer(), 2);
}

TEST_F(EvalFrame, LookupsThroughTheChain)
{
    VeriConstEvalFrame parent(nullptr);
    parent.SetValue(Id("i"), new VeriInteger(1), nullptr, 0);
    parent.SetValue(Id("n"), new VeriInteger(2), NewTypeOf("n"), 0);
    {
        VeriConstEvalFrame child(&parent);
        EXPECT_EQ(child.GetValue(Id("i"))->Integer(), 1);
        EXPECT_EQ(child.GetLocalValue(Id("i")), nullptr);
        EXPECT_EQ(child.GetConstraint(Id("n")), parent.GetConstraint(Id("n")));
        // A child's entry shadows the parent's, an entry without a value too.
        child.SetValue(Id("i"), new VeriInteger(3), nullptr, 0);
        EXPECT_EQ(child.GetValue(Id("i"))->Integer(), 3);
        child.SetValue(Id("dyn"), nullptr, new VeriRangeConstraint(0, 3), 0);
        parent.SetValue(Id("dyn"), ArrayOf({}), nullptr, 1);
        EXPECT_EQ(child.GetValue(Id("dyn")), nullptr);
        EXPECT_NE(parent.GetValue(Id("dyn")), nullptr);
        // The parent's value given to the child is copied, not taken.
        VeriBaseValue *parents = parent.GetValue(Id("n"));
        child.SetValue(Id("n"), parents, nullptr, 1);
        EXPECT_NE(child.GetLocalValue(Id("n")), parents);
        EXPECT_EQ(parent.GetLocalValue(Id("n")), parents);
        EXPECT_EQ(child.GetLocalValue(Id("n"))->Integer(), 2);
    }
    EXPECT_EQ(parent.GetValue(Id("i"))->Integer(), 1);
    // Taking and removing.
    Value taken(parent.TakeValue(Id("i")));
    EXPECT_EQ(taken->Integer(), 1);
    EXPECT_EQ(parent.GetValue(Id("i")), nullptr);
    EXPECT_EQ(parent.RemoveValue(Id("n")), 1u);
    EXPECT_EQ(parent.RemoveValue(Id("n")), 0u);
    EXPECT_EQ(parent.RemoveValue(nullptr), 0u);
    EXPECT_EQ(parent.TakeValue(Id("n")), nullptr);
}

TEST_F(EvalFrame, DisablesAndJumps)
{
    VeriConstEvalFrame parent(nullptr);
    VeriConstEvalFrame child(&parent);
    VeriIdDef *block = Id("blk");
    ASSERT_TRUE(block && block->IsBlockId());
    // Neither a block that is not active nor a task can be disabled.
    VeriConstEvalFrame::Disable(&child, block);
    EXPECT_EQ(child.IsJumpPending(), 0u);
    parent.AddActiveBlock(Id("t"));
    VeriConstEvalFrame::Disable(&child, Id("t"));
    EXPECT_EQ(child.IsJumpPending(), 0u);
    // A block active in the parent: the disable is pending in the child until it is left.
    parent.AddActiveBlock(block);
    VeriConstEvalFrame::Disable(&child, block);
    EXPECT_EQ(child.IsJumpPending(), 1u);
    EXPECT_EQ(child.GetDisabledBlock(), block);
    EXPECT_EQ(parent.IsJumpPending(), 0u);
    child.RemoveActiveBlock(block);
    EXPECT_EQ(child.IsJumpPending(), 0u);
    child.SetJump(461);
    EXPECT_EQ(child.IsJumpPending(), 1u);
    EXPECT_EQ(child.GetJump(), 461u);
    child.SetJump(0);
    EXPECT_EQ(child.IsJumpPending(), 0u);
}

TEST_F(EvalFrame, CachesKeepToTheirModes)
{
    int node_a = 0, node_b = 0;
    VeriConstEvalFrame frame(nullptr);
    Value five(new VeriInteger(5));
    // Values are cached only in value-cache mode, the first one per node.
    frame.CacheValue(&node_a, five.get());
    EXPECT_EQ(frame.GetCachedValue(&node_a), nullptr);
    frame.SetValueCacheMode(1);
    frame.CacheValue(&node_a, five.get());
    Value six(new VeriInteger(6));
    frame.CacheValue(&node_a, six.get());
    {
        VeriConstEvalFrame child(&frame);
        EXPECT_EQ(child.IsValueCacheMode(), 1u);
        Value cached(child.GetCachedValue(&node_a));
        ASSERT_NE(cached, nullptr);
        EXPECT_NE(cached.get(), five.get());
        EXPECT_EQ(cached->Integer(), 5);
    }
    frame.ClearValueCache();
    EXPECT_EQ(frame.GetCachedValue(&node_a), nullptr);

    // Sizes and real-operand flags only in size-cache mode outside inside lists.
    frame.CacheSizeSign(&node_a, -8);
    EXPECT_EQ(frame.GetCachedSizeSign(&node_a), 0);
    EXPECT_EQ(frame.GetCachedRealOperand(&node_a), -1);
    frame.SetSizeCacheMode();
    frame.CacheSizeSign(&node_a, -8);
    frame.CacheSizeSign(&node_a, 16);
    frame.CacheRealOperand(&node_b, 0);
    VeriConstEvalFrame child(&frame);
    EXPECT_EQ(child.IsSizeCacheMode(), 1u);
    EXPECT_EQ(child.GetCachedSizeSign(&node_a), -8);
    EXPECT_EQ(child.GetCachedRealOperand(&node_b), 0);
    EXPECT_EQ(child.GetCachedRealOperand(&node_a), -1);
    child.EnterInsideCondition();
    EXPECT_EQ(child.GetCachedSizeSign(&node_a), -8);   // the parent is outside
    frame.EnterInsideCondition();
    EXPECT_EQ(child.GetCachedSizeSign(&node_a), 0);
    VeriConstEvalFrame grandchild(&frame);
    EXPECT_EQ(grandchild.WithinInsideCondition(), 1u);
    grandchild.CacheSizeSign(&node_b, 4);
    frame.LeaveInsideCondition();
    EXPECT_EQ(frame.GetCachedSizeSign(&node_b), 0);
    EXPECT_EQ(frame.WithinInsideCondition(), 0u);
}

TEST(EvalFrameBits, InsertBits)
{
    const struct {
        const char *what;
        std::string target;
        const char *bits;
        int left, right, msb, lsb;
        unsigned is_signed;
        std::string result;   // the image of the number, "<none>" for none
        std::string after;    // the target afterwards
    } cases[] = {
        {"descending 3 to 1", "00000000", "101", 3, 1, 7, 0, 0, "8'b00001010", "00001010"},
        {"ascending 1 to 3", "00000000", "101", 1, 3, 0, 7, 0, "8'b01010000", "01010000"},
        {"one index", "0000", "01", 2, 2, 3, 0, 1, "4'sb0100", "0100"},
        {"value shorter than the range", "0000", "1", 3, 0, 3, 0, 0, "4'b0001", "0001"},
        {"a member of a packed structure", "00000000", "1111", 4, 7, 0, 7, 0, "8'b00001111", "00001111"},
        {"above the target", "0000", "11", 5, 4, 3, 0, 0, "<none>", "0000"},
        {"below an ascending target", "0000", "11", -1, 1, 0, 3, 0, "<none>", "0000"},
        {"empty target", "", "1", 0, 0, 0, 0, 0, "<none>", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        char *target = Strings::dup(c.target.c_str());
        Value number(VeriConstEvalFrame::InsertBits(nullptr, target, c.bits, c.left, c.right, c.msb, c.lsb, c.is_signed));
        EXPECT_EQ(ImageOf(number.get()), c.result);
        EXPECT_EQ(std::string(target), c.after);
        Strings::free(target);
    }
}

} // namespace
