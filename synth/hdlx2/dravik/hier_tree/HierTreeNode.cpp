// The node classes of the hierarchy tree, their messages, release, and the construction of
// the nodes of Verilog module instances.

#include "HierTreeNode.h"

#include <cstdarg>

#include "Array.h"
#include "HierId.h"
#include "HierTreeConfig.h"
#include "HierTreeRefs.h"
#include "HierTreeVhdl.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "VeriVisitor.h"
#include "VeriHierTreeNode.h"
#include "hier_tree.h"
#include "veri_file.h"

// ---- Target items ----

LineFileWord TargetItem::GetLinefile() const { return _veri ? _veri->GetLinefile() : 0; }

VeriTargetItem::VeriTargetItem(VeriModule *unit) : TargetItem(unit), _unit(unit) {}

// ---- HierTreeNode ----

HierTreeNode::HierTreeNode() = default;

HierTreeNode::HierTreeNode(const HierTreeNode &other)
    : _target_item(other._target_item ? other._target_item->Copy() : nullptr),
      // Bits 13, 14 and 16 belong to the place of the original.
      _flags(other._flags & ~((1u << 13) | (1u << 14) | (1u << 16))), _flags2(other._flags2), _depth(other._depth),
      _instantiator(other._instantiator)
{
    MapIterator iter;
    for (iter.First(other._formal_actual_nodes); MapItem *item = iter.Item(); iter.Next())
        AddFormalActualNode(static_cast<const char *>(item->Key()), static_cast<HierTreeNode *>(item->Value()));
    for (iter.First(&other._children); MapItem *item = iter.Item(); iter.Next()) {
        HierTreeNode *child = static_cast<HierTreeNode *>(item->Value());
        if (!child) continue;
        const VeriIdDef *inst = nullptr;
        MapIterator by_inst;
        for (by_inst.First(other._children_by_instance); MapItem *entry = by_inst.Item(); by_inst.Next())
            if (entry->Value() == child) inst = static_cast<const VeriIdDef *>(entry->Key());
        if (child->GetParent() == &other) AddChild(static_cast<const char *>(item->Key()), child->Copy(), inst);
        else AddSharedChild(static_cast<const char *>(item->Key()), child, inst);
    }
}

HierTreeNode::~HierTreeNode()
{
    Array doomed(4);
    TakeChildren(&doomed);
    // Each node of the list gives its own children to the list before it goes, so the
    // destructors never nest.
    for (unsigned i = 0; i < doomed.Size(); i++) {
        HierTreeNode *node = static_cast<HierTreeNode *>(doomed.At(i));
        node->TakeChildren(&doomed);
        delete node;
    }
    delete _children_by_instance;
    delete _target_item;
    MapIterator specs;
    for (specs.First(_class_specializations); MapItem *item = specs.Item(); specs.Next()) {
        Strings::free(static_cast<const char *>(item->Key()));
        delete static_cast<HierTreeNode *>(item->Value());
    }
    delete _class_specializations;
    MapIterator actuals;
    for (actuals.First(_formal_actual_nodes); MapItem *item = actuals.Item(); actuals.Next())
        Strings::free(static_cast<const char *>(item->Key()));
    delete _formal_actual_nodes;
    for (unsigned i = 0; _hier_ids && i < _hier_ids->Size(); i++) delete static_cast<HierId *>(_hier_ids->At(i));
    delete _hier_ids;
}

void HierTreeNode::AddVeriHierId(HierId *id)
{
    if (!id) return;
    if (!_hier_ids) _hier_ids = new Array(2);
    _hier_ids->InsertLast(id);
}

HierTreeNode *HierTreeNode::GetFormalActualNode(const char *formal) const
{
    return _formal_actual_nodes && formal ? static_cast<HierTreeNode *>(_formal_actual_nodes->GetValue(formal)) : nullptr;
}

void HierTreeNode::AddFormalActualNode(const char *formal, HierTreeNode *node)
{
    if (!formal || !node) return;
    if (!_formal_actual_nodes) _formal_actual_nodes = new Map(STRING_HASH);
    // The first record of a formal holds.
    if (!_formal_actual_nodes->GetItem(formal)) _formal_actual_nodes->Insert(Strings::dup(formal), node);
}

void HierTreeNode::TakeChildren(Array *doomed)
{
    // Each entry of a shared child is one use of it; an owned child is stored once.
    MapIterator iter;
    for (iter.First(&_children); MapItem *item = iter.Item(); iter.Next()) {
        HierTreeNode *child = static_cast<HierTreeNode *>(item->Value());
        Strings::free(static_cast<const char *>(item->Key()));
        if (!child) continue;
        if (child->_parent == this) {
            child->_parent = nullptr;
            doomed->InsertLast(child);
        } else if (!hier_tree::Release(child)) {
            doomed->InsertLast(child);
        }
    }
    _children.Reset();
    if (_children_by_instance) _children_by_instance->Reset();
}

void HierTreeNode::DeleteTree(HierTreeNode *node) { delete node; }

void HierTreeNode::SetTargetItem(TargetItem *item)
{
    if (item == _target_item) return;
    delete _target_item;
    _target_item = item;
}

HierTreeNode *HierTreeNode::AddChild(const char *name, HierTreeNode *child, const VeriIdDef *inst)
{
    if (!child) return nullptr;
    // An entry already holding the child goes: the child is stored once, under the new name.
    // Only a child of this node or a shared one can be held here already (a new node is
    // not: adding it looks at no entry).
    MapIterator iter;
    const unsigned held = child->_parent == this || (!child->_parent && hier_tree::GetRefCount(child));
    for (iter.First(held ? &_children : nullptr); MapItem *item = iter.Item(); iter.Next()) {
        if (item->Value() != child) continue;
        Strings::free(static_cast<const char *>(item->Key()));
        _children.RemoveItem(item);
        break;
    }
    for (iter.First(held ? _children_by_instance : nullptr); MapItem *item = iter.Item(); iter.Next())
        if (item->Value() == child) {
            _children_by_instance->RemoveItem(item);
            break;
        }
    if (child->_parent && child->_parent != this) child = child->Copy();
    child->_parent = this;
    child->_flags |= 1u << 13;
    _children.Insert(Strings::dup(name ? name : ""), child, 0, 1);
    if (inst) {
        if (!_children_by_instance) _children_by_instance = new Map(POINTER_HASH);
        _children_by_instance->Insert(inst, child, 1);
    }
    _flags |= 1u << 2;
    return child;
}

void HierTreeNode::AddSharedChild(const char *name, HierTreeNode *child, const VeriIdDef *inst)
{
    if (!child) return;
    // The first user of a node that becomes shared keeps it through a use of its own.
    if (child->_parent) {
        child->_parent = nullptr;
        hier_tree::AddRef(child);
    }
    hier_tree::AddRef(child);
    _children.Insert(Strings::dup(name ? name : ""), child, 0, 1);
    if (inst) {
        if (!_children_by_instance) _children_by_instance = new Map(POINTER_HASH);
        _children_by_instance->Insert(inst, child, 1);
    }
    _flags |= 1u << 2;
}

unsigned HierTreeNode::ReplaceSharedChild(MapIterator &iter, HierTreeNode *node)
{
    const MapItem *item = iter.Item();
    HierTreeNode *old = item ? static_cast<HierTreeNode *>(item->Value()) : nullptr;
    if (!node || !old || old == node || old->_parent || !hier_tree::GetRefCount(old)) return 0;
    const char *name = item->Key() ? static_cast<const char *>(item->Key()) : "";
    MapIterator by_inst;
    for (by_inst.First(_children_by_instance); MapItem *entry = by_inst.Item(); by_inst.Next()) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(entry->Key());
        if (entry->Value() != old || !inst || !Strings::equal(inst->Name(), name)) continue;
        by_inst.SetValue(node);
        break;
    }
    iter.SetValue(node);
    hier_tree::Release(old);
    if (!node->_parent && !hier_tree::GetRefCount(node)) {
        node->_parent = this;
        node->_flags |= 1u << 13;
        return 1;
    }
    // Shared from now on: the node's first user keeps it through a use of its own.
    if (node->_parent) {
        node->_parent = nullptr;
        hier_tree::AddRef(node);
    }
    hier_tree::AddRef(node);
    return 1;
}

