// The variable-usage pass at module items: processes, continuous assignments,
// declarations, instantiations, generate constructs and subprogram bodies.
#include "VeriVarUsage.h"

#include "VeriTokens.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTreeNode.h"
#include "veri_file.h"
#include "hier_tree.h"
#include "VeriVisitor.h"

namespace {

using Ctx = VeriVarUsageContext;

// A fresh context for a generate region: concurrent, with the in-generate flag.
unsigned InheritedGenerate(const Ctx *outer) { return outer && outer->Has(Ctx::IN_GENERATE) ? (unsigned)Ctx::IN_GENERATE : 0u; }

// The process-level driver check for every variable a process wrote.
void CheckProcessDrivers(Ctx &context, const VeriTreeNode *process)
{
    if (!VeriNode::IsStaticElabMode()) return;
    const Array &ids = context.Ids();
    for (unsigned i = 0; i < ids.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(ids.At(i));
        if (!id || !context.IsAssignedHere(i + 1)) continue;
        VeriVarUsage::CheckMultipleDrivers(id, context.IsDefinitelyAssigned(i + 1) ? VAR_DRIVER_WHOLE : VAR_DRIVER_PARTIAL,
                                           process);
    }
}

// The items of a generate region, each with the region's context.
void RegionItems(const Array *items, Ctx *context)
{
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        // Sequence, property and let bodies are analysed where they are referenced, and a
        // checker with ports where it is instantiated.
        if (item && (item->IsSequenceDecl() || item->IsPropertyDecl() || item->IsLetDecl())) continue;
        if (item && item->IsChecker() && item->GetPorts() && item->GetPorts()->Size()) continue;
        VeriVarUsage::Item(item, context, 0);
    }
}

// Runs a generate region's items with a context of its own (without a tree every
// alternative is analysed, marked as possibly exclusive).
void GenerateRegion(VeriModuleItem *item, const Array *items, VeriScope *scope, Ctx *outer)
{
    Ctx region;
    region.SetFlag(Ctx::IN_GENERATE);
    (void)outer;
    VeriVarUsageGuard<VeriScope *> present(VeriNode::_present_scope, scope ? scope : VeriNode::_present_scope);
    if (item) VeriVarUsage::Item(item, &region, 0);
    RegionItems(items, &region);
}

// Whether every member of the records within a constraint evaluated: a record counts only
// the members it knows, so one whose dimensions do not evaluate here (a constant function's
// value) leaves the size unknown.
unsigned FullyEvaluated(const VeriConstraint *c, unsigned depth)
{
    if (!c || depth > 64) return 0;
    if (const VeriConstraint *element = c->GetElementConstraint()) return FullyEvaluated(element, depth + 1);
    const Array *members = c->IsRecordConstraint() ? c->GetMembers() : nullptr;
    for (unsigned i = 0; members && i < members->Size(); i++)
        if (!FullyEvaluated(static_cast<const VeriConstraint *>(members->At(i)), depth + 1)) return 0;
    return 1;
}

// Bit size of a data type, 0 when it cannot be told.
unsigned DataTypeBits(const VeriDataType *type)
{
    VeriConstraint *constraint = type ? type->EvaluateTypeInNewFrame() : nullptr;
    const unsigned bits = constraint && FullyEvaluated(constraint, 0) ? constraint->NumOfBits() : 0;
    delete constraint;
    return bits;
}

// Width of a declared dimension whose bounds evaluate, 0 otherwise.
uint64_t DeclaredWidth(const VeriRange *range)
{
    if (range->IsDynamicRange() || range->IsAssociative()) return 0;
    int left = 0, right = 0;
    if (!VeriVarUsage::StaticInteger(range->GetLeft(), &left)) return 0;
    if (!range->GetRight()) return left > 0 ? (uint64_t)left : 0;
    if (!VeriVarUsage::StaticInteger(range->GetRight(), &right)) return 0;
    const int64_t difference = (int64_t)left - (int64_t)right;
    return (uint64_t)(difference < 0 ? -difference : difference) + 1;
}

// A declared dimension holds at most 2**veri_max_array_size elements.
void CheckDeclaredRanges(const VeriRange *range)
{
    int limit = RuntimeVariables::GetInt("veri_max_array_size");
    if (limit >= 32) limit = 31;
    if (limit < 0) limit = 0;
    for (; range; range = range->GetNext()) {
        const uint64_t width = DeclaredWidth(range);
        if (width && ((width - 1) >> limit)) VeriVarUsageState::Error(range, "range width is larger than 2**%d bits", limit);
    }
}

// The checks of a declared data type in static mode: the sizes of its dimensions and, for
// a struct or union, of its members; the members of a packed union that is not tagged are
// all of one size (each member is compared with the one before it, a member of unknown
// size with nothing).
void CheckDeclaredType(const VeriDataType *type)
{
    if (!type) return;
    CheckDeclaredRanges(type->GetDimensions());
    if (type->GetClassId() != ID_VeriStructUnion) return;
    const Array *decls = type->GetDecls();
    const unsigned compare = type->IsUnionType() && type->IsPacked() && !type->IsTagged();
    unsigned previous = 0;
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        const VeriDataType *member_type = decl ? decl->GetDataType() : nullptr;
        CheckDeclaredType(member_type);
        const Array *ids = decl ? decl->GetIds() : nullptr;
        const unsigned bits = compare && ids && ids->Size() ? DataTypeBits(member_type) : 0;
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            const VeriIdDef *member = static_cast<const VeriIdDef *>(ids->At(j));
            if (member) CheckDeclaredRanges(member->GetDimensions());
            if (!compare) continue;
            if (bits && previous && bits != previous)
                VeriVarUsageState::Error(type, "packed union contains members of different size");
            previous = bits;
        }
    }
}

