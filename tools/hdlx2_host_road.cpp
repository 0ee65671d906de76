// The host's road: hdlx2 plays the synthesis host. The project (--project) gets the command
// line's assignments (-D macros, --mfcu, auto-discovery), each file becomes a source-file
// record with its type, library and language version, and the library's exported analyser
// analyses them; then come the outputs the host would look at.

#include <cstdio>
#include <filesystem>
#include <unordered_set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "acf.h"
#include "basex.h"
#include "cfg.h"
#include "fio.h"
#include "hdb.h"
#include "hdlx2_analyzer.h"
#include "hdlx2_ipxact_printer.h"
#include "hdlx2_elaborate.h"
#include "hdlx2_options.h"
#include "hdlx2_params.h"
#include "hdlx2_std.h"
#include "hdlx2_vhdl_list.h"
#include "hdlx2_vhdl_std.h"
#include "hier_tree.h"
#include "msg.h"
#include "veri_file.h"
#include "Map.h"
#include "vhdl_file.h"

namespace {

constexpr int kVhdlType = 5;
constexpr int kVerilogType = 8;
constexpr int kSystemVerilogType = 9;
constexpr int kHdlVersionArgument = 1;

bool HasExtension(std::string_view path, std::initializer_list<std::string_view> extensions)
{
    for (std::string_view ext : extensions)
        if (path.size() >= ext.size() && path.substr(path.size() - ext.size()) == ext) return true;
    return false;
}

int FileType(const std::string &path)
{
    if (IsVhdlPath(path)) return kVhdlType;
    if (HasExtension(path, {".sv", ".svh", ".svp"})) return kSystemVerilogType;
    return kVerilogType;
}

// The host's -hdl_version texts of the -m and --vhdl-std spellings.
const char *VerilogVersionText(const std::string &mode)
{
    static const std::pair<const char *, const char *> texts[] = {
        {"v95", "VERILOG_1995"},         {"v2001", "VERILOG_2001"},  {"sv2005", "SYSTEMVERILOG_2005"},
        {"sv2009", "SYSTEMVERILOG_2009"}, {"sv2012", "SYSTEMVERILOG"}, {"sv2017", "SYSTEMVERILOG"}};
    for (const auto &[name, text] : texts)
        if (mode == name) return text;
    return nullptr;
}

const char *VhdlVersionText(const std::string &edition)
{
    static const std::pair<const char *, const char *> texts[] = {
        {"87", "VHDL87"}, {"93", "VHDL93"}, {"2008", "VHDL_2008"}, {"2019", "VHDL_2019"}};
    for (const auto &[name, text] : texts)
        if (edition == name) return text;
    return nullptr;
}

std::string Joined(const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items) text += (text.empty() ? "" : ";") + item;
    return text;
}

std::string Absolute(const std::string &path)
{
    if (path.empty() || path[0] == '/') return path;
    return fio_get_unc_full_path(path);
}

// The host runs in its project's directory: when --project names another, the paths of the
// command line (sources, directories and the files written or read) are made absolute first.
bool EnterProjectDirectory(Options &options)
{
    const std::string project = gen_get_project_dir_path();
    if (project == FIO_PATH(".").fullpath()) return true;
    for (std::vector<std::string> *paths : {&options.files, &options.include_dirs, &options.discover_dirs,
                                            &options.library_dirs, &options.library_files})
        for (std::string &path : *paths) path = Absolute(path);
    if (!options.print_file.empty() && options.print_file != "-") options.print_file = Absolute(options.print_file);
    for (std::string *path : {&options.output, &options.save_tree, &options.restore_tree})
        *path = Absolute(*path);
    return fio_change_directory(project);
}

// The project's assignments of the command line.
void AssignFromCommandLine(const Options &options, HDB_NAMESPACE *ns)
{
    HDB_SECTION *project = ns->find_or_create_section(14, "");
    for (const std::string &text : options.macro_texts) project->create_assignment(VERILOG_MACRO, text, "command line");
    // The last assignment counts: the command line's level beats a --project file's.
    if (!options.message_level.empty()) project->create_assignment(MESSAGE_LEVEL, options.message_level, "command line");
    if (options.one_unit) {
        project->create_assignment(VERILOG_CU_MODE, "MFCU", "command line");
        if (options.sort) cfg_set_value("hdlx2_force_mfcu_auto", "on");
    }
    if (!options.discover_dirs.empty()) {
        fio_set_project_library_paths(Joined(options.discover_dirs));
        project->create_assignment(AUTO_DISCOVERY_AND_SORT, "ON", "command line");
    } else if (project->get_assignments(AUTO_DISCOVERY_AND_SORT).empty()) {
        project->create_assignment(AUTO_DISCOVERY_AND_SORT, "OFF", "command line");
    }
    if (!options.include_dirs.empty()) fio_set_user_library_paths(Joined(options.include_dirs));
}

