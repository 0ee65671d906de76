/*
 * Runs the host program and shell commands as child processes for the tests, and builds
 * equivalence checks and output parsers on top of that. The runs started here go through Spawn,
 * which sends the two output streams to temporary files and hands back their text with the exit
 * status. The proof helpers write designs into a ToolDir, elaborate them on a few threads, and
 * pass the resulting netlists with their references to ProveEquivalent. They then repeat the
 * proofs with one side altered, so that a proof that would accept anything shows up as a test
 * failure. MutantsRefused reads the files of the earlier proofs, so their directory has to outlive
 * it.
 */
#include "tool_helpers.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "test_tmpdir.h"

// POSIX leaves the declaration of environ to the program; Spawn passes it on so that children
// inherit the test's environment.
extern char **environ;

// mkstemp fills in the XXXXXX and creates the file, which stays behind empty after the close.
// Spawn relies on that: it opens these paths without O_CREAT.
std::string TempPath(const char *stem)
{
    // In this process's own directory (removed at exit), so that nothing outlives the test run
    // even when it was not given a private temporary directory.
    const std::string &dir = hdlx2_test::ProcessTempDir();
    std::string path = (dir.empty() ? hdlx2_test::TempRoot() : dir) + "/hdlx2_" + stem + "_XXXXXX";
    int fd = mkstemp(path.data());
    if (fd >= 0) close(fd);
    return path;
}

void WriteText(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Keys each "param " line by its second word and keeps the whole line as the value: "param WIDTH
// 8" is stored under "WIDTH". When a name occurs twice, the later line wins.
std::map<std::string, std::string> ParamLines(const std::string &text)
{
    std::map<std::string, std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("param ", 0) != 0) continue;
        const std::string::size_type end = line.find(' ', 6);
        lines[line.substr(6, end == std::string::npos ? std::string::npos : end - 6)] = line;
    }
    return lines;
}

