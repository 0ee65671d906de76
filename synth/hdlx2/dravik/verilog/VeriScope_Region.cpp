// Scopes: the checks made when a region is complete (bodies that never came, forward
// typedefs never completed), the constraint cache, the implicit Verilog-AMS parameters and
// the clearing of what elaboration left in a scope tree.
#include "VeriScope.h"

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

// Falls back to an empty string, so the %s in the messages below never receives a null pointer.
const char *NameOf(const VeriIdDef *id) { return id && id->Name() ? id->Name() : ""; }

// A forward typedef completed by a class or covergroup may have no data type; the item it leads to
// shows that it is complete.
unsigned IsClassOrCovergroup(const VeriModuleItem *item) { return item && (item->IsClass() || item->IsCovergroup()); }

// A class's own scope: its owner is the class's type identifier (whose declaration is not
// built yet while the scope closes). Only a class scope of those owned by type identifiers
// may declare a class.
unsigned IsClassScope(const VeriScope *scope)
{
    const VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    return owner && owner->GetClassId() == ID_VeriTypeId;
}

} // namespace

// ---- End of region ----

void VeriScope::CheckIncompleteDeclarations()
{
    // Without a declaration map there is nothing to check.
    if (!_declarations) return;
    MapIterator iter;
    for (iter.First(_declarations); MapItem *entry = iter.Item(); iter.Next()) {
        VeriIdDef *d = static_cast<VeriIdDef *>(entry->Value());
        if (!d) continue;
        VeriModuleItem *item = d->GetModuleItem();
        VeriScope *item_scope = item ? item->LocalScope() : nullptr;
        // An id that still leads to its export DPI declaration has not been given a body.
        if ((d->IsFunction() || d->IsTask()) && item && item->IsDPIDecl() && item->GetDPIKind() == VERI_EXPORT) {
            // Only a declaration whose own scope lies directly in this one is reported, so an id
            // that leads to a declaration made elsewhere gives no error here.
            if (item_scope && item_scope->Upper() == this)
                d->Error("body of '%s' was not found in the scope where export DPI is declared", NameOf(d));
            // Reported or not, an export declaration is done here and does not reach the class and
            // typedef checks.
            continue;
        }
        // A nested class is checked with its outermost class: the bodies of its methods
        // (outer::inner::m) come after the outer class closes.
        if (item && item->IsClass() && item_scope && !IsClassScope(this)) item_scope->CheckExternMethodBodies();
        // What passes is a forward typedef that still has no data type. An id that also counts as
        // a parameter is left out.
        if (!d->IsTypeParam() || d->IsParam() || !d->IsForwardTypedef() || d->GetEffectiveDataType()) continue;
        if (IsClassOrCovergroup(item)) continue;
        // The lookup starts in the enclosing scope, because the local entry is the incomplete one
        // itself. With 'typedef T;' in an inner scope and a full T outside, f is the outer T.
        VeriIdDef *f = _upper ? _upper->Find(d->Name()) : nullptr;
        if (f && (f->GetEffectiveDataType() || IsClassOrCovergroup(f->GetModuleItem()))) {
            d->Error("forward typedef '%s' is already fully defined", NameOf(d));
            f->Info("'%s' is declared here", NameOf(f));
            // The type stays owned by the outer declaration.
            d->SetDataType(f->GetEffectiveDataType());
        } else {
            // Reached when the name is unknown outside, and also when the outer declaration is
            // itself still incomplete.
            d->Error("forward typedef '%s' was not defined in the scope where it is declared", NameOf(d));
        }
    }
}

// Walks the items of the class that owns this scope and reports each extern prototype that got no
// body. Nested classes are handled by recursion, so one call on the outermost class covers them
// all.
void VeriScope::CheckExternMethodBodies()
{
    const VeriModuleItem *class_item = _owner ? _owner->GetModuleItem() : nullptr;
    // A scope that belongs to no class is left alone, so the caller need not test the owner first.
    if (!class_item || !class_item->IsClass()) return;
    const Array *items = class_item->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *c = static_cast<VeriModuleItem *>(items->At(i));
        if (!c) continue;
        if (c->IsClass()) {
            if (VeriScope *nested = c->LocalScope()) nested->CheckExternMethodBodies();
            continue;
        }
        VeriIdDef *m = c->GetId();
        // Items without an id or without the extern qualifier promise no later body.
        if (!m || !c->GetQualifier(VERI_EXTERN)) continue;
        if (c->IsTaskDecl() || c->IsFunctionDecl()) {
            // Still pointing at its prototype: no body came.
            const VeriModuleItem *p = m->GetModuleItem();
            // The id is asked for its current item instead of using c, because a body given later
            // makes the id lead elsewhere. The parent test accepts only a prototype whose scope
            // lies directly in this class.
            const VeriScope *t = p ? p->LocalScope() : nullptr;
            if (p && p->GetQualifier(VERI_EXTERN) && t && t->Upper() == this)
                m->Error("body of extern method '%s' is never defined", NameOf(m));
        } else if (c->IsConstraintDecl()) {
            // For constraints the id itself records that a block came, so its item is not
            // compared.
            if (!m->HasConstraintBlock())
                m->Error("constraint block is never defined for explicit constraint prototype '%s'", NameOf(m));
        }
    }
}

