// A node of the static-elaboration instance tree: the unit (or block) it elaborates, the
// instance that made it, its parent and children.
#ifndef DRAVIK_VERI_PSEUDO_TREE_NODE_H
#define DRAVIK_VERI_PSEUDO_TREE_NODE_H

#include <cstdint>

#include "Array.h"
#include "BlockPool.h"
#include "LineFile.h"

class Map;
class VhdlDesignUnit;
class VhdlIdDef;
class VhdlPrimaryUnit;
class VhdlScope;
class VeriExpression;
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
    // A node per instance: kept in the kernel's block pool.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }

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

    // ---- What a VHDL node answers differently (the defaults are a Verilog node's) ----
    // The name of the unit the node stands for; null for a node without one.
    virtual const char *GetUnitName() const;
    // The node stands for a unit that is not elaborated (a VHDL unit marked black box).
    virtual bool IsBlackBox() const { return false; }
    // The node stands for the scope of a VHDL block or of a unit VHDL instantiated.
    virtual bool IsBlockNode() const { return false; }
    // Marks the node's VHDL unit as elaborated for it.
    virtual void SetVhdlFlag0() {}
    // The VHDL primary unit the node stands for, or null.
    virtual VhdlPrimaryUnit *GetVhdlPrimaryUnit() const { return nullptr; }
    // The node's VHDL primary unit must be elaborated per instance (it reads its instance
    // path): bit 3 of the unit's flag word.
    virtual bool IsVhdlUnitFlag3() const { return false; }
    // The node stands for the VHDL unit from now on and joins the unit's set in the table
    // (unit -> Set of nodes, the set made on demand); false for a node that is no VHDL node.
    virtual bool BindVhdlUnit(VhdlDesignUnit *, Map *) { return false; }
    // A defparam gives the generic of the node's VHDL unit the value (a copy is kept);
    // false when it cannot be used.
    virtual bool ApplyVhdlDefparam(const VhdlIdDef *, const VeriExpression *) { return false; }
    virtual void SetArchitectureName(const char *) {}
    virtual const char *GetArchitectureName() const { return nullptr; }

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
    // Bits of the node's flag word.
    enum : unsigned {
        VHDL_ELABORATED = 0x1,  // the VHDL unit was elaborated for this node
        VHDL_DESIGN_UNIT = 0x2  // a design-unit node (else a scope node)
    };
    // A design-unit node when design_unit is given (its scope the unit's), else a scope node.
    VeriVhdlNode(VhdlDesignUnit *design_unit, VhdlScope *scope, const char *name, VeriPseudoTreeNode *parent,
                 const char *architecture = nullptr);
    // Frees the architecture name and the defparam values.
    ~VeriVhdlNode() override;
    bool IsVhdlNode() const override { return true; }
    VhdlDesignUnit *GetVhdlUnit() const { return _vhdl_unit; }
    VhdlScope *GetVhdlScope() const { return _vhdl_scope; }
    // A node of a design unit (not of a block or unit scope).
    bool IsDesignUnitNode() const { return (_vhdl_flags & VHDL_DESIGN_UNIT) != 0; }
    bool IsVhdlElaborated() const { return (_vhdl_flags & VHDL_ELABORATED) != 0; }

    // A new node below the parent (a top when null) for the same VHDL unit, scope and
    // instance name (the name given instead when not null), with a copy of the architecture
    // name, the two flag bits and a copy of every defparam value; node_map (when given) maps
    // this node to the copy. The copy joins the current elaborator's tables of VHDL nodes.
    VeriVhdlNode *Copy(VeriPseudoTreeNode *parent, Map *node_map, const char *name = nullptr) const;
    // The value a defparam gave the generic, or null.
    const VeriExpression *GetDefparamValue(const VhdlIdDef *generic) const;
    unsigned DefparamCount() const;

    const char *GetUnitName() const override;
    bool IsBlackBox() const override;
    bool IsBlockNode() const override { return !IsDesignUnitNode(); }
    void SetVhdlFlag0() override { _vhdl_flags |= VHDL_ELABORATED; }
    VhdlPrimaryUnit *GetVhdlPrimaryUnit() const override;
    bool IsVhdlUnitFlag3() const override;
    bool BindVhdlUnit(VhdlDesignUnit *unit, Map *table) override;
    // The value is kept (replacing an earlier one for the generic); once the unit was
    // elaborated for the node it comes too late: VERI-1887 and false.
    bool ApplyVhdlDefparam(const VhdlIdDef *generic, const VeriExpression *value) override;
    // A copy of the text replaces the name; null is ignored.
    void SetArchitectureName(const char *name) override;
    const char *GetArchitectureName() const override { return _architecture; }
    // The VHDL text of a `time` generic given the value under the timescale text (null: none):
    // the value times the timescale's number, a blank, the timescale's unit ("ns" without
    // one), "5 under 10ns/1ns" giving "50 ns". Null when the product overflows 64 bits.
    static char *TimeGenericText(int64_t value, const char *timescale);

    // ---- VHDL entities instantiated by Verilog units ----
    // What a Verilog instance gives a VHDL entity: the values of its parameter value list
    // (formal name, null when positional; the value, owned by the caller) and the widths of
    // its port actuals (formal name or null; width, 0 when not known or an unsized literal).
    struct EntityInstance {
        const void *instantiation;  // walked again each time the tree is built
        const char *instance_name;
        LineFileWord location;  // the instantiation's
        Array formals{2}, values{2};
        Array port_formals{2}, port_widths{2};  // widths as uintptr_t
        double time_unit = 1e6;  // femtoseconds in a time unit of the instantiating unit
    };
    // The VHDL reader's walk of the entity below the running elaborator's current node: 1
    // when it walked it (its errors reported), 0 when it left it alone (a black box). The
    // finish rebinds the VHDL instances to the Verilog units the walks chose (ok set) or
    // drops what they chose. The reader installs both (this library does not link it); they
    // stay until replaced.
    typedef unsigned (*EntityWalk)(VhdlPrimaryUnit *entity, const EntityInstance &instance);
    typedef void (*EntityWalksFinish)(unsigned ok);
    static void SetEntityWalk(EntityWalk walk, EntityWalksFinish finish);
    // An instance whose unit no Verilog library holds: a VHDL entity or configuration of its
    // name (in the parent unit's library, else in the VHDL search order) is walked below the
    // parent (the walk is given the configuration, which stands for its entity). 1
    // when the instance was one (walked, or refused with an error), 0 when it stays unknown.
    static unsigned WalkVhdlEntityInstance(VeriPseudoTreeNode *parent, VeriIdDef *instance, VeriModuleItem *instantiation);
    static void FinishVhdlEntityWalks(unsigned ok);

