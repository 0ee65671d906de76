// Nodes of VHDL units in the static-elaboration instance tree: construction, copy, the
// defparam values given to the unit's generics, what the node answers about its unit, and
// the design-stack guards for entering a VHDL unit.
#include <cstring>

#include "DesignStack.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriStaticElaborator.h"
// Inline accessors of the VHDL objects only: this library does not link the VHDL reader.
#include "../vhdl/VhdlIdDef.h"
#include "../vhdl/VhdlLibrary.h"
#include "../vhdl/VhdlScope.h"
#include "../vhdl/VhdlUnits.h"
#include "../vhdl/vhdl_file.h"
#include "veri_file.h"

VeriVhdlNode::VeriVhdlNode(VhdlDesignUnit *design_unit, VhdlScope *scope, const char *name, VeriPseudoTreeNode *parent,
                           const char *architecture)
    : VeriPseudoTreeNode(nullptr, name, parent), _vhdl_unit(design_unit),
      _vhdl_scope(design_unit ? design_unit->LocalScope() : scope), _architecture(architecture ? Strings::dup(architecture) : nullptr),
      _vhdl_flags(design_unit ? VHDL_DESIGN_UNIT : 0u)
{
}

VeriVhdlNode::~VeriVhdlNode()
{
    Strings::free(_architecture);
    MapIterator it;
    for (it.First(_generic_defparams); MapItem *item = it.Item(); it.Next())
        delete static_cast<VeriExpression *>(const_cast<void *>(item->Value()));
    delete _generic_defparams;
}

VeriVhdlNode *VeriVhdlNode::Copy(VeriPseudoTreeNode *parent, Map *node_map, const char *name) const
{
    VeriVhdlNode *copy = new VeriVhdlNode(_vhdl_unit, _vhdl_scope, name ? name : GetName(), parent, _architecture);
    copy->_vhdl_flags = _vhdl_flags & (VHDL_ELABORATED | VHDL_DESIGN_UNIT);
    MapIterator it;
    for (it.First(_generic_defparams); MapItem *item = it.Item(); it.Next()) {
        const VeriExpression *value = static_cast<const VeriExpression *>(item->Value());
        if (!value) continue;
        // Each value through a map of its own: the copies share no identifier table.
        VeriMapForCopy id_map(POINTER_HASH, 2);
        if (!copy->_generic_defparams) copy->_generic_defparams = new Map(POINTER_HASH, 4);
        copy->_generic_defparams->Insert(item->Key(), value->CopyExpr(id_map));
    }
    if (node_map) node_map->Insert(this, copy, 1);
    if (VeriStaticElaborator *elaborator = VeriStaticElaborator::GetCurrent()) elaborator->RegisterVhdlNode(copy);
    return copy;
}

const VeriExpression *VeriVhdlNode::GetDefparamValue(const VhdlIdDef *generic) const
{
    return _generic_defparams && generic ? static_cast<const VeriExpression *>(_generic_defparams->GetValue(generic)) : nullptr;
}

unsigned VeriVhdlNode::DefparamCount() const { return _generic_defparams ? _generic_defparams->Size() : 0; }

const char *VeriVhdlNode::GetUnitName() const
{
    const VhdlIdDef *owner = _vhdl_scope ? _vhdl_scope->GetOwner() : nullptr;
    if (!owner && _vhdl_unit) owner = _vhdl_unit->Id();
    return owner ? owner->Name() : nullptr;
}

VhdlPrimaryUnit *VeriVhdlNode::GetVhdlPrimaryUnit() const
{
    if (_vhdl_unit && _vhdl_unit->IsPrimaryUnit()) return _vhdl_unit->AsPrimaryUnit();
    const VhdlIdDef *owner = _vhdl_scope ? _vhdl_scope->GetOwner() : nullptr;
    return owner && owner->IsDesignUnit() ? owner->GetPrimaryUnit() : nullptr;
}

bool VeriVhdlNode::IsBlackBox() const
{
    // Only a unit Verilog instantiated is a black box here; a unit VHDL reached is VHDL's.
    const VhdlPrimaryUnit *primary = GetVhdlPrimaryUnit();
    if (!primary || !IsDesignUnitNode()) return false;
    return primary->IsBlackBox() || (primary->Id() && vhdl_file::IsUserBlackBox(primary->Id()->Name()));
}

bool VeriVhdlNode::IsVhdlUnitFlag3() const
{
    const VhdlPrimaryUnit *primary = GetVhdlPrimaryUnit();
    return primary && (primary->GetFlags() & VHDL_UNIT_PATH_DEPENDENT) != 0;
}

