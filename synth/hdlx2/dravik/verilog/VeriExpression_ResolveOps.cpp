// Resolution of operators, composites, ranges, data types, timing controls and port
// connections: each chooses the contexts of its operands from its own and reports what
// does not fit. Left-deep operator chains are walked along their left spine in a loop and
// else-chains of ?: along their else spine, so the depth of such chains costs no stack;
// other nesting is bounded by the depth guard.
#include "Array.h"
#include "LineFile.h"
#include "Message.h"
#include "Map.h"
#include "Strings.h"
#include "VeriCheck_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"

using VeriResolve::In;
using VeriResolve::InCodes;

namespace {

unsigned IsTargetContext(unsigned context) { return InCodes<5, 18, 19, 20, 21, 22, 28, 53>(context); }
// The default of a sequence, property or checker formal (56) is an actual argument written in
// advance: like a port connection (8) it may be any sequence or property expression.
unsigned IsPropertyContext(unsigned context) { return InCodes<8, 37, 51, 56, 58, 65>(context); }
unsigned IsPropertyOrSequenceContext(unsigned context) { return InCodes<8, 37, 38, 51, 52, 56, 58, 65>(context); }

// A sequence of its own (a ##n b, a clocked sequence, a sequence with match items) stands only
// where a sequence or property is expected; an immediate or deferred assertion, a condition or
// a subprogram argument takes none.
void CheckSequenceContext(const VeriTreeNode *at, unsigned context)
{
    if (!VeriResolve::TakesSequence(context)) at->Error("illegal SVA sequence/property expression");
}

// Resolves a child under the depth guard.
void Guarded(const VeriTreeNode *at, VeriExpression *child, VeriScope *scope, unsigned context, unsigned as_target = 0)
{
    if (!child) return;
    if (!VeriResolve::Enter(at)) return;
    if (as_target) child->ResolveAsTarget(scope, context);
    else child->Resolve(scope, context);
    VeriResolve::Leave();
}

// Sequence, property and constraint contexts: the parser bounds their nesting, and an
// operator's last operand in one of them is walked by the loop of ResolveChain instead of a
// nested call, so that every nesting the parser accepts resolves without reaching the depth
// guard.
unsigned IsChainContext(unsigned context) { return InCodes<37, 38, 39, 40, 51, 52, 58>(context); }

void ResolveChain(VeriExpression *node, VeriScope *scope, unsigned context)
{
    while (node) {
        unsigned next_context = context;
        node = node->ResolveAllButTail(scope, context, &next_context);
        context = next_context;
    }
}

// The single event of a clocking event (@(posedge clk) or a control holding one), else null.
const VeriExpression *SingleEvent(const VeriExpression *event)
{
    if (event && event->IsDelayOrEventControl()) {
        const Array *events = event->GetEventControl();
        event = events && events->Size() == 1 ? static_cast<const VeriExpression *>(events->At(0)) : nullptr;
    }
    return event;
}

// The name of the signal an event is taken on, when it names one.
const char *EventSignalName(const VeriExpression *event)
{
    const VeriExpression *signal = event->IsEventExpression() ? event->GetExpr() : event;
    return signal && signal->IsIdRef() ? signal->GetName() : nullptr;
}

// Two clocks differ by their edges, or by their signals when both name one; any other pair
// counts as the same clock.
unsigned ClocksDiffer(const VeriExpression *a, const VeriExpression *b)
{
    a = SingleEvent(a);
    b = SingleEvent(b);
    if (!a || !b) return 0;
    if (a->GetEdge() != b->GetEdge()) return 1;
    const char *first = EventSignalName(a), *second = EventSignalName(b);
    return first && second && !Strings::equal(first, second);
}

// Before 2009 the clock cannot change on the right of |-> nor in a branch of a property
// if-else: a clocked sequence there (on the right of a |-> chain, or as a branch of an if-else
// that is the property or that right side) under this clock must have this clock.
void CheckClockFlow(const VeriExpression *event, const VeriExpression *operand)
{
    if (!event || !VeriNode::IsSystemVerilog2005()) return;
    auto changes = [event](const VeriExpression *side) {
        return side && side->IsClockedSequence() && ClocksDiffer(event, side->GetClockingEvent());
    };
    while (operand && !operand->IsClockedSequence()) {
        if (operand->IsIfOperator()) {
            for (const VeriExpression *branch : {operand->GetThenExpression(), operand->GetElseExpression()})
                if (changes(branch)) branch->Error("clock flow cannot change in the right hand side of the %s operator", "if property");
            return;
        }
        if (operand->OperType() != 556) return;
        const VeriExpression *right = operand->GetRight();
        if (changes(right)) right->Error("clock flow cannot change in the right hand side of the %s operator", VeriNode::PrintToken(556));
        operand = right;
    }
}

// Whether a resolved expression is type-checked for its messages in the context. Sequence,
// property and constraint operands and the re-resolution of static elaboration are checked
// elsewhere.
unsigned ChecksTypeForMessages(unsigned context)
{
    return !IsChainContext(context) && !InCodes<8, 23, 27, 61, 62, 63, 64, 65>(context);
}

// The type check of a resolved expression, for its messages only.
void CheckTypeForMessages(VeriExpression *expr, unsigned context)
{
    if (expr && ChecksTypeForMessages(context)) delete expr->CheckType(nullptr, TC_EXPRESSION);
}

// The ?: then-branch whose own check the ?: being resolved will take (see
// TakeCheckedBranchType), and the types so kept: branch -> type.
const VeriExpression *g_branch_to_keep = nullptr;
Map *g_kept_branch_types = nullptr;

unsigned IsCompositeBranch(const VeriExpression *expr) { return expr && (expr->IsConcat() || expr->IsMultiConcat()); }

// ?: being resolved, and the conditions whose type check (inside a ?: resolved within
// another, whose own check walks the condition again) reported nothing: condition -> 1 +
// whether its type is unpacked. See KnownConditionCheck.
unsigned g_resolving_question_colons = 0;
Map *g_checked_conditions = nullptr;

struct QuestionColonResolution {
    QuestionColonResolution() { g_resolving_question_colons++; }
    ~QuestionColonResolution()
    {
        if (--g_resolving_question_colons) return;
        delete g_checked_conditions;
        g_checked_conditions = nullptr;
    }
};

void OnlyAllowed(const VeriTreeNode *at, unsigned oper, const char *where, unsigned context)
{
    at->Error("operator %s is only allowed in a %s, not in %s", VeriNode::PrintToken(oper), where,
              VeriNode::PrintResolveContext(context));
}

// A streaming concatenation stands only as a whole side of an assignment or as the operand
// of a cast: an operator that takes it as an operand reports it.
void StreamingOperand(const VeriTreeNode *at, const VeriExpression *operand)
{
    if (operand && operand->IsStreamingConcat()) at->Error("use casting for streaming concatenation with other operators");
}

// An operand of a comparison: an interface instance compared with a virtual-interface value
// stands for the handle it would be assigned to, so it is resolved as an actual of a
// virtual-interface formal is (context 8); any other operand is resolved as a target in the
// comparison's context.
void CompareOperand(const VeriTreeNode *at, VeriExpression *operand, const VeriExpression *other, VeriScope *scope,
                    unsigned context)
{
    if (VeriResolve::NamesInstance(operand, scope) && VeriResolve::IsVirtualInterfaceValue(other, scope))
        Guarded(at, operand, scope, 8);
    else
        Guarded(at, operand, scope, context, 1);
}

} // namespace

// ---- Binary operators ----

