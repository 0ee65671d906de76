// The resolve walk of module items: each item resolves its children in the contexts of
// their places (assign targets as net targets, values as expressions, delays, events, data
// types, generate conditions and increments, port actuals) and the identifiers it
// declares. Items that open a scope resolve their children in it. The item's own
// semantic checks come with the item checks; the walk is what binds a closed unit.
#include "Array.h"
#include "Message.h"
#include "Map.h"
#include "Set.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_State.h"
#include "VeriTokens.h"
#include "veri_file.h"

using VeriResolve::In;

namespace {

VeriScope *Own(VeriScope *own, VeriScope *scope) { return own ? own : scope; }

// The body of an extern method parsed before its class is resolved has taken the method's
// identifier over, and the prototype's scope has lost its owner. The prototype's formals are
// still the method's: while they are resolved the scope is owned by the method again, so that
// they are read as subprogram formals (variables) and not as the ports of a unit.
class PrototypeScopeOwner {
public:
    PrototypeScopeOwner(const VeriModuleItem &decl, VeriScope *scope, VeriIdDef *id)
        : _scope(decl.GetQualifier(VERI_EXTERN) && id && scope && !scope->Owner() ? scope : nullptr)
    {
        if (_scope) _scope->SetOwner(id);
    }
    ~PrototypeScopeOwner()
    {
        if (_scope) _scope->SetOwner(nullptr);
    }
    PrototypeScopeOwner(const PrototypeScopeOwner &) = delete;
    PrototypeScopeOwner &operator=(const PrototypeScopeOwner &) = delete;

private:
    VeriScope *_scope;
};

// The identifiers an item declares, each resolved in the scope.
void ResolveIds(const Array *ids, VeriScope *scope, unsigned context)
{
    for (unsigned i = 0; ids && i < ids->Size(); i++)
        if (VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i))) id->Resolve(scope, context);
}

// A port declared without a data type, or with an implicit one (only a range or a
// signing), becomes a net of the default net type unless another declaration gave it a
// kind; ports of tasks and functions are variables.
void ApplyDefaultNetType(const Array *ids, const VeriDataType *data_type, VeriScope *scope)
{
    if (data_type && !data_type->IsImplicitType()) return;
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    if (owner && (owner->IsFunction() || owner->IsTask())) return;
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i));
        if (!id || !id->IsPort() || id->GetNetKind() || VeriResolve::IsNamedPortId(id)) continue;
        // A net declaration of the port ('output y; wire y = ...;') gave its kind: the port is
        // that net already, also for the value that declaration assigns.
        if (id->GetType()) {
            if (VeriNode::IsNetToken(id->GetType())) id->SetNetKind(id->GetType());
            continue;
        }
        id->ApplyDefaultNettype();
    }
}

} // namespace

void VeriResolveApplyDefaultNetType(const Array *ids, const VeriDataType *data_type, VeriScope *scope)
{
    ApplyDefaultNetType(ids, data_type, scope);
}

namespace {

// Subprogram bodies are procedural areas (the counter is the statement checks').
unsigned &within_seq_area = VeriNode::_within_seq_area;

} // namespace

// ---- Declarations ----

namespace {

// Whether type reaches id through type references and the types of the typedefs they name (not
// through a type parameter, whose default an override replaces). Only a name declared by a forward
// typedef can be named before its full typedef, so only its completion is followed down the chain
// (a chain of plain typedefs, each naming the one before, is not walked again at every level). A
// chain that loops without id was refused at the typedef that closed it: each name counts once.
unsigned NamesItself(const VeriDataType *type, const VeriIdDef *id)
{
    if (type->GetId() == id) return 1;
    if (!id->IsForwardTypedef()) return 0;
    Set seen(POINTER_HASH);
    for (const VeriDataType *t = type; t && t->IsTypeRef();) {
        const VeriIdDef *named = t->GetId();
        if (named == id) return 1;
        if (!named || !named->IsTypeParam() || named->IsParam() || !seen.Insert(named)) return 0;
        t = named->GetDataType();
    }
    return 0;
}

} // namespace

