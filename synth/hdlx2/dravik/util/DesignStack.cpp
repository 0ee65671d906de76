#include "DesignStack.h"

#include "Array.h"
#include "Strings.h"

Array *DesignStack::_design_info_stack = nullptr;

// ---------------------------------------------------------------------------------------
// DesignInfo
// ---------------------------------------------------------------------------------------

DesignInfo::DesignInfo(const char *library, const char *unit, const char *instance,
                       LineFileWord instance_location, LineFileWord unit_location, unsigned flags)
    : _library(Strings::dup(library)), _unit(Strings::dup(unit)), _secondary_unit(nullptr),
      _instance(Strings::dup(instance)), _instance_location(instance_location),
      _unit_location(unit_location), _language(flags & LANGUAGE_MASK),
      _is_instance((flags & INSTANCE_BIT) ? 1 : 0), _new_level((flags & NEW_LEVEL_BIT) ? 1 : 0)
{
}

DesignInfo::~DesignInfo()
{
    Strings::free(_library);
    Strings::free(_unit);
    Strings::free(_secondary_unit);
    Strings::free(_instance);
}

void DesignInfo::ReplaceName(char **slot, const char *name)
{
    char *copy = Strings::dup(name);
    Strings::free(*slot);
    *slot = copy;
}

// ---------------------------------------------------------------------------------------
// DesignStack
// ---------------------------------------------------------------------------------------

DesignInfo *DesignStack::Last()
{
    if (!_design_info_stack || !_design_info_stack->Size()) return nullptr;
    return (DesignInfo *)_design_info_stack->GetLast();
}

const DesignInfo *DesignStack::Top() { return Last(); }

unsigned DesignStack::Depth() { return _design_info_stack ? _design_info_stack->Size() : 0; }

void DesignStack::PushUnit(unsigned language, const char *library, const char *unit,
                           LineFileWord unit_location, unsigned new_level)
{
    if (!_design_info_stack) _design_info_stack = new Array(4);
    DesignInfo *last = Last();
    if (last && last->IsInstance() && !new_level) {
        // The unit elaborated for this instance fills the instance's entry.
        DesignInfo::ReplaceName(&last->_library, library);
        DesignInfo::ReplaceName(&last->_unit, unit);
        last->_unit_location = unit_location;
        last->_language = language & DesignInfo::LANGUAGE_MASK;
        return;
    }
    unsigned flags = language | (new_level ? DesignInfo::NEW_LEVEL_BIT : 0);
    _design_info_stack->InsertLast(new DesignInfo(library, unit, nullptr, 0, unit_location, flags));
}

void DesignStack::PushModule(const char *library, const char *module, LineFileWord unit_location,
                             unsigned new_level)
{
    PushUnit(DesignInfo::VERILOG, library, module, unit_location, new_level);
}

void DesignStack::PushPrimaryUnit(const char *library, const char *unit, LineFileWord unit_location,
                                  unsigned new_level)
{
    PushUnit(DesignInfo::VHDL, library, unit, unit_location, new_level);
}

const char *DesignStack::PushSecondaryUnit(const char *secondary, LineFileWord location)
{
    DRAVIK_ASSERT(_design_info_stack && _design_info_stack->Size());
    DesignInfo *last = Last();
    DRAVIK_ASSERT(last && last->IsVHDL() && last->GetPrimaryUnit());
    if (!last || !last->IsVHDL() || !last->GetPrimaryUnit()) return nullptr;
    last->SetSecondaryUnit(secondary);
    last->_unit_location = location;
    return last->_secondary_unit;
}

unsigned DesignStack::PopSecondaryUnit()
{
    DRAVIK_ASSERT(_design_info_stack && _design_info_stack->Size());
    DesignInfo *last = Last();
    DRAVIK_ASSERT(last && last->IsVHDL() && last->GetPrimaryUnit());
    if (!last || !last->IsVHDL() || !last->GetPrimaryUnit()) return 0;
    Strings::free(last->_secondary_unit);
    last->_secondary_unit = nullptr;
    return 1;
}

