#include "VhdlDeclaration.h"

#include "Array.h"
#include "HashKinds.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlSpecification.h"
#include "VhdlTokens.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_yacc.h"

namespace {

inline unsigned Mix(unsigned h, unsigned value) { return h * 33 + value; }

// A subtype indication that is a type mark alone (a simple or a selected name).
unsigned IsTypeMarkAlone(const VhdlTreeNode *subtype)
{
    const unsigned tag = subtype ? subtype->GetClassId() : 0;
    return tag == 0xc0000080u || tag == 0xc000002eu;
}

inline unsigned TagHash(const VhdlTreeNode *node) { return HashNumber((const void *)(uintptr_t)node->GetClassId()); }

constexpr unsigned kProtectedTypeIdTag = 0xc00000acu;
constexpr unsigned kProtectedTypeBodyIdTag = 0xc00000afu;
constexpr unsigned kRealTag = 0xc0000078u;

// Whether a range holds a real literal: its type is then a floating-point type.
unsigned HoldsRealLiteral(const VhdlTreeNode *range)
{
    Array pending(8);
    pending.InsertLast(range);
    VhdlChildren children;
    while (pending.Size()) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)pending.RemoveLast();
        if (!node) continue;
        if (node->GetClassId() == kRealTag) return 1;
        children.Reset();
        node->CollectChildren(children);
        for (unsigned i = 0; i < children.Size(); i++)
            if (const VhdlTreeNode *child = children.NodeAt(i)) pending.InsertLast(child);
    }
    return 0;
}

// A map of the identifiers of a list by name, in order; each gets its position.
Map *IdsByName(const Array *ids, void (*position)(VhdlIdDef *, unsigned, VhdlIdDef *), VhdlIdDef *type)
{
    Map *map = new Map(STRING_HASH, ids && ids->Size() ? ids->Size() : 2);
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        VhdlIdDef *id = (VhdlIdDef *)ids->At(i);
        if (!id || !id->Name()) continue;
        map->Insert(id->Name(), id, 0, 1);
        if (position) position(id, i, type);
    }
    return map;
}

void DeclareRecordTypes(VhdlIdDef *id, Array *ids)
{
    for (unsigned i = 0; ids && i < ids->Size(); i++)
        if (VhdlIdDef *element = (VhdlIdDef *)ids->At(i)) element->DeclareRecordElement(id, 0, 0);
}

// Whether a constant of a package is deferred: its declaration there gives no value.
unsigned IsDeferredConstant(const VhdlIdDef *constant)
{
    const VhdlScope *scope = constant->DeclaringScope();
    const VhdlIdDef *owner = scope ? scope->GetOwner() : nullptr;
    const VhdlPrimaryUnit *unit = owner ? owner->GetPrimaryUnit() : nullptr;
    const Array *decls = unit ? unit->GetDeclPart() : nullptr;
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VhdlDeclaration *decl = (const VhdlDeclaration *)decls->At(i);
        const Array *ids = (decl && decl->GetClassId() == 0xc000001bu) ? decl->GetIds() : nullptr;
        for (unsigned k = 0; ids && k < ids->Size(); k++)
            if (ids->At(k) == constant) return decl->GetInitialValue() ? 0 : 1;
    }
    return 1;
}

// Whether a subtype indication is the bare name of an unconstrained array type, or of a subtype
// of one that adds no index constraint (VHDL-2008's std_logic_vector, '(resolved)
// std_ulogic_vector').
// The identifier a subtype indication that is a simple name finds; null for other indications.
const VhdlIdDef *SimpleMark(const VhdlSubtypeIndication *subtype)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    return (subtype && subtype->GetClassId() == 0xc0000080u && subtype->Name() && scope) ? scope->Find(subtype->Name()) : nullptr;
}

// NamesUnconstrainedArrayType of the identifier the indication's simple name finds.
unsigned MarksUnconstrainedArrayType(const VhdlIdDef *mark)
{
    for (unsigned depth = 0; mark && mark->IsSubtype() && depth < 64; depth++) {
        if (mark->IsAlias() || mark->IsPackageInstElement()) return 0;
        const VhdlDeclaration *decl = mark->GetDecl();
        const VhdlSubtypeIndication *indication = decl ? decl->GetSubtypeIndication() : nullptr;
        const unsigned tag = indication ? indication->GetClassId() : 0;
        // A range, or an index constraint on the type mark after a resolution indication
        // ('(resolved) std_ulogic_vector(7 downto 0)'), constrains the subtype.
        if (tag == 0xc0000067u && (static_cast<const VhdlExplicitSubtypeIndication *>(indication)->GetRangeConstraint() ||
                                   (indication->TypeMark() && indication->TypeMark()->GetClassId() == 0xc0000009u)))
            return 0;
        if (tag != 0xc0000067u && tag != 0xc0000080u && tag != 0xc000002eu) return 0;
        mark = VhdlDeclaration::TypeOf(indication);
    }
    return mark && mark->IsType() && !mark->IsSubtype() && !mark->IsAlias() && !mark->IsPackageInstElement() &&
           mark->IsUnconstrainedArrayType();
}

unsigned NamesUnconstrainedArrayType(const VhdlSubtypeIndication *subtype)
{
    return MarksUnconstrainedArrayType(SimpleMark(subtype));
}

// Whether a subtype indication constrains only the index ranges of an unconstrained array type
// whose elements are of an unconstrained array type (VHDL-2008 'mem(0 to 3)' of bit_vector
// elements): the elements keep no bounds.
unsigned ConstrainsOnlyTheOuterIndex(const VhdlSubtypeIndication *subtype)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!subtype || subtype->GetClassId() != 0xc0000009u || !scope) return 0;
    const VhdlName *prefix = static_cast<const VhdlIndexedName *>(subtype)->GetPrefix();
    const Array *constraint = static_cast<const VhdlIndexedName *>(subtype)->GetAssocList();
    const VhdlIdDef *mark = (prefix && prefix->GetClassId() == 0xc0000080u && prefix->Name()) ? scope->Find(prefix->Name()) : nullptr;
    if (!mark || !mark->IsType() || mark->IsSubtype() || mark->IsAlias() || mark->IsPackageInstElement() ||
        !mark->IsUnconstrainedArrayType() || !constraint || !constraint->Size())
        return 0;
    for (unsigned i = 0; i < constraint->Size(); i++) {
        const VhdlTreeNode *range = (const VhdlTreeNode *)constraint->At(i);
        // (open leaves the index range unconstrained too; a name may be a subtype or a range.)
        if (!range || range->GetClassId() != 0xc0000063u) return 0;
    }
    const VhdlDeclaration *decl = mark->GetDecl();
    const VhdlTypeDef *definition =
        (decl && decl->GetClassId() == 0xc0000092u) ? static_cast<const VhdlFullTypeDecl *>(decl)->GetTypeDef() : nullptr;
    if (!definition || definition->GetClassId() != 0xc0000008u) return 0;
    return NamesUnconstrainedArrayType(static_cast<const VhdlArrayTypeDef *>(definition)->GetElementSubtypeIndication());
}

// Whether a subtype indication is the bare name of a record type of an element whose own
// indication leaves it unconstrained (VHDL-2008).
// (Of the identifier the indication's simple name finds.)
unsigned MarksUnconstrainedRecordType(const VhdlIdDef *mark)
{
    if (!mark || !mark->IsType() || mark->IsSubtype() || mark->IsAlias() || mark->IsPackageInstElement() ||
        !mark->IsRecordType())
        return 0;
    for (unsigned i = 0; i < mark->NumOfElements(); i++) {
        const VhdlIdDef *element = mark->GetElementAt(i);
        const VhdlTreeNode *indication = element ? element->GetSubtypeIndication() : nullptr;
        if (indication && NamesUnconstrainedArrayType(dynamic_cast<const VhdlSubtypeIndication *>(indication))) return 1;
    }
    return 0;
}

// Whether the subtype indication of a signal or a variable leaves it unconstrained: it names an
// unconstrained array type or a record type of an unconstrained element, or constrains only
// the outer index (the simple name looked up once for the first two).
unsigned LeavesObjectUnconstrained(const VhdlSubtypeIndication *subtype)
{
    const VhdlIdDef *mark = SimpleMark(subtype);
    return MarksUnconstrainedArrayType(mark) || MarksUnconstrainedRecordType(mark) || ConstrainsOnlyTheOuterIndex(subtype);
}

// The type of the object declaration being built, which its base part works out for the
// initial value and the declaration of each class then gives its identifiers: the class's
// constructor follows the base part's at once, with nothing declared between.
struct {
    const VhdlDeclaration *decl;
    VhdlIdDef *type;
} s_object_type = {nullptr, nullptr};

} // namespace

// Whether the elements of a composite type, at any depth of arrays and records, include a file or
// an access type (a type of them is no value that can be copied or written out).
unsigned VhdlDeclaration::HasFileOrAccessElement(const VhdlIdDef *type)
{
    const VhdlIdDef *kind = VhdlName::KnownType(type);
    // Arrays of arrays down to a scalar or a record (most composites) are followed without a
    // search of their own.
    for (unsigned depth = 0; kind && kind->IsArrayType() && depth < 64; depth++) {
        const VhdlIdDef *element = VhdlName::KnownType(kind->ElementType());
        if (!element) return 0;
        if (element->IsFileType() || element->IsAccessType()) return 1;
        if (!element->IsArrayType() && !element->IsRecordType()) return 0;
        kind = element;
    }
    if (!kind || !(kind->IsArrayType() || kind->IsRecordType())) return 0;
    Set visited(POINTER_HASH, 8);
    Array pending(4);
    pending.InsertLast(kind);
    while (pending.Size()) {
        const VhdlIdDef *composite = (const VhdlIdDef *)pending.RemoveLast();
        if (!visited.Insert(composite)) continue;
        const unsigned n = composite->IsArrayType() ? 1 : composite->NumOfElements();
        for (unsigned i = 0; i < n; i++) {
            const VhdlIdDef *element = composite->IsArrayType() ? composite->ElementType() : composite->GetElementAt(i);
            const VhdlIdDef *part = VhdlName::KnownType(element && composite->IsRecordType() ? element->Type() : element);
            if (!part) continue;
            if (part->IsFileType() || part->IsAccessType()) return 1;
            if (part->IsArrayType() || part->IsRecordType()) pending.InsertLast(part);
        }
    }
    return 0;
}

void VhdlDeclaration::CheckRegionCompleted(const VhdlScope *scope)
{
    const VhdlIdDef *owner = scope ? scope->GetOwner() : nullptr;
    // (An unlabelled process owns no identifier, yet completes its declarations as a labelled one.)
    if (!owner && !(scope && (scope->GetFlags() & VHDL_SCOPE_PROCESS))) return;
    // A subprogram of a region's own declarations, not an interface subprogram of its owner's
    // generics nor an instance of a generic subprogram.
    auto WantsBody = [](const VhdlIdDef *id, const VhdlIdDef *region_owner) {
        if (id->IsAlias() || id->IsPackageInstElement() || !id->IsSubprogram() || id->IsPredefinedOperator() ||
            id->IsGeneric() || id->GetBody() || !id->Name() || (id->GetSpec() && id->GetSpec()->IsInstance()))
            return 0;
        const Array *generics = region_owner ? region_owner->GetGenerics() : nullptr;
        for (unsigned i = 0; generics && i < generics->Size(); i++)
            if (generics->At(i) == id) return 0;
        return 1;
    };
    // (A protected type's region closes before its type is declared: any type owner is left.)
    const unsigned declares_bodies = !owner || (!owner->IsPackage() && !owner->IsPackageBody() && !owner->IsEntity() &&
                                                !owner->IsType() && !owner->IsProtectedTypeBody());
    MapIterator iter;
    for (iter.First(scope->DeclArea()); scope->DeclArea() && iter.Item(); iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Value();
        // (Aliases and package-instance elements are judged where they stand for: they are
        // asked nothing else, as their answers come through the identifiers they stand for.)
        if (!id || id->DeclaringScope() != scope || id->IsAlias() || id->IsPackageInstElement()) continue;
        // Only types and subprograms can be reported; most entries are neither, or are
        // predefined operators.
        if (!(id->IsType() || id->IsSubprogram()) || id->IsPredefinedOperator()) continue;
        if (id->IsType() && id->IsIncompleteType() && id->Name())
            id->Error("missing full type definition for '%s'", id->Name());
        else if (declares_bodies && WantsBody(id, owner))
            id->Error("subprogram '%s' does not have a body", id->Name());
    }
    const VhdlScope *extended = scope->GetExtendedScope();
    const VhdlIdDef *entity = extended ? extended->GetOwner() : nullptr;
    if (!entity || !entity->IsEntity()) return;
    for (iter.First(extended->DeclArea()); extended->DeclArea() && iter.Item(); iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Value();
        if (id && id->DeclaringScope() == extended && WantsBody(id, entity))
            id->Error("subprogram '%s' does not have a body", id->Name());
    }
}

unsigned VhdlDeclaration::IsDeferredConstantOrTwin(const VhdlIdDef *constant)
{
    if (!constant || !constant->IsConstant() || constant->IsAlias() || constant->IsPackageInstElement()) return 0;
    // Deferred constants are declared in packages only.
    auto Deferred = [](const VhdlIdDef *id) {
        const VhdlScope *scope = id ? id->DeclaringScope() : nullptr;
        const VhdlIdDef *owner = scope ? scope->GetOwner() : nullptr;
        return owner && owner->IsPackage() && IsDeferredConstant(id);
    };
    return Deferred(constant) || Deferred(constant->GetConstantTwin());
}

namespace {

// The type of an object declaration is one its class may hold (message at the declaration).
void CheckObjectType(const VhdlDeclaration *decl, const VhdlIdDef *type, unsigned object_class, unsigned shared)
{
    const VhdlIdDef *kind = VhdlName::KnownType(type);
    if (!decl || !kind) return;
    const unsigned special = kind->IsFileType() || kind->IsAccessType() || kind->IsProtectedType() ||
                             ((object_class == 358 || object_class == 301) && VhdlDeclaration::HasFileOrAccessElement(kind));
    if (object_class == 358 && special) decl->Error("signal declaration cannot be of a file type, access type or protected type");
    else if (object_class == 301 && special) decl->Error("constant declaration cannot be of a file type, access type or protected type");
    else if (object_class == 373 && kind->IsFileType()) decl->Error("variable declaration cannot be of a file type");
    else if (object_class == 373 && shared && !kind->IsProtectedType() && VhdlTreeNode::IsVhdl2008())
        decl->Error("shared variables must be of a protected type");
}

// Whether a subtype, or a subtype it is declared from, names a resolution function.
unsigned NamesResolution(const VhdlIdDef *type)
{
    const VhdlIdDef *step = type;
    for (unsigned depth = 0; step && step->IsSubtype() && depth < 64; depth++) {
        const VhdlDeclaration *decl = step->GetDecl();
        const VhdlSubtypeIndication *indication = decl ? decl->GetSubtypeIndication() : nullptr;
        if (step->GetResolutionFunction() ||
            (indication && indication->GetClassId() == 0xc0000067u &&
             static_cast<const VhdlExplicitSubtypeIndication *>(indication)->GetResolutionFunction()))
            return 1;
        step = indication ? VhdlDeclaration::TypeOf(indication) : step->Type();
    }
    return 0;
}

// Whether some scalar part of a value of the subtype has no resolution: neither its own subtype
// nor a composite holding it names one. A type not known here counts as resolved.
unsigned HasUnresolvedScalar(const VhdlIdDef *type, unsigned depth)
{
    if (!type || depth > 64 || NamesResolution(type)) return 0;
    const VhdlIdDef *base = VhdlName::KnownType(type);
    if (!base || base->IsGenericType()) return 0;
    if (base->IsScalarType()) return 1;
    if (base->IsArrayType()) return HasUnresolvedScalar(base->ElementType(), depth + 1);
    if (base->IsRecordType()) {
        for (unsigned i = 0; i < base->NumOfElements(); i++) {
            const VhdlIdDef *element = base->GetElementAt(i);
            if (element && HasUnresolvedScalar(element->Type(), depth + 1)) return 1;
        }
    }
    return 0;
}

// A guarded signal (one declared bus or register) is resolved in every scalar part.
void CheckGuardedSignalResolved(const VhdlTreeNode *decl, const VhdlSubtypeIndication *indication,
                                const VhdlIdDef *type, unsigned signal_kind)
{
    if (!decl || (signal_kind != VHDL_BUS && signal_kind != VHDL_REGISTER)) return;
    if (indication && indication->GetClassId() == 0xc0000067u &&
        static_cast<const VhdlExplicitSubtypeIndication *>(indication)->GetResolutionFunction())
        return;
    if (HasUnresolvedScalar(type, 0)) decl->Error("guarded signal declaration of a scalar type should have a resolution function");
}

// Whether a function resolves values of the type: one parameter, a one-dimensional array of
// the type's elements, and a result of the type (a type not known here counts as the type).
unsigned ResolvesType(const VhdlIdDef *function, const VhdlIdDef *resolved)
{
    if (!function->IsFunction() || function->NumOfArgs() != 1 || !function->GetArg(0)) return 0;
    const VhdlIdDef *result = VhdlName::KnownType(function->Type());
    const VhdlIdDef *formal = VhdlName::KnownType(function->GetArg(0)->Type());
    if (!formal) return !result || result == resolved;
    if (!formal->IsArrayType() || formal->NumOfDimensions() != 1) return 0;
    const VhdlIdDef *element = VhdlName::KnownType(formal->ElementType());
    return (!result || result == resolved) && (!element || element == resolved);
}

// A resolution function named by a simple name resolves the type of its subtype indication: the
// one visible identifier of the name is such a function, or one of several overloads is.
void CheckResolutionFunction(const VhdlName *resolution, const VhdlIdDef *type)
{
    const VhdlIdDef *resolved = VhdlName::KnownType(type);
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!resolution || resolution->GetClassId() != 0xc0000080u || !resolution->Name() || *resolution->Name() == '\\' ||
        !resolved || !type->Name() || resolved->IsGenericType() || resolved->IsAccessType() || resolved->IsFileType() || !scope)
        return;
    Set visible(POINTER_HASH, 4);
    scope->FindAllVisible(resolution->Name(), visible, 0);
    const VhdlIdDef *kept[8];
    unsigned count = 0;
    SetIterator iter;
    for (iter.First(&visible); iter.Item(); iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
        // Aliases, instance elements and generics answer for what they stand for: not judged.
        if (!id || id->IsAlias() || id->IsPackageInstElement() || id->IsGeneric()) return;
        if (visible.Size() > 1 && !ResolvesType(id, resolved)) continue;
        if (count < 8) kept[count] = id;
        count++;
    }
    if (count == 1) {
        const VhdlIdDef *id = kept[0];
        if (!id->IsSubprogram() || id->NumOfArgs() != 1) {
            resolution->Error("'%s' is not a (resolution) function", resolution->Name());
        } else if (!ResolvesType(id, resolved)) {
            resolution->Error("'%s' is not a valid resolution function for type '%s'", resolution->Name(), type->Name());
        } else if (!id->GetArg(0)->IsConstant()) {
            resolution->Error("formal '%s' for resolution function '%s' is not a constant", id->GetArg(0)->Name(), resolution->Name());
        } else if (id->GetSpec() && id->GetSpec()->IsImpure()) {
            resolution->Error("resolution function '%s' cannot be an impure function", resolution->Name());
        }
        return;
    }
    if (!scope->SeesEveryName()) return;
    resolution->Error("'%s' has %d possible matching identifiers", resolution->Name(), (int)count);
    for (unsigned i = count < 8 ? count : 8; i-- > 0;)
        kept[i]->Info("%s match for '%s' found here", i ? "another" : "first", kept[i]->Name());
}

