/*
 * Implements the identifiers that a VHDL design declares. An identifier is constructed with its
 * name alone, and a later Declare call of its class fills in its type, lists and flags. The base
 * class answers many questions about types by passing them on to the identifier's own type, so a
 * query travels along the types until a class that holds the data answers it. Lists of generics,
 * ports and parameters are handed over by the Declare calls and deleted with the identifier,
 * usually without the identifiers in them. Destructors also clear the links that scopes,
 * statements, specifications and partner identifiers hold to the dying one, and many of them first
 * check that the link still points back.
 */
#include "VhdlIdDef.h"

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlOverloadIndex.h"
#include "VhdlScope.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"

// Every operation of the table is declared once.
namespace {
// The table is included with its macros expanding to +1, so the initializer becomes a sum with one
// term per entry, the destructor among them.
constexpr unsigned kIdOperations = 0
#define VHDL_ID_DTOR() +1
#define VHDL_ID_NODE_OP(name) +1
#define VHDL_ID_OP(result, name, params, args, quals, kind) +1
#include "VhdlIdOperations.def"
#undef VHDL_ID_OP
#undef VHDL_ID_NODE_OP
#undef VHDL_ID_DTOR
    ;
// Adding or removing an entry in the table stops the build here until the number is changed with
// it.
static_assert(kIdOperations == 403, "the identifiers have 403 virtual operations");

// Clears the owner of a scope an identifier opened, when the identifier still owns it.
void ReleaseScope(VhdlScope *scope, const VhdlIdDef *id)
{
    // The owner is compared first because a scope may have passed to another identifier in the
    // meantime, and that one must keep it.
    if (scope && scope->GetOwner() == id) scope->SetOwner(nullptr);
}

// A list that was not given counts as empty, so callers need not tell "no clause" from "an empty
// clause".
unsigned SizeOf(const Array *array) { return array ? array->Size() : 0; }

// Positions start at 0; a missing list or a position past the end gives null, not an invalid read.
VhdlIdDef *ElementAt(const Array *array, unsigned position)
{
    return (array && position < array->Size()) ? (VhdlIdDef *)array->At(position) : nullptr;
}

// The identifier of that name in the scope when it answers the predicate.
VhdlIdDef *FindIn(const VhdlScope *scope, const char *name, unsigned (VhdlIdDef::*predicate)() const)
{
    // Only the one identifier FindLocal returns is tested. When the name belongs to another kind
    // of declaration the answer is null, and no further declaration of that name is looked for.
    VhdlIdDef *id = scope ? scope->FindLocal(name) : nullptr;
    return (id && (id->*predicate)()) ? id : nullptr;
}

// What the bytes of a name as written ask for: a lower case (a capital, or a byte that starts
// a character beyond ASCII), a message (a non-graphic byte).
enum : unsigned char { kToLower = 1, kNonGraphic = 2 };
// One entry per byte value, holding the bits above. The initializer at() zeroes the array first,
// so a byte that none of the loops reaches asks for nothing.
struct NameBytes {
    unsigned char at[256];
    constexpr NameBytes() : at()
    {
        for (unsigned c = 'A'; c <= 'Z'; c++) at[c] = kToLower;
        for (unsigned c = 0xC0; c < 256; c++) at[c] = kToLower;
        // Starts at 1 because a zero byte ends the name and is not looked up. The four ranges do
        // not overlap, so the plain assignments lose no bit set by an earlier loop.
        for (unsigned c = 1; c < 0x20; c++) at[c] = kNonGraphic;
        for (unsigned c = 0x7f; c <= 0x9f; c++) at[c] = kNonGraphic;
    }
};
// Being constexpr, the table is complete before any code runs, so identifiers built during static
// initialization can use it too.
constexpr NameBytes kNameBytes;

} // namespace

// ==== The base ====

VhdlIdDef::VhdlIdDef(char *name) : _name(name), _orig_name(name)
{
    // One pass tells what the name asks for; most names ask for nothing.
    unsigned asks = 0;
    // The bits of all the bytes are joined: "Clk" gives 1 through its capital, "clk" gives 0 and
    // skips both branches below. A null name also gives 0.
    for (const unsigned char *p = (const unsigned char *)_name; p && *p; p++) asks |= kNameBytes.at[*p];
    // The name is walked again only when something is wrong, with one message for each offending
    // byte. This comes before LowerName so that the message shows the name as it was written.
    if (asks & kNonGraphic) {
        for (const unsigned char *p = (const unsigned char *)_name; *p; p++)
            if (kNameBytes.at[*p] & kNonGraphic)
                Error("extended identifier '%s' contains non-graphic character 0x%x", _name, (unsigned)*p);
    }
    if (asks & kToLower) LowerName();
}

// Lowers the case of a basic identifier's name; the name as written is kept apart only when
// that changes it (most names are written in lower case: one text serves both).
void VhdlIdDef::LowerName()
{
    // Extended identifiers and character literals are case-sensitive in VHDL, so names that start
    // with a backslash or a single quote stay as they are. A shared designator is one text used by
    // several identifiers and must not be written to. Names in double quotes do go on, so "AND"
    // becomes "and" and can match the table of operator symbols further down.
    if (!_name || _name[0] == '\\' || _name[0] == '\'' || VhdlNode::IsSharedDesignator(_name)) return;
    const unsigned char *p = (const unsigned char *)_name;
    while (*p && !(kNameBytes.at[*p] & kToLower)) p++;
    // Leaving here keeps _orig_name and _name the same pointer, the state the destructor and
    // SetName recognize as one text to free. SetName comes here without having scanned the name,
    // hence the scan in this method.
    if (!*p) return;
    // The copy has to be made before the text is lowered in place. "Clk" ends as _orig_name "Clk"
    // in new memory and _name "clk" in the old.
    _orig_name = Strings::dup(_name);
    Strings::to_lower(_name);
}

// The identifier leaves its scopes while its name is still allocated, then frees its texts, and
// last tells the attribute specifications to forget it.
VhdlIdDef::~VhdlIdDef()
{
    if (_declaring_scope) _declaring_scope->Undeclare(this);
    if (_present_scope) _present_scope->Undeclare(this);
    // An interface identifier of a list still being read sits among the pending ones.
    if (VhdlScope::PendingIdsHeld())
        for (VhdlScope *scope = _present_scope; scope; scope = scope->Upper()) scope->ForgetPendingId(this);
    // Both members often point at one text, so the original is freed only when it is a separate
    // one; otherwise the text would be freed twice.
    if (_orig_name != _name) Strings::free(_orig_name);
    // Shared designators belong to VhdlNode and go on serving other identifiers.
    if (!VhdlNode::IsSharedDesignator(_name)) Strings::free(_name);
    if (_attributes) {
        MapIterator iter;
        // Each specification keeps track of the identifiers it decorates and would be left with a
        // dangling pointer. The specifications themselves are not deleted, only the map that lists
        // them.
        for (iter.First(_attributes); MapItem *item = iter.Item(); iter.Next()) {
            VhdlAttributeSpec *spec = (VhdlAttributeSpec *)item->Value();
            if (item->Key() && spec) spec->ForgetDecorated(this);
        }
        delete _attributes;
    }
}

// Takes over name and frees the old texts first, so name must not be the identifier's present
// text. Scopes and libraries that know the identifier by its old name are not updated here;
// RenameUnit takes it out of them before the call and enters it again afterwards.
void VhdlIdDef::SetName(char *name)
{
    if (_orig_name != _name) Strings::free(_orig_name);
    if (!VhdlNode::IsSharedDesignator(_name)) Strings::free(_name);
    _name = name;
    // Pointing both members at the new text restores the state LowerName expects; it splits them
    // again only if the name has capitals.
    _orig_name = name;
    LowerName();
    VhdlScope::NoteLookupChange();
}

// Takes over name. The steps have a fixed order: leave the library and the scope under the old
// name, change the name, then enter both again under the new one. Swapping them would leave
// entries filed under a text that SetName has freed.
void VhdlIdDef::RenameUnit(char *name, unsigned relink)
{
    if (!name) return;
    VhdlPrimaryUnit *unit = GetPrimaryUnit();
    // A design unit's identifier that has no unit attached is not renamed. The name was handed
    // over, so it is freed. Identifiers that are not design units, such as labels, continue.
    if (!unit && !GetSecondaryUnit() && IsDesignUnit()) {
        Strings::free(name);
        return;
    }
    // A library keys its units by their names: a unit it holds enters it again under the new
    // name also without relink, or the library would keep the freed old name as the key.
    VhdlLibrary *library = unit ? unit->GetOwningLibrary() : nullptr;
    if (library) {
        library->DetachPrimUnit(unit);
        unit->SetOwningLibrary(nullptr);
    }
    // Declared under the old name in its own scope: declared there again under the new one.
    VhdlScope *scope = LocalScope();
    if (!scope && unit) scope = unit->LocalScope();
    // Asked before the renaming, since the lookup uses the old name. Comparing with this matters:
    // the scope may hold another identifier of the same name, and that entry must stay.
    const bool declared = scope && _name && scope->FindLocal(_name) == this;
    if (declared) {
        // Labels enter and leave a scope through their own pair of calls, so both halves of the
        // move must make the same choice.
        if (IsLabel()) scope->UndeclareLabel(this);
        else scope->Undeclare(this);
    }
    SetName(name);
    if (declared) {
        if (IsLabel()) scope->DeclareLabel(this);
        else scope->Declare(this);
    }
    // A refused unit is deleted with this identifier; only a relink is refused after errors.
    if (library && !library->AddPrimUnit(unit, relink ? 1 : 0)) return;
    // The secondary units of a primary unit name it in their text. Each gets a fresh reference to
    // this identifier, so that it carries the new name.
    const Map *secondaries = unit ? unit->GetSecondaryUnits() : nullptr;
    MapIterator it;
    for (it.First(secondaries); secondaries && it.Item(); it.Next())
        if (VhdlSecondaryUnit *secondary = static_cast<VhdlSecondaryUnit *>(it.Item()->Value())) secondary->UpdateEntityName(this);
    VhdlScope::NoteLookupChange();
}

