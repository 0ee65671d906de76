#include "VhdlName.h"

#include <cstring>
#include <cstdio>
#include <initializer_list>

#include "Array.h"
#include "HashKinds.h"
#include "Map.h"
#include "Message.h"
#include "PooledText.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlScope.h"
#include "VhdlSpecification.h"
#include "VhdlTokens.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"

namespace {

inline unsigned Mix(unsigned h, unsigned value) { return h * 33 + value; }

inline unsigned TagHash(const VhdlTreeNode *node) { return HashNumber((const void *)(uintptr_t)node->GetClassId()); }

// The library a library identifier names: "work" is the work library.
VhdlLibrary *LibraryOf(const VhdlIdDef *id)
{
    if (!id || !id->IsLibrary() || !id->Name()) return nullptr;
    if (Strings::equal(id->Name(), "work")) return vhdl_file::GetWorkLib();
    return vhdl_file::GetLibrary(id->Name(), 0);
}

}  // namespace

const VhdlIdDef *VhdlName::KnownType(const VhdlIdDef *type)
{
    for (unsigned depth = 0; type && type->IsSubtype() && depth < 1000; depth++) type = type->Type();
    if (!type || !type->IsType() || type->IsSubtype() || type->IsAlias() || type->IsPackageInstElement() ||
        type->IsGenericType() || type->IsIncompleteOrUnsetType())
        return nullptr;
    return type;
}

const VhdlIdDef *VhdlName::InstanceKnownType(const VhdlIdDef *type)
{
    for (unsigned depth = 0; type && depth < 1000; depth++) {
        if (type->IsPackageInstElement()) type = type->GetInstanceElement();
        else if (type->IsSubtype() && !type->IsAlias()) type = type->Type();
        else break;
    }
    return KnownType(type);
}

// Operations the language declares implicitly, which a package STANDARD given as text (or an
// edition's subset of implicit operations) may not hold: never judged undeclared. Those that
// VHDL-2008 added (up to flush) are no implicit operations before it.
unsigned VhdlName::IsImplicitOperationName(const char *name)
{
    static const char *const kNames[] = {"to_string", "to_bstring", "to_binary_string", "to_ostring", "to_octal_string",
                                         "to_hstring", "to_hex_string", "minimum", "maximum", "rising_edge",
                                         "falling_edge", "file_rewind", "file_seek", "file_truncate", "file_state",
                                         "file_mode", "file_position", "file_size", "file_canseek", "flush",
                                         "deallocate", "file_open", "file_close", "read", "write", "endfile", "guard"};
    constexpr unsigned kSince2008 = 20;
    // Every one begins with one of these letters: most names are told apart by their first.
    if (!name) return 0;
    switch (*name) {
    case 'd': case 'e': case 'f': case 'g': case 'm': case 'r': case 't': case 'w': break;
    default: return 0;
    }
    for (unsigned i = 0; i < sizeof kNames / sizeof kNames[0]; i++)
        if (*kNames[i] == *name && Strings::equal(name, kNames[i])) return i >= kSince2008 || IsVhdl2008();
    return 0;
}

// ==== Names ====

VhdlIdDef *VhdlName::ResolveUnitName()
{
    if (VhdlIdDef *found = FindByName(_present_scope)) return found;
    // LIBRARY.NAME that no VHDL unit holds: the VHDL entity of a Verilog module of that name.
    VhdlName *prefix = GetPrefix(), *suffix = GetSuffix();
    VhdlIdDef *owner = prefix && suffix && suffix->Name() ? prefix->FindByName(_present_scope) : nullptr;
    VhdlLibrary *library = owner ? LibraryOf(owner) : nullptr;
    VhdlPrimaryUnit *unit = library ? vhdl_file::GetConvertedVerilogModule(library->Name(), suffix->Name(), 0, 0) : nullptr;
    return unit ? unit->Id() : nullptr;
}

VhdlIdDef *VhdlName::FindByName(const VhdlScope *scope, Map *levels) const
{
    // From the innermost prefix out, in a loop: a selected name may be longer than the stack
    // holds as recursion.
    Array outer;
    const VhdlName *base = this;
    while (VhdlName *prefix = base->GetPrefix()) {
        outer.InsertLast(base);
        base = prefix;
    }
    const char *base_name = base->Name();
    VhdlIdDef *owner = (scope && base_name) ? scope->Find(base_name) : nullptr;
    if (levels) levels->Insert(base, owner, 1);
    for (unsigned i = outer.Size(); i-- > 0;) {
        // An indexed or signatured name denotes what its prefix does.
        const VhdlName *level = static_cast<const VhdlName *>(outer.At(i));
        const VhdlName *suffix = level->GetSuffix();
        const char *name = suffix ? suffix->Name() : nullptr;
        if (!suffix) {
            // the prefix's owner
        } else if (!owner || !name) {
            owner = nullptr;
            if (!levels) return nullptr;
        } else if (VhdlLibrary *library = LibraryOf(owner)) {
            VhdlPrimaryUnit *unit = library->GetPrimUnit(name, 1, 1);
            owner = unit ? unit->Id() : nullptr;
        } else {
            const VhdlScope *inner = owner->LocalScope();
            const VhdlIdDef *entity = owner;
            owner = inner ? inner->FindLocal(name) : nullptr;
            // Through an entity, within one of its architectures in VHDL-2008, the
            // architecture's declarations are selected too.
            if (!owner && inner && entity->IsEntity() && IsVhdl2008()) {
                const VhdlScope *top = scope->TopScope();
                if (top && top->GetExtendedScope() == inner) owner = top->FindLocal(name);
            }
        }
        if (levels) levels->Insert(level, owner, 1);
    }
    return owner;
}

VhdlIdDef *VhdlName::ResolveBlockSpecification()
{
    VhdlName *name = this;
    while (name->GetPrefix() && !name->GetSuffix()) name = name->GetPrefix();
    const char *text = name->Name();
    if (!text || !_present_scope) return nullptr;
    if (VhdlIdDef *label = _present_scope->Find(text))
        if (label->IsLabel() && label->LocalScope()) return label;
    // Inside a component configuration, the architectures of the entity it binds are made visible
    // in its scope: the nearest such scope answers (not the configured entity's architecture of
    // the same name, which an enclosing block configuration makes visible first).
    for (const VhdlScope *scope = _present_scope; scope; scope = scope->Upper()) {
        VhdlIdDef *visible = scope->FindInUseClauses(text, nullptr);
        if (visible && visible->IsArchitecture() && !visible->IsAlias() && visible->LocalScope()) return visible;
    }
    // The architecture of the configured entity.
    VhdlIdDef *unit_id = _present_scope->GetDesignUnitId();
    VhdlIdDef *entity = unit_id ? unit_id->GetEntityId() : nullptr;
    VhdlPrimaryUnit *entity_unit = (entity && entity->IsEntity()) ? entity->GetPrimaryUnit() : nullptr;
    VhdlSecondaryUnit *architecture = entity_unit ? entity_unit->GetSecondaryUnit(text) : nullptr;
    return architecture ? architecture->Id() : nullptr;
}

unsigned VhdlName::IsParameterAttributeName(const char *name)
{
    static const char *const kNames[] = {"left",    "right",  "high",          "low",    "ascending", "image",
                                         "value",   "pos",    "val",           "succ",   "pred",      "leftof",
                                         "rightof", "range",  "reverse_range", "length", "delayed",   "stable",
                                         "quiet",   "structure", "behavior",   "index"};
    if (!name) return 0;
    for (const char *known : kNames)
        if (Strings::equal_nocase(known, name)) return 1;
    return 0;
}

unsigned VhdlName::IsArrayObjectAttributeName(const char *name)
{
    static const char *const kNames[] = {"left", "right", "high", "low", "ascending", "range", "reverse_range", "length"};
    if (!name) return 0;
    for (const char *known : kNames)
        if (Strings::equal_nocase(known, name)) return 1;
    return 0;
}

unsigned VhdlName::IsScalarAttributeName(const char *name)
{
    static const char *const kNames[] = {"left",    "right",  "high",   "low",   "ascending", "length",
                                         "pos",     "val",    "succ",   "pred",  "leftof",    "rightof",
                                         "value",   "event",  "active", "last_event", "last_active"};
    if (!name) return 0;
    for (const char *known : kNames)
        if (Strings::equal_nocase(known, name)) return 1;
    return 0;
}

unsigned VhdlName::IsNamedEntityAttributeName(const char *name)
{
    static const char *const kNames[] = {"simple_name", "instance_name", "path_name", "structure", "behavior", "foreign"};
    if (!name) return 0;
    for (const char *known : kNames)
        if (Strings::equal_nocase(known, name)) return 1;
    return 0;
}

unsigned VhdlName::IsSignalAttributeName(const char *name)
{
    static const char *const kNames[] = {"event",       "active",     "last_event", "last_active", "last_value",
                                         "driving",     "driving_value", "stable",  "quiet",       "transaction",
                                         "delayed"};
    if (!name) return 0;
    for (const char *known : kNames)
        if (Strings::equal_nocase(known, name)) return 1;
    return 0;
}

unsigned VhdlName::ReportNonValue(const VhdlTreeNode *operand, const VhdlIdDef *id)
{
    if (!id) return 0;
    // Most names are of objects, subprograms or literals: told by their class alone.
    switch (id->GetEntityClass()) {
    case 358: case 373: case 301: case 309:  // signal, variable, constant, file
    case 311: case 344: case 325:            // function, procedure, literal
        return 0;
    default:
        break;
    }
    const char *name = (operand && operand->GetClassId() == 0xc0000080u) ? static_cast<const VhdlIdRef *>(operand)->Name() : nullptr;
    if (!name || !(id->IsType() || id->IsSubtype() || id->IsPackage() || id->IsComponent() || id->IsLibrary() ||
                          id->IsDesignUnit() || id->IsLabel() || id->IsAttribute() || id->IsGroup() || id->IsGroupTemplate()) ||
        id->IsAlias() || id->IsPackageInstElement())
        return 0;
    if (!CheckUseClauseConflict(operand, name, id)) operand->Error("'%s' is illegal in an expression", name);
    return 1;
}

void VhdlName::ReportLabelPrefix(const VhdlTreeNode *designator, const char *name)
{
    auto Is = [name](std::initializer_list<const char *> names) {
        for (const char *known : names)
            if (Strings::equal_nocase(known, name)) return 1;
        return 0;
    };
    if (IsSignalAttributeName(name))
        designator->Error("attribute '%s' requires a static signal prefix", name);
    else if (Is({"image", "value"}))
        designator->Error("prefix of '%s' should denote a scalar type", name);
    else if (Is({"pos"}))
        designator->Error("prefix of attribute %s is not a type mark", name);
    else if (Is({"left", "right", "high", "low", "ascending"}))
        designator->Error("prefix of attribute '%s' should denote a scalar or array type", name);
    else if (Is({"range", "reverse_range", "element"}))
        designator->Error("prefix of attribute %s should denote an array type", name);
    else if (Is({"length"}))
        designator->Error("prefix of `Length attribute should be an array, array type, or subtype");
    else if (Is({"val"}))
        designator->Error("prefix of '%s' should denote a discrete type, physical type, or subtype", name);
    else if (Is({"succ", "pred", "leftof", "rightof"}))
        designator->Error("prefix of attribute %s should be a discrete or physical type or subtype", name);
}

void VhdlName::CheckScalarTypeAttribute(const VhdlTreeNode *designator, const char *name, const VhdlIdDef *prefix,
                                        const VhdlExpression *argument)
{
    auto Is = [name](std::initializer_list<const char *> names) {
        for (const char *known : names)
            if (Strings::equal_nocase(known, name)) return 1;
        return 0;
    };
    const unsigned type_mark = prefix->IsType() || prefix->IsSubtype();
    // 'element names the element subtype of an array object or type, 'subtype an object's.
    if (IsVhdl2008() && Is({"element", "subtype"})) {
        const unsigned object = prefix->IsSignal() || prefix->IsVariable() || prefix->IsConstant();
        const VhdlIdDef *kind = KnownType(type_mark ? prefix : object ? prefix->Type() : nullptr);
        if (Is({"subtype"}) && type_mark)
            designator->Error("prefix of attribute '%s' should denote an object or object alias", name);
        else if (Is({"element"}) && kind && !kind->IsArrayType())
            designator->Error("prefix of attribute %s should denote an array type", name);
        return;
    }
    if (!type_mark) {
        // 'pos wants a type mark in every edition; the other attributes that map a value are
        // given an object prefix only from VHDL-2019 on, and then without an argument.
        const unsigned object = (prefix->IsSignal() || prefix->IsVariable() || prefix->IsConstant()) &&
                                !prefix->IsEnumerationLiteral();
        if (object && (Is({"pos"}) || (argument && !IsVhdl2019() &&
                                       Is({"image", "value", "val", "succ", "pred", "leftof", "rightof"})))) {
            designator->Error("prefix of attribute %s is not a type mark", name);
            return;
        }
        // Of a value of a scalar type (before VHDL-2019, which gives objects an 'image of their
        // own) the attributes that map a value want one.
        const VhdlIdDef *value_type = (prefix->IsEnumerationLiteral() || prefix->IsSignal() || prefix->IsVariable() ||
                                       prefix->IsConstant()) ? KnownType(prefix->Type()) : nullptr;
        if (value_type && value_type->IsScalarType() && !argument && !IsVhdl2019() &&
            Is({"image", "value", "val", "succ", "pred", "leftof", "rightof"}))
            designator->Error("attribute %s expects an argument", name);
        return;
    }
    const VhdlIdDef *kind = KnownType(prefix);
    if (!kind) return;
    const unsigned discrete = kind->IsDiscreteType() || kind->IsPhysicalType();
    if (Is({"image", "value"}) && !kind->IsScalarType())
        designator->Error("prefix of '%s' should denote a scalar type", name);
    else if (Is({"val", "pos"}) && !discrete)
        designator->Error("prefix of '%s' should denote a discrete type, physical type, or subtype", name);
    else if (Is({"succ", "pred", "leftof", "rightof"}) && !discrete)
        designator->Error("prefix of attribute %s should be a discrete or physical type or subtype", name);
    else if (Is({"image", "value", "pos", "val", "succ", "pred", "leftof", "rightof"}) && !argument)
        designator->Error("attribute %s expects an argument", name);
    else if (Is({"left", "right", "high", "low"}) && kind->IsScalarType() && argument)
        designator->Error("attribute %s does not take a parameter when prefix is not an array type", name);
    else if (Is({"left", "right", "high", "low", "ascending"}) && !kind->IsScalarType() && !kind->IsArrayType())
        designator->Error("prefix of attribute '%s' should denote a scalar or array type", name);
    // The attributes that map a value of a scalar type take one of it.
    else if (argument && kind->IsScalarType() && Is({"image", "pos", "succ", "pred", "leftof", "rightof"}))
        CheckExpressionTypes(argument, prefix, 0);
}

unsigned VhdlName::IsPredefinedAttributeName(const char *name)
{
    static const char *const kNames[] = {
        "base", "left", "right", "high", "low", "ascending", "image", "value", "pos", "val", "succ", "pred", "leftof",
        "rightof", "range", "reverse_range", "length", "element", "subtype", "delayed", "stable", "quiet",
        "transaction", "event", "active", "last_event", "last_active", "last_value", "driving", "driving_value",
        "simple_name", "instance_name", "path_name", "structure", "behavior", "converse", "designated_subtype",
        "index", "reflect", "foreign"};
    if (!name) return 0;
    for (const char *known : kNames)
        if (Strings::equal_nocase(known, name)) return 1;
    return 0;
}

// ==== Designators ====

namespace {

// The bytes where the look for a capital in a name stops: its end, a capital and a byte that
// starts a character beyond ASCII.
struct CaseStops {
    bool at[256];
    constexpr CaseStops() : at()
    {
        at[0] = true;
        for (unsigned c = 'A'; c <= 'Z'; c++) at[c] = true;
        for (unsigned c = 0xC0; c < 256; c++) at[c] = true;
    }
};
constexpr CaseStops kCaseStops;

} // namespace

VhdlTextDesignator::~VhdlTextDesignator() { Strings::free(_name); }

unsigned VhdlDesignator::LocalSignature() const
{
    const char *name = Name();
    return Mix(TagHash(this), name ? StringKeyHash(name) : 0);
}

