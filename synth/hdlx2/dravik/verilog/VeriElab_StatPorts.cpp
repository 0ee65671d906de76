// Port connections under static elaboration: each connection of an instance is checked
// against the formal of the unit the instance gets (its copy for its parameter values) once
// the parent's generates and implicit connections are written out. Interface ports take an
// interface instance or modport of their declared interface; ordinary ports take no
// interface; outputs and inouts take references; widths that differ are warned about.
// Units holding generic interconnects are refused.
#include "VeriStaticElaborator.h"

#include <cstdint>
#include <string>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "veri_file.h"

namespace {

// What an actual stands for when it names an interface: the interface unit (null for a
// generic interface port passed on) and the modport it selects (null for none).
struct InterfaceActual {
    VeriModule *unit = nullptr;
    const char *modport = nullptr;
};

// The identifier of a name or of the prefix of an element select (arr[k], arr[1][0]).
const VeriIdDef *NamedId(const VeriExpression *actual)
{
    while (actual && (actual->IsIndexedId() || actual->IsIndexedMemoryId())) actual = actual->GetPrefix();
    return actual && actual->GetClassId() == ID_VeriIdRef ? actual->GetId() : nullptr;
}

// 1 when the identifier is an interface instance or interface port.
unsigned InterfaceOfId(const VeriIdDef *id, InterfaceActual *out)
{
    if (!id) return 0;
    if (id->IsInst()) {
        VeriModule *unit = id->GetInstantiatedUnit();
        if (!unit || !unit->IsInterface()) return 0;
        out->unit = unit;
        return 1;
    }
    if (!elab_interface::IsInterfacePort(id)) return 0;
    VeriIdDef *modport = nullptr;
    out->unit = elab_interface::DeclaredInterface(id, &modport);
    out->modport = modport ? modport->Name() : nullptr;
    return 1;
}

// 1 when the actual names an interface instance, an element of an array of them, a modport
// of one, or an interface port; 0 for anything else (also names not resolved here).
unsigned InterfaceOfActual(const VeriExpression *actual, InterfaceActual *out)
{
    if (!actual) return 0;
    if (actual->GetClassId() == ID_VeriSelectedName) {
        InterfaceActual prefix;
        if (!InterfaceOfActual(actual->GetPrefix(), &prefix) || !prefix.unit || !actual->GetSuffix()) {
            // A hierarchical name resolved to an interface instance.
            return InterfaceOfId(actual->GetId(), out);
        }
        const VeriScope *scope = prefix.unit->LocalScope();
        const VeriIdDef *member = scope ? scope->FindLocal(actual->GetSuffix()) : nullptr;
        // An interface instance inside the interface.
        if (member && member->IsInst()) return InterfaceOfId(member, out);
        if (!member || !member->IsModportId()) return 0;
        out->unit = prefix.unit;
        out->modport = member->Name();
        return 1;
    }
    return InterfaceOfId(NamedId(actual), out);
}

// 1 when the actual is plainly no interface: a literal, an operator or call, or a name of a
// net, variable or parameter.
unsigned PlainlyNoInterface(const VeriExpression *actual)
{
    if (!actual || actual->IsPortOpen()) return 0;
    const unsigned cls = actual->GetClassId();
    if (cls == ID_VeriSelectedName) {
        // A net or variable of an interface (bus.data).
        InterfaceActual prefix;
        if (!InterfaceOfActual(actual->GetPrefix(), &prefix) || !prefix.unit || !actual->GetSuffix()) return 0;
        const VeriScope *scope = prefix.unit->LocalScope();
        const VeriIdDef *member = scope ? scope->FindLocal(actual->GetSuffix()) : nullptr;
        return member && (member->IsNet() || member->IsVar()) && !member->IsInst() ? 1 : 0;
    }
    if (cls == ID_VeriIdRef || actual->IsIndexedId() || actual->IsIndexedMemoryId()) {
        const VeriIdDef *id = NamedId(actual);
        return id && (id->IsNet() || id->IsVar() || id->IsParam()) && !id->IsInst() && !elab_interface::IsInterfacePort(id)
                   ? 1
                   : 0;
    }
    if (actual->IsConcat() || actual->IsMultiConcat() || actual->IsAssignmentPattern() || actual->IsMultiAssignmentPattern())
        return 0;
    return actual->IsConst() || actual->IsFunctionCall() || cls == ID_VeriBinaryOperator || cls == ID_VeriUnaryOperator ||
                   actual->IsQuestionColon()
               ? 1
               : 0;
}

// 1 when the actual is a reference an output or inout can drive: a name of a declared
// object that is no function, a select of one, a hierarchical name, a stream or pattern, or
// a concatenation of such references.
unsigned IsDrivableReference(const VeriExpression *actual)
{
    if (!actual) return 1;
    if (actual->IsConcat()) {
        const Array *members = actual->GetExpressions();
        for (unsigned i = 0; members && i < members->Size(); i++)
            if (!IsDrivableReference(static_cast<const VeriExpression *>(members->At(i)))) return 0;
        return 1;
    }
    if (actual->IsHierarchicalName() || actual->GetClassId() == ID_VeriSelectedName) return 1;
    // Streams and patterns of references are targets too.
    if (actual->IsStreamingConcat() || actual->IsAssignmentPattern()) return 1;
    if (actual->GetClassId() == ID_VeriIdRef || actual->IsIndexedId() || actual->IsIndexedMemoryId()) {
        const VeriIdDef *id = NamedId(actual);
        return !id || !id->IsFunction() ? 1 : 0;
    }
    return 0;
}

uint64_t Width(const VeriTreeNode *node)
{
    const int64_t size = node ? node->SizeSign(nullptr, nullptr) : 0;
    return size < 0 ? (uint64_t)-size : (uint64_t)size;
}

// The width of a port or net of a unit no longer changing, from `widths` or worked out once
// into it (a width needs the unit's parameter values evaluated, again for every instance).
uint64_t KnownWidth(Map **widths, const VeriIdDef *id)
{
    if (MapItem *known = *widths ? (*widths)->GetItem(id) : nullptr) return (uint64_t)(uintptr_t)known->Value();
    const uint64_t width = Width(id);
    if (width > UINTPTR_MAX) return width;
    if (!*widths) *widths = new Map(POINTER_HASH, 16);
    (*widths)->Insert(id, reinterpret_cast<void *>((uintptr_t)width));
    return width;
}

// The net or port of the elaborated unit an actual names plainly, else null.
const VeriIdDef *OwnNet(const VeriExpression *actual, const VeriModule *owner)
{
    const VeriIdDef *id = actual && actual->GetClassId() == ID_VeriIdRef ? actual->GetId() : nullptr;
    const VeriScope *scope = owner->LocalScope();
    return id && id->Name() && scope && scope->FindLocal(id->Name()) == id ? id : nullptr;
}

// 1 when the net's elements are bits: a built-in type of one bit (or none), one packed
// dimension and no unpacked one (`output [2*W-1:0] y`).
unsigned IsPlainVector(const VeriIdDef *id)
{
    const VeriDataType *type = id->GetEffectiveDataType();
    if (!type || type->GetClassId() != ID_VeriDataType || type->GetTypeName() || id->HasUnpackedDimensions()) return 0;
    switch (type->GetType()) {
    case 0: case VERI_WIRE: case VERI_LOGIC: case VERI_REG: case VERI_BIT: break;
    default: return 0;
    }
    const VeriRange *dimension = type->GetDimensions();
    return dimension && !dimension->GetNext() && !dimension->IsUnpackedDimension() && id->GetDimensionAt(0) == dimension &&
                   !VeriParamValueTable::GetConstraint(id)
               ? 1
               : 0;
}

// The width of a part select of a bit vector of the elaborated unit (`y[W-1:0]`): the width
// of its range alone (the vector's own range, evaluated again in every copy, divides out);
// 0 for any other actual (the caller asks the expression).
uint64_t OwnPartSelectWidth(const VeriExpression *actual, const VeriModule *owner)
{
    if (actual->GetClassId() != ID_VeriIndexedId) return 0;
    const VeriExpression *prefix = actual->GetPrefix();
    const VeriExpression *index = actual->GetDimensions();
    const VeriIdDef *id = OwnNet(prefix, owner);
    if (!id || !index || !index->IsRange() || (actual->GetId() && actual->GetId() != id) || !IsPlainVector(id) ||
        elab_interface::ScopeTypeOf(prefix) || elab_hier::IsThroughInstance(actual))
        return 0;
    const int64_t size = index->SizeSign(nullptr, nullptr);
    return size < 0 ? (uint64_t)-size : (uint64_t)size;
}

// 1 when the actual's width is taken from the port (no width of its own to compare).
unsigned TypedByContext(const VeriExpression *actual)
{
    return actual->IsUnbasedUnsized() || actual->IsAssignmentPattern() || actual->IsMultiAssignmentPattern() ||
           actual->IsTaggedUnion() || actual->IsStringLiteral() || actual->IsRealVal() || actual->IsNull() ||
           actual->IsCast() || actual->IsStreamingConcat() || actual->IsFunctionCall();
}

// The unit's formal of the connection at the position: by name, else by position.
VeriIdDef *FormalOf(const VeriModule *unit, const VeriExpression *connection, unsigned position)
{
    if (const char *name = connection->GetNamedFormal()) return unit->LocalScope() ? unit->LocalScope()->FindLocal(name) : nullptr;
    const Array *ports = unit->GetPorts();
    VeriIdDef *formal = ports && position < ports->Size() ? static_cast<VeriIdDef *>(ports->At(position)) : nullptr;
    return formal && formal->IsPort() ? formal : nullptr;
}

const char *NameOf(const VeriModule *unit) { return unit && unit->Name() ? unit->Name() : ""; }

// The number of elements the ranges from the level on give; 0 when a bound is not constant.
uint64_t ElementCount(const VeriIdDef *id, unsigned level)
{
    uint64_t count = 1;
    for (const VeriRange *range = nullptr; (range = id->GetDimensionAt(level)); level++) {
        int64_t left = 0, right = 0;
        if (!range->EvaluateBounds(&left, &right, nullptr)) return 0;
        count *= (uint64_t)(left >= right ? left - right : right - left) + 1;
        if (count > 0x7fffffffull) return 0;
    }
    return count;
}

// The interface instances an actual names: all of an array, a run of its outer elements,
// one element or the one instance; 0 when not known.
uint64_t InstancesNamed(const VeriExpression *actual)
{
    if (!actual) return 0;
    if (actual->GetClassId() == ID_VeriIdRef) return actual->GetId() ? ElementCount(actual->GetId(), 0) : 0;
    const VeriExpression *prefix = actual->IsIndexedId() ? actual->GetPrefix() : nullptr;
    const VeriIdDef *id = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetId() : nullptr;
    const VeriExpression *index = id ? actual->GetDimensions() : nullptr;
    if (!index) return 0;
    if (!index->IsRange()) return ElementCount(id, 1);
    int64_t left = 0, right = 0;
    if (!index->EvaluateBounds(&left, &right, nullptr)) return 0;
    const uint64_t below = ElementCount(id, 1);
    return below * ((uint64_t)(left >= right ? left - right : right - left) + 1);
}

// The interface instances a replication names: its list as many times as its count says,
// none for a count of 0 or less, counted in 64 bits (never expanded); UINT64_MAX when not
// known.
uint64_t InstancesReplicated(const VeriExpression *actual)
{
    const VeriExpression *repeat = actual->GetRepeat();
    VeriBaseValue *times = repeat ? repeat->StaticEvaluate(0, nullptr, nullptr, 1) : nullptr;
    if (!times) return UINT64_MAX;
    const int64_t r = times->Integer();
    delete times;
    uint64_t once = 0;
    const Array *exprs = actual->GetExpressions();
    for (unsigned i = 0; exprs && i < exprs->Size(); i++) {
        const uint64_t named = InstancesNamed(static_cast<const VeriExpression *>(exprs->At(i)));
        if (!named) return UINT64_MAX;
        once += named;
    }
    if (r <= 0 || !once) return 0;
    return (uint64_t)r > 0x7fffffffull / once ? 0x80000000ull : (uint64_t)r * once;
}

// A modport selected on a whole array of interface instances or on a run of its elements
// names no one instance's modport: the word for the message ("without", "with range"), or
// null.
const char *ModportOnArray(const VeriExpression *actual, const char **array)
{
    if (!actual || actual->GetClassId() != ID_VeriSelectedName || !actual->GetSuffix()) return nullptr;
    const VeriExpression *prefix = actual->GetPrefix();
    const VeriExpression *index = prefix && prefix->IsIndexedId() ? prefix->GetDimensions() : nullptr;
    const VeriExpression *base = index ? prefix->GetPrefix() : prefix;
    const VeriIdDef *id = base && base->GetClassId() == ID_VeriIdRef ? base->GetId() : nullptr;
    const VeriModule *unit = id && id->IsInst() && id->DimensionCount() ? id->GetInstantiatedUnit() : nullptr;
    if (!unit || !unit->IsInterface() || !unit->LocalScope()) return nullptr;
    const VeriIdDef *modport = unit->LocalScope()->FindLocal(actual->GetSuffix());
    if (!modport || !modport->IsModportId()) return nullptr;
    if (prefix->IsIndexedMemoryId()) return nullptr;
    *array = id->Name();
    if (!index) return "without";
    return index->IsRange() ? "with range" : nullptr;
}

// The text of a dotted name with constant element selects ("g[1].bi"), as generate
// expansion declares the names it makes; empty for a name of another form.
std::string DottedText(const VeriExpression *name)
{
    std::string text;
    for (unsigned guard = 0; name && guard < 4096; guard++) {
        if (name->GetClassId() == ID_VeriIdRef) return name->GetName() ? name->GetName() + text : std::string();
        if (name->GetClassId() == ID_VeriSelectedName && name->GetSuffix()) {
            text = "." + std::string(name->GetSuffix()) + text;
            name = name->GetPrefix();
            continue;
        }
        const VeriExpression *index = name->IsIndexedId() ? name->GetDimensions() : nullptr;
        if (!index || index->IsRange()) return std::string();
        VeriBaseValue *value = index->StaticEvaluateSized(0, nullptr, nullptr, 1);
        if (!value) return std::string();
        text = "[" + std::to_string(value->Integer()) + "]" + text;
        delete value;
        name = name->GetPrefix();
    }
    return std::string();
}

// The interface instance generate expansion made inside a generate block that a dotted
// actual (g[1].bi, g[1].bi.slave) reaches, or null.
const VeriIdDef *GeneratedInterfaceReached(const VeriExpression *actual, const VeriScope *scope)
{
    if (!actual || !scope || actual->GetClassId() != ID_VeriSelectedName) return nullptr;
    for (const VeriExpression *name = actual; name && name->GetClassId() == ID_VeriSelectedName; name = name->GetPrefix()) {
        const std::string text = DottedText(name);
        const VeriIdDef *id = text.empty() ? nullptr : scope->FindLocal(text.c_str());
        if (!id) continue;
        const VeriModule *unit = id->IsInst() ? id->GetInstantiatedUnit() : nullptr;
        if (unit && unit->IsInterface() && id->GetAttribute(" gen_elab_created") && id->GetAttribute(" inside_generate")) return id;
        return nullptr;
    }
    return nullptr;
}

// The interface an assignment pattern or concatenation of interface actuals stands for (its
// first element), after checking the elements against the formal: each must name an
// interface, together as many instances as the formal's array holds, and (unless different
// actuals are allowed) all of one interface and modport. 0 after an error (reported).
unsigned InterfaceOfPattern(const VeriExpression *actual, const VeriIdDef *formal, InterfaceActual *out)
{
    const Array *elements = actual->GetExpressions();
    uint64_t instances = 0;
    bool counted = true;
    const unsigned allow_different = RuntimeVariables::GetInt("veri_allow_different_interface_actuals_for_interface_port");
    for (unsigned i = 0; elements && i < elements->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(elements->At(i));
        InterfaceActual given;
        if (!element || !InterfaceOfActual(element, &given)) {
            formal->Error("formal port '%s' expects a modport or interface instance actual", formal->Name());
            return 0;
        }
        if (!i) {
            *out = given;
        } else if (!allow_different && (!Strings::equal(NameOf(given.unit), NameOf(out->unit)) || !Strings::equal(given.modport, out->modport))) {
            formal->Error("formal port '%s' expects a modport or interface instance actual", formal->Name());
            return 0;
        }
        const uint64_t named = InstancesNamed(element->GetClassId() == ID_VeriSelectedName ? element->GetPrefix() : element);
        if (!named) counted = false;
        instances += named;
    }
    if (!elements || !elements->Size()) {
        formal->Error("formal port '%s' expects a modport or interface instance actual", formal->Name());
        return 0;
    }
    const uint64_t expected = formal->DimensionCount() ? ElementCount(formal, 0) : 1;
    if (counted && expected && instances != expected && (formal->DimensionCount() || !allow_different)) {
        actual->Error("array port '%s' is of size %u; expected an array of identical size", formal->Name(), (unsigned)expected);
        return 0;
    }
    return 1;
}

// Virtual interface types (virtual bus_if.mp), and the types of interface ports (bus_if.mp p),
// whose interface declares no such modport.
class MissingModports : public VeriVisitor {
public:
    MissingModports(Set *reported, VeriLibrary *library) : _reported(reported), _library(library) {}
    void VisitTypeRef(VeriTypeRef &node) override
    {
        VeriVisitor::VisitTypeRef(node);
        if (node.IsMarkedVirtualInterface()) Check(node);
    }
    void Check(VeriTypeRef &node)
    {
        const VeriName *name = node.GetTypeName();
        if (!name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix() || _reported->Get(&node)) return;
        const VeriExpression *prefix = name->GetPrefix();
        const VeriIdDef *interface = prefix ? prefix->GetId() : nullptr;
        VeriModule *unit = interface && interface->IsInterfaceId() ? interface->GetModule() : nullptr;
        // The type's name left unresolved: the interface of that name in the unit's library.
        if (!interface && prefix && prefix->GetClassId() == ID_VeriIdRef && prefix->GetName() && _library)
            unit = _library->GetModule(prefix->GetName(), 1, 1);
        if (!unit || !unit->IsInterface() || !unit->LocalScope() || !unit->Name()) return;
        const VeriIdDef *modport = unit->LocalScope()->FindLocal(name->GetSuffix());
        if (modport && modport->IsModportId()) return;
        _reported->Insert(&node);
        node.Error("modport '%s' is not defined inside interface '%s'", name->GetSuffix(), unit->Name());
    }

private:
    Set *_reported;
    VeriLibrary *_library;
};

// Whether the unit's items name a virtual interface type.
class VirtualInterfaceTypes : public VeriVisitor {
public:
    unsigned found = 0;
    void VisitTypeRef(VeriTypeRef &node) override
    {
        if (node.IsMarkedVirtualInterface()) found = 1;
        VeriVisitor::VisitTypeRef(node);
    }
};

unsigned NamesVirtualInterfaces(VeriModule *unit)
{
    VirtualInterfaceTypes scan;
    const Array *items = unit->GetItems();
    for (unsigned i = 0; items && i < items->Size() && !scan.found; i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i))) item->Accept(scan);
    return scan.found;
}

} // namespace

