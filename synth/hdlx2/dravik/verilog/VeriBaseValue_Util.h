// Helpers shared by the files of the constant values (not for other users).
#ifndef DRAVIK_VERI_BASE_VALUE_UTIL_H
#define DRAVIK_VERI_BASE_VALUE_UTIL_H

#include <cstdint>

class VeriBaseValue;
class VeriConstEvalFrame;
class VeriConstraint;
class VeriDataType;
class VeriExpression;
class VeriIdDef;

namespace value_util {

// The literal text of a number the kernel builds: the width, 'sb or 'b, then the bits.
char *LiteralText(const char *bits, unsigned is_signed);

// Width and sign (negative when signed) of an identifier, a data type or an expression:
// the node's own size, else the size of its elaboration type; 0 when unknown.
int64_t IdSizeSign(const VeriIdDef *id, VeriConstEvalFrame *frame);
int64_t TypeSizeSign(const VeriExpression *type_or_expr, VeriConstEvalFrame *frame);

// Reports an operation that has no meaning for the value it was asked of.
void ReportAliasWithoutValue();
void ReportBitsNotAssignable(unsigned kind);

// Turns every x and z of the bits into 0, in place.
void ClearXZ(char *bits);

} // namespace value_util

#endif
