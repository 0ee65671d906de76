// Defparams of static elaboration. The module walk records each defparam assignment of a
// unit under the path of the instance it reaches (its name resolved from the node that holds
// it: downward into the node's own instances and generate blocks, upward through the names
// of the enclosing instances and units, or from a top), with its value evaluated where it is
// written. An instance whose path has records takes their values for its parameters (after
// its override list: a later record wins over an earlier one) before its unit copy is chosen.
// A record met after its instance was placed makes the tree be built again. Once the run
// succeeds, every assignment applied at each of its nodes leaves the design.
#include "VeriStaticElaborator.h"

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <climits>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriVisitor.h"
// Inline accessors of the VHDL objects only: this library does not link the VHDL reader.
#include "../vhdl/VhdlIdDef.h"
#include "../vhdl/VhdlUnits.h"

namespace {

// One defparam assignment as seen from one node.
struct DefparamRecord {
    char *path;              // the target instance's path, parts joined by "." (owned)
    char *param;             // the parameter's name (owned)
    char *shown;             // the assignment's name as written (owned)
    char *holder;            // the name of the unit that holds the assignment (owned)
    VeriExpression *value;   // the value as a literal at the assignment's place (owned)
    const void *assign;      // the assignment (identity only)
    char *from;              // the path of the node that holds it (owned)
    unsigned applied = 0;    // its instance took the value
    unsigned stopped = 0;    // refused with a message
};

void DeleteRecord(DefparamRecord *record)
{
    Strings::free(record->path);
    Strings::free(record->param);
    Strings::free(record->shown);
    Strings::free(record->holder);
    Strings::free(record->from);
    delete record->value;
    delete record;
}

// The parts of a name, outermost first (owned strings): "u[1]" for an element, the escaped
// name of a generated instance as one part. False for a name of another form or an index
// that is not constant (the message given).
// A range of elements in one part of a defparam name (`u[1:0].W`): the part's position, its
// bounds as written, and the array it selects from.
struct PartRange {
    unsigned position = 0;
    int left = 0;
    int right = 0;
    const VeriIdDef *array = nullptr;
    const VeriExpression *at = nullptr;
    bool present = false;
};

// Whether the value reads the name it is assigned to (`defparam u.P = u.P + 1;`): the value
// comes back to itself.
class ReadsOwnTarget : public VeriVisitor {
public:
    explicit ReadsOwnTarget(const char *target) : _target(target) {}
    unsigned found = 0;
    void VisitSelectedName(VeriSelectedName &node) override
    {
        char *text = node.PrettyPrintToString();
        if (text && _target && Strings::equal(text, _target)) found = 1;
        Strings::free(text);
        if (!found) VeriVisitor::VisitSelectedName(node);
    }

private:
    const char *_target;
};

// The dotted names a value reads, as written.
class DottedReads : public VeriVisitor {
public:
    Array texts{4};  // owned
    ~DottedReads() override
    {
        for (unsigned i = 0; i < texts.Size(); i++) Strings::free(static_cast<char *>(texts.At(i)));
    }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        if (char *text = node.PrettyPrintToString()) texts.InsertLast(text);
        VeriVisitor::VisitSelectedName(node);
    }
};

// Values of defparams reported as coming back to themselves: the other values of the cycle
// are not reported again.
Set *s_cyclic_defparam_values = nullptr;