// One source-file record per file (a file given twice once), in the order given, each in the
// library of the -w before it.
std::vector<BASEX_SRC_FILE *> SourceFiles(const Options &options, HDB_NAMESPACE *ns)
{
    std::vector<BASEX_SRC_FILE *> files;
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < options.files.size(); i++) {
        const std::string &path = options.files[i];
        if (!seen.insert(fio_get_unc_full_path(path)).second) continue;
        const int type = FileType(path);
        BASEX_SRC_FILE *file = ns->add_source_file(path, type, LibraryOfFile(options, i));
        const char *version = nullptr;
        if (type == kVhdlType)
            version = options.vhdl_std_name.empty() ? nullptr : VhdlVersionText(options.vhdl_std_name);
        else if (options.mode_given)
            version = VerilogVersionText(options.mode_name);
        else if (type == kSystemVerilogType)
            version = "SYSTEMVERILOG";
        if (version) file->get_hdb_file()->set_argument(kHdlVersionArgument, version);
        files.push_back(file);
    }
    return files;
}

// A --set variable that the analyser set afterwards: its value is not the one given.
void WarnOverriddenSettings(const Options &options)
{
    struct STEP {
        int option;
        const char *setting;
        const char *variable;
    };
    static const STEP steps[] = {
#define HDLX2_RUNTIME_STEP(kind, option, section, setting, default_value, variable, value) {option, setting, variable},
#include "hdlx2_runtime_settings.def"
#undef HDLX2_RUNTIME_STEP
    };
    for (const auto &[name, value] : options.settings) {
        if (RuntimeVariables::GetInt(name.c_str()) == value) continue;
        for (const STEP &step : steps) {
            if (name != step.variable) continue;
            std::string source = *step.setting ? fmt::format("host setting '{}'", step.setting) : "the analyser";
            if (const ACF_VARIABLE_INFO *option = step.option ? acf_find_variable(step.option) : nullptr)
                source = fmt::format("project assignment '{}' or {}", option->name, source);
            fmt::print(stderr, "hdlx2: warning: runtime variable '{}' of --set is set by {}\n", name, source);
            break;
        }
    }
}

// The top unit's language: 1 Verilog, 2 VHDL, 0 not found.
int TopLanguage(const std::string &top)
{
    if (veri_file::GetModuleFromAnyLibrary(top.c_str(), 1, 0)) return 1;
    if (vhdl_file::GetEntityOrConfigurationInAnyLibrary(top.c_str(), 0, 1)) return 2;
    return 0;
}

// The VHDL tops through the VHDL reader's elaboration entry, in the last -w library, with the
// -G overrides: statically under --elaborate-static, for RTL under --elaborate. RTL
// elaboration of VHDL builds no netlist yet, so a unit it accepts is still refused.
bool ElaborateVhdlTops(const std::vector<std::string> &tops, const Options &options,
                       const std::vector<std::pair<std::string, std::string>> &overrides)
{
    Map values(STRING_HASH);
    for (const auto &[name, text] : overrides) values.Insert(name.c_str(), text.c_str(), 1);
    const Map *given = values.Size() ? &values : nullptr;
    bool ok = true;
    vhdl_file::ClearStaticElabDesign();
    // Static elaboration stays static when only the host chose the tree road for --elaborate.
    bool tree_given = false;
    for (const auto &setting : options.settings) tree_given |= setting.first == "hierarchy_tree_based_elaboration";
    const int tree = RuntimeVariables::GetInt("hierarchy_tree_based_elaboration");
    for (const std::string &top : tops) {
        if (!tree_given) RuntimeVariables::SetInt("hierarchy_tree_based_elaboration", 0);
        if (options.elaborate_static && !vhdl_file::Elaborate(top.c_str(), options.work.c_str(), nullptr, given, 1))
            ok = false;
        else if (options.elaborate_static)
            NoteVhdlElaboratedDesign();
        RuntimeVariables::SetInt("hierarchy_tree_based_elaboration", tree);
        if (!options.elaborate || !ok) continue;
        if (!vhdl_file::Elaborate(top.c_str(), options.work.c_str(), nullptr, given, 0)) {
            ok = false;
        } else {
            fmt::print(stderr, "hdlx2: RTL elaboration of VHDL unit '{}' builds no netlist yet\n", top);
            ok = false;
        }
    }
    return ok;
}