// The operand contexts of one operator in its context, with the operator's own checks;
// answers the (possibly rewritten) operator token.
static unsigned OperandContexts(const VeriExpression *at, unsigned oper, unsigned context, unsigned *left, unsigned *right)
{
    *left = *right = context;
    // A declaration resolved again (a property of a package for each use) holds the variant
    // its first resolution chose: decide again from the plain operator.
    if (oper == 1346 || oper == 1347) oper = 293;
    else if (oper == 1348 || oper == 1349) oper = 345;
    switch (oper) {
    case VERI_CASEEQ: case VERI_CASENEQ: case VERI_LOGEQ: case VERI_LOGNEQ:
        if ((oper == VERI_CASEEQ || oper == VERI_CASENEQ) && InCodes<39, 40>(context))
            at->Error("operator %s is not allowed in %s", VeriNode::PrintToken(oper), VeriNode::PrintResolveContext(context));
        // A comparison of types: both sides are data types.
        if ((at->GetLeft() && at->GetLeft()->IsTypeOperator()) || (at->GetRight() && at->GetRight()->IsTypeOperator()))
            *left = *right = 27;
        break;
    case 519:  // := and :/ of a dist item: the value may be a value range, the weight is an expression
    case 520:
        if (context == 47) {
            const VeriExpression *value = at->GetLeft();
            *left = value && value->IsRange() ? 47 : 0;
            *right = 0;
        }
        break;
    case 529:  // inside
        *left = InCodes<39, 40>(context) ? context : 0;
        *right = InCodes<10, 11>(context) ? context : 47;
        break;
    case 293:  // and
        if (context == 37) return 1347;
        if (context == 38) return 1346;
        if (!IsPropertyOrSequenceContext(context)) OnlyAllowed(at, oper, "property/sequence expr", context);
        break;
    case 345:  // or
        if (context == 37) return 1349;
        if (context == 38) return 1348;
        if (context != 65 && !InCodes<0, 1, 2, 3, 8, 15, 17, 33, 37, 38, 39, 40, 51, 52, 56, 57, 58>(context))
            OnlyAllowed(at, oper, "property/sequence/event-or expr", context);
        break;
    case 474:  // iff
        if (context != 65 && !InCodes<0, 1, 2, 3, 8, 15, 17, 33, 37, 39, 40, 51, 52, 56, 57, 58>(context))
            OnlyAllowed(at, oper, "property/property_instance/event-or expr", context);
        break;
    case 306:  // disable iff
        if (!IsPropertyOrSequenceContext(context)) OnlyAllowed(at, oper, "property", context);
        *left = 1;
        *right = context == 38 ? 38 : 37;
        break;
    case 556: case 557: case 558: case 559:  // |-> |=> #-# #=#
        if (!IsPropertyContext(context)) OnlyAllowed(at, oper, "property", context);
        *left = 38;
        break;
    case 562: case 565: case 566:  // [* [= [->
        if (!InCodes<8, 37, 38, 42, 51, 52, 56, 58, 65>(context)) OnlyAllowed(at, oper, "property/sequence expr", context);
        *left = oper == 562 ? 38 : 1;
        *right = 13;
        break;
    case 567: case 570: case 569:  // intersect within throughout
        if (!IsPropertyOrSequenceContext(context)) OnlyAllowed(at, oper, "property/sequence expr", context);
        *left = oper == 569 ? 1 : 38;
        *right = 38;
        break;
    case 598: case 599: case 600: case 601:  // accept_on reject_on sync_accept_on sync_reject_on
        if (!IsPropertyContext(context))
            at->Error("operator %s returns a %s; it cannot be used where a %s is expected", VeriNode::PrintToken(oper),
                      "property", VeriNode::PrintResolveContext(context));
        *left = 3;
        *right = 37;
        break;
    case 292: case 602: case 603: case 609: case 611: case 612:  // always nexttime s_nexttime eventually ...
        if (!IsPropertyContext(context))
            at->Error("operator %s returns a %s; it cannot be used where a %s is expected", VeriNode::PrintToken(oper),
                      "property", VeriNode::PrintResolveContext(context));
        if (VeriNode::IsSystemVerilog2005()) at->Error("operator %s is not allowed in SystemVerilog-2005 mode", VeriNode::PrintToken(oper));
        // The count or range is a cycle count as that of ## and [*: a sequence or property
        // formal with a constant actual may stand in it.
        *left = 13;
        *right = 37;
        break;
    case 604: case 605: case 606: case 607: case 608:  // implies until s_until until_with s_until_with
        if (!IsPropertyContext(context)) OnlyAllowed(at, oper, "property", context);
        if (oper != 604 && VeriNode::IsSystemVerilog2005())
            at->Error("operator %s is not allowed in SystemVerilog-2005 mode", VeriNode::PrintToken(oper));
        *left = *right = 37;
        break;
    default:
        if (InCodes<37, 38, 51, 52>(context)) *left = *right = 0;
        break;
    }
    return oper;
}

void VeriBinaryOperator::Resolve(VeriScope *scope, unsigned context) { ResolveChain(this, scope, context); }

namespace {

// The left spine of a binary operator chain, outermost first, each operator with the context
// it is resolved in and that of its right operand. The spines of nearly all chains are short
// and kept in line; a longer one goes on in arrays.
class OperatorSpine {
public:
    ~OperatorSpine()
    {
        delete _more_ops;
        delete _more_contexts;
    }
    void Push(VeriBinaryOperator *op, unsigned context, unsigned right)
    {
        if (_size < kInline) {
            _ops[_size] = op;
            _contexts[_size] = context;
            _rights[_size] = right;
        } else {
            if (!_more_ops) {
                _more_ops = new Array(kInline);
                _more_contexts = new Array(2 * kInline);
            }
            _more_ops->InsertLast(op);
            _more_contexts->InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(context)));
            _more_contexts->InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(right)));
        }
        _size++;
    }
    unsigned Size() const { return _size; }
    VeriBinaryOperator *Op(unsigned i) const
    {
        return i < kInline ? _ops[i] : static_cast<VeriBinaryOperator *>(_more_ops->At(i - kInline));
    }
    unsigned Context(unsigned i) const { return i < kInline ? _contexts[i] : More(2 * (i - kInline)); }
    unsigned Right(unsigned i) const { return i < kInline ? _rights[i] : More(2 * (i - kInline) + 1); }

private:
    static constexpr unsigned kInline = 8;
    unsigned More(unsigned pos) const { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(_more_contexts->At(pos))); }
    VeriBinaryOperator *_ops[kInline];
    unsigned _contexts[kInline];
    unsigned _rights[kInline];
    unsigned _size = 0;
    Array *_more_ops = nullptr;
    Array *_more_contexts = nullptr;
};

} // namespace