// The base type a type mark of a signature names by a simple name; null when it is not known.
const VhdlIdDef *SignatureMarkType(const VhdlTreeNode *mark, const VhdlScope *scope)
{
    const char *name = (mark && mark->GetClassId() == 0xc0000080u) ? static_cast<const VhdlName *>(mark)->Name() : nullptr;
    const VhdlIdDef *id = (name && *name != '\\') ? scope->Find(name) : nullptr;
    if (!id || id->IsAlias() || id->IsPackageInstElement() || !(id->IsType() || id->IsSubtype())) return nullptr;
    return VhdlName::KnownType(id);
}

// Whether a subprogram or an enumeration literal has the profile of a signature: the parameter
// types and the result type given (a type not known here fits any).
unsigned HasProfile(const VhdlIdDef *id, const VhdlIdDef *const *params, unsigned count, const VhdlIdDef *result,
                    unsigned has_result, unsigned exact = 0)
{
    auto Fits = [exact](const VhdlIdDef *type, const VhdlIdDef *wanted) {
        const VhdlIdDef *known = VhdlName::KnownType(type);
        return known ? known == wanted : !exact;
    };
    if (id->IsEnumerationLiteral()) return !count && has_result && Fits(id->Type(), result);
    if (id->NumOfArgs() != count || has_result != (id->IsFunction() ? 1u : 0u)) return 0;
    for (unsigned i = 0; i < count; i++) {
        const VhdlIdDef *arg = id->GetArg(i);
        if (arg && !Fits((arg->IsType() || arg->IsSubtype()) ? arg : arg->Type(), params[i])) return 0;
    }
    return !has_result || Fits(id->Type(), result);
}

// Aliases, instance elements and generics answer for what they stand for, and what is neither
// a subprogram nor a literal has no profile: not judged by an alias's signature.
unsigned NotJudgedBySignature(const VhdlIdDef *id)
{
    return !id || id->IsAlias() || id->IsPackageInstElement() || id->IsGeneric() ||
           !(id->IsSubprogram() || id->IsEnumerationLiteral());
}

// A key of a profile as HasProfile compares it: the number of parameters, whether there is a
// result, the parameter types and the result type.
uintptr_t ProfileKey(unsigned count, unsigned has_result, const VhdlIdDef *const *types, const VhdlIdDef *result)
{
    auto Mix = [](uintptr_t key, uintptr_t part) { return key ^ (part + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2)); };
    uintptr_t key = Mix(count, has_result);
    for (unsigned i = 0; i < count; i++) key = Mix(key, (uintptr_t)types[i]);
    if (has_result) key = Mix(key, (uintptr_t)result);
    return key ? key : 1;
}

// What the identifiers visible under a name give the signatures of aliases of it: passes when
// some identifier is not judged (an alias, an instance element, a generic, neither a
// subprogram nor a literal: every signature fits); else the subprograms and
// literals by ProfileKey, or no keys when some profile has a type not known (which fits any).
struct SignatureProfiles {
    const VhdlScope *scope = nullptr;
    unsigned long lookups = 0, removals = 0;
    unsigned name_changes = 0;
    unsigned hash = 0;
    char *name = nullptr;
    unsigned indexed = 0; // whether passes, keys and seen are made
    unsigned passes = 0;
    Map *keys = nullptr;  // ProfileKey -> identifier, several to a key
    Set *seen = nullptr;  // the identifiers visible that keys was made of
    void Drop()
    {
        Strings::free(name);
        name = nullptr;
        delete keys;
        keys = nullptr;
        delete seen;
        seen = nullptr;
        indexed = 0;
    }
    void Stamp()
    {
        lookups = VhdlScope::LookupChanges();
        removals = VhdlScope::Removals();
        name_changes = VhdlScope::NameChanges(hash);
    }
    // Enters a visible identifier; once one passes or has a profile that cannot be keyed, no
    // keys are kept.
    void Add(const VhdlIdDef *id)
    {
        if (passes || !keys) return;
        if (NotJudgedBySignature(id)) {
            passes = 1;
            return;
        }
        const VhdlIdDef *types[16];
        const unsigned literal = id->IsEnumerationLiteral();
        const unsigned count = literal ? 0 : id->NumOfArgs();
        const unsigned has_result = literal || id->IsFunction();
        const VhdlIdDef *result = has_result ? VhdlName::KnownType(id->Type()) : nullptr;
        unsigned known = count <= 16 && (!has_result || result);
        for (unsigned i = 0; known && i < count; i++) {
            const VhdlIdDef *arg = id->GetArg(i);
            types[i] = arg ? VhdlName::KnownType((arg->IsType() || arg->IsSubtype()) ? arg : arg->Type()) : nullptr;
            known = types[i] ? 1 : 0;
        }
        if (!known) {
            delete keys;
            keys = nullptr;
            return;
        }
        keys->Insert((void *)ProfileKey(count, has_result, types, result), id, 0, 1);
    }
};

// The answers of ProfilesOf for a few recent scopes and names. Each holds while the counts of
// VhdlScope's kept look-ups stand (what FindAllVisible collects is then unchanged), and the
// types a kept profile's key is made of are known: a known type stays the type it is. When
// only declarations of the name (or of one sharing its count) were made since, with nothing
// taken out, the new ones visible are entered (VhdlScope::FindNewVisible).
SignatureProfiles s_profiles[16];

const SignatureProfiles *ProfilesOf(const VhdlScope *scope, const char *name)
{
    const unsigned hash = StringKeyHash(name);
    SignatureProfiles &kept = s_profiles[(hash ^ (unsigned)((uintptr_t)scope >> 4)) & 15];
    const unsigned same = kept.scope == scope && kept.hash == hash && kept.name && Strings::equal(kept.name, name) &&
                          kept.lookups == VhdlScope::LookupChanges();
    if (same && kept.indexed && kept.name_changes == VhdlScope::NameChanges(hash)) return &kept;
    if (same && kept.indexed && kept.removals == VhdlScope::Removals()) {
        Set added(POINTER_HASH, 4);
        scope->FindNewVisible(name, added, *kept.seen);
        SetIterator iter;
        for (iter.First(&added); iter.Item(); iter.Next()) {
            kept.seen->Insert(iter.Item()->Key());
            kept.Add((const VhdlIdDef *)iter.Item()->Key());
        }
        kept.Stamp();
        return &kept;
    }
    if (!same) {
        // The first question of the name in the scope (since a change of the scopes): answered
        // by a search, the index made at the next one.
        kept.Drop();
        kept.scope = scope;
        kept.hash = hash;
        kept.name = Strings::dup(name);
        kept.Stamp();
        return nullptr;
    }
    delete kept.keys;
    delete kept.seen;
    kept.Stamp();
    kept.indexed = 1;
    kept.seen = new Set(POINTER_HASH, 8);
    scope->FindAllVisible(name, *kept.seen, 0);
    kept.passes = 0;
    kept.keys = new Map(NUMBER_HASH, kept.seen->Size());
    SetIterator iter;
    for (iter.First(kept.seen); iter.Item(); iter.Next()) kept.Add((const VhdlIdDef *)iter.Item()->Key());
    return &kept;
}

// The base types a signature names, when each of them is known.
struct SignatureTypes {
    const VhdlIdDef *params[16];
    const VhdlIdDef *result = nullptr;
    unsigned count = 0, has_result = 0;

    unsigned Read(const VhdlSignature *signature, const VhdlScope *scope)
    {
        const Array *marks = signature->GetTypeMarks();
        count = marks ? marks->Size() : 0;
        if (count > 16) return 0;
        for (unsigned i = 0; i < count; i++)
            if (!(params[i] = SignatureMarkType((const VhdlTreeNode *)marks->At(i), scope))) return 0;
        has_result = signature->GetReturnType() ? 1 : 0;
        result = has_result ? SignatureMarkType(signature->GetReturnType(), scope) : nullptr;
        return !has_result || result;
    }
};

// The identifiers a designator with a signature may denote: those visible under a simple name, a
// character literal or an operator symbol, or those a package declares under the suffix of an
// expanded name. 0 for a designator of another form.
unsigned SignatureCandidates(const VhdlName *designator, const VhdlScope *scope, Set &found)
{
    const unsigned tag = designator ? designator->GetClassId() : 0;
    auto Simple = [](const VhdlName *name) {
        const unsigned kind = name ? name->GetClassId() : 0;
        return (kind == 0xc0000080u || kind == 0xc0000038u || kind == 0xc000009cu) && name->Name() && *name->Name() != '\\';
    };
    if (Simple(designator)) {
        scope->FindAllVisible(designator->Name(), found, 0);
        return 1;
    }
    if (tag != 0xc000002eu) return 0;
    const VhdlName *prefix = designator->GetPrefix(), *suffix = designator->GetSuffix();
    const VhdlIdDef *owner = prefix ? prefix->FindByName(scope) : nullptr;
    if (!owner || !owner->IsPackage() || owner->IsAlias() || !owner->LocalScope() || !Simple(suffix)) return 0;
    owner->LocalScope()->FindAllLocal(suffix->Name(), found);
    return 1;
}

// The signature of an aliased subprogram or enumeration literal named by a simple name, a
// character literal or an operator symbol is the profile of one of those visible; by an expanded
// name, of one the package declares.
void CheckSignatureMatches(const VhdlName *aliased)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!aliased || aliased->GetClassId() != 0xc000000cu || !scope) return;
    const VhdlName *designator = static_cast<const VhdlSignaturedName *>(aliased)->GetPrefix();
    const VhdlSignature *signature = static_cast<const VhdlSignaturedName *>(aliased)->GetSignature();
    const unsigned tag = designator ? designator->GetClassId() : 0;
    if (tag == 0xc000002eu && signature) {
        // Of a package by an expanded name: the package's declarations of the suffix.
        Set declared(POINTER_HASH, 8);
        SignatureTypes types;
        if (!SignatureCandidates(designator, scope, declared) || !declared.Size() || !types.Read(signature, scope)) return;
        SetIterator iter;
        for (iter.First(&declared); iter.Item(); iter.Next()) {
            const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
            if (NotJudgedBySignature(id) || HasProfile(id, types.params, types.count, types.result, types.has_result)) return;
        }
        const char *suffix = designator->GetSuffix() ? designator->GetSuffix()->Name() : nullptr;
        if (suffix && scope->SeesEveryName()) aliased->Error("'%s' has %d possible matching identifiers", suffix, 0);
        return;
    }
    const char *name = (tag == 0xc0000080u || tag == 0xc0000038u || tag == 0xc000009cu) ? designator->Name() : nullptr;
    if (!name || *name == '\\' || !signature) return;
    SignatureTypes types;
    if (!types.Read(signature, scope)) return;
    const unsigned count = types.count, has_result = types.has_result;
    const VhdlIdDef *const *params = types.params;
    const VhdlIdDef *result = types.result;
    const SignatureProfiles *profiles = ProfilesOf(scope, name);
    if (profiles && (profiles->passes || !profiles->seen->Size())) return;
    if (profiles && profiles->keys) {
        const uintptr_t key = ProfileKey(count, has_result, params, result);
        for (MapItem *item = profiles->keys->GetItem((void *)key); item; item = profiles->keys->GetNextSameKeyItem(item))
            if (HasProfile((const VhdlIdDef *)item->Value(), params, count, result, has_result)) return;
    } else {
        // Each visible identifier is tried (not indexed, or some profile has a type not known).
        Set visible(POINTER_HASH, 8);
        scope->FindAllVisible(name, visible, 0);
        if (!visible.Size()) return;
        SetIterator iter;
        for (iter.First(&visible); iter.Item(); iter.Next()) {
            const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
            if (NotJudgedBySignature(id) || HasProfile(id, params, count, result, has_result)) return;
        }
    }
    if (scope->SeesEveryName()) aliased->Error("'%s' has %d possible matching identifiers", name, 0);
}

// What an alias or a package-instance element of a subprogram or literal stands for; null when
// that is not known.
const VhdlIdDef *SignedFor(const VhdlIdDef *id)
{
    for (unsigned depth = 0; id && depth < 1000 && (id->IsAlias() || id->IsPackageInstElement()); depth++)
        id = id->IsAlias() ? id->GetAliasTarget() : id->GetInstanceElement();
    return (id && !id->IsAlias() && !id->IsPackageInstElement()) ? id : nullptr;
}

// The questions VhdlName::CheckUseClauseConflict answered with no conflict for a type mark,
// kept by the scope the name's look-up is first added to (the scopes below it declare none of
// the name, use no package and extend no scope: asked there, the question is that scope's),
// the name and the identifier found. A kept answer holds while the counts of VhdlScope's kept
// look-ups stand: each change of what FindAllVisible collects under the name or of the scopes
// the identifiers collected are declared in moves them; what those identifiers stand for
// (aliases, instance elements) is set before they are declared.
struct KeptNoConflict {
    const VhdlScope *scope = nullptr;
    const VhdlIdDef *found = nullptr;
    unsigned long lookups = 0;
    unsigned name_changes = 0;
    unsigned hash = 0;
};
KeptNoConflict s_no_conflicts[256];

unsigned UseClauseConflict(const VhdlName *mark, const VhdlIdDef *found)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    const char *name = mark->Name();
    // A name declared around its use (most are) is judged by its scope alone: no conflict.
    const VhdlScope *declaring = found->DeclaringScope();
    if (!declaring || scope->IsWithin(declaring)) return 0;
    const unsigned hash = StringKeyHash(name);
    const VhdlScope *region = scope->FirstAddingTo(name);
    KeptNoConflict &kept = s_no_conflicts[(hash ^ (unsigned)((uintptr_t)region >> 4) * 0x9e3779b1u) & 255];
    if (kept.scope == region && kept.found == found && kept.hash == hash && kept.lookups == VhdlScope::LookupChanges() &&
        kept.name_changes == VhdlScope::NameChanges(hash) && found->Name() && Strings::equal(found->Name(), name))
        return 0;
    // A name that makes one identifier visible makes no conflict (most type marks).
    if (scope->SoleVisible(name, hash) != found && VhdlName::CheckUseClauseConflict(mark, name, found)) return 1;
    kept.scope = region;
    kept.found = found;
    kept.hash = hash;
    kept.lookups = VhdlScope::LookupChanges();
    kept.name_changes = VhdlScope::NameChanges(hash);
    return 0;
}

} // namespace

