// A corpus of valid sources, one file per language area, through the host program: every file
// analyses and passes the variable-usage pass without an error, a crash or a warning other than
// those given for valid code, and the printed library analyses again into units of as many nodes
// and prints to itself. A tool run analyses
// several files of one mode, with a file between any two that undefines every macro of the
// corpus, so that each file starts from no macros of the others. Files whose print would not
// read back into itself next to others are placed with care: a file declaring compilation-unit
// items (the print places them apart from the units of the other files) goes one to a run, a
// file with a directive whose state the print carries to the units after it (`default_nettype,
// `resetall, ...) last in a run of its own, and the files that give each of their units a
// `timescale last in one run of their mode. The runs go in parallel.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

const std::string kCorpus = std::string(HDLX2_TEST_DATA_DIR) + "/conformance";

// Warnings the reader and the variable-usage pass give for these valid sources, by file
// (relative to the corpus). The host's severities leave out the warnings of ports left open.
const std::map<std::string, std::vector<std::string>> &ExpectedWarnings()
{
    static const std::map<std::string, std::vector<std::string>> expected = {
        {"classes/class_params_body.sv", {"VERI-2419"}},   // a class-body parameter becomes a localparam
        {"classes/ifc_class_params_empty.sv", {"VERI-2419"}}, // a body parameter of an interface class is local
        {"classes/cls_iface_param_typedef_scope.sv", {"VERI-2419"}}, // likewise
        // operator overloading is read but not supported
        {"classes/ovl_bind_all_ops.sv", std::vector<std::string>(11, "VERI-1361")},
        // an empty set as an if branch, and a range open at both ends
        {"constraints/cn_foreach_scoped_arrays.sv", {"VERI-1695", "VERI-2364"}},
        // implications with empty braces as their set
        {"constraints/s49b_disable_soft_selects.sv", {"VERI-2364", "VERI-2364"}},
        // a cycle delay before a clocking drive with no default clocking in force
        {"clocking/clk_nested_default_program_drives.sv", {"VERI-2386"}},
        {"clocking/clocking_event_items.sv", {"VERI-2386"}},
        {"clocking/skew_defaults_exprs.sv", {"VERI-2386"}},
        {"decls/decls_misc_corners.sv", {"VERI-2023"}},    // a generate-block parameter becomes a localparam
        {"decls/params.sv", {"VERI-1199"}},                // a body parameter becomes a localparam
        // a header parameter without a default, a body parameter that becomes a localparam
        {"decls/params_class_typed.sv", {"VERI-1199", "VERI-1818"}},
        {"decls/root_items_rare.sv", {"VERI-2190"}},       // an empty item in the compilation unit
        {"decls/param_forms_every.sv", {"VERI-1199"}},     // a body parameter becomes a localparam
        {"dpi/dpi_import_export.sv", {"VERI-2046"}},       // "DPI" rather than "DPI-C"
        {"generate/q4_genvar_steps_case_items.sv", {"VERI-1212", "VERI-1212"}}, // unnamed loop bodies
        {"generate/gen_loops_if_case.sv", {"VERI-1212"}},  // an unnamed generate loop body
        {"inst/q4_bind_targets.sv", {"VERI-1789"}},      // a bind of an instance path (not for synthesis)
        {"inst/bind_alias.sv", {"VERI-1789"}},             // a bind of an instance path (not for synthesis)
        {"inst/z5_bind_extern_timeunits.sv", {"VERI-1789"}}, // a bind of an instance path (not for synthesis)
        {"inst/port_kinds.sv", {"VERI-2522"}},             // an initialised variable output port
        {"inst/ansi_typed_port_rare.sv", {"VERI-1294"}},   // an ANSI port .q() with no expression
        // a generate loop without begin and two unnamed loop bodies
        {"legacy/ol_hier_generate_unnamed.v", {"VERI-1212", "VERI-1212", "VERI-2329"}},
        {"legacy/ol_lex_unsized_overflow.v", {"VERI-1208", "VERI-2271"}}, // a literal wider than its size, 2^31
        {"interfaces/q4_interface_gen_items.sv", {"VERI-2549"}}, // a modport in a generate block is deprecated
        {"interfaces/q4_modport_port_kinds.sv", {"VERI-1294"}}, // a modport expression port without expression
        {"lexical/comments.sv", {"VERI-1049"}},            // "/*" inside a block comment
        {"lexical/directives_state_rare.v", {"VERI-2582"}}, // a pragma of another tool
        {"lexical/line_pragma.v", {"VERI-2582"}},          // a pragma of another tool
        // decimal digits past 2^31 that wrap to a negative integer
        {"lexical/zv_decimal_range_edges.sv", {"VERI-2271", "VERI-2271"}},
        {"lexical/pragma_line_resetall.v", {"VERI-2582", "VERI-2582"}},
        {"packages/import_export.sv", {"VERI-2418"}},      // a package parameter is local
        {"programs/program_items_every_kind.sv", {"VERI-1199"}}, // a body parameter becomes a localparam
        {"realistic/dpi_bind_cfg.sv", {"VERI-1789"}},      // a bind of an instance path (not for synthesis)
        {"realistic/dsp_ddc_sv.sv", {"VERI-2271"}},        // 2147483648 overflows to the least integer
        {"realistic/tb_sv2005_channel_env.sv", {"VERI-2461", "VERI-2461"}}, // $psprintf is no standard function
        {"realistic/sva_operator_checks.sv", {"VERI-1789"}}, // a bind of an instance path (not for synthesis)
        {"realistic/sva_iface_bind_props.sv", {"VERI-1789"}}, // a bind of an instance path (not for synthesis)
        {"realistic/sva_temporal_lib_ip.sv", {"VERI-1789"}}, // a bind of an instance path (not for synthesis)
        // body parameters of a unit with a parameter port list become localparams
        {"realistic/sxa_stream_arb_mux_v2k.v", {"VERI-1199", "VERI-1199"}},
        // a function whose formals all have defaults called without parentheses
        {"subprogs/mw_formal_defaults_binding.sv", {"VERI-2314"}},
        // an untyped pattern as the default value of a pattern: a warning in the host
        {"assigns/pattern_keys_every.sv", {"VERI-2489"}},
        {"assigns/pattern_keys_nested.sv", {"VERI-2489"}},
        {"assigns/zv_array_pattern_type_keys.sv", {"VERI-2489"}},
        {"assigns/zv_pattern_defaults_forms.sv", {"VERI-2489"}},
        {"exprs/assignment_patterns.sv", {"VERI-2489"}},
        {"exprs/pattern_forms.sv", {"VERI-2489"}},
        {"realistic/cam_bloom_lookup.sv", {"VERI-2489"}},
        {"realistic/sram_bus_tasks.sv", {"VERI-2489"}},
        {"realistic/sv17_rtl_features.sv", {"VERI-2489"}},
        {"realistic/typed_containers.sv", {"VERI-2489"}},
        {"realistic/union_struct_regs_sv.sv", {"VERI-2489"}},
        {"types/zr_unpacked_concat_items.sv", {"VERI-2489"}},
        {"types/zt_ag_pattern_keys.sv", {"VERI-2489"}},
    };
    return expected;
}

// The VERI-2013 warnings of each file that initialises variables of implicitly static
// lifetime (begin-end blocks, subprograms without lifetime), from the data file beside the
// corpus ("FILE COUNT" per line).
const std::map<std::string, unsigned> &StaticInitialisers()
{
    static const std::map<std::string, unsigned> counts = [] {
        std::map<std::string, unsigned> read;
        std::ifstream in(std::string(HDLX2_TEST_DATA_DIR) + "/static_initialisers.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string file;
            unsigned count = 0;
            if (words >> file >> count) read[file] = count;
        }
        return read;
    }();
    return counts;
}

// The warnings a valid file gives: those of the table and its VERI-2013 warnings.
std::vector<std::string> ExpectedWarningsOf(const std::string &file)
{
    std::vector<std::string> expected;
    auto hit = ExpectedWarnings().find(file);
    if (hit != ExpectedWarnings().end()) expected = hit->second;
    auto statics = StaticInitialisers().find(file);
    if (statics != StaticInitialisers().end()) expected.insert(expected.end(), statics->second, "VERI-2013");
    return expected;
}

