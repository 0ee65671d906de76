// Bind directives into chosen instances through the hierarchy tree (`bind m : top.u1, u3 chk
// c (...)`, `bind top.u1 chk c (...)`). Every node made while such directives exist knows its
// path from its top ("top.g[1].u"). A target is an instance name of the unit (any instance of
// that name), a path from a top's name or a path below a unit holding the directive (one
// absolute path per node of that unit). A node a target chooses takes the bound instance as
// a child and a copy of its own; so does every node above a chosen one (by the path below
// it), whose instances elsewhere would otherwise share its copy. Nodes the same directives
// choose in the same way fold together. What no node answered is reported once
// construction has settled.

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "HierTreeNode.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"
#include "hier_tree.h"

struct ChosenBindTarget {
    const VeriBindDirective *directive = nullptr;
    const VeriExpression *at = nullptr;
    char *text = nullptr;   // dotted text, `$root.` left off (owned); null when it has none
    unsigned bare = 0;      // an instance name, no path
    unsigned found = 0;
    unsigned reported = 0;
    char *other_unit = nullptr;  // the unit of the node at the path when not the target unit (owned)
    Array paths{1};              // absolute paths (owned)
    // A target ending in elements of an instance array (`top.arr[1:3]`, `arr[1][2]`): the
    // paths of the array, its elements' paths entered once the array's node is made.
    const VeriExpression *range = nullptr;  // the index range of the last step
    unsigned several = 0;                   // the last step has more than one index
    char *array_text = nullptr;             // the path to the array (owned)
    Array array_paths{1};                   // absolute paths of the array (owned)
    unsigned refused = 0;                   // reported: binds nothing
    unsigned warned = 0;                    // warned of a path through a bound instance
};

Array *hier_tree::_chosen_binds = nullptr;
Map *hier_tree::_node_paths = nullptr;
Array *hier_tree::_bind_copies = nullptr;
Array *hier_tree::_bound_paths = nullptr;
unsigned hier_tree::_making_bound_instance = 0;

namespace {

unsigned IsBoundInto(const VeriModule *unit, const VeriBindDirective *directive)
{
    const Array *bound = unit ? unit->GetBoundInstantiations() : nullptr;
    for (unsigned i = 0; bound && i < bound->Size(); i++)
        if (bound->At(i) == directive->GetInstantiation()) return 1;
    return 0;
}

void Append(char **key, const char *what, const char *rest, const VeriBindDirective *directive)
{
    char number[24];
    snprintf(number, sizeof number, "#%llu", (unsigned long long)directive->GetLinefile());
    char *longer = Strings::concat(*key ? *key : "", what, rest, number);
    Strings::free(*key);
    *key = longer;
}

const char *const kRefusal = "%s is not yet supported for synthesis";

unsigned HasTopName(const char *text, const Map *tops)
{
    const size_t first = strcspn(text, ".[");
    if (!text[first] || !tops) return 0;
    char *head = Strings::dup(text);
    head[first] = 0;
    const unsigned found = tops->GetItem(head) ? 1 : 0;
    Strings::free(head);
    return found;
}

// A target whose last step selects elements of an instance array by a range or by several
// indices: the range (or null) and the path to the array (owned); 0 for any other target.
unsigned ArrayElementsTarget(const VeriExpression *name, const VeriExpression **range, unsigned *several, char **array_text)
{
    if (!name) return 0;
    const unsigned cls = name->GetClassId();
    const VeriExpression *index = cls == ID_VeriIndexedId ? name->GetDimensions() : nullptr;
    const Array *indexes = cls == ID_VeriIndexedMemoryId ? name->GetIndexes() : nullptr;
    if (!(index && index->IsRange()) && !(indexes && indexes->Size() > 1)) return 0;
    unsigned rooted = 0;
    *array_text = name->GetPrefix() ? elab_interface::BindTargetText(name->GetPrefix(), &rooted) : nullptr;
    if (!*array_text) return 0;
    *range = indexes ? nullptr : index;
    *several = indexes ? 1 : 0;
    return 1;
}

// The bounds of an index range written in a bind target (`[1:3]`, `[i+:2]` with constants).
unsigned RangeBounds(const VeriExpression *range, int64_t *left, int64_t *right)
{
    long long l = 0, r = 0;
    if (!range->GetLeft() || !range->GetRight() || !elab_util::ConstantInteger(range->GetLeft(), &l) ||
        !elab_util::ConstantInteger(range->GetRight(), &r))
        return 0;
    const unsigned token = range->GetRangeToken();
    if (token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) {
        if (r < 1 || r > 0x7fffffffll) return 0;
        *left = l;
        *right = token == VERI_PARTSELECT_UP ? l + r - 1 : l - r + 1;
    } else if (token) {
        return 0;
    } else {
        *left = l;
        *right = r;
    }
    return *left >= -0x7fffffffll && *left <= 0x7fffffffll && *right >= -0x7fffffffll && *right <= 0x7fffffffll;
}

} // namespace