HierTreeNode *HierTreeNode::FindChildForInstanceId(const VeriIdDef *inst) const
{
    return inst && _children_by_instance ? static_cast<HierTreeNode *>(_children_by_instance->GetValue(inst)) : nullptr;
}

HierTreeNode *HierTreeNode::FindChild(const char *name) const
{
    return static_cast<HierTreeNode *>(_children.GetValue(name ? name : ""));
}

unsigned HierTreeNode::CountChildOccurrences(const HierTreeNode *child) const
{
    unsigned count = 0;
    MapIterator iter;
    for (iter.First(&_children); MapItem *item = iter.Item(); iter.Next())
        if (item->Value() == child) count++;
    return count;
}

unsigned HierTreeNode::IsInSubtree(const HierTreeNode *node) const
{
    if (!node) return 0;
    Array pending(8);
    Set seen(POINTER_HASH);
    pending.InsertLast(const_cast<HierTreeNode *>(this));
    while (pending.Size()) {
        const HierTreeNode *at = static_cast<const HierTreeNode *>(pending.RemoveLast());
        if (at == node) return 1;
        if (!seen.Insert(at)) continue;
        MapIterator iter;
        for (iter.First(&at->_children); MapItem *item = iter.Item(); iter.Next())
            if (item->Value()) pending.InsertLast(item->Value());
    }
    return 0;
}

Netlist *HierTreeNode::Elaborate(unsigned) { return nullptr; }

HierTreeNode *HierTreeNode::GetCurrentElabNode() { return hier_tree::TopNode(); }

namespace {

void EmitNodeMessage(MessageType type, const HierTreeNode *node, const char *format, va_list args)
{
    MessagePrinter::EmitV(type, hier_tree::GetMessageId(format), node ? node->GetLinefile() : 0, format, args);
}

} // namespace

void HierTreeNode::Error(const char *format, ...) const
{
    va_list args;
    va_start(args, format);
    EmitNodeMessage(MESSAGE_ERROR, this, format, args);
    va_end(args);
}

void HierTreeNode::Warning(const char *format, ...) const
{
    va_list args;
    va_start(args, format);
    EmitNodeMessage(MESSAGE_WARNING, this, format, args);
    va_end(args);
}

void HierTreeNode::Info(const char *format, ...) const
{
    va_list args;
    va_start(args, format);
    EmitNodeMessage(MESSAGE_INFO, this, format, args);
    va_end(args);
}

// ---- InstanceHierTreeNode ----

InstanceHierTreeNode::InstanceHierTreeNode(const InstanceHierTreeNode &other)
    : HierTreeNode(other), _unit_instance_index(other._unit_instance_index),
      _unique_name(other._unique_name ? Strings::dup(other._unique_name) : nullptr)
{
}

InstanceHierTreeNode::~InstanceHierTreeNode() { Strings::free(_unique_name); }

void InstanceHierTreeNode::SetUniqueName(const char *name)
{
    Strings::free(_unique_name);
    _unique_name = name ? Strings::dup(name) : nullptr;
}

// ---- VeriInstanceHierTreeNode ----

unsigned VeriInstanceHierTreeNode::HasInterfacePorts(const VeriModule *unit)
{
    // A port whose type names an interface counts as the elaboration counts it (analysis marks
    // only some of them).
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    for (unsigned i = 0; ports && i < ports->Size(); i++)
        if (elab_interface::IsInterfacePort(static_cast<const VeriIdDef *>(ports->At(i)))) return 1;
    return 0;
}

Map *VeriInstanceHierTreeNode::CopyActuals(const Map *actuals)
{
    if (!actuals) return nullptr;
    Map *copy = new Map(STRING_HASH);
    MapIterator iter;
    for (iter.First(actuals); MapItem *item = iter.Item(); iter.Next()) {
        const VeriExpression *value = static_cast<const VeriExpression *>(item->Value());
        VeriMapForCopy copies(POINTER_HASH, 2);
        copy->Insert(item->Key() ? Strings::dup(static_cast<const char *>(item->Key())) : nullptr,
                     value ? value->CopyExpr(copies) : nullptr, 0, 1);
    }
    return copy;
}

VeriInstanceHierTreeNode::VeriInstanceHierTreeNode(VeriModule *unit, const VeriIdDef *inst, const VeriModuleItem *instantiation,
                                                   Map *actuals, unsigned top)
    : _unit(unit), _instance_id(inst), _instantiation(instantiation), _actuals(actuals),
      _signature(VeriNode::CreateUnitCellName(unit ? unit->Name() : "", actuals, unit, 2)), _foldable(!HasInterfacePorts(unit)),
      _top(top)
{
    _target_item = new VeriTargetItem(unit);
    if (top) SetTopNode();
}

VeriInstanceHierTreeNode::VeriInstanceHierTreeNode(VeriModule *unit, const VeriIdDef *inst, const VeriModuleItem *instantiation,
                                                   Map *actuals, char *signature, unsigned foldable)
    : _unit(unit), _instance_id(inst), _instantiation(instantiation), _actuals(actuals), _signature(signature),
      _foldable(foldable), _top(0)
{
    _target_item = new VeriTargetItem(unit);
}

VeriInstanceHierTreeNode::VeriInstanceHierTreeNode(const VeriInstanceHierTreeNode &other)
    : InstanceHierTreeNode(other), _unit(other._unit), _instance_id(other._instance_id), _instantiation(other._instantiation),
      _actuals(CopyActuals(other._actuals)), _signature(Strings::dup(other._signature)), _foldable(other._foldable),
      _top(other._top)
{
}

VeriInstanceHierTreeNode::~VeriInstanceHierTreeNode()
{
    // Actuals of a top come from the top-level overrides, of an instance from its values.
    if (_top) VeriModule::DeleteParameterOverrides(_actuals);
    else elab_util::DeleteInstanceParameterValues(_actuals);
    Strings::free(_signature);
    Strings::free(_fold_memo.signature);
    Strings::free(_fold_memo.fold_key);
}

unsigned VeriInstanceHierTreeNode::IsPackageNode() const { return _unit && _unit->IsPackage(); }
unsigned VeriInstanceHierTreeNode::IsCheckerNode() const { return _unit && _unit->IsChecker(); }

const char *VeriInstanceHierTreeNode::Name() const
{
    return _instance_id ? _instance_id->Name() : _unit ? _unit->Name() : nullptr;
}

char *VeriInstanceHierTreeNode::CreateCopyKey() const
{
    if (_unit_instance_index < 0) return Strings::dup(_signature);
    char *number = Strings::itoa(_unit_instance_index);
    char *key = Strings::concat(_signature, "_", number);
    Strings::free(number);
    return key;
}

Netlist *VeriInstanceHierTreeNode::Elaborate(unsigned elaborate)
{
    if (!_unit) return nullptr;
    SynthesisInfo *info = hier_tree::GetSynthesisInfo(this);
    if (!info) info = hier_tree::CreateSynthesisInfo(this);
    info->AddUse();
    // One copy per key: equal signatures elaborate once. Units whose interface ports take
    // their actuals' interfaces are asked each time (the unit keeps their copies apart).
    if (info->GetNetlist() && _foldable) return info->GetNetlist();
    return ElaborateAgain(elaborate);
}

Netlist *VeriInstanceHierTreeNode::ElaborateAgain(unsigned elaborate)
{
    if (!_unit) return nullptr;
    SynthesisInfo *info = hier_tree::GetSynthesisInfo(this);
    if (!info) info = hier_tree::CreateSynthesisInfo(this);
    const char *suffix = nullptr;
    char *number = nullptr;
    if (_unit_instance_index >= 0) {
        char *digits = Strings::itoa(_unit_instance_index);
        number = Strings::concat("_", digits);
        Strings::free(digits);
        suffix = number;
    }
    VeriModule::SetNextCellName(_unique_name, suffix);
    Strings::free(number);
    const unsigned errors = MessagePrinter::TotalErrorCount();
    // The copy's identifier marks are in force while its unit elaborates (the guard of the
    // node's elaboration gives the identifiers theirs back).
    Map saved(POINTER_HASH);
    hier_tree::ApplyVarUsageFlags(this, &saved);
    Netlist *netlist = _unit->Elaborate(_actuals, nullptr, elaborate ? 0 : 1);
    hier_tree::RestoreVarUsageFlags(&saved, this);
    if (MessagePrinter::TotalErrorCount() != errors) info->SetFlags(1);
    if (!info->GetNetlist()) info->SetNetlist(netlist);
    return netlist;
}