VhdlIdRef *VhdlIdRef::Make(char *name, LineFileWord location)
{
    if (!name) return new VhdlBoundIdRef(nullptr, nullptr, location);
    // Most names are written in lower case: one walk finds the first capital (or byte that
    // starts a character beyond ASCII) and, when there is none, the length.
    const unsigned char *p = (const unsigned char *)name;
    while (!kCaseStops.at[*p]) p++;
    const unsigned lower = !*p;
    while (*p) p++;
    const size_t length = (size_t)(p - (const unsigned char *)name);
    // Nearly every name takes one of the two smallest blocks, whose classes the pool's in-line
    // path reaches directly.
    void *block = length < 8    ? BlockPool::Allocate(BlockBytes(0))
                  : length < 16 ? BlockPool::Allocate(BlockBytes(8))
                                : BlockPool::Allocate(BlockBytes(length));
    VhdlIdRef *ref = ::new (block) VhdlIdRef(location);
    char *text = ref->TextBytes();
    if (length < 32) dravik_text::CopyShort(text, name, length + 1);
    else memcpy(text, name, length + 1);
    Strings::free(name);
    if (!lower && text[0] != '\\' && text[0] != '"' && text[0] != '\'') Strings::to_lower(text);
    return ref;
}

void VhdlIdRef::operator delete(VhdlIdRef *ref, std::destroying_delete_t)
{
    const char *end = ref->TextBytes();
    while (*end) end++;
    const size_t length = (size_t)(end - ref->TextBytes());
    ref->~VhdlIdRef();
    if (length < 8) BlockPool::Free(ref, BlockBytes(0));
    else if (length < 16) BlockPool::Free(ref, BlockBytes(8));
    else BlockPool::Free(ref, BlockBytes(length));
}

VhdlIdRef *VhdlIdRef::Denoting(VhdlIdDef *id) { return new VhdlBoundIdRef(Strings::dup(id ? id->Name() : nullptr), id); }

VhdlBoundIdRef::VhdlBoundIdRef(char *name, VhdlIdDef *id, LineFileWord location)
    : VhdlIdRef(location), _name(name), _id(id)
{
}

VhdlBoundIdRef::~VhdlBoundIdRef() { Strings::free(_name); }

// Simple names are the most numerous nodes: a class pointer, a location and a short text take
// one 24-byte block.
static_assert(sizeof(VhdlIdRef) == 24, "a simple name is a class pointer, a location and eight text bytes");
static_assert(sizeof(VhdlSelectedName) == 32, "a selected name is its location, prefix and suffix");

VhdlAll::VhdlAll() : VhdlTextDesignator(Strings::dup("all")) {}

VhdlOthers::VhdlOthers() : VhdlTextDesignator(Strings::dup("others")) {}

VhdlUnaffected::VhdlUnaffected() : VhdlTextDesignator(Strings::dup("unaffected")) {}

// ==== Literals ====

unsigned VhdlInteger::LocalSignature() const
{
    const uint64_t bits = (uint64_t)_value;
    return Mix(Mix(TagHash(this), (unsigned)bits), (unsigned)(bits >> 32));
}

unsigned VhdlReal::LocalSignature() const
{
    uint64_t bits = 0;
    memcpy(&bits, &_value, sizeof bits);
    return Mix(Mix(TagHash(this), (unsigned)bits), (unsigned)(bits >> 32));
}

VhdlPhysicalLiteral::VhdlPhysicalLiteral(VhdlExpression *value, VhdlName *unit) : _value(value), _unit(unit) {}

VhdlPhysicalLiteral::~VhdlPhysicalLiteral()
{
    DeleteNode(_value);
    DeleteNode(_unit);
}

void VhdlPhysicalLiteral::CollectChildren(VhdlChildren &children) const
{
    children.Add(_value);
    children.Add(_unit);
}

// ==== Composite names ====

VhdlSelectedName::VhdlSelectedName(VhdlName *prefix, VhdlName *suffix) : _prefix(prefix), _suffix(suffix) {}

VhdlSelectedName::~VhdlSelectedName()
{
    DeleteNode(_prefix);
    DeleteNode(_suffix);
}

void VhdlSelectedName::CollectChildren(VhdlChildren &children) const
{
    children.Add(_prefix);
    children.Add(_suffix);
}

const char *VhdlSelectedName::Name() const { return _suffix ? _suffix->Name() : nullptr; }

VhdlDiscreteRange *VhdlIndexedName::GetIndexRange(unsigned dimension) const
{
    // T(index)(element): the ranges of the index constraint are the first ones; the later
    // ones constrain the elements.
    const VhdlIndexedName *constraint = this;
    for (unsigned depth = 0; depth < 1000 && constraint->_prefix && constraint->_prefix->GetClassId() == 0xc0000009u; depth++)
        constraint = static_cast<const VhdlIndexedName *>(constraint->_prefix);
    const Array *list = constraint->_assoc_list;
    if (!list || dimension >= list->Size()) return nullptr;
    return (VhdlDiscreteRange *)list->At(dimension);
}

// What an alias stands for through its chain; null when unknown.
static const VhdlIdDef *AliasedId(const VhdlIdDef *id)
{
    for (unsigned depth = 0; id && id->IsAlias(); depth++) id = depth < 1000 ? id->GetAliasTarget() : nullptr;
    return id;
}

const VhdlIndexedName *VhdlName::IndexConstraintOf(const VhdlTreeNode *indication)
{
    if (!indication || indication->GetClassId() != 0xc0000009u) return nullptr;
    const VhdlIndexedName *constrained = static_cast<const VhdlIndexedName *>(indication);
    // T(index)(element): the index constraint is the first one.
    for (unsigned depth = 0; depth < 1000 && constrained->GetPrefix() && constrained->GetPrefix()->GetClassId() == 0xc0000009u; depth++)
        constrained = static_cast<const VhdlIndexedName *>(constrained->GetPrefix());
    return constrained->GetPrefix() && constrained->GetPrefix()->GetClassId() != 0xc0000009u ? constrained : nullptr;
}

const VhdlScope *VhdlName::CalleeScopeOf(const VhdlName *name, const VhdlScope *scope)
{
    if (!name || name->GetClassId() != 0xc000002eu || !scope) return nullptr;
    const VhdlName *prefix = static_cast<const VhdlSelectedName *>(name)->GetPrefix();
    for (const VhdlName *level = prefix; level; level = level->GetPrefix()) {
        const unsigned tag = level->GetClassId();
        if (tag != 0xc0000080u && tag != 0xc000002eu) return nullptr;
    }
    const VhdlIdDef *owner = prefix ? prefix->FindByName(scope) : nullptr;
    if (!owner || owner->IsAlias()) return nullptr;
    if (owner->IsPackage()) {
        // An instance (or an interface package) holds elements that stand for the
        // uninstantiated package's declarations; an uninstantiated package is not called into.
        if (owner->IsPackageInstantiation() || owner->IsPackageInstElement() || owner->IsGeneric())
            return owner->LocalScope();
        return owner->GetGenerics() ? nullptr : owner->LocalScope();
    }
    const VhdlIdDef *type = owner->IsVariable() ? owner->Type() : nullptr;
    return (type && type->IsProtectedType()) ? type->LocalScope() : nullptr;
}

unsigned VhdlName::ReportCallWithoutActuals(const VhdlName *name)
{
    const VhdlIdDef *callee = SoleCallee(name);
    if (!callee || !callee->IsFunction()) return 0;
    unsigned needed = 0;
    for (unsigned i = 0; i < callee->NumOfArgs(); i++) needed += callee->GetArg(i) && !callee->GetArg(i)->HasDefaultValue();
    if (!needed) return 0;
    name->Error("'%s' expects %d arguments", name->Name(), (int)callee->NumOfArgs());
    return 1;
}

VhdlIdDef *VhdlName::SoleCallee(const VhdlName *name, unsigned *overloaded)
{
    if (overloaded) *overloaded = 0;
    // Only a simple or a selected name calls; told before Name(), which walks a prefix chain.
    if (!name || (name->GetClassId() != 0xc000002eu && name->GetClassId() != 0xc0000080u)) return nullptr;
    if (!name->Name() || !_present_scope) return nullptr;
    const VhdlScope *owner = nullptr;
    const char *designator = name->Name();
    if (name->GetClassId() == 0xc000002eu) {
        // A subprogram of a package or a method of a protected object, named by its suffix.
        const VhdlName *suffix = static_cast<const VhdlSelectedName *>(name)->GetSuffix();
        if (!suffix || suffix->GetClassId() != 0xc0000080u || !suffix->Name() || *suffix->Name() == '\\') return nullptr;
        owner = CalleeScopeOf(name, _present_scope);
        if (!owner) return nullptr;
        designator = suffix->Name();
    } else {
        if (name->GetClassId() != 0xc0000080u) return nullptr;
        // A visible declaration that is no subprogram (most names indexed are objects and types):
        // the visible ones are not one subprogram, told without collecting them.
        const VhdlIdDef *first = _present_scope->Find(designator);
        if (first && !first->IsSubprogram() && _present_scope->IsAmongVisible(designator, first)) return nullptr;
        // A name found nowhere (one of a unit that is not there): from VHDL-2008 on, where no
        // declaration is passed over for its edition, all that is visible of it are design units
        // that use clauses name, none of them a subprogram, whose actuals are not judged either.
        if (!first && IsVhdl2008()) return nullptr;
    }
    // Only one visible declaration is called: the search of an enclosing scope stops at two.
    Set visible(POINTER_HASH, 2);
    if (owner) owner->FindAllLocal(designator, visible);
    else _present_scope->FindAllVisible(designator, visible, 2);
    if (overloaded && !owner && visible.Size() > 1) *overloaded = 1;
    if (visible.Size() != 1) return nullptr;
    // An alias (resolved to one subprogram when it was declared) calls what it stands for.
    VhdlIdDef *id = const_cast<VhdlIdDef *>(AliasedId((const VhdlIdDef *)visible.GetLast()));
    if (!id || !id->IsSubprogram() || id->IsPredefinedOperator() || id->IsAlias() || id->IsGeneric() ||
        id->HasSourceDecl() || id->GetGenerics() || !id->GetSpec() || id->GetSpec()->IsInstance())
        return nullptr;
    // A function whose parameters all have defaults (or that has none) may be called without
    // actuals and its result indexed: such a name is left to resolution, unless its result is
    // of a type known to take no index.
    if (id->IsFunction()) {
        unsigned defaults = 0;
        for (unsigned i = 0; i < id->NumOfArgs(); i++) defaults += id->GetArg(i) && id->GetArg(i)->HasDefaultValue();
        const VhdlIdDef *result = KnownType(id->Type());
        if (defaults == id->NumOfArgs() && (!result || result->IsArrayType() || result->IsAccessType())) return nullptr;
    }
    return id;
}

void VhdlName::CheckSchemeNames(const VhdlIterScheme *scheme)
{
    if (!scheme) return;
    const unsigned tag = scheme->GetClassId();
    if (tag == 0xc0000001u) {
        const VhdlForScheme *loop = static_cast<const VhdlForScheme *>(scheme);
        const VhdlDiscreteRange *range = loop->GetRange();
        CheckNamesDeclared(range);
        // A range named alone is a type mark: an object names none.
        const char *name = (range && range->GetClassId() == 0xc0000080u) ? range->Name() : nullptr;
        const VhdlIdDef *id = (name && *name != '\\' && _present_scope) ? _present_scope->Find(name) : nullptr;
        if (id && id != loop->GetParameterId() && !id->IsType() && !id->IsSubtype() &&
            (id->IsSignal() || id->IsVariable() || id->IsConstant()) && !id->IsEnumerationLiteral())
            range->Error("%s is not a range", name);
    } else if (tag == 0xc00000a3u) {
        CheckNamesDeclared(static_cast<const VhdlWhileScheme *>(scheme)->GetCondition());
        CheckCondition(static_cast<const VhdlWhileScheme *>(scheme)->GetCondition());
    }
    else if (tag == 0xc0000048u || tag == 0xc00000b7u) {
        CheckNamesDeclared(static_cast<const VhdlIfScheme *>(scheme)->GetCondition());
        CheckCondition(static_cast<const VhdlIfScheme *>(scheme)->GetCondition());
    }
}

void VhdlName::CheckNamesDeclared(const Array *nodes, unsigned reads, unsigned value)
{
    for (unsigned i = 0; nodes && i < nodes->Size(); i++) CheckNamesDeclared((const VhdlTreeNode *)nodes->At(i), reads, value);
}

void VhdlName::CheckNamesDeclared(const VhdlTreeNode *node, unsigned reads, unsigned value, const Array *declaring)
{
    const VhdlScope *scope = _present_scope;
    if (!node || !scope) return;
    const unsigned errors = MessagePrinter::ErrorCount();
    CheckNamesOf(node, reads && !IsVhdl2008() && !IsCombinedDialect(), value, declaring);
    if (MessagePrinter::ErrorCount() == errors) CheckExpressionTypes(node, nullptr, 1);
}

namespace {

// What an alias or a package-instance element stands for, through their chains; null when unknown.
const VhdlIdDef *Denoted(const VhdlIdDef *id)
{
    for (unsigned depth = 0; id && depth < 1000; depth++) {
        if (id->IsAlias()) id = id->GetAliasTarget();
        else if (id->IsPackageInstElement()) id = id->GetInstanceElement();
        else return id;
    }
    return nullptr;
}

// What an alias stands for, through its chain (a package-instance element stands for itself).
const VhdlIdDef *ThroughAliases(const VhdlIdDef *id)
{
    for (unsigned depth = 0; id && id->IsAlias() && depth < 1000; depth++) id = id->GetAliasTarget();
    return id;
}

// Subprograms and enumeration literals overload their homographs from other use clauses.
unsigned Overloads(const VhdlIdDef *id) { return id->IsSubprogram() || id->IsEnumerationLiteral(); }

// Names that use clauses bring beside other kinds of region (libraries, units, labels): not judged.
unsigned OutsideUseClauses(const VhdlIdDef *id)
{
    return id->IsLibrary() || id->IsDesignUnit() || id->IsLabel() || id->IsPredefinedOperator();
}

// Whether id is declared in a region enclosing scope (or in a unit one of them extends).
unsigned DeclaredAround(const VhdlScope *scope, const VhdlIdDef *id)
{
    const VhdlScope *declaring = id->DeclaringScope();
    return !declaring || scope->IsWithin(declaring);
}

} // namespace

unsigned VhdlName::CheckUseClauseConflict(const VhdlTreeNode *at, const char *name, const VhdlIdDef *found)
{
    const VhdlScope *scope = _present_scope;
    // A name declared around its use (most are) is judged by its scope alone.
    if (!scope || !at || !name || !found || !found->Name() || DeclaredAround(scope, found)) return 0;
    const VhdlIdDef *denoted = Denoted(found);
    if (!denoted || OutsideUseClauses(denoted)) return 0;
    Set visible(POINTER_HASH, 4);
    scope->FindAllVisible(name, visible);
    // Potentially visible homographs are visible only when each of them overloads.
    unsigned all_overload = Overloads(denoted);
    const VhdlIdDef *other = nullptr;
    SetIterator iter;
    for (iter.First(&visible); SetItem *item = iter.Item(); iter.Next()) {
        const VhdlIdDef *candidate = (const VhdlIdDef *)item->Key();
        if (!candidate || candidate == found || DeclaredAround(scope, candidate)) continue;
        const VhdlIdDef *stands_for = Denoted(candidate);
        if (!stands_for || OutsideUseClauses(stands_for)) return 0;
        // An alias and what it stands for are one declaration; the elements of two instances of
        // one package are two.
        if (stands_for == denoted && ThroughAliases(candidate) == ThroughAliases(found)) continue;
        if (!Overloads(stands_for)) all_overload = 0;
        if (!other) other = candidate;
    }
    if (!other || all_overload) return 0;
    at->Error("multiple conflicting declarations of '%s' possibly from multiple 'use' clauses", name);
    found->Info("'%s' is declared here", found->Name());
    other->Info("found another match here");
    return 1;
}

namespace {

// The simple names deferred to the end of their unit: pairs of a copy of the name (at its
// place) and the scope it is used in.
Array *_unbound_names = nullptr;

// Whether every subprogram the name makes visible is an impure function (aliases and instance
// elements, whose purity is their target's, are not judged).
unsigned OnlyImpureFunctions(const VhdlScope *scope, const char *name)
{
    Set visible(POINTER_HASH, 8);
    scope->FindAllVisible(name, visible, 0);
    SetIterator iter;
    for (iter.First(&visible); iter.Item(); iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
        const VhdlSpecification *spec = id ? id->GetSpec() : nullptr;
        if (!id || !id->IsFunction() || id->IsAlias() || id->IsPackageInstElement() || !spec || !spec->IsImpure()) return 0;
    }
    return visible.Size() != 0;
}

} // namespace

