// Hierarchical names after static elaboration. Generate expansion and instance-array breaking
// give scopes and instances names of several parts (`\blk[2].x `, `\u[1] `); a dotted name
// written against the source's scopes (`blk[2].x`, `top.u[1].x`) is written again, part group
// by part group, in the names the elaborated units declare, so that the printed design stands
// alone. A name is followed from the unit that holds it (or from a top it starts with) through
// the units its instances use; a name that leaves that way (upward names, unknown units) stays
// as written.
#include "VeriStaticElaborator.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriElab_Util.h"
#include "VeriGenElab_Stat.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "veri_file.h"

namespace {

// The parts of a dotted name, outermost first ("u[1]" for a constant element select); false
// for a name of another form.
bool Parts(const VeriExpression *name, Array *parts)
{
    Array reversed(4);
    const VeriExpression *node = name;
    bool ok = true;
    while (node && ok) {
        if (node->IsIndexedMemoryId()) {
            // An element of an array of several dimensions (u[1][0]): one part.
            const VeriExpression *prefix = node->GetPrefix();
            const Array *indexes = node->GetIndexes();
            const char *base = prefix ? (prefix->IsSelectedName() ? prefix->GetSuffix() : prefix->GetName()) : nullptr;
            std::string text = base ? base : "";
            for (unsigned i = 0; base && indexes && i < indexes->Size() && ok; i++) {
                const VeriExpression *index = static_cast<const VeriExpression *>(indexes->At(i));
                VeriBaseValue *value = index && !index->IsRange() ? index->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
                if (!value) ok = false;
                else text += "[" + std::to_string(value->Integer()) + "]";
                delete value;
            }
            if (!base || !indexes || !ok) {
                ok = false;
                break;
            }
            reversed.InsertLast(Strings::dup(text.c_str()));
            node = prefix->IsSelectedName() ? prefix->GetPrefix() : nullptr;
        } else if (node->IsIndexedId()) {
            const VeriExpression *prefix = node->GetPrefix();
            const VeriExpression *index = node->GetDimensions();
            const char *base = prefix ? (prefix->IsSelectedName() ? prefix->GetSuffix() : prefix->GetName()) : nullptr;
            VeriBaseValue *value = base && index && !index->IsRange() ? index->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
            if (!value) {
                ok = false;
                break;
            }
            char *number = Strings::itoa(value->Integer());
            delete value;
            reversed.InsertLast(Strings::concat(base, "[", number, "]"));
            Strings::free(number);
            node = prefix->IsSelectedName() ? prefix->GetPrefix() : nullptr;
        } else if (node->GetClassId() == ID_VeriSelectedName) {
            if (!node->GetSuffix()) ok = false;
            else reversed.InsertLast(Strings::dup(node->GetSuffix()));
            node = node->GetPrefix();
        } else if (node->GetClassId() == ID_VeriKeyword && node->GetKeywordToken() == VERI_DOLLAR_ROOT) {
            reversed.InsertLast(Strings::dup("$root"));
            node = nullptr;
        } else if (node->GetClassId() == ID_VeriIdRef && node->GetName()) {
            reversed.InsertLast(Strings::dup(node->GetName()));
            node = nullptr;
        } else {
            ok = false;
        }
    }
    for (unsigned i = reversed.Size(); i-- > 0;) {
        if (ok) parts->InsertLast(reversed.At(i));
        else Strings::free(static_cast<char *>(reversed.At(i)));
    }
    return ok;
}

// A part kept as written after the name left the units' names (a member, a modport): an
// element select ("f[1]") stays a select of the member, not a member named "f[1]".
VeriName *KeptPart(VeriName *prefix, const char *part)
{
    const char *open = strchr(part, '[');
    const size_t length = strlen(part);
    char *end = nullptr;
    const long index = open && open != part && part[length - 1] == ']' ? strtol(open + 1, &end, 10) : 0;
    const char *other = end ? strpbrk(open + 1, "[.") : nullptr;
    if (!end || end != part + length - 1 || end == open + 1 || (other && other < end))
        return new VeriSelectedName(prefix, Strings::dup(part));
    char *base = Strings::dup(part);
    base[open - part] = 0;
    return new VeriIndexedId(new VeriSelectedName(prefix, base), new VeriIntVal((int)index));
}

char *JoinParts(const Array *parts, unsigned from, unsigned to)
{
    Array range(to >= from ? to - from + 1 : 1);
    for (unsigned i = from; i <= to; i++) range.InsertLast(parts->At(i));
    char *text = Strings::join(&range, 0, ".");
    return text ? text : Strings::dup("");
}

// The implicit name of an unnamed generate block ("genblk2"): expansion declares the block's
// names under the enclosing block's prefix, without it.
bool IsImplicitBlockName(const char *part)
{
    if (!part || strncmp(part, "genblk", 6) || !part[6]) return false;
    for (const char *p = part + 6; *p; p++)
        if (*p < '0' || *p > '9') return false;
    return true;
}

// The declared name of parts from..to: as joined, else (when that is not declared and some
// part is an unnamed block's implicit name) joined without those parts. Null when neither is
// declared; 'group' gets the text found (owned).
VeriIdDef *FindGroup(const VeriScope *scope, const Array *parts, unsigned from, unsigned to, char **group)
{
    *group = JoinParts(parts, from, to);
    VeriIdDef *id = scope ? scope->FindLocal(*group) : nullptr;
    if (id || !scope) return id;
    Array kept(to - from + 1);
    for (unsigned i = from; i <= to; i++)
        if (!IsImplicitBlockName(static_cast<const char *>(parts->At(i)))) kept.InsertLast(parts->At(i));
    if (!kept.Size() || kept.Size() == to - from + 1) return nullptr;
    char *without = JoinParts(&kept, 0, kept.Size() - 1);
    id = scope->FindLocal(without);
    if (!id) {
        Strings::free(without);
        return nullptr;
    }
    Strings::free(*group);
    *group = without;
    return id;
}

void FreeParts(Array *parts)
{
    for (unsigned i = 0; i < parts->Size(); i++) Strings::free(static_cast<char *>(parts->At(i)));
    parts->Reset();
}

// The first part of a dotted name: the prefix its selects and indexes start from.
const VeriExpression *FirstPartOf(const VeriExpression *name)
{
    const VeriExpression *first = name;
    for (unsigned guard = 0; first && guard < 100000; guard++) {
        const VeriExpression *prefix = first->GetClassId() == ID_VeriSelectedName || first->IsIndexedId() ? first->GetPrefix() : nullptr;
        if (!prefix) break;
        first = prefix;
    }
    return first;
}

// The first parts of dotted names that the scope does not declare (owned strings, once each).
class UpwardFirstParts : public VeriVisitor {
public:
    UpwardFirstParts(const VeriScope *scope, Array *names) : _scope(scope), _names(names) {}
    void VisitSelectedName(VeriSelectedName &node) override
    {
        const VeriExpression *first = FirstPartOf(&node);
        const char *name = first && first->GetClassId() == ID_VeriIdRef ? first->GetName() : nullptr;
        if (!name || (_scope && _scope->FindLocal(name))) return;
        for (unsigned i = 0; i < _names->Size(); i++)
            if (Strings::equal(static_cast<const char *>(_names->At(i)), name)) return;
        _names->InsertLast(Strings::dup(name));
    }
    void VisitConst(VeriConst &) override {}
    void VisitAttributeInstance(VeriAttributeInstance &) override {}

private:
    const VeriScope *_scope;
    Array *_names;
};

// The scope of the unit as analysed (before generate expansion), or null when none is kept.
using SourceScopeOf = std::function<const VeriScope *(VeriModule *unit)>;
// Whether an upward name may start at the name: some node of the unit has it as its own or an
// enclosing instance's name, unit or declaration (true when the unit's nodes are unknown).
using StartsUpward = std::function<bool(const char *first)>;

class HierNameBinder : public VeriVisitor {
public:
    HierNameBinder(VeriModule *unit, const Array *tops, const Map *upward, const Map *sole, SourceScopeOf source_scope,
                   StartsUpward starts_upward)
        : _unit(unit), _tops(tops), _upward(upward), _sole(sole), _source_scope(std::move(source_scope)),
          _starts_upward(std::move(starts_upward)), _parents(16),
          _pending(4), _blocks(4), _broken(POINTER_HASH, 4)
    {
    }
    ~HierNameBinder() override
    {
        MapIterator iter;
        for (iter.First(&_broken); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Set *>(item->Value());
    }
    HierNameBinder(const HierNameBinder &) = delete;
    HierNameBinder &operator=(const HierNameBinder &) = delete;

    void PreVisitChildren(VeriTreeNode *node) override { _parents.InsertLast(node); }
    void PostVisitChildren(VeriTreeNode *) override
    {
        if (_parents.Size()) _parents.RemoveLast();
    }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        if (node.GetClassId() != ID_VeriSelectedName) {
            VeriVisitor::VisitSelectedName(node);
            return;
        }
        VeriTreeNode *parent = nullptr;
        for (unsigned i = _parents.Size(); i-- > 0 && !parent;)
            if (_parents.At(i) != &node) parent = static_cast<VeriTreeNode *>(_parents.At(i));
        Reached reached;
        VeriName *written = parent ? Rewritten(node, &reached) : nullptr;
        if (parent) CheckReached(node, parent, reached, written);
        if (!written) return;
        _pending.InsertLast(parent);
        _pending.InsertLast(&node);
        _pending.InsertLast(written);
    }
    // A constant select of an interface array broken into element instances (`lanes[1]`
    // as a virtual-interface value in a statement) names the element's own instance.
    void VisitIndexedId(VeriIndexedId &node) override
    {
        VeriTreeNode *parent = _parents.Size() ? static_cast<VeriTreeNode *>(_parents.At(_parents.Size() - 1)) : nullptr;
        if (parent == &node) parent = _parents.Size() > 1 ? static_cast<VeriTreeNode *>(_parents.At(_parents.Size() - 2)) : nullptr;
        VeriIdDef *element = parent ? BrokenElement(node) : nullptr;
        if (!element) {
            CheckPartSelect(node);
            VeriVisitor::VisitIndexedId(node);
            return;
        }
        _pending.InsertLast(parent);
        _pending.InsertLast(&node);
        _pending.InsertLast(new VeriIdRef(element));
    }
    void VisitTypeRef(VeriTypeRef &node) override
    {
        _type_depth++;
        VeriVisitor::VisitTypeRef(node);
        _type_depth--;
    }
    // Generate blocks kept as blocks (scoped expansion) declare their own names: a name
    // written inside one starts at the innermost block that declares its first part.
    void VisitGenerateBlock(VeriGenerateBlock &node) override
    {
        _blocks.InsertLast(node.LocalScope());
        VeriVisitor::VisitGenerateBlock(node);
        _blocks.RemoveLast();
    }
    // A defparam left in the design is one the defparam step warned about (it reached no
    // parameter): its target stays as written, without a second message; its value is a name
    // like any other.
    void VisitDefParamAssign(VeriDefParamAssign &node) override
    {
        PreVisitChildren(&node);
        if (VeriExpression *value = node.GetRVal()) value->Accept(*this);
        PostVisitChildren(&node);
    }
    void VisitConst(VeriConst &) override {}
    void VisitAttributeInstance(VeriAttributeInstance &) override {}