private:
    VhdlDesignUnit *_vhdl_unit;
    VhdlScope *_vhdl_scope;
    char *_architecture;
    unsigned _vhdl_flags;
    Map *_generic_defparams = nullptr;  // VHDL generic id -> VeriExpression (owned), made on first use
};

// Design-stack guards for a VHDL unit being entered: the primary unit's entry (library, unit
// name, the unit identifier's location) for the guard's life, and the secondary unit (an
// architecture) set on the entry above it for the guard's life.
class PrimaryUnitInfoNode {
public:
    PrimaryUnitInfoNode(const char *library, const char *unit, LineFileWord unit_location, unsigned new_level);
    virtual ~PrimaryUnitInfoNode();
    PrimaryUnitInfoNode(const PrimaryUnitInfoNode &) = delete;
    PrimaryUnitInfoNode &operator=(const PrimaryUnitInfoNode &) = delete;
};

class SecondaryUnitInfoNode {
public:
    SecondaryUnitInfoNode(const char *architecture, LineFileWord location);
    virtual ~SecondaryUnitInfoNode();
    SecondaryUnitInfoNode(const SecondaryUnitInfoNode &) = delete;
    SecondaryUnitInfoNode &operator=(const SecondaryUnitInfoNode &) = delete;

private:
    unsigned _pushed;
};

#endif
