// RTL elaboration of operator expressions: the root of Evaluate (constant expressions
// through the constant evaluator, other kinds refused), binary and unary operators, the
// conditional operator and $signed/$unsigned. Left-deep operator chains and else-chains of
// '?:' are walked in loops; other nesting is bounded by the stack guard.
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriDataFlow.h"
#include "VeriElab_Fsm.h"
#include "VeriElab_Ram.h"
#include "VeriElab_Util.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokenGroups.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace elab_util {

VeriValue *FromConstant(const VeriBaseValue *constant, unsigned unsized, unsigned unbased)
{
    if (!constant) return nullptr;
    if (constant->Type() == VeriBaseValue::REAL) return new VeriRealValue(constant->Real());
    unsigned is_signed = 0;
    char *bits = constant->GetBinaryString(&is_signed);
    if (!bits) return nullptr;
    VeriConstValue *value = new VeriConstValue(bits, is_signed || constant->IsSigned());
    Strings::free(bits);
    if (constant->Type() == VeriBaseValue::BASED_NUMBER && !is_signed) value->ClearSigned();
    if (unbased) value->SetUnbasedUnsized();
    else if (unsized) value->SetUnsized();
    return value;
}

VeriValue *Fit(VeriValue *value, int context)
{
    if (!value || !context) return value;
    if (context > 0) value->ClearSigned();
    value->Resize(context < 0 ? 0u - (unsigned)context : (unsigned)context);
    return value;
}

unsigned long long WidthLimit(unsigned *b)
{
    static RuntimeInt max_array_size("veri_max_array_size");
    int bits = (int)max_array_size.Get();
    if (bits < 0 || bits > 31) bits = 31;
    if (b) *b = (unsigned)bits;
    return 1ull << bits;
}

unsigned WidthFits(const VeriExpression *at, unsigned long long width)
{
    unsigned b = 0;
    if (width <= WidthLimit(&b)) return 1;
    if (at) at->Error("expression size is larger than 2**%d bits", (int)b);
    return 0;
}

void RefuseNonSynthesizable(const VeriTreeNode *at, const char *construct)
{
    at->Error("Found a non-synthesizable construct \"%s\". If this construct is not required for design "
              "elaboration it must be wrapped in `no_translate synthesis pragmas",
              construct);
}

VeriNonConstVal *Nets(VeriValue *value) { return value ? value->ToNonConstVal() : nullptr; }

namespace {

// The kept answers of one identifier: its shape (ok is ShapeOf's answer, 2 not asked yet) and
// whether it is a real scalar (2 not asked yet).
struct KeptShape {
    IdShape shape;
    unsigned ok = 2;
    unsigned real = 2;
    unsigned dynamic = 2; // a dynamic, queue or associative dimension (2 not asked yet)
    unsigned queue = 2;   // a name of it alone has a queue type (2 not asked yet)
    unsigned has_size = 0;
    int64_t size = 0;
};

Map *s_kept_shapes = nullptr; // identifier -> KeptShape, while a memo scope lives
unsigned s_memo_depth = 0;
unsigned long s_kept_param_generation = 0;
unsigned long s_kept_value_generation = 0;
unsigned s_kept_tree_epoch = 0; // of parameter types and identifiers (deletions too)

void DropKeptShapes()
{
    if (!s_kept_shapes) return;
    MapIterator iter;
    for (iter.First(s_kept_shapes); MapItem *item = iter.Item(); iter.Next()) delete static_cast<KeptShape *>(item->Value());
    delete s_kept_shapes;
    s_kept_shapes = nullptr;
}

// The kept record of the identifier, null when there is none or no memo scope lives; what
// was kept under other parameter or identifier values is dropped first.
KeptShape *FindKeptShape(const VeriIdDef *id)
{
    if (!s_memo_depth || !id) return nullptr;
    if (s_kept_param_generation != VeriParamValueTable::Generation() ||
        s_kept_value_generation != IdValueGeneration() || s_kept_tree_epoch != VeriParamId::ValuesEpoch()) {
        DropKeptShapes();
        s_kept_param_generation = VeriParamValueTable::Generation();
        s_kept_value_generation = IdValueGeneration();
        s_kept_tree_epoch = VeriParamId::ValuesEpoch();
    }
    return s_kept_shapes ? static_cast<KeptShape *>(s_kept_shapes->GetValue(id)) : nullptr;
}

using Marks = KeepMarks;

// Where an answer computed since the marks is to be kept (made when missing): null outside
// a memo scope, or when a message was asked for or a value changed on the way.
KeptShape *KeepingPlace(const VeriIdDef *id, const Marks &marks)
{
    if (!s_memo_depth || !id || marks.attempts != MessagePrinter::EmitAttempts() ||
        marks.params != VeriParamValueTable::Generation() || marks.values != IdValueGeneration() ||
        marks.tree != VeriParamId::ValuesEpoch())
        return nullptr;
    // One look-up (after the stale records went): a new record is entered as absent.
    if (KeptShape *kept = FindKeptShape(id)) return kept;
    if (!s_kept_shapes) s_kept_shapes = new Map(POINTER_HASH, 64);
    KeptShape *kept = new KeptShape;
    s_kept_shapes->InsertAbsent(id, kept);
    return kept;
}

unsigned ComputeShape(const VeriIdDef *id, IdShape *shape);
unsigned ShapeOfConstraint(const VeriConstraint *constraint, IdShape *shape);

// The type of an identifier without a frame or a flow, with the answers of ShapeOf (returned)
// and IsQueueName drawn from it and kept where they may be: a select's size asks the one, its
// value the other, an assignment to the identifier its type, each once instead of a build each.
unsigned BuildTypeKeepingShape(const VeriIdDef *id, IdShape *shape, unsigned *queue, VeriConstraint **type)
{
    const Marks marks;
    *shape = IdShape();
    VeriConstraint *constraint = id ? id->CreateConstraintDispatch(nullptr, nullptr, 0) : nullptr;
    const unsigned ok = constraint ? ShapeOfConstraint(constraint, shape) : 0;
    *queue = constraint && constraint->IsQueue() ? 1 : 0;
    if (type) *type = constraint;
    else delete constraint;
    if (KeptShape *kept = KeepingPlace(id, marks)) {
        kept->shape = *shape;
        kept->ok = ok;
        kept->queue = *queue;
    }
    return ok;
}

} // namespace

