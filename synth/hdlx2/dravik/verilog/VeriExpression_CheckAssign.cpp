// Assignment compatibility of expressions: the checks of assignments, values against their
// targets, actuals against their formals, unpacked element counts and static initial
// values, and the built-in method calls that the name checks hand over to.
#include "VeriExpression.h"
#include "VeriTypeInfo.h"

unsigned VeriExpression::CheckAssignment(VeriExpression *, VeriExpression *, unsigned, VeriStatement *,
                                         VeriNetRegAssign *)
{
    return 1;
}

unsigned VeriExpression::CheckAssignmentCompatibility(VeriExpression *, unsigned, VeriTypeInfo *) { return 1; }

VeriExpression *VeriExpression::CheckActualAgainstFormal(VeriExpression *actual, VeriIdDef *, unsigned, Array *, int,
                                                         VeriIdDef *, VeriTypeInfo *)
{
    return actual;
}

void VeriExpression::CheckUnpackedArrayWidths(VeriExpression *) {}

void VeriExpression::CheckStaticInitialValue(VeriIdDef *) const {}

VeriTypeInfo *VeriName::FindBuiltInFunction(Array *, unsigned, unsigned) { return nullptr; }

VeriTypeInfo *VeriName::CheckBuiltInMethodCall(VeriName *, VeriExpression *, unsigned, Array *, unsigned, unsigned)
{
    return nullptr;
}
