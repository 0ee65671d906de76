// Instantiations, generate constructs and bind directives: construction, the library
// binding of instantiations and the collection of the units they instantiate.
#include "VeriModuleItem.h"

#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriItemSupport.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriScope.h"
#include "VeriUserLibrary.h"

using namespace veri_item;

namespace {

// Every item of the Array registers its instantiations (in its own scope when it has one).
void UpdateItems(const Array *items, VeriLibrary *library, VeriScope *scope)
{
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item) item->UpdateLibraryReference(library, item->LocalScope() ? item->LocalScope() : scope);
    }
}

// Hands the same three sets to every item, so results from all nesting levels gather in one place.
void CollectItems(const Array *items, Set *names, Set *visited, Set *defined)
{
    for (unsigned i = 0; items && i < items->Size(); i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i)))
            item->CollectInstantiatedUnits(names, visited, defined);
}

// The instance identifiers of an instantiation point back at it.
void LinkInstances(const Array *insts, VeriModuleItem *instantiation)
{
    for (unsigned i = 0; insts && i < insts->Size(); i++)
        if (VeriIdDef *inst = static_cast<VeriIdDef *>(insts->At(i))) inst->SetInstantiation(instantiation);
}

// Clears only the links that still lead to this instantiation; an identifier that has meanwhile
// been given to another one keeps its new link.
void UnlinkInstances(const Array *insts, const VeriModuleItem *instantiation)
{
    for (unsigned i = 0; insts && i < insts->Size(); i++) {
        VeriIdDef *inst = static_cast<VeriIdDef *>(insts->At(i));
        if (inst && inst->GetModuleInstantiation() == instantiation) inst->SetInstantiation(nullptr);
    }
}

} // namespace

// ==== VeriModuleInstantiation ====

VeriModuleInstantiation::VeriModuleInstantiation(char *module_name, VeriStrength *strength, Array *param_values,
                                                 Array *insts)
    : _module_name(new VeriIdRef(module_name)), _strength(strength), _param_values(nullptr), _insts(1),
      _library(nullptr)
{
    // The plain name was wrapped in a reference above, so all three constructors end up with the
    // same kind of _module_name and share the rest in Init.
    Init(param_values, nullptr, insts);
}

VeriModuleInstantiation::VeriModuleInstantiation(char *module_name, VeriStrength *strength, Array *param_values,
                                                 VeriIdDef *first, Array *more_insts)
    : _module_name(new VeriIdRef(module_name)), _strength(strength), _param_values(nullptr), _insts(1),
      _library(nullptr)
{
    Init(param_values, first, more_insts);
}

VeriModuleInstantiation::VeriModuleInstantiation(VeriName *module_name, VeriStrength *strength, Array *param_values,
                                                 VeriIdDef *first, Array *more_insts)
    : _module_name(module_name), _strength(strength), _param_values(nullptr), _insts(1), _library(nullptr)
{
    Init(param_values, first, more_insts);
}

// The common part of the constructors. It takes over the parameter values and the instance
// identifiers, and uses up the array that carried the further instances.
void VeriModuleInstantiation::Init(Array *param_values, VeriIdDef *first, Array *more_insts)
{
    _param_values = param_values;
    // Source order is kept: for "m a(), b(), c();" with a as the first and b and c in the array,
    // _insts becomes a, b, c.
    if (first) _insts.InsertLast(first);
    if (more_insts) {
        _insts.Append(more_insts);
        // Append has put the identifiers into _insts, so only the empty carrier is left to delete.
        delete more_insts;
    }
    // This has to follow the filling of _insts, since only identifiers already in the list get
    // their link.
    LinkInstances(&_insts, this);
    // Remembers the user library in force while the instantiation is being built, so that later
    // look-ups of the unit can start from it.
    _library = VeriUserLibrary::GetPresent();
}

VeriModuleInstantiation::~VeriModuleInstantiation()
{
    // The links are cut while the list still holds the identifiers; after the Reset below there
    // would be nothing to go through. The identifiers themselves are not deleted here.
    UnlinkInstances(&_insts, this);
    _insts.Reset();
    DeleteNode(_module_name);
    _module_name = nullptr;
    DeleteNode(_strength);
    _strength = nullptr;
    DeleteNodes(_param_values);
    _param_values = nullptr;
    // The library is only referred to and outlives this item's interest in it, so it is not
    // deleted.
    _library = nullptr;
}

