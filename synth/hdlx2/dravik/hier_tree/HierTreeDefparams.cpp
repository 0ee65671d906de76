// Defparams and dotted command-line overrides through the hierarchy tree. Each node being
// expanded keeps a table of the overrides that reach below it, keyed by the path under the
// node with its parts joined by one blank ("u W", "g[1] u W", "arr[2] s W"): the entries its
// parent handed down and the defparams written in its unit. A new child takes the entries
// under its own path: a key left with one part sets that parameter of the child, a deeper
// key goes down with the child, which then becomes a copy of its own (it never folds). A
// path from a top's name written below that top is kept in a table that outlives one
// construction pass: a pass that changes it makes the tree be built again, a bounded number
// of times. What no node took is reported once construction has settled.

#include <cstdio>
#include <cstring>

#include "Array.h"
#include "HierTreeNode.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "hier_tree.h"
#include "veri_file.h"

// One override on its way to its parameter.
struct DefparamEntry {
    VeriExpression *value = nullptr;  // owned constant
    char *shown = nullptr;            // the name as written
    char *holder = nullptr;           // the unit that holds it
    char *prefix = nullptr;           // the parts passed so far, "u1.s" (null: none)
    LineFileWord linefile = 0;        // where it is written (0: the command line)
    unsigned command_line = 0;
    unsigned taken = 0;
    unsigned scope_parts = 0;         // leading parts of its key that spell the generated scope it is written in

    DefparamEntry() = default;
    DefparamEntry(const DefparamEntry &other)
        : shown(Strings::dup(other.shown)), holder(Strings::dup(other.holder)),
          prefix(other.prefix ? Strings::dup(other.prefix) : nullptr), linefile(other.linefile),
          command_line(other.command_line), scope_parts(other.scope_parts)
    {
        VeriMapForCopy copies(POINTER_HASH, 2);
        value = other.value ? other.value->CopyExpr(copies) : nullptr;
    }
    DefparamEntry &operator=(const DefparamEntry &) = delete;
    ~DefparamEntry()
    {
        delete value;
        Strings::free(shown);
        Strings::free(holder);
        Strings::free(prefix);
    }
};

// Owned key -> DefparamEntry, in the order the entries came, and the keys by their first
// part, so that an instance finds its own without a walk over all of them.
class DefparamTable {
public:
    Map entries{STRING_HASH};
    Map by_first{STRING_HASH};  // owned first part -> Array of the keys (owned by entries)
    DefparamTable() = default;
    DefparamTable(const DefparamTable &) = delete;
    DefparamTable &operator=(const DefparamTable &) = delete;
    ~DefparamTable()
    {
        MapIterator iter;
        for (iter.First(&entries); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free(static_cast<char *>(item->Key()));
            delete static_cast<DefparamEntry *>(item->Value());
        }
        for (iter.First(&by_first); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free(static_cast<char *>(item->Key()));
            delete static_cast<Array *>(item->Value());
        }
    }
    // The keys whose first part is that of prefix (up to its first blank); null for none.
    const Array *KeysUnder(const char *prefix) const
    {
        char *first = FirstPart(prefix);
        const Array *keys = static_cast<const Array *>(by_first.GetValue(first));
        Strings::free(first);
        return keys;
    }
    // Enters the entry under the key (both taken over). Of two overrides of one parameter a
    // command-line one beats a defparam and the later of two of a kind wins; with
    // remove_command_generic_priority a defparam beats a command-line override and the first
    // command-line override stays. Answers whether the table changed.
    unsigned Enter(char *key, DefparamEntry *entry)
    {
        MapItem *present = entries.GetItem(key);
        if (!present) {
            entries.Insert(key, entry);
            char *first = FirstPart(key);
            Array *keys = static_cast<Array *>(by_first.GetValue(first));
            if (!keys) {
                keys = new Array(2);
                by_first.Insert(first, keys);
            } else {
                Strings::free(first);
            }
            keys->InsertLast(key);
            return 1;
        }
        DefparamEntry *old = static_cast<DefparamEntry *>(present->Value());
        const unsigned defparam_first = RuntimeVariables::GetInt("remove_command_generic_priority");
        const unsigned keep = defparam_first ? entry->command_line : old->command_line && !entry->command_line;
        char *old_key = static_cast<char *>(present->Key());
        if (keep) {
            Strings::free(key);
            delete entry;
            return 0;
        }
        const unsigned same = old->value && entry->value && old->value->GetClassId() == entry->value->GetClassId() &&
                              old->command_line == entry->command_line && SameValue(old->value, entry->value);
        entries.Remove(old_key);
        // The key list holds the new key in the old one's place.
        char *first = FirstPart(key);
        Array *keys = static_cast<Array *>(by_first.GetValue(first));
        Strings::free(first);
        for (unsigned i = 0; keys && i < keys->Size(); i++)
            if (keys->At(i) == old_key) keys->Insert(i, key);
        Strings::free(old_key);
        delete old;
        entries.Insert(key, entry);
        return !same;
    }

private:
    static char *FirstPart(const char *key)
    {
        const size_t length = strcspn(key, " ");
        char *first = Strings::allocate((unsigned)length + 1);
        memcpy(first, key, length);
        first[length] = 0;
        return first;
    }

