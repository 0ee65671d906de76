// RTL elaboration of interface ports and interface instances. The members of an interface
// are its nets and variables; in the unit being elaborated they take the nets of its one
// port or instance of that interface, named by the port or instance ("b.data[7]", with
// db_interface_modport_field_separator between port and member), so that b.data reads and
// writes them as a plain name would. A port with a modport has ports for the modport's
// members, with the modport's directions; one without has an inout port per member. A
// second port or instance of one interface in a unit, arrays of them and parameter values
// are refused.
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "veri_file.h"

namespace {

// The owners of the unit being elaborated: interface unit -> its port or instance, and
// that identifier -> the interface unit.
struct Owners {
    Map by_unit{POINTER_HASH};
    Map by_owner{POINTER_HASH};
    // The values of generated scopes: path -> ScopeValue (both owned).
    Map scoped{STRING_HASH};
    ~Owners();
};

struct ScopeValue {
    VeriIdDef *id;
    VeriValue *value;
};

Owners::~Owners()
{
    MapIterator items;
    for (items.First(&scoped); MapItem *item = items.Item(); items.Next()) {
        ScopeValue *kept = static_cast<ScopeValue *>(const_cast<void *>(item->Value()));
        delete kept->value;
        delete kept;
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    }
}

// The path text of a name into a generated scope: names, constant indices and members
// (g[1].x); null for any other name. Walked from the outside in, then written from the base.
char *PathOf(const VeriExpression *name)
{
    Array chain(4);
    const VeriExpression *base = name;
    for (; base && base->GetClassId() != ID_VeriIdRef; base = base->GetPrefix()) {
        const unsigned cls = base->GetClassId();
        if (cls != ID_VeriIndexedId && (cls != ID_VeriSelectedName || !base->GetSuffix())) return nullptr;
        chain.InsertLast(const_cast<VeriExpression *>(base));
    }
    const VeriIdDef *id = base ? base->GetReferencedId() : nullptr;
    const char *text = id && id->GetOriginalName() ? id->GetOriginalName() : id ? id->Name() : base ? base->GetName() : nullptr;
    if (!text) return nullptr;
    char *path = Strings::dup(text);
    for (unsigned k = chain.Size(); path && k-- > 0;) {
        const VeriExpression *step = static_cast<const VeriExpression *>(chain.At(k));
        char *longer = nullptr;
        if (step->GetClassId() == ID_VeriSelectedName) {
            longer = Strings::concat(path, ".", step->GetSuffix());
        } else {
            long long index = 0;
            const VeriExpression *dims = step->GetDimensions();
            if (dims && !dims->IsRange() && elab_util::ConstantInteger(dims, &index) && index >= -0x7fffffffll &&
                index <= 0x7fffffffll) {
                char *number = Strings::itoa((int)index);
                longer = Strings::concat(path, "[", number, "]");
                Strings::free(number);
            }
        }
        Strings::free(path);
        path = longer;
    }
    return path;
}
Owners *s_owners = nullptr;

void Refuse(const VeriTreeNode *at, const char *what) { at->Error("%s is not yet supported for synthesis", what); }

const char *Separator()
{
    const char *separator = RuntimeVariables::GetString("db_interface_modport_field_separator");
    return separator ? separator : ".";
}

VeriModule *UnitNamed(const char *name)
{
    VeriLibrary *library = veri_file::GetWorkLibrary();
    VeriModule *unit = library && name ? library->GetModule(name, 1, 0) : nullptr;
    return unit && unit->IsInterface() ? unit : nullptr;
}

// The interface unit an interface port is declared with, and its modport (null for none).
VeriModule *InterfaceOf(const VeriIdDef *port, VeriIdDef **modport)
{
    *modport = nullptr;
    const VeriDataType *type = port ? port->GetDataType() : nullptr;
    const VeriName *type_name = type ? type->GetTypeName() : nullptr;
    if (!type_name) return nullptr;
    VeriIdDef *type_id = type_name->GetId();
    const VeriExpression *prefix = type_name->IsHierarchicalName() ? type_name->GetPrefix() : nullptr;
    if (type_id && type_id->IsModportId()) {
        *modport = type_id;
        type_id = prefix ? prefix->GetReferencedId() : nullptr;
        if (!type_id && prefix) return UnitNamed(prefix->GetName());
    }
    if (type_id && type_id->IsInterfaceId()) return type_id->GetModule();
    if (type_id) return nullptr;
    // An unresolved name: the interface of that name, and the modport of the suffix.
    VeriModule *unit = UnitNamed(prefix ? prefix->GetName() : type_name->GetName());
    if (unit && prefix && type_name->GetSuffix() && unit->LocalScope()) {
        VeriIdDef *found = unit->LocalScope()->Find(type_name->GetSuffix());
        *modport = found && found->IsModportId() ? found : nullptr;
        if (!*modport) return nullptr;
    }
    return unit;
}

unsigned IsMember(const VeriIdDef *id)
{
    return id && (id->IsNet() || id->IsVar()) && !id->IsParam() && !id->IsFunction() && !id->IsTask() &&
           !id->IsGenVar();
}

// The members of an interface in declaration order: every net and variable, or the
// modport's, with their port directions (DIR_INOUT without a modport).
void CollectMembers(const VeriModule *unit, const VeriIdDef *modport, Array *members, Array *directions)
{
    if (modport) {
        const VeriModuleItem *decl = modport->GetModuleItem();
        const Array *ports = decl ? decl->GetPorts() : nullptr;
        for (unsigned i = 0; ports && i < ports->Size(); i++) {
            const VeriIdDef *proto = static_cast<const VeriIdDef *>(ports->At(i));
            VeriIdDef *member = proto ? proto->GetActualId() : nullptr;
            if (!IsMember(member)) continue;
            members->InsertLast(member);
            directions->InsertLast(reinterpret_cast<void *>((uintptr_t)elab_util::PortDirectionOf(proto->GetDir())));
        }
        return;
    }
    MapIterator ids;
    for (ids.First(unit->LocalScope() ? unit->LocalScope()->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        if (!IsMember(id)) continue;
        members->InsertLast(id);
        directions->InsertLast(reinterpret_cast<void *>((uintptr_t)DIR_INOUT));
    }
}

// Registers the owner of the interface in the unit; 0 after the refusal of a second one.
unsigned Claim(const VeriTreeNode *at, const VeriModule *unit, const VeriIdDef *owner)
{
    if (!s_owners) s_owners = new Owners;
    if (s_owners->by_unit.GetItem(unit)) {
        Refuse(at, "a second port or instance of one interface in a unit");
        return 0;
    }
    s_owners->by_unit.Insert(unit, owner);
    s_owners->by_owner.Insert(owner, unit);
    return 1;
}

// The interface unit of an owner of this unit, or null.
const VeriModule *OwnedUnit(const VeriIdDef *owner)
{
    return s_owners && owner ? static_cast<const VeriModule *>(s_owners->by_owner.GetValue(owner)) : nullptr;
}

// Drives the interface port formal from the actual (an input), or the actual from it (an
// output), as a continuous assignment would.
void ConnectInterfacePort(const VeriIdDef *formal, const VeriExpression *actual)
{
    VeriIdDef *id = const_cast<VeriIdDef *>(formal);
    VeriIdRef ref(id);
    ref.SetLinefile(actual->GetLinefile());
    const unsigned dir = formal->GetDir();
    if (dir != VERI_INPUT && dir != VERI_OUTPUT) {
        Refuse(actual, "this interface port connection");
        return;
    }
    const VeriExpression *source = dir == VERI_INPUT ? actual : &ref;
    const VeriExpression *target = dir == VERI_INPUT ? &ref : actual;
    const unsigned width = target->ElaboratedSize(nullptr);
    const unsigned source_width = source->ElaboratedSize(nullptr);
    if (!width || !source_width) {
        Refuse(actual, "this interface port connection");
        return;
    }
    const unsigned size = width > source_width ? width : source_width;
    int context = (int)(size > 0x7fffffffu ? 0x7fffffffu : size);
    if (source->IsSignedExpr()) context = -context;
    VeriValue *value = elab_util::Fit(source->Evaluate(context, nullptr, nullptr, nullptr), context);
    if (!value) return;
    value->Resize(width);
    const VeriIdDef *target_id = target->GetReferencedId();
    target->EvaluateTarget(nullptr, value, target_id ? target_id->GetNetType() : 0);
}

// The interface port of the unit a connection of an instance names, by name or position.
const VeriIdDef *FormalOf(const VeriModule *unit, const VeriExpression *connection, unsigned position)
{
    const Array *formals = unit->GetPorts();
    if (connection->GetNamedFormal()) {
        for (unsigned k = 0; formals && k < formals->Size(); k++) {
            const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(k));
            if (formal && Strings::equal(formal->Name(), connection->GetNamedFormal())) return formal;
        }
        return nullptr;
    }
    return formals && position < formals->Size() ? static_cast<const VeriIdDef *>(formals->At(position)) : nullptr;
}

} // namespace

