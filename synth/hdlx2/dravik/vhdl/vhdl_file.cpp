// The VHDL reader's static state and its operations: the analysis of files and expression
// texts, the library table and search order, the file search paths of file_open, the long-name
// table, the input-stream factory, the conditional-analysis identifiers and the reset.
#include "vhdl_file.h"

#include <cstdio>

#include "Array.h"
#include "FileSystem.h"
#include "HierTreeVhdl.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VhdlDeclaration.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlScope.h"
#include "VhdlUnits.h"
#include "VhdlTreeNode.h"
#include "veri_file.h"
#include "vhdl_lex.h"
#include "vhdl_yacc.h"

namespace {

// StartAnalysis compares the target library with this name; a match also enters the library in the
// Verilog reader's list and in the search order.
const char kGlobalEntityLibrary[] = "reserved_global";

// The VHDL edition in force: 0 VHDL-1993, 1 VHDL-1987, 2 VHDL-2000, 3 VHDL-2008, 4 VHDL-2019.
int s_analysis_dialect = 0;

// Null until GetLibrary first has to create a library, and null again after Reset. The key is the
// string held by the library itself, so an entry's key lasts as long as its library.
Map *s_library_table = nullptr;              // name (the library's own) -> VhdlLibrary, owned
// Not owned: StartAnalysis points it at an entry of the library table, and Reset clears it once
// the libraries are deleted.
VhdlLibrary *s_work_library = nullptr;
const char *s_global_entity_library = kGlobalEntityLibrary;
Set *s_search_order = nullptr;               // owned library names
// Reset leaves the directories in place, as it does the long-name table, the stream factory and
// the primitive-component callback.
Array *s_file_search_paths = nullptr;        // owned directories
Map *s_long_names = nullptr;                 // owned long name -> owned replacement
dravik_stream_factory s_stream_factory = nullptr;
vhdl_file::PrimitiveComponentCallback s_primitive_component_callback = nullptr;
// Hand-over slot between a parse and AnalyzeExpr: SetParsedExpression fills it, AnalyzeExpr
// empties it and passes the expression on.
VhdlExpression *s_parsed_expression = nullptr;
Protect *s_protect = nullptr;
char *s_edit_marker_comment = nullptr;

// Predefined identifiers (constant names) -> owned value or null, in this order.
Map *s_cond_analysis_predefs = nullptr;
// User identifiers: owned name -> owned value (may be null).
Map *s_cond_analysis_user_ids = nullptr;

// These constants serve directly as the keys of the predefined-identifier map, which is why
// FreeCondAnalysisMaps frees the values of that map but not its keys.
const char *const kPredefinedIds[] = {"VHDL_VERSION", "TOOL_TYPE", "TOOL_VENDOR", "TOOL_NAME", "TOOL_EDITION",
                                      "TOOL_VERSION"};

// Two quote characters, since values of conditional-analysis identifiers carry their own VHDL
// quotes. It is a constant that GetCondAnalysisValue may return, so callers must not free the
// result.
const char kEmptyStringLiteral[] = "\"\"";

// Values outside 1 to 4 fall back to 0: 3 stays 3, while 7 and -1 both become 0.
int NormalisedDialect(int dialect) { return (dialect >= 1 && dialect <= 4) ? dialect : 0; }

// Steps of Analyze up to an open scanner: the library becomes the work library even when the
// file cannot be opened. 1 when the scanner is on the file.
unsigned StartAnalysis(const char *path, const char *library, int dialect, unsigned announce)
{
    // Leaves before anything is changed: the dialect, the error count and the work library stay as
    // they were.
    if (!path) return 0;
    if (library && Strings::equal(library, s_global_entity_library)) {
        veri_file::AddToLiblist(library);
        vhdl_file::AddLibraryToSearchOrder(library);
    }
    s_analysis_dialect = NormalisedDialect(dialect);
    // EndAnalysis takes a nonzero count as the failure of this file, so errors left from an
    // earlier file have to be dropped here.
    MessagePrinter::ResetErrorCount();
    // Created when missing; a null library name means "work".
    s_work_library = vhdl_file::GetLibrary(library ? library : "work", 1);
    if (!vhdl_lex::StartFile(path)) return 0;
    // Has to follow the setting of the dialect, from which the value is derived, and to come
    // before the callers ask for tokens, so that conditional analysis sees the edition of this
    // file.
    vhdl_file::SetVhdlVersionPredef();
    if (announce) VhdlUnlocatedNode().Comment("Analyzing VHDL file '%s'", path);
    return 1;
}

// The end of Analyze: 1 when the file gave no error.
unsigned EndAnalysis(const char *path, unsigned announce)
{
    // Done for both outcomes, so the scanner is released even when the file gave errors.
    vhdl_file::CleanupAfterParse();
    if (!MessagePrinter::ErrorCount()) return 1;
    if (announce) VhdlUnlocatedNode().Comment("VHDL file '%s' is ignored due to errors", path);
    return 0;
}

// The result is a new string that the caller frees; "src" and "a.txt" give "src/a.txt".
char *JoinedPath(const char *directory, const char *name) { return Strings::concat(directory, "/", name); }

// The entity a Verilog instance in the hierarchy tree names: the first of that name in any
// library (letter case aside), with the architecture analysed last; a configuration of that
// name stands for its entity with the architecture its block configuration names.
unsigned FindEntityForTree(const char *name, const void **unit, const char **library, const char **entity,
                           const char **architecture)
{
    // Looks without restoring units (0) and with letter case ignored (1).
    VhdlPrimaryUnit *found = vhdl_file::GetEntityOrConfigurationInAnyLibrary(name, 0, 1);
    const char *configured = nullptr;
    if (found && found->Id() && found->Id()->IsConfiguration()) {
        const VhdlConfigurationDecl *configuration = dynamic_cast<const VhdlConfigurationDecl *>(found);
        const VhdlBlockConfiguration *block = configuration ? configuration->GetBlockConfiguration() : nullptr;
        // Read before found is replaced by the entity below, because the architecture name comes
        // from the configuration and not from the entity.
        configured = block ? block->BlockName() : nullptr;
        const VhdlIdDef *of = found->Id()->GetEntityId();
        found = of && of->IsEntity() ? of->GetPrimaryUnit() : nullptr;
    }
    // Catches both a name that was not found and a configuration that did not lead to an entity.
    if (!found || !found->Id() || !found->Id()->IsEntity()) return 0;
    // With a null name no particular architecture is asked for. An entity that has none still
    // counts as found, and its architecture is reported as null.
    const VhdlSecondaryUnit *body = found->GetSecondaryUnit(nullptr);
    if (configured) {
        char *lowered = Strings::dup(configured);
        // Basic identifiers are looked up in lower case, so Rtl becomes rtl; an extended
        // identifier, which starts with a backslash, keeps its case.
        if (*lowered != '\\') Strings::to_lower(lowered);
        body = found->GetSecondaryUnit(lowered);
        Strings::free(lowered);
        // An architecture named by a configuration must exist, otherwise the whole lookup fails.
        // The four results are written only after this point, so a return of 0 leaves them
        // untouched.
        if (!body) return 0;
    }
    *unit = found;
    *library = found->GetLibrary() ? found->GetLibrary()->Name() : nullptr;
    *entity = found->Name();
    *architecture = body ? body->Name() : nullptr;
    return 1;
}

// The port (generic) names of an entity, in declaration order, as the entity writes them.
void ListEntityPorts(const void *unit, unsigned generics, Array *names)
{
    // The pointer must be one that FindEntityForTree stored as a VhdlPrimaryUnit; a void pointer
    // made from another type could not be cast back this way.
    const VhdlPrimaryUnit *entity = static_cast<const VhdlPrimaryUnit *>(unit);
    const Array *ports = generics ? entity->GetGenericClause() : entity->GetPortClause();
    // An entity without the clause has a null array and adds no names.
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VhdlDeclaration *decl = static_cast<const VhdlDeclaration *>(ports->At(i));
        const Array *ids = decl ? decl->GetIds() : nullptr;
        // One declaration can introduce several names: "a, b : in bit; c : out bit" yields a and b
        // from the first declaration and c from the second.
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            const VhdlIdDef *id = static_cast<const VhdlIdDef *>(ids->At(j));
            const char *name = id ? (id->OrigName() ? id->OrigName() : id->Name()) : nullptr;
            // The array receives the identifier's own string, not a copy, so its elements must not
            // be freed and are valid only while the entity exists.
            if (name) names->InsertLast(const_cast<char *>(name));
        }
    }
}

} // namespace

