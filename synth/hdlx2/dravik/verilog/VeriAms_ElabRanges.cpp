// The permissible values of a parameter (from [lo:hi], from (lo:hi), exclude [lo:hi],
// exclude value, and for strings an assignment pattern of values), checked against the
// parameter's elaborated value with the RTL value operations.
#include "Array.h"
#include "VeriAms.h"
#include "VeriConstraint.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

// A comparison result that holds: bits neither all 0 nor all x, or a real other than 0.
// Consumed; null does not hold.
unsigned Holds(VeriValue *result)
{
    if (!result) return 0;
    const unsigned holds = result->IsReal() ? result->Real() != 0.0 : !result->IsAllZero() && !result->IsAllX();
    delete result;
    return holds;
}

// left OP right on copies, with an operator node at the range's location.
unsigned Compare(const VeriTreeNode *at, const VeriValue *left, const VeriValue *right, unsigned token)
{
    VeriBinaryOperator op(token, nullptr, nullptr);
    op.SetLinefile(at->GetLinefile());
    return Holds(left->Copy()->BinaryOperation(&op, right->Copy()));
}

// The bits of an expression's value for the type (null when it does not evaluate).
VeriNonConstVal *BitsOf(const VeriExpression *expr, const VeriConstraint *type)
{
    VeriValue *value = expr ? expr->Evaluate(0, nullptr, nullptr, type) : nullptr;
    return value ? elab_util::Nets(value) : nullptr;
}

} // namespace

unsigned VeriAmsRangeConstraint::IsValueAllowed(const VeriIdDef *param, const VeriValue *value,
                                                const VeriConstraint *constraint) const
{
    if (!param || !value || !constraint) return 1;
    const unsigned is_from = GetRangeKind() == VERI_FROM;
    if (constraint->IsString()) {
        if (!_low || _high || !_low->IsAssignmentPattern()) {
            Warning("valid/invalid values should be provided in value range using assignment pattern for string parameter '%s'",
                    param->Name() ? param->Name() : "");
            return 1;
        }
        VeriNonConstVal *own = elab_util::Nets(value->Copy());
        const Array *items = _low->GetExpressions();
        unsigned found = 0;
        for (unsigned i = 0; own && items && i < items->Size() && !found; i++) {
            VeriNonConstVal *item = BitsOf(static_cast<const VeriExpression *>(items->At(i)), nullptr);
            found = item && own->MatchesNets(item, 0, 0, 0);
            delete item;
        }
        delete own;
        return is_from ? found : !found;
    }
    if (!is_from && _low && !_high) {
        VeriNonConstVal *excluded = BitsOf(_low, constraint);
        VeriNonConstVal *own = elab_util::Nets(value->Copy());
        const unsigned allowed = !excluded || !own || !own->MatchesNets(excluded, 0, 0, 0);
        delete excluded;
        delete own;
        return allowed;
    }
    if (!_low || !_high) return 1;
    VeriValue *low = _low->IsAmsInf() ? nullptr : _low->Evaluate(0, nullptr, nullptr, constraint);
    VeriValue *high = _high->IsAmsInf() ? nullptr : _high->Evaluate(0, nullptr, nullptr, constraint);
    unsigned allowed = 1;
    if ((!_low->IsAmsInf() && !low) || (!_high->IsAmsInf() && !high)) {
        // A bound that does not evaluate: nothing is refused.
    } else if (low && high && !Compare(this, low, high, VERI_LT)) {
        Error("first expression of value range specifier must be numerically smaller than the second expression");
    } else {
        const unsigned below = low && Compare(this, value, low, IsLowOpen() ? VERI_LEQ : VERI_LT);
        const unsigned above = high && Compare(this, value, high, IsHighOpen() ? VERI_GEQ : VERI_GT);
        allowed = is_from ? !(below || above) : (below || above);
    }
    delete low;
    delete high;
    return allowed;
}
