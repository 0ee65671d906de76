// Elements of instantiated packages: each stands for an identifier of the uninstantiated
// package (its actual) and answers almost every question by asking it; the operations it keeps
// are listed in VhdlPackageInstKeeps.def. Chains of elements forward link by link, bounded by
// kVhdlMaxForwardDepth.
#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VhdlIdDef.h"
#include "VhdlScope.h"

void VhdlPackageInstElement::DeclareElements(VhdlScope *instance, const VhdlScope *uninstantiated)
{
    const Map *declarations = uninstantiated ? uninstantiated->DeclArea() : nullptr;
    if (!instance || !declarations || instance == uninstantiated) return;
    MapIterator iter;
    for (iter.First(declarations); MapItem *item = iter.Item(); iter.Next()) {
        VhdlIdDef *id = (VhdlIdDef *)item->Value();
        // The uninstantiated package's own name is not one of its declarations.
        if (!id || !id->Name() || id == uninstantiated->GetOwner()) continue;
        VhdlPackageInstElement *element = new VhdlPackageInstElement(Strings::dup(id->Name()));
        element->SetInstanceElement(id);
        instance->DeclarePredefined(element);
    }
}

VhdlIdDef *VhdlPackageInstElement::Type() const
{
    VhdlForwardLink link(this);
    if (!_actual || link.Blocked()) return nullptr;
    return IsType() ? const_cast<VhdlPackageInstElement *>(this) : _actual->Type();
}

VhdlIdDef *VhdlPackageInstElement::BaseType() const
{
    VhdlForwardLink link(this);
    if (!_actual || link.Blocked()) return nullptr;
    return (IsType() && !IsGenericType()) ? const_cast<VhdlPackageInstElement *>(this) : _actual->BaseType();
}

VhdlScope *VhdlPackageInstElement::LocalScope() const
{
    VhdlForwardLink link(this);
    return (_actual && !link.Blocked()) ? _actual->LocalScope() : nullptr;
}

// Every other operation: one null test and one call of the same operation on the actual.
#define VHDL_ID_DTOR()
#define VHDL_ID_NODE_OP(name)
#define VHDL_ID_OP(result, name, params, args, quals, kind) \
    VHDL_ID_IF_UNLISTED(VHDL_ELEMENT_KEEPS_##name, result VhdlPackageInstElement::name params quals VHDL_ID_FORWARD_BODY(_actual, result, name, args))
#include "VhdlIdOperations.def"
#undef VHDL_ID_OP
#undef VHDL_ID_NODE_OP
#undef VHDL_ID_DTOR

// Every listed operation is one of the table's.
#define VHDL_ID_DTOR()
#define VHDL_ID_NODE_OP(name)
#define VHDL_ID_OP(result, name, params, args, quals, kind) +VHDL_ID_IS_LISTED(VHDL_ELEMENT_KEEPS_##name)
static_assert(0
#include "VhdlIdOperations.def"
                  == 88,
              "VhdlPackageInstKeeps.def names 88 operations of VhdlIdOperations.def");
#undef VHDL_ID_OP
#undef VHDL_ID_NODE_OP
#undef VHDL_ID_DTOR

// ==== Scoped elements ====

void VhdlScopedPackageInstElement::SetInstanceElement(VhdlIdDef *element)
{
    _actual = element;
    // What this element and its nested ones stand for changes after they are declared.
    VhdlScope::NoteLookupChange();
    const VhdlScope *scope = element ? element->LocalScope() : nullptr;
    const Map *declarations = scope ? scope->DeclArea() : nullptr;
    if (!declarations || !_local_scope) return;
    // By name: of several declarations of one name the last is the nested element's actual.
    MapIterator iter;
    for (iter.First(declarations); MapItem *item = iter.Item(); iter.Next()) {
        VhdlIdDef *id = (VhdlIdDef *)item->Value();
        if (!id || id == element || !id->Name()) continue;
        if (VhdlIdDef *nested = _local_scope->FindLocal(id->Name())) nested->SetInstanceElement(id);
    }
}

VhdlIdDef *VhdlScopedPackageInstElement::GetGenericAt(unsigned position) const
{
    return (_generics && position < _generics->Size()) ? (VhdlIdDef *)_generics->At(position) : nullptr;
}

VhdlIdDef *VhdlScopedPackageInstElement::GetGeneric(const char *name) const
{
    VhdlIdDef *id = (_local_scope && name) ? _local_scope->FindLocal(name) : nullptr;
    return (id && id->IsGeneric()) ? id : nullptr;
}

VhdlIdDef *VhdlScopedPackageInstElement::GetPortAt(unsigned position) const
{
    return (_ports && position < _ports->Size()) ? (VhdlIdDef *)_ports->At(position) : nullptr;
}

VhdlIdDef *VhdlScopedPackageInstElement::GetPort(const char *name) const
{
    VhdlIdDef *id = (_local_scope && name) ? _local_scope->FindLocal(name) : nullptr;
    return (id && id->IsPort()) ? id : nullptr;
}
