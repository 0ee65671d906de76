// The rule walk of configurations during RTL elaboration: instance rules matched against
// the instance path by depth and token, cell rules by unit name, liblists searched in order
// ("work" standing for the library of the unit being elaborated), use clauses naming the
// unit and its parameter values; the cell names of units made under a configuration.
#include "VeriConfigurationInfo.h"

#include <cstdint>
#include <string>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "veri_file.h"

namespace {

// The info in force at the present point of the instance walk. VeriConfiguredInstance installs its
// own info here and puts the previous one back when it ends, so the pointer follows the nesting of
// instances like a stack. The three containers below belong to one design and are saved, emptied
// and restored by StartDesign and EndDesign.
VeriConfigurationInfo *s_present = nullptr;
// Instance rules consumed by an instance at their last token, for one design.
Set *s_used_rules = nullptr;
// The unique names of one configuration design: key text -> name, and the names given.
Map *s_unique_names = nullptr;
// Shares its strings with the values of s_unique_names, so they are freed through the map alone.
Set *s_given_names = nullptr;

void FreeTokens(Array *tokens)
{
    for (unsigned i = 0; tokens && i < tokens->Size(); i++) Strings::free(static_cast<char *>(tokens->At(i)));
    delete tokens;
}

// Appends the tokens of an instance path: a name gives its name, a selected name its
// prefix's tokens and the suffix, an indexed name its prefix's tokens with the last one
// extended by each index. 0 when the path cannot be tokenised.
unsigned Tokenise(const VeriExpression *name, Array *tokens, unsigned depth = 0)
{
    // The depth bound ends the recursion on very long prefix chains. A failure can leave tokens
    // already appended, so the caller has to free the array, as VeriConfigPaths::Tokens does.
    if (!name || depth > 256) return 0;
    switch (name->GetClassId()) {
    case ID_VeriIdRef:
        if (!name->GetName()) return 0;
        tokens->InsertLast(Strings::dup(name->GetName()));
        return 1;
    case ID_VeriSelectedName:
        if (!name->GetSuffix() || !Tokenise(name->GetPrefix(), tokens, depth + 1)) return 0;
        tokens->InsertLast(Strings::dup(name->GetSuffix()));
        return 1;
    case ID_VeriIndexedId:
    case ID_VeriIndexedMemoryId: {
        const VeriExpression *prefix = name->GetPrefix();
        if (prefix) {
            if (!Tokenise(prefix, tokens, depth + 1)) return 0;
        } else {
            if (!name->GetName()) return 0;
            tokens->InsertLast(Strings::dup(name->GetName()));
        }
        Array single(1);
        const Array *indexes = name->GetIndexes();
        if (name->GetClassId() == ID_VeriIndexedId) {
            // An indexed name holds its one index as its dimension, so it is wrapped in an array
            // to let one loop serve both kinds of name.
            single.InsertLast(name->GetDimensions());
            indexes = &single;
        }
        // Every successful path above has appended at least one token, so there is a last one to
        // extend. For a[1][2] the token "a" is taken off, grows to "a[1]" and then "a[1][2]", and
        // goes back as a single token, the form in which a generate scope or array element is
        // compared.
        char *last = static_cast<char *>(tokens->RemoveLast());
        for (unsigned i = 0; indexes && i < indexes->Size(); i++) {
            const VeriExpression *index = static_cast<const VeriExpression *>(indexes->At(i));
            if (!index) continue;
            // The error does not stop the work: the index is still printed into the token, so the
            // path keeps its number of tokens.
            if (!index->IsConst()) index->Error("hierarchical branch index should be a constant");
            char *text = index->PrettyPrintToString();
            char *longer = Strings::concat(last, "[", text ? text : "", "]");
            Strings::free(text);
            Strings::free(last);
            last = longer;
        }
        tokens->InsertLast(last);
        return 1;
    }
    default: return 0;
    }
}

// The names of the generate scopes around the present point of the unit being elaborated,
// outermost first.
void NamedPath(Array *names, std::string *storage)
{
    *storage = elab_util::ScopePrefix();
    // The names are pointers into this string, with each dot overwritten by a terminator, so the
    // storage must outlive the array and stay unchanged. A prefix "g[1].h." gives "g[1]" and "h";
    // text after the last dot would not be added.
    std::string &text = *storage;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '.') continue;
        text[i] = '\0';
        names->InsertLast(&text[start]);
        start = i + 1;
    }
}