unsigned elab_interface::IsInterfacePort(const VeriIdDef *id)
{
    VeriIdDef *modport = nullptr;
    return id && (id->IsInterfacePort() || InterfaceOf(id, &modport)) ? 1 : 0;
}

unsigned elab_interface::ElaboratePort(Netlist *netlist, VeriIdDef *port)
{
    VeriIdDef *modport = nullptr;
    const VeriModule *unit = InterfaceOf(port, &modport);
    if (!unit || port->GetDimensions()) {
        Refuse(port, unit ? "an array of interface ports" : "this interface port");
        return 0;
    }
    if (!Claim(port, unit, port)) return 0;
    Array members(8), directions(8);
    CollectMembers(unit, modport, &members, &directions);
    elab_generate::EnterScope(port->Name(), Separator());
    unsigned ok = 1;
    for (unsigned i = 0; ok && i < members.Size(); i++) {
        VeriIdDef *member = static_cast<VeriIdDef *>(members.At(i));
        const unsigned direction = (unsigned)reinterpret_cast<uintptr_t>(directions.At(i));
        ok = elab_util::ElaboratePortDeclaration(netlist, member, direction);
    }
    elab_generate::LeaveScope();
    return ok;
}

void elab_interface::ElaborateInstance(const VeriModuleItem *, const VeriIdDef *inst, const VeriModule *unit)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!netlist || !inst->Name() || !*inst->Name()) return;
    if (inst->GetDimensions()) {
        Refuse(inst, "an array of interface instances");
        return;
    }
    if (!Claim(inst, unit, inst)) return;
    elab_generate::EnterScope(inst->Name(), ".");
    Array members(8), directions(8);
    CollectMembers(unit, nullptr, &members, &directions);
    for (unsigned i = 0; i < members.Size(); i++)
        elab_util::ElaborateDeclaration(netlist, static_cast<VeriIdDef *>(members.At(i)));
    const Array *connects = inst->GetPortConnects();
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
        if (!c) continue;
        const VeriIdDef *formal = c->IsDotName() || c->IsDotStar() ? nullptr : FormalOf(unit, c, i);
        const VeriExpression *actual = c->GetNamedFormal() ? c->GetConnection() : c;
        if (!formal) {
            Refuse(c, "this interface port connection");
            continue;
        }
        if (actual && !actual->IsPortOpen()) ConnectInterfacePort(formal, actual);
    }
    VeriScope *outer_scope = VeriNode::_present_scope;
    VeriNode::_present_scope = unit->LocalScope();
    const Array *items = unit->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *own = static_cast<const VeriModuleItem *>(items->At(i));
        if (own && own->GetClassId() != ID_VeriModport) elab_util::ElaborateUnitItem(own);
    }
    VeriNode::_present_scope = outer_scope;
    elab_generate::LeaveScope();
}

