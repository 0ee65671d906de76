// RTL elaboration of interface ports and interface instances. The members of an interface
// are its nets and variables; each port or instance of the unit being elaborated (each
// element of an array of them) elaborates a copy of the interface of its own, whose members
// take its nets, named by the port or instance ("b.data[7]", "u[1].data[7]", with
// db_interface_modport_field_separator between port and member), so that b.data reads and
// writes them as a plain name would. A port with a modport has ports for the modport's
// members, with the modport's directions; one without has an inout port per member. An
// instance's parameter values become its copy's.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"
#include "VeriVisitor.h"
#include "veri_file.h"

namespace {

// An interface port or instance (or one element of an array of them) of the unit being
// elaborated: its own copy of the interface, whose members carry its nets, and the copy's
// modport for a port that names one.
struct Owner {
    const VeriModule *origin = nullptr;
    VeriModule *unit = nullptr;
    VeriIdDef *modport = nullptr;
    Map *values = nullptr;  // its parameter values: name -> constant expression (owned)
    // Made for a name of its parameters before the instance was elaborated, which takes it.
    unsigned early = 0;
    // The ports of the modport's expressions (.d(data[0])) by name, made at the first look-up.
    Map *expressions = nullptr;
    const char *path = nullptr;  // its key among the owners (u, g[1].u, b.n)
};

// Parameter values (name -> constant expression): a copy, null for none.
Map *CopyValues(const Map *values)
{
    if (!values || !values->Size()) return nullptr;
    Map *copy = new Map(STRING_HASH);
    MapIterator entries;
    for (entries.First(values); MapItem *entry = entries.Item(); entries.Next()) {
        VeriMapForCopy copies(POINTER_HASH, 2);
        const VeriExpression *value = static_cast<const VeriExpression *>(entry->Value());
        copy->Insert(Strings::dup(static_cast<const char *>(entry->Key())), value ? value->CopyExpr(copies) : nullptr);
    }
    return copy;
}

// What the instantiating unit tells a unit of its interface ports: the interface (and its
// parameter values) of the actual of each generic port or port of an interface with
// parameter values, by port name; part of the key of the unit's netlist.
struct PortBinding {
    const VeriModule *origin;
    Map *values;
    char *modport;  // the actual's modport (u.dst), null for none
};
struct Bindings {
    const VeriModule *unit = nullptr;
    Map ports{STRING_HASH};
    char *key = nullptr;
    Bindings *outer = nullptr;
    ~Bindings()
    {
        MapIterator entries;
        for (entries.First(&ports); MapItem *entry = entries.Item(); entries.Next()) {
            PortBinding *bound = static_cast<PortBinding *>(const_cast<void *>(entry->Value()));
            VeriModule::DeleteParameterOverrides(bound->values);
            Strings::free(bound->modport);
            delete bound;
            Strings::free(static_cast<char *>(const_cast<void *>(entry->Key())));
        }
        Strings::free(key);
    }
};
// The bindings of the next unit to elaborate (set by its instance), and those the unit being
// started takes.
Bindings *s_pending = nullptr;
Bindings *s_taken = nullptr;

// The owners of the unit being elaborated, by their path (scope path and name, "u",
// "b[2]", "g[1].u"), and the values of its generated scopes.
struct Owners {
    Map by_path{STRING_HASH};
    // The unit's own port bindings (not owned).
    const Bindings *bound = nullptr;
    // The values of generated scopes: path -> ScopeValue (both owned).
    Map scoped{STRING_HASH};
    // Names into generated scopes elaborated later: path -> Forward (both owned).
    Map forward{STRING_HASH};
    // Copies of units elaborated in place (checkers), whose identifiers hold values until the
    // unit is done (owned).
    Array copies{2};
    ~Owners();
};

// The values of the loop indices around one iteration's scope (index -> VeriBaseValue,
// owned), shared by the parameters of the scope.
struct IndexValues {
    Map values{POINTER_HASH, 2};
    unsigned users = 0;
};

// The value of a net or variable of a generated scope and its type there (both owned): an
// identifier of a loop's block is elaborated once per iteration, its type by the iteration's
// genvar values, so a name from outside takes the type the scope gave it. A value parameter
// of the scope is evaluated when a name first reads it: until then value and type are null
// and indices holds the values of the loop indices around it.
struct ScopeValue {
    VeriIdDef *id;
    VeriValue *value;
    VeriConstraint *type;
    IndexValues *indices = nullptr;
};

void ReleaseIndices(IndexValues *shared)
{
    if (--shared->users) return;
    MapIterator it;
    for (it.First(&shared->values); MapItem *item = it.Item(); it.Next())
        delete static_cast<VeriBaseValue *>(const_cast<void *>(item->Value()));
    delete shared;
}

// The value of a parameter and its type (*type), both owned, evaluated quietly while each loop
// index holds the value given for it; the indices' values in the table are put back after.
VeriValue *EvaluateAtIndices(VeriIdDef *param, const Array &indices, const Array &values, VeriConstraint **type)
{
    Array held(indices.Size());  // what the table holds now
    for (unsigned k = 0; k < indices.Size(); k++) {
        const VeriIdDef *index = static_cast<const VeriIdDef *>(indices.At(k));
        held.InsertLast(VeriParamValueTable::GetValue(index));
        VeriParamValueTable::Register(index, static_cast<VeriBaseValue *>(values.At(k)), nullptr, 0);
    }
    MessagePrinter::BeginSuppression();
    VeriValue *value = param->EvaluateValueOnDemand();
    *type = value ? param->CreateConstraintDispatch(nullptr, nullptr, 0) : nullptr;
    MessagePrinter::EndSuppression();
    for (unsigned k = indices.Size(); k-- > 0;) {
        const VeriIdDef *index = static_cast<const VeriIdDef *>(indices.At(k));
        VeriBaseValue *before = static_cast<VeriBaseValue *>(held.At(k));
        if (before) VeriParamValueTable::Register(index, before, nullptr, 0);
        else if (Map *local = VeriParamValueTable::GetLocalValues()) local->Remove(index);
    }
    return value;
}

// The value and type of a kept parameter, under the loop index values of its scope.
void SettleParameter(ScopeValue *kept)
{
    IndexValues *shared = kept->indices;
    kept->indices = nullptr;
    Array indices(shared->values.Size()), values(shared->values.Size());
    MapIterator it;
    for (it.First(&shared->values); MapItem *item = it.Item(); it.Next()) {
        indices.InsertLast(const_cast<void *>(item->Key()));
        values.InsertLast(const_cast<void *>(item->Value()));
    }
    VeriValue *value = EvaluateAtIndices(kept->id, indices, values, &kept->type);
    ReleaseIndices(shared);
    if (value && !value->IsConstant()) {
        delete value;
        value = nullptr;
    }
    kept->value = value;
}

// The fresh nets a name into a generated scope reads before the scope is elaborated (and the
// type they were read with, owned); joined with the nets of the scope's identifier when it is.
// Asked for from inside a generated scope (a branch a constant condition leaves out may size
// it, `(i == 0) ? d : g[i-1].r`), it is reported unelaborated only once read.
struct Forward {
    VeriIdDef *id;
    VeriValue *value;
    const VeriExpression *at;
    VeriConstraint *type;
    unsigned from_scope = 0;
    unsigned read = 0;
};

Owners::~Owners()
{
    MapIterator owners;
    for (owners.First(&by_path); MapItem *item = owners.Item(); owners.Next()) {
        Owner *owner = static_cast<Owner *>(const_cast<void *>(item->Value()));
        delete owner->expressions;
        delete owner->unit;
        VeriModule::DeleteParameterOverrides(owner->values);
        delete owner;
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    }
    MapIterator items;
    for (items.First(&scoped); MapItem *item = items.Item(); items.Next()) {
        ScopeValue *kept = static_cast<ScopeValue *>(const_cast<void *>(item->Value()));
        delete kept->value;
        delete kept->type;
        if (kept->indices) ReleaseIndices(kept->indices);
        delete kept;
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    }
    MapIterator names;
    for (names.First(&forward); MapItem *item = names.Item(); names.Next()) {
        Forward *ahead = static_cast<Forward *>(const_cast<void *>(item->Value()));
        delete ahead->value;
        delete ahead->type;
        delete ahead;
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    }
    for (unsigned i = 0; i < copies.Size(); i++) delete static_cast<VeriModule *>(copies.At(i));
}

// While a member is looked up through an element picked by a loop variable (p[i].v in a
// procedural loop): the data flow holding the variable's value, or, when only the member's
// type is wanted, any element (the array's left bound: all elements share one interface).
VeriDataFlow *s_index_flow = nullptr;
unsigned s_any_element = 0;

// The value of an index that is not a constant expression, under the settings above.
unsigned LoopIndex(const VeriExpression *base, const VeriExpression *index, long long *out)
{
    if (s_index_flow) {
        VeriValue *value = index->Evaluate(0, s_index_flow, nullptr, nullptr);
        const unsigned ok = value && value->IsConstant() && !value->HasXZ();
        if (ok) *out = value->IsSigned() ? (long long)value->LongInteger() : (long long)(uint64_t)value->LongInteger();
        delete value;
        if (ok) return 1;
    }
    const VeriIdDef *id = s_any_element && base && base->GetClassId() == ID_VeriIdRef ? base->GetReferencedId() : nullptr;
    const VeriRange *dim = id && (id->IsInst() || elab_interface::IsInterfacePort(id)) ? id->GetDimensions() : nullptr;
    int left = 0, right = 0;
    unsigned long long count = 0;
    if (!dim || dim->GetNext() || !elab_util::InstanceArrayRange(id, &left, &right, &count)) return 0;
    *out = left;
    return 1;
}

// The path text of a name into a generated scope: names, constant indices and members
// (g[1].x); null for any other name. Walked from the outside in, then written from the base.
char *PathOf(const VeriExpression *name)
{
    Array chain(4);
    const VeriExpression *base = name;
    for (; base && base->GetClassId() != ID_VeriIdRef; base = base->GetPrefix()) {
        const unsigned cls = base->GetClassId();
        if (cls != ID_VeriIndexedId && cls != ID_VeriIndexedMemoryId && (cls != ID_VeriSelectedName || !base->GetSuffix()))
            return nullptr;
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
        } else if (step->GetClassId() == ID_VeriIndexedMemoryId) {
            // Several indices (u[1][0]), each a constant.
            longer = Strings::dup(path);
            const Array *indexes = step->GetIndexes();
            for (unsigned i = 0; longer && indexes && i < indexes->Size(); i++) {
                const VeriExpression *dims = static_cast<const VeriExpression *>(indexes->At(i));
                long long index = 0;
                char *next = dims && !dims->IsRange() && elab_util::ConstantInteger(dims, &index)
                                 ? elab_util::PathWithIndex(longer, index)
                                 : nullptr;
                Strings::free(longer);
                longer = next;
            }
        } else {
            long long index = 0;
            const VeriExpression *dims = step->GetDimensions();
            if (dims && !dims->IsRange() &&
                (elab_util::ConstantInteger(dims, &index) || LoopIndex(step->GetPrefix(), dims, &index)))
                longer = elab_util::PathWithIndex(path, index);
        }
        Strings::free(path);
        path = longer;
    }
    return path;
}
Owners *s_owners = nullptr;
// The units being elaborated, nested.
unsigned s_units = 0;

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

// The modport name of a generic interface port restricted to one (interface.mp p); null
// for any other port.
const char *GenericModportName(const VeriIdDef *port)
{
    const VeriDataType *type = port ? port->GetDataType() : nullptr;
    const VeriName *type_name = type ? type->GetTypeName() : nullptr;
    const VeriExpression *prefix = type_name && type_name->GetClassId() == ID_VeriSelectedName ? type_name->GetPrefix() : nullptr;
    if (!prefix || prefix->GetClassId() != ID_VeriKeyword || prefix->GetKeywordToken() != VERI_INTERFACE) return nullptr;
    return type_name->GetSuffix();
}

// The interface name of a port typed intf.mp where no unit of that name is known; null for any
// other port.
const char *UnknownInterfaceName(const VeriIdDef *port)
{
    const VeriDataType *type = port ? port->GetDataType() : nullptr;
    const VeriName *type_name = type ? type->GetTypeName() : nullptr;
    const VeriExpression *prefix = type_name && type_name->GetClassId() == ID_VeriSelectedName ? type_name->GetPrefix() : nullptr;
    if (!prefix || prefix->GetClassId() != ID_VeriIdRef || prefix->GetReferencedId() || type_name->GetId() || !prefix->GetName())
        return nullptr;
    // Not a type of another interface port (l.data_t).
    VeriScope *scope = port->GetDeclaringScope();
    if (!scope || scope->Find(prefix->GetName())) return nullptr;
    VeriLibrary *library = veri_file::GetWorkLibrary();
    return library && library->GetModule(prefix->GetName(), 1, 0) ? nullptr : prefix->GetName();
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
           !id->IsGenVar() && !id->IsLetId();
}

// Whether a modport's port names an expression (.d(data[0])) rather than a member.
unsigned IsExpressionPort(const VeriIdDef *proto)
{
    return proto && proto->GetClassId() == ID_VeriNamedPort && proto->GetNamedPortItem() ? 1 : 0;
}

