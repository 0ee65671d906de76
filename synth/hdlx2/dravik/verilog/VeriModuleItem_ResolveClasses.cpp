// The resolve walk of classes, constraints, covergroups, coverage specs, clocking blocks
// and modports: each binds the names of its children in its own scope, in the contexts of
// their places. A class whose base cannot be known before elaboration
// (a type parameter) leaves its items to elaboration: names inherited from it cannot be
// bound now.
#include <cstring>

#include "Array.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_State.h"
#include "VeriTokens.h"
#include "veri_file.h"

namespace {

VeriScope *Own(VeriScope *own, VeriScope *scope) { return own ? own : scope; }

// The base class is known when there is none, or when the parser linked its scope.
unsigned BaseClassKnown(const VeriName *base_name, const VeriScope *own)
{
    if (!base_name) return 1;
    const VeriIdDef *base = base_name->GetId();
    if (!base || (base->IsParam() && base->IsTypeParam())) return 0;
    return (own && own->GetBaseClassScope()) || base->IsClassOrInterfaceType() ? 1 : 0;
}

} // namespace

// ---- Classes and constraints ----

// Properties declared without 'static' belong to each object (automatic); a static one marks
// its class (flag bit 0), and so does a base class so marked.
void VeriClass::MarkStaticMembers()
{
    const VeriIdDef *base = _base_class_name ? _base_class_name->GetId() : nullptr;
    const VeriModuleItem *base_class = base ? base->GetModuleItem() : nullptr;
    if (base_class && base_class != this && base_class->IsClass() && static_cast<const VeriClass *>(base_class)->IsClassFlag(0))
        SetClassFlag(0);
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        const VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
        if (!item || !item->IsDataDecl() || item->IsTypedefDecl() || item->IsParameterDecl() || item->IsLocalparamDecl())
            continue;
        if (item->GetQualifier(VERI_STATIC)) {
            SetClassFlag(0);
            continue;
        }
        const Array *ids = item->GetIds();
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(k));
            if (id && !id->IsAutomatic()) id->SetAutomatic();
        }
    }
}

void VeriClass::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriScope *own = Own(_scope, scope);
    if (_base_class_name) {
        _base_class_name->Resolve(scope, 41);
        VeriItemChecks::ClassBase(*this, own);
    }
    MarkStaticMembers();
    VeriResolve::Exprs(_interface_classes, scope, 41);
    VeriItemChecks::ClassInterfaces(*this);
    VeriItemChecks::ClassMembers(*this, own);
    VeriResolve::Items(_parameter_decls, own, 65);
    if (BaseClassKnown(_base_class_name, own)) {
        SetClassFlag(5);
        VeriResolve::Items(_items, own, 65);
    } else if (own && own->GetBaseClassScope()) {
        VeriItemChecks::ClassWithUnknownBase(*this, own);
    }
    ResolveAttributes(scope);
}

void VeriConstraintDecl::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriItemChecks::PureConstraint(*this, scope);
    VeriResolve::Exprs(_constraint_blocks, Own(_scope, scope), 39);
    VeriItemChecks::ConstraintItems(_constraint_blocks);
    ResolveAttributes(scope);
}

// ---- Coverage ----

void VeriCovergroup::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriScope *own = Own(_scope, scope);
    unsigned ansi = 0, prev_dir = VERI_INPUT, prev_kind = 0, prev_type = 0;
    for (unsigned i = 0; _port_decls && i < _port_decls->Size(); i++) {
        VeriExpression *port = static_cast<VeriExpression *>(_port_decls->At(i));
        if (!port) continue;
        if (port->IsAnsiPortDecl()) ansi = 1;
        if (!ansi) {
            port->Resolve(own, 6);
            continue;
        }
        port->ResolveAnsiPort(own, &prev_dir, &prev_kind, veri_file::GetDefaultNetType(), &prev_type, VERI_LOGIC);
        VeriItemChecks::CovergroupFormal(*this, *port);
    }
    VeriResolve::Expr(_event, own, 15);
    if (_sample_func) _sample_func->Resolve(own, 65);
    VeriResolve::Items(_items, own, 65);
    VeriItemChecks::CovergroupItems(*this);
    ResolveAttributes(scope);
}