VhdlIdDef *VhdlSignatureTarget(const VhdlName *signatured)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!signatured || signatured->GetClassId() != 0xc000000cu || !scope) return nullptr;
    const VhdlSignature *signature = static_cast<const VhdlSignaturedName *>(signatured)->GetSignature();
    Set visible(POINTER_HASH, 8);
    if (!SignatureCandidates(signatured->GetPrefix(), scope, visible)) return nullptr;
    SignatureTypes types;
    if (!signature || !types.Read(signature, scope)) return nullptr;
    // The one declaration of the profile (an explicit one hides a predefined operator); what an
    // alias or instance element stands for answers for it.
    VhdlIdDef *match = nullptr;
    unsigned matches = 0, explicit_matches = 0;
    SetIterator iter;
    for (iter.First(&visible); iter.Item(); iter.Next()) {
        VhdlIdDef *id = (VhdlIdDef *)iter.Item()->Key();
        const VhdlIdDef *stands_for = SignedFor(id);
        if (!id || (id->IsGeneric() && !id->IsEnumerationLiteral()) || (!stands_for && (id->IsAlias() || id->IsPackageInstElement())))
            return nullptr;
        if (!stands_for->IsSubprogram() && !stands_for->IsEnumerationLiteral()) continue;
        if (!HasProfile(stands_for, types.params, types.count, types.result, types.has_result, 1)) continue;
        matches++;
        if (stands_for->IsPredefinedOperator()) {
            if (!explicit_matches && !match) match = id;
            continue;
        }
        if (!explicit_matches++) match = id;
    }
    if (explicit_matches > 1 || (!explicit_matches && matches > 1)) return nullptr;
    return match;
}

// ==== The base ====

namespace {

// The index constraint that a subtype indication writes for the first level of its type mark
// (T(r)(e) constrains T's index by r), with the name of that mark; null when it writes none.
const Array *OuterIndexConstraint(const VhdlSubtypeIndication *indication, const VhdlName *&mark)
{
    const VhdlName *name = indication ? indication->TypeMark() : nullptr;
    for (unsigned depth = 0; name && name->GetClassId() == 0xc0000009u && depth < 10000; depth++) {
        const VhdlName *prefix = name->GetPrefix();
        if (!prefix || prefix->GetClassId() != 0xc0000009u) {
            mark = prefix;
            return static_cast<const VhdlIndexedName *>(name)->GetAssocList();
        }
        name = prefix;
    }
    mark = name;
    return nullptr;
}

// Whether the index of an array type or subtype is constrained already: a constrained array
// type, or a subtype whose indication (or that of a subtype it names) gives the index a range.
// An open range leaves it unconstrained; what is not known for certain counts as unconstrained.
unsigned IndexConstrained(const VhdlIdDef *id)
{
    for (unsigned depth = 0; id && depth < 1000; depth++) {
        const VhdlIdDef *type = VhdlName::KnownType(id);
        if (id->IsAlias() || id->IsPackageInstElement() || !type || !type->IsArrayType() || type->IsAccessType()) return 0;
        if (!id->IsSubtype()) return id->IsConstrainedArrayType();
        const VhdlDeclaration *decl = id->GetDecl();
        const VhdlName *mark = nullptr;
        const Array *constraint = OuterIndexConstraint(decl ? decl->GetSubtypeIndication() : nullptr, mark);
        if (constraint) {
            const VhdlDiscreteRange *first = constraint->Size() ? (const VhdlDiscreteRange *)constraint->At(0) : nullptr;
            return first && !first->IsOpen();
        }
        if (!decl || !mark || id->Type() == id) return 0;
        id = id->Type();
    }
    return 0;
}

// The constraint lists that a subtype indication writes after its type mark, first level first
// (T(r)(e): r, then e), at most max of them; their number. mark is the type mark itself.
unsigned ConstraintLevels(const VhdlTreeNode *indication, const Array **levels, unsigned max, const VhdlName *&mark)
{
    const VhdlName *name = indication ? static_cast<const VhdlSubtypeIndication *>(indication)->TypeMark() : nullptr;
    unsigned count = 0;
    for (unsigned depth = 0; name && name->GetClassId() == 0xc0000009u && depth < 10000; depth++) {
        if (count < max) {
            for (unsigned i = count; i > 0; i--) levels[i] = levels[i - 1];
            levels[0] = static_cast<const VhdlIndexedName *>(name)->GetAssocList();
            count++;
        } else {
            return 0;  // deeper than judged: nothing known
        }
        name = name->GetPrefix();
    }
    mark = name;
    return count;
}

// Whether a constraint list gives an index a range: its first item is a range or a subtype, not
// open (2008) and not the constraint of a record element.
unsigned GivesIndexRange(const Array *constraint)
{
    const VhdlTreeNode *first = (constraint && constraint->Size()) ? (const VhdlTreeNode *)constraint->At(0) : nullptr;
    return first && first->GetClassId() != 0xc0000009u && !static_cast<const VhdlDiscreteRange *>(first)->IsOpen();
}

// The type or subtype a subtype's mark names, looked up where the subtype being judged is
// declared; null unless it is another type than id whose base type is base.
const VhdlIdDef *MarkedInChain(const VhdlName *mark, const VhdlIdDef *id, const VhdlIdDef *base)
{
    if (!mark || mark->GetClassId() != 0xc0000080u || !mark->Name() || !VhdlNode::_present_scope) return nullptr;
    const VhdlIdDef *next = VhdlNode::_present_scope->Find(mark->Name());
    return (next && next != id && next->IsType() && VhdlName::KnownType(next) == base) ? next : nullptr;
}

// Whether level k (0: the index, 1: the index of the element, ...) of the array type or subtype
// named by id is constrained already, by the indication of a subtype in its chain or by the
// element subtype of an array type; what is not known for certain counts as unconstrained.
// Each mark is looked up where the subtype being judged is declared, and followed only when it
// names a subtype of the same base type as the one it came from.
unsigned LevelConstrained(const VhdlIdDef *id, unsigned k)
{
    const unsigned kMaxLevels = 16;
    const Array *levels[kMaxLevels];
    for (unsigned depth = 0; id && depth < 1000; depth++) {
        const VhdlIdDef *type = VhdlName::KnownType(id);
        if (id->IsAlias() || id->IsPackageInstElement() || !type || !type->IsArrayType() || type->IsAccessType()) return 0;
        const VhdlTreeNode *indication = nullptr;
        const VhdlIdDef *base = type;  // the base type the next mark names
        if (!id->IsSubtype()) {
            if (k == 0) return id->IsConstrainedArrayType();
            indication = VhdlName::ElementIndication(id);  // the element's levels follow
            base = VhdlName::KnownType(type->ElementType());
            k--;
        } else {
            const VhdlDeclaration *decl = id->GetDecl();
            indication = decl ? decl->GetSubtypeIndication() : nullptr;
        }
        const VhdlName *mark = nullptr;
        const unsigned count = ConstraintLevels(indication, levels, kMaxLevels, mark);
        if (k < count) return GivesIndexRange(levels[k]);
        const VhdlIdDef *next = base ? MarkedInChain(mark, id, base) : nullptr;
        if (!next) return 0;
        k -= count;
        id = next;
    }
    return 0;
}

// Whether a subtype of a record type, or a subtype in its chain, constrains the record element
// of this name already.
unsigned RecordElementConstrained(const VhdlIdDef *id, const char *element)
{
    for (unsigned depth = 0; id && element && id->IsSubtype() && depth < 1000; depth++) {
        if (id->IsAlias() || id->IsPackageInstElement()) return 0;
        const VhdlDeclaration *decl = id->GetDecl();
        const VhdlTreeNode *indication = decl ? decl->GetSubtypeIndication() : nullptr;
        const VhdlName *name = indication ? static_cast<const VhdlSubtypeIndication *>(indication)->TypeMark() : nullptr;
        const VhdlName *mark = name;
        if (name && name->GetClassId() == 0xc0000009u) {
            mark = name->GetPrefix();
            const Array *constraints = static_cast<const VhdlIndexedName *>(name)->GetAssocList();
            for (unsigned i = 0; constraints && i < constraints->Size(); i++) {
                const VhdlTreeNode *constraint = (const VhdlTreeNode *)constraints->At(i);
                const VhdlName *named = (constraint && constraint->GetClassId() == 0xc0000009u)
                                            ? static_cast<const VhdlName *>(constraint)->GetPrefix() : nullptr;
                for (unsigned d = 0; named && named->GetClassId() == 0xc0000009u && d < 64; d++) named = named->GetPrefix();
                if (named && named->GetClassId() == 0xc0000080u && named->Name() && Strings::equal(named->Name(), element))
                    return 1;
            }
        }
        const VhdlIdDef *next = MarkedInChain(mark, id, VhdlName::KnownType(id));
        if (!next) return 0;
        id = next;
    }
    return 0;
}

} // namespace

void VhdlDeclaration::CheckTypeMark(const VhdlSubtypeIndication *indication)
{
    if (!indication || !_present_scope) return;
    if (!indication->AsName() && dynamic_cast<const VhdlModeViewIndication *>(indication)) return;
    const VhdlName *mark = indication->TypeMark();
    // The names of the bounds of the constraint's ranges are declared (the other parts of a
    // constraint may name record elements).
    if (indication->GetClassId() == 0xc0000009u) {
        const Array *constraints = static_cast<const VhdlIndexedName *>(indication)->GetAssocList();
        for (unsigned i = 0; constraints && i < constraints->Size(); i++) {
            const VhdlTreeNode *constraint = (const VhdlTreeNode *)constraints->At(i);
            if (constraint && constraint->GetClassId() == 0xc0000063u) {
                const unsigned errors = MessagePrinter::ErrorCount();
                VhdlName::CheckNamesDeclared(constraint);
                if (MessagePrinter::ErrorCount() == errors) VhdlName::CheckRangeBounds(constraint);
            } else if (constraint && constraint->GetClassId() == 0xc00000a5u) {
                VhdlName::CheckNamesOf(constraint, 0);  // a 'range attribute
            } else if (constraint && constraint->GetClassId() == 0xc0000067u) {
                // "t range <>" leaves an index open in an array type definition only.
                const VhdlTreeNode *range = static_cast<const VhdlExplicitSubtypeIndication *>(constraint)->GetRangeConstraint();
                if (range && range->GetClassId() == 0xc00000a8u) constraint->Error("illegal use of <> in subtype indication");
            }
        }
    } else if (indication->GetClassId() == 0xc0000067u) {
        const VhdlExplicitSubtypeIndication *explicit_indication = static_cast<const VhdlExplicitSubtypeIndication *>(indication);
        VhdlName::CheckNamesDeclared(explicit_indication->GetRangeConstraint());
        // A resolution function named by a simple name is declared.
        const VhdlName *resolution = explicit_indication->GetResolutionFunction();
        if (resolution && resolution->GetClassId() == 0xc0000080u && resolution->Name() && *resolution->Name() != '\\' &&
            !_present_scope->Find(resolution->Name()) && _present_scope->SeesEveryName())
            resolution->Error("'%s' is not declared", resolution->Name());
        else
            CheckResolutionFunction(resolution, TypeOf(indication));
    }
    // A constrained mark (VHDL-2008 constrains each level of a composite in turn).
    for (unsigned depth = 0; mark && mark->GetClassId() == 0xc0000009u && depth < 10000; depth++) mark = mark->GetPrefix();
    if (mark && mark->GetClassId() == 0xc000002eu) {
        const unsigned errors = MessagePrinter::ErrorCount();
        VhdlName::CheckExpandedName(mark);
        // An expanded name of an object, a unit or a package is no type mark.
        const VhdlIdDef *named = MessagePrinter::ErrorCount() == errors ? mark->FindByName(_present_scope) : nullptr;
        const VhdlName *suffix = mark->GetSuffix();
        if (named && suffix && suffix->Name() && !named->IsAlias() && !named->IsPackageInstElement() && !named->IsType() &&
            !named->IsSubtype() &&
            (named->IsSignal() || named->IsVariable() || named->IsConstant() || named->IsFile() || named->IsSubprogram() ||
             named->IsPackage() || named->IsDesignUnit() || named->IsLibrary() || named->IsComponent() ||
             named->IsPhysicalUnit() || named->IsAttribute())) {
            suffix->Error("'%s' is not a type", suffix->Name());
            return;
        }
    }
    // 'element and 'subtype of a simple name: of the kind of prefix each takes.
    if (mark && mark->GetClassId() == 0xc00000a5u && IsVhdl2008()) {
        const VhdlName *prefix = mark->GetPrefix();
        const VhdlName *designator = static_cast<const VhdlAttributeName *>(mark)->GetDesignator();
        const char *attribute = (designator && designator->GetClassId() == 0xc0000080u) ? designator->Name() : nullptr;
        const VhdlIdDef *of = (prefix && prefix->GetClassId() == 0xc0000080u && prefix->Name() && *prefix->Name() != '\\')
                                  ? _present_scope->Find(prefix->Name()) : nullptr;
        if (of && attribute && *attribute != '\\' && !of->IsAlias() && !of->IsPackageInstElement() &&
            !_present_scope->Find(attribute))
            VhdlName::CheckScalarTypeAttribute(designator, attribute, of, nullptr);
        return;
    }
    if (!mark || mark->GetClassId() != 0xc0000080u || !mark->Name()) return;
    const VhdlIdDef *id = _present_scope->Find(mark->Name());
    if (!id) {
        if (_present_scope->SeesEveryName()) mark->Error("'%s' is not declared", mark->Name());
        return;
    }
    if (UseClauseConflict(mark, id)) return;
    // Aliases and package-instance elements answer for what they stand for: not judged here.
    if (id->IsAlias() || id->IsPackageInstElement()) return;
    // The elements of a record are visible to the declarations of its later elements.
    if (id->IsRecordElement()) {
        mark->Error("'%s' is not a type", mark->Name());
        return;
    }
    // Only an array type takes an index constraint.
    const VhdlIdDef *kind = VhdlName::KnownType(id);
    if (kind && kind->IsScalarType() && indication->GetClassId() == 0xc0000009u &&
        static_cast<const VhdlIndexedName *>(indication)->GetPrefix() == mark)
        indication->Error("index constraint cannot be applied to non-array type '%s'", mark->Name());
    if (kind && kind->IsRecordType() && indication->GetClassId() == 0xc0000009u &&
        static_cast<const VhdlIndexedName *>(indication)->GetPrefix() == mark)
    {
        VhdlName::CheckRecordConstraint(indication, kind);
        // An element that a subtype named as the mark constrains already.
        const Array *constraints = static_cast<const VhdlIndexedName *>(indication)->GetAssocList();
        for (unsigned i = 0; id->IsSubtype() && constraints && i < constraints->Size(); i++) {
            const VhdlTreeNode *constraint = (const VhdlTreeNode *)constraints->At(i);
            const VhdlName *element = (constraint && constraint->GetClassId() == 0xc0000009u)
                                          ? static_cast<const VhdlName *>(constraint)->GetPrefix() : nullptr;
            if (!element || element->GetClassId() != 0xc0000080u || !element->Name() ||
                !GivesIndexRange(static_cast<const VhdlIndexedName *>(constraint)->GetAssocList()))
                continue;
            if (RecordElementConstrained(id, element->Name()))
                constraint->Error("record element '%s' is already constrained", element->Name());
        }
    }
    // An index constraint of an array whose index is constrained already.
    const VhdlName *constrained = nullptr;
    const Array *constraint = (kind && kind->IsArrayType()) ? OuterIndexConstraint(indication, constrained) : nullptr;
    const VhdlDiscreteRange *first = (constraint && constraint->Size()) ? (const VhdlDiscreteRange *)constraint->At(0) : nullptr;
    if (first && constrained == mark && !first->IsOpen() && IndexConstrained(id)) {
        indication->Error("'%s' already imposes an index constraint", mark->Name());
    } else if (constraint && constrained == mark) {
        // The levels below the index (VHDL-2008 element constraints) constrained already.
        const unsigned kMaxLevels = 16;
        const Array *levels[kMaxLevels];
        const VhdlName *own_mark = nullptr;
        const unsigned count = ConstraintLevels(indication, levels, kMaxLevels, own_mark);
        for (unsigned k = 1; k < count; k++) {
            if (!GivesIndexRange(levels[k]) || !LevelConstrained(id, k)) continue;
            indication->Error("'%s' already imposes an index constraint", mark->Name());
            break;
        }
    }
    switch (id->GetEntityClass()) {
    case 358: case 373: case 301: case 309:            // signal, variable, constant, file
    case 311: case 344: case 325: case 322:            // function, procedure, literal, label
    case 307: case 289: case 300: case 323: case 292:  // entity, architecture, configuration, library, attribute
    case 370:                                          // physical unit
        mark->Error("'%s' is not a type", mark->Name());
        break;
    default:
        break;
    }
}