// The members of an interface in declaration order: every net and variable, or the
// modport's, with their port directions (DIR_INOUT without a modport).
void CollectMembers(const VeriModule *unit, const VeriIdDef *modport, Array *members, Array *directions)
{
    if (modport) {
        const VeriModuleItem *decl = modport->GetModuleItem();
        const Array *ports = decl ? decl->GetPorts() : nullptr;
        for (unsigned i = 0; ports && i < ports->Size(); i++) {
            VeriIdDef *proto = static_cast<VeriIdDef *>(ports->At(i));
            // A port of a modport expression (.d(data[0])) is a member of its own.
            VeriIdDef *member = proto && IsExpressionPort(proto) ? proto : proto ? proto->GetActualId() : nullptr;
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

// The port declarations of a modport (null for anything else).
const Array *ModportPortDecls(const VeriIdDef *modport)
{
    const VeriModuleItem *decl = modport ? modport->GetModuleItem() : nullptr;
    return decl && decl->GetClassId() == ID_VeriModportDecl ? static_cast<const VeriModportDecl *>(decl)->GetModportPortDecls()
                                                            : nullptr;
}

// Whether a modport imports or exports a task or function of its interface.
unsigned HasMethod(const VeriIdDef *modport)
{
    const Array *items = ModportPortDecls(modport);
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (item && (item->GetQualifier(VERI_IMPORT) || item->GetQualifier(VERI_EXPORT) || item->IsFunctionDecl() ||
                     item->IsTaskDecl()))
            return 1;
    }
    return 0;
}

// The value of a map under a path, looked up from the present scope path outwards to the unit.
const void *FindOutwards(const Map &map, const char *path)
{
    const char *prefix = elab_util::ScopePrefix();
    for (size_t length = strlen(prefix);;) {
        char *head = Strings::dup(prefix);
        head[length] = 0;
        char *scoped = Strings::concat(head, path);
        Strings::free(head);
        const void *found = map.GetValue(scoped);
        Strings::free(scoped);
        if (found || !length) return found;
        // Drop the innermost component of the present path ("a.g[1]." -> "a.").
        length--;
        while (length && prefix[length - 1] != '.') length--;
    }
}

// The modport of a unit's copy that stands for the modport of the original.
VeriIdDef *CopiedModport(const VeriModule *copy, const VeriIdDef *modport)
{
    VeriIdDef *found = modport && modport->Name() ? copy->LocalScope()->FindLocal(modport->Name()) : nullptr;
    return found && found->IsModportId() ? found : nullptr;
}

// Registers an owner under the name in the present scope: a copy of the interface of its
// own, with the parameter values (name -> constant expression) given; null after the refusal.
Owner *Claim(const VeriTreeNode *at, const char *name, const VeriModule *origin, const VeriIdDef *modport,
             const Map *values, const char *prefix = nullptr)
{
    if (!s_owners) s_owners = new Owners;
    char *path = Strings::concat(prefix ? prefix : elab_util::ScopePrefix(), name);
    if (MapItem *known = s_owners->by_path.GetItem(path)) {
        Owner *early = static_cast<Owner *>(const_cast<void *>(known->Value()));
        Strings::free(path);
        if (early->early && early->origin == origin) {
            early->early = 0;
            return early;
        }
        Refuse(at, "a second interface port or instance of one name");
        return nullptr;
    }
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriModule *copy = origin->CopyUnit(map);
    if (!copy || !copy->LocalScope() || (modport && !CopiedModport(copy, modport))) {
        delete copy;
        Strings::free(path);
        Refuse(at, "this interface port or instance");
        return nullptr;
    }
    Owner *owner = new Owner;
    owner->path = path;
    owner->origin = origin;
    owner->unit = copy;
    owner->modport = CopiedModport(copy, modport);
    owner->values = CopyValues(values);
    s_owners->by_path.Insert(path, owner);
    MapIterator entries;
    for (entries.First(values); MapItem *entry = entries.Item(); entries.Next()) {
        VeriIdDef *param = copy->GetParameter(static_cast<const char *>(entry->Key()));
        const VeriExpression *constant = static_cast<const VeriExpression *>(entry->Value());
        VeriMapForCopy copies(POINTER_HASH, 2);
        if (param && constant) param->SetInitialValue(constant->CopyExpr(copies));
    }
    return owner;
}

// The owner a name of the unit stands for (u, b[2], g[1].u, with constant indices), looked
// up from the present scope outwards; null for none.
Owner *OwnerOf(const VeriExpression *name)
{
    if (!s_owners || !s_owners->by_path.Size() || !name) return nullptr;
    const unsigned cls = name->GetClassId();
    if (cls != ID_VeriIdRef && cls != ID_VeriIndexedId && cls != ID_VeriIndexedMemoryId && cls != ID_VeriSelectedName)
        return nullptr;
    // A plain name of anything other than an instance or an interface port hides an owner
    // of that name further out.
    const VeriIdDef *id = cls == ID_VeriIdRef ? name->GetReferencedId() : nullptr;
    if (id && !id->IsInst() && !elab_interface::IsInterfacePort(id)) return nullptr;
    char *path = PathOf(name);
    if (!path) return nullptr;
    Owner *owner = static_cast<Owner *>(const_cast<void *>(FindOutwards(s_owners->by_path, path)));
    Strings::free(path);
    return owner;
}

// The name of an element of an array of interface ports or instances.
char *ElementName(const char *name, int index)
{
    char *number = Strings::itoa(index);
    char *element = Strings::concat(name, "[", number, "]");
    Strings::free(number);
    return element;
}

// The element of an interface instance array being elaborated: its position counted from
// the right-most element (which takes the actual's low bits) and the element count (1 for
// a single instance).
struct ElementSlot {
    unsigned long long position = 0, count = 1;
};
ElementSlot s_slot;

// Sets the slot for the elements elaborated while it lives, and puts the earlier one back.
struct SlotScope {
    ElementSlot saved;
    explicit SlotScope(unsigned long long count) : saved(s_slot)
    {
        s_slot.count = count;
        s_slot.position = count ? count - 1 : 0;
    }
    ~SlotScope() { s_slot = saved; }
};

// Drives the interface port formal from the actual (an input), or the actual from it (an
// output), as a continuous assignment would. An element of an array takes the whole actual
// when it is as wide as the formal, else its own part of an actual as wide as all elements.
void ConnectInterfacePort(const VeriIdDef *formal, const VeriExpression *actual)
{
    VeriIdRef ref(const_cast<VeriIdDef *>(formal));
    ref.SetLinefile(actual->GetLinefile());
    const unsigned long long width = ref.ElaboratedSize(nullptr);
    const unsigned long long actual_width = actual->ElaboratedSize(nullptr);
    if (!width || !actual_width || width == actual_width) {
        elab_interface::ConnectAcross(formal, actual, formal->GetDir());
        return;
    }
    if (s_slot.count <= 1) {
        actual->Warning("actual bit length %d differs from formal bit length %d for port '%s'", (int)actual_width,
                        (int)width, formal->Name());
        elab_interface::ConnectAcross(formal, actual, formal->GetDir());
        return;
    }
    if (actual_width != width * s_slot.count) {
        actual->Error("width %d of actual differs from width %d of formal port '%s'", (int)actual_width, (int)width,
                      formal->Name());
        return;
    }
    if (formal->GetDir() != VERI_INPUT) {
        Refuse(actual, "this interface port connection");
        return;
    }
    int context = (int)actual_width;
    if (actual->IsSignedExpr()) context = -context;
    VeriValue *whole = elab_util::Fit(actual->Evaluate(context, nullptr, nullptr, nullptr), context);
    if (!whole) return;
    VeriValue *part = whole->SelectRange((unsigned)width, (unsigned)(width * s_slot.position), nullptr);
    delete whole;
    if (!part) return;
    ref.EvaluateTarget(nullptr, part, formal->GetNetType());
}

} // namespace

void elab_interface::ConnectAcross(const VeriIdDef *formal, const VeriExpression *actual, unsigned dir)
{
    VeriIdDef *id = const_cast<VeriIdDef *>(formal);
    VeriIdRef ref(id);
    ref.SetLinefile(actual->GetLinefile());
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

void elab_interface::KeepUnitCopy(VeriModule *copy)
{
    if (!s_owners) s_owners = new Owners;
    s_owners->copies.InsertLast(copy);
}

namespace {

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

unsigned elab_interface::IsThroughReportedPort(const VeriExpression *name)
{
    const VeriIdDef *id = elab_util::BaseIdOfName(name);
    if (!id || !elab_interface::IsInterfacePort(id)) return 0;
    VeriIdDef *modport = nullptr;
    const VeriDataType *type = id->GetDataType();
    return UnknownInterfaceName(id) || (InterfaceOf(id, &modport) && type && type->GetDimensions()) ? 1 : 0;
}

VeriModule *elab_interface::DeclaredInterface(const VeriIdDef *port, VeriIdDef **modport) { return InterfaceOf(port, modport); }

const char *elab_interface::UnknownInterface(const VeriIdDef *port) { return UnknownInterfaceName(port); }

unsigned elab_interface::IsInterfacePort(const VeriIdDef *id)
{
    if (!id) return 0;
    if (id->IsInterfacePort()) return 1;
    // The other three read the name of the port's type: a port without one is none of them.
    const VeriDataType *type = id->GetDataType();
    if (!type || !type->GetTypeName()) return 0;
    VeriIdDef *modport = nullptr;
    return InterfaceOf(id, &modport) || GenericModportName(id) || UnknownInterfaceName(id) ? 1 : 0;
}

unsigned elab_interface::HasInterfaceFormals(const VeriModule *unit)
{
    static struct {
        const VeriModule *unit;
        unsigned long long generation;
        unsigned interfaces;
    } last = {nullptr, 0, 0};
    if (!unit) return 0;
    // User libraries may analyse a unit at a look-up: nothing is kept while one exists.
    const unsigned keep = !VeriLibrary::UserLibrariesExist();
    const unsigned long long generation = VeriLibrary::UnitsGeneration();
    if (keep && last.unit == unit && last.generation == generation) return last.interfaces;
    const Array *ports = unit->GetPorts();
    unsigned interfaces = 0;
    for (unsigned k = 0; ports && k < ports->Size() && !interfaces; k++)
        interfaces = IsInterfacePort(static_cast<const VeriIdDef *>(ports->At(k)));
    if (keep && VeriLibrary::UnitsGeneration() == generation) last = {unit, generation, interfaces};
    return interfaces;
}

namespace {

const char *KeyName(const VeriIdDef *id) { return id->GetOriginalName() ? id->GetOriginalName() : id->Name(); }

// Whether an element of an array of interface ports (irq[k], irq[1][j]) is picked by anything
// but parameters and literals: by a genvar, whose value at the scan of a unit's items is none
// of the loop's, or by a variable. Such a name stands for any element.
class NamesNonConstant : public VeriVisitor {
public:
    unsigned found = 0;
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetReferencedId();
        if (!id || id->IsGenVar() || id->IsGenerateLoopIndexParam() || !id->IsParam()) found = 1;
        VeriVisitor::VisitIdRef(node);
    }
};
unsigned PickedByNonConstant(const VeriExpression *element)
{
    NamesNonConstant names;
    for (const VeriExpression *step = element; step && !names.found; step = step->GetPrefix()) {
        const unsigned cls = step->GetClassId();
        if (cls == ID_VeriIndexedId && step->GetDimensions()) {
            const_cast<VeriExpression *>(step->GetDimensions())->Accept(names);
        } else if (cls == ID_VeriIndexedMemoryId && step->GetIndexes()) {
            const Array *indexes = step->GetIndexes();
            for (unsigned i = 0; i < indexes->Size(); i++)
                if (VeriExpression *index = static_cast<VeriExpression *>(indexes->At(i))) index->Accept(names);
        } else if (cls != ID_VeriSelectedName) {
            break;
        }
    }
    return names.found;
}

// The base identifiers of the targets of a target expression (names and concatenations).
void TargetBases(const VeriExpression *target, Array *bases, unsigned depth)
{
    if (!target || depth > 64) return;
    if (target->GetClassId() == ID_VeriConcat) {
        const Array *items = target->GetExpressions();
        for (unsigned i = 0; items && i < items->Size(); i++)
            TargetBases(static_cast<const VeriExpression *>(items->At(i)), bases, depth + 1);
        return;
    }
    const VeriExpression *base = target;
    for (unsigned k = 0; base && base->GetClassId() != ID_VeriIdRef && k < 64; k++) {
        const unsigned cls = base->GetClassId();
        if (cls != ID_VeriIndexedId && cls != ID_VeriIndexedMemoryId && cls != ID_VeriSelectedName) return;
        base = base->GetPrefix();
    }
    if (base && base->GetClassId() == ID_VeriIdRef && base->GetReferencedId())
        bases->InsertLast(base->GetReferencedId());
}

// The members of an interface that a task of it assigns, also through the tasks of the
// interface it enables, by name (each with the statement that assigns it).
class TaskWrites : public VeriVisitor {
public:
    TaskWrites(const VeriScope *scope, Map *written, const VeriExpression *at) : _scope(scope), _written(written), _at(at) {}
    void Task(const VeriIdDef *task)
    {
        const VeriModuleItem *decl = task ? task->GetModuleItem() : nullptr;
        if (!decl || _seen.GetItem(task) || _seen.Size() > 64) return;
        _seen.Insert(task);
        const_cast<VeriModuleItem *>(decl)->Accept(*this);
    }
    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        Write(node.GetTarget());
        VeriVisitor::VisitBlockingAssign(node);
    }
    void VisitNonBlockingAssign(VeriNonBlockingAssign &node) override
    {
        Write(node.GetLValue());
        VeriVisitor::VisitNonBlockingAssign(node);
    }
    void VisitTaskEnable(VeriTaskEnable &node) override
    {
        const VeriName *name = node.GetTaskName();
        VeriIdDef *task = name && name->GetClassId() == ID_VeriIdRef ? name->GetId() : nullptr;
        if (task && task->GetDeclaringScope() == _scope) Task(task);
        VeriVisitor::VisitTaskEnable(node);
    }

private:
    void Write(const VeriExpression *target)
    {
        Array bases(2);
        TargetBases(target, &bases, 0);
        for (unsigned i = 0; i < bases.Size(); i++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(bases.At(i));
            if (id->GetDeclaringScope() != _scope || !id->Name() || _written->GetItem(id->Name())) continue;
            _written->Insert(id->Name(), _at);
        }
    }
    const VeriScope *_scope;
    Map *_written;
    const VeriExpression *_at;
    Set _seen{POINTER_HASH};
};

// The members a unit assigns through one of its interface ports (targets port.m, port[k].m[j],
// in concatenations too, and the members the tasks it enables through the port assign), with
// the first target of each: by path ("irq[1].pending") where the element is picked by
// constants, by member name for any element otherwise.
class MemberWrites : public VeriVisitor {
public:
    MemberWrites(const VeriIdDef *port, const VeriModule *unit) : _port(port), _unit(unit) {}
    void VisitTaskEnable(VeriTaskEnable &node) override
    {
        const VeriName *name = node.GetTaskName();
        const VeriExpression *base = name && name->GetClassId() == ID_VeriSelectedName ? name->GetPrefix() : nullptr;
        const VeriExpression *element = base;
        while (base && (base->GetClassId() == ID_VeriIndexedId || base->GetClassId() == ID_VeriIndexedMemoryId))
            base = base->GetPrefix();
        const VeriScope *scope = _unit ? _unit->LocalScope() : nullptr;
        VeriIdDef *task = scope && name->GetSuffix() ? scope->FindLocal(name->GetSuffix()) : nullptr;
        if (base && base->GetClassId() == ID_VeriIdRef && base->GetReferencedId() == _port && task && (task->IsTask() || task->IsFunction())) {
            Map members(STRING_HASH);
            TaskWrites walk(scope, &members, name);
            walk.Task(task);
            char *path = element != base && !PickedByNonConstant(element) ? PathOf(element) : nullptr;
            MapIterator entries;
            for (entries.First(&members); MapItem *item = entries.Item(); entries.Next()) {
                const char *member = static_cast<const char *>(item->Key());
                char *key = path ? Strings::concat(path, ".", member) : Strings::dup(member);
                if (written.GetItem(key)) Strings::free(key);
                else written.Insert(key, item->Value());
            }
            Strings::free(path);
        }
        VeriVisitor::VisitTaskEnable(node);
    }
    ~MemberWrites()
    {
        MapIterator keys;
        for (keys.First(&written); MapItem *item = keys.Item(); keys.Next())
            Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    }
    Map written{STRING_HASH};
    // The first target writing the member of the element (its path "irq[1]"); null for none.
    const VeriExpression *Writes(const char *element, const char *member) const
    {
        char *path = Strings::concat(element, ".", member);
        const void *found = written.GetValue(path);
        Strings::free(path);
        return static_cast<const VeriExpression *>(found ? found : written.GetValue(member));
    }
    void VisitNetRegAssign(VeriNetRegAssign &node) override
    {
        Target(node.GetLValue(), 0);
        VeriVisitor::VisitNetRegAssign(node);
    }
    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        Target(node.GetTarget(), 0);
        VeriVisitor::VisitBlockingAssign(node);
    }
    void VisitNonBlockingAssign(VeriNonBlockingAssign &node) override
    {
        Target(node.GetLValue(), 0);
        VeriVisitor::VisitNonBlockingAssign(node);
    }

private:
    void Target(const VeriExpression *target, unsigned depth)
    {
        if (!target || depth > 64) return;
        if (target->GetClassId() == ID_VeriConcat) {
            const Array *items = target->GetExpressions();
            for (unsigned i = 0; items && i < items->Size(); i++)
                Target(static_cast<const VeriExpression *>(items->At(i)), depth + 1);
            return;
        }
        for (const VeriExpression *name = target; name; name = name->GetPrefix()) {
            const unsigned cls = name->GetClassId();
            if (cls == ID_VeriSelectedName && name->GetSuffix()) {
                const VeriExpression *base = name->GetPrefix();
                while (base && (base->GetClassId() == ID_VeriIndexedId || base->GetClassId() == ID_VeriIndexedMemoryId))
                    base = base->GetPrefix();
                if (base && base->GetClassId() == ID_VeriIdRef && base->GetReferencedId() == _port) {
                    char *path = PickedByNonConstant(name) ? nullptr : PathOf(name);
                    char *key = path ? path : Strings::dup(name->GetSuffix());
                    if (written.GetItem(key)) Strings::free(key);
                    else written.Insert(key, target);
                }
                continue;
            }
            if (cls != ID_VeriIndexedId && cls != ID_VeriIndexedMemoryId) return;
        }
    }
    const VeriIdDef *_port;
    const VeriModule *_unit;
};

// How a unit uses one of its interface ports besides assigning members: whether it names the
// port other than by its members (passes it whole to an instance), and the members it names
// in the port connections of its instances (an instance may drive them).
class PortUses : public VeriVisitor {
public:
    explicit PortUses(const VeriIdDef *port) : _port(port) {}
    // Whether the unit was walked (its member writes too).
    unsigned Analysed() const { return _analysed; }
    void Walk(VeriModule *unit)
    {
        _analysed = 1;
        unit->Accept(*this);
    }
    unsigned WholeUse() const { return _refs > _through_members; }
    unsigned ConnectsMember(const char *member) const { return member && _connected.GetItem(member) ? 1 : 0; }
    // The names the unit writes after the port and a dot (p.x), each once.
    const Set &Named() const { return _named; }
    void VisitIdRef(VeriIdRef &node) override
    {
        if (node.GetReferencedId() == _port) _refs++;
        VeriVisitor::VisitIdRef(node);
    }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        const VeriExpression *base = node.GetPrefix();
        while (base && (base->GetClassId() == ID_VeriIndexedId || base->GetClassId() == ID_VeriIndexedMemoryId))
            base = base->GetPrefix();
        if (base && base->GetClassId() == ID_VeriIdRef && base->GetReferencedId() == _port) {
            _through_members++;
            if (_in_instance && node.GetSuffix()) _connected.Insert(node.GetSuffix());
            if (node.GetSuffix()) _named.Insert(node.GetSuffix());
        }
        VeriVisitor::VisitSelectedName(node);
    }
    void VisitModuleInstantiation(VeriModuleInstantiation &node) override
    {
        _in_instance++;
        VeriVisitor::VisitModuleInstantiation(node);
        _in_instance--;
    }

private:
    const VeriIdDef *_port;
    unsigned _refs = 0, _through_members = 0, _in_instance = 0, _analysed = 0;
    Set _connected{STRING_HASH};
    Set _named{STRING_HASH};
};

