// RTL elaboration of sequences and properties into SVA cells: every sequence or property
// operator becomes one cell on the one-bit nets of its operands, repetition and delay ranges
// travel as the cell attributes "sva:low" and "sva:high", clocking events become
// sva_posedge/sva_event_or nets and clock their operand through sva_at. Any other operand is
// evaluated as an expression and reduced to one bit. Property and sequence instances are
// expanded with their formals standing for the actuals.
#include <cstdio>

#include "Array.h"
#include "DesignObj.h"
#include "Instance.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriDataFlow.h"
#include "VeriElab_SysTasks.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_Elab.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

// The SVA clock in force (the event net of the innermost clocked sequence or assertion) and
// whether a property body is being elaborated; both restored by their setters.
Net *s_clock = nullptr;
unsigned s_in_property = 0;
// Clocking events elaborated so far (a property clocked inside counts them up).
unsigned s_events = 0;
// Nesting of operators and instances under elaboration: deeper ones are refused.
unsigned s_depth = 0;
constexpr unsigned kMaxDepth = 2000;

enum SvaKind : unsigned {
    SVA_POSEDGE = 87, SVA_NOT = 88, SVA_FIRST_MATCH = 89, SVA_CONSEC_REPEAT = 92, SVA_NON_CONSEC_REPEAT = 93,
    SVA_GOTO_REPEAT = 94, SVA_MATCH_ITEM_TRIGGER = 95, SVA_AND = 96, SVA_OR = 97, SVA_SEQ_AND = 98, SVA_SEQ_OR = 99, SVA_EVENT_OR = 100,
    SVA_OVERLAPPED_IMPL = 101, SVA_NON_OVERLAPPED_IMPL = 102, SVA_OVERLAPPED_FOLLOWED_BY = 103,
    SVA_NON_OVERLAPPED_FOLLOWED_BY = 104, SVA_INTERSECT = 105, SVA_THROUGHOUT = 106, SVA_WITHIN = 107,
    SVA_AT = 108, SVA_DISABLE_IFF = 109, SVA_SEQ_CONCAT = 116, SVA_STRONG = 120, SVA_WEAK = 121,
    SVA_NEXTTIME = 122, SVA_S_NEXTTIME = 123, SVA_ALWAYS = 124, SVA_S_ALWAYS = 125, SVA_S_EVENTUALLY = 126,
    SVA_EVENTUALLY = 127, SVA_UNTIL = 128, SVA_S_UNTIL = 129, SVA_UNTIL_WITH = 130, SVA_S_UNTIL_WITH = 131,
    SVA_IMPLIES = 132, SVA_IFF = 133, SVA_ACCEPT_ON = 134, SVA_REJECT_ON = 135, SVA_SYNC_ACCEPT_ON = 136,
    SVA_SYNC_REJECT_ON = 137,
};

// The binary operators that have a cell of their own, by token.
unsigned BinaryKind(unsigned oper, unsigned property)
{
    switch (oper) {
    case VERI_AT: return SVA_AT;
    case VERI_DISABLE: return SVA_DISABLE_IFF;
    case VERI_IFF: return SVA_IFF;
    case VERI_OVERLAPPED_IMPLICATION: return SVA_OVERLAPPED_IMPL;
    case VERI_NON_OVERLAPPED_IMPLICATION: return SVA_NON_OVERLAPPED_IMPL;
    case VERI_OVERLAPPED_FOLLOWED_BY: return SVA_OVERLAPPED_FOLLOWED_BY;
    case VERI_NON_OVERLAPPED_FOLLOWED_BY: return SVA_NON_OVERLAPPED_FOLLOWED_BY;
    case VERI_INTERSECT: return SVA_INTERSECT;
    case VERI_THROUGHOUT: return SVA_THROUGHOUT;
    case VERI_WITHIN: return SVA_WITHIN;
    case VERI_ACCEPT_ON: return SVA_ACCEPT_ON;
    case VERI_REJECT_ON: return SVA_REJECT_ON;
    case VERI_SYNC_ACCEPT_ON: return SVA_SYNC_ACCEPT_ON;
    case VERI_SYNC_REJECT_ON: return SVA_SYNC_REJECT_ON;
    case VERI_IMPLIES: return SVA_IMPLIES;
    case VERI_UNTIL: return SVA_UNTIL;
    case VERI_S_UNTIL: return SVA_S_UNTIL;
    case VERI_UNTIL_WITH: return SVA_UNTIL_WITH;
    case VERI_S_UNTIL_WITH: return SVA_S_UNTIL_WITH;
    case VERI_AND: return property ? SVA_AND : SVA_SEQ_AND;
    case VERI_OR: return property ? SVA_OR : SVA_SEQ_OR;
    // The analysis tells sequence and property 'and' and 'or' apart.
    case VERI_SYS_CALL_AND_1346: return SVA_SEQ_AND;
    case VERI_SYS_CALL_AND_1347: return SVA_AND;
    case VERI_SYS_CALL_OR_1348: return SVA_SEQ_OR;
    case VERI_SYS_CALL_OR_1349: return SVA_OR;
    default: return 0;
    }
}

