// The module walk that builds the pseudo instance tree, and the instantiation handler with
// its recursion limits: every named instance of a module instantiation gets a node of the
// unit it instantiates (unknown units once, parameterless leaf units once), and the unit is
// walked below it.
#include "VeriStaticElaborator.h"

#include <cstdint>

#include "Array.h"
#include "DesignStack.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriVisitor.h"
#include "veri_file.h"

namespace {

// True when the unit declares a parameter of its own.
bool HasParameters(const VeriModule *unit)
{
    const VeriScope *scope = unit->LocalScope();
    MapIterator ids;
    for (ids.First(scope ? scope->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
        if (id && id->IsParam() && !id->IsEnumLiteral() && id->GetDeclaringScope() == scope) return true;
    }
    return false;
}

// True for items whose presence keeps a unit from being shared as a leaf: gates, classes,
// generate constructs (their instances appear after expansion) and bind directives.
bool IsComplexItem(const VeriModuleItem *item)
{
    return item->GetClassId() == ID_VeriGateInstantiation || item->IsClass() || item->IsGenerateConstruct() ||
           item->IsGenerateFor() || item->IsGenerateConditional() || item->IsGenerateBlock() ||
           item->GetClassId() == ID_VeriGenerateCase || item->IsBindDirective();
}

// The first argument of the system task that may name a unit, or -1 for a task that takes
// no unit names: $dumpvars and the assertion controls after their level (or their control
// values), $printtimescale its one argument.
int FirstUnitNameArgument(const char *task)
{
    static const char *const after_level[] = {"dumpvars", "asserton", "assertoff", "assertkill", "assertpasson",
                                              "assertpassoff", "assertfailon", "assertfailoff", "assertnonvacuouson",
                                              "assertvacuousoff"};
    if (!task) return -1;
    for (const char *name : after_level)
        if (Strings::equal(task, name)) return 1;
    if (Strings::equal(task, "assertcontrol")) return 4;
    if (Strings::equal(task, "printtimescale")) return 0;
    return -1;
}

// A walk that counts the generate constructs it is inside of (a genvar has a value only
// there); a walk that does not enter them answers false to EntersGenerate.
class GenerateDepthVisitor : public VeriVisitor {
public:
    void VisitGenerateBlock(VeriGenerateBlock &node) override { InGenerate([&] { VeriVisitor::VisitGenerateBlock(node); }); }
    void VisitGenerateFor(VeriGenerateFor &node) override { InGenerate([&] { VeriVisitor::VisitGenerateFor(node); }); }
    void VisitGenerateCase(VeriGenerateCase &node) override { InGenerate([&] { VeriVisitor::VisitGenerateCase(node); }); }
    void VisitGenerateConditional(VeriGenerateConditional &node) override
    {
        InGenerate([&] { VeriVisitor::VisitGenerateConditional(node); });
    }
    void VisitGenerateConstruct(VeriGenerateConstruct &node) override
    {
        InGenerate([&] { VeriVisitor::VisitGenerateConstruct(node); });
    }

protected:
    virtual bool EntersGenerate() const { return true; }
    unsigned _generate_depth = 0;

private:
    template <class Visit> void InGenerate(Visit visit)
    {
        if (!EntersGenerate()) return;
        _generate_depth++;
        visit();
        _generate_depth--;
    }
};

// The checks the walk makes on a unit's items, with the walk's present scope following the
// scopes the items open:
// - a genvar has a value only inside the generate loop it controls: a reference met outside
//   generate constructs is an error (not in Verilog-AMS);
// - in a copy, a unit name that a system task takes and that names the unit copied
//   ($dumpvars(0, sub) in a copy of sub) names the copy: the print holds the copy under its
//   own name, and the name as written would name another unit, or none.
class WalkChecks : public GenerateDepthVisitor {
public:
    WalkChecks(const VeriModule *unit, const VeriModule *base, unsigned check_genvars)
        : _unit(unit), _base(base != unit ? base : nullptr), _check_genvars(check_genvars), _scopes(4)
    {
    }
    void PreVisitChildren(VeriTreeNode *node) override
    {
        VeriScope *scope = node ? node->LocalScope() : nullptr;
        _scopes.InsertLast(scope ? VeriStaticElaborator::SetPresentScope(scope) : VeriStaticElaborator::_present_scope);
    }
    void PostVisitChildren(VeriTreeNode *) override
    {
        if (_scopes.Size()) VeriStaticElaborator::RestorePresentScope(static_cast<VeriScope *>(_scopes.RemoveLast()));
    }
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetId();
        if (_check_genvars && !_generate_depth && id && id->IsGenVar())
            node.Error("invalid context for genvar '%s'", id->Name() ? id->Name() : "");
        VeriVisitor::VisitIdRef(node);
    }
    void VisitSystemTaskEnable(VeriSystemTaskEnable &node) override
    {
        const int first = _base ? FirstUnitNameArgument(node.GetName()) : -1;
        const Array *args = first >= 0 ? node.GetArguments() : nullptr;
        const unsigned allowed = VeriStaticElaborator::SetAllowUnitNames(1);
        for (unsigned i = first >= 0 ? (unsigned)first : 0; args && i < args->Size(); i++) {
            VeriExpression *arg = static_cast<VeriExpression *>(args->At(i));
            if (!arg || arg->GetClassId() != ID_VeriIdRef) continue;
            VeriIdRef *ref = static_cast<VeriIdRef *>(arg);
            const VeriIdDef *bound = ref->GetId();
            if (bound && !bound->GetModule()) continue;
            if (!Strings::equal(ref->GetName(), _base->Name()) || !VeriStaticElaborator::IsUnitName(ref->GetName())) continue;
            if (bound) ref->SetReferencedVariable(nullptr);
            ref->SetName(_unit->Name());
        }
        VeriStaticElaborator::RestoreAllowUnitNames(allowed);
        VeriVisitor::VisitSystemTaskEnable(node);
    }

private:
    // Generate constructs are walked for unit names only (in copies); their genvars have
    // values inside.
    bool EntersGenerate() const override { return _base != nullptr; }
    const VeriModule *_unit;
    const VeriModule *_base;  // the unit copied, when the unit is a copy
    const unsigned _check_genvars;
    Array _scopes;  // the present scopes to put back, one per node entered
};

// Whether WalkChecks can act on a copy of the unit: a genvar named outside generate
// constructs, or a system task that may name a unit.
class CopyChecksScan : public GenerateDepthVisitor {
public:
    unsigned found = 0;
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetId();
        if (!_generate_depth && id && id->IsGenVar()) found = 1;
        VeriVisitor::VisitIdRef(node);
    }
    void VisitSystemTaskEnable(VeriSystemTaskEnable &node) override
    {
        if (FirstUnitNameArgument(node.GetName()) >= 0) found = 1;
        VeriVisitor::VisitSystemTaskEnable(node);
    }
};

