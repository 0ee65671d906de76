// VHDL entity nodes of the hierarchy tree.
#include "HierTreeVhdl.h"

#include <cstring>

#include "Array.h"
#include "Strings.h"

// Resolves VHDL entity names for the Verilog side through three installed callbacks, and builds
// the tree nodes that stand for those entities. GenericText, EntityInterface and CreateFor each
// pass the name to _finder first, then hand the unit it gives to _texter, _lister or the
// constructor. While _finder is null all three report that no entity exists. InterfaceNamed does
// no look-up: it matches a Verilog name against a list that EntityInterface filled.
VhdlInstanceHierTreeNode::EntityFinder VhdlInstanceHierTreeNode::_finder = nullptr;
VhdlInstanceHierTreeNode::PortLister VhdlInstanceHierTreeNode::_lister = nullptr;
VhdlInstanceHierTreeNode::GenericTexter VhdlInstanceHierTreeNode::_texter = nullptr;

char *VhdlInstanceHierTreeNode::GenericText(const char *name, const char *generic, const char *value, const char *timescale)
{
    const void *unit = nullptr;
    const char *library = nullptr, *entity = nullptr, *architecture = nullptr;
    // Null here means no entity; a null from _texter means the value does not fit the generic, so
    // callers cannot tell the two apart.
    if (!_finder || !name || !_finder(name, &unit, &library, &entity, &architecture) || !unit) return nullptr;
    // Without the VHDL reader's conversion the value stays as written.
    return _texter ? _texter(unit, generic, value, timescale) : Strings::dup(value);
}

unsigned VhdlInstanceHierTreeNode::EntityInterface(const char *name, unsigned generics, Array *names)
{
    const void *unit = nullptr;
    const char *library = nullptr, *entity = nullptr, *architecture = nullptr;
    if (!_finder || !_lister || !name || !names || !_finder(name, &unit, &library, &entity, &architecture) || !unit)
        return 0;
    _lister(unit, generics, names);
    // An entity without ports still gives 1, with names unchanged.
    return 1;
}

const char *VhdlInstanceHierTreeNode::InterfaceNamed(const Array &ports, const char *formal)
{
    // The exact pass covers the whole list first, so an exact match wins over an earlier name that
    // differs only in case.
    for (unsigned i = 0; formal && i < ports.Size(); i++)
        if (Strings::equal(static_cast<const char *>(ports.At(i)), formal)) return static_cast<const char *>(ports.At(i));
    for (unsigned i = 0; formal && i < ports.Size(); i++) {
        const char *port = static_cast<const char *>(ports.At(i));
        // Extended and escaped names are case-sensitive, so a leading backslash on either side
        // rules out this match.
        if (*port != '\\' && *formal != '\\' && Strings::equal_nocase(port, formal)) return port;
    }
    if (!formal || *formal != '\\') return nullptr;
    // An escaped Verilog name ends at its blank; the extended VHDL name is enclosed in
    // backslashes.
    char *text = Strings::concat(formal, "\\");
    // Each round moves the closing backslash over one blank: "\a+b \" becomes "\a+b\".
    for (char *end = text + strlen(text) - 1; end > text && end[-1] == ' '; end--) {
        end[-1] = '\\';
        end[0] = 0;
    }
    const char *found = nullptr;
    for (unsigned i = 0; !found && i < ports.Size(); i++)
        if (Strings::equal(static_cast<const char *>(ports.At(i)), text)) found = static_cast<const char *>(ports.At(i));
    // found points into ports, not into text, so it outlives this free.
    Strings::free(text);
    return found;
}

VhdlInstanceHierTreeNode *VhdlInstanceHierTreeNode::CreateFor(const char *name)
{
    const void *unit = nullptr;
    const char *library = nullptr, *entity = nullptr, *architecture = nullptr;
    if (!_finder || !name || !_finder(name, &unit, &library, &entity, &architecture) || !unit) return nullptr;
    return new VhdlInstanceHierTreeNode(unit, library, entity ? entity : name, architecture);
}

// _unit_text reads _entity, so _entity must stay declared before it in the class. Entity "cnt"
// with architecture "rtl" gives "cnt(rtl)".
VhdlInstanceHierTreeNode::VhdlInstanceHierTreeNode(const void *unit, const char *library, const char *entity,
                                                   const char *architecture)
    : _library(Strings::dup(library ? library : "")), _entity(Strings::dup(entity ? entity : "")),
      _architecture(architecture ? Strings::dup(architecture) : nullptr),
      _unit_text(architecture ? Strings::concat(_entity, "(", architecture, ")") : Strings::dup(_entity))
{
    _target_item = new VhdlTargetItem(unit);
}

// Duplicates the strings because each node's destructor frees its own.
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