namespace {

std::string ReadAndRemove(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    unlink(path.c_str());
    return text.str();
}

// Files rather than pipes take the output, so the child can be waited for before anything is read:
// it cannot block on a full pipe, however much it prints. The file names come from TempPath, so
// runs on several threads do not share them.
ToolRun Spawn(const std::string &program, std::vector<std::string> args)
{
    std::string out_path = TempPath("out");
    std::string err_path = TempPath("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_TRUNC, 0);
    // The pointers lead into the strings of args, which is therefore taken by value and must stay
    // unchanged until the spawn. The null entry ends the array.
    std::vector<char *> argv;
    for (std::string &arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    ToolRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int wait_status = 0;
        // Only a normal exit sets the status. After a failed spawn or a death by signal,
        // run.status keeps the value ToolRun starts with.
        if (waitpid(pid, &wait_status, 0) == pid && WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadAndRemove(out_path);
    run.err = ReadAndRemove(err_path);
    return run;
}

} // namespace

bool HaveGhdl() { return RunShell("ghdl --version > /dev/null 2>&1").status == 0; }

// Looks through the package's file list for the one path that ends in the tail, and cuts it after
// "/src", the 4 characters added back: "/usr/lib/ghdl/src/std/v08/standard.vhdl" gives
// "/usr/lib/ghdl/src". The result is empty when no line matches, as when dpkg or the package is
// absent.
std::string GhdlSourceDir()
{
    std::istringstream lines(RunShell("dpkg -L ghdl-common 2>/dev/null").out);
    const std::string tail = "/src/std/v08/standard.vhdl";
    for (std::string line; std::getline(lines, line);)
        if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            return line.substr(0, line.size() - tail.size() + 4);
    return "";
}

std::string ToolPath() { return HDLX2_TOOL; }

ToolRun RunTool(const std::vector<std::string> &args)
{
    std::vector<std::string> argv = {ToolPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    return Spawn(ToolPath(), argv);
}

ToolRun RunKernel(const std::vector<std::string> &args)
{
    std::vector<std::string> with = {"--kernel"};
    with.insert(with.end(), args.begin(), args.end());
    return RunTool(with);
}

ToolRun RunShell(const std::string &command) { return Spawn("/bin/sh", {"/bin/sh", "-c", command}); }

// User plus system time of the children that have ended and been waited for, summed since the
// process began. The cost of one run is the difference between a call before and a call after it,
// and runs on other threads in between are counted too.
double ChildProcessorSeconds()
{
    struct rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::string Show(const std::vector<std::string> &args)
{
    std::string shown = "hdlx2";
    for (const std::string &arg : args) shown += " '" + arg + "'";
    return shown;
}

// Compares whole lines, so a line that merely contains the wanted text does not count.
bool HasLine(const std::string &text, const std::string &line)
{
    std::istringstream in(text);
    for (std::string got; std::getline(in, got);)
        if (got == line) return true;
    return false;
}

// Cuts a " nodes=" field from "unit " lines only where it is the last field and nothing but digits
// follow: "unit top nodes=12" becomes "unit top". Other lines pass unchanged, and each line comes
// out with a newline even if the last one had none.
std::string WithoutNodeCounts(const std::string &text)
{
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::string::size_type nodes = line.rfind(" nodes=");
        if (line.rfind("unit ", 0) == 0 && nodes != std::string::npos &&
            line.find_first_not_of("0123456789", nodes + 7) == std::string::npos)
            line.erase(nodes);
        out += line + "\n";
    }
    return out;
}

// Each worker draws the next index from the shared counter until count is reached, so every index
// is run once but in no fixed order. Jobs run at the same time and should write only to their own
// slot. The joins come before the return, so a job may refer to the caller's locals.
void RunOnThreads(size_t count, unsigned workers, const std::function<void(size_t)> &job)
{
    // hardware_concurrency may return 0 when the number is unknown; the outer max still leaves one
    // worker.
    workers = std::max(1u, std::min(workers, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < count;) job(i);
    };
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; w++) pool.emplace_back(worker);
    for (std::thread &t : pool) t.join();
}

// Repeats each proof with its gate text passed through mutant, and gives 1 where ProveEquivalent
// returned false and 0 where it succeeded. The original gate files are read here, so they must
// still exist; they are not changed.
std::vector<int> MutantsRefused(const std::vector<EquivCase> &proofs,
                                const std::function<std::string(size_t, const std::string &)> &mutant)
{
    // Ints rather than bools: a vector<bool> packs its elements into shared words, and writes from
    // several threads to neighbouring elements would race.
    std::vector<int> refused(proofs.size(), 0);
    RunOnThreads(proofs.size(), 4, [&](size_t i) {
        // Each job has its own directory because all of them call their file mutant.v.
        ToolDir own;
        EquivCase proof = proofs[i];
        proof.gate = own.File("mutant.v");
        WriteFile(proof.gate, mutant(i, ReadFile(proofs[i].gate)));
        std::string log;
        refused[i] = !ProveEquivalent(own, {proof}, &log);
    });
    return refused;
}

// File names are built from the design names, so the names must differ within one call. The proofs
// returned point at files in dir and can be used again only while those exist. Failures are
// reported with EXPECT, since gtest's ASSERT macros need a function that returns void.
std::vector<EquivCase> ElaborateAndProve(const ToolDir &dir, const std::vector<ProofDesign> &designs,
                                         const std::vector<std::string> &extra)
{
    const size_t count = designs.size();
    std::vector<EquivCase> proofs(count);
    for (size_t i = 0; i < count; i++) {
        const ProofDesign &d = designs[i];
        EquivCase &proof = proofs[i];
        proof.name = d.name;
        proof.gold = dir.File(d.name + "_gold.sv");
        proof.gate = dir.File(d.name + "_net.v");
        proof.top = "top";
        proof.sv = true;
        // Only designs with state get a step count and strict x handling. Induction is used when
        // no first_cycle is given; a design that sets one is checked over the 20 steps without it.
        if (d.has_state) {
            proof.steps = 20;
            proof.induction = d.first_cycle.empty();
            proof.strict_x = true;
            proof.first_cycle = d.first_cycle;
        }
        EXPECT_TRUE(WriteFile(dir.File(d.name + d.extension), d.source));
        EXPECT_TRUE(WriteFile(proof.gold, d.reference));
    }
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        // The shared options come first and the design's own after them.
        std::vector<std::string> args = extra;
        args.insert(args.end(), designs[i].options.begin(), designs[i].options.end());
        runs[i] = RunElaborate(dir.File(designs[i].name + designs[i].extension), "top", proofs[i].gate, args);
    });
    // Results are checked here, after the threads have joined, so that messages appear in the
    // order of the designs.
    for (size_t i = 0; i < count; i++) {
        EXPECT_EQ(runs[i].status, 0) << designs[i].name << "\n" << runs[i].err << runs[i].out;
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << designs[i].name << runs[i].out;
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    return proofs;
}

std::string ModuleText(const char *name, const char *ports, const char *body)
{
    return std::string("module ") + name + "(" + ports + ");\n  " + body + "\nendmodule\n";
}

// Puts all modules into one source file and all references into another, then elaborates that
// source once for each module as top. Module names must therefore be distinct. Each pair has to be
// proven equal, and then each ParityMutant has to be refused, which needs ports named a and y.
void ExpectModulesProvenAndMutantsRefused(const ModuleDesign *designs, size_t count)
{
    ToolDir dir;
    std::string source, reference;
    for (size_t i = 0; i < count; i++) {
        source += ModuleText(designs[i].name, designs[i].ports, designs[i].body);
        reference += ModuleText(designs[i].name, designs[i].ports, designs[i].reference);
    }
    const std::string file = dir.File("designs.sv"), gold = dir.File("designs_reference.sv");
    WriteFile(file, source);
    WriteFile(gold, reference);
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        runs[i] = RunElaborate(file, designs[i].name, dir.File(std::string(designs[i].name) + "_net.v"));
    });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < count; i++) {
        const ModuleDesign &d = designs[i];
        // A fatal check: without a netlist from every module the proofs below would have nothing
        // to read.
        ASSERT_EQ(runs[i].status, 0) << d.name << "\n" << runs[i].err << runs[i].out;
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << d.name << runs[i].out;
        EquivCase proof;
        proof.name = d.name;
        proof.gold = gold;
        proof.gate = dir.File(std::string(d.name) + "_net.v");
        proof.top = d.name;
        proof.sv = true;
        // Words are registers on both sides: bounded, from their initial values.
        if (d.has_state) proof.steps = 8;
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    const std::vector<int> refused = MutantsRefused(proofs, [&](size_t i, const std::string &gate) {
        return ParityMutant(designs[i].name, designs[i].ports, gate);
    });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refused[i]) << "mutant of " << designs[i].name << " proven equal";
}

