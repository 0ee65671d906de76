// The parser's context: locations and line stamps, parse control, scopes and the regions
// the error recovery may abandon, nesting counts, the port-scope and design stacks,
// pending attribute pragmas, comments, labels and the fragment results.
#include "VeriResolve_Util.h"
#include "veri_yacc.h"

#include "Array.h"
#include "DesignStack.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTreeNode.h"
#include "veri_file.h"
#include "veri_lex.h"
#include "veri_yacc_values.h"
#include "VeriMessageCatalogue.h"

#include <cstdarg>

namespace {
// While set, GetCurrentLinefile keeps the file id of a location but gives up its line.
unsigned in_macro_expansion = 0;
VeriScope *present_scope = nullptr;
unsigned last_item_line = 0;
// When non-zero, it replaces the scanner's word in GetCurrentLinefile and turns off the short path
// there.
LineFileWord test_linefile = 0;
// Which end of a construct a node's line comes from: 1 for its first line, 0 for its last.
// StartParse reads it from the runtime variable, so it holds for a whole parse.
unsigned use_starting = 0;
unsigned macro_line_offset = 0;

// EnterUnit raises unit_depth for each unit and module_depth only for those flagged as modules.
// The pair must be left with the same flag it was entered with, or the two counts drift apart.
unsigned unit_depth = 0;
unsigned module_depth = 0;
unsigned class_depth = 0;

Array *port_scopes = nullptr;      // VeriScope*
unsigned design_depth = 0;         // units pushed on the design stack by headers
Map *attribute_pragmas = nullptr;  // scope -> Array(target, name, value, location node)
// Used as a stack. The identifiers are only referenced here: trimming or deleting the list leaves
// them alive.
Array *labels = nullptr;           // VeriIdDef*

// The three fragment results are owned here until a Take function hands them out. Storing a new
// one deletes a result nobody took.
VeriExpression *parsed_expression = nullptr;
VeriModuleItem *parsed_item = nullptr;
VeriStatement *parsed_statement = nullptr;

// An open region of a header: what error recovery must undo when it throws the header away.
struct Region {
    // DiscardRegion deletes this scope, CloseRegion does not. A construct that takes the scope
    // over must have this field cleared before the region can be discarded.
    VeriScope *scope;          // the region's scope (null until opened)
    // What present_scope goes back to when the region is discarded.
    VeriScope *enclosing;      // present before the region
    unsigned kind;             // 0 block, 1 module-like unit, 2 checker/config unit, 3 class,
                               // 4 property, sequence or let header, 5 randsequence code block
    unsigned unit_depth, module_depth, class_depth;
    // Stack sizes at the time the region was opened. Discarding pops each stack down to its size
    // here, so entries pushed before the region survive.
    unsigned port_depth, design_depth, label_depth;
    Map *directives;           // compiler directives copied for a unit (owned)
    VeriMapForCopy *copy_map;  // a unit's identifiers taken from its extern declaration (owned)
};
// Open regions, outermost first. The array exists only while at least one region is open.
Array *regions = nullptr;

// Frees the record with the directives and the copy map it still holds. Both scope pointers are
// left alone, so a scope that has to go must be deleted by the caller first, as DiscardRegion
// does.
void FreeRegion(Region *r)
{
    if (r->directives) veri_file::DeleteDirectives(r->directives, 0);
    delete r->copy_map;
    delete r;
}

// Position of the region in the open list, or ~0u when it is not there. It only compares pointers
// and never reads through r, which lets CloseRegion and DiscardRegion ignore a region that an
// outer one has already removed.
unsigned RegionIndex(const Region *r)
{
    if (!regions) return ~0u;
    for (unsigned i = regions->Size(); i-- > 0;)
        if (regions->At(i) == r) return i;
    return ~0u;
}
} // namespace

// Normally 1. DiscardRegion and EndParse set it back to 1, so a header that switched it off and
// was then abandoned does not leave it off for the text that follows.
unsigned veri_yacc::_resolve_references = 1;
unsigned veri_yacc::_in_bins = 0;
unsigned veri_yacc::_in_subprogram_header = 0;
unsigned veri_yacc::_in_property_header = 0;
unsigned veri_yacc::_checker_output_port = 0;
unsigned veri_yacc::_in_tf_port_direction = 0;
unsigned veri_yacc::_io_direction = 0;
unsigned veri_yacc::_udp_edge_seen = 0;
unsigned veri_yacc::_in_package = 0;
unsigned veri_yacc::_in_package_export = 0;
unsigned veri_yacc::_implicit_net_context = 0;
unsigned veri_yacc::_in_struct_union = 0;
unsigned veri_yacc::_in_prototype_ports = 0;
unsigned veri_yacc::_in_extern_prototype = 0;
unsigned veri_yacc::_local_port = 0;
unsigned veri_yacc::_local_port_carry = 0;
// This flag and _in_generate_if last only until the next scope is opened: OpenScope clears both.
unsigned veri_yacc::_in_generate_for = 0;
unsigned veri_yacc::_in_generate_if = 0;
unsigned veri_yacc::_param_keyword = 0;
unsigned veri_yacc::_in_ref_port = 0;
unsigned veri_yacc::_decl_type = 0;
unsigned veri_yacc::_in_unit_header = 0;
unsigned veri_yacc::_virtual_ansi_port = 0;

// ---- Locations ----