void VhdlName::DeferUnboundName(const VhdlName *name, const VhdlScope *scope)
{
    if (!name || !name->Name() || !scope) return;
    if (!_unbound_names) _unbound_names = new Array(4);
    _unbound_names->InsertLast(VhdlIdRef::Make(Strings::dup(name->Name()), name->Linefile()));
    _unbound_names->InsertLast(scope);
}

void VhdlName::CheckUnboundNames(const VhdlScope *top)
{
    if (!_unbound_names || !top) return;
    Array *kept = new Array(2);
    for (unsigned i = 0; i + 1 < _unbound_names->Size(); i += 2) {
        VhdlIdRef *name = (VhdlIdRef *)_unbound_names->At(i);
        const VhdlScope *scope = (const VhdlScope *)_unbound_names->At(i + 1);
        if (scope->TopScope() != top) {
            kept->InsertLast(name);
            kept->InsertLast(scope);
            continue;
        }
        if (!scope->Find(name->Name()) && scope->SeesEveryName()) name->Error("'%s' is not declared", name->Name());
        delete name;
    }
    delete _unbound_names;
    _unbound_names = kept->Size() ? kept : nullptr;
    if (!_unbound_names) delete kept;
}

void VhdlName::ForgetUnboundNames(const VhdlScope *scope)
{
    if (!_unbound_names) return;
    Array *kept = new Array(2);
    for (unsigned i = 0; i + 1 < _unbound_names->Size(); i += 2) {
        VhdlIdRef *name = (VhdlIdRef *)_unbound_names->At(i);
        if (_unbound_names->At(i + 1) == scope) {
            delete name;
            continue;
        }
        kept->InsertLast(name);
        kept->InsertLast(_unbound_names->At(i + 1));
    }
    delete _unbound_names;
    _unbound_names = kept->Size() ? kept : nullptr;
    if (!_unbound_names) delete kept;
}

unsigned VhdlName::CheckExpandedName(const VhdlName *name, Map *owners)
{
    const VhdlScope *scope = _present_scope;
    const VhdlName *prefix = name ? name->GetPrefix() : nullptr;
    const VhdlName *suffix = name ? name->GetSuffix() : nullptr;
    if (!scope || !prefix || !suffix || name->GetClassId() != 0xc000002eu || suffix->GetClassId() != 0xc0000080u)
        return 0;
    const char *text = suffix->Name();
    if (!text || *text == '\\' || IsImplicitOperationName(text)) return 0;
    const unsigned prefix_tag = prefix->GetClassId();
    if (prefix_tag != 0xc0000080u && prefix_tag != 0xc000002eu) return 0;
    // A simple prefix is looked up alone; a longer one once for all its levels.
    Map *levels = prefix->GetPrefix() ? owners : nullptr;
    const MapItem *known = levels ? levels->GetItem(prefix) : nullptr;
    const VhdlIdDef *owner = known ? (const VhdlIdDef *)known->Value() : prefix->FindByName(scope, levels);
    // A prefix that denotes an enclosing construct (a label, a subprogram, an entity or an
    // architecture) selects from the declarations of its region; through an entity, within one
    // of its architectures in VHDL-2008, from the architecture's too.
    if (owner && owner->Name() && !owner->IsAlias() && !owner->IsPackageInstElement() && !owner->IsPackage() &&
        (owner->IsLabel() || owner->IsSubprogram() || owner->IsEntity() || owner->IsArchitecture())) {
        const VhdlScope *region = owner->LocalScope();
        unsigned encloses = 0;
        for (const VhdlScope *level = scope; region && level && !encloses; level = level->Upper())
            encloses = level == region || level->GetExtendedScope() == region;
        // (Outside the construct its declarations are not seen by selection; a name that a
        // statement's region does not declare is still wrong.)
        if (region && !encloses) prefix->Warning("prefix of expanded name does not denote an enclosing construct");
        if (!region || region->FindLocal(text) || (!encloses && !owner->IsLabel())) return 0;
        const VhdlScope *top = scope->TopScope();
        if (owner->IsEntity() && IsVhdl2008() && top && top->GetExtendedScope() == region && top->FindLocal(text)) return 0;
        suffix->Error("'%s' is not declared in '%s'", text, owner->Name());
        return 1;
    }
    // The declarations of a package unit and of an instance of a package that was found are all
    // known, as are those of an interface package of a package that was found. A name used
    // inside the package's declaration is not judged; its body's own declarations are not seen
    // through the package's name.
    const unsigned interface_package = owner && owner->IsGeneric() && owner->GetPackageInstanceDecl();
    if (!owner || !owner->Name() || !owner->IsPackage() || owner->IsAlias() || owner->IsPackageInstElement() ||
        (owner->IsGeneric() && !interface_package) ||
        (owner->IsPackageInstantiation() && !owner->GetPackageInstanceDecl()))
        return 0;
    const VhdlScope *declarations = owner->LocalScope();
    if (!declarations) return 0;
    const VhdlIdDef *unit = scope->GetDesignUnitId();
    const unsigned in_body = scope->TopScope()->GetExtendedScope() == declarations;
    if (!in_body && (unit == owner || declarations == scope->TopScope())) return 0;
    // Outside an uninstantiated package, none of its declarations is seen by selection.
    const unsigned uninstantiated = !in_body && owner->IsUninstantiatedPackage();
    // The generics of a package instance (or an interface package) are not seen through it.
    const VhdlIdDef *found = declarations->FindLocal(text);
    const VhdlIdDef *denoted = found ? Denoted(found) : nullptr;
    const unsigned generic = (owner->IsPackageInstantiation() || interface_package) && denoted && denoted->IsGeneric();
    if (!uninstantiated && !generic && (found || !declarations->SeesEveryName())) return 0;
    suffix->Error("'%s' is not declared in '%s'", text, owner->Name());
    return 1;
}

unsigned VhdlName::CheckUsedWorkUnit(const VhdlName *name)
{
    if (!name || name->GetClassId() != 0xc000002eu || !_present_scope) return 0;
    // W.U.X and W.U.all name the unit by their prefix.
    const VhdlName *prefix = name->GetPrefix();
    const VhdlName *unit_name = (prefix && prefix->GetClassId() == 0xc000002eu) ? prefix : name;
    const VhdlName *library_name = unit_name->GetPrefix();
    const VhdlName *suffix = unit_name->GetSuffix();
    if (!library_name || library_name->GetClassId() != 0xc0000080u || !library_name->Name() || !suffix ||
        suffix->GetClassId() != 0xc0000080u || !suffix->Name())
        return 0;
    VhdlLibrary *library = LibraryOf(_present_scope->Find(library_name->Name()));
    if (!library || library != vhdl_file::GetWorkLib() || library->GetPrimUnit(suffix->Name(), 1, 1) ||
        vhdl_file::GetVerilogModule(library->Name(), suffix->Name(), 0))
        return 0;
    suffix->Error("'%s' is not compiled in library '%s'", suffix->Name(), library->Name());
    return 1;
}

void VhdlName::CheckRecordConstraint(const VhdlTreeNode *indication, const VhdlIdDef *record)
{
    if (!indication || indication->GetClassId() != 0xc0000009u || !record || !record->IsRecordType()) return;
    const Array *constraints = static_cast<const VhdlIndexedName *>(indication)->GetAssocList();
    Set constrained(POINTER_HASH, 4);
    for (unsigned i = 0; constraints && i < constraints->Size(); i++) {
        const VhdlTreeNode *constraint = (const VhdlTreeNode *)constraints->At(i);
        if (!constraint) continue;
        // (An element of an array of arrays is constrained level by level: el(0 to 3)(7 downto 0).)
        const VhdlName *element = constraint->GetClassId() == 0xc0000009u ? static_cast<const VhdlName *>(constraint)->GetPrefix()
                                                                          : nullptr;
        for (unsigned depth = 0; element && element->GetClassId() == 0xc0000009u && depth < 64; depth++)
            element = element->GetPrefix();
        if (!element || element->GetClassId() != 0xc0000080u || !element->Name()) {
            constraint->Error("bad record element constraint");
            continue;
        }
        const VhdlIdDef *id = *element->Name() == '\\' ? nullptr : record->GetElement(element->Name());
        if (!id) {
            if (*element->Name() != '\\') element->Error("'%s' is not a record element", element->Name());
        } else if (!constrained.Insert(id)) {
            constraint->Error("record element '%s' is already constrained", id->Name());
        }
    }
}

unsigned VhdlName::NamesNonStaticObject(const VhdlTreeNode *range, unsigned globally)
{
    return NonStaticLevel(range, globally ? 2 : 1) >= (globally ? 2u : 1u);
}

unsigned VhdlName::ObjectStaticLevel(const VhdlIdDef *id)
{
    if (!id || id->IsAlias() || id->IsPackageInstElement()) return 0;
    if (id->IsSignal() || id->IsVariable()) return 2;
    return (id->IsConstant() &&
            (!id->IsConstantDeclId() ||
             (id->GetClassId() == 0xc000000bu && static_cast<const VhdlConstantId *>(id)->NamesNonStaticValue())))
               ? 1 : 0;
}

unsigned VhdlName::NonStaticLevel(const VhdlTreeNode *expression, unsigned enough)
{
    const VhdlScope *scope = _present_scope;
    if (!scope || !expression) return 0;
    auto NameLevel = [scope](const VhdlName *node) -> unsigned {
        const char *name = node->Name();
        return name ? ObjectStaticLevel(scope->Find(name)) : 0;
    };
    // Literals and simple names (most choices and values) without the walk.
    switch (expression->GetClassId()) {
    case 0xc000007du: case 0xc0000078u: case 0xc0000038u: case 0xc000009cu: case 0xc000008eu: return 0;
    case 0xc0000080u: return NameLevel(static_cast<const VhdlName *>(expression));
    default: break;
    }
    unsigned level = 0;
    Array pending(8);
    pending.InsertLast(expression);
    VhdlChildren children;
    while (pending.Size()) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)pending.RemoveLast();
        if (!node) continue;
        const unsigned tag = node->GetClassId();
        if (tag == 0xc00000a5u) continue;
        if (tag == 0xc000002eu) {
            pending.InsertLast(static_cast<const VhdlName *>(node)->GetPrefix());
            continue;
        }
        if (tag == 0xc0000080u) {
            const unsigned named = NameLevel(static_cast<const VhdlName *>(node));
            if (named > level) level = named;
            if (level >= enough) return level;
            continue;
        }
        children.Reset();
        node->CollectChildren(children);
        for (unsigned i = 0; i < children.Size(); i++)
            if (const VhdlTreeNode *child = children.NodeAt(i)) pending.InsertLast(child);
    }
    return level;
}

namespace {

// A deferred constant named in its package or in the body before its full declaration (which
// pairs the two): only the default of an interface may name it there. Out of line: the walk of
// names stays small.
__attribute__((noinline)) unsigned DeferredTooEarly(const VhdlIdDef *id, const VhdlScope *scope, const Array *declaring)
{
    if (id->GetConstantTwin() || !static_cast<const VhdlConstantId *>(id)->IsDeferred()) return 0;
    if (declaring && declaring->Size() && declaring->At(0) && ((const VhdlIdDef *)declaring->At(0))->GetClassId() == 0xc000006eu)
        return 0;
    const VhdlScope *region = id->DeclaringScope();
    for (const VhdlScope *inner = scope; inner && region; inner = inner->Upper())
        if (inner == region || inner->GetExtendedScope() == region) return 1;
    return 0;
}

// 'driving and 'driving_value, which only a process, a subprogram or the actuals of a
// concurrent procedure call (the walk's root) may take, and the attributes of named entities,
// whose prefix names one: no element, slice or call of it (a selected name of an object picks
// an element of it).
__attribute__((noinline)) void CheckAttributeOfProcessOrEntity(const VhdlTreeNode *root, const VhdlName *prefix,
                                                               const VhdlName *designator, const char *name,
                                                               const VhdlScope *scope)
{
    if (Strings::equal_nocase(name, "driving") || Strings::equal_nocase(name, "driving_value")) {
        if (scope->GetContainingSubprogram() || VhdlNode::_present_scope->GetContainingProcessScope() || scope->Find(name)) return;
        const VhdlName *callee = root->GetClassId() == 0xc0000009u ? static_cast<const VhdlName *>(root)->GetPrefix() : nullptr;
        const VhdlIdDef *called = (callee && callee->GetClassId() == 0xc0000080u && callee->Name() && *callee->Name() != '\\')
                                      ? scope->Find(callee->Name()) : nullptr;
        if (!called || !called->IsProcedure()) designator->Error("expression contains illegal attribute %s", name);
        return;
    }
    if (!prefix || !VhdlName::IsNamedEntityAttributeName(name) || scope->Find(name)) return;
    const unsigned tag = prefix->GetClassId();
    const VhdlName *owner = tag == 0xc000002eu ? prefix->GetPrefix() : nullptr;
    const VhdlIdDef *of = (owner && owner->GetClassId() == 0xc0000080u && owner->Name() && *owner->Name() != '\\')
                              ? scope->Find(owner->Name()) : nullptr;
    if (tag == 0xc0000009u || (of && !of->IsAlias() && !of->IsPackageInstElement() &&
                               (of->IsSignal() || of->IsVariable() || of->IsConstant()) && !of->IsEnumerationLiteral()))
        prefix->Error("prefix of attribute %s should be a named entity", name);
}

// An element of the record an access value designates (p.f stands for p.all.f). Out of line,
// as above.
__attribute__((noinline)) void CheckDesignatedElement(const VhdlIdDef *access, const VhdlName *suffix, const VhdlName *prefix)
{
    const VhdlIdDef *record = VhdlName::InstanceKnownType(access->DesignatedType());
    if (record && record->IsRecordType() && record->NumOfElements() && *suffix->Name() != '\\' &&
        !record->GetElement(suffix->Name()))
        suffix->Error("'%s' is not declared in '%s'", suffix->Name(), prefix->Name());
}

} // namespace

