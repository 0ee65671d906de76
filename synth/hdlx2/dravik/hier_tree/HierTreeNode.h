// Nodes of the hierarchy tree: one node per thing of the design at one place of the
// hierarchy (an instance of a unit, a black box, a unit not found). A node owns the children
// that have it as parent; a shared (folded) child has no parent and a use count in the tree's
// table (hier_tree.h), and is never deleted by a parent while another one uses it.
#ifndef DRAVIK_HIER_TREE_NODE_H
#define DRAVIK_HIER_TREE_NODE_H

#include "LineFile.h"
#include "Map.h"

class Array;
class HierId;
class Netlist;
class VeriIdDef;
class VeriModule;
class VeriModuleItem;
class VeriRange;
class VeriTreeNode;
class VeriInstanceHierTreeNode;
class SaveRestore;

// What a node stands for: a Verilog parse-tree object (a unit), or nothing.
class TargetItem {
public:
    explicit TargetItem(VeriTreeNode *veri) : _veri(veri) {}
    virtual ~TargetItem() = default;
    virtual unsigned GetClassId() const { return 0xC0000000; }
    virtual unsigned IsVhdl() const { return 0; }
    virtual TargetItem *Copy() const { return new TargetItem(*this); }
    VeriTreeNode *GetVeriNode() const { return _veri; }
    LineFileWord GetLinefile() const;

private:
    VeriTreeNode *_veri;
};

class VeriTargetItem : public TargetItem {
public:
    explicit VeriTargetItem(VeriModule *unit);
    unsigned GetClassId() const override { return 0xC0000001; }
    TargetItem *Copy() const override { return new VeriTargetItem(*this); }
    VeriModule *GetUnit() const { return _unit; }

private:
    VeriModule *_unit;
};

class HierTreeNode {
public:
    HierTreeNode();
    // A copy of the node for another parent: flags that belong to the copy's place are not
    // kept; owned children are copied, shared ones gain a use.
    HierTreeNode(const HierTreeNode &other);
    HierTreeNode &operator=(const HierTreeNode &) = delete;
    virtual ~HierTreeNode();

    // ---- Virtual operations ----
    virtual unsigned GetClassId() const { return 0xC0000019; }
    virtual HierTreeNode *Copy() const { return new HierTreeNode(*this); }
    // ---- Tree file (HierTreeBinarySaveRestore.cpp) ----
    // The class's own fields; the links between nodes are written by the tree's file apart.
    // The restoring constructor of each class reads what Save wrote; after a stream failure
    // the node holds nulls and can only be deleted.
    explicit HierTreeNode(SaveRestore &stream);
    virtual void Save(SaveRestore &stream) const;
    // Parent, children, target, flags, depth, instantiator and class specialisations, nodes
    // as their numbers in the stream.
    void SaveLinks(SaveRestore &stream) const;
    void RestoreLinks(SaveRestore &stream);
    // Forgets every link without deleting what it led to (a refused file's nodes are each
    // deleted on their own).
    void DropLinks();
    virtual unsigned IsInstance() const { return 0; }
    virtual unsigned IsBlackBox() const { return 0; }
    virtual unsigned IsUnresolved() const { return 0; }
    virtual unsigned IsPackageNode() const { return 0; }
    virtual unsigned IsCheckerNode() const { return 0; }
    virtual unsigned IsArrayInstanceNode() const { return 0; }
    // Nodes of generate constructs: a for-generate loop, one iteration of it, and a chosen
    // generate block or alternative.
    virtual unsigned IsForGenerateNode() const { return 0; }
    virtual unsigned IsForGenChild() const { return 0; }
    virtual unsigned IsCondGenActiveNode() const { return 0; }
    virtual unsigned IsCompilationUnitNode() const { return 0; }
    virtual unsigned IsVhdlBlock() const { return 0; }
    // An instance of a VHDL entity made by a Verilog unit.
    virtual unsigned IsVhdlInstance() const { return 0; }
    virtual const char *Name() const { return nullptr; }
    virtual VeriInstanceHierTreeNode *AsVeriInstance() { return nullptr; }
    virtual const VeriInstanceHierTreeNode *AsVeriInstance() const { return nullptr; }
    // Elaborates the node into its netlist (null when it has none).
    virtual Netlist *Elaborate(unsigned elaborate);

