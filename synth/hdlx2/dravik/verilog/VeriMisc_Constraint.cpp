// The elaboration-time type model: construction, copies, queries, sizes and texts of the
// constraint classes. Sizes are computed in 64 bits; one beyond 2^31-1 answers 0.
#include <cstdio>

#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"

namespace {

// Two answers within this bound multiply to less than 2^62, so the int64_t products below cannot
// overflow before FitSize tests them. A width within it also lets width - 1 be used as an int
// bound, as the record constructor does.
constexpr int64_t kMaxSize = 0x7fffffffll;

// A size of 64 bits as the unsigned answer of a size query: 0 when unknown (too large).
unsigned FitSize(int64_t size) { return size < 0 || size > kMaxSize ? 0 : (unsigned)size; }

// The number of significant bits of a value (0 for 0).
unsigned SignificantBits(uint64_t value)
{
    // The shift count is the position of the highest set bit plus one: 5 (binary 101) gives 3, 7
    // gives 3 and 8 gives 4. Callers that want the width of an index pass the count minus one.
    unsigned bits = 0;
    while (value) {
        bits++;
        value >>= 1;
    }
    return bits;
}

// The setting is read anew at each call. It decides where arrays keep their signing: on, in the
// array's own flags; off, in the element. Changing it between SetSigning and IsSigned makes the
// two look in different places.
unsigned ExplicitSignedness() { return RuntimeVariables::GetInt("verilog_consider_explicitly_specified_signedness") ? 1 : 0; }

// The list is shared by IsFourState and CreateBitConstraint. VERI_TIME and VERI_WREAL are not in
// it; IsFourState tests these two itself.
unsigned IsFourStateToken(int type)
{
    switch (type) {
    case VERI_INTEGER: case VERI_REG: case VERI_SUPPLY0: case VERI_SUPPLY1: case VERI_TRI: case VERI_TRIAND:
    case VERI_TRIOR: case VERI_TRIREG: case VERI_TRI0: case VERI_TRI1: case VERI_WAND: case VERI_WIRE: case VERI_WOR:
    case VERI_UWIRE: case VERI_LOGIC: return 1;
    default: return 0;
    }
}

// Consumes text and returns a new string, so a caller must store the result back and drop its old
// pointer. The argument more stays the caller's.
char *Append(char *text, const char *more)
{
    char *joined = Strings::concat(text, more);
    Strings::free(text);
    return joined;
}

char *AppendInt(char *text, int value)
{
    // The longest 32-bit value, -2147483648, takes 11 characters and the terminator, which fits.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    return Append(text, digits);
}

// IndexWidth from a pair of bounds.
unsigned BoundsIndexWidth(int left, int right)
{
    // A negative bound x counts as -x - 1, the largest bit pattern it needs beside a sign bit: -8
    // becomes 7. The negation is done in 64 bits because the lowest int has no positive
    // counterpart in 32.
    auto magnitude = [](int x) -> uint64_t { return x >= 0 ? (uint64_t)x : (uint64_t)(-(int64_t)x - 1); };
    const uint64_t m = magnitude(left) > magnitude(right) ? magnitude(left) : magnitude(right);
    // One sign bit is added when either bound is negative. Bounds 7 and 0 need 3 bits; -8 and 7
    // need 3 + 1 = 4.
    unsigned bits = SignificantBits(m) + ((left < 0 || right < 0) ? 1 : 0);
    // Bounds 0 and 0 have no significant bits, but an index still takes one.
    return bits ? bits : 1;
}

// These three wrappers let the copy methods pass on a missing part as null without testing it
// themselves.
VeriConstraint *CopyOf(const VeriConstraint *c) { return c ? c->Copy() : nullptr; }
VeriConstraint *CopyWithElementsOf(const VeriConstraint *c) { return c ? c->CopyWithElements() : nullptr; }
VeriConstraint *CopyResolvedOf(const VeriConstraint *c, const Map *map) { return c ? c->CopyResolved(map) : nullptr; }

// The registered copy of an Array or Map after a tree copy, or null.
void *Remapped(const void *old, const Map *copy_map, const Map *fallback_map)
{
    // A null answer means that neither map knows the old pointer. The RemapIds methods then keep
    // the pointer they have, so a partial map is acceptable.
    if (!old) return nullptr;
    void *found = copy_map ? copy_map->GetValue(old) : nullptr;
    if (!found && fallback_map) found = fallback_map->GetValue(old);
    return found;
}

} // namespace

// ==== VeriConstraint ====

VeriConstraint::VeriConstraint() : _type_id(nullptr), _name(nullptr), _mark(0) {}

VeriConstraint::~VeriConstraint()
{
    // The name is the object's own duplicate and goes with it; the type identifier is only
    // referenced and is not deleted here.
    Strings::free(_name);
    _name = nullptr;
}

void VeriConstraint::SetTypeId(VeriIdDef *id)
{
    // A parameter identifier does not displace an identifier already recorded, yet the name below
    // follows it in either case. So after a type id and then a parameter id, _type_id is still the
    // first while the name is the parameter's. Null clears the identifier and leaves the name.
    if (!_type_id || !id || !id->IsParam()) _type_id = id;
    if (id) SetName(id->GetName());
}

const char *VeriConstraint::SetName(const char *text)
{
    if (text == _name) return _name;
    // The duplicate is made before the old name is freed, so text may point into the old name.
    // Null text clears the name.
    char *copy = text ? Strings::dup(text) : nullptr;
    Strings::free(_name);
    _name = copy;
    return _name;
}

void VeriConstraint::CopyTail(const VeriConstraint &source)
{
    // The same precedence as in SetTypeId: a parameter of the source does not displace an
    // identifier this object already has. The name is then taken from the source's own name, not
    // from the identifier, since the two can differ.
    if (!_type_id || !source._type_id || !source._type_id->IsParam()) _type_id = source._type_id;
    SetName(source._name);
    // A zero mark is not transferred, so a mark this object already carries survives.
    if (source.GetMark()) SetMark(source.GetMark());
}

VeriConstraint *VeriConstraint::GetInnerConstraint(unsigned n) const
{
    const VeriConstraint *c = this;
    // Goes down n element levels. With n = 0 the answer is this object; null comes back when the
    // nesting ends before n levels are done.
    while (c && n) {
        c = c->GetElementConstraint();
        n--;
    }
    return const_cast<VeriConstraint *>(c);
}

unsigned VeriConstraint::IsArrayOfRecords() const
{
    // Looks one level down only: an array whose elements are arrays of records is not matched by
    // this test.
    const VeriConstraint *element = IsArrayConstraint() ? GetElementConstraint() : nullptr;
    return element && element->IsRecordConstraint() ? 1 : 0;
}

unsigned VeriConstraint::ContainsRecord() const
{
    // Follows the element, or the index part when there is no element. This body only passes on an
    // answer or gives 0, so a 1 has to come from an override further down the chain. The
    // comparison with this stops endless recursion if a class names itself as its part.
    const VeriConstraint *part = GetElementConstraint();
    if (!part) part = GetIndexConstraint();
    return part && part != this ? part->ContainsRecord() : 0;
}

unsigned VeriConstraint::ContainsUnion() const
{
    // The same descent as ContainsRecord; the record class replaces it with a search through its
    // members.
    const VeriConstraint *part = GetElementConstraint();
    if (!part) part = GetIndexConstraint();
    return part && part != this ? part->ContainsUnion() : 0;
}

