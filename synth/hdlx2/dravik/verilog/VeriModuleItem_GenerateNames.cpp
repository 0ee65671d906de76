// Names of unnamed generate blocks. When veri_create_name_for_unnamed_gen_block is set, a
// unit at the end of its analysis numbers its generate constructs 1, 2, ... (looking
// through generate regions) and gives every unnamed block, loop and branch the name
// genblk<n>; the later branches of an if or case chain take the suffixes _0, _1, ...; a
// name already declared otherwise gets zeros inserted (genblk01). A label that an earlier
// branch of the same chain used is replaced by a suffixed one, and the references bound
// to the old label inside the block are re-pointed to the new one.
#include <string>

#include "Array.h"
#include "HashKinds.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriVisitor.h"

namespace {

constexpr unsigned kEmptyScope = 1u;

VeriScope *NonEmpty(VeriScope *scope)
{
    while (scope && (scope->GetFlags() & kEmptyScope) && scope->Upper()) scope = scope->Upper();
    return scope;
}

unsigned IsGenerateConstructItem(const VeriModuleItem *item)
{
    return item->IsGenerateBlock() || item->IsGenerateFor() || item->IsGenerateConditional() ||
           item->GetClassId() == ID_VeriGenerateCase;
}

// Numbers the generate constructs among the items (generate regions looked through) from
// *number on, in scope.
void NumberItems(const Array *items, VeriScope *scope, unsigned *number, unsigned alternative)
{
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (item->IsGenerateConstruct()) {
            NumberItems(item->GetItems(), scope, number, alternative);
            continue;
        }
        if (IsGenerateConstructItem(item)) item->DeclareGenerateBlockLabel(scope, (*number)++, -1, nullptr, nullptr, alternative);
    }
}

// The scope's owner becomes the identifier (the old owner forgets the scope).
void TakeOverScope(VeriIdDef *id, VeriScope *scope, VeriModuleItem *item)
{
    if (!id) return;
    id->SetModuleItem(item);
    if (!scope) return;
    VeriIdDef *old = scope->Owner();
    if (old && old != id && old->ScopeOfDeclaredItem() == scope) old->SetScopeOfDeclaredItem(nullptr);
    scope->SetOwner(id);
    scope->ClearFlagBits(kEmptyScope);
    id->SetScopeOfDeclaredItem(scope);
}

// Re-points references bound to an old identifier (subtree walk with an old-to-new map).
class ReResolveIds : public VeriVisitor {
public:
    explicit ReResolveIds(const Map *ids) : _ids(ids) {}
    void VisitIdRef(VeriIdRef &node) override { Swap(node); }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        Swap(node);
        VeriVisitor::VisitSelectedName(node);
    }

private:
    void Swap(VeriName &node)
    {
        VeriIdDef *id = node.GetId();
        MapItem *item = id ? _ids->GetItem(id) : nullptr;
        if (item) node.SetReferencedVariable(static_cast<VeriIdDef *>(item->Value()));
    }
    const Map *_ids;
};

} // namespace

VeriIdDef *VeriModuleItem::CreateGenerateBlockId(VeriModuleItem * /*item*/, VeriScope *scope, unsigned number, int index,
                                                VeriIdDef *label, const VeriTreeNode *at, Set * /*branch_scopes*/,
                                                unsigned /*alternative*/)
{
    VeriScope *target = NonEmpty(scope);
    if (!target) return nullptr;
    std::string base = label && label->Name() ? label->Name() : "genblk" + std::to_string(number);
    auto conflicts = [&](const std::string &name) {
        VeriIdDef *existing = target->FindLocal(name.c_str());
        if (existing && (!existing->HasGeneratedName() || index < 0)) return true;
        return target->FindInUnnamedChildScopes(name.c_str()) != nullptr;
    };
    if (!label && conflicts(base)) {
        for (std::string zeros = "0";; zeros += "0") {
            std::string candidate = "genblk" + zeros + std::to_string(number);
            VeriIdDef *existing = target->FindLocal(candidate.c_str());
            if (!existing) {
                base = candidate;
                break;
            }
            if (existing->HasGeneratedName() && index >= 0) {
                base = candidate;
                break;
            }
        }
    }
    std::string name = base;
    if (index >= 0) {
        for (int i = index;; i++) {
            name = base + "_" + std::to_string(i);
            if (!target->FindLocal(name.c_str())) break;
        }
    }
    VeriBlockId *id = new VeriBlockId(Strings::dup(name.c_str()));
    if (at) id->SetLinefile(at->GetLinefile());
    id->SetGeneratedName();
    if (index >= 0) id->SetOriginalName(base.c_str());
    if (!target->DeclareBlockId(id)) {
        (at ? at : static_cast<const VeriTreeNode *>(id))->Error("'%s' is already declared", name.c_str());
        delete id;
        return nullptr;
    }
    return id;
}

// ---- Blocks and loops ----

void VeriGenerateBlock::DeclareGenerateBlockLabel(VeriScope *scope, unsigned number, int index, Set *used_names,
                                                  Set *branch_scopes, unsigned alternative)
{
    if (_block_id && !_block_id->HasGeneratedName()) {
        if (index >= 0) RenameLabelForBranch(scope, index, used_names, alternative);
        if (used_names && _block_id) used_names->Insert(_block_id->Name());
    } else if (!_block_id) {
        VeriIdDef *id = CreateGenerateBlockId(this, scope, number, index, nullptr, this, branch_scopes, alternative);
        if (id) {
            TakeOverScope(id, _scope, this);
            _block_id = id;
            if (used_names) used_names->Insert(id->Name());
        }
    }
    unsigned own = 1;
    NumberItems(_items, _scope ? _scope : scope, &own, alternative);
}