// Null without a module name; the unit look-up answers a null name with null.
const char *VeriModuleInstantiation::GetInstantiatedUnitName() const
{
    return _module_name ? _module_name->GetName() : nullptr;
}

// True for several instances, or for a single one that carries the mark. The attribute's name
// starts with a space, which an ordinary identifier in the source can't, so it doesn't clash with
// a user's attribute. The condition covers both sides of the "or".
unsigned VeriModuleInstantiation::IsMultipleInstantiation() const
{
    return _insts.Size() > 1 || GetAttribute(" is_list") ? 1 : 0;
}

void VeriModuleInstantiation::UpdateLibraryReference(VeriLibrary *library, VeriScope *scope)
{
    RebindInstantiation(_library, library, GetInstantiatedUnitName(), scope);
    // The remembered unit is checked against the name, the library generation and the look-up
    // mode, but not against _library. Without this reset, GetInstantiatedUnit could go on
    // returning a unit found through the former library.
    _found_unit = nullptr;
}

void VeriModuleInstantiation::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    // An instantiation without instances passes a null name, so it doesn't name a unit as being
    // used.
    CollectInstantiatedUnit(names, _insts.Size() ? GetInstantiatedUnitName() : nullptr, _library, visited, defined);
}

// ==== VeriGateInstantiation ====

VeriGateInstantiation::VeriGateInstantiation(unsigned inst_type, VeriStrength *strength, Array *delay, Array *insts)
    : _inst_type(inst_type), _strength(strength), _delay(delay), _insts(insts)
{
    LinkInstances(_insts, this);
}

VeriGateInstantiation::VeriGateInstantiation(unsigned inst_type, VeriStrength *strength, Array *delay,
                                             VeriIdDef *first, Array *more_insts)
    : _inst_type(inst_type), _strength(strength), _delay(delay), _insts(more_insts)
{
    // The first instance goes in front of the others, and an array is made when there are no
    // others. With neither, _insts stays null, which the code below has to allow for.
    if (first) {
        if (!_insts) _insts = new Array(1);
        _insts->InsertFirst(first);
    }
    // Linking comes after the insertion, or the first instance would miss its link back.
    LinkInstances(_insts, this);
}

VeriGateInstantiation::~VeriGateInstantiation()
{
    // The instances have to be unlinked before their array goes. Only the array is deleted, not
    // the identifiers in it.
    UnlinkInstances(_insts, this);
    delete _insts;
    _insts = nullptr;
    DeleteNode(_strength);
    _strength = nullptr;
    DeleteNodes(_delay);
    _delay = nullptr;
}

// Same rule as for module instantiations, except that _insts may be null here and is tested first.
unsigned VeriGateInstantiation::IsMultipleGateInstantiation() const
{
    return (_insts && _insts->Size() > 1) || GetAttribute(" is_list") ? 1 : 0;
}

// ==== VeriGenerateConstruct ====

VeriGenerateConstruct::VeriGenerateConstruct(Array *items) : _items(items) {}

VeriGenerateConstruct::~VeriGenerateConstruct()
{
    DeleteNodes(_items);
    _items = nullptr;
}

// Whether elaboration made the construct is kept as an attribute and not as a field; the leading
// space keeps its name apart from attributes written in the source.
unsigned VeriGenerateConstruct::IsCreatedByStaticElaboration() const
{
    return GetAttribute(" static_elab_created_gen") ? 1 : 0;
}

unsigned VeriGenerateConstruct::AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_items, item, position, no_resolve);
}

// The construct is transparent for parameters: those declared by its items, at any depth reached
// through nested calls, land in the same list as the caller's own.
void VeriGenerateConstruct::CollectParameterDecls(Array *parameters, unsigned convert, VeriIdDef *unit_id)
{
    for (unsigned i = 0; _items && i < _items->Size(); i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i)))
            item->CollectParameterDecls(parameters, convert, unit_id);
}

// The construct has no scope of its own, so items without one register in the scope of the caller.
void VeriGenerateConstruct::UpdateLibraryReference(VeriLibrary *library, VeriScope *scope)
{
    UpdateItems(_items, library, scope);
}

