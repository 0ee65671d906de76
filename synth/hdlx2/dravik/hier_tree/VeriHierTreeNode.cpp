// Verilog construction of the hierarchy tree beside instances: instance-array nodes, the
// expansion of generate constructs (loops, chosen alternatives), the nodes of packages and of
// implicitly instantiated nested units, the parameter values of a node, and the node lines
// that show a tree.

#include "VeriHierTreeNode.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "HierTreeVhdl.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstraint.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriValue_Elab.h"
#include "VeriVisitor.h"
#include "hier_tree.h"

unsigned hier_tree::_tree_only = 0;
void (*hier_tree::_creation_listener)() = nullptr;

// ---- Array nodes ----

VeriForGenOrArrayInstNode::VeriForGenOrArrayInstNode(VeriModule *unit, const VeriIdDef *inst, const VeriModuleItem *instantiation)
    : _unit(unit), _instance_id(inst), _instantiation(instantiation)
{
    _target_item = new VeriTargetItem(unit);
}

VeriForGenOrArrayInstNode::VeriForGenOrArrayInstNode(const VeriForGenOrArrayInstNode &other)
    : HierTreeNode(other), _unit(other._unit), _instance_id(other._instance_id), _instantiation(other._instantiation),
      _actuals(VeriInstanceHierTreeNode::CopyActuals(other._actuals))
{
}

VeriForGenOrArrayInstNode::~VeriForGenOrArrayInstNode() { elab_util::DeleteInstanceParameterValues(_actuals); }

void VeriForGenOrArrayInstNode::SetActuals(Map *actuals)
{
    if (actuals == _actuals) return;
    elab_util::DeleteInstanceParameterValues(_actuals);
    _actuals = actuals;
}

namespace {

// The label of a generate block or loop as written (before a uniquifying suffix).
const char *LabelOf(const VeriIdDef *label)
{
    if (!label) return nullptr;
    return label->GetOriginalName() ? label->GetOriginalName() : label->Name();
}

} // namespace

VeriForGenOrArrayInstNode::VeriForGenOrArrayInstNode(const VeriGenerateFor *loop)
    : _unit(nullptr), _instance_id(nullptr), _instantiation(nullptr), _loop(loop)
{
}

const char *VeriForGenOrArrayInstNode::Name() const
{
    if (_loop) return LabelOf(_loop->GetId());
    return _instance_id ? _instance_id->Name() : nullptr;
}

// ---- Generate nodes ----

VeriForGenChild::VeriForGenChild(const VeriGenerateFor *loop, long long index) : _loop(loop), _index(index)
{
    char text[32];
    snprintf(text, sizeof text, "%lld", index);
    _index_name = Strings::dup(text);
}

VeriForGenChild::VeriForGenChild(const VeriForGenChild &other)
    : HierTreeNode(other), _loop(other._loop), _index(other._index), _index_name(Strings::dup(other._index_name))
{
}

VeriForGenChild::~VeriForGenChild() { Strings::free(_index_name); }

VeriCondGenActiveNode::VeriCondGenActiveNode(const VeriModuleItem *item, const VeriScope *active_scope, const char *name)
    : _item(item), _active_scope(active_scope), _name(Strings::dup(name ? name : ""))
{
}

VeriCondGenActiveNode::VeriCondGenActiveNode(const VeriCondGenActiveNode &other)
    : HierTreeNode(other), _item(other._item), _active_scope(other._active_scope), _name(Strings::dup(other._name))
{
}

VeriCondGenActiveNode::~VeriCondGenActiveNode() { Strings::free(_name); }

HierTreeNode *VeriForGenOrArrayInstNode::GetOutermostArrayInstNode() const
{
    HierTreeNode *at = GetParent();
    while (at && at->IsArrayInstanceNode()) at = at->GetParent();
    return at;
}

// ---- Generate expansion ----

namespace {

HierTreeNode *CurrentPathNode(const VeriInstanceHierTreeNode *owner);

// The values of generate constructs are computed with the node's parameter values installed;
// genvars live in a constant-evaluation frame handed down through nested loops, and the
// body of a loop reads its index through the parameter table (instance actuals are
// evaluated without a frame).
class GenerateExpander {
public:
    GenerateExpander(VeriInstanceHierTreeNode *owner, Array *pending, unsigned long long *budget)
        : _owner(owner), _pending(pending), _budget(budget)
    {
    }

    // 0 once the tree cannot be built further (an error that ends the construction).
    // Constructs nested deeper than the thread's stack has room for end it with one error.
    unsigned Walk(const VeriModuleItem *item, VeriConstEvalFrame *frame);

private:
    unsigned WalkItem(const VeriModuleItem *item, VeriConstEvalFrame *frame);
    unsigned Block(const VeriGenerateBlock *block, VeriConstEvalFrame *frame);
    unsigned Conditional(const VeriGenerateConditional *construct, VeriConstEvalFrame *frame);
    unsigned Case(const VeriGenerateCase *construct, VeriConstEvalFrame *frame);
    unsigned For(const VeriGenerateFor *loop, VeriConstEvalFrame *frame);
    // A chosen alternative with its scope: a block or nested construct makes its own node;
    // any other item a node named by the scope's label.
    unsigned Alternative(const VeriModuleItem *item, const VeriScope *scope, VeriConstEvalFrame *frame);
    // The items of a generated scope, in order, under the innermost node of the path.
    unsigned Items(const Array *items, VeriConstEvalFrame *frame);
    // A new generate node under the innermost path node, or null after a name clash (reported).
    HierTreeNode *Link(HierTreeNode *node, const char *name, const VeriTreeNode *at);
    // Counts new iteration or array-element nodes against the budget; 0 (reported at at,
    // naming the budget) when they do not fit.
    unsigned Spend(unsigned long long count, const VeriTreeNode *at);
    // A copy of a generate expression with the names it reads through instances replaced by
    // their values (hier_tree::CopyWithValuesThroughInstances), null when it reads none or
    // one has no value (the expression itself then reports what it cannot be).
    VeriExpression *Resolved(const VeriExpression *expr) const
    {
        unsigned refused = 0;
        return hier_tree::CopyWithValuesThroughInstances(expr, CurrentPathNode(_owner), _owner, &refused);
    }

    VeriInstanceHierTreeNode *_owner;
    Array *_pending;
    unsigned long long *_budget;
    unsigned _generate_depth = 0;
    unsigned _nesting = 0;  // the items being walked, each inside the one before
    Set _active{POINTER_HASH};  // genvars (and their twins) of the loops being expanded
};

// Whether a constant value holds: a bit string of 0s and 1s with a 1 in it, or a real that is
// not 0.0.
unsigned Holds(const VeriBaseValue *value)
{
    if (!value) return 0;
    if (value->Type() == VeriBaseValue::REAL) return value->Real() != 0.0;
    char *bits = value->GetBinaryString();
    unsigned one = 0, known = bits != nullptr;
    for (const char *c = bits; c && *c; c++) {
        if (*c == '1') one = 1;
        else if (*c != '0') known = 0;
    }
    Strings::free(bits);
    return one && known;
}

// Generate iterations and array elements one node's expansion may make: 100 times the loop
// limit (a limit that is not positive stands for the default).
unsigned long long TotalBudget()
{
    const int limit = RuntimeVariables::GetInt("veri_loop_limit");
    return 100ull * (unsigned long long)(limit > 0 ? limit : 5000);
}

// The number of elements of an instance array (saturating; 0 for a bound that is not
// constant, which the instance node refuses).
unsigned long long ElementsOf(const VeriRange *dimension)
{
    unsigned long long total = 1;
    for (const VeriRange *d = dimension; d; d = d->GetNext()) {
        int64_t left = 0, right = 0;
        if (!d->EvaluateBounds(&left, &right, nullptr)) return 0;
        const unsigned long long span = left > right ? (unsigned long long)left - (unsigned long long)right
                                                     : (unsigned long long)right - (unsigned long long)left;
        const unsigned long long count = span >= (1ull << 40) ? (1ull << 40) : span + 1;
        total = total > (1ull << 62) / count ? (1ull << 62) : total * count;
    }
    return total;
}

// A generate expression without a value: not constant, or naming what the tree does not
// evaluate (a member of an interface port, a class-scoped name), which is refused as such
// (1: reported here).
unsigned RefusedAsSelected(const VeriExpression *expr, const VeriTreeNode *at)
{
    if (!expr || !expr->ContainsHierarchicalName()) return 0;
    at->Error("%s is not yet supported for synthesis", "a generate expression with a selected name in the hierarchy tree");
    return 1;
}

HierTreeNode *CurrentPathNode(const VeriInstanceHierTreeNode *owner)
{
    HierTreeNode *at = hier_tree::CurrentConstructionNode();
    return at ? at : const_cast<VeriInstanceHierTreeNode *>(owner);
}

HierTreeNode *GenerateExpander::Link(HierTreeNode *node, const char *name, const VeriTreeNode *at)
{
    HierTreeNode *parent = CurrentPathNode(_owner);
    if (name && *name) {
        const HierTreeNode *existing = parent->FindChild(name);
        if (existing && !existing->IsUnresolved() && !existing->IsBlackBox()) {
            at->Error("multiple declarations of '%s'", name);
            delete node;
            return nullptr;
        }
    }
    node->SetDepth(_owner->GetDepth());
    return parent->AddChild(name ? name : "", node);
}

unsigned GenerateExpander::Items(const Array *items, VeriConstEvalFrame *frame)
{
    for (unsigned i = 0; items && i < items->Size(); i++)
        if (!Walk(static_cast<const VeriModuleItem *>(items->At(i)), frame)) return 0;
    return 1;
}

unsigned GenerateExpander::Walk(const VeriModuleItem *item, VeriConstEvalFrame *frame)
{
    if (!item) return 1;
    if (!VeriNode::StackHasRoomForNode(item)) {
        item->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", VeriNode::NestedKind(item),
                    static_cast<int>(_nesting));
        return 0;
    }
    _nesting++;
    const unsigned ok = WalkItem(item, frame);
    _nesting--;
    return ok;
}

