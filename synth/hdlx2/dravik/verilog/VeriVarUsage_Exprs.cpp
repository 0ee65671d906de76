// The variable-usage pass at expressions: operators hand the right usage kind to their
// operands; event expressions, timing controls and connections hand theirs on.
#include "VeriVarUsage.h"

#include <initializer_list>

#include "VeriTokenGroups.h"
#include "VeriTokens.h"

#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"

namespace {

using Ctx = VeriVarUsageContext;

// Operands of an operator are read the way the operator is (a read stays the kind it
// came as, events included); anything else reads them.
unsigned OperandKind(unsigned kind)
{
    switch (kind) {
    case VAR_USAGE_READ:
    case VAR_USAGE_CONTINUOUS_READ:
    case VAR_USAGE_EVENT:
    case VAR_USAGE_CONSTANT_READ:
    case VAR_USAGE_SYSTEM_TASK_ARG:
    case VAR_USAGE_DECLARATION:
    case VAR_USAGE_SEQUENCE:
    case VAR_USAGE_DISABLE_CONDITION:
        return kind;
    default:
        return VAR_USAGE_READ;
    }
}

} // namespace

// Expressions without operands of their own (literals, data types ...) record nothing.
void VeriExpression::VarUsage(VeriVarUsageContext * /*context*/, unsigned /*kind*/) {}

namespace {

// Sequence and property operators whose left operand is a count or range.
unsigned IsCountedPropertyOperator(unsigned oper)
{
    switch (oper) {
    case VERI_ALWAYS:
    case VERI_S_ALWAYS:
    case VERI_EVENTUALLY:
    case VERI_S_EVENTUALLY:
    case VERI_NEXTTIME:
    case VERI_S_NEXTTIME:
        return 1;
    default:
        return 0;
    }
}

// 'and', 'or' and 'intersect' of sequences and properties (resolution gives 'and' and 'or'
// their sequence and property tokens).
unsigned IsSequenceBranching(unsigned oper)
{
    switch (oper) {
    case VERI_AND:
    case VERI_OR:
    case VERI_INTERSECT:
    case VERI_SYS_CALL_AND_1346:
    case VERI_SYS_CALL_AND_1347:
    case VERI_SYS_CALL_OR_1348:
    case VERI_SYS_CALL_OR_1349:
        return 1;
    default:
        return 0;
    }
}

unsigned InAssertion(const Ctx *context) { return context && context->Has(Ctx::IN_ASSERTION); }

// A copy for an operand of a sequence or property operator.
Ctx *OperandCopy(Ctx *context, unsigned extra)
{
    if (!context) return nullptr;
    Ctx *copy = context->Copy();
    copy->SetFlag(Ctx::IN_SEQUENCE_OPERAND | extra);
    return copy;
}

void MergeCopy(Ctx *context, Ctx *copy)
{
    if (!copy) return;
    Array list;
    list.InsertLast(copy);
    VeriVarUsage::MergeAndDelete(context, list);
}

// The clocks met by the operands of a sequence operator in a multi-clocked property must
// agree with the clock in force before them (static elaboration).
void MultiClockCheck(const VeriTreeNode *at, const VeriExpression *entry)
{
    const VeriExpression *present = VeriVarUsageState::present_clock;
    if (VeriNode::IsStaticElabMode() && VeriVarUsageState::multi_clocked_property && entry && present &&
        !entry->IsSameEvent(present))
        at->Warning("illegal sequence operand for multi-clock sequence");
}

} // namespace

