// RTL elaboration of state registers encoded one-hot: which variables of a unit qualify
// (one walk over the unit's items, every reference of a candidate checked against the few
// forms whose meaning survives the re-encoding), their per-state nets, the values assigned
// to them, their comparisons and cases, and the state-machine records of their flip-flops.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Array.h"
#include "DesignObj.h"
#include "Fsm.h"
#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriDataFlow.h"
#include "VeriElab_Fsm.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriVisitor.h"

namespace {

// The states of one group of state variables (variables assigned to one another share
// them): each state's code, in order of first assignment, and the name its net takes.
struct States {
    std::vector<uint32_t> codes;
    std::vector<std::string> names;
    unsigned width = 0;
    int IndexOf(uint32_t code) const
    {
        for (size_t i = 0; i < codes.size(); i++)
            if (codes[i] == code) return (int)i;
        return -1;
    }
};

struct UnitStates {
    std::unordered_map<const VeriIdDef *, std::shared_ptr<States>> of;
};

UnitStates *s_unit = nullptr;

const States *StatesOf(const VeriIdDef *id)
{
    if (!s_unit || !id) return nullptr;
    auto found = s_unit->of.find(id);
    return found == s_unit->of.end() ? nullptr : found->second.get();
}

// The identifier of a plain name (not a select, not a hierarchical name), else null.
const VeriIdDef *PlainId(const VeriExpression *expr)
{
    return expr && expr->GetClassId() == ID_VeriIdRef ? expr->GetReferencedId() : nullptr;
}

enum ConstantKind { NOT_CONSTANT, DEFINED, UNKNOWN_BITS, OUT_OF_RANGE, TOO_WIDE };

// A literal, an enumeration literal or a parameter as a code of width bits: DEFINED with
// *code when its value is a non-negative number below 2^width, UNKNOWN_BITS when it has x or
// z bits, TOO_WIDE (*code its low 32 bits) when a width below 32 bits cannot hold it,
// OUT_OF_RANGE when it is otherwise negative or wider (its meaning would depend on the
// extension the context applies), NOT_CONSTANT for any other expression.
// Whether a parameter has one value in the whole unit: not a genvar, not declared in a
// subprogram or within a generate loop (whose values differ from call to call and from
// iteration to iteration). One declared in a named or conditional generate block or in a
// statement block (an enumeration typed there) has the one value of its declaration.
unsigned IsUnitConstant(const VeriIdDef *param)
{
    if (!param || !param->IsParam() || param->IsGenVar() || param->IsGenerateLoopIndexParam()) return 0;
    for (const VeriScope *scope = param->GetDeclaringScope(); scope; scope = scope->Upper()) {
        const VeriIdDef *owner = scope->Owner();
        if (!owner) continue;
        if (owner->IsFunction() || owner->IsTask()) return 0;
        if (owner->IsBlockId()) {
            const VeriModuleItem *block = owner->GetModuleItem();
            if (!block || block->IsGenerateFor()) return 0;
        }
        if (owner->IsModuleId()) break;
    }
    return 1;
}

ConstantKind ConstantOf(const VeriExpression *expr, unsigned width, uint32_t *code, const char **name)
{
    if (!expr) return NOT_CONSTANT;
    const VeriIdDef *named = PlainId(expr);
    if (!expr->IsConst() && !IsUnitConstant(named)) return NOT_CONSTANT;
    // Quietly: a value with something to say is no constant of a state.
    const unsigned long attempts = MessagePrinter::EmitAttempts();
    MessagePrinter::BeginSuppression();
    VeriNonConstVal *value = elab_util::Nets(expr->Evaluate(0, nullptr, nullptr, nullptr));
    MessagePrinter::EndSuppression();
    if (value && MessagePrinter::EmitAttempts() != attempts) {
        delete value;
        value = nullptr;
    }
    if (!value) return NOT_CONSTANT;
    // '1 fills its context with ones: its value depends on the width it meets.
    if (expr->IsUnbasedUnsized() && value->Size() && value->GetNet(0) == VeriNode::Pwr()) {
        delete value;
        return OUT_OF_RANGE;
    }
    ConstantKind kind = DEFINED;
    uint32_t bits = 0, low = 0;
    unsigned above = 0;
    const unsigned size = value->Size();
    // An x or z bit the width cuts off leaves a defined value the context decides.
    for (unsigned bit = 0; bit < size && kind != OUT_OF_RANGE && kind != NOT_CONSTANT; bit++) {
        const Net *net = value->GetNet(bit);
        if (net != VeriNode::Pwr() && net != VeriNode::Gnd()) {
            kind = !net || !VeriNode::IsXOrZNet(net) ? NOT_CONSTANT : bit >= width ? OUT_OF_RANGE : UNKNOWN_BITS;
            continue;
        }
        if (net != VeriNode::Pwr()) continue;
        if (bit < 32) low |= (uint32_t)1 << bit;
        if (bit >= width) above = 1;
        else if (value->IsSigned() && bit == size - 1) kind = OUT_OF_RANGE;
        else bits |= (uint32_t)1 << bit;
    }
    // A signed value is read as 32 bits, its sign extended.
    if (value->IsSigned() && size && size < 32 && value->GetNet(size - 1) == VeriNode::Pwr()) low |= ~0u << size;
    delete value;
    if (above && kind == DEFINED) {
        kind = width < 32 ? TOO_WIDE : OUT_OF_RANGE;
        bits = low;
    } else if (above && kind != NOT_CONSTANT) {
        kind = OUT_OF_RANGE;
    }
    if (code) *code = bits;
    if (name) *name = named ? named->Name() : nullptr;
    return kind;
}

// The attributes that keep a register out of state-machine extraction.
const char *const kKeepAttributes[] = {"preserve", "nofsm", "syn_preserve", "preserve_syn_only", "syn_preserve_syn_only"};

unsigned KeptOut(const VeriTreeNode *node)
{
    for (const char *name : kKeepAttributes)
        if (VeriTreeNode::AttributesContain(name, node->GetAttributes())) return 1;
    return 0;
}

// Whether a variable declared in the unit may become a state register: a variable (not a
// port, not an array) of one packed dimension or of an enumeration type, 1 to 32 bits, without
// an initial value and without attributes that keep it.
unsigned IsCandidate(const VeriIdDef *id)
{
    if (!id || !id->IsVar() || id->IsPort() || id->IsParam() || id->DimensionCount()) return 0;
    // A plain wire qualifies by its one continuous assignment.
    if (id->IsNet() && (id->GetNetType() != VERI_WIRE || id->GetInitialValue())) return 0;
    if (id->IsFunction() || id->IsTask() || id->IsGenVar() || id->IsMultiPortRamCandidate()) return 0;
    // An initial value is a power-up value only: not the value of a variable no statement
    // assigns.
    if (id->GetInitialValue() && elab_util::InitialValueUse(id)) return 0;
    const VeriDataType *type = id->GetEffectiveDataType();
    const unsigned packed = id->PackedDimensionCount();
    if (packed != 1 && !(packed == 0 && type && type->IsEnumType())) return 0;
    elab_util::IdShape shape;
    if (!elab_util::ShapeOf(id, &shape) || !shape.width || shape.width > 32 || shape.is_memory || shape.flat) return 0;
    if (shape.is_signed && shape.width != 32) return 0;
    return !KeptOut(id);
}

// The walk over the unit's items: every reference of a candidate is one of the allowed
// forms, or the candidate (and every variable it shares states with) stays as it is.
class CandidateWalk : public VeriVisitor {
public:
    struct Candidate {
        const VeriIdDef *id;
        unsigned width;
        unsigned refused;
        size_t parent;
        // Continuous assignments to it, and whether a statement assigns it too: one driver only.
        unsigned continuous = 0;
        unsigned procedural = 0;
    };
    std::vector<Candidate> candidates;
    std::unordered_map<const VeriIdDef *, size_t> index;
    // The codes assigned, in order: candidate, code, name of the literal or parameter.
    struct Assigned {
        size_t candidate;
        uint32_t code;
        const char *name;
    };
    std::vector<Assigned> assigned;
    // The constants assigned that the candidate's width cannot hold, in order.
    std::vector<Assigned> too_wide;
    std::unordered_set<const VeriTreeNode *> allowed, continuous_seen;
    // The walk ran out of stack: nothing is known of the uses below, every candidate stays.
    unsigned too_deep = 0;

