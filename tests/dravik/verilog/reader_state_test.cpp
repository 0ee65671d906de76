// Reader state: modes and defaults, compilation units, macros, directive settings, include
// directories and the library table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

// Builds an empty module that a test can put into a library. The name is duplicated first, so the
// id gets a heap string rather than the caller's literal. Id and scope must refer to each other:
// the scope takes the id in its constructor, and the id is then told its scope, before both go to
// the module.
VeriModule *MakeModule(const char *name)
{
    VeriModuleId *id = new VeriModuleId(Strings::dup(name));
    VeriScope *scope = new VeriScope((VeriScope *)nullptr, id);
    id->SetScopeOfDeclaredItem(scope);
    return new VeriModule(id, nullptr, nullptr, nullptr, scope);
}

// Does the same wiring as MakeModule but creates a VeriPackage, returned through the base type.
// LibraryUnits uses it to store a package next to a module with the same name.
VeriModule *MakePackage(const char *name)
{
    VeriModuleId *id = new VeriModuleId(Strings::dup(name));
    VeriScope *scope = new VeriScope((VeriScope *)nullptr, id);
    id->SetScopeOfDeclaredItem(scope);
    return new VeriPackage(id, nullptr, scope);
}

}  // namespace

// Mode, loop limit, library table, include list, command line macro and net type are all moved off
// their defaults first, so those expectations can't pass merely because nothing had changed. Reset
// has to drop even the command line macro, which UndefineAllMacros keeps.
TEST(ReaderState, ResetRestoresTheDefaults)
{
    ResetReader();
    veri_file::SetAnalysisMode(5);
    RuntimeVariables::SetInt("veri_loop_limit", 7);
    veri_file::GetLibrary("lib", 1);
    veri_file::AddIncludeDir("somewhere");
    veri_file::DefineCmdLineMacro("CMD", "1", nullptr);
    veri_file::SetDefaultNettype(VERI_TRI);
    veri_file::Reset();
    EXPECT_STREQ(veri_file::GetModeName(), "Verilog 2000");
    EXPECT_EQ(veri_file::GetAnalysisMode(), 1u);
    EXPECT_EQ(veri_file::GetLibraryFileMode(), 7u);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_loop_limit"), 10000u);
    // The two getters differ when no net type has been set: GetDefaultNetType falls back to wire,
    // while GetDefaultNetTypeSetting reports the bare setting, 0.
    EXPECT_EQ(veri_file::GetDefaultNetType(), (unsigned)VERI_WIRE);
    EXPECT_EQ(veri_file::GetDefaultNetTypeSetting(), 0u);
    EXPECT_EQ(veri_file::GetCompilationUnit(0), nullptr);
    EXPECT_EQ(veri_file::GetWorkLibrary(), nullptr);
    EXPECT_EQ(veri_file::GetLibrary("lib"), nullptr);
    EXPECT_EQ(veri_file::GetIncludeDirs(), nullptr);
    EXPECT_EQ(veri_file::IsCmdLineMacro("CMD"), 0u);
    EXPECT_EQ(veri_file::GetImportLinefileCheck(), 1u);
}

// The last case uses a mode outside the named range: 9 reads as "Verilog 2000", the same name as
// mode 1.
TEST(ReaderState, ModeNames)
{
    static const struct {
        unsigned mode;
        const char *name;
    } cases[] = {
        {0, "Verilog 95"}, {1, "Verilog 2000"}, {2, "SystemVerilog 2005"}, {3, "SystemVerilog 2009"},
        {4, "SystemVerilog 2012"}, {5, "SystemVerilog"}, {6, "AMS"}, {7, "Verilog"}, {9, "Verilog 2000"},
    };
    for (const auto &c : cases) {
        veri_file::SetAnalysisMode(c.mode);
        EXPECT_STREQ(veri_file::GetModeName(), c.name) << c.mode;
    }
    // The analysis mode is static reader state and this test never calls ResetReader, so the
    // default is put back by hand for the tests that follow.
    veri_file::SetAnalysisMode(1);
}

