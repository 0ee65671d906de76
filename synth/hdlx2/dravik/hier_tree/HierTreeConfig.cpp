// Configurations in the hierarchy tree: the design tops of a configuration used as a top,
// the binding of each instance below them by the configuration's rules (the choice the
// unit-by-unit road makes, read from the node's path instead of the elaboration's), and
// the copy numbers that keep apart nodes of one unit and signature bound differently.
#include "HierTreeConfig.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "HierTreeNode.h"
#include "VeriConfigurationInfo.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriHierTreeNode.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "hier_tree.h"

// Carries the rules of a configuration down the hierarchy tree. CollectTops yields a ConfigInfo
// for each design top, Attach ties a record to a node, and Bind reads the owner's record to choose
// an instance's unit and build the record for the level below. A parent must therefore have its
// record attached before its children are bound. CopyNumberFor then compares the records' keys to
// tell copies apart. The static tables are created on first use and freed by DeleteTables;
// ReportUnusedRules reads the marks left by binding, so it belongs between the two.
Map *HierTreeConfig::_infos = nullptr;
// Maps a configuration to the tokens of its rules' instance paths. The values are owned here, the
// configurations are not.
Map *HierTreeConfig::_paths = nullptr;
// Holds rules that matched an instance or a top. It points at rules owned by their configurations,
// so only the set itself is deleted.
Set *HierTreeConfig::_used_rules = nullptr;
// The configurations ReportUnusedRules goes through, in the order they were first met.
Array *HierTreeConfig::_configs = nullptr;
// Holds two kinds of entries under owned string keys: a unit name and signature with its first
// binding text, and a longer key with a copy number stored in the value pointer.
Map *HierTreeConfig::_bindings = nullptr;

namespace {

const char *const kRefusal = "%s is not yet supported for synthesis";

// The cast is unchecked, so a non-null argument must be a configuration. Callers test the result
// for null in their loop conditions.
const Array *RulesOf(const VeriModule *config)
{
    return config ? static_cast<const VeriConfiguration *>(config)->GetConfigRules() : nullptr;
}

// Whether the rule's tokens begin with the path (prefix) or equal it (whole).
unsigned StartsWith(const Array *tokens, const Array *path, unsigned whole)
{
    // A null argument never matches, and an empty path is a prefix of any tokens. With tokens
    // top.a.b and path top.a the answer is 1 as a prefix but 0 as a whole.
    if (!tokens || !path || tokens->Size() < path->Size() || (whole && tokens->Size() != path->Size())) return 0;
    for (unsigned i = 0; i < path->Size(); i++)
        if (!Strings::equal(static_cast<const char *>(tokens->At(i)), static_cast<const char *>(path->At(i)))) return 0;
    return 1;
}

// A path owns its strings, so deleting the array alone would leak them. Null is accepted.
void FreePath(Array *path)
{
    for (unsigned i = 0; path && i < path->Size(); i++) Strings::free(static_cast<char *>(path->At(i)));
    delete path;
}

Array *CopyPath(const Array *path)
{
    // The copy is deep and never null, so it can be freed apart from its source. The spare slot
    // fits the one part that ExtendPath usually adds.
    Array *copy = new Array(path && path->Size() ? path->Size() + 1 : 2);
    for (unsigned i = 0; path && i < path->Size(); i++) copy->InsertLast(Strings::dup(static_cast<const char *>(path->At(i))));
    return copy;
}

// The path with the parts of a relative path ("g[1] u") appended.
Array *ExtendPath(const Array *path, const char *relative)
{
    Array *longer = CopyPath(path);
    std::string part;
    // The end of the string is tested inside the loop because the last part must be stored there
    // too: in "g[1] u" the space stores "g[1]" and the terminator stores "u". Repeated spaces
    // leave the part empty and add nothing.
    for (const char *c = relative ? relative : "";; c++) {
        if (*c && *c != ' ') {
            part += *c;
            continue;
        }
        if (!part.empty()) longer->InsertLast(Strings::dup(part.c_str()));
        part.clear();
        if (!*c) break;
    }
    return longer;
}

// The first design of a configuration, through the configurations it names (each met once).
const VeriModule *FirstDesign(const VeriModule *config)
{
    Set seen(POINTER_HASH);
    const VeriModule *unit = config;
    // A cycle ends the walk when a configuration is met again; the unit is then still a
    // configuration, so the result is null.
    while (unit && unit->IsConfiguration() && seen.Insert(unit)) {
        // The returned set belongs to the caller and is deleted once its first entry is read; the
        // modules in it are not.
        Set *designs = unit->GetConfiguredModules();
        unit = designs && designs->Size() ? static_cast<const VeriModule *>(designs->GetAt(0)) : nullptr;
        delete designs;
    }
    return unit && !unit->IsConfiguration() ? unit : nullptr;
}

} // namespace