    void TraverseNode(VeriTreeNode *node) override
    {
        if (!node || too_deep) return;
        if (!VeriNode::StackHasRoom()) {
            too_deep = 1;
            return;
        }
        VeriVisitor::TraverseNode(node);
    }

    size_t Find(size_t i)
    {
        while (candidates[i].parent != i) i = candidates[i].parent = candidates[candidates[i].parent].parent;
        return i;
    }
    int CandidateOf(const VeriExpression *expr) const
    {
        const VeriIdDef *id = PlainId(expr);
        auto found = id ? index.find(id) : index.end();
        return found == index.end() ? -1 : (int)found->second;
    }

    void VisitIdRef(VeriIdRef &node) override
    {
        VeriVisitor::VisitIdRef(node);
        auto found = node.GetId() ? index.find(node.GetId()) : index.end();
        if (found != index.end() && !allowed.count(&node)) candidates[found->second].refused = 1;
    }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        RefuseNamed(node.GetId());
        // A dotted name resolved only when elaborated (into a generate block) may reach any
        // candidate of its last name.
        if (!node.GetId() && node.GetSuffix())
            for (const Candidate &c : candidates)
                if (c.id->Name() && !strcmp(c.id->Name(), node.GetSuffix())) RefuseNamed(c.id);
        VeriVisitor::VisitSelectedName(node);
    }
    void VisitScopeName(VeriScopeName &node) override
    {
        RefuseNamed(node.GetId());
        VeriVisitor::VisitScopeName(node);
    }
    void RefuseNamed(const VeriIdDef *id)
    {
        auto found = id ? index.find(id) : index.end();
        if (found != index.end()) candidates[found->second].refused = 1;
    }

