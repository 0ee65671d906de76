// The permissible values of a parameter (from [lo:hi], from (lo:hi), exclude [lo:hi],
// exclude value, and for strings an assignment pattern of values), checked against its
// value when a unit is statically elaborated.
#include <cstring>

#include "Array.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriGenElab_Stat.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

namespace {

// A comparison of the value with a bound holds: known bits not all zero, or a real not 0.0
// (NaN holds); no result does not hold.
unsigned Holds(const VeriExpression *value, const VeriExpression *bound, unsigned token)
{
    // The operator is built over copies because both arguments are const and stay in their own
    // trees.
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriBinaryOperator test(token, value->CopyExpr(copies), bound->CopyExpr(copies));
    test.SetLinefile(value->GetLinefile());
    VeriBaseValue *result = test.StaticEvaluate(0, nullptr, nullptr, 1);
    if (!result) return 0;
    unsigned holds = 0;
    if (result->Type() == VeriBaseValue::REAL) {
        holds = result->Real() != 0.0 || result->Real() != result->Real();
    } else {
        char *bits = result->GetBinaryString();
        unsigned one = 0, unknown = 0;
        for (const char *c = bits; c && *c; c++) {
            if (*c == '1') one = 1;
            else if (*c != '0') unknown = 1;
        }
        // One known 1 is not enough: bits "01" hold, while "1x" does not, since any character
        // other than 0 or 1 makes the outcome unknown.
        holds = one && !unknown;
        Strings::free(bits);
    }
    delete result;
    return holds;
}

// Two values print alike.
unsigned SameImage(const VeriBaseValue *a, const VeriBaseValue *b)
{
    char *x = a ? a->CreatePrintImage() : nullptr;
    char *y = b ? b->CreatePrintImage() : nullptr;
    // A missing value or image matches nothing, so two null values are not alike either.
    const unsigned same = x && y && !strcmp(x, y);
    Strings::free(x);
    Strings::free(y);
    return same;
}

} // namespace

// Returns 1 if the value is permitted by this one constraint and 0 if it is not. Missing arguments
// and fixed-size array types pass unchecked.
unsigned VeriGenElab_Stat::CheckParameterValueRange(const VeriAmsRangeConstraint *range, const VeriIdDef *param,
                                                    const VeriExpression *value, const VeriTypeInfo *type)
{
    if (!range || !param || !value || !type || type->IsFixedSizeArray()) return 1;
    const unsigned is_from = range->GetRangeKind() == VERI_FROM;
    const VeriExpression *low = range->GetLow();
    const VeriExpression *high = range->GetHigh();
    if (type->IsString()) {
        const Array *choices = low ? low->GetExpressions() : nullptr;
        // A malformed string constraint only draws a warning and lets the value pass. A null low
        // gets by this test and leaves the choices null, so nothing is found below.
        if (low && (high || !low->IsAssignmentPattern())) {
            range->Warning("valid/invalid values should be provided in value range using assignment pattern for string parameter '%s'",
                           param->Name() ? param->Name() : "");
            return 1;
        }
        VeriBaseValue *own = value->StaticEvaluateSized(0);
        unsigned found = 0;
        for (unsigned i = 0; choices && i < choices->Size() && !found; i++) {
            const VeriExpression *choice = static_cast<const VeriExpression *>(choices->At(i));
            VeriBaseValue *other = choice ? choice->StaticEvaluateSized(0) : nullptr;
            found = SameImage(own, other);
            delete other;
        }
        delete own;
        // With the choices "a" and "b", the value "c" is not found: from gives 0, exclude gives 1.
        return is_from ? found : !found;
    }
    // Exclusion of a single value has a low but no high. If either side does not evaluate, they
    // count as unequal and the value passes.
    if (!is_from && low && !high) {
        VeriBaseValue *own = value->StaticEvaluateSized(0);
        VeriBaseValue *excluded = low->StaticEvaluateSized(0);
        const unsigned equal = own && excluded && own->IsEqual(excluded, 1);
        delete own;
        delete excluded;
        return !equal;
    }
    if (!low || !high) return 1;
    // Both tests ask whether the value lies outside, so an open bound takes the comparison that
    // includes equality: for value 0, (0:10] tests 0 <= 0 and is below, [0:10] tests 0 < 0 and is
    // not. An infinite bound is not compared.
    const unsigned below = !low->IsAmsInf() && Holds(value, low, range->IsLowOpen() ? VERI_LEQ : VERI_LT);
    const unsigned above = !high->IsAmsInf() && Holds(value, high, range->IsHighOpen() ? VERI_GEQ : VERI_GT);
    // For value 12 and [1:10], above is 1: from gives 0, exclude gives 1.
    return is_from ? !(below || above) : (below || above);
}
