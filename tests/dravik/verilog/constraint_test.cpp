// The elaboration-time type model on its own: bounds, sizes and address bits, names,
// records and their packed form, copies and ownership, sizes that do not fit 32 bits,
// relations and the assignment checks with their messages, and the way back to a data
// type.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "lex_helpers.h"

namespace {

using Owned = std::unique_ptr<VeriConstraint>;

// Turns a constraint into text the assertions can compare. CreateName hands over an allocated
// string, so it is copied into a std::string and released here. A null constraint reads "null" and
// a missing name "(none)", so either shows up as a readable mismatch.
std::string Name(const VeriConstraint *c)
{
    if (!c) return "null";
    char *text = c->CreateName();
    std::string out = text ? text : "(none)";
    Strings::free(text);
    return out;
}

// Signing 0 means "leave what the constructor chose", not "unsigned". An int built this way is
// signed, and VERI_UNSIGNED has to be passed to change that. The caller owns the result.
VeriConstraint *Scalar(unsigned token, unsigned signing = 0)
{
    VeriConstraint *c = new VeriScalarTypeConstraint(token);
    if (signing) c->SetSigning(signing);
    return c;
}

// Packedness is a flag on the range itself, not on the array built over it. The bounds keep the
// written order, so 7, 0 and 0, 7 stay different ranges.
VeriConstraint *Range(int left, int right, unsigned packed)
{
    VeriConstraint *r = new VeriRangeConstraint(left, right);
    if (packed) r->SetRangeFlag1();
    return r;
}

// [left:right] over the element; packed or unpacked.
VeriConstraint *ArrayOf(int left, int right, unsigned packed, VeriConstraint *element)
{
    // Both the new range and the element are handed to the array. Callers then delete only the
    // outermost array, so an element passed in here must not be deleted or reused elsewhere.
    return new VeriArrayConstraint(Range(left, right, packed), element);
}

// Identifiers and member tables of hand-made records, freed with the fixture.
class ConstraintModel : public ::testing::Test {
protected:
    // gtest calls this after the test body has returned, when the records held there by Owned are
    // already gone. Records that share these tables are therefore destroyed before the tables.
    void TearDown() override
    {
        for (VeriIdDef *id : ids_) delete id;
        for (Map *m : maps_) delete m;
        // This releases the member constraints along with the array that holds them, so tests must
        // not delete a constraint they passed to Members.
        for (Array *a : arrays_) VeriNode::DeleteNodeArray(a);
    }

    // Members and their name Map (kept by the fixture, as a struct node keeps them).
    void Members(const std::vector<std::pair<const char *, VeriConstraint *>> &members, Array **array, Map **map)
    {
        *array = new Array(2);
        *map = new Map(STRING_HASH, 2);
        // The array and the map are filled in step, so the place of a constraint in the array
        // belongs to the identifier of the same pair. GetMemberPosition is later checked against
        // that order.
        for (const auto &m : members) {
            VeriIdDef *id = new VeriVariable(Strings::dup(m.first));
            ids_.push_back(id);
            (*array)->InsertLast(m.second);
            (*map)->Insert(id->GetName(), id);
        }
        // The fixture keeps the tables because a record built by the constructor only borrows
        // them. One pair of tables can then serve several records in the same test.
        arrays_.push_back(*array);
        maps_.push_back(*map);
    }