    void Apply()
    {
        for (unsigned i = 0; i + 2 < _pending.Size(); i += 3) {
            VeriTreeNode *parent = static_cast<VeriTreeNode *>(_pending.At(i));
            VeriName *old_name = static_cast<VeriName *>(_pending.At(i + 1));
            VeriName *new_name = static_cast<VeriName *>(_pending.At(i + 2));
            new_name->SetLinefile(old_name->GetLinefile());
            if (parent->ReplaceChildName(old_name, new_name, 1)) continue;
            if (parent->ReplaceChildExpression(old_name, new_name, 1)) continue;
            delete new_name;
        }
        _pending.Reset();
    }

private:
    // What the last part of a dotted name denotes and what the part before it does (an
    // instance or block), when the name is followed to its end.
    struct Reached {
        VeriIdDef *target = nullptr;
        const VeriIdDef *holder = nullptr;
    };

    // Names the elaborated units refuse: a type named through an instance, a function that
    // needs arguments named without a call; a name made into one identifier that now stands
    // before its declaration is warned about (the print would use it before it is declared).
    static void CheckReached(const VeriSelectedName &node, const VeriTreeNode *parent, const Reached &reached,
                             const VeriName *written)
    {
        const VeriIdDef *target = reached.target;
        if (!target || !target->Name()) return;
        if (reached.holder && reached.holder->IsInst() && target->GetClassId() == ID_VeriTypeId) {
            node.Error("illegal hierarchical name containing type name '%s'", target->Name());
            return;
        }
        const bool called = parent->GetClassId() == ID_VeriFunctionCall &&
                            static_cast<const VeriExpression *>(parent)->GetPrefix() == &node;
        if (reached.holder && target->IsFunction() && !called && !target->CanBeCalledWithoutArgs()) {
            const Array *formals = target->GetPortIds();
            if (formals && formals->Size()) {
                const VeriExpression *prefix = node.GetPrefix();
                (prefix ? static_cast<const VeriTreeNode *>(prefix) : &node)
                    ->Error("'%s' requires %d arguments", target->Name(), (int)formals->Size());
                return;
            }
        }
        if (written && written->GetClassId() == ID_VeriIdRef && written->GetId() == target &&
            LineFile::Precedes(node.GetLinefile(), target->GetLinefile(), 0)) {
            char *legal = VeriNode::CreateLegalIdentifier(target->Name());
            node.Warning("elaboration created identifier '%s' is used before its declaration; pretty-printed output may be illegal",
                         legal ? legal : target->Name());
            Strings::free(legal);
        }
    }