// The named path equals the tokens from position `from` on.
unsigned MatchesNamedPath(const Array *names, const Array *tokens, long long from)
{
    // A negative start means there are more generate scopes than levels counted so far, which no
    // path can match. An empty list of names matches at any other start.
    if (from < 0) return 0;
    for (unsigned i = 0; i < names->Size(); i++) {
        const long long at = from + i;
        if (at >= (long long)tokens->Size()) return 0;
        if (!Strings::equal(static_cast<const char *>(names->At(i)), static_cast<const char *>(tokens->At((unsigned)at))))
            return 0;
    }
    return 1;
}

// Multiplies by 33 and adds each byte, wrapping as unsigned arithmetic does. Null and empty text
// both give the start value 5381, and "a" gives 5381 * 33 + 97 = 177670.
unsigned Djb2(const char *text)
{
    unsigned h = 5381;
    for (const char *c = text; c && *c; c++) h = h * 33 + (unsigned char)*c;
    return h;
}

// The hash of a name by its parts: a name without prefix its own text, else the prefix's
// hash folded with the suffix or with each printed index.
unsigned PathHash(const VeriExpression *name, unsigned depth = 0)
{
    if (!name || depth > 256) return 0;
    const VeriExpression *prefix = name->GetPrefix();
    if (!prefix) return Djb2(name->GetName());
    // The steps are folded from the outermost inwards, so top.u1 gives hash("top") * 33 +
    // hash("u1") and the order of the parts counts.
    unsigned h = PathHash(prefix, depth + 1);
    if (name->GetSuffix()) return h * 33 + Djb2(name->GetSuffix());
    Array single(1);
    const Array *indexes = name->GetIndexes();
    if (name->GetClassId() == ID_VeriIndexedId) {
        single.InsertLast(name->GetDimensions());
        indexes = &single;
    }
    for (unsigned i = 0; indexes && i < indexes->Size(); i++) {
        const VeriExpression *index = static_cast<const VeriExpression *>(indexes->At(i));
        char *text = index ? index->PrettyPrintToString() : nullptr;
        h = h * 33 + Djb2(text);
        Strings::free(text);
    }
    return h;
}

// Follows the present scope to its module and on to the library, giving null as soon as one step
// is missing. FindUnit then falls back to the library of the configuration.
const VeriLibrary *LibraryOfPresentUnit()
{
    const VeriIdDef *unit_id = VeriNode::_present_scope ? VeriNode::_present_scope->GetContainingModule() : nullptr;
    const VeriModule *unit = unit_id ? unit_id->GetModule() : nullptr;
    return unit ? unit->GetLibrary() : nullptr;
}

} // namespace

// ---- Paths ----

VeriConfigPaths::~VeriConfigPaths()
{
    MapIterator iter;
    for (iter.First(_tokens); MapItem *item = iter.Item(); iter.Next())
        FreeTokens(static_cast<Array *>(const_cast<void *>(item->Value())));
    delete _tokens;
}

// Rules are keyed by pointer, so they must stay alive as long as this cache. The returned array
// belongs to the cache and must not be freed by the caller.
const Array *VeriConfigPaths::Tokens(const VeriConfigRule *rule)
{
    if (!rule || !rule->IsInstanceConfig() || !rule->GetInstanceName()) return nullptr;
    if (!_tokens) _tokens = new Map(POINTER_HASH);
    if (MapItem *item = _tokens->GetItem(rule)) return static_cast<const Array *>(item->Value());
    Array *tokens = new Array(4);
    if (!Tokenise(rule->GetInstanceName(), tokens)) {
        FreeTokens(tokens);
        tokens = nullptr;
    }
    // A failed path is stored as null as well, so it is not tokenised again and an error about its
    // index is reported once.
    _tokens->Insert(rule, tokens);
    return tokens;
}

// ---- The info ----

VeriConfigurationInfo *VeriConfigurationInfo::Present() { return s_present; }

// The caller must keep the answer and set it again when its span ends, since nothing here
// remembers it.
VeriConfigurationInfo *VeriConfigurationInfo::SetPresent(VeriConfigurationInfo *info)
{
    VeriConfigurationInfo *outer = s_present;
    s_present = info;
    return outer;
}

