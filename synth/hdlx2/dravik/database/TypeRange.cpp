/*
 * Models declared HDL types as owned trees: array dimensions, scalars and enumerations chain
 * through one element type, while structured kinds hold a map from member name to type. Copying,
 * sizing, imaging and comparing recurse down the tree, each level handling its own part and
 * leaving the rest to its element or members. Constructors take over the maps and child types they
 * are given but duplicate names, so a copy has to clone its children. Equality calls back into the
 * other object with the operation of the caller's class, so this and other are swapped there.
 * Images are new strings grown with Append, and the caller frees them.
 */
#include "TypeRange.h"

#include <cstring>

#include "DatabaseUtil.h"
#include "KernelAssert.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"

namespace {

// Appends text to *image (both kernel strings); frees text when asked.
void Append(char **image, const char *text, unsigned free_text = 0)
{
    // The join comes before both frees because the old image and the text are its inputs.
    char *joined = Strings::concat(*image, text);
    Strings::free(*image);
    if (free_text) Strings::free(text);
    *image = joined;
}

// Position of the highest set bit, counted from 1: 5 (binary 101) gives 3, and 0 gives 0, so
// callers that need at least one bit must raise the result themselves.
unsigned BitsOf(uint64_t m)
{
    unsigned bits = 0;
    while (m) {
        bits++;
        m >>= 1;
    }
    return bits;
}

// A copy of a modport's two-string name text.
char *CopyModportName(const char *name)
{
    if (!name) return nullptr;
    size_t first = strlen(name);
    // The second string starts just past the first one's zero, so a modport name must always hold
    // two terminated strings, even if the second is empty.
    size_t second = strlen(name + first + 1);
    char *copy = Strings::allocate(first + second + 1);
    memcpy(copy, name, first + second + 2);
    return copy;
}

// Frees keys and types before the map, because the iterator reaches them through it. A null map is
// accepted.
void DeleteMembers(Map *members)
{
    if (!members) return;
    MapIterator iter;
    for (iter.First(members); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free(static_cast<char *>(item->Key()));
        delete static_cast<TypeRange *>(item->Value());
    }
    delete members;
}

// Clones names and types all the way down. A null map stays null instead of becoming an empty one,
// since IsEqualStruct treats the two as different.
Map *CopyMembers(const Map *members)
{
    if (!members) return nullptr;
    Map *copy = new Map(STRING_HASH, members->Size());
    MapIterator iter;
    for (iter.First(members); MapItem *item = iter.Item(); iter.Next()) {
        const TypeRange *type = static_cast<const TypeRange *>(item->Value());
        copy->Insert(Strings::dup(static_cast<const char *>(item->Key())), type ? type->Copy() : nullptr);
    }
    return copy;
}

} // namespace

// ---- TypeRange ----

TypeRange::TypeRange(unsigned direction, const char *type_name)
    : _direction(direction), _type_name(Strings::dup(type_name))
{
}

TypeRange::~TypeRange() { Strings::free(_type_name); }

// Fallback for a type that cannot hold an inner element. The caller has already given up type, so
// it is deleted here, and null reports the failure.
TypeRange *TypeRange::WithElementType(TypeRange *type)
{
    delete type;
    return nullptr;
}

// The base class has no flag to store, so reaching this setter or SetSigned is a programming
// error; classes with flags override both.
void TypeRange::SetPacked(unsigned /*packed*/) { DRAVIK_ASSERT(0 && "SetPacked"); }

void TypeRange::SetSigned(unsigned /*is_signed*/) { DRAVIK_ASSERT(0 && "SetSigned"); }

// ---- TypeRangeArray ----

TypeRangeArray::TypeRangeArray(unsigned direction, int left, int right, const char *type_name, TypeRange *element_type)
    : TypeRange(direction, type_name), _left(left), _right(right), _flags(0), _element_type(element_type)
{
}

TypeRangeArray::~TypeRangeArray() { delete _element_type; }

// Reads through the virtual getters, so a scalar passes on packed as 1 whatever its stored bit
// says. The target must be a class that overrides SetPacked and SetSigned.
void TypeRangeArray::CopyFlagsTo(TypeRange *copy) const
{
    copy->SetPacked(IsPacked());
    copy->SetSigned(IsSigned());
    copy->SetAscending(IsAscending());
}

TypeRange *TypeRangeArray::Copy() const
{
    TypeRangeArray *copy = new TypeRangeArray(_direction, _left, _right, _type_name,
                                              _element_type ? _element_type->Copy() : nullptr);
    CopyFlagsTo(copy);
    return copy;
}