// Whether the value, followed through the defparams of the unit that assign the names it
// reads (`defparam u.P = v.P + 1; defparam v.P = u.P + 1;`), reads the target as written;
// the values met on the way go to seen.
bool ComesBackThroughDefparams(const VeriModule *unit, const VeriExpression *value, const char *target, Set &seen)
{
    const Array *items = unit ? unit->GetItems() : nullptr;
    if (!items || !value || !target) return false;
    Array pending(4);
    pending.InsertLast(const_cast<VeriExpression *>(value));
    while (pending.Size()) {
        VeriExpression *next = static_cast<VeriExpression *>(pending.RemoveLast());
        if (!next || seen.Get(next)) continue;
        seen.Insert(next);
        DottedReads reads;
        next->Accept(reads);
        for (unsigned r = 0; r < reads.texts.Size(); r++) {
            const char *text = static_cast<const char *>(reads.texts.At(r));
            if (Strings::equal(text, target)) return true;
            for (unsigned i = 0; i < items->Size(); i++) {
                const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
                const Array *assigns = item && item->GetClassId() == ID_VeriDefParam ? item->GetDefParamAssigns() : nullptr;
                for (unsigned k = 0; assigns && k < assigns->Size(); k++) {
                    const VeriDefParamAssign *assign = static_cast<const VeriDefParamAssign *>(assigns->At(k));
                    if (!assign || !assign->GetLVal() || !assign->GetRVal()) continue;
                    char *written = assign->GetLVal()->PrettyPrintToString();
                    if (Strings::equal(written, text)) pending.InsertLast(assign->GetRVal());
                    Strings::free(written);
                }
            }
        }
    }
    return false;
}

// A pattern value (`'{h: 2, default: c}`) as a copy whose item values are literals, its keys
// as written: evaluated where it is written, it is shaped by the type of the parameter it
// reaches (a keyed pattern has no value without that type). Null when an item value is not
// constant.
VeriExpression *PatternWithLiterals(const VeriExpression *value, unsigned depth = 0)
{
    if (!value || !value->IsAssignmentPattern() || value->GetTargetType() || depth > 64) return nullptr;
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriExpression *copy = value->CopyExpr(map);
    const Array *items = copy ? copy->GetExpressions() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriExpression *item = static_cast<VeriExpression *>(items->At(i));
        VeriExpression *holder = item && item->GetClassId() == ID_VeriConcatItem ? item : copy;
        VeriExpression *element = holder == copy ? item : item->GetExpr();
        // A literal stays as written (an unsized fill '1 takes its width from the member).
        if (!element || element->IsConst()) continue;
        VeriExpression *literal = PatternWithLiterals(element, depth + 1);
        if (!literal) {
            VeriBaseValue *constant = element->StaticEvaluateSized(0, nullptr, nullptr, 1);
            literal = constant ? constant->CreateExpression(element) : nullptr;
            delete constant;
        }
        if (!literal) {
            delete copy;
            return nullptr;
        }
        literal->SetLinefile(element->GetLinefile());
        holder->ReplaceChildExpression(element, literal, 1);
    }
    return copy;
}

bool ConstantInt(const VeriExpression *expr, int *out)
{
    VeriBaseValue *value = expr ? expr->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
    if (!value) return false;
    *out = value->Integer();
    delete value;
    return true;
}

bool NameParts(const VeriExpression *name, Array *parts, PartRange *range = nullptr)
{
    Array reversed(4);
    const VeriExpression *node = name;
    bool ok = true;
    while (node && ok) {
        if (node->IsIndexedId() && range && !range->present && node->GetDimensions() && node->GetDimensions()->IsRange()) {
            // An element range: the part is the base name, its elements are made by the caller.
            const VeriExpression *prefix = node->GetPrefix();
            const VeriExpression *index = node->GetDimensions();
            const char *base = prefix ? (prefix->IsSelectedName() ? prefix->GetSuffix() : prefix->GetName()) : nullptr;
            if (!base || !ConstantInt(index->GetLeft(), &range->left) || !ConstantInt(index->GetRight(), &range->right)) {
                node->Error("hierarchical branch index should be a constant");
                ok = false;
                break;
            }
            range->present = true;
            range->position = reversed.Size();  // counted from the end until the parts are turned
            range->array = prefix->GetId();
            range->at = node;
            reversed.InsertLast(Strings::dup(base));
            node = prefix->IsSelectedName() ? prefix->GetPrefix() : nullptr;
            continue;
        }
        if (node->IsIndexedId()) {
            const VeriExpression *prefix = node->GetPrefix();
            const VeriExpression *index = node->GetDimensions();
            const char *base = prefix ? (prefix->IsSelectedName() ? prefix->GetSuffix() : prefix->GetName()) : nullptr;
            VeriBaseValue *value = index && !index->IsRange() ? index->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
            if (!base || !value) {
                delete value;
                node->Error("hierarchical branch index should be a constant");
                ok = false;
                break;
            }
            char *number = Strings::itoa(value->Integer());
            delete value;
            reversed.InsertLast(Strings::concat(base, "[", number, "]"));
            Strings::free(number);
            node = prefix->IsSelectedName() ? prefix->GetPrefix() : nullptr;
        } else if (node->IsSelectedName()) {
            reversed.InsertLast(Strings::dup(node->GetSuffix() ? node->GetSuffix() : ""));
            node = node->GetPrefix();
        } else if (node->GetName()) {
            reversed.InsertLast(Strings::dup(node->GetName()));
            node = nullptr;
        } else {
            ok = false;
        }
    }
    if (ok && range && range->present) range->position = reversed.Size() - 1 - range->position;
    for (unsigned i = reversed.Size(); i-- > 0;) {
        if (ok) parts->InsertLast(reversed.At(i));
        else Strings::free(static_cast<char *>(reversed.At(i)));
    }
    return ok;
}