void PrintEntities(BASEX_ANALYZE_INFO &info, HDB_NAMESPACE *ns, size_t known_files)
{
    for (BASEX_ENTITY *entity : info.get_entities()) {
        const HDB_ENTITY *record = static_cast<BASEX_HDB_ENTITY *>(entity)->get_hdb_entity();
        if (!record || record->get_library() == kStdLibrary) continue;  // the host's package std
        const auto *location = dynamic_cast<const MSG_TEXT_LOCATION_SCHEMA *>(record->get_location());
        fmt::print("entity {} library={} type={} {}({})\n", record->get_name(), record->get_library(),
                   record->get_type(), location ? location->get_file() : "", location ? location->get_line() : 0);
    }
    const std::vector<BASEX_SRC_FILE *> files = ns->get_source_files();
    for (size_t i = known_files; i < files.size(); i++) {
        std::string path;
        files[i]->get_fullpath(path);
        if (IsBuiltInStdPath(path)) continue;
        fmt::print("source {} library={}\n", files[i]->get_unmodified_filename(), files[i]->get_library());
    }
    if (auto ordered = SYNTH::SFV::SOURCE_FILE_ORDERED_LIST::get_instance())
        for (const auto &entry : ordered->get_files())
            fmt::print("ordered {} library={} version={}\n", entry.path, entry.library, entry.version);
}

// The Verilog form of a top-level override text, as the hierarchy tree converts it.
std::string VerilogOverrideText(const std::string &text)
{
    char *veri = nullptr;
    hier_tree::ConvertOverrideValue(text.c_str(), &veri, nullptr);
    std::string converted = veri ? veri : text;
    Strings::free(veri);
    return converted;
}

}  // namespace

bool ElaborateStaticKernelTops(const Options &options)
{
    // A --top that names no Verilog unit is the VHDL reader's when VHDL was read; without
    // --top, a design whose listed tops are all VHDL entities elaborates those entities.
    std::vector<std::string> verilog_tops, vhdl_tops;
    for (const std::string &top : options.tops)
        (TopLanguage(top) != 1 && vhdl_file::GetLibraryTable() ? vhdl_tops : verilog_tops).push_back(top);
    if (options.tops.empty() && vhdl_file::GetLibraryTable() && ListedVerilogTops().empty())
        for (const auto &[name, library] : VhdlTops(VerilogInstantiatedNames())) vhdl_tops.push_back(name);
    bool ok = true;
    if ((!verilog_tops.empty() || vhdl_tops.empty()) && !ElaborateStaticTops(verilog_tops, options.work)) ok = false;
    if (!vhdl_tops.empty() && !ElaborateVhdlTops(vhdl_tops, options, {})) ok = false;
    return ok;
}

std::string CheckHostRoad(const Options &options)
{
    if (options.mode_name == "ams") return "analysis mode 'ams' needs --kernel";
    if (options.vhdl_std_name == "2000" || options.vhdl_std_name == "93psl")
        return fmt::format("VHDL edition '{}' needs --kernel", options.vhdl_std_name);
    if (!options.mode_given)
        for (const std::string &file : options.files)
            if (HasExtension(file, {".vams", ".va"})) return fmt::format("Verilog-AMS file '{}' needs --kernel", file);
    return {};
}