unsigned GenerateExpander::WalkItem(const VeriModuleItem *item, VeriConstEvalFrame *frame)
{
    switch (item->GetClassId()) {
    case ID_VeriGenerateConstruct: return Items(item->GetItems(), frame);
    case ID_VeriGenerateBlock: return Block(static_cast<const VeriGenerateBlock *>(item), frame);
    case ID_VeriGenerateConditional: return Conditional(static_cast<const VeriGenerateConditional *>(item), frame);
    case ID_VeriGenerateCase: return Case(static_cast<const VeriGenerateCase *>(item), frame);
    case ID_VeriGenerateFor: return For(static_cast<const VeriGenerateFor *>(item), frame);
    case ID_VeriModuleInstantiation: {
        const Array *insts = item->GetInstances();
        for (unsigned k = 0; insts && k < insts->Size(); k++) {
            const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(k));
            if (!inst) continue;
            // An array over the whole budget is refused by the instance node itself.
            const unsigned long long elements = inst->GetDimensions() ? ElementsOf(inst->GetDimensions()) : 0;
            if (elements && elements <= TotalBudget() && !Spend(elements, inst)) return 0;
            if (!_owner->CreateInstanceNode(item, inst, nullptr, nullptr, _pending)) return 0;
        }
        return 1;
    }
    default: return _owner->CreateClassSpecializationsOf(item);
    }
}

unsigned GenerateExpander::Block(const VeriGenerateBlock *block, VeriConstEvalFrame *frame)
{
    const VeriScope *scope = block->LocalScope();
    const char *name = LabelOf(block->GetId());
    if (!name && scope) name = LabelOf(scope->Owner());
    // Where unnamed blocks take no scope of their own, their items belong to the enclosing node.
    if (!name && RuntimeVariables::GetInt("veri_create_alternative_name_for_unnamed_gen_block")) return Items(block->GetItems(), frame);
    HierTreeNode *node = Link(new VeriCondGenActiveNode(block, scope, name), name, block);
    if (!node) return 1;
    hier_tree::PushHierarchy(node, name);
    // The block's defparams reach the instances made below it.
    const unsigned ok = hier_tree::CollectScopeDefparams(_owner, block->GetItems(), const_cast<VeriScope *>(scope), frame, 1) &&
                        Items(block->GetItems(), frame);
    hier_tree::PopHierarchy();
    return ok;
}

unsigned GenerateExpander::Alternative(const VeriModuleItem *item, const VeriScope *scope, VeriConstEvalFrame *frame)
{
    if (!item) return 1;
    switch (item->GetClassId()) {
    case ID_VeriGenerateBlock:
    case ID_VeriGenerateCase:
    case ID_VeriGenerateConditional:
    case ID_VeriGenerateConstruct: return Walk(item, frame);
    default: break;
    }
    const char *name = scope ? LabelOf(scope->Owner()) : nullptr;
    if (item->GetClassId() == ID_VeriGenerateFor && !name) return Walk(item, frame);
    if (!name && (RuntimeVariables::GetInt("veri_create_name_for_unnamed_gen_block") ||
                  RuntimeVariables::GetInt("veri_create_alternative_name_for_unnamed_gen_block"))) {
        item->Error("could not find name of scope owner; aborting hierarchy tree creation");
        return 0;
    }
    HierTreeNode *node = Link(new VeriCondGenActiveNode(item, scope, name), name, item);
    if (!node) return 1;
    hier_tree::PushHierarchy(node, name);
    const unsigned ok = Walk(item, frame);
    hier_tree::PopHierarchy();
    return ok;
}

unsigned GenerateExpander::Conditional(const VeriGenerateConditional *construct, VeriConstEvalFrame *frame)
{
    // An else-if chain is followed in a loop: the alternatives between make no nodes.
    while (construct) {
        const VeriExpression *condition = construct->GetIfExpr();
        VeriExpression *resolved = Resolved(condition);
        VeriBaseValue *value = condition ? (resolved ? resolved : condition)->StaticEvaluateSized(0, frame, nullptr, 1) : nullptr;
        delete resolved;
        if (!value && !RefusedAsSelected(condition, construct)) construct->Error("constant expression is required here");
        const unsigned holds = Holds(value);
        delete value;
        const VeriModuleItem *chosen = holds ? construct->GetThenItem() : construct->GetElseItem();
        const VeriScope *scope = holds ? construct->GetThenScope() : construct->GetElseScope();
        if (chosen && chosen->GetClassId() == ID_VeriGenerateConditional) {
            construct = static_cast<const VeriGenerateConditional *>(chosen);
            continue;
        }
        return Alternative(chosen, scope, frame);
    }
    return 1;
}

unsigned GenerateExpander::Case(const VeriGenerateCase *construct, VeriConstEvalFrame *frame)
{
    const VeriExpression *selector = construct->GetCondition();
    const Array *items = construct->GetCaseItems();
    if (!selector) return 1;
    const VeriGenerateCaseItem *chosen = nullptr, *fallback = nullptr;
    if (selector->IsTypeOperator()) {
        // A case over a type: the first item naming the same type, else the default.
        VeriConstraint *type = selector->EvaluateTypeInNewFrame(frame, nullptr, nullptr);
        if (!type) {
            if (!RefusedAsSelected(selector, construct)) construct->Error("generate-case expression is not constant");
            return 1;
        }
        for (unsigned i = 0; items && i < items->Size() && !chosen; i++) {
            const VeriGenerateCaseItem *item = static_cast<const VeriGenerateCaseItem *>(items->At(i));
            if (!item) continue;
            if (item->IsDefault()) {
                fallback = item;
                continue;
            }
            const Array *values = item->GetConditions();
            for (unsigned j = 0; values && j < values->Size() && !chosen; j++) {
                const VeriExpression *expr = static_cast<const VeriExpression *>(values->At(j));
                VeriConstraint *item_type = expr ? expr->EvaluateTypeInNewFrame(frame, nullptr, nullptr) : nullptr;
                if (!item_type) {
                    if (expr && !RefusedAsSelected(expr, expr)) expr->Error("generate-case item condition is not constant");
                } else if (VeriConstraint::TypesMatch(type, item_type)) {
                    chosen = item;
                }
                delete item_type;
            }
        }
        delete type;
    } else {
        // Values compare at the widest width of the selector and the conditions, signed only
        // when all of them are.
        const int size = elab_generate::CaseSize(construct, frame);
        const unsigned width = (unsigned)(size < 0 ? -size : size), is_signed = size < 0 ? 1 : 0;
        auto evaluate = [&](const VeriExpression *expr) -> VeriBaseValue * {
            VeriExpression *resolved = Resolved(expr);
            VeriBaseValue *value = expr ? (resolved ? resolved : expr)->StaticEvaluateSized(size, frame, nullptr, 1) : nullptr;
            delete resolved;
            return value ? value->Adjust(width, is_signed, 0, 0) : nullptr;
        };
        VeriBaseValue *selected = evaluate(selector);
        if (!selected) {
            if (!RefusedAsSelected(selector, construct)) construct->Error("generate-case expression is not constant");
            return 1;
        }
        char *selected_bits = selected->Type() == VeriBaseValue::REAL ? nullptr : selected->GetBinaryString();
        for (unsigned i = 0; items && i < items->Size() && !chosen; i++) {
            const VeriGenerateCaseItem *item = static_cast<const VeriGenerateCaseItem *>(items->At(i));
            if (!item) continue;
            if (item->IsDefault()) {
                fallback = item;
                continue;
            }
            const Array *values = item->GetConditions();
            for (unsigned j = 0; values && j < values->Size() && !chosen; j++) {
                const VeriExpression *expr = static_cast<const VeriExpression *>(values->At(j));
                VeriBaseValue *value = evaluate(expr);
                if (!value) {
                    if (expr && !RefusedAsSelected(expr, expr)) expr->Error("generate-case item condition is not constant");
                    continue;
                }
                if (value->Type() == VeriBaseValue::REAL || selected->Type() == VeriBaseValue::REAL) {
                    const double difference = value->Real() - selected->Real();
                    if (difference < 0.0001 && difference > -0.0001) chosen = item;
                } else {
                    char *bits = value->GetBinaryString();
                    if (bits && selected_bits && Strings::equal(bits, selected_bits)) chosen = item;
                    Strings::free(bits);
                }
                delete value;
            }
        }
        Strings::free(selected_bits);
        delete selected;
    }
    if (!chosen) chosen = fallback;
    return chosen ? Alternative(chosen->GetItem(), chosen->LocalScope(), frame) : 1;
}