// Parts from to before to, joined with dots ("" for none).
char *Join(const Array *parts, unsigned from, unsigned to)
{
    Array range(to > from ? to - from : 1);
    for (unsigned i = from; i < to; i++) range.InsertLast(parts->At(i));
    char *text = Strings::join(&range, 0, ".");
    return text ? text : Strings::dup("");
}

// The name up to its first "[" or ".".
char *BaseName(const char *part)
{
    const size_t length = strcspn(part, "[.");
    char *base = Strings::dup(part);
    base[length] = 0;
    return base;
}

// Whether a generate scope below the scope (the scope of a conditional generate construct,
// also nested directly in another) declares the name: the label of a branch.
bool DeclaresInGenerateScopes(const VeriScope *scope, const char *name, unsigned depth)
{
    if (!scope || depth > 64) return false;
    SetIterator it;
    for (it.First(scope->GetChildren()); SetItem *item = it.Item(); it.Next()) {
        VeriScope *child = static_cast<VeriScope *>(const_cast<void *>(item->Key()));
        if (!child || child->GetGenerateScope() != child || child->Owner()) continue;
        if (child->FindLocal(name) || DeclaresInGenerateScopes(child, name, depth + 1)) return true;
    }
    return false;
}

// The unit declares the first part: an instance, an array, a generate block (a branch of a
// conditional generate construct too) or a generated instance named by several parts.
bool Declares(const VeriModule *unit, const Array *parts, unsigned count)
{
    const VeriScope *scope = unit ? unit->LocalScope() : nullptr;
    if (!scope || !count) return false;
    const char *first = static_cast<const char *>(parts->At(0));
    char *base = BaseName(first);
    bool found = scope->FindLocal(base) || scope->FindLocal(first) || DeclaresInGenerateScopes(scope, base, 0);
    Strings::free(base);
    for (unsigned k = 2; !found && k <= count; k++) {
        char *joined = Join(parts, 0, k);
        found = scope->FindLocal(joined) != nullptr;
        Strings::free(joined);
    }
    return found;
}

// The node below the roots whose path is the text, or null; the deepest node on the way.
const VeriPseudoTreeNode *NodeAt(const Array *roots, const char *path, const VeriPseudoTreeNode **deepest,
                                 const char *(*name_of)(const VeriPseudoTreeNode *))
{
    if (deepest) *deepest = nullptr;
    const VeriPseudoTreeNode *at = nullptr;
    size_t done = 0;
    for (unsigned i = 0; roots && i < roots->Size() && !at; i++) {
        const VeriPseudoTreeNode *root = static_cast<const VeriPseudoTreeNode *>(roots->At(i));
        const char *name = root ? name_of(root) : nullptr;
        const size_t length = name ? strlen(name) : 0;
        if (!name || strncmp(path, name, length) || (path[length] && path[length] != '.')) continue;
        at = root;
        done = length;
    }
    while (at) {
        if (deepest) *deepest = at;
        if (!path[done]) return at;
        const VeriPseudoTreeNode *next = nullptr;
        for (unsigned i = 0; i < at->ChildCount() && !next; i++) {
            const VeriPseudoTreeNode *child = at->GetChild(i);
            const char *name = child ? child->GetName() : nullptr;
            const size_t length = name ? strlen(name) : 0;
            if (!name || strncmp(path + done + 1, name, length)) continue;
            const char end = path[done + 1 + length];
            if (end && end != '.') continue;
            next = child;
            done += 1 + length;
        }
        at = next;
    }
    return nullptr;
}

} // namespace