    static unsigned SameValue(const VeriExpression *a, const VeriExpression *b)
    {
        VeriBaseValue *left = a->StaticEvaluateSized(0, nullptr, nullptr, 1);
        VeriBaseValue *right = left ? b->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
        char *l = left ? left->Image() : nullptr;
        char *r = right ? right->Image() : nullptr;
        const unsigned same = l && r && Strings::equal(l, r);
        Strings::free(l);
        Strings::free(r);
        delete left;
        delete right;
        return same;
    }
};

Map *hier_tree::_node_defparams = nullptr;
DefparamTable *hier_tree::_pass_defparams = nullptr;
Map *hier_tree::_unit_defparams = nullptr;
Map *hier_tree::_copy_numbers = nullptr;
unsigned hier_tree::_defparams_changed = 0;

namespace {

const char *const kRefusal = "%s is not yet supported for synthesis";

// The name of a path part: a selected name's suffix, else the name.
const char *PartName(const VeriExpression *part)
{
    if (!part) return nullptr;
    return part->IsSelectedName() ? part->GetSuffix() : part->GetName();
}

// The parts of a defparam target, outermost first (owned strings into parts); an indexed
// part is "name[3]". 0 after an error (reported) or for a target of another form.
unsigned TargetParts(const VeriExpression *target, Array *parts)
{
    Array reversed(4);
    const VeriExpression *node = target;
    unsigned ok = 1;
    while (node && ok) {
        if (node->IsIndexedId()) {
            const VeriExpression *prefix = node->GetPrefix();
            const char *name = PartName(prefix);
            long long index = 0;
            if (!name || !elab_util::ConstantInteger(node->GetDimensions(), &index)) {
                node->Error("hierarchical branch index should be a constant");
                ok = 0;
                break;
            }
            char text[32];
            snprintf(text, sizeof text, "[%lld]", index);
            reversed.InsertLast(Strings::concat(name, text));
            node = prefix->IsSelectedName() ? prefix->GetPrefix() : nullptr;
        } else if (node->IsSelectedName()) {
            reversed.InsertLast(Strings::dup(node->GetSuffix() ? node->GetSuffix() : ""));
            node = node->GetPrefix();
        } else if (node->GetName() && !node->GetPrefix()) {
            reversed.InsertLast(Strings::dup(node->GetName()));
            node = nullptr;
        } else {
            target->Error(kRefusal, "a defparam target of this form under hierarchy-tree elaboration");
            ok = 0;
        }
    }
    for (unsigned i = reversed.Size(); i-- > 0;) {
        if (ok) parts->InsertLast(reversed.At(i));
        else Strings::free(static_cast<char *>(reversed.At(i)));
    }
    return ok;
}

// The parts from `from` on joined by the separator (owned).
char *JoinParts(const Array *parts, unsigned from, const char *separator)
{
    char *joined = nullptr;
    for (unsigned i = from; i < parts->Size(); i++) {
        const char *part = static_cast<const char *>(parts->At(i));
        char *longer = joined ? Strings::concat(joined, separator, part) : Strings::dup(part);
        Strings::free(joined);
        joined = longer;
    }
    return joined ? joined : Strings::dup("");
}

void FreeParts(Array *parts)
{
    for (unsigned i = 0; i < parts->Size(); i++) Strings::free(static_cast<char *>(parts->At(i)));
    parts->Reset();
}

// The part's name without its index.
char *BaseName(const char *part)
{
    const size_t length = strcspn(part, "[");
    char *base = Strings::allocate((unsigned)length + 1);
    memcpy(base, part, length);
    base[length] = 0;
    return base;
}

// A defparam value as a constant expression under the values in force; null when it is not
// constant.
VeriExpression *ConstantOf(const VeriExpression *value, VeriConstEvalFrame *frame = nullptr)
{
    VeriBaseValue *constant = value->StaticEvaluateSized(0, frame, nullptr, 1);
    if (!constant) return nullptr;
    VeriExpression *expr = constant->CreateExpression(value);
    delete constant;
    if (expr) expr->SetLinefile(value->GetLinefile());
    return expr;
}

// Whether the first length characters of name name a library.
unsigned NamesLibrary(const char *name, size_t length)
{
    char *text = Strings::allocate((unsigned)length + 1);
    memcpy(text, name, length);
    text[length] = 0;
    const unsigned found = veri_file::GetLibrary(text) != nullptr;
    Strings::free(text);
    return found;
}

// The number of parts from the first given on that spell the path of a generated scope
// (labels and indices separated by blanks, "g h" or "f[1]"), else 0.
unsigned SpellsPath(const Array *parts, unsigned first, const char *path)
{
    unsigned count = 0;
    const char *at = path;
    while (at && *at) {
        const char *end = strchr(at, ' ');
        const size_t length = end ? (size_t)(end - at) : strlen(at);
        const char *part = first + count < parts->Size() ? static_cast<const char *>(parts->At(first + count)) : nullptr;
        if (!part || strlen(part) != length || strncmp(part, at, length)) return 0;
        count++;
        at = end ? end + 1 : nullptr;
    }
    return count;
}

// Whether the name is one of the tops'.
const VeriModule *TopNamed(const Map *top_nodes, const char *name)
{
    HierTreeNode *node = top_nodes && name ? static_cast<HierTreeNode *>(top_nodes->GetValue(name)) : nullptr;
    const VeriInstanceHierTreeNode *top = node ? node->AsVeriInstance() : nullptr;
    return top ? top->GetUnit() : nullptr;
}

void Report(MessageType type, LineFileWord linefile, const char *format, const char *a, const char *b)
{
    MessagePrinter::Emit(type, VeriNode::GetMessageId(format), linefile, format, a ? a : "", b ? b : "");
}

// Whether a generate block or loop at the level of the items (through unnamed blocks,
// branches and generate regions) has the label: a defparam path may start at it. Walked with
// a list.
unsigned LabelsGeneratedScope(const Array *items, const char *label)
{
    Array pending(8);
    for (unsigned i = 0; items && i < items->Size(); i++) pending.InsertLast(items->At(i));
    while (pending.Size()) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(pending.RemoveLast());
        if (!item) continue;
        switch (item->GetClassId()) {
        case ID_VeriGenerateConditional:
        case ID_VeriGenerateCase: hier_tree::PushGenerateBranches(item, &pending); break;
        case ID_VeriGenerateFor:
        case ID_VeriGenerateBlock: {
            const VeriIdDef *id = item->GetId();
            if (id && id->Name()) {
                if (Strings::equal(id->Name(), label)) return 1;
                break;
            }
            if (item->GetClassId() == ID_VeriGenerateFor) break;
            const Array *inner = item->GetItems();
            for (unsigned i = 0; inner && i < inner->Size(); i++) pending.InsertLast(inner->At(i));
            break;
        }
        case ID_VeriGenerateConstruct: {
            const Array *inner = item->GetItems();
            for (unsigned i = 0; inner && i < inner->Size(); i++) pending.InsertLast(inner->At(i));
            break;
        }
        default: break;
        }
    }
    return 0;
}