void VeriCoverageSpec::CreateCrossTypes()
{
    if (_type != VERI_CROSS || !_scope || _implicit_decls) return;
    // The parser declares both names in the cross's scope.
    VeriIdDef *value_id = _scope->FindLocal("CrossValType");
    VeriIdDef *queue_id = _scope->FindLocal("CrossQueueType");
    if (!value_id || !queue_id || value_id->GetModuleItem() || queue_id->GetModuleItem()) return;
    VeriScope *members_scope = new VeriScope(_scope, nullptr);
    members_scope->SetFlagBits(1u << 3);
    Array *members = new Array(_point_list && _point_list->Size() ? _point_list->Size() : 1);
    for (unsigned i = 0; _point_list && i < _point_list->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_point_list->At(i));
        char *text = item ? item->PrettyPrintToString() : nullptr;
        if (!text) continue;
        VeriIdDef *member = new VeriVariable(Strings::dup(text));
        if (!members_scope->Declare(member)) {
            item->Error("illegal duplicate member '%s' appears in implicit structure type 'CrossValType'", text);
            delete member;
            Strings::free(text);
            continue;
        }
        Strings::free(text);
        VeriMapForCopy copy_map(POINTER_HASH, 2);
        VeriTypeOperator *type = new VeriTypeOperator(item->CopyExpr(copy_map));
        type->SetLinefile(item->GetLinefile());
        VeriDataDecl *decl = new VeriDataDecl(VERI_STRUCT, type, member);
        decl->SetLinefile(item->GetLinefile());
        members->InsertLast(decl);
    }
    _implicit_decls = new Array(2);
    VeriDataDecl *value_decl = new VeriDataDecl(VERI_TYPEDEF, new VeriStructUnion(VERI_STRUCT, 0, nullptr, members, members_scope), value_id);
    VeriDataDecl *queue_decl = new VeriDataDecl(VERI_TYPEDEF, new VeriTypeRef(value_id, 0, nullptr), queue_id);
    for (VeriDataDecl *decl : {value_decl, queue_decl}) {
        decl->SetLinefile(GetLinefile());
        _implicit_decls->InsertLast(decl);
    }
}

namespace {

// The covergroup whose scope holds the scope.
VeriCovergroup *EnclosingCovergroup(const VeriScope *scope)
{
    for (; scope; scope = scope->Upper()) {
        const VeriIdDef *owner = scope->Owner();
        VeriModuleItem *item = owner ? owner->GetModuleItem() : nullptr;
        if (item && item->IsCovergroup()) return static_cast<VeriCovergroup *>(item);
    }
    return nullptr;
}

// A variable crossed as it stands, which no coverpoint covers yet.
unsigned IsUncoveredVariable(const VeriExpression *item)
{
    const VeriIdDef *id = item && item->GetClassId() == ID_VeriIdRef ? item->GetId() : nullptr;
    return id && id->IsVar() && !id->IsCoverageSpecId() && !id->IsClassOrInterfaceType() && !id->IsCovergroupType() &&
           !id->IsSecondaryFlag29();
}

unsigned HasBinDecl(const Array *bins)
{
    for (unsigned i = 0; bins && i < bins->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(bins->At(i));
        if (item && item->GetClassId() == ID_VeriBinDecl) return 1;
    }
    return 0;
}

} // namespace

void VeriCoverageSpec::CreateImplicitCoverpoint(const VeriExpression *crossed)
{
    VeriScope *bins_scope = _scope;
    if (_type == VERI_CROSS) {
        VeriCovergroup *group = _scope && crossed ? EnclosingCovergroup(_scope) : nullptr;
        if (!group) return;
        bins_scope = new VeriScope(_scope, nullptr);
        VeriMapForCopy copy_map(POINTER_HASH, 2);
        VeriCoverageSpec *point =
            new VeriCoverageSpec(VERI_COVERPOINT, nullptr, crossed->CopyExpr(copy_map), nullptr, nullptr, bins_scope, nullptr);
        point->SetLinefile(crossed->GetLinefile());
        group->AddImplicitCoverpoint(point);
    }
    if (!bins_scope) return;
    VeriIdDef *bins = new VeriBinsId(Strings::dup("auto"));
    bins->SetDimensions(new VeriRange(nullptr, nullptr, VERI_NONE));
    bins->SetLinefile(crossed ? crossed->GetLinefile() : GetLinefile());
    if (bins_scope->Declare(bins)) return;
    Error("'%s' is already declared", "auto");
    delete bins;
}