// Works at depth 0, where a path of one token names the top. The values have to be picked from the
// full rule list first, because the filter that follows drops a rule that names the top and has a
// use clause. Default and cell rules pass the filter untouched, and so do paths that lead further
// down from this top.
VeriConfigurationInfo::VeriConfigurationInfo(const VeriConfiguration *config, const VeriModule *top,
                                             VeriConfigPaths *paths)
    : _config(config), _rules(new Array(4)), _paths(paths), _at_top(1)
{
    const Array *rules = config ? config->GetConfigRules() : nullptr;
    for (unsigned i = 0; rules && i < rules->Size(); i++)
        if (rules->At(i)) _rules->InsertLast(rules->At(i));
    const char *top_name = top ? top->Name() : nullptr;
    // The instance rules naming the top itself: the last one with parameter values gives them.
    const VeriConfigRule *with_values = nullptr;
    // MatchesInstance also marks a matching rule as used. The warning comes only for matches found
    // after a rule that gave parameter values.
    for (unsigned i = 0; i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(_rules->At(i));
        if (!MatchesInstance(rule, top_name)) continue;
        if (with_values) rule->Warning("configuration has multiple instance clauses for the same instance");
        const VeriUseClause *use = rule->GetUseClause();
        if (use && use->GetParamAssigns() && use->GetParamAssigns()->Size()) with_values = rule;
    }
    if (with_values) elab_util::AddUseClauseValues(with_values->GetUseClause(), top, top_name, &_overrides);
    Array *inside = new Array(_rules->Size() ? _rules->Size() : 1);
    for (unsigned i = 0; i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(_rules->At(i));
        if (!IsRuleOutside(rule, top_name)) inside->InsertLast(const_cast<VeriConfigRule *>(rule));
    }
    delete _rules;
    _rules = inside;
    // From here on, copies of this info stand for instances inside units, where the generate
    // scopes around the present point do count.
    _at_top = 0;
}

// The rule array is copied so that DescendInto can replace it without touching the parent's. The
// rules, the liblist and the token cache are shared. _overrides stays null, as the parent's values
// belong to the parent and a shared map would be deleted twice.
VeriConfigurationInfo::VeriConfigurationInfo(const VeriConfigurationInfo &info)
    : _config(info._config), _rules(new Array(*info._rules)), _depth(info._depth), _liblist(info._liblist),
      _paths(info._paths)
{
}

VeriConfigurationInfo::~VeriConfigurationInfo()
{
    delete _rules;
    elab_util::DeleteInstanceParameterValues(_overrides);
}

// Clearing the member hands the map over; otherwise the destructor would delete it while the
// caller still uses it.
Map *VeriConfigurationInfo::TakeOverrides()
{
    Map *overrides = _overrides;
    _overrides = nullptr;
    return overrides;
}

// Call it once per instance, before any rule is matched. From the top at depth 0, u1 directly
// inside goes to depth 1, while u1 inside generate scope g[1] goes to depth 2, so that _depth is
// the index of the instance's own token in top.g[1].u1.
void VeriConfigurationInfo::IncreaseDepth()
{
    Array names(2);
    std::string storage;
    NamedPath(&names, &storage);
    _depth += names.Size() + 1;
}

unsigned VeriConfigurationInfo::MatchesInstance(const VeriConfigRule *rule, const char *inst_name) const
{
    if (!rule || !rule->IsInstanceConfig()) return 0;
    const Array *tokens = _paths ? _paths->Tokens(rule) : nullptr;
    if (!tokens) return 0;
    Array names(2);
    std::string storage;
    if (!_at_top) NamedPath(&names, &storage);
    // Signed arithmetic: a named path deeper than the depth is no path ending above here.
    const long long n = tokens->Size(), d = _depth, k = names.Size();
    // The path ends above this point: its liblist holds for the whole subtree.
    if (d >= k + n) return rule->GetLiblist() ? 1 : 0;
    if (n < d) return 0;
    if (!MatchesNamedPath(&names, tokens, d - k)) return 0;
    if (n == d + 1) {
        if (!Strings::equal(static_cast<const char *>(tokens->At((unsigned)d)), inst_name)) return 0;
        if (!s_used_rules) s_used_rules = new Set(POINTER_HASH);
        // Only a path that ends at the instance counts as used here; a liblist inherited from
        // above, or a match on a generate scope, leaves no mark.
        s_used_rules->Insert(rule);
        return 1;
    }
    // With n equal to d, the path ends at the innermost generate scope around the instance, as
    // top.g[1] does for u1 inside it, and holds for what the scope contains. A longer path leads
    // below this instance and decides nothing yet.
    return n == d ? 1 : 0;
}