// ---- Paths ----

const char *VeriStaticElaborator::TopName(const VeriPseudoTreeNode *node)
{
    // A top stands under the name of the unit it was given as, also when it runs in a copy.
    const VeriStaticElaborator *current = GetCurrent();
    VeriModule *unit = node->GetUnit();
    VeriModule *base = current && unit ? current->BaseOf(unit) : unit;
    return base && base->Name() ? base->Name() : node->GetName();
}

char *VeriStaticElaborator::PathOf(const VeriPseudoTreeNode *node) const
{
    Array names(4);
    for (const VeriPseudoTreeNode *up = node; up; up = up->GetParent())
        names.InsertLast(const_cast<char *>(up->GetParent() ? (up->GetName() ? up->GetName() : "") : TopName(up)));
    char *path = Strings::dup("");
    for (unsigned i = names.Size(); i-- > 0;) {
        char *longer = Strings::concat(path, i + 1 < names.Size() ? "." : "", static_cast<const char *>(names.At(i)));
        Strings::free(path);
        path = longer;
    }
    return path;
}

// ---- Recording ----

void VeriStaticElaborator::RegisterDefparams(VeriPseudoTreeNode *node)
{
    VeriModule *unit = node ? node->GetUnit() : nullptr;
    const Array *items = unit ? unit->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item || item->GetClassId() != ID_VeriDefParam) continue;
        const Array *assigns = item->GetDefParamAssigns();
        for (unsigned k = 0; assigns && k < assigns->Size(); k++) {
            const VeriDefParamAssign *assign = static_cast<const VeriDefParamAssign *>(assigns->At(k));
            if (assign) RegisterDefparam(node, assign);
        }
    }
}

void VeriStaticElaborator::RegisterDefparam(VeriPseudoTreeNode *node, const VeriDefParamAssign *assign)
{
    const VeriName *name = assign->GetLVal();
    const VeriExpression *value = assign->GetRVal();
    if (!name || !value) return;
    char *own_path = PathOf(node);
    // One record per assignment and node, kept over the rebuilt trees of the run.
    char address[32];
    snprintf(address, sizeof address, "#%p", static_cast<const void *>(assign));
    char *key = Strings::concat(own_path, address);
    if (!_defparam_keys) _defparam_keys = new Map(STRING_HASH, 8);
    if (_defparam_keys->GetItem(key)) {
        Strings::free(key);
        Strings::free(own_path);
        return;
    }
    Array parts(4);
    PartRange range;
    if (!NameParts(name, &parts, &range) || !parts.Size()) {
        for (unsigned i = 0; i < parts.Size(); i++) Strings::free(static_cast<char *>(parts.At(i)));
        Strings::free(key);
        Strings::free(own_path);
        return;
    }
    if (!range.present) {
        RegisterDefparamParts(node, assign, &parts, key, own_path);
        return;
    }
    // A range of elements: each element is a target of its own. The range must lie inside
    // the array: otherwise the first element missing is named and nothing changes.
    int low = 0, high = -1;
    bool bounded = false;
    const VeriRange *dims = range.array ? range.array->GetDimensions() : nullptr;
    int dim_left = 0, dim_right = 0;
    if (dims && ConstantInt(dims->GetLeft(), &dim_left) && ConstantInt(dims->GetRight(), &dim_right)) {
        low = dim_left < dim_right ? dim_left : dim_right;
        high = dim_left < dim_right ? dim_right : dim_left;
        bounded = true;
    }
    const int step = range.left <= range.right ? 1 : -1;
    const int64_t span = (int64_t)range.right - range.left;
    int64_t missing = INT64_MIN;
    if (bounded) {
        if (range.left < low || range.left > high) missing = range.left;
        else if (step > 0 && range.right > high) missing = (int64_t)high + 1;
        else if (step < 0 && range.right < low) missing = (int64_t)low - 1;
    } else if ((span < 0 ? -span : span) >= 65536) {
        missing = range.left;
    }
    const char *base = static_cast<const char *>(parts.At(range.position));
    if (missing != INT64_MIN) {
        char number[32];
        snprintf(number, sizeof number, "[%lld]", (long long)missing);
        char *element = Strings::concat(base, number);
        range.at->Error("'%s' is not declared", element);
        Strings::free(element);
        for (unsigned i = 0; i < parts.Size(); i++) Strings::free(static_cast<char *>(parts.At(i)));
        Strings::free(key);
        Strings::free(own_path);
        return;
    }
    char *base_name = Strings::dup(base);
    for (int64_t index = range.left;; index += step) {
        Array element(parts.Size());
        for (unsigned i = 0; i < parts.Size(); i++) {
            if (i != range.position) {
                element.InsertLast(Strings::dup(static_cast<const char *>(parts.At(i))));
                continue;
            }
            char number[32];
            snprintf(number, sizeof number, "[%lld]", (long long)index);
            element.InsertLast(Strings::concat(base_name, number));
        }
        const bool last = index == range.right;
        RegisterDefparamParts(node, assign, &element, last ? key : nullptr, last ? own_path : Strings::dup(own_path));
        if (last) break;
    }
    Strings::free(base_name);
    for (unsigned i = 0; i < parts.Size(); i++) Strings::free(static_cast<char *>(parts.At(i)));
}