void VeriBinaryOperator::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const unsigned oper = _oper_type;
    if (IsAssignmentOperatorToken(oper)) {
        // An assignment inside an expression writes its left operand.
        if (!context || !context->IsProcedural() || InAssertion(context))
            VeriVarUsageState::Error(this, "assignment operator %s is not allowed outside of procedural statements",
                                     PrintToken(oper));
        VeriVarUsage::Expr(_right, context, VAR_USAGE_READ);
        if (oper != VERI_EQUAL_ASSIGN && oper != VERI_EQUAL) VeriVarUsage::Expr(_left, context, VAR_USAGE_READ);
        VeriVarUsage::Expr(_left, context, VAR_USAGE_BLOCKING_WRITE);
        return;
    }
    const VeriExpression *entry_clock = VeriVarUsageState::present_clock;
    if (IsCountedPropertyOperator(oper)) {
        VeriVarUsage::Expr(_left, context, VAR_USAGE_SEQUENCE_COUNT);
        VeriVarUsage::Expr(_right, context, kind);
        MultiClockCheck(this, entry_clock);
        return;
    }
    if (oper == VERI_DISABLE) {
        if (context && context->Has(Ctx::IN_SEQUENCE_OPERAND)) VeriVarUsageState::Error(this, "illegal context for disable iff");
        VeriVarUsage::Expr(_left, context, VAR_USAGE_DISABLE_CONDITION);
        Ctx *copy = OperandCopy(context, 0);
        VeriVarUsage::Expr(_right, copy, kind);
        delete copy;
        return;
    }
    if (IsRepetitionToken(oper)) {
        VeriVarUsage::Expr(_left, context, kind);
        VeriVarUsage::Expr(_right, context, VAR_USAGE_SEQUENCE_COUNT);
        if (VeriNode::IsStaticElabMode()) VeriVarUsage::CheckSvaRepetition(_right);
        MultiClockCheck(this, entry_clock);
        return;
    }
    if (IsSequenceBranching(oper)) {
        Ctx *first = OperandCopy(context, 0);
        Ctx *second = OperandCopy(context, 0);
        entry_clock = VeriVarUsageState::present_clock;
        VeriVarUsage::Expr(_left, first, kind);
        VeriVarUsage::Expr(_right, second, kind);
        if (context) context->MergeSequenceBranches(oper, first, second);
        delete first;
        delete second;
        // 'and' and 'or' of operands under different clocks are multi-clocked properties
        // ('@(c1) (a |=> b) and @(c2) c'); only 'intersect' is a sequence operator alone.
        if (oper == VERI_INTERSECT) MultiClockCheck(this, entry_clock);
        return;
    }
    // Left-deep operator chains are walked along their left spine in a loop; in an
    // assertion the operands share one copy of the context, in left-to-right order.
    const unsigned in_assertion = InAssertion(context);
    const unsigned operand_kind =
        in_assertion && kind >= VAR_USAGE_SEQUENCE_COUNT && kind <= VAR_USAGE_SEQUENCE ? kind : OperandKind(kind);
    Ctx *operands = in_assertion ? OperandCopy(context, 0) : context;
    Array spine;
    VeriExpression *node = this;
    while (node && node->GetClassId() == ID_VeriBinaryOperator && !IsAssignmentOperatorToken(node->OperType()) &&
           !IsCountedPropertyOperator(node->OperType()) && !IsRepetitionToken(node->OperType()) &&
           node->OperType() != VERI_DISABLE && !IsSequenceBranching(node->OperType())) {
        spine.InsertLast(node);
        node = node->GetLeft();
    }
    VeriVarUsage::Expr(node, operands, operand_kind);
    for (unsigned i = spine.Size(); i > 0; i--) {
        const VeriExpression *op = static_cast<const VeriExpression *>(spine.At(i - 1));
        VeriVarUsage::Expr(op->GetRight(), operands,
                           op->OperType() == VERI_INSIDE ? (unsigned)VAR_USAGE_INSIDE_OPERAND : operand_kind);
    }
    if (operands != context) MergeCopy(context, operands);
}

void VeriUnaryOperator::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const unsigned oper = OperType();
    if (InAssertion(context)) {
        Ctx *copy = OperandCopy(context, oper == VERI_NOT ? (unsigned)Ctx::IN_NEGATION : 0u);
        VeriVarUsage::Expr(GetArg(), copy, kind);
        MergeCopy(context, copy);
        return;
    }
    if (oper == VERI_INC_OP || oper == VERI_DEC_OP) {
        VeriVarUsage::Expr(GetArg(), context, VAR_USAGE_READ);
        VeriVarUsage::Expr(GetArg(), context, VAR_USAGE_BLOCKING_WRITE);
        return;
    }
    VeriVarUsage::Expr(GetArg(), context, OperandKind(kind));
}

