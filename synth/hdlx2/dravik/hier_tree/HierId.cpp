// Hierarchical names resolved through the hierarchy tree once it is built. Each dotted name
// of a unit is walked from every node of the unit (each node once) in the search order of
// names: the first element as a local instance or generated scope, a child of the node, the
// node's own unit, an enclosing instance (its unit, its children, its declarations), a top
// by name, $root; each further element as a child node (an index selects an element of an
// instance array or an iteration of a generate loop) or a declaration of the scope reached.
// A name that leads nowhere is reported once; a name this walk cannot decide (an index that
// is not a literal, a name written in a generate construct that reaches upward, a unit
// known only by name) is left to elaboration.

#include "HierId.h"

#include <cstdint>
#include <cstdio>

#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "HierTreeNode.h"
#include "HierTreeRefs.h"
#include "VeriHierTreeNode.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "VeriVisitor.h"
#include "hier_tree.h"
#include "veri_file.h"
#include "VeriTokens.h"

HierId::~HierId()
{
    delete _owned_name;
    delete _value;
}

void HierId::TakeDefparam(VeriExpression *name, VeriExpression *value)
{
    if (name != _owned_name) delete _owned_name;
    if (value != _value) delete _value;
    _owned_name = name;
    _value = value;
    if (name) _name = name;
    _flags |= kDefparam;
}

void HierId::AddPathNode(HierTreeNode *node)
{
    if (!node || (_path.Size() && _path.GetLast() == node)) return;
    _path.InsertLast(node);
    if (node->IsInstance()) _flags |= kThroughInstance;
}

HierTreeNode *HierId::GetPathNode(unsigned i) const
{
    return i < _path.Size() ? static_cast<HierTreeNode *>(_path.At(i)) : nullptr;
}

HierTreeNode *HierId::GetLastPathNode() const
{
    return _path.Size() ? static_cast<HierTreeNode *>(_path.GetLast()) : nullptr;
}

void HierId::RedirectPathNodes(const Map *images)
{
    if (!images) return;
    for (unsigned i = 0; i < _path.Size(); i++)
        if (const MapItem *item = images->GetItem(_path.At(i))) _path.Insert(i, item->Value());
}

void HierId::SetVeriTarget(const VeriIdDef *id)
{
    _target = id;
    _flags |= kVerilogTarget | kResolved;
    if (id && (id->IsModuleId() || id->IsInterfaceId())) _flags |= kDesignUnit;
}

void HierId::Reset()
{
    _target = nullptr;
    _cached = nullptr;
    _flags &= ~(kResolved | kDesignUnit | kThroughInstance | kFromRoot);
    _flags |= kVerilogTarget;
    _path.Reset();
}

