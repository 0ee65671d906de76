// Defparams in RTL elaboration. Each unit elaboration keeps a table of the defparams that
// reach it, keyed by the path below the present scope with its parts joined by one blank
// ("u p", "g[1] u p", "u[2] p"): the hierarchical overrides its instantiating unit passed
// down and the defparams written in its own items. A named generated scope takes the entries
// under its name into a table of its own and adds the defparams written inside it. An
// instance takes the entries under its name: a parameter name becomes a value of the
// instance's parameters (winning over the instance's own values), a deeper key goes down
// with them to the instantiated unit; each element of an instance array takes the entries
// under its own name ("u[2] p") as well. A unit also takes the defparams that start at its
// name from the units it instantiates (a unit beside others setting their parameters). What
// nothing takes is an error.
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "hier_tree.h"

namespace {

// A defparam value, as a constant expression, and whether it was written in a generated
// scope (then it must be taken inside that scope).
struct Entry {
    VeriExpression *value;
    unsigned in_generate;
};

// The entries by key, and the keys by the name their first component starts with (up to
// "[" or the blank), so that an instance finds its own without a walk over all of them.
struct Table {
    Map entries{STRING_HASH};  // owned key -> Entry
    Map by_base{STRING_HASH};  // owned base name -> Array of the keys (owned by entries)
    ~Table();
};

char *BaseOf(const char *key)
{
    const size_t length = strcspn(key, "[ ");
    char *base = Strings::allocate((unsigned)length + 1);
    memcpy(base, key, length);
    base[length] = 0;
    return base;
}

Table::~Table()
{
    MapIterator iter;
    for (iter.First(&by_base); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free(static_cast<char *>(item->Key()));
        delete static_cast<Array *>(item->Value());
    }
}

// Enters a key (owned by the table from now on) and its entry.
void Add(Table *table, char *key, Entry *entry)
{
    table->entries.Insert(key, entry);
    char *base = BaseOf(key);
    Array *keys = static_cast<Array *>(table->by_base.GetValue(base));
    if (!keys) {
        keys = new Array(2);
        table->by_base.Insert(base, keys);
    } else {
        Strings::free(base);
    }
    keys->InsertLast(key);
}

// Takes a key out (its entry and key string stay the caller's).
void Drop(Table *table, const char *key)
{
    char *base = BaseOf(key);
    if (Array *keys = static_cast<Array *>(table->by_base.GetValue(base))) {
        for (unsigned i = 0; i < keys->Size(); i++) {
            if (keys->At(i) != key) continue;
            keys->Remove(i);
            break;
        }
    }
    Strings::free(base);
    table->entries.Remove(key);
}

// The tables of the unit being elaborated, the unit's first, the innermost scope's last; the
// unit being elaborated.
Array *s_tables = nullptr;
const VeriModule *s_unit = nullptr;
// The units whose defparams starting at the unit's own name the unit being elaborated took
// (unit -> unit), and the same set of the unit around it: such a unit leaves those to it.
Map *s_taken_from = nullptr;
const Map *s_outer_taken_from = nullptr;
const VeriModule *s_outer_unit = nullptr;

void FreeEntry(MapItem *item)
{
    Strings::free(static_cast<char *>(item->Key()));
    Entry *entry = static_cast<Entry *>(item->Value());
    delete entry->value;
    delete entry;
}

void DeleteTable(Table *table)
{
    MapIterator iter;
    for (iter.First(&table->entries); MapItem *item = iter.Item(); iter.Next()) FreeEntry(item);
    delete table;
}

Table *Top() { return s_tables && s_tables->Size() ? static_cast<Table *>(s_tables->At(s_tables->Size() - 1)) : nullptr; }

// The key shown in messages: the parts joined by ".".
char *ShownKey(const char *key)
{
    char *shown = Strings::dup(key);
    for (char *c = shown; *c; c++)
        if (*c == ' ') *c = '.';
    return shown;
}

// Enters a value under the key: a key already there keeps the value of the later line.
void Enter(Table *table, char *key, VeriExpression *value, unsigned in_generate)
{
    MapItem *present = table->entries.GetItem(key);
    if (!present) {
        Add(table, key, new Entry{value, in_generate});
        return;
    }
    Entry *entry = static_cast<Entry *>(present->Value());
    char *shown = ShownKey(key);
    if (LineFile::Precedes(value->GetLinefile(), entry->value->GetLinefile(), 0)) {
        value->Warning("ignoring parameter override for '%s' since it has already been set", shown);
        delete value;
    } else {
        value->Warning("overwriting previous value of parameter '%s'", shown);
        delete entry->value;
        entry->value = value;
        entry->in_generate = in_generate;
    }
    Strings::free(shown);
    Strings::free(key);
}

// The name of a path part: a selected name's suffix, else the name.
const char *PartName(const VeriExpression *part)
{
    if (!part) return nullptr;
    return part->IsSelectedName() ? part->GetSuffix() : part->GetName();
}

// The key of a defparam target, the parts outermost first; the outermost part is left out
// when it names the unit being elaborated (a path from the unit's own name). Null after an
// error (reported) or for a target of another form.
char *KeyOf(const VeriExpression *target)
{
    Array parts(4);  // innermost first, owned
    const VeriExpression *node = target;
    unsigned failed = 0;
    while (node && !failed) {
        if (node->IsIndexedId()) {
            const VeriExpression *prefix = node->GetPrefix();
            long long index = 0;
            const char *name = PartName(prefix);
            if (!name || !elab_util::ConstantInteger(node->GetDimensions(), &index)) {
                node->Error("hierarchical branch index should be a constant");
                failed = 1;
                break;
            }
            char text[32];
            snprintf(text, sizeof text, "[%lld]", index);
            parts.InsertLast(Strings::concat(name, text));
            node = prefix->IsSelectedName() ? prefix->GetPrefix() : nullptr;
        } else if (node->IsSelectedName()) {
            parts.InsertLast(Strings::dup(node->GetSuffix()));
            node = node->GetPrefix();
        } else if (node->GetKeywordToken() == VERI_DOLLAR_ROOT && parts.Size()) {
            // A path from the root: its first part names a top, the unit being elaborated
            // when it is that top.
            char *first = static_cast<char *>(parts.At(parts.Size() - 1));
            if (s_unit && Strings::equal(first, s_unit->Name()) && parts.Size() > 1) {
                Strings::free(first);
                parts.RemoveLast();
            }
            node = nullptr;
        } else if (node->GetName() && !node->GetPrefix()) {
            const char *name = node->GetName();
            const VeriIdDef *found = VeriNode::_present_scope ? VeriNode::_present_scope->Find(name) : nullptr;
            const unsigned outermost_unit =
                parts.Size() && s_unit && Strings::equal(name, s_unit->Name()) && (!found || found->IsModuleId());
            if (!outermost_unit) parts.InsertLast(Strings::dup(name));
            node = nullptr;
        } else {
            target->Error("%s is not yet supported for synthesis", "a defparam target of this form");
            failed = 1;
        }
    }
    char *key = nullptr;
    for (unsigned i = parts.Size(); i-- > 0;) {
        char *part = static_cast<char *>(parts.At(i));
        if (!failed) {
            char *longer = key ? Strings::concat(key, " ", part) : Strings::dup(part);
            Strings::free(key);
            key = longer;
        }
        Strings::free(part);
    }
    return key;
}

// A defparam value as a constant expression, evaluated where it is written (a genvar of an
// enclosing loop has its iteration's value); null when it is not constant.
VeriExpression *ConstantOf(const VeriExpression *value)
{
    VeriBaseValue *constant = value->StaticEvaluateSized(0, nullptr, nullptr, 1);
    if (constant) {
        VeriExpression *expr = constant->CreateExpression(value);
        delete constant;
        return expr;
    }
    VeriValue *rtl = value->Evaluate(0, nullptr, nullptr, nullptr);
    if (rtl && rtl->IsConstant()) return rtl->CreateConstExpr();  // consumes the value
    delete rtl;
    return nullptr;
}

// Whether a defparam written in a generated scope names a path that starts outside the
// generated scopes around it: its first name is declared at the unit level (or beyond), not
// in one of them. A path from the unit's own name is left to the tables.
unsigned StartsOutsideScope(const VeriExpression *target)
{
    const VeriExpression *node = target;
    while (node && (node->IsIndexedId() || node->IsSelectedName())) node = node->GetPrefix();
    const char *name = node ? node->GetName() : nullptr;
    VeriScope *scope = VeriNode::_present_scope;
    const VeriScope *unit_scope = s_unit ? s_unit->LocalScope() : nullptr;
    if (!name || !scope || !unit_scope || Strings::equal(name, s_unit->Name())) return 0;
    for (VeriScope *s = scope; s && s != unit_scope; s = s->Upper())
        if (s->FindLocal(name)) return 0;
    return scope->Find(name) ? 1 : 0;
}

// The defparams of the items into the table (generate regions looked into, generated scopes
// not: they collect their own when they are elaborated).
// The outermost name of a defparam target.
const char *OutermostName(const VeriExpression *target)
{
    const VeriExpression *node = target;
    const VeriExpression *below = nullptr;  // the part below the outermost one
    while (node && (node->IsIndexedId() || node->IsSelectedName())) {
        if (node->IsSelectedName()) below = node;
        node = node->GetPrefix();
    }
    // From the root, the top it names.
    if (node && node->GetKeywordToken() == VERI_DOLLAR_ROOT) return below ? below->GetSuffix() : nullptr;
    return node ? node->GetName() : nullptr;
}

// Whether a defparam target of the unit starts at the name of the unit around it (`top.u.P`
// written in a unit that top instantiates): the name is nothing of the unit itself.
unsigned StartsAtUnit(const VeriExpression *target, const VeriModule *unit, const VeriModule *around)
{
    if (!target || !unit || !around || (!target->IsSelectedName() && !target->IsIndexedId())) return 0;
    const char *name = OutermostName(target);
    if (!name || !Strings::equal(name, around->Name()) || Strings::equal(name, unit->Name())) return 0;
    VeriScope *scope = unit->LocalScope();
    const VeriIdDef *local = scope ? scope->Find(name) : nullptr;
    return !local || local->IsModuleId();
}

// Whether a defparam of the unit being elaborated was taken by the unit around it.
unsigned TakenByOuterUnit(const VeriExpression *target)
{
    if (!s_outer_taken_from || !s_unit || !s_outer_taken_from->GetItem(s_unit)) return 0;
    return StartsAtUnit(target, s_unit, s_outer_unit);
}

void Collect(const Array *items, Table *table, unsigned in_generate, const char *scope_name = nullptr)
{
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (item->GetClassId() == ID_VeriGenerateConstruct) {
            Collect(item->GetItems(), table, in_generate, scope_name);
            continue;
        }
        if (item->GetClassId() != ID_VeriDefParam) continue;
        const Array *assigns = item->GetDefParamAssigns();
        for (unsigned k = 0; assigns && k < assigns->Size(); k++) {
            const VeriDefParamAssign *assign = static_cast<const VeriDefParamAssign *>(assigns->At(k));
            const VeriName *target = assign ? assign->GetLVal() : nullptr;
            const VeriExpression *value = assign ? assign->GetRVal() : nullptr;
            if (!target || !value || TakenByOuterUnit(target)) continue;
            const VeriIdDef *local = target->IsSelectedName() || target->IsIndexedId() ? nullptr : target->GetId();
            if (local && local->IsParam()) {
                target->Error("%s is not yet supported for synthesis", "a defparam of a parameter of its own unit");
                continue;
            }
            if (in_generate && StartsOutsideScope(target)) {
                target->Error("defparam under generate scope cannot change parameter values outside of its hierarchy");
                continue;
            }
            char *key = KeyOf(target);
            if (!key) continue;
            // A path in a generated scope that starts at the scope's own label goes on below it.
            const size_t own = in_generate && scope_name && *scope_name ? strlen(scope_name) : 0;
            if (own && !strncmp(key, scope_name, own) && key[own] == ' ' && strchr(key + own + 1, ' ')) {
                char *below = Strings::dup(key + own + 1);
                Strings::free(key);
                key = below;
            }
            if (!strchr(key, ' ')) {
                target->Error("defparam '%s' not applied", key);
                Strings::free(key);
                continue;
            }
            VeriExpression *expr = ConstantOf(value);
            if (!expr) {
                value->Error("value for parameter '%s' is not constant", strrchr(key, ' ') + 1);
                Strings::free(key);
                continue;
            }
            expr->SetLinefile(value->GetLinefile());
            Enter(table, key, expr, in_generate);
        }
    }
}