// Rebuilds the chain from the inside out: the innermost dimension takes type as its element, and
// each outer level wraps the result. [3:0] over [7:0] given T becomes [3:0] over [7:0] over T. The
// new levels are plain arrays even when this is a scalar or an enumeration, so value bounds and
// literals are not carried over.
TypeRange *TypeRangeArray::WithElementType(TypeRange *type)
{
    TypeRange *element = _element_type ? _element_type->WithElementType(type) : type;
    // Null means the inner level refused and has already deleted type, or that type was null, so
    // there is nothing to free here.
    if (!element) return nullptr;
    TypeRangeArray *result = new TypeRangeArray(_direction, _left, _right, _type_name, element);
    CopyFlagsTo(result);
    return result;
}

// Counts this level and every one below it. A structure ends the walk, because it has no element
// type, and counts as one.
unsigned TypeRangeArray::Depth() const
{
    unsigned depth = 1;
    for (const TypeRange *t = _element_type; t; t = t->ElementType()) depth++;
    return depth;
}

void TypeRangeArray::SetPacked(unsigned packed) { _flags = packed ? (_flags | 1u) : (_flags & ~1u); }
void TypeRangeArray::SetSigned(unsigned is_signed) { _flags = is_signed ? (_flags | 2u) : (_flags & ~2u); }
void TypeRangeArray::SetAscending(unsigned ascending) { _flags = ascending ? (_flags | 4u) : (_flags & ~4u); }

// Bits needed to write either bound as an index, not to count the elements: [7:0] gives 3, while
// [8:5] gives 4 although it has four elements. If a bound is negative, both get a sign bit: for
// [-4:3], -4 maps to 3, which takes 2 bits, plus 1 makes 3.
unsigned TypeRangeArray::IndexWidth() const
{
    unsigned s = (_left < 0 || _right < 0) ? 1 : 0;
    auto width = [s](int v) {
        // Widening before the negation keeps the lowest int from overflowing.
        uint64_t m = v >= 0 ? (uint64_t)v : (uint64_t)(-(int64_t)v - 1);
        return s + BitsOf(m);
    };
    unsigned w = width(_left) > width(_right) ? width(_left) : width(_right);
    // [0:0] yields no bits, but an index still needs one.
    return w ? w : 1;
}

// Adds up the index widths of all levels down to a single bit: [3:0] over a scalar [7:0] gives 2 +
// 3 = 5.
unsigned TypeRangeArray::AddressWidth() const
{
    return IndexWidth() + (_element_type ? _element_type->AddressWidth() : 0);
}

uint64_t TypeRangeArray::NumBits() const
{
    // The subtraction is done in 64 bits because the distance between two int bounds may not fit
    // an int. Either order of bounds gives the same count: [7:0] and [0:7] are both 8.
    uint64_t count = (uint64_t)(_left > _right ? (int64_t)_left - _right : (int64_t)_right - _left) + 1;
    return count * (_element_type ? _element_type->NumBits() : 1);
}

char *TypeRangeArray::DimensionImage() const
{
    char *image = DbFormat("[%d:%d]", _left, _right);
    if (_element_type) Append(&image, _element_type->Image(), 1);
    // The element's image comes first, and a signed element is left to show its own sign, so
    // unnamed signed [3:0] over signed [7:0] reads "[3:0][7:0] signed" with the word once.
    if (IsSigned() && (!_element_type || !_element_type->IsSigned())) Append(&image, " signed");
    return image;
}

char *TypeRangeArray::Image() const
{
    char *dimension = DimensionImage();
    if (!_type_name) return dimension;
    char *image = DbFormat(" {<%s> %s}", _type_name, dimension);
    Strings::free(dimension);
    return image;
}

// A structure as other keeps the base IsEqualArray, which answers 0, so no class test is needed
// here.
unsigned TypeRangeArray::IsEqual(const TypeRange *other) const
{
    if (!other) return 0;
    if (other == this) return 1;
    return other->IsEqualArray(this);
}

// The array rule: this is b, other is a.
unsigned TypeRangeArray::IsEqualArray(const TypeRange *other) const
{
    if (!other) return 0;
    // Bounds must match in order, so [7:0] differs from [0:7]. Direction takes no part in the
    // comparison.
    if (LeftBound() != other->LeftBound() || RightBound() != other->RightBound()) return 0;
    if (IsPacked() != other->IsPacked() || IsSigned() != other->IsSigned() || IsAscending() != other->IsAscending()) {
        return 0;
    }
    if (!Strings::equal(TypeName(), other->TypeName())) return 0;
    // Both sides must have an element or both must lack one; the elements then dispatch again by
    // their own class.
    if (_element_type) return other->ElementType() ? _element_type->IsEqual(other->ElementType()) : 0;
    return other->ElementType() ? 0 : 1;
}

