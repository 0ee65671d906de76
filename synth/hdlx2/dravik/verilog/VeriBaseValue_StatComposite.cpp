// Constant values: enumeration literals, arrays and structures, aliases and min:typ:max
// triples.
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriBaseValue_Util.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriUtil_Stat.h"

namespace {

VeriBaseValue *At(const Array *values, unsigned i) { return static_cast<VeriBaseValue *>(values->At(i)); }

// Unsigned subtraction also handles the most negative int64_t, whose magnitude is 2^63.
uint64_t Magnitude(int64_t size) { return size < 0 ? 0u - (uint64_t)size : (uint64_t)size; }

} // namespace

// ---- VeriEnumVal ----

VeriEnumVal::~VeriEnumVal()
{
    // The wrapped value and the type are owned. The identifier is not, and copies share it.
    delete _value;
    delete _type;
}

char *VeriEnumVal::GetBinaryString(unsigned *is_signed) const
{
    return _value ? _value->GetBinaryString(is_signed) : nullptr;
}

unsigned VeriEnumVal::IsSigned() const
{
    // The identifier decides the sign when there is one; the stored type is asked only without it.
    // SizeSign uses the same order, so sign and size come from the same source.
    if (_id) return _id->IsSigned();
    return _type && value_util::TypeSizeSign(_type, nullptr) < 0 ? 1 : 0;
}

char *VeriEnumVal::Image() const { return _id ? Strings::dup(_id->Name()) : nullptr; }

int64_t VeriEnumVal::SizeSign() const
{
    if (_id) return value_util::IdSizeSign(_id, nullptr);
    return value_util::TypeSizeSign(_type, nullptr);
}

VeriBaseValue *VeriEnumVal::Copy() const
{
    // The identifier is shared, while the value and the type are duplicated, because each literal
    // deletes its own.
    VeriEnumVal *copy = new VeriEnumVal(_id, _value ? _value->Copy() : nullptr);
    if (_type) {
        VeriMapForCopy map(POINTER_HASH, 2);
        copy->_type = _type->CopyDataType(map);
    }
    return copy;
}

void VeriEnumVal::SetEnumType(VeriDataType *type)
{
    // Setting the type already held must leave it alone, or the delete below would free the
    // pointer about to be stored.
    if (type == _type) return;
    delete _type;
    _type = type;
}

VeriBaseValue *VeriEnumVal::ToIntegerValue()
{
    // The number has to be read before the delete, which takes the wrapped value with it.
    VeriBaseValue *result = new VeriInteger(Integer());
    delete this;
    return result;
}

// The sum is no longer a literal of the enumeration, so the result is of the wrapped value's kind.
// Without a wrapped value the literal is returned unchanged.
VeriBaseValue *VeriEnumVal::AddInteger(int amount)
{
    if (!_value) return this;
    // The copy is what AddInteger may consume; the original is freed by the destructor of the
    // literal.
    VeriBaseValue *result = _value->Copy()->AddInteger(amount);
    delete this;
    return result;
}

// The first map has priority, and the second is asked only when the first has no entry or maps the
// identifier to itself. If the first maps A to A and the second A to B, the result is B. A
// replacement found in the first is not looked up again in the second.
void VeriEnumVal::RemapEnumLiterals(const Map *first, const Map *second)
{
    VeriIdDef *replacement = nullptr;
    if (first) {
        VeriIdDef *found = static_cast<VeriIdDef *>(first->GetValue(_id));
        if (found != _id) replacement = found;
    }
    if (!replacement && second) replacement = static_cast<VeriIdDef *>(second->GetValue(_id));
    if (_id && replacement && replacement != _id) _id = replacement;
}

// ---- VeriArrayValue ----

VeriArrayValue::VeriArrayValue(Array *elements, unsigned is_packed)
    : _elements(elements), _flags(is_packed ? PACKED : 0), _default(nullptr)
{
}

VeriArrayValue::~VeriArrayValue()
{
    // The container holds bare pointers, so the elements are deleted before it. Null positions
    // need no test.
    for (unsigned i = 0; i < Count(); i++) delete At(_elements, i);
    delete _elements;
    delete _default;
}

// Is 0 once TakeElements has given the container away, so the loops over Count() then do nothing.
unsigned VeriArrayValue::Count() const { return _elements ? _elements->Size() : 0; }

