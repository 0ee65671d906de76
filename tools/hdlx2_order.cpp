/*
 * Puts HDL source files into dependency order, then either prints that order or runs the Verilog
 * and VHDL readers over the files in it. RunOrdered drives the whole pass: it registers modes,
 * macros, directories and files with hdl_file_sort, has them sorted, and walks the result.
 * OrderLine and its text helpers serve the printing branch, while the mode and library lookups
 * serve the registration. The ordering, the readers and the message types are global state, so
 * registration must precede sorting, and sorting must precede reading.
 */
#include "hdlx2_order.h"
#include "hdlx2_std.h"
#include "hdlx2_vhdl_std.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <unordered_set>

#include <fmt/core.h>

#include "Array.h"
#include "BlockPool.h"
#include "FileSystem.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"
#include "hdl_file_sort.h"
#include "veri_file.h"
#include "vhdl_file.h"

namespace {

bool HasExtension(std::string_view path, std::initializer_list<std::string_view> extensions)
{
    // The comparison is case-sensitive, so "a.VHD" does not match ".vhd" and is handled as a
    // Verilog file.
    for (std::string_view ext : extensions)
        if (path.size() >= ext.size() && path.substr(path.size() - ext.size()) == ext) return true;
    return false;
}

// The normalised absolute path, by which a file given twice is recognised.
std::string AbsolutePath(const std::string &path)
{
    char *absolute = FileSystem::AbsolutePath(path.c_str(), 1);
    std::string result = absolute ? absolute : path;
    // The text is copied into result before this frees it; a null answer leaves the path as given.
    Strings::free(absolute);
    return result;
}

const char *KindName(unsigned kind)
{
    // Indexed by the kind number: 1 gives "module", 14 gives "macro", and 15 or more gives
    // "unknown".
    static const char *const names[] = {"",        "module",        "macromodule", "interface", "program",
                                        "primitive", "checker",     "extern_module", "class",   "package",
                                        "configuration", "entity",  "secondary",   "context",     "macro"};
    return kind < sizeof names / sizeof names[0] ? names[kind] : "unknown";
}

// A unit name as printed: "top rtl" as top(rtl), "extern module top" as extern(top).
std::string UnitName(const char *name)
{
    std::string text = name ? name : "";
    const std::string prefix = "extern module ";
    // Tested before the split at the first blank, which would turn "extern module top" into
    // "extern(module top)".
    if (text.compare(0, prefix.size(), prefix) == 0) return "extern(" + text.substr(prefix.size()) + ")";
    std::string::size_type blank = text.find(' ');
    if (blank != std::string::npos) return text.substr(0, blank) + "(" + text.substr(blank + 1) + ")";
    return text;
}

std::string Joined(const std::vector<std::string> &items)
{
    // The dash keeps the field visible in the printed line when there is nothing to list.
    if (items.empty()) return "-";
    std::string text;
    for (const std::string &item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

void AddDistinct(std::vector<std::string> &items, std::unordered_set<std::string> &seen, std::string item)
{
    // insert copies the item, so moving it afterwards is valid; the vector keeps first-seen order,
    // which the set alone would lose.
    if (seen.insert(item).second) items.push_back(std::move(item));
}

std::string OrderLine(unsigned number, const HdlFile *file)
{
    std::vector<std::string> declares, uses;
    std::unordered_set<std::string> seen;
    if (const Map *units = file->GetDeclaredUnits()) {
        MapIterator iter;
        // The map's value is the kind number itself stored in the pointer, not an address to
        // follow.
        for (iter.First(units); MapItem *item = iter.Item(); iter.Next())
            AddDistinct(declares, seen,
                        fmt::format("{}:{}", KindName((unsigned)(uintptr_t)item->Value()), UnitName((const char *)item->Key())));
    }
    // Cleared so that a use spelled like a declared unit is not dropped as a duplicate.
    seen.clear();
    if (const Array *dependencies = file->GetDependencies()) {
        for (unsigned i = 0; i < dependencies->Size(); i++) {
            const FileDependency *dependency = (const FileDependency *)dependencies->At(i);
            if (!dependency) continue;
            // Builds library, unit, flags and resolving file in one text, for example
            // "work.top(rtl)+instance=/src/top.vhd"; an unresolved dependency has no "=" part.
            std::string use = dependency->GetLibrary() ? dependency->GetLibrary() : "";
            if (dependency->GetPrimaryUnit()) use += fmt::format(".{}", UnitName(dependency->GetPrimaryUnit()));
            static const std::pair<unsigned, const char *> flags[] = {
                {DEP_COMPONENT, "component"}, {DEP_INSTANCE, "instance"}, {DEP_PACKAGE, "package"}, {DEP_CLASS, "class"},
                {DEP_MACRO, "macro"}};
            for (const auto &[bit, name] : flags)
                if (dependency->GetFlags() & bit) use += fmt::format("+{}", name);
            if (const HdlFile *resolved = dependency->GetResolvedFile()) use += fmt::format("={}", resolved->GetPath());
            AddDistinct(uses, seen, use);
        }
    }
    return fmt::format("{} {} library={}{} declares={} uses={}", number, file->GetPath(), file->GetLibrary(),
                       file->IsMarked() ? " discovered" : "", Joined(declares), Joined(uses));
}

} // namespace

const std::string &LibraryOfFile(const OrderRequest &request, size_t index)
{
    // An index past the end of file_libraries falls back to the work library.
    return index < request.file_libraries.size() ? request.file_libraries[index] : request.work;
}

bool IsVhdlPath(std::string_view path) { return HasExtension(path, {".vhd", ".vhdl"}); }

int VhdlDialectOfMode(unsigned vhdl_mode)
{
    switch (vhdl_mode) {
    case kOrderVhdl87: return 1;
    case kOrderVhdl2000: return 2;
    case kOrderVhdl2008: return 3;
    case kOrderVhdl2019: return 4;
    case kOrderVhdl93Psl: return 6;
    // Any mode without a case of its own gets dialect 0.
    default: return 0;
    }
}

unsigned VerilogModeOfPath(const OrderRequest &request, std::string_view path)
{
    // A mode given on the command line beats the extension, for VHDL paths too, so callers must
    // sort those out first.
    if (request.mode_given) return request.mode;
    if (HasExtension(path, {".sv", ".svh", ".svp"})) return SYSTEM_VERILOG;
    if (HasExtension(path, {".vams", ".va"})) return VERILOG_AMS;
    return VERILOG_2K;
}

bool AnyFileInSystemVerilog(const OrderRequest &request)
{
    for (const std::string &file : request.files) {
        // Without this skip, a given SystemVerilog mode would make a VHDL file count as
        // SystemVerilog.
        if (IsVhdlPath(file)) continue;
        const unsigned mode = VerilogModeOfPath(request, file);
        // A range test on the mode numbers, so it depends on the order of these constants.
        if (mode >= SYSTEM_VERILOG_2005 && mode <= SYSTEM_VERILOG) return true;
    }
    return false;
}

#ifdef HDLX2_PROFILE_GENERATE
extern "C" void __gcov_dump(void);
#endif

void EndKeepingTrees(int status)
{
#ifndef DRAVIK_POOL_BYPASS
#ifdef HDLX2_PROFILE_GENERATE
    __gcov_dump(); // an instrumented build writes its profile, which _Exit would skip
#endif
    // _Exit runs no destructors or exit handlers and need not flush streams, so buffered output is
    // written out first.
    std::fflush(nullptr);
    std::_Exit(status);
#else
    (void)status;
#endif
}

int RunOrdered(const OrderRequest &request, const std::function<void()> &after_analysis)
{
    MessagePrinter::SetConsoleOutput(1);
    // The counter is cumulative, so failure is judged by its change from this value.
    const unsigned errors_before = MessagePrinter::TotalErrorCount();
    // The readers report a missing include file, and the lexical faults and missing files of
    // VHDL files, when they analyse the files.
    static const char *const kReportedByReaders[] = {"SORT-1015", "SORT-1003", "SORT-1005", "SORT-1006",
                                                     "SORT-1007", "SORT-1008", "SORT-1009", "SORT-1010"};
    // With print_only no reader runs afterwards, so the ordering's own reports stay on.
    if (!request.print_only)
        for (const char *id : kReportedByReaders) MessagePrinter::SetTypeOfId(id, MESSAGE_IGNORE);

    hdl_file_sort::ClearExtensionModes();
    // The ordering's Verilog file modes are the reader's plus one; discovered files take theirs
    // from the extension table.
    for (const char *ext : {".v", ".sv"}) hdl_file_sort::SetModeOfExtension(ext, VerilogModeOfPath(request, ext) + 1);
    for (const char *ext : {".vhd", ".vhdl"}) hdl_file_sort::SetModeOfExtension(ext, request.vhdl_mode);
    for (const auto &[name, value] : request.macros) hdl_file_sort::DefineCommandLineMacro(name.c_str(), value.c_str(), nullptr);
    for (const std::string &dir : request.include_dirs) hdl_file_sort::AddIncludeDir(dir.c_str());

    std::unordered_set<std::string> given;
    for (size_t i = 0; i < request.files.size(); i++) {
        const std::string &file = request.files[i];
        // The first mention of a file wins, with its library; i still counts the skipped ones,
        // keeping it in step with file_libraries.
        if (!given.insert(AbsolutePath(file)).second) continue;
        const unsigned mode = IsVhdlPath(file) ? request.vhdl_mode : VerilogModeOfPath(request, file) + 1;
        // Files of one compilation unit share their macros: the scan carries them from file
        // to file and orders a file after those that define the macros it uses.
        hdl_file_sort::AddFile(file.c_str(), LibraryOfFile(request, i).c_str(), mode, request.one_unit ? 0 : 2);
    }
    hdl_file_sort::AddToLiblist(request.work.c_str());
    for (const std::string &dir : request.discover_dirs) hdl_file_sort::AddLibraryDirectory(dir.c_str(), request.work.c_str());
    // Modes, macros, directories and files must all be registered by now; GetSortedFile reads the
    // result.
    hdl_file_sort::ResolveAndSort();
    // Lifted before the readers start, so that they can report these faults.
    for (const char *id : kReportedByReaders) MessagePrinter::ClearTypeOfId(id);

    bool failed = request.failed_already || MessagePrinter::TotalErrorCount() != errors_before;
    HdlFile *file = nullptr;
    if (request.print_only) {
        for (unsigned i = 0; hdl_file_sort::GetSortedFile(i, &file); i++) fmt::print("{}\n", OrderLine(i + 1, file));
    } else {
        // The earlier calls configured only the ordering, so the reader gets the directories and
        // macros separately.
        for (const std::string &dir : request.include_dirs) veri_file::AddIncludeDir(dir.c_str());
        for (const auto &[name, value] : request.macros)
            veri_file::DefineCmdLineMacro(name.c_str(), value.c_str(), nullptr);
        // The standard packages are loaded ahead of the first user file, which may refer to them.
        if (AnyFileInSystemVerilog(request)) LoadStdPackage();
        if (NeedsVhdlStandardPackage(request)) LoadVhdlStandardPackage(VhdlDialectOfMode(request.vhdl_mode));
        std::string previous_library;
        for (unsigned i = 0; hdl_file_sort::GetSortedFile(i, &file); i++) {
            if (file->IsVhdl()) {
                // A failed file marks the run as failed, but the remaining files are still
                // analysed.
                if (!vhdl_file::Analyze(file->GetPath(), file->GetLibrary(), (int)file->GetVhdlMode())) failed = true;
                continue;
            }
            // One compilation unit holds a run of files of one library.
            const std::string library = file->GetLibrary() ? file->GetLibrary() : "";
            // Verilog files in libraries a, a, b end the unit once, before the third. VHDL files
            // leave previous_library alone, so one in between does not split a run.
            if (request.one_unit && i && library != previous_library) veri_file::EndCompilationUnit();
            previous_library = library;
            if (!veri_file::Analyze(file->GetPath(), file->GetVerilogMode(), file->GetLibrary(), request.one_unit ? 0 : 1))
                failed = true;
        }
        // No library change follows the last run, so its unit is closed here, before
        // after_analysis looks at the results.
        veri_file::EndCompilationUnit();
        if (after_analysis) after_analysis();
        // Compared after the callback, so errors it reports also fail the run.
        if (MessagePrinter::TotalErrorCount() != errors_before) failed = true;
#ifdef DRAVIK_POOL_BYPASS
        veri_file::Reset();
        vhdl_file::Reset();
#endif
    }
    // As after the plain analysis, the process ends with its trees and the ordering in place.
    EndKeepingTrees(failed ? 1 : 0);
    // Reached only in a DRAVIK_POOL_BYPASS build, where EndKeepingTrees returns; otherwise the
    // process has already ended.
    std::fflush(stdout);
    hdl_file_sort::ResetAll();
    return failed ? 1 : 0;
}
