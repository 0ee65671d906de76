// The types of expressions, as far as their names and literals tell them for certain, and the
// operators, calls and type conversions in them checked against the declarations visible.
// The possible types worked out for a node always include its real type: a name of unknown
// type, a generic or forwarded type, an alias or anything not modelled here counts as any
// type, so a fault is reported only where no reading of the text can be valid.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "Array.h"
#include "HashKinds.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlSpecification.h"

namespace {

// The type of a formal: predefined operators list types, subprograms interface objects.
const VhdlIdDef *FormalType(const VhdlIdDef *formal)
{
    if (!formal) return nullptr;
    return VhdlName::KnownType((formal->IsType() || formal->IsSubtype()) ? formal : formal->Type());
}

enum : unsigned {
    kUnknown = 1,       // any type
    kAnyArray = 2,      // a string or bit-string literal: a one-dimensional array
    kAnyComposite = 4,  // an aggregate: an array or a record
    kNull = 8,          // the literal null: an access type
    kProcedure = 16,    // a procedure named where a value stands: no type
    kAllocator = 32,    // an allocator: an access type to the designated type (null: any)
    kGeneric = 64,      // an object of a generic type: only formals of no known type take it
};

// The possible base types of an expression.
struct Types {
    static constexpr unsigned kMax = 12;
    const VhdlIdDef *types[kMax];
    unsigned count = 0;
    unsigned flags = 0;
    const VhdlIdDef *designated = nullptr;  // of an allocator

    static Types Any()
    {
        Types t;
        t.flags = kUnknown;
        return t;
    }
    unsigned Unknown() const { return flags & kUnknown; }
    void Add(const VhdlIdDef *type)
    {
        if (!type) {
            flags |= kUnknown;
            return;
        }
        for (unsigned i = 0; i < count; i++)
            if (types[i] == type) return;
        if (count == kMax) flags |= kUnknown;
        else types[count++] = type;
    }
    // Whether a value of these types may be given where the type is wanted.
    unsigned Fits(const VhdlIdDef *wanted) const { return FitsBase(VhdlName::KnownType(wanted)); }
    // The same for a base type (null: any).
    unsigned FitsBase(const VhdlIdDef *f) const
    {
        if (!f || Unknown()) return 1;
        for (unsigned i = 0; i < count; i++) {
            const VhdlIdDef *t = types[i];
            if (t == f) return 1;
            if (t->IsUniversalInteger() && f->IsIntegerType()) return 1;
            if (t->IsUniversalReal() && f->IsRealType()) return 1;
        }
        if ((flags & kAnyArray) && f->IsArrayType() && f->NumOfDimensions() == 1) {
            // Of elements that character literals name.
            const VhdlIdDef *element = VhdlName::KnownType(f->ElementType());
            if (!element || element->IsEnumerationType()) return 1;
        }
        if ((flags & kAnyComposite) && (f->IsArrayType() || f->IsRecordType())) return 1;
        if ((flags & kNull) && f->IsAccessType()) return 1;
        if ((flags & kAllocator) && f->IsAccessType()) {
            const VhdlIdDef *to = VhdlName::KnownType(f->DesignatedType());
            if (!designated || !to || to == designated) return 1;
        }
        return 0;
    }
};

// Types whose values convert into one another.
unsigned CloselyRelated(const VhdlIdDef *a, const VhdlIdDef *b, unsigned depth = 0)
{
    if (a == b) return 1;
    const unsigned numeric_a = a->IsIntegerType() || a->IsRealType();
    const unsigned numeric_b = b->IsIntegerType() || b->IsRealType();
    if (numeric_a && numeric_b) return 1;
    // Arrays of as many dimensions, of the same element type (from VHDL-2008 of closely related
    // ones); element types not known are not judged.
    if (!a->IsArrayType() || !b->IsArrayType() || a->NumOfDimensions() != b->NumOfDimensions()) return 0;
    const VhdlIdDef *element_a = VhdlName::KnownType(a->ElementType()), *element_b = VhdlName::KnownType(b->ElementType());
    if (!element_a || !element_b || element_a == element_b || depth > 64) return 1;
    return VhdlNode::IsVhdl2008() ? CloselyRelated(element_a, element_b, depth + 1) : 0;
}

// The text a message shows for an expression; null when it has none to show.
const char *TextOf(const VhdlTreeNode *node, char *buffer, unsigned size)
{
    if (!node) return nullptr;
    switch (node->GetClassId()) {
    case 0xc000007du:
        snprintf(buffer, size, "%lld", static_cast<long long>(static_cast<const VhdlInteger *>(node)->GetValue()));
        return buffer;
    case 0xc0000078u: snprintf(buffer, size, "%g", static_cast<const VhdlReal *>(node)->GetValue()); return buffer;
    case 0xc0000080u:
    case 0xc0000038u:
    case 0xc000009cu:
    case 0xc000008eu:
    case 0xc0000009u:
    case 0xc000002eu: return static_cast<const VhdlName *>(node)->Name();
    default: return nullptr;
    }
}

// The declarations of an operator symbol that a lookup finds, with their formal and result
// types worked out once. Lookups are kept per scope until an operator is declared or taken out
// anywhere, or a use clause, an extended scope or a deleted scope changes what is visible.
struct Candidate {
    const VhdlIdDef *args[2];  // base types of the formals; null: any
    const VhdlIdDef *result;   // base result type; null: unknown
    unsigned arity;
};

struct CandidateList {
    const VhdlScope *scope = nullptr;
    const char *designator = nullptr;
    unsigned local = 0;  // the scope's own declarations, not all that is visible there
    unsigned long generation = 0;
    unsigned long deletions = 0;
    unsigned uncertain = 0;  // an alias, a generic or an instance element is among them
    unsigned count = 0;
    Candidate *items = nullptr;
};

const CandidateList &Candidates(const VhdlScope *scope, const char *designator, unsigned local)
{
    static CandidateList cache[256];
    // A scope that adds nothing to the lookup finds what the enclosing one does.
    if (!local) scope = scope->FirstAddingTo(designator);
    const uintptr_t key = ((uintptr_t)scope >> 4) * 31 + ((uintptr_t)designator >> 2) + local;
    CandidateList &entry = cache[key % 256];
    // A scope's own declarations change only with its operators (or when scopes are deleted,
    // and another may take its place).
    const unsigned long generation = local ? scope->OperatorChanges() : VhdlScope::Generation();
    const unsigned long deletions = local ? VhdlScope::Deletions() : 0;
    if (entry.scope == scope && entry.designator == designator && entry.local == local && entry.generation == generation &&
        entry.deletions == deletions)
        return entry;
    Set found(POINTER_HASH, 32);
    if (local) scope->FindAllLocal(designator, found);
    else scope->FindAllVisible(designator, found, 0);
    delete[] entry.items;
    entry.items = new Candidate[found.Size() ? found.Size() : 1];
    entry.count = 0;
    entry.uncertain = 0;
    SetIterator iter;
    for (iter.First(&found); iter.Item(); iter.Next()) {
        const VhdlIdDef *c = (const VhdlIdDef *)iter.Item()->Key();
        if (!c || !c->IsSubprogram() || c->IsAlias() || c->IsPackageInstElement() || c->IsGeneric() || c->GetGenerics()) {
            entry.uncertain = 1;
            continue;
        }
        if (c->IsProcedure() || c->NumOfArgs() < 1 || c->NumOfArgs() > 2) continue;
        Candidate &item = entry.items[entry.count++];
        item.arity = c->NumOfArgs();
        item.args[0] = FormalType(c->GetArg(0));
        item.args[1] = item.arity > 1 ? FormalType(c->GetArg(1)) : nullptr;
        item.result = VhdlName::KnownType(c->Type());
    }
    entry.scope = scope;
    entry.designator = designator;
    entry.local = local;
    entry.generation = generation;
    entry.deletions = deletions;
    return entry;
}

// Whether every name visible in the scope is known, kept for the last scope asked.
unsigned SeesEveryName(const VhdlScope *scope)
{
    static const VhdlScope *last = nullptr;
    static unsigned long generation = 0;
    static unsigned answer = 0;
    if (scope != last || generation != VhdlScope::Generation()) {
        answer = scope->SeesEveryName();
        last = scope;
        generation = VhdlScope::Generation();
    }
    return answer;
}


class TypeChecker {
public:
    TypeChecker(const VhdlScope *scope, unsigned report) : _scope(scope), _report(report) {}

    Types Infer(const VhdlTreeNode *node, unsigned depth);
    // Reports where the value's types cannot give the wanted type.
    void CheckAgainst(const VhdlTreeNode *value, const Types &types, const VhdlIdDef *wanted);
    unsigned MayReport()
    {
        if (!_report) return 0;
        if (_sees_every_name < 0) _sees_every_name = SeesEveryName(_scope) ? 1 : 0;
        return (unsigned)_sees_every_name;
    }
    unsigned NotOfItsKind(const char *name, const Array *assocs) const;

private:
    static constexpr unsigned kMaxDepth = 48;
    Types Operator(const VhdlOperator *node, unsigned depth);
    // With overloads_only, where the candidates may lack declarations: only calls that several
    // of them take are judged.
    Types Call(const VhdlIndexedName *node, const Set &candidates, unsigned depth, unsigned overloads_only = 0);
    Types IndexedName(const VhdlIndexedName *node, unsigned depth);
    Types Dereference(const VhdlTreeNode *node, const VhdlName *prefix, unsigned depth);
    Types ToStringCall(const VhdlIndexedName *node, unsigned depth);
    Types AmbiguousToString(const VhdlIndexedName *node, const Types &types);
    unsigned OfFileObject(const Array *assocs) const;
    unsigned IsIndexValue(const VhdlDiscreteRange *first) const;
    void CheckSliceDirection(const VhdlDiscreteRange *slice, const VhdlTreeNode *object_indication);
    unsigned NoFileFirst(const char *name, const Array *assocs, unsigned depth);
    unsigned ScalarToBitString(const char *name, const Array *assocs, unsigned depth);
    Types SimpleName(const VhdlName *node);
    Types Literals(const char *name);
    Types LiteralsOf(const char *name);
    unsigned DeclaredAlongTheChain(const VhdlIdDef *id) const;
    unsigned ReportUseClauseConflict(const VhdlTreeNode *node, const VhdlIdDef *const *kept, unsigned count);
    void ReportAmbiguousCall(const VhdlIndexedName *node, const VhdlIdDef *const *kept, unsigned count);