// Element type of a declared memory excludes it from RAM inference.
unsigned ExcludedElement(const VeriIdDef *id, unsigned *is_struct)
{
    *is_struct = 0;
    const VeriDataType *type = id->GetDataType();
    const VeriDataType *actual = type ? type->GetActualDataType() : nullptr;
    if (!actual) actual = type;
    if (!actual) return 0;
    const VeriIdDef *type_id = actual->GetId();
    if (type_id && type_id->IsClassOrInterfaceType()) return 1;
    if (actual->GetClassId() == ID_VeriStructUnion) {
        if (actual->GetType() == VERI_UNION) return 1;
        *is_struct = 1;
        return RuntimeVariables::GetInt("veri_extract_multiport_rams") &&
                       RuntimeVariables::GetInt("veri_elaborate_multiport_rams_for_structures")
                   ? 0
                   : 1;
    }
    return 0;
}

const VeriModule *UnitOf(const VeriIdDef *id)
{
    const VeriScope *scope = id ? id->GetDeclaringScope() : nullptr;
    const VeriIdDef *unit_id = scope ? scope->GetContainingModule() : nullptr;
    return unit_id ? unit_id->GetModule() : nullptr;
}

// Rule 1 of RAM candidacy: the declaration decides.
void DecideRamCandidacy(VeriIdDef *id, const VeriModuleItem *decl, const Ctx *context)
{
    const VeriModule *unit = UnitOf(id);
    if (unit && unit->IsPackage()) {
        VeriVarUsage::ClearRam(id, 1, 1, nullptr);
        return;
    }
    if (unit && unit->IsInterface()) return;
    const VeriScope *scope = id->GetDeclaringScope();
    if ((context && context->Has(Ctx::IN_FUNCTION)) || (scope && scope->GetContainingSubprogram())) {
        VeriVarUsage::ClearRam(id, 1, 1, nullptr);
        return;
    }
    if (!VeriVarUsage::HasVariableType(id) || id->IsPort()) return;
    const unsigned unpacked = id->DimensionCount();
    unsigned is_struct = 0;
    const unsigned excluded = ExcludedElement(id, &is_struct);
    // A structure, union or class element counts as one packed dimension.
    unsigned packed = id->PackedDimensionCount();
    if (!packed && (excluded || is_struct)) packed = 1;
    const unsigned shaped = (unpacked == 1 && (packed == 1 || packed == 2)) ||
                            (!unpacked && packed == 2 && RuntimeVariables::GetInt("veri_allow_2d_packed_ram"));
    if (!shaped) return;
    if (excluded) {
        if (id->GetAttribute("force_ram"))
            VeriVarUsageState::Error(decl, "cannot force RAM inferencing on identifier '%s'", id->Name());
        return;
    }
    if (RuntimeVariables::GetInt("veri_extract_multiport_rams"))
        id->SetMultiPortRamCandidate();
    else if (RuntimeVariables::GetInt("veri_extract_dualport_rams"))
        id->SetDualPortRamCandidate();
}

// An interface port takes no direction ('input bus_if p'); a virtual interface is a
// variable and may have one.
void CheckInterfacePortDirection(const VeriIdDef *id, unsigned dir)
{
    if (dir != VERI_INPUT && dir != VERI_OUTPUT && dir != VERI_INOUT && dir != VERI_REF) return;
    if (!id->IsPort() || id->IsVirtualInterface() || !id->IsInterfacePort()) return;
    VeriVarUsageState::Error(id, "interface port '%s' cannot be declared with a direction", id->Name());
}

// A net assignment: the value is read continuously, the target written concurrently.
void NetAssign(VeriNetRegAssign *assign, Ctx *context)
{
    if (!assign) return;
    VeriVarUsage::Expr(assign->GetRValue(), context, VAR_USAGE_CONTINUOUS_READ);
    VeriVarUsage::Expr(assign->GetLValue(), context, VAR_USAGE_CONCURRENT_WRITE);
    VeriVarUsage::CheckStreamWidths(assign->GetLValue(), assign->GetRValue());
}

} // namespace

void VeriVarUsageNetAssign(VeriNetRegAssign *assign, VeriVarUsageContext *context) { NetAssign(assign, context); }

void VeriVarUsage::CheckStreamWidths(const VeriExpression *target, const VeriExpression *value)
{
    if (!VeriNode::IsStaticElabMode() || !target || !value) return;
    if (!target->IsStreamingConcat() && !value->IsStreamingConcat()) return;
    const unsigned before = MessagePrinter::ErrorCount();
    VeriNode::CheckStreamingWidths(target, value);
    VeriVarUsageState::errors += MessagePrinter::ErrorCount() - before;
}

void VeriVarUsage::CheckStreamWidths(VeriIdDef *id, const VeriExpression *value)
{
    if (!VeriNode::IsStaticElabMode() || !id || !value || !value->IsStreamingConcat()) return;
    VeriIdRef ref(id);
    ref.SetLinefile(id->GetLinefile());
    CheckStreamWidths(&ref, value);
}

// ==== Processes ====

unsigned VeriAlwaysConstruct::VarUsage(VeriVarUsageContext *outer, unsigned /*state*/)
{
    Ctx context;
    context.SetFlag(InheritedGenerate(outer));
    const unsigned kind = GetAlwaysKind();
    if (kind == VERI_ALWAYS_COMB || kind == VERI_ALWAYS_FF || kind == VERI_ALWAYS_LATCH) context.SetFlag(Ctx::SPECIAL_ALWAYS);
    context.SetProcessKind(kind == VERI_ALWAYS_COMB ? 2 : 1);
    VeriVarUsage::Item(_stmt, &context, VAR_FLOW_START);
    context.ApplyToIds();
    CheckProcessDrivers(context, this);
    return VAR_FLOW_ITEM;
}

unsigned VeriInitialConstruct::VarUsage(VeriVarUsageContext *outer, unsigned /*state*/)
{
    Ctx context;
    context.SetFlag(Ctx::INITIAL | InheritedGenerate(outer));
    if (_is_analog) context.SetFlag(Ctx::ANALOG);
    context.SetProcessKind(1);
    {
        VeriVarUsageGuard<unsigned> event_control(VeriVarUsageState::in_initial_event_control, 0);
        VeriVarUsage::Item(_stmt, &context, VAR_FLOW_START);
    }
    context.SetProcessKind(0);
    context.ClearFlag(Ctx::ANALOG);
    CheckProcessDrivers(context, this);
    return VAR_FLOW_ITEM;
}