void ReportRefused(const DefparamEntry *entry)
{
    if (entry->command_line)
        Report(MESSAGE_WARNING, entry->linefile, "illegal command line parameter override '%s' in design element '%s'",
               entry->shown, entry->holder);
    else
        Report(MESSAGE_WARNING, entry->linefile, "illegal defparam '%s' in module '%s'", entry->shown, entry->holder);
}

} // namespace

DefparamTable *hier_tree::NodeDefparams(const HierTreeNode *node, unsigned create)
{
    DefparamTable *table = _node_defparams ? static_cast<DefparamTable *>(_node_defparams->GetValue(node)) : nullptr;
    if (table || !create) return table;
    if (!_node_defparams) _node_defparams = new Map(POINTER_HASH);
    table = new DefparamTable;
    _node_defparams->Insert(node, table);
    return table;
}

unsigned hier_tree::CollectDefparams(VeriInstanceHierTreeNode *node)
{
    const VeriModule *unit = node ? node->GetUnit() : nullptr;
    return unit ? CollectScopeDefparams(node, unit->GetItems(), unit->LocalScope(), nullptr, 0) : 1;
}

unsigned hier_tree::CollectScopeDefparams(VeriInstanceHierTreeNode *node, const Array *scope_items, VeriScope *scope,
                                          VeriConstEvalFrame *frame, unsigned in_generate)
{
    const VeriModule *unit = node ? node->GetUnit() : nullptr;
    if (!unit || !scope_items) return 1;
    // Only defparams and generate regions (which may hold them) matter here: a scope with
    // neither, as most are, has nothing to collect.
    unsigned relevant = 0;
    for (unsigned i = 0; !relevant && i < scope_items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(scope_items->At(i));
        const unsigned kind = item ? item->GetClassId() : 0;
        relevant = kind == ID_VeriGenerateConstruct || kind == ID_VeriDefParam;
    }
    if (!relevant) return 1;
    unsigned ok = 1;
    Array items(scope_items->Size() + 8);
    for (unsigned i = 0; i < scope_items->Size(); i++) items.InsertLast(scope_items->At(i));
    // The path of the generated scope below the node ("g[1]"), before each key made here.
    char *scope_path = in_generate ? RelativeInstancePath(node, nullptr, nullptr) : nullptr;
    if (scope_path && !*scope_path) {
        Strings::free(scope_path);
        scope_path = nullptr;
    }
    for (unsigned i = 0; i < items.Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items.At(i));
        if (!item) continue;
        // A generate region adds no scope: its defparams are the unit's.
        if (item->GetClassId() == ID_VeriGenerateConstruct) {
            for (unsigned k = 0; item->GetItems() && k < item->GetItems()->Size(); k++) items.InsertLast(item->GetItems()->At(k));
            continue;
        }
        if (item->GetClassId() != ID_VeriDefParam) continue;
        const Array *assigns = item->GetDefParamAssigns();
        for (unsigned k = 0; assigns && k < assigns->Size(); k++) {
            const VeriDefParamAssign *assign = static_cast<const VeriDefParamAssign *>(assigns->At(k));
            const VeriName *target = assign ? assign->GetLVal() : nullptr;
            const VeriExpression *value = assign ? assign->GetRVal() : nullptr;
            if (!target || !value) continue;
            Array parts(4);
            if (!TargetParts(target, &parts)) {
                ok = 0;
                continue;
            }
            char *shown = JoinParts(&parts, 0, ".");
            // Where the path starts: the unit's own name, $root or a top's name, else a name
            // of the unit's scope.
            unsigned from = 0;
            const VeriModule *top = nullptr;
            if (parts.Size() > 2 && Strings::equal(static_cast<const char *>(parts.At(0)), "$root")) {
                top = TopNamed(_top_nodes, static_cast<const char *>(parts.At(1)));
                from = 2;
                if (!top) {
                    target->Error("'%s' is not declared under prefix '%s'", static_cast<const char *>(parts.At(1)), "$root");
                    Strings::free(shown);
                    FreeParts(&parts);
                    ok = 0;
                    continue;
                }
            } else if (in_generate) {
                // Written in a generated scope: it reaches only below that scope (a name it
                // declares, or the label of a block generated in it).
                char *base = BaseName(static_cast<const char *>(parts.At(0)));
                unsigned below = parts.Size() > 1 && scope && (scope->FindLocal(static_cast<const char *>(parts.At(0))) ||
                                                                      scope->FindLocal(base) || LabelsGeneratedScope(scope_items, base));
                Strings::free(base);
                // A path that names the generated scope itself first (its label, or the
                // unit's name and the labels down to it) goes on below the scope.
                unsigned within = 0;
                for (unsigned at = 0; !below && at < 2 && scope_path; at++) {
                    if (at && !Strings::equal(static_cast<const char *>(parts.At(0)), unit->Name())) break;
                    const unsigned spelled = SpellsPath(&parts, at, scope_path);
                    if (!spelled || parts.Size() < at + spelled + 2) continue;
                    const char *next = static_cast<const char *>(parts.At(at + spelled));
                    char *next_base = BaseName(next);
                    below = scope->FindLocal(next) || scope->FindLocal(next_base) || LabelsGeneratedScope(scope_items, next_base);
                    Strings::free(next_base);
                    if (below) within = at + spelled;
                }
                from = within;
                if (!below) {
                    target->Error("defparam under generate scope cannot change parameter values outside of its hierarchy");
                    Strings::free(shown);
                    FreeParts(&parts);
                    ok = 0;
                    continue;
                }
            } else if (parts.Size() > 1) {
                // The first part as written (an escaped name may hold brackets), else without
                // its index.
                const char *written = static_cast<const char *>(parts.At(0));
                const VeriIdDef *local = scope ? scope->FindLocal(written) : nullptr;
                char *base = local ? Strings::dup(written) : BaseName(written);
                if (!local && scope) local = scope->FindLocal(base);
                if (!local && LabelsGeneratedScope(unit->GetItems(), base)) {
                    // A generated scope of the unit: the key starts at its label.
                } else if (!local && Strings::equal(base, unit->Name())) {
                    from = 1;
                } else if (!local && TopNamed(_top_nodes, base)) {
                    top = TopNamed(_top_nodes, base);
                    from = 1;
                } else if (!local) {
                    // An upward name (an instance or unit above this one) needs the node's
                    // place, which a shared node does not have.
                    unsigned upward = 0;
                    for (const HierTreeNode *at = node->GetInstantiator(); at && !upward; at = at->GetInstantiator()) {
                        const VeriInstanceHierTreeNode *above = at->AsVeriInstance();
                        const VeriModule *above_unit = above ? above->GetUnit() : nullptr;
                        VeriScope *above_scope = above_unit ? above_unit->LocalScope() : nullptr;
                        upward = above_unit && (Strings::equal(above_unit->Name(), base) || (above_scope && above_scope->FindLocal(base)));
                    }
                    if (!upward)
                        target->Error("'%s' is not declared", base);
                    else
                        target->Error(kRefusal, "an upward defparam under hierarchy-tree elaboration");
                    Strings::free(base);
                    Strings::free(shown);
                    FreeParts(&parts);
                    ok = 0;
                    continue;
                }
                Strings::free(base);
            }
            if (parts.Size() - from < 2) {
                target->Error(kRefusal, "a defparam of a parameter of its own unit");
                Strings::free(shown);
                FreeParts(&parts);
                ok = 0;
                continue;
            }
            VeriExpression *constant = ConstantOf(value, frame);
            if (!constant) {
                value->Error("value for parameter '%s' is not constant", static_cast<const char *>(parts.GetLast()));
                Strings::free(shown);
                FreeParts(&parts);
                ok = 0;
                continue;
            }
            DefparamEntry *entry = new DefparamEntry;
            entry->value = constant;
            entry->shown = shown;
            entry->holder = Strings::dup(unit->Name() ? unit->Name() : "");
            entry->linefile = target->GetLinefile();
            char *key = JoinParts(&parts, from, " ");
            if (scope_path) {
                char *longer = Strings::concat(scope_path, " ", key);
                Strings::free(key);
                key = longer;
                entry->scope_parts = 1;
                for (const char *c = scope_path; *c; c++) entry->scope_parts += *c == ' ';
            }
            if (top && top != unit) {
                // A path from another top's name: kept for the next pass, which gives it to
                // that top.
                char *pass_key = Strings::concat(top->Name(), " ", key);
                Strings::free(key);
                if (!_pass_defparams) _pass_defparams = new DefparamTable;
                if (_pass_defparams->Enter(pass_key, entry)) _defparams_changed = 1;
            } else if (top && !node->IsTopNode()) {
                // A path from the name of this node's own top, written below it.
                char *pass_key = Strings::concat(top->Name(), " ", key);
                Strings::free(key);
                if (!_pass_defparams) _pass_defparams = new DefparamTable;
                if (_pass_defparams->Enter(pass_key, entry)) _defparams_changed = 1;
            } else {
                // A defparam passed down from an instantiating unit beats the unit's own (a
                // command-line override keeps the priorities of the table).
                DefparamTable *own = NodeDefparams(node, 1);
                const DefparamEntry *above = static_cast<const DefparamEntry *>(own->entries.GetValue(key));
                if (above && above->prefix && !above->command_line) {
                    Strings::free(key);
                    delete entry;
                } else {
                    own->Enter(key, entry);
                }
            }
            FreeParts(&parts);
        }
    }
    Strings::free(scope_path);
    return ok;
}