// The name is "$unit_" followed by the path in lower case, with characters such as '/', '-' and
// '.' turned into '_'. For "/abs/dir/A.SV" the leading slash also becomes '_', which gives the
// double underscore in "$unit__abs_dir_a_sv". A null path yields a fixed name instead of failing.
TEST(ReaderState, CompilationUnitNames)
{
    static const struct {
        const char *file;
        const char *name;
    } cases[] = {
        {"Src/Top-1.v", "$unit_src_top_1_v"},
        {"/abs/dir/A.SV", "$unit__abs_dir_a_sv"},
        {nullptr, "$unit__no_file_"},
    };
    for (const auto &c : cases) {
        char *name = veri_file::CompilationUnitNameOf(c.file);
        EXPECT_STREQ(name, c.name) << (c.file ? c.file : "(none)");
        // The returned string belongs to the caller and has to be released with Strings::free.
        Strings::free(name);
    }
}

TEST(ReaderState, ExplicitCompilationUnitNames)
{
    ResetReader();
    MessageCollector collector;
    // Leading blanks are stripped, so "  cu" becomes "cu". An explicit name that is used is still
    // reported with a warning, checked at the end of the test.
    VeriModule *unit = veri_file::GetCompilationUnit(1, "  cu");
    ASSERT_NE(unit, nullptr);
    EXPECT_STREQ(unit->Name(), "cu");
    EXPECT_EQ(veri_file::IsImplicitlyNamedUnit(unit), 0u);
    EXPECT_EQ(unit->GetAnalysisMode(), 5u);  // made outside SystemVerilog: recorded as SystemVerilog
    // While a unit is open, asking for one under another name returns the open unit. The name
    // "other" is dropped without a message, as the expected list below shows.
    EXPECT_EQ(veri_file::GetCompilationUnit(1, "other"), unit);
    veri_file::EndCompilationUnit();
    EXPECT_EQ(veri_file::GetCompilationUnit(0), nullptr);

    // A name of blanks only counts as no name: the unit gets the implicit name and is marked as
    // implicitly named. The warning quotes the string as it was passed, blanks included.
    unit = veri_file::GetCompilationUnit(1, "   ");
    ASSERT_NE(unit, nullptr);
    EXPECT_STREQ(unit->Name(), "$unit__no_file_");
    EXPECT_EQ(veri_file::IsImplicitlyNamedUnit(unit), 1u);
    veri_file::EndCompilationUnit();
    std::vector<std::string> expected = {"W VERI-2431 using compilation unit name 'cu'",
                                         "W VERI-2431 ignoring compilation unit name '   '"};
    EXPECT_EQ(collector.Messages(), expected);
}

// The last argument of Analyze selects how files share a unit: 0 keeps one open across calls, 1
// closes it per file, and 2 lets the language mode decide. GetCompilationUnit(0) only looks the
// unit up, so a null result means that none is open.
TEST(ReaderState, CompilationUnitsOfTwoFiles)
{
    std::string a = WriteTempFile("cu_a.v", "module a; endmodule\n");
    std::string b = WriteTempFile("cu_b.v", "module b; endmodule\n");
    // One unit across files: the first file's unit stays open for the second.
    ResetReader();
    {
        MessageCollector collector;
        ASSERT_EQ(veri_file::Analyze(a.c_str(), 1, "work", 0), 1u);
        VeriModule *first = veri_file::GetCompilationUnit(0);
        ASSERT_NE(first, nullptr);
        char *expected_name = veri_file::CompilationUnitNameOf(a.c_str());
        EXPECT_STREQ(first->Name(), expected_name);
        Strings::free(expected_name);
        ASSERT_EQ(veri_file::Analyze(b.c_str(), 1, "work", 0), 1u);
        EXPECT_EQ(veri_file::GetCompilationUnit(0), first);
        veri_file::EndCompilationUnit();
    }
    // One unit per file (mode 2 means 1 in SystemVerilog): each file's empty unit is closed.
    ResetReader();
    {
        MessageCollector collector;
        ASSERT_EQ(veri_file::Analyze(a.c_str(), 3, "work", 2), 1u);
        EXPECT_EQ(veri_file::GetCompilationUnitMode(), 1u);
        EXPECT_EQ(veri_file::GetCompilationUnit(0), nullptr);
        // The same setting 2 resolves to 0 in Verilog 2000, so this time the unit stays open after
        // the file. The two calls together show that the choice is made anew for each Analyze
        // call.
        ASSERT_EQ(veri_file::Analyze(b.c_str(), 1, "work", 2), 1u);
        EXPECT_EQ(veri_file::GetCompilationUnitMode(), 0u);
        EXPECT_NE(veri_file::GetCompilationUnit(0), nullptr);
    }
    // A unit read in AMS is not shared with a SystemVerilog file.
    ResetReader();
    {
        MessageCollector collector;
        ASSERT_EQ(veri_file::Analyze(a.c_str(), 6, "work", 0), 1u);
        VeriModule *ams = veri_file::GetCompilationUnit(0);
        ASSERT_NE(ams, nullptr);
        EXPECT_EQ(ams->GetAnalysisMode(), 6u);
        // The result is not asserted, because this step is about the warning, which has to appear
        // somewhere among the messages.
        veri_file::Analyze(b.c_str(), 3, "work", 0);
        EXPECT_TRUE(std::find(collector.Messages().begin(), collector.Messages().end(),
                              "W VERI-2452 same compilation unit cannot be shared between AMS and SystemVerilog") !=
                    collector.Messages().end());
        // The reader forgets the unit without deleting it (modules may still depend on it).
        if (veri_file::GetCompilationUnit(0) != ams) delete ams;
    }
    ResetReader();
}