VeriExpression *VeriBinaryOperator::ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context)
{
    OperatorSpine spine;
    VeriExpression *leaf = this;
    unsigned ctx = context;
    while (leaf && leaf->GetClassId() == ID_VeriBinaryOperator) {
        VeriBinaryOperator *op = static_cast<VeriBinaryOperator *>(leaf);
        if (IsTargetContext(ctx)) op->Error("illegal expression in target");
        if (ctx == 50) ctx = 65;
        unsigned left = ctx, right = ctx;
        op->_oper_type = OperandContexts(op, op->_oper_type, ctx, &left, &right) & 0xfffu;
        // An assignment in an expression takes a streaming source as an assignment does.
        if (op->_oper_type != 413) {
            StreamingOperand(op, op->_left);
            StreamingOperand(op, op->_right);
        }
        // The assertion being resolved notes that its property has a disable iff.
        if (op->_oper_type == VERI_DISABLE) VeriNode::_disable_iff_seen = 1;
        spine.Push(op, ctx, right);
        leaf = op->_left;
        ctx = left;
    }
    const VeriBinaryOperator *innermost = spine.Size() ? spine.Op(spine.Size() - 1) : nullptr;
    if (innermost && In(innermost->_oper_type, {VERI_CASEEQ, VERI_CASENEQ, VERI_LOGEQ, VERI_LOGNEQ}))
        CompareOperand(this, leaf, innermost->_right, scope, ctx);
    else
        Guarded(this, leaf, scope, ctx);
    for (unsigned i = spine.Size(); i-- > 0;) {
        VeriBinaryOperator *op = spine.Op(i);
        const unsigned op_context = spine.Context(i);
        const unsigned right = spine.Right(i);
        const unsigned oper = op->_oper_type;
        const unsigned compare = In(oper, {VERI_CASEEQ, VERI_CASENEQ, VERI_LOGEQ, VERI_LOGNEQ});
        const unsigned assignment = oper == 413 || oper == 498 || oper == 499 || (oper >= 500 && oper <= 511);
        if (!i && !assignment && op->_right && IsChainContext(right)) {
            op->ResolveAttributes(scope);
            *tail_context = right;
            return op->_right;
        }
        // A binary operand is type-checked with this operator, not on its own.
        VeriExpression *right_operand = op->_right;
        const unsigned mark = right_operand && right_operand->GetClassId() == ID_VeriBinaryOperator &&
                              !right_operand->IsBinaryOperatorFlag13();
        if (mark) right_operand->SetBinaryOperatorFlag13();
        if (compare) CompareOperand(op, right_operand, op->_left, scope, right);
        else Guarded(op, right_operand, scope, right);
        if (mark && op->_right == right_operand) right_operand->ClearOperatorBit13();
        // Assignment operators: the left side is a target.
        if (assignment) {
            if (InCodes<15, 17, 37, 38, 39, 40, 51, 52, 56>(op_context))
                op->Error("operator %s is not allowed in %s", PrintToken(oper), PrintResolveContext(op_context));
            if (oper == 413 && !IsSystemVerilog()) op->Warning("assignment subexpression is only allowed in SystemVerilog mode");
            Guarded(op, op->_left, scope, InCodes<9, 10, 11>(op_context) ? 22 : 20, 1);
            // A constant expression may read a genvar but not step it.
            if ((oper == 498 || oper == 499) && op_context == 9) {
                for (const VeriExpression *operand : {op->_left, op->_right}) {
                    const VeriIdDef *genvar = operand ? operand->GetId() : nullptr;
                    if (genvar && genvar->IsGenVar())
                        op->Error("operator '%s' on genvar '%s' is not allowed in a genvar/constant expression", PrintToken(oper),
                                  genvar->Name());
                }
            }
        }
        op->ResolveAttributes(scope);
    }
    if (!_oper_flag13) CheckTypeForMessages(this, context);
    return nullptr;
}

void VeriSequenceConcat::Resolve(VeriScope *scope, unsigned context)
{
    // A ## chain is left-deep: its spine is walked in a loop, in the order of the nested
    // walk (delays outermost first, the leftmost operand, then the right operands from the
    // innermost out).
    CheckSequenceContext(this, context);
    const unsigned operand_context = context == 65 ? 65 : 38;
    Array spine(4);
    VeriExpression *leaf = this;
    while (leaf && leaf->GetClassId() == ID_VeriSequenceConcat) {
        VeriSequenceConcat *concat = static_cast<VeriSequenceConcat *>(leaf);
        Guarded(concat, concat->_cycle_delay_range, scope, 13);
        spine.InsertLast(concat);
        leaf = concat->_left;
    }
    Guarded(this, leaf, scope, operand_context);
    for (unsigned i = spine.Size(); i-- > 0;) {
        VeriSequenceConcat *concat = static_cast<VeriSequenceConcat *>(spine.At(i));
        Guarded(concat, concat->_right, scope, operand_context);
        concat->ResolveAttributes(scope);
    }
}

// ---- Unary operators ----

void VeriUnaryOperator::Resolve(VeriScope *scope, unsigned context) { ResolveChain(this, scope, context); }

VeriExpression *VeriUnaryOperator::ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context)
{
    // A sequence with match items, also as the tail of a chain: the items (assignments,
    // increments, task calls), then the sequence they follow.
    if (GetClassId() == ID_VeriAssignInSequence) {
        CheckSequenceContext(this, context);
        // A task called there is attached to the sequence.
        const Array *items = static_cast<VeriAssignInSequence *>(this)->GetAssignments();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
            if (item) item->Resolve(scope, item->GetClassId() == ID_VeriTaskEnable ? 38 : 0);
        }
        ResolveAttributes(scope);
        *tail_context = context == 65 ? 65 : 38;
        return _arg;
    }
    if (IsTargetContext(context)) Error("illegal expression in target");
    if (context == 50) context = 65;
    unsigned arg_context = context;
    switch (_oper_type) {
    case 492: arg_context = 47; break;            // unique
    case VERI_BEGIN: case VERI_END: arg_context = 23; break;
    case 342:  // not
        if (!IsPropertyContext(context))
            Error("operator %s returns a %s; it cannot be used where a %s is expected", PrintToken(_oper_type), "property",
                  PrintResolveContext(context));
        break;
    case 613: case 616:  // strong weak
        if (!IsPropertyContext(context))
            Error("operator %s returns a %s; it cannot be used where a %s is expected", PrintToken(_oper_type), "property",
                  PrintResolveContext(context));
        arg_context = 38;
        break;
    case 568:  // first_match
        if (context == 37 || context == 51) arg_context = 38;
        else if (!InCodes<38, 52, 8, 56, 58, 65>(context)) OnlyAllowed(this, _oper_type, "property/sequence expr", context);
        break;
    default:
        if (context == 37 || context == 38) arg_context = 0;
        else if (context == 51 || context == 52) arg_context = 17;
        break;
    }
    if (arg_context == 47) arg_context = 0;
    StreamingOperand(this, _arg);
    if (_arg && IsChainContext(arg_context)) {
        ResolveAttributes(scope);
        *tail_context = arg_context;
        return _arg;
    }
    Guarded(this, _arg, scope, arg_context);
    ResolveAttributes(scope);
    return nullptr;
}

// The chain step of VeriUnaryOperator resolves the match items and hands on the sequence.
void VeriAssignInSequence::Resolve(VeriScope *scope, unsigned context) { ResolveChain(this, scope, context); }

void VeriClockedSequence::Resolve(VeriScope *scope, unsigned context)
{
    CheckSequenceContext(this, context);
    if (context == 50 && _event_expr) Error("clocking event is not allowed in a clocking block");
    Guarded(this, _event_expr, scope, 17);
    CheckClockFlow(_event_expr, _arg);
    Guarded(this, _arg, scope, context);
    ResolveAttributes(scope);
}

VeriExpression *VeriClockedSequence::ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context)
{
    CheckSequenceContext(this, context);
    Guarded(this, _event_expr, scope, 17);
    CheckClockFlow(_event_expr, _arg);
    ResolveAttributes(scope);
    if (_arg && IsChainContext(context)) {
        *tail_context = context;
        return _arg;
    }
    Guarded(this, _arg, scope, context);
    return nullptr;
}

void VeriConstraintSet::Resolve(VeriScope *scope, unsigned context) { ResolveChain(this, scope, context); }