// Uses the same positions as MatchesInstance but asks about the levels below. A longer path
// through this instance is kept for later. A path without tokens is kept as well, though it can
// never match.
unsigned VeriConfigurationInfo::IsRuleOutside(const VeriConfigRule *rule, const char *inst_name) const
{
    if (!rule) return 1;
    if (!rule->IsInstanceConfig()) return 0;
    if (!rule->GetInstanceName()) return 1;
    const Array *tokens = _paths ? _paths->Tokens(rule) : nullptr;
    if (!tokens) return 0;
    Array names(2);
    std::string storage;
    if (!_at_top) NamedPath(&names, &storage);
    const long long n = tokens->Size(), d = _depth, k = names.Size();
    // The path ended above this point, so only a liblist still reaches further down.
    if (d >= k + n) return rule->GetLiblist() ? 0 : 1;
    if (n < d) return 1;
    if (!MatchesNamedPath(&names, tokens, d - k)) return 1;
    if (n <= d) return 0;
    if (!Strings::equal(static_cast<const char *>(tokens->At((unsigned)d)), inst_name)) return 1;
    // A use clause binds just the instance its path ends at, so it is spent here. A liblist on the
    // same path stays in force for the subtree.
    return n == d + 1 && rule->GetUseClause() ? 1 : 0;
}

// Must run after FindUnit, since it drops the use clause rules that decide this very instance.
// With no rules left, the liblist from the level above stays as it was.
void VeriConfigurationInfo::DescendInto(const char *inst_name, const VeriModule *unit)
{
    if (!_rules->Size() || !inst_name) return;
    Array *inside = new Array(_rules->Size());
    for (unsigned i = 0; i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(_rules->At(i));
        if (IsRuleOutside(rule, inst_name)) continue;
        inside->InsertLast(const_cast<VeriConfigRule *>(rule));
        // The last cell rule that names the unit wins. If none does, the liblist copied from the
        // parent remains. The pointer refers to the rule's own array and is not owned.
        if (unit && rule->GetLiblist() && CellRuleNames(rule, unit->Name(), unit->GetLibrary())) _liblist = rule->GetLiblist();
    }
    delete _rules;
    _rules = inside;
}

unsigned VeriConfigurationInfo::HasInstanceRulesOrLiblist() const
{
    if (_liblist) return 1;
    for (unsigned i = 0; i < _rules->Size(); i++)
        if (static_cast<const VeriConfigRule *>(_rules->At(i))->IsInstanceConfig()) return 1;
    return 0;
}

// Expects _depth to be raised to the instance already, so that token d is the one naming it.
unsigned VeriConfigurationInfo::NamesElementOf(const char *inst_name) const
{
    const size_t length = Strings::len(inst_name);
    if (!length) return 0;
    Array names(2);
    std::string storage;
    NamedPath(&names, &storage);
    for (unsigned i = 0; i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(_rules->At(i));
        const Array *tokens = rule->IsInstanceConfig() && _paths ? _paths->Tokens(rule) : nullptr;
        if (!tokens) continue;
        const long long n = tokens->Size(), d = _depth, k = names.Size();
        if (n <= d || d < k || !MatchesNamedPath(&names, tokens, d - k)) continue;
        const char *token = static_cast<const char *>(tokens->At((unsigned)d));
        // The bracket has to follow the name directly: for "u", the token "u[2]" counts but
        // "u10[2]" does not. Equality of the first part ensures that the token is at least as long
        // as the name, so reading the next character stays inside the string.
        if (std::string(token).compare(0, length, inst_name) == 0 && token[length] == '[') return 1;
    }
    return 0;
}

void VeriConfigurationInfo::MarkInstanceRulesUsed() const
{
    for (unsigned i = 0; i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(_rules->At(i));
        if (!rule->IsInstanceConfig()) continue;
        if (!s_used_rules) s_used_rules = new Set(POINTER_HASH);
        s_used_rules->Insert(rule);
    }
}

