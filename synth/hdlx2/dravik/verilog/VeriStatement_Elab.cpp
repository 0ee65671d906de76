// RTL elaboration of procedural statements into the data flow of their process:
// assignments replace flow values, if and case run their branches in child flows merged as
// multiplexers (or, under an edge-tested condition, as asynchronous controls of registers),
// event controls give the process its edges, loops unroll with their limits, break and
// continue jump. Chains of else-if and case items are walked in loops; other nesting is
// bounded. Statements not built yet are refused with a message, never elaborated wrongly.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriDataFlow.h"
#include "VeriElab_Fsm.h"
#include "VeriElab_SysTasks.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_Elab.h"
#include "VeriTokenGroups.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriVisitor.h"

namespace {

// Statements nest at most this deep (else-if chains and case items do not count), and no
// deeper than the thread's stack has room for: a statement nested in another leaves a
// generate construct's room above the stack's bound for its expressions, so that a deep nest
// is refused as statements.
constexpr unsigned kMaxNesting = 2000;
unsigned s_nesting = 0;

class NestingGuard {
public:
    explicit NestingGuard(const VeriTreeNode *at)
        : _entered(s_nesting < kMaxNesting && (s_nesting ? VeriNode::StackHasRoomForGenerate() : VeriNode::StackHasRoom()))
    {
        if (_entered) {
            s_nesting++;
        } else if (!elab_process::Stopped()) {
            at->Error("%s is not yet supported for synthesis", "statements nested this deeply");
        }
    }
    ~NestingGuard()
    {
        if (_entered) s_nesting--;
    }
    unsigned Entered() const { return _entered; }

private:
    unsigned _entered;
};

} // namespace

namespace elab_stmt {

unsigned Stopped(const VeriDataFlow *flow)
{
    return elab_process::Stopped() || (flow && flow->IsDead());
}

void Refuse(const VeriTreeNode *at, const char *what)
{
    at->Error("%s is not yet supported for synthesis", what);
}

int Context(unsigned size, unsigned is_signed)
{
    const int magnitude = (int)(size > 0x7fffffffu ? 0x7fffffffu : size);
    return is_signed ? -magnitude : magnitude;
}

unsigned IsFalse(const Net *net)
{
    return net == VeriNode::Gnd() || net == VeriNode::X() || net == VeriNode::Z();
}

// The one-bit condition of an expression in the flow; null after an error.
Net *ConditionOf(const VeriExpression *expr, VeriDataFlow *flow)
{
    return elab_util::ConditionNet(expr->Evaluate(0, flow, nullptr, nullptr), expr);
}

// A statement as the single statement of an unnamed block without declarations.
const VeriStatement *Unwrap(const VeriStatement *stmt)
{
    while (stmt && stmt->GetClassId() == ID_VeriSeqBlock && !stmt->GetId() && !stmt->GetLabel() &&
           (!stmt->GetDeclItems() || !stmt->GetDeclItems()->Size()) && stmt->GetStatements() &&
           stmt->GetStatements()->Size() == 1) {
        stmt = static_cast<const VeriStatement *>(stmt->GetStatements()->At(0));
    }
    return stmt;
}

// ---- Chains of branches ----

// Elaborates "if (c0) s0 else if (c1) s1 ... else last" with the conditions already known,
// merged back from the innermost: each else flow takes the merge of the branches after it
// (or, where the branches write different targets, all at once under exclusive selects).
// Every branch flow is a child of flow itself: the else flows before a branch hold nothing
// while it elaborates (the conditions were read first), and a chain of them would make each
// look-up walk all the branches before it.
void ElaborateChain(VeriDataFlow *flow, const std::vector<Branch> &branches, const VeriStatement *last,
                    const VeriTreeNode *from)
{
    std::vector<VeriDataFlow *> thens, elses;
    std::vector<Net *> conditions;
    VeriDataFlow *current = flow;
    // In a long chain each finished branch keeps only the bits it changed.
    const unsigned compact = VeriDataFlow::MayMergeExclusive((unsigned)branches.size() + 1);
    for (const Branch &b : branches) {
        if (Stopped(current)) break;
        if (b.condition == VeriNode::Pwr()) {
            last = b.stmt;
            break;
        }
        if (IsFalse(b.condition)) continue;
        VeriDataFlow *then_flow = new VeriDataFlow(flow, nullptr, nullptr, 0);
        if (compact) then_flow->KeepWrittenRuns();
        if (b.stmt) b.stmt->ElaborateInDataFlow(then_flow);
        if (compact) then_flow->CompactWrites();
        VeriDataFlow *else_flow = new VeriDataFlow(flow, nullptr, nullptr, 0);
        thens.push_back(then_flow);
        elses.push_back(else_flow);
        conditions.push_back(b.condition);
        current = else_flow;
    }
    if (compact && current != flow) current->KeepWrittenRuns();
    if (last && !Stopped(current)) last->ElaborateInDataFlow(current);
    if (compact && current != flow) current->CompactWrites();
    if (!thens.empty() && !elab_process::Stopped()) {
        Array flows((unsigned)thens.size() + 1);
        for (VeriDataFlow *t : thens) flows.InsertLast(t);
        flows.InsertLast(current);
        // Branches writing different targets: each branch is taken where its condition holds
        // and no earlier one did, on one chain of "none before" terms built up to the last
        // branch that writes anything.
        if (flow->PrefersExclusiveMerge(&flows)) {
            size_t needed = 0;
            for (size_t i = 0; i < flows.Size(); i++)
                if (static_cast<VeriDataFlow *>(flows.At((unsigned)i))->OwnValues()->Size()) needed = i + 1;
            Array selects(flows.Size());
            Net *none = VeriNode::Pwr();
            for (size_t i = 0; i < flows.Size(); i++) {
                Net *taken = VeriNode::Gnd();
                if (static_cast<VeriDataFlow *>(flows.At((unsigned)i))->OwnValues()->Size())
                    taken = i < conditions.size() ? from->AndNets(none, conditions[i]) : none;
                selects.InsertLast(taken);
                if (i + 1 < needed && i < conditions.size()) none = from->AndNets(none, from->InvertNet(conditions[i]));
            }
            flow->MergeExclusive(&selects, &flows, 1, from);
            for (size_t i = 0; i < thens.size(); i++) {
                delete thens[i];
                delete elses[i];
            }
            return;
        }
    }
    if (current != flow) current->ExpandWrites();
    for (size_t i = thens.size(); i-- > 0;) {
        VeriDataFlow *parent = i ? elses[i - 1] : flow;
        thens[i]->ExpandWrites();
        if (!elab_process::Stopped()) parent->MergeConditional(conditions[i], nullptr, thens[i], elses[i], from);
        delete thens[i];
        delete elses[i];
    }
}

} // namespace elab_stmt