void VeriDataDecl::Resolve(VeriScope *scope, unsigned context)
{
    VeriItemChecks::DataDeclBefore(*this, scope);
    const unsigned typedef_decl = _decl_type == VERI_TYPEDEF;
    if (_data_type) {
        VeriResolve::TypeOfDeclaration first(_ids.Size() ? static_cast<VeriIdDef *>(_ids.At(0)) : nullptr);
        _data_type->Resolve(scope, typedef_decl ? 61 : 27);
    }
    if (!IsNetDecl()) VeriItemChecks::PackedDimensionBounds(_data_type);
    // typedef t t, or a chain of typedefs back to t (typedef t; typedef t u; typedef u t;): a type
    // named through itself stands for nothing.
    for (unsigned i = 0; typedef_decl && _data_type && _data_type->IsTypeRef() && i < _ids.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i));
        if (!id || !NamesItself(_data_type, id)) continue;
        id->Error("illegal circular dependency found through '%s'", id->Name());
        id->ResetDataType();
    }
    if (!typedef_decl) VeriItemChecks::DataDeclTypes(*this);
    const VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    if (IsPortDecl() && owner && owner->IsModuleId() && !GetQualifier(VERI_VIRTUAL))
        VeriResolve::CheckDirectedInterfacePort(_data_type, &_ids);
    if (VeriName *resolution_function = GetResolutionFunction()) {
        resolution_function->Resolve(scope, 23);
        VeriItemChecks::NettypeResolution(*this);
    }
    if (IsPortDecl()) ApplyDefaultNetType(&_ids, _data_type, scope);
    // Identifiers of a typedef name their type; others resolve their own expressions.
    if (!typedef_decl) ResolveIds(&_ids, scope, context == 65 ? 0 : context);
    if (!typedef_decl) VeriItemChecks::DataDeclInitialValues(*this, scope);
    if (!typedef_decl) VeriItemChecks::GroundNets(*this);
    ResolveAttributes(scope);
}

void VeriNetDecl::Resolve(VeriScope *scope, unsigned context)
{
    VeriDataDecl::Resolve(scope, context);
    VeriItemChecks::NetDeclStrength(*this);
    VeriItemChecks::NetDataType(_data_type, _strength || GetQualifier(VERI_SCALARED) || GetQualifier(VERI_VECTORED));
    VeriResolve::Exprs(_delay, scope, 14);
}

void VeriDefParam::Resolve(VeriScope *scope, unsigned /*context*/)
{
    for (unsigned i = 0; _defparam_assigns && i < _defparam_assigns->Size(); i++)
        if (VeriDefParamAssign *assign = static_cast<VeriDefParamAssign *>(_defparam_assigns->At(i))) assign->Resolve(scope, 5);
    ResolveAttributes(scope);
}

void VeriNetAlias::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_left, scope, 8);
    VeriResolve::Exprs(_members, scope, 8);
    VeriItemChecks::NetAliasMembers(*this);
    ResolveAttributes(scope);
}

void VeriDefaultDisableIff::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriItemChecks::DefaultDisableIff(*this, scope);
    VeriResolve::Expr(_expr, scope, 0);
    ResolveAttributes(scope);
}

void VeriTimeUnit::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_literal, scope, 0);
    if (_literal && _literal->IsStepLiteral()) Error("step cannot be used in %s", PrintToken(_type));
    VeriResolve::Expr(_precision, scope, 0);
    if (_precision && _precision->IsStepLiteral()) Error("step cannot be used in %s", "timeprecision");
    ResolveAttributes(scope);
}

// ---- Processes ----

void VeriContinuousAssign::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriItemChecks::ContinuousAssignStrength(*this);
    VeriResolve::Exprs(_delay, scope, 14);
    for (unsigned i = 0; _net_assigns && i < _net_assigns->Size(); i++)
        if (VeriNetRegAssign *assign = static_cast<VeriNetRegAssign *>(_net_assigns->At(i))) assign->Resolve(scope, 18);
    ResolveAttributes(scope);
}

// ---- Subprograms and assertion declarations ----

