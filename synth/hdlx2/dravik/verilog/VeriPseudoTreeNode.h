// A node of the static-elaboration instance tree: the unit (or block) it elaborates, its
// instance name, its parent and children.
#ifndef DRAVIK_VERI_PSEUDO_TREE_NODE_H
#define DRAVIK_VERI_PSEUDO_TREE_NODE_H

#include "Array.h"

class Map;
class VeriModule;
class VeriRange;

class VeriPseudoTreeNode {
public:
    VeriPseudoTreeNode() : _unit(nullptr), _name(nullptr), _parent(nullptr), _children(2), _depth(0) {}
    // A node of the unit under the parent (null for a top), named after the instance.
    VeriPseudoTreeNode(VeriModule *unit, const char *name, VeriPseudoTreeNode *parent);
    virtual ~VeriPseudoTreeNode();
    VeriPseudoTreeNode(const VeriPseudoTreeNode &) = delete;
    VeriPseudoTreeNode &operator=(const VeriPseudoTreeNode &) = delete;

    // New text of the hierarchical instance path of the node, or null.
    virtual char *HierPathName() const { return GetHierarchicalPath(); }

    VeriModule *GetUnit() const { return _unit; }
    const char *GetName() const { return _name; }
    VeriPseudoTreeNode *GetParent() const { return _parent; }
    unsigned GetDepth() const { return _depth; }
    // The child at the position, or null.
    VeriPseudoTreeNode *GetChild(unsigned position) const
    {
        return position < _children.Size() ? static_cast<VeriPseudoTreeNode *>(_children.At(position)) : nullptr;
    }
    // The dimensions of the instance array the node stands for; null for a single instance.
    VeriRange *GetArrayDimensions() const { return nullptr; }
    // The dotted instance path from the top, a new string.
    char *GetHierarchicalPath() const;
    // Evaluates the unit's parameters in declaration order (each at its own width, fitted to
    // its type) and registers the values for constant evaluation; 0 when a value failed.
    unsigned RegisterParameterValues();
    // Puts back the parameter value tables in force before RegisterParameterValues.
    void RestoreParameterValues();

private:
    VeriModule *_unit;
    char *_name;
    VeriPseudoTreeNode *_parent;
    Array _children;
    unsigned _depth;
    Map *_saved_values = nullptr;
    Map *_saved_constraints = nullptr;
    Array *_values = nullptr;  // the registered values, owned
    unsigned _registered = 0;
};

#endif