void VeriCoverageSpec::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriScope *own = Own(_scope, scope);
    const unsigned coverpoint = _type != VERI_CROSS;
    if (_data_type) _data_type->Resolve(scope, 27);
    VeriResolve::Exprs(_point_list, scope, coverpoint ? 58 : 65);
    const unsigned types_made = !coverpoint && !_implicit_decls;
    CreateCrossTypes();
    VeriResolve::Expr(_iff_expr, scope, coverpoint ? 58 : 0);
    VeriResolve::Items(_bins, own, coverpoint ? 58 : 65);
    VeriItemChecks::CoverageSpec(*this);
    VeriItemChecks::CoverageSpecTypes(*this);
    // A variable crossed directly stands for a coverpoint of its own, with automatic bins;
    // so does a coverpoint without bins.
    for (unsigned i = 0; types_made && _implicit_decls && _point_list && i < _point_list->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_point_list->At(i));
        if (IsUncoveredVariable(item)) CreateImplicitCoverpoint(item);
    }
    if (coverpoint && _scope && !HasBinDecl(_bins) && !_scope->FindLocal("auto")) CreateImplicitCoverpoint(nullptr);
    ResolveAttributes(scope);
}

void VeriCoverageOption::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_option, scope, 65);
    const char *name = _option ? _option->GetName() : nullptr;
    const VeriExpression *prefix = _option ? _option->GetPrefix() : nullptr;
    if (prefix && prefix->GetName()) name = prefix->GetName();
    const unsigned type_option = name && !strncmp(name, "type_option", 11);
    VeriResolve::Expr(_value, scope, type_option ? 9 : 0);
    VeriItemChecks::CoverageOptionValue(*this);
    ResolveAttributes(scope);
}

void VeriBinDecl::Resolve(VeriScope *scope, unsigned context)
{
    if (_id) _id->Resolve(scope, context);
    VeriItemChecks::BinDecl(*this);
    VeriItemChecks::BinValueTypes(*this);
    ResolveAttributes(scope);
}

// ---- Clocking blocks ----

void VeriClockingDecl::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriScope *own = Own(_scope, scope);
    VeriItemChecks::ClockingBefore(*this, scope);
    // The block's clock is in force for its items; 'default clocking cb;' takes the clock
    // of the block cb declares. A default block leaves its clock in force for the items
    // that follow (the unit's Resolve puts the old one back).
    VeriStaticRestore<VeriExpression *> current(_current_clocking_event, _clocking_event);
    const unsigned is_default = GetQualifier(VERI_DEFAULT) || (_id && _id->IsDefaultClocking());
    if (!_clocking_event && is_default && _id && _id->GetModuleItem())
        _current_clocking_event = _id->GetModuleItem()->GetClockingEvent();
    if (is_default) _default_clocking_event = _current_clocking_event;
    VeriResolve::Expr(_clocking_event, own, 15);
    // The signals first, taking the types of what they stand for: the block's own sequences,
    // properties and lets read them through those types (d[0] of a vector d).
    for (unsigned pass = 0; pass < 2; pass++) {
        for (unsigned i = 0; _clocking_items && i < _clocking_items->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(_clocking_items->At(i));
            const unsigned signal = item && item->GetClassId() == ID_VeriClockingSigDecl;
            if (signal == !pass) VeriResolve::Item(item, own, 50);
        }
        if (!pass) VeriItemChecks::ClockingSignals(*this, scope);
    }
    VeriExpression *in_force = _current_clocking_event;
    ResolveAttributes(scope);
    if (is_default) current.Keep(in_force);
}

void VeriClockingSigDecl::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriDataDecl::Resolve(scope, 65);
    if (_direction) VeriResolve::Expr(_direction->GetControl(), scope, 14);
    if (_output_direction) VeriResolve::Expr(_output_direction->GetControl(), scope, 14);
    VeriItemChecks::ClockingSignalTypes(*this, scope);
}

// ---- Modports ----

void VeriModport::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriItemChecks::Modport(*this, scope);
    VeriResolve::Items(_modport_decls, scope, 65);
    ResolveAttributes(scope);
}

void VeriModportDecl::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriItemChecks::ModportDecl(*this, scope);
    ResolveAttributes(scope);
}