// Every constraint of the set in the set's context; in a constraint the last one is the
// chain's tail, so that nested sets cost no stack.
VeriExpression *VeriConstraintSet::ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context)
{
    const unsigned count = _constraints ? _constraints->Size() : 0;
    const unsigned tail = IsChainContext(context) && count;
    for (unsigned i = 0; i + tail < count; i++) Guarded(this, static_cast<VeriExpression *>(_constraints->At(i)), scope, context);
    if (!tail) return nullptr;
    *tail_context = context;
    return static_cast<VeriExpression *>(_constraints->At(count - 1));
}

void VeriDistOperator::Resolve(VeriScope *scope, unsigned context)
{
    Guarded(this, _arg, scope, context);
    for (unsigned i = 0; _dist_list && i < _dist_list->Size(); i++) {
        // A value range of the list may have bounds that vary; a weighted item passes that
        // on to its value (VeriBinaryOperator with := or :/).
        VeriExpression *item = static_cast<VeriExpression *>(_dist_list->At(i));
        const unsigned weighted = item && (item->OperType() == 519 || item->OperType() == 520);
        Guarded(this, item, scope, item && (item->IsRange() || weighted) ? 47 : 0);
    }
    ResolveAttributes(scope);
}

// The variables of 'solve a, b before c' are names of the scope (random variables), bound as
// any other name is.
void VeriSolveBefore::Resolve(VeriScope *scope, unsigned /*context*/)
{
    for (const Array *list : {_solve_list, _before_list})
        for (unsigned i = 0; list && i < list->Size(); i++) Guarded(this, static_cast<VeriExpression *>(list->At(i)), scope, 36);
}

// As the tail of a constraint chain ('soft x dist {...}', 'c -> x dist {...}') a dist is
// resolved whole: its list is no chain.
VeriExpression *VeriDistOperator::ResolveAllButTail(VeriScope *scope, unsigned context, unsigned * /*tail_context*/)
{
    Resolve(scope, context);
    return nullptr;
}

// ---- ?: ----

void VeriQuestionColon::Resolve(VeriScope *scope, unsigned context) { ResolveChain(this, scope, context); }

VeriExpression *VeriQuestionColon::ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context)
{
    const QuestionColonResolution resolution;
    // Whether the ?: whose then-branch this is takes this one's type for its own check.
    const unsigned keep = g_branch_to_keep == this;
    g_branch_to_keep = nullptr;
    const unsigned checks = !IsCompositeBranch(_then_expr) && !IsCompositeBranch(_else_expr) && ChecksTypeForMessages(context);
    // The else spine in a loop.
    const unsigned chain = IsChainContext(context);
    Array kept_branches(1);
    VeriExpression *node = this;
    while (node && node->IsQuestionColon()) {
        VeriQuestionColon *qc = static_cast<VeriQuestionColon *>(node);
        if (IsTargetContext(context)) qc->Error("illegal expression in target");
        // The if-else of properties and constraints: no sequence or plain expression holds it.
        if (qc->IsIfOperator() && !InCodes<8, 37, 39, 40, 50, 51, 58, 65>(context))
            qc->Error("operator %s is only allowed in a %s, not in %s", "if-else", "property/constraint expression",
                      PrintResolveContext(context));
        StreamingOperand(qc, qc->_if_expr);
        Guarded(qc, qc->_if_expr, scope, 0);
        VeriScope *then_scope = scope;
        if (qc->_if_expr && (qc->_if_expr->IsPatternMatch() || qc->_if_expr->IsCondPredicate()) && qc->_if_expr->LocalScope())
            then_scope = qc->_if_expr->LocalScope();
        if (chain && !qc->_else_expr && then_scope == scope && qc->_then_expr) {
            // A property 'if' without else: its branch is the last child.
            qc->ResolveAttributes(scope);
            *tail_context = context;
            return qc->_then_expr;
        }
        if (checks && qc->_then_expr && qc->_then_expr->IsQuestionColon()) {
            g_branch_to_keep = qc->_then_expr;
            kept_branches.InsertLast(qc->_then_expr);
        }
        Guarded(qc, qc->_then_expr, then_scope, context);
        g_branch_to_keep = nullptr;
        qc->ResolveAttributes(scope);
        node = qc->_else_expr;
    }
    if (node && chain) {
        *tail_context = context;
        return node;
    }
    Guarded(this, node, scope, context);
    VeriTypeInfo *type = checks ? CheckType(nullptr, TC_EXPRESSION) : nullptr;
    // Types kept for branches that the check did not take.
    for (unsigned i = 0; i < kept_branches.Size(); i++) {
        VeriTypeInfo *unused = nullptr;
        if (VeriResolve::TakeCheckedBranchType(static_cast<const VeriExpression *>(kept_branches.At(i)), &unused)) delete unused;
    }
    if (keep && checks) {
        if (!g_kept_branch_types) g_kept_branch_types = new Map(POINTER_HASH);
        g_kept_branch_types->Insert(this, type);
    } else {
        delete type;
    }
    return nullptr;
}

unsigned VeriResolve::TakeCheckedBranchType(const VeriExpression *branch, VeriTypeInfo **type)
{
    MapItem *item = branch && g_kept_branch_types ? g_kept_branch_types->GetItem(branch) : nullptr;
    if (!item) return 0;
    *type = static_cast<VeriTypeInfo *>(item->Value());
    g_kept_branch_types->RemoveItem(item);
    return 1;
}

unsigned VeriResolve::KnownConditionCheck(const VeriExpression *condition, unsigned *unpacked)
{
    const MapItem *item = condition && g_checked_conditions ? g_checked_conditions->GetItem(condition) : nullptr;
    if (!item) return 0;
    *unpacked = static_cast<unsigned>(reinterpret_cast<uintptr_t>(item->Value())) - 1;
    return 1;
}

void VeriResolve::NoteConditionCheck(const VeriExpression *condition, unsigned unpacked)
{
    if (!condition || g_resolving_question_colons < 2) return;
    if (!g_checked_conditions) g_checked_conditions = new Map(POINTER_HASH);
    g_checked_conditions->Insert(condition, reinterpret_cast<void *>(static_cast<uintptr_t>(unpacked + 1)));
}

void VeriQuestionColon::ResolveAsTarget(VeriScope *scope, unsigned context)
{
    StreamingOperand(this, _if_expr);
    Guarded(this, _if_expr, scope, 0);
    VeriScope *then_scope = scope;
    if (_if_expr && (_if_expr->IsPatternMatch() || _if_expr->IsCondPredicate()) && _if_expr->LocalScope())
        then_scope = _if_expr->LocalScope();
    Guarded(this, _then_expr, then_scope, context, 1);
    Guarded(this, _else_expr, scope, context, 1);
    if (!IsCompositeBranch(_then_expr) && !IsCompositeBranch(_else_expr)) CheckTypeForMessages(this, context);
}

// A property case: its items are values compared with the selector, each leading to a
// property.
void VeriCaseOperator::Resolve(VeriScope *scope, unsigned context)
{
    if (!InCodes<8, 37, 50, 51, 58, 65>(context))
        Error("operator %s is only allowed in a %s, not in %s", "case", "property expression", PrintResolveContext(context));
    Guarded(this, _cond, scope, 1, 1);
    unsigned defaults = 0;
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
        const VeriCaseOperatorItem *item = static_cast<const VeriCaseOperatorItem *>(_case_items->At(i));
        if (!item) continue;
        if (item->IsDefault() && ++defaults > 1) item->Error("default case should appear only once");
        const Array *conditions = item->GetConditions();
        for (unsigned c = 0; conditions && c < conditions->Size(); c++)
            Guarded(this, static_cast<VeriExpression *>(conditions->At(c)), scope, 0, 1);
        Guarded(this, item->GetPropertyExpr(), scope, 65);
    }
    if (_cond) _cond->CheckCaseItems(_case_items);
    ResolveAttributes(scope);
}