// An interface instance declared in the interface that the unit names through the port (a
// modport lists no instances: the name reaches outside any modport), or null.
const char *InstanceOutsideModport(const PortUses &uses, const VeriModule *unit)
{
    const VeriScope *scope = unit ? unit->LocalScope() : nullptr;
    SetIterator it;
    for (it.First(&uses.Named()); SetItem *item = it.Item(); it.Next()) {
        const char *name = static_cast<const char *>(item->Key());
        const VeriIdDef *id = scope ? scope->FindLocal(name) : nullptr;
        if (id && id->IsInst()) return name;
    }
    return nullptr;
}

// Whether a modport exports a task or function (the unit defines it; its body may assign any
// member).
unsigned ExportsMethod(const VeriIdDef *modport)
{
    const Array *items = ModportPortDecls(modport);
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (item && item->GetQualifier(VERI_EXPORT)) return 1;
    }
    return 0;
}

// The members that any function of an interface assigns, by name (a unit's calls of its
// tasks are seen by MemberWrites; its calls of functions may stand in any expression).
void FunctionWrites(const VeriModule *unit, Map *written)
{
    const VeriScope *scope = unit ? unit->LocalScope() : nullptr;
    const Array *items = unit ? unit->GetItems() : nullptr;
    TaskWrites walk(scope, written, nullptr);
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && item->IsFunctionDecl()) item->Accept(walk);
    }
}

// The ports of one interface port (or one element of an array of them), named by it. A member
// of an input of the modport that the unit assigns is an output of the unit: the interface's
// member has that driver and no other in the unit.
unsigned ElaboratePortElement(Netlist *netlist, VeriIdDef *port, const char *name, const VeriModule *unit,
                              const VeriIdDef *modport, const Map *values, const MemberWrites &writes,
                              const PortUses &uses, const char *path_prefix = nullptr);

// The interface instances declared in an interface (each element of an array of them, by one
// dimension): the element name ("n", "m[1]"), its identifier and its instantiation, three
// entries each. 0 for an array of several dimensions (refused).
unsigned NestedInstances(const VeriModule *unit, Array *out)
{
    const Array *items = unit ? unit->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item || item->GetClassId() != ID_VeriModuleInstantiation) continue;
        const VeriModuleInstantiation *instantiation = static_cast<const VeriModuleInstantiation *>(item);
        const VeriModule *inner = instantiation->GetInstantiatedUnit();
        if (!inner || !inner->IsInterface()) continue;
        const Array *insts = instantiation->GetInstances();
        for (unsigned k = 0; insts && k < insts->Size(); k++) {
            const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(k));
            if (!inst || !inst->Name()) continue;
            int left = 0, right = 0;
            unsigned long long count = 1;
            if (inst->GetDimensions() &&
                (inst->GetDimensions()->GetNext() || !elab_util::InstanceArrayRange(inst, &left, &right, &count)))
                return 0;
            for (unsigned long long e = 0; e < count; e++) {
                out->InsertLast(inst->GetDimensions() ? ElementName(KeyName(inst), left > right ? left - (int)e : left + (int)e)
                                                      : Strings::dup(KeyName(inst)));
                out->InsertLast(inst);
                out->InsertLast(instantiation);
            }
        }
    }
    return 1;
}

void FreeNestedInstances(Array *nested)
{
    for (unsigned i = 0; i < nested->Size(); i += 3) Strings::free(static_cast<char *>(nested->At(i)));
    nested->Reset();
}

// The ports of the interface instances inside an interface port without a modport (each
// element of an array of them): one more separator per level ("b.n.q"), registered under the
// path of their name (b.n) so that names through the port reach them. Nothing in the unit is
// analysed for them: their members are inout.
unsigned ElaborateNestedPortInstances(Netlist *netlist, VeriIdDef *port, const VeriModule *unit, const char *path)
{
    Array nested(6);
    if (!NestedInstances(unit, &nested)) {
        FreeNestedInstances(&nested);
        Refuse(port, "an interface port holding an array of interface instances of several dimensions");
        return 0;
    }
    unsigned ok = 1;
    for (unsigned i = 0; ok && i < nested.Size(); i += 3) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(nested.At(i + 1));
        const VeriModuleInstantiation *instantiation = static_cast<const VeriModuleInstantiation *>(nested.At(i + 2));
        const VeriModule *inner = instantiation->GetInstantiatedUnit();
        Map *values = elab_util::InstanceParameterValues(instantiation, inner, inst);
        MemberWrites writes(port, inner);
        PortUses uses(port);
        ok = ElaboratePortElement(netlist, port, static_cast<const char *>(nested.At(i)), inner, nullptr, values, writes,
                                  uses, path);
        elab_util::DeleteInstanceParameterValues(values);
    }
    FreeNestedInstances(&nested);
    return ok;
}

unsigned ElaboratePortElement(Netlist *netlist, VeriIdDef *port, const char *name, const VeriModule *unit,
                              const VeriIdDef *modport, const Map *values, const MemberWrites &writes,
                              const PortUses &uses, const char *path_prefix)
{
    Owner *owner = Claim(port, name, unit, modport, values, path_prefix);
    if (!owner) return 0;
    char *path = Strings::concat(path_prefix ? path_prefix : elab_util::ScopePrefix(), name, ".");
    Array members(8), directions(8);
    CollectMembers(owner->unit, owner->modport, &members, &directions);
    // Without a modport every member is a port, and with a modport that has methods so is
    // every member it does not list (the interface's methods read and write any of them).
    // Such a member that the unit assigns whole (or a task it enables through the port) is
    // an output; one that nothing in the unit can drive (no function of the interface
    // assigns it, no instance is connected to it or to the whole port, no method is
    // exported) an input; any other stays inout.
    const unsigned method_modport = owner->modport && HasMethod(owner->modport);
    if (!owner->modport || method_modport) {
        Set listed(POINTER_HASH);
        for (unsigned i = 0; owner->modport && i < members.Size(); i++) listed.Insert(members.At(i));
        if (!owner->modport) {
            members.Reset();
            directions.Reset();
        }
        Array all(8), inouts(8);
        CollectMembers(owner->unit, nullptr, &all, &inouts);
        Map by_functions(STRING_HASH);
        FunctionWrites(owner->unit, &by_functions);
        const unsigned exports = ExportsMethod(owner->modport);
        for (unsigned i = 0; i < all.Size(); i++) {
            if (listed.GetItem(all.At(i))) continue;
            const char *member = static_cast<const VeriIdDef *>(all.At(i))->Name();
            const VeriExpression *write = member && uses.Analysed() ? writes.Writes(name, member) : nullptr;
            unsigned direction = DIR_INOUT;
            if (write) {
                if (write->GetClassId() == ID_VeriSelectedName) direction = DIR_OUT;
            } else if (member && uses.Analysed() && !exports && !uses.WholeUse() && !uses.ConnectsMember(member) &&
                       !by_functions.GetItem(member)) {
                direction = DIR_IN;
            }
            members.InsertLast(all.At(i));
            directions.InsertLast(reinterpret_cast<void *>((uintptr_t)direction));
        }
    }
    elab_generate::EnterScope(name, Separator());
    unsigned ok = 1;
    for (unsigned i = 0; ok && i < members.Size(); i++) {
        VeriIdDef *member = static_cast<VeriIdDef *>(members.At(i));
        unsigned direction = (unsigned)reinterpret_cast<uintptr_t>(directions.At(i));
        const VeriExpression *write = direction == DIR_IN && member->Name() ? writes.Writes(name, member->Name()) : nullptr;
        if (write) {
            char *text = Strings::concat(name, Separator(), member->Name());
            write->Warning("assignment to input '%s'", text);
            Strings::free(text);
            direction = DIR_OUT;
        }
        ok = elab_util::ElaboratePortDeclaration(netlist, member, direction);
    }
    if (ok && !owner->modport) ok = ElaborateNestedPortInstances(netlist, port, owner->unit, path);
    Strings::free(path);
    elab_generate::LeaveScope();
    return ok;
}

// Connects an interface port to the identifier of its name visible in the scope (for '.name'
// and '.*'); an error when there is none.
void ConnectImplicitly(const VeriIdDef *formal, const VeriExpression *at, VeriScope *scope)
{
    VeriIdDef *id = scope && formal->Name() ? scope->Find(formal->Name()) : nullptr;
    if (!id) {
        Refuse(at, "this interface port connection");
        return;
    }
    VeriIdRef ref(id);
    ref.SetLinefile(at->GetLinefile());
    ConnectInterfacePort(formal, &ref);
}

// One interface instance (or one element of an array of them): its members' nets, its ports
// driven by their actuals, its items elaborated under its name.
// The (interface library, parameter-value key) pairs whose instances are being elaborated,
// outermost first: an instance of one of them inside is a recursive instantiation. The key
// names the interface: an instance inside an interface names the copy its instance made.
Array *s_active_elements = nullptr;

void ElaborateInstanceElementOf(Netlist *netlist, const VeriIdDef *inst, const char *name, const VeriModule *origin,
                                const Map *values);

void ElaborateInstanceElement(Netlist *netlist, const VeriIdDef *inst, const char *name, const VeriModule *origin,
                              const Map *values)
{
    char *key = VeriNode::CreateUnitCellName(origin->Name(), values, origin, 2);
    for (unsigned i = 0; s_active_elements && i + 1 < s_active_elements->Size(); i += 2) {
        if (s_active_elements->At(i) == origin->GetLibrary() && Strings::equal(static_cast<const char *>(s_active_elements->At(i + 1)), key)) {
            inst->Error("illegal recursive %s instantiation of '%s'", VeriNode::PrintToken(origin->GetKeyword()),
                        origin->Name());
            Strings::free(key);
            return;
        }
    }
    // Nested as deep as units may be.
    const int limit = RuntimeVariables::GetInt("veri_max_hierarchy_depth");
    if ((s_active_elements && (int)(s_active_elements->Size() / 2) > limit) || !VeriNode::StackHasRoom()) {
        inst->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", origin->Name(), limit);
        Strings::free(key);
        return;
    }
    if (!s_active_elements) s_active_elements = new Array(8);
    s_active_elements->InsertLast(origin->GetLibrary());
    s_active_elements->InsertLast(key);
    ElaborateInstanceElementOf(netlist, inst, name, origin, values);
    // The next element (to the right) takes the next lower part.
    if (s_slot.position) s_slot.position--;
    s_active_elements->Remove(s_active_elements->Size() - 1);
    s_active_elements->Remove(s_active_elements->Size() - 1);
    Strings::free(key);
    if (!s_active_elements->Size()) {
        delete s_active_elements;
        s_active_elements = nullptr;
    }
}