// Whether a genvar is declared where the unit's names can reach it: in the unit's scopes
// (generate scopes too) or the scopes around the unit.
unsigned ReachesGenvars(const VeriModule *unit)
{
    auto declares = [](const VeriScope *scope) {
        MapIterator iter;
        for (iter.First(scope->GetDeclarations()); MapItem *item = iter.Item(); iter.Next()) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
            if (id && id->IsGenVar()) return true;
        }
        return false;
    };
    const VeriScope *own = unit->LocalScope();
    for (const VeriScope *up = own ? own->Upper() : nullptr; up; up = up->Upper())
        if (declares(up)) return 1;
    Array pending(4);
    if (own) pending.InsertLast(const_cast<VeriScope *>(own));
    while (pending.Size()) {
        const VeriScope *scope = static_cast<const VeriScope *>(pending.RemoveLast());
        if (declares(scope)) return 1;
        SetIterator children;
        for (children.First(scope->GetChildren()); SetItem *item = children.Item(); children.Next())
            pending.InsertLast(item->Key());
    }
    return 0;
}

unsigned HoldsCopyChecks(VeriModule *unit)
{
    CopyChecksScan scan;
    const Array *items = unit->GetItems();
    for (unsigned i = 0; items && i < items->Size() && !scan.found; i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && !item->IsGenvarDecl()) item->Accept(scan);
    }
    return scan.found;
}

