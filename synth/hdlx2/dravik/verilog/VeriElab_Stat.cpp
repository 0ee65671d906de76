// The static elaborator's driver: construction and the settings it reads, the top units,
// the phases (tree building, the hierarchy passes that elaborate the units under their
// nodes), the hierarchy print and the unit's entry points.
#include "VeriStaticElaborator.h"

#include "Array.h"
#include "DesignStack.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriGenElab_Stat.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"

unsigned VeriStaticElaborator::_instance_depth = 0;
unsigned VeriStaticElaborator::_depth_limit = 50;
VeriStaticElaborator *VeriStaticElaborator::_current = nullptr;

namespace {

// Static-elaboration mode as it was before the outermost elaborator switched it on.
int s_mode_before = 0;

const char *LibraryName(const VeriModule *unit)
{
    const VeriLibrary *library = unit ? unit->GetLibrary() : nullptr;
    return library && library->GetName() ? library->GetName() : "";
}

// Every parameter of the unit with permissible values is checked against its value.
void CheckParameterValueRanges(const VeriScope *scope)
{
    MapIterator ids;
    for (ids.First(scope ? scope->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
        const VeriParamId *param = id && id->IsParam() && id->GetClassId() == ID_VeriParamId ? static_cast<const VeriParamId *>(id) : nullptr;
        const Array *ranges = param ? param->GetValueRanges() : nullptr;
        if (!ranges || !ranges->Size()) continue;
        VeriTypeInfo *type = param->CreateTypeInfo(nullptr);
        for (unsigned i = 0; i < ranges->Size(); i++) {
            const VeriAmsRangeConstraint *range = static_cast<const VeriAmsRangeConstraint *>(ranges->At(i));
            if (!VeriGenElab_Stat::CheckParameterValueRange(range, param, param->GetInitialValue(), type)) {
                param->Warning("value of parameter '%s' is not in the permissible range of values", param->Name() ? param->Name() : "");
                break;
            }
        }
        delete type;
    }
}

} // namespace

// ---- Construction and the settings ----

VeriStaticElaborator::VeriStaticElaborator(const Array *tops, Map *overrides) : _top_param_overrides(overrides)
{
    Init(overrides);
    _top_mods = CollectTopUnits(tops);
    const VeriModule *first = _top_mods && _top_mods->Size() ? static_cast<const VeriModule *>(_top_mods->At(0)) : nullptr;
    _top_library = first ? first->GetLibrary() : nullptr;
}

VeriStaticElaborator::VeriStaticElaborator(VeriModule *top, Map *overrides) : _top_param_overrides(overrides)
{
    Init(overrides);
    Array tops(1);
    if (top) tops.InsertLast(top);
    _top_mods = CollectTopUnits(&tops);
    _top_library = top ? top->GetLibrary() : nullptr;
}

VeriStaticElaborator::VeriStaticElaborator(VhdlDesignUnit *vhdl_top, const char *architecture) : _top_param_overrides(nullptr)
{
    Init(nullptr);
    _vhdl_top_unit = vhdl_top;
    _vhdl_top_arch_name = architecture ? Strings::dup(architecture) : nullptr;
}

void VeriStaticElaborator::Init(Map *)
{
    _previous = _current;
    if (!_previous) {
        s_mode_before = VeriNode::_static_elab_mode;
        _instance_depth = 0;
        VeriPseudoTreeNode::_verilog_node_made = 0;
        const int limit = RuntimeVariables::GetInt("veri_max_hierarchy_depth_in_static_elab");
        _depth_limit = limit > 0 ? (unsigned)limit : 50;
    }
    VeriNode::SetStaticElabMode();
    _current = this;
    _top_nodes = new Array(2);
    _mod_map_tab = new Map(POINTER_HASH, 16);
    _elaborated = new Set(POINTER_HASH, 16);
    _used_units = new Array(16);
    _used_set = new Set(POINTER_HASH, 16);
    _leaf_units = new Set(POINTER_HASH, 16);
    _unknown_units = new Set(STRING_HASH, 4);
    _reported = new Set(POINTER_HASH, 4);
    _unconnected_checked = new Set(POINTER_HASH, 4);
    _vhdl_unit_nodes = new Map(POINTER_HASH, 4);
    _vhdl_scope_nodes = new Map(POINTER_HASH, 4);
}

VeriStaticElaborator::~VeriStaticElaborator()
{
    FinishBinds(0);
    FinishDefparams(0);
    FinishCopies(MessagePrinter::ErrorCount() ? 0 : 1);
    RestoreInPlaceUnits(MessagePrinter::ErrorCount() ? 1 : 0);
    ClearTables();
    DeleteConfigState();
    MapIterator kept;
    for (kept.First(_as_written); MapItem *item = kept.Item(); kept.Next()) delete static_cast<VeriModule *>(item->Value());
    delete _as_written;
    delete _mod_map_tab;
    delete _top_nodes;
    delete _top_mods;
    delete _elaborated;
    delete _used_units;
    delete _used_set;
    delete _leaf_units;
    delete _unknown_units;
    delete _reported;
    delete _unconnected_checked;
    delete _without_generates;
    delete _formal_widths;
    delete _copy_traits;
    delete _vhdl_unit_nodes;
    delete _vhdl_scope_nodes;
    delete _vhdl_name_nodes;
    delete _vhdl_name_units;
    Strings::free(_vhdl_top_arch_name);
    _current = _previous;
    if (!_current) ResetStatics();
}

namespace {

// Units a failed run took out of their libraries: kept alive, since names bound at analysis
// may still lead into them.
Array &RetiredUnits()
{
    static Array *units = new Array(4);
    return *units;
}

} // namespace

namespace {
unsigned s_keep_units_as_written = 0;
}

void VeriStaticElaborator::KeepUnitsAsWritten(unsigned on) { s_keep_units_as_written = on; }

void VeriStaticElaborator::KeepBeforeWalk(VeriModule *unit)
{
    const Array *params = unit ? unit->GetParameters() : nullptr;
    if (s_keep_units_as_written && params && params->Size() && unit->GetLibrary() && !IsStaticElabCopy(unit)) {
        if (!_as_written) _as_written = new Map(POINTER_HASH, 8);
        VeriMapForCopy map(POINTER_HASH, 2);
        VeriModule *copy = _as_written->GetItem(unit) ? nullptr : unit->CopyUnit(map);
        if (copy) {
            copy->SetLibrary(unit->GetLibrary());
            _as_written->Insert(unit, copy);
        }
    }
    if (!unit || !unit->GetLibrary() || unit->IsPackage() || IsStaticElabCopy(unit)) return;
    if (_before_walk && _before_walk->GetItem(unit)) return;
    const Array *items = unit->GetItems();
    unsigned rewritten = 0;
    for (unsigned i = 0; items && i < items->Size() && !rewritten; i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        rewritten = item && (item->IsGenerateConstruct() || item->IsGenerateFor() || item->IsGenerateConditional() ||
                             item->IsGenerateBlock() || item->IsGenvarDecl());
    }
    if (!_before_walk) _before_walk = new Map(POINTER_HASH, 8);
    // A unit a directive already put an instance into is left as it is (null).
    for (unsigned i = 0; rewritten && _bound_items && i + 1 < _bound_items->Size(); i += 2)
        if (_bound_items->At(i) == unit) rewritten = 0;
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriModule *copy = rewritten ? unit->CopyUnit(map) : nullptr;
    if (copy) copy->SetLibrary(unit->GetLibrary());
    _before_walk->Insert(unit, copy);
}

void VeriStaticElaborator::RestoreInPlaceUnits(unsigned failed)
{
    MapIterator kept;
    for (kept.First(_before_walk); MapItem *item = kept.Item(); kept.Next()) {
        VeriModule *unit = static_cast<VeriModule *>(item->Key());
        VeriModule *copy = static_cast<VeriModule *>(item->Value());
        if (!copy) continue;
        VeriLibrary *library = failed && _elaborated && _elaborated->Get(unit) ? unit->GetLibrary() : nullptr;
        MapIterator units;
        for (units.First(library ? library->GetModuleTable() : nullptr); MapItem *entry = units.Item(); units.Next()) {
            if (entry->Value() != unit) continue;
            // The copy takes the unit's place (and its position in the library's order).
            units.SetValue(copy);
            RetiredUnits().InsertLast(unit);
            copy = nullptr;
            break;
        }
        delete copy;
    }
    delete _before_walk;
    _before_walk = nullptr;
}

void VeriStaticElaborator::ResetStatics()
{
    _instance_depth = 0;
    _depth_limit = 50;
    VeriPseudoTreeNode::_verilog_node_made = 0;
    VeriNode::_static_elab_mode = s_mode_before;
}

// The tree and the tables that record it: every node set and every top node.
void VeriStaticElaborator::ClearTables()
{
    MapIterator sets;
    for (sets.First(_mod_map_tab); MapItem *item = sets.Item(); sets.Next()) delete static_cast<Set *>(item->Value());
    if (_mod_map_tab) _mod_map_tab->Reset();
    for (Map *table : {_vhdl_unit_nodes, _vhdl_scope_nodes}) {
        for (sets.First(table); MapItem *item = sets.Item(); sets.Next()) delete static_cast<Set *>(item->Value());
        if (table) table->Reset();
    }
    for (unsigned i = 0; _top_nodes && i < _top_nodes->Size(); i++) delete static_cast<VeriPseudoTreeNode *>(_top_nodes->At(i));
    if (_top_nodes) _top_nodes->Reset();
    // The nodes VHDL names reached went with the trees.
    if (_vhdl_name_nodes) _vhdl_name_nodes->Reset();
    if (_vhdl_name_units) _vhdl_name_units->Reset();
    if (_leaf_units) _leaf_units->Reset();
    ForgetUnknownUnits();
    _current_node = nullptr;
}

void VeriStaticElaborator::ForgetUnknownUnits()
{
    SetIterator names;
    for (names.First(_unknown_units); SetItem *item = names.Item(); names.Next()) Strings::free(static_cast<char *>(item->Key()));
    if (_unknown_units) _unknown_units->Reset();
}

// ---- Tops ----

namespace {

// The names of the unit's interface ports (named interfaces, modports and generic ones),
// comma separated; null for none.
char *InterfacePortNames(const VeriModule *unit)
{
    char *names = nullptr;
    const Array *ports = unit->GetPorts();
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        if (!port || !port->Name() || !elab_interface::IsInterfacePort(port)) continue;
        char *longer = names ? Strings::concat(names, ", ", port->Name()) : Strings::dup(port->Name());
        Strings::free(names);
        names = longer;
    }
    return names;
}

} // namespace

