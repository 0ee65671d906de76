// Association of actuals to formals: the generic and port maps of instantiations (and the
// generic maps of packages and protected types) and the actuals of subprogram calls pair each
// element with its formal, by name or by position, and report the faults of the list and the
// formals left without an actual.
#include <cstring>

#include "Array.h"
#include "HashKinds.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlUnits.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "vhdl_file.h"

namespace {

// The names of the formals an association list has met. A list names a few formals: they are
// kept in place with their hashes (StringKeyHash), so that telling names apart compares
// numbers, with no table to build per list; past kInline names a set holds them (a long list
// stays linear).
class FormalNames {
public:
    FormalNames() = default;
    FormalNames(const FormalNames &) = delete;
    FormalNames &operator=(const FormalNames &) = delete;
    ~FormalNames() { delete _set; }
    // 1 when the name was not there yet.
    unsigned Insert(const char *name, unsigned hash)
    {
        if (_set) return _set->Insert(name);
        if (Contains(name, hash)) return 0;
        if (_count < kInline) {
            _names[_count] = name;
            _hashes[_count++] = hash;
            return 1;
        }
        _set = new Set(STRING_HASH, 4 * kInline);
        for (unsigned i = 0; i < _count; i++) _set->InsertAbsent(_names[i]);
        _set->InsertAbsent(name);
        return 1;
    }
    unsigned Contains(const char *name, unsigned hash) const
    {
        if (_set) return _set->GetItem(name) ? 1 : 0;
        for (unsigned i = 0; i < _count; i++)
            if (_hashes[i] == hash && (_names[i] == name || !strcmp(_names[i], name))) return 1;
        return 0;
    }

private:
    static constexpr unsigned kInline = 16;
    const char *_names[kInline];
    unsigned _hashes[kInline];
    unsigned _count = 0;
    Set *_set = nullptr;
};

void ReportMissingActuals(const VhdlIdDef *callee, unsigned kind, const FormalNames &associated,
                          const VhdlTreeNode *anchor);
void PutInPositionalOrder(Array *actuals, const VhdlIdDef *callee, const VhdlScope *scope, unsigned kind);

// The simple name a formal part starts with: x of x, x(0), x.a or x(0).b.
const VhdlName *FormalDesignator(const VhdlName *formal)
{
    for (unsigned depth = 0; formal && depth < 10000; depth++) {
        const VhdlName *prefix = formal->GetPrefix();
        if (!prefix) return formal;
        formal = prefix;
    }
    return nullptr;
}

// The formals of the kind: generics (313), ports (342) or parameters.
unsigned NumOfFormals(const VhdlIdDef *callee, unsigned kind)
{
    return kind == 313 ? callee->NumOfGenerics() : kind == 342 ? callee->NumOfPorts() : callee->NumOfArgs();
}

VhdlIdDef *FormalAt(const VhdlIdDef *callee, unsigned kind, unsigned position)
{
    return kind == 313 ? callee->GetGenericAt(position) : kind == 342 ? callee->GetPortAt(position)
                                                                       : callee->GetArg(position);
}

// A named formal of the kind: the callee's generic or port of that name, or its parameter.
VhdlIdDef *FormalNamed(const VhdlIdDef *callee, const VhdlScope *scope, const char *name)
{
    if (!name) return nullptr;
    if (scope) {
        if (VhdlIdDef *found = scope->FindLocal(name)) return found;
    }
    for (unsigned i = 0; i < callee->NumOfArgs(); i++) {
        VhdlIdDef *arg = callee->GetArg(i);
        if (arg && arg->Name() && Strings::equal_nocase(arg->Name(), name)) return arg;
    }
    // The entity of a Verilog module names its formals in their Verilog letters.
    if (VhdlIdDef *generic = callee->GetGeneric(name)) return generic;
    return callee->GetPort(name);
}

// The type that the actuals of a generic map give to the callee's generic type: the type or
// subtype named (alone or constrained) by the actual of that formal, by name or by position;
// null when the map gives none that a simple name tells.
const VhdlIdDef *GenericTypeActual(const VhdlIdDef *callee, const Array *actuals, const VhdlIdDef *generic_type,
                                   const VhdlScope *scope)
{
    unsigned position = ~0u;
    for (unsigned i = 0; i < callee->NumOfGenerics(); i++)
        if (callee->GetGenericAt(i) == generic_type) position = i;
    if (position == ~0u || !scope) return nullptr;
    const VhdlName *name = VhdlGenericMapActualName(actuals, position, generic_type->Name());
    if (!name) return nullptr;
    const VhdlIdDef *type = scope->Find(name->Name());
    if (!type || !(type->IsType() || type->IsSubtype()) || type->IsGenericType() || type->IsAlias() ||
        type->IsPackageInstElement())
        return nullptr;
    return type;
}

unsigned IsOfKind(const VhdlIdDef *callee, const VhdlIdDef *formal, unsigned kind)
{
    if (kind == 313) {
        if (formal->IsGeneric()) return 1;
        // A generic subprogram, type or package of the generic clause.
        for (unsigned i = 0; i < callee->NumOfGenerics(); i++)
            if (callee->GetGenericAt(i) == formal) return 1;
        return 0;
    }
    if (kind == 342) return formal->IsPort();
    return formal->GetInterfaceKind() != ~0u ? 1 : 0;
}

// What an actual stands for, as far as names found by their text tell.
struct ActualObject {
    VhdlIdDef *object = nullptr;  // the object the actual names (or indexes, slices, selects)
    unsigned expression = 0;      // no object name: a literal, an operator, an aggregate, a call
    unsigned call = 0;            // a function call or a type conversion (also an expression)
    const VhdlIdDef *named = nullptr;  // what a simple name alone denotes
};

unsigned IsObject(const VhdlIdDef *id)
{
    return id->IsSignal() || id->IsVariable() || id->IsConstant() || id->IsFile() || id->IsEnumerationLiteral();
}

// Walks the prefixes of indexed and selected names in a loop: deep names are no recursion.
ActualObject ObjectOfActual(const VhdlDiscreteRange *actual, const VhdlScope *scope)
{
    ActualObject result;
    if (!actual || !scope) return result;
    switch (actual->GetClassId()) {
    case 0xc000007du: case 0xc0000078u: case 0xc0000032u: case 0xc000002du:  // numeric literals, null
    case 0xc000009cu: case 0xc000008eu: case 0xc0000038u:                    // string and character literals
    case 0xc0000016u: case 0xc0000098u: case 0xc000007bu: case 0xc0000022u:  // operators, aggregates, allocators, qualified
        result.expression = 1;
        return result;
    default:
        break;
    }
    // Down through indexings and element selections to the name that denotes something known.
    const VhdlName *name = actual->AsName();
    unsigned indexed = 0, selected = 0;
    for (unsigned depth = 0; name && depth < 10000; depth++) {
        const unsigned tag = name->GetClassId();
        VhdlIdDef *id = nullptr;
        if (tag == 0xc0000009u) {
            indexed = 1;
            name = name->GetPrefix();
            continue;
        }
        if (tag == 0xc000002eu) {
            // An expanded name through a library or package, else a selection of an element.
            const VhdlName *prefix = name->GetPrefix();
            const unsigned prefix_tag = prefix ? prefix->GetClassId() : 0;
            const VhdlIdDef *owner =
                (prefix_tag == 0xc0000080u || prefix_tag == 0xc000002eu) ? prefix->FindByName(scope) : nullptr;
            if (!owner || !(owner->IsLibrary() || owner->IsPackage())) {
                selected = 1;
                name = prefix;
                continue;
            }
            id = name->FindByName(scope);
        } else if (tag == 0xc0000080u) {
            id = name->FindByName(scope);
            if (!indexed && !selected) result.named = id;
        }
        if (!id) return result;
        if (IsObject(id)) {
            // A selection from a protected-type object is a method call.
            const VhdlIdDef *type = id->Type();
            if (!selected || (type && !type->IsProtectedType())) result.object = id;
        } else if (!selected && (id->IsFunction() || (indexed && id->IsType()))) {
            result.expression = result.call = 1;
        }
        return result;
    }
    return result;
}

} // namespace