void VhdlName::CheckNamesOf(const VhdlTreeNode *node, unsigned reads, unsigned value, const Array *declaring)
{
    const VhdlScope *scope = _present_scope;
    if (!node || !scope) return;
    // A name of an identifier being declared: the search goes on past its declaring scope's own
    // declarations (its enclosing scopes, the scope it extends, its use clauses).
    auto Find = [scope, declaring](const char *name) -> const VhdlIdDef * {
        const VhdlIdDef *id = scope->Find(name);
        unsigned own = 0;
        for (unsigned i = 0; id && declaring && i < declaring->Size() && !own; i++) own = declaring->At(i) == id;
        if (!own) return id;
        const VhdlScope *region = id->DeclaringScope();
        if (!region) return nullptr;
        id = region->Upper() ? region->Upper()->Find(name) : nullptr;
        if (!id && region->GetExtendedScope()) id = region->GetExtendedScope()->Find(name);
        if (!id) id = region->FindInUseClauses(name, nullptr);
        return id;
    };
    // Whether every visible name is known, asked once a name is missed.
    int sees_every_name = -1;
    // Inside a pure function, the signals and variables it names are its own (the function is
    // looked for once such an object is named).
    const VhdlIdDef *function = nullptr;
    unsigned function_known = 0;
    auto PureFunction = [&]() {
        if (function_known) return function;
        function_known = 1;
        function = scope->GetContainingSubprogram();
        const VhdlSpecification *spec = function ? function->GetSpec() : nullptr;
        if (!function || !function->IsFunction() || !function->Name() || !spec || spec->IsImpure()) function = nullptr;
        return function;
    };
    auto OwnOf = [scope, &function](const VhdlIdDef *id) {
        const VhdlScope *declaring = id->DeclaringScope();
        if (!declaring) return 1;
        for (const VhdlScope *inner = scope; inner; inner = inner->Upper()) {
            if (inner == declaring) return 1;
            if (inner->GetOwner() == function) break;
        }
        return 0;
    };
    Array pending(8);
    // What the prefixes of a selected name denote, resolved once for the whole name: its
    // prefixes are judged in turn, and each would walk the name again. Made at the first
    // selected name (most walks meet none).
    Map *owners = nullptr;
    auto Push = [&pending](const void *child) {
        if (child) pending.InsertLast(child);
    };
    // The simple name a value was pushed for last, with what it names: when it is the next one
    // taken, it is not looked up again (nothing is declared during the walk).
    const VhdlTreeNode *found_for = nullptr;
    const VhdlIdDef *found_id = nullptr;
    // An operand, a bound or a value that a simple name gives: a type, a package, a component, a
    // library, a design unit or a label is no value.
    auto PushValue = [&](const VhdlTreeNode *operand, unsigned bound = 0) {
        if (!operand) return;
        const char *name = operand->GetClassId() == 0xc0000080u ? static_cast<const VhdlIdRef *>(operand)->Name() : nullptr;
        const VhdlIdDef *id = (name && *name != '\\') ? Find(name) : nullptr;
        if (name && *name != '\\') {
            found_for = operand;
            found_id = id;
        }
        if (ReportNonValue(operand, id)) return;
        // Nor is a type that 'base, 'element or 'subtype denotes.
        if (operand->GetClassId() == 0xc00000a5u) {
            const VhdlName *designator = static_cast<const VhdlAttributeName *>(operand)->GetDesignator();
            const char *attribute = (designator && designator->GetClassId() == 0xc0000080u) ? designator->Name() : nullptr;
            if (attribute && *attribute != '\\' && !Find(attribute) &&
                (Strings::equal_nocase(attribute, "base") ||
                 (IsVhdl2008() && (Strings::equal_nocase(attribute, "element") || Strings::equal_nocase(attribute, "subtype"))))) {
                designator->Error("attribute %s is illegal in an expression", attribute);
                return;
            }
            // A range that 'range or 'reverse_range gives stands only where a range may.
            if (!bound && attribute && *attribute != '\\' &&
                (Strings::equal_nocase(attribute, "range") || Strings::equal_nocase(attribute, "reverse_range")) &&
                !Find(attribute)) {
                operand->Error("illegal range in expression");
                return;
            }
        }
        // A design unit named through its library (work.e) is no value either.
        if (operand->GetClassId() == 0xc000002eu) {
            const VhdlSelectedName *selected = static_cast<const VhdlSelectedName *>(operand);
            const VhdlName *prefix = selected->GetPrefix();
            const VhdlName *suffix = selected->GetSuffix();
            const VhdlIdDef *library = (prefix && prefix->GetClassId() == 0xc0000080u && prefix->Name() && *prefix->Name() != '\\')
                                           ? scope->Find(prefix->Name()) : nullptr;
            const VhdlIdDef *unit = (library && library->IsLibrary() && !library->IsAlias() && suffix &&
                                     suffix->GetClassId() == 0xc0000080u && suffix->Name())
                                        ? selected->FindByName(scope) : nullptr;
            if (unit && unit->IsDesignUnit() && !unit->IsAlias()) {
                suffix->Error("'%s' is illegal in an expression", suffix->Name());
                return;
            }
        }
        // A function named alone is called without actuals, which its parameters must not need.
        if (id && id->IsFunction()) ReportCallWithoutActuals(static_cast<const VhdlName *>(operand));
        pending.InsertLast(operand);
    };
    auto PushValues = [&](const Array *list) {
        for (unsigned i = 0; list && i < list->Size(); i++) PushValue((const VhdlTreeNode *)list->At(i));
    };
    if (value) PushValue(node);
    else pending.InsertLast(node);
    auto PushList = [&pending](const Array *list) {
        for (unsigned i = 0; list && i < list->Size(); i++)
            if (list->At(i)) pending.InsertLast(list->At(i));
    };
    // The choice others of an aggregate that no context gives an index range.
    auto ReportOthers = [](const VhdlExpression *operand) {
        const Array *elements = (operand && operand->GetClassId() == 0xc0000098u)
                                    ? static_cast<const VhdlAggregate *>(operand)->GetElementAssocList() : nullptr;
        for (unsigned i = 0; elements && i < elements->Size(); i++) {
            const VhdlTreeNode *element = (const VhdlTreeNode *)elements->At(i);
            const Array *choices = (element && element->GetClassId() == 0xc000009bu)
                                       ? static_cast<const VhdlElementAssoc *>(element)->GetChoices() : nullptr;
            for (unsigned j = 0; choices && j < choices->Size(); j++) {
                const VhdlTreeNode *choice = (const VhdlTreeNode *)choices->At(j);
                if (choice && choice->GetClassId() == 0xc00000a4u)
                    choice->Error("illegal aggregate choice 'others' for an unconstrained target");
            }
        }
    };
    while (pending.Size()) {
        // The actuals and indices of an indexed name are pushed with the low bit set (nodes are
        // aligned).
        const uintptr_t taken = (uintptr_t)pending.RemoveLast();
        const unsigned listed = taken & 1u;
        const VhdlTreeNode *item = (const VhdlTreeNode *)(taken & ~(uintptr_t)1u);
        switch (item->GetClassId()) {
        case 0xc0000080u: {  // a simple name
            const char *name = static_cast<const VhdlIdRef *>(item)->Name();
            // GUARD of a guarded block is declared implicitly by the block.
            if (!name) break;
            const VhdlIdDef *id = item == found_for ? found_id : Find(name);
            if (!id) {
                if (IsImplicitOperationName(name)) break;
                if (sees_every_name < 0) sees_every_name = scope->SeesEveryName() ? 1 : 0;
                if (sees_every_name) item->Error("'%s' is not declared", name);
            } else if (CheckUseClauseConflict(item, name, id)) {
                // neither declaration is visible: reported
            } else if (id->GetClassId() == 0xc000000bu && DeferredTooEarly(id, scope, declaring)) {
                item->Error("illegal use of deferred constant '%s'", name);
            } else if ((id->IsSignal() || id->IsVariable()) && PureFunction() && !id->IsAlias() && !OwnOf(id)) {
                item->Error("cannot access '%s' from inside pure function '%s'.", name, function->Name());
            } else if ((id->GetClassId() == 0xc000004au || (id->GetClassId() == 0xc000006eu && id->IsFile())) &&
                       PureFunction()) {
                // A file read by a pure function makes it depend on more than its actuals: one it
                // declares is warned of, one declared outside it is an error (a file parameter
                // is the caller's, as the implicit endfile's is).
                if (!OwnOf(id)) item->Error("cannot access '%s' from inside pure function '%s'.", name, function->Name());
                else if (id->GetClassId() == 0xc000004au)
                    item->Warning("cannot access '%s' from inside pure function '%s'.", name, function->Name());
            } else if (id->IsFunction() && PureFunction() && OnlyImpureFunctions(scope, name)) {
                item->Error("cannot call impure function '%s' from within pure function '%s'", name, function->Name());
            } else if (listed && id->IsFunction() && ReportCallWithoutActuals(static_cast<const VhdlName *>(item))) {
                // an actual or index that calls a function without the actuals it needs: reported
            } else if (reads && id->IsOutput() && (id->IsSignal() || id->IsVariable()) && !id->IsAlias() &&
                       !id->IsPackageInstElement()) {
                item->Error("'%s' with mode 'out' cannot be read", name);
            } else if (reads && id->IsLinkage() && id->IsSignal() && !id->IsAlias() && !id->IsPackageInstElement()) {
                item->Error("cannot read or update 'linkage' object '%s'", name);
            }
            break;
        }
        case 0xc000002eu: {
            const VhdlName *prefix = static_cast<const VhdlSelectedName *>(item)->GetPrefix();
            const VhdlName *suffix = static_cast<const VhdlSelectedName *>(item)->GetSuffix();
            Push(prefix);
            if (!owners) owners = new Map(POINTER_HASH);
            if (CheckExpandedName(static_cast<const VhdlSelectedName *>(item), owners)) break;
            // An element of a record object named by a simple name.
            const VhdlIdDef *object = (prefix && prefix->GetClassId() == 0xc0000080u && prefix->Name() && suffix &&
                                       suffix->GetClassId() == 0xc0000080u && suffix->Name())
                                          ? scope->Find(prefix->Name()) : nullptr;
            // An element of an element of an array object of records, indexed by a list of values.
            const VhdlName *array = (prefix && prefix->GetClassId() == 0xc0000009u) ? prefix->GetPrefix() : nullptr;
            if (!object && array && array->GetClassId() == 0xc0000080u && array->Name() && *array->Name() != '\\' &&
                suffix && suffix->GetClassId() == 0xc0000080u && suffix->Name()) {
                const VhdlIdDef *elements = scope->Find(array->Name());
                const VhdlIdDef *kind = (elements && !elements->IsAlias() && !elements->IsPackageInstElement() &&
                                         (elements->IsSignal() || elements->IsVariable() || elements->IsConstant()))
                                            ? InstanceKnownType(elements->Type()) : nullptr;
                const Array *indices = static_cast<const VhdlIndexedName *>(prefix)->GetAssocList();
                unsigned values = indices && indices->Size();
                for (unsigned i = 0; indices && i < indices->Size(); i++) {
                    const VhdlTreeNode *index = (const VhdlTreeNode *)indices->At(i);
                    const unsigned tag = index ? index->GetClassId() : 0;
                    if (!index || tag == 0xc0000063u || tag == 0xc000001cu || tag == 0xc0000067u) values = 0;
                }
                const VhdlIdDef *record = (values && kind && kind->IsArrayType()) ? InstanceKnownType(kind->ElementType()) : nullptr;
                if (record && record->IsRecordType() && record->NumOfElements() && *suffix->Name() != '\\' &&
                    !record->GetElement(suffix->Name()))
                    suffix->Error("'%s' is not declared in '%s'", suffix->Name(), array->Name());
                break;
            }
            if (!object || object->IsAlias() || object->IsPackageInstElement() ||
                !(object->IsSignal() || object->IsVariable() || object->IsConstant()))
                break;
            const VhdlIdDef *record = InstanceKnownType(object->Type());
            if (record && record->IsRecordType() && record->NumOfElements() && !record->GetElement(suffix->Name()))
                suffix->Error("'%s' is not declared in '%s'", suffix->Name(), prefix->Name());
            else if (record && record->Name() && (record->IsScalarType() || record->IsArrayType()))
                item->Error("record name prefix type '%s' is not a record type", record->Name());
            // A method of a protected type is declared in its declaration.
            else if (record && record->IsProtectedType() && record->LocalScope() && *suffix->Name() != '\\' &&
                     !record->LocalScope()->FindLocal(suffix->Name()))
                suffix->Error("'%s' is not declared in '%s'", suffix->Name(), prefix->Name());
            else if (record && record->IsAccessType())
                CheckDesignatedElement(record, suffix, prefix);
            break;
        }
        case 0xc0000009u: {
            Push(static_cast<const VhdlIndexedName *>(item)->GetPrefix());
            const Array *list = static_cast<const VhdlIndexedName *>(item)->GetAssocList();
            for (unsigned i = 0; list && i < list->Size(); i++)
                if (const void *listed_item = list->At(i)) pending.InsertLast((const void *)((uintptr_t)listed_item | 1u));
            break;
        }
        case 0xc000001cu: Push(const_cast<VhdlDiscreteRange *>(static_cast<const VhdlDiscreteRange *>(item))->ActualPart()); break;
        case 0xc00000a5u: {
            Push(static_cast<const VhdlAttributeName *>(item)->GetExpression());
            // A designator that names no predefined attribute names a declared one.
            const VhdlName *designator = static_cast<const VhdlAttributeName *>(item)->GetDesignator();
            const char *name = (designator && designator->GetClassId() == 0xc0000080u) ? designator->Name() : nullptr;
            // The attributes of signals are taken of signals only.
            const VhdlName *prefix = static_cast<const VhdlAttributeName *>(item)->GetPrefix();
            const VhdlIdDef *object = (name && prefix && prefix->GetClassId() == 0xc0000080u && prefix->Name())
                                          ? scope->Find(prefix->Name()) : nullptr;
            if (object && IsSignalAttributeName(name) && !object->IsAlias() && !object->IsPackageInstElement() &&
                (object->IsVariable() || object->IsConstant()) && !scope->Find(name))
                designator->Error("attribute '%s' requires a static signal prefix", name);
            // A signal attribute reads the signal: a pure function reads only its own.
            if (object && IsSignalAttributeName(name) && object->IsSignal() && !object->IsAlias() &&
                !object->IsPackageInstElement() && PureFunction() && !OwnOf(object) && !scope->Find(name))
                prefix->Error("cannot access '%s' from inside pure function '%s'.", prefix->Name(), function->Name());
            if (name && *name != '\\') CheckAttributeOfProcessOrEntity(node, prefix, designator, name, scope);
            // A label (which hides a type or an object of its name from its whole region) has no
            // value, type or signal attributes.
            if (object && object->IsLabel() && *name != '\\' && IsPredefinedAttributeName(name) &&
                !IsNamedEntityAttributeName(name) && !scope->Find(name))
                ReportLabelPrefix(designator, name);
            // The position attributes of an enumeration type take a value of that type.
            const VhdlExpression *argument = static_cast<const VhdlAttributeName *>(item)->GetExpression();
            // The delay of 'delayed is known when the signal is elaborated.
            if (argument && name && Strings::equal_nocase(name, "delayed") && !scope->Find(name) &&
                ReadsObjectValue(argument, scope))
                argument->Error("parameter in attribute `delayed() must be a globally static expression");
            if (object && argument && (object->IsType() || object->IsSubtype()) && !object->IsAlias() &&
                !object->IsPackageInstElement() && *name != '\\' && !scope->Find(name) &&
                (Strings::equal_nocase(name, "succ") || Strings::equal_nocase(name, "pred") ||
                 Strings::equal_nocase(name, "pos") || Strings::equal_nocase(name, "leftof") ||
                 Strings::equal_nocase(name, "rightof"))) {
                const VhdlIdDef *kind = VhdlName::KnownType(object);
                if (kind && kind->IsEnumerationType()) {
                    CheckLiteralOfType(argument, object, nullptr);
                } else if (kind && kind->IsScalarType()) {
                    // Of an integer, physical or floating type: a literal, an enumeration literal
                    // named alone, an operation or a qualified expression, of its base type.
                    const unsigned tag = argument->GetClassId();
                    const VhdlIdDef *named = (tag == 0xc0000080u && argument->Name()) ? scope->Find(argument->Name()) : nullptr;
                    if (tag == 0xc000007du || tag == 0xc0000078u || tag == 0xc0000038u || tag == 0xc000009cu ||
                        tag == 0xc000008eu || tag == 0xc000002du || tag == 0xc0000032u || tag == 0xc0000016u ||
                        tag == 0xc0000022u || (named && named->IsEnumerationLiteral()))
                        CheckLiteralOfType(argument, kind, nullptr);
                }
            }
            // 'val takes a value of an integer type, 'image one of its prefix type.
            const unsigned val = Strings::equal_nocase(name, "val"), image = Strings::equal_nocase(name, "image");
            const VhdlIdDef *given = (object && argument && argument->GetClassId() == 0xc0000080u && argument->Name() &&
                                      (object->IsType() || object->IsSubtype()) && !object->IsAlias() &&
                                      !object->IsPackageInstElement() && (val || image) && !scope->Find(name))
                                         ? scope->Find(argument->Name()) : nullptr;
            const VhdlIdDef *prefix_type = VhdlName::KnownType(object);
            const unsigned value_of = Strings::equal_nocase(name, "value");
            const VhdlIdDef *named_literal = (value_of && object && argument && argument->GetClassId() == 0xc0000080u &&
                                              argument->Name() && (object->IsType() || object->IsSubtype()) &&
                                              !object->IsAlias() && !object->IsPackageInstElement() && !scope->Find(name))
                                                 ? scope->Find(argument->Name()) : nullptr;
            if (given && !given->IsAlias() && !given->IsPackageInstElement() &&
                (given->IsSignal() || given->IsVariable() || given->IsConstant()) && !given->IsEnumerationLiteral()) {
                const VhdlIdDef *kind = VhdlName::KnownType(given->Type());
                if (val && kind && kind->IsScalarType() && !kind->IsIntegerType())
                    argument->Error("type error near '%s'; expected type '%s'", argument->Name(), "integer");
                else if (image && kind && kind->IsScalarType() && prefix_type && prefix_type->IsScalarType() &&
                         prefix_type->Name() && kind != prefix_type)
                    argument->Error("type error near '%s'; expected type '%s'", argument->Name(), object->Name());
            } else if (value_of && named_literal && named_literal->IsEnumerationLiteral() && !named_literal->IsAlias() &&
                       !named_literal->IsPackageInstElement() && prefix_type && prefix_type->IsScalarType()) {
                // 'value takes a string: an enumeration literal that no other declaration of its
                // name overloads is none.
                Set visible(POINTER_HASH, 2);
                scope->FindAllVisible(argument->Name(), visible);
                if (visible.Size() == 1) argument->Error("type error near '%s'; expected type '%s'", argument->Name(), "string");
            } else if (val && given && given->IsEnumerationLiteral() && !given->IsAlias() && !given->IsPackageInstElement()) {
                // An enumeration literal that no other declaration of its name overloads.
                Set visible(POINTER_HASH, 2);
                scope->FindAllVisible(argument->Name(), visible);
                if (visible.Size() == 1) argument->Error("type error near '%s'; expected type '%s'", argument->Name(), "integer");
            }
            // Literals given to 'val are of an integer type, and to 'delayed, 'stable and 'quiet
            // of TIME. An operation or qualified expression given to 'image of a scalar type is of
            // that type.
            const unsigned literal = argument ? argument->GetClassId() : 0;
            if (object && image && (literal == 0xc0000016u || literal == 0xc0000022u) && !object->IsAlias() &&
                !object->IsPackageInstElement() && (object->IsType() || object->IsSubtype()) && prefix_type &&
                prefix_type->IsScalarType() && !scope->Find(name))
                CheckLiteralOfType(argument, object, nullptr);
            const unsigned of_literal = literal == 0xc000007du || literal == 0xc0000078u || literal == 0xc0000038u ||
                                        literal == 0xc000009cu || literal == 0xc000008eu || literal == 0xc000002du;
            if (object && of_literal && *name != '\\' && !object->IsAlias() && !object->IsPackageInstElement() &&
                !scope->Find(name)) {
                if (Strings::equal_nocase(name, "val") && (object->IsType() || object->IsSubtype()))
                    CheckValueOfStandardType(argument, "integer");
                else if (Strings::equal_nocase(name, "value") && (object->IsType() || object->IsSubtype()) && prefix_type &&
                         prefix_type->IsScalarType())
                    CheckValueOfStandardType(argument, "string");
                else if (image && (object->IsType() || object->IsSubtype()) && prefix_type && prefix_type->IsScalarType())
                    CheckLiteralOfType(argument, object, nullptr);
                else if ((Strings::equal_nocase(name, "delayed") || Strings::equal_nocase(name, "stable") ||
                          Strings::equal_nocase(name, "quiet")) && object->IsSignal())
                    CheckValueOfStandardType(argument, "time");
            }
            // An operation, call or qualified expression given to 'val is of some integer type.
            if (object && val && (literal == 0xc0000016u || literal == 0xc0000022u || literal == 0xc0000009u) &&
                (object->IsType() || object->IsSubtype()) && !object->IsAlias() && !object->IsPackageInstElement() &&
                !scope->Find(name) && !MayBeOfIntegerType(argument))
                designator->Error("index type of attribute %s should be integer", name);
            // The attributes of arrays, taken of an object, want an array object: a record
            // object has none of them, nor before VHDL-2019 a scalar object, whose bounds are
            // taken of its type mark.
            if (object && IsArrayObjectAttributeName(name) && !object->IsAlias() &&
                !object->IsPackageInstElement() && (object->IsSignal() || object->IsVariable() || object->IsConstant()) &&
                !object->IsEnumerationLiteral() && !scope->Find(name)) {
                const VhdlIdDef *kind = VhdlName::KnownType(object->Type());
                const unsigned bound = Strings::equal_nocase(name, "left") || Strings::equal_nocase(name, "right") ||
                                       Strings::equal_nocase(name, "high") || Strings::equal_nocase(name, "low");
                if (kind && kind->IsScalarType() && !IsVhdl2019() && bound && !argument)
                    designator->Error("prefix of attribute %s is not a type mark", name);
                else if (kind && ((kind->IsScalarType() && !IsVhdl2019()) || kind->IsRecordType()))
                    designator->Error("prefix of attribute %s should denote an array type", name);
            }
            // The attributes of scalar types: of a type mark of the kind each takes, with the
            // value it maps; 'pos of a type mark only.
            if (object && !object->IsAlias() && !object->IsPackageInstElement() && *name != '\\' &&
                !scope->Find(name))
                CheckScalarTypeAttribute(designator, name, object, argument);
            // The attributes VHDL-2008 added are no attributes before it.
            if (!IsVhdl2008() && *name != '\\' && !scope->Find(name) &&
                (Strings::equal_nocase(name, "element") || Strings::equal_nocase(name, "subtype")))
                designator->Error("'%s' is not an attribute", name);
            // The array type whose dimension an array attribute of an object or type names; a
            // dimension given by a literal is one of the array's.
            const VhdlIdDef *dimensioned = (object && IsArrayObjectAttributeName(name) && !object->IsAlias() &&
                                            !object->IsPackageInstElement() && !object->IsEnumerationLiteral() &&
                                            !scope->Find(name))
                                               ? VhdlName::KnownType((object->IsType() || object->IsSubtype()) ? object
                                                                     : (object->IsSignal() || object->IsVariable() ||
                                                                        object->IsConstant()) ? object->Type() : nullptr)
                                               : nullptr;
            const VhdlIdDef *array = (argument && argument->GetClassId() == 0xc000007du) ? dimensioned : nullptr;
            if (array && array->IsArrayType() && array->NumOfDimensions()) {
                const long long dimension = static_cast<const VhdlInteger *>(argument)->GetValue();
                if (dimension < 1 || dimension > (long long)array->NumOfDimensions())
                    designator->Error("attribute '%s' contains an incorrect dimension reference", name);
            }
            // Any other literal, an enumeration literal named alone or an operation given as the
            // dimension is of an integer type.
            const unsigned dimension_tag = argument ? argument->GetClassId() : 0;
            const VhdlIdDef *dimension_named = (dimension_tag == 0xc0000080u && argument->Name()) ? scope->Find(argument->Name()) : nullptr;
            if (dimensioned && dimensioned->IsArrayType() &&
                (dimension_tag == 0xc0000078u || dimension_tag == 0xc0000038u || dimension_tag == 0xc000009cu ||
                 dimension_tag == 0xc000008eu || dimension_tag == 0xc000002du || dimension_tag == 0xc0000016u ||
                 (dimension_named && dimension_named->IsEnumerationLiteral())))
                CheckValueOfStandardType(argument, "integer");
            // Nor has a scalar value that a predefined attribute gives (v'high'high).
            const VhdlName *inner = (prefix && prefix->GetClassId() == 0xc00000a5u)
                                        ? static_cast<const VhdlAttributeName *>(prefix)->GetDesignator() : nullptr;
            const char *inner_name = (inner && inner->GetClassId() == 0xc0000080u) ? inner->Name() : nullptr;
            if (inner_name && IsArrayObjectAttributeName(name) && !IsVhdl2019() && IsScalarAttributeName(inner_name) &&
                !scope->Find(name) && !scope->Find(inner_name))
                designator->Error("prefix of attribute %s should denote an array type", name);
            // A scalar type has bounds but, before VHDL-2019, no range or length.
            if (object && object->IsType() && !IsVhdl2019() && !object->IsAlias() && !object->IsPackageInstElement() &&
                (Strings::equal_nocase(name, "range") || Strings::equal_nocase(name, "reverse_range") ||
                 Strings::equal_nocase(name, "length")) &&
                !scope->Find(name)) {
                const VhdlIdDef *kind = VhdlName::KnownType(object);
                if (kind && kind->IsScalarType()) designator->Error("prefix of attribute %s should denote an array type", name);
            }
            // The leftmost simple name of the prefix of a predefined attribute of values, types
            // and signals is declared (the attributes of named entities may name labels not
            // declared yet).
            const VhdlName *leftmost = prefix;
            for (unsigned depth = 0; leftmost && depth < 10000; depth++) {
                const unsigned tag = leftmost->GetClassId();
                if (tag != 0xc000002eu && tag != 0xc0000009u) break;
                leftmost = leftmost->GetPrefix();
            }
            if (name && *name != '\\' && IsPredefinedAttributeName(name) && !IsNamedEntityAttributeName(name) &&
                leftmost && leftmost->GetClassId() == 0xc0000080u && leftmost->Name() && *leftmost->Name() != '\\' &&
                !scope->Find(name) && !scope->Find(leftmost->Name()) && !IsImplicitOperationName(leftmost->Name())) {
                if (sees_every_name < 0) sees_every_name = scope->SeesEveryName() ? 1 : 0;
                if (sees_every_name) leftmost->Error("'%s' is not declared", leftmost->Name());
            }
            // A label may be declared after an attribute of it: judged at the end of the unit.
            if (name && *name != '\\' && IsNamedEntityAttributeName(name) && leftmost == prefix &&
                leftmost->GetClassId() == 0xc0000080u && leftmost->Name() && *leftmost->Name() != '\\' &&
                !scope->Find(name) && !scope->Find(leftmost->Name()) && !IsImplicitOperationName(leftmost->Name()))
                DeferUnboundName(leftmost, scope);
            if (!name || *name == '\\' || IsPredefinedAttributeName(name) || scope->Find(name)) break;
            if (sees_every_name < 0) sees_every_name = scope->SeesEveryName() ? 1 : 0;
            if (sees_every_name) designator->Error("'%s' is not declared", name);
            break;
        }
        case 0xc0000016u: {
            const VhdlOperator *op = static_cast<const VhdlOperator *>(item);
            // An operand of "&" gives an aggregate no index range for its choice others.
            if (op->GetOperatorToken() == VHDL_AMPERSAND)
                for (const VhdlExpression *operand : {op->GetLeftExpression(), op->GetRightExpression()}) ReportOthers(operand);
            PushValue(op->GetLeftExpression());
            PushValue(op->GetRightExpression());
            break;
        }
        case 0xc0000098u: PushList(static_cast<const VhdlAggregate *>(item)->GetElementAssocList()); break;
        case 0xc000009bu: Push(static_cast<const VhdlElementAssoc *>(item)->GetExpression()); break;
        case 0xc0000022u: {
            // Nor does the mark of an unconstrained array type that qualifies it.
            const VhdlName *mark = static_cast<const VhdlQualifiedExpression *>(item)->GetPrefix();
            const char *name = (mark && mark->GetClassId() == 0xc0000080u) ? mark->Name() : nullptr;
            const VhdlIdDef *type = (name && *name != '\\') ? Find(name) : nullptr;
            if (type && type->IsType() && !type->IsAlias() && !type->IsPackageInstElement() && type->IsUnconstrainedArrayType())
                ReportOthers(static_cast<const VhdlQualifiedExpression *>(item)->GetAggregate());
            // Only a type mark qualifies (an object's name followed by ' names an attribute).
            if (type && !type->IsType() && !type->IsSubtype() && !type->IsAlias() && !type->IsPackageInstElement() &&
                !type->IsGeneric())
                mark->Error("'%s' is not a type", name);
            Push(static_cast<const VhdlQualifiedExpression *>(item)->GetAggregate());
            break;
        }
        case 0xc0000063u:
            PushValue(static_cast<const VhdlRange *>(item)->GetLeftExpression(), 1);
            PushValue(static_cast<const VhdlRange *>(item)->GetRightExpression(), 1);
            break;
        case 0xc00000d9u: PushList(static_cast<const VhdlConditionalExpressions *>(item)->GetConditionalExpressions()); break;
        case 0xc00000b5u:
            PushValue(static_cast<const VhdlConditionalExpression *>(item)->GetValue());
            Push(static_cast<const VhdlConditionalExpression *>(item)->GetCondition());
            break;
        case 0xc0000083u:
            PushValue(static_cast<const VhdlWaveformElement *>(item)->GetValue());
            Push(static_cast<const VhdlWaveformElement *>(item)->GetAfter());
            break;
        case 0xc00000c8u: Push(static_cast<const VhdlInertialElement *>(item)->GetActual()); break;
        case 0xc0000035u:
            PushValues(static_cast<const VhdlConditionalWaveform *>(item)->GetWaveform());
            Push(static_cast<const VhdlConditionalWaveform *>(item)->GetCondition());
            break;
        case 0xc000006fu: PushValues(static_cast<const VhdlSelectedWaveform *>(item)->GetWaveform()); break;
        case 0xc00000b4u: PushValue(static_cast<const VhdlSelectedExpression *>(item)->GetValue()); break;
        case 0xc000002du: Push(static_cast<const VhdlPhysicalLiteral *>(item)->GetUnit()); break;  // a unit is declared
        case 0xc000007bu: {
            // new T: T is a type mark.
            const VhdlTreeNode *subtype = static_cast<const VhdlAllocator *>(item)->GetSubtype();
            const char *name = (subtype && subtype->GetClassId() == 0xc0000080u) ? static_cast<const VhdlIdRef *>(subtype)->Name() : nullptr;
            const VhdlIdDef *type = (name && *name != '\\') ? Find(name) : nullptr;
            if (type && !type->IsType() && !type->IsSubtype() && !type->IsAlias() && !type->IsPackageInstElement() &&
                !type->IsGeneric())
                subtype->Error("'%s' is not a type", name);
            // The object it makes takes its bounds from the type mark alone.
            else if (type && !type->IsAlias() && !type->IsPackageInstElement() && type->IsUnconstrainedArrayType())
                subtype->Error("allocator subtype indication cannot be an unconstrained array");
            break;
        }
        default: break;  // literals, external names, allocators, open and the rest
        }
    }
    delete owners;
}

