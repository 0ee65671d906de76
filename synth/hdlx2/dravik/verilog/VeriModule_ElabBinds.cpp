// Bind directives into chosen instances of a unit in RTL elaboration (`bind m : top.u1, u3
// chk c (...)`). Each elaboration of a unit knows its instance path from the top (unknown
// below an instance array, whose elements share one netlist); a target is an instance name
// of the unit (any instance of that name), a path from the top (`top.u1`, `$root.top.u1`)
// or a path below the unit the directive stands in. A unit at a chosen path takes the bound
// instantiation and a cell of its own (shared by the instances the same directives choose);
// so does every unit above such a path (by the path below it), whose instances elsewhere
// would otherwise share the netlist made for it. Targets that the elaborated
// design does not have are reported at the end of the top.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Array.h"
#include "Message.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"
#include "hier_tree.h"

namespace {

// One target of a directive, for the elaboration of one top.
struct Target {
    const VeriBindDirective *directive = nullptr;
    const VeriExpression *at = nullptr;
    char *text = nullptr;         // the dotted text (owned); null when it has none
    unsigned bare = 0;            // an instance name, no path
    unsigned from_top = 0;        // a path from the top's name
    unsigned found = 0;
    char *other_unit = nullptr;   // the unit of the instance at the path when not the target unit (owned)
    unsigned into_element = 0;    // the path runs through an element of an instance array
};

struct Run {
    Array targets{4};                // Target (owned)
    Array seen_units{4};             // units elaborated so far
    unsigned total_errors = 0;       // the total error count at the start
    ~Run()
    {
        for (unsigned i = 0; i < targets.Size(); i++) {
            Target *target = static_cast<Target *>(targets.At(i));
            Strings::free(target->text);
            Strings::free(target->other_unit);
            delete target;
        }
    }
};

struct State {
    const VeriModule *unit = nullptr;
    char *path = nullptr;  // the instance path (owned), null when not known
    char *inst = nullptr;  // the instance's own name (owned), null for the top
    State *outer = nullptr;
    Run *run = nullptr;    // the top's
};

State *s_state = nullptr;
// The instance the next elaboration of a unit makes (texts of the caller, which keeps them
// until it announces the next one).
const char *s_next_inst = nullptr;
const char *s_next_name = nullptr;
unsigned s_next_array = 0;

unsigned StartsWithName(const char *text, const char *name)
{
    const size_t length = name ? strlen(name) : 0;
    return length && !strncmp(text, name, length) && (text[length] == '.' || text[length] == '[');
}

// The targets of every directive into chosen instances, in the order the directives stand.
void CollectTargets(Run *run, const VeriModule *top)
{
    // A target scope is bound only through the hierarchy tree; in a module the analysis of
    // the directive says so, in a compilation unit (not analysed with a top) this does, and
    // reports a target there that names nothing.
    if (!hier_tree::IsElaborating()) {
        Array scopes(2);
        for (unsigned attached = 0; attached < 2; attached++) VeriBindDirective::UnitLevelScopeDirectives(&scopes, attached);
        for (unsigned i = 0; i < scopes.Size(); i++)
            static_cast<const VeriBindDirective *>(scopes.At(i))->Warning("only simple module names as bind targets are supported for synthesis");
        VeriBindDirective::ReportDirectivesNamingNothing(nullptr);
    }
    Array directives(4);
    VeriBindDirective::ChosenInstanceDirectives(&directives);
    for (unsigned i = 0; i < directives.Size(); i++) {
        const VeriBindDirective *directive = static_cast<const VeriBindDirective *>(directives.At(i));
        const Array *names = directive->GetTargetInstances();
        for (unsigned k = 0; names && k < names->Size(); k++) {
            const VeriExpression *name = static_cast<const VeriExpression *>(names->At(k));
            if (!name) continue;
            Target *target = new Target;
            target->directive = directive;
            target->at = name;
            unsigned rooted = 0;
            target->text = elab_interface::BindTargetText(name, &rooted);
            const char *text = target->text;
            target->bare = text && !rooted && !strchr(text, '.') && !strchr(text, '[');
            target->from_top = text && !target->bare && StartsWithName(text, top->Name());
            run->targets.InsertLast(target);
        }
    }
}

// The paths from the top a target stands for in the present elaboration (owned texts).
void AbsolutePaths(const Target *target, const State *state, Array *out)
{
    if (!target->text || target->bare) return;
    if (target->from_top) out->InsertLast(Strings::dup(target->text));
    const VeriModule *holder = target->directive->HolderUnit();
    if (!holder || holder->IsCompilationUnit()) return;
    for (const State *s = state; s; s = s->outer)
        if (s->unit == holder && s->path) out->InsertLast(Strings::concat(s->path, ".", target->text));
}

void FreeTexts(Array *texts)
{
    for (unsigned i = 0; i < texts->Size(); i++) Strings::free(static_cast<char *>(texts->At(i)));
    texts->Reset();
}

// The path of the next elaboration below the present one; null when not known.
char *NextPath(const VeriModule *unit)
{
    if (!s_state) return Strings::dup(unit->Name());
    if (!s_next_name || s_next_array || !s_state->path) return nullptr;
    return Strings::concat(s_state->path, ".", s_next_name);
}

unsigned IsBoundInto(const VeriModule *unit, const VeriBindDirective *directive)
{
    const Array *bound = unit ? unit->GetBoundInstantiations() : nullptr;
    for (unsigned i = 0; bound && i < bound->Size(); i++)
        if (bound->At(i) == directive->GetInstantiation()) return 1;
    return 0;
}

void Append(char **key, const char *what, const char *path, LineFileWord place)
{
    char number[24];
    snprintf(number, sizeof number, "#%llu", (unsigned long long)place);
    char *longer = Strings::concat(*key, what, path, number);
    Strings::free(*key);
    *key = longer;
}

} // namespace

