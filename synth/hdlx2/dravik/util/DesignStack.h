// The design stack: which design unit and which instance the kernel is working on, as a
// process-wide stack that mirrors the descent through the design. Parsers push the unit
// they read; elaborators push each unit they elaborate and each instance they descend
// into. The hierarchical path of the current instance is built from it.
//
// Pushes and pops nest strictly. A module or primary unit pushed right after an instance
// (without the new-level request) fills that instance's entry instead of opening a level.
#ifndef DRAVIK_DESIGN_STACK_H
#define DRAVIK_DESIGN_STACK_H

#include "KernelAssert.h"
#include "LineFile.h"

class Array;

// One entry of the design stack. Owns its four names.
class DesignInfo {
public:
    enum { NO_LANGUAGE = 0, VERILOG = 1, VHDL = 2 };
    // Flag word: the language in the low four bits, then these bits.
    enum { LANGUAGE_MASK = 0x0F, INSTANCE_BIT = 0x10, NEW_LEVEL_BIT = 0x20 };

    DesignInfo(const char *library, const char *unit, const char *instance,
               LineFileWord instance_location, LineFileWord unit_location, unsigned flags);
    virtual ~DesignInfo();
    DesignInfo(const DesignInfo &) = delete;
    DesignInfo &operator=(const DesignInfo &) = delete;

    unsigned Language() const { return _language; }
    unsigned IsVHDL() const { return _language == VHDL ? 1 : 0; }
    unsigned IsInstance() const { return _is_instance; }
    unsigned IsNewLevel() const { return _new_level; }
    unsigned Flags() const
    {
        return _language | (_is_instance ? INSTANCE_BIT : 0) | (_new_level ? NEW_LEVEL_BIT : 0);
    }
    const char *GetLibrary() const { return _library; }
    const char *GetPrimaryUnit() const { return _unit; }
    const char *GetSecondaryUnit() const { return _secondary_unit; }
    const char *GetInstanceName() const { return _instance; }
    LineFileWord GetInstanceLocation() const { return _instance_location; }
    LineFileWord GetUnitLocation() const { return _unit_location; }

    // Takes a copy of the name; only a VHDL entry has a secondary unit.
    void SetSecondaryUnit(const char *name)
    {
        DRAVIK_ASSERT(_language==VHDL);
        if (_language == VHDL) ReplaceName(&_secondary_unit, name);
    }

private:
    friend class DesignStack;
    static void ReplaceName(char **slot, const char *name);

    char *_library;
    char *_unit;
    char *_secondary_unit;
    char *_instance;
    LineFileWord _instance_location;
    LineFileWord _unit_location;
    unsigned _language : 4;
    unsigned _is_instance : 1;
    unsigned _new_level : 1;
};

class DesignStack {
public:
    DesignStack() = delete;

    // Fills the top instance entry (new_level clear) or pushes a new Verilog / VHDL entry.
    static void PushModule(const char *library, const char *module, LineFileWord unit_location,
                           unsigned new_level);
    static void PushPrimaryUnit(const char *library, const char *unit, LineFileWord unit_location,
                                unsigned new_level);
    // The top entry must be a VHDL unit with a primary unit. Returns the stored copy.
    static const char *PushSecondaryUnit(const char *secondary, LineFileWord location);
    static unsigned PopSecondaryUnit();
    // 0 for an absent or empty stack; an instance entry keeps its place, without unit.
    static unsigned PopModule();
    static unsigned PopPrimaryUnit();
    static void PushInstance(const char *instance, LineFileWord instance_location);
    static unsigned PopInstance();

    // New path text (separator null means "."), or null without a stack.
    static char *GetHierarchicalName(const char *separator);
    // The top entry's unit name when it is a Verilog entry, else null. Owned by the stack.
    static const char *GetCurrentModuleName();
    // The top entry, or null.
    static const DesignInfo *Top();
    static unsigned Depth();
    // Deletes every entry and the stack.
    static void Reset();

private:
    static void PushUnit(unsigned language, const char *library, const char *unit,
                         LineFileWord unit_location, unsigned new_level);
    static unsigned PopUnit(unsigned language);
    static DesignInfo *Last();

    static Array *_design_info_stack;
};

// Pushes an instance entry for its lifetime (unless skip is set). Takes over the generated
// name (freed in every case); the entry is named after it when given, else after instance.
class InstanceInfoNode {
public:
    InstanceInfoNode(const char *instance, char *generated_name, LineFileWord instance_location,
                     unsigned skip);
    virtual ~InstanceInfoNode();
    InstanceInfoNode(const InstanceInfoNode &) = delete;
    InstanceInfoNode &operator=(const InstanceInfoNode &) = delete;

private:
    unsigned _skip;
};

#endif