void ElaborateInstanceElementOf(Netlist *netlist, const VeriIdDef *inst, const char *name, const VeriModule *origin,
                                const Map *values)
{
    Owner *owner = Claim(inst, name, origin, nullptr, values);
    if (!owner) return;
    const VeriModule *unit = owner->unit;
    elab_generate::EnterScope(name, ".");
    Array members(8), directions(8);
    CollectMembers(unit, nullptr, &members, &directions);
    for (unsigned i = 0; i < members.Size(); i++)
        elab_util::ElaborateDeclaration(netlist, static_cast<VeriIdDef *>(members.At(i)));
    if (MessagePrinter::ErrorCount()) {
        // After an error (in this unit): the nets only, for the names of them that follow.
        elab_generate::LeaveScope();
        return;
    }
    // Its ports by position, by name, '.name' (the identifier of that name visible at the
    // instance) and '.*' (the same for the ports not connected otherwise).
    const Array *connects = inst->GetPortConnects();
    const VeriExpression *star = nullptr;
    Set connected(POINTER_HASH);
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
        if (!c) continue;
        if (c->IsDotStar()) {
            star = c;
            continue;
        }
        const VeriIdDef *formal = c->IsDotName() ? nullptr : FormalOf(unit, c, i);
        const VeriExpression *actual = c->GetNamedFormal() ? c->GetConnection() : c;
        if (c->IsDotName() && c->GetPortName()) {
            const VeriExpression *dot = c->GetPortName();
            const VeriIdDef *dot_id = dot->GetReferencedId();
            const char *dot_name = dot_id && dot_id->Name() ? dot_id->Name() : dot->GetName();
            const VeriIdDef *port = dot_name && unit->LocalScope() ? unit->LocalScope()->FindLocal(dot_name) : nullptr;
            formal = port && port->IsPort() ? port : nullptr;
            actual = dot;
        }
        if (!formal) {
            Refuse(c, "this interface port connection");
            continue;
        }
        connected.Insert(formal);
        if (!actual && c->GetNamedFormal()) {
            ConnectImplicitly(formal, c, VeriNode::_present_scope);
            continue;
        }
        if (actual && !actual->IsPortOpen()) ConnectInterfacePort(formal, actual);
    }
    const Array *ports = unit->GetPorts();
    for (unsigned k = 0; star && ports && k < ports->Size(); k++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(ports->At(k));
        if (formal && !connected.GetItem(formal))
            ConnectImplicitly(formal, star, star->GetDotStarScope() ? star->GetDotStarScope() : VeriNode::_present_scope);
    }
    VeriScope *outer_scope = VeriNode::_present_scope;
    VeriNode::_present_scope = unit->LocalScope();
    const Array *items = unit->GetItems();
    // The defparams written in the interface and those aimed into it from outside reach the
    // instances of its items, as in a named generated scope.
    elab_defparam::EnterScope(name, items);
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *own = static_cast<const VeriModuleItem *>(items->At(i));
        if (own && own->GetClassId() != ID_VeriModport) elab_util::ElaborateUnitItem(own);
    }
    elab_defparam::LeaveScope(name);
    VeriNode::_present_scope = outer_scope;
    elab_generate::LeaveScope();
}

// The elements of an array of interface instances of several dimensions from the dimension
// given on, their names continuing the name; 0 after an error.
unsigned ElaborateElements(Netlist *netlist, const VeriIdDef *inst, const VeriRange *dim, const char *name,
                           const VeriModule *unit, const Map *values)
{
    if (!dim) {
        ElaborateInstanceElement(netlist, inst, name, unit, values);
        return 1;
    }
    int left = 0, right = 0;
    if (!dim->EvaluateWidth(&left, &right, nullptr)) return 0;
    const unsigned long long count = (unsigned long long)(left > right ? (long long)left - right : (long long)right - left) + 1;
    for (unsigned long long e = 0; e < count; e++) {
        char *element = ElementName(name, left > right ? left - (int)e : left + (int)e);
        const unsigned ok = ElaborateElements(netlist, inst, dim->GetNext(), element, unit, values);
        Strings::free(element);
        if (!ok) return 0;
    }
    return 1;
}

} // namespace

unsigned elab_interface::ElaboratePort(Netlist *netlist, VeriIdDef *port)
{
    VeriIdDef *modport = nullptr;
    const VeriModule *unit = InterfaceOf(port, &modport);
    // A generic port takes the interface of its actual; a port of an interface with
    // parameter values, the actual's values.
    const Bindings *bound = s_owners ? s_owners->bound : nullptr;
    const PortBinding *binding = bound && port->Name() ? static_cast<const PortBinding *>(bound->ports.GetValue(port->Name())) : nullptr;
    const unsigned generic = !unit;
    if (binding && !unit) unit = binding->origin;
    if (const char *unknown = !unit ? UnknownInterfaceName(port) : nullptr) {
        port->Error("'%s' is an unknown type", unknown);
        return 0;
    }
    if (!unit || (binding && binding->origin != unit)) {
        Refuse(port, "this interface port");
        return 0;
    }
    const VeriDataType *type = port->GetDataType();
    if (type && type->GetDimensions()) {
        port->Error("cannot have packed dimensions of type '%s'", unit->Name());
        return 0;
    }
    if (generic) {
        // A generic port restricted to a modport (interface.mp) takes that modport of the
        // actual's interface; one without takes the actual's modport, if any.
        const char *named = GenericModportName(port);
        const char *chosen = binding ? binding->modport : nullptr;
        if (named && chosen && !Strings::equal(named, chosen)) {
            Refuse(port, "a generic interface port of one modport connected to another modport");
            return 0;
        }
        const char *wanted = named ? named : chosen;
        modport = wanted && unit->LocalScope() ? unit->LocalScope()->FindLocal(wanted) : nullptr;
        if (wanted && (!modport || !modport->IsModportId())) {
            port->Error("modport '%s' is not defined inside interface '%s'", wanted, unit->Name());
            return 0;
        }
    }
    const Map *values = binding ? binding->values : nullptr;
    if (modport && HasMethod(modport)) {
        port->Warning("modport '%s' contains interface method; using full interface", modport->Name());
        modport->Info("'%s' is declared here", modport->Name());
    }
    MemberWrites writes(port, unit);
    const VeriScope *declared = port->GetDeclaringScope();
    const VeriIdDef *unit_id = declared ? declared->Owner() : nullptr;
    VeriModule *holder = unit_id && unit_id->IsModuleId() ? unit_id->GetModule() : nullptr;
    PortUses uses(port);
    if (holder) holder->Accept(writes);
    if (holder && modport && !HasMethod(modport)) {
        // A name through the port that reaches an instance of the interface goes outside
        // the modport: the port takes the whole interface.
        PortUses names(port);
        names.Walk(holder);
        if (InstanceOutsideModport(names, unit)) {
            port->Warning("module refers to objects outside modport '%s' via port '%s'; using full interface",
                          modport->Name(), port->Name());
            modport = nullptr;
        }
    }
    if (holder && (!modport || HasMethod(modport))) uses.Walk(holder);
    if (!port->GetDimensions())
        return ElaboratePortElement(netlist, port, KeyName(port), unit, modport, values, writes, uses);
    int left = 0, right = 0;
    unsigned long long count = 1;
    if (!elab_util::InstanceArrayRange(port, &left, &right, &count)) return 0;
    unsigned ok = 1;
    for (unsigned long long e = 0; ok && e < count; e++) {
        char *name = ElementName(KeyName(port), left > right ? left - (int)e : left + (int)e);
        ok = ElaboratePortElement(netlist, port, name, unit, modport, values, writes, uses);
        Strings::free(name);
    }
    return ok;
}

void elab_interface::ElaborateInstance(const VeriModuleItem *, const VeriIdDef *inst, const VeriModule *unit,
                                       const Map *values)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!netlist || !inst->Name() || !*inst->Name()) return;
    if (!inst->GetDimensions()) {
        SlotScope slot(1);
        ElaborateInstanceElement(netlist, inst, KeyName(inst), unit, values);
        return;
    }
    if (inst->GetDimensions()->GetNext()) {
        // Several dimensions: every element, named by all its indices (u[1][0]), all of them
        // counted against the unit's budget before any is made.
        unsigned long long total = 1;
        char *ranges = Strings::dup("");
        for (const VeriRange *dim = inst->GetDimensions(); dim; dim = dim->GetNext()) {
            int left = 0, right = 0;
            if (!dim->EvaluateWidth(&left, &right, nullptr)) {
                Strings::free(ranges);
                inst->Error("%s is not yet supported for synthesis", "this instance array range");
                return;
            }
            const unsigned long long count =
                (unsigned long long)(left > right ? (long long)left - right : (long long)right - left) + 1;
            total = total > (1ull << 40) / count ? (1ull << 40) : total * count;
            char text[48];
            snprintf(text, sizeof text, "%s%d:%d", *ranges ? "][" : "", left, right);
            char *longer = Strings::concat(ranges, text);
            Strings::free(ranges);
            ranges = longer;
        }
        if (!elab_generate::CountAgainstBudget(total)) {
            inst->Error("illegal range [%s] in array instance '%s'", ranges, inst->Name());
            Strings::free(ranges);
            return;
        }
        Strings::free(ranges);
        SlotScope slot(total);
        ElaborateElements(netlist, inst, inst->GetDimensions(), KeyName(inst), unit, values);
        return;
    }
    int left = 0, right = 0;
    unsigned long long count = 1;
    if (!elab_util::InstanceArrayRange(inst, &left, &right, &count)) return;
    SlotScope slot(count);
    for (unsigned long long e = 0; e < count; e++) {
        char *name = ElementName(KeyName(inst), left > right ? left - (int)e : left + (int)e);
        ElaborateInstanceElement(netlist, inst, name, unit, values);
        Strings::free(name);
    }
}

elab_interface::LoopIndices::LoopIndices(VeriDataFlow *flow, unsigned any_element)
    : _flow(s_index_flow), _any_element(s_any_element)
{
    s_index_flow = flow;
    s_any_element = any_element;
}

elab_interface::LoopIndices::~LoopIndices()
{
    s_index_flow = _flow;
    s_any_element = _any_element;
}

VeriIdDef *elab_interface::MemberOf(const VeriExpression *name, VeriDataFlow *flow, unsigned any_element)
{
    LoopIndices indices(flow, any_element);
    return MemberOf(name);
}

VeriIdDef *elab_interface::MemberOf(const VeriExpression *name)
{
    if (!s_owners || !name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix()) return nullptr;
    const Owner *owner = OwnerOf(name->GetPrefix());
    if (owner && owner->modport && !owner->expressions) {
        // One walk of the modport's ports per owner: a look-up per name is then constant-time.
        Owner *own = const_cast<Owner *>(owner);
        own->expressions = new Map(STRING_HASH);
        const VeriModuleItem *decl = owner->modport->GetModuleItem();
        const Array *ports = decl ? decl->GetPorts() : nullptr;
        for (unsigned i = 0; ports && i < ports->Size(); i++) {
            VeriIdDef *proto = static_cast<VeriIdDef *>(ports->At(i));
            if (IsExpressionPort(proto) && proto->Name() && !own->expressions->GetItem(proto->Name()))
                own->expressions->Insert(proto->Name(), proto);
        }
    }
    VeriIdDef *member = owner && owner->expressions
                            ? static_cast<VeriIdDef *>(const_cast<void *>(owner->expressions->GetValue(name->GetSuffix())))
                            : nullptr;
    if (owner && !member) member = owner->unit->LocalScope()->FindLocal(name->GetSuffix());
    return IsMember(member) ? member : nullptr;
}

namespace {

// The instance a name's prefix names (u.W, u[1].W): the prefix, whether it indexes an array of
// instances, the instance identifier, its instantiation and the instantiated unit (each null
// when the prefix names no instantiation).
struct NamedInstance {
    const VeriExpression *prefix = nullptr;
    unsigned indexed = 0;
    const VeriIdDef *inst = nullptr;
    const VeriModuleInstantiation *instantiation = nullptr;
    const VeriModule *unit = nullptr;
};

NamedInstance InstanceNamedBy(const VeriExpression *name)
{
    NamedInstance named;
    named.prefix = name->GetPrefix();
    const VeriExpression *prefix = named.prefix;
    named.indexed = prefix && (prefix->GetClassId() == ID_VeriIndexedId || prefix->GetClassId() == ID_VeriIndexedMemoryId);
    const VeriExpression *base = named.indexed ? prefix->GetPrefix() : prefix;
    named.inst = base && base->GetClassId() == ID_VeriIdRef ? base->GetReferencedId() : nullptr;
    const VeriModuleItem *item = named.inst && named.inst->IsInst() ? named.inst->GetModuleItem() : nullptr;
    named.instantiation =
        item && item->GetClassId() == ID_VeriModuleInstantiation ? static_cast<const VeriModuleInstantiation *>(item) : nullptr;
    named.unit = named.instantiation ? named.instantiation->GetInstantiatedUnit() : nullptr;
    return named;
}

// For a name of a parameter or type (u.W, u[1].W, u.data_t) of an interface instance (or an
// element of an array of them, picked by a constant) with parameter values whose nets are not
// made yet (a declaration sized by it before the instance): the instance's copy of the
// interface, made now with its values and taken over by the instance when it is elaborated.
// Null (refused when nothing else was) for any other instance named before it.
const Owner *EarlyOwner(const VeriExpression *name)
{
    const NamedInstance named = InstanceNamedBy(name);
    const VeriExpression *prefix = named.prefix;
    const unsigned indexed = named.indexed;
    const VeriIdDef *inst = named.inst;
    const VeriModuleInstantiation *instantiation = named.instantiation;
    const VeriModule *unit = named.unit;
    if (!unit || !unit->IsInterface() || !instantiation->GetParamValues() || !instantiation->GetParamValues()->Size())
        return nullptr;
    const VeriIdDef *found = unit->LocalScope() ? unit->LocalScope()->FindLocal(name->GetSuffix()) : nullptr;
    if (!found || (!found->IsParam() && found->GetClassId() != ID_VeriTypeId)) return nullptr;
    // An instance of the unit's own scope (named from there or from a generated scope in it),
    // or of the present generated scope: the path it is elaborated under.
    const VeriScope *declared = inst->GetDeclaringScope();
    const unsigned at_unit = declared && declared->Owner() && declared->Owner()->IsModuleId();
    const unsigned here = declared && declared == VeriNode::_present_scope;
    // An element of an array, by a constant index within its range in every dimension.
    char *element = nullptr;
    const VeriRange *dims = inst->GetDimensions();
    if (indexed && dims) {
        Array single(1);
        const Array *indexes = prefix->GetIndexes();
        if (prefix->GetClassId() == ID_VeriIndexedId) {
            single.InsertLast(const_cast<VeriExpression *>(prefix->GetDimensions()));
            indexes = &single;
        }
        unsigned ok = indexes ? 1 : 0;
        const VeriRange *dim = dims;
        for (unsigned i = 0; ok && i < indexes->Size(); i++, dim = dim->GetNext()) {
            const VeriExpression *index = static_cast<const VeriExpression *>(indexes->At(i));
            int left = 0, right = 0;
            long long value = 0;
            ok = dim && index && !index->IsRange() && dim->EvaluateWidth(&left, &right, nullptr) &&
                 elab_util::ConstantInteger(index, &value) && value >= (left < right ? left : right) &&
                 value <= (left < right ? right : left);
        }
        if (ok && !dim) element = PathOf(prefix);
    }
    if ((!at_unit && !here) || (dims || indexed ? !element : 0) || !inst->Name()) {
        Strings::free(element);
        // After an error the instance may not have been elaborated: nothing more to report.
        if (!MessagePrinter::ErrorCount()) Refuse(name, "a parameter of an interface instance named before the instance");
        return nullptr;
    }
    const unsigned errors = MessagePrinter::ErrorCount();
    Map *values = elab_util::InstanceParameterValues(instantiation, unit, inst);
    Owner *owner = MessagePrinter::ErrorCount() == errors
                       ? Claim(inst, element ? element : KeyName(inst), unit, nullptr, values, at_unit ? "" : nullptr)
                       : nullptr;
    Strings::free(element);
    elab_util::DeleteInstanceParameterValues(values);
    if (owner) owner->early = 1;
    return owner;
}

} // namespace