// Finds the unit for one rule. A use clause settles the search alone and no liblist is tried after
// it. Otherwise the libraries are searched in order and the first one holding the unit wins. An
// instance or cell rule searches its own liblist only.
VeriModule *VeriConfigurationInfo::FindUnitInLiblist(const char *unit_name, VeriLibrary *library,
                                                     const VeriConfigRule *rule, const Array *liblist, unsigned *reported,
                                                     unsigned warn_missing)
{
    // The default rule (or none) searches the liblist of the unit entered last first.
    Array names(4);
    if (!rule || rule->IsDefaultConfig())
        for (unsigned i = 0; liblist && i < liblist->Size(); i++) names.InsertLast(liblist->At(i));
    const Array *own = rule ? rule->GetLiblist() : nullptr;
    for (unsigned i = 0; own && i < own->Size(); i++) names.InsertLast(own->At(i));
    if (!rule && !liblist) return nullptr;
    const VeriUseClause *use = rule ? rule->GetUseClause() : nullptr;
    if (use) {
        if (VeriModule *unit = use->GetDesignUnit(library)) return unit;
        if (use->GetName()) {
            const char *lib_name = use->GetLibraryName()             ? use->GetLibraryName()
                                   : library && library->GetName() ? library->GetName()
                                                                   : "work";
            rule->Warning("cannot find cell '%s' in logical library '%s'", use->GetName(), lib_name);
            *reported = 1;
        }
        // Reached without a warning when the clause names no cell, for example when it gives
        // parameter values alone; ChooseUnit then goes on searching.
        return nullptr;
    }
    if (!names.Size() && !own) return nullptr;
    // An empty liblist searches the present library alone.
    if (!names.Size()) return library ? library->GetModule(unit_name, 1, 1) : nullptr;
    const unsigned work_is_named = RuntimeVariables::GetInt("veri_consider_work_as_lib_named_work_for_liblist");
    for (unsigned i = 0; i < names.Size(); i++) {
        const char *name = static_cast<const char *>(names.At(i));
        const unsigned present = Strings::equal(name, "work") && !work_is_named;
        VeriLibrary *searched = present ? library : veri_file::GetLibrary(name, !warn_missing, 0);
        // The rule cannot be null here: ChooseUnit passes warn_missing only with an instance or
        // cell rule, and 0 in the call where the default rule may be missing.
        if (!searched && !present && warn_missing) rule->Warning("Could not locate library '%s'", name);
        if (VeriModule *unit = searched ? searched->GetModule(unit_name, 1, 1) : nullptr) return unit;
    }
    return nullptr;
}

// Gathers the last default rule, the last cell rule for the unit and the instance rule with the
// longest matching path, then leaves the choice to ChooseUnit. For top.u1, a rule on top.u1 (two
// tokens) beats a liblist on top (one token), whatever their order.
VeriModule *VeriConfigurationInfo::FindUnit(const char *unit_name, const char *inst_name, Map **overrides)
{
    if (!unit_name) return nullptr;
    VeriLibrary *library = const_cast<VeriLibrary *>(LibraryOfPresentUnit());
    if (!library && _config) library = _config->GetLibrary();
    const VeriConfigRule *default_rule = nullptr, *cell_rule = nullptr, *instance_rule = nullptr;
    long long instance_tokens = -1;
    for (unsigned i = 0; i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(_rules->At(i));
        if (rule->IsDefaultConfig()) {
            default_rule = rule;
        } else if (rule->IsCellConfig()) {
            if (CellRuleNames(rule, unit_name, library)) cell_rule = rule;
        } else if (MatchesInstance(rule, inst_name)) {
            const Array *tokens = _paths->Tokens(rule);
            const long long count = tokens ? tokens->Size() : 0;
            if (count == instance_tokens) rule->Warning("configuration has multiple instance clauses for the same instance");
            // Of two equally long paths the later one wins, after the warning. The start value -1
            // lets the first match through without one.
            if (count >= instance_tokens) {
                instance_rule = rule;
                instance_tokens = count;
            }
        }
    }
    return ChooseUnit(unit_name, inst_name, library, default_rule, cell_rule, instance_rule,
                      instance_rule && instance_tokens == (long long)_depth + 1, _liblist, overrides);
}

unsigned VeriConfigurationInfo::CellRuleNames(const VeriConfigRule *rule, const char *unit_name, const VeriLibrary *library)
{
    const VeriName *cell = rule && rule->IsCellConfig() ? rule->GetCellName() : nullptr;
    if (!cell || !Strings::equal(cell->GetName(), unit_name)) return 0;
    // "lib.cell" names the cells of that library alone.
    const VeriExpression *prefix = cell->GetClassId() == ID_VeriSelectedName ? cell->GetPrefix() : nullptr;
    if (!prefix) return 1;
    return library && Strings::equal(prefix->GetName(), library->GetName()) ? 1 : 0;
}