    const VhdlScope *_scope;
    unsigned _report;
    int _sees_every_name = -1;
    const VhdlIdDef *_universal_integer = nullptr, *_universal_real = nullptr;
};

// The subprogram that a call through an alias or a package-instance element (or of a
// subprogram itself) calls: one whose formals are known here; null for any other.
const VhdlIdDef *CalledSubprogram(const VhdlIdDef *id)
{
    for (unsigned depth = 0; id && depth < 1000 && (id->IsAlias() || id->IsPackageInstElement()); depth++)
        id = id->IsAlias() ? id->GetAliasTarget() : id->GetInstanceElement();
    if (!id || id->IsAlias() || id->IsPackageInstElement() || !id->IsSubprogram() || id->IsGeneric() || id->GetGenerics())
        return nullptr;
    return id;
}

// The subprograms that the declarations found call (CalledSubprogram of each); 0 when one of
// them calls none.
unsigned CalledSubprograms(const Set &found, Set &called)
{
    SetIterator iter;
    for (iter.First(&found); iter.Item(); iter.Next()) {
        const VhdlIdDef *c = CalledSubprogram((const VhdlIdDef *)iter.Item()->Key());
        if (!c) return 0;
        called.Insert(c);
    }
    return 1;
}

// Whether every type Infer gives for the node is one it may have: literals, names, qualified
// expressions and attributes (operators and calls give the results of every overload whose
// operands may fit).
unsigned TypedForCertain(const VhdlTreeNode *node)
{
    switch (node ? node->GetClassId() : 0) {
    case 0xc000007du:  // integer literal
    case 0xc0000078u:  // real literal
    case 0xc0000038u:  // character literal
    case 0xc000002du:  // physical literal
    case 0xc0000080u:  // simple name
    case 0xc000002eu:  // selected name
    case 0xc0000022u:  // qualified expression
    case 0xc00000a5u:  // attribute
        return 1;
    default: return 0;
    }
}

// An object whose type is its own (not forwarded): a declared object, or an alias of an
// external name, which is of the subtype the name gives.
unsigned IsPlainObject(const VhdlIdDef *id)
{
    if (!id || id->IsPackageInstElement() || !(id->IsSignal() || id->IsVariable() || id->IsConstant())) return 0;
    const VhdlName *target = id->IsAlias() ? id->GetAliasTargetName() : nullptr;
    return !id->IsAlias() || (target && target->GetClassId() == 0xc00000c7u && id->Type());
}

// An alias of a whole object named by a simple name, which is of the object's type: the object;
// any other identifier itself. With subtype set, only an alias of the object's subtype too (it
// gives none, or the name of an unconstrained array type or a scalar type).
const VhdlIdDef *AliasedObject(const VhdlIdDef *id, const VhdlScope *scope, unsigned subtype)
{
    if (!id->IsAlias()) return id;
    const VhdlIdDef *target = id->GetAliasTarget();
    const VhdlName *aliased = id->GetAliasTargetName();
    if (!target || target->IsAlias() || !IsPlainObject(target) || !aliased || aliased->GetClassId() != 0xc0000080u) return id;
    const VhdlTreeNode *indication = id->GetSubtypeIndication();
    if (!indication || !subtype) return target;
    const char *mark = indication->GetClassId() == 0xc0000080u ? static_cast<const VhdlName *>(indication)->Name() : nullptr;
    const VhdlIdDef *type = (mark && *mark != '\\') ? scope->Find(mark) : nullptr;
    return (type && type->IsType() && !type->IsAlias() && (type->IsUnconstrainedArrayType() || type->IsScalarType())) ? target : id;
}

// The known type that a type of a generic package has as seen through an instance of it (the
// instance that declares the element given): a generic type of the package (or a subtype of
// one) is the type the instance's generic map names for it; any other stands for itself, as
// the uninstantiated package's formals do for calls through the instance. Null where unknown.
const VhdlIdDef *TypeThroughInstance(const VhdlIdDef *element, const VhdlIdDef *type)
{
    const VhdlIdDef *base = type;
    for (unsigned depth = 0; base && base->IsSubtype() && !base->IsAlias() && depth < 1000; depth++) base = base->Type();
    if (base && base->IsGenericType()) return VhdlName::KnownType(VhdlInstanceElementType(element, base));
    return VhdlName::KnownType(type);
}

// An element of a package instance that stands for a plain object of the uninstantiated
// package: that object; null for other identifiers.
const VhdlIdDef *InstanceObject(const VhdlIdDef *element)
{
    const VhdlIdDef *actual = (element && element->IsPackageInstElement()) ? element->GetInstanceElement() : nullptr;
    return IsPlainObject(actual) ? actual : nullptr;
}

Types TypeChecker::Literals(const char *name)
{
    // Character literals are looked up often: kept per scope like the operators.
    struct Entry {
        const VhdlScope *scope = nullptr;
        char name[4] = {0};
        unsigned long generation = 0;
        Types types;
    };
    static Entry cache[16];
    const VhdlScope *scope = _scope;
    const unsigned character = name[0] == '\'' && Strings::len(name) == 3;
    Entry *entry = nullptr;
    if (character) {
        scope = scope->FirstAddingTo(name);
        entry = &cache[(((uintptr_t)scope >> 4) + (unsigned char)name[1]) % 16];
        if (entry->scope == scope && Strings::equal(entry->name, name) && entry->generation == VhdlScope::Generation())
            return entry->types;
    }
    const Types types = LiteralsOf(name);
    if (entry) {
        entry->scope = scope;
        memcpy(entry->name, name, 4);
        entry->generation = VhdlScope::Generation();
        entry->types = types;
    }
    return types;
}

Types TypeChecker::LiteralsOf(const char *name)
{
    Set visible(POINTER_HASH, 8);
    _scope->FindAllVisible(name, visible, 0);
    if (!visible.Size()) return Types::Any();
    Types result;
    SetIterator iter;
    for (iter.First(&visible); iter.Item(); iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
        if (!id || !id->IsEnumerationLiteral() || id->IsAlias() || id->IsPackageInstElement()) return Types::Any();
        result.Add(VhdlName::KnownType(id->Type()));
    }
    return result;
}

// The generic type an object is declared of (through its subtypes); null for other types.
// The index type of a dimension that an array type's declaration gives as a range of integer
// bounds ('array (0 to 3) of bit'): such a range has no index subtype of its own.
const VhdlIdDef *AnonymousIntegerIndexType(const VhdlIdDef *array, unsigned dimension)
{
    const VhdlIdDef *base = array;
    for (unsigned depth = 0; base && base->IsSubtype() && base->Type() != base && depth < 64; depth++) base = base->Type();
    const VhdlDeclaration *decl = base ? base->GetDecl() : nullptr;
    if (!decl || decl->GetClassId() != 0xc0000092u) return nullptr;
    const VhdlTypeDef *definition = static_cast<const VhdlFullTypeDecl *>(decl)->GetTypeDef();
    if (!definition || definition->GetClassId() != 0xc0000008u) return nullptr;
    const Array *indices = static_cast<const VhdlArrayTypeDef *>(definition)->GetIndexConstraint();
    const VhdlTreeNode *range = (indices && dimension < indices->Size()) ? (const VhdlTreeNode *)indices->At(dimension) : nullptr;
    if (!range || range->GetClassId() != 0xc0000063u) return nullptr;
    const VhdlIdDef *type = VhdlName::KnownType(VhdlName::DiscreteRangeType(static_cast<const VhdlDiscreteRange *>(range)));
    return (type && type->IsIntegerType()) ? type : nullptr;
}

// A character literal, or a string literal (not a bit-string one, which prefers arrays of bits):
// a literal of any type of such literals.
unsigned IsContextTypedLeaf(const VhdlTreeNode *node)
{
    const unsigned tag = node ? node->GetClassId() : 0;
    const char *name = (tag == 0xc0000038u) ? static_cast<const VhdlName *>(node)->Name() : nullptr;
    return (name && name[0] == '\'') || tag == 0xc000009cu;
}

// Such a literal, or a concatenation of them ("ab" & "cd" & 'e'), which is of any array type of
// their characters alike. A chain deeper than the bound is taken as typed.
unsigned IsContextTypedLiteral(const VhdlTreeNode *node)
{
    for (unsigned depth = 0; node && node->GetClassId() == 0xc0000016u; depth++) {
        const VhdlOperator *concat = static_cast<const VhdlOperator *>(node);
        if (depth == 64 || concat->GetOperatorToken() != 257 || !IsContextTypedLeaf(concat->GetRightExpression())) return 0;
        node = concat->GetLeftExpression();
    }
    return IsContextTypedLeaf(node);
}

// Whether a formal type takes such a literal: a string literal, or a concatenation, is of a
// one-dimensional array of a character type, whatever its characters.
unsigned LiteralFits(const VhdlTreeNode *literal, const VhdlIdDef *formal)
{
    if (!formal || (literal->GetClassId() != 0xc000009cu && literal->GetClassId() != 0xc0000016u)) return 1;
    const VhdlIdDef *element = formal->NumOfDimensions() == 1 ? VhdlName::KnownType(formal->ElementType()) : nullptr;
    if (!element || !element->IsEnumerationType()) return 0;
    for (unsigned i = 0; i < element->NumOfEnums(); i++) {
        const VhdlIdDef *enum_literal = element->GetEnumAt(i);
        if (enum_literal && enum_literal->Name() && enum_literal->Name()[0] == '\'') return 1;
    }
    return 0;
}

const VhdlIdDef *GenericTypeOf(const VhdlIdDef *object)
{
    const VhdlIdDef *type = object ? object->Type() : nullptr;
    for (unsigned depth = 0; type && type->IsSubtype() && !type->IsAlias() && depth < 1000; depth++) type = type->Type();
    return (type && type->IsGenericType() && !type->IsAlias() && !type->IsPackageInstElement()) ? type : nullptr;
}

// The generic type of a formal that a value of these types is certainly not of: before
// VHDL-2019 only objects of generic types (and calls, whose types may be any) give one.
const VhdlIdDef *GenericTypeNotGiven(const Types &types, const VhdlIdDef *formal)
{
    if (types.Unknown() || (types.flags & kGeneric) || (!types.count && !types.flags) || VhdlNode::IsVhdl2019()) return nullptr;
    return (formal && !formal->IsType() && !formal->IsSubtype()) ? GenericTypeOf(formal) : nullptr;
}

// The subprogram an instance of a generic subprogram instantiates (a simple name, or one of a
// package, naming one generic subprogram), and the types its generic map gives the generic
// types; null when the name tells no single one.
struct Instantiated {
    const VhdlIdDef *source = nullptr;
    const Array *generic_map = nullptr;
    const VhdlScope *scope = nullptr;  // where the instance is declared

    explicit Instantiated(const VhdlIdDef *instance)
    {
        const VhdlDeclaration *decl = instance ? instance->GetSourceDecl() : nullptr;
        scope = instance ? instance->DeclaringScope() : nullptr;
        if (!decl || decl->GetClassId() != 0xc00000bcu || !scope) return;
        const VhdlName *name = static_cast<const VhdlSubprogInstantiationDecl *>(decl)->GetUninstantiatedSubprogramName();
        generic_map = decl->GetGenericMapAspect();
        Set found(POINTER_HASH, 4);
        if (name && name->GetClassId() == 0xc0000080u && name->Name() && *name->Name() != '\\') {
            scope->FindAllVisible(name->Name(), found, 0);
        } else if (name && name->GetClassId() == 0xc000002eu) {
            const VhdlName *suffix = name->GetSuffix();
            const VhdlIdDef *owner = name->GetPrefix() ? name->GetPrefix()->FindByName(scope) : nullptr;
            if (owner && owner->IsPackage() && !owner->IsAlias() && owner->LocalScope() && suffix &&
                suffix->GetClassId() == 0xc0000080u && suffix->Name() && *suffix->Name() != '\\')
                owner->LocalScope()->FindAllLocal(suffix->Name(), found);
        }
        SetIterator iter;
        for (iter.First(&found); iter.Item(); iter.Next()) {
            const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
            if (!id || !id->IsSubprogram() || id->IsAlias() || id->IsPackageInstElement() || !id->GetGenerics()) continue;
            if (source) {
                source = nullptr;
                return;
            }
            source = id;
        }
        if (source && source->IsFunction() != instance->IsFunction()) source = nullptr;
    }