void elab_bind::NextInstance(const char *inst_name, const char *name_in_parent, unsigned is_array)
{
    s_next_inst = inst_name;
    s_next_name = name_in_parent;
    s_next_array = is_array;
}

void *elab_bind::StartUnit(const VeriModule *unit)
{
    State *state = new State;
    state->unit = unit;
    state->path = NextPath(unit);
    state->inst = s_state && s_next_inst ? Strings::dup(s_next_inst) : nullptr;
    state->outer = s_state;
    if (s_state) {
        state->run = s_state->run;
    } else {
        state->run = new Run;
        state->run->total_errors = MessagePrinter::TotalErrorCount();
        CollectTargets(state->run, unit);
    }
    state->run->seen_units.InsertLast(const_cast<VeriModule *>(unit));
    NextInstance(nullptr, nullptr, 0);
    s_state = state;
    return state;
}

void elab_bind::EndUnit(void *started)
{
    State *state = static_cast<State *>(started);
    if (!state || state != s_state) return;
    s_state = state->outer;
    Run *run = state->run;
    if (!s_state && run) {
        // The whole design is elaborated: what the targets reached nothing of is reported
        // (after other errors parts of it may be missing). Through the hierarchy tree, its
        // construction reported them (a folded copy is elaborated at one path only).
        const unsigned clean = MessagePrinter::TotalErrorCount() == run->total_errors && !hier_tree::IsElaborating();
        for (unsigned i = 0; i < run->targets.Size(); i++) {
            const Target *target = static_cast<const Target *>(run->targets.At(i));
            if (hier_tree::IsElaborating()) continue;
            if (target->into_element) {
                target->at->Error("%s is not yet supported for synthesis", "a bind directive into an element of an instance array");
                continue;
            }
            if (target->other_unit) {
                target->at->Error("'%s' is not an instance of '%s'", target->text, target->directive->GetBindTargetName());
                continue;
            }
            if (target->found || !clean || !target->text) continue;
            // Only what this top's elaboration can tell: a path from it, or a target of a unit
            // (or below a unit holding the directive) that it elaborated.
            const VeriModule *holder = target->directive->HolderUnit();
            unsigned seen_holder = 0, seen_unit = 0;
            for (unsigned u = 0; u < run->seen_units.Size(); u++) {
                const VeriModule *unit = static_cast<const VeriModule *>(run->seen_units.At(u));
                if (unit == holder) seen_holder = 1;
                if (unit && Strings::equal(unit->Name(), target->directive->GetBindTargetName())) seen_unit = 1;
            }
            if (target->bare && (seen_holder || seen_unit))
                target->at->Error("'%s' is not a valid instance of '%s' in bind directive", target->text,
                                  target->directive->GetBindTargetName());
            else if (!target->bare && (target->from_top || seen_holder))
                target->at->Error("'%s' is not declared", target->text);
        }
        delete run;
    }
    Strings::free(state->path);
    Strings::free(state->inst);
    delete state;
}

