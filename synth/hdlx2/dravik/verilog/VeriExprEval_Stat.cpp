// Entries of constant evaluation that the rest of the kernel calls: evaluation at a
// requested width in static-elaboration mode, and type evaluation.
#include "VeriBaseValue.h"
#include "VeriExpression.h"

VeriBaseValue *VeriExpression::StaticEvaluateSized(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                   unsigned flags) const
{
    const int was_static = IsStaticElabMode();
    const int was_rtl = IsRtlElabMode();
    if (!was_static) SetStaticElabMode();
    VeriBaseValue *value = StaticEvaluate(size, frame, target, flags);
    // Enumeration and array values keep their own shape.
    if (value && size && value->Type() != VeriBaseValue::ENUM && value->Type() != VeriBaseValue::ARRAY) {
        const unsigned width = size < 0 ? static_cast<unsigned>(-(int64_t)size) : static_cast<unsigned>(size);
        value = value->Adjust(width, size < 0 ? 1 : 0, 0, 0);
    }
    if (!was_static) _static_elab_mode = 0;
    if (was_rtl) SetRtlElabMode();
    return value;
}

VeriConstraint *VeriExpression::EvaluateTypeInNewFrame(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                       const VeriConstraint *target) const
{
    // Type evaluation records nothing in the frames it is given (no evaluation here binds
    // values), so the caller's frames serve as the child frames.
    return EvaluateType(frame, flow, target);
}