// Files whose print does not read back into the same text yet, with the reason: each is
// analysed alone and its round trip is not checked.
const std::map<std::string, std::string> &RoundTripWaived()
{
    static const std::map<std::string, std::string> waived = {};
    return waived;
}

// Units whose tree read back from the print is another form of the same design, with the
// reason: the unit listing (node counts) of the print is not compared with the source's.
const std::map<std::string, std::string> &TreeCompareWaived()
{
    static const std::map<std::string, std::string> waived = {
        {"dcp_arbiter", "Verilog 95 has no attribute group: its pragma comments join into one"},
    };
    return waived;
}

// The "unit ..." lines of a listing but those of compilation units and of units whose tree is
// not compared, sorted.
std::vector<std::string> UnitLines(const std::string &out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("unit ", 0) != 0 || line.rfind("unit $unit ", 0) == 0) continue;
        std::istringstream words(line);
        std::string unit, kind, name;
        words >> unit >> kind >> name;
        if (!TreeCompareWaived().count(name)) lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Whether a text declares something outside any design unit (in the compilation unit, whose
// items the print places apart from the units of the other files), or may through an include.
bool HasUnitScopeItems(const std::string &text)
{
    static const char *const kStarts[] = {"typedef ", "localparam ", "parameter ", "function ", "task ", "class ",
                                          "virtual class ", "interface class ", "import ", "let ", "bind ", "`include",
                                          "nature ", "discipline ", "connectrules ", "nettype ",
                                          "timeunit ", "timeprecision "};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        for (const char *start : kStarts)
            if (line.rfind(start, 0) == 0) return true;
    return false;
}

// A class library of the corpus is a folder with a file list (files.f): the library's top file,
// which includes the rest from the folder, then its benches, relative to the folder. It is
// compiled as its users do, with the folder on the include path, apart from the other files.
bool IsLibraryDir(const std::string &path)
{
    struct stat st;
    return stat((path + "/files.f").c_str(), &st) == 0;
}

void FilesBelow(const std::string &dir, const std::string &relative, std::vector<std::string> &files)
{
    DIR *d = opendir(dir.c_str());
    if (!d) return;
    while (dirent *entry = readdir(d)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || name == "include") continue;
        const std::string path = dir + "/" + name, rel = relative.empty() ? name : relative + "/" + name;
        if (IsLibraryDir(path)) continue;
        struct stat st;
        if (stat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) FilesBelow(path, rel, files);
        else if (rel.size() > 2 && (rel.compare(rel.size() - 2, 2, ".v") == 0 || rel.compare(rel.size() - 3, 3, ".sv") == 0))
            files.push_back(rel);
    }
    closedir(d);
}

