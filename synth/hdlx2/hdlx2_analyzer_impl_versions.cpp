// Language versions of the host's assignments and file arguments, the ordering's file modes,
// and the VHDL standard libraries.
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>
#include <strings.h>

#include "Message.h"
#include "acf.h"
#include "basex.h"
#include "cfg.h"
#include "fio.h"
#include "hdl_file_sort.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_utility.h"
#include "main_env.h"
#include "vhdl_file.h"

// Language versions pass through three sets of numbers here: the host's enumeration values, the
// dialect codes given to the analysers, and the file modes of the ordering. A file's own argument
// is asked first and the project's assignment next; a project without one gets a default, which is
// also written into it. The standard libraries are collected from a directory tree, narrowed to
// one edition, registered with the ordering and analysed in sorted order with most messages
// silenced.
static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace new_dravik {

namespace {

constexpr int kDeviceFamilyArgument = 72;
constexpr int kHdlVersionArgument = 1;
constexpr int kIllegalHdlVersionArgument = 13258;
constexpr int kStandardLibraryMissing = 13257;
constexpr int kDefaultAssignmentFlag = 5;

// The codes do not follow the years: 93 is 0, 87 is 1, 2008 is 3 and 2019 is 4. There is no return
// after the default case, so the function relies on driver_internal_error not coming back.
int MapVhdlVersion(int value, int line)
{
    switch (value) {
    case VHDL93: return 0;
    case VHDL87: return 1;
    case VHDL_2008: return 3;
    case VHDL_2019: return 4;
    default: driver_internal_error("Illegal VHDL_INPUT_VERSION setting", line);
    }
}

// These codes do rise with the language, with 4 unused, so callers may compare them by size.
int MapVerilogVersion(int value, int line)
{
    switch (value) {
    case VERILOG_2001: return 1;
    case VERILOG_1995: return 0;
    case SYSTEMVERILOG_2005: return 2;
    case SYSTEMVERILOG_2009: return 3;
    case SYSTEMVERILOG: return 5;
    default: driver_internal_error("Illegal VERILOG_INPUT_VERSION setting", line);
    }
}

// The older settings that raise the Verilog version.
int RaiseVerilogVersion(int version)
{
    // The order matters, since each later setting acts only on the version before it. With all
    // three on, 1 becomes 2, then 3, then 5; with only the 2012 setting on, 1 stays 1 and 3
    // becomes 5.
    if (cfg_is_on("hdlx_enable_system_verilog_2005", false)) version = 2;
    if (cfg_is_on("hdlx_enable_system_verilog_2009", false) && version == 2) version = 3;
    if (cfg_is_on("hdlx_enable_system_verilog_2012", false) && version == 3) version = 5;
    return version;
}

// The first question about a variable fetches its list, and later ones search the stored copy.
bool Allowed(int variable, int value)
{
    // The host's values of a variable are fixed while it runs; every file asks.
    static auto *tables = new std::map<int, std::vector<int>>;
    auto found = tables->find(variable);
    if (found == tables->end())
        found = tables->emplace(variable, acf_get_variable_enum_value_types(variable, false, kDeviceFamilyArgument)).first;
    return std::find(found->second.begin(), found->second.end(), value) != found->second.end();
}

void ReportIllegalArgument(BASEX_SRC_FILE *file)
{
    post_host_error(kIllegalHdlVersionArgument,
                    "Invalid -hdl_version argument specified for %1!s!/EHDLX2_ILLEGAL_HDL_VERSION_ARGUMENT",
                    {msg_arg(file->get_unmodified_filename().c_str())});
}

// Without an exact match the result is null and the edition is left untouched, so the caller's
// preset stays in force. When 2019 is not wanted, a directory of that name counts as an ordinary
// one.
const char *EditionOfDirectory(const std::string &name, bool with_2019, int *edition)
{
    static const std::pair<const char *, int> editions[] = {{"1987", 1}, {"1993", 0}, {"2008", 3}, {"2019", 4}};
    for (const auto &[directory, code] : editions) {
        if (name != directory || (code == 4 && !with_2019)) continue;
        *edition = code;
        return directory;
    }
    return nullptr;
}

}  // namespace

int project_vhdl_version(HDB_NAMESPACE *ns)
{
    HDB_SECTION *section = project_section(ns);
    // Without a project section the answer is VHDL 93, and no assignment is created.
    if (!section) return 0;
    if (auto option = HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(section, VHDL_INPUT_VERSION, true))
        return MapVhdlVersion(option->get_value(), 1819);
    hdlx2_debug_line(MSG_D_LEVEL_2, "No VHDL_INPUT_VERSION found; creating default setting VHDL_INPUT_VERSION = VHDL93");
    // The default becomes a real assignment in the project, marked by the flag; the 0 returned
    // below is the code of the same version.
    section->create_assignment(VHDL_INPUT_VERSION, acf_enum_type_to_user_string(VHDL93))->set_flag(kDefaultAssignmentFlag);
    return 0;
}

int file_vhdl_version(BASEX_SRC_FILE *file, HDB_NAMESPACE *ns)
{
    std::string argument;
    if (!file || !file->get_argument_value(kHdlVersionArgument, argument)) return project_vhdl_version(ns);
    // Older spellings are translated first; null means there was nothing to translate, and the
    // argument is used as written.
    const char *converted = acf_convert_old_value_to_new(VHDL_INPUT_VERSION, argument.c_str(), kDeviceFamilyArgument);
    const int value = acf_string_to_enum_type_enum(converted ? converted : argument.c_str());
    // Checked before the mapping because MapVhdlVersion treats an unknown value as an internal
    // error, while a bad argument is the user's. It is reported and the file is read as VHDL 93,
    // not in the project's version.
    if (!Allowed(VHDL_INPUT_VERSION, value)) {
        ReportIllegalArgument(file);
        return 0;
    }
    return MapVhdlVersion(value, 1896);
}

int project_verilog_version(HDB_NAMESPACE *ns)
{
    int version = 1;
    if (HDB_SECTION *section = project_section(ns)) {
        auto option = HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(section, VERILOG_INPUT_VERSION, true);
        if (!option) {
            hdlx2_debug_line(MSG_D_LEVEL_2,
                             "No VERILOG_INPUT_VERSION found; creating default setting VERILOG_INPUT_VERSION = VERILOG_2001");
            HDB_ASSIGNMENT *assignment =
                section->create_assignment(VERILOG_INPUT_VERSION, acf_enum_type_to_user_string(VERILOG_2001));
            // Read back after creation so that the default takes the same route through the
            // mapping as a version the user assigned.
            option = HDB_DERIVED_OPTION<ACF_ENUM>::get_single_option(section, VERILOG_INPUT_VERSION, true);
            if (!option) driver_internal_error("verilog_setting", 1944);
            assignment->set_flag(kDefaultAssignmentFlag);
        }
        version = MapVerilogVersion(option->get_value(), 1971);
    }
    return RaiseVerilogVersion(version);
}

int file_verilog_version(BASEX_SRC_FILE *file, HDB_NAMESPACE *ns)
{
    std::string argument;
    // This Verilog 2001 code remains in force when the file's argument is rejected below.
    int version = 1;
    if (file && file->get_argument_value(kHdlVersionArgument, argument)) {
        const int value = acf_string_to_enum_type_enum(argument.c_str());
        if (Allowed(VERILOG_INPUT_VERSION, value))
            version = MapVerilogVersion(value, 2056);
        else
            ReportIllegalArgument(file);
    } else {
        version = project_verilog_version(ns);
    }
    // Files of this type get at least SystemVerilog 2005, so 0 and 1 become 2. This comes before
    // the older settings are applied, which can then lift the 2 further.
    if (file && file->get_type() == 9 && version <= 1) version = 2;
    // A version taken from the project has been through this already; a second pass does not
    // change it. It is needed for versions from an argument and for those lifted just above.
    return RaiseVerilogVersion(version);
}

// Takes the codes MapVhdlVersion yields; the line number tells an internal error's caller apart.
unsigned vhdl_file_mode(int dialect, int line)
{
    switch (dialect) {
    case 0: return HDL_VHDL_93;
    case 1: return HDL_VHDL_87;
    case 3: return HDL_VHDL_2008;
    case 4: return HDL_VHDL_2019;
    default: driver_internal_error("Unexpected VHDL input version.", line);
    }
}

unsigned verilog_file_mode(int version, int line)
{
    switch (version) {
    case 0: return HDL_VERILOG_95;
    case 1: return HDL_VERILOG_2000;
    case 2: return HDL_SYSTEM_VERILOG_2005;
    case 3: return HDL_SYSTEM_VERILOG_2009;
    case 5: return HDL_SYSTEM_VERILOG_2017;
    default: driver_internal_error("Unexpected Verilog input version.", line);
    }
}

void set_extension_modes(HDB_NAMESPACE *ns)
{
    // Modes from an earlier call are cleared before the new ones are set.
    hdl_file_sort::ClearExtensionModes();
    const int version = project_verilog_version(ns);
    unsigned sv = 0, v = 0;
    switch (version) {
    case 0:
    case 1:
    case 2:
        // A .sv file is never ordered below SystemVerilog 2005, even when .v files are older
        // Verilog.
        sv = cfg_is_on("hdlx_enable_system_verilog_2009", false) ? HDL_SYSTEM_VERILOG_2009 : HDL_SYSTEM_VERILOG_2005;
        // This addition requires the modes for Verilog 95, Verilog 2000 and SystemVerilog 2005 to
        // be consecutive: version 0 gives the first, 1 the second and 2 the third.
        v = HDL_VERILOG_95 + static_cast<unsigned>(version);
        break;
    case 3:
        sv = cfg_is_on("hdlx_enable_system_verilog_2012", false) ? HDL_SYSTEM_VERILOG_2017 : HDL_SYSTEM_VERILOG_2009;
        v = HDL_SYSTEM_VERILOG_2009;
        break;
    case 5: sv = v = HDL_SYSTEM_VERILOG_2017; break;
    default: driver_internal_error("Unexpected System Verilog input version.", 1699);
    }
    hdl_file_sort::SetModeOfExtension(".sv", sv);
    hdl_file_sort::SetModeOfExtension(".v", v);
    // Files ending in .vqm are read in the same mode as .v files.
    hdl_file_sort::SetModeOfExtension(".vqm", v);
    const unsigned vhdl = vhdl_file_mode(project_vhdl_version(ns), 1750);
    hdl_file_sort::SetModeOfExtension(".vhd", vhdl);
    hdl_file_sort::SetModeOfExtension(".vhdl", vhdl);
}

const char *file_mode_name(unsigned mode)
{
    switch (mode) {
    case HDL_VERILOG_95: return "verilog_95";
    case HDL_VERILOG_2000: return "verilog_2001";
    case HDL_SYSTEM_VERILOG_2005: return "systemverilog_2005";
    case HDL_SYSTEM_VERILOG_2009: return "systemverilog_2009";
    case HDL_SYSTEM_VERILOG_2017: return "systemverilog_2012/2017";
    case HDL_VHDL_87: return "VHDL_87";
    case HDL_VHDL_93: return "VHDL_93";
    case HDL_VHDL_2008: return "VHDL_2008";
    case HDL_VHDL_2019: return "VHDL_2019";
    default: driver_internal_error("Unexpected verilog/vhdl version", 670);
    }
}

std::string vhdl_version_text(const HdlFile *file)
{
    // A null or non-VHDL file yields an empty text, not a default version.
    if (!file || !file->IsVhdl()) return {};
    switch (file->GetVhdlMode()) {
    case 1: return "87";
    case 2: return "2002";
    case 3: return "2008";
    default: return "93";
    }
}

// Puts the codes in order of age so they can be compared: VHDL 87 has code 1 but rank 0, and VHDL
// 93 has code 0 but rank 1.
int vhdl_dialect_rank(int dialect)
{
    switch (dialect) {
    case 1: return 0;
    case 0: return 1;
    case 3: return 2;
    case 4: return 3;
    default: driver_internal_error("Unexpected VHDL dialect", 377);
    }
}

void collect_standard_library_files(const std::string &path, std::vector<STANDARD_LIBRARY_FILE> &found, bool with_2019)
{
    // Depth first in the listings' order, with an explicit stack: a link that leads back up
    // the tree ends at the depth limit instead of recursing for ever.
    constexpr size_t kDepthLimit = 32;
    if (path.empty()) return;
    // Each level holds the entries of one directory still to be visited; an emptied level is
    // dropped and its parent resumes.
    std::vector<std::list<FIO_PATH>> stack;
    stack.push_back({FIO_PATH(path)});
    while (!stack.empty()) {
        if (stack.back().empty()) {
            stack.pop_back();
            continue;
        }
        // Copied before the pop, which destroys the list's own element.
        const FIO_PATH entry = stack.back().front();
        stack.back().pop_front();
        const std::string extension = entry.extension();
        if (strcasecmp(extension.c_str(), "vhd") == 0) {
            int edition = kAnyEdition;
            // A year directory gives the edition and its parent the library; otherwise the
            // directory itself is the library. A file in ieee/2008 belongs to ieee with edition 3,
            // and one directly in ieee belongs to ieee with any edition.
            const std::string directory = entry.tail();
            std::string library = directory;
            if (EditionOfDirectory(directory, with_2019, &edition)) {
                // A copy is moved up, so the entry still yields the file's full path below.
                FIO_PATH above = entry;
                above.cd("..");
                library = above.tail();
            }
            found.push_back({entry.fullpath(), library, edition});
        } else if (extension.empty() && entry.filename() != "wys_vhdl_def" && stack.size() < kDepthLimit) {
            // A name without an extension is taken for a directory; files with other extensions
            // are passed over.
            stack.push_back(hdlx2_list_directory(entry));
        }
    }
}

void analyze_registered_vhdl_files(bool add_to_ordered_list)
{
    static const MessageType silenced[] = {MESSAGE_WARNING, MESSAGE_INFO, MESSAGE_COMMENT};
    MessageType saved[3];
    for (unsigned i = 0; i < 3; i++) {
        // The present types are kept for the restore at the end; a zero means that none was set.
        saved[i] = MessagePrinter::GetTypeOfType(silenced[i]);
        MessagePrinter::SetTypeOfType(silenced[i], MESSAGE_IGNORE);
    }
    auto list = add_to_ordered_list ? SYNTH::SFV::SOURCE_FILE_ORDERED_LIST::get_instance() : nullptr;
    // Must come before the loop, which fetches the files by their sorted position.
    hdl_file_sort::Sort();
    HdlFile *file = nullptr;
    for (unsigned i = 0; hdl_file_sort::GetSortedFile(i, &file); i++) {
        vhdl_file::Analyze(file->GetAbsolutePath(), file->GetLibrary(), static_cast<int>(file->GetVhdlMode()));
        // Added straight after its analysis, so the list has the files in the order they were
        // analysed.
        if (list) list->add_file(file->GetAbsolutePath(), file->GetLibrary(), vhdl_version_text(file), true);
    }
    // Waits until the loop is over, since the file pointers come from the ordering.
    hdl_file_sort::Reset();
    // Only the three mappings made here are undone: the analyser's own per-id types stay.
    for (unsigned i = 0; i < 3; i++) {
        // A type that had no mapping before is cleared instead of being set to zero.
        if (saved[i])
            MessagePrinter::SetTypeOfType(silenced[i], saved[i]);
        else
            MessagePrinter::ClearTypeOfType(silenced[i]);
    }
}

void HDLX2_ANALYZER_IMPL::analyze_standard_libraries(int edition)
{
    if (standard_libraries_done) return;
    // Set before the work starts, so the libraries are analysed once per object. A later call does
    // nothing, even with another edition or after files were found missing.
    standard_libraries_done = true;
    std::vector<STANDARD_LIBRARY_FILE> files;
    collect_standard_library_files(gen_get_library_path(2), files);
    std::vector<std::string> preferred, excluded;
    if (cfg_is_on("hdlx2_always_use_vhdl_math_real_2008", true)) {
        // These files are taken whatever the edition, and the excluded ones are left out even when
        // their edition matches. With the setting off both lists stay empty and the edition alone
        // decides.
        preferred = {"math_real_vhdl2008.vhd", "math_complex_vhdl2008.vhd", "math_real-body_vhdl2008.vhd",
                     "math_complex-body_vhdl2008.vhd"};
        excluded = {"math_real_vhdl1987.vhd", "math_real_vhdl1993.vhd"};
    }
    auto listed = [](const std::vector<std::string> &names, const std::string &name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (STANDARD_LIBRARY_FILE &file : files) {
        // A file outside a year directory takes on the requested edition. This must come before
        // the comparison below, which it then always meets.
        if (file.edition == kAnyEdition) file.edition = edition;
        const std::string name = FIO_PATH(file.path).filename();
        // For edition 0, math_real_vhdl2008.vhd from a 2008 directory has edition 3 and is taken
        // through the preferred list, while math_real_vhdl1993.vhd matches the edition but is
        // excluded.
        const bool taken = file.edition == edition ? !listed(excluded, name) : listed(preferred, name);
        if (!taken) continue;
        // A missing file is reported and left out; the remaining ones are still registered.
        if (!FIO_FILE_SYSTEM::exists(FIO_PATH(file.path))) {
            post_host_error(kStandardLibraryMissing,
                            "Can't find standard library file \"%1!s!\"/EHDLX2_VHDL_STANDARD_LIBRARY_MISSING",
                            {msg_arg(file.path.c_str())});
            continue;
        }
        // The file's own edition serves as its mode, so a preferred 2008 file is analysed as 2008
        // even when the requested edition is 93.
        hdl_file_sort::RegisterFile(file.path.c_str(), file.library.c_str(), static_cast<unsigned>(file.edition));
    }
    analyze_registered_vhdl_files(true);
}

}  // namespace new_dravik