Array *VeriStaticElaborator::CollectTopUnits(const Array *tops) const
{
    const int generic_only = RuntimeVariables::GetInt("veri_elaborate_top_level_modules_having_interface_ports");
    Array *result = nullptr;
    for (unsigned i = 0; tops && i < tops->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(tops->At(i));
        if (!unit) continue;
        const char *keyword = VeriNode::PrintToken(unit->GetKeyword());
        char *ports = generic_only ? (unit->HasGenericInterfacePorts(1, nullptr) ? unit->GetGenericInterfacePortNames(1, nullptr, nullptr) : nullptr)
                                   : InterfacePortNames(unit);
        if (ports) {
            const VeriIdDef *id = unit->GetId();
            const VeriTreeNode *at = id ? static_cast<const VeriTreeNode *>(id) : unit;
            if (generic_only)
                at->Warning("%s '%s' having generic interface port(s) (%s) cannot be elaborated by itself", keyword ? keyword : "module",
                            unit->Name() ? unit->Name() : "", ports);
            else
                at->Warning("%s '%s' having interface port(s) (%s) cannot be elaborated by itself", keyword ? keyword : "module",
                            unit->Name() ? unit->Name() : "", ports);
            Strings::free(ports);
            continue;
        }
        if (!result) result = new Array(tops->Size());
        result->InsertLast(unit);
    }
    return result;
}