VeriIdDef *elab_interface::MemberOf(const VeriExpression *name)
{
    if (!name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix()) return nullptr;
    const VeriExpression *prefix = name->GetPrefix();
    const VeriModule *unit = prefix && prefix->GetClassId() == ID_VeriIdRef ? OwnedUnit(prefix->GetReferencedId()) : nullptr;
    if (!unit) return nullptr;
    VeriIdDef *member = name->GetId();
    if (member && member->IsPrototypeId()) member = member->GetActualId();
    if (!member && unit->LocalScope()) member = unit->LocalScope()->Find(name->GetSuffix());
    return IsMember(member) ? member : nullptr;
}

void elab_interface::KeepScopeValues(const VeriScope *scope)
{
    if (!scope) return;
    if (!s_owners) s_owners = new Owners;
    MapIterator ids;
    for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        const VeriValue *value = id && id->GetDeclaringScope() == scope ? id->GetElaboratedValue() : nullptr;
        if (!value || !id->Name()) continue;
        char *path = Strings::concat(elab_util::ScopePrefix(), id->Name());
        if (s_owners->scoped.GetItem(path)) {
            Strings::free(path);
            continue;
        }
        s_owners->scoped.Insert(path, new ScopeValue{id, value->Copy()});
    }
}

const VeriValue *elab_interface::FindScopeValue(const VeriExpression *name, VeriIdDef **id)
{
    if (!s_owners || !s_owners->scoped.Size() || !name || name->GetClassId() != ID_VeriSelectedName) return nullptr;
    char *path = PathOf(name);
    if (!path) return nullptr;
    // From the present scope path outwards to the unit.
    const char *prefix = elab_util::ScopePrefix();
    const ScopeValue *kept = nullptr;
    for (size_t length = strlen(prefix);;) {
        char *head = Strings::dup(prefix);
        head[length] = 0;
        char *scoped = Strings::concat(head, path);
        Strings::free(head);
        kept = static_cast<const ScopeValue *>(s_owners->scoped.GetValue(scoped));
        Strings::free(scoped);
        if (kept || !length) break;
        // Drop the innermost component of the present path ("a.g[1]." -> "a.").
        length--;
        while (length && prefix[length - 1] != '.') length--;
    }
    Strings::free(path);
    if (!kept) return nullptr;
    *id = kept->id;
    return kept->value;
}