unsigned VeriContinuousAssign::VarUsage(VeriVarUsageContext *context, unsigned /*state*/)
{
    for (unsigned i = 0; _net_assigns && i < _net_assigns->Size(); i++)
        NetAssign(static_cast<VeriNetRegAssign *>(_net_assigns->At(i)), context);
    if (VeriNode::IsAms()) VeriVarUsage::Exprs(_delay, context, VAR_USAGE_READ);
    return VAR_FLOW_ITEM;
}

// ==== Declarations ====

unsigned VeriDataDecl::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    if (VeriNode::IsStaticElabMode()) {
        CheckDeclaredType(GetDataType());
        for (unsigned i = 0; i < _ids.Size(); i++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(_ids.At(i));
            if (id) CheckDeclaredRanges(id->GetDimensions());
        }
    }
    const VeriDataType *type = GetDataType();
    const VeriName *type_name = type && type->IsTypeRef() ? type->GetTypeName() : nullptr;
    if (type_name && type_name->GetClassId() == ID_VeriIdRef && !type_name->GetId())
        VeriVarUsage::UndeclaredTypeName(*static_cast<const VeriIdRef *>(type_name), context);
    else if (type_name && type_name->GetClassId() == ID_VeriSelectedName)
        VeriVarUsage::HierarchicalTypeName(*static_cast<const VeriSelectedName *>(type_name), context);
    const unsigned force_ram = GetAttribute("force_ram") ? 1 : 0;
    // The RAM vetoes of the declaration hold for each identifier it declares.
    const unsigned no_ram = GetAttribute("no_ram") ? 1 : 0;
    for (unsigned i = 0; i < _ids.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i));
        if (!id) continue;
        if (force_ram && !id->GetAttribute("force_ram")) id->AddAttribute("force_ram", nullptr);
        if (no_ram && !id->GetAttribute("no_ram")) id->AddAttribute("no_ram", nullptr);
        CheckInterfacePortDirection(id, GetDir());
        if (id->IsVar() && !IsTypedefDecl()) DecideRamCandidacy(id, this, context);
        VeriExpression *value = id->GetInitialValue();
        if (!value || id->IsParam() || IsTypedefDecl()) continue;
        VeriVarUsage::CheckStreamWidths(id, value);
        if (context && context->IsProcedural() && VeriVarUsage::HasVariableType(id)) {
            id->VarUsage(context, VAR_USAGE_BLOCKING_WRITE, nullptr);
            VeriVarUsage::Expr(value, context, VAR_USAGE_READ);
        }
    }
    return VAR_FLOW_ITEM;
}

void VeriVarUsage::AnsiPortDecl(const VeriAnsiPortDecl *decl)
{
    const Array *ids = decl ? decl->GetIds() : nullptr;
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i));
        if (!id) continue;
        CheckInterfacePortDirection(id, decl->GetDir());
        if (!id->GetActualType()) Expr(id->GetInitialValue(), nullptr, VAR_USAGE_READ);
    }
}

unsigned VeriNetDecl::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    for (unsigned i = 0; i < _ids.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i));
        VeriExpression *value = id ? id->GetInitialValue() : nullptr;
        if (value) {
            VeriVarUsage::Expr(value, context, VAR_USAGE_CONTINUOUS_READ);
            id->VarUsage(context, VAR_USAGE_CONCURRENT_WRITE, nullptr);
            VeriVarUsage::CheckStreamWidths(id, value);
        }
        // The net's own dimensions; its data type is not looked at.
        if (id && VeriNode::IsStaticElabMode()) CheckDeclaredRanges(id->GetDimensions());
    }
    return VAR_FLOW_ITEM;
}

// ==== Instantiations ====

void VeriVarUsageWholeReference(VeriIdDef *id, VeriVarUsageContext *context, unsigned kind, const VeriTreeNode *at);