namespace {

using namespace elab_stmt;

// ---- Assignments ----

// The binary operator of an increment, a decrement or an assignment operator (0: none).
unsigned CompoundOperator(unsigned oper)
{
    if (oper == VERI_INC_OP) return VERI_PLUS;
    if (oper == VERI_DEC_OP) return VERI_MINUS;
    const unsigned base = AssignmentBaseToken(oper);
    return base == oper ? 0 : base;
}

// Procedural assignment targets being written (see elab_process::WritingTarget).
unsigned s_writing_target = 0;

// A blocking write onto a variable whose value in the flow a non-blocking write made is
// refused (the write is still made): simulation lets the non-blocking update win at the
// end of the step, the netlist would keep the later write.
void RefuseBlockingOverNonBlocking(const VeriTreeNode *stmt, const VeriExpression *target, const VeriDataFlow *flow)
{
    const VeriExpression *name = target;
    while (name && name->GetClassId() != ID_VeriIdRef && name->GetPrefix()) name = name->GetPrefix();
    const VeriIdDef *id = name && name->GetClassId() == ID_VeriIdRef ? name->GetReferencedId() : nullptr;
    const VeriValue *present = id ? flow->GetValue(id) : nullptr;
    if (present && present->GetFlagBit3())
        stmt->Error("mixed blocking and non-blocking assignments on '%s' is not supported", id->Name());
}

void ElaborateAssignment(const VeriTreeNode *stmt, const VeriExpression *target, const VeriExpression *rhs,
                         unsigned oper, const VeriDelayOrEventControl *control, unsigned blocking, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    if (!flow) {
        Refuse(stmt, "a procedural assignment outside a process");
        return;
    }
    if (!target && (oper == VERI_INC_OP || oper == VERI_DEC_OP)) target = rhs;
    if (!target || (!rhs && oper != VERI_INC_OP && oper != VERI_DEC_OP)) return;
    const unsigned binary = CompoundOperator(oper);
    if (oper && oper != VERI_EQUAL_ASSIGN && !binary) {
        Refuse(stmt, "this assignment operator");
        return;
    }
    const Array *edges = flow->Edges();
    if ((edges && edges->Size() > 1) || flow->IsBothEdges())
        stmt->Warning("assignment under multiple clock edges is not supported for synthesis");
    // A state register encoded one-hot holds one bit per state.
    const unsigned states = elab_fsm::NumStates(elab_fsm::StateOf(target));
    unsigned n = states ? states : target->ElaboratedSize(flow);
    // A pattern without a type as the target ('{a, b} = ...): as wide as its items.
    if (!n && target->IsAssignmentPattern()) n = elab_util::PatternTargetSize(target, flow);
    if (!n) {
        if (!Stopped(flow)) Refuse(target, "this assignment target");
        return;
    }
    VeriValue *value = nullptr;
    if (states) {
        if (binary) {
            Refuse(stmt, "this assignment operator on a state register");
            return;
        }
        value = elab_fsm::Source(target, rhs, flow);
    } else if (binary) {
        // The target's value (left) with the right side or 1: at the larger of both sizes,
        // signed when both are; a shift keeps the target's size and sign and takes its amount
        // self-determined.
        const unsigned shift = binary == VERI_LSHIFT || binary == VERI_RSHIFT || binary == VERI_ARITLSHIFT ||
                               binary == VERI_ARITRSHIFT;
        const unsigned a = rhs && rhs != target ? rhs->ElaboratedSize(flow) : 1;
        const unsigned is_signed =
            target->IsSignedExpr() && (shift || !rhs || rhs == target || rhs->IsSignedExpr());
        const int context = Context(shift || n > a ? n : a, is_signed);
        VeriValue *left = elab_util::Fit(target->Evaluate(context, flow, nullptr, nullptr), context);
        VeriValue *right = nullptr;
        if (!rhs || rhs == target) right = elab_util::Fit(new VeriNonConstVal(VeriNode::Pwr()), context);
        else if (shift) right = rhs->Evaluate(0, flow, nullptr, nullptr);
        else right = elab_util::Fit(rhs->Evaluate(context, flow, nullptr, nullptr), context);
        if (shift && left) left = elab_util::Nets(left);
        if (!left || !right) {
            delete left;
            delete right;
            return;
        }
        VeriBinaryOperator op(binary, nullptr, nullptr);
        op.SetLinefile(stmt->GetLinefile());
        value = elab_util::Fit(left->BinaryOperation(&op, right), context);
    } else {
        // A pattern takes the target's type and width; a stream is measured against the target.
        VeriConstraint *type = elab_util::SourceTypeOf(target, rhs, flow);
        const unsigned a = type || rhs->IsStreamingConcat() ? n : rhs->ElaboratedSize(flow);
        // A stream target takes the leftmost bits of its source at the source's own size.
        const unsigned streams = target->IsStreamingConcat();
        const int context = Context(n > a && !streams ? n : a, rhs->IsSignedExpr());
        value = elab_util::Fit(rhs->Evaluate(context, flow, target->GetReferencedId(), type), context);
        delete type;
        if (streams) value = elab_util::StreamTargetBits(target, value, a, n);
        else if (value && a > n && value->IsWithinSize(n, 0))
            stmt->Warning("expression size %d truncated to fit in target size %d", (int)a, (int)n);
    }
    if (elab_util::AssignReal(target, value, flow)) return;
    VeriNonConstVal *nets = elab_util::Nets(value);
    if (!nets) return;
    nets->Resize(n);
    nets->ClearFlagBits2And3();
    if (blocking) nets->SetFlagBit2();
    else nets->SetFlagBit3();
    if (blocking) RefuseBlockingOverNonBlocking(stmt, target, flow);
    s_writing_target++;
    target->EvaluateTarget(flow, nets, 0);
    s_writing_target--;
    if (control) {
        if (control->GetEventControl()) {
            control->Warning("%s is not yet supported for synthesis", "event control in this context");
        } else {
            control->Warning("delay control is not supported for synthesis");
        }
    }
}

// ---- If statements ----

void ElaborateIfChain(const VeriStatement *stmt, VeriDataFlow *flow)
{
    std::vector<Branch> branches;
    const VeriStatement *last = stmt;
    // The chain is collected first; its conditions read the values before any branch.
    while (last && last->GetClassId() == ID_VeriConditionalStatement && last->GetIfExpr()) {
        Net *c = ConditionOf(last->GetIfExpr(), flow);
        if (!c) return;
        branches.push_back({c, last->GetThenStatement()});
        if (c == VeriNode::Pwr()) {
            last = nullptr;
            break;
        }
        last = Unwrap(last->GetElseStatement());
    }
    ElaborateChain(flow, branches, last, stmt);
}

// The edges of the event control under elaboration that carry iff conditions, each with
// its conditions (an edge named again with another condition fires when either holds): the
// clock enable of what that edge clocks.
struct EdgeEnable {
    const Net *edge;
    const VeriIdDef *id;
    std::vector<const VeriExpression *> conditions;
};
std::vector<EdgeEnable> s_edge_enables;

const EdgeEnable *EnableOf(const Net *edge)
{
    for (const EdgeEnable &e : s_edge_enables)
        if (e.edge == edge) return &e;
    return nullptr;
}

// The statements of the process's block that run after its event control, in order: they
// run after the same edge, under the same enable. Those from wrap on stood before the
// control: a disable of the block ends the pass there, and they run next.
struct Tail {
    std::vector<const VeriStatement *> stmts;
    const VeriIdDef *block = nullptr;
    size_t wrap = 0;
};

// Elaborates body (and the tail after it) in flow, under the clock enable of clock when its
// edge has one (the enable sampled at the edge, before the body assigns anything).
void ElaborateClockedBody(const VeriStatement *body, VeriDataFlow *flow, const Net *clock, const VeriTreeNode *from,
                          const Tail &tail = Tail())
{
    const EdgeEnable *enable = EnableOf(clock);
    Net *c = VeriNode::Pwr();
    for (size_t i = 0; enable && i < enable->conditions.size(); i++) {
        Net *one = ConditionOf(enable->conditions[i], flow);
        if (!one) return;
        c = i ? from->OrNets(c, one) : one;
    }
    if (IsFalse(c)) return;
    VeriDataFlow *then_flow = c == VeriNode::Pwr() ? flow : new VeriDataFlow(flow, nullptr, nullptr, 0);
    if (body && !Stopped(then_flow)) body->ElaborateInDataFlow(then_flow);
    for (size_t k = 0; k < tail.stmts.size(); k++) {
        if (k == tail.wrap && tail.block) then_flow->LandJumps(tail.block, from);
        const VeriStatement *s = tail.stmts[k];
        if (s && !Stopped(then_flow)) s->ElaborateInDataFlow(then_flow);
    }
    if (then_flow == flow) return;
    VeriDataFlow else_flow(flow, nullptr, nullptr, 0);
    if (!elab_process::Stopped()) flow->MergeConditional(c, nullptr, then_flow, &else_flow, from);
    delete then_flow;
}

// The tail of the event control the process's block is about to elaborate.
const VeriStatement *s_tail_of = nullptr;
const Tail *s_tail = nullptr;

// The blocks under elaboration, innermost last, each with its label (null: unnamed) and
// whether the statement it runs now is its last one.
struct OpenBlock {
    const VeriIdDef *label;
    unsigned at_last;
};
std::vector<OpenBlock> s_open_blocks;

// A jump from a branch of an asynchronous control to a block that the control's if ends
// lands at the end of that branch: nothing runs between there and the block's end, and the
// values it leaves with are what the branch assigns (the else branch's are clocked).
void LandJumpsToEndingBlocks(VeriDataFlow *branch, const VeriTreeNode *from)
{
    for (size_t i = s_open_blocks.size(); i-- > 0 && branch->HasGotoAreas() && s_open_blocks[i].at_last;)
        if (s_open_blocks[i].label) branch->LandJumps(s_open_blocks[i].label, from);
}

// An if under several pending edges: the condition must test one of them (an asynchronous
// control); the else branch is clocked by the edge left when only one is.
void ElaborateEdgeIf(const VeriStatement *stmt, VeriDataFlow *flow, const Array *edges)
{
    const VeriExpression *cond = stmt->GetIfExpr();
    Net *c = ConditionOf(cond, flow);
    if (!c) return;
    if (VeriNode::IsConstantNet(c)) {
        const VeriStatement *taken = c == VeriNode::Pwr() ? stmt->GetThenStatement() : stmt->GetElseStatement();
        if (taken) taken->ElaborateInDataFlow(flow);
        return;
    }
    unsigned found = edges->Size(), inverted = 0;
    for (unsigned i = 0; i < edges->Size() && found == edges->Size(); i++) {
        const Net *edge = static_cast<const Net *>(edges->At(i));
        if (VeriNode::NetsMatch(c, edge, 0)) {
            found = i;
        } else if (VeriNode::NetsMatch(c, edge, 1)) {
            found = i;
            inverted = 1;
        }
    }
    if (found == edges->Size()) {
        cond->Error("if-condition does not match any sensitivity list edge");
        return;
    }
    // An asynchronous control runs whenever its edge comes, whatever a condition of that
    // edge says: such a condition cannot be built as the control.
    if (EnableOf(static_cast<const Net *>(edges->At(found)))) {
        Refuse(cond, "an iff condition on the edge of an asynchronous control");
        return;
    }
    Array *rest = new Array(edges->Size());
    for (unsigned i = 0; i < edges->Size(); i++)
        if (i != found) rest->InsertLast(edges->At(i));
    const VeriStatement *then_stmt = stmt->GetThenStatement(), *else_stmt = stmt->GetElseStatement();
    if (inverted) {
        cond->Warning("invert of if-condition matches sensitivity list edge; this is unconventional");
        const VeriStatement *t = then_stmt;
        then_stmt = else_stmt;
        else_stmt = t;
        c = stmt->InvertNet(c);
    }
    Net *clock = rest->Size() == 1 ? static_cast<Net *>(rest->At(0)) : nullptr;
    if (clock) flow->SetClocked();
    VeriDataFlow then_flow(flow, nullptr, nullptr, 0);
    if (clock) then_flow.ClearCheckSensitivity();
    if (then_stmt) then_stmt->ElaborateInDataFlow(&then_flow);
    VeriDataFlow else_flow(flow, nullptr, clock, 0);
    if (!clock) {
        else_flow.SetEdges(rest);
        rest = nullptr;
    }
    if (else_stmt) {
        ElaborateClockedBody(else_stmt, &else_flow, clock, stmt);
    } else if (!clock && else_flow.Edges() && else_flow.Edges()->Size() > 1) {
        stmt->Warning("assignment under multiple clock edges is not supported for synthesis");
    }
    delete rest;
    LandJumpsToEndingBlocks(&then_flow, stmt);
    LandJumpsToEndingBlocks(&else_flow, stmt);
    if (then_flow.HasGotoAreas() || else_flow.HasGotoAreas()) {
        Refuse(stmt, "a jump from a branch of an asynchronous control to statements after it");
    } else if (!elab_process::Stopped()) {
        flow->MergeConditional(c, clock, &then_flow, &else_flow, stmt);
    }
    flow->ClearClocked();
}

// The warnings of a unique or unique0 if chain whose conditions all compare one expression
// (the same text) with constants: two equal constants match together; a unique chain
// without final else that leaves values of the expression uncovered is not full. Chains of
// other conditions give none. Answers 1 when the chain is such a comparison whose constants
// all differ (at most one condition holds), with *full set when they cover every value.
unsigned CheckUniqueIf(const VeriStatement *stmt, VeriDataFlow *flow, unsigned *full_out)
{
    *full_out = 0;
    const unsigned unique = stmt->GetQualifier(VERI_UNIQUE);
    if (!unique && !stmt->GetQualifier(VERI_UNIQUE0)) return 0;
    std::vector<const VeriExpression *> constants;
    const VeriExpression *common = nullptr;
    std::string common_text;
    const VeriStatement *last = stmt;
    while (last && last->GetClassId() == ID_VeriConditionalStatement && last->GetIfExpr()) {
        const VeriExpression *c = last->GetIfExpr();
        if (c->GetClassId() != ID_VeriBinaryOperator || (c->OperType() & 0xfffu) != VERI_LOGEQ) return 0;
        const VeriExpression *l = c->GetLeft(), *r = c->GetRight();
        if (!l || !r || (l->IsConstExpr() ? 1 : 0) == (r->IsConstExpr() ? 1 : 0)) return 0;
        const VeriExpression *e = l->IsConstExpr() ? r : l;
        std::ostringstream text;
        e->PrettyPrint(text, 0);
        if (!common) {
            common = e;
            common_text = text.str();
        } else if (text.str() != common_text) {
            return 0;
        }
        constants.push_back(l->IsConstExpr() ? l : r);
        last = Unwrap(last->GetElseStatement());
    }
    // Constants of up to 64 bits, free of x and z, are compared.
    const unsigned width = common ? common->ElaboratedSize(flow) : 0;
    if (!width || width > 64) return 0;
    const int context = Context(width, common->IsSignedExpr());
    std::vector<uint64_t> values;
    for (const VeriExpression *k : constants) {
        VeriNonConstVal *v = elab_util::Nets(elab_util::Fit(k->Evaluate(context, nullptr, nullptr, nullptr), context));
        if (!v) return 0;
        v->Resize(width);
        uint64_t word = 0;
        unsigned ok = 1;
        for (unsigned bit = width; bit-- > 0 && ok;) {
            const Net *n = v->GetNet(bit);
            ok = n == VeriNode::Pwr() || n == VeriNode::Gnd();
            word = (word << 1) | (n == VeriNode::Pwr() ? 1u : 0u);
        }
        delete v;
        if (!ok) return 0;
        values.push_back(word);
    }
    std::sort(values.begin(), values.end());
    if (std::adjacent_find(values.begin(), values.end()) != values.end()) {
        stmt->Warning("'unique if/case' has matching case items");
        return 0;
    }
    const unsigned full = width < 64 && values.size() >= (1ull << width);
    if (unique && !last && !full) stmt->Warning("unique/priority if/case is not full");
    const unsigned force = RuntimeVariables::GetInt("veri_unique_priority_case_force_full_parallel") ? 1 : 0;
    *full_out = full || (force && unique && !last);
    return 1;
}

// A unique or unique0 chain of exclusive conditions: every branch in a child flow of the
// flow, merged under the conditions as one-hot selects; where no condition holds (a chain
// not full, or one with a final else) the final else, or the values from before, are taken.
void ElaborateUniqueIf(const VeriStatement *stmt, VeriDataFlow *flow, unsigned full)
{
    std::vector<Branch> branches;
    const VeriStatement *last = stmt;
    while (last && last->GetClassId() == ID_VeriConditionalStatement && last->GetIfExpr()) {
        Net *c = ConditionOf(last->GetIfExpr(), flow);
        if (!c) return;
        // A condition that always holds is the only branch taken; one that never does is none.
        if (c == VeriNode::Pwr()) {
            if (last->GetThenStatement()) last->GetThenStatement()->ElaborateInDataFlow(flow);
            return;
        }
        if (!IsFalse(c)) branches.push_back({c, last->GetThenStatement()});
        last = Unwrap(last->GetElseStatement());
    }
    Array selects(branches.size() + 1), flows(branches.size() + 1);
    Net *none = nullptr;
    for (const Branch &b : branches) {
        VeriDataFlow *branch = new VeriDataFlow(flow, nullptr, nullptr, 0);
        if (b.stmt && !Stopped(branch)) b.stmt->ElaborateInDataFlow(branch);
        selects.InsertLast(b.condition);
        flows.InsertLast(branch);
        none = none ? stmt->OrNets(none, b.condition) : b.condition;
    }
    if (!full || last) {
        VeriDataFlow *rest = new VeriDataFlow(flow, nullptr, nullptr, 0);
        if (last && !Stopped(rest)) last->ElaborateInDataFlow(rest);
        selects.InsertLast(none ? stmt->InvertNet(none) : VeriNode::Pwr());
        flows.InsertLast(rest);
    }
    if (!elab_process::Stopped()) flow->MergeOneHot(&selects, &flows, stmt);
    for (unsigned i = 0; i < flows.Size(); i++) delete static_cast<VeriDataFlow *>(flows.At(i));
}

void ElaborateIf(const VeriStatement *stmt, VeriDataFlow *flow)
{
    if (!stmt->GetIfExpr() || Stopped(flow)) return;
    if (!flow) {
        stmt->Error("statement outside sequential area is not supported for synthesis");
        return;
    }
    if (flow->IsBothEdges()) stmt->Warning("assignment under multiple clock edges is not supported for synthesis");
    const Array *edges = flow->Edges();
    if (!flow->Clock() && edges && edges->Size()) {
        ElaborateEdgeIf(stmt, flow, edges);
        return;
    }
    unsigned full = 0;
    if (CheckUniqueIf(stmt, flow, &full)) {
        ElaborateUniqueIf(stmt, flow, full);
        return;
    }
    ElaborateIfChain(stmt, flow);
}

// ---- Event controls ----

void ElaborateEventControl(const VeriStatement *stmt, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    if (!flow) {
        stmt->Error("statement outside sequential area is not supported for synthesis");
        return;
    }
    // Reads after an event see the variables' nets, in an initial construct too (where a
    // second event control is no error).
    flow->SetTimingControl();
    if (!flow->IsInitial() && (flow->Clock() || flow->Edges())) {
        // Its terms would read the first control's clock as data: this error says it all.
        stmt->Error("multiple event control statements is not supported for synthesis");
        return;
    }
    // The terms, with 'or' operands taken apart.
    std::vector<const VeriExpression *> terms, pending;
    const Array *list = stmt->GetAt();
    for (unsigned i = list ? list->Size() : 0; i-- > 0;) pending.push_back(static_cast<const VeriExpression *>(list->At(i)));
    unsigned global_seen = 0;
    while (!pending.empty()) {
        const VeriExpression *term = pending.back();
        pending.pop_back();
        if (!term) continue;
        if (term->GetClassId() == ID_VeriBinaryOperator && (term->OperType() & 0xfffu) == VERI_OR) {
            pending.push_back(term->GetRight());
            pending.push_back(term->GetLeft());
            continue;
        }
        // $global_clock stands for the event of the unit's global clocking (taken once).
        const VeriExpression *called = term->GetClassId() == ID_VeriEventExpression && !term->GetEdge() ? term->GetExpr() : term;
        if (called && called->GetClassId() == ID_VeriSystemFunctionCall &&
            called->GetFunctionType() == VERI_SYS_CALL_GLOBAL_CLOCK) {
            const VeriExpression *global = global_seen++ ? nullptr : elab_sva::GlobalClockingEvent();
            if (!global) {
                called->Error("global clocking referenced without declaration");
                return;
            }
            const Array *events = global->IsDelayOrEventControl() ? global->GetEventControl() : nullptr;
            if (!events) pending.push_back(global);
            for (unsigned i = events ? events->Size() : 0; i-- > 0;)
                pending.push_back(static_cast<const VeriExpression *>(events->At(i)));
            continue;
        }
        terms.push_back(term);
    }
    Map kinds(POINTER_HASH, 5);
    std::vector<EdgeEnable> enables;
    Map *event_ids = new Map(POINTER_HASH, 5);
    Array *edges = new Array(2);
    unsigned level = 0, both = 0;
    for (const VeriExpression *term : terms) {
        const unsigned edge = term->GetClassId() == ID_VeriEventExpression ? term->GetEdge() : 0;
        const unsigned kind = edge == VERI_POSEDGE ? 1 : edge == VERI_NEGEDGE ? 2 : edge == VERI_EDGE ? 3 : 0;
        if ((kind && level) || (!kind && edges->Size())) {
            term->Warning("no support for synthesis of mixed edge and level triggers; assuming level triggers only.");
            edges->Reset();
            level = 1;
            continue;
        }
        if (term->GetIffCondition() && !kind && !flow->IsInitial()) {
            Refuse(term, "an iff condition of an event");
            break;
        }
        // An initial construct waits for no event in the netlist: the condition is only
        // elaborated for its messages.
        if (term->GetIffCondition() && flow->IsInitial() && !ConditionOf(term->GetIffCondition(), flow)) break;
        if (!kind) {
            level = 1;
            if (VeriIdDef *id = term->GetReferencedId()) event_ids->Insert(id, id);
            continue;
        }
        // A subprogram waiting for an edge would clock what its caller assigns after the call.
        if (flow->InSubprogram()) {
            term->Error("event control statement inside subprogram is not supported for synthesis");
            break;
        }
        const VeriExpression *signal = term->GetExpr();
        VeriIdDef *id = signal ? signal->GetReferencedId() : nullptr;
        if (id) {
            const unsigned old = (unsigned)(unsigned long)kinds.GetValue(id);
            const unsigned seen = kinds.GetItem(id) != nullptr;
            kinds.Insert(id, (void *)(unsigned long)(old | kind), 1);
            event_ids->Insert(id, id);
            if ((old | kind) == 3) both = 1;
            // The same edge named again fires when either term's condition holds (always
            // when either term has none).
            if (seen && old == kind) {
                auto e = std::find_if(enables.begin(), enables.end(), [id](const EdgeEnable &x) { return x.id == id; });
                if (e != enables.end() && term->GetIffCondition()) e->conditions.push_back(term->GetIffCondition());
                else if (e != enables.end()) enables.erase(e);
                continue;
            }
            if (seen && (term->GetIffCondition() || std::any_of(enables.begin(), enables.end(), [id](const EdgeEnable &x) {
                             return x.id == id;
                         }))) {
                Refuse(term, "an iff condition on a repeated edge");
                break;
            }
            if (seen) continue;
        }
        VeriNonConstVal *nets = signal ? elab_util::Nets(signal->Evaluate(0, flow, nullptr, nullptr)) : nullptr;
        if (!nets || !nets->Size()) {
            delete nets;
            break;
        }
        if (nets->Size() > 1)
            term->Warning("edge of vector '%s' is only sensitive to the least significant bit", id ? id->Name() : "");
        Net *net = nets->GetNet(0);
        delete nets;
        if (kind == 3) both = 1;
        // A falling edge is the rising edge of the inverse.
        edges->InsertLast(kind == 2 ? term->InvertNet(net) : net);
        if (term->GetIffCondition())
            enables.push_back({static_cast<const Net *>(edges->GetLast()), id, {term->GetIffCondition()}});
    }
    // Nothing an initial construct assigns is clocked: its flow takes no clock (a later read
    // of the clock is no clock read as data).
    if (elab_process::Stopped() || flow->IsInitial()) {
        delete edges;
        delete event_ids;
        const VeriStatement *body = flow->IsInitial() && !elab_process::Stopped() ? stmt->GetStatement() : nullptr;
        if (body) body->ElaborateInDataFlow(flow);
        return;
    }
    flow->SetEventIds(event_ids);
    if (level && elab_process::CurrentKind() == VERI_ALWAYS_FF) stmt->Warning("always_ff block does not infer flop");
    if (both) flow->SetBothEdges();
    if (edges->Size() == 1) {
        flow->SetClock(static_cast<Net *>(edges->At(0)));
        flow->SetClocked();
    }
    Net *clock = edges->Size() == 1 ? static_cast<Net *>(edges->At(0)) : nullptr;
    if (edges->Size()) {
        flow->SetEdges(edges);
    } else {
        delete edges;
    }
    // A clock enable covers the event control's own statement and the rest of the process's
    // block: the control must be the process's statement or one of its block. Under several
    // edges it reaches the clocked branch of the asynchronous controls; statements outside
    // them would run at every edge.
    Tail tail;
    const VeriStatement *process = elab_process::CurrentBody();
    const unsigned whole = stmt == process || stmt == Unwrap(process) || stmt == s_tail_of;
    if (stmt == s_tail_of) tail = *s_tail;
    s_tail_of = nullptr;
    // Under a condition or in a loop the process would wait on some paths only: no clock
    // of its registers.
    if (process && !whole) {
        Refuse(stmt, "an event control inside another statement of its process");
        return;
    }
    const VeriStatement *body = stmt->GetStatement();
    const VeriStatement *first = Unwrap(body);
    if (!body && tail.stmts.empty() && whole) return;
    // A named block of that one statement (begin : name ... end, with declarations or not)
    // leaves it the asynchronous control.
    while (first && first->GetClassId() == ID_VeriSeqBlock && first->GetStatements() && first->GetStatements()->Size() == 1)
        first = Unwrap(static_cast<const VeriStatement *>(first->GetStatements()->At(0)));
    const unsigned asynchronous_if = first && first->GetClassId() == ID_VeriConditionalStatement && tail.stmts.empty();
    if (!enables.empty() && (level || !whole || (!clock && !asynchronous_if))) {
        Refuse(stmt, !whole ? "an iff condition of an event control that is not the statement of its process"
                            : "an iff condition of an event outside an asynchronous control");
        return;
    }
    std::vector<EdgeEnable> outer;
    outer.swap(s_edge_enables);
    s_edge_enables = enables;
    ElaborateClockedBody(body, flow, clock, stmt, tail);
    s_edge_enables.swap(outer);
}

// ---- Blocks ----

// The declared initial values of a block's (or a loop's) local variables, assigned in order.
// A variable of a subprogram call (its return variable, an output formal, a local without
// an initial value) starts unknown in the call's flow, so that a bit written before it is
// read reads back (a select of the return variable in a loop) and one never written is x.
void StartUnknown(const VeriIdDef *id, VeriDataFlow *call)
{
    elab_util::IdShape shape;
    if (!id || id->GetElaboratedValue() || !elab_util::MemoryShapeOf(id, &shape)) return;
    VeriIdRef ref(const_cast<VeriIdDef *>(id));
    ref.SetLinefile(id->GetLinefile());
    // An unpacked array holds the bits of all its words.
    const unsigned n = shape.is_memory ? shape.width : ref.ElaboratedSize(call);
    if (!n || n > elab_util::WidthLimit()) return;
    Array *nets = new Array(n);
    for (unsigned i = 0; i < n; i++) nets->InsertLast(VeriNode::X());
    VeriNonConstVal *value = new VeriNonConstVal(nets);
    if (ref.IsSignedExpr()) value->SetSigned();
    value->SetFlagBit2();
    call->Assign(id, value, 0, 0);
}

// The variables of a static subprogram's body live from one call to the next: within a
// process a call starts with the values the previous call left (held), and only the first
// call gives them their declared initial values, which must be constant.
struct StaticVariables {
    const VeriIdDef *subprogram = nullptr;
    Map held{POINTER_HASH, 2};
};

unsigned IsStaticVariable(const VeriIdDef *id, const VeriIdDef *subprogram)
{
    return id && subprogram && !subprogram->IsAutomatic() && !id->IsAutomatic() && !id->IsPort() && id != subprogram &&
           id->IsVar();
}

// Whether a declared initial value of id is passed over: the value is held from an earlier
// call, or id is static and its initial value not constant (warned once per call).
unsigned SkipsInitialValue(const VeriIdDef *id, const StaticVariables *statics)
{
    if (!statics || !IsStaticVariable(id, statics->subprogram)) return 0;
    if (statics->held.GetItem(id)) return 1;
    const VeriExpression *initial = id->GetInitialValue();
    return initial && !initial->IsConstExpr();
}

void StartLocalsUnknown(const Array *decls, VeriDataFlow *call, const StaticVariables *statics)
{
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        if (!decl || !decl->IsDataDecl() || decl->IsTypedefDecl() || decl->IsParameterDecl() || decl->IsLocalparamDecl())
            continue;
        const Array *ids = decl->GetIds();
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(k));
            if (!id || id->IsPort() || (statics && statics->held.GetItem(id))) continue;
            if (!id->GetInitialValue() || SkipsInitialValue(id, statics)) StartUnknown(id, call);
        }
    }
}