// Whether the expression reads a signal, a variable or a loop parameter, which no globally
// static expression does: the simple names of the expression, the prefixes of its selected
// names and the prefixes and arguments of its indexed names; attributes are passed over (most
// of an object's attributes are static). A loop over a stack of pending nodes: deep
// expressions are no recursion.
unsigned VhdlName::ReadsObjectValue(const VhdlTreeNode *expression, const VhdlScope *scope)
{
    Array pending(8);
    if (expression) pending.InsertLast(expression);
    auto Push = [&pending](const void *child) {
        if (child) pending.InsertLast(child);
    };
    while (pending.Size()) {
        const VhdlTreeNode *item = (const VhdlTreeNode *)pending.RemoveLast();
        switch (item->GetClassId()) {
        case 0xc0000080u: {  // a simple name
            const char *name = static_cast<const VhdlIdRef *>(item)->Name();
            const VhdlIdDef *id = name ? scope->Find(name) : nullptr;
            if (id && (id->IsSignal() || id->IsVariable())) return 1;
            if (id && id->GetClassId() == 0xc000000bu && static_cast<const VhdlConstantId *>(id)->HasNonGloballyStaticValue())
                return 1;
            break;
        }
        case 0xc000002eu: Push(static_cast<const VhdlSelectedName *>(item)->GetPrefix()); break;
        case 0xc0000009u: {
            Push(static_cast<const VhdlIndexedName *>(item)->GetPrefix());
            const Array *arguments = static_cast<const VhdlIndexedName *>(item)->GetAssocList();
            for (unsigned i = 0; arguments && i < arguments->Size(); i++) Push(arguments->At(i));
            break;
        }
        case 0xc000001cu: Push(const_cast<VhdlDiscreteRange *>(static_cast<const VhdlDiscreteRange *>(item))->ActualPart()); break;
        case 0xc0000016u:
            Push(static_cast<const VhdlOperator *>(item)->GetLeftExpression());
            Push(static_cast<const VhdlOperator *>(item)->GetRightExpression());
            break;
        case 0xc0000098u: {
            const Array *elements = static_cast<const VhdlAggregate *>(item)->GetElementAssocList();
            for (unsigned i = 0; elements && i < elements->Size(); i++) Push(elements->At(i));
            break;
        }
        case 0xc000009bu: Push(static_cast<const VhdlElementAssoc *>(item)->GetExpression()); break;
        case 0xc0000022u: Push(static_cast<const VhdlQualifiedExpression *>(item)->GetAggregate()); break;
        case 0xc0000063u:
            Push(static_cast<const VhdlRange *>(item)->GetLeftExpression());
            Push(static_cast<const VhdlRange *>(item)->GetRightExpression());
            break;
        default: break;  // literals, attributes and the rest
        }
    }
    return 0;
}

