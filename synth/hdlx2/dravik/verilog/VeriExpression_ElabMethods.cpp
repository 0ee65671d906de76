// RTL elaboration of the stepping methods of enumerations, e.next(k) and e.prev(k): the
// literal k steps after (before) the current value, wrapping around. The step is reduced
// modulo the number of literals first, so that a large constant step builds no more than
// one lap. Each step is one selection over the literals: the value equal to a literal takes
// the one after it; a value that is no literal stays as it is (a constant one that is no
// literal gives the base type's default, x for a four-state base).
#include "Array.h"
#include "Net.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriValue_Elab.h"

namespace {

// The method name of a call e.next(...)/e.prev(...) on a name, or null.
const char *StepMethod(const VeriExpression *call)
{
    const VeriExpression *name = call ? call->GetPrefix() : nullptr;
    if (!name || name->GetClassId() != ID_VeriSelectedName || !name->GetPrefix()) return nullptr;
    const char *suffix = name->GetSuffix();
    return Strings::equal(suffix, "next") || Strings::equal(suffix, "prev") ? suffix : nullptr;
}

// Whether the nets equal the literal's nets (constant nets, most significant first): a net
// that is 1 where they do; a literal with x or z bits never matches.
Net *Matches(const VeriExpression *at, const VeriNonConstVal *value, const VeriNonConstVal *literal)
{
    Net *hit = VeriNode::Pwr();
    for (unsigned b = 0; b < value->Size() && hit != VeriNode::Gnd(); b++) {
        Net *bit = literal->GetNet(b);
        Net *net = value->GetNet(b);
        if (bit == VeriNode::Pwr()) hit = at->AndNets(hit, net);
        else if (bit == VeriNode::Gnd()) hit = at->AndNets(hit, at->InvertNet(net));
        else hit = VeriNode::Gnd();
    }
    return hit;
}

} // namespace

unsigned elab_methods::IsEnumStep(const VeriExpression *call)
{
    const char *method = StepMethod(call);
    if (!method) return 0;
    VeriConstraint *type = call->GetPrefix()->GetPrefix()->EvaluateTypeInNewFrame();
    const unsigned is_enum = type && type->IsEnumConstraint();
    delete type;
    return is_enum;
}

VeriValue *elab_methods::EvaluateEnumStep(const VeriExpression *call, int context, VeriDataFlow *flow)
{
    const char *method = StepMethod(call);
    const VeriExpression *object = call->GetPrefix()->GetPrefix();
    VeriConstraint *type = object->EvaluateTypeInNewFrame();
    const Array *literals = type ? type->GetEnumLiterals() : nullptr;
    const unsigned width = type ? type->NumOfBits() : 0;
    const unsigned four_state = type && !type->IsTwoState();
    delete type;
    const unsigned count = literals ? literals->Size() : 0;
    if (!count || !width) {
        call->Error("%s is not yet supported for synthesis", "this enumeration method");
        return nullptr;
    }
    long long k = 1;
    const Array *args = call->GetArguments();
    const VeriExpression *arg = args && args->Size() ? static_cast<const VeriExpression *>(args->At(0)) : nullptr;
    if (arg && !elab_util::ConstantInteger(arg, &k)) {
        arg->Error("%s with non-constant argument is not supported for synthesis", method);
        k = 1;
    }
    // prev(k) is next(count - k); both after reducing k modulo the literal count.
    long long steps = ((k % (long long)count) + (long long)count) % (long long)count;
    if (Strings::equal(method, "prev")) steps = (long long)(count - steps) % (long long)count;
    VeriNonConstVal *value = elab_util::Nets(object->Evaluate(0, flow, nullptr, nullptr));
    if (!value) return nullptr;
    value->Resize(width);
    value->ClearSigned();
    // The literals' nets, in list order.
    Array nets(count);
    unsigned failed = 0;
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *literal = static_cast<VeriIdDef *>(literals->At(i));
        VeriIdRef ref(literal);
        ref.SetLinefile(call->GetLinefile());
        VeriNonConstVal *bits = literal ? elab_util::Nets(ref.Evaluate((int)width, nullptr, nullptr, nullptr)) : nullptr;
        if (bits) bits->Resize(width);
        if (!bits) failed = 1;
        nets.InsertLast(bits);
    }
    // A constant value that is no literal.
    unsigned constant = 1, matched = 0;
    for (unsigned b = 0; b < width; b++) constant = constant && VeriNode::IsConstantNet(value->GetNet(b));
    for (unsigned i = 0; !failed && constant && i < count; i++)
        matched = matched || Matches(call, value, static_cast<VeriNonConstVal *>(nets.At(i))) == VeriNode::Pwr();
    if (!failed && constant && !matched) {
        for (unsigned b = 0; b < width; b++) value->SetNet(b, four_state ? VeriNode::X() : VeriNode::Gnd());
        steps = 0;
    }
    for (long long s = 0; !failed && s < steps; s++) {
        Array hits(count);
        for (unsigned i = 0; i < count; i++) hits.InsertLast(Matches(call, value, static_cast<VeriNonConstVal *>(nets.At(i))));
        for (unsigned b = 0; b < width; b++) {
            Net *bit = value->GetNet(b);
            for (unsigned i = 0; i < count; i++) {
                const VeriNonConstVal *after = static_cast<const VeriNonConstVal *>(nets.At((i + 1) % count));
                bit = call->MuxNets(bit, after->GetNet(b), static_cast<Net *>(hits.At(i)));
            }
            value->SetNet(b, bit);
        }
    }
    for (unsigned i = 0; i < count; i++) delete static_cast<VeriNonConstVal *>(nets.At(i));
    if (failed) {
        delete value;
        call->Error("%s is not yet supported for synthesis", "this enumeration method");
        return nullptr;
    }
    return elab_util::Fit(value, context);
}
