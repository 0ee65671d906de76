// Configurations in static elaboration: a configuration given as a top becomes its design
// tops; below them each instance binds to the unit the rules choose (instance clauses by path,
// cell clauses by unit name, the default liblist), an instance of a configuration becomes its
// design under that configuration's rules, and the instantiations name the units they got.
// Library names of the rules are looked up, never made.
#include "VeriStaticElaborator.h"

#include <string>

#include "Array.h"
#include "DesignStack.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConfigurationInfo.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "veri_file.h"

// The rules in force at one point of the walk: the configuration, the path from its design
// top ("top", "u1", "g[0]") and the liblist of the cell clause that chose a unit above.
struct StaticConfigScope {
    // Borrowed: DeleteScope leaves the configuration alone, so it must outlive the scope.
    const VeriModule *config;
    Array *path;  // owned strings
    // Borrowed from a rule of the configuration. Null until a cell clause with a liblist has
    // chosen a unit on the way down.
    const Array *liblist;
};

namespace {

// Takes one string, the construct that is refused, and is passed to Error as the format.
const char *const kRefusal = "%s is not yet supported for synthesis";
// Configurations name configurations this deep at most.
constexpr unsigned kConfigNesting = 256;

// Null for a null unit or one that is not a configuration, so callers test the result before they
// loop over it.
const Array *RulesOf(const VeriModule *config)
{
    return config && config->IsConfiguration() ? static_cast<const VeriConfiguration *>(config)->GetConfigRules() : nullptr;
}

// The strings are freed one by one before the array, since they were made with Strings::dup. A
// null path is accepted.
void FreePath(Array *path)
{
    for (unsigned i = 0; path && i < path->Size(); i++) Strings::free(static_cast<char *>(path->At(i)));
    delete path;
}

// Frees what the scope owns, the path and the struct itself. The configuration and the liblist
// belong to the parsed rules and stay.
void DeleteScope(StaticConfigScope *scope)
{
    if (!scope) return;
    FreePath(scope->path);
    delete scope;
}

// Starts a path at a design top. A top without a name still gives one empty part, so the path has
// a first element to compare, and the liblist starts out null because no cell clause has applied
// yet.
StaticConfigScope *NewScope(const VeriModule *config, const char *top_name)
{
    Array *path = new Array(2);
    path->InsertLast(Strings::dup(top_name ? top_name : ""));
    return new StaticConfigScope{config, path, nullptr};
}

// The path with the instance's name appended; a name that generate expansion made ("g[0].u")
// gives a part per scope.
Array *ExtendPath(const Array *path, const char *name)
{
    // The result is a full copy with its own strings, so the caller can free it without touching
    // the shorter path.
    Array *longer = new Array(path ? path->Size() + 2 : 2);
    for (unsigned i = 0; path && i < path->Size(); i++) longer->InsertLast(Strings::dup(static_cast<const char *>(path->At(i))));
    std::string part;
    unsigned brackets = 0;
    // The loop also visits the terminating null, which flushes the last part before the break.
    // With the path {"top"} and the name "g[0].u", the dot closes "g[0]" and the null closes "u",
    // giving {"top", "g[0]", "u"}. A dot between brackets does not split.
    for (const char *c = name ? name : "";; c++) {
        if (*c == '[') brackets++;
        // The test for an open bracket keeps the unsigned count from wrapping below zero on a
        // stray ']', which would stop all later dots from splitting.
        if (*c == ']' && brackets) brackets--;
        if (*c && (*c != '.' || brackets)) {
            part += *c;
            continue;
        }
        // Empty parts are dropped, so a null or empty name gives a plain copy of the path.
        if (!part.empty()) longer->InsertLast(Strings::dup(part.c_str()));
        part.clear();
        if (!*c) break;
    }
    return longer;
}

// Whether the rule's tokens begin with the path (prefix) or equal it (whole).
unsigned StartsWith(const Array *tokens, const Array *path, unsigned whole)
{
    // A null on either side is no match. For the tokens top.u1.u2 and the path top.u1 the answer
    // is 1 with whole unset and 0 with whole set, as the lengths differ. BindConfigured also calls
    // it with the two swapped, to ask whether a rule's tokens lead to the instance.
    if (!tokens || !path || tokens->Size() < path->Size() || (whole && tokens->Size() != path->Size())) return 0;
    for (unsigned i = 0; i < path->Size(); i++)
        if (!Strings::equal(static_cast<const char *>(tokens->At(i)), static_cast<const char *>(path->At(i)))) return 0;
    return 1;
}

// The table is taken by reference because it is made on first use. It holds one entry per
// configuration, keyed by pointer, which later calls find again; DeleteConfigState deletes the
// entries and the table.
VeriConfigPaths *PathsIn(Map *&table, const VeriModule *config)
{
    if (!table) table = new Map(POINTER_HASH, 2);
    VeriConfigPaths *paths = static_cast<VeriConfigPaths *>(table->GetValue(config));
    if (!paths) {
        paths = new VeriConfigPaths;
        table->Insert(config, paths);
    }
    return paths;
}

// Tells whether an instance clause reaches deeper than the scope. The length test is strict: at
// top.u1 a clause for top.u1.u2 counts, while one for top.u1 itself does not, because it concerns
// the instance and not what lies inside it.
unsigned HasRulesBelow(const StaticConfigScope *scope, VeriConfigPaths *paths)
{
    const Array *rules = RulesOf(scope->config);
    for (unsigned i = 0; rules && i < rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
        const Array *tokens = rule && rule->IsInstanceConfig() ? paths->Tokens(rule) : nullptr;
        if (tokens && tokens->Size() > scope->path->Size() && StartsWith(tokens, scope->path, 0)) return 1;
    }
    return 0;
}

// A library name a rule may search: no path of the file system (a separator or "..").
unsigned IsPlainLibraryName(const char *name)
{
    // Null and empty names are refused as well, so ExistingLibrary answers null for them without a
    // lookup.
    if (!name || !*name) return 0;
    for (const char *c = name; *c; c++) {
        if (*c == '/' || *c == '\\') return 0;
        // Reading c[1] stays inside the string, since c[0] is not the terminator here. "a.b"
        // passes and "a..b" does not.
        if (c[0] == '.' && c[1] == '.') return 0;
    }
    return 1;
}

// The library of that name as it exists ("work" standing for the present library), or null.
VeriLibrary *ExistingLibrary(const char *name, VeriLibrary *present)
{
    // With this setting on, "work" is looked up as a library literally called work. With it off,
    // "work" means the present library, provided there is one.
    const unsigned work_is_named = RuntimeVariables::GetInt("veri_consider_work_as_lib_named_work_for_liblist");
    if (Strings::equal(name, "work") && !work_is_named && present) return present;
    return IsPlainLibraryName(name) ? veri_file::GetLibrary(name, 0) : nullptr;
}

// Both kinds of unit are tried; config_first decides the order alone. It matters when a library
// holds a module and a configuration of the same name, and a name held as one kind is found either
// way.
VeriModule *UnitIn(VeriLibrary *library, const char *name, unsigned config_first)
{
    if (!library || !name) return nullptr;
    VeriModule *unit = config_first ? library->GetConfiguration(name, 1, 1) : library->GetModule(name, 1, 1);
    if (!unit) unit = config_first ? library->GetModule(name, 1, 1) : library->GetConfiguration(name, 1, 1);
    return unit;
}

// The design a use clause names: in its library ("work": the present one, then the library
// named work), else in the present library.
VeriModule *UseClauseUnit(const VeriUseClause *use, VeriLibrary *present)
{
    // A use clause may carry parameter values and no design name. It then finds nothing here, and
    // FindByRule gives no warning for it.
    const char *name = use ? use->GetName() : nullptr;
    if (!name) return nullptr;
    const char *library_name = use->GetLibraryName();
    if (library_name) {
        if (VeriModule *unit = UnitIn(ExistingLibrary(library_name, present), name, use->IsConfig())) return unit;
    }
    // The present library is tried even when the clause named another library that does not hold
    // the design.
    if (VeriModule *unit = UnitIn(present, name, use->IsConfig())) return unit;
    // The last attempt is for "work" when the present library has another name: "work" may have
    // been taken for the present library above, so the one really named work has not necessarily
    // been searched yet.
    if (!Strings::equal(library_name, "work") || (present && Strings::equal(present->GetName(), "work"))) return nullptr;
    return UnitIn(veri_file::GetLibrary("work", 0), name, use->IsConfig());
}

// The unit a rule finds: its use clause's design, else the unit in the first library of its
// liblist (the default rule, or none, searching the inherited liblist first) that holds it.
VeriModule *FindByRule(const char *unit_name, VeriLibrary *present, const VeriConfigRule *rule, const Array *inherited,
                       unsigned *reported, unsigned warn_missing)
{
    // Borrowed names, in search order. With an inherited liblist {a} and a default rule listing
    // {b}, the order is a, b; a cell or instance rule listing {b} searches b alone.
    Array names(4);
    if (!rule || rule->IsDefaultConfig())
        for (unsigned i = 0; inherited && i < inherited->Size(); i++) names.InsertLast(inherited->At(i));
    const Array *own = rule ? rule->GetLiblist() : nullptr;
    for (unsigned i = 0; own && i < own->Size(); i++) names.InsertLast(own->At(i));
    if (!rule && !inherited) return nullptr;
    // A use clause settles the search: when its design is missing the answer is null, and the
    // liblists gathered above are not consulted.
    if (const VeriUseClause *use = rule ? rule->GetUseClause() : nullptr) {
        if (VeriModule *unit = UseClauseUnit(use, present)) return unit;
        if (use->GetName()) {
            const char *library_name = use->GetLibraryName()           ? use->GetLibraryName()
                                       : present && present->GetName() ? present->GetName()
                                                                       : "work";
            // The flag tells the caller that this miss already has its warning.
            rule->Warning("cannot find cell '%s' in logical library '%s'", use->GetName(), library_name);
            *reported = 1;
        }
        return nullptr;
    }
    // Having no liblist differs from having an empty one. Without one the rule makes no choice and
    // the answer is null, while a rule with an empty one goes on to the next line.
    if (!names.Size() && !own) return nullptr;
    // An empty liblist searches the present library alone.
    if (!names.Size()) return present ? present->GetModule(unit_name, 1, 1) : nullptr;
    // The first library holding the unit wins. A library that does not exist is passed over and
    // the search goes on.
    for (unsigned i = 0; i < names.Size(); i++) {
        const char *name = static_cast<const char *>(names.At(i));
        VeriLibrary *searched = ExistingLibrary(name, present);
        if (!searched && warn_missing && IsPlainLibraryName(name)) rule->Warning("Could not locate library '%s'", name);
        if (VeriModule *unit = searched ? searched->GetModule(unit_name, 1, 1) : nullptr) return unit;
    }
    return nullptr;
}

// The design units a configuration's design statement names, in order, looked up without
// making libraries; missing ones warned of when asked.
void DesignsOf(const VeriModule *config, Array *designs, unsigned warn)
{
    // Found units are appended in clause order without removing duplicates. A unit that is not a
    // configuration has no clauses and adds nothing.
    const Array *clauses = config->IsConfiguration() ? static_cast<const VeriConfiguration *>(config)->GetDesignClauses() : nullptr;
    for (unsigned i = 0; clauses && i < clauses->Size(); i++) {
        const VeriExpression *clause = static_cast<const VeriExpression *>(clauses->At(i));
        if (!clause) continue;
        const char *prefix = nullptr, *cell = clause->GetName();
        // A selected name is `library.cell`: the prefix gives the library and the suffix the cell.
        // A plain name leaves the prefix null.
        if (clause->GetClassId() == ID_VeriSelectedName) {
            prefix = clause->GetPrefix() ? clause->GetPrefix()->GetName() : nullptr;
            cell = clause->GetSuffix();
        }
        // No prefix, or "work", means the configuration's own library, then the work library if it
        // has none. Any other prefix is looked up by name; if that library does not exist, UnitIn
        // gets null and the clause ends in the warning below.
        VeriLibrary *library = prefix && !Strings::equal(prefix, "work") ? veri_file::GetLibrary(prefix, 0)
                               : config->GetLibrary()                     ? config->GetLibrary()
                                                                          : veri_file::GetWorkLibrary();
        // Modules are tried before configurations, so a design clause gets the module when the
        // library holds both under that name.
        VeriModule *unit = UnitIn(library, cell, 0);
        if (unit) {
            designs->InsertLast(unit);
            continue;
        }
        const char *library_name = library && library->GetName() ? library->GetName() : prefix ? prefix : "work";
        if (warn) clause->Warning("Module '%s' in library '%s' is not yet analyzed", cell ? cell : "", library_name);
    }
}

// 1 for a system function a constant expression may call.
unsigned IsConstantSystemCall(unsigned function_type)
{
    switch (function_type) {
// The included list expands to one case label per entry, so the switch follows the list without a
// second table to keep in step. The second macro argument is not used here.
#define CONST_FUNCTION_SYSTEM_CALL(id, kind) \
    case id: return 1;
#include "VeriConstFunctionSystemCalls.def"
#undef CONST_FUNCTION_SYSTEM_CALL
    default: return 0;
    }
}

// The value of a use clause's parameter assignment calls built-in constant system functions
// only, and a hierarchical name is all of it or not in it.
class UseClauseValueCheck : public VeriVisitor {
public:
    void VisitSystemFunctionCall(VeriSystemFunctionCall &node) override
    {
        if (!IsConstantSystemCall(node.GetFunctionType()))
            node.Error("parameter override in a configuration can only refer to a built-in constant system function");
        // The walk goes on into the arguments, so a call nested in an accepted one is checked too.
        VeriVisitor::VisitSystemFunctionCall(node);
    }
    void VisitFunctionCall(VeriFunctionCall &node) override
    {
        // The arguments are not visited: the call is already an error as a whole, and going on
        // would add messages about its parts.
        node.Error("parameter override in a configuration can only refer to a built-in constant system function");
    }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        // Reached for a name inside a larger expression, such as `top.W + 1`. A value that is
        // nothing but a hierarchical name is passed over by CheckUseClauseValues before the
        // visitor runs.
        node.Error("hierarchical identifier must be the only term in a use clause parameter assignment");
    }
};