void elab_bind::ExtendCellKey(const VeriModule *unit, char **key)
{
    if (!s_state || !s_state->run || !s_state->run->targets.Size() || !unit || !*key) return;
    char *path = NextPath(unit);
    char *base = s_next_name && s_next_array && s_state->path ? Strings::concat(s_state->path, ".", s_next_name) : nullptr;
    Array paths(2);
    for (unsigned i = 0; i < s_state->run->targets.Size(); i++) {
        Target *target = static_cast<Target *>(s_state->run->targets.At(i));
        const LineFileWord place = target->directive->GetLinefile();
        if (target->bare) {
            if (s_next_inst && Strings::equal(target->text, s_next_inst) && IsBoundInto(unit, target->directive)) {
                Append(key, " bind", "", place);
                target->found = 1;  // also when the cell is shared
            }
            continue;
        }
        AbsolutePaths(target, s_state, &paths);
        for (unsigned k = 0; k < paths.Size(); k++) {
            const char *at = static_cast<const char *>(paths.At(k));
            const size_t length = path ? strlen(path) : 0;
            if (path && Strings::equal(at, path)) {
                if (IsBoundInto(unit, target->directive)) {
                    Append(key, " bind", "", place);
                    target->found = 1;
                } else if (!target->other_unit) {
                    target->other_unit = Strings::dup(unit->Name());
                }
            } else if (path && !strncmp(at, path, length) && at[length] == '.') {
                Append(key, " below=", at + length + 1, place);
            } else if (base && !strncmp(at, base, strlen(base)) && (at[strlen(base)] == '[' || at[strlen(base)] == '.')) {
                target->into_element = 1;
            }
        }
        FreeTexts(&paths);
    }
    Strings::free(path);
    Strings::free(base);
}

unsigned elab_bind::BindsHere(const VeriBindDirective *directive)
{
    if (!s_state || !s_state->run || !directive) return 2;
    unsigned here = 0, unknown = 0;
    Array paths(2);
    for (unsigned i = 0; i < s_state->run->targets.Size(); i++) {
        Target *target = static_cast<Target *>(s_state->run->targets.At(i));
        if (target->directive != directive) continue;
        if (!target->text) {
            unknown = 1;
        } else if (target->bare) {
            if (s_state->inst && Strings::equal(target->text, s_state->inst)) {
                target->found = 1;
                here = 1;
            }
        } else if (!s_state->path) {
            unknown = 1;
        } else {
            AbsolutePaths(target, s_state->outer, &paths);
            for (unsigned k = 0; k < paths.Size(); k++) {
                if (!Strings::equal(static_cast<const char *>(paths.At(k)), s_state->path)) continue;
                target->found = 1;
                here = 1;
            }
            FreeTexts(&paths);
        }
    }
    return here ? 1 : unknown ? 2 : 0;
}
