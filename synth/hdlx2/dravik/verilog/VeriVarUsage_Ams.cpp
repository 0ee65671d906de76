// The variable-usage pass at Verilog-AMS constructs: analog blocks as processes of their
// own, branch contributions, analog event and built-in functions, and the terminal rules of
// branch declarations.
#include "VeriVarUsage.h"

#include "VeriTokens.h"

#include "VeriAms.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "Strings.h"

namespace {

using Ctx = VeriVarUsageContext;

// The value is read; the arguments of the access function on the left are the branches or
// nets contributed to.
void Contribution(const VeriTreeNode *statement, VeriExpression *target, VeriExpression *value, Ctx *context)
{
    if (!context || !context->Has(Ctx::ANALOG))
        VeriVarUsageState::Error(statement, "branch contribution is only allowed in an analog domain");
    VeriVarUsage::Expr(value, context, VAR_USAGE_READ);
    VeriVarUsage::Exprs(target ? target->GetArguments() : nullptr, context, VAR_USAGE_CONTRIBUTION);
}

// The width of a range with constant bounds, else 0.
unsigned RangeWidth(const VeriExpression *range)
{
    int left = 0, right = 0;
    if (!range || !range->IsRange() || !VeriVarUsage::StaticInteger(range->GetLeft(), &left) ||
        !VeriVarUsage::StaticInteger(range->GetRight(), &right))
        return 0;
    return static_cast<unsigned>(left > right ? left - right : right - left) + 1;
}

// The vector size of a terminal: of its part select, else of its net's one packed
// dimension; 1 for a scalar and 0 when not known.
unsigned TerminalSize(const VeriExpression *terminal)
{
    if (!terminal) return 0;
    if (terminal->GetPrefix()) {
        const VeriExpression *index = terminal->GetDimensions();
        return index && index->IsRange() ? RangeWidth(index) : 1;
    }
    const VeriIdDef *net = terminal->GetId();
    const VeriDataType *type = net ? net->GetDataType() : nullptr;
    const VeriRange *dims = type ? type->GetPackedDimensions() : nullptr;
    if (!dims) return net && net->PackedDimensionCount() ? 0 : 1;
    return dims->GetNext() ? 0 : RangeWidth(dims);
}

} // namespace

unsigned VeriAmsAnalogBlock::VarUsage(VeriVarUsageContext * /*outer*/, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    // A process of its own: what it writes is written procedurally.
    Ctx context;
    context.SetFlag(Ctx::ANALOG);
    context.SetProcessKind(1);
    VeriVarUsage::Item(_stmt, &context, VAR_FLOW_START);
    context.ClearFlag(Ctx::ANALOG);
    context.ApplyToIds();
    return VAR_FLOW_ITEM;
}

unsigned VeriAmsBranchContribution::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    Contribution(this, _target, _value, context);
    return state;
}

unsigned VeriAmsIndirectBranchAssign::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    Contribution(this, _target, _equation, context);
    return state;
}

void VeriAmsAnalogEventExpr::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    if (_event_token == VERI_ABSDELTA && context && context->Has(Ctx::ANALOG))
        Warning("analog event function 'absdelta' can only be used in initial or always block");
    VeriVarUsage::Exprs(_args, context, VAR_USAGE_READ);
}

void VeriAmsBuiltInFuncCall::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Exprs(_args, context, VAR_USAGE_READ);
}

unsigned VeriAmsBranchDecl::VarUsage(VeriVarUsageContext * /*context*/, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    if (!_terminals || _terminals->Size() < 2) return state;
    const unsigned first = TerminalSize(static_cast<const VeriExpression *>(_terminals->At(0)));
    const unsigned second = TerminalSize(static_cast<const VeriExpression *>(_terminals->At(1)));
    if (first > 1 && second > 1 && first != second) VeriVarUsageState::Error(this, "size mismatch in terminals of vector branch");
    CheckTerminalDisciplines(1);
    return state;
}