// ---- Infos ----

ConfigInfo::ConfigInfo(const VeriModule *config, Array *path, const Array *liblist)
    : _config(config), _path(path ? path : new Array(1)), _liblist(liblist)
{
    std::string key = config && config->GetLibrary() && config->GetLibrary()->GetName() ? config->GetLibrary()->GetName() : "";
    key += ".";
    key += config && config->Name() ? config->Name() : "";
    // The position goes into the key only if some rule reaches further down. Two nodes at
    // different places with no such rules get equal keys and can share one copy, while otherwise
    // the key reads like "work.cfg at top.u liblist a b".
    if (HasRulesBelow()) {
        key += " at";
        for (unsigned i = 0; i < _path->Size(); i++) {
            key += i ? "." : " ";
            key += static_cast<const char *>(_path->At(i));
        }
    }
    // The inherited library list changes how units below are found, so nodes that differ only in
    // it must not share a key.
    if (_liblist) {
        key += " liblist";
        for (unsigned i = 0; i < _liblist->Size(); i++) {
            key += ' ';
            key += static_cast<const char *>(_liblist->At(i));
        }
    }
    _key = Strings::dup(key.c_str());
}

// Frees the path taken over in the constructor and the key made there. The library list stays with
// the rule it was read from.
ConfigInfo::~ConfigInfo()
{
    FreePath(_path);
    Strings::free(_key);
}

// Looks for instance rules strictly longer than this path, since a rule for the node itself has
// already done its work in Bind. At top.u, a rule for top.u.v counts and one for top.u does not.
// The constructor calls this, so _config and _path must be set before the key is built.
unsigned ConfigInfo::HasRulesBelow() const
{
    const Array *rules = RulesOf(_config);
    VeriConfigPaths *paths = HierTreeConfig::PathsOf(_config);
    for (unsigned i = 0; rules && i < rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
        const Array *tokens = rule && rule->IsInstanceConfig() ? paths->Tokens(rule) : nullptr;
        if (tokens && tokens->Size() > _path->Size() && StartsWith(tokens, _path, 0)) return 1;
    }
    return 0;
}

// ---- Tables ----

VeriConfigPaths *HierTreeConfig::PathsOf(const VeriModule *config)
{
    if (!_paths) _paths = new Map(POINTER_HASH);
    VeriConfigPaths *paths = static_cast<VeriConfigPaths *>(_paths->GetValue(config));
    if (!paths) {
        paths = new VeriConfigPaths;
        _paths->Insert(config, paths);
        // The first request also registers the configuration, so that one whose rules were
        // consulted gets its unused rules reported.
        if (!_configs) _configs = new Array(2);
        _configs->InsertLast(const_cast<VeriModule *>(config));
    }
    return paths;
}

// Null means the node is under no configuration, and Bind then applies no rules to its instances.
const ConfigInfo *HierTreeConfig::Of(const HierTreeNode *node)
{
    return _infos && node ? static_cast<const ConfigInfo *>(_infos->GetValue(node)) : nullptr;
}

// A registered configuration is enough, even before a record is attached to any node.
unsigned HierTreeConfig::IsUsed() { return (_infos && _infos->Size()) || (_configs && _configs->Size()) ? 1 : 0; }

void HierTreeConfig::NoteRestoredConfiguration(const VeriModule *config)
{
    if (!config) return;
    if (!_configs) _configs = new Array(2);
    _configs->InsertLast(const_cast<VeriModule *>(config));
}