unsigned VeriConstraint::ContainsEnum() const
{
    const VeriConstraint *part = GetElementConstraint();
    if (!part) part = GetIndexConstraint();
    return part && part != this ? part->ContainsEnum() : 0;
}

unsigned VeriConstraint::IndexWidth() const
{
    // The width needed to select one bit out of NumOfBits: 8 bits have positions 0 to 7 and need
    // 3, a single bit still needs 1, and an unknown size (0) stays 0. Ranges, arrays and records
    // override this and work from their bounds instead.
    const unsigned bits = NumOfBits();
    if (!bits) return 0;
    const unsigned width = SignificantBits(bits - 1);
    return width ? width : 1;
}

unsigned VeriConstraint::NumOfAddressBits() const
{
    // The size itself is measured, not size minus one: 1 gives 1 and 8 gives 4. The array version
    // relies on the answer 1 meaning a one-bit element, which it then counts as no address bits.
    const unsigned bits = ElementNumOfBits();
    return bits ? SignificantBits(bits) : 1;
}

// ==== VeriScalarTypeConstraint ====

VeriScalarTypeConstraint::VeriScalarTypeConstraint(unsigned type) : _type((int)type), _signing(0)
{
    // Type 0 leaves the constraint unnamed; any other token starts out with its printed form as
    // the name.
    if (type) SetName(PrintToken(type));
}

VeriConstraint *VeriScalarTypeConstraint::Copy() const
{
    VeriScalarTypeConstraint *copy = new VeriScalarTypeConstraint((unsigned)_type);
    if (_signing) copy->SetSigning((unsigned)_signing);
    // Runs last because the constructor has already set a name from the token; the source's name,
    // even a missing one, has to replace it.
    copy->CopyTail(*this);
    return copy;
}

VeriConstraint *VeriScalarTypeConstraint::CreateBitConstraint() const
{
    // Only the two-state or four-state kind is kept: VERI_INTEGER gives VERI_REG and VERI_INT
    // gives VERI_BIT. Explicit signing, name and mark are not carried over.
    return new VeriScalarTypeConstraint(IsFourStateToken(_type) ? VERI_REG : VERI_BIT);
}

unsigned VeriScalarTypeConstraint::IsIntegerType() const
{
    switch (_type) {
    case VERI_INTEGER: case VERI_REG: case VERI_TIME: case VERI_BIT: case VERI_BYTE: case VERI_INT: case VERI_LOGIC:
    case VERI_LONGINT: case VERI_SHORTINT: return 1;
    default: return 0;
    }
}

unsigned VeriScalarTypeConstraint::IsRealType() const
{
    return _type == VERI_REAL || _type == VERI_REALTIME || _type == VERI_SHORTREAL ? 1 : 0;
}

unsigned VeriScalarTypeConstraint::IsString() const { return _type == VERI_STRING ? 1 : 0; }

unsigned VeriScalarTypeConstraint::IsSigned() const
{
    // An explicit signing token wins over the default of the type, so a VERI_INT marked
    // VERI_UNSIGNED is unsigned and a VERI_REG marked VERI_SIGNED is signed. The switch applies
    // only without either token.
    if (_signing == VERI_SIGNED) return 1;
    if (_signing == VERI_UNSIGNED) return 0;
    switch (_type) {
    case VERI_INTEGER: case VERI_REAL: case VERI_REALTIME: case VERI_BYTE: case VERI_CHAR: case VERI_INT:
    case VERI_LONGINT: case VERI_SHORTINT: case VERI_SHORTREAL: return 1;
    default: return 0;
    }
}

unsigned VeriScalarTypeConstraint::IsTwoState() const
{
    // Not the complement of IsFourState: VERI_STRING, for one, answers 0 to both, so callers must
    // not derive one from the other.
    switch (_type) {
    case VERI_REAL: case VERI_REALTIME: case VERI_BIT: case VERI_BYTE: case VERI_CHAR: case VERI_INT:
    case VERI_LONGINT: case VERI_SHORTINT: case VERI_SHORTREAL: return 1;
    default: return 0;
    }
}

unsigned VeriScalarTypeConstraint::IsFourState() const
{
    return IsFourStateToken(_type) || _type == VERI_TIME || _type == VERI_WREAL ? 1 : 0;
}

// A scalar type is seen as a descending vector that ends at 0, so 32 bits give 31.
int VeriScalarTypeConstraint::Left() const { return (int)NumOfBits() - 1; }

unsigned VeriScalarTypeConstraint::NumOfBits() const
{
    // A VERI_WREAL mark replaces the size of the declared type. ElementNumOfBits does not look at
    // the mark, which is where the two queries can differ.
    if (GetMark() == VERI_WREAL) return GetBuiltInTypeSize(VERI_WREAL);
    return ElementNumOfBits();
}

unsigned VeriScalarTypeConstraint::ElementNumOfBits() const
{
    // Type 0, a scalar without a token, counts as one bit.
    return _type ? GetBuiltInTypeSize((unsigned)_type) : 1;
}

unsigned VeriScalarTypeConstraint::PosOf(int index) const
{
    const int width = (int)NumOfBits();
    // Positions count from the left: in 32 bits, index 31 is at 0 and index 0 is at 31. An index
    // outside the vector also answers 0, so 0 does not prove that the index is valid.
    return index >= 0 && index <= width - 1 ? (unsigned)(width - 1 - index) : 0;
}

// The result is a new string for the caller to free, or null for type 0.
char *VeriScalarTypeConstraint::Image() const { return _type ? Strings::dup(PrintToken((unsigned)_type)) : nullptr; }

char *VeriScalarTypeConstraint::CreateName() const
{
    // A VERI_CHANDLE with a type identifier is named after that identifier rather than after its
    // token.
    if (_type == VERI_CHANDLE && _type_id) return Strings::dup(_type_id->GetName());
    char *text = Strings::dup(_type ? PrintToken((unsigned)_type) : "");
    // These types go out without a suffix, so a real stays plain although IsSigned answers 1 for
    // it.
    switch (_type) {
    case VERI_REAL: case VERI_REALTIME: case VERI_TIME: case VERI_STRING: case VERI_SHORTREAL: return text;
    default: break;
    }
    return IsSigned() ? Append(text, "_signed") : text;
}

VeriConstraint *VeriScalarTypeConstraint::CreateSubConstraint() const
{
    // These types have no bit vector equivalent here and are copied whole; the others are turned
    // into an explicit vector below.
    switch (_type) {
    case VERI_REAL: case VERI_REALTIME: case VERI_TIME: case VERI_STRING: case VERI_SHORTREAL: return Copy();
    default: break;
    }
    const unsigned width = NumOfBits();
    VeriConstraint *result = new VeriScalarTypeConstraint(IsFourState() ? VERI_LOGIC : VERI_BIT);
    // A width of 32 becomes an array [31:0] over a one-token scalar. Widths 0 and 1 stay a plain
    // scalar. The range gets the same flag as the one the record constructor builds for a packed
    // record.
    if (width >= 2) {
        VeriRangeConstraint *range = new VeriRangeConstraint((int)width - 1, 0);
        range->SetRangeFlag1();
        result = new VeriArrayConstraint(range, result);
    }
    // Done last, on the outermost constraint, because an array either keeps the signing itself or
    // hands it to its element, depending on the runtime setting.
    if (IsSigned()) result->SetSigning(VERI_SIGNED);
    return result;
}