// Every reader that should see the default goes through here: a null position stands for the
// default element. The result stays owned by the array, and is null where neither exists. An index
// past the end also gets the default, which is why GetElement checks the range first.
VeriBaseValue *VeriArrayValue::PositionValue(unsigned index) const
{
    VeriBaseValue *element = index < Count() ? At(_elements, index) : nullptr;
    return element ? element : _default;
}

// Joins the elements with position 0 leftmost, as the highest bits: 10, a null position and 01
// with default 11 give 101101. One position without bits makes the whole result null. An array of
// no elements gives an empty string, not null.
char *VeriArrayValue::GetBinaryString(unsigned *is_signed) const
{
    if (!_elements) return nullptr;
    const unsigned n = Count();
    // The pieces are collected first so that the total is known, and held against the limit,
    // before the result is allocated.
    Array pieces(n);
    uint64_t total = 0;
    char *result = nullptr;
    unsigned complete = 1;
    for (unsigned i = 0; i < n && complete; i++) {
        const VeriBaseValue *value = PositionValue(i);
        char *bits = value ? value->GetBinaryString() : nullptr;
        if (!bits) complete = 0;
        total += Strings::len(bits);
        pieces.InsertLast(bits);
    }
    if (complete && total <= BitStrings::WidthLimit()) {
        result = Strings::allocate(total);
        uint64_t pos = 0;
        for (unsigned i = 0; i < pieces.Size(); i++) {
            const char *bits = static_cast<const char *>(pieces.At(i));
            const unsigned long length = Strings::len(bits);
            std::memcpy(result + pos, bits, length);
            pos += length;
        }
        result[total] = 0;
        // The flag is written only for a signed array, so a caller has to set it to 0 beforehand.
        if (is_signed && IsSigned()) *is_signed = 1;
    }
    // Runs on success and on failure alike, since the pieces gathered up to a missing one must be
    // freed too.
    for (unsigned i = 0; i < pieces.Size(); i++) Strings::free(static_cast<char *>(pieces.At(i)));
    return result;
}

int VeriArrayValue::Integer() const
{
    char *bits = GetBinaryString();
    // Any x or z digit makes the whole number 0; the bits are read as unsigned even if the array
    // is signed.
    const int value = bits && !BitStrings::HasXZ(bits) ? BitStrings::BinToInt(bits, 0) : 0;
    Strings::free(bits);
    return value;
}

unsigned VeriArrayValue::NumOfElements() const { return Count(); }

// Unlike the other kinds, the result is never negative: the signs of the elements are dropped and
// the array's own sign shows only in IsSigned(). NumOfBits depends on this when it casts the
// result to unsigned. Elements of sizes -8 and 4 give 12.
int64_t VeriArrayValue::SizeSign() const
{
    uint64_t total = 0;
    for (unsigned i = 0; i < Count(); i++) {
        const VeriBaseValue *value = PositionValue(i);
        if (value) total += Magnitude(value->SizeSign());
    }
    return total > (uint64_t)INT64_MAX ? INT64_MAX : (int64_t)total;
}

unsigned VeriArrayValue::NumOfBits() const
{
    const uint64_t total = (uint64_t)SizeSign();
    return total > 0xffffffffu ? 0xffffffffu : (unsigned)total;
}

VeriBaseValue *VeriArrayValue::Copy() const
{
    Array *elements = nullptr;
    if (_elements) {
        elements = new Array(Count());
        for (unsigned i = 0; i < Count(); i++) {
            // Reads the stored pointer, not PositionValue, so that a null position stays one in
            // the copy and goes on following the default.
            const VeriBaseValue *element = At(_elements, i);
            elements->InsertLast(element ? element->Copy() : nullptr);
        }
    }
    VeriArrayValue *copy = new VeriArrayValue(elements, IsPacked());
    if (GetArrayFlag1()) copy->SetArrayFlag1();
    if (IsSigned()) copy->SetSigned();
    if (GetArrayFlag3()) copy->SetArrayFlag3();
    if (GetArrayFlag4()) copy->SetArrayFlag4();
    if (_default) copy->SetDefaultElement(_default->Copy());
    return copy;
}

unsigned VeriArrayValue::HasXZ() const
{
    for (unsigned i = 0; i < Count(); i++) {
        // The default counts only where it fills a null position; an unused default holding x does
        // not matter.
        const VeriBaseValue *value = PositionValue(i);
        if (value && value->HasXZ()) return 1;
    }
    return 0;
}