// Takes ownership of info in every case, which is why it is deleted when there is no node to hold
// it.
void HierTreeConfig::Attach(const HierTreeNode *node, ConfigInfo *info)
{
    if (!node || !info) {
        delete info;
        return;
    }
    if (!_infos) _infos = new Map(POINTER_HASH);
    // The node's earlier record is freed before its entry is replaced, so info must not be the
    // record already attached to this node.
    delete static_cast<ConfigInfo *>(_infos->GetValue(node));
    _infos->Insert(node, info, 1);
}

// Each pointer is reset to null after its table is deleted, so the tables can be built afresh and
// a second call finds nothing to free.
void HierTreeConfig::DeleteTables()
{
    MapIterator iter;
    for (iter.First(_infos); MapItem *item = iter.Item(); iter.Next()) delete static_cast<ConfigInfo *>(item->Value());
    delete _infos;
    _infos = nullptr;
    for (iter.First(_paths); MapItem *item = iter.Item(); iter.Next()) delete static_cast<VeriConfigPaths *>(item->Value());
    delete _paths;
    _paths = nullptr;
    for (iter.First(_bindings); MapItem *item = iter.Item(); iter.Next()) {
        // First-binding entries hold their key text; numbered ones a number.
        if (!strchr(static_cast<const char *>(item->Key()), '\x01')) Strings::free(static_cast<char *>(item->Value()));
        // The key is freed last because the test above reads it to tell a text value from a
        // number, which must not reach Strings::free.
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    }
    delete _bindings;
    _bindings = nullptr;
    delete _used_rules;
    _used_rules = nullptr;
    delete _configs;
    _configs = nullptr;
}

// ---- Tops ----

unsigned HierTreeConfig::CollectTops(const VeriModule *config, Array *designs, Array *infos, Array *top_values)
{
    Set active(POINTER_HASH);
    const unsigned before = designs->Size();
    CollectTopsOf(config, designs, infos, top_values, &active);
    // The sizes are compared because the caller's array may already hold tops of other
    // configurations.
    if (designs->Size() != before) return 1;
    // The design names that no library holds are reported.
    Set units(POINTER_HASH);
    config->CollectConfiguredUnits(&units);
    return 0;
}

unsigned HierTreeConfig::HasDesigns(const VeriModule *config)
{
    Array designs(1);
    DesignTops(config, &designs);
    if (designs.Size()) return 1;
    // With no design found, each configuration reachable from this one is visited once so that its
    // unresolved design names are reported as well. The seen set ends the walk when configurations
    // name each other.
    Set seen(POINTER_HASH);
    Array pending(2);
    pending.InsertLast(const_cast<VeriModule *>(config));
    while (pending.Size()) {
        const VeriModule *unit = static_cast<const VeriModule *>(pending.RemoveLast());
        if (!seen.Insert(unit)) continue;
        Set units(POINTER_HASH);
        unit->CollectConfiguredUnits(&units);
        for (unsigned i = 0; i < units.Size(); i++) {
            const VeriModule *named = static_cast<const VeriModule *>(units.GetAt(i));
            if (named && named->IsConfiguration()) pending.InsertLast(const_cast<VeriModule *>(named));
        }
    }
    return 0;
}

namespace {

// Configurations name configurations this deep at most.
constexpr unsigned kConfigNesting = 256;

// The design tops of a configuration, as CollectTopsOf finds them (configurations on the path
// skipped).
void DesignTopsOf(const VeriModule *config, Array *designs, Set *active)
{
    // Stops silently at the nesting limit or on a cycle, where CollectTopsOf reports an error for
    // the same case.
    if (active->Size() >= kConfigNesting || !active->Insert(config)) return;
    Set *units = config->GetConfiguredModules();
    for (unsigned i = 0; units && i < units->Size(); i++) {
        VeriModule *design = static_cast<VeriModule *>(units->GetAt(i));
        if (design && design->IsConfiguration()) DesignTopsOf(design, designs, active);
        else if (design) designs->InsertLast(design);
    }
    delete units;
    // Leaving removes the configuration, so the set holds only the current path. A configuration
    // named by two siblings is no cycle, and its designs are listed twice.
    active->Remove(config);
}

} // namespace