// ==== VeriEnumConstraint ====

VeriEnumConstraint::VeriEnumConstraint(VeriConstraint *base, Array *literals)
    : _base_constraint(base), _literals(literals)
{
}

VeriEnumConstraint::~VeriEnumConstraint()
{
    // The base belongs to the enum; the literals Array does not and is left alone.
    DeleteNode(_base_constraint);
    _base_constraint = nullptr;
}

VeriConstraint *VeriEnumConstraint::Copy() const
{
    // The base is duplicated, but both enums point to the same literals Array, which therefore has
    // to outlive the copies too. RemapIds can later switch a copy to another Array.
    VeriEnumConstraint *copy = new VeriEnumConstraint(CopyOf(_base_constraint), _literals);
    copy->CopyTail(*this);
    return copy;
}

VeriConstraint *VeriEnumConstraint::CopyResolved(const Map *member_map) const
{
    VeriEnumConstraint *copy = new VeriEnumConstraint(CopyResolvedOf(_base_constraint, member_map), _literals);
    copy->CopyTail(*this);
    return copy;
}

VeriConstraint *VeriEnumConstraint::GetElementConstraint() const
{
    // The enum stands in for its base: this is the element of the base, not the base itself, so
    // walking down the levels does not count the enum as one.
    return _base_constraint ? _base_constraint->GetElementConstraint() : nullptr;
}

VeriConstraint *VeriEnumConstraint::GetIndexConstraint() const
{
    return _base_constraint ? _base_constraint->GetIndexConstraint() : nullptr;
}

VeriConstraint *VeriEnumConstraint::GetElementConstraintAt(unsigned position) const
{
    return _base_constraint ? _base_constraint->GetElementConstraintAt(position) : nullptr;
}

VeriConstraint *VeriEnumConstraint::CreateBitConstraint() const
{
    return _base_constraint ? _base_constraint->CreateBitConstraint() : nullptr;
}

unsigned VeriEnumConstraint::IsScalarType() const { return _base_constraint ? _base_constraint->IsScalarType() : 0; }
unsigned VeriEnumConstraint::IsSigned() const { return _base_constraint ? _base_constraint->IsSigned() : 0; }
void VeriEnumConstraint::SetType(unsigned token)
{
    if (_base_constraint) _base_constraint->SetType(token);
}
unsigned VeriEnumConstraint::IsTwoState() const { return _base_constraint ? _base_constraint->IsTwoState() : 0; }
unsigned VeriEnumConstraint::IsFourState() const { return _base_constraint ? _base_constraint->IsFourState() : 0; }
int VeriEnumConstraint::Left() const { return _base_constraint ? _base_constraint->Left() : 0; }
int VeriEnumConstraint::Right() const { return _base_constraint ? _base_constraint->Right() : 0; }
int VeriEnumConstraint::Low() const { return _base_constraint ? _base_constraint->Low() : 0; }
int VeriEnumConstraint::High() const { return _base_constraint ? _base_constraint->High() : 0; }
// The fallbacks without a base describe an ascending range 0 to 0 with Length 0.
unsigned VeriEnumConstraint::IsAscending() const { return _base_constraint ? _base_constraint->IsAscending() : 1; }
unsigned VeriEnumConstraint::Length() const { return _base_constraint ? _base_constraint->Length() : 0; }
// An enum without a base type is an int in SystemVerilog, hence 32 bits here and in
// ElementNumOfBits.
unsigned VeriEnumConstraint::NumOfBits() const { return _base_constraint ? _base_constraint->NumOfBits() : 32; }
unsigned VeriEnumConstraint::ElementNumOfBits() const
{
    return _base_constraint ? _base_constraint->ElementNumOfBits() : 32;
}
unsigned VeriEnumConstraint::GetElementOffset(int index) const
{
    return _base_constraint ? _base_constraint->GetElementOffset(index) : 0;
}
unsigned VeriEnumConstraint::PosOf(int index) const { return _base_constraint ? _base_constraint->PosOf(index) : 0; }

char *VeriEnumConstraint::Image() const
{
    // Builds the literal names in Array order with commas between them, such as "A, B, C". The
    // caller owns the string; no literals give null.
    if (!_literals || !_literals->Size()) return nullptr;
    char *text = nullptr;
    for (unsigned i = 0; i < _literals->Size(); i++) {
        const VeriIdDef *literal = static_cast<const VeriIdDef *>(_literals->At(i));
        // A null entry or a nameless literal contributes empty text, so its separator still shows
        // that there is a literal at that place.
        const char *name = literal ? literal->GetName() : nullptr;
        if (text) text = Append(text, ", ");
        text = text ? Append(text, name ? name : "") : Strings::dup(name ? name : "");
    }
    return text;
}

void VeriEnumConstraint::SetMark(unsigned token)
{
    // The mark lives in the base, where GetMark reads it back; without a base it is dropped and
    // GetMark answers 0.
    if (_base_constraint) _base_constraint->SetMark(token);
}

unsigned VeriEnumConstraint::GetMark() const { return _base_constraint ? _base_constraint->GetMark() : 0; }

void VeriEnumConstraint::RemapIds(const Map *copy_map, const Map *fallback_map)
{
    // The base is remapped first, for it may hold identifiers too. The literals change only if
    // their Array is registered in one of the maps; otherwise the enum goes on sharing the old
    // one.
    if (_base_constraint) _base_constraint->RemapIds(copy_map, fallback_map);
    Array *literals = static_cast<Array *>(Remapped(_literals, copy_map, fallback_map));
    if (literals) _literals = literals;
}

// ==== VeriRangeConstraint ====

VeriRangeConstraint::VeriRangeConstraint(int left, int right) : _left(left), _right(right), _range_flags(0)
{
    // Equal bounds do not count as ascending, so [0:0] is treated as a descending range of length
    // 1.
    if (left < right) _range_flags = ASCENDING;
}

void VeriRangeConstraint::CopyFlags(const VeriRangeConstraint &source)
{
    // ASCENDING is left out because the constructor derives it from the bounds. The flags are
    // added to those present; none is cleared.
    _range_flags |= source._range_flags & (PACKED | DYNAMIC | QUEUE | ASSOCIATIVE);
}

VeriConstraint *VeriRangeConstraint::Copy() const
{
    VeriRangeConstraint *copy = new VeriRangeConstraint(_left, _right);
    copy->CopyFlags(*this);
    copy->_type_id = _type_id;
    copy->SetName(_name);
    return copy;
}

unsigned VeriRangeConstraint::Length() const
{
    // [7:0] gives 7 - 0 + 1 = 8 and [0:3] gives 4. The full int range has 2^32 values, which only
    // 64 bits can hold before FitSize turns the answer into 0.
    const int64_t length = IsAscending() ? (int64_t)_right - _left + 1 : (int64_t)_left - _right + 1;
    return FitSize(length);
}

// Judged by the bounds, not by the length: [15:8] has 8 positions, but the index 15 needs 4 bits.
unsigned VeriRangeConstraint::IndexWidth() const { return BoundsIndexWidth(_left, _right); }