void hier_tree::AddPassDefparams(HierTreeNode *top, const char *top_name)
{
    MapIterator iter;
    const size_t length = top_name ? strlen(top_name) : 0;
    for (iter.First(_pass_defparams ? &_pass_defparams->entries : nullptr); MapItem *item = iter.Item(); iter.Next()) {
        const char *key = static_cast<const char *>(item->Key());
        if (!length || strncmp(key, top_name, length) || key[length] != ' ') continue;
        NodeDefparams(top, 1)->Enter(Strings::dup(key + length + 1), new DefparamEntry(*static_cast<DefparamEntry *>(item->Value())));
    }
}

char *hier_tree::RelativeInstancePath(const HierTreeNode *owner, const char *name, const char *index_text,
                                      unsigned *array_length)
{
    if (array_length) *array_length = 0;
    // The construction path from the owner on: generate blocks and loops by label, loop
    // iterations and array elements as indices of the part before them.
    unsigned start = _parent_arr ? _parent_arr->Size() : 0;
    while (start && _parent_arr->At(start - 1) != owner) start--;
    char *path = nullptr;
    // An index after a scope without a name belongs to no part of the path.
    unsigned after_unnamed = 0;
    const auto append = [&path, &after_unnamed](const char *part, unsigned index) {
        if (index && after_unnamed) return;
        after_unnamed = !part || !*part;
        if (after_unnamed) return;
        char *longer = nullptr;
        if (index && path) longer = Strings::concat(path, "[", part, "]");
        else if (path) longer = Strings::concat(path, " ", part);
        else longer = Strings::dup(part);
        Strings::free(path);
        path = longer;
    };
    for (unsigned i = start; start && i < _parent_arr->Size(); i++) {
        const HierTreeNode *at = static_cast<const HierTreeNode *>(_parent_arr->At(i));
        const HierTreeNode *before = i ? static_cast<const HierTreeNode *>(_parent_arr->At(i - 1)) : nullptr;
        const char *text = static_cast<const char *>(_construction_names->At(i));
        const unsigned index = at->IsForGenChild() || (at->IsArrayInstanceNode() && before && before->IsArrayInstanceNode());
        append(text, index);
    }
    if (index_text && array_length) *array_length = path ? (unsigned)strlen(path) : 0;
    if (index_text) append(index_text, 1);
    else append(name, 0);
    return path ? path : Strings::dup("");
}

