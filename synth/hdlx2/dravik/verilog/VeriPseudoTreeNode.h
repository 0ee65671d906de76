// A node of the static-elaboration instance tree: the unit (or block) it elaborates, the
// instance that made it, its parent and children.
#ifndef DRAVIK_VERI_PSEUDO_TREE_NODE_H
#define DRAVIK_VERI_PSEUDO_TREE_NODE_H

#include <cstdint>

#include "Array.h"

class Map;
class VhdlDesignUnit;
class VhdlScope;
class VeriIdDef;
class VeriModule;
class VeriModuleItem;
class VeriRange;

class VeriPseudoTreeNode {
public:
    VeriPseudoTreeNode() : _unit(nullptr), _name(nullptr), _parent(nullptr), _children(2), _depth(0) {}
    // A node of the unit under the parent (null for a top), named after the instance; the
    // instance identifier is null for a top.
    VeriPseudoTreeNode(VeriModule *unit, const char *name, VeriPseudoTreeNode *parent, VeriIdDef *instance = nullptr);
    virtual ~VeriPseudoTreeNode();
    VeriPseudoTreeNode(const VeriPseudoTreeNode &) = delete;
    VeriPseudoTreeNode &operator=(const VeriPseudoTreeNode &) = delete;

    VeriModule *GetUnit() const { return _unit; }
    const char *GetName() const { return _name; }
    VeriPseudoTreeNode *GetParent() const { return _parent; }
    unsigned GetDepth() const { return _depth; }
    // The instance identifier that made the node (null for a top) and its instantiation.
    VeriIdDef *GetInstance() const { return _instance; }
    VeriModuleItem *GetInstantiation() const;
    // The child at the position, or null; the number of children.
    VeriPseudoTreeNode *GetChild(unsigned position) const
    {
        return position < _children.Size() ? static_cast<VeriPseudoTreeNode *>(_children.At(position)) : nullptr;
    }
    unsigned ChildCount() const { return _children.Size(); }
    // The child of that instance name, or null.
    VeriPseudoTreeNode *FindChild(const char *name) const;
    // Deletes every child (with its subtree).
    void ClearChildren();
    // The dimensions of the instance array the node stands for; null for a single instance.
    VeriRange *GetArrayDimensions() const { return nullptr; }
    // The dotted instance path from the top, a new string.
    virtual char *GetHierarchicalPath() const;
    // True when the node's unit is also the unit of an ancestor; *name is then that
    // ancestor's name.
    bool IsRecursiveInstance(const char **name) const;
    // Prints the node and its subtree as info lines: the top by its unit name, every other
    // node indented by its depth with unit, language, library, path, the parameter list its
    // instantiation keeps and the instance's location.
    void PrintHierarchy(const char *path, unsigned depth) const;
    // Evaluates the unit's parameters in declaration order (each at its own width, fitted to
    // its type) and registers the values for constant evaluation; 0 when a value failed.
    unsigned RegisterParameterValues();
    // Puts back the parameter value tables in force before RegisterParameterValues.
    void RestoreParameterValues();
    // A node of a VHDL design unit or scope (VeriVhdlNode).
    virtual bool IsVhdlNode() const { return false; }

    // Set once a node with a Verilog unit is made; the elaborator that starts a run clears it.
    static unsigned _verilog_node_made;

private:
    VeriModule *_unit;
    char *_name;
    VeriPseudoTreeNode *_parent;
    Array _children;
    unsigned _depth;
    VeriIdDef *_instance = nullptr;
    Map *_children_by_name = nullptr;  // instance name -> child; keys are the children's names
    Map *_saved_values = nullptr;
    Map *_saved_constraints = nullptr;
    Array *_values = nullptr;  // the registered values, owned
    unsigned _registered = 0;
};

// A node of a VHDL unit in the instance tree: a design unit (a VHDL top, or a VHDL unit
// instantiated below a Verilog node) or the scope of a VHDL block or unit instantiated by
// VHDL. It has no Verilog unit; the VHDL objects are not owned.
class VeriVhdlNode : public VeriPseudoTreeNode {
public:
    // A design-unit node when design_unit is given (its scope the unit's), else a scope node.
    VeriVhdlNode(VhdlDesignUnit *design_unit, VhdlScope *scope, const char *name, VeriPseudoTreeNode *parent,
                 const char *architecture = nullptr);
    ~VeriVhdlNode() override;
    bool IsVhdlNode() const override { return true; }
    VhdlDesignUnit *GetVhdlUnit() const { return _vhdl_unit; }
    VhdlScope *GetVhdlScope() const { return _vhdl_scope; }
    const char *GetArchitectureName() const { return _architecture; }
    // A node of a design unit (not of a block or unit scope).
    bool IsDesignUnitNode() const { return (_vhdl_flags & 2) != 0; }
    // The VHDL text of a `time` generic given the value under the timescale text (null: none):
    // the value times the timescale's number, a blank, the timescale's unit ("ns" without
    // one), "5 under 10ns/1ns" giving "50 ns". Null when the product overflows 64 bits.
    static char *TimeGenericText(int64_t value, const char *timescale);

private:
    VhdlDesignUnit *_vhdl_unit;
    VhdlScope *_vhdl_scope;
    char *_architecture;
    unsigned _vhdl_flags;
};

#endif