unsigned RepeatKind(unsigned oper)
{
    switch (oper) {
    case VERI_CONSECUTIVE_REPEAT: return SVA_CONSEC_REPEAT;
    case VERI_NON_CONSECUTIVE_REPEAT: return SVA_NON_CONSEC_REPEAT;
    case VERI_GOTO_REPEAT: return SVA_GOTO_REPEAT;
    default: return 0;
    }
}

// The property operators with an optional cycle range: the range is the left operand.
unsigned RangedKind(unsigned oper)
{
    switch (oper) {
    case VERI_ALWAYS: return SVA_ALWAYS;
    case VERI_NEXTTIME: return SVA_NEXTTIME;
    case VERI_S_NEXTTIME: return SVA_S_NEXTTIME;
    case VERI_EVENTUALLY: return SVA_EVENTUALLY;
    case VERI_S_ALWAYS: return SVA_S_ALWAYS;
    case VERI_S_EVENTUALLY: return SVA_S_EVENTUALLY;
    default: return 0;
    }
}

unsigned UnaryKind(unsigned oper)
{
    switch (oper) {
    case VERI_NOT: return SVA_NOT;
    case VERI_FIRST_MATCH: return SVA_FIRST_MATCH;
    case VERI_STRONG: return SVA_STRONG;
    case VERI_WEAK: return SVA_WEAK;
    default: return 0;
    }
}

unsigned Oper(const VeriExpression *expr) { return expr->OperType() & 0xfffu; }

// Whether the expression is a property rather than a sequence: it holds a property operator.
// Left operands are looked into to a bounded depth.
unsigned IsProperty(const VeriExpression *expr, unsigned depth = 0)
{
    for (unsigned guard = 0; expr && guard < kMaxDepth && depth < kMaxDepth; guard++) {
        const unsigned cls = expr->GetClassId();
        if (cls == ID_VeriClockedSequence) {
            expr = expr->GetArg();
            continue;
        }
        if (cls == ID_VeriUnaryOperator)
            return Oper(expr) == VERI_NOT || Oper(expr) == VERI_STRONG || Oper(expr) == VERI_WEAK || RangedKind(Oper(expr));
        if (cls != ID_VeriBinaryOperator) return 0;
        const unsigned oper = Oper(expr);
        if (oper == VERI_SYS_CALL_AND_1347 || oper == VERI_SYS_CALL_OR_1349) return 1;
        if (RangedKind(oper) || (BinaryKind(oper, 1) && oper != VERI_INTERSECT && oper != VERI_THROUGHOUT &&
                                 oper != VERI_WITHIN && oper != VERI_AND && oper != VERI_OR && oper != VERI_AT &&
                                 oper != VERI_SYS_CALL_AND_1346 && oper != VERI_SYS_CALL_OR_1348))
            return 1;
        if (oper != VERI_AND && oper != VERI_OR) return 0;
        if (IsProperty(expr->GetLeft(), depth + guard + 1)) return 1;
        expr = expr->GetRight();
    }
    return 0;
}

