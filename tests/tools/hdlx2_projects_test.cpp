// Multi-file projects as real ones build (tests/tools/data/projects/<name>/ with a files.f):
// each analyses with its own command line (file list, -I, -D, -y, -v, --libext, --mfcu,
// --discover) without an error, lists its units and tops, analyses again from its files in
// reverse order with --sort, passes both variable-usage passes, and prints to a library that
// reads back into the same units and prints to itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tool_helpers.h"

namespace {

const std::string kProjects = std::string(HDLX2_TEST_DATA_DIR) + "/projects";

struct Project {
    const char *name;
    std::vector<std::string> options;   // besides -f files.f
    std::vector<std::string> listing;   // the -l lines without nodes=, in order
    size_t fixed_head;                  // files that stay first when the order is reversed
    std::string rtl_warnings;           // ids the RTL variable-usage pass gives
};

// The word in single quotes, after a blank, at the end of the command.
void AddWord(std::string &command, const std::string &word)
{
    command += " '";
    command += word;
    command += '\'';
}

// hdlx2 run inside the project's directory.
ToolRun RunIn(const std::string &project, const std::vector<std::string> &args)
{
    std::string command = "cd";
    AddWord(command, kProjects + "/" + project);
    command += " &&";
    AddWord(command, ToolPath());
    for (const std::string &arg : args) AddWord(command, arg);
    return RunShell(command);
}

std::vector<std::string> Lines(const std::string &text, const std::string &prefix)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}

// The unit and top lines with the node counts cut off.
std::vector<std::string> Listing(const ToolRun &run)
{
    std::vector<std::string> listing;
    for (std::string line : Lines(run.out, "")) {
        if (line.rfind("unit ", 0) != 0 && line.rfind("top ", 0) != 0) continue;
        std::string::size_type nodes = line.find(" nodes=");
        listing.push_back(nodes == std::string::npos ? line : line.substr(0, nodes));
    }
    return listing;
}

// Work-library units with their node counts, sorted; a compilation unit takes its name from
// its file, so it counts by kind alone.
// The units of the given files and of the discovered ones (library mervel_work), which a
// print names as given files.
std::vector<std::string> WorkUnits(const ToolRun &run)
{
    std::vector<std::string> units;
    for (std::string line : Lines(run.out, "unit ")) {
        const std::string::size_type discovered = line.find("library='mervel_work'");
        if (discovered != std::string::npos) line.replace(discovered, 21, "library='work'");
        if (line.find("library='work'") == std::string::npos) continue;
        units.push_back(line.rfind("unit $unit ", 0) == 0 ? "$unit " + line.substr(line.find(" ports=")) : line);
    }
    std::sort(units.begin(), units.end());
    return units;
}

std::string Diagnostics(const ToolRun &run)
{
    std::string found;
    for (const std::string *text : {&run.out, &run.err})
        for (const std::string &line : Lines(*text, ""))
            if (line.find(": ERROR: ") != std::string::npos || line.find(": WARNING: ") != std::string::npos ||
                line.rfind("ERROR: ", 0) == 0 || line.rfind("WARNING: ", 0) == 0)
                found += line + "\n";
    return found;
}

std::string Ids(const std::string &diagnostics)
{
    std::string ids;
    for (const std::string &line : Lines(diagnostics, "")) {
        std::string::size_type open = line.rfind('(');
        if (open != std::string::npos) ids += line.substr(open);
    }
    return ids;
}

