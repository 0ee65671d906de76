// Configurations and library map text for the parser's actions: the configuration unit
// with its scope and region, its rules and use clauses, library declarations and the
// include statement of library maps.
#include "veri_yacc.h"

#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibraryDecl.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "veri_lex.h"

// Turns parsed configurations and library map statements into tree nodes. A configuration takes
// three calls that pass one region pointer along: the first opens the region and enters the unit,
// the second attaches a scope, and the last closes both and builds the node. Rules and use clauses
// are made separately, and the rules reach that last call as an array. Library declarations go
// straight to veri_file, and includes to the lexer.
void VeriYaccRegionSetScope(void *region, VeriScope *scope);
VeriScope *VeriYaccRegionScope(void *region);
void VeriYaccRegionScopeTaken(void *region);
Map *VeriYaccRegionTakeDirectives(void *region);

// ---- Configurations ----

void *veri_yacc::BeginConfiguration()
{
    void *region = OpenRegion(nullptr, 2);
    EnterUnit(0);
    CopyDirectivesInForce(region);
    return region;
}

void *veri_yacc::OpenConfigurationScope(VeriIdDef *id, void *region)
{
    VeriScope *scope = OpenScope(id, 0, 0, 0);
    if (id) id->SetScopeOfDeclaredItem(scope);
    VeriYaccRegionSetScope(region, scope);
    PushDesignUnit(id, 0);
    return region;
}

VeriModuleItem *veri_yacc::EndConfiguration(void *region, VeriIdDef *id, Array *local_params, Array *designs,
                                            Array *rules)
{
    LeaveUnit(0);
    VeriScope *scope = VeriYaccRegionScope(region);
    if (scope) CloseScopeAndRestore(scope);
    VeriConfiguration *config = new VeriConfiguration(id, local_params, designs, rules, scope);
    // Directives are taken out of the region here because it is closed a few lines below.
    config->SetCompilerDirectives(VeriYaccRegionTakeDirectives(region));
    config->SetKeywordsVersions(veri_lex::BeginKeywordsVersions());
    PopDesignUnit();
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    return config;
}

// A use clause takes precedence over the library list for instance and cell rules; a default rule
// keeps only the list and deletes the name and use clause.
VeriTreeNode *veri_yacc::MakeConfigRule(unsigned kind, VeriExpression *name, Array *liblist, VeriTreeNode *use_clause)
{
    VeriUseClause *use = use_clause && use_clause->GetClassId() == ID_VeriUseClause
                             ? static_cast<VeriUseClause *>(use_clause)
                             : nullptr;
    // A node of another class is deleted and the rule is built as if no use clause was given.
    if (use_clause && !use) delete use_clause;
    VeriName *rule_name = static_cast<VeriName *>(name);
    switch (kind) {
    case VERI_DEFAULT:
        delete rule_name;
        delete use;
        return new VeriDefaultConfig(liblist);
    case VERI_INSTANCE:
        if (use) return new VeriInstanceConfig(rule_name, use);
        return new VeriInstanceConfig(rule_name, liblist);
    default:
        if (use) return new VeriCellConfig(rule_name, use);
        return new VeriCellConfig(rule_name, liblist);
    }
}

// With library "lib" and cell "top" the result is the selected name lib.top; a null library gives
// a plain reference to top.
VeriExpression *veri_yacc::MakeCellName(char *library, char *cell)
{
    if (!library) return new VeriIdRef(cell);
    return new VeriSelectedName(new VeriIdRef(library), cell);
}

VeriTreeNode *veri_yacc::MakeUseClause(VeriExpression *cell, unsigned is_config, Array *params)
{
    return new VeriUseClause(static_cast<VeriName *>(cell), is_config, params);
}

// ---- Library map text ----

void veri_yacc::MakeLibraryDecl(char *name, Array *patterns, Array *include_dirs)
{
    veri_file::AddLibraryDecl(new VeriLibraryDecl(name, patterns, include_dirs, GetCurrentLinefile()));
}

void veri_yacc::IncludeLibraryMap(char *path)
{
    if (!path) return;
    veri_lex::IncludeFile(path);
    // This function owns the path text, so it is freed once the lexer call returns.
    Strings::free(path);
}