KeepMarks::KeepMarks()
    : attempts(MessagePrinter::EmitAttempts()), params(VeriParamValueTable::Generation()), values(IdValueGeneration()),
      tree(VeriParamId::ValuesEpoch())
{
}

unsigned ShapeMemoActive() { return s_memo_depth ? 1 : 0; }

unsigned FindKeptSizeSign(const VeriIdDef *id, int64_t *size)
{
    const KeptShape *kept = s_memo_depth ? FindKeptShape(id) : nullptr;
    if (!kept || !kept->has_size) return 0;
    *size = kept->size;
    return 1;
}

void KeepSizeSign(const VeriIdDef *id, int64_t size, const KeepMarks &marks)
{
    if (!s_memo_depth) return;
    if (KeptShape *kept = KeepingPlace(id, marks)) {
        kept->size = size;
        kept->has_size = 1;
    }
}

ShapeMemoScope::ShapeMemoScope() { s_memo_depth++; }

ShapeMemoScope::~ShapeMemoScope()
{
    if (--s_memo_depth) return;
    DropKeptShapes();
}

unsigned ShapeOf(const VeriIdDef *id, IdShape *shape)
{
    if (!s_memo_depth) return ComputeShape(id, shape);
    if (const KeptShape *kept = FindKeptShape(id); kept && kept->ok != 2) {
        *shape = kept->shape;
        return kept->ok;
    }
    unsigned queue;
    return BuildTypeKeepingShape(id, shape, &queue, nullptr);
}

unsigned DeclShapeOf(const VeriIdDef *id, IdShape *shape, unsigned *dynamic)
{
    *dynamic = 0;
    *shape = IdShape();
    if (!id) return 0;
    const KeptShape *kept = s_memo_depth ? FindKeptShape(id) : nullptr;
    if (kept && kept->dynamic != 2 && (kept->dynamic || kept->ok != 2)) {
        *dynamic = kept->dynamic;
        if (*dynamic) return 0;
        *shape = kept->shape;
        return kept->ok;
    }
    const unsigned kept_ok = kept && kept->ok != 2;
    const Marks marks;
    VeriConstraint *constraint = id->CreateConstraintDispatch(nullptr, nullptr, 0);
    *dynamic = constraint && !constraint->IsRealType() && !constraint->IsString() && constraint->IsDynamic() ? 1 : 0;
    // A type that asked for a message is built again for the shape, each build its messages.
    const unsigned quiet = marks.attempts == MessagePrinter::EmitAttempts();
    const unsigned has_shape = !*dynamic && quiet && !kept_ok;
    const unsigned ok = has_shape ? ShapeOfConstraint(constraint, shape) : 0;
    delete constraint;
    if (KeptShape *place = KeepingPlace(id, marks)) {
        place->dynamic = *dynamic;
        if (has_shape) {
            place->shape = *shape;
            place->ok = ok;
        }
    }
    if (*dynamic) return 0;
    return has_shape ? ok : ShapeOf(id, shape);
}

namespace {

unsigned ComputeShape(const VeriIdDef *id, IdShape *shape)
{
    *shape = IdShape();
    if (!id) return 0;
    VeriConstraint *constraint = id->CreateConstraintDispatch(nullptr, nullptr, 0);
    if (!constraint) return 0;
    const unsigned ok = ShapeOfConstraint(constraint, shape);
    delete constraint;
    return ok;
}

unsigned ShapeOfConstraint(const VeriConstraint *constraint, IdShape *shape)
{
    unsigned ok = 0;
    if (!constraint) return 0;
    if (!constraint->IsRealType() && !constraint->IsString() && (!constraint->IsArrayConstraint() || constraint->IsPacked())) {
        shape->width = constraint->NumOfBits();
        shape->is_signed = constraint->IsSigned() ? 1 : 0;
        ok = shape->width ? 1 : 0;
        const VeriConstraint *element = constraint->IsArrayConstraint() ? constraint->GetElementConstraint() : nullptr;
        if (constraint->IsArrayConstraint() && (!element || element->NumOfBits() == 1)) {
            shape->left = constraint->Left();
            shape->right = constraint->Right();
            shape->has_range = 1;
        } else if (shape->width > 1) {
            // A structure, a union or an array of multi-bit elements is one bus of all its
            // bits [w-1:0]; its selects name members and elements, not these bits.
            shape->left = (int)shape->width - 1;
            shape->right = 0;
            shape->has_range = 1;
            shape->flat = constraint->IsArrayConstraint() || constraint->IsRecordConstraint();
        }
    }
    return ok;
}

} // namespace

VeriConstraint *TypeOfNamed(const VeriIdDef *id, unsigned *bits_only)
{
    *bits_only = 0;
    if (!s_memo_depth || !id || id->IsParam() || id->IsTypeParam()) return nullptr;
    if (const KeptShape *kept = FindKeptShape(id); kept && kept->ok == 1) {
        *bits_only = 1;
        return nullptr;
    }
    IdShape shape;
    unsigned queue;
    VeriConstraint *type = nullptr;
    *bits_only = BuildTypeKeepingShape(id, &shape, &queue, &type);
    if (*bits_only) {
        delete type;
        return nullptr;
    }
    // Built, but not of bits: the caller takes the type itself.
    *bits_only = 2;
    return type;
}

unsigned IsRealScalar(const VeriIdDef *id)
{
    if (const KeptShape *kept = FindKeptShape(id); kept && kept->real != 2) return kept->real;
    const Marks marks;
    VeriConstraint *constraint = id ? id->CreateConstraintDispatch(nullptr, nullptr, 0) : nullptr;
    const unsigned real = constraint && constraint->IsRealType() && !constraint->IsArrayConstraint() ? 1 : 0;
    delete constraint;
    if (KeptShape *kept = KeepingPlace(id, marks)) kept->real = real;
    return real;
}

