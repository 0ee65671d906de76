// Shared test harness for written netlists: builds small user netlists, writes them with
// the Verilog writer into a fresh temporary directory, compiles them with Icarus,
// checks them with Yosys and proves two written forms equivalent with a Yosys miter.
#ifndef HDLX2_TEST_EQUIV_HELPERS_H
#define HDLX2_TEST_EQUIV_HELPERS_H

#include <string>
#include <vector>

class Array;
class Net;
class Netlist;

// A fresh temporary directory, removed with its contents by the destructor.
class ToolDir {
public:
    ToolDir();
    ~ToolDir();
    ToolDir(const ToolDir &) = delete;
    ToolDir &operator=(const ToolDir &) = delete;
    const std::string &Path() const { return _path; }
    std::string File(const std::string &name) const { return _path + "/" + name; }

private:
    std::string _path;
};

// Resets the netlist database, the runtime variables and the message printer.
void ResetDatabaseForTest();

// A new user netlist named name (cell and view) in the library "work".
Netlist *NewUserNetlist(const char *name);
// A port bus of width ports with one net each; the nets most significant first (owned by
// the caller as an Array). direction: 1 input, 2 output.
Array *AddBusPorts(Netlist *netlist, const char *name, unsigned width, unsigned direction);
// One scalar port with its net.
Net *AddScalarPort(Netlist *netlist, const char *name, unsigned direction);

// Writes the netlist (and what it instantiates) with full simulation on or off.
bool WriteVerilog(Netlist *top, const std::string &path, unsigned full_simulation);
std::string ReadFile(const std::string &path);
bool WriteFile(const std::string &path, const std::string &text);

// Runs a shell command in dir; the output (stdout and stderr) goes to *log.
int RunTool(const std::string &dir, const std::string &command, std::string *log);
bool IcarusCompiles(const ToolDir &dir, const std::vector<std::string> &files, std::string *log);
bool YosysHierarchyOk(const ToolDir &dir, const std::string &file, const std::string &top, std::string *log);
// Simulates the files with Icarus; true when vvp runs and its output has no "FAIL".
bool IcarusSimulates(const ToolDir &dir, const std::vector<std::string> &files, std::string *log);

// One equivalence proof: gold and gate files, both with top module top. steps 0 proves
// combinationally; otherwise a bounded check of that many cycles from the zero state.
struct EquivCase {
    std::string name;
    std::string gold;
    std::string gate;
    std::string top;
    unsigned steps = 0;
    // An X on either side is a difference (for netlists without X sources).
    bool strict_x = false;
    // Sequential: the registers start undefined instead of zero (an X in gold still matches).
    bool init_undef = false;
};
// Proves every case in one Yosys run; false (with the log) when any case fails.
bool ProveEquivalent(const ToolDir &dir, const std::vector<EquivCase> &cases, std::string *log);

// Exhaustive simulation: every input combination of top (at most 16 input bits) is
// applied to gold and to gate, and the printed outputs must agree.
bool SimulationEqual(const ToolDir &dir, Netlist *top, const std::string &gold, const std::string &gate,
                     std::string *log);

#endif