// A position kept in an Array slot.
void *Slot(long position) { return reinterpret_cast<void *>((intptr_t)position); }
long Position(const void *slot) { return (long)reinterpret_cast<intptr_t>(slot); }

// A path that analysis left unresolved (it runs into generate blocks) starts outside the
// generate blocks around its defparam (innermost last in around) when its first name finds
// something of the unit that none of them is or declares. The unit's own name starts an
// absolute path at the next name.
unsigned StartsOutside(const VeriExpression *lval, const VeriModule *unit, const Array &around)
{
    const VeriScope *unit_scope = unit->LocalScope();
    const VeriExpression *first = lval, *next = nullptr;
    while (first && first->GetPrefix()) {
        next = first;
        first = first->GetPrefix();
    }
    const char *name = first ? first->GetName() : nullptr;
    if (!name || !unit_scope) return 0;
    if (unit->Name() && Strings::equal(name, unit->Name()) && !unit_scope->FindLocal(name))
        name = next && next->GetPrefix() == first ? next->GetSuffix() : nullptr;
    if (!name) return 0;
    for (unsigned i = around.Size(); i-- > 0;) {
        const VeriModuleItem *block = static_cast<const VeriModuleItem *>(around.At(i));
        const VeriIdDef *label = block ? block->GetId() : nullptr;
        if (block && block->GetClassId() == ID_VeriGenerateConditional) {
            const VeriGenerateConditional *conditional = static_cast<const VeriGenerateConditional *>(block);
            for (const VeriScope *branch : {conditional->GetThenScope(), conditional->GetElseScope()})
                if (branch && branch->FindLocal(name)) return 0;
        }
        if (!label) continue;
        if (Strings::equal(label->Name(), name)) return 0;
        if (label->LocalScope() && label->LocalScope()->FindLocal(name)) return 0;
    }
    // Something of the unit's scope or a block the unit generates elsewhere.
    return unit_scope->FindLocal(name) || unit_scope->CountInGenerateChildScopes(name, nullptr, nullptr) ? 1 : 0;
}

// Whether a resolved first name of a defparam's path lies outside the generate constructs
// around it (outermost first): declared in the unit's scope or above, not in a scope of one of
// them, and none of their labels.
unsigned DeclaredOutside(const VeriIdDef *id, const VeriScope *unit_scope, const Array &around)
{
    Array inside(4);
    for (unsigned i = 0; i < around.Size(); i++) {
        const VeriModuleItem *block = static_cast<const VeriModuleItem *>(around.At(i));
        if (!block) continue;
        if (block->GetId() == id) return 0;
        if (block->GetId() && block->GetId()->LocalScope()) inside.InsertLast(block->GetId()->LocalScope());
        if (block->GetClassId() == ID_VeriGenerateConditional) {
            const VeriGenerateConditional *conditional = static_cast<const VeriGenerateConditional *>(block);
            inside.InsertLast(conditional->GetThenScope());
            inside.InsertLast(conditional->GetElseScope());
        }
    }
    for (const VeriScope *scope = id->GetDeclaringScope(); scope; scope = scope->Upper()) {
        for (unsigned i = 0; i < inside.Size(); i++)
            if (inside.At(i) == scope) return 0;
        if (scope == unit_scope) return 1;
    }
    // Declared above the unit (the unit's own name, a name of the root scope).
    for (const VeriScope *up = unit_scope; up; up = up->Upper())
        if (up == id->GetDeclaringScope()) return 1;
    return 0;
}