unsigned GenerateExpander::For(const VeriGenerateFor *loop, VeriConstEvalFrame *outer)
{
    VeriModuleItem *initial = loop->GetInitial();
    VeriModuleItem *step = loop->GetRepetition();
    const VeriExpression *condition = loop->GetCondition();
    if (!initial || !condition || !step) {
        loop->Error("failed to unroll non-static generate-for loop");
        return 1;
    }
    VeriIdDef *genvar = initial->GetId();
    if (!genvar && initial->IsGenvarDecl()) {
        const Array *ids = initial->GetIds();
        genvar = ids && ids->Size() ? static_cast<VeriIdDef *>(ids->At(0)) : nullptr;
    }
    if (!genvar) {
        loop->Error("failed to unroll non-static generate-for loop");
        return 1;
    }
    // The genvar of an enclosing loop, or (SystemVerilog) the localparam twin that stands for
    // it inside that loop.
    if ((outer && outer->GetValue(genvar)) || _active.Get(genvar)) {
        loop->Error("nested generate-for loop cannot be controlled by the same genvar '%s'", genvar->Name() ? genvar->Name() : "");
        return 1;
    }
    // The body reads the index through the loop's localparam twin of the genvar when the
    // parser declared one, else through the genvar.
    VeriIdDef *index = loop->LocalScope() && genvar->Name() ? loop->LocalScope()->FindLocal(genvar->Name()) : nullptr;
    if (index && !index->IsGenerateLoopIndexParam()) index = nullptr;
    if (!index) index = genvar;
    VeriConstEvalFrame frame(outer);
    if (!initial->StaticExecute(&frame, 0) || !frame.GetValue(genvar)) {
        loop->Error("failed to unroll non-static generate-for loop");
        return 1;
    }
    const char *label = LabelOf(loop->GetId());
    HierTreeNode *parent = CurrentPathNode(_owner);
    if (label && *label) {
        const HierTreeNode *existing = parent->FindChild(label);
        if (existing && !existing->IsUnresolved() && !existing->IsBlackBox()) {
            loop->Error("multiple declarations of '%s'", label);
            return 1;
        }
    }
    // The loop node is linked with its first iteration: a loop that makes none leaves no node.
    VeriForGenOrArrayInstNode *node = new VeriForGenOrArrayInstNode(loop);
    node->SetDepth(_owner->GetDepth());
    unsigned linked = 0;
    const int limit = RuntimeVariables::GetInt("veri_loop_limit");
    // Without a limit a loop still stops: after 100 times the default limit.
    const unsigned long long passes = limit > 0 ? (unsigned long long)limit : 100ull * 5000ull;
    const unsigned threshold = 3 * hier_tree::RecursionThreshold() > 15 ? 3 * hier_tree::RecursionThreshold() - 15 : 0;
    _generate_depth += 3;
    const unsigned entered = _active.Insert(genvar), entered_index = _active.Insert(index);
    VeriBaseValue *const before = VeriParamValueTable::GetValue(index);
    VeriBaseValue *registered = nullptr;
    unsigned ok = 1;
    // A bound read through an instance (`i < k.N`) takes that instance's value.
    VeriExpression *const resolved = Resolved(condition);
    if (resolved) condition = resolved;
    for (unsigned long long n = 1;; n++) {
        if (n > passes) {
            if (limit > 0) condition->Error("loop count limit of %d exceeded; condition is never false", limit);
            else condition->Error("loop count exceeds %d, while no loop limit is set", (int)passes);
            ok = 0;
            break;
        }
        if (MessagePrinter::ErrorCount() && _generate_depth >= threshold) break;
        VeriBaseValue *value = condition->StaticEvaluateSized(0, &frame, nullptr, 1);
        if (!value) {
            if (!RefusedAsSelected(condition, loop)) loop->Error("failed to unroll non-static generate-for loop");
            break;
        }
        const unsigned holds = Holds(value);
        delete value;
        if (!holds) break;
        const VeriBaseValue *held = frame.GetValue(genvar);
        if (!held) {
            loop->Error("failed to unroll non-static generate-for loop");
            break;
        }
        if (!Spend(1, condition)) {
            ok = 0;
            break;
        }
        const long long at = held->Integer();
        // The body reads this pass's index through the parameter table (the table does not own
        // the value: the previous pass's goes after the new one is in).
        VeriBaseValue *previous = registered;
        registered = held->Copy();
        VeriParamValueTable::Register(index, registered, nullptr, 0);
        delete previous;
        if (!linked) {
            parent->AddChild(label ? label : "", node);
            linked = 1;
        }
        char text[32];
        snprintf(text, sizeof text, "%lld", at);
        HierTreeNode *iteration = node->FindChild(text);
        if (!iteration || iteration->IsUnresolved() || iteration->IsBlackBox()) {
            iteration = node->AddChild(text, new VeriForGenChild(loop, at));
            iteration->SetDepth(_owner->GetDepth());
        }
        hier_tree::PushHierarchy(node, label);
        hier_tree::PushHierarchy(iteration, text);
        ok = hier_tree::CollectScopeDefparams(_owner, loop->GetItems(), loop->LocalScope(), &frame, 1) &&
             Items(loop->GetItems(), &frame);
        hier_tree::PopHierarchy();
        hier_tree::PopHierarchy();
        if (!ok) break;
        if (!step->StaticExecute(&frame, 0)) {
            loop->Error("failed to unroll non-static generate-for loop");
            break;
        }
    }
    _generate_depth -= 3;
    if (entered) _active.Remove(genvar);
    if (entered_index) _active.Remove(index);
    if (before) {
        VeriParamValueTable::Register(index, before, nullptr, 0);
    } else if (registered) {
        if (Map *local = VeriParamValueTable::GetLocalValues()) local->Remove(index);
    }
    delete registered;
    frame.RemoveValue(genvar);
    delete resolved;
    if (!linked) delete node;
    return ok;
}

unsigned GenerateExpander::Spend(unsigned long long count, const VeriTreeNode *at)
{
    if (count <= *_budget) {
        *_budget -= count;
        return 1;
    }
    const unsigned long long total = TotalBudget();
    at->Error("loop count limit of %d exceeded; condition is never false", total > 0x7fffffffull ? 0x7fffffff : (int)total);
    return 0;
}

} // namespace

unsigned long long VeriInstanceHierTreeNode::GenerateBudget() { return TotalBudget(); }

unsigned VeriInstanceHierTreeNode::ExpandGenerate(const VeriModuleItem *construct, Array *pending, unsigned long long *budget)
{
    GenerateExpander expander(this, pending, budget);
    return expander.Walk(construct, nullptr);
}

// ---- Port connections ----

