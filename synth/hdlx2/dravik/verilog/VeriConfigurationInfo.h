// The rules of a configuration in force while RTL elaboration descends the instance tree
// of one of its designs: which unit each instance binds to (instance rules by hierarchical
// path, cell rules by unit name, the default liblist), the parameter values use clauses
// give, and the cell names of units made under the configuration.
#ifndef VERI_CONFIGURATION_INFO_H
#define VERI_CONFIGURATION_INFO_H

class Array;
class Map;
class Set;
class VeriConfigRule;
class VeriConfiguration;
class VeriLibrary;
class VeriModule;
class VeriTreeNode;

// The instance paths of a configuration's rules as token lists ("top", "g[1]", "u1"), made
// once per rule for one elaboration of the configuration and shared by every info of it.
class VeriConfigPaths {
public:
    VeriConfigPaths() = default;
    ~VeriConfigPaths();
    VeriConfigPaths(const VeriConfigPaths &) = delete;
    VeriConfigPaths &operator=(const VeriConfigPaths &) = delete;
    // The tokens of the rule's instance path (strings owned here), or null when the rule has
    // no path or the path cannot be tokenised.
    const Array *Tokens(const VeriConfigRule *rule);

private:
    Map *_tokens = nullptr;  // rule -> Array of tokens, or null for a path without tokens
};

class VeriConfigurationInfo {
public:
    // The info at a configuration's design top: the rules that apply inside it, the
    // parameter values instance rules naming the top give it.
    VeriConfigurationInfo(const VeriConfiguration *config, const VeriModule *top, VeriConfigPaths *paths);
    // The info for one instance below the present point: the same rules, depth and liblist.
    VeriConfigurationInfo(const VeriConfigurationInfo &info);
    virtual ~VeriConfigurationInfo();
    VeriConfigurationInfo &operator=(const VeriConfigurationInfo &) = delete;

    // The info in force (null outside configurations); SetPresent answers the one it replaces.
    static VeriConfigurationInfo *Present();
    static VeriConfigurationInfo *SetPresent(VeriConfigurationInfo *info);

    const VeriConfiguration *GetConfiguration() const { return _config; }
    // The parameter values for the top (parameter name -> constant expression), taken over by
    // the caller; null when none.
    Map *TakeOverrides();
    // One level down: the generate scopes around the instance in the present unit and the
    // instance itself.
    void IncreaseDepth();
    // The unit the rules bind an instance of unit_name named inst_name to, or null when no
    // rule decides (the instance keeps the unit found as usual, a missing one warned about).
    // Parameter values of the deciding rule's use clause go into *overrides (a new map made
    // when needed).
    VeriModule *FindUnit(const char *unit_name, const char *inst_name, Map **overrides);
    // Whether a cell rule names the unit of that name in the library ("cell m" in any
    // library, "cell lib.m" in lib alone).
    static unsigned CellRuleNames(const VeriConfigRule *rule, const char *unit_name, const VeriLibrary *library);
    // The choice FindUnit makes once the rules are found, for any walk of the instance tree:
    // the unit an instance of unit_name binds to, searched from library (the library of the
    // instantiating unit), by the instance rule that names the instance or a scope above it
    // (instance_ends_here: its path ends at the instance), the cell rule of the unit name,
    // the default rule and the liblist of the cell rule of the unit entered last.
    // warn_missing: a library that a rule's liblist names and that does not exist is
    // reported (else it is made, empty). find: how one rule finds its unit (the use clause's
    // design, else the unit in its liblist; null for the search of this walk).
    using RuleUnitFinder = VeriModule *(*)(const char *unit_name, VeriLibrary *library, const VeriConfigRule *rule,
                                           const Array *liblist, unsigned *reported, unsigned warn_missing);
    static VeriModule *ChooseUnit(const char *unit_name, const char *inst_name, VeriLibrary *library,
                                  const VeriConfigRule *default_rule, const VeriConfigRule *cell_rule,
                                  const VeriConfigRule *instance_rule, unsigned instance_ends_here, const Array *liblist,
                                  Map **overrides, unsigned warn_missing = 0, RuleUnitFinder find = nullptr);
    // Keeps the rules that still apply inside the instance; a cell rule for the unit makes
    // its liblist the one searched below.
    void DescendInto(const char *inst_name, const VeriModule *unit);
    unsigned HasInstanceRulesOrLiblist() const;
    // Whether an instance rule's path goes through an element of the instance array of
    // that name (inst_name[...]).
    unsigned NamesElementOf(const char *inst_name) const;
    // Every remaining instance rule counts as used (not reported as never matched).
    void MarkInstanceRulesUsed() const;
    // The cell name of a unit elaborated here: "unit_cfg", one per unit and set of rules
    // still in force, "_1", "_2" ... appended when a unit or another cell has the name. The
    // key that tells the rule sets apart goes to *key. Both new strings.
    char *GetUniqueUnitName(const char *unit_name, const VeriModule *unit, char **key) const;
    // A hash of the configuration and of the rules still in force (32 bits, wrapping).
    virtual unsigned Hash() const;