void VeriStaticElaborator::RegisterDefparamParts(VeriPseudoTreeNode *node, const VeriDefParamAssign *assign, Array *parts_in,
                                                 char *key, char *own_path)
{
    const VeriName *name = assign->GetLVal();
    const VeriExpression *value = assign->GetRVal();
    Array &parts = *parts_in;
    // A name from the root ($root.top.u.P) starts at the top of the holding node's tree, or at
    // another top.
    const bool from_root = parts.Size() > 2 && Strings::equal(static_cast<const char *>(parts.At(0)), "$root");
    if (from_root) {
        Strings::free(static_cast<char *>(parts.At(0)));
        parts.Remove(0);
    }
    const unsigned count = parts.Size() - 1;  // the instance parts; the last is the parameter
    // The target: the nearest scope up the tree that declares the first part, or names it
    // (an enclosing instance, its unit, a top).
    char *target = nullptr;
    const VeriPseudoTreeNode *start = node;
    if (from_root)
        while (start->GetParent()) start = start->GetParent();
    for (const VeriPseudoTreeNode *up = start; up && !target && count; up = from_root ? nullptr : up->GetParent()) {
        char *up_path = PathOf(up);
        const char *first = static_cast<const char *>(parts.At(0));
        const VeriModule *up_unit = up->GetUnit();
        const VeriModule *up_base = up_unit ? BaseOf(const_cast<VeriModule *>(up_unit)) : nullptr;
        if (!from_root && Declares(up_unit, &parts, count)) {
            char *rest = Join(&parts, 0, count);
            target = Strings::concat(up_path, ".", rest);
            Strings::free(rest);
        } else if ((up->GetParent() && up->GetName() && Strings::equal(up->GetName(), first)) ||
                   (up_base && up_base->Name() && Strings::equal(up_base->Name(), first))) {
            char *rest = Join(&parts, 1, count);
            target = rest[0] ? Strings::concat(up_path, ".", rest) : Strings::dup(up_path);
            Strings::free(rest);
        }
        Strings::free(up_path);
    }
    for (unsigned i = 0; !target && count && _top_nodes && i < _top_nodes->Size(); i++) {
        const VeriPseudoTreeNode *top = static_cast<const VeriPseudoTreeNode *>(_top_nodes->At(i));
        if (!Strings::equal(TopName(top), static_cast<const char *>(parts.At(0)))) continue;
        target = Join(&parts, 0, count);
    }
    // A parameter named alone is one of the holding instance's own.
    if (!count) target = Strings::dup(own_path);
    char *written = count ? name->PrettyPrintToString() : nullptr;
    ReadsOwnTarget own(written);
    if (written) const_cast<VeriExpression *>(value)->Accept(own);
    Set way(POINTER_HASH, 8);
    if (!own.found && written && ComesBackThroughDefparams(node->GetUnit(), value, written, way)) own.found = 1;
    Strings::free(written);
    VeriExpression *literal = own.found ? nullptr : PatternWithLiterals(value);
    if (own.found) {
        // A cycle is reported once, at the first of its values met.
        bool reported = false;
        SetIterator it;
        for (it.First(&way); !reported && it.Item(); it.Next())
            reported = s_cyclic_defparam_values && s_cyclic_defparam_values->Get(it.Item()->Key());
        if (!reported) value->Error("value of '%s' refers to itself; value is ignored", static_cast<const char *>(parts.At(count)));
        if (!s_cyclic_defparam_values) s_cyclic_defparam_values = new Set(POINTER_HASH, 4);
        s_cyclic_defparam_values->Insert(const_cast<VeriExpression *>(value));
    } else if (!literal) {
        VeriBaseValue *constant = value->StaticEvaluateSized(0, nullptr, nullptr, 1);
        literal = constant ? constant->CreateExpression(value) : nullptr;
        delete constant;
    }
    if (!literal) {
        if (!own.found) value->Error("value for parameter '%s' is not constant", static_cast<const char *>(parts.At(count)));
        for (unsigned i = 0; i < parts.Size(); i++) Strings::free(static_cast<char *>(parts.At(i)));
        Strings::free(target);
        Strings::free(key);
        Strings::free(own_path);
        return;
    }
    literal->SetLinefile(name->GetLinefile());
    const VeriModule *unit = node->GetUnit();
    DefparamRecord *record = new DefparamRecord{target ? target : Strings::dup(""),
                                                Strings::dup(static_cast<const char *>(parts.At(count))),
                                                name->PrettyPrintToString(),
                                                Strings::dup(unit && unit->Name() ? unit->Name() : ""),
                                                literal,
                                                assign,
                                                own_path};
    for (unsigned i = 0; i < parts.Size(); i++) Strings::free(static_cast<char *>(parts.At(i)));
    if (key) _defparam_keys->Insert(key, record);
    if (!_defparams) {
        _defparams = new Map(STRING_HASH, 8);
        _defparam_list = new Array(8);
    }
    _defparam_list->InsertLast(record);
    Array *list = static_cast<Array *>(_defparams->GetValue(record->path));
    if (!list) {
        list = new Array(2);
        _defparams->Insert(record->path, list);
    }
    list->InsertLast(record);
    // The instance it reaches was placed already (an upward name to an earlier instance, an
    // instance's own parameter): the tree is built again with the record known.
    Array roots(2);
    for (unsigned i = 0; _top_nodes && i < _top_nodes->Size(); i++) roots.InsertLast(_top_nodes->At(i));
    const VeriPseudoTreeNode *root = node;
    while (root->GetParent()) root = root->GetParent();
    roots.InsertLast(const_cast<VeriPseudoTreeNode *>(root));
    if (NodeAt(&roots, record->path, nullptr, TopName)) _defparam_late = 1;
}

