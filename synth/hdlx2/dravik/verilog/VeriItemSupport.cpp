// The questions the module items ask of expressions and data types, and the small
// routines the item sources share.
#include "VeriItemSupport.h"

#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"

namespace veri_item {

// ---- Data types ----

VeriRange *PackedDimensions(const VeriDataType *) { return nullptr; }

unsigned Signing(const VeriDataType *) { return 0; }

unsigned IsTypeOperator(const VeriDataType *data_type)
{
    return data_type && data_type->GetClassId() == ID_VeriTypeOperator ? 1 : 0;
}

unsigned IsVirtualInterface(const VeriDataType *) { return 0; }

unsigned TypeKeyword(const VeriDataType *data_type) { return data_type ? data_type->GetType() : 0; }

unsigned IsBareTypeKeyword(const VeriDataType *data_type)
{
    return data_type && data_type->GetClassId() == ID_VeriDataType && data_type->GetType() == VERI_TYPE ? 1 : 0;
}

void SetImpliedType(VeriDataType *, unsigned) {}

VeriDataType *NewImpliedType(unsigned type_token, LineFileWord linefile)
{
    VeriDataType *data_type = new VeriDataType(type_token);
    data_type->SetLinefile(linefile);
    return data_type;
}

VeriDataType *NewNetDataType(unsigned net_type, unsigned, VeriRange *dimensions)
{
    delete dimensions;
    return new VeriDataType(net_type);
}

// ---- Names and expressions ----

VeriIdDef *PrefixId(const VeriName *) { return nullptr; }

unsigned IsHierarchicalName(const VeriExpression *expr)
{
    return expr && expr->GetClassId() == ID_VeriSelectedName ? 1 : 0;
}

const char *PrefixName(const VeriExpression *) { return nullptr; }

const VeriExpression *OutermostPrefix(const VeriExpression *name) { return name; }

void ClearFunctionType(VeriExpression *) {}

VeriIdDef *ReferencedId(const VeriExpression *expr) { return expr ? expr->GetId() : nullptr; }

const char *ReferencedName(const VeriExpression *expr)
{
    return expr && expr->IsIdRef() ? expr->GetName() : nullptr;
}

VeriIdDef *DeclareImplicitNet(VeriExpression *expr, VeriScope *scope, unsigned net_type)
{
    if (!expr || !scope || !net_type || net_type == VERI_NONE || !expr->IsIdRef() || expr->GetId()) return nullptr;
    const char *name = expr->GetName();
    if (!name || scope->Find(name, expr)) return nullptr;
    VeriVariable *net = new VeriVariable(Strings::dup(name));
    net->SetImplicitlyDeclared();
    net->SetType(VeriNode::IsVerilog95() || VeriNode::IsVerilog2000() ? net_type : static_cast<unsigned>(VERI_LOGIC));
    net->SetNetKind(net_type);
    if (!scope->Declare(net)) {
        delete net;
        return nullptr;
    }
    return net;
}

VeriExpression *NewStringLiteral(const char *) { return nullptr; }

VeriExpression *NewBasedLiteral(const char *) { return nullptr; }

VeriDataType *PortDeclDataType(const VeriExpression *) { return nullptr; }

unsigned PortDeclDirection(const VeriExpression *) { return 0; }

const char *LiteralText(const VeriExpression *) { return nullptr; }

void AppendIds(Array *ids, const VeriTreeNode *decl)
{
    if (!ids || !decl) return;
    const Array *declared = nullptr;
    if (const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(decl)) declared = item->GetIds();
    else if (const VeriExpression *expr = dynamic_cast<const VeriExpression *>(decl)) declared = expr->GetIds();
    if (!declared) return;
    for (unsigned i = 0; i < declared->Size(); i++)
        if (declared->At(i)) ids->InsertLast(declared->At(i));
}

// ---- System calls and instantiations ----

unsigned IsSystemCallId(unsigned id)
{
    static const unsigned ranges[][2] = {
        {1000, 1055}, {1057, 1058}, {1060, 1075}, {1077, 1081}, {1083, 1085}, {1087, 1092}, {1094, 1101},
        {1103, 1104}, {1107, 1118}, {1200, 1238}, {1241, 1243}, {1245, 1249}, {1311, 1311}, {1323, 1323},
        {1340, 1343}, {1356, 1408}, {1411, 1442}, {1457, 1462}, {1464, 1466},
    };
    for (const auto &range : ranges)
        if (id >= range[0] && id <= range[1]) return 1;
    return 0;
}

void RebindInstantiation(VeriLibrary *&library, VeriLibrary *new_library, const char *unit_name, VeriScope *scope)
{
    if (library && (library->IsTmpLibrary() || library->HasNoUselibOptions())) library = new_library;
    for (VeriScope *s = scope; s && unit_name; s = s->Upper()) {
        VeriIdDef *declared = s->FindLocal(unit_name);
        if (declared && declared->IsModuleId()) return;   // a nested unit
    }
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
    if (!scope || OwnDeclaration(scope, name)) return nullptr;
    VeriBlockId *label = new VeriBlockId(Strings::dup(name));
    label->SetLinefile(0);
    label->SetModuleItem(item);
    if (!scope->Declare(label, 1)) {
        delete label;
        return nullptr;
    }
    return label;
}

void DeleteHiddenLabel(VeriScope *scope, const char *name, const VeriModuleItem *item)
{
    VeriIdDef *label = OwnDeclaration(scope, name);
    if (!label || label->GetModuleItem() != item) return;
    scope->Undeclare(label);
    label->ResetModuleItem();
    delete label;
}

void Disown(VeriScope *scope, VeriIdDef *id)
{
    if (!scope || !id || scope->Owner() != id) return;
    scope->SetOwner(nullptr);
    if (id->ScopeOfDeclaredItem() == scope) id->SetScopeOfDeclaredItem(nullptr);
}

} // namespace veri_item