    // A plain part-select (not +: or -:) of a dotted name whose bounds run against the
    // direction of the declared range it selects from.
    void CheckPartSelect(const VeriIndexedId &node) const
    {
        const VeriExpression *prefix = node.GetPrefix();
        const VeriExpression *index = node.GetDimensions();
        if (!prefix || prefix->GetClassId() != ID_VeriSelectedName || !index || !index->IsRange()) return;
        const unsigned token = index->GetRangeToken();
        if (token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) return;
        Reached reached;
        delete Rewritten(*static_cast<const VeriSelectedName *>(prefix), &reached, true);
        const VeriIdDef *target = reached.target;
        if (!target || !reached.holder || !target->Name()) return;
        // The first unpacked dimension, else the first packed one.
        const VeriRange *declared = target->GetDimensions();
        if (!declared && target->GetDataType()) declared = target->GetDataType()->GetDimensions();
        if (!declared || !declared->GetLeft() || !declared->GetRight() || !index->GetLeft() || !index->GetRight()) return;
        long long bounds[4] = {0, 0, 0, 0};
        const VeriExpression *ends[4] = {declared->GetLeft(), declared->GetRight(), index->GetLeft(), index->GetRight()};
        for (unsigned i = 0; i < 4; i++) {
            VeriBaseValue *value = ends[i]->StaticEvaluateSized(0, nullptr, nullptr, 1);
            if (!value) return;
            bounds[i] = value->Integer();
            delete value;
        }
        if (bounds[0] == bounds[1] || bounds[2] == bounds[3] || (bounds[0] > bounds[1]) == (bounds[2] > bounds[3])) return;
        index->Error("part-select direction is opposite from prefix index direction");
        target->Info("see declaration of '%s'", target->Name());
    }

    // The names of the interface arrays the scope holds broken into element instances (each
    // element keeps its array's name), found once per scope.
    const Set *BrokenArrays(const VeriScope *scope)
    {
        if (Set *known = static_cast<Set *>(_broken.GetValue(scope))) return known;
        Set *names = new Set(STRING_HASH, 2);
        MapIterator ids;
        for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
            const VeriModule *unit = id && id->IsInst() ? id->GetInstantiatedUnit() : nullptr;
            const VeriExpression *array = unit && unit->IsInterface() ? id->GetAttribute(" orig_array_name") : nullptr;
            if (array && array->GetName()) names->Insert(array->GetName());
        }
        _broken.Insert(scope, names);
        return names;
    }

    // The element instance "arr[k]" that a constant select of an interface array broken
    // into elements names, declared in the innermost scope that declares the array or its
    // elements; null for any other name, which is left as written (its index not evaluated).
    VeriIdDef *BrokenElement(const VeriIndexedId &node)
    {
        const VeriExpression *prefix = node.GetPrefix();
        const VeriExpression *index = node.GetDimensions();
        const char *base = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetName() : nullptr;
        if (!base || !index || index->IsRange()) return nullptr;
        const VeriScope *scope = nullptr;
        // Innermost scope first, the unit's own last; a scope declaring the name otherwise
        // (an array kept whole, a local object) ends the search.
        for (unsigned i = _parents.Size() + 1; i-- > 0;) {
            const VeriTreeNode *holder = i ? static_cast<const VeriTreeNode *>(_parents.At(i - 1)) : nullptr;
            const VeriScope *own = holder ? holder->LocalScope() : _unit->LocalScope();
            if (!own) continue;
            if (BrokenArrays(own)->Get(base)) {
                scope = own;
                break;
            }
            if (own->FindLocal(base)) return nullptr;
        }
        if (!scope) return nullptr;
        VeriBaseValue *value = index->StaticEvaluateSized(0, nullptr, nullptr, 1);
        if (!value) return nullptr;
        char *number = Strings::itoa(value->Integer());
        delete value;
        char *name = Strings::concat(base, "[", number, "]");
        Strings::free(number);
        VeriIdDef *element = scope->FindLocal(name);
        Strings::free(name);
        const VeriModule *unit = element && element->IsInst() && !element->DimensionCount() ? element->GetInstantiatedUnit() : nullptr;
        return unit && unit->IsInterface() ? element : nullptr;
    }