std::string Read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The class-library folders below a folder of the corpus (relative to the corpus).
void LibraryDirsBelow(const std::string &relative, std::vector<std::string> &found)
{
    const std::string dir = relative.empty() ? kCorpus : kCorpus + "/" + relative;
    DIR *d = opendir(dir.c_str());
    if (!d) return;
    while (dirent *entry = readdir(d)) {
        const std::string name = entry->d_name, rel = relative.empty() ? name : relative + "/" + name;
        struct stat st;
        if (name[0] == '.' || stat((dir + "/" + name).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        if (IsLibraryDir(dir + "/" + name)) found.push_back(rel);
        else LibraryDirsBelow(rel, found);
    }
    closedir(d);
}

std::vector<std::string> LibraryDirs()
{
    std::vector<std::string> found;
    LibraryDirsBelow("", found);
    std::sort(found.begin(), found.end());
    return found;
}

// The files a library's list names, in its order.
std::vector<std::string> LibraryFiles(const std::string &folder)
{
    std::vector<std::string> files;
    std::istringstream in(Read(folder + "/files.f"));
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        files.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return files;
}

// The mode a file asks for in its first line ("// mode: sv2009"), else the one of its extension.
std::string ModeOf(const std::string &text, const std::string &file)
{
    const std::string mark = "// mode: ";
    if (text.rfind(mark, 0) == 0) return text.substr(mark.size(), text.find_first_of(" \r\n", mark.size()) - mark.size());
    return file.size() > 3 && file.compare(file.size() - 3, 3, ".sv") == 0 ? "sv2017" : "v2001";
}

// A diagnostic line of the severity, with a location ("f.sv(3): ERROR: ...") or without one.
bool IsDiagnostic(const std::string &line, const std::string &severity)
{
    return line.find(": " + severity + ": ") != std::string::npos || line.rfind(severity + ": ", 0) == 0;
}

// The message ids of the diagnostics of a severity on either stream, sorted.
std::vector<std::string> Ids(const ToolRun &run, const std::string &severity)
{
    std::vector<std::string> ids;
    for (const std::string *text : {&run.out, &run.err}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            if (!IsDiagnostic(line, severity)) continue;
            const std::string::size_type open = line.rfind('(');
            ids.push_back(open == std::string::npos ? line : line.substr(open + 1, line.size() - open - 2));
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string Lines(const ToolRun &run, const std::string &severity)
{
    std::string found;
    for (const std::string *text : {&run.out, &run.err}) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            if (IsDiagnostic(line, severity)) found += line + "\n";
    }
    return found;
}

// The word after each backquote of a text, with its offset: directives and macro uses ("``"
// and "`"" are token pasting and quoting inside macro texts, not directives).
std::vector<std::pair<std::string, size_t>> DirectiveWords(const std::string &text)
{
    auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
    std::vector<std::pair<std::string, size_t>> words;
    for (size_t i = text.find('`'); i != std::string::npos; i = text.find('`', i + 1)) {
        if (i + 1 < text.size() && text[i + 1] == '`') {
            i++;
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && word_char(text[end])) end++;
        if (end > i + 1) words.emplace_back(text.substr(i + 1, end - i - 1), i);
    }
    return words;
}

// The sorted files of the corpus (relative to it), their texts, and the names the files and the
// includes give to `define.
struct Corpus {
    std::vector<std::string> files;
    std::vector<std::string> texts;
    std::set<std::string> macros;
};

const Corpus &LoadCorpus()
{
    static const Corpus corpus = [] {
        Corpus c;
        FilesBelow(kCorpus, "", c.files);
        std::sort(c.files.begin(), c.files.end());
        for (const std::string &file : c.files) c.texts.push_back(Read(kCorpus + "/" + file));
        std::vector<std::string> texts = c.texts;
        if (DIR *d = opendir((kCorpus + "/include").c_str())) {
            while (dirent *entry = readdir(d))
                if (entry->d_name[0] != '.') texts.push_back(Read(kCorpus + "/include/" + entry->d_name));
            closedir(d);
        }
        for (const std::string &text : texts) {
            for (const auto &[word, at] : DirectiveWords(text)) {
                if (word != "define") continue;
                const size_t name = text.find_first_not_of(" \t", at + 7);
                const size_t end = text.find_first_of(" \t\r\n(", name);
                if (name != std::string::npos) c.macros.insert(text.substr(name, end - name));
            }
        }
        return c;
    }();
    return corpus;
}

// What of a file decides the runs it may share.
enum class Kind {
    kPlain,      // no directive beyond macros, conditions and includes
    kUnitItems,  // compilation-unit items, or an include that may hold some
    kTimed,      // `timescale before its first unit, else only macros and closed `celldefine regions
    kState,      // another directive, or a macro use the corpus does not define
};

Kind KindOf(const std::string &text, const std::set<std::string> &macros)
{
    static const std::set<std::string> kMacroDirectives = {"define", "undef", "undefineall", "ifdef", "ifndef",
                                                           "elsif", "else", "endif", "include", "__FILE__", "__LINE__"};
    static const std::set<std::string> kTimedDirectives = {"timescale", "celldefine", "endcelldefine"};
    size_t first_timescale = std::string::npos;
    bool timed_only = true, any = false;
    int open_cells = 0;
    for (const auto &[word, at] : DirectiveWords(text)) {
        if (kMacroDirectives.count(word) || macros.count(word)) continue;
        if (!kTimedDirectives.count(word)) timed_only = false;
        any = true;
        if (word == "timescale") first_timescale = std::min(first_timescale, at);
        open_cells += word == "celldefine" ? 1 : word == "endcelldefine" ? -1 : 0;
    }
    if (!any) return HasUnitScopeItems(text) ? Kind::kUnitItems : Kind::kPlain;
    // Every unit of a timed file has its own time scale, which the print writes before it.
    static const char *const kUnits[] = {"module ", "macromodule ", "primitive ", "interface ", "program ",
                                         "package ", "checker ", "config "};
    size_t first_unit = std::string::npos;
    for (const char *unit : kUnits)
        for (size_t at = text.find(unit); at != std::string::npos; at = text.find(unit, at + 1))
            if (at == 0 || text[at - 1] == '\n') first_unit = std::min(first_unit, at);
    const bool timed = timed_only && open_cells == 0 && !HasUnitScopeItems(text) && first_timescale < first_unit;
    return timed ? Kind::kTimed : Kind::kState;
}

struct Batch {
    std::string mode;
    std::vector<std::string> files;  // relative to the corpus, in analysis order
    bool round_trip = true;
    bool unit_items = false;  // holds the one file with compilation-unit items it may have
    bool state = false;       // ends with the one file with a state directive it may have
};

// The tool runs. Per mode: a run for each file with a state directive (that file last), one run
// whose last files are the timed files, and a file with compilation-unit items in each of them
// (more runs when they do not suffice); the plain files go first, spread over the runs of their
// mode. A file whose round trip is waived runs alone.
std::vector<Batch> Batches(const Corpus &corpus)
{
    std::vector<Batch> batches;
    std::vector<std::pair<std::string, std::string>> timed, unit_files;  // mode, file
    std::map<std::string, std::vector<std::string>> plain;
    for (size_t i = 0; i < corpus.files.size(); i++) {
        const std::string &file = corpus.files[i];
        const std::string mode = ModeOf(corpus.texts[i], file);
        const Kind kind = KindOf(corpus.texts[i], corpus.macros);
        if (RoundTripWaived().count(file)) batches.push_back({mode, {file}, false});
        else if (kind == Kind::kState) batches.push_back({mode, {file}, true, HasUnitScopeItems(corpus.texts[i]), true});
        else if (kind == Kind::kTimed) timed.emplace_back(mode, file);
        else if (kind == Kind::kUnitItems) unit_files.emplace_back(mode, file);
        else plain[mode].push_back(file);
    }
    auto run_of = [&](const std::string &mode, auto fits) -> Batch & {
        for (Batch &b : batches)
            if (b.mode == mode && b.round_trip && fits(b)) return b;
        batches.push_back({mode, {}});
        return batches.back();
    };
    for (const auto &[mode, file] : timed) {
        run_of(mode, [](const Batch &b) { return !b.state; }).files.push_back(file);
    }
    for (const auto &[mode, file] : unit_files) {
        Batch &b = run_of(mode, [](const Batch &b) { return !b.unit_items; });
        b.files.insert(b.files.begin(), file);
        b.unit_items = true;
    }
    for (const auto &[mode, files] : plain) {
        run_of(mode, [](const Batch &) { return true; });
        std::vector<Batch *> runs;
        for (Batch &b : batches)
            if (b.mode == mode && b.round_trip) runs.push_back(&b);
        for (size_t i = 0; i < files.size(); i++) {
            std::vector<std::string> &into = runs[i % runs.size()]->files;
            into.insert(into.begin(), files[i]);
        }
    }
    return batches;
}

// The names of the design units a text declares at the start of a line (escaped names with
// their backslash).
std::set<std::string> UnitNames(const std::string &text)
{
    static const char *const kKeywords[] = {"module", "macromodule", "interface", "program", "package",
                                            "primitive", "checker", "config"};
    std::set<std::string> names;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string keyword, name;
        if (!(words >> keyword) || std::find(std::begin(kKeywords), std::end(kKeywords), keyword) == std::end(kKeywords))
            continue;
        if (words >> name && (name == "automatic" || name == "static")) words >> name;
        if (name == "class") continue;  // an interface class lives in its compilation unit
        const size_t end = name[0] == '\\' ? name.size() : name.find_first_of("#(;:");
        if (!name.empty()) names.insert(name.substr(0, end));
    }
    return names;
}

class Hdlx2Conformance : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_conformance");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }
    std::string dir;
};

// The two runs of a batch: the analysis that prints the library, and the analysis of that print.
struct BatchRuns {
    ToolRun run, again;
    std::string first, second;  // the two prints
};

// The files of a run after the given options, with the macro reset between any two.
std::vector<std::string> WithFiles(std::vector<std::string> args, const std::vector<std::string> &files,
                                   const std::string &reset)
{
    for (const std::string &file : files) {
        if (&file != &files.front()) args.push_back(reset);
        args.push_back(kCorpus + "/" + file);
    }
    return args;
}

// A file that undefines every macro of the corpus, written into the directory.
std::string WriteMacroReset(const Corpus &corpus, const std::string &dir)
{
    const std::string reset = dir + "/macro_reset.v";
    std::string reset_text;
    for (const std::string &name : corpus.macros) reset_text += "`undef " + name + "\n";
    std::ofstream(reset) << reset_text;
    return reset;
}

BatchRuns RunBatch(const Batch &b, const std::string &reset, const std::string &print_stem)
{
    BatchRuns runs;
    // A .sv file is SystemVerilog whatever its mode: the prints of Verilog batches are .v files.
    const std::string extension = b.mode.rfind("sv", 0) == 0 ? ".sv" : ".v";
    const std::string first = print_stem + "a" + extension, second = print_stem + "b" + extension;
    // Verilog-AMS is the kernel's alone.
    auto run = [&b](const std::vector<std::string> &args) { return b.mode == "ams" ? RunKernel(args) : RunTool(args); };
    runs.run = run(WithFiles({"-l", "--var-usage", "--print", first, "-m", b.mode, "-I", kCorpus + "/include"},
                             b.files, reset));
    runs.first = Read(first);
    if (runs.run.status != 0 || !b.round_trip) return runs;
    runs.again = run({"-l", "-m", b.mode, "--print", second, first});
    runs.second = Read(second);
    return runs;
}

TEST_F(Hdlx2Conformance, ValidSourcesAnalyseCleanAndReadBackFromTheirPrint)
{
    const Corpus &corpus = LoadCorpus();
    ASSERT_GE(corpus.files.size(), 100u) << "corpus not found below " << kCorpus;
    ASSERT_FALSE(StaticInitialisers().empty()) << "static_initialisers.txt not found";
    const std::vector<Batch> batches = Batches(corpus);
    size_t files = 0;
    for (const Batch &b : batches) files += b.files.size();
    ASSERT_EQ(files, corpus.files.size());

    const std::string reset = WriteMacroReset(corpus, dir);
    std::vector<BatchRuns> results(batches.size());
    RunOnThreads(batches.size(), 8, [&](size_t i) {
        results[i] = RunBatch(batches[i], reset, dir + "/print" + std::to_string(i));
    });

    for (size_t i = 0; i < batches.size(); i++) {
        const Batch &b = batches[i];
        const BatchRuns &r = results[i];
        std::string names;
        std::vector<std::string> expected;
        for (const std::string &file : b.files) {
            names += file + " ";
            const std::vector<std::string> own = ExpectedWarningsOf(file);
            expected.insert(expected.end(), own.begin(), own.end());
        }
        std::sort(expected.begin(), expected.end());
        SCOPED_TRACE(b.mode + ": " + names);
        EXPECT_EQ(r.run.status, 0) << r.run.err;
        EXPECT_EQ(Lines(r.run, "ERROR"), "");
        EXPECT_EQ(Ids(r.run, "WARNING"), expected) << Lines(r.run, "WARNING");
        if (r.run.status != 0 || !b.round_trip) continue;
        EXPECT_EQ(r.again.status, 0) << r.again.err;
        EXPECT_EQ(Lines(r.again, "ERROR"), "") << r.first;
        EXPECT_EQ(r.second, r.first);
        // The print reads back into the same trees: every unit with as many nodes.
        EXPECT_EQ(UnitLines(r.again.out), UnitLines(r.run.out));
    }
}

// Files that use as names words a later edition reserves, with the last mode that reads them.
const std::map<std::string, std::string> &LaterKeywordsAsNames()
{
    static const std::map<std::string, std::string> last_mode = {
        {"legacy/ol_v95_later_keyword_names.v", "v95"},
        {"legacy/ol_v2001_later_keyword_names.v", "v2001"},
        {"legacy/q4_v95_later_words_as_names.v", "v95"},
        {"legacy/q4_v2001_later_words_as_names.v", "v2001"},
        {"realistic/legacy_sv_names_v2k.v", "v2001"},
        {"realistic/kq_tb_sram_bist_v95.v", "v2001"},  // a memory named "expect"
        {"legacy/sv2005_later_keywords.sv", "sv2005"},
        {"legacy/sv2009_later_keywords.sv", "sv2009"},
        {"realistic/legacy_sv2005_names.sv", "sv2005"},
        {"realistic/tb_sv2005_channel_env.sv", "sv2005"},  // a clock named "global", "soft" members
    };
    return last_mode;
}

// Old code is read by newer tools: every file of the corpus written for an edition before the
// latest analyses in each later edition (Verilog 95 as Verilog 2000 and as every SystemVerilog
// edition, Verilog 2000 as every SystemVerilog edition, SystemVerilog 2005 as 2009 and on) with
// no error (but the files that name things with a later edition's keywords, up to that
// edition). The runs are those of the file's own mode, so the directives stay where they were
// placed.
TEST_F(Hdlx2Conformance, OldSourcesAnalyseCleanInLaterModes)
{
    const Corpus &corpus = LoadCorpus();
    ASSERT_GE(corpus.files.size(), 100u) << "corpus not found below " << kCorpus;
    const std::vector<std::string> order = {"v95", "v2001", "sv2005", "sv2009", "sv2012", "sv2017"};
    std::map<std::string, std::vector<std::string>> later;
    for (auto mode = order.begin(); mode != order.end(); ++mode) later[*mode].assign(mode + 1, order.end());
    struct Run {
        std::string mode;
        std::vector<std::string> files;
    };
    std::vector<Run> runs;
    for (const Batch &b : Batches(corpus)) {
        auto modes = later.find(b.mode);
        if (modes == later.end()) continue;
        for (const std::string &mode : modes->second) {
            Run run{mode, {}};
            for (const std::string &file : b.files) {
                auto named = LaterKeywordsAsNames().find(file);
                if (named == LaterKeywordsAsNames().end() ||
                    std::find(order.begin(), order.end(), mode) <= std::find(order.begin(), order.end(), named->second))
                    run.files.push_back(file);
            }
            if (!run.files.empty()) runs.push_back(run);
        }
    }
    ASSERT_FALSE(runs.empty());
    const std::string reset = WriteMacroReset(corpus, dir);
    std::vector<ToolRun> results(runs.size());
    RunOnThreads(runs.size(), 8, [&](size_t i) {
        results[i] = RunTool(WithFiles({"--var-usage", "-m", runs[i].mode, "-I", kCorpus + "/include"}, runs[i].files, reset));
    });
    for (size_t i = 0; i < runs.size(); i++) {
        std::string names;
        for (const std::string &file : runs[i].files) names += file + " ";
        SCOPED_TRACE(runs[i].mode + ": " + names);
        EXPECT_EQ(results[i].status, 0) << results[i].err;
        EXPECT_EQ(Lines(results[i], "ERROR"), "");
    }
}

// The class libraries with their benches, each one run per mode, given through a file list with
// the library's folder on the include path: every file analyses and passes both variable-usage
// passes (also with assertion statements kept) with no error or warning, and the print of the
// whole reads back into units of as many nodes and prints to itself.
TEST_F(Hdlx2Conformance, ClassLibrariesAndTheirBenchesAnalyseCleanAndReadBack)
{
    const std::vector<std::string> libraries = LibraryDirs();
    ASSERT_FALSE(libraries.empty()) << "no class library below " << kCorpus;
    for (const std::string &lib : libraries) {
        const std::string folder = kCorpus + "/" + lib;
        const std::vector<std::string> files = LibraryFiles(folder);
        ASSERT_GE(files.size(), 4u) << "a library and its benches in " << folder << "/files.f";
        const std::string list = dir + "/files.f";
        {
            std::ofstream out(list);
            for (const std::string &file : files) out << folder << "/" << file << "\n";
        }
        std::vector<std::string> expected;
        for (const std::string &file : files) {
            const std::vector<std::string> own = ExpectedWarningsOf(lib + "/" + file);
            expected.insert(expected.end(), own.begin(), own.end());
        }
        std::sort(expected.begin(), expected.end());
        for (const char *mode : {"sv2017", "sv2012"}) {
            SCOPED_TRACE(lib + " " + mode);
            const std::vector<std::string> base = {"-l", "-m", mode, "-I", folder, "-f", list};
            const std::string first = dir + "/lib_a.sv", second = dir + "/lib_b.sv";
            std::vector<std::string> args = base;
            args.insert(args.end(), {"--var-usage", "--print", first});
            const ToolRun run = RunTool(args);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(Lines(run, "ERROR"), "");
            EXPECT_EQ(Ids(run, "WARNING"), expected) << Lines(run, "WARNING");
            EXPECT_GE(UnitLines(run.out).size(), files.size()) << run.out;
            args = base;
            args.insert(args.end(), {"--var-usage=static", "--set", "veri_ignore_assertion_statements=0"});
            const ToolRun kept = RunTool(args);
            EXPECT_EQ(kept.status, 0) << kept.err;
            EXPECT_EQ(Lines(kept, "ERROR"), "");
            EXPECT_EQ(Ids(kept, "WARNING"), expected) << Lines(kept, "WARNING");
            if (run.status != 0) continue;
            const ToolRun again = RunTool({"-l", "-m", mode, "--print", second, first});
            EXPECT_EQ(again.status, 0) << again.err;
            EXPECT_EQ(Lines(again, "ERROR"), "");
            EXPECT_EQ(Read(second), Read(first));
            EXPECT_EQ(UnitLines(again.out), UnitLines(run.out));
        }
    }
}

// Multi-file projects (one directory each, headers in its inc/): given in several shuffled
// orders, --sort places every file after what it needs and the project analyses and passes
// both variable-usage passes without a diagnostic; analysed in the sorted order its print
// reads back into units of as many nodes and prints to itself.
TEST_F(Hdlx2Conformance, ProjectsAnalyseCleanFromShuffledFileLists)
{
    const std::string projects = std::string(HDLX2_TEST_DATA_DIR) + "/projects";
    std::vector<std::string> names;
    FilesBelow(projects, "", names);
    std::map<std::string, std::vector<std::string>> by_project;
    for (const std::string &name : names)
        if (name.find("/inc/") == std::string::npos) by_project[name.substr(0, name.find('/'))].push_back(name);
    // A project with a file list has a command line of its own (the projects test runs it).
    for (auto it = by_project.begin(); it != by_project.end();) {
        struct stat list;
        it = stat((projects + "/" + it->first + "/files.f").c_str(), &list) == 0 ? by_project.erase(it) : std::next(it);
    }
    ASSERT_GE(by_project.size(), 2u) << "no projects below " << projects;
    for (auto &[project, files] : by_project) {
        SCOPED_TRACE(project);
        std::sort(files.begin(), files.end());
        const std::string first_line = Read(projects + "/" + files.front()).substr(0, 40);
        const std::string mode = ModeOf(first_line, files.front());
        const std::vector<std::string> base = {"-m", mode, "-I", projects + "/" + project + "/inc"};
        auto with_files = [&](std::vector<std::string> args, const std::vector<std::string> &list) {
            for (const std::string &file : list) args.push_back(projects + "/" + file);
            return args;
        };
        // Reversed, rotated by half and interleaved from both ends.
        std::vector<std::vector<std::string>> orders(3, files);
        std::reverse(orders[0].begin(), orders[0].end());
        std::rotate(orders[1].begin(), orders[1].begin() + files.size() / 2, orders[1].end());
        for (size_t i = 0; i < files.size(); i++) orders[2][i] = files[i % 2 ? i / 2 : files.size() - 1 - i / 2];
        for (const std::vector<std::string> &order : orders)
            for (const char *pass : {"--var-usage", "--var-usage=static"}) {
                std::vector<std::string> args = base;
                args.insert(args.end(), {"--sort", pass});
                const ToolRun run = RunTool(with_files(args, order));
                SCOPED_TRACE(Show(with_files(args, order)));
                EXPECT_EQ(run.status, 0) << run.err;
                EXPECT_EQ(Lines(run, "ERROR") + Lines(run, "WARNING"), "");
            }
        // The order --sort chose, from --print-order ("N FILE library=..." lines).
        std::vector<std::string> args = base;
        args.push_back("--print-order");
        const ToolRun order_run = RunTool(with_files(args, orders[0]));
        ASSERT_EQ(order_run.status, 0) << order_run.err;
        std::vector<std::string> sorted;
        std::istringstream lines(order_run.out);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string number, path;
            if (words >> number >> path && path.size() > projects.size()) sorted.push_back(path.substr(projects.size() + 1));
        }
        ASSERT_EQ(sorted.size(), files.size()) << order_run.out;
        const std::string first = dir + "/" + project + "_a.sv", second = dir + "/" + project + "_b.sv";
        args = base;
        args.insert(args.end(), {"-l", "--print", first});
        const ToolRun run = RunTool(with_files(args, sorted));
        ASSERT_EQ(run.status, 0) << run.err;
        const ToolRun again = RunTool({"-l", "-m", mode, "--print", second, first});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(Lines(again, "ERROR"), "");
        EXPECT_EQ(Read(second), Read(first));
        EXPECT_EQ(UnitLines(again.out), UnitLines(run.out));
    }
}