VhdlIdDef *VhdlDeclaration::TypeOf(const VhdlSubtypeIndication *indication)
{
    const VhdlName *mark = indication ? indication->TypeMark() : nullptr;
    VhdlIdDef *type = mark ? mark->FindByName(_present_scope) : nullptr;
    return (type && type->IsType()) ? type : nullptr;
}

unsigned VhdlDeclaration::IsUnconstrainedElement(const VhdlSubtypeIndication *indication)
{
    // Elements may be unconstrained from VHDL-2008.
    // (A simple or an expanded name alone: no constraint.)
    if (!indication || IsVhdl2008() || IsCombinedDialect() ||
        (indication->GetClassId() != 0xc0000080u && indication->GetClassId() != 0xc000002eu))
        return 0;
    const VhdlIdDef *type = TypeOf(indication);
    return type && !type->IsAlias() && !type->IsPackageInstElement() && type->IsUnconstrainedArrayType();
}

// ==== Context items ====

namespace {

// Whether the clauses being read are those of a context declaration.
unsigned InContextDeclaration()
{
    const VhdlIdDef *owner = VhdlNode::_present_scope ? VhdlNode::_present_scope->GetOwner() : nullptr;
    return owner && owner->IsContext();
}

// A context declaration names no library work: not in a library clause, nor as the library of
// a selected name of its use clauses and context references.
void CheckWorkInContext(const VhdlTreeNode *clause, const Array *names)
{
    if (!clause || !InContextDeclaration()) return;
    for (unsigned i = 0; names && i < names->Size(); i++) {
        const VhdlName *name = (const VhdlName *)names->At(i);
        for (unsigned depth = 0; name && name->GetPrefix() && depth < 10000; depth++) name = name->GetPrefix();
        if (name && name->GetClassId() == 0xc0000080u && name->Name() && Strings::equal_nocase(name->Name(), "work"))
            clause->Error("illegal use of library logical name 'work' inside a context declaration");
    }
}

} // namespace

VhdlLibraryClause::VhdlLibraryClause(Array *ids, unsigned implicit) : _ids(ids), _implicit(implicit)
{
    if (implicit || !InContextDeclaration()) return;
    for (unsigned i = 0; _ids && i < _ids->Size(); i++) {
        const VhdlIdDef *id = (const VhdlIdDef *)_ids->At(i);
        if (id && id->Name() && Strings::equal_nocase(id->Name(), "work"))
            Error("illegal use of library logical name 'work' inside a context declaration");
    }
}

VhdlLibraryClause::~VhdlLibraryClause() { DeleteNodes(_ids); }

void VhdlLibraryClause::CollectChildren(VhdlChildren &children) const { children.AddList(_ids); }

unsigned VhdlLibraryClause::LocalSignature() const { return Mix(TagHash(this), _implicit); }

VhdlUseClause::VhdlUseClause(Array *selected_names, unsigned implicit)
    : _selected_names(selected_names), _implicit(implicit)
{
    if (!implicit) CheckWorkInContext(this, _selected_names);
    for (unsigned i = 0; _selected_names && i < _selected_names->Size(); i++) {
        const VhdlName *name = (const VhdlName *)_selected_names->At(i);
        if (!implicit) CheckUsedName(name);
        MakeNameVisible(_present_scope, name);
    }
}

void VhdlUseClause::CheckUsedName(const VhdlName *name)
{
    // The leftmost simple name must be visible, and a unit of the work library analysed before.
    const VhdlName *leftmost = name;
    for (unsigned depth = 0; leftmost && leftmost->GetPrefix() && depth < 10000; depth++) leftmost = leftmost->GetPrefix();
    if (!_present_scope || !leftmost || leftmost->GetClassId() != 0xc0000080u || !leftmost->Name()) return;
    if (!_present_scope->Find(leftmost->Name())) {
        leftmost->Error("'%s' is not declared", leftmost->Name());
        return;
    }
    // A generic package is used through its instances only (outside its own units).
    const VhdlName *prefix = name->GetPrefix();
    const VhdlIdDef *package = prefix ? prefix->FindByName(_present_scope) : nullptr;
    if (package && package->IsUninstantiatedPackage() && _present_scope->GetPrimaryUnitId() != package) {
        name->Error("uninstantiated package cannot be specified in use clause");
        return;
    }
    // What a use clause selects from is a library or a package.
    if (package && !package->IsPackage() && !package->IsLibrary() && !package->IsAlias() && !package->IsPackageInstElement()) {
        const VhdlName *suffix = name->GetSuffix();
        const char *selected = (suffix && suffix->GetClassId() == 0xc0000080u && suffix->Name()) ? suffix->Name() : "all";
        name->Error("prefix of '%s' in the use clause must be library or package identifier", selected);
        return;
    }
    if (VhdlName::CheckUsedWorkUnit(name)) return;
    VhdlName::CheckExpandedName(name);
}

VhdlUseClause::~VhdlUseClause() { DeleteNodes(_selected_names); }

void VhdlUseClause::CollectChildren(VhdlChildren &children) const { children.AddList(_selected_names); }

unsigned VhdlUseClause::LocalSignature() const { return Mix(TagHash(this), _implicit); }

void VhdlUseClause::MakeNameVisible(VhdlScope *scope, const VhdlName *name)
{
    VhdlName *prefix = name ? name->GetPrefix() : nullptr;
    VhdlName *suffix = name ? name->GetSuffix() : nullptr;
    if (!scope || !prefix || !suffix) return;
    const VhdlIdDef *owner = prefix->FindByName(scope);
    // LIBRARY.UNIT makes the unit's name visible, and nothing else.
    VhdlIdDef *unit = (owner && owner->IsLibrary() && suffix->GetClassId() == 0xc0000080u) ? name->FindByName(scope) : nullptr;
    if (unit && !unit->IsLibrary() && unit->Name()) {
        Set ids(POINTER_HASH, 1);
        ids.Insert(unit);
        scope->MakeVisible(&ids);
        if (unit->LocalScope()) scope->DependsOn(unit->LocalScope(), nullptr);
        return;
    }
    VhdlScope *declarations = owner && !owner->IsLibrary() ? owner->LocalScope() : nullptr;
    // The declarations of a package unit, of a package instance and of a generic package are
    // known (an instance declares the elements it has from the uninstantiated package); those of
    // an instance of a package that was not found are not.
    if (!declarations || !owner->IsPackage() || (owner->IsPackageInstantiation() && !owner->GetPackageInstanceDecl()) ||
        (owner->IsGeneric() && !owner->GetPackageInstanceDecl()))
        scope->SetFlags(VHDL_SCOPE_UNKNOWN_USE);
    if (!declarations) return;
    scope->AddUseClause(declarations, suffix->GetClassId() == 0xc0000015u ? nullptr : suffix->Name());
}

VhdlContextReference::VhdlContextReference(Array *selected_names) : _selected_names(selected_names)
{
    CheckWorkInContext(this, _selected_names);
    VhdlScope *scope = _present_scope;
    for (unsigned i = 0; scope && _selected_names && i < _selected_names->Size(); i++) {
        const VhdlName *name = (const VhdlName *)_selected_names->At(i);
        VhdlIdDef *context = name ? name->FindByName(scope) : nullptr;
        VhdlPrimaryUnit *unit = (context && context->IsContext()) ? context->GetPrimaryUnit() : nullptr;
        if (!unit) scope->SetFlags(VHDL_SCOPE_UNKNOWN_USE);
        if (!unit) CheckContextName(name, context);
        const Array *items = unit ? unit->GetContextClause() : nullptr;
        for (unsigned j = 0; items && j < items->Size(); j++) {
            const VhdlDeclaration *item = (const VhdlDeclaration *)items->At(j);
            if (!item) continue;
            if (item->IsLibraryClause()) {
                const Array *ids = item->GetIds();
                if (!_visible_ids) _visible_ids = new Set(POINTER_HASH, 4);
                for (unsigned k = 0; ids && k < ids->Size(); k++)
                    if (ids->At(k)) _visible_ids->Insert(ids->At(k));
                scope->MakeVisible(_visible_ids);
            } else if (item->IsUseClause()) {
                const Array *names = static_cast<const VhdlUseClause *>(item)->GetSelectedNames();
                for (unsigned k = 0; names && k < names->Size(); k++)
                    VhdlUseClause::MakeNameVisible(scope, (const VhdlName *)names->At(k));
            }
        }
        if (unit && unit->LocalScope()) scope->DependsOn(unit->LocalScope(), name);
    }
}

// A context reference names a context declaration: a unit of another kind is refused, and so is
// a unit that the work library lacks (other libraries may not all be at hand).
void VhdlContextReference::CheckContextName(const VhdlName *name, const VhdlIdDef *found)
{
    const VhdlName *prefix = (name && name->GetClassId() == 0xc000002eu) ? name->GetPrefix() : nullptr;
    const VhdlName *suffix = prefix ? name->GetSuffix() : nullptr;
    if (!suffix || suffix->GetClassId() != 0xc0000080u || !suffix->Name() || !_present_scope) return;
    if (found) {
        if (!found->IsAlias() && !found->IsContext() && found->IsDesignUnit())
            Error("suffix '%s' in the context reference does not denote a context declaration", suffix->Name());
        return;
    }
    const VhdlIdDef *owner = (prefix->GetClassId() == 0xc0000080u && prefix->Name()) ? _present_scope->Find(prefix->Name()) : nullptr;
    if (!owner || !owner->IsLibrary() || owner->IsAlias() || !owner->Name()) return;
    VhdlLibrary *work = vhdl_file::GetWorkLib();
    VhdlLibrary *library = Strings::equal(owner->Name(), "work") ? work : vhdl_file::GetLibrary(owner->Name(), 0);
    if (library && library == work && !library->GetPrimUnit(suffix->Name(), 1, 1))
        Error("suffix '%s' in the context reference does not denote a context declaration", suffix->Name());
}

VhdlContextReference::~VhdlContextReference()
{
    DeleteNodes(_selected_names);
    delete _visible_ids;
}

void VhdlContextReference::CollectChildren(VhdlChildren &children) const { children.AddList(_selected_names); }

// ==== Subprograms ====

namespace {

// Whether two type marks denote one type: the same type when both are known (the generic
// types of a generic subprogram's declaration and body by name), else both unknown and written
// alike.
unsigned SameType(const VhdlIdDef *a, const VhdlIdDef *b, const VhdlTreeNode *mark_a, const VhdlTreeNode *mark_b)
{
    if (a && b && a->IsGenericType() && b->IsGenericType()) return Strings::equal(a->Name(), b->Name());
    if (a || b) return a == b ? 1 : 0;
    return mark_a && mark_b && mark_a->CalculateSignature() == mark_b->CalculateSignature() ? 1 : 0;
}

const VhdlTreeNode *ReturnMark(const VhdlSpecification *spec) { return spec ? spec->GetReturnType() : nullptr; }

// Whether two subprograms have one profile: both functions or both procedures, of the same
// result type and parameter types.
unsigned SameProfile(const VhdlIdDef *a, const VhdlSpecification *spec_a, const VhdlIdDef *b,
                     const VhdlSpecification *spec_b)
{
    if (a->IsProcedure() != b->IsProcedure() || a->NumOfArgs() != b->NumOfArgs()) return 0;
    if (a->IsFunction() && !SameType(a->Type(), b->Type(), ReturnMark(spec_a), ReturnMark(spec_b))) return 0;
    for (unsigned i = 0; i < a->NumOfArgs(); i++) {
        const VhdlIdDef *pa = a->GetArg(i), *pb = b->GetArg(i);
        if (!pa || !pb || !SameType(pa->Type(), pb->Type(), pa->GetSubtypeIndication(), pb->GetSubtypeIndication()))
            return 0;
    }
    return 1;
}

// The declaration (without body) that a subprogram specification completes or repeats: a
// homograph, or of a profile written alike when its types are unknown.
unsigned IsEarlierDeclaration(VhdlIdDef *earlier, VhdlIdDef *id, const VhdlSpecification *spec)
{
    if (!earlier->IsSubprogram() || earlier->IsPredefinedOperator() || earlier->GetBody()) return 0;
    return id->IsHomograph(earlier, 0) || SameProfile(earlier, earlier->GetSpec(), id, spec);
}

// The specification's subprogram against the declarations of its name in its region (for the
// top scope of a secondary unit or a protected body also in the region it extends): a homograph
// predefined operator of the region gives way to it; the earlier declaration of the same
// subprogram stays visible and the two identifiers take each other's specification (the body
// then finds the declaration); any other homograph, a second declaration among them, is an error
// and the new identifier is taken out.
void LinkWithEarlierDeclarations(VhdlSpecification *spec, unsigned body)
{
    VhdlIdDef *id = spec ? spec->GetId() : nullptr;
    VhdlScope *own = id ? id->DeclaringScope() : nullptr;
    if (!own || !id->Name() || id->GetSpec() != spec) return;
    VhdlScope *scope = own;
    for (unsigned pass = 0; scope && pass < 2; pass++, scope = own->GetExtendedScope()) {
        // Only a declaration of id's profile can be one it completes or clashes with: the
        // region's index names it, else every declaration of the name is tried in turn.
        Array others(4);
        VhdlIdDef *candidate = nullptr;
        if (scope->OverloadCandidate(id, &candidate)) {
            if (candidate) others.InsertLast(candidate);
        } else {
            const Map *area = scope->DeclArea();
            for (MapItem *item = area ? area->GetItem(id->Name()) : nullptr; item; item = area->GetNextSameKeyItem(item))
                if (item->Value() && item->Value() != id) others.InsertLast(item->Value());
        }
        for (unsigned i = 0; i < others.Size(); i++) {
            VhdlIdDef *other = (VhdlIdDef *)others.At(i);
            if (other->IsAlias()) continue;
            if (other->IsPredefinedOperator()) {
                // Only the region's own operators: another unit's scope is not changed.
                if (!pass && id->IsHomograph(other, 0)) {
                    scope->Undeclare(other);
                    id->SetOverridesPredefinedOperator();
                }
                continue;
            }
            if (IsEarlierDeclaration(other, id, spec) && (body || !id->IsHomograph(other, 0))) {
                VhdlSpecification *earlier_spec = other->GetSpec();
                // A declaration that stands for another one already is left as it is.
                if (!earlier_spec || earlier_spec->GetId() != other) return;
                other->SetSpec(spec);
                id->SetSpec(earlier_spec);
                own->Undeclare(id);
                if (!id->GetPragmaFunction() && other->GetPragmaFunction())
                    id->SetPragmaFunction(other->GetPragmaFunction());
                return;
            }
            if ((other->IsSubprogram() || other->IsEnumerationLiteral()) && id->IsHomograph(other, 0) &&
                other->IsHomograph(id, 0)) {
                id->Error("a homograph of '%s' is already declared in this region", id->Name());
                other->Info("'%s' is declared here", other->Name());
                own->Undeclare(id);
                return;
            }
        }
    }
}

// The interface declarations of two formal lists are written alike, formal by formal: the class
// and the mode as written (an omitted one differs from one written), and a default in both or in
// neither. Lists that group their formals differently are walked formal by formal.
unsigned SameFormalsWritten(const VhdlSpecification *a, const VhdlSpecification *b)
{
    if (!a || !b || (!a->IsFunctionSpec() && !a->IsProcedureSpec()) || (!b->IsFunctionSpec() && !b->IsProcedureSpec()))
        return 1;
    const Array *la = static_cast<const VhdlSubprogramSpecification *>(a)->GetFormalParameters();
    const Array *lb = static_cast<const VhdlSubprogramSpecification *>(b)->GetFormalParameters();
    unsigned ia = 0, ib = 0, ka = 0, kb = 0;
    for (;;) {
        const VhdlDeclaration *da = la && ia < la->Size() ? (const VhdlDeclaration *)la->At(ia) : nullptr;
        const VhdlDeclaration *db = lb && ib < lb->Size() ? (const VhdlDeclaration *)lb->At(ib) : nullptr;
        if (!da || !db) return 1;
        if (da->GetClassId() != 0xc000001au || db->GetClassId() != 0xc000001au) return 1;
        const VhdlInterfaceDecl *fa = static_cast<const VhdlInterfaceDecl *>(da), *fb = static_cast<const VhdlInterfaceDecl *>(db);
        if (fa->GetInterfaceKind() != fb->GetInterfaceKind() || fa->GetMode() != fb->GetMode() ||
            !fa->GetInitialValue() != !fb->GetInitialValue())
            return 0;
        const unsigned na = fa->GetIds() ? fa->GetIds()->Size() : 0, nb = fb->GetIds() ? fb->GetIds()->Size() : 0;
        if (++ka >= na) ia++, ka = 0;
        if (++kb >= nb) ib++, kb = 0;
    }
}

// The earlier declaration a subprogram's identifier was linked with, null when none.
VhdlIdDef *LinkedDeclaration(const VhdlIdDef *id, const VhdlSpecification *spec)
{
    const VhdlSpecification *linked = id ? id->GetSpec() : nullptr;
    return linked && linked != spec ? linked->GetId() : nullptr;
}

} // namespace