    void PreVisitChildren(VeriTreeNode *node) override
    {
        if (!node) return;
        switch (node->GetClassId()) {
        case ID_VeriBlockingAssign: {
            const VeriBlockingAssign *a = static_cast<const VeriBlockingAssign *>(node);
            if (a->OperType() == VERI_EQUAL_ASSIGN) Assignment(a->GetTarget(), a->GetValue(), 0);
            break;
        }
        case ID_VeriNonBlockingAssign: {
            const VeriNonBlockingAssign *a = static_cast<const VeriNonBlockingAssign *>(node);
            Assignment(a->GetLValue(), a->GetValue(), 0);
            break;
        }
        case ID_VeriContinuousAssign: {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(node);
            const Array *assigns = item->GetStrength() ? nullptr : item->GetNetAssigns();
            for (unsigned i = 0; assigns && i < assigns->Size(); i++) {
                const VeriNetRegAssign *a = static_cast<const VeriNetRegAssign *>(assigns->At(i));
                if (a && continuous_seen.insert(a).second) Assignment(a->GetLValue(), a->GetRValue(), 1);
            }
            break;
        }
        case ID_VeriBinaryOperator: {
            const VeriExpression *op = static_cast<const VeriExpression *>(node);
            const unsigned oper = op->OperType() & 0xfffu;
            if (oper != VERI_LOGEQ && oper != VERI_LOGNEQ && oper != VERI_CASEEQ && oper != VERI_CASENEQ) break;
            const int left = CandidateOf(op->GetLeft()), right = CandidateOf(op->GetRight());
            if ((left < 0) == (right < 0)) break;
            const size_t c = (size_t)(left >= 0 ? left : right);
            const VeriExpression *other = left >= 0 ? op->GetRight() : op->GetLeft();
            if (ConstantOf(other, candidates[c].width, nullptr, nullptr) == DEFINED)
                allowed.insert(left >= 0 ? op->GetLeft() : op->GetRight());
            break;
        }
        case ID_VeriCaseStatement: Case(static_cast<const VeriCaseStatement *>(node)); break;
        case ID_VeriEventControlStatement: {
            const Array *at = static_cast<const VeriEventControlStatement *>(node)->GetAt();
            for (unsigned i = 0; at && i < at->Size(); i++) {
                const VeriExpression *e = static_cast<const VeriExpression *>(at->At(i));
                if (e && e->GetClassId() == ID_VeriEventExpression && !e->GetEdge() && !e->GetIffCondition())
                    e = e->GetExpr();
                if (CandidateOf(e) >= 0) allowed.insert(e);
            }
            break;
        }
        case ID_VeriDataDecl: {
            // The attributes of a declaration hold for every identifier it declares.
            const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(node);
            const VeriDataType *type = decl->GetDataType();
            const Array *ids = KeptOut(node) || (type && KeptOut(type)) ? decl->GetIds() : nullptr;
            for (unsigned i = 0; ids && i < ids->Size(); i++) RefuseNamed(static_cast<const VeriIdDef *>(ids->At(i)));
            break;
        }
        default: break;
        }
    }

