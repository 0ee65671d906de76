// VHDL entities that Verilog units instantiate, as nodes of the hierarchy tree: the entity and
// the architecture that stands for it (the one analysed last). The VHDL reader, which the tree
// cannot call, installs the look-up once it analyses units.
#ifndef DRAVIK_HIER_TREE_VHDL_H
#define DRAVIK_HIER_TREE_VHDL_H

#include "HierTreeNode.h"

class Array;

// What a VHDL instance node stands for: a VHDL unit (not a Verilog parse-tree object).
class VhdlTargetItem : public TargetItem {
public:
    explicit VhdlTargetItem(const void *unit) : TargetItem(nullptr), _unit(unit) {}
    unsigned GetClassId() const override { return 0xC0000008; }
    unsigned IsVhdl() const override { return 1; }
    const void *GetVhdlUnit() const { return _unit; }

private:
    const void *_unit;
};

class VhdlInstanceHierTreeNode : public HierTreeNode {
public:
    // The look-up of an entity by the name a Verilog instance gives: 1 with its unit, library,
    // name and architecture (null when it has none), the texts living as long as the unit.
    typedef unsigned (*EntityFinder)(const char *name, const void **unit, const char **library, const char **entity,
                                     const char **architecture);
    static void SetEntityFinder(EntityFinder finder) { _finder = finder; }
    // The names of a VHDL unit's ports (generics: its generics) in declaration order, as the
    // unit writes them (the texts living as long as the unit), appended to names.
    typedef void (*PortLister)(const void *unit, unsigned generics, Array *names);
    static void SetPortLister(PortLister lister) { _lister = lister; }
    // The VHDL text of a Verilog value (the text of a constant) for a generic of a VHDL
    // unit: a literal of the generic's type, a time counting the time units of the Verilog
    // timescale given (null: none); empty when it is the generic's default, null when the
    // value is none of that type.
    typedef char *(*GenericTexter)(const void *unit, const char *generic, const char *value, const char *timescale);
    static void SetGenericTexter(GenericTexter texter) { _texter = texter; }
    // That text for a generic of the entity a Verilog instance names (a new string; the value
    // as written when no VHDL reader converts), or null.
    static char *GenericText(const char *name, const char *generic, const char *value, const char *timescale);
    // The port (generic) names of the entity a Verilog instance names: 1 with them in names,
    // 0 when no VHDL entity has that name.
    static unsigned EntityPorts(const char *name, Array *names) { return EntityInterface(name, 0, names); }
    static unsigned EntityGenerics(const char *name, Array *names) { return EntityInterface(name, 1, names); }
    // The port (generic) of a VHDL entity a Verilog name takes, among its names: the one of
    // that name, letter case aside for a basic VHDL name, an escaped Verilog name as the
    // extended VHDL name (\name\); null when the entity has none.
    static const char *InterfaceNamed(const Array &names, const char *formal);
    // The node of the entity of that name, or null when no VHDL entity has it.
    static VhdlInstanceHierTreeNode *CreateFor(const char *name);

    VhdlInstanceHierTreeNode(const void *unit, const char *library, const char *entity, const char *architecture);
    VhdlInstanceHierTreeNode(const VhdlInstanceHierTreeNode &other);
    ~VhdlInstanceHierTreeNode() override;
    unsigned GetClassId() const override { return 0xC0000007; }
    HierTreeNode *Copy() const override { return new VhdlInstanceHierTreeNode(*this); }
    unsigned IsVhdlInstance() const override { return 1; }
    const char *Name() const override { return _entity; }
    // Elaborated by the instance's own elaboration (the tree has no VHDL elaboration).
    Netlist *Elaborate(unsigned) override { return nullptr; }
    const char *GetLibraryName() const { return _library; }
    const char *GetArchitectureName() const { return _architecture; }
    // "entity(architecture)", or the entity alone.
    const char *GetUnitText() const { return _unit_text; }

private:
    static unsigned EntityInterface(const char *name, unsigned generics, Array *names);

    char *_library;
    char *_entity;
    char *_architecture;
    char *_unit_text;
    static EntityFinder _finder;
    static PortLister _lister;
    static GenericTexter _texter;
};

#endif