// ---- Concatenations and patterns ----

void VeriConcat::Resolve(VeriScope *scope, unsigned context)
{
    if (!IsSystemVerilog() && !IsAms() && (!_exprs || !_exprs->Size())) Warning("empty concatenation not allowed here");
    for (unsigned i = 0; _exprs && i < _exprs->Size(); i++)
        Guarded(this, static_cast<VeriExpression *>(_exprs->At(i)), scope, context, IsTargetContext(context));
    ResolveAttributes(scope);
}

void VeriAssignmentPattern::Resolve(VeriScope *scope, unsigned context)
{
    Guarded(this, _target_type, scope, 27);
    // An item naming an interface instance is a virtual-interface value for a member or an
    // element of that type ('{bus, 1}): it is resolved as an actual of such a formal is, and
    // the type check of the pattern judges it.
    if (!IsTargetContext(context) && _exprs) {
        for (unsigned i = 0; i < _exprs->Size(); i++) {
            VeriExpression *item = static_cast<VeriExpression *>(_exprs->At(i));
            const VeriExpression *value = item && item->IsConcatItem() ? item->GetExpr() : item;
            Guarded(this, item, scope, value && VeriResolve::NamesInstance(value, scope) ? 8 : context);
        }
        ResolveAttributes(scope);
        return;
    }
    VeriConcat::Resolve(scope, context);
}

void VeriStreamingConcat::Resolve(VeriScope *scope, unsigned context)
{
    Guarded(this, _slice_size, scope, 25);
    // A slice size is a type (a data type, or a name of a type or type parameter) or a
    // constant expression: a variable's value, $urandom or q.size() is none.
    if (_slice_size && !_slice_size->IsDataType() && !_slice_size->IsConstExpr()) {
        const VeriIdDef *id = _slice_size->IsIndexedName() ? nullptr : _slice_size->GetId();
        if (!id || !id->IsTypeParam()) _slice_size->Error("slice size must be a simple type or a constant expression");
    }
    const unsigned element_context = InCodes<9, 10, 11, 25>(context) ? context : IsTargetContext(context) ? context : 0;
    for (unsigned i = 0; _exprs && i < _exprs->Size(); i++)
        Guarded(this, static_cast<VeriExpression *>(_exprs->At(i)), scope, element_context);
    ResolveAttributes(scope);
}

namespace {

// Whether an element of a replication is a string or a string literal: its count may then
// be any integral expression, and the replication is a string.
unsigned HasStringElement(const Array *exprs)
{
    unsigned found = 0;
    MessagePrinter::BeginSuppression();
    for (unsigned i = 0; exprs && i < exprs->Size() && !found; i++) {
        VeriExpression *expr = static_cast<VeriExpression *>(exprs->At(i));
        VeriTypeInfo *type = expr ? expr->CheckType(nullptr, TC_EXPRESSION) : nullptr;
        found = type && (type->IsString() || type->IsArrayFlag29());
        delete type;
    }
    MessagePrinter::EndSuppression();
    return found;
}

} // namespace

void VeriMultiConcat::Resolve(VeriScope *scope, unsigned context)
{
    if (InCodes<5, 18, 19, 21, 22, 28, 53>(context)) Error("illegal expression in target");
    else if (context == 20) Error("illegal multi-concatenation expression in target");
    if (VeriResolve::Enter(this)) {
        VeriResolve::Exprs(_exprs, scope, context);
        VeriResolve::Leave();
    }
    const unsigned free_count = context == 4 || (_repeat && !_repeat->IsConstExpr() && HasStringElement(_exprs));
    Guarded(this, _repeat, scope, free_count ? 0 : 9);
    ResolveAttributes(scope);
}

void VeriMultiAssignmentPattern::Resolve(VeriScope *scope, unsigned context)
{
    if (IsTargetContext(context)) Error("illegal expression in target");
    Guarded(this, _target_type, scope, 27);
    Guarded(this, _repeat, scope, 9);
    if (VeriResolve::Enter(this)) {
        VeriResolve::Exprs(_exprs, scope, context);
        VeriResolve::Leave();
    }
    ResolveAttributes(scope);
}

void VeriConcatItem::Resolve(VeriScope *scope, unsigned context)
{
    if (_member_label) _member_label->ResolveInContext(scope, 23, nullptr);
    Guarded(this, _expr, scope, context);
    // A default value is no assignment-like context: a nested pattern has no type to take
    // its shape from unless it names one.
    const unsigned kind = _expr ? _expr->GetClassId() : 0;
    if (!_member_label && (kind == ID_VeriAssignmentPattern || kind == ID_VeriMultiAssignmentPattern) &&
        !_expr->GetTargetType())
        Error("default field of an assignment pattern cannot contain another assignment pattern");
    ResolveAttributes(scope);
}

void VeriCast::Resolve(VeriScope *scope, unsigned context)
{
    if (context == 20) Error("illegal target for assignment");
    if (_target_type && !_target_type->IsConstExpr() && !In(_target_type->GetKeywordToken(), {VERI_SIGNED, VERI_UNSIGNED, 465}))
        Guarded(this, _target_type, scope, _target_type->IsDataType() ? 27 : 25);
    else if (_target_type && _target_type->IsConstExpr())
        // A size: names in it (a member of a structure parameter, a package item) bind as in
        // any expression.
        Guarded(this, _target_type, scope, 0);
    Guarded(this, _expr, scope, context);
    ResolveAttributes(scope);
}

void VeriMinTypMaxExpr::Resolve(VeriScope *scope, unsigned context)
{
    if (IsTargetContext(context)) Error("illegal expression in target");
    Guarded(this, _min_expr, scope, context);
    Guarded(this, _typ_expr, scope, context);
    Guarded(this, _max_expr, scope, context);
    ResolveAttributes(scope);
}

// ---- Ranges ----

namespace {

// Whether a bound of a declared dimension has a type a bound may have: integral, real or
// not known here. Only a name of a typed object (or a call of a function) is asked: an
// operator refuses operands of other types itself, an untyped parameter's value is a
// number, and a data type, or a type named as the index of an associative array, is no value.
unsigned IsNumericBound(const VeriExpression *bound, unsigned index_type)
{
    if (!bound || bound->IsDataType() || bound->IsIndexedName()) return 1;
    const VeriIdDef *id = bound->GetId();
    if (!id || !id->GetDataType()) return 1;
    if (index_type && (id->IsTypeParam() || id->IsClassOrInterfaceType())) return 1;
    MessagePrinter::BeginSuppression();
    VeriTypeInfo *type = const_cast<VeriExpression *>(bound)->CheckType(nullptr, TC_EXPRESSION);
    MessagePrinter::EndSuppression();
    const unsigned numeric = !VeriCheck::Usable(type) || type->IsIntegral() || type->IsReal();
    delete type;
    return numeric;
}

// Finds an unresolved name or a selected name (hierarchical, or through a package or type).
class UnsettledName : public VeriVisitor {
public:
    unsigned _found = 0;
    void VisitIdRef(VeriIdRef &node) override
    {
        if (!node.GetId()) _found = 1;
    }
    void VisitSelectedName(VeriSelectedName &) override { _found = 1; }
    void VisitScopeName(VeriScopeName &) override { _found = 1; }
    void VisitFunctionCall(VeriFunctionCall &node) override
    {
        if (!node.GetId()) _found = 1;
        VeriVisitor::VisitFunctionCall(node);
    }
};

} // namespace

