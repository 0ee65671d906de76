// Design units for the parser's actions: unit headers open the unit's scope and region,
// finished units go to their library, other root items to the compilation unit.
#include "veri_yacc.h"

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "veri_file.h"
#include "veri_lex.h"

// Builds modules, interfaces, programs, checkers and primitives from their parsed headers and
// bodies and puts root items into a library or the compilation unit. A unit passes through
// BeginUnit, OpenUnitScope, ImportExternDeclarationIds at the end of its header, and EndUnit; an
// extern one ends with EndExternUnit. The region opened at the start holds the directives, the
// scope and a map of copied identifiers until EndUnit collects them. If the port list holds .*,
// the identifiers of the extern declaration are copied when the header ends and its lists when the
// unit ends.
void VeriYaccRegionSetScope(void *region, VeriScope *scope);
void VeriYaccRegionSetDirectives(void *region, Map *directives);
Map *VeriYaccRegionTakeDirectives(void *region);
void VeriYaccRegionScopeTaken(void *region);
void VeriYaccRegionSetCopyMap(void *region, VeriMapForCopy *map);
VeriMapForCopy *VeriYaccRegionTakeCopyMap(void *region);
// The parser's lookahead token (0 once it has read the end of the input).
extern int veri_yychar;

// Kinds not listed in the switch, 0 and 4 among them, give a plain module identifier, and 4 also
// sets a flag on it. NewUnit uses the same numbering, so a change here must be matched there.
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
    // Checkers, kind 3, enter with 0 and the other kinds with 1. EndUnit must leave with the same
    // value.
    EnterUnit(kind != 3 ? 1 : 0);
    CopyDirectivesInForce(region);
    return region;
}

void veri_yacc::CopyDirectivesInForce(void *region)
{
    // The unit gets its own copy of the directives as they stand at its start, since later
    // directives can change the map in force. Without a map the region simply holds none.
    const Map *in_force = veri_file::GetDirectiveMap(0);
    if (!in_force) return;
    VeriMapForCopy copy_map(POINTER_HASH, 2);
    VeriYaccRegionSetDirectives(region, veri_file::CopyDirectives(in_force, copy_map));
}

// Returns the region the closing action needs: a new one for an extern unit, otherwise the one
// passed in. Kinds 0 to 2 also set the header flag, which EndUnitHeader clears.
void *veri_yacc::OpenUnitScope(VeriIdDef *id, unsigned kind, unsigned is_extern, void *region)
{
    VeriScope *scope = OpenScope(id, 0, 0, 0);
    if (id) id->SetScopeOfDeclaredItem(scope);
    VeriYaccRegionSetScope(region, scope);
    if (kind <= 2) {
        _in_unit_header = 1;
        _virtual_ansi_port = 0;
    }
    // References are not resolved in an extern header until EndExternUnit sets the flag back to 1.
    // The return comes before the design unit and port scope are pushed, and EndExternUnit
    // accordingly pops neither.
    if (is_extern) {
        void *region = OpenRegion(scope, 1);
        _resolve_references = 0;
        return region;
    }
    if (kind == 3) _in_property_header = 1;
    // EndUnit undoes these two in reverse order. A checker gets no port scope, so none may be
    // popped for it.
    PushDesignUnit(id, 0);
    if (kind != 3) PushPortScope();
    return region;
}