// A defparam inside a generate construct changes parameters below the construct only: its
// name must start at something the construct declares.
void CheckGenerateDefparams(VeriModuleItem *construct, const VeriModule *unit)
{
    const VeriScope *unit_scope = unit->LocalScope();
    // Every item met, with the position of the construct holding it (-1 for the first).
    Array met(4), holder(4);
    Array pending(4);
    pending.InsertLast(construct);
    Array pending_holder(4);
    pending_holder.InsertLast(Slot(-1));
    while (pending.Size()) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(pending.RemoveLast());
        const long up = Position(pending_holder.RemoveLast());
        if (!item) continue;
        if (item->GetClassId() == ID_VeriDefParam) {
            // The generate constructs around the defparam, outermost first.
            Array around(4);
            for (long at = up; at >= 0; at = Position(holder.At((unsigned)at))) around.InsertFirst(met.At((unsigned)at));
            const Array *assigns = item->GetDefParamAssigns();
            for (unsigned k = 0; assigns && k < assigns->Size(); k++) {
                const VeriDefParamAssign *assign = static_cast<const VeriDefParamAssign *>(assigns->At(k));
                const VeriExpression *first = assign ? assign->GetLVal() : nullptr;
                while (first && first->GetPrefix()) first = first->GetPrefix();
                const VeriIdDef *id = first ? first->GetId() : nullptr;
                const unsigned outside = !first ? 0
                                         : !id || id == unit->GetId() ? StartsOutside(assign->GetLVal(), unit, around)
                                                                      : DeclaredOutside(id, unit_scope, around);
                if (outside) first->Error("defparam under generate scope cannot change parameter values outside of its hierarchy");
            }
            continue;
        }
        // Only generate constructs hold items to look into (a bind directive's list holds
        // target names).
        if (!item->IsGenerateConstruct() && !item->IsGenerateFor() && !item->IsGenerateConditional() &&
            !item->IsGenerateBlock() && item->GetClassId() != ID_VeriGenerateCase)
            continue;
        const long here = (long)met.Size();
        met.InsertLast(const_cast<VeriModuleItem *>(item));
        holder.InsertLast(Slot(up));
        const Array *items = item->GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++) pending.InsertLast(items->At(i));
        if (item->GetClassId() == ID_VeriGenerateCase) {
            const Array *case_items = static_cast<const VeriGenerateCase *>(item)->GetCaseItems();
            for (unsigned i = 0; case_items && i < case_items->Size(); i++) {
                const VeriGenerateCaseItem *case_item = static_cast<const VeriGenerateCaseItem *>(case_items->At(i));
                if (case_item) pending.InsertLast(case_item->GetItem());
            }
        }
        if (item->GetClassId() == ID_VeriGenerateConditional) {
            const VeriGenerateConditional *conditional = static_cast<const VeriGenerateConditional *>(item);
            pending.InsertLast(conditional->GetThenItem());
            pending.InsertLast(conditional->GetElseItem());
        }
        while (pending_holder.Size() < pending.Size()) pending_holder.InsertLast(Slot(here));
    }
}

// The stack has room for one more level of the walk: the handler and the visitors it runs
// over the unit's items go deeper than the walk's own frames (asked from a frame that deep,
// so that the walk stops before a visitor is refused).
__attribute__((noinline)) unsigned RoomBelow() { return VeriNode::StackHasRoom(); }

__attribute__((noinline)) unsigned RoomForALevel()
{
    volatile char level[8192];
    level[0] = 0;
    const unsigned room = RoomBelow();
    return room && level[0] == 0;
}

} // namespace

VeriScope *VeriStaticElaborator::_present_scope = nullptr;
unsigned VeriStaticElaborator::_allow_unit_names = 0;

unsigned VeriStaticElaborator::IsUnitName(const char *name)
{
    if (!_allow_unit_names || !name) return 0;
    const VeriIdDef *id = _present_scope ? _present_scope->Find(name) : nullptr;
    return !id || id->GetModule() ? 1 : 0;
}