namespace {

// The scope names of a generated or unit node are looked up from.
VeriScope *ScopeOfNode(const HierTreeNode *node)
{
    while (node && node->IsArrayInstanceNode()) node = static_cast<const VeriForGenOrArrayInstNode *>(node)->GetOutermostArrayInstNode();
    if (!node) return nullptr;
    if (node->IsCondGenActiveNode())
        return const_cast<VeriScope *>(static_cast<const VeriCondGenActiveNode *>(node)->GetActiveGenerateItem());
    if (node->IsForGenChild()) {
        const VeriGenerateFor *loop = static_cast<const VeriForGenChild *>(node)->GetLoop();
        return loop ? loop->LocalScope() : nullptr;
    }
    if (node->IsForGenerateNode()) {
        const VeriGenerateFor *loop = static_cast<const VeriForGenOrArrayInstNode *>(node)->GetLoop();
        return loop ? loop->LocalScope() : nullptr;
    }
    const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
    return inst && inst->GetUnit() ? inst->GetUnit()->LocalScope() : nullptr;
}

} // namespace

void hier_tree::AssociateVeriPorts(const VeriModule *unit, const VeriModuleItem * /*instantiation*/, const VeriIdDef *inst,
                                   const VeriModule *context, unsigned in_generate)
{
    if (!unit || unit->IsPrimitive() || !inst) return;
    const Array *ports = unit->GetPorts();
    const Array *connects = inst->GetPortConnects();
    VeriScope *scope = unit->LocalScope();
    // Implicit connections name something of the instantiating scope: the unit's, or the
    // generated scope's the instance stands in.
    VeriScope *implicit_scope = !context ? nullptr : in_generate ? ScopeOfNode(hier_tree::CurrentConstructionNode())
                                                                 : context->LocalScope();
    unsigned position = 0;
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(connects->At(i));
        if (!element) {
            position++;
            continue;
        }
        if (element->IsDotStar()) continue;
        const char *name = element->GetNamedFormal();
        if (!name && element->IsDotName() && element->GetPortName()) name = element->GetPortName()->GetName();
        const VeriIdDef *port = nullptr;
        unsigned listed = 0;
        if (name) {
            // A formal of the header, or a port the unit declares.
            for (unsigned k = 0; ports && k < ports->Size() && !port; k++) {
                const VeriIdDef *formal = static_cast<const VeriIdDef *>(ports->At(k));
                if (formal && Strings::equal(formal->Name(), name)) port = formal;
            }
            if (port) {
                listed = 1;
            } else {
                port = unit->GetPort(name);
                if (!port && scope) port = scope->FindLocal(name);
            }
            if (!port) {
                element->Error("cannot find port '%s' on this module", name);
                continue;
            }
            if (!listed && !port->IsPort() && !port->IsInterfacePort()) {
                element->Error("'%s' is not a port", name);
                continue;
            }
        } else {
            const unsigned at = position++;
            if (element->IsPortOpen()) continue;
            if (!ports || at >= ports->Size()) {
                element->Warning("too many ports for %s instance '%s'", VeriNode::PrintToken(unit->GetKeyword()),
                                 inst->Name() ? inst->Name() : "");
                continue;
            }
            continue;
        }
        // An implicit connection of an interface port or checker formal names something of the
        // instantiating unit.
        const unsigned implicit = element->IsDotName() || (element->GetNamedFormal() && !element->GetConnection());
        if (!implicit || !implicit_scope) continue;
        // A formal of the header that analysis did not make a port takes an interface.
        const unsigned recorded = elab_interface::IsInterfacePort(port) || port->IsSeqPropertyFormal() || (listed && !port->IsPort());
        if (recorded && !implicit_scope->Find(name))
            element->Error("'%s' is not found for implicit %s port connection", name, ".name");
    }
}

void hier_tree::AssociateWithVhdlEntity(const char *unit_name, const VeriModuleItem *instantiation, const VeriIdDef *inst,
                                        const VeriModule *context, unsigned in_generate)
{
    if (!unit_name || !inst) return;
    VeriScope *implicit_scope = !context ? nullptr : in_generate ? ScopeOfNode(hier_tree::CurrentConstructionNode())
                                                                 : context->LocalScope();
    auto visible = [implicit_scope](const char *name) { return !implicit_scope || (name && implicit_scope->Find(name)); };
    const Array *connects = inst->GetPortConnects();
    // Connections by position take the entity's ports in order: no name to check.
    const unsigned by_position = elab_util::ConnectsByPosition(connects);
    Array ports(8);
    if (!by_position && VhdlInstanceHierTreeNode::EntityPorts(unit_name, &ports)) {
        Set connected(POINTER_HASH);
        const VeriExpression *star = nullptr;
        for (unsigned i = 0; connects && i < connects->Size(); i++) {
            const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
            if (!c) continue;
            if (c->IsDotStar()) {
                star = c;
                continue;
            }
            const VeriIdRef *ref = c->IsDotName() ? c->GetPortName() : nullptr;
            const VeriIdDef *id = ref ? ref->GetReferencedId() : nullptr;
            const char *formal = ref ? (id && id->Name() ? id->Name() : ref->GetName()) : c->GetNamedFormal();
            if (!formal) continue;
            // An implicit connection needs its identifier first, as the instance's elaboration
            // takes it.
            const VeriExpression *actual = ref ? static_cast<const VeriExpression *>(ref) : c->GetConnection();
            if (!actual && !visible(formal)) {
                c->Error("'%s' is not found for implicit %s port connection", formal, ".name");
                continue;
            }
            const char *port = VhdlInstanceHierTreeNode::InterfaceNamed(ports, formal);
            if (!port) {
                MessagePrinter::Emit(MESSAGE_ERROR, "VHDL-1697", c->GetLinefile(), "unit '%s' does not have a port named '%s'",
                                     unit_name, formal);
                continue;
            }
            connected.Insert(port);
        }
        for (unsigned i = 0; star && i < ports.Size(); i++) {
            const char *port = static_cast<const char *>(ports.At(i));
            if (connected.GetItem(port) || visible(port)) continue;
            // A basic VHDL name stands for its letters in any case: the lower-case form too.
            unsigned found = 0;
            if (*port != '\\') {
                char *lower = Strings::to_lower(Strings::dup(port));
                found = visible(lower);
                Strings::free(lower);
            }
            if (!found) star->Error("'%s' is not found for implicit %s port connection", port, ".*");
        }
    }
    const Array *values = instantiation ? instantiation->GetParameterValues() : nullptr;
    Array generics(4);
    if (!values || !VhdlInstanceHierTreeNode::EntityGenerics(unit_name, &generics)) return;
    for (unsigned i = 0; i < values->Size(); i++) {
        const VeriExpression *entry = static_cast<const VeriExpression *>(values->At(i));
        const char *formal = entry ? entry->GetNamedFormal() : nullptr;
        const VeriExpression *actual = formal ? entry->GetConnection() : nullptr;
        // An open value overrides nothing.
        if (!actual || actual->IsPortOpen() || VhdlInstanceHierTreeNode::InterfaceNamed(generics, formal)) continue;
        MessagePrinter::Emit(MESSAGE_ERROR, "VHDL-1361", instantiation->GetLinefile(),
                             "unit '%s' does not have a generic named '%s'", unit_name, formal);
    }
}

// ---- Instances of generated scopes ----

namespace {

// The instance's node below the node, through unnamed generate nodes (a list, not recursion).
// Below an interface's node the instance is one of the copy of the interface its instance
// elaborates: it stands for the instance of its name in the scope of the node.
HierTreeNode *InstanceThroughUnnamed(const HierTreeNode *node, const VeriIdDef *inst, unsigned in_interface)
{
    Array pending(4);
    pending.InsertLast(const_cast<HierTreeNode *>(node));
    while (pending.Size()) {
        const HierTreeNode *at = static_cast<const HierTreeNode *>(pending.RemoveLast());
        if (HierTreeNode *found = at->FindChildForInstanceId(inst)) return found;
        if (in_interface && inst->Name()) {
            VeriScope *scope = ScopeOfNode(at);
            const VeriIdDef *original = scope ? scope->FindLocal(inst->Name()) : nullptr;
            HierTreeNode *found = original && original != inst && original->IsInst() ? at->FindChildForInstanceId(original) : nullptr;
            if (found) return found;
        }
        MapIterator iter;
        for (iter.First(at->GetChildren()); MapItem *item = iter.Item(); iter.Next()) {
            const HierTreeNode *child = static_cast<const HierTreeNode *>(item->Value());
            const char *key = static_cast<const char *>(item->Key());
            if (child && (!key || !*key) && child->IsCondGenActiveNode()) pending.InsertLast(const_cast<HierTreeNode *>(child));
        }
    }
    return nullptr;
}

// The child of the generate node by name, or through unnamed generate nodes.
const HierTreeNode *GeneratedChild(const HierTreeNode *node, const char *name)
{
    Array pending(4);
    pending.InsertLast(const_cast<HierTreeNode *>(node));
    while (pending.Size()) {
        const HierTreeNode *at = static_cast<const HierTreeNode *>(pending.RemoveLast());
        if (const HierTreeNode *found = at->FindChild(name); found && found != at) return found;
        MapIterator iter;
        for (iter.First(at->GetChildren()); MapItem *item = iter.Item(); iter.Next()) {
            const HierTreeNode *child = static_cast<const HierTreeNode *>(item->Value());
            const char *key = static_cast<const char *>(item->Key());
            if (child && (!key || !*key) && child->IsCondGenActiveNode()) pending.InsertLast(const_cast<HierTreeNode *>(child));
        }
    }
    return nullptr;
}

} // namespace