// ---- Constraint cache ----

void VeriScope::AddToConstraintCache(const void *node, Array *constraints)
{
    // On success the cache owns the array, and DeleteConstraintCache frees it later.
    if (!node || !constraints) return;
    // Reads go through Seen(), which needs no test of _rare; Own() is called only when there is
    // something to store. Keys are compared by address.
    if (!Seen().constraint_cache) Own().constraint_cache = new Map(POINTER_HASH, 2);
    // The first array of a node stays; a second one would be owned by nobody.
    if (!Seen().constraint_cache->Insert(node, constraints)) VeriNode::DeleteNodeArray(constraints);
}

// The nearest scope that has a cache decides, even when it does not know the node: the search then
// ends with null and does not go on outward. The array found still belongs to the cache.
Array *VeriScope::FindInConstraintCache(const void *node) const
{
    if (!node) return nullptr;
    for (const VeriScope *s = this; s; s = s->_upper) {
        if (!s->Seen().constraint_cache) continue;
        return static_cast<Array *>(s->Seen().constraint_cache->GetValue(node));
    }
    return nullptr;
}

// Frees the arrays first, since the map holds them only as plain pointers, and then the map. The
// cleared pointer makes a second call return at once.
void VeriScope::DeleteConstraintCache()
{
    if (!Seen().constraint_cache) return;
    MapIterator iter;
    for (iter.First(Seen().constraint_cache); MapItem *item = iter.Item(); iter.Next())
        VeriNode::DeleteNodeArray(static_cast<Array *>(item->Value()));
    delete Seen().constraint_cache;
    if (_rare) _rare->constraint_cache = nullptr;
}

// Scopes below this one on a work list: nesting may be deep.
void VeriScope::DeleteAllConstraintCaches()
{
    Array pending(4);
    pending.InsertLast(this);
    while (pending.Size()) {
        // Taking from the end makes the list a stack: the children of the scope handled last come
        // next.
        VeriScope *s = static_cast<VeriScope *>(pending.RemoveLast());
        s->DeleteConstraintCache();
        SetIterator iter;
        for (iter.First(s->_children); SetItem *item = iter.Item(); iter.Next()) pending.InsertLast(item->Key());
    }
}

// Forgets the caches of the tree but frees neither maps nor arrays, unlike
// DeleteAllConstraintCaches, so arrays handed out earlier stay valid.
void VeriScope::ResetConstraintCaches(unsigned skip_generate)
{
    Array pending(4);
    pending.InsertLast(this);
    while (pending.Size()) {
        VeriScope *s = static_cast<VeriScope *>(pending.RemoveLast());
        if (s->_rare) s->_rare->constraint_cache = nullptr;
        SetIterator iter;
        for (iter.First(s->_children); SetItem *item = iter.Item(); iter.Next()) {
            VeriScope *c = static_cast<VeriScope *>(item->Key());
            // A skipped scope is not put on the list, so everything below it keeps its caches too.
            // The starting scope is not tested for the flag.
            if (skip_generate && (c->_flags & (1u << 1))) continue;
            pending.InsertLast(c);
        }
    }
}

namespace {
// One list for all scope trees, created by the first cache retired and null while nothing waits.
Array *s_retired_caches = nullptr;
} // namespace

// Takes the caches out of the tree but keeps them alive in s_retired_caches. Arrays obtained from
// them stay usable until FreeRetiredConstraintCaches runs, while new lookups no longer find them.
void VeriScope::RetireConstraintCaches()
{
    Array pending(4);
    pending.InsertLast(this);
    while (pending.Size()) {
        VeriScope *s = static_cast<VeriScope *>(pending.RemoveLast());
        if (s->_rare && s->_rare->constraint_cache) {
            if (!s_retired_caches) s_retired_caches = new Array(4);
            s_retired_caches->InsertLast(s->_rare->constraint_cache);
            // Clearing the pointer hands the map over to the list; a cache left in both places
            // would be deleted twice.
            s->_rare->constraint_cache = nullptr;
        }
        SetIterator iter;
        for (iter.First(s->_children); SetItem *item = iter.Item(); iter.Next()) pending.InsertLast(item->Key());
    }
}

void VeriScope::FreeRetiredConstraintCaches()
{
    Array *retired = s_retired_caches;
    // The list is detached before anything is deleted, so the static never points at freed maps
    // and a second call finds nothing to do.
    s_retired_caches = nullptr;
    for (unsigned i = 0; retired && i < retired->Size(); i++) {
        Map *cache = static_cast<Map *>(retired->At(i));
        MapIterator iter;
        for (iter.First(cache); MapItem *item = iter.Item(); iter.Next())
            VeriNode::DeleteNodeArray(static_cast<Array *>(item->Value()));
        delete cache;
    }
    delete retired;
}