unsigned VeriStaticElaborator::PrepareTopUnits()
{
    Set seen(POINTER_HASH, 4);
    for (unsigned i = 0; _top_mods && i < _top_mods->Size();) {
        VeriModule *unit = static_cast<VeriModule *>(_top_mods->At(i));
        if (seen.Get(unit)) {
            const char *name = unit->Name() ? unit->Name() : "";
            unit->Warning("top-level design unit '%s' was specified more than once; ignoring '%s' of library '%s'", name, name,
                          LibraryName(unit));
            _top_mods->Remove(i);
            continue;
        }
        seen.Insert(unit);
        i++;
    }
    // A configuration stands for its design tops, under its rules.
    if (!ExpandConfigurationTops()) return 0;
    const int default_suffix = RuntimeVariables::GetInt("veri_copy_top_before_static_elab");
    for (unsigned i = 0; _top_mods && i < _top_mods->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(_top_mods->At(i));
        if (const VeriIdDef *id = unit->GetId()) {
            char *name = Strings::concat(unit->Name() ? unit->Name() : "", default_suffix ? "_default" : "");
            id->Info("compiling module '%s'", name);
            Strings::free(name);
        }
        if (MessagePrinter::ErrorCount()) return 0;
    }
    // The tops' override values: a top whose values change is elaborated in its copy.
    for (unsigned i = 0; _top_mods && i < _top_mods->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(_top_mods->At(i));
        _top_mods->Insert(i, UnitForTopAt(i, unit));
        if (MessagePrinter::ErrorCount()) return 0;
    }
    return 1;
}

