// hdlx2: analyses Verilog, SystemVerilog and VHDL files (.vhd, .vhdl) as the synthesis host
// does: the files become the host's source-file records and go to the library's exported
// analyser, which orders them, analyses them under the host's message severities and
// registers the units found (hdlx2_host_road.cpp). With --kernel the kernel's readers analyse
// the files alone, in the order given and with the kernel's own severities (with --sort in
// dependency order, hdlx2_order.cpp). Messages print as "file(line): ERROR: text (ID)", errors
// on standard error and the others on standard output (all of them on standard error while
// --print - writes the text there). -y, -v and --libext fill the
// command-line user library, which supplies the units still missing after the files; -l lists
// the analysed units and the top units; --print writes the libraries back as source text;
// --vhdl-tokens prints the tokens of the VHDL files instead of analysing; --macro-usage prints
// the macro events the reader reported; --post-host-message posts host messages built by the
// catalogue (hdlx2_host_messages.cpp). File lists (-f, -F) and the command line are read by
// hdlx2_args.cpp. The options of the host stand-in (host_options.h) set up the host's
// settings, project and debug log. Every source file is read through the integration layer's
// input stream. Exit status: 0 when no error was reported, 1 when one was, 2 for a usage error.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <cctype>
#include <string>
#include <unordered_set>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "Message.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VeriId.h"
#include "VeriExpression.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriUserLibrary.h"
#include "VeriVisitor.h"
#include "RuntimeVariables.h"
#include "VeriTreeNode.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "basex.h"
#include "file_sort_vhdl_lex.h"
#include "hdl_file_sort.h"
#include "hdlx2_args.h"
#include "hdlx2_host_messages.h"
#include "hdlx2_macro_callback_handler.h"
#include "hdlx2_msg_handler_auto.h"
#include "hdlx2_options.h"
#include "hdlx2_order.h"
#include "hdlx2_params.h"
#include "hdlx2_startup.h"
#include "hdlx2_std.h"
#include "hdlx2_utility.h"
#include "hdlx2_vhdl_list.h"
#include "hdlx2_vhdl_std.h"
#include "host_options.h"
#include "msg.h"
#include "veri_file.h"
#include "veri_yacc.h"
#include "VhdlTokens.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"