int RunAsHost(const Options &given)
{
    Options options = given;
    if (!EnterProjectDirectory(options)) {
        fmt::print(stderr, "hdlx2: cannot enter the project directory '{}'\n", gen_get_project_dir_path());
        return 2;
    }
    HDB_NAMESPACE *ns = hdb_get_project_namespace();
    AssignFromCommandLine(options, ns);
    std::vector<BASEX_SRC_FILE *> files = SourceFiles(options, ns);
    SetUpLibraries(options);
    if (AnyFileInSystemVerilog(options)) LoadStdPackage();
    if (NeedsVhdlStandardPackage(options)) LoadVhdlStandardPackage(VhdlDialectOfMode(options.vhdl_mode));
    if (NeedsVlTypesPackage(options)) LoadVlTypesPackage(VhdlDialectOfMode(options.vhdl_mode));
    // The files are in a library named work, the discovered ones in mervel_work: the library
    // list names libraries by their names, so that the discovered units reach the packages of work.
    RuntimeVariables::SetInt("veri_consider_work_as_lib_named_work_for_liblist", 1);
    // --elaborate goes through the hierarchy tree unless --set gives the variable (0: unit by unit).
    if (options.elaborate) RuntimeVariables::SetInt("hierarchy_tree_based_elaboration", 1);
    // The written netlist holds every unit it instantiates, one without ports or contents too,
    // so that it reads on its own; units never found stay black-box comments (--set gives 0 back).
    if (options.elaborate) RuntimeVariables::SetInt("db_verilog_writer_write_blackboxes", 1);
    for (const auto &[name, value] : options.settings) RuntimeVariables::SetInt(name.c_str(), value);
    for (const auto &[name, text] : options.string_settings) RuntimeVariables::SetString(name.c_str(), text.c_str());
    ApplyMessageTypes(options);
    if (options.entities) SYNTH::SFV::SOURCE_FILE_ORDERED_LIST::create_instance();
    hdlx2_set_vhdl_cond_analysis_variables(ns);

    const unsigned kernel_errors = MessagePrinter::TotalErrorCount();
    const unsigned host_errors = msg_shown_error_count();
    const size_t known_files = ns->get_source_files().size();
    BASEX_ANALYZE_INFO info(options.macro_usage);
    new_dravik::HDLX2_ANALYZER analyzer;
    bool failed = !analyzer.auto_discover_and_analyze_files(&info, ns, &files,
                                                            options.top.empty() ? nullptr : options.top.c_str());
    WarnOverriddenSettings(options);
    // The analyser sets the types of ids of its own: the command line's win for what follows.
    ApplyMessageTypes(options);
    // The command-line user library supplies what is still missing; its units are not registered.
    veri_file::AddToLiblist(options.work.c_str());
    veri_file::ResolveUserLibraries();

    std::vector<std::string> found_tops, vhdl_tops;
    const bool elaborating = options.elaborate_static || options.elaborate;
    for (const std::string &top : options.tops) {
        // Elaboration hands a top that names no Verilog unit to the VHDL reader when VHDL was
        // read; the reader reports a name it does not know.
        if (elaborating && TopLanguage(top) != 1 && vhdl_file::GetLibraryTable()) {
            vhdl_tops.push_back(top);
        } else if (TopLanguage(top)) {
            found_tops.push_back(top);
        } else {
            fmt::print(stderr, "hdlx2: top unit '{}' not found\n", top);
            failed = true;
        }
    }
    // Without --top, a design whose listed tops are all VHDL entities elaborates those entities.
    if (elaborating && options.tops.empty() && vhdl_file::GetLibraryTable() && ListedVerilogTops().empty())
        for (const auto &[name, library] : VhdlTops(VerilogInstantiatedNames())) vhdl_tops.push_back(name);
    const int top_language = options.top.empty() ? 1 : TopLanguage(options.top);
    std::vector<std::pair<std::string, std::string>> overrides;
    // Through the hierarchy tree the tree reads the texts of Verilog tops itself (VHDL
    // literals in them included).
    const bool tree_reads = top_language != 2 && options.elaborate && !options.elaborate_static &&
                            RuntimeVariables::GetInt("hierarchy_tree_based_elaboration");
    for (const auto &[name, text] : options.parameters) {
        std::string value = text, error;
        // Unit by unit, a Verilog top's text takes the form the tree gives it (VHDL
        // character and bit-string literals and aggregates become Verilog ones).
        if (!tree_reads && top_language != 2) value = VerilogOverrideText(text);
        const bool converted = tree_reads          ? true
                               : top_language == 2 ? new_dravik::HDLX2_ANALYZER::convert_kvn_parameter_to_vhdl(value, error)
                                                   : new_dravik::HDLX2_ANALYZER::convert_kvn_parameter_to_verilog(value, error);
        if (converted) {
            overrides.emplace_back(name, value);
        } else {
            fmt::print(stderr, "hdlx2: {}\n", error);
            failed = true;
        }
    }
    if (options.list_units) {
        ListUnits();
        for (const auto &[name, value] : overrides) fmt::print("override {} {}\n", name, value);
    }
    if (options.var_usage || options.ram_candidates) RunVarUsage(options);
    if (options.macro_usage) PrintMacroUsage(*info.get_macro_usage());
    if (options.entities) PrintEntities(info, ns, known_files);
    bool usage_error = false;
    // With only VHDL tops given, no Verilog top is elaborated.
    const bool verilog_tops = !found_tops.empty() || vhdl_tops.empty();
    // RTL elaboration after static elaboration takes the tops the analysis found: the units
    // static elaboration copied are instantiated no more and would count as tops of their own.
    std::vector<std::string> rtl_tops = found_tops;
    if (options.elaborate_static && options.elaborate && rtl_tops.empty() && vhdl_tops.empty())
        rtl_tops = TopUnitNames();
    if (options.elaborate_static && verilog_tops &&
        !ElaborateStaticTops(found_tops, options.work, options.parameters, &usage_error))
        failed = true;
    if (usage_error) {
        EndKeepingTrees(2);
        new_dravik::HDLX2_ANALYZER::delete_all_hdlx_static_data();
        return 2;
    }
    // The values of a design with VHDL tops are printed once those tops are elaborated.
    const bool vhdl_design = options.elaborate_static && !vhdl_tops.empty();
    if (options.param_values && !vhdl_design && !PrintParameterValues(found_tops, options.work)) failed = true;
    // --hier alone shows the hierarchy tree (of Verilog units: VHDL units get no nodes yet).
    if (options.hier && !options.elaborate && !options.elaborate_static && !failed) {
        for (const std::string &top : found_tops)
            if (TopLanguage(top) == 2) {
                fmt::print(stderr, "hdlx2: the hierarchy tree of VHDL unit '{}' is not built\n", top);
                failed = true;
            }
        if (!failed && !PrintHierarchyTree(found_tops, options.work, overrides, options.save_tree, options.restore_tree)) failed = true;
    }
    if (!usage_error && !ElaborateVhdlTops(vhdl_tops, options, overrides)) failed = true;
    if (options.param_values && vhdl_design && !PrintParameterValues(found_tops, options.work)) failed = true;
    if (options.elaborate && !failed && verilog_tops &&
        !ElaborateTops(rtl_tops, options.work, overrides, options.output, options.stats, options.hier,
                       options.save_tree, options.restore_tree))
        failed = true;
    std::fflush(stdout);
    if (MessagePrinter::TotalErrorCount() != kernel_errors || msg_shown_error_count() != host_errors) failed = true;
    if (options.failed_already) failed = true;
    if (!options.print_file.empty() && !PrintWorkLibrary(options)) failed = true;
    const int status = failed ? 1 : 0;
    EndKeepingTrees(status);
    new_dravik::HDLX2_ANALYZER::delete_all_hdlx_static_data();
    return status;
}

int RunPortXml(const Options &options)
{
    std::vector<std::pair<std::string, FIO_FILE_TYPE>> files;
    for (const std::string &path : options.files) {
        const int type = FileType(path);
        files.emplace_back(path, type == kVhdlType                ? FIO_FILE_TYPE_VHDL
                                 : type == kSystemVerilogType ? FIO_FILE_TYPE_SYSTEMVERILOG
                                                              : FIO_FILE_TYPE_VERILOG);
    }
    const int status = new_dravik::HDLX2_DUMP_HDL_PORT_INTERFACE::dump_xml(files, options.port_xml) ? 0 : 1;
    // The library notes a file it cannot create only in the debug log.
    std::error_code error;
    if (status && !std::filesystem::exists(options.port_xml, error))
        fmt::print(stderr, "hdlx2: cannot write '{}'\n", options.port_xml);
    EndKeepingTrees(status);
    new_dravik::HDLX2_ANALYZER::delete_all_hdlx_static_data();
    return status;
}