VhdlSubprogramDecl::VhdlSubprogramDecl(VhdlSpecification *spec) : _spec(spec) { LinkWithEarlierDeclarations(spec, 0); }

VhdlSubprogramDecl::~VhdlSubprogramDecl() { DeleteNode(_spec); }

void VhdlSubprogramDecl::CollectChildren(VhdlChildren &children) const { children.Add(_spec); }

VhdlIdDef *VhdlSubprogramDecl::GetId() const { return _spec ? _spec->GetId() : nullptr; }

VhdlSubprogramBody::VhdlSubprogramBody(VhdlSpecification *spec, Array *decls, Array *stmts)
    : _spec(spec), _decl_part(decls), _statement_part(stmts)
{
    LinkWithEarlierDeclarations(spec, 1);
    VhdlIdDef *id = GetId();
    if (!id) return;
    id->SetBody(this);
    VhdlIdDef *earlier = LinkedDeclaration(id, spec);
    if (!earlier) return;
    // Calls find the body through the declaration they resolve to.
    earlier->SetBody(this);
    if (id->GetPragmaFunction()) earlier->SetPragmaFunction(id->GetPragmaFunction());
    if (id->IsSignedPragmaFunction()) earlier->SetSignedPragmaFunction();
    // A body conforms with its declaration: of one profile and purity, the parameters are named
    // alike.
    unsigned conforms = SameProfile(earlier, id->GetSpec(), id, spec) && id->GetSpec() &&
                        id->GetSpec()->IsImpure() == spec->IsImpure();
    for (unsigned i = 0; conforms && i < id->NumOfArgs(); i++)
        conforms = Strings::equal(id->GetArg(i)->Name(), earlier->GetArg(i)->Name());
    if (conforms && SameFormalsWritten(id->GetSpec(), spec)) return;
    id->Error("subprogram '%s' does not conform with its declaration", VhdlNode::NameInMessage(id->Name()));
    earlier->Info("'%s' is declared here", VhdlNode::NameInMessage(earlier->Name()));
}

VhdlSubprogramBody::~VhdlSubprogramBody()
{
    VhdlIdDef *id = GetId();
    if (id && id->GetBody() == this) id->SetBody(nullptr);
    VhdlIdDef *earlier = LinkedDeclaration(id, _spec);
    if (earlier && earlier->GetBody() == this) earlier->SetBody(nullptr);
    DeleteNode(_spec);
    DeleteNodes(_decl_part);
    DeleteNodes(_statement_part);
}

void VhdlSubprogramBody::CollectChildren(VhdlChildren &children) const
{
    children.Add(_spec);
    children.AddList(_decl_part);
    children.AddList(_statement_part);
}

VhdlIdDef *VhdlSubprogramBody::GetId() const { return _spec ? _spec->GetId() : nullptr; }

VhdlSubprogInstantiationDecl::VhdlSubprogInstantiationDecl(VhdlSpecification *spec, VhdlName *uninstantiated,
                                                           Array *generic_map)
    : _spec(spec), _uninstantiated(uninstantiated), _generic_map(generic_map)
{
    if (VhdlSubprogramSpecification *subprogram = dynamic_cast<VhdlSubprogramSpecification *>(_spec))
        subprogram->MarkInstance();
    if (VhdlIdDef *id = GetId()) id->SetSourceDecl(this);
}

VhdlSubprogInstantiationDecl::~VhdlSubprogInstantiationDecl()
{
    DeleteNode(_spec);
    DeleteNode(_uninstantiated);
    DeleteNodes(_generic_map);
}

void VhdlSubprogInstantiationDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_spec);
    children.Add(_uninstantiated);
    children.AddList(_generic_map);
}

VhdlIdDef *VhdlSubprogInstantiationDecl::GetId() const { return _spec ? _spec->GetId() : nullptr; }

// ==== Type definitions ====

VhdlScalarTypeDef::VhdlScalarTypeDef(VhdlDiscreteRange *range_constraint) : _range_constraint(range_constraint) {}

VhdlScalarTypeDef::~VhdlScalarTypeDef() { DeleteNode(_range_constraint); }

void VhdlScalarTypeDef::CollectChildren(VhdlChildren &children) const { children.Add(_range_constraint); }

void VhdlScalarTypeDef::DeclareTypeFor(VhdlIdDef *type)
{
    VhdlName::CheckRangeBounds(_range_constraint);
    if (HoldsRealLiteral(_range_constraint)) {
        type->DeclareRealType();
        return;
    }
    if (VhdlName::NamesNonStaticObject(_range_constraint))
        _range_constraint->Error("range constraint in scalar type definition must be locally static");
    type->DeclareIntegerType();
}

VhdlArrayTypeDef::VhdlArrayTypeDef(Array *index_constraint, VhdlSubtypeIndication *element_subtype)
    : _index_constraint(index_constraint), _element_subtype(element_subtype)
{
    // The type marks of the index subtypes ("t range <>" or a subtype indication) and the names of
    // the bounds of index ranges are declared.
    for (unsigned i = 0; _index_constraint && i < _index_constraint->Size(); i++) {
        const VhdlTreeNode *index = (const VhdlTreeNode *)_index_constraint->At(i);
        if (index && index->GetClassId() == 0xc0000067u) VhdlDeclaration::CheckTypeMark(static_cast<const VhdlSubtypeIndication *>(index));
        else if (index && index->GetClassId() == 0xc0000063u) VhdlName::CheckNamesDeclared(index);
    }
    VhdlDeclaration::CheckTypeMark(_element_subtype);
    if (VhdlDeclaration::IsUnconstrainedElement(_element_subtype))
        _element_subtype->Error("array element type cannot be unconstrained");
}

VhdlArrayTypeDef::~VhdlArrayTypeDef()
{
    DeleteNodes(_index_constraint);
    DeleteNode(_element_subtype);
}

void VhdlArrayTypeDef::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_index_constraint);
    children.Add(_element_subtype);
}

void VhdlArrayTypeDef::DeclareTypeFor(VhdlIdDef *type)
{
    // An index subtype definition (type_mark range <>) leaves the array unconstrained; the
    // indices are all such definitions or all constrained.
    unsigned unconstrained = 0, constrained = 0;
    for (unsigned i = 0; _index_constraint && i < _index_constraint->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)_index_constraint->At(i);
        if (!node) continue;
        const VhdlExplicitSubtypeIndication *index = dynamic_cast<const VhdlExplicitSubtypeIndication *>(node);
        if (index && index->GetRangeConstraint() && index->GetRangeConstraint()->IsBox()) {
            if (constrained) node->Error("illegal unconstrained element in constrained array declaration");
            unconstrained = 1;
        } else {
            if (unconstrained) node->Error("illegal constrained element in unconstrained array declaration");
            constrained = 1;
        }
    }
    // The index subtypes in dimension order, by name (an anonymous range has none).
    Map *indices = new Map(STRING_HASH, _index_constraint && _index_constraint->Size() ? _index_constraint->Size() : 1);
    for (unsigned i = 0; _index_constraint && i < _index_constraint->Size(); i++) {
        VhdlIdDef *index = VhdlDeclaration::TypeOf(
            dynamic_cast<const VhdlSubtypeIndication *>((const VhdlTreeNode *)_index_constraint->At(i)));
        indices->Insert(index && index->Name() ? index->Name() : "", index, 0, 1);
        // An array is indexed by a discrete type.
        const VhdlTreeNode *node = (const VhdlTreeNode *)_index_constraint->At(i);
        const VhdlIdDef *kind = VhdlName::KnownType(
            index ? index : (node && node->GetClassId() == 0xc0000063u)
                                ? VhdlName::DiscreteRangeType(static_cast<const VhdlDiscreteRange *>(node)) : nullptr);
        const VhdlRange *bounds = (!kind && node && node->GetClassId() == 0xc0000063u) ? static_cast<const VhdlRange *>(node) : nullptr;
        // (Bounds of no common type give no range type to judge.)
        const unsigned errors = MessagePrinter::ErrorCount();
        if (bounds) VhdlName::CheckRangeBounds(node);
        if (MessagePrinter::ErrorCount() != errors) continue;
        if (kind && kind->Name() && !kind->IsDiscreteType())
            node->Error("'%s' in index constraint is not a discrete type", kind->Name());
        else if (bounds && bounds->GetLeftExpression() && bounds->GetRightExpression() &&
                 bounds->GetLeftExpression()->GetClassId() == 0xc0000078u && bounds->GetRightExpression()->GetClassId() == 0xc0000078u)
            node->Error("'%s' in index constraint is not a discrete type", "universal_real");
    }
    VhdlIdDef *element = VhdlDeclaration::TypeOf(_element_subtype);
    // An element is a value that can be copied: no file, nor a protected object.
    if (const VhdlIdDef *kind = VhdlName::KnownType(element)) {
        if (kind->IsFileType()) Error("elements of file type are not allowed in composite types");
        else if (kind->IsProtectedType()) Error("elements of a protected type are not allowed in composite types");
    }
    if (unconstrained) type->DeclareUnconstrainedArrayType(indices, element, -1, -1);
    else type->DeclareConstrainedArrayType(indices, element, -1, -1);
}

VhdlRecordTypeDef::VhdlRecordTypeDef(Array *element_decls, VhdlScope *scope) : _element_decls(element_decls), _scope(scope)
{
}

VhdlRecordTypeDef::~VhdlRecordTypeDef()
{
    DeleteNodes(_element_decls);
    delete _scope;
}

void VhdlRecordTypeDef::CollectChildren(VhdlChildren &children) const { children.AddList(_element_decls); }

void VhdlRecordTypeDef::DeclareTypeFor(VhdlIdDef *type)
{
    Map *elements = new Map(STRING_HASH, 4);
    unsigned position = 0;
    for (unsigned i = 0; _element_decls && i < _element_decls->Size(); i++) {
        const VhdlDeclaration *decl = (const VhdlDeclaration *)_element_decls->At(i);
        const Array *ids = decl ? decl->GetIds() : nullptr;
        // (An element of a file type is reported at its declaration.)
        const VhdlIdDef *kind = (ids && ids->Size() && ids->At(0)) ? VhdlName::KnownType(((VhdlIdDef *)ids->At(0))->Type()) : nullptr;
        if (kind && kind->IsProtectedType()) Error("elements of a protected type are not allowed in composite types");
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            VhdlIdDef *element = (VhdlIdDef *)ids->At(j);
            if (!element || !element->Name()) continue;
            elements->Insert(element->Name(), element, 0, 1);
            element->SetElementPosition(position++);
        }
    }
    type->DeclareRecordType(elements);
}

VhdlAccessTypeDef::VhdlAccessTypeDef(VhdlSubtypeIndication *subtype) : _subtype(subtype)
{
    VhdlDeclaration::CheckTypeMark(_subtype);
}

VhdlAccessTypeDef::~VhdlAccessTypeDef() { DeleteNode(_subtype); }

void VhdlAccessTypeDef::CollectChildren(VhdlChildren &children) const { children.Add(_subtype); }

void VhdlAccessTypeDef::DeclareTypeFor(VhdlIdDef *type)
{
    VhdlIdDef *designated = VhdlDeclaration::TypeOf(_subtype);
    // An access value designates an object that can be allocated: a file is none.
    const VhdlIdDef *kind = VhdlName::KnownType(designated);
    if (kind && _subtype && kind->IsFileType()) _subtype->Error("designated type of an access type cannot be a file type");
    type->DeclareAccessType(designated, 0, 0);
}

VhdlFileTypeDef::VhdlFileTypeDef(VhdlName *type_mark) : _type_mark(type_mark) {}

VhdlFileTypeDef::~VhdlFileTypeDef() { DeleteNode(_type_mark); }

void VhdlFileTypeDef::CollectChildren(VhdlChildren &children) const { children.Add(_type_mark); }

void VhdlFileTypeDef::DeclareTypeFor(VhdlIdDef *type)
{
    VhdlIdDef *designated = VhdlDeclaration::TypeOf(_type_mark);
    // A file holds values that can be written out: no files, pointers, protected objects, and
    // arrays of one dimension only.
    const VhdlIdDef *kind = VhdlName::KnownType(designated);
    if (kind && _type_mark &&
        (kind->IsFileType() || kind->IsAccessType() || kind->IsProtectedType() || VhdlDeclaration::HasFileOrAccessElement(kind)))
        _type_mark->Error("designated type of a file type cannot be another file type, access type, protected type, or formal generic type");
    else if (kind && _type_mark && kind->IsArrayType() && kind->NumOfDimensions() > 1)
        _type_mark->Error("designated type of a file type cannot be a multidimensional array type");
    type->DeclareFileType(designated);
}

VhdlEnumerationTypeDef::VhdlEnumerationTypeDef(Array *literals) : _literals(literals) {}

VhdlEnumerationTypeDef::~VhdlEnumerationTypeDef() { DeleteNodes(_literals); }

void VhdlEnumerationTypeDef::CollectChildren(VhdlChildren &children) const { children.AddList(_literals); }

void VhdlEnumerationTypeDef::DeclareTypeFor(VhdlIdDef *type)
{
    type->DeclareEnumerationType(IdsByName(
        _literals, [](VhdlIdDef *literal, unsigned position, VhdlIdDef *of) { literal->DeclareEnumerationLiteral(of, position); },
        type));
}

VhdlPhysicalTypeDef::VhdlPhysicalTypeDef(VhdlDiscreteRange *range_constraint, Array *unit_decls)
    : _range_constraint(range_constraint), _unit_decls(unit_decls)
{
}

VhdlPhysicalTypeDef::~VhdlPhysicalTypeDef()
{
    DeleteNode(_range_constraint);
    DeleteNodes(_unit_decls);
}

void VhdlPhysicalTypeDef::CollectChildren(VhdlChildren &children) const
{
    children.Add(_range_constraint);
    children.AddList(_unit_decls);
}

void VhdlPhysicalTypeDef::DeclareTypeFor(VhdlIdDef *type)
{
    // Positions of a physical type are integers: its range and the multiples of its secondary
    // units hold no real literal.
    if (HoldsRealLiteral(_range_constraint)) _range_constraint->Error("physical range should denote an integer type");
    for (unsigned i = 1; _unit_decls && i < _unit_decls->Size(); i++) {
        const VhdlTreeNode *decl = (const VhdlTreeNode *)_unit_decls->At(i);
        const VhdlPhysicalLiteral *value =
            (decl && decl->GetClassId() == 0xc0000050u) ? static_cast<const VhdlPhysicalUnitDecl *>(decl)->GetValue() : nullptr;
        const VhdlExpression *multiple = value ? value->GetValue() : nullptr;
        if (multiple && multiple->GetClassId() == kRealTag) multiple->Error("expected a constant integer literal");
    }
    Array units(4);
    for (unsigned i = 0; _unit_decls && i < _unit_decls->Size(); i++) {
        const VhdlDeclaration *decl = (const VhdlDeclaration *)_unit_decls->At(i);
        units.InsertLast(decl ? decl->GetId() : nullptr);
    }
    type->DeclarePhysicalType(IdsByName(
        &units, [](VhdlIdDef *unit, unsigned position, VhdlIdDef *of) { unit->DeclarePhysicalUnit(of, position); }, type));
    // A secondary unit is a multiple of a unit of its own type, not of another physical type's.
    const VhdlIdDef *kind = VhdlName::KnownType(type);
    for (unsigned i = 1; kind && type->Name() && _present_scope && _unit_decls && i < _unit_decls->Size(); i++) {
        const VhdlTreeNode *decl = (const VhdlTreeNode *)_unit_decls->At(i);
        const VhdlPhysicalLiteral *value =
            (decl && decl->GetClassId() == 0xc0000050u) ? static_cast<const VhdlPhysicalUnitDecl *>(decl)->GetValue() : nullptr;
        const VhdlName *unit = value ? value->GetUnit() : nullptr;
        const char *name = (unit && unit->GetClassId() == 0xc0000080u) ? unit->Name() : nullptr;
        const VhdlIdDef *of = (name && *name != '\\') ? _present_scope->Find(name) : nullptr;
        if (!of || !of->IsPhysicalUnit() || of->IsAlias() || of->IsPackageInstElement()) continue;
        const VhdlIdDef *other = VhdlName::KnownType(of->Type());
        if (other && other != kind) unit->Error("type error near '%s'; expected type '%s'", name, type->Name());
    }
}

VhdlProtectedTypeDef::VhdlProtectedTypeDef(Array *generic_clause, Array *generic_map, Array *decls, VhdlScope *scope)
    : _generic_clause(generic_clause), _generic_map(generic_map), _decls(decls), _scope(scope)
{
}