    // Used instance rules, and the unique names of one configuration design: saved, emptied
    // and put back around each design of a configuration.
    static void *StartDesign();
    static void EndDesign(void *outer);
    // Reports the instance rules with use clauses of the top info that matched no instance.
    void ReportUnusedRules() const;

private:
    // Whether an instance rule names the instance being resolved at the present depth.
    unsigned MatchesInstance(const VeriConfigRule *rule, const char *inst_name) const;
    // Whether a rule no longer applies inside the instance.
    unsigned IsRuleOutside(const VeriConfigRule *rule, const char *inst_name) const;
    static VeriModule *FindUnitInLiblist(const char *unit_name, VeriLibrary *library, const VeriConfigRule *rule,
                                         const Array *liblist, unsigned *reported, unsigned warn_missing);
    // The text of the rules still in force and of the liblist: the key of unique names.
    char *RuleText() const;

    const VeriConfiguration *_config;
    Array *_rules;          // of VeriConfigRule* (not owned): the rules still applicable
    unsigned _depth = 0;    // levels below the design top
    Map *_overrides = nullptr;
    const Array *_liblist = nullptr;  // of library names, of the cell rule of the last unit entered
    VeriConfigPaths *_paths;          // not owned
    unsigned _at_top = 0;             // the design top is matched: no generate scopes around it
};

// One instance of a module instantiation under the configuration in force, or of a
// configuration: the unit the rules bind it to and the parameter values they give; for its
// span the instance's own info is in force (the previous one is put back at its end).
class VeriConfiguredInstance {
public:
    VeriConfiguredInstance(const VeriTreeNode *at, const char *unit_name, const char *inst_name, VeriModule *resolved);
    ~VeriConfiguredInstance();
    VeriConfiguredInstance(const VeriConfiguredInstance &) = delete;
    VeriConfiguredInstance &operator=(const VeriConfiguredInstance &) = delete;

    // The unit to elaborate (a configuration, or the unit resolved as usual), null when none.
    VeriModule *Unit() const { return _refused ? nullptr : _unit; }
    // The unit whose ports and parameters the instance connects: a configuration's design.
    VeriModule *PortUnit() const;
    // The configuration's parameter values for the instance (name -> expression), taken over.
    Map *TakeOverrides();
    // The binding cannot be built (reported).
    unsigned Refused() const { return _refused; }
    // A rule names an element of the instance (an instance array).
    unsigned NamesElement() const { return _names_element; }

private:
    VeriConfigurationInfo *_info = nullptr;
    VeriConfigurationInfo *_outer = nullptr;
    VeriModule *_unit;
    Map *_overrides = nullptr;
    unsigned _installed = 0;
    unsigned _refused = 0;
    unsigned _names_element = 0;
};

#endif