void SetRange(Net *out, long long low, long long high, unsigned unbounded)
{
    Instance *cell = out ? out->Driver() : nullptr;
    if (!cell) return;
    char text[32];
    snprintf(text, sizeof text, "%lld", low);
    cell->AddAtt(new Att("sva:low", text));
    if (unbounded) {
        cell->AddAtt(new Att("sva:high", "$"));
        return;
    }
    snprintf(text, sizeof text, "%lld", high);
    cell->AddAtt(new Att("sva:high", text));
}

// The bounds of a count, a delay or a cycle range; an error for a bound that is not a
// constant, negative, or above a bounded high bound. Defaults (no range) are the caller's.
void Bounds(const VeriExpression *range, long long *low, long long *high, unsigned *unbounded)
{
    *low = *high = 1;
    *unbounded = 0;
    if (!range) return;
    if (range->IsRange()) {
        const VeriExpression *left = range->GetLeft(), *right = range->GetRight();
        const unsigned token = range->GetRangeToken();
        if (!left && !right) {
            // [*] and [+]: from 0 or 1 on, unbounded.
            *low = token == VERI_PLUS ? 1 : 0;
            *unbounded = 1;
            return;
        }
        if (left && !elab_util::ConstantInteger(left, low)) {
            left->Error("constant expression is required here");
            *low = 1;
        }
        if (right && right->IsDollar()) {
            *unbounded = 1;
        } else if (right && !elab_util::ConstantInteger(right, high)) {
            right->Error("constant expression is required here");
            *high = 1;
        } else if (!right) {
            *high = *low;
        }
    } else if (range->IsDollar()) {
        *unbounded = 1;
    } else if (!elab_util::ConstantInteger(range, low)) {
        range->Error("constant expression is required here");
        *low = *high = 1;
        return;
    } else {
        *high = *low;
    }
    if (*low < 0 || (!*unbounded && *high < 0)) {
        range->Error("expression cannot be negative");
        return;
    }
    if (!*unbounded && *low > *high) range->Error("cycle range must be ascending");
}

// Whether two clock nets stand for the same event: the same net or the same cells on the
// same signals (each clocking event is elaborated afresh).
unsigned SameEvent(Net *a, Net *b)
{
    if (a == b) return 1;
    Set visited(POINTER_HASH, 8);
    return a && b && a->IsStructurallyEquivalent(b, &visited, 10);
}

// The operators whose operands must run on one clock.
unsigned NeedsOneClock(unsigned kind)
{
    switch (kind) {
    case SVA_INTERSECT: case SVA_THROUGHOUT: case SVA_WITHIN: case SVA_UNTIL: case SVA_S_UNTIL: case SVA_UNTIL_WITH:
    case SVA_S_UNTIL_WITH: case SVA_SEQ_AND: case SVA_SEQ_OR: case SVA_CONSEC_REPEAT: case SVA_NON_CONSEC_REPEAT:
    case SVA_GOTO_REPEAT: return 1;
    default: return 0;
    }
}

// A clock in force after the operands that differs from the clock in force before them.
void CheckOneClock(Net *before, const VeriTreeNode *at)
{
    if (before && s_clock && !SameEvent(before, s_clock)) at->Warning("illegal sequence operand for multi-clock sequence");
}

Net *Cell1(unsigned kind, Net *i, const VeriTreeNode *at)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    return netlist && i ? netlist->SvaUnary(kind, i, at->Linefile()) : nullptr;
}

Net *Cell2(unsigned kind, Net *a0, Net *a1, const VeriTreeNode *at)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    return netlist && a0 && a1 ? netlist->SvaBinary(kind, a0, a1, at->Linefile()) : nullptr;
}

// The one bit of an expression's value: its bit 0, a wider value OR-reduced.
Net *OneBit(const VeriExpression *expr, VeriDataFlow *flow)
{
    VeriNonConstVal *value = elab_util::Nets(expr->Evaluate(0, flow, nullptr, nullptr));
    if (!value || !value->Size()) {
        delete value;
        return nullptr;
    }
    Net *net = value->GetNet(0);
    for (unsigned bit = 1; bit < value->Size(); bit++) net = expr->OrNets(net, value->GetNet(bit));
    delete value;
    return net;
}

Net *SvaNet(const VeriExpression *expr, VeriDataFlow *flow);

