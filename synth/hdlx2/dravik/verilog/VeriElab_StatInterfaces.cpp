// Interface ports under static elaboration: the interface instance a port of an instance is
// bound to (through the parent's own interface ports when the actual is one), the parameters
// of that instance read through the port (`b.DW`), and the text that keeps instances bound to
// differently parameterised interfaces from sharing one unit copy.
#include "VeriStaticElaborator.h"

#include <string>
#include <vector>

#include "Array.h"
#include "RuntimeVariables.h"
#include "Map.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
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

namespace {

// Past this many levels of ports handed down a chain of instances the search gives up.
const unsigned kPortChainLimit = 256;

// The actual of the unit's port (by name) on the instance, or null.
const VeriExpression *ActualOf(const VeriIdDef *instance, const VeriModule *unit, const char *port)
{
    const Array *connects = instance ? instance->GetPortConnects() : nullptr;
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *connection = static_cast<const VeriExpression *>(connects->At(i));
        if (!connection) continue;
        if (const char *formal = connection->GetNamedFormal()) {
            if (Strings::equal(formal, port)) return connection->GetConnection();
            continue;
        }
        const VeriIdDef *formal = ports && i < ports->Size() ? static_cast<const VeriIdDef *>(ports->At(i)) : nullptr;
        if (formal && Strings::equal(formal->Name(), port)) return connection;
    }
    return nullptr;
}

// The modport a port's declared type requires (bus_if.mp p, interface.mp p), or null.
const char *RequiredModport(const VeriIdDef *port)
{
    const VeriDataType *type = port ? port->GetDataType() : nullptr;
    const VeriName *name = type ? type->GetTypeName() : nullptr;
    return name && name->GetClassId() == ID_VeriSelectedName ? name->GetSuffix() : nullptr;
}

// The node of the interface instance that the port of the unit, instantiated as the instance
// below the parent node, is bound to; null when there is none to be found. With modport
// given, it also gets the modport the binding passes through (the innermost one: a selection
// in an actual, else a port's declared type on the way), and a selection that names no
// modport of the interface found (o.inner: an interface inside an instance) gives null.
const VeriPseudoTreeNode *BoundInterface(const VeriPseudoTreeNode *parent, const VeriIdDef *instance,
                                         const VeriModule *unit, const char *port, const char **modport = nullptr)
{
    if (modport) *modport = nullptr;
    for (unsigned level = 0; parent && port && level < kPortChainLimit; level++) {
        const VeriExpression *actual = ActualOf(instance, unit, port);
        if (!actual) return nullptr;
        // A pattern or concatenation of interface actuals is bound by its first element.
        if (actual->IsAssignmentPattern() || actual->IsConcat()) {
            const Array *elements = actual->GetExpressions();
            actual = elements && elements->Size() ? static_cast<const VeriExpression *>(elements->At(0)) : nullptr;
            if (!actual) return nullptr;
        }
        // A modport selection names the instance by its prefix.
        const char *selected = nullptr;
        if (actual->GetClassId() == ID_VeriSelectedName) {
            selected = actual->GetSuffix();
            actual = actual->GetPrefix();
        }
        if (!actual) return nullptr;
        if (modport && !*modport) *modport = selected;
        char *name = nullptr;
        const char *whole = nullptr;  // the array an element select names
        if (actual->GetClassId() == ID_VeriIdRef) {
            name = actual->GetName() ? Strings::dup(actual->GetName()) : nullptr;
        } else if (actual->IsIndexedId() && actual->GetPrefix() && actual->GetPrefix()->GetClassId() == ID_VeriIdRef &&
                   actual->GetPrefix()->GetName() && actual->GetDimensions() && !actual->GetDimensions()->IsRange()) {
            VeriBaseValue *index = actual->GetDimensions()->StaticEvaluateSized(0, nullptr, nullptr, 1);
            if (!index) return nullptr;
            char *number = Strings::itoa((int)index->Integer());
            delete index;
            name = Strings::concat(actual->GetPrefix()->GetName(), "[", number, "]");
            Strings::free(number);
            whole = actual->GetPrefix()->GetName();
        }
        if (!name) return nullptr;
        const VeriPseudoTreeNode *found = parent->FindChild(name);
        // An element of an interface array kept whole: the array's node.
        if (!found && whole) found = parent->FindChild(whole);
        const VeriModule *found_unit = found ? found->GetUnit() : nullptr;
        if (found_unit && found_unit->IsInterface()) {
            Strings::free(name);
            const VeriIdDef *named = selected && found_unit->LocalScope() ? found_unit->LocalScope()->FindLocal(selected) : nullptr;
            // o.inner: an interface instance inside the interface instance.
            if (selected && (!named || !named->IsModportId())) {
                const VeriPseudoTreeNode *inner = found->FindChild(selected);
                const VeriModule *inner_unit = inner ? inner->GetUnit() : nullptr;
                if (modport) *modport = nullptr;
                return inner_unit && inner_unit->IsInterface() ? inner : nullptr;
            }
            if (modport && *modport) {
                named = found_unit->LocalScope() ? found_unit->LocalScope()->FindLocal(*modport) : nullptr;
                if (!named || !named->IsModportId()) return nullptr;
            }
            return found;
        }
        // The parent's own interface port: one level up.
        const VeriModule *parent_unit = parent->GetUnit();
        const VeriIdDef *parent_port = parent_unit && parent_unit->LocalScope() ? parent_unit->LocalScope()->FindLocal(name) : nullptr;
        Strings::free(name);
        if (!parent_port || !elab_interface::IsInterfacePort(parent_port)) return nullptr;
        if (modport && !*modport) *modport = RequiredModport(parent_port);
        instance = parent->GetInstance();
        unit = parent_unit;
        port = parent_port->Name();
        parent = parent->GetParent();
    }
    return nullptr;
}

} // namespace