unsigned VeriStaticElaborator::WalkUnit(VeriPseudoTreeNode *node)
{
    VeriModule *unit = node ? node->GetUnit() : nullptr;
    if (!unit) return 0;
    Set *nodes = static_cast<Set *>(_mod_map_tab->GetValue(unit));
    if (!nodes) {
        nodes = new Set(POINTER_HASH, 2);
        _mod_map_tab->Insert(unit, nodes);
    }
    nodes->Insert(node);
    // The items' genvar references are checked on the unit's first walk of the run (later
    // walks see the same items, or items expansion made without genvars).
    const bool first_walk = _used_set->Insert(unit);
    if (first_walk) _used_units->InsertLast(unit);
    if (unit->IsPrimitive()) return 0;
    if (first_walk) KeepBeforeWalk(unit);
    const VeriLibrary *library = unit->GetLibrary();
    DesignStack::PushModule(library && library->GetName() ? library->GetName() : nullptr, unit->Name(),
                            unit->GetLinefile(), unit->IsPackage());
    VeriPseudoTreeNode *saved_node = _current_node;
    _current_node = node;
    RegisterDefparams(node);
    RegisterBinds(node);
    if (first_walk) CheckGenericInterconnects(unit);
    CheckVirtualInterfaceModports(unit);
    CheckInterfacePortTypes(unit);
    unsigned complex = 0;
    const unsigned check_genvars = first_walk && unit->GetAnalysisMode() != VERILOG_AMS;
    VeriScope *present = SetPresentScope(unit->LocalScope());
    const unsigned allowed = SetAllowUnitNames(0);
    const VeriModule *base = BaseOf(unit);
    // A copy whose unit holds nothing the checks act on needs no walk of its items, nor does
    // a unit of its own (the genvar check alone) that reaches no genvar.
    const unsigned checked = base != unit ? CopyMayHold(unit, kWalkChecked, HoldsCopyChecks)
                                          : check_genvars && ReachesGenvars(unit);
    const Array *items = unit->GetItems();
    // Instances whose override list reads a parameter of an instance declared later wait for
    // it (pairs: instance, instantiation).
    Array waiting(2);
    for (unsigned i = 0; items && i < items->Size() && !_stopped; i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        const bool complex_item = IsComplexItem(item);
        if (complex_item) complex = 1;
        if (complex_item && item->GetClassId() != ID_VeriGateInstantiation && !item->IsClass()) CheckGenerateDefparams(item, unit);
        if (checked && !item->IsGenvarDecl()) {
            WalkChecks checks(unit, base, check_genvars);
            item->Accept(checks);
        }
        if (item->GetClassId() != ID_VeriModuleInstantiation) continue;
        // An instance that gets a unit of its own (a copy, or a black box's name) splits its
        // instantiation into one per instance first, so that each can name its unit.
        const Array *instances = item->GetInstances();
        unsigned split = 0;
        for (unsigned j = 0; instances && instances->Size() > 1 && j < instances->Size() && !split; j++)
            split = NeedsOwnInstantiation(node, static_cast<VeriIdDef *>(instances->At(j)));
        if (split) {
            item = SplitInstantiation(unit, i);
            instances = item->GetInstances();
        }
        for (unsigned j = 0; instances && j < instances->Size() && !_stopped; j++) {
            VeriIdDef *instance = static_cast<VeriIdDef *>(instances->At(j));
            if (!instance) continue;
            // Instance arrays get their nodes once they are broken into elements; an array of
            // interface instances has one node while it is whole (ports bound to it, or to an
            // element of it, find their interface there).
            // An array still whole once its unit was elaborated could not be broken (reported):
            // it keeps one node, so that its unit is elaborated and printed.
            if (instance->DimensionCount()) {
                complex = 1;
                const VeriModule *instantiated = instance->GetInstantiatedUnit();
                if ((!instantiated || !instantiated->IsInterface()) && !_elaborated->Get(unit)) continue;
            }
            if (WaitsForInstance(node, instance, item)) {
                waiting.InsertLast(instance);
                waiting.InsertLast(item);
                continue;
            }
            HandleInstance(node, instance, item);
        }
    }
    // The waiting instances once what they read is placed, in declaration order; those still
    // waiting when no more can be placed (the instance read has no node) go as they are.
    for (unsigned progress = 1; waiting.Size() && !_stopped;) {
        const unsigned last_round = !progress;
        progress = 0;
        Array still(2);
        for (unsigned i = 0; i + 1 < waiting.Size() && !_stopped; i += 2) {
            VeriIdDef *instance = static_cast<VeriIdDef *>(waiting.At(i));
            VeriModuleItem *item = static_cast<VeriModuleItem *>(waiting.At(i + 1));
            if (!last_round && WaitsForInstance(node, instance, item)) {
                still.InsertLast(instance);
                still.InsertLast(item);
                continue;
            }
            progress = 1;
            HandleInstance(node, instance, item);
        }
        waiting.Reset();
        for (unsigned i = 0; i < still.Size(); i++) waiting.InsertLast(still.At(i));
    }
    RestoreAllowUnitNames(allowed);
    RestorePresentScope(present);
    _current_node = saved_node;
    DesignStack::PopModule();
    return complex;
}