void VeriGenerateConstruct::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    CollectItems(_items, names, visited, defined);
}

// ==== VeriGenerateConditional ====

VeriGenerateConditional::VeriGenerateConditional(VeriExpression *if_expr, VeriModuleItem *then_item,
                                                 VeriModuleItem *else_item, VeriScope *then_scope,
                                                 VeriScope *else_scope)
    : _if_expr(if_expr), _then_item(then_item), _else_item(else_item), _then_scope(then_scope), _else_scope(else_scope)
{
    // Both branches are marked as generate scopes; either may be absent.
    if (_then_scope) _then_scope->SetGenerateScope();
    if (_else_scope) _else_scope->SetGenerateScope();
}

VeriGenerateConditional::~VeriGenerateConditional()
{
    DeleteNode(_if_expr);
    _if_expr = nullptr;
    // Both names are forgotten while the branch items and scopes still exist, because the calls
    // are given both.
    veri_item::ForgetBranchName(_then_scope, _then_item);
    veri_item::ForgetBranchName(_else_scope, _else_item);
    DeleteNode(_then_item);
    _then_item = nullptr;
    VeriScope *then_scope = _then_scope;
    _then_scope = nullptr;
    delete then_scope;
    // An else-if chain is taken apart link by link; the else scopes go after every item,
    // innermost first.
    Array else_scopes(1);
    // For "if … else if … else", the loop starts with the inner conditional as next and the outer
    // else scope in the list. It then moves the final else item into next, adds the inner else
    // scope and deletes the inner conditional. After the last item, the inner scope is deleted
    // before the outer one.
    VeriModuleItem *next = _else_item;
    else_scopes.InsertLast(_else_scope);
    _else_item = nullptr;
    _else_scope = nullptr;
    // Going round a loop keeps the call depth constant. If each conditional deleted its own else
    // item, a chain of 1000 links would nest 1000 destructors and could exhaust the stack.
    while (next) {
        VeriModuleItem *item = next;
        next = nullptr;
        if (item->GetClassId() == ID_VeriGenerateConditional) {
            VeriGenerateConditional *link = static_cast<VeriGenerateConditional *>(item);
            next = link->_else_item;
            veri_item::ForgetBranchName(link->_else_scope, link->_else_item);
            else_scopes.InsertLast(link->_else_scope);
            // With its else item and scope taken away, the link's own destructor has only its
            // condition and then branch to delete, and does not continue down the chain.
            link->_else_item = nullptr;
            link->_else_scope = nullptr;
        }
        DeleteNode(item);
    }
    // The index is tested before it is lowered, so an unsigned counter ends correctly: with two
    // scopes it visits 1 and then 0. Null entries from branches without a scope are harmless to
    // delete.
    for (unsigned i = else_scopes.Size(); i-- > 0;) delete static_cast<VeriScope *>(else_scopes.At(i));
}

void VeriGenerateConditional::UpdateLibraryReference(VeriLibrary *library, VeriScope *scope)
{
    // Walked in a loop for the same reason as the destructor.
    for (VeriGenerateConditional *c = this; c;) {
        if (c->_then_item) c->_then_item->UpdateLibraryReference(library, c->_then_scope ? c->_then_scope : scope);
        VeriModuleItem *else_item = c->_else_item;
        VeriScope *else_scope = c->_else_scope ? c->_else_scope : scope;
        // The walk stops here unless the else item is another conditional, which then becomes the
        // next link. Any other else item is handled by its own call and ends the chain.
        c = nullptr;
        if (!else_item) break;
        if (else_item->GetClassId() == ID_VeriGenerateConditional) c = static_cast<VeriGenerateConditional *>(else_item);
        else else_item->UpdateLibraryReference(library, else_scope);
    }
}

void VeriGenerateConditional::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    // Units of both branches are collected whatever the condition would give, since it isn't
    // evaluated here. The chain is followed in a loop, as above.
    for (VeriGenerateConditional *c = this; c;) {
        if (c->_then_item) c->_then_item->CollectInstantiatedUnits(names, visited, defined);
        VeriModuleItem *else_item = c->_else_item;
        c = nullptr;
        if (!else_item) break;
        if (else_item->GetClassId() == ID_VeriGenerateConditional) c = static_cast<VeriGenerateConditional *>(else_item);
        else else_item->CollectInstantiatedUnits(names, visited, defined);
    }
}