// The formal an argument binds: by name in the declaration's scope, else by position.
VeriIdDef *FormalOf(const VeriIdDef *decl_id, const Array *formals, unsigned position, const VeriExpression **arg)
{
    if (const char *name = (*arg)->GetNamedFormal()) {
        const VeriScope *scope = decl_id->LocalScope();
        *arg = (*arg)->GetConnection();
        return scope ? scope->FindLocal(name) : nullptr;
    }
    return formals && position < formals->Size() ? static_cast<VeriIdDef *>(formals->At(position)) : nullptr;
}

// The property and sequence instances under expansion, innermost first. A property's frame
// holds the feedback net its recursive instances stand for (made by the first of them).
struct Expansion {
    VeriIdDef *id;
    Net *feedback;
    Expansion *outer;
};
Expansion *s_expanding = nullptr;

Expansion *ExpansionOf(const VeriIdDef *id)
{
    for (Expansion *e = s_expanding; e; e = e->outer)
        if (e->id == id) return e;
    return nullptr;
}

// Whether the actual at position of a recursive instance of property passes the property's
// own formal at that position down unchanged, through the formals of the instances between.
unsigned PassesFormal(const VeriExpression *actual, const VeriIdDef *property, unsigned position)
{
    const VeriIdDef *name = actual ? actual->GetReferencedId() : nullptr;
    for (const Expansion *e = s_expanding; name && e; e = e->outer) {
        const VeriModuleItem *decl = e->id->GetModuleItem();
        const Array *formals = decl ? decl->GetPorts() : nullptr;
        if (!formals || !formals->Size()) continue;
        if (e->id == property) return position < formals->Size() && formals->At(position) == name;
        unsigned found = 0;
        for (unsigned k = 0; !found && k < formals->Size(); k++) found = formals->At(k) == name;
        if (!found) return 0;
        const VeriExpression *bound = name->GetActualType();
        name = bound ? bound->GetReferencedId() : nullptr;
    }
    return name ? 1 : 0;
}

// A recursive instance of a property under expansion: the declaration's feedback net (made
// by the first such instance; the outermost instance drives it with its result), when every
// actual passes the matching formal down unchanged; else null with the error.
Net *Feedback(const VeriExpression *at, Expansion *property, const Array *args)
{
    const VeriModuleItem *decl = property->id->GetModuleItem();
    const Array *formals = decl->GetPorts();
    for (unsigned i = 0; args && i < args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        if (!arg) continue;
        unsigned position = i;
        if (arg->GetNamedFormal()) {
            const VeriIdDef *formal = FormalOf(property->id, formals, i, &arg);
            for (unsigned k = 0; formals && k < formals->Size(); k++)
                if (formals->At(k) == formal) position = k;
        }
        if (!PassesFormal(arg, property->id, position)) {
            at->Error("illegal actual arguments passed in recursive property '%s'", property->id->Name());
            return nullptr;
        }
    }
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!property->feedback && netlist) property->feedback = netlist->AddNet(new Net(nullptr, at->Linefile()));
    return property->feedback;
}