namespace {

// Whether an actual that names an object, or is an expression, is neither a static name nor
// a globally static expression: an index or slice of the name, or the expression, reads a
// signal or a variable. The object a name starts from may be a signal.
unsigned IsNonStaticActual(const VhdlDiscreteRange *actual, const VhdlScope *scope)
{
    if (!actual || !scope) return 0;
    const VhdlName *name = actual->AsName();
    if (!name) return VhdlName::ReadsObjectValue(actual, scope);
    for (unsigned depth = 0; name && depth < 10000; depth++) {
        const unsigned tag = name->GetClassId();
        if (tag == 0xc0000009u) {
            const Array *indices = static_cast<const VhdlIndexedName *>(name)->GetAssocList();
            for (unsigned i = 0; indices && i < indices->Size(); i++)
                if (VhdlName::ReadsObjectValue((const VhdlTreeNode *)indices->At(i), scope)) return 1;
        } else if (tag != 0xc000002eu) {
            return 0;
        }
        name = name->GetPrefix();
    }
    return 0;
}

// The name a conversion actual converts: the argument of a call or type conversion of one
// argument when it is a name; null for other calls and for an expression argument (a call
// among them: the actual is then a function call, not a conversion).
const VhdlName *ConvertedName(const VhdlDiscreteRange *actual, const VhdlScope *scope)
{
    const Array *arguments =
        actual->GetClassId() == 0xc0000009u ? static_cast<const VhdlIndexedName *>(actual)->GetAssocList() : nullptr;
    if (!arguments || arguments->Size() != 1) return nullptr;
    const VhdlDiscreteRange *argument = (const VhdlDiscreteRange *)arguments->At(0);
    if (argument && argument->FormalPart()) argument = const_cast<VhdlDiscreteRange *>(argument)->ActualPart();
    const VhdlName *name = argument ? argument->AsName() : nullptr;
    return name && !ObjectOfActual(name, scope).call ? name : nullptr;
}

// Whether a port actual is neither a static name nor a globally static expression: a name
// whose indices or slice bounds read an object, a conversion of such a name, and (where
// expressions must be globally static) a call or expression that reads an object.
unsigned IsNonStaticPortActual(const VhdlDiscreteRange *actual, unsigned call, const VhdlScope *scope,
                               unsigned expressions)
{
    if (call) {
        if (const VhdlName *converted = ConvertedName(actual, scope)) return IsNonStaticActual(converted, scope);
        return expressions && VhdlName::ReadsObjectValue(actual, scope);
    }
    if (!expressions && !(actual && actual->AsName())) return 0;
    return IsNonStaticActual(actual, scope);
}

// Whether an interface object's subtype leaves an index range open: its base type is an
// unconstrained array type and neither its subtype indication nor a subtype on the way to
// the base type constrains the first index.
unsigned HasUnconstrainedIndex(const VhdlIdDef *formal)
{
    const VhdlIdDef *base = formal->Type();
    for (unsigned step = 0; base && step < 256; step++) {
        const VhdlIdDef *next = base->Type();
        if (!next || next == base) break;
        base = next;
    }
    return base && base->IsUnconstrainedArrayType() && !formal->GetIndexRange(0);
}

// Whether a formal port of one mode may be given an actual port of another.
unsigned FromVerilog(const VhdlIdDef *callee)
{
    const VhdlDesignUnit *unit = callee ? callee->GetDesignUnit() : nullptr;
    return unit && unit->IsConvertedFromVerilog();
}

unsigned ModesPair(unsigned formal_mode, unsigned actual_mode)
{
    const unsigned in = 318, out = 340, inout = 320, buffer = 296, linkage = 324;
    if (formal_mode == linkage || !actual_mode) return 1;
    const unsigned after2008 = VhdlTreeNode::IsVhdl2008();
    if (formal_mode == in)
        return actual_mode == in || actual_mode == inout || actual_mode == buffer || (after2008 && actual_mode == out);
    if (formal_mode == out)
        return actual_mode == out || actual_mode == inout || (after2008 && actual_mode == buffer);
    if (formal_mode == inout)
        return actual_mode == inout || (after2008 && (actual_mode == out || actual_mode == buffer));
    if (formal_mode == buffer)
        return actual_mode == buffer || (after2008 && (actual_mode == out || actual_mode == inout));
    return 1;
}

// The base type a formal of a generic subprogram (or its result) has in an instance: a generic
// type of the callee's generic clause is the type its actual names; null where unknown.
const VhdlIdDef *InstanceType(const VhdlIdDef *callee, const Array *actuals, const VhdlIdDef *type, const VhdlScope *scope)
{
    if (type && type->IsGenericType()) type = GenericTypeActual(callee, actuals, type, scope);
    if (!type || type->IsGenericType() || type->IsAlias() || type->IsPackageInstElement()) return nullptr;
    return VhdlName::KnownType(type);
}

// Whether a subprogram may be the actual of a generic subprogram: of its kind, with as many
// formals, and of the same base types where both are known.
unsigned ConformsToGeneric(const VhdlIdDef *callee, const Array *actuals, const VhdlIdDef *formal, const VhdlIdDef *c,
                           const VhdlScope *scope)
{
    if (c->IsFunction() != formal->IsFunction() || c->NumOfArgs() != formal->NumOfArgs()) return 0;
    for (unsigned k = 0; k <= formal->NumOfArgs(); k++) {
        // The formals, then the result.
        const unsigned result = k == formal->NumOfArgs();
        if (result && !formal->IsFunction()) break;
        const VhdlIdDef *f = result ? formal : formal->GetArg(k), *a = result ? c : c->GetArg(k);
        if (!f || !a) continue;
        const VhdlIdDef *wanted = InstanceType(callee, actuals, f->Type(), scope);
        const VhdlIdDef *given = a->Type() && !a->Type()->IsGenericType() ? VhdlName::KnownType(a->Type()) : nullptr;
        if (wanted && given && wanted != given) return 0;
    }
    return 1;
}

// The actual of a generic subprogram names a subprogram (or an operator) that conforms to it.
void CheckGenericSubprogramActual(const VhdlIdDef *callee, const Array *actuals, const VhdlIdDef *formal,
                                  const VhdlDiscreteRange *actual, const VhdlTreeNode *element, const VhdlScope *scope)
{
    const unsigned tag = actual->GetClassId();
    if (!scope || actual->IsBox() || tag == 0xc00000a5u) return;
    // An expanded name of a package's subprogram: the package's declarations of its suffix.
    const VhdlScope *package = nullptr;
    const char *designator = actual->Name();
    if (tag == 0xc000002eu) {
        const VhdlName *selected = static_cast<const VhdlName *>(actual);
        const VhdlName *suffix = static_cast<const VhdlSelectedName *>(selected)->GetSuffix();
        package = VhdlName::CalleeScopeOf(selected, scope);
        if (!package || !package->GetOwner() || !package->GetOwner()->IsPackage() || !suffix ||
            suffix->GetClassId() != 0xc0000080u)
            return;
        designator = suffix->Name();
    } else if (tag != 0xc0000080u && tag != 0xc000009cu) {
        element->Error("subprogram name should be specified as actual for formal generic subprogram '%s'", formal->Name());
        return;
    }
    if (!designator || *designator == '\\') return;
    char *name = Strings::to_lower(Strings::dup(designator));
    Set found(POINTER_HASH, 8);
    if (package) package->FindAllLocal(name, found);
    else scope->FindAllVisible(name, found, 0);
    // Operators declared with the types the instance gives the formals, visible or not.
    for (unsigned k = 0; k < formal->NumOfArgs() && tag == 0xc000009cu; k++) {
        const VhdlIdDef *arg = formal->GetArg(k);
        const VhdlIdDef *type = arg ? InstanceType(callee, actuals, arg->Type(), scope) : nullptr;
        if (const VhdlScope *declaring = type ? type->DeclaringScope() : nullptr) declaring->FindAllLocal(name, found);
    }
    unsigned subprograms = 0, conforming = 0, uncertain = 0;
    SetIterator iter;
    for (iter.First(&found); iter.Item(); iter.Next()) {
        const VhdlIdDef *c = (const VhdlIdDef *)iter.Item()->Key();
        if (!c) continue;
        if (c->IsAlias() || c->IsPackageInstElement() || c->IsGeneric() || c->GetGenerics()) uncertain = 1;
        if (!c->IsSubprogram()) continue;
        subprograms++;
        conforming += ConformsToGeneric(callee, actuals, formal, c, scope);
    }
    if (found.Size() && !uncertain && (package || scope->SeesEveryName())) {
        if (!subprograms)
            element->Error("subprogram name should be specified as actual for formal generic subprogram '%s'", formal->Name());
        else if (!conforming)
            element->Error("subprogram '%s' does not conform with its declaration", VhdlNode::NameInMessage(designator));
    }
    Strings::free(name);
}

} // namespace