// Null means that the name can be used as it is: either it is short enough (199 characters here)
// or no prefix was given to build a replacement from. Otherwise the result is the prefix, a fixed
// text and a running number, so two different long names can't collide.
TEST(ReaderState, ShortenLongName)
{
    ResetReader();
    std::string short_name(199, 'a'), long1(250, 'b'), long2(250, 'c');
    EXPECT_EQ(veri_file::ShortenLongName(short_name.c_str(), "p"), nullptr);
    EXPECT_EQ(veri_file::ShortenLongName(long1.c_str(), nullptr), nullptr);
    const char *r1 = veri_file::ShortenLongName(long1.c_str(), "p");
    const char *r2 = veri_file::ShortenLongName(long2.c_str(), "p");
    EXPECT_STREQ(r1, "p_renamed_due_excessive_length_1");
    EXPECT_STREQ(r2, "p_renamed_due_excessive_length_2");
    // Replacements are remembered by the long name alone. Asking again with prefix "q" returns the
    // very same pointer, still spelled with "p", and uses up no new number.
    EXPECT_EQ(veri_file::ShortenLongName(long1.c_str(), "q"), r1);
    ResetReader();
}

TEST(ReaderState, Macros)
{
    ResetReader();
    MessageCollector collector;
    // Predefined names can't be taken over even from the command line: the call returns 0 and
    // reports an error.
    EXPECT_EQ(veri_file::DefineCmdLineMacro("timescale", "1ns/1ps", nullptr), 0u);
    EXPECT_EQ(veri_file::IsDefinedMacro("celldefine"), 1u);
    EXPECT_EQ(veri_file::IsDefinedMacro("__LINE__"), 1u);
    // For a directive that takes a choice, the stored value lists the permitted words separated by
    // '|'. A directive without an argument has a null value although it counts as defined, so a
    // null value must not be read as "undefined".
    EXPECT_STREQ(veri_file::GetMacroValue("default_nettype"), "wire|tri|tri0|wand|triand|tri1|wor|trior|trireg");
    EXPECT_EQ(veri_file::GetMacroValue("celldefine"), nullptr);

    // The return value tells whether an earlier definition was replaced: 0 for the first W, 1 for
    // the second. A refused definition also returns 0, as with the value 32 below, so 0 alone
    // doesn't prove that the macro was stored. The command line value 16 wins over a definition
    // from source text.
    EXPECT_EQ(veri_file::DefineCmdLineMacro("W", "8", nullptr), 0u);
    EXPECT_EQ(veri_file::DefineCmdLineMacro("W", "16", nullptr), 1u);
    EXPECT_EQ(veri_file::DefineMacro("W", "32", nullptr, 0), 0u);
    EXPECT_STREQ(veri_file::GetMacroValue("W"), "16");

    EXPECT_EQ(veri_file::DefineMacro("S", "1", "(a, b)", 0), 0u);
    // A redefinition replaces the whole macro, so the formals "(a, b)" disappear along with the
    // old value.
    EXPECT_EQ(veri_file::DefineMacro("S", "2", nullptr, 0), 1u);
    EXPECT_EQ(veri_file::GetMacroFormals("S"), nullptr);
    // The bulk call removes S but spares W, which came from the command line. UndefineMacro, which
    // names its target, removes W as well.
    veri_file::UndefineAllMacros();
    EXPECT_EQ(veri_file::IsDefinedMacro("S"), 0u);
    EXPECT_EQ(veri_file::IsDefinedMacro("W"), 1u);
    EXPECT_EQ(veri_file::UndefineMacro("W", 0), 1u);
    EXPECT_EQ(veri_file::IsDefinedMacro("W"), 0u);

    std::vector<std::string> expected = {"E VERI-1014 cannot re-define predefined macro 'timescale'",
                                         "W VERI-2400 ignoring re-definition of command line macro 'W'"};
    EXPECT_EQ(collector.Messages(), expected);
    ResetReader();
}