unsigned hier_tree::HasChosenBinds()
{
    if (!_chosen_binds) {
        _chosen_binds = new Array(2);
        Array directives(2);
        VeriBindDirective::AttachScopeTargets();
        VeriBindDirective::ChosenInstanceDirectives(&directives, 1);
        const Map *tops = _top_nodes;
        for (unsigned i = 0; i < directives.Size(); i++) {
            const VeriBindDirective *directive = static_cast<const VeriBindDirective *>(directives.At(i));
            const Array *names = directive->GetTargetInstances();
            for (unsigned k = 0; names && k < names->Size(); k++) {
                const VeriExpression *name = static_cast<const VeriExpression *>(names->At(k));
                if (!name) continue;
                ChosenBindTarget *target = new ChosenBindTarget;
                target->directive = directive;
                target->at = name;
                unsigned rooted = 0;
                if (ArrayElementsTarget(name, &target->range, &target->several, &target->array_text)) {
                    // Its elements are known once the array's node is made.
                    target->text = name->PrettyPrintToString();
                    if (target->text && !strncmp(target->text, "$root.", 6)) {
                        char *rest = Strings::dup(target->text + 6);
                        Strings::free(target->text);
                        target->text = rest;
                    }
                    if (HasTopName(target->array_text, tops)) target->array_paths.InsertLast(Strings::dup(target->array_text));
                    _chosen_binds->InsertLast(target);
                    continue;
                }
                target->text = elab_interface::BindTargetText(name, &rooted);
                const char *text = target->text;
                // A target scope (no unit name) is a path even when it is a plain name.
                target->bare = text && !rooted && !strchr(text, '.') && !strchr(text, '[') && directive->TargetUnitName();
                // A path from a top's name.
                if (text && !target->bare && HasTopName(text, tops)) target->paths.InsertLast(Strings::dup(text));
                _chosen_binds->InsertLast(target);
            }
        }
    }
    return _chosen_binds->Size() != 0;
}

const char *hier_tree::NodePath(const HierTreeNode *node)
{
    return _node_paths && node ? static_cast<const char *>(_node_paths->GetValue(node)) : nullptr;
}

void hier_tree::RegisterNodePath(const HierTreeNode *node, const char *path, const VeriModule *unit)
{
    if (!node || !path || !HasChosenBinds()) return;
    if (!_node_paths) _node_paths = new Map(POINTER_HASH);
    if (_node_paths->GetItem(node)) return;
    _node_paths->Insert(node, Strings::dup(path));
    // Targets written below a unit holding their directive: one absolute path per node.
    for (unsigned i = 0; unit && i < _chosen_binds->Size(); i++) {
        ChosenBindTarget *target = static_cast<ChosenBindTarget *>(_chosen_binds->At(i));
        const VeriModule *holder = target->directive->HolderUnit();
        if (!target->text || target->bare || holder != unit || holder->IsCompilationUnit()) continue;
        if (target->array_text) target->array_paths.InsertLast(Strings::concat(path, ".", target->array_text));
        else target->paths.InsertLast(Strings::concat(path, ".", target->text));
    }
}

char *hier_tree::ChildPath(const HierTreeNode *owner, const char *name, const char *index_text)
{
    const char *above = NodePath(owner);
    if (!above) return nullptr;
    char *relative = RelativeInstancePath(owner, name, index_text);
    for (char *c = relative; *c; c++)
        if (*c == ' ') *c = '.';
    char *path = Strings::concat(above, ".", relative);
    Strings::free(relative);
    return path;
}