VeriIdDef *VeriStaticElaborator::InterfacePortParameter(const VeriExpression *name)
{
    const VeriStaticElaborator *elaborator = GetCurrent();
    const VeriPseudoTreeNode *node = elaborator ? elaborator->GetCurrentNode() : nullptr;
    if (!node || !name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix()) return nullptr;
    const VeriExpression *prefix = name->GetPrefix();
    const VeriIdDef *port = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetId() : nullptr;
    if (!port || !elab_interface::IsInterfacePort(port)) return nullptr;
    const VeriPseudoTreeNode *bound = BoundInterface(node->GetParent(), node->GetInstance(), node->GetUnit(), port->Name());
    const VeriModule *unit = bound ? bound->GetUnit() : nullptr;
    VeriIdDef *param = unit && unit->LocalScope() ? unit->LocalScope()->FindLocal(name->GetSuffix()) : nullptr;
    return param && param->IsParam() && !param->IsTypeParam() ? param : nullptr;
}

namespace {

// The instance and parameter a name inst.P names, with inst an instance declared in the
// unit; false otherwise.
bool InstanceAndParameter(const VeriExpression *name, const VeriModule *unit, const VeriIdDef **instance,
                          const VeriIdDef **param)
{
    if (!name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix() || !unit || !unit->LocalScope()) return false;
    const VeriExpression *prefix = name->GetPrefix();
    const char *first = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetName() : nullptr;
    const VeriIdDef *id = first ? unit->LocalScope()->FindLocal(first) : nullptr;
    // A prefix resolved to another object (a local of that name) is no instance.
    if (id && prefix->GetId() && prefix->GetId() != id) return false;
    const VeriModule *instantiated = id && id->IsInst() && !id->DimensionCount() ? id->GetInstantiatedUnit() : nullptr;
    const VeriIdDef *declared = instantiated && instantiated->LocalScope() ? instantiated->LocalScope()->FindLocal(name->GetSuffix()) : nullptr;
    if (!declared || !declared->IsParam() || declared->IsTypeParam()) return false;
    *instance = id;
    *param = declared;
    return true;
}

// A visitor finding a parameter read through an instance of the unit.
class InstanceParameterRead : public VeriVisitor {
public:
    explicit InstanceParameterRead(const VeriModule *unit) : _unit(unit) {}
    void VisitSelectedName(VeriSelectedName &node) override
    {
        const VeriIdDef *instance = nullptr, *param = nullptr;
        if (InstanceAndParameter(&node, _unit, &instance, &param)) found = true;
        else VeriVisitor::VisitSelectedName(node);
    }
    bool found = false;

private:
    const VeriModule *_unit;
};

} // namespace

VeriIdDef *VeriStaticElaborator::InstanceParameter(const VeriExpression *name, unsigned *unplaced)
{
    const VeriStaticElaborator *elaborator = GetCurrent();
    const VeriPseudoTreeNode *node = elaborator ? elaborator->GetCurrentNode() : nullptr;
    const VeriIdDef *instance = nullptr, *param = nullptr;
    if (!node || !InstanceAndParameter(name, node->GetUnit(), &instance, &param)) return nullptr;
    const VeriPseudoTreeNode *child = node->FindChild(instance->Name());
    const VeriModule *unit = child && child->GetInstance() == instance ? child->GetUnit() : nullptr;
    VeriIdDef *own = unit && unit->LocalScope() ? unit->LocalScope()->FindLocal(name->GetSuffix()) : nullptr;
    if (!own || !own->IsParam()) {
        *unplaced = 1;
        return nullptr;
    }
    return own;
}

namespace {

// A visitor finding a parameter read through another instance of the unit that has no node
// below the unit's node yet.
class UnplacedInstanceRead : public VeriVisitor {
public:
    UnplacedInstanceRead(const VeriPseudoTreeNode *node, const VeriIdDef *self) : _node(node), _self(self) {}
    void VisitSelectedName(VeriSelectedName &node) override
    {
        const VeriIdDef *instance = nullptr, *param = nullptr;
        if (InstanceAndParameter(&node, _node->GetUnit(), &instance, &param)) {
            if (instance != _self && instance->Name() && !_node->FindChild(instance->Name())) found = true;
        } else {
            VeriVisitor::VisitSelectedName(node);
        }
    }
    bool found = false;

private:
    const VeriPseudoTreeNode *_node;
    const VeriIdDef *_self;
};

} // namespace

unsigned VeriStaticElaborator::WaitsForInstance(const VeriPseudoTreeNode *node, const VeriIdDef *instance,
                                                const VeriModuleItem *instantiation)
{
    const Array *list = instantiation ? instantiation->GetParameterValues() : nullptr;
    if (!node || !node->GetUnit() || !list) return 0;
    UnplacedInstanceRead read(node, instance);
    for (unsigned i = 0; i < list->Size() && !read.found; i++) {
        VeriExpression *value = static_cast<VeriExpression *>(list->At(i));
        // A literal (given by name or by position) reads no instance.
        const VeriExpression *given = value && value->GetClassId() == ID_VeriPortConnect ? value->GetConnection() : value;
        if (!given || given->IsConst()) continue;
        value->Accept(read);
    }
    return read.found ? 1 : 0;
}

unsigned VeriStaticElaborator::ReadsInstanceParameter(const VeriExpression *expr)
{
    const VeriStaticElaborator *elaborator = GetCurrent();
    const VeriPseudoTreeNode *node = elaborator ? elaborator->GetCurrentNode() : nullptr;
    if (!node || !expr) return 0;
    InstanceParameterRead read(node->GetUnit());
    const_cast<VeriExpression *>(expr)->Accept(read);
    return read.found ? 1 : 0;
}

