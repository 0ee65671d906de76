// Pseudo-tree nodes: construction and children, paths, the recursion test, the hierarchy
// print, the parameter values registered for a node, and the nodes of VHDL units.
#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriStaticElaborator.h"
// Inline accessors of the VHDL objects only (names, scopes, libraries): this library does
// not link the VHDL reader.
#include "../vhdl/VhdlIdDef.h"
#include "../vhdl/VhdlLibrary.h"
#include "../vhdl/VhdlScope.h"
#include "../vhdl/VhdlUnits.h"

// Builds and walks the tree of elaborated instances, with Verilog and VHDL nodes side by side.
// Constructing a node with a parent hooks it into that parent, which from then on deletes it;
// walks up follow the parent pointers, and walks down use explicit stacks instead of recursion.
// Registering a node's parameter values swaps the shared parameter value table for one filled from
// its unit, and restoring puts the saved tables back. For VHDL, the elaborator makes the nodes,
// moves its current node to the new one and indexes nodes by design unit or by scope for later
// lookup.
unsigned VeriPseudoTreeNode::_verilog_node_made = 0;

namespace {

// Gives an empty string instead of null, so callers can print or copy the result unchecked. A node
// built with that empty name counts as unnamed and is left out of its parent's name map.
const char *VhdlNameOf(const VhdlIdDef *id) { return id && id->Name() ? id->Name() : ""; }

// The library name of a VHDL design unit ("work" without one).
const char *VhdlLibraryName(const VhdlDesignUnit *unit)
{
    const VhdlLibrary *library = unit ? unit->GetOwningLibrary() : nullptr;
    return library && library->Name() ? library->Name() : "work";
}

} // namespace

// Construction links the node both ways, so the caller must not delete a child that has a parent:
// the destructor does not unlink it, and the parent's lists would keep a dead pointer. The name is
// copied, so the caller keeps its own string.
VeriPseudoTreeNode::VeriPseudoTreeNode(VeriModule *unit, const char *name, VeriPseudoTreeNode *parent,
                                       VeriIdDef *instance)
    : _unit(unit), _name(name ? Strings::dup(name) : nullptr), _parent(parent), _children(2),
      _depth(parent ? parent->_depth + 1 : 0), _instance(instance)
{
    // Shared by all nodes and only ever set here, so one node with a Verilog unit is enough to
    // raise it; nodes built with a null unit leave it alone.
    if (unit) _verilog_node_made = 1;
    if (!parent) return;
    parent->_children.InsertLast(this);
    // An unnamed instance is no child of any name: each has a node of its own.
    if (!_name || !*_name) return;
    if (!parent->_children_by_name) parent->_children_by_name = new Map(STRING_HASH, 4);
    parent->_children_by_name->Insert(_name, this);
}

VeriPseudoTreeNode::~VeriPseudoTreeNode()
{
    // Comes first so that the shared table is switched back before the values registered for this
    // node are deleted.
    RestoreParameterValues();
    ClearChildren();
    Strings::free(_name);
}

const char *VeriPseudoTreeNode::GetUnitName() const { return _unit ? _unit->Name() : nullptr; }

VeriModuleItem *VeriPseudoTreeNode::GetInstantiation() const
{
    return _instance ? _instance->GetModuleInstantiation() : nullptr;
}

// Finds direct children only. Unnamed children are not in the map, so they can be reached only
// through the ordered child list.
VeriPseudoTreeNode *VeriPseudoTreeNode::FindChild(const char *name) const
{
    return name && _children_by_name ? static_cast<VeriPseudoTreeNode *>(_children_by_name->GetValue(name)) : nullptr;
}