// Whether id is a static variable of a block of an always or initial construct (not of a
// subprogram, not of the unit).
unsigned IsProcessBlockStatic(const VeriIdDef *id)
{
    const VeriScope *scope = id ? id->GetDeclaringScope() : nullptr;
    if (!scope || scope->GetContainingSubprogram() || !id->IsVar() || id->IsAutomatic() || id->IsPort()) return 0;
    const VeriIdDef *owner = scope->Owner();
    return !owner || !(owner->IsModuleId() || owner->IsInterfaceId() || owner->IsProgramId());
}

// Whether flow runs an initial construct (its outermost flow is one).
unsigned InInitialConstruct(const VeriDataFlow *flow)
{
    while (flow && flow->Parent()) flow = flow->Parent();
    return flow && flow->IsInitial();
}

// Whether id is a static variable of the subprogram whose body (or a block in it) declares it.
unsigned IsStaticInSubprogram(const VeriIdDef *id)
{
    const VeriScope *scope = id ? id->GetDeclaringScope() : nullptr;
    return scope && IsStaticVariable(id, scope->GetContainingSubprogram());
}

// The declared initial values of locals, in order; given statics (at the start of a call),
// only_static takes the static variables alone (those of blocks nested in the body, whose
// other locals take theirs where the block starts).
void ElaborateLocalDecls(const Array *decls, VeriDataFlow *flow, const StaticVariables *statics = nullptr,
                         unsigned only_static = 0)
{
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        if (!decl || Stopped(flow)) continue;
        // A package import or a let builds nothing where it is declared.
        if (decl->IsImportDecl() || decl->IsLetDecl()) continue;
        if (!decl->IsDataDecl() && !decl->IsPortDecl()) {
            Refuse(decl, "this declaration in a procedural block");
            return;
        }
        if (decl->IsTypedefDecl() || decl->IsParameterDecl() || decl->IsLocalparamDecl()) continue;
        const Array *ids = decl->GetIds();
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(k));
            const VeriExpression *initial = id ? id->GetInitialValue() : nullptr;
            if (!initial) continue;
            // A static variable of a subprogram took its initial value at the call's start.
            if (only_static ? !IsStaticVariable(id, statics->subprogram) : !statics && IsStaticInSubprogram(id)) continue;
            // A static variable of a block of an always construct takes a constant initial
            // value once, as its power-up value, not each time the block starts. (One that a
            // name through its block reads keeps it in the flow, which drives its nets.)
            if (!statics && IsProcessBlockStatic(id) && initial->IsConstExpr() && !InInitialConstruct(flow) &&
                !elab_process::IsNamedThroughBlock(id))
                continue;
            if (SkipsInitialValue(id, statics)) {
                if (!statics->held.GetItem(id))
                    initial->Warning("ignoring non-constant initial value of static variable '%s'", id->Name());
                continue;
            }
            VeriIdRef ref(id);
            ref.SetLinefile(initial->GetLinefile());
            ElaborateAssignment(initial, &ref, initial, 0, nullptr, 1, flow);
        }
    }
}