VeriIdDef *elab_interface::TypeOf(const VeriExpression *name)
{
    if (!s_owners || !name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix()) return nullptr;
    const Owner *owner = OwnerOf(name->GetPrefix());
    if (!owner) owner = EarlyOwner(name);
    VeriIdDef *type = owner ? owner->unit->LocalScope()->FindLocal(name->GetSuffix()) : nullptr;
    return type && (type->GetClassId() == ID_VeriTypeId || (type->IsParam() && type->IsTypeParam())) ? type : nullptr;
}

VeriIdDef *elab_interface::FunctionOf(const VeriExpression *name)
{
    if (!s_owners || !name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix()) return nullptr;
    const Owner *owner = OwnerOf(name->GetPrefix());
    VeriIdDef *function = owner ? owner->unit->LocalScope()->FindLocal(name->GetSuffix()) : nullptr;
    return function && (function->IsFunction() || function->IsLetId()) ? function : nullptr;
}

VeriIdDef *elab_interface::TaskOf(const VeriExpression *name)
{
    if (!s_owners || !name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix()) return nullptr;
    const Owner *owner = OwnerOf(name->GetPrefix());
    VeriIdDef *task = owner ? owner->unit->LocalScope()->FindLocal(name->GetSuffix()) : nullptr;
    return task && (task->IsTask() || task->IsFunction()) ? task : nullptr;
}

namespace {

// For a name of a parameter (k.P, k[1].P) of an interface instance without parameter values
// whose nets are not made yet: the interface's own parameter, which has its declared value
// there. (When the interface is analysed after the unit, the name's suffix is not bound.)
VeriIdDef *DeclaredParameter(const VeriExpression *name)
{
    const NamedInstance named = InstanceNamedBy(name);
    const VeriModuleInstantiation *instantiation = named.instantiation;
    const VeriModule *unit = named.unit;
    if (!unit || !unit->IsInterface() || !unit->LocalScope() ||
        (instantiation->GetParamValues() && instantiation->GetParamValues()->Size()))
        return nullptr;
    return unit->LocalScope()->FindLocal(name->GetSuffix());
}

} // namespace

VeriIdDef *elab_interface::ParameterOf(const VeriExpression *name)
{
    if (!s_units || !name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix()) return nullptr;
    const VeriExpression *prefix = name->GetPrefix();
    const Owner *owner = OwnerOf(prefix);
    if (!owner) owner = EarlyOwner(name);
    VeriIdDef *param = owner ? owner->unit->LocalScope()->FindLocal(name->GetSuffix()) : DeclaredParameter(name);
    return param && param->IsParam() && !param->IsTypeParam() ? param : nullptr;
}

namespace {

// Whether two types lay out their bits alike (ranges, element widths, sign): a name read with
// one of them selects the same bits of a value of the other. Null matches only null.
unsigned SameShape(const VeriConstraint *a, const VeriConstraint *b)
{
    for (unsigned depth = 0; a && b && depth < 64; depth++) {
        if (a->NumOfBits() != b->NumOfBits() || a->IsSigned() != b->IsSigned() ||
            a->IsArrayConstraint() != b->IsArrayConstraint() || a->IsRecordConstraint() != b->IsRecordConstraint())
            return 0;
        if (!a->IsArrayConstraint()) return 1;
        if (a->Left() != b->Left() || a->Right() != b->Right()) return 0;
        a = a->GetElementConstraint();
        b = b->GetElementConstraint();
    }
    return !a && !b;
}

} // namespace

void elab_interface::KeepScopeValues(const VeriScope *scope)
{
    if (!scope) return;
    if (!s_owners) s_owners = new Owners;
    IndexValues *indices = nullptr;  // made for the first parameter
    MapIterator ids;
    for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        const VeriValue *value = id && id->GetDeclaringScope() == scope ? id->GetElaboratedValue() : nullptr;
        // A value parameter of the scope (a localparam of a loop iteration) is read by its path
        // from outside with the value it has here; its own reads report what is wrong with it.
        const unsigned param = !value && id && id->GetDeclaringScope() == scope && id->Name() && id->IsParam() &&
                               !id->IsTypeParam();
        if ((!value && !param) || !id->Name()) continue;
        char *path = Strings::concat(elab_util::ScopePrefix(), id->Name());
        if (s_owners->scoped.GetItem(path)) {
            Strings::free(path);
            continue;
        }
        if (param) {
            if (!indices) {
                indices = new IndexValues;
                const Array &loops = elab_generate::LoopIndices();
                for (unsigned k = 0; k < loops.Size(); k++) {
                    const VeriIdDef *index = static_cast<const VeriIdDef *>(loops.At(k));
                    const VeriBaseValue *held = index ? VeriParamValueTable::GetValue(index) : nullptr;
                    if (held && !indices->values.GetItem(index)) indices->values.Insert(index, held->Copy());
                }
            }
            indices->users++;
            // A read before the scope was elaborated took the value already.
            if (MapItem *early = s_owners->forward.GetItem(path)) {
                Forward *ahead = static_cast<Forward *>(const_cast<void *>(early->Value()));
                char *key = static_cast<char *>(const_cast<void *>(early->Key()));
                s_owners->forward.Remove(path);
                Strings::free(key);
                if (ahead->id != id) Refuse(ahead->at, "a name into a generated scope elaborated later, of another type there");
                delete ahead->value;
                delete ahead->type;
                delete ahead;
            }
            s_owners->scoped.Insert(path, new ScopeValue{id, nullptr, nullptr, indices});
            continue;
        }
        VeriConstraint *type = id->CreateConstraintDispatch(nullptr, nullptr, 0);
        s_owners->scoped.Insert(path, new ScopeValue{id, value->Copy(), type});
        // A name read before the scope was elaborated takes these nets.
        MapItem *early = s_owners->forward.GetItem(path);
        if (!early) continue;
        Forward *ahead = static_cast<Forward *>(const_cast<void *>(early->Value()));
        char *key = static_cast<char *>(const_cast<void *>(early->Key()));
        s_owners->forward.Remove(path);
        Strings::free(key);
        if (ahead->value->Size() != value->Size() || !SameShape(ahead->type, type)) {
            Refuse(ahead->at, "a name into a generated scope elaborated later, of another type there");
        } else {
            for (unsigned k = 0; k < value->Size(); k++) {
                Net *net = value->GetNet(k);
                Net *fresh = ahead->value->GetNet(k);
                if (net && fresh) net->Merge(fresh);
            }
        }
        delete ahead->value;
        delete ahead->type;
        delete ahead;
    }
}

namespace {

// Whether the scope is a generated scope of the unit being elaborated (not a unit's own, nor a
// structure's members).
unsigned IsGeneratedScopeOfUnit(const VeriScope *scope)
{
    // (The scope of a generate block need not lead up to the unit's: its unit tells.)
    const VeriScope *unit = VeriNode::_present_scope ? VeriNode::_present_scope->GetContainingModuleScope() : nullptr;
    if (!unit) {
        unit = VeriNode::_present_scope;
        while (unit && unit->Owner() && !unit->Owner()->IsModuleId() && unit->Upper()) unit = unit->Upper();
    }
    if (!scope || scope == unit) return 0;
    for (const VeriScope *up = scope; up; up = up->Upper()) {
        if (up == unit) return 1;
        if (up->Owner() && up->Owner()->IsModuleId()) return 0;
    }
    return 0;
}

// The scope of a block labelled label among the branches of the if and case generates of the
// items (and of generate regions) that declares member; its label in *label_id; null for none.
VeriScope *BranchBlockScope(const Array *items, const char *label, const char *member, VeriIdDef **label_id,
                            unsigned depth, unsigned any_kind = 0)
{
    if (!items || !label || !member || depth > 16) return nullptr;
    for (unsigned i = 0; i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        Array branches(2);
        if (item && item->GetClassId() == ID_VeriGenerateConstruct) {
            if (VeriScope *found = BranchBlockScope(item->GetItems(), label, member, label_id, depth + 1, any_kind))
                return found;
            continue;
        }
        for (const VeriModuleItem *chain = item; chain && chain->GetClassId() == ID_VeriGenerateConditional;) {
            const VeriGenerateConditional *conditional = static_cast<const VeriGenerateConditional *>(chain);
            branches.InsertLast(conditional->GetThenItem());
            chain = conditional->GetElseItem();
            if (chain && chain->GetClassId() != ID_VeriGenerateConditional) branches.InsertLast(const_cast<VeriModuleItem *>(chain));
        }
        if (item && item->GetClassId() == ID_VeriGenerateCase) {
            const Array *cases = static_cast<const VeriGenerateCase *>(item)->GetCaseItems();
            for (unsigned j = 0; cases && j < cases->Size(); j++) {
                const VeriGenerateCaseItem *c = static_cast<const VeriGenerateCaseItem *>(cases->At(j));
                if (c) branches.InsertLast(c->GetItem());
            }
        }
        for (unsigned j = 0; j < branches.Size(); j++) {
            const VeriModuleItem *branch = static_cast<const VeriModuleItem *>(branches.At(j));
            if (!branch || branch->GetClassId() != ID_VeriGenerateBlock) continue;
            const VeriGenerateBlock *block = static_cast<const VeriGenerateBlock *>(branch);
            VeriIdDef *own = block->GetId();
            const char *name = own ? (own->GetOriginalName() ? own->GetOriginalName() : own->Name()) : nullptr;
            VeriScope *inner = block->LocalScope();
            // any_kind 2 asks for a block of that label alone.
            VeriIdDef *declared = name && Strings::equal(name, label) && inner ? any_kind == 2 ? own : inner->FindLocal(member)
                                                                                : nullptr;
            if (declared && (any_kind || declared->IsNet() || declared->IsVar())) {
                *label_id = own;
                return inner;
            }
        }
    }
    return nullptr;
}

// The scope of a block labelled label of an if or case generate among items: the branch that
// declares member, else any branch of that label (none declares it); its label in *label_id;
// null for none.
VeriScope *LabelledBranchScope(const Array *items, const char *label, const char *member, VeriIdDef **label_id)
{
    if (VeriScope *inner = BranchBlockScope(items, label, member, label_id, 0, 1)) return inner;
    return BranchBlockScope(items, label, "", label_id, 0, 2);
}

// The scope of a block labelled label of an if or case generate in the generate loop of
// loop_label (the b of g[1].b.x) that declares member; its label in *label_id; null for none.
VeriScope *LoopBranchScope(const VeriIdDef *loop_label, const char *label, const char *member, VeriIdDef **label_id)
{
    const VeriModuleItem *loop = loop_label ? loop_label->GetModuleItem() : nullptr;
    if (!loop || loop->GetClassId() != ID_VeriGenerateFor) return nullptr;
    return BranchBlockScope(loop->GetItems(), label, member, label_id, 0, 1);
}

// The selected steps of a name into generated scopes (g[1].h[0].x), last step first, in chain;
// its first identifier reference; null when the name is not such a chain.
const VeriExpression *NameChain(const VeriExpression *name, Array &chain)
{
    const VeriExpression *base = name;
    for (; base && base->GetClassId() != ID_VeriIdRef; base = base->GetPrefix()) {
        if (base->GetClassId() == ID_VeriSelectedName) chain.InsertLast(const_cast<VeriExpression *>(base));
        else if (base->GetClassId() != ID_VeriIndexedId) return nullptr;
    }
    return base;
}

// The identifier the steps of chain reach block by block from id, the declaration of base; with
// no id, base is taken as the label of a block of an if or case generate of unit (branches of the
// kinds any_kind admits). Null for none.
VeriIdDef *DeclaredAlong(const Array &chain, const VeriExpression *base, VeriIdDef *id, const VeriModule *unit,
                         unsigned any_kind)
{
    VeriScope *first = nullptr;
    if (!id && base && base->GetName() && chain.Size() && unit) {
        const VeriExpression *step = static_cast<const VeriExpression *>(chain.At(chain.Size() - 1));
        first = BranchBlockScope(unit->GetItems(), base->GetName(), step->GetSuffix(), &id, 0, any_kind);
    }
    for (unsigned k = chain.Size(); id && k-- > 0;) {
        const VeriExpression *step = static_cast<const VeriExpression *>(chain.At(k));
        VeriScope *inner = first ? first : id->LocalScope();
        first = nullptr;
        VeriIdDef *found = inner && step->GetSuffix() ? inner->FindLocal(step->GetSuffix()) : nullptr;
        if (!found && k)
            first = LoopBranchScope(id, step->GetSuffix(), static_cast<const VeriExpression *>(chain.At(k - 1))->GetSuffix(), &found);
        id = found;
    }
    return id;
}

// The identifier a name into generated scopes (g[1].h[0].x) is declared as, looked up block by
// block from the present scope; null for none.
VeriIdDef *DeclaredIn(const VeriExpression *name)
{
    Array chain(4);
    const VeriExpression *base = NameChain(name, chain);
    if (!base) return nullptr;
    VeriScope *scope = VeriNode::_present_scope;
    VeriIdDef *id = scope && base->GetName() ? scope->Find(base->GetName()) : nullptr;
    // (From a generated scope too: its unit's generate branches.)
    const VeriIdDef *unit_id = scope ? scope->GetContainingModule() : nullptr;
    const VeriModule *unit = unit_id && unit_id->IsModuleId() ? unit_id->GetModule() : nullptr;
    return DeclaredAlong(chain, base, id, unit, 1);
}

// Whether a generate block or loop label opens a generated scope that names are looked up in.
const VeriScope *GeneratedScopeOf(const VeriIdDef *id)
{
    const VeriScope *scope = id && id->IsBlockId() ? id->LocalScope() : nullptr;
    return scope && (scope->GetFlags() & 2u) ? scope : nullptr;
}

} // namespace

VeriIdDef *elab_interface::DeclaredThroughScopes(const VeriExpression *name, const VeriModule *unit)
{
    Array chain(4);
    const VeriExpression *base = NameChain(name, chain);
    return base ? DeclaredAlong(chain, base, base->GetId(), unit, 1) : nullptr;
}

unsigned elab_interface::ReportUndeclaredInScope(const VeriExpression *name)
{
    Array chain(4);
    const VeriExpression *base = name;
    for (; base && base->GetClassId() != ID_VeriIdRef; base = base->GetPrefix()) {
        if (base->GetClassId() == ID_VeriSelectedName) chain.InsertLast(const_cast<VeriExpression *>(base));
        else if (base->GetClassId() != ID_VeriIndexedId && base->GetClassId() != ID_VeriIndexedMemoryId) return 0;
    }
    VeriScope *scope = VeriNode::_present_scope;
    if (!base || !scope || !base->GetName() || !chain.Size()) return 0;
    const VeriIdDef *id = scope->Find(base->GetName());
    const VeriScope *inner = GeneratedScopeOf(id);
    if (!inner && (!id || id->IsBlockId())) {
        // The label of blocks of if and case generates of the unit.
        const VeriIdDef *unit_id = scope->GetContainingModule();
        const VeriModule *unit = unit_id ? unit_id->GetModule() : nullptr;
        const VeriExpression *step = static_cast<const VeriExpression *>(chain.At(chain.Size() - 1));
        VeriIdDef *label = nullptr;
        inner = unit ? LabelledBranchScope(unit->GetItems(), base->GetName(), step->GetSuffix(), &label) : nullptr;
        if (inner) id = label;
    }
    for (unsigned k = chain.Size(); inner && k-- > 0;) {
        const VeriExpression *step = static_cast<const VeriExpression *>(chain.At(k));
        const char *suffix = step->GetSuffix();
        if (!suffix) return 0;
        const VeriIdDef *next = inner->FindLocal(suffix);
        const VeriScope *branch = nullptr;
        if (!next && k) {
            // The label of blocks of if and case generates in a loop or a block (g[1].b.x): the
            // scope they sit in does not declare it.
            const VeriModuleItem *owner = id->GetModuleItem();
            const unsigned cls = owner ? owner->GetClassId() : 0;
            VeriIdDef *label = nullptr;
            if (cls == ID_VeriGenerateFor || cls == ID_VeriGenerateBlock)
                branch = LabelledBranchScope(owner->GetItems(), suffix,
                                             static_cast<const VeriExpression *>(chain.At(k - 1))->GetSuffix(), &label);
            if (branch) next = label;
        }
        if (!next) {
            const char *owner = id->GetOriginalName() ? id->GetOriginalName() : id->Name();
            name->Error("'%s' is not declared under prefix '%s'", suffix, owner);
            return 1;
        }
        id = next;
        inner = branch ? branch : GeneratedScopeOf(id);
    }
    return 0;
}