// ---- Phases ----

VeriPseudoTreeNode *VeriStaticElaborator::CreateTopNodes(VeriModule *top)
{
    if (!top) return nullptr;
    VeriPseudoTreeNode *node = new VeriPseudoTreeNode(top, top->Name(), nullptr);
    WalkUnit(node);
    return node;
}

void VeriStaticElaborator::ForgetVhdlNodesBelow(const VeriPseudoTreeNode *node)
{
    Array pending(4);
    for (unsigned i = 0; i < node->ChildCount(); i++) pending.InsertLast(node->GetChild(i));
    while (pending.Size()) {
        const VeriPseudoTreeNode *below = static_cast<const VeriPseudoTreeNode *>(pending.RemoveLast());
        for (unsigned i = 0; i < below->ChildCount(); i++) pending.InsertLast(below->GetChild(i));
        if (!below->IsVhdlNode()) continue;
        const VeriVhdlNode *vhdl = static_cast<const VeriVhdlNode *>(below);
        Map *table = vhdl->IsDesignUnitNode() ? _vhdl_unit_nodes : _vhdl_scope_nodes;
        const void *key = vhdl->IsDesignUnitNode() ? static_cast<const void *>(vhdl->GetVhdlUnit()) : vhdl->GetVhdlScope();
        Set *nodes = static_cast<Set *>(table->GetValue(key));
        if (nodes) nodes->Remove(vhdl);
    }
}

unsigned VeriStaticElaborator::RebuildBelowVhdlNodes()
{
    for (unsigned round = 0;; round++) {
        MapIterator sets;
        for (sets.First(_mod_map_tab); MapItem *item = sets.Item(); sets.Next()) delete static_cast<Set *>(item->Value());
        _mod_map_tab->Reset();
        _leaf_units->Reset();
        ForgetUnknownUnits();
        _stopped = 0;
        _defparam_late = 0;
        // Down through the VHDL nodes; each Verilog node met is walked anew.
        Array pending(4);
        for (unsigned i = _top_nodes->Size(); i-- > 0;) pending.InsertLast(_top_nodes->At(i));
        while (pending.Size()) {
            VeriPseudoTreeNode *node = static_cast<VeriPseudoTreeNode *>(pending.RemoveLast());
            if (node->IsVhdlNode()) {
                for (unsigned i = node->ChildCount(); i-- > 0;) pending.InsertLast(node->GetChild(i));
                continue;
            }
            if (!node->GetUnit()) continue;
            ForgetVhdlNodesBelow(node);
            node->ClearChildren();
            _instance_depth = node->GetDepth();
            WalkUnit(node);
            _instance_depth = 0;
            if (MessagePrinter::ErrorCount()) return 0;
        }
        if (!_defparam_late || round == kPassLimit) return 1;
    }
}

unsigned VeriStaticElaborator::BuildPseudoTree()
{
    // Below a VHDL top the VHDL side made the nodes: the Verilog ones are walked again.
    if (_vhdl_top_unit) return RebuildBelowVhdlNodes();
    // A defparam met after the instance it reaches was placed builds the tree again, now with
    // the record known (each round knows more records; they are bounded by the design).
    for (unsigned round = 0;; round++) {
        ClearTables();
        _stopped = 0;
        _defparam_late = 0;
        for (unsigned i = 0; _top_mods && i < _top_mods->Size(); i++) {
            SetConfigScope(TopConfigScope(i));
            VeriPseudoTreeNode *node = CreateTopNodes(static_cast<VeriModule *>(_top_mods->At(i)));
            SetConfigScope(nullptr);
            if (node) _top_nodes->InsertLast(node);
            if (MessagePrinter::ErrorCount()) return 0;
        }
        // The directives of the compilation units are known once the tops have their nodes
        // (the first round only: a directive is taken once).
        if (!round) RegisterCompilationUnitBinds();
        if (MessagePrinter::ErrorCount()) return 0;
        if (!_defparam_late || round == kPassLimit) return 1;
        // Defparams of a top's own parameters choose its unit again.
        for (unsigned i = 0; _top_mods && i < _top_mods->Size(); i++) {
            VeriModule *base = BaseOf(static_cast<VeriModule *>(_top_mods->At(i)));
            if (!base || !base->Name() || !_defparams || !_defparams->GetValue(base->Name())) continue;
            _top_mods->Insert(i, UnitForTopAt(i, base));
            if (MessagePrinter::ErrorCount()) return 0;
        }
    }
}