unsigned VeriResolve::IsSettledNonConstant(VeriExpression *expr)
{
    if (!expr || expr->IsConstExpr()) return 0;
    UnsettledName finder;
    finder.TraverseNode(expr);
    return finder._found ? 0 : 1;
}

void VeriRange::Resolve(VeriScope *scope, unsigned context)
{
    // The chain of dimensions in a loop.
    for (VeriRange *range = this; range; range = range->_next) {
        const unsigned token = range->_part_select_token;
        if (token == 421 || token == 422) {
            if (InCodes<11, 12, 27, 61, 62>(context)) range->Error("part-select %s is not allowed in declaration", PrintToken(token));
            Guarded(range, range->_left, scope, InCodes<9, 10, 11>(context) ? context : 0);
            Guarded(range, range->_right, scope, context == 47 ? 0 : 9);
        } else if (InCodes<42, 26, 13, 39, 40>(context)) {
            const unsigned bound = context == 42 ? 26 : context;
            Guarded(range, range->_left, scope, bound);
            Guarded(range, range->_right, scope, bound);
        } else if (context == 47) {
            Guarded(range, range->_left, scope, 0);
            Guarded(range, range->_right, scope, 0);
        } else if (context != 65) {
            Guarded(range, range->_left, scope, 25);
            Guarded(range, range->_right, scope, 25);
            if (range->_left && range->_right &&
                (VeriResolve::IsSettledNonConstant(range->_left) || VeriResolve::IsSettledNonConstant(range->_right)))
                range->Error("range must be bounded by constant expressions");
            // An unpacked size alone ([N]) counts elements: a literal below 1 counts none. (A
            // packed dimension may not be a size at all.)
            const VeriExpression *size =
                range->IsUnpackedDimension() && range->_left && !range->_right && In(token, {0, VERI_NONE}) ? range->_left : nullptr;
            if (size && size->IsConst() && size->Integer() < 1) range->Error("size of an unpacked array must be a positive value");
            if (InCodes<12, 27>(context) && (!IsNumericBound(range->_left, 1) || !IsNumericBound(range->_right, 0)))
                range->Error("non-integral types are not allowed in a range index");
        }
        range->ResolveAttributes(scope);
    }
}

// ---- Other expressions ----

void VeriIndexedExpr::Resolve(VeriScope *scope, unsigned context)
{
    Guarded(this, _prefix, scope, context);
    Guarded(this, _index, scope, _index && _index->IsRange() ? 47 : 0);
    CheckTypeForMessages(this, context);
    ResolveAttributes(scope);
}

void VeriTaggedUnion::Resolve(VeriScope *scope, unsigned context)
{
    if (IsTargetContext(context)) Error("illegal expression in target");
    if (_member) _member->ResolveInContext(scope, 23, nullptr);
    Guarded(this, _expr, scope, 65);
    ResolveAttributes(scope);
}

void VeriPatternMatch::Resolve(VeriScope *scope, unsigned context)
{
    VeriScope *own = _scope ? _scope : scope;
    Guarded(this, _left, own, context);
    // Patterns declare their variables; they stay as the parser bound them.
    ResolveAttributes(scope);
}

namespace {

// The local scope of the predicate resolved last, handed up the chain of left operands so
// that each "&&&" of a long chain finds its left operand's scope without walking down to
// the first "matches" again.
thread_local const VeriExpression *s_resolved_predicate = nullptr;
thread_local VeriScope *s_resolved_predicate_scope = nullptr;

// The local scope of an expression, walking a chain of "&&&" in a loop: the right operand's
// scope, else the left operand's.
VeriScope *PredicateScope(const VeriExpression *expr)
{
    for (; expr && expr->IsCondPredicate(); expr = expr->GetLeft())
        if (VeriScope *scope = expr->GetRight() ? expr->GetRight()->LocalScope() : nullptr) return scope;
    return expr ? expr->LocalScope() : nullptr;
}

} // namespace

void VeriCondPredicate::Resolve(VeriScope *scope, unsigned context)
{
    s_resolved_predicate = nullptr;
    Guarded(this, _left, scope, context);
    VeriScope *left_scope =
        _left && _left == s_resolved_predicate ? s_resolved_predicate_scope : PredicateScope(_left);
    Guarded(this, _right, left_scope ? left_scope : scope, context);
    ResolveAttributes(scope);
    VeriScope *right_scope = PredicateScope(_right);
    s_resolved_predicate = this;
    s_resolved_predicate_scope = right_scope ? right_scope : left_scope;
}

void VeriEventExpression::Resolve(VeriScope *scope, unsigned context)
{
    // An edge (posedge a, b iff c) is an event: it stands in an event control, a clocking
    // event, a path terminal, or as the actual of an event formal.
    if (!InCodes<7, 8, 15, 17, 37, 38, 51, 52, 56, 58, 65>(context)) Error("event expression is not allowed here");
    Guarded(this, _expr, scope, context);
    // A named event has no value whose edges could be waited for.
    const VeriIdDef *named = _expr ? _expr->GetId() : nullptr;
    if (InCodes<15, 17, 56>(context) && In(_edge, {VERI_POSEDGE, VERI_NEGEDGE, VERI_EDGE}) && named && named->IsEvent())
        Warning("illegal edge on named event");
    Guarded(this, _iff_condition, scope, 0);
    VeriItemChecks::EventExpressionTypes(*this);
    ResolveAttributes(scope);
}

void VeriDelayOrEventControl::Resolve(VeriScope *scope, unsigned context)
{
    // The control of an assignment inside always_comb or always_latch (44) or final (48)
    // blocks the process as any timing control would.
    const char *what = _event_control ? "event control" : "timing control";
    if (context == 44) Warning("%s in always_comb/always_latch is not allowed", what);
    else if (context == 48) Warning("%s in final block is illegal", what);
    Guarded(this, _delay_control, scope, 14);
    Guarded(this, _repeat_count, scope, 0);
    for (unsigned i = 0; _event_control && i < _event_control->Size(); i++)
        Guarded(this, static_cast<VeriExpression *>(_event_control->At(i)), scope, context == 17 ? 17 : 15);
    ResolveAttributes(scope);
}

namespace {

// An object of an integral kind: declared with an integral type keyword, or of an integral
// data type otherwise (a typedef of one, for instance).
unsigned IsIntegralObject(const VeriIdDef &id, VeriExpression *reference)
{
    switch (id.GetType()) {
    case VERI_REG: case VERI_LOGIC: case VERI_BIT: case VERI_INTEGER: case VERI_INT: case VERI_BYTE:
    case VERI_SHORTINT: case VERI_LONGINT: case VERI_TIME: return 1;
    default: break;
    }
    VeriTypeInfo *type = VeriItemChecks::TypeOf(reference);
    // An unknown type is given the benefit of the doubt.
    const unsigned integral = !type || type->IsTypeless() || (type->IsIntegral() && !type->IsNetType());
    delete type;
    return integral;
}

} // namespace