VeriBaseValue *VeriArrayValue::GetElement(unsigned index) const { return index < Count() ? PositionValue(index) : nullptr; }

// The caller owns the result in both cases: a stored element is moved out, and a null position
// yields a copy of the default, which the array keeps. After a move the position is null, so later
// reads of it see the default.
VeriBaseValue *VeriArrayValue::TakeElement(unsigned index)
{
    if (index >= Count()) return nullptr;
    VeriBaseValue *element = At(_elements, index);
    if (!element) return _default ? _default->Copy() : nullptr;
    _elements->Insert(index, nullptr);
    return element;
}

// Hands over the container together with its elements. The default stays behind and is still freed
// by the destructor.
Array *VeriArrayValue::TakeElements()
{
    Array *elements = _elements;
    _elements = nullptr;
    return elements;
}

// Takes ownership of value: out of range it is deleted, in range it replaces the old element. A
// null value makes the position follow the default.
void VeriArrayValue::SetElement(VeriBaseValue *value, unsigned index)
{
    if (index >= Count()) {
        delete value;
        return;
    }
    VeriBaseValue *old = At(_elements, index);
    // Storing the element already there must not delete it.
    if (old == value) return;
    delete old;
    _elements->Insert(index, value);
}

void VeriArrayValue::SetDefaultElement(VeriBaseValue *value)
{
    if (value == _default) return;
    delete _default;
    _default = value;
}

VeriBaseValue *VeriArrayValue::TakeDefaultElement()
{
    VeriBaseValue *value = _default;
    _default = nullptr;
    return value;
}

// Looks at stored elements, nested arrays included, and at the default only if none of them holds
// a value. Two null positions without a default give 1; one real element is enough for 0.
unsigned VeriArrayValue::HasNoElementValue() const
{
    if (GetArrayFlag3()) return 0;
    for (unsigned i = 0; i < Count(); i++) {
        const VeriBaseValue *element = At(_elements, i);
        if (element && !element->HasNoElementValue()) return 0;
    }
    return _default ? _default->HasNoElementValue() : 1;
}

// Asks the opposite question to HasNoElementValue: one gap at any depth gives 1. A value followed
// by a null position gives 1 without a default, and 0 with a complete one.
unsigned VeriArrayValue::HasMissingElement() const
{
    if (GetArrayFlag3()) return 0;
    const unsigned n = Count();
    // With no positions to look at, the default alone decides.
    if (!n) return _default ? _default->HasMissingElement() : 1;
    unsigned default_serves = 0;
    for (unsigned i = 0; i < n; i++) {
        const VeriBaseValue *element = At(_elements, i);
        if (element) {
            if (element->HasMissingElement()) return 1;
        } else if (!_default) {
            return 1;
        } else {
            default_serves = 1;
        }
    }
    // A default with gaps of its own matters only if some position really uses it.
    return default_serves && _default->HasMissingElement() ? 1 : 0;
}

VeriBaseValue *VeriArrayValue::ToArrayValue(unsigned count, unsigned width) const
{
    // The same number of elements needs no new split, so the elements keep their own kinds and
    // widths and width is not used. Any other count goes through the joined bits.
    if (Count() == count) return Copy();
    return VeriBaseValue::ToArrayValue(count, width);
}

VeriBaseValue *VeriArrayValue::ToBasedNumber(unsigned elementwise)
{
    if (!_elements) {
        delete this;
        return nullptr;
    }
    // Here the array survives and only its contents are converted. Each call consumes the element,
    // so its result must go back into the position at once.
    if (elementwise) {
        for (unsigned i = 0; i < Count(); i++) {
            VeriBaseValue *element = At(_elements, i);
            if (element) _elements->Insert(i, element->ToBasedNumber(1));
        }
        if (_default) _default = _default->ToBasedNumber(1);
        return this;
    }
    // The bits have to be read before the array is deleted; the single number that results no
    // longer knows the elements.
    unsigned is_signed = 0;
    char *bits = GetBinaryString(&is_signed);
    VeriBaseValue *number = VeriBasedNumber::FromBits(bits, is_signed);
    delete this;
    return number;
}

// Changes the elements at every depth, the default and the array's own flag together, so that they
// agree.
void VeriArrayValue::SetSignedness(unsigned is_signed, unsigned two_state)
{
    for (unsigned i = 0; i < Count(); i++) {
        VeriBaseValue *element = At(_elements, i);
        if (element) element->SetSignedness(is_signed, two_state);
    }
    if (_default) _default->SetSignedness(is_signed, two_state);
    _flags = is_signed ? (_flags | SIGNED) : (_flags & ~(unsigned)SIGNED);
}