// A property or sequence instance: its body with each formal standing for its actual (a
// formal without actual reads its default). The clock in force before the body is its own
// again afterwards. A property instance inside its own body is not expanded again: it
// stands for the outer instance's result, through a feedback net.
Net *Expand(const VeriExpression *at, VeriIdDef *id, const Array *args, VeriDataFlow *flow)
{
    const VeriModuleItem *decl = id->GetModuleItem();
    if (decl && decl->GetClassId() == ID_VeriPropertyDecl)
        if (Expansion *outer = ExpansionOf(id)) return Feedback(at, outer, args);
    const VeriExpression *body = decl ? decl->GetPropertySpec() : nullptr;
    if (!body) {
        at->RefuseEvaluation("this property or sequence instance");
        return nullptr;
    }
    const Array *locals = static_cast<const VeriPropertyDecl *>(decl)->GetDecls();
    if (locals && locals->Size()) {
        at->RefuseEvaluation("a property or sequence with local variables");
        return nullptr;
    }
    const Array *formals = decl->GetPorts();
    const unsigned count = formals ? formals->Size() : 0;
    Array saved(count ? count : 1), bound(count ? count : 1);
    for (unsigned i = 0; i < count; i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        saved.InsertLast(formal ? formal->GetActualType() : nullptr);
        bound.InsertLast(formal ? formal->GetInitialValue() : nullptr);
    }
    for (unsigned i = 0; args && i < args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        if (!arg) continue;
        VeriIdDef *formal = FormalOf(id, formals, i, &arg);
        if (!formal) {
            at->RefuseEvaluation("this argument of a property or sequence instance");
            return nullptr;
        }
        for (unsigned k = 0; k < count; k++)
            if (formals->At(k) == formal && arg && !arg->IsPortOpen()) bound.Insert(k, const_cast<VeriExpression *>(arg));
    }
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        if (formal) formal->SetActualType(static_cast<VeriExpression *>(bound.At(i)));
    }
    VeriScope *outer = VeriNode::_present_scope;
    if (id->LocalScope()) VeriNode::_present_scope = id->LocalScope();
    Net *clock = s_clock;
    const unsigned in_property = s_in_property;
    s_in_property = 1;
    Expansion expansion = {id, nullptr, s_expanding};
    s_expanding = &expansion;
    Net *net = SvaNet(body, flow);
    s_expanding = expansion.outer;
    if (expansion.feedback && net) net = net->Merge(expansion.feedback);
    s_in_property = in_property;
    s_clock = clock;
    VeriNode::_present_scope = outer;
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        if (formal) formal->SetActualType(static_cast<VeriExpression *>(saved.At(i)));
    }
    return net;
}

// A clocking event as one net: each edge term an sva_posedge of its bit (the inverse for a
// falling edge), an 'edge' term the event-or of the bit and its inverse, a level term the
// event-or of its bits; the terms joined by event-or. A constant event gives no net.
Net *EventNet(const VeriExpression *event, VeriDataFlow *flow, unsigned in_assertion)
{
    Array terms(2);
    if (event->IsDelayOrEventControl()) {
        const Array *list = event->GetEventControl();
        for (unsigned i = 0; list && i < list->Size(); i++) terms.InsertLast(list->At(i));
    } else {
        terms.InsertLast(const_cast<VeriExpression *>(event));
    }
    // 'or' operands are terms of their own.
    for (unsigned i = 0; i < terms.Size(); i++) {
        const VeriExpression *term = static_cast<const VeriExpression *>(terms.At(i));
        if (term && term->GetClassId() == ID_VeriBinaryOperator && Oper(term) == VERI_OR) {
            terms.Insert(i, term->GetLeft());
            terms.InsertLast(term->GetRight());
            i--;
        }
    }
    Net *result = nullptr;
    unsigned constant = 0;
    for (unsigned i = 0; i < terms.Size(); i++) {
        const VeriExpression *term = static_cast<const VeriExpression *>(terms.At(i));
        if (!term) continue;
        const unsigned is_event = term->GetClassId() == ID_VeriEventExpression;
        const unsigned edge = is_event ? term->GetEdge() : 0;
        const VeriExpression *signal = is_event ? term->GetExpr() : term;
        if (!edge && signal && signal->GetClassId() == ID_VeriSystemFunctionCall &&
            signal->GetFunctionType() == VERI_SYS_CALL_GLOBAL_CLOCK) {
            // The event of the global clocking, which may not itself be the global clock.
            static unsigned s_in_global = 0;
            const VeriExpression *global = s_in_global ? nullptr : elab_sva::GlobalClockingEvent();
            if (!global) {
                signal->Error("global clocking referenced without declaration");
                return nullptr;
            }
            s_in_global = 1;
            Net *net = EventNet(global, flow, in_assertion);
            s_in_global = 0;
            if (!net) return nullptr;
            result = result ? Cell2(SVA_EVENT_OR, result, net, term) : net;
            continue;
        }
        VeriNonConstVal *nets = signal ? elab_util::Nets(signal->Evaluate(0, nullptr, nullptr, nullptr)) : nullptr;
        if (!nets) {
            if (MessagePrinter::ErrorCount()) return nullptr;
            continue;
        }
        if (nets->IsConstant()) {
            constant = 1;
            delete nets;
            continue;
        }
        Net *net = nullptr;
        if (const VeriExpression *iff = term->GetIffCondition()) {
            // The clock gated by a latch of the condition, open while the clock is low.
            if (edge && nets->Size() > 1) {
                const VeriIdDef *id = signal->GetReferencedId();
                term->Warning("edge of vector '%s' is only sensitive to the least significant bit", id ? id->Name() : "");
            }
            Net *enable = elab_stmt::ConditionOf(iff, flow);
            Netlist *netlist = VeriNode::PresentNetlist();
            if (!enable || !netlist) {
                delete nets;
                return nullptr;
            }
            Net *bit = nets->GetNet(0);
            Net *latch = netlist->Dlatch(enable, term->InvertNet(bit), VeriNode::X(), VeriNode::Gnd(), term->Linefile());
            Net *gated = latch ? term->AndNets(latch, bit) : nullptr;
            if (!gated) {
                delete nets;
                return nullptr;
            }
            if (Instance *gate = gated->Driver()) gate->AddAtt(new Att(" GATE_TYPE", "gated_clock"));
            delete nets;
            nets = new VeriNonConstVal(gated);
        }
        if (edge == VERI_POSEDGE || edge == VERI_NEGEDGE) {
            Net *bit = nets->GetNet(0);
            net = Cell1(SVA_POSEDGE, edge == VERI_NEGEDGE ? term->InvertNet(bit) : bit, term);
        } else if (edge == VERI_EDGE) {
            net = Cell2(SVA_EVENT_OR, nets->GetNet(0), term->InvertNet(nets->GetNet(0)), term);
        } else {
            net = nets->GetNet(0);
            for (unsigned bit = 1; bit < nets->Size(); bit++) net = Cell2(SVA_EVENT_OR, net, nets->GetNet(bit), term);
        }
        delete nets;
        if (!net) return nullptr;
        result = result ? Cell2(SVA_EVENT_OR, result, net, term) : net;
    }
    if (!result && constant) {
        event->Warning("constant expression cannot be used as event expression");
        if (in_assertion) event->Warning("unsatisfiable sequence in assertion");
    }
    return result;
}