unsigned VeriStaticElaborator::ElaborateUnit(VeriModule *unit, VeriPseudoTreeNode *node)
{
    const unsigned errors_before = MessagePrinter::ErrorCount();
    VeriPseudoTreeNode *saved_node = _current_node;
    _current_node = node;
    // The unit as analysed stays at hand for the copies of other value sets.
    KeepPristine(unit);
    node->RegisterParameterValues();
    CheckParameterValueRanges(unit->LocalScope());
    if (CopyMayHold(unit, kEnums, HoldsEnums)) CheckEnumValues(unit);
    // A typedef, variable or net whose type holds a packed union of members of different sizes.
    const Array *declared = unit->GetItems();
    for (unsigned i = 0; declared && i < declared->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(declared->At(i));
        if (!item || !item->IsDataDecl() || item->IsParameterDecl() || item->IsLocalparamDecl() || item->IsSpecparamDecl())
            continue;
        if (elab_util::HoldsUnevenPackedUnion(item->GetDataType(), 0, unit->GetId()))
            item->Error("packed union contains members of different size");
    }
    VeriGenerateElaborator::StartCopyBudget();
    DesignStack::PushModule(LibraryName(unit)[0] ? LibraryName(unit) : "work", unit->Name(), unit->GetLinefile(), 1);
    Array nodes(1);
    nodes.InsertLast(node);
    ElaborateItemUnderNodes(unit, &nodes);
    // With every generate expanded the genvars have no use left (after an error a construct
    // may remain that still refers to them).
    Array *items = unit->GetItems();
    const unsigned expanded = MessagePrinter::ErrorCount() == errors_before;
    for (unsigned i = expanded && items ? items->Size() : 0; i-- > 0;) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && item->IsGenvarDecl()) unit->ReplaceChildModuleItem(item, nullptr, 1);
    }
    DesignStack::PopModule();
    node->RestoreParameterValues();
    _current_node = saved_node;
    return expanded;
}

namespace {

// The unit's items and, for each module instantiation, its instances, in order.
void ShapeOf(const VeriModule *unit, Array *shape)
{
    shape->Reset();
    const Array *items = unit ? unit->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        shape->InsertLast(item);
        const Array *instances = item && item->GetClassId() == ID_VeriModuleInstantiation ? item->GetInstances() : nullptr;
        for (unsigned j = 0; instances && j < instances->Size(); j++) shape->InsertLast(instances->At(j));
    }
}

unsigned SameShape(const VeriModule *unit, const Array &before)
{
    const Array *items = unit ? unit->GetItems() : nullptr;
    unsigned at = 0;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (at >= before.Size() || before.At(at++) != item) return 0;
        const Array *instances = item && item->GetClassId() == ID_VeriModuleInstantiation ? item->GetInstances() : nullptr;
        for (unsigned j = 0; instances && j < instances->Size(); j++)
            if (at >= before.Size() || before.At(at++) != instances->At(j)) return 0;
    }
    return at == before.Size();
}

} // namespace