// ---- Applying ----

unsigned VeriStaticElaborator::HasDefparamsFor(const VeriPseudoTreeNode *parent, const VeriIdDef *instance) const
{
    if (!_defparams || !_defparams->Size() || !instance || !instance->Name()) return 0;
    char *parent_path = parent ? PathOf(parent) : nullptr;
    char *path = parent_path ? Strings::concat(parent_path, ".", instance->Name()) : Strings::dup(instance->Name());
    Strings::free(parent_path);
    const Array *list = static_cast<const Array *>(_defparams->GetValue(path));
    Strings::free(path);
    return list && list->Size() ? 1 : 0;
}

char *VeriStaticElaborator::DefparamsBelow(const VeriPseudoTreeNode *parent, const VeriIdDef *instance) const
{
    if (!_defparam_list || !_defparam_list->Size() || !instance || !instance->Name()) return nullptr;
    char *parent_path = parent ? PathOf(parent) : nullptr;
    char *path = parent_path ? Strings::concat(parent_path, ".", instance->Name(), ".") : Strings::concat(instance->Name(), ".");
    Strings::free(parent_path);
    const size_t length = strlen(path);
    char *text = nullptr;
    for (unsigned i = 0; i < _defparam_list->Size(); i++) {
        const DefparamRecord *record = static_cast<const DefparamRecord *>(_defparam_list->At(i));
        if (record->stopped || strncmp(record->path, path, length)) continue;
        // Written inside the instance: every instance of its unit holds it alike.
        if (!strncmp(record->from, path, length) || (strlen(record->from) == length - 1 && !strncmp(record->from, path, length - 1)))
            continue;
        char *value = record->value->PrettyPrintToString();
        char *longer = Strings::concat(text ? text : "", record->path + length, ".", record->param, "=", value ? value : "", ";");
        Strings::free(value);
        Strings::free(text);
        text = longer;
    }
    Strings::free(path);
    return text;
}