void VeriTimingCheckEvent::Resolve(VeriScope *scope, unsigned context)
{
    if (context == 29 || context == 30) {
        // A terminal is a net or an integral variable; the notifier an integral variable, no net.
        Guarded(this, _terminal_desc, scope, 0);
        const VeriIdDef *id = _terminal_desc ? _terminal_desc->GetId() : nullptr;
        const unsigned integral = id && IsIntegralObject(*id, _terminal_desc);
        if (context == 29 && id && !id->IsNet() && !integral)
            _terminal_desc->Warning("no definition could be found for port '%s'", id->Name() ? id->Name() : "");
        if (context == 30 && _terminal_desc && (!integral || id->IsNet()) && !_terminal_desc->IsHierarchicalName())
            _terminal_desc->Warning("notifier variable '%s' must be a single bit register",
                                    id && id->Name() ? id->Name() : "");
    } else {
        Guarded(this, _terminal_desc, scope, context);
    }
    Guarded(this, _condition, scope, 0);
    ResolveAttributes(scope);
}

void VeriPathPulseVal::Resolve(VeriScope *scope, unsigned /*context*/)
{
    Guarded(this, _reject_limit, scope, 9);
    Guarded(this, _error_limit, scope, 9);
    ResolveAttributes(scope);
}

void VeriPortConnect::Resolve(VeriScope *scope, unsigned context)
{
    Guarded(this, _connection, scope, context);
    if (context == 6) CheckTypeForMessages(_connection, context);
    ResolveAttributes(scope);
}

void VeriDotName::Resolve(VeriScope *scope, unsigned /*context*/)
{
    Guarded(this, _name, scope, 23);
    ResolveAttributes(scope);
}

void VeriWith::Resolve(VeriScope *scope, unsigned context)
{
    Guarded(this, _left, scope, context);
    ResolveAttributes(scope);
}

void VeriInlineConstraint::Resolve(VeriScope *scope, unsigned context)
{
    if (IsTargetContext(context)) Error("illegal expression in target");
    Guarded(this, _left, scope, context);
    if (!_scope) _scope = new VeriScope(0, scope);
    const VeriExpression *called = _left && _left->IsFunctionCall() ? _left->GetPrefix() : _left;
    VeriResolve::ResolveInlineConstraints(called ? called->AsName() : nullptr, _id_list, _constraint_block, _scope);
    ResolveAttributes(scope);
}

void VeriWithExpr::Resolve(VeriScope *scope, unsigned context)
{
    // A streaming item 'a with [i:j]' selects from the array: no method, no iterator. It may
    // stand in a streaming target, which unpacks into the selected elements.
    if (_with_expr && _with_expr->IsRange()) {
        Guarded(this, _left, scope, context);
        Guarded(this, _with_expr, scope, 47);
        return;
    }
    if (IsTargetContext(context)) Error("illegal expression in target");
    // A bin selection of a cross filtered by an expression.
    if (context == 59) {
        Guarded(this, _left, scope, context);
        Guarded(this, _with_expr, scope, 59);
        return;
    }
    // The call is resolved where it stands, the iterators and the with expression in the
    // clause's own scope.
    if (_left) _left->ResolveMethodCall(scope, context);
    if (!_scope) _scope = new VeriScope(0, scope);
    const VeriExpression *method = _left && _left->IsFunctionCall() ? _left->GetPrefix() : _left;
    const Array *args = _left && _left->IsFunctionCall() ? _left->GetArguments() : nullptr;
    if (VeriResolve::Enter(this)) {
        VeriResolve::ResolveArrayMethodWith(method ? method->GetPrefix() : nullptr, args, _with_expr, scope, _scope, 0);
        VeriResolve::Leave();
    }
}

// ---- Covergroup bins ----

namespace {

void GuardedList(const VeriTreeNode *at, const Array *exprs, VeriScope *scope, unsigned context)
{
    for (unsigned i = 0; exprs && i < exprs->Size(); i++)
        Guarded(at, static_cast<VeriExpression *>(exprs->At(i)), scope, context);
}

} // namespace

void VeriDefaultBinValue::Resolve(VeriScope *scope, unsigned /*context*/) { Guarded(this, _iff_expr, scope, 0); }

// The values of a bin are looked up passing over the bins of the coverpoint (context 42).
void VeriOpenRangeBinValue::Resolve(VeriScope *scope, unsigned /*context*/)
{
    Guarded(this, _iff_expr, scope, 0);
    GuardedList(this, _value_ranges, scope, 42);
    Guarded(this, _trailing_expr, scope, 0);
    Guarded(this, _with_expr, scope, 0);
}

void VeriSelectBinValue::Resolve(VeriScope *scope, unsigned /*context*/)
{
    Guarded(this, _iff_expr, scope, 0);
    Guarded(this, _select_expr, scope, 59);
}

void VeriTransBinValue::Resolve(VeriScope *scope, unsigned /*context*/)
{
    Guarded(this, _iff_expr, scope, 0);
    GuardedList(this, _trans_list, scope, 42);
}

void VeriTransSet::Resolve(VeriScope *scope, unsigned /*context*/) { GuardedList(this, _range_lists, scope, 42); }

void VeriTransRangeList::Resolve(VeriScope *scope, unsigned /*context*/)
{
    GuardedList(this, _values, scope, 42);
    Guarded(this, _repetition, scope, 42);
}

// binsof(x) intersect {...}: x names an item of the cross or a bin of one and is left unbound
// without a message when it names nothing (the cross checks report it); the intersect list
// holds values.
void VeriSelectCondition::Resolve(VeriScope *scope, unsigned context)
{
    if (context != 59) Error("select condition can only be used in bin selection");
    if (_bins_expr && _bins_expr->GetClassId() == ID_VeriIdRef) Guarded(this, _bins_expr, scope, 65);
    GuardedList(this, _intersect_list, scope, 42);
}

// ---- Data types ----

namespace {

// The keyword types of fixed width, which take no packed dimensions.
unsigned IsFixedWidthKeyword(unsigned type)
{
    return In(type, {VERI_REAL, VERI_REALTIME, VERI_SHORTREAL, VERI_INTEGER, VERI_TIME, VERI_BYTE, VERI_INT,
                     VERI_LONGINT, VERI_SHORTINT});
}

// Whether the scope lies in a DPI import or export, whose formals may be open arrays ([]).
unsigned WithinDpiDeclaration(const VeriScope *scope)
{
    for (; scope; scope = scope->Upper()) {
        const VeriIdDef *owner = scope->Owner();
        if (!owner) continue;
        const VeriModuleItem *item = owner->GetModuleItem();
        return item && item->IsDPIDecl();
    }
    return 0;
}

} // namespace

// A packed dimension given by a size alone ([8]), which only unpacked dimensions may be.
static unsigned IsSizeOnlyPackedRange(const VeriRange *range)
{
    return !range->IsUnpackedDimension() && range->GetLeft() && !range->GetRight() &&
           In(range->GetRangeToken(), {0, VERI_NONE}) && !range->IsDynamicRange() && !range->IsAssociative();
}

void VeriDataType::CheckPackedDimensions(VeriScope *scope)
{
    for (const VeriRange *range = _dimensions; range; range = range->GetNext()) {
        if (range->IsUnpackedDimension()) continue;
        if (IsSizeOnlyPackedRange(range))
            range->Error("single value range is not allowed in packed dimension");
        else if (!range->GetLeft() && !range->GetRight() && range->GetRangeToken() == VERI_NONE &&
                 !WithinDpiDeclaration(scope))
            range->Error("packed dimension must specify a range");
    }
    if (IsFixedWidthKeyword(_type) && DropPackedDimensions())
        Error("cannot have packed dimensions of type '%s'", PrintToken(_type));
}