void HierTreeConfig::DesignTops(const VeriModule *config, Array *designs)
{
    Set active(POINTER_HASH);
    if (config && config->IsConfiguration()) DesignTopsOf(config, designs, &active);
}

// Appends to designs, infos and top_values together, so index i means the same top in all three;
// the records and value maps become the caller's to free. A nested failure is reported but does
// not stop the other designs from being collected.
unsigned HierTreeConfig::CollectTopsOf(const VeriModule *config, Array *designs, Array *infos, Array *top_values, Set *active)
{
    if (active->Size() >= kConfigNesting) {
        config->Error(kRefusal, "configurations nested this deep");
        return 0;
    }
    if (!active->Insert(config)) {
        // If A names B and B names A, the second visit to A finds it still active and ends here.
        config->Error("illegal recursive design specified through configuration '%s'", config->Name() ? config->Name() : "");
        return 0;
    }
    Set *units = config->GetConfiguredModules();
    VeriConfigPaths *paths = PathsOf(config);
    for (unsigned i = 0; units && i < units->Size(); i++) {
        VeriModule *design = static_cast<VeriModule *>(units->GetAt(i));
        if (!design) continue;
        if (design->IsConfiguration()) {
            CollectTopsOf(design, designs, infos, top_values, active);
            continue;
        }
        Array *path = new Array(2);
        // Paths start with the design's name because the tokens of instance rules are matched from
        // the top down.
        path->InsertLast(Strings::dup(design->Name() ? design->Name() : ""));
        // An instance rule naming the top itself gives its parameter values.
        const Array *rules = RulesOf(config);
        for (unsigned r = 0; rules && r < rules->Size(); r++) {
            const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(r));
            // Bind deals with instances below a top, so a rule for the top itself is marked here;
            // ReportUnusedRules could otherwise warn about it.
            if (rule && rule->IsInstanceConfig() && StartsWith(paths->Tokens(rule), path, 1)) {
                if (!_used_rules) _used_rules = new Set(POINTER_HASH);
                _used_rules->Insert(rule);
            }
        }
        // The state returned here must be handed back to EndDesign, after the overrides have been
        // taken out.
        void *state = VeriConfigurationInfo::StartDesign();
        VeriConfigurationInfo top(static_cast<const VeriConfiguration *>(config), design, paths);
        top_values->InsertLast(top.TakeOverrides());
        VeriConfigurationInfo::EndDesign(state);
        designs->InsertLast(design);
        // The record takes over the path, so it is not freed here.
        infos->InsertLast(new ConfigInfo(config, path, nullptr));
    }
    delete units;
    active->Remove(config);
    return 1;
}

// ---- Binding ----