// ==== Analysis ====

unsigned vhdl_file::Analyze(const char *path, const char *library, int dialect)
{
    // Verilog instances of the entities analysed become VHDL nodes of the hierarchy tree.
    VhdlInstanceHierTreeNode::SetEntityFinder(FindEntityForTree);
    // Both hooks are set before the file is opened, so they are in place even when the analysis
    // fails.
    VhdlInstanceHierTreeNode::SetPortLister(ListEntityPorts);
    // From here the order matters: the parser is reset, run and ended while the scanner is still
    // on the file, and EndAnalysis then cleans the scanner up.
    if (!StartAnalysis(path, library, dialect, 1)) return 0;
    vhdl_yacc::ResetParser();
    vhdl_yacc::Run();
    vhdl_yacc::EndParse();
    return EndAnalysis(path, 1);
}

// Runs the scanner without the parser. The set-up is that of Analyze, so the library is still
// created and made the work library and the error count restarts, but nothing is announced.
unsigned vhdl_file::ScanTokens(const char *path, const char *library, int dialect, TokenCallback token, void *context)
{
    if (!StartAnalysis(path, library, dialect, 0)) return 0;
    for (;;) {
        const int code = vhdl_lex::NextToken();
        // A code of zero or below ends the stream.
        if (code <= 0) break;
        // With a callback, the string of a string-valued token is left to the callback, as nothing
        // is freed here; without one, the loop frees it itself.
        if (token) token(context, code, &vhdllval, vhdllloc);
        else if (vhdl_lex::HasStringValue(code)) Strings::free(vhdllval.str);
    }
    return EndAnalysis(path, 0);
}