unsigned IsAtOutput(const Net *net)
{
    const Instance *cell = net ? net->Driver() : nullptr;
    return cell && cell->Type() == SVA_AT;
}

// A property operator with an optional cycle range (the range before the property): the
// cell of its kind with the range's bounds; without a range nexttime forms take 1 and 1,
// the others 0 and an unbounded high bound.
Net *Ranged(const VeriExpression *expr, const VeriExpression *range, const VeriExpression *body, VeriDataFlow *flow)
{
    const unsigned oper = Oper(expr), kind = RangedKind(oper);
    if (!body) {
        body = range;
        range = nullptr;
    }
    Net *out = Cell1(kind, body ? SvaNet(body, flow) : nullptr, expr);
    long long low = 0, high = 0;
    unsigned unbounded = 0;
    if (range) {
        Bounds(range, &low, &high, &unbounded);
        if (unbounded && kind != SVA_ALWAYS && kind != SVA_S_EVENTUALLY)
            range->Error("unbounded range is not allowed with %s operator", VeriNode::PrintToken(oper));
    } else if (kind == SVA_NEXTTIME || kind == SVA_S_NEXTTIME) {
        low = high = 1;
    } else {
        unbounded = 1;
    }
    SetRange(out, low, high, unbounded);
    return out;
}