unsigned VeriRangeConstraint::PosOf(int index) const
{
    // Distance from the left bound: index 5 of [7:0] is at 2, index 2 of [0:3] is at 2. An index
    // before the left bound gives a negative distance and thus 0. The far bound is not tested:
    // index -1 of [7:0] gives 8.
    const int64_t position = IsAscending() ? (int64_t)index - _left : (int64_t)_left - index;
    return FitSize(position);
}

char *VeriRangeConstraint::Image() const
{
    // Starts from an empty duplicate because AppendInt frees the string it is given. The form is
    // "7 : 0", with blanks, unlike the "[7:0]" of CreateName.
    char *text = AppendInt(Strings::dup(""), _left);
    text = Append(text, " : ");
    return AppendInt(text, _right);
}

char *VeriRangeConstraint::CreateName() const
{
    char *text = AppendInt(Strings::dup("["), _left);
    text = Append(text, ":");
    text = AppendInt(text, _right);
    text = Append(text, "]");
    // The suffix keeps packed and unpacked dimensions with the same bounds apart: [7:0] against
    // [7:0]_u.
    return IsPacked() ? text : Append(text, "_u");
}

// ==== VeriAssocRangeConstraint ====

VeriAssocRangeConstraint::VeriAssocRangeConstraint(VeriConstraint *index_type)
    : VeriRangeConstraint(0, 0), _index_type(index_type)
{
}

VeriAssocRangeConstraint::~VeriAssocRangeConstraint()
{
    // The index type is owned, which is why the copies below duplicate it instead of sharing it.
    DeleteNode(_index_type);
    _index_type = nullptr;
}

VeriConstraint *VeriAssocRangeConstraint::Copy() const
{
    VeriAssocRangeConstraint *copy = new VeriAssocRangeConstraint(CopyOf(_index_type));
    copy->_type_id = _type_id;
    copy->SetName(_name);
    return copy;
}

VeriConstraint *VeriAssocRangeConstraint::CopyResolved(const Map *member_map) const
{
    VeriAssocRangeConstraint *copy = new VeriAssocRangeConstraint(CopyResolvedOf(_index_type, member_map));
    copy->_type_id = _type_id;
    copy->SetName(_name);
    return copy;
}

char *VeriAssocRangeConstraint::CreateName() const
{
    // The name of the index type goes in brackets; without one the result is [*]. The inner name
    // is a string of its own and is freed once it has been joined.
    char *inner = _index_type ? _index_type->CreateName() : nullptr;
    char *text = Strings::concat("[", inner ? inner : "*", "]");
    Strings::free(inner);
    return text;
}

VeriConstraint *VeriAssocRangeConstraint::CreateSubConstraint() const
{
    // Yields the form of the index type, not another associative range. An array built from it has
    // a null index constraint when there is no index type.
    return _index_type ? _index_type->CreateSubConstraint() : nullptr;
}

void VeriAssocRangeConstraint::RemapIds(const Map *copy_map, const Map *fallback_map)
{
    if (_index_type) _index_type->RemapIds(copy_map, fallback_map);
}

// ==== VeriArrayConstraint ====

VeriArrayConstraint::VeriArrayConstraint(VeriConstraint *index, VeriConstraint *element)
    : _index_constraint(index), _element_constraint(element), _array_flags(0)
{
}

VeriArrayConstraint::~VeriArrayConstraint()
{
    // Both parts are owned. VeriInstanceArrayConstraint hands in a null element and keeps its
    // elements in an Array that its own destructor releases.
    DeleteNode(_index_constraint);
    DeleteNode(_element_constraint);
    _index_constraint = nullptr;
    _element_constraint = nullptr;
}

void VeriArrayConstraint::CopyArrayTail(const VeriArrayConstraint &source)
{
    // Bit 31 of the flags is independent of the signing token in the lower bits, so the token is
    // replaced around it and the bit is set separately. A source without a token leaves the
    // present one as it is.
    if (source.GetArrayFlags()) _array_flags = (_array_flags & 0x80000000u) | source.GetArrayFlags();
    if (source.GetArrayFlag31()) SetArrayFlag31();
    CopyTail(source);
}

VeriConstraint *VeriArrayConstraint::Copy() const
{
    VeriArrayConstraint *copy = new VeriArrayConstraint(CopyOf(_index_constraint), CopyOf(_element_constraint));
    copy->CopyArrayTail(*this);
    return copy;
}

VeriConstraint *VeriArrayConstraint::CopyWithElements() const
{
    // Unlike Copy, this asks the parts for CopyWithElements, so records nested in the array get
    // members of their own instead of sharing the source's.
    VeriArrayConstraint *copy =
        new VeriArrayConstraint(CopyWithElementsOf(_index_constraint), CopyWithElementsOf(_element_constraint));
    copy->CopyArrayTail(*this);
    return copy;
}

VeriConstraint *VeriArrayConstraint::CopyResolved(const Map *member_map) const
{
    VeriArrayConstraint *copy = new VeriArrayConstraint(CopyResolvedOf(_index_constraint, member_map),
                                                        CopyResolvedOf(_element_constraint, member_map));
    copy->CopyArrayTail(*this);
    return copy;
}

unsigned VeriArrayConstraint::ContainsIntegerType() const
{
    // Asks through GetElementConstraint rather than the field, here and in the queries below,
    // because an instance array has no element in the field and answers with its first instance.
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->ContainsIntegerType() : 0;
}
unsigned VeriArrayConstraint::ContainsRealType() const
{
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->ContainsRealType() : 0;
}
unsigned VeriArrayConstraint::ContainsString() const
{
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->ContainsString() : 0;
}
unsigned VeriArrayConstraint::IsRecordOrHasRecordElement() const
{
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->IsRecordOrHasRecordElement() : 0;
}
// Being packed is a property of the index part; an array without one counts as unpacked.
unsigned VeriArrayConstraint::IsPacked() const { return _index_constraint ? _index_constraint->IsPacked() : 0; }

unsigned VeriArrayConstraint::IsDynamicSizedType() const
{
    // Looks at this dimension only. IsDynamic also asks the element, so it finds a dynamic
    // dimension at an inner level.
    return _index_constraint && (_index_constraint->IsRangeFlag2() || _index_constraint->IsRangeFlag3() ||
                                 _index_constraint->IsAssociativeRange())
               ? 1
               : 0;
}

unsigned VeriArrayConstraint::IsDynamic() const
{
    if (_index_constraint && _index_constraint->IsDynamic()) return 1;
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->IsDynamic() : 0;
}

unsigned VeriArrayConstraint::IsQueue() const { return _index_constraint ? _index_constraint->IsRangeFlag3() : 0; }

unsigned VeriArrayConstraint::IsSigned() const
{
    // An unpacked array is a collection, not a number, and so is unsigned even over signed
    // elements. For a packed one the runtime setting chooses between its own flags and the
    // element's answer, matching where SetSigning put the token.
    if (_index_constraint && !_index_constraint->IsPacked()) return 0;
    if (ExplicitSignedness()) return GetArrayFlags() == VERI_SIGNED ? 1 : 0;
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->IsSigned() : 0;
}

void VeriArrayConstraint::SetSigning(unsigned token)
{
    if (ExplicitSignedness()) {
        // Bit 31 holds something other than signing and is preserved; the token may use only the
        // lower 31 bits.
        _array_flags = (_array_flags & 0x80000000u) | (token & 0x7fffffffu);
        return;
    }
    if (_element_constraint) _element_constraint->SetSigning(token);
}