namespace {

// What one connection does to its actual (an expression, or the identifier an implicit
// connection found) by the direction of the formal it connects to.
// A connection to a unit known only as a netlist cell takes the direction of the cell's
// port (netlist_dir: 0 inout, 1 input, 2 output, anything else none).
void ConnectionUsage(const VeriIdDef *formal, VeriExpression *actual, VeriIdDef *implicit, VeriTreeNode *at,
                     Ctx *context, int netlist_dir = -1)
{
    unsigned dir = formal && !formal->IsInterfacePort() ? formal->GetDir() : 0;
    if (!formal && netlist_dir >= 0 && netlist_dir <= 2)
        dir = netlist_dir == 0 ? (unsigned)VERI_INOUT : netlist_dir == 1 ? (unsigned)VERI_INPUT : (unsigned)VERI_OUTPUT;
    VeriVarUsageGuard<unsigned> in_connection(VeriVarUsageState::in_port_connection, 1);
    auto use = [&](unsigned kind) {
        if (actual) VeriVarUsage::Expr(actual, context, kind);
        if (!implicit) return;
        // An implicit connection (.name, .*) uses the whole identifier as a named actual does:
        // a memory connected so is no RAM.
        VeriVarUsageWholeReference(implicit, context, kind, at);
        implicit->VarUsage(context, kind, at);
    };
    if (!formal && !dir) {
        if (actual && !actual->IsPortOpen()) use(VAR_USAGE_READ_WRITE);
        else if (implicit) use(VAR_USAGE_READ_WRITE);
    } else if (formal && formal->IsInterfacePort()) {
        use(VAR_USAGE_CONCURRENT_WRITE);
    } else if (dir == VERI_INPUT) {
        use(VAR_USAGE_READ);
    } else if (dir == VERI_OUTPUT) {
        use(VAR_USAGE_CONCURRENT_WRITE);
    } else if (dir == VERI_INOUT || dir == VERI_REF) {
        use(VAR_USAGE_READ);
        if (!(dir == VERI_REF && VeriNode::IsStaticElabMode())) use(VAR_USAGE_CONCURRENT_WRITE);
    } else {
        use(VAR_USAGE_READ_WRITE);
    }
}

// How a named connection's name stands in a non-ANSI header: 1 when the header names an
// explicit port of that name, 2 when the name is that of an identifier inside a port
// expression that is not a plain name (a select or a concatenation), 0 otherwise.
unsigned HeaderPortNamed(const VeriModule *unit, const char *name)
{
    const Array *header = unit->GetPortList();
    for (unsigned i = 0; header && i < header->Size(); i++) {
        const VeriExpression *port = static_cast<const VeriExpression *>(header->At(i));
        if (!port) continue;
        const char *named = port->GetNamedFormal();
        if (named && !std::strcmp(named, name)) return 1;
        if (named || port->IsIdRef()) continue;
        const Array *parts = port->IsConcat() ? port->GetExpressions() : nullptr;
        for (unsigned k = 0; k < (parts ? parts->Size() : 1); k++) {
            const VeriExpression *part = parts ? static_cast<const VeriExpression *>(parts->At(k)) : port;
            const VeriIdDef *id = part ? part->GetId() : nullptr;
            if (id && id->Name() && !std::strcmp(id->Name(), name)) return 2;
        }
    }
    return 0;
}

// The formals of a unit by name, the first of each name, for the named connections of an
// instantiation: looking each one up in the list costs ports times connections.
class FormalsByName {
public:
    explicit FormalsByName(const Array *formals) : _formals(formals) {}
    VeriIdDef *Find(const char *name)
    {
        if (!_formals) return nullptr;
        if (_formals->Size() <= kListed) {
            for (unsigned f = 0; f < _formals->Size(); f++) {
                VeriIdDef *port = static_cast<VeriIdDef *>(_formals->At(f));
                if (port && port->Name() && !std::strcmp(port->Name(), name)) return port;
            }
            return nullptr;
        }
        if (!_by_name) {
            _by_name = std::make_unique<Map>(STRING_HASH, _formals->Size());
            for (unsigned f = 0; f < _formals->Size(); f++) {
                VeriIdDef *port = static_cast<VeriIdDef *>(_formals->At(f));
                if (port && port->Name()) _by_name->Insert(port->Name(), port);
            }
        }
        return static_cast<VeriIdDef *>(_by_name->GetValue(name));
    }

private:
    static constexpr unsigned kListed = 16;  // a short list is searched as it is
    const Array *_formals;
    std::unique_ptr<Map> _by_name;
};

// The formal a named connection reaches, or null; reports a name the unit has no port of
// (errors, not under a generate construct, where elaboration decides).
VeriIdDef *NamedFormal(const VeriModule *unit, FormalsByName &formals, const char *name, VeriTreeNode *at,
                       unsigned in_generate)
{
    if (VeriIdDef *port = formals.Find(name)) return port;
    const unsigned header = HeaderPortNamed(unit, name);
    VeriIdDef *found = unit->LocalScope() ? unit->LocalScope()->FindLocal(name) : nullptr;
    if (found && header != 2 && (found->IsPort() || found->IsImplicitlyDeclared())) return found;
    if (in_generate) return nullptr;
    if (found && header != 2) {
        VeriVarUsageState::Error(at, "no definition could be found for port '%s'", name);
        return nullptr;
    }
    if (header == 1) return nullptr;
    if (header == 2)
        VeriVarUsageState::Error(at, "complex non-ANSI port '%s' cannot be referred by name", name);
    else
        VeriVarUsageState::Error(at, "cannot find port '%s' on this module", name);
    if (unit->GetId()) unit->GetId()->Info("'%s' is declared here", unit->GetId()->Name());
    return nullptr;
}

// A ref formal needs something to refer to, an interface formal an interface: an open
// connection leaves either nothing.
void CheckConnectedActual(const VeriIdDef &formal, const VeriExpression *actual, VeriTreeNode *at, unsigned in_generate)
{
    if (!actual || !actual->IsPortOpen()) return;
    VeriIdDef *modport = nullptr;
    if (formal.IsRef() || formal.IsConstRef()) {
        if (in_generate)
            at->Warning("ref type port '%s' cannot be left unconnected", formal.Name());
        else
            VeriVarUsageState::Error(at, "ref type port '%s' cannot be left unconnected", formal.Name());
    } else if (formal.IsInterfacePort() || elab_interface::DeclaredInterface(&formal, &modport)) {
        if (in_generate)
            at->Warning("formal port '%s' expects a modport or interface instance actual", formal.Name());
        else
            VeriVarUsageState::Error(at, "formal port '%s' expects a modport or interface instance actual", formal.Name());
    }
}

// A set of identifiers, mostly a few ports: the first ones in a list searched as it is (no
// table made for them), the others in a hash set.
class IdSet {
public:
    // 0 when the identifier is in the set already.
    unsigned Insert(const void *id)
    {
        if (Get(id)) return 0;
        if (_count < kListed) {
            _listed[_count++] = id;
            return 1;
        }
        if (!_more) _more = std::make_unique<Set>(POINTER_HASH);
        return _more->Insert(id) ? 1 : 0;
    }
    unsigned Get(const void *id) const
    {
        for (unsigned i = 0; i < _count; i++)
            if (_listed[i] == id) return 1;
        return _more && _more->Get(id) ? 1 : 0;
    }

private:
    static constexpr unsigned kListed = 16;
    const void *_listed[kListed];
    unsigned _count = 0;
    std::unique_ptr<Set> _more;
};

// Whether some port stands at more than one position of the unit's header (module m(a, a)).
unsigned HasRepeatedPort(const Array *formals)
{
    IdSet seen;
    for (unsigned i = 0; formals && i < formals->Size(); i++)
        if (formals->At(i) && !seen.Insert(formals->At(i))) return 1;
    return 0;
}

} // namespace