// Drops a default that no position needs. With 1 and 2 stored the default goes; with 1 and a null
// position it stays, and is then pruned inside itself. An array of no elements loses its default
// as well.
void VeriArrayValue::PruneDefaultElement()
{
    unsigned all_set = 1;
    for (unsigned i = 0; i < Count(); i++) {
        VeriBaseValue *element = At(_elements, i);
        if (element) element->PruneDefaultElement();
        else all_set = 0;
    }
    if (all_set) {
        delete _default;
        _default = nullptr;
    }
    if (_default) _default->PruneDefaultElement();
}

void VeriArrayValue::RemapEnumLiterals(const Map *first, const Map *second)
{
    for (unsigned i = 0; i < Count(); i++) {
        VeriBaseValue *element = At(_elements, i);
        if (element) element->RemapEnumLiterals(first, second);
    }
}

// Fits the elements to the type and, for some packed types, joins them into one number. The array
// may be consumed on the way, so a caller must use only the result, which can be this array, a
// single element, a based number or null.
VeriBaseValue *VeriArrayValue::ConvertToDataType(const VeriConstraint *type, const VeriIdDef *target,
                                                 const VeriTreeNode *node)
{
    if (!_elements || !type) return this;
    unsigned total = 0, element_width = 0, shrink = 0;
    const unsigned count = Count();
    const unsigned packed_kind = type->IsEnumConstraint() || type->IsScalarType() ||
                                 ((type->IsArrayConstraint() || type->GetRecordToken() == 491) && type->IsPacked());
    VeriBaseValue *answer = this;
    if (packed_kind) {
        total = type->NumOfBits();
        if (type->IsEnumConstraint() && count == 1) {
            // A single element stands for the enumeration value itself. It is taken out first, so
            // that deleting the wrapper does not free it.
            VeriBaseValue *element = TakeElement(0);
            delete this;
            return element;
        }
        // As many elements as the type has bits means one bit each: four elements for a 4-bit
        // scalar. shrink stays 0 here, so the result is still an array.
        if ((type->IsEnumConstraint() || type->IsScalarType()) && total == count) {
            element_width = 1;
        } else if (!type->IsArrayConstraint() || type->Length() != count) {
            // The elements do not line up with the type, so their bits are joined and resized as a
            // whole. Adjust consumes this array, so no member may be touched afterwards.
            answer = Adjust(total, type->IsSigned(), target ? 1 : 0, 0);
            if (answer) answer->SetSignedness(type->IsSigned(), type->IsTwoState());
            return answer;
        } else {
            const VeriConstraint *element = type->GetElementConstraint();
            element_width = element ? element->NumOfBits() : 0;
            // A packed array is joined into one number at the end, except when its elements are
            // enumeration values, which stay separate.
            shrink = element && element->IsEnumConstraint() ? 0 : 1;
        }
    }
    // The elements are fitted before any joining. For two elements of 4 bits, the integers 1 and 2
    // become 0001 and 0010 and join to 00010010; joined first, they would be 64 bits wide and then
    // cut to 8.
    for (unsigned i = 0; i < count; i++) {
        VeriBaseValue *element = At(_elements, i);
        // A null position stays null; the default fitted below serves it.
        if (!element) continue;
        const VeriConstraint *element_type = type->GetElementConstraintAt(i);
        VeriBaseValue *fitted = nullptr;
        if (element_type) fitted = element->ConvertToDataType(element_type, target, node);
        else if (element_width) fitted = element->Adjust(element_width, 0, 0, type->IsTwoState());
        else continue;
        // A consuming fit that gave nothing has used up the element.
        _elements->Insert(i, fitted);
    }
    if (_default) {
        // One default serves all positions, so it is fitted to the type of position 0. When
        // neither that type nor an element width is known, it is dropped.
        const VeriConstraint *element_type = type->GetElementConstraintAt(0);
        VeriBaseValue *fitted = nullptr;
        if (element_type) fitted = _default->ConvertToDataType(element_type, target, node);
        else if (element_width) fitted = _default->Adjust(element_width, 0, 0, type->IsTwoState());
        else delete _default;
        _default = fitted;
        if (_default && element_type && element_type->GetRecordToken() == 491) {
            if (_default->IsArray() && _default->NumOfElements() == 1) {
                // The member is moved out of its one-element wrapper before the wrapper is
                // deleted, and becomes the default itself.
                VeriBaseValue *member = _default->TakeElement(0);
                delete _default;
                _default = member;
            }
            SetArrayFlag4();
        }
    }
    if (!shrink) return this;
    // Joins with the array's own sign first; the sign and two-state property of the type are
    // applied to the result. The number can be null when total is over the width limit, so it is
    // tested before use.
    answer = Adjust(total, IsSigned(), 1, 0);
    if (answer) answer->SetSignedness(type->IsSigned(), type->IsTwoState());
    return answer;
}