// ---- Construction ----

VeriInstanceHierTreeNode *VeriInstanceHierTreeNode::CreateUnitTreeNodes(VeriModule *unit, const Map *overrides, Map *config_values)
{
    if (!unit) {
        elab_util::DeleteInstanceParameterValues(config_values);
        return nullptr;
    }
    // The override texts in their Verilog form (VHDL literals and aggregates converted).
    Map veri_texts(STRING_HASH);
    MapIterator texts;
    for (texts.First(overrides); MapItem *item = texts.Item(); texts.Next()) {
        char *veri = nullptr;
        hier_tree::ConvertOverrideValue(static_cast<const char *>(item->Value()), &veri, nullptr);
        veri_texts.Insert(item->Key(), veri, 1);
    }
    Map *actuals = veri_texts.Size() ? unit->SetParameterOverrides(&veri_texts) : nullptr;
    for (texts.First(&veri_texts); MapItem *item = texts.Item(); texts.Next()) Strings::free(static_cast<char *>(item->Value()));
    // A local parameter is no parameter to override: the name is reported as missing, unless
    // local parameters may be overwritten.
    if (actuals && !RuntimeVariables::GetInt("allow_local_param_overwrite")) {
        Array local(1);
        for (texts.First(actuals); MapItem *item = texts.Item(); texts.Next()) {
            const VeriIdDef *param = unit->GetParameter(static_cast<const char *>(item->Key()));
            if (param && param->IsLocalParam()) local.InsertLast(item->Key());
        }
        for (unsigned i = 0; i < local.Size(); i++) {
            char *key = static_cast<char *>(local.At(i));
            (unit->GetId() ? static_cast<const VeriTreeNode *>(unit->GetId()) : unit)
                ->Warning("module '%s' does not have a parameter named '%s' to override", unit->Name() ? unit->Name() : "", key);
            delete static_cast<VeriExpression *>(actuals->GetValue(key));
            actuals->Remove(key);
            Strings::free(key);
        }
    }
    HierTreeConfig::ApplyValues(&actuals, config_values);
    VeriInstanceHierTreeNode *node = new VeriInstanceHierTreeNode(unit, nullptr, nullptr, actuals, 1);
    node->SetDepth(0);
    node->SetNeedsExpansion();
    hier_tree::RegisterUnitNode(unit, node);
    return node;
}

namespace {

// Module instances below an interface's items are elaborated with the interface inside its
// instantiating unit, where the tree has no node for them.
unsigned GenerateHolds(const VeriModuleItem *construct, unsigned any_unit = 0);

// Whether the unit instantiates anything, in its own scope or in its generate constructs (a
// defparam there counts too). Generate constructs of declarations, assignments and
// assertions alone do not count.
unsigned HoldsModuleInstances(const VeriModule *unit)
{
    const Array *items = unit ? unit->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (item->GetClassId() == ID_VeriModuleInstantiation) return 1;
        if (elab_generate::IsGenerateItem(item) && GenerateHolds(item, 1)) return 1;
    }
    return 0;
}

const char *const kTreeRefusal = "%s is not yet supported for synthesis";

// Whether an instance of the unit elaborates through a node of its own (an unknown unit
// connects to an empty view; the kinds below are refused by the instance elaboration).
unsigned NeedsNode(const VeriModule *unit)
{
    if (!unit || unit->IsPackage() || unit->IsProgram() || unit->IsChecker() || unit->IsParamset()) return 0;
    return !unit->IsInterface() || HoldsModuleInstances(unit);
}

// What of a generate construct the tree must expand or cannot build: an instance that needs
// a node (1: expanded, its defparams with it; any_unit: an instance of any unit), else a
// defparam (2: it could reach no node); 0 when it holds neither. Walked with a list.
unsigned GenerateHolds(const VeriModuleItem *construct, unsigned any_unit)
{
    unsigned defparam = 0;
    Array pending(8);
    pending.InsertLast(construct);
    while (pending.Size()) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(pending.RemoveLast());
        if (!item) continue;
        switch (item->GetClassId()) {
        case ID_VeriModuleInstantiation:
            if (any_unit || NeedsNode(static_cast<const VeriModuleInstantiation *>(item)->GetInstantiatedUnit())) return 1;
            break;
        case ID_VeriDefParam: defparam = 1; break;
        case ID_VeriGenerateConditional:
        case ID_VeriGenerateCase: hier_tree::PushGenerateBranches(item, &pending); break;
        case ID_VeriGenerateConstruct: {
            // A generate region adds no scope: its own defparams are the unit's.
            const Array *items = item->GetItems();
            for (unsigned i = 0; items && i < items->Size(); i++) {
                const VeriModuleItem *inner = static_cast<const VeriModuleItem *>(items->At(i));
                if (inner && inner->GetClassId() != ID_VeriDefParam) pending.InsertLast(inner);
            }
            break;
        }
        case ID_VeriGenerateFor:
        case ID_VeriGenerateBlock: {
            const Array *items = item->GetItems();
            for (unsigned i = 0; items && i < items->Size(); i++) pending.InsertLast(items->At(i));
            break;
        }
        default: break;
        }
    }
    return defparam ? 2 : 0;
}

// A checker instantiates checkers only. It has no node of its own, so the instantiations of its
// items, and of the checkers those instantiate (each once), are looked at where it is
// instantiated: each of another unit is reported with the instance's name. Walked with lists.
void ReportNonCheckersIn(const VeriModule *checker)
{
    Set seen(POINTER_HASH);
    seen.Insert(checker);
    for (unsigned u = 0; u < seen.Size(); u++) {
        const VeriModule *owner = static_cast<const VeriModule *>(seen.GetAt(u));
        Array pending(8);
        const Array *items = owner ? owner->GetItems() : nullptr;
        for (unsigned i = 0; items && i < items->Size(); i++) pending.InsertLast(items->At(i));
        for (unsigned k = 0; k < pending.Size(); k++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(pending.At(k));
            if (!item) continue;
            switch (item->GetClassId()) {
            case ID_VeriModuleInstantiation: {
                const VeriModule *unit = static_cast<const VeriModuleInstantiation *>(item)->GetInstantiatedUnit();
                if (!unit) break;
                if (unit->IsChecker()) {
                    seen.Insert(unit);
                    break;
                }
                const Array *insts = item->GetInstances();
                for (unsigned i = 0; insts && i < insts->Size(); i++) {
                    const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(i));
                    if (inst)
                        item->Error("checker '%s' cannot instantiate '%s' because it is not a checker",
                                    owner->Name() ? owner->Name() : "", inst->Name() ? inst->Name() : "");
                }
                break;
            }
            case ID_VeriGenerateConditional:
            case ID_VeriGenerateCase: hier_tree::PushGenerateBranches(item, &pending); break;
            case ID_VeriGenerateConstruct:
            case ID_VeriGenerateFor:
            case ID_VeriGenerateBlock: {
                const Array *inner = item->GetItems();
                for (unsigned i = 0; inner && i < inner->Size(); i++) pending.InsertLast(inner->At(i));
                break;
            }
            default: break;
            }
        }
    }
}

} // namespace

// An if generate's two branches or a case generate's items onto a walk's list of pending
// items (other items add nothing).
void hier_tree::PushGenerateBranches(const VeriModuleItem *item, Array *pending)
{
    if (!item) return;
    if (item->GetClassId() == ID_VeriGenerateConditional) {
        const VeriGenerateConditional *branch = static_cast<const VeriGenerateConditional *>(item);
        pending->InsertLast(branch->GetThenItem());
        pending->InsertLast(branch->GetElseItem());
        return;
    }
    if (item->GetClassId() != ID_VeriGenerateCase) return;
    const Array *cases = static_cast<const VeriGenerateCase *>(item)->GetCaseItems();
    for (unsigned i = 0; cases && i < cases->Size(); i++) {
        const VeriGenerateCaseItem *c = static_cast<const VeriGenerateCaseItem *>(cases->At(i));
        if (c) pending->InsertLast(c->GetItem());
    }
}