VhdlIdDef *VhdlObjectOfName(const VhdlDiscreteRange *name, const VhdlScope *scope)
{
    return ObjectOfActual(name, scope).object;
}

unsigned VhdlIsObject(const VhdlIdDef *id) { return id && IsObject(id); }

const VhdlName *VhdlGenericMapActualName(const Array *generic_map, unsigned position, const char *formal_name)
{
    if (!formal_name) return nullptr;
    const VhdlDiscreteRange *actual = nullptr;
    for (unsigned i = 0; generic_map && i < generic_map->Size() && !actual; i++) {
        VhdlDiscreteRange *element = (VhdlDiscreteRange *)generic_map->At(i);
        const VhdlName *formal_part = element ? element->FormalPart() : nullptr;
        if (!element) continue;
        if (!formal_part) {
            if (i == position) actual = element;
        } else if (formal_part->GetClassId() == 0xc0000080u && formal_part->Name() &&
                   Strings::equal_nocase(formal_part->Name(), formal_name)) {
            actual = element->ActualPart();
        }
    }
    const VhdlName *name = actual ? actual->AsName() : nullptr;
    if (name && name->GetClassId() == 0xc0000009u) name = name->GetPrefix();
    if (!name || name->GetClassId() != 0xc0000080u || !name->Name() || *name->Name() == '\\') return nullptr;
    return name;
}

const VhdlIdDef *VhdlInstanceElementType(const VhdlIdDef *element, const VhdlIdDef *type)
{
    const VhdlIdDef *actual = (element && element->IsPackageInstElement()) ? element->GetInstanceElement() : nullptr;
    if (!actual || actual->IsPackageInstElement() || actual->IsAlias()) return nullptr;
    if (!type) type = actual->Type();
    for (unsigned depth = 0; type && type->IsSubtype() && !type->IsAlias() && depth < 1000; depth++) type = type->Type();
    if (!type || !type->IsGenericType() || type->IsAlias() || type->IsPackageInstElement()) return nullptr;
    // The instance whose scope declares the element, and the package it instantiates.
    const VhdlScope *instance = element->DeclaringScope();
    const VhdlIdDef *owner = instance ? instance->GetOwner() : nullptr;
    const VhdlIdDef *package = owner ? owner->GetPackageInstanceDecl() : nullptr;
    const VhdlDesignUnit *unit = owner ? owner->GetDesignUnit() : nullptr;
    if (!package || !unit) return nullptr;
    return GenericTypeActual(package, unit->GetGenericMapAspect(), type, instance);
}

