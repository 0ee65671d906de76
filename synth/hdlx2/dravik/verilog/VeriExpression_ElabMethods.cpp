// RTL elaboration of methods called on values. The stepping methods of enumerations,
// e.next(k) and e.prev(k): the literal k steps after (before) the current value, wrapping
// around. The step is reduced modulo the number of literals first, so that a large constant
// step builds no more than one lap. Each step is one selection over the literals: the value
// equal to a literal takes the one after it; a value that is no literal gives the base type's
// default (0 for a two-state base; x for a four-state one, where the value stays as it is).
// e.first(), e.last() and e.num() are constants of the type; e.name() is the text of the
// literal equal to the value, 8 bits a character, right-aligned in the longest name's width
// (zero bytes, the empty string, for a value that is no literal).
// The reductions of unpacked arrays, a.sum(), a.product(), a.and(), a.or() and a.xor(): the
// elements folded by the operation at the element's width.
#include "Array.h"
#include "Net.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstraint.h"
#include "VeriDataFlow.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

// The name of a method: the called name of a call, or the name itself when the method is
// written without parentheses (e.name, s.e.next).
const VeriExpression *MethodName(const VeriExpression *call)
{
    if (call && call->GetClassId() == ID_VeriSelectedName) return call;
    return call ? call->GetPrefix() : nullptr;
}

// The method name of a call e.next(...), e.prev(...), e.first(), e.last(), e.num() or
// e.name() on a name (or of such a name without parentheses), or null.
const char *StepMethod(const VeriExpression *call)
{
    const VeriExpression *name = MethodName(call);
    if (!name || name->GetClassId() != ID_VeriSelectedName || !name->GetPrefix()) return nullptr;
    const char *suffix = name->GetSuffix();
    static const char *const kMethods[] = {"next", "prev", "first", "last", "num", "name"};
    for (const char *method : kMethods)
        if (Strings::equal(suffix, method)) return suffix;
    return nullptr;
}

// The value of e.first(), e.last() (a literal's, at the type's width) or e.num() (the
// number of literals, an int); null after an error.
VeriValue *EnumConstant(const VeriExpression *call, const char *method, const Array *literals, unsigned width,
                        int context)
{
    if (call->GetArguments() && call->GetArguments()->Size()) {
        call->Error("%s is not yet supported for synthesis", "this enumeration method");
        return nullptr;
    }
    const unsigned count = literals->Size();
    if (Strings::equal(method, "num")) {
        Array *nets = new Array(32);
        for (unsigned b = 32; b-- > 0;) nets->InsertLast((count >> b) & 1 ? VeriNode::Pwr() : VeriNode::Gnd());
        VeriNonConstVal *value = new VeriNonConstVal(nets);
        value->SetSigned();
        return elab_util::Fit(value, context);
    }
    VeriIdDef *literal = static_cast<VeriIdDef *>(literals->At(Strings::equal(method, "first") ? 0 : count - 1));
    VeriIdRef ref(literal);
    ref.SetLinefile(call->GetLinefile());
    VeriNonConstVal *bits = literal ? elab_util::Nets(ref.Evaluate((int)width, nullptr, nullptr, nullptr)) : nullptr;
    if (!bits) {
        call->Error("%s is not yet supported for synthesis", "this enumeration method");
        return nullptr;
    }
    bits->Resize(width);
    bits->ClearSigned();
    return elab_util::Fit(bits, context);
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

// The constant value plus one at its width; null when a bit is not 0 or 1, or the value wraps
// (the literal's own evaluation reports that).
VeriNonConstVal *NextValue(const VeriNonConstVal *value)
{
    const unsigned size = value->Size();
    unsigned carry = 1;
    // The new nets, most significant first; bit b of the value (0: least significant) is
    // entry size - 1 - b.
    Array *nets = new Array(size ? size : 1);
    for (unsigned b = size; b-- > 0;) nets->InsertLast(value->GetNet(b));
    for (unsigned b = 0; b < size; b++) {
        Net *bit = value->GetNet(b);
        if (bit != VeriNode::Pwr() && bit != VeriNode::Gnd()) {
            delete nets;
            return nullptr;
        }
        if (!carry) continue;
        nets->Insert(size - 1 - b, bit == VeriNode::Gnd() ? VeriNode::Pwr() : VeriNode::Gnd());
        carry = bit == VeriNode::Pwr();
    }
    if (carry) {
        delete nets;
        return nullptr;
    }
    return new VeriNonConstVal(nets);
}

// e.name(): for each literal, where the value equals it, its name's characters (a string).
VeriValue *EnumName(const VeriExpression *call, const VeriNonConstVal *value, const Array *literals, const Array &nets,
                    int context)
{
    if (call->GetArguments() && call->GetArguments()->Size()) {
        call->Error("%s is not yet supported for synthesis", "this enumeration method");
        return nullptr;
    }
    unsigned longest = 1;
    for (unsigned i = 0; i < literals->Size(); i++) {
        const VeriIdDef *literal = static_cast<const VeriIdDef *>(literals->At(i));
        const unsigned length = literal && literal->Name() ? (unsigned)Strings::len(literal->Name()) : 0;
        if (length > longest) longest = length;
    }
    const unsigned width = 8 * longest;
    Array *text = new Array(width);
    for (unsigned b = 0; b < width; b++) text->InsertLast(VeriNode::Gnd());
    for (unsigned i = 0; i < literals->Size(); i++) {
        const VeriIdDef *literal = static_cast<const VeriIdDef *>(literals->At(i));
        Net *hit = Matches(call, value, static_cast<const VeriNonConstVal *>(nets.At(i)));
        const char *chars = literal ? literal->Name() : nullptr;
        if (!chars || hit == VeriNode::Gnd()) continue;
        const unsigned length = (unsigned)Strings::len(chars);
        // Bit b counts from the most significant; the name ends at the least significant byte.
        for (unsigned b = 0; b < width; b++) {
            const unsigned from_right = width - 1 - b, byte = from_right / 8;
            const unsigned c = byte < length ? (unsigned char)chars[length - 1 - byte] : 0;
            Net *bit = (c >> (from_right % 8)) & 1 ? VeriNode::Pwr() : VeriNode::Gnd();
            text->Insert(b, call->MuxNets(static_cast<Net *>(text->At(b)), bit, hit));
        }
    }
    // A string, as a display task takes a text argument.
    VeriNonConstVal *name = new VeriNonConstVal(text);
    name->SetString();
    return elab_util::Fit(name, context);
}

} // namespace