LineFileWord veri_yacc::GetCurrentLinefile()
{
    // Runs for every node a parse makes. Once a reduction gave the present location a line
    // and a file id, the word is those two alone: the scanner's word would only have its
    // line and file replaced. The present line and file id come from int32 fields (at most
    // 0x7fffffff, the largest line and file id), so they go into the word without clamps.
    if (VeriParserEngine::IsParsing() && !test_linefile) {
        const LineFileWord line = VeriParserEngine::PresentLine();
        const LineFileWord file_id = VeriParserEngine::PresentFileId();
        if (line && file_id && veri_lex::HasLocationWord()) {
            const LineFileWord linefile = (file_id << 31) | line;
            return in_macro_expansion ? LineFile::FileOnly(linefile) : linefile;
        }
    }
    LineFileWord linefile = test_linefile ? test_linefile : veri_file::GetCurrentLinefile();
    // Zero means there is no location, and it is passed on as it is rather than combined with a
    // line or file id.
    if (!linefile) return 0;
    if (VeriParserEngine::IsParsing()) {
        const LineFileWord line = VeriParserEngine::PresentLine();
        const LineFileWord file_id = VeriParserEngine::PresentFileId();
        // Line and file id are replaced separately, because the present location may know only one
        // of them. The half it lacks stays as the scanner or the test word gave it.
        if (line) linefile = (linefile & ~(LineFileWord)LineFile::LINE_MASK) | line;
        if (file_id) linefile = (file_id << 31) | (linefile & LineFile::LINE_MASK);
    } else {
        // Outside a parse there is no present location, so the stored parser line and file id take
        // its place, again only where they are non-zero.
        if (_parser_line) linefile = LineFile::WithLineNumber(linefile, _parser_line);
        if (_parser_file_id) linefile = LineFile::WithFileId(linefile, _parser_file_id);
    }
    if (in_macro_expansion) linefile = LineFile::FileOnly(linefile);
    return linefile;
}

unsigned veri_yacc::IsInMacroExpansion() { return in_macro_expansion; }
void veri_yacc::SetInMacroExpansion(unsigned flag) { in_macro_expansion = flag ? 1 : 0; }
unsigned veri_yacc::GetLastItemLine() { return last_item_line; }
void veri_yacc::SetLastItemLine(unsigned line) { last_item_line = line; }
void veri_yacc::SetTestLinefile(LineFileWord linefile) { test_linefile = linefile; }
unsigned veri_yacc::UseStartingLinefileInfo() { return use_starting; }
unsigned veri_yacc::RememberLine() { return macro_line_offset; }

static void StampWith(VeriTreeNode *node, const VeriParseLocation *location, unsigned use_first)
{
    if (!node) return;
    LineFileWord lf = node->GetLinefile();
    // A node that was made without a location stays without one.
    if (!lf) return;
    const VeriParseLocation &loc = location ? *location : VeriParserEngine::PresentLocation();
    // A protected node keeps the line it has, and only its file id may still change below.
    if (!node->IsProtected()) {
        int line = use_first ? loc.first_line : loc.last_line;
        // A file-only word has given up its line on purpose, as in a macro expansion, so none is
        // put back.
        if (line > 0 && !LineFile::IsFileOnly(lf)) lf = LineFile::WithLineNumber(lf, (unsigned)line);
    }
    // The file id is taken only from a location the caller passed. With the present location as
    // the fallback, the node keeps its own file.
    if (location && loc.file_id > 0) lf = LineFile::WithFileId(lf, (unsigned)loc.file_id);
    node->SetLinefile(lf);
}

void veri_yacc::StampLine(VeriTreeNode *node, const VeriParseLocation *location)
{
    StampWith(node, location, use_starting);
}

// Acts only when nodes are stamped with their last line. Together with StampLineInStartingMode it
// lets a caller correct one mode without touching the other: a call to each has an effect in
// exactly one of them.
void veri_yacc::StampLineInEndingMode(VeriTreeNode *node, const VeriParseLocation *location, unsigned use_first)
{
    if (use_starting) return;
    StampWith(node, location, use_first);
}

// Counterpart for the first-line mode. The last parameter is inverted here: zero asks for the
// first line, non-zero for the last.
void veri_yacc::StampLineInStartingMode(VeriTreeNode *node, const VeriParseLocation *location, unsigned use_last)
{
    if (!use_starting) return;
    StampWith(node, location, use_last ? 0 : 1);
}

// ---- Parse control ----

void veri_yacc::StartParse(unsigned use_compilation_unit, const char *unit_name)
{
    // The flags below describe where in the grammar the parser stands. They are cleared here
    // because a parse that stopped in the middle of a construct may have left them set.
    _resolve_references = 1;
    ResetSequenceNesting();
    class_depth = 0;
    _in_subprogram_header = 0;
    _in_property_header = 0;
    _in_tf_port_direction = 0;
    _udp_edge_seen = 0;
    _implicit_net_context = 0;
    _in_package = 0;
    _in_package_export = 0;
    _in_struct_union = 0;
    _in_extern_prototype = 0;
    _in_generate_for = 0;
    _in_generate_if = 0;
    _param_keyword = 0;
    _in_ref_port = 0;
    _decl_type = 0;
    _in_unit_header = 0;
    _virtual_ansi_port = 0;
    // Labels must have been popped or dropped by EndParse before another parse begins; one left
    // over would be taken for a label of the new text.
    if (labels && labels->Size()) KernelAssertFailed("!last_label", __FILE__, __LINE__);
    unit_depth = 0;
    module_depth = 0;
    design_depth = 0;
    use_starting = RuntimeVariables::GetInt("veri_use_starting_linefile_info") ? 1 : 0;
    // Without a compilation unit the present scope is left as the caller set it, so a fragment can
    // be parsed inside an existing scope.
    if (use_compilation_unit) {
        VeriModule *unit = veri_file::GetCompilationUnit(1, unit_name);
        present_scope = unit ? unit->LocalScope() : nullptr;
    }
    macro_line_offset = 0;
}

void veri_yacc::EndParse()
{
    ReportUnclaimedLoopVariables(0);
    DiscardAllRegions();
    ApplyPendingAttributePragmas(present_scope, 1);
    // Called with null here, whereas CloseScope and DiscardRegion pass the one scope they are
    // finishing.
    ForgetDefaultClockings(nullptr);
    ForgetBaseClassScopes();
    delete labels;
    labels = nullptr;
    while (PortScopeDepth()) delete PopPortScope();
    while (design_depth) PopDesignUnit();
    present_scope = nullptr;
    macro_line_offset = 0;
    unit_depth = module_depth = class_depth = 0;
    _resolve_references = 1;
    _implicit_net_context = 0;
}