void VeriQuestionColon::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    if (InAssertion(context)) {
        // Property if-else and conditional operands: each branch in a copy, merged back.
        VeriVarUsage::Expr(_if_expr, context, VAR_USAGE_READ);
        Array list;
        for (VeriExpression *branch : {_then_expr, _else_expr}) {
            Ctx *copy = IsIfOperator() ? OperandCopy(context, 0) : context->Copy();
            VeriVarUsage::Expr(branch, copy, VAR_USAGE_READ);
            list.InsertLast(copy);
        }
        VeriVarUsage::MergeAndDelete(context, list);
        return;
    }
    const unsigned operand_kind = OperandKind(kind);
    // Else-chains (a ? b : c ? d : e) are walked along the else spine in a loop.
    VeriExpression *node = this;
    while (node && node->IsQuestionColon()) {
        VeriVarUsage::Expr(node->GetCondition(), context, operand_kind);
        VeriVarUsage::Expr(node->GetThenExpression(), context, operand_kind);
        node = node->GetElseExpression();
    }
    VeriVarUsage::Expr(node, context, operand_kind);
}

void VeriConcat::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    // A concatenation target writes each element as a whole.
    VeriVarUsage::Exprs(GetExpressions(), context, kind);
}

void VeriMultiConcat::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(GetRepeat(), context, VAR_USAGE_READ);
    VeriVarUsage::Exprs(GetExpressions(), context, OperandKind(kind));
}

void VeriConcatItem::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(GetExpr(), context, kind);
}

void VeriCast::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsageGuard<unsigned> in_cast(VeriVarUsageState::in_cast, 1);
    VeriVarUsage::Expr(GetExpr(), context, OperandKind(kind));
}

void VeriMinTypMaxExpr::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(GetMinExpr(), context, OperandKind(kind));
    VeriVarUsage::Expr(GetTypExpr(), context, OperandKind(kind));
    VeriVarUsage::Expr(GetMaxExpr(), context, OperandKind(kind));
}

namespace {

// A function called in a concurrent assertion writes nothing: no actual goes to an output,
// inout or (non-const) ref formal.
void CheckAssertionCallArguments(const VeriFunctionCall &call, const VeriIdDef *function)
{
    const Array *args = call.GetArguments();
    const Array *formals = function->GetPortIds();
    const VeriScope *scope = function->ScopeOfDeclaredItem();
    for (unsigned i = 0; args && i < args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        if (!arg) continue;
        const char *named = arg->GetNamedFormal();
        if (named && !arg->GetConnection()) continue;
        const VeriIdDef *formal = named ? (scope ? scope->FindLocal(named) : nullptr)
                                        : formals && i < formals->Size() ? static_cast<const VeriIdDef *>(formals->At(i))
                                                                         : nullptr;
        const unsigned dir = formal && formal->IsPort() ? formal->GetDir() : 0;
        if (dir == VERI_OUTPUT || dir == VERI_INOUT || dir == VERI_REF)
            VeriVarUsageState::Error(arg, "illegal function call with %s argument in assertion expression",
                                     VeriTreeNode::PrintToken(dir));
    }
}

// Whether the scope lies inside a checker.
unsigned InChecker(const VeriScope *scope)
{
    for (; scope; scope = scope->Upper())
        if (scope->Owner() && scope->Owner()->IsCheckerId()) return 1;
    return 0;
}

// A function evaluated outside procedural code (a continuous assignment, an event control)
// has nowhere to put what an output, inout or ref formal gives back; nor has one called in
// a checker, whose functions must leave nothing but their value.
void CheckWritingFormals(const VeriFunctionCall &call, const VeriIdDef *function, unsigned kind, unsigned in_checker)
{
    const Array *formals = function->GetPortIds();
    for (unsigned i = 0; formals && i < formals->Size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        const unsigned dir = formal ? formal->GetDir() : 0;
        if (dir != VERI_OUTPUT && dir != VERI_INOUT && dir != VERI_REF) continue;
        if (kind == VAR_USAGE_CONTINUOUS_READ)
            call.Warning("illegal %s port in function '%s' used in continuous assignment statement",
                         VeriTreeNode::PrintToken(dir), function->Name());
        else if (in_checker)
            call.Warning("illegal %s port in function '%s' used in %s", VeriTreeNode::PrintToken(dir), function->Name(),
                         "checker");
        else
            call.Warning("illegal %s port in function '%s' used in event expression", VeriTreeNode::PrintToken(dir),
                         function->Name());
    }
}

} // namespace