// Replaces the reference by which the architecture names its entity. The source position is copied
// from the old reference before that is deleted, so later messages still point at the same place.
void VhdlArchitectureBody::UpdateEntityName(VhdlIdDef *entity)
{
    if (!entity) return;
    VhdlIdRef *name = VhdlIdRef::Denoting(entity);
    if (_entity_name) name->SetLinefile(_entity_name->Linefile());
    DeleteNode(_entity_name);
    _entity_name = name;
}

void VhdlIdDef::NotOfThisClass(const char *operation) const
{
    (void)operation;
    KernelAssertFailed("0", __FILE__, __LINE__);
}

// Names decide alone: two identifiers of one name have the same signature even if their classes
// differ. The class id is used only for an identifier without a name.
unsigned VhdlIdDef::CalculateSignature() const
{
    return _name ? StringKeyHash(_name) : HashNumber((const void *)(uintptr_t)GetClassId());
}

void VhdlIdDef::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (_orig_name) out << _orig_name;
}

void VhdlIdDef::VarUsage(VhdlVarUsageInfo * /*info*/, unsigned /*usage*/) {}

// Unlike CalculateSignature this mixes in the class id, so that a signal and a variable of one
// name normally get different values.
unsigned VhdlIdDef::CalculateElabSignature() const
{
    const unsigned tag = HashNumber((const void *)(uintptr_t)GetClassId());
    return _name ? tag * 33 + StringKeyHash(_name) : tag;
}

// The test against this recurs in the queries below. An identifier may be its own type, and
// without the test the call would come back to itself without end.
unsigned VhdlIdDef::NumUnconstrainedParts() const { return _type && _type != this ? _type->NumUnconstrainedParts() : 0; }

// A name replaces the class id altogether, so number_hash matters only for nameless identifiers.
// The shift is done on a signed value and keeps the top bits set: 0xc00000ac becomes 0xf000002b,
// where an unsigned shift would give 0x3000002b.
unsigned VhdlIdDef::CalculateSaveSignature(unsigned number_hash) const
{
    const unsigned tag = GetClassId();
    unsigned h = number_hash ? tag : (unsigned)((int)tag >> 2);
    if (_name) h = StringKeyHash(_name);
    // The name of the type is mixed in as well, so two identifiers of one name but differently
    // named types normally differ. Generic types are left out of this.
    if (!(IsGeneric() && IsType()) && _type && _type->Name()) h = h * 33 + StringKeyHash(_type->Name());
    return h;
}

// The copy is made from the name as written, so its constructor lowers it again and ends with the
// same pair of texts. The text is duplicated because the constructor takes it over; the type is
// shared with the original.
VhdlIdDef *VhdlIdDef::CopyId(VhdlMapForCopy & /*old2new*/) const
{
    VhdlIdDef *copy = new VhdlIdDef(Strings::dup(_orig_name));
    copy->_type = _type;
    return copy;
}

// By default two declarations of one name conflict. Subprograms, enumeration literals and aliases
// have their own versions of this test.
unsigned VhdlIdDef::IsHomograph(VhdlIdDef * /*other*/, unsigned /*compare_signal_kind*/) const { return 1; }

VhdlIdDef *VhdlIdDef::DeclaredType() const { return _type; }

VhdlIdDef *VhdlIdDef::ResolvedBaseType() const { return BaseType(); }

// The way goes from the identifier's own scope to the primary unit around it and on to that unit's
// library. A missing link anywhere gives null. The text returned belongs to the library.
const char *VhdlIdDef::GetContainingLibraryName() const
{
    const VhdlScope *scope = LocalScope();
    if (!scope) return nullptr;
    VhdlIdDef *primary = scope->GetPrimaryUnitId();
    VhdlPrimaryUnit *unit = primary ? primary->GetPrimaryUnit() : nullptr;
    VhdlLibrary *library = unit ? unit->GetOwningLibrary() : nullptr;
    return library ? library->Name() : nullptr;
}

unsigned VhdlIdDef::IsFile() const { return (_type && _type != this) ? _type->IsFile() : 0; }

unsigned VhdlIdDef::IsLocallyStatic() const { return (IsLibrary() || IsDesignUnit()) ? 1 : 0; }

// A generic has its value fixed at elaboration but not at analysis, so it counts here and not in
// IsLocallyStatic.
unsigned VhdlIdDef::IsGloballyStatic() const
{
    return (IsGeneric() || IsLibrary() || IsDesignUnit() || IsSubprogram()) ? 1 : 0;
}

unsigned VhdlIdDef::IsLocallyStaticConstant() const { return IsLocallyStatic(); }

// What an object of an access type leads to is known only at run time, and a call's result
// likewise, so neither counts as a static name.
unsigned VhdlIdDef::IsLocallyStaticName() const
{
    if (IsFunction() || IsProcedure()) return 0;
    return (_type && _type != this && _type->IsAccessType()) ? 0 : 1;
}

unsigned VhdlIdDef::IsStaticName() const { return IsLocallyStaticName(); }

// Defines a query that the identifier's type answers. Without a type, or when the identifier is
// its own type, the answer is 0.
#define VHDL_ASK_TYPE(name) \
    unsigned VhdlIdDef::name() const { return (_type && _type != this) ? _type->name() : 0; }
VHDL_ASK_TYPE(HasArrayType)
VHDL_ASK_TYPE(HasRecordType)
VHDL_ASK_TYPE(HasProtectedType)
VHDL_ASK_TYPE(HasProtectedTypeBody)
#undef VHDL_ASK_TYPE

Array *VhdlIdDef::CollectDeclaredIds(const Array *declarations) const
{
    // Null comes back only for a missing list; an empty one gives an empty array. The caller gets
    // a new array and must delete it, but the identifiers in it still belong to their
    // declarations.
    if (!declarations) return nullptr;
    Array *ids = new Array(declarations->Size() ? declarations->Size() : 1);
    for (unsigned i = 0; i < declarations->Size(); i++) {
        const VhdlDeclaration *decl = (const VhdlDeclaration *)declarations->At(i);
        if (!decl) continue;
        // A declaration may hold a list of identifiers, as in "signal a, b : bit", or a single
        // one. Both are asked, so the result keeps the order of the declarations.
        if (const Array *list = decl->GetIds()) ids->Append(list);
        if (VhdlIdDef *single = decl->GetId()) ids->InsertLast(single);
    }
    return ids;
}

void VhdlIdDef::DeclareImplicitSubprogram(unsigned /*token*/, Array *arguments, unsigned /*owns_arguments*/,
                                          unsigned /*is_function*/)
{
    // The list was handed over, so a class that does not keep it still has to delete it. The
    // identifiers in the list are not deleted.
    delete arguments;
}

// Packs the usage marks into one number: an identifier that is used, assigned and a multi-port
// candidate gives 0x1 + 0x2 + 0x80 = 0x83. VhdlInterfaceId::SetVarUsageFlags reads bits 0, 1 and 7
// of the same layout, so the two have to change together.
unsigned VhdlIdDef::GetVarUsageFlags() const
{
    return (IsUsed() ? 0x1u : 0) | (IsAssigned() ? 0x2u : 0) | (IsAssignedSecondBit() ? 0x4u : 0) |
           (IsUsedSecondBit() ? 0x8u : 0) | (IsUsageBit6() ? 0x10u : 0) | (IsUsageBit7() ? 0x20u : 0) |
           (IsDualPortRamCandidate() ? 0x40u : 0) | (IsMultiPortRamCandidate() ? 0x80u : 0);
}

VhdlIdDef *VhdlIdDef::Type() const { return _type; }

// An identifier without a type, or with itself as its type, answers null here. The end of the walk
// is thus left to the class of the type that is reached.
VhdlIdDef *VhdlIdDef::BaseType() const
{
    if (_type && _type != this) return _type->BaseType();
    return nullptr;
}

// Like VHDL_ASK_TYPE, except that a subprogram without a stored _type is asked through Type(). The
// cast of 0 to the result type lets one macro serve both numbers and pointers.
#define VHDL_TYPE_FIELD(result, name, params, args)                  \
    result VhdlIdDef::name params const                               \
    {                                                                  \
        const VhdlIdDef *type = _type ? _type : (IsSubprogram() ? Type() : nullptr); \
        return (type && type != this) ? type->name args : (result)0;   \
    }
VHDL_TYPE_FIELD(unsigned, NumOfDimensions, (), ())
VHDL_TYPE_FIELD(VhdlIdDef *, TypeAtDepth, (unsigned depth), (depth))
VHDL_TYPE_FIELD(VhdlIdDef *, ElementType, (), ())
VHDL_TYPE_FIELD(unsigned, TotalNumOfDimensions, (), ())
#undef VHDL_TYPE_FIELD

VhdlDiscreteRange *VhdlIdDef::GetIndexRange(unsigned dimension) const
{
    // The search starts at the identifier's own subtype indication and moves out along its types,
    // so the nearest constraint wins. For a signal of subtype byte, declared as bit_vector(7
    // downto 0), the signal's indication has no range and the one in byte's declaration supplies 7
    // downto 0.
    const VhdlTreeNode *indication = _subtype_indication;
    const VhdlIdDef *type = (_type && _type != this) ? _type : nullptr;
    // Subtype chains are short; the bound keeps a malformed one from looping.
    for (unsigned step = 0; step < 256; step++) {
        if (const auto *subtype = dynamic_cast<const VhdlSubtypeIndication *>(indication))
            if (VhdlDiscreteRange *range = subtype->GetIndexRange(dimension)) return range;
        if (!type) return nullptr;
        const VhdlDeclaration *decl = type->GetDecl();
        // A full type declaration ends the chain. Its array definition may supply the range;
        // dimensions count from 0. An index that is not written as a range, a dimension that does
        // not exist and a type that is no array give null.
        if (const auto *full = dynamic_cast<const VhdlFullTypeDecl *>(decl)) {
            const auto *array = dynamic_cast<const VhdlArrayTypeDef *>(full->GetTypeDef());
            const Array *index = array ? array->GetIndexConstraint() : nullptr;
            auto *range = (index && dimension < index->Size()) ? (VhdlDiscreteRange *)index->At(dimension) : nullptr;
            return (range && range->IsRange()) ? range : nullptr;
        }
        // The indication and the type move on together: the next round looks at the indication in
        // the declaration of the type just visited, then at the type above it. A type that is its
        // own type ends the walk.
        indication = decl ? decl->GetSubtypeIndication() : nullptr;
        const VhdlIdDef *next = type->Type();
        type = (next && next != type) ? next : nullptr;
    }
    return nullptr;
}