unsigned HierTreeConfig::Bind(const HierTreeNode *owner, const VeriModule *owner_unit, const char *path,
                              const VeriModuleItem *instantiation, const VeriIdDef *inst, unsigned element,
                              VeriModule **unit, Map **values, ConfigInfo **info)
{
    *info = nullptr;
    const ConfigInfo *above = Of(owner);
    // Keeps the unit found without a configuration, so that the checks further down can tell
    // whether the rules changed it.
    VeriModule *const resolved = *unit;
    if (above) {
        const VeriModule *config = above->GetConfiguration();
        VeriConfigPaths *paths = PathsOf(config);
        // With the owner at top.a and the relative path "g[1] u" this is top.a.g[1].u. It is owned
        // here until a ConfigInfo takes it.
        Array *full = ExtendPath(above->GetPath(), path);
        const Array *rules = RulesOf(config);
        const VeriConfigRule *default_rule = nullptr, *cell_rule = nullptr, *exact = nullptr, *enclosing = nullptr;
        unsigned enclosing_length = 0;
        const char *unit_name = element ? (resolved ? resolved->Name() : nullptr)
                                        : static_cast<const VeriModuleInstantiation *>(instantiation)->GetInstantiatedUnitName();
        // The library of a cell rule's "lib.cell": of the unit found as usual, else of the
        // instantiating unit.
        const VeriLibrary *cell_library = resolved && resolved->GetLibrary() ? resolved->GetLibrary()
                                          : owner_unit                       ? owner_unit->GetLibrary()
                                                                             : nullptr;
        // One pass sorts the rules by kind. Where several default, cell or exact instance rules
        // match, the last one wins.
        for (unsigned i = 0; rules && i < rules->Size(); i++) {
            const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
            if (!rule) continue;
            if (rule->IsDefaultConfig()) {
                default_rule = rule;
            } else if (rule->IsCellConfig()) {
                if (VeriConfigurationInfo::CellRuleNames(rule, unit_name, cell_library)) cell_rule = rule;
            } else if (rule->IsInstanceConfig()) {
                const Array *tokens = paths->Tokens(rule);
                if (StartsWith(tokens, full, 1)) {
                    if (exact) rule->Warning("configuration has multiple instance clauses for the same instance");
                    exact = rule;
                } else if (tokens && rule->GetLiblist() && tokens->Size() < full->Size() && tokens->Size() >= enclosing_length &&
                           StartsWith(full, tokens, 0)) {
                    // A liblist for a scope above the instance holds for everything below it.
                    enclosing = rule;
                    // The longest scope wins, and on equal length the later rule. For top.a.b.c a
                    // rule for top.a.b (3 parts) beats one for top.a (2 parts), whichever comes
                    // first.
                    enclosing_length = tokens->Size();
                }
            }
        }
        if (exact) {
            if (!_used_rules) _used_rules = new Set(POINTER_HASH);
            _used_rules->Insert(exact);
        }
        if (element) {
            // The elements of an instance array are of the array's unit.
            if (exact && (exact->GetUseClause() || exact->GetLiblist())) {
                inst->Error(kRefusal, "a configuration rule for an element of an instance array");
                // No record has taken the path yet, so it has to be freed by hand.
                FreePath(full);
                return 0;
            }
            *info = new ConfigInfo(config, full, above->GetLiblist());
            return 1;
        }
        VeriLibrary *library = owner_unit ? owner_unit->GetLibrary() : nullptr;
        if (!library) library = config->GetLibrary();
        // A rule for the instance itself goes before one for a scope above it. ChooseUnit is also
        // told which of the two it was given.
        const VeriConfigRule *instance_rule = exact ? exact : enclosing;
        VeriModule *found = VeriConfigurationInfo::ChooseUnit(unit_name, inst->Name(), library, default_rule, cell_rule,
                                                              instance_rule, exact != nullptr, above->GetLiblist(), values, 1);
        // When nothing is chosen the unit found as usual stays, and that may be null. Bind can
        // thus return 1 with no unit.
        if (found) *unit = found;
        // A cell rule with a liblist for the unit chosen: its liblist is searched below.
        const Array *liblist = above->GetLiblist();
        // Matches the unit finally chosen, whose name may differ from the one in the
        // instantiation. The last match wins, else the owner's list is inherited. A list from an
        // instance rule is not stored, because instances below find that rule again as an
        // enclosing one.
        for (unsigned i = 0; *unit && rules && i < rules->Size(); i++) {
            const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
            if (rule && rule->GetLiblist() && VeriConfigurationInfo::CellRuleNames(rule, (*unit)->Name(), (*unit)->GetLibrary()))
                liblist = rule->GetLiblist();
        }
        *info = new ConfigInfo(config, full, liblist);
        // Only a unit changed by the rules is refused; an interface that was resolved as usual
        // passes. The record is already allocated, so it is the caller's even when 0 is returned.
        if (*unit && *unit != resolved && (*unit)->IsInterface()) {
            instantiation->Error("instantiating %s through a configuration is not supported", "interface");
            return 0;
        }
        if (*unit && *unit != resolved &&
            ((*unit)->IsProgram() || (*unit)->IsChecker() || (*unit)->IsPackage() || (*unit)->IsParamset())) {
            instantiation->Error(kRefusal, "an instance of this kind of unit through a configuration");
            return 0;
        }
    }
    // From here on the unit may be a configuration even if the owner has no record, so this part
    // also runs outside any configuration.
    if (element || !*unit || !(*unit)->IsConfiguration()) return 1;
    // An instance of a configuration: its design under its own rules.
    const VeriModule *config = *unit;
    // A record exists here only if the owner had one, which makes the use of above below valid.
    if (*info && ((*info)->HasRulesBelow() || (*info)->GetLiblist())) {
        above->GetConfiguration()->Warning("instance clause specifying hierarchical path cannot refer inside another configuration");
        // The rules that reach inside count as used.
        const Array *rules = RulesOf(above->GetConfiguration());
        VeriConfigPaths *paths = PathsOf(above->GetConfiguration());
        for (unsigned i = 0; rules && i < rules->Size(); i++) {
            const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
            if (!rule || !rule->IsInstanceConfig() || !StartsWith(paths->Tokens(rule), (*info)->GetPath(), 0)) continue;
            if (!_used_rules) _used_rules = new Set(POINTER_HASH);
            _used_rules->Insert(rule);
        }
    }
    // The instantiated configuration brings its own record, and the outer rules stop applying at
    // this instance.
    delete *info;
    *info = nullptr;
    Set *designs = config->GetConfiguredModules();
    if (designs && designs->Size() > 1) config->Error("configuration with multiple designs cannot be instantiated");
    delete designs;
    Array tops(2), infos(2), top_values(2);
    Set active(POINTER_HASH);
    // The result is not tested, since a failure shows up below as a missing record.
    CollectTopsOf(config, &tops, &infos, &top_values, &active);
    const VeriModule *design = FirstDesign(config);
    for (unsigned i = 0; i < tops.Size(); i++) {
        // Only the first entry for the design is kept. The test on *info sends a repeated entry on
        // to be freed with the other tops.
        if (tops.At(i) == design && !*info) {
            *info = static_cast<ConfigInfo *>(infos.At(i));
            // The rules of the instantiating configuration are the stronger ones.
            Map *inner = static_cast<Map *>(top_values.At(i));
            // The order decides who wins: if the inner configuration gives W=8 and the outer one
            // W=16, the merged map holds W=16. The call also consumes the outer map.
            ApplyValues(&inner, *values);
            *values = inner;
            continue;
        }
        delete static_cast<ConfigInfo *>(infos.At(i));
        elab_util::DeleteInstanceParameterValues(static_cast<Map *>(top_values.At(i)));
    }
    if (!design || !*info) {
        delete *info;
        *info = nullptr;
        instantiation->Error(kRefusal, "an instance of a configuration without a design");
        return 0;
    }
    *unit = const_cast<VeriModule *>(design);
    // Unlike the earlier check there is no comparison with the resolved unit, as this design was
    // always reached through a configuration.
    if (design->IsInterface()) {
        instantiation->Error("instantiating %s through a configuration is not supported", "interface");
        return 0;
    }
    if (design->IsProgram() || design->IsChecker() || design->IsPackage() || design->IsParamset()) {
        instantiation->Error(kRefusal, "an instance of this kind of unit through a configuration");
        return 0;
    }
    return 1;
}