namespace {

constexpr int kExitClean = 0;
constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;

// Option spellings of the analysis modes; the descriptions are the reader's own mode names.
struct ModeOption {
    const char *name;
    unsigned mode;
};
constexpr ModeOption kModes[] = {
    {"v95", VERILOG_95},
    {"v2001", VERILOG_2K},
    {"sv2005", SYSTEM_VERILOG_2005},
    {"sv2009", SYSTEM_VERILOG_2009},
    {"sv2012", SYSTEM_VERILOG_2012},
    {"sv2017", SYSTEM_VERILOG},
    {"ams", VERILOG_AMS},
};

// Option spellings of the VHDL editions.
struct VhdlStdOption {
    const char *name;
    unsigned mode;  // the ordering's file mode
    const char *description;
};
constexpr VhdlStdOption kVhdlStds[] = {
    {"87", kOrderVhdl87, "VHDL-1987"},      {"93", kOrderVhdl93, "VHDL-1993"},
    {"2000", kOrderVhdl2000, "VHDL-2000"},  {"2008", kOrderVhdl2008, "VHDL-2008"},
    {"2019", kOrderVhdl2019, "VHDL-2019"},  {"93psl", kOrderVhdl93Psl, "VHDL-1993 with PSL"},
};


void AddFile(Options &options, std::string file)
{
    options.files.push_back(std::move(file));
    options.file_works.push_back(options.works.size());
}

// Each file goes to the library of the -w before it; files before the first -w to the first.
void AssignFileLibraries(Options &options)
{
    options.file_libraries.clear();
    for (size_t works_before : options.file_works) {
        if (options.works.empty()) options.file_libraries.push_back(options.work);
        else options.file_libraries.push_back(options.works[works_before ? works_before - 1 : 0]);
    }
}

constexpr const char *kUsageLine = "Usage: hdlx2 [options] file...\n";

std::string UsageText()
{
    std::string text = kUsageLine;
    text +=
        "\n"
        "Analyses Verilog, SystemVerilog and VHDL files (.vhd, .vhdl) as the synthesis host does:\n"
        "the library's analyser puts them into dependency order, analyses them under the host's\n"
        "message severities and registers the units found. Exit status: 0 when no error was\n"
        "reported, 1 when one was, 2 for a usage error.\n"
        "\n"
        "Options:\n"
        "      --kernel             the kernel's readers alone: the files in the order given (with\n"
        "                           --sort in dependency order), the kernel's own severities and\n"
        "                           messages ('FILE(LINE): ERROR: TEXT (VERI-1020)')\n"
        "      --host-messages      kernel messages as the host gets them: host ids and texts\n"
        "                           ('PATH(LINE): ERROR: TEXT (13315)'); comments and debug-only\n"
        "                           messages go to the debug log (not with --kernel)\n"
        "  -m, --mode MODE          the Verilog version of every Verilog file (default: .sv .svh .svp\n"
        "                           sv2017, any other v2001; with --kernel also .vams .va ams):\n";
    for (const ModeOption &m : kModes)
        text += fmt::format("                             {:<8} {}\n", m.name, veri_file::GetModeNameOf(m.mode));
    text +=
        "                           (without --kernel sv2012 is sv2017, and ams is refused)\n"
        "  -I, --include DIR        search DIR for included files (repeatable, searched in order)\n"
        "  -D, --define NAME[=VALUE]\n"
        "                           define macro NAME as VALUE, or as empty text (repeatable); also\n"
        "                           NAME(ARGS)=BODY\n"
        "  -w, --work LIB           analyse into library LIB (default: work)\n"
        "  -f FILE                  read more words from the file list FILE, its relative paths\n"
        "                           taken from the current directory\n"
        "  -F FILE                  the same, its relative paths taken from FILE's directory\n"
        "                           (in lists: blanks separate words, double quotes group, \\\" is\n"
        "                           a double quote, //, /* */ and # comments; in lists and on the\n"
        "                           command line: $VAR and ${VAR}, +incdir+DIR+...,\n"
        "                           +define+NAME=VALUE+..., +libext+EXT+...; other +words are\n"
        "                           ignored with a warning)\n"
        "      --vhdl-std STD       edition of the .vhd and .vhdl files (default: 93):\n";
    for (const VhdlStdOption &v : kVhdlStds) text += fmt::format("                             {:<8} {}\n", v.name, v.description);
    text +=
        "                           (2000 and 93psl only with --kernel)\n"
        "  -y DIR                   look in DIR for the files of units still missing after the\n"
        "                           files (repeatable)\n"
        "  -v FILE                  take units still missing after the files from library FILE\n"
        "                           (repeatable)\n"
        "      --libext EXT         extension of the unit files in the -y directories (repeatable;\n"
        "                           default: .v, then .sv)\n"
        "      --mfcu               the files share one compilation unit (macros and root-level\n"
        "                           declarations carry from file to file) instead of each file\n"
        "                           being its own; the files are analysed in the order given\n"
        "                           (with --sort in dependency order)\n"
        "  -l, --list-units         list the analysed units and the top units, Verilog then VHDL,\n"
        "                           then the converted -G overrides ('override NAME TEXT')\n"
        "      --sort               with --kernel or --mfcu: analyse in dependency order\n"
        "      --print-order        print the dependency order, one line per file, and exit\n"
        "      --vhdl-tokens        print the tokens of every VHDL file, one a line\n"
        "                           (L1:C1-L2:C2 CODE NAME[ VALUE]), instead of analysing; other\n"
        "                           files are not read\n"
        "      --discover DIR       look in DIR for files of units no given file declares\n"
        "                           (repeatable; the project's library directories, searched\n"
        "                           with auto-discovery on)\n"
        "      --top NAME           a top unit: found in the --discover directories when no file\n"
        "                           declares it, and an error when it is not found (repeatable:\n"
        "                           the last is the one discovery starts from)\n"
        "  -G NAME=VALUE            a parameter override of the top, converted into the top's\n"
        "                           language (repeatable)\n"
        "      --entities           print the host's records: 'entity NAME library=LIB type=N\n"
        "                           PATH(LINE)' per unit registered, 'source PATH library=LIB' per\n"
        "                           source file the library made, 'ordered PATH library=LIB\n"
        "                           version=V' per file of the host's ordered list\n"
        "      --port-xml FILE      only write the port interfaces of the files' units to FILE\n"
        "      --print FILE         after analysis, print the libraries analysed into as source\n"
        "                           text to FILE, not an input file ('-': standard output, and\n"
        "                           every message on standard error)\n"
        "      --set NAME=VALUE     set the runtime variable NAME (integer or text) before analysis\n"
        "                           (repeatable; a variable the analyser sets draws a warning)\n"
        "      --message-type ID=TYPE\n"
        "                           report the kernel message ID (VERI-9009) as TYPE: error,\n"
        "                           warning or info, during elaboration (with --kernel also\n"
        "                           during analysis; the host's analyser sets its own);\n"
        "                           repeatable, a later one wins\n"
        "      --vhdl-cond NAME=VALUE\n"
        "                           define the VHDL-2019 conditional-analysis identifier NAME\n"
        "                           as VALUE, VHDL text (a string keeps its quotes:\n"
        "                           'MODE=\"fast\"'); repeatable\n"
        "      --var-usage[=static] after analysis, run the variable-usage pass over every unit\n"
        "                           of the work library (driver rules, RAM candidacy), in\n"
        "                           RTL-elaboration mode or, with =static, in static mode\n"
        "      --ram-candidates     run the variable-usage pass and list the variables that\n"
        "                           stay RAM-inference candidates\n"
        "      --macro-usage        after analysis, print per file and macro the reader's macro\n"
        "                           events in order: 'macro PATH NAME EVENT...', an event being\n"
        "                           def@LINE, undef@LINE or ref@LINE=cmdline|defined|undefined\n"
        "      --message-level LEVEL\n"
        "                           the project's message level: low, medium (default) or high;\n"
        "                           the lower, the fewer host warnings and infos (implies\n"
        "                           --host-messages)\n"
        "      --elaborate-static   after analysis, statically elaborate the --top units (default: the\n"
        "                           tops -l lists) with their instance trees (generates expanded,\n"
        "                           instance and gate arrays broken up) before --param-values and\n"
        "                           --print\n"
        "      --hier               with --elaborate-static, print the instance tree (info lines);\n"
        "                           with --elaborate, one line per instance path, depth first:\n"
        "                           'inst PATH cell='CELL' uses=N' (N: the paths bound to CELL);\n"
        "                           alone, build the hierarchy tree of the --top units (default:\n"
        "                           the tops -l lists) with the -G overrides and print one line\n"
        "                           per entry, depth first: 'node PATH KIND UNIT SIG[ shared=FIRST]\n"
        "                           [ params: NAME=VALUE ...]' (with tree-based --elaborate too)\n"
        "      --save-tree FILE     with --hier or --elaborate: write the hierarchy tree to FILE\n"
        "                           once it is built\n"
        "      --restore-tree FILE  with --hier or --elaborate: read the hierarchy tree from FILE\n"
        "                           (written by --save-tree) instead of building it; a file that\n"
        "                           is foreign, damaged or older than a unit it holds is refused\n"
        "                           (an error) and the tree is built from the sources\n"
        "      --elaborate          after analysis, RTL-elaborate each --top (default: the top\n"
        "                           units -l lists) with the -G overrides into a netlist per unit\n"
        "                           and parameter values\n"
        "  -o FILE                  with --elaborate: write the netlists, and all they\n"
        "                           instantiate, to FILE as Verilog\n"
        "      --stats              with --elaborate: print per netlist 'netlist NAME', then\n"
        "                           'cell TYPE COUNT' per cell type it uses,\n"
        "                           'ram NAME ...' per RAM and 'fsm NAME STATES' per state machine\n"
        "      --param-values       after analysis, print the value of every parameter of each --top\n"
        "                           unit in declaration order, one line each: 'param NAME W BITS',\n"
        "                           'param NAME real R', 'param NAME string \"TEXT\"',\n"
        "                           'param NAME value IMAGE' or 'param NAME none'\n";
    text += host_options_help();
    text += HostMessagesHelp();
    text += "  -h, --help               print this text and exit\n";
    return text;
}

bool IsIdentifier(std::string_view name)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !digit(c) && c != '$') return false;
    return true;
}

