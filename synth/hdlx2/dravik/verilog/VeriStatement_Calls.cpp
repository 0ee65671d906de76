// The checks of the statements that call something: task enables (tasks called from
// functions, tasks that wait called from always_comb), system task enables, whose format
// texts are scanned for their specifiers and matched against the arguments, and the with
// clauses of array methods with their iterator variables.
#include <cstring>

#include "Array.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_Util.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"
#include "veri_file.h"

namespace VeriResolve {
void ResolveCallArguments(const VeriTreeNode *at, VeriIdDef *id, Array *args, VeriScope *scope, unsigned context,
                          const VeriName *called);
void CheckArrayMethodWithoutWith(const VeriExpression *call, VeriExpression *prefix, unsigned method, const Array *args);
}

namespace {

// Whether a subprogram waits: a delay or event control or a wait in its statements or in
// those of the subprograms it calls (each looked into once).
class FuncTaskDelayEventVisitor : public VeriVisitor {
public:
    void VisitDelayControlStatement(VeriDelayControlStatement &) override { _timing = 1; }
    void VisitEventControlStatement(VeriEventControlStatement &) override { _timing = 1; }
    void VisitDelayOrEventControl(VeriDelayOrEventControl &) override { _timing = 1; }
    void VisitWait(VeriWait &) override { _timing = 1; }
    void VisitTaskEnable(VeriTaskEnable &node) override
    {
        VeriName *name = node.GetTaskName();
        Subprogram(name ? name->GetId() : nullptr);
    }
    void VisitFunctionCall(VeriFunctionCall &node) override
    {
        Subprogram(node.GetId());
        VeriVisitor::VisitFunctionCall(node);
    }

    void Subprogram(const VeriIdDef *id)
    {
        VeriModuleItem *decl = id && (id->IsTask() || id->IsFunction()) ? id->GetModuleItem() : nullptr;
        if (!decl || !(decl->IsTaskDecl() || decl->IsFunctionDecl()) || !_visited.Insert(decl)) return;
        const Array *stmts = static_cast<VeriSubprogramDecl *>(decl)->GetStatements();
        for (unsigned i = 0; !_timing && stmts && i < stmts->Size(); i++) TraverseNode(static_cast<VeriTreeNode *>(stmts->At(i)));
    }

