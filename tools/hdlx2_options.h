// What hdlx2's command line asks for, and the pieces of the program that both of its roads
// use: the analysis as the host's analyser does it (hdlx2_host_road.cpp), and the kernel's
// readers alone (--kernel, hdlx2.cpp).
#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "basex.h"
#include "hdlx2_host_messages.h"
#include "hdlx2_order.h"

class VeriModule;

struct Options : OrderRequest {
    bool sort = false;
    bool help = false;
    bool list_units = false;
    bool kernel = false;  // --kernel: the readers alone, in the given order, kernel severities
    bool host_form = false;  // --host-messages: kernel messages translated (the host's road does)
    std::string message_level;  // --message-level: "low", "medium" or "high"; empty when not given
    // The command-line user library: directories, library files and file extensions.
    std::vector<std::string> library_dirs;
    std::vector<std::string> library_files;
    std::vector<std::string> library_extensions;
    std::string print_file;  // --print: where the work library's text goes ("-": stdout)
    std::vector<std::pair<std::string, unsigned>> settings;  // --set NAME=VALUE, in order
    std::vector<std::pair<std::string, std::string>> string_settings;  // --set NAME=TEXT of string variables
    // --message-type ID=error|warning|info: the type of a kernel message id, in order
    std::vector<std::pair<std::string, unsigned>> message_types;
    unsigned var_usage = 0;        // --var-usage: 1 RTL-elaboration mode, 2 static (=static)
    bool ram_candidates = false;   // --ram-candidates: list the RAM candidates after the pass
    bool vhdl_tokens = false;      // --vhdl-tokens: print the tokens of the VHDL files instead
    bool macro_usage = false;      // --macro-usage: print the reader's macro events
    std::vector<std::string> macro_texts;  // -D as written
    std::string mode_name;         // -m as written
    std::string vhdl_std_name;     // --vhdl-std as written
    std::string top;               // --top: the last one given, the host road's top
    std::vector<std::string> tops; // every --top, in order
    bool elaborate = false;        // --elaborate: RTL-elaborate the tops
    bool stats = false;            // --stats: count the cells of each netlist elaborated
    bool hier = false;             // --hier: print the instance tree
    std::string save_tree;         // --save-tree FILE: write the hierarchy tree once built
    std::string restore_tree;      // --restore-tree FILE: read the hierarchy tree instead of building it
    std::string output;            // -o FILE: where the netlists go
    bool param_values = false;     // --param-values: print the parameter values of the --top units
    bool elaborate_static = false; // --elaborate-static: statically elaborate the --top units
    std::vector<std::pair<std::string, std::string>> parameters;  // -G NAME=VALUE, in order
    bool entities = false;         // --entities
    std::string port_xml;          // --port-xml FILE
    HostMessageOptions host_messages;  // --post-host-message, --arg, --list-host-messages
    // --vhdl-cond NAME=VALUE: VHDL conditional-analysis identifiers, in order (VHDL text values)
    std::vector<std::pair<std::string, std::string>> vhdl_conds;
    std::vector<std::string> works;  // every -w, in order
    std::vector<size_t> file_works;  // per file: the number of -w before it
};

// Gives the kernel message ids of --message-type their types (a later one wins).
void ApplyMessageTypes(const Options &options);

// ---- Outputs after the analysis (hdlx2.cpp) ----
// "unit KIND NAME library='LIB' ports=P nodes=N" per Verilog unit, then "top NAME library='LIB'";
// then the VHDL units and tops (hdlx2_vhdl_list.h).
void ListUnits();
// The Verilog tops the listing shows: the registered tops no VHDL unit instantiates.
std::vector<const VeriModule *> ListedVerilogTops();
// The names the Verilog modules instantiate, lower-cased.
std::unordered_set<std::string> VerilogInstantiatedNames();
// The reader's libraries: the work library on the library list and the command-line user
// library of -y, -v and --libext.
void SetUpLibraries(const Options &options);
bool PrintWorkLibrary(const Options &options);
void RunVarUsage(const Options &options);
void PrintMacroUsage(const BASEX_MACRO_USAGE_MAP &usage);

// ---- The host's road (hdlx2_host_road.cpp) ----
// Usage errors of options the road does not take; empty when there are none.
std::string CheckHostRoad(const Options &options);
// --elaborate-static on the kernel's road: the Verilog tops through the Verilog elaborator,
// the VHDL tops (a --top naming no Verilog unit) through the VHDL reader.
bool ElaborateStaticKernelTops(const Options &options);
// Analyses the files as the host does; answers the exit status.
int RunAsHost(const Options &options);
// Writes the port-interface XML of the files; answers the exit status.
int RunPortXml(const Options &options);