unsigned IsQueueName(const VeriExpression *name, const VeriIdDef *id)
{
    if (const KeptShape *kept = FindKeptShape(id); kept && kept->queue != 2) return kept->queue;
    // A plain name's type is its identifier's (a literal of its own enumeration drops packed
    // levels, which no queue has).
    if (ShapeMemoActive() && id && name->GetClassId() == ID_VeriIdRef && name->GetId() == id) {
        IdShape shape;
        unsigned queue;
        BuildTypeKeepingShape(id, &shape, &queue, nullptr);
        return queue;
    }
    const Marks marks;
    VeriConstraint *type = name->EvaluateTypeInNewFrame(nullptr);
    const unsigned queue = type && type->IsQueue() ? 1 : 0;
    delete type;
    if (KeptShape *kept = KeepingPlace(id, marks)) kept->queue = queue;
    return queue;
}

unsigned AssignReal(const VeriExpression *target, VeriValue *value, VeriDataFlow *flow)
{
    const VeriIdDef *id = target && target->GetClassId() == ID_VeriIdRef ? target->GetReferencedId() : nullptr;
    if (!id || id->GetElaboratedValue() || !IsRealScalar(id)) return 0;
    if (!value) return 1;
    if (!value->IsConstant() || value->HasXZ()) {
        delete value;
        target->Error("synthesis of 'real' values is not supported");
        return 1;
    }
    if (!value->IsReal()) {
        const int64_t whole = value->LongInteger();
        const double real = value->IsSigned() ? (double)whole : (double)(uint64_t)whole;
        delete value;
        value = new VeriRealValue(real);
    }
    flow->Assign(id, value, 0, 0);
    return 1;
}

unsigned IsClassConstant(const VeriExpression *name)
{
    if (!name || !name->IsScopeName()) return 0;
    VeriParamBindings bindings;
    const VeriIdDef *member = name->ResolveSpecializationScope(bindings, 0);
    return member && member->IsParam() && !member->IsTypeParam() ? 1 : 0;
}

unsigned MemoryShapeOf(const VeriIdDef *id, IdShape *shape)
{
    if (ShapeOf(id, shape)) return 1;
    *shape = IdShape();
    if (!id) return 0;
    VeriConstraint *constraint = id->CreateConstraintDispatch(nullptr, nullptr, 0);
    if (!constraint) return 0;
    // Dynamic, queue and associative dimensions have no fixed words.
    if (constraint->IsDynamic()) {
        delete constraint;
        return 0;
    }
    // The unpacked dimensions, outermost first, down to the packed word.
    const VeriConstraint *element = constraint;
    unsigned dims = 0;
    unsigned long long words = 1;
    while (element && element->IsArrayConstraint() && !element->IsPacked() && dims < IdShape::kMaxDims) {
        const long long left = element->Left(), right = element->Right();
        shape->dim_left[dims] = element->Left();
        shape->dim_right[dims] = element->Right();
        dims++;
        words *= (unsigned long long)(left >= right ? left - right : right - left) + 1;
        if (words > 0xffffffffull) words = 0x100000000ull;
        element = element->GetElementConstraint();
    }
    unsigned ok = 0;
    if (dims && element && !element->IsRealType() && !element->IsString() &&
        (!element->IsArrayConstraint() || element->IsPacked()) && element->NumOfBits()) {
        const unsigned long long bits = words * element->NumOfBits();
        shape->dims = dims;
        shape->left = dims == 1 ? constraint->Left() : 0;
        shape->right = dims == 1 ? constraint->Right() : (int)(words > 0x7fffffffull ? 0x7fffffff : words - 1);
        shape->word = element->NumOfBits();
        shape->width = bits > 0xffffffffull ? 0 : (unsigned)bits;
        shape->is_signed = element->IsSigned() ? 1 : 0;
        shape->has_range = 1;
        shape->is_memory = 1;
        ok = 1;
    }
    delete constraint;
    return ok;
}

long long OffsetOf(const IdShape &shape, long long index)
{
    const long long left = shape.left, right = shape.right;
    if (left >= right) return index >= right && index <= left ? index - right : -1;
    return index >= left && index <= right ? right - index : -1;
}

// The one-bit condition net of a value (consumed): its reduction with '|'.
Net *ConditionNet(VeriValue *value, const VeriTreeNode *from)
{
    // A real is true when it is not 0.0 (0.25 and infinity alike), not by its rounded bits.
    if (value && value->IsReal()) {
        const unsigned truth = value->Real() != 0.0;
        delete value;
        return truth ? VeriNode::Pwr() : VeriNode::Gnd();
    }
    VeriNonConstVal *nets = elab_util::Nets(value);
    if (!nets) return nullptr;
    if (nets->Size() != 1) {
        VeriBinaryOperator op(VERI_REDOR, nullptr, nullptr);
        op.SetLinefile(from->GetLinefile());
        nets = VeriNonConstVal::Reduction(nets, VERI_REDOR, &op);
        if (!nets) return nullptr;
    }
    Net *net = nets->GetNet(0);
    delete nets;
    return net;
}

} // namespace elab_util

using elab_util::ConditionNet;
using elab_util::Fit;