    unsigned _timing = 0;

private:
    Set _visited{POINTER_HASH};
};

unsigned TaskWaits(const VeriIdDef *task)
{
    FuncTaskDelayEventVisitor visit;
    visit.Subprogram(task);
    return visit._timing;
}

// Whether a method's prefix is an object handle: this, super, or a variable of a class (or
// interface) type, of a parameter or of a type parameter.
unsigned IsObjectHandle(const VeriExpression *prefix)
{
    const unsigned keyword = prefix->GetKeywordToken();
    if (keyword == VERI_THIS || keyword == VERI_SUPER) return 1;
    const VeriIdDef *handle = prefix->GetId();
    const VeriDataType *type = handle && handle->IsVar() ? handle->GetEffectiveDataType() : nullptr;
    const VeriIdDef *named = type ? type->GetId() : nullptr;
    return named && (named->IsParam() || named->IsClassOrInterfaceType() || named->IsTypeParam()) ? 1 : 0;
}

// The scope of the class whose member a method prefix names: that of the prefix's own
// prefix (this, super or a class handle), else the class around the call; null when unknown.
const VeriScope *MemberClassScope(const VeriExpression *prefix, const VeriScope *scope)
{
    const VeriExpression *outer = prefix->GetPrefix();
    const VeriIdDef *here = scope ? scope->GetContainingClass() : nullptr;
    const VeriScope *here_scope = here ? here->ScopeOfDeclaredItem() : nullptr;
    if (!outer) return here_scope;
    const unsigned keyword = outer->GetKeywordToken();
    if (keyword == VERI_THIS) return here_scope;
    if (keyword == VERI_SUPER) return here_scope ? here_scope->GetBaseClassScope() : nullptr;
    const VeriIdDef *handle = outer->GetId();
    const VeriDataType *type = handle && handle->IsVar() ? handle->GetEffectiveDataType() : nullptr;
    const VeriIdDef *named = type ? type->GetId() : nullptr;
    return named && named->IsClassOrInterfaceType() ? named->ScopeOfDeclaredItem() : nullptr;
}

// constraint_mode and rand_mode called on a class member rather than on an object: the
// member must be a constraint block, or a rand or randc variable.
void CheckModeMethodPrefix(const VeriTaskEnable &call, const VeriName *name, const VeriScope *scope)
{
    const char *method = name->GetName();
    const unsigned constraint_mode = method && !strcmp(method, "constraint_mode");
    if (!constraint_mode && !(method && !strcmp(method, "rand_mode"))) return;
    const VeriExpression *prefix = name->GetPrefix();
    const VeriIdDef *member = prefix ? prefix->GetId() : nullptr;
    if (!member || !member->Name() || IsObjectHandle(prefix)) return;
    const VeriScope *class_scope = MemberClassScope(prefix, scope);
    const VeriIdDef *class_id = class_scope ? class_scope->Owner() : nullptr;
    const VeriModuleItem *class_item = class_id ? class_id->GetModuleItem() : nullptr;
    // Only a member of a class known here is judged.
    if (!class_item || !class_item->IsClass() || !class_item->FindMemberItem(member, 0)) return;
    if (constraint_mode) {
        if (!class_item->FindMemberItem(member, VERI_CONSTRAINT))
            call.Error("prefix '%s' of constraint_mode is not the object handle containing the constraint block", member->Name());
    } else if (!class_item->FindMemberItem(member, VERI_RAND)) {
        call.Error("prefix '%s' of rand_mode should be an object handle or a variable of type rand or randc", member->Name());
    }
}

// A member of a clocking block named as a statement (`cb.a;`): resolution leaves the member
// to elaboration, but the block's own scope already tells that it is no task.
void CheckClockingMemberEnable(const VeriTaskEnable &call, const VeriName &name)
{
    const VeriExpression *prefix = name.GetPrefix();
    const VeriIdDef *block = prefix && name.GetClassId() == ID_VeriSelectedName ? prefix->GetId() : nullptr;
    const VeriScope *members = block && block->IsClockingId() ? block->LocalScope() : nullptr;
    const VeriIdDef *member = members && name.GetSuffix() ? members->FindLocal(name.GetSuffix()) : nullptr;
    if (member && !member->IsTask() && !member->IsFunction()) call.Error("'%s' is not a task", member->Name());
}

} // namespace

void VeriTaskEnable::Resolve(VeriScope *scope, unsigned context)
{
    if (!_task_name) return;
    _potential_always_loop = 0;
    const unsigned errors = MessagePrinter::ErrorCount();
    _task_name->Resolve(scope, 23);
    VeriIdDef *id = _task_name->GetId();
    if (!id) VeriResolve::NoteUnboundCall(_task_name);
    // Only 'super.new(...)' calls a constructor as a statement.
    const VeriExpression *prefix = _task_name->GetPrefix();
    if (_task_name->GetName() && !strcmp(_task_name->GetName(), "new") && prefix && prefix->GetKeywordToken() != VERI_SUPER)
        Error("keyword new is not expected to be used in this context");
    if (id && !id->IsTask() && !id->IsFunction() && !id->IsProductionId()) Error("'%s' is not a task", id->Name());
    if (!id) CheckClockingMemberEnable(*this, *_task_name);
    if (id && (id->IsFunction() || id->IsTask()) && !id->GetModuleItem()) id = nullptr;
    if (id && !id->IsTask() && !id->IsFunction()) id = nullptr;
    const unsigned task = id && id->IsTask();
    if (task && GetQualifier(VERI_VOID)) Error("illegal void cast of task enable '%s'", id->Name());
    // A task attached to a sequence (context 38) is not called from a function, although the
    // sequence's scope answers as one.
    const unsigned from_function = task && context != 31 && context != 38 && VeriStmtCheck::InFunction(scope);
    // Whether the task waits matters in functions, in always_comb and before a concurrent
    // assertion of SystemVerilog 2005.
    const unsigned waits = task && (from_function || context == 44 || IsSystemVerilog2005()) ? TaskWaits(id) : 0;
    if (from_function) {
        if (waits) Error("functions cannot enable tasks");
        else Warning("functions may not enable tasks");
    }
    VeriResolve::ResolveCallArguments(this, id, _args, scope, 0, _task_name);
    if (_task_name->GetPrefix()) CheckModeMethodPrefix(*this, _task_name, scope);
    // A task attached to a sequence only reads its arguments.
    const Array *formals = task && context == 38 ? id->GetPortIds() : nullptr;
    for (unsigned i = 0; formals && i < formals->Size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        if (formal && (formal->IsOutput() || formal->IsInout()))
            formal->Error("task attached to the sequence cannot have out and inout formal arguments");
    }
    if (waits) {
        if (context == 44) Warning("%s in always_comb/always_latch/always_ff is not allowed", "delay or event control");
        _timing_control_seen = 1;
    }
    // A built-in method left unbound (of an array, a queue, a string, an enum) is checked
    // against its prefix and its arguments, as the same call in an expression is: in its
    // task form (rand_mode(0), constraint_mode(0)) unless cast to void; a call whose name
    // or arguments resolution already reported on is not checked again.
    const unsigned method = _task_name->GetFunctionType();
    if (!_task_name->GetId() && prefix && IsArrayMethodWithClauseId(method))
        VeriResolve::CheckArrayMethodWithoutWith(_task_name, _task_name->GetPrefix(), method, _args);
    if (!_task_name->GetId() && MessagePrinter::ErrorCount() == errors)
        delete _task_name->FindBuiltInFunction(_args, GetQualifier(VERI_VOID) ? 0 : 1, TC_EXPRESSION);
    ResolveAttributes(scope);
}

