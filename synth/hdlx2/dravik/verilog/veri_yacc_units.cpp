// Design units for the parser's actions: unit headers open the unit's scope and region,
// finished units go to their library, other root items to the compilation unit.
#include "veri_yacc.h"

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriCopy.h"
#include "veri_file.h"

void VeriYaccRegionSetScope(void *region, VeriScope *scope);
void VeriYaccRegionSetDirectives(void *region, Map *directives);
Map *VeriYaccRegionTakeDirectives(void *region);
void VeriYaccRegionScopeTaken(void *region);

VeriIdDef *veri_yacc::MakeUnitId(char *name, unsigned kind)
{
    VeriIdDef *id;
    switch (kind) {
    case 1: id = new VeriInterfaceId(name); break;
    case 2: id = new VeriProgramId(name); break;
    case 3: id = new VeriCheckerId(name); break;
    case 5: id = new VeriUdpId(name); break;
    case 6: id = new VeriConfigurationId(name); break;
    default: id = new VeriModuleId(name); break;
    }
    if (kind == 4) id->SetModuleIdFlag1();
    return id;
}

// ---- Unit headers ----

void *veri_yacc::BeginUnit(unsigned kind)
{
    void *region = OpenRegion(nullptr, 1);
    EnterUnit(kind != 3 ? 1 : 0);
    // The unit keeps the compiler directives in force where it begins (default_nettype,
    // timescale ...): its items are resolved under them.
    VeriMapForCopy id_map(POINTER_HASH, 2);
    VeriYaccRegionSetDirectives(region, veri_file::CopyDirectives(veri_file::GetDirectiveMap(0), id_map));
    return region;
}

void *veri_yacc::OpenUnitScope(VeriIdDef *id, unsigned kind, unsigned is_extern, void *region)
{
    VeriScope *scope = OpenScope(id, 0, 0, 0);
    if (id) id->SetScopeOfDeclaredItem(scope);
    VeriYaccRegionSetScope(region, scope);
    if (is_extern) {
        void *region = OpenRegion(scope, 1);
        _resolve_references = 0;
        return region;
    }
    if (kind == 3) _in_property_header = 1;
    PushDesignUnit(id, 0);
    if (kind != 3) PushPortScope();
    return region;
}

static VeriModule *NewUnit(unsigned kind, VeriIdDef *id, Array *params, Array *ports, Array *items, VeriScope *scope)
{
    switch (kind) {
    case 1: return new VeriInterface(id, params, ports, items, scope);
    case 2: return new VeriProgram(id, params, ports, items, scope);
    case 3: return new VeriChecker(id, ports, items, scope);
    case 5: {
        // The table travels as the last item.
        VeriModuleItem *last = items && items->Size() ? static_cast<VeriModuleItem *>(items->GetLast()) : nullptr;
        VeriModuleItem *table = last && last->IsTable() ? static_cast<VeriModuleItem *>(items->RemoveLast()) : nullptr;
        return new VeriPrimitive(id, ports, items, table, scope);
    }
    default: return new VeriModule(id, params, ports, items, scope);
    }
}

VeriModuleItem *veri_yacc::EndUnit(unsigned kind, void *directives_region, void *region, unsigned lifetime,
                                   VeriIdDef *id, Map *pragmas1, Array *imports, Array *params, Array *ports,
                                   Array *header_comments, Map *pragmas2, Array *items)
{
    (void)region;
    void *r = directives_region;
    LeaveUnit(kind != 3 ? 1 : 0);
    VeriScope *scope = id ? id->LocalScope() : nullptr;
    if (!scope) scope = GetPresentScope();
    CloseScopeAndRestore(scope);
    VeriModule *unit = NewUnit(kind, id, params, ports, items, scope);
    if (kind != 3) unit->SetPortScope(PopPortScope());
    unit->SetCompilerDirectives(VeriYaccRegionTakeDirectives(r));
    if (lifetime) unit->SetQualifier(lifetime);
    AddPragmas(unit, pragmas1);
    AddPragmas(unit, pragmas2);
    AddComments(unit, header_comments);
    if (imports) unit->SetPackageImports(imports);
    PopDesignUnit();
    if (kind == 3) _in_property_header = 0;
    VeriYaccRegionScopeTaken(r);
    CloseRegion(r);
    return unit;
}