// The default of id's type as a new value: 0 in two-state parts, x elsewhere (null when id
// has no size).
VeriValue *TypeDefault(const VeriIdDef *id, const VeriDataFlow *flow)
{
    VeriIdRef ref(const_cast<VeriIdDef *>(id));
    ref.SetLinefile(id->GetLinefile());
    const unsigned n = ref.ElaboratedSize(const_cast<VeriDataFlow *>(flow));
    if (!n || n > elab_util::WidthLimit()) return nullptr;
    Array *nets = new Array(n);
    for (unsigned b = 0; b < n; b++) nets->InsertLast(VeriNode::X());
    VeriConstraint *type = ref.EvaluateTypeInNewFrame(nullptr, const_cast<VeriDataFlow *>(flow), nullptr);
    if (type && type->NumOfBits() == n) type->ReplaceXZWithZero(nets);
    delete type;
    VeriNonConstVal *value = new VeriNonConstVal(nets);
    if (ref.IsSignedExpr()) value->SetSigned();
    value->SetFlagBit2();
    return value;
}

// The automatic variables of a block without an initial value start each entry of the block
// with their type's default: 0 in two-state parts, x elsewhere. (A static one keeps what the
// block left it: it has no value until it is assigned.)
void StartAutomaticLocals(const Array *decls, VeriDataFlow *flow)
{
    for (unsigned i = 0; flow && decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        if (!decl || !decl->IsDataDecl() || decl->IsTypedefDecl() || decl->IsParameterDecl() || decl->IsLocalparamDecl())
            continue;
        const Array *ids = decl->GetIds();
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(k));
            if (!id || !id->IsVar() || !id->IsAutomatic() || id->GetInitialValue() || id->GetElaboratedValue()) continue;
            if (VeriValue *value = TypeDefault(id, flow)) flow->Assign(id, value, 0, 0);
        }
    }
}

