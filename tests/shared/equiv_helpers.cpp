/*
 * Runs Icarus Verilog and Yosys as shell commands inside a temporary directory and turns their
 * exit status and log into a yes or no for a test. The checks go through RunTool, which changes
 * into the directory first, so file names may be relative to it. ProveEquivalent writes one Yosys
 * script for the whole list of cases, runs it once, and finds the failing case again by a marker
 * logged before each. A ToolDir has to outlive the calls that use it, since its destructor removes
 * the files.
 */
#include "shared/equiv_helpers.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "test_tmpdir.h"

ToolDir::ToolDir()
{
    _path = hdlx2_test::MakeTempDir("equiv");
    // GoogleTest's fatal assertions cannot be used in a constructor, so the failure is recorded
    // and the object lives on with an empty path.
    if (_path.empty()) ADD_FAILURE() << "cannot make a temporary directory for the tools";
}

ToolDir::~ToolDir()
{
    // HDLX2_KEEP_TOOLDIR (or HDLX2_KEEP_TEST_FILES) keeps the files for inspection.
    if (!getenv("HDLX2_KEEP_TOOLDIR")) hdlx2_test::RemoveTempDir(_path);
}

std::string ReadFile(const std::string &path)
{
    // A file that cannot be opened reads as an empty text, the same as an empty file.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const std::string &path, const std::string &text)
{
    std::ofstream out(path);
    out << text;
    return (bool)out;
}

int RunTool(const std::string &dir, const std::string &command, std::string *log)
{
    std::string full = "cd '" + dir + "' && " + command + " > tool.log 2>&1";
    int status = system(full.c_str());
    if (log) *log = ReadFile(dir + "/tool.log");
    // A shell that did not end by an ordinary exit gives -1, so it cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HasProgram(const std::string &program)
{
    return system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

namespace {

std::string Join(const std::vector<std::string> &files)
{
    std::string out;
    for (const std::string &file : files) out += " '" + file + "'";
    return out;
}

} // namespace

bool IcarusCompiles(const ToolDir &dir, const std::vector<std::string> &files, std::string *log)
{
    return RunTool(dir.Path(), "iverilog -g2005 -o compiled.vvp" + Join(files), log) == 0;
}

bool YosysHierarchyOk(const ToolDir &dir, const std::string &file, const std::string &top, std::string *log)
{
    return RunTool(dir.Path(), "yosys -q -p 'read_verilog " + file + "; hierarchy -check -top " + top + "'", log) == 0;
}

bool IcarusSimulates(const ToolDir &dir, const std::vector<std::string> &files, std::string *log)
{
    if (RunTool(dir.Path(), "iverilog -g2005 -o sim.vvp" + Join(files) + " && vvp -n sim.vvp", log) != 0) return false;
    // A test bench can print a failure and still let vvp exit with 0, so the output is searched
    // too; log must therefore not be null here.
    return log->find("FAIL") == std::string::npos;
}

bool ProveEquivalent(const ToolDir &dir, const std::vector<EquivCase> &cases, std::string *log)
{
    std::string script;
    for (const EquivCase &c : cases) {
        const char *prep = "prep -flatten -top ";
        script += "log CASE " + c.name + "\n";
        script += "design -reset\n";
        const std::string read = c.sv ? "read_verilog -sv " : "read_verilog ";
        const std::string chparam = c.gold_chparam.empty() ? "" : "chparam " + c.gold_chparam + " " + c.top + "\n";
        const std::string gate_top = c.gate_top.empty() ? c.top : c.gate_top;
        // Stashing saves the design and empties the current one, so the gate file can define
        // modules of the same names. The rename gives both sides fixed names for the miter.
        script += read + c.gold + "\n" + chparam + prep + c.top + "\nmemory\nopt_clean\nasync2sync\nrename " + c.top +
                  " gold\ndesign -stash gold\n";
        script += read + c.gate + "\n" + prep + gate_top + "\nmemory\nopt_clean\nasync2sync\nrename " + gate_top +
                  " gate\ndesign -stash gate\n";
        script += "design -copy-from gold -as gold gold\ndesign -copy-from gate -as gate gate\n";
        if (c.induction && c.registers_by_name) {
            const std::string n = std::to_string(c.steps);
            script += "equiv_make gold gate equiv\nhierarchy -top equiv\nequiv_simple -seq " + n + "\nequiv_induct -seq " +
                      n + "\nequiv_status -assert\n";
            continue;
        }
        // Division by zero and the like are X in the behavioural form: X matches anything,
        // unless the case asks for strict X.
        script += std::string("miter -equiv -flatten -make_assert ") + (c.strict_x ? "" : "-ignore_gold_x ") +
                  "gold gate miter\n";
        std::string init = c.init_undef ? "-set-init-undef " : "-set-init-zero ";
        if (c.induction) {
            script += "sat -verify -prove-asserts -tempinduct " + init + "-maxsteps " + std::to_string(c.steps) +
                      " miter\n";
        } else if (c.steps) {
            // The miter puts "in_" before input names: "rst_n 0" becomes "-set-at 1 in_rst_n 0
            // -prove-skip 1".
            const std::string first = c.first_cycle.empty() ? "" : "-set-at 1 in_" + c.first_cycle + " -prove-skip 1 ";
            script += "sat -verify -prove-asserts -show-ports -enable_undef -set-def-inputs " + init + first + "-seq " +
                      std::to_string(c.steps) + " miter\n";
        } else {
            script += "sat -verify -prove-asserts -show-ports -enable_undef -set-def-inputs miter\n";
        }
    }
    std::string script_path = dir.File("prove.ys");
    WriteFile(script_path, script);
    std::string full;
    bool ok = RunTool(dir.Path(), "yosys -s prove.ys", &full) == 0;
    // On failure, the log of the failing case: from its marker on.
    size_t at = full.rfind("CASE ");
    if (log && !ok) {
        std::string name = at == std::string::npos ? "" : full.substr(at, full.find('\n', at) - at);
        *log = name + "\n" + (full.size() > 5000 ? full.substr(full.size() - 5000) : full);
    } else if (log) {
        log->clear();
    }
    return ok;
}