// Tries the instance rule, the cell rule, then the default rule, and moves on while no unit is
// found. chosen follows the rule tried last, and the liblist checks, parameter values and final
// warnings depend on it.
VeriModule *VeriConfigurationInfo::ChooseUnit(const char *unit_name, const char *inst_name, VeriLibrary *library,
                                              const VeriConfigRule *default_rule, const VeriConfigRule *cell_rule,
                                              const VeriConfigRule *instance_rule, unsigned instance_ends_here,
                                              const Array *liblist, Map **overrides, unsigned warn_missing,
                                              RuleUnitFinder find)
{
    if (!find) find = FindUnitInLiblist;
    unsigned reported = 0;
    VeriModule *unit = nullptr;
    const VeriConfigRule *chosen = nullptr;
    if (instance_rule) {
        chosen = instance_rule;
        unit = find(unit_name, library, instance_rule, liblist, &reported, warn_missing);
    }
    // An instance rule whose path ends at this very instance shuts out the cell rule, even when it
    // found nothing. One inherited from a scope above leaves the cell rule its turn.
    if (!unit && cell_rule && !instance_ends_here) {
        chosen = cell_rule;
        unit = find(unit_name, library, cell_rule, liblist, &reported, warn_missing);
    }
    auto names_cell = [](const VeriConfigRule *rule) {
        return rule && rule->GetUseClause() && rule->GetUseClause()->GetName() ? 1 : 0;
    };
    // A use clause of parameter values alone leaves the unit to the liblists or the present
    // library but keeps its values.
    const VeriUseClause *values_only = chosen && chosen->GetUseClause() && !names_cell(chosen) ? chosen->GetUseClause() : nullptr;
    // A rule with its own liblist is final, so a unit missing from it is not looked for in the
    // default libraries. Since chosen is replaced here, values_only had to be taken before this
    // step.
    if (!unit && (default_rule || liblist) && !(chosen && chosen->GetLiblist())) {
        chosen = default_rule;
        unit = find(unit_name, library, default_rule, liblist, &reported, 0);
    }
    if (!unit && !(chosen && chosen->GetLiblist()) && !names_cell(chosen) && (instance_rule || default_rule || values_only))
        unit = library ? library->GetModule(unit_name, 1, 1) : nullptr;
    // The values of the rule tried last come first, and those set aside earlier serve when it has
    // no use clause. So an instance rule giving only W = 8 still passes 8 when the default liblist
    // supplies the unit.
    const VeriUseClause *use = chosen && chosen->GetUseClause() ? chosen->GetUseClause() : values_only;
    if (use) elab_util::AddUseClauseValues(use, unit, inst_name, overrides);
    // The reported flag keeps a use clause from being warned about twice, once by the finder and
    // once here.
    if (chosen && !unit) {
        if (chosen->GetLiblist()) chosen->Warning("cannot find cell '%s' in liblist", unit_name ? unit_name : "");
        else if (!reported) chosen->Warning("instantiating unknown module '%s'", unit_name ? unit_name : "");
    }
    return unit;
}

// Default and cell rules are left out: DescendInto never drops them, so they are the same
// throughout the design and cannot tell two places apart.
char *VeriConfigurationInfo::RuleText() const
{
    std::string text;
    for (unsigned i = 0; i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(_rules->At(i));
        if (!rule->IsInstanceConfig()) continue;
        char *printed = rule->PrettyPrintToString();
        text += printed ? printed : "";
        text += '\n';
        Strings::free(printed);
    }
    if (_liblist) {
        text += "liblist";
        for (unsigned i = 0; i < _liblist->Size(); i++) {
            text += ' ';
            text += static_cast<const char *>(_liblist->At(i));
        }
    }
    return Strings::dup(text.c_str());
}

