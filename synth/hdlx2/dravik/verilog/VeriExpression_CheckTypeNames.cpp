// Type checks of names: identifier references, selects, members, scope names and calls.
#include "VeriExpression.h"
#include "VeriTypeInfo.h"

unsigned VeriName::CheckIdUsage(const VeriIdDef *, const VeriTypeInfo *, unsigned, const char *) const { return 1; }