// Proves each design against its reference, then edits the reference by changes[i] and expects
// that proof to fail. The two lists go together by index.
void ExpectProvenAndChangesRefuted(const std::vector<ProofDesign> &designs, const std::vector<ReferenceChange> &changes)
{
    ASSERT_EQ(designs.size(), changes.size());
    // Checked before any work, because the replace further down runs on a worker thread, where the
    // exception from a text not found would end the whole test program.
    for (size_t i = 0; i < designs.size(); i++)
        ASSERT_NE(designs[i].reference.find(changes[i].from), std::string::npos) << designs[i].name;
    ToolDir dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    ASSERT_EQ(proofs.size(), designs.size());
    // The changed reference stands on the other side of the same proof.
    std::vector<EquivCase> changed = proofs;
    // MutantsRefused alters the gate side, so the swap puts the reference there and leaves the
    // netlist as gold.
    for (EquivCase &proof : changed) std::swap(proof.gold, proof.gate);
    const std::vector<int> refuted = MutantsRefused(changed, [&](size_t i, const std::string &model) {
        std::string text = model;
        // Only the first occurrence of the text is replaced.
        text.replace(text.find(changes[i].from), changes[i].from.size(), changes[i].to);
        return text;
    });
    for (size_t i = 0; i < refuted.size(); i++)
        EXPECT_TRUE(refuted[i]) << "changed reference of " << designs[i].name << " proven equal";
}

void ToolDirTest::SetUp()
{
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
    // directory.
    dir = hdlx2_test::MakeTempDir("hdlx2_tool");
    ASSERT_FALSE(dir.empty());
}

void ToolDirTest::TearDown() { hdlx2_test::RemoveTempDir(dir); }