void CheckUseClauseValues(const VeriUseClause *use)
{
    const Array *assigns = use ? use->GetParamAssigns() : nullptr;
    for (unsigned i = 0; assigns && i < assigns->Size(); i++) {
        VeriExpression *element = static_cast<VeriExpression *>(assigns->At(i));
        // A named assignment `.W(8)` arrives as a port connection whose value is its connection;
        // an ordered one is the value itself. A connection without a value is skipped below.
        VeriExpression *value = element && element->GetClassId() == ID_VeriPortConnect ? element->GetConnection() : element;
        if (!value || value->GetClassId() == ID_VeriSelectedName) continue;
        UseClauseValueCheck check;
        value->Accept(check);
    }
}

// The checks of a configuration's rules, once a run: use-clause values, and a second use
// clause or liblist for one cell or one instance (the later one wins).
void CheckRules(const VeriModule *config)
{
    const Array *rules = RulesOf(config);
    // Maps a printed target to the rule seen last for it. The key strings are kept in texts, so
    // that they stay alive as long as lookups go on.
    Map seen(STRING_HASH, 4);
    Array texts(4);
    for (unsigned i = 0; rules && i < rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
        if (!rule) continue;
        CheckUseClauseValues(rule->GetUseClause());
        const VeriName *target = rule->IsCellConfig() ? rule->GetCellName() : rule->IsInstanceConfig() ? rule->GetInstanceName() : nullptr;
        if (!target) continue;
        char *printed = target->PrettyPrintToString();
        const char *kind = rule->IsCellConfig() ? "cell" : "instance";
        // The kind is part of the key, so a cell and an instance with the same printed name do not
        // clash: "cell top" and "instance top" are two entries.
        char *key = Strings::concat(kind, " ", printed ? printed : "");
        texts.InsertLast(key);
        const VeriConfigRule *earlier = static_cast<const VeriConfigRule *>(seen.GetValue(key));
        if (earlier) {
            // For a cell written with its library, the message gives the cell name alone, while
            // the key keeps the library, so `a.c` and `b.c` are not taken for duplicates.
            const char *name = rule->IsCellConfig() && target->GetClassId() == ID_VeriSelectedName ? target->GetSuffix() : printed;
            // A use clause holding parameter values alone names no design and so does not compete
            // with another clause.
            auto names_design = [](const VeriConfigRule *r) { return r->GetUseClause() && r->GetUseClause()->GetName() ? 1 : 0; };
            if (names_design(earlier) && names_design(rule))
                rule->Warning("configuration '%s' contains more than one %s for %s '%s'", config->Name() ? config->Name() : "",
                              "use clause", kind, name ? name : "");
            else if (earlier->GetLiblist() && rule->GetLiblist())
                rule->Warning("configuration '%s' contains more than one %s for %s '%s'", config->Name() ? config->Name() : "",
                              "liblist statement", kind, name ? name : "");
        }
        seen.Insert(key, rule, 1);
        Strings::free(printed);
    }
    for (unsigned i = 0; i < texts.Size(); i++) Strings::free(static_cast<char *>(texts.At(i)));
}

} // namespace