// Applies one option and its value; answers an error text, empty when the value is good.
std::string ApplyOption(char option, const std::string &value, Options &options)
{
    switch (option) {
    case 'm':
        for (const ModeOption &m : kModes) {
            if (value == m.name) {
                options.mode = m.mode;
                options.mode_given = true;
                options.mode_name = value;
                return {};
            }
        }
        return fmt::format("unknown analysis mode '{}'", value);
    case 'o':
        options.output = value;
        return {};
    case 'I':
        options.include_dirs.push_back(value);
        return {};
    case 'D':
        options.macro_texts.push_back(value);
        return {};
    case 'w':
        options.work = value;
        options.works.push_back(value);
        return {};
    case 'V':
        for (const VhdlStdOption &v : kVhdlStds) {
            if (value == v.name) {
                options.vhdl_mode = v.mode;
                options.vhdl_std_name = value;
                return {};
            }
        }
        return fmt::format("unknown VHDL edition '{}'", value);
    case 'd':
        options.discover_dirs.push_back(value);
        return {};
    case 'y':
        options.library_dirs.push_back(value);
        return {};
    case 'v':
        options.library_files.push_back(value);
        return {};
    case 'e':
        options.library_extensions.push_back(value);
        return {};
    case 'p':
        options.print_file = value;
        return {};
    case 't':
        options.top = value;
        options.tops.push_back(value);
        return {};
    case 'L':
        for (const char *level : {"low", "medium", "high"}) {
            if (value != level) continue;
            options.message_level = value;
            options.host_form = true;
            return {};
        }
        return fmt::format("unknown message level '{}' (low, medium or high)", value);
    case 'x':
        options.port_xml = value;
        return {};
    case 'S':
        options.save_tree = value;
        return {};
    case 'R':
        options.restore_tree = value;
        return {};
    case 'T': {
        const std::string::size_type eq = value.find('=');
        const std::string id = value.substr(0, eq);
        const std::string type = eq == std::string::npos ? "" : value.substr(eq + 1);
        const unsigned kind = type == "error" ? 1u * MESSAGE_ERROR : type == "warning" ? 1u * MESSAGE_WARNING : type == "info" ? 1u * MESSAGE_INFO : 0u;
        if (id.empty() || !kind) return fmt::format("option '--message-type' needs ID=error|warning|info, not '{}'", value);
        options.message_types.emplace_back(id, kind);
        return {};
    }
    case 'G': {
        const std::string::size_type eq = value.find('=');
        if (eq == std::string::npos || eq == 0) return fmt::format("option '-G' needs NAME=VALUE, not '{}'", value);
        options.parameters.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        return {};
    }
    case 's': {
        std::string::size_type eq = value.find('=');
        std::string name = value.substr(0, eq);
        if (eq == std::string::npos || name.empty()) return fmt::format("option '--set' needs NAME=VALUE, not '{}'", value);
        std::string number = value.substr(eq + 1);
        // A string variable takes any text: it is one that takes its own value back.
        MessagePrinter::BeginSuppression();
        const char *text = RuntimeVariables::IsDeclared(name.c_str()) ? RuntimeVariables::GetString(name.c_str()) : nullptr;
        const std::string current = text ? text : "";
        const bool takes_text = RuntimeVariables::IsDeclared(name.c_str()) &&
                                RuntimeVariables::SetString(name.c_str(), text ? current.c_str() : nullptr);
        MessagePrinter::EndSuppression();
        if (takes_text) {
            options.string_settings.emplace_back(name, number);
            return {};
        }
        if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
            return fmt::format("bad value '{}' of runtime variable '{}'", number, name);
        // Only an integer variable takes a number; a string variable is one GetString knows
        // (asked with messages suppressed: it reports names it does not know).
        MessagePrinter::BeginSuppression();
        const bool string_variable = RuntimeVariables::IsDeclared(name.c_str()) && RuntimeVariables::GetString(name.c_str());
        MessagePrinter::EndSuppression();
        if (!RuntimeVariables::IsDeclared(name.c_str()) || string_variable)
            return fmt::format("unknown runtime variable '{}'", name);
        options.settings.emplace_back(name, (unsigned)std::stoul(number));
        return {};
    }
    case 'c': {
        std::string::size_type eq = value.find('=');
        std::string name = value.substr(0, eq);
        if (eq == std::string::npos || !IsIdentifier(name))
            return fmt::format("option '--vhdl-cond' needs NAME=VALUE, not '{}'", value);
        options.vhdl_conds.emplace_back(name, value.substr(eq + 1));
        return {};
    }
    default:
        return fmt::format("unknown option '-{}'", option);
    }
}