void VeriStaticElaborator::HandleInstance(VeriPseudoTreeNode *parent, VeriIdDef *instance, VeriModuleItem *instantiation)
{
    if (!parent || !instance || !instantiation || _stopped) return;
    const char *name = instance->Name();
    if (name && *name && parent->FindChild(name)) return;  // the name is declared twice
    VeriModule *unit = instance->GetInstantiatedUnit();
    const char *unit_name = instantiation->GetInstantiatedUnitName();
    // An unnamed instance of a unit is warned about (once a run; the tree is built again after
    // each pass) and, unless asked otherwise, elaborated under a node of its own like a named
    // one: its unit (or the copy its values need) belongs to the design.
    if (!name || !*name) {
        if (unit && !unit->IsPrimitive() && !_reported->Get(instance)) {
            _reported->Insert(instance);
            const char *keyword = VeriNode::PrintToken(unit->GetKeyword());
            instantiation->Warning("%s instantiation should have an instance name", keyword ? keyword : "module");
        }
        if (!RuntimeVariables::GetInt("veri_static_elaborate_unnamed_instances")) return;
        name = "";
    }
    DesignStack::PushInstance(name, instance->GetLinefile());
    // The walk nests once per level: where the stack runs short of the ceiling's depth (a
    // small stack), the chain is refused at the depth its size holds at a set size a level,
    // the same in every build, or where the stack runs out before that.
    const unsigned levels = VeriNode::StackLevels(kLevelBytes);
    if (_instance_depth >= levels || !RoomForALevel()) {
        instantiation->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", name,
                             (int)(_instance_depth >= levels ? levels : _instance_depth));
        _stopped = 1;
        DesignStack::PopInstance();
        return;
    }
    if (unit && unit->IsPackage()) {
        instantiation->Error("illegal instantiation of %s '%s'", "package", unit->Name() ? unit->Name() : "");
        DesignStack::PopInstance();
        return;
    }
    // Under a configuration its rules choose the unit (kept in force for the walk below).
    ConfigBinding binding(this);
    if (!BindConfigured(parent, instance, instantiation, &unit, &binding)) {
        DesignStack::PopInstance();
        return;
    }
    // A checker (and a program) instantiates checkers only. The nearest unit up the tree
    // decides: below a checker or program there is nothing else, an instance refused here
    // aside (looking further up would make a chain of n levels cost n^2).
    if (!unit || !unit->IsChecker()) {
        for (const VeriPseudoTreeNode *up = parent; up; up = up->GetParent()) {
            const VeriModule *owner = up->GetUnit();
            if (!owner) continue;
            const char *shown = unit_name ? unit_name : name;
            if (owner->IsChecker())
                instantiation->Error("checker '%s' cannot instantiate '%s' because it is not a checker", owner->Name() ? owner->Name() : "", shown);
            else if (owner->IsProgram())
                instantiation->Error("'%s' is not a checker and cannot be instantiated in program '%s'", shown, owner->Name() ? owner->Name() : "");
            else if (owner->IsInterface() && unit && !unit->IsInterface() && !unit->IsProgram())
                instantiation->Error("module instantiation of '%s' is not allowed in interface '%s'", shown,
                                     owner->Name() ? owner->Name() : "");
            break;
        }
    }
    // The unit that stands for the instance's parameter values.
    BindInterfaceElementActuals(parent, instance);
    unit = UnitForInstance(parent, instance, instantiation, unit);
    RepointConfigured(instantiation, unit, binding);
    CheckPortConnections(parent, instance, unit);
    static RuntimeInt uniquify_all_instances("veri_uniquify_all_instances");
    const unsigned uniquify_all = uniquify_all_instances.Get() ? 1 : 0;
    // A VHDL entity of the unit's name is walked by the VHDL reader below the parent.
    if (!unit && VeriVhdlNode::WalkVhdlEntityInstance(parent, instance, instantiation)) {
        DesignStack::PopInstance();
        return;
    }
    if (!unit) {
        // An unknown unit: its first instance gets a node and the warning, later ones nothing;
        // under veri_uniquify_all_blackbox_instances every instance gets a node and a name of
        // its own.
        const char *original = OriginalUnitName(instantiation);
        const char *key = original ? original : unit_name ? unit_name : "";
        static RuntimeInt uniquify_all_blackbox_instances("veri_uniquify_all_blackbox_instances");
        const unsigned uniquify_black_boxes = uniquify_all_blackbox_instances.Get() ? 1 : 0;
        const unsigned first = !_unknown_units->Get(key);
        if (first || uniquify_black_boxes) {
            if (first) _unknown_units->Insert(Strings::dup(key));
            if (uniquify_black_boxes) {
                const VeriModule *owner = parent->GetUnit();
                NameBlackBoxInstance(instantiation, key, owner ? owner->GetLibrary() : nullptr);
            }
            (void)new VeriPseudoTreeNode(nullptr, name, parent, instance);
            // The tree is built again after each pass: the warning comes once a run.
            if (first && !_reported->Get(instantiation)) {
                _reported->Insert(instantiation);
                instantiation->Warning("instantiating unknown module '%s'", key);
            }
        }
        DesignStack::PopInstance();
        return;
    }
    // A parameterless leaf unit is walked once; its further instances share the first node.
    if (!uniquify_all && _leaf_units->Get(unit)) {
        DesignStack::PopInstance();
        return;
    }
    VeriPseudoTreeNode *node = new VeriPseudoTreeNode(unit, name, parent, instance);
    // The recursion test runs each time the depth reaches the limit; a legal hierarchy
    // doubles the limit, up to the depth the walk's stack allows.
    if (++_instance_depth >= _depth_limit) {
        const char *repeated = nullptr;
        if (node->IsRecursiveInstance(&repeated)) {
            instantiation->Error("illegal recursive instantiation of instance '%s'", repeated ? repeated : name);
            _stopped = 1;
        } else if (_depth_limit >= kDepthCeiling) {
            instantiation->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", name, (int)kDepthCeiling);
            _stopped = 1;
        } else {
            _depth_limit = _depth_limit * 2 > kDepthCeiling ? kDepthCeiling : _depth_limit * 2;
        }
    }
    const unsigned complex = _stopped ? 1 : WalkUnit(node);
    _instance_depth--;
    if (!complex && !uniquify_all && !node->ChildCount() && !HasParameters(unit) && !unit->IsInterface()) {
        char *ports = unit->GetInterfacePortNames();
        if (!ports) _leaf_units->Insert(unit);
        Strings::free(ports);
    }
    DesignStack::PopInstance();
}