// The defparams written at the unit level of the units the unit instantiates (at its own
// level) that start at the unit's name, into the table: such a unit sets parameters of its
// siblings (`defparam top.dut.u.P = 2;` in a unit top instantiates beside dut). Each unit
// is looked into once; it leaves those defparams to this unit when it is elaborated.
void TakeFromInstantiated(const Array *items, const VeriModule *unit, Table *table)
{
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (item->GetClassId() == ID_VeriGenerateConstruct) {
            TakeFromInstantiated(item->GetItems(), unit, table);
            continue;
        }
        if (item->GetClassId() != ID_VeriModuleInstantiation) continue;
        const VeriModule *child = static_cast<const VeriModuleInstantiation *>(item)->GetInstantiatedUnit();
        if (!child || child == unit || child->IsPrimitive() || s_taken_from->GetItem(child)) continue;
        s_taken_from->Insert(child, child);
        const Array *child_items = child->GetItems();
        for (unsigned j = 0; child_items && j < child_items->Size(); j++) {
            const VeriModuleItem *defparam = static_cast<const VeriModuleItem *>(child_items->At(j));
            if (!defparam || defparam->GetClassId() != ID_VeriDefParam) continue;
            const Array *assigns = defparam->GetDefParamAssigns();
            for (unsigned k = 0; assigns && k < assigns->Size(); k++) {
                const VeriDefParamAssign *assign = static_cast<const VeriDefParamAssign *>(assigns->At(k));
                const VeriName *target = assign ? assign->GetLVal() : nullptr;
                const VeriExpression *value = assign ? assign->GetRVal() : nullptr;
                if (!target || !value || !StartsAtUnit(target, child, unit)) continue;
                char *key = KeyOf(target);
                if (!key) continue;
                VeriExpression *expr = strchr(key, ' ') ? ConstantOf(value) : nullptr;
                if (!expr) {
                    if (strchr(key, ' ')) value->Error("value for parameter '%s' is not constant", strrchr(key, ' ') + 1);
                    else target->Error("defparam '%s' not applied", key);
                    Strings::free(key);
                    continue;
                }
                expr->SetLinefile(value->GetLinefile());
                Enter(table, key, expr, 0);
            }
        }
    }
}