void VhdlIdDef::CheckActual(const VhdlDiscreteRange *element, unsigned kind, const VhdlIdDef *formal,
                            const VhdlDiscreteRange *actual) const
{
    if (!element || !formal || !actual || actual->IsOpen() || !formal->Name()) return;
    // A generic type takes a subtype: a literal, an aggregate or an object is none.
    if (kind == 313 && formal->IsGenericType() && !formal->IsAlias() && !formal->IsPackageInstElement()) {
        const unsigned tag = actual->GetClassId();
        const char *name = tag == 0xc0000080u ? static_cast<const VhdlName *>(actual)->Name() : nullptr;
        const VhdlIdDef *named = (name && *name != '\\' && _present_scope) ? _present_scope->Find(name) : nullptr;
        const unsigned object = named && !named->IsAlias() && !named->IsPackageInstElement() &&
                                (named->IsSignal() || named->IsVariable() || named->IsConstant()) && !named->IsEnumerationLiteral();
        if (object) {
            element->Error("%s '%s' cannot be associated with formal interface type '%s'",
                           KeywordName(named->IsSignal() ? 358 : named->IsVariable() ? 373 : 301), name, formal->Name());
        } else if (tag == 0xc000007du || tag == 0xc0000078u || tag == 0xc0000038u || tag == 0xc000009cu ||
                   tag == 0xc000008eu || tag == 0xc000002du || tag == 0xc0000098u) {
            char *written = PrettyPrintToString(actual);
            element->Error("%s '%s' cannot be associated with formal interface type '%s'", "expression",
                           written ? written : "", formal->Name());
            Strings::free(written);
        }
        return;
    }
    // Generic types, subprograms and packages are matched by resolution.
    if (formal->GetInterfaceKind() == ~0u || actual->IsInertial()) return;
    // A formal of an instance that leaves an index range open gives others no bounds.
    if ((kind == 313 || kind == 342) && !FromVerilog(this) && HasUnconstrainedIndex(formal) &&
        VhdlName::ChoosesOthers(dynamic_cast<const VhdlExpression *>(actual))) {
        actual->Error("illegal aggregate choice 'others' for an unconstrained target");
        return;
    }
    const ActualObject found = ObjectOfActual(actual, _present_scope);
    VhdlIdDef *object = found.object;
    const char *object_name = (object && object->Name()) ? object->Name() : "";
    // An actual that names no object is shown as written.
    char *written = nullptr;
    auto ActualText = [&]() -> const char * {
        if (*object_name) return object_name;
        if (!written) written = PrettyPrintToString(actual);
        return written ? written : "";
    };
    const unsigned mode = formal->GetMode();
    const unsigned writes = formal->IsOutput() || formal->IsInout() || formal->IsBuffer() || formal->IsLinkage();
    if (kind == 313) {
        if (object && object->IsSignal())
            element->Warning("actual expression for generic '%s' cannot reference a signal", formal->Name());
    } else if (kind == 342) {
        if ((found.expression && !found.call) || (object && (object->IsConstant() || object->IsEnumerationLiteral()))) {
            if (!formal->IsInput()) {
                element->Error("actual of formal %s port '%s' cannot be an expression", KeywordName(mode), formal->Name());
                return;
            }
        } else if (found.call && (formal->IsOutput() || formal->IsBuffer())) {
            element->Error("%s designator '%s' cannot contain an actual type-conversion",
                           formal->IsOutput() ? "output" : "buffer", formal->Name());
            return;
        }
        if (object && object->IsPort() && !ModesPair(mode, object->GetMode()))
            element->Warning("formal port '%s' of mode '%s' cannot be associated with actual port '%s' of mode '%s'",
                             formal->Name(), KeywordName(mode), object_name, KeywordName(object->GetMode()));
        // Before VHDL-2008 an actual is a static name or a globally static expression, a
        // conversion converts a static name. From VHDL-2008 on an actual that gives an
        // unconstrained formal its index range is a static name (or a conversion of one);
        // an expression makes a signal of its own.
        const unsigned before2008 = !IsVhdl2008();
        if ((before2008 || HasUnconstrainedIndex(formal)) &&
            IsNonStaticPortActual(actual, found.call, _present_scope, before2008))
            element->Warning("actual for formal port '%s' is neither a static name nor a globally static expression",
                             formal->Name());
    } else {
        // A parameter's actual is a value: no type, no range, no call that lacks actuals.
        const VhdlIdDef *named = found.named;
        if (named && (named->IsType() || named->IsSubtype()) && !named->IsAlias() && !named->IsPackageInstElement()) {
            actual->Error("'%s' is illegal in an expression", named->Name());
            return;
        }
        if (named && named->IsFunction() && VhdlName::ReportCallWithoutActuals(actual->AsName())) return;
        if (!object && !found.expression && !IsVhdl2019() && actual->GetClassId() == 0xc00000a5u) {
            const VhdlName *designator = static_cast<const VhdlAttributeName *>(actual)->GetDesignator();
            const char *attribute = (designator && designator->GetClassId() == 0xc0000080u) ? designator->Name() : nullptr;
            if (attribute && *attribute != '\\' &&
                (Strings::equal_nocase(attribute, "range") || Strings::equal_nocase(attribute, "reverse_range")) &&
                !_present_scope->Find(attribute)) {
                actual->Error("illegal range in expression");
                return;
            }
        }
        const VhdlIdDef *formal_type = formal->Type();
        if (formal->IsFile() || (formal_type && formal_type->IsFileType())) {
            // Before VHDL-93 a file parameter is a variable of the file type.
            const VhdlIdDef *object_type = object ? object->Type() : nullptr;
            if (found.expression || (object && !object->IsFile() && !(object_type && object_type->IsFileType()))) {
                element->Error("actual %s of formal %s must be a %s", ActualText(), formal->IsFile() ? formal->Name() : "",
                               "file");
                Strings::free(written);
                return;
            }
        } else if (formal->IsSignal()) {
            if (found.call) {
                element->Error("signal formal '%s' cannot be associated with type conversion or function call at actual",
                               formal->Name());
                return;
            }
            if (found.expression || (object && !object->IsSignal())) {
                element->Error("actual %s of formal %s must be a %s", ActualText(), formal->Name(), "signal");
                Strings::free(written);
                return;
            }
            // The actual of a signal parameter is a static signal name.
            if (object && IsNonStaticActual(actual, _present_scope))
                element->Warning("actual for formal port '%s' is neither a static name nor a globally static expression",
                                 formal->Name());
        } else if (formal->IsVariable() && !found.call) {
            if (found.expression || (object && !object->IsVariable())) {
                element->Error("actual %s of formal %s must be a %s", ActualText(), formal->Name(), "variable");
                Strings::free(written);
                return;
            }
        }
    }
    if (!object || IsCombinedDialect()) return;
    // Usage of the actual's object, and the modes in which it may be read or updated.
    if (formal->IsInput() || formal->IsInout() || formal->IsLinkage()) {
        object->SetUsed();
        if (object->IsOutput() && !formal->IsLinkage() && !IsVhdl2008())
            element->Error("'%s' with mode 'out' cannot be read", object_name);
    }
    if (writes) {
        object->SetAssigned();
        if (object->IsInput() && !formal->IsLinkage())
            element->Error("'%s' with mode 'in' cannot be updated", object_name);
    }
    if (object->IsLinkage() && !formal->IsLinkage())
        element->Error("cannot read or update 'linkage' object '%s'", object_name);
}