namespace {

unsigned ValuesReadThroughScopes(const VeriModuleItem *instantiation);
Array *EntriesWithValuesThroughInstances(const VeriModuleItem *instantiation, const VeriModule *unit, const HierTreeNode *from,
                                         const HierTreeNode *owner, unsigned quiet, unsigned *refused);
void DeleteEntries(Array *entries);

} // namespace

unsigned VeriInstanceHierTreeNode::CreateHierTreeNodes(Array *pending)
{
    ClearNeedsExpansion();
    const Array *items = _unit ? _unit->GetItems() : nullptr;
    const unsigned tree_only = hier_tree::IsTreeOnly();
    // Packages first, so that every package the unit depends on has its node.
    CreatePackageNodes(pending);
    // A unit without items may still take the instances binds put into it.
    if (!items && !(_unit && _unit->GetBoundInstantiations())) return 1;
    const unsigned errors = MessagePrinter::ErrorCount();
    void *saved = elab_util::InstallParameterValues(_unit, _actuals);
    hier_tree::PushHierarchy(this, Name());
    Array deferred(2);
    CheckEnumLiteralValues();
    unsigned ok = MessagePrinter::ErrorCount() == errors;
    // The defparams written here reach the instances made below.
    if (ok) ok = hier_tree::CollectDefparams(this);
    for (unsigned i = 0; ok && items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (elab_generate::IsGenerateItem(item)) {
            // Instances in generated scopes are only noted here: their nodes are made when the
            // constructs are expanded below, under this node's values. A defparam would change
            // values the tree cannot show: refused.
            const unsigned holds = GenerateHolds(item);
            if (holds == 1) {
                SetInstancesBelow();
                continue;
            }
            if (holds == 2) item->Error(kTreeRefusal, "a defparam reaching no instance of a node under hierarchy-tree elaboration");
            ok = !holds;
        } else if (item->IsBindDirective()) {
            // A bind puts its instantiation into the target unit, whose nodes take it below.
            continue;
        } else if (item->GetClassId() == ID_VeriModuleInstantiation) {
            // (The walk of its values first: the unit's look-up costs more.)
            if (ValuesReadThroughScopes(item) && static_cast<const VeriModuleInstantiation *>(item)->GetInstantiatedUnit()) {
                // Its values read other instances (`#(.W(k.P))`, `#(.W(g[1].k.P))`): made once
                // theirs are.
                deferred.InsertLast(const_cast<VeriModuleItem *>(item));
                continue;
            }
            const Array *insts = item->GetInstances();
            for (unsigned k = 0; ok && insts && k < insts->Size(); k++) {
                const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(k));
                if (inst) ok = CreateInstanceNode(item, inst, nullptr, nullptr, pending);
            }
        }
    }
    // The instantiations bind directives put into the unit.
    const Array *bound = _unit->GetBoundInstantiations();
    for (unsigned i = 0; ok && bound && i < bound->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(bound->At(i));
        if (!item || item->GetClassId() != ID_VeriModuleInstantiation) continue;
        // One into chosen instances: only below the nodes it chooses (each a copy of its own).
        const VeriBindDirective *directive = VeriBindDirective::DirectiveOf(item);
        if (directive && !directive->BindsEveryInstance() && !hier_tree::BindsChosenHere(directive, this)) continue;
        const Array *insts = item->GetInstances();
        hier_tree::_making_bound_instance = 1;
        for (unsigned k = 0; ok && insts && k < insts->Size(); k++) {
            const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(k));
            if (inst) ok = CreateInstanceNode(item, inst, nullptr, nullptr, pending);
        }
        hier_tree::_making_bound_instance = 0;
    }
    if (ok && tree_only) ok = CreateImplicitInstanceNodes(pending);
    if (ok && tree_only) ok = CreateClassSpecializations();
    // The generate constructs, once the node's values are in force: their nodes follow the
    // instances of the unit's own scope.
    unsigned long long budget = GenerateBudget();
    for (unsigned i = 0; ok && items && (tree_only || HasInstancesBelow()) && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (item && elab_generate::IsGenerateItem(item)) ok = ExpandGenerate(item, pending, &budget);
    }
    // The instances reading others, in passes (one may read another made in an earlier pass);
    // those still without values at the end report what they cannot read.
    for (unsigned last = 0, progress = 1; ok && deferred.Size() && (progress || !last);) {
        last = !progress;
        progress = 0;
        for (unsigned i = 0; ok && i < deferred.Size(); i++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(deferred.At(i));
            if (!item) continue;
            unsigned refused = 0;
            const VeriModule *unit = static_cast<const VeriModuleInstantiation *>(item)->GetInstantiatedUnit();
            DeleteEntries(EntriesWithValuesThroughInstances(item, unit, this, this, 1, &refused));
            if (refused && !last) continue;
            deferred.Insert(i, nullptr);
            progress = 1;
            const Array *insts = item->GetInstances();
            for (unsigned k = 0; ok && insts && k < insts->Size(); k++) {
                const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(k));
                if (inst) ok = CreateInstanceNode(item, inst, nullptr, nullptr, pending);
            }
        }
        if (last) break;
    }
    hier_tree::PopHierarchy();
    elab_util::RestoreParameterValues(saved);
    return ok && MessagePrinter::ErrorCount() == errors;
}

namespace {

// The number of elements of the instance array's dimensions from this one on (saturating);
// 0 when a bound is not constant. Over the budget, *over is the dimension that passed it.
unsigned long long ElementCount(const VeriRange *dimension, unsigned long long budget, const VeriRange **over)
{
    unsigned long long total = 1;
    for (const VeriRange *d = dimension; d; d = d->GetNext()) {
        int64_t left = 0, right = 0;
        if (!d->EvaluateBounds(&left, &right, nullptr)) return 0;
        // |l - r| + 1 in 64 bits, without overflow.
        const unsigned long long span = left > right ? (unsigned long long)left - (unsigned long long)right
                                                     : (unsigned long long)right - (unsigned long long)left;
        const unsigned long long count = span >= budget ? budget + 1 : span + 1;
        total = count > budget / total + 1 ? budget + 1 : total * count;
        if (total > budget) {
            *over = d;
            return total;
        }
    }
    return total;
}

} // namespace

namespace {

// A named actual whose name the unit declares as something other than a parameter: reported
// here (the value association would only say the parameter is missing). 0 after the error.
unsigned NamesOnlyParameters(const VeriModuleItem *instantiation, const VeriModule *unit)
{
    const Array *entries = instantiation->GetParameterValues();
    const VeriScope *scope = unit->LocalScope();
    unsigned ok = 1;
    for (unsigned i = 0; entries && scope && i < entries->Size(); i++) {
        const VeriExpression *entry = static_cast<const VeriExpression *>(entries->At(i));
        const char *formal = entry ? entry->GetNamedFormal() : nullptr;
        if (!formal || unit->GetParameter(formal)) continue;
        const VeriIdDef *declared = const_cast<VeriScope *>(scope)->FindLocal(formal);
        if (declared && !declared->IsParam()) {
            entry->Error("'%s' is not a parameter", formal);
            ok = 0;
        }
    }
    return ok;
}

// A plain integer (not one wrapped from digits past the 32-bit range, which prints otherwise)
// as a parameter value: the value, or the value of a named entry.
const VeriIntVal *IntegerValue(const VeriExpression *entry)
{
    if (entry && entry->GetNamedFormal()) entry = entry->GetConnection();
    if (!entry || entry->GetClassId() != ID_VeriIntVal) return nullptr;
    const VeriIntVal *value = static_cast<const VeriIntVal *>(entry);
    return value->IsWrappedLiteral() ? nullptr : value;
}

// Whether every parameter value of the list is a plain integer; with other given, whether
// its list holds the same integers for the same parameters in the same order (either list
// may be empty). Such values read nothing of the instantiating unit: they give the same
// actuals wherever they stand.
unsigned SameIntegerValues(const Array *entries, const Array *other_entries, unsigned compare)
{
    const unsigned size = entries ? entries->Size() : 0;
    if (compare && size != (other_entries ? other_entries->Size() : 0)) return 0;
    for (unsigned i = 0; i < size; i++) {
        const VeriExpression *entry = static_cast<const VeriExpression *>(entries->At(i));
        const VeriIntVal *value = IntegerValue(entry);
        if (!value) return 0;
        if (!compare) continue;
        const VeriExpression *other = static_cast<const VeriExpression *>(other_entries->At(i));
        const VeriIntVal *other_value = IntegerValue(other);
        if (!other_value || other_value->Integer() != value->Integer() ||
            !Strings::equal(entry->GetNamedFormal(), other->GetNamedFormal()))
            return 0;
    }
    return 1;
}

// Every value parameter of the unit has an actual or a default: each one without is an error
// at the instantiation, with the instance that leaves it so. 0 after an error.
unsigned ParametersHaveValues(const VeriModuleItem *instantiation, const VeriModule *unit, const Map *actuals,
                              const char *instance_name)
{
    const Array *params = unit->GetParameters();
    unsigned ok = 1;
    for (unsigned i = 0; params && i < params->Size(); i++) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(i));
        if (!param || !param->Name() || param->GetInitialValue()) continue;
        if (actuals && actuals->GetItem(param->Name())) continue;
        instantiation->Error("parameter '%s' has no actual or default value", param->Name());
        param->Info("'%s' is in instance '%s' of '%s'", param->Name(), instance_name ? instance_name : "",
                    unit->Name() ? unit->Name() : "");
        ok = 0;
    }
    return ok;
}

} // namespace