namespace {

// Whether a declaration visible here other than a predefined operator may take integer operands
// under an operator's designator: an expression calling it is not locally static.
unsigned IntegerOperatorOverloaded(const char *designator, const VhdlScope *scope)
{
    Set visible(POINTER_HASH, 8);
    scope->FindAllVisible(designator, visible, 0);
    SetIterator iter;
    for (iter.First(&visible); iter.Item(); iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
        if (!id || id->IsPredefinedOperator()) continue;
        if (id->IsAlias() || id->IsPackageInstElement() || id->IsGeneric()) return 1;
        unsigned integers = 1;
        for (unsigned k = 0; k < id->NumOfArgs(); k++) {
            const VhdlIdDef *arg = id->GetArg(k);
            const VhdlIdDef *type = arg ? VhdlName::KnownType(arg->Type()) : nullptr;
            if (!type) return 1;
            if (!type->IsIntegerType()) integers = 0;
        }
        if (integers) return 1;
    }
    return 0;
}

// The value of a predefined integer operator on values; 0 where it has none (a division by 0,
// a negative exponent) or it leaves 64 bits.
unsigned IntegerOperation(unsigned token, long long l, const long long *r, long long &value)
{
    if (!r) {
        if (token == VHDL_PLUS) value = l;
        else if (token == VHDL_MINUS || (token == VHDL_ABS && l < 0)) return !__builtin_sub_overflow(0ll, l, &value);
        else if (token == VHDL_ABS) value = l;
        else return 0;
        return 1;
    }
    switch (token) {
    case VHDL_PLUS: return !__builtin_add_overflow(l, *r, &value);
    case VHDL_MINUS: return !__builtin_sub_overflow(l, *r, &value);
    case VHDL_STAR: return !__builtin_mul_overflow(l, *r, &value);
    case VHDL_SLASH:
    case VHDL_MOD:
    case VHDL_REM:
        if (!*r || (*r == -1 && l == (-9223372036854775807ll - 1))) return 0;
        if (token == VHDL_SLASH) value = l / *r;
        else value = l % *r;
        // mod takes the sign of its right operand, rem that of its left.
        if (token == VHDL_MOD && value && ((value < 0) != (*r < 0))) value += *r;
        return 1;
    case VHDL_EXPONENT:
        if (*r < 0) return 0;
        value = 1;
        for (long long k = 0; k < *r; k++) {
            if (__builtin_mul_overflow(value, l, &value)) return 0;
            if (value == 0 || value == 1) break;
            if (value == -1) {
                value = ((*r - k - 1) % 2) ? 1 : -1;
                break;
            }
        }
        return 1;
    default: return 0;
    }
}

unsigned StaticInteger(const VhdlTreeNode *node, long long &value, unsigned depth)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!node || depth > 32) return 0;
    switch (node->GetClassId()) {
    case 0xc000007du: value = static_cast<const VhdlInteger *>(node)->GetValue(); return 1;
    case 0xc0000080u:
    case 0xc000002eu: {
        const VhdlName *name = static_cast<const VhdlName *>(node);
        if (!scope || (node->GetClassId() == 0xc0000080u && (!name->Name() || *name->Name() == '\\'))) return 0;
        const VhdlIdDef *id = node->GetClassId() == 0xc0000080u ? scope->Find(name->Name()) : name->FindByName(scope);
        return id && id->GetClassId() == 0xc000000bu && static_cast<const VhdlConstantId *>(id)->StaticInteger(value);
    }
    case 0xc0000098u: {  // a parenthesized expression
        const Array *elements = static_cast<const VhdlAggregate *>(node)->GetElementAssocList();
        const VhdlTreeNode *inner = (elements && elements->Size() == 1) ? (const VhdlTreeNode *)elements->At(0) : nullptr;
        return inner && inner->GetClassId() != 0xc000009bu && StaticInteger(inner, value, depth + 1);
    }
    case 0xc0000016u: {
        const VhdlOperator *op = static_cast<const VhdlOperator *>(node);
        long long l = 0, r = 0;
        if (!scope || !StaticInteger(op->GetLeftExpression(), l, depth + 1) ||
            (op->GetRightExpression() && !StaticInteger(op->GetRightExpression(), r, depth + 1)))
            return 0;
        const char *designator = VhdlNode::OperatorDesignator(op->GetOperatorToken());
        if (!designator || IntegerOperatorOverloaded(designator, scope)) return 0;
        return IntegerOperation(op->GetOperatorToken(), l, op->GetRightExpression() ? &r : nullptr, value);
    }
    default: return 0;
    }
}