std::string ToolDirTest::Write(const std::string &name, const std::string &text)
{
    const std::string path = dir + "/" + name;
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before a program is given its path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The extra options stand between the top and the source file, which comes last. An empty output
// leaves out -o.
ToolRun RunElaborate(const std::string &source, const std::string &top, const std::string &output,
                     const std::vector<std::string> &extra)
{
    std::vector<std::string> args = {"--elaborate", "--top", top};
    args.insert(args.end(), extra.begin(), extra.end());
    if (!output.empty()) args.insert(args.end(), {"-o", output});
    args.push_back(source);
    return RunTool(args);
}

// Splits at commas and takes the last word of each piece: "input [7:0] a, output logic y" gives a
// and y. The name must end its piece, so a dimension after the name or a comma inside a
// declaration does not fit.
std::vector<std::string> AnsiPortNames(const std::string &ports)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start < ports.size()) {
        size_t end = ports.find(',', start);
        if (end == std::string::npos) end = ports.size();
        std::string piece = ports.substr(start, end - start);
        while (!piece.empty() && piece.back() == ' ') piece.pop_back();
        names.push_back(piece.substr(piece.find_last_of(' ') + 1));
        start = end + 1;
    }
    return names;
}

// Counts occurrences that do not overlap: "aa" is found twice in "aaaa". The part must not be
// empty, or the search would never move on.
size_t CountOf(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) n++;
    return n;
}

// Renames the netlist's top to top_inner and adds a new top around it that drives y with inner_y ^
// ^a. The parity is one bit wide and is extended with zeros, so it flips only bit 0 of y, and only
// when a has an odd number of ones: 3'b100 changes y, 3'b110 does not. The result is empty if the
// netlist has no "module TOP (" with that exact spacing.
std::string ParityMutant(const std::string &top, const std::string &port_list, const std::string &netlist)
{
    std::string text = netlist;
    const std::string head = std::string("module ") + top + " (";
    const size_t at = text.find(head);
    if (at == std::string::npos) return {};
    text.replace(at, head.size(), std::string("module ") + top + "_inner (");
    std::string ports = port_list, connections;
    // The wrapper drives y with a continuous assignment, which plain Verilog does not allow on a
    // reg.
    for (const std::string &reg : {std::string("output reg "), std::string("output logic ")}) {
        const size_t r = ports.find(reg);
        if (r != std::string::npos) ports.replace(r, reg.size(), "output ");
    }
    // Ports are connected by name to themselves, except y, which goes to the wire the wrapper
    // alters.
    for (const std::string &port : AnsiPortNames(port_list))
        connections += (connections.empty() ? "." : ", .") + port + "(" + (port == "y" ? "inner_y" : port) + ")";
    text += std::string("module ") + top + "(" + ports + ");\n  wire [$bits(y)-1:0] inner_y;\n  " + top +
            "_inner inner(" + connections + ");\n  assign y = inner_y ^ ^a;\nendmodule\n";
    return text;
}

// Collects the modules of several netlists into one text, with each netlist's own top renamed to
// NAME_gate so that it can stand beside a module of the original name. Only the header is renamed,
// not instances. Text outside the modules is dropped.
std::string RenamedGateModules(const std::vector<std::string> &tops, const std::vector<std::string> &netlists)
{
    std::string text;
    std::vector<std::string> seen;
    for (size_t i = 0; i < netlists.size() && i < tops.size(); i++) {
        // The added newline lets a module on the very first line match "\nmodule " too.
        const std::string netlist = "\n" + netlists[i];
        for (size_t at = netlist.find("\nmodule "); at != std::string::npos; at = netlist.find("\nmodule ", at + 1)) {
            const size_t end = netlist.find("endmodule", at);
            if (end == std::string::npos) break;
            // The 9 is the length of "endmodule"; the 7 used below is that of "module ".
            std::string block = netlist.substr(at + 1, end + 9 - at - 1);
            const size_t name_end = block.find_first_of(" (", 7);
            const std::string name = block.substr(7, name_end - 7);
            if (name == tops[i]) {
                block.replace(7, name.size(), name + "_gate");
            } else {
                // A helper module that several netlists carry is kept once, from the first that
                // has it, since a second definition would clash.
                if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
                seen.push_back(name);
            }
            text += block + "\n";
        }
    }
    return text;
}

std::vector<std::string> HierNodeLines(const std::string &out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("node ", 0) == 0) lines.push_back(line);
    return lines;
}

std::string JoinLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) text += line + "\n";
    return text;
}