namespace {

// Each formal of the subprogram with neither an actual nor a default value.
void CheckUnboundCallFormals(const VeriIdDef *callee, const Array *args)
{
    const Array *formals = callee && (callee->IsFunction() || callee->IsTask()) ? callee->GetPortIds() : nullptr;
    for (unsigned i = 0; formals && i < formals->Size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        if (!formal || formal->GetInitialValue()) continue;
        unsigned given = args && i < args->Size() && args->At(i) &&
                         !static_cast<const VeriExpression *>(args->At(i))->GetNamedFormal();
        for (unsigned j = 0; !given && args && j < args->Size(); j++) {
            const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(j));
            given = arg && Strings::equal(arg->GetNamedFormal(), formal->Name()) && arg->GetConnection();
        }
        if (!given) VeriVarUsageState::Error(formal, "no associated actual for formal '%s'", formal->Name());
    }
}

} // namespace

void VeriFunctionCall::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriIdDef *function = _func_name ? _func_name->GetId() : nullptr;
    if (VeriVarUsage::AssertionDeclaration(function)) {
        VeriVarUsage::CallOfDeclaration(function, _args, this, context, kind);
        return;
    }
    // An automatic function has no value in the preponed region, where a sampled value is taken.
    if (VeriVarUsageState::sampled_value_depth && function && function->IsFunction() && function->IsAutomatic() &&
        VeriNode::IsSystemVerilog2009())
        _func_name->Warning("reference of automatic function '%s' is not allowed in %s", function->Name(),
                            "sampled value function");
    // A method call reads its object (the prefix of the name).
    if (_func_name && _func_name->GetPrefix()) VeriVarUsage::Expr(_func_name->GetPrefix(), context, VAR_USAGE_PARTIAL_READ);
    VeriVarUsage::CheckCalledMember(_func_name, context);
    const Array *formals = function ? function->GetPortIds() : nullptr;
    if (InAssertion(context) && function && function->IsFunction()) CheckAssertionCallArguments(*this, function);
    const unsigned in_checker = InChecker(VeriNode::_present_scope);
    if ((kind == VAR_USAGE_CONTINUOUS_READ || kind == VAR_USAGE_EVENT || in_checker) && function && function->IsFunction())
        CheckWritingFormals(*this, function, kind, in_checker);
    VeriVarUsage::CallArguments(_args, formals, context);
    // A method of a class with parameters, or a function of an interface port, is left unbound
    // by resolution: its formals are matched here.
    if (!function && _func_name && _func_name->GetClassId() == ID_VeriSelectedName)
        CheckUnboundCallFormals(VeriVarUsage::MemberOfOpenType(static_cast<const VeriSelectedName *>(_func_name)), _args);
}

namespace {

// Whether the name (with or without its '$') is one of the names.
template <size_t N>
unsigned IsOneOf(const char *name, const char *const (&names)[N])
{
    if (!name) return 0;
    if (*name == '$') name++;
    for (const char *known : names)
        if (Strings::equal(name, known)) return 1;
    return 0;
}

// $past, $rose, $fell, $stable, $changed, $sampled and their global-clock forms.
unsigned IsSampledValueFunction(const char *name)
{
    static const char *const names[] = {"past", "rose", "fell", "stable", "changed", "sampled",
                                        "past_gclk", "rose_gclk", "fell_gclk", "stable_gclk", "changed_gclk",
                                        "future_gclk", "rising_gclk", "falling_gclk", "steady_gclk", "changing_gclk"};
    return IsOneOf(name, names);
}

// The queries that ask the type of their arguments, not their values.
unsigned IsTypeQueryFunction(const char *name)
{
    static const char *const names[] = {"bits", "dimensions", "high", "increment", "left", "low",
                                        "right", "size", "typename", "typeof", "unpacked_dimensions"};
    return IsOneOf(name, names);
}

// The functions that write their first argument: a seed, read first, or the target of
// $cast, only written (3); 2 when a constant first argument is only read.
unsigned WritesFirstArgument(const char *name)
{
    static const char *const written[] = {"dist_chi_square", "dist_exponential", "dist_poisson",
                                          "dist_uniform", "dist_erlang", "dist_normal", "dist_t"};
    static const char *const written_unless_constant[] = {"arandom", "rdist_chi_square", "rdist_exponential",
                                                          "rdist_poisson", "rdist_uniform", "rdist_erlang",
                                                          "rdist_normal", "rdist_t"};
    static const char *const random[] = {"random"};
    if (Strings::equal(name, "cast")) return 3;
    if (IsOneOf(name, written) || (VeriNode::IsAms() && IsOneOf(name, random))) return 1;
    return IsOneOf(name, written_unless_constant) ? 2 : 0;
}

} // namespace