void VeriStaticElaborator::CheckVirtualInterfaceModports(VeriModule *unit)
{
    if (!unit) return;
    MissingModports check(_reported, unit->GetLibrary());
    const Array *ports = _reported ? unit->GetPorts() : nullptr;
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        VeriDataType *type = port ? port->GetDataType() : nullptr;
        if (type && type->GetClassId() == ID_VeriTypeRef) check.Check(*static_cast<VeriTypeRef *>(type));
    }
    if (!unit->GetItems() || !CopyMayHold(unit, kVirtualInterfaces, NamesVirtualInterfaces)) return;
    const Array *items = unit->GetItems();
    for (unsigned i = 0; i < items->Size(); i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i))) item->Accept(check);
}

void VeriStaticElaborator::CheckGenericInterconnects(VeriModule *unit)
{
    if (!unit) return;
    // Ports first (an interconnect port has no direction), then declarations of other nets.
    Set reported(POINTER_HASH, 2);
    const Array *ports = unit->GetPorts();
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        if (!port || !port->IsInterconnect()) continue;
        port->Error("%s is not supported for static elaboration", "generic interconnect");
        reported.Insert(port);
    }
    const Array *items = unit->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item || !item->IsDataDecl() || !item->IsInterconnectDecl()) continue;
        const Array *ids = item->GetIds();
        const VeriIdDef *first = ids && ids->Size() ? static_cast<const VeriIdDef *>(ids->At(0)) : nullptr;
        if (first && reported.Size() && reported.Get(first)) continue;
        item->Error("%s is not supported for static elaboration", "generic interconnect");
    }
}