    // The name in the elaborated units' names, or null when it stays as written; reached gets
    // what its last part denotes when the name is followed to its end. Quiet: no message.
    VeriName *Rewritten(const VeriSelectedName &node, Reached *reached, bool quiet = false) const
    {
        Array parts(4);
        if (!Parts(&node, &parts) || parts.Size() < 2) {
            FreeParts(&parts);
            return nullptr;
        }
        const unsigned count = parts.Size();
        VeriModule *unit = _unit;
        VeriName *name = nullptr;
        unsigned at = 0;
        // From a top: its instance is named after the unit that stands for it.
        const VeriScope *scope = unit->LocalScope();
        const char *first = static_cast<const char *>(parts.At(0));
        const VeriScope *block = nullptr;  // the scope the next parts are looked up in, when a block's
        for (unsigned i = _blocks.Size(); i-- > 0 && !block;)
            if (DeclaresPrefix(static_cast<const VeriScope *>(_blocks.At(i)), &parts)) block = static_cast<const VeriScope *>(_blocks.At(i));
        // A unit's name standing for its one instance here (a top of that name comes first;
        // in a type, intf.mp names the interface).
        if (const char *instance = !block && _sole && !_type_depth && !TopNamed(first) ? static_cast<const char *>(_sole->GetValue(first))
                                                                                       : nullptr) {
            Strings::free(static_cast<char *>(parts.At(0)));
            parts.Insert(0, Strings::dup(instance));
            first = static_cast<const char *>(parts.At(0));
        }
        if (!block && !DeclaresPrefix(scope, &parts)) {
            unsigned skip = 0;
            if (Strings::equal(first, "$root")) {
                name = new VeriKeyword(VERI_DOLLAR_ROOT);
                skip = 1;
            }
            VeriModule *top = skip < count ? TopNamed(static_cast<const char *>(parts.At(skip))) : nullptr;
            // An upward name by unit name: the copy that unit became.
            VeriModule *up = !top && !skip && _upward ? static_cast<VeriModule *>(_upward->GetValue(first)) : nullptr;
            if (up && !up->Name()) up = nullptr;
            if (up) {
                name = new VeriIdRef(Strings::dup(up->Name()));
                unit = up;
                at = 1;
            } else if (quiet || top) {
            } else if (skip && skip < count) {
                node.Error("'%s' is not declared under prefix '%s'", static_cast<const char *>(parts.At(skip)), "$root");
            } else if (const VeriModule *package = skip ? nullptr : PackageNamed(first)) {
                node.Error("incorrect hierarchical reference within package '%s'", package->Name());
                node.Info("use class scope resolution operator '::' instead of dot '.'");
            } else if (!ReportMissingInBlock(node, unit, scope, &parts, 0) && !ReportMissingElement(node, scope, &parts, 0) &&
                       !ReportUnexpandedBlock(node, unit, &parts, 0)) {
                ReportUndeclaredStart(node, first);
            }
            if (!top && !up) {
                delete name;
                FreeParts(&parts);
                return nullptr;
            }
            if (top) {
                name = name ? static_cast<VeriName *>(new VeriSelectedName(name, Strings::dup(top->Name())))
                            : new VeriIdRef(Strings::dup(top->Name()));
                unit = top;
                at = skip + 1;
            }
        }
        bool ok = true;
        const VeriIdDef *holder = nullptr;
        while (at < count && ok) {
            const VeriScope *own = block ? block : unit ? unit->LocalScope() : nullptr;
            // The longest group of parts the unit declares as one name.
            VeriIdDef *id = nullptr;
            unsigned last = at;
            char *found = nullptr;
            for (unsigned k = count; own && k-- > at && !id;) {
                char *group = nullptr;
                id = FindGroup(own, &parts, at, k, &group);
                if (id) {
                    last = k;
                    found = group;
                } else {
                    Strings::free(group);
                }
            }
            if (!id && block && name) {
                // Not a name of the block (a member of something it declares): kept as written.
                for (; at < count; at++) name = KeptPart(name, static_cast<const char *>(parts.At(at)));
                break;
            }
            if (!id) {
                // A part missing from an expanded generate block, or an element past the
                // elements an array was broken into.
                if (!quiet && !ReportMissingInBlock(node, unit, own, &parts, at) && !ReportMissingElement(node, own, &parts, at) &&
                    !block && !ReportUnexpandedBlock(node, unit, &parts, at))
                    ReportMissingInUnit(node, holder, own, &parts, at);
                ok = false;
                break;
            }
            char *group = found;
            if (name) {
                name = new VeriSelectedName(name, group);
            } else {
                name = new VeriIdRef(id);
                Strings::free(group);
            }
            at = last + 1;
            if (at >= count) {
                reached->target = id;
                reached->holder = holder;
                break;
            }
            holder = id;
            // Through a block into its scope.
            block = id->IsBlockId() ? id->ScopeOfDeclaredItem() : nullptr;
            if (block) continue;
            // Through an instance into the unit it uses; other names (members, modports)
            // keep the rest as written.
            VeriModule *next = id->IsInst() ? id->GetInstantiatedUnit() : nullptr;
            if (!next && !quiet && elab_util::HasNoMembers(id)) {
                char *member = Strings::dup(static_cast<const char *>(parts.At(at)));
                if (char *open = strchr(member, '[')) *open = 0;
                node.Error("'%s' is not declared under prefix '%s'", member, static_cast<const char *>(parts.At(last)));
                Strings::free(member);
                ok = false;
                break;
            }
            if (!next) {
                for (; at < count; at++) name = KeptPart(name, static_cast<const char *>(parts.At(at)));
                break;
            }
            unit = next;
        }
        FreeParts(&parts);
        if (!ok) {
            delete name;
            return nullptr;
        }
        char *before = node.PrettyPrintToString();
        char *after = name->PrettyPrintToString();
        const bool same = before && after && Strings::equal(before, after);
        Strings::free(before);
        Strings::free(after);
        if (same) {
            delete name;
            return nullptr;
        }
        return name;
    }