// ---- Verilog-AMS system parameters ----

void VeriScope::DeclareAmsSystemParameters()
{
    // Only modules in Verilog-AMS mode get these parameters; UDPs are left out although they pass
    // the module test.
    if (!_owner || !_owner->IsModuleId() || !VeriNode::IsAms() || _owner->IsUdpId()) return;
    static const struct {
        const char *name;
        unsigned is_real;
        double value;
    } rows[] = {{"$angle", 0, 0}, {"$hflip", 0, 1}, {"$mfactor", 1, 1.0},
                {"$vflip", 0, 1}, {"$xposition", 1, 0.0}, {"$yposition", 1, 0.0}};
    for (const auto &row : rows) {
        VeriParamId *param = new VeriParamId(Strings::dup(row.name));
        param->SetLinefile(_owner->Linefile());
        // When the scope refuses the declaration, the new id has no owner and is deleted here; the
        // remaining rows are still tried.
        if (!Declare(param)) {
            delete param;
            continue;
        }
        // is_real picks the node type: '$mfactor' gets a real 1.0, '$hflip' an integer 1.
        VeriExpression *value = row.is_real ? static_cast<VeriExpression *>(new VeriRealVal(row.value))
                                            : static_cast<VeriExpression *>(new VeriIntVal(static_cast<int>(row.value)));
        // The parameters have no source text of their own, so messages about them point at the
        // module.
        value->SetLinefile(_owner->Linefile());
        param->SetInitialValue(value);
        param->SetOverridable();
        param->SetKind(VERI_PARAMETER);
    }
}

// ---- Elaboration data ----

namespace {

// The class a scope belongs to: the owner of its with-scope, its owner, or the class
// around its upper scope.
VeriIdDef *ClassOfScope(const VeriScope *scope)
{
    const VeriScope *with = scope->GetWithScope();
    VeriIdDef *owner = with ? with->Owner() : nullptr;
    // A with-scope whose owner is no class does not end the search; the scope's own owner is tried
    // next.
    if (owner && owner->IsClassOrInterfaceType()) return owner;
    owner = scope->Owner();
    if (owner && owner->IsClassOrInterfaceType()) return owner;
    return scope->Upper() ? scope->Upper()->GetContainingClass() : nullptr;
}

void ClearClassElabInfo(const VeriIdDef *id)
{
    // Accepts null, because both the lookup by name and ClassOfScope may find no class.
    if (VeriModuleItem *item = id ? id->GetModuleItem() : nullptr) item->ClearClassElabInfo();
}

} // namespace

// Clears two maps in each scope of the tree, the elaborated values and the ids made during
// elaboration, together with what elaboration stored in the classes met on the way.
void VeriScope::ClearElaborationData()
{
    // A work stack: scopes nest as deep as the source does.
    Array pending(4);
    pending.InsertLast(this);
    while (pending.Size()) {
        VeriScope *s = static_cast<VeriScope *>(pending.RemoveLast());
        MapIterator iter;
        for (iter.First(s->Seen().elab_scope_values); MapItem *item = iter.Item(); iter.Next()) {
            char *name = static_cast<char *>(item->Key());
            // Must come before the name is freed: the map key is also the text used for the
            // lookup.
            ClearClassElabInfo(s->FindLocal(name));
            Strings::free(name);
            delete static_cast<VeriValue *>(item->Value());
        }
        // The keys are already freed, so the map is only deleted now and not searched again.
        delete s->Seen().elab_scope_values;
        if (s->_rare) s->_rare->elab_scope_values = nullptr;
        for (iter.First(s->Seen().elab_ids); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free(static_cast<char *>(item->Key()));
            VeriIdDef *id = static_cast<VeriIdDef *>(item->Value());
            // The key is freed before this test, so an entry without an id does not lose its name.
            if (!id) continue;
            VeriDataType *data_type = id->GetEffectiveDataType();
            // The type is unhooked before it is deleted, so the id's destructor cannot reach a
            // freed type.
            id->SetDataType(nullptr);
            delete data_type;
            delete id;
        }
        delete s->Seen().elab_ids;
        if (s->_rare) s->_rare->elab_ids = nullptr;
        SetIterator children;
        for (children.First(s->_children); SetItem *child = children.Item(); children.Next()) {
            VeriScope *c = static_cast<VeriScope *>(child->Key());
            // Done for each child but not for the starting scope. A class with several scopes
            // below it is cleared once for each of them, so repeated clearing has to be harmless.
            ClearClassElabInfo(ClassOfScope(c));
            pending.InsertLast(c);
        }
    }
}