HierTreeNode *hier_tree::FindGeneratedInstanceNode(const HierTreeNode *node, const char *path, const VeriIdDef *inst)
{
    if (!node || !inst) return nullptr;
    const HierTreeNode *at = node;
    unsigned in_interface = 0;
    // Components "label", "label[3]", "[3]" (an unnamed loop), each ended by '.'.
    for (const char *c = path ? path : ""; at && *c;) {
        const char *end = c;
        while (*end && *end != '.' && *end != '[') end++;
        char *label = Strings::dup(c);
        label[end - c] = 0;
        if (*label || *end != '[') at = GeneratedChild(at, label);
        else at = GeneratedChild(at, "");
        Strings::free(label);
        while (at && *end == '[') {
            const char *close = strchr(end, ']');
            if (!close) return nullptr;
            char *index = Strings::dup(end + 1);
            index[close - end - 1] = 0;
            at = at->FindChild(index);
            Strings::free(index);
            end = close + 1;
        }
        const VeriInstanceHierTreeNode *passed = at ? at->AsVeriInstance() : nullptr;
        if (passed && passed->GetUnit() && passed->GetUnit()->IsInterface()) in_interface = 1;
        c = *end == '.' ? end + 1 : end;
    }
    return at ? InstanceThroughUnnamed(at, inst, in_interface) : nullptr;
}

// ---- Checker connections ----

namespace {

VeriPortConnect *ImplicitConnection(const char *name, VeriIdDef *actual, const VeriTreeNode *at)
{
    VeriIdRef *ref = new VeriIdRef(actual);
    ref->SetLinefile(at->GetLinefile());
    VeriPortConnect *connect = new VeriPortConnect(Strings::dup(name), ref);
    connect->SetLinefile(at->GetLinefile());
    return connect;
}

} // namespace

Array *hier_tree::ExpandCheckerPortConnects(VeriModule *unit, const VeriIdDef *inst, HierTreeNode *node)
{
    if (!unit || !unit->IsChecker()) return nullptr;
    const Array *formals = unit->GetPorts();
    if (!inst || !formals || !formals->Size()) return nullptr;
    VeriScope *scope = ScopeOfNode(node);
    const char *checker_name = unit->Name() ? unit->Name() : "";
    Set bound(POINTER_HASH);
    Array *made = new Array(2);
    const Array *connects = inst->GetPortConnects();
    const VeriExpression *star = nullptr;
    unsigned position = 0;
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
        if (!c) {
            position++;
            continue;
        }
        if (c->IsDotStar()) {
            star = c;
            continue;
        }
        const char *named = c->GetNamedFormal();
        if (!named && c->IsDotName() && c->GetPortName()) named = c->GetPortName()->GetName();
        VeriIdDef *formal = nullptr;
        VeriExpression *actual = nullptr;
        if (named) {
            for (unsigned k = 0; k < formals->Size() && !formal; k++) {
                VeriIdDef *f = static_cast<VeriIdDef *>(formals->At(k));
                if (f && Strings::equal(f->Name(), named)) formal = f;
            }
            if (!formal) {
                VeriIdDef *declared = unit->LocalScope() ? unit->LocalScope()->FindLocal(named) : nullptr;
                if (declared && !declared->IsImplicitlyDeclared())
                    c->Error("no definition could be found for port '%s'", declared->Name() ? declared->Name() : named);
                continue;
            }
            const unsigned implicit = c->IsDotName() || !c->GetConnection();
            if (implicit) {
                VeriIdDef *found = scope ? scope->Find(named) : nullptr;
                if (!found) {
                    c->Error("'%s' is not found for implicit %s port connection", named, ".name");
                    continue;
                }
                VeriPortConnect *connect = ImplicitConnection(named, found, c);
                made->InsertLast(connect);
                actual = connect->GetConnection();
            } else {
                actual = c->GetConnection();
            }
        } else {
            const unsigned at = position++;
            if (at >= formals->Size()) {
                c->Error("'%s' expects %d arguments", checker_name, (int)formals->Size());
                continue;
            }
            formal = static_cast<VeriIdDef *>(formals->At(at));
            actual = const_cast<VeriExpression *>(c);
        }
        if (!formal) continue;
        if (actual && actual->IsPortOpen()) actual = nullptr;
        bound.Insert(formal);
        formal->SetActualType(actual);
    }
    for (unsigned k = 0; star && k < formals->Size(); k++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(k));
        if (!formal || bound.Get(formal) || !formal->Name()) continue;
        VeriIdDef *found = scope ? scope->Find(formal->Name()) : nullptr;
        if (!found) {
            if (!formal->GetInitialValue()) star->Error("'%s' is not found for implicit %s port connection", formal->Name(), ".*");
            continue;
        }
        VeriPortConnect *connect = ImplicitConnection(formal->Name(), found, star);
        made->InsertLast(connect);
        bound.Insert(formal);
        formal->SetActualType(connect->GetConnection());
    }
    return made;
}

void hier_tree::ReleaseCheckerPortConnects(VeriModule *unit, Array *connects)
{
    if (!unit || !unit->IsChecker()) return;
    const Array *formals = unit->GetPorts();
    for (unsigned k = 0; formals && k < formals->Size(); k++)
        if (VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(k))) formal->SetActualType(nullptr);
    for (unsigned i = 0; connects && i < connects->Size(); i++) delete static_cast<VeriPortConnect *>(connects->At(i));
    delete connects;
}

// ---- Class specialisations ----

HierTreeNode *HierTreeNode::GetClassSpecialization(const char *signature) const
{
    return _class_specializations && signature ? static_cast<HierTreeNode *>(_class_specializations->GetValue(signature)) : nullptr;
}

void HierTreeNode::AddClassSpecialization(const char *signature, HierTreeNode *node)
{
    if (!signature || !node) return;
    if (!_class_specializations) _class_specializations = new Map(STRING_HASH);
    _class_specializations->Insert(Strings::dup(signature), node);
}

VeriClassSpecializationNode::VeriClassSpecializationNode(const VeriModuleItem *cls, const char *signature,
                                                         const char *base_signature)
    : _class(cls), _signature(Strings::dup(signature ? signature : "")),
      _base_signature(base_signature ? Strings::dup(base_signature) : nullptr)
{
}

VeriClassSpecializationNode::VeriClassSpecializationNode(const VeriClassSpecializationNode &other)
    : HierTreeNode(other), _class(other._class), _signature(Strings::dup(other._signature)),
      _base_signature(other._base_signature ? Strings::dup(other._base_signature) : nullptr)
{
}

VeriClassSpecializationNode::~VeriClassSpecializationNode()
{
    Strings::free(_signature);
    Strings::free(_base_signature);
}