// ---- The binding of one instance ----

VeriStaticElaborator::ConfigBinding::ConfigBinding(VeriStaticElaborator *owner)
    : _owner(owner), _outer_scope(owner->_config_scope), _outer_values(owner->_config_values)
{
    // The values of the enclosing instance must not reach this one, so they are hidden until the
    // binding ends. The scope is left in place, because BindConfigured reads it as the rules from
    // above.
    owner->_config_values = nullptr;
}

VeriStaticElaborator::ConfigBinding::~ConfigBinding()
{
    // The outer state goes back first, so the elaborator no longer points at this binding's scope
    // and values when they are deleted. The binding therefore has to live for as long as the walk
    // below its instance uses them.
    _owner->_config_scope = _outer_scope;
    _owner->_config_values = _outer_values;
    DeleteScope(scope);
    elab_util::DeleteInstanceParameterValues(values);
}

unsigned VeriStaticElaborator::BindConfigured(const VeriPseudoTreeNode *parent, const VeriIdDef *instance,
                                              VeriModuleItem *instantiation, VeriModule **unit, ConfigBinding *binding)
{
    // Read before the end of this method replaces it. On every refusal the method returns 0 with
    // the elaborator's current scope and the caller's unit unchanged.
    const StaticConfigScope *above = _config_scope;
    // The unit the instantiation named before the run bound it elsewhere.
    VeriModule *resolved = *unit;
    // On a later pass the instantiation may already name the unit chosen earlier. The rules are
    // applied to the recorded first answer, so repeated passes start from the same unit.
    if (MapItem *item = _config_originals ? _config_originals->GetItem(instantiation) : nullptr)
        resolved = static_cast<VeriModule *>(item->Value());
    // Without rules from above and without a configuration as the unit there is nothing to bind.
    // That counts as success, with binding->scope left null, which RepointConfigured takes as a
    // sign to do nothing.
    if (!above && !(resolved && resolved->IsConfiguration())) return 1;
    if (!_config_originals) _config_originals = new Map(POINTER_HASH, 8);
    // Recorded once per instantiation. Overwriting it on a later pass would replace the original
    // unit by one that the rules had chosen.
    if (!_config_originals->GetItem(instantiation)) _config_originals->Insert(instantiation, resolved);
    VeriModule *owner = parent ? parent->GetUnit() : nullptr;
    if (owner) owner = BaseOf(owner);
    VeriModule *chosen = resolved;
    if (above) {
        const VeriModule *config = above->config;
        VeriConfigPaths *paths = PathsIn(_config_paths, config);
        Array *full = ExtendPath(above->path, instance->Name());
        // The recorded original name is preferred, since cell clauses are matched against the name
        // as instantiated and not against that of a unit bound since.
        const char *original = OriginalUnitName(instantiation);
        const char *unit_name = original ? original : instantiation->GetInstantiatedUnitName();
        // The library that a cell clause with a library is compared with: that of the resolved
        // unit, or of the instantiating unit when nothing was resolved.
        const VeriLibrary *cell_library = resolved && resolved->GetLibrary() ? resolved->GetLibrary()
                                          : owner                            ? owner->GetLibrary()
                                                                             : nullptr;
        const VeriConfigRule *default_rule = nullptr, *cell_rule = nullptr, *exact = nullptr, *enclosing = nullptr;
        unsigned enclosing_length = 0;
        const Array *rules = RulesOf(config);
        for (unsigned i = 0; rules && i < rules->Size(); i++) {
            const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
            if (!rule) continue;
            // A later default clause replaces an earlier one, and likewise for cell clauses and
            // for instance clauses with the same path.
            if (rule->IsDefaultConfig()) {
                default_rule = rule;
            } else if (rule->IsCellConfig()) {
                if (VeriConfigurationInfo::CellRuleNames(rule, unit_name, cell_library)) cell_rule = rule;
            } else if (rule->IsInstanceConfig()) {
                const Array *tokens = paths->Tokens(rule);
                if (StartsWith(tokens, full, 1)) {
                    exact = rule;
                } else if (tokens && rule->GetLiblist() && tokens->Size() < full->Size() && tokens->Size() >= enclosing_length &&
                           StartsWith(full, tokens, 0)) {
                    // A liblist for a scope above the instance holds for everything below it.
                    enclosing = rule;
                    enclosing_length = tokens->Size();
                }
            }
        }
        if (exact) {
            if (!_config_used_rules) _config_used_rules = new Set(POINTER_HASH, 4);
            // Marked as soon as the path matches, whether or not the clause's design is found,
            // because the later report is about instances that were not found.
            _config_used_rules->Insert(exact);
        }
        VeriLibrary *library = owner && owner->GetLibrary() ? owner->GetLibrary() : config->GetLibrary();
        // An exact clause shuts out an enclosing liblist, and the flag after it tells the two
        // cases apart. Parameter values from the rules are written to binding->values, which the
        // binding deletes.
        VeriModule *found = VeriConfigurationInfo::ChooseUnit(unit_name, instance->Name(), library, default_rule, cell_rule,
                                                              exact ? exact : enclosing, exact != nullptr, above->liblist,
                                                              &binding->values, 1, FindByRule);
        // When the rules find nothing, the unit the instantiation resolved to stays chosen.
        if (found) chosen = found;
        // A cell clause with a liblist for the unit chosen: its liblist is searched below.
        const Array *liblist = above->liblist;
        // The match is on the unit chosen, not on the name instantiated. The last matching clause
        // wins, and without one the liblist from above carries on downwards.
        for (unsigned i = 0; chosen && rules && i < rules->Size(); i++) {
            const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
            if (rule && rule->GetLiblist() && VeriConfigurationInfo::CellRuleNames(rule, chosen->Name(), chosen->GetLibrary()))
                liblist = rule->GetLiblist();
        }
        // The scope takes over the extended path, so the returns below leave its release to the
        // binding's destructor.
        binding->scope = new StaticConfigScope{config, full, liblist};
        // A unit of another library under a name the instantiating unit's library gives
        // another unit: the elaborated design could not tell the two apart by name.
        VeriLibrary *home = owner ? owner->GetLibrary() : nullptr;
        if (chosen && home && chosen->GetLibrary() != home && chosen->Name()) {
            VeriModule *namesake = home->GetModule(chosen->Name(), 1, 1);
            if (namesake && namesake != chosen) {
                instantiation->Error(kRefusal, "binding an instance to a unit of another library whose name the instantiating library holds");
                return 0;
            }
        }
        // Applies when the rules changed the unit. An interface that the instantiation itself
        // resolved to passes unchanged.
        if (chosen && chosen != resolved && chosen->IsInterface()) {
            instantiation->Error("instantiating %s through a configuration is not supported", "interface");
            return 0;
        }
        if (chosen && chosen != resolved && (chosen->IsProgram() || chosen->IsChecker() || chosen->IsPackage() || chosen->IsParamset())) {
            instantiation->Error(kRefusal, "an instance of this kind of unit through a configuration");
            return 0;
        }
    }
    // An instance of a configuration: its design under its own rules, through configurations
    // naming configurations.
    Set active(POINTER_HASH, 2);
    // Each round replaces the configuration by its design and ends at a unit that is no
    // configuration. Every configuration passed is kept in the set, which is how a cycle A, B, A
    // is noticed on the second A.
    while (chosen && chosen->IsConfiguration()) {
        const VeriModule *config = chosen;
        if (active.Size() >= kConfigNesting) {
            config->Error(kRefusal, "configurations nested this deep");
            return 0;
        }
        if (!active.Insert(config)) {
            config->Error("illegal recursive design specified through configuration '%s'", config->Name() ? config->Name() : "");
            return 0;
        }
        // Rules of the outer configuration stop at the border of an inner one. The warning appears
        // when some of them, or a liblist, would have applied further inside; the test of the
        // current scope leaves it out when no configuration governs the instantiating unit.
        if (binding->scope && _config_scope && (HasRulesBelow(binding->scope, PathsIn(_config_paths, binding->scope->config)) || binding->scope->liblist)) {
            binding->scope->config->Warning("instance clause specifying hierarchical path cannot refer inside another configuration");
            // The rules that reach inside count as used.
            const Array *rules = RulesOf(binding->scope->config);
            VeriConfigPaths *paths = PathsIn(_config_paths, binding->scope->config);
            for (unsigned i = 0; rules && i < rules->Size(); i++) {
                const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
                // The prefix test takes in the clause for this instance as well as those below it.
                // Marking them avoids a second message about the same clauses from
                // ReportUnusedConfigRules.
                if (!rule || !rule->IsInstanceConfig() || !StartsWith(paths->Tokens(rule), binding->scope->path, 0)) continue;
                if (!_config_used_rules) _config_used_rules = new Set(POINTER_HASH, 4);
                _config_used_rules->Insert(rule);
            }
        }
        DeleteScope(binding->scope);
        binding->scope = nullptr;
        if (!_configs) _configs = new Array(2);
        VeriConfigPaths *paths = PathsIn(_config_paths, config);
        unsigned known = 0;
        // A configuration instantiated many times is checked on first sight alone, and the same
        // flag keeps its missing designs from being warned of again.
        for (unsigned i = 0; i < _configs->Size() && !known; i++) known = _configs->At(i) == config;
        if (!known) {
            _configs->InsertLast(const_cast<VeriModule *>(config));
            CheckRules(config);
        }
        Array designs(2);
        DesignsOf(config, &designs, !known);
        if (designs.Size() > 1) config->Error("configuration with multiple designs cannot be instantiated");
        // With several designs the error is given and the walk goes on with the last one.
        VeriModule *design = designs.Size() ? static_cast<VeriModule *>(designs.At(designs.Size() - 1)) : nullptr;
        if (!design) {
            instantiation->Error(kRefusal, "an instance of a configuration without a design");
            return 0;
        }
        // The path starts again at the design. If top.u1 is bound to a configuration whose design
        // is sub, the rules inside are matched against sub, not top.u1.
        binding->scope = NewScope(config, design->Name());
        // Values are gathered when the real design is reached. For a configuration naming another
        // one, those from outside wait in binding->values for the next round.
        if (!design->IsConfiguration()) {
            // The configuration's own values for its design; the instantiating rules' are stronger.
            void *state = VeriConfigurationInfo::StartDesign();
            VeriConfigurationInfo top(static_cast<const VeriConfiguration *>(config), design, paths);
            Map *inner = top.TakeOverrides();
            VeriConfigurationInfo::EndDesign(state);
            MapIterator iter;
            // The outer values are moved into the inner map and win over its own. If the
            // configuration gives W=8 and D=2 and the instantiating rules give W=16, the result is
            // W=16, D=2.
            for (iter.First(binding->values); MapItem *entry = iter.Item(); iter.Next()) {
                char *name = static_cast<char *>(const_cast<void *>(entry->Key()));
                VeriExpression *value = static_cast<VeriExpression *>(const_cast<void *>(entry->Value()));
                if (!inner) inner = new Map(STRING_HASH);
                if (MapItem *given = inner->GetItem(name)) {
                    // The losing entry's name and expression are freed by hand, since the map
                    // holds bare pointers.
                    Strings::free(static_cast<char *>(const_cast<void *>(given->Key())));
                    delete static_cast<VeriExpression *>(const_cast<void *>(given->Value()));
                    inner->RemoveItem(given);
                }
                inner->Insert(name, value);
            }
            // Deletes the map alone: its names and expressions now belong to the merged one.
            delete binding->values;
            binding->values = inner;
            const Array *rules = RulesOf(config);
            for (unsigned i = 0; rules && i < rules->Size(); i++) {
                const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
                // A clause naming the design top itself supplies values and not a binding, so no
                // instance below would ever mark it used.
                if (!rule || !rule->IsInstanceConfig() || !StartsWith(paths->Tokens(rule), binding->scope->path, 1)) continue;
                if (!_config_used_rules) _config_used_rules = new Set(POINTER_HASH, 4);
                _config_used_rules->Insert(rule);
            }
        }
        chosen = design;
        // Tested in every round without comparing with the resolved unit, because a design reached
        // here came through a configuration by definition.
        if (design->IsInterface()) {
            instantiation->Error("instantiating %s through a configuration is not supported", "interface");
            return 0;
        }
        if (design->IsProgram() || design->IsChecker() || design->IsPackage() || design->IsParamset()) {
            instantiation->Error(kRefusal, "an instance of this kind of unit through a configuration");
            return 0;
        }
    }
    // A copy made for the unit chosen (an earlier pass) stands for it.
    if (!(chosen && *unit && BaseOf(*unit) == chosen)) *unit = chosen;
    // From here the walk below the instance sees the new rules and values, until the binding's
    // destructor puts the outer ones back.
    _config_scope = binding->scope;
    _config_values = binding->values;
    return 1;
}