void VeriArrayConstraint::SetType(unsigned token)
{
    if (_element_constraint) _element_constraint->SetType(token);
}

unsigned VeriArrayConstraint::IsTwoState() const
{
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->IsTwoState() : 0;
}

unsigned VeriArrayConstraint::IsFourState() const
{
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->IsFourState() : 0;
}

unsigned VeriArrayConstraint::IsMultiBit() const
{
    // A packed array is one value, whatever its levels.
    if (IsPacked()) return 0;
    // Once the outermost level is unpacked, the packed levels under it count too: an unpacked
    // [0:3] over a packed [7:0] gives 2.
    unsigned levels = 0;
    for (const VeriConstraint *c = this; c && c->IsArrayConstraint(); c = c->GetElementConstraint()) levels++;
    return levels;
}

// Without an index part the bounds read 0 to 0, ascending, while Length is 0, so Length is what
// tells a missing range from [0:0].
int VeriArrayConstraint::Left() const { return _index_constraint ? _index_constraint->Left() : 0; }
int VeriArrayConstraint::Right() const { return _index_constraint ? _index_constraint->Right() : 0; }
int VeriArrayConstraint::Low() const { return _index_constraint ? _index_constraint->Low() : 0; }
int VeriArrayConstraint::High() const { return _index_constraint ? _index_constraint->High() : 0; }
unsigned VeriArrayConstraint::IsAscending() const { return _index_constraint ? _index_constraint->IsAscending() : 1; }
unsigned VeriArrayConstraint::Length() const { return _index_constraint ? _index_constraint->Length() : 0; }

unsigned VeriArrayConstraint::NumOfPackedDimensions() const
{
    if (!IsPacked()) return 0;
    // This level, each further level with an element of its own, then the innermost's own.
    unsigned count = 1;
    const VeriConstraint *c = GetElementConstraint();
    // For packed [3:0] over packed [7:0] over a scalar, the loop raises the count to 2 and stops
    // at the scalar, whose own answer is added last.
    while (c && c->IsArrayConstraint() && c->GetElementConstraint()) {
        count++;
        c = c->GetElementConstraint();
    }
    return c ? count + c->NumOfPackedDimensions() : count;
}

unsigned VeriArrayConstraint::NumOfUnpackedDimensions() const
{
    if (IsPacked()) return 0;
    unsigned count = 0;
    // Stops at the first packed level, so unpacked [0:3][0:1] over a packed [7:0] gives 2.
    for (const VeriConstraint *c = this; c && c->IsArrayConstraint() && !c->IsPacked(); c = c->GetElementConstraint())
        count++;
    return count;
}

unsigned VeriArrayConstraint::NumOfElements() const
{
    const VeriConstraint *e = GetElementConstraint();
    if (!e) return 0;
    // The product covers the nested levels by recursion. An element with an unknown count (0)
    // makes the whole answer 0.
    return FitSize((int64_t)Length() * (int64_t)e->NumOfElements());
}

unsigned VeriArrayConstraint::NumOfBits() const
{
    const VeriConstraint *e = GetElementConstraint();
    // Without an element the index positions are taken as bits. With one, the sizes multiply:
    // [0:3] over [7:0] over one bit gives 4 * 8 = 32.
    if (!e) return Length();
    return FitSize((int64_t)Length() * (int64_t)e->NumOfBits());
}

unsigned VeriArrayConstraint::ElementNumOfBits() const
{
    const VeriConstraint *e = GetElementConstraint();
    if (!e) return Length();
    // Multiplies like NumOfBits but asks the element for ElementNumOfBits, so a scalar at the
    // bottom answers for its declared type without regard to its mark.
    return FitSize((int64_t)Length() * (int64_t)e->ElementNumOfBits());
}

unsigned VeriArrayConstraint::IndexWidth() const { return BoundsIndexWidth(Left(), Right()); }

unsigned VeriArrayConstraint::NumOfAddressBits() const
{
    const unsigned length = Length();
    // The largest position decides: length 256 has positions up to 255 and needs 8 bits. Lengths 0
    // and 1 are raised to one bit.
    unsigned d = length ? SignificantBits(length - 1) : 0;
    if (!d) d = 1;
    const VeriConstraint *e = GetElementConstraint();
    unsigned x = e ? e->NumOfAddressBits() : 0;
    // An element answer of 1 means a one-bit element, which needs no address of its own: 256
    // one-bit entries take 8 + 0 = 8 bits.
    if (x == 1) x = 0;
    if (d > 1) return d + x;
    return x ? x : 1;
}

unsigned VeriArrayConstraint::GetElementOffset(int index) const
{
    // Counts the elements in front of the entry: with [0:3] and 2 elements per entry, index 2
    // starts at 2 * 2 = 4. The first entry, a missing index part and a missing element all answer
    // 0.
    const unsigned position = _index_constraint ? _index_constraint->PosOf(index) : 0;
    const VeriConstraint *e = GetElementConstraint();
    if (!position || !e) return 0;
    return FitSize((int64_t)position * (int64_t)e->NumOfElements());
}

unsigned VeriArrayConstraint::PosOf(int index) const { return _index_constraint ? _index_constraint->PosOf(index) : 0; }

VeriScope *VeriArrayConstraint::GetScope() const
{
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->GetScope() : nullptr;
}

char *VeriArrayConstraint::Image() const { return _index_constraint ? _index_constraint->Image() : nullptr; }

char *VeriArrayConstraint::CreateName() const
{
    const VeriConstraint *e = GetElementConstraint();
    char *element = e ? e->CreateName() : nullptr;
    char *index = _index_constraint ? _index_constraint->CreateName() : nullptr;
    // The array adds a suffix only for signing held in its own flags. A signed element has already
    // put the suffix into its own name.
    const unsigned own_signed = GetArrayFlags() && IsSigned();
    char *text = Strings::dup(element ? element : "");
    // Over an unsigned scalar the suffix goes before the dimension, giving a form like
    // reg_signed[7:0]. That is also what a signed scalar element yields by itself, so the name
    // does not depend on which of the two holds the signing.
    if (own_signed && e && e->IsScalarType() && !e->IsSigned()) text = Append(text, "_signed");
    text = Append(text, index ? index : "");
    // Over another array or an already signed scalar the suffix follows the dimension, so that it
    // marks this level.
    if (own_signed && !(e && e->IsScalarType() && !e->IsSigned())) text = Append(text, "_signed");
    Strings::free(element);
    Strings::free(index);
    return text;
}

VeriConstraint *VeriArrayConstraint::CreateSubConstraint() const
{
    VeriConstraint *index = _index_constraint ? _index_constraint->CreateSubConstraint() : nullptr;
    const VeriConstraint *e = GetElementConstraint();
    VeriConstraint *result = new VeriArrayConstraint(index, e ? e->CreateSubConstraint() : nullptr);
    // Set after both parts are in place, since SetSigning may pass the token down to the new
    // element.
    if (IsSigned()) result->SetSigning(VERI_SIGNED);
    return result;
}

void VeriArrayConstraint::SetMark(unsigned token)
{
    // The mark is kept by the element, down to the innermost constraint that stores one; GetMark
    // follows the same way.
    if (_element_constraint) _element_constraint->SetMark(token);
}