// ==== VeriGenerateCase ====

VeriGenerateCase::VeriGenerateCase(unsigned case_style, VeriExpression *cond, Array *case_items)
    : _case_style(case_style), _cond(cond), _case_items(case_items)
{
    // Each default after the first is reported at its own place, so three defaults give two
    // errors. The case is built all the same, with every item kept.
    unsigned defaults = 0;
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
        const VeriGenerateCaseItem *item = static_cast<VeriGenerateCaseItem *>(_case_items->At(i));
        if (!item || !item->IsDefault()) continue;
        if (++defaults > 1) item->Error("default case should appear only once");
    }
}

VeriGenerateCase::~VeriGenerateCase()
{
    DeleteNode(_cond);
    _cond = nullptr;
    DeleteNodes(_case_items);
    _case_items = nullptr;
}

void VeriGenerateCase::UpdateLibraryReference(VeriLibrary *library, VeriScope *scope)
{
    // The scope of an alternative sits on the case item and not on the item inside it, so the
    // shared helper for item lists can't be used here.
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
        const VeriGenerateCaseItem *case_item = static_cast<VeriGenerateCaseItem *>(_case_items->At(i));
        VeriModuleItem *item = case_item ? case_item->GetItem() : nullptr;
        if (item) item->UpdateLibraryReference(library, case_item->LocalScope() ? case_item->LocalScope() : scope);
    }
}

void VeriGenerateCase::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    // All alternatives are collected, because the case expression isn't evaluated here.
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
        const VeriGenerateCaseItem *case_item = static_cast<VeriGenerateCaseItem *>(_case_items->At(i));
        if (VeriModuleItem *item = case_item ? case_item->GetItem() : nullptr)
            item->CollectInstantiatedUnits(names, visited, defined);
    }
}

// ==== VeriGenerateFor ====

