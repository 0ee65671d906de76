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

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

namespace {

// The parts of a dotted name, outermost first ("u[1]" for a constant element select); false
// for a name of another form.
bool Parts(const VeriExpression *name, Array *parts)
{
    Array reversed(4);
    const VeriExpression *node = name;
    bool ok = true;
    while (node && ok) {
        if (node->IsIndexedId()) {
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

char *JoinParts(const Array *parts, unsigned from, unsigned to)
{
    Array range(to >= from ? to - from + 1 : 1);
    for (unsigned i = from; i <= to; i++) range.InsertLast(parts->At(i));
    char *text = Strings::join(&range, 0, ".");
    return text ? text : Strings::dup("");
}

void FreeParts(Array *parts)
{
    for (unsigned i = 0; i < parts->Size(); i++) Strings::free(static_cast<char *>(parts->At(i)));
    parts->Reset();
}

class HierNameBinder : public VeriVisitor {
public:
    HierNameBinder(VeriModule *unit, const Array *tops) : _unit(unit), _tops(tops), _parents(16), _pending(4), _blocks(4) {}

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
        VeriName *written = parent ? Rewritten(node) : nullptr;
        if (!written) return;
        _pending.InsertLast(parent);
        _pending.InsertLast(&node);
        _pending.InsertLast(written);
    }
    // Generate blocks kept as blocks (scoped expansion) declare their own names: a name
    // written inside one starts at the innermost block that declares its first part.
    void VisitGenerateBlock(VeriGenerateBlock &node) override
    {
        _blocks.InsertLast(node.LocalScope());
        VeriVisitor::VisitGenerateBlock(node);
        _blocks.RemoveLast();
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
    // The name in the elaborated units' names, or null when it stays as written.
    VeriName *Rewritten(const VeriSelectedName &node) const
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
        if (!block && !DeclaresPrefix(scope, &parts)) {
            unsigned skip = 0;
            if (Strings::equal(first, "$root")) {
                name = new VeriKeyword(VERI_DOLLAR_ROOT);
                skip = 1;
            }
            VeriModule *top = skip < count ? TopNamed(static_cast<const char *>(parts.At(skip))) : nullptr;
            if (!top && skip && skip < count)
                node.Error("'%s' is not declared under prefix '%s'", static_cast<const char *>(parts.At(skip)), "$root");
            else if (!top)
                ReportMissingElement(node, scope, first);
            if (!top) {
                delete name;
                FreeParts(&parts);
                return nullptr;
            }
            name = name ? static_cast<VeriName *>(new VeriSelectedName(name, Strings::dup(top->Name()))) : new VeriIdRef(Strings::dup(top->Name()));
            unit = top;
            at = skip + 1;
        }
        bool ok = true;
        while (at < count && ok) {
            const VeriScope *own = block ? block : unit ? unit->LocalScope() : nullptr;
            // The longest group of parts the unit declares as one name.
            VeriIdDef *id = nullptr;
            unsigned last = at;
            for (unsigned k = count; own && k-- > at && !id;) {
                char *group = JoinParts(&parts, at, k);
                id = own->FindLocal(group);
                Strings::free(group);
                if (id) last = k;
            }
            if (!id && block && name) {
                // Not a name of the block (a member of something it declares): kept as written.
                for (; at < count; at++) name = new VeriSelectedName(name, Strings::dup(static_cast<const char *>(parts.At(at))));
                break;
            }
            if (!id) {
                // An element past the elements an array was broken into.
                ReportMissingElement(node, own, static_cast<const char *>(parts.At(at)));
                ok = false;
                break;
            }
            char *group = JoinParts(&parts, at, last);
            if (name) {
                name = new VeriSelectedName(name, group);
            } else {
                name = new VeriIdRef(id);
                Strings::free(group);
            }
            at = last + 1;
            if (at >= count) break;
            // Through a block into its scope.
            block = id->IsBlockId() ? id->ScopeOfDeclaredItem() : nullptr;
            if (block) continue;
            // Through an instance into the unit it uses; other names (members, modports)
            // keep the rest as written.
            VeriModule *next = id->IsInst() ? id->GetInstantiatedUnit() : nullptr;
            if (!next) {
                for (; at < count; at++) name = new VeriSelectedName(name, Strings::dup(static_cast<const char *>(parts.At(at))));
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

    // A part "u[5]" of an array whose elements are declared as "u[0]" ... but not this one.
    static void ReportMissingElement(const VeriSelectedName &node, const VeriScope *scope, const char *part)
    {
        const char *open = part ? strchr(part, '[') : nullptr;
        if (!scope || !open || strchr(part, '.')) return;
        const size_t length = (size_t)(open - part);
        char *base = Strings::dup(part);
        base[length] = 0;
        bool elements = false;
        MapIterator ids;
        for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
            const char *name = static_cast<const char *>(item->Key());
            if (name && !strncmp(name, part, length + 1) && !strchr(name + length, '.')) elements = true;
            if (elements) break;
        }
        if (elements) node.Error("element index %d of '%s' is out of bounds", atoi(open + 1), base);
        Strings::free(base);
    }

    // The scope declares some group of the name's leading parts (a local start after all).
    static bool DeclaresPrefix(const VeriScope *scope, const Array *parts)
    {
        for (unsigned k = 0; scope && k < parts->Size(); k++) {
            char *group = JoinParts(parts, 0, k);
            const bool found = scope->FindLocal(group) != nullptr;
            Strings::free(group);
            if (found) return true;
        }
        return false;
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
    Array _parents;
    Array _pending;
    Array _blocks;  // scopes of the generate blocks around the node visited
};

} // namespace

void VeriStaticElaborator::BindHierarchicalNames()
{
    Array units(8);
    GetDesignUnits(&units);
    for (unsigned i = 0; i < units.Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(i));
        if (!unit || unit->IsPrimitive()) continue;
        HierNameBinder binder(unit, _top_nodes);
        Array *items = unit->GetItems();
        for (unsigned k = 0; items && k < items->Size(); k++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(k));
            if (item) item->Accept(binder);
        }
        binder.Apply();
    }
}