void VeriSystemFunctionCall::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const char *name = GetName();
    const unsigned sampled = IsSampledValueFunction(name);
    // A disable condition is evaluated apart from the clock of its property: a sampled-value
    // function there names its own clock.
    if (kind == VAR_USAGE_DISABLE_CONDITION) {
        static const char *const edges[] = {"fell", "rose", "stable", "changed"};
        static const char *const past[] = {"past"};
        const unsigned count = GetArguments() ? GetArguments()->Size() : 0;
        if ((IsOneOf(name, edges) && count != 2) || (IsOneOf(name, past) && count != 4)) {
            char *text = Strings::concat("$", name);
            VeriVarUsageState::Error(this, "explicit clocking event must be specified for '%s' in disable iff condition",
                                     text);
            Strings::free(text);
        }
    }
    // A node alias is made once, before the analog simulation starts.
    static const char *const aliases[] = {"analog_node_alias", "analog_port_alias"};
    if (IsOneOf(name, aliases) && !(context && context->Has(Ctx::ANALOG) && context->Has(Ctx::INITIAL))) {
        char *text = Strings::concat("$", name);
        VeriVarUsageState::Error(this, "System function '%s' cannot be used outside %s", text, "the analog initial block");
        Strings::free(text);
    }
    VeriVarUsageGuard<unsigned> depth(VeriVarUsageState::sampled_value_depth,
                                      VeriVarUsageState::sampled_value_depth + sampled);
    const Array *args = GetArguments();
    if (IsTypeQueryFunction(name)) {
        VeriVarUsage::Exprs(args, context, VAR_USAGE_TYPE_OPERAND);
        return;
    }
    const unsigned writes = WritesFirstArgument(name);
    for (unsigned i = writes == 3 ? 1 : 0; args && i < args->Size(); i++)
        VeriVarUsage::Expr(static_cast<VeriExpression *>(args->At(i)), context, VAR_USAGE_READ);
    VeriExpression *first = args && args->Size() ? static_cast<VeriExpression *>(args->At(0)) : nullptr;
    if (first && writes && !(writes == 2 && first->IsConstExpr()))
        VeriVarUsage::Expr(first, context, context ? VAR_USAGE_BLOCKING_WRITE : VAR_USAGE_CONCURRENT_WRITE);
}

// An array method with a with clause: the method call reads its array, the with expression
// what it names besides the iterators.
void VeriWithExpr::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(_left, context, kind);
    VeriVarUsage::Expr(_with_expr, context, kind);
}

void VeriEventExpression::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    const unsigned edge = GetEdge();
    VeriVarUsage::Expr(GetExpr(), context, edge ? VAR_USAGE_READ : kind);
    VeriVarUsage::Expr(GetIffCondition(), context, edge ? VAR_USAGE_READ : kind);
}

void VeriDelayOrEventControl::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(GetDelayControl(), context, kind);
    VeriVarUsage::Expr(GetRepeatCount(), context, kind);
    const Array *events = GetEventControl();
    if (events && context && context->Has(Ctx::INITIAL)) VeriVarUsageState::in_initial_event_control = 1;
    VeriVarUsage::Exprs(events, context, kind);
}

void VeriPortConnect::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsageGuard<unsigned> in_connection(VeriVarUsageState::in_port_connection, 1);
    VeriVarUsage::Expr(_connection, context, kind);
}

void VeriRange::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    // The right bound of a delay or repetition range may be '$', and so may either bound of
    // a range in an 'inside' set.
    if (kind == VAR_USAGE_SEQUENCE_COUNT || kind == VAR_USAGE_INSIDE_OPERAND) {
        VeriVarUsage::Expr(_left, context, kind);
        VeriVarUsage::Expr(_right, context, kind == VAR_USAGE_INSIDE_OPERAND ? kind : (unsigned)VAR_USAGE_SEQUENCE_RANGE_BOUND);
        return;
    }
    VeriVarUsage::Expr(_left, context, OperandKind(kind));
    VeriVarUsage::Expr(_right, context, OperandKind(kind));
}