// ---- TypeRangeEnum ----

TypeRangeEnum::TypeRangeEnum(unsigned direction, int left, int right, unsigned explicit_range, const char *type_name,
                             Map *enum_ids, TypeRange *element_type)
    : TypeRangeArray(direction, left, right, type_name, element_type), _enum_ids(enum_ids),
      _explicit_range(explicit_range ? 1 : 0)
{
}

// Literals and encodings are both owned strings. The element type and the name are left to the
// base destructors.
TypeRangeEnum::~TypeRangeEnum()
{
    if (!_enum_ids) return;
    MapIterator iter;
    for (iter.First(_enum_ids); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free(static_cast<char *>(item->Key()));
        Strings::free(static_cast<char *>(item->Value()));
    }
    delete _enum_ids;
}

TypeRange *TypeRangeEnum::Copy() const
{
    Map *ids = nullptr;
    if (_enum_ids) {
        ids = new Map(STRING_HASH, _enum_ids->Size());
        MapIterator iter;
        for (iter.First(_enum_ids); MapItem *item = iter.Item(); iter.Next()) {
            DRAVIK_ASSERT(item->Key() && item->Value());
            ids->Insert(Strings::dup(static_cast<const char *>(item->Key())),
                        Strings::dup(static_cast<const char *>(item->Value())));
        }
    }
    TypeRangeEnum *copy = new TypeRangeEnum(_direction, _left, _right, _explicit_range, _type_name, ids,
                                            _element_type ? _element_type->Copy() : nullptr);
    CopyFlagsTo(copy);
    return copy;
}

// Literals appear in map order, for example " {< enum T { A = 0, B = 1 } > [1:0]}".
char *TypeRangeEnum::Image() const
{
    char *image = DbFormat(" {< enum %s {", _type_name ? _type_name : "");
    unsigned first = 1;
    MapIterator iter;
    for (iter.First(_enum_ids); MapItem *item = iter.Item(); iter.Next()) {
        Append(&image, first ? " " : ", ");
        Append(&image, static_cast<const char *>(item->Key()));
        Append(&image, " = ");
        Append(&image, static_cast<const char *>(item->Value()));
        first = 0;
    }
    Append(&image, " } > ");
    Append(&image, DimensionImage(), 1);
    Append(&image, "}");
    return image;
}

unsigned TypeRangeEnum::IsEqual(const TypeRange *other) const
{
    if (!other) return 0;
    if (other == this) return 1;
    return other->IsEqualEnum(this);
}

unsigned TypeRangeEnum::IsEqualEnum(const TypeRange *other) const
{
    // This also rejects a null other, so it has to run before other is used below.
    if (!IsEqualArray(other)) return 0;
    Map *theirs = other->EnumValues();
    if (!_enum_ids && !theirs) return 1;
    if (!_enum_ids || !theirs) return 0;
    // The size test catches literals that only the other side has, which the loop over this map
    // would not visit.
    if (_explicit_range != other->HasExplicitRange() || _enum_ids->Size() != theirs->Size()) return 0;
    MapIterator iter;
    for (iter.First(_enum_ids); MapItem *item = iter.Item(); iter.Next()) {
        const char *encoding = static_cast<const char *>(theirs->GetValue(item->Key()));
        if (!encoding || !Strings::equal(encoding, static_cast<const char *>(item->Value()))) return 0;
    }
    return 1;
}

// ---- TypeRangeScalar ----

TypeRangeScalar::TypeRangeScalar(unsigned direction, int left, int right, const char *type_name)
    : TypeRangeArray(direction, left, right, type_name, nullptr), _scalar_type(0),
      _value_left(TYPE_RANGE_UNSET_VALUE), _value_right(TYPE_RANGE_UNSET_VALUE)
{
    // IsPacked answers 1 for a scalar regardless of this bit; setting it makes the stored flags
    // agree from the start.
    _flags |= 1u;
}

TypeRangeScalar::TypeRangeScalar(unsigned direction, int left, int right, const char *type_name, int64_t value_left,
                                 int64_t value_right)
    : TypeRangeArray(direction, left, right, type_name, nullptr), _scalar_type(0), _value_left(value_left),
      _value_right(value_right)
{
    _flags |= 1u;
}

