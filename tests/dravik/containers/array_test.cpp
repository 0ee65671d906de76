/*
 * Checks how Array stores pointers: growth of its capacity, shifting inserts, copies, slices,
 * removal and walking. Num turns small integers into pointers and Elements turns them back, so
 * contents compare as lists of numbers and no element is dereferenced. The misuse cases create an
 * AssertRecorder first, then compare the texts of the failed assertions in call order and check
 * what the array holds afterwards. A reworded or reordered assertion in Array therefore breaks
 * these tests even when its behaviour is unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Array.h"
#include "assert_recorder.h"

// Kept outside the unnamed namespace: a friend declaration in Array could not name a type inside
// it.
struct ArrayTestAccess {
    static unsigned Capacity(const Array &a) { return a._capacity; }
};

namespace {

// The result is a number in pointer form and must not be dereferenced. Num(0) is a null pointer,
// so a 0 in a list stores a null element.
void *Num(uintptr_t n)
{
    return (void *)n;
}

// Reads only below Size(), so calling it under a recorder adds no failed assertion of its own.
std::vector<uintptr_t> Elements(const Array &a)
{
    std::vector<uintptr_t> v;
    for (unsigned i = 0; i < a.Size(); i++) v.push_back((uintptr_t)a.At(i));
    return v;
}

// The caller deletes the result. With the default capacity of 1 the array grows while it is
// filled: three elements take it from 1 to 2 to 4.
Array *Make(std::initializer_list<uintptr_t> elems, unsigned capacity = 1)
{
    Array *a = new Array(capacity);
    for (uintptr_t e : elems) a->Insert(a->Size(), Num(e));
    return a;
}

using V = std::vector<uintptr_t>;

} // namespace

TEST(ArrayTest, CapacityOneKeepsItsElementInPlace)
{
    // A requested capacity of 0 is raised to 1.
    Array a(0);
    EXPECT_EQ(ArrayTestAccess::Capacity(a), 1u);
    EXPECT_EQ(a.Insert(0, Num(7)), 1u);
    EXPECT_EQ(ArrayTestAccess::Capacity(a), 1u);
    EXPECT_EQ(a.At(0), Num(7));
    EXPECT_EQ(a.GetFirst(), Num(7));
    EXPECT_EQ(a.GetLast(), Num(7));
    EXPECT_EQ(a.Insert(1, Num(8)), 2u); // moves the first element into a buffer of 2
    EXPECT_EQ(ArrayTestAccess::Capacity(a), 2u);
    EXPECT_EQ(Elements(a), (V{7, 8}));
    // The third element doubles 2 to 4, the fourth fits, and the fifth doubles 4 to 8.
    a.Insert(2, Num(9));
    EXPECT_EQ(ArrayTestAccess::Capacity(a), 4u);
    a.Insert(3, Num(10));
    a.Insert(4, Num(11));
    EXPECT_EQ(ArrayTestAccess::Capacity(a), 8u);
    EXPECT_EQ(Elements(a), (V{7, 8, 9, 10, 11}));
    // Null elements are ordinary values.
    Array n(1);
    n.InsertLast(nullptr);
    EXPECT_EQ(n.Size(), 1u);
    EXPECT_EQ(n.At(0), nullptr);
}

TEST(ArrayTest, InsertOverwritesBelowSizeAndAppendsAtSize)
{
    Array a(4);
    EXPECT_EQ(a.Insert(0, Num(1)), 1u);
    EXPECT_EQ(a.Insert(1, Num(2)), 2u);
    // Position 0 is below the size, so the 1 is replaced and the returned size stays 2.
    EXPECT_EQ(a.Insert(0, Num(5)), 2u);
    EXPECT_EQ(a.InsertLast(Num(3)), 3u);
    EXPECT_EQ(Elements(a), (V{5, 2, 3}));
    AssertRecorder recorder;
    // Position 7 would leave a gap after three elements, so the insert is refused and the old size
    // comes back.
    EXPECT_EQ(a.Insert(7, Num(9)), 3u);
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"pos == _size"}));
    EXPECT_EQ(Elements(a), (V{5, 2, 3}));
}

TEST(ArrayTest, ShiftingInserts)
{
    // capacity_after shows that only a full array grows, and by doubling: three elements in a
    // capacity of 3 give 6, in a capacity of 4 they stay at 4. The "first" rows ignore pos.
    struct Row {
        const char *op;
        unsigned capacity;
        V init;
        unsigned pos;
        V expected;
        unsigned capacity_after;
    } rows[] = {
        {"after", 4, {1, 2, 3}, 0, {1, 9, 2, 3}, 4},
        {"after", 3, {1, 2, 3}, 2, {1, 2, 3, 9}, 6},
        {"before", 4, {1, 2, 3}, 0, {9, 1, 2, 3}, 4},
        {"before", 2, {1, 2}, 1, {1, 9, 2}, 4},
        {"before", 1, {1}, 0, {9, 1}, 2},
        {"first", 1, {}, 0, {9}, 1},
        {"first", 1, {1}, 0, {9, 1}, 2},
        {"first", 3, {1, 2, 3}, 0, {9, 1, 2, 3}, 6},
    };
    for (const Row &row : rows) {
        Array a(row.capacity);
        for (uintptr_t e : row.init) a.InsertLast(Num(e));
        const std::string op = row.op;
        if (op == "after")
            a.InsertAfter(row.pos, Num(9));
        else if (op == "before")
            a.InsertBefore(row.pos, Num(9));
        else
            a.InsertFirst(Num(9));
        EXPECT_EQ(Elements(a), row.expected) << op << " at " << row.pos << " capacity " << row.capacity;
        EXPECT_EQ(ArrayTestAccess::Capacity(a), row.capacity_after) << op << " at " << row.pos;
    }
    AssertRecorder recorder;
    Array a(2);
    // On an empty array position 0 does not exist, so both calls are refused; InsertFirst accepts
    // the same array, as the table shows.
    a.InsertAfter(0, Num(1));
    a.InsertBefore(0, Num(1));
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"pos < _size", "pos < _size"}));
    EXPECT_EQ(a.Size(), 0u);
}

TEST(ArrayTest, Copies)
{
    Array *a = Make({0, 1, 2, 3, 4, 5, 6}, 16);
    Array copy(*a);
    EXPECT_EQ(Elements(copy), Elements(*a));
    // The copy is sized to its seven elements, not to the source's capacity of 16.
    EXPECT_EQ(ArrayTestAccess::Capacity(copy), 7u);
    // Both bounds are inclusive and may come in either order; 5, 2 selects the same elements as 2,
    // 5 and does not reverse them.
    Array range(*a, 5, 2);
    EXPECT_EQ(Elements(range), (V{2, 3, 4, 5}));
    Array forward(*a, 2, 5);
    EXPECT_EQ(Elements(forward), (V{2, 3, 4, 5}));
    Array one(*a, 6, 6);
    EXPECT_EQ(Elements(one), (V{6}));
    EXPECT_EQ(ArrayTestAccess::Capacity(one), 1u);
    Array empty(1);
    Array empty_copy(empty);
    EXPECT_EQ(empty_copy.Size(), 0u);
    EXPECT_EQ(ArrayTestAccess::Capacity(empty_copy), 1u);
    Array single(1);
    single.InsertLast(Num(4));
    Array single_copy(single);
    EXPECT_EQ(Elements(single_copy), (V{4}));

    AssertRecorder recorder;
    // The last index is 6, so a bound of 7 equals the size and is already outside. The new array
    // is left empty rather than cut to fit.
    Array bad(*a, 1, 7);
    EXPECT_EQ(bad.Size(), 0u);
    EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"(orig._size>left) && (orig._size>right)"}));
    delete a;
}

TEST(ArrayTest, AppendPrependAndSlices)
{
    Array *one = Make({5});
    Array target(1);
    target.Append(one);
    EXPECT_EQ(Elements(target), (V{5}));
    EXPECT_EQ(ArrayTestAccess::Capacity(target), 2u); // always a buffer afterwards

    Array *abc = Make({1, 2, 3});
    Array p(1);
    p.InsertLast(Num(9));
    p.Prepend(abc);
    EXPECT_EQ(Elements(p), (V{1, 2, 3, 9}));
    EXPECT_EQ(ArrayTestAccess::Capacity(p), 4u);
    p.Append(abc);
    EXPECT_EQ(Elements(p), (V{1, 2, 3, 9, 1, 2, 3}));
    // The source grows while it is being appended. Its old size of 7 has to be the count copied,
    // and the elements must survive the change of buffer, for the result to be exactly 14.
    p.Append(&p); // itself
    EXPECT_EQ(Elements(p), (V{1, 2, 3, 9, 1, 2, 3, 1, 2, 3, 9, 1, 2, 3}));
    // Two elements in a capacity of 4 leave room for the result, so this self-prepend can shift
    // elements within the very buffer it reads from.
    Array q(4);
    q.InsertLast(Num(1));
    q.InsertLast(Num(2));
    q.Prepend(&q);
    EXPECT_EQ(Elements(q), (V{1, 2, 1, 2}));

    // Appends of a few elements at a time grow the capacity by doubling, not by the few:
    // a thousand of them reallocate about ten times.
    Array grown(1);
    unsigned reallocations = 0;
    // 500 appends of three elements and 500 of one make 2000. Doubling from 1 reaches 2048 in 11
    // steps, so the limit of 12 leaves one to spare.
    for (unsigned i = 0; i < 1000; i++) {
        const unsigned before = ArrayTestAccess::Capacity(grown);
        grown.Append(i % 2 ? one : abc);
        if (ArrayTestAccess::Capacity(grown) != before) reallocations++;
    }
    EXPECT_EQ(grown.Size(), 2000u);
    EXPECT_LE(reallocations, 12u);

    // Null and empty sources change nothing: the capacity stays 1, where appending a single
    // element above raised it to 2.
    Array unchanged(1);
    unchanged.Append(nullptr);
    unchanged.Prepend(nullptr);
    Array empty(1);
    unchanged.Append(&empty);
    EXPECT_EQ(unchanged.Size(), 0u);
    EXPECT_EQ(ArrayTestAccess::Capacity(unchanged), 1u);

    Array *s = Make({1, 2, 3, 4, 5}, 8);
    Array *slice = Make({8, 9});
    // Overwrites in place from index 3; 3 + 2 equals the size of 5, the furthest a slice may
    // reach.
    s->SetSlice(slice, 3);
    EXPECT_EQ(Elements(*s), (V{1, 2, 3, 8, 9}));
    Array *single = Make({1});
    single->SetSlice(one, 0);
    EXPECT_EQ(Elements(*single), (V{5}));
    {
        AssertRecorder recorder;
        // 4 + 2 exceeds 5. The slice is refused whole, so not even the element at index 4 is
        // written.
        s->SetSlice(slice, 4);
        EXPECT_EQ(AssertRecorder::Failed(), (std::vector<std::string>{"(slice->_size + from) <= _size"}));
        EXPECT_EQ(Elements(*s), (V{1, 2, 3, 8, 9}));
    }
    delete one;
    delete abc;
    delete s;
    delete slice;
    delete single;
}

TEST(ArrayTest, ResizeRemoveAndReset)
{
    Array *a = Make({1, 2, 3, 4, 5, 6});
    // Resize works on two quantities: above the capacity it enlarges the buffer and keeps the
    // size, while below the size it drops the tail and keeps the capacity.
    a->Resize(20);
    EXPECT_EQ(ArrayTestAccess::Capacity(*a), 20u);
    EXPECT_EQ(Elements(*a), (V{1, 2, 3, 4, 5, 6}));
    a->Resize(4);
    EXPECT_EQ(Elements(*a), (V{1, 2, 3, 4}));
    EXPECT_EQ(ArrayTestAccess::Capacity(*a), 20u);
    // The arguments are position and count: two elements from index 1 remove 2 and 3. A count of 0
    // removes nothing.
    a->Remove(1, 2);
    EXPECT_EQ(Elements(*a), (V{1, 4}));
    a->Remove(0, 0);
    EXPECT_EQ(Elements(*a), (V{1, 4}));
    EXPECT_EQ(a->RemoveLast(), Num(4));
    EXPECT_EQ(Elements(*a), (V{1}));
    a->Reset();
    EXPECT_EQ(a->Size(), 0u);
    EXPECT_EQ(ArrayTestAccess::Capacity(*a), 20u);

    Array small(1);
    small.InsertLast(Num(3));
    small.Resize(5); // capacity 1 to a buffer keeps the element
    EXPECT_EQ(Elements(small), (V{3}));
    Array inplace(1);
    inplace.InsertLast(Num(3));
    inplace.Remove(0, 1);
    EXPECT_EQ(inplace.Size(), 0u);

    AssertRecorder recorder;
    // After Reset the size is 0 and the capacity 20, so 3 would need elements that do not exist
    // and is refused.
    a->Resize(3); // above the size, below the capacity
    a->Remove(0, 1);
    EXPECT_EQ(a->RemoveLast(), nullptr);
    EXPECT_EQ(a->At(0), nullptr);
    EXPECT_EQ(a->GetFirst(), nullptr);
    EXPECT_EQ(a->GetLast(), nullptr);
    // One text for each of the six calls above, in order. RemoveLast, GetFirst and GetLast share
    // the text "_size", so only the position in the list tells them apart.
    EXPECT_EQ(AssertRecorder::Failed(),
              (std::vector<std::string>{"n <= _size", "pos+num <= _size", "_size", "pos < _size", "_size", "_size"}));
    EXPECT_EQ(a->Size(), 0u);
    delete a;
}

TEST(ArrayTest, FetchWalks)
{
    Array *a = Make({4, 5});
    std::vector<uintptr_t> seen;
    char *elem = nullptr;
    // Fetch returns 0 at index 2, one past the last element, and that ends the loop.
    for (unsigned i = 0; a->Fetch(i, &elem); i++) seen.push_back((uintptr_t)elem);
    EXPECT_EQ(seen, (V{4, 5}));
    Array one(1);
    one.InsertLast(Num(6));
    void *first = nullptr;
    EXPECT_EQ(one.Fetch(0, &first), 1);
    EXPECT_EQ(first, Num(6));
    EXPECT_EQ(one.Fetch(1, &first), 0);
    delete a;
}
