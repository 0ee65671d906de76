// The analysis driver: one call prepares the kernel for the project, registers the project's
// files with the source-file ordering (which scans each at once), lets it discover the files
// of units nobody listed and order everything, analyses each file in that order and
// registers the units found with the host.
#include <algorithm>
#include <memory>
#include <string>

#include "Map.h"
#include "Message.h"
#include "basex.h"
#include "cfg.h"
#include "file_sort_vhdl_lex.h"
#include "fio.h"
#include "hdb.h"
#include "hdl_file_sort.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_ktl.h"
#include "hdlx2_macro_callback_handler.h"
#include "hdlx2_msg_directives.h"
#include "hdlx2_utility.h"
#include "hdlx2_vhdl_units.h"
#include "main_env.h"
#include "msg.h"
#include "veri_file.h"
#include "vhdl_file.h"

// Runs one analysis from kernel set-up to clean-up, with the compilation mode deciding which pass
// reads which file. In the single-file and the forced multi-file mode, the dependency pass reads
// the files in sorted order. In the user's multi-file mode, the listed files are read first in the
// host's order, and the dependency pass then reads just the files that were discovered. Most
// settings go into static state of the kernel's readers and of the ordering, so they must be in
// place before the first file is added, and the lists are emptied at the end.
static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace new_dravik {

namespace {

constexpr const char *kSourceFile = "synth/hdlx2/hdlx2_analyzer_impl";
// The library of a file that names none. The top unit is also required from it, and by default all
// search directories are registered under it.
constexpr const char *kMervelWork = "mervel_work";
constexpr int kCuModeOption = 624;
constexpr int kAutoDiscoveryOption = 623;
constexpr int kVhdlFileType = 5;
constexpr int kMfcuDisabledAutoDiscovery = 16668;
constexpr int kDefaultAssignmentFlag = 5;
constexpr int kDiscoveredFileFlag = 3;
constexpr int kIncludedFileFlag = 2;
constexpr int kIncludedFileUserType = 10;

// The directive state of the last call: it stays active until the next call replaces it.
std::unique_ptr<HDLX2_MSG_DIRECTIVES> &DirectiveState()
{
    // The holder is allocated once and never destroyed, so the state stays usable while other
    // statics are torn down at exit.
    static auto *state = new std::unique_ptr<HDLX2_MSG_DIRECTIVES>;
    return *state;
}

// The callers allocate the message and do not touch it after the hand-over at the end. A negative
// level leaves the severity the message was created with.
void Post(MSG_POST *message, int id, const char *text, std::vector<MSG_ARG> args, int level = -1)
{
    message->fill_arg_list(text, std::move(args));
    message->set_id(id);
    if (level >= 0) message->set_severity_level(level);
    hdlx2_post_without_report(message);
}

bool Suppressed(int id) { return MSG_INDEX::get_default_index()->is_suppressed(id); }

std::string LibraryOf(BASEX_SRC_FILE *file, bool default_work_setting)
{
    std::string library = file->get_library();
    if (!library.empty()) return library;
    // The caller's flag and the setting must both be on to get "work". The given-order pass passes
    // false, so there a file without a library goes to mervel_work whatever the setting says.
    return default_work_setting && cfg_is_on("hdlx2_set_defult_library_work", false) ? "work" : kMervelWork;
}

std::string FullPath(BASEX_SRC_FILE *file)
{
    std::string path;
    file->get_fullpath(path);
    return path;
}

// The path a reader or the ordering gets: project-relative when it lies in the project
// directory (given as found by gen_get_project_dir_path).
std::string ProjectPath(const std::string &path, const std::string &project)
{
    // The '/' after the prefix is tested so that a sibling directory does not match: with project
    // "/p/top", "/p/top/rtl/a.v" becomes "rtl/a.v", but "/p/topper/a.v" stays. The size test keeps
    // the result from being empty: "/p/top/" stays too.
    if (path.size() > project.size() + 1 && path[0] == '/' && path.compare(0, project.size(), project) == 0 &&
        path[project.size()] == '/')
        return path.substr(project.size() + 1);
    return path;
}

// The ordering and the two readers keep separate lists, so a library has to be added to all three
// to be searched by each.
void AddToLibraryLists(const char *library)
{
    hdl_file_sort::AddToLiblist(library);
    veri_file::AddToLiblist(library);
    vhdl_file::AddLibraryToSearchOrder(library);
}

// The names given to the ordering as known units: the setting's names, separated by ',' or ';'.
std::vector<std::string> BasicPrimitiveNames()
{
    std::vector<std::string> names;
    const std::string list = cfg_get_value("hdlx2_basic_primitive_names");
    std::string::size_type start = 0;
    // Empty pieces are dropped after trimming: "a, b;;c" gives a, b and c. The bound includes the
    // list's size, where the search finds no separator and the last round sets start past the end;
    // an empty setting therefore ends after one round with no names.
    while (start <= list.size()) {
        std::string::size_type end = list.find_first_of(",;", start);
        if (end == std::string::npos) end = list.size();
        const std::string name = gen_remove_leading_and_trailing_white_spaces(list.substr(start, end - start));
        if (!name.empty()) names.push_back(name);
        start = end + 1;
    }
    return names;
}

struct COMPILATION_MODE {
    bool multi_file = false;
    bool forced = false;
    bool auto_discovery = true;
};

// Settles the two options against each other. Without any option or setting the result is
// single-file units with auto-discovery on; multi-file units and auto-discovery stay on together
// only when forced.
COMPILATION_MODE SettleCompilationMode(HDB_NAMESPACE *ns)
{
    COMPILATION_MODE mode;
    HDB_SECTION *section = project_section(ns);
    if (auto option = HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(section, kCuModeOption, true)) {
        if (option->get_value() == SFCU) {
            hdlx2_debug_line(MSG_D_LEVEL_2, "User has specified SFCU compilation mode.");
        } else if (option->get_value() == MFCU) {
            hdlx2_debug_line(MSG_D_LEVEL_2, "User has specified MFCU compilation mode.");
            mode.multi_file = true;
        }
    }
    auto discovery = HDB_DERIVED_OPTION<bool>::get_single_option(section, kAutoDiscoveryOption, true);
    // Just an explicit "off" counts here; an option that is not set leaves auto-discovery on.
    if (discovery && !discovery->get_value()) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Auto-discovery was disabled by the user.");
        mode.auto_discovery = false;
    }
    bool switched_off = false;
    if (mode.auto_discovery && !mode.multi_file && cfg_is_on("hdlx2_disable_auto_discovery", false)) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Auto-discovery was disabled via ini hdlx2_disable_auto_discovery");
        switched_off = true;
    } else if (mode.auto_discovery && mode.multi_file) {
        static const char *const text =
            "You specified Multi-file-compilation-unit (MFCU) which is not compatible with auto-discovery. We are "
            "turning off auto-discovery. To avoid this warning, turn off auto-discovery explicitly by setting "
            "AUTO_DISCOVERY_AND_SORT to OFF in your KSF./WHDLX2_MFCU_DISABLED_AUTO_DISCOVERY";
        post_host_warning(kMfcuDisabledAutoDiscovery, text, {}, 1);
        switched_off = true;
    }
    if (switched_off) {
        mode.auto_discovery = false;
        // The switch-off is also stored as an option of the project, marked with a flag, so the
        // project's data agrees with the mode used here. An "off" the user set does not come this
        // way, as there is nothing to change.
        if (HDB_ASSIGNMENT *assignment = HDB_DERIVED_OPTION<bool>::create_option(section, kAutoDiscoveryOption, false))
            assignment->set_flag(kDefaultAssignmentFlag);
    }
    // Tested last, so it overrides the user's options and the switch-offs above in the returned
    // mode; an option stored above is not written back.
    if (cfg_is_on("hdlx2_force_mfcu_auto", false)) {
        mode.multi_file = mode.forced = true;
        mode.auto_discovery = true;
    }
    return mode;
}