unsigned StaticIntegerSubtype(const VhdlTreeNode *indication, const VhdlScope *scope, unsigned depth)
{
    if (!indication || !scope || depth > 16) return 0;
    const VhdlName *mark = nullptr;
    const VhdlTreeNode *range = nullptr;
    if (indication->GetClassId() == 0xc0000080u) {
        mark = static_cast<const VhdlName *>(indication);
    } else if (indication->GetClassId() == 0xc0000067u) {
        const VhdlExplicitSubtypeIndication *explicit_indication = static_cast<const VhdlExplicitSubtypeIndication *>(indication);
        if (explicit_indication->GetResolutionFunction()) return 0;
        mark = explicit_indication->TypeMark();
        range = explicit_indication->GetRangeConstraint();
        long long left = 0, right = 0;
        if (!range || range->GetClassId() != 0xc0000063u || !static_cast<const VhdlRange *>(range)->StaticBounds(left, right))
            return 0;
    }
    if (!mark || mark->GetClassId() != 0xc0000080u || !mark->Name() || *mark->Name() == '\\') return 0;
    const VhdlIdDef *id = scope->Find(mark->Name());
    if (!id || id->IsAlias() || id->IsPackageInstElement() || !(id->IsType() || id->IsSubtype())) return 0;
    const VhdlIdDef *type = VhdlName::KnownType(id);
    if (!type || !type->IsIntegerType()) return 0;
    // An integer type's own range is locally static.
    if (!id->IsSubtype()) return 1;
    // So are those of the subtypes of package STANDARD (natural, positive), and of a subtype
    // declared of a locally static subtype and range.
    const VhdlScope *declaring = id->DeclaringScope();
    const VhdlIdDef *owner = declaring ? declaring->GetOwner() : nullptr;
    if (owner && owner->IsPackage() && owner->Name() && Strings::equal(owner->Name(), "standard")) return 1;
    const VhdlDeclaration *decl = id->GetDecl();
    return decl && StaticIntegerSubtype(decl->GetSubtypeIndication(), declaring, depth + 1);
}

// The low and high bounds of a range whose bounds are locally static integer expressions; 0
// when it is not one.
unsigned LiteralBounds(const VhdlTreeNode *range, long long &low, long long &high)
{
    if (!range || range->GetClassId() != 0xc0000063u) return 0;
    const VhdlRange *bounds = static_cast<const VhdlRange *>(range);
    long long left = 0, right = 0;
    if (!bounds->StaticBounds(left, right)) return 0;
    low = bounds->GetDir() == 366 ? left : right;
    high = bounds->GetDir() == 366 ? right : left;
    return 1;
}

// An integer literal or a range of locally static bounds, by value.
void RangeText(const VhdlTreeNode *node, char *buffer, size_t size)
{
    if (node && node->GetClassId() == 0xc000007du) {
        snprintf(buffer, size, "%lld", (long long)static_cast<const VhdlInteger *>(node)->GetValue());
        return;
    }
    const VhdlRange *range = static_cast<const VhdlRange *>(node);
    long long left = 0, right = 0;
    range->StaticBounds(left, right);
    snprintf(buffer, size, "%lld %s %lld", left, range->GetDir() == 366 ? "to" : "downto", right);
}

// The number of elements of a bit-string literal as written: its width when one is given, else
// 1, 3 or 4 per digit of a binary, octal or hexadecimal value; -1 for a decimal one without width.
long long BitStringLength(const char *text)
{
    if (!text) return -1;
    long long width = 0, digits = 0;
    unsigned widened = 0;
    const char *c = text;
    for (; *c >= '0' && *c <= '9' && width < (1ll << 40); c++, widened = 1) width = width * 10 + (*c - '0');
    if (widened) return width;
    if (*c == 'U' || *c == 'u' || *c == 'S' || *c == 's') c++;
    const char base = (char)(*c | 0x20);
    const long long bits = base == 'b' ? 1 : base == 'o' ? 3 : base == 'x' ? 4 : 0;
    if (!bits || (c[1] != '"' && c[1] != '%')) return -1;
    const char quote = c[1];
    for (c += 2; *c && *c != quote; c++) digits += *c != '_';
    return *c ? digits * bits : -1;
}

// The index constraint written in a subtype indication, or in the declaration of the subtype or
// the constrained array type it names (the type given, of the object the indication declares);
// null when there is none.
const Array *IndexConstraint(const VhdlTreeNode *indication, const VhdlIdDef *type)
{
    const VhdlScope *scope = nullptr;
    const Array *constraint = nullptr;
    for (unsigned depth = 0; indication && indication->GetClassId() == 0xc0000080u && depth < 64; depth++) {
        const char *name = static_cast<const VhdlName *>(indication)->Name();
        const VhdlIdDef *mark = !depth ? type : (name && *name != '\\' && scope) ? scope->Find(name) : nullptr;
        if (!mark || !name || !mark->Name() || !Strings::equal_nocase(mark->Name(), name)) return nullptr;
        const VhdlDeclaration *decl = mark ? mark->GetDecl() : nullptr;
        if (!decl || mark->IsAlias() || mark->IsPackageInstElement() || !(mark->IsType() || mark->IsSubtype())) return nullptr;
        // The names of a declaration are those visible where it stands.
        scope = mark->DeclaringScope();
        if (mark->IsSubtype()) {
            indication = decl->GetSubtypeIndication();
            continue;
        }
        const VhdlTypeDef *definition =
            decl->GetClassId() == 0xc0000092u ? static_cast<const VhdlFullTypeDecl *>(decl)->GetTypeDef() : nullptr;
        if (!definition || definition->GetClassId() != 0xc0000008u) return nullptr;
        constraint = static_cast<const VhdlArrayTypeDef *>(definition)->GetIndexConstraint();
        indication = nullptr;
    }
    if (!constraint) {
        indication = VhdlName::IndexConstraintOf(indication);
        if (!indication) return nullptr;
        constraint = static_cast<const VhdlIndexedName *>(indication)->GetAssocList();
    }
    return constraint;
}

// The one range with literal bounds of a one-dimensional index constraint (as IndexConstraint
// finds it); null when there is none.
const VhdlTreeNode *ConstraintRange(const VhdlTreeNode *indication, const VhdlIdDef *type)
{
    const Array *constraint = IndexConstraint(indication, type);
    const VhdlTreeNode *range = (constraint && constraint->Size() == 1) ? (const VhdlTreeNode *)constraint->At(0) : nullptr;
    long long low = 0, high = 0;
    return LiteralBounds(range, low, high) ? range : nullptr;
}

// The number of elements of a one-dimensional index constraint with literal bounds written in a
// subtype indication; -1 when there is none.
long long ConstrainedLength(const VhdlTreeNode *indication, const VhdlIdDef *type)
{
    long long low = 0, high = 0;
    if (!LiteralBounds(ConstraintRange(indication, type), low, high)) return -1;
    if (high < low) return 0;
    if (high - low > (1ll << 40)) return -1;
    return high - low + 1;
}

// Whether a character literal of the enumeration type given is visible in the present scope
// under its name, directly or through a use clause (an alias or a package-instance element of
// the name, or a scope that may not see every name, counts as one).
unsigned CharacterLiteralVisible(const char *name, const VhdlIdDef *type)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    const VhdlIdDef *nearest = scope->Find(name);
    if (nearest && nearest->IsEnumerationLiteral() && !nearest->IsAlias() && VhdlName::KnownType(nearest->Type()) == type)
        return 1;
    // The other answers are kept per scope, character and type while no declaration changes.
    struct Entry {
        const VhdlScope *scope = nullptr;
        const VhdlIdDef *type = nullptr;
        unsigned long generation = 0;
        char character = 0;
        unsigned char visible = 0;
    };
    static Entry kept[16];
    Entry &entry = kept[(((uintptr_t)scope >> 4) + (unsigned char)name[1]) % 16];
    if (entry.scope == scope && entry.type == type && entry.character == name[1] && entry.generation == VhdlScope::Generation())
        return entry.visible;
    unsigned visible = 0;
    Set found(POINTER_HASH, 8);
    scope->FindAllVisible(name, found, 0);
    SetIterator iter;
    for (iter.First(&found); iter.Item() && !visible; iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
        const VhdlIdDef *of = (id && id->IsEnumerationLiteral() && !id->IsAlias() && !id->IsPackageInstElement())
                                  ? VhdlName::KnownType(id->Type()) : nullptr;
        visible = !of || of == type;
    }
    if (!visible) visible = !scope->SeesEveryName();
    entry = {scope, type, VhdlScope::Generation(), name[1], (unsigned char)visible};
    return visible;
}

// An aggregate given to an array type of two or more dimensions: each row is a subaggregate
// (not a name or a character literal), one of positional elements has as many as the index
// constraint's literal bounds give its dimension, a string literal standing for the last
// dimension too, and each element is a literal its element subtype takes (as
// CheckLiteralOfType judges it). The first fault found is reported.
void CheckMultiDimensionalAggregate(const VhdlExpression *value, const VhdlIdDef *array, const VhdlTreeNode *indication,
                                    const VhdlIdDef *type)
{
    const unsigned dims = array->NumOfDimensions();
    if (dims > 16) return;
    const Array *constraint = IndexConstraint(indication, type);
    long long lengths[16];
    for (unsigned d = 0; d < dims; d++) {
        long long low = 0, high = 0;
        const unsigned known = constraint && constraint->Size() == dims &&
                               LiteralBounds((const VhdlTreeNode *)constraint->At(d), low, high) && high - low < (1ll << 40);
        lengths[d] = !known ? -1 : high < low ? 0 : high - low + 1;
    }
    const VhdlIdDef *element = array->ElementType();
    const VhdlTreeNode *element_indication = VhdlName::ElementIndication(array);
    // Values still to look at, each with the dimension it stands for (dims: an element).
    Array pending(8);
    pending.InsertLast(value);
    pending.InsertLast(nullptr);
    const unsigned errors = MessagePrinter::ErrorCount();
    while (pending.Size() && MessagePrinter::ErrorCount() == errors) {
        const unsigned d = (unsigned)(uintptr_t)pending.RemoveLast();
        const VhdlExpression *node = (const VhdlExpression *)pending.RemoveLast();
        const unsigned tag = node ? node->GetClassId() : 0;
        if (d == dims) {
            VhdlName::CheckLiteralOfType(node, element, element_indication);
            continue;
        }
        if (d && d + 1 == dims && (tag == 0xc000009cu || tag == 0xc000008eu)) {
            const long long length = VhdlName::LiteralLength(node);
            if (length >= 0 && lengths[d] >= 0 && length != lengths[d])
                node->Error("expression has %d elements; expected %d", (int)length, (int)lengths[d]);
            continue;
        }
        // A row is a subaggregate: an object, a character literal, a call or an operator gives
        // no value of it.
        if (d && (tag == 0xc0000080u || tag == 0xc0000038u || tag == 0xc0000009u || tag == 0xc000002eu) && node->Name()) {
            node->Error("type error near '%s'; expected type '%s'", node->Name(), array->Name());
            continue;
        }
        const char *designator =
            (d && tag == 0xc0000016u) ? VhdlNode::OperatorDesignator(static_cast<const VhdlOperator *>(node)->GetOperatorToken()) : nullptr;
        if (designator) {
            node->Error("%d definitions of operator %s match here", 0, designator);
            continue;
        }
        const Array *elements = tag == 0xc0000098u ? static_cast<const VhdlAggregate *>(node)->GetElementAssocList() : nullptr;
        // (A parenthesized expression is not an aggregate.)
        if (!elements || !elements->Size() ||
            (elements->Size() == 1 && elements->At(0) && ((const VhdlTreeNode *)elements->At(0))->GetClassId() != 0xc000009bu))
            continue;
        unsigned named = 0;
        for (unsigned i = 0; i < elements->Size(); i++)
            named |= !elements->At(i) || ((const VhdlTreeNode *)elements->At(i))->GetClassId() == 0xc000009bu;
        if (!named && lengths[d] >= 0 && (long long)elements->Size() != lengths[d]) {
            node->Error("expression has %d elements; expected %d", (int)elements->Size(), (int)lengths[d]);
            continue;
        }
        for (unsigned i = elements->Size(); i-- > 0;) {
            const VhdlTreeNode *item = (const VhdlTreeNode *)elements->At(i);
            if (item && item->GetClassId() == 0xc000009bu) item = static_cast<const VhdlElementAssoc *>(item)->GetExpression();
            if (!item) continue;
            pending.InsertLast(item);
            pending.InsertLast((void *)(uintptr_t)(d + 1));
        }
    }
}

// A named aggregate whose choices are all integer literals or ranges of them (others may close
// it), for a target of literal bounds: each choice lies within the bounds and, without others,
// together they cover them.
void CheckNamedChoicesCover(const VhdlExpression *value, const Array *elements, const VhdlTreeNode *indication,
                            const VhdlIdDef *type)
{
    long long low = 0, high = 0;
    if (!elements || !elements->Size() || !LiteralBounds(ConstraintRange(indication, type), low, high) || high < low ||
        high - low >= 4096)
        return;
    unsigned char covered[4096] = {0};
    const VhdlTreeNode *outside = nullptr, *again = nullptr;
    unsigned others = 0;
    for (unsigned i = 0; i < elements->Size(); i++) {
        const VhdlTreeNode *element = (const VhdlTreeNode *)elements->At(i);
        if (!element || element->GetClassId() != 0xc000009bu) return;
        const Array *choices = static_cast<const VhdlElementAssoc *>(element)->GetChoices();
        if (!choices || !choices->Size()) return;
        for (unsigned j = 0; j < choices->Size(); j++) {
            const VhdlTreeNode *choice = (const VhdlTreeNode *)choices->At(j);
            long long from = 0, to = 0;
            if (choice && choice->GetClassId() == 0xc000007du) {
                from = to = static_cast<const VhdlInteger *>(choice)->GetValue();
            } else if (choice && choice->GetClassId() == 0xc00000a4u) {
                others = 1;
                continue;
            } else if (!LiteralBounds(choice, from, to)) {
                return;  // names and expressions: not judged here
            }
            if (to < from) continue;
            if (from < low || to > high) {
                if (!outside) outside = choice;
                continue;
            }
            for (long long k = from; k <= to; k++) {
                if (covered[k - low] && !again) again = choice;
                covered[k - low] = 1;
            }
        }
    }
    if (again && !outside) {
        again->Error("aggregate already has a choice in this range");
        return;
    }
    if (outside) {
        char choice[64], range[64];
        RangeText(outside, choice, sizeof choice);
        RangeText(ConstraintRange(indication, type), range, sizeof range);
        outside->Error("choice %s is out of range %s for the index subtype", choice, range);
        return;
    }
    for (long long k = 0; !others && k <= high - low; k++)
        if (!covered[k]) {
            value->Error("some element(s) in aggregate are missing");
            return;
        }
}

} // namespace