void VeriStaticElaborator::RepointConfigured(VeriModuleItem *instantiation, VeriModule *unit, const ConfigBinding &binding)
{
    // A null scope means that no configuration took part, so the instantiation keeps its
    // reference.
    if (!binding.scope || !unit || !instantiation || instantiation->GetClassId() != ID_VeriModuleInstantiation) return;
    // The comparison avoids repointing an instantiation that already names the unit.
    if (static_cast<VeriModuleInstantiation *>(instantiation)->GetInstantiatedUnit() != unit) Repoint(instantiation, unit);
}

// Describes the rules that can still change what lies inside the unit, or gives null when none
// can. For the configuration cfg at top.u1 with a clause below and the liblist a, b the text is
// "|config|cfg at top.u1 liblist a b". The caller owns the string.
char *VeriStaticElaborator::ConfigScopeText(const VeriModule *unit) const
{
    const StaticConfigScope *scope = _config_scope;
    if (!scope || !unit) return nullptr;
    // Rules below a unit that instantiates nothing bind nothing.
    const Array *items = unit->GetItems();
    unsigned instantiates = 0;
    for (unsigned i = 0; items && i < items->Size() && !instantiates; i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        // Generate constructs and bind directives count without a look inside, as they may hold
        // instances. Counting one too many merely keeps the text, while missing one would hide
        // rules that matter.
        instantiates = item && (item->GetClassId() == ID_VeriModuleInstantiation || item->IsGenerateConstruct() ||
                                item->IsGenerateFor() || item->IsGenerateConditional() || item->IsGenerateBlock() ||
                                item->GetClassId() == ID_VeriGenerateCase || item->IsBindDirective());
    }
    if (!instantiates) return nullptr;
    // The cast is needed because PathsIn may have to make the table or the entry from this const
    // method.
    const unsigned below = HasRulesBelow(scope, PathsIn(const_cast<VeriStaticElaborator *>(this)->_config_paths, scope->config));
    if (!below && !scope->liblist) return nullptr;
    std::string text = "|config|";
    text += scope->config->Name() ? scope->config->Name() : "";
    // The path goes in when a clause reaches below it. Otherwise position has no effect, and two
    // instances under the same configuration and liblist get the same text.
    if (below) {
        for (unsigned i = 0; i < scope->path->Size(); i++) {
            text += i ? "." : " at ";
            text += static_cast<const char *>(scope->path->At(i));
        }
    }
    for (unsigned i = 0; scope->liblist && i < scope->liblist->Size(); i++) {
        text += i ? " " : " liblist ";
        text += static_cast<const char *>(scope->liblist->At(i));
    }
    return Strings::dup(text.c_str());
}