void VhdlName::CheckBindingFormals(const VhdlIdDef *unit, const Array *map, unsigned kind)
{
    const VhdlIdDef *entity = (unit && unit->IsConfiguration()) ? unit->GetEntityId() : nullptr;
    const VhdlIdDef *callee = entity ? entity : unit;
    const VhdlScope *scope = callee ? callee->LocalScope() : nullptr;
    for (unsigned i = 0; scope && map && i < map->Size(); i++) {
        const VhdlDiscreteRange *element = (const VhdlDiscreteRange *)map->At(i);
        const VhdlName *formal_part = element ? element->FormalPart() : nullptr;
        const VhdlName *designator = formal_part ? FormalDesignator(formal_part) : nullptr;
        if (!designator || designator != formal_part || !designator->Name()) continue;
        const VhdlIdDef *formal = FormalNamed(callee, scope, designator->Name());
        if (!formal) element->Error("formal %s is not declared", designator->Name());
        else if (!IsOfKind(callee, formal, kind))
            element->Error("formal '%s' is not a %s", formal->Name(), kind == 313 ? "generic" : "port");
    }
}

unsigned VhdlIdDef::AssociateActuals(Array *actuals, unsigned kind, unsigned context, VhdlTreeNode *from)
{
    const VhdlTreeNode *anchor = from ? from : this;
    const char *callee_name = Name() ? Name() : "";
    // A configuration's formals are its entity's.
    const VhdlIdDef *entity = IsConfiguration() ? GetEntityId() : nullptr;
    const VhdlIdDef *callee = (entity && entity != this) ? entity : this;
    const VhdlScope *scope = callee->LocalScope();
    const unsigned primitive = VhdlComponentId::IsPrimitiveComponent(this);
    const unsigned size = actuals ? actuals->Size() : 0;
    FormalNames associated, named;
    unsigned seen_named = 0, seen_partial = 0, seen_positional = 0;
    // Missing actuals are reported only when every element found its formal.
    unsigned complete = 1;
    for (unsigned i = 0; i < size; i++) {
        VhdlDiscreteRange *element = (VhdlDiscreteRange *)actuals->At(i);
        if (element && (element->IsBox() || element->IsDefault())) return 1;
        if (element && kind != 342 && element->IsInertial())
            element->Warning("keyword inertial can only be used in a port map");
        const VhdlName *formal_part = element ? element->FormalPart() : nullptr;
        VhdlIdDef *formal = nullptr;
        unsigned whole = 1;
        if (formal_part) {
            seen_named = 1;
            const VhdlName *designator = FormalDesignator(formal_part);
            formal = designator ? FormalNamed(callee, scope, designator->Name()) : nullptr;
            if (!formal) {
                // A simple name must be one of the formals; anything else may be a conversion
                // function, which this analysis does not resolve.
                if (designator == formal_part && scope && designator->Name())
                    element->Error("formal %s is not declared", designator->Name());
                // A conversion of a formal (f(x) => actual) converts one name of a formal.
                const Array *arguments = formal_part->GetClassId() == 0xc0000009u
                                             ? static_cast<const VhdlIndexedName *>(formal_part)->GetAssocList()
                                             : nullptr;
                const VhdlName *argument = arguments && arguments->Size() == 1
                                               ? dynamic_cast<const VhdlName *>(static_cast<VhdlDiscreteRange *>(arguments->At(0)))
                                               : nullptr;
                const VhdlName *converted = argument ? FormalDesignator(argument) : nullptr;
                if (arguments && designator != formal_part && (!converted || !FormalNamed(callee, scope, converted->Name())))
                    element->Error("formal part of a function-call or type-conversion must have a formal designator as its argument");
                complete = 0;
                break;
            }
            if (!IsOfKind(callee, formal, kind)) {
                element->Error("formal '%s' is not a %s", formal->Name(),
                               kind == 313 ? "generic" : kind == 342 ? "port" : "parameter");
                complete = 0;
                continue;
            }
            if (designator != formal_part) {
                whole = 0;
                seen_partial = 1;
                const VhdlDiscreteRange *actual = element->ActualPart();
                if (!actual || actual->IsOpen())
                    element->Warning("partially associated formal '%s' cannot have actual 'open'", formal->Name());
            }
        } else {
            seen_positional = 1;
            if (seen_named) {
                (element ? element : anchor)->Error("positional association cannot follow named association");
                return 1;
            }
            formal = FormalAt(callee, kind, i);
            if (!formal) {
                const int count = (int)NumOfFormals(callee, kind);
                if (kind == 313) anchor->Error("'%s' has only %d generics", callee_name, count);
                else if (kind == 342) anchor->Error("'%s' has only %d ports", callee_name, count);
                else anchor->Error("'%s' expects %d arguments", callee_name, count);
                Info("'%s' is declared here", callee_name);
                complete = 0;
                break;
            }
        }
        if (!formal->Name()) continue;
        const unsigned hash = StringKeyHash(formal->Name());
        if (!named.Insert(formal->Name(), hash) && whole && element && (!formal->IsType() || formal->IsGeneric()))
            element->Error("formal '%s' is already associated", formal->Name());
        const VhdlDiscreteRange *actual = element ? element->ActualPart() : nullptr;
        if (actual && !actual->IsOpen()) {
            associated.Insert(formal->Name(), hash);
            CheckActual(element, kind == 313 || kind == 342 ? kind : 0, formal, actual);
            // A generic package takes an instance of a generic package (or a generic package
            // of the region), never a plain package.
            if (kind == 313 && formal->IsPackage() && formal->IsGeneric() && actual->AsName() && _present_scope) {
                const VhdlIdDef *given = actual->AsName()->FindByName(_present_scope);
                if (given && given->IsPackage() && !given->IsAlias() && !given->IsPackageInstElement() && !given->IsGeneric() &&
                    given->GetPrimaryUnit() && !given->IsPackageInstantiation())
                    actual->Error("formal generic package '%s' does not match with actual", formal->Name());
            }
            if (kind == 313 && formal->IsSubprogram() && formal->Name())
                CheckGenericSubprogramActual(callee, actuals, formal, actual, element, _present_scope);
            // The value given to a whole generic or port is of its type (a module converted
            // from Verilog takes any type).
            const unsigned verilog = FromVerilog(callee);
            if (whole && (kind == 313 || kind == 342) && (formal->IsConstant() || formal->IsSignal()) &&
                formal->GetInterfaceKind() != ~0u && !actual->IsRange() && !actual->IsInertial() && !verilog) {
                // A value of a generic type is of the type the map gives it; a value of the
                // formal's own subtype has the length its literal bounds give.
                const VhdlIdDef *type = formal->Type();
                const VhdlTreeNode *indication = formal->GetSubtypeIndication();
                if (type && type->IsGenericType()) {
                    // (A port's generic type takes its actual from the instance's generic map.)
                    const Array *generic_map = actuals;
                    if (kind == 342)
                        generic_map = anchor->GetClassId() == 0xc000002cu
                                          ? static_cast<const VhdlComponentInstantiationStatement *>(anchor)->GetGenericMapAspect()
                                          : nullptr;
                    type = GenericTypeActual(callee, generic_map, type, _present_scope);
                    indication = nullptr;
                }
                if (type) VhdlName::CheckLiteralOfType(static_cast<const VhdlExpression *>(actual), type, indication);
            } else if (whole && kind == 313 && verilog && formal->IsConstant() && !actual->IsRange()) {
                // A module's parameter takes values of many VHDL types; a string, a character
                // literal or an aggregate given to one of type integer or real is one of that
                // type (the bits of a vl_logic generic are the module's own: not judged).
                const unsigned tag = actual->GetClassId();
                const VhdlIdDef *type = VhdlName::KnownType(formal->Type());
                if (type && (type->IsIntegerType() || type->IsRealType()) &&
                    (tag == 0xc000009cu || tag == 0xc000008eu || tag == 0xc0000038u || tag == 0xc0000098u))
                    VhdlName::CheckLiteralOfType(static_cast<const VhdlExpression *>(actual), formal->Type(), nullptr);
            }
            // A string given to a whole parameter of a subtype of literal bounds has their length,
            // as has an object (or a slice of one) of literal bounds given to a whole port or
            // parameter.
            long long given = (whole && kind != 313 && kind != 342 && !actual->IsRange())
                                  ? VhdlName::LiteralLength(static_cast<const VhdlExpression *>(actual)) : -1;
            const unsigned actual_tag = actual->GetClassId();
            const unsigned named = given < 0 && whole && kind != 313 && !actual->IsRange() &&
                                   (actual_tag == 0xc0000080u || actual_tag == 0xc0000009u || actual_tag == 0xc000002eu) &&
                                   !verilog;
            const long long wanted =
                (given >= 0 || named) ? VhdlName::IndicationLength(formal->GetSubtypeIndication(), formal->Type()) : -1;
            if (named && wanted >= 0) given = VhdlName::NamedObjectLength(static_cast<const VhdlName *>(actual));
            if (wanted >= 0 && given >= 0 && given != wanted)
                actual->Error("expression has %d elements; expected %d", (int)given, (int)wanted);
        }
    }
    // A called procedure that waits makes its caller wait.
    if (IsProcedure() && kind != 313 && kind != 342 && _present_scope) {
        const VhdlSubprogramBody *body = GetBody();
        const VhdlSpecification *spec = body ? body->GetSpec() : nullptr;
        const VhdlScope *body_scope = spec ? spec->LocalScope() : nullptr;
        if (body_scope && (body_scope->GetFlags() & VHDL_SCOPE_WAIT)) _present_scope->MarkWaitStatement(anchor);
    }
    if (!context && complete && !primitive) ReportMissingActuals(callee, kind, associated, anchor);
    if (seen_named && !seen_positional && !seen_partial && (IsFunction() || IsProcedure()) &&
        RuntimeVariables::GetInt("vhdl_positional_subprogram_arguments"))
        PutInPositionalOrder(actuals, callee, scope, kind == 313 ? 313 : 0);
    return 1;
}