// Writes out in full the nodes that refer to an earlier one by " shared=PATH". Given "node
// top.u0.x k=1" and then "node top.u1 shared=top.u0", the result has "node top.u1" and "node
// top.u1.x k=1" after the first line. The node referred to must come earlier in the list, and each
// path must be followed by a space.
std::vector<std::string> UnfoldHierNodes(const std::vector<std::string> &lines)
{
    std::vector<std::pair<std::string, std::string>> out;  // path, rest of the line
    for (const std::string &line : lines) {
        const size_t path_end = line.find(' ', 5);
        const std::string path = line.substr(5, path_end - 5);
        std::string rest = line.substr(path_end);
        std::string first;
        const size_t shared = rest.find(" shared=");
        if (shared != std::string::npos) {
            const size_t end = rest.find(' ', shared + 1);
            first = rest.substr(shared + 8, end == std::string::npos ? std::string::npos : end - shared - 8);
            rest.erase(shared, end == std::string::npos ? std::string::npos : end - shared);
        }
        out.emplace_back(path, rest);
        if (first.empty()) continue;
        // The bound is fixed before copying, because the loop appends to the same list. Copies
        // made for earlier lines lie below it, so sharing inside shared parts is unfolded as well.
        const size_t known = out.size() - 1;
        for (size_t i = 0; i < known; i++) {
            const std::string &below = out[i].first;
            // The character after the prefix must start a new path element; otherwise top.u1 would
            // also take in top.u10.
            if (below.size() > first.size() && below.compare(0, first.size(), first) == 0 &&
                (below[first.size()] == '.' || below[first.size()] == '['))
                out.emplace_back(path + below.substr(first.size()), out[i].second);
        }
    }
    std::vector<std::string> result;
    for (const auto &[path, rest] : out) result.push_back("node " + path + rest);
    return result;
}

ToolRun RunHier(const ToolDir &dir, const std::string &name, const std::string &source, const std::vector<std::string> &args)
{
    const std::string file = dir.File(name);
    WriteText(file, source);
    std::vector<std::string> all = {"--hier"};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back(file);
    return RunTool(all);
}

// Groups lines under the latest "=== NAME" header. Lines before the first header go under the
// empty name, a repeated header adds to its earlier section, and a header with no lines after it
// gets no entry.
std::map<std::string, std::string> OutputSections(const std::string &out)
{
    std::map<std::string, std::string> sections;
    std::istringstream in(out);
    std::string current;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("=== ", 0) == 0) current = line.substr(4);
        else sections[current] += line + "\n";
    }
    return sections;
}

StaticElaborated ElaborateStatically(const ToolDir &dir, const std::string &name, const std::string &source,
                                     const std::vector<std::string> &options)
{
    const std::string path = dir.File(name + ".sv");
    const std::string printed = dir.File(name + "_print.sv");
    WriteFile(path, source);
    std::vector<std::string> args = {"-m", "sv2017"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"--elaborate-static", "--top", "top", "--print", printed, path});
    StaticElaborated result;
    result.run = RunTool(args);
    result.messages = result.run.out + result.run.err;
    // The source path lies in a directory that changes from run to run; writing F in its place
    // lets tests compare messages as fixed text.
    for (std::string::size_type at; (at = result.messages.find(path)) != std::string::npos;) result.messages.replace(at, path.size(), "F");
    result.print = ReadFile(printed);
    return result;
}

// Builds the design with Verilator and returns those lines of the simulation's output that begin
// with a digit. On failure the result is empty and log, which must not be null, receives the
// output and the build log.
std::string VerilatorLines(const ToolDir &dir, const std::string &stem, const std::string &design, std::string *log)
{
    WriteFile(dir.File(stem + ".sv"), design);
    std::string out;
    // The names are relative, so the command has to run in dir. Each stem has its own object
    // directory, which keeps designs in one dir apart. The pipeline's status is that of grep, so a
    // simulation that prints no line beginning with a digit counts as a failure.
    const std::string command = "verilator --binary -Wno-fatal --top-module top -Mdir " + stem + "_obj " + stem +
                                ".sv > " + stem + "_build.log 2>&1 && ./" + stem + "_obj/Vtop | grep '^[0-9]'";
    if (RunTool(dir.Path(), command, &out) != 0) {
        *log = out + ReadFile(dir.File(stem + "_build.log"));
        return std::string();
    }
    return out;
}