unsigned VeriModuleInstantiation::VarUsage(VeriVarUsageContext *context, unsigned /*state*/)
{
    VeriModule *unit = GetInstantiatedUnit();
    if (unit && unit->IsPackage()) {
        VeriVarUsageState::Error(this, "illegal instantiation of %s '%s'", "package", unit->Name() ? unit->Name() : "");
        return VAR_FLOW_ITEM;
    }
    // An instance of a configuration has the ports of its design (of a configuration of
    // several designs, none known here).
    if (unit && unit->IsConfiguration()) {
        const VeriIdDef *design = unit->GetTopUnitId(0);
        if (design && design->GetModule()) unit = design->GetModule();
    }
    const Array *formals = unit && !unit->GetQualifier(VERI_EXTERN) ? unit->GetPorts() : nullptr;
    const unsigned in_generate = context && context->Has(Ctx::IN_GENERATE);
    // Connections are checked against the unit's ports only when those are known here: not
    // for a paramset, an extern unit or a black box.
    const unsigned checked = unit && !unit->GetQualifier(VERI_EXTERN) && !unit->IsParamset() && !unit->IsConfiguration() &&
                             !veri_file::IsUserBlackBox(unit->Name());
    const Array *header = checked ? unit->GetPortList() : nullptr;
    const unsigned port_count =
        checked ? std::max(formals ? formals->Size() : 0u, header ? header->Size() : 0u) : 0;
    const unsigned repeated_port = checked && HasRepeatedPort(formals);
    FormalsByName formals_by_name(formals);
    // A unit that exists only as a cell of the netlist database gives the directions.
    const char *unit_name = GetInstantiatedUnitName();
    const unsigned netlist_unit = !unit && unit_name && veri_file::IsNetlistUnit(unit_name);
    for (unsigned n = 0; n < _insts.Size(); n++) {
        VeriInstId *inst = static_cast<VeriInstId *>(_insts.At(n));
        if (!inst) continue;
        VeriVarUsageGuard<unsigned> ports(VeriVarUsageState::in_instance_ports, 1);
        IdSet connected;
        unsigned dot_star = 0;
        const Array *connections = inst->GetPortConnects();
        for (unsigned i = 0; connections && i < connections->Size(); i++) {
            VeriExpression *connection = static_cast<VeriExpression *>(connections->At(i));
            if (!connection) continue;
            if (connection->IsDotStar()) {
                dot_star = 1;
                continue;
            }
            // '.name' (a named connection without actual) connects what that name finds.
            const unsigned dot_name = connection->IsDotName() || (connection->GetNamedFormal() && !connection->GetConnection());
            VeriIdRef *dot_ref = dot_name ? connection->GetPortName() : nullptr;
            const char *formal_name = dot_ref ? dot_ref->GetName() : connection->GetNamedFormal();
            VeriExpression *actual = dot_name ? nullptr : formal_name ? connection->GetConnection() : connection;
            VeriIdDef *formal = nullptr;
            if (formal_name && checked) {
                formal = NamedFormal(unit, formals_by_name, formal_name, connection, in_generate);
            } else if (formal_name && unit && unit->LocalScope()) {
                formal = unit->LocalScope()->FindLocal(formal_name);
            } else if (!formal_name && checked && i >= port_count) {
                if (!connection->IsPortOpen() || port_count || connections->Size() > 1) {
                    // The remaining connections have no formal to be checked against.
                    if (!in_generate)
                        VeriVarUsageState::Error(connection, "'%s' requires %d arguments", unit->Name(), (int)port_count);
                    break;
                }
            } else if (!formal_name && formals && i < formals->Size()) {
                formal = static_cast<VeriIdDef *>(formals->At(i));
            }
            int netlist_dir = -1;
            if (netlist_unit) {
                unsigned dir = 3;
                if (formal_name) {
                    if (!veri_file::GetNetlistPortInfo(unit_name, formal_name, nullptr, nullptr, &dir)) dir = 3;
                } else if (!veri_file::GetNetlistPortByIndex(unit_name, i, nullptr, nullptr, &dir)) {
                    VeriVarUsageState::Error(connection, "too many actuals in instantiation");
                    dir = 3;
                }
                netlist_dir = (int)dir;
            }
            if (formal && checked && connected.Get(formal) && (formal_name || !repeated_port)) {
                if (in_generate)
                    connection->Warning("port '%s' is already connected", formal->Name());
                else
                    VeriVarUsageState::Error(connection, "port '%s' is already connected", formal->Name());
            }
            VeriIdDef *implicit = nullptr;
            if (dot_name) {
                // '.name': the identifier of that name in the present scope.
                if (formal_name && VeriNode::_present_scope) implicit = VeriNode::_present_scope->Find(formal_name, this);
                if (!implicit && formal_name)
                    VeriVarUsageState::Error(connection, "'%s' is not found for implicit %s port connection", formal_name,
                                             ".name");
            }
            if (formal) connected.Insert(formal);
            ConnectionUsage(formal, actual, implicit, connection, context, netlist_dir);
            if (formal) CheckConnectedActual(*formal, actual, connection, in_generate);
        }
        // With '.*' each formal left unconnected connects the identifier of its name that
        // the present scope sees, when there is one.
        for (unsigned i = 0; formals && dot_star && i < formals->Size(); i++) {
            VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
            if (!formal || !formal->Name() || connected.Get(formal) || !VeriNode::_present_scope) continue;
            VeriIdDef *implicit = VeriNode::_present_scope->Find(formal->Name(), this);
            if (implicit && implicit != formal) ConnectionUsage(formal, nullptr, implicit, inst, context);
        }
        // Formals left unconnected.
        for (unsigned i = 0; formals && !dot_star && !in_generate && i < formals->Size(); i++) {
            VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
            if (!formal || connected.Get(formal)) continue;
            if (formal->IsRef() || formal->IsConstRef()) {
                VeriVarUsageState::Error(this, "ref type port '%s' cannot be left unconnected", formal->Name());
                continue;
            }
            if (VeriNode::IsSystemVerilog2009OrLater() && formal->GetInitialValue()) continue;
            if (unit->IsChecker()) {
                // A checker input without a default has nothing to check.
                if (!formal->IsOutput() && !formal->GetInitialValue())
                    VeriVarUsageState::Error(inst, "port '%s' is not connected to this instance", formal->Name());
                continue;
            }
            // A port of an interface type written first in the list has no direction yet: its
            // type names the interface (a name no unit declares is left to elaboration).
            VeriIdDef *modport = nullptr;
            if (formal->IsInterfacePort() || elab_interface::DeclaredInterface(formal, &modport)) {
                // An interface port has no value of its own to float: it needs an interface.
                VeriVarUsageState::Error(inst, "formal port '%s' expects a modport or interface instance actual",
                                         formal->Name());
                continue;
            }
            if (formal->IsUsed())
                inst->Warning("port '%s' remains unconnected for this instance", formal->Name());
            else
                inst->Warning("port '%s' is not connected on this instance", formal->Name());
        }
    }
    return VAR_FLOW_ITEM;
}