// Can be used while other work is under way: it leaves the work library and the error count alone
// and puts back the dialect and the present scope. The expression returned belongs to the caller.
VhdlExpression *vhdl_file::AnalyzeExpr(const char *text, int dialect, LineFileWord location)
{
    s_parsed_expression = nullptr;
    // Compared at the end instead of resetting the count, so earlier errors are kept: with 2
    // before and 2 after, the expression is returned; with 3 after, it is dropped.
    const unsigned errors_before = MessagePrinter::ErrorCount();
    if (!text) return nullptr;
    const int saved_dialect = s_analysis_dialect;
    VhdlScope *saved_scope = VhdlNode::_present_scope;
    s_analysis_dialect = NormalisedDialect(dialect);
    if (!vhdl_lex::StartString(text, location, 0)) {
        // The dialect has already been replaced at this point, so this early exit must restore it
        // too.
        s_analysis_dialect = saved_dialect;
        VhdlNode::_present_scope = saved_scope;
        return nullptr;
    }
    SetVhdlVersionPredef();
    vhdl_yacc::ResetParser();
    vhdl_yacc::Run();
    vhdl_yacc::EndParse();
    CleanupAfterParse();
    s_analysis_dialect = saved_dialect;
    // Puts the caller's scope back in force, whatever the parse left there.
    VhdlNode::_present_scope = saved_scope;
    VhdlExpression *expression = s_parsed_expression;
    // Emptied so that the slot does not keep pointing at an expression that is returned or deleted
    // below.
    s_parsed_expression = nullptr;
    if (MessagePrinter::ErrorCount() == errors_before) return expression;
    // An expression may have been built in spite of errors; since it is not returned, it has to be
    // deleted here.
    VhdlTreeNode::DeleteNode(expression);
    VhdlUnlocatedNode().Comment("VHDL expression is ignored due to errors");
    return nullptr;
}

void vhdl_file::SetParsedExpression(VhdlExpression *expression) { s_parsed_expression = expression; }

int vhdl_file::GetAnalysisDialect() { return s_analysis_dialect; }

// Stores the value as given, without the mapping to 0 that Analyze and AnalyzeExpr apply.
void vhdl_file::SetAnalysisDialect(int dialect) { s_analysis_dialect = dialect; }

// Counts errors since the last reset of the count, not those of one construct.
unsigned vhdl_file::CheckInterrupt() { return MessagePrinter::ErrorCount() ? 1 : 0; }

void vhdl_file::CleanupAfterParse() { vhdl_lex::Cleanup(); }