namespace {

unsigned IsEmptyArgument(const VeriExpression *arg) { return !arg || arg->IsPortOpen() ? 1 : 0; }

// A plain name that stands for something without a value: a task, a design unit, an
// instance, a named block, a modport or a clocking block.
unsigned NamesNoValue(const VeriExpression *arg)
{
    if (arg->GetClassId() != ID_VeriIdRef) return 0;
    const VeriIdDef *id = arg->GetId();
    if (!id) {
        VeriLibrary *work = arg->GetName() ? veri_file::GetWorkLibrary() : nullptr;
        return work && work->GetModule(arg->GetName(), 1, 1) ? 1 : 0;
    }
    return id->IsTask() || id->IsModuleId() || id->IsInst() || id->IsBlockId() || id->IsModportId() || id->IsClockingId();
}

// The arguments a format text asks for; a specifier no task knows is reported at the
// format. The text is the literal as printed, in its quotes.
unsigned CountSpecifiers(const VeriExpression *format, const char *task)
{
    char *text = format->ToString();
    if (!text) return 0;
    unsigned count = 0;
    const char *p = text;
    const char *end = text;
    while (*end) end++;
    if (p < end && *p == '"') p++;
    if (end > p && end[-1] == '"') end--;
    while (p < end) {
        if (*p++ != '%') continue;
        if (p < end && (*p == '-' || *p == '+')) p++;
        while (p < end && *p >= '0' && *p <= '9') p++;
        if (p < end && *p == '.') {
            p++;
            while (p < end && *p >= '0' && *p <= '9') p++;
        }
        // A sequence cut off by the end of the text ends the scan.
        if (p >= end) break;
        const char c = *p++;
        switch (c | 0x20) {
        case '%' | 0x20:
        case 'l':
        case 'm':
            break;
        case 'b': case 'c': case 'd': case 'e': case 'f': case 'g': case 'h': case 'o':
        case 'r': case 's': case 't': case 'u': case 'v': case 'x': case 'z':
            count++;
            break;
        case 'p':
            if (VeriNode::IsSystemVerilog()) {
                count++;
                break;
            }
            [[fallthrough]];
        default:
            format->Warning("illegal format specifier %c for %s", c, task);
            break;
        }
    }
    Strings::free(text);
    return count;
}

// The class a type names when its whole line of derivation is known: plain classes without
// parameters, each base a class by its own name. A handle of an interface class, or a class
// derived through a specialisation, a type parameter or a typedef, is left alone.
const VeriModuleItem *PlainClassOf(const VeriTypeInfo *type)
{
    if (!type || type->IsTypeless() || !type->IsNamedType() || !type->IsClassType() || type->IsInterfaceClass())
        return nullptr;
    const VeriIdDef *id = type->GetTypeId();
    const VeriModuleItem *item = id ? id->GetModuleItem() : nullptr;
    if (!item || !item->IsClass() || item->GetId() != id) return nullptr;
    Set seen(POINTER_HASH);
    for (const VeriModuleItem *c = item; c; c = c->GetBaseClassItem()) {
        const Array *params = c->GetParameters();
        if (!seen.Insert(c) || (params && params->Size())) return nullptr;
        if (c->GetBaseClassName() && !c->GetBaseClassItem()) return nullptr;
    }
    return item;
}

// $cast between class handles: the classes must lie on one line of derivation, either way.
void CheckClassCast(const VeriTreeNode &call, VeriTypeInfo *to, VeriTypeInfo *from)
{
    const VeriModuleItem *target = PlainClassOf(to), *source = PlainClassOf(from);
    if (!target || !source || target == source) return;
    if (to->IsDerivedFrom(from) || from->IsDerivedFrom(to)) return;
    call.Error("$cast to type '%s' from '%s' is illegal", target->GetId()->Name() ? target->GetId()->Name() : "class",
               source->GetId()->Name() ? source->GetId()->Name() : "a different class");
}

} // namespace