unsigned hier_tree::MayHaveDefparams(const HierTreeNode *owner)
{
    return _unit_defparams || (_node_defparams && _node_defparams->GetItem(owner));
}

unsigned hier_tree::HasDefparamsFor(const HierTreeNode *owner, const char *path)
{
    const DefparamTable *table = NodeDefparams(owner, 0);
    const size_t length = path ? strlen(path) : 0;
    MapIterator iter;
    for (iter.First(table ? &table->entries : nullptr); MapItem *item = iter.Item(); iter.Next()) {
        const char *key = static_cast<const char *>(item->Key());
        if (length && !strncmp(key, path, length) && (key[length] == ' ' || key[length] == '[')) return 1;
    }
    return 0;
}

unsigned hier_tree::TakeDefparams(const HierTreeNode *owner, const char *path, unsigned array_length, const VeriModule *unit,
                                  Map **actuals, DefparamTable **below)
{
    *below = nullptr;
    const DefparamTable *table = NodeDefparams(owner, 0);
    const DefparamTable *units = _unit_defparams ? static_cast<const DefparamTable *>(_unit_defparams->GetValue(unit)) : nullptr;
    if ((!table && !units) || !path || !*path || !unit) return 1;
    // An element of an array takes what is aimed at the whole array first, then its own.
    char *array = nullptr;
    if (array_length && array_length < strlen(path)) {
        array = Strings::dup(path);
        array[array_length] = 0;
    }
    unsigned ok = 1;
    // Which parameters this instance's overrides set so far: 1 by a defparam, 2 by the
    // command line (the priorities of DefparamTable::Enter across the tables).
    Map set_by(STRING_HASH);
    const unsigned defparam_first = RuntimeVariables::GetInt("remove_command_generic_priority");
    const char *const prefixes[3] = {nullptr, array, path};
    for (unsigned round = 0; round < 3; round++) {
        const DefparamTable *from = round ? table : units;
        const char *prefix = round ? prefixes[round] : "";
        if (!from || !prefix) continue;
        const size_t length = strlen(prefix);
        // A unit's table is walked whole; a node's by the first part of the path.
        Array keys(4);
        if (length) {
            const Array *under = from->KeysUnder(prefix);
            for (unsigned i = 0; under && i < under->Size(); i++) keys.InsertLast(under->At(i));
        } else {
            MapIterator iter;
            for (iter.First(&from->entries); MapItem *item = iter.Item(); iter.Next()) keys.InsertLast(item->Key());
        }
        for (unsigned i = 0; i < keys.Size(); i++) {
            const char *key = static_cast<const char *>(keys.At(i));
            if (length && (strncmp(key, prefix, length) || key[length] != ' ')) continue;
            DefparamEntry *entry = static_cast<DefparamEntry *>(from->entries.GetValue(key));
            const char *rest = length ? key + length + 1 : key;
            entry->taken = 1;
            if (strchr(rest, ' ')) {
                // Deeper: down with the child, which gets a copy of its own.
                DefparamEntry *copy = new DefparamEntry(*entry);
                copy->scope_parts = 0;
                char *walked = Strings::dup(path);
                for (char *c = walked; *c; c++)
                    if (*c == ' ') *c = '.';
                char *longer = copy->prefix ? Strings::concat(copy->prefix, ".", walked) : Strings::dup(walked);
                Strings::free(walked);
                Strings::free(copy->prefix);
                copy->prefix = longer;
                if (!*below) *below = new DefparamTable;
                (*below)->Enter(Strings::dup(rest), copy);
                continue;
            }
            VeriIdDef *param = unit->GetParameter(rest);
            if (!param && RuntimeVariables::GetInt("allow_local_param_overwrite")) {
                VeriIdDef *local = unit->LocalScope() ? unit->LocalScope()->FindLocal(rest) : nullptr;
                if (local && local->IsParam() && local->IsLocalParam()) param = local;
            }
            if (!param) {
                if (entry->command_line) ReportRefused(entry);
                else {
                    char *shown_prefix = Strings::dup(path);
                    for (char *c = shown_prefix; *c; c++)
                        if (*c == ' ') *c = '.';
                    char *full = entry->prefix ? Strings::concat(entry->prefix, ".", shown_prefix) : Strings::dup(shown_prefix);
                    Report(MESSAGE_ERROR, entry->linefile, "'%s' is not declared under prefix '%s'", rest, full);
                    Strings::free(full);
                    Strings::free(shown_prefix);
                    ok = 0;
                }
                continue;
            }
            if (param->IsLocalParam() && !RuntimeVariables::GetInt("allow_local_param_overwrite")) {
                ReportRefused(entry);
                continue;
            }
            if (param->IsTypeParam()) {
                Report(MESSAGE_WARNING, entry->linefile,
                       entry->command_line ? "type parameter '%s' cannot be overridden with a command line parameter override"
                                           : "type parameter '%s' cannot be overridden with a defparam statement",
                       param->Name(), nullptr);
                continue;
            }
            const uintptr_t before = reinterpret_cast<uintptr_t>(set_by.GetValue(param->Name()));
            if (before && (defparam_first ? entry->command_line : before == 2 && !entry->command_line)) continue;
            set_by.Insert(param->Name(), reinterpret_cast<void *>(static_cast<uintptr_t>(entry->command_line ? 2 : 1)), 1);
            if (!*actuals) *actuals = new Map(STRING_HASH);
            if (MapItem *own = (*actuals)->GetItem(param->Name())) {
                char *own_key = static_cast<char *>(own->Key());
                delete static_cast<VeriExpression *>(own->Value());
                (*actuals)->Remove(own_key);
                Strings::free(own_key);
            }
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriExpression *value = entry->value->CopyExpr(copies);
            value->SetLinefile(param->GetLinefile());
            (*actuals)->Insert(Strings::dup(param->Name()), value);
        }
    }
    Strings::free(array);
    return ok;
}

