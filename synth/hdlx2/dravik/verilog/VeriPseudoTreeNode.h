// A node of the static-elaboration instance tree: the unit (or block) it elaborates, the
// instance that made it, its parent and children.
#ifndef DRAVIK_VERI_PSEUDO_TREE_NODE_H
#define DRAVIK_VERI_PSEUDO_TREE_NODE_H

#include "Array.h"

class Map;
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

#endif