void VeriSystemTaskEnable::Resolve(VeriScope *scope, unsigned /*context*/)
{
    const unsigned code = GetFunctionType();
    if (code == 1205) {
        // $cast(destination, source).
        if (!IsSystemVerilog()) Error("system call '%s' is not allowed in this dialect; use SystemVerilog mode instead", "cast");
        if (!_args || _args->Size() != 2) Error("'%s' requires %d arguments", "cast", 2);
    }
    if (code == 1205 && _args && _args->Size() == 2) {
        VeriResolve::Target(static_cast<VeriExpression *>(_args->At(0)), scope, 20);
        VeriResolve::Expr(static_cast<VeriExpression *>(_args->At(1)), scope, 0);
        // Both sides of a cast are single values: no unpacked array, structure or union.
        VeriTypeInfo *types[2] = {nullptr, nullptr};
        for (unsigned i = 0; i < 2; i++) {
            VeriExpression *arg = static_cast<VeriExpression *>(_args->At(i));
            VeriTypeInfo *type = arg ? VeriItemChecks::TypeOf(arg) : nullptr;
            const unsigned aggregate = type && !type->IsTypeless() && !type->IsTypeType() &&
                                       (type->IsUnpackedArray() || ((type->IsStruct() || type->IsUnion()) && !type->IsSingular()));
            types[i] = type;
            if (aggregate) arg->Error("%s of $cast must be singular", i ? "source expression" : "destination variable");
        }
        if (!GetQualifier(VERI_VOID)) CheckClassCast(*this, types[0], types[1]);
        delete types[0];
        delete types[1];
    } else {
        VeriResolve::Exprs(_args, scope, 63);
    }
    ResolveAttributes(scope);
    // $monitor and $dumpvars read their arguments after the call has returned.
    if ((code >= 1004 && code <= 1007) || code == 1343) VeriStmtCheck::AutomaticReferences(_args);
    // $readmem and $writemem fill or dump an unpacked array.
    if ((code == 1028 || code == 1047 || code == 1248 || code == 1249) && _args && _args->Size() >= 2) {
        VeriTypeInfo *type = VeriItemChecks::TypeOf(static_cast<VeriExpression *>(_args->At(1)));
        const unsigned array = !type || type->IsTypeless() || type->IsTypeType() || type->IsUnpackedArray();
        delete type;
        if (!array) Error("second argument of '$%s' must be a memory", _name && *_name == '$' ? _name + 1 : _name ? _name : "");
    }
    const unsigned formatted = (code >= 1000 && code <= 1007) || (code >= 1009 && code <= 1016) || code == 1463;
    if (!formatted || code == 1008) return;
    VeriResolve::CheckFormatArguments(*this, _name, _args);
}