    // ---- Structure ----
    HierTreeNode *GetParent() const { return _parent; }
    void SetParent(HierTreeNode *parent) { _parent = parent; }
    const Map *GetChildren() const { return &_children; }
    // Adds a child under the name ("" for an unnamed one); inst, when given, finds it again.
    // A child that already has another parent is copied for this one; an entry of this node
    // holding the same child is removed first. Answers the child as stored.
    HierTreeNode *AddChild(const char *name, HierTreeNode *child, const VeriIdDef *inst = nullptr);
    // Adds a shared child (no parent; one more use in the tree's count).
    void AddSharedChild(const char *name, HierTreeNode *child, const VeriIdDef *inst = nullptr);
    // Puts node in the place of the shared child held by the entry of the child table that
    // entry stands on: the shared child loses that use; node becomes this node's own child
    // when it is new to the tree, else it is shared one use more. The instance identifier of
    // the entry (the one of the entry's name) finds node then. 0, nothing changed, when the
    // entry holds no shared child or node already.
    unsigned ReplaceSharedChild(MapIterator &entry, HierTreeNode *node);
    // The child made for an instance identifier, or null.
    HierTreeNode *FindChildForInstanceId(const VeriIdDef *inst) const;
    HierTreeNode *FindChild(const char *name) const;
    // How many entries of this node hold the child.
    unsigned CountChildOccurrences(const HierTreeNode *child) const;
    // Whether node is this node or lies below it (through owned and shared children).
    unsigned IsInSubtree(const HierTreeNode *node) const;
    // The number of levels above the node on its construction path (0 for a top).
    unsigned GetDepth() const { return _depth; }
    void SetDepth(unsigned depth) { _depth = depth; }
    // The node this one was first expanded from (the parent of its first instance).
    HierTreeNode *GetInstantiator() const { return _instantiator; }
    void SetInstantiator(HierTreeNode *node) { _instantiator = node; }

    // ---- Flags ----
    unsigned GetFlags() const { return _flags; }
    unsigned IsTopNode() const { return (_flags >> 16) & 1; }
    void SetTopNode() { _flags |= 1u << 16; }
    unsigned NeedsExpansion() const { return (_flags >> 15) & 1; }
    void SetNeedsExpansion() { _flags |= 1u << 15; }
    void ClearNeedsExpansion() { _flags &= ~(1u << 15); }
    unsigned HasChildrenToElaborate() const { return (_flags >> 2) & 1; }
    // Generate constructs of the node's unit hold instances (their nodes are made when the
    // constructs are expanded).
    unsigned HasInstancesBelow() const { return (_flags >> 11) & 1; }
    void SetInstancesBelow() { _flags |= 1u << 11; }

    // The class specialisations declared in this node's scope (signature -> node, owned).
    HierTreeNode *GetClassSpecialization(const char *signature) const;
    void AddClassSpecialization(const char *signature, HierTreeNode *node);
    const Map *GetClassSpecializations() const { return _class_specializations; }
    // The node a formal of this node's unit or class stands for (a type parameter given a
    // class: that class's specialisation), or null; the node is not owned.
    HierTreeNode *GetFormalActualNode(const char *formal) const;
    void AddFormalActualNode(const char *formal, HierTreeNode *node);
    const Map *GetFormalActualNodes() const { return _formal_actual_nodes; }

    TargetItem *GetTargetItem() const { return _target_item; }
    void SetTargetItem(TargetItem *item);

    // ---- Hierarchical references written in the node's unit ----
    // The node's references (owned, in the order added; null while it has none). A copy of
    // the node for another place takes none: they are bound around each place.
    void AddVeriHierId(HierId *id);
    // Empties names, then binds the parts of each of the node's own Verilog references (not
    // into a black box, not through a generated block) to the identifiers of its resolved
    // path, saving the parts' identifiers and function tokens under the name first
    // (hier_tree::RestoreHierRefNameIds puts them back). Members after the designated
    // identifier and let identifiers keep theirs.
    void BindOwnHierRefNames(Map *names);
    // The same for the references of the node and of the children that elaborate with it (no
    // instance, instance array or loop), names added to what names holds: a name through a
    // generated block is saved but keeps its parts, a package node's name that reaches an
    // identifier with a value is left alone, and each rebound part loses its function token
    // and takes the identifier of the element before it as its suffix
    // (hier_tree::RestoreHierRefNames puts all of it back).
    void BindHierRefNames(Map *names);
    const Array *GetHierIds() const { return _hier_ids; }
    unsigned HasHierIds() const { return _hier_ids != nullptr; }
    // The number of the copy refolding gave the node (0: none yet).
    unsigned GetInstanceNumber() const { return _instance_number; }
    void SetInstanceNumber(unsigned number) { _instance_number = number; }
    // A reference of the node reaches an instance that carries the same copy number as the
    // corresponding instance another node's reference reaches.
    unsigned SharesNumberedTarget() const { return (_flags >> 3) & 1; }
    void SetSharesNumberedTarget() { _flags |= 1u << 3; }