// A checker instantiated among statements. Resolution bound the connections to the
// checker's formals and reported names it has no port of and formals connected twice; here
// '.name' needs an identifier of that name in the present scope, '.*' connects what the
// present scope sees, and the formals left unconnected are reported.
unsigned VeriSequentialInstantiation::VarUsage(VeriVarUsageContext * /*context*/, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    const VeriIdDef *unit_id = _unit_name ? _unit_name->GetId() : nullptr;
    VeriModule *unit = unit_id && unit_id->GetModule() ? unit_id->GetModule() : GetInstantiatedUnit();
    // Anything else resolution refused.
    if (!unit || !unit->IsChecker() || !unit->LocalScope()) return VAR_FLOW_ITEM;
    const Array *formals = unit->GetPorts();
    FormalsByName formals_by_name(formals);
    for (unsigned n = 0; n < _insts.Size(); n++) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(_insts.At(n));
        const Array *connections = inst ? inst->GetPortConnects() : nullptr;
        if (!inst) continue;
        Set connected(POINTER_HASH);
        unsigned dot_star = 0, position = 0;
        for (unsigned i = 0; connections && i < connections->Size(); i++) {
            const VeriExpression *connection = static_cast<const VeriExpression *>(connections->At(i));
            if (!connection) continue;
            if (connection->IsDotStar()) {
                dot_star = 1;
                continue;
            }
            const unsigned dot_name =
                connection->IsDotName() || (connection->GetNamedFormal() && !connection->GetConnection());
            const VeriIdRef *dot_ref = dot_name ? connection->GetPortName() : nullptr;
            const char *formal_name = dot_ref ? dot_ref->GetName() : connection->GetNamedFormal();
            VeriIdDef *formal = nullptr;
            if (formal_name) {
                formal = formals_by_name.Find(formal_name);
            } else if (formals && position < formals->Size()) {
                // Beyond the last formal a positional connection has none (resolution said so).
                formal = static_cast<VeriIdDef *>(formals->At(position));
            }
            if (!formal_name) position++;
            if (dot_name && formal_name &&
                !(VeriNode::_present_scope && VeriNode::_present_scope->Find(formal_name, this)))
                VeriVarUsageState::Error(connection, "'%s' is not found for implicit %s port connection", formal_name,
                                         ".name");
            if (formal) connected.Insert(formal);
        }
        for (unsigned i = 0; formals && i < formals->Size(); i++) {
            VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
            if (!formal || !formal->Name() || connected.Get(formal)) continue;
            // '.*' connects the identifier of the formal's name, else the formal's default;
            // a formal with neither is left to elaboration.
            if (dot_star) continue;
            if (!formal->IsOutput() && !formal->GetInitialValue())
                VeriVarUsageState::Error(inst, "port '%s' is not connected to this instance", formal->Name());
            else if (formal->IsUsed())
                inst->Warning("port '%s' remains unconnected for this instance", formal->Name());
            else
                inst->Warning("port '%s' is not connected on this instance", formal->Name());
        }
    }
    return VAR_FLOW_ITEM;
}

unsigned VeriGateInstantiation::VarUsage(VeriVarUsageContext *context, unsigned /*state*/)
{
    const unsigned type = _inst_type;
    const unsigned bidirectional = type == VERI_CMOS || type == VERI_NMOS || type == VERI_PMOS || type == VERI_RCMOS ||
                                   type == VERI_RNMOS || type == VERI_RPMOS || type == VERI_TRAN || type == VERI_TRANIF0 ||
                                   type == VERI_TRANIF1 || type == VERI_RTRAN || type == VERI_RTRANIF0 ||
                                   type == VERI_RTRANIF1;
    for (unsigned n = 0; _insts && n < _insts->Size(); n++) {
        VeriInstId *inst = static_cast<VeriInstId *>(_insts->At(n));
        const Array *terminals = inst ? inst->GetPortConnects() : nullptr;
        for (unsigned i = 0; terminals && i < terminals->Size(); i++) {
            VeriExpression *terminal = static_cast<VeriExpression *>(terminals->At(i));
            unsigned kind = VAR_USAGE_READ;
            if (bidirectional)
                kind = VAR_USAGE_READ_WRITE;
            else if (type == VERI_BUF || type == VERI_NOT)
                kind = i + 1 == terminals->Size() ? VAR_USAGE_READ : VAR_USAGE_CONCURRENT_WRITE;
            else if (i == 0)
                kind = VAR_USAGE_CONCURRENT_WRITE;
            VeriVarUsage::Expr(terminal ? terminal->GetConnection() : nullptr, context, kind);
        }
    }
    if (VeriNode::IsAms()) VeriVarUsage::Exprs(_delay, context, VAR_USAGE_READ);
    return VAR_FLOW_ITEM;
}