    // The known type a formal (or the result) of the type given takes in the instance: a
    // generic type of the source stands for the type or subtype its actual names (null, any
    // type, when no simple name tells it).
    const VhdlIdDef *TypeOf(const VhdlIdDef *type) const
    {
        for (unsigned depth = 0; type && type->IsSubtype() && !type->IsAlias() && depth < 1000; depth++) type = type->Type();
        if (!type || !type->IsGenericType() || type->IsAlias() || type->IsPackageInstElement())
            return VhdlName::KnownType(type);
        const Array *generics = source->GetGenerics();
        unsigned position = ~0u;
        for (unsigned i = 0; generics && i < generics->Size(); i++)
            if ((const VhdlIdDef *)generics->At(i) == type) position = i;
        if (position == ~0u) return nullptr;
        const VhdlName *name = VhdlGenericMapActualName(generic_map, position, type->Name());
        if (!name) return nullptr;
        const VhdlIdDef *given = scope->Find(name->Name());
        if (!given || !(given->IsType() || given->IsSubtype())) return nullptr;
        return VhdlName::KnownType(given);
    }
};

Types CalledWithoutActuals(const Set &visible);

Types TypeChecker::SimpleName(const VhdlName *node)
{
    const char *name = node->Name();
    const VhdlIdDef *id = name ? _scope->Find(name) : nullptr;
    if (!id) return Types::Any();
    id = AliasedObject(id, _scope, 0);
    // (From VHDL-2019 a generic type may be of a class whose operations it has.)
    if (IsPlainObject(id) && GenericTypeOf(id) && !VhdlNode::IsVhdl2019()) {
        Types t;
        t.flags = kGeneric;
        return t;
    }
    if (const VhdlIdDef *object = InstanceObject(id)) {
        Types t;
        t.Add(TypeThroughInstance(id, object->Type()));
        return t;
    }
    // (A file object is of its file type, as the operations declared with that type take it.)
    if (IsPlainObject(id) || (id->IsPhysicalUnit() && !id->IsAlias()) ||
        (id->IsFile() && !id->IsAlias() && !id->IsPackageInstElement())) {
        Types t;
        t.Add(VhdlName::InstanceKnownType(id->Type()));
        return t;
    }
    if (id->IsEnumerationLiteral()) return Literals(name);
    if (!id->IsSubprogram() || VhdlName::IsImplicitOperationName(name)) return Types::Any();
    Set visible(POINTER_HASH, 8);
    _scope->FindAllVisible(name, visible, 0);
    return CalledWithoutActuals(visible);
}

// Subprograms named where a value stands: a function called without actuals, or a procedure
// that gives no value. An element of a package instance is the subprogram it stands for, of the
// result type the instance gives it.
Types CalledWithoutActuals(const Set &visible)
{
    Types result;
    unsigned functions = 0;
    SetIterator iter;
    for (iter.First(&visible); iter.Item(); iter.Next()) {
        const VhdlIdDef *c = (const VhdlIdDef *)iter.Item()->Key();
        const VhdlIdDef *element = (c && c->IsPackageInstElement()) ? c : nullptr;
        if (element) c = element->GetInstanceElement();
        if (!c || !c->IsSubprogram() || c->IsAlias() || c->IsPackageInstElement() || c->IsGeneric()) return Types::Any();
        if (c->IsProcedure()) continue;
        functions++;
        unsigned defaults = 0;
        for (unsigned i = 0; i < c->NumOfArgs(); i++) defaults += c->GetArg(i) && c->GetArg(i)->HasDefaultValue();
        if (defaults == c->NumOfArgs()) result.Add(element ? TypeThroughInstance(element, c->Type()) : VhdlName::KnownType(c->Type()));
    }
    if (!functions) result.flags |= kProcedure;
    else if (!result.count) return Types::Any();
    return result;
}

Types TypeChecker::Operator(const VhdlOperator *node, unsigned depth)
{
    const VhdlExpression *left = node->GetLeftExpression(), *right = node->GetRightExpression();
    if (!left) return Types::Any();
    const Types l = Infer(left, depth + 1);
    const Types r = right ? Infer(right, depth + 1) : Types();
    const unsigned arity = right ? 2 : 1;
    const char *designator = VhdlNode::OperatorDesignator(node->GetOperatorToken());
    if (!designator || designator[0] != '"') return Types::Any();
    // A generic type has its equality alone, unless generic subprograms give it more.
    if ((l.flags | r.flags) & kGeneric) {
        if ((l.flags | r.flags) & ~kGeneric & ~kAnyArray & ~kAnyComposite & ~kNull) return Types::Any();
        if (Strings::equal(designator, "\"=\"") || Strings::equal(designator, "\"/=\"")) return Types::Any();
    }
    Types result;
    unsigned matched = 0;
    // Two literals whose types only the context tells (character literals, string literals of
    // arrays of characters, identifiers that name enumeration literals alone), and the
    // distinct profiles of the operators that take them.
    auto ContextTyped = [&](const VhdlExpression *operand, const Types &types) {
        if (IsContextTypedLiteral(operand)) return 1u;
        // The types are looked at first: the look-up is only for operands of known types.
        if (!types.count || types.flags) return 0u;
        const char *name = operand->GetClassId() == 0xc0000080u ? static_cast<const VhdlName *>(operand)->Name() : nullptr;
        const VhdlIdDef *id = name ? _scope->Find(name) : nullptr;
        return (id && id->IsEnumerationLiteral()) ? 1u : 0u;
    };
    const unsigned literals = right && ContextTyped(left, l) && ContextTyped(right, r);
    Candidate profiles[8];
    unsigned num_profiles = 0, same_result = 1;
    // An aggregate beside an operand of known types: its type comes from the context alone, not
    // from its elements, so operators that take composites of different types in its place
    // (an element and an array of them) all fit it.
    const int aggregate_side = !right ? -1
                               : (l.flags == kAnyComposite && !l.count && r.count && !r.flags) ? 0
                               : (r.flags == kAnyComposite && !r.count && l.count && !l.flags) ? 1 : -1;
    // Nor does it give it an index range for others: the operators of an array type are
    // declared with its base type, of any bounds ("&" is judged with the names).
    if (aggregate_side >= 0 && !Strings::equal(designator, "\"&\"") && MayReport()) {
        const Types &other = aggregate_side ? l : r;
        unsigned arrays = 1;
        for (unsigned i = 0; i < other.count; i++) arrays &= other.types[i]->IsArrayType();
        const VhdlExpression *aggregate = aggregate_side ? right : left;
        if (arrays && VhdlName::ChoosesOthers(aggregate)) {
            aggregate->Error("illegal aggregate choice 'others' for an unconstrained target");
            return Types::Any();
        }
    }
    const VhdlIdDef *aggregate_types[2] = {nullptr, nullptr};
    const VhdlIdDef *aggregate_result = nullptr;
    unsigned num_aggregate_types = 0, aggregate_same_result = 1;
    // The operators visible here, and those declared with the operands' types whether or not
    // a use clause shows them.
    auto Match = [&](const CandidateList &list) {
        if (list.uncertain) return 0;
        for (unsigned i = 0; i < list.count; i++) {
            const Candidate &c = list.items[i];
            if (c.arity != arity || !l.FitsBase(c.args[0]) || (right && !r.FitsBase(c.args[1]))) continue;
            matched++;
            result.Add(c.result);
            if (aggregate_side >= 0) {
                const VhdlIdDef *taken = c.args[aggregate_side];
                if (!taken || !c.result || (aggregate_result && aggregate_result != c.result)) aggregate_same_result = 0;
                aggregate_result = c.result;
                if (taken && taken != aggregate_types[0] && num_aggregate_types < 2) aggregate_types[num_aggregate_types++] = taken;
            }
            if (!literals) continue;
            if (!c.args[0] || !c.args[1]) same_result = 0;
            if (!LiteralFits(left, c.args[0]) || !LiteralFits(right, c.args[1])) continue;
            unsigned known = 0;
            for (unsigned k = 0; k < num_profiles && !known; k++)
                known = profiles[k].args[0] == c.args[0] && profiles[k].args[1] == c.args[1];
            same_result &= (num_profiles ? profiles[0].result == c.result : 1) && c.result;
            if (!known && num_profiles < 8) profiles[num_profiles++] = c;
        }
        return 1;
    };
    if (!Match(Candidates(_scope, designator, 0))) return Types::Any();
    for (const Types *side : {&l, &r})
        for (unsigned i = 0; i < side->count; i++)
            if (const VhdlScope *declaring = side->types[i]->DeclaringScope())
                if (!Match(Candidates(declaring, designator, 1))) return Types::Any();
    // Operators of one result type on literals of several types: no context can choose.
    if (literals && num_profiles > 1 && same_result && MayReport()) {
        node->Error("%d definitions of operator %s match here", (int)num_profiles, designator);
        return Types::Any();
    }
    if (num_aggregate_types > 1 && aggregate_same_result && MayReport()) {
        node->Error("%d definitions of operator %s match here", (int)num_aggregate_types, designator);
        return Types::Any();
    }
    if (matched) return result;
    if (MayReport() && !(l.flags & kUnknown) && !(r.flags & kUnknown))
        node->Error("%d definitions of operator %s match here", 0, designator);
    return Types::Any();
}

Types TypeChecker::Call(const VhdlIndexedName *node, const Set &candidates, unsigned depth, unsigned overloads_only)
{
    const Array *assocs = node->GetAssocList();
    const unsigned count = assocs ? assocs->Size() : 0;
    // Each actual's types, and its formal's name when it is named by a simple name.
    Types actuals[16];
    const char *formals[16];
    const VhdlTreeNode *actual_nodes[16];
    if (count > 16) return Types::Any();
    unsigned positional = 0, named = 0;
    // Whether each actual is of types told for certain (no literal or aggregate whose type only
    // the context gives, no name of unknown type).
    unsigned definite = 1;
    for (unsigned i = 0; i < count; i++) {
        const VhdlDiscreteRange *assoc = (const VhdlDiscreteRange *)assocs->At(i);
        formals[i] = nullptr;
        definite &= assoc != nullptr;
        actual_nodes[i] = assoc;
        if (!assoc) {
            // A formal that a call put in positional order left without an actual.
            if (named) return Types::Any();
            positional++;
            actuals[i] = Types::Any();
            continue;
        }
        if (assoc->IsNamedAssociation()) {
            const VhdlName *formal = assoc->FormalPart();
            if (!formal || formal->GetClassId() != 0xc0000080u || !formal->Name()) return Types::Any();
            formals[i] = formal->Name();
            actual_nodes[i] = const_cast<VhdlDiscreteRange *>(assoc)->ActualPart();
            named++;
        } else {
            if (named || assoc->IsRange()) return Types::Any();
            positional++;
        }
        if (!actual_nodes[i] || static_cast<const VhdlDiscreteRange *>(actual_nodes[i])->IsOpen())
            actuals[i] = Types::Any();
        else
            actuals[i] = Infer(actual_nodes[i], depth + 1);
        // (A string or bit-string literal is of every one-dimensional array type of a character
        // type: only the context tells which, not its characters.)
        definite &= (!actuals[i].Unknown() && !actuals[i].flags && actuals[i].count && TypedForCertain(actual_nodes[i])) ||
                    actuals[i].flags == kAnyArray;
    }
    Types result;
    unsigned matched = 0, candidates_count = 0;
    // The candidate that only the type of an actual ruled out, and that actual.
    const VhdlIdDef *mistyped = nullptr, *mistyped_type = nullptr;
    unsigned mistyped_at = 0;
    const VhdlIdDef *kept[8];
    SetIterator iter;
    for (iter.First(&candidates); iter.Item(); iter.Next()) {
        const VhdlIdDef *c = (const VhdlIdDef *)iter.Item()->Key();
        candidates_count++;
        // An instance of a generic subprogram has the formals of the one instantiated, of the
        // types its generic map gives.
        const unsigned instance = c->GetSpec() && c->GetSpec()->IsInstance();
        const Instantiated instantiated(instance ? c : nullptr);
        if (instance && !instantiated.source) return Types::Any();
        const VhdlIdDef *formals_of = instance ? instantiated.source : c;
        auto ArgType = [&](const VhdlIdDef *arg) {
            return instance ? (arg ? instantiated.TypeOf(arg->Type()) : nullptr) : FormalType(arg);
        };
        const unsigned args = formals_of->NumOfArgs();
        // A function that may be called without actuals and whose result is indexed.
        unsigned defaults = 0;
        for (unsigned i = 0; i < args; i++) defaults += formals_of->GetArg(i) && formals_of->GetArg(i)->HasDefaultValue();
        const VhdlIdDef *result_type =
            instance ? instantiated.TypeOf(formals_of->Type()) : VhdlName::KnownType(c->Type());
        if (c->IsFunction() && defaults == args && (!result_type || result_type->IsArrayType() || result_type->IsAccessType()))
            return Types::Any();
        // The formals the actuals name.
        if (positional > args) continue;
        unsigned covered[64] = {0};
        if (args > 64) return Types::Any();
        unsigned fits = 1, typed = 1, first_bad = 0, bad_position = 0;
        for (unsigned i = 0; i < count && fits; i++) {
            unsigned position = i;
            if (formals[i]) {
                position = args;
                for (unsigned k = 0; k < args; k++)
                    if (formals_of->GetArg(k) && formals_of->GetArg(k)->Name() &&
                        Strings::equal_nocase(formals_of->GetArg(k)->Name(), formals[i]))
                        position = k;
                if (position == args) {
                    fits = 0;
                    break;
                }
            }
            covered[position] = 1;
            const VhdlIdDef *arg = formals_of->GetArg(position);
            // (Within the unit of a generic type it stands for no other type: through a package
            // instance it stands for the type the instance gives it.)
            const VhdlIdDef *generic = instance ? nullptr : GenericTypeNotGiven(actuals[i], arg);
            if (typed && (!actuals[i].Fits(ArgType(arg)) || (generic && DeclaredAlongTheChain(generic)))) {
                typed = 0;
                first_bad = i;
                bad_position = position;
            }
        }
        for (unsigned k = 0; k < args && fits; k++)
            if (!covered[k] && !(formals_of->GetArg(k) && formals_of->GetArg(k)->HasDefaultValue())) fits = 0;
        if (!fits) continue;
        if (!typed) {
            // The one that took the most actuals before one failed is named.
            if (!mistyped || first_bad >= mistyped_at) {
                mistyped = c;
                mistyped_at = first_bad;
                const VhdlIdDef *formal = formals_of->GetArg(bad_position);
                mistyped_type = ArgType(formal);
                if (!mistyped_type) mistyped_type = GenericTypeOf(formal);
            }
            continue;
        }
        if (matched < 8) kept[matched] = c;
        matched++;
        if (c->IsProcedure()) continue;
        result.Add(result_type);
    }
    if (matched >= 2 && matched <= 8 && !ReportUseClauseConflict(node, kept, matched) && definite)
        ReportAmbiguousCall(node, kept, matched);
    if (matched) {
        if (!result.count && !result.Unknown()) result.flags |= kProcedure;
        return result;
    }
    if (overloads_only || !MayReport()) return Types::Any();
    // Where the number or the names of the actuals rule every candidate out, their types do not
    // matter.
    for (unsigned i = 0; i < count && mistyped; i++)
        if (actuals[i].Unknown() && actual_nodes[i] && !static_cast<const VhdlDiscreteRange *>(actual_nodes[i])->IsOpen())
            return Types::Any();
    char buffer[40];
    if (mistyped) {
        const char *text = TextOf(actual_nodes[mistyped_at], buffer, sizeof buffer);
        if (text && mistyped_type && mistyped_type->Name()) {
            static_cast<const VhdlTreeNode *>(actual_nodes[mistyped_at])
                ->Error("type error near '%s'; expected type '%s'", text, mistyped_type->Name());
            return Types::Any();
        }
    }
    // A subprogram alone is judged by the association of its actuals; an implicit operation is
    // not associated, and is judged by the number of its parameters here.
    if (candidates_count > 1 && node->Name()) node->Error("could not find a match for subprogram '%s'", node->Name());
    const VhdlIdDef *lone = candidates_count == 1 ? (const VhdlIdDef *)candidates.GetLast() : nullptr;
    if (lone && lone->IsPredefinedOperator() && lone->Name() && !mistyped && !named)
        node->Error("'%s' expects %d arguments", lone->Name(), (int)lone->NumOfArgs());
    return Types::Any();
}

unsigned TypeChecker::DeclaredAlongTheChain(const VhdlIdDef *id) const
{
    const VhdlScope *declaring = id->DeclaringScope();
    for (const VhdlScope *scope = _scope; scope; scope = scope->Upper()) {
        unsigned depth = 0;
        for (const VhdlScope *s = scope; s && depth < 8; s = s->GetExtendedScope(), depth++)
            if (s == declaring) return 1;
    }
    return 0;
}

// Homographs that only use clauses make visible hide one another: a call that both take.
unsigned TypeChecker::ReportUseClauseConflict(const VhdlTreeNode *node, const VhdlIdDef *const *kept, unsigned count)
{
    for (unsigned i = 0; i < count; i++)
        if (kept[i]->IsPredefinedOperator() || !kept[i]->Name() || !kept[i]->DeclaringScope() || DeclaredAlongTheChain(kept[i]))
            return 0;
    for (unsigned i = 1; i < count; i++)
        if (!kept[0]->IsHomograph(const_cast<VhdlIdDef *>(kept[i]), 0)) return 0;
    if (!MayReport()) return 0;
    node->Error("multiple conflicting declarations of '%s' possibly from multiple 'use' clauses", kept[0]->Name());
    kept[0]->Info("'%s' is declared here", kept[0]->Name());
    for (unsigned i = 1; i < count; i++) kept[i]->Info("found another match here");
    return 1;
}

// Overloads that all take the actuals of a call, whose types are certain: procedures, or
// functions of one result type, which no context can tell apart. Homographs hide one another
// (or conflict) and are not judged here, nor subprograms with a formal of unknown type.
void TypeChecker::ReportAmbiguousCall(const VhdlIndexedName *node, const VhdlIdDef *const *kept, unsigned count)
{
    const VhdlIdDef *result = VhdlName::KnownType(kept[0]->Type());
    for (unsigned i = 0; i < count; i++) {
        const VhdlIdDef *c = kept[i];
        if (c->IsPredefinedOperator() || !c->Name() || c->IsProcedure() != kept[0]->IsProcedure()) return;
        if (!c->IsProcedure() && (!result || VhdlName::KnownType(c->Type()) != result)) return;
        for (unsigned k = 0; k < c->NumOfArgs(); k++)
            if (!FormalType(c->GetArg(k))) return;
        for (unsigned j = 0; j < i; j++)
            if (c->IsHomograph(const_cast<VhdlIdDef *>(kept[j]), 0)) return;
    }
    if (!MayReport() || !node->Name()) return;
    node->Error("'%s' has %d possible matching identifiers", node->Name(), (int)count);
    for (unsigned i = count; i-- > 0;)
        kept[i]->Info("%s match for '%s' found here", i + 1 == count ? "first" : "another", kept[i]->Name());
}

// A call of read or write of an object of no file type (a line) and of an object of a type of
// STANDARD: no implicit operation of a file type takes it, and only declared subprograms (those
// of TEXTIO) can. Values of other types are left alone: a package whose declarations a
// synthesis_off region hides (as STD_LOGIC_TEXTIO's are) may declare their overloads.
unsigned TypeChecker::NoFileFirst(const char *name, const Array *assocs, unsigned depth)
{
    if ((!Strings::equal(name, "read") && !Strings::equal(name, "write")) || assocs->Size() < 2) return 0;
    for (unsigned position = 0; position < 2; position++) {
        const VhdlDiscreteRange *actual = (const VhdlDiscreteRange *)assocs->At(position);
        // (A simple name, whose inference reports nothing.)
        if (!actual || actual->GetClassId() != 0xc0000080u) return 0;
        const Types types = Infer(actual, depth + 1);
        if (types.Unknown() || types.flags || !types.count) return 0;
        for (unsigned i = 0; i < types.count; i++) {
            const VhdlIdDef *type = types.types[i];
            if (!type || (position == 0 && type->IsFileType())) return 0;
            const VhdlIdDef *base = type->BaseType() ? type->BaseType() : type;
            const VhdlScope *declaring = base->DeclaringScope();
            const VhdlIdDef *package = declaring ? declaring->GetOwner() : nullptr;
            if (position == 1 && !(package && package->IsPackage() && Strings::equal(package->Name(), "standard"))) return 0;
        }
    }
    return 1;
}

// A call of to_bstring, to_ostring or to_hstring (or their long names) of one actual named by a
// simple name of a scalar type for certain: the language declares them for arrays of bits
// alone, so only the declarations visible take it.
unsigned TypeChecker::ScalarToBitString(const char *name, const Array *assocs, unsigned depth)
{
    if (name[0] != 't' || name[1] != 'o' || name[2] != '_' || Strings::equal(name, "to_string") || assocs->Size() != 1) return 0;
    const VhdlDiscreteRange *actual = (const VhdlDiscreteRange *)assocs->At(0);
    // (A simple name, whose inference reports nothing.)
    if (!actual || actual->GetClassId() != 0xc0000080u) return 0;
    const Types types = Infer(actual, depth + 1);
    if (types.Unknown() || types.flags || !types.count || !TypedForCertain(actual)) return 0;
    for (unsigned i = 0; i < types.count; i++)
        if (!types.types[i] || !types.types[i]->IsScalarType()) return 0;
    return 1;
}

// A call of to_string of one actual whose types are certain. The language declares it for every
// scalar type and every one-dimensional array of scalar elements, but package STANDARD's own
// types are given none: only a value of another type is judged, against the declarations
// visible. (Its result is left to the declarations as well: any type.)
Types TypeChecker::ToStringCall(const VhdlIndexedName *node, unsigned depth)
{
    const Array *assocs = node->GetAssocList();
    const VhdlDiscreteRange *actual = assocs->Size() == 1 ? (const VhdlDiscreteRange *)assocs->At(0) : nullptr;
    if (!actual || actual->IsNamedAssociation() || actual->IsRange()) return Types::Any();
    const Types types = Infer(actual, depth + 1);
    if (types.Unknown() || types.flags || !types.count || !TypedForCertain(actual)) return Types::Any();
    if (types.count >= 2) return AmbiguousToString(node, types);
    for (unsigned i = 0; i < types.count; i++) {
        const VhdlIdDef *type = types.types[i];
        if (type->IsScalarType()) return Types::Any();
        if (!type->IsArrayType()) continue;
        const VhdlIdDef *element = VhdlName::KnownType(type->ElementType());
        if (type->NumOfDimensions() != 1 || !element || element->IsScalarType()) return Types::Any();
    }
    Set found(POINTER_HASH, 8), candidates(POINTER_HASH, 8);
    _scope->FindAllVisible("to_string", found, 0);
    if (!CalledSubprograms(found, candidates)) return Types::Any();
    SetIterator iter;
    for (iter.First(&candidates); iter.Item(); iter.Next()) {
        const VhdlIdDef *c = (const VhdlIdDef *)iter.Item()->Key();
        if (!c->IsFunction() || !c->NumOfArgs()) continue;
        unsigned defaults = 1;
        for (unsigned k = 1; k < c->NumOfArgs(); k++) defaults &= c->GetArg(k) && c->GetArg(k)->HasDefaultValue();
        if (defaults && types.Fits(FormalType(c->GetArg(0)))) return Types::Any();
    }
    if (MayReport()) node->Error("could not find a match for subprogram '%s'", "to_string");
    return Types::Any();
}

// A call of to_string of one actual of several types for certain (a character or enumeration
// literal of several enumeration types): where two or more of them have a to_string (declared
// with the type, or given by the language to a scalar type of STANDARD), every one returns a
// string and no context tells them apart.
Types TypeChecker::AmbiguousToString(const VhdlIndexedName *node, const Types &types)
{
    Set found(POINTER_HASH, 8), candidates(POINTER_HASH, 8);
    _scope->FindAllVisible("to_string", found, 0);
    if (!CalledSubprograms(found, candidates)) return Types::Any();
    const VhdlIdDef *kept[Types::kMax];
    unsigned matches = 0, declared = 0;
    for (unsigned i = 0; i < types.count; i++) {
        const VhdlIdDef *type = types.types[i];
        if (!type->IsScalarType()) return Types::Any();
        const VhdlIdDef *match = nullptr;
        SetIterator iter;
        for (iter.First(&candidates); iter.Item() && !match; iter.Next()) {
            const VhdlIdDef *c = (const VhdlIdDef *)iter.Item()->Key();
            if (!c->IsFunction() || !c->NumOfArgs()) continue;
            const VhdlIdDef *formal = FormalType(c->GetArg(0));
            if (!formal) return Types::Any();
            unsigned defaults = 1;
            for (unsigned k = 1; k < c->NumOfArgs(); k++) defaults &= c->GetArg(k) && c->GetArg(k)->HasDefaultValue();
            if (defaults && formal == type) match = c;
        }
        const VhdlScope *declaring = type->DeclaringScope();
        const VhdlIdDef *package = declaring ? declaring->GetOwner() : nullptr;
        const unsigned of_standard = package && package->IsPackage() && package->Name() && Strings::equal(package->Name(), "standard");
        if (match) kept[declared++] = match;
        matches += match || of_standard;
    }
    if (matches < 2 || !MayReport()) return Types::Any();
    node->Error("'%s' has %d possible matching identifiers", "to_string", (int)matches);
    for (unsigned i = declared; i-- > 0;)
        kept[i]->Info("%s match for '%s' found here", i + 1 == declared ? "first" : "another", kept[i]->Name());
    return Types::Any();
}

// A call whose first actual names a file object: the file operations of its type are declared
// with the type, whatever package STANDARD declares.
unsigned TypeChecker::OfFileObject(const Array *assocs) const
{
    const VhdlDiscreteRange *first = assocs->Size() ? (const VhdlDiscreteRange *)assocs->At(0) : nullptr;
    if (!first || first->GetClassId() != 0xc0000080u || !first->Name()) return 0;
    const VhdlIdDef *id = _scope->Find(first->Name());
    const VhdlIdDef *type = (id && id->IsFile() && !id->IsAlias() && !id->IsPackageInstElement()) ? VhdlName::KnownType(id->Type()) : nullptr;
    return type && type->IsFileType();
}

// A call of endfile, file_close or flush (declared with file types alone) or of deallocate
// (with access types alone) whose first actual names an object of another type, where every
// declaration of the name visible is implicit: none of them takes it.
unsigned TypeChecker::NotOfItsKind(const char *name, const Array *assocs) const
{
    if (!name || (*name != 'e' && *name != 'f' && *name != 'd')) return 0;
    const unsigned access = Strings::equal(name, "deallocate");
    if (!access && !Strings::equal(name, "endfile") && !Strings::equal(name, "file_close") &&
        !(Strings::equal(name, "flush") && VhdlNode::IsVhdl2008()))
        return 0;
    const VhdlDiscreteRange *first = (assocs && assocs->Size() == 1) ? (const VhdlDiscreteRange *)assocs->At(0) : nullptr;
    if (!first || first->GetClassId() != 0xc0000080u || !first->Name()) return 0;
    const VhdlIdDef *object = _scope->Find(first->Name());
    const VhdlIdDef *type = IsPlainObject(object) ? VhdlName::KnownType(object->Type()) : nullptr;
    if (!type || (access ? type->IsAccessType() : type->IsFileType())) return 0;
    Set visible(POINTER_HASH, 8);
    _scope->FindAllVisible(name, visible, 0);
    SetIterator iter;
    for (iter.First(&visible); iter.Item(); iter.Next())
        if (!((const VhdlIdDef *)iter.Item()->Key())->IsPredefinedOperator()) return 0;
    return 1;
}

// A slice by a range runs in the direction of the one range an index constraint written in the
// subtype indication of its object gives.
void TypeChecker::CheckSliceDirection(const VhdlDiscreteRange *slice, const VhdlTreeNode *object_indication)
{
    const VhdlTreeNode *indication = VhdlName::IndexConstraintOf(object_indication);
    const Array *constraint = indication ? static_cast<const VhdlIndexedName *>(indication)->GetAssocList() : nullptr;
    const VhdlTreeNode *declared = (constraint && constraint->Size() == 1) ? (const VhdlTreeNode *)constraint->At(0) : nullptr;
    if (declared && declared->GetClassId() == 0xc0000063u &&
        static_cast<const VhdlRange *>(declared)->GetDir() != static_cast<const VhdlRange *>(slice)->GetDir())
        slice->Error("slice direction differs from its index subtype range");
}

// Whether the one association of an indexed name is an index, as far as its text tells: a slice
// by a subtype name or a range attribute is not told from an index here.
unsigned TypeChecker::IsIndexValue(const VhdlDiscreteRange *first) const
{
    if (first->GetClassId() == 0xc0000063u || first->GetClassId() == 0xc00000a5u) return 0;
    if (first->GetClassId() == 0xc0000080u && first->Name()) {
        const VhdlIdDef *index = _scope->Find(first->Name());
        if (!index || index->IsType() || index->IsSubtype()) return 0;
    }
    return 1;
}

Types TypeChecker::IndexedName(const VhdlIndexedName *node, unsigned depth)
{
    const VhdlName *prefix = node->GetPrefix();
    const Array *assocs = node->GetAssocList();
    if (!prefix || !assocs || !assocs->Size()) return Types::Any();
    // A call of a subprogram of a package or of a method of a protected object.
    if (const VhdlScope *owner = VhdlName::CalleeScopeOf(prefix, _scope)) {
        const VhdlName *suffix = static_cast<const VhdlSelectedName *>(prefix)->GetSuffix();
        const char *name = (suffix && suffix->GetClassId() == 0xc0000080u) ? suffix->Name() : nullptr;
        if (!name || *name == '\\' || VhdlName::IsImplicitOperationName(name)) return Types::Any();
        Set found(POINTER_HASH, 8), candidates(POINTER_HASH, 8);
        owner->FindAllLocal(name, found);
        const VhdlIdDef *first = found.Size() ? (const VhdlIdDef *)found.GetLast() : nullptr;
        // (An object of a package is indexed as the element of an array below.)
        if (first && first->IsSubprogram()) {
            if (!CalledSubprograms(found, candidates)) return Types::Any();
            return Call(node, candidates, depth);
        }
    }
    // What a simple prefix names (found once, for every reading below), and an object of a
    // package instance, named alone or by an expanded name.
    const unsigned simple = prefix->GetClassId() == 0xc0000080u && prefix->Name();
    const VhdlIdDef *named = simple ? _scope->Find(prefix->Name()) : nullptr;
    if (named) named = AliasedObject(named, _scope, 1);
    const VhdlIdDef *element = simple ? named : prefix->GetClassId() == 0xc000002eu ? prefix->FindByName(_scope) : nullptr;
    if (!InstanceObject(element)) element = nullptr;
    if (!simple || element) {
        // The element of an array that a selected or indexed name gives.
        const Types base = Infer(prefix, depth + 1);
        if (base.Unknown() || base.flags || base.count != 1) return Types::Any();
        const VhdlIdDef *array = base.types[0];
        // Only arrays are indexed (an access value is dereferenced first).
        if (array->Name() && (array->IsScalarType() || array->IsRecordType()) && MayReport()) {
            node->Error("indexed name prefix type '%s' is not an array type", array->Name());
            return Types::Any();
        }
        if (!array->IsArrayType() || array->NumOfDimensions() != assocs->Size()) return Types::Any();
        const VhdlDiscreteRange *first = (const VhdlDiscreteRange *)assocs->At(0);
        // A slice by a range is of the array's type, and runs in the direction of the range the
        // element's subtype indication constrains.
        if (first && first->GetClassId() == 0xc0000063u && assocs->Size() == 1) {
            const VhdlIdDef *type = nullptr;
            const VhdlTreeNode *indication = nullptr;
            if (prefix->GetClassId() == 0xc000002eu && MayReport() && VhdlName::NamedObjectSubtype(prefix, type, indication))
                CheckSliceDirection(first, indication);
            return base;
        }
        if (!first || first->IsRange() || first->IsNamedAssociation() || !IsIndexValue(first)) return Types::Any();
        Types t;
        t.Add(element ? TypeThroughInstance(element, array->ElementType()) : VhdlName::KnownType(array->ElementType()));
        return t;
    }
    if (Strings::equal(prefix->Name(), "to_string") && VhdlName::IsImplicitOperationName("to_string"))
        return ToStringCall(node, depth);
    const VhdlIdDef *id = named;
    if (!id && NotOfItsKind(prefix->Name(), assocs) && MayReport()) prefix->Error("'%s' is not declared", prefix->Name());
    if (!id || ((id->IsAlias() || id->IsPackageInstElement()) && !CalledSubprogram(id))) return Types::Any();
    if (id->IsSubprogram()) {
        // Operations a textual STANDARD may declare for fewer types than the language does
        // (the edge functions of bit and boolean are declared whenever STANDARD is read, minimum
        // and maximum with every scalar and array type).
        const char *name = prefix->Name();
        const unsigned partial = VhdlName::IsImplicitOperationName(name) && !Strings::equal(name, "rising_edge") &&
                                 !Strings::equal(name, "falling_edge") && !Strings::equal(name, "minimum") &&
                                 !Strings::equal(name, "maximum") && !NoFileFirst(name, assocs, depth) &&
                                 !ScalarToBitString(name, assocs, depth) &&
                                 !OfFileObject(assocs) && !NotOfItsKind(name, assocs);
        Set found(POINTER_HASH, 8), candidates(POINTER_HASH, 8);
        _scope->FindAllVisible(prefix->Name(), found, 0);
        if (!CalledSubprograms(found, candidates)) return Types::Any();
        if (partial) return Call(node, candidates, depth, 1), Types::Any();
        return Call(node, candidates, depth);
    }
    const VhdlDiscreteRange *first = (const VhdlDiscreteRange *)assocs->At(0);
    if (!first || first->IsNamedAssociation()) return Types::Any();
    if (id->IsType() || id->IsSubtype()) {
        // A type conversion: one operand of a closely related type.
        const VhdlIdDef *target = VhdlName::KnownType(id);
        // (A scalar type takes no index constraint: its operands are one too many.)
        if (target && target->IsScalarType() && assocs->Size() > 1 && MayReport() && id->Name()) {
            node->Error("type conversion of '%s' expects one single argument", id->Name());
            return Types::Any();
        }
        if (!target || assocs->Size() != 1 || first->IsRange() || first->GetClassId() == 0xc0000063u) return Types::Any();
        const Types operand = Infer(first, depth + 1);
        if (!operand.Unknown() && !operand.flags && operand.count) {
            unsigned related = 0;
            for (unsigned i = 0; i < operand.count && !related; i++) related = CloselyRelated(operand.types[i], target);
            if (!related && MayReport() && operand.types[0]->Name() && id->Name())
                node->Error("cannot convert type '%s' to type '%s'", operand.types[0]->Name(), id->Name());
        }
        Types t;
        t.Add(target);
        return t;
    }
    if (!IsPlainObject(id)) return Types::Any();
    for (unsigned i = 0; i < assocs->Size(); i++) Infer((const VhdlTreeNode *)assocs->At(i), depth + 1);
    const VhdlIdDef *array = VhdlName::KnownType(id->Type());
    // Only arrays are indexed or sliced, by as many indices as they have dimensions.
    if (array && array->Name() && (array->IsScalarType() || array->IsRecordType()) && MayReport()) {
        node->Error("indexed name prefix type '%s' is not an array type", array->Name());
        return Types::Any();
    }
    if (array && array->Name() && array->IsArrayType() && array->NumOfDimensions() &&
        array->NumOfDimensions() != assocs->Size() && MayReport()) {
        node->Error("indexed name prefix type '%s' expects %d dimensions", array->Name(), (int)array->NumOfDimensions());
        return Types::Any();
    }
    // A slice runs in the direction of the range the object's subtype indication constrains.
    if (first->GetClassId() == 0xc0000063u && array && array->IsArrayType() && assocs->Size() == 1 && MayReport())
        CheckSliceDirection(first, id->GetSubtypeIndication());
    // A slice by a range is of the array's type.
    if (array && array->IsArrayType() && assocs->Size() == 1 && first->GetClassId() == 0xc0000063u) {
        Types slice;
        slice.Add(array);
        return slice;
    }
    if (!array || !array->IsArrayType() || first->IsRange() || first->GetClassId() == 0xc0000063u ||
        array->NumOfDimensions() != assocs->Size())
        return Types::Any();
    if (!IsIndexValue(first)) return Types::Any();
    // Each index is of its index type.
    for (unsigned i = 0; i < assocs->Size() && _report; i++) {
        const VhdlDiscreteRange *index = (const VhdlDiscreteRange *)assocs->At(i);
        const VhdlIdDef *index_type = array->IndexSubtypeAt(i);
        if (!index_type) index_type = AnonymousIntegerIndexType(array, i);
        if (!index || !index_type || !VhdlName::KnownType(index_type) || !VhdlName::KnownType(index_type)->Name() || index->IsRange() ||
            index->GetClassId() == 0xc0000063u || index->GetClassId() == 0xc00000a5u)
            continue;
        const Types types = Infer(index, depth + 1);
        if (types.Unknown() || types.FitsBase(VhdlName::KnownType(index_type)) || !MayReport()) continue;
        char buffer[40];
        const char *text = TextOf(index, buffer, sizeof buffer);
        if (text) static_cast<const VhdlTreeNode *>(index)->Error("type error near '%s'; expected type '%s'", text, VhdlName::KnownType(index_type)->Name());
        return Types::Any();
    }
    Types t;
    t.Add(VhdlName::KnownType(array->ElementType()));
    return t;
}

// prefix.all: only an access value is dereferenced (what it designates is left unknown).
Types TypeChecker::Dereference(const VhdlTreeNode *node, const VhdlName *prefix, unsigned depth)
{
    const VhdlIdDef *owner = prefix->GetClassId() == 0xc0000080u ? _scope->Find(prefix->Name()) : nullptr;
    if (owner && !IsPlainObject(owner)) return Types::Any();
    const Types value = Infer(prefix, depth + 1);
    if (value.Unknown() || value.flags || value.count != 1 || !value.types[0]->Name() || !MayReport()) return Types::Any();
    const VhdlIdDef *type = value.types[0];
    if (type->IsRecordType()) node->Error("suffix of record name cannot be 'all'");
    else if (type->IsScalarType() || type->IsArrayType())
        node->Error("record name prefix type '%s' is not a record type", type->Name());
    return Types::Any();
}

Types TypeChecker::Infer(const VhdlTreeNode *node, unsigned depth)
{
    if (!node || depth > kMaxDepth) return Types::Any();
    Types t;
    switch (node->GetClassId()) {
    case 0xc000007du:
        if (!_universal_integer) _universal_integer = VhdlNode::UniversalInteger();
        t.Add(_universal_integer);
        return t;
    case 0xc0000078u:
        if (!_universal_real) _universal_real = VhdlNode::UniversalReal();
        t.Add(_universal_real);
        return t;
    case 0xc0000038u: return static_cast<const VhdlName *>(node)->Name() ? Literals(static_cast<const VhdlName *>(node)->Name()) : Types::Any();
    case 0xc000009cu:
    case 0xc000008eu: t.flags = kAnyArray; return t;
    case 0xc0000032u: t.flags = kNull; return t;
    case 0xc0000098u: {
        const Array *elements = static_cast<const VhdlAggregate *>(node)->GetElementAssocList();
        for (unsigned i = 0; elements && i < elements->Size(); i++) Infer((const VhdlTreeNode *)elements->At(i), depth + 1);
        t.flags = kAnyComposite;
        // A parenthesized expression is an aggregate of one positional element.
        if (elements && elements->Size() == 1 && elements->At(0) &&
            ((const VhdlTreeNode *)elements->At(0))->GetClassId() != 0xc000009bu)
            return Types::Any();
        return t;
    }
    case 0xc000009bu: return Infer(static_cast<const VhdlElementAssoc *>(node)->GetExpression(), depth + 1), Types::Any();
    case 0xc000002du: {
        const VhdlName *unit = static_cast<const VhdlPhysicalLiteral *>(node)->GetUnit();
        const VhdlIdDef *id = (unit && unit->Name()) ? _scope->Find(unit->Name()) : nullptr;
        if (!id || !id->IsPhysicalUnit() || id->IsAlias()) return Types::Any();
        t.Add(VhdlName::KnownType(id->Type()));
        return t;
    }
    case 0xc0000080u: return SimpleName(static_cast<const VhdlName *>(node));
    case 0xc000002eu: {
        const VhdlName *prefix = static_cast<const VhdlSelectedName *>(node)->GetPrefix();
        const VhdlName *suffix = static_cast<const VhdlSelectedName *>(node)->GetSuffix();
        if (prefix && suffix && suffix->GetClassId() == 0xc0000015u) return Dereference(node, prefix, depth);
        if (!prefix || !suffix || suffix->GetClassId() != 0xc0000080u || !suffix->Name()) return Types::Any();
        const VhdlIdDef *owner = prefix->GetClassId() == 0xc0000080u ? _scope->Find(prefix->Name()) : nullptr;
        // (A package named by an expanded name of its library.)
        if (!owner && prefix->GetClassId() == 0xc000002eu) {
            owner = prefix->FindByName(_scope);
            if (owner && !owner->IsPackage()) owner = nullptr;
        }
        if (owner && !IsPlainObject(owner)) {
            // A function of a package (instance) called without actuals.
            if (const VhdlScope *callee_scope = VhdlName::CalleeScopeOf(static_cast<const VhdlName *>(node), _scope)) {
                const char *name = suffix->Name();
                Set found(POINTER_HASH, 8);
                if (*name != '\\' && !VhdlName::IsImplicitOperationName(name)) callee_scope->FindAllLocal(name, found);
                const VhdlIdDef *first = found.Size() ? (const VhdlIdDef *)found.GetLast() : nullptr;
                if (first && first->IsSubprogram()) return CalledWithoutActuals(found);
            }
            // A name inside a library or package: an object there.
            const VhdlIdDef *id = static_cast<const VhdlSelectedName *>(node)->FindByName(_scope);
            if (const VhdlIdDef *object = InstanceObject(id)) {
                t.Add(TypeThroughInstance(id, object->Type()));
                return t;
            }
            if (!IsPlainObject(id)) return Types::Any();
            t.Add(VhdlName::InstanceKnownType(id->Type()));
            return t;
        }
        const Types record = Infer(prefix, depth + 1);
        if (record.Unknown() || record.flags || record.count != 1) return Types::Any();
        // Only records have elements (an access value is dereferenced first).
        if (record.types[0]->Name() && (record.types[0]->IsScalarType() || record.types[0]->IsArrayType()) && MayReport()) {
            node->Error("record name prefix type '%s' is not a record type", record.types[0]->Name());
            return Types::Any();
        }
        if (!record.types[0]->IsRecordType()) return Types::Any();
        const VhdlIdDef *element = record.types[0]->GetElement(suffix->Name());
        if (!element) return Types::Any();
        t.Add(VhdlName::KnownType(element->Type()));
        return t;
    }
    case 0xc0000009u: return IndexedName(static_cast<const VhdlIndexedName *>(node), depth);
    case 0xc0000022u: {
        const VhdlName *mark = static_cast<const VhdlQualifiedExpression *>(node)->GetPrefix();
        Infer(static_cast<const VhdlQualifiedExpression *>(node)->GetAggregate(), depth + 1);
        const VhdlIdDef *id = (mark && mark->GetClassId() == 0xc0000080u) ? _scope->Find(mark->Name()) : nullptr;
        if (!id || id->IsAlias() || !(id->IsType() || id->IsSubtype())) return Types::Any();
        // The operand is of the type named: a parenthesized expression or an aggregate.
        const VhdlExpression *operand = static_cast<const VhdlQualifiedExpression *>(node)->GetAggregate();
        const Array *elements = (operand && operand->GetClassId() == 0xc0000098u)
                                    ? static_cast<const VhdlAggregate *>(operand)->GetElementAssocList() : nullptr;
        const VhdlTreeNode *inner = operand;
        if (elements && elements->Size() == 1 && elements->At(0) &&
            ((const VhdlTreeNode *)elements->At(0))->GetClassId() != 0xc000009bu)
            inner = (const VhdlTreeNode *)elements->At(0);
        if (_report && inner && VhdlName::KnownType(id) && MayReport())
            VhdlName::CheckLiteralOfType(static_cast<const VhdlExpression *>(inner), id, nullptr);
        t.Add(VhdlName::KnownType(id));
        return t;
    }
    case 0xc000007bu: {
        // new T'(value), new T or new T(constraint): an access value to T's base type.
        const VhdlTreeNode *subtype = static_cast<const VhdlAllocator *>(node)->GetSubtype();
        t.flags = kAllocator;
        if (!subtype) return t;
        if (subtype->GetClassId() == 0xc0000022u) {
            const Types value = Infer(subtype, depth + 1);
            if (!value.Unknown() && !value.flags && value.count == 1) t.designated = value.types[0];
            return t;
        }
        const VhdlName *mark = subtype->GetClassId() == 0xc0000009u ? static_cast<const VhdlIndexedName *>(subtype)->GetPrefix()
                               : subtype->GetClassId() == 0xc0000067u
                                   ? static_cast<const VhdlExplicitSubtypeIndication *>(subtype)->TypeMark()
                                   : static_cast<const VhdlName *>(subtype);
        const VhdlIdDef *id = (mark && mark->GetClassId() == 0xc0000080u && mark->Name()) ? _scope->Find(mark->Name()) : nullptr;
        if (id && !id->IsAlias() && !id->IsPackageInstElement() && (id->IsType() || id->IsSubtype())) t.designated = VhdlName::KnownType(id);
        return t;
    }
    case 0xc0000016u: return Operator(static_cast<const VhdlOperator *>(node), depth);
    case 0xc000001cu: return Infer(const_cast<VhdlDiscreteRange *>(static_cast<const VhdlDiscreteRange *>(node))->ActualPart(), depth + 1), Types::Any();
    case 0xc0000063u:
        Infer(static_cast<const VhdlRange *>(node)->GetLeftExpression(), depth + 1);
        Infer(static_cast<const VhdlRange *>(node)->GetRightExpression(), depth + 1);
        return Types::Any();
    case 0xc0000083u:
        Infer(static_cast<const VhdlWaveformElement *>(node)->GetValue(), depth + 1);
        Infer(static_cast<const VhdlWaveformElement *>(node)->GetAfter(), depth + 1);
        return Types::Any();
    // Lists of waveforms and expressions: each value is judged on its own.
    case 0xc00000c8u: Infer(static_cast<const VhdlInertialElement *>(node)->GetActual(), depth + 1); return Types::Any();
    case 0xc00000d9u: {
        const Array *list = static_cast<const VhdlConditionalExpressions *>(node)->GetConditionalExpressions();
        for (unsigned i = 0; list && i < list->Size(); i++) Infer((const VhdlTreeNode *)list->At(i), depth + 1);
        return Types::Any();
    }
    case 0xc00000b5u:
        Infer(static_cast<const VhdlConditionalExpression *>(node)->GetValue(), depth + 1);
        Infer(static_cast<const VhdlConditionalExpression *>(node)->GetCondition(), depth + 1);
        return Types::Any();
    case 0xc0000035u: {
        const Array *list = static_cast<const VhdlConditionalWaveform *>(node)->GetWaveform();
        for (unsigned i = 0; list && i < list->Size(); i++) Infer((const VhdlTreeNode *)list->At(i), depth + 1);
        Infer(static_cast<const VhdlConditionalWaveform *>(node)->GetCondition(), depth + 1);
        return Types::Any();
    }
    case 0xc000006fu: {
        const Array *list = static_cast<const VhdlSelectedWaveform *>(node)->GetWaveform();
        for (unsigned i = 0; list && i < list->Size(); i++) Infer((const VhdlTreeNode *)list->At(i), depth + 1);
        return Types::Any();
    }
    case 0xc00000b4u: Infer(static_cast<const VhdlSelectedExpression *>(node)->GetValue(), depth + 1); return Types::Any();
    case 0xc00000a5u: {
        // The predefined attributes whose result type their name tells: BOOLEAN, STRING or TIME.
        const VhdlName *designator = static_cast<const VhdlAttributeName *>(node)->GetDesignator();
        const char *name = (designator && designator->GetClassId() == 0xc0000080u) ? designator->Name() : nullptr;
        if (!name || _scope->Find(name)) return Types::Any();
        // The length of an array and the position of a value: universal integers.
        if (Strings::equal_nocase(name, "length") || Strings::equal_nocase(name, "pos")) {
            if (!_universal_integer) _universal_integer = VhdlNode::UniversalInteger();
            t.Add(_universal_integer);
            return t;
        }
        // A bound of a scalar type named by its mark: of that type.
        const VhdlName *prefix = static_cast<const VhdlAttributeName *>(node)->GetPrefix();
        if (prefix && prefix->GetClassId() == 0xc0000080u && prefix->Name() && !static_cast<const VhdlAttributeName *>(node)->GetExpression() &&
            (Strings::equal_nocase(name, "high") || Strings::equal_nocase(name, "low") || Strings::equal_nocase(name, "left") ||
             Strings::equal_nocase(name, "right"))) {
            const VhdlIdDef *mark = _scope->Find(prefix->Name());
            const VhdlIdDef *type = (mark && !mark->IsAlias() && !mark->IsPackageInstElement() && (mark->IsType() || mark->IsSubtype()))
                                        ? VhdlName::KnownType(mark) : nullptr;
            if (!type || !type->IsScalarType() || type->IsGenericType() || !type->Name()) return Types::Any();
            t.Add(type);
            return t;
        }
        // The last and the driving value of a signal: of the signal's base type.
        if (Strings::equal_nocase(name, "last_value") || Strings::equal_nocase(name, "driving_value")) {
            const Types signal = Infer(static_cast<const VhdlAttributeName *>(node)->GetPrefix(), depth + 1);
            if (signal.Unknown() || signal.flags || signal.count != 1) return Types::Any();
            t.Add(signal.types[0]);
            return t;
        }
        static const struct {
            const char *attribute, *type;
        } kResults[] = {{"event", "boolean"},        {"active", "boolean"},        {"stable", "boolean"},
                        {"quiet", "boolean"},        {"ascending", "boolean"},     {"image", "string"},
                        {"simple_name", "string"},   {"instance_name", "string"},  {"path_name", "string"},
                        {"last_event", "time"},      {"last_active", "time"}};
        for (const auto &result : kResults) {
            if (!Strings::equal_nocase(name, result.attribute)) continue;
            VhdlIdDef *type = VhdlNode::GetStdType(result.type);
            if (!type || !type->IsType() || type->IsAlias()) return Types::Any();
            t.Add(type);
            return t;
        }
        return Types::Any();
    }
    default: return Types::Any();
    }
}

void TypeChecker::CheckAgainst(const VhdlTreeNode *value, const Types &types, const VhdlIdDef *wanted)
{
    if (!value || !wanted || !wanted->Name() || types.Unknown() || types.Fits(wanted) || !MayReport()) return;
    char buffer[40];
    switch (value->GetClassId()) {
    case 0xc0000016u: {
        const char *designator = VhdlNode::OperatorDesignator(static_cast<const VhdlOperator *>(value)->GetOperatorToken());
        if (designator) value->Error("%d definitions of operator %s match here", 0, designator);
        return;
    }
    case 0xc000007bu: value->Error("type error near '%s'; expected type '%s'", "new", wanted->Name()); return;
    case 0xc0000022u: {  // a qualified expression: of the type its mark names
        const VhdlName *mark = static_cast<const VhdlQualifiedExpression *>(value)->GetPrefix();
        const VhdlIdDef *id = (mark && mark->GetClassId() == 0xc0000080u && mark->Name()) ? _scope->Find(mark->Name()) : nullptr;
        if (id && id->Name()) value->Error("type error near '%s'; expected type '%s'", id->Name(), wanted->Name());
        return;
    }
    case 0xc00000a5u: {
        const VhdlName *designator = static_cast<const VhdlAttributeName *>(value)->GetDesignator();
        if (designator && designator->Name()) value->Error("type error near '%s'; expected type '%s'", designator->Name(), wanted->Name());
        return;
    }
    case 0xc0000080u:
    case 0xc0000009u:
    case 0xc000002eu: {
        const char *text = TextOf(value, buffer, sizeof buffer);
        if (!text) return;
        value->Error("type error near '%s'; expected type '%s'", text, wanted->Name());
        // A call of a function of another result type.
        const VhdlIdDef *id = _scope->Find(text);
        if (id && id->IsFunction() && !(types.flags & kProcedure) && value->GetClassId() == 0xc0000009u)
            value->Error("could not find a match for subprogram '%s'", text);
        return;
    }
    default: return;
    }
}

} // namespace