unsigned VeriStaticElaborator::ProcessHierarchy()
{
    for (unsigned pass = 0;; pass++) {
        if (pass == kPassLimit) {
            const VeriModule *first = _top_mods && _top_mods->Size() ? static_cast<const VeriModule *>(_top_mods->At(0)) : nullptr;
            if (first) first->Error("loop count limit of %d exceeded; condition is never false", (int)kPassLimit);
            return 0;
        }
        // The units not elaborated yet, in the order the walk met them (pairs: the unit, its
        // first node).
        Array pending(4);
        unsigned settled = HasSettledSetting();
        for (unsigned i = 0; i < _used_units->Size(); i++) {
            VeriModule *unit = static_cast<VeriModule *>(_used_units->At(i));
            if (_elaborated->Get(unit) || unit->IsPrimitive()) continue;
            const Set *nodes = static_cast<const Set *>(_mod_map_tab->GetValue(unit));
            if (!nodes || !nodes->Size()) continue;
            pending.InsertLast(unit);
            pending.InsertLast(nodes->GetAt(0));
        }
        if (!pending.Size()) return 1;
        // A settled design whose elaboration leaves every unit's items and instances as they
        // were would get the same tree again: only the connection checks that wait for the
        // elaborated parents are left to do. In a settled design a unit's elaboration changes
        // its own items only (nothing in it expands, breaks up or binds into another unit), so
        // each unit's items are checked right before its own elaboration and compared and
        // checked again right after it, while they are at hand; the units not elaborated here
        // are checked once all are.
        Array shape(settled ? 16 : 1);
        for (unsigned i = 0; i + 1 < pending.Size(); i += 2) {
            VeriModule *unit = static_cast<VeriModule *>(pending.At(i));
            _elaborated->Insert(unit);
            if (settled) settled = IsSettledUnit(unit);
            if (settled) ShapeOf(unit, &shape);
            ElaborateUnit(unit, static_cast<VeriPseudoTreeNode *>(pending.At(i + 1)));
            if (MessagePrinter::ErrorCount()) return 0;
            if (settled) settled = SameShape(unit, shape) && IsSettledUnit(unit);
        }
        // The setting, and the units used but not elaborated in this pass (the pending ones
        // are the used units in the same order).
        if (settled) settled = HasSettledSetting();
        for (unsigned u = 0, p = 0; settled && u < _used_units->Size(); u++) {
            const VeriModule *unit = static_cast<const VeriModule *>(_used_units->At(u));
            if (p < pending.Size() && pending.At(p) == unit) p += 2;
            else settled = IsSettledUnit(unit);
        }
        if (settled) {
            CheckConnectionsOfTree();
            return MessagePrinter::ErrorCount() ? 0 : 1;
        }
        // What expansion made (generated instances, broken arrays) joins the tree.
        if (!BuildPseudoTree()) return 0;
    }
}

unsigned VeriStaticElaborator::Run()
{
    if (!PrepareTopUnits()) return 0;
    if (!_top_mods || !_top_mods->Size()) {
        MessagePrinter::Emit(MESSAGE_ERROR, VeriNode::GetMessageId("no top level module/unit found, elaboration aborted"), 0,
                             "no top level module/unit found, elaboration aborted");
        return 0;
    }
    if (BuildPseudoTree()) ProcessHierarchy();
    return Finish();
}

unsigned VeriStaticElaborator::RunFromVhdl()
{
    // Without a Verilog node there is nothing to elaborate and nothing to clean up.
    if (!VeriPseudoTreeNode::_verilog_node_made) return 1;
    if (BuildPseudoTree()) ProcessHierarchy();
    return Finish();
}

unsigned VeriStaticElaborator::Finish()
{
    VeriGenerateElaborator::ForgetDesignLoopReads();
    if (!MessagePrinter::ErrorCount() && RuntimeVariables::GetInt("veri_print_hierarchy_during_static_elab")) {
        // The tree is no note of the last message: a warning dropped by its type (an unknown
        // unit's, say) does not take the tree with it.
        MessagePrinter::EndNotes();
        MessagePrinter::Emit(MESSAGE_INFO, nullptr, 0, "Printing full hierarchy\n");
        for (unsigned i = 0; i < _top_nodes->Size(); i++)
            static_cast<const VeriPseudoTreeNode *>(_top_nodes->At(i))->PrintHierarchy(nullptr, 0);
        MessagePrinter::Emit(MESSAGE_INFO, nullptr, 0, "\n");
    }
    if (!MessagePrinter::ErrorCount()) ReportUnusedConfigRules();
    FinishBinds(MessagePrinter::ErrorCount() ? 0 : 1);
    FinishDefparams(MessagePrinter::ErrorCount() ? 0 : 1);
    if (!MessagePrinter::ErrorCount()) ExpandInterfaceArrayPorts();
    // The name passes add no node and change no node's unit: they share one list of units.
    Array units(8);
    if (!MessagePrinter::ErrorCount()) GetDesignUnits(&units);
    if (!MessagePrinter::ErrorCount()) CheckUpwardTaskNames(0, units);
    if (!MessagePrinter::ErrorCount()) BindHierarchicalNames(units);
    if (!MessagePrinter::ErrorCount()) CheckUpwardTaskNames(1, units);
    if (!MessagePrinter::ErrorCount()) ReplaceConstExprs();
    if (!MessagePrinter::ErrorCount()) SpecialiseClasses();
    const unsigned ok = MessagePrinter::ErrorCount() ? 0 : 1;
    // The VHDL entities below Verilog instances name the units their walks chose.
    VeriVhdlNode::FinishVhdlEntityWalks(ok);
    // A failed run leaves no copy: nothing of the run is used any more.
    if (!ok) {
        ClearTables();
        _used_units->Reset();
        _used_set->Reset();
    }
    FinishCopies(ok);
    // The library units elaborated in place return to what they were before the run.
    RestoreInPlaceUnits(!ok);
    return ok;
}