bool VeriVhdlNode::BindVhdlUnit(VhdlDesignUnit *unit, Map *table)
{
    if (!unit) return false;
    _vhdl_unit = unit;
    _vhdl_scope = unit->LocalScope();
    if (!table) return true;
    Set *nodes = static_cast<Set *>(table->GetValue(unit));
    if (!nodes) {
        nodes = new Set(POINTER_HASH, 2);
        table->Insert(unit, nodes);
    }
    nodes->Insert(this);
    return true;
}

bool VeriVhdlNode::ApplyVhdlDefparam(const VhdlIdDef *generic, const VeriExpression *value)
{
    if (!generic || !value) return false;
    if (!_generic_defparams) _generic_defparams = new Map(POINTER_HASH, 4);
    VeriMapForCopy id_map(POINTER_HASH, 2);
    VeriExpression *copy = value->CopyExpr(id_map);
    delete static_cast<VeriExpression *>(_generic_defparams->GetValue(generic));
    _generic_defparams->Insert(generic, copy, 1);
    // The unit was elaborated with the values it had then: this one would change nothing.
    if (IsVhdlElaborated()) {
        value->Warning("cross-language complex defparam is not supported yet");
        return false;
    }
    return true;
}

void VeriVhdlNode::SetArchitectureName(const char *name)
{
    if (!name) return;
    char *copy = Strings::dup(name);
    Strings::free(_architecture);
    _architecture = copy;
}

// ---- Services for VHDL elaboration ----

namespace {

// A copy of the subtree of the node (the node included) below the parent, its root under the
// name (its own when null) and without instance when drop_instance is set; every node copied
// joins the elaborator's tables. The subtree is walked with a stack of its own.
VeriPseudoTreeNode *CopySubtree(const VeriPseudoTreeNode *from, VeriPseudoTreeNode *parent, const char *name,
                                bool drop_instance, Map *unit_nodes)
{
    VeriPseudoTreeNode *root = nullptr;
    Array pending(8);  // pairs: the node to copy, the copy's parent
    pending.InsertLast(const_cast<VeriPseudoTreeNode *>(from));
    pending.InsertLast(parent);
    while (pending.Size()) {
        VeriPseudoTreeNode *under = static_cast<VeriPseudoTreeNode *>(pending.RemoveLast());
        const VeriPseudoTreeNode *source = static_cast<const VeriPseudoTreeNode *>(pending.RemoveLast());
        const bool is_root = !root;
        const char *copy_name = is_root && name ? name : source->GetName();
        VeriPseudoTreeNode *copy = nullptr;
        if (source->IsVhdlNode()) {
            copy = static_cast<const VeriVhdlNode *>(source)->Copy(under, nullptr, copy_name);
        } else {
            copy = new VeriPseudoTreeNode(source->GetUnit(), copy_name, under, is_root && drop_instance ? nullptr : source->GetInstance());
            if (VeriModule *unit = copy->GetUnit()) {
                Set *nodes = static_cast<Set *>(unit_nodes->GetValue(unit));
                if (!nodes) {
                    nodes = new Set(POINTER_HASH, 2);
                    unit_nodes->Insert(unit, nodes);
                }
                nodes->Insert(copy);
            }
        }
        if (is_root) root = copy;
        // Children pushed last first: they are copied, and so placed, in their order.
        for (unsigned i = source->ChildCount(); i-- > 0;) {
            pending.InsertLast(source->GetChild(i));
            pending.InsertLast(copy);
        }
    }
    return root;
}

} // namespace