char *VeriStaticElaborator::InterfaceActualsText(const VeriPseudoTreeNode *parent, const VeriIdDef *instance,
                                                 const VeriModule *unit) const
{
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    if (!parent || !instance || !ports) return nullptr;
    char *text = nullptr;
    for (unsigned i = 0; i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        if (!port || !port->Name() || !elab_interface::IsInterfacePort(port)) continue;
        const VeriPseudoTreeNode *bound = BoundInterface(parent, instance, unit, port->Name());
        const VeriModule *bound_unit = bound ? bound->GetUnit() : nullptr;
        // Instances bound to an interface as analysed share the unit as before.
        if (!bound_unit || !bound_unit->Name() || !IsStaticElabCopy(bound_unit)) continue;
        char *longer = Strings::concat(text ? text : "", "|", port->Name(), "=", bound_unit->Name());
        Strings::free(text);
        text = longer;
    }
    return text;
}

namespace {

// A generic interface port (interface p, interface.mp p).
bool IsGenericPort(const VeriIdDef *port)
{
    if (!port || !elab_interface::IsInterfacePort(port)) return false;
    const VeriDataType *type = port->GetDataType();
    const VeriName *name = type ? type->GetTypeName() : nullptr;
    if (!name) return true;
    const VeriExpression *prefix = name->GetClassId() == ID_VeriSelectedName ? name->GetPrefix() : nullptr;
    return prefix && prefix->GetClassId() == ID_VeriKeyword && prefix->GetKeywordToken() == VERI_INTERFACE;
}

// What a generic port of the unit is bound to on the instance below the parent: the interface
// unit and the modport (the port's own, else the one the binding passes through; null for
// none). False when the port is not generic or its binding cannot be told.
bool GenericBinding(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, const VeriModule *unit,
                    const VeriIdDef *port, VeriModule **bound, VeriIdDef **modport)
{
    *bound = nullptr;
    *modport = nullptr;
    if (!IsGenericPort(port) || !port->Name()) return false;
    const char *through = nullptr;
    const VeriPseudoTreeNode *node = BoundInterface(parent, instance, unit, port->Name(), &through);
    VeriModule *found = node ? node->GetUnit() : nullptr;
    if (!found || !found->IsInterface() || !found->GetId() || !found->Name() || !found->LocalScope()) return false;
    const char *wanted = RequiredModport(port);
    if (!wanted) wanted = through;
    if (wanted) {
        VeriIdDef *named = found->LocalScope()->FindLocal(wanted);
        if (!named || !named->IsModportId()) return false;
        *modport = named;
    }
    *bound = found;
    return true;
}

} // namespace

