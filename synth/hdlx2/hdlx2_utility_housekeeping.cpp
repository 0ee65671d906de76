// Housekeeping of the analyser: the release of all static data, the project's message
// settings, search directories, the module-list failure and the driver's debug lines.
#include <string>

#include "LineFile.h"
#include "Libset.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "cfg.h"
#include "fio.h"
#include "hdb.h"
#include "hdl_file_sort.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_extractor.h"
#include "hdlx2_msg_directives.h"
#include "hdlx2_msg_handler_auto.h"
#include "hdlx2_utility.h"
#include "main_env.h"
#include "msg.h"
#include "veri_file.h"
#include "vhdl_file.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace {

constexpr int kMessageLevelOption = 555;
constexpr int kProjectSection = 14;

}  // namespace

void release_static_data()
{
    new_dravik::HDLX2_EXTRACTOR::clear_topdown_mgr();
    new_dravik::clear_unit_registries();
    veri_file::Reset();
    vhdl_file::Reset();
    Libset::Reset();
    LineFile::ResetAll();
    MessagePrinter::ClearTypeOverrides();
    RuntimeVariables::Reset();
    // In the host's DNI mode the DDM writer's cache goes too; this host has no such mode.
    (void)DCL_ENV::is_dni_mode();
    // Leaves a null pointer, not an empty set. hdlx2_is_primitive_component tests for null before
    // it looks a name up, and the next hdlx2_load_lpm_verilog_list allocates a new set.
    hdlx2_lpm_verilog_names.reset();
    hdlx2_pdiff_forget_standard_libraries();
}

void apply_project_message_settings(HDB_SECTION *ns, HDLX2_MSG_DIRECTIVES *directives)
{
    hdlx2_init_message_translation();
    MessagePrinter::SetConsoleOutput(0);
    MessagePrinter::SetMessageCallback(hdlx2_kernel_message_callback);
    if (!ns) MSG_INTERNAL_ERROR::report("ap_inst", "HDLX2", "synth/hdlx2/hdlx2_utility", 263);
    // MEDIUM stands when the section yields no option, and also after an unexpected value if the
    // report in the default case returns.
    int level = HDLX2_MSG_DIRECTIVES::MEDIUM;
    const HDB_SECTION *section = ns->find_section(kProjectSection, "");
    if (auto option = HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(section, kMessageLevelOption, true)) {
        switch (option->get_value()) {
        case MESSAGE_LEVEL_LOW: level = HDLX2_MSG_DIRECTIVES::LOW; break;
        case MESSAGE_LEVEL_MEDIUM: level = HDLX2_MSG_DIRECTIVES::MEDIUM; break;
        case MESSAGE_LEVEL_HIGH: level = HDLX2_MSG_DIRECTIVES::HIGH; break;
        default:
            MSG_INTERNAL_ERROR::report("Unexpected ACF_ENUM value", "HDLX2", "synth/hdlx2/hdlx2_analyzer_impl", 3330);
        }
    }
    hdlx2_debug_line(MSG_D_LEVEL_2, "apply_project_message_settings(): setting global message level to: %s",
              HDLX2_MSG_DIRECTIVES::level_name(level));
    // Without directives the call still installs the kernel message set-up and logs the level;
    // only the per-object part is skipped.
    if (!directives) return;
    // apply_message_level() takes no argument, so the level has to be stored in the object before
    // the call.
    directives->level = level;
    directives->apply_message_level();
}

void register_search_directory(const char *directory, const char *library, bool corefunction)
{
    // A null directory becomes an empty string here and leaves by the same return as an empty one.
    std::string copy = directory ? directory : "";
    // An empty directory is none: the ordering would take it for the file-system root.
    if (copy.empty()) return;
    // With the setting on, "rtl\cores" becomes "rtl/cores" before the existence check and the
    // registration, so both see the same spelling. With it off the backslashes stay, which is why
    // the trailing-separator test further down accepts either character.
    if (cfg_is_on("hdlx2_convert_bslash_to_fslash_in_paths", true) && copy.find('\\') != std::string::npos) {
        for (char &c : copy)
            if (c == '\\') c = '/';
        hdlx2_debug_line(MSG_D_LEVEL_4, "Converted path: %s to %s", directory, copy.c_str());
    }
    // A directory that is not there holds no unit: with it registered, the ordering would look
    // for every dependency of every file in it.
    if (!FIO_FILE_SYSTEM::is_directory(FIO_PATH(copy))) {
        hdlx2_debug_line(MSG_D_LEVEL_3, "Search directory %s does not exist: not registered", copy.c_str());
        return;
    }
    // Registered with any trailing separator still in place; only the key for the extension modes
    // below is trimmed.
    hdl_file_sort::AddLibraryDirectory(copy.c_str(), library);
    if (!corefunction) return;
    // Removes a single separator: "cores/" is keyed as "cores", but "cores//" as "cores/".
    if (!copy.empty() && (copy.back() == '/' || copy.back() == '\\')) copy.pop_back();
    // In a core function directory the extension alone picks the language version. Plain .v and
    // .vqm files are read as SystemVerilog 2009 just like .sv, and both VHDL extensions as VHDL
    // 2008. Directories registered without corefunction get no such override from here.
    static const std::pair<const char *, unsigned> modes[] = {
        {".sv", HDL_SYSTEM_VERILOG_2009}, {".v", HDL_SYSTEM_VERILOG_2009}, {".vqm", HDL_SYSTEM_VERILOG_2009},
        {".vhd", HDL_VHDL_2008},          {".vhdl", HDL_VHDL_2008}};
    for (const auto &[extension, mode] : modes) hdl_file_sort::SetModeOfDirectoryExtension(copy.c_str(), extension, mode);
}

void report_module_list_failure(const std::string &path)
{
    const std::string text = hdlx2_safe_format("failed to add entities from file %s, does it exist?", path.c_str());
    MSG_INTERNAL_ERROR::report(text.c_str(), "HDLX2", "synth/hdlx2/hdlx2_analyzer_impl", 3235);
}

bool debug_registering_library_dirs(const char *library)
{
    return hdlx2_debug_line(MSG_D_LEVEL_2, "Registering all search directories for lib %s", library);
}

bool debug_registering_file(const char *path, const char *library, const char *dialect)
{
    return hdlx2_debug_line(MSG_D_LEVEL_2, "Registering file %s to library %s. Dialect is %s", path, library, dialect);
}

// The library comes before the path here, the reverse of debug_registering_file. Both are plain C
// strings, so swapped arguments compile without complaint and only show in the log.
bool debug_auto_discovered(const char *library, const char *path)
{
    return hdlx2_debug_line(MSG_D_LEVEL_3, "Dravik auto-discovery found %s:%s", library, path);
}

bool debug_creating_cap_file(const char *path)
{
    return hdlx2_debug_line(MSG_D_LEVEL_2, "Creating cap source file for 'included file or Dravik discovered file (%s)", path);
}
