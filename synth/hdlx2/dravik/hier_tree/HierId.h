// One hierarchical reference through the hierarchy tree: a Verilog name written in a unit,
// walked from the node whose unit holds it. The reference records the nodes it passes, the
// identifier it reaches and how it got there.
#ifndef DRAVIK_HIER_ID_H
#define DRAVIK_HIER_ID_H

#include "Array.h"

class HierTreeNode;
class Map;
class VeriExpression;
class VeriIdDef;
class VeriScope;

class HierId {
public:
    HierId(const VeriExpression *name, HierTreeNode *context) : _name(name), _context(context) {}
    ~HierId();
    HierId(const HierId &) = delete;
    HierId &operator=(const HierId &) = delete;

    // Flags of a reference.
    static constexpr unsigned kIgnored = 0x1;
    static constexpr unsigned kDesignUnit = 0x20;      // the element reached is a unit
    static constexpr unsigned kThroughInstance = 0x40;  // the path passes an instance
    static constexpr unsigned kVerilogTarget = 0x400;
    static constexpr unsigned kResolved = 0x2000;
    static constexpr unsigned kFromRoot = 0x8000;     // written from $root
    static constexpr unsigned kLocalChild = 0x10000;  // first element a child of the context
    static constexpr unsigned kDefparam = 0x100000;   // an override of the parameter reached

    const VeriExpression *GetVeriName() const { return _name; }
    HierTreeNode *GetContext() const { return _context; }
    // The scope the name is resolved in again once the tree unbinds it (null: the scope of the
    // context node's unit).
    VeriScope *GetResolveScope() const { return _resolve_scope; }
    void SetResolveScope(VeriScope *scope) { _resolve_scope = scope; }
    unsigned GetFlags() const { return _flags; }
    void SetFlag(unsigned mask) { _flags |= mask; }
    unsigned IsResolved() const { return (_flags & kResolved) != 0; }
    unsigned IsIgnored() const { return (_flags & kIgnored) != 0; }

    // Appends the node unless it is the last one already.
    void AddPathNode(HierTreeNode *node);
    unsigned GetPathSize() const { return _path.Size(); }
    HierTreeNode *GetPathNode(unsigned i) const;
    HierTreeNode *GetLastPathNode() const;
    // Replaces in place each path node that images (old node -> new node) holds.
    void RedirectPathNodes(const Map *images);
    // The identifier reached; a recorded target makes the reference resolved.
    const VeriIdDef *GetTarget() const { return _target; }
    void SetVeriTarget(const VeriIdDef *id);
    // Marks the reference resolved at its last node (a name that ends at an instance or a
    // generated scope).
    void SetResolvedAtNode() { _flags |= kResolved; }
    // Back to the state before resolution.
    void Reset();
    // Makes the reference an override of the parameter it reaches: it owns the name and the
    // value given.
    // The identifier the reference was last found to designate (null before).
    VeriIdDef *GetCachedTarget() const { return _cached; }
    void SetCachedTarget(VeriIdDef *id) { _cached = id; }
    void TakeDefparam(VeriExpression *name, VeriExpression *value);
    unsigned IsDefparamId() const { return (_flags & kDefparam) != 0; }
    const VeriExpression *GetDefparamValue() const { return _value; }
    // The Verilog identifier of each element of the resolved path, in path order: the
    // instance (a top: its unit), the loop or block of a generated scope (an element of an
    // array or an iteration is part of the element before it), then the declaration reached;
    // null for a VHDL element. Null when the reference is not resolved. The caller frees it.
    Array *CreatePathIds() const;

private:
    const VeriExpression *_name;
    HierTreeNode *_context;
    VeriScope *_resolve_scope = nullptr;
    Array _path{2};
    const VeriIdDef *_target = nullptr;
    VeriIdDef *_cached = nullptr;
    VeriExpression *_owned_name = nullptr;
    VeriExpression *_value = nullptr;
    unsigned _flags = 0;
};

#endif