// The runs put files of the corpus together, so no two files may declare a design unit of one
// name: a later file would replace the earlier one's unit, and what a run reports would hang on
// how the files happen to be batched.
TEST(Hdlx2ConformanceCorpus, DesignUnitNamesAreUniqueAcrossFiles)
{
    const Corpus &corpus = LoadCorpus();
    ASSERT_GE(corpus.files.size(), 100u) << "corpus not found below " << kCorpus;
    std::map<std::string, std::string> declared_in;  // unit name: the file that declares it
    auto declare = [&](const std::string &file, const std::string &text) {
        for (const std::string &unit : UnitNames(text)) {
            auto [at, fresh] = declared_in.emplace(unit, file);
            EXPECT_TRUE(fresh) << "'" << unit << "' in " << at->second << " and " << file;
        }
    };
    for (size_t i = 0; i < corpus.files.size(); i++) declare(corpus.files[i], corpus.texts[i]);
    // The libraries' files are analysed apart, yet their units stay apart from the others' too.
    for (const std::string &lib : LibraryDirs())
        for (const std::string &file : LibraryFiles(kCorpus + "/" + lib))
            declare(lib + "/" + file, Read(kCorpus + "/" + lib + "/" + file));
}

// Wrong sources next to the valid forms the corpus holds stay refused with their message.
TEST_F(Hdlx2Conformance, WrongNeighboursOfValidFormsAreRefused)
{
    const std::string ifc = "interface ifc; logic en; endinterface\n";
    const std::string cls = "class C; rand int a; endclass\nclass D; int b; endclass\n";
    struct Case {
        const char *what;
        std::string text;
        const char *error;
    } cases[] = {
        {"an interface instance assigned to an int", ifc + "module m; ifc bus (); int k; initial k = bus; endmodule\n",
         "'bus' is not valid in an expression (VERI-1130)"},
        {"an interface instance assigned to an object's member whose type parameter is not an interface",
         ifc + "class W #(type T = int); T v; endclass\nmodule m; ifc bus (); W w; initial w.v = bus; endmodule\n",
         "'bus' is not valid in an expression (VERI-1130)"},
        {"randomize naming what the object's class lacks",
         "module m;\n" + cls + "C o; initial begin o = new; void'(o.randomize(b)); end\nendmodule\n",
         "'b' is not declared (VERI-1128)"},
        {"a copy of an object of another class",
         "module m;\n" + cls + "C p; D q; initial begin q = new; p = new q; end\nendmodule\n",
         "illegal argument in copy constructor for class 'C' (VERI-2573)"},
        {"a static variable initialised from a loop variable",
         "module m; int n; initial for (int i = 0; i < 2; i++) begin int k = i; n += k; end endmodule\n",
         "non-static variable 'i' cannot be used in initial expression for static variable 'k' (VERI-2194)"},
        {"a macro made recursive after a use was checked",
         "`define A `B\n`define B 1\nmodule m; integer x = `A;\n`define B `A\ninteger y = `A;\nendmodule\n",
         "wrong.sv(5): ERROR: macro 'A' causes an infinite loop (VERI-1228)"},
        {"a procedural assignment to a net of a user net type",
         "package p; nettype logic [1:0] pn; endpackage\nmodule m; import p::*; pn n; initial n = 1; endmodule\n",
         "procedural assignment to a non-register 'n' is not permitted (VERI-1100)"},
        {"an unpacked array as the condition of ?:", "module m; int a [2]; int x; initial x = a ? 1 : 0; endmodule\n",
         "illegal context for unpacked expression (VERI-1384)"},
        {"a name visible in a package but not imported there, under export *::*",
         "package pa; int v; int w; endpackage\npackage pb; import pa::*; export *::*; int u = v; endpackage\n"
         "module m; import pb::*; int k = w; endmodule\n",
         "'w' is not declared (VERI-1128)"},
        {"an array method with a with clause in a streaming target",
         "module m; int a [4]; bit [127:0] x; initial {>> {a.find with (item > 1)}} = x; endmodule\n",
         "illegal expression in target (VERI-1042)"},
        {"a match item naming an undeclared variable at the end of an implication",
         "module m (input logic clk, a, b); property p; int y; @(posedge clk) a |-> (b, y = dd); endproperty\n"
         "assert property (p); endmodule\n",
         "'dd' is not declared (VERI-1128)"},
        {"a match item of first_match naming an undeclared variable",
         "module m (input logic clk, a, b); property p; @(posedge clk) first_match(a ##1 b, yy = a) |-> b; endproperty\n"
         "assert property (p); endmodule\n",
         "'yy' is not declared (VERI-1128)"},
        {"a type operator as an operand of arithmetic",
         "module m #(parameter type T = int) (); initial if (type(T) + 1) $display(\"a\"); endmodule\n",
         "illegal context for type operator (VERI-2462)"},
        {"a variable compared with a type", "module m; int x; initial if (x == type(int)) x = 1; endmodule\n",
         "'x' is not a type (VERI-1281)"},
        {"a variable as an item of a case over a type",
         "module m #(parameter type T = int) (); int x; initial case (type(T)) x: x = 1; endcase endmodule\n",
         "'x' is not a type (VERI-1281)"},
        {"a checker instance given a parameter value by name (a checker has no parameters)",
         "module m (input logic c, a); checker ck (logic x, untyped n = 2); assert property (@(posedge c) x |-> ##[0:n] x);\n"
         "endchecker\nck #(.n(5)) u (a); endmodule\n",
         "too many parameters for checker instance 'u' (VERI-1150)"},
        {"a checker instance given a parameter value by position",
         "module m (input logic c, a); checker ck (logic x); assert property (@(posedge c) x); endchecker\n"
         "ck #(1) u1 (a), u2 (a); endmodule\n",
         "too many parameters for checker instance 'u1' (VERI-1150)"},
        {"a sequence instantiating itself with arguments (a property may, a sequence may not)",
         "module m (input logic c, a); sequence s (x); x ##1 s(x); endsequence\n"
         "cover property (@(posedge c) s(a)); endmodule\n",
         "cyclic reference to SVA sequence 's' (VERI-1460)"},
        {"a modport of an interface instance assigned to",
         "interface mpi; logic a; modport drv (output a); endinterface\n"
         "module m; mpi bus (); virtual mpi.drv vd; initial bus.drv = vd; endmodule\n",
         "cannot assign to non-variable 'drv' (VERI-1007)"},
        {"a modport of an interface instance assigned to an int",
         "interface mpi; logic a; modport drv (output a); endinterface\n"
         "module m; mpi bus (); int k; initial k = bus.drv; endmodule\n",
         "incompatible complex type assignment (VERI-1374)"},
        {"an interface class extending a class forward-declared as a plain class",
         "typedef class w3;\ninterface class w4 extends w3; endclass\nclass w3; endclass\n",
         "only interface class can be referenced in extends clause (VERI-2034)"},
        {"a typedef of a plain class in an implements clause",
         "class w5; endclass\ntypedef w5 w5_t;\nclass w6 implements w5_t; endclass\n",
         "only interface class can be referenced in implements clause (VERI-2034)"},
        {"an automatic event of a class method in the intra-assignment event of a non-blocking assignment",
         "module m; logic q; class w7; task t(); event e; q <= @(e) 1'b1; endtask endclass endmodule\n",
         "illegal reference to automatic variable 'e' (VERI-1398)"},
        {"item in the with clause of a named iterator, with no item around",
         "module m; int q [$]; int r [$]; initial r = q.find(x) with (item > 1); endmodule\n",
         "'item' is not declared (VERI-1128)"},
        {"a macro default whose brackets do not close before the comma",
         "`define M(a = f(1, b = 2) a\nmodule m; endmodule\n", "poorly formed formal for macro definition 'M' (VERI-1688)"},
        {"a cross naming a coverpoint the covergroup lacks",
         "module m (input logic clk); bit [3:0] a; covergroup cg @(posedge clk); ca: coverpoint a; cx: cross ca, cb;\n"
         "endgroup endmodule\n",
         "'cb' is not declared (VERI-1128)"},
        {"a cross of an embedded covergroup naming what its class lacks",
         "class w8; bit [1:0] x; covergroup kg; kx: coverpoint x; k2: cross kx, y; endgroup\n"
         "function new(); kg = new; endfunction endclass\n",
         "'y' is not declared (VERI-1128)"},
        {"a string method of a system function's result given an argument it does not take",
         "module m; int n; initial n = $sformatf(\"%0d\", n).len(1); endmodule\n", "'len' requires 0 arguments (VERI-1182)"},
        {"a string method of a system function's integral result",
         "module m; int n; initial n = $clog2(n).len(); endmodule\n", "prefix of method len should be string (VERI-1301)"},
        {"the string a method of a system function's result gives, assigned to an int",
         "module m; int n; initial n = $sformatf(\"%0d\", n).substr(0, 1); endmodule\n",
         "cannot assign a string to an object of a packed type (VERI-1438)"},
        {"a class without a constructor whose base's constructor needs an argument",
         "class w9; function new(int a); endfunction endclass\nclass w10 extends w9; endclass\n",
         "super.new() should be called when a super class constructor has non-default arguments (VERI-2499)"},
        {"an abstract class without a constructor extending a specialisation whose constructor needs an argument",
         "class w11 #(type T = int); function new(T a); endfunction endclass\nvirtual class w12 extends w11 #(byte);\n"
         "endclass\n",
         "super.new() should be called when a super class constructor has non-default arguments (VERI-2499)"},
        {"a chained string method of a function's result with too few arguments",
         "module m; int n; function string f(); return \"ab\"; endfunction\n"
         "initial n = f().substr(0, 1).substr(0).len(); endmodule\n",
         "'substr' requires 2 arguments (VERI-1182)"},
        {"a void-cast string method of a system function's result given an argument it does not take",
         "module m; int n; initial void'($sformatf(\"%0d\", n).len(1)); endmodule\n", "'len' requires 0 arguments (VERI-1182)"},
        {"a case-matches item naming a member its tagged union lacks, guarded",
         "module m; typedef union tagged { void None; int Num; } u_t; u_t u; int x;\n"
         "initial case (u) matches tagged Num .n: x = n; tagged W .w &&& (w > 1): x = w; default: x = 0; endcase\n"
         "endmodule\n",
         "'W' is not declared (VERI-1128)"},
        {"an if condition matching a member its tagged union lacks, after &&&",
         "module m; typedef union tagged { void None; int Num; } u_t; u_t u; int x;\n"
         "initial if (x > 0 &&& u matches tagged W .w) x = w; endmodule\n",
         "'W' is not declared (VERI-1128)"},
        {"a nested tagged pattern naming a member the inner union lacks",
         "module m; typedef union tagged { void None; union tagged { void Off; int On; } In; } u_t; u_t u; int x;\n"
         "initial if (u matches tagged In (tagged Up .w)) x = w; endmodule\n",
         "'Up' is not declared (VERI-1128)"},
        {"a queue insert given its index alone", "module m; int q[$]; initial q.insert(1); endmodule\n",
         "'insert' requires 2 arguments (VERI-1182)"},
        {"a queue insert given no argument", "module m; int q[$]; initial q.insert(); endmodule\n",
         "'insert' requires 2 arguments (VERI-1182)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/wrong.sv";
        std::ofstream(path) << c.text;
        ToolRun run = RunTool({path});
        EXPECT_EQ(run.status, 1);
        const std::string errors = Lines(run, "ERROR");
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}

// Deep or long input finishes with success or with the one error that names its limit: a
// chain of macros each using the one before (once checked again at every link, in time
// quadratic in the chain), an overlong decimal literal (once converted in time quadratic in
// its digits), assignments used as values nested in one another (each once checked twice by
// the one around it, in time 2^n), a name used in every one of deeply nested loops (each scope
// of the look-up once searched all the empty scopes above it for a label, in time n^3), the
// long chains that are walked in loops, and the long flat shapes generated code writes.
TEST_F(Hdlx2Conformance, DeepInputFinishesWithSuccessOrOneClearError)
{
    auto macro_chain = [](int n) {
        std::string text = "`define M0 1\n";
        for (int i = 1; i < n; i++) text += "`define M" + std::to_string(i) + " (`M" + std::to_string(i - 1) + " + 1)\n";
        return text + "module m; integer a = `M" + std::to_string(n - 1) + "; endmodule\n";
    };
    auto repeat = [](const std::string &piece, int n) {
        std::string text;
        for (int i = 0; i < n; i++) text += piece;
        return text;
    };
    std::string else_ifs = "module m; integer a; initial begin if (a == 0) a = 1;\n";
    for (int i = 1; i < 4000; i++) else_ifs += "else if (a == " + std::to_string(i) + ") a = 0;\n";
    else_ifs += "end\nendmodule\n";
    auto nested_assignments = [&repeat](int n, const std::string &inner) {
        return "module m; int a; typedef enum {X, Y} e_t; e_t e;\ninitial a = " + repeat("(a = ", n) + inner +
               repeat(")", n) + ";\nendmodule\n";
    };
    auto then_nest = [&repeat](int n, const std::string &inner) {
        return "module m; logic a; int u [2]; int w;\ninitial w = " + repeat("a ? ", n) + inner + repeat(" : 0", n) +
               ";\nendmodule\n";
    };
    auto call_nest = [&repeat](int n, const std::string &inner) {
        return "module m; int u [2]; int w;\nfunction int f(input int x); return x; endfunction\ninitial w = " +
               repeat("f(", n) + inner + repeat(")", n) + ";\nendmodule\n";
    };
    // Parameter p<i> takes the value of p<i+1>, the last that of p0 (a cycle) or a literal.
    auto param_chain = [](int n, const std::string &step, bool cycle) {
        std::string text = "module m;\n";
        for (int i = 0; i + 1 < n; i++)
            text += "  parameter p" + std::to_string(i) + " = p" + std::to_string(i + 1) + step + ";\n";
        text += "  parameter p" + std::to_string(n - 1) + " = " + (cycle ? "p0" + step : std::string("1")) + ";\n";
        return text + "endmodule\n";
    };
    auto numbered = [](const std::string &before, int n, const std::string &separator, const std::string &after) {
        std::string text;
        for (int i = 0; i < n; i++) text += (i ? separator : "") + before + std::to_string(i) + after;
        return text;
    };
    std::string nested_generate = "module m(input a, output y);\n";
    for (int i = 0; i < 1000; i++) nested_generate += "if (1) begin : g" + std::to_string(i) + "\n";
    nested_generate += "assign y = a;\n" + repeat("end\n", 1000) + "endmodule\n";
    struct Case {
        const char *what;
        std::string text;
        int status;
        const char *error;  // the first error's text, "" when none
    };
    const char *const self_reference = "refers to itself; value is ignored (VERI-1219)";
    const Case cases[] = {
        {"a case of 100000 items",
         "module m(input [31:0] a, output reg [31:0] y);\nalways @* case (a)\n" +
             numbered("  ", 100000, "", ": y = 1;\n") + "  default: y = 0;\nendcase\nendmodule\n",
         0, ""},
        {"a concatenation of 100000 terms",
         "module m(input a, output [99999:0] y);\nassign y = {a" + repeat(", a", 99999) + "};\nendmodule\n", 0, ""},
        {"a module of 200000 ports", "module m(" + numbered("input p", 200000, ",\n", "") + ");\nendmodule\n", 0, ""},
        {"a module of 200000 instances",
         "module c(input a); endmodule\nmodule m(input a);\n" + numbered("c u", 200000, "", "(.a(a));\n") +
             "endmodule\n",
         0, ""},
        {"a string of 1 MB", "module m; initial $display(\"" + repeat("x", 1 << 20) + "\"); endmodule\n", 0, ""},
        {"100000 terms in a function argument",
         "module m(input [31:0] a, output [31:0] y);\nfunction [31:0] f(input [31:0] x); f = x; endfunction\n"
         "assign y = f(a" + repeat(" + a", 100000) + ");\nendmodule\n",
         0, ""},
        {"1000 nested generate blocks", nested_generate, 0, ""},
        {"50000 parameters in one header, one overridden",
         "module n #(" + numbered("parameter P", 50000, ", ", " = 1") +
             ") (output [31:0] y);\nassign y = P49999;\nendmodule\nmodule t(output [31:0] y); n #(.P7(2)) u(y);"
             " endmodule\n",
         0, ""},
        {"a chain of 3000 macros", macro_chain(3000), 0, ""},
        // Cycles longer than the depth the typing of a value follows.
        {"a cycle of 6000 parameters each adding one", param_chain(6000, " + 1", true), 1, self_reference},
        {"a cycle of 20000 parameters", param_chain(20000, "", true), 1, self_reference},
        {"a chain of 20000 parameters each adding one", param_chain(20000, " + 1", false), 0, ""},
        // At the use, which names the file and line.
        {"a chain of 10500 macros", macro_chain(10500), 1,
         "deep.sv(10501): ERROR: stack overflow on recursion of 'M10499'; limit of 10000 was exceeded (VERI-1244)"},
        {"an unsized decimal of 200000 digits", "module m; integer b = " + repeat("9", 200000) + "; endmodule\n", 1,
         "should be smaller than 2147483648"},
        {"a sized decimal of 200000 digits", "module m; wire [7:0] b = 8'd" + repeat("7", 200000) + "; endmodule\n", 0, ""},
        {"4000 else-if branches", else_ifs, 0, ""},
        {"20000 nested parentheses",
         "module m; integer a; initial a = " + repeat("(", 20000) + "1" + repeat(")", 20000) + ";\nendmodule\n", 0, ""},
        {"a sum of 100000 terms on one line",
         "module m; integer a; initial a = 1" + repeat(" + a", 100000) + ";\nendmodule\n", 0, ""},
        {"1000 nested assignments used as values", nested_assignments(1000, "1"), 0, ""},
        {"an enum assigned an integer under 60 nested assignments", nested_assignments(60, "(e = 1)"), 1,
         "an enum variable may only be assigned the same enum typed variable or one of its values (VERI-1348)"},
        {"1900 conditions nested in then-branches", then_nest(1900, "1"), 0, ""},
        {"an unpacked branch under 60 conditions nested in then-branches", then_nest(60, "(a ? u : 1)"), 1,
         "illegal operand for operator ?: (VERI-1419)"},
        {"1900 function calls nested in arguments", call_nest(1900, "1"), 0, ""},
        {"an unpacked argument under 60 function calls nested in arguments", call_nest(60, "u"), 1,
         "cannot assign an unpacked type to a packed type (VERI-1349)"},
        {"1900 nested do-while loops",
         "module m; int a;\ninitial " + repeat("do ", 1900) + "a = 1;" + repeat(" while (a);", 1900) + "\nendmodule\n", 0, ""},
        // Each declaration asks for the subprogram and interface around it, each unit for an extern
        // declaration of its name: those asked of every level above were quadratic in the depth.
        {"4000 nested named blocks each declaring a variable",
         "module m;\ninitial " + repeat("begin : b int v = 1;\n", 4000) + repeat("end\n", 4000) + "endmodule\n", 0, ""},
        {"2000 nested modules each declaring a net and a parameter",
         repeat("module n;\n", 2000) + repeat("wire w;\nlocalparam L = 2;\nendmodule\n", 2000), 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/deep.sv";
        std::ofstream(path) << c.text;
        ToolRun run = RunTool({path});
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::string errors = Lines(run, "ERROR");
        if (!*c.error) {
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_NE(errors.substr(0, errors.find('\n')).find(c.error), std::string::npos) << errors;
        }
    }
}

// Nesting that fills the parser's stack is one stack-overflow error naming its limit at the
// token where the stack ran out, not a syntax error, without the guesses that explain a
// misplaced token (a keyword "used in incorrect context") and without a crash while the
// partial trees are thrown away.
TEST_F(Hdlx2Conformance, FullParserStackIsOneStackOverflowAtItsToken)
{
    auto repeat = [](const std::string &piece, int n) {
        std::string text;
        for (int i = 0; i < n; i++) text += piece;
        return text;
    };
    struct Case {
        const char *what;
        std::string text;
        const char *near;  // the token the one error names
    };
    const Case cases[] = {
        {"16000 conditionals nested in then-branches",
         "module m; integer a;\ninitial " + repeat("if (a == 0) ", 16000) + "a = 1;\nendmodule\n",
         "stack overflow on recursion of 'a'; limit of 100000 was exceeded (VERI-1244)"},
        {"50000 nested begin-end blocks",
         "module m; integer a;\ninitial " + repeat("begin ", 50000) + "a = 1;" + repeat(" end", 50000) + "\nendmodule\n",
         "stack overflow on recursion of 'begin'; limit of 100000 was exceeded (VERI-1244)"},
        {"30000 conditions nested in else-branches",
         "module m; integer a, w;\ninitial w = " + repeat("a ? 1 : ", 30000) + "0;\nendmodule\n",
         "stack overflow on recursion of ':'; limit of 100000 was exceeded (VERI-1244)"},
        {"30000 nested fork-join blocks",
         "module m; integer a;\ninitial " + repeat("fork ", 30000) + "a = 1;" + repeat(" join", 30000) + "\nendmodule\n",
         "stack overflow on recursion of 'fork'; limit of 100000 was exceeded (VERI-1244)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/deep.sv";
        std::ofstream(path) << c.text;
        ToolRun run = RunTool({path});
        EXPECT_EQ(run.status, 1) << run.err;
        const std::string errors = Lines(run, "ERROR");
        EXPECT_NE(errors.find(c.near), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

// An else-if chain is read from the left: however long, it takes a few entries of the
// parser's stack and analyses without an error.
TEST_F(Hdlx2Conformance, LongElseIfChainsAnalyse)
{
    for (const int n : {12000, 60000}) {
        SCOPED_TRACE(n);
        std::string text = "module m(input integer s, output integer y);\n  always_comb begin\n    if (s == 0) y = 1;\n";
        for (int i = 1; i < n; i++) text += "    else if (s == " + std::to_string(i) + ") y = " + std::to_string(i % 5) + ";\n";
        text += "    else y = -1;\n  end\nendmodule\n";
        const std::string path = dir + "/chain.sv";
        std::ofstream(path) << text;
        ToolRun run = RunTool({path});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Lines(run, "ERROR"), "");
    }
}

// Long chains that were once walked again at every link finish in time linear in their
// length and analyse as before: the name of each new member of a chain of classes was
// looked up through all its base classes before it was declared, the variable-usage pass
// collected the pure methods of every class's whole base chain afresh and walked it again
// for the classes that meet them, and each typedef of a chain, and each use of its last
// typedef, asked the whole chain below it whether it names a virtual interface (once some
// virtual interface type was declared), and each use
// of a variable of the last typedef (its dimension counts, and the type it stands for in the
// variable-usage pass) walked the whole chain again; and a name declared outside thousands
// of nested unnamed blocks and read in each was looked up through every block around the
// read, while parsing, while resolving and in the variable-usage pass. A member of
// the first class still binds from the last, a pure method at the bottom of a long chain
// is still required of the class that ends it, and a virtual interface still reaches
// through typedefs.
TEST_F(Hdlx2Conformance, LongChainsOfClassesAndTypedefsStayLinear)
{
    auto classes = [](int n, const std::string &first, const std::string &last, const std::string &qualifier = "") {
        std::string text = first + "\n";
        for (int i = 1; i <= n; i++)
            text += qualifier + "class c" + std::to_string(i) + " extends c" + std::to_string(i - 1) + "; int a" +
                    std::to_string(i) + ";" + (i == n ? last : "") + " endclass\n";
        return text;
    };
    std::string typedefs;
    for (int m = 0; m < 20; m++) {
        typedefs += "module m" + std::to_string(m) + ";\n  typedef logic [7:0] t0;\n";
        for (int i = 0; i < 1900; i++) typedefs += "  typedef t" + std::to_string(i) + " t" + std::to_string(i + 1) + ";\n";
        typedefs += "  t1900 v;\n  wire [7:0] w = v;\nendmodule\n";
    }
    // A chain of typedefs of a virtual interface, used many times: each use walked the chain.
    std::string interface_typedefs = "interface intf; logic s; endinterface\ntypedef virtual intf v0;\n";
    for (int i = 0; i < 1500; i++)
        interface_typedefs += "typedef v" + std::to_string(i) + " v" + std::to_string(i + 1) + ";\n";
    interface_typedefs += "module m;\n";
    for (int i = 0; i < 3000; i++) interface_typedefs += "  v1500 x" + std::to_string(i) + ";\n";
    interface_typedefs += "endmodule\nclass c;\n";
    for (int i = 0; i < 3000; i++) interface_typedefs += "  v1500 y" + std::to_string(i) + ";\n";
    interface_typedefs += "endclass\nmodule n(input v1500 p);\nendmodule\n";
    // 60000 variables of the last of 9000 typedefs of a vector, read in the variable-usage pass.
    std::string vector_typedefs = "typedef logic [3:0] u0;\n";
    for (int i = 0; i < 9000; i++) vector_typedefs += "typedef u" + std::to_string(i) + " u" + std::to_string(i + 1) + ";\n";
    vector_typedefs += "module m;\n";
    for (int i = 0; i < 60000; i++) vector_typedefs += "  u9000 x" + std::to_string(i) + ";\n";
    vector_typedefs += "  assign x0 = x1;\nendmodule\n";
    // 9000 nested unnamed blocks, each reading the module's variables 32 times.
    std::string sum = "b";
    for (int i = 1; i < 16; i++) sum += i % 2 ? " + c" : " + b";
    std::string blocks = "module m; int a, b, c;\ninitial begin\n";
    for (int i = 0; i < 9000; i++) blocks += "  a = " + sum + "; begin\n";
    blocks += "  a = 1;\n";
    for (int i = 0; i < 9000; i++) blocks += "  end c = " + sum + ";\n";
    blocks += "end\nendmodule\n";
    const std::string use_first = " function int f(); return a0 + a10000; endfunction";
    struct Case {
        const char *what;
        std::string text;
        std::vector<std::string> options;
        int status;
        const char *error;  // the first error's text, "" when none
    };
    const Case cases[] = {
        {"10000 classes with a member each", classes(10000, "class c0; int a0; endclass", use_first), {}, 0, ""},
        {"the variable-usage pass over them", classes(10000, "class c0; int a0; endclass", use_first), {"--var-usage"}, 0, ""},
        {"a pure method at the bottom of 5000 abstract classes",
         classes(5000, "virtual class c0; pure virtual function void f(); endclass", "", "virtual ") +
             "class leaf extends c5000; endclass\n",
         {"--var-usage"}, 1, "class 'leaf' must implement/redeclare 'f' from interface/base classes (VERI-"},
        {"20 chains of 1900 typedefs", typedefs, {}, 0, ""},
        {"20 chains of 1900 typedefs beside a virtual interface typedef",
         "interface intf; logic s; endinterface\ntypedef virtual intf vi;\n" + typedefs, {}, 0, ""},
        {"a virtual interface through a chain of typedefs",
         "interface intf; logic s; endinterface\ntypedef virtual intf v0;\ntypedef v0 v1;\ntypedef v1 v2;\n"
         "module m(input v2 p);\nendmodule\n",
         {}, 1, "virtual interface 'p' cannot be used as port (VERI-1567)"},
        {"6000 uses of a chain of 1500 typedefs of a virtual interface", interface_typedefs, {}, 1,
         "virtual interface 'p' cannot be used as port (VERI-1567)"},
        {"the variable-usage pass over them", interface_typedefs, {"--var-usage"}, 1,
         "virtual interface 'p' cannot be used as port (VERI-1567)"},
        {"60000 variables of a chain of 9000 typedefs of a vector", vector_typedefs, {"--var-usage"}, 0, ""},
        {"reads in 9000 nested unnamed blocks of names declared outside them", blocks, {}, 0, ""},
        {"the variable-usage pass over them", blocks, {"--var-usage"}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/chain.sv";
        std::ofstream(path) << c.text;
        std::vector<std::string> args = c.options;
        args.push_back(path);
        ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::string errors = Lines(run, "ERROR");
        if (!*c.error) {
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_NE(errors.substr(0, errors.find('\n')).find(c.error), std::string::npos) << errors;
        }
    }
}

// Many uses of one thing finish in time linear in their number: a file included from many
// places (each place was checked against all the others), many binds into one module (each
// was checked against those before it), one warning id at many places (each place was
// checked against the others), new names declared deep in nested blocks (each looked up
// through every enclosing block before it was declared) and the members of one packed
// struct (each looked for among all the declarations for a rand qualifier). What they mean
// is unchanged.
TEST_F(Hdlx2Conformance, ManyUsesOfOneThingStayLinear)
{
    std::ofstream(dir + "/guarded.vh") << "`ifndef GUARDED_VH\n`define GUARDED_VH\n`define ONE 1\n`endif\n";
    auto repeat = [](const std::string &piece, int n) {
        std::string text;
        for (int i = 0; i < n; i++) text += piece;
        return text;
    };
    std::string binds = "module chk(input a); endmodule\nmodule t; logic a; endmodule\n";
    for (int i = 0; i < 10000; i++) binds += "bind t chk c" + std::to_string(i) + "(.a(a));\n";
    std::string redefinitions;
    for (int i = 0; i < 10000; i++) redefinitions += "`define M " + std::to_string(i) + "\n";
    std::string nested;
    for (int m = 0; m < 5; m++) {
        nested += "module n" + std::to_string(m) + "; reg r; initial\n";
        for (int i = 0; i < 1500; i++) nested += "begin : b" + std::to_string(i) + " reg x" + std::to_string(m) + "_" +
                                                 std::to_string(i) + ";\n";
        nested += "r = x" + std::to_string(m) + "_0;\n" + repeat("end\n", 1500) + "endmodule\n";
    }
    std::string members;
    for (int i = 0; i < 20000; i++) members += " logic f" + std::to_string(i) + ";";
    struct Case {
        const char *what;
        std::string text;
        unsigned warnings;  // lines with WARNING expected
    };
    const Case cases[] = {
        {"10000 includes of one guarded file",
         repeat("`include \"guarded.vh\"\n", 10000) + "module m; wire w = `ONE; endmodule\n", 0},
        {"10000 binds into one module", binds, 0},
        {"a macro defined 10000 times", redefinitions + "module m; wire [31:0] w = `M; endmodule\n", 9999},
        {"new names in 5 nests of 1500 blocks", nested, 0},
        {"a packed struct of 20000 members", "module m;\n  typedef struct packed {" + members + "} s_t;\n  s_t v;\n"
                                                  "  assign v.f0 = 1'b1;\nendmodule\n",
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/many.sv";
        std::ofstream(path) << c.text;
        ToolRun run = RunTool({"-I", dir, path});
        EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
        EXPECT_EQ(Lines(run, "ERROR"), "");
        const std::string warnings = Lines(run, "WARNING");
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), c.warnings);
    }
}

} // namespace