void ElaborateBlock(const VeriStatement *stmt, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    StartAutomaticLocals(stmt->GetDeclItems(), flow);
    ElaborateLocalDecls(stmt->GetDeclItems(), flow);
    const Array *stmts = stmt->GetStatements();
    // A process's block waits at its event control: the statements after it run after the
    // edge, and those before it run after them (after the previous edge), as the process
    // repeats; the control elaborates them all.
    unsigned control = stmts ? stmts->Size() : 0;
    if (flow && !flow->IsInitial() && stmt == elab_process::CurrentBody())
        for (unsigned i = 0; i < control; i++) {
            const VeriStatement *s = static_cast<const VeriStatement *>(stmts->At(i));
            if (s && s->GetClassId() == ID_VeriEventControlStatement) control = i;
        }
    // A block that waits at its event control runs the control's statement last when
    // nothing else is in it.
    s_open_blocks.push_back({stmt->GetId(), stmts && stmts->Size() == 1 ? 1u : 0u});
    if (stmts && control < stmts->Size()) {
        Tail tail;
        for (unsigned i = 1; i < stmts->Size(); i++)
            tail.stmts.push_back(static_cast<const VeriStatement *>(stmts->At((control + i) % stmts->Size())));
        tail.block = stmt->GetId();
        tail.wrap = stmts->Size() - 1 - control;
        s_tail_of = static_cast<const VeriStatement *>(stmts->At(control));
        s_tail = &tail;
        s_tail_of->ElaborateInDataFlow(flow);
        s_tail_of = nullptr;
        s_tail = nullptr;
    }
    for (unsigned i = 0; stmts && control == stmts->Size() && i < stmts->Size(); i++) {
        const VeriStatement *s = static_cast<const VeriStatement *>(stmts->At(i));
        s_open_blocks.back().at_last = i + 1 == stmts->Size();
        if (s && !Stopped(flow)) s->ElaborateInDataFlow(flow);
    }
    s_open_blocks.pop_back();
    if (flow && stmt->GetId()) flow->LandJumps(stmt->GetId(), stmt);
}

// ---- Loops and jumps ----

const VeriIdDef *LoopLabel(const VeriStatement *loop, const char *name)
{
    const VeriScope *scope = loop->LocalScope();
    return scope ? scope->FindLocal(name) : nullptr;
}

// Counts one iteration against veri_loop_limit, and against a hundred times that for the
// outermost loop and every loop in it together (nested short loops multiply); 0 (with the
// message, once for the nest) past either.
unsigned CountIteration(unsigned *count, const VeriTreeNode *at, unsigned forever)
{
    const unsigned limit = RuntimeVariables::GetInt("veri_loop_limit");
    ++*count;
    if (limit && *count > limit) {
        if (forever) at->Error("loop count limit of %d was exceeded; forever loop never breaks", (int)limit);
        else at->Error("loop count limit of %d exceeded; condition is never false", (int)limit);
        return 0;
    }
    const uint64_t budget = 100ull * limit, passes = elab_stmt::NextNestedPass();
    if (limit && passes > budget) {
        if (passes == budget + 1)
            at->Error("loop count limit of %d exceeded; condition is never false", (int)(budget > 0x7fffffff ? 0x7fffffff : budget));
        return 0;
    }
    if (!limit && *count % 10000 == 0) at->Info("loop count exceeds %d, while no loop limit is set", (int)*count);
    return 1;
}

// The loop condition of one iteration: null to stop; a non-constant net makes the exit a
// jump taken where it is 0.
Net *IterationConditionNet(const VeriStatement *loop, Net *c, const VeriTreeNode *cond, VeriDataFlow *flow,
                           unsigned count, const VeriIdDef *exit)
{
    if (!c || IsFalse(c)) return nullptr;
    if (c != VeriNode::Pwr()) {
        const unsigned limit = RuntimeVariables::GetInt("veri_nonconst_loop_limit");
        if (limit && count > limit) {
            cond->Error("non-constant loop count limit %d exceeded", (int)limit);
            return nullptr;
        }
        flow->Jump(exit, loop->InvertNet(c), loop);
    }
    return c;
}

Net *IterationCondition(const VeriStatement *loop, const VeriExpression *cond, VeriDataFlow *flow, unsigned count,
                        const VeriIdDef *exit)
{
    return IterationConditionNet(loop, ConditionOf(cond, flow), cond, flow, count, exit);
}

// Once a loop's condition is no constant, the iterations from there on run only where it
// holds and may never run: an index out of range in them reads x and writes nothing, with
// a warning even where the host makes that message an error (an error remains an error).
class MaybeUnreached {
public:
    MaybeUnreached() = default;
    MaybeUnreached(const MaybeUnreached &) = delete;
    MaybeUnreached &operator=(const MaybeUnreached &) = delete;
    void Start(const Net *condition)
    {
        if (_started || !condition || condition == VeriNode::Pwr()) return;
        _started = 1;
        _old = MessagePrinter::GetTypeOfId(kOutOfRange);
        if (_old == MESSAGE_ERROR) MessagePrinter::SetTypeOfId(kOutOfRange, MESSAGE_WARNING);
    }
    ~MaybeUnreached()
    {
        if (!_started || _old != MESSAGE_ERROR) return;
        MessagePrinter::SetTypeOfId(kOutOfRange, _old);
    }

private:
    static constexpr const char *kOutOfRange = "VERI-1216";
    unsigned _started = 0;
    MessageType _old = MESSAGE_ERROR;
};

void ElaborateBody(const VeriStatement *loop, VeriDataFlow *flow, const VeriIdDef *cont)
{
    if (const VeriStatement *body = loop->GetStatement()) body->ElaborateInDataFlow(flow);
    if (cont) flow->LandJumps(cont, loop);
}

// A repeat whose count (the value, consumed; evaluated once) is no constant runs while a
// counter of the count's width and sign, from 0, is below it: a loop with a non-constant
// condition, under the non-constant loop limit, that ends where the counter's width ends.
void ElaborateRepeatAsFor(const VeriStatement *loop, const VeriExpression *expr, VeriValue *times, VeriDataFlow *flow,
                          const VeriIdDef *exit, const VeriIdDef *cont, unsigned *count)
{
    VeriNonConstVal *limit = elab_util::Nets(times);
    if (!limit || !limit->Size()) {
        delete limit;
        return;
    }
    const unsigned width = limit->Size(), is_signed = limit->IsSigned();
    const int context = Context(width, is_signed);
    // The counter's largest value: it cannot pass it (nor 2^31, the largest integer built).
    const unsigned bits = is_signed ? width - 1 : width;
    const long long last = bits >= 31 ? 0x7fffffffll : (1ll << bits) - 1;
    MaybeUnreached unreached;
    VeriBinaryOperator less(VERI_LT, nullptr, nullptr);
    less.SetLinefile(expr->GetLinefile());
    for (long long k = 0; k <= last && !Stopped(flow); k++) {
        if (!CountIteration(count, expr, 0)) break;
        VeriValue *index = elab_util::Fit(new VeriIntValue((int)k), context);
        VeriValue *bound = limit->Copy();
        if (index && is_signed) index->SetSigned();
        VeriValue *below = index && bound ? index->BinaryOperation(&less, bound) : nullptr;
        if (!index) delete bound;
        Net *c = IterationConditionNet(loop, elab_util::ConditionNet(below, expr), expr, flow, *count, exit);
        if (!c) break;
        unreached.Start(c);
        ElaborateBody(loop, flow, cont);
    }
    delete limit;
}

void ElaborateLoop(const VeriStatement *loop, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    elab_stmt::LoopNesting nesting;
    if (!flow) {
        loop->Error("statement outside sequential area is not supported for synthesis");
        return;
    }
    const VeriIdDef *exit = LoopLabel(loop, " loop_label"), *cont = LoopLabel(loop, " continue_label");
    if (!exit || !cont) {
        Refuse(loop, "this loop");
        return;
    }
    unsigned count = 0;
    switch (loop->GetClassId()) {
    case ID_VeriFor: {
        const VeriFor *node = static_cast<const VeriFor *>(loop);
        const Array *initials = node->GetInitials();
        for (unsigned i = 0; initials && i < initials->Size(); i++) {
            const VeriModuleItem *init = static_cast<const VeriModuleItem *>(initials->At(i));
            if (!init) continue;
            if (init->IsDataDecl()) {
                Array one(1);
                one.InsertLast(init);
                ElaborateLocalDecls(&one, flow);
            } else {
                init->ElaborateInDataFlow(flow);
            }
        }
        if (!node->GetCondition()) break;
        MaybeUnreached unreached;
        while (!Stopped(flow)) {
            if (!CountIteration(&count, node->GetCondition(), 0)) break;
            Net *c = IterationCondition(loop, node->GetCondition(), flow, count, exit);
            if (!c) break;
            unreached.Start(c);
            ElaborateBody(loop, flow, cont);
            const Array *steps = node->GetRepetitions();
            for (unsigned i = 0; steps && i < steps->Size(); i++) {
                const VeriModuleItem *step = static_cast<const VeriModuleItem *>(steps->At(i));
                if (step && !Stopped(flow)) step->ElaborateInDataFlow(flow);
            }
        }
        break;
    }
    case ID_VeriWhile: {
        const VeriExpression *cond = static_cast<const VeriWhile *>(loop)->GetCondition();
        MaybeUnreached unreached;
        while (cond && !Stopped(flow)) {
            if (!CountIteration(&count, cond, 0)) break;
            Net *c = IterationCondition(loop, cond, flow, count, exit);
            if (!c) break;
            unreached.Start(c);
            ElaborateBody(loop, flow, cont);
        }
        break;
    }
    case ID_VeriDoWhile: {
        const VeriExpression *cond = static_cast<const VeriDoWhile *>(loop)->GetCondition();
        MaybeUnreached unreached;
        while (cond && !Stopped(flow)) {
            if (!CountIteration(&count, cond, 0)) break;
            ElaborateBody(loop, flow, cont);
            Net *c = Stopped(flow) ? nullptr : IterationCondition(loop, cond, flow, count, exit);
            if (!c) break;
            unreached.Start(c);
        }
        break;
    }
    case ID_VeriForever:
        while (!Stopped(flow)) {
            if (!CountIteration(&count, loop, 1)) break;
            ElaborateBody(loop, flow, cont);
        }
        break;
    case ID_VeriRepeat: {
        const VeriExpression *expr = static_cast<const VeriRepeat *>(loop)->GetCondition();
        VeriValue *times = expr ? expr->Evaluate(0, flow, nullptr, nullptr) : nullptr;
        if (!times) break;
        if (!times->IsConstant()) {
            ElaborateRepeatAsFor(loop, expr, times, flow, exit, cont, &count);
            break;
        }
        const unsigned xz = times->HasXZ();
        const long long n = xz ? 0 : (times->IsSigned() ? (long long)times->LongInteger() : (long long)(uint64_t)times->LongInteger());
        delete times;
        if (n < 0) expr->Warning("repeat expression should evaluate to non-negative value");
        for (long long i = 0; i < n && !Stopped(flow); i++) {
            if (!CountIteration(&count, expr, 0)) break;
            ElaborateBody(loop, flow, cont);
        }
        break;
    }
    default: Refuse(loop, "this loop"); return;
    }
    flow->LandJumps(exit, loop);
}