// Makes the compilation unit's scope the present one, whatever was present before. The unit and
// its identifier are restamped only once the parser has computed a location, as there is nothing
// to stamp them with earlier.
void veri_yacc::ResetToCompilationUnitScope(const char *unit_name)
{
    VeriModule *unit = veri_file::GetCompilationUnit(1, unit_name);
    present_scope = unit ? unit->LocalScope() : nullptr;
    if (unit && VeriParserEngine::LocationComputed()) {
        StampLine(unit, nullptr);
        StampLine(unit->GetId(), nullptr);
    }
}

// ---- Scopes ----

VeriScope *veri_yacc::GetPresentScope() { return present_scope; }
void veri_yacc::SetPresentScope(VeriScope *scope) { present_scope = scope; }
unsigned veri_yacc::HasPresentScope() { return present_scope ? 1 : 0; }

// Creates a scope below the present one and makes it present. An anonymous scope ignores the owner
// argument. CloseScope is the counterpart and returns to the parent.
VeriScope *veri_yacc::OpenScope(VeriIdDef *owner, unsigned anonymous, unsigned struct_scope, unsigned generate)
{
    _in_generate_for = 0;
    VeriScope *scope = anonymous ? new VeriScope(1u, present_scope) : new VeriScope(present_scope, owner);
    present_scope = scope;
    if (generate) scope->SetGenerateScope();
    _in_generate_if = 0;
    if (struct_scope) scope->SetFlagBits(1u << 3);
    return scope;
}

// Leaves the present scope and returns it without deleting it. The present scope has already moved
// to the parent when the closing checks run, so those work on the closed scope through its
// pointer. Returns null when no scope is open.
VeriScope *veri_yacc::CloseScope(unsigned skip_checks)
{
    if (!present_scope) return nullptr;
    VeriScope *closed = present_scope;
    present_scope = closed->Upper();
    // The region is complete: what never came is reported, package exports are settled.
    if (!skip_checks) closed->CheckIncompleteDeclarations();
    closed->ProcessExports();
    ApplyPendingAttributePragmas(closed, 0);
    ForgetDefaultClockings(closed);
    return closed;
}

// Closes the present scope, then sets the present scope from the argument instead of from the
// closed scope's parent. This matters when the two differ. A null argument leaves no scope
// present.
VeriScope *veri_yacc::CloseScopeAndRestore(VeriScope *scope, unsigned skip_checks)
{
    CloseScope(skip_checks);
    present_scope = scope ? scope->Upper() : nullptr;
    return scope;
}

// ---- Regions ----

void *veri_yacc::OpenRegion(VeriScope *scope, unsigned kind)
{
    Region *r = new Region();
    r->scope = scope;
    // A scope passed in may already be the present one, so its parent is what counts as outside
    // the region. Without a scope yet, the present one is still the outer one.
    r->enclosing = scope ? scope->Upper() : present_scope;
    r->kind = kind;
    r->unit_depth = unit_depth;
    r->module_depth = module_depth;
    r->class_depth = class_depth;
    r->port_depth = PortScopeDepth();
    r->design_depth = design_depth;
    r->label_depth = labels ? labels->Size() : 0;
    r->directives = nullptr;
    r->copy_map = nullptr;
    if (!regions) regions = new Array(8);
    regions->InsertLast(r);
    return r;
}

// Ends a region whose header was accepted. Counts, stacks and the region's scope keep their
// present state; only the record goes, with any directives or copy map that were not taken out of
// it.
void veri_yacc::CloseRegion(void *region)
{
    Region *r = static_cast<Region *>(region);
    unsigned index = RegionIndex(r);
    // Already closed, or discarded along with an outer region: nothing is left to do.
    if (index == ~0u) return;
    // Regions opened inside and never closed were abandoned: their stacks are already below.
    VeriScope *present = present_scope;
    while (regions->Size() > index + 1) DiscardRegion(regions->GetLast());
    // Each inner discard sets present_scope to what was outside that inner region, so the value
    // saved above is put back.
    present_scope = present;
    regions->RemoveLast();
    FreeRegion(r);
    if (!regions->Size()) {
        delete regions;
        regions = nullptr;
    }
}

// Tells whether the scope, or one it is nested in, belongs to a header that recovery may still
// throw away. The outer loop takes each region, the inner one climbs the parents of the scope.
// Regions without a scope cannot match.
unsigned veri_yacc::InOpenRegion(const VeriScope *scope)
{
    for (unsigned i = 0; regions && i < regions->Size(); i++) {
        const VeriScope *held = static_cast<Region *>(regions->At(i))->scope;
        for (const VeriScope *s = scope; held && s; s = s->Upper())
            if (s == held) return 1;
    }
    return 0;
}

// Undoes a header: puts back the scope and the counts from its record, pops the stacks and deletes
// the region's scope. Regions opened inside go first, newest to oldest, so each one is undone on
// top of the state it was opened in. Returns 0 for a region that is no longer open.
unsigned veri_yacc::DiscardRegion(void *region)
{
    Region *r = static_cast<Region *>(region);
    unsigned index = RegionIndex(r);
    if (index == ~0u) return 0;
    while (regions->Size() > index + 1) DiscardRegion(regions->GetLast());
    regions->RemoveLast();
    // Must come before the scope is deleted, or present_scope could be left pointing to freed
    // memory.
    present_scope = r->enclosing;
    unit_depth = r->unit_depth;
    module_depth = r->module_depth;
    class_depth = r->class_depth;
    while (PortScopeDepth() > r->port_depth) delete PopPortScope();
    while (design_depth > r->design_depth) PopDesignUnit();
    while (labels && labels->Size() > r->label_depth) labels->RemoveLast();
    if (r->scope) {
        // The owner of a region whose construct was never built is the stack's; the scope
        // is orphaned.
        ApplyPendingAttributePragmas(r->scope, 0);
        ForgetDefaultClockings(r->scope);
        delete r->scope;
    }
    // The abandoned header may have changed these two and can no longer restore them itself.
    _resolve_references = 1;
    if (r->kind == 4) _in_property_header = 0;
    FreeRegion(r);
    if (!regions->Size()) {
        delete regions;
        regions = nullptr;
    }
    return 1;
}