    // Parts from 'at' that lead into a generate block the scope holds expanded (it declares
    // names "g_sel.t", "g_sel.g[1].x", ...) but name nothing it declares: the name is a
    // downward one that cannot be bound, reported with the innermost block that has
    // declarations. False when no such block starts the parts (an upward name, say).
    static bool ReportMissingInBlock(const VeriSelectedName &node, const VeriModule *unit, const VeriScope *scope, const Array *parts,
                                     unsigned at)
    {
        if (!scope || at + 1 >= parts->Size()) return false;
        unsigned deepest = parts->Size();
        Array explicit_parts(parts->Size());
        for (unsigned k = at; k + 1 < parts->Size(); k++) {
            // An unnamed block's implicit name adds no prefix of its own.
            if (IsImplicitBlockName(static_cast<const char *>(parts->At(k)))) continue;
            explicit_parts.InsertLast(parts->At(k));
            char *block = JoinParts(&explicit_parts, 0, explicit_parts.Size() - 1);
            const size_t length = strlen(block);
            bool holds = false;
            MapIterator ids;
            for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
                const char *name = static_cast<const char *>(item->Key());
                if (name && !strncmp(name, block, length) && name[length] == '.') {
                    holds = true;
                    break;
                }
            }
            Strings::free(block);
            if (!holds) break;
            deepest = k;
        }
        if (deepest == parts->Size()) return false;
        unsigned missing = deepest + 1;
        while (missing + 1 < parts->Size() && IsImplicitBlockName(static_cast<const char *>(parts->At(missing)))) missing++;
        if (ReportInEmptyIteration(node, unit, parts, missing)) return true;
        char *block = JoinParts(parts, at, missing - 1);
        node.Error("'%s' is not declared under prefix '%s'", static_cast<const char *>(parts->At(missing)), block);
        Strings::free(block);
        return true;
    }

    // A part "u[5]" of an array whose elements are declared as "u[0]" ... but not this one;
    // a part "u[1]" of an array of several dimensions (elements "u[1][0]" ...) selects no
    // element, so the next part cannot be selected inside it.
    static bool ReportMissingElement(const VeriSelectedName &node, const VeriScope *scope, const Array *parts, unsigned at)
    {
        const char *part = static_cast<const char *>(parts->At(at));
        const char *open = part ? strchr(part, '[') : nullptr;
        if (!scope || !open || strchr(part, '.')) return false;
        const size_t length = (size_t)(open - part);
        const size_t whole = strlen(part);
        char *base = Strings::dup(part);
        base[length] = 0;
        bool elements = false;
        bool deeper = false;
        MapIterator ids;
        for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
            const char *name = static_cast<const char *>(item->Key());
            // Elements are instances or blocks (a wire named like one is none).
            const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
            const bool element = id && (id->IsInst() || id->IsBlockId());
            if (!element || !name || strncmp(name, part, length + 1) || strchr(name + length, '.')) continue;
            elements = true;
            if (!strncmp(name, part, whole) && name[whole] == '[') deeper = true;
            if (deeper) break;
        }
        const char *next = at + 1 < parts->Size() ? static_cast<const char *>(parts->At(at + 1)) : nullptr;
        if (deeper && next)
            node.Error("cannot select '%s' inside '%s' due to dimension mismatch", next, base);
        else if (elements)
            node.Error("element index %d of '%s' is out of bounds", atoi(open + 1), base);
        Strings::free(base);
        return elements;
    }

    // A part naming a generate block of the unit as analysed that expansion left out (a
    // branch not selected, an iteration not run, a block that declares nothing): nothing
    // of the elaborated unit answers to it, so the name cannot be written in its names.
    // Reported under the part before it (the instance), or alone when the name starts there.
    bool ReportUnexpandedBlock(const VeriSelectedName &node, VeriModule *unit, const Array *parts, unsigned at) const
    {
        const VeriScope *source = unit && _source_scope ? _source_scope(unit) : nullptr;
        const char *part = static_cast<const char *>(parts->At(at));
        if (!source || source == unit->LocalScope() || !part || strchr(part, '.')) return false;
        char *base = Strings::dup(part);
        if (char *open = strchr(base, '[')) *open = 0;
        // The constructs' own scopes (a loop's, a condition's) hold their blocks' names.
        const VeriIdDef *id = source->FindLocal(base);
        if (!id) id = source->FindInUnnamedChildScopes(base);
        Strings::free(base);
        if (!id || !id->IsBlockId()) return false;
        if (ReportInEmptyIteration(node, unit, parts, at)) {
        } else if (at)
            node.Error("'%s' is not declared under prefix '%s'", part, static_cast<const char *>(parts->At(at - 1)));
        else
            node.Error("'%s' is not declared", part);
        return true;
    }

    // A part naming a loop iteration that ran and made no name: the part after it (a block
    // of a branch that iteration did not choose) is what is missing.
    static bool ReportInEmptyIteration(const VeriSelectedName &node, const VeriModule *unit, const Array *parts, unsigned at)
    {
        const char *inner = at + 1 < parts->Size() ? static_cast<const char *>(parts->At(at + 1)) : nullptr;
        if (!inner || strchr(inner, '.') || !RanEmpty(unit, parts, at)) return false;
        char *name = Strings::dup(inner);
        if (char *open = strchr(name, '[')) *open = 0;
        node.Error("'%s' is not declared under prefix '%s'", name, static_cast<const char *>(parts->At(at)));
        Strings::free(name);
        return true;
    }

    // Expansion recorded the loop iteration ending at that part as run without making a name
    // (the path from some earlier part of the name, nested loops included).
    static bool RanEmpty(const VeriModule *unit, const Array *parts, unsigned at)
    {
        for (unsigned from = at + 1; unit && from-- > 0;)
            if (VeriGenerateElaborator::RanEmpty(unit, parts, from, at)) return true;
        return false;
    }

    // A first part that nothing declares: not the analysis (the name stayed unbound), not a
    // unit of the library, not the instances and units up any node of the unit.
    void ReportUndeclaredStart(const VeriSelectedName &node, const char *first) const
    {
        const VeriExpression *start = FirstPartOf(&node);
        if (!start || start->GetClassId() != ID_VeriIdRef || start->GetId() || !first || strchr(first, '.')) return;
        char *base = Strings::dup(first);
        if (char *open = strchr(base, '[')) *open = 0;
        VeriLibrary *library = _unit->GetLibrary();
        const bool known = !*base || (library && library->GetModule(base, 1, 0)) || IsImplicitBlockName(base) ||
                           !_starts_upward || _starts_upward(base);
        if (!known) node.Error("'%s' is not declared", base);
        Strings::free(base);
    }

    // A part that the unit an instance uses does not declare at all (u.nosuch, with or
    // without a select): the downward name cannot be bound. A part whose name the unit does
    // declare (an array kept whole, selected by element) is left to the checks above.
    static void ReportMissingInUnit(const VeriSelectedName &node, const VeriIdDef *instance, const VeriScope *scope,
                                    const Array *parts, unsigned at)
    {
        const char *part = static_cast<const char *>(parts->At(at));
        if (!instance || !instance->IsInst() || !scope || !at || !part || strchr(part, '.')) return;
        char *base = Strings::dup(part);
        if (char *open = strchr(base, '[')) *open = 0;
        if (!scope->FindLocal(base) && !IsImplicitBlockName(base))
            node.Error("'%s' is not declared under prefix '%s'", base, static_cast<const char *>(parts->At(at - 1)));
        Strings::free(base);
    }

    // The scope declares some group of the name's leading parts (a local start after all).
    static bool DeclaresPrefix(const VeriScope *scope, const Array *parts)
    {
        for (unsigned k = 0; scope && k < parts->Size(); k++) {
            char *group = nullptr;
            const bool found = FindGroup(scope, parts, 0, k, &group) != nullptr;
            Strings::free(group);
            if (found) return true;
        }
        return false;
    }

    // The package of that name in the unit's library (a dotted name into it should use '::').
    const VeriModule *PackageNamed(const char *name) const
    {
        VeriLibrary *library = _unit->GetLibrary();
        const VeriModule *unit = library && name ? library->GetModule(name, 1, 0) : nullptr;
        return unit && unit->IsPackage() && !unit->IsCompilationUnit() && unit->Name() ? unit : nullptr;
    }

    VeriModule *TopNamed(const char *name) const
    {
        for (unsigned i = 0; _tops && i < _tops->Size(); i++) {
            const VeriPseudoTreeNode *top = static_cast<const VeriPseudoTreeNode *>(_tops->At(i));
            if (top && top->GetUnit() && Strings::equal(VeriStaticElaborator::TopName(top), name)) return top->GetUnit();
        }
        return nullptr;
    }

    VeriModule *_unit;
    const Array *_tops;
    const Map *_upward;  // first part -> the copy an upward name by unit name reaches, or null
    const Map *_sole;    // first part (a unit's name) -> the name of its one instance here, or null
    SourceScopeOf _source_scope;
    StartsUpward _starts_upward;
    unsigned _type_depth = 0;  // type references the walk is inside
    Array _parents;
    Array _pending;
    Array _blocks;  // scopes of the generate blocks around the node visited
    Map _broken;  // scope -> names of the interface arrays it holds broken (Set)
};

// Dotted names in a package that start at a design unit: a package cannot name into the
// design below it.
class PackageNameCheck : public VeriVisitor {
public:
    PackageNameCheck(const VeriModule *package, const Array *tops) : _package(package), _tops(tops) {}
    void VisitSelectedName(VeriSelectedName &node) override
    {
        const VeriExpression *first = FirstPartOf(&node);
        const char *name = first && first != &node && first->GetClassId() == ID_VeriIdRef ? first->GetName() : nullptr;
        VeriScope *scope = _package->LocalScope();
        const VeriModule *unit = name && scope && !scope->Find(name) ? UnitNamed(name) : nullptr;
        if (!unit) {
            VeriVisitor::VisitSelectedName(node);
            return;
        }
        node.Error("hierarchical reference from package '%s' into %s '%s' is not allowed", _package->Name() ? _package->Name() : "",
                   VeriNode::PrintToken(unit->GetKeyword()), unit->Name() ? unit->Name() : "");
    }
    void VisitConst(VeriConst &) override {}
    void VisitAttributeInstance(VeriAttributeInstance &) override {}

private:
    // A top of the design, or a unit of the package's library that is no package or interface.
    const VeriModule *UnitNamed(const char *name) const
    {
        for (unsigned i = 0; _tops && i < _tops->Size(); i++) {
            const VeriPseudoTreeNode *top = static_cast<const VeriPseudoTreeNode *>(_tops->At(i));
            const VeriModule *unit = top ? top->GetUnit() : nullptr;
            if (!unit || !Strings::equal(VeriStaticElaborator::TopName(top), name)) continue;
            return unit->IsPackage() || unit->IsInterface() ? nullptr : unit;
        }
        VeriLibrary *library = _package->GetLibrary();
        const VeriModule *unit = library ? library->GetModule(name, 1, 0) : nullptr;
        return unit && !unit->IsPackage() && !unit->IsInterface() ? unit : nullptr;
    }