char *hier_tree::ChosenBindKey(const VeriModule *unit, const char *inst_name, const char *path, unsigned element)
{
    if (!_chosen_binds || !_chosen_binds->Size()) return nullptr;
    char *key = nullptr;
    const size_t length = path ? strlen(path) : 0;
    for (unsigned i = 0; i < _chosen_binds->Size(); i++) {
        ChosenBindTarget *target = static_cast<ChosenBindTarget *>(_chosen_binds->At(i));
        if (target->refused) continue;
        if (target->bare) {
            if (!element && Strings::equal(target->text, inst_name) && IsBoundInto(unit, target->directive)) {
                Append(&key, " bind", "", target->directive);
                target->found = 1;  // also when the node is folded with one made before
            }
            continue;
        }
        for (unsigned k = 0; path && k < target->paths.Size(); k++) {
            const char *at = static_cast<const char *>(target->paths.At(k));
            const unsigned same = Strings::equal(at, path);
            const unsigned above = !same && !strncmp(at, path, length) && at[length] == '.';
            if (same) {
                if (IsBoundInto(unit, target->directive)) {
                    Append(&key, " bind", "", target->directive);
                    target->found = 1;
                    if (!target->warned && (_making_bound_instance || BelowBoundInstance(path))) {
                        target->warned = 1;
                        target->at->Warning("illegal bind instance underneath the scope of another bind instance");
                    }
                } else if (!target->other_unit) target->other_unit = Strings::dup(unit && unit->Name() ? unit->Name() : "");
            } else if (above) {
                Append(&key, " below=", at + length + 1, target->directive);
            }
        }
    }
    return key;
}

void hier_tree::NoteBoundInstancePath(const char *path)
{
    if (!path || !_chosen_binds) return;
    if (!_bound_paths) _bound_paths = new Array(2);
    _bound_paths->InsertLast(Strings::dup(path));
}

unsigned hier_tree::BelowBoundInstance(const char *path)
{
    const size_t length = path ? strlen(path) : 0;
    for (unsigned i = 0; _bound_paths && i < _bound_paths->Size(); i++) {
        const char *at = static_cast<const char *>(_bound_paths->At(i));
        const size_t n = strlen(at);
        if (n <= length && !strncmp(at, path, n) && (!path[n] || path[n] == '.')) return 1;
    }
    return 0;
}

unsigned hier_tree::TakeArrayBindTargets(const char *array_path, const char *name, long long left, long long right,
                                         unsigned more_dimensions)
{
    if (!array_path || !_chosen_binds) return 1;
    const unsigned errors = MessagePrinter::ErrorCount();
    const long long low = left < right ? left : right, high = left < right ? right : left;
    for (unsigned i = 0; i < _chosen_binds->Size(); i++) {
        ChosenBindTarget *target = static_cast<ChosenBindTarget *>(_chosen_binds->At(i));
        if (!target->array_text || target->refused) continue;
        unsigned here = 0;
        for (unsigned k = 0; !here && k < target->array_paths.Size(); k++)
            here = Strings::equal(static_cast<const char *>(target->array_paths.At(k)), array_path);
        if (!here) continue;
        target->found = 1;
        if (target->several) {
            target->refused = 1;
            target->at->Error("multiple dimensions in instance '%s' is not supported yet", name ? name : "");
            continue;
        }
        int64_t from = 0, to = 0;
        if (!RangeBounds(target->range, &from, &to)) {
            target->refused = 1;
            target->range->Error("illegal index value for '%s'", "array instance");
            continue;
        }
        if (more_dimensions) {
            target->refused = 1;
            target->at->Error(kRefusal, "a bind directive into a range of elements of a multi-dimensional instance array");
            continue;
        }
        // Every element of the range, or none: an index past the array stops the bind.
        Array element_paths(4);
        for (int64_t index = from;; index += from > to ? -1 : 1) {
            if (index < low || index > high) {
                target->refused = 1;
                target->range->Error("index %d is out of range [%d:%d] for '%s'", (int)index, (int)from, (int)to, name ? name : "");
                break;
            }
            char *number = Strings::itoa((int)index);
            element_paths.InsertLast(Strings::concat(array_path, "[", number, "]"));
            Strings::free(number);
            if (index == to) break;
        }
        for (unsigned k = 0; k < element_paths.Size(); k++) {
            if (target->refused) Strings::free(static_cast<char *>(element_paths.At(k)));
            else target->paths.InsertLast(element_paths.At(k));
        }
    }
    return MessagePrinter::ErrorCount() == errors;
}