void VeriPseudoTreeNode::ClearChildren()
{
    // Deepest first without recursion: a long instance chain must not exhaust the stack.
    Array pending(4);
    for (unsigned i = 0; i < _children.Size(); i++) pending.InsertLast(_children.At(i));
    _children.Reset();
    // The map goes before the nodes because its keys are the children's own name strings.
    delete _children_by_name;
    _children_by_name = nullptr;
    while (pending.Size()) {
        VeriPseudoTreeNode *node = static_cast<VeriPseudoTreeNode *>(pending.RemoveLast());
        // The grandchildren move to the pending list and the node's list is emptied before the
        // delete. The node's destructor calls ClearChildren again, and it must find nothing there,
        // or it would recurse and delete the same nodes twice. A parent thus dies before its
        // children, so a destructor must not follow _parent.
        for (unsigned i = 0; i < node->_children.Size(); i++) pending.InsertLast(node->_children.At(i));
        node->_children.Reset();
        delete node;
    }
}

// Builds the path from the leaf upwards: for a under u1 under top it goes "a", "u1.a", "top.u1.a".
// A node without a name leaves an empty part, as in "top..a". The caller owns the string and
// releases it with Strings::free.
char *VeriPseudoTreeNode::GetHierarchicalPath() const
{
    char *path = _name ? Strings::dup(_name) : Strings::dup("");
    for (const VeriPseudoTreeNode *up = _parent; up; up = up->_parent) {
        char *longer = Strings::concat(up->_name ? up->_name : "", ".", path);
        Strings::free(path);
        path = longer;
    }
    return path;
}

// Compares unit pointers with each ancestor, nearest first, so two unit objects count as different
// even if their names agree. A node without a unit is never recursive. On a match, name receives
// the ancestor's own string, which may be null and must not be freed; otherwise name is left
// untouched.
bool VeriPseudoTreeNode::IsRecursiveInstance(const char **name) const
{
    for (const VeriPseudoTreeNode *up = _parent; _unit && up; up = up->_parent) {
        if (up->_unit != _unit) continue;
        if (name) *name = up->_name;
        return true;
    }
    return false;
}