Net *Binary(const VeriExpression *expr, VeriDataFlow *flow)
{
    const unsigned oper = Oper(expr);
    const VeriExpression *left = expr->GetLeft(), *right = expr->GetRight();
    if (const unsigned kind = RepeatKind(oper)) {
        Net *entry = s_clock;
        Net *seq = left ? SvaNet(left, flow) : nullptr;
        if (seq) CheckOneClock(entry, expr);
        Net *out = Cell1(kind, seq, expr);
        long long low, high;
        unsigned unbounded;
        Bounds(right, &low, &high, &unbounded);
        SetRange(out, low, high, unbounded);
        return out;
    }
    if (RangedKind(oper)) return Ranged(expr, left, right, flow);
    const unsigned kind = BinaryKind(oper, IsProperty(left) || IsProperty(right));
    if (!kind) return OneBit(expr, flow);
    Net *before = s_clock;
    Net *a0 = left ? SvaNet(left, flow) : nullptr;
    Net *after_left = s_clock;
    Net *a1 = a0 && right ? SvaNet(right, flow) : nullptr;
    // A left operand clocked apart leaves its clock in force: a right operand without a clock
    // of its own is clocked by it.
    if (a1 && NeedsOneClock(kind)) CheckOneClock(before, expr);
    if (a1 && after_left && after_left != before && !IsAtOutput(a1) && kind != SVA_AT)
        a1 = Cell2(SVA_AT, after_left, a1, expr);
    return Cell2(kind, a0, a1, expr);
}

Net *Concat(const VeriExpression *expr, VeriDataFlow *flow)
{
    const VeriExpression *left = expr->GetLeft(), *right = expr->GetRight();
    Net *entry = s_clock;
    Net *a0 = left ? SvaNet(left, flow) : VeriNode::Pwr();
    Net *a1 = a0 && right ? SvaNet(right, flow) : (right ? nullptr : VeriNode::Pwr());
    Net *out = Cell2(SVA_SEQ_CONCAT, a0, a1, expr);
    long long low, high;
    unsigned unbounded;
    const VeriExpression *delay = expr->GetCycleDelayRange();
    Bounds(delay, &low, &high, &unbounded);
    // Across a change of clock only ##0 and ##1 join the two sides.
    if (out && (unbounded || low != high || high > 1)) CheckOneClock(entry, delay ? delay : expr);
    SetRange(out, low, high, unbounded);
    return out;
}

// A sequence with match items: the sequence's match triggers them, through a
// sva_match_item_trigger cell whose output stands for the sequence. Subroutine calls are
// elaborated as statements; an item that assigns a variable is refused (local variables
// have no nets here).
Net *MatchItems(const VeriExpression *expr, VeriDataFlow *flow)
{
    const VeriExpression *sequence = expr->GetArg();
    Net *match = sequence ? SvaNet(sequence, flow) : nullptr;
    Net *trigger = match ? Cell1(SVA_MATCH_ITEM_TRIGGER, match, sequence) : nullptr;
    if (!trigger) return match;
    const Array *items = static_cast<const VeriAssignInSequence *>(expr)->GetAssignments();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriStatement *item = static_cast<const VeriStatement *>(items->At(i));
        if (!item) continue;
        VeriDataFlow child(flow, nullptr, nullptr, 0);
        item->ElaborateInDataFlow(&child);
        if (MessagePrinter::ErrorCount()) return nullptr;
        if (child.OwnValues()->Size()) {
            elab_stmt::Refuse(item, "an assignment in a sequence match item");
            return nullptr;
        }
    }
    return trigger;
}

// A clocked sequence or property: its event becomes the clock in force for its operand,
// which is clocked through sva_at; the clock stays in force for what follows it.
Net *Clocked(const VeriExpression *expr, VeriDataFlow *flow)
{
    const VeriExpression *event = expr->GetClockingEvent(), *body = expr->GetArg();
    if (!event || !body) return nullptr;
    Net *clock = EventNet(event, flow, 1);
    if (!clock) return nullptr;
    s_clock = clock;
    s_events++;
    Net *net = SvaNet(body, flow);
    return net ? Cell2(SVA_AT, clock, net, expr) : nullptr;
}