unsigned DesignStack::PopUnit(unsigned language)
{
    DesignInfo *last = Last();
    if (!last) return 0;
    if (last->IsInstance()) {
        Strings::free(last->_unit);
        last->_unit = nullptr;
        if (language == DesignInfo::VHDL) {
            Strings::free(last->_secondary_unit);
            last->_secondary_unit = nullptr;
        }
        last->_language = language & DesignInfo::LANGUAGE_MASK;
        return 1;
    }
    _design_info_stack->RemoveLast();
    delete last;
    if (!_design_info_stack->Size()) {
        delete _design_info_stack;
        _design_info_stack = nullptr;
    }
    return 1;
}

unsigned DesignStack::PopModule() { return PopUnit(DesignInfo::VERILOG); }

unsigned DesignStack::PopPrimaryUnit() { return PopUnit(DesignInfo::VHDL); }

void DesignStack::PushInstance(const char *instance, LineFileWord instance_location)
{
    DRAVIK_ASSERT(_design_info_stack && _design_info_stack->Size());
    if (!_design_info_stack) return;
    _design_info_stack->InsertLast(
        new DesignInfo(nullptr, nullptr, instance, instance_location, 0, DesignInfo::INSTANCE_BIT));
}

unsigned DesignStack::PopInstance()
{
    DRAVIK_ASSERT(_design_info_stack && _design_info_stack->Size());
    DesignInfo *last = Last();
    DRAVIK_ASSERT(last && last->IsInstance());
    if (!last || !last->IsInstance()) return 0;
    _design_info_stack->RemoveLast();
    delete last;
    return 1;
}

char *DesignStack::GetHierarchicalName(const char *separator)
{
    if (!_design_info_stack) return nullptr;
    const char *sep = separator ? separator : ".";
    char *path = nullptr;
    for (unsigned i = 0; i < _design_info_stack->Size(); i++) {
        const DesignInfo *info = (const DesignInfo *)_design_info_stack->At(i);
        LineFileWord location =
            (!path || info->IsNewLevel()) ? info->GetUnitLocation() : info->GetInstanceLocation();
        char *next = nullptr;
        if (LineFile::IsFileOnly(location)) {
            // Text inside a protected region: the name is not shown.
            next = path ? Strings::concat(path, sep, "**") : Strings::dup("**");
        } else if (!path) {
            if (info->Language() == DesignInfo::VERILOG || info->Language() == DesignInfo::VHDL) {
                next = Strings::dup(info->GetPrimaryUnit());
            }
        } else {
            const char *component = info->IsNewLevel() ? info->GetPrimaryUnit() : info->GetInstanceName();
            next = Strings::concat(path, sep, component);
        }
        if (next) {
            Strings::free(path);
            path = next;
        }
    }
    return path;
}

const char *DesignStack::GetCurrentModuleName()
{
    const DesignInfo *last = Last();
    if (!last || last->Language() != DesignInfo::VERILOG) return nullptr;
    return last->GetPrimaryUnit();
}

void DesignStack::Reset()
{
    if (!_design_info_stack) return;
    for (unsigned i = 0; i < _design_info_stack->Size(); i++) delete (DesignInfo *)_design_info_stack->At(i);
    delete _design_info_stack;
    _design_info_stack = nullptr;
}

// ---------------------------------------------------------------------------------------
// InstanceInfoNode
// ---------------------------------------------------------------------------------------

InstanceInfoNode::InstanceInfoNode(const char *instance, char *generated_name,
                                   LineFileWord instance_location, unsigned skip)
    : _skip(skip)
{
    if (!_skip) {
        DesignStack::PushInstance(generated_name ? generated_name : instance, instance_location);
    }
    Strings::free(generated_name);
}

InstanceInfoNode::~InstanceInfoNode()
{
    if (!_skip) DesignStack::PopInstance();
}