static const char *UnitKeyword(unsigned kind)
{
    switch (kind) {
    case 1: return "interface";
    case 2: return "program";
    case 5: return "primitive";
    default: return "module";
    }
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
        // The table is detached from the items before the primitive is built, so it is not held in
        // two places. A last item that is not a table stays in the list, and table is null.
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
    EndUnitHeader();
    LeaveUnit(kind != 3 ? 1 : 0);
    // The map is there only if ImportExternDeclarationIds met a .* header and found its extern
    // declaration. Merging has to precede NewUnit, which takes the lists as they then are.
    if (VeriMapForCopy *copy_map = VeriYaccRegionTakeCopyMap(r)) {
        MergeExternDeclarationLists(id, &params, &ports, *copy_map);
        delete copy_map;
    }
    if (kind <= 2) imports = TakeHeaderImports(id, imports);
    // A unit without an identifier has no LocalScope to ask for, so the present scope stands in.
    VeriScope *scope = id ? id->LocalScope() : nullptr;
    if (!scope) scope = GetPresentScope();
    CloseScopeAndRestore(scope);
    VeriModule *unit = NewUnit(kind, id, params, ports, items, scope);
    if (kind != 3) unit->SetPortScope(PopPortScope());
    unit->SetCompilerDirectives(VeriYaccRegionTakeDirectives(r));
    unit->SetKeywordsVersions(veri_lex::BeginKeywordsVersions());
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
    EndUnitHeader();
    VeriScope *scope = id ? id->LocalScope() : nullptr;
    // Only a list made up of nothing but .* is tested. An extern declaration is what .* in the
    // unit refers to, so it has no other list to draw its own ports from.
    if (ports && ports->Size() == 1) {
        VeriExpression *only = (VeriExpression *)ports->At(0);
        if (only && only->IsDotStar())
            only->Error("extern %s '%s' cannot have .* in its portlist", UnitKeyword(kind), id ? id->Name() : "");
    }
    CloseScopeAndRestore(scope);
    VeriModule *unit = NewUnit(kind, id, params, ports, nullptr, scope);
    unit->SetQualifier(VERI_EXTERN);
    if (lifetime) unit->SetQualifier(lifetime);
    AddAttributes(unit, attributes);
    AddPragmas(unit, pragmas);
    AddComments(unit, comments);
    if (imports) unit->SetPackageImports(imports);
    // Turns reference resolution back on after OpenUnitScope switched it off; without this it
    // would stay off for the units that follow.
    _resolve_references = 1;
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    return unit;
}

// ---- Units declared extern before ----

namespace {

VeriExpression *FirstDotStar(const Array *ports)
{
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        VeriExpression *port = static_cast<VeriExpression *>(ports->At(i));
        if (port && port->IsDotStar()) return port;
    }
    return nullptr;
}

// The first port alone decides the style of the whole list. An empty list counts as not ANSI.
unsigned FirstPortIsAnsi(const VeriModule *unit)
{
    const Array *ports = unit->GetPortList();
    const VeriExpression *first = ports && ports->Size() ? static_cast<const VeriExpression *>(ports->At(0)) : nullptr;
    return first && first->IsAnsiPortDecl() ? 1 : 0;
}

unsigned HasElements(const Array *list) { return list && list->Size() ? 1 : 0; }

// The names of a list of ports (not ANSI) refer to the port declarations of the body: a name
// only a wildcard import answered while the header was read is no import of the package item,
// which the port declaration hides. Such a reference is unbound for resolution to bind.
class HeaderPortImports : public VeriVisitor {
public:
    void VisitIdRef(VeriIdRef &node) override
    {
        // Null means that the name did not come from a wildcard import, and the reference is left
        // alone. Otherwise the name is removed from the map as well as unbound, so that both
        // records agree.
        Map *names = veri_file::TakeImplicitImport(&node);
        if (!names || !node.GetName()) return;
        names->Remove(node.GetName());
        node.SetReferencedVariable(nullptr);
    }
};

void WithdrawHeaderPortImports(Array *ports)
{
    HeaderPortImports visitor;
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        VeriExpression *port = static_cast<VeriExpression *>(ports->At(i));
        // ANSI declarations are skipped, because names inside them, such as a package type, are
        // real uses of the import.
        if (port && !port->IsAnsiPortDecl()) port->Accept(visitor);
    }
}

} // namespace

void veri_yacc::EndUnitHeader()
{
    _in_unit_header = 0;
    _virtual_ansi_port = 0;
}