    const VeriModule *_package;
    const Array *_tops;
};

// Whether a unit holds what the hierarchical-name pass acts on, or what its elaboration makes
// into that: a dotted name, a select of one element (a broken interface array's element is
// named so), an instance array (arrays break into elements, their connections into such
// selects) or an instance of a unit whose ports have defaults (they become connections).
class DottedNameCandidates : public VeriVisitor {
public:
    unsigned found = 0;
    void VisitSelectedName(VeriSelectedName &) override { found = 1; }
    void VisitIndexedId(VeriIndexedId &node) override
    {
        const VeriExpression *index = node.GetDimensions();
        if (!index || !index->IsRange()) found = 1;
        if (!found) VeriVisitor::VisitIndexedId(node);
    }
    void VisitInstId(VeriInstId &node) override
    {
        if (node.DimensionCount() || node.GetDimensions() || PortsWithDefaults(node.GetInstantiatedUnit())) found = 1;
        if (!found) VeriVisitor::VisitInstId(node);
    }

private:
    // A unit not found counts as one with defaults.
    static unsigned PortsWithDefaults(const VeriModule *unit)
    {
        if (!unit) return 1;
        const Array *ports = unit->GetPorts();
        for (unsigned i = 0; ports && i < ports->Size(); i++) {
            const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
            if (port && port->GetInitialValue()) return 1;
        }
        return 0;
    }
};

// Whether a library holds a package that is no compilation unit.
unsigned LibrariesHoldPackage()
{
    MapIterator libraries;
    for (libraries.First(veri_file::GetLibraryTable()); MapItem *item = libraries.Item(); libraries.Next()) {
        const VeriLibrary *library = static_cast<const VeriLibrary *>(item->Value());
        const Map *units = library ? library->GetModuleTable() : nullptr;
        MapIterator iter;
        for (iter.First(units); MapItem *entry = iter.Item(); iter.Next()) {
            const VeriModule *unit = static_cast<const VeriModule *>(entry->Value());
            if (unit && unit->IsPackage() && !unit->IsCompilationUnit()) return 1;
        }
    }
    return 0;
}

} // namespace

unsigned VeriStaticElaborator::HoldsDottedNames(VeriModule *unit)
{
    // An interface port (a generic one is typed by the interface and modport bound to it)
    // or a port of a named type.
    const Array *ports = unit->GetPorts();
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        const VeriDataType *type = port ? port->GetDataType() : nullptr;
        if (port && (elab_interface::IsInterfacePort(port) || (type && type->GetTypeName()))) return 1;
    }
    DottedNameCandidates scan;
    unit->Accept(scan);
    return scan.found;
}

void VeriStaticElaborator::BindHierarchicalNames(const Array &units)
{
    // Only a dotted name, or a constant select of an interface array broken into elements,
    // is written anew: without any dotted name nor interface read there is none.
    const bool may_rewrite = VeriSelectedName::AnyMade() || VeriInterface::AnyMade();
    for (unsigned i = 0; may_rewrite && i < units.Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(i));
        if (!unit || unit->IsPrimitive()) continue;
        // A copy whose unit holds no dotted name nor anything that becomes one has none.
        if (!CopyMayHold(unit, kDottedNames, HoldsDottedNames)) continue;
        // Upward names by unit name that every node of the unit resolves to one copy.
        Map upward(STRING_HASH, 2);
        const Set *nodes = _mod_map_tab ? static_cast<const Set *>(_mod_map_tab->GetValue(unit)) : nullptr;
        const Array *firsts = nodes && nodes->Size() ? UpwardNamesOf(BaseOf(unit)) : nullptr;
        for (unsigned f = 0; firsts && f < firsts->Size(); f++) {
            const char *first = static_cast<const char *>(firsts->At(f));
            VeriModule *target = nullptr;
            bool agreed = true;
            SetIterator iter;
            for (iter.First(nodes); SetItem *item = iter.Item(); iter.Next()) {
                VeriModule *reached = UpwardUnit(static_cast<const VeriPseudoTreeNode *>(item->Key()), first, 0);
                if (!reached || (target && reached != target)) agreed = false;
                target = reached;
                if (!agreed) break;
            }
            if (agreed && target) upward.Insert(first, target);
        }
        // A downward name by unit name (`m.x`) names the one instance of that unit the unit
        // holds; with several it stays as written.
        Map sole(STRING_HASH, 2);
        const VeriScope *scope = unit->LocalScope();
        for (unsigned f = 0; scope && firsts && f < firsts->Size(); f++) {
            const char *first = static_cast<const char *>(firsts->At(f));
            if (upward.GetValue(first)) continue;
            const VeriIdDef *found = nullptr;
            unsigned instances = 0;
            MapIterator ids;
            for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
                const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
                VeriModule *child = id && id->IsInst() ? id->GetInstantiatedUnit() : nullptr;
                VeriModule *base = child ? BaseOf(child) : nullptr;
                if (!base || !Strings::equal(base->Name(), first)) continue;
                found = id;
                instances++;
            }
            if (instances == 1 && found->Name()) sole.Insert(first, found->Name());
        }
        auto source_scope = [this](VeriModule *of) -> const VeriScope * {
            VeriModule *source = Pristine(BaseOf(of));
            return source ? source->LocalScope() : nullptr;
        };
        auto starts_upward = [this, nodes](const char *first) -> bool {
            if (!nodes || !nodes->Size()) return true;
            const size_t length = strlen(first);
            SetIterator iter;
            for (iter.First(nodes); SetItem *item = iter.Item(); iter.Next()) {
                for (const VeriPseudoTreeNode *n = static_cast<const VeriPseudoTreeNode *>(item->Key()); n; n = n->GetParent()) {
                    if (n->GetName() && Strings::equal(n->GetName(), first)) return true;
                    if (!n->GetParent() && Strings::equal(TopName(n), first)) return true;
                    VeriModule *at = n->GetUnit();
                    if (!at) return true;  // a VHDL node: its names are not looked into
                    const VeriModule *at_base = BaseOf(at);
                    if ((at->Name() && Strings::equal(at->Name(), first)) || (at_base && at_base->Name() && Strings::equal(at_base->Name(), first)))
                        return true;
                    const VeriScope *at_scope = at->LocalScope();
                    if (!at_scope || at_scope->FindLocal(first)) return true;
                    // Expanded generate blocks and arrays declare "g.x", "g[0]".
                    MapIterator ids;
                    for (ids.First(at_scope->GetDeclarations()); MapItem *id = ids.Item(); ids.Next()) {
                        const char *declared = static_cast<const char *>(id->Key());
                        if (declared && !strncmp(declared, first, length) && (declared[length] == '.' || declared[length] == '['))
                            return true;
                    }
                }
            }
            return false;
        };
        HierNameBinder binder(unit, _top_nodes, upward.Size() ? &upward : nullptr, sole.Size() ? &sole : nullptr, source_scope,
                              starts_upward);
        Array *items = unit->GetItems();
        for (unsigned k = 0; items && k < items->Size(); k++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(k));
            if (item) item->Accept(binder);
        }
        binder.Apply();
    }
    // Without a package in a library no name names one.
    if (!LibrariesHoldPackage()) return;
    // Copies whose unit names no package add none.
    Array naming(units.Size() ? units.Size() : 1);
    for (unsigned i = 0; i < units.Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(i));
        if (unit && CopyMayHold(unit, kPackageUses, NamesPackages)) naming.InsertLast(unit);
    }
    Array packages(4);
    GetUsedPackages(&naming, &packages);
    for (unsigned i = 0; i < packages.Size(); i++) {
        VeriModule *package = static_cast<VeriModule *>(packages.At(i));
        if (!package || package->IsCompilationUnit()) continue;
        PackageNameCheck check(package, _top_nodes);
        Array *items = package->GetItems();
        for (unsigned k = 0; items && k < items->Size(); k++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(k));
            if (item) item->Accept(check);
        }
    }
}