unsigned elab_methods::IsEnumStep(const VeriExpression *call)
{
    const char *method = StepMethod(call);
    if (!method) return 0;
    VeriConstraint *type = MethodName(call)->GetPrefix()->EvaluateTypeInNewFrame();
    const unsigned is_enum = type && type->IsEnumConstraint();
    delete type;
    return is_enum;
}

VeriValue *elab_methods::EvaluateEnumStep(const VeriExpression *call, int context, VeriDataFlow *flow)
{
    const char *method = StepMethod(call);
    const VeriExpression *object = MethodName(call)->GetPrefix();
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
    const unsigned name_of = Strings::equal(method, "name");
    if (!name_of && !Strings::equal(method, "next") && !Strings::equal(method, "prev"))
        return EnumConstant(call, method, literals, width, context);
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
        // A literal written without a value is the previous one's plus one: counted on from
        // its constant bits (evaluating each literal alone walks the list before it).
        const VeriNonConstVal *previous = i ? static_cast<const VeriNonConstVal *>(nets.At(i - 1)) : nullptr;
        VeriNonConstVal *bits = literal && !literal->GetInitialValue() && previous ? NextValue(previous) : nullptr;
        if (!bits && literal) {
            VeriIdRef ref(literal);
            ref.SetLinefile(call->GetLinefile());
            bits = elab_util::Nets(ref.Evaluate((int)width, nullptr, nullptr, nullptr));
        }
        if (bits) bits->Resize(width);
        if (!bits) failed = 1;
        nets.InsertLast(bits);
    }
    // A constant value that is no literal.
    unsigned constant = 1, matched = 0;
    for (unsigned b = 0; b < width; b++) constant = constant && VeriNode::IsConstantNet(value->GetNet(b));
    for (unsigned i = 0; !failed && constant && i < count; i++)
        matched = matched || Matches(call, value, static_cast<VeriNonConstVal *>(nets.At(i))) == VeriNode::Pwr();
    if (name_of) {
        VeriValue *text = failed ? nullptr : EnumName(call, value, literals, nets, context);
        for (unsigned i = 0; i < count; i++) delete static_cast<VeriNonConstVal *>(nets.At(i));
        delete value;
        if (failed) call->Error("%s is not yet supported for synthesis", "this enumeration method");
        return text;
    }
    // A value that is no literal steps to the base type's default: where a non-constant one
    // matches none, the result is 0 for a two-state base (x for a four-state one, which the
    // value itself stands for).
    Net *member = VeriNode::Pwr();
    if (!failed && constant && !matched) {
        for (unsigned b = 0; b < width; b++) value->SetNet(b, four_state ? VeriNode::X() : VeriNode::Gnd());
        steps = 0;
    } else if (!failed && !constant && !four_state && (width >= 32 || count < (1u << width))) {
        member = VeriNode::Gnd();
        for (unsigned i = 0; i < count; i++)
            member = call->OrNets(member, Matches(call, value, static_cast<VeriNonConstVal *>(nets.At(i))));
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
    if (!failed && member != VeriNode::Pwr())
        for (unsigned b = 0; b < width; b++)
            value->SetNet(b, call->AndNets(value->GetNet(b), member));
    for (unsigned i = 0; i < count; i++) delete static_cast<VeriNonConstVal *>(nets.At(i));
    if (failed) {
        delete value;
        call->Error("%s is not yet supported for synthesis", "this enumeration method");
        return nullptr;
    }
    return elab_util::Fit(value, context);
}