void VeriResolve::CheckFormatArguments(const VeriTreeNode &call, const char *name, const Array *args)
{
    const char *task = name ? name : "";
    if (*task == '$') task++;
    unsigned pending = 0, have_format = 0;
    for (unsigned i = 0; args && i < args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        const unsigned empty = IsEmptyArgument(arg);
        if (pending) {
            if (empty) call.Warning("missing or empty argument against format specification for '%s'", task);
            pending--;
        }
        if (!empty && NamesNoValue(arg))
            arg->Error("illegal argument in %s; expected %s", task, "an expression that returns a value");
        if (empty || have_format || !arg->IsStringLiteral()) continue;
        have_format = 1;
        pending += CountSpecifiers(arg, task);
    }
    if (pending) call.Warning("missing or empty argument against format specification for '%s'", task);
}

// ---- Checker instantiations in procedural code ----

namespace {

unsigned IsFormalOf(const Array *formals, const VeriIdDef *id)
{
    for (unsigned i = 0; formals && i < formals->Size(); i++)
        if (formals->At(i) == id) return 1;
    return 0;
}

// The connections of a checker instance bound to the checker's formals as the arguments of a
// task enable are: a named formal must be a port of the checker, a positional one must have a
// formal at its position, and no formal is connected twice. '.*' binds what is left. Each
// connection's formal (null: none or not bound) goes into bound at the connection's position.
void BindCheckerConnections(const VeriTreeNode &stmt, const VeriModule &checker, const Array *connections, Array &bound)
{
    // A checker declared further down in the enclosing unit is resolved after this instance,
    // which collects its formals: until then they are those its port list declares.
    const Array *formals = checker.GetPorts();
    Array listed(2);
    const Array *port_list = formals ? nullptr : checker.GetPortList();
    for (unsigned i = 0; port_list && i < port_list->Size(); i++)
        if (VeriExpression *port = static_cast<VeriExpression *>(port_list->At(i))) port->CollectIds(&listed);
    if (listed.Size()) formals = &listed;
    const unsigned count = formals ? formals->Size() : 0;
    const VeriScope *checker_scope = checker.LocalScope();
    const char *name = checker.Name() ? checker.Name() : "";
    Set connected(POINTER_HASH);
    unsigned position = 0, named = 0, stopped = 0;
    for (unsigned i = 0; connections && i < connections->Size(); i++) {
        const VeriExpression *connection = static_cast<const VeriExpression *>(connections->At(i));
        bound.InsertLast(nullptr);
        if (connection && connection->IsDotStar()) continue;
        const char *formal_name = connection ? connection->GetNamedFormal() : nullptr;
        const VeriIdDef *formal = nullptr;
        if (formal_name) {
            named = 1;
            formal = checker_scope ? checker_scope->FindLocal(formal_name) : nullptr;
            if (!formal) {
                connection->Error("'%s' has no port called '%s'", name, formal_name);
                if (checker.GetId()) checker.GetId()->Info("'%s' is declared here", name);
            } else if (!IsFormalOf(formals, formal)) {
                connection->Error("no definition could be found for port '%s'", formal_name);
                formal = nullptr;
            }
        } else {
            if (named) (connection ? connection : &stmt)->Error("positional arguments must occur before named arguments");
            if (position < count) {
                if (connection && !connection->IsPortOpen()) formal = static_cast<const VeriIdDef *>(formals->At(position));
            } else if (!stopped) {
                stmt.Error("'%s' requires %d arguments", name, (int)count);
                stopped = 1;
            }
            position++;
        }
        if (formal && !connected.Insert(formal)) connection->Error("port '%s' is already connected", formal->Name());
        else if (formal) bound.Insert(i, formal);
    }
}

// Resolves the connections of one checker instance and checks each actual against the formal
// it binds (unless its resolution reported on it). The check may put a converted actual in
// the connection's place, so each connection is read from the list when its turn comes. A
// connection without an actual ('.a()', '.name', '.*') is left to the formal's default or to
// elaboration, as are the slices an instance array connects.
void CheckCheckerConnections(const VeriIdDef &inst, Array *connections, const Array &bound, VeriScope *scope)
{
    for (unsigned i = 0; connections && i < connections->Size(); i++) {
        VeriExpression *connection = static_cast<VeriExpression *>(connections->At(i));
        if (!connection) continue;
        const unsigned errors = MessagePrinter::ErrorCount();
        connection->Resolve(scope, 51);
        VeriIdDef *formal = i < bound.Size() ? static_cast<VeriIdDef *>(bound.At(i)) : nullptr;
        if (!formal || inst.GetDimensions() || MessagePrinter::ErrorCount() != errors) continue;
        if (connection->IsDotName() || (connection->GetNamedFormal() && connection->GetConnection() == connection)) continue;
        VeriExpression::CheckActualAgainstFormal(connection, formal, TC_SEQUENCE_ARGUMENT, connections, (int)i, nullptr,
                                                 nullptr);
    }
}

} // namespace