VeriGenerateFor::VeriGenerateFor(VeriModuleItem *initial, VeriExpression *cond, VeriModuleItem *rep,
                                 VeriIdDef *block_id, Array *items, VeriScope *scope, VeriScope *loop_scope)
    : _initial(initial), _cond(cond), _rep(rep), _block_id(block_id), _items(items), _scope(scope),
      _loop_scope(loop_scope)
{
    _any_made = 1;
    // A body of exactly one item matters twice: if it is a block it may be merged into the loop,
    // and if it isn't, the warning about a missing label is placed on it.
    VeriModuleItem *single = _items && _items->Size() == 1 ? static_cast<VeriModuleItem *>(_items->At(0)) : nullptr;
    // Worked out before the merge, which may delete the block. For a block this is 0, so the
    // warning further down never touches the deleted one.
    unsigned single_item = single && !single->IsGenerateBlock();
    // The merge needs a loop without a label and a block that has no scope or shares the loop's. A
    // block with a different scope stays nested, since its declarations live there.
    if (!_block_id && single && single->IsGenerateBlock() &&
        (!single->LocalScope() || single->LocalScope() == _scope)) {
        // The loop body is one generate block: the loop takes its label and items.
        VeriGenerateBlock *block = static_cast<VeriGenerateBlock *>(single);
        _block_id = block->GetId();
        // The block's hidden label leaves the shared scope before the loop declares its own there.
        DeleteHiddenLabel(block->LocalScope(), " gen_block_label", block);
        // Only the array that held the block is deleted; the block is still needed for the steps
        // below.
        delete _items;
        // Block and loop share this array until DeleteShell makes the block let go of it.
        _items = block->GetItems();
        Array *comments = block->TakeComments();
        // In a block with one item, first and last are the same, and it may receive both leading
        // and trailing comments.
        VeriModuleItem *first = _items && _items->Size() ? static_cast<VeriModuleItem *>(_items->At(0)) : nullptr;
        VeriModuleItem *last = _items && _items->Size() ? static_cast<VeriModuleItem *>(_items->GetLast()) : nullptr;
        // Without a first item (an empty block) the comments stay with the loop. Those from the
        // last item's line on follow the last item, the others lead the first; where they stood
        // against the block says nothing of where they stand against those items.
        Array *leading = nullptr, *trailing = nullptr;
        for (unsigned i = 0; first && comments && i < comments->Size(); i++) {
            VeriCommentNode *comment = static_cast<VeriCommentNode *>(comments->At(i));
            if (!comment) continue;
            comment->SetPlacement(VeriCommentNode::PLACED_BY_LINE);
            const LineFileWord at = comment->Linefile(), from = last ? last->Linefile() : 0;
            const unsigned after_last = last && LineFile::FileId(at) == LineFile::FileId(from) &&
                                        LineFile::LineNumber(at) >= LineFile::LineNumber(from);
            // The reference picks the list to extend, so the array is created in the right
            // variable and only when a comment needs it.
            Array *&into = after_last ? trailing : leading;
            if (!into) into = new Array(2);
            into->InsertLast(comment);
        }
        if (first) {
            // The comments have moved to the two lists, so only their former array goes. Either
            // list may still be null at this point.
            delete comments;
            first->AddComments(leading, 1);
            last->AddComments(trailing, 0);
        } else {
            AddComments(comments, 0);
        }
        // A plain delete would destroy the items and scope the loop has just taken over; this
        // frees the block alone.
        block->DeleteShell();
    }
    DeclareHiddenLabel(_scope, " gen_loop_label", this);
    // The label, whether given to the loop or taken from the block, now leads to the loop. A
    // missing one draws a warning only when neither setting provides names for unnamed blocks.
    if (_block_id) {
        _block_id->SetModuleItem(this);
    } else if (!RuntimeVariables::GetInt("veri_create_name_for_unnamed_gen_block") &&
               !RuntimeVariables::GetInt("veri_create_alternative_name_for_unnamed_gen_block")) {
        // The warning points at a lone unblocked item when there is one, and otherwise at the
        // loop.
        const VeriTreeNode *at = single_item ? static_cast<VeriTreeNode *>(single) : this;
        at->Warning("block identifier is required on this block");
    }
    if (_scope) _scope->SetGenerateScope();
    if (_loop_scope) _loop_scope->SetGenerateScope();
}

VeriGenerateFor::~VeriGenerateFor()
{
    VeriIdDef *block_id = _block_id;
    _block_id = nullptr;
    DetachId(block_id, nullptr);
    DeleteNode(_initial);
    DeleteNode(_rep);
    _initial = _rep = nullptr;
    DeleteNode(_cond);
    _cond = nullptr;
    // The items are deleted before both scopes, because they were declared within them.
    DeleteNodes(_items);
    _items = nullptr;
    VeriScope *scope = _scope, *loop_scope = _loop_scope;
    _scope = _loop_scope = nullptr;
    delete scope;
    delete loop_scope;
}

// The start of the loop may hold its identifier directly or in a list of declared ones. A list
// with just i gives i; a list with i and j is ambiguous and gives null, as does a loop without a
// start.
VeriIdDef *VeriGenerateFor::GetLoopIndexId() const
{
    if (!_initial) return nullptr;
    if (VeriIdDef *id = _initial->GetId()) return id;
    const Array *ids = _initial->GetIds();
    return ids && ids->Size() == 1 ? static_cast<VeriIdDef *>(ids->At(0)) : nullptr;
}

unsigned VeriGenerateFor::AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_items, item, position, no_resolve);
}

void VeriGenerateFor::UpdateLibraryReference(VeriLibrary *library, VeriScope *scope)
{
    // The body's scope takes precedence over the caller's, which serves only when the loop has
    // none.
    UpdateItems(_items, library, _scope ? _scope : scope);
}

void VeriGenerateFor::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    CollectItems(_items, names, visited, defined);
}

// ==== VeriGenerateBlock ====