void hier_tree::SetDefparams(HierTreeNode *node, DefparamTable *table)
{
    if (!table) return;
    if (!node) {
        delete table;
        return;
    }
    if (!_node_defparams) _node_defparams = new Map(POINTER_HASH);
    delete static_cast<DefparamTable *>(_node_defparams->GetValue(node));
    _node_defparams->Insert(node, table, 1);
}

int hier_tree::NextCopyNumber(const VeriModule *unit, const char *signature)
{
    if (!_copy_numbers) _copy_numbers = new Map(STRING_HASH);
    char *key = Strings::concat(unit && unit->Name() ? unit->Name() : "", " ", signature ? signature : "");
    MapItem *item = _copy_numbers->GetItem(key);
    if (!item) {
        _copy_numbers->Insert(key, reinterpret_cast<void *>(static_cast<uintptr_t>(1)));
        return 1;
    }
    const int next = (int)reinterpret_cast<uintptr_t>(item->Value()) + 1;
    _copy_numbers->Insert(item->Key(), reinterpret_cast<void *>(static_cast<uintptr_t>(next)), 1);
    Strings::free(key);
    return next;
}

unsigned hier_tree::AddCommandLineDefparams(const Array *veri_tops, const Map *overrides)
{
    MapIterator iter;
    for (iter.First(overrides); MapItem *item = iter.Item(); iter.Next()) {
        const char *name = static_cast<const char *>(item->Key());
        const char *text = static_cast<const char *>(item->Value());
        if (!IsDottedOverride(veri_tops, name) || !text) continue;
        Array parts(4);
        // The key split at its dots (an escaped name keeps its own).
        const char *start = name;
        for (const char *c = name;; c++) {
            if (*c == '\\') {
                while (*c && *c != ' ') c++;
                if (!*c) c--;
                continue;
            }
            if (*c && *c != '.') continue;
            char *part = Strings::allocate((unsigned)(c - start) + 1);
            memcpy(part, start, (size_t)(c - start));
            part[c - start] = 0;
            parts.InsertLast(part);
            if (!*c) break;
            start = c + 1;
        }
        unsigned from = Strings::equal(static_cast<const char *>(parts.At(0)), "$root") ? 1 : 0;
        const char *first = static_cast<const char *>(parts.At(from));
        const VeriModule *top = nullptr;
        for (unsigned t = 0; veri_tops && t < veri_tops->Size(); t++) {
            const VeriModule *unit = static_cast<const VeriModule *>(veri_tops->At(t));
            if (unit && Strings::equal(unit->Name(), first)) top = unit;
        }
        // A unit or package of the tops' library (else any library).
        const VeriModule *first_top = veri_tops && veri_tops->Size() ? static_cast<const VeriModule *>(veri_tops->At(0)) : nullptr;
        const char *library = first_top && first_top->GetLibrary() ? first_top->GetLibrary()->GetName() : nullptr;
        const VeriModule *named = nullptr;
        if (!top && library) named = veri_file::GetModule(first, 1, library);
        if (!top && !named && library) named = veri_file::GetPackage(first, 1, library);
        if (!top && !named) named = veri_file::GetModuleFromAnyLibrary(first, 1, 0);
        unsigned declared_in_top = 0;
        for (unsigned t = 0; !top && veri_tops && t < veri_tops->Size(); t++) {
            const VeriModule *unit = static_cast<const VeriModule *>(veri_tops->At(t));
            char *base = BaseName(first);
            if (unit && unit->LocalScope() && unit->LocalScope()->FindLocal(base)) declared_in_top = 1;
            Strings::free(base);
        }
        VeriExpression *parsed = nullptr;
        const VeriModule *context = top ? top : veri_tops && veri_tops->Size() ? static_cast<const VeriModule *>(veri_tops->At(0)) : nullptr;
        if (named && named->IsPackage() && !declared_in_top) {
            // Package parameters are not set from the command line; a package is named by
            // its scope operator.
            const VeriIdDef *param = named->GetParameter(static_cast<const char *>(parts.GetLast()));
            const VeriTreeNode *at = param ? static_cast<const VeriTreeNode *>(param) : named;
            at->Warning("illegal Verilog package parameter override from the command line");
            at->Warning("missing scope operator in command line parameter override using '%s' for package '%s'", name,
                        named->Name());
            FreeParts(&parts);
            continue;
        }
        if (context) parsed = veri_file::AnalyzeExpr(text, context->GetAnalysisMode(), 0);
        VeriExpression *constant = nullptr;
        if (parsed) {
            VeriScope *saved = VeriNode::_present_scope;
            VeriNode::_present_scope = context->LocalScope();
            parsed->Resolve(context->LocalScope(), 65);
            constant = ConstantOf(parsed);
            VeriNode::_present_scope = saved;
        }
        delete parsed;
        if (!constant) {
            Report(MESSAGE_WARNING, 0, "illegal command line parameter override '%s' in design element '%s'", name,
                   context && context->Name() ? context->Name() : "");
            FreeParts(&parts);
            continue;
        }
        DefparamEntry *entry = new DefparamEntry;
        entry->value = constant;
        entry->shown = Strings::dup(name);
        entry->command_line = 1;
        if (top) {
            entry->holder = Strings::dup(top->Name());
            char *key = JoinParts(&parts, from + 1, " ");
            HierTreeNode *node = static_cast<HierTreeNode *>(_top_nodes->GetValue(top->Name()));
            if (node) NodeDefparams(node, 1)->Enter(key, entry);
            else {
                Strings::free(key);
                delete entry;
            }
        } else if (named && !declared_in_top && parts.Size() - from > 1) {
            // A unit's name: every instance of the unit takes it; a unit without nodes drops it.
            entry->holder = Strings::dup(named->Name());
            if (!_unit_defparams) _unit_defparams = new Map(POINTER_HASH);
            DefparamTable *table = static_cast<DefparamTable *>(_unit_defparams->GetValue(named));
            if (!table) {
                table = new DefparamTable;
                _unit_defparams->Insert(named, table);
            }
            table->Enter(JoinParts(&parts, from + 1, " "), entry);
        } else {
            // A path from every top.
            for (unsigned t = 0; veri_tops && t < veri_tops->Size(); t++) {
                const VeriModule *unit = static_cast<const VeriModule *>(veri_tops->At(t));
                HierTreeNode *node = unit ? static_cast<HierTreeNode *>(_top_nodes->GetValue(unit->Name())) : nullptr;
                if (!node) continue;
                DefparamEntry *mine = new DefparamEntry(*entry);
                Strings::free(mine->holder);
                mine->holder = Strings::dup(unit->Name());
                NodeDefparams(node, 1)->Enter(JoinParts(&parts, from, " "), mine);
            }
            delete entry;
        }
        FreeParts(&parts);
    }
    return 1;
}