// CheckMacroRecursion returns 0 for a loop and 1 when expansion ends. A reaches itself through B:
// `B expands to `A. The text of C mentions C only inside a string, inside a comment and after a
// backslash, none of which counts as a use. D refers to E, which is not defined, so the chain
// stops there.
TEST(ReaderState, MacroRecursion)
{
    ResetReader();
    MessageCollector collector;
    veri_file::DefineMacro("A", "x + `B", nullptr, 0);
    veri_file::DefineMacro("B", "`A", nullptr, 0);
    veri_file::DefineMacro("C", "\"`C\" /* `C */ \\`C ``D", nullptr, 0);
    veri_file::DefineMacro("D", "`E(1)", nullptr, 0);
    EXPECT_EQ(veri_file::CheckMacroRecursion("A", veri_file::GetMacroValue("A"), nullptr), 0u);
    EXPECT_EQ(veri_file::CheckMacroRecursion("C", veri_file::GetMacroValue("C"), nullptr), 1u);
    EXPECT_EQ(veri_file::CheckMacroRecursion("D", veri_file::GetMacroValue("D"), nullptr), 1u);
    std::vector<std::string> expected = {"E VERI-1228 macro 'A' causes an infinite loop"};
    EXPECT_EQ(collector.Messages(), expected);
    ResetReader();
}

TEST(ReaderState, DirectiveSettings)
{
    ResetReader();
    // Setting a directive again moves it to the end; the setters change it in place.
    Map *map = veri_file::GetDirectiveMap(1);
    veri_file::SetDirective(map, new VeriCompilerDirectiveString("timescale", "1ns/1ps"));
    veri_file::SetDefaultNettype(VERI_TRI);
    veri_file::SetDirective(map, new VeriCompilerDirectiveString("timescale", "10ns/1ns"));
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->Size(), 2u);
    EXPECT_STREQ((const char *)map->GetKeyAt(0), "default_nettype");
    EXPECT_STREQ((const char *)map->GetKeyAt(1), "timescale");
    EXPECT_STREQ(veri_file::GetTimeScale(), "10ns/1ns");
    EXPECT_EQ(veri_file::GetDefaultNetType(), (unsigned)VERI_TRI);
    // Unlike SetDirective, this setter keeps the entry's position, so timescale is still found at
    // index 1 with its new value.
    veri_file::SetTimeScale("1ps/1ps");
    EXPECT_STREQ((const char *)map->GetKeyAt(1), "timescale");
    EXPECT_STREQ(veri_file::GetTimeScale(), "1ps/1ps");
    // resetall keeps the optional settings only.
    veri_file::SetDirective(map, new VeriCompilerDirective("delay_mode_path"));
    // With 0 only the optional settings survive, here delay_mode_path. The map is fetched again
    // afterwards instead of relying on the old pointer; after the call with 1 below there is no
    // map left at all.
    veri_file::ClearDirectives(0);
    map = veri_file::GetDirectiveMap(0);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->Size(), 1u);
    EXPECT_STREQ((const char *)map->GetKeyAt(0), "delay_mode_path");
    EXPECT_EQ(veri_file::GetTimeScale(), nullptr);
    veri_file::ClearDirectives(1);
    EXPECT_EQ(veri_file::GetDirectiveMap(0), nullptr);
}