void VhdlName::CheckExpressionTypes(const VhdlTreeNode *node, const VhdlIdDef *expected, unsigned report_inner)
{
    // Nothing is judged where some visible name is not known.
    if (!node || !_present_scope || !SeesEveryName(_present_scope)) return;
    TypeChecker checker(_present_scope, report_inner);
    const Types types = checker.Infer(node, 0);
    if (!expected) return;
    TypeChecker root(_present_scope, 1);
    root.CheckAgainst(node, types, expected);
}

unsigned VhdlName::MayBeOfIntegerType(const VhdlTreeNode *node)
{
    if (!node || !_present_scope || !SeesEveryName(_present_scope)) return 1;
    TypeChecker checker(_present_scope, 0);
    const Types types = checker.Infer(node, 0);
    if (types.Unknown()) return 1;
    for (unsigned i = 0; i < types.count; i++)
        if (types.types[i]->IsIntegerType() || types.types[i]->IsUniversalInteger()) return 1;
    return 0;
}

unsigned VhdlName::ChoosesOthers(const VhdlExpression *aggregate)
{
    const Array *elements = (aggregate && aggregate->GetClassId() == 0xc0000098u)
                                ? static_cast<const VhdlAggregate *>(aggregate)->GetElementAssocList() : nullptr;
    for (unsigned i = 0; elements && i < elements->Size(); i++) {
        const VhdlTreeNode *element = (const VhdlTreeNode *)elements->At(i);
        const Array *choices = (element && element->GetClassId() == 0xc000009bu)
                                   ? static_cast<const VhdlElementAssoc *>(element)->GetChoices() : nullptr;
        for (unsigned j = 0; choices && j < choices->Size(); j++)
            if (choices->At(j) && ((const VhdlTreeNode *)choices->At(j))->GetClassId() == 0xc00000a4u) return 1;
    }
    return 0;
}

