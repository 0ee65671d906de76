// The VHDL-2019 conditional-analysis identifiers: the tool identifiers from host settings, the
// project's define file of NAME = "value" lines, and the identifiers read back for the host.
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>

#include "Map.h"
#include "basex.h"
#include "cfg.h"
#include "fio.h"
#include "hdb.h"
#include "hdlx2_analyzer.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_utility.h"
#include "main_env.h"
#include "msg.h"
#include "vhdl_file.h"

// Definitions reach the VHDL reader in two waves: five tool identifiers, each from a default text
// and a setting name, then the pairs parsed from the project's define file. A project option names
// that file, which is checked for existence, recorded as a source file, opened and read line by
// line. A malformed line costs a warning and is skipped, while a file that is missing or won't
// open costs an error and gives no definitions. The read-back function copies the reader's two
// maps into values the caller owns.
static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace {

constexpr int kDefineFileOption = 661;
constexpr int kDefineFileSourceType = 3;
constexpr int kBadDefine = 22489;
constexpr int kFoundDefineFile = 22490;
constexpr int kFailedDefineFile = 22491;
constexpr int kOverwrittenDefine = 22492;

constexpr std::string_view kBlanks = " \t\n\r\f\v";

// The result is a view into the caller's buffer and must not outlive it. All-blank text has to
// return early, because substr throws when its start is npos.
std::string_view trim_view(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void ReportDefineFileFailure(const std::string &path)
{
    new_dravik::post_host_error(kFailedDefineFile,
                                "Failed to open VHDL conditional analysis variable definitions file: %1!s!/"
                                "EHDLX2_FAILED_READ_VHDL_COND_ANALYSIS_DEFINE_FILE",
                                {msg_arg(path.c_str())});
}

// The view is copied into a string because a view need not end in a null character; the temporary
// lives until the call returns.
void warn_bad_cond_analysis_define(std::string_view line)
{
    new_dravik::post_host_warning(kBadDefine,
                                  "Ignoring line for bad VHDL conditional analysis variable definition (%1!s!)/"
                                  "WHDLX2_IGNORED_BAD_VHDL_COND_ANALYSIS_DEFINE",
                                  {msg_arg(std::string(line).c_str())});
}

// Keys and values are taken to be C strings. A null value becomes an empty string, since a
// std::string can't be assigned from a null pointer.
std::map<std::string, std::string> Copied(const Map *identifiers)
{
    std::map<std::string, std::string> copy;
    MapIterator iter;
    for (iter.First(identifiers); MapItem *item = iter.Item(); iter.Next())
        copy[static_cast<const char *>(item->Key())] = item->Value() ? static_cast<const char *>(item->Value()) : "";
    return copy;
}

}  // namespace

namespace new_dravik {

// The value is checked with its surrounding double quotes still on. The name must start with an
// ASCII letter and go on with letters, digits or underscores, whatever the locale.
bool check_cond_analysis_define(const std::string &name, const std::string &value)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    bool good_name = !name.empty() && letter(name[0]);
    for (char c : name) good_name = good_name && (letter(c) || digit(c) || c == '_');
    if (!good_name) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Bad conditional analysis identifier: %s=%s", name.c_str(), value.c_str());
        return false;
    }
    size_t quotes = 0;
    for (char c : value) quotes += c == '"';
    // The size test comes first because front() and back() are undefined on an empty string. Two
    // quotes in total means none inside: "a"b" has three and fails, while "" passes as an empty
    // value.
    const bool good_value = value.size() >= 2 && value.front() == '"' && value.back() == '"' && quotes == 2;
    if (!good_value) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Bad conditional analysis value: %s=%s", name.c_str(), value.c_str());
        return false;
    }
    return true;
}