TEST(ReaderState, IncludeDirectories)
{
    ResetReader();
    // Trailing slashes are removed so that joining directory and file name gives a single
    // separator. The root directory "/" is the exception, since stripping it would leave an empty
    // name.
    veri_file::AddIncludeDir("inc///");
    veri_file::AddIncludeDir("/");
    const Array *dirs = veri_file::GetIncludeDirs();
    ASSERT_NE(dirs, nullptr);
    ASSERT_EQ(dirs->Size(), 2u);
    EXPECT_STREQ((const char *)dirs->At(0), "inc");
    EXPECT_STREQ((const char *)dirs->At(1), "/");
    // A directory found through the list; an absolute name that does not exist is not
    // searched for in the list.
    std::string header = WriteTempFile("found_header.vh", "x\n");
    std::string dir = header.substr(0, header.rfind('/'));
    veri_file::AddIncludeDir(dir.c_str());
    // The location stands for the place of the include directive. It names a file in a different
    // directory, so the header can't be found beside the including file and has to come from the
    // list.
    LineFileWord at = LineFile::Encode("elsewhere/top.v", 3);
    char *found = veri_file::FindIncludeFile("found_header.vh", at);
    EXPECT_EQ(found ? std::string(found) : "", dir + "/found_header.vh");
    Strings::free(found);
    EXPECT_EQ(veri_file::FindIncludeFile("/no/such/found_header.vh", at), nullptr);
    // The directory holding this header is still in the list, yet the lookup gives null when there
    // is no including location.
    EXPECT_EQ(veri_file::FindIncludeFile("found_header.vh", 0), nullptr);
    ResetReader();
}

TEST(ReaderState, LibraryTable)
{
    ResetReader();
    // The second argument creates the library if it is absent, and the third selects
    // case-sensitive comparison. "lib" therefore misses "Lib" with 1 and finds the same object
    // with 0.
    VeriLibrary *lib = veri_file::GetLibrary("Lib", 1);
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(veri_file::GetLibrary("Lib"), lib);
    EXPECT_EQ(veri_file::GetLibrary("lib", 0, 1), nullptr);
    EXPECT_EQ(veri_file::GetLibrary("lib", 0, 0), lib);
    // A library made without a name gets a numbered one. Once "library 1" is in the table, the
    // next unnamed library becomes "library 2". That second one is never added, so the test
    // deletes it itself.
    VeriLibrary *unnamed = new VeriLibrary();
    EXPECT_STREQ(unnamed->GetName(), "library 1");
    veri_file::AddLibrary(unnamed);
    VeriLibrary *second = new VeriLibrary();
    EXPECT_STREQ(second->GetName(), "library 2");
    delete second;
    ResetReader();
}

// A name is unique per kind of unit, not per library: module "m" and package "m" live side by
// side, and each getter returns its own kind.
TEST(ReaderState, LibraryUnits)
{
    ResetReader();
    MessageCollector collector;
    VeriLibrary *lib = veri_file::GetLibrary("work", 1);
    VeriModule *m = MakeModule("m");
    VeriModule *p = MakePackage("m");
    ASSERT_EQ(lib->AddModule(m), 1u);
    ASSERT_EQ(lib->AddModule(p), 1u);
    EXPECT_EQ(lib->GetModule("m"), m);
    EXPECT_EQ(lib->GetPackage("m"), p);
    EXPECT_EQ(veri_file::GetModule("m", 1, "work"), m);
    EXPECT_EQ(lib->GetModule("M", 0), m);
    EXPECT_EQ(collector.Messages().size(), 0u);

    // A second module of the same structure is refused.
    EXPECT_EQ(lib->AddModule(MakeModule("m")), 0u);
    std::vector<std::string> expected = {"W VERI-2171 design element 'm' is previously defined; ignoring this definition",
                                         "I VERI-2142 previous definition of design element 'm' is here"};
    EXPECT_EQ(collector.Take(), expected);

    // Missed names are cached: 1 without restore, 2 once a restore failed too.
    EXPECT_EQ(lib->GetModule("absent"), nullptr);
    EXPECT_EQ(lib->MissCacheValue("absent"), 1u);
    // The third argument asks for a restore as well. Its failure raises the cached value from 1 to
    // 2, and the plain lookup that follows must not lower it again.
    EXPECT_EQ(lib->GetModule("absent", 1, 1), nullptr);
    EXPECT_EQ(lib->MissCacheValue("absent"), 2u);
    EXPECT_EQ(lib->GetModule("absent"), nullptr);
    EXPECT_EQ(lib->MissCacheValue("absent"), 2u);
    // Adding a unit has to clear the cached miss for its name; otherwise the next lookup could
    // still answer from the cache and hide the new module.
    lib->AddModule(MakeModule("absent"));
    EXPECT_EQ(lib->MissCacheValue("absent"), 0u);
    EXPECT_NE(lib->GetModule("absent"), nullptr);
    // A name held for another kind is no miss: the module is still found after the other lookups.
    VeriModule *only_module = MakeModule("only_module");
    lib->AddModule(only_module);
    EXPECT_EQ(lib->GetPackage("only_module"), nullptr);
    EXPECT_EQ(lib->GetConfiguration("only_module", 1, 1), nullptr);
    EXPECT_EQ(lib->MissCacheValue("only_module"), 0u);
    EXPECT_EQ(lib->GetModule("only_module"), only_module);

    // After errors a unit can be refused.
    MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "some error");
    // The second argument makes AddModule refuse units once errors have been counted, which is why
    // an error is emitted just before. The count is global to the printer and is cleared
    // afterwards so that later steps start clean.
    EXPECT_EQ(lib->AddModule(MakeModule("late"), 1), 0u);
    EXPECT_TRUE(collector.Messages().back().find("'late' is ignored due to previous errors") != std::string::npos)
        << collector.Messages().back();
    MessagePrinter::ResetErrorCount();

    // This empties the libraries but keeps the table: "work" is still the same object and holds no
    // module "m".
    veri_file::RemoveAllModules();
    EXPECT_EQ(lib->GetModule("m"), nullptr);
    EXPECT_EQ(veri_file::GetLibrary("work"), lib);
    ResetReader();
}