void VeriSequentialInstantiation::Resolve(VeriScope *scope, unsigned context)
{
    if (!_unit_name) return;
    if (_unit_name->GetPrefix() && _unit_name->GetClassId() != ID_VeriScopeName) {
        ReportSyntaxError(_unit_name, _unit_name->GetName());
        return;
    }
    // Only a checker may be instantiated among statements.
    _unit_name->Resolve(scope, 23);
    const VeriIdDef *id = _unit_name->GetId();
    const VeriModule *unit = id ? id->GetModule() : GetInstantiatedUnit();
    if ((unit && !unit->IsChecker()) || (id && !unit && !id->IsCheckerId())) {
        Error("only checker instantiations are allowed in a sequential area");
        return;
    }
    unsigned in_fork = context == 31 || context == 32;
    for (const VeriScope *s = scope; s && !in_fork; s = s->Upper()) in_fork = (s->GetFlags() & 0x100u) != 0;
    if (in_fork) Error("checker instance is not allowed in fork-join block");
    for (unsigned i = 0; i < _insts.Size(); i++) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(_insts.At(i));
        Array *actuals = inst ? inst->GetPortConnects() : nullptr;
        Array bound(actuals && actuals->Size() ? actuals->Size() : 1);
        if (unit) BindCheckerConnections(*this, *unit, actuals, bound);
        if (inst) CheckCheckerConnections(*inst, actuals, bound, scope);
        else VeriResolve::Exprs(actuals, scope, 51);
    }
    ResolveAttributes(scope);
}

// ---- randomize () with { ... } ----

void VeriInlineConstraintStmt::Resolve(VeriScope *scope, unsigned context)
{
    if (_left) _left->Resolve(scope, context);
    if (!_scope) SetScope(new VeriScope(0, scope));
    const VeriName *call = _left ? _left->GetTaskName() : nullptr;
    VeriResolve::ResolveInlineConstraints(call, _id_list, _constraint_block, _scope);
    const VeriExpression *prefix = call ? call->GetPrefix() : nullptr;
    const VeriIdDef *handle = prefix ? prefix->GetId() : nullptr;
    const unsigned scoped = call && call->GetClassId() == ID_VeriScopeName;
    if (handle && !_constraint_block && !scoped && call->GetName() && !strcmp(call->GetName(), "randomize") &&
        !IsObjectHandle(prefix))
        Error("prefix of randomize is not a class id");
    ResolveAttributes(scope);
}

// ---- With clauses of array methods ----

void VeriArrayMethodCall::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (!_scope) SetScope(new VeriScope(0, scope));
    VeriTaskEnable *call = _left && _left->GetClassId() == ID_VeriTaskEnable ? static_cast<VeriTaskEnable *>(_left) : nullptr;
    VeriName *name = call ? call->GetTaskName() : nullptr;
    // A method named before a with clause must be one that takes it (q.sort, not q.reverse).
    if (name && name->GetClassId() == ID_VeriSelectedName) name->ResolveMethodCall(scope, 23);
    else if (name) name->Resolve(scope, 23);
    VeriExpression *prefix = name ? name->GetPrefix() : nullptr;
    Array *args = call ? call->GetArguments() : nullptr;
    if (args && args->Size() > 1) Error("illegal left hand side of with clause");
    VeriResolve::ResolveArrayMethodWith(prefix, args, _with_expr, scope, _scope, 0);
    ResolveAttributes(scope);
}