// Moves the entries of values into *actuals, replacing those of the same name and creating the map
// if needed. The names and expressions change owner, so values must be a different map and must
// not be used afterwards.
void HierTreeConfig::ApplyValues(Map **actuals, Map *values)
{
    MapIterator iter;
    for (iter.First(values); MapItem *entry = iter.Item(); iter.Next()) {
        char *name = static_cast<char *>(const_cast<void *>(entry->Key()));
        VeriExpression *value = static_cast<VeriExpression *>(const_cast<void *>(entry->Value()));
        if (!*actuals) *actuals = new Map(STRING_HASH);
        if (MapItem *given = (*actuals)->GetItem(name)) {
            Strings::free(static_cast<char *>(const_cast<void *>(given->Key())));
            delete static_cast<VeriExpression *>(const_cast<void *>(given->Value()));
            (*actuals)->RemoveItem(given);
        }
        (*actuals)->Insert(name, value);
    }
    // Only the map goes; its keys and expressions now belong to *actuals.
    delete values;
}

// Returns -1 for the first binding seen of a unit name and signature, and a number for each
// further one. If bindings A, B, B, A arrive in turn, the results are -1, n, n, -1.
int HierTreeConfig::CopyNumberFor(const VeriModule *unit, const char *signature, const ConfigInfo *info,
                                  const char *classes)
{
    if (!unit) return -1;
    if (!_bindings) _bindings = new Map(STRING_HASH);
    // The binding: the unit itself (units of one name in two libraries are two copies), the
    // configuration's rules in force below the node and the classes its type parameters name.
    // The unit's address in hexadecimal digits (cheaper than a formatted print).
    char address[2 * sizeof(uintptr_t) + 1];
    unsigned length = 0;
    // Digits come out lowest first, so 0x1a gives "a1"; that is harmless because the text is only
    // compared. The test on length yields one digit even for zero, and two digits per byte plus
    // the terminator fill the buffer at most.
    for (uintptr_t rest = reinterpret_cast<uintptr_t>(unit); rest || !length; rest >>= 4)
        address[length++] = "0123456789abcdef"[rest & 15u];
    address[length] = 0;
    char *binding = Strings::concat(address, " ", info ? info->GetKey() : "", classes ? classes : "");
    char *first_key = Strings::concat(unit->Name() ? unit->Name() : "", " ", signature ? signature : "");
    MapItem *first = _bindings->GetItem(first_key);
    if (!first) {
        // The map takes over both strings, so neither is freed on this path.
        _bindings->Insert(first_key, binding);
        return -1;
    }
    if (Strings::equal(static_cast<const char *>(first->Value()), binding)) {
        Strings::free(first_key);
        Strings::free(binding);
        return -1;
    }
    // The separator byte marks numbered entries, and DeleteTables relies on it to know which
    // values are text. It must not occur in a unit name or signature.
    char *numbered_key = Strings::concat(first_key, "\x01", binding);
    Strings::free(first_key);
    Strings::free(binding);
    if (MapItem *numbered = _bindings->GetItem(numbered_key)) {
        Strings::free(numbered_key);
        return (int)reinterpret_cast<uintptr_t>(numbered->Value());
    }
    // A new number is drawn only for a binding not met before, so later nodes bound the same way
    // get the same copy.
    const int number = hier_tree::NextCopyNumber(unit, signature);
    _bindings->Insert(numbered_key, reinterpret_cast<void *>(static_cast<uintptr_t>(number)));
    return number;
}