namespace {

// The loop index parameters of the loop scopes a name into generated scopes passes
// (g[1].h[0].k), each with the constant index the name gives it; 0 when some index is not
// constant or some loop scope has no index parameter.
unsigned ForwardIndices(const VeriExpression *name, Array *params, Array *values)
{
    Array steps(4);
    const VeriExpression *base = name;
    for (; base && base->GetClassId() != ID_VeriIdRef; base = base->GetPrefix()) steps.InsertLast(const_cast<VeriExpression *>(base));
    VeriScope *scope = VeriNode::_present_scope;
    const VeriIdDef *id = base && scope && base->GetName() ? scope->Find(base->GetName()) : nullptr;
    const VeriScope *branch = nullptr;
    for (unsigned k = steps.Size(); id && k-- > 0;) {
        const VeriExpression *step = static_cast<const VeriExpression *>(steps.At(k));
        const VeriScope *inner = branch ? branch : id->LocalScope();
        branch = nullptr;
        if (!inner) return 0;
        if (step->GetClassId() == ID_VeriSelectedName) {
            VeriIdDef *found = step->GetSuffix() ? inner->FindLocal(step->GetSuffix()) : nullptr;
            // A block of an if or case generate in the loop (g[1].b.k).
            const VeriExpression *next = k ? static_cast<const VeriExpression *>(steps.At(k - 1)) : nullptr;
            if (!found && next && next->GetClassId() == ID_VeriSelectedName)
                branch = LoopBranchScope(id, step->GetSuffix(), next->GetSuffix(), &found);
            id = found;
            continue;
        }
        const VeriExpression *index = step->GetClassId() == ID_VeriIndexedId ? step->GetDimensions() : nullptr;
        VeriIdDef *param = nullptr;
        MapIterator ids;
        for (ids.First(inner->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
            VeriIdDef *local = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
            if (local && local->IsGenerateLoopIndexParam()) param = local;
        }
        VeriBaseValue *value = param && index && !index->IsRange() ? index->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
        if (!value) return 0;
        params->InsertLast(param);
        values->InsertLast(value);
    }
    return id != nullptr;
}

// The value of a parameter of a generated scope elaborated later (g[1].k before the loop),
// evaluated under the loop indices the name gives; kept as a forward name, so that a scope
// never elaborated is reported. Null when it is no constant.
const VeriValue *ForwardParameter(const VeriExpression *name, const char *path, VeriIdDef *target, VeriIdDef **id,
                                  const VeriConstraint **type)
{
    Array params(2), values(2);
    VeriValue *value = nullptr;
    VeriConstraint *declared = nullptr;
    if (ForwardIndices(name, &params, &values)) value = EvaluateAtIndices(target, params, values, &declared);
    for (unsigned k = 0; k < values.Size(); k++) delete static_cast<VeriBaseValue *>(values.At(k));
    if (!value || !value->IsConstant()) {
        delete value;
        delete declared;
        return nullptr;
    }
    s_owners->forward.Insert(Strings::dup(path), new Forward{target, value, name, declared, *elab_util::ScopePrefix() ? 1u : 0u});
    *id = target;
    if (type) *type = declared;
    return value;
}

// Whether a name's first identifier is the unit's own (its name, or a label the unit's scope
// declares), or a label of a block of an if or case generate of the unit: from any scope of
// the unit, its path is the one written.
unsigned IsNamedFromUnit(const VeriExpression *name)
{
    Array chain(4);
    const VeriExpression *base = NameChain(name, chain);
    VeriScope *scope = VeriNode::_present_scope;
    if (!base || !scope || !base->GetName()) return 0;
    const VeriIdDef *unit_id = scope->GetContainingModule();
    const VeriScope *unit_scope = unit_id && unit_id->GetModule() ? unit_id->GetModule()->LocalScope() : nullptr;
    const VeriIdDef *id = scope->Find(base->GetName());
    if (!id) return 1;  // looked up among the unit's generate branches (DeclaredIn)
    return id == unit_id || (unit_scope && id->GetDeclaringScope() == unit_scope);
}

// The type of a net or variable of loop iterations elaborated later (owned), built while each
// loop index the name passes holds the value the name gives it (g[1].w of `wire [i+1:i] w`);
// null when the name passes no loop index, or gives one no constant.
VeriConstraint *TypeAtIndices(const VeriExpression *name, const VeriIdDef *target)
{
    Array params(2), values(2);
    VeriConstraint *type = nullptr;
    if (ForwardIndices(name, &params, &values) && params.Size()) {
        Array held(params.Size());
        for (unsigned k = 0; k < params.Size(); k++) {
            const VeriIdDef *index = static_cast<const VeriIdDef *>(params.At(k));
            held.InsertLast(VeriParamValueTable::GetValue(index));
            VeriParamValueTable::Register(index, static_cast<VeriBaseValue *>(values.At(k)), nullptr, 0);
        }
        MessagePrinter::BeginSuppression();
        type = target->CreateConstraintDispatch(nullptr, nullptr, 0);
        MessagePrinter::EndSuppression();
        for (unsigned k = params.Size(); k-- > 0;) {
            const VeriIdDef *index = static_cast<const VeriIdDef *>(params.At(k));
            VeriBaseValue *before = static_cast<VeriBaseValue *>(held.At(k));
            if (before) VeriParamValueTable::Register(index, before, nullptr, 0);
            else if (Map *local = VeriParamValueTable::GetLocalValues()) local->Remove(index);
        }
    }
    for (unsigned k = 0; k < values.Size(); k++) delete static_cast<VeriBaseValue *>(values.At(k));
    if (type && (type->IsDynamic() || !type->NumOfBits())) {
        delete type;
        type = nullptr;
    }
    return type;
}

// Fresh nets for a name into a generated scope that is elaborated later (g[1].x before the
// loop; from inside another generated scope, a name from the unit), the same for every read of
// the path; null for any other name.
const VeriValue *ForwardValue(const VeriExpression *name, const char *path, VeriIdDef **id, const VeriConstraint **type)
{
    VeriIdDef *target = name->GetId() ? name->GetId() : DeclaredIn(name);
    if ((*elab_util::ScopePrefix() && !IsNamedFromUnit(name)) || !target || target->IsTypeParam() ||
        (!target->IsNet() && !target->IsVar() && !target->IsParam()) || target->IsVariableBit25() ||
        !IsGeneratedScopeOfUnit(target->GetDeclaringScope()))
        return nullptr;
    if (const Forward *ahead = static_cast<const Forward *>(s_owners->forward.GetValue(path))) {
        *id = ahead->id;
        if (type) *type = ahead->type;
        return ahead->value;
    }
    if (target->IsParam()) return ForwardParameter(name, path, target, id, type);
    // Through loop iterations: the type their indices give it.
    VeriConstraint *declared = TypeAtIndices(name, target);
    elab_util::IdShape shape;
    if (declared) {
        shape.width = declared->NumOfBits();
        shape.is_signed = declared->IsSigned();
    } else if (!elab_util::ShapeOf(target, &shape)) {
        shape.width = 0;
    }
    Array *nets = shape.width ? rtl_value::FreshNets(shape.width) : nullptr;
    if (!nets) {
        delete declared;
        return nullptr;
    }
    VeriValue *value = new VeriNonConstVal(nets);
    if (shape.is_signed) value->SetSigned();
    if (!declared) declared = target->CreateConstraintDispatch(nullptr, nullptr, 0);
    s_owners->forward.Insert(Strings::dup(path), new Forward{target, value, name, declared, *elab_util::ScopePrefix() ? 1u : 0u});
    *id = target;
    if (type) *type = declared;
    return value;
}

} // namespace

VeriConstraint *elab_interface::LaterScopeType(const VeriExpression *name, const VeriIdDef *target)
{
    return TypeAtIndices(name, target);
}

const VeriValue *elab_interface::FindScopeValue(const VeriExpression *name, VeriIdDef **id, const VeriConstraint **type,
                                                unsigned *forward)
{
    if (type) *type = nullptr;
    if (forward) *forward = 0;
    if (!s_units || !name || name->GetClassId() != ID_VeriSelectedName) return nullptr;
    if (!s_owners) s_owners = new Owners;
    char *path = PathOf(name);
    if (!path) return nullptr;
    // A path from the unit's own name (`top.g[1].x` in top) starts at the unit.
    const VeriExpression *first = name;
    while (first->GetPrefix()) first = first->GetPrefix();
    const VeriIdDef *unit_id = first->GetClassId() == ID_VeriIdRef ? first->GetReferencedId() : nullptr;
    const VeriIdDef *present = VeriNode::_present_scope ? VeriNode::_present_scope->GetContainingModule() : nullptr;
    const char *dot = unit_id && unit_id == present ? strchr(path, '.') : nullptr;
    if (dot) {
        char *below = Strings::dup(dot + 1);
        Strings::free(path);
        path = below;
    }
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
    if (!kept) {
        const VeriValue *early = ForwardValue(name, path, id, type);
        if (forward) *forward = early ? 1 : 0;
        Strings::free(path);
        return early;
    }
    Strings::free(path);
    ScopeValue *found = const_cast<ScopeValue *>(kept);
    if (found->indices) SettleParameter(found);
    *id = kept->id;
    if (type) *type = kept->type;
    return kept->value;
}

void elab_interface::NoteForwardRead(const VeriValue *value)
{
    MapIterator names;
    for (names.First(s_owners && value ? &s_owners->forward : nullptr); MapItem *item = names.Item(); names.Next()) {
        Forward *ahead = static_cast<Forward *>(const_cast<void *>(item->Value()));
        if (ahead->value == value) ahead->read = 1;
    }
}

const void *elab_interface::PresentScopeValues() { return s_owners; }

const VeriValue *elab_interface::KeptNetValue(const void *scope_values, const char *path, const VeriIdDef **id,
                                              const VeriConstraint **type)
{
    const Owners *owners = static_cast<const Owners *>(scope_values);
    const ScopeValue *kept = owners && path ? static_cast<const ScopeValue *>(owners->scoped.GetValue(path)) : nullptr;
    if (!kept || !kept->id || kept->indices || (!kept->id->IsNet() && !kept->id->IsVar())) return nullptr;
    if (id) *id = kept->id;
    if (type) *type = kept->type;
    return kept->value;
}

char *elab_interface::PathText(const VeriExpression *name) { return PathOf(name); }

char *elab_interface::BindTargetText(const VeriExpression *name, unsigned *rooted)
{
    *rooted = 0;
    if (char *text = PathText(name)) return text;
    char *printed = name ? name->PrettyPrintToString() : nullptr;
    if (printed && !strncmp(printed, "$root.", 6)) {
        char *rest = Strings::dup(printed + 6);
        Strings::free(printed);
        *rooted = 1;
        return rest;
    }
    Strings::free(printed);
    return nullptr;
}

const VeriConstraint *elab_interface::ScopeTypeOf(const VeriExpression *name)
{
    if (!s_units || !name || name->GetClassId() != ID_VeriSelectedName || MemberOf(name)) return nullptr;
    VeriIdDef *id = nullptr;
    const VeriConstraint *type = nullptr;
    return FindScopeValue(name, &id, &type) ? type : nullptr;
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

namespace {

// The owner an interface port actual stands for: an interface port or instance, an element
// of an array of them, or one with a modport (u.dst); null for none.
const Owner *ActualOwner(const VeriExpression *actual)
{
    if (const Owner *owner = OwnerOf(actual)) return owner;
    if (actual->GetClassId() != ID_VeriSelectedName || !actual->GetSuffix()) return nullptr;
    const Owner *owner = OwnerOf(actual->GetPrefix());
    const VeriIdDef *modport = owner ? owner->unit->LocalScope()->FindLocal(actual->GetSuffix()) : nullptr;
    return modport && modport->IsModportId() ? owner : nullptr;
}

// The modport an interface port actual of owner selects (u.dst gives "dst"); null for none.
const char *ActualModportName(const VeriExpression *actual, const Owner *owner)
{
    if (!owner || actual->GetClassId() != ID_VeriSelectedName || !actual->GetSuffix() || OwnerOf(actual) == owner)
        return nullptr;
    const VeriIdDef *modport = owner->unit->LocalScope()->FindLocal(actual->GetSuffix());
    return modport && modport->IsModportId() ? modport->Name() : nullptr;
}

// The element indices of an array of interface ports (named name) the child has ports for
// ("m[2].req"), in port order; 0 when its ports do not come element by element.
unsigned ElementIndices(const Netlist *child, const char *name, Array *indices)
{
    const size_t length = strlen(name);
    const char *separator = Separator();
    const size_t separator_length = strlen(separator);
    MapIterator ports;
    for (ports.First(child->GetPorts()); MapItem *item = ports.Item(); ports.Next()) {
        const Port *port = static_cast<const Port *>(item->Value());
        const char *text = port && port->Bus() ? port->Bus()->Name() : port ? port->Name() : nullptr;
        if (!text || strncmp(text, name, length) || text[length] != '[') continue;
        char *end = nullptr;
        const long index = strtol(text + length + 1, &end, 10);
        if (end == text + length + 1 || *end != ']' || strncmp(end + 1, separator, separator_length) ||
            index < -0x7fffffffl || index > 0x7fffffffl)
            continue;
        const unsigned size = indices->Size();
        if (size && (int)(intptr_t)indices->At(size - 1) == (int)index) continue;
        for (unsigned k = 0; k < size; k++)
            if ((int)(intptr_t)indices->At(k) == (int)index) return 0;
        indices->InsertLast(reinterpret_cast<void *>((intptr_t)index));
    }
    return 1;
}

// The name of the modport an interface port formal takes with the actual of owner: its own,
// the one a generic port names, the actual's; null for none.
const char *ModportNameFor(const VeriIdDef *formal, const VeriExpression *actual, const Owner *owner)
{
    VeriIdDef *modport = nullptr;
    if (InterfaceOf(formal, &modport)) return modport ? modport->Name() : nullptr;
    if (const char *named = GenericModportName(formal)) return named;
    if (const char *chosen = ActualModportName(actual, owner)) return chosen;
    return owner->modport && OwnerOf(actual) == owner ? owner->modport->Name() : nullptr;
}

// An actual naming an array of interface instances or ports of one dimension: the array
// (a), the last dimension of one of several with the others indexed (a[1][0] of a[2][2][4]),
// or a slice of that dimension (a[1:2], a[0+:2], a[1][2:3]). The path its elements' names
// continue ("a", "a[1][0]") and the bounds of the elements it names, left first, in the
// direction the dimension is declared in; null for any other actual, and (with *outside set)
// for a slice beyond the declared range or against its direction.
char *ActualArray(const VeriExpression *actual, int *left, int *right, unsigned long long *count,
                  unsigned *outside = nullptr)
{
    const unsigned cls = actual->GetClassId();
    const VeriExpression *base = cls == ID_VeriIdRef ? actual : actual->GetPrefix();
    const VeriIdDef *id = base && base->GetClassId() == ID_VeriIdRef ? base->GetReferencedId() : nullptr;
    unsigned indexed = 0;
    const VeriExpression *last = nullptr;
    if (cls == ID_VeriIndexedId) {
        indexed = 1;
        last = actual->GetDimensions();
    } else if (cls == ID_VeriIndexedMemoryId) {
        indexed = actual->GetIndexes() ? actual->GetIndexes()->Size() : 0;
        last = indexed ? static_cast<const VeriExpression *>(actual->GetIndexes()->At(indexed - 1)) : nullptr;
    } else if (cls != ID_VeriIdRef) {
        return nullptr;
    }
    const VeriExpression *slice = last && last->IsRange() ? last : nullptr;
    if (slice) indexed--;
    const VeriRange *dim = id ? id->GetDimensions() : nullptr;
    for (unsigned k = 0; dim && k < indexed; k++) dim = dim->GetNext();
    if (!dim || dim->GetNext() || !dim->EvaluateWidth(left, right, nullptr)) return nullptr;
    if (slice) {
        // The slice's bounds, within the declared ones and (for a:b) in their direction.
        long long a = 0, b = 0;
        if (!elab_util::ConstantInteger(slice->GetLeft(), &a) || !elab_util::ConstantInteger(slice->GetRight(), &b))
            return nullptr;
        const unsigned token = slice->GetRangeToken();
        const unsigned down = *left > *right;
        long long low = 0, high = 0;
        if (token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) {
            if (b < 1 || b > 0x7fffffffll) return nullptr;
            low = token == VERI_PARTSELECT_UP ? a : a - b + 1;
            high = low + b - 1;
        } else {
            low = a < b ? a : b;
            high = a < b ? b : a;
        }
        const long long min = down ? *right : *left, max = down ? *left : *right;
        if (low < min || high > max || (token != VERI_PARTSELECT_UP && token != VERI_PARTSELECT_DOWN && a != b &&
                                        *left != *right && (a > b) != (bool)down)) {
            if (outside) *outside = 1;
            return nullptr;
        }
        *left = (int)(down ? high : low);
        *right = (int)(down ? low : high);
    }
    *count = (unsigned long long)(*left > *right ? (long long)*left - *right : (long long)*right - *left) + 1;
    if (!slice) return indexed ? PathOf(actual) : Strings::dup(KeyName(id));
    // The path of the indices before the slice, each a constant.
    char *path = Strings::dup(KeyName(id));
    for (unsigned k = 0; path && k < indexed; k++) {
        long long index = 0;
        const VeriExpression *step = static_cast<const VeriExpression *>(actual->GetIndexes()->At(k));
        char *longer = step && !step->IsRange() && elab_util::ConstantInteger(step, &index)
                           ? elab_util::PathWithIndex(path, index)
                           : nullptr;
        Strings::free(path);
        path = longer;
    }
    return path;
}

// Connects the child's ports of one interface port (named name) to the members of owner.
void ConnectMembers(const char *name, const Owner *owner, const VeriExpression *actual, Netlist *child,
                    void (*connect)(const char *name, const VeriExpression *ref, void *data), void *data,
                    const char *modport_name)
{
    // The ports of the modport's expressions take the expressions, of the owner's members.
    const VeriIdDef *modport = modport_name ? owner->unit->LocalScope()->FindLocal(modport_name) : nullptr;
    const VeriModuleItem *decl = modport && modport->IsModportId() ? modport->GetModuleItem() : nullptr;
    const Array *protos = decl ? decl->GetPorts() : nullptr;
    for (unsigned i = 0; protos && i < protos->Size(); i++) {
        const VeriIdDef *proto = static_cast<const VeriIdDef *>(protos->At(i));
        if (!IsExpressionPort(proto)) continue;
        char *port = Strings::concat(name, Separator(), proto->Name());
        if (child->GetPortBus(port, 0) || child->GetPort(port, 0)) connect(port, proto->GetNamedPortItem(), data);
        Strings::free(port);
    }
    Array members(8), directions(8);
    CollectMembers(owner->unit, nullptr, &members, &directions);
    for (unsigned i = 0; i < members.Size(); i++) {
        VeriIdDef *member = static_cast<VeriIdDef *>(members.At(i));
        char *port = Strings::concat(name, Separator(), member->Name());
        const PortBus *bus = child->GetPortBus(port, 0);
        const unsigned width = bus ? bus->Size() : child->GetPort(port, 0) ? 1 : 0;
        const VeriValue *nets = member->GetElaboratedValue();
        if (width && nets && nets->Size() != width) {
            // The child was built for other parameter values of the interface.
            Strings::free(port);
            Refuse(actual, "an interface port connected to an interface of other parameter values");
            return;
        }
        if (width) {
            VeriIdRef ref(member);
            ref.SetLinefile(actual->GetLinefile());
            connect(port, &ref, data);
        }
        Strings::free(port);
    }
    // The ports of the interface instances inside it (the child has them only for a port
    // without a modport), from the actual's instances of the same names.
    Array nested(6);
    NestedInstances(owner->unit, &nested);
    for (unsigned i = 0; i < nested.Size(); i += 3) {
        const char *element = static_cast<const char *>(nested.At(i));
        char *path = Strings::concat(owner->path, ".", element);
        const Owner *inner = s_owners ? static_cast<const Owner *>(s_owners->by_path.GetValue(path)) : nullptr;
        Strings::free(path);
        char *port = Strings::concat(name, Separator(), element);
        if (inner) {
            ConnectMembers(port, inner, actual, child, connect, data, nullptr);
        } else {
            // Any port of the child under that name is left without its actual: refused.
            Array none(2);
            CollectMembers(static_cast<const VeriModuleInstantiation *>(nested.At(i + 2))->GetInstantiatedUnit(), nullptr,
                           &none, &none);
            for (unsigned k = 0; k < none.Size(); k += 2) {
                char *member = Strings::concat(port, Separator(), static_cast<const VeriIdDef *>(none.At(k))->Name());
                const unsigned has = child->GetPortBus(member, 0) || child->GetPort(member, 0);
                Strings::free(member);
                if (has) {
                    Strings::free(port);
                    FreeNestedInstances(&nested);
                    Refuse(actual, "this interface port connection");
                    return;
                }
            }
        }
        Strings::free(port);
    }
    FreeNestedInstances(&nested);
}

} // namespace

namespace {

// Whether the owner an actual stands for fits the interface (and modport) the formal is
// declared with; a mismatch is reported at the formal.
unsigned ActualFits(const VeriIdDef *formal, const VeriModule *unit, const VeriIdDef *modport, const Owner *owner,
                    const VeriExpression *actual)
{
    if (unit && owner->origin != unit) {
        formal->Error("formal port '%s' of type '%s' does not match with actual type '%s'", formal->Name(), unit->Name(),
                      owner->origin->Name());
        return 0;
    }
    // The modport the actual selects (u.dst), or that of a modport port passed on.
    const char *chosen = ActualModportName(actual, owner);
    if (!chosen && owner->modport && OwnerOf(actual) == owner) chosen = owner->modport->Name();
    if (modport && chosen && !Strings::equal(modport->Name(), chosen)) {
        formal->Error("formal port '%s' of type '%s' does not match with actual type '%s'", formal->Name(), modport->Name(),
                      chosen);
        return 0;
    }
    return 1;
}

} // namespace

unsigned elab_interface::RefuseInterfaceActual(const VeriIdDef *formal, const VeriExpression *actual, const VeriTreeNode *at)
{
    if (!formal || !actual || !s_owners || !ActualOwner(actual)) return 0;
    at->Error("formal port '%s' cannot connect to a modport or interface instance actual", formal->Name());
    formal->Info("'%s' is declared here", formal->Name());
    return 1;
}

namespace {

// The elements of the formal (1 for a single interface port) by the child's ports of it; 0
// when they do not come element by element.
unsigned long long FormalElements(const VeriIdDef *formal, const Netlist *child, Array *indices)
{
    if (!formal->GetDimensions()) return 1;
    return ElementIndices(child, KeyName(formal), indices) ? indices->Size() : 0;
}

// Connects the child's ports of the formal (of `elements` elements) to the elements of the
// actual array from position first on.
void ConnectElements(const VeriIdDef *formal, const VeriModule *unit, const VeriIdDef *modport, const VeriExpression *actual,
                     const char *base, int actual_left, int actual_right, unsigned long long first, const Array &indices,
                     Netlist *child, void (*connect)(const char *name, const VeriExpression *ref, void *data), void *data)
{
    const unsigned long long elements = formal->GetDimensions() ? indices.Size() : 1;
    for (unsigned long long e = 0; e < elements; e++) {
        const long long offset = (long long)(first + e);
        const int actual_index = (int)(actual_left > actual_right ? actual_left - offset : actual_left + offset);
        char *path = ElementName(base, actual_index);
        const Owner *owner = s_owners ? static_cast<const Owner *>(FindOutwards(s_owners->by_path, path)) : nullptr;
        Strings::free(path);
        if (!owner) {
            Refuse(actual, "this interface port connection");
            return;
        }
        if (!ActualFits(formal, unit, modport, owner, actual)) return;
        char *name = formal->GetDimensions() ? ElementName(KeyName(formal), (int)(intptr_t)indices.At((unsigned)e))
                                             : Strings::dup(KeyName(formal));
        ConnectMembers(name, owner, actual, child, connect, data, ModportNameFor(formal, actual, owner));
        Strings::free(name);
    }
}

// Refuses the connection of an interface port to the actual; a slice of an array of
// interfaces outside the array is an error of the design.
void RefuseActual(const VeriExpression *actual)
{
    int left = 0, right = 0;
    unsigned long long count = 0;
    unsigned outside = 0;
    Strings::free(ActualArray(actual, &left, &right, &count, &outside));
    const VeriExpression *prefix = actual->GetPrefix();
    const VeriIdDef *id = prefix ? prefix->GetReferencedId() : nullptr;
    if (outside && id) {
        actual->Error("index is always out of bounds for array '%s'", KeyName(id));
        return;
    }
    Refuse(actual, "this interface port connection");
}

} // namespace

unsigned elab_interface::SplitsOverElements(const VeriIdDef *formal, const VeriExpression *actual, const Netlist *child,
                                            unsigned long long count)
{
    if (count <= 1 || !formal || !actual || !child || !s_owners) return 0;
    int left = 0, right = 0;
    unsigned long long actual_count = 0;
    char *base = ActualArray(actual, &left, &right, &actual_count);
    Strings::free(base);
    Array indices(4);
    const unsigned long long elements = base ? FormalElements(formal, child, &indices) : 0;
    return elements && actual_count != elements ? 1 : 0;
}

void elab_interface::ForEachMemberPort(const VeriIdDef *formal, const VeriExpression *actual, Netlist *child,
                                       void (*connect)(const char *name, const VeriExpression *ref, void *data), void *data,
                                       unsigned long long element, unsigned long long count)
{
    VeriIdDef *modport = nullptr;
    const VeriModule *unit = InterfaceOf(formal, &modport);
    // The unit reported its port of an unknown interface.
    if (!unit && UnknownInterfaceName(formal)) return;
    int actual_left = 0, actual_right = 0;
    unsigned long long actual_count = 0;
    Array indices(4);
    if (count > 1) {
        // An element of an instance array on its own part of an array of interfaces: as many
        // elements as the formal has, by position.
        char *base = ActualArray(actual, &actual_left, &actual_right, &actual_count);
        const unsigned long long elements = base ? FormalElements(formal, child, &indices) : 0;
        if (!elements) {
            Strings::free(base);
            RefuseActual(actual);
            return;
        }
        if (actual_count != elements * count) {
            Strings::free(base);
            actual->Error("width of actual %d differs from expected width of formal %d or %d for port '%s'", (int)actual_count,
                          (int)elements, (int)(elements * count > 0x7fffffffull ? 0x7fffffffull : elements * count),
                          formal->Name() ? formal->Name() : "<unknown>");
            return;
        }
        ConnectElements(formal, unit, modport, actual, base, actual_left, actual_right, element * elements, indices, child,
                        connect, data);
        Strings::free(base);
        return;
    }
    if (!formal->GetDimensions()) {
        const Owner *owner = ActualOwner(actual);
        if (!owner) {
            RefuseActual(actual);
            return;
        }
        if (!ActualFits(formal, unit, modport, owner, actual)) return;
        ConnectMembers(KeyName(formal), owner, actual, child, connect, data, ModportNameFor(formal, actual, owner));
        return;
    }
    // An array of interface ports takes the elements of an array of them, in order. The
    // formal's range may depend on the child's parameter values: its elements are those the
    // child has ports for.
    char *base = ActualArray(actual, &actual_left, &actual_right, &actual_count);
    const unsigned elements = ElementIndices(child, KeyName(formal), &indices);
    if (base && elements && indices.Size() && indices.Size() != actual_count) {
        // An array of interfaces of another length than the formal's.
        Strings::free(base);
        actual->Error("width %d of actual differs from width %d of formal port '%s'", (int)actual_count, (int)indices.Size(),
                      formal->Name() ? formal->Name() : "<unknown>");
        return;
    }
    if (!base && elements && ActualOwner(actual)) {
        // One interface on an array of them.
        char *text = PathOf(actual);
        actual->Error("unpacked dimension mismatch between actual expression %s and formal port '%s'", text ? text : "",
                      formal->Name() ? formal->Name() : "");
        Strings::free(text);
        return;
    }
    if (!base || !elements) {
        Strings::free(base);
        RefuseActual(actual);
        return;
    }
    ConnectElements(formal, unit, modport, actual, base, actual_left, actual_right, 0, indices, child, connect, data);
    Strings::free(base);
}

namespace {

// Reports the names read before their generated scope was elaborated whose scope never was.
void ReportForwardNames()
{
    MapIterator names;
    for (names.First(s_owners ? &s_owners->forward : nullptr); MapItem *item = names.Item(); names.Next()) {
        const Forward *ahead = static_cast<const Forward *>(item->Value());
        if (!ahead->from_scope || ahead->read) Refuse(ahead->at, "this name");
    }
}

} // namespace

void *elab_interface::StartUnit()
{
    Owners *outer = s_owners;
    s_owners = nullptr;
    if (s_taken) {
        s_owners = new Owners;
        s_owners->bound = s_taken;
        s_taken = nullptr;
    }
    s_units++;
    return outer;
}

void elab_interface::EndUnit(void *outer)
{
    // Names into generated scopes that were never elaborated read nothing (after an error
    // stopped the unit's generate constructs, that error is the one to report).
    if (!MessagePrinter::ErrorCount()) ReportForwardNames();
    delete s_owners;
    s_owners = static_cast<Owners *>(outer);
    if (s_units) s_units--;
}

void *elab_interface::BindPorts(const VeriModule *unit, const VeriIdDef *inst)
{
    // Only interface formals are bound: a unit without any (most instances) binds nothing.
    if (!HasInterfaceFormals(unit)) return nullptr;
    const Array *unit_ports = unit->GetPorts();
    unsigned interfaces = 0;
    for (unsigned k = 0; unit_ports && k < unit_ports->Size() && !interfaces; k++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(unit_ports->At(k));
        interfaces = port && port->Name() && IsInterfacePort(port);
    }
    if (!interfaces) return nullptr;
    Bindings *bindings = new Bindings;
    bindings->unit = unit;
    // The interface formals and their actuals: by name or position, '.name', and '.*' for the
    // formals not connected otherwise (references made for those are deleted at the end).
    Array formals(4), actuals(4), made(1);
    const VeriExpression *star = nullptr;
    const Array *connects = inst ? inst->GetPortConnects() : nullptr;
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
        if (!c) continue;
        if (c->IsDotStar()) {
            star = c;
            continue;
        }
        const VeriExpression *dot = c->IsDotName() ? c->GetPortName() : nullptr;
        const VeriIdDef *dot_id = dot ? dot->GetReferencedId() : nullptr;
        const char *dot_name = dot_id && dot_id->Name() ? dot_id->Name() : dot ? dot->GetName() : nullptr;
        const VeriIdDef *formal = nullptr;
        if (c->IsDotName()) {
            for (unsigned k = 0; dot_name && unit->GetPorts() && k < unit->GetPorts()->Size() && !formal; k++) {
                const VeriIdDef *port = static_cast<const VeriIdDef *>(unit->GetPorts()->At(k));
                if (port && Strings::equal(port->Name(), dot_name)) formal = port;
            }
        } else {
            formal = FormalOf(unit, c, i);
        }
        const VeriExpression *actual = dot ? dot : c->GetNamedFormal() ? c->GetConnection() : c;
        if (formal && !actual && c->GetNamedFormal() && formal->Name()) {
            // '.name' written as a named connection without an actual: the identifier of that
            // name visible at the instance.
            VeriIdDef *id = VeriNode::_present_scope ? VeriNode::_present_scope->Find(formal->Name()) : nullptr;
            VeriIdRef *ref = id ? new VeriIdRef(id) : nullptr;
            if (ref) {
                ref->SetLinefile(c->GetLinefile());
                made.InsertLast(ref);
            }
            actual = ref;
        }
        if (!formal || !actual) continue;
        formals.InsertLast(const_cast<VeriIdDef *>(formal));
        actuals.InsertLast(const_cast<VeriExpression *>(actual));
    }
    const Array *ports = unit->GetPorts();
    for (unsigned k = 0; star && ports && k < ports->Size(); k++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(ports->At(k));
        unsigned connected = 0;
        for (unsigned j = 0; j < formals.Size() && !connected; j++) connected = formals.At(j) == port;
        VeriScope *scope = star->GetDotStarScope() ? star->GetDotStarScope() : VeriNode::_present_scope;
        VeriIdDef *id = !connected && port && port->Name() && scope ? scope->Find(port->Name()) : nullptr;
        if (!id) continue;
        VeriIdRef *ref = new VeriIdRef(id);
        ref->SetLinefile(star->GetLinefile());
        made.InsertLast(ref);
        formals.InsertLast(port);
        actuals.InsertLast(ref);
    }
    for (unsigned i = 0; i < formals.Size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals.At(i));
        const VeriExpression *actual = static_cast<const VeriExpression *>(actuals.At(i));
        if (!formal->Name() || !IsInterfacePort(formal) || bindings->ports.GetItem(formal->Name())) continue;
        // An array of interface ports: the actual array's first element stands for all.
        const Owner *owner = ActualOwner(actual);
        int left = 0, right = 0;
        unsigned long long count = 0;
        char *array = !owner && s_owners ? ActualArray(actual, &left, &right, &count) : nullptr;
        if (array) {
            char *path = ElementName(array, left);
            owner = static_cast<const Owner *>(FindOutwards(s_owners->by_path, path));
            Strings::free(path);
            Strings::free(array);
        }
        VeriIdDef *modport = nullptr;
        const unsigned generic = !InterfaceOf(formal, &modport);
        if (!owner || (!generic && !owner->values)) continue;
        // A generic port takes the actual's modport (its directions: part of the key): the one
        // it selects (u.dst) or the one of an interface port passed on.
        const char *chosen = generic ? ActualModportName(actual, owner) : nullptr;
        if (generic && !chosen && owner->modport && OwnerOf(actual) == owner) chosen = owner->modport->Name();
        bindings->ports.Insert(Strings::dup(formal->Name()),
                               new PortBinding{owner->origin, CopyValues(owner->values), chosen ? Strings::dup(chosen) : nullptr});
        char *image = VeriNode::CreateUnitCellName(owner->origin->Name(), owner->values, owner->origin, 0);
        char *key = Strings::concat(bindings->key ? bindings->key : "", " ", formal->Name(), "=", image, chosen ? "." : "",
                                    chosen ? chosen : "");
        Strings::free(image);
        Strings::free(bindings->key);
        bindings->key = key;
    }
    for (unsigned k = 0; k < made.Size(); k++) delete static_cast<VeriExpression *>(made.At(k));
    if (!bindings->ports.Size()) {
        delete bindings;
        return nullptr;
    }
    Bindings *outer = s_pending;
    s_pending = bindings;
    bindings->outer = outer;
    return bindings;
}