VhdlProtectedTypeDef::~VhdlProtectedTypeDef()
{
    VhdlIdDef *type = GetTypeId();
    if (type && type->GetProtectedTypeDef() == this) type->SetProtectedTypeDef(nullptr);
    DeleteNodes(_generic_clause);
    DeleteNodes(_generic_map);
    DeleteNodes(_decls);
    delete _scope;
}

void VhdlProtectedTypeDef::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_generic_clause);
    children.AddList(_generic_map);
    children.AddList(_decls);
}

VhdlIdDef *VhdlProtectedTypeDef::GetTypeId() const { return _scope ? _scope->GetOwner() : nullptr; }

void VhdlProtectedTypeDef::DeclareTypeFor(VhdlIdDef *type)
{
    if (type->GetClassId() != kProtectedTypeIdTag || type->GetProtectedTypeDef()) return;
    type->DeclareProtectedType(this, nullptr);
}

VhdlProtectedTypeDefBody::VhdlProtectedTypeDefBody(Array *decls, VhdlScope *scope) : _decls(decls), _scope(scope)
{
    // Each method of the protected type has its body here (messages at this body).
    const VhdlIdDef *body = scope ? scope->GetOwner() : nullptr;
    const VhdlIdDef *type = body ? body->GetProtectedTypeId() : nullptr;
    const VhdlProtectedTypeDef *definition = type ? type->GetProtectedTypeDef() : nullptr;
    const Array *methods = definition ? definition->GetDeclPart() : nullptr;
    for (unsigned i = 0; methods && i < methods->Size(); i++) {
        const VhdlDeclaration *method = static_cast<const VhdlDeclaration *>(methods->At(i));
        if (!method || method->GetClassId() != 0xc0000069u) continue;
        const VhdlIdDef *id = method->GetId();
        if (id && id->Name() && !id->GetBody()) Error("subprogram '%s' does not have a body", id->Name());
    }
}

VhdlProtectedTypeDefBody::~VhdlProtectedTypeDefBody()
{
    VhdlIdDef *type = GetTypeId();
    if (type && type->GetProtectedTypeDefBody() == this) type->SetProtectedTypeDefBody(nullptr);
    DeleteNodes(_decls);
    delete _scope;
}

void VhdlProtectedTypeDefBody::CollectChildren(VhdlChildren &children) const { children.AddList(_decls); }

VhdlIdDef *VhdlProtectedTypeDefBody::GetTypeId() const { return _scope ? _scope->GetOwner() : nullptr; }

void VhdlProtectedTypeDefBody::DeclareTypeFor(VhdlIdDef *type)
{
    if (type->GetClassId() == kProtectedTypeBodyIdTag) type->DeclareProtectedTypeBody(this);
}

VhdlProtectedTypeInstDef::VhdlProtectedTypeInstDef(VhdlProtectedTypeSubtypeIndication *indication)
    : _indication(indication)
{
}

VhdlProtectedTypeInstDef::~VhdlProtectedTypeInstDef() { DeleteNode(_indication); }

void VhdlProtectedTypeInstDef::CollectChildren(VhdlChildren &children) const { children.Add(_indication); }

VhdlIdDef *VhdlProtectedTypeInstDef::GetTypeId() const
{
    return _indication ? _indication->GetProtectedTypeId() : nullptr;
}

void VhdlProtectedTypeInstDef::DeclareTypeFor(VhdlIdDef *type)
{
    if (type->GetClassId() == kProtectedTypeIdTag && !type->IsProtectedType()) type->DeclareProtectedType(nullptr, nullptr);
}

// ==== Type and subtype declarations ====

VhdlFullTypeDecl::VhdlFullTypeDecl(VhdlIdDef *id, VhdlTypeDef *type_def) : _id(id), _type_def(type_def)
{
    if (!_id) return;
    if (_type_def) _type_def->DeclareTypeFor(_id);
    _id->SetDecl(this);
}

VhdlFullTypeDecl::~VhdlFullTypeDecl()
{
    if (_id && _id->GetDecl() == this) _id->SetDecl(nullptr);
    DeleteNode(_id);
    DeleteNode(_type_def);
}

void VhdlFullTypeDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.Add(_type_def);
}

VhdlIncompleteTypeDecl::VhdlIncompleteTypeDecl(VhdlIdDef *id) : _id(id)
{
    if (!_id) return;
    _id->DeclareIncompleteType();
    _id->SetDecl(this);
}

VhdlIncompleteTypeDecl::~VhdlIncompleteTypeDecl()
{
    if (_id && _id->GetDecl() == this) _id->SetDecl(nullptr);
    DeleteNode(_id);
}

void VhdlIncompleteTypeDecl::CollectChildren(VhdlChildren &children) const { children.Add(_id); }

VhdlSubtypeDecl::VhdlSubtypeDecl(VhdlIdDef *id, VhdlSubtypeIndication *subtype) : _id(id), _subtype(subtype)
{
    CheckTypeMark(_subtype);
    if (!_id) return;
    _id->DeclareSubtype(TypeOf(_subtype), nullptr, 0, 0, 0);
    _id->SetDecl(this);
}

VhdlSubtypeDecl::~VhdlSubtypeDecl()
{
    if (_id && _id->GetDecl() == this) _id->SetDecl(nullptr);
    DeleteNode(_id);
    DeleteNode(_subtype);
}

void VhdlSubtypeDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.Add(_subtype);
}

VhdlModeViewDecl::VhdlModeViewDecl(VhdlIdDef *id, VhdlSubtypeIndication *subtype, Array *elements)
    : _id(id), _subtype(subtype), _elements(elements)
{
    if (!_id) return;
    _id->SetDecl(this);
    CheckTypeMark(_subtype);
    VhdlIdDef *type = TypeOf(_subtype);
    if (!type) return;
    // The view is of an unresolved record type or subtype; its elements are the base type's.
    // A subtype is resolved when it or a subtype it is declared from names a resolution function.
    VhdlIdDef *record = type->IsSubtype() ? type->Type() : type;
    if (!record || !record->IsRecordType() || NamesResolution(type)) {
        (_subtype ? (VhdlTreeNode *)_subtype : this)
            ->Error("subtype indication of mode view '%s' shall denote an unresolved record type or subtype", _id->Name());
        return;
    }
    _id->DeclareModeViewType(type);
    // Each element name of the view stands for the record element of that name.
    for (unsigned i = 0; _elements && i < _elements->Size(); i++) {
        const VhdlModeViewElement *element = (const VhdlModeViewElement *)_elements->At(i);
        VhdlModeViewIndication *mode = element ? element->GetIndication() : nullptr;
        if (mode && mode->GetClassId() == 0xc00000d5u && mode->GetMode() == VHDL_LINKAGE)
            mode->Error("mode of an element mode indication cannot be linkage in mode view '%s'", _id->Name());
        const Array *names = element ? element->GetElementNames() : nullptr;
        for (unsigned j = 0; names && j < names->Size(); j++) {
            const VhdlName *name = (const VhdlName *)names->At(j);
            if (!name || !name->Name()) continue;
            VhdlIdDef *record_element = record->GetElement(name->Name());
            if (!record_element) {
                name->Error("mode-view element '%s' is not an element of record type '%s'", name->Name(), record->Name());
                continue;
            }
            if (!mode) continue;
            VhdlIdDef *element_type = record_element->Type();
            if (element_type && element_type->IsSubtype()) element_type = element_type->Type();
            if (mode->GetClassId() == 0xc00000d7u && element_type && !element_type->IsArrayType())
                name->Error("array mode view is specified for a non-array record element '%s'", name->Name());
            else if (mode->GetClassId() != 0xc00000d5u && element_type)
                CheckElementView(mode, record_element->Name(), element_type);
            if (!_element_modes) _element_modes = new Map(POINTER_HASH, 4);
            _element_modes->Insert(record_element, mode);
        }
    }
    // Every element of the record takes its mode from the view.
    for (unsigned i = 0; i < record->NumOfElements(); i++) {
        const VhdlIdDef *record_element = record->GetElementAt(i);
        if (record_element && !GetElementMode(record_element))
            Error("mode for record element '%s' of record type '%s' is not specified in mode view '%s'",
                  record_element->Name(), record->Name(), _id->Name());
    }
}

// A record element of the view given a mode view of its own: the name denotes a mode view (an
// alias or attribute whose target is not known yet passes), of the element's type for a
// record view, of the element type of the element's array type for an array view.
void VhdlModeViewDecl::CheckElementView(const VhdlModeViewIndication *mode, const char *element,
                                        const VhdlIdDef *element_type)
{
    const VhdlName *view_name = mode->GetViewName();
    VhdlIdDef *view = view_name ? view_name->FindByName(_present_scope) : nullptr;
    if (!view || view->IsAlias()) return;
    if (!view->IsModeView()) {
        view_name->Error("'%s' is not a mode view", view_name->Name() ? view_name->Name() : view->Name());
        return;
    }
    const VhdlDeclaration *decl = view->GetDecl();
    VhdlIdDef *view_type = decl ? TypeOf(decl->GetSubtypeIndication()) : nullptr;
    if (view_type && view_type->IsSubtype()) view_type = view_type->Type();
    if (!view_type) return;
    if (mode->GetClassId() == 0xc00000d7u) {
        VhdlIdDef *of = element_type->ElementType();
        if (of && of->IsSubtype()) of = of->Type();
        if (of && of != view_type)
            view_name->Error("element type or subtype of record element '%s' is not compatible with the type or "
                             "subtype of mode view '%s'",
                             element, view->Name());
    } else if (element_type != view_type) {
        view_name->Error("type or subtype of record element '%s' is not compatible with the type or subtype of mode "
                         "view '%s'",
                         element, view->Name());
    }
}

VhdlModeViewIndication *VhdlModeViewDecl::GetElementMode(const VhdlIdDef *element) const
{
    return _element_modes && element ? (VhdlModeViewIndication *)_element_modes->GetValue(element) : nullptr;
}

VhdlModeViewDecl::~VhdlModeViewDecl()
{
    delete _element_modes;
    if (_id && _id->GetDecl() == this) _id->SetDecl(nullptr);
    DeleteNode(_id);
    DeleteNode(_subtype);
    DeleteNodes(_elements);
}

void VhdlModeViewDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.Add(_subtype);
    children.AddList(_elements);
}

// ==== Objects ====

VhdlObjectDecl::VhdlObjectDecl(Array *ids, VhdlSubtypeIndication *subtype, VhdlExpression *init)
    : _ids(ids), _subtype(subtype), _init(init)
{
    CheckTypeMark(_subtype);
    // Until its full declaration an incomplete type is only the designated type of access types.
    const VhdlName *mark = _subtype ? _subtype->TypeMark() : nullptr;
    const VhdlIdDef *marked = (mark && mark->GetClassId() == 0xc0000080u && mark->Name() && _present_scope)
                                  ? _present_scope->Find(mark->Name()) : nullptr;
    if (marked && !marked->IsAlias() && !marked->IsPackageInstElement() && marked->IsIncompleteType())
        mark->Error("illegal use of incomplete type");
    // The initial value is a value (no type, unit or label named alone).
    VhdlName::CheckNamesDeclared(_init, 1, 1, _ids);
    VhdlIdDef *type = TypeOf(_subtype);
    s_object_type = {this, type};
    VhdlName::CheckLiteralOfType(_init, type, _subtype);
    // An aggregate choosing others has no bounds to give an object of an unconstrained array type.
    if (VhdlName::ChoosesOthers(_init) && NamesUnconstrainedArrayType(_subtype))
        _init->Error("illegal aggregate choice 'others' for an unconstrained target");
}

VhdlObjectDecl::~VhdlObjectDecl()
{
    DeleteNodes(_ids);
    DeleteNode(_subtype);
    DeleteNode(_init);
}

void VhdlObjectDecl::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_ids);
    children.Add(_subtype);
    children.Add(_init);
}

VhdlIdDef *VhdlObjectDecl::RecordSubtypeOnIds()
{
    for (unsigned i = 0; _ids && i < _ids->Size(); i++)
        if (VhdlIdDef *id = (VhdlIdDef *)_ids->At(i)) id->SetSubtypeIndication(_subtype);
    VhdlIdDef *type = s_object_type.decl == this ? s_object_type.type : TypeOf(_subtype);
    s_object_type.decl = nullptr;
    return type;
}

VhdlConstantDecl::VhdlConstantDecl(Array *ids, VhdlSubtypeIndication *subtype, VhdlExpression *init)
    : VhdlObjectDecl(ids, subtype, init)
{
    VhdlIdDef *type = RecordSubtypeOnIds();
    CheckObjectType(this, type, 301, 0);
    // A locally static integer value of a locally static integer subtype, which bounds of
    // index constraints may name.
    long long value = 0;
    const unsigned static_value = init && VhdlName::IsStaticIntegerSubtype(_subtype) && VhdlName::StaticIntegerValue(init, value);
    // (A name of a deferred constant, or of a constant of a value not locally static, is not
    // locally static either.)
    const unsigned non_static_value = !init || (!static_value && VhdlName::NamesNonStaticObject(init));
    for (unsigned i = 0; _ids && i < _ids->Size(); i++) {
        VhdlIdDef *id = (VhdlIdDef *)_ids->At(i);
        if (!id) continue;
        id->DeclareConstant(type, 0, 0, 1, 0, 0);
        if ((non_static_value || id->GetConstantTwin()) && id->GetClassId() == 0xc000000bu)
            static_cast<VhdlConstantId *>(id)->SetNamesNonStaticValue();
        if (!init && id->GetClassId() == 0xc000000bu) static_cast<VhdlConstantId *>(id)->SetDeferred();
        // (The full declaration of a deferred constant is never locally static.)
        if (static_value && !id->GetConstantTwin() && id->GetClassId() == 0xc000000bu)
            static_cast<VhdlConstantId *>(id)->SetStaticInteger(value);
        // The full declaration of a deferred constant is of the deferred one's type; a constant
        // of the package given its value there is declared once.
        const VhdlIdDef *deferred = id->GetConstantTwin();
        const VhdlIdDef *given = VhdlName::KnownType(type), *wanted = deferred ? VhdlName::KnownType(deferred->Type()) : nullptr;
        if (deferred && id->Name() && !IsDeferredConstant(deferred))
            id->Error("'%s' is already declared in this region", id->Name());
        else if (init && given && wanted && given != wanted && id->Name())
            id->Error("types do not conform for deferred constant '%s'", id->Name());
        // Two type marks alone conform when they denote the same subtype (natural is not integer).
        else if (init && deferred && deferred != id && id->Name() && type && deferred->Type() && type != deferred->Type() &&
                 IsTypeMarkAlone(_subtype) && IsTypeMarkAlone(deferred->GetSubtypeIndication()))
            id->Error("types do not conform for deferred constant '%s'", id->Name());
    }
    // Only a package declaration defers the value of a constant.
    const VhdlIdDef *region = _present_scope ? _present_scope->GetOwner() : nullptr;
    const VhdlIdDef *first = (_ids && _ids->Size()) ? (const VhdlIdDef *)_ids->At(0) : nullptr;
    // (A process or a subprogram may have no owner of its own.)
    const unsigned in_body = !region && _present_scope &&
                             (_present_scope->GetContainingProcessScope() || _present_scope->GetContainingSubprogram());
    if (!init && first && first->Name() && ((region && !(region->IsPackage() && !region->IsPackageBody())) || in_body))
        Error("deferred constant '%s' is only allowed inside a package declaration", first->Name());
}

VhdlSignalDecl::VhdlSignalDecl(Array *ids, VhdlSubtypeIndication *subtype, unsigned signal_kind, VhdlExpression *init)
    : VhdlObjectDecl(ids, subtype, init), _signal_kind(signal_kind)
{
    if (_present_scope && _present_scope->GetContainingSubprogram()) Error("signal declaration is not allowed in a subprogram");
    VhdlIdDef *type = RecordSubtypeOnIds();
    CheckObjectType(this, type, 358, 0);
    CheckGuardedSignalResolved(this, _subtype, type, signal_kind);
    // A signal's index ranges come from its subtype (from VHDL-2019 also from its initial value).
    if ((!init || !IsVhdl2019()) && LeavesObjectUnconstrained(_subtype))
        Error("signal cannot be unconstrained");
    for (unsigned i = 0; _ids && i < _ids->Size(); i++)
        if (VhdlIdDef *id = (VhdlIdDef *)_ids->At(i)) id->DeclareSignal(type, nullptr, 0, 0, signal_kind);
}

unsigned VhdlSignalDecl::LocalSignature() const { return Mix(TagHash(this), _signal_kind); }

VhdlVariableDecl::VhdlVariableDecl(unsigned shared, Array *ids, VhdlSubtypeIndication *subtype, VhdlExpression *init)
    : VhdlObjectDecl(ids, subtype, init), _kind(shared)
{
    VhdlIdDef *type = RecordSubtypeOnIds();
    CheckObjectType(this, type, 373, shared == 359);
    if ((!init || !IsVhdl2019()) && LeavesObjectUnconstrained(_subtype))
        Error("variable cannot be unconstrained");
    for (unsigned i = 0; _ids && i < _ids->Size(); i++)
        if (VhdlIdDef *id = (VhdlIdDef *)_ids->At(i)) id->DeclareVariable(type, shared == 359, 0, 0);
}