namespace {

// The top whose name (after "$root." and a library's name) starts the override key, and in
// *rest what follows its name and dot; null when the key starts with no top's name.
const VeriModule *LeadingTop(const Array *veri_tops, const char *name, const char **rest)
{
    const char *at = strncmp(name, "$root.", 6) ? name : name + 6;
    for (unsigned round = 0; round < 2; round++) {
        const char *dot = at[0] == '\\' ? nullptr : strchr(at, '.');
        if (!dot) return nullptr;
        for (unsigned t = 0; veri_tops && t < veri_tops->Size(); t++) {
            const VeriModule *unit = static_cast<const VeriModule *>(veri_tops->At(t));
            const char *unit_name = unit ? unit->Name() : nullptr;
            if (unit_name && strlen(unit_name) == (size_t)(dot - at) && !strncmp(unit_name, at, (size_t)(dot - at))) {
                *rest = dot + 1;
                return unit;
            }
        }
        // A library's name before a top's.
        if (round || !NamesLibrary(at, (size_t)(dot - at))) return nullptr;
        at = dot + 1;
    }
    return nullptr;
}

} // namespace

unsigned hier_tree::IsDottedOverride(const Array *veri_tops, const char *name)
{
    if (!name || name[0] == '\\' || !strchr(name, '.')) return 0;
    const char *rest = nullptr;
    if (!LeadingTop(veri_tops, name, &rest)) return 1;
    return rest[0] != '\\' && strchr(rest, '.') ? 1 : 0;
}

