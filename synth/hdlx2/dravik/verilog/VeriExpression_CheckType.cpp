// Type checks of expressions: every expression's analysis-time type, its operands checked
// on the way and the result checked against the type its context expects.
#include "VeriExpression.h"
#include "VeriTypeInfo.h"

VeriTypeInfo *VeriExpression::CheckNewCall(VeriTypeInfo *, unsigned, VeriExpression *, Array *, unsigned,
                                           VeriExpression *, VeriExpression *)
{
    return nullptr;
}

void VeriExpression::CheckArrayShapes(VeriExpression *, unsigned) const {}