void veri_yacc::DiscardAllRegions()
{
    while (regions && regions->Size()) DiscardRegion(regions->At(0));
}

// Used by unit headers to hand the region its scope and directives.
void VeriYaccRegionSetScope(void *region, VeriScope *scope)
{
    // From here on, discarding the region deletes this scope, until TakeRegionScope or
    // VeriYaccRegionScopeTaken clears the field.
    if (region) static_cast<Region *>(region)->scope = scope;
}

void VeriYaccRegionSetDirectives(void *region, Map *directives)
{
    // The region holds the directives from now on, and FreeRegion deletes them unless
    // VeriYaccRegionTakeDirectives has taken them out first.
    if (region) static_cast<Region *>(region)->directives = directives;
}

// Gives the map to the region. Ownership passes in either case: without a region the map is
// deleted at once, and a map the region held before is deleted in favour of the new one.
void VeriYaccRegionSetCopyMap(void *region, VeriMapForCopy *map)
{
    if (!region) {
        delete map;
        return;
    }
    delete static_cast<Region *>(region)->copy_map;
    static_cast<Region *>(region)->copy_map = map;
}

VeriMapForCopy *VeriYaccRegionTakeCopyMap(void *region)
{
    if (!region) return nullptr;
    VeriMapForCopy *map = static_cast<Region *>(region)->copy_map;
    // Cleared so that closing the region does not delete a map the caller now owns.
    static_cast<Region *>(region)->copy_map = nullptr;
    return map;
}

Map *VeriYaccRegionTakeDirectives(void *region)
{
    if (!region) return nullptr;
    Map *directives = static_cast<Region *>(region)->directives;
    static_cast<Region *>(region)->directives = nullptr;
    return directives;
}

// Ends the region and hands its scope to the caller, who owns it from then on. The present scope
// is the same before and after the call. The handle must not be used afterwards.
VeriScope *veri_yacc::TakeRegionScope(void *region)
{
    if (!region) return nullptr;
    VeriScope *scope = static_cast<Region *>(region)->scope;
    static_cast<Region *>(region)->scope = nullptr;
    VeriScope *present = present_scope;
    CloseRegion(region);
    present_scope = present;
    return scope;
}

// The scope present before the region's header (a class method's scope hangs elsewhere).
VeriScope *VeriYaccRegionEnclosing(void *region) { return region ? static_cast<Region *>(region)->enclosing : nullptr; }

void VeriYaccRegionSetEnclosing(void *region, VeriScope *scope)
{
    // Changes where a later discard returns to, for a scope whose parent is not the scope the
    // header was written in.
    if (region) static_cast<Region *>(region)->enclosing = scope;
}

VeriScope *VeriYaccRegionScope(void *region) { return region ? static_cast<Region *>(region)->scope : nullptr; }

// The innermost open region of the kind, or null.
void *VeriYaccInnermostRegion(unsigned kind)
{
    // Runs from the end of the list, where the newest region is. With kinds 1, 3, 0, 3 open, a
    // search for 3 returns the last one.
    for (unsigned i = regions ? regions->Size() : 0; i-- > 0;)
        if (static_cast<Region *>(regions->At(i))->kind == kind) return regions->At(i);
    return nullptr;
}

// The construct took its scope: closing the region must not delete it.
void VeriYaccRegionScopeTaken(void *region)
{
    if (region) static_cast<Region *>(region)->scope = nullptr;
}

// ---- Nesting counts ----

unsigned veri_yacc::GetUnitDepth() { return unit_depth; }
unsigned veri_yacc::GetModuleDepth() { return module_depth; }
unsigned veri_yacc::GetClassDepth() { return class_depth; }

void veri_yacc::EnterUnit(unsigned is_module)
{
    unit_depth++;
    if (is_module) module_depth++;
}

void veri_yacc::LeaveUnit(unsigned is_module)
{
    // The tests for zero matter because the counts are unsigned: one leave too many would
    // otherwise wrap to a huge depth.
    if (unit_depth) unit_depth--;
    if (is_module && module_depth) module_depth--;
}

void veri_yacc::EnterClass() { class_depth++; }
void veri_yacc::LeaveClass()
{
    if (class_depth) class_depth--;
}

// ---- Port-scope and design stacks ----

void veri_yacc::PushPortScope()
{
    if (!port_scopes) port_scopes = new Array(2);
    // The new scope has neither parent nor owner, so it stands apart from the present scope.
    port_scopes->InsertLast(new VeriScope((VeriScope *)nullptr, (VeriIdDef *)nullptr));
}

VeriScope *veri_yacc::GetPortScope()
{
    return port_scopes && port_scopes->Size() ? static_cast<VeriScope *>(port_scopes->GetLast()) : nullptr;
}

// Takes the top scope off the stack and gives it to the caller, who must keep or delete it. Null
// when the stack is empty.
VeriScope *veri_yacc::PopPortScope()
{
    if (!port_scopes || !port_scopes->Size()) return nullptr;
    VeriScope *scope = static_cast<VeriScope *>(port_scopes->RemoveLast());
    // The array goes with its last entry; the next push makes a new one.
    if (!port_scopes->Size()) {
        delete port_scopes;
        port_scopes = nullptr;
    }
    return scope;
}

unsigned veri_yacc::PortScopeDepth() { return port_scopes ? port_scopes->Size() : 0; }