void VeriPseudoTreeNode::PrintHierarchy(const char *path, unsigned depth) const
{
    // Iterative, deepest last: a node's lines follow its parent's in child order.
    struct Pending {
        const VeriPseudoTreeNode *node;
        char *path;  // owned
        unsigned depth;
    };
    Array stack(4);
    Pending *first = new Pending{this, path ? Strings::dup(path) : nullptr, depth};
    stack.InsertLast(first);
    while (stack.Size()) {
        Pending *at = static_cast<Pending *>(stack.RemoveLast());
        const VeriPseudoTreeNode *node = at->node;
        const VeriModuleItem *instantiation = node->GetInstantiation();
        // Only a fallback: the name of the node's own unit wins below. Without one, a VHDL design
        // unit's name or a VHDL scope node's name replaces the name written in the instantiation.
        const char *written = instantiation ? instantiation->GetInstantiatedUnitName() : nullptr;
        const VeriVhdlNode *vhdl = node->IsVhdlNode() ? static_cast<const VeriVhdlNode *>(node) : nullptr;
        const VhdlScope *vhdl_scope = vhdl ? vhdl->GetVhdlScope() : nullptr;
        if (vhdl && vhdl->GetVhdlUnit()) written = VhdlNameOf(vhdl->GetVhdlUnit()->Id());
        else if (vhdl_scope) written = node->_name ? node->_name : VhdlNameOf(vhdl_scope->GetOwner());
        const char *unit_name = node->_unit && node->_unit->Name() ? node->_unit->Name() : written ? written : "";
        // Without a starting path the path begins with the unit name, not the node name: a root of
        // unit top with a child u1 gives "top" and then "top.u1".
        char *own_path = at->path ? Strings::concat(at->path, ".", node->_name ? node->_name : "") : Strings::dup(unit_name);
        // A root prints its bare unit name, with neither indent nor library. A start node that has
        // a parent still gets the full line.
        if (!node->_parent) {
            MessagePrinter::Emit(MESSAGE_INFO, nullptr, 0, "%s", unit_name);
        } else {
            // The library of the nearest unit node up the chain; a VHDL block has none, also
            // below a Verilog unit.
            const VeriLibrary *library = nullptr;
            // The walk tests the node itself first, so a VHDL node ends it at once and stays
            // "block-node" unless it has a design unit. A Verilog node without a unit takes the
            // library of an ancestor.
            for (const VeriPseudoTreeNode *up = node; up && !library && !up->IsVhdlNode(); up = up->_parent)
                library = up->_unit ? up->_unit->GetLibrary() : nullptr;
            const char *library_name = library && library->GetName() ? library->GetName() : "block-node";
            if (vhdl && vhdl->GetVhdlUnit()) library_name = VhdlLibraryName(vhdl->GetVhdlUnit());
            // The override list, when the instantiation keeps it: otherwise the list goes once
            // the instance has the unit made for its values.
            char *params = Strings::dup("");
            const Array *values = instantiation && RuntimeVariables::GetInt("veri_preserve_parameter_override_list")
                                      ? instantiation->GetParameterValues()
                                      : nullptr;
            if (values && values->Size()) {
                char *list = Strings::dup("");
                // Joins the values in order: 8 and 4 end up as " ( #(8, 4) )". A null entry adds
                // empty text but keeps its comma, so later values hold their position.
                for (unsigned i = 0; i < values->Size(); i++) {
                    const VeriExpression *value = static_cast<const VeriExpression *>(values->At(i));
                    char *text = value ? value->PrettyPrintToString() : Strings::dup("");
                    char *longer = Strings::concat(list, i ? ", " : "", text);
                    Strings::free(text);
                    Strings::free(list);
                    list = longer;
                }
                Strings::free(params);
                params = Strings::concat(" ( #(", list, ") )");
                Strings::free(list);
            }
            char *location = Strings::dup("");
            if (node->_instance) {
                const LineFileWord where = node->_instance->GetLinefile();
                const char *file = LineFile::GetFileName(where);
                char *line = Strings::itoa((int)LineFile::LineNumber(where));
                Strings::free(location);
                location = Strings::concat("// Instance File-line: ", file ? file : "", " (", line, ") ");
                Strings::free(line);
            }
            char *indent = Strings::dup("");
            for (unsigned i = 0; i < at->depth; i++) {
                char *longer = Strings::concat(indent, "    ");
                Strings::free(indent);
                indent = longer;
            }
            MessagePrinter::Emit(MESSAGE_INFO, nullptr, 0, "%s |---- %s(%s:%s) : %s %s %s", indent, unit_name, vhdl ? "VHDL" : "Verilog",
                                 library_name, own_path, params, location);
            Strings::free(indent);
            Strings::free(location);
            Strings::free(params);
        }
        // Pushed in reverse because the stack hands back the last entry first: for children a and
        // b, b goes in before a, and a's whole subtree prints before b. Each entry gets its own
        // copy of the path, since each frees its copy when done.
        for (unsigned i = node->_children.Size(); i-- > 0;) {
            const VeriPseudoTreeNode *child = static_cast<const VeriPseudoTreeNode *>(node->_children.At(i));
            stack.InsertLast(new Pending{child, Strings::dup(own_path), at->depth + 1});
        }
        Strings::free(own_path);
        Strings::free(at->path);
        delete at;
    }
}