// The form of VHDL_ASK_TYPE for queries with arguments or pointer results; args has to repeat the
// names given in params.
#define VHDL_ASK_TYPE_WITH(result, name, params, args) \
    result VhdlIdDef::name params const { return (_type && _type != this) ? _type->name args : (result)0; }
VHDL_ASK_TYPE_WITH(VhdlIdDef *, IndexSubtypeAt, (unsigned index), (index))
VHDL_ASK_TYPE_WITH(unsigned, NumOfEnums, (), ())
VHDL_ASK_TYPE_WITH(VhdlIdDef *, GetEnum, (const char *name), (name))
VHDL_ASK_TYPE_WITH(VhdlIdDef *, GetEnumAt, (unsigned position), (position))
VHDL_ASK_TYPE_WITH(unsigned, NumOfElements, (), ())
VHDL_ASK_TYPE_WITH(VhdlIdDef *, GetElement, (const char *name), (name))
VHDL_ASK_TYPE_WITH(VhdlIdDef *, GetElementAt, (unsigned position), (position))
VHDL_ASK_TYPE_WITH(VhdlIdDef *, GetPhysicalUnit, (const char *name), (name))
VHDL_ASK_TYPE_WITH(VhdlIdDef *, GetEnumByEncodingBit, (char bit), (bit))
#undef VHDL_ASK_TYPE_WITH

char VhdlIdDef::GetEncodingBit() const
{
    // The setting hides only encodings that came from a synthesis directive; an encoding given in
    // another way is still returned. GetEncodingString follows the same rule, so the two agree
    // about an identifier.
    if (IsEncodingFromDirective() && RuntimeVariables::GetInt("vhdl_ignore_synthesis_directives")) return 0;
    return GetEncodingBitRaw();
}

const char *VhdlIdDef::GetEncodingString() const
{
    if (IsEncodingFromDirective() && RuntimeVariables::GetInt("vhdl_ignore_synthesis_directives")) return nullptr;
    return GetEncodingStringRaw();
}

// The list is handed over also to a class that has no use for it, and is deleted here. Callers
// must not touch it after the call.
void VhdlIdDef::SetGenerics(Array *generics) { delete generics; }

// Identifiers that belong to no entity stand for themselves. Architectures and configurations
// answer with their entity when it is known.
VhdlIdDef *VhdlIdDef::GetEntityId() const { return const_cast<VhdlIdDef *>(this); }


// The value ~0u means that the identifier is no interface object at all, whereas a VhdlInterfaceId
// of no particular kind answers 0. Code that tests for 0 must not mix up the two.
unsigned VhdlIdDef::GetInterfaceKind() const { return ~0u; }

// ---- Attributes ----

unsigned VhdlIdDef::SetAttribute(VhdlIdDef *attribute, VhdlAttributeSpec *spec, unsigned allow_duplicates)
{
    if (!attribute) return 0;
    // The map is made with the first attribute. It is keyed by the attribute's identifier and not
    // by its name, so two attributes of one name have separate entries.
    if (!_attributes) _attributes = new Map(POINTER_HASH, 2);
    // The value of a "foreign" attribute may name a built-in function. A text that gives code 0
    // leaves the identifier as it was. StringImage hands out a copy, freed here in both cases.
    if (attribute->Name() && Strings::equal_nocase(attribute->Name(), "foreign") && spec) {
        const VhdlExpression *value = spec->GetValue();
        if (char *text = value ? value->StringImage() : nullptr) {
            if (const unsigned code = PragmaFunctionCode(text)) SetPragmaFunction(code);
            Strings::free(text);
        }
    }
    // With duplicates allowed an attribute may have several specifications, but the same pair is
    // entered only once; the second attempt returns 0 and changes nothing.
    if (allow_duplicates) {
        for (MapItem *item = _attributes->GetItem(attribute); item; item = _attributes->GetNextSameKeyItem(item))
            if (item->Value() == spec) return 0;
    }
    return _attributes->Insert(attribute, spec, spec ? 0 : 1, allow_duplicates);
}

// Makes spec the one that GetValue finds for the attribute while the others stay in the map. All
// the entries of the attribute are taken out and put back with spec last.
void VhdlIdDef::SetCurrentAttributeSpec(VhdlIdDef *attribute, VhdlAttributeSpec *spec)
{
    if (!_attributes || _attributes->GetValue(attribute) == spec) return;
    Array others(2);
    while (MapItem *item = _attributes->GetItem(attribute)) {
        // InsertFirst turns the order round: entries met as B, A are collected as A, B and
        // inserted that way, so their order among themselves is kept.
        if (item->Value() != spec) others.InsertFirst(item->Value());
        _attributes->RemoveItem(item);
    }
    for (unsigned i = 0; i < others.Size(); i++) _attributes->Insert(attribute, others.At(i), 0, 1);
    _attributes->Insert(attribute, spec, 0, 1);
}

// The keys are pointers, so a search by name has to walk the whole map. Case is ignored. Of
// several attributes with that name, the first one met is returned.
VhdlIdDef *VhdlIdDef::FindAttribute(const char *name) const
{
    if (!_attributes || !name) return nullptr;
    MapIterator iter;
    for (iter.First(_attributes); MapItem *item = iter.Item(); iter.Next()) {
        const VhdlIdDef *attribute = (const VhdlIdDef *)item->Key();
        if (attribute && attribute->Name() && Strings::equal_nocase(attribute->Name(), name))
            return const_cast<VhdlIdDef *>(attribute);
    }
    return nullptr;
}

VhdlExpression *VhdlIdDef::GetAttributeValue(const char *name) const
{
    if (!_attributes || !name) return nullptr;
    MapIterator iter;
    for (iter.First(_attributes); MapItem *item = iter.Item(); iter.Next()) {
        const VhdlIdDef *attribute = (const VhdlIdDef *)item->Key();
        // The first attribute of that name settles the answer: if it has no specification, null is
        // returned without looking for another one of the same name.
        if (!attribute || !attribute->Name() || !Strings::equal_nocase(attribute->Name(), name)) continue;
        const VhdlAttributeSpec *spec = (const VhdlAttributeSpec *)item->Value();
        return spec ? spec->GetValue() : nullptr;
    }
    return nullptr;
}

VhdlExpression *VhdlIdDef::GetAttributeValueOf(VhdlIdDef *attribute) const
{
    const VhdlAttributeSpec *spec = GetAttributeSpecOf(attribute);
    return spec ? spec->GetValue() : nullptr;
}

VhdlAttributeSpec *VhdlIdDef::GetAttributeSpecOf(VhdlIdDef *attribute) const
{
    return (_attributes && attribute) ? (VhdlAttributeSpec *)_attributes->GetValue(attribute) : nullptr;
}

// Removes only the entry that pairs this attribute with this specification; others of the same
// attribute stay. The loop ends at once because the item it stands on no longer exists. Returns 0
// when there is no such pair.
unsigned VhdlIdDef::RemoveAttribute(VhdlIdDef *attribute, VhdlAttributeSpec *spec)
{
    if (!_attributes || !attribute) return 0;
    for (MapItem *item = _attributes->GetItem(attribute); item; item = _attributes->GetNextSameKeyItem(item)) {
        if (item->Value() == spec) {
            _attributes->RemoveItem(item);
            return 1;
        }
    }
    return 0;
}

unsigned VhdlIdDef::NumOfAttributes() const { return _attributes ? _attributes->Size() : 0; }

Map *VhdlIdDef::GetAttributeMap() const { return _attributes; }

// ---- Elaboration values ----

void VhdlIdDef::SetValue(VhdlValue *value) { _value = value; }
VhdlValue *VhdlIdDef::Value() const { return _value; }

// Hands the value to the caller and leaves null behind, so HasValue then answers 0 and a second
// call returns null. TakeConstraint works the same way.
VhdlValue *VhdlIdDef::TakeValue()
{
    VhdlValue *value = _value;
    _value = nullptr;
    return value;
}

unsigned VhdlIdDef::HasValue() const { return _value ? 1 : 0; }
VhdlConstraint *VhdlIdDef::Constraint() const { return _constraint; }
void VhdlIdDef::SetConstraint(VhdlConstraint *constraint) { _constraint = constraint; }

VhdlConstraint *VhdlIdDef::TakeConstraint()
{
    VhdlConstraint *constraint = _constraint;
    _constraint = nullptr;
    return constraint;
}

// The version for identifiers that cannot be called: an operator or a call that reaches one is
// reported under its name and has no value. Callers therefore have to expect null.
VhdlValue *VhdlIdDef::ElaborateBinaryOperator(VhdlExpression * /*left*/, VhdlExpression * /*right*/, void * /*context*/)
{
    Error("'%s' is not a subprogram", _name ? _name : "");
    return nullptr;
}

VhdlValue *VhdlIdDef::ElaborateUnaryOperator(VhdlExpression * /*operand*/, void * /*context*/)
{
    Error("'%s' is not a subprogram", _name ? _name : "");
    return nullptr;
}