namespace {

// The interface name of a port typed with an interface no unit is known by (nosuch.mp b,
// nosuch b); null for any other port.
const char *UnknownInterfaceType(const VeriIdDef *port)
{
    if (const char *name = elab_interface::UnknownInterface(port)) return name;
    const VeriDataType *type = port->GetDataType();
    const VeriName *type_name = type ? type->GetTypeName() : nullptr;
    if (!type_name || type_name->GetClassId() != ID_VeriIdRef || type_name->GetId() || !type_name->GetName()) return nullptr;
    VeriScope *scope = port->GetDeclaringScope();
    if (!scope || scope->Find(type_name->GetName())) return nullptr;
    VeriLibrary *library = veri_file::GetWorkLibrary();
    return library && !library->GetModule(type_name->GetName(), 1, 0) ? type_name->GetName() : nullptr;
}

} // namespace

// A port typed with an interface that does not exist cannot be bound: each such port of the
// unit is reported once.
void VeriStaticElaborator::CheckInterfacePortTypes(const VeriModule *unit)
{
    const Array *ports = unit && _reported ? unit->GetPorts() : nullptr;
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        const char *unknown = port ? UnknownInterfaceType(port) : nullptr;
        if (unknown && _reported->Insert(port)) port->Error("'%s' is an unknown type", unknown);
    }
}