namespace {

// One element of a dotted name: its text, where it is written and the indices on it.
struct Step {
    const char *text = nullptr;
    const VeriExpression *at = nullptr;
    Array indexes{1};
};

void FreeSteps(Array *steps)
{
    for (unsigned i = 0; i < steps->Size(); i++) delete static_cast<Step *>(steps->At(i));
    steps->Reset();
}

// The elements of a dotted name, first element first; 0 for a name of another form (a
// scope name, a call, a member of an expression) or a name without a dot.
unsigned NameSteps(const VeriExpression *name, Array *steps)
{
    Array reversed(4);
    Array pending(1);  // indices of the element being collected, innermost last
    unsigned dots = 0, ok = 1, done = 0;
    const VeriExpression *node = name;
    while (ok && !done && node) {
        const unsigned cls = node->GetClassId();
        Step *step = nullptr;
        if (cls == ID_VeriIndexedId && node->GetPrefix() && node->GetDimensions()) {
            pending.InsertLast(node->GetDimensions());
            node = node->GetPrefix();
            continue;
        }
        if (cls == ID_VeriIndexedMemoryId && node->GetPrefix() && node->GetIndexes()) {
            const Array *indexes = node->GetIndexes();
            for (unsigned i = indexes->Size(); i-- > 0;) pending.InsertLast(indexes->At(i));
            node = node->GetPrefix();
            continue;
        }
        if (cls == ID_VeriSelectedName && node->GetSuffix() && node->GetPrefix()) {
            step = new Step;
            step->text = node->GetSuffix();
            dots++;
        } else if (cls == ID_VeriIdRef && node->GetName()) {
            step = new Step;
            step->text = node->GetName();
            done = 1;
        } else if (cls == ID_VeriKeyword && node->GetKeywordToken() == VERI_DOLLAR_ROOT) {
            step = new Step;
            step->text = "$root";
            done = 1;
        } else {
            ok = 0;
            break;
        }
        step->at = node;
        for (unsigned i = pending.Size(); i-- > 0;) step->indexes.InsertLast(pending.At(i));
        pending.Reset();
        reversed.InsertLast(step);
        if (!done) node = node->GetPrefix();
    }
    if (!ok || !done || !dots) {
        FreeSteps(&reversed);
        return 0;
    }
    for (unsigned i = reversed.Size(); i-- > 0;) steps->InsertLast(reversed.At(i));
    return 1;
}

enum Outcome { kGoOn, kStop, kFail };

const char *KeyText(const MapItem *item) { return item->Key() ? static_cast<const char *>(item->Key()) : ""; }

unsigned IsGenerated(const HierTreeNode *node)
{
    return node->IsForGenerateNode() || node->IsForGenChild() || node->IsCondGenActiveNode();
}

// The children of each node that stand for generated scopes, and whether one has no name
// (each node's child table is read once: a node may have very many instances).
class GeneratedChildren {
public:
    GeneratedChildren() = default;
    ~GeneratedChildren()
    {
        MapIterator iter;
        for (iter.First(&_lists); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Array *>(item->Value());
    }
    GeneratedChildren(const GeneratedChildren &) = delete;
    GeneratedChildren &operator=(const GeneratedChildren &) = delete;
    // Pairs of (name, node) in child order.
    const Array *Of(const HierTreeNode *node)
    {
        if (MapItem *item = _lists.GetItem(node)) return static_cast<const Array *>(item->Value());
        Array *list = new Array(2);
        MapIterator iter;
        for (iter.First(node->GetChildren()); MapItem *item = iter.Item(); iter.Next()) {
            const HierTreeNode *child = static_cast<const HierTreeNode *>(item->Value());
            if (!child || !IsGenerated(child)) continue;
            list->InsertLast(const_cast<char *>(KeyText(item)));
            list->InsertLast(const_cast<HierTreeNode *>(child));
        }
        _lists.Insert(node, list);
        return list;
    }

private:
    Map _lists{POINTER_HASH};
};

GeneratedChildren *s_generated = nullptr;

// The child of node under the name, looked for through unnamed generated scopes too.
HierTreeNode *NamedChild(const HierTreeNode *node, const char *name)
{
    if (HierTreeNode *child = node->FindChild(name)) return child;
    Array work(2);
    work.InsertLast(const_cast<HierTreeNode *>(node));
    for (unsigned k = 0; k < work.Size(); k++) {
        const Array *generated = s_generated->Of(static_cast<HierTreeNode *>(work.At(k)));
        for (unsigned i = 0; i + 1 < generated->Size(); i += 2) {
            HierTreeNode *child = static_cast<HierTreeNode *>(generated->At(i + 1));
            if (*static_cast<const char *>(generated->At(i)) || !child->IsCondGenActiveNode()) continue;
            if (HierTreeNode *found = child->FindChild(name)) return found;
            work.InsertLast(child);
        }
    }
    return nullptr;
}

unsigned HasUnnamedChild(const HierTreeNode *node)
{
    const Array *generated = s_generated->Of(node);
    for (unsigned i = 0; i + 1 < generated->Size(); i += 2)
        if (!*static_cast<const char *>(generated->At(i))) return 1;
    // An unnamed child that is no generated scope (an instance without a name).
    return node->FindChild("") != nullptr;
}

// What the scope a node stands for declares under the name: 1 declared (*out the id), 0 not,
// 2 the node has no scope to look in.
unsigned Declares(const HierTreeNode *node, const char *name, const VeriIdDef **out)
{
    const VeriScope *scopes[2] = {nullptr, nullptr};
    if (const VeriInstanceHierTreeNode *inst = node->AsVeriInstance()) {
        scopes[0] = inst->GetUnit() ? inst->GetUnit()->LocalScope() : nullptr;
    } else if (node->IsCondGenActiveNode()) {
        scopes[0] = static_cast<const VeriCondGenActiveNode *>(node)->GetActiveGenerateItem();
    } else if (node->IsForGenChild()) {
        const VeriGenerateFor *loop = static_cast<const VeriForGenChild *>(node)->GetLoop();
        scopes[0] = loop ? loop->LocalScope() : nullptr;
        scopes[1] = loop ? loop->GetLoopScope() : nullptr;
    }
    if (!scopes[0] && !scopes[1]) return 2;
    for (const VeriScope *scope : scopes) {
        VeriIdDef *id = scope ? scope->FindLocal(name) : nullptr;
        if (id) {
            if (out) *out = id;
            return 1;
        }
    }
    return 0;
}

// The indices written on an element applied at the node it reached: each selects an element
// of an instance array or an iteration of a generate loop.
Outcome ApplyIndexes(HierId &ref, HierTreeNode **at, const Step *step, unsigned report)
{
    for (unsigned i = 0; i < step->indexes.Size(); i++) {
        const VeriExpression *index = static_cast<const VeriExpression *>(step->indexes.At(i));
        HierTreeNode *node = *at;
        if (node->IsArrayInstanceNode() || node->IsForGenerateNode()) {
            long long value = 0;
            // Only a literal is valued here: other indices take values elaboration gives.
            if (!index || index->IsRange() || !index->IsConst() || !elab_util::ConstantInteger(index, &value)) return kStop;
            char text[32];
            snprintf(text, sizeof text, "%lld", value);
            HierTreeNode *element = node->FindChild(text);
            if (!element) {
                if (report)
                    index->Error("illegal index value for '%s'", node->IsArrayInstanceNode() ? "array instance" : "for-generate");
                return kFail;
            }
            ref.AddPathNode(element);
            *at = element;
        } else if (node->AsVeriInstance()) {
            if (report) step->at->Error("cannot index into non-array type %s for '%s'", "instance", step->text);
            return kFail;
        } else {
            return kStop;
        }
    }
    return kGoOn;
}

// The elements from `from` on, walked from the node the element before reached.
// Whether a generate block or loop of the node's unit has the label (a block without
// instances has no node); answered by the resolver at work.
unsigned HasGenerateLabel(const HierTreeNode *node, const char *label);

Outcome WalkSteps(HierId &ref, HierTreeNode *at, const Array *steps, unsigned from, unsigned report)
{
    for (unsigned k = from; k < steps->Size(); k++) {
        const Step *step = static_cast<const Step *>(steps->At(k));
        HierTreeNode *child = NamedChild(at, step->text);
        if (!child) {
            const VeriIdDef *id = nullptr;
            const unsigned declared = Declares(at, step->text, &id);
            if (declared == 1) {
                // A declaration of the scope: what follows is a member of it (elaboration's).
                ref.SetVeriTarget(id);
                return kStop;
            }
            // Unnamed generated scopes are named by elaboration's rules, a generated scope
            // without instances has no node: nothing is decided.
            if (declared == 2 || HasUnnamedChild(at) || at->IsBlackBox() || at->IsUnresolved() ||
                HasGenerateLabel(at, step->text))
                return kStop;
            if (report) {
                const Step *prefix = static_cast<const Step *>(steps->At(k - 1));
                step->at->Error("'%s' is not declared under prefix '%s'", step->text, prefix->text);
            }
            return kFail;
        }
        ref.AddPathNode(child);
        at = child;
        const Outcome indexed = ApplyIndexes(ref, &at, step, report);
        if (indexed != kGoOn) return indexed;
    }
    ref.SetResolvedAtNode();
    return kStop;
}

// The nodes below node that a first element bound by analysis denotes: the nodes of the
// instance, or generated scopes of that label, looked for through generated scopes (a name
// written in a loop body denotes its node in every iteration).
void CandidateNodes(const HierTreeNode *node, const VeriIdDef *id, const char *text, Array *out)
{
    Array work(2);
    work.InsertLast(const_cast<HierTreeNode *>(node));
    for (unsigned k = 0; k < work.Size() && k < 100000; k++) {
        const HierTreeNode *at = static_cast<const HierTreeNode *>(work.At(k));
        if (id->IsInst()) {
            if (HierTreeNode *child = at->FindChildForInstanceId(id)) out->InsertLast(child);
        }
        const Array *generated = s_generated->Of(at);
        for (unsigned i = 0; i + 1 < generated->Size(); i += 2) {
            HierTreeNode *child = static_cast<HierTreeNode *>(generated->At(i + 1));
            if (!id->IsInst() && !child->IsForGenChild() && Strings::equal(static_cast<const char *>(generated->At(i)), text))
                out->InsertLast(child);
            work.InsertLast(child);
        }
    }
}

// Whether the name is written inside a generate construct of its unit, and inside an if or
// case generate construct (a branch that some nodes of the unit may not choose).
struct NameRecord {
    const VeriExpression *name;
    unsigned in_generate;
    unsigned in_conditional;
};

// Collects the dotted names of a unit, outermost names only, and the labels of its generate
// blocks and loops (a block without instances has no node).
class NameCollector : public VeriVisitor {
public:
    NameCollector(Array *out, Set *labels) : _out(out), _labels(labels) {}
    void VisitSelectedName(VeriSelectedName &node) override { Take(&node, [&] { VeriVisitor::VisitSelectedName(node); }); }
    void VisitIndexedId(VeriIndexedId &node) override { Take(&node, [&] { VeriVisitor::VisitIndexedId(node); }); }
    void VisitIndexedMemoryId(VeriIndexedMemoryId &node) override
    {
        Take(&node, [&] { VeriVisitor::VisitIndexedMemoryId(node); });
    }
    void VisitGenerateFor(VeriGenerateFor &node) override
    {
        Label(node.GetId());
        InGenerate([&] { VeriVisitor::VisitGenerateFor(node); });
    }
    void VisitGenerateCase(VeriGenerateCase &node) override
    {
        _conditional_depth++;
        InGenerate([&] { VeriVisitor::VisitGenerateCase(node); });
        _conditional_depth--;
    }
    void VisitGenerateConditional(VeriGenerateConditional &node) override
    {
        _conditional_depth++;
        InGenerate([&] { VeriVisitor::VisitGenerateConditional(node); });
        _conditional_depth--;
    }
    void VisitGenerateBlock(VeriGenerateBlock &node) override
    {
        Label(node.GetId());
        InGenerate([&] { VeriVisitor::VisitGenerateBlock(node); });
    }
    void VisitGenerateConstruct(VeriGenerateConstruct &node) override
    {
        InGenerate([&] { VeriVisitor::VisitGenerateConstruct(node); });
    }
    // A chain of conditions (c ? x : d ? y : ...) is walked link by link: one level of
    // recursion per link would run out of stack on chains the parser and elaboration take.
    void VisitQuestionColon(VeriQuestionColon &node) override
    {
        for (VeriQuestionColon *link = &node; link;) {
            VisitExpression(*link);
            TraverseNode(link->GetCondition());
            TraverseNode(link->GetThenExpression());
            VeriExpression *rest = link->GetElseExpression();
            link = rest && rest->GetClassId() == ID_VeriQuestionColon ? static_cast<VeriQuestionColon *>(rest) : nullptr;
            if (!link) TraverseNode(rest);
        }
    }
    // A named type (`ifc.mp`, `pkg::t`) names no object of the tree.
    void VisitTypeRef(VeriTypeRef &node) override
    {
        _type_depth++;
        VeriVisitor::VisitTypeRef(node);
        _type_depth--;
    }

private:
    void Label(const VeriIdDef *id)
    {
        if (id && id->Name()) _labels->Insert(id->Name());
    }
    template <class Walk> void Take(const VeriExpression *name, Walk walk)
    {
        // The prefixes of a name taken are parts of it, not names of their own.
        if (!_type_depth && !_inner.GetItem(name)) {
            for (const VeriExpression *prefix = name->GetPrefix(); prefix; prefix = prefix->GetPrefix()) _inner.Insert(prefix);
            Array steps(4);
            if (NameSteps(name, &steps)) {
                NameRecord *record = new NameRecord{name, _generate_depth ? 1u : 0u, _conditional_depth ? 1u : 0u};
                _out->InsertLast(record);
            }
            FreeSteps(&steps);
        }
        walk();
    }
    template <class Walk> void InGenerate(Walk walk)
    {
        _generate_depth++;
        walk();
        _generate_depth--;
    }