void VeriSubprogramDecl::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriScope *own = Own(_scope, scope);
    VeriItemChecks::SubprogramBefore(*this, scope);
    if (VeriDataType *return_type = GetDataType()) {
        const unsigned qualified = _name && _name->GetClassId() == ID_VeriScopeName;
        VeriIdDef *owner = qualified && own && own->Upper() ? own->Upper()->Owner() : nullptr;
        VeriStaticRestore<const VeriIdDef *> within(VeriResolve::out_of_block_return_class,
                                                    owner && owner->IsClassOrInterfaceType() ? owner : nullptr);
        return_type->Resolve(scope, 27);
    }
    unsigned prev_dir = VERI_INPUT, prev_kind = 0, prev_type = 0;
    {
        PrototypeScopeOwner formals_owner(*this, _scope, _id);
        for (unsigned i = 0; _ansi_io_list && i < _ansi_io_list->Size(); i++)
            if (VeriExpression *port = static_cast<VeriExpression *>(_ansi_io_list->At(i)))
                port->ResolveAnsiPort(own, &prev_dir, &prev_kind, veri_file::GetDefaultNetType(), &prev_type, VERI_LOGIC);
        VeriResolve::Items(_decls, own, 65);
    }
    if (_prototype && _prototype != this) _prototype->CheckPrototypeMatch(this);
    within_seq_area++;
    {
        // A timing control in the body belongs to this subprogram alone: the concurrent
        // assertions of the unit after it follow no timing control of their procedure.
        VeriStaticRestore<unsigned> seen(_timing_control_seen, 0u);
        for (unsigned i = 0; _stmts && i < _stmts->Size(); i++)
            if (VeriModuleItem *stmt = static_cast<VeriModuleItem *>(_stmts->At(i))) stmt->Resolve(own, 0);
    }
    within_seq_area--;
    VeriItemChecks::SubprogramAfter(*this, scope);
    ResolveAttributes(scope);
}

namespace {

// The property, sequence and let declarations resolved since the last unit closed.
Set *g_resolved_assertion_decls = nullptr;

} // namespace

namespace {
const VeriIdDef *declaration_first_id = nullptr;
} // namespace

VeriResolve::TypeOfDeclaration::TypeOfDeclaration(const VeriIdDef *first) : _saved(declaration_first_id)
{
    declaration_first_id = first;
}

VeriResolve::TypeOfDeclaration::~TypeOfDeclaration() { declaration_first_id = _saved; }

unsigned VeriResolve::TypeOfDeclaration::DeclaresAfter(const VeriIdDef *id)
{
    const VeriIdDef *first = declaration_first_id;
    if (!first || !id || first == id || !first->Name() || !id->Name()) return 0;
    VeriScope *scope = id->GetDeclaringScope();
    Map *decls = scope && first->GetDeclaringScope() == scope ? scope->GetDeclarations() : nullptr;
    if (!decls || decls->GetValue(first->Name()) != first || decls->GetValue(id->Name()) != id) return 0;
    return decls->IndexOf(first->Name()) < decls->IndexOf(id->Name()) ? 1 : 0;
}

void VeriResolve::NoteAssertionDeclResolved(const VeriModuleItem *decl)
{
    if (!g_resolved_assertion_decls) g_resolved_assertion_decls = new Set(POINTER_HASH);
    g_resolved_assertion_decls->Insert(decl);
}

void VeriResolve::ResolveUnusedAssertionDecls(const Array *items, VeriScope *scope)
{
    VeriItemChecks::BeginAssertionDeclRun();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item || !(item->IsPropertyDecl() || item->IsSequenceDecl() || item->IsLetDecl())) continue;
        if (g_resolved_assertion_decls && g_resolved_assertion_decls->Get(item)) continue;
        item->Resolve(scope, 65);
    }
    VeriItemChecks::EndAssertionDeclRun();
}

void VeriResolve::ForgetResolvedAssertionDecls()
{
    delete g_resolved_assertion_decls;
    g_resolved_assertion_decls = nullptr;
}

void VeriLetDecl::Resolve(VeriScope *scope, unsigned context)
{
    if (VeriItemChecks::EnterAssertionDecl(this, context)) return;
    VeriResolve::NoteAssertionDeclResolved(this);
    VeriScope *own = Own(_scope, scope);
    for (unsigned i = 0; _ansi_io_list && i < _ansi_io_list->Size(); i++)
        VeriResolve::Expr(static_cast<VeriExpression *>(_ansi_io_list->At(i)), own, 65);
    VeriResolve::Expr(_expr, own, context == 65 || !context ? 2 : context);
    ResolveAttributes(scope);
    VeriItemChecks::LeaveAssertionDecl(this, context);
}