    // ---- Messages (the id from the tree's message table; the node's location) ----
    void Error(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    void Warning(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    void Info(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    LineFileWord GetLinefile() const { return _target_item ? _target_item->GetLinefile() : 0; }

    // The node being elaborated (the last one pushed), or null.
    static HierTreeNode *GetCurrentElabNode();
    // Deletes the node and everything it owns, walking the tree with a list (deep trees
    // need no stack); a shared child loses one use and goes with its last.
    static void DeleteTree(HierTreeNode *node);

protected:
    HierTreeNode *_parent = nullptr;
    Map _children{STRING_HASH};  // name -> node, names repeat
    Map *_children_by_instance = nullptr;  // instance identifier -> node
    TargetItem *_target_item = nullptr;
    unsigned _flags = 0;
    unsigned _flags2 = 0;
    unsigned _depth = 0;
    HierTreeNode *_instantiator = nullptr;
    Map *_class_specializations = nullptr;
    Map *_formal_actual_nodes = nullptr;  // formal name -> node
    Array *_hier_ids = nullptr;           // HierId, owned
    unsigned _instance_number = 0;

private:
    // Empties the child tables: owned children and the shared ones whose last use this was go
    // to the list.
    void TakeChildren(Array *doomed);
};

// An instance of a design unit: its number among the nodes of the same copy and the name of
// that copy.
class InstanceHierTreeNode : public HierTreeNode {
public:
    InstanceHierTreeNode() = default;
    InstanceHierTreeNode(const InstanceHierTreeNode &other);
    explicit InstanceHierTreeNode(SaveRestore &stream);
    void Save(SaveRestore &stream) const override;
    ~InstanceHierTreeNode() override;
    unsigned GetClassId() const override = 0;
    HierTreeNode *Copy() const override = 0;
    unsigned IsInstance() const override { return 1; }
    int GetUnitInstanceIndex() const { return _unit_instance_index; }
    void SetUnitInstanceIndex(int index) { _unit_instance_index = index; }
    void ClearUnitInstanceIndex() { _unit_instance_index = -1; }
    const char *GetUniqueName() const { return _unique_name; }
    void SetUniqueName(const char *name);

protected:
    int _unit_instance_index = -1;
    char *_unique_name = nullptr;
};

// An instance of a Verilog module (or a top unit): its unit, instance identifier, the
// parameter actuals it elaborates with (name -> constant expression, owned) and its signature.
class VeriInstanceHierTreeNode : public InstanceHierTreeNode {
public:
    VeriInstanceHierTreeNode(VeriModule *unit, const VeriIdDef *inst, const VeriModuleItem *instantiation, Map *actuals,
                             unsigned top);
    // An instance node (not a top) whose signature (taken over) and foldability are known.
    VeriInstanceHierTreeNode(VeriModule *unit, const VeriIdDef *inst, const VeriModuleItem *instantiation, Map *actuals,
                             char *signature, unsigned foldable);
    VeriInstanceHierTreeNode(const VeriInstanceHierTreeNode &other);
    explicit VeriInstanceHierTreeNode(SaveRestore &stream);
    void Save(SaveRestore &stream) const override;
    ~VeriInstanceHierTreeNode() override;
    unsigned GetClassId() const override { return 0xC0000002; }
    HierTreeNode *Copy() const override { return new VeriInstanceHierTreeNode(*this); }
    VeriInstanceHierTreeNode *AsVeriInstance() override { return this; }
    const VeriInstanceHierTreeNode *AsVeriInstance() const override { return this; }
    unsigned IsPackageNode() const override;
    unsigned IsCheckerNode() const override;
    const char *Name() const override;
    Netlist *Elaborate(unsigned elaborate) override;
    // The unit elaborated again for this node whatever its copy holds (names read into the
    // instance ask for more ports); the copy keeps its netlist.
    Netlist *ElaborateAgain(unsigned elaborate);

    VeriModule *GetUnit() const { return _unit; }
    const VeriIdDef *GetInstanceId() const { return _instance_id; }
    const VeriModuleItem *GetInstantiation() const { return _instantiation; }
    const Map *GetActuals() const { return _actuals; }
    // The text of the unit and the actuals that differ from the defaults ("m(W=8)"), in full.
    const char *GetSignature() const { return _signature; }
    // The signature with the unit-instance index ("m(W=8)_1"; the signature without one): the
    // copy this node elaborates into.
    char *CreateCopyKey() const;
    // Whether equal signatures of the unit may share one copy: not for units whose interface
    // ports take their actuals' interfaces.
    unsigned IsFoldable() const { return _foldable; }
    // Whether a port of the unit takes an interface (a port of an interface or modport type).
    static unsigned HasInterfacePorts(const VeriModule *unit);
    unsigned IsTop() const { return _top; }

    // ---- Construction ----
    // The node of a top unit with the top-level overrides (name -> value text) and the
    // values of a configuration for it (name -> expression, taken over; they win).
    static VeriInstanceHierTreeNode *CreateUnitTreeNodes(VeriModule *unit, const Map *overrides, Map *config_values = nullptr);
    // The nodes of the unit's instances below this node, with this node's parameter values
    // in force; new nodes still to be expanded go to pending. 0 after an error.
    unsigned CreateHierTreeNodes(Array *pending);
    // The node of one instance of an instantiation in this node's unit (or the shared node of
    // its signature), made under the innermost node of the construction path: this node, or
    // an array node. An instance array (dimension null at the first call) becomes an array
    // node with one child per index of the dimension, named by the index text; a further
    // dimension nests array nodes. 0 after an error.
    unsigned CreateInstanceNode(const VeriModuleItem *instantiation, const VeriIdDef *inst, const VeriRange *dimension,
                                const char *index_text, Array *pending);
    // The nodes of a generate construct of this node's unit under this node's parameter
    // values: the chosen alternatives, one iteration node per pass of a loop, and the
    // instances inside. Iterations and array elements made under this node count against
    // budget (decreased); 0 after an error.
    unsigned ExpandGenerate(const VeriModuleItem *construct, Array *pending, unsigned long long *budget);
    static unsigned long long GenerateBudget();
    // The children of the nested units of this node's unit that have no ports and are not
    // instantiated explicitly (one implicit instance each). 0 after an error.
    unsigned CreateImplicitInstanceNodes(Array *pending);
    // The nodes of the packages the unit depends on, each once, among the top nodes.
    void CreatePackageNodes(Array *pending);
    // The specialisation nodes of the parameterised classes the unit's declarations use, each
    // on the node whose scope declares the class, once per parameter text. 0 after an error.
    unsigned CreateClassSpecializations();
    // The same for one item of a generate body being expanded under this node (only while the
    // tree is built for its own sake). 0 after an error.
    unsigned CreateClassSpecializationsOf(const VeriModuleItem *item);
    // Checks the values of the enum literals declared in the unit under this node's values
    // (the values in force): x or z, implicit values after them, widths, range, duplicates.
    void CheckEnumLiteralValues() const;
    // "NAME=VALUE ..." of the unit's value parameters in declaration order, valued under this
    // node's actuals; null for a unit without any.
    char *CreateParameterImage() const;
    // A deep copy of actuals (name -> expression), freed as a node's.
    static Map *CopyActuals(const Map *actuals);
    unsigned IsImplicitInstance() const { return (_flags2 >> 1) & 1; }
    void SetImplicitInstance() { _flags2 |= 2; }

private:
    VeriModule *_unit;
    const VeriIdDef *_instance_id;
    const VeriModuleItem *_instantiation;
    Map *_actuals;
    char *_signature;
    unsigned _foldable;
    unsigned _top;
    // While the node's instances are made: the last instantiation whose parameter values are
    // plain integers alone (or none), of which unit, with the signature and folding key they
    // gave. An instantiation of that unit with the same values has them too. Not copied.
    struct FoldMemo {
        const VeriModuleItem *from = nullptr;
        const VeriModule *unit = nullptr;
        char *signature = nullptr;
        char *fold_key = nullptr;
    };
    FoldMemo _fold_memo;
};

// A black box in the tree: a name, and a flag that a user black-box path sets.
class BBHierTreeNode : public HierTreeNode {
public:
    explicit BBHierTreeNode(const char *name);
    BBHierTreeNode(const BBHierTreeNode &other);
    explicit BBHierTreeNode(SaveRestore &stream);
    void Save(SaveRestore &stream) const override;
    ~BBHierTreeNode() override;
    unsigned GetClassId() const override { return 0xC000000E; }
    HierTreeNode *Copy() const override { return new BBHierTreeNode(*this); }
    unsigned IsBlackBox() const override { return 1; }
    const char *Name() const override { return _name; }
    Netlist *Elaborate(unsigned) override { return nullptr; }
    unsigned GetBlackBoxFlag() const { return _black_box_flag; }
    void SetBlackBoxFlag() { _black_box_flag = 1; }

private:
    char *_name;
    unsigned _black_box_flag = 0;
};

// An instance of a unit that is not analysed.
class UnresolvedHierNode : public HierTreeNode {
public:
    explicit UnresolvedHierNode(const char *name);
    UnresolvedHierNode(const UnresolvedHierNode &other);
    explicit UnresolvedHierNode(SaveRestore &stream);
    void Save(SaveRestore &stream) const override;
    ~UnresolvedHierNode() override;
    unsigned GetClassId() const override { return 0xC000000D; }
    HierTreeNode *Copy() const override { return new UnresolvedHierNode(*this); }
    unsigned IsUnresolved() const override { return 1; }
    const char *Name() const override { return _name; }
    Netlist *Elaborate(unsigned) override { return nullptr; }

private:
    char *_name;
};

#endif