unsigned VeriArrayConstraint::GetMark() const
{
    const VeriConstraint *e = GetElementConstraint();
    return e ? e->GetMark() : 0;
}

void VeriArrayConstraint::RemapIds(const Map *copy_map, const Map *fallback_map)
{
    if (_index_constraint) _index_constraint->RemapIds(copy_map, fallback_map);
    if (_element_constraint) _element_constraint->RemapIds(copy_map, fallback_map);
}

// ==== VeriInstanceArrayConstraint ====

VeriInstanceArrayConstraint::VeriInstanceArrayConstraint(VeriConstraint *index, Array *instances)
    : VeriArrayConstraint(index, nullptr), _instance_constraints(instances)
{
}

VeriInstanceArrayConstraint::~VeriInstanceArrayConstraint()
{
    // The Array and the instance constraints in it belong to this object, so copies need lists of
    // their own.
    DeleteNodeArray(_instance_constraints);
    _instance_constraints = nullptr;
}

namespace {
// The flag resolved takes precedence over with_elements, and member_map matters only with it.
Array *CopyInstances(const Array *instances, unsigned with_elements, const Map *member_map, unsigned resolved)
{
    if (!instances) return nullptr;
    Array *copy = new Array(instances->Size() ? instances->Size() : 1);
    for (unsigned i = 0; i < instances->Size(); i++) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(instances->At(i));
        VeriConstraint *one = resolved ? CopyResolvedOf(c, member_map)
                                       : (with_elements ? CopyWithElementsOf(c) : CopyOf(c));
        // A null entry is copied as null rather than left out, because an instance is found by its
        // position in the Array.
        copy->InsertLast(one);
    }
    return copy;
}
} // namespace

VeriConstraint *VeriInstanceArrayConstraint::Copy() const
{
    VeriInstanceArrayConstraint *copy = new VeriInstanceArrayConstraint(
        CopyOf(_index_constraint), CopyInstances(_instance_constraints, 0, nullptr, 0));
    copy->CopyArrayTail(*this);
    return copy;
}

VeriConstraint *VeriInstanceArrayConstraint::CopyWithElements() const
{
    // An empty list becomes null here, whereas Copy gives the new object an empty Array. The
    // queries below treat both alike.
    Array *instances = _instance_constraints && _instance_constraints->Size()
                           ? CopyInstances(_instance_constraints, 1, nullptr, 0)
                           : nullptr;
    VeriInstanceArrayConstraint *copy =
        new VeriInstanceArrayConstraint(CopyWithElementsOf(_index_constraint), instances);
    copy->CopyArrayTail(*this);
    return copy;
}

VeriConstraint *VeriInstanceArrayConstraint::CopyResolved(const Map *member_map) const
{
    VeriInstanceArrayConstraint *copy = new VeriInstanceArrayConstraint(
        CopyResolvedOf(_index_constraint, member_map), CopyInstances(_instance_constraints, 0, member_map, 1));
    copy->CopyArrayTail(*this);
    return copy;
}

VeriConstraint *VeriInstanceArrayConstraint::GetElementConstraint() const
{
    // The first instance speaks for the others where a query asks about the kind of the element.
    // Sizes are summed over the instances instead, since they can differ.
    return _instance_constraints && _instance_constraints->Size()
               ? static_cast<VeriConstraint *>(_instance_constraints->At(0))
               : nullptr;
}

VeriConstraint *VeriInstanceArrayConstraint::GetElementConstraintAt(unsigned position) const
{
    // Takes a position in the Array, counted from 0; GetInstanceElementConstraint takes an index
    // as declared.
    return _instance_constraints && position < _instance_constraints->Size()
               ? static_cast<VeriConstraint *>(_instance_constraints->At(position))
               : nullptr;
}

VeriConstraint *VeriInstanceArrayConstraint::GetInstanceElementConstraint(int index) const
{
    if (!_instance_constraints) return nullptr;
    const int64_t left = Left();
    // With bounds [3:0], index 3 is position 0 and index 1 is position 2. PosOf is not usable
    // here: it answers 0 for an index before the left bound, which would select the first
    // instance.
    const int64_t position = IsAscending() ? (int64_t)index - left : left - (int64_t)index;
    // Below the range as beyond it: no instance.
    if (position < 0 || position >= (int64_t)_instance_constraints->Size()) return nullptr;
    return static_cast<VeriConstraint *>(_instance_constraints->At((unsigned)position));
}

unsigned VeriInstanceArrayConstraint::NumOfElements() const
{
    // Adds up the real instances instead of multiplying by Length, so instances of different shape
    // are counted correctly; null entries add nothing.
    int64_t sum = 0;
    for (unsigned i = 0; _instance_constraints && i < _instance_constraints->Size(); i++) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(_instance_constraints->At(i));
        if (c) sum += c->NumOfElements();
    }
    return FitSize(sum);
}

unsigned VeriInstanceArrayConstraint::NumOfBits() const
{
    int64_t sum = 0;
    for (unsigned i = 0; _instance_constraints && i < _instance_constraints->Size(); i++) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(_instance_constraints->At(i));
        // Instances of 8 and 16 bits give 24.
        if (c) sum += c->NumOfBits();
    }
    return FitSize(sum);
}

unsigned VeriInstanceArrayConstraint::ElementNumOfBits() const
{
    int64_t sum = 0;
    for (unsigned i = 0; _instance_constraints && i < _instance_constraints->Size(); i++) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(_instance_constraints->At(i));
        if (c) sum += c->ElementNumOfBits();
    }
    return FitSize(sum);
}

unsigned VeriInstanceArrayConstraint::NumOfAddressBits() const
{
    const unsigned length = Length();
    const unsigned d = length ? SignificantBits(length - 1) : 0;
    unsigned y = 0;
    const VeriConstraint *first = GetElementConstraint();
    if (first) y = first->NumOfAddressBits();
    // The instance that needs the most address bits sets the inner part, so that one address width
    // serves the whole array. With 4 instances and a largest need of 5, the result is 2 + 5 = 7.
    for (unsigned i = 0; _instance_constraints && i < _instance_constraints->Size(); i++) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(_instance_constraints->At(i));
        if (c && c->NumOfAddressBits() > y) y = c->NumOfAddressBits();
    }
    const unsigned x = y == 1 ? 0 : y;
    if (d > 1) return d + x;
    return x + (y < 2 ? 1 : 0);
}

unsigned VeriInstanceArrayConstraint::GetElementOffset(int index) const
{
    // Sums the elements of the instances before the one asked for, as their sizes may differ. An
    // index before the left bound has position 0 and so offset 0; the loop also stops at the end
    // of the Array.
    const unsigned position = PosOf(index);
    int64_t sum = 0;
    for (unsigned i = 0; _instance_constraints && i < position && i < _instance_constraints->Size(); i++) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(_instance_constraints->At(i));
        if (c) sum += c->NumOfElements();
    }
    return FitSize(sum);
}

// ==== VeriRecordConstraint ====