// ==== Modports and binds ====

unsigned VeriModport::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    for (unsigned i = 0; _modport_decls && i < _modport_decls->Size(); i++)
        VeriVarUsage::Item(static_cast<VeriModuleItem *>(_modport_decls->At(i)), context, state);
    return state;
}

// A modport port standing for an expression ('.name(expression)') reads the expression as an
// input. An output is driven by the modules that write it through the modport, where their
// writes are recorded: recorded here as well, as a driver of its own, it would be taken for a
// second driver of what the interface's own tasks or processes write.
unsigned VeriModportDecl::VarUsage(VeriVarUsageContext * /*context*/, unsigned state)
{
    for (unsigned i = 0; _ports && i < _ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(_ports->At(i));
        VeriExpression *expr = port ? port->GetNamedPortItem() : nullptr;
        if (expr && port->GetDir() == VERI_INPUT) VeriVarUsage::Expr(expr, nullptr, VAR_USAGE_READ);
    }
    return state;
}

// The bound instantiation is analysed in the scope of the unit it goes into. Targets that
// analysis refused (packages, configurations, checkers, primitives) are left alone.
unsigned VeriBindDirective::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE || VeriNode::IsStaticElabMode()) return state;
    if (!_instantiation || !(_target_mod_name || (_target_inst_list && _target_inst_list->Size()))) return VAR_FLOW_ITEM;
    const char *name = TargetUnitName();
    // Through the hierarchy tree (its variable-usage phase and its elaboration) a target
    // scope found at analysis is bound.
    const unsigned tree = hier_tree::GetPhase() == 2 || hier_tree::IsElaborating();
    if (!name && !(tree && BindsTargetScope())) {
        Warning("only simple module names as bind targets are supported for synthesis");
        return VAR_FLOW_ITEM;
    }
    if (name && veri_file::IsUserBlackBox(name)) {
        Warning("bind to black box module '%s' is ignored", name);
        return VAR_FLOW_ITEM;
    }
    VeriModule *target = name ? FindTargetUnit() : AttachedUnit();
    if (!target) {
        VeriVarUsage::Exprs(_target_inst_list, context, VAR_USAGE_READ);
        return VAR_FLOW_ITEM;
    }
    if (target->IsPackage() || target->IsConfiguration() || target->IsChecker() || target->IsPrimitive() ||
        !target->LocalScope())
        return VAR_FLOW_ITEM;
    VeriVarUsagePresentScope present(target->LocalScope());
    VeriVarUsage::Item(_instantiation, context, 0);
    return VAR_FLOW_ITEM;
}

// ==== Generate constructs ====

unsigned VeriGenerateConstruct::VarUsage(VeriVarUsageContext *context, unsigned /*state*/)
{
    GenerateRegion(nullptr, _items, nullptr, context);
    return VAR_FLOW_ITEM;
}

namespace {

// The alternatives of a generate if or case exclude each other: without a hierarchy tree all
// of them are analysed, and drivers in two of them are no multiple drivers. Each alternative
// starts from the driver tables as they were before the construct; afterwards the tables
// hold what the alternatives added (the first alternative's driver where several add one).
class GenerateAlternatives {
public:
    GenerateAlternatives()
        : _active(VeriNode::IsStaticElabMode()), _kinds(_active ? Copy(VeriVarUsageState::driver_kinds) : nullptr),
          _firsts(_active ? Copy(VeriVarUsageState::first_drivers) : nullptr)
    {
    }
    ~GenerateAlternatives()
    {
        if (!_active) return;
        Fold();
        Install(_result_kinds, _result_firsts);
        delete _kinds;
        delete _firsts;
    }
    GenerateAlternatives(const GenerateAlternatives &) = delete;
    GenerateAlternatives &operator=(const GenerateAlternatives &) = delete;

    // Called before each alternative.
    void Begin()
    {
        if (!_active || !_count++) return;
        Fold();
        Install(Copy(_kinds), Copy(_firsts));
    }

private:
    static Map *Copy(const Map *map) { return map ? new Map(*map) : nullptr; }
    static void Install(Map *kinds, Map *firsts)
    {
        delete VeriVarUsageState::driver_kinds;
        delete VeriVarUsageState::first_drivers;
        VeriVarUsageState::driver_kinds = kinds;
        VeriVarUsageState::first_drivers = firsts;
    }
    static void Add(Map *&into, Map *&from)
    {
        if (!into) {
            into = from;
            from = nullptr;
            return;
        }
        MapIterator iter;
        for (iter.First(from); MapItem *item = iter.Item(); iter.Next())
            if (!into->GetItem(item->Key())) into->Insert(item->Key(), item->Value());
    }
    // The tables of the alternative just analysed join the result.
    void Fold()
    {
        Add(_result_kinds, VeriVarUsageState::driver_kinds);
        Add(_result_firsts, VeriVarUsageState::first_drivers);
    }

    unsigned _active;
    unsigned _count = 0;
    Map *_kinds;
    Map *_firsts;
    Map *_result_kinds = nullptr;
    Map *_result_firsts = nullptr;
};

} // namespace

unsigned VeriGenerateConditional::VarUsage(VeriVarUsageContext *context, unsigned /*state*/)
{
    VeriVarUsage::Expr(_if_expr, nullptr, VAR_USAGE_READ);
    GenerateAlternatives alternatives;
    alternatives.Begin();
    GenerateRegion(_then_item, nullptr, _then_scope, context);
    alternatives.Begin();
    GenerateRegion(_else_item, nullptr, _else_scope, context);
    return VAR_FLOW_ITEM;
}

unsigned VeriGenerateCase::VarUsage(VeriVarUsageContext *context, unsigned /*state*/)
{
    VeriVarUsage::Expr(_cond, nullptr, VAR_USAGE_READ);
    GenerateAlternatives alternatives;
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
        VeriGenerateCaseItem *item = static_cast<VeriGenerateCaseItem *>(_case_items->At(i));
        if (!item) continue;
        alternatives.Begin();
        VeriVarUsage::Exprs(item->GetConditions(), nullptr, VAR_USAGE_READ);
        GenerateRegion(item->GetItem(), nullptr, item->LocalScope(), context);
    }
    return VAR_FLOW_ITEM;
}