namespace {

// The class a type name denotes, or null.
const VeriModuleItem *ClassNamed(const VeriTreeNode *type_name)
{
    const VeriName *name = dynamic_cast<const VeriName *>(type_name);
    const VeriIdDef *id = name ? name->GetId() : nullptr;
    const VeriModuleItem *item = id ? id->GetModuleItem() : nullptr;
    return item && item->IsClass() ? item : nullptr;
}

// The node whose unit opens the scope that declares the class: this node, or a top node (a
// package); null when none does.
HierTreeNode *DeclaringNode(VeriInstanceHierTreeNode *node, const VeriModuleItem *cls)
{
    const VeriScope *upper = cls->LocalScope() ? cls->LocalScope()->Upper() : nullptr;
    if (!upper) return nullptr;
    if (node->GetUnit() && node->GetUnit()->LocalScope() == upper) return node;
    MapIterator iter;
    for (iter.First(hier_tree::GetTopNodes()); MapItem *item = iter.Item(); iter.Next()) {
        HierTreeNode *top = static_cast<HierTreeNode *>(item->Value());
        const VeriInstanceHierTreeNode *inst = top ? top->AsVeriInstance() : nullptr;
        if (inst && inst->GetUnit() && inst->GetUnit()->LocalScope() == upper) return top;
    }
    return nullptr;
}

// The name of the type an actual or default of a type parameter gives (Cls#(2), pk::Cls), or
// null.
const VeriName *TypeNameOf(const VeriExpression *value)
{
    if (!value) return nullptr;
    if (const VeriName *name = value->GetTypeName()) return name;
    return dynamic_cast<const VeriName *>(value);
}

// The source text of an actual for a signature: blanks run together, none at the ends or
// before a '#' ("Cls #(2)  " -> "Cls#(2)").
char *SignatureText(const VeriExpression *value)
{
    char *text = value->PrettyPrintToString();
    if (!text) return Strings::dup("");
    char *to = text;
    for (const char *c = text; *c; c++) {
        const unsigned blank = *c == ' ' || *c == '\t' || *c == '\n' || *c == '\r';
        if (!blank) {
            if (*c == '#' && to > text && to[-1] == ' ') to--;
            *to++ = *c;
        } else if (to > text && to[-1] != ' ') {
            *to++ = ' ';
        }
    }
    while (to > text && to[-1] == ' ') to--;
    *to = 0;
    return text;
}

// The type names of the class-typed declarations among items: data declarations and
// typedefs, ports, function results, and the declarations of subprograms and blocks. Nested
// units, classes (whose items count once the class is specialised) and generate constructs
// (walked as they are expanded) are not entered.
class ClassTypeNames : public VeriVisitor {
public:
    explicit ClassTypeNames(Array *names) : _names(names) {}
    void VisitDataDecl(VeriDataDecl &node) override
    {
        Note(node.GetDataType());
        VeriVisitor::VisitDataDecl(node);
    }
    void VisitAnsiPortDecl(VeriAnsiPortDecl &node) override
    {
        Note(node.GetDataType());
        VeriVisitor::VisitAnsiPortDecl(node);
    }
    void VisitFunctionDecl(VeriFunctionDecl &node) override
    {
        Note(node.GetDataType());
        VeriVisitor::VisitFunctionDecl(node);
    }
    void VisitClass(VeriClass &) override {}
    void VisitModule(VeriModule &) override {}
    void VisitModuleInstantiation(VeriModuleInstantiation &) override {}
    void VisitGenerateConstruct(VeriGenerateConstruct &) override {}
    void VisitGenerateBlock(VeriGenerateBlock &) override {}
    void VisitGenerateFor(VeriGenerateFor &) override {}
    void VisitGenerateCase(VeriGenerateCase &) override {}
    void VisitGenerateConditional(VeriGenerateConditional &) override {}

private:
    void Note(const VeriDataType *type)
    {
        const VeriName *name = type ? type->GetTypeName() : nullptr;
        if (name && ClassNamed(name)) _names->InsertLast(const_cast<VeriName *>(name));
    }
    Array *_names;
};

// The signature of the class with the actuals ("Cls#(W=8,V=2)", "Cls" without any), the values
// given entered by parameter name; the faults of the actuals are reported (*ok becomes 0) and
// the signature is made from the actuals accepted.
char *ClassSignature(const VeriModuleItem *cls, const Array *actuals, Map *given, unsigned *ok)
{
    const char *class_name = cls->GetId() && cls->GetId()->Name() ? cls->GetId()->Name() : "";
    const Array *params = cls->GetParameters();
    const unsigned count = params ? params->Size() : 0;
    char *pairs = nullptr;
    for (unsigned i = 0; actuals && i < actuals->Size(); i++) {
        const VeriExpression *actual = static_cast<const VeriExpression *>(actuals->At(i));
        if (!count) {
            (actual ? static_cast<const VeriTreeNode *>(actual) : cls)->Error("class '%s' does not expect any parameter", class_name);
            *ok = 0;
            break;
        }
        if (!actual) continue;
        const char *named = actual->GetNamedFormal();
        const VeriExpression *value = named ? actual->GetConnection() : actual;
        const VeriIdDef *param = nullptr;
        if (named) {
            param = cls->LocalScope()->FindLocal(named);
            if (!param || !param->IsParam()) {
                (value ? static_cast<const VeriTreeNode *>(value) : actual)
                    ->Error("class '%s' does not have a parameter named '%s'", class_name, named);
                *ok = 0;
                continue;
            }
        } else {
            if (i >= count) {
                actual->Error("%s '%s' does not have %d parameters", "class", class_name, (int)actuals->Size());
                *ok = 0;
                break;
            }
            param = static_cast<const VeriIdDef *>(params->At(i));
        }
        if (!param || !param->Name() || !value) continue;
        given->Insert(param->Name(), value, 1);
        char *text = SignatureText(value);
        char *pair = Strings::concat(param->Name(), "=", text);
        Strings::free(text);
        char *joined = pairs ? Strings::concat(pairs, ",", pair) : Strings::dup(pair);
        Strings::free(pairs);
        Strings::free(pair);
        pairs = joined;
    }
    char *signature = pairs ? Strings::concat(class_name, "#(", pairs, ")") : Strings::dup(class_name);
    Strings::free(pairs);
    return signature;
}

// A specialisation made, with the values its actuals gave (parameter name -> expression).
struct MadeSpecialization {
    VeriClassSpecializationNode *node;
    Map given{STRING_HASH};
};

// The specialisation of the class with the actuals (parameter-value associations, or null)
// on the node that declares it, made on first use; null when no node declares the class. A
// derived class's stands below its base's, made first: the chain of bases is followed in a
// loop. Each specialisation made goes to fresh (MadeSpecialization*, owned by the caller).
// *ok becomes 0 after an error.
HierTreeNode *SpecializeClass(VeriInstanceHierTreeNode *node, const VeriModuleItem *cls, const Array *actuals, unsigned *ok,
                              Array *fresh)
{
    struct Link {
        const VeriModuleItem *cls;
        HierTreeNode *declaring;
        char *signature;
        MadeSpecialization *made;
    };
    Array chain(2);  // Link*, the class first, then its bases still to be made
    HierTreeNode *base_node = nullptr;
    for (const VeriModuleItem *at = cls; at;) {
        HierTreeNode *declaring = DeclaringNode(node, at);
        if (!declaring) break;
        MadeSpecialization *made = new MadeSpecialization{nullptr};
        char *signature = ClassSignature(at, actuals, &made->given, ok);
        if (HierTreeNode *found = declaring->GetClassSpecialization(signature)) {
            Strings::free(signature);
            delete made;
            base_node = found;
            break;
        }
        chain.InsertLast(new Link{at, declaring, signature, made});
        const VeriTreeNode *base_name = at->GetBaseClassName();
        const VeriModuleItem *base = ClassNamed(base_name);
        for (unsigned i = 0; base && i < chain.Size(); i++)
            if (static_cast<const Link *>(chain.At(i))->cls == base) base = nullptr;
        actuals = base ? static_cast<const VeriName *>(base_name)->GetParamValues() : nullptr;
        at = base;
    }
    // Nothing new: the class's specialisation is made already (the first one looked up), or
    // no node declares the class.
    if (!chain.Size()) return base_node;
    for (unsigned i = chain.Size(); i-- > 0;) {
        Link *link = static_cast<Link *>(chain.At(i));
        link->made->node = new VeriClassSpecializationNode(link->cls, link->signature, base_node ? base_node->Name() : nullptr);
        link->declaring->AddClassSpecialization(link->signature, link->made->node);
        fresh->InsertLast(link->made);
        base_node = link->made->node;
        Strings::free(link->signature);
        delete link;
    }
    return base_node;
}

// The specialisations of the classes the items' declarations use (see ClassTypeNames), and of
// everything those need in turn: the classes their type parameters are given or default to
// (recorded as the parameters' actual nodes) and the classes their members use. A list, not
// recursion.
void SpecializeUses(VeriInstanceHierTreeNode *node, const Array *items, unsigned *ok)
{
    Array fresh(4);  // MadeSpecialization*
    Array names(4);
    ClassTypeNames collect(&names);
    for (unsigned i = 0; items && i < items->Size(); i++)
        if (VeriTreeNode *item = static_cast<VeriTreeNode *>(items->At(i))) item->Accept(collect);
    for (unsigned i = 0; i < names.Size(); i++) {
        const VeriName *name = static_cast<const VeriName *>(names.At(i));
        SpecializeClass(node, ClassNamed(name), name->GetParamValues(), ok, &fresh);
    }
    for (unsigned k = 0; k < fresh.Size(); k++) {
        MadeSpecialization *made = static_cast<MadeSpecialization *>(fresh.At(k));
        const VeriModuleItem *cls = made->node->GetClass();
        const Array *params = cls->GetParameters();
        for (unsigned i = 0; params && i < params->Size(); i++) {
            const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(i));
            if (!param || !param->Name() || !param->IsTypeParam()) continue;
            const VeriExpression *value = static_cast<const VeriExpression *>(made->given.GetValue(param->Name()));
            if (!value) value = param->GetInitialValue();
            const VeriName *type_name = TypeNameOf(value);
            const VeriModuleItem *actual_class = ClassNamed(type_name);
            HierTreeNode *actual = actual_class ? SpecializeClass(node, actual_class, type_name->GetParamValues(), ok, &fresh) : nullptr;
            if (actual) made->node->AddFormalActualNode(param->Name(), actual);
        }
        names.Reset();
        const Array *members = cls->GetItems();
        for (unsigned i = 0; members && i < members->Size(); i++)
            if (VeriTreeNode *item = static_cast<VeriTreeNode *>(members->At(i))) item->Accept(collect);
        for (unsigned i = 0; i < names.Size(); i++) {
            const VeriName *name = static_cast<const VeriName *>(names.At(i));
            SpecializeClass(node, ClassNamed(name), name->GetParamValues(), ok, &fresh);
        }
    }
    for (unsigned k = 0; k < fresh.Size(); k++) delete static_cast<MadeSpecialization *>(fresh.At(k));
}

} // namespace

