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

} // namespace

void VeriTaskEnable::Resolve(VeriScope *scope, unsigned context)
{
    if (!_task_name) return;
    _potential_always_loop = 0;
    _task_name->Resolve(scope, 23);
    VeriIdDef *id = _task_name->GetId();
    // Only 'super.new(...)' calls a constructor as a statement.
    const VeriExpression *prefix = _task_name->GetPrefix();
    if (_task_name->GetName() && !strcmp(_task_name->GetName(), "new") && prefix && prefix->GetKeywordToken() != VERI_SUPER)
        Error("keyword new is not expected to be used in this context");
    if (id && !id->IsTask() && !id->IsFunction() && !id->IsProductionId()) Error("'%s' is not a task", id->Name());
    if (id && (id->IsFunction() || id->IsTask()) && !id->GetModuleItem()) id = nullptr;
    if (id && !id->IsTask() && !id->IsFunction()) id = nullptr;
    const unsigned task = id && id->IsTask();
    if (task && GetQualifier(VERI_VOID)) Error("illegal void cast of task enable '%s'", id->Name());
    const unsigned from_function = task && context != 31 && VeriStmtCheck::InFunction(scope);
    // Whether the task waits matters in functions, in always_comb and before a concurrent
    // assertion of SystemVerilog 2005.
    const unsigned waits = task && (from_function || context == 44 || IsSystemVerilog2005()) ? TaskWaits(id) : 0;
    if (from_function) {
        if (waits) Error("functions cannot enable tasks");
        else Warning("functions may not enable tasks");
    }
    VeriResolve::ResolveCallArguments(this, id, _args, scope, 0, _task_name);
    if (waits) {
        if (context == 44) Warning("%s in always_comb/always_latch/always_ff is not allowed", "delay or event control");
        _timing_control_seen = 1;
    }
    ResolveAttributes(scope);
}

namespace {

unsigned IsEmptyArgument(const VeriExpression *arg) { return !arg || arg->IsPortOpen() ? 1 : 0; }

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
        for (unsigned i = 0; i < 2; i++) {
            VeriExpression *arg = static_cast<VeriExpression *>(_args->At(i));
            VeriTypeInfo *type = arg ? VeriItemChecks::TypeOf(arg) : nullptr;
            const unsigned aggregate = type && !type->IsTypeless() && !type->IsTypeType() &&
                                       (type->IsUnpackedArray() || ((type->IsStruct() || type->IsUnion()) && !type->IsSingular()));
            delete type;
            if (aggregate) arg->Error("%s of $cast must be singular", i ? "source expression" : "destination variable");
        }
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
    const char *task = _name ? _name : "";
    if (*task == '$') task++;
    unsigned pending = 0, have_format = 0;
    for (unsigned i = 0; _args && i < _args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(_args->At(i));
        const unsigned empty = IsEmptyArgument(arg);
        if (pending) {
            if (empty) Warning("missing or empty argument against format specification for '%s'", task);
            pending--;
        }
        if (empty || have_format || !arg->IsStringLiteral()) continue;
        have_format = 1;
        pending += CountSpecifiers(arg, task);
    }
    if (pending) Warning("missing or empty argument against format specification for '%s'", task);
}

// ---- Checker instantiations in procedural code ----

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
    const VeriModule *unit = id ? id->GetModule() : nullptr;
    if (!id && _unit_name->GetName()) {
        VeriLibrary *library = _library ? _library : veri_file::GetWorkLibrary();
        unit = library ? library->GetModule(_unit_name->GetName(), 1, 1) : nullptr;
    }
    if ((unit && !unit->IsChecker()) || (id && !unit && !id->IsCheckerId())) {
        Error("only checker instantiations are allowed in a sequential area");
        return;
    }
    unsigned in_fork = context == 31 || context == 32;
    for (const VeriScope *s = scope; s && !in_fork; s = s->Upper()) in_fork = (s->GetFlags() & 0x100u) != 0;
    if (in_fork) Error("checker instance is not allowed in fork-join block");
    for (unsigned i = 0; i < _insts.Size(); i++) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(_insts.At(i));
        const Array *actuals = inst ? inst->GetPortConnects() : nullptr;
        VeriResolve::Exprs(actuals, scope, 51);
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
    const unsigned keyword = prefix ? prefix->GetKeywordToken() : 0;
    const unsigned scoped = call && call->GetClassId() == ID_VeriScopeName;
    if (handle && !_constraint_block && !scoped && keyword != VERI_THIS && keyword != VERI_SUPER &&
        call->GetName() && !strcmp(call->GetName(), "randomize")) {
        const VeriDataType *type = handle->IsVar() ? handle->GetEffectiveDataType() : nullptr;
        const VeriIdDef *named = type ? type->GetId() : nullptr;
        if (!named || (!named->IsParam() && !named->IsClassOrInterfaceType() && !named->IsTypeParam()))
            Error("prefix of randomize is not a class id");
    }
    ResolveAttributes(scope);
}

// ---- With clauses of array methods ----

void VeriArrayMethodCall::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (!_scope) SetScope(new VeriScope(0, scope));
    VeriTaskEnable *call = _left && _left->GetClassId() == ID_VeriTaskEnable ? static_cast<VeriTaskEnable *>(_left) : nullptr;
    VeriName *name = call ? call->GetTaskName() : nullptr;
    if (name) name->Resolve(scope, 23);
    VeriExpression *prefix = name ? name->GetPrefix() : nullptr;
    Array *args = call ? call->GetArguments() : nullptr;
    if (args && args->Size() > 1) Error("illegal left hand side of with clause");
    VeriResolve::ResolveArrayMethodWith(prefix, args, _with_expr, scope, _scope, 0);
    ResolveAttributes(scope);
}