unsigned VeriStaticElaborator::HasConfigValues() const { return _config_values && _config_values->Size() ? 1 : 0; }

void VeriStaticElaborator::ApplyConfigValues(const VeriModule *unit, Array *actuals) const
{
    // The actuals are indexed like the unit's parameters, and the loop stops at the shorter of the
    // two. Parameters without a configured value keep the actual they had.
    const Array *params = unit && _config_values ? unit->GetParameters() : nullptr;
    for (unsigned i = 0; params && i < params->Size() && i < actuals->Size(); i++) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(i));
        VeriExpression *value = param && param->Name() ? static_cast<VeriExpression *>(_config_values->GetValue(param->Name())) : nullptr;
        // The array receives the pointer and not a copy. The expression still belongs to the
        // values in force and must not be deleted through the array.
        if (value) actuals->Insert(i, value);
    }
}

// ---- Tops ----

unsigned VeriStaticElaborator::ExpandConfigurationTops()
{
    unsigned any = 0;
    for (unsigned i = 0; _top_mods && i < _top_mods->Size() && !any; i++)
        any = static_cast<const VeriModule *>(_top_mods->At(i))->IsConfiguration();
    // With no configuration among the tops the parallel arrays are not made. TopConfigScope then
    // answers null and UnitForTopAt falls back to UnitForTop.
    if (!any) return 1;
    Array *tops = new Array(_top_mods->Size() + 2);
    // Scopes and values run parallel to the new tops: every branch that adds a top adds one
    // element to all three arrays, with nulls for an ordinary unit. Adding to one alone would
    // shift the positions of those after it.
    _config_tops = new Array(_top_mods->Size() + 2);
    _config_top_values = new Array(_top_mods->Size() + 2);
    for (unsigned i = 0; i < _top_mods->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(_top_mods->At(i));
        if (!unit->IsConfiguration()) {
            tops->InsertLast(unit);
            _config_tops->InsertLast(nullptr);
            _config_top_values->InsertLast(nullptr);
            continue;
        }
        // Depth first through configurations naming configurations, each on the way once.
        struct Entry {
            const VeriModule *config;
            // Index of the design to visit next, which lets the walk resume here after an inner
            // configuration is finished.
            unsigned next;
            Array designs;
        };
        Array stack(4);
        Set active(POINTER_HASH, 4);
        // Puts a configuration on the stack. When it refuses one it pushes nothing, so the loop
        // goes on with the next design of the configuration below.
        auto enter = [&](const VeriModule *config) {
            if (active.Size() >= kConfigNesting) {
                config->Error(kRefusal, "configurations nested this deep");
                return;
            }
            if (!active.Insert(config)) {
                config->Error("illegal recursive design specified through configuration '%s'", config->Name() ? config->Name() : "");
                return;
            }
            if (!_configs) _configs = new Array(2);
            unsigned known = 0;
            for (unsigned k = 0; k < _configs->Size() && !known; k++) known = _configs->At(k) == config;
            if (!known) {
                _configs->InsertLast(const_cast<VeriModule *>(config));
                CheckRules(config);
            }
            Entry *entry = new Entry{config, 0, Array(2)};
            DesignsOf(config, &entry->designs, !known);
            stack.InsertLast(entry);
        };
        enter(unit);
        while (stack.Size()) {
            Entry *entry = static_cast<Entry *>(stack.At(stack.Size() - 1));
            if (entry->next == entry->designs.Size()) {
                // Leaving the set on the way out limits the recursion error to real cycles. If A
                // names B and C, and both name D, then D is entered twice without complaint.
                active.Remove(entry->config);
                delete entry;
                stack.RemoveLast();
                continue;
            }
            // The index moves on before an inner configuration is entered; otherwise the walk
            // would enter the same design again on its return.
            VeriModule *design = static_cast<VeriModule *>(entry->designs.At(entry->next++));
            if (design->IsConfiguration()) {
                enter(design);
                continue;
            }
            if (design->IsInterface()) {
                entry->config->Warning("interface cannot be used as top-level design unit, ignoring '%s' from design statement",
                                       design->Name() ? design->Name() : "");
                continue;
            }
            // Handed to the array of scopes below and freed in DeleteConfigState. One scope is
            // made per design, so two designs of a configuration do not share a path.
            StaticConfigScope *scope = NewScope(entry->config, design->Name());
            VeriConfigPaths *paths = PathsIn(_config_paths, entry->config);
            // An instance clause naming the design top gives its parameter values.
            const Array *rules = RulesOf(entry->config);
            for (unsigned r = 0; rules && r < rules->Size(); r++) {
                const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(r));
                // The whole path must match. Clauses for instances further down are marked when
                // BindConfigured reaches them.
                if (!rule || !rule->IsInstanceConfig() || !StartsWith(paths->Tokens(rule), scope->path, 1)) continue;
                if (!_config_used_rules) _config_used_rules = new Set(POINTER_HASH, 4);
                _config_used_rules->Insert(rule);
            }
            void *state = VeriConfigurationInfo::StartDesign();
            // Built between StartDesign and EndDesign, and its values are taken out before the
            // state is closed.
            VeriConfigurationInfo top(static_cast<const VeriConfiguration *>(entry->config), design, paths);
            Map *values = top.TakeOverrides();
            VeriConfigurationInfo::EndDesign(state);
            tops->InsertLast(design);
            _config_tops->InsertLast(scope);
            _config_top_values->InsertLast(values);
        }
    }
    // The old array goes, not the units in it, which the new list still names.
    delete _top_mods;
    _top_mods = tops;
    // Success is judged by the printer's error count, so refusals inside the walk need no flag of
    // their own.
    return MessagePrinter::ErrorCount() ? 0 : 1;
}