void VeriGenerateBlock::RenameLabelForBranch(VeriScope *scope, int index, Set *used_names, unsigned alternative)
{
    if (!_block_id || index < 0 || !used_names || !used_names->Size() || !used_names->GetItem(_block_id->Name())) return;
    VeriIdDef *old = _block_id;
    VeriScope *declaring = old->GetDeclaringScope();
    if (!declaring || !declaring->Undeclare(old)) return;
    VeriIdDef *renamed = CreateGenerateBlockId(this, scope, 0, index, old, this, nullptr, alternative);
    if (!renamed) return;
    Map ids(POINTER_HASH, 1);
    ids.Insert(old, renamed);
    ReResolveIds visitor(&ids);
    for (unsigned i = 0; _items && i < _items->Size(); i++) visitor.TraverseNode(static_cast<VeriTreeNode *>(_items->At(i)));
    // The new label owns the block's scope before the old one goes (the scope's owner
    // link must never name a deleted identifier).
    _block_id = renamed;
    TakeOverScope(renamed, _scope, this);
    old->SetScopeOfDeclaredItem(nullptr);
    old->ResetModuleItem();
    delete old;
}

void VeriGenerateFor::DeclareGenerateBlockLabel(VeriScope *scope, unsigned number, int index, Set * /*used_names*/,
                                                Set * /*branch_scopes*/, unsigned alternative)
{
    if (!_block_id) {
        VeriIdDef *id = CreateGenerateBlockId(this, scope, number, index, nullptr, this, nullptr, alternative);
        if (id) {
            TakeOverScope(id, _scope, this);
            _block_id = id;
        }
    }
    unsigned own = 1;
    NumberItems(_items, _scope ? _scope : scope, &own, alternative);
}

// ---- Branches ----

namespace {

// A branch scope that declares nothing but block names is passed over when names are
// declared: the names of its blocks land in the enclosing scope.
void MarkEmptyBranch(VeriScope *scope)
{
    if (scope && scope->HasOnlyBlockIds()) scope->SetFlagBits(kEmptyScope);
}

// One branch of an if or case chain: a block or a nested conditional names itself; any
// other item gets a generated name that owns the branch scope.
void NameBranch(VeriModuleItem *chain, VeriModuleItem *item, VeriScope *branch_scope, VeriScope *scope, unsigned number,
                int index, Set *used_names, Set *branch_scopes, unsigned alternative, unsigned join_always)
{
    if (!item) return;
    if (item->IsGenerateBlock() || item->IsGenerateConditional()) {
        item->DeclareGenerateBlockLabel(branch_scope ? branch_scope : scope, number, index, used_names, branch_scopes, alternative);
        return;
    }
    VeriIdDef *id = VeriModuleItem::CreateGenerateBlockId(chain, scope, number, index, nullptr, item, branch_scopes, alternative);
    if (!id) return;
    TakeOverScope(id, branch_scope, item);
    if (used_names && (join_always || !used_names->Size())) used_names->Insert(id->Name());
    if (IsGenerateConstructItem(item)) item->DeclareGenerateBlockLabel(branch_scope ? branch_scope : scope, 1, -1, nullptr, nullptr, alternative);
}

} // namespace

void VeriGenerateConditional::DeclareGenerateBlockLabel(VeriScope *scope, unsigned number, int index, Set *used_names,
                                                        Set *branch_scopes, unsigned alternative)
{
    Set *own_used = nullptr, *own_branches = nullptr;
    if (!used_names && _else_item) used_names = own_used = new Set(STRING_HASH, 2);
    if (!branch_scopes || index < 0) branch_scopes = own_branches = new Set(POINTER_HASH, 2);
    if (_then_scope) branch_scopes->Insert(_then_scope);
    if (_else_scope) branch_scopes->Insert(_else_scope);
    MarkEmptyBranch(_then_scope);
    MarkEmptyBranch(_else_scope);
    NameBranch(this, _then_item, _then_scope, scope, number, index, used_names, branch_scopes, alternative, 1);
    NameBranch(this, _else_item, _else_scope, scope, number, index + 1, used_names, branch_scopes, alternative, 0);
    delete own_used;
    delete own_branches;
}

void VeriGenerateCase::DeclareGenerateBlockLabel(VeriScope *scope, unsigned number, int index, Set *used_names,
                                                 Set *branch_scopes, unsigned alternative)
{
    Set *own_used = nullptr, *own_branches = nullptr;
    if (!used_names) used_names = own_used = new Set(STRING_HASH, 2);
    if (!branch_scopes || index < 0) branch_scopes = own_branches = new Set(POINTER_HASH, 2);
    int current = index;
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
        VeriGenerateCaseItem *case_item = static_cast<VeriGenerateCaseItem *>(_case_items->At(i));
        if (!case_item) continue;
        if (case_item->LocalScope()) branch_scopes->Insert(case_item->LocalScope());
        MarkEmptyBranch(case_item->LocalScope());
        NameBranch(this, case_item->GetItem(), case_item->LocalScope(), scope, number, current, used_names, branch_scopes,
                   alternative, 0);
        current++;
    }
    delete own_used;
    delete own_branches;
}

// ---- The unit ----

void VeriModule::NameGenerateBlocks()
{
    const unsigned alternative = RuntimeVariables::GetInt("veri_create_alternative_name_for_unnamed_gen_block");
    if (!alternative && !RuntimeVariables::GetInt("veri_create_name_for_unnamed_gen_block")) return;
    unsigned number = 1;
    NumberItems(_items, _scope, &number, alternative);
}