namespace {

// The declarations the type parameters of an instance stand for ("|ADDRESS" each, "" for
// none): the class, or the declaration of a structure, union or enumeration. Nodes fold by
// the declaration, not by the text naming or spelling it (`P` imported from two packages
// names two classes; two structures of the same members are two types).
char *DeclarationKey(const VeriModule *unit, const Map *actuals)
{
    char *key = Strings::dup("");
    const Array *params = unit->GetParameters();
    for (unsigned i = 0; actuals && params && i < params->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(params->At(i));
        if (!id || !id->Name() || !id->IsTypeParam()) continue;
        const VeriExpression *value = static_cast<const VeriExpression *>(actuals->GetValue(id->Name()));
        const void *declaration = VeriParamBindings::ClassNamed(value);
        if (!declaration && value && value->IsDataType()) {
            const VeriDataType *type = static_cast<const VeriDataType *>(value);
            declaration = VeriRecordConstraint::DeclaringScope(type->GetStructScope());
            const Array *literals = type->GetEnumIds();
            if (!declaration && literals && literals->Size()) declaration = literals->At(0);
            // One enumeration declared under different parameter values of the instantiating
            // unit (`X0 = 3'(W)`), also as a member: its literals' values tell the types apart.
            elab_util::AppendEnumLiteralImages(type, &key, nullptr);
        }
        if (!declaration) continue;
        char text[40];
        snprintf(text, sizeof text, "|%p", declaration);
        char *longer = Strings::concat(key, text);
        Strings::free(key);
        key = longer;
    }
    return key;
}

// Whether a selected name reaches into an instance or a generated scope of the unit
// (`k.P`, `arr[1].P`, `g[2].k.P`, `b.k.P`; the label of a chosen generate block is not
// bound to a declaration).
unsigned IsNameThroughScope(const VeriExpression &name)
{
    const VeriExpression *base = &name;
    while (base->GetPrefix()) base = base->GetPrefix();
    const VeriIdDef *id = base->GetId();
    if (!id) return base->GetClassId() == ID_VeriIdRef || base->GetClassId() == ID_VeriIndexedId;
    return id->IsInst() || id->IsInterfaceInstance() || id->IsBlockId();
}

// The names through instances and generated scopes in an expression, each with the parent
// holding it (null for the expression itself).
class NamesThroughScopes : public VeriVisitor {
public:
    void PreVisitChildren(VeriTreeNode *node) override { _parents.InsertLast(node); }
    void PostVisitChildren(VeriTreeNode *) override
    {
        if (_parents.Size()) _parents.RemoveLast();
    }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        if (!IsNameThroughScope(node)) {
            VeriVisitor::VisitSelectedName(node);
            return;
        }
        VeriTreeNode *parent = nullptr;
        for (unsigned i = _parents.Size(); i-- > 0 && !parent;)
            if (_parents.At(i) != &node) parent = static_cast<VeriTreeNode *>(_parents.At(i));
        found.InsertLast(parent);
        found.InsertLast(&node);
    }
    Array found{4};  // pairs: parent (or null), name

private:
    Array _parents{8};
};

// The node of the instance a name's prefix reaches (`k`, `arr[1]`, `g[2].k`, `b.k`): the
// first component is looked up from the innermost node of the construction path out to the
// unit's node, each further one among the children of the node before. Null when the tree
// holds no such node (yet), or an index is not constant.
const HierTreeNode *NodeOfPrefix(const VeriExpression *prefix, const HierTreeNode *from, const HierTreeNode *owner)
{
    Array parts(4);  // tip first
    for (const VeriExpression *at = prefix; at; at = at->GetPrefix()) parts.InsertLast(const_cast<VeriExpression *>(at));
    const HierTreeNode *node = nullptr;
    for (unsigned i = parts.Size(); i-- > 0;) {
        const VeriExpression *part = static_cast<const VeriExpression *>(parts.At(i));
        const unsigned first = i + 1 == parts.Size();
        const char *name = nullptr;
        const VeriExpression *index = nullptr;
        switch (part->GetClassId()) {
        case ID_VeriIdRef: name = part->GetName(); break;
        case ID_VeriIndexedId:
            index = part->GetDimensions();
            if (first) name = part->GetName();
            break;
        case ID_VeriSelectedName: name = part->GetSuffix(); break;
        default: return nullptr;
        }
        if (first && !name) return nullptr;
        if (first) {
            for (const HierTreeNode *scope = from; scope && !node; scope = scope == owner ? nullptr : scope->GetParent())
                node = scope->FindChild(name);
        } else if (name) {
            node = node->FindChild(name);
        }
        if (!node) return nullptr;
        if (!index) continue;
        if (index->IsRange()) return nullptr;
        VeriBaseValue *value = index->StaticEvaluateSized(0, nullptr, nullptr, 1);
        const unsigned known = value && value->Type() != VeriBaseValue::REAL && !value->HasXZ();
        char *text = known ? Strings::itoa((int)value->Integer()) : nullptr;
        delete value;
        node = text ? node->FindChild(text) : nullptr;
        Strings::free(text);
        if (!node) return nullptr;
    }
    return node;
}

// The value of a parameter an instance's unit takes under the instance's actuals, or null.
VeriBaseValue *ParameterOfUnit(const VeriModule *unit, const Map *actuals, const char *name)
{
    VeriIdDef *param = unit && unit->LocalScope() && name ? unit->LocalScope()->FindLocal(name) : nullptr;
    if (!param || !param->IsParam() || param->IsTypeParam()) return nullptr;
    void *saved = elab_util::InstallParameterValues(unit, actuals);
    const VeriBaseValue *value = VeriParamValueTable::GetValue(param);
    VeriBaseValue *copy = value ? value->Copy() : nullptr;
    elab_util::RestoreParameterValues(saved);
    return copy;
}