// Enters a unit in the design stack under the work library chosen for the file the unit stands in.
// A null identifier is allowed and gives an entry without a name or location.
void veri_yacc::PushDesignUnit(VeriIdDef *unit_id, unsigned)
{
    LineFileWord lf = unit_id ? unit_id->GetLinefile() : 0;
    const char *file = lf ? LineFile::GetFileName(lf) : nullptr;
    VeriLibrary *lib = veri_file::GetWorkLibrary(file);
    DesignStack::PushModule(lib ? lib->GetName() : nullptr, unit_id ? unit_id->Name() : nullptr, lf, 1);
    design_depth++;
    VeriResolve::NoteUnitStart();
}

void veri_yacc::PopDesignUnit()
{
    // The guard keeps this from popping design stack entries that were not pushed through
    // PushDesignUnit.
    if (!design_depth) return;
    // The reverse of the order in PushDesignUnit, so the end is noted while the unit is still on
    // the design stack.
    VeriResolve::NoteUnitEnd();
    DesignStack::PopModule();
    design_depth--;
}

// ---- Pending attribute pragmas ----

void veri_yacc::AddPendingAttributePragma(const char *target, const char *name, const char *value)
{
    if (!present_scope) return;
    if (!attribute_pragmas) attribute_pragmas = new Map(POINTER_HASH);
    Array *info = new Array(4);
    // The order of the four entries is fixed: ApplyPendingAttributePragmas and FreePragmaInfo read
    // them by index.
    info->InsertLast(Strings::dup(target));
    info->InsertLast(Strings::dup(name));
    info->InsertLast(Strings::dup(value));
    info->InsertLast(new VeriTreeNode(veri_file::GetCurrentLinefile()));
    attribute_pragmas->Insert(present_scope, info, 0, 1);
}

static void FreePragmaInfo(Array *info)
{
    if (info->Size() != 4) KernelAssertFailed("pragma_info->Size() == 4", __FILE__, __LINE__);
    Strings::free((char *)info->At(0));
    Strings::free((char *)info->At(1));
    Strings::free((char *)info->At(2));
    delete (VeriTreeNode *)info->At(3);
    delete info;
}

void veri_yacc::ApplyPendingAttributePragmas(VeriScope *scope, unsigned drop_others)
{
    if (!attribute_pragmas) return;
    if (scope) {
        // Finished entries are gathered first and removed after the loop, so the map does not
        // change under its iterator.
        Array applied(4);
        MapIterator iter;
        for (iter.First(attribute_pragmas); MapItem *item = iter.Item(); iter.Next()) {
            if (item->Key() != scope) continue;
            Array *info = (Array *)item->Value();
            const char *target = (const char *)info->At(0);
            VeriIdDef *id = scope->Find(target);
            // A target that the scope does not know may still name a unit of the work library.
            if (!id) {
                VeriLibrary *work = veri_file::GetWorkLibrary();
                VeriModule *unit = work ? work->GetModule(target, 1) : nullptr;
                if (unit) id = unit->GetId();
            }
            if (id) id->AddPragmaAttribute((const char *)info->At(1), (const char *)info->At(2));
            else ((VeriTreeNode *)info->At(3))->Warning("attribute target identifier '%s' not found in this scope", target);
            applied.InsertLast(item);
        }
        for (unsigned i = 0; i < applied.Size(); i++) {
            MapItem *item = (MapItem *)applied.At(i);
            FreePragmaInfo((Array *)item->Value());
            attribute_pragmas->RemoveItem(item);
        }
    }
    if (drop_others) {
        MapIterator iter;
        for (iter.First(attribute_pragmas); MapItem *item = iter.Item(); iter.Next())
            FreePragmaInfo((Array *)item->Value());
        attribute_pragmas->Reset();
    }
    if (!attribute_pragmas->Size()) {
        delete attribute_pragmas;
        attribute_pragmas = nullptr;
    }
}

// ---- Comments, pragmas and attributes ----

void veri_yacc::AddComments(VeriTreeNode *node, Array *comments)
{
    if (!comments) return;
    if (!node) {
        VeriTreeNode::DeleteNodeArray(comments);
        return;
    }
    node->AddComments(comments, 0);
}

// ---- Where comments stood ----

namespace {

// Whether the comment stands at or after the end of the location (1) or before its start (-1),
// in the location's file; 0 when it stands inside or the reader does not know.
int SideOf(const VeriTreeNode *node, const VeriParseLocation &loc)
{
    const VeriCommentNode *comment = static_cast<const VeriCommentNode *>(node);
    const LineFileWord at = comment ? comment->Linefile() : 0;
    // A column of zero means the position was not recorded. Inside a macro, or in another file,
    // lines and columns cannot be compared with the location.
    if (!comment || !comment->GetColumn() || loc.in_macro || loc.file_id <= 0 ||
        LineFile::FileId(at) != (unsigned)loc.file_id)
        return 0;
    const int line = (int)LineFile::LineNumber(at), column = (int)comment->GetColumn();
    // The last column is the first one past the text, the first column belongs to it. For a
    // location from 10:5 to 12:8, a comment at 12:8 is after, one at 12:7 or 10:5 is inside, and
    // one at 10:4 is before.
    if (line > loc.last_line || (line == loc.last_line && column >= loc.last_column)) return 1;
    if (line < loc.first_line || (line == loc.first_line && column < loc.first_column)) return -1;
    return 0;
}

// The statement a construct's text ends with, when it is one of the construct's own: that of
// a process, an event or delay control, a wait or a loop (not a do-while, which ends with its
// condition). Null for any other.
VeriTreeNode *EndingStatement(VeriTreeNode *node)
{
    // Gives null for a null node or one of another kind, which ends the descent in
    // AddTrailingComments.
    VeriModuleItem *item = dynamic_cast<VeriModuleItem *>(node);
    if (!item || item->GetClassId() == ID_VeriDoWhile) return nullptr;
    return item->GetStatement();
}

// The place after a node's text of a comment read after it: on the line the text ends on, or
// below.
unsigned AfterPlacement(const VeriCommentNode *comment, const VeriParseLocation &loc)
{
    return (int)LineFile::LineNumber(comment->Linefile()) > loc.last_line ? VeriCommentNode::PLACED_BELOW
                                                                          : VeriCommentNode::PLACED_AFTER;
}

void Place(Array *comments, unsigned placement)
{
    for (unsigned i = 0; comments && i < comments->Size(); i++)
        if (VeriCommentNode *comment = static_cast<VeriCommentNode *>(comments->At(i))) comment->SetPlacement(placement);
}

} // namespace