// ---- VeriAliasValue ----

VeriAliasValue::~VeriAliasValue()
{
    // A borrowed value belongs to someone else and must outlive this alias.
    if (_owns) delete _value;
}

// Copies on first write: a borrowed value is replaced by a private copy, and later calls reuse
// that copy. Each method that changes the value must go through here, or the change would show in
// the value the alias was made from. Null means there is nothing to write to.
VeriBaseValue *VeriAliasValue::Writable()
{
    if (_value && !_owns) {
        _value = _value->Copy();
        _owns = 1;
    }
    return _value;
}

// Gives up the alias and returns a value the caller owns, a copy if the original was only
// borrowed.
VeriBaseValue *VeriAliasValue::Release()
{
    VeriBaseValue *value = Writable();
    // Cleared before the delete, or the destructor would free the value being returned.
    _value = nullptr;
    delete this;
    return value;
}

// Plain reads pass straight to the value without copying it; an alias without a value answers 0 or
// null.
int VeriAliasValue::Integer() const { return _value ? _value->Integer() : 0; }
uint64_t VeriAliasValue::UnsignedLong() const { return _value ? _value->UnsignedLong() : 0; }
int64_t VeriAliasValue::Long() const { return _value ? _value->Long() : 0; }
char *VeriAliasValue::GetBinaryString(unsigned *is_signed) const
{
    return _value ? _value->GetBinaryString(is_signed) : nullptr;
}
double VeriAliasValue::Real() const { return _value ? _value->Real() : 0.0; }
unsigned VeriAliasValue::IsSigned() const { return _value ? _value->IsSigned() : 0; }
char *VeriAliasValue::Image() const { return _value ? _value->Image() : nullptr; }
const char *VeriAliasValue::GetBitString() const { return _value ? _value->GetBitString() : nullptr; }
VeriBaseValue *VeriAliasValue::GetMin() const { return _value ? _value->GetMin() : nullptr; }
VeriBaseValue *VeriAliasValue::GetTyp() const { return _value ? _value->GetTyp() : nullptr; }
VeriBaseValue *VeriAliasValue::GetMax() const { return _value ? _value->GetMax() : nullptr; }
Array *VeriAliasValue::GetElements() const { return _value ? _value->GetElements() : nullptr; }
VeriIdDef *VeriAliasValue::GetEnumId() const { return _value ? _value->GetEnumId() : nullptr; }
VeriBaseValue *VeriAliasValue::GetEnumValue() const { return _value ? _value->GetEnumValue() : nullptr; }
int64_t VeriAliasValue::SizeSign() const { return _value ? _value->SizeSign() : 0; }
unsigned VeriAliasValue::NumOfBits() const { return _value ? _value->NumOfBits() : 0; }

// The one read that reports an error when there is no value, as no kind could be named.
unsigned VeriAliasValue::Type() const
{
    if (_value) return _value->Type();
    value_util::ReportAliasWithoutValue();
    return NO_KIND;
}

VeriBaseValue *VeriAliasValue::Copy() const
{
    // A borrowing alias yields another alias of the same value, so both depend on its lifetime. An
    // owning alias copies the value, as two owners would delete it twice.
    if (!_owns) return new VeriAliasValue(_value, 0);
    return new VeriAliasValue(_value ? _value->Copy() : nullptr, 1);
}

VeriExpression *VeriAliasValue::CreateExpression(const VeriTreeNode *node) const
{
    return _value ? _value->CreateExpression(node) : nullptr;
}
char *VeriAliasValue::CreatePrintImage() const { return _value ? _value->CreatePrintImage() : nullptr; }
char *VeriAliasValue::CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const
{
    return _value ? _value->CreateSourceImage(type, as_pattern) : nullptr;
}
VeriExpression *VeriAliasValue::CreateConstLiteral(const VeriTreeNode *node) const
{
    return _value ? _value->CreateConstLiteral(node) : nullptr;
}
VeriExpression *VeriAliasValue::CreateConcatLiteral(const VeriTreeNode *node) const
{
    return _value ? _value->CreateConcatLiteral(node) : nullptr;
}