void VhdlName::CheckMixedAssociations(const VhdlExpression *aggregate)
{
    const Array *elements = (aggregate && aggregate->GetClassId() == 0xc0000098u)
                                ? static_cast<const VhdlAggregate *>(aggregate)->GetElementAssocList() : nullptr;
    unsigned named = 0, positional = 0;
    for (unsigned i = 0; elements && i < elements->Size(); i++) {
        const VhdlTreeNode *element = (const VhdlTreeNode *)elements->At(i);
        if (!element) continue;
        if (element->GetClassId() != 0xc000009bu) {
            positional = 1;
            continue;
        }
        const Array *choices = static_cast<const VhdlElementAssoc *>(element)->GetChoices();
        unsigned others = 0;
        for (unsigned j = 0; choices && j < choices->Size(); j++)
            others |= choices->At(j) && ((const VhdlTreeNode *)choices->At(j))->GetClassId() == 0xc00000a4u;
        named |= !others;
    }
    if (named && positional) aggregate->Error("array aggregate elements cannot be of mixed named and positional associations");
}

namespace {

// A choice of an array aggregate that is not locally static is its only choice ('others'
// counts as one).
void CheckNonStaticChoices(const Array *elements)
{
    unsigned choices = 0;
    for (unsigned i = 0; i < elements->Size() && choices < 2; i++) {
        const VhdlTreeNode *element = (const VhdlTreeNode *)elements->At(i);
        const Array *list = (element && element->GetClassId() == 0xc000009bu)
                                ? static_cast<const VhdlElementAssoc *>(element)->GetChoices() : nullptr;
        choices += list ? list->Size() : 0;
    }
    if (choices < 2) return;
    for (unsigned i = 0; i < elements->Size(); i++) {
        const VhdlTreeNode *element = (const VhdlTreeNode *)elements->At(i);
        const Array *list = (element && element->GetClassId() == 0xc000009bu)
                                ? static_cast<const VhdlElementAssoc *>(element)->GetChoices() : nullptr;
        for (unsigned j = 0; list && j < list->Size(); j++) {
            const VhdlTreeNode *choice = (const VhdlTreeNode *)list->At(j);
            if (choice && choice->GetClassId() != 0xc00000a4u && VhdlName::NamesNonStaticObject(choice))
                choice->Error("non-locally static choice of an array aggregate expression is allowed only when there are no "
                              "other choices for the association");
        }
    }
}

} // namespace