void veri_yacc::AddCommentsBefore(VeriTreeNode *node, Array *comments)
{
    Place(comments, VeriCommentNode::PLACED_BEFORE);
    AddComments(node, comments);
}

void veri_yacc::AddCommentsAfter(VeriTreeNode *node, Array *comments, const VeriParseLocation *span)
{
    // Those that stood inside the node (read before a token of it, kept for a later place)
    // go by their line.
    const VeriParseLocation &loc = span ? *span : VeriParserEngine::PresentLocation();
    for (unsigned i = 0; comments && i < comments->Size(); i++) {
        VeriCommentNode *comment = static_cast<VeriCommentNode *>(comments->At(i));
        const int side = SideOf(comment, loc);
        // A comment with side 0 keeps the placement it already has.
        if (side) comment->SetPlacement(side > 0 ? AfterPlacement(comment, loc) : (unsigned)VeriCommentNode::PLACED_BEFORE);
    }
    AddComments(node, comments);
}

void veri_yacc::AddDeclaredIdComments(VeriTreeNode *id, Array *comments, const VeriParseLocation *name,
                                      const VeriParseLocation *dimensions)
{
    for (unsigned i = 0; comments && i < comments->Size(); i++) {
        VeriCommentNode *comment = static_cast<VeriCommentNode *>(comments->At(i));
        if (SideOf(comment, *name) < 0) comment->SetPlacement(VeriCommentNode::PLACED_BEFORE);
        else if (dimensions && SideOf(comment, *dimensions) < 0) comment->SetPlacement(VeriCommentNode::PLACED_AFTER_NAME);
        else if (SideOf(comment, dimensions ? *dimensions : *name) > 0)
            comment->SetPlacement(AfterPlacement(comment, dimensions ? *dimensions : *name));
    }
    AddComments(id, comments);
}

// Gives the node those waiting comments that lie between the end of one location and the start of
// the other. All others go back to the scanner in their order, so that a later claim can still
// have them. If the node or a location is missing, nothing is taken from the scanner.
void veri_yacc::ClaimComments(VeriTreeNode *node, unsigned placement, const VeriParseLocation *after,
                              const VeriParseLocation *before)
{
    Array *pending = node && after && before && veri_lex::HasPendingComments() ? veri_lex::TakeComments() : nullptr;
    if (!pending) return;
    Array *claimed = nullptr;
    Array *rest = nullptr;
    for (unsigned i = 0; i < pending->Size(); i++) {
        VeriCommentNode *comment = static_cast<VeriCommentNode *>(pending->At(i));
        if (!comment) continue;
        Array *&into = SideOf(comment, *after) > 0 && SideOf(comment, *before) < 0 ? claimed : rest;
        if (!into) into = new Array(2);
        into->InsertLast(comment);
    }
    // Only the list is deleted; its comments now belong to the two new lists.
    delete pending;
    Place(claimed, placement);
    // One on a later line than the text it follows stands below it.
    for (unsigned i = 0; placement == VeriCommentNode::PLACED_AFTER && claimed && i < claimed->Size(); i++) {
        VeriCommentNode *comment = static_cast<VeriCommentNode *>(claimed->At(i));
        comment->SetPlacement(AfterPlacement(comment, *after));
    }
    AddComments(node, claimed);
    if (rest) veri_lex::SetComments(rest);
}

// Moves comments that stand before the start location from the declaration's first name to another
// node, and leaves the rest with the name. With a location in after, the moved ones are marked as
// following that text; without one, as standing before their new node.
void veri_yacc::ReclaimLeadingComments(VeriTreeNode *decl, const VeriParseLocation *start, VeriTreeNode *to,
                                       const VeriParseLocation *after)
{
    // The place after a declared name took them; they stood before the whole declaration.
    const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(decl);
    const Array *ids = item ? item->GetIds() : nullptr;
    VeriTreeNode *first = ids && ids->Size() ? static_cast<VeriTreeNode *>(ids->At(0)) : nullptr;
    Array *comments = first && to && start ? first->TakeComments() : nullptr;
    if (!comments) return;
    Array *kept = nullptr, *moved = nullptr;
    for (unsigned i = 0; i < comments->Size(); i++) {
        VeriCommentNode *comment = static_cast<VeriCommentNode *>(comments->At(i));
        if (!comment) continue;
        const unsigned before = SideOf(comment, *start) < 0;
        if (before) comment->SetPlacement(after ? AfterPlacement(comment, *after) : (unsigned)VeriCommentNode::PLACED_BEFORE);
        Array *&into = before ? moved : kept;
        if (!into) into = new Array(2);
        into->InsertLast(comment);
    }
    delete comments;
    first->AddComments(kept, 0);
    to->AddComments(moved, 0);
}

void veri_yacc::ClaimMemberComments(Array *members, const VeriParseLocation *open, const VeriParseLocation *list,
                                    const VeriParseLocation *close)
{
    if (!members || !members->Size()) return;
    VeriTreeNode *first = static_cast<VeriTreeNode *>(members->GetFirst());
    // Runs even when the scanner has no waiting comments, because the ones to move are already
    // attached to the first name. Here they go from the name to its whole declaration.
    ReclaimLeadingComments(first, list, first, nullptr);
    ClaimComments(first, VeriCommentNode::PLACED_BEFORE, open, list);
    ClaimComments(static_cast<VeriTreeNode *>(members->GetLast()), VeriCommentNode::PLACED_AFTER, list, close);
}

