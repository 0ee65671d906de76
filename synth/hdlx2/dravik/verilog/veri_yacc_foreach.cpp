// Foreach loops for the parser's actions: loop variables written in a select, the array
// reference they split from, and the loop-variable lists that a comma select makes.
//
// A comma select ("[i, j]") may stand in any dimension list, but only a foreach uses its
// loop variables. Each such list is registered here until the foreach claims it; a list that
// a declaration refused or nothing claimed is reported and dropped at the end of the item or
// statement around it. The variables themselves belong to the scope they were declared in.
#include "veri_yacc.h"

#include "Array.h"
#include "LineFile.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_yacc_values.h"

namespace {

struct PendingLoopVariables {
    Array *vars;
    LineFileWord where;   // the location of the select
};

Array *pending_lists = nullptr;   // PendingLoopVariables*

unsigned Unregister(const Array *vars)
{
    for (unsigned i = 0; pending_lists && vars && i < pending_lists->Size(); i++) {
        PendingLoopVariables *entry = static_cast<PendingLoopVariables *>(pending_lists->At(i));
        if (entry->vars != vars) continue;
        pending_lists->Remove(i);
        delete entry;
        if (!pending_lists->Size()) {
            delete pending_lists;
            pending_lists = nullptr;
        }
        return 1;
    }
    return 0;
}

} // namespace

VeriIdDef *veri_yacc::DeclareLoopVariable(VeriExpression *expr)
{
    if (!expr) return nullptr;
    if (!expr->IsIdRef() || !expr->GetName()) {
        expr->Error("expected simple identifier as loop variable");
        delete expr;
        return nullptr;
    }
    // The variable's name hides a package item of the name a wildcard import showed.
    WithdrawImplicitImport(expr->GetName(), expr);
    VeriIdDef *var = new VeriVariable(Strings::dup(expr->GetName()), nullptr);
    var->SetLinefile(expr->GetLinefile());
    delete expr;
    return DeclareId(var);
}

Array *veri_yacc::AppendLoopVariable(Array *vars, VeriExpression *name, unsigned given)
{
    if (!vars) vars = new Array(2);
    vars->InsertLast(given ? DeclareLoopVariable(name) : nullptr);
    return vars;
}

Array *veri_yacc::MakeLoopVariableList(VeriExpression *first, Array *rest)
{
    Array *vars = rest ? rest : new Array(2);
    vars->InsertFirst(DeclareLoopVariable(first));
    PendingLoopVariables *entry = new PendingLoopVariables{vars, GetPresentLinefile()};
    if (!pending_lists) pending_lists = new Array(2);
    pending_lists->InsertLast(entry);
    return vars;
}

void veri_yacc::DropLoopVariables(void *vars)
{
    if (!vars) return;
    Unregister(static_cast<Array *>(vars));
    delete static_cast<Array *>(vars);
}

void veri_yacc::ReportUnclaimedLoopVariables(unsigned report)
{
    while (pending_lists && pending_lists->Size()) {
        PendingLoopVariables *entry = static_cast<PendingLoopVariables *>(pending_lists->At(0));
        if (report) {
            VeriTreeNode at(entry->where);
            VeriTreeNode::ReportSyntaxError(&at, "[");
        }
        DropLoopVariables(entry->vars);
    }
}

void veri_yacc::MakeForeachArrayRef(VeriParseValue &value, VeriExpression *array, VeriParseValue &dims)
{
    VeriRange *ranges = static_cast<VeriRange *>(dims.word.node);
    Array *vars = static_cast<Array *>(dims.second);
    dims = VeriParseValue();
    Unregister(vars);
    // The written selects, each the left bound of its range.
    Array *indexes = new Array(2);
    for (VeriRange *range = ranges; range; range = range->GetNext()) {
        if (range->GetRight()) ReportSyntaxErrorHere(":");
        indexes->InsertLast(range->TakeLeft());
    }
    delete ranges;
    // Without a comma select the last select names the loop variable.
    if (ranges && !vars) {
        vars = new Array(1);
        if (indexes->Size()) {
            VeriExpression *last = static_cast<VeriExpression *>(indexes->RemoveLast());
            if (last) vars->InsertLast(DeclareLoopVariable(last));
        }
    }
    VeriExpression *name = array;
    if (array && indexes->Size() == 1) {
        name = new VeriIndexedId(static_cast<VeriName *>(array), static_cast<VeriExpression *>(indexes->At(0)));
        indexes->Reset();
    } else if (array && indexes->Size() > 1) {
        name = new VeriIndexedMemoryId(static_cast<VeriName *>(array), indexes);
        indexes = nullptr;
    } else if (!array) {
        VeriTreeNode::DeleteNodeArray(indexes);
        indexes = nullptr;
    }
    delete indexes;
    value = VeriParseValue();
    value.word.node = name;
    value.second = vars;
}

VeriExpression *veri_yacc::MakeForeachMemberRef(VeriExpression *prefix, Array *call_args, unsigned has_call,
                                                Array *attributes, VeriParseValue *dims, char *member)
{
    VeriExpression *base = prefix;
    if (has_call) {
        if (!RuntimeVariables::GetInt("veri_allow_function_call_in_foreach_array_name") && prefix)
            prefix->Error("illegal function call in array name of foreach loop");
        VeriExpression *call = new VeriFunctionCall(static_cast<VeriName *>(prefix), call_args);
        AddAttributes(call, attributes);
        base = call;
    }
    if (dims) {
        if (dims->second) {
            ReportSyntaxErrorHere("[");
            DropLoopVariables(dims->second);
            dims->second = nullptr;
        }
        base = MakeIndexedName(base, static_cast<VeriRange *>(dims->word.node));
        dims->word.node = nullptr;
    }
    if (!base) {
        Strings::free(member);
        return nullptr;
    }
    return new VeriSelectedName(static_cast<VeriName *>(base), member);
}

VeriStatement *veri_yacc::MakeForeach(void *region, VeriParseValue &array_and_vars, VeriStatement *stmt)
{
    VeriName *array = static_cast<VeriName *>(array_and_vars.word.node);
    Array *vars = static_cast<Array *>(array_and_vars.second);
    array_and_vars = VeriParseValue();
    return new VeriForeach(array, vars, stmt, CloseBlock(region));
}