// ---- Reductions of arrays ----

namespace {

// The method of a name a.sum, a.product, a.and, a.or or a.xor, or 0.
unsigned ReductionMethod(const VeriExpression *name)
{
    if (!name || name->GetClassId() != ID_VeriSelectedName || !name->GetPrefix()) return 0;
    // The method's name first: the shape of the prefix is worked out for those names alone
    // (for a member of an interface port it is the port's whole type, on every read).
    const unsigned method = name->GetFunctionType();
    switch (method) {
    case VERI_SYS_CALL_SUM: case VERI_SYS_CALL_PRODUCT: case VERI_SYS_CALL_AND: case VERI_SYS_CALL_OR:
    case VERI_SYS_CALL_XOR:
        break;
    default: return 0;
    }
    // On an unpacked array (a member of an interface or structure of that name is no method).
    const VeriExpression *object = name->GetPrefix();
    const VeriIdDef *id = object->GetClassId() == ID_VeriIdRef ? object->GetReferencedId() : nullptr;
    elab_util::IdShape shape;
    if (!id || (!id->IsNet() && !id->IsVar()) || elab_util::ShapeOf(id, &shape) || !elab_util::MemoryShapeOf(id, &shape))
        return 0;
    return method;
}

} // namespace

unsigned elab_methods::IsArrayReduction(const VeriExpression *name) { return ReductionMethod(name) ? 1 : 0; }

namespace {

// The elements of an unpacked array's value in index order from the least significant word.
VeriNonConstVal *ElementAt(const VeriValue *whole, const elab_util::IdShape &shape, unsigned k)
{
    Array *nets = new Array(shape.word);
    for (unsigned b = shape.word; b-- > 0;) nets->InsertLast(whole->GetNet(k * shape.word + b));
    VeriNonConstVal *element = new VeriNonConstVal(nets);
    if (shape.is_signed) element->SetSigned();
    return element;
}

// One step of a fold: the result at the given width and sign (null after an error).
VeriNonConstVal *Fold(unsigned method, VeriNonConstVal *result, VeriNonConstVal *element, const VeriExpression *at,
                      unsigned width, unsigned is_signed)
{
    switch (method) {
    case VERI_SYS_CALL_SUM: result = VeriNonConstVal::Addition(result, element, VeriNode::Gnd(), at); break;
    case VERI_SYS_CALL_PRODUCT: result = VeriNonConstVal::Multiplication(result, element, at); break;
    case VERI_SYS_CALL_AND: result = VeriNonConstVal::BitwiseOperation(result, element, VERI_REDAND, at); break;
    case VERI_SYS_CALL_OR: result = VeriNonConstVal::BitwiseOperation(result, element, VERI_REDOR, at); break;
    default: result = VeriNonConstVal::BitwiseOperation(result, element, VERI_REDXOR, at); break;
    }
    if (!result) return nullptr;
    result->Resize(width);
    if (is_signed) result->SetSigned();
    else result->ClearSigned();
    return result;
}

// The iterator of the with clause being evaluated and the index of its present element.
const VeriIdDef *s_iterator = nullptr;
int s_iterator_index = 0;

// The method call of a with clause and its iterator (named by the call's one argument, else
// 'item'); the method is 0 when the clause is no reduction of an array.
unsigned ReductionWithParts(const VeriExpression *with, VeriIdDef **iterator)
{
    *iterator = nullptr;
    if (!with || with->GetClassId() != ID_VeriWithExpr || !with->GetRight() || with->GetRight()->IsRange()) return 0;
    const VeriExpression *call = with->GetLeft();
    if (!call || !call->IsFunctionCall()) return 0;
    const unsigned method = ReductionMethod(call->GetPrefix());
    const Array *args = call->GetArguments();
    if (!method || (args && args->Size() > 1)) return 0;
    const VeriExpression *named = args && args->Size() ? static_cast<const VeriExpression *>(args->At(0)) : nullptr;
    VeriScope *scope = with->LocalScope();
    *iterator = scope ? scope->FindLocal(named && named->GetName() ? named->GetName() : "item") : nullptr;
    return *iterator ? method : 0;
}

} // namespace