// ---- Task names left to an upward search ----

namespace {

// The simple names in the arguments of a system task enable that analysis left undeclared.
// Dotted and scoped names are bound elsewhere and are passed over whole.
class UndeclaredArgumentNames : public VeriVisitor {
public:
    explicit UndeclaredArgumentNames(Array &names) : _names(names) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        const char *text = node.GetName();
        // Keywords (this, super) are checked where they are elaborated.
        if (node.GetClassId() == ID_VeriIdRef && text && *text && !node.GetId() && !VeriNode::GetClassMethodId(text))
            _names.InsertLast(&node);
    }
    void VisitSelectedName(VeriSelectedName &) override {}
    void VisitScopeName(VeriScopeName &) override {}
    void VisitConst(VeriConst &) override {}

private:
    Array &_names;
};

// The names of task enables, function calls, disable statements and system task arguments
// that analysis left undeclared, for a search up the instance tree (dotted names are bound
// elsewhere). Classes, covergroups, checkers, nested units, sequences, properties, random
// sequences, subprograms declared out of their block and the constraints of randomize calls
// resolve their names their own way and are passed over.
class UndeclaredTaskNames : public VeriVisitor {
public:
    explicit UndeclaredTaskNames(unsigned arguments) : _arguments(arguments) {}
    Array names{2};  // the VeriIdRef nodes, in item order
    void VisitTaskEnable(VeriTaskEnable &node) override
    {
        const VeriName *name = _arguments ? nullptr : node.GetTaskName();
        const char *text = name && name->GetClassId() == ID_VeriIdRef ? name->GetName() : nullptr;
        if (text && *text && !name->GetId() && !VeriNode::GetClassMethodId(text))
            names.InsertLast(const_cast<VeriName *>(name));
        VeriVisitor::VisitTaskEnable(node);
    }
    // A function called by a simple name is searched alike; built-in methods and class
    // methods called without a prefix are no such names.
    void VisitFunctionCall(VeriFunctionCall &node) override
    {
        const VeriExpression *name = _arguments ? nullptr : node.GetPrefix();
        const char *text = name && name->GetClassId() == ID_VeriIdRef ? name->GetName() : nullptr;
        if (text && *text && !name->GetId() && !node.GetFunctionType() && !VeriNode::GetClassMethodId(text))
            names.InsertLast(const_cast<VeriName *>(static_cast<const VeriName *>(name)));
        VeriVisitor::VisitFunctionCall(node);
    }
    // A disabled name is searched the same way: a task or a block of a unit above.
    void VisitDisable(VeriDisable &node) override
    {
        const VeriName *name = _arguments ? nullptr : node.GetTaskBlockName();
        const char *text = name && name->GetClassId() == ID_VeriIdRef ? name->GetName() : nullptr;
        if (text && *text && !name->GetId()) names.InsertLast(const_cast<VeriName *>(name));
    }
    void VisitSystemTaskEnable(VeriSystemTaskEnable &node) override
    {
        if (!_arguments) return;
        UndeclaredArgumentNames collect(names);
        const Array *args = node.GetArguments();
        for (unsigned i = 0; args && i < args->Size(); i++)
            if (VeriTreeNode *arg = static_cast<VeriTreeNode *>(args->At(i))) arg->Accept(collect);
    }
    void VisitTaskDecl(VeriTaskDecl &node) override
    {
        if (IsSimpleName(node.GetSubprogramName())) VeriVisitor::VisitTaskDecl(node);
    }
    void VisitFunctionDecl(VeriFunctionDecl &node) override
    {
        if (IsSimpleName(node.GetSubprogramName())) VeriVisitor::VisitFunctionDecl(node);
    }
    void VisitClass(VeriClass &) override {}
    void VisitCovergroup(VeriCovergroup &) override {}
    void VisitInlineConstraint(VeriInlineConstraint &) override {}
    void VisitInlineConstraintStmt(VeriInlineConstraintStmt &) override {}
    void VisitChecker(VeriChecker &) override {}
    void VisitModule(VeriModule &) override {}
    void VisitSequenceDecl(VeriSequenceDecl &) override {}
    void VisitPropertyDecl(VeriPropertyDecl &) override {}
    void VisitRandsequence(VeriRandsequence &) override {}
    void VisitConst(VeriConst &) override {}
    void VisitAttributeInstance(VeriAttributeInstance &) override {}
    // The values and actuals of an instantiation are expressions: no task is called there.
    void VisitModuleInstantiation(VeriModuleInstantiation &) override {}

private:
    static bool IsSimpleName(const VeriName *name) { return !name || name->GetClassId() == ID_VeriIdRef; }
    unsigned _arguments;
};

// The identifier of the name that the scope or a scope within it (a generate block the
// instance may sit in) declares, the first found; variables that are not subprograms are
// passed over on request.
const VeriIdDef *DeclaredWithin(const VeriScope *scope, const char *name, unsigned depth, bool skip_variables)
{
    if (!scope || depth > 256) return nullptr;
    const VeriIdDef *id = scope->FindLocal(name);
    if (id && !(skip_variables && id->IsVar() && !id->IsFunction() && !id->IsTask())) return id;
    SetIterator iter;
    for (iter.First(scope->GetChildren()); SetItem *item = iter.Item(); iter.Next())
        if ((id = DeclaredWithin(static_cast<const VeriScope *>(item->Key()), name, depth + 1, skip_variables))) return id;
    return nullptr;
}