    Array *_out;
    Set *_labels;
    Set _inner{POINTER_HASH};
    unsigned _generate_depth = 0;
    unsigned _conditional_depth = 0;
    unsigned _type_depth = 0;
};

// The walk of the tree: each node once, with the construction path that led to it first.
class Resolver {
public:
    explicit Resolver(const Map *top_nodes) : _top_nodes(top_nodes) {}
    ~Resolver()
    {
        MapIterator iter;
        for (iter.First(&_unit_names); MapItem *item = iter.Item(); iter.Next()) {
            UnitNames *unit = static_cast<UnitNames *>(item->Value());
            for (unsigned i = 0; i < unit->names.Size(); i++) delete static_cast<NameRecord *>(unit->names.At(i));
            delete unit;
        }
    }
    Resolver(const Resolver &) = delete;
    Resolver &operator=(const Resolver &) = delete;

    unsigned Run();
    // Gives each use of a shared node whose names (its own and those of the nodes below it)
    // reach other nodes out of it than from the node's first use a node of its own, a copy
    // with an index of its own; uses whose names reach alike share one. Answers the copies
    // made.
    unsigned Refold();
    // Walks the name from the node at the end of the path into ref, reporting nothing; the
    // name's record of its unit is used when it is one of the unit's names.
    Outcome WalkInto(HierId &ref, HierTreeNode *node, const Array *path);
    // Whether a generate block or loop of the node's unit has the label.
    unsigned HasGenerateLabel(const HierTreeNode *node, const char *label);
    // The resolver at work (null when none).
    static Resolver *_active;
    // Makes a resolver the one at work for its lifetime, then gives back the one before.
    struct ActiveScope {
        Resolver *outer = Resolver::_active;
        explicit ActiveScope(Resolver *r) { Resolver::_active = r; }
        ~ActiveScope() { Resolver::_active = outer; }
    };

private:
    struct UnitNames {
        Array names{2};
        Set labels{STRING_HASH};
    };
    const UnitNames *NamesOf(VeriModule *unit);
    void ResolveAt(HierTreeNode *node, const Array *path);
    // One name from the node at the end of the path: kFail after a report.
    Outcome ResolveName(const NameRecord &record, HierTreeNode *node, const Array *path, unsigned report,
                        HierId *out = nullptr);
    Outcome FromStart(HierId &ref, HierTreeNode *start, const Array *steps, unsigned indexed, unsigned report);

