// Helpers shared by the expression sources (VeriExpression*.cpp); not for other files.
#ifndef DRAVIK_VERI_EXPRESSION_UTIL_H
#define DRAVIK_VERI_EXPRESSION_UTIL_H

class Array;
class VeriIdDef;
class VeriExpression;
class VeriRange;

namespace VeriExpressionUtil {

// The identifier names a function that may be called in a constant expression (with
// any_item: any declaring item that may, not only a function's); a task-like flag 28
// without 'static' on the declaration rules it out.
unsigned IsConstantFunctionName(const VeriIdDef *id, unsigned any_item = 0);
// An index is constant; a range index needs its bounds constant (both present when
// both_bounds is set, else each that exists).
unsigned IsConstantIndex(const VeriExpression *index, unsigned both_bounds);
// Product of the element counts of a dimension chain; 0 when one is unknown or the
// product does not fit in 32 bits.
unsigned ElementCountOfChain(const VeriRange *ranges);
// Replaces an owned Array of nodes: the old Array goes, and with it the elements that
// the new Array does not hold.
void ReplaceArray(Array *&held, Array *given);
// 1: constant when every argument is a data type or constant; 2: always constant; 0 not.
unsigned SystemFunctionConstness(unsigned function_type);
// Appends text to a growing kernel string (the old one is freed); null parts count as "".
char *AppendText(char *text, const char *more1, const char *more2 = nullptr, const char *more3 = nullptr);

} // namespace VeriExpressionUtil

#endif