void VeriPropertyDecl::Resolve(VeriScope *scope, unsigned context)
{
    if (VeriItemChecks::EnterAssertionDecl(this, context)) return;
    VeriResolve::NoteAssertionDeclResolved(this);
    VeriScope *own = Own(_scope, scope);
    for (unsigned i = 0; _ansi_io_list && i < _ansi_io_list->Size(); i++)
        VeriResolve::Expr(static_cast<VeriExpression *>(_ansi_io_list->At(i)), own, 65);
    VeriResolve::Items(_decls, own, 65);
    unsigned spec_context = IsSequenceDecl() ? 38 : 37;
    if (context == 37 || context == 38) spec_context = IsSequenceDecl() ? 38 : context;
    // Inside a clocking block the block's clock is the body's: it may name no clock of its own.
    if (context == 50) spec_context = 50;
    // The body is resolved under the declaration's recursion mark so that a use of the
    // declaration inside its own body does not resolve it again.
    VeriIdDef *id = _id;
    const unsigned marked = id && id->HasRecursionGuard();
    if (id && !marked) id->SetRecursionGuard();
    VeriResolve::Expr(_spec, own, spec_context);
    if (id && !marked) id->ClearRecursionGuard();
    ResolveAttributes(scope);
    VeriItemChecks::LeaveAssertionDecl(this, context);
}

// ---- Instantiations ----

void VeriModuleInstantiation::Resolve(VeriScope *scope, unsigned /*context*/)
{
    // The checks look the unit's name up in the scopes as resolution does: asked once.
    VeriIdDef *found = nullptr;
    unsigned looked = 0;
    VeriItemChecks::ModuleInstantiation(*this, scope, &found, &looked);
    // A unit declared inside another unit is found through the scopes; others through the
    // libraries (GetInstantiatedUnit).
    if (_module_name && _module_name->IsIdRef() && !_module_name->GetId() && scope && _module_name->GetName()) {
        VeriIdDef *unit_id = looked ? found : scope->Find(_module_name->GetName(), this);
        VeriModule *unit = unit_id && unit_id->IsModuleId() ? unit_id->GetModule() : nullptr;
        // An extern declaration is only a prototype (deleted at the end of the enclosing unit):
        // the instance finds the definition by its name.
        if (unit && !unit->GetLibrary() && !unit->GetQualifier(VERI_EXTERN)) _module_name->SetReferencedVariable(unit_id);
    }
    for (unsigned i = 0; _param_values && i < _param_values->Size(); i++) {
        VeriExpression *value = static_cast<VeriExpression *>(_param_values->At(i));
        if (!value) continue;
        value->Resolve(scope, value->GetNamedFormal() ? 25 : 64);
    }
    for (unsigned i = 0; i < _insts.Size(); i++) {
        VeriIdDef *inst = static_cast<VeriIdDef *>(_insts.At(i));
        if (!inst) continue;
        for (VeriRange *dim = inst->GetDimensions(); dim; dim = dim->GetNext()) dim->Resolve(scope, 9);
        VeriResolve::CheckInstanceRangeForMode(inst->GetDimensions());
        const unsigned errors = MessagePrinter::ErrorCount();
        VeriResolve::Exprs(inst->GetPortConnects(), scope, 8);
        // Connections that resolution reported on are not checked against the ports again.
        if (inst->GetClassId() == ID_VeriInstId && MessagePrinter::ErrorCount() == errors)
            static_cast<VeriInstId *>(inst)->CheckConnections(scope);
    }
    ResolveAttributes(scope);
}

void VeriGateInstantiation::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriItemChecks::GateInstantiation(*this);
    VeriResolve::Exprs(_delay, scope, 14);
    const unsigned type = _inst_type;
    const unsigned switches = In(type, {VERI_TRAN, VERI_RTRAN, VERI_TRANIF0, VERI_TRANIF1, VERI_RTRANIF0, VERI_RTRANIF1});
    const unsigned multi_output = type == VERI_BUF || type == VERI_NOT;
    for (unsigned i = 0; _insts && i < _insts->Size(); i++) {
        VeriIdDef *inst = static_cast<VeriIdDef *>(_insts->At(i));
        if (!inst) continue;
        for (VeriRange *dim = inst->GetDimensions(); dim; dim = dim->GetNext()) dim->Resolve(scope, 9);
        Array *terminals = inst->GetPortConnects();
        const unsigned n = terminals ? terminals->Size() : 0;
        for (unsigned t = 0; t < n; t++) {
            VeriExpression *terminal = static_cast<VeriExpression *>(terminals->At(t));
            if (!terminal) continue;
            unsigned terminal_context = 0;
            if (switches) terminal_context = t < 2 ? 28 : 0;
            else if (multi_output) terminal_context = t + 1 < n ? 18 : 0;
            else terminal_context = t == 0 ? 18 : 0;
            if (terminal_context == 18 || terminal_context == 28) terminal->ResolveAsTarget(scope, terminal_context);
            else terminal->Resolve(scope, terminal_context);
        }
    }
    ResolveAttributes(scope);
}