namespace {

unsigned Magnitude(int context) { return context < 0 ? 0u - (unsigned)context : (unsigned)context; }
int Context(unsigned size, unsigned is_signed)
{
    if (size > 0x7fffffffu) size = 0x7fffffffu;
    return is_signed ? -(int)size : (int)size;
}

// Operator classes of binary operators for their operand contexts.
enum OperClass { CONTEXT_BOTH, COMPARISON, LOGICAL, SHIFT, OTHER };

OperClass ClassOf(unsigned oper)
{
    switch (oper) {
    case VERI_MOD:
    case VERI_PLUS:
    case VERI_MINUS:
    case VERI_MUL:
    case VERI_DIV:
    case VERI_REDAND:
    case VERI_REDOR:
    case VERI_REDXOR:
    case VERI_REDXNOR: return CONTEXT_BOTH;
    case VERI_GT:
    case VERI_LT:
    case VERI_GEQ:
    case VERI_LEQ:
    case VERI_CASEEQ:
    case VERI_CASENEQ:
    case VERI_LOGEQ:
    case VERI_LOGNEQ:
    case VERI_WILDEQUALITY:
    case VERI_WILDINEQUALITY: return COMPARISON;
    case VERI_LOGAND:
    case VERI_LOGOR:
    case VERI_RIGHTARROW:
    case VERI_LOG_EQUIVALENCE: return LOGICAL;
    case VERI_LSHIFT:
    case VERI_RSHIFT:
    case VERI_ARITLSHIFT:
    case VERI_ARITRSHIFT:
    case VERI_POWER: return SHIFT;
    default: return OTHER;
    }
}

// A type as an operand (`type(T)`, `$typeof(a)`).
unsigned IsTypeOperand(const VeriExpression *e)
{
    return e && (e->IsTypeOperator() || (e->IsSystemFunctionCall() && e->GetFunctionType() == VERI_SYS_CALL_TYPEOF));
}

// An operand's value at its context, null for none.
VeriValue *Operand(const VeriExpression *operand, int context, VeriDataFlow *flow)
{
    if (!operand) return nullptr;
    return Fit(operand->Evaluate(context, flow, nullptr, nullptr), context);
}

} // namespace

// ---- The root ----

unsigned VeriExpression::ElaboratedSize(VeriDataFlow * /*flow*/) const
{
    const int64_t size = SizeSign(nullptr, nullptr);
    const uint64_t m = eval_util::Magnitude(size);
    return m > 0xffffffffu ? 0xffffffffu : (unsigned)m;
}

VeriValue *VeriExpression::RefuseEvaluation(const char *kind) const
{
    // A name whose declaration was refused has no nets: that error says it.
    if (!elab_util::NamesRefusedDeclaration(this)) Error("%s is not yet supported for synthesis", kind);
    return nullptr;
}

namespace {

// The one-bit truth of a side of `a &&& b`: a real (a constant) is true when not zero; null
// for none.
VeriValue *PredicateTruth(VeriValue *value)
{
    if (!value || !value->IsReal()) return value;
    const unsigned zero = value->IsAllZero();
    delete value;
    return new VeriNonConstVal(zero ? VeriNode::Gnd() : VeriNode::Pwr());
}

// A constant zero (no x or z bits).
unsigned IsConstantZero(const VeriValue *value)
{
    return value->IsConstant() && !value->HasXZ() && value->IsAllZero();
}

// `a &&& b` in a condition: both sides hold, as `a && b`; a constant zero on either side
// gives 0 (what lies right of it is not evaluated). A left-deep chain (`a &&& b &&& c`) is
// walked in a loop, each step taking the truth of the steps below it as its left side.
VeriValue *EvaluatePredicate(const VeriExpression *predicate, int context, VeriDataFlow *flow, VeriIdDef *context_id)
{
    std::vector<const VeriExpression *> chain;
    const VeriExpression *left = predicate;
    while (left && left->GetClassId() == ID_VeriCondPredicate) {
        chain.push_back(left);
        left = left->GetLeft();
    }
    VeriValue *value = PredicateTruth(left ? left->Evaluate(0, flow, context_id, nullptr) : nullptr);
    for (size_t i = chain.size(); value && i-- > 0;) {
        const VeriExpression *node = chain[i];
        if (IsConstantZero(value)) break;
        VeriValue *right = PredicateTruth(node->GetRight() ? node->GetRight()->Evaluate(0, flow, nullptr, nullptr) : nullptr);
        if (!right) continue;
        if (IsConstantZero(right)) {
            delete value;
            value = right;
            break;
        }
        // The operator the values combine by: `&&` at the predicate.
        VeriBinaryOperator both(VERI_LOGAND, nullptr, nullptr);
        both.SetLinefile(node->GetLinefile());
        value = value->BinaryOperation(&both, right);
    }
    if (!value) return nullptr;
    if (IsConstantZero(value)) {
        delete value;
        value = new VeriNonConstVal(VeriNode::Gnd());
    }
    if (value->Size() != 1) {
        value->ClearSigned();
        value->Resize(1);
    }
    value->ClearUnsized();
    value->ClearUnbasedUnsized();
    const unsigned n = Magnitude(context);
    if (n && n != 1) value->Resize(n);
    return value;
}

} // namespace

