/*
 * Checks BitArray by its results and by its stored size and words. Make turns a string of 0s and
 * 1s into an array, a test applies an operation, and Bits turns the outcome back into text, so one
 * string comparison covers contents and size together. Sizes that must be refused run under an
 * AssertRecorder, which collects the failed conditions for comparison.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Array.h"
#include "BitArray.h"
#include "assert_recorder.h"

// Sits at global scope, where a friend declaration can name it; inside the unnamed namespace it
// would be a different type.
struct BitArrayTestAccess {
    static unsigned Bits(const BitArray &b) { return b._num_bits; }
    static const unsigned *Words(const BitArray &b) { return b._val; }
};

namespace {

// The bit array as text, bit 0 first, and its size.
std::string Bits(const BitArray &b)
{
    std::string s;
    // Bounded by the stored size, not the last set bit, so trailing zeros show: "1100" and "110"
    // differ.
    for (unsigned i = 0; i < BitArrayTestAccess::Bits(b); i++) s += b.GetBit(i) ? '1' : '0';
    return s;
}

// The caller deletes the result. Its size is the text length, so "1100" gives four bits with bits
// 0 and 1 set.
BitArray *Make(const char *bits)
{
    BitArray *b = new BitArray((unsigned)std::strlen(bits));
    for (unsigned i = 0; bits[i]; i++)
        if (bits[i] == '1') b->SetBit(i);
    return b;
}

} // namespace

TEST(BitArrayTest, SizesAndWords)
{
    BitArray empty(0);
    EXPECT_EQ(BitArrayTestAccess::Words(empty), nullptr);
    EXPECT_EQ(empty.GetBit(0), 0u);
    // Clearing past the end must not grow the array, while setting bit 100 below grows it to 101
    // bits.
    empty.ClearBit(5);
    EXPECT_EQ(BitArrayTestAccess::Bits(empty), 0u);
    empty.SetBit(100);
    EXPECT_EQ(BitArrayTestAccess::Bits(empty), 101u);
    EXPECT_EQ(empty.GetBit(100), 1u);
    EXPECT_EQ(empty.GetBit(99), 0u);
    EXPECT_EQ(empty.GetBit(1000), 0u);

    BitArray b32(32);
    b32.SetBit(31);
    const unsigned *words = BitArrayTestAccess::Words(b32);
    EXPECT_EQ(words[0], 0x80000000u);
    EXPECT_EQ(words[1], 0u); // 32 bits take two words
    b32.ClearBit(31);
    EXPECT_EQ(b32.GetBit(31), 0u);

    BitArray *src = Make("10011");
    BitArray copied(*src);
    EXPECT_EQ(Bits(copied), "10011");
    delete src;
}

TEST(BitArrayTest, ResizeDiscardsDroppedBits)
{
    BitArray b(40);
    // Bits 30 to 39 straddle the word boundary at 32, so shrinking to 33 keeps one bit of the
    // second word.
    for (unsigned i = 30; i < 40; i++) b.SetBit(i);
    b.Resize(33);
    EXPECT_EQ(BitArrayTestAccess::Bits(b), 33u);
    EXPECT_EQ(b.GetBit(32), 1u);
    EXPECT_EQ(BitArrayTestAccess::Words(b)[1], 1u); // bits 33 to 39 cleared in the word
    // Growing again would bring bits 33 to 39 back if shrinking had only lowered the size.
    b.Resize(40);
    for (unsigned i = 33; i < 40; i++) EXPECT_EQ(b.GetBit(i), 0u) << i;
    b.Resize(31); // fewer words
    EXPECT_EQ(b.GetBit(30), 1u);
    b.Resize(100);
    for (unsigned i = 31; i < 100; i++) EXPECT_EQ(b.GetBit(i), 0u) << i;
    b.Resize(0);
    EXPECT_EQ(BitArrayTestAccess::Words(b), nullptr);

    AssertRecorder recorder;
    // The first size refused; the array must stay empty.
    b.Resize(1u << 30);
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"new_size < ( 1 << 30 )"}));
    EXPECT_EQ(BitArrayTestAccess::Bits(b), 0u);
    // The list is static, so it is emptied before the next expected failure.
    AssertRecorder::Failed().clear();
    BitArray kept(4);
    kept.SetBit(1);
    // Index plus one wraps to 0 in 32 bits, a size that would pass the check.
    kept.SetBit(0xFFFFFFFFu);
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"new_size < ( 1 << 30 )"}));
    EXPECT_EQ(Bits(kept), "0100");
}

TEST(BitArrayTest, Union)
{
    BitArray *a = Make("1100");
    BitArray *b = Make("001000001");
    a->Union(b);
    EXPECT_EQ(Bits(*a), "111000001");
    BitArray *one = Make("1");
    b->Union(one); // a smaller other keeps the size
    EXPECT_EQ(Bits(*b), "101000001");
    delete one;
    delete a;
    delete b;
}

TEST(BitArrayTest, IntersectAllAndUnionAll)
{
    struct Row {
        std::vector<const char *> elems; // null for a null element
        // As long as the shortest element; a null element or an empty list leaves no bits.
        const char *intersection;
        // As long as the longest element; null elements are passed over.
        const char *union_;
    } rows[] = {
        {{"1100", "101000"}, "1000", "111000"},
        {{"1111", "0110", "1100"}, "0100", "1111"},
        {{"1100", nullptr, "101000"}, "", "111000"},
        {{nullptr, "1100"}, "", "1100"},
        {{"0011"}, "0011", "0011"},
        {{}, "", ""},
    };
    for (const Row &row : rows) {
        Array arrays(1);
        for (const char *e : row.elems) arrays.InsertLast(e ? Make(e) : nullptr);
        std::string label;
        for (const char *e : row.elems) label += std::string(e ? e : "null") + " ";
        BitArray target(8);
        // A bit left over from the old contents would show in the result.
        target.SetBit(7);
        target.IntersectAll(&arrays);
        EXPECT_EQ(Bits(target), row.intersection) << label;
        BitArray target2(8);
        target2.SetBit(7);
        target2.UnionAll(&arrays);
        EXPECT_EQ(Bits(target2), row.union_) << label;
        for (unsigned i = 0; i < arrays.Size(); i++) delete (BitArray *)arrays.At(i);
    }
    BitArray target(3);
    target.SetBit(0);
    target.IntersectAll(nullptr);
    EXPECT_EQ(BitArrayTestAccess::Bits(target), 0u);
    target.SetBit(1);
    target.UnionAll(nullptr);
    EXPECT_EQ(BitArrayTestAccess::Bits(target), 0u);

    // The target itself as element 0 is kept, not copied over itself.
    BitArray *self = Make("1110");
    BitArray *other = Make("0111");
    Array arrays(2);
    arrays.InsertLast(self);
    arrays.InsertLast(other);
    self->IntersectAll(&arrays);
    EXPECT_EQ(Bits(*self), "0110");
    delete self;
    delete other;
}