unsigned VeriInstanceHierTreeNode::CreateClassSpecializations()
{
    unsigned ok = 1;
    SpecializeUses(this, _unit ? _unit->GetItems() : nullptr, &ok);
    // Ports of the header (ANSI declarations) name their types there.
    SpecializeUses(this, _unit ? _unit->GetPortList() : nullptr, &ok);
    return ok;
}

unsigned VeriInstanceHierTreeNode::CreateClassSpecializationsOf(const VeriModuleItem *item)
{
    if (!item || !hier_tree::IsTreeOnly()) return 1;
    Array items(1);
    items.InsertLast(const_cast<VeriModuleItem *>(item));
    unsigned ok = 1;
    SpecializeUses(this, &items, &ok);
    return ok;
}

// ---- Packages and nested units ----

void VeriInstanceHierTreeNode::CreatePackageNodes(Array *pending)
{
    const VeriScope *scope = _unit ? _unit->LocalScope() : nullptr;
    const Set *used = scope ? scope->GetDependsOn() : nullptr;
    Map *tops = hier_tree::GetTopNodes();
    if (!used || !tops) return;
    SetIterator iter;
    for (iter.First(used); SetItem *item = iter.Item(); iter.Next()) {
        const VeriScope *other = static_cast<const VeriScope *>(item->Key());
        const VeriIdDef *owner = other ? other->GetContainingModule() : nullptr;
        VeriModule *package = owner ? owner->GetModule() : nullptr;
        if (!package || !package->IsPackage() || package == _unit) continue;
        // The built-in std package that every SystemVerilog scope imports is not the design's.
        const VeriLibrary *library = package->GetLibrary();
        if (Strings::equal(package->Name(), "std") && library && Strings::equal(library->GetName(), "std")) continue;
        // One node per package, among the top nodes.
        unsigned known = 0;
        MapIterator top;
        for (top.First(tops); MapItem *entry = top.Item(); top.Next()) {
            const HierTreeNode *node = static_cast<const HierTreeNode *>(entry->Value());
            if (node && node->AsVeriInstance() && node->AsVeriInstance()->GetUnit() == package) known = 1;
        }
        if (known) continue;
        VeriInstanceHierTreeNode *node = CreateUnitTreeNodes(package, nullptr);
        tops->Insert(Strings::dup(package->Name() ? package->Name() : ""), node, 0, 1);
        pending->InsertLast(node);
    }
}

unsigned VeriInstanceHierTreeNode::CreateImplicitInstanceNodes(Array *pending)
{
    const Array *items = _unit ? _unit->GetItems() : nullptr;
    const unsigned all_kinds =
        RuntimeVariables::GetInt("veri_implicitly_instantiate_uninstantiated_nested_interface_checkers_with_no_ports");
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item || !item->IsModule() || !item->LocalScope()) continue;
        VeriModule *nested = static_cast<VeriModule *>(item);
        const Array *ports = nested->GetPorts();
        if (ports && ports->Size()) continue;
        if (!all_kinds && (nested->IsChecker() || nested->IsInterface())) continue;
        if (nested->IsPackage()) continue;
        // Instantiated explicitly somewhere already: no implicit instance.
        if (hier_tree::HasExplicitUnitNode(nested)) continue;
        const unsigned depth = GetDepth() + 1;
        const int limit = RuntimeVariables::GetInt("veri_max_hierarchy_depth");
        if ((int)depth > limit) {
            nested->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", nested->Name(), limit);
            return 0;
        }
        VeriInstanceHierTreeNode *child = new VeriInstanceHierTreeNode(nested, nullptr, nullptr, nullptr, 0);
        child->SetImplicitInstance();
        child->SetDepth(depth);
        child->SetInstantiator(this);
        child->SetNeedsExpansion();
        AddChild(nested->Name(), child);
        pending->InsertLast(child);
    }
    return 1;
}

// ---- Enum literals of a node ----

namespace {

unsigned Magnitude(int64_t width) { return (unsigned)(width < 0 ? -width : width); }

// The checks of one enum type's literals under the values in force.
void CheckEnum(const VeriDataType *type)
{
    const Array *literals = type->GetEnumIds();
    if (!literals || !literals->Size()) return;
    const VeriDataType *base = type->GetEnumBaseType();
    const unsigned token = base ? base->GetType() : (unsigned)VERI_INT;
    const unsigned is_signed = type->IsSignedExpr();
    int64_t width = -32;
    if (base) {
        VeriConstraint *constraint = base->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr);
        if (!constraint) return;
        width = constraint->NumOfBits();
        delete constraint;
        if (is_signed) width = -width;
    }
    if (!width) return;
    const unsigned four_state = token == VERI_INTEGER || token == VERI_LOGIC || token == VERI_REG;
    Set images(STRING_HASH);
    VeriBaseValue *previous = nullptr;
    int64_t previous_number = INT64_MIN;
    unsigned previous_xz = 0;
    for (unsigned i = 0; i < literals->Size(); i++) {
        const VeriIdDef *literal = static_cast<const VeriIdDef *>(literals->At(i));
        if (!literal) continue;
        const VeriExpression *expression = literal->GetInitialValue();
        const unsigned implicit = !expression;
        const int64_t own = expression ? expression->SizeSign(nullptr, nullptr) : 0;
        const unsigned magnitude = Magnitude(own) > Magnitude(width) ? Magnitude(own) : Magnitude(width);
        VeriBaseValue *value = nullptr;
        if (implicit) {
            // The first literal without a value is 0, every later one the previous plus one.
            value = previous ? previous->Copy()->AddInteger(1) : new VeriInteger(0);
        } else {
            value = expression->StaticEvaluateSized(own < 0 ? -(int)magnitude : (int)magnitude, nullptr, nullptr, 0);
        }
        if (!value) continue;
        unsigned width_reported = 0;
        if (implicit) {
            if (previous_xz) literal->Error("cannot create implicit enum value for '%s' because previous value contains 'x' or 'z'", literal->Name());
            previous_xz = 0;
        } else {
            if (expression->IsConst() && !expression->IsUnsized() && !expression->IsStringLiteral() &&
                Magnitude(own) != Magnitude(width)) {
                literal->Error("enum literal '%s' width (%d) must match enum width (%d)", literal->Name(), (int)Magnitude(own),
                               (int)Magnitude(width));
                width_reported = 1;
            }
            previous_xz = value->HasXZ() ? 1 : 0;
            if (previous_xz && !four_state) literal->Error("'x' or 'z' value in 2-state enum '%s' is not allowed", literal->Name());
        }
        const unsigned xz = value->HasXZ();
        unsigned out_of_range = 0;
        int64_t number = INT64_MIN;
        if (!xz) {
            number = value->Long();
            if (Magnitude(width) < 64) {
                const unsigned k = Magnitude(width) - (width < 0 ? 1 : 0);
                const int64_t high = ((int64_t)1 << k) - 1, low = -((int64_t)1 << k);
                out_of_range = number > high || number < low || (implicit && previous && number < previous_number);
            }
            if (out_of_range && !width_reported)
                literal->Error("enum member '%s' has a value that is outside the representable range of the enum", literal->Name());
        }
        // Values compare at the enum's width and signedness.
        value = value->Adjust(Magnitude(width), width < 0, 0, 0);
        if (!value) continue;
        previous_number = xz ? INT64_MIN : number;
        char *image = value->GetBinaryString();
        if (image && !out_of_range && !(xz && implicit)) {
            if (images.Insert(image)) image = nullptr;
            else literal->Error("duplicate member values in enum definition for enum literal '%s'", literal->Name());
        }
        Strings::free(image);
        delete previous;
        previous = value;
    }
    delete previous;
    SetIterator iter;
    for (iter.First(&images); SetItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Key()));
}

} // namespace