VhdlValue *VhdlIdDef::ElaborateSubprogramCall(Array * /*arguments*/, void * /*context*/)
{
    Error("'%s' is not a subprogram", _name ? _name : "");
    return nullptr;
}

// Records only whether there is a default; the expression itself is not kept here. VhdlInterfaceId
// does store one in its DeclareInterfaceObject.
void VhdlIdDef::SetDefaultValue(VhdlExpression *value)
{
    if (value) SetHasDefaultValue();
    else ClearHasDefaultValue();
}

// ==== Libraries and design units ====

VhdlLibraryId::VhdlLibraryId(char *name) : VhdlIdDef(name) { vhdl_file::GetLibrary(Name(), 1); }

// Deletes the two arrays but not the generics and ports in them. The scope is not deleted either
// and only loses its owner.
VhdlEntityId::~VhdlEntityId()
{
    delete _ports;
    delete _generics;
    ReleaseScope(_local_scope, this);
}

// Takes over both arrays. The assertion guards against a second declaration, which would lose the
// first arrays; either argument may be null.
void VhdlEntityId::DeclareEntity(Array *generics, Array *ports)
{
    DRAVIK_ASSERT(!_generics && !_ports);
    _generics = generics;
    _ports = ports;
}

unsigned VhdlEntityId::NumOfGenerics() const { return SizeOf(_generics); }
unsigned VhdlEntityId::NumOfPorts() const { return SizeOf(_ports); }
VhdlIdDef *VhdlEntityId::GetGenericAt(unsigned position) const { return ElementAt(_generics, position); }
VhdlIdDef *VhdlEntityId::GetPortAt(unsigned position) const { return ElementAt(_ports, position); }

namespace {

// The generic or port of an entity converted from a Verilog module: an extended identifier
// found by its plain spelling, or a plain one by its extended spelling.
VhdlIdDef *FindConvertedInterface(const Array *list, const char *name)
{
    if (!list || !name) return nullptr;
    const unsigned long length = Strings::len(name);
    // A backslash at either end makes the name count as extended. Testing the length first keeps
    // an empty name from reading the byte before its start.
    const unsigned escaped = (length && (name[0] == '\\' || name[length - 1] == '\\')) ? 1 : 0;
    for (unsigned i = 0; i < list->Size(); i++) {
        VhdlIdDef *id = (VhdlIdDef *)list->At(i);
        if (!id || !id->Name()) continue;
        if (escaped) {
            // The plain name of the interface is wrapped for the comparison: asked for "\data\", a
            // port data becomes "\data\" and matches. Case counts here, as it does for extended
            // identifiers.
            char *wrapped = Strings::concat("\\", id->Name(), "\\");
            const unsigned same = Strings::equal(wrapped, name) ? 1 : 0;
            Strings::free(wrapped);
            if (same) return id;
        } else if (char *plain = VhdlNode::UnescapeExtendedIdentifier(id->Name())) {
            // The other direction: asked for Data, a port "\data\" is stripped to data and
            // matches, because case is ignored for a plain name. A port for which no plain
            // spelling comes back is passed over.
            const unsigned same = Strings::equal_nocase(plain, name) ? 1 : 0;
            Strings::free(plain);
            if (same) return id;
        }
    }
    return nullptr;
}

} // namespace

// The exact name in the scope is tried first. The second, looser search is kept to converted
// entities because in ordinary VHDL a plain and an extended identifier are different names, and
// mixing them would find the wrong generic. GetPort does the same.
VhdlIdDef *VhdlEntityId::GetGeneric(const char *name) const
{
    if (VhdlIdDef *id = FindIn(_local_scope, name, &VhdlIdDef::IsGeneric)) return id;
    return (_unit && _unit->IsConvertedFromVerilog()) ? FindConvertedInterface(_generics, name) : nullptr;
}

VhdlIdDef *VhdlEntityId::GetPort(const char *name) const
{
    if (VhdlIdDef *id = FindIn(_local_scope, name, &VhdlIdDef::IsPort)) return id;
    return (_unit && _unit->IsConvertedFromVerilog()) ? FindConvertedInterface(_ports, name) : nullptr;
}

VhdlDesignUnit *VhdlEntityId::GetDesignUnit() const { return _unit; }

VhdlArchitectureId::~VhdlArchitectureId() { ReleaseScope(_local_scope, this); }

// Never null: until an entity is known the architecture stands for itself, so a caller that needs
// a real entity has to check what it got.
VhdlIdDef *VhdlArchitectureId::GetEntityId() const
{
    return _entity ? _entity : const_cast<VhdlArchitectureId *>(this);
}

VhdlDesignUnit *VhdlArchitectureId::GetDesignUnit() const { return _unit; }

VhdlConfigurationId::~VhdlConfigurationId() { ReleaseScope(_local_scope, this); }

VhdlIdDef *VhdlConfigurationId::GetEntityId() const
{
    return _entity ? _entity : const_cast<VhdlConfigurationId *>(this);
}

// A configuration has no generics or ports of its own. It passes these questions to its entity and
// answers null or 0 while it has none.
VhdlIdDef *VhdlConfigurationId::GetGenericAt(unsigned position) const
{
    return _entity ? _entity->GetGenericAt(position) : nullptr;
}
VhdlIdDef *VhdlConfigurationId::GetGeneric(const char *name) const { return _entity ? _entity->GetGeneric(name) : nullptr; }
VhdlIdDef *VhdlConfigurationId::GetPortAt(unsigned position) const { return _entity ? _entity->GetPortAt(position) : nullptr; }
VhdlIdDef *VhdlConfigurationId::GetPort(const char *name) const { return _entity ? _entity->GetPort(name) : nullptr; }
unsigned VhdlConfigurationId::NumOfGenerics() const { return _entity ? _entity->NumOfGenerics() : 0; }
unsigned VhdlConfigurationId::NumOfPorts() const { return _entity ? _entity->NumOfPorts() : 0; }
VhdlDesignUnit *VhdlConfigurationId::GetDesignUnit() const { return _unit; }

VhdlPackageId::~VhdlPackageId()
{
    ReleaseScope(_local_scope, this);
    delete _generics;
}

void VhdlPackageId::DeclarePackage(Array *generics)
{
    DRAVIK_ASSERT(!_generics);
    _generics = generics;
}

unsigned VhdlPackageId::NumOfGenerics() const { return SizeOf(_generics); }
VhdlIdDef *VhdlPackageId::GetGenericAt(unsigned position) const { return ElementAt(_generics, position); }
VhdlIdDef *VhdlPackageId::GetGeneric(const char *name) const { return FindIn(_local_scope, name, &VhdlIdDef::IsGeneric); }
VhdlDesignUnit *VhdlPackageId::GetDesignUnit() const { return _unit; }

void VhdlPackageId::AssociateActual(VhdlTreeNode *actual)
{
    if (_interface_decl) _interface_decl->AssociateActual(actual);
}

// The actual is kept in the interface package declaration and not in the identifier, so a package
// without such a declaration has none. TakeActual hands it out through the same declaration.
VhdlTreeNode *VhdlPackageId::GetActual() const { return _interface_decl ? _interface_decl->GetActual() : nullptr; }

VhdlTreeNode *VhdlPackageId::TakeActual() { return _interface_decl ? _interface_decl->TakeActual() : nullptr; }

VhdlScope *VhdlPackageId::GetPackageInstanceScope() const { return _uninstantiated ? _uninstantiated->LocalScope() : nullptr; }

unsigned VhdlPackageId::IsPackageInstantiation() const { return (_unit && _unit->IsPackageInstantiationDecl()) ? 1 : 0; }

// A package waits for an instantiation when it has a generic clause and no generic map. With both,
// its generics already have their values and the answer is 0, as it is for a package
// instantiation.
unsigned VhdlPackageId::IsUninstantiatedPackage() const
{
    if (!_unit || _unit->IsPackageInstantiationDecl()) return 0;
    return (_unit->GetGenericClause() && !_unit->GetGenericMapAspect()) ? 1 : 0;
}

void VhdlPackageId::ReapplyGenericActuals()
{
    if (_unit) _unit->ReapplyGenericActuals();
}

VhdlPackageBodyId::~VhdlPackageBodyId() { ReleaseScope(_local_scope, this); }
VhdlDesignUnit *VhdlPackageBodyId::GetDesignUnit() const { return _unit; }

VhdlContextId::~VhdlContextId() { ReleaseScope(_local_scope, this); }
VhdlDesignUnit *VhdlContextId::GetDesignUnit() const { return _unit; }

// ==== Components and labels ====

VhdlComponentId::~VhdlComponentId()
{
    delete _generics;
    delete _ports;
    ReleaseScope(_local_scope, this);
}

void VhdlComponentId::DeclareComponent(Array *generics, Array *ports)
{
    DRAVIK_ASSERT(!_generics && !_ports);
    _generics = generics;
    _ports = ports;
}

unsigned VhdlComponentId::NumOfGenerics() const { return SizeOf(_generics); }
unsigned VhdlComponentId::NumOfPorts() const { return SizeOf(_ports); }
VhdlIdDef *VhdlComponentId::GetGenericAt(unsigned position) const { return ElementAt(_generics, position); }
VhdlIdDef *VhdlComponentId::GetPortAt(unsigned position) const { return ElementAt(_ports, position); }
VhdlIdDef *VhdlComponentId::GetGeneric(const char *name) const { return FindIn(_local_scope, name, &VhdlIdDef::IsGeneric); }
VhdlIdDef *VhdlComponentId::GetPort(const char *name) const { return FindIn(_local_scope, name, &VhdlIdDef::IsPort); }

