// VHDL entity nodes of the hierarchy tree.
#include "HierTreeVhdl.h"

#include "Strings.h"

VhdlInstanceHierTreeNode::EntityFinder VhdlInstanceHierTreeNode::_finder = nullptr;
VhdlInstanceHierTreeNode::PortLister VhdlInstanceHierTreeNode::_lister = nullptr;

unsigned VhdlInstanceHierTreeNode::EntityInterface(const char *name, unsigned generics, Array *names)
{
    const void *unit = nullptr;
    const char *library = nullptr, *entity = nullptr, *architecture = nullptr;
    if (!_finder || !_lister || !name || !names || !_finder(name, &unit, &library, &entity, &architecture) || !unit)
        return 0;
    _lister(unit, generics, names);
    return 1;
}

VhdlInstanceHierTreeNode *VhdlInstanceHierTreeNode::CreateFor(const char *name)
{
    const void *unit = nullptr;
    const char *library = nullptr, *entity = nullptr, *architecture = nullptr;
    if (!_finder || !name || !_finder(name, &unit, &library, &entity, &architecture) || !unit) return nullptr;
    return new VhdlInstanceHierTreeNode(unit, library, entity ? entity : name, architecture);
}

VhdlInstanceHierTreeNode::VhdlInstanceHierTreeNode(const void *unit, const char *library, const char *entity,
                                                   const char *architecture)
    : _library(Strings::dup(library ? library : "")), _entity(Strings::dup(entity ? entity : "")),
      _architecture(architecture ? Strings::dup(architecture) : nullptr),
      _unit_text(architecture ? Strings::concat(_entity, "(", architecture, ")") : Strings::dup(_entity))
{
    _target_item = new VhdlTargetItem(unit);
}

VhdlInstanceHierTreeNode::VhdlInstanceHierTreeNode(const VhdlInstanceHierTreeNode &other)
    : HierTreeNode(other), _library(Strings::dup(other._library)), _entity(Strings::dup(other._entity)),
      _architecture(other._architecture ? Strings::dup(other._architecture) : nullptr),
      _unit_text(Strings::dup(other._unit_text))
{
}

VhdlInstanceHierTreeNode::~VhdlInstanceHierTreeNode()
{
    Strings::free(_library);
    Strings::free(_entity);
    Strings::free(_architecture);
    Strings::free(_unit_text);
}
