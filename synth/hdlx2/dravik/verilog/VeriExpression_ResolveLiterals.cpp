// The context check of literals: a constant may stand wherever a value is read, never
// as an assignment target; in a constraint it must be two-state, and a real number is
// neither an integral constant nor a constraint operand.
#include "VeriConstVal.h"
#include "VeriResolve_Util.h"

using VeriResolve::In;
using VeriResolve::InCodes;

namespace {

enum LiteralVerdict { kSkip, kAccept, kConstraint, kRefuse };

LiteralVerdict VerdictFor(unsigned context)
{
    if (context == 58 || context == 65) return kSkip;
    if (context == 39 || context == 40) return kConstraint;
    // Only the assignment targets refuse a literal: the other non-value places are
    // reached with the contexts of their enclosing items, which literals inside them
    // (specify limits, terminal conditions) do not share.
    if (InCodes<5, 18, 19, 20, 21, 22, 53>(context)) return kRefuse;
    return kAccept;
}

} // namespace

void VeriConst::Resolve(VeriScope *scope, unsigned context)
{
    switch (VerdictFor(context)) {
    case kSkip: return;
    case kConstraint:
        if (HasXZ()) Error("illegal 4-state constant in constraint");
        break;
    case kRefuse: Error("constant is not allowed here"); break;
    case kAccept: break;
    }
    ResolveAttributes(scope);
}

void VeriRealVal::Resolve(VeriScope *scope, unsigned context)
{
    if (context == 13) {
        Error("illegal context for real expression");
        return;
    }
    if (context == 39 || context == 40) {
        Error("non-integral type variables are not allowed in a constraint declaration");
        return;
    }
    VeriConst::Resolve(scope, context);
}