// ---- The connection checks of a settled tree ----

unsigned VeriStaticElaborator::HasSettledSetting() const
{
    // What a new walk would do otherwise: expand, break arrays, bind, configure, re-apply
    // defparams or place an instance after the one whose parameter it reads.
    if (_vhdl_top_unit || (_vhdl_unit_nodes && _vhdl_unit_nodes->Size()) || (_configs && _configs->Size()) ||
        (_binds && _binds->Size()) || (_defparam_list && _defparam_list->Size()) || !_top_nodes)
        return 0;
    for (unsigned i = 0; _top_mods && i < _top_mods->Size(); i++)
        if (TopConfigScope(i)) return 0;
    return 1;
}

unsigned VeriStaticElaborator::IsSettledUnit(const VeriModule *unit) const
{
    if (!unit || unit->IsPrimitive()) return 1;
    if (unit->IsInterface()) return 0;
    const Array *items = unit->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (IsComplexItem(item) || item->IsGenvarDecl()) return 0;
        if (item->GetClassId() != ID_VeriModuleInstantiation) continue;
        const Array *instances = item->GetInstances();
        for (unsigned j = 0; instances && j < instances->Size(); j++) {
            const VeriIdDef *instance = static_cast<const VeriIdDef *>(instances->At(j));
            if (instance && instance->DimensionCount()) return 0;
        }
        const Array *values = item->GetParameterValues();
        for (unsigned j = 0; values && j < values->Size(); j++)
            if (ReadsInstanceParameter(static_cast<const VeriExpression *>(values->At(j)))) return 0;
    }
    return 1;
}

