// Where the kernel looks for source files (search directories of the ordering, include
// directories, VHDL file search paths) and the kernel message types set before analysis.
#include <string>
#include <vector>

#include "Message.h"
#include "cfg.h"
#include "fio.h"
#include "hdl_file_sort.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_utility.h"
#include "main_env.h"
#include "veri_file.h"
#include "vhdl_file.h"

// Directories are handed over in a fixed order: project, database, project libraries, user
// libraries and, for the ordering alone, the corefunction directory and the numbered kinds. Every
// semicolon list goes through the same splitter, whether its pieces end up as ordering search
// directories, Verilog include directories or VHDL search paths. Message types come from one table
// built at compile time, filtered by language and by current settings each time they are applied.
static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace new_dravik {

namespace {

struct SEVERITY_ROW {
    bool vhdl_table;
    const char *setting;  // "" for a row that always applies
    bool default_value;
    // The row applies only when its setting reads as this value, so two rows with opposite values
    // can give one message a different type for on and off.
    bool when;
    const char *id;
    MessageType type;
};

// These short names are in scope where the table's rows expand, so a row can use them for its type
// and language.
constexpr MessageType IGNORE = MESSAGE_IGNORE;
constexpr MessageType WARNING = MESSAGE_WARNING;
constexpr MessageType ERROR = MESSAGE_ERROR;
constexpr bool VHDL = true;
constexpr bool VERILOG = false;

// The macro turns each row of the included file into one initialiser, and the comparisons with
// zero make its two flags bool.
constexpr SEVERITY_ROW kSeverities[] = {
#define HDLX2_SEVERITY(table, setting, default_value, when, id, type) {table, setting, default_value != 0, when != 0, id, type},
#include "hdlx2_message_severities.def"
#undef HDLX2_SEVERITY
};

// Rows are applied in table order, so if two matching rows name the same message, the later call
// comes last.
void SetSeverities(bool vhdl_table)
{
    for (const SEVERITY_ROW &row : kSeverities) {
        if (row.vhdl_table != vhdl_table) continue;
        // An empty setting begins with the null character, which skips the lookup and lets the row
        // through.
        if (*row.setting && cfg_is_on(row.setting, row.default_value) != row.when) continue;
        MessagePrinter::SetTypeOfId(row.id, row.type);
    }
}

// A directory for the Verilog reader's includes and the ordering's; an empty one is none (it
// would send an include to the file-system root).
void AddIncludeDirectory(const std::string &directory)
{
    if (directory.empty()) return;
    // Reader and ordering get the same directory, so both look for includes in the same places.
    veri_file::AddIncludeDir(directory.c_str());
    hdl_file_sort::AddIncludeDir(directory.c_str());
}

void AddFileSearchPath(const std::string &directory)
{
    if (!directory.empty()) vhdl_file::AddFileSearchPath(directory.c_str());
}

void RegisterKind(int kind, const char *library, bool corefunction)
{
    // The path is a temporary that lives until the call returns.
    register_search_directory(gen_get_library_path(kind).c_str(), library, corefunction);
}

}  // namespace

// Zero-length pieces are skipped, but a piece of blanks ends the list: "a; b ;;c" gives a, b and
// c, while "a; ;c" gives only a.
std::vector<std::string> split_directory_list(const std::string &list)
{
    std::vector<std::string> directories;
    std::string::size_type start = 0;
    // When no semicolon is left, end is the list's size and start moves one past it, which ends
    // the loop. An empty list makes one pass and adds nothing.
    while (start <= list.size()) {
        std::string::size_type end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) {
            const std::string piece = gen_remove_leading_and_trailing_white_spaces(list.substr(start, end - start));
            if (piece.empty()) break;
            directories.push_back(piece);
        }
        start = end + 1;
    }
    return directories;
}

void register_search_directory_list(const std::string &list, const char *library)
{
    for (const std::string &directory : split_directory_list(list)) register_search_directory(directory.c_str(), library, false);
}

void add_directory_list(const std::string &list, bool verilog)
{
    for (const std::string &directory : split_directory_list(list)) {
        if (verilog)
            AddIncludeDirectory(directory);
        else
            AddFileSearchPath(directory);
    }
}

// Without auto_discovery the project directory and the project and user libraries are left out;
// the database directory and the tool's own directories are registered either way.
void register_library_search_directories(const char *library, bool auto_discovery)
{
    if (auto_discovery) {
        const std::string project = gen_get_project_dir_path();
        hdlx2_debug_line(MSG_D_LEVEL_2, "Registering %s for lib %s", project.c_str(), library);
        register_search_directory(project.c_str(), library, false);
    }
    register_search_directory(gen_get_db_dir_path_string().c_str(), library, false);
    if (auto_discovery) {
        const std::string project_libraries = gen_get_project_library_paths();
        // The splitter copes with an empty list, so this test only saves the debug line.
        if (!project_libraries.empty()) {
            hdlx2_debug_line(MSG_D_LEVEL_2, "Next, add the project libraries %s", project_libraries.c_str());
            register_search_directory_list(project_libraries, library);
        }
        const std::string user_libraries = gen_get_user_library_paths();
        if (!user_libraries.empty()) {
            hdlx2_debug_line(MSG_D_LEVEL_2, "Now adding the user library dir %s", user_libraries.c_str());
            register_search_directory_list(user_libraries, library);
        }
    }
    register_search_directory(gen_get_project_corefunction_dir().fullpath().c_str(), library, false);
    // Kinds 1 and 3 to 8, seven directories in all.
    for (int kind = 1; kind <= 8; kind++)
        if (kind != 2) RegisterKind(kind, library, false);
    if (cfg_is_on("hdlx2_enable_new_corefunctions", false)) {
        const int family = KCU_FACADE_UTIL::get_instance()->get_facade()->get_family();
        // Each supported family has its own kind, and kind 12 follows for all three. Any other
        // family stops in driver_internal_error, which does not return, so it never reaches kind
        // 12.
        switch (family) {
        case 28: RegisterKind(11, library, true); break;
        case 48: RegisterKind(10, library, true); break;
        case 50: RegisterKind(9, library, true); break;
        default: {
            const std::string text =
                std::string("The device family chosen does not have support for corefunction ") + (library ? library : "");
            driver_internal_error(text.c_str(), 1216);
        }
        }
        RegisterKind(12, library, true);
    }
    if (cfg_is_on("hdlx2_enable_corefunctions_under_test", false)) RegisterKind(13, library, true);
    for (int kind = 14; kind <= 23; kind++) RegisterKind(kind, library, false);
    for (int kind = 32; kind <= 34; kind++) RegisterKind(kind, library, false);
}

// The order matches the VHDL paths below, but each directory here goes to both the Verilog reader
// and the ordering.
void add_verilog_include_directories()
{
    AddIncludeDirectory(gen_get_project_dir_path());
    AddIncludeDirectory(gen_get_db_dir_path_string());
    add_directory_list(gen_get_project_library_paths(), true);
    add_directory_list(gen_get_user_library_paths(), true);
}

// Only the VHDL reader receives these; the ordering gets its directories through
// register_library_search_directories.
void add_vhdl_file_search_paths()
{
    AddFileSearchPath(gen_get_project_dir_path());
    AddFileSearchPath(gen_get_db_dir_path_string());
    add_directory_list(gen_get_project_library_paths(), false);
    add_directory_list(gen_get_user_library_paths(), false);
}

// Each call touches only its own language's rows, so one can be made without the other.
void set_vhdl_message_severities() { SetSeverities(VHDL); }
void set_verilog_message_severities() { SetSeverities(VERILOG); }

}  // namespace new_dravik