unsigned VhdlVariableDecl::LocalSignature() const { return Mix(TagHash(this), _kind); }

void VhdlVariableDecl::MakePrivate()
{
    _kind = 584;
    for (unsigned i = 0; _ids && i < _ids->Size(); i++)
        if (VhdlIdDef *id = (VhdlIdDef *)_ids->At(i)) id->SetPrivateVariable();
}

VhdlFileDecl::VhdlFileDecl(Array *ids, VhdlSubtypeIndication *subtype, VhdlFileOpenInfo *open_info)
    : VhdlObjectDecl(ids, subtype, nullptr), _open_info(open_info)
{
    VhdlIdDef *type = RecordSubtypeOnIds();
    // A file object is of a file type.
    const VhdlIdDef *kind = VhdlName::KnownType(type);
    if (type && type->IsGenericType()) Error("file cannot be of a formal generic type");
    else if (kind && !kind->IsFileType()) Error("'file' declaration must have a subtype indication that is a file type");
    // A mode before the logical name is the file syntax of VHDL-87 only.
    if (_open_info && _open_info->GetMode() && !IsVhdl87())
        _open_info->Error("syntax error near '%s'", KeywordName(_open_info->GetMode()));
    // The open kind is a file_open_kind, the logical name a string.
    if (_open_info) {
        VhdlName::CheckLiteralOfType(_open_info->GetOpenKind(), GetStdType("file_open_kind"), nullptr);
        VhdlName::CheckLiteralOfType(_open_info->GetLogicalName(), GetStdType("string"), nullptr);
    }
    for (unsigned i = 0; _ids && i < _ids->Size(); i++)
        if (VhdlIdDef *id = (VhdlIdDef *)_ids->At(i)) id->DeclareFile(type);
}

VhdlFileDecl::~VhdlFileDecl() { DeleteNode(_open_info); }

void VhdlFileDecl::CollectChildren(VhdlChildren &children) const
{
    VhdlObjectDecl::CollectChildren(children);
    children.Add(_open_info);
}

VhdlAliasDecl::VhdlAliasDecl(VhdlIdDef *id, VhdlSubtypeIndication *subtype, VhdlName *aliased_name)
    : _id(id), _subtype(subtype), _aliased_name(aliased_name)
{
    CheckTypeMark(_subtype);
    VhdlName::CheckNamesDeclared(_aliased_name, 0);
    // A type indexed or constrained (a subtype indication, a conversion) names nothing to alias.
    const VhdlName *indexed = (_aliased_name && _aliased_name->GetClassId() == 0xc0000009u) ? _aliased_name->GetPrefix() : nullptr;
    const VhdlIdDef *mark = (indexed && indexed->GetClassId() == 0xc0000080u && indexed->Name() && _present_scope)
                                ? _present_scope->Find(indexed->Name()) : nullptr;
    if (mark && (mark->IsType() || mark->IsSubtype()) && !mark->IsAlias() && !mark->IsPackageInstElement())
        _aliased_name->Error("target of alias declaration is not a legal object");
    // An alias of an external name has no target before elaboration: it keeps the name's class.
    const VhdlExternalName *external = dynamic_cast<const VhdlExternalName *>(_aliased_name);
    // A subtype indication is for an alias of an object alone, not of a type, a subprogram or a
    // literal (named alone, by an expanded name or with its signature).
    const unsigned tag = _aliased_name ? _aliased_name->GetClassId() : 0;
    const VhdlIdDef *target =
        (tag == 0xc0000080u || tag == 0xc000002eu || tag == 0xc000000cu) ? _aliased_name->GetAliasTargetId() : nullptr;
    if (_subtype && !external && target &&
        (target->IsType() || target->IsSubtype() || target->IsSubprogram() || target->IsEnumerationLiteral() ||
         target->IsPackage() || target->IsDesignUnit() || target->IsLibrary() || target->IsComponent()))
        Error("subtype indication may not appear in a non-object alias declaration");
    // A subprogram or an enumeration literal is aliased with its signature.
    const char *written = (_aliased_name && _aliased_name->GetClassId() == 0xc0000080u) ? _aliased_name->Name() : nullptr;
    const VhdlIdDef *denoted = (written && *written != '\\' && _present_scope) ? _present_scope->Find(written) : nullptr;
    if (denoted && !denoted->IsAlias() && !denoted->IsPackageInstElement() &&
        (denoted->IsSubprogram() || denoted->IsEnumerationLiteral()))
        _aliased_name->Error("signature is required if the non-object alias name denotes a subprogram or enumeration literal");
    // Every named entity but a label may be aliased.
    if (denoted && denoted->IsLabel() && !denoted->IsAlias() && !denoted->IsPackageInstElement())
        _aliased_name->Error("target of alias declaration is not a legal object");
    CheckSignatureMatches(_aliased_name);
    if (!_id) return;
    // Without a subtype indication an alias of a whole object takes the object's type, and one
    // of an external name the subtype the name gives.
    VhdlIdDef *type = TypeOf(_subtype);
    if (!_subtype && external && external->GetSubtypeIndication()) type = TypeOf(external->GetSubtypeIndication());
    const VhdlIdDef *whole = (!_subtype && _aliased_name && !_aliased_name->GetPrefix())
                                 ? _aliased_name->GetAliasTargetId() : nullptr;
    if (whole && (whole->IsSignal() || whole->IsVariable() || whole->IsConstant())) type = whole->Type();
    // The subtype indication of an object alias is of the base type of the object named.
    if (_subtype && !external && _aliased_name) {
        const VhdlIdDef *object = _aliased_name->GetClassId() == 0xc0000080u ? denoted : nullptr;
        const VhdlIdDef *named = (object && !object->IsAlias() && !object->IsPackageInstElement() &&
                                  (object->IsSignal() || object->IsVariable() || object->IsConstant()) && !object->IsEnumerationLiteral())
                                     ? VhdlName::KnownType(object->Type()) : VhdlName::NamedObjectType(_aliased_name);
        const VhdlIdDef *given = VhdlName::KnownType(type);
        if (named && given && named != given)
            Error("base type of object alias declaration must be the same as that of the subtype indication's type mark");
        // An array subtype of literal bounds has as many elements as the object or slice named.
        const long long wanted = VhdlName::IndicationLength(_subtype, type);
        const long long length = wanted >= 0 ? VhdlName::NamedObjectLength(_aliased_name) : -1;
        if (length >= 0 && length != wanted)
            _aliased_name->Error("alias target name does not have the same number of elements as the alias subtype");
    }
    _id->DeclareAlias(type, _aliased_name, 2, 2, external ? external->GetObjectClass() : 0);
    _id->SetSubtypeIndication(_subtype);
}

VhdlAliasDecl::~VhdlAliasDecl()
{
    if (_id) _id->SetAliasTargetName(nullptr);
    DeleteNode(_id);
    DeleteNode(_subtype);
    DeleteNode(_aliased_name);
}

void VhdlAliasDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.Add(_subtype);
    children.Add(_aliased_name);
}

// ==== Components, attributes, specifications and groups ====

VhdlComponentDecl::VhdlComponentDecl(VhdlIdDef *id, Array *generic_clause, Array *port_clause, VhdlScope *scope)
    : _id(id), _generic_clause(generic_clause), _port_clause(port_clause), _scope(scope)
{
    if (!_id) return;
    _id->DeclareComponent(_id->CollectDeclaredIds(_generic_clause), _id->CollectDeclaredIds(_port_clause));
    _id->SetComponentDecl(this);
}

VhdlComponentDecl::~VhdlComponentDecl()
{
    if (_id && _id->GetComponentDecl() == this) _id->SetComponentDecl(nullptr);
    DeleteNode(_id);
    DeleteNodes(_generic_clause);
    DeleteNodes(_port_clause);
    delete _scope;
}

void VhdlComponentDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.AddList(_generic_clause);
    children.AddList(_port_clause);
}

VhdlAttributeDecl::VhdlAttributeDecl(VhdlIdDef *id, VhdlName *type_mark) : _id(id), _type_mark(type_mark)
{
    VhdlIdDef *type = TypeOf(_type_mark);
    // An attribute's value is a constant: of no file, access or protected type, nor holding one.
    const VhdlIdDef *kind = VhdlName::KnownType(type);
    if (kind && (kind->IsFileType() || kind->IsAccessType() || kind->IsProtectedType() || HasFileOrAccessElement(kind)))
        Error("attribute may not be of a file type, access type, or protected type");
    if (_id) _id->DeclareAttribute(type);
}

VhdlAttributeDecl::~VhdlAttributeDecl()
{
    DeleteNode(_id);
    DeleteNode(_type_mark);
}

void VhdlAttributeDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.Add(_type_mark);
}

VhdlAttributeSpec::VhdlAttributeSpec(VhdlName *designator, VhdlEntitySpec *entity_spec, VhdlExpression *value)
    : _designator(designator), _entity_spec(entity_spec), _value(value)
{
    VhdlIdDef *attribute = (_designator && _present_scope) ? _designator->FindByName(_present_scope) : nullptr;
    if (_designator && _designator->GetClassId() == 0xc0000080u && _designator->Name()) {
        if (!attribute && _present_scope && _present_scope->SeesEveryName())
            _designator->Error("'%s' is not declared", _designator->Name());
        else if (attribute && !attribute->IsAttribute() && !attribute->IsAlias())
            _designator->Error("'%s' is not an attribute", _designator->Name());
    }
    if (!attribute || !attribute->IsAttribute() || !_entity_spec) return;
    _attribute = attribute;
    _attribute->AddAttributeUser(this);
    // The value is of the attribute's type (a string's characters are left to the directives
    // that read them).
    const VhdlIdDef *kind = VhdlName::KnownType(_attribute->Type());
    if (kind && !(kind->IsArrayType() && _value && _value->GetClassId() == 0xc000009cu))
        VhdlName::CheckLiteralOfType(_value, _attribute->Type(), nullptr);
    // Each designator names the declarations of its class in the present region; one that
    // names several (overloads) is left to resolution of its signature.
    const Array *designators = _entity_spec->GetEntityDesignators();
    const unsigned entity_class = _entity_spec->GetEntityClass();
    for (unsigned i = 0; designators && i < designators->Size(); i++) {
        const VhdlTreeNode *designator = (const VhdlTreeNode *)designators->At(i);
        const VhdlName *name = designator ? designator->AsName() : nullptr;
        const unsigned tag = name ? name->GetClassId() : 0;
        if (tag != 0xc0000080u && tag != 0xc0000038u && tag != 0xc000009cu) continue;
        // A design unit is decorated only from within its own declaration (a package body is
        // not its package's), from VHDL-2008 on also from its secondary units.
        if (tag == 0xc0000080u && (entity_class == 307 || entity_class == 289 || entity_class == 341 ||
                                   entity_class == 300)) {
            const VhdlIdDef *unit = _present_scope->GetDesignUnitId();
            const VhdlIdDef *primary = IsVhdl2008() ? _present_scope->GetPrimaryUnitId() : nullptr;
            auto is_named = [&](const VhdlIdDef *id) {
                return id && id->GetEntityClass() == entity_class && Strings::equal(id->Name(), name->Name());
            };
            if (!is_named(unit && !unit->IsPackageBody() ? unit : nullptr) && !is_named(primary)) {
                name->Error("attribute specification for design unit '%s' is outside the declaration of the design unit",
                            name->Name());
                continue;
            }
        }
        Set named(POINTER_HASH, 2), matching(POINTER_HASH, 2);
        _present_scope->FindAllLocal(name->Name(), named);
        // An object or a type is decorated where it is declared: one declared outside this
        // region (or nowhere) is not named here, nor is a port or other declaration of the
        // primary unit named from an architecture or package body.
        const unsigned object_or_type = entity_class == 301 || entity_class == 358 || entity_class == 373 ||
                                        entity_class == 309 || entity_class == 368 || entity_class == 364;
        if (!named.Size() && object_or_type && tag == 0xc0000080u &&
            (_present_scope->Find(name->Name()) || _present_scope->SeesEveryName())) {
            const VhdlIdDef *region = _present_scope->GetOwner();
            if (region && region->Name() && *region->Name() != '_')
                name->Error("'%s' is not declared in '%s'", name->Name(), region->Name());
            else
                name->Error("'%s' is not declared", name->Name());
            continue;
        }
        SetIterator iter;
        for (iter.First(&named); iter.Item(); iter.Next()) {
            VhdlIdDef *id = (VhdlIdDef *)iter.Item()->Key();
            if (id && id->GetEntityClass() == entity_class) matching.Insert(id);
        }
        if (!matching.Size() && named.Size() && (entity_class == 358 || entity_class == 373 || entity_class == 301)) {
            // Objects, types, subprograms, literals or components only: the designator names
            // nothing of its class.
            unsigned other = 1;
            for (iter.First(&named); iter.Item(); iter.Next()) {
                const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
                const unsigned kind = (id && !id->IsAlias()) ? id->GetEntityClass() : 0;
                if (!(kind == 358 || kind == 373 || kind == 301 || kind == 309 || kind == 368 || kind == 364 || kind == 311 ||
                      kind == 344 || kind == 325 || kind == 299))
                    other = 0;
            }
            if (other) name->Error("'%s' is not a %s", name->Name(), KeywordName(entity_class));
        }
        if (matching.Size() != 1) continue;
        VhdlIdDef *id = (VhdlIdDef *)matching.GetLast();
        // One specification of an attribute for each named entity of the region. Only an
        // identifier that took this specification is remembered as decorated: it tells the
        // specification when it dies, any other would be left dangling in the decorated set.
        if (id->SetAttribute(_attribute, this, 0) || id->GetAttributeSpecOf(_attribute) == this)
            _entity_spec->AddDecorated(id);
        else if (_present_scope->Contains(id, 0))
            Error("attribute '%s' has already been set on '%s'", _attribute->Name(), id->Name());
    }
}

void VhdlAttributeSpec::CheckDeferredEntities(const Array *decls, const VhdlScope *scope)
{
    for (unsigned i = 0; scope && decls && i < decls->Size(); i++) {
        const VhdlTreeNode *decl = (const VhdlTreeNode *)decls->At(i);
        if (!decl || decl->GetClassId() != 0xc0000055u) continue;
        const VhdlAttributeSpec *spec = static_cast<const VhdlAttributeSpec *>(decl);
        const VhdlEntitySpec *entity_spec = spec->_entity_spec;
        const unsigned entity_class = entity_spec ? entity_spec->GetEntityClass() : 0;
        // (The other classes were judged when the specification was read.)
        if (!spec->_attribute || !(entity_class == 322 || entity_class == 311 || entity_class == 344 ||
                                   entity_class == 325 || entity_class == 370))
            continue;
        const Array *designators = entity_spec->GetEntityDesignators();
        for (unsigned j = 0; designators && j < designators->Size(); j++) {
            const VhdlTreeNode *designator = (const VhdlTreeNode *)designators->At(j);
            const VhdlName *name = designator ? designator->AsName() : nullptr;
            if (!name || name->GetClassId() != 0xc0000080u || !name->Name() || *name->Name() == '\\') continue;
            unsigned found = 0;
            const VhdlScope *regions[2] = {scope, scope->GetExtendedScope()};
            for (const VhdlScope *region : regions) {
                Set named(POINTER_HASH, 2);
                if (region) region->FindAllLocal(name->Name(), named);
                SetIterator iter;
                for (iter.First(&named); iter.Item() && !found; iter.Next()) {
                    const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
                    found = id && (id->IsAlias() || id->IsPackageInstElement() || id->GetEntityClass() == entity_class);
                }
            }
            if (!found) name->Error("'%s' is not declared", name->Name());
        }
    }
}

void VhdlAttributeSpec::ForgetAttribute()
{
    Set *decorated = _entity_spec ? _entity_spec->GetDecoratedIds() : nullptr;
    SetIterator iter;
    for (iter.First(decorated); decorated && iter.Item(); iter.Next())
        if (VhdlIdDef *id = (VhdlIdDef *)iter.Item()->Key()) id->RemoveAttribute(_attribute, this);
    if (decorated) decorated->Reset();
    _attribute = nullptr;
}

VhdlAttributeSpec::~VhdlAttributeSpec()
{
    if (_attribute) {
        VhdlIdDef *attribute = _attribute;
        ForgetAttribute();
        attribute->RemoveAttributeUser(this);
    }
    DeleteNode(_designator);
    DeleteNode(_entity_spec);
    DeleteNode(_value);
}

void VhdlAttributeSpec::CollectChildren(VhdlChildren &children) const
{
    children.Add(_designator);
    children.Add(_entity_spec);
    children.Add(_value);
}