VeriValue *VeriExpression::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *) const
{
    if (IsIndexedMemoryId() && elab_ram::IsWordSelect(this)) return elab_ram::ReadPart(this, flow);
    if (GetClassId() == ID_VeriCondPredicate) return EvaluatePredicate(this, context, flow, context_id);
    // The pattern variables of `e matches p` take no values here.
    if (GetClassId() == ID_VeriPatternMatch) {
        Error("%s is not supported for synthesis", "pattern matching");
        return nullptr;
    }
    // An array with a range of its elements (`q with [a+:b]`, `q with [i]` in a stream):
    // those elements, as the select of the array reads them.
    const VeriExpression *array = GetClassId() == ID_VeriWithExpr ? GetLeft() : nullptr;
    const VeriIdDef *array_id = array && array->GetClassId() == ID_VeriIdRef ? array->GetReferencedId() : nullptr;
    const VeriExpression *elements = array_id ? GetRight() : nullptr;
    // A single index is held as a range without a right bound.
    if (elements && elements->IsRange() && !elements->GetRight() && !elements->GetRangeToken())
        elements = elements->GetLeft();
    if (elements && array_id->HasUnpackedDimensions() && (elements->IsRange() || !elements->IsFunctionCall())) {
        // Elements stream from the smaller index up; a descending array's select reads them
        // the other way.
        VeriConstraint *type = array_id->CreateConstraintDispatch(nullptr, nullptr, 0);
        const unsigned ascending = type && type->IsArrayConstraint() && !type->IsPacked() && type->Left() <= type->Right();
        delete type;
        if (!ascending) return RefuseEvaluation("a range of the elements of a descending array");
        VeriMapForCopy copies(POINTER_HASH, 2);
        VeriIndexedId select(const_cast<VeriIdDef *>(array_id), elements->CopyExpr(copies));
        select.SetLinefile(GetLinefile());
        return select.Evaluate(context, flow, nullptr, nullptr);
    }
    // A reduction of an array of nets with a with clause (`a.sum() with (int'(item))`).
    if (!IsConstExpr() && elab_methods::IsArrayReductionWith(this))
        return elab_methods::EvaluateArrayReductionWith(this, context, flow);
    // A constant expression of a kind not built here yet (a constant function call, a
    // system function of constants, a reduction of a constant array with a with expression)
    // takes the constant evaluator's value.
    if (IsConstExpr() || GetClassId() == ID_VeriWithExpr) {
        VeriBaseValue *constant = StaticEvaluateSized(context, nullptr, nullptr, 0);
        if (constant) {
            VeriValue *value = elab_util::FromConstant(constant, 0);
            delete constant;
            return value;
        }
    }
    return RefuseEvaluation("this expression");
}

unsigned VeriExpression::EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned) const
{
    if (IsIndexedMemoryId() && elab_ram::IsWordSelect(this)) return elab_ram::WritePart(this, value, flow);
    delete value;
    if (!elab_util::NamesRefusedDeclaration(this)) Error("%s is not yet supported for synthesis", "this assignment target");
    return 0;
}

namespace {

// An operator with a real operand whose operands are constants where the data flow reads
// them (a real variable an initial block computes): the constant result. Any other operand
// would need real logic, which is refused.
VeriValue *RealOperation(const VeriExpression *op, const VeriExpression *left, const VeriExpression *right,
                         VeriDataFlow *flow)
{
    VeriValue *a = left ? left->Evaluate(0, flow, nullptr, nullptr) : nullptr;
    VeriValue *b = a && right ? right->Evaluate(0, flow, nullptr, nullptr) : nullptr;
    if (!a || (right && !b) || !a->IsConstant() || (b && !b->IsConstant())) {
        const unsigned failed = !a || (right && !b);
        delete a;
        delete b;
        return failed ? nullptr : op->RefuseEvaluation("real operand");
    }
    return b ? a->BinaryOperation(op, b) : a->UnaryOperation(op);
}

// The operators whose value is real when an operand is: such an operator without a real
// operand has none anywhere in its operands' subtrees.
unsigned PassesReal(unsigned oper)
{
    switch (oper) {
    case VERI_PLUS: case VERI_MINUS: case VERI_MUL: case VERI_DIV: case VERI_MOD: case VERI_POWER: return 1;
    default: return 0;
    }
}

// The operands of the binary operators under evaluation that were found free of real values
// with their operator: their own evaluation does not walk their subtrees again (a chain
// `a ** a ** ...` was walked to its end at every level). Set for the evaluation of one
// operator's operands and restored after it.
const VeriExpression *s_integral_operands[2] = {nullptr, nullptr};

class IntegralOperands {
public:
    IntegralOperands(const VeriExpression *left, const VeriExpression *right)
        : _saved{s_integral_operands[0], s_integral_operands[1]}
    {
        s_integral_operands[0] = left;
        s_integral_operands[1] = right;
    }
    ~IntegralOperands()
    {
        s_integral_operands[0] = _saved[0];
        s_integral_operands[1] = _saved[1];
    }
    IntegralOperands(const IntegralOperands &) = delete;
    IntegralOperands &operator=(const IntegralOperands &) = delete;
    static unsigned Known(const VeriExpression *e) { return e == s_integral_operands[0] || e == s_integral_operands[1]; }

private:
    const VeriExpression *_saved[2];
};

// Operands that run only under a condition of the expression around them (the right operand
// of a logical operator, the arms of '?:'), open while they are evaluated.
unsigned s_conditional_operands = 0;
class ConditionalOperand {
public:
    ConditionalOperand() = default;
    ~ConditionalOperand()
    {
        if (_open) s_conditional_operands--;
    }
    ConditionalOperand(const ConditionalOperand &) = delete;
    ConditionalOperand &operator=(const ConditionalOperand &) = delete;
    void Open()
    {
        if (!_open) s_conditional_operands++;
        _open = 1;
    }

private:
    unsigned _open = 0;
};

// An assignment inside an expression, in a process: an increment or decrement (`y = i++`),
// an assignment operator (`y = (x += 2)`) or `=`. Its target (an increment's or decrement's
// operand: the left one postfix, the right one prefix) is assigned in the flow as the
// statement assigns it; the value is the target's after the assignment at the context, a
// postfix step's the target's before it.
VeriValue *AssignmentValue(const VeriBinaryOperator *node, unsigned oper, int context, VeriDataFlow *flow)
{
    const unsigned step = oper == VERI_INC_OP || oper == VERI_DEC_OP;
    const VeriExpression *target = step && !node->GetLeft() ? node->GetRight() : node->GetLeft();
    if (!target || (!step && !node->GetRight())) return nullptr;
    if (!flow) {
        node->Error("%s is not supported for synthesis", "assignment operator here in expression");
        return nullptr;
    }
    // An assignment made only under a condition would need the flow merged under it.
    if (s_conditional_operands) {
        node->Error("%s is not yet supported for synthesis", "an assignment under a condition in an expression");
        return nullptr;
    }
    if (elab_process::WritingTarget()) {
        node->Error("%s is not yet supported for synthesis", "an assignment inside an assignment target");
        return nullptr;
    }
    VeriValue *before = nullptr;
    if (step && node->GetLeft() && !(before = Operand(target, context, flow))) return nullptr;
    elab_process::AssignInExpression(node, target, step ? nullptr : node->GetRight(), oper, flow);
    if (elab_process::Stopped()) {
        delete before;
        return nullptr;
    }
    return before ? before : Operand(target, context, flow);
}

// One comparison, shift or other operator of neither class at its context; `below` is the value
// of its left operand when a chain walk evaluated it already (taken over), null for none.
[[gnu::always_inline]] inline VeriValue *ChainStep(const VeriBinaryOperator *node, OperClass kind, VeriValue *below, int context, VeriDataFlow *flow)
{
    const unsigned n = Magnitude(context);
    if (kind == COMPARISON) {
        if (VeriValue *truth = elab_fsm::Compare(node, flow)) {
            delete below;
            if (n) truth->Resize(n);
            return truth;
        }
    }
    int left_context = 0, right_context = 0;
    if (kind == COMPARISON) {
        const VeriExpression *l = node->GetLeft(), *r = node->GetRight();
        const unsigned ls = l ? l->ElaboratedSize(flow) : 0, rs = r ? r->ElaboratedSize(flow) : 0;
        const unsigned both_signed = l && r && l->IsSignedExpr() && r->IsSignedExpr();
        if (ls && rs) left_context = right_context = Context(ls > rs ? ls : rs, both_signed);
    } else if (kind == SHIFT) {
        left_context = context;
    }
    VeriValue *left = below ? Fit(below, left_context) : Operand(node->GetLeft(), left_context, flow);
    if (!left) return nullptr;
    VeriValue *right = Operand(node->GetRight(), right_context, flow);
    if (!right) {
        delete left;
        return nullptr;
    }
    if (kind == COMPARISON && !left_context) {
        // Sized from the values: the larger size, signed only when both are.
        const unsigned size = left->Size() > right->Size() ? left->Size() : right->Size();
        const unsigned both_signed = left->IsSigned() && right->IsSigned();
        left = Fit(left, Context(size, both_signed));
        right = Fit(right, Context(size, both_signed));
    }
    if (kind == SHIFT) left = elab_util::Nets(left);
    VeriValue *result = left ? left->BinaryOperation(node, right) : (delete right, nullptr);
    if (!result) return nullptr;
    if (kind == COMPARISON) {
        // A comparison gives one sized bit, of fill literals too (`a >= '1`): zero-extended.
        result->ClearUnsized();
        result->ClearUnbasedUnsized();
    }
    if (result->Size() != n && n) {
        if (kind == COMPARISON) result->ClearSigned();
        result->Resize(n);
    }
    return result;
}

// Whether the left operand of a comparison or shift is one of the same kind that a chain walk
// evaluates in its loop: a plain integral operator with both operands.
unsigned ChainsBelow(const VeriExpression *node, OperClass kind)
{
    const VeriExpression *left = node->GetLeft();
    if (!left || left->GetClassId() != ID_VeriBinaryOperator) return 0;
    const unsigned oper = left->OperType() & 0xfffu;
    if (ClassOf(oper) != kind || !left->GetLeft() || !left->GetRight()) return 0;
    if (IsTypeOperand(left->GetLeft()) || IsTypeOperand(left->GetRight())) return 0;
    // A power of the chain is free of real operands (the top one as its evaluation found), and
    // the search for them walks down a power's left operands: a power left of it is free too.
    if (oper == VERI_POWER && (node->OperType() & 0xfffu) == VERI_POWER) return 1;
    return !VeriExpression::HasRealOperand(left, nullptr);
}

} // namespace