LineFileWord vhdl_file::GetCurrentFileLineFile() { return vhdl_lex::CurrentLineFile(); }

unsigned vhdl_file::PresentUnitHasNoDependencies()
{
    // Without a scope nothing is known about dependencies, so the answer is the cautious 0.
    if (!VhdlNode::_present_scope) return 0;
    // Asked of the top scope, so the answer holds for the whole unit even when the present scope
    // is nested. A null set and an empty one both mean no dependencies.
    const Set *depends_on = VhdlNode::_present_scope->TopScope()->GetDependsOn();
    return (!depends_on || !depends_on->Size()) ? 1 : 0;
}

const char *vhdl_file::GetEditMarkerComment()
{
    // Made on first use and kept; later calls return the same string, which stays owned here.
    if (!s_edit_marker_comment) s_edit_marker_comment = Strings::dup("-- Dravik\n");
    return s_edit_marker_comment;
}

// ==== Libraries ====

VhdlLibrary *vhdl_file::GetLibrary(const char *name, unsigned create)
{
    if (!name) return nullptr;
    if (!s_library_table) {
        if (!create) return nullptr;
        s_library_table = new Map(STRING_HASH, 2);
        // Tied to the creation of the table, so the Verilog reader gets its way into the VHDL
        // units together with the first library, and again with the first one after a Reset.
        veri_file::SetVhdlUnitLookup(GetUnitForVerilog);
    }
    if (VhdlLibrary *library = (VhdlLibrary *)s_library_table->GetValue(name)) return library;
    // A basic name names one library in any letter case; an extended identifier keeps its case.
    char *key = Strings::dup(name);
    if (key[0] != '\\') Strings::to_lower(key);
    VhdlLibrary *library = (VhdlLibrary *)s_library_table->GetValue(key);
    if (!library && create) {
        library = new VhdlLibrary(key);
        // Keyed by the library's own name, because the local key is freed just below.
        s_library_table->Insert(library->Name(), library);
    }
    Strings::free(key);
    return library;
}

const Map *vhdl_file::GetLibraryTable() { return s_library_table; }

VhdlLibrary *vhdl_file::GetWorkLib() { return s_work_library; }

// Stores the pointer only; the library is not entered in the table and does not change owner.
void vhdl_file::SetWorkLib(VhdlLibrary *library) { s_work_library = library; }

const char *vhdl_file::GetGlobalEntityLibraryName() { return s_global_entity_library; }

void vhdl_file::AddLibraryToSearchOrder(const char *name)
{
    if (!name) return;
    if (!s_search_order) s_search_order = new Set(STRING_HASH, 2);
    // A repeated name is dropped before a copy is made.
    if (s_search_order->GetItem(name)) return;
    s_search_order->Insert(Strings::dup(name));
}