// Equal keys give the same name, so a unit reached twice under the same remaining rules shares one
// cell name. The key is allocated on both return paths and the caller must free it along with the
// name.
char *VeriConfigurationInfo::GetUniqueUnitName(const char *unit_name, const VeriModule *unit, char **key) const
{
    const char *config_name = _config && _config->Name() ? _config->Name() : "";
    const char *lib_name = unit && unit->GetLibrary() && unit->GetLibrary()->GetName() ? unit->GetLibrary()->GetName() : "work";
    // The key: the unit and the rules that still decide below it, in full (two rule sets
    // never share a name).
    std::string key_text = std::string(unit_name ? unit_name : "") + "_" + config_name + "_" + lib_name;
    // At the design top the rules are not part of the key; the unit, configuration and library
    // names are enough there.
    if (_depth && HasInstanceRulesOrLiblist()) {
        char *rules = RuleText();
        key_text += "_";
        key_text += rules;
        Strings::free(rules);
    }
    key_text += "_uniq";
    *key = Strings::dup(key_text.c_str());
    if (const char *given = s_unique_names ? static_cast<const char *>(s_unique_names->GetValue(key_text.c_str())) : nullptr)
        return Strings::dup(given);
    const std::string base = std::string(unit_name ? unit_name : "") + "_" + config_name;
    std::string name = base;
    VeriLibrary *library = unit ? unit->GetLibrary() : nullptr;
    // For unit m and configuration cfg the first try is m_cfg; if that is taken come m_cfg_1,
    // m_cfg_2 and so on. Names in the unit's library are checked as well as those given earlier in
    // this design. Without a library only the latter count.
    for (unsigned n = 1;; n++) {
        const unsigned taken = (library && library->GetModule(name.c_str(), 1, 0)) ||
                               (s_given_names && s_given_names->Get(name.c_str()));
        if (!taken) break;
        name = base + "_" + std::to_string(n);
    }
    if (!s_unique_names) s_unique_names = new Map(STRING_HASH);
    if (!s_given_names) s_given_names = new Set(STRING_HASH);
    char *owned_name = Strings::dup(name.c_str());
    s_unique_names->Insert(Strings::dup(key_text.c_str()), owned_name);
    // The set holds the same string as the map, not a copy of its own.
    s_given_names->Insert(owned_name);
    return Strings::dup(name.c_str());
}

// Covers the same parts as RuleText, in rule order, so the same rules in another order usually
// hash differently. Different rule sets can collide; names are kept apart by the full key text
// instead.
unsigned VeriConfigurationInfo::Hash() const
{
    unsigned h = Djb2(_config ? _config->Name() : nullptr);
    for (unsigned i = 0; i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(_rules->At(i));
        if (!rule->IsInstanceConfig()) continue;
        if (rule->GetInstanceName()) h = h * 33 + PathHash(rule->GetInstanceName());
        if (const VeriUseClause *use = rule->GetUseClause())
            h = h * 33 + (PathHash(use->GetCellName()) * 33 + (use->IsConfig() ? 1u : 0u));
        const Array *liblist = rule->GetLiblist();
        for (unsigned j = 0; liblist && j < liblist->Size(); j++)
            h = h * 33 + Djb2(static_cast<const char *>(liblist->At(j)));
    }
    for (unsigned i = 0; _liblist && i < _liblist->Size(); i++) h = h * 33 + Djb2(static_cast<const char *>(_liblist->At(i)));
    return h;
}

namespace {

// What an enclosing design had gathered, kept while another design is elaborated inside it.
struct DesignState {
    Set *used_rules;
    Map *unique_names;
    Set *given_names;
};

// Frees each key and name once through the map, then drops both containers. The names in the set
// need no freeing of their own.
void FreeUniqueNames()
{
    MapIterator iter;
    for (iter.First(s_unique_names); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
        Strings::free(static_cast<char *>(const_cast<void *>(item->Value())));
    }
    delete s_unique_names;
    delete s_given_names;
    s_unique_names = nullptr;
    s_given_names = nullptr;
}

} // namespace

// Has to come before the top info of the design is built, because that constructor already marks
// rules as used. The answer must go to EndDesign exactly once, which deletes it.
void *VeriConfigurationInfo::StartDesign()
{
    DesignState *outer = new DesignState{s_used_rules, s_unique_names, s_given_names};
    s_used_rules = nullptr;
    s_unique_names = nullptr;
    s_given_names = nullptr;
    return outer;
}

// The containers of the finished design are freed before the saved ones return, as the same
// pointers hold both. A null state leaves all three empty.
void VeriConfigurationInfo::EndDesign(void *state)
{
    DesignState *outer = static_cast<DesignState *>(state);
    FreeUniqueNames();
    delete s_used_rules;
    s_used_rules = outer ? outer->used_rules : nullptr;
    s_unique_names = outer ? outer->unique_names : nullptr;
    s_given_names = outer ? outer->given_names : nullptr;
    delete outer;
}