// ---- Binary operators ----

VeriValue *VeriBinaryOperator::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id,
                                        const VeriConstraint *target) const
{
    if (GetClassId() != ID_VeriBinaryOperator) return RefuseEvaluation("sequence operator");
    VeriWalkLevel level(this, "expression");
    if (!level.Entered()) return nullptr;
    const unsigned oper = OperType() & 0xfffu;
    if (oper == VERI_INSIDE) {
        VeriValue *truth = EvaluateInside(flow);
        const unsigned n = Magnitude(context);
        if (truth && n) {
            truth->ClearSigned();
            truth->Resize(n);
        }
        return truth;
    }
    // Types compared (type(a) == type(T)): a constant bit, as the constant evaluator gives it
    // (with its errors for one operand that is no type and for an operator other than an
    // equality).
    if (_left && _right && (IsTypeOperand(_left) || IsTypeOperand(_right))) {
        VeriBaseValue *constant = StaticEvaluateSized(0, nullptr, nullptr, 0);
        VeriValue *truth = constant ? elab_util::FromConstant(constant, 0) : nullptr;
        delete constant;
        return truth ? Fit(truth, context ? context : 1) : nullptr;
    }
    if (IsAssignmentOperatorToken(oper)) return AssignmentValue(this, oper, context, flow);
    const OperClass kind = ClassOf(oper);
    if (kind == OTHER) {
        Error("operator '%s' is not yet supported for synthesis", PrintToken(oper));
        return nullptr;
    }
    if (!IntegralOperands::Known(this) && HasRealOperand(this, nullptr)) {
        if (IsConstExpr()) return VeriExpression::Evaluate(context, flow, context_id, target);
        return RealOperation(this, _left, _right, flow);
    }
    // The token as the real-operand walk reads it (no flag bits masked off).
    const unsigned integral = PassesReal(OperType());
    IntegralOperands operands(integral ? _left : nullptr, integral ? _right : nullptr);
    // Comparisons and logical operators are one unsigned bit by themselves: no walk of the
    // operands to size them.
    if (!context) context = kind == COMPARISON || kind == LOGICAL ? 1 : Context(ElaboratedSize(flow), IsSignedExpr());
    const unsigned n = Magnitude(context);

    if (kind == LOGICAL) {
        // A left-deep chain of logical operators (`a && b && c || d`), walked in a loop: each
        // step takes the one-bit truth of the steps below it as its left operand.
        std::vector<const VeriBinaryOperator *> chain;
        const VeriExpression *left = this;
        while (left && left->GetClassId() == ID_VeriBinaryOperator &&
               ClassOf(left->OperType() & 0xfffu) == LOGICAL) {
            chain.push_back(static_cast<const VeriBinaryOperator *>(left));
            left = left->GetLeft();
        }
        VeriValue *value = Operand(left, 0, flow);
        for (size_t i = chain.size(); value && i-- > 0;) {
            const VeriBinaryOperator *node = chain[i];
            const unsigned op = node->OperType() & 0xfffu;
            VeriValue *result = nullptr;
            if (value->IsConstant() && !value->HasXZ()) {
                const unsigned zero = value->IsAllZero();
                if ((op == VERI_LOGOR && !zero) || (op == VERI_LOGAND && zero) || (op == VERI_RIGHTARROW && zero))
                    result = new VeriNonConstVal(op == VERI_LOGAND ? Gnd() : Pwr());
            }
            if (result) {
                delete value;
            } else {
                ConditionalOperand conditional;
                if (!value->IsConstant() || value->HasXZ()) conditional.Open();
                VeriValue *right = Operand(node->GetRight(), 0, flow);
                if (!right) {
                    delete value;
                    return nullptr;
                }
                result = value->BinaryOperation(node, right);
                if (!result) return nullptr;
            }
            if (result->Size() != 1) {
                result->ClearSigned();
                result->Resize(1);
            }
            // A truth is one sized bit, even of a fill literal (`'1 && a`): zero-extended later.
            result->ClearUnsized();
            result->ClearUnbasedUnsized();
            value = result;
        }
        if (value && n && value->Size() != n) {
            value->ClearSigned();
            value->Resize(n);
        }
        return value;
    }

    if (kind == CONTEXT_BOTH) {
        // A left-deep chain of operators of this class: each takes the same context.
        std::vector<const VeriBinaryOperator *> chain;
        const VeriExpression *left = this;
        while (left && left->GetClassId() == ID_VeriBinaryOperator &&
               ClassOf(left->OperType() & 0xfffu) == CONTEXT_BOTH) {
            chain.push_back(static_cast<const VeriBinaryOperator *>(left));
            left = left->GetLeft();
        }
        VeriValue *value = Operand(left, context, flow);
        for (size_t i = chain.size(); value && i-- > 0;) {
            const VeriBinaryOperator *node = chain[i];
            VeriValue *right = Operand(node->GetRight(), context, flow);
            if (!right) {
                delete value;
                return nullptr;
            }
            value = value->BinaryOperation(node, right);
            value = Fit(value, context);
        }
        return value;
    }

    // A left-deep chain of comparisons (`a == b == c`) or of shifts and powers (`a ** b << c`,
    // `a ** b ** c` is `(a ** b) ** c`), walked in a loop: each step takes the value of the
    // steps below it as its left operand. A comparison below is one bit by itself, a shift or
    // power below takes this one's context. One call
    // of the step, so that it is built into this frame (nested operands, a parenthesised
    // right-deep chain `a < (b < (c < ...))`, recurse through here).
    std::vector<const VeriBinaryOperator *> chain;
    if ((kind == SHIFT || kind == COMPARISON) && ChainsBelow(this, kind)) {
        for (const VeriExpression *below = _left;; below = below->GetLeft()) {
            chain.push_back(static_cast<const VeriBinaryOperator *>(below));
            if (!ChainsBelow(below, kind)) break;
        }
    }
    const int below_context = kind == SHIFT ? context : 1;
    VeriValue *value = nullptr;
    for (size_t i = chain.size() + 1; i-- > 0;) {
        value = ChainStep(i ? chain[i - 1] : this, kind, value, i ? below_context : context, flow);
        if (!value) return nullptr;
    }
    return value;
}