// The entries of the table under the first component name: removed from it, the rest of
// each key (after the blank) into a new table. Entries under an element of the name
// ("name[2]") stay: the elements of an instance array take their own (an index no element
// has is reported as not applied).
Table *Extract(Table *from, const char *name)
{
    Table *taken = new Table;
    if (!from || !name) return taken;
    const size_t length = strlen(name);
    char *base = BaseOf(name);
    const Array *keys = static_cast<const Array *>(from->by_base.GetValue(base));
    Strings::free(base);
    Array done(4);
    for (unsigned i = 0; keys && i < keys->Size(); i++) {
        char *key = static_cast<char *>(keys->At(i));
        if (strncmp(key, name, length)) continue;
        Entry *entry = static_cast<Entry *>(from->entries.GetValue(key));
        if (key[length] != ' ') continue;
        Add(taken, Strings::dup(key + length + 1), entry);
        done.InsertLast(key);
    }
    for (unsigned i = 0; i < done.Size(); i++) {
        char *key = static_cast<char *>(done.At(i));
        Drop(from, key);
        Strings::free(key);
    }
    return taken;
}

// Reports the entries that nothing took and deletes the table.
void ReportLeft(Table *table)
{
    MapIterator iter;
    for (iter.First(&table->entries); MapItem *item = iter.Item(); iter.Next()) {
        Entry *entry = static_cast<Entry *>(item->Value());
        if (entry->in_generate) {
            entry->value->Error("defparam under generate scope cannot be applied");
        } else {
            char *shown = ShownKey(static_cast<const char *>(item->Key()));
            entry->value->Error("defparam '%s' not applied", shown);
            Strings::free(shown);
        }
    }
    DeleteTable(table);
}