    // A name of a node below a shared node (or of the node itself) that may reach out of it:
    // the nodes from the shared node down to the name's node.
    struct Candidate {
        HierTreeNode *node;
        const NameRecord *record;
        Array below{2};
        char *first = nullptr;  // where it reaches from the first use
    };
    struct SharedShape {
        Set subtree{POINTER_HASH};
        Array candidates{2};        // Candidate
        Map uses{STRING_HASH};      // where the candidates reach (owned) -> node
        ~SharedShape();
    };
    SharedShape *ShapeAt(HierTreeNode *shared, const Array *path);
    // Where the candidate reaches from the use whose path (ending at the shared node) is
    // given: "" inside the shared node's subtree, "-" nowhere the tree decides, else the node
    // and identifier reached.
    char *ReachOf(const SharedShape &shape, const Candidate &candidate, const Array *path);
    HierTreeNode *CopyForUse(const HierTreeNode *shared, const SharedShape &shape, const Array *reaches);

    const Map *_top_nodes;
    Map _unit_names{POINTER_HASH};  // unit -> UnitNames
    const UnitNames _no_names;       // of every unit while no tree holds a dotted name or a labelled block
    Set _visited{POINTER_HASH};
    Set _reported{POINTER_HASH};
    unsigned _errors = 0;
};

const Resolver::UnitNames *Resolver::NamesOf(VeriModule *unit)
{
    // A record needs a dotted name and a label a generate loop or block: while none was ever
    // made, no unit holds one and its walk is left out.
    if (!VeriSelectedName::AnyMade() && !VeriGenerateFor::AnyMade() && !VeriGenerateBlock::AnyMade()) return &_no_names;
    if (MapItem *item = _unit_names.GetItem(unit)) return static_cast<const UnitNames *>(item->Value());
    UnitNames *names = new UnitNames;
    NameCollector collector(&names->names, &names->labels);
    unit->Accept(collector);
    _unit_names.Insert(unit, names);
    return names;
}

Resolver *Resolver::_active = nullptr;

unsigned HasGenerateLabel(const HierTreeNode *node, const char *label)
{
    return Resolver::_active ? Resolver::_active->HasGenerateLabel(node, label) : 0;
}

unsigned Resolver::HasGenerateLabel(const HierTreeNode *node, const char *label)
{
    const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
    if (!inst || !inst->GetUnit()) return 0;
    return NamesOf(inst->GetUnit())->labels.GetItem(label) != nullptr;
}

Outcome Resolver::FromStart(HierId &ref, HierTreeNode *start, const Array *steps, unsigned indexed, unsigned report)
{
    ref.AddPathNode(start);
    HierTreeNode *at = start;
    if (indexed) {
        const Outcome applied = ApplyIndexes(ref, &at, static_cast<const Step *>(steps->At(0)), report);
        if (applied != kGoOn) return applied;
    }
    return WalkSteps(ref, at, steps, 1, report);
}

Outcome Resolver::ResolveName(const NameRecord &record, HierTreeNode *node, const Array *path, unsigned report, HierId *out)
{
    Array steps(4);
    if (!NameSteps(record.name, &steps)) return kStop;
    struct Free {
        Array *steps;
        ~Free() { FreeSteps(steps); }
    } free_steps{&steps};
    const Step *first = static_cast<const Step *>(steps.At(0));
    const char *text = first->text;
    HierId local(record.name, node);
    HierId &ref = out ? *out : local;
    const VeriIdDef *id = first->at->GetClassId() == ID_VeriIdRef ? first->at->GetId() : nullptr;
    // A unit's name is looked for in the tree like a name analysis left unbound.
    if (id && (id->IsModuleId() || id->IsInterfaceId()) && !id->IsUnitIdOfPackage()) id = nullptr;
    if (id) {
        // A local instance or generated scope: its nodes below this one. Anything else the
        // analysis bound (a variable, a port, a package, a class) is not a path of the tree.
        if (!id->IsInst() && !id->IsBlockId() && !id->IsLabel()) return kStop;
        Array candidates(2);
        CandidateNodes(node, id, text, &candidates);
        if (!candidates.Size()) return kStop;
        // Written in a loop body, the name denotes a node in each iteration; it is reported
        // only when it leads nowhere from any of them.
        for (unsigned i = 0; i < candidates.Size(); i++) {
            ref.Reset();
            ref.SetFlag(HierId::kLocalChild);
            if (FromStart(ref, static_cast<HierTreeNode *>(candidates.At(i)), &steps, 1, 0) != kFail) return kStop;
        }
        // In an if or case generate branch the node may not have chosen, the name is
        // elaboration's to judge.
        if (record.in_conditional) return kStop;
        ref.Reset();
        return report ? FromStart(ref, static_cast<HierTreeNode *>(candidates.At(0)), &steps, 1, 1) : kFail;
    }
    if (record.in_generate) return kStop;
    if (Strings::equal(text, "$root") && first->at->GetClassId() == ID_VeriKeyword) {
        ref.SetFlag(HierId::kFromRoot);
        const Step *top_step = static_cast<const Step *>(steps.At(1));
        HierTreeNode *top = _top_nodes ? static_cast<HierTreeNode *>(_top_nodes->GetValue(top_step->text)) : nullptr;
        if (!top) {
            if (report) top_step->at->Error("'%s' is not declared under prefix '%s'", top_step->text, "$root");
            return kFail;
        }
        ref.AddPathNode(top);
        HierTreeNode *at = top;
        const Outcome applied = ApplyIndexes(ref, &at, top_step, report);
        return applied != kGoOn ? applied : WalkSteps(ref, at, &steps, 2, report);
    }
    const unsigned indexed = first->indexes.Size() != 0;
    // A child of the node.
    if (HierTreeNode *child = NamedChild(node, text)) {
        ref.SetFlag(HierId::kLocalChild);
        return FromStart(ref, child, &steps, indexed, report);
    }
    // Declared in the node's unit, or a generated scope of it that has no node: elaboration's.
    if (Declares(node, text, nullptr) == 1 || HasGenerateLabel(node, text)) return kStop;
    // The node's own unit by name.
    const VeriInstanceHierTreeNode *own = node->AsVeriInstance();
    if (!indexed && own && own->GetUnit() && Strings::equal(own->GetUnit()->Name(), text))
        return FromStart(ref, node, &steps, 0, report);
    // The enclosing nodes, innermost first: a unit of that name, a child of that name, or a
    // declaration of its scope (a name read upward).
    for (unsigned i = path->Size() > 1 ? path->Size() - 1 : 0; i-- > 0;) {
        HierTreeNode *up = static_cast<HierTreeNode *>(path->At(i));
        const VeriInstanceHierTreeNode *inst = up->AsVeriInstance();
        if (!indexed && inst && inst->GetUnit() && Strings::equal(inst->GetUnit()->Name(), text))
            return FromStart(ref, up, &steps, 0, report);
        if (HierTreeNode *child = NamedChild(up, text)) return FromStart(ref, child, &steps, indexed, report);
        if (Declares(up, text, nullptr) == 1 || HasGenerateLabel(up, text)) return kStop;
    }
    if (HierTreeNode *top = _top_nodes ? static_cast<HierTreeNode *>(_top_nodes->GetValue(text)) : nullptr)
        return FromStart(ref, top, &steps, indexed, report);
    // A unit known by name (its single instance) is elaboration's to find; one the tree has
    // no instance of leads nowhere.
    VeriLibrary *work = veri_file::GetWorkLibrary();
    if (VeriModule *unit = work ? work->GetModule(text, 1, 1) : nullptr) {
        if (hier_tree::HasExplicitUnitNode(unit) || unit->IsPackage() || unit->IsInterface()) return kStop;
        if (report) {
            char *printed = record.name->PrettyPrintToString();
            first->at->Error("failed to resolve '%s' in hierarchical name '%s'", text, printed ? printed : text);
            Strings::free(printed);
        }
        return kFail;
    }
    if (report) first->at->Error("'%s' is not declared", text);
    return kFail;
}

Outcome Resolver::WalkInto(HierId &ref, HierTreeNode *node, const Array *path)
{
    NameRecord record{ref.GetVeriName(), 0, 0};
    const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
    if (inst && inst->GetUnit()) {
        const Array *names = &NamesOf(inst->GetUnit())->names;
        for (unsigned i = 0; i < names->Size(); i++) {
            const NameRecord *known = static_cast<const NameRecord *>(names->At(i));
            if (known->name == record.name) record = *known;
        }
    }
    return ResolveName(record, node, path, 0, &ref);
}

void Resolver::ResolveAt(HierTreeNode *node, const Array *path)
{
    VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
    VeriModule *unit = inst ? inst->GetUnit() : nullptr;
    if (!unit || inst->IsPackageNode()) return;
    const Array *names = &NamesOf(unit)->names;
    for (unsigned i = 0; i < names->Size(); i++) {
        const NameRecord *record = static_cast<const NameRecord *>(names->At(i));
        if (_reported.GetItem(record->name)) continue;
        if (ResolveName(*record, node, path, 1) == kFail) {
            _reported.Insert(record->name);
            _errors++;
        }
    }
}

unsigned Resolver::Run()
{
    if (!_top_nodes) return 0;
    ActiveScope active(this);
    // Depth first with an explicit stack: deep trees need no recursion.
    struct Frame {
        HierTreeNode *node;
        Array children;
        unsigned next = 0;
        explicit Frame(HierTreeNode *n) : node(n), children(2) {}
    };
    Array path(8), frames(8);
    MapIterator tops;
    for (tops.First(_top_nodes); MapItem *item = tops.Item(); tops.Next()) {
        HierTreeNode *top = static_cast<HierTreeNode *>(item->Value());
        if (!top || _visited.GetItem(top)) continue;
        auto enter = [&](HierTreeNode *node) {
            _visited.Insert(node);
            path.InsertLast(node);
            Frame *frame = new Frame(node);
            MapIterator iter;
            for (iter.First(node->GetChildren()); MapItem *child = iter.Item(); iter.Next())
                if (child->Value()) frame->children.InsertLast(child->Value());
            frames.InsertLast(frame);
            ResolveAt(node, &path);
        };
        enter(top);
        while (frames.Size()) {
            Frame *frame = static_cast<Frame *>(frames.GetLast());
            if (frame->next < frame->children.Size()) {
                HierTreeNode *child = static_cast<HierTreeNode *>(frame->children.At(frame->next++));
                if (!_visited.GetItem(child)) enter(child);
                continue;
            }
            delete frame;
            frames.RemoveLast();
            path.RemoveLast();
        }
    }
    return _errors;
}

Resolver::SharedShape::~SharedShape()
{
    for (unsigned i = 0; i < candidates.Size(); i++) {
        Candidate *candidate = static_cast<Candidate *>(candidates.At(i));
        Strings::free(candidate->first);
        delete candidate;
    }
    MapIterator iter;
    for (iter.First(&uses); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Key()));
}

char *Resolver::ReachOf(const SharedShape &shape, const Candidate &candidate, const Array *path)
{
    Array full(path->Size() + candidate.below.Size());
    for (unsigned i = 0; i < path->Size(); i++) full.InsertLast(path->At(i));
    for (unsigned i = 0; i < candidate.below.Size(); i++) full.InsertLast(candidate.below.At(i));
    HierId ref(candidate.record->name, candidate.node);
    ResolveName(*candidate.record, candidate.node, &full, 0, &ref);
    if (!ref.IsResolved() || !ref.GetPathSize()) return Strings::dup("-");
    unsigned inside = 1;
    for (unsigned i = 0; inside && i < ref.GetPathSize(); i++) inside = shape.subtree.GetItem(ref.GetPathNode(i)) != nullptr;
    if (inside) return Strings::dup("");
    // The node and the identifier reached, as hexadecimal addresses.
    char text[2 * 2 * sizeof(uintptr_t) + 2];
    char *at = text;
    for (const uintptr_t word : {reinterpret_cast<uintptr_t>(ref.GetLastPathNode()), reinterpret_cast<uintptr_t>(ref.GetTarget())}) {
        if (at != text) *at++ = ' ';
        for (unsigned shift = 8 * sizeof(uintptr_t); shift;) {
            shift -= 4;
            *at++ = "0123456789abcdef"[(word >> shift) & 15];
        }
    }
    *at = 0;
    return Strings::dup(text);
}

Resolver::SharedShape *Resolver::ShapeAt(HierTreeNode *shared, const Array *path)
{
    SharedShape *shape = new SharedShape;
    // The subtree, each node once, with the nodes that lead to it from the shared node.
    struct Frame {
        HierTreeNode *node;
        Array children{2};
        unsigned next = 0;
    };
    Array frames(8), below(8), found(8);
    auto enter = [&](HierTreeNode *node) {
        shape->subtree.Insert(node);
        Frame *frame = new Frame{node};
        MapIterator iter;
        for (iter.First(node->GetChildren()); MapItem *child = iter.Item(); iter.Next())
            if (child->Value()) frame->children.InsertLast(child->Value());
        frames.InsertLast(frame);
        const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
        if (!inst || !inst->GetUnit() || inst->IsPackageNode()) return;
        const Array *names = &NamesOf(inst->GetUnit())->names;
        for (unsigned i = 0; i < names->Size(); i++) {
            Candidate *candidate = new Candidate{node, static_cast<const NameRecord *>(names->At(i))};
            for (unsigned k = 0; k < below.Size(); k++) candidate->below.InsertLast(below.At(k));
            found.InsertLast(candidate);
        }
    };
    enter(shared);
    while (frames.Size()) {
        Frame *frame = static_cast<Frame *>(frames.GetLast());
        if (frame->next < frame->children.Size()) {
            HierTreeNode *child = static_cast<HierTreeNode *>(frame->children.At(frame->next++));
            if (shape->subtree.GetItem(child)) continue;
            below.InsertLast(child);
            enter(child);
            continue;
        }
        delete frame;
        frames.RemoveLast();
        if (below.Size()) below.RemoveLast();
    }
    // Names that stay inside from the first use stay inside from every use (the nodes of the
    // subtree are searched before any above it); a name analysis bound that the tree does not
    // walk is the copy's own.
    for (unsigned i = 0; i < found.Size(); i++) {
        Candidate *candidate = static_cast<Candidate *>(found.At(i));
        char *reach = ReachOf(*shape, *candidate, path);
        unsigned keep = *reach != 0;
        if (keep && Strings::equal(reach, "-")) {
            Array steps(4);
            const Step *first = NameSteps(candidate->record->name, &steps) ? static_cast<const Step *>(steps.At(0)) : nullptr;
            const VeriIdDef *id = first && first->at->GetClassId() == ID_VeriIdRef ? first->at->GetId() : nullptr;
            if (!first || (id && !id->IsModuleId() && !id->IsInterfaceId())) keep = 0;
            FreeSteps(&steps);
        }
        if (!keep) {
            Strings::free(reach);
            delete candidate;
            continue;
        }
        candidate->first = reach;
        shape->candidates.InsertLast(candidate);
    }
    return shape;
}

HierTreeNode *Resolver::CopyForUse(const HierTreeNode *shared, const SharedShape &shape, const Array *reaches)
{
    HierTreeNode *copy = shared->Copy();
    // The owned nodes of the copy by the nodes they copy.
    Map images(POINTER_HASH);
    images.Insert(shared, copy);
    Array pairs(8);
    pairs.InsertLast(const_cast<HierTreeNode *>(shared));
    pairs.InsertLast(copy);
    for (unsigned k = 0; k + 1 < pairs.Size(); k += 2) {
        const HierTreeNode *from = static_cast<const HierTreeNode *>(pairs.At(k));
        const HierTreeNode *to = static_cast<const HierTreeNode *>(pairs.At(k + 1));
        MapIterator a, b;
        for (a.First(from->GetChildren()), b.First(to->GetChildren()); a.Item() && b.Item(); a.Next(), b.Next()) {
            HierTreeNode *original = static_cast<HierTreeNode *>(a.Item()->Value());
            HierTreeNode *image = static_cast<HierTreeNode *>(b.Item()->Value());
            if (!original || !image || original->GetParent() != from || image->GetParent() != to) continue;
            images.Insert(original, image);
            pairs.InsertLast(original);
            pairs.InsertLast(image);
        }
    }
    // The copy and the owned instances on the way to each name that reaches elsewhere from
    // this use elaborate apart.
    Set numbered(POINTER_HASH);
    auto number = [&numbered](HierTreeNode *node) {
        VeriInstanceHierTreeNode *inst = node ? node->AsVeriInstance() : nullptr;
        if (!inst || !numbered.Insert(inst)) return;
        inst->SetUnitInstanceIndex(hier_tree::NextCopyNumber(inst->GetUnit(), inst->GetSignature()));
    };
    number(copy);
    for (unsigned i = 0; i < shape.candidates.Size(); i++) {
        const Candidate *candidate = static_cast<const Candidate *>(shape.candidates.At(i));
        if (Strings::equal(candidate->first, static_cast<const char *>(reaches->At(i)))) continue;
        for (unsigned k = 0; k < candidate->below.Size(); k++)
            number(static_cast<HierTreeNode *>(images.GetValue(candidate->below.At(k))));
    }
    return copy;
}

unsigned Resolver::Refold()
{
    if (!_top_nodes) return 0;
    ActiveScope active(this);
    Map shapes(POINTER_HASH);  // shared node -> SharedShape
    struct Frame {
        HierTreeNode *node;
        MapIterator at;
        unsigned started = 0;
        explicit Frame(HierTreeNode *n) : node(n) {}
    };
    unsigned copies = 0;
    Array path(8), frames(8);
    MapIterator tops;
    for (tops.First(_top_nodes); MapItem *item = tops.Item(); tops.Next()) {
        HierTreeNode *top = static_cast<HierTreeNode *>(item->Value());
        if (!top || _visited.GetItem(top)) continue;
        _visited.Insert(top);
        path.InsertLast(top);
        frames.InsertLast(new Frame(top));
        while (frames.Size()) {
            Frame *frame = static_cast<Frame *>(frames.GetLast());
            HierTreeNode *holder = frame->node;
            if (frame->started) frame->at.Next();
            else frame->at.First(holder->GetChildren());
            frame->started = 1;
            if (!frame->at.Item()) {
                delete frame;
                frames.RemoveLast();
                path.RemoveLast();
                continue;
            }
            HierTreeNode *child = static_cast<HierTreeNode *>(frame->at.Item()->Value());
            if (!child) continue;
            if (!child->GetParent() && child->AsVeriInstance() && hier_tree::GetRefCount(child) > 1) {
                path.InsertLast(child);
                SharedShape *shape = static_cast<SharedShape *>(shapes.GetValue(child));
                HierTreeNode *chosen = child;
                if (!shape) {
                    shape = ShapeAt(child, &path);
                    shapes.Insert(child, shape);
                    if (shape->candidates.Size()) {
                        Array firsts(shape->candidates.Size());
                        for (unsigned i = 0; i < shape->candidates.Size(); i++)
                            firsts.InsertLast(static_cast<Candidate *>(shape->candidates.At(i))->first);
                        shape->uses.Insert(Strings::join(&firsts), child);
                    }
                } else if (shape->candidates.Size()) {
                    Array reaches(shape->candidates.Size());
                    for (unsigned i = 0; i < shape->candidates.Size(); i++)
                        reaches.InsertLast(ReachOf(*shape, *static_cast<Candidate *>(shape->candidates.At(i)), &path));
                    char *key = Strings::join(&reaches);
                    if (MapItem *use = shape->uses.GetItem(key)) {
                        chosen = static_cast<HierTreeNode *>(use->Value());
                        Strings::free(key);
                    } else {
                        chosen = CopyForUse(child, *shape, &reaches);
                        shape->uses.Insert(key, chosen);
                        copies++;
                    }
                    for (unsigned i = 0; i < reaches.Size(); i++) Strings::free(static_cast<char *>(reaches.At(i)));
                }
                path.RemoveLast();
                if (chosen != child) holder->ReplaceSharedChild(frame->at, chosen);
                child = chosen;
            }
            if (_visited.GetItem(child)) continue;
            _visited.Insert(child);
            path.InsertLast(child);
            frames.InsertLast(new Frame(child));
        }
    }
    MapIterator iter;
    for (iter.First(&shapes); MapItem *item = iter.Item(); iter.Next()) delete static_cast<SharedShape *>(item->Value());
    return copies;
}

} // namespace