Map *hier_tree::TopOverrides(const VeriModule *top, const Array *veri_tops, const Map *overrides)
{
    if (!overrides || !top) return nullptr;
    Map *mine = new Map(STRING_HASH);
    MapIterator iter;
    for (iter.First(overrides); MapItem *item = iter.Item(); iter.Next()) {
        const char *name = static_cast<const char *>(item->Key());
        if (name && IsDottedOverride(veri_tops, name)) continue;
        const char *rest = name;
        const VeriModule *leading = name ? LeadingTop(veri_tops, name, &rest) : nullptr;
        // Another top's parameter is not this top's.
        if (leading && leading != top) continue;
        mine->Insert(rest, item->Value(), 0, 1);
    }
    return mine;
}

void hier_tree::ReportUntakenDefparams()
{
    Array tables(8);
    MapIterator iter;
    for (iter.First(_node_defparams); MapItem *item = iter.Item(); iter.Next()) tables.InsertLast(item->Value());
    for (iter.First(_unit_defparams); MapItem *item = iter.Item(); iter.Next()) {
        // A unit's entries go silently where the unit has no node.
        DefparamTable *table = static_cast<DefparamTable *>(item->Value());
        MapIterator entries;
        for (entries.First(&table->entries); MapItem *entry = entries.Item(); entries.Next())
            static_cast<DefparamEntry *>(entry->Value())->taken = 1;
    }
    for (unsigned t = 0; t < tables.Size(); t++) {
        const DefparamTable *table = static_cast<const DefparamTable *>(tables.At(t));
        for (iter.First(&table->entries); MapItem *item = iter.Item(); iter.Next()) {
            const DefparamEntry *entry = static_cast<const DefparamEntry *>(item->Value());
            if (entry->taken) continue;
            if (entry->command_line) {
                ReportRefused(entry);
                continue;
            }
            const char *key = static_cast<const char *>(item->Key());
            // A key written in a generated scope starts at that scope, which exists: the part
            // after it is the one nothing generated.
            const char *from = key;
            for (unsigned part = 0; !entry->prefix && part < entry->scope_parts && strchr(from, ' '); part++) from = strchr(from, ' ') + 1;
            char *first = Strings::dup(from);
            first[strcspn(first, " ")] = 0;
            char *scope = from == key ? nullptr : Strings::dup(key);
            if (scope) {
                scope[from - key - 1] = 0;
                for (char *c = scope; *c; c++)
                    if (*c == ' ') *c = '.';
            }
            const char *under = entry->prefix ? entry->prefix : scope;
            if (under) Report(MESSAGE_ERROR, entry->linefile, "'%s' is not declared under prefix '%s'", first, under);
            else Report(MESSAGE_ERROR, entry->linefile, "'%s' is not declared", first, nullptr);
            Strings::free(scope);
            Strings::free(first);
        }
    }
}

unsigned hier_tree::DefparamTableCount()
{
    return (_node_defparams ? _node_defparams->Size() : 0) + (_unit_defparams ? _unit_defparams->Size() : 0) +
           (_pass_defparams ? 1 : 0) + (_copy_numbers ? 1 : 0);
}

void hier_tree::DeleteDefparamTables(unsigned all)
{
    MapIterator iter;
    for (iter.First(_node_defparams); MapItem *item = iter.Item(); iter.Next()) delete static_cast<DefparamTable *>(item->Value());
    delete _node_defparams;
    _node_defparams = nullptr;
    for (iter.First(_unit_defparams); MapItem *item = iter.Item(); iter.Next()) delete static_cast<DefparamTable *>(item->Value());
    delete _unit_defparams;
    _unit_defparams = nullptr;
    for (iter.First(_copy_numbers); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Key()));
    delete _copy_numbers;
    _copy_numbers = nullptr;
    if (!all) return;
    delete _pass_defparams;
    _pass_defparams = nullptr;
    _defparams_changed = 0;
}
