#include "VhdlScope.h"

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "VhdlIdDef.h"
#include "VhdlTreeNode.h"

VhdlScope::VhdlScope(VhdlScope *upper, VhdlIdDef *owner, unsigned transparent)
    : _upper_scope(upper), _owner(owner), _flags(transparent ? 0x1 : 0)
{
}

VhdlScope::~VhdlScope()
{
    for (unsigned i = 0; _owned_ids && i < _owned_ids->Size(); i++) delete (VhdlIdDef *)_owned_ids->At(i);
    delete _owned_ids;
    delete _declarations;
    delete _depends_on;
    if (VhdlNode::_present_scope == this) VhdlNode::_present_scope = nullptr;
}

VhdlScope *VhdlScope::TopScope()
{
    VhdlScope *scope = this;
    while (scope->_upper_scope) scope = scope->_upper_scope;
    return scope;
}

void VhdlScope::DeclarePredefined(VhdlIdDef *id)
{
    if (!id) return;
    if (!_owned_ids) _owned_ids = new Array(16);
    _owned_ids->InsertLast(id);
    if (!_declarations) _declarations = new Map(STRING_HASH, 2);
    _declarations->Insert(id->Name(), id, 0, 1);
}

VhdlIdDef *VhdlScope::FindLocal(const char *name) const
{
    if (!name || !_declarations) return nullptr;
    return (VhdlIdDef *)_declarations->GetValue(name);
}

VhdlIdDef *VhdlScope::FindInUseClauses(const char *, VhdlScope **found_in) const
{
    if (found_in) *found_in = nullptr;
    return nullptr;
}