// Gives the waiting comments next to the brackets of a list to its outer elements: those after the
// opening one to the first element, those before the closing one to the last. A null open location
// skips the first part.
void veri_yacc::ClaimListComments(Array *elements, const VeriParseLocation *open, const VeriParseLocation *list,
                                  const VeriParseLocation *close)
{
    if (!elements || !elements->Size() || !veri_lex::HasPendingComments()) return;
    if (open) ClaimComments(static_cast<VeriTreeNode *>(elements->GetFirst()), VeriCommentNode::PLACED_BEFORE, open, list);
    ClaimComments(static_cast<VeriTreeNode *>(elements->GetLast()), VeriCommentNode::PLACED_AFTER, list, close);
}

void veri_yacc::ClaimParameterComments(Array *decls, const VeriParseLocation *open, const VeriParseLocation *list,
                                       const VeriParseLocation *close)
{
    if (!decls || !decls->Size() || !veri_lex::HasPendingComments()) return;
    if (open) ClaimComments(static_cast<VeriTreeNode *>(decls->GetFirst()), VeriCommentNode::PLACED_BEFORE, open, list);
    const VeriModuleItem *last = static_cast<const VeriModuleItem *>(decls->GetLast());
    const Array *ids = last ? last->GetIds() : nullptr;
    VeriIdDef *id = ids && ids->Size() ? static_cast<VeriIdDef *>(ids->GetLast()) : nullptr;
    VeriTreeNode *end = id && id->GetInitialValue() ? static_cast<VeriTreeNode *>(id->GetInitialValue()) : id;
    ClaimComments(end, VeriCommentNode::PLACED_AFTER, list, close);
}

void veri_yacc::ClaimInfixComments(VeriTreeNode *target, VeriTreeNode *value, const VeriParseLocation *at_target,
                                        const VeriParseLocation *at_operator, const VeriParseLocation *at_value,
                                        const VeriParseLocation *at_end)
{
    if (!veri_lex::HasPendingComments()) return;
    ClaimComments(target, VeriCommentNode::PLACED_AFTER, at_target, at_operator);
    ClaimComments(value, VeriCommentNode::PLACED_BEFORE, at_operator, at_value);
    if (at_end) ClaimComments(value, VeriCommentNode::PLACED_AFTER, at_value, at_end);
}

// Shares out comments read at the end of a construct: some go to the node or the statement its
// text ends with, the others back to the scanner. The list is taken over in either case.
void veri_yacc::AddTrailingComments(VeriTreeNode *node, Array *comments)
{
    if (!comments) return;
    if (!node) {
        VeriTreeNode::DeleteNodeArray(comments);
        return;
    }
    // Comments on or before the node's line are the node's; the rest wait for the next
    // construct.
    unsigned line = VeriTreeNode::GetLineNumber(node);
    unsigned file = LineFile::FileId(node->GetLinefile());
    Array *mine = nullptr;
    Array *rest = nullptr;
    for (unsigned i = 0; i < comments->Size(); i++) {
        VeriTreeNode *c = (VeriTreeNode *)comments->At(i);
        if (!c) continue;
        LineFileWord lf = c->GetLinefile();
        if (LineFile::FileId(lf) == file && LineFile::LineNumber(lf) <= line) {
            if (!mine) mine = new Array(2);
            mine->InsertLast(c);
        } else {
            if (!rest) rest = new Array(2);
            rest->InsertLast(c);
        }
    }
    delete comments;
    // Those read after the node's text stand after it: after the statement that ends it, when
    // it ends with one of its own (a process, an event or delay control, a loop).
    const VeriParseLocation &loc = VeriParserEngine::PresentLocation();
    // Goes down to the innermost ending statement. For "always @(posedge clk) q <= d;" that is
    // from the process through the event control to the assignment.
    VeriTreeNode *last = node;
    while (VeriTreeNode *inner = EndingStatement(last)) last = inner;
    Array *after = nullptr, *kept = nullptr;
    for (unsigned i = 0; mine && i < mine->Size(); i++) {
        VeriCommentNode *comment = static_cast<VeriCommentNode *>(mine->At(i));
        const unsigned stands_after = SideOf(comment, loc) > 0;
        if (stands_after) comment->SetPlacement(AfterPlacement(comment, loc));
        // When the node has no ending statement of its own, last is still the node and everything
        // goes into kept.
        Array *&into = stands_after && last != node ? after : kept;
        if (!into) into = new Array(2);
        into->InsertLast(comment);
    }
    delete mine;
    mine = kept;
    // The last statement inside is offered the comments first; the node itself takes them only
    // when that call reports that it did not.
    if (after && !last->AddCommentsToLastStatement(after)) last->AddComments(after, 0);
    if (mine && !node->AddCommentsToLastStatement(mine)) node->AddComments(mine, 0);
    if (rest) {
        Array *pending = veri_lex::TakeComments();
        if (pending) {
            // The ones put back were read earlier than those now waiting, so they go in front to
            // keep the order of the text.
            rest->Append(pending);
            delete pending;
        }
        veri_lex::SetComments(rest);
    }
}

Array *veri_yacc::TakeComments() { return veri_lex::TakeComments(); }
Map *veri_yacc::TakePragmas() { return veri_lex::TakePragmaAttributes(); }

void veri_yacc::AddPragmas(VeriTreeNode *node, Map *pragmas)
{
    if (!pragmas) return;
    if (!node) {
        VeriParserEngine::DeletePragmaMap(pragmas);
        return;
    }
    Array *attributes = VeriNode::MakeAttributesFromPragmas(pragmas);
    if (attributes) node->AddAttributeInstances(attributes, 0);
}