unsigned elab_methods::IsIteratorIndex(const VeriExpression *name)
{
    if (!s_iterator || !name || name->GetClassId() != ID_VeriSelectedName || !Strings::equal(name->GetSuffix(), "index"))
        return 0;
    const VeriExpression *prefix = name->GetPrefix();
    return prefix && prefix->GetClassId() == ID_VeriIdRef && prefix->GetReferencedId() == s_iterator ? 1 : 0;
}

VeriValue *elab_methods::EvaluateIteratorIndex(const VeriExpression *, int context)
{
    VeriInteger index(s_iterator_index);
    return elab_util::Fit(elab_util::FromConstant(&index, 0), context);
}

unsigned elab_methods::IsArrayReductionWith(const VeriExpression *with)
{
    VeriIdDef *iterator = nullptr;
    return ReductionWithParts(with, &iterator) ? 1 : 0;
}

VeriValue *elab_methods::EvaluateArrayReductionWith(const VeriExpression *with, int context, VeriDataFlow *flow)
{
    VeriIdDef *iterator = nullptr;
    const unsigned method = ReductionWithParts(with, &iterator);
    const VeriExpression *name = with->GetLeft()->GetPrefix();
    const VeriIdDef *id = name->GetPrefix()->GetReferencedId();
    const VeriExpression *expr = with->GetRight();
    elab_util::IdShape shape;
    // (Over an array of several unpacked dimensions each element is an array: not built.)
    if (!method || !id || !elab_util::MemoryShapeOf(id, &shape) || !shape.is_memory || !shape.width || !shape.word ||
        shape.dims != 1 || s_iterator)
        return with->RefuseEvaluation("this array method");
    VeriValue *whole = id->EvaluateRead(flow);
    if (!whole || whole->Size() != shape.width) {
        delete whole;
        return with->RefuseEvaluation("this array method");
    }
    // The iterator's value lives in a flow of the clause only.
    VeriDataFlow local(flow, nullptr, flow ? flow->Clock() : nullptr, 0);
    const unsigned width = expr->ElaboratedSize(&local), is_signed = expr->IsSignedExpr();
    if (!width) {
        delete whole;
        return with->RefuseEvaluation("this array method");
    }
    const int term_context = is_signed ? -(int)width : (int)width;
    VeriNonConstVal *result = nullptr;
    unsigned failed = 0;
    const unsigned count = shape.width / shape.word;
    s_iterator = iterator;
    for (unsigned k = 0; !failed && k < count; k++) {
        // Word k from the least significant one; the left index's word is the most significant.
        const int from_left = (int)(count - 1 - k);
        s_iterator_index = shape.left <= shape.right ? shape.left + from_left : shape.left - from_left;
        local.Assign(iterator, ElementAt(whole, shape, k), 0, 0);
        VeriNonConstVal *term = elab_util::Nets(elab_util::Fit(expr->Evaluate(term_context, &local, nullptr, nullptr), term_context));
        if (!term) {
            failed = 1;
            break;
        }
        term->Resize(width);
        if (is_signed) term->SetSigned();
        else term->ClearSigned();
        if (!result) {
            result = term;
            continue;
        }
        result = Fold(method, result, term, with, width, is_signed);
        failed = !result;
    }
    s_iterator = nullptr;
    delete whole;
    if (failed) {
        delete result;
        return nullptr;
    }
    return result ? elab_util::Fit(result, context) : nullptr;
}

VeriValue *elab_methods::EvaluateArrayReduction(const VeriExpression *name, const Array *args, int context,
                                                VeriDataFlow *flow)
{
    const unsigned method = ReductionMethod(name);
    const VeriExpression *object = name->GetPrefix();
    const VeriIdDef *id = object->GetClassId() == ID_VeriIdRef ? object->GetReferencedId() : nullptr;
    elab_util::IdShape shape;
    if (!id || (args && args->Size()) || !elab_util::MemoryShapeOf(id, &shape) || !shape.is_memory || !shape.width ||
        !shape.word) {
        name->Error("%s is not yet supported for synthesis", "this array method");
        return nullptr;
    }
    VeriValue *whole = id->EvaluateRead(flow);
    if (!whole || whole->Size() != shape.width) {
        delete whole;
        name->Error("%s is not yet supported for synthesis", "this array method");
        return nullptr;
    }
    // The elements in index order from the least significant word, folded with the
    // method's operation at the element's width.
    VeriNonConstVal *result = nullptr;
    for (unsigned k = 0; k < shape.width / shape.word; k++) {
        VeriNonConstVal *element = ElementAt(whole, shape, k);
        if (!result) {
            result = element;
            continue;
        }
        result = Fold(method, result, element, name, shape.word, shape.is_signed);
        if (!result) break;
    }
    delete whole;
    if (!result) return nullptr;
    return elab_util::Fit(result, context);
}