    std::vector<VeriIdDef *> ids_;
    std::vector<Map *> maps_;
    std::vector<Array *> arrays_;
};

// ---- Bounds, sizes, positions ----

TEST_F(ConstraintModel, RangesAnswerTheirBoundsInEitherDirection)
{
    // PosOf counts from the left bound, whichever way the range runs: 5 in [7:0] is at 7 - 5 = 2,
    // and in [-2:5] at 5 - (-2) = 7. An index outside the range, such as 5 in [3:3], answers 0,
    // which is also the position of the left bound itself.
    struct Case {
        int left, right;
        // Equal bounds count as descending, so [3:3] expects 0 here.
        unsigned ascending;
        int low, high;
        unsigned length, pos5;
    };
    const Case cases[] = {
        {7, 0, 0, 0, 7, 8, 2},
        {0, 7, 1, 0, 7, 8, 5},
        {3, 3, 0, 3, 3, 1, 0},
        {-2, 5, 1, -2, 5, 8, 7},
    };
    for (const Case &c : cases) {
        Owned r(new VeriRangeConstraint(c.left, c.right));
        SCOPED_TRACE(std::to_string(c.left) + ":" + std::to_string(c.right));
        EXPECT_EQ(r->IsAscending(), c.ascending);
        EXPECT_EQ(r->Low(), c.low);
        EXPECT_EQ(r->High(), c.high);
        EXPECT_EQ(r->Length(), c.length);
        EXPECT_EQ(r->PosOf(5), c.pos5);
    }
}

TEST_F(ConstraintModel, ScalarSizesAndAddressBits)
{
    // The two widths differ. index_width is enough to select one bit (32 bits need 5) but is 1 for
    // a single bit. address_bits is enough to write the size itself: 32 is 100000 in binary and
    // takes 6 digits, 8 takes 4 and 1 takes 1.
    struct Case {
        unsigned token;
        unsigned bits, index_width, address_bits, packed_dims;
        int left;
    };
    // A string has no fixed size: it answers 0 bits, keeps 1 address bit and has -1 as its left
    // bound. Token 0, a scalar without a type, is sized like a single bit.
    const Case cases[] = {
        {VERI_INT, 32, 5, 6, 1, 31},     {VERI_LOGIC, 1, 1, 1, 0, 0},  {VERI_BYTE, 8, 3, 4, 1, 7},
        {VERI_LONGINT, 64, 6, 7, 1, 63}, {VERI_STRING, 0, 0, 1, 0, -1}, {0, 1, 1, 1, 0, 0},
    };
    for (const Case &c : cases) {
        Owned s(Scalar(c.token));
        SCOPED_TRACE(Name(s.get()));
        EXPECT_EQ(s->NumOfBits(), c.bits);
        EXPECT_EQ(s->IndexWidth(), c.index_width);
        EXPECT_EQ(s->NumOfAddressBits(), c.address_bits);
        EXPECT_EQ(s->NumOfPackedDimensions(), c.packed_dims);
        EXPECT_EQ(s->Left(), c.left);
    }
    // An int answers as if declared [31:0], so bit 0 is at position 31 - 0 = 31. Index 32 lies
    // outside and gives 0.
    Owned i(Scalar(VERI_INT));
    EXPECT_EQ(i->Right(), 0);
    EXPECT_EQ(i->Low(), 0);
    EXPECT_EQ(i->High(), 31);
    EXPECT_EQ(i->PosOf(0), 31u);
    EXPECT_EQ(i->PosOf(32), 0u);
    // A wreal mark sizes the scalar as a real.
    Owned w(Scalar(VERI_WIRE));
    w->SetMark(VERI_WREAL);
    EXPECT_EQ(w->NumOfBits(), 64u);
    // The mark changes only the total size; the element size still answers for the one-bit wire.
    EXPECT_EQ(w->ElementNumOfBits(), 1u);
}

TEST_F(ConstraintModel, ArrayAddressBitsLeaveOutAOneBitDimension)
{
    // A shortint element needs 5 address bits.
    Owned two(ArrayOf(0, 1, 0, Scalar(VERI_SHORTINT)));
    // Four elements add 2 address bits to the element's 5, which makes 7. Two elements would add a
    // single bit, and that one is left out, so the total stays 5.
    Owned four(ArrayOf(0, 3, 0, Scalar(VERI_SHORTINT)));
    EXPECT_EQ(two->NumOfAddressBits(), 5u);
    EXPECT_EQ(four->NumOfAddressBits(), 7u);
    // Dimensions: unpacked [0:3] of packed [7:0] of logic.
    Owned mem(ArrayOf(0, 3, 0, ArrayOf(7, 0, 1, Scalar(VERI_LOGIC))));
    // Each count covers only the run of dimensions of its own kind starting at this level. The
    // outer level is unpacked, so its packed count is 0, and the packed dimension is seen only
    // when the element is asked.
    EXPECT_EQ(mem->NumOfUnpackedDimensions(), 1u);
    EXPECT_EQ(mem->NumOfPackedDimensions(), 0u);
    EXPECT_EQ(mem->GetElementConstraint()->NumOfPackedDimensions(), 1u);
    EXPECT_EQ(mem->NumOfBits(), 32u);
    // Elements count down to the scalars, through the packed levels.
    EXPECT_EQ(mem->NumOfElements(), 32u);
    // The offset is the index times the element size: 2 * 8 bits = 16.
    EXPECT_EQ(mem->GetElementOffset(2), 16u);
    EXPECT_EQ(mem->GetElementOffset(0), 0u);
    // Two steps inwards pass [0:3] and [7:0] and arrive at the scalar. A third step has nowhere to
    // go and gives null.
    EXPECT_EQ(mem->GetInnerConstraint(2)->GetType(), (unsigned)VERI_LOGIC);
    EXPECT_EQ(mem->GetInnerConstraint(3), nullptr);
}

TEST_F(ConstraintModel, SizesBeyondThirtyOneBitsAreUnknownNotWrapped)
{
    // 2^20 elements of 2^12 bits: 2^32 bits.
    Owned big(ArrayOf(0, (1 << 20) - 1, 0, ArrayOf((1 << 12) - 1, 0, 1, Scalar(VERI_BIT))));
    // Length looks at its own dimension only, so it is still answered when the total size is not.
    // For the totals, 0 stands for "unknown".
    EXPECT_EQ(big->Length(), 1u << 20);
    EXPECT_EQ(big->NumOfBits(), 0u);
    EXPECT_EQ(big->ElementNumOfBits(), 0u);
    // This range holds 2^32 values, one more than a 32-bit unsigned can count. The position of its
    // last index, 2^32 - 1, is answered as 0 too.
    Owned wide(new VeriRangeConstraint(INT_MIN, INT_MAX));
    EXPECT_EQ(wide->Length(), 0u);
    EXPECT_EQ(wide->PosOf(INT_MAX), 0u);
    // 2^31 bits is past the limit too; 2^30 is answered.
    Owned edge(ArrayOf(0, (1 << 19) - 1, 0, ArrayOf((1 << 12) - 1, 0, 1, Scalar(VERI_BIT))));
    // 2^19 * 2^12 = 2^31 would still fit an unsigned without wrapping, so the 0 here shows a
    // deliberate limit and not an overflow.
    EXPECT_EQ(edge->NumOfBits(), 0u);
    Owned fits(ArrayOf(0, (1 << 18) - 1, 0, ArrayOf((1 << 12) - 1, 0, 1, Scalar(VERI_BIT))));
    EXPECT_EQ(fits->NumOfBits(), 1u << 30);
    EXPECT_EQ(fits->NumOfElements(), 1u << 30);
}

TEST_F(ConstraintModel, InstanceArraysAnswerNullBelowAndBeyondTheirRange)
{
    Array *instances = new Array(4);
    // Only the second instance is an int, which makes a lookup at the wrong position visible.
    // Index 5 in [4:7] is position 1 and must find it, and the sizes add up to 32 + 3 * 1 = 35
    // bits.
    for (unsigned i = 0; i < 4; i++) instances->InsertLast(Scalar(i == 1 ? VERI_INT : VERI_BIT));
    Owned array(new VeriInstanceArrayConstraint(new VeriRangeConstraint(4, 7), instances));
    EXPECT_EQ(array->GetInstanceElementConstraint(3), nullptr);
    EXPECT_EQ(array->GetInstanceElementConstraint(8), nullptr);
    ASSERT_NE(array->GetInstanceElementConstraint(5), nullptr);
    EXPECT_EQ(array->GetInstanceElementConstraint(5)->GetType(), (unsigned)VERI_INT);
    EXPECT_EQ(array->NumOfBits(), 35u);
    // The range runs downwards and the instance list is empty. Index 8 fails on the range, while 7
    // is a valid index whose position has no instance behind it; both must give null.
    Owned down(new VeriInstanceArrayConstraint(new VeriRangeConstraint(7, 4), new Array(1)));
    EXPECT_EQ(down->GetInstanceElementConstraint(8), nullptr);
    EXPECT_EQ(down->GetInstanceElementConstraint(7), nullptr);   // no instances at all
    Owned copy(array->CopyWithElements());
    EXPECT_TRUE(copy->IsCompatible(array.get()));
}

// ---- Names and signing ----

TEST_F(ConstraintModel, NamesCarryTheSigningOfTheLevelThatHasIt)
{
    // The sign is set on the packed level, under the unpacked one. In the name it follows the base
    // type, and an unpacked dimension is told apart by its _u suffix. IsSigned answers for the
    // level asked, so the outer array is not signed although its element is.
    VeriConstraint *packed = ArrayOf(7, 0, 1, Scalar(VERI_LOGIC));
    packed->SetSigning(VERI_SIGNED);
    Owned mem(ArrayOf(0, 3, 0, packed));
    EXPECT_EQ(Name(mem.get()), "logic_signed[7:0][0:3]_u");
    EXPECT_EQ(mem->IsSigned(), 0u);
    EXPECT_EQ(mem->GetElementConstraint()->IsSigned(), 1u);

    struct Case {
        VeriConstraint *c;
        const char *name;
    };
    // An int is signed by default and says so in its name, while real and time carry no suffix. An
    // associative range is named by its index type, or by * when it has none.
    Case cases[] = {
        {Scalar(VERI_INT), "int_signed"},
        {Scalar(VERI_INT, VERI_UNSIGNED), "int"},
        {Scalar(VERI_REAL), "real"},
        {Scalar(VERI_TIME), "time"},
        {ArrayOf(3, 0, 1, Scalar(VERI_INT)), "int_signed[3:0]"},
        {new VeriAssocRangeConstraint(Scalar(VERI_STRING)), "[string]"},
        {new VeriAssocRangeConstraint(nullptr), "[*]"},
    };
    for (Case &c : cases) {
        EXPECT_EQ(Name(c.c), c.name);
        delete c.c;
    }
}

TEST_F(ConstraintModel, WithoutExplicitSignednessTheArraySignsItsElement)
{
    // The setting outlives this test, so its old value is put back at the end. The checks in
    // between are EXPECTs, which carry on after a failure; an ASSERT would leave the function
    // before the value is restored.
    const unsigned saved = RuntimeVariables::GetInt("verilog_consider_explicitly_specified_signedness");
    RuntimeVariables::SetInt("verilog_consider_explicitly_specified_signedness", 0);
    Owned packed(ArrayOf(7, 0, 1, Scalar(VERI_LOGIC)));
    packed->SetSigning(VERI_SIGNED);
    // With the setting off, SetSigning passes the sign on to the element and leaves the array's
    // own flags empty. The array still answers as signed, and its name reads as if the sign were
    // its own.
    EXPECT_EQ(packed->GetArrayFlags(), 0u);
    EXPECT_EQ(packed->GetElementConstraint()->IsSigned(), 1u);
    EXPECT_EQ(packed->IsSigned(), 1u);
    EXPECT_EQ(Name(packed.get()), "logic_signed[7:0]");
    RuntimeVariables::SetInt("verilog_consider_explicitly_specified_signedness", saved);
}

// ---- Records ----

TEST_F(ConstraintModel, PackedAndUnionRecordsHaveAVectorForm)
{
    Array *members = nullptr;
    Map *ids = nullptr;
    Members({{"a", ArrayOf(7, 0, 1, Scalar(VERI_BIT))}, {"b", ArrayOf(15, 0, 1, Scalar(VERI_LOGIC))}}, &members, &ids);
    // A union is as wide as its widest member: the larger of 8 and 16 bits, giving the vector
    // [15:0]. With a logic member present the vector's element is a reg. Length is 1 although
    // there are two members.
    Owned u(new VeriRecordConstraint(members, ids, VERI_UNION, 1, 0, nullptr));
    ASSERT_NE(u->GetRecordBaseConstraint(), nullptr);
    EXPECT_EQ(u->GetRecordBaseConstraint()->NumOfBits(), 16u);
    EXPECT_EQ(u->GetRecordBaseConstraint()->GetElementConstraint()->GetType(), (unsigned)VERI_REG);
    EXPECT_EQ(u->NumOfBits(), 16u);
    EXPECT_EQ(u->NumOfElements(), 16u);
    EXPECT_EQ(u->Length(), 1u);
    EXPECT_EQ(u->Left(), 15);
    // The same members as a packed struct lie side by side: 8 + 16 = 24 bits, and Length counts
    // both. Offsets run from the first member, so "b" starts after the 8 bits of "a".
    Owned ps(new VeriRecordConstraint(members, ids, VERI_STRUCT, 1, 0, nullptr));
    EXPECT_EQ(ps->NumOfBits(), 24u);
    EXPECT_EQ(ps->Length(), 2u);
    EXPECT_EQ(ps->GetMemberElementOffset("b"), 8u);
    // An unpacked struct has no vector form and so no real left bound, but its size is still the
    // sum of its members.
    Owned s(new VeriRecordConstraint(members, ids, VERI_STRUCT, 0, 0, nullptr));
    EXPECT_EQ(s->GetRecordBaseConstraint(), nullptr);
    EXPECT_EQ(s->Left(), 0);
    EXPECT_EQ(s->NumOfBits(), 24u);
    EXPECT_EQ(s->GetMemberPosition("a"), 0u);
    EXPECT_EQ(s->GetMemberPosition("b"), 1u);
    // An unknown name gets position 0, the same as the first member. Only the null from
    // GetMemberConstraintByName tells the two apart.
    EXPECT_EQ(s->GetMemberPosition("nosuch"), 0u);
    EXPECT_EQ(s->GetMemberConstraintByName("nosuch"), nullptr);
    EXPECT_EQ(s->GetMemberConstraintByName(nullptr), nullptr);
    // The lookup returns the constraint stored in the array, not a copy, so the caller must not
    // delete it.
    EXPECT_EQ(s->GetMemberConstraintByName("b"), members->At(1));
    char *image = s->Image();
    EXPECT_STREQ(image, "struct { a, b }");
    Strings::free(image);
}

TEST_F(ConstraintModel, RecordCopiesShareOrOwnTheirMembers)
{
    Array *members = nullptr;
    Map *ids = nullptr;
    Members({{"a", Scalar(VERI_INT)}, {"b", Scalar(VERI_BYTE)}}, &members, &ids);
    // Held by a plain pointer because it is deleted halfway through the test, while its copies
    // live on.
    VeriConstraint *plain = new VeriRecordConstraint(members, ids, VERI_STRUCT, 0, 0, nullptr);
    // Copy takes over the pointers to the fixture's tables, whereas CopyWithElements builds an
    // array and a map of its own.
    Owned shared(plain->Copy());
    EXPECT_EQ(shared->GetMembers(), members);
    Owned owned(plain->CopyWithElements());
    EXPECT_NE(owned->GetMembers(), members);
    EXPECT_NE(owned->GetMemberIds(), ids);
    EXPECT_TRUE(owned->IsCompatible(plain));
    delete plain;
    // The owning copy outlives the source and copies itself again.
    Owned again(owned->Copy());
    ASSERT_NE(again->GetMemberConstraintByName("b"), nullptr);
    EXPECT_EQ(again->GetMemberConstraintByName("b")->NumOfBits(), 8u);
    EXPECT_EQ(again->NumOfBits(), 40u);
    // Without members there is nothing to copy.
    Owned empty(new VeriRecordConstraint(nullptr, nullptr, VERI_STRUCT, 0, 0, nullptr));
    EXPECT_EQ(empty->Copy(), nullptr);
}

TEST_F(ConstraintModel, CopiesKeepTheTypeNameMarkAndFlags)
{
    Owned q(new VeriArrayConstraint(Range(0, 0, 0), Scalar(VERI_INT)));
    // Being a queue is a flag on the index range, while flag 31 and the name belong to the array.
    // The copy has to carry over both levels to pass.
    q->GetIndexConstraint()->SetRangeFlag3();
    q->SetArrayFlag31();
    q->SetName("queue_t");
    Owned copy(q->Copy());
    EXPECT_TRUE(copy->IsQueue());
    EXPECT_TRUE(copy->IsDynamicSizedType());
    EXPECT_EQ(copy->GetArrayFlag31(), 1u);
    EXPECT_STREQ(copy->GetName(), "queue_t");
    Owned wire(Scalar(VERI_WIRE));
    wire->SetMark(VERI_WIRE);
    Owned wire_copy(wire->Copy());
    EXPECT_EQ(wire_copy->GetMark(), (unsigned)VERI_WIRE);
    Owned int_t(Scalar(VERI_INT));
    // The int is rewritten as the packed vector it stands for, keeping its sign, its 32 bits and
    // its two-state element.
    Owned sub(int_t->CreateSubConstraint());
    EXPECT_EQ(Name(sub.get()), "bit_signed[31:0]");
}

// ---- Relations and checks ----

struct CheckCase {
    const char *what;
    // The side whose method is called. In context 0 it is the value and other is the target. In
    // context 2 the roles turn round, which is why the "packed value into unpacked target" row has
    // an unpacked self.
    VeriConstraint *self;
    VeriConstraint *other;
    unsigned context;   // 99: CheckElementWidths, else CheckAssignment in that context
    unsigned ok;
    const char *message;   // the message expected, or "" for none
};

TEST_F(ConstraintModel, ChecksReportTheMismatchOnTheNode)
{
    VeriIntVal node(0);
    // Each row deletes both its sides, so every row needs ranges of its own; one shared between
    // rows would be deleted twice. Flag 3 marks a queue and flag 2 a dynamic array.
    VeriConstraint *queue = Range(0, 0, 0);
    queue->SetRangeFlag3();
    VeriConstraint *dynamic = Range(0, 0, 0);
    dynamic->SetRangeFlag2();
    VeriConstraint *queue2 = Range(0, 0, 0);
    queue2->SetRangeFlag3();
    VeriConstraint *dynamic2 = Range(0, 0, 0);
    dynamic2->SetRangeFlag2();
    VeriConstraint *queue3 = Range(0, 0, 0);
    queue3->SetRangeFlag3();
    VeriConstraint *queue4 = Range(0, 0, 0);
    queue4->SetRangeFlag3();
    // The first three rows differ in one respect each: width, sign, then number of states. Later
    // rows show that direction does not matter for arrays of equal length, that packed values may
    // differ in width, and that a fixed range passes against a queue but not the other way round.
    CheckCase cases[] = {
        {"int against shortint", Scalar(VERI_INT), Scalar(VERI_SHORTINT), 99, 0,
         "E VERI-1370 array element widths (32 versus 16) do not match"},
        {"int against bit [31:0]", Scalar(VERI_INT), ArrayOf(31, 0, 1, Scalar(VERI_BIT)), 99, 0,
         "E VERI-1557 elements must both be signed or both be unsigned"},
        {"int against integer", Scalar(VERI_INT), Scalar(VERI_INTEGER), 99, 0,
         "E VERI-1558 elements must both be 2-state or both be 4-state"},
        {"real against real", Scalar(VERI_REAL), Scalar(VERI_REAL), 99, 1, ""},
        {"packed against unpacked range", Range(3, 0, 1), Range(3, 0, 0), 99, 0,
         "E VERI-1350 incompatible unpacked dimensions in assignment"},
        {"queue against dynamic", queue, dynamic, 99, 0, "E VERI-1374 incompatible complex type assignment"},
        {"dynamic against queue", dynamic2, queue2, 99, 0, "E VERI-1374 incompatible complex type assignment"},
        {"fixed against queue", Range(0, 3, 0), queue3, 99, 1, ""},
        {"queue against fixed", queue4, Range(0, 3, 0), 99, 0, "E VERI-1374 incompatible complex type assignment"},
        {"unpacked value into packed target", ArrayOf(0, 3, 0, Scalar(VERI_BIT)), ArrayOf(3, 0, 1, Scalar(VERI_BIT)),
         0, 0, "E VERI-1349 cannot assign an unpacked type to a packed type"},
        {"packed value into unpacked target", ArrayOf(0, 3, 0, Scalar(VERI_BIT)), ArrayOf(3, 0, 1, Scalar(VERI_BIT)),
         2, 0, "E VERI-1349 cannot assign a packed type to an unpacked type"},
        {"4 elements into 5", ArrayOf(0, 3, 0, Scalar(VERI_INT)), ArrayOf(0, 4, 0, Scalar(VERI_INT)), 0, 0,
         "E VERI-2558 unpacked array widths (5 versus 4) do not match"},
        {"int elements into byte elements", ArrayOf(0, 3, 0, Scalar(VERI_INT)), ArrayOf(0, 3, 0, Scalar(VERI_BYTE)), 0,
         0, "E VERI-1370 array element widths (32 versus 8) do not match"},
        {"4 elements into 4 reversed", ArrayOf(0, 3, 0, Scalar(VERI_INT)), ArrayOf(3, 0, 0, Scalar(VERI_INT)), 0, 1,
         ""},
        {"packed into packed", ArrayOf(7, 0, 1, Scalar(VERI_LOGIC)), ArrayOf(15, 0, 1, Scalar(VERI_BIT)), 0, 1, ""},
        {"int value into enum", Scalar(VERI_INT), new VeriEnumConstraint(Scalar(VERI_INT), nullptr), 0, 0,
         "E VERI-1348 an enum variable may only be assigned the same enum typed variable or one of its values"},
        {"chandle", Scalar(VERI_CHANDLE), ArrayOf(0, 3, 0, Scalar(VERI_INT)), 0, 1, ""},
    };
    for (CheckCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A new collector for each row keeps the messages of one row from being counted in the
        // next.
        MessageCollector collector;
        const unsigned ok = c.context == 99 ? c.self->CheckElementWidths(c.other, &node, 0)
                                            : c.self->CheckAssignment(c.other, &node, c.context);
        EXPECT_EQ(ok, c.ok);
        // Take also empties the collector. The check after the silent run relies on that, or it
        // would find this row's message again.
        std::vector<std::string> messages = collector.Take();
        if (*c.message) {
            // This has to be an ASSERT, because the next line indexes the first message.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], c.message);
        } else {
            // gtest evaluates the streamed part only when the check fails, so messages[0] is not
            // read from an empty vector.
            EXPECT_TRUE(messages.empty()) << messages[0];
        }
        // Without a node the same check answers alike and says nothing.
        const unsigned quiet = c.context == 99 ? c.self->CheckElementWidths(c.other, nullptr, 0)
                                               : c.self->CheckAssignment(c.other, nullptr, c.context);
        EXPECT_EQ(quiet, c.ok);
        EXPECT_TRUE(collector.Take().empty());
        delete c.self;
        delete c.other;
    }
}

TEST_F(ConstraintModel, SameAndEquivalentTypes)
{
    Owned packed(Range(3, 0, 1)), unpacked(Range(3, 0, 0));
    // IsCompatible disregards whether a range is packed; IsAssignmentCompatible does not.
    EXPECT_TRUE(packed->IsCompatible(unpacked.get()));
    EXPECT_FALSE(packed->IsAssignmentCompatible(unpacked.get()));
    Owned real(Scalar(VERI_REAL)), realtime(Scalar(VERI_REALTIME));
    EXPECT_FALSE(real->IsCompatible(realtime.get()));
    Owned int_t(Scalar(VERI_INT)), bit32(ArrayOf(31, 0, 1, Scalar(VERI_BIT)));
    bit32->SetSigning(VERI_SIGNED);
    // An int and a signed bit [31:0] agree in width, sign and number of states, so they match. The
    // logic vector below differs only in being four-state, and that alone makes it fail.
    EXPECT_TRUE(int_t->IsAssignmentCompatible(bit32.get()));
    Owned logic32(ArrayOf(31, 0, 1, Scalar(VERI_LOGIC)));
    logic32->SetSigning(VERI_SIGNED);
    EXPECT_FALSE(int_t->IsAssignmentCompatible(logic32.get()));
    Owned reg(Scalar(VERI_REG)), byte_t(Scalar(VERI_BYTE));
    EXPECT_TRUE(reg->IsIntegerAtomCompatible(int_t.get()));
    EXPECT_TRUE(byte_t->IsIntegerAtomCompatible(int_t.get()));
    // The answer depends on the type asked about: byte passes against int but not against another
    // byte.
    EXPECT_FALSE(byte_t->IsIntegerAtomCompatible(byte_t.get()));
    EXPECT_FALSE(int_t->IsCompatible(nullptr));
}

// ---- Back to the parse tree ----

TEST_F(ConstraintModel, DataTypesEvaluateBackToACompatibleType)
{
    VeriConstraint *packed = ArrayOf(7, 0, 1, Scalar(VERI_LOGIC));
    packed->SetSigning(VERI_SIGNED);
    VeriConstraint *queue = ArrayOf(0, 0, 0, Scalar(VERI_INT));
    queue->GetIndexConstraint()->SetRangeFlag3();
    VeriConstraint *cases[] = {
        ArrayOf(0, 3, 0, packed),
        Scalar(VERI_INT, VERI_UNSIGNED),
        ArrayOf(1, 0, 0, ArrayOf(0, 2, 0, ArrayOf(3, 0, 1, Scalar(VERI_BIT)))),
        queue,
    };
    for (VeriConstraint *c : cases) {
        SCOPED_TRACE(Name(c));
        // The second argument says whether a net kind is to be kept; 0 asks for the plain data
        // type. The result is a parse tree the caller owns and releases with DeleteChild.
        VeriDataType *type = c->CreateDataType(nullptr, 0);
        ASSERT_NE(type, nullptr);
        // Evaluated without a scope, so the tree must describe the type completely by itself. The
        // result lives until the end of the loop body, after both the tree and the source type
        // have been deleted, and so must not depend on either.
        Owned back(type->EvaluateType(nullptr, nullptr, nullptr));
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(c->IsCompatible(back.get()));
        EXPECT_EQ(back->IsSigned(), c->IsSigned());
        EXPECT_EQ(back->NumOfBits(), c->NumOfBits());
        // Dynamic types are held only to compatibility, sign and size, not to an identical name.
        if (!c->IsDynamic()) {
            EXPECT_EQ(Name(back.get()), Name(c));
        }
        VeriExpression::DeleteChild(type);
        delete c;
    }
    Owned packed_only(ArrayOf(3, 0, 1, Scalar(VERI_BIT)));
    EXPECT_EQ(packed_only->CreateRange(1, nullptr), nullptr);
    Owned range(Range(3, 0, 1));
    // A bare range has no element type, so no data type can be made from it.
    EXPECT_EQ(range->CreateDataType(nullptr, 0), nullptr);
    // A net kind is kept where asked for.
    Owned wire(ArrayOf(3, 0, 1, Scalar(VERI_LOGIC)));
    wire->SetMark(VERI_WIRE);
    // With 1 as the second argument the wire mark becomes a net type in the tree. Evaluating that
    // tree must bring back both the mark and the 4 bits of [3:0].
    VeriDataType *net = wire->CreateDataType(nullptr, 1);
    ASSERT_NE(net, nullptr);
    EXPECT_TRUE(net->IsNetType());
    Owned net_back(net->EvaluateType(nullptr, nullptr, nullptr));
    EXPECT_EQ(net_back->GetMark(), (unsigned)VERI_WIRE);
    EXPECT_EQ(net_back->NumOfBits(), 4u);
    VeriExpression::DeleteChild(net);
}

} // namespace