VeriRecordConstraint::VeriRecordConstraint(Array *members, Map *member_ids, unsigned token, unsigned is_packed,
                                           unsigned is_tagged, VeriScope *scope)
    : _members(members), _member_ids(member_ids), _base_constraint(nullptr), _token(token & 0xffffu),
      _is_packed(is_packed ? 1 : 0), _is_signed(0), _is_tagged(is_tagged ? 1 : 0), _scope(scope)
{
    // An unpacked record that is not a union gets no vector representation. The null
    // _base_constraint is what makes the size queries below go through the members.
    if (!_is_packed && _token != VERI_UNION) return;
    // The packed representation: a bit or reg vector of the record's width.
    int64_t width = 0;
    unsigned all_packed = 1;
    unsigned four_state = 0;
    for (unsigned i = 0; i < MemberCount(); i++) {
        const VeriConstraint *member = MemberAt(i);
        if (!member) continue;
        const int64_t bits = member->NumOfBits();
        // Union members overlay one another, so the widest counts; otherwise they lie side by
        // side. Members of 8 and 16 bits make a union of 16 and a struct of 24.
        if (_token == VERI_UNION) {
            if (bits > width) width = bits;
        } else {
            width += bits;
        }
        if (!member->IsPacked()) all_packed = 0;
        if (member->IsFourState()) four_state = 1;
    }
    _base_constraint = new VeriScalarTypeConstraint(four_state ? VERI_REG : VERI_BIT);
    // A width of 0, or one too large for an int bound, leaves the representation a lone scalar
    // instead of a vector.
    if (width > 0 && width <= kMaxSize) {
        VeriRangeConstraint *range = new VeriRangeConstraint((int)(width - 1), 0);
        // An unpacked union still gets the flag when none of its members is unpacked.
        if (_is_packed || all_packed) range->SetRangeFlag1();
        _base_constraint = new VeriArrayConstraint(range, _base_constraint);
    }
}

VeriRecordConstraint::~VeriRecordConstraint()
{
    // Only the representation is owned here. Members and identifiers are shared with other records
    // and are released by the derived owning class alone.
    DeleteNode(_base_constraint);
    _base_constraint = nullptr;
}

VeriConstraint *VeriRecordConstraint::MemberAt(unsigned position) const
{
    return _members && position < _members->Size() ? static_cast<VeriConstraint *>(_members->At(position)) : nullptr;
}

void VeriRecordConstraint::CopyRecordTail(VeriRecordConstraint &copy) const
{
    if (IsSigned()) copy.SetSigning(VERI_SIGNED);
    copy.CopyTail(*this);
}

VeriConstraint *VeriRecordConstraint::Copy() const
{
    // A record lacking either list cannot be copied and yields null, which a caller has to expect.
    if (!_members || !_member_ids) return nullptr;
    // The copy points to the same members Array and identifier Map, so their owner must outlive
    // it. The constructor rebuilds the representation from those members.
    VeriRecordConstraint *copy =
        new VeriRecordConstraint(_members, _member_ids, _token, _is_packed, _is_tagged, _scope);
    CopyRecordTail(*copy);
    return copy;
}

VeriConstraint *VeriRecordConstraint::CopyWithElements() const
{
    // The result is of the owning class, so it stays usable after the lists of this record are
    // gone.
    return new VeriRecordConstraintWithElementConstraintOwned(*this);
}

VeriConstraint *VeriRecordConstraint::CopyResolved(const Map *member_map) const
{
    if (!_members || !_member_ids) return nullptr;
    // The map is keyed by the address of the members Array. A replacement has to keep the member
    // order, because the unchanged identifier Map is what turns a name into a position.
    Array *members = member_map ? static_cast<Array *>(member_map->GetValue(_members)) : nullptr;
    VeriRecordConstraint *copy = new VeriRecordConstraint(members ? members : _members, _member_ids, _token,
                                                          _is_packed, _is_tagged, _scope);
    CopyRecordTail(*copy);
    return copy;
}

VeriConstraint *VeriRecordConstraint::GetMemberConstraintByName(const char *name) const
{
    if (!name || !_member_ids || !_member_ids->GetItem(name)) return nullptr;
    // Relies on the Map and the members Array running in parallel. The name is looked up first, so
    // that a name that is not a member gives null rather than some position.
    return MemberAt(_member_ids->IndexOf(name));
}

VeriConstraint *VeriRecordConstraint::GetElementConstraintAt(unsigned position) const { return MemberAt(position); }

unsigned VeriRecordConstraint::ContainsIntegerType() const
{
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i) && MemberAt(i)->ContainsIntegerType()) return 1;
    return 0;
}

unsigned VeriRecordConstraint::ContainsRealType() const
{
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i) && MemberAt(i)->ContainsRealType()) return 1;
    return 0;
}

unsigned VeriRecordConstraint::ContainsString() const
{
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i) && MemberAt(i)->ContainsString()) return 1;
    return 0;
}

unsigned VeriRecordConstraint::ContainsUnion() const
{
    // Only an unpacked union counts by itself; a packed one is a plain vector, though its members
    // are still searched.
    if (_token == VERI_UNION && !_is_packed) return 1;
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i) && MemberAt(i)->ContainsUnion()) return 1;
    return 0;
}

unsigned VeriRecordConstraint::ContainsEnum() const
{
    // A record with a vector representation answers for that vector and does not search its
    // members.
    if (_base_constraint) return _base_constraint->ContainsEnum();
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i) && MemberAt(i)->ContainsEnum()) return 1;
    return 0;
}

unsigned VeriRecordConstraint::IsDynamic() const
{
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i) && MemberAt(i)->IsDynamic()) return 1;
    return 0;
}

unsigned VeriRecordConstraint::IsTwoState() const
{
    // An unpacked record answers 0 both here and in IsFourState. A packed one is two-state unless
    // some member is not, which includes the case of no members.
    if (!_is_packed) return 0;
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i) && !MemberAt(i)->IsTwoState()) return 0;
    return 1;
}

unsigned VeriRecordConstraint::IsFourState() const
{
    if (!_is_packed) return 0;
    // The packed representation is a reg vector exactly when a member is four-state; asking
    // it keeps records nested in records linear to build.
    if (_base_constraint) return _base_constraint->IsFourState();
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i) && MemberAt(i)->IsFourState()) return 1;
    return 0;
}

int VeriRecordConstraint::Left() const { return _base_constraint ? _base_constraint->Left() : 0; }
int VeriRecordConstraint::Right() const { return _base_constraint ? _base_constraint->Right() : 0; }
int VeriRecordConstraint::Low() const { return _base_constraint ? _base_constraint->Low() : 0; }
int VeriRecordConstraint::High() const { return _base_constraint ? _base_constraint->High() : 0; }
unsigned VeriRecordConstraint::IsAscending() const { return _base_constraint ? _base_constraint->IsAscending() : 1; }
// Counts members, not bits, so it does not agree with Left and Right, which describe the packed
// vector. The members of a union share one place and count as 1.
unsigned VeriRecordConstraint::Length() const { return _token == VERI_UNION ? 1 : MemberCount(); }

unsigned VeriRecordConstraint::NumOfElements() const
{
    // A union is counted by its vector, since adding up members that overlay one another would
    // count the same storage repeatedly.
    if (_token == VERI_UNION && _base_constraint) return _base_constraint->NumOfElements();
    int64_t sum = 0;
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i)) sum += MemberAt(i)->NumOfElements();
    return FitSize(sum);
}