// Conversions that consume their object are run on the released value. The borrowed original is
// not consumed, and the result is no longer wrapped in an alias.
VeriBaseValue *VeriAliasValue::ToAsciiString()
{
    VeriBaseValue *value = Release();
    return value ? value->ToAsciiString() : nullptr;
}

VeriBaseValue *VeriAliasValue::ToIntegerValue()
{
    VeriBaseValue *value = Release();
    return value ? value->ToIntegerValue() : nullptr;
}

VeriBaseValue *VeriAliasValue::AddInteger(int amount)
{
    VeriBaseValue *value = Release();
    return value ? value->AddInteger(amount) : nullptr;
}

VeriBaseValue *VeriAliasValue::Adjust(unsigned size, unsigned is_signed, unsigned extend_by_own_sign,
                                      unsigned two_state)
{
    // The alias goes away even when no resize is needed: the result is then the bare value.
    VeriBaseValue *value = Release();
    return value ? value->Adjust(size, is_signed, extend_by_own_sign, two_state) : nullptr;
}

VeriBaseValue *VeriAliasValue::ToBasedNumber(unsigned elementwise)
{
    VeriBaseValue *value = Release();
    return value ? value->ToBasedNumber(elementwise) : nullptr;
}

VeriBaseValue *VeriAliasValue::ConvertToDataType(const VeriConstraint *type, const VeriIdDef *target,
                                                 const VeriTreeNode *node)
{
    VeriBaseValue *value = Release();
    return value ? value->ConvertToDataType(type, target, node) : nullptr;
}

void VeriAliasValue::SetEnumType(VeriDataType *type)
{
    // A setter first secures a private copy, so the type changes only for this alias.
    if (Writable()) _value->SetEnumType(type);
}
VeriDataType *VeriAliasValue::GetEnumType() const { return _value ? _value->GetEnumType() : nullptr; }
void VeriAliasValue::SetArrayFlag3()
{
    if (Writable()) _value->SetArrayFlag3();
}
unsigned VeriAliasValue::GetArrayFlag3() const { return _value ? _value->GetArrayFlag3() : 0; }
unsigned VeriAliasValue::IsEqual(const VeriBaseValue *other, unsigned loose) const
{
    // An alias without a value equals nothing, not even another one.
    return _value ? _value->IsEqual(other, loose) : 0;
}
unsigned VeriAliasValue::HasXZ() const { return _value ? _value->HasXZ() : 0; }
// Reading leaves the value shared, and the element returned still belongs to it.
VeriBaseValue *VeriAliasValue::GetElement(unsigned index) const { return _value ? _value->GetElement(index) : nullptr; }
// Taking an element changes the array it comes from, so it is done on the private copy.
VeriBaseValue *VeriAliasValue::TakeElement(unsigned index) { return Writable() ? _value->TakeElement(index) : nullptr; }
Array *VeriAliasValue::TakeElements() { return Writable() ? _value->TakeElements() : nullptr; }
void VeriAliasValue::SetElement(VeriBaseValue *value, unsigned index)
{
    if (Writable()) _value->SetElement(value, index);
    else delete value;
}
// Without a value, this and the next query answer 0: nothing is reported as absent.
unsigned VeriAliasValue::HasNoElementValue() const { return _value ? _value->HasNoElementValue() : 0; }
unsigned VeriAliasValue::HasMissingElement() const { return _value ? _value->HasMissingElement() : 0; }
unsigned VeriAliasValue::IsArray() const { return _value ? _value->IsArray() : 0; }
VeriBaseValue *VeriAliasValue::ToArrayValue(unsigned count, unsigned width) const
{
    // Splitting reads the value only: a copy of it serves as well as a written one.
    return _value ? _value->ToArrayValue(count, width) : nullptr;
}
unsigned VeriAliasValue::AssignBits(VeriBaseValue *value, unsigned width, unsigned offset)
{
    // Bits go into the private copy. Without a value they are consumed all the same, and 0 tells
    // that nothing was assigned.
    if (Writable()) return _value->AssignBits(value, width, offset);
    delete value;
    return 0;
}
VeriBaseValue *VeriAliasValue::SelectBits(unsigned width, unsigned offset, unsigned low_fill, unsigned high_fill,
                                          unsigned fill_zero) const
{
    return _value ? _value->SelectBits(width, offset, low_fill, high_fill, fill_zero) : nullptr;
}
void VeriAliasValue::SetSignedness(unsigned is_signed, unsigned two_state)
{
    if (Writable()) _value->SetSignedness(is_signed, two_state);
}
void VeriAliasValue::SetArrayFlag1()
{
    if (Writable()) _value->SetArrayFlag1();
}
unsigned VeriAliasValue::GetArrayFlag1() const { return _value ? _value->GetArrayFlag1() : 0; }
unsigned VeriAliasValue::NumOfChars() const { return _value ? _value->NumOfChars() : 0; }
unsigned VeriAliasValue::IsPacked() const { return _value ? _value->IsPacked() : 0; }
void VeriAliasValue::SetSigned()
{
    if (Writable()) _value->SetSigned();
}
void VeriAliasValue::SetArrayFlag4()
{
    if (Writable()) _value->SetArrayFlag4();
}
unsigned VeriAliasValue::GetArrayFlag4() const { return _value ? _value->GetArrayFlag4() : 0; }
void VeriAliasValue::SetDefaultElement(VeriBaseValue *value)
{
    if (Writable()) _value->SetDefaultElement(value);
}
// Moves the default out of the private copy, so the borrowed array keeps its own.
VeriBaseValue *VeriAliasValue::TakeDefaultElement() { return Writable() ? _value->TakeDefaultElement() : nullptr; }
VeriBaseValue *VeriAliasValue::GetDefaultElement() const { return _value ? _value->GetDefaultElement() : nullptr; }
void VeriAliasValue::PruneDefaultElement()
{
    if (Writable()) _value->PruneDefaultElement();
}
void VeriAliasValue::RemapEnumLiterals(const Map *first, const Map *second)
{
    // Other holders of the borrowed value keep the old literals; only this alias sees the new
    // ones.
    if (Writable()) _value->RemapEnumLiterals(first, second);
}
void VeriAliasValue::SetInteger(int value)
{
    if (Writable()) _value->SetInteger(value);
}