// The file's mode in the ordering.
unsigned FileMode(BASEX_SRC_FILE *file, const std::string &path, HDB_NAMESPACE *ns)
{
    // Files of the corefunction library get a fixed language mode, whatever edition the file or
    // the project asks for.
    const bool corefunction = gen_is_in_new_corefunction_library(path);
    if (file->get_type() == kVhdlFileType)
        return corefunction ? HDL_VHDL_2008 : vhdl_file_mode(file_vhdl_version(file, ns), 1617);
    return corefunction ? HDL_SYSTEM_VERILOG_2009 : verilog_file_mode(file_verilog_version(file, ns), 1644);
}

// The VHDL dialect of the call: the highest edition of its VHDL files, else the project's.
int CallDialect(const std::vector<BASEX_SRC_FILE *> &files, HDB_NAMESPACE *ns)
{
    bool any = false;
    int highest = 1;
    for (BASEX_SRC_FILE *file : files) {
        if (!file || file->get_type() != kVhdlFileType) continue;
        any = true;
        const int dialect = file_vhdl_version(file, ns);
        // Editions are compared by rank, not by their numbers, whose order need not be that of the
        // language editions.
        if (vhdl_dialect_rank(dialect) > vhdl_dialect_rank(highest)) highest = dialect;
        // Dialect 4 ends the search, so the files after it are not asked for their version.
        if (dialect == 4) break;
    }
    return any ? highest : project_vhdl_version(ns);
}