namespace {

// The choices of an element of a one-dimensional array aggregate that are values (not ranges or
// subtypes) are of the index type.
void CheckChoiceTypes(TypeChecker &checker, TypeChecker &root, const Array *choices, const VhdlIdDef *array)
{
    const VhdlIdDef *index = VhdlName::KnownType(array->IndexSubtypeAt(0));
    if (!index) index = VhdlName::KnownType(AnonymousIntegerIndexType(array, 0));
    if (!index || !index->Name()) return;
    for (unsigned j = 0; j < choices->Size(); j++) {
        const VhdlDiscreteRange *choice = (const VhdlDiscreteRange *)choices->At(j);
        const unsigned tag = choice ? choice->GetClassId() : 0;
        // (Literals, and names of objects or enumeration literals.)
        if (tag != 0xc000007du && tag != 0xc0000078u && tag != 0xc0000038u && tag != 0xc0000080u) continue;
        if (tag == 0xc0000080u) {
            const char *name = static_cast<const VhdlName *>(static_cast<const VhdlTreeNode *>(choice))->Name();
            const VhdlIdDef *id = (name && *name != '\\') ? VhdlTreeNode::_present_scope->Find(name) : nullptr;
            if (!id || !(id->IsEnumerationLiteral() || IsPlainObject(id))) continue;
        }
        const Types types = checker.Infer(choice, 0);
        if (types.Unknown() || types.flags || !types.count || types.FitsBase(index) || !root.MayReport()) continue;
        char buffer[40];
        const char *text = TextOf(choice, buffer, sizeof buffer);
        if (text) choice->Error("type error near '%s'; expected type '%s'", text, index->Name());
        return;
    }
}

// The elements of an aggregate given as an element of an array of arrays, unless it is a
// parenthesized expression; null for any other node.
const Array *NestedElements(const VhdlTreeNode *value)
{
    const Array *elements =
        (value && value->GetClassId() == 0xc0000098u) ? static_cast<const VhdlAggregate *>(value)->GetElementAssocList() : nullptr;
    if (!elements || !elements->Size() ||
        (elements->Size() == 1 && elements->At(0) && ((const VhdlTreeNode *)elements->At(0))->GetClassId() != 0xc000009bu))
        return nullptr;
    return elements;
}

// What a positional element of an aggregate of an array of arrays that is itself an aggregate
// stands for from VHDL-2008: an element of the array (its values are of the element's element
// type) or a slice of it (its values are of the element type). The first of them is answered
// by the element type, the second by the array type; null when its values do not tell.
const VhdlIdDef *ElementOrSlice(TypeChecker &checker, const Array *elements, const VhdlIdDef *array,
                                const VhdlIdDef *element_type)
{
    const VhdlIdDef *element_base = VhdlName::KnownType(element_type);
    const VhdlIdDef *inner = VhdlName::KnownType(element_base->ElementType());
    if (!inner || element_base->NumOfDimensions() != 1) return nullptr;
    unsigned element = 0, slice = 0;
    for (unsigned i = 0; i < elements->Size(); i++) {
        const VhdlTreeNode *item = (const VhdlTreeNode *)elements->At(i);
        if (item && item->GetClassId() == 0xc000009bu) item = static_cast<const VhdlElementAssoc *>(item)->GetExpression();
        if (!item || item->GetClassId() == 0xc0000098u) continue;
        const Types types = checker.Infer(item, 0);
        if (types.Unknown()) continue;
        const unsigned of_inner = types.FitsBase(inner), of_element = types.FitsBase(element_base);
        element |= of_inner && !of_element;
        slice |= of_element && !of_inner;
    }
    if (element == slice) return nullptr;
    return element ? element_type : array;
}

} // namespace