// ---- Unary operators ----

VeriValue *VeriUnaryOperator::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *, const VeriConstraint *) const
{
    if (GetClassId() != ID_VeriUnaryOperator) return RefuseEvaluation("sequence operator");
    if (!_arg) return nullptr;
    VeriWalkLevel level(this, "expression");
    if (!level.Entered()) return nullptr;
    const unsigned oper = OperType() & 0xfffu;
    int size = 0;
    if (oper == VERI_PLUS || oper == VERI_MINUS || oper == VERI_REDNOT) {
        size = context ? context : Context(_arg->ElaboratedSize(flow), _arg->IsSignedExpr());
    } else if (!IsOneBitUnaryToken(oper)) {
        Error("operator '%s' is not yet supported for synthesis", PrintToken(oper));
        return nullptr;
    }
    if (HasRealOperand(_arg, nullptr)) {
        if (IsConstExpr()) return VeriExpression::Evaluate(context, flow, nullptr, nullptr);
        return RealOperation(this, _arg, nullptr, flow);
    }
    VeriValue *value = _arg->Evaluate(size, flow, nullptr, nullptr);
    if (!value) return nullptr;
    if (oper == VERI_REDNOT || (oper == VERI_MINUS && value->Size() < Magnitude(size))) value = elab_util::Nets(value);
    value = Fit(value, size);
    VeriValue *result = value ? value->UnaryOperation(this) : nullptr;
    if (result && !size && context) result->ClearSigned();
    // A reduction or `!` gives one sized bit, of a fill literal too (`&'1` is 1'b1).
    if (result && !size) {
        result->ClearUnsized();
        result->ClearUnbasedUnsized();
    }
    return result;
}

// ---- The conditional operator ----