unsigned VhdlComponentId::IsPrimitiveComponent(const VhdlIdDef *id)
{
    // Without this setting the answer is always 0, so components are then treated alike whatever
    // their library or generics.
    if (!id || !id->IsComponent() || !RuntimeVariables::GetInt("vhdl_skip_full_association_checks")) return 0;
    const char *library = id->GetContainingLibraryName();
    const VhdlIdDef *lpm_type = id->GetGeneric("lpm_type");
    // Without a host callback the component counts as primitive if it lies in library wysiwyg or
    // has a generic lpm_type. The library may be null, hence the test before the comparison.
    if (!vhdl_file::HasPrimitiveComponentCallback())
        return ((library && Strings::equal_nocase(library, "wysiwyg")) || lpm_type) ? 1 : 0;
    // The host decides, given the generic's default as VHDL text.
    const VhdlExpression *value = lpm_type ? lpm_type->GetDefaultValue() : nullptr;
    // The string is declared outside the branch because its characters have to live until the
    // callback returns.
    std::string text;
    if (value) {
        std::ostringstream out;
        value->PrettyPrint(out, 0);
        text = out.str();
    }
    // The last two arguments separate three cases: no such generic (0, null), a generic without
    // default (1, null) and one with a default (1, its text). The result is brought to 0 or 1.
    return vhdl_file::CallPrimitiveComponentCallback(library, id->Name(), nullptr, lpm_type ? 1 : 0,
                                                     value ? text.c_str() : nullptr)
               ? 1
               : 0;
}

VhdlLabelId::~VhdlLabelId()
{
    // Labels are withdrawn by UndeclareLabel, which the base destructor does not call, so it has
    // to happen here.
    if (_present_scope) _present_scope->UndeclareLabel(this);
    ReleaseScope(_local_scope, this);
    // The statement may have been given another label since; only a label that is still its own is
    // cleared.
    if (_statement && _statement->GetLabel() == this) _statement->ForgetLabel();
}

unsigned VhdlLabelId::IsInstantiationLabel() const { return (_statement && _statement->GetInstantiatedUnit()) ? 1 : 0; }

// The first binding stays in force. A second one is refused, with the message placed at that
// second binding so that the user sees which one to remove.
void VhdlLabelId::SetConfigSpec(VhdlBindingIndication *binding)
{
    if (!binding) return;
    if (_binding) {
        binding->Error("'%s' already has a binding", Name() ? Name() : "");
        return;
    }
    _binding = binding;
}

VhdlBlockId::~VhdlBlockId()
{
    delete _generics;
    delete _ports;
}

// Null arguments leave the lists alone, so generics and ports may come in two calls, unlike in
// DeclareEntity and DeclareComponent. Giving the same list twice fails the assertion.
void VhdlBlockId::DeclareBlock(Array *generics, Array *ports)
{
    if (generics) {
        DRAVIK_ASSERT(!_generics);
        _generics = generics;
    }
    if (ports) {
        DRAVIK_ASSERT(!_ports);
        _ports = ports;
    }
}

unsigned VhdlBlockId::NumOfGenerics() const { return SizeOf(_generics); }
unsigned VhdlBlockId::NumOfPorts() const { return SizeOf(_ports); }
VhdlIdDef *VhdlBlockId::GetGenericAt(unsigned position) const { return ElementAt(_generics, position); }
VhdlIdDef *VhdlBlockId::GetPortAt(unsigned position) const { return ElementAt(_ports, position); }
VhdlIdDef *VhdlBlockId::GetGeneric(const char *name) const { return FindIn(LocalScope(), name, &VhdlIdDef::IsGeneric); }
VhdlIdDef *VhdlBlockId::GetPort(const char *name) const { return FindIn(LocalScope(), name, &VhdlIdDef::IsPort); }

// ==== Objects ====

void VhdlConstantId::DeclareConstant(VhdlIdDef *type, unsigned value_locally_static, unsigned value_not_globally_static,
                                     unsigned value_globally_static, unsigned subtype_locally_static,
                                     unsigned subtype_globally_static)
{
    _type = type;
    // The bits do not follow the order of the parameters: the second parameter goes to bit 2 and
    // the third to bit 1. A constant with everything static passes 1, 0, 1, 1, 1 and gets 1 + 2 +
    // 8 + 16 = 27. Earlier flags are overwritten.
    _flags = (value_locally_static & 1) | ((value_globally_static & 1) << 1) | ((value_not_globally_static & 1) << 2) |
             ((subtype_locally_static & 1) << 3) | ((subtype_globally_static & 1) << 4);
}

void VhdlSignalId::DeclareSignal(VhdlIdDef *type, VhdlIdDef *resolution_function, unsigned subtype_locally_static,
                                 unsigned subtype_globally_static, unsigned signal_kind)
{
    _type = type;
    _resolution_function = resolution_function;
    // The signal kind is squeezed into two bits at position 8, with any other number stored as 0.
    // Kind 297 with a fully static subtype gives 0x40 + 0x80 + 0x200 = 0x2c0.
    const unsigned kind = signal_kind == 349 ? 1 : signal_kind == 297 ? 2 : signal_kind == 492 ? 3 : 0;
    _flags = ((subtype_locally_static & 1) << 6) | ((subtype_globally_static & 1) << 7) | (kind << 8);
}

unsigned VhdlSignalId::GetSignalKind() const
{
    // Reverses the coding of DeclareSignal: 0x2c0 shifted by 8 leaves 2, which is 297 again. Both
    // mappings have to be changed together.
    switch ((_flags >> 8) & 3) {
    case 1: return 349;
    case 2: return 297;
    case 3: return 492;
    default: return 0;
    }
}

void VhdlVariableId::DeclareVariable(VhdlIdDef *type, unsigned shared, unsigned subtype_locally_static,
                                     unsigned subtype_globally_static)
{
    _type = type;
    // Bit 9 is the one flag that survives a declaration; the others are set anew from the
    // arguments.
    _flags = (_flags & (1u << 9)) | ((shared & 1) << 8) | ((subtype_locally_static & 1) << 6) |
             ((subtype_globally_static & 1) << 7);
}

// Generics, ports and parameters are among the commonest identifiers: the pool's 112-byte class.
static_assert(sizeof(VhdlInterfaceId) <= 112, "an interface identifier takes a 112-byte block");

// Only these three object classes are answered; an interface object of another class, such as a
// file, gives 0.
unsigned VhdlInterfaceId::GetEntityClass() const
{
    return (_object_class == 373 || _object_class == 358 || _object_class == 301) ? _object_class : 0;
}

void VhdlInterfaceId::DeclareInterfaceObject(VhdlIdDef *type, unsigned object_class, unsigned mode,
                                             unsigned signal_kind, VhdlExpression *default_value,
                                             unsigned /*unconstrained_parts*/, VhdlIdDef *resolution_function,
                                             unsigned /*locally_static*/, unsigned /*globally_static*/,
                                             VhdlModeViewIndication *mode_view)
{
    _type = type;
    _object_class = object_class;
    _mode = mode;
    _signal_kind = signal_kind;
    _default_value = default_value;
    _resolution_function = resolution_function;
    _mode_view = mode_view;
    // Clearing _checked together with setting _declared lets the next DeclareInterfaceChecks
    // report on the new class and mode, also when the object is declared a second time.
    _declared = 1;
    _checked = 0;
}

namespace {

// The type a subtype (or a chain of them) stands for; the identifier itself for a type.
const VhdlIdDef *TypeBehind(const VhdlIdDef *type)
{
    // Stops at the first identifier that is no subtype. A subtype without a usable type above it
    // is returned as it is, and the bound ends a circular chain.
    for (unsigned depth = 0; type && type->IsSubtype() && depth < 1000; depth++) {
        const VhdlIdDef *next = type->Type();
        if (!next || next == type) break;
        type = next;
    }
    return type;
}

} // namespace

void VhdlInterfaceId::DeclareInterfaceChecks(unsigned kind)
{
    // An interface object without a mode is of mode 'in' (318). A file (309) has no mode and is
    // left without one. This comes first because the default class below depends on the mode.
    if (!_mode && _object_class != 309) _mode = 318;
    // The rules are checked once, on the declared class and mode: the early checks of a
    // VHDL-2008 generic (before its declaration is read) and the second pass over a formal
    // list only settle the defaults.
    const unsigned report = _declared && !_checked;
    // The mark is set before the checks, so a second pass over the same list repeats no message. A
    // call before DeclareInterfaceObject reports nothing and does not use up the one report.
    if (report) _checked = 1;
    const char *name = Name() ? Name() : "";
    switch (kind) {
    case 313:
    case 342: {
        // A generic has to be a constant and a port a signal. The wrong class is reported and then
        // replaced, so the checks that follow see the class the object really gets.
        const unsigned wanted = kind == 313 ? 301 : 358;
        if (report && _object_class && _object_class != wanted)
            Error("'%s' should be a %s", name, KeywordName(wanted));
        _kind = kind == 313 ? 1 : 2;
        _object_class = wanted;
        break;
    }
    case 561:
    case 0:
        _kind = kind ? 3 : 0;
        // The default class of a parameter follows its mode: a constant for mode 'in', a variable
        // otherwise. A class written in the source is kept.
        if (!_object_class) _object_class = _mode == 318 ? 301 : 373;
        if (report && _default_value) {
            if (_object_class == 358) Error("%s '%s' cannot have a default expression", "signal", name);
            else if (_object_class == 373 && _mode != 318)
                Error("%s variable '%s' cannot have a default expression", KeywordName(_mode), name);
        }
        break;
    default: break;
    }
    if (!report) return;
    if (_object_class == 301 && _mode && _mode != 318) Error("constant '%s' can only be of mode 'in'", name);
    if (_signal_kind && _object_class != 358) Error("%s is only allowed on signals", KeywordName(_signal_kind));
    // The checks ask about the type itself, so subtypes are followed first; a subtype of an access
    // type is caught like the access type.
    const VhdlIdDef *type = TypeBehind(_type);
    // (A variable may be of an access type; a file is given as a file from VHDL-93 on.)
    if (type && !IsVhdl87() &&
        (((_object_class == 301 || _object_class == 358) && type->IsAccessType()) ||
         ((_object_class == 301 || _object_class == 358 || _object_class == 373) && type->IsFileType())))
        Error("formal %s '%s' cannot be of a file type or access type", KeywordName(_object_class), name);
    if (type && _object_class == 309 && !type->IsFileType()) Error("formal file '%s' should be of a file type", name);
    // A port is a signal and a generic a constant: neither holds a protected object.
    if (type && type->IsProtectedType() && (_kind == 1 || _kind == 2))
        Error(_kind == 2 ? "signal declaration cannot be of a file type, access type or protected type"
                         : "constant declaration cannot be of a file type, access type or protected type");
    if (_default_value && _mode == 324) Error("linkage interface object '%s' cannot have a default expression", name);
}