StaticConfigScope *VeriStaticElaborator::TopConfigScope(unsigned position) const
{
    // Null for an ordinary top, whose entry is null, and for a position past the end. The scope
    // stays the property of the array.
    return _config_tops && position < _config_tops->Size() ? static_cast<StaticConfigScope *>(_config_tops->At(position)) : nullptr;
}

VeriModule *VeriStaticElaborator::UnitForTopAt(unsigned position, VeriModule *top)
{
    // The position must be that of the expanded list, as the values are found by it and not by the
    // unit: one design may appear twice with different values.
    Map *values = _config_top_values && position < _config_top_values->Size() ? static_cast<Map *>(_config_top_values->At(position)) : nullptr;
    if (!values || !values->Size()) return UnitForTop(top);
    // The configuration's values, then the other top values for the parameters it leaves.
    Map merged(STRING_HASH, 4);
    MapIterator iter;
    for (iter.First(values); MapItem *entry = iter.Item(); iter.Next()) merged.Insert(entry->Key(), entry->Value());
    // With W=8 from the configuration and W=4, D=2 from the other top values, the merged map holds
    // W=8, D=2. It borrows names and expressions from both sources.
    for (iter.First(_top_param_overrides); MapItem *entry = iter.Item(); iter.Next())
        if (!merged.GetItem(entry->Key())) merged.Insert(entry->Key(), entry->Value());
    Map *saved = _top_param_overrides;
    // UnitForTop takes no values as an argument, so the member is swapped for the call. It must be
    // put back before the local map goes out of scope.
    _top_param_overrides = &merged;
    VeriModule *unit = UnitForTop(top);
    _top_param_overrides = saved;
    return unit;
}

