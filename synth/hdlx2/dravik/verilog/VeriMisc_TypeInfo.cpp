// The type-information model: constructors, copies, images and the queries of the
// type classes.
#include "VeriTypeInfo.h"

#include <string>

#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "VeriLibrary.h"
#include "veri_file.h"

namespace {

// Decides where an array type keeps its signedness. When set, each packed array level has its own
// sign bit; when clear, the array passes the question on to its element type.
RuntimeInt consider_signedness("verilog_consider_explicitly_specified_signedness");

// Reduces the setting to 0 or 1. It is read on each call, so a change of the variable takes effect
// at the next query and is not frozen into existing types.
unsigned ConsiderSignedness() { return consider_signedness.Get() ? 1 : 0; }

// Keyword text of a token, without the trailing blank some token texts carry.
std::string KeywordText(unsigned token)
{
    // PrintToken may give a null pointer, and a std::string must not be built from one, so that
    // case becomes empty text.
    const char *text = VeriNode::PrintToken(token);
    std::string s = text ? text : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The result is a separate heap copy that outlives the std::string. The caller owns it and
// releases it with Strings::free, as ImageOf does.
char *NewText(const std::string &s) { return Strings::dup(s.c_str()); }

// Wraps Image() for use inside larger images: it copies the text into a std::string and frees the
// original, so nested images do not leak. A null type gives empty text, which lets the callers
// pass an absent element or index type unchecked.
std::string ImageOf(const VeriTypeInfo *type)
{
    if (!type) return "";
    char *text = type->Image();
    std::string s = text ? text : "";
    Strings::free(text);
    return s;
}

// Net kinds such as VERI_WIRE are absent from this list on purpose of the split between
// IsVariableType and IsNetType. VERI_STRING, VERI_EVENT and the real kinds are absent too, so a 0
// here does not mean that the token is a net.
unsigned IsVariableKindToken(unsigned token)
{
    switch (token) {
    case VERI_INTEGER:
    case VERI_REG:
    case VERI_TIME:
    case VERI_GENVAR:
    case VERI_SIGNED:
    case VERI_UNSIGNED:
    case VERI_BIT:
    case VERI_BYTE:
    case VERI_CHAR:
    case VERI_ENUM:
    case VERI_INT:
    case VERI_LOGIC:
    case VERI_LONGINT:
    case VERI_SHORTINT:
    case VERI_STRUCT:
    case VERI_UNION:
    case VERI_VAR: return 1;
    default: return 0;
    }
}

} // namespace

// ---- VeriTypeInfo ----

char *VeriTypeInfo::Image() const { return Strings::dup(""); }

// Descends to the innermost element first, so an array answers as its element does. There a
// recorded net type token takes precedence over the type's own token: a VERI_LOGIC type with
// VERI_WIRE recorded is judged as VERI_WIRE and gives 0.
unsigned VeriTypeInfo::IsVariableType() const
{
    if (VeriTypeInfo *element = GetElementType()) return element->IsVariableType();
    const unsigned kind = GetNetTypeToken() ? GetNetTypeToken() : Type();
    return IsVariableKindToken(kind);
}

// Follows the same path as IsVariableType, with the same precedence of the recorded token over
// Type(). The two are not complements: a token in neither group gives 0 from both.
unsigned VeriTypeInfo::IsNetType() const
{
    if (VeriTypeInfo *element = GetElementType()) return element->IsNetType();
    const unsigned kind = GetNetTypeToken() ? GetNetTypeToken() : Type();
    return VeriNode::IsNetToken(kind);
}

// The head and token of the last completed SetNetType walk. Together they say that the chain from
// this head down already carries this token, which lets the next walk stop there.
const VeriTypeInfo *VeriTypeInfo::_uniform_head = nullptr;
unsigned VeriTypeInfo::_uniform_token = 0;

// Records the token on this level and on each element below it. Suppose an element was just set to
// VERI_WIRE and is then wrapped in an array that gets the same token: the walk writes the array,
// meets the remembered head and stops. Building a deep chain therefore costs one step per level.
// The shortcut relies on the chain below the head being unchanged since that walk.
VeriTypeInfo *VeriTypeInfo::SetNetType(unsigned token)
{
    // The token takes the low 27 bits of the flags. The mask keeps a larger value from spilling
    // into bit 27, the shared mark, or into the marks above it.
    const unsigned kind = token & 0x07ffffffu;
    for (VeriTypeInfo *type = this; type; type = type->GetElementType()) {
        if (type == _uniform_head && kind == _uniform_token) break;
        // A shared tree serves several users, so writing a token into it would change the type of
        // all of them. Callers must get a level of their own first, which is what Unshared builds.
        DRAVIK_COSTLY_ASSERT(!type->IsShared());
        type->_flags = (type->_flags & 0xf8000000u) | kind;
    }
    _uniform_head = this;
    _uniform_token = kind;
    return nullptr;
}

namespace {

// The shared forms: open addressing on the key, a slot per form met (a few dozen in a
// design); the trees live as long as the process.
struct SharedSlot {
    unsigned long key;
    VeriTypeInfo *type;
};
// Must stay 1024 as long as the hash is shifted by 54: a 64-bit product leaves 10 bits, which is
// an index from 0 to 1023. Changing one without the other would index past the table or leave part
// of it unused as a starting slot.
constexpr unsigned kSharedSlots = 1024;
SharedSlot shared_forms[kSharedSlots];
unsigned shared_count = 0;

} // namespace

// The leading :: is needed. Without it the name would resolve to this member, which would call
// itself without end.
unsigned VeriTypeInfo::ConsiderSignedness() { return ::ConsiderSignedness(); }

// Returns the one tree kept for a key, and calls make(arg) only when the key is not in the table.
// The key must therefore cover everything that make takes from arg, or two different types would
// end up as the same tree.
VeriTypeInfo *VeriTypeInfo::SharedForm(unsigned long key, VeriTypeInfo *(*make)(const void *), const void *arg)
{
    unsigned long h = key * 0x9e3779b97f4a7c15ul;
    // Linear probing: start at the hashed slot and step on, wrapping from 1023 to 0. Entries are
    // not removed here, so an empty slot proves that the key is absent. The loop has no bound of
    // its own and ends because half of the slots stay empty.
    for (unsigned i = (unsigned)(h >> 54);; i = (i + 1) % kSharedSlots) {
        SharedSlot &slot = shared_forms[i];
        if (slot.type && slot.key == key) return slot.type;
        if (slot.type) continue;
        VeriTypeInfo *type = make(arg);
        // Kept half full at most, so that a miss ends soon.
        if (!type || shared_count >= kSharedSlots / 2) return type;
        // Marks the whole element chain, not just the top, since a caller can reach an inner level
        // through GetElementType and must be stopped from changing that one too. A tree returned
        // by the line above, when the table is at its limit, does not get this mark and is new on
        // each call.
        for (VeriTypeInfo *level = type; level; level = level->GetElementType()) level->_flags |= 1u << 27;
        slot.key = key;
        slot.type = type;
        shared_count++;
        return type;
    }
}

// This level has no place for a name, but the call still takes ownership, so the text is freed
// here. A caller can hand over a name without knowing which kind of type it has.
void VeriTypeInfo::SetName(char *name) { Strings::free(name); }

// Same contract as SetName: a type without an element still takes ownership of the one it is given
// and deletes it.
void VeriTypeInfo::SetElementType(VeriTypeInfo *element) { delete element; }

// Carries marks over to a fresh copy, but not the net type token, which a caller has to set again
// with SetNetType. The array kinds with unpacked dimensions pass 0 for keep_type_param because
// they work out that mark themselves.
void VeriTypeInfo::CopyFlagsTo(VeriTypeInfo *copy, unsigned keep_type_param) const
{
    if (!copy) return;
    if (IsHierProcessed()) copy->SetHierProcessed();
    // A type converted from VHDL keeps its exemption from the checks in every copy.
    if (IsFromVhdl()) copy->SetFromVhdl();
    if (keep_type_param && IsTypeParamType()) copy->SetTypeParamType();
}

namespace {

// The lower-cased name, then both backslash forms of the name and of its lower case.
VeriIdDef *FindByCaseForms(const VeriTypeInfo *type, const char *name)
{
    char *lower = Strings::to_lower(Strings::dup(name));
    VeriIdDef *id = type->FindMember(lower);
    for (const char *form : {name, static_cast<const char *>(lower)}) {
        if (id) break;
        char *escaped = Strings::concat("\\", form, "\\");
        id = type->FindMember(escaped);
        Strings::free(escaped);
    }
    Strings::free(lower);
    return id;
}

} // namespace

// Tries the cheap lookups by exact key first and leaves the case-blind search of the scope for
// last. That last step needs a scope, so a type without one can match only through its own
// FindMember.
VeriIdDef *VeriTypeInfo::FindMemberIgnoreCase(const char *name) const
{
    if (!name) return nullptr;
    VeriIdDef *id = FindByCaseForms(this, name);
    const unsigned long len = Strings::len(name);
    // An escaped identifier is written with a leading backslash and a closing blank. Both are cut
    // off: "\Foo " has length 5, so 3 characters from position 1 give Foo. The test len > 2 makes
    // sure that at least one character is left.
    if (!id && len > 2 && name[0] == '\\' && name[len - 1] == ' ') {
        const std::string plain(name + 1, len - 2);
        id = FindByCaseForms(this, plain.c_str());
    }
    VeriScope *scope = id ? nullptr : GetScope();
    if (scope) id = scope->FindLocalIgnoreCase(name);
    return id;
}

// ---- VeriBuiltInType ----

VeriTypeInfo *VeriBuiltInType::Unshared() const
{
    VeriBuiltInType *copy = new VeriBuiltInType(_type);
    copy->_signing = _signing;
    copy->_param_id = _param_id;
    copy->_flags = _flags & ~(1u << 27);
    return copy;
}

// The new node starts without the shared mark, so a copy of a shared type may be modified.
VeriTypeInfo *VeriBuiltInType::Copy() const
{
    VeriBuiltInType *copy = new VeriBuiltInType(_type);
    copy->_signing = _signing;
    copy->_param_id = _param_id;
    CopyFlagsTo(copy, 1);
    return copy;
}

// An explicit signing comes first, as in "signed logic". Without one the image is the bare
// keyword, even for a type that is signed by default.
char *VeriBuiltInType::Image() const
{
    std::string s;
    if (_signing) s = KeywordText(_signing) + " ";
    s += KeywordText(_type);
    return NewText(s);
}

unsigned VeriBuiltInType::IsInterconnect() const { return _type == VERI_INTERCONNECT; }
unsigned VeriBuiltInType::IsTypeless() const { return _type == VERI_UNTYPED; }
unsigned VeriBuiltInType::IsTypeType() const { return _type == VERI_TYPE; }
unsigned VeriBuiltInType::IsPropertyType() const { return _type == VERI_PROPERTY; }
unsigned VeriBuiltInType::IsSequenceType() const { return _type == VERI_SEQUENCE; }
unsigned VeriBuiltInType::IsUntyped() const { return _type == VERI_UNTYPED; }
unsigned VeriBuiltInType::IsTypeTypeOrTypeless() const { return _type == VERI_TYPE || _type == VERI_UNTYPED; }
unsigned VeriBuiltInType::IsNonValueType() const
{
    return _type == VERI_TYPE || _type == VERI_UNTYPED || _type == VERI_INTERCONNECT || _type == VERI_PROPERTY ||
           _type == VERI_SEQUENCE;
}
unsigned VeriBuiltInType::IsString() const { return _type == VERI_STRING; }
unsigned VeriBuiltInType::IsGenvar() const { return _type == VERI_GENVAR; }
unsigned VeriBuiltInType::IsEvent() const { return _type == VERI_EVENT; }
unsigned VeriBuiltInType::IsChandle() const { return _type == VERI_CHANDLE; }
unsigned VeriBuiltInType::IsReg() const { return _type == VERI_REG; }

unsigned VeriBuiltInType::IsReal() const
{
    return _type == VERI_REAL || _type == VERI_REALTIME || _type == VERI_SHORTREAL || _type == VERI_WREAL;
}

unsigned VeriBuiltInType::IsIntegerAtom() const
{
    return _type == VERI_INTEGER || _type == VERI_INT || _type == VERI_LONGINT || _type == VERI_SHORTINT;
}

// Type 0, which stands for no keyword at all, counts as integral here and has width 1 in
// BaseWidth.
unsigned VeriBuiltInType::IsIntegral() const
{
    switch (_type) {
    case 0:
    case VERI_INTEGER:
    case VERI_REG:
    case VERI_SUPPLY0:
    case VERI_SUPPLY1:
    case VERI_TIME:
    case VERI_TRI:
    case VERI_TRI0:
    case VERI_TRI1:
    case VERI_TRIAND:
    case VERI_TRIOR:
    case VERI_TRIREG:
    case VERI_WAND:
    case VERI_WIRE:
    case VERI_WOR:
    case VERI_GENVAR:
    case VERI_SIGNED:
    case VERI_UNSIGNED:
    case VERI_UWIRE:
    case VERI_BIT:
    case VERI_BYTE:
    case VERI_CHAR:
    case VERI_INT:
    case VERI_LOGIC:
    case VERI_LONGINT:
    case VERI_SHORTINT: return 1;
    default: return 0;
    }
}

// Not the complement of IsIntegral. VERI_TYPE, VERI_UNTYPED, VERI_PROPERTY and others give 0 from
// both, so a caller must ask the question it means and not negate the other one.
unsigned VeriBuiltInType::IsNonIntegral() const
{
    switch (_type) {
    case VERI_EVENT:
    case VERI_REAL:
    case VERI_REALTIME:
    case VERI_STRING:
    case VERI_SHORTREAL:
    case VERI_CHANDLE:
    case VERI_WREAL: return 1;
    default: return 0;
    }
}

unsigned VeriBuiltInType::BaseWidth() const { return _type ? VeriNode::GetBuiltInTypeSize(_type) : 1; }

// Sets an explicit signing, which IsSigned puts before the default of the type. The node must not
// be shared, or each user of the same form would turn signed.
void VeriBuiltInType::SetSigned()
{
    DRAVIK_COSTLY_ASSERT(!IsShared());
    _signing = VERI_SIGNED;
}
void VeriBuiltInType::SetUnsigned()
{
    DRAVIK_COSTLY_ASSERT(!IsShared());
    _signing = VERI_UNSIGNED;
}

// An explicit signing decides first, so an int declared unsigned gives 0. Without one the default
// of the keyword applies: VERI_INT and VERI_INTEGER are signed, while VERI_TIME, VERI_LOGIC and
// VERI_REG fall to the default case and are unsigned.
unsigned VeriBuiltInType::IsSigned() const
{
    if (_signing == VERI_SIGNED) return 1;
    if (_signing == VERI_UNSIGNED) return 0;
    switch (_type) {
    case VERI_INTEGER:
    case VERI_REAL:
    case VERI_REALTIME:
    case VERI_GENVAR:
    case VERI_BYTE:
    case VERI_CHAR:
    case VERI_INT:
    case VERI_LONGINT:
    case VERI_SHORTINT:
    case VERI_SHORTREAL: return 1;
    default: return 0;
    }
}

// Type 0, VERI_GENVAR, VERI_STRING, VERI_EVENT and VERI_CHANDLE give 0 both here and in
// IsFourState, so neither answer can be derived from the other. The real kinds differ among
// themselves: VERI_REAL is listed here and VERI_WREAL there.
unsigned VeriBuiltInType::IsTwoState() const
{
    switch (_type) {
    case VERI_REAL:
    case VERI_REALTIME:
    case VERI_BIT:
    case VERI_BYTE:
    case VERI_CHAR:
    case VERI_INT:
    case VERI_LONGINT:
    case VERI_SHORTINT:
    case VERI_SHORTREAL: return 1;
    default: return 0;
    }
}

unsigned VeriBuiltInType::IsFourState() const
{
    switch (_type) {
    case VERI_INTEGER:
    case VERI_REG:
    case VERI_SUPPLY0:
    case VERI_SUPPLY1:
    case VERI_TIME:
    case VERI_TRI:
    case VERI_TRI0:
    case VERI_TRI1:
    case VERI_TRIAND:
    case VERI_TRIOR:
    case VERI_TRIREG:
    case VERI_WAND:
    case VERI_WIRE:
    case VERI_WOR:
    case VERI_UWIRE:
    case VERI_LOGIC:
    case VERI_WREAL: return 1;
    default: return 0;
    }
}

// ---- VeriArrayType ----

VeriArrayType::VeriArrayType(VeriTypeInfo *element, unsigned count)
    : _element_type(element), _num_packed_dims(count & 0x1fffffffu), _is_string_literal(0), _is_signed(0),
      _is_literal(0)
{
}

VeriArrayType::~VeriArrayType()
{
    // A level per packed dimension: a chain of them is taken apart in a loop, not a recursion
    // per level (thousands of dimensions overflowed a small stack).
    VeriTypeInfo *element = _element_type;
    // TakeElementType empties each level before it is deleted, so the nested destructor finds a
    // null element and does not recurse. A shared level ends the loop because TakeElementType
    // asserts that its level is not shared.
    while (element && element->IsPackedArrayType() && !element->IsShared()) {
        VeriArrayType *level = static_cast<VeriArrayType *>(element);
        element = level->TakeElementType();
        delete level;
    }
    delete element;
}

// Builds a new node for this level only; the element goes through Own and not through Copy. The
// sign and literal bits are separate fields outside the flag word, so they are carried over one by
// one.
VeriTypeInfo *VeriArrayType::Unshared() const
{
    VeriArrayType *copy = new VeriArrayType(Own(_element_type), _num_packed_dims);
    copy->_is_string_literal = _is_string_literal;
    copy->_is_signed = _is_signed;
    copy->_is_literal = _is_literal;
    copy->_flags = _flags & ~(1u << 27);
    return copy;
}

// A deep copy: each element level copies itself in turn.
VeriTypeInfo *VeriArrayType::Copy() const
{
    VeriArrayType *copy = new VeriArrayType(_element_type ? _element_type->Copy() : nullptr, _num_packed_dims);
    if (_is_string_literal) copy->SetArrayFlag29();
    if (_is_literal) copy->SetArrayFlag31();
    // SetSigned follows the runtime setting: with it on, the bit lands on this copy, and with it
    // off, on the copied element. The element must therefore be in place before this call, as it
    // is from the constructor.
    if (_is_signed) copy->SetSigned();
    CopyFlagsTo(copy, 1);
    return copy;
}

// Each level prints its own count after the image of its element. Two nested levels of one
// dimension over logic give "logic [packed dim count:1] [packed dim count:1]", where
// VeriFixedSizeArray would print a single sum.
char *VeriArrayType::Image() const
{
    return NewText(ImageOf(_element_type) + " [packed dim count:" + std::to_string(_num_packed_dims) + "]");
}

// Type() goes down to the innermost element, so a packed array of logic matches VERI_LOGIC. Only
// that one token is compared; the wider matches that enums and structs accept in their own
// IsOfType are not consulted.
unsigned VeriArrayType::IsOfType(unsigned token) const { return Type() == token; }

// Ends at the base type of the innermost element. An array without an element is its own base, so
// the result is not null for such an array.
const VeriTypeInfo *VeriArrayType::GetBaseType() const
{
    return _element_type ? _element_type->GetBaseType() : this;
}

unsigned VeriArrayType::Type() const { return _element_type ? _element_type->Type() : 358u; }

// Sums over the chain: a level with 2 dimensions over a level with 1 gives 3.
unsigned VeriArrayType::NumOfPackedDims() const
{
    return _num_packed_dims + (_element_type ? _element_type->NumOfPackedDims() : 0);
}

// This and the next four queries pass through to the element, so an array of an enum can be asked
// for literals as if it were the enum. Without an element they give 0 or null.
unsigned VeriArrayType::NumOfEnumLiterals() const { return _element_type ? _element_type->NumOfEnumLiterals() : 0; }
VeriIdDef *VeriArrayType::GetEnumLiteral(const char *name) const
{
    return _element_type ? _element_type->GetEnumLiteral(name) : nullptr;
}
VeriIdDef *VeriArrayType::GetEnumLiteralAt(unsigned i) const
{
    return _element_type ? _element_type->GetEnumLiteralAt(i) : nullptr;
}
VeriTypeInfo *VeriArrayType::GetEnumBaseType() const
{
    return _element_type ? _element_type->GetEnumBaseType() : nullptr;
}
Map *VeriArrayType::GetEnumLiterals() const { return _element_type ? _element_type->GetEnumLiterals() : nullptr; }

// With the setting on, the sign belongs to the array as a whole and the element is left as it is.
// With it off, the array stores nothing and the innermost type that accepts the call holds the
// sign. SetUnsigned and IsSigned make the same choice, and the three must stay in step.
void VeriArrayType::SetSigned()
{
    DRAVIK_COSTLY_ASSERT(!IsShared());
    if (ConsiderSignedness()) _is_signed = 1;
    else if (_element_type) _element_type->SetSigned();
}

void VeriArrayType::SetUnsigned()
{
    DRAVIK_COSTLY_ASSERT(!IsShared());
    if (ConsiderSignedness()) _is_signed = 0;
    else if (_element_type) _element_type->SetUnsigned();
}

unsigned VeriArrayType::IsSigned() const
{
    if (ConsiderSignedness()) return _is_signed;
    return _element_type ? _element_type->IsSigned() : 0;
}

// Takes ownership of the new element and deletes the old one. The equality test matters: setting
// the current element again would otherwise delete it and leave a dangling pointer.
void VeriArrayType::SetElementType(VeriTypeInfo *element)
{
    DRAVIK_COSTLY_ASSERT(!IsShared());
    if (element == _element_type) return;
    delete _element_type;
    _element_type = element;
}

unsigned VeriArrayType::DependsOnTypeParameter() const
{
    return IsTypeParamType() || (_element_type && _element_type->DependsOnTypeParameter());
}

// Hands the element to the caller, who must delete it, and leaves null behind so that the
// destructor does not delete it a second time. ForgetWalks is called while the element is still
// attached.
VeriTypeInfo *VeriArrayType::TakeElementType()
{
    DRAVIK_COSTLY_ASSERT(!IsShared());
    ForgetWalks(this);
    VeriTypeInfo *element = _element_type;
    _element_type = nullptr;
    return element;
}

// ---- Unpacked arrays ----

VeriUnpackedArray::~VeriUnpackedArray() { delete _element_type; }

// A missing element counts as typeless, since nothing is known about what the array holds.
// IsTypeType below gives 0 in the same case.
unsigned VeriUnpackedArray::IsTypeless() const { return _element_type ? _element_type->IsTypeless() : 1; }

unsigned VeriUnpackedArray::IsTypeType() const { return _element_type && _element_type->IsTypeType(); }

// Each level of the kinds that use this version adds exactly one dimension. VeriFixedSizeArray has
// its own version because one of its nodes can stand for several.
unsigned VeriUnpackedArray::NumOfUnpackedDims() const
{
    return (_element_type ? _element_type->NumOfUnpackedDims() : 0) + 1;
}

void VeriUnpackedArray::SetElementType(VeriTypeInfo *element)
{
    DRAVIK_COSTLY_ASSERT(!IsShared());
    if (element == _element_type) return;
    delete _element_type;
    _element_type = element;
}

unsigned VeriUnpackedArray::DependsOnTypeParameter() const
{
    return IsTypeParamType() || (_element_type && _element_type->DependsOnTypeParameter());
}

VeriTypeInfo *VeriUnpackedArray::TakeElementType()
{
    DRAVIK_COSTLY_ASSERT(!IsShared());
    ForgetWalks(this);
    VeriTypeInfo *element = _element_type;
    _element_type = nullptr;
    return element;
}

VeriTypeInfo *VeriFixedSizeArray::Unshared() const
{
    VeriFixedSizeArray *copy = new VeriFixedSizeArray(Own(_element_type), _num_unpacked_dims);
    copy->_flags = _flags & ~(1u << 27);
    return copy;
}

VeriTypeInfo *VeriFixedSizeArray::Copy() const
{
    VeriFixedSizeArray *copy = new VeriFixedSizeArray(_element_type ? _element_type->Copy() : nullptr, _num_unpacked_dims);
    CopyFlagsTo(copy, 0);
    // CopyFlagsTo was told to leave out the type parameter mark because it is worked out here from
    // the whole chain. The copy gets it even if only an element depends on a type parameter and
    // this level itself was not marked. The dynamic array, queue and associative array copies do
    // the same.
    if (DependsOnTypeParameter()) copy->SetTypeParamType();
    return copy;
}

// Merges neighbouring fixed-size levels into one count: levels of 1 and 2 over int print "int
// [unpacked dim count:3]". The first level of another kind, such as a queue, ends the walk and
// prints its own image in front.
char *VeriFixedSizeArray::Image() const
{
    unsigned count = 0;
    const VeriTypeInfo *level = this;
    while (level && level->IsFixedSizeArray()) {
        count += level->GetUnpackedSize();
        level = level->GetElementType();
    }
    return NewText(ImageOf(level) + " [unpacked dim count:" + std::to_string(count) + "]");
}

unsigned VeriFixedSizeArray::NumOfUnpackedDims() const
{
    return (_element_type ? _element_type->NumOfUnpackedDims() : 0) + _num_unpacked_dims;
}

VeriTypeInfo *VeriDynamicArray::Copy() const
{
    VeriDynamicArray *copy = new VeriDynamicArray(_element_type ? _element_type->Copy() : nullptr);
    CopyFlagsTo(copy, 0);
    if (DependsOnTypeParameter()) copy->SetTypeParamType();
    return copy;
}

char *VeriDynamicArray::Image() const { return NewText(ImageOf(_element_type) + " []"); }

VeriTypeInfo *VeriQueue::Copy() const
{
    VeriQueue *copy = new VeriQueue(_element_type ? _element_type->Copy() : nullptr);
    CopyFlagsTo(copy, 0);
    if (DependsOnTypeParameter()) copy->SetTypeParamType();
    return copy;
}

char *VeriQueue::Image() const { return NewText(ImageOf(_element_type) + " [$]"); }

// Deletes only the index type; the element is deleted by the base class destructor, which runs
// afterwards.
VeriAssociativeArray::~VeriAssociativeArray() { delete _index_type; }

VeriTypeInfo *VeriAssociativeArray::Copy() const
{
    VeriAssociativeArray *copy = new VeriAssociativeArray(_element_type ? _element_type->Copy() : nullptr,
                                                          _index_type ? _index_type->Copy() : nullptr);
    CopyFlagsTo(copy, 0);
    if (DependsOnTypeParameter()) copy->SetTypeParamType();
    return copy;
}

// An int array indexed by string prints "int [string*]". Without an index type ImageOf gives empty
// text and the image ends in "[*]".
char *VeriAssociativeArray::Image() const
{
    return NewText(ImageOf(_element_type) + " [" + ImageOf(_index_type) + "*]");
}

// Either part can make the array typeless, but a missing one is treated differently: no element
// means typeless, while no index type does not.
unsigned VeriAssociativeArray::IsTypeless() const
{
    if (!_element_type || _element_type->IsTypeless()) return 1;
    return _index_type && _index_type->IsTypeless();
}

unsigned VeriAssociativeArray::IsTypeType() const
{
    return VeriUnpackedArray::IsTypeType() || (_index_type && _index_type->IsTypeType());
}

// The index type counts as well, so Copy marks an array whose index alone depends on a type
// parameter.
unsigned VeriAssociativeArray::DependsOnTypeParameter() const
{
    return VeriUnpackedArray::DependsOnTypeParameter() || (_index_type && _index_type->DependsOnTypeParameter());
}

// ---- VeriEnumType ----

VeriEnumType::~VeriEnumType() { delete _base_type; }

// The base type is copied, while the literal map is passed on as a pointer. The destructor deletes
// only the base type, so the map has to be kept alive by its owner.
VeriTypeInfo *VeriEnumType::Copy() const
{
    VeriEnumType *copy = new VeriEnumType(_base_type ? _base_type->Copy() : nullptr, _literals);
    copy->SetDeclaration(_declaration);
    CopyFlagsTo(copy, 1);
    return copy;
}

char *VeriEnumType::Image() const
{
    std::string s = "enum " + ImageOf(_base_type) + " {";
    MapIterator iter;
    unsigned first = 1;
    if (_literals) {
        for (iter.First(_literals); MapItem *item = iter.Item(); iter.Next()) {
            // The separator goes before each literal except the first, giving "{A, B}" for two and
            // "{}" for none.
            if (!first) s += ", ";
            first = 0;
            const char *name = static_cast<const char *>(item->Key());
            s += name ? name : "";
        }
    }
    s += "}";
    return NewText(s);
}

// An enum matches both VERI_ENUM and whatever its base type matches, so an enum over int is found
// under either token.
unsigned VeriEnumType::IsOfType(unsigned token) const
{
    return token == VERI_ENUM || (_base_type && _base_type->IsOfType(token));
}

unsigned VeriEnumType::NumOfEnumLiterals() const { return _literals ? _literals->Size() : 0; }

VeriIdDef *VeriEnumType::GetEnumLiteral(const char *name) const
{
    return _literals && name ? static_cast<VeriIdDef *>(_literals->GetValue(name)) : nullptr;
}

// An index past the end gives null, so a caller may count up until null instead of asking for the
// size first.
VeriIdDef *VeriEnumType::GetEnumLiteralAt(unsigned i) const
{
    return _literals && i < _literals->Size() ? static_cast<VeriIdDef *>(_literals->GetValueAt(i)) : nullptr;
}

unsigned VeriEnumType::DependsOnTypeParameter() const
{
    return IsTypeParamType() || (_base_type && _base_type->DependsOnTypeParameter());
}

// ---- VeriStructUnionType ----

VeriStructUnionType::VeriStructUnionType(unsigned is_struct, unsigned is_packed, unsigned is_tagged, Map *members,
                                         VeriScope *scope)
    : _members(members), _is_struct(is_struct & 1u), _is_packed(is_packed & 1u), _is_tagged(is_tagged & 1u),
      _is_signed(0), _scope(scope), _declaration(nullptr)
{
}

// The copy points to the same member map and scope, so the member types are not duplicated.
// Changing a member type through one copy shows in the original and in the other copies.
VeriTypeInfo *VeriStructUnionType::Copy() const
{
    VeriStructUnionType *copy = new VeriStructUnionType(_is_struct, _is_packed, _is_tagged, _members, _scope);
    if (_is_signed) copy->SetSigned();
    copy->SetNesting(_nesting);
    copy->SetDeclaration(_declaration);
    CopyFlagsTo(copy, 1);
    return copy;
}

char *VeriStructUnionType::Image() const
{
    std::string s = _is_struct ? "struct " : "union ";
    if (_is_packed) s += "packed ";
    if (_is_tagged) s += "tagged ";
    if (_is_signed) s += "signed ";
    s += " { ";
    if (_members) {
        MapIterator iter;
        for (iter.First(_members); MapItem *item = iter.Item(); iter.Next()) {
            // The map is keyed by the member's id, with its type as the value. Enum literal maps
            // are the other way round: name text as the key and the id as the value.
            const VeriIdDef *member = static_cast<const VeriIdDef *>(item->Key());
            s += ImageOf(static_cast<const VeriTypeInfo *>(item->Value()));
            s += " ";
            s += member && member->Name() ? member->Name() : "";
            s += " ; ";
        }
    }
    s += "}";
    return NewText(s);
}

// A short form that names the type where Image lists its members. A packed struct t declared in
// unit p gives "struct packed p::t". The prefix is left out if no named unit is found, and a type
// without a declaration is printed as unnamed.
char *VeriStructUnionType::CreateDeclarationImage() const
{
    std::string s = _is_struct ? "struct " : "union ";
    if (_is_packed) s += "packed ";
    if (_is_tagged) s += "tagged ";
    if (_is_signed) s += "signed ";
    if (_declaration) {
        VeriScope *unit_scope = _scope ? _scope->GetContainingModuleScope() : nullptr;
        VeriIdDef *unit = unit_scope ? unit_scope->Owner() : nullptr;
        if (unit && unit->Name()) {
            s += unit->Name();
            s += "::";
        }
        s += _declaration->Name() ? _declaration->Name() : "";
    } else {
        s += " unnamed";
    }
    return NewText(s);
}

// One matching member is enough, and nested structs are searched through their own IsOfType. A 1
// therefore does not mean that the whole type is of this kind.
unsigned VeriStructUnionType::IsOfType(unsigned token) const
{
    if (token == Type()) return 1;
    for (unsigned i = 0; i < NumOfMembers(); i++) {
        const VeriTypeInfo *member = GetMemberTypeAt(i);
        if (member && member->IsOfType(token)) return 1;
    }
    return 0;
}

unsigned VeriStructUnionType::ContainsReal() const
{
    for (unsigned i = 0; i < NumOfMembers(); i++) {
        const VeriTypeInfo *member = GetMemberTypeAt(i);
        if (member && member->ContainsReal()) return 1;
    }
    return 0;
}

// A packed type passes without a look at its members, and an unpacked union is refused outright.
// An unpacked struct passes unless a member refuses, so an empty one, or one whose member types
// are unknown, gives 1.
unsigned VeriStructUnionType::IsBitStream() const
{
    if (_is_packed) return 1;
    if (!_is_struct) return 0;
    for (unsigned i = 0; i < NumOfMembers(); i++) {
        const VeriTypeInfo *member = GetMemberTypeAt(i);
        if (member && !member->IsBitStream()) return 0;
    }
    return 1;
}

unsigned VeriStructUnionType::IsDynamicType() const
{
    for (unsigned i = 0; i < NumOfMembers(); i++) {
        const VeriTypeInfo *member = GetMemberTypeAt(i);
        if (member && member->IsDynamicType()) return 1;
    }
    return 0;
}

// Takes the maximum over the members and not the sum: members with 1 and 3 unpacked dimensions
// give 3.
unsigned VeriStructUnionType::NumOfUnpackedDimsDeep() const
{
    unsigned deepest = 0;
    for (unsigned i = 0; i < NumOfMembers(); i++) {
        const VeriTypeInfo *member = GetMemberTypeAt(i);
        const unsigned n = member ? member->NumOfUnpackedDimsDeep() : 0;
        if (n > deepest) deepest = n;
    }
    return deepest;
}

unsigned VeriStructUnionType::NumOfMembers() const { return _members ? _members->Size() : 0; }

VeriIdDef *VeriStructUnionType::GetMemberAt(unsigned i) const
{
    return _members && i < _members->Size() ? static_cast<VeriIdDef *>(_members->GetKeyAt(i)) : nullptr;
}

VeriTypeInfo *VeriStructUnionType::GetMemberTypeAt(unsigned i) const
{
    return _members && i < _members->Size() ? static_cast<VeriTypeInfo *>(_members->GetValueAt(i)) : nullptr;
}

VeriIdDef *VeriStructUnionType::FindMember(const char *name) const
{
    return _scope && name ? _scope->FindLocal(name) : nullptr;
}

// Works in two steps, from the name to the id through the scope, then from the id to the type
// through the member map. An id found in the scope but absent from the map gives no type.
VeriTypeInfo *VeriStructUnionType::GetMemberType(const char *name) const
{
    VeriIdDef *member = FindMember(name);
    return member && _members ? static_cast<VeriTypeInfo *>(_members->GetValue(member)) : nullptr;
}

// Needs each known member to be two-state, whereas IsFourState needs just one four-state member. A
// packed type without members is thus two-state. Unpacked types give 0 from both.
unsigned VeriStructUnionType::IsTwoState() const
{
    if (!_is_packed) return 0;
    for (unsigned i = 0; i < NumOfMembers(); i++) {
        const VeriTypeInfo *member = GetMemberTypeAt(i);
        if (member && !member->IsTwoState()) return 0;
    }
    return 1;
}

unsigned VeriStructUnionType::IsFourState() const
{
    if (!_is_packed) return 0;
    for (unsigned i = 0; i < NumOfMembers(); i++) {
        const VeriTypeInfo *member = GetMemberTypeAt(i);
        if (member && member->IsFourState()) return 1;
    }
    return 0;
}

unsigned VeriStructUnionType::DependsOnTypeParameter() const
{
    if (IsTypeParamType()) return 1;
    for (unsigned i = 0; i < NumOfMembers(); i++) {
        const VeriTypeInfo *member = GetMemberTypeAt(i);
        if (member && member->DependsOnTypeParameter()) return 1;
    }
    return 0;
}

// ---- VeriNamedType ----

VeriNamedType::VeriNamedType(VeriIdDef *id)
    : _name_node(nullptr), _id(id), _is_virtual(0), _name(nullptr), _owner_node(nullptr)
{
}

// Counts the types built from a name node. Copies of such types go through the same constructor
// and are counted too, and the destructor does not take anything off.
unsigned VeriNamedType::_names_met = 0;

VeriNamedType::VeriNamedType(VeriName *name)
    : _name_node(name), _id(name ? name->GetId() : nullptr), _is_virtual(0), _name(nullptr), _owner_node(nullptr)
{
    _names_met++;
}

// Only the name text is owned. The name node, the id and the owner node belong to others and must
// outlive this type.
VeriNamedType::~VeriNamedType() { Strings::free(_name); }

VeriTypeInfo *VeriNamedType::Copy() const
{
    // With a name node the copy reads the id from the node again, so it gets the node's current
    // id, which may differ from the one stored here.
    VeriNamedType *copy = _name_node ? new VeriNamedType(_name_node) : new VeriNamedType(_id);
    if (_is_virtual) copy->SetVirtualInterface();
    if (_name) copy->SetName(Strings::dup(_name));
    copy->SetOwnerNode(_owner_node);
    CopyFlagsTo(copy, 1);
    return copy;
}

// The first source that applies wins: the explicit name, the class, the modport, the text of the
// name node, and last the id. A virtual modport m of interface bus prints "virtual bus.m".
char *VeriNamedType::Image() const
{
    std::string s = _is_virtual ? "virtual " : "";
    if (_name) {
        s += _name;
    } else if (IsClassType()) {
        s += "class ";
        s += _id && _id->Name() ? _id->Name() : "";
    } else if (_id && _id->IsModportId()) {
        VeriScope *scope = _id->ScopeOfDeclaredItem();
        VeriScope *unit_scope = scope ? scope->GetContainingModuleScope() : nullptr;
        VeriIdDef *unit = unit_scope ? unit_scope->Owner() : nullptr;
        // The test against _id keeps a unit from being printed as its own prefix.
        if (unit && unit->Name() && unit != _id) {
            s += unit->Name();
            s += ".";
        }
        s += _id->Name() ? _id->Name() : "";
    } else if (_name_node && _name_node->GetName()) {
        s += _name_node->GetName();
    } else if (_id && _id->Name()) {
        s += _id->Name();
    }
    return NewText(s);
}

// Takes ownership of the text, which is why Copy passes in a duplicate and not its own pointer.
void VeriNamedType::SetName(char *name)
{
    Strings::free(_name);
    _name = name;
}

unsigned VeriNamedType::IsDiscipline() const { return _id && _id->IsAmsDisciplineId(); }

unsigned VeriNamedType::IsClassType() const { return _id && _id->IsClassOrInterfaceType(); }

unsigned VeriNamedType::IsInterfaceClass() const
{
    if (!IsClassType()) return 0;
    VeriModuleItem *item = _id->GetModuleItem();
    return item && item->GetQualifier(VERI_INTERFACE) ? 1 : 0;
}

unsigned VeriNamedType::IsCovergroupType() const { return _id && _id->IsCovergroupType(); }

unsigned VeriNamedType::IsInterfaceOrModportType() const { return _id && (_id->IsInterfaceId() || _id->IsModportId()); }

// Among named types only a discipline can be a net. It counts as one when no net type token is
// recorded, so a token matters only if it names something that is not a net.
unsigned VeriNamedType::IsNetType() const
{
    if (!IsDiscipline()) return 0;
    const unsigned kind = GetNetTypeToken();
    return !kind || VeriNode::IsNetToken(kind);
}

// Typeless is tested first because a class can be typeless too, for example one with parameters,
// and must not be reported as singular then.
unsigned VeriNamedType::IsSingular() const
{
    if (IsTypeless()) return 0;
    return IsClassType() || IsDiscipline();
}

unsigned VeriNamedType::NumOfUnpackedDims() const { return _id && _id->IsInst() ? _id->DimensionCount() : 0; }

namespace {

// The data members of a class: variables that are neither functions nor tasks.
template <class Visit> unsigned ForEachDataMember(const VeriIdDef *class_id, Visit visit)
{
    // Calls visit for each member type until it gives a nonzero value. The result is 1 if the walk
    // was stopped that way and 0 if it ran to the end or there was nothing to walk.
    VeriScope *scope = class_id->ScopeOfDeclaredItem();
    Map *ids = scope ? scope->GetDeclarations() : nullptr;
    if (!ids) return 0;
    MapIterator iter;
    for (iter.First(ids); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *member = static_cast<VeriIdDef *>(item->Value());
        if (!member || !member->IsVar() || member->GetFunctionDecl() || member->IsTask()) continue;
        if (member == class_id) continue;
        // The type is created for this one visit and deleted right after it, so a visitor must not
        // keep the pointer. It can be null, and both visitors test for that.
        VeriTypeInfo *type = member->CreateTypeInfo();
        const unsigned stop = visit(type);
        delete type;
        if (stop) return 1;
    }
    return 0;
}

} // namespace

unsigned VeriNamedType::ContainsReal() const
{
    // A class may hold a handle to itself, directly or through other classes, and the walk would
    // then never end. A class already being walked answers 0 here, so it adds nothing to the
    // search. The guard sits on the id, because the type objects are created anew for each member.
    if (!_id || _id->HasRecursionGuard() || !IsClassType()) return 0;
    _id->SetRecursionGuard();
    const unsigned found = ForEachDataMember(_id, [](const VeriTypeInfo *type) { return type && type->ContainsReal(); });
    _id->ClearRecursionGuard();
    return found;
}

unsigned VeriNamedType::IsBitStream() const
{
    if (IsDiscipline()) return 1;
    if (!IsClassType()) return 0;
    // A class met again during its own walk answers 1, the value that refuses nothing, so the
    // result depends on the remaining members. ContainsReal uses 0 for the same purpose.
    if (_id->HasRecursionGuard()) return 1;
    _id->SetRecursionGuard();
    const unsigned refused = ForEachDataMember(_id, [](const VeriTypeInfo *type) {
        // Members whose type is not known do not count against the class; only a known type that
        // is not a bit stream does.
        if (!type || type->IsTypeType() || type->IsTypeless()) return 0u;
        return type->IsBitStream() ? 0u : 1u;
    });
    _id->ClearRecursionGuard();
    return refused ? 0 : 1;
}

namespace {

// A typedef (not the class itself) that names a class with parameters.
unsigned IsTypedefOfParameterisedClass(const VeriIdDef *id)
{
    // A class id itself is excluded, so only an id that leads to the class through a typedef gets
    // past this line.
    if (!id || id->IsClassOrInterfaceType()) return 0;
    const VeriIdDef *class_id = VeriResolve::ClassOfTypedef(id);
    const VeriModuleItem *item = class_id ? class_id->GetModuleItem() : nullptr;
    return item && item->IsClass() && item->GetParameters() && item->GetParameters()->Size() ? 1 : 0;
}

} // namespace

// Answers 1 when too little is known to judge members or kind, and FindMember then gives up. The
// cheap tests on the id come first, then the written name with its prefixes, and last the chain of
// base classes.
unsigned VeriNamedType::IsTypeless() const
{
    if (!_id) return 1;
    // A type parameter with no effective data type has not been bound to anything. It is typeless
    // if it has no module item or if that item is a data declaration; otherwise the later tests
    // decide.
    if (_id->IsTypeParam() && !_id->GetEffectiveDataType()) {
        VeriModuleItem *item = _id->GetModuleItem();
        if (!item || item->IsDataDecl()) return 1;
    }
    if (_name) return 0;
    // A name with class parameter actuals stands for a specialisation this analysis does
    // not expand; so does a name through a typedef of a parameterised class
    // (`typedef C#(T) this_type; this_type::x`).
    for (VeriExpression *prefix = _name_node; prefix; prefix = prefix->GetPrefix()) {
        VeriName *name = prefix->AsName();
        Array *values = name ? name->GetParamValues() : nullptr;
        // A list holding a single null entry is treated as if no actuals were given. Any other
        // list that is present makes the name typeless.
        if (values && !(values->Size() == 1 && !values->At(0))) return 1;
        // Only the prefixes are tested for such typedefs, not the full name itself, hence the
        // comparison with _name_node.
        if (prefix != _name_node && IsTypedefOfParameterisedClass(prefix->GetId())) return 1;
    }
    if (!IsClassType()) return 0;
    // The class and its bases, each visited once.
    Set visited(POINTER_HASH);
    const VeriIdDef *class_id = _id;
    // Insert fails for a class that is already in the set, so a class that ends up among its own
    // bases ends the loop instead of running for ever, and the result is then 0.
    while (class_id && visited.Insert(class_id)) {
        VeriModuleItem *item = class_id->GetModuleItem();
        if (!item || !item->IsClass()) return 1;
        // This applies to a base class as well: a plain class that extends a parameterised one is
        // typeless, since its inherited members depend on the actuals.
        if (item->GetParameters() && item->GetParameters()->Size()) return 1;
        if (!item->GetBaseClassName()) return 0;
        VeriModuleItem *base = item->GetBaseClassItem();
        VeriIdDef *base_id = base ? base->GetId() : nullptr;
        // The base is named but cannot be followed: it is unresolved, is itself a type parameter,
        // or is not a class. Members might come from it, so the whole type counts as typeless.
        if (!base_id || (base_id->IsParam() && base_id->IsTypeParam()) || !base_id->IsClassOrInterfaceType()) return 1;
        class_id = base_id;
    }
    return 0;
}

// Finds the scope in which members are looked up. An instance is resolved through the name of its
// unit, an interface port through its declared type, and other ids through their own scope or, for
// a module, its local scope. Null means that no members can be found.
VeriScope *VeriNamedType::GetScope() const
{
    if (!_id) return nullptr;
    if (_id->IsInst()) {
        VeriModuleItem *instantiation = _id->GetModuleInstantiation();
        const char *unit_name = instantiation ? instantiation->GetInstantiatedUnitName() : nullptr;
        VeriLibrary *work = unit_name ? veri_file::GetWorkLibrary() : nullptr;
        VeriModule *unit = work ? work->GetModule(unit_name, 1) : nullptr;
        return unit ? unit->LocalScope() : nullptr;
    }
    if (_id->IsInterfacePort()) {
        VeriDataType *data_type = _id->GetEffectiveDataType();
        VeriName *type_name = data_type ? data_type->GetTypeName() : nullptr;
        VeriIdDef *type_id = type_name ? type_name->GetId() : nullptr;
        // A type name that resolves to the port itself would lead back here, so it is treated as
        // unresolved. An interface port does not fall through to the general case below.
        if (type_id && type_id != _id) {
            if (VeriScope *scope = type_id->ScopeOfDeclaredItem()) return scope;
            VeriModule *unit = type_id->GetModule();
            return unit ? unit->LocalScope() : nullptr;
        }
        return nullptr;
    }
    if (VeriScope *scope = _id->ScopeOfDeclaredItem()) return scope;
    VeriModule *unit = _id->IsModuleId() ? _id->GetModule() : nullptr;
    return unit ? unit->LocalScope() : nullptr;
}

// Null has two meanings here: no such member, or a typeless type about which nothing can be said.
// A caller that reports missing members must ask IsTypeless to tell them apart.
VeriIdDef *VeriNamedType::FindMember(const char *name) const
{
    if (!name || IsTypeless()) return nullptr;
    VeriScope *scope = GetScope();
    VeriIdDef *member = scope ? scope->FindLocal(name) : nullptr;
    // The class's own scope has been searched by now, so a member declared there hides one of the
    // same name in a base class.
    if (!member && scope && IsClassType()) member = scope->FindInClassHierarchy(name, nullptr, nullptr, 0);
    if (member || !IsCovergroupType() || !scope) return member;
    // Coverpoints and crosses: by label, or an unlabelled coverpoint by its expression.
    VeriModuleItem *covergroup = _id->GetModuleItem();
    Array *items = covergroup ? covergroup->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        VeriIdDef *label = item ? item->GetId() : nullptr;
        // The loop goes on after a match, so the last matching item wins if several fit.
        if (label && Strings::equal(label->Name(), name)) {
            member = label;
            continue;
        }
        // An item with a label can be found by that label only. The expression is considered just
        // for unlabelled coverpoints: an unlabelled coverpoint on x is found as x, and the result
        // is the id of x itself. Hierarchical names are left out.
        if (label || !item || !item->IsCoverpoint()) continue;
        Array *exprs = item->GetPointList();
        VeriExpression *first = exprs && exprs->Size() ? static_cast<VeriExpression *>(exprs->At(0)) : nullptr;
        if (first && !first->IsHierarchicalName() && Strings::equal(first->GetName(), name) && first->GetId())
            member = first->GetId();
    }
    return member;
}