void VeriStaticElaborator::CheckConnectionsOfTree()
{
    // Depth first without recursion, each instance's connections before the walk below it,
    // as HandleInstance meets them.
    struct Frame {
        VeriPseudoTreeNode *node;
        unsigned item;
        unsigned instance;
        unsigned child;  // the next child in order: the node of the next named instance, mostly
        int checks;      // the owner's connections are checked here (-1: not asked yet)
        // One per node: kept in the kernel's block pool.
        static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
        static void operator delete(void *block) { BlockPool::Free(block); }
    };
    static RuntimeInt static_elaborate_unnamed_instances("veri_static_elaborate_unnamed_instances");
    const unsigned unnamed = static_elaborate_unnamed_instances.Get() ? 1 : 0;
    // No connection was checked before: each is met here first, under the first node of its
    // unit (the further nodes of a unit hold the same connections, checked already).
    const unsigned first_check = !_connections_checked;
    Set owners(POINTER_HASH, 16);
    Array stack(8);
    for (unsigned t = 0; t < _top_nodes->Size(); t++) {
        stack.InsertLast(new Frame{static_cast<VeriPseudoTreeNode *>(_top_nodes->At(t)), 0, 0, 0, -1});
        while (stack.Size()) {
            Frame *at = static_cast<Frame *>(stack.At(stack.Size() - 1));
            const VeriModule *owner = at->node ? at->node->GetUnit() : nullptr;
            const Array *items = owner && !owner->IsPrimitive() ? owner->GetItems() : nullptr;
            if (!items || at->item >= items->Size()) {
                delete static_cast<Frame *>(stack.RemoveLast());
                continue;
            }
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(at->item));
            const Array *instances = item && item->GetClassId() == ID_VeriModuleInstantiation ? item->GetInstances() : nullptr;
            if (!instances || at->instance >= instances->Size()) {
                at->item++;
                at->instance = 0;
                continue;
            }
            VeriIdDef *instance = static_cast<VeriIdDef *>(instances->At(at->instance++));
            if (!instance) continue;
            const char *name = instance->Name();
            VeriPseudoTreeNode *child = nullptr;
            if (name && *name) {
                // The children are in the order of their instances (names are unique among them).
                VeriPseudoTreeNode *next = at->node->GetChild(at->child);
                child = next && next->GetInstance() == instance ? next : at->node->FindChild(name);
                if (child && child->GetInstance() != instance) continue;  // the name is declared twice
                if (child == next) at->child++;
            } else {
                if (!unnamed) continue;
                for (unsigned c = 0; c < at->node->ChildCount() && !child; c++)
                    if (at->node->GetChild(c)->GetInstance() == instance) child = at->node->GetChild(c);
            }
            VeriModule *unit = child ? child->GetUnit() : instance->GetInstantiatedUnit();
            if (unit && unit->IsPackage()) continue;
            if (at->checks < 0) at->checks = owners.Insert(owner) ? 1 : 0;
            if (at->checks) CheckPortConnections(at->node, instance, unit, first_check);
            if (child) stack.InsertLast(new Frame{child, 0, 0, 0, -1});
        }
    }
}