// ---- After the run ----

void VeriStaticElaborator::ReportUnusedConfigRules()
{
    // Has to run before DeleteConfigState, which drops the configurations and the set of used
    // rules that this report reads.
    for (unsigned c = 0; _configs && c < _configs->Size(); c++) {
        const VeriModule *config = static_cast<const VeriModule *>(_configs->At(c));
        const Array *rules = RulesOf(config);
        VeriConfigPaths *paths = PathsIn(_config_paths, config);
        Array designs(2);
        // Missing designs are not warned of here, since the first visit to the configuration has
        // already done so.
        DesignsOf(config, &designs, 0);
        for (unsigned i = 0; rules && i < rules->Size(); i++) {
            const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(rules->At(i));
            // Instance clauses with a liblist and no use clause are not reported, even when they
            // matched nothing.
            if (!rule || !rule->IsInstanceConfig() || !rule->GetUseClause() || !rule->GetInstanceName()) continue;
            if (_config_used_rules && _config_used_rules->Get(rule)) continue;
            // Only clauses under a design top of the configuration are looked for.
            const Array *tokens = paths->Tokens(rule);
            unsigned under_design = 0;
            for (unsigned d = 0; tokens && tokens->Size() && d < designs.Size(); d++) {
                // The first token must be the name of a design that was found. A clause starting
                // elsewhere is passed over in silence.
                const VeriModule *design = static_cast<const VeriModule *>(designs.At(d));
                under_design |= Strings::equal(design->Name(), static_cast<const char *>(tokens->At(0)));
            }
            if (!under_design) continue;
            const Array *last = tokens;
            const char *name = last && last->Size() ? static_cast<const char *>(last->At(last->Size() - 1)) : "";
            // Names the last part of the path: for top.u1.u9 the message gives u9.
            rule->GetUseClause()->Warning("cannot find instance '%s' in use clause target", name);
        }
    }
}

