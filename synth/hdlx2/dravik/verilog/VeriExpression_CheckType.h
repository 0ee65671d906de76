// Helpers shared by the expression type checks (VeriExpression_CheckType*.cpp,
// VeriExpression_Convert.cpp); not for other files.
#ifndef DRAVIK_VERI_EXPRESSION_CHECK_TYPE_H
#define DRAVIK_VERI_EXPRESSION_CHECK_TYPE_H

#include "VeriCheck_Util.h"

class Array;
class VeriExpression;
class VeriTreeNode;
class VeriTypeInfo;

namespace VeriTypeCheck {

// Whether a type can be read by the rules: VeriCheck::Usable and VeriCheck::Unusable.
using VeriCheck::Usable;
using VeriCheck::Unusable;
// Unpacked struct or union, unpacked array, class or other named type.
unsigned IsUnpackedAggregate(const VeriTypeInfo *type);

// The type of a child expression (null child: null) under the depth guard of the tree
// walks, so that deeply nested operands cannot exhaust the stack.
VeriTypeInfo *Child(VeriExpression *child, VeriTypeInfo *expected, unsigned context);
// The common tail: the computed type checked against the expected type at the node in
// the context; answers the type.
VeriTypeInfo *Tail(VeriTypeInfo *type, VeriTypeInfo *expected, const VeriTreeNode *node, unsigned context);
// An enumeration replaced by a copy of its base type (the enumeration is deleted).
VeriTypeInfo *EnumToBase(VeriTypeInfo *type);

// New built-in of the keyword token; a one-level packed array over one.
VeriTypeInfo *BuiltIn(unsigned token);
VeriTypeInfo *PackedOf(unsigned token);
// The keyword of a computed vector: bit when two-state, else logic (SystemVerilog) or reg.
unsigned VectorKeyword(unsigned two_state);
// The arithmetic result of two packed integral operands.
VeriTypeInfo *ArithmeticResult(const VeriTypeInfo *left, const VeriTypeInfo *right);

// Converts a concatenation child for the target type; when a new node results, the owner
// takes it in place of the old child (which is deleted). Answers the child to use.
VeriExpression *ConvertChild(VeriTreeNode *owner, VeriExpression *child, const VeriTypeInfo *target);
// The same for an element of an owned list.
VeriExpression *ConvertElement(Array *list, unsigned index, const VeriTypeInfo *target);

// Checks the items of a concatenation or replication body (the items may be replaced by
// their conversions); new type or null.
VeriTypeInfo *CheckConcatItems(Array *items, VeriTypeInfo *target, unsigned context);

} // namespace VeriTypeCheck

#endif