void veri_yacc::AddAttributes(VeriTreeNode *node, Array *attributes)
{
    if (!attributes) return;
    if (!node) {
        DeleteAttributeInstances(attributes);
        return;
    }
    node->AddAttributeInstances(attributes, 0);
}

void veri_yacc::DeleteAttributeInstances(Array *attributes) { VeriTreeNode::DeleteNodeArray(attributes); }

// ---- Labels ----

void veri_yacc::PushLabel(VeriIdDef *label)
{
    if (!labels) labels = new Array(4);
    labels->InsertLast(label);
}

VeriIdDef *veri_yacc::PopLabel()
{
    // An empty stack gives null, so a caller can pop without asking first.
    if (!labels || !labels->Size()) return nullptr;
    return (VeriIdDef *)labels->RemoveLast();
}

VeriIdDef *veri_yacc::TopLabel() { return labels && labels->Size() ? (VeriIdDef *)labels->GetLast() : nullptr; }

// ---- Fragment results ----

void veri_yacc::SetParsedExpression(VeriExpression *expr)
{
    // Deletes a result that was never taken. Passing null therefore just clears it.
    delete parsed_expression;
    parsed_expression = expr;
}

VeriExpression *veri_yacc::TakeParsedExpression()
{
    VeriExpression *expr = parsed_expression;
    // Cleared so that the next SetParsedExpression does not delete an expression the caller now
    // owns. The item and statement versions work the same way.
    parsed_expression = nullptr;
    return expr;
}

void veri_yacc::SetParsedModuleItem(VeriModuleItem *item)
{
    delete parsed_item;
    parsed_item = item;
}

VeriModuleItem *veri_yacc::TakeParsedModuleItem()
{
    VeriModuleItem *item = parsed_item;
    parsed_item = nullptr;
    return item;
}

void veri_yacc::SetParsedStatement(VeriStatement *stmt)
{
    delete parsed_statement;
    parsed_statement = stmt;
}

VeriStatement *veri_yacc::TakeParsedStatement()
{
    VeriStatement *stmt = parsed_statement;
    parsed_statement = nullptr;
    return stmt;
}

// ---- Lists ----

Array *veri_yacc::ListOf(void *element)
{
    // A null element is stored like any other; ListOfNonNull is the one that makes no list for it.
    Array *list = new Array(1);
    list->InsertLast(element);
    return list;
}

Array *veri_yacc::ListOfNonNull(void *element) { return element ? ListOf(element) : nullptr; }

// Creates the list on first use, so callers must go on with the returned pointer rather than the
// one they passed in.
Array *veri_yacc::Append(Array *list, void *element)
{
    if (!list) list = new Array(1);
    list->InsertLast(element);
    return list;
}

Array *veri_yacc::AppendNonNull(Array *list, void *element)
{
    // The result can still be null, when there was no list and nothing to add.
    if (!element) return list;
    return Append(list, element);
}

void veri_yacc::Warn(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessagePrinter::EmitV(MESSAGE_WARNING, VeriMessageCatalogue::Lookup(format), 0, format, args);
    va_end(args);
}

// ---- Top units of elaboration ----

namespace {

// Keeps the order in which units were added, which FindTopUnit relies on. It changes together with
// the set below, and the units themselves are not owned.
Array *s_static_elab_tops = nullptr;
Set *s_static_elab_top_set = nullptr;   // the same units, for the membership tests

} // namespace

void veri_yacc::AddTopUnit(VeriModule *unit)
{
    if (!unit) return;
    if (!s_static_elab_tops) {
        s_static_elab_tops = new Array(4);
        s_static_elab_top_set = new Set(POINTER_HASH);
    }
    // A unit that is already listed is not added again, so the array holds each one once.
    if (!s_static_elab_top_set->Insert(unit)) return;
    s_static_elab_tops->InsertLast(unit);
}

// Finds the listed unit with the given name, the first one added winning. If lib1.top and then
// lib2.top are listed, it returns lib1.top and warns about lib2.top. The warning comes for the
// first such duplicate only, as the search stops there.
VeriModule *veri_yacc::FindTopUnit(const char *name)
{
    if (!name || !s_static_elab_tops) return nullptr;
    VeriModule *found = nullptr;
    for (unsigned i = 0; i < s_static_elab_tops->Size(); i++) {
        VeriModule *unit = (VeriModule *)s_static_elab_tops->At(i);
        if (!unit) continue;
        // A copy stands for the unit it was copied from under that unit's name.
        VeriModule *match = Strings::equal(unit->Name(), name) ? unit : nullptr;
        if (!match && Strings::equal(unit->GetCopiedFromName(), name))
            match = unit->GetLibrary() ? unit->GetLibrary()->GetModule(name, 1, 1) : nullptr;
        // A unit and a copy of it can both lead to the same match, which is not a duplicate.
        if (!match || match == found) continue;
        if (!found) {
            found = match;
            continue;
        }
        unit = match;
        VeriLibrary *library = unit->GetLibrary();
        unit->Warning("top-level design unit '%s' was specified more than once; ignoring '%s' of library '%s'", name,
                      name, library && library->GetName() ? library->GetName() : "");
        break;
    }
    return found;
}

// Null until the first unit is added. The array still belongs to this class and must not be
// deleted by the caller.
const Array *veri_yacc::GetTopUnits() { return s_static_elab_tops; }

void veri_yacc::RemoveTopUnit(const VeriModule *unit)
{
    if (!unit || !s_static_elab_tops || !s_static_elab_top_set->Remove(unit)) return;
    // Runs backwards, so that removing an entry does not shift those still to be looked at.
    for (unsigned i = s_static_elab_tops->Size(); i-- > 0;)
        if (s_static_elab_tops->At(i) == unit) s_static_elab_tops->Remove(i);
}

void veri_yacc::ResetTopUnits()
{
    // Forgets the list and its set but leaves the units alive.
    delete s_static_elab_tops;
    s_static_elab_tops = nullptr;
    delete s_static_elab_top_set;
    s_static_elab_top_set = nullptr;
}