void elab_interface::UnbindPorts(void *bound)
{
    Bindings *bindings = static_cast<Bindings *>(bound);
    if (!bindings) return;
    if (s_taken == bindings) s_taken = nullptr;
    s_pending = bindings->outer;
    delete bindings;
}

void elab_interface::ExtendCellKey(const VeriModule *unit, char **key)
{
    if (!s_pending || s_pending->unit != unit || !*key) return;
    // Taken by this unit's elaboration (its ports), not by the units it instantiates.
    s_taken = s_pending;
    char *longer = Strings::concat(*key, s_pending->key);
    Strings::free(*key);
    *key = longer;
}

// ---- Interface formals on an instance's view, from the actual's interface value ----

namespace {

// The bounds of the formal's unpacked dimensions, outermost first; 0 when one is not
// constant.
unsigned FormalDimensions(const VeriIdDef *formal, std::vector<std::pair<int64_t, int64_t>> *dims)
{
    for (const VeriRange *range = formal->GetDimensions(); range; range = range->GetNext()) {
        int64_t left = 0, right = 0;
        if (!range->EvaluateBounds(&left, &right, nullptr) || dims->size() >= 64) return 0;
        dims->emplace_back(left, right);
    }
    return 1;
}

// The interface values of an array of them, elements of inner arrays in order.
void CollectElements(const VeriValue *value, Array *elements)
{
    const Array *iterations = value->GetElements();
    for (unsigned i = 0; iterations && i < iterations->Size(); i++) {
        VeriValue *element = static_cast<VeriValue *>(iterations->At(i));
        if (element && element->IsGenerateForValue()) CollectElements(element, elements);
        else elements->InsertLast(element);
    }
}

// The name of element e (counted from the left) of a formal of those dimensions: b[1][0].
char *FormalElementName(const char *base, const std::vector<std::pair<int64_t, int64_t>> &dims, uint64_t e)
{
    std::vector<int64_t> indices(dims.size());
    for (size_t k = dims.size(); k-- > 0;) {
        const int64_t left = dims[k].first, right = dims[k].second;
        const uint64_t count = (uint64_t)(left > right ? left - right : right - left) + 1;
        const int64_t step = (int64_t)(e % count);
        indices[k] = left > right ? left - step : left + step;
        e /= count;
    }
    char *name = Strings::dup(base);
    for (int64_t index : indices) {
        char *text = Strings::itoa((int)index);
        char *longer = Strings::concat(name, "[", text, "]");
        Strings::free(name);
        Strings::free(text);
        name = longer;
    }
    return name;
}

// The interface an interface value was made for (its scope's unit).
const VeriModule *InterfaceOfValue(const VeriValue *value)
{
    const VeriScope *scope = value ? value->GetScope() : nullptr;
    const VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    return owner && owner->IsInterfaceId() ? owner->GetModule() : nullptr;
}

// Connects a member's value to the view port or port bus of that name: the one at the
// position counter when it carries the name (the view lists members in order), else the one
// found by name; a member without value only takes its place. 0 when the view has none.
unsigned ConnectMemberPort(const VeriExpression *actual, Instance *inst, const char *name, const VeriValue *member,
                           unsigned *position)
{
    Netlist *view = inst->View();
    Port *port = view->GetPortAt(*position);
    PortBus *bus = port ? port->Bus() : nullptr;
    if (!port || !Strings::equal(bus ? bus->Name() : port->Name(), name)) {
        bus = view->GetPortBus(name);
        port = bus ? nullptr : view->GetPort(name);
        if (port && port->Bus()) port = nullptr;
    }
    if (!bus && !port) {
        actual->Error("cannot find port '%s' on this module", name);
        return 0;
    }
    const unsigned width = bus ? bus->Size() : 1;
    VeriValue *copy = member ? member->Copy() : nullptr;
    if (copy && copy->Size() && copy->Size() != width)
        actual->Warning("actual bit length %d differs from formal bit length %d for port '%s'", (int)copy->Size(),
                        (int)width, name);
    if (copy && bus) copy->ConnectPortBus(inst, bus);
    else if (copy) copy->ConnectPort(inst, port);
    delete copy;
    *position += width;
    return 1;
}

} // namespace