void VhdlName::CheckOthersOfRecord(const VhdlExpression *value, const VhdlTreeNode *others, const VhdlIdDef *record,
                                   const Set &covered)
{
    // The elements others chooses are of one type, and the value is one each of them takes.
    const VhdlIdDef *type = nullptr;
    for (unsigned k = 0; k < record->NumOfElements(); k++) {
        const VhdlIdDef *field = record->GetElementAt(k);
        if (!field) return;
        if (covered.GetItem(field)) continue;
        const VhdlIdDef *of = KnownType(field->Type());
        if (!of) return;
        if (type && of != type) {
            others->Error("type mismatch between 'others' choices of record association");
            return;
        }
        type = of;
    }
    const unsigned errors = MessagePrinter::ErrorCount();
    for (unsigned k = 0; k < record->NumOfElements() && MessagePrinter::ErrorCount() == errors; k++) {
        const VhdlIdDef *field = record->GetElementAt(k);
        if (!covered.GetItem(field)) CheckLiteralOfType(value, field->Type(), field->GetSubtypeIndication());
    }
}

namespace {

// Whether each character a VHDL-2008 bit string expands to is a literal of an enumerated element
// type: its digits give '0' and '1', other graphic characters stand for themselves. An element
// type of no known literals takes anything.
unsigned BitStringFitsElement(const char *written, const VhdlIdDef *element)
{
    if (!element || !element->IsEnumerationType() || !element->NumOfEnums()) return 1;
    const char *c = written;
    while (*c >= '0' && *c <= '9') c++;
    if (*c == 'S' || *c == 's' || *c == 'U' || *c == 'u') c++;
    const char base = (char)(*c | 0x20);
    if (!*c || (c[1] != '"' && c[1] != '%')) return 1;
    const char quote = c[1];
    unsigned digits = 0;
    for (c += 2; *c && *c != quote; c++) {
        const char lower = (char)(*c | 0x20);
        if (*c == '_') continue;
        if ((*c >= '0' && *c <= '9') || (base == 'x' && lower >= 'a' && lower <= 'f')) {
            digits = 1;
            continue;
        }
        const char literal[4] = {'\'', *c, '\'', 0};
        if (!element->GetEnum(literal)) return 0;
    }
    return !digits || (element->GetEnum("'0'") && element->GetEnum("'1'"));
}

} // namespace

void VhdlName::CheckLiteralOfType(const VhdlExpression *value, const VhdlIdDef *type, const VhdlTreeNode *indication)
{
    const VhdlIdDef *kind = InstanceKnownType(type);
    if (!value || !kind || !_present_scope || !type->Name()) return;
    const unsigned tag = value->GetClassId();
    const char *written = value->Name();
    const unsigned known = kind->IsScalarType() || kind->IsArrayType() || kind->IsRecordType();
    if (!known && !(tag == 0xc000007bu && kind->IsAccessType())) return;
    // Names, calls, operators and conversions: the types they may give.
    const VhdlIdDef *named = (tag == 0xc0000080u && written) ? _present_scope->Find(written) : nullptr;
    if (tag == 0xc0000016u || tag == 0xc0000009u || tag == 0xc000002eu || tag == 0xc0000022u || tag == 0xc000007bu ||
        tag == 0xc00000a5u || (named && !named->IsEnumerationLiteral())) {
        CheckExpressionTypes(value, type, 0);
        return;
    }
    char text[40];
    const char *near = nullptr;
    switch (tag) {
    case 0xc000007du:  // an integer literal
        if (!kind->IsIntegerType()) {
            snprintf(text, sizeof text, "%lld", static_cast<long long>(static_cast<const VhdlInteger *>(value)->GetValue()));
            near = text;
        }
        break;
    case 0xc0000078u:  // a real literal
        if (!kind->IsRealType()) {
            snprintf(text, sizeof text, "%g", static_cast<const VhdlReal *>(value)->GetValue());
            near = text;
        }
        break;
    case 0xc0000038u:  // a character literal: a literal of the enumeration, visible there
        if (!kind->IsEnumerationType() || (kind->NumOfEnums() && !kind->GetEnum(written)) ||
            (kind->NumOfEnums() && !CharacterLiteralVisible(written, kind)))
            near = written;
        break;
    case 0xc000009cu:  // a string or bit-string literal
    case 0xc000008eu:
        if (!kind->IsArrayType()) {
            near = written;
        } else if (tag == 0xc000009cu && kind->NumOfDimensions() == 1) {
            // Each character a literal of an enumerated element type, visible there (each
            // character looked up once).
            const VhdlIdDef *element = VhdlName::KnownType(kind->ElementType());
            char *image = (element && element->IsEnumerationType() && element->NumOfEnums()) ? value->StringImage() : nullptr;
            unsigned char seen[256] = {0};
            for (const char *c = image; c && *c && !near; c++) {
                const char literal[4] = {'\'', *c, '\'', 0};
                if (!element->GetEnum(literal)) near = written;
                else if (!seen[(unsigned char)*c] && !CharacterLiteralVisible(literal, element)) near = written;
                seen[(unsigned char)*c] = 1;
            }
            Strings::free(image);
        } else if (tag == 0xc000008eu && kind->NumOfDimensions() == 1 && IsVhdl2008() && written &&
                   !BitStringFitsElement(written, VhdlName::KnownType(kind->ElementType()))) {
            near = written;
        }
        break;
    case 0xc0000080u: {  // a simple name that only enumeration literals of other types answer
        const VhdlIdDef *nearest = written ? _present_scope->Find(written) : nullptr;
        if (!nearest || !nearest->IsEnumerationLiteral()) break;
        Set visible(POINTER_HASH, 2);
        _present_scope->FindAllVisible(written, visible);
        unsigned others = visible.Size() ? 1 : 0;
        SetIterator iter;
        for (iter.First(&visible); others && iter.Item(); iter.Next()) {
            const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
            if (!id || !id->IsEnumerationLiteral() || id->IsAlias() || !VhdlName::KnownType(id->Type()) || VhdlName::KnownType(id->Type()) == kind)
                others = 0;
        }
        if (others) near = written;
        break;
    }
    case 0xc0000032u:  // null: a value of access types only
        near = "null";
        break;
    case 0xc000002du: {  // a physical literal
        const VhdlName *unit = static_cast<const VhdlPhysicalLiteral *>(value)->GetUnit();
        if (!unit || !unit->Name()) break;
        // The unit visible there is of the type (one declared nearer hides STANDARD's).
        const VhdlIdDef *id = kind->IsPhysicalType() ? _present_scope->Find(unit->Name()) : nullptr;
        const VhdlIdDef *of = (id && id->IsPhysicalUnit() && !id->IsAlias() && !id->IsPackageInstElement())
                                  ? VhdlName::KnownType(id->Type()) : nullptr;
        if (!kind->IsPhysicalType() || (of && of != kind)) near = unit->Name();
        break;
    }
    default: break;
    }
    if (near) {
        value->Error("type error near '%s'; expected type '%s'", near, type->Name());
        return;
    }
    if (tag == 0xc0000098u && kind->IsRecordType() && kind->NumOfElements()) {
        // The element names an aggregate of the record chooses, the values given to single
        // elements, and every element given a value.
        const Array *elements = static_cast<const VhdlAggregate *>(value)->GetElementAssocList();
        // A parenthesized expression is not an aggregate.
        if (!elements || (elements->Size() == 1 && elements->At(0) &&
                          ((const VhdlTreeNode *)elements->At(0))->GetClassId() != 0xc000009bu))
            return;
        Set covered(POINTER_HASH, 8);
        unsigned others = 0, positional = 0, known = 1;
        const VhdlTreeNode *others_choice = nullptr;
        for (unsigned i = 0; i < elements->Size(); i++) {
            const VhdlTreeNode *element = (const VhdlTreeNode *)elements->At(i);
            if (!element) {
                known = 0;
                continue;
            }
            if (element->GetClassId() != 0xc000009bu) {
                const VhdlIdDef *field = kind->GetElementAt(positional++);
                if (!field) {
                    value->Error("'%s' has only %d record elements", type->Name(), (int)kind->NumOfElements());
                    return;
                }
                covered.Insert(field);
                CheckLiteralOfType((const VhdlExpression *)element, field->Type(), field->GetSubtypeIndication());
                continue;
            }
            const Array *choices = static_cast<const VhdlElementAssoc *>(element)->GetChoices();
            // The elements every choice names: the value is of each one's subtype.
            const VhdlIdDef *fields[8];
            unsigned named = 0;
            for (unsigned j = 0; choices && j < choices->Size(); j++) {
                const VhdlTreeNode *choice = (const VhdlTreeNode *)choices->At(j);
                if (choice && choice->GetClassId() == 0xc00000a4u) {
                    others = 1;
                    others_choice = choice;
                    continue;
                }
                const char *name = (choice && choice->GetClassId() == 0xc0000080u) ? static_cast<const VhdlName *>(choice)->Name() : nullptr;
                const VhdlIdDef *field = name ? kind->GetElement(name) : nullptr;
                if (name && !field) choice->Error("choice is not a record element of '%s'", type->Name());
                if (!field) {
                    known = 0;
                    continue;
                }
                if (covered.Get(field)) choice->Error("choice '%s' is already covered", field->Name());
                covered.Insert(field);
                if (named < 8) fields[named++] = field;
            }
            const unsigned errors = MessagePrinter::ErrorCount();
            for (unsigned j = 0; choices && named == choices->Size() && j < named && MessagePrinter::ErrorCount() == errors; j++)
                CheckLiteralOfType(static_cast<const VhdlElementAssoc *>(element)->GetExpression(), fields[j]->Type(),
                                   fields[j]->GetSubtypeIndication());
            if (others_choice && known && choices && choices->Size() == 1)
                CheckOthersOfRecord(static_cast<const VhdlElementAssoc *>(element)->GetExpression(), others_choice, kind, covered);
        }
        if (known && !others && covered.Size() < kind->NumOfElements())
            value->Error("some record elements are missing in this aggregate of '%s'", type->Name());
        if (known && others_choice && covered.Size() >= kind->NumOfElements())
            others_choice->Error("choice 'others' in a record aggregate should represent at least one element");
        return;
    }
    if (tag == 0xc0000098u && kind->IsArrayType()) CheckMixedAssociations(value);
    if (tag == 0xc0000098u && kind->IsArrayType() && kind->NumOfDimensions() >= 2)
        CheckMultiDimensionalAggregate(value, kind, indication, type);
    if (!kind->IsArrayType() || kind->NumOfDimensions() != 1) return;
    if (tag == 0xc0000098u) {
        CheckAggregateElements(value, kind);
        CheckNamedChoicesCover(value, static_cast<const VhdlAggregate *>(value)->GetElementAssocList(), indication, type);
        // A positional aggregate of literals, each one element (a VHDL-2008 element may be a
        // slice: other elements are not counted).
        const Array *elements = static_cast<const VhdlAggregate *>(value)->GetElementAssocList();
        const long long wanted = elements ? ConstrainedLength(indication, type) : -1;
        if (wanted < 0) return;
        for (unsigned i = 0; i < elements->Size(); i++) {
            const VhdlTreeNode *element = (const VhdlTreeNode *)elements->At(i);
            if (!element || (element->GetClassId() != 0xc0000038u && element->GetClassId() != 0xc000007du)) return;
        }
        if ((long long)elements->Size() != wanted)
            value->Error("expression has %d elements; expected %d", (int)elements->Size(), (int)wanted);
        return;
    }
    if (tag != 0xc000009cu && tag != 0xc000008eu) return;
    const long long expected = ConstrainedLength(indication, type);
    if (expected < 0) return;
    long long length = -1;
    if (tag == 0xc000008eu) {
        length = BitStringLength(written);
    } else if (char *image = static_cast<const VhdlStringLiteral *>(value)->StringImage()) {
        length = static_cast<long long>(strlen(image));
        Strings::free(image);
    }
    if (length >= 0 && length != expected) value->Error("expression has %d elements; expected %d", (int)length, (int)expected);
}

unsigned VhdlName::StaticIntegerValue(const VhdlTreeNode *expression, long long &value)
{
    return StaticInteger(expression, value, 0);
}

unsigned VhdlName::IsStaticIntegerSubtype(const VhdlTreeNode *indication)
{
    return StaticIntegerSubtype(indication, _present_scope, 0);
}

long long VhdlName::IndicationLength(const VhdlTreeNode *indication, const VhdlIdDef *type)
{
    return indication ? ConstrainedLength(indication, type) : -1;
}

const VhdlTreeNode *VhdlName::ElementIndication(const VhdlIdDef *array)
{
    const VhdlDeclaration *decl = (array && !array->IsAlias() && !array->IsPackageInstElement()) ? array->GetDecl() : nullptr;
    const VhdlTypeDef *definition =
        (decl && decl->GetClassId() == 0xc0000092u) ? static_cast<const VhdlFullTypeDecl *>(decl)->GetTypeDef() : nullptr;
    return (definition && definition->GetClassId() == 0xc0000008u)
               ? static_cast<const VhdlArrayTypeDef *>(definition)->GetElementSubtypeIndication() : nullptr;
}

long long VhdlName::LiteralLength(const VhdlExpression *value)
{
    const unsigned tag = value ? value->GetClassId() : 0;
    if (tag == 0xc000008eu) return BitStringLength(value->Name());
    if (tag != 0xc000009cu) return -1;
    char *image = static_cast<const VhdlStringLiteral *>(value)->StringImage();
    const long long length = image ? static_cast<long long>(strlen(image)) : -1;
    Strings::free(image);
    return length;
}

unsigned VhdlName::NamedObjectSubtype(const VhdlName *whole, const VhdlIdDef *&type, const VhdlTreeNode *&indication)
{
    if (!whole || !_present_scope) return 0;
    // An element of an element ... of a record object: the suffixes, outermost first.
    const VhdlName *elements[16];
    unsigned depth = 0;
    while (whole && whole->GetClassId() == 0xc000002eu) {
        const VhdlName *suffix = static_cast<const VhdlSelectedName *>(whole)->GetSuffix();
        if (depth == 16 || !suffix || suffix->GetClassId() != 0xc0000080u || !suffix->Name()) return 0;
        elements[depth++] = suffix;
        whole = static_cast<const VhdlSelectedName *>(whole)->GetPrefix();
    }
    if (!whole || whole->GetClassId() != 0xc0000080u || !whole->Name()) return 0;
    const VhdlIdDef *object = _present_scope->Find(whole->Name());
    if (!object || object->IsAlias() || object->IsPackageInstElement() || object->IsEnumerationLiteral() ||
        !(object->IsSignal() || object->IsVariable() || object->IsConstant()))
        return 0;
    type = object->Type();
    indication = object->GetSubtypeIndication();
    while (depth) {
        const VhdlIdDef *record = InstanceKnownType(type);
        const VhdlIdDef *element = (record && record->IsRecordType()) ? record->GetElement(elements[--depth]->Name()) : nullptr;
        if (!element) return 0;
        type = element->Type();
        indication = element->GetSubtypeIndication();
    }
    return 1;
}

long long VhdlName::NamedObjectLength(const VhdlName *name)
{
    const unsigned tag = name ? name->GetClassId() : 0;
    const VhdlIdDef *type = nullptr;
    const VhdlTreeNode *indication = nullptr;
    if (!NamedObjectSubtype(tag == 0xc0000009u ? name->GetPrefix() : name, type, indication)) return -1;
    const VhdlIdDef *kind = KnownType(type);
    if (!kind || !kind->IsArrayType() || kind->NumOfDimensions() != 1) return -1;
    if (tag != 0xc0000009u) return IndicationLength(indication, type);
    // A slice: one range of literal bounds.
    const Array *assocs = static_cast<const VhdlIndexedName *>(name)->GetAssocList();
    const VhdlTreeNode *range = (assocs && assocs->Size() == 1) ? (const VhdlTreeNode *)assocs->At(0) : nullptr;
    long long low = 0, high = 0;
    if (!LiteralBounds(range, low, high)) return -1;
    if (high < low) return 0;
    return high - low > (1ll << 40) ? -1 : high - low + 1;
}

void VhdlName::CheckValueOfStandardType(const VhdlExpression *value, const char *type_name)
{
    const VhdlIdDef *type = value ? GetStdType(type_name) : nullptr;
    if (type && type->IsType()) CheckLiteralOfType(value, type, nullptr);
}