namespace {

// An input a named connection list leaves out takes its default value (input int a = 5):
// the value is written as the last connection (.a(5)), so that the instance names every
// port it uses. Only literal defaults are written (a default naming the unit's parameters
// would not mean the same in the parent); an explicitly open connection (.a()) stays open.
void WriteDefaultInputs(VeriIdDef *instance, const VeriModule *unit)
{
    Array *connects = instance->GetPortConnects();
    const Array *ports = unit->GetPorts();
    if (!connects || !connects->Size() || !ports) return;
    unsigned defaults = 0;
    for (unsigned i = 0; i < ports->Size() && !defaults; i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        const VeriExpression *value = port && port->Name() && port->GetDir() == VERI_INPUT ? port->GetInitialValue() : nullptr;
        defaults = value && value->IsConst();
    }
    if (!defaults) return;
    Set named(STRING_HASH, 8);
    for (unsigned i = 0; i < connects->Size(); i++) {
        const VeriExpression *connection = static_cast<const VeriExpression *>(connects->At(i));
        if (!connection || !connection->GetNamedFormal()) return;
        named.Insert(connection->GetNamedFormal());
    }
    for (unsigned i = 0; i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        const VeriExpression *value = port && port->Name() && port->GetDir() == VERI_INPUT ? port->GetInitialValue() : nullptr;
        if (!value || !value->IsConst() || named.Get(port->Name())) continue;
        VeriMapForCopy copies(POINTER_HASH, 2);
        VeriPortConnect *connection = new VeriPortConnect(Strings::dup(port->Name()), value->CopyExpr(copies));
        connection->SetLinefile(instance->GetLinefile());
        connects->InsertLast(connection);
    }
}

} // namespace