// The index ranges of an array's dimensions, outermost first: unpacked, then packed, the
// last a vector's bits. 0 (with the message) for an associative, dynamic or queue array.
// The array is an identifier or a name reaching into one (a member of a structure).
unsigned ArrayDimensions(const VeriName *array, VeriDataFlow *flow, std::vector<std::pair<int, int>> *dims)
{
    const VeriIdDef *id = array->GetId();
    const VeriTreeNode *at = array;
    VeriConstraint *constraint = array->GetClassId() == ID_VeriIdRef && id
                                     ? id->CreateConstraintDispatch(nullptr, nullptr, 0)
                                     : array->EvaluateTypeInNewFrame(nullptr, flow, nullptr);
    unsigned ok = constraint != nullptr;
    if (!ok) Refuse(at, "this foreach loop");
    for (const VeriConstraint *level = constraint; level && ok;) {
        if (level->IsDynamic() || level->IsQueue() || level->IsAssociativeRange() || level->IsDynamicSizedType()) {
            at->Error("foreach statement on associative/dynamic array is not supported");
            ok = 0;
        } else if (level->IsArrayConstraint()) {
            dims->push_back({level->Left(), level->Right()});
            level = level->GetElementConstraint();
        } else {
            const unsigned bits = level->NumOfBits();
            if (bits > 1 && !level->IsRecordConstraint()) dims->push_back({(int)bits - 1, 0});
            level = nullptr;
        }
    }
    delete constraint;
    return ok;
}

// One level of a foreach loop: the loop variable of dimension k takes every index of its
// range in turn (left to right) around the next level; the innermost runs the body.
void ElaborateForeachLevel(const VeriForeach *loop, const Array *vars, const std::vector<std::pair<int, int>> &dims,
                           unsigned k, VeriDataFlow *flow, const VeriIdDef *cont, unsigned *count)
{
    while (k < vars->Size() && !vars->At(k)) k++;
    if (k >= vars->Size()) {
        if (CountIteration(count, loop, 0)) ElaborateBody(loop, flow, cont);
        return;
    }
    const VeriIdDef *var = static_cast<const VeriIdDef *>(vars->At(k));
    const int left = dims[k].first, right = dims[k].second, step = left <= right ? 1 : -1;
    for (long long index = left; !Stopped(flow) && !elab_process::Stopped(); index += step) {
        VeriNonConstVal *value = elab_util::Nets(new VeriIntValue((int)index));
        value->SetFlagBit2();
        flow->Assign(var, value, 0, 0);
        ElaborateForeachLevel(loop, vars, dims, k + 1, flow, cont, count);
        if (index == right) break;
    }
}

void ElaborateForeach(const VeriStatement *stmt, VeriDataFlow *flow)
{
    elab_stmt::LoopNesting nesting;
    if (Stopped(flow)) return;
    if (!flow) {
        stmt->Error("statement outside sequential area is not supported for synthesis");
        return;
    }
    const VeriForeach *loop = static_cast<const VeriForeach *>(stmt);
    const Array *vars = loop->GetLoopIndexes();
    unsigned has_var = 0;
    for (unsigned i = 0; vars && i < vars->Size(); i++) has_var |= vars->At(i) != nullptr;
    if (!has_var) {
        stmt->Warning("no loop index variable found in foreach statement");
        return;
    }
    const VeriName *array = loop->GetArrayName();
    const VeriIdDef *exit = LoopLabel(loop, " loop_label"), *cont = LoopLabel(loop, " continue_label");
    std::vector<std::pair<int, int>> dims;
    if (!array || !exit || !cont) {
        Refuse(stmt, "this foreach loop");
        return;
    }
    if (!ArrayDimensions(array, flow, &dims)) return;
    if (vars->Size() > dims.size()) {
        Refuse(stmt, "a foreach loop with more loop variables than dimensions");
        return;
    }
    unsigned count = 0;
    ElaborateForeachLevel(loop, vars, dims, 0, flow, cont, &count);
    flow->LandJumps(exit, loop);
    for (unsigned i = 0; i < vars->Size(); i++)
        if (vars->At(i)) flow->RemoveValue(static_cast<const VeriIdDef *>(vars->At(i)));
}

// A disable of a named block or task jumps to its end; the block (or the call) lands it.
void ElaborateDisable(const VeriStatement *stmt, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    const VeriName *name = static_cast<const VeriDisable *>(stmt)->GetTaskBlockName();
    const VeriIdDef *target = name ? name->GetId() : nullptr;
    if (!target || !flow) {
        Refuse(stmt, "disable statement");
        return;
    }
    flow->Jump(target, nullptr, stmt);
}

void ElaborateJump(const VeriStatement *stmt, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    const VeriJumpStatement *jump = static_cast<const VeriJumpStatement *>(stmt);
    VeriIdDef *target = jump->GetJumpTarget();
    if (!target || !flow) {
        Refuse(stmt, "this jump statement");
        return;
    }
    if (jump->GetJumpToken() == VERI_RETURN && jump->GetExpression()) {
        // The value lands on the function's return variable.
        VeriIdRef ref(target);
        ref.SetLinefile(stmt->GetLinefile());
        ElaborateAssignment(stmt, &ref, jump->GetExpression(), 0, nullptr, 1, flow);
        if (elab_process::Stopped()) return;
    }
    flow->Jump(target, nullptr, stmt);
}

// Calls nested deeper than veri_max_stack_depth are refused (recursion without end).
unsigned s_call_depth = 0;
// The frames the innermost and the outermost call under elaboration began at, and the
// deepest step between two nested calls so far: how many the stack holds.
uintptr_t s_call_frame = 0;
uintptr_t s_call_outermost = 0;
uintptr_t s_call_widest = 0;
// Static subprogram variables a call started that no write has reached yet, to their
// subprogram.
Map s_unwritten(POINTER_HASH, 4);
// Static subprogram variables warned about as not preserved, in this process.
Map s_not_preserved(POINTER_HASH, 2);
// The static variables of the process's blocks given nets of their own (see
// elab_process::GiveStaticLocalNets).
Array s_static_local_nets(2);

// Reference formals of the calls under elaboration, to their actuals.
Map s_references(POINTER_HASH, 2);

// The reference formals one call binds, unbound (their outer bindings back) when it ends.
class ReferenceBindings {
public:
    ReferenceBindings() = default;
    ReferenceBindings(const ReferenceBindings &) = delete;
    ReferenceBindings &operator=(const ReferenceBindings &) = delete;
    ~ReferenceBindings()
    {
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) s_references.Insert(it->first, it->second, 1);
            else s_references.Remove(it->first);
        }
    }
    // 0 when the actual names a reference formal through a select: a recursive call would
    // read it through itself.
    unsigned Bind(const VeriIdDef *formal, const VeriExpression *actual)
    {
        // A reference formal passed on whole (a recursive call passing its own) stands for
        // the actual it stands for.
        const VeriIdDef *named = actual && actual->GetClassId() == ID_VeriIdRef ? actual->GetReferencedId() : nullptr;
        if (const VeriExpression *outer = named ? static_cast<const VeriExpression *>(s_references.GetValue(named)) : nullptr)
            actual = outer;
        const VeriExpression *base = actual;
        for (unsigned depth = 0; base && base->GetClassId() != ID_VeriIdRef && depth < 64; depth++) base = base->GetPrefix();
        const VeriIdDef *base_id = base ? base->GetReferencedId() : nullptr;
        if (base_id && (base_id->IsRef() || base_id->IsConstRef()) && s_references.GetValue(base_id)) return 0;
        _saved.emplace_back(formal, static_cast<const VeriExpression *>(s_references.GetValue(formal)));
        s_references.Insert(formal, actual, 1);
        return 1;
    }

private:
    std::vector<std::pair<const VeriIdDef *, const VeriExpression *>> _saved;
};

// The declarations of the blocks nested in a subprogram body, outermost first.
class NestedDecls : public VeriVisitor {
public:
    std::vector<const Array *> decls;
    void VisitSeqBlock(VeriSeqBlock &node) override
    {
        if (node.GetDeclItems() && node.GetDeclItems()->Size()) decls.push_back(node.GetDeclItems());
        VeriVisitor::VisitSeqBlock(node);
    }
};

// The static variables declared in a subprogram body, in order.
void StaticIdsOf(const Array *decls, const VeriIdDef *subprogram, std::vector<const VeriIdDef *> *ids)
{
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        if (!decl || !decl->IsDataDecl() || decl->IsTypedefDecl() || decl->IsParameterDecl() || decl->IsLocalparamDecl())
            continue;
        const Array *declared = decl->GetIds();
        for (unsigned k = 0; declared && k < declared->Size(); k++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(declared->At(k));
            if (IsStaticVariable(id, subprogram)) ids->push_back(id);
        }
    }
}

void ElaborateTaskEnable(const VeriStatement *stmt, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    const VeriName *name = stmt->GetTaskName();
    // A task of an interface port or instance: the one of its own copy of the interface.
    VeriIdDef *own = nullptr;
    {
        elab_interface::LoopIndices indices(flow, 0);
        own = elab_interface::TaskOf(name);
    }
    VeriIdDef *task = own ? own : name ? name->GetId() : nullptr;
    const VeriModuleItem *decl = task ? task->GetModuleItem() : nullptr;
    // A method of a variable whose declaration was refused (a covergroup's sample()) builds
    // nothing: that refusal says it.
    if (!decl && name && name->GetClassId() == ID_VeriSelectedName && elab_util::NamesRefusedDeclaration(name->GetPrefix()))
        return;
    if (!task && elab_util::ReportUnresolvedCall(name)) return;
    // A function called as a statement (a void function) runs as a task does.
    if (!decl || (decl->GetClassId() != ID_VeriTaskDecl && decl->GetClassId() != ID_VeriFunctionDecl) || !flow) {
        Refuse(stmt, "task enable");
        return;
    }
    delete elab_process::CallSubprogram(decl, stmt->GetArguments(), flow, stmt);
}

// The kind named in the refusal of a statement not built yet.
const char *StatementKind(unsigned class_id)
{
    switch (class_id) {
    case ID_VeriAssertion: return "assertion";
    case ID_VeriForce: return "force statement";
    default: return "this statement";
    }
}

} // namespace