std::vector<std::string> FileList(const std::string &project)
{
    std::vector<std::string> files;
    std::ifstream list(kProjects + "/" + project + "/files.f");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') files.push_back(line);
    return files;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Project kCases[] = {
    {"soc_pkgtree",
     {"-I", "inc", "-D", "SOC_HAS_TIMER", "-D", "SOC_WIDE_BUS"},
     {"unit package soc_base_pkg library='work' ports=0", "unit package soc_bus_pkg library='work' ports=0",
      "unit package soc_map_pkg library='work' ports=0", "unit interface soc_lite_if library='work' ports=2",
      "unit interface soc_apb_if library='work' ports=2", "unit module soc_apb_bridge library='work' ports=2",
      "unit module soc_decoder library='work' ports=2", "unit module soc_regfile library='work' ports=2",
      "unit module soc_timer library='work' ports=2", "unit module soc_err_target library='work' ports=1",
      "unit module soc_top library='work' ports=7", "top soc_top library='work'"},
     0, ""},
    // Without the macro the timer is left out of the top, so it is a top of its own.
    {"soc_pkgtree",
     {"-I", "inc"},
     {"unit package soc_base_pkg library='work' ports=0", "unit package soc_bus_pkg library='work' ports=0",
      "unit package soc_map_pkg library='work' ports=0", "unit interface soc_lite_if library='work' ports=2",
      "unit interface soc_apb_if library='work' ports=2", "unit module soc_apb_bridge library='work' ports=2",
      "unit module soc_decoder library='work' ports=2", "unit module soc_regfile library='work' ports=2",
      "unit module soc_timer library='work' ports=2", "unit module soc_err_target library='work' ports=1",
      "unit module soc_top library='work' ports=7", "top soc_timer library='work'", "top soc_top library='work'"},
     0, ""},
    // Only what the design needs is read from the directories and the cell file (the unused
    // and the shadowed files would not analyse).
    {"corelib_y",
     {"-m", "sv2017", "-y", "lib/core", "-y", "lib/arith", "--libext", ".sv", "--libext", ".v", "-v", "cells/vx_cells.v"},
     {"unit module core_pipe library='library 1' ports=4", "unit module core_en_reg library='library 1' ports=5",
      "unit module core_reg library='library 1' ports=4", "unit module core_mux2 library='library 1' ports=4",
      "unit module arith_add library='library 1' ports=4", "unit module arith_fa library='library 1' ports=5",
      "unit module VX_AND2 library='library 1' ports=3", "unit module VX_OR2 library='library 1' ports=3",
      "unit module VX_XOR2 library='library 1' ports=3", "unit module cl2_parity library='work' ports=2",
      "unit module cl2_top library='work' ports=7", "top cl2_top library='work'"},
     0, ""},
    // A package chain (types, configuration, functions) under an interface, modules whose
    // ports come from a header's macros, and library modules one a file from -y.
    {"pqx_chain",
     {"-m", "sv2017", "-I", "inc", "-y", "lib", "--libext", ".sv"},
     {"unit module pqx_fifo library='library 1' ports=8", "unit module pqx_arb library='library 1' ports=4",
      "unit module pqx_pipe library='library 1' ports=4", "unit package pqx_types_pkg library='work' ports=0",
      "unit package pqx_cfg_pkg library='work' ports=0", "unit package pqx_func_pkg library='work' ports=0",
      "unit interface pqx_bus_if library='work' ports=1", "unit module pqx_engine library='work' ports=12",
      "unit module pqx_top library='work' ports=8", "top pqx_top library='work'"},
     0, ""},
    {"v2k_mfcu",
     {"--mfcu"},
     {"unit module m8_alu library='work' ports=5", "unit module m8_regs library='work' ports=8",
      "unit module m8_ram library='work' ports=5", "unit module m8_decode library='work' ports=7",
      "unit module m8_pc library='work' ports=5", "unit module m8_rom library='work' ports=2",
      "unit module m8_core library='work' ports=3", "top m8_core library='work'"},
     1, ""},
    {"hdr_multi",
     {"-I", "inc"},
     {"unit module hm_fifo_b8 library='work' ports=8", "unit module hm_fifo_w32 library='work' ports=8",
      "unit module hm_fifo_cmd library='work' ports=8", "unit module hm_regblock library='work' ports=6",
      "unit module hm_names library='work' ports=2", "unit module hm_top library='work' ports=9",
      "top hm_top library='work'"},
     0, ""},
    {"cfg_libmap",
     {},
     {"unit module cm_mul library='work' ports=3", "unit module cm_add8 library='work' ports=3",
      "unit module cm_mul_gates library='work' ports=3", "unit module cm_mac library='work' ports=4",
      "unit module cm_top library='work' ports=5", "unit config cm_cfg_rtl library='work' ports=0",
      "unit config cm_cfg_mixed library='work' ports=0", "unit config cm_cfg_sys library='work' ports=0",
      "top cm_mul_gates library='work'", "top cm_top library='work'"},
     0, ""},
    {"sort_discover",
     {"--discover", "ip"},
     {"unit package sd_types_pkg library='work' ports=0", "unit package sd_math_pkg library='work' ports=0",
      "unit package sd_cfg_pkg library='work' ports=0", "unit module sd_top library='work' ports=5",
      "unit module sd_filter library='work' ports=4", "unit package sd_hist_pkg library='work' ports=0",
      "unit module sd_meter library='mervel_work' ports=4", "unit module sd_sat library='mervel_work' ports=2",
      "unit module sd_peak_hold library='mervel_work' ports=4", "top sd_top library='work'"},
     0, ""},
    // Bound assertion modules and checkers are no tops.
    {"bind_assert",
     {},
     {"unit module ba_arb library='work' ports=4", "unit module ba_credit library='work' ports=5",
      "unit module ba_top library='work' ports=5", "unit package ba_props_pkg library='work' ports=0",
      "unit module ba_arb_sva library='work' ports=4", "unit checker ba_credit_chk library='work' ports=4",
      "unit module ba_top_sva library='work' ports=4", "unit $unit $unit_chk_ba_binds_sv library='work' ports=0",
      "top ba_top library='work'"},
     0, "(VERI-1789)"},
    // Modes by extension: the Verilog files' names that SystemVerilog reserves read back from
    // the print of the mixed library, and print again as written.
    {"mixed_ts",
     {},
     {"unit module mx_sync library='work' ports=3", "unit module mx_div library='work' ports=3",
      "unit module mx_delay library='work' ports=2", "unit module mx_fsm library='work' ports=5",
      "unit module mx_pulse library='work' ports=3", "unit module mx_glue library='work' ports=5",
      "unit module mx_tb library='work' ports=0", "unit module mx_spare library='work' ports=3",
      "top mx_tb library='work'", "top mx_spare library='work'"},
     0, ""},
    // Bench classes in headers included by a package, a parameterised interface with a
    // clocking block, a module with a generic interface port.
    {"tb_classes",
     {"-I", "tb"},
     {"unit interface tc_bus_if library='work' ports=1", "unit module tc_mem library='work' ports=1",
      "unit module tc_dut library='work' ports=1", "unit package tc_base_pkg library='work' ports=0",
      "unit package tc_env_pkg library='work' ports=0", "unit module tc_tb library='work' ports=0",
      "top tc_tb library='work'"},
     0, ""},
    // A mailbox between two clock domains whose checks are bound, ahead of the design, by a
    // file of binds that names each target's parameters.
    {"kq_xdom",
     {},
     {"unit package kq_xd_pkg library='work' ports=0", "unit module kq_xd_mbox_sva library='work' ports=9",
      "unit module kq_xd_sync_sva library='work' ports=4", "unit $unit $unit_sva_kq_xd_binds_sv library='work' ports=0",
      "unit module kq_xd_sync library='work' ports=4", "unit module kq_xd_pulse library='work' ports=6",
      "unit module kq_xd_mbox library='work' ports=11", "unit module kq_xd_top library='work' ports=10",
      "top kq_xd_top library='work'"},
     0, ""},
    // Two products, a bench of one of them, a recursive module and spares.
    {"unit_tops",
     {"--mfcu", "-D", "UT_WITH_BENCH"},
     {"unit $unit $unit_ut_unit_decls_sv library='work' ports=0", "unit module ut_lane library='work' ports=4",
      "unit module ut_bank library='work' ports=4", "unit module ut_chip_a library='work' ports=4",
      "unit module ut_chip_b library='work' ports=4", "unit interface ut_dbg_if library='work' ports=0",
      "unit package ut_spare_pkg library='work' ports=0", "unit module ut_old_lane library='work' ports=2",
      "unit primitive ut_mux_udp library='work' ports=4", "unit module ut_tree library='work' ports=2",
      "unit module ut_tb_b library='work' ports=0", "top ut_chip_a library='work'",
      "top ut_old_lane library='work'", "top ut_tree library='work'", "top ut_tb_b library='work'"},
     1, ""},
    {"unit_tops",
     {"--mfcu"},
     {"unit $unit $unit_ut_unit_decls_sv library='work' ports=0", "unit module ut_lane library='work' ports=4",
      "unit module ut_bank library='work' ports=4", "unit module ut_chip_a library='work' ports=4",
      "unit module ut_chip_b library='work' ports=4", "unit interface ut_dbg_if library='work' ports=0",
      "unit package ut_spare_pkg library='work' ports=0", "unit module ut_old_lane library='work' ports=2",
      "unit primitive ut_mux_udp library='work' ports=4", "unit module ut_tree library='work' ports=2",
      "top ut_chip_a library='work'", "top ut_chip_b library='work'", "top ut_old_lane library='work'",
      "top ut_tree library='work'"},
     1, ""},
    // A package hierarchy handing names on by export, root-level types and classes declared
    // ahead of their definitions in another file of the one compilation unit.
    {"pkx_export",
     {"--mfcu"},
     {"unit $unit $unit_pkx_unit_types_sv library='work' ports=0", "unit package pkx_base_pkg library='work' ports=0",
      "unit package pkx_cmd_pkg library='work' ports=0", "unit package pkx_all_pkg library='work' ports=0",
      "unit module pkx_lane library='work' ports=5", "unit module pkx_top library='work' ports=4",
      "top pkx_top library='work'"},
     1, ""},
    // Cells of a library directory instantiating each other, one also in a -v file, a flop from a
    // second library for the instance a uselib directive names; the directory's stale copy of a
    // design module is not read, as the design's own file declares it.
    {"cxl_cells",
     {"-m", "sv2017", "-y", "cells/std", "--libext", ".v", "--libext", ".sv", "-v", "cells/cxl_misc.v"},
     {"unit module cxl_mux2 library='library 1' ports=4", "unit module cxl_and2 library='library 1' ports=3",
      "unit module cxl_dff library='library 1' ports=3", "unit module cxl_inv library='library 1' ports=2",
      "unit module cxl_nand2 library='library 1' ports=3", "unit module cxl_xor2 library='library 1' ports=3",
      "unit module cxl_top library='work' ports=6", "unit module cxl_slice library='work' ports=6",
      "unit module cxl_ctl library='work' ports=3", "unit module cxl_dff library='library 2' ports=3",
      "top cxl_top library='work'"},
     0, ""},
    // Headers three deep over two include directories, the same header name in both (the
    // second's copy would not analyse), guards, a header undefining another's macros.
    {"icx_includes",
     {"-I", "inc_a", "-I", "inc_b"},
     {"unit package icx_pkg library='work' ports=0", "unit module icx_count library='work' ports=3",
      "unit module icx_fast library='work' ports=3", "unit module icx_slow library='work' ports=3",
      "unit module icx_top library='work' ports=5", "top icx_slow library='work'", "top icx_top library='work'"},
     0, ""},
    {"icx_includes",
     {"-I", "inc_a", "-I", "inc_b", "-D", "ICX_FORCE_SLOW"},
     {"unit package icx_pkg library='work' ports=0", "unit module icx_count library='work' ports=3",
      "unit module icx_fast library='work' ports=3", "unit module icx_slow library='work' ports=3",
      "unit module icx_top library='work' ports=5", "top icx_fast library='work'", "top icx_top library='work'"},
     0, ""},
    // Interfaces and modports in files of their own, a checker bound into a module through its
    // interface port, a program watching the bus of the bench's top.
    {"ifb_modports",
     {},
     {"unit interface ifb_bus_if library='work' ports=1", "unit interface ifb_irq_if library='work' ports=0",
      "unit module ifb_host library='work' ports=3", "unit module ifb_dev library='work' ports=3",
      "unit module ifb_irq_ctl library='work' ports=3", "unit module ifb_top library='work' ports=5",
      "unit module ifb_handshake_sva library='work' ports=4", "unit $unit $unit_sva_ifb_binds_sv library='work' ports=0",
      "unit program ifb_stim library='work' ports=1", "unit module ifb_tb library='work' ports=0",
      "top ifb_tb library='work'"},
     0, ""},
    // Listed users first and packages last, two files instantiating each other's modules.
    {"ooo_sorted",
     {"--sort"},
     {"unit package ooo_types_pkg library='work' ports=0", "unit package ooo_cfg_pkg library='work' ports=0",
      "unit module ooo_top library='work' ports=4", "unit package ooo_math_pkg library='work' ports=0",
      "unit module ooo_scaler library='work' ports=3", "unit module ooo_ring_a library='work' ports=3",
      "unit module ooo_clip library='work' ports=2", "unit module ooo_ring_b library='work' ports=3",
      "unit module ooo_stats library='work' ports=3", "top ooo_top library='work'"},
     0, ""},
    // Verilog files naming ports, nets and functions with SystemVerilog keywords, connected by
    // escaped names from the SystemVerilog files.
    {"kwx_mixed",
     {},
     {"unit module kwx_cnt library='work' ports=3", "unit module kwx_sel library='work' ports=4",
      "unit module kwx_mem library='work' ports=5", "unit package kwx_pkg library='work' ports=0",
      "unit module kwx_fsm library='work' ports=4", "unit module kwx_top library='work' ports=6",
      "top kwx_top library='work'"},
     0, ""},
};

// Traces name the project and its options, not the record's bytes.
void PrintTo(const Project &p, std::ostream *os)
{
    *os << p.name;
    for (const std::string &option : p.options) *os << " " << option;
}

class Hdlx2Projects : public ::testing::TestWithParam<Project> {};

TEST_P(Hdlx2Projects, AnalyseListSortAndPrintBack)
{
    const Project &p = GetParam();
    const std::vector<std::string> files = FileList(p.name);
    ASSERT_GE(files.size(), 2u) << p.name;

    const ToolRun run = RunIn(p.name, Concat(Concat({"-l"}, p.options), {"-f", "files.f"}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Diagnostics(run), "");
    EXPECT_EQ(Listing(run), p.listing) << run.out;

    // Reversed (what must come first kept first) and sorted: the same units and tops.
    std::vector<std::string> reversed = files;
    std::reverse(reversed.begin() + p.fixed_head, reversed.end());
    const ToolRun sorted = RunIn(p.name, Concat(Concat({"-l", "--sort", "--var-usage=static"}, p.options), reversed));
    EXPECT_EQ(sorted.status, 0) << sorted.err;
    EXPECT_EQ(Diagnostics(sorted), "");
    std::vector<std::string> want = p.listing, got = Listing(sorted);
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);

    const ToolRun rtl = RunIn(p.name, Concat(Concat({"--var-usage"}, p.options), {"-f", "files.f"}));
    EXPECT_EQ(rtl.status, 0) << rtl.err;
    EXPECT_EQ(Ids(Diagnostics(rtl)), p.rtl_warnings) << Diagnostics(rtl);

    // The print, in the order the files analyse in, reads back into the same units.
    const ToolRun order = RunIn(p.name, Concat(Concat({"--print-order"}, p.options), {"-f", "files.f"}));
    ASSERT_EQ(order.status, 0) << order.err;
    std::vector<std::string> print_args = {"-l"};
    for (size_t i = 0; i < p.options.size(); i++) {
        if (p.options[i] == "--discover") i++;
        else if (p.options[i] != "--sort") print_args.push_back(p.options[i]);
    }
    for (const std::string &line : Lines(order.out, "")) {
        std::istringstream words(line);
        std::string number, path;
        if (words >> number >> path) print_args.push_back(path);
    }
    const std::string first = TempPath((std::string(p.name) + "_a").c_str()) + ".sv";
    const std::string second = TempPath((std::string(p.name) + "_b").c_str()) + ".sv";
    const ToolRun printed = RunIn(p.name, Concat(print_args, {"--print", first}));
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(WorkUnits(printed), WorkUnits(run));
    const ToolRun again = RunTool({"-l", "--print", second, first});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Diagnostics(again), "");
    EXPECT_EQ(WorkUnits(again), WorkUnits(run));
    std::ifstream a(first), b(second);
    std::stringstream ta, tb;
    ta << a.rdbuf();
    tb << b.rdbuf();
    EXPECT_EQ(tb.str(), ta.str());
}

