// Shared helpers of the integration layer:
// - the housekeeping of the analyser: the release of all static data, the project's message
//   settings, search directories and the driver's debug lines (hdlx2_utility_housekeeping.cpp);
// - the debug log and formatting that never fails because its arguments do not fit its format
//   (hdlx2_utility_format.cpp);
// - internal errors, message locations, directory listings, netlist tests, parameter values
//   for the host, netlist dumps and the check of bidirectional ports (hdlx2_utility.cpp);
// - the host file streams: the input stream of every source file the kernel reads, the output
//   stream of every text file the library writes, the C file opener and the module list
//   (hdlx2_utility_streams.cpp).
#ifndef HDLX2_UTILITY_H
#define HDLX2_UTILITY_H

#include <cstdio>
#include <fstream>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "LineFile.h"
#include "dravik_stream.h"
#include "fio.h"
#include "msg_debug.h"

class BASEX_ELABORATE_INFO;
class HDB_SECTION;
class HDLX2_MSG_DIRECTIVES;
class MSG_POST;
class MSG_TEXT_LOCATION_SCHEMA;
class Net;
class Netlist;
class Port;

// ---- Debug log ----
// A line of the layer (module "HDLX2") at a level; the host's answer.
bool hdlx2_debug_print(MSG_D_LEVEL level, const char *format, ...) __attribute__((format(printf, 2, 3)));
// A line about the kernel's data (module "DRAVIK"), without a level.
bool hdlx2_kernel_debug_print(const char *format, ...) __attribute__((format(printf, 1, 2)));
// True when the optional debug output is to be left out: read once per process from
// synth_less_debug_messages (default on, off in the host's regression-test mode) and debug_msg.
bool hdlx2_less_debug_messages();
// Whether the host's debug log takes lines of "HDLX2" at level 2.
bool hdlx2_debug_log_is_on();

// ---- Formatting ----
// printf-style formatting; on any failure out becomes "(unprintable)" and the answer is false.
bool hdlx2_try_vformat(std::string &out, fmt::string_view format, fmt::printf_args args);
// Brace-style formatting; on any failure out becomes "(unprintable)" and the answer is false.
bool hdlx2_try_format(std::string &out, fmt::string_view format, fmt::format_args args);
// Replaces out with the text that stands for a format its arguments did not fit: the format,
// then each of the first count arguments formatted on its own.
void hdlx2_format_fallback(std::string &out, fmt::string_view format, size_t count, fmt::format_args args);

// The printf-style text of the format and arguments, or the fallback text when they do not fit.
template <typename... T>
std::string hdlx2_safe_format(const char *format, const T &...args)
{
    std::string result;
    const fmt::string_view view(format ? format : "");
    if (!hdlx2_try_vformat(result, view, fmt::make_printf_args(args...)))
        hdlx2_format_fallback(result, view, sizeof...(T), fmt::make_format_args(args...));
    return result;
}

// The format itself; the arguments are accepted and not read.
std::string_view hdlx2_format_view(const char *format, ...);

// One debug line of the layer: the format and its arguments made into a text by
// hdlx2_safe_format, handed to the log with the format "%s".
template <typename... T>
bool hdlx2_debug_line(MSG_D_LEVEL level, const char *format, const T &...args)
{
    // Nothing is formatted for a line the log does not take.
    if (!MSG_D().is_enabled("HDLX2", level)) return false;
    const std::string_view view = hdlx2_format_view(format);
    const std::string text = hdlx2_safe_format(view.empty() ? "" : view.data(), args...);
    return hdlx2_debug_print(level, "%s", text.c_str());
}

// ---- Internal errors and message locations ----
[[noreturn]] void hdlx2_internal_error(const char *condition, int line, const char *file);
// A new text location of the word's file (its absolute name) and line; the caller owns it.
MSG_TEXT_LOCATION_SCHEMA *hdlx2_location_schema(LineFileWord location);
// Adds the location of the word's file (full path) and line to the message.
void hdlx2_add_location_to_post(MSG_POST *post, const LineFileWord *location);
// Clears the message's report, posts it and deletes it; the post's answer.
bool hdlx2_post_without_report(MSG_POST *message);

// ---- Directories and names ----
// One path per entry of the directory (files and subdirectories), in the host's order; empty
// for a missing directory.
std::list<FIO_PATH> hdlx2_list_directory(const FIO_PATH &directory);
// "name[digits]": true, the part before "[" in *base when given.
bool hdlx2_has_index_suffix(const std::string &name, std::string *base = nullptr);
// Outer white space removed, then one pair of enclosing double quotes.
std::string hdlx2_trim_and_unquote(const char *text);

// ---- Netlists ----
bool hdlx2_is_blackbox(const Netlist *netlist);
// Whether a write port of the RAM net has its address tied to constants from some bit down to
// its lowest.
bool hdlx2_ram_net_has_constant_port_tail(const Net *net);