struct UnitState {
    Array *tables;
    const VeriModule *unit;
    Map *taken_from;
    const Map *outer_taken_from;
    const VeriModule *outer_unit;
};

} // namespace

void *elab_defparam::StartUnit(const VeriModule *unit, const Map *actual_params)
{
    UnitState *outer = new UnitState{s_tables, s_unit, s_taken_from, s_outer_taken_from, s_outer_unit};
    s_outer_taken_from = s_taken_from;
    s_outer_unit = s_unit;
    s_taken_from = new Map(POINTER_HASH);
    s_tables = new Array(2);
    s_unit = unit;
    Table *table = new Table;
    s_tables->InsertLast(table);
    // The hierarchical overrides passed down come first: they win over the unit's own.
    MapIterator iter;
    for (iter.First(actual_params); MapItem *item = iter.Item(); iter.Next()) {
        const char *key = static_cast<const char *>(item->Key());
        const VeriExpression *value = static_cast<const VeriExpression *>(item->Value());
        if (!key || !value || !strchr(key, ' ')) continue;
        VeriMapForCopy copies(POINTER_HASH, 2);
        Add(table, Strings::dup(key), new Entry{value->CopyExpr(copies), 0});
    }
    // Through the hierarchy tree the nodes hold the defparams' values already.
    Table own;
    const unsigned tree = hier_tree::IsElaborating();
    if (!tree) Collect(unit ? unit->GetItems() : nullptr, &own, 0);
    if (unit && !tree) TakeFromInstantiated(unit->GetItems(), unit, &own);
    MapIterator mine;
    for (mine.First(&own.entries); MapItem *item = mine.Item(); mine.Next()) {
        if (table->entries.GetItem(item->Key())) {
            FreeEntry(item);
            continue;
        }
        Add(table, static_cast<char *>(item->Key()), static_cast<Entry *>(item->Value()));
    }
    own.entries.Reset();
    return outer;
}