void VeriStaticElaborator::GetTopModules(Array *out) const
{
    for (unsigned i = 0; out && _top_nodes && i < _top_nodes->Size(); i++) {
        VeriModule *unit = static_cast<const VeriPseudoTreeNode *>(_top_nodes->At(i))->GetUnit();
        if (unit && !unit->IsPackage() && !unit->IsCompilationUnit() && !unit->IsInterface()) out->InsertLast(unit);
    }
}

unsigned VeriStaticElaborator::ElaborateUnitUnderNode(VeriPseudoTreeNode *node, VeriModule *unit, Map *overrides,
                                                      Array *top_units, const char *instance_name)
{
    if (!unit) return 1;
    const unsigned errors_before = MessagePrinter::ErrorCount();
    if (const VeriIdDef *id = unit->GetId()) id->Info("compiling module '%s'", unit->Name() ? unit->Name() : "");
    // The values given choose the unit: the unit itself, or its copy for that value set.
    VeriModule *target = unit;
    if (overrides && overrides->Size()) {
        Map *saved_overrides = _top_param_overrides;
        _top_param_overrides = overrides;
        _unit_below_vhdl = 1;
        target = UnitForTop(unit);
        _unit_below_vhdl = 0;
        _top_param_overrides = saved_overrides;
        if (!target || MessagePrinter::ErrorCount() != errors_before) return 0;
    }
    const char *name = instance_name ? instance_name : _vhdl_instance_label ? _vhdl_instance_label : unit->Name();
    VeriPseudoTreeNode *own = node ? node->FindChild(name) : nullptr;
    if (!own) {
        own = new VeriPseudoTreeNode(target, name, node);
        if (!node) _top_nodes->InsertLast(own);
    }
    VeriPseudoTreeNode *saved_node = _current_node;
    _instance_depth++;
    WalkUnit(own);
    _instance_depth--;
    if (MessagePrinter::ErrorCount() == errors_before && !_elaborated->Get(target)) {
        _elaborated->Insert(target);
        ElaborateUnit(target, own);
    }
    _current_node = saved_node;
    if (top_units) top_units->InsertLast(own->GetUnit() ? own->GetUnit() : target);
    return MessagePrinter::ErrorCount() == errors_before ? 1 : 0;
}

unsigned VeriStaticElaborator::ElaborateItemUnderNodes(VeriModuleItem *container, Array *nodes)
{
    Array *items = container ? container->GetItems() : nullptr;
    if (!items) return 1;
    const VeriPseudoTreeNode *node = nodes && nodes->Size() ? static_cast<VeriPseudoTreeNode *>(nodes->At(0)) : nullptr;
    const unsigned saved_depth = _instance_depth;
    _instance_depth = node ? node->GetDepth() : 0;
    unsigned ok = 1;
    // The items in their live order: an item that is replaced leaves a null place followed by
    // what it produced, which is elaborated next (the instance arrays of generated code
    // break up; generated items hold no generate construct any more).
    for (unsigned i = 0; i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && !item->StaticElaborateItem(container, container->GetLibrary(), nodes, nullptr, nullptr, nullptr)) ok = 0;
    }
    // Null places left by replaced items go.
    for (unsigned i = items->Size(); i-- > 0;)
        if (!items->At(i)) items->Remove(i);
    _instance_depth = saved_depth;
    return ok;
}