// Reads the command line in order and stops at --help; answers an error text, empty on success.
std::string ParseCommandLine(int argc, char **argv, Options &options)
{
    struct LongOption {
        const char *name;
        char option;
    };
    static constexpr LongOption long_options[] = {{"--mode", 'm'},     {"--include", 'I'},  {"--define", 'D'},
                                                  {"--work", 'w'},     {"--vhdl-std", 'V'}, {"--discover", 'd'},
                                                  {"--libext", 'e'},   {"--print", 'p'},    {"--set", 's'},
                                                  {"--top", 't'},      {"--port-xml", 'x'},
                                                  {"--message-level", 'L'}, {"--message-type", 'T'},
                                                  {"--vhdl-cond", 'c'}, {"--save-tree", 'S'},
                                                  {"--restore-tree", 'R'}};
    static constexpr std::string_view short_options = "mIDwyvGo";

    bool only_files = false;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (!only_files) {
            std::string host_error;
            int taken = TakeHostMessageOption(argc, argv, i, options.host_messages, host_error);
            if (taken == 0) taken = host_take_option(argc, argv, i, host_error);
            if (taken < 0) return host_error;
            if (taken > 0) continue;
        }
        if (only_files || arg.size() < 2 || arg[0] != '-') {
            AddFile(options, arg);
            continue;
        }
        if (arg == "--") {
            only_files = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            return {};
        }
        if (arg == "-l" || arg == "--list-units") {
            options.list_units = true;
            continue;
        }
        // The pass takes no separate value: the next word is always a file.
        if (arg == "--var-usage" || arg == "--var-usage=static") {
            options.var_usage = arg == "--var-usage" ? 1 : 2;
            continue;
        }
        if (arg.rfind("--var-usage=", 0) == 0)
            return fmt::format("unknown variable-usage mode '{}'", arg.substr(std::string("--var-usage=").size()));
        if (arg == "--ram-candidates") {
            options.ram_candidates = true;
            continue;
        }
        if (arg == "--vhdl-tokens") {
            options.vhdl_tokens = true;
            continue;
        }
        if (arg == "--macro-usage") {
            options.macro_usage = true;
            continue;
        }
        if (arg == "--elaborate-static") {
            options.elaborate_static = true;
            continue;
        }
        if (arg == "--elaborate" || arg == "--stats") {
            (arg == "--elaborate" ? options.elaborate : options.stats) = true;
            continue;
        }
        if (arg == "--hier") {
            options.settings.emplace_back("veri_print_hierarchy_during_static_elab", 1u);
            options.hier = true;
            continue;
        }
        if (arg == "--param-values") {
            options.param_values = true;
            continue;
        }
        if (arg == "--mfcu") {
            options.one_unit = true;
            continue;
        }
        if (arg == "--kernel" || arg == "--entities" || arg == "--host-messages") {
            (arg == "--kernel" ? options.kernel : arg == "--entities" ? options.entities : options.host_form) = true;
            continue;
        }
        if (arg == "--sort" || arg == "--print-order") {
            (arg == "--sort" ? options.sort : options.print_only) = true;
            continue;
        }
        // Which option, and the value when it is attached (-IDIR, --include=DIR).
        char option = 0;
        std::string shown;
        bool attached = false;
        std::string value;
        if (arg[1] == '-') {
            std::string::size_type eq = arg.find('=');
            std::string name = arg.substr(0, eq);
            for (const LongOption &l : long_options)
                if (name == l.name) option = l.option;
            if (!option) return fmt::format("unknown option '{}'", name);
            shown = name;
            if (eq != std::string::npos) {
                attached = true;
                value = arg.substr(eq + 1);
            }
        } else {
            if (short_options.find(arg[1]) == std::string_view::npos)
                return fmt::format("unknown option '{}'", arg.substr(0, 2));
            option = arg[1];
            shown = arg.substr(0, 2);
            if (arg.size() > 2) {
                attached = true;
                value = arg.substr(2);
            }
        }
        if (!attached) {
            if (i + 1 >= argc) return fmt::format("option '{}' needs a value", shown);
            value = argv[++i];
        }
        if (value.empty()) return fmt::format("option '{}' needs a value", shown);
        std::string error = ApplyOption(option, value, options);
        if (!error.empty()) return error;
    }
    if (options.files.empty() && !options.host_messages.Any()) return "no input file";
    AssignFileLibraries(options);
    if ((!options.output.empty() || options.stats) && !options.elaborate)
        return "options '-o' and '--stats' need '--elaborate'";
    if (options.param_values && options.tops.empty()) return "option '--param-values' needs a top unit (--top UNIT)";
    if ((!options.save_tree.empty() || !options.restore_tree.empty()) && !options.hier && !options.elaborate)
        return "options '--save-tree' and '--restore-tree' need '--hier' or '--elaborate'";
    return CheckHostMessages(options.host_messages);
}

// Whether two paths name one file (also through links); a path that names nothing is
// compared by its normal form.
bool SameFile(const std::string &a, const std::string &b)
{
    std::error_code error;
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error))
        return std::filesystem::equivalent(a, b, error);
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