unsigned VeriRecordConstraint::NumOfBits() const
{
    if (_base_constraint) return _base_constraint->NumOfBits();
    int64_t sum = 0;
    for (unsigned i = 0; i < MemberCount(); i++) {
        const VeriConstraint *member = MemberAt(i);
        // A modport only gives a view of signals that are members already, so its bits would count
        // twice.
        if (!member || member->GetRecordToken() == VERI_MODPORT) continue;
        if (_token == VERI_INTERFACE && _member_ids && i < _member_ids->Size()) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(_member_ids->GetValueAt(i));
            // Interface parameters are constants, not signals: an interface with an 8-bit signal
            // and a 32-bit parameter has 8 bits. The Map position i has to match member i for this
            // test.
            if (id && id->IsParam()) continue;
        }
        sum += member->NumOfBits();
    }
    return FitSize(sum);
}

unsigned VeriRecordConstraint::ElementNumOfBits() const
{
    if (_base_constraint) return _base_constraint->ElementNumOfBits();
    int64_t sum = 0;
    for (unsigned i = 0; i < MemberCount(); i++) {
        const VeriConstraint *member = MemberAt(i);
        if (member && member->GetRecordToken() != VERI_MODPORT) sum += member->ElementNumOfBits();
    }
    return FitSize(sum);
}

// Uses the bounds of the vector representation; without one they are 0 and 0, which gives 1.
unsigned VeriRecordConstraint::IndexWidth() const { return BoundsIndexWidth(Left(), Right()); }

unsigned VeriRecordConstraint::GetMemberPosition(const char *name) const
{
    // A null name or a missing Map answers 0, the same as the first member, so a caller has to
    // know that the name exists.
    return name && _member_ids ? _member_ids->IndexOf(name) : 0;
}

unsigned VeriRecordConstraint::GetMemberElementOffset(const char *name) const
{
    const unsigned position = GetMemberPosition(name);
    int64_t sum = 0;
    // With members of 1, 4 and 2 elements, the third starts at 1 + 4 = 5.
    for (unsigned i = 0; i < position && i < MemberCount(); i++)
        if (MemberAt(i)) sum += MemberAt(i)->NumOfElements();
    return FitSize(sum);
}

unsigned VeriRecordConstraint::AreMembersSameWidth() const
{
    // Comparing neighbours is enough, since equal width carries along the chain. Records with no
    // member or a single one pass; a null entry after the first fails.
    for (unsigned i = 1; i < MemberCount(); i++) {
        const VeriConstraint *member = MemberAt(i);
        if (!member || !member->CheckElementWidths(MemberAt(i - 1), nullptr, 0)) return 0;
    }
    return 1;
}

char *VeriRecordConstraint::Image() const
{
    if (!_member_ids || !_member_ids->Size()) return nullptr;
    // Gives names without their types, in Map order, such as "struct packed { a, b }". The caller
    // owns the string.
    char *text = Strings::dup(_token ? PrintToken(_token) : "");
    if (_is_packed) text = Append(text, " packed");
    if (_is_signed) text = Append(text, " signed");
    text = Append(text, " { ");
    for (unsigned i = 0; i < _member_ids->Size(); i++) {
        if (i) text = Append(text, ", ");
        const char *name = static_cast<const char *>(_member_ids->GetKeyAt(i));
        text = Append(text, name ? name : "");
    }
    return Append(text, " }");
}

void VeriRecordConstraint::RemapIds(const Map *copy_map, const Map *fallback_map)
{
    // The members are remapped in place, then the record's own Map is exchanged if a copy of it is
    // registered; otherwise the old one stays in use.
    for (unsigned i = 0; i < MemberCount(); i++)
        if (MemberAt(i)) MemberAt(i)->RemapIds(copy_map, fallback_map);
    Map *ids = static_cast<Map *>(Remapped(_member_ids, copy_map, fallback_map));
    if (ids) _member_ids = ids;
}

// ==== VeriRecordConstraintWithElementConstraintOwned ====

VeriRecordConstraintWithElementConstraintOwned::VeriRecordConstraintWithElementConstraintOwned(
    Array *members, Map *member_ids, unsigned token, unsigned is_packed, unsigned is_tagged, VeriScope *scope)
    : VeriRecordConstraint(members, member_ids, token, is_packed, is_tagged, scope)
{
}

VeriRecordConstraintWithElementConstraintOwned::VeriRecordConstraintWithElementConstraintOwned(
    const VeriRecordConstraint &source)
    : VeriRecordConstraint(nullptr, nullptr, source.GetRecordToken(), source.IsPacked(), source.IsRecordFlag18(),
                           source.GetScope())
{
    const Array *members = source.GetMembers();
    if (members) {
        // The base was constructed without lists, so nothing of the source is shared at this
        // point. Null entries stay null to keep the positions in step with the identifier Map.
        _members = new Array(members->Size() ? members->Size() : 1);
        for (unsigned i = 0; i < members->Size(); i++)
            _members->InsertLast(CopyWithElementsOf(static_cast<const VeriConstraint *>(members->At(i))));
    }
    if (source.GetMemberIds()) _member_ids = new Map(*source.GetMemberIds());
    // The base representation is copied, not rebuilt.
    delete _base_constraint;
    // The base constructor saw no members and could at most build a representation of width 0; the
    // source's real one replaces it, or null if the source has none.
    _base_constraint = CopyOf(source.GetRecordBaseConstraint());
    if (source.IsSigned()) SetSigning(VERI_SIGNED);
    _type_id = source.GetTypeId();
    SetName(source.GetName());
}

VeriRecordConstraintWithElementConstraintOwned::~VeriRecordConstraintWithElementConstraintOwned()
{
    // Here lies the difference from the base class, which leaves both lists alone. Whatever is
    // handed to the constructor or the setters must therefore not be owned elsewhere.
    DeleteNodeArray(_members);
    delete _member_ids;
    _members = nullptr;
    _member_ids = nullptr;
}

VeriConstraint *VeriRecordConstraintWithElementConstraintOwned::Copy() const
{
    if (!_members || !_member_ids) return nullptr;
    // The base version would share the lists and both destructors would delete them, so the
    // members and the Map are duplicated. The new object takes them over and rebuilds its
    // representation from the copied members.
    Array *members = new Array(_members->Size() ? _members->Size() : 1);
    for (unsigned i = 0; i < _members->Size(); i++) members->InsertLast(CopyWithElementsOf(MemberAt(i)));
    VeriRecordConstraintWithElementConstraintOwned *copy = new VeriRecordConstraintWithElementConstraintOwned(
        members, new Map(*_member_ids), _token, _is_packed, _is_tagged, _scope);
    CopyRecordTail(*copy);
    return copy;
}

void VeriRecordConstraintWithElementConstraintOwned::SetMemberIds(Map *ids)
{
    // The record owns what it holds: the Map it replaces goes.
    if (ids == _member_ids) return;
    // The test above comes first because passing the present Map would otherwise delete it and
    // then keep the dangling pointer.
    delete _member_ids;
    _member_ids = ids;
}

void VeriRecordConstraintWithElementConstraintOwned::SetMembers(Array *members)
{
    if (members == _members) return;
    // The old members go with their Array, so pointers to them obtained earlier become invalid.
    // The representation is not rebuilt: a packed record goes on answering NumOfBits from the one
    // it has.
    DeleteNodeArray(_members);
    _members = members;
}