// Takes the layout that GetVarUsageFlags produces. From 0x83 it sets used, assigned and the
// multi-port mark; the remaining bits are not kept.
void VhdlInterfaceId::SetVarUsageFlags(unsigned flags)
{
    _used = flags & 1;
    _assigned = (flags >> 1) & 1;
    _multiport = (flags >> 7) & 1;
}

// The mark is set only if the setting asks for such memories, while SetVarUsageFlags restores a
// saved mark without consulting it.
void VhdlInterfaceId::SetMultiPortRamCandidate()
{
    if (RuntimeVariables::GetInt("vhdl_extract_multiport_rams")) _multiport = 1;
}

// Turns the small codes stored by DeclareInterfaceChecks back into the numbers it was called with.
unsigned VhdlInterfaceId::GetInterfaceKind() const
{
    switch (_kind) {
    case 1: return 313;
    case 2: return 342;
    case 3: return 561;
    default: return 0;
    }
}

// ==== Subprograms ====

VhdlSubprogramId::~VhdlSubprogramId()
{
    // A predefined operator with a shared list has already set _args to null in its own
    // destructor, which runs first, so a shared list is not deleted here.
    delete _args;
    // The extra block is made on demand, so a subprogram may have none.
    if (!_parts) return;
    delete _parts->generics;
    ReleaseScope(_parts->local_scope, this);
    delete _parts;
}

namespace {

// The base type of a type or subtype: along the subtypes' types to the type that is its own
// type (subtype chains are short; the bound keeps a malformed one from looping).
const VhdlIdDef *BaseOf(const VhdlIdDef *type)
{
    for (unsigned step = 0; type && step < 256; step++) {
        const VhdlIdDef *above = type->Type();
        if (!above || above == type) return type;
        type = above;
    }
    return type;
}

// Whether two types of profiles match: both known and of one base type, or generic types of
// one name. An unknown type matches nothing: the profiles then tell nothing apart.
unsigned ProfileTypesMatch(const VhdlIdDef *a, const VhdlIdDef *b)
{
    if (!a || !b) return 0;
    // Generic types of two declarations are different identifiers even when the profiles agree, so
    // they are compared by name. If only one of the two is generic, the base types decide.
    if (a->IsGenericType() && b->IsGenericType()) return Strings::equal(a->Name(), b->Name());
    return BaseOf(a) == BaseOf(b) ? 1 : 0;
}

// The base type of a profile's type for VhdlProfileKey: null when the type is unknown or
// generic (matched by name), or when a type along the way is incomplete (its base may change)
// or the chain does not end.
const VhdlIdDef *KeyedBaseOf(const VhdlIdDef *type)
{
    if (!type || type->IsGenericType()) return nullptr;
    for (unsigned step = 0; step < 256; step++) {
        if (type->IsIncompleteOrUnsetType()) return nullptr;
        const VhdlIdDef *above = type->Type();
        if (!above || above == type) return type;
        type = above;
    }
    // Unlike BaseOf, which returns the type it has reached, an endless chain gives no key here: a
    // key built on an arbitrary stop could tell equal profiles apart.
    return nullptr;
}

// The result depends on the order of the parts, so parameters (integer, boolean) normally give
// another key than (boolean, integer).
uintptr_t MixKey(uintptr_t key, uintptr_t part)
{
    key ^= part + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2);
    return key;
}

} // namespace

// Made of what IsHomograph compares, with the base types found as ProfileTypesMatch finds them.
uintptr_t VhdlProfileKey(const VhdlIdDef *id)
{
    // The answer 0 means that the profile has no key and has to be compared through IsHomograph.
    // Equal profiles get equal keys, but different ones may share a key by chance, so equal keys
    // alone prove nothing.
    if (!id) return 0;
    const unsigned literal = id->IsEnumerationLiteral();
    // A subprogram that is not yet exactly one of procedure and function has no settled profile,
    // so it gets no key.
    if (!literal && (!id->IsSubprogram() || id->IsProcedure() == id->IsFunction())) return 0;
    const unsigned procedure = id->IsProcedure();
    const unsigned count = id->NumOfArgs();
    // The two starting values keep procedures and functions apart. An enumeration literal takes
    // the function branch with its number of parameters, so literal red gets the key of a
    // parameterless function that returns the same type.
    uintptr_t key = MixKey(procedure ? 0x5a5au : 0xa5a5u, count);
    if (!procedure) {
        const VhdlIdDef *result = KeyedBaseOf(id->Type());
        if (!result) return 0;
        key = MixKey(key, (uintptr_t)result);
    }
    for (unsigned i = 0; i < count; i++) {
        const VhdlIdDef *arg = id->GetArg(i);
        const VhdlIdDef *base = arg ? KeyedBaseOf(arg->Type()) : nullptr;
        // One parameter without a usable base type leaves the whole profile without a key;
        // skipping it would make different profiles look equal.
        if (!base) return 0;
        key = MixKey(key, (uintptr_t)base);
    }
    // A key that happens to mix to 0 is returned as 1, since 0 already means that there is none.
    return key ? key : 1;
}

// Other declarations of the name are homographs of a subprogram; another subprogram or an
// enumeration literal only when its profile is the same: both procedures or both of one result
// type, with parameters of the same types (and, when asked, the same signal class).
unsigned VhdlSubprogramId::IsHomograph(VhdlIdDef *other, unsigned compare_signal_kind) const
{
    if (!other || (!other->IsSubprogram() && !other->IsEnumerationLiteral())) return 1;
    // An enumeration literal is no procedure and therefore counts as a function here.
    if (other->IsProcedure() != IsProcedure()) return 0;
    if (!IsProcedure() && !ProfileTypesMatch(Type(), other->Type())) return 0;
    const unsigned count = NumOfArgs();
    if (count != other->NumOfArgs()) return 0;
    for (unsigned i = 0; i < count; i++) {
        const VhdlIdDef *mine = GetArg(i), *theirs = other->GetArg(i);
        // Types are compared by their base, so subtypes do not tell overloads apart: f(x :
        // natural) and f(x : integer) with the same result type are homographs. An unknown
        // parameter type makes the profiles differ.
        if (!mine || !theirs || !ProfileTypesMatch(mine->Type(), theirs->Type())) return 0;
        if (compare_signal_kind && mine->IsSignal() != theirs->IsSignal()) return 0;
    }
    return 1;
}

namespace {

// The operator symbols a function may be named after, with the numbers of parameters they
// take outside a protected type: 1 exactly one, 2 exactly two, 3 one or two (from VHDL-2008
// also the logical operators), 0 no check.
struct OperatorArity {
    // Written with its quotes and in lower case, the form in which an identifier's name holds it.
    const char *designator;
    // The value 4 marks the logical operators. CheckOperatorProfile turns it into 3 under
    // VHDL-2008 and into 2 before.
    unsigned arity;
};
constexpr OperatorArity kOperatorSymbols[] = {
    {"\"and\"", 4}, {"\"or\"", 4},  {"\"nand\"", 4}, {"\"nor\"", 4}, {"\"xor\"", 4},  {"\"xnor\"", 4},
    {"\"=\"", 2},   {"\"/=\"", 2},  {"\"<\"", 2},    {"\"<=\"", 2},  {"\">\"", 2},    {"\">=\"", 2},
    {"\"sll\"", 2}, {"\"srl\"", 2}, {"\"sla\"", 2},  {"\"sra\"", 2}, {"\"rol\"", 2},  {"\"ror\"", 2},
    {"\"+\"", 3},   {"\"-\"", 3},   {"\"&\"", 2},    {"\"*\"", 2},   {"\"/\"", 2},    {"\"mod\"", 2},
    {"\"rem\"", 2}, {"\"**\"", 2},  {"\"abs\"", 1},  {"\"not\"", 1}, {"\",\"", 0},    {"\"??\"", 1},
    {"\"?=\"", 2},  {"\"?/=\"", 2}, {"\"?>\"", 2},   {"\"?<\"", 2},  {"\"?>=\"", 2}, {"\"?<=\"", 2},
};
static_assert(sizeof kOperatorSymbols / sizeof kOperatorSymbols[0] == 36, "36 operator symbols");

// Whether the present scope, or one around it, is a protected type's or its body's.
unsigned InsideProtectedType()
{
    unsigned depth = 0;
    // Starts at the scope being read now, so the answer fits a declaration only while its
    // surroundings are still being read.
    for (const VhdlScope *scope = VhdlNode::_present_scope; scope && depth < 10000; scope = scope->Upper(), depth++) {
        const VhdlIdDef *owner = scope->GetOwner();
        if (!owner) continue;
        const unsigned tag = owner->GetClassId();
        if (tag == 0xc00000acu || tag == 0xc00000afu) return 1;
        // A design unit ends the search. The class ids are tested before it, and scopes without an
        // owner are passed over.
        if (owner->IsDesignUnit()) return 0;
    }
    return 0;
}

} // namespace

// Takes over both lists. The old parameter list is deleted, while a null generics argument keeps
// the generics already there. The operator check comes last because it counts the new parameters.
void VhdlSubprogramId::DeclareFunction(VhdlIdDef *return_type, Array *parameters, Array *generics)
{
    _type = return_type;
    delete _args;
    _args = parameters;
    SetGenerics(generics);
    _flags &= ~(1u << 26);
    CheckOperatorProfile();
}