Net *SvaNet(const VeriExpression *expr, VeriDataFlow *flow)
{
    if (!expr || MessagePrinter::ErrorCount()) return nullptr;
    if (s_depth >= kMaxDepth || !VeriNode::StackHasRoom()) {
        expr->RefuseEvaluation("a property nested this deep");
        return nullptr;
    }
    struct Depth {
        Depth() { s_depth++; }
        ~Depth() { s_depth--; }
    } depth;
    switch (expr->GetClassId()) {
    case ID_VeriClockedSequence: return Clocked(expr, flow);
    case ID_VeriSequenceConcat: return Concat(expr, flow);
    case ID_VeriAssignInSequence: return MatchItems(expr, flow);
    case ID_VeriBinaryOperator: return Binary(expr, flow);
    case ID_VeriUnaryOperator: {
        if (RangedKind(Oper(expr))) return Ranged(expr, nullptr, expr->GetArg(), flow);
        const unsigned kind = UnaryKind(Oper(expr));
        if (!kind) return OneBit(expr, flow);
        return Cell1(kind, expr->GetArg() ? SvaNet(expr->GetArg(), flow) : nullptr, expr);
    }
    case ID_VeriIdRef: {
        VeriIdDef *id = expr->GetReferencedId();
        const VeriModuleItem *decl = id ? id->GetModuleItem() : nullptr;
        if (decl && (decl->GetClassId() == ID_VeriPropertyDecl || decl->GetClassId() == ID_VeriSequenceDecl))
            return Expand(expr, id, nullptr, flow);
        // A formal stands for its actual, read with the caller's bindings.
        if (id && id->IsSeqPropertyFormal() && id->GetActualType()) {
            VeriExpression *actual = id->GetActualType();
            id->SetActualType(nullptr);
            Net *net = SvaNet(actual, flow);
            id->SetActualType(actual);
            return net;
        }
        return OneBit(expr, flow);
    }
    case ID_VeriSelectedName: {
        // The end points of a sequence instance: a cell of its kind on the sequence's net.
        const char *suffix = expr->GetSuffix();
        const unsigned kind = Strings::equal(suffix, "ended")       ? 90u
                              : Strings::equal(suffix, "matched")   ? 91u
                              : Strings::equal(suffix, "triggered") ? 119u
                                                                    : 0u;
        const VeriExpression *prefix = expr->GetPrefix();
        const VeriExpression *called = prefix && prefix->GetClassId() == ID_VeriFunctionCall ? prefix->GetPrefix() : prefix;
        const VeriIdDef *id = called ? called->GetReferencedId() : nullptr;
        const VeriModuleItem *decl = id ? id->GetModuleItem() : nullptr;
        if (!kind || !decl || decl->GetClassId() != ID_VeriSequenceDecl) return OneBit(expr, flow);
        return Cell1(kind, SvaNet(prefix, flow), expr);
    }
    case ID_VeriSystemFunctionCall:
        // The global clock in a property: the event of the unit's global clocking.
        if (expr->GetFunctionType() == VERI_SYS_CALL_GLOBAL_CLOCK) {
            const VeriExpression *event = elab_sva::GlobalClockingEvent();
            if (!event) {
                expr->Error("global clocking referenced without declaration");
                return nullptr;
            }
            return EventNet(event, flow, 1);
        }
        return OneBit(expr, flow);
    case ID_VeriFunctionCall: {
        const VeriExpression *prefix = expr->GetPrefix();
        VeriIdDef *id = prefix ? prefix->GetReferencedId() : nullptr;
        const VeriModuleItem *decl = id ? id->GetModuleItem() : nullptr;
        if (decl && (decl->GetClassId() == ID_VeriPropertyDecl || decl->GetClassId() == ID_VeriSequenceDecl))
            return Expand(expr, id, expr->GetArguments(), flow);
        return OneBit(expr, flow);
    }
    default: return OneBit(expr, flow);
    }
}

} // namespace

Net *elab_sva::Clock() { return s_clock; }
unsigned elab_sva::InProperty() { return s_in_property; }

Net *elab_sva::Property(const VeriExpression *property, Net *clock, VeriDataFlow *flow, unsigned *clocked)
{
    const unsigned events = s_events;
    Net *outer_clock = s_clock;
    const unsigned outer_in_property = s_in_property;
    s_clock = clock;
    s_in_property = 1;
    Net *net = SvaNet(property, flow);
    Net *last = s_clock;
    s_clock = outer_clock;
    s_in_property = outer_in_property;
    // An unclocked property takes the assertion's clock.
    if (net && clock && last == clock && !IsAtOutput(net)) net = Cell2(SVA_AT, clock, net, property);
    if (clocked) *clocked = clock || s_events != events;
    return net;
}

Net *elab_sva::EventNet(const VeriExpression *event, VeriDataFlow *flow) { return ::EventNet(event, flow, 1); }