    // target = rhs: a candidate named whole takes a constant that fits, or another
    // candidate of its width (they share their states).
    void Assignment(const VeriExpression *target, const VeriExpression *rhs, unsigned continuous)
    {
        const int t = CandidateOf(target);
        if (t < 0) return;
        if (continuous) candidates[(size_t)t].continuous++;
        else candidates[(size_t)t].procedural = 1;
        if (rhs && Source((size_t)t, rhs, 0)) allowed.insert(target);
    }

    // Whether rhs may be assigned to candidate t: a constant, another candidate or a choice
    // (?:) between such values, nested to a bounded depth.
    unsigned Source(size_t t, const VeriExpression *rhs, unsigned depth)
    {
        if (!rhs || depth > 64) return 0;
        if (rhs->GetClassId() == ID_VeriQuestionColon)
            return Source(t, rhs->GetThenExpression(), depth + 1) && Source(t, rhs->GetElseExpression(), depth + 1);
        const int s = CandidateOf(rhs);
        if (s >= 0) {
            if (candidates[(size_t)s].width != candidates[t].width) return 0;
            candidates[Find((size_t)s)].parent = Find(t);
            allowed.insert(rhs);
            return 1;
        }
        uint32_t code = 0;
        const char *name = nullptr;
        const ConstantKind kind = ConstantOf(rhs, candidates[t].width, &code, &name);
        if (kind == DEFINED) assigned.push_back({t, code, name});
        if (kind == TOO_WIDE) too_wide.push_back({t, code, name});
        return kind == DEFINED || kind == UNKNOWN_BITS || kind == TOO_WIDE;
    }

    // case (candidate) over constant items of defined bits (no ranges, no patterns).
    void Case(const VeriCaseStatement *node)
    {
        const VeriExpression *expr = node->GetCondition();
        const int c = CandidateOf(expr);
        if (c < 0 || node->GetCaseType()) return;
        const Array *items = node->GetCaseItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
            const Array *conds = item && !item->IsDefault() ? item->GetConditions() : nullptr;
            for (unsigned k = 0; conds && k < conds->Size(); k++) {
                const VeriExpression *choice = static_cast<const VeriExpression *>(conds->At(k));
                if (!choice || choice->IsRange() || ConstantOf(choice, candidates[(size_t)c].width, nullptr, nullptr) != DEFINED)
                    return;
            }
        }
        allowed.insert(expr);
    }
};

} // namespace