unsigned VeriStaticElaborator::ApplyDefparams(const char *path, VeriModule *unit, Array *actuals, unsigned keep_given)
{
    const Array *list = _defparams && path ? static_cast<const Array *>(_defparams->GetValue(path)) : nullptr;
    const Array *params = unit ? unit->GetParameters() : nullptr;
    unsigned applied = 0;
    Array given(2);
    for (unsigned i = 0; keep_given && i < actuals->Size(); i++) given.InsertLast(actuals->At(i));
    for (unsigned i = 0; list && i < list->Size(); i++) {
        DefparamRecord *record = static_cast<DefparamRecord *>(list->At(i));
        if (record->stopped) continue;
        VeriIdDef *param = nullptr;
        unsigned index = 0;
        for (unsigned k = 0; params && k < params->Size() && !param; k++) {
            VeriIdDef *candidate = static_cast<VeriIdDef *>(params->At(k));
            if (candidate && Strings::equal(candidate->Name(), record->param)) {
                param = candidate;
                index = k;
            }
        }
        if (!param) {
            // A local parameter, no parameter at all: the value goes nowhere.
            record->value->Warning("illegal defparam '%s' in module '%s'", record->shown, record->holder);
            record->stopped = 1;
            continue;
        }
        if (unit->IsChecker()) {
            record->value->Error("checker parameter cannot be overridden using defparam");
            record->stopped = 1;
            continue;
        }
        if (param->IsTypeParam()) {
            if (!record->applied) record->value->Warning("type parameter '%s' cannot be overridden with a defparam statement", record->param);
            record->applied = 1;
            continue;
        }
        record->applied = 1;
        // A value the caller must keep (a top's -G) wins over every defparam.
        if (keep_given && index < given.Size() && given.At(index)) continue;
        actuals->Insert(index, record->value);
        applied = 1;
    }
    return applied;
}

unsigned VeriStaticElaborator::ApplyDefparamsFor(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModule *unit,
                                                 Array *actuals)
{
    char *parent_path = parent ? PathOf(parent) : nullptr;
    char *path = parent_path ? Strings::concat(parent_path, ".", instance->Name()) : Strings::dup(instance->Name());
    Strings::free(parent_path);
    const unsigned applied = ApplyDefparams(path, unit, actuals, 0);
    Strings::free(path);
    return applied;
}