char *VeriStaticElaborator::GenericInterfaceNames(const VeriPseudoTreeNode *parent, const VeriIdDef *instance,
                                                  const VeriModule *unit) const
{
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    if (!parent || !instance || !ports) return nullptr;
    static RuntimeInt create_non_escaped_names("veri_create_non_escaped_names");
    const unsigned plain = create_non_escaped_names.Get() ? 1 : 0;
    const VeriLibrary *own = unit->GetLibrary();
    char *text = nullptr;
    for (unsigned i = 0; i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        VeriModule *bound = nullptr;
        VeriIdDef *modport = nullptr;
        if (!GenericBinding(parent, instance, unit, port, &bound, &modport)) continue;
        // formal=interface, the interface after its library when that is another, then the modport.
        const VeriLibrary *library = bound->GetLibrary();
        const bool other = library && own && library != own && library->GetName();
        char *entry = Strings::concat(port->Name(), "=", other ? library->GetName() : "", other ? "_" : "", bound->Name(),
                                      modport ? "_" : "", modport ? modport->Name() : "");
        char *longer = Strings::concat(text ? text : "", text ? "," : "(", entry);
        Strings::free(entry);
        Strings::free(text);
        text = longer;
    }
    if (!text) return nullptr;
    char *closed = Strings::concat(text, ")");
    Strings::free(text);
    if (plain) {
        // Without escaped names: _formal_interface..., every other character an underscore.
        closed[0] = '_';
        closed[Strings::len(closed) - 1] = 0;
        for (char *p = closed; *p; p++)
            if (!((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9'))) *p = '_';
    }
    return closed;
}

namespace {

// The type naming the interface (and its modport), at the old type's place.
VeriDataType *InterfaceType(VeriModule *iface, VeriIdDef *modport, const VeriTreeNode *at)
{
    VeriIdRef *unit_ref = new VeriIdRef(iface->GetId());
    unit_ref->SetLinefile(at->GetLinefile());
    VeriName *name = unit_ref;
    if (modport) {
        VeriSelectedName *selected = new VeriSelectedName(unit_ref, Strings::dup(modport->Name()));
        selected->SetReferencedVariable(modport);
        selected->SetLinefile(at->GetLinefile());
        name = selected;
    }
    // The type refers to what its name does (the modport, else the interface).
    VeriTypeRef *type = new VeriTypeRef(name, 0, nullptr);
    type->SetLinefile(at->GetLinefile());
    return type;
}

// The port's ANSI declaration in the unit's port list declares it alone: one declaring several
// identifiers is split into one declaration each, in order. Its position, or -1 for none.
int SoleDeclaration(VeriModule *unit, const VeriIdDef *port)
{
    Array *items = unit->GetPortList();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        VeriAnsiPortDecl *decl = item ? item->AsAnsiPortDecl() : nullptr;
        Array *ids = decl ? decl->GetIds() : nullptr;
        if (!ids) continue;
        unsigned at = ids->Size();
        for (unsigned k = 0; k < ids->Size(); k++)
            if (ids->At(k) == port) at = k;
        if (at == ids->Size()) continue;
        while (ids->Size() > 1) {
            VeriIdDef *last = static_cast<VeriIdDef *>(ids->RemoveLast());
            last->ResetDataType();
            VeriMapForCopy map(POINTER_HASH, 2);
            VeriDataType *type = decl->GetDataType() ? decl->GetDataType()->CopyDataType(map) : nullptr;
            VeriAnsiPortDecl *alone = new VeriAnsiPortDecl(decl->GetDir(), type, last);
            alone->SetLinefile(decl->GetLinefile());
            items->InsertAfter(i, alone);
        }
        return (int)(i + at);
    }
    return -1;
}

} // namespace

void VeriStaticElaborator::RetypeGenericInterfacePorts(const VeriPseudoTreeNode *parent, const VeriIdDef *instance,
                                                       VeriModule *unit) const
{
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    for (unsigned i = 0; parent && instance && ports && i < ports->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(ports->At(i));
        VeriModule *bound = nullptr;
        VeriIdDef *modport = nullptr;
        if (!GenericBinding(parent, instance, unit, port, &bound, &modport)) continue;
        const int at = SoleDeclaration(unit, port);
        if (at < 0) continue;
        // The declaration loses the interface keyword; the port keeps it as its direction.
        Array *items = unit->GetPortList();
        VeriAnsiPortDecl *decl = static_cast<VeriExpression *>(items->At((unsigned)at))->AsAnsiPortDecl();
        const VeriTreeNode *old_type = decl->GetDataType();
        port->ResetDataType();
        VeriAnsiPortDecl *typed = new VeriAnsiPortDecl(0, InterfaceType(bound, modport, old_type ? old_type : decl), port);
        typed->SetLinefile(decl->GetLinefile());
        decl->GetIds()->Reset();
        delete decl;
        items->Insert((unsigned)at, typed);
    }
}

void VeriStaticElaborator::RetypeInterfacePorts(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModule *unit) const
{
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    for (unsigned i = 0; parent && instance && ports && i < ports->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(ports->At(i));
        if (!port || !port->Name() || !elab_interface::IsInterfacePort(port)) continue;
        const VeriPseudoTreeNode *bound = BoundInterface(parent, instance, unit, port->Name());
        VeriModule *bound_unit = bound ? bound->GetUnit() : nullptr;
        if (!bound_unit || !bound_unit->GetId() || !IsStaticElabCopy(bound_unit)) continue;
        // The interface the type names (bus_if of bus_if.master) becomes the bound copy.
        VeriDataType *type = port->GetDataType();
        VeriName *name = type ? type->GetTypeName() : nullptr;
        while (name && name->GetClassId() != ID_VeriIdRef) name = name->GetPrefix() ? name->GetPrefix()->AsName() : nullptr;
        const VeriIdDef *named = name ? name->GetId() : nullptr;
        const VeriModule *base = BaseOf(bound_unit);
        const char *text = named ? named->Name() : name ? name->GetName() : nullptr;
        if (base && text && Strings::equal(text, base->Name())) name->SetReferencedVariable(bound_unit->GetId());
    }
}

namespace {

// The element instance (declared in the scope under the name "arr[k]") that a constant
// select of a broken interface array names, or null.
VeriIdDef *ElementNamed(const VeriExpression *select, const VeriScope *scope)
{
    if (!select || !scope || !select->IsIndexedId()) return nullptr;
    const VeriExpression *prefix = select->GetPrefix();
    const VeriExpression *index = select->GetDimensions();
    if (!prefix || prefix->GetClassId() != ID_VeriIdRef || !prefix->GetName() || !index || index->IsRange()) return nullptr;
    // A select of an array that is still whole finds no element and stays.
    VeriBaseValue *value = index->StaticEvaluateSized(0, nullptr, nullptr, 1);
    if (!value) return nullptr;
    char *number = Strings::itoa((int)value->Integer());
    delete value;
    char *name = Strings::concat(prefix->GetName(), "[", number, "]");
    Strings::free(number);
    VeriIdDef *element = scope->FindLocal(name);
    Strings::free(name);
    const VeriModule *unit = element && element->IsInst() ? element->GetInstantiatedUnit() : nullptr;
    return unit && unit->IsInterface() ? element : nullptr;
}

VeriExpression *ReferenceTo(VeriIdDef *element, const VeriTreeNode *at)
{
    VeriIdRef *ref = new VeriIdRef(element);
    ref->SetLinefile(at->GetLinefile());
    return ref;
}

// Each element of the pattern or concatenation that selects an element of a broken interface
// array (arr[k], arr[k].mp) names the element's own instance.
void BindElementsOf(VeriExpression *list, const VeriScope *scope)
{
    Array *elements = list->GetExpressions();
    for (unsigned j = 0; elements && j < elements->Size(); j++) {
        VeriExpression *element = static_cast<VeriExpression *>(elements->At(j));
        if (VeriIdDef *instance = ElementNamed(element, scope)) {
            elements->Insert(j, ReferenceTo(instance, element));
            delete element;
            continue;
        }
        VeriExpression *prefix = element && element->GetClassId() == ID_VeriSelectedName ? element->GetPrefix() : nullptr;
        if (VeriIdDef *instance = ElementNamed(prefix, scope)) {
            VeriExpression *ref = ReferenceTo(instance, prefix);
            if (!element->ReplaceChildExpression(prefix, ref, 1)) delete ref;
        }
    }
}

} // namespace

void VeriStaticElaborator::BindInterfaceElementActuals(const VeriPseudoTreeNode *parent, VeriIdDef *instance)
{
    const VeriModule *owner = parent ? parent->GetUnit() : nullptr;
    const VeriScope *scope = owner ? owner->LocalScope() : nullptr;
    Array *connects = instance ? instance->GetPortConnects() : nullptr;
    for (unsigned i = 0; scope && connects && i < connects->Size(); i++) {
        VeriExpression *connection = static_cast<VeriExpression *>(connects->At(i));
        if (!connection) continue;
        // arr[k] positionally, .p(arr[k]), .p(arr[k].mp): the element's own instance.
        if (VeriIdDef *element = ElementNamed(connection, scope)) {
            connects->Insert(i, ReferenceTo(element, connection));
            delete connection;
            continue;
        }
        VeriExpression *actual = connection->GetNamedFormal() ? connection->GetConnection() : connection;
        // The elements of a pattern or concatenation of interface actuals ('{arr[1], arr[0]}).
        if (actual && (actual->IsAssignmentPattern() || actual->IsConcat())) {
            BindElementsOf(actual, scope);
            continue;
        }
        VeriExpression *holder = connection;
        if (actual && actual->GetClassId() == ID_VeriSelectedName) {
            holder = actual;
            actual = actual->GetPrefix();
        }
        if (holder == actual) continue;
        if (VeriIdDef *element = ElementNamed(actual, scope)) {
            VeriExpression *ref = ReferenceTo(element, actual);
            if (!holder->ReplaceChildExpression(actual, ref, 1)) delete ref;
        }
    }
}

// ---- Interface array ports broken into element ports (veri_expand_interface_array_ports) ----

namespace {

// Past this many elements an interface array port is left whole.
const unsigned kElementPortLimit = 4096;

// The indices of every unpacked dimension of the identifier, each from its left bound to its
// right; false when a bound is not constant or there are too many elements.
bool DimensionIndices(const VeriIdDef *id, std::vector<std::vector<long long>> *indices)
{
    uint64_t total = 1;
    for (const VeriRange *range = id ? id->GetDimensions() : nullptr; range; range = range->GetNext()) {
        long long bounds[2] = {0, 0};
        const VeriExpression *ends[2] = {range->GetLeft(), range->GetRight()};
        // [N] stands for [0:N-1].
        if (!ends[1] && ends[0]) {
            VeriBaseValue *size = ends[0]->StaticEvaluateSized(0, nullptr, nullptr, 1);
            if (!size) return false;
            bounds[1] = size->Integer() - 1;
            delete size;
        } else {
            for (unsigned k = 0; k < 2; k++) {
                VeriBaseValue *value = ends[k] ? ends[k]->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
                if (!value) return false;
                bounds[k] = value->Integer();
                delete value;
            }
        }
        const long long count = (bounds[0] > bounds[1] ? bounds[0] - bounds[1] : bounds[1] - bounds[0]) + 1;
        total *= (uint64_t)count;
        if (count <= 0 || total > kElementPortLimit) return false;
        std::vector<long long> run;
        for (long long k = bounds[0];; k += bounds[0] > bounds[1] ? -1 : 1) {
            run.push_back(k);
            if (k == bounds[1]) break;
        }
        indices->push_back(run);
    }
    return !indices->empty();
}

// The element names "p[i][j]" of the dimensions, the last dimension running fastest.
std::vector<std::string> ElementNames(const char *name, const std::vector<std::vector<long long>> &indices)
{
    std::vector<std::string> names = {name ? name : ""};
    for (const std::vector<long long> &run : indices) {
        std::vector<std::string> longer;
        for (const std::string &prefix : names)
            for (long long k : run) longer.push_back(prefix + "[" + std::to_string(k) + "]");
        names.swap(longer);
    }
    return names;
}

VeriExpression *At(VeriExpression *expr, const VeriTreeNode *at)
{
    expr->SetLinefile(at->GetLinefile());
    return expr;
}

} // namespace

// The broken ports: array port -> Array of its element ports; unit -> Array of its ports as
// declared before breaking.
struct BrokenPorts {
    Map elements{POINTER_HASH, 8};
    Map ports{POINTER_HASH, 8};
    ~BrokenPorts()
    {
        MapIterator iter;
        for (iter.First(&elements); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Array *>(item->Value());
        for (iter.First(&ports); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Array *>(item->Value());
    }
    const Array *ElementsOf(const VeriIdDef *port) const { return static_cast<const Array *>(elements.GetValue(port)); }
};

namespace {

// Breaks every ANSI interface port of the unit with constant unpacked dimensions into one
// port per element, in element order, each declared alone with the array port's type.
void BreakUnitPorts(VeriModule *unit, BrokenPorts *broken)
{
    Array *items = unit->GetPortList();
    Array *ports = unit->GetPorts();
    VeriScope *scope = unit->LocalScope();
    if (!items || !ports || !scope || broken->ports.GetValue(unit)) return;
    Array before(*ports);
    bool any = false;
    for (unsigned p = 0; p < before.Size(); p++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(before.At(p));
        if (!port || !port->Name() || !port->DimensionCount() || !elab_interface::IsInterfacePort(port)) continue;
        std::vector<std::vector<long long>> indices;
        if (!DimensionIndices(port, &indices)) continue;
        const int at = SoleDeclaration(unit, port);
        if (at < 0) continue;
        VeriAnsiPortDecl *decl = static_cast<VeriExpression *>(items->At((unsigned)at))->AsAnsiPortDecl();
        Array *made = new Array(4);
        bool ok = true;
        for (const std::string &name : ElementNames(port->Name(), indices)) {
            VeriVariable *element = new VeriVariable(Strings::dup(name.c_str()));
            element->SetLinefile(port->GetLinefile());
            element->SetDir(port->GetDir());
            if (!scope->Declare(element)) {
                element->Error("illegal duplicate name created during elaboration; '%s' cannot have multiple declarations",
                               element->Name());
                delete element;
                ok = false;
                break;
            }
            element->AddAttribute(" gen_elab_created", nullptr);
            element->AddAttribute(" created_from_array", nullptr);
            element->AddAttribute(" orig_port_name", new VeriIdRef(Strings::dup(port->Name())));
            made->InsertLast(element);
        }
        if (!ok) {
            for (unsigned k = 0; k < made->Size(); k++) {
                scope->Undeclare(static_cast<VeriIdDef *>(made->At(k)));
                delete static_cast<VeriIdDef *>(made->At(k));
            }
            delete made;
            continue;
        }
        // The element declarations take the array port's place in the port list and in the ports.
        VeriMapForCopy map(POINTER_HASH, 2);
        for (unsigned k = made->Size(); k-- > 0;) {
            VeriDataType *type = decl->GetDataType() ? decl->GetDataType()->CopyDataType(map) : nullptr;
            VeriAnsiPortDecl *alone = new VeriAnsiPortDecl(decl->GetDir(), type, static_cast<VeriIdDef *>(made->At(k)));
            alone->SetLinefile(decl->GetLinefile());
            items->InsertAfter((unsigned)at, alone);
        }
        items->Remove((unsigned)at);
        port->ResetDataType();
        decl->GetIds()->Reset();
        delete decl;
        for (unsigned k = 0; k < ports->Size(); k++) {
            if (ports->At(k) != port) continue;
            for (unsigned e = 0; e < made->Size(); e++) ports->InsertBefore(k + e, made->At(e));
            ports->Remove(k + made->Size());
            break;
        }
        broken->elements.Insert(port, made);
        any = true;
    }
    if (any) broken->ports.Insert(unit, new Array(before));
}

// The interface instances (or element ports) an actual of a broken array port stands for, in
// element order, appended to out as new expressions; false for an actual of another form.
bool ActualElements(const VeriExpression *actual, const BrokenPorts &broken, Array *out, unsigned depth)
{
    if (!actual || depth > 64) return false;
    if (actual->IsAssignmentPattern() || actual->IsConcat()) {
        const Array *elements = actual->GetExpressions();
        for (unsigned i = 0; elements && i < elements->Size(); i++)
            if (!ActualElements(static_cast<const VeriExpression *>(elements->At(i)), broken, out, depth + 1)) return false;
        return true;
    }
    VeriIdDef *id = actual->GetClassId() == ID_VeriIdRef ? actual->GetId() : nullptr;
    if (const Array *elements = id ? broken.ElementsOf(id) : nullptr) {
        for (unsigned i = 0; i < elements->Size(); i++)
            out->InsertLast(At(new VeriIdRef(static_cast<VeriIdDef *>(elements->At(i))), actual));
        return true;
    }
    // An array of interface instances, whole or with its leading dimensions selected (the last
    // selection may be a range): every element it holds, the last dimension running fastest.
    const Array *given = nullptr;
    Array one(1);
    if (!id && (actual->IsIndexedId() || actual->IsIndexedMemoryId()) && actual->GetPrefix() &&
        actual->GetPrefix()->GetClassId() == ID_VeriIdRef) {
        id = actual->GetPrefix()->GetId();
        if (actual->IsIndexedMemoryId()) {
            given = actual->GetIndexes();
        } else {
            one.InsertLast(actual->GetDimensions());
            given = &one;
        }
    }
    const VeriModule *unit = id && id->IsInst() ? id->GetInstantiatedUnit() : nullptr;
    if (!unit || !unit->IsInterface() || !id->DimensionCount()) {
        // One interface instance, interface port or modport of one stands for one element.
        const VeriExpression *base = actual;
        if (base->GetClassId() == ID_VeriSelectedName) base = base->GetPrefix();
        if (base && base->IsIndexedId() && base->GetDimensions() && !base->GetDimensions()->IsRange()) base = base->GetPrefix();
        const VeriIdDef *named = base && base->GetClassId() == ID_VeriIdRef ? base->GetId() : nullptr;
        const VeriModule *of = named && named->IsInst() ? named->GetInstantiatedUnit() : nullptr;
        if (!named || !((of && of->IsInterface()) || elab_interface::IsInterfacePort(named))) return false;
        VeriMapForCopy map(POINTER_HASH, 2);
        out->InsertLast(actual->CopyExpr(map));
        return true;
    }
    std::vector<std::vector<long long>> runs;
    if (!DimensionIndices(id, &runs)) return false;
    const unsigned selected = given ? given->Size() : 0;
    if (selected > runs.size()) return false;
    for (unsigned k = 0; k < selected; k++) {
        const VeriExpression *index = static_cast<const VeriExpression *>(given->At(k));
        if (!index || (index->IsRange() && k + 1 != selected)) return false;
        if (index->IsRange() && (index->GetRangeToken() == VERI_PARTSELECT_UP || index->GetRangeToken() == VERI_PARTSELECT_DOWN))
            return false;
        long long bounds[2] = {0, 0};
        const VeriExpression *ends[2] = {index->IsRange() ? index->GetLeft() : index, index->IsRange() ? index->GetRight() : index};
        for (unsigned b = 0; b < 2; b++) {
            VeriBaseValue *value = ends[b] ? ends[b]->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
            if (!value) return false;
            bounds[b] = value->Integer();
            delete value;
        }
        runs[k].clear();
        for (long long v = bounds[0];; v += bounds[0] > bounds[1] ? -1 : 1) {
            runs[k].push_back(v);
            if (v == bounds[1] || runs[k].size() > kElementPortLimit) break;
        }
    }
    std::vector<std::vector<long long>> elements = {{}};
    for (const std::vector<long long> &run : runs) {
        std::vector<std::vector<long long>> longer;
        for (const std::vector<long long> &prefix : elements)
            for (long long v : run) {
                longer.push_back(prefix);
                longer.back().push_back(v);
            }
        elements.swap(longer);
        if (elements.size() > kElementPortLimit) return false;
    }
    for (const std::vector<long long> &element : elements) {
        if (element.size() == 1) {
            out->InsertLast(At(new VeriIndexedId(new VeriIdRef(id), At(new VeriIntVal((int)element[0]), actual)), actual));
            continue;
        }
        Array *indexes = new Array((unsigned)element.size());
        for (long long v : element) indexes->InsertLast(At(new VeriIntVal((int)v), actual));
        out->InsertLast(At(new VeriIndexedMemoryId(new VeriIdRef(id), indexes), actual));
    }
    return true;
}

} // namespace

namespace {

// The formal of a connection: the port it names in the unit's scope, else the port declared
// at its position (before breaking).
const VeriIdDef *FormalAt(VeriScope *scope, const Array *declared, const VeriExpression *connection, unsigned i)
{
    if (const char *name = connection ? connection->GetNamedFormal() : nullptr) return scope->FindLocal(name);
    return i < declared->Size() ? static_cast<const VeriIdDef *>(declared->At(i)) : nullptr;
}

// The connections of the instance of a unit whose ports were broken: a connection to a broken
// port becomes one named connection per element port; positional connections are named.
void ConnectElementPorts(VeriIdDef *instance, const Array *declared, const BrokenPorts &broken)
{
    Array *connects = instance->GetPortConnects();
    if (!connects || !declared) return;
    const VeriModule *unit = instance->GetInstantiatedUnit();
    VeriScope *scope = unit ? unit->LocalScope() : nullptr;
    bool touched = false;
    for (unsigned i = 0; scope && i < connects->Size() && !touched; i++) {
        const VeriIdDef *formal = FormalAt(scope, declared, static_cast<const VeriExpression *>(connects->At(i)), i);
        touched = formal && broken.ElementsOf(formal);
    }
    if (!touched) return;
    Array made(connects->Size() + 4);
    bool ok = true;
    for (unsigned i = 0; i < connects->Size() && ok; i++) {
        VeriExpression *connection = static_cast<VeriExpression *>(connects->At(i));
        if (!connection || connection->IsDotStar()) {
            instance->Error("%s is not yet supported for synthesis",
                            "an implicit connection to interface array ports broken into element ports");
            ok = false;
            break;
        }
        const VeriIdDef *formal = FormalAt(scope, declared, connection, i);
        VeriExpression *actual = connection->GetNamedFormal() ? connection->GetConnection() : connection;
        const Array *elements = formal ? broken.ElementsOf(formal) : nullptr;
        if (!formal || !formal->Name()) {
            ok = false;
            break;
        }
        VeriMapForCopy map(POINTER_HASH, 2);
        if (!elements) {
            VeriExpression *copy = actual ? actual->CopyExpr(map) : nullptr;
            made.InsertLast(At(new VeriPortConnect(Strings::dup(formal->Name()), copy), connection));
            continue;
        }
        Array pieces(elements->Size());
        if (actual && !actual->IsPortOpen() && !ActualElements(actual, broken, &pieces, 0)) {
            connection->Error("%s is not yet supported for synthesis",
                              "this actual of an interface array port broken into element ports");
            ok = false;
        } else if (actual && !actual->IsPortOpen() && pieces.Size() != elements->Size()) {
            actual->Error("array port '%s' is of size %u; expected an array of identical size", formal->Name(), elements->Size());
            ok = false;
        }
        for (unsigned e = 0; ok && e < elements->Size(); e++) {
            const VeriIdDef *element = static_cast<const VeriIdDef *>(elements->At(e));
            VeriExpression *piece = e < pieces.Size() ? static_cast<VeriExpression *>(pieces.At(e)) : nullptr;
            if (piece) pieces.Insert(e, nullptr);
            if (!piece) piece = At(new VeriPortOpen(), connection);
            made.InsertLast(At(new VeriPortConnect(Strings::dup(element->Name()), piece), connection));
        }
        for (unsigned e = 0; e < pieces.Size(); e++) delete static_cast<VeriExpression *>(pieces.At(e));
    }
    if (!ok) {
        for (unsigned i = 0; i < made.Size(); i++) delete static_cast<VeriExpression *>(made.At(i));
        return;
    }
    for (unsigned i = 0; i < connects->Size(); i++) delete static_cast<VeriExpression *>(connects->At(i));
    connects->Reset();
    connects->Append(&made);
}

// References to the unit's broken ports name their element ports: a constant select the
// element, the whole port a pattern of every element.
class ElementPortReferences : public VeriVisitor {
public:
    ElementPortReferences(const BrokenPorts &broken, VeriScope *scope) : _broken(broken), _scope(scope), _parents(16), _pending(4) {}
    ElementPortReferences(const ElementPortReferences &) = delete;
    ElementPortReferences &operator=(const ElementPortReferences &) = delete;

    void PreVisitChildren(VeriTreeNode *node) override { _parents.InsertLast(node); }
    void PostVisitChildren(VeriTreeNode *) override
    {
        if (_parents.Size()) _parents.RemoveLast();
    }
    void VisitIdRef(VeriIdRef &node) override
    {
        const Array *elements = node.GetId() ? _broken.ElementsOf(node.GetId()) : nullptr;
        if (!elements) return;
        Array *items = new Array(elements->Size());
        for (unsigned e = 0; e < elements->Size(); e++)
            items->InsertLast(At(new VeriIdRef(static_cast<VeriIdDef *>(elements->At(e))), &node));
        Replace(&node, At(new VeriAssignmentPattern(nullptr, items), &node));
    }
    void VisitIndexedId(VeriIndexedId &node) override
    {
        const VeriExpression *prefix = node.GetPrefix();
        const VeriIdDef *port = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetId() : nullptr;
        if (!port || !_broken.ElementsOf(port)) {
            VeriVisitor::VisitIndexedId(node);
            return;
        }
        Array one(1);
        one.InsertLast(node.GetDimensions());
        Select(&node, port, &one);
    }
    void VisitIndexedMemoryId(VeriIndexedMemoryId &node) override
    {
        const VeriExpression *prefix = node.GetPrefix();
        const VeriIdDef *port = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetId() : nullptr;
        if (!port || !_broken.ElementsOf(port) || !node.GetIndexes()) {
            VeriVisitor::VisitIndexedMemoryId(node);
            return;
        }
        Select(&node, port, node.GetIndexes());
    }
    void VisitConst(VeriConst &) override {}
    void VisitAttributeInstance(VeriAttributeInstance &) override {}

    void Apply()
    {
        for (unsigned i = 0; i + 2 < _pending.Size(); i += 3) {
            VeriTreeNode *parent = static_cast<VeriTreeNode *>(_pending.At(i));
            VeriExpression *old_node = static_cast<VeriExpression *>(_pending.At(i + 1));
            VeriExpression *new_node = static_cast<VeriExpression *>(_pending.At(i + 2));
            VeriName *old_name = old_node->AsName();
            VeriName *new_name = new_node->AsName();
            if (old_name && new_name && parent->ReplaceChildName(old_name, new_name, 1)) continue;
            if (parent->ReplaceChildExpression(old_node, new_node, 1)) continue;
            old_node->Error("%s is not yet supported for synthesis", "this use of an interface array port broken into element ports");
            delete new_node;
        }
        _pending.Reset();
    }

private:
    // A select of every dimension with constants names one element port.
    void Select(VeriExpression *node, const VeriIdDef *port, const Array *indexes)
    {
        std::string name = port->Name() ? port->Name() : "";
        bool constant = indexes->Size() == port->DimensionCount();
        for (unsigned k = 0; k < indexes->Size() && constant; k++) {
            const VeriExpression *index = static_cast<const VeriExpression *>(indexes->At(k));
            VeriBaseValue *value = index && !index->IsRange() ? index->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
            if (!value) {
                constant = false;
                break;
            }
            name += "[" + std::to_string(value->Integer()) + "]";
            delete value;
        }
        VeriIdDef *element = constant ? _scope->FindLocal(name.c_str()) : nullptr;
        if (constant && !element) node->Error("'%s' is not declared", name.c_str());
        else if (!element)
            node->Error("%s is not yet supported for synthesis", "this select of an interface array port broken into element ports");
        if (element) Replace(node, At(new VeriIdRef(element), node));
    }
    void Replace(VeriExpression *node, VeriExpression *replacement)
    {
        VeriTreeNode *parent = nullptr;
        for (unsigned i = _parents.Size(); i-- > 0 && !parent;)
            if (_parents.At(i) != node) parent = static_cast<VeriTreeNode *>(_parents.At(i));
        if (!parent) {
            delete replacement;
            return;
        }
        _pending.InsertLast(parent);
        _pending.InsertLast(node);
        _pending.InsertLast(replacement);
    }

    const BrokenPorts &_broken;
    VeriScope *_scope;
    Array _parents;
    Array _pending;
};

// The instance identifiers of the module instantiations of a unit, at any depth.
class InstancesOf : public VeriVisitor {
public:
    void VisitModuleInstantiation(VeriModuleInstantiation &node) override
    {
        const Array *ids = node.GetInstances();
        for (unsigned i = 0; ids && i < ids->Size(); i++)
            if (ids->At(i)) found.InsertLast(ids->At(i));
    }
    Array found{8};
};

} // namespace

void VeriStaticElaborator::ExpandInterfaceArrayPorts() const
{
    if (!RuntimeVariables::GetInt("veri_expand_interface_array_ports") || RuntimeVariables::GetInt("veri_preserve_array_instances") ||
        RuntimeVariables::GetInt("veri_preserve_interface_array_instances"))
        return;
    Array units(8);
    GetDesignUnits(&units);
    BrokenPorts broken;
    for (unsigned i = 0; i < units.Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(i));
        if (unit && !unit->IsPrimitive() && unit->HasAnsiPorts()) BreakUnitPorts(unit, &broken);
    }
    if (!broken.elements.Size()) return;
    for (unsigned i = 0; i < units.Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(i));
        Array *items = unit ? unit->GetItems() : nullptr;
        if (!items || unit->IsPrimitive()) continue;
        InstancesOf instances;
        for (unsigned k = 0; k < items->Size(); k++)
            if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(k))) item->Accept(instances);
        for (unsigned k = 0; k < instances.found.Size(); k++) {
            VeriIdDef *instance = static_cast<VeriIdDef *>(instances.found.At(k));
            const VeriModule *target = instance->GetInstantiatedUnit();
            const Array *declared = target ? static_cast<const Array *>(broken.ports.GetValue(target)) : nullptr;
            if (declared) ConnectElementPorts(instance, declared, broken);
        }
        ElementPortReferences references(broken, unit->LocalScope());
        for (unsigned k = 0; k < items->Size(); k++)
            if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(k))) item->Accept(references);
        references.Apply();
    }
}