VeriGenerateBlock::VeriGenerateBlock(VeriIdDef *block_id, Array *items, VeriScope *scope)
    : _block_id(block_id), _items(items), _scope(scope), _is_processed(0)
{
    _any_made = 1;
    if (_block_id) {
        _block_id->SetModuleItem(this);
        // A scope that already has an owner keeps it, and the label isn't tied to it. Otherwise
        // both directions are set together, so that label and scope lead to each other.
        if (_scope && !_scope->Owner()) {
            _scope->SetOwner(_block_id);
            _block_id->SetScopeOfDeclaredItem(_scope);
        }
    }
    // The label's text starts with a space, so it can't collide with a simple name from the
    // source. Removal uses the same text, here and in the loop constructor, so all of these have
    // to change together.
    DeclareHiddenLabel(_scope, " gen_block_label", this);
    if (_scope) _scope->SetGenerateScope();
}

VeriGenerateBlock::~VeriGenerateBlock()
{
    VeriIdDef *block_id = _block_id;
    _block_id = nullptr;
    // The label may since have been given to another item; only a link to this block is cleared.
    if (block_id && block_id->GetModuleItem() == this) block_id->ResetModuleItem();
    DeleteNodes(_items);
    _items = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

// Deletes the block but none of its contents. The caller must have taken the items, label and
// scope beforehand, since nothing here keeps hold of them, and the block must have been made with
// new.
void VeriGenerateBlock::DeleteShell()
{
    if (_block_id && _block_id->GetModuleItem() == this) _block_id->ResetModuleItem();
    _block_id = nullptr;
    // Needs the scope, so it comes before _scope is cleared.
    DeleteHiddenLabel(_scope, " gen_block_label", this);
    // With these fields null, the destructor run by the delete below finds no items or scope to
    // destroy.
    _items = nullptr;
    _scope = nullptr;
    // Nothing may use the block after this, including the caller's pointer to it.
    delete this;
}

unsigned VeriGenerateBlock::AddModuleItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_items, item, position, no_resolve);
}

// A block doesn't separate its parameters from those around it: they are added to the caller's
// list.
void VeriGenerateBlock::CollectParameterDecls(Array *parameters, unsigned convert, VeriIdDef *unit_id)
{
    for (unsigned i = 0; _items && i < _items->Size(); i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i)))
            item->CollectParameterDecls(parameters, convert, unit_id);
}

void VeriGenerateBlock::UpdateLibraryReference(VeriLibrary *library, VeriScope *scope)
{
    // Items without a scope of their own register in the block's scope, or in the caller's when
    // the block has none.
    UpdateItems(_items, library, _scope ? _scope : scope);
}

void VeriGenerateBlock::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    CollectItems(_items, names, visited, defined);
}

// ==== VeriBindDirective ====

VeriBindDirective::VeriBindDirective(char *target_mod_name, Array *target_inst_list, VeriModuleItem *instantiation,
                                     VeriScope *scope)
    : _target_mod_name(target_mod_name), _target_inst_list(target_inst_list), _instantiation(instantiation),
      _scope(scope), _is_processed(0)
{
}

// This form names a single target instance and no module, so _target_mod_name stays null.
VeriBindDirective::VeriBindDirective(VeriName *target_inst, VeriModuleItem *instantiation, VeriScope *scope)
    : _target_mod_name(nullptr), _target_inst_list(nullptr), _instantiation(instantiation), _scope(scope),
      _is_processed(0)
{
    // The one target goes into a list, so that both forms of the directive are read in the same
    // way. Without a target the list stays null.
    if (target_inst) {
        _target_inst_list = new Array(1);
        _target_inst_list->InsertLast(target_inst);
    }
}

VeriBindDirective::~VeriBindDirective()
{
    // The binding is undone first, while the instantiation and the target names are all still
    // there.
    RemoveBoundInstantiation();
    Strings::free(_target_mod_name);
    _target_mod_name = nullptr;
    DeleteNodes(_target_inst_list);
    _target_inst_list = nullptr;
    DeleteNode(_instantiation);
    _instantiation = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

void VeriBindDirective::UpdateLibraryReference(VeriLibrary *library, VeriScope *scope)
{
    // The bound instantiation registers in the directive's own scope when it has one, and in the
    // caller's otherwise.
    if (_instantiation) _instantiation->UpdateLibraryReference(library, _scope ? _scope : scope);
}

void VeriBindDirective::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    // A bound unit counts as instantiated like any other, through the same sets.
    if (_instantiation) _instantiation->CollectInstantiatedUnits(names, visited, defined);
}