void VhdlSubprogramId::CheckOperatorProfile()
{
    const char *name = Name();
    const unsigned long length = Strings::len(name);
    // Only names in double quotes are operators. The length is tested first so that both quotes
    // can be read, and a predefined operator needs no check.
    if (length < 2 || name[0] != '"' || name[length - 1] != '"' || IsPredefinedOperator()) return;
    const OperatorArity *found = nullptr;
    for (const OperatorArity &entry : kOperatorSymbols)
        if (Strings::equal(entry.designator, name)) found = &entry;
    if (!found) {
        Error("'%s' is not a valid operator symbol", name);
        return;
    }
    // The object of a protected type's method supplies one operand.
    const unsigned method = InsideProtectedType();
    unsigned arity = found->arity;
    // Before VHDL-2008 the logical operators take exactly two operands; from then on they also
    // have a form with one.
    if (arity == 4) arity = IsVhdl2008() ? 3 : 2;
    const unsigned n = NumOfArgs();
    switch (arity) {
    case 1:
        if (n != 1 - method) Error("'%s' expects %d arguments", name, (int)(1 - method));
        break;
    case 2:
        if (n != 2 - method) Error("'%s' expects %d arguments", name, (int)(2 - method));
        break;
    case 3:
        // For "+" outside a protected type one or two parameters pass. Inside one the object
        // counts as an operand, so none or one passes. The message names the larger number.
        if (n + method < 1 || n + method > 2) Error("'%s' expects %d arguments", name, (int)(2 - method));
        break;
    default: break;
    }
}

// Takes over the lists as DeclareFunction does, but makes no operator check.
void VhdlSubprogramId::DeclareProcedure(Array *parameters, Array *generics)
{
    delete _args;
    _args = parameters;
    SetGenerics(generics);
    SetProcedure();
}

unsigned VhdlSubprogramId::NumOfArgs() const { return SizeOf(_args); }
VhdlIdDef *VhdlSubprogramId::GetArg(unsigned position) const { return ElementAt(_args, position); }

void VhdlSubprogramId::SetSourceDecl(VhdlDeclaration *decl)
{
    // The source declaration is kept in the specification. Without a subprogram specification the
    // call has no effect, and GetSourceDecl then gives null.
    if (VhdlSubprogramSpecification *spec = dynamic_cast<VhdlSubprogramSpecification *>(GetSpec())) spec->SetSourceDecl(decl);
}

VhdlDeclaration *VhdlSubprogramId::GetSourceDecl() const
{
    const VhdlSubprogramSpecification *spec = dynamic_cast<const VhdlSubprogramSpecification *>(GetSpec());
    return spec ? spec->GetSourceDecl() : nullptr;
}

void VhdlSubprogramId::SetGenerics(Array *generics)
{
    // Null means "nothing to set" and keeps the present generics. Leaving early also avoids making
    // the extra block for subprograms that have none.
    if (!generics) return;
    delete Parts()->generics;
    _parts->generics = generics;
}

namespace {
// Returns either a shared text or a copy of its own. The base destructor tells the two apart with
// IsSharedDesignator and frees only the copy.
char *OperatorName(unsigned token)
{
    char *shared = VhdlNode::SharedOperatorDesignator(token);
    return shared ? shared : Strings::dup(VhdlNode::OperatorDesignator(token));
}
} // namespace

VhdlOperatorId::VhdlOperatorId(unsigned token) : VhdlSubprogramId(OperatorName(token))
{
    // The token takes the low 28 bits. The bits above are free for flags: bit 29 for a shared list
    // and bit 28 for formals that the operator owns.
    _operator_token = token & 0x0fffffffu;
}

// DeclareSharedFunction stores the address of the list member, and the destructor casts it back to
// the whole object. That works only while the list is the first member.
static_assert(offsetof(VhdlSharedArguments, list) == 0, "a shared list is found from its arguments");
static_assert(sizeof(VhdlOperatorId) <= 104, "a predefined operator takes a 104-byte block");

// The last holder deletes the formals, if the object owns them, and then the object itself with
// its list. It must therefore come from new and not be used after the call.
void VhdlSharedArguments::Release()
{
    if (--refs) return;
    if (owns_formals)
        for (unsigned i = 0; i < list.Size(); i++) delete (VhdlIdDef *)list.At(i);
    delete this;
}

void VhdlOperatorId::DeclareSharedFunction(VhdlIdDef *result_type, VhdlSharedArguments *shared)
{
    // Each operator counts as one holder, matched by one Release in its destructor.
    shared->refs++;
    DeclareFunction(result_type, &shared->list, nullptr);
    // Without this bit the destructors would delete a list that other operators still use.
    _operator_token |= 1u << 29;
}

VhdlOperatorId::~VhdlOperatorId()
{
    if (!_args) return;
    // A shared list is only released. Setting _args to null keeps the base destructor, which runs
    // next, from deleting it.
    if ((_operator_token >> 29) & 1) {
        reinterpret_cast<VhdlSharedArguments *>(_args)->Release();
        _args = nullptr;
        return;
    }
    // Formals that belong to someone else stay, and the base destructor deletes just the array.
    if (!((_operator_token >> 28) & 1)) return;
    for (unsigned i = 0; i < _args->Size(); i++) delete (VhdlIdDef *)_args->At(i);
}

// ==== Types ====

VhdlTypeId::~VhdlTypeId()
{
    delete _list;
    ReleaseScope(_local_scope, this);
}

namespace {

Map *TakeMap(Map *old_map, Map *new_map)
{
    // Declaring a type again with the map it already has must not delete that map, hence the
    // comparison.
    if (old_map != new_map) delete old_map;
    return new_map;
}

} // namespace

void VhdlTypeId::DeclareIntegerType()
{
    // In these Declare methods the kind, and the list where there is one, are stored before the
    // implicit operations are declared, so that those are made for the type as it now stands.
    _kind = 1;
    DeclareImplicitOperations();
}

void VhdlTypeId::DeclareRealType()
{
    _kind = 2;
    DeclareImplicitOperations();
}

VhdlIdDef *VhdlTypeId::IndexSubtypeAt(unsigned index) const
{
    // The kind is tested first because _list has several uses: index subtypes for arrays, and
    // literals, units or elements for other types.
    if (!IsArrayType() || !_list || index >= _list->Size()) return nullptr;
    MapIterator iter;
    unsigned position = 0;
    for (iter.First(_list); MapItem *item = iter.Item(); iter.Next(), position++)
        if (position == index) return (VhdlIdDef *)item->Value();
    return nullptr;
}

void VhdlTypeId::DeclarePhysicalType(Map *units)
{
    _list = TakeMap(_list, units);
    // The standard type is recognized by identity and not by name, so a user's own type called
    // time stays an ordinary physical type.
    _kind = (GetStdType("time") == this) ? 10 : 4;
    DeclareImplicitOperations();
}

void VhdlTypeId::DeclareEnumerationType(Map *literals)
{
    _list = TakeMap(_list, literals);
    _kind = 3;
    DeclareImplicitOperations();
}

unsigned VhdlTypeId::NumOfDimensions() const
{
    if (!IsArrayType()) return 0;
    // An array whose map of index subtypes is missing or empty is counted from its declaration
    // instead: array (0 to 3, 0 to 7) has two index constraints and gives 2.
    if (_list && _list->Size()) return _list->Size();
    const auto *full = dynamic_cast<const VhdlFullTypeDecl *>(_decl);
    const auto *array = full ? dynamic_cast<const VhdlArrayTypeDef *>(full->GetTypeDef()) : nullptr;
    return (array && array->GetIndexConstraint()) ? array->GetIndexConstraint()->Size() : 0;
}

void VhdlTypeId::DeclareConstrainedArrayType(Map *index_subtypes, VhdlIdDef *element_type, int /*locally_static*/,
                                             int /*globally_static*/)
{
    _list = TakeMap(_list, index_subtypes);
    _element_type = element_type;
    _kind = 6;
    DeclareImplicitOperations();
}

void VhdlTypeId::DeclareUnconstrainedArrayType(Map *index_subtypes, VhdlIdDef *element_type, int /*locally_static*/,
                                               int /*globally_static*/)
{
    _list = TakeMap(_list, index_subtypes);
    _element_type = element_type;
    _kind = 5;
    DeclareImplicitOperations();
}

// The test for kind 7 in this and the next two methods keeps the literals or index subtypes of
// other types from being taken for record elements.
unsigned VhdlTypeId::NumOfElements() const { return (_kind == 7 && _list) ? _list->Size() : 0; }

VhdlIdDef *VhdlTypeId::GetElement(const char *name) const
{
    return (_kind == 7 && _list && name) ? (VhdlIdDef *)_list->GetValue(name) : nullptr;
}

VhdlIdDef *VhdlTypeId::GetElementAt(unsigned position) const
{
    return (_kind == 7 && _list && position < _list->Size()) ? (VhdlIdDef *)_list->GetValueAt(position) : nullptr;
}

void VhdlTypeId::DeclareRecordType(Map *elements)
{
    _list = TakeMap(_list, elements);
    _kind = 7;
    DeclareImplicitOperations();
}

void VhdlTypeId::DeclareFileType(VhdlIdDef *type)
{
    _type = type;
    _kind = 9;
    DeclareImplicitOperations();
}

void VhdlTypeId::DeclareAccessType(VhdlIdDef *designated_type, unsigned /*locally_static*/,
                                   unsigned /*globally_static*/)
{
    // For an access type _type is the designated type, not a type above it as in DeclareSubtypeOf.
    // Code that follows _type has to look at the kind first.
    _type = designated_type;
    _kind = 8;
    DeclareImplicitOperations();
}

void VhdlTypeId::DeclareSubtypeOf(VhdlIdDef *type)
{
    // A subtype declares no implicit operations, since it uses those of its base type.
    _type = type;
    _kind = 0;
}

void VhdlTypeId::DeclareModeViewType(VhdlIdDef *type)
{
    _type = type;
    _kind = 15;
}