// Returns 0 if some parameter got no value, though the others are still registered; returns 1 when
// there is no scope or the node is already registered. Even after a 0 the shared table stays
// switched, so RestoreParameterValues is still needed.
unsigned VeriPseudoTreeNode::RegisterParameterValues()
{
    const VeriScope *scope = _unit ? _unit->LocalScope() : nullptr;
    if (!scope || _registered) return 1;
    _registered = 1;
    // The current tables must be fetched before Clear, because Restore is later handed these same
    // pointers.
    _saved_values = VeriParamValueTable::GetLocalValues();
    _saved_constraints = VeriParamValueTable::GetLocalConstraints();
    VeriParamValueTable::Clear(0);
    _values = new Array(4);
    VeriStaticElaborator *elaborator = VeriStaticElaborator::GetCurrent();
    unsigned ok = 1;
    Array params(4);
    MapIterator ids;
    for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        // Keeps only value parameters declared directly in this unit's scope; enum literals and
        // type parameters are passed over.
        if (id && id->IsParam() && !id->IsEnumLiteral() && !id->IsTypeParam() && id->GetDeclaringScope() == scope)
            params.InsertLast(id);
    }
    // A long chain of parameters each naming the next is evaluated from its far end.
    eval_util::DependencyOrder(&params);
    for (unsigned i = 0; i < params.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(params.At(i));
        VeriBaseValue *value = nullptr;
        // A value given from outside takes precedence over the parameter's own expression. It is
        // copied because this node deletes everything in _values.
        if (const VeriBaseValue *given = elaborator ? elaborator->TakeGivenValue(id) : nullptr) {
            value = given->Copy();
        } else {
            VeriIdRef ref(id);
            ref.SetLinefile(id->GetLinefile());
            const int64_t own = id->StaticSizeSign(nullptr, nullptr);
            // Clamps the 64-bit size to the int range and keeps its sign: 5000000000 becomes
            // 2147483647, while -32 stays -32. The lower limit is -0x7fffffff, so the size can be
            // negated without overflow.
            const int size = own > 0x7fffffff ? 0x7fffffff : own < -0x7fffffff ? -0x7fffffff : (int)own;
            value = ref.StaticEvaluateSized(size, nullptr, nullptr, 0);
            value = ref.FitValueToId(value, id, size, nullptr);
        }
        if (!value) {
            ok = 0;
            continue;
        }
        // Registered inside the loop, so that parameters later in the dependency order are
        // evaluated with this value already in the table. The table and _values share the pointer,
        // and _values is what deletes it.
        VeriParamValueTable::Register(id, value, nullptr, 0);
        _values->InsertLast(value);
    }
    return ok;
}

// Does nothing unless values are registered, so the destructor may call it after an explicit
// restore. Afterwards the node can be registered again.
void VeriPseudoTreeNode::RestoreParameterValues()
{
    if (!_registered) return;
    _registered = 0;
    // The table is switched back first, since until then it refers to the values deleted below.
    VeriParamValueTable::Restore(_saved_values, _saved_constraints);
    _saved_values = nullptr;
    _saved_constraints = nullptr;
    for (unsigned i = 0; _values && i < _values->Size(); i++) delete static_cast<VeriBaseValue *>(_values->At(i));
    delete _values;
    _values = nullptr;
}

// ---- VHDL nodes ----

namespace {

// Adds the node to the set of the key in the table (the set made on first use).
void AddToNodeSet(Map *table, const void *key, VeriPseudoTreeNode *node)
{
    // One key can have several nodes, as when a unit is instantiated more than once. The table
    // itself must already exist.
    Set *nodes = static_cast<Set *>(table->GetValue(key));
    if (!nodes) {
        nodes = new Set(POINTER_HASH, 2);
        table->Insert(key, nodes);
    }
    nodes->Insert(node);
}

} // namespace

// Returns the current node, with nothing added, if it already stands for this unit. Without a
// current node the new one becomes a top node, is named after the unit even if an instance name
// was given, and sets the top VHDL unit. With one, the constructor hooks it below.
VeriPseudoTreeNode *VeriStaticElaborator::AddVhdlDesignUnitNode(VeriPseudoTreeNode *current, VhdlDesignUnit *unit,
                                                                const char *arch_name, const char *instance_name)
{
    if (!unit) return nullptr;
    if (current && current->IsVhdlNode() && static_cast<VeriVhdlNode *>(current)->GetVhdlUnit() == unit) return current;
    const char *name = current && instance_name ? instance_name : VhdlNameOf(unit->Id());
    VeriVhdlNode *node = new VeriVhdlNode(unit, nullptr, name, current, arch_name);
    if (!current) {
        _top_nodes->InsertLast(node);
        _vhdl_top_unit = unit;
    }
    _current_node = node;
    AddToNodeSet(_vhdl_unit_nodes, unit, node);
    return node;
}