// For example, the line MODE = "a;b" ; note gives the name MODE and the value "a;b", quotes
// included.
CondAnalysisDefines parse_cond_analysis_defines(std::istream &input)
{
    CondAnalysisDefines defines;
    for (std::string read; std::getline(input, read);) {
        // Trimming also drops the carriage return that getline leaves on CRLF files. The view
        // points into the read buffer, which the next getline overwrites, so what is kept is
        // copied into strings.
        const std::string_view line = trim_view(read);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        // Only the first equals sign splits the line, so A="x=y" keeps the second one in its
        // value.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            warn_bad_cond_analysis_define(line);
            continue;
        }
        const std::string name(trim_view(line.substr(0, eq)));
        std::string_view value = line.substr(eq + 1);
        const size_t start = value.find_first_not_of(kBlanks);
        value = start == std::string_view::npos ? std::string_view() : value.substr(start);
        // A semicolon or hash starts a trailing comment only outside quotes. An unclosed quote
        // hides such marks to the end of the line, but the odd number of quotes then fails the
        // check below.
        bool quoted = false;
        for (size_t i = 0; i < value.size(); i++) {
            if (value[i] == '"') quoted = !quoted;
            if (!quoted && (value[i] == ';' || value[i] == '#')) {
                value = value.substr(0, i);
                break;
            }
        }
        const std::string text(trim_view(value));
        if (!check_cond_analysis_define(name, text)) {
            warn_bad_cond_analysis_define(line);
            continue;
        }
        // emplace leaves an existing entry alone and returns its place, so the old value can still
        // be shown in the warning before it is replaced. Names are compared case-sensitively here,
        // and the last definition wins.
        auto [place, added] = defines.emplace(name, text);
        if (added) continue;
        post_host_warning(kOverwrittenDefine,
                          "Overwriting VHDL conditional analysis variable definition for %1!s! (old=%2!s!, new=%3!s!)/"
                          "WHDLX2_OVERWRITE_VHDL_COND_ANALYSIS_DEFINE",
                          {msg_arg(name.c_str()), msg_arg(place->second.c_str()), msg_arg(text.c_str())});
        place->second = text;
    }
    return defines;
}

// No value comes back in two cases: the option is not set, which is silent, or the named file does
// not exist, which posts an error.
std::optional<std::string> find_cond_analysis_define_file(HDB_NAMESPACE *ns)
{
    auto option = HDB_DERIVED_OPTION<std::string>::get_single_option(project_section(ns), kDefineFileOption, true);
    if (!option) return std::nullopt;
    const std::string path = option->get_value();
    if (FIO_FILE_SYSTEM::exists(FIO_PATH(path))) return path;
    ReportDefineFileFailure(path);
    return std::nullopt;
}

CondAnalysisDefines read_cond_analysis_define_file(HDB_NAMESPACE *ns)
{
    const std::optional<std::string> path = find_cond_analysis_define_file(ns);
    if (!path) return {};
    // The file is recorded before it is opened, so a failed open does not undo this. A null result
    // only skips setting the type; reading goes on.
    if (BASEX_SRC_FILE *file = BASEX_DDM_WRAPPER::create_and_add_source_file(ns, *path, kDefineFileSourceType))
        file->set_fio_user_type(HDB_SOURCE_FILE::hdb_type_to_fio_type(kDefineFileSourceType));
    post_host_info(kFoundDefineFile,
                   "Using VHDL conditional analysis variable definitions file: %1!s!/"
                   "IHDLX2_FOUND_VHDL_COND_ANALYSIS_DEFINE_FILE",
                   {msg_arg(path->c_str())});
    std::mervel_ifstream input(path->c_str());
    // The file existed a moment ago, but opening can still fail, for instance for lack of read
    // permission.
    if (!input.is_open()) {
        ReportDefineFileFailure(*path);
        return {};
    }
    return parse_cond_analysis_defines(input);
}

}  // namespace new_dravik

void hdlx2_set_vhdl_cond_analysis_variables(HDB_NAMESPACE *ns)
{
    // The default texts carry their own double quotes, the form the define file's values must have
    // too; the version text gets them added around it.
    new_dravik::set_cond_analysis_predef_from_setting("TOOL_TYPE", "\"SYNTHESIS\"", "hdlx2_tool_type");
    new_dravik::set_cond_analysis_predef_from_setting("TOOL_VENDOR", "\"ULMAR CORPORATION\"", "hdlx2_tool_vendor");
    new_dravik::set_cond_analysis_predef_from_setting("TOOL_NAME", "\"KALVANE\"", "hdlx2_tool_name");
    new_dravik::set_cond_analysis_predef_from_setting("TOOL_EDITION", "\"VELDA PRO\"", "hdlx2_tool_edition");
    new_dravik::set_cond_analysis_predef_from_setting("TOOL_VERSION", "\"" + ver_get_version_with_minor() + "\"",
                                                      "hdlx2_tool_version");
    for (const auto &[name, value] : new_dravik::read_cond_analysis_define_file(ns))
        vhdl_file::DefineCondAnalysisId(name.c_str(), value.c_str());
}

// Element 0 holds the predefined identifiers and element 1 the user's.
std::array<std::map<std::string, std::string>, 2> hdlx2_get_vhdl_cond_analysis_variables()
{
    // This must precede the fetch below, so that the predefined identifiers are there to copy.
    vhdl_file::CreateCondAnalysisPredefs();
    std::array<std::map<std::string, std::string>, 2> result{Copied(vhdl_file::GetCondAnalysisPredefs()),
                                                             Copied(vhdl_file::GetCondAnalysisUserIds())};
    // Only the returned copy loses this entry; the reader's own map keeps it.
    result[0].erase("VHDL_VERSION");
    return result;
}