unsigned hier_tree::BindsChosenHere(const VeriBindDirective *directive, const HierTreeNode *node)
{
    if (!directive || !node || !HasChosenBinds()) return 0;
    const char *path = NodePath(node);
    unsigned here = 0;
    for (unsigned i = 0; i < _chosen_binds->Size(); i++) {
        ChosenBindTarget *target = static_cast<ChosenBindTarget *>(_chosen_binds->At(i));
        if (target->directive != directive || target->refused) continue;
        unsigned chosen = 0;
        if (target->bare) chosen = node->Name() && Strings::equal(target->text, node->Name());
        for (unsigned k = 0; !target->bare && path && k < target->paths.Size(); k++)
            chosen |= Strings::equal(static_cast<const char *>(target->paths.At(k)), path);
        if (chosen) target->found = here = 1;
    }
    return here;
}

unsigned hier_tree::ReportChosenBindTargets()
{
    const unsigned errors = MessagePrinter::ErrorCount();
    // A target scope written in a compilation unit that analysis found no unit at.
    Array lost(2);
    VeriBindDirective::UnitLevelScopeDirectives(&lost, 0);
    for (unsigned i = 0; i < lost.Size(); i++)
        static_cast<const VeriBindDirective *>(lost.At(i))->Warning("only simple module names as bind targets are supported for synthesis");
    VeriBindDirective::ReportDirectivesNamingNothing(nullptr);
    Set missing_reported(POINTER_HASH);
    for (unsigned i = 0; _chosen_binds && i < _chosen_binds->Size(); i++) {
        ChosenBindTarget *target = static_cast<ChosenBindTarget *>(_chosen_binds->At(i));
        if (target->reported || target->refused) continue;
        target->reported = 1;
        const char *unit_name = target->directive->GetBindTargetName();
        if (!target->text) {
            target->at->Error(kRefusal, "a bind target of this form under hierarchy-tree elaboration");
        } else if (target->other_unit) {
            target->at->Error("'%s' is not an instance of '%s'", target->text, unit_name ? unit_name : "");
        } else if (!target->found) {
            // Only what the tree can tell: a path from a top or below a unit of the tree, an
            // instance name of a unit the tree holds.
            const VeriModule *holder = target->directive->HolderUnit();
            unsigned seen_holder = 0, seen_unit = 0;
            MapIterator iter;
            for (iter.First(_node_paths); MapItem *item = iter.Item(); iter.Next()) {
                const VeriInstanceHierTreeNode *node = static_cast<const HierTreeNode *>(item->Key())->AsVeriInstance();
                const VeriModule *unit = node ? node->GetUnit() : nullptr;
                if (unit && unit == holder) seen_holder = 1;
                if (unit && Strings::equal(unit->Name(), unit_name)) seen_unit = 1;
            }
            unsigned missing = 1;
            if (target->bare && (seen_holder || seen_unit))
                target->at->Error("'%s' is not a valid instance of '%s' in bind directive", target->text, unit_name ? unit_name : "");
            else if (!target->bare && (target->paths.Size() || target->array_paths.Size() || seen_holder))
                target->at->Error("'%s' is not declared", target->text);
            else
                missing = 0;
            // The bound instantiation is made nowhere (once per directive).
            const VeriModuleItem *bound = target->directive->GetInstantiation();
            if (missing && bound && !missing_reported.GetItem(bound)) {
                missing_reported.Insert(bound);
                bound->Error("target could not be found; bind is not performed");
            }
        }
    }
    return MessagePrinter::ErrorCount() == errors;
}