// Each unit is forced to the same name before it is stored. Where an ordinary module would be
// refused as a duplicate, an implicitly named unit gets a suffix, starting at _2, and no message
// is issued.
TEST(ReaderState, ImplicitCompilationUnitsAreRenamed)
{
    ResetReader();
    MessageCollector collector;
    VeriLibrary *lib = veri_file::GetLibrary("work", 1);
    const char *names[] = {"$unit_x", "$unit_x_2", "$unit_x_3"};
    for (const char *expected : names) {
        VeriModule *unit = veri_file::GetCompilationUnit(1, nullptr);
        ASSERT_NE(unit, nullptr);
        unit->GetId()->SetName("$unit_x");
        ASSERT_EQ(lib->AddModule(unit), 1u);
        EXPECT_STREQ(unit->Name(), expected);
        // The library now holds the unit, so the reader only lets go of it. Without this step the
        // next round would get the same open unit back instead of a new one.
        veri_file::ForgetCompilationUnit();
    }
    EXPECT_EQ(collector.Messages().size(), 0u);
    ResetReader();
}

TEST(ReaderState, AnalysisModesAndUnclosedUnits)
{
    std::string a = WriteTempFile("mode_a.v", "module a; endmodule\n");
    ResetReader();
    MessageCollector collector;
    // An unknown mode falls back to 1, and a null library name selects "work". The next call shows
    // that a given library name also becomes the present work library.
    ASSERT_EQ(veri_file::AnalyzeFileInto(a.c_str(), 9, nullptr), 1u);
    EXPECT_EQ(veri_file::GetAnalysisMode(), 1u);
    EXPECT_STREQ(veri_file::GetLibrary("work")->GetName(), veri_file::GetWorkLibrary()->GetName());
    ASSERT_EQ(veri_file::AnalyzeFileInto(a.c_str(), 7, "other"), 1u);
    EXPECT_STREQ(veri_file::GetModeName(), "Verilog");
    EXPECT_EQ(veri_file::GetWorkLibrary(), veri_file::GetLibrary("other"));
    veri_file::EndCompilationUnit();

    // A compilation unit already stored in lib1 is not shared with a SystemVerilog file of lib2.
    collector.Take();
    VeriModule *unit = veri_file::GetCompilationUnit(1, "cu1");
    ASSERT_EQ(veri_file::GetLibrary("lib1", 1)->AddModule(unit), 1u);
    // The error comes before the file, whose own error count starts at 0.
    ASSERT_EQ(veri_file::Analyze(a.c_str(), 5, "lib2", 0), 1u);
    std::vector<std::string> messages = collector.Take();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], "E VERI-1873 compilation unit has not been closed before this analyze call");
    EXPECT_NE(veri_file::GetCompilationUnit(0), unit);
    // The unit outlives the reader's switch to a new one because lib1 still holds it. Compilation
    // units are looked up as packages, not as modules.
    EXPECT_EQ(veri_file::GetLibrary("lib1")->GetPackage("cu1"), unit);
    // In Verilog 2000 no such check is made.
    veri_file::EndCompilationUnit();
    veri_file::SetCompilationUnit(unit);
    ASSERT_EQ(veri_file::Analyze(a.c_str(), 1, "lib2", 0), 1u);
    EXPECT_EQ(veri_file::GetCompilationUnit(0), unit);
    // The unit is still stored in lib1, so it is forgotten here rather than ended.
    veri_file::ForgetCompilationUnit();
    ResetReader();
}