namespace {

// The element subtype indication of an element of a one-dimensional array object named by a
// simple name and one index (not a slice); null for other names.
const VhdlTreeNode *IndexedElementIndication(const VhdlIndexedName *name)
{
    const VhdlName *prefix = name->GetPrefix();
    const Array *assocs = name->GetAssocList();
    const VhdlTreeNode *index = (assocs && assocs->Size() == 1) ? (const VhdlTreeNode *)assocs->At(0) : nullptr;
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!index || !prefix || prefix->GetClassId() != 0xc0000080u || !prefix->Name() || !scope) return nullptr;
    const unsigned tag = index->GetClassId();
    if (tag == 0xc0000063u || tag == 0xc00000a5u || static_cast<const VhdlDiscreteRange *>(index)->IsRange()) return nullptr;
    if (tag == 0xc0000080u) {
        const VhdlIdDef *named = static_cast<const VhdlName *>(index)->Name() ? scope->Find(static_cast<const VhdlName *>(index)->Name()) : nullptr;
        if (!named || named->IsType() || named->IsSubtype()) return nullptr;
    }
    const VhdlIdDef *object = scope->Find(prefix->Name());
    if (!object || object->IsAlias() || object->IsPackageInstElement() || object->IsEnumerationLiteral() ||
        !(object->IsSignal() || object->IsVariable() || object->IsConstant()))
        return nullptr;
    const VhdlIdDef *array = VhdlName::KnownType(object->Type());
    if (!array || !array->IsArrayType() || array->NumOfDimensions() != 1) return nullptr;
    return VhdlName::ElementIndication(array);
}

} // namespace

void VhdlName::CheckValuesOfTarget(const VhdlExpression *target, const Array *values)
{
    if (!target || !_present_scope) return;
    // A null waveform element of a signal is a null transaction; null is only judged as the value
    // of a variable.
    const VhdlName *leftmost = const_cast<VhdlExpression *>(target)->AsName();
    for (unsigned depth = 0; leftmost && leftmost->GetPrefix() && depth < 10000; depth++) leftmost = leftmost->GetPrefix();
    const VhdlIdDef *base_object = (leftmost && leftmost->GetClassId() == 0xc0000080u && leftmost->Name())
                                       ? _present_scope->Find(leftmost->Name()) : nullptr;
    const unsigned judge_null = base_object && base_object->IsVariable() && !base_object->IsSignal();
    // (A slice of locally static bounds has as many elements as they give.)
    auto CheckEach = [values, judge_null](const VhdlIdDef *type, const VhdlTreeNode *indication, long long slice_length = -1) {
        for (unsigned i = 0; values && i < values->Size(); i++) {
            const VhdlTreeNode *item = (const VhdlTreeNode *)values->At(i);
            // A conditional or selected expression gives its value.
            if (item && item->GetClassId() == 0xc00000b5u) item = static_cast<const VhdlConditionalExpression *>(item)->GetValue();
            else if (item && item->GetClassId() == 0xc00000b4u) item = static_cast<const VhdlSelectedExpression *>(item)->GetValue();
            const VhdlExpression *value = (const VhdlExpression *)item;
            if (value && value->GetClassId() == 0xc0000083u) {
                // A waveform element after a time is the value it gives.
                value = static_cast<const VhdlWaveformElement *>(value)->GetValue();
            }
            if (value && value->GetClassId() == 0xc0000032u && !judge_null) continue;
            const unsigned errors = MessagePrinter::ErrorCount();
            CheckLiteralOfType(value, type, indication);
            const long long length = (slice_length >= 0 && MessagePrinter::ErrorCount() == errors) ? LiteralLength(value) : -1;
            if (length >= 0 && length != slice_length)
                value->Error("expression has %d elements; expected %d", (int)length, (int)slice_length);
        }
    };
    // An object named by a simple name, or an element of an element ... of a record object so
    // named; else an element or a slice of an object whose type the name tells.
    if (target->GetClassId() != 0xc0000080u && target->GetClassId() != 0xc000002eu) {
        if (const VhdlIdDef *type = target->GetClassId() == 0xc0000009u ? NamedObjectType(static_cast<const VhdlName *>(target)) : nullptr)
            CheckEach(type, IndexedElementIndication(static_cast<const VhdlIndexedName *>(target)),
                      NamedObjectLength(static_cast<const VhdlName *>(target)));
        return;
    }
    const VhdlName *whole = static_cast<const VhdlName *>(target);
    const VhdlName *elements[16];
    unsigned depth = 0;
    // An object of a package or package instance named by an expanded name: the object.
    const VhdlIdDef *expanded = target->GetClassId() == 0xc000002eu ? whole->FindByName(_present_scope) : nullptr;
    while (!expanded && whole->GetClassId() == 0xc000002eu) {
        const VhdlName *suffix = static_cast<const VhdlSelectedName *>(whole)->GetSuffix();
        if (depth == 16 || !suffix || suffix->GetClassId() != 0xc0000080u || !suffix->Name()) return;
        elements[depth++] = suffix;
        whole = static_cast<const VhdlSelectedName *>(whole)->GetPrefix();
        if (!whole) return;
    }
    // An element of an element ... of a record element of an array object indexed once: the
    // array's element subtype, as written in its declaration.
    const VhdlTreeNode *element_indication =
        (!expanded && depth && whole->GetClassId() == 0xc0000009u) ? IndexedElementIndication(static_cast<const VhdlIndexedName *>(whole)) : nullptr;
    const VhdlIdDef *element_type = element_indication ? NamedObjectType(whole) : nullptr;
    if (!expanded && !element_type && (whole->GetClassId() != 0xc0000080u || !whole->Name())) {
        if (const VhdlIdDef *type = NamedObjectType(static_cast<const VhdlName *>(target))) CheckEach(type, nullptr);
        return;
    }
    const VhdlName *base = whole;
    if (element_type) base = whole->GetPrefix();
    const VhdlIdDef *object = expanded ? expanded : _present_scope->Find(base->Name());
    if (!object || !(object->IsSignal() || object->IsVariable())) return;
    const VhdlIdDef *type = element_type ? element_type : object->Type();
    // (An alias has the subtype of its own indication or of the external name it names, else its
    // object's: then only its type is judged.)
    const VhdlTreeNode *indication = element_type ? element_indication : object->GetSubtypeIndication();
    const VhdlName *aliased = (!indication && object->IsAlias()) ? object->GetAliasTargetName() : nullptr;
    if (aliased && aliased->GetClassId() == 0xc00000c7u)
        indication = static_cast<const VhdlExternalName *>(aliased)->GetSubtypeIndication();
    // An element of a package instance of a generic type is of the type the instance gives it.
    if (object->IsPackageInstElement()) {
        type = VhdlInstanceElementType(object);
        indication = nullptr;
        if (!type) return;
    }
    while (depth) {
        const VhdlIdDef *record = InstanceKnownType(type);
        if (!record || !record->IsRecordType()) return;
        const VhdlIdDef *element = record->GetElement(elements[--depth]->Name());
        if (!element) return;
        type = element->Type();
        indication = element->GetSubtypeIndication();
    }
    CheckEach(type, indication);
}

namespace {

// The parameter of a subprogram that a named actual names; null when it has none of that name.
const VhdlIdDef *ParameterNamed(const VhdlIdDef *subprogram, const char *name)
{
    for (unsigned k = 0; k < subprogram->NumOfArgs(); k++) {
        const VhdlIdDef *arg = subprogram->GetArg(k);
        if (arg && arg->Name() && Strings::equal_nocase(arg->Name(), name)) return arg;
    }
    return nullptr;
}

// A call of overloaded subprograms named by a simple name: an actual (by position, or named by
// a simple formal name) that names an object other than a signal, where every overload with
// that formal has a signal formal there (as the edge functions have), is refused.
void CheckSignalActualsOfOverloads(const VhdlName *prefix, const Array *actuals, const VhdlScope *scope)
{
    const char *designator = prefix->Name();
    if (!actuals || !scope) return;
    Set overloads(POINTER_HASH, 8);
    for (unsigned i = 0; i < actuals->Size(); i++) {
        VhdlDiscreteRange *element = (VhdlDiscreteRange *)actuals->At(i);
        if (!element) return;
        const char *formal_name = nullptr;
        if (element->IsNamedAssociation()) {
            const VhdlName *formal_part = element->FormalPart();
            if (!formal_part || formal_part->GetClassId() != 0xc0000080u || !formal_part->Name()) return;
            formal_name = formal_part->Name();
        }
        const VhdlDiscreteRange *actual = formal_name ? element->ActualPart() : element;
        const VhdlIdDef *object = actual ? VhdlObjectOfName(actual, scope) : nullptr;
        if (!object || object->IsSignal() || !object->Name()) continue;
        if (!overloads.Size()) {
            scope->FindAllVisible(designator, overloads, 0);
            if (!scope->SeesEveryName()) return;
        }
        const VhdlIdDef *formal = nullptr;
        SetIterator iter;
        for (iter.First(&overloads); iter.Item(); iter.Next()) {
            const VhdlIdDef *c = (const VhdlIdDef *)iter.Item()->Key();
            if (!c || !c->IsSubprogram()) return;
            const VhdlIdDef *arg = formal_name ? ParameterNamed(c, formal_name) : i < c->NumOfArgs() ? c->GetArg(i) : nullptr;
            if (arg && !arg->IsSignal()) {
                formal = nullptr;
                break;
            }
            if (arg) formal = arg;
        }
        if (formal && formal->Name()) actual->Error("actual %s of formal %s must be a %s", object->Name(), formal->Name(), "signal");
    }
}

} // namespace

VhdlIndexedName::VhdlIndexedName(VhdlName *prefix, Array *assoc_list) : _prefix(prefix), _assoc_list(assoc_list)
{
    // A call of a subprogram that the name alone denotes: its actuals against its parameters.
    unsigned overloaded = 0;
    if (VhdlIdDef *callee = SoleCallee(prefix, &overloaded)) callee->AssociateActuals(assoc_list, 0, 0, this);
    else if (overloaded) CheckSignalActualsOfOverloads(prefix, assoc_list, _present_scope);
}

VhdlIndexedName::~VhdlIndexedName()
{
    DeleteNode(_prefix);
    DeleteNodes(_assoc_list);
}

void VhdlIndexedName::CollectChildren(VhdlChildren &children) const
{
    children.Add(_prefix);
    children.AddList(_assoc_list);
}

const char *VhdlIndexedName::Name() const
{
    // A chain of indices (a(0)(1)...) is walked in a loop: it may be as long as the source.
    const VhdlName *prefix = _prefix;
    while (prefix && prefix->GetClassId() == 0xc0000009u) prefix = static_cast<const VhdlIndexedName *>(prefix)->_prefix;
    return prefix ? prefix->Name() : nullptr;
}

VhdlSignaturedName::VhdlSignaturedName(VhdlName *name, VhdlSignature *signature) : _name(name), _signature(signature) {}

VhdlSignaturedName::~VhdlSignaturedName()
{
    DeleteNode(_name);
    DeleteNode(_signature);
}

void VhdlSignaturedName::CollectChildren(VhdlChildren &children) const
{
    children.Add(_name);
    children.Add(_signature);
}

const char *VhdlSignaturedName::Name() const { return _name ? _name->Name() : nullptr; }

VhdlAttributeName::VhdlAttributeName(VhdlName *prefix, VhdlName *designator, VhdlExpression *expression)
    : _prefix(prefix), _designator(designator), _expression(expression)
{
}

VhdlAttributeName::~VhdlAttributeName()
{
    DeleteNode(_prefix);
    DeleteNode(_designator);
    DeleteNode(_expression);
}

void VhdlAttributeName::CollectChildren(VhdlChildren &children) const
{
    children.Add(_prefix);
    children.Add(_designator);
    children.Add(_expression);
}

VhdlExternalName::VhdlExternalName(unsigned object_class, unsigned path_kind, unsigned hat_count, VhdlName *path,
                                   VhdlSubtypeIndication *subtype)
    : _object_class(object_class), _path_kind(path_kind), _hat_count(hat_count), _path(path), _subtype(subtype)
{
}

VhdlExternalName::~VhdlExternalName()
{
    DeleteNode(_path);
    DeleteNode(_subtype);
}

void VhdlExternalName::CollectChildren(VhdlChildren &children) const
{
    children.Add(_path);
    children.Add(_subtype);
}

unsigned VhdlExternalName::LocalSignature() const
{
    return Mix(Mix(Mix(TagHash(this), _object_class), _path_kind), _hat_count);
}

VhdlEntityAspect::VhdlEntityAspect(unsigned entity_class, VhdlName *name) : _entity_class(entity_class), _name(name) {}

VhdlEntityAspect::~VhdlEntityAspect() { DeleteNode(_name); }

void VhdlEntityAspect::CollectChildren(VhdlChildren &children) const { children.Add(_name); }

unsigned VhdlEntityAspect::LocalSignature() const { return Mix(TagHash(this), _entity_class); }

namespace {

// An entity or configuration named in a library that holds no unit of that name (nor a Verilog
// module, converted or not): E of L.E and of L.E(A).
void ReportUnitNotInLibrary(const VhdlName *unit_name)
{
    const VhdlName *name = unit_name->GetClassId() == 0xc0000009u ? unit_name->GetPrefix() : unit_name;
    const VhdlName *prefix = (name && name->GetClassId() == 0xc000002eu) ? name->GetPrefix() : nullptr;
    const VhdlName *suffix = prefix ? name->GetSuffix() : nullptr;
    VhdlLibrary *library = (suffix && suffix->Name()) ? LibraryOf(prefix->FindByName(VhdlTreeNode::_present_scope)) : nullptr;
    if (library && !library->GetPrimUnit(suffix->Name(), 1, 1) && !vhdl_file::GetVerilogModule(library->Name(), suffix->Name(), 0))
        suffix->Error("'%s' is not compiled in library '%s'", suffix->Name(), library->Name());
}

} // namespace

VhdlIdDef *VhdlEntityAspect::ResolveUnitName()
{
    VhdlIdDef *unit = _name ? _name->ResolveUnitName() : nullptr;
    if (!unit && _name && (_entity_class == 307 || _entity_class == 300)) ReportUnitNotInLibrary(_name);
    return unit;
}

VhdlInstantiatedUnit::VhdlInstantiatedUnit(unsigned entity_class, VhdlName *name)
    : _entity_class(entity_class), _name(name)
{
}

VhdlInstantiatedUnit::~VhdlInstantiatedUnit() { DeleteNode(_name); }

void VhdlInstantiatedUnit::CollectChildren(VhdlChildren &children) const { children.Add(_name); }

unsigned VhdlInstantiatedUnit::LocalSignature() const { return Mix(TagHash(this), _entity_class); }

VhdlIdDef *VhdlInstantiatedUnit::ResolveUnitName()
{
    VhdlIdDef *unit = _name ? _name->ResolveUnitName() : nullptr;
    if (!unit && _name && (_entity_class == 307 || _entity_class == 300)) ReportUnitNotInLibrary(_name);
    return unit;
}

VhdlArrayResFunction::VhdlArrayResFunction(VhdlName *resolution_function) : _resolution_function(resolution_function)
{
    // The function that resolves the elements is declared.
    if (_resolution_function && _resolution_function->GetClassId() == 0xc0000080u) CheckNamesDeclared(_resolution_function, 0);
}

VhdlArrayResFunction::~VhdlArrayResFunction() { DeleteNode(_resolution_function); }

void VhdlArrayResFunction::CollectChildren(VhdlChildren &children) const { children.Add(_resolution_function); }

VhdlRecordResFunction::VhdlRecordResFunction(Array *element_resolutions) : _element_resolutions(element_resolutions) {}

VhdlRecordResFunction::~VhdlRecordResFunction() { DeleteNodes(_element_resolutions); }

void VhdlRecordResFunction::CollectChildren(VhdlChildren &children) const { children.AddList(_element_resolutions); }

char *VhdlStringLiteral::StringImage() const
{
    if (!_name || _name[0] != '"') return nullptr;
    const size_t length = Strings::len(_name);
    char *image = Strings::dup(_name + 1);
    size_t out = 0;
    for (size_t i = 1; i + 1 < length; i++) {
        image[out++] = _name[i];
        if (_name[i] == '"' && _name[i + 1] == '"') i++;
    }
    image[out] = 0;
    return image;
}