void VeriModuleItem::ElaborateInDataFlow(VeriDataFlow *flow) const
{
    // A checker placed in a process builds nothing; it is reported wherever it stands.
    if (GetClassId() == ID_VeriSequentialInstantiation) {
        Warning("%s is not yet supported for synthesis", "procedural checker instance");
        return;
    }
    if (Stopped(flow)) return;
    NestingGuard guard(this);
    if (!guard.Entered()) return;
    const VeriStatement *stmt = static_cast<const VeriStatement *>(this);
    switch (GetClassId()) {
    case ID_VeriBlockingAssign: {
        const VeriBlockingAssign *a = static_cast<const VeriBlockingAssign *>(this);
        ElaborateAssignment(stmt, a->GetTarget(), a->GetValue(), a->OperType(), a->GetControl(), 1, flow);
        return;
    }
    case ID_VeriNonBlockingAssign: {
        const VeriNonBlockingAssign *a = static_cast<const VeriNonBlockingAssign *>(this);
        ElaborateAssignment(stmt, a->GetLValue(), a->GetValue(), 0, a->GetControl(), 0, flow);
        return;
    }
    case ID_VeriConditionalStatement: ElaborateIf(stmt, flow); return;
    case ID_VeriCaseStatement: elab_stmt::ElaborateCase(stmt, flow); return;
    case ID_VeriEventControlStatement: ElaborateEventControl(stmt, flow); return;
    case ID_VeriSeqBlock: ElaborateBlock(stmt, flow); return;
    case ID_VeriFor:
    case ID_VeriWhile:
    case ID_VeriDoWhile:
    case ID_VeriForever:
    case ID_VeriRepeat: ElaborateLoop(stmt, flow); return;
    case ID_VeriJumpStatement: ElaborateJump(stmt, flow); return;
    case ID_VeriForeach: ElaborateForeach(stmt, flow); return;
    case ID_VeriDisable: ElaborateDisable(stmt, flow); return;
    case ID_VeriTaskEnable: ElaborateTaskEnable(stmt, flow); return;
    case ID_VeriNullStatement: return;
    case ID_VeriSystemTaskEnable: elab_stmt::ElaborateSystemTask(stmt, flow); return;
    case ID_VeriAssertion: elab_stmt::ElaborateAssertion(stmt, flow); return;
    case ID_VeriParBlock: Warning("parallel fork-join block is ignored"); return;
    case ID_VeriEventTrigger: Warning("event trigger is ignored"); return;
    case ID_VeriWait: Warning("wait statement is ignored for synthesis"); return;
    case ID_VeriAssign: Error("assign statement is not supported for synthesis"); return;
    case ID_VeriDeAssign: Error("deassign statement is not supported for synthesis"); return;
    case ID_VeriRelease: Error("'release' statement is not supported for synthesis"); return;
    case ID_VeriForce: elab_stmt::ElaborateForce(stmt, flow); return;
    case ID_VeriDelayControlStatement:
        if (const VeriExpression *delay = static_cast<const VeriDelayControlStatement *>(this)->GetDelay())
            delay->Warning("delay control is not supported for synthesis");
        if (flow) flow->SetTimingControl();
        if (const VeriStatement *body = stmt->GetStatement()) body->ElaborateInDataFlow(flow);
        return;
    default: Refuse(this, StatementKind(GetClassId())); return;
    }
}

namespace {

// The actual bound to each formal of a call: named actuals by the formal's name, positional
// ones by position; open actuals bind nothing. 0 (with the message) for a name no formal has.
unsigned BindActuals(const Array *formals, const Array *actuals, std::vector<const VeriExpression *> *bound)
{
    bound->assign(formals ? formals->Size() : 0, nullptr);
    for (unsigned i = 0; actuals && i < actuals->Size(); i++) {
        const VeriExpression *actual = static_cast<const VeriExpression *>(actuals->At(i));
        if (!actual) continue;
        unsigned position = i;
        if (actual->GetClassId() == ID_VeriPortConnect) {
            const char *name = actual->GetNamedFormal();
            for (position = 0; position < bound->size(); position++) {
                const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(position));
                if (formal && Strings::equal(formal->Name(), name)) break;
            }
            if (position == bound->size()) {
                Refuse(actual, "this subprogram argument");
                return 0;
            }
            actual = actual->GetConnection();
        } else if (position >= bound->size()) {
            break;
        }
        if (actual && !actual->IsPortOpen()) (*bound)[position] = actual;
    }
    return 1;
}

// The value of an input or inout formal: its actual read in the caller's flow (its default
// read in the call's flow when it has none), at the larger of both sizes. 0 (with the
// message) when there is none.
unsigned BindInput(VeriIdDef *formal, const VeriExpression *actual, VeriDataFlow *flow, VeriDataFlow *call,
                   const VeriTreeNode *from)
{
    const VeriExpression *expr = actual ? actual : formal->GetInitialValue();
    VeriDataFlow *reads = actual ? flow : call;
    if (!expr) {
        Refuse(from, "this subprogram argument");
        return 0;
    }
    VeriIdRef ref(formal);
    ref.SetLinefile(expr->GetLinefile());
    const unsigned n = ref.ElaboratedSize(call), a = expr->ElaboratedSize(reads);
    // A string formal holds the text of a constant actual (a message the body prints).
    if (!n && formal->GetType() == VERI_STRING && !formal->GetDimensions() && expr->IsConstExpr()) {
        VeriValue *text = a ? expr->Evaluate(Context(a, 0), reads, nullptr, nullptr) : nullptr;
        if (!text || !text->IsConstant()) {
            delete text;
            Refuse(expr, "this subprogram argument");
            return 0;
        }
        call->Assign(formal, text, 0, 0);
        return 1;
    }
    const int context = Context(n > a ? n : a, expr->IsSignedExpr());
    VeriNonConstVal *value =
        n ? elab_util::Nets(elab_util::Fit(expr->Evaluate(context, reads, nullptr, nullptr), context)) : nullptr;
    if (!value) {
        if (!n) Refuse(expr, "this subprogram argument");
        return 0;
    }
    value->Resize(n);
    value->ClearFlagBits2And3();
    value->SetFlagBit2();
    call->Assign(formal, value, 0, 0);
    return 1;
}

// Writes the final value of an output or inout formal to its actual in the caller's flow.
void WriteBackOutput(const VeriIdDef *formal, const VeriExpression *actual, VeriDataFlow *flow, const VeriDataFlow *call)
{
    const VeriValue *value = call->GetValue(formal);
    VeriNonConstVal *nets = value ? elab_util::Nets(value->Copy()) : nullptr;
    const unsigned n = actual->ElaboratedSize(flow);
    if (!nets || !n) {
        delete nets;
        return;
    }
    nets->Resize(n);
    nets->ClearFlagBits2And3();
    nets->SetFlagBit2();
    actual->EvaluateTarget(flow, nets, 0);
}

} // namespace

void elab_process::AssignInExpression(const VeriTreeNode *at, const VeriExpression *target, const VeriExpression *value,
                                      unsigned oper, VeriDataFlow *flow)
{
    ElaborateAssignment(at, target, value, oper, nullptr, 1, flow);
}

unsigned elab_process::WritingTarget() { return s_writing_target; }

void elab_process::NoteWrite(const VeriIdDef *id)
{
    if (id && s_unwritten.Size()) s_unwritten.Remove(id);
}

namespace {

// A static variable of a block of an always construct (not of a subprogram) gets nets of its
// own; 1 when it got them. One with a non-constant initial value (assigned in the flow where
// its block starts) only with initialised set; an initial value is their power-up value.
unsigned GiveNets(const VeriIdDef *id, unsigned initialised)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    const VeriExpression *given = id ? id->GetInitialValue() : nullptr;
    if (!netlist || !IsProcessBlockStatic(id) || (given && !given->IsConstExpr() && !initialised) ||
        id->GetElaboratedValue())
        return 0;
    VeriIdDef *variable = const_cast<VeriIdDef *>(id);
    elab_util::IdShape shape;
    const unsigned made = !elab_util::ShapeOf(variable, &shape) && elab_util::MemoryShapeOf(variable, &shape)
                              ? elab_util::ElaborateMemoryDecl(netlist, variable, shape)
                              : elab_util::ElaborateDeclaration(netlist, variable);
    if (!made || !id->GetElaboratedValue()) return 0;
    s_static_local_nets.InsertLast(variable);
    if (const VeriExpression *initial = id->GetInitialValue()) {
        VeriValue *value = elab_util::ConstantDeclaredValue(variable);
        if (value) id->GetElaboratedValue()->CheckInitialValue(value, id, initial);
        else initial->Warning("ignoring non-constant initial value of '%s'", id->Name());
        delete value;
    }
    return 1;
}

} // namespace

unsigned elab_process::GiveStaticLocalNets(const VeriIdDef *id)
{
    // The caller found no value of it on its path through the process.
    return CurrentBody() ? GiveNets(id, 0) : 0;
}

void elab_process::GiveStaticLocalNetsAtEnd(const VeriIdDef *id) { GiveNets(id, 1); }

VeriValue *elab_process::StaticLocalDefault(const VeriIdDef *id, const VeriDataFlow *flow)
{
    if (!IsProcessBlockStatic(id) || id->GetInitialValue() || id->GetElaboratedValue()) return nullptr;
    return TypeDefault(id, flow);
}

void elab_process::DropStaticLocalNets()
{
    for (unsigned i = 0; i < s_static_local_nets.Size(); i++)
        static_cast<VeriIdDef *>(s_static_local_nets.At(i))->AssignValue(nullptr);
    s_static_local_nets.Reset();
}

const VeriExpression *elab_process::ReferenceActual(const VeriIdDef *id)
{
    return id && s_references.Size() ? static_cast<const VeriExpression *>(s_references.GetValue(id)) : nullptr;
}

VeriValue *elab_process::ReadThroughReference(const VeriIdDef *formal, VeriDataFlow *flow)
{
    const VeriExpression *actual = ReferenceActual(formal);
    if (!actual) return nullptr;
    VeriIdRef ref(const_cast<VeriIdDef *>(formal));
    ref.SetLinefile(actual->GetLinefile());
    const unsigned n = ref.ElaboratedSize(flow);
    const int context = Context(n, actual->IsSignedExpr());
    VeriNonConstVal *value =
        n ? elab_util::Nets(elab_util::Fit(actual->Evaluate(context, flow, nullptr, nullptr), context)) : nullptr;
    if (!value) return nullptr;
    value->Resize(n);
    value->ClearFlagBits2And3();
    if (ref.IsSignedExpr()) value->SetSigned();
    else value->ClearSigned();
    return value;
}

