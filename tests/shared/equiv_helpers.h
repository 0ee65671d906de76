// The outside-tool harness that tests of several areas share: a temporary directory per
// run, Icarus compiles and simulations, a Yosys hierarchy check and Yosys equivalence proofs
// of two Verilog forms of one design.
#ifndef HDLX2_TEST_SHARED_EQUIV_HELPERS_H
#define HDLX2_TEST_SHARED_EQUIV_HELPERS_H

#include <string>
#include <vector>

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

std::string ReadFile(const std::string &path);
bool WriteFile(const std::string &path, const std::string &text);

// Runs a shell command in dir; the output (stdout and stderr) goes to *log.
int RunTool(const std::string &dir, const std::string &command, std::string *log);
// Whether the program is on the search path.
bool HasProgram(const std::string &program);
bool IcarusCompiles(const ToolDir &dir, const std::vector<std::string> &files, std::string *log);
bool YosysHierarchyOk(const ToolDir &dir, const std::string &file, const std::string &top, std::string *log);
// Simulates the files with Icarus; true when vvp runs and its output has no "FAIL".
bool IcarusSimulates(const ToolDir &dir, const std::vector<std::string> &files, std::string *log);

// One equivalence proof: gold and gate files, both with top module top. steps 0 proves
// combinationally; otherwise a bounded check of that many cycles from the initial state,
// or with induction a temporal induction of at most that many steps.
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
    // The files are SystemVerilog.
    bool sv = false;
    // Sequential: proven for every reachable state (sat -tempinduct) instead of bounded.
    bool induction = false;
    // Sequential, with induction: the registers of the two sides correspond by name, and the
    // proof is structural (signals matched by name, each proven by induction) instead of a miter.
    bool registers_by_name = false;
    // Parameter values of the gold top ("-set N 3", given to chparam) and the gate's top
    // module when it is named otherwise (a cell named after its parameter values).
    std::string gold_chparam = "";
    std::string gate_top = "";
    // Sequential, bounded: an input held at a value in the first cycle, which is not
    // compared ("rst_n 0"; empty: none), so that both sides start from their reset state
    // even when they encode it differently.
    std::string first_cycle = "";
};
// Proves every case in one Yosys run; false (with the log) when any case fails.
bool ProveEquivalent(const ToolDir &dir, const std::vector<EquivCase> &cases, std::string *log);

#endif