// Whatever order the files come in, the printed order places each file after the files its
// uses resolved to, takes every file once and finds no cycle.
TEST_P(Hdlx2Projects, PrintOrderPlacesEachFileAfterWhatItUses)
{
    const Project &p = GetParam();
    const std::vector<std::string> files = FileList(p.name);
    const size_t movable = files.size() - p.fixed_head;
    ASSERT_GE(movable, 2u) << p.name;
    std::vector<std::string> options;
    for (const std::string &option : p.options)
        if (option != "--sort") options.push_back(option);
    for (size_t shift : {size_t(0), size_t(1), movable / 2, movable - 1}) {
        std::vector<std::string> given = files;
        std::rotate(given.begin() + p.fixed_head, given.begin() + p.fixed_head + shift, given.end());
        if (shift == 0) std::reverse(given.begin() + p.fixed_head, given.end());
        const ToolRun order = RunIn(p.name, Concat(Concat({"--print-order"}, options), given));
        EXPECT_EQ(order.status, 0) << order.err;
        EXPECT_EQ(Diagnostics(order), "") << "shift " << shift;
        std::vector<std::string> placed;
        for (const std::string &line : Lines(order.out, "")) {
            std::istringstream words(line);
            std::string number, path, word, uses;
            if (!(words >> number >> path)) continue;
            while (words >> word)
                if (word.rfind("uses=", 0) == 0) uses = word.substr(5);
            std::istringstream items(uses);
            for (std::string item; std::getline(items, item, ',');) {
                std::string::size_type eq = item.find('=');
                if (eq == std::string::npos) continue;
                const std::string used = item.substr(eq + 1);
                if (used == path) continue;
                EXPECT_NE(std::find(placed.begin(), placed.end(), used), placed.end())
                    << path << " placed before " << used << " (shift " << shift << ")";
            }
            placed.push_back(path);
        }
        // Each given file once (files found through --discover come in besides).
        std::sort(placed.begin(), placed.end());
        EXPECT_EQ(std::adjacent_find(placed.begin(), placed.end()), placed.end()) << "shift " << shift;
        for (const std::string &file : given)
            EXPECT_TRUE(std::binary_search(placed.begin(), placed.end(), file)) << file << " (shift " << shift << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, Hdlx2Projects, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Project> &info) {
                             return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

} // namespace