unsigned VeriStaticElaborator::ApplyDefparamsToVhdlNodes()
{
    unsigned any = 0;
    for (unsigned i = 0; _defparam_list && i < _defparam_list->Size(); i++) {
        DefparamRecord *record = static_cast<DefparamRecord *>(_defparam_list->At(i));
        if (record->applied || record->stopped) continue;
        const VeriPseudoTreeNode *at = NodeAt(_top_nodes, record->path, nullptr, TopName);
        if (!at || !at->IsVhdlNode()) continue;
        const VhdlPrimaryUnit *primary = at->GetVhdlPrimaryUnit();
        const VhdlIdDef *unit_id = primary ? primary->Id() : nullptr;
        if (!unit_id) continue;
        // A basic VHDL name is held lower-cased; an extended one as written.
        const VhdlIdDef *generic = unit_id->GetGeneric(record->param);
        if (!generic && record->param[0] != '\\') {
            char *lowered = Strings::dup(record->param);
            Strings::to_lower(lowered);
            generic = unit_id->GetGeneric(lowered);
            Strings::free(lowered);
        }
        if (!generic) continue;
        // Refused (the unit was elaborated already): warned there, and used nowhere else.
        if (const_cast<VeriPseudoTreeNode *>(at)->ApplyVhdlDefparam(generic, record->value)) record->applied = 1;
        else record->stopped = 1;
        any = 1;
    }
    return any;
}

// ---- The end of a run ----

void VeriStaticElaborator::FinishDefparams(unsigned ok)
{
    delete s_cyclic_defparam_values;
    s_cyclic_defparam_values = nullptr;
    if (ok && _defparam_list) {
        // What reached a VHDL unit goes to its generics.
        ApplyDefparamsToVhdlNodes();
        // Records nothing took: quiet when the way ends in an unknown unit.
        for (unsigned i = 0; i < _defparam_list->Size(); i++) {
            DefparamRecord *record = static_cast<DefparamRecord *>(_defparam_list->At(i));
            if (record->applied || record->stopped) continue;
            const VeriPseudoTreeNode *deepest = nullptr;
            (void)NodeAt(_top_nodes, record->path, &deepest, TopName);
            if (deepest && !deepest->GetUnit() && deepest->GetParent()) continue;
            record->value->Warning("illegal defparam '%s' in module '%s'", record->shown, record->holder);
            record->stopped = 1;
        }
        // An assignment applied at every node that holds it leaves the design.
        Map done(POINTER_HASH, 8);
        for (unsigned i = 0; i < _defparam_list->Size(); i++) {
            const DefparamRecord *record = static_cast<const DefparamRecord *>(_defparam_list->At(i));
            MapItem *item = done.GetItem(record->assign);
            const uintptr_t state = record->applied ? 1 : 2;
            if (!item) done.Insert(record->assign, (void *)state);
            else if (state == 2) done.Insert(record->assign, (void *)state, 1);
        }
        Array units(8);
        GetDesignUnits(&units);
        for (unsigned u = 0; u < units.Size(); u++) {
            VeriModule *unit = static_cast<VeriModule *>(units.At(u));
            Array *items = unit ? unit->GetItems() : nullptr;
            for (unsigned i = items ? items->Size() : 0; i-- > 0;) {
                VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
                if (!item || item->GetClassId() != ID_VeriDefParam) continue;
                Array *assigns = item->GetDefParamAssigns();
                for (unsigned k = assigns ? assigns->Size() : 0; k-- > 0;) {
                    VeriDefParamAssign *assign = static_cast<VeriDefParamAssign *>(assigns->At(k));
                    if (!assign || (uintptr_t)done.GetValue(assign) != 1) continue;
                    assigns->Remove(k);
                    delete assign;
                }
                if (!assigns || !assigns->Size()) unit->ReplaceChildModuleItem(item, nullptr, 1);
            }
            for (unsigned i = items ? items->Size() : 0; i-- > 0;)
                if (!items->At(i)) items->Remove(i);
        }
    }
    for (unsigned i = 0; _defparam_list && i < _defparam_list->Size(); i++)
        DeleteRecord(static_cast<DefparamRecord *>(_defparam_list->At(i)));
    delete _defparam_list;
    _defparam_list = nullptr;
    MapIterator it;
    for (it.First(_defparams); MapItem *item = it.Item(); it.Next()) delete static_cast<Array *>(item->Value());
    delete _defparams;
    _defparams = nullptr;
    for (it.First(_defparam_keys); MapItem *item = it.Item(); it.Next()) Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    delete _defparam_keys;
    _defparam_keys = nullptr;
}