void VeriStaticElaborator::DeleteConfigState()
{
    // Frees the scopes with their paths. Ordinary tops have null entries, which DeleteScope
    // accepts.
    for (unsigned i = 0; _config_tops && i < _config_tops->Size(); i++) DeleteScope(static_cast<StaticConfigScope *>(_config_tops->At(i)));
    delete _config_tops;
    _config_tops = nullptr;
    for (unsigned i = 0; _config_top_values && i < _config_top_values->Size(); i++)
        elab_util::DeleteInstanceParameterValues(static_cast<Map *>(_config_top_values->At(i)));
    delete _config_top_values;
    _config_top_values = nullptr;
    MapIterator iter;
    // The maps hold bare pointers, so the entries are deleted before the table. All members are
    // then set to null, which lets another run start by making them afresh.
    for (iter.First(_config_paths); MapItem *item = iter.Item(); iter.Next()) delete static_cast<VeriConfigPaths *>(item->Value());
    delete _config_paths;
    _config_paths = nullptr;
    delete _configs;
    _configs = nullptr;
    delete _config_used_rules;
    _config_used_rules = nullptr;
    // The units recorded in this map are not owned by it and stay.
    delete _config_originals;
    _config_originals = nullptr;
    // Cleared so that neither pointer is left aimed at a scope or a map of values deleted above.
    _config_scope = nullptr;
    _config_values = nullptr;
}
