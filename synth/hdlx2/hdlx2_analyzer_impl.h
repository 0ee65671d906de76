// The analysis driver: how the exported analyser analyses a project's files (the record it
// keeps between calls and the driver, hdlx2_analyzer_impl.cpp), with its steps: language
// versions and the VHDL standard libraries (hdlx2_analyzer_impl_versions.cpp), library
// directories and message severities (hdlx2_analyzer_impl_directories.cpp), host settings
// to runtime variables and macros (hdlx2_analyzer_impl_settings.cpp), the registration of
// the design units found with the host (hdlx2_analyzer_impl_register.cpp) and the VHDL
// conditional-analysis identifiers (hdlx2_analyzer_impl_cond_analysis.cpp).
#ifndef HDLX2_ANALYZER_IMPL_H
#define HDLX2_ANALYZER_IMPL_H

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "hdb.h"
#include "msg.h"

class BASEX_ANALYZE_INFO;
class BASEX_ENTITY;
class BASEX_SRC_FILE;
class HDB_NAMESPACE;
class HDB_SECTION;
class HDLX2_MACRO_CALLBACK_HANDLER;
class HdlFile;
class MSG_LOCATION_SCHEMA;
class VeriModule;
class VhdlLibrary;
struct HDLX2_VHDL_UNIT;

// The host's entity record for a unit this library found.
class HDLX_ENTITY : public HDB_ENTITY {
public:
    using HDB_ENTITY::HDB_ENTITY;
    ~HDLX_ENTITY() override;
    bool delete_elaborator() override;
    const HDLX_ENTITY *dynamic_cast_to_HDLX_ENTITY() const override { return this; }
    HDLX_ENTITY *dynamic_cast_to_HDLX_ENTITY() override { return this; }
    // The copy holds no elaborator: only the original deletes the one it holds.
    HDB_DESIGN_UNIT *clone() const override;
};

namespace new_dravik {

// What one analyser keeps from one call of the driver to the next.
class HDLX2_ANALYZER_IMPL {
public:
    explicit HDLX2_ANALYZER_IMPL(bool quick = false) : quick_elaboration(quick) {}
    virtual ~HDLX2_ANALYZER_IMPL();

    // Analyses the files (the host's order) of the project and registers the units found
    // with the info; true when every file analysed did so without failure. A null info is a
    // re-analysis: nothing is registered.
    bool analyze_files(BASEX_ANALYZE_INFO *info, HDB_NAMESPACE *ns, std::vector<BASEX_SRC_FILE *> *files,
                       const char *top);
    // Once per analyser: analyses the VHDL standard libraries of the edition (a dialect code).
    void analyze_standard_libraries(int edition);