// Has to run before the body is read, so that the body can refer to the ports and parameters that
// .* stands for. Only identifiers are copied here; MergeExternDeclarationLists copies the lists
// later with the same map.
void veri_yacc::ImportExternDeclarationIds(void *region, VeriIdDef *id, Array *params, Array *ports)
{
    EndUnitHeader();
    WithdrawHeaderPortImports(ports);
    if (!id || !FirstDotStar(ports)) return;
    VeriModule *prototype = id->FindExternDeclaration();
    if (!prototype) {
        id->Error(".* is not allowed in a port list without declaration of extern '%s'", id->Name() ? id->Name() : "");
        return;
    }
    VeriScope *scope = id->LocalScope();
    VeriScope *prototype_scope = prototype->LocalScope();
    if (!scope || !prototype_scope) return;
    // Header parameters give way to an ANSI prototype's own.
    const unsigned ansi = FirstPortIsAnsi(prototype);
    // If the extern header declares a parameter W and the unit writes its own W before (.*), the
    // unit's W is undeclared so that the copy of the extern one can take the name. This precedes
    // the delete, or the scope would keep a pointer to a freed identifier.
    if (HasElements(params) && ansi && HasElements(prototype->GetParameterPortList())) {
        for (unsigned i = 0; i < params->Size(); i++) {
            VeriModuleItem *decl = static_cast<VeriModuleItem *>(params->At(i));
            Array *ids = decl ? decl->GetIds() : nullptr;
            for (unsigned j = 0; ids && j < ids->Size(); j++)
                if (VeriIdDef *param = static_cast<VeriIdDef *>(ids->At(j))) scope->Undeclare(param);
            delete decl;
        }
        params->Reset();
    }
    VeriMapForCopy *copy_map = new VeriMapForCopy(POINTER_HASH, 2);
    const unsigned keep_params = HasElements(params) && !ansi;
    Map *declared = prototype_scope->GetDeclarations();
    MapIterator iter;
    for (iter.First(declared); MapItem *item = declared ? iter.Item() : nullptr; iter.Next()) {
        VeriIdDef *old_id = static_cast<VeriIdDef *>(item->Value());
        if (!old_id || !old_id->Name()) continue;
        // When the unit's own parameters stand, an extern parameter is mapped to the one of the
        // same name, so that a copied port range [W-1:0] refers to the unit's W.
        if (old_id->IsParam() && keep_params) {
            VeriIdDef *own = scope->FindLocal(old_id->Name());
            if (own && own != old_id) copy_map->Insert(old_id, own, 1);
            continue;
        }
        VeriIdDef *copy = old_id->CopyId(*copy_map, 0);
        VeriIdDef *existing = nullptr;
        if (scope->Declare(copy, 0, &existing)) continue;
        old_id->Error("'%s' is already declared", old_id->Name());
        if (existing) existing->Info("previous declaration of '%s' is from here", old_id->Name());
        // The entry for the refused copy must leave the map before the copy is deleted, or lists
        // copied later would refer to a freed identifier.
        copy_map->Remove(old_id);
        delete copy;
    }
    VeriYaccRegionSetCopyMap(region, copy_map);
}

void veri_yacc::MergeExternDeclarationLists(VeriIdDef *id, Array **params, Array **ports, VeriMapForCopy &copy_map)
{
    VeriModule *prototype = id ? id->FindExternDeclaration() : nullptr;
    if (!prototype || !FirstDotStar(*ports)) return;
    const Array *prototype_params = prototype->GetParameterPortList();
    // The extern parameters are used if the prototype is ANSI or the unit wrote none; otherwise
    // the unit's own list stands. They are copied, so the prototype keeps its list.
    if (HasElements(prototype_params) && (FirstPortIsAnsi(prototype) || !HasElements(*params))) {
        VeriTreeNode::DeleteNodeArray(*params);
        *params = new Array(prototype_params->Size());
        for (unsigned i = 0; i < prototype_params->Size(); i++) {
            const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(prototype_params->At(i));
            (*params)->InsertLast(decl ? decl->CopyModuleItem(copy_map) : nullptr);
        }
    }
    const Array *prototype_ports = prototype->GetPortList();
    if (HasElements(prototype_ports)) {
        // This replaces the list that holds .*, so the test for it above has to come first. The
        // map leads the copied ports to the identifiers already declared in the unit's scope.
        VeriTreeNode::DeleteNodeArray(*ports);
        *ports = VeriExpression::CopyExpressionArray(prototype_ports, copy_map);
    }
    // The copied identifiers take their initial values and dimensions along.
    VeriScope::CopyDeclarationDetails(id->LocalScope(), prototype->LocalScope(), copy_map);
}

// The imports are moved and not copied: ReleaseHeaderItems makes the prototype give them up, so
// that two nodes do not own one array. A non-empty list of the unit's own is returned unchanged.
Array *veri_yacc::TakeHeaderImports(VeriIdDef *id, Array *imports)
{
    VeriModule *prototype = id ? id->FindExternDeclaration() : nullptr;
    Array *prototype_imports = prototype ? prototype->GetHeaderItems() : nullptr;
    if (!prototype_imports || (imports && imports->Size())) return imports;
    delete imports;
    prototype->ReleaseHeaderItems();
    return prototype_imports;
}

// ---- Root items ----