void VeriExpression::ElaborateFormalActual(Instance *inst, VeriIdDef *formal, unsigned array_size, unsigned array_index,
                                           unsigned *position, VeriValue *actual_value, const char *prefix) const
{
    if (!inst || !formal || !position) return;
    VeriIdDef *modport = nullptr;
    const VeriModule *unit = InterfaceOf(formal, &modport);
    if (!unit) return;
    const char *base = prefix ? prefix : formal->Name();
    const VeriValue *value = actual_value;
    if (!value) {
        const VeriIdDef *id = GetId();
        value = id ? id->GetElaboratedValue() : nullptr;
        // A modport view stands for its interface; the formal says which members.
        if (value && value->IsModportValue() && value->GetOwnerValue()) value = value->GetOwnerValue();
    }
    if (!value && GetClassId() == ID_VeriPortOpen) {
        // Nothing connected: the formal's ports (its name then the separator or an index) are
        // passed over.
        const std::string member = std::string(base) + Separator(), element = std::string(base) + "[";
        Netlist *view = inst->View();
        for (Port *port; (port = view->GetPortAt(*position));) {
            const char *name = port->Bus() ? port->Bus()->Name() : port->Name();
            if (!name || (strncmp(name, member.c_str(), member.size()) && strncmp(name, element.c_str(), element.size())))
                break;
            *position += port->Bus() ? port->Bus()->Size() : 1;
        }
        return;
    }
    if (!value || (!value->IsScopeValue() && !value->IsGenerateForValue())) {
        Refuse(this, "this interface port connection");
        return;
    }
    if (value->IsGenerateForValue() && prefix) {
        // An array of interfaces inside an interface: its elements by their own indices.
        const Array *iterations = value->GetElements();
        const Array *indices = value->GetIterationIndices();
        for (unsigned i = 0; iterations && i < iterations->Size(); i++) {
            VeriValue *element = static_cast<VeriValue *>(iterations->At(i));
            char *index = Strings::itoa(indices && i < indices->Size() ? (int)(intptr_t)indices->At(i) : (int)i);
            char *name = Strings::concat(prefix, "[", index, "]");
            if (element) ElaborateFormalActual(inst, formal, 0, 0, position, element, name);
            Strings::free(name);
            Strings::free(index);
        }
        return;
    }
    if (!prefix) {
        // The formal's elements against the actual's: an array takes as many interfaces as
        // the formal has elements (times the instances of an instance array).
        std::vector<std::pair<int64_t, int64_t>> dims;
        if (!FormalDimensions(formal, &dims)) {
            Refuse(this, "this interface port connection");
            return;
        }
        uint64_t count = 1;
        for (const auto &dim : dims) count *= (uint64_t)(dim.first > dim.second ? dim.first - dim.second : dim.second - dim.first) + 1;
        if (!value->IsGenerateForValue() && count != 1) {
            char *text = PathOf(this);
            Error("unpacked dimension mismatch between actual expression %s and formal port '%s'", text ? text : "",
                  formal->Name() ? formal->Name() : "");
            Strings::free(text);
            return;
        }
        if (value->IsGenerateForValue()) {
            Array elements(4);
            CollectElements(value, &elements);
            const uint64_t actual_count = elements.Size();
            const unsigned sliced = array_size > 1 && actual_count == count * array_size;
            if (actual_count != count && !sliced) {
                Error("width %d of actual differs from width %d of formal port '%s'", (int)actual_count, (int)count, base);
                return;
            }
            // An instance of an array takes its slice, counted from the right-most element.
            const uint64_t first = sliced ? actual_count - (uint64_t)(array_index + 1) * count : 0;
            for (uint64_t e = 0; e < count; e++) {
                VeriValue *element = static_cast<VeriValue *>(elements.At((unsigned)(first + e)));
                char *name = dims.empty() ? Strings::dup(base) : FormalElementName(base, dims, e);
                if (element) ElaborateFormalActual(inst, formal, 0, 0, position, element, name);
                Strings::free(name);
            }
            return;
        }
    }
    if (unit && InterfaceOfValue(value) && InterfaceOfValue(value) != unit && !prefix) {
        formal->Error("formal port '%s' of type '%s' does not match with actual type '%s'", formal->Name(), unit->Name(),
                      InterfaceOfValue(value)->Name());
        return;
    }
    // A modport limits the members of the formal's interface to its items.
    Set *only = nullptr;
    if (modport && InterfaceOfValue(value) == unit) {
        Array members(4), directions(4);
        CollectMembers(unit, modport, &members, &directions);
        only = new Set(POINTER_HASH);
        for (unsigned i = 0; i < members.Size(); i++) only->Insert(members.At(i));
    }
    MapIterator iter;
    for (iter.First(value->GetMemberValues()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (!id || !id->Name() || id->IsParam() || id->IsGenVar() || id->IsModportId() || id->IsFunction() || id->IsTask())
            continue;
        if (only && !only->GetItem(id)) continue;
        const unsigned nested = member && (member->IsScopeValue() || member->IsGenerateForValue());
        if (!nested && !IsMember(id)) continue;
        char *name = Strings::concat(base, Separator(), id->Name());
        if (nested) ElaborateFormalActual(inst, formal, 0, 0, position, member, name);
        else ConnectMemberPort(this, inst, name, member, position);
        Strings::free(name);
    }
    delete only;
}