VeriPseudoTreeNode *VeriStaticElaborator::CopyTreeForVhdlUnit(const VhdlDesignUnit *unit)
{
    if (!unit || !_current_node || !_current_node->IsVhdlNode()) return nullptr;
    VeriVhdlNode *current = static_cast<VeriVhdlNode *>(_current_node);
    const Set *nodes = GetVhdlUnitNodes(unit);
    SetIterator it;
    if (current->GetVhdlUnit() == unit) {
        if (!nodes) return nullptr;
        // Another node of the unit has the tree already: its children are copied here.
        for (it.First(nodes); SetItem *item = it.Item(); it.Next()) {
            const VeriPseudoTreeNode *other = static_cast<const VeriPseudoTreeNode *>(item->Key());
            if (other == current || !other->ChildCount()) continue;
            const unsigned count = other->ChildCount();
            for (unsigned i = 0; i < count; i++) CopySubtree(other->GetChild(i), current, nullptr, false, _mod_map_tab);
            return current;
        }
        return nullptr;
    }
    // A unit converted from Verilog has the nodes of its Verilog unit (of its name, in the
    // Verilog library of its library's name).
    if (unit->GetFlags() & VHDL_UNIT_FROM_VERILOG) {
        const VhdlLibrary *library = unit->GetOwningLibrary();
        const VhdlIdDef *id = unit->Id();
        VeriModule *module = library && library->Name() && id && id->Name() ? veri_file::GetModule(id->Name(), 0, library->Name()) : nullptr;
        nodes = module && _mod_map_tab ? static_cast<const Set *>(_mod_map_tab->GetValue(module)) : nullptr;
    }
    if (!nodes) return nullptr;
    it.First(nodes);
    const VeriPseudoTreeNode *first = it.Item() ? static_cast<const VeriPseudoTreeNode *>(it.Item()->Key()) : nullptr;
    if (!first) return nullptr;
    // Copying a node into its own subtree would never end.
    for (const VeriPseudoTreeNode *up = current; up; up = up->GetParent())
        if (up == first) return nullptr;
    return CopySubtree(first, current, _vhdl_instance_label, true, _mod_map_tab) ? current : nullptr;
}

void VeriStaticElaborator::RecordVhdlNameTarget(const VhdlTreeNode *name, const VhdlScope *scope, VeriPseudoTreeNode *node)
{
    if (!name) return;
    if (!_vhdl_name_nodes) {
        _vhdl_name_nodes = new Map(POINTER_HASH, 4);
        _vhdl_name_units = new Map(POINTER_HASH, 4);
    }
    _vhdl_name_nodes->Insert(name, node, 1);
    const VhdlIdDef *owner = scope ? scope->GetOwner() : nullptr;
    VhdlPrimaryUnit *primary = owner && owner->IsDesignUnit() ? owner->GetPrimaryUnit() : nullptr;
    _vhdl_name_units->Insert(name, primary, 1);
}

VeriPseudoTreeNode *VeriStaticElaborator::GetVhdlNameNode(const VhdlTreeNode *name) const
{
    return _vhdl_name_nodes && name ? static_cast<VeriPseudoTreeNode *>(_vhdl_name_nodes->GetValue(name)) : nullptr;
}

VhdlPrimaryUnit *VeriStaticElaborator::GetVhdlNameUnit(const VhdlTreeNode *name) const
{
    return _vhdl_name_units && name ? static_cast<VhdlPrimaryUnit *>(_vhdl_name_units->GetValue(name)) : nullptr;
}

unsigned VeriModule::IsInstantiatedFromVhdl() const
{
    const VeriLibrary *library = GetLibrary();
    const VeriIdDef *id = GetId();
    if (!library || !id || !Name()) return 0;
    const VhdlPrimaryUnit *unit = veri_file::GetVhdlUnit(library->GetName(), Name(), 0);
    const VhdlIdDef *unit_id = unit ? unit->Id() : nullptr;
    return unit_id && unit_id->IsPackage() && (unit->GetFlags() & VHDL_UNIT_FROM_VERILOG) ? 1 : 0;
}

// ---- Design-stack guards ----

PrimaryUnitInfoNode::PrimaryUnitInfoNode(const char *library, const char *unit, LineFileWord unit_location, unsigned new_level)
{
    DesignStack::PushPrimaryUnit(library, unit, unit_location, new_level);
}

PrimaryUnitInfoNode::~PrimaryUnitInfoNode() { DesignStack::PopPrimaryUnit(); }

SecondaryUnitInfoNode::SecondaryUnitInfoNode(const char *architecture, LineFileWord location) : _pushed(0)
{
    // The secondary unit belongs to the VHDL primary unit's entry on top of the stack.
    const DesignInfo *top = DesignStack::Top();
    if (!top || !top->IsVHDL() || !top->GetPrimaryUnit()) return;
    DesignStack::PushSecondaryUnit(architecture, location);
    _pushed = 1;
}

SecondaryUnitInfoNode::~SecondaryUnitInfoNode()
{
    if (_pushed) DesignStack::PopSecondaryUnit();
}

// ---- VHDL entities instantiated by Verilog units ----

namespace {

VeriVhdlNode::EntityWalk s_entity_walk = nullptr;
VeriVhdlNode::EntityWalksFinish s_entity_walks_finish = nullptr;

} // namespace