// Kept out of its callers: its tables would otherwise take stack from the elaboration that
// follows the tree's construction.
[[gnu::noinline]] unsigned hier_tree::RefoldByReferences()
{
    GeneratedChildren generated;
    s_generated = &generated;
    const unsigned copies = Resolver(_top_nodes).Refold();
    s_generated = nullptr;
    return copies;
}

unsigned hier_tree::ResolveHierNames()
{
    GeneratedChildren generated;
    s_generated = &generated;
    const unsigned errors = Resolver(_top_nodes).Run();
    s_generated = nullptr;
    return errors;
}

Array *HierId::CreatePathIds() const
{
    if (!IsResolved() || !_path.Size()) return nullptr;
    Array *ids = new Array(_path.Size() + 1);
    Array steps(4);
    if (_name) NameSteps(_name, &steps);
    GeneratedChildren generated;
    GeneratedChildren *outer = s_generated;
    if (!s_generated) s_generated = &generated;
    for (unsigned i = 0; i < _path.Size(); i++) {
        const HierTreeNode *node = static_cast<const HierTreeNode *>(_path.At(i));
        const HierTreeNode *before = i ? static_cast<const HierTreeNode *>(_path.At(i - 1)) : nullptr;
        // An index written on an element selects a node of its own below the element's node
        // (shared by equal elements, so without a parent of its own).
        if (before && (before->IsArrayInstanceNode() || before->IsForGenerateNode())) continue;
        const VeriIdDef *id = nullptr;
        if (const VeriInstanceHierTreeNode *inst = node->AsVeriInstance()) {
            id = inst->GetInstanceId();
            // A shared node keeps the identifier of the instance it was made for: the one
            // written here is declared under the element's text in the node it was found
            // below (the element before, else the context or one of its parents).
            const unsigned at = ids->Size() + ((_flags & kFromRoot) ? 1 : 0);
            const Step *step = at < steps.Size() ? static_cast<const Step *>(steps.At(at)) : nullptr;
            if (id && step && !Strings::equal(id->Name(), step->text)) {
                const HierTreeNode *owner = before ? before : _context;
                for (; owner; owner = before ? nullptr : owner->GetParent()) {
                    const VeriIdDef *declared = nullptr;
                    if (NamedChild(owner, step->text) == node && Declares(owner, step->text, &declared) == 1 && declared) {
                        id = declared;
                        break;
                    }
                }
            }
            if (!id && inst->GetUnit()) id = inst->GetUnit()->GetId();
        } else if (node->IsArrayInstanceNode() || node->IsForGenerateNode()) {
            const VeriForGenOrArrayInstNode *array = static_cast<const VeriForGenOrArrayInstNode *>(node);
            id = array->GetLoop() ? array->GetLoop()->GetId() : array->GetInstanceId();
        } else if (node->IsCondGenActiveNode()) {
            const VeriModuleItem *item = static_cast<const VeriCondGenActiveNode *>(node)->GetItem();
            id = item ? item->GetId() : nullptr;
        }
        ids->InsertLast(const_cast<VeriIdDef *>(id));
    }
    if (_target) ids->InsertLast(const_cast<VeriIdDef *>(_target));
    s_generated = outer;
    FreeSteps(&steps);
    return ids;
}

