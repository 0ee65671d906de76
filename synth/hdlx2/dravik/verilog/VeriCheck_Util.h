// Helpers shared by the expression, assignment, system-call and method checks
// (VeriExpression_CheckType*.cpp, VeriExpression_CheckAssign.cpp,
// VeriExpression_CheckMethods.cpp), the identifier types (VeriId_TypeInfo.cpp) and the
// statement checks (VeriStatement_Checks.cpp) and the declaration checks (VeriId_Resolve.cpp);
// not for other files.
#ifndef DRAVIK_VERI_CHECK_UTIL_H
#define DRAVIK_VERI_CHECK_UTIL_H

#include "Array.h"
#include "VeriExpression.h"
#include "VeriTypeInfo.h"

namespace VeriCheck {

// A type the rules can read: known, not the type of types, not typeless, not from VHDL.
inline unsigned Usable(const VeriTypeInfo *type)
{
    return type && !type->IsTypeTypeOrTypeless() && !type->IsFromVhdl() ? 1 : 0;
}

// A type that is known but stops every rule.
inline unsigned Unusable(const VeriTypeInfo *type) { return type && !Usable(type) ? 1 : 0; }

// A condition's type that cannot be tested: an unpacked array, struct or union. A class
// handle, a virtual interface and a type the rules cannot read are tested.
inline unsigned IsUnpackedCondition(const VeriTypeInfo *type)
{
    return Usable(type) && !type->IsClassType() && !type->IsVirtualInterface() &&
                   (type->IsUnpackedArray() || (type->IsNonIntegral() && (type->IsStruct() || type->IsUnion())))
               ? 1
               : 0;
}

// Static or RTL elaboration is running.
inline unsigned Elaborating() { return VeriNode::IsStaticElabMode() || VeriNode::IsRtlElabMode() ? 1 : 0; }

// The argument count of a call written with parentheses: "()" holds one empty argument.
inline unsigned ArgCount(const Array *args)
{
    if (!args) return 0;
    if (args->Size() == 1 && !args->At(0)) return 0;
    return args->Size();
}

inline VeriExpression *ArgAt(const Array *args, unsigned i)
{
    return args && i < args->Size() ? static_cast<VeriExpression *>(args->At(i)) : nullptr;
}

// The operand rules of the operators that assign to their left side (++ --, += -= *= /=,
// %= &= |= ^= and the shifts), for a statement as for an operator inside an expression:
// the target's type and the value's (either may be null; ++ and -- have no value), reported
// at the node. Other operators pass. Answers whether it reported
// (VeriExpression_CheckAssign.cpp).
unsigned CheckAssigningOperator(unsigned oper, const VeriTreeNode *at, const VeriTypeInfo *target,
                                const VeriTypeInfo *value);
// 1 for ++ and --, 2 for += -= *= /=, 3 for the other assigning operators, 0 for the rest.
unsigned AssigningOperatorKind(unsigned oper);

// The type of a value (no expected type) without the mark a check leaves on its operators,
// so that the check the value gets where it stands still runs and reports
// (VeriExpression_CheckType.cpp).
VeriTypeInfo *TypeWithoutMarks(VeriExpression *value, unsigned context);

// A plain variable (a VeriVariable itself, no subclass) declared with a keyword data type
// and no unpacked dimension, whose type builds without messages and is the keyword (token,
// as CreateTypeInfo takes it) with any packed dimensions around it: 1, with the keyword and
// whether there are packed dimensions; 0 for any other identifier. Checks that need only
// such a type's kind ask this instead of building it.
unsigned PlainVariableType(const VeriIdDef *id, unsigned *token, unsigned *packed);

// The index type (owned) of the associative dimension an array method's iterator walks; null
// for other dimensions and identifiers.
VeriTypeInfo *IteratorIndexType(const VeriIdDef *iterator);

// The type of an identifier where a name uses it: for a plain variable whose data type has
// packed dimensions only and whose own dimensions are fixed, the shared tree of its form (VeriTypeInfo::Own before changing
// it), else the identifier's own new type.
VeriTypeInfo *TypeOfUse(const VeriIdDef *id);
// The key of that shared form: identifiers with one key have one type where a name uses
// them; 0 for an identifier without such a form.
unsigned long PlainTypeKeyOf(const VeriIdDef *id);

// A property of a class that each object has its own of (declared without 'static'): it
// lives in no fixed place, so nothing outside procedural code may name it
// (VeriId_Resolve.cpp).
unsigned IsObjectProperty(const VeriIdDef *id);

} // namespace VeriCheck

#endif