// Checks the paths the options name before anything is read: '--print' onto an input file is
// a usage error (answered as its text); a search directory that is none is warned about; a
// library file that cannot be read is an error, as an input file that cannot be, and is left
// out.
std::string CheckPaths(Options &options)
{
    if (!options.print_file.empty() && options.print_file != "-") {
        for (const std::vector<std::string> *inputs : {&options.files, &options.library_files})
            for (const std::string &input : *inputs)
                if (SameFile(options.print_file, input))
                    return fmt::format("option '--print' names the input file '{}'", input);
    }
    const std::pair<const char *, const std::vector<std::string> *> directories[] = {
        {"-y", &options.library_dirs}, {"-I", &options.include_dirs}, {"--discover", &options.discover_dirs}};
    for (const auto &[option, dirs] : directories) {
        for (const std::string &dir : *dirs) {
            std::error_code error;
            if (!std::filesystem::is_directory(dir, error))
                fmt::print(stderr, "hdlx2: warning: option '{}' names no directory: '{}'\n", option, dir);
        }
    }
    std::vector<std::string> readable;
    for (const std::string &file : options.library_files) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error) && std::ifstream(file)) {
            readable.push_back(file);
            continue;
        }
        const char *format = "cannot open Verilog file '%s'";
        MessagePrinter::Emit(MESSAGE_ERROR, VeriNode::GetMessageId(format), 0, format, file.c_str());
        options.failed_already = true;
    }
    options.library_files = readable;
    return {};
}

// Counts the nodes a walk of the default visitor visits.
class NodeCounter : public VeriVisitor {
public:
    unsigned long nodes = 0;
    void VisitTreeNode(VeriTreeNode & /*node*/) override { nodes++; }
};

// The kind shown for a unit: its keyword, "$unit" for a compilation unit.
std::string UnitKeyword(const VeriModule &unit)
{
    if (unit.IsCompilationUnit()) return "$unit";
    return VeriNode::PrintToken(unit.GetKeyword());
}

}  // namespace

void ApplyMessageTypes(const Options &options)
{
    for (const auto &[id, type] : options.message_types) MessagePrinter::SetTypeOfId(id.c_str(), static_cast<MessageType>(type));
}