// Parameter values for the host. Each answers a new text (release it with delete[]) and the
// value's type in *type (ACF_VARIABLE_TYPE_ENUM).
char *hdlx2_convert_vhdl_parameter(const Netlist *netlist, const char *value, int *type, const char *vhdl_type,
                                   bool debug);
char *hdlx2_convert_verilog_parameter(const Netlist *netlist, const char *name, const char *value, int *type,
                                      bool debug);

// Writes the netlist (full: with everything below it) as Verilog to "BASE_SUFFIX.v" in the
// host's dump directory; BASE is the netlist's display name made one path component, numbered
// when another owner's netlist took the name first.
void hdlx2_write_netlist_dump(Netlist *netlist, const char *suffix, bool full);

// Hands the state-machine registers name first and name second, on every instantiation path
// from a top netlist down to the netlist ("inst|inst|" prefixes), to the host's hint manager.
void hdlx2_report_unobeyed_init_registers(const Netlist *netlist, std::string prefix, const char *first,
                                          const char *second);

// Posts a message for each bidirectional port of the netlist that feeds itself, and one for
// each pair that feed each other, through buffers; true when it posted nothing.
bool check_bidir_connectivity(const Netlist *netlist, BASEX_ELABORATE_INFO *info);
// Appends the bidirectional ports that the port's net (start) reaches through buffers.
void hdlx2_collect_fed_bidir_ports(const Port *port, std::vector<const Port *> &out, const Net *start);

// ---- Host file streams ----
// Reads a source file for the kernel; only from start to end.
class HDLX2_ISTREAM : public dravik_stream {
public:
    HDLX2_ISTREAM() = default;
    ~HDLX2_ISTREAM() override;
    bool read(char *buffer, int32_t count) override;
    int64_t gcount() override { return m_gcount; }
    bool eof() override;
    bool fail() override;
    bool bad() override;

private:
    friend dravik_stream *hdlx2_istream_new(const char *path);
    std::istream *m_file = nullptr;  // the file, or the text of a named pipe
    int64_t m_gcount = 0;
};

// A new stream over the file (the caller deletes it); a file that cannot be opened gives a
// stream that answers fail(). A leading UTF-8 byte-order mark is skipped.
dravik_stream *hdlx2_istream_new(const char *path);

// Opens like fopen; on failure posts error 13225 naming the path and answers null.
std::FILE *hdlx2_fopen(const char *path, const char *mode);

// The component names of the module list; null until a list was read.
extern std::unique_ptr<std::set<std::string>> hdlx2_lpm_verilog_names;
// Adds the names of a module list file (one a line, '#' lines skipped); false when the file
// cannot be opened or read, the names then left as they were.
bool hdlx2_load_lpm_verilog_list(const FIO_PATH &path);
// The VHDL reader's question whether a component is a primitive: 0 for a listed name, 1 for a
// library whose name begins "wysiwyg" or a component with an lpm_type generic.
int hdlx2_is_primitive_component(const char *library_name, const char *component_name, Netlist *netlist,
                                 int has_lpm_type, const char *lpm_type_text);

namespace std {

// The output file stream of every text file the library writes, opened by the host's full path
// of the name. A second open while a file is open changes nothing.
class mervel_ofstream : public basic_ofstream<char> {
public:
    mervel_ofstream() = default;
    explicit mervel_ofstream(const char *path, ios_base::openmode mode = ios_base::out, int protection = 64)
    {
        open(path, mode, protection);
    }
    void open(const char *path, ios_base::openmode mode = ios_base::out, int protection = 64);
};

// The input file stream of the text files the library reads, opened by the host's full path
// of the name; a failed open sets the fail bit.
class mervel_ifstream : public basic_ifstream<char> {
public:
    explicit mervel_ifstream(const char *path, int protection = 64);
};

}  // namespace std

// ---- Housekeeping of the analyser ----
// Frees what the library and the kernel keep between calls: the netlist cache, the registries
// of registered units, both readers, the netlist database, the location tables, the message
// type overrides, the runtime variables and the module list.
void release_static_data();
// Kernel messages go to the message translation from now on; the project's message level
// goes into the directives.
void apply_project_message_settings(HDB_SECTION *ns, HDLX2_MSG_DIRECTIVES *directives);
// Hands a library's search directory to the ordering (an empty one is not registered); with
// the corefunction flag its HDL files get the corefunction modes.
void register_search_directory(const char *directory, const char *library, bool corefunction);
[[noreturn]] void report_module_list_failure(const std::string &path);
bool debug_registering_library_dirs(const char *library);
bool debug_registering_file(const char *path, const char *library, const char *dialect);
bool debug_auto_discovered(const char *library, const char *path);
bool debug_creating_cap_file(const char *path);
// Called by release_static_data: the port-interface dump analyses the standard libraries again.
void hdlx2_pdiff_forget_standard_libraries();

#endif