void hier_tree::DeleteChosenBinds()
{
    for (unsigned i = 0; _chosen_binds && i < _chosen_binds->Size(); i++) {
        ChosenBindTarget *target = static_cast<ChosenBindTarget *>(_chosen_binds->At(i));
        Strings::free(target->text);
        Strings::free(target->other_unit);
        Strings::free(target->array_text);
        for (unsigned k = 0; k < target->paths.Size(); k++) Strings::free(static_cast<char *>(target->paths.At(k)));
        for (unsigned k = 0; k < target->array_paths.Size(); k++) Strings::free(static_cast<char *>(target->array_paths.At(k)));
        delete target;
    }
    delete _chosen_binds;
    _chosen_binds = nullptr;
    for (unsigned i = 0; _bound_paths && i < _bound_paths->Size(); i++) Strings::free(static_cast<char *>(_bound_paths->At(i)));
    delete _bound_paths;
    _bound_paths = nullptr;
    MapIterator iter;
    for (iter.First(_node_paths); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Value()));
    delete _node_paths;
    _node_paths = nullptr;
    delete _bind_copies;
    _bind_copies = nullptr;
}

void hier_tree::NoteNumberedCopy(VeriInstanceHierTreeNode *node)
{
    if (!node) return;
    if (!_bind_copies) _bind_copies = new Array(2);
    _bind_copies->InsertLast(node);
}

void hier_tree::ReleaseSingleCopyNumbers(const Array *nodes)
{
    if (!_bind_copies || !RuntimeVariables::GetInt("hier_fold_hier_tree_nodes") ||
        RuntimeVariables::GetInt("veri_uniquify_all_instances"))
        return;
    // The nodes of each unit name and signature in the tree (tops, folded nodes and copies).
    Map counts(STRING_HASH);
    for (unsigned i = 0; nodes && i < nodes->Size(); i++) {
        const VeriInstanceHierTreeNode *node = static_cast<const HierTreeNode *>(nodes->At(i))->AsVeriInstance();
        const VeriModule *unit = node ? node->GetUnit() : nullptr;
        if (!unit) continue;
        char *key = Strings::concat(unit->Name() ? unit->Name() : "", " ", node->GetSignature());
        MapItem *item = counts.GetItem(key);
        if (item) {
            counts.Insert(item->Key(), reinterpret_cast<void *>(reinterpret_cast<uintptr_t>(item->Value()) + 1), 1);
            Strings::free(key);
        } else {
            counts.Insert(key, reinterpret_cast<void *>(static_cast<uintptr_t>(1)));
        }
    }
    for (unsigned i = 0; i < _bind_copies->Size(); i++) {
        VeriInstanceHierTreeNode *node = static_cast<VeriInstanceHierTreeNode *>(_bind_copies->At(i));
        const VeriModule *unit = node->GetUnit();
        if (!node->IsFoldable() || node->GetUnitInstanceIndex() != 1) continue;
        // No other copy of the signature: none numbered after it, none folded under it, no
        // other node (a top) of that unit and signature.
        char *key = Strings::concat(unit && unit->Name() ? unit->Name() : "", " ", node->GetSignature());
        const uintptr_t last = _copy_numbers ? reinterpret_cast<uintptr_t>(_copy_numbers->GetValue(key)) : 0;
        const uintptr_t alike = reinterpret_cast<uintptr_t>(counts.GetValue(key));
        Strings::free(key);
        const Map *folded = _veri_fold_map ? static_cast<const Map *>(_veri_fold_map->GetValue(unit)) : nullptr;
        if (last == 1 && alike == 1 && !(folded && folded->GetItem(node->GetSignature()))) node->ClearUnitInstanceIndex();
    }
    MapIterator iter;
    for (iter.First(&counts); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Key()));
}

unsigned hier_tree::BindsIntoNode(const VeriModuleItem *instantiation)
{
    const Array *insts = instantiation ? instantiation->GetInstances() : nullptr;
    const VeriIdDef *inst = insts && insts->Size() ? static_cast<const VeriIdDef *>(insts->At(0)) : nullptr;
    return inst && FindInstanceNode(inst, 0) ? 1 : 0;
}