void vhdl_file::ClearLibrarySearchOrder()
{
    if (!s_search_order) return;
    SetIterator iter;
    // The set holds freed keys from here until it is deleted, so nothing may be looked up in it in
    // between.
    for (iter.First(s_search_order); SetItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
    delete s_search_order;
    s_search_order = nullptr;
}

const Set *vhdl_file::GetLibrarySearchOrder() { return s_search_order; }

VhdlPrimaryUnit *vhdl_file::GetUnitFromSearchOrder(const char *unit, unsigned restore, unsigned from_verilog)
{
    if (!unit || !s_search_order) return nullptr;
    SetIterator iter;
    for (iter.First(s_search_order); SetItem *item = iter.Item(); iter.Next()) {
        const char *name = (const char *)item->Key();
        // Seen from Verilog, "work" means the work library of the Verilog reader: if that one is
        // called mylib, mylib is searched. Without one, the name stays "work".
        if (from_verilog && Strings::equal(name, "work")) {
            if (VeriLibrary *verilog_work = veri_file::GetWorkLibrary(nullptr)) name = verilog_work->GetName();
        }
        // The restore flag doubles as the create flag: with 0, a library missing from the table is
        // passed over; with 1, it is created and then asked for the unit.
        VhdlLibrary *library = GetLibrary(name, restore);
        if (!library) continue;
        // The first library in the set's order that has the unit wins.
        if (VhdlPrimaryUnit *found = library->GetPrimUnit(unit, restore, 1)) return found;
        // A Verilog module of the library serving as an entity comes with the mixed-language binding.
    }
    return nullptr;
}

VhdlPrimaryUnit *vhdl_file::GetEntityOrConfigurationInAnyLibrary(const char *name, unsigned restore,
                                                                 unsigned case_insensitive)
{
    if (!name || !s_library_table) return nullptr;
    MapIterator iter;
    for (iter.First(s_library_table); MapItem *item = iter.Item(); iter.Next()) {
        const VhdlLibrary *library = (const VhdlLibrary *)item->Value();
        VhdlPrimaryUnit *unit = library->GetPrimUnit(name, restore, case_insensitive);
        const VhdlIdDef *id = unit ? unit->Id() : nullptr;
        // A unit of another kind, such as a package of that name, does not end the search; the
        // next library is tried.
        if (id && (id->IsEntity() || id->IsConfiguration())) return unit;
    }
    return nullptr;
}

const char *vhdl_file::ShortenLongName(const char *name, const char *prefix)
{
    // Null tells the caller to keep its name: 199 characters are left alone, 200 are replaced.
    if (!name || Strings::len(name) < 200) return nullptr;
    if (!s_long_names) s_long_names = new Map(STRING_HASH, 7);
    // A long name keeps its first replacement, even if a later call gives another prefix or none.
    if (const char *earlier = (const char *)s_long_names->GetValue(name)) return earlier;
    // A null prefix makes the call a pure query for an earlier replacement.
    if (!prefix) return nullptr;
    char number[24];
    // Entries are not removed, so size plus one gives a fresh number: with prefix "u", the first
    // replacement is u_renamed_due_excessive_length_1 and the second ends in 2.
    snprintf(number, sizeof number, "%u", s_long_names->Size() + 1);
    char *replacement = Strings::concat(prefix, "_renamed_due_excessive_length_", number);
    s_long_names->Insert(Strings::dup(name), replacement);
    // The table keeps ownership of the string, so the caller must not free it.
    return replacement;
}

// ==== Files of file_open ====

void vhdl_file::AddFileSearchPath(const char *directory)
{
    if (!directory) return;
    if (!s_file_search_paths) s_file_search_paths = new Array(2);
    // Appended without a check for duplicates; the order of the calls is the order of the search.
    s_file_search_paths->InsertLast(Strings::dup(directory));
}

// A non-null result is a new string that the caller must free. For reading, null means that no
// such file was found.
char *vhdl_file::FindFileForFileOpen(const char *name, LineFileWord location, const char *mode)
{
    if (!name) return nullptr;
    // Files opened for writing or appending are created where the name says.
    if (!Strings::equal(mode, "r")) return Strings::dup(name);
    // With the setting off, or for an absolute path, the name is tested as it stands and no
    // directory is put before it.
    if (!RuntimeVariables::GetInt("vhdl_use_search_path_for_file_types") || FileSystem::IsAbsolutePath(name))
        return FileSystem::IsFile(name) ? Strings::dup(name) : nullptr;
    // Next to the source file that declares the file, as given, then along the search paths.
    if (char *directory = FileSystem::DirectoryName(LineFile::GetFileName(location))) {
        char *path = JoinedPath(directory, name);
        Strings::free(directory);
        // On a hit the joined path itself passes to the caller; on a miss it is freed before the
        // next try.
        if (FileSystem::IsFile(path)) return path;
        Strings::free(path);
    }
    if (FileSystem::IsFile(name)) return Strings::dup(name);
    // Last resort. For "d.txt" declared in src/a.vhd the tries are src/d.txt, d.txt, and then
    // d.txt under the directories in the order they were added.
    for (unsigned i = 0; s_file_search_paths && i < s_file_search_paths->Size(); i++) {
        char *path = JoinedPath((const char *)s_file_search_paths->At(i), name);
        if (FileSystem::IsFile(path)) return path;
        Strings::free(path);
    }
    return nullptr;
}

// ==== Input streams and the protect store ====

void vhdl_file::RegisterInputStreamFactory(dravik_stream_factory factory) { s_stream_factory = factory; }

dravik_stream *vhdl_file::OpenInputStream(const char *path)
{
    // Null also stands for "no factory registered", not just for a path the factory could not
    // open.
    return (s_stream_factory && path) ? s_stream_factory(path) : nullptr;
}

void vhdl_file::RegisterPrimitiveComponentCallback(PrimitiveComponentCallback callback)
{
    s_primitive_component_callback = callback;
}

unsigned vhdl_file::HasPrimitiveComponentCallback() { return s_primitive_component_callback ? 1 : 0; }

int vhdl_file::CallPrimitiveComponentCallback(const char *library, const char *component, Netlist *netlist,
                                              int has_lpm_type, const char *lpm_type_text)
{
    // The callback may itself return 0, so HasPrimitiveComponentCallback is the way to learn
    // whether one is registered.
    if (!s_primitive_component_callback) return 0;
    return s_primitive_component_callback(library, component, netlist, has_lpm_type, lpm_type_text);
}

// Keeps the pointer without taking ownership; Reset forgets it without deleting it.
void vhdl_file::SetProtect(Protect *protect) { s_protect = protect; }

Protect *vhdl_file::GetProtect() { return s_protect; }

void vhdl_file::SetIgnoreTranslateOff(unsigned flag) { vhdl_lex::SetIgnoreTranslateOff(flag); }

// ==== Conditional-analysis identifiers ====

void vhdl_file::CreateCondAnalysisPredefs()
{
    // Makes repeated calls harmless, so the functions that need the map call this first instead of
    // relying on an earlier set-up.
    if (s_cond_analysis_predefs) return;
    // Letter case is ignored in lookups: tool_type finds TOOL_TYPE.
    s_cond_analysis_predefs = new Map(STRING_NOCASE_HASH, 2);
    for (const char *name : kPredefinedIds) s_cond_analysis_predefs->Insert(name, nullptr);
}

unsigned vhdl_file::IsCondAnalysisPredef(const char *name)
{
    if (!name) return 0;
    CreateCondAnalysisPredefs();
    return s_cond_analysis_predefs->GetItem(name) ? 1 : 0;
}

unsigned vhdl_file::IsCondAnalysisUserId(const char *name)
{
    return (name && s_cond_analysis_user_ids && s_cond_analysis_user_ids->GetItem(name)) ? 1 : 0;
}

unsigned vhdl_file::SetCondAnalysisPredef(const char *name, const char *value)
{
    if (!name) return 0;
    CreateCondAnalysisPredefs();
    MapItem *item = s_cond_analysis_predefs->GetItem(name);
    // Only the predefined names can be given a value here; an unknown name adds nothing.
    if (!item) return 0;
    Strings::free((const char *)item->Value());
    // Reinserts under the item's existing key, the constant name, because the caller's string may
    // not live as long as the map. The last argument makes the insertion replace the old entry,
    // whose value has just been freed.
    s_cond_analysis_predefs->Insert(item->Key(), Strings::dup(value), 1);
    return 1;
}

void vhdl_file::SetVhdlVersionPredef()
{
    const char *value = nullptr;
    switch (s_analysis_dialect) {
    // The quotes are part of the value, so that it reads as a VHDL string literal.
    case 0: value = "\"1993\""; break;
    case 1: value = "\"1987\""; break;
    case 2: value = "\"2000\""; break;
    case 3: value = "\"2008\""; break;
    case 4: value = "\"2019\""; break;
    default: break;
    }
    SetCondAnalysisPredef("VHDL_VERSION", value);
}

unsigned vhdl_file::DefineCondAnalysisId(const char *name, const char *value)
{
    if (!name) return 0;
    // GetCondAnalysisValue looks at the predefined names first, so a user definition of one would
    // not be seen.
    if (IsCondAnalysisPredef(name)) {
        VhdlUnlocatedNode().Warning("ignoring re-definition of predefined conditional analysis id '%s'", name);
        return 0;
    }
    if (!s_cond_analysis_user_ids) s_cond_analysis_user_ids = new Map(STRING_NOCASE_HASH, 2);
    if (MapItem *item = s_cond_analysis_user_ids->GetItem(name)) {
        char *old_name = (char *)item->Key();
        char *old_value = (char *)item->Value();
        // The item leaves the map while its key is still valid; its name and value, saved above,
        // are freed afterwards. The new definition then goes in with its own spelling, so defining
        // Debug after DEBUG leaves one entry, Debug.
        s_cond_analysis_user_ids->RemoveItem(item);
        Strings::free(old_name);
        Strings::free(old_value);
    }
    s_cond_analysis_user_ids->Insert(Strings::dup(name), Strings::dup(value));
    return 1;
}

const char *vhdl_file::GetCondAnalysisValue(const char *name)
{
    if (!name) return kEmptyStringLiteral;
    CreateCondAnalysisPredefs();
    // A predefined identifier without a value yields its own name: TOOL_TYPE that was not set
    // gives the text TOOL_TYPE, without quotes.
    if (MapItem *item = s_cond_analysis_predefs->GetItem(name))
        return item->Value() ? (const char *)item->Value() : (const char *)item->Key();
    if (MapItem *item = s_cond_analysis_user_ids ? s_cond_analysis_user_ids->GetItem(name) : nullptr) {
        // A user identifier without a value gives the same empty literal as an undefined one;
        // IsCondAnalysisUserId tells the two apart.
        if (item->Value()) return (const char *)item->Value();
    }
    return kEmptyStringLiteral;
}

// Null until the map is first needed, and again after Reset.
const Map *vhdl_file::GetCondAnalysisPredefs() { return s_cond_analysis_predefs; }

const Map *vhdl_file::GetCondAnalysisUserIds() { return s_cond_analysis_user_ids; }

namespace {

void FreeCondAnalysisMaps()
{
    if (s_cond_analysis_predefs) {
        MapIterator iter;
        for (iter.First(s_cond_analysis_predefs); MapItem *item = iter.Item(); iter.Next())
            Strings::free((const char *)item->Value());
        delete s_cond_analysis_predefs;
        // Back to null so that CreateCondAnalysisPredefs builds the map anew on next use.
        s_cond_analysis_predefs = nullptr;
    }
    if (s_cond_analysis_user_ids) {
        MapIterator iter;
        for (iter.First(s_cond_analysis_user_ids); MapItem *item = iter.Item(); iter.Next()) {
            // Unlike the predefined names, the keys here are copies made by DefineCondAnalysisId
            // and must be freed as well.
            Strings::free((const char *)item->Key());
            Strings::free((const char *)item->Value());
        }
        delete s_cond_analysis_user_ids;
        s_cond_analysis_user_ids = nullptr;
    }
}

} // namespace

// ==== Lifecycle ====

void vhdl_file::Reset()
{
    // An abandoned elaboration's deferral ends with it.
    ResolveDeferredExternalNames();
    // The last static elaboration's records point at the units deleted below.
    ClearStaticElabDesign();
    ClearLibrarySearchOrder();
    FreeCondAnalysisMaps();
    if (s_library_table) {
        // The units go first, libraries from the last made, each library's from its last
        // added; their scopes would otherwise report every unit that depended on them.
        const MessageType earlier = MessagePrinter::GetTypeOfId("VHDL-1201");
        // Silenced only while the units are deleted; the earlier type is read first so that it can
        // be put back.
        MessagePrinter::SetTypeOfId("VHDL-1201", MESSAGE_IGNORE);
        // The test decrements before the body runs, so a table of 3 is walked as 2, 1, 0 and an
        // empty one not at all.
        for (unsigned i = s_library_table->Size(); i-- > 0;) ((VhdlLibrary *)s_library_table->GetValueAt(i))->DeleteUnits(1);
        // A zero type means none had been set for this message, so the override is cleared instead
        // of being written back.
        if (earlier) MessagePrinter::SetTypeOfId("VHDL-1201", earlier);
        else MessagePrinter::ClearTypeOfId("VHDL-1201");
        MapIterator iter;
        // A second pass, so that no library goes away while units of another library, which may
        // depend on its units, still exist.
        for (iter.First(s_library_table); MapItem *item = iter.Item(); iter.Next()) delete (VhdlLibrary *)item->Value();
        delete s_library_table;
        s_library_table = nullptr;
    }
    // Pointed into the table just deleted, or was set from outside; either way it is dropped
    // without a delete.
    s_work_library = nullptr;
    // The black-box library keeps its name: without it black boxes would stop working.
    s_global_entity_library = kGlobalEntityLibrary;
    s_protect = nullptr;
    vhdl_lex::ClearPragmaTriggers();
    RuntimeVariables::SetInt("vhdl_loop_limit", 0);
    s_parsed_expression = nullptr;
}