void VeriStaticElaborator::CheckPortConnections(const VeriPseudoTreeNode *parent, VeriIdDef *instance, VeriModule *unit,
                                                unsigned first_check)
{
    const VeriModule *owner = parent ? parent->GetUnit() : nullptr;
    // Connections are final once the parent's generates and implicit ports are written out.
    if (!owner || !unit || !instance || !_elaborated->Get(owner) || unit->IsPrimitive()) return;
    if (!first_check) _connections_checked = 1;
    // A connection refused as a second one to its formal is recorded (and not checked below).
    unsigned refused = 0;
    // A formal named twice: the later connection to an interface port is ignored (the first
    // one binds it), to any other port refused.
    // The formals found here are kept per connection left for the checks below: a short
    // list is searched for a formal seen before, a long one is given a set.
    Array *named = instance->GetPortConnects();
    constexpr unsigned kShortList = 16;
    VeriIdDef *short_formals[kShortList];
    const unsigned short_list = !named || named->Size() <= kShortList;
    Array *long_formals = short_list ? nullptr : new Array(named->Size());
    Set *connected = short_list ? nullptr : new Set(POINTER_HASH, named->Size());
    unsigned kept = 0;
    for (unsigned i = 0; named && i < named->Size(); i++) {
        VeriExpression *connection = static_cast<VeriExpression *>(named->At(i));
        VeriIdDef *formal = connection && connection->GetNamedFormal() ? FormalOf(unit, connection, i) : nullptr;
        unsigned seen = 0;
        if (formal && connected) {
            seen = !connected->Insert(formal);
        } else if (formal) {
            for (unsigned k = 0; k < kept && !seen; k++) seen = short_formals[k] == formal;
        }
        if (seen && elab_interface::IsInterfacePort(formal)) {
            connection->Warning("port '%s' is already connected", formal->Name());
            named->Remove(i--);
            delete connection;
            continue;
        }
        if (seen) refused = 1;
        if (seen && _reported->Insert(connection)) connection->Error("port '%s' is already connected", formal->Name());
        if (long_formals) long_formals->InsertLast(formal);
        else short_formals[kept] = formal;
        kept++;
    }
    delete connected;
    WriteDefaultInputs(instance, unit);
    // Array connections are divided (and their widths checked) when the array breaks up.
    const unsigned array = instance->DimensionCount() ? 1 : 0;
    const Array *connects = instance->GetPortConnects();
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *connection = static_cast<const VeriExpression *>(connects->At(i));
        if (!connection || connection->IsDotStar()) continue;
        if (first_check ? refused && _reported->Get(connection) : !_reported->Insert(connection)) continue;
        VeriIdDef *formal = i < kept && connection->GetNamedFormal()
                                ? (long_formals ? static_cast<VeriIdDef *>(long_formals->At(i)) : short_formals[i])
                                : FormalOf(unit, connection, i);
        const VeriExpression *actual = connection->GetNamedFormal() ? connection->GetConnection() : connection;
        if (!formal || !actual || actual->IsPortOpen()) continue;
        InterfaceActual given;
        unsigned names_interface = InterfaceOfActual(actual, &given);
        const bool pattern = actual->IsAssignmentPattern() || actual->IsConcat();
        if (!array && actual->GetClassId() == ID_VeriMultiConcat && elab_interface::IsInterfacePort(formal)) {
            const uint64_t expected = formal->DimensionCount() ? ElementCount(formal, 0) : 1;
            const uint64_t named = InstancesReplicated(actual);
            if (expected && named != UINT64_MAX && named != expected) {
                actual->Error("array port '%s' is of size %u; expected an array of identical size", formal->Name(), (unsigned)expected);
                continue;
            }
        }
        if (pattern && elab_interface::IsInterfacePort(formal)) {
            if (!InterfaceOfPattern(actual, formal, &given)) continue;
            names_interface = 1;
        }
        if (elab_interface::IsInterfacePort(formal)) {
            const VeriDataType *type = formal->GetDataType();
            if (type && type->GetDimensions()) {
                const VeriName *type_name = type->GetTypeName();
                const char *shown = type_name && type_name->GetName() ? type_name->GetName() : "<unknown type>";
                formal->Error("cannot have packed dimensions of type '%s'", shown);
                continue;
            }
            const char *array_name = nullptr;
            if (const char *indexing = ModportOnArray(actual, &array_name)) {
                actual->Error("modport '%s' is selected inside interface array '%s' %s indexing", actual->GetSuffix(),
                              array_name ? array_name : "", indexing);
                continue;
            }
            if (names_interface && formal->DimensionCount() && !pattern) {
                const uint64_t expected = ElementCount(formal, 0);
                const VeriExpression *named = actual->GetClassId() == ID_VeriSelectedName ? actual->GetPrefix() : actual;
                const uint64_t instances = InstancesNamed(named);
                if (expected && instances && expected != instances) {
                    actual->Error("array port '%s' is of size %u; expected an array of identical size", formal->Name(),
                                  (unsigned)expected);
                    continue;
                }
            }
            if (const VeriIdDef *generated = GeneratedInterfaceReached(actual, owner->LocalScope()))
                actual->Warning("illegal interface port connection '%s' through a generate or array instance", generated->Name());
            if (!names_interface) {
                if (PlainlyNoInterface(actual))
                    formal->Error("formal port '%s' expects a modport or interface instance actual", formal->Name());
                continue;
            }
            VeriIdDef *required_modport = nullptr;
            VeriModule *declared = elab_interface::DeclaredInterface(formal, &required_modport);
            // A generic formal takes any interface; a generic actual passed on is not known here.
            if (!declared || !given.unit) continue;
            VeriModule *declared_base = BaseOf(declared);
            VeriModule *given_base = BaseOf(given.unit);
            if (!Strings::equal(NameOf(declared_base), NameOf(given_base))) {
                formal->Error("formal port '%s' of type '%s' does not match with actual type '%s'", formal->Name(),
                              NameOf(declared_base), NameOf(given_base));
                continue;
            }
            if (required_modport && given.modport && !Strings::equal(required_modport->Name(), given.modport))
                formal->Error("formal port '%s' of type '%s' does not match with actual type '%s'", formal->Name(),
                              required_modport->Name(), given.modport);
            continue;
        }
        if (names_interface) {
            instance->Error("formal port '%s' cannot connect to a modport or interface instance actual", formal->Name());
            formal->Info("'%s' is declared here", formal->Name());
            continue;
        }
        // An output or inout drives its actual: an expression cannot take the value.
        const unsigned dir = formal->GetDir();
        if (!unit->IsChecker() && (dir == VERI_OUTPUT || dir == VERI_INOUT) && !IsDrivableReference(actual)) {
            if (dir == VERI_INOUT)
                actual->Error("non-net variable cannot be connected to inout port '%s'", formal->Name());
            else
                actual->Error("illegal output port connection to '%s'", formal->Name());
            continue;
        }
        if (array || formal->DimensionCount() || TypedByContext(actual)) continue;
        // The widths of an elaborated unit's ports (and of the parent's nets named plainly,
        // alone or concatenated) are the same for every instance.
        const uint64_t f = _elaborated->Get(unit) ? KnownWidth(&_formal_widths, formal) : Width(formal);
        uint64_t w = 0;
        if (const VeriIdDef *net = OwnNet(actual, owner)) {
            w = KnownWidth(&_formal_widths, net);
        } else if (actual->GetClassId() == ID_VeriConcat && actual->GetExpressions() && actual->GetExpressions()->Size()) {
            const Array *items = actual->GetExpressions();
            for (unsigned k = 0; k < items->Size() && w <= 0x7fffffffull; k++) {
                const VeriIdDef *item = OwnNet(static_cast<const VeriExpression *>(items->At(k)), owner);
                if (!item) {
                    w = Width(actual);
                    break;
                }
                w += KnownWidth(&_formal_widths, item);
            }
        } else if (!(w = OwnPartSelectWidth(actual, owner))) {
            w = Width(actual);
        }
        if (!f || !w || f == w || f > 0x7fffffffull || w > 0x7fffffffull) continue;
        if (connection->GetNamedFormal())
            actual->Warning("actual bit length %d differs from formal bit length %d for port '%s'", (int)w, (int)f, formal->Name());
        else
            actual->Warning("actual bit length %d differs from formal bit length %d", (int)w, (int)f);
    }
    delete long_formals;
    CheckUnconnectedInterfaceFormals(instance, unit);
}