void elab_defparam::EndUnit(void *outer, unsigned report)
{
    while (s_tables && s_tables->Size()) {
        Table *table = static_cast<Table *>(s_tables->RemoveLast());
        if (report && !MessagePrinter::ErrorCount()) ReportLeft(table);
        else DeleteTable(table);
    }
    delete s_tables;
    UnitState *state = static_cast<UnitState *>(outer);
    delete s_taken_from;
    s_tables = state->tables;
    s_unit = state->unit;
    s_taken_from = state->taken_from;
    s_outer_taken_from = state->outer_taken_from;
    s_outer_unit = state->outer_unit;
    delete state;
}

void elab_defparam::EnterScope(const char *name, const Array *items)
{
    if (!s_tables) return;
    Table *table = name && *name ? Extract(Top(), name) : new Table;
    if (!hier_tree::IsElaborating()) Collect(items, table, 1, name);
    s_tables->InsertLast(table);
}

void elab_defparam::LeaveScope(const char *name)
{
    if (!s_tables || s_tables->Size() < 2) return;
    Table *table = static_cast<Table *>(s_tables->RemoveLast());
    Table *outer = Top();
    // Entries from outside that nothing here took go back under the scope's name; those
    // written here are reported.
    Array back(2);
    MapIterator iter;
    for (iter.First(&table->entries); MapItem *item = iter.Item(); iter.Next()) {
        Entry *entry = static_cast<Entry *>(item->Value());
        if (entry->in_generate || !name || !*name) continue;
        Add(outer, Strings::concat(name, " ", static_cast<const char *>(item->Key())), entry);
        back.InsertLast(item->Key());
    }
    for (unsigned i = 0; i < back.Size(); i++) {
        char *key = static_cast<char *>(back.At(i));
        Drop(table, key);
        Strings::free(key);
    }
    if (!MessagePrinter::ErrorCount()) ReportLeft(table);
    else DeleteTable(table);
}