// Call it on the top info before EndDesign, which deletes the set read here. Rules the constructor
// filtered out, such as those naming another top, are not in the list and are not reported.
void VeriConfigurationInfo::ReportUnusedRules() const
{
    for (unsigned i = 0; i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(_rules->At(i));
        if (!rule->IsInstanceConfig()) continue;
        if (s_used_rules && s_used_rules->Get(rule)) {
            // Taking the mark away means that a later call judges the rule afresh.
            s_used_rules->Remove(rule);
            continue;
        }
        // A liblist rule that matched nothing is passed over in silence, since only use clauses
        // ask for a particular instance.
        if (!rule->GetUseClause() || !rule->GetInstanceName()) continue;
        char *path = rule->GetInstanceName()->PrettyPrintToString();
        rule->Warning("cannot find instance '%s' in use clause target", path ? path : "");
        Strings::free(path);
    }
}

// ---- Instances ----

VeriConfiguredInstance::VeriConfiguredInstance(const VeriTreeNode *at, const char *unit_name, const char *inst_name,
                                               VeriModule *resolved)
    : _unit(resolved)
{
    VeriConfigurationInfo *present = VeriConfigurationInfo::Present();
    if (present) {
        // The order of these steps matters: the depth must be raised before any path is matched,
        // the unit found before DescendInto drops the rule that chose it, and the info installed
        // only when it describes the inside of the instance.
        _info = new VeriConfigurationInfo(*present);
        _info->IncreaseDepth();
        _names_element = _info->NamesElementOf(inst_name);
        if (VeriModule *found = _info->FindUnit(unit_name, inst_name, &_overrides)) _unit = found;
        _info->DescendInto(inst_name, _unit);
        if (_unit && _unit->IsConfiguration() && _info->HasInstanceRulesOrLiblist()) {
            present->GetConfiguration()->Warning(
                "instance clause specifying hierarchical path cannot refer inside another configuration");
            // These rules can no longer match anything, so marking them avoids a second warning
            // from ReportUnusedRules.
            _info->MarkInstanceRulesUsed();
        }
        _outer = VeriConfigurationInfo::SetPresent(_info);
        _installed = 1;
        // Applies only when the rules changed the binding; an interface resolved as usual passes.
        if (_unit && _unit != resolved && _unit->IsInterface()) {
            at->Error("instantiating %s through a configuration is not supported", "interface");
            _refused = 1;
        }
    }
    if (_unit && _unit->IsConfiguration() && !PortUnit()) {
        at->Error("%s is not yet supported for synthesis", "an instance of a configuration without a design");
        _refused = 1;
    } else if (_unit && _unit->IsConfiguration() && PortUnit()->IsInterface()) {
        // PortUnit cannot be null here, because the branch before has taken that case.
        at->Error("instantiating %s through a configuration is not supported", "interface");
        _refused = 1;
    }
}

VeriConfiguredInstance::~VeriConfiguredInstance()
{
    // The outer info goes back before this one is deleted, so that the present pointer never
    // refers to freed memory. Objects of this class must therefore end in the reverse order of
    // their creation.
    if (_installed) VeriConfigurationInfo::SetPresent(_outer);
    delete _info;
    elab_util::DeleteInstanceParameterValues(_overrides);
}

// Follows at most ten steps, so configurations that name each other in a circle end with null
// rather than looping. A configuration without a design, or whose first design is itself, also
// gives null. The set of designs is a new one at each step and is deleted here.
VeriModule *VeriConfiguredInstance::PortUnit() const
{
    VeriModule *unit = _unit;
    // A configuration's first design, through nested configurations.
    for (unsigned depth = 0; unit && unit->IsConfiguration() && depth < 10; depth++) {
        Set *designs = unit->GetConfiguredModules();
        VeriModule *first = designs && designs->Size() ? static_cast<VeriModule *>(designs->GetAt(0)) : nullptr;
        delete designs;
        unit = first == unit ? nullptr : first;
    }
    return unit && unit->IsConfiguration() ? nullptr : unit;
}

// Meant to be called once: a second call gives null, and values not taken are deleted with the
// object.
Map *VeriConfiguredInstance::TakeOverrides()
{
    Map *overrides = _overrides;
    _overrides = nullptr;
    return overrides;
}