VeriPseudoTreeNode *VeriStaticElaborator::AddVhdlUnitNode(VeriPseudoTreeNode *current, VhdlScope *scope, const char *name)
{
    // A block or unit instantiated by VHDL always stands below a node; it is named after the
    // scope's owner unless a name is given (a generate alternative takes its statement's).
    if (!scope || !current) return nullptr;
    // Each call makes a new node, even for a scope that already has one; the constructor attaches
    // it to the current node.
    VeriVhdlNode *node = new VeriVhdlNode(nullptr, scope, name ? name : VhdlNameOf(scope->GetOwner()), current);
    _current_node = node;
    AddToNodeSet(_vhdl_scope_nodes, scope, node);
    return node;
}

// Indexes a node that already exists and changes neither the tree nor the current node. A design
// unit node is filed only under its unit, any other node only under its scope, and one lacking
// that key is skipped.
void VeriStaticElaborator::RegisterVhdlNode(VeriVhdlNode *node)
{
    if (!node) return;
    if (node->IsDesignUnitNode()) {
        if (node->GetVhdlUnit()) AddToNodeSet(_vhdl_unit_nodes, node->GetVhdlUnit(), node);
    } else if (node->GetVhdlScope()) {
        AddToNodeSet(_vhdl_scope_nodes, node->GetVhdlScope(), node);
    }
}

VeriPseudoTreeNode *VeriStaticElaborator::GetCurrentVhdlNode() const
{
    return _current_node && _current_node->IsVhdlNode() ? _current_node : nullptr;
}

VeriPseudoTreeNode *VeriStaticElaborator::FindTopNodeByModule(const VeriModuleItem *unit) const
{
    // The null test on unit sits in the loop condition, so a top node without a Verilog unit
    // cannot match a null argument.
    for (unsigned i = 0; unit && _top_nodes && i < _top_nodes->Size(); i++) {
        VeriPseudoTreeNode *top = static_cast<VeriPseudoTreeNode *>(_top_nodes->At(i));
        if (top && static_cast<const VeriModuleItem *>(top->GetUnit()) == unit) return top;
    }
    return nullptr;
}

VeriPseudoTreeNode *VeriStaticElaborator::FindTopNodeByVhdlUnit(const VhdlDesignUnit *unit) const
{
    for (unsigned i = 0; unit && _top_nodes && i < _top_nodes->Size(); i++) {
        VeriPseudoTreeNode *top = static_cast<VeriPseudoTreeNode *>(_top_nodes->At(i));
        if (!top || !top->IsVhdlNode()) continue;
        const VhdlDesignUnit *own = static_cast<const VeriVhdlNode *>(top)->GetVhdlUnit();
        // A top node matches by its own design unit or by its primary unit, so either one finds
        // it.
        if (own == unit || (top->GetVhdlPrimaryUnit() && static_cast<const VhdlDesignUnit *>(top->GetVhdlPrimaryUnit()) == unit))
            return top;
    }
    return nullptr;
}

// The set still belongs to the table and must not be deleted by the caller. Null means a null
// unit, no table, or no node filed for the unit.
const Set *VeriStaticElaborator::GetVhdlUnitNodes(const VhdlDesignUnit *unit) const
{
    return _vhdl_unit_nodes && unit ? static_cast<const Set *>(_vhdl_unit_nodes->GetValue(unit)) : nullptr;
}

const Set *VeriStaticElaborator::GetVhdlScopeNodes(const VhdlScope *scope) const
{
    return _vhdl_scope_nodes && scope ? static_cast<const Set *>(_vhdl_scope_nodes->GetValue(scope)) : nullptr;
}