// ---- VeriMinTypMaxValue ----

VeriMinTypMaxValue::VeriMinTypMaxValue(const VeriBaseValue *min, const VeriBaseValue *typ, const VeriBaseValue *max)
    : _min(min ? min->Copy() : nullptr), _typ(typ ? typ->Copy() : nullptr), _max(max ? max->Copy() : nullptr)
{
}

// The constructor copied all three parts, so each is deleted here; a part may be null.
VeriMinTypMaxValue::~VeriMinTypMaxValue()
{
    delete _min;
    delete _typ;
    delete _max;
}

char *VeriMinTypMaxValue::GetBinaryString(unsigned *is_signed) const
{
    // The typical value stands for the triple wherever a single set of bits is wanted.
    return _typ ? _typ->GetBinaryString(is_signed) : nullptr;
}

VeriBaseValue *VeriMinTypMaxValue::AddInteger(int amount)
{
    // Only the typical part moves. It must be assigned back, because AddInteger may delete the old
    // object and return a new one, as it does for a real.
    if (_typ) _typ = _typ->AddInteger(amount);
    return this;
}

unsigned VeriMinTypMaxValue::HasXZ() const
{
    // Looks at all three parts, so it can give 1 although the bits from GetBinaryString, which
    // come from the typical part, hold no x or z.
    return (_min && _min->HasXZ()) || (_typ && _typ->HasXZ()) || (_max && _max->HasXZ()) ? 1 : 0;
}

void VeriMinTypMaxValue::SetSignedness(unsigned is_signed, unsigned two_state)
{
    // Each part is changed in place, so copies of the pointers are enough and nothing has to be
    // stored back.
    VeriBaseValue *const parts[] = {_min, _typ, _max};
    for (VeriBaseValue *value : parts)
        if (value) value->SetSignedness(is_signed, two_state);
}

void VeriMinTypMaxValue::RemapEnumLiterals(const Map *first, const Map *second)
{
    // The parts are independent copies, so each one that exists has to be remapped by itself.
    VeriBaseValue *const parts[] = {_min, _typ, _max};
    for (VeriBaseValue *value : parts)
        if (value) value->RemapEnumLiterals(first, second);
}