VeriModuleItem *veri_yacc::AddRootItem(VeriModuleItem *item)
{
    if (!item) return nullptr;
    // Design units go to a library, while the rest, anonymous programs included, goes to the
    // compilation unit. Null means that the item was not accepted, and the caller must not use it
    // further.
    if (item->IsModule() && !item->IsAnonymousProgram()) {
        VeriModule *unit = static_cast<VeriModule *>(item);
        LineFileWord lf = unit->GetLinefile();
        VeriLibrary *lib = veri_file::GetWorkLibrary(lf ? LineFile::GetFileName(lf) : nullptr);
        if (!lib) lib = veri_file::GetLibrary("work", 1);
        if (unit->IsPackage() && Strings::equal(unit->Name(), "std") && !Strings::equal(lib->GetName(), "std"))
            unit->Error("illegal replacement of built-in package '%s'", "std");
        // Analysis is finished before the unit is entered in its library. Units bound for a
        // temporary library skip this step.
        if (!lib->IsTmpLibrary()) unit->FinishAnalysis();
        if (!lib->AddModule(unit, 1)) return nullptr;
        return unit;
    }
    if (!VeriNode::IsSystemVerilog() && !VeriNode::IsAms())
        item->Warning("root scope declaration is not allowed in Verilog 95/2K mode");
    else if (VeriNode::IsAms() && (item->IsFunctionDecl() || item->IsTaskDecl()))
        item->Error("function/task declaration in root scope violates Verilog AMS syntax");
    VeriModule *cu = veri_file::GetCompilationUnit(1, nullptr);
    if (!cu) {
        delete item;
        return nullptr;
    }
    return cu->AddRootItem(item) ? item : nullptr;
}

void veri_yacc::FinishRootItem(VeriModuleItem *item, Array *pre_comments, Array *comments, unsigned had_attributes,
                               char *closing_label)
{
    AddCommentsBefore(item, pre_comments);
    AddTrailingComments(item, comments);
    // Without an item there is nothing to check the closing label against, so the string is freed
    // here.
    if (!item) {
        Strings::free(closing_label);
        return;
    }
    // Read up to the end of the input, the comments after the last item have no later
    // construct to wait for: they follow the item.
    if (veri_yychar == 0) {
        Array *rest = veri_lex::TakeComments();
        for (unsigned i = 0; rest && i < rest->Size(); i++)
            if (VeriCommentNode *comment = static_cast<VeriCommentNode *>(rest->At(i)))
                comment->SetPlacement(VeriCommentNode::PLACED_BELOW);
        item->AddComments(rest, 0);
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
    // No clash is reported if the same identifier comes back or if the earlier unit is extern:
    // extern module m followed by module m is the normal pair.
    if (!existing || existing == id || !id->Name()) return;
    VeriModule *earlier = existing ? existing->GetModule() : nullptr;
    if (earlier && earlier->GetQualifier(VERI_EXTERN)) return;
    id->Error("'%s' is already declared", id->Name());
    if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
}

// Reports the two kinds that may not stand in compilation scope but still returns the item, so a
// null result means only that null came in.
VeriModuleItem *veri_yacc::CheckRootModuleCommonItem(VeriModuleItem *item)
{
    if (!item) return nullptr;
    if (item->IsInstantiation()) item->Error("%s in compilation scope are not allowed", "module instantiations");
    else if (item->IsClockingDecl()) item->Error("%s in compilation scope are not allowed", "clocking declarations");
    return item;
}

void veri_yacc::CheckRootAssertion(VeriModuleItem *assertion)
{
    if (assertion) assertion->Warning("assert/assume/cover property statement cannot be in the root scope");
}

void veri_yacc::AddDescriptionTimeUnit(VeriModuleItem *item)
{
    if (!item) return;
    if (!VeriNode::IsSystemVerilog()) item->Warning("root scope declaration is not allowed in Verilog 95/2K mode");
    VeriModule *cu = veri_file::GetCompilationUnit(1, nullptr);
    // The item is taken over in any case: it is deleted here if there is no compilation unit, and
    // nothing is returned to tell the caller.
    if (!cu) {
        delete item;
        return;
    }
    cu->AddRootItem(item);
}

VeriModuleItem *veri_yacc::MakeTimeUnit(unsigned token, VeriExpression *literal, VeriExpression *precision)
{
    return new VeriTimeUnit(token, literal, precision);
}

// Joins 10 and ns, written with a space, into the text 10ns. The digits and unit strings are freed
// here, while the joined text goes to the literal. A null unit leaves just the number.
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
