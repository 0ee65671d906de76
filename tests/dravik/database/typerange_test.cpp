/*
 * Builds small trees of type ranges (arrays, scalars, enums, structs and their relatives) and
 * checks their printed image, widths, member lookup, equality, copying and element extension. Vec
 * and Members assemble the nested types, and ImageOf turns a type into text that can be compared.
 * Building a parent hands its children over, so each test deletes the outermost type and leaves
 * the elements and members to it. Most cases sit in local tables of input and expected answer,
 * walked by one loop.
 */
#include <cstring>

#include "Map.h"
#include "Strings.h"
#include "TypeRange.h"
#include "database_fixture.h"

namespace {

using TypeRangeTest = DatabaseTest;

// Passed where a type has no port direction: HasDirection answers 0 for it, while direction 1
// below answers as an input.
constexpr unsigned kNoDir = 3;

// Makes a packed array range whose bounds may run either way or be negative. The element, if
// given, becomes the next inner dimension and belongs to the result, so callers must not delete it
// separately.
TypeRangeArray *Vec(int left, int right, const char *name = nullptr, TypeRange *element = nullptr,
                    unsigned is_signed = 0)
{
    TypeRangeArray *t = new TypeRangeArray(kNoDir, left, right, name, element);
    t->SetPacked(1);
    t->SetSigned(is_signed);
    return t;
}

// A member map from (name, type) pairs, taking the types over.
Map *Members(std::vector<std::pair<const char *, TypeRange *>> members)
{
    Map *map = new Map(STRING_HASH, 2);
    // Keys are duplicated because the map outlives the literals' use here. Insertion order matters
    // to the image tests, which expect the members printed in the order listed.
    for (auto &m : members) map->Insert(Strings::dup(m.first), m.second);
    return map;
}

// Image hands back a string the caller must release, so the text is copied out before the free. A
// null image becomes a visible marker, since a std::string cannot be built from null.
std::string ImageOf(const TypeRange *t)
{
    char *image = t->Image();
    std::string text = image ? image : "<null>";
    Strings::free(image);
    return text;
}

TEST_F(TypeRangeTest, Images)
{
    Map *literals = new Map(STRING_HASH, 2);
    literals->Insert(Strings::dup("IDLE"), Strings::dup("00"));
    literals->Insert(Strings::dup("RUN"), Strings::dup("01"));
    TypeRangeScalar *named_scalar = new TypeRangeScalar(kNoDir, 31, 0, "integer");
    TypeRangeScalar *bit = new TypeRangeScalar(kNoDir, 0, 0, "bit");
    bit->SetSigned(1);
    // Two strings in one array: the text after the embedded terminator is the interface name, and
    // the image prints it first, as bus_if.mp. Copying such a name with a plain string copy would
    // drop the second half, which the check on the copy would catch.
    const char modport_name[] = "mp\0bus_if";
    // The three nested arrays show that one "signed" is printed at the end when the outer array,
    // the element or both are signed. Named scalars print their name in place of the range, the
    // unnamed one prints [3:0].
    struct {
        TypeRange *type;
        const char *expected;
    } rows[] = {
        {Vec(7, 0), "[7:0]"},
        {Vec(7, 0, "my_t"), " {<my_t> [7:0]}"},
        {Vec(3, 0, nullptr, Vec(7, 0, nullptr, nullptr, 1), 1), "[3:0][7:0] signed"},
        {Vec(3, 0, nullptr, Vec(7, 0), 1), "[3:0][7:0] signed"},
        {Vec(1, 0, nullptr, Vec(7, 0, nullptr, nullptr, 1), 0), "[1:0][7:0] signed"},
        {new TypeRangeEnum(kNoDir, 1, 0, 0, "state_t", literals, nullptr), " {< enum state_t { IDLE = 00, RUN = 01 } > [1:0]}"},
        {named_scalar, " integer"},
        {bit, " bit signed"},
        {new TypeRangeScalar(kNoDir, 3, 0, nullptr), "[3:0]"},
        {new TypeRangeStruct(Members({{"a", Vec(7, 0)}, {"b", Vec(0, 0)}}), TYPE_RANGE_STRUCT, kNoDir, "s_t"),
         " {struct <s_t> {a : [7:0], b : [0:0]}}"},
        {new TypeRangeStruct(Members({{"x", Vec(1, 0)}}), TYPE_RANGE_UNION, kNoDir, nullptr), " {union {x : [1:0]}}"},
        {new TypeRangeStruct(Members({}), TYPE_RANGE_MODPORT, 0, modport_name), " {modport <bus_if.mp> {}}"},
    };
    // Row 10 is the unnamed union. The index is fixed, so a row inserted before it must move this
    // number too, or the cast would hit another type.
    static_cast<TypeRangeStruct *>(rows[10].type)->SetPacked(1);
    rows[10].expected = " {union packed {x : [1:0]}}";
    for (auto &row : rows) {
        EXPECT_EQ(row.expected, ImageOf(row.type));
        TypeRange *copy = row.type->Copy();
        EXPECT_EQ(row.expected, ImageOf(copy)) << "copy";
        EXPECT_EQ(1u, row.type->IsEqual(copy)) << row.expected;
        delete copy;
        delete row.type;
    }
}

TEST_F(TypeRangeTest, Widths)
{
    // The index width follows from the bounds, not the number of elements. With a negative bound a
    // sign bit counts: [-1:4] needs 3 bits for 4 plus the sign, so 4, while -8 still fits in 4
    // bits and -9 takes 5. [0:0] still needs 1.
    struct {
        int left, right;
        unsigned index_width;
    } rows[] = {{7, 0, 3}, {0, 0, 1}, {-1, 4, 4}, {15, 0, 4}, {0, 15, 4}, {-8, 7, 4}, {-9, 0, 5}, {1, 1, 1}};
    for (auto &row : rows) {
        TypeRangeArray *t = Vec(row.left, row.right);
        EXPECT_EQ(row.index_width, t->IndexWidth()) << "[" << row.left << ":" << row.right << "]";
        delete t;
    }
    // Four elements of 8 bits: 32 bits in all, and an address of 2 bits for the element plus 3 for
    // the bit within it.
    TypeRange *mem = Vec(3, 0, nullptr, Vec(7, 0));
    EXPECT_EQ(32u, mem->NumBits());
    EXPECT_EQ(2u + 3u, mem->AddressWidth());
    EXPECT_EQ(2u, mem->Depth());
    delete mem;

    // With members of 8 and 16 bits, the union is as wide as its widest member (16) and the struct
    // as wide as their sum (24).
    TypeRange *u = new TypeRangeStruct(Members({{"a", Vec(7, 0)}, {"b", Vec(15, 0)}}), TYPE_RANGE_UNION, kNoDir, nullptr);
    TypeRange *s = new TypeRangeStruct(Members({{"a", Vec(7, 0)}, {"b", Vec(15, 0)}}), TYPE_RANGE_STRUCT, kNoDir, nullptr);
    TypeRange *three =
        new TypeRangeStruct(Members({{"a", Vec(0, 0)}, {"b", Vec(0, 0)}, {"c", Vec(0, 0)}}), TYPE_RANGE_STRUCT, kNoDir, nullptr);
    // A single member needs no selection, so the index width is 0 here, unlike the array [0:0]
    // above, which gives 1.
    TypeRange *one = new TypeRangeStruct(Members({{"a", Vec(0, 0)}}), TYPE_RANGE_STRUCT, kNoDir, nullptr);
    EXPECT_EQ(16u, u->NumBits());
    EXPECT_EQ(24u, s->NumBits());
    EXPECT_EQ(2u, three->IndexWidth());
    EXPECT_EQ(0u, one->IndexWidth());
    EXPECT_EQ(1u, one->Depth());
    delete u;
    delete s;
    delete three;
    delete one;
}

TEST_F(TypeRangeTest, MemberPaths)
{
    // bus: an array [3:0] of blocks holding a member "data".
    auto make = [](unsigned direction) {
        // The direction goes to the block, the array and the interface alike, because it decides
        // the separator a path must use: a dot without a direction, an underscore with one. The
        // rows try both spellings on both types.
        TypeRange *block = new TypeRangeStruct(Members({{"data", Vec(7, 0, "d_t")}}), TYPE_RANGE_BLOCK, direction, nullptr);
        TypeRange *bus = new TypeRangeArray(direction, 3, 0, nullptr, block);
        return new TypeRangeStruct(Members({{"bus", bus}, {"plain", Vec(1, 0)}}), TYPE_RANGE_INTERFACE, direction, "ifc");
    };
    TypeRange *net_type = make(kNoDir);
    TypeRange *port_type = make(1);
    struct {
        TypeRange *type;
        const char *path;
        const char *expected_name;  // type name of the answer; "" any unnamed type; null none
    } rows[] = {
        {net_type, "bus[2].data", "d_t"},
        {net_type, "bus[2]_data", nullptr},
        {net_type, "plain", ""},
        {net_type, "bus[2]", ""},
        {net_type, "nothing", nullptr},
        {port_type, "bus[2]_data", "d_t"},
        {port_type, "bus[2].data", nullptr},
        {port_type, nullptr, nullptr},
    };
    for (auto &row : rows) {
        const TypeRange *found = row.type->GetMemberType(row.path);
        const char *label = row.path ? row.path : "null";
        if (!row.expected_name) {
            EXPECT_EQ(nullptr, found) << label;
        } else {
            ASSERT_NE(nullptr, found) << label;
            // An empty expected name is turned into null, so the comparison then passes only if
            // the found type has no name at all.
            EXPECT_STREQ(*row.expected_name ? row.expected_name : nullptr, found->TypeName()) << label;
        }
    }
    delete net_type;
    delete port_type;
}

TEST_F(TypeRangeTest, EqualityDispatchesOnBothSides)
{
    // Same name, bounds and sign, but one is an array and the other a scalar. The answer depends
    // on which side is asked: the array accepts the scalar, the scalar refuses the array.
    TypeRangeArray *a = Vec(31, 0, "int", nullptr, 1);
    TypeRangeScalar *b = new TypeRangeScalar(kNoDir, 31, 0, "int");
    b->SetSigned(1);
    EXPECT_EQ(1u, a->IsEqual(b));
    EXPECT_EQ(0u, b->IsEqual(a));
    EXPECT_EQ(0u, a->IsEqual(nullptr));
    TypeRangeArray *unsigned_a = Vec(31, 0, "int");
    EXPECT_EQ(0u, unsigned_a->IsEqual(b));
    TypeRangeArray *other_name = Vec(31, 0, "word", nullptr, 1);
    EXPECT_EQ(0u, a->IsEqual(other_name));
    // An element on one side alone makes the types differ, whichever side is asked.
    TypeRangeArray *with_element = Vec(31, 0, "int", Vec(1, 0), 1);
    EXPECT_EQ(0u, a->IsEqual(with_element));
    EXPECT_EQ(0u, with_element->IsEqual(a));
    TypeRange *s1 = new TypeRangeStruct(Members({{"x", Vec(1, 0)}}), TYPE_RANGE_STRUCT, kNoDir, "p");
    TypeRange *s2 = new TypeRangeStruct(Members({{"x", Vec(1, 0)}}), TYPE_RANGE_UNION, kNoDir, "p");
    TypeRange *s3 = new TypeRangeStruct(Members({{"x", Vec(2, 0)}}), TYPE_RANGE_STRUCT, kNoDir, "p");
    EXPECT_EQ(1u, s1->IsEqual(s2));  // kind is not compared
    EXPECT_EQ(0u, s1->IsEqual(s3));
    EXPECT_EQ(0u, s1->IsEqual(a));
    EXPECT_EQ(0u, a->IsEqual(s1));
    for (TypeRange *t : std::vector<TypeRange *>{a, b, unsigned_a, other_name, with_element, s1, s2, s3}) delete t;
}

TEST_F(TypeRangeTest, WithElementType)
{
    // The given type goes below the innermost dimension, not directly under the outer one. The
    // result is a separate tree, so both it and the original are deleted.
    TypeRange *outer = Vec(3, 0, nullptr, Vec(1, 0));
    TypeRange *nested = outer->WithElementType(Vec(7, 0));
    EXPECT_EQ("[3:0][1:0][7:0]", ImageOf(nested));
    EXPECT_EQ(3u, nested->Depth());
    delete nested;
    delete outer;

    // A record with one member passes the new element on to that member: [1:0] becomes [1:0][3:0],
    // and the result is still a record. With two members, as below, there is no single place for
    // it and the answer is null.
    TypeRange *one = new TypeRangeStruct(Members({{"m", Vec(1, 0)}}), TYPE_RANGE_RECORD, kNoDir, "r");
    TypeRange *with = one->WithElementType(Vec(3, 0));
    ASSERT_NE(nullptr, with);
    EXPECT_EQ(" {record <r> {m : [1:0][3:0]}}", ImageOf(with));
    EXPECT_EQ(1u, with->IsRecord());
    delete with;
    delete one;

    TypeRange *two = new TypeRangeStruct(Members({{"a", Vec(0, 0)}, {"b", Vec(0, 0)}}), TYPE_RANGE_STRUCT, kNoDir, nullptr);
    EXPECT_EQ(nullptr, two->WithElementType(Vec(3, 0)));  // the given type is deleted
    delete two;
}

TEST_F(TypeRangeTest, ScalarKeepsItsValueBoundsAndTypeInCopies)
{
    // The last two arguments bound the value, apart from the bit range 31 to 0. They and the
    // scalar type set next must survive Copy. Packed is expected to be 1 although nothing here
    // sets it.
    TypeRangeScalar *t = new TypeRangeScalar(1, 31, 0, "natural", 0, 2147483647);
    t->SetScalarType(42);
    EXPECT_EQ(1u, t->IsPacked());
    EXPECT_EQ(1u, t->IsInput());
    EXPECT_EQ(1u, t->HasDirection());
    TypeRange *copy = t->Copy();
    EXPECT_EQ(42u, copy->ScalarType());
    EXPECT_EQ(0, copy->ValueLeft());
    EXPECT_EQ(2147483647, copy->ValueRight());
    EXPECT_EQ(1u, copy->IsScalar());
    EXPECT_EQ(0u, copy->IsArray());
    EXPECT_EQ(2u, copy->ClassId());
    delete copy;
    delete t;
    // Without value bounds the left one reads as the unset marker, which keeps it distinct from a
    // real bound of 0.
    TypeRangeScalar unset(kNoDir, 0, 0, nullptr);
    EXPECT_EQ(TYPE_RANGE_UNSET_VALUE, unset.ValueLeft());
    EXPECT_EQ(0u, unset.HasDirection());
}

} // namespace