namespace {

// The path from a top down to the node: its parents when they lead to a top, else the first
// path a depth-first walk from the tops finds (a shared node has no parent of its own).
unsigned PathTo(HierTreeNode *node, Array *path)
{
    Array up(8);
    HierTreeNode *at = node;
    for (; at && at->GetParent(); at = at->GetParent()) up.InsertLast(at);
    if (at) up.InsertLast(at);
    const Map *tops = hier_tree::GetTopNodes();
    unsigned reaches_top = 0;
    MapIterator iter;
    for (iter.First(tops); MapItem *item = iter.Item(); iter.Next())
        if (item->Value() == at) reaches_top = 1;
    if (reaches_top || !tops) {
        for (unsigned i = up.Size(); i-- > 0;) path->InsertLast(up.At(i));
        return 1;
    }
    struct Frame {
        HierTreeNode *node;
        Array children{2};
        unsigned next = 0;
    };
    Array frames(8);
    Set visited(POINTER_HASH);
    unsigned found = 0;
    auto enter = [&](HierTreeNode *n) {
        visited.Insert(n);
        Frame *frame = new Frame{n};
        MapIterator children;
        for (children.First(n->GetChildren()); MapItem *child = children.Item(); children.Next())
            if (child->Value()) frame->children.InsertLast(child->Value());
        frames.InsertLast(frame);
        path->InsertLast(n);
        if (n == node) found = 1;
    };
    for (iter.First(tops); !found && iter.Item(); iter.Next()) {
        HierTreeNode *top = static_cast<HierTreeNode *>(iter.Item()->Value());
        if (!top || visited.GetItem(top)) continue;
        enter(top);
        while (!found && frames.Size()) {
            Frame *frame = static_cast<Frame *>(frames.GetLast());
            if (frame->next < frame->children.Size()) {
                HierTreeNode *child = static_cast<HierTreeNode *>(frame->children.At(frame->next++));
                if (!visited.GetItem(child)) enter(child);
                continue;
            }
            delete frame;
            frames.RemoveLast();
            path->RemoveLast();
        }
    }
    for (unsigned i = 0; i < frames.Size(); i++) delete static_cast<Frame *>(frames.At(i));
    if (!found) path->Reset();
    return found;
}

} // namespace