// The host source files of the included files that it does not know yet.
void create_cap_files_for_includes(HDB_NAMESPACE *ns)
{
    std::vector<std::string> paths;
    MapIterator iter;
    for (iter.First(veri_file::GetIncludedFiles()); MapItem *item = iter.Item(); iter.Next()) {
        const char *path = static_cast<const char *>(item->Key());
        // This drops just repeats that follow each other, as when one key has several entries in a
        // row. A path that comes back later is caught by the existence test below, which runs
        // after the earlier one was added.
        if (path && (paths.empty() || paths.back() != path)) paths.push_back(path);
    }
    for (const std::string &path : paths) {
        if (BASEX_DDM_WRAPPER::source_file_exists(ns, path, nullptr)) continue;
        hdlx2_debug_line(MSG_D_LEVEL_2, "Creating cap source file for 'included file (%s)", path.c_str());
        BASEX_SRC_FILE *file =
            BASEX_DDM_WRAPPER::create_and_add_source_file(ns, path, HDB_SOURCE_FILE::path_to_file_type(FIO_PATH(path)));
        if (!file) continue;
        file->set_fio_user_type(kIncludedFileUserType);
        file->set_flag(kIncludedFileFlag);
        file->set_flag(kDiscoveredFileFlag);
    }
}

}  // namespace

// The place reported is this source file, so the line passed in should be one of its own.
void driver_internal_error(const char *condition, int line) { hdlx2_internal_error(condition, line, kSourceFile); }

// Errors are posted without asking whether their id is suppressed, unlike warnings and infos.
void post_host_error(int id, const char *text, std::vector<MSG_ARG> args) { Post(new MSG_E(nullptr), id, text, std::move(args)); }

void post_host_warning(int id, const char *text, std::vector<MSG_ARG> args, int severity_level)
{
    // A suppressed warning still goes through the same steps, but as a null message, so callers
    // need no test of their own.
    MSG_POST *message = Suppressed(id) ? static_cast<MSG_POST *>(new MSG_W_NULL()) : new MSG_W(nullptr);
    Post(message, id, text, std::move(args), severity_level);
}

void post_host_info(int id, const char *text, std::vector<MSG_ARG> args)
{
    MSG_POST *message = Suppressed(id) ? static_cast<MSG_POST *>(new MSG_I_NULL()) : new MSG_I(nullptr);
    Post(message, id, text, std::move(args));
}

HDB_SECTION *project_section(HDB_SECTION *ns) { return ns ? ns->find_section(14, "") : nullptr; }

HDLX2_ANALYZER_IMPL::~HDLX2_ANALYZER_IMPL() = default;

// The multi-file pass over the host's files in the host's order.
static bool analyze_files_in_given_order(HDB_NAMESPACE *ns, const std::vector<BASEX_SRC_FILE *> &files)
{
    bool result = true;
    bool first_verilog = true;
    std::string previous;
    const std::string project = gen_get_project_dir_path();
    for (BASEX_SRC_FILE *file : files) {
        if (!file) continue;
        // The readers get the paths the dependency pass gives them: messages and compilation
        // units name the files alike in every mode.
        const std::string path = ProjectPath(FullPath(file), project);
        const std::string library = LibraryOf(file, false);
        if (file->get_type() == kVhdlFileType) {
            if (!vhdl_file::Analyze(path.c_str(), library.c_str(), file_vhdl_version(file, ns))) result = false;
            continue;
        }
        // A unit ends where the library changes between two Verilog files: for libraries a, a, b
        // it is ended before b and once more after the loop. VHDL files in between neither end a
        // unit nor change the library compared with.
        if (!first_verilog && library != previous) veri_file::EndCompilationUnit();
        first_verilog = false;
        previous = library;
        const unsigned mode = static_cast<unsigned>(file_verilog_version(file, ns));
        if (!veri_file::Analyze(path.c_str(), mode, library.c_str(), 0)) result = false;
    }
    veri_file::EndCompilationUnit();
    return result;
}