namespace {

// Genvars named by the initial value of a generate loop that no enclosing loop drives.
class InactiveGenvars : public VeriVisitor {
public:
    explicit InactiveGenvars(const Array &active) : _active(active) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetId();
        if (!id || !id->IsGenVar()) return;
        for (unsigned i = 0; i < _active.Size(); i++)
            if (_active.At(i) == id) return;
        if (!_reported) VeriVarUsageState::Error(&node, "invalid rhs in generate loop initialization assignment");
        _reported = 1;
    }

private:
    const Array &_active;
    unsigned _reported = 0;
};

// The initial assignment of a generate loop: its value is read and may name only the
// genvars of enclosing loops; its genvar must not be one of them. Answers the genvar to
// make active for the body, or null.
VeriIdDef *GenvarInit(VeriModuleItem *initial, Ctx *context)
{
    if (!initial) return nullptr;
    VeriIdDef *genvar = initial->GetId();
    VeriExpression *value = nullptr;
    if (genvar && initial->GetClassId() == ID_VeriGenVarAssign) {
        value = static_cast<VeriGenVarAssign *>(initial)->GetValue();
    } else if (const Array *ids = initial->GetIds()) {
        genvar = ids->Size() == 1 ? static_cast<VeriIdDef *>(ids->At(0)) : nullptr;
        value = genvar ? genvar->GetInitialValue() : nullptr;
    }
    if (!genvar) return nullptr;
    Array &active = *VeriVarUsageState::active_genvars;
    if (value) {
        VeriVarUsage::Expr(value, context, VAR_USAGE_READ);
        InactiveGenvars check(active);
        check.TraverseNode(value);
    }
    // Inside a loop its genvar's name finds the loop scope's copy of the genvar (a
    // parameter holding the index): a nested loop assigning it reuses the genvar.
    const unsigned copy = !genvar->IsGenVar();
    if (copy && !genvar->IsParam()) return nullptr;
    for (unsigned i = 0; i < active.Size(); i++) {
        const VeriIdDef *outer = static_cast<const VeriIdDef *>(active.At(i));
        if (copy ? !Strings::equal(outer->Name(), genvar->Name()) : outer != genvar) continue;
        VeriVarUsageState::Error(initial, "genvar '%s' is already used in this scope", genvar->Name());
        return nullptr;
    }
    return copy ? nullptr : genvar;
}

} // namespace

unsigned VeriGenerateFor::VarUsage(VeriVarUsageContext *context, unsigned /*state*/)
{
    VeriVarUsageGuard<VeriScope *> present(VeriNode::_present_scope, _scope ? _scope : VeriNode::_present_scope);
    // The loop header belongs to the loop: its genvar is read there.
    VeriVarUsageGuard<unsigned> loop(VeriVarUsageState::in_generate_loop, VeriVarUsageState::in_generate_loop + 1);
    VeriVarUsageGuard<unsigned> depth(VeriVarUsageState::loop_depth, VeriVarUsageState::loop_depth + 1);
    VeriIdDef *genvar = VeriVarUsageState::active_genvars ? GenvarInit(_initial, nullptr) : nullptr;
    VeriVarUsage::Expr(_cond, nullptr, VAR_USAGE_READ);
    if (genvar) VeriVarUsageState::active_genvars->InsertLast(genvar);
    GenerateRegion(nullptr, _items, _scope, context);
    if (genvar) VeriVarUsageState::active_genvars->RemoveLast();
    return VAR_FLOW_ITEM;
}

unsigned VeriGenerateBlock::VarUsage(VeriVarUsageContext *context, unsigned /*state*/)
{
    VeriVarUsageGuard<VeriScope *> present(VeriNode::_present_scope, _scope ? _scope : VeriNode::_present_scope);
    if (context)
        RegionItems(_items, context);
    else
        GenerateRegion(nullptr, _items, _scope, context);
    return VAR_FLOW_ITEM;
}

// ==== Subprograms ====

namespace {

// A function or task body in its own context: declarations, then the statements in flow
// order; the usage is applied to the identifiers at the end.
void SubprogramBody(unsigned flag, VeriVarUsageContext *outer, VeriScope *scope, const Array *decls, const Array *stmts)
{
    Ctx context;
    context.SetFlag(flag | InheritedGenerate(outer));
    VeriVarUsageGuard<VeriScope *> present(VeriNode::_present_scope, scope ? scope : VeriNode::_present_scope);
    VeriVarUsageGuard<unsigned> loops(VeriVarUsageState::loop_depth, 0);
    for (unsigned i = 0; decls && i < decls->Size(); i++)
        VeriVarUsage::Item(static_cast<VeriModuleItem *>(decls->At(i)), &context, VAR_FLOW_START);
    unsigned flow = VAR_FLOW_START;
    for (unsigned i = 0; stmts && i < stmts->Size(); i++)
        flow = VeriVarUsage::Item(static_cast<VeriModuleItem *>(stmts->At(i)), &context, flow);
    context.ApplyToIds();
}

} // namespace

unsigned VeriFunctionDecl::VarUsage(VeriVarUsageContext *outer, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    // Only a class has a constructor.
    const VeriIdDef *function = GetId();
    if (function && Strings::equal_nocase(function->Name(), "new") && !(_scope && _scope->GetContainingClass()))
        VeriVarUsageState::Error(this, "function 'new' is allowed only in class context");
    SubprogramBody(Ctx::IN_FUNCTION, outer, _scope, _decls, _stmts);
    return VAR_FLOW_ITEM;
}

unsigned VeriTaskDecl::VarUsage(VeriVarUsageContext *outer, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    SubprogramBody(Ctx::IN_TASK, outer, _scope, _decls, _stmts);
    return VAR_FLOW_ITEM;
}