TypeRange *TypeRangeScalar::Copy() const
{
    // The value bounds travel with the copy, so that a copy answers like its source.
    TypeRangeScalar *copy = new TypeRangeScalar(_direction, _left, _right, _type_name, _value_left, _value_right);
    CopyFlagsTo(copy);
    copy->SetScalarType(_scalar_type);
    return copy;
}

// A named scalar shows its name in place of its bounds, and adds the sign only for a one-bit range
// such as [0:0]. Without a name it falls back to the bounds.
char *TypeRangeScalar::Image() const
{
    if (!_type_name) return DimensionImage();
    char *image = Strings::concat(" ", _type_name);
    if (IsSigned() && _left == _right) Append(&image, " signed");
    return image;
}

unsigned TypeRangeScalar::IsEqual(const TypeRange *other) const
{
    if (!other) return 0;
    if (other == this) return 1;
    return other->IsEqualScalar(this);
}

// ---- TypeRangeStruct ----

TypeRangeStruct::TypeRangeStruct(Map *members, unsigned kind, unsigned direction, const char *type_name)
    : TypeRange(direction, nullptr), _element_type_ranges(members), _kind(kind), _flags(0)
{
    // The base constructor was given null because a plain dup would stop at the first zero and
    // lose the interface's name.
    _type_name = kind == TYPE_RANGE_MODPORT ? CopyModportName(type_name) : Strings::dup(type_name);
    if (_element_type_ranges) {
        MapIterator iter;
        for (iter.First(_element_type_ranges); MapItem *item = iter.Item(); iter.Next()) {
            // Every member needs a name and a type: NumBits, Image and WithElementType use the
            // type without a null test.
            DRAVIK_ASSERT(item->Key() && item->Value());
        }
    }
}

TypeRangeStruct::~TypeRangeStruct() { DeleteMembers(_element_type_ranges); }

TypeRange *TypeRangeStruct::Copy() const
{
    TypeRangeStruct *copy = new TypeRangeStruct(CopyMembers(_element_type_ranges), _kind, _direction, _type_name);
    copy->SetPacked(IsPacked());
    copy->SetSigned(IsSigned());
    return copy;
}

// Works only with exactly one member, since otherwise it would be unclear which one receives type.
// On refusal type is deleted, as in the base class.
TypeRange *TypeRangeStruct::WithElementType(TypeRange *type)
{
    if (!_element_type_ranges || _element_type_ranges->Size() != 1) {
        delete type;
        return nullptr;
    }
    MapItem *member = _element_type_ranges->GetItemAt(0);
    TypeRange *member_type = static_cast<TypeRange *>(member->Value())->WithElementType(type);
    // The member's own call has disposed of type by now, so deleting it again here would be a
    // double free.
    if (!member_type) return nullptr;
    Map *members = new Map(STRING_HASH, 2);
    members->Insert(Strings::dup(static_cast<const char *>(member->Key())), member_type);
    TypeRangeStruct *result = new TypeRangeStruct(members, _kind, _direction, _type_name);
    result->SetPacked(IsPacked());
    result->SetSigned(IsSigned());
    return result;
}

// Resolves a path to a type that stays owned by this tree. The whole path is tried as a member
// name first, so a name that contains the separator is still found. Otherwise a member name is
// matched as a prefix, its indexes are consumed and the remainder goes to that member's type. For
// "a[2].b", "[2]" steps to the element of a, which then looks up "b".
TypeRange *TypeRangeStruct::GetMemberType(const char *path) const
{
    if (!path || !_element_type_ranges) return nullptr;
    TypeRange *whole = static_cast<TypeRange *>(_element_type_ranges->GetValue(path));
    if (whole) return whole;
    const char *separator = ".";
    if (HasDirection()) {
        separator = RuntimeVariables::GetString("db_interface_modport_field_separator");
        if (!separator) separator = "_";
    }
    size_t separator_length = strlen(separator);
    MapIterator iter;
    for (iter.First(_element_type_ranges); MapItem *item = iter.Item(); iter.Next()) {
        const char *name = static_cast<const char *>(item->Key());
        TypeRange *type = static_cast<TypeRange *>(item->Value());
        // Only these kinds are entered; a member that is a plain struct, union or record is found
        // by its full name alone.
        if (!type || !(type->IsInterface() || type->IsModport() || type->IsBlock() || type->IsArray())) continue;
        size_t length = strlen(name);
        if (strncmp(path, name, length) != 0) continue;
        const char *rest = path + length;
        // Each bracket pair strips one dimension. The index text is skipped without comparing it
        // with the bounds.
        while (type && type->IsArray() && *rest == '[') {
            const char *close = strchr(rest, ']');
            if (!close) break;
            rest = close + 1;
            type = type->ElementType();
        }
        if (!*rest) return type;
        if (separator_length && *rest == separator[0]) {
            // The length test keeps the step past a longer separator from running beyond the end
            // of the path.
            if (!type || strlen(rest) < separator_length) return nullptr;
            return type->GetMemberType(rest + separator_length);
        }
    }
    return nullptr;
}