// The value a name through an instance reads (`k.P`): a value parameter of the node the
// tree made for the instance; of an instance without a node of its own (an interface
// without instances inside), the values of its instantiation, which no defparam reaches.
// Null when neither gives one.
VeriBaseValue *ValueThroughInstance(const VeriExpression *name, const HierTreeNode *from, const HierTreeNode *owner)
{
    const VeriExpression *prefix = name->GetPrefix();
    if (!prefix || !name->GetSuffix()) return nullptr;
    const HierTreeNode *node = NodeOfPrefix(prefix, from, owner);
    const VeriInstanceHierTreeNode *inst = node ? node->AsVeriInstance() : nullptr;
    if (inst) return ParameterOfUnit(inst->GetUnit(), inst->GetActuals(), name->GetSuffix());
    // An interface instance named alone (`k.P`, `k[1].P`).
    const VeriExpression *named = prefix->GetClassId() == ID_VeriIndexedId && prefix->GetPrefix() ? prefix->GetPrefix() : prefix;
    if (node || (prefix->GetClassId() != ID_VeriIdRef && prefix->GetClassId() != ID_VeriIndexedId) ||
        (named != prefix && named->GetClassId() != ID_VeriIdRef))
        return nullptr;
    const VeriIdDef *id = prefix->GetId() ? prefix->GetId() : named->GetId();
    const VeriModuleItem *item = id && (id->IsInst() || id->IsInterfaceInstance()) ? id->GetModuleInstantiation() : nullptr;
    const VeriModule *unit = item && item->GetClassId() == ID_VeriModuleInstantiation
                                 ? static_cast<const VeriModuleInstantiation *>(item)->GetInstantiatedUnit()
                                 : nullptr;
    if (!unit || !unit->IsInterface() || HoldsModuleInstances(unit) || HierTreeConfig::Of(owner)) return nullptr;
    Map *values = elab_util::InstanceParameterValues(item, unit, id);
    VeriBaseValue *value = ParameterOfUnit(unit, values, name->GetSuffix());
    elab_util::DeleteInstanceParameterValues(values);
    return value;
}

// Whether the parameter values of an instantiation read names through instances or
// generated scopes.
unsigned ValuesReadThroughScopes(const VeriModuleItem *instantiation)
{
    const Array *entries = instantiation->GetParameterValues();
    for (unsigned i = 0; entries && i < entries->Size(); i++) {
        VeriExpression *entry = static_cast<VeriExpression *>(entries->At(i));
        // A literal, alone or as a named value, names nothing.
        const VeriExpression *value = entry && entry->GetNamedFormal() ? entry->GetConnection() : entry;
        if (!value || value->IsConst()) continue;
        NamesThroughScopes walk;
        entry->Accept(walk);
        if (walk.found.Size()) return 1;
    }
    return 0;
}

void DeleteEntries(Array *entries)
{
    for (unsigned i = 0; entries && i < entries->Size(); i++) delete static_cast<VeriExpression *>(entries->At(i));
    delete entries;
}

// The parameter values of an instantiation with each name read through an instance (`k.P`,
// `g[2].k.P`) replaced by the literal of the value the tree gives it: a copy of the list
// (DeleteEntries), null when no value reads one. A name the tree gives no value (not a
// parameter, an instance made later, a name through an instance of an instance) is reported
// unless quiet; *refused is then 1.
Array *EntriesWithValuesThroughInstances(const VeriModuleItem *instantiation, const VeriModule *unit, const HierTreeNode *from,
                                         const HierTreeNode *owner, unsigned quiet, unsigned *refused)
{
    *refused = 0;
    if (!ValuesReadThroughScopes(instantiation)) return nullptr;
    const Array *entries = instantiation->GetParameterValues();
    const Array *params = unit->GetParameters();
    Array *copies = new Array(entries->Size());
    for (unsigned i = 0; i < entries->Size() && !*refused; i++) {
        const VeriExpression *entry = static_cast<const VeriExpression *>(entries->At(i));
        VeriExpression *copy = entry ? hier_tree::CopyWithValuesThroughInstances(entry, from, owner, refused) : nullptr;
        if (!copy && entry && !*refused) {
            VeriMapForCopy map(POINTER_HASH, 2);
            copy = entry->CopyExpr(map);
        }
        copies->InsertLast(copy);
        if (!*refused || quiet) continue;
        const char *formal = entry->GetNamedFormal();
        const VeriExpression *actual = formal && entry->GetConnection() ? entry->GetConnection() : entry;
        const VeriIdDef *param = !formal && params && i < params->Size() ? static_cast<const VeriIdDef *>(params->At(i)) : nullptr;
        actual->Error("value for parameter '%s' is not constant", formal ? formal : param && param->Name() ? param->Name() : "");
    }
    if (!*refused) return copies;
    DeleteEntries(copies);
    return nullptr;
}

} // namespace

VeriExpression *hier_tree::CopyWithValuesThroughInstances(const VeriExpression *expr, const HierTreeNode *from,
                                                          const HierTreeNode *owner, unsigned *refused)
{
    *refused = 0;
    if (!expr) return nullptr;
    NamesThroughScopes look;
    const_cast<VeriExpression *>(expr)->Accept(look);
    if (!look.found.Size()) return nullptr;
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriExpression *copy = expr->CopyExpr(map);
    if (!copy) return nullptr;
    NamesThroughScopes walk;
    copy->Accept(walk);
    for (unsigned k = 0; k + 1 < walk.found.Size(); k += 2) {
        VeriTreeNode *parent = static_cast<VeriTreeNode *>(walk.found.At(k));
        VeriExpression *name = static_cast<VeriExpression *>(walk.found.At(k + 1));
        VeriBaseValue *value = ValueThroughInstance(name, from, owner);
        VeriExpression *literal = value ? value->CreateExpression(name) : nullptr;
        delete value;
        if (literal) literal->SetLinefile(name->GetLinefile());
        unsigned replaced = 0;
        if (literal && !parent) {
            delete copy;
            return literal;
        }
        if (literal) replaced = parent->ReplaceChildExpression(name, literal, 1);
        if (replaced) continue;
        delete literal;
        delete copy;
        *refused = 1;
        return nullptr;
    }
    return copy;
}

namespace {
// Read for every instance node made.
RuntimeInt max_hierarchy_depth("veri_max_hierarchy_depth");
RuntimeInt fold_nodes("hier_fold_hier_tree_nodes");
RuntimeInt uniquify_all_instances("veri_uniquify_all_instances");
} // namespace

