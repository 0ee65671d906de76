// The host program's use of the source-file ordering: the files are registered (each
// scanned for what it declares and uses), library directories supply files for missing
// units, and the files are analysed, or only printed, in dependency order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "veri_file.h"

// The ordering's VHDL file modes.
constexpr unsigned kOrderVhdl87 = 8;
constexpr unsigned kOrderVhdl93 = 9;
constexpr unsigned kOrderVhdl2000 = 10;
constexpr unsigned kOrderVhdl2008 = 11;
constexpr unsigned kOrderVhdl2019 = 12;
constexpr unsigned kOrderVhdl93Psl = 13;

// What the host program's command line gives: the reader's Verilog mode (VERILOG_95 to
// VERILOG_AMS; the ordering's own mode is one more), the ordering's VHDL mode, the files and
// the library directories.
struct OrderRequest {
    unsigned mode = VERILOG_2K;
    bool mode_given = false;  // -m given: every Verilog file in that mode, whatever its extension
    unsigned vhdl_mode = kOrderVhdl93;
    std::string work = "work";
    std::vector<std::string> include_dirs;
    std::vector<std::pair<std::string, std::string>> macros;  // name, value
    std::vector<std::string> files;
    std::vector<std::string> discover_dirs;
    bool print_only = false;
    bool one_unit = false;  // --mfcu: the Verilog files of a library share one compilation unit
    bool failed_already = false;  // an error was reported before the run (it fails the run too)
};

// Whether the file is VHDL (.vhd or .vhdl); any other file is Verilog.
bool IsVhdlPath(std::string_view path);

// The VHDL reader's dialect of an ordering VHDL mode: 87 is 1, 93 0, 2000 2, 2008 3, 2019 4,
// 93 with PSL 6 (which the reader reads as 93).
int VhdlDialectOfMode(unsigned vhdl_mode);

// The reader's mode of a Verilog file: the -m mode when given, else by the file's extension
// (.sv, .svh and .svp SystemVerilog, .vams and .va Verilog-AMS, any other Verilog 2001).
unsigned VerilogModeOfPath(const OrderRequest &request, std::string_view path);

// Whether any Verilog file of the request is read in a SystemVerilog mode.
bool AnyFileInSystemVerilog(const OrderRequest &request);

// Orders the files and analyses them (or prints the order); answers the exit status: 0
// when no error was reported, 1 when one was. after_analysis, when given, runs once every
// file is analysed, before the libraries are cleared (its errors count too).
int RunOrdered(const OrderRequest &request, const std::function<void()> &after_analysis = {});

// Ends the process with the trees in place: its memory goes back to the system whole, and
// taking the trees apart node by node would only cost time. Sanitizer builds, whose
// allocations are all tracked, return instead, so that the caller frees everything and the
// leak check sees what is left.
void EndKeepingTrees(int status);