void VeriInstanceHierTreeNode::CheckEnumLiteralValues() const
{
    const VeriScope *scope = _unit ? _unit->LocalScope() : nullptr;
    if (!scope) return;
    Set types(POINTER_HASH);
    MapIterator ids;
    for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
        if (!id || !id->IsEnumLiteral()) continue;
        const VeriDataType *type = id->GetEffectiveDataType();
        if (type && type->IsEnum() && types.Insert(type)) CheckEnum(type);
    }
}

// ---- Values of a node ----

char *VeriInstanceHierTreeNode::CreateParameterImage() const
{
    const Array *params = _unit ? _unit->GetParameters() : nullptr;
    if (!params || !params->Size()) return nullptr;
    void *saved = elab_util::InstallParameterValues(_unit, _actuals);
    char *text = nullptr;
    for (unsigned i = 0; i < params->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(params->At(i));
        if (!id || !id->Name() || id->IsTypeParam()) continue;
        const VeriBaseValue *value = VeriParamValueTable::GetValue(id);
        char *image = value ? value->CreateSourceImage(nullptr, 0) : nullptr;
        char *entry = Strings::concat(id->Name(), "=", image ? image : "?");
        Strings::free(image);
        char *joined = text ? Strings::concat(text, " ", entry) : Strings::dup(entry);
        Strings::free(text);
        Strings::free(entry);
        text = joined;
    }
    elab_util::RestoreParameterValues(saved);
    return text;
}

// ---- Node lines ----

namespace {

const char *KindOf(const HierTreeNode *node)
{
    if (node->IsPackageNode()) return "package";
    if (node->IsArrayInstanceNode()) return "array";
    if (node->IsForGenerateNode()) return "for";
    if (node->IsForGenChild()) return "iteration";
    if (node->IsUnresolved()) return "unknown";
    if (node->IsVhdlInstance()) return "vhdl";
    if (node->IsBlackBox()) return "placeholder";
    const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
    if (inst && inst->IsTop()) return "top";
    if (inst) return "instance";
    return "generate";
}

const char *UnitOf(const HierTreeNode *node)
{
    const VeriModule *unit = node->AsVeriInstance() ? node->AsVeriInstance()->GetUnit()
                             : node->IsArrayInstanceNode() ? static_cast<const VeriForGenOrArrayInstNode *>(node)->GetUnit()
                                                           : nullptr;
    if (unit) return unit->Name() ? unit->Name() : "-";
    if (node->IsUnresolved() && node->Name() && *node->Name()) return node->Name();
    if (node->IsVhdlInstance()) return static_cast<const VhdlInstanceHierTreeNode *>(node)->GetUnitText();
    return "-";
}

struct Entry {
    char *path;
    const HierTreeNode *node;
    unsigned specializations = 0;  // the class specialisations the node declares, after its children
};

// "node PATH::SIG class CLASS SIG" for each class specialisation the node declares; a derived
// class's below the path of its base's ("PATH::BASE.SIG").
void EmitSpecializations(const HierTreeNode *node, const char *path, void (*emit)(const char *line, void *data), void *data)
{
    MapIterator iter;
    for (iter.First(node->GetClassSpecializations()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriClassSpecializationNode *specialization = static_cast<const VeriClassSpecializationNode *>(item->Value());
        const VeriIdDef *id = specialization && specialization->GetClass() ? specialization->GetClass()->GetId() : nullptr;
        const char *base = specialization ? specialization->GetBaseSignature() : nullptr;
        char *line = Strings::concat("node ", path, "::", base ? base : "", base ? "." : "", specialization ? specialization->GetSignature() : "");
        char *full = Strings::concat(line, " class ", id && id->Name() ? id->Name() : "-", " ", specialization ? specialization->GetSignature() : "-");
        emit(full, data);
        Strings::free(line);
        Strings::free(full);
    }
}

} // namespace

void hier_tree::CreateNodeLines(void (*emit)(const char *line, void *data), void *data)
{
    if (!emit || !_top_nodes) return;
    Map first_paths(POINTER_HASH);  // node -> path of its first entry
    Array pending(16);               // Entry*, depth first
    {
        Array tops(8);
        MapIterator iter;
        for (iter.First(_top_nodes); MapItem *item = iter.Item(); iter.Next()) {
            Entry *entry = new Entry{Strings::dup(static_cast<const char *>(item->Key())), static_cast<HierTreeNode *>(item->Value())};
            tops.InsertLast(entry);
        }
        for (unsigned i = tops.Size(); i-- > 0;) pending.InsertLast(tops.At(i));
    }
    while (pending.Size()) {
        Entry *entry = static_cast<Entry *>(pending.RemoveLast());
        const HierTreeNode *node = entry->node;
        if (node && entry->specializations) {
            EmitSpecializations(node, entry->path, emit, data);
            Strings::free(entry->path);
            delete entry;
            continue;
        }
        if (!node) {
            Strings::free(entry->path);
            delete entry;
            continue;
        }
        const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
        char *line = Strings::concat("node ", entry->path, " ", KindOf(node), " ", UnitOf(node), " ",
                                     inst && inst->GetSignature() ? inst->GetSignature() : "-");
        // A value text printed on several lines (a struct type) stays on the node's line.
        char *to = line;
        for (const char *c = line; *c;) {
            if (*c != '\n' && *c != '\r') {
                *to++ = *c++;
                continue;
            }
            while (to > line && (to[-1] == ' ' || to[-1] == '\t')) to--;
            while (*c == '\n' || *c == '\r' || *c == ' ' || *c == '\t') c++;
            *to++ = ' ';
        }
        *to = 0;
        // A copy of its own of a signature shows its number.
        if (inst && inst->GetUnitInstanceIndex() >= 0) {
            char *number = Strings::itoa(inst->GetUnitInstanceIndex());
            char *longer = Strings::concat(line, " index=", number);
            Strings::free(number);
            Strings::free(line);
            line = longer;
        }
        const char *first = static_cast<const char *>(first_paths.GetValue(node));
        if (first) {
            char *longer = Strings::concat(line, " shared=", first);
            Strings::free(line);
            line = longer;
        }
        if (char *params = inst ? inst->CreateParameterImage() : nullptr) {
            char *longer = Strings::concat(line, " params: ", params);
            Strings::free(line);
            Strings::free(params);
            line = longer;
        }
        emit(line, data);
        Strings::free(line);
        if (first) {
            Strings::free(entry->path);
            delete entry;
            continue;
        }
        // Only a shared node (no parent, uses counted) is met again: only its path is kept.
        if (!node->GetParent() && hier_tree::GetRefCount(node)) first_paths.Insert(node, Strings::dup(entry->path));
        // Children in reverse, so that they come out in map order; elements of an array
        // append their index.
        const unsigned array = node->IsArrayInstanceNode() || node->IsForGenerateNode();
        if (node->GetClassSpecializations()) pending.InsertLast(new Entry{Strings::dup(entry->path), node, 1});
        // An unnamed generate block or loop ("PARENT.") adds no component to the paths below it.
        const size_t length = strlen(entry->path);
        if (length > 1 && entry->path[length - 1] == '.') entry->path[length - 1] = 0;
        MapIterator iter;
        for (iter.Last(node->GetChildren()); MapItem *item = iter.Item(); iter.Previous()) {
            const char *key = static_cast<const char *>(item->Key());
            char *path = array ? Strings::concat(entry->path, "[", key ? key : "", "]")
                               : Strings::concat(entry->path, ".", key ? key : "");
            pending.InsertLast(new Entry{path, static_cast<HierTreeNode *>(item->Value())});
        }
        Strings::free(entry->path);
        delete entry;
    }
    MapIterator iter;
    for (iter.First(&first_paths); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Value()));
}