// Must run once binding is complete, as a rule whose instance has not been bound yet would look
// unused.
void HierTreeConfig::ReportUnusedRules()
{
    for (unsigned c = 0; _configs && c < _configs->Size(); c++) {
        const VeriModule *config = static_cast<const VeriModule *>(_configs->At(c));
        const Array *rules = RulesOf(config);
        VeriConfigPaths *paths = PathsOf(config);
        // Only rules under a design top of the configuration are looked for.
        Set *designs = config->GetConfiguredModules();
        for (unsigned i = 0; rules && i < rules->Size(); i++) {
            const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
            // Only rules with a use clause are reported; one that gives just a library list is
            // passed over.
            if (!rule || !rule->IsInstanceConfig() || !rule->GetUseClause() || !rule->GetInstanceName()) continue;
            if (_used_rules && _used_rules->Get(rule)) continue;
            const Array *tokens = paths->Tokens(rule);
            unsigned under_design = 0;
            for (unsigned d = 0; tokens && tokens->Size() && designs && d < designs->Size(); d++) {
                const VeriModule *design = static_cast<const VeriModule *>(designs->GetAt(d));
                // The first token names the top, so a rule for top.u.x is checked only if top is
                // among the designs. Rules under other tops are skipped without a warning.
                under_design |= design && Strings::equal(design->Name(), static_cast<const char *>(tokens->At(0)));
            }
            if (!under_design) continue;
            char *text = rule->GetInstanceName()->PrettyPrintToString();
            rule->Warning("cannot find instance '%s' in use clause target", text ? text : "");
            // The printed text is owned here and may be null, hence the fallback in the message.
            Strings::free(text);
        }
        delete designs;
    }
}

// Reads the unit from the instance's tree node, and gives null outside elaboration or when the
// instance has no node there.
VeriModule *HierTreeConfig::InstanceUnit(const VeriIdDef *inst)
{
    if (!inst || !hier_tree::IsElaborating()) return nullptr;
    const HierTreeNode *node = hier_tree::FindInstanceNode(inst, 0);
    const VeriInstanceHierTreeNode *instance = node ? node->AsVeriInstance() : nullptr;
    return instance ? instance->GetUnit() : nullptr;
}