void VeriVhdlNode::SetEntityWalk(EntityWalk walk, EntityWalksFinish finish)
{
    s_entity_walk = walk;
    s_entity_walks_finish = finish;
}

namespace {

// The femtoseconds in a time unit of the unit: the number of its time unit (1 when none is
// written) times the unit ("10ns/1ps" gives 10,000,000).
double TimeUnitFemtoseconds(const VeriModule *unit)
{
    char *scale = unit->GetTimeScale();
    const char *p = scale ? scale : "";
    while (*p == ' ' || *p == '\t') p++;
    double number = 0;
    unsigned digits = 0;
    for (; *p >= '0' && *p <= '9'; p++, digits++) number = number * 10 + (*p - '0');
    if (!digits) number = 1;
    while (*p == ' ' || *p == '\t') p++;
    static const struct {
        const char *name;
        double femtoseconds;
    } kUnits[] = {{"fs", 1}, {"ps", 1e3}, {"ns", 1e6}, {"us", 1e9}, {"ms", 1e12}, {"s", 1e15}};
    double per = 1e6;
    for (const auto &unit_entry : kUnits)
        if (std::strncmp(p, unit_entry.name, std::strlen(unit_entry.name)) == 0) {
            per = unit_entry.femtoseconds;
            break;
        }
    Strings::free(scale);
    return number * per;
}

} // namespace

unsigned VeriVhdlNode::WalkVhdlEntityInstance(VeriPseudoTreeNode *parent, VeriIdDef *instance, VeriModuleItem *instantiation)
{
    const char *unit_name = instantiation ? instantiation->GetInstantiatedUnitName() : nullptr;
    if (!s_entity_walk || !parent || !instance || !unit_name) return 0;
    // An instance array is broken into elements before its elements get nodes; a whole one
    // stays what it was.
    if (instance->DimensionCount()) return 0;
    const VeriModule *owner = parent->GetUnit();
    const VeriLibrary *library = owner ? owner->GetLibrary() : nullptr;
    VhdlPrimaryUnit *entity = library ? veri_file::GetVhdlUnit(library->GetName(), unit_name, 0) : nullptr;
    if (!entity) entity = veri_file::GetVhdlUnit(nullptr, unit_name, 0);
    const VhdlIdDef *id = entity ? entity->Id() : nullptr;
    if (!id || (!id->IsEntity() && !id->IsConfiguration())) return 0;
    EntityInstance given;
    given.instantiation = instantiation;
    given.instance_name = instance->Name();
    given.location = instantiation->GetLinefile();
    if (owner) given.time_unit = TimeUnitFemtoseconds(owner);
    unsigned ok = 1;
    const Array *params = instantiation->GetParameterValues();
    for (unsigned i = 0; params && i < params->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(params->At(i));
        if (!element) continue;
        const unsigned named = element->GetClassId() == ID_VeriPortConnect;
        const char *formal = named ? element->GetNamedFormal() : nullptr;
        const VeriExpression *actual = named ? element->GetConnection() : element;
        if (!actual) continue;  // an open value leaves the default
        VeriBaseValue *value = actual->StaticEvaluate(0, nullptr, nullptr, 1);
        if (!value) {
            instantiation->Error("value for parameter '%s' is not constant", formal ? formal : "unknown");
            ok = 0;
            break;
        }
        given.formals.InsertLast(const_cast<char *>(formal));
        given.values.InsertLast(value);
    }
    const Array *connects = instance->GetPortConnects();
    for (unsigned i = 0; ok && connects && i < connects->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(connects->At(i));
        const unsigned named = element && element->GetClassId() == ID_VeriPortConnect;
        const VeriExpression *actual = !element ? nullptr : named ? element->GetConnection() : element;
        const int64_t size = actual && !actual->IsUnsized() ? actual->SizeSign(nullptr, nullptr) : 0;
        given.port_formals.InsertLast(named ? const_cast<char *>(element->GetNamedFormal()) : nullptr);
        given.port_widths.InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(size < 0 ? -size : size)));
    }
    const unsigned walked = ok ? s_entity_walk(entity, given) : 1;
    for (unsigned i = 0; i < given.values.Size(); i++) delete static_cast<VeriBaseValue *>(given.values.At(i));
    return walked;
}

void VeriVhdlNode::FinishVhdlEntityWalks(unsigned ok)
{
    if (s_entity_walks_finish) s_entity_walks_finish(ok);
}