void VhdlAttributeSpec::ForgetDecorated(VhdlIdDef *id)
{
    Set *decorated = _entity_spec ? _entity_spec->GetDecoratedIds() : nullptr;
    if (decorated) decorated->Remove(id);
}

VhdlConfigurationSpec::VhdlConfigurationSpec(VhdlComponentSpec *component_spec, VhdlBindingIndication *binding)
    : _component_spec(component_spec), _binding(binding)
{
    if (_component_spec) _component_spec->CheckComponentName();
    // The entity or configuration bound is one of its library.
    VhdlName *aspect = _binding ? _binding->GetEntityAspect() : nullptr;
    const VhdlIdDef *unit = (aspect && !aspect->IsOpen()) ? aspect->ResolveUnitName() : nullptr;
    if (unit && (unit->IsEntity() || unit->IsConfiguration())) {
        VhdlName::CheckBindingFormals(unit, _binding->GetGenericMapAspect(), 313);
        VhdlName::CheckBindingFormals(unit, _binding->GetPortMapAspect(), 342);
    }
}

VhdlConfigurationSpec::~VhdlConfigurationSpec()
{
    DeleteNode(_component_spec);
    DeleteNode(_binding);
}

void VhdlConfigurationSpec::CollectChildren(VhdlChildren &children) const
{
    children.Add(_component_spec);
    children.Add(_binding);
}

VhdlDisconnectionSpec::VhdlDisconnectionSpec(VhdlGuardedSignalSpec *signal_spec, VhdlExpression *after)
    : _signal_spec(signal_spec), _after(after)
{
    if (_after && VhdlName::NamesNonStaticObject(_after, 1))
        _after->Error("time expression in disconnect specification must be static");
    else VhdlName::CheckLiteralOfType(_after, GetStdType("time"), nullptr);
}

VhdlDisconnectionSpec::~VhdlDisconnectionSpec()
{
    DeleteNode(_signal_spec);
    DeleteNode(_after);
}

void VhdlDisconnectionSpec::CollectChildren(VhdlChildren &children) const
{
    children.Add(_signal_spec);
    children.Add(_after);
}

VhdlGroupTemplateDecl::VhdlGroupTemplateDecl(VhdlIdDef *id, Array *entity_class_entries)
    : _id(id), _entries(entity_class_entries)
{
    if (_id) _id->SetGroupTemplateDecl(this);
}

VhdlGroupTemplateDecl::~VhdlGroupTemplateDecl()
{
    if (_id && _id->GetGroupTemplateDecl() == this) _id->SetGroupTemplateDecl(nullptr);
    DeleteNode(_id);
    DeleteNodes(_entries);
}

void VhdlGroupTemplateDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.AddList(_entries);
}

VhdlGroupDecl::VhdlGroupDecl(VhdlIdDef *id, VhdlName *template_name) : _id(id), _template_name(template_name)
{
    // The template a group names checks the group's constituents.
    const VhdlIndexedName *name = dynamic_cast<const VhdlIndexedName *>(_template_name);
    const VhdlName *prefix = name ? name->GetPrefix() : nullptr;
    VhdlIdDef *group_template = (prefix && _present_scope) ? prefix->FindByName(_present_scope) : nullptr;
    if (group_template && group_template->IsGroupTemplate())
        group_template->AssociateActuals(name->GetAssocList(), 0, 0, _template_name);
}

VhdlGroupDecl::~VhdlGroupDecl()
{
    DeleteNode(_id);
    DeleteNode(_template_name);
}

void VhdlGroupDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.Add(_template_name);
}

// ==== Interface declarations ====

namespace {

// The interface identifier of the list being read that a simple name denotes: a port or a
// parameter declared so far (pending until the list ends), or before VHDL-2008 a generic of the
// generic clause being read.
const VhdlIdDef *OwnListInterface(const VhdlScope *scope, const char *name)
{
    if (!scope || !name || *name == '\\') return nullptr;
    if (const VhdlIdDef *pending = scope->FindPending(name)) return pending;
    if (!vhdl_yacc::_in_generic_clause || VhdlNode::IsVhdl2008()) return nullptr;
    const VhdlIdDef *id = scope->FindLocal(name);
    return (id && id->GetClassId() == 0xc000006eu && id->DeclaringScope() == scope) ? id : nullptr;
}

// The type that the constraints of an indexed name with this prefix apply to: the type a type
// mark denotes, past each constraint of an array its element type; null when the prefix is no
// type mark (a call, a slice) or the type is not known.
const VhdlIdDef *ConstrainedType(const VhdlScope *scope, const VhdlName *prefix)
{
    unsigned constraints = 0;
    for (; prefix && prefix->GetClassId() == 0xc0000009u; prefix = prefix->GetPrefix()) constraints++;
    const unsigned tag = prefix ? prefix->GetClassId() : 0;
    if (tag != 0xc0000080u && tag != 0xc000002eu) return nullptr;
    const VhdlIdDef *mark = prefix->FindByName(scope);
    const VhdlIdDef *type = mark && mark->IsType() ? VhdlName::KnownType(mark) : nullptr;
    for (; type && constraints; constraints--)
        type = type->IsArrayType() ? VhdlName::KnownType(type->ElementType()) : nullptr;
    return type;
}

// An interface declaration names no interface object of its own list in its subtype or its
// default: the names of values are walked (not formals, choices, attribute designators, the
// suffixes of selected names or the element names of a record constraint). A type mark alone names no value, and a VHDL-2008 generic
// clause has nothing to find; the walk keeps a small stack of its own, a list only past it.
void CheckOwnListNames(const VhdlScope *scope, const VhdlTreeNode *subtype, const VhdlTreeNode *init)
{
    if (!scope || (vhdl_yacc::_in_generic_clause && VhdlNode::IsVhdl2008())) return;
    const unsigned tag = subtype ? subtype->GetClassId() : 0;
    if (tag == 0xc0000080u || tag == 0xc000002eu) subtype = nullptr;
    if (!subtype && !init) return;
    const VhdlTreeNode *stack[32];
    unsigned depth = 0;
    Array *more = nullptr;  // past the stack
    VhdlChildren *children = nullptr;
    auto Push = [&](const VhdlTreeNode *node) {
        if (!node) return;
        if (depth < sizeof stack / sizeof stack[0]) {
            stack[depth++] = node;
            return;
        }
        if (!more) more = new Array(32);
        more->InsertLast(node);
    };
    Push(subtype);
    Push(init);
    while (depth || (more && more->Size())) {
        const VhdlTreeNode *node = (more && more->Size()) ? (const VhdlTreeNode *)more->RemoveLast() : stack[--depth];
        switch (node->GetClassId()) {
        case 0xc0000080u: {  // a simple name
            const char *name = static_cast<const VhdlName *>(node)->Name();
            if (OwnListInterface(scope, name)) node->Error("'%s' cannot be used within its own interface list", name);
            continue;
        }
        case 0xc000002eu: Push(static_cast<const VhdlName *>(node)->GetPrefix()); continue;
        case 0xc00000a5u:
            Push(static_cast<const VhdlAttributeName *>(node)->GetPrefix());
            Push(static_cast<const VhdlAttributeName *>(node)->GetExpression());
            continue;
        case 0xc000001cu:
            Push(const_cast<VhdlDiscreteRange *>(static_cast<const VhdlDiscreteRange *>(node))->ActualPart());
            continue;
        case 0xc000009bu: Push(static_cast<const VhdlElementAssoc *>(node)->GetExpression()); continue;
        case 0xc0000009u: {
            // A record constraint, rec_t(a(3 downto 0)): each element's name names the element,
            // the constraints after it are walked; those of an element of a record type are a
            // record constraint of that type again (a list of them is kept, not a recursion).
            const VhdlIndexedName *indexed = static_cast<const VhdlIndexedName *>(node);
            const VhdlIdDef *type = ConstrainedType(scope, indexed->GetPrefix());
            if (!type || !type->IsRecordType()) break;
            Push(indexed->GetPrefix());
            // Pairs of a list of element constraints and the record type they constrain.
            Array records(4), levels(4);
            records.InsertLast(indexed->GetAssocList());
            records.InsertLast(type);
            while (records.Size()) {
                const VhdlIdDef *record = static_cast<const VhdlIdDef *>(records.RemoveLast());
                const Array *elements = static_cast<const Array *>(records.RemoveLast());
                for (unsigned i = 0; elements && i < elements->Size(); i++) {
                    const VhdlTreeNode *element = static_cast<const VhdlTreeNode *>(elements->At(i));
                    if (!element || element->GetClassId() != 0xc0000009u) {
                        Push(element);
                        continue;
                    }
                    levels.Reset();
                    const VhdlName *base = static_cast<const VhdlName *>(element);
                    for (; base && base->GetClassId() == 0xc0000009u; base = base->GetPrefix()) levels.InsertLast(base);
                    const VhdlIdDef *own = base && base->GetClassId() == 0xc0000080u ? record->GetElement(base->Name()) : nullptr;
                    const VhdlIdDef *constrained = own ? VhdlName::KnownType(own->Type()) : nullptr;
                    for (unsigned k = levels.Size(); k-- > 0;) {
                        const Array *constraints = static_cast<const VhdlIndexedName *>(levels.At(k))->GetAssocList();
                        if (constrained && constrained->IsRecordType()) {
                            records.InsertLast(constraints);
                            records.InsertLast(constrained);
                            constrained = nullptr;
                            continue;
                        }
                        for (unsigned j = 0; constraints && j < constraints->Size(); j++)
                            Push(static_cast<const VhdlTreeNode *>(constraints->At(j)));
                        constrained = constrained && constrained->IsArrayType() ? VhdlName::KnownType(constrained->ElementType()) : nullptr;
                    }
                }
            }
            continue;
        }
        default: break;
        }
        if (!children) children = new VhdlChildren;
        children->Reset();
        node->CollectChildren(*children);
        for (unsigned i = 0; i < children->Size(); i++) Push(children->NodeAt(i));
    }
    delete children;
    delete more;
}

} // namespace

VhdlInterfaceDecl::VhdlInterfaceDecl(unsigned interface_kind, Array *ids, unsigned mode, VhdlSubtypeIndication *subtype,
                                     unsigned signal_kind, VhdlExpression *init)
    : _interface_kind(interface_kind), _ids(ids), _mode(mode), _subtype(subtype), _signal_kind(signal_kind), _init(init)
{
    // (A name of the list being read is not looked for further.)
    const unsigned before = MessagePrinter::ErrorCount();
    CheckOwnListNames(_present_scope, _subtype, _init);
    const unsigned own_names = MessagePrinter::ErrorCount() != before;
    if (!own_names) CheckTypeMark(_subtype);
    VhdlIdDef *type = TypeOf(_subtype);
    // The names of a default value are declared.
    const unsigned errors = MessagePrinter::ErrorCount();
    if (!own_names) VhdlName::CheckNamesOf(_init, 0, 0, _ids);
    if (!own_names && MessagePrinter::ErrorCount() == errors) VhdlName::CheckLiteralOfType(_init, type, _subtype);
    VhdlModeViewIndication *view =
        (_subtype && !_subtype->AsName()) ? dynamic_cast<VhdlModeViewIndication *>(_subtype) : nullptr;
    if (!view) CheckGuardedSignalResolved(this, _subtype, type, signal_kind);
    for (unsigned i = 0; _ids && i < _ids->Size(); i++) {
        VhdlIdDef *id = (VhdlIdDef *)_ids->At(i);
        if (!id) continue;
        id->DeclareInterfaceObject(type, interface_kind, mode, signal_kind, init, 0, nullptr, 0, 0, view);
        id->SetSubtypeIndication(_subtype);
    }
}

VhdlInterfaceDecl::~VhdlInterfaceDecl()
{
    DeleteNodes(_ids);
    DeleteNode(_subtype);
    DeleteNode(_init);
}

void VhdlInterfaceDecl::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_ids);
    children.Add(_subtype);
    children.Add(_init);
}

unsigned VhdlInterfaceDecl::LocalSignature() const
{
    return Mix(Mix(Mix(TagHash(this), _interface_kind), _mode), _signal_kind);
}

VhdlInterfaceTypeDecl::VhdlInterfaceTypeDecl(VhdlIdDef *type_id)
    : VhdlInterfaceDecl(0, nullptr, 0, nullptr, 0, nullptr), _type_id(type_id)
{
    if (_type_id) _type_id->DeclareImplicitOperations();
}

VhdlInterfaceTypeDecl::~VhdlInterfaceTypeDecl() { DeleteNode(_type_id); }

void VhdlInterfaceTypeDecl::CollectChildren(VhdlChildren &children) const { children.Add(_type_id); }

VhdlInterfaceSubprogDecl::VhdlInterfaceSubprogDecl(VhdlSpecification *spec, VhdlName *default_subprogram)
    : VhdlInterfaceDecl(0, nullptr, 0, nullptr, 0, nullptr), _spec(spec), _default(default_subprogram)
{
    if (VhdlIdDef *id = GetId()) {
        id->SetGeneric();
        id->SetSourceDecl(this);
    }
}

VhdlInterfaceSubprogDecl::~VhdlInterfaceSubprogDecl()
{
    DeleteNode(_spec);
    DeleteNode(_default);
}

void VhdlInterfaceSubprogDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_spec);
    children.Add(_default);
}

VhdlIdDef *VhdlInterfaceSubprogDecl::GetId() const { return _spec ? _spec->GetId() : nullptr; }

VhdlTreeNode *VhdlInterfaceSubprogDecl::TakeActual()
{
    VhdlTreeNode *actual = _actual;
    _actual = nullptr;
    return actual;
}

VhdlInterfacePackageDecl::VhdlInterfacePackageDecl(VhdlIdDef *id, VhdlName *uninstantiated, Array *generic_map,
                                                   VhdlScope *scope)
    : VhdlInterfaceDecl(0, nullptr, 0, nullptr, 0, nullptr), _package_id(id), _uninstantiated(uninstantiated),
      _generic_map(generic_map), _scope(scope)
{
    if (!_package_id) return;
    _package_id->SetDecl(this);
    VhdlIdDef *package = _uninstantiated ? _uninstantiated->FindByName(_present_scope) : nullptr;
    VhdlPackageInstantiationDecl::CheckUninstantiatedPackage(_uninstantiated, package, _present_scope);
    if (!package || !package->IsPackage()) return;
    _package_id->SetPackageInstanceDecl(package);
    VhdlPackageInstElement::DeclareElements(_scope, package->LocalScope());
}

VhdlInterfacePackageDecl::~VhdlInterfacePackageDecl()
{
    if (_package_id && _package_id->GetDecl() == this) _package_id->SetDecl(nullptr);
    DeleteNode(_package_id);
    DeleteNode(_uninstantiated);
    DeleteNodes(_generic_map);
    delete _scope;
}

void VhdlInterfacePackageDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_package_id);
    children.Add(_uninstantiated);
    children.AddList(_generic_map);
}

VhdlTreeNode *VhdlInterfacePackageDecl::TakeActual()
{
    VhdlTreeNode *actual = _actual;
    _actual = nullptr;
    return actual;
}

// ==== Parts of type definitions ====

VhdlElementDecl::VhdlElementDecl(Array *ids, VhdlSubtypeIndication *subtype) : _ids(ids), _subtype(subtype)
{
    CheckTypeMark(_subtype);
    if (IsUnconstrainedElement(_subtype)) _subtype->Error("record element cannot be unconstrained");
    const VhdlIdDef *kind = VhdlName::KnownType(TypeOf(_subtype));
    if (kind && kind->IsFileType()) Error("elements of file type are not allowed in composite types");
    DeclareRecordTypes(TypeOf(_subtype), _ids);
    for (unsigned i = 0; _ids && i < _ids->Size(); i++)
        if (VhdlIdDef *id = (VhdlIdDef *)_ids->At(i)) id->SetSubtypeIndication(_subtype);
}

VhdlElementDecl::~VhdlElementDecl()
{
    DeleteNodes(_ids);
    DeleteNode(_subtype);
}

void VhdlElementDecl::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_ids);
    children.Add(_subtype);
}

VhdlPhysicalUnitDecl::VhdlPhysicalUnitDecl(VhdlIdDef *id, VhdlPhysicalLiteral *value) : _id(id), _value(value)
{
    // A secondary unit is a multiple of a unit declared before it: not of itself, whose
    // declaration is not complete there.
    const VhdlName *unit = _value ? _value->GetUnit() : nullptr;
    if (_id && _id->Name() && unit && unit->GetClassId() == 0xc0000080u && unit->Name() &&
        (*unit->Name() == '\\' ? Strings::equal(unit->Name(), _id->Name()) : Strings::equal_nocase(unit->Name(), _id->Name()))) {
        unit->Error("'%s' is not declared", unit->Name());
        return;
    }
    VhdlName::CheckNamesDeclared(_value);
}

VhdlPhysicalUnitDecl::~VhdlPhysicalUnitDecl()
{
    DeleteNode(_id);
    DeleteNode(_value);
}

void VhdlPhysicalUnitDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_id);
    children.Add(_value);
}
