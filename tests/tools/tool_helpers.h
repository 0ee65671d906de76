// Test helpers of the host program: run the hdlx2 binary (or a shell command line) with
// standard output and standard error caught apart.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

struct ToolRun {
    int status = -1;  // exit status, -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs the program with args: the host's road, as a user runs it.
ToolRun RunTool(const std::vector<std::string> &args);
// Runs the program with --kernel and args: the kernel's readers alone, for tests that pin the
// kernel's own behaviour (its severities, the given order, AMS mode).
ToolRun RunKernel(const std::vector<std::string> &args);
// hdlx2 --elaborate --top top [extra] [-o output] source.
ToolRun RunElaborate(const std::string &source, const std::string &top, const std::string &output,
                     const std::vector<std::string> &extra = {});
// The names of the ports of an ANSI port list ("input [3:0] a, output y": a, y).
std::vector<std::string> AnsiPortNames(const std::string &ports);
// A written netlist with its top (of the ANSI port list) under a wrapper whose output y is
// the netlist's y with bit 0 flipped where the parity of input a is 1: a mutant to refuse.
// How many times part occurs in text, occurrences not overlapping.
size_t CountOf(const std::string &text, const std::string &part);
std::string ParityMutant(const std::string &top, const std::string &port_list, const std::string &netlist);
// Written netlists in one text: the top module of netlist i (named tops[i]) renamed
// tops[i] + "_gate", every other module kept once.
std::string RenamedGateModules(const std::vector<std::string> &tops, const std::vector<std::string> &netlists);
// Runs a command line through /bin/sh.
ToolRun RunShell(const std::string &command);
// The program call as text, for traces.
std::string Show(const std::vector<std::string> &args);
bool HasLine(const std::string &text, const std::string &line);
// The text with the " nodes=N" counts of its unit lines cut off.
std::string WithoutNodeCounts(const std::string &text);
// The path of the program.
std::string ToolPath();
// Processor seconds of the finished child processes so far (the runs of the program), which
// load on the machine does not stretch as it stretches the wall clock.
double ChildProcessorSeconds();
// Whether GHDL, the judge of the VHDL tests, is installed.
bool HaveGhdl();
// The directory of GHDL's library sources (its std and ieee directories), empty when the
// package ghdl-common is not installed.
std::string GhdlSourceDir();
// Calls job(i) once for each i below count, on up to `workers` threads (at least one, at most
// the machine's cores). Jobs must write only their own results.
void RunOnThreads(size_t count, unsigned workers, const std::function<void(size_t)> &job);
// For each proof, whether Yosys refuses it with its gate replaced by mutant(i, gate text):
// each mutant proven alone in a directory of its own, on up to four threads.
struct EquivCase;
class ToolDir;
// A design of an elaboration proof: its source (top "top"), the reference in the Verilog the
// judge reads, registers proven by induction.
struct ProofDesign {
    std::string name;
    std::string source;
    std::string reference;
    bool has_state = false;
    // Options of the elaboration besides --elaborate --top top -o.
    std::vector<std::string> options = {};
    // A design with state whose registers the netlist may encode differently: proven over
    // 20 cycles from the first, in which this input holds this value ("rst_n 0").
    std::string first_cycle = "";
    // The source's file extension: a .sv file is read as SystemVerilog whatever -m says.
    std::string extension = ".sv";
};
// Writes every design into the directory as NAME.sv (or its own extension) with its
// reference NAME_gold.sv, elaborates each into NAME_net.v (on four threads), expects each
// run to succeed without an error, and proves every netlist equal to its reference in one
// Yosys run; the proofs made.
// extra: more arguments of every elaboration.
std::vector<EquivCase> ElaborateAndProve(const ToolDir &dir, const std::vector<ProofDesign> &designs,
                                         const std::vector<std::string> &extra = {});
std::vector<int> MutantsRefused(const std::vector<EquivCase> &proofs,
                                const std::function<std::string(size_t, const std::string &)> &mutant);
// A design that is one module of a shared source: its name, its ANSI port list (an input a
// and an output y), whether it holds state, its body and the body of its reference.
struct ModuleDesign {
    const char *name;
    const char *ports;
    bool has_state;
    const char *body;
    const char *reference;
};
// The text of a module of that port list and body.
std::string ModuleText(const char *name, const char *ports, const char *body);
// Writes every design as a module of one source file and its reference as a module of one
// reference file, elaborates each top, proves every netlist equal to its reference in one
// Yosys run (bounded, from initial values, for designs with state) and expects a parity
// mutant of each refuted.
void ExpectModulesProvenAndMutantsRefused(const ModuleDesign *designs, size_t count);
// A change of a design's reference that a proof must refute: `from` replaced by `to`.
struct ReferenceChange {
    std::string from;
    std::string to;
};
// Proves every design as ElaborateAndProve does (in a directory of its own), then expects
// each reference, changed as given (changes[i] for designs[i]), to be refuted against the
// same netlist.
void ExpectProvenAndChangesRefuted(const std::vector<ProofDesign> &designs, const std::vector<ReferenceChange> &changes);
// A new empty file in the test's temporary directory, named after the stem.
std::string TempPath(const char *stem);
// Writes the text to the file.
void WriteText(const std::string &path, const std::string &text);
// The "param NAME ..." lines of `--param-values` output by parameter name.
std::map<std::string, std::string> ParamLines(const std::string &text);

// A test of the program over files it writes into a directory of its own, removed afterwards.
// Static elaboration of a source written into the directory as NAME.sv, top "top", with the
// options: the run, the print (NAME_print.sv) and the messages (standard output and error, the
// source's path shown as "F").
struct StaticElaborated {
    ToolRun run;
    std::string print;
    std::string messages;
};
StaticElaborated ElaborateStatically(const ToolDir &dir, const std::string &name, const std::string &source,
                                     const std::vector<std::string> &options = {});

// The numbered lines (those starting with a digit) of a Verilator `--binary` run of the design,
// written into the directory as STEM.sv with a self-driving top "top"; empty on failure, with
// the build's output in *log.
std::string VerilatorLines(const ToolDir &dir, const std::string &stem, const std::string &design, std::string *log);

class ToolDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the file (bytes as given) under the directory; answers its path.
    std::string Write(const std::string &name, const std::string &text);

    std::string dir;
};

// The "node" lines of a --hier run, in order.
std::vector<std::string> HierNodeLines(const std::string &out);
// Lines joined, each ending in a line break.
std::string JoinLines(const std::vector<std::string> &lines);
// Node lines with every shared entry replaced by the subtree of its first path (and
// without the shared= field): the tree as if nothing were folded.
std::vector<std::string> UnfoldHierNodes(const std::vector<std::string> &lines);
// The text under each "=== NAME" line of an output, by NAME (what comes before the first
// such line under "").
std::map<std::string, std::string> OutputSections(const std::string &out);
// Writes the source as name in the directory and runs --hier with the arguments on it.
ToolRun RunHier(const ToolDir &dir, const std::string &name, const std::string &source, const std::vector<std::string> &args);