// ---- Generate constructs ----

void VeriGenerateConstruct::Resolve(VeriScope *scope, unsigned context)
{
    const unsigned saved_region = VeriItemChecks::WithinGenerateRegion();
    VeriItemChecks::SetWithinGenerateRegion(1);
    VeriResolve::Items(_items, scope, context);
    VeriItemChecks::SetWithinGenerateRegion(saved_region);
    ResolveAttributes(scope);
}

void VeriGenerateConditional::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Expr(_if_expr, scope, 9);
    const unsigned quiet = VeriItemChecks::BeginGenerateBranches();
    VeriResolve::Item(_then_item, Own(_then_scope, scope), context);
    VeriResolve::Item(_else_item, Own(_else_scope, scope), context);
    VeriItemChecks::EndGenerateBranches(quiet);
    ResolveAttributes(scope);
}

void VeriGenerateCase::Resolve(VeriScope *scope, unsigned context)
{
    const unsigned of_type = _cond && _cond->IsTypeOperator();
    VeriResolve::Expr(_cond, scope, of_type ? 27 : 9);
    const unsigned quiet = VeriItemChecks::BeginGenerateBranches();
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++)
        if (VeriGenerateCaseItem *item = static_cast<VeriGenerateCaseItem *>(_case_items->At(i)))
            item->Resolve(scope, context, of_type);
    if (_cond) _cond->CheckCaseItems(_case_items);
    VeriItemChecks::EndGenerateBranches(quiet);
    ResolveAttributes(scope);
}

void VeriGenerateFor::Resolve(VeriScope *scope, unsigned context)
{
    VeriScope *loop = Own(_loop_scope, scope);
    VeriResolve::Item(_initial, loop, 22);
    VeriResolve::Expr(_cond, loop, 9);
    VeriResolve::Item(_rep, loop, 22);
    VeriResolve::Items(_items, Own(_scope, loop), context);
    VeriItemChecks::GenerateBlockLabels(_items, Own(_scope, loop));
    ResolveAttributes(scope);
}

void VeriGenerateBlock::Resolve(VeriScope *scope, unsigned context)
{
    VeriItemChecks::GenerateBlock(*this, scope);
    VeriResolve::Items(_items, Own(_scope, scope), context);
    VeriItemChecks::GenerateBlockLabels(_items, Own(_scope, scope));
    ResolveAttributes(scope);
}

// ---- Specify items ----

void VeriSpecifyBlock::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Items(_specify_items, Own(_scope, scope), 65);
    ResolveAttributes(scope);
}

void VeriPathDecl::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_cond, scope, 0);
    if (_path) {
        VeriResolve::Exprs(_path->GetInTerminals(), scope, 7);
        VeriResolve::Exprs(_path->GetOutTerminals(), scope, 7);
        VeriResolve::Expr(_path->GetDataSource(), scope, 0);
    }
    VeriResolve::Exprs(_delay, scope, 9);
    ResolveAttributes(scope);
}

void VeriSystemTimingCheck::Resolve(VeriScope *scope, unsigned /*context*/)
{
    ResolveAttributes(scope);
    const Array *attributes = GetAttributes();
    if (attributes && attributes->Size()) Error("attribute instance with system timing check violates Verilog syntax");
    VeriItemChecks::TimingCheckArguments(*this);
    const char *roles = VeriItemChecks::TimingCheckArgumentRoles(*this);
    for (unsigned i = 0; _args && i < _args->Size(); i++) {
        VeriExpression *arg = static_cast<VeriExpression *>(_args->At(i));
        if (arg) arg->Resolve(scope, VeriItemChecks::TimingCheckArgumentContext(roles, i));
    }
}

void VeriTable::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (!GetPrimitive()) return;
    VeriItemChecks::Table(*this, scope);
    ResolveAttributes(scope);
}

// ---- Small nodes ----