VeriValue *VeriQuestionColon::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id,
                                       const VeriConstraint *target) const
{
    if (GetClassId() != ID_VeriQuestionColon) return RefuseEvaluation("property if-else");
    if (!_if_expr) return nullptr;
    if (!context) context = Context(ElaboratedSize(flow), IsSignedExpr());
    // With a real operand the result is real: an integral operand is made at its own width
    // (no context widens it), then taken to the context like a converted value.
    const int arm_context = HasRealOperand(this, nullptr) ? 0 : context;
    // The else-chain: each level's condition net and its then value, innermost last.
    struct Level {
        Net *condition;
        VeriValue *then_value;
        const VeriQuestionColon *node;
    };
    std::vector<Level> levels;
    VeriValue *tail = nullptr;
    unsigned failed = 0;
    const VeriExpression *at = this;
    // Past a condition that is not constant, what follows runs under it.
    ConditionalOperand conditional;
    while (!failed) {
        if (!at || at->GetClassId() != ID_VeriQuestionColon) {
            tail = at ? Fit(at->Evaluate(arm_context, flow, context_id, target), context) : nullptr;
            failed = !tail;
            break;
        }
        const VeriQuestionColon *node = static_cast<const VeriQuestionColon *>(at);
        Net *condition = ConditionNet(node->_if_expr->Evaluate(0, flow, nullptr, nullptr), node->_if_expr);
        if (!condition) {
            failed = 1;
            break;
        }
        if (condition == Gnd()) {
            at = node->_else_expr;
            continue;
        }
        if (condition != Pwr()) conditional.Open();
        VeriValue *then_value = Fit(node->_then_expr ? node->_then_expr->Evaluate(arm_context, flow, context_id, target) : nullptr, context);
        if (!then_value) {
            failed = 1;
            break;
        }
        if (condition == Pwr()) {
            tail = then_value;
            break;
        }
        levels.push_back({condition, then_value, node});
        at = node->_else_expr;
    }
    if (failed) {
        for (const Level &l : levels) delete l.then_value;
        return nullptr;
    }
    VeriValue *value = tail;
    for (size_t i = levels.size(); i-- > 0;) {
        const Level &l = levels[i];
        if (IsXOrZNet(l.condition)) {
            // An unknown condition: bits equal in both constant arms stay, the others are x.
            if (!value->IsConstant() || !l.then_value->IsConstant()) {
                delete l.then_value;
                continue;
            }
            VeriNonConstVal *one = elab_util::Nets(l.then_value), *zero = elab_util::Nets(value);
            const unsigned is_signed = one->IsSigned() && zero->IsSigned();
            for (unsigned bit = 0; bit < zero->Size(); bit++) {
                Net *a = one->GetNet(bit), *b = zero->GetNet(bit);
                zero->SetNet(bit, a == b && (a == Gnd() || a == Pwr()) ? a : X());
            }
            delete one;
            if (!is_signed) zero->ClearSigned();
            value = zero;
            continue;
        }
        value = VeriValue::MergeUnderCondition(l.condition, value, l.then_value, l.node);
        if (!value) {
            for (size_t j = i; j-- > 0;) delete levels[j].then_value;
            return nullptr;
        }
    }
    return Fit(value, context);
}

// ---- Casts ----

VeriValue *VeriCast::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const
{
    if (!_expr) return nullptr;
    if (IsConstExpr()) return VeriExpression::Evaluate(context, flow, context_id, target);
    // The cast's width and sign; a type of bits only (no real, string or unpacked type).
    const unsigned size = ElaboratedSize(flow), is_signed = IsSignedExpr();
    VeriConstraint *type = EvaluateTypeInNewFrame(nullptr, flow, nullptr);
    unsigned bits_only = type && !type->IsRealType() && !type->IsString() &&
                         (!type->IsArrayConstraint() || type->IsPacked()) && type->NumOfBits() == size;
    const unsigned typed = type ? 1 : 0, two_state = !type || type->IsTwoState();
    delete type;
    // A sign cast of an operand that has no type of its own (a let call) takes the bits of
    // the operand's value.
    const VeriDataType *target_type = _target_type && _target_type->IsDataType() ? _target_type->AsDataType() : nullptr;
    if (!bits_only && !typed && target_type && target_type->GetClassId() == ID_VeriDataType && !target_type->GetType() &&
        !target_type->GetDimensions() && (target_type->GetSigning() == VERI_SIGNED || target_type->GetSigning() == VERI_UNSIGNED))
        bits_only = 1;
    if (!size || !bits_only || HasRealOperand(_expr, nullptr)) return RefuseEvaluation("this cast");
    if (!elab_util::WidthFits(this, size)) return nullptr;
    // The expression at the larger of both sizes with its own sign, then brought to the cast.
    const unsigned own = _expr->ElaboratedSize(flow);
    VeriValue *value = Fit(_expr->Evaluate(Context(own > size ? own : size, _expr->IsSignedExpr()), flow, nullptr, nullptr),
                           Context(own > size ? own : size, _expr->IsSignedExpr()));
    VeriNonConstVal *nets = elab_util::Nets(value);
    if (!nets) return nullptr;
    if (two_state && nets->HasXZ()) {
        // A two-state type turns x and z into 0; that is not built here.
        delete nets;
        return RefuseEvaluation("a cast of a value with x or z bits");
    }
    nets->Resize(size);
    if (is_signed) nets->SetSigned();
    else nets->ClearSigned();
    return nets;
}

// ---- System function calls ----

VeriValue *VeriSystemFunctionCall::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id,
                                            const VeriConstraint *target) const
{
    const unsigned function = GetFunctionType();
    if (function == VERI_SYS_CALL_SIGNED || function == VERI_SYS_CALL_UNSIGNED) {
        const VeriExpression *arg = _args && _args->Size() == 1 ? static_cast<const VeriExpression *>(_args->At(0)) : nullptr;
        if (!arg) return nullptr;
        // The argument is self-determined; the result takes its bits with the new sign. It is
        // sized: an unsized argument ('1, 'hx) is not filled again to the caller's width.
        VeriValue *value = elab_util::Nets(arg->Evaluate(0, flow, nullptr, nullptr));
        if (!value) return nullptr;
        value->ClearUnsized();
        value->ClearUnbasedUnsized();
        if (function == VERI_SYS_CALL_SIGNED) value->SetSigned();
        else value->ClearSigned();
        return value;
    }
    if (IsConstExpr()) return VeriExpression::Evaluate(context, flow, context_id, target);
    return EvaluateOnNets(context, flow);
}