// Pushed directories are searched before the ones already present, so "decl_dir" comes first and
// "base" stays reachable behind it.
TEST(ReaderState, PushedIncludeListsShareTheBottomList)
{
    ResetReader();
    veri_file::AddIncludeDir("base");
    Array extra(1);
    extra.InsertLast("decl_dir");
    veri_file::PushIncludeDirs(&extra);
    const Array *dirs = veri_file::GetIncludeDirs();
    ASSERT_EQ(dirs->Size(), 2u);
    EXPECT_STREQ((const char *)dirs->At(0), "decl_dir");
    EXPECT_STREQ((const char *)dirs->At(1), "base");
    // A reset in the middle of a pushed list frees each string once.
    veri_file::Reset();
    EXPECT_EQ(veri_file::GetIncludeDirs(), nullptr);
}

// The names are crossed on purpose: the present work library is called "mylib", while a different
// library is called "work". Only then do the two readings of the list entry "work" give different
// answers: "u" is found through the first, "v" through the second.
TEST(ReaderState, Liblist)
{
    ResetReader();
    VeriLibrary *work = veri_file::GetLibrary("mylib", 1);
    VeriLibrary *other = veri_file::GetLibrary("work", 1);
    veri_file::SetWorkLibrary(work);
    VeriModule *in_work = MakeModule("u");
    VeriModule *in_other = MakeModule("v");
    work->AddModule(in_work);
    other->AddModule(in_other);
    veri_file::AddToLiblist("work");
    veri_file::AddToLiblist("work");
    // "work" stands for the present work library unless the variable says otherwise.
    EXPECT_EQ(veri_file::GetModuleFromLiblist("u", 1, 0), in_work);
    EXPECT_EQ(veri_file::GetModuleFromLiblist("v", 1, 0), nullptr);
    RuntimeVariables::SetInt("veri_consider_work_as_lib_named_work_for_liblist", 1);
    EXPECT_EQ(veri_file::GetModuleFromLiblist("v", 1, 0), in_other);
    RuntimeVariables::SetInt("veri_consider_work_as_lib_named_work_for_liblist", 0);
    // This lookup does not depend on the library list: "v" is found although the variable is back
    // at 0, where the list lookup misses it.
    EXPECT_EQ(veri_file::GetModuleFromAnyLibrary("v", 1, 0), in_other);
    ResetReader();
}

TEST(ReaderState, IncludingLocations)
{
    ResetReader();
    LineFileWord top = LineFile::Encode("loc_top.v", 10);
    LineFileWord mid = LineFile::Encode("loc_mid.vh", 4);
    LineFileWord leaf = LineFile::Encode("loc_leaf.vh", 2);
    veri_file::AddAnalyzedFile("loc_top.v");
    veri_file::AddIncludedFile("loc_mid.vh", top);
    veri_file::AddIncludedFile("loc_mid.vh", top);
    veri_file::AddIncludedFile("loc_leaf.vh", mid);
    veri_file::AddIncludedFile("loc_leaf.vh", LineFile::Encode("loc_mid.vh", 8));
    // The include directive in the target's file through which the location's file came in.
    EXPECT_EQ(veri_file::FindLocationInFile(leaf, LineFile::Encode("loc_top.v", 1)), top);
    EXPECT_EQ(veri_file::FindLocationInFile(leaf, mid), mid);
    EXPECT_EQ(veri_file::FindLocationInFile(top, LineFile::Encode("loc_top.v", 99)), top);
    LineFileWord unrelated = LineFile::Encode("loc_other.v", 1);
    EXPECT_EQ(veri_file::FindLocationInFile(leaf, unrelated), leaf);
    ResetReader();
}