void VhdlName::CheckAggregateElements(const VhdlExpression *aggregate, const VhdlIdDef *array_type)
{
    if (!aggregate || !_present_scope || !SeesEveryName(_present_scope)) return;
    TypeChecker checker(_present_scope, 0);
    TypeChecker root(_present_scope, 1);
    // Aggregates still to look at, each with the array type it is given to.
    Array pending(4);
    pending.InsertLast(aggregate);
    pending.InsertLast(array_type);
    while (pending.Size()) {
        const VhdlIdDef *array = VhdlName::KnownType((const VhdlIdDef *)pending.RemoveLast());
        const VhdlAggregate *node = (const VhdlAggregate *)pending.RemoveLast();
        if (!array || !array->IsArrayType() || array->NumOfDimensions() != 1) continue;
        const VhdlIdDef *element_type = array->ElementType();
        const VhdlIdDef *element_base = VhdlName::KnownType(element_type);
        const Array *elements = node->GetElementAssocList();
        if (!element_base || !element_type->Name() || !elements) continue;
        // A parenthesized expression is not an aggregate.
        if (elements->Size() == 1 && elements->At(0) && ((const VhdlTreeNode *)elements->At(0))->GetClassId() != 0xc000009bu)
            continue;
        CheckNonStaticChoices(elements);
        for (unsigned i = 0; i < elements->Size(); i++) {
            const VhdlTreeNode *value = (const VhdlTreeNode *)elements->At(i);
            unsigned others = 0;
            if (value && value->GetClassId() == 0xc000009bu) {
                const Array *choices = static_cast<const VhdlElementAssoc *>(value)->GetChoices();
                for (unsigned j = 0; choices && j < choices->Size(); j++)
                    others |= choices->At(j) && ((const VhdlTreeNode *)choices->At(j))->GetClassId() == 0xc00000a4u;
                if (!others && choices) CheckChoiceTypes(checker, root, choices, array);
                value = static_cast<const VhdlElementAssoc *>(value)->GetExpression();
            }
            if (!value) continue;
            if (value->GetClassId() == 0xc0000098u) {
                // A nested aggregate is an element of an array element type; from VHDL-2008 a
                // positional one may be a slice of the array itself, which its values tell.
                const Array *inner = element_base->IsArrayType() ? NestedElements(value) : nullptr;
                const VhdlIdDef *as = !inner ? nullptr : (others || !IsVhdl2008()) ? element_type
                                                                                   : ElementOrSlice(checker, inner, array, element_type);
                if (!as) continue;
                CheckMixedAssociations((const VhdlExpression *)value);
                // An element of positional literals has as many as the element subtype's
                // literal bounds give.
                unsigned literals = as == element_type;
                for (unsigned k = 0; k < inner->Size() && literals; k++) {
                    const VhdlTreeNode *item = (const VhdlTreeNode *)inner->At(k);
                    literals = item && (item->GetClassId() == 0xc0000038u || item->GetClassId() == 0xc000007du);
                }
                const long long length =
                    literals ? VhdlName::IndicationLength(VhdlName::ElementIndication(array), element_type) : -1;
                if (length >= 0 && length != (long long)inner->Size() && root.MayReport()) {
                    value->Error("expression has %d elements; expected %d", (int)inner->Size(), (int)length);
                    continue;
                }
                pending.InsertLast(value);
                pending.InsertLast(as);
                continue;
            }
            const Types types = checker.Infer(value, 0);
            // A string element of an array of arrays has the length of the element subtype's
            // literal bounds.
            const long long wanted = element_base->IsArrayType() ? VhdlName::LiteralLength((const VhdlExpression *)value) : -1;
            const long long length = wanted >= 0 ? VhdlName::IndicationLength(VhdlName::ElementIndication(array), element_type) : -1;
            if (length >= 0 && wanted != length && root.MayReport())
                value->Error("expression has %d elements; expected %d", (int)wanted, (int)length);
            if (types.Unknown() || types.FitsBase(element_base)) continue;
            if (!others && IsVhdl2008() && types.FitsBase(array)) continue;
            root.CheckAgainst(value, types, element_type);
            // Literals the type checker has no text for.
            char buffer[40];
            const char *text = value->GetClassId() == 0xc0000078u || value->GetClassId() == 0xc000007du ||
                                       value->GetClassId() == 0xc0000038u || value->GetClassId() == 0xc000009cu ||
                                       value->GetClassId() == 0xc000008eu
                                   ? TextOf(value, buffer, sizeof buffer) : nullptr;
            if (text && root.MayReport()) value->Error("type error near '%s'; expected type '%s'", text, element_type->Name());
        }
    }
}