namespace elab_fsm {

void *StartUnit(const VeriModule *unit, const Netlist *netlist, const Array *items)
{
    UnitStates *outer = s_unit;
    s_unit = nullptr;
    if (!unit || !items || unit->IsInterface() || !RuntimeVariables::GetInt("veri_create_onehot_fsms")) return outer;
    if (netlist && netlist->GetAtt(" nofsm")) return outer;
    CandidateWalk walk;
    // The unit's variables and those of its generate blocks (a block's variables are
    // elaborated as the unit's, once per branch or iteration taken); not those of named
    // statement blocks or subprograms.
    std::vector<const VeriScope *> scopes;
    if (unit->LocalScope()) scopes.push_back(unit->LocalScope());
    for (size_t s = 0; s < scopes.size(); s++) {
        MapIterator ids;
        for (ids.First(scopes[s]->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
            if (!IsCandidate(id) || walk.index.count(id)) continue;
            elab_util::IdShape shape;
            elab_util::ShapeOf(id, &shape);
            walk.index[id] = walk.candidates.size();
            walk.candidates.push_back({id, shape.width, 0, walk.candidates.size()});
        }
        SetIterator children;
        for (children.First(scopes[s]->GetChildren()); SetItem *item = children.Item(); children.Next()) {
            const VeriScope *child = static_cast<const VeriScope *>(item->Key());
            if (child && (child->GetFlags() & (1u << 1))) scopes.push_back(child);
        }
    }
    // A declaration's initial value is assigned as a statement would.
    for (size_t i = 0; i < walk.candidates.size(); i++) {
        const VeriExpression *initial = walk.candidates[i].id->GetInitialValue();
        if (initial && !walk.Source(i, initial, 0)) walk.candidates[i].refused = 1;
    }
    if (walk.candidates.empty()) return outer;
    // A name read or written from outside the unit sees its own encoding.
    const Array *probes = elab_hier::Probes();
    for (unsigned i = 0; probes && i < probes->Size(); i++) {
        const char *text = static_cast<const char *>(probes->At(i));
        if (text && *text == '=') text++;
        size_t length = 0;
        while (text && text[length] && (isalnum((unsigned char)text[length]) || text[length] == '_' || text[length] == '$'))
            length++;
        for (const CandidateWalk::Candidate &c : walk.candidates)
            if (!length || !c.id->Name()) walk.RefuseNamed(c.id);
            else if (strlen(c.id->Name()) == length && !strncmp(c.id->Name(), text, length))
                walk.RefuseNamed(c.id);
    }
    for (unsigned i = 0; i < items->Size(); i++) walk.TraverseNode(static_cast<VeriTreeNode *>(items->At(i)));
    // Instances that bind directives put into the unit connect to its names too.
    const Array *bound = unit->GetBoundInstantiations();
    for (unsigned i = 0; bound && i < bound->Size(); i++) walk.TraverseNode(static_cast<VeriTreeNode *>(bound->At(i)));
    // A group is refused with any of its members; its states are the codes assigned to any.
    if (walk.too_deep) return outer;
    std::vector<unsigned> refused(walk.candidates.size(), 0);
    for (size_t i = 0; i < walk.candidates.size(); i++) {
        const CandidateWalk::Candidate &c = walk.candidates[i];
        if (c.refused || c.continuous > 1 || (c.continuous && c.procedural)) refused[walk.Find(i)] = 1;
    }
    // A register assigned a constant its width cannot hold keeps its encoding: said once per
    // register, of all its states when their number does not fit, else of the last such state.
    std::vector<unsigned> too_small(walk.candidates.size(), 0);
    for (size_t i = 0; i < walk.candidates.size(); i++) {
        const size_t root = walk.Find(i);
        if (refused[root]) continue;
        const CandidateWalk::Assigned *last = nullptr;
        std::unordered_set<uint64_t> codes;
        for (const CandidateWalk::Assigned &a : walk.too_wide)
            if (a.candidate == i) {
                last = &a;
                codes.insert(((uint64_t)1 << 32) | a.code);
            }
        if (!last) continue;
        too_small[root] = 1;
        for (const CandidateWalk::Assigned &a : walk.assigned)
            if (a.candidate == i) codes.insert(a.code);
        if (codes.size() < 2) continue;
        const VeriIdDef *id = walk.candidates[i].id;
        if (((uint64_t)(codes.size() - 1) >> walk.candidates[i].width) != 0)
            id->Warning("variable '%s' is too small to store all FSM states. FSM not extracted", id->Name());
        else
            id->Warning("variable '%s' is too small to store FSM state %d; FSM not extracted", id->Name(), (int)last->code);
    }
    for (size_t i = 0; i < walk.candidates.size(); i++)
        if (too_small[i]) refused[i] = 1;
    std::vector<std::shared_ptr<States>> groups(walk.candidates.size());
    for (const CandidateWalk::Assigned &a : walk.assigned) {
        const size_t root = walk.Find(a.candidate);
        if (refused[root]) continue;
        if (!groups[root]) {
            groups[root] = std::make_shared<States>();
            groups[root]->width = walk.candidates[root].width;
        }
        States &states = *groups[root];
        const int known = states.IndexOf(a.code);
        if (known >= 0) {
            if (states.names[(size_t)known].empty() && a.name) states.names[(size_t)known] = a.name;
            continue;
        }
        states.codes.push_back(a.code);
        states.names.push_back(a.name ? a.name : "");
    }
    UnitStates *made = new UnitStates;
    for (size_t i = 0; i < walk.candidates.size(); i++) {
        const size_t root = walk.Find(i);
        if (refused[root] || !groups[root] || groups[root]->codes.size() < 2) continue;
        made->of[walk.candidates[i].id] = groups[root];
    }
    if (made->of.empty()) {
        delete made;
        return outer;
    }
    s_unit = made;
    return outer;
}

void EndUnit(void *outer)
{
    delete s_unit;
    s_unit = static_cast<UnitStates *>(outer);
}

VeriNonConstVal *CreateStateNets(Netlist *netlist, VeriIdDef *id)
{
    const States *states = StatesOf(id);
    if (!states || !netlist) return nullptr;
    char *base = Strings::concat(elab_util::ScopePrefix(), id->Name());
    const unsigned n = (unsigned)states->codes.size();
    Array *nets = new Array(n);
    // Two states may carry one name (a parameter and a literal of one text): the later
    // takes its code as name.
    std::unordered_set<std::string> taken;
    for (unsigned i = 0; i < n; i++) {
        std::string code(states->width, '0');
        for (unsigned b = 0; b < states->width; b++)
            if ((states->codes[i] >> b) & 1u) code[states->width - 1 - b] = '1';
        std::string state = states->names[i].empty() || taken.count(states->names[i]) ? code : states->names[i];
        taken.insert(state);
        char *name = Strings::concat(base, ".", state.c_str());
        Net *net = netlist->AddNet(new Net(name, id->GetLinefile()));
        Strings::free(name);
        net->AddAtt(new Att(" enum_encoding", code.c_str()));
        nets->InsertLast(net);
    }
    Strings::free(base);
    VeriNonConstVal *value = new VeriNonConstVal(nets);
    value->SetOnehot();
    return value;
}

const VeriIdDef *StateOf(const VeriExpression *name)
{
    const VeriIdDef *id = PlainId(name);
    return StatesOf(id) ? id : nullptr;
}

unsigned NumStates(const VeriIdDef *id)
{
    const States *states = StatesOf(id);
    return states ? (unsigned)states->codes.size() : 0;
}

namespace {

VeriValue *SourceOf(const States *states, const VeriExpression *rhs, VeriDataFlow *flow, unsigned depth)
{
    const unsigned n = (unsigned)states->codes.size();
    if (rhs->GetClassId() == ID_VeriQuestionColon && depth < 64) {
        // A choice between states, bit by bit.
        const VeriExpression *cond = rhs->GetCondition(), *a = rhs->GetThenExpression(), *b = rhs->GetElseExpression();
        Net *select = cond && a && b ? elab_util::ConditionNet(cond->Evaluate(0, flow, nullptr, nullptr), cond) : nullptr;
        VeriValue *then_value = select ? SourceOf(states, a, flow, depth + 1) : nullptr;
        VeriValue *else_value = then_value ? SourceOf(states, b, flow, depth + 1) : nullptr;
        if (!else_value) {
            delete then_value;
            return nullptr;
        }
        Array *nets = new Array(n);
        for (unsigned bit = n; bit-- > 0;) nets->InsertLast(rhs->MuxNets(else_value->GetNet(bit), then_value->GetNet(bit), select));
        delete then_value;
        delete else_value;
        VeriNonConstVal *value = new VeriNonConstVal(nets);
        value->SetOnehot();
        return value;
    }
    if (const States *other = StatesOf(PlainId(rhs))) {
        VeriValue *value = other == states ? rhs->Evaluate(0, flow, nullptr, nullptr) : nullptr;
        if (value && value->Size() == n) return value;
        delete value;
        rhs->Error("%s is not yet supported for synthesis", "this assignment of a state register");
        return nullptr;
    }
    uint32_t code = 0;
    const ConstantKind kind = ConstantOf(rhs, states->width, &code, nullptr);
    const int at = kind == DEFINED ? states->IndexOf(code) : -1;
    if (kind != UNKNOWN_BITS && at < 0) {
        rhs->Error("%s is not yet supported for synthesis", "this assignment of a state register");
        return nullptr;
    }
    Array *nets = new Array(n);
    for (unsigned i = 0; i < n; i++)
        nets->InsertLast(kind == UNKNOWN_BITS ? VeriNode::X() : (int)i == at ? VeriNode::Pwr() : VeriNode::Gnd());
    VeriNonConstVal *value = new VeriNonConstVal(nets);
    value->SetOnehot();
    return value;
}

} // namespace

VeriValue *Source(const VeriExpression *target, const VeriExpression *rhs, VeriDataFlow *flow)
{
    const States *states = StatesOf(PlainId(target));
    return states && rhs ? SourceOf(states, rhs, flow, 0) : nullptr;
}

VeriValue *Compare(const VeriExpression *op, VeriDataFlow *flow)
{
    if (!s_unit || !op) return nullptr;
    const unsigned oper = op->OperType() & 0xfffu;
    if (oper != VERI_LOGEQ && oper != VERI_LOGNEQ && oper != VERI_CASEEQ && oper != VERI_CASENEQ) return nullptr;
    const VeriExpression *state = op->GetLeft(), *other = op->GetRight();
    if (!StateOf(state)) {
        state = op->GetRight();
        other = op->GetLeft();
    }
    const States *states = StatesOf(PlainId(state));
    if (!states || StatesOf(PlainId(other))) return nullptr;
    uint32_t code = 0;
    if (ConstantOf(other, states->width, &code, nullptr) != DEFINED) return nullptr;
    VeriValue *value = state->Evaluate(0, flow, nullptr, nullptr);
    const unsigned n = (unsigned)states->codes.size();
    if (!value || value->Size() != n) {
        delete value;
        op->Error("%s is not yet supported for synthesis", "this comparison of a state register");
        return nullptr;
    }
    const int at = states->IndexOf(code);
    Net *match = at < 0 ? VeriNode::Gnd() : value->GetNet(n - 1 - (unsigned)at);
    delete value;
    if (oper == VERI_LOGNEQ || oper == VERI_CASENEQ) match = op->InvertNet(match);
    return new VeriNonConstVal(match);
}

Net *CaseMatch(const VeriIdDef *state, const VeriNonConstVal *value, const VeriExpression *choice,
               std::vector<unsigned char> *matched)
{
    const States *states = StatesOf(state);
    const unsigned n = states ? (unsigned)states->codes.size() : 0;
    uint32_t code = 0;
    if (!states || !value || value->Size() != n || ConstantOf(choice, states->width, &code, nullptr) != DEFINED) {
        if (choice) choice->Error("%s is not yet supported for synthesis", "this case item of a state register");
        return nullptr;
    }
    if (matched->size() != n) matched->assign(n, 0);
    const int at = states->IndexOf(code);
    if (at < 0 || (*matched)[(size_t)at]) return VeriNode::Gnd();
    (*matched)[(size_t)at] = 1;
    return value->GetNet(n - 1 - (unsigned)at);
}

unsigned CodeCoverage(const VeriIdDef *state, const Array *items, unsigned *full, unsigned *parallel)
{
    const States *states = StatesOf(state);
    *full = 0;
    *parallel = 1;
    if (!states || states->width > 16) return 0;
    std::unordered_set<uint32_t> codes;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
        const Array *conds = item && !item->IsDefault() ? item->GetConditions() : nullptr;
        for (unsigned k = 0; conds && k < conds->Size(); k++) {
            uint32_t code = 0;
            if (ConstantOf(static_cast<const VeriExpression *>(conds->At(k)), states->width, &code, nullptr) != DEFINED)
                continue;
            if (!codes.insert(code).second) *parallel = 0;
        }
    }
    *full = codes.size() == ((size_t)1 << states->width);
    return 1;
}

void RecordStateRegister(Netlist *netlist, Net *own, Instance *dff, Fsm **fsm, unsigned *vetoed)
{
    const char *code = own ? own->GetAttValue(" enum_encoding") : nullptr;
    if (!netlist || !code || !own->Name()) return;
    const char *dot = strrchr(own->Name(), '.');
    if (!dot) return;
    if (!*fsm && !*vetoed) {
        for (const char *name : kKeepAttributes)
            if (own->GetAtt(name)) *vetoed = 1;
        if (!*vetoed) {
            std::string machine(own->Name(), (size_t)(dot - own->Name()));
            *fsm = netlist->AddFsm(new Fsm(machine.c_str(), own->Linefile()));
            if (const char *encoding = *fsm ? own->GetAttValue("syn_encoding") : nullptr)
                (*fsm)->AddAtt(new Att("syn_encoding", encoding));
        }
    }
    if (*fsm && dff) {
        (*fsm)->AddStateDff(dff, dot + 1);
        dff->AddAtt(new Att(" enum_encoding", code));
    }
    own->RemoveAtt(" enum_encoding");
}

} // namespace elab_fsm