// The interface's name follows the modport's own zero; an empty one is reported as null.
const char *TypeRangeStruct::InterfaceName() const
{
    if (_kind != TYPE_RANGE_MODPORT || !_type_name) return nullptr;
    const char *second = _type_name + strlen(_type_name) + 1;
    return *second ? second : nullptr;
}

void TypeRangeStruct::SetPacked(unsigned packed) { _flags = packed ? (_flags | 1u) : (_flags & ~1u); }
void TypeRangeStruct::SetSigned(unsigned is_signed) { _flags = is_signed ? (_flags | 2u) : (_flags & ~2u); }

// Bits needed to number the members from 0: five members give BitsOf(4) = 3. A single member needs
// no selection, hence 0.
unsigned TypeRangeStruct::IndexWidth() const
{
    if (!_element_type_ranges || _element_type_ranges->Size() <= 1) return 0;
    return BitsOf(_element_type_ranges->Size() - 1);
}

// Union members overlap, so the widest one counts; the other kinds add up. Members of 8 and 3 bits
// make 8 in a union and 11 in a struct.
uint64_t TypeRangeStruct::NumBits() const
{
    uint64_t bits = 0;
    MapIterator iter;
    for (iter.First(_element_type_ranges); MapItem *item = iter.Item(); iter.Next()) {
        uint64_t member_bits = static_cast<const TypeRange *>(item->Value())->NumBits();
        if (_kind == TYPE_RANGE_UNION) {
            if (member_bits > bits) bits = member_bits;
        } else {
            bits += member_bits;
        }
    }
    return bits;
}

char *TypeRangeStruct::Image() const
{
    // Indexed by TypeRangeStructKind, so the words must keep the order of that enum.
    static const char *const kKindWords[] = {"struct", "union", "interface", "modport", "record", "block"};
    char *image = Strings::concat(" {", _kind < 6 ? kKindWords[_kind] : "struct");
    if (IsPacked()) Append(&image, " packed");
    if (IsSigned()) Append(&image, " signed");
    if (_type_name) {
        Append(&image, " <");
        // A modport is written with its interface in front, for example " {modport <bus.m> {a :
        // [7:0]}}".
        const char *interface_name = InterfaceName();
        if (interface_name) {
            Append(&image, interface_name);
            Append(&image, ".");
        }
        Append(&image, _type_name);
        Append(&image, "> {");
    } else {
        Append(&image, " {");
    }
    unsigned first = 1;
    MapIterator iter;
    for (iter.First(_element_type_ranges); MapItem *item = iter.Item(); iter.Next()) {
        if (!first) Append(&image, ", ");
        Append(&image, static_cast<const char *>(item->Key()));
        Append(&image, " : ");
        Append(&image, static_cast<const TypeRange *>(item->Value())->Image(), 1);
        first = 0;
    }
    Append(&image, "}}");
    return image;
}

unsigned TypeRangeStruct::IsEqual(const TypeRange *other) const
{
    if (!other) return 0;
    if (other == this) return 1;
    return other->IsEqualStruct(this);
}

unsigned TypeRangeStruct::IsEqualStruct(const TypeRange *other) const
{
    if (!other || !Strings::equal(TypeName(), other->TypeName())) return 0;
    Map *theirs = other->Members();
    if (!_element_type_ranges && !theirs) return 1;
    // With equal sizes, finding each member of this map in the other is enough, whatever order
    // they are stored in.
    if (!_element_type_ranges || !theirs || _element_type_ranges->Size() != theirs->Size()) return 0;
    MapIterator iter;
    for (iter.First(_element_type_ranges); MapItem *item = iter.Item(); iter.Next()) {
        // Despite its name, mine is the member of other; GetMemberType finds it through its
        // whole-name lookup.
        const TypeRange *mine = other->GetMemberType(static_cast<const char *>(item->Key()));
        if (!mine || !mine->IsEqual(static_cast<const TypeRange *>(item->Value()))) return 0;
    }
    return 1;
}