unsigned elab_process::AssignThroughReference(const VeriIdDef *formal, VeriValue *value, unsigned width, unsigned offset,
                                              VeriDataFlow *flow)
{
    const VeriExpression *actual = ReferenceActual(formal);
    if (!actual || formal->IsConstRef()) {
        delete value;
        return 0;
    }
    const unsigned blocking = value->GetFlagBit2(), non_blocking = value->GetFlagBit3();
    if (width) {
        // A part of the actual: the rest keeps its present value; a non-blocking part would
        // overwrite the other bits' pending values.
        VeriValue *whole = non_blocking ? nullptr : ReadThroughReference(formal, flow);
        if (!whole || offset >= whole->Size()) {
            if (non_blocking) Refuse(actual, "a non-blocking assignment to part of a reference argument");
            delete whole;
            delete value;
            return 0;
        }
        if (offset + width > whole->Size()) width = whole->Size() - offset;
        value->Resize(width);
        whole->SetRange(value, width, offset);
        value = whole;
        if (blocking) value->SetFlagBit2();
    }
    const unsigned n = actual->ElaboratedSize(flow);
    if (!n) {
        delete value;
        return 0;
    }
    value->Resize(n);
    return actual->EvaluateTarget(flow, value, 0);
}

void elab_process::ForgetStaticVariables()
{
    s_unwritten.Reset();
    s_not_preserved.Reset();
}

void elab_process::CheckStaticRead(const VeriTreeNode *at, const VeriIdDef *id, const VeriDataFlow *flow)
{
    const MapItem *item = id && s_unwritten.Size() ? s_unwritten.GetItem(id) : nullptr;
    if (!item || !at) return;
    const VeriIdDef *subprogram = static_cast<const VeriIdDef *>(item->Value());
    s_unwritten.Remove(id);
    if (flow && flow->IsClocked()) {
        Refuse(at, "a read of a static subprogram variable before it is written in a clocked process");
        return;
    }
    at->Warning("use of '%s' without initialization in static subprogram '%s' may create unintended latch behavior",
                id->Name(), subprogram->Name());
}

namespace {

// What a call keeps while its body is elaborated. It lives on the heap and the steps before
// and after the body are functions of their own, so that a recursion of calls takes little
// stack per level.
struct CallState {
    std::vector<const VeriExpression *> bound;  // the actual of each formal (null: none)
    ReferenceBindings references;
    std::vector<const VeriIdDef *> static_ids;
};

// The call's flow, the actuals bound to the formals; null when refused (reported).
[[gnu::noinline]] VeriDataFlow *BeginCall(const VeriModuleItem *decl, const Array *actuals, VeriDataFlow *flow,
                                          const VeriTreeNode *from, CallState *state)
{
    const Array *formals = decl->GetPorts();
    std::vector<const VeriExpression *> &bound = state->bound;
    if (!BindActuals(formals, actuals, &bound)) return nullptr;
    VeriDataFlow *call = new VeriDataFlow(flow, decl->LocalScope(), nullptr, 0);
    for (unsigned i = 0; i < bound.size(); i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        if (!formal) continue;
        // Outputs (and references that may be written) where no flow takes them back are not
        // built.
        if ((!flow && !formal->IsInput() && !formal->IsConstRef() && bound[i]) ||
            ((formal->IsRef() || formal->IsConstRef()) && !bound[i])) {
            Refuse(bound[i] ? static_cast<const VeriTreeNode *>(bound[i]) : from, "this subprogram argument");
            delete call;
            return nullptr;
        }
        // A reference formal stands for its actual: the body reads and writes the actual.
        if (formal->IsRef() || formal->IsConstRef()) {
            if (!state->references.Bind(formal, bound[i])) {
                Refuse(bound[i], "this subprogram argument");
                delete call;
                return nullptr;
            }
            continue;
        }
        if (formal->IsOutput()) {
            StartUnknown(formal, call);
            continue;
        }
        if (!BindInput(formal, bound[i], flow, call, from)) {
            delete call;
            return nullptr;
        }
    }
    if (::Stopped(call)) {
        delete call;
        return nullptr;
    }
    return call;
}

// The function's result and the body's locals, before its statements.
[[gnu::noinline]] void StartBody(const VeriModuleItem *decl, VeriIdDef *subprogram, VeriDataFlow *call,
                                 CallState *state)
{
    const VeriSubprogramDecl *body = static_cast<const VeriSubprogramDecl *>(decl);
    const Array *stmts = body->GetStatements();
    if (decl->GetClassId() == ID_VeriFunctionDecl) StartUnknown(subprogram, call);
    StaticVariables statics;
    statics.subprogram = subprogram;
    std::vector<const VeriIdDef *> &static_ids = state->static_ids;
    StaticIdsOf(body->GetDecls(), subprogram, &static_ids);
    // The locals of nested blocks live in the call's flow as the body's do; the static ones
    // among them keep their values from call to call too.
    NestedDecls nested;
    for (unsigned i = 0; stmts && i < stmts->Size(); i++)
        if (VeriModuleItem *stmt = static_cast<VeriModuleItem *>(stmts->At(i))) stmt->Accept(nested);
    for (const Array *decls : nested.decls) StaticIdsOf(decls, subprogram, &static_ids);
    for (const VeriIdDef *id : static_ids)
        if (call->IsAssigned(id)) statics.held.Insert(id, id);
    StartLocalsUnknown(body->GetDecls(), call, &statics);
    ElaborateLocalDecls(body->GetDecls(), call, &statics);
    for (const Array *decls : nested.decls) {
        StartLocalsUnknown(decls, call, &statics);
        ElaborateLocalDecls(decls, call, &statics, 1);
    }
    for (const VeriIdDef *id : static_ids)
        if (!statics.held.GetItem(id)) s_unwritten.Insert(id, subprogram, 1);
}

// The call after its body: jumps landed, outputs written back, the outside variables it
// assigned and its static variables kept in the caller's flow; null when refused.
[[gnu::noinline]] VeriDataFlow *FinishCall(const VeriModuleItem *decl, VeriIdDef *subprogram, VeriDataFlow *flow,
                                           const VeriTreeNode *from, VeriDataFlow *call, const CallState *state)
{
    const Array *formals = decl->GetPorts();
    call->LandJumps(subprogram, from);
    // A disable of a block outside the body would leave the call with values no flow takes.
    if (call->HasGotoAreas()) {
        Refuse(from, "a subprogram that disables a block outside it");
        delete call;
        return nullptr;
    }
    for (unsigned i = 0; i < state->bound.size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        if (formal && !formal->IsInput() && !formal->IsRef() && !formal->IsConstRef() && state->bound[i])
            WriteBackOutput(formal, state->bound[i], flow, call);
    }
    // Variables outside the subprogram that the body assigned keep their values in the
    // caller's flow; a call outside a process has no flow to keep them.
    std::vector<const VeriIdDef *> outside;
    MapIterator iter;
    for (iter.First(call->OwnValues()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        if (id->GetElaboratedValue() && item->Value()) outside.push_back(id);
    }
    if (!outside.empty() && !flow) {
        Refuse(from, "a subprogram that assigns a variable outside it, called outside a process");
        delete call;
        return nullptr;
    }
    for (const VeriIdDef *id : outside) flow->SetValue(id, call->GetValue(id)->Copy());
    // Under veri_preserve_user_nets the variables of a static subprogram still get no nets of
    // their own (their values live in the processes that call it).
    if (RuntimeVariables::GetInt("veri_preserve_user_nets")) {
        for (const VeriIdDef *id : state->static_ids)
            if (id->IsAssigned() && s_not_preserved.Insert(id, id))
                id->Warning("assignment and/or driver for '%s' inside static function '%s' is not preserved", id->Name(),
                            subprogram->Name());
    }
    // The static variables keep their values for the next call in this process.
    for (const VeriIdDef *id : state->static_ids) {
        const VeriValue *value = flow ? static_cast<const VeriValue *>(call->OwnValues()->GetValue(id)) : nullptr;
        if (value) flow->SetValue(id, value->Copy());
    }
    return call;
}

} // namespace

VeriDataFlow *elab_process::CallSubprogram(const VeriModuleItem *decl, const Array *actuals, VeriDataFlow *flow,
                                           const VeriTreeNode *from)
{
    VeriIdDef *subprogram = decl->GetId();
    if (!subprogram || ::Stopped(flow)) return nullptr;
    // An interface's extern prototype: the body is a module's that exports it, which the
    // call does not reach; running the empty prototype would drop what the call does.
    if (decl->GetQualifier(VERI_EXTERN)) {
        Refuse(from, "a call of an interface method defined in another module");
        return nullptr;
    }
    // The thread's stack ends the nesting too: each inlined call takes many frames, as many
    // as the build and the body make them. A call is begun while the stack holds one more
    // level as deep as the deepest so far; where it does not, the limit named is the calls
    // it held.
    unsigned limit = RuntimeVariables::GetInt("veri_max_stack_depth");
    const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    if (!s_call_depth) {
        s_call_widest = 0;
        s_call_outermost = here;
    }
    if (s_call_depth < limit &&
        !VeriNode::StackHoldsLevel(s_call_outermost, s_call_depth ? s_call_frame : 0, here, &s_call_widest))
        limit = s_call_depth;
    if (s_call_depth >= limit) {
        from->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", subprogram->Name(), (int)limit);
        return nullptr;
    }
    CallState *state = new CallState;
    VeriDataFlow *call = BeginCall(decl, actuals, flow, from, state);
    if (!call) {
        delete state;
        return nullptr;
    }
    s_call_depth++;
    const uintptr_t caller_frame = s_call_frame;
    s_call_frame = here;
    VeriNode::PushElaboratedCall(subprogram);
    StartBody(decl, subprogram, call, state);
    const Array *stmts = static_cast<const VeriSubprogramDecl *>(decl)->GetStatements();
    for (unsigned i = 0; stmts && i < stmts->Size(); i++) {
        const VeriStatement *s = static_cast<const VeriStatement *>(stmts->At(i));
        if (s && !::Stopped(call)) s->ElaborateInDataFlow(call);
    }
    VeriNode::PopElaboratedCall();
    s_call_frame = caller_frame;
    s_call_depth--;
    if (elab_process::Stopped()) {
        delete call;
        delete state;
        return nullptr;
    }
    call = FinishCall(decl, subprogram, flow, from, call, state);
    delete state;
    return call;
}
