// The variable-usage pass at expressions: operators hand the right usage kind to their
// operands; event expressions, timing controls and connections hand theirs on.
#include "VeriVarUsage.h"

#include "VeriTokens.h"

#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTreeNode.h"

namespace {

using Ctx = VeriVarUsageContext;

// Operands of an operator are read the way the operator is (a read stays the kind it
// came as, events included); anything else reads them.
unsigned OperandKind(unsigned kind)
{
    switch (kind) {
    case VAR_USAGE_READ:
    case VAR_USAGE_CONTINUOUS_READ:
    case VAR_USAGE_EVENT:
    case VAR_USAGE_CONSTANT_READ:
    case VAR_USAGE_SYSTEM_TASK_ARG:
    case VAR_USAGE_DECLARATION:
    case VAR_USAGE_SEQUENCE:
    case VAR_USAGE_DISABLE_CONDITION:
        return kind;
    default:
        return VAR_USAGE_READ;
    }
}

} // namespace

// Expressions without operands of their own (literals, data types ...) record nothing.
void VeriExpression::VarUsage(VeriVarUsageContext * /*context*/, unsigned /*kind*/) {}

void VeriBinaryOperator::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    if (IsAssignmentOperatorToken(_oper_type)) {
        // An assignment inside an expression writes its left operand.
        if (!context || !context->IsProcedural())
            VeriVarUsageState::Error(this, "assignment operator %s is not allowed outside of procedural statements",
                                     PrintToken(_oper_type));
        VeriVarUsage::Expr(_right, context, VAR_USAGE_READ);
        if (_oper_type != VERI_EQUAL_ASSIGN && _oper_type != VERI_EQUAL) VeriVarUsage::Expr(_left, context, VAR_USAGE_READ);
        VeriVarUsage::Expr(_left, context, VAR_USAGE_BLOCKING_WRITE);
        return;
    }
    // Left-deep operator chains are walked along their left spine in a loop.
    const unsigned operand_kind = OperandKind(kind);
    VeriExpression *node = this;
    while (node && node->GetClassId() == ID_VeriBinaryOperator && !IsAssignmentOperatorToken(node->OperType())) {
        VeriVarUsage::Expr(node->GetRight(), context, operand_kind);
        node = node->GetLeft();
    }
    VeriVarUsage::Expr(node, context, operand_kind);
}

void VeriUnaryOperator::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const unsigned oper = OperType();
    if (oper == VERI_INC_OP || oper == VERI_DEC_OP) {
        VeriVarUsage::Expr(GetArg(), context, VAR_USAGE_READ);
        VeriVarUsage::Expr(GetArg(), context, VAR_USAGE_BLOCKING_WRITE);
        return;
    }
    VeriVarUsage::Expr(GetArg(), context, OperandKind(kind));
}

void VeriQuestionColon::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const unsigned operand_kind = OperandKind(kind);
    // Else-chains (a ? b : c ? d : e) are walked along the else spine in a loop.
    VeriExpression *node = this;
    while (node && node->IsQuestionColon()) {
        VeriVarUsage::Expr(node->GetCondition(), context, operand_kind);
        VeriVarUsage::Expr(node->GetThenExpression(), context, operand_kind);
        node = node->GetElseExpression();
    }
    VeriVarUsage::Expr(node, context, operand_kind);
}

void VeriConcat::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    // A concatenation target writes each element as a whole.
    VeriVarUsage::Exprs(GetExpressions(), context, kind);
}

void VeriMultiConcat::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(GetRepeat(), context, VAR_USAGE_READ);
    VeriVarUsage::Exprs(GetExpressions(), context, OperandKind(kind));
}

void VeriConcatItem::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(GetExpr(), context, kind);
}

void VeriCast::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(GetExpr(), context, OperandKind(kind));
}

void VeriMinTypMaxExpr::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(GetMinExpr(), context, OperandKind(kind));
    VeriVarUsage::Expr(GetTypExpr(), context, OperandKind(kind));
    VeriVarUsage::Expr(GetMaxExpr(), context, OperandKind(kind));
}

void VeriFunctionCall::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriIdDef *function = _func_name ? _func_name->GetId() : nullptr;
    // A method call reads its object (the prefix of the name).
    if (_func_name && _func_name->GetPrefix()) VeriVarUsage::Expr(_func_name->GetPrefix(), context, VAR_USAGE_PARTIAL_READ);
    const Array *formals = function ? function->GetPortIds() : nullptr;
    VeriVarUsage::CallArguments(_args, formals, context);
}

void VeriSystemFunctionCall::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Exprs(GetArguments(), context, VAR_USAGE_READ);
}

void VeriEventExpression::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const unsigned edge = GetEdge();
    VeriVarUsage::Expr(GetExpr(), context, edge ? VAR_USAGE_READ : kind);
    VeriVarUsage::Expr(GetIffCondition(), context, edge ? VAR_USAGE_READ : kind);
}

void VeriDelayOrEventControl::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(GetDelayControl(), context, kind);
    VeriVarUsage::Expr(GetRepeatCount(), context, kind);
    const Array *events = GetEventControl();
    if (events && context && context->Has(Ctx::INITIAL)) VeriVarUsageState::in_initial_event_control = 1;
    VeriVarUsage::Exprs(events, context, kind);
}

void VeriPortConnect::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsageGuard<unsigned> in_connection(VeriVarUsageState::in_port_connection, 1);
    VeriVarUsage::Expr(_connection, context, kind);
}

void VeriRange::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(_left, context, OperandKind(kind));
    VeriVarUsage::Expr(_right, context, OperandKind(kind));
}