// ---- The unit's entry ----

unsigned VeriModule::StaticElaborate(Map *overrides, Array *top_units, unsigned, unsigned *unique_out)
{
    if (unique_out) *unique_out = 0;
    // Inside a running elaboration the unit is elaborated below its current node; the
    // elaborator in force belongs to its maker.
    if (VeriStaticElaborator *current = VeriStaticElaborator::GetCurrent()) {
        VeriPseudoTreeNode *node = current->GetCurrentNode();
        Array units(1);
        const unsigned ok = current->ElaborateUnitUnderNode(node, this, overrides, &units, nullptr);
        VeriModule *unit = units.Size() ? static_cast<VeriModule *>(units.At(units.Size() - 1)) : nullptr;
        // Below a VHDL node a copy makes the VHDL unit depend on its instance path.
        if (unique_out && node && node->IsVhdlNode() && unit && current->IsStaticElabCopy(unit)) *unique_out = 1;
        if (top_units && unit) top_units->InsertLast(unit);
        return ok;
    }
    VeriStaticElaborator elaborator(this, overrides);
    const unsigned ok = elaborator.Run();
    elaborator.GetTopModules(top_units);
    return ok;
}

// ---- Packages a design uses ----

namespace {

// The package a name's identifier belongs to: the package itself, or the package whose
// scope (or a scope inside it) declares it; null for any other.
VeriModule *PackageOf(const VeriIdDef *id)
{
    if (!id) return nullptr;
    if (VeriModule *unit = id->GetModule()) return unit->IsPackage() && !unit->IsCompilationUnit() ? unit : nullptr;
    for (const VeriScope *scope = id->GetDeclaringScope(); scope; scope = scope->Upper()) {
        const VeriIdDef *owner = scope->Owner();
        VeriModule *unit = owner ? owner->GetModule() : nullptr;
        if (unit) return unit->IsPackage() && !unit->IsCompilationUnit() ? unit : nullptr;
    }
    return nullptr;
}

class PackageUses : public VeriVisitor {
public:
    PackageUses(Set *seen, Array *found) : _seen(seen), _found(found) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        Note(node.GetId());
        VeriVisitor::VisitIdRef(node);
    }
    void VisitTypeRef(VeriTypeRef &node) override
    {
        Note(node.GetId());
        VeriVisitor::VisitTypeRef(node);
    }
    void VisitScopeName(VeriScopeName &node) override
    {
        Note(node.GetId());
        // An import names its package by the prefix (pk::*), bound or not.
        const VeriExpression *prefix = node.GetPrefix();
        if (prefix && !prefix->GetId() && prefix->GetName() && library) {
            VeriModule *unit = library->GetModule(prefix->GetName(), 1, 0);
            if (unit && unit->IsPackage() && unit->GetId()) Note(unit->GetId());
        }
        VeriVisitor::VisitScopeName(node);
    }
    VeriLibrary *library = nullptr;  // where unbound package names are looked up

private:
    void Note(const VeriIdDef *id)
    {
        VeriModule *package = PackageOf(id);
        if (!package || _seen->Get(package)) return;
        _seen->Insert(package);
        _found->InsertLast(package);
    }
    Set *_seen;
    Array *_found;
};

} // namespace

unsigned VeriStaticElaborator::NamesPackages(VeriModule *unit)
{
    Set seen(POINTER_HASH, 2);
    Array found(2);
    PackageUses uses(&seen, &found);
    uses.library = unit->GetLibrary();
    unit->Accept(uses);
    return found.Size() ? 1 : 0;
}

void VeriStaticElaborator::GetUsedPackages(const Array *units, Array *out)
{
    if (!out) return;
    Set seen(POINTER_HASH, 8);
    Array found(8);
    PackageUses uses(&seen, &found);
    for (unsigned i = 0; units && i < units->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units->At(i));
        if (!unit) continue;
        uses.library = unit->GetLibrary();
        unit->Accept(uses);
    }
    // Packages use packages: each found one is walked once.
    for (unsigned i = 0; i < found.Size(); i++) {
        VeriModule *package = static_cast<VeriModule *>(found.At(i));
        uses.library = package->GetLibrary();
        package->Accept(uses);
    }
    for (unsigned i = 0; i < found.Size(); i++) out->InsertLast(found.At(i));
}