// Whether an import of the scope (of the name, or by wildcard) takes the name from a package
// that makes it available: declares it or exports it (a chain of exports; a wildcard
// candidate the package never refers to is not exported by `export *::*`).
bool ImportedFrom(const VeriScope *scope, const char *name)
{
    if (!scope) return false;
    MapIterator iter;
    for (iter.First(scope->GetImports()); MapItem *item = iter.Item(); iter.Next()) {
        VeriScope *package = static_cast<VeriScope *>(const_cast<void *>(item->Key()));
        const Map *names = static_cast<const Map *>(item->Value());
        if (!package || package == scope || !names || (!names->GetItem(name) && !names->GetItem("*"))) continue;
        if (package->FindForImport(name, nullptr, 0)) return true;
    }
    return false;
}

// Whether the unit's own scopes declare the name: its scope and those around it, with
// their imports and the imports of the unit's extern declaration.
bool DeclaredInUnit(VeriScope *scope, const VeriModule *base, const char *name)
{
    if (!scope) return false;
    if (scope->Find(name)) return true;
    for (const VeriScope *s = scope; s; s = s->Upper())
        if (ImportedFrom(s, name)) return true;
    const VeriIdDef *id = base ? base->GetId() : nullptr;
    const VeriModule *header = id ? id->FindExternDeclaration() : nullptr;
    VeriScope *outer = header && header != base ? header->LocalScope() : nullptr;
    return outer && (outer->Find(name) || ImportedFrom(outer, name));
}

} // namespace

void VeriStaticElaborator::CheckUpwardTaskNames(unsigned arguments, const Array &units)
{
    Set checked(POINTER_HASH, 8);  // base units whose task names were looked for
    Array unknown(2);               // the names no node finds, once each
    const bool upward_variables = RuntimeVariables::GetInt("veri_allow_var_ref_in_system_task_from_hierarchical_parent") != 0;
    for (unsigned i = 0; i < units.Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(i));
        VeriModule *base = unit && !unit->IsPrimitive() && !unit->IsCompilationUnit() ? BaseOf(unit) : nullptr;
        if (!base || checked.Get(base)) continue;
        checked.Insert(base);
        VeriModule *source = Pristine(base);
        UndeclaredTaskNames collect(arguments);
        Array *items = source ? source->GetItems() : nullptr;
        for (unsigned k = 0; items && k < items->Size(); k++)
            if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(k))) item->Accept(collect);
        if (!collect.names.Size()) continue;
        // Every node of every copy of the unit searches up its path: the unit's own scopes
        // outward, the scopes of the units above and the scopes within them.
        Array nodes(4);
        for (unsigned u = 0; u < units.Size(); u++) {
            VeriModule *copy = static_cast<VeriModule *>(units.At(u));
            const Set *of = copy && BaseOf(copy) == base && _mod_map_tab ? static_cast<const Set *>(_mod_map_tab->GetValue(copy)) : nullptr;
            SetIterator iter;
            for (iter.First(of); SetItem *item = iter.Item(); iter.Next()) nodes.InsertLast(item->Key());
        }
        for (unsigned n = 0; n < collect.names.Size(); n++) {
            VeriName *ref = static_cast<VeriName *>(collect.names.At(n));
            const char *name = ref->GetName();
            // A system task argument may also name a design unit (a scope of $dumpvars), or
            // something in a block of its own unit (a specparam of a specify block).
            const bool argument = arguments != 0;
            if (argument && veri_file::GetModuleFromAnyLibrary(name, 1, 0)) continue;
            bool everywhere = nodes.Size() > 0;
            for (unsigned k = 0; everywhere && k < nodes.Size(); k++) {
                const VeriPseudoTreeNode *start = static_cast<const VeriPseudoTreeNode *>(nodes.At(k));
                bool found = false;
                for (const VeriPseudoTreeNode *at = start; at && !found; at = at->GetParent()) {
                    VeriModule *held = at->GetUnit();
                    VeriScope *scope = held ? held->LocalScope() : nullptr;
                    // A variable of a unit above counts for a system task argument only on request.
                    found = scope && (at == start ? DeclaredInUnit(scope, base, name) || (argument && DeclaredWithin(scope, name, 0, false))
                                                  : DeclaredWithin(scope, name, 0, argument && !upward_variables) != nullptr);
                }
                everywhere = found;
            }
            if (!everywhere && nodes.Size()) unknown.InsertLast(ref);
        }
    }
    for (unsigned i = 0; i < unknown.Size(); i++) {
        const VeriName *ref = static_cast<const VeriName *>(unknown.At(i));
        ref->Error("'%s' is not declared", ref->GetName());
    }
}

// ---- Upward names by unit name ----

const Array *VeriStaticElaborator::UpwardNamesOf(VeriModule *base)
{
    if (!base) return nullptr;
    if (!_upward_names) _upward_names = new Map(POINTER_HASH, 8);
    if (const Array *known = static_cast<const Array *>(_upward_names->GetValue(base))) return known;
    VeriModule *source = Pristine(base);
    Array *names = new Array(2);
    UpwardFirstParts collect(source->LocalScope(), names);
    // Without any dotted name made there is none to collect.
    Array *items = VeriSelectedName::AnyMade() ? source->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item) item->Accept(collect);
    }
    _upward_names->Insert(base, names);
    return names;
}

VeriModule *VeriStaticElaborator::UpwardUnit(const VeriPseudoTreeNode *node, const char *first, unsigned from_parent) const
{
    for (const VeriPseudoTreeNode *n = node; n && first; n = n->GetParent()) {
        VeriModule *unit = n->GetUnit();
        const VeriScope *scope = unit ? unit->LocalScope() : nullptr;
        if ((n != node || from_parent) && scope && scope->FindLocal(first)) return nullptr;
        // A top is named the binder's own way.
        if (!n->GetParent()) return nullptr;
        if (n->GetName() && Strings::equal(n->GetName(), first)) return nullptr;
        VeriModule *base = unit ? BaseOf(unit) : nullptr;
        if (base && base->Name() && Strings::equal(base->Name(), first)) return unit;
    }
    return nullptr;
}

char *VeriStaticElaborator::UpwardNamesText(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModule *base)
{
    // Interfaces may be told to share one unit whatever their upward names reach.
    if (base && base->IsInterface() && RuntimeVariables::GetInt("veri_do_not_copy_interfaces_for_hier_ids")) return nullptr;
    const Array *firsts = parent ? UpwardNamesOf(base) : nullptr;
    char *text = nullptr;
    for (unsigned i = 0; firsts && i < firsts->Size(); i++) {
        const char *first = static_cast<const char *>(firsts->At(i));
        // Names of the instance itself follow its own copy.
        if ((instance && Strings::equal(instance->Name(), first)) || Strings::equal(base->Name(), first)) continue;
        const VeriModule *reached = UpwardUnit(parent, first, 1);
        if (!reached || !reached->Name() || Strings::equal(reached->Name(), first)) continue;
        char *longer = Strings::concat(text ? text : "", first, "=", reached->Name(), ";");
        Strings::free(text);
        text = longer;
    }
    return text;
}