namespace {

// The formals of the kind without an actual: an in formal without default, an out or inout
// parameter.
void ReportMissingActuals(const VhdlIdDef *callee, unsigned kind, const FormalNames &associated,
                          const VhdlTreeNode *anchor)
{
    const unsigned count = NumOfFormals(callee, kind);
    for (unsigned i = 0; i < count; i++) {
        const VhdlIdDef *formal = FormalAt(callee, kind, i);
        if (!formal || !formal->Name() || associated.Contains(formal->Name(), StringKeyHash(formal->Name()))) continue;
        // A port other than an input left open takes its index ranges from nowhere, default
        // value or not (a module converted from Verilog takes them from its parameters).
        if (kind == 342 && !formal->IsInput() && HasUnconstrainedIndex(formal) && !FromVerilog(callee)) {
            anchor->Error("formal '%s' remains unconstrained", formal->Name());
            formal->Info("'%s' is declared here", formal->Name());
            continue;
        }
        if (formal->HasDefaultValue()) continue;
        // A Verilog parameter keeps its default where the VHDL view has no text for it (an
        // unpacked array, a structure).
        if (kind == 313 && FromVerilog(callee) && vhdl_file::VerilogParameterHasDefault(callee->GetDesignUnit(), formal->Name())) continue;
        // A generic subprogram without a default subprogram (is name, is <>) takes one only
        // from its actual.
        if (kind == 313 && formal->IsSubprogram() && !formal->IsAlias() && !formal->IsPackageInstElement()) {
            const VhdlDeclaration *source = formal->GetSourceDecl();
            if (!source || !source->IsInterfaceSubprogDecl()) continue;
            if (!static_cast<const VhdlInterfaceSubprogDecl *>(source)->GetDefaultSubprogram()) {
                anchor->Error("formal generic '%s' has no actual or default value", formal->Name());
                formal->Info("'%s' is declared here", formal->Name());
            }
            continue;
        }
        if (!formal->IsInput()) {
            // An out or inout parameter needs a variable or signal to write.
            if (kind != 313 && kind != 342 && (formal->IsOutput() || formal->IsInout())) {
                anchor->Error("formal '%s' of mode '%s' must have an associated actual", formal->Name(),
                              VhdlNode::KeywordName(formal->GetMode()));
                formal->Info("'%s' is declared here", formal->Name());
            }
            continue;
        }
        if (kind == 342) anchor->Error("formal port '%s' has no actual or default value", formal->Name());
        else if (kind == 313) anchor->Error("formal generic '%s' has no actual or default value", formal->Name());
        else anchor->Error("formal '%s' has no actual or default value", formal->Name());
        formal->Info("'%s' is declared here", formal->Name());
    }
}

// A call whose every actual names its formal, none partly, becomes the bare actuals in the
// order of the formals, null where a formal was given none.
void PutInPositionalOrder(Array *actuals, const VhdlIdDef *callee, const VhdlScope *scope, unsigned kind)
{
    if (!actuals || !scope) return;
    const unsigned count = NumOfFormals(callee, kind);
    Map positions(POINTER_HASH, count ? count : 1);
    for (unsigned i = 0; i < count; i++)
        if (VhdlIdDef *formal = FormalAt(callee, kind, i)) positions.Insert(formal, (void *)(unsigned long)i);
    for (unsigned i = 0; i < actuals->Size(); i++) {
        auto *element = dynamic_cast<VhdlAssocElement *>((VhdlTreeNode *)actuals->At(i));
        const VhdlName *formal_part = element ? element->FormalPart() : nullptr;
        if (!formal_part) continue;
        const VhdlName *designator = FormalDesignator(formal_part);
        VhdlIdDef *formal = designator ? FormalNamed(callee, scope, designator->Name()) : nullptr;
        MapItem *item = formal ? positions.GetItem(formal) : nullptr;
        if (!item) continue;
        const unsigned v = (unsigned)(unsigned long)item->Value();
        while (actuals->Size() <= v) actuals->InsertLast(nullptr);
        VhdlTreeNode *w = (VhdlTreeNode *)actuals->At(v);
        if (v < i && w) continue;
        // The element at the formal's place moves here and is visited next.
        if (i != v) {
            actuals->Insert(i, w);
            if (w) i--;
        }
        actuals->Insert(v, element->TakeActualPart());
        VhdlTreeNode::DeleteNode(element);
    }
}

} // namespace