VeriModuleItem *veri_yacc::EndExternUnit(unsigned kind, void *region, unsigned lifetime, VeriIdDef *id, Map *pragmas,
                                         Array *imports, Array *params, Array *ports, Array *comments,
                                         Array *attributes)
{
    VeriScope *scope = id ? id->LocalScope() : nullptr;
    if (ports && ports->Size() == 1) {
        VeriExpression *only = (VeriExpression *)ports->At(0);
        if (only && only->IsDotStar())
            only->Error("extern %s '%s' cannot have .* in its portlist", kind == 1 ? "interface" : kind == 2 ? "program" : "module",
                        id ? id->Name() : "");
    }
    CloseScopeAndRestore(scope);
    VeriModule *unit = NewUnit(kind, id, params, ports, nullptr, scope);
    unit->SetQualifier(VERI_EXTERN);
    if (lifetime) unit->SetQualifier(lifetime);
    AddAttributes(unit, attributes);
    AddPragmas(unit, pragmas);
    AddComments(unit, comments);
    if (imports) unit->SetPackageImports(imports);
    _resolve_references = 1;
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    return unit;
}

// ---- Root items ----

VeriModuleItem *veri_yacc::AddRootItem(VeriModuleItem *item)
{
    if (!item) return nullptr;
    if (item->IsModule() && !item->IsAnonymousProgram()) {
        VeriModule *unit = static_cast<VeriModule *>(item);
        LineFileWord lf = unit->GetLinefile();
        VeriLibrary *lib = veri_file::GetWorkLibrary(lf ? LineFile::GetFileName(lf) : nullptr);
        if (!lib) lib = veri_file::GetLibrary("work", 1);
        if (unit->IsPackage() && Strings::equal(unit->Name(), "std") && !Strings::equal(lib->GetName(), "std"))
            unit->Error("illegal replacement of built-in package '%s'", "std");
        if (!lib->IsTmpLibrary()) unit->FinishAnalysis();
        if (!lib->AddModule(unit, 1)) return nullptr;
        return unit;
    }
    if (!VeriNode::IsSystemVerilog() && !VeriNode::IsAms())
        item->Warning("root scope declaration is not allowed in Verilog 95/2K mode");
    else if (VeriNode::IsAms() && (item->IsFunctionDecl() || item->IsTaskDecl()))
        item->Error("function/task declaration in root scope violates Verilog AMS syntax");
    VeriModule *cu = veri_file::GetCompilationUnit(1, nullptr);
    if (!cu || !cu->AddModuleItem(item, 0, 0)) {
        if (!cu) delete item;
        return nullptr;
    }
    return item;
}

void veri_yacc::FinishRootItem(VeriModuleItem *item, Array *pre_comments, Array *comments, unsigned had_attributes,
                               char *closing_label)
{
    AddComments(item, pre_comments);
    AddTrailingComments(item, comments);
    if (!item) {
        Strings::free(closing_label);
        return;
    }
    if (had_attributes) StampLineInStartingMode(item, nullptr);
    if (closing_label) {
        StampLineInEndingMode(item, nullptr);
        item->CheckClosingLabel(closing_label, nullptr);
    }
}

void veri_yacc::DeclareNestedUnitId(VeriTreeNode *unit)
{
    VeriIdDef *id = unit ? unit->GetId() : nullptr;
    VeriScope *scope = GetPresentScope();
    if (!id || !scope) return;
    VeriIdDef *existing = nullptr;
    scope->Declare(id, 1, &existing);
    if (!existing || existing == id || !id->Name()) return;
    VeriModule *earlier = existing ? existing->GetModule() : nullptr;
    if (earlier && earlier->GetQualifier(VERI_EXTERN)) return;
    id->Error("'%s' is already declared", id->Name());
    if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
}

VeriModuleItem *veri_yacc::CheckRootModuleCommonItem(VeriModuleItem *item)
{
    if (!item) return nullptr;
    if (item->IsInstantiation()) item->Error("%s in compilation scope are not allowed", "module instantiations");
    else if (item->IsClockingDecl()) item->Error("%s in compilation scope are not allowed", "clocking declarations");
    return item;
}

void veri_yacc::AddDescriptionTimeUnit(VeriModuleItem *item)
{
    if (!item) return;
    if (!VeriNode::IsSystemVerilog()) item->Warning("root scope declaration is not allowed in Verilog 95/2K mode");
    VeriModule *cu = veri_file::GetCompilationUnit(1, nullptr);
    if (!cu) {
        delete item;
        return;
    }
    cu->AddModuleItem(item, 0, 0);
}

VeriModuleItem *veri_yacc::MakeTimeUnit(unsigned token, VeriExpression *literal, VeriExpression *precision)
{
    return new VeriTimeUnit(token, literal, precision);
}

VeriExpression *veri_yacc::MakeSpacedTimeLiteral(int number, char *unit)
{
    char *digits = Strings::itoa(number);
    char *text = Strings::concat(digits, unit ? unit : "");
    Strings::free(digits);
    Strings::free(unit);
    VeriExpression *literal = new VeriTimeLiteral(text);
    literal->Warning("timeunit/timeprecision declaration cannot have a space between the value and the unit");
    return literal;
}