namespace {

// The value of a procedural continuous assignment or force (target contexts 20 and 21) is
// kept up to date for as long as the assignment holds, so it may not read automatic
// variables (context 57); a string target takes a string expression (context 4).
unsigned ProceduralValueContext(VeriExpression *target, unsigned context)
{
    if (context != 20 && context != 21) return 0;
    if (!target || target->IsConcat() || target->IsMultiConcat() || target->IsAssignmentPattern() ||
        target->IsMultiAssignmentPattern())
        return 57;
    VeriTypeInfo *type = VeriItemChecks::TypeOf(target);
    const unsigned string = type && type->IsString();
    delete type;
    return string ? 4 : 57;
}

// A procedural continuous assignment or force outlives the activation that made it, so its
// target may not be an automatic variable either (the whole target or an element of its
// concatenation).
void AutomaticTargets(const VeriExpression *target, unsigned depth)
{
    if (!target || depth > 64) return;
    if (target->IsConcat()) {
        const Array *elements = target->GetExpressions();
        for (unsigned i = 0; elements && i < elements->Size(); i++)
            AutomaticTargets(static_cast<const VeriExpression *>(elements->At(i)), depth + 1);
        return;
    }
    const VeriIdDef *id = target->GetId();
    if (id && id->IsAutomatic())
        target->Error("automatic variable '%s' is not allowed in procedural continuous assignments", id->Name());
}

// A declaration assignment writes its variable procedurally: a continuous assignment to the
// same variable (SystemVerilog) mixes both kinds of writer. Nets, and targets whose type is
// not known, take any number of drivers.
void ContinuousWriteOfInitialisedVariable(VeriExpression *target)
{
    if (!target || target->IsConcat() || target->IsMultiConcat() || target->IsAssignmentPattern() ||
        target->IsMultiAssignmentPattern())
        return;
    const VeriIdDef *id = target->GetId();
    if (!id || !id->IsVar() || id->IsParam() || !id->GetInitialValue()) return;
    VeriTypeInfo *type = VeriItemChecks::TypeOf(target);
    const VeriTypeInfo *base = type ? type->GetBaseType() : nullptr;
    const unsigned net = !type || (base && base->IsNetType());
    delete type;
    if (!net) target->Error("variable '%s' is written to by both continuous and procedural assignments", id->Name());
}

} // namespace

void VeriNetRegAssign::Resolve(VeriScope *scope, unsigned context)
{
    const unsigned errors = MessagePrinter::ErrorCount();
    VeriResolve::Target(_lval, scope, context);
    if (context == 20 || context == 21) AutomaticTargets(_lval, 0);
    // A procedural continuous assignment ('assign' in a process) writes whole variables.
    if (context == 20) VeriResolve::RefuseSelectedTarget(_lval, "assign");
    VeriResolve::Expr(_val, scope, ProceduralValueContext(_lval, context));
    ResolveAttributes(scope);
    if (context == 18 && IsSystemVerilog()) ContinuousWriteOfInitialisedVariable(_lval);
    // Sides that resolution reported on are not checked again.
    if (!_lval || !_val || MessagePrinter::ErrorCount() != errors) return;
    // Continuous assignments (context 18) check as 'assign', procedural continuous ones and
    // forces as '='. The check may replace the value: it is read again after it.
    VeriExpression::CheckAssignment(_lval, _val, context == 18 ? VERI_ASSIGN : VERI_EQUAL, nullptr, this);
    if (IsStaticElabMode()) _lval->CheckUnpackedArrayWidths(_val);
}

void VeriDefParamAssign::Resolve(VeriScope *scope, unsigned context)
{
    // The target is found by upward search and elaboration; the value is a constant.
    if (_lval) _lval->Resolve(scope, 23);
    (void)context;
    // A target found by name must be a parameter; unresolved paths are left to elaboration.
    const VeriIdDef *target = _lval ? _lval->GetId() : nullptr;
    if (target && !target->IsParam()) _lval->Error("'%s' is not a parameter", target->Name());
    VeriResolve::Expr(_val, scope, 10);
    ResolveAttributes(scope);
}

void VeriGenerateCaseItem::Resolve(VeriScope *scope, unsigned context, unsigned of_type)
{
    VeriResolve::Exprs(_conditions, scope, of_type ? 27 : 9);
    VeriResolve::Item(_item, Own(_scope, scope), context);
    ResolveAttributes(scope);
}