unsigned VhdlGroupTemplateId::AssociateActuals(Array *actuals, unsigned /*kind*/, unsigned /*check_missing*/,
                                               VhdlTreeNode *from)
{
    const Array *entries = _decl ? _decl->GetEntityClassEntries() : nullptr;
    if (!entries && !actuals) return 1;
    const unsigned num_entries = entries ? entries->Size() : 0, num_actuals = actuals ? actuals->Size() : 0;
    if (num_actuals < num_entries && from) from->Error("%s group constituents in group declaration", "too few");
    // The class of the last entry with <> carries on to the constituents past the entries.
    unsigned entity_class = 0, box = 0;
    for (unsigned i = 0; i < num_actuals; i++) {
        const VhdlDiscreteRange *constituent = (const VhdlDiscreteRange *)actuals->At(i);
        if (!constituent) continue;
        if (i < num_entries) {
            const VhdlEntityClassEntry *entry = (const VhdlEntityClassEntry *)entries->At(i);
            entity_class = entry ? entry->GetEntityClass() : 0;
            box = entry ? entry->IsBox() : 0;
            if (box && i + 1 != num_entries)
                entry->Error("entity class entry with <> must be the last entry of the entity class list");
        } else if (!box) {
            constituent->Error("%s group constituents in group declaration", "too many");
            break;
        }
        const VhdlName *name = constituent ? constituent->AsName() : nullptr;
        const VhdlIdDef *id = (name && _present_scope) ? name->FindByName(_present_scope) : nullptr;
        if (id && entity_class && id->GetEntityClass() != entity_class)
            constituent->Error("group constituent '%s' must be %s", id->Name() ? id->Name() : "",
                               KeywordName(entity_class));
    }
    return 1;
}