void VhdlName::CheckCondition(const VhdlExpression *condition)
{
    if (!condition || !_present_scope) return;
    // A condition is a value: a type or a label named alone is none.
    const char *name = condition->GetClassId() == 0xc0000080u ? condition->Name() : nullptr;
    if (name && *name != '\\' && ReportNonValue(condition, _present_scope->Find(name))) return;
    if (!SeesEveryName(_present_scope)) return;
    TypeChecker checker(_present_scope, 0);
    const Types types = checker.Infer(condition, 0);
    // BOOLEAN of package STANDARD (an architecture finds it through its entity).
    VhdlIdDef *boolean = GetStdType("boolean");
    if (!boolean) boolean = _present_scope->Find("boolean");
    if (!boolean || !boolean->IsType() || !boolean->IsEnumerationType()) return;
    if (types.Unknown() || types.Fits(boolean)) return;
    TypeChecker root(_present_scope, 1);
    if (!IsVhdl2008()) {
        switch (condition->GetClassId()) {
        case 0xc000007du: case 0xc0000078u: case 0xc000002du:  // numeric literals
        case 0xc0000038u: case 0xc000009cu: case 0xc000008eu:  // character, string and bit-string literals
            CheckLiteralOfType(condition, boolean, nullptr);
            return;
        default: root.CheckAgainst(condition, types, boolean); return;
        }
    }
    // From VHDL-2008 a condition of another type is given to the condition operator "??".
    const char *designator = OperatorDesignator(552);
    auto Takes = [&](const CandidateList &list) {
        if (list.uncertain) return 1;
        for (unsigned i = 0; i < list.count; i++)
            if (list.items[i].arity == 1 && types.FitsBase(list.items[i].args[0])) return 1;
        return 0;
    };
    if (Takes(Candidates(_present_scope, designator, 0))) return;
    for (unsigned i = 0; i < types.count; i++)
        if (const VhdlScope *declaring = types.types[i]->DeclaringScope())
            if (Takes(Candidates(declaring, designator, 1))) return;
    if (root.MayReport()) condition->Error("%d definitions of operator %s match here", 0, designator);
}

void VhdlName::CheckProcedureCall(const VhdlName *call)
{
    const VhdlName *name = (call && call->GetClassId() == 0xc0000009u) ? call->GetPrefix() : call;
    if (!name || !name->Name() || !_present_scope) return;
    if (name != call && name->GetClassId() == 0xc0000080u) {
        TypeChecker root(_present_scope, 1);
        if (root.NotOfItsKind(name->Name(), static_cast<const VhdlIndexedName *>(call)->GetAssocList())) root.Infer(call, 0);
    }
    Set visible(POINTER_HASH, 8);
    if (const VhdlScope *owner = CalleeScopeOf(name, _present_scope)) {
        // A function of a package or of a protected object, named by its suffix.
        name = static_cast<const VhdlSelectedName *>(name)->GetSuffix();
        if (!name || name->GetClassId() != 0xc0000080u || !name->Name()) return;
        owner->FindAllLocal(name->Name(), visible);
    } else {
        if (name->GetClassId() != 0xc0000080u) return;
        _present_scope->FindAllVisible(name->Name(), visible, 0);
    }
    // Functions, objects, types, units and the rest are no procedures.
    const VhdlIdDef *declared = nullptr;
    SetIterator iter;
    for (iter.First(&visible); iter.Item(); iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
        if (!id || id->IsProcedure() || id->IsAlias() || id->IsPackageInstElement() || id->IsGeneric() || id->IsLibrary() ||
            (!id->IsFunction() && visible.Size() > 1))
            return;
        declared = id;
    }
    if (!declared || !_present_scope->SeesEveryName()) return;
    name->Error("'%s' is not a subprogram", name->Name());
    declared->Info("'%s' is declared here", name->Name());
}

void VhdlName::CheckRangeBounds(const VhdlTreeNode *range)
{
    if (!range || range->GetClassId() != 0xc0000063u || !_present_scope || !SeesEveryName(_present_scope)) return;
    const VhdlExpression *bounds[2] = {static_cast<const VhdlRange *>(range)->GetLeftExpression(),
                                       static_cast<const VhdlRange *>(range)->GetRightExpression()};
    // Judged where a bound is a literal, whose types its text tells; a string is of no scalar type.
    unsigned literal = 0;
    for (const VhdlExpression *bound : bounds) {
        const unsigned tag = bound ? bound->GetClassId() : 0;
        if (tag == 0xc000009cu || tag == 0xc000008eu) {
            range->Error("types for range bounds are not compatible");
            return;
        }
        literal |= tag == 0xc000007du || tag == 0xc0000078u || tag == 0xc0000038u || tag == 0xc000002du;
    }
    if (!literal) return;
    TypeChecker checker(_present_scope, 0);
    const Types left = checker.Infer(bounds[0], 0), right = checker.Infer(bounds[1], 0);
    if (left.Unknown() || right.Unknown() || left.flags || right.flags || !left.count || !right.count) return;
    for (unsigned i = 0; i < left.count; i++) {
        const VhdlIdDef *t = left.types[i];
        if (right.FitsBase(t)) return;
        for (unsigned k = 0; k < right.count; k++) {
            const VhdlIdDef *u = right.types[k];
            if (left.FitsBase(u) || (t->IsUniversalInteger() && u->IsUniversalInteger()) ||
                (t->IsUniversalReal() && u->IsUniversalReal()))
                return;
        }
    }
    range->Error("types for range bounds are not compatible");
}

const VhdlIdDef *VhdlName::NamedObjectType(const VhdlName *name)
{
    const unsigned tag = name ? name->GetClassId() : 0;
    if ((tag != 0xc0000009u && tag != 0xc000002eu) || !_present_scope || !SeesEveryName(_present_scope)) return nullptr;
    TypeChecker checker(_present_scope, 0);
    const Types types = checker.Infer(name, 0);
    return (types.Unknown() || types.flags || types.count != 1) ? nullptr : types.types[0];
}

VhdlIdDef *VhdlName::DiscreteRangeType(const VhdlDiscreteRange *range)
{
    if (!range || !_present_scope || !SeesEveryName(_present_scope)) return nullptr;
    switch (range->GetClassId()) {
    case 0xc0000063u: {
        // Bounds: the one type both may be of; integer for two of universal integer.
        TypeChecker checker(_present_scope, 0);
        const Types left = checker.Infer(static_cast<const VhdlRange *>(range)->GetLeftExpression(), 0);
        const Types right = checker.Infer(static_cast<const VhdlRange *>(range)->GetRightExpression(), 0);
        if (left.Unknown() || right.Unknown() || left.flags || right.flags) return nullptr;
        const VhdlIdDef *common = nullptr;
        unsigned commons = 0;
        for (const Types *side : {&left, &right}) {
            const Types &other = side == &left ? right : left;
            for (unsigned i = 0; i < side->count; i++) {
                const VhdlIdDef *t = side->types[i];
                if (t->IsUniversalInteger() || t->IsUniversalReal() || !other.FitsBase(t) || t == common) continue;
                common = t;
                commons++;
            }
        }
        if (commons == 1) return const_cast<VhdlIdDef *>(common);
        if (commons) return nullptr;
        // Both universal integers.
        for (unsigned i = 0; i < left.count; i++)
            if (left.types[i]->IsUniversalInteger())
                for (unsigned k = 0; k < right.count; k++)
                    if (right.types[k]->IsUniversalInteger()) {
                        VhdlIdDef *integer = GetStdType("integer");
                        return (integer && integer->IsType() && !integer->IsAlias()) ? integer : nullptr;
                    }
        return nullptr;
    }
    case 0xc0000067u:
    case 0xc0000080u: {
        // A type mark, alone or with a constraint.
        const VhdlName *name = range->GetClassId() == 0xc0000080u
                                   ? static_cast<const VhdlName *>(range)
                                   : static_cast<const VhdlExplicitSubtypeIndication *>(range)->TypeMark();
        if (!name || name->GetClassId() != 0xc0000080u) return nullptr;
        VhdlIdDef *mark = name->Name() ? _present_scope->Find(name->Name()) : nullptr;
        if (!mark || mark->IsAlias() || mark->IsPackageInstElement() || !(mark->IsType() || mark->IsSubtype())) return nullptr;
        return VhdlName::KnownType(mark) ? mark : nullptr;
    }
    case 0xc00000a5u: {
        // PREFIX'range and PREFIX'reverse_range of a one-dimensional array object or type.
        const VhdlAttributeName *attribute = static_cast<const VhdlAttributeName *>(range);
        const VhdlName *prefix = attribute->GetPrefix();
        const VhdlName *designator = attribute->GetDesignator();
        if (!prefix || !designator || !designator->Name() || attribute->GetExpression() ||
            prefix->GetClassId() != 0xc0000080u || !prefix->Name())
            return nullptr;
        if (!Strings::equal_nocase(designator->Name(), "range") && !Strings::equal_nocase(designator->Name(), "reverse_range"))
            return nullptr;
        const VhdlIdDef *id = _present_scope->Find(prefix->Name());
        const VhdlIdDef *array = nullptr;
        if (IsPlainObject(id)) array = VhdlName::KnownType(id->Type());
        else if (id && !id->IsAlias() && !id->IsPackageInstElement() && (id->IsType() || id->IsSubtype())) array = VhdlName::KnownType(id);
        if (!array || !array->IsArrayType() || array->NumOfDimensions() != 1) return nullptr;
        VhdlIdDef *index = array->IndexSubtypeAt(0);
        return (index && VhdlName::KnownType(index)) ? index : nullptr;
    }
    default: return nullptr;
    }
}