void VhdlSubtypeId::DeclareSubtype(VhdlIdDef *type, VhdlIdDef *resolution_function, unsigned unconstrained,
                                   unsigned locally_static, unsigned globally_static)
{
    _type = type;
    _resolution_function = resolution_function;
    // Bit 2, globally static, is also set by locally_static and stays set once it was. Arguments
    // 0, 1, 0 give 2 + 4 = 6. Bits 0 and 1 are taken anew on each call.
    _flags = (unconstrained & 1) | ((locally_static & 1) << 1) |
             (((_flags >> 2) | locally_static | globally_static) & 1) << 2;
}

unsigned VhdlSubtypeId::IsNaturalSubtype() const { return Name() && Strings::equal(Name(), "natural") ? 1 : 0; }

VhdlTreeNode *VhdlGenericTypeId::TakeActual()
{
    VhdlTreeNode *actual = _actual;
    _actual = nullptr;
    return actual;
}

VhdlProtectedTypeId::~VhdlProtectedTypeId()
{
    delete _generics;
    // The type and its body point at each other. The body's link is cleared only when it still
    // leads here, so a body that was attached to another type is not disturbed.
    if (_body_id && _body_id->GetProtectedTypeId() == this) _body_id->SetProtectedTypeId(nullptr);
}

void VhdlProtectedTypeId::DeclareProtectedType(VhdlProtectedTypeDef *definition, Array *generics)
{
    DRAVIK_ASSERT(!_type_def);
    _kind = 11;
    _type_def = definition;
    SetGenerics(generics);
}

// Sets both directions in one call. Null clears only this side, which is what the body's
// destructor needs: the call does not come back to the identifier being destroyed.
void VhdlProtectedTypeId::SetProtectedTypeBodyId(VhdlIdDef *body)
{
    _body_id = body;
    if (body) body->SetProtectedTypeId(this);
}

void VhdlProtectedTypeId::SetGenerics(Array *generics)
{
    if (!generics) return;
    delete _generics;
    _generics = generics;
}

unsigned VhdlProtectedTypeId::NumOfGenerics() const { return SizeOf(_generics); }

VhdlProtectedTypeBodyId::~VhdlProtectedTypeBodyId()
{
    if (_type_id && _type_id->GetProtectedTypeBodyId() == this) _type_id->SetProtectedTypeBodyId(nullptr);
}

void VhdlProtectedTypeBodyId::DeclareProtectedTypeBody(VhdlProtectedTypeDefBody *definition)
{
    _kind = 12;
    _type_def_body = definition;
}

// ==== Literals, units and elements ====

// A literal is a homograph of other declarations of its name, and of a literal or a
// parameterless function of its own type.
unsigned VhdlEnumerationId::IsHomograph(VhdlIdDef *other, unsigned /*compare_signal_kind*/) const
{
    if (!other || (!other->IsSubprogram() && !other->IsEnumerationLiteral())) return 1;
    // A literal whose type is not yet known is not told apart by type. For literal red of type
    // color, a function red that returns color is a homograph without parameters and is none with
    // one.
    if (_type && !ProfileTypesMatch(_type, other->Type())) return 0;
    return other->NumOfArgs() ? 0 : 1;
}

void VhdlEnumerationId::DeclareEnumerationLiteral(VhdlIdDef *type, unsigned position)
{
    _type = type;
    // The position takes the low 20 bits, so the largest that fits is 1048575. The upper bits hold
    // other flags and are kept.
    _flags = (_flags & ~0xfffffu) | (position & 0xfffffu);
}

void VhdlPhysicalUnitId::DeclarePhysicalUnit(VhdlIdDef *type, uint64_t value)
{
    _type = type;
    _value = value;
}

void VhdlElementId::DeclareRecordElement(VhdlIdDef *type, unsigned /*locally_static*/, unsigned /*globally_static*/)
{
    _type = type;
}

// The position takes the low 25 bits, at most 33554431; the flags above are kept.
void VhdlElementId::SetElementPosition(unsigned position) { _flags = (_flags & ~0x1ffffffu) | (position & 0x1ffffffu); }

// ==== Aliases, attributes and groups ====

unsigned VhdlAliasId::IsHomograph(VhdlIdDef * /*other*/, unsigned /*compare_signal_kind*/) const { return 0; }

VhdlAttributeId::~VhdlAttributeId()
{
    // The specifications that name the attribute outlive it only in the teardown of their
    // units: they forget it first.
    if (_users) {
        // The users are copied first because a specification that forgets its attribute may call
        // RemoveAttributeUser, which would change _users while it is being walked.
        Set users(POINTER_HASH, _users->Size() ? _users->Size() : 1);
        SetIterator iter;
        for (iter.First(_users); iter.Item(); iter.Next()) users.Insert(iter.Item()->Key());
        for (iter.First(&users); iter.Item(); iter.Next())
            if (VhdlAttributeSpec *spec = (VhdlAttributeSpec *)iter.Item()->Key()) spec->ForgetAttribute();
    }
    delete _users;
}

void VhdlAttributeId::AddAttributeUser(VhdlAttributeSpec *spec)
{
    if (!spec) return;
    if (!_users) _users = new Set(POINTER_HASH, 2);
    // Being a set, it counts a specification that is added twice only once.
    _users->Insert(spec);
}

void VhdlAttributeId::RemoveAttributeUser(VhdlAttributeSpec *spec)
{
    if (_users) _users->Remove(spec);
}

unsigned VhdlAttributeId::NumOfAttributeUsers() const { return _users ? _users->Size() : 0; }

// ==== Elements of instantiated packages ====

VhdlScopedPackageInstElement::~VhdlScopedPackageInstElement()
{
    // Only the containers are deleted here; elements reached through the scope are dealt with
    // below.
    delete _elements;
    delete _ports;
    delete _generics;
    // The nested elements, to any depth, then the scope; the actuals stay.
    if (_local_scope) {
        // The elements are collected before any is deleted: the destructor of an identifier
        // undeclares it from its scope, which would change the map under the iterator.
        Array nested(4);
        if (const Map *declarations = _local_scope->DeclArea()) {
            MapIterator iter;
            for (iter.First(declarations); MapItem *item = iter.Item(); iter.Next()) {
                VhdlIdDef *id = (VhdlIdDef *)item->Value();
                // The scope may also show identifiers that were declared elsewhere or are ordinary
                // declarations. Only instance elements declared in this very scope belong to it.
                if (id && id->DeclaringScope() == _local_scope && id->IsPackageInstElement()) nested.InsertLast(id);
            }
        }
        for (unsigned i = 0; i < nested.Size(); i++) delete (VhdlIdDef *)nested.At(i);
        // The owner is cleared before the scope is deleted, so that its destruction does not reach
        // back to an identifier already half destroyed.
        ReleaseScope(_local_scope, this);
        delete _local_scope;
        _local_scope = nullptr;
    }
    _actual = nullptr;
    _alias_target = nullptr;
}

void VhdlScopedPackageInstElement::AddScopedElementByName(const char *name, VhdlIdDef *element)
{
    if (!name) return;
    if (!_elements) _elements = new Map(STRING_HASH, 4);
    _elements->Insert(name, element);
}

void VhdlScopedPackageInstElement::AddScopedPort(VhdlIdDef *port)
{
    if (!_ports) _ports = new Array(2);
    _ports->InsertLast(port);
}

void VhdlScopedPackageInstElement::AddScopedGeneric(VhdlIdDef *generic)
{
    if (!_generics) _generics = new Array(2);
    _generics->InsertLast(generic);
}

// ==== Mode views ====

namespace {

// A copy of the name a mode view indication names a view by: a simple name or an expanded
// name of simple names; null for another name.
VhdlName *CopyViewName(const VhdlName *name)
{
    if (!name) return nullptr;
    if (name->GetClassId() == 0xc0000080u)
        return name->Name() ? VhdlIdRef::Make(Strings::dup(name->Name()), name->Linefile()) : nullptr;
    if (name->GetClassId() != 0xc000002eu) return nullptr;
    // An expanded name is copied from the inside out: for work.pkg.v the prefix work.pkg is copied
    // by a further call, then the suffix v.
    VhdlName *prefix = CopyViewName(name->GetPrefix());
    VhdlName *suffix = prefix ? CopyViewName(name->GetSuffix()) : nullptr;
    // If either half cannot be copied the whole name is given up, and a prefix already copied is
    // deleted so that it does not leak.
    if (!suffix) {
        VhdlTreeNode::DeleteNode(prefix);
        return nullptr;
    }
    VhdlName *copy = new VhdlSelectedName(prefix, suffix);
    copy->SetLinefile(name->Linefile());
    return copy;
}

} // namespace

// Each call builds a new indication, so the caller gets an object apart from the declaration's.
// The answer is null when the identifier is not declared by a mode view declaration or the element
// has no mode there.
VhdlModeViewIndication *VhdlModeViewId::GetModeView(const VhdlIdDef *element) const
{
    const auto *decl = dynamic_cast<const VhdlModeViewDecl *>(GetDecl());
    const VhdlModeViewIndication *mode = decl ? decl->GetElementMode(element) : nullptr;
    if (!mode) return nullptr;
    // May be null when the element has a plain mode and names no view; the mode is then carried by
    // the default branch.
    VhdlName *view = CopyViewName(mode->GetViewName());
    VhdlModeViewIndication *copy;
    // The copy keeps the kind of the original, because a record view and an array view are told
    // apart by their class. Only the default form passes on a mode.
    switch (mode->GetClassId()) {
    case 0xc00000d6u: copy = new VhdlRecordModeViewIndication(view, nullptr); break;
    case 0xc00000d7u: copy = new VhdlArrayModeViewIndication(view, nullptr); break;
    default: copy = new VhdlModeViewIndication(mode->GetMode(), view); break;
    }
    copy->SetLinefile(mode->Linefile());
    return copy;
}