void VeriStaticElaborator::CheckUnconnectedInterfaceFormals(const VeriIdDef *instance, const VeriModule *unit)
{
    const Array *ports = unit->GetPorts();
    if (!ports || !elab_interface::HasInterfaceFormals(unit) || !_unconnected_checked->Insert(instance)) return;
    const Array *connects = instance->GetPortConnects();
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *connection = static_cast<const VeriExpression *>(connects->At(i));
        if (connection && connection->IsDotStar()) return;  // not written out: the connections are not known
    }
    for (unsigned i = 0; i < ports->Size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(ports->At(i));
        // (A port of an interface no unit is gets its unknown-type error.)
        if (!formal || !formal->Name() || !elab_interface::IsInterfacePort(formal) || elab_interface::UnknownInterface(formal))
            continue;
        unsigned given = 0;
        for (unsigned k = 0; connects && k < connects->Size() && !given; k++) {
            const VeriExpression *connection = static_cast<const VeriExpression *>(connects->At(k));
            if (!connection) continue;
            const char *named = connection->GetNamedFormal();
            if (named ? !Strings::equal(named, formal->Name()) : k != i) continue;
            // A named connection without an actual is '.name', which finds its own actual.
            const VeriExpression *actual = named ? connection->GetConnection() : connection;
            given = named && !actual ? 1 : actual && !actual->IsPortOpen();
            if (!given) break;
        }
        if (!given)
            instance->Error("formal port '%s' expects a modport or interface instance actual", formal->Name());
    }
}