unsigned VeriInstanceHierTreeNode::CreateInstanceNode(const VeriModuleItem *instantiation, const VeriIdDef *inst,
                                                      const VeriRange *dimension, const char *index_text, Array *pending)
{
    const VeriModuleInstantiation *item = static_cast<const VeriModuleInstantiation *>(instantiation);
    VeriModule *unit = item->GetInstantiatedUnit();
    HierTreeNode *holder = hier_tree::CurrentConstructionNode();
    if (!holder) holder = this;
    const char *name = index_text ? index_text : inst->Name();
    const unsigned tree_only = hier_tree::IsTreeOnly();
    // Under a configuration its rules choose the unit (an element is of its array's unit); an
    // instance of a configuration is of its design.
    const unsigned element = index_text && holder->IsArrayInstanceNode();
    if (element) unit = static_cast<VeriForGenOrArrayInstNode *>(holder)->GetUnit();
    Map *config_values = nullptr;
    ConfigInfo *config_info = nullptr;
    if (HierTreeConfig::Of(this) || (unit && unit->IsConfiguration())) {
        char *relative = hier_tree::RelativeInstancePath(this, inst->Name(), index_text);
        const unsigned bound = HierTreeConfig::Bind(this, _unit, relative, instantiation, inst, element, &unit, &config_values,
                                                    &config_info);
        Strings::free(relative);
        if (!bound) {
            elab_util::DeleteInstanceParameterValues(config_values);
            delete config_info;
            return 0;
        }
    }
    // What the binding gives is freed on every way out (the node takes its info).
    struct ConfigBinding {
        Map *&values;
        ConfigInfo *&info;
        ~ConfigBinding()
        {
            elab_util::DeleteInstanceParameterValues(values);
            delete info;
        }
    } config_binding{config_values, config_info};
    // A program instantiates checkers only, an interface no modules (nor VHDL units): reported
    // once per instance, and the tree goes on.
    const auto refuse_in_program = [&](const char *shown, const VeriModule *bound) {
        if (index_text || !_unit) return;
        if (_unit->IsProgram())
            instantiation->Error("'%s' is not a checker and cannot be instantiated in program '%s'", shown,
                                 _unit->Name() ? _unit->Name() : "");
        else if (_unit->IsInterface() && (!bound || (!bound->IsInterface() && !bound->IsProgram())))
            instantiation->Error("module instantiation of '%s' is not allowed in interface '%s'", shown,
                                 _unit->Name() ? _unit->Name() : "");
    };
    if (!unit) {
        // A unit that is not analysed: a leaf, reported once per instantiation by the tree
        // alone (the instance elaboration reports it otherwise).
        const char *unit_name = item->GetInstantiatedUnitName() ? item->GetInstantiatedUnitName() : "";
        // A VHDL entity of that name: a node of its own (elaborated by the instance itself).
        if (VhdlInstanceHierTreeNode *vhdl = VhdlInstanceHierTreeNode::CreateFor(unit_name)) {
            refuse_in_program("VHDL unit", nullptr);
            if (!index_text) {
                const unsigned before = MessagePrinter::ErrorCount();
                hier_tree::AssociateWithVhdlEntity(unit_name, instantiation, inst, _unit, holder != this);
                if (MessagePrinter::ErrorCount() != before) {
                    delete vhdl;
                    return 0;
                }
            }
            vhdl->SetDepth(GetDepth() + 1);
            holder->AddChild(name, vhdl, index_text ? nullptr : inst);
            return 1;
        }
        UnresolvedHierNode *leaf = new UnresolvedHierNode(unit_name);
        leaf->SetDepth(GetDepth() + 1);
        holder->AddChild(name, leaf, index_text ? nullptr : inst);
        const Array *insts = item->GetInstances();
        if (tree_only && !index_text && insts && insts->Size() && insts->At(0) == inst)
            instantiation->Warning("instantiating unknown module '%s'", unit_name);
        return 1;
    }
    if (!unit->IsChecker()) refuse_in_program(unit->Name() ? unit->Name() : "", unit);
    if (!index_text && unit->IsChecker()) ReportNonCheckersIn(unit);
    // Asked once: the interface actuals are checked, and the node's foldability told, by it
    // (a unit the last folding memo is of has none).
    const unsigned interface_ports = unit == _fold_memo.unit ? 0 : HasInterfacePorts(unit);
    if (!index_text && !dimension && !unit->IsChecker() && !unit->IsPackage() && !unit->IsParamset()) {
        const unsigned before = MessagePrinter::ErrorCount();
        hier_tree::AssociateVeriPorts(unit, instantiation, inst, _unit, holder != this);
        if (MessagePrinter::ErrorCount() != before || (interface_ports && !HierTreeRefs::CheckInterfaceActuals(unit, inst)))
            return 0;
    }
    if (tree_only && !index_text && !dimension && unit->IsChecker()) {
        // A checker has no node: its connections are checked against its formals.
        const unsigned before = MessagePrinter::ErrorCount();
        hier_tree::ReleaseCheckerPortConnects(unit, hier_tree::ExpandCheckerPortConnects(unit, inst, holder));
        if (MessagePrinter::ErrorCount() != before) return 0;
    }
    if (!tree_only && !NeedsNode(unit)) {
        // An instance without a node of its own takes no defparam.
        unsigned aimed = 0;
        if (hier_tree::MayHaveDefparams(this)) {
            char *path = hier_tree::RelativeInstancePath(this, inst->Name(), index_text);
            aimed = hier_tree::HasDefparamsFor(this, path);
            Strings::free(path);
        }
        if (aimed) {
            inst->Error(kTreeRefusal, "a defparam into an instance of this kind of unit under hierarchy-tree elaboration");
            return 0;
        }
        return 1;
    }
    if (tree_only && (unit->IsPackage() || unit->IsChecker() || unit->IsParamset())) return 1;
    if (!dimension && !index_text && inst->GetDimensions()) {
        // The elements count against the budget of generated copies (a limit that is not
        // positive stands for the default).
        const int limit = RuntimeVariables::GetInt("veri_loop_limit");
        const unsigned long long budget = 100ull * (unsigned long long)(limit > 0 ? limit : 5000);
        const VeriRange *over = nullptr;
        const unsigned long long count = ElementCount(inst->GetDimensions(), budget, &over);
        if (!count) {
            inst->Error("%s is not yet supported for synthesis", "this instance array range");
            return 0;
        }
        if (over) {
            int64_t left = 0, right = 0;
            over->EvaluateBounds(&left, &right, nullptr);
            char text[64];
            snprintf(text, sizeof text, "%lld:%lld", (long long)left, (long long)right);
            inst->Error("illegal range [%s] in array instance '%s'", text, inst->Name() ? inst->Name() : "");
            return 0;
        }
    }
    const VeriRange *range = dimension ? dimension : index_text ? nullptr : inst->GetDimensions();
    const unsigned errors = MessagePrinter::ErrorCount();
    // A single instance whose parameter values are plain integers folds by its unit and
    // values alone (no configuration, defparam, chosen bind or recursion threshold in play):
    // an instantiation of the unit with the values of the last such one has its signature.
    const unsigned plain_place = !range && !holder->IsArrayInstanceNode() && !config_info && !config_values &&
                                 !interface_ports && fold_nodes.Get() && !uniquify_all_instances.Get() &&
                                 !hier_tree::MayHaveDefparams(this) && !hier_tree::HasChosenBinds() &&
                                 GetDepth() + 1 < hier_tree::RecursionThreshold() &&
                                 (int)(GetDepth() + 1) <= (int)max_hierarchy_depth.Get();
    // Values equal to the last one's integers are plain integers themselves.
    const unsigned like_last = plain_place && _fold_memo.from && _fold_memo.unit == unit &&
                               SameIntegerValues(instantiation->GetParameterValues(), _fold_memo.from->GetParameterValues(), 1);
    const unsigned plain = like_last || (plain_place && SameIntegerValues(instantiation->GetParameterValues(), nullptr, 0));
    if (like_last) {
        if (HierTreeNode *shared = hier_tree::FindFoldedVeriNode(unit, _fold_memo.fold_key)) {
            unsigned repeats = 0;
            for (const HierTreeNode *at = this; at && !repeats; at = at->GetInstantiator()) {
                const VeriInstanceHierTreeNode *above = at->AsVeriInstance();
                repeats = at == shared || (above && above->GetUnit() == unit &&
                                           Strings::equal(above->GetSignature(), _fold_memo.signature));
            }
            if (!repeats) {
                holder->AddSharedChild(name, shared, inst);
                return 1;
            }
        }
    }
    // Nothing reported from here on: the signature and key found may be kept for the next.
    const unsigned long attempts = MessagePrinter::EmitAttempts();
    auto keep_memo = [&](const char *signature, const char *fold_key) {
        if (!plain || MessagePrinter::EmitAttempts() != attempts) return;
        Strings::free(_fold_memo.signature);
        Strings::free(_fold_memo.fold_key);
        _fold_memo = {instantiation, unit, Strings::dup(signature), Strings::dup(fold_key)};
    };
    if (!holder->IsArrayInstanceNode() && !NamesOnlyParameters(instantiation, unit)) return 0;
    // Values read through other instances take the values of those instances' nodes.
    unsigned refused = 0;
    Array *entries = holder->IsArrayInstanceNode() ? nullptr
                                                   : EntriesWithValuesThroughInstances(instantiation, unit, holder, this, 0, &refused);
    if (refused) return 0;
    struct FreeEntries {
        Array *entries;
        ~FreeEntries() { DeleteEntries(entries); }
    } free_entries{entries};
    auto instance_values = [&]() {
        return entries ? elab_util::ParameterValuesOf(instantiation, entries, unit, inst->Name())
                       : elab_util::InstanceParameterValues(instantiation, unit, inst);
    };
    if (range) {
        // An array node: its elements take its actuals, evaluated once here.
        VeriForGenOrArrayInstNode *array = new VeriForGenOrArrayInstNode(unit, inst, instantiation);
        array->SetDepth(GetDepth());
        holder->AddChild(name, array, index_text ? nullptr : inst);
        VeriForGenOrArrayInstNode *outer = holder->IsArrayInstanceNode() ? static_cast<VeriForGenOrArrayInstNode *>(holder) : nullptr;
        Map *array_actuals = outer ? CopyActuals(outer->GetActuals()) : instance_values();
        if (!outer) HierTreeConfig::ApplyValues(&array_actuals, config_values);
        if (!outer) config_values = nullptr;
        array->SetActuals(array_actuals);
        if (MessagePrinter::ErrorCount() != errors) return 0;
        if (!outer && !ParametersHaveValues(instantiation, unit, array->GetActuals(), inst->Name())) return 0;
        int64_t left = 0, right = 0;
        range->EvaluateBounds(&left, &right, nullptr);
        if (!index_text && hier_tree::HasChosenBinds()) {
            // Binds choosing elements of the array by a range take them now.
            char *path = hier_tree::ChildPath(this, inst->Name(), nullptr);
            const unsigned taken = hier_tree::TakeArrayBindTargets(path, inst->Name(), left, right, range->GetNext() != nullptr);
            Strings::free(path);
            if (!taken) return 0;
        }
        hier_tree::PushHierarchy(array, name);
        unsigned ok = 1;
        for (int64_t index = left;; index += left > right ? -1 : 1) {
            char *text = Strings::itoa((int)index);
            ok = CreateInstanceNode(instantiation, inst, range->GetNext(), text, pending);
            Strings::free(text);
            if (!ok || index == right) break;
        }
        hier_tree::PopHierarchy();
        return ok;
    }
    const unsigned depth = GetDepth() + 1;
    const int limit = (int)max_hierarchy_depth.Get();
    if ((int)depth > limit) {
        instantiation->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", unit->Name(), limit);
        return 0;
    }
    const VeriForGenOrArrayInstNode *array = holder->IsArrayInstanceNode() ? static_cast<VeriForGenOrArrayInstNode *>(holder) : nullptr;
    Map *actuals = array ? CopyActuals(array->GetActuals()) : instance_values();
    if (!array) HierTreeConfig::ApplyValues(&actuals, config_values);
    if (!array) config_values = nullptr;
    if (MessagePrinter::ErrorCount() != errors) {
        elab_util::DeleteInstanceParameterValues(actuals);
        return 0;
    }
    // The defparams and command-line overrides aimed at this instance or below it.
    DefparamTable *below = nullptr;
    unsigned taken = 1;
    if (hier_tree::MayHaveDefparams(this)) {
        unsigned array_length = 0;
        char *path = hier_tree::RelativeInstancePath(this, inst->Name(), index_text, &array_length);
        taken = hier_tree::TakeDefparams(this, path, array_length, unit, &actuals, &below);
        Strings::free(path);
    }
    if (!taken || (!array && !ParametersHaveValues(instantiation, unit, actuals, inst->Name()))) {
        hier_tree::SetDefparams(nullptr, below);
        elab_util::DeleteInstanceParameterValues(actuals);
        return 0;
    }
    const VeriIdDef *key_inst = array ? nullptr : inst;
    // The node is made only when no node of its signature is shared: its signature and
    // foldability come first (what the node would be made with).
    char *signature = VeriNode::CreateUnitCellName(unit->Name() ? unit->Name() : "", actuals, unit, 2);
    const unsigned foldable = !interface_ports;
    // What a node not made leaves to free.
    auto drop = [&]() {
        Strings::free(signature);
        elab_util::DeleteInstanceParameterValues(actuals);
    };
    // The instance's path and what binds into chosen instances make of it: a node they
    // choose, or one above such a node, folds only with those they choose alike.
    char *path = hier_tree::HasChosenBinds() ? hier_tree::ChildPath(this, inst->Name(), index_text) : nullptr;
    char *bind_key = path ? hier_tree::ChosenBindKey(unit, inst->Name(), path, index_text != nullptr) : nullptr;
    // Nodes bound under different configuration rules fold apart, unless nothing below them
    // is bound.
    const ConfigInfo *binding = config_info && (HoldsModuleInstances(unit) || unit->GetBoundInstantiations()) ? config_info : nullptr;
    char *classes = DeclarationKey(unit, actuals);
    char *fold_key = Strings::concat(signature, bind_key ? bind_key : "", binding ? " config=" : "",
                                     binding ? binding->GetKey() : "", classes);
    struct FreeKeys {
        char *a, *b, *c, *d;
        ~FreeKeys()
        {
            Strings::free(a);
            Strings::free(b);
            Strings::free(c);
            Strings::free(d);
        }
    } free_keys{path, bind_key, fold_key, classes};
    // A node with overrides for the instances below it is a copy of its own.
    const unsigned fold = foldable && fold_nodes.Get() && !uniquify_all_instances.Get() && !below;
    // An instance of a unit and signature already on its own path instantiates itself. With
    // folding, a repeat on the path finds the node on the path among the folded ones, so the
    // path is searched only when the depth reaches the threshold (doubled each time nothing
    // repeats): deep chains of distinct units stay linear. Without folding a recursion would
    // grow the tree at every level: every instance searches. At the threshold the unit itself
    // repeating on the path is a recursion, whatever its values (a parameter countdown that
    // goes that deep).
    HierTreeNode *shared = fold ? hier_tree::FindFoldedVeriNode(unit, fold_key) : nullptr;
    const unsigned deep = depth >= hier_tree::RecursionThreshold();
    const unsigned search = !fold || shared || deep;
    const VeriInstanceHierTreeNode *repeated = nullptr;
    unsigned repeats = 0;
    for (const HierTreeNode *at = this; search && at && !repeats; at = at->GetInstantiator()) {
        const VeriInstanceHierTreeNode *above = at->AsVeriInstance();
        repeats = at == shared || (above && above->GetUnit() == unit &&
                                   (deep || Strings::equal(above->GetSignature(), signature)));
        if (repeats && deep) repeated = above;
    }
    if (repeats) {
        const VeriIdDef *named = repeated && repeated->GetInstanceId() ? repeated->GetInstanceId() : inst;
        instantiation->Error("illegal recursive instantiation of instance '%s'", named->Name() ? named->Name() : "");
        hier_tree::SetDefparams(nullptr, below);
        drop();
        return 0;
    }
    if (deep) hier_tree::RaiseRecursionThreshold(depth);
    if (shared) {
        keep_memo(signature, fold_key);
        drop();
        holder->AddSharedChild(name, shared, key_inst);
        return 1;
    }
    VeriInstanceHierTreeNode *child = new VeriInstanceHierTreeNode(unit, inst, instantiation, actuals, signature, foldable);
    child->SetDepth(depth);
    child->SetInstantiator(this);
    child->SetNeedsExpansion();
    if (below || bind_key) child->SetUnitInstanceIndex(hier_tree::NextCopyNumber(unit, child->GetSignature()));
    // A unit and signature bound otherwise than the first one met (another library's unit of
    // that name, other configuration rules below it) elaborate into a copy of their own.
    const int config_copy = below || bind_key ? -1 : HierTreeConfig::CopyNumberFor(unit, child->GetSignature(), binding, classes);
    if (config_copy >= 0) child->SetUnitInstanceIndex(config_copy);
    if (below || bind_key) hier_tree::NoteNumberedCopy(child);
    child = static_cast<VeriInstanceHierTreeNode *>(holder->AddChild(name, child, key_inst));
    HierTreeConfig::Attach(child, config_info);
    config_info = nullptr;
    hier_tree::SetDefparams(child, below);
    hier_tree::RegisterNodePath(child, path, unit);
    if (hier_tree::_making_bound_instance) hier_tree::NoteBoundInstancePath(path);
    if (fold) hier_tree::RegisterFoldedVeriNode(unit, fold_key, child);
    if (fold && !below && !bind_key) keep_memo(child->GetSignature(), fold_key);
    hier_tree::RegisterUnitNode(unit, child);
    pending->InsertLast(child);
    return 1;
}

// ---- Placeholders ----

BBHierTreeNode::BBHierTreeNode(const char *name) : _name(Strings::dup(name ? name : "")) {}

BBHierTreeNode::BBHierTreeNode(const BBHierTreeNode &other)
    : HierTreeNode(other), _name(Strings::dup(other._name)), _black_box_flag(other._black_box_flag)
{
}

BBHierTreeNode::~BBHierTreeNode() { Strings::free(_name); }

UnresolvedHierNode::UnresolvedHierNode(const char *name) : _name(Strings::dup(name ? name : "")) {}

UnresolvedHierNode::UnresolvedHierNode(const UnresolvedHierNode &other) : HierTreeNode(other), _name(Strings::dup(other._name)) {}

UnresolvedHierNode::~UnresolvedHierNode() { Strings::free(_name); }