VeriIdDef *hier_tree::ResolveVeriHierId(HierId *ref, HierTreeNode *node, unsigned *out_local, unsigned *out_trailing)
{
    if (out_local) *out_local = 0;
    if (out_trailing) *out_trailing = 0;
    if (!ref) return nullptr;
    if (!out_local && !out_trailing && ref->GetCachedTarget()) return ref->GetCachedTarget();
    if (!node) node = ref->GetContext();
    Array steps(4);
    const unsigned dotted = ref->GetVeriName() && NameSteps(ref->GetVeriName(), &steps);
    const unsigned step_count = steps.Size();
    FreeSteps(&steps);
    if (!ref->IsResolved() && node && dotted) {
        Array path(8);
        if (PathTo(node, &path)) {
            GeneratedChildren generated;
            GeneratedChildren *outer = s_generated;
            s_generated = &generated;
            Resolver resolver(hier_tree::GetTopNodes());
            {
                Resolver::ActiveScope active(&resolver);
                ref->Reset();
                if (resolver.WalkInto(*ref, node, &path) == kFail || !ref->IsResolved()) ref->Reset();
            }
            s_generated = outer;
        }
    }
    Array *ids = ref->CreatePathIds();
    if (!ids || !ids->Size()) {
        delete ids;
        return nullptr;
    }
    // The designated identifier is the last one of the path; the elements after it are
    // members of it (a field of a structure, a member of an interface).
    VeriIdDef *result = static_cast<VeriIdDef *>(ids->GetLast());
    unsigned trailing = 0;
    if (dotted) {
        const unsigned from_root = (ref->GetFlags() & HierId::kFromRoot) ? 1 : 0;
        const unsigned used = ids->Size() + from_root;
        trailing = step_count > used ? step_count - used : 0;
    }
    if (out_trailing) *out_trailing = trailing;
    if (out_local && result) {
        // A name that stays in the referring node's own scope, or stops at its first
        // element, denotes an object of the referring copy itself.
        if (ref->GetLastPathNode() == node && ref->GetTarget() && (result->IsVar() || result->IsNet())) *out_local = 1;
        if (ids->Size() == 1 && trailing) *out_local = 1;
    }
    delete ids;
    ref->SetCachedTarget(result);
    return result;
}