unsigned VeriDataType::DropPackedDimensions()
{
    VeriRange *kept = nullptr, *last = nullptr;
    unsigned dropped = 0;
    for (VeriRange *range = _dimensions; range;) {
        VeriRange *next = range->TakeNext();
        if (range->IsUnpackedDimension()) {
            if (last) last->Append(range);
            else kept = range;
            last = range;
        } else {
            dropped++;
            delete range;
        }
        range = next;
    }
    _dimensions = kept;
    return dropped;
}

void VeriDataType::Resolve(VeriScope *scope, unsigned context)
{
    if (_signing && In(_type, {VERI_REAL, VERI_REALTIME, VERI_SHORTREAL})) {
        Warning("sign is ignored on type '%s'", PrintToken(_type));
        _signing = 0;
    }
    CheckPackedDimensions(scope);
    if (_dimensions) _dimensions->Resolve(scope, context == 61 ? 27 : InCodes<12, 27>(context) ? context : 27);
    // A data type standing where a value is read.
    if (context == 0) Error("'%s' cannot be used in an expression", "data type");
    else if (InCodes<9, 10, 11>(context)) Error("constant expression is required here");
    ResolveAttributes(scope);
}

void VeriNetDataType::Resolve(VeriScope *scope, unsigned context)
{
    Guarded(this, _data_type, scope, context);
    VeriDataType::Resolve(scope, context);
}

void VeriTypeRef::Resolve(VeriScope *scope, unsigned context)
{
    if (_type_name) {
        const unsigned name_context = IsVirtualInterface() || context == 62 ? 62 : context == 61 ? 61 : 27;
        _type_name->Resolve(scope, name_context);
        VeriIdDef *bound = _type_name->GetId();
        if (bound != _id) VeriParamId::ValuesChanged();
        _id = bound;
        NoteReferencedVirtualInterface();
        if (!_id && (IsVerilog95() || IsVerilog2000() || IsAms()) && _type_name->GetName() && !_type_name->IsHierarchicalName())
            Error("'%s' is an unknown type", _type_name->GetName());
        // A type used before its declaration in the same file, while the unit is clean.
        if (_id && _id->IsTypeParam() && !_type_name->IsScopeName() && !VeriResolve::UnitErrorCount() && !IsStaticElabMode()) {
            const LineFileWord here = GetLinefile(), there = _id->GetLinefile();
            VeriIdDef *unit_id = scope ? scope->GetContainingModule() : nullptr;
            VeriModule *unit = unit_id ? unit_id->GetModule() : nullptr;
            if (LineFile::LineNumber(here) && LineFile::LineNumber(there) && LineFile::FileId(here) == LineFile::FileId(there) &&
                (LineFile::Precedes(here, there, 0) ||
                 (LineFile::Same(here, there) && VeriResolve::TypeOfDeclaration::DeclaresAfter(_id))) &&
                unit && !unit->IsProcessed())
                Error("type '%s' is used before its declaration", _id->Name());
        }
    }
    CheckNamedTypePackedDimensions();
    if (_dimensions) _dimensions->Resolve(scope, 9);
    ResolveAttributes(scope);
}

void VeriTypeRef::CheckNamedTypePackedDimensions()
{
    unsigned packed = 0;
    for (const VeriRange *range = _dimensions; range; range = range->GetNext()) {
        if (!range->IsUnpackedDimension()) packed++;
        if (IsSizeOnlyPackedRange(range)) range->Error("single value range is not allowed in packed dimension");
    }
    // Type parameters and class specialisations take their type at elaboration.
    if (!packed || !_id || _id->IsParam() || IsVirtualInterface() || VeriParamBindings::Specialises(_type_name))
        return;
    VeriTypeInfo *type = _id->CreateTypeInfo();
    if (!type || !VeriCheck::Usable(type) || type->DependsOnTypeParameter()) {
        delete type;
        return;
    }
    const char *name = _type_name && _type_name->GetName() ? _type_name->GetName() : _id->Name();
    const unsigned fixed = type->IsBuiltInType() && In(type->Type(), {VERI_BYTE, VERI_SHORTINT, VERI_INT, VERI_LONGINT,
                                                                      VERI_INTEGER, VERI_TIME, VERI_REAL,
                                                                      VERI_SHORTREAL, VERI_REALTIME});
    // Packed dimensions stand on bit vectors and packed aggregates only.
    if (fixed || type->IsClassType() || type->IsInterfaceOrModportType()) {
        if (DropPackedDimensions()) Error("cannot have packed dimensions of type '%s'", name);
    } else if (type->IsUnpackedArray() || ((type->IsStruct() || type->IsUnion()) && !type->IsPackedIntegral())) {
        Error("cannot have packed dimensions of unpacked type '%s'", name);
    }
    delete type;
}

void VeriStructUnion::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Items(_decls, _scope ? _scope : scope, 65);
    if (!_is_packed && DropPackedDimensions())
        Error("cannot have packed dimensions of unpacked type '%s'", "structure/union");
    // The first typing of the members makes their checks, so that they are reported for
    // every declared type, used or not.
    if (!_member_types) delete CreateTypeInfo(nullptr);
    VeriDataType::Resolve(scope, context);
}

void VeriEnum::Resolve(VeriScope *scope, unsigned context)
{
    Guarded(this, _base_type, scope, 27);
    CheckBaseType();
    for (unsigned i = 0; _ids && i < _ids->Size(); i++)
        if (VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i))) id->Resolve(scope, 0);
    VeriDataType::Resolve(scope, context);
}

void VeriEnum::CheckBaseType()
{
    VeriTypeInfo *base = _base_type ? _base_type->CreateTypeInfo(nullptr) : nullptr;
    const unsigned known = base && !base->IsTypeless() && !base->IsTypeType() && !base->DependsOnTypeParameter() &&
                           !(base->IsNamedType() && !base->IsClassType());
    if (known) {
        const VeriTypeInfo *element = base;
        while (element->GetElementType()) element = element->GetElementType();
        if (!base->IsIntegral() || element->IsStruct() || element->IsUnion() || element->IsEnumType() ||
            element->IsReal() || element->IsEvent() || element->IsChandle() || base->NumOfPackedDims() > 1)
            Error("illegal enumeration base type");
    }
    // Packed dimensions of the enum itself stand only on a one-bit base.
    const unsigned wide = !_base_type || (known && base->BaseWidth() > 1);
    delete base;
    if (!wide || !GetPackedDimensions()) return;
    const unsigned keyword = _base_type && _base_type->GetType() ? _base_type->GetType() : (unsigned)VERI_INT;
    if (DropPackedDimensions()) Error("cannot have packed dimensions of type '%s'", PrintToken(keyword));
}

void VeriTypeOperator::Resolve(VeriScope *scope, unsigned context)
{
    if (!InCodes<12, 24, 25, 27, 61, 62, 63, 64, 65>(context)) Error("illegal context for type operator");
    Guarded(this, _expr, scope, 65);
    VeriTypeInfo *operand = _expr ? VeriItemChecks::TypeOf(_expr) : nullptr;
    if (operand && operand->IsBuiltInType() && operand->Type() == VERI_VOID)
        Error("'void' cannot be used as argument of type operator");
    delete operand;
    // An assignment pattern takes its type from where it stands, a streaming concatenation
    // has none of its own.
    if (_expr && (((_expr->IsAssignmentPattern() || _expr->IsMultiAssignmentPattern()) && !_expr->GetTargetType()) ||
                  _expr->IsStreamingConcat()))
        _expr->Error("argument of type operator should be data type or expression with self-determined result type");
    ResolveAttributes(scope);
}