std::string Lowered(std::string text)
{
    for (char &c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The names the Verilog modules instantiate, lower-cased.
class InstantiatedNames : public VeriVisitor {
public:
    std::unordered_set<std::string> names;
    void VisitModuleInstantiation(VeriModuleInstantiation &node) override
    {
        const VeriName *name = node.GetModuleName();
        if (name && name->GetName()) names.insert(Lowered(name->GetName()));
        VeriVisitor::VisitModuleInstantiation(node);
    }
};

std::unordered_set<std::string> VerilogInstantiatedNames()
{
    InstantiatedNames collector;
    MapIterator libraries;
    for (libraries.First(veri_file::GetLibraryTable()); MapItem *entry = libraries.Item(); libraries.Next()) {
        const VeriLibrary *library = static_cast<const VeriLibrary *>(entry->Value());
        MapIterator units;
        for (units.First(library ? library->GetModuleTable() : nullptr); MapItem *item = units.Item(); units.Next())
            collector.TraverseNode(static_cast<VeriModule *>(const_cast<void *>(item->Value())));
    }
    return collector.names;
}

// Units in library order, libraries in table order; the VHDL units after the Verilog ones.
void ListUnits()
{
    auto library_name = [](const VeriLibrary *library) {
        return std::string(library && library->GetName() ? library->GetName() : "");
    };
    MapIterator libraries;
    for (libraries.First(veri_file::GetLibraryTable()); MapItem *entry = libraries.Item(); libraries.Next()) {
        const VeriLibrary *library = static_cast<const VeriLibrary *>(entry->Value());
        if (IsBuiltInStdLibrary(library)) continue;  // the host's, not the user's
        MapIterator units;
        for (units.First(library ? library->GetModuleTable() : nullptr); MapItem *item = units.Item(); units.Next()) {
            VeriModule *unit = static_cast<VeriModule *>(const_cast<void *>(item->Value()));
            if (!unit) continue;
            NodeCounter counter;
            counter.TraverseNode(unit);
            const Array *ports = unit->GetPorts();
            fmt::print("unit {} {} library='{}' ports={} nodes={}\n", UnitKeyword(*unit), unit->Name() ? unit->Name() : "",
                       library_name(library), ports ? ports->Size() : 0u, counter.nodes);
        }
    }
    for (const VeriModule *top : ListedVerilogTops())
        fmt::print("top {} library='{}'\n", top->Name() ? top->Name() : "", library_name(top->GetLibrary()));
    std::fflush(stdout);
    ListVhdlUnits(VerilogInstantiatedNames());
}

std::vector<const VeriModule *> ListedVerilogTops()
{
    // A unit instantiated from the other language is no top either (names compared ignoring case).
    const std::unordered_set<std::string> vhdl_used = VhdlInstantiatedNames();
    veri_file::RegisterTopUnits();
    const Array *tops = veri_yacc::GetTopUnits();
    std::vector<const VeriModule *> listed;
    for (unsigned i = 0; tops && i < tops->Size(); i++) {
        const VeriModule *top = static_cast<const VeriModule *>(tops->At(i));
        if (top && !vhdl_used.count(Lowered(top->Name() ? top->Name() : ""))) listed.push_back(top);
    }
    return listed;
}

// The reader's libraries: the work library on the library list, so that units resolved into a
// user library (-y, -v, `uselib) still reach its packages by P::x as their imports do, and the
// command-line user library of the -y, -v and --libext options, present until a uselib
// directive replaces it.
void SetUpLibraries(const Options &options)
{
    veri_file::AddToLiblist(options.work.c_str());
    if (options.library_dirs.empty() && options.library_files.empty() && options.library_extensions.empty()) return;
    VeriUserLibrary *library = new VeriUserLibrary(0);
    veri_file::AddLibrary(library);
    VeriUserLibrary::SetCommandLine(library);
    for (const std::string &dir : options.library_dirs) library->AddUselibDir(dir.c_str());
    for (const std::string &file : options.library_files) library->AddUselibFile(file.c_str());
    for (const std::string &ext : options.library_extensions) library->AddUselibLibext(ext.c_str());
    VeriUserLibrary::SetPresent(library);
}

namespace {

// A file written in large pieces: the printer flushes at every line end, which here costs no
// system call; the text goes out when the buffer fills and at Close. Any failed write is kept
// and answered by Close.
class ChunkedFileBuf : public std::streambuf {
public:
    explicit ChunkedFileBuf(const std::string &path) : _file(std::fopen(path.c_str(), "wb"))
    {
        setp(_buffer, _buffer + sizeof _buffer);
    }
    ~ChunkedFileBuf() override
    {
        if (_file) std::fclose(_file);
    }
    bool IsOpen() const { return _file != nullptr; }
    // Writes what is left and closes the file; answers whether every write succeeded.
    bool Close()
    {
        if (!_file) return false;
        Drain();
        _ok = std::fclose(_file) == 0 && _ok;
        _file = nullptr;
        return _ok;
    }

protected:
    int sync() override { return 0; }
    int_type overflow(int_type c) override
    {
        Drain();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }

private:
    void Drain()
    {
        const size_t size = static_cast<size_t>(pptr() - pbase());
        if (size && std::fwrite(pbase(), 1, size, _file) != size) _ok = false;
        setp(_buffer, _buffer + sizeof _buffer);
    }
    std::FILE *_file;
    bool _ok = true;
    char _buffer[1 << 16];
};

}  // namespace

namespace {

// The libraries the run analysed into, in a stable order: those of the given files in the order
// they first appear, the work library, then the library of the discovered files. Only those
// holding units.
std::vector<std::string> PrintedLibraries(const Options &options)
{
    std::vector<std::string> names;
    const auto add = [&](const std::string &name) {
        if (std::find(names.begin(), names.end(), name) != names.end()) return;
        const VeriLibrary *verilog = veri_file::GetLibrary(name.c_str());
        const VhdlLibrary *vhdl = vhdl_file::GetLibrary(name.c_str(), 0);
        const Map *modules = verilog ? verilog->GetModuleTable() : nullptr;
        if ((modules && modules->Size()) || (vhdl && vhdl->NumOfPrimUnits())) names.push_back(name);
    };
    for (size_t i = 0; i < options.files.size(); i++) add(LibraryOfFile(options, i));
    add(options.work);
    if (!options.discover_dirs.empty()) add("mervel_work");
    return names;
}

}  // namespace

// Prints the libraries the run analysed into to the file as it goes, or to standard output after
// the messages of the printing; answers false when the file cannot be written or the printing
// reported an error (a node too deep to print is left out). Each library prints its Verilog
// units, then its VHDL units in the order they were analysed; when there are several, a comment
// naming the library comes first.
bool PrintWorkLibrary(const Options &options)
{
    const unsigned errors_before = MessagePrinter::TotalErrorCount();
    VeriTreeNode::ResetPrinterState();
    // After static elaboration the print is the elaborated design.
    auto print = [&](std::ostream &out) {
        if (HasElaboratedDesign()) {
            PrintElaboratedDesign(out, options.work);
            return;
        }
        const std::vector<std::string> names = PrintedLibraries(options);
        for (const std::string &name : names) {
            const VeriLibrary *verilog = veri_file::GetLibrary(name.c_str());
            const Map *modules = verilog ? verilog->GetModuleTable() : nullptr;
            if (modules && modules->Size()) {
                if (names.size() > 1) out << "// library " << name << "\n";
                verilog->PrettyPrint(out, 0);
            }
            const VhdlLibrary *vhdl = vhdl_file::GetLibrary(name.c_str(), 0);
            if (vhdl && vhdl->NumOfPrimUnits()) {
                if (names.size() > 1) out << "-- library " << name << "\n";
                vhdl->PrettyPrint(out, 0);
            }
        }
    };
    if (options.print_file == "-") {
        std::ostringstream text;
        print(text);
        fmt::print("{}", text.view());
        std::fflush(stdout);
        return MessagePrinter::TotalErrorCount() == errors_before;
    }
    ChunkedFileBuf buffer(options.print_file);
    std::ostream out(&buffer);
    // An unopened file still has the library printed, for the printer's own messages.
    std::ostringstream discarded;
    print(buffer.IsOpen() ? static_cast<std::ostream &>(out) : discarded);
    if (!buffer.Close() || !out) {
        fmt::print(stderr, "hdlx2: cannot write '{}'\n", options.print_file);
        return false;
    }
    return MessagePrinter::TotalErrorCount() == errors_before;
}

namespace {

// The path of a scope's variables below a unit: the names of the blocks on the way.
void ListRamCandidates(const VeriScope *scope, const std::string &path, unsigned depth)
{
    if (!scope || depth > 256) return;
    MapIterator ids;
    for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
        if (!id || !id->IsVar() || id->GetDeclaringScope() != scope) continue;
        if (id->IsMultiPortRamCandidate())
            fmt::print("{}.{}: multi-port RAM candidate\n", path, id->Name());
        else if (id->IsDualPortRamCandidate())
            fmt::print("{}.{}: dual-port RAM candidate\n", path, id->Name());
    }
    const Set *children = scope->GetChildren();
    for (unsigned i = 0; children && i < children->Size(); i++) {
        const VeriScope *child = static_cast<const VeriScope *>(children->GetAt(i));
        if (!child) continue;
        const VeriIdDef *owner = child->Owner();
        if (owner && owner->IsModuleId()) continue;  // a nested unit is listed on its own
        ListRamCandidates(child, owner && owner->Name() ? path + "." + owner->Name() : path, depth + 1);
    }
}

}  // namespace

// Runs the variable-usage pass over the work library's units in analysis order.
void RunVarUsage(const Options &options)
{
    VeriLibrary *library = veri_file::GetLibrary(options.work.c_str());
    if (!library) return;
    if (options.var_usage == 2)
        VeriNode::SetStaticElabMode();
    else
        VeriNode::SetRtlElabMode();
    std::vector<VeriModule *> units;
    MapIterator entries;
    for (entries.First(library->GetModuleTable()); MapItem *item = entries.Item(); entries.Next())
        if (VeriModule *unit = static_cast<VeriModule *>(const_cast<void *>(item->Value()))) units.push_back(unit);
    for (VeriModule *unit : units) unit->AnalyzeVarUsage();
    if (options.ram_candidates)
        for (VeriModule *unit : units) ListRamCandidates(unit->LocalScope(), unit->Name() ? unit->Name() : "", 0);
}

namespace {

// The host's analysis information when --macro-usage asks for the macro events, and the
// observer that records them there.
struct MacroUsage {
    BASEX_ANALYZE_INFO info{true};
    HDLX2_MACRO_CALLBACK_HANDLER handler{info.get_macro_usage()};
};

MacroUsage *s_macro_usage = nullptr;
// Set when what follows the analysis failed (an unknown top unit).
bool s_after_analysis_failed = false;

}  // namespace

// "macro PATH NAME EVENT..." per file and macro, in the record's order; the events in the
// order they were reported.
void PrintMacroUsage(const BASEX_MACRO_USAGE_MAP &usage)
{
    static const char *const states[] = {"defined", "cmdline", "undefined"};
    for (const auto &[path, macros] : usage) {
        for (const auto &[name, record] : macros) {
            std::string line = fmt::format("macro {} {}", path, name);
            auto reference = record.references.begin();
            for (const auto &[kind, number] : record.events) {
                if (kind == 0) {
                    line += fmt::format(" def@{}", number);
                } else if (kind == 2) {
                    line += fmt::format(" undef@{}", number);
                } else {
                    const int state = reference != record.references.end() ? reference->state : 2;
                    if (reference != record.references.end()) ++reference;
                    line += fmt::format(" ref@{}={}", number, states[state >= 0 && state <= 2 ? state : 2]);
                }
            }
            fmt::print("{}\n", line);
        }
    }
}

namespace {

// What follows the analysis of the files: the units still missing come from the user
// libraries, then the unit listing, the variable-usage pass and the macro events where asked for.
void AfterAnalysis(const Options &options)
{
    veri_file::ResolveUserLibraries();
    if (options.list_units) ListUnits();
    if (options.var_usage || options.ram_candidates) RunVarUsage(options);
    if (s_macro_usage) PrintMacroUsage(*s_macro_usage->info.get_macro_usage());
    if (options.elaborate_static && !ElaborateStaticKernelTops(options)) s_after_analysis_failed = true;
    if (options.param_values && !PrintParameterValues(options.tops, options.work)) s_after_analysis_failed = true;
}

// Every source file is read through the host's file layer.
void InstallStreamFactory()
{
    veri_file::RegisterStreamCallback(hdlx2_istream_new);
    hdl_file_sort::RegisterStreamCallback(hdlx2_istream_new);
    hdl_file_sort::SetStreamCallback(hdlx2_istream_new);
    file_sort_vhdl_lex::RegisterStreamCallback(hdlx2_istream_new);
    vhdl_file::RegisterInputStreamFactory(hdlx2_istream_new);
}

// Analyses every file, each its own compilation unit unless --mfcu puts them all in one;
// answers 1 when any error was reported.
int Analyze(const Options &options)
{
    MessagePrinter::SetConsoleOutput(1);
    // The reader resets the per-file error count for every file; the total is never reset.
    const unsigned errors_before = MessagePrinter::TotalErrorCount();
    bool failed = false;

    for (const std::string &dir : options.include_dirs) veri_file::AddIncludeDir(dir.c_str());
    for (const auto &[name, value] : options.macros)
        veri_file::DefineCmdLineMacro(name.c_str(), value.c_str(), nullptr);
    SetUpLibraries(options);
    if (AnyFileInSystemVerilog(options)) LoadStdPackage();
    if (NeedsVhdlStandardPackage(options)) LoadVhdlStandardPackage(VhdlDialectOfMode(options.vhdl_mode));
    if (NeedsVlTypesPackage(options)) LoadVlTypesPackage(VhdlDialectOfMode(options.vhdl_mode));
    for (size_t i = 0; i < options.files.size(); i++) {
        const std::string &file = options.files[i];
        const char *library = LibraryOfFile(options, i).c_str();
        const bool analysed =
            IsVhdlPath(file)
                ? vhdl_file::Analyze(file.c_str(), library, VhdlDialectOfMode(options.vhdl_mode))
                : veri_file::Analyze(file.c_str(), VerilogModeOfPath(options, file), library, options.one_unit ? 0 : 1);
        if (!analysed) failed = true;
    }
    veri_file::EndCompilationUnit();
    AfterAnalysis(options);

    if (MessagePrinter::TotalErrorCount() != errors_before || options.failed_already || s_after_analysis_failed)
        failed = true;
    if (!options.print_file.empty() && !PrintWorkLibrary(options)) failed = true;
    const int status = failed ? kExitErrors : kExitClean;
    EndKeepingTrees(status);
    veri_file::Reset();
    vhdl_file::Reset();
    return status;
}

// The parser name of every token code (VhdlTokens.def).
const char *VhdlTokenName(int code)
{
    static const struct {
        int code;
        const char *name;
    } names[] = {
#define VHDL_TOKEN(enumerator, code, parser_name, text) {code, parser_name},
#include "VhdlTokens.def"
#undef VHDL_TOKEN
    };
    for (const auto &entry : names)
        if (entry.code == code) return entry.name;
    return "?";
}

// One line of --vhdl-tokens: "L1:C1-L2:C2 CODE NAME[ VALUE]".
void PrintVhdlToken(void * /*context*/, int code, VhdlTokenValue *value, const VhdlTokenLocation &at)
{
    std::string text = fmt::format("{}:{}-{}:{} {} {}", at.first_line, at.first_column, at.last_line,
                                   at.last_column, code, VhdlTokenName(code));
    if (code == VHDL_INTEGER) {
        text += fmt::format(" {}", (uint64_t)value->ival);
    } else if (code == VHDL_REAL) {
        char real[64];
        std::snprintf(real, sizeof real, "%.17g", value->dval);
        text += fmt::format(" {}", real);
    } else if (vhdl_lex::HasStringValue(code)) {
        text += fmt::format(" {}", value->str);
        Strings::free(value->str);
    }
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Prints the tokens of every VHDL file, scanned as analysis would scan it.
int PrintVhdlTokens(const Options &options)
{
    MessagePrinter::SetConsoleOutput(1);
    const unsigned errors_before = MessagePrinter::TotalErrorCount();
    for (size_t i = 0; i < options.files.size(); i++) {
        const std::string &file = options.files[i];
        if (!IsVhdlPath(file)) continue;
        vhdl_file::ScanTokens(file.c_str(), LibraryOfFile(options, i).c_str(), VhdlDialectOfMode(options.vhdl_mode),
                              PrintVhdlToken, nullptr);
        std::fflush(stdout);
    }
    const int status = MessagePrinter::TotalErrorCount() != errors_before ? kExitErrors : kExitClean;
    vhdl_file::Reset();
    return status;
}

}  // namespace

namespace {

int UsageError(const std::string &error)
{
    fmt::print(stderr, "hdlx2: {}\n{}Try 'hdlx2 --help' for more information.\n", error, kUsageLine);
    return kExitUsage;
}

// The kernel's road takes the -D macros itself: NAME[=VALUE], NAME an identifier.
std::string TakeKernelMacros(Options &options)
{
    // --top names the units --param-values and --elaborate-static work on; otherwise it is the
    // host road's top.
    const bool tops_used = options.param_values || options.elaborate_static;
    if (options.entities || (!options.top.empty() && !tops_used) || !options.parameters.empty() ||
        !options.port_xml.empty() || options.host_form)
        return "options '--entities', '--top', '-G', '--port-xml' and '--host-messages' need the host's road (no "
               "--kernel, --print-order or --vhdl-tokens)";
    if (options.elaborate) return "option '--elaborate' needs the host's road (no --kernel, --print-order or --vhdl-tokens)";
    for (const std::string &text : options.macro_texts) {
        const std::string::size_type eq = text.find('=');
        const std::string name = text.substr(0, eq);
        if (!IsIdentifier(name)) return fmt::format("bad macro name '{}'", name);
        options.macros.emplace_back(name, eq == std::string::npos ? std::string() : text.substr(eq + 1));
    }
    return {};
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> words;
    std::string error = ExpandCommandLine(argc, argv, words);
    if (!error.empty()) return UsageError(error);
    std::vector<char *> args{argv[0]};
    for (std::string &word : words) args.push_back(word.data());
    args.push_back(nullptr);
    Options options;
    error = ParseCommandLine(static_cast<int>(args.size()) - 1, args.data(), options);
    if (!error.empty()) return UsageError(error);
    if (options.help) {
        fmt::print("{}", UsageText());
        return kExitClean;
    }
    // The print on standard output is read back as text: the diagnostics go apart.
    if (options.print_file == "-") {
        MessagePrinter::SetConsoleToStandardError(1);
        msg_print_all_to_stderr(true);
    }
    error = CheckPaths(options);
    if (!error.empty()) return UsageError(error);
    const bool kernel_road = options.kernel || options.vhdl_tokens || options.print_only;
    error = kernel_road ? TakeKernelMacros(options) : CheckHostRoad(options);
    if (!error.empty()) return UsageError(error);
    error = host_apply_options();
    if (!error.empty()) return UsageError(error);
    hdlx2_install_exception_handlers();  // --eh turned the host's handling on after load
    // The users of this program read the kernel's own messages unless they ask for the host's.
    hdlx2_set_kernel_message_form(!options.host_form);
    if (options.host_messages.Any()) {
        RunHostMessages(options.host_messages);
        if (options.files.empty()) return kExitClean;
    }
    // A predefined name is refused with the reader's warning.
    for (const auto &[name, value] : options.vhdl_conds) vhdl_file::DefineCondAnalysisId(name.c_str(), value.c_str());
    if (!options.port_xml.empty()) return RunPortXml(options);
    if (!kernel_road) return RunAsHost(options);

    InstallStreamFactory();
    std::unique_ptr<MacroUsage> macro_usage;
    if (options.macro_usage) {
        macro_usage = std::make_unique<MacroUsage>();
        veri_file::RegisterMacroCallBackHandler(&macro_usage->handler);
        s_macro_usage = macro_usage.get();
    }
    for (const auto &[name, value] : options.settings) RuntimeVariables::SetInt(name.c_str(), value);
    for (const auto &[name, text] : options.string_settings) RuntimeVariables::SetString(name.c_str(), text.c_str());
    ApplyMessageTypes(options);
    if (options.vhdl_tokens) return PrintVhdlTokens(options);
    if (options.sort || options.print_only || !options.discover_dirs.empty()) {
        if (!options.print_file.empty())
            return UsageError("option '--print' does not combine with --sort, --print-order or --discover");
        // The files come in dependency order; the rest is as for files given in order.
        SetUpLibraries(options);
        const int status = RunOrdered(options, [&options]() { AfterAnalysis(options); });
        return status == kExitClean && s_after_analysis_failed ? kExitErrors : status;
    }
    return Analyze(options);
}
