// The questions the module items ask of expressions and data types, and the small
// routines the item sources share.
#include "VeriItemSupport.h"

#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"

namespace veri_item {

// ---- Data types ----

VeriRange *PackedDimensions(const VeriDataType *data_type) { return data_type ? data_type->GetPackedDimensions() : nullptr; }

// A null data type answers 0, as do the unsigned queries below, so a caller cannot tell a missing
// type from one that answers 0.
unsigned Signing(const VeriDataType *data_type) { return data_type ? data_type->GetSigning() : 0; }

unsigned IsTypeOperator(const VeriDataType *data_type) { return data_type && data_type->IsTypeOperator() ? 1 : 0; }

unsigned IsVirtualInterface(const VeriDataType *data_type)
{
    return data_type && data_type->IsVirtualInterface() ? 1 : 0;
}

unsigned TypeKeyword(const VeriDataType *data_type) { return data_type ? data_type->GetTypeKeyword() : 0; }

// The class id is compared exactly: an object of a derived data type class answers 0 even if its
// own type token is VERI_TYPE.
unsigned IsBareTypeKeyword(const VeriDataType *data_type)
{
    return data_type && data_type->GetClassId() == ID_VeriDataType && data_type->GetType() == VERI_TYPE ? 1 : 0;
}

// The pointer is taken by reference because the node itself may be replaced: any other copy of the
// old pointer dangles after the call.
void SetImpliedType(VeriDataType *&data_type, unsigned type_token)
{
    if (!data_type) return;
    // Only a plain data type without a keyword is rebuilt. One that holds just signing and a range
    // such as [3:0] becomes a new node with type_token and the same signing and range; one that
    // already has a keyword, or is of a derived class, stays as it is and is only marked. A
    // type_token of 0 also only marks.
    if (type_token && data_type->GetClassId() == ID_VeriDataType && !data_type->GetType()) {
        // The keyword the kernel settles: the same type, written with it.
        VeriDataType *typed = new VeriDataType(type_token, data_type->GetSigning(), data_type->TakeDimensions());
        typed->SetLinefile(data_type->Linefile());
        // Dimensions, comments and attributes are taken off the old node before it is deleted, so
        // they live on in the new one.
        typed->AddComments(data_type->TakeComments(), 0);
        typed->AddAttributeInstances(data_type->TakeAttributes(), 0);
        delete data_type;
        data_type = typed;
    }
    data_type->SetTypeImplied();
}

VeriDataType *NewImpliedType(unsigned type_token, LineFileWord linefile)
{
    VeriDataType *data_type = new VeriDataType(type_token);
    data_type->SetLinefile(linefile);
    data_type->SetTypeImplied();
    return data_type;
}

VeriDataType *NewNetDataType(unsigned net_type, unsigned signing, VeriRange *dimensions)
{
    // Nothing written after the net kind: no inner type (an interconnect takes none).
    VeriDataType *inner = signing || dimensions ? new VeriDataType(0, signing, dimensions) : nullptr;
    // With signing 0 and no dimensions the inner type is null; either one alone is enough to
    // create an inner type, whose type token is 0.
    return new VeriNetDataType(net_type, inner);
}

// ---- Names and expressions ----

VeriIdDef *PrefixId(const VeriName *name)
{
    // Only the immediate prefix is asked: for a.b.c that is a.b, not a. OutermostPrefix walks the
    // whole path.
    const VeriExpression *prefix = name ? name->GetPrefix() : nullptr;
    return prefix ? prefix->GetId() : nullptr;
}

unsigned IsHierarchicalName(const VeriExpression *expr) { return expr && expr->IsHierarchicalName() ? 1 : 0; }

const char *PrefixName(const VeriExpression *name)
{
    const VeriExpression *prefix = name ? name->GetPrefix() : nullptr;
    return prefix ? prefix->GetName() : nullptr;
}

const VeriExpression *OutermostPrefix(const VeriExpression *name)
{
    // The count bounds the walk at 100000 steps, so a chain that loops back on itself still ends.
    // For a.b.c two steps lead to a.
    unsigned guard = 0;
    while (name && name->GetPrefix() && guard++ < 100000) name = name->GetPrefix();
    return name;
}

void ClearFunctionType(VeriExpression *name)
{
    if (name) name->SetFunctionType(0);
}

VeriIdDef *ReferencedId(const VeriExpression *expr) { return expr ? expr->GetId() : nullptr; }

const char *ReferencedName(const VeriExpression *expr)
{
    // The terminal may be null; the loop and the final test both check for that.
    if (expr && expr->GetClassId() == ID_VeriTimingCheckEvent)
        expr = static_cast<const VeriTimingCheckEvent *>(expr)->GetTerminal();
    // A select or a hierarchical name names the identifier of its first part.
    unsigned guard = 0;
    // Selects and hierarchical names are peeled one prefix at a time: a.b[3] goes to a.b, then to
    // a, whose name is the answer.
    while (expr &&
           (expr->GetClassId() == ID_VeriIndexedId || expr->GetClassId() == ID_VeriIndexedMemoryId ||
            expr->GetClassId() == ID_VeriSelectedName) &&
           guard++ < 100000)
        expr = expr->GetPrefix();
    return expr && expr->IsIdRef() ? expr->GetName() : nullptr;
}

VeriIdDef *DeclareImplicitNet(VeriExpression *expr, VeriScope *scope, unsigned net_type)
{
    return expr ? expr->DeclareImplicitNet(scope, net_type) : nullptr;
}

VeriExpression *NewStringLiteral(const char *text) { return new VeriConstVal(text, VERI_STRING_LITERAL); }

VeriExpression *NewBasedLiteral(const char *text) { return new VeriConstVal(text, VERI_BASED_NUM); }

VeriDataType *PortDeclDataType(const VeriExpression *decl) { return decl ? decl->GetDataType() : nullptr; }

unsigned PortDeclDirection(const VeriExpression *decl)
{
    // An expression that is not an ANSI port declaration answers 0, the same as null.
    const VeriAnsiPortDecl *port_decl = decl ? decl->AsAnsiPortDecl() : nullptr;
    return port_decl ? port_decl->GetDir() : 0;
}

unsigned PortDeclIsLocal(const VeriExpression *decl)
{
    const VeriAnsiPortDecl *port_decl = decl ? decl->AsAnsiPortDecl() : nullptr;
    // Either the declaration's own local flag or a written local qualifier is enough.
    return port_decl && (port_decl->IsLocal() || port_decl->GetQualifier(VERI_LOCAL)) ? 1 : 0;
}

char *NewLiteralText(const VeriExpression *literal) { return literal ? literal->ToString() : nullptr; }

void AppendIds(Array *ids, const VeriTreeNode *decl)
{
    if (!ids || !decl) return;
    const Array *declared = nullptr;
    // The node is known only as a tree node, so its kind is found by cast: a module item first,
    // then an expression. Any other kind appends nothing.
    if (const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(decl)) declared = item->GetIds();
    else if (const VeriExpression *expr = dynamic_cast<const VeriExpression *>(decl)) declared = expr->GetIds();
    if (!declared) return;
    // The array receives the declared identifiers themselves, not copies, after what it already
    // holds; null entries are skipped and duplicates are not filtered.
    for (unsigned i = 0; i < declared->Size(); i++)
        if (declared->At(i)) ids->InsertLast(declared->At(i));
}

// ---- System calls and instantiations ----

unsigned IsSystemCallId(unsigned id) { return VeriNode::IsSystemFunctionOrTaskId(id); }

void RebindInstantiation(VeriLibrary *&library, VeriLibrary *new_library, const char *unit_name, VeriScope *scope)
{
    // A null binding stays null here; the pending name then goes to the new library.
    if (library && (library->IsTmpLibrary() || library->HasNoUselibOptions())) library = new_library;
    // The walk goes from the given scope outwards. A declaration of the same name that is not a
    // module does not stop it.
    for (VeriScope *s = scope; s && unit_name; s = s->Upper()) {
        VeriIdDef *declared = s->FindLocal(unit_name);
        // The rebinding above stands, but no pending name is recorded and the binding is not
        // cleared.
        if (declared && declared->IsModuleId()) return;   // a nested unit
    }
    // This must come before the binding is cleared below, since the name belongs with the library
    // bound at this point.
    if (VeriLibrary *pending = library ? library : new_library) pending->AddPendingUnit(unit_name);
    if (library && !library->IsUselibLibrary() && RuntimeVariables::GetInt("veri_move_yv_modules_into_work_library"))
        library = nullptr;
}

void CollectInstantiatedUnit(Set *names, const char *unit_name, VeriLibrary *library, Set *visited, Set *defined)
{
    if (names && unit_name) names->Insert(unit_name);
    if (library) library->CollectInstantiatedUnits(names, visited, defined);
}

// ---- Shared routines ----

VeriIdDef *OwnDeclaration(const VeriScope *scope, const char *name)
{
    const Map *declarations = scope ? scope->GetDeclarations() : nullptr;
    return declarations && name ? static_cast<VeriIdDef *>(declarations->GetValue(name)) : nullptr;
}

VeriIdDef *DeclareHiddenLabel(VeriScope *scope, const char *name, VeriModuleItem *item)
{
    // An existing declaration of the name wins, and null tells the caller that nothing was added.
    if (!scope || OwnDeclaration(scope, name)) return nullptr;
    VeriBlockId *label = new VeriBlockId(Strings::dup(name));
    label->SetLinefile(0);
    // DeleteHiddenLabel recognises the label by this item, so it must be passed the same one.
    label->SetModuleItem(item);
    // When the scope refuses the label, nothing else holds it, so it is deleted here.
    if (!scope->Declare(label, 1)) {
        delete label;
        return nullptr;
    }
    return label;
}

void DeleteHiddenLabel(VeriScope *scope, const char *name, const VeriModuleItem *item)
{
    VeriIdDef *label = OwnDeclaration(scope, name);
    // An identifier that merely shares the name has another declaring item and is left alone.
    if (!label || label->GetModuleItem() != item) return;
    // The label leaves the scope's table before it is deleted; otherwise the table would keep a
    // dangling pointer.
    scope->Undeclare(label);
    label->ResetModuleItem();
    delete label;
}

void Disown(VeriScope *scope, VeriIdDef *id)
{
    // If the scope has another owner, neither side is changed.
    if (!scope || !id || scope->Owner() != id) return;
    scope->SetOwner(nullptr);
    // The identifier may already point to a different scope, and that link is kept.
    if (id->ScopeOfDeclaredItem() == scope) id->SetScopeOfDeclaredItem(nullptr);
}

void ForgetBranchName(VeriScope *branch_scope, const VeriModuleItem *item)
{
    // Unlike Disown, this leaves the scope's owner pointer in place and clears only the links held
    // by the owner.
    VeriIdDef *owner = branch_scope ? branch_scope->Owner() : nullptr;
    if (!owner) return;
    // The two links are tested separately: an owner declared by some other item keeps that item,
    // yet still forgets this scope if it points to it.
    if (item && owner->GetModuleItem() == item) owner->ResetModuleItem();
    if (owner->ScopeOfDeclaredItem() == branch_scope) owner->SetScopeOfDeclaredItem(nullptr);
}

} // namespace veri_item