unsigned elab_defparam::HasElementOverrides(const char *name)
{
    const Table *table = Top();
    if (!table || !name || !*name || !table->entries.Size()) return 0;
    const size_t length = strlen(name);
    const Array *keys = static_cast<const Array *>(table->by_base.GetValue(name));
    for (unsigned i = 0; keys && i < keys->Size(); i++) {
        const char *key = static_cast<const char *>(keys->At(i));
        if (!strncmp(key, name, length) && key[length] == '[') return 1;
    }
    return 0;
}

Map *elab_defparam::TakeElementOverrides(const char *name, int index, const VeriModule *unit, const Map *values)
{
    Map *copy = nullptr;
    MapIterator iter;
    for (iter.First(values); MapItem *item = iter.Item(); iter.Next()) {
        if (!copy) copy = new Map(STRING_HASH);
        VeriMapForCopy copies(POINTER_HASH, 2);
        const VeriExpression *value = static_cast<const VeriExpression *>(item->Value());
        copy->Insert(Strings::dup(static_cast<const char *>(item->Key())), value ? value->CopyExpr(copies) : nullptr);
    }
    char text[32];
    snprintf(text, sizeof text, "[%d]", index);
    char *element = Strings::concat(name, text);
    copy = TakeInstanceOverrides(element, 0, unit, copy);
    Strings::free(element);
    return copy;
}

Map *elab_defparam::TakeInstanceOverrides(const char *name, unsigned /*is_array*/, const VeriModule *unit, Map *values)
{
    Table *table = Top();
    if (!table || !name || !*name || !table->entries.Size()) return values;
    Table *taken = Extract(table, name);
    MapIterator iter;
    for (iter.First(&taken->entries); MapItem *item = iter.Item(); iter.Next()) {
        char *key = static_cast<char *>(item->Key());
        Entry *entry = static_cast<Entry *>(item->Value());
        VeriExpression *value = entry->value;
        delete entry;
        if (!strchr(key, ' ')) {
            const VeriIdDef *param = unit ? unit->GetParameter(key) : nullptr;
            const char *problem = nullptr;
            if (!param || !param->IsParam()) {
                value->Error("parameter '%s' is not defined in this module", key);
                problem = key;
            } else if (param->IsTypeParam()) {
                value->Error("type parameter '%s' cannot be overridden with a defparam statement", key);
                problem = key;
            } else if (param->IsLocalParam()) {
                value->Error("%s '%s' cannot be overwritten", "localparam", key);
                problem = key;
            }
            if (problem) {
                Strings::free(key);
                delete value;
                continue;
            }
        }
        if (!values) values = new Map(STRING_HASH);
        if (MapItem *own = values->GetItem(key)) {
            // A defparam wins over the instance's own value.
            delete static_cast<VeriExpression *>(own->Value());
            char *own_key = static_cast<char *>(own->Key());
            values->Remove(key);
            Strings::free(own_key);
        }
        values->Insert(key, value);
    }
    taken->entries.Reset();
    delete taken;
    return values;
}
