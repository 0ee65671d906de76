// Configurations in the hierarchy tree: a configuration used as a top makes the nodes of
// its design tops; below them each instance binds to the unit the configuration's rules
// choose (instance rules by path, cell rules by unit name, the default liblist), and an
// instance of a configuration becomes a node of its design under that configuration's rules.
#ifndef DRAVIK_HIER_TREE_CONFIG_H
#define DRAVIK_HIER_TREE_CONFIG_H

class Array;
class Map;
class Set;
class HierTreeNode;
class VeriConfigPaths;
class VeriConfigRule;
class VeriIdDef;
class VeriModule;
class VeriModuleItem;

// The configuration in force at a node of the tree: its rules, the path of the node from the
// configuration's design top ("top", "g[1]", "u") and the liblist of the cell rule that chose
// the unit of the node or of a node above it.
class ConfigInfo {
public:
    // Takes over the path (an Array of owned strings).
    ConfigInfo(const VeriModule *config, Array *path, const Array *liblist);
    ~ConfigInfo();
    ConfigInfo(const ConfigInfo &) = delete;
    ConfigInfo &operator=(const ConfigInfo &) = delete;

    const VeriModule *GetConfiguration() const { return _config; }
    const Array *GetPath() const { return _path; }
    const Array *GetLiblist() const { return _liblist; }
    // What tells apart the subtrees bound under the info: the configuration, the node's path
    // while an instance rule reaches below it, and the liblist. Owned by the info.
    const char *GetKey() const { return _key; }
    // Whether an instance rule names a node below this one.
    unsigned HasRulesBelow() const;

private:
    const VeriModule *_config;
    Array *_path;
    const Array *_liblist;
    char *_key;
};

class HierTreeConfig {
public:
    HierTreeConfig() = delete;

    // The design tops of a configuration used as a top unit, configurations among them
    // replaced by their own designs (VERI-1369 for one met again), each with the info of its
    // top, the configuration's parameter values for it going to top_values (a Map or null per
    // design). 0 when it has none (reported).
    static unsigned CollectTops(const VeriModule *config, Array *designs, Array *infos, Array *top_values);
    // Whether the configuration has a design top; the design names of it and of the
    // configurations it names that no library holds are reported when it has none.
    static unsigned HasDesigns(const VeriModule *config);
    // The design tops CollectTops makes nodes of, in its order, without messages.
    static void DesignTops(const VeriModule *config, Array *designs);
    // The info in force at a node (null outside configurations).
    static const ConfigInfo *Of(const HierTreeNode *node);
    // Whether a node of the tree is bound under a configuration.
    static unsigned IsUsed();
    // The configurations of the tree, in order of first use (null: none); a restored tree's
    // are noted as its file names them.
    static const Array *Configurations() { return _configs; }
    static void NoteRestoredConfiguration(const VeriModule *config);
    // Gives the node its info (taken over; null: none).
    static void Attach(const HierTreeNode *node, ConfigInfo *info);
    // The unit an instance made below owner (of unit owner_unit) binds to: the rules of the
    // owner's info choose it, else the unit resolved as usual; an instance of a configuration
    // binds to its design. path: the instance's path relative to the owner's scope, its parts
    // joined by blanks; element: an element of an instance array (its array's binding holds,
    // a rule for the element alone is refused). The rules' parameter values go to *values
    // (made when needed), the info for the instance's node to *info (null when none). 0 after
    // an error (reported); *unit null when no unit is known.
    static unsigned Bind(const HierTreeNode *owner, const VeriModule *owner_unit, const char *path,
                         const VeriModuleItem *instantiation, const VeriIdDef *inst, unsigned element, VeriModule **unit,
                         Map **values, ConfigInfo **info);
    // The copy number a node of the unit and signature needs under the info (1 and up), or -1
    // when it is the first binding of that unit and signature met in this construction.
    static int CopyNumberFor(const VeriModule *unit, const char *signature, const ConfigInfo *info,
                             const char *classes = nullptr);
    // The configuration's values (taken over) replace the entries of *actuals of their names
    // (*actuals made when null).
    static void ApplyValues(Map **actuals, Map *values);
    // Reports the instance rules with a use clause that chose no node, once construction has
    // settled.
    static void ReportUnusedRules();
    // Frees the tables of one construction.
    static void DeleteTables();

    // During RTL elaboration through the tree: the unit of the instance's node below the
    // node being elaborated (the configuration's choice), or null without one.
    static VeriModule *InstanceUnit(const VeriIdDef *inst);

    // The token lists of the configuration's instance paths, made once per tree.
    static VeriConfigPaths *PathsOf(const VeriModule *config);

private:
    static unsigned CollectTopsOf(const VeriModule *config, Array *designs, Array *infos, Array *top_values, Set *active);

    static Map *_infos;        // node -> ConfigInfo (owned)
    static Map *_paths;        // configuration -> VeriConfigPaths (owned)
    static Set *_used_rules;   // instance rules that chose a node
    static Array *_configs;    // the configurations of the tree, in order of first use
    static Map *_bindings;     // "unit signature" text -> key of its first binding (owned texts)
};

#endif
