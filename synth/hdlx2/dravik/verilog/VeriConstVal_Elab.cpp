// RTL elaboration of literals: the constant evaluator's value as a constant bit string
// (unsized and unbased-unsized literals keep their marks, so that sizing fills them as the
// language does), or a real.
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriElab_Util.h"
#include "VeriValue_Elab.h"

VeriValue *VeriConst::Evaluate(int, VeriDataFlow *, VeriIdDef *, const VeriConstraint *) const
{
    VeriBaseValue *constant = StaticEvaluate(0, nullptr, nullptr, 0);
    if (!constant) return nullptr;
    VeriValue *value = elab_util::FromConstant(constant, IsUnsized() && !IsUnbasedUnsized(), IsUnbasedUnsized());
    delete constant;
    return value;
}