unsigned elab_interface::IsInMember(const VeriExpression *name)
{
    if (!s_owners) return 0;
    for (const VeriExpression *prefix = name ? name->GetPrefix() : nullptr; prefix; prefix = prefix->GetPrefix()) {
        const unsigned cls = prefix->GetClassId();
        if (cls != ID_VeriSelectedName && cls != ID_VeriIndexedId) return 0;
        if (MemberOf(prefix)) return 1;
    }
    return 0;
}

void elab_interface::ForEachMemberPort(const VeriIdDef *formal, const VeriExpression *actual, Netlist *child,
                                       void (*connect)(const char *name, const VeriExpression *ref, void *data), void *data)
{
    VeriIdDef *modport = nullptr;
    const VeriModule *unit = InterfaceOf(formal, &modport);
    const VeriIdDef *owner = actual->GetClassId() == ID_VeriIdRef ? actual->GetReferencedId() : nullptr;
    if (!unit || !owner || OwnedUnit(owner) != unit) {
        Refuse(actual, "this interface port connection");
        return;
    }
    Array members(8), directions(8);
    CollectMembers(unit, nullptr, &members, &directions);
    for (unsigned i = 0; i < members.Size(); i++) {
        VeriIdDef *member = static_cast<VeriIdDef *>(members.At(i));
        char *name = Strings::concat(formal->Name(), Separator(), member->Name());
        if (child->GetPortBus(name, 0) || child->GetPort(name, 0)) {
            VeriIdRef ref(member);
            ref.SetLinefile(actual->GetLinefile());
            connect(name, &ref, data);
        }
        Strings::free(name);
    }
}

void *elab_interface::StartUnit()
{
    Owners *outer = s_owners;
    s_owners = nullptr;
    return outer;
}

void elab_interface::EndUnit(void *outer)
{
    delete s_owners;
    s_owners = static_cast<Owners *>(outer);
}