bool HDLX2_ANALYZER_IMPL::analyze_files(BASEX_ANALYZE_INFO *info, HDB_NAMESPACE *ns,
                                        std::vector<BASEX_SRC_FILE *> *files, const char *top)
{
    static const std::vector<BASEX_SRC_FILE *> kNoFiles;
    // A null list is treated as an empty one. The reference needs an object that outlives this
    // line, hence the static vector; the caller's own list is not copied.
    const std::vector<BASEX_SRC_FILE *> &list = files ? *files : kNoFiles;
    analyze_info = info;

    // Kernel messages become host messages, under the project's message level and directives.
    DirectiveState() = std::make_unique<HDLX2_MSG_DIRECTIVES>();
    // The callbacks reach the directives through this raw pointer, so the object must outlive the
    // call; DirectiveState owns it for that reason.
    HDLX2_MSG_DIRECTIVES *directives = DirectiveState().get();
    active_msg_directives = directives;
    apply_project_message_settings(ns, directives);
    MessagePrinter::SetMessageOnCallback(hdlx2_message_on_callback);
    MessagePrinter::SetMessageOffCallback(hdlx2_message_off_callback);
    MessagePrinter::SetUndoDirectivesCallback(hdlx2_undo_message_directives_callback);

    if (cfg_is_on("hdlx2_register_vhdl_skip_association_function", true)) {
        if (!cfg_is_on("hdlx2_enable_new_corefunctions", false)) {
            hdlx2_debug_line(MSG_D_LEVEL_2, "Don't read the lpm_verilog file because new corefunctions are disabled");
        } else {
            FIO_PATH module_list(gen_get_library_path(12) + "/lpm_verilog.txt");
            // A list that cannot be loaded is reported, but the callback is registered all the
            // same and the analysis goes on.
            if (!hdlx2_load_lpm_verilog_list(module_list)) report_module_list_failure(module_list.fullpath());
            hdlx2_vhdl_register_primitive_component_callback(hdlx2_is_primitive_component);
        }
    }

    apply_settings_to_runtime_variables(ns);

    // The ordering, its VHDL scanner and both readers each have their own hook. All are set before
    // the standard libraries are analysed and before AddFile, so that no source is opened around
    // hdlx2_istream_new.
    hdl_file_sort::RegisterStreamCallback(hdlx2_istream_new);
    hdl_file_sort::SetStreamCallback(hdlx2_istream_new);
    file_sort_vhdl_lex::RegisterStreamCallback(hdlx2_istream_new);
    veri_file::RegisterStreamCallback(hdlx2_istream_new);
    vhdl_file::RegisterInputStreamFactory(hdlx2_istream_new);

    const int dialect = CallDialect(list, ns);
    // This member keeps the highest number over all calls of the object, while dialect holds for
    // this call alone.
    highest_vhdl_dialect = std::max(highest_vhdl_dialect, static_cast<uint32_t>(dialect));
    // The standard libraries use another numbering: dialect 1 becomes 0 and 4 becomes 3, while the
    // other numbers pass unchanged.
    const int edition = dialect == 1 ? 0 : dialect == 4 ? 3 : dialect;
    hdlx2_debug_line(MSG_D_LEVEL_2, "Analyzing standard libraries in language version %d (0 = 93, 1 = 87, 3 = 2008, 4 = 2019)",
                     edition);
    analyze_standard_libraries(edition);

    // The per-id types of the last run go; the level's ignore lists come last and win.
    MessagePrinter::ClearTypesOfIds();
    set_vhdl_message_severities();
    set_verilog_message_severities();
    directives->ignore_kernel_messages(!hdlx2_less_debug_messages());

    // Settled before the files are added, since the mode decides both the search directories'
    // registration and the macro scope given to AddFile.
    const COMPILATION_MODE mode = SettleCompilationMode(ns);

    add_verilog_include_directories();
    add_vhdl_file_search_paths();

    // Declared outside the condition so that it lives through all the reading below. It stays null
    // when the host does not ask for macro usage, and define_verilog_macros is then given null.
    std::unique_ptr<HDLX2_MACRO_CALLBACK_HANDLER> handler;
    if (info && info->get_macro_usage()) {
        handler = std::make_unique<HDLX2_MACRO_CALLBACK_HANDLER>(info->get_macro_usage());
        veri_file::RegisterMacroCallBackHandler(handler.get());
    }
    define_verilog_macros(ns, quick_elaboration, handler.get());

    set_extension_modes(ns);
    if (top && *top) hdl_file_sort::AddRequiredUnit(top, kMervelWork);
    if (cfg_is_on("hdlx2_ignore_basic_wys", true))
        for (const std::string &name : BasicPrimitiveNames()) hdl_file_sort::AddKnownUnit(name.c_str(), nullptr);

    const bool work_only = cfg_is_on("hdlx2_register_search_dirs_to_mervel_work_only", true);
    const std::string project = gen_get_project_dir_path();
    KTL_HASH libraries;
    for (BASEX_SRC_FILE *file : list) {
        if (!file) continue;
        const std::string given = FullPath(file);
        const std::string path = fio_get_unc_full_path(ProjectPath(given, project));
        const std::string library = LibraryOf(file, true);
        // The set lets each library's directories be registered once, however many files it has.
        // When the directories go to mervel_work alone, the first test fails and the set stays
        // empty.
        if (!work_only && libraries.insert(library).inserted) {
            debug_registering_library_dirs(library.c_str());
            register_library_search_directories(library.c_str(), mode.auto_discovery);
        }
        const unsigned file_mode = FileMode(file, path, ns);
        // Files of one compilation unit share their macros: the scan carries them from file to
        // file and orders a file after those that define the macros it uses (scope 0); a
        // file that used a macro defined in a later file would silently read it undefined.
        hdl_file_sort::AddFile(path.c_str(), library.c_str(), file_mode, mode.multi_file ? 0 : 2);
        debug_registering_file(given.c_str(), library.c_str(), file_mode_name(file_mode));
        AddToLibraryLists(library.c_str());
    }
    if (work_only) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Registering all search directories for lib \"%s\"", kMervelWork);
        register_library_search_directories(kMervelWork, mode.auto_discovery);
        AddToLibraryLists(kMervelWork);
    }

    bool result = true;
    // A failure here is kept in result and does not stop the dependency pass, which still has to
    // read the discovered files.
    if (mode.multi_file && !mode.forced) result = analyze_files_in_given_order(ns, list);

    auto ordered = SYNTH::SFV::SOURCE_FILE_ORDERED_LIST::get_instance();
    hdl_file_sort::ResolveAndSort();

    bool first_verilog = true;
    std::string previous;
    HdlFile *record = nullptr;
    for (unsigned i = 0; hdl_file_sort::GetSortedFile(i, &record); i++) {
        const std::string absolute = record->GetAbsolutePath() ? record->GetAbsolutePath() : "";
        // May be null: the readers get it as it is, while the ordered list and the comparison of
        // libraries take an empty string instead.
        const char *library = record->GetLibrary();
        if (record->IsMarked()) {
            debug_auto_discovered(library, absolute.c_str());
            // A marked file is one the ordering found by itself, so the host may not know it yet;
            // it is created before it is analysed.
            if (!BASEX_DDM_WRAPPER::source_file_exists(ns, absolute, library)) {
                if (BASEX_SRC_FILE *file = find_or_create_source_file(ns, absolute, library, 946))
                    if (library) file->set_library(library);
            }
        }
        // The given-order pass has already read the listed files, so reading them again here would
        // analyse them twice. They are left out of the ordered list as well.
        if (mode.multi_file && !mode.forced && !record->IsMarked()) continue;
        if (ordered) ordered->add_file(absolute, library ? library : "", vhdl_version_text(record), true);
        const std::string path = ProjectPath(absolute, project);
        if (record->IsVhdl()) {
            if (!vhdl_file::Analyze(path.c_str(), library, static_cast<int>(record->GetVhdlMode()))) result = false;
        } else if (record->IsVerilog()) {
            const std::string this_library = library ? library : "";
            // Units are ended between files in the multi-file mode alone. Sorting may interleave
            // libraries: for a, b, a the unit is ended before b and again before the second a, so
            // the two files of a do not share one.
            if (!first_verilog && this_library != previous && mode.multi_file) veri_file::EndCompilationUnit();
            first_verilog = false;
            previous = this_library;
            if (!veri_file::Analyze(path.c_str(), record->GetVerilogMode(), library, mode.multi_file ? 0 : 1))
                result = false;
        }
    }
    // Ends the last unit before the new units are registered, as the loop ends a unit only when
    // another library follows.
    veri_file::EndCompilationUnit();

    // A re-analysis comes without info, so it updates the kernel's libraries but registers nothing
    // with the host.
    if (info) {
        register_new_verilog_units(this, ns);
        register_new_vhdl_units(this, ns);
    }
    // Has to follow all the Verilog reading, because the list of included files grows as the files
    // are read.
    create_cap_files_for_includes(ns);

    // Empties the ordering and the library lists, so that the next call does not start with this
    // call's files. A failed file does not skip this, since failures are just collected in result.
    hdl_file_sort::ResetAll();
    veri_file::ClearLiblist();
    vhdl_file::ClearLibrarySearchOrder();
    return result;
}

}  // namespace new_dravik