    BASEX_ANALYZE_INFO *analyze_info = nullptr;
    bool standard_libraries_done = false;
    uint32_t highest_vhdl_dialect = 0;
    bool quick_elaboration = false;
};

// ---- Language versions ----
// VHDL dialect codes: 0 VHDL-1993, 1 VHDL-1987, 2 VHDL-2000, 3 VHDL-2008, 4 VHDL-2019.
// Verilog version codes are the reader's analysis modes 0, 1, 2, 3 and 5.
int project_vhdl_version(HDB_NAMESPACE *ns);
int file_vhdl_version(BASEX_SRC_FILE *file, HDB_NAMESPACE *ns);
int project_verilog_version(HDB_NAMESPACE *ns);
int file_verilog_version(BASEX_SRC_FILE *file, HDB_NAMESPACE *ns);
// The ordering's file modes of the extensions, for the files it discovers.
void set_extension_modes(HDB_NAMESPACE *ns);
const char *file_mode_name(unsigned mode);
// "93", "87", "2002" or "2008" for a VHDL record, empty for any other.
std::string vhdl_version_text(const HdlFile *file);
int vhdl_dialect_rank(int dialect);
// The ordering's file mode of a VHDL dialect, of a Verilog version.
unsigned vhdl_file_mode(int dialect, int line);
unsigned verilog_file_mode(int version, int line);

struct STANDARD_LIBRARY_FILE {
    std::string path;
    std::string library;
    int edition;  // a dialect code, or 7: any edition
};
constexpr int kAnyEdition = 7;
// The .vhd files under the path, in the listing's order: a file in a directory named after an
// edition ("1987", "1993", "2008" and, with_2019, "2019") has that edition and belongs to the
// library of the directory above; any other file has any edition and belongs to the library
// of its directory.
void collect_standard_library_files(const std::string &path, std::vector<STANDARD_LIBRARY_FILE> &found,
                                    bool with_2019 = true);
// Sorts the files registered with the ordering and analyses each with the VHDL reader, the
// kernel's warnings, infos and comments silenced meanwhile; adds each to the list when given;
// resets the ordering.
void analyze_registered_vhdl_files(bool add_to_ordered_list);

// ---- Host messages and internal errors of the driver ----
[[noreturn]] void driver_internal_error(const char *condition, int line);
// Errors are always posted; a warning or an info whose id the host suppressed is posted as a
// null message.
void post_host_error(int id, const char *text, std::vector<MSG_ARG> args);
void post_host_warning(int id, const char *text, std::vector<MSG_ARG> args, int severity_level = -1);
void post_host_info(int id, const char *text, std::vector<MSG_ARG> args);
// The project section of the name space (type 14, no name); null when it has none.
HDB_SECTION *project_section(HDB_SECTION *ns);

// ---- Library directories and severities ----
void register_library_search_directories(const char *library, bool auto_discovery);
void add_verilog_include_directories();
void add_vhdl_file_search_paths();
// The directories of a list ("a;b"): include directories (verilog) or VHDL search paths.
void add_directory_list(const std::string &list, bool verilog);
void register_search_directory_list(const std::string &list, const char *library);
// The directories of a list text as they are used: split at ';', trimmed, up to an empty one.
std::vector<std::string> split_directory_list(const std::string &list);
void set_vhdl_message_severities();
void set_verilog_message_severities();

// ---- Settings and macros ----
void apply_settings_to_runtime_variables(HDB_SECTION *ns);
void define_verilog_macros(HDB_NAMESPACE *ns, bool quick_elaboration, HDLX2_MACRO_CALLBACK_HANDLER *handler);
void set_cond_analysis_predef_from_setting(const std::string &id, const std::string &default_value,
                                           const std::string &setting);
// One macro assignment as define_verilog_macros reads it; false (its errors posted) when
// the assignment is malformed.
struct MACRO_DEFINITION {
    std::string name;
    std::optional<std::string> value;
    std::optional<std::string> formals;
};
bool parse_macro_assignment(const std::string &assignment, MACRO_DEFINITION &definition);

// ---- Registration ----
void register_new_verilog_units(HDLX2_ANALYZER_IMPL *impl, HDB_NAMESPACE *ns);
void register_new_vhdl_units(HDLX2_ANALYZER_IMPL *impl, HDB_NAMESPACE *ns);
void register_verilog_unit(HDLX2_ANALYZER_IMPL *impl, VeriModule *unit, const char *library, HDB_NAMESPACE *ns);
void register_vhdl_unit(HDLX2_ANALYZER_IMPL *impl, const HDLX2_VHDL_UNIT &unit, const char *library,
                        HDB_NAMESPACE *ns);
BASEX_ENTITY *create_entity(HDB_NAMESPACE *ns, BASEX_SRC_FILE *file, MSG_LOCATION_SCHEMA *location,
                            const std::string &name, int type, const std::string &library);
// The host's source file of the path in the library, made (and so marked) when it has none.
BASEX_SRC_FILE *find_or_create_source_file(HDB_NAMESPACE *ns, const std::string &path, const char *library,
                                           int line);
// Forgets every unit registered so far.
void clear_unit_registries();

// ---- VHDL conditional analysis ----
using CondAnalysisDefines = std::unordered_map<std::string, std::string>;
CondAnalysisDefines read_cond_analysis_define_file(HDB_NAMESPACE *ns);
std::optional<std::string> find_cond_analysis_define_file(HDB_NAMESPACE *ns);
CondAnalysisDefines parse_cond_analysis_defines(std::istream &input);
bool check_cond_analysis_define(const std::string &name, const std::string &value);

}  // namespace new_dravik

#endif
