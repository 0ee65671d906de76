// Multi-file VHDL and mixed Verilog/VHDL designs in the styles of open-source code
// (tests/tools/data/vhdl_designs/<name>/): numeric_std arithmetic, records and unconstrained
// arrays in ports, generic packages and their instances, generic types, VHDL-2008 statements,
// external names, force and release, configurations, guarded blocks, components with
// defaulted generics, Verilog tops over entities and entities over Verilog modules, packages
// of constants and helper functions, widths from ieee.math_real, the Synopsys arithmetic
// packages, shared variables and protected types, blocks with ports, configurations of
// generates, components of device primitives without entities, entities that instantiate
// themselves. Each analyses without a problem in its order and, with --sort, in the reverse
// one, lists its top, elaborates statically with its hierarchy and values on a 1 MB stack
// (with -G values too, or refused with the message a wrong one deserves), and GHDL accepts its
// VHDL files. With
// GHDL's sources of library ieee analysed first, the designs still analyse and elaborate.
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_text.h"
#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

const std::string kDesigns = std::string(HDLX2_TEST_DATA_DIR) + "/vhdl_designs";

// The text as one shell word (a quote in it too).
std::string Quote(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct Design {
    const char *name;                // the directory
    const char *std;                 // the edition: "93" or "2008"
    std::vector<const char *> files; // in dependency order
    const char *top;
    std::vector<const char *> overrides;  // -G values of the elaboration
    std::vector<const char *> lines;      // in the output of the elaboration (a part of a line)
    const char *refusal = nullptr;        // the error of an elaboration that fails
    const char *ghdl = "";                // options GHDL needs besides the edition
};

const std::vector<Design> &Designs()
{
    static const std::vector<Design> designs = {
        {"alu_nstd", "93", {"alu_pkg.vhd", "alu.vhd", "alu_top.vhd"}, "alu_top", {},
         {"processing 'alu(rtl)'", "param W value 16"}},
        {"alu_nstd", "93", {"alu_pkg.vhd", "alu.vhd", "alu_top.vhd"}, "alu_top", {"W=8"}, {"param W value 8"}},
        {"attrs", "93", {"enc_pkg.vhd", "decoder.vhd", "decoder_top.vhd"}, "decoder_top", {},
         {"processing 'decoder(rtl)'", "param ENTRIES value 20"}},
        // The port's width is the package function's ceiling of the log: 6 bits for 40.
        {"attrs", "93", {"enc_pkg.vhd", "decoder.vhd", "decoder_top.vhd"}, "decoder_top", {"ENTRIES=40"}, {},
         "decoder_top.vhd(18): ERROR: expression has 5 elements; formal 'addr' expects 6 (VHDL-1549)"},
        {"casegen", "2008", {"penc.vhd", "arb.vhd"}, "arb", {"FAST=false"}, {"processing 'prio_enc(rtl)'", "param FAST value false"}},
        // The configuration of one instance binds its adders to two architectures, the other
        // instance's configuration all to one.
        {"cfg_arch", "93", {"adder.vhd", "alu2.vhd", "cfgs.vhd"}, "alu_sys", {},
         {"processing 'adder(behav)'", "processing 'adder(ripple)'", "processing 'alu2(struct)'"}},
        {"cfg_arch", "93", {"adder.vhd", "alu2.vhd", "cfgs.vhd"}, "alu2_fast", {"W=8"},
         {"processing 'adder(behav)'", "processing 'adder(ripple)'", "param W value 8"}},
        {"comp_defaults", "93", {"pkg.vhd", "cells.vhd", "buttons.vhd"}, "buttons", {},
         {"processing 'debounce(rtl)'", "processing 'edge_detect(rtl)'"}},
        {"crc_gpkg", "2008", {"crc_gpkg.vhd", "crc_insts.vhd", "crc_engine.vhd"}, "crc_engine", {}, {"processing 'crc_engine(rtl)'"}},
        {"ext_force", "2008", {"core.vhd", "wrap.vhd", "monitor.vhd"}, "counter_mon", {},
         {"processing 'counter_wrap(rtl)'", "processing 'counter_core(rtl)'"}},
        {"fsm_all", "2008", {"ctl_pkg.vhd", "ctl_fsm.vhd", "ctl_top.vhd"}, "ctl_top", {}, {"processing 'ctl_fsm(rtl)'"}},
        {"gen_pkg", "2008", {"fifo_gpkg.vhd", "fifo_inst.vhd", "sync_fifo.vhd", "fifo_pair.vhd"}, "fifo_pair", {},
         {"processing 'sync_fifo(rtl)'"}},
        {"gtop", "2008", {"cfg_regs.vhd", "sys.vhd"}, "sys", {"TAG=\"dma\"", "ON_OFF=false", "INIT=x\"12A4\"", "DEPTH=3"},
         {"processing 'cfg_regs(rtl)'", "param TAG string \"dma\"", "param ON_OFF value false", "param INIT 16 0001001010100100",
          "param DEPTH value 3"}},
        // The depth reaches a generic of the range 1 to 16 below.
        {"gtop", "2008", {"cfg_regs.vhd", "sys.vhd"}, "sys", {"DEPTH=17"}, {},
         "sys.vhd(14): ERROR: value 17 is out of target constraint range 1 to 16 (VHDL-1291)"},
        {"gtop", "2008", {"cfg_regs.vhd", "sys.vhd"}, "sys", {"TAG=dma"}, {},
         "sys.vhd(5): ERROR: ignoring unknown actual generic literal value dma for generic 'TAG' (VHDL-1363)"},
        {"gtype_pipe", "2008", {"pipe.vhd", "pix.vhd"}, "pix_delay", {}, {"processing 'pipe_reg(rtl)'"}},
        {"guarded", "93", {"latch_blk.vhd", "regfile.vhd"}, "dual_latch", {}, {"processing 'bus_latch(dataflow)'"}},
        {"lfsr_mixed", "93", {"lfsr.vhd", "scrambler.v"}, "scr_top", {},
         {"|---- scrambler(Verilog:work) : scr_top.s8", "    |---- lfsr(VHDL:work) : scr_top.s8.u_lfsr",
          "|---- scrambler(W=16,POLY=16'b1011010000000000,GAL=1)(Verilog:work) : scr_top.s16",
          "    |---- lfsr(VHDL:work) : scr_top.s16.u_lfsr", "param POLY 8 10111000"}},
        {"mixed_gen2", "2008", {"fir.vhd", "top.sv"}, "fir_bank", {"DW=16"},
         {"|---- fir4(VHDL:work) : fir_bank(DW=16).lp", "|---- fir4(VHDL:work) : fir_bank(DW=16).hp",
          "param DW 32 00000000000000000000000000010000", "param K0 32 11111111111111111111111111111101"}},
        // Generic values of the Verilog modules computed by numeric_std conversions,
        // aggregates and a function of the architecture.
        {"mixed_vhtop", "2008", {"prims.v", "datapath.vhd", "dp_top.vhd"}, "dp_top", {},
         {"    |---- dff_en(WIDTH=12)(Verilog:work) : dp_top.u1.u_ra",
          "    |---- dff_en(WIDTH=12,RST_VAL=12'b111111111111)(Verilog:work) : dp_top.u1.u_rb",
          "    |---- addsub(N=12,SUB=1)(Verilog:work) : dp_top.u2.u_as",
          "    |---- ram_sp(DW=12,INIT_FILE=\"none.hex\")(Verilog:work) : dp_top.u2.u_mem", "param RST_VAL 12 000000000000"}},
        {"mixed_vhtop", "2008", {"prims.v", "datapath.vhd", "dp_top.vhd"}, "dp_top", {"WIDE=10"},
         {"    |---- dff_en(WIDTH=10,RST_VAL=10'b1111111111)(Verilog:work) : dp_top.u1.u_rb",
          "    |---- addsub(N=10,SUB=1)(Verilog:work) : dp_top.u2.u_as"}},
        {"mixed_vtop", "2008", {"filters.vhd", "top.v"}, "dsp_top", {},
         {"|---- moving_avg(VHDL:work) : dsp_top.u_a", "|---- moving_avg(VHDL:work) : dsp_top.u_b",
          "|---- sync2(VHDL:work) : dsp_top.u_s"}},
        {"procs", "93", {"bus_procs.vhd", "sampler.vhd", "sampler_pair.vhd"}, "sampler_pair", {}, {"processing 'sampler(rtl)'"}},
        {"rec_ports", "2008", {"bus_pkg.vhd", "regbank.vhd", "fabric.vhd"}, "fabric", {"N=3"},
         {"processing 'regbank(rtl)'", "param N value 3"}},
        {"sandwich", "2008", {"leaf.vhd", "mid.v", "top.vhd"}, "sum_top", {},
         {"|---- add_pair(W=10,LIM=700,NAME=\"top_pair\")(Verilog:work) : sum_top.u",
          "    |---- sat_add(VHDL:work) : sum_top.u.first", "    |---- sat_add(VHDL:work) : sum_top.u.second"}},
        {"sandwich", "2008", {"leaf.vhd", "mid.v", "top.vhd"}, "sum_top", {"WIDTH=8", "CAP=300"},
         {"|---- add_pair(LIM=300,NAME=\"top_pair\")(Verilog:work) : sum_top.u", "param CAP value 300"}},
        {"sevenseg", "93", {"seg.vhd", "display.v"}, "display", {"DIGITS=2"},
         {"|---- hex7seg(VHDL:work) : display(DIGITS=2).d[0].u", "|---- hex7seg(VHDL:work) : display(DIGITS=2).d[1].u",
          "processing 'hex7seg(sel)'"}},
        {"skid", "2008", {"axis_pkg.vhd", "skid.vhd", "stream_top.vhd"}, "stream_top", {}, {"processing 'skid_buffer(rtl)'"}},
        {"uart", "93", {"uart_pkg.vhd", "uart_tx.vhd", "uart_top.vhd"}, "uart_top", {"CLK_FREQ=12000000"},
         {"processing 'uart_tx(rtl)'", "param CLK_FREQ value 12000000"}},
        {"uart", "93", {"uart_pkg.vhd", "uart_tx.vhd", "uart_top.vhd"}, "uart_top", {"CLK_FREQ=0"}, {},
         "uart_top.vhd(8): ERROR: value 0 is out of target constraint range 1 to 2147483647 (VHDL-1291)"},
        {"unc_ports", "2008", {"vec_pkg.vhd", "merger.vhd", "merge_top.vhd"}, "merge_top", {}, {"processing 'merger(rtl)'"}},
        {"var_assign", "2008", {"sel_pkg.vhd", "shaper.vhd", "shaper_top.vhd"}, "shaper_top", {}, {"processing 'shaper(rtl)'"}},
        // Packages of constants, records and helper functions; entities with generate on
        // their generics.
        {"nrv_gpio", "2008", {"soc_pkg.vhd", "soc_gpio.vhd", "soc_top.vhd"}, "soc_top", {},
         {"processing 'soc_gpio(soc_gpio_rtl)'", "param IO_GPIO_NUM value 16", "param BOOT_ADDR 32 00000000000000000000000000000000"}},
        {"nrv_gpio", "2008", {"soc_pkg.vhd", "soc_gpio.vhd", "soc_top.vhd"}, "soc_top", {"IO_GPIO_NUM=40"}, {},
         "soc_top.vhd(38): ERROR: value 40 is out of target constraint range 0 to 32 (VHDL-1291)"},
        // A std_ulogic_vector generic given fewer bits than its constraint holds, or characters
        // that are no bits.
        {"nrv_gpio", "2008", {"soc_pkg.vhd", "soc_gpio.vhd"}, "soc_gpio", {"RESET_VAL=x\"1234\""}, {},
         "soc_gpio.vhd(12): ERROR: expression has 16 elements; expected 32 (VHDL-1077)"},
        {"nrv_gpio", "2008", {"soc_pkg.vhd", "soc_gpio.vhd"}, "soc_gpio", {"RESET_VAL=\"hello\""}, {},
         "soc_gpio.vhd(12): ERROR: ignoring unknown actual generic literal value \"hello\" for generic 'RESET_VAL' (VHDL-1363)"},
        {"nrv_gpio", "2008", {"soc_pkg.vhd", "soc_gpio.vhd"}, "soc_gpio", {"RESET_VAL=\"01010101010101010101010101010101\"", "IRQ_EN=0"},
         {"param RESET_VAL 32 01010101010101010101010101010101", "param IRQ_EN value false"}},
        // Widths from ieee.math_real in generics and constants; a number for a real generic.
        {"mreal_fifo", "2008", {"fifo_sync.vhd", "fifo_bank.vhd"}, "fifo_bank", {"DEPTH=100", "CLK_HZ=50000000"},
         {"processing 'fifo_sync(rtl)'", "param CLK_HZ real 5.0e+07", "param DEPTH value 100"}},
        {"syn_cnt", "93", {"prescaler.vhd", "pwm_gen.vhd", "pwm_top.vhd"}, "pwm_top", {},
         {"processing 'prescaler(behavioral)'", "processing 'pwm_gen(rtl)'"}, nullptr, "-fsynopsys -fexplicit"},
        {"wait_regs", "93", {"regs.vhd", "pipe.vhd"}, "reg_pipe", {"STAGES=5"}, {"processing 'reg_styles(rtl)'", "param STAGES value 5"}},
        {"shvar_ram", "93", {"tdp_ram.vhd", "ram_pair.vhd"}, "ram_pair", {}, {"processing 'tdp_ram(rtl)'"}, nullptr, "-fsynopsys"},
        {"blk_ports", "93", {"blk_pkg.vhd", "lanes.vhd", "lanes_top.vhd"}, "lanes_top", {}, {"processing 'lane_bank(blocks)'"}},
        // Configurations of instances in for- and if-generates.
        {"cfg_gen", "93", {"cells.vhd", "mac_chain.vhd", "mac_cfgs.vhd"}, "mac_chain_piped", {"W=6"},
         {"processing 'mac_cell(comb)'", "processing 'mac_cell(reg)'"}},
        {"cfg_gen", "93", {"cells.vhd", "mac_chain.vhd", "mac_cfgs.vhd"}, "mac_chain_comb", {"N=2"}, {"param N value 2"}},
        {"keep_cdc", "2008", {"cdc_pkg.vhd", "gray_sync.vhd", "cdc_top.vhd"}, "cdc_top", {}, {"processing 'gray_sync(rtl)'"}},
        // Generate-time checks; a ratio of 0 for a positive constant.
        {"gen_checks", "2008", {"bus_width.vhd", "conv_top.vhd"}, "conv_top", {"WIDE=48", "NARROW=12"},
         {"processing 'bus_width_conv(rtl)'", "param NARROW value 12"}},
        {"gen_checks", "2008", {"bus_width.vhd", "conv_top.vhd"}, "conv_top", {"WIDE=8"}, {},
         "bus_width.vhd(22): ERROR: value 0 is out of target constraint range 1 to 2147483647 (VHDL-1291)"},
        // Components of device primitives without entities.
        {"vendor_bb", "93", {"prims_pkg.vhd", "clk_io.vhd", "board.vhd"}, "board", {}, {"processing 'clk_io(rtl)'"}},
        {"vendor_bb", "93", {"prims_pkg.vhd", "clk_io.vhd"}, "clk_io", {"INIT_WORD=x\"ff\""}, {},
         "clk_io.vhd(9): ERROR: expression has 8 elements; expected 256 (VHDL-1077)"},
        {"vtop_gens", "2008", {"axis_fifo.vhd", "stream_sys.v"}, "stream_sys", {"DW=12"},
         {"|---- axis_fifo(VHDL:work) : stream_sys(DW=12).u_in", "|---- axis_fifo(VHDL:work) : stream_sys(DW=12).u_out",
          "param DW 32 00000000000000000000000000001100"}},
        {"bus_rec", "2008", {"apb_pkg.vhd", "apb_regs.vhd", "apb_sys.vhd"}, "apb_sys", {}, {"processing 'apb_regs(rtl)'"}},
        {"pwm_arr", "93", {"led_pkg.vhd", "led_fader.vhd", "led_board.vhd"}, "led_board", {}, {"processing 'led_fader(rtl)'"}},
        {"wb_xbar", "93", {"wb_pkg.vhd", "wb_decoder.vhd", "wb_ram.vhd", "wb_soc.vhd"}, "wb_soc", {"g_registered=false"},
         {"processing 'wb_decoder(rtl)'", "processing 'wb_ram(syn)'", "param g_registered value false"}},
        {"enum_fsm", "93", {"i2c_pkg.vhd", "i2c_master.vhd", "i2c_top.vhd"}, "i2c_top", {}, {"processing 'i2c_master(rtl)'"}},
        {"crc_func", "2008", {"crc_pkg.vhd", "crc_unit.vhd", "crc_multi.vhd"}, "crc_multi", {}, {"processing 'crc_unit(rtl)'"}},
        {"crc_func", "93", {"crc_pkg.vhd", "crc_unit.vhd"}, "crc_unit", {"POLY=x\"8005\"", "INIT=\"0000000000000000\"", "XOROUT=x\"0000\""},
         {"param POLY 16 1000000000000101", "param INIT 16 0000000000000000"}},
        {"dsp_signed", "2008", {"iir.vhd", "audio_top.v"}, "audio_top", {"SAMPLE_W=24", "CH_NAME=\"mono\""},
         {"|---- iir_lp(VHDL:work) : audio_top(SAMPLE_W=24,CH_NAME=\"mono\").u_l", "|---- iir_lp(VHDL:work) : audio_top(SAMPLE_W=24,CH_NAME=\"mono\").u_r"}},
        // std_logic generics: a number is the literal at that position; a character must be one.
        {"spi_mst", "93", {"spi_master.vhd", "spi_bridge.vhd"}, "spi_bridge", {"MODE=2"}, {"processing 'spi_master(rtl)'", "param MODE value 2"}},
        {"spi_mst", "93", {"spi_master.vhd"}, "spi_master", {"CPOL=3", "CPHA='1'"}, {"param CPOL value '1'", "param CPHA value '1'"}},
        {"spi_mst", "93", {"spi_master.vhd"}, "spi_master", {"CPOL='q'"}, {},
         "spi_master.vhd(8): ERROR: ignoring unknown actual generic literal value 'q' for generic 'CPOL' (VHDL-1363)"},
        {"spi_mst", "93", {"spi_master.vhd"}, "spi_master", {"CPHA=true"}, {},
         "spi_master.vhd(9): ERROR: ignoring unknown actual generic literal value true for generic 'CPHA' (VHDL-1363)"},
        {"tri_wrap", "93", {"gpio_pad.vhd", "board_io.vhd"}, "board_io", {"VENDOR=0"}, {"processing 'gpio_pad(rtl)'", "param VENDOR value false"}},
        // A tree of instances of its own entity; its words are an array of element-constrained vectors.
        {"add_tree", "2008", {"tree_pkg.vhd", "adder_tree.vhd", "sum16.vhd"}, "sum16", {}, {"processing 'adder_tree(recursive)'"}},
        {"add_tree", "2008", {"tree_pkg.vhd", "adder_tree.vhd", "sum16.vhd"}, "sum16", {"COUNT=300"}, {"param COUNT value 300"}},
        {"vh_vlog_ip", "2008", {"ip_cores.v", "ip_comps.vhd", "link_top.vhd"}, "link_top", {"FAST=true", "CRC_POLY=x\"1021\""},
         {"|---- sync_fifo_ip(WIDTH=16,DEPTH_LOG=5,MODE=\"FWFT\",ECC=1'b1,CLK_MHZ=125.0)(Verilog:work) : link_top.u_fifo",
          "|---- crc_ip(SEED=16'b0000000000000000,REFLECT=1)(Verilog:work) : link_top.u_crc"}},
        {"prot_cnt", "2008", {"stats_pkg.vhd", "monitor.vhd", "mon_pair.vhd"}, "mon_pair", {}, {"processing 'bus_monitor(rtl)'"}},
        {"uart_syn", "93", {"uart_rx.vhd", "uart_loop.vhd"}, "uart_loop", {"g_BAUD=9600"}, {"processing 'uart_rx(rtl)'", "param g_BAUD value 9600"},
         nullptr, "-fsynopsys -fexplicit"},
        // Instances in a generate and in a block bound by a configuration.
        {"timer_blk", "93", {"timer_cells.vhd", "timer_unit.vhd", "timer_cfg.vhd"}, "timer_unit_lfsr_wdt", {"TIMERS=3"},
         {"processing 'down_counter(rtl)'", "processing 'down_counter(lfsr)'"}},
        {"seg_mux", "93", {"hex_decode.vhd", "scan_mux.v", "seg_board.vhd"}, "seg_board", {"N_DIGITS=3", "COMMON_ANODE=false"},
         {"|---- scan_mux(DIGITS=3,REFRESH_BITS=14,ANODE_LOW=0)(Verilog:work) : seg_board.u_scan", "|---- hex_decode(VHDL:work) : seg_board.u_dec"}},
        // A record of registers with a combinational process on a variable copy of it and a
        // clocked one; a generic of a range subtype.
        {"two_proc", "93", {"gpt_pkg.vhd", "gptimer.vhd", "leon_sys.vhd"}, "leon_sys", {"timers=7"},
         {"processing 'gptimer(rtl)'", "param timers value 7"}},
        {"two_proc", "93", {"gpt_pkg.vhd", "gptimer.vhd", "leon_sys.vhd"}, "leon_sys", {"timers=8"}, {},
         "leon_sys.vhd(12): ERROR: value 8 is out of target constraint range 1 to 7 (VHDL-1291)"},
        // A bus slave whose state is a field of a record signal; a generic array of registers'
        // reset values.
        {"axil_slave", "2008", {"axil_pkg.vhd", "axil_regs.vhd", "axil_top.vhd"}, "axil_top", {"REGS=3"},
         {"processing 'axil_regs(rtl)'", "param REGS value 3"}},
        // A string generic choosing an if/elsif/else generate; time generics divided into a
        // value of an integer type of its own range.
        {"mode_gen", "2008", {"debounce.vhd", "buttons.vhd"}, "buttons", {"MODE=\"fast\"", "CLK_PERIOD=10 ns"},
         {"processing 'debounce(rtl)'", "param MODE string \"fast\"", "param CLK_PERIOD value 10 ns"}},
        {"mode_gen", "2008", {"debounce.vhd", "buttons.vhd"}, "buttons", {"CLK_PERIOD=1 ns"}, {},
         "debounce.vhd(17): ERROR: value 5000 is out of target constraint range 0 to 1023 (VHDL-1291)"},
        // Arrays of records of arrays, a two-dimensional array type, functions shaped by their
        // unconstrained parameters, a generate over the range of a generic vector.
        {"lane_map", "93", {"lane_pkg.vhd", "lane_mux.vhd", "lane_top.vhd"}, "lane_top", {"SEL=\"011110\""},
         {"processing 'lane_mux(rtl)'", "param SEL 6 011110"}},
        {"lane_map", "2008", {"lane_pkg.vhd", "lane_mux.vhd", "lane_top.vhd"}, "lane_top", {}, {"processing 'lane_mux(rtl)'"}},
        // Conversions and operators in the actuals of port maps; an index by a conversion to
        // integer; sign extension by resize.
        {"pm_exprs", "2008", {"mac.vhd", "coef_rom.vhd", "fir_mac.vhd"}, "fir_mac", {"DW=6"},
         {"processing 'mac(rtl)'", "processing 'coef_rom(rtl)'", "param DW value 6"}},
        // process(all), case?, conditional assignments to variables and signals in processes,
        // 'subtype and 'element, unaffected.
        {"dec_all", "2008", {"op_decode.vhd", "core_front.vhd"}, "core_front", {"RESET_PC=16#FFF0#"},
         {"processing 'op_decode(rtl)'", "param RESET_PC value 65520"}},
        // String, vector and integer parameters of Verilog modules computed by concatenation,
        // 'image of integer, enumeration, boolean and character values and conversions in a
        // generate.
        {"vlog_params", "93", {"mem_cells.v", "mem_sys.vhd"}, "mem_sys", {},
         {"|---- bram_init(INIT_FILE=\"boot_0.mem\",FILL=8'b00000001,AW=5,MAGIC=32'b11001010111111100000000000000000)(Verilog:work) : "
          "mem_sys.banks_g(0).u_ram",
          "|---- bram_init(INIT_FILE=\"boot_1.mem\",MODE=\"READ_FIRST_\",FILL=8'b00010001,AW=5,MAGIC=32'b11001010111111100000000000000001)",
          "|---- tag_reg(TAG=16'b0000000000001010,NAME=\"even_true't'\")(Verilog:work) : mem_sys.banks_g(0).u_tag",
          "|---- tag_reg(TAG=16'b0000000000001011,NAME=\"odd_false't'\")(Verilog:work) : mem_sys.banks_g(1).u_tag"}},
        {"vlog_params", "93", {"mem_cells.v", "mem_sys.vhd"}, "mem_sys", {"NAME=\"rom\"", "BANKS=3"},
         {"|---- bram_init(INIT_FILE=\"rom_2.mem\",FILL=8'b00100001,AW=5,MAGIC=32'b11001010111111100000000000000010)(Verilog:work) : "
          "mem_sys.banks_g(2).u_ram"}},
        // A generic package with a type generic and a constant of it, instantiated in an
        // architecture.
        {"gpkg_fn", "2008", {"sat_gpkg.vhd", "acc_bank.vhd", "acc_top.vhd"}, "acc_top", {}, {"processing 'acc_bank(rtl)'"}},
        // Aliases of instruction fields and of a record element; a function returning a record
        // and a procedure with a signal parameter in a package.
        {"alias_dec", "93", {"isa_pkg.vhd", "decoder.vhd", "cpu_id.vhd"}, "cpu_id", {}, {"processing 'decoder(rtl)'"}},
        // integer_vector and boolean_vector generics over a generate; a physical type of its own
        // in generics, divided into a counter's range (empty past the clock's frequency).
        {"ivec_taps", "2008", {"units_pkg.vhd", "tap_delay.vhd", "delay_top.vhd"}, "delay_top", {"SLOW=1 MHz"},
         {"processing 'tap_delay(rtl)'", "param SLOW value 1000000 Hz"}},
        {"ivec_taps", "2008", {"units_pkg.vhd", "tap_delay.vhd", "delay_top.vhd"}, "delay_top", {"SLOW=100 MHz"}, {},
         "tap_delay.vhd(27): ERROR: value 0 is out of target constraint range 0 to -1 (VHDL-1291)"},
        // Two architectures of one entity chosen by the instances; shift and rotate functions and
        // operators, std_match, to_01, maximum and minimum; a function call in a port map.
        {"shift_arch", "2008", {"shifter.vhd", "shift_pair.vhd"}, "shift_pair", {"W=20"},
         {"processing 'shifter(funcs)'", "processing 'shifter(ops)'", "param W value 20"}},
        // Deferred constants, port defaults, inout and buffer ports (a buffer on an out port),
        // a width from a while loop of a package function.
        {"deferred_io", "2008", {"board_pkg.vhd", "io_port.vhd", "io_board.vhd"}, "io_board", {"ENTRIES=40"},
         {"processing 'io_port(rtl)'", "param ENTRIES value 40"}},
        // A ROM constant of an array of unconstrained vectors filled by a package function; a
        // two-dimensional array of vectors set by others; literals for ports of mode in.
        {"rom_init", "2008", {"rom_pkg.vhd", "wave_gen.vhd", "dual_wave.vhd"}, "dual_wave", {}, {"processing 'wave_gen(rtl)'"}},
        {"rom_init", "2008", {"rom_pkg.vhd", "wave_gen.vhd"}, "wave_gen", {"AW=16", "DW=4"}, {"param AW value 16", "param DW value 4"}},
        // A package of sizing functions (log2ceil, max, choose overloads) and deferred
        // constants used in generic defaults, port widths and generic actuals; open outputs.
        {"olo_math", "2008", {"olo_math_pkg.vhd", "olo_fifo_sync.vhd", "olo_fifo_pair.vhd"}, "olo_fifo_pair", {"Wide_g=true", "Depth_g=300"},
         {"processing 'olo_fifo_sync(rtl)'", "param Wide_g value true", "param Depth_g value 300"}},
        {"olo_math", "2008", {"olo_math_pkg.vhd", "olo_fifo_sync.vhd", "olo_fifo_pair.vhd"}, "olo_fifo_pair", {"Depth_g=0"}, {},
         "olo_fifo_pair.vhd(22): ERROR: value 0 is out of target constraint range 1 to 2147483647 (VHDL-1291)"},
        // A decoder over a record of many control fields, instruction fields by index
        // constants, case on a record field against vector constants.
        {"nrv_ctrl", "93", {"cpu_pkg.vhd", "cpu_control.vhd", "cpu_top.vhd"}, "cpu_top", {"BOOT_ADDR=x\"00001000\"", "EXT_M=false"},
         {"processing 'cpu_control(cpu_control_rtl)'", "param BOOT_ADDR 32 00000000000000000001000000000000", "param EXT_M value false"}},
        {"nrv_ctrl", "93", {"cpu_pkg.vhd", "cpu_control.vhd", "cpu_top.vhd"}, "cpu_top", {"BOOT_ADDR=x\"1000\""}, {},
         "cpu_top.vhd(9): ERROR: expression has 16 elements; expected 32 (VHDL-1077)"},
        // Generated code: flat signals, deep slices, resize of signed, qualified concatenation,
        // SHIFT_RIGHT, a clock edge and an enable in one condition.
        {"hls_gen", "93", {"mul_add_hls.vhd", "kernel_top.vhd"}, "kernel_top", {}, {"processing 'mul_add_hls(behav)'"}},
        // Records of unconstrained elements constrained by a subtype and by an array's element
        // constraint; if/elsif/else generate with alternative labels choosing by a generic.
        {"urec_stream", "2008", {"stream_pkg.vhd", "stream_stage.vhd", "stream_chain.vhd"}, "stream_chain", {"STAGES=5", "FIRST_MODE=2"},
         {"processing 'stream_stage(rtl)'", "param STAGES value 5", "param FIRST_MODE value 2"}},
        {"urec_stream", "2008", {"stream_pkg.vhd", "stream_stage.vhd", "stream_chain.vhd"}, "stream_chain", {"STAGES=0"}, {},
         "stream_chain.vhd(18): ERROR: value 0 is out of target constraint range 1 to 2147483647 (VHDL-1291)"},
        // Configurations using the configurations of a lower entity, with a generic map.
        {"cfg_nest", "93", {"cells.vhd", "poly.vhd", "poly_cfgs.vhd"}, "poly_mixed", {"W=5"},
         {"processing 'sq_unit(struct)'", "processing 'mult(shift_add)'", "processing 'mult(direct)'", "param W value 5"}},
        // A shared variable of a protected type with impure functions; aliases of record
        // elements, of a slice of one and of a port's slice.
        {"prot_alias", "2008", {"sb_pkg.vhd", "hdr_check.vhd", "hdr_pair.vhd"}, "hdr_pair", {}, {"processing 'hdr_check(rtl)'"}},
        // Verilog modules with integer, vector, real, string, signed and bit parameters from
        // components; an element of a vector generic indexed by a generate parameter.
        {"vlog_kinds", "93", {"periph.v", "periph_top.vhd"}, "periph_top", {},
         {"|---- pwm_core(DUTY_INIT=8'b00000001,DIV=125.0,NAME=\"ch0\",OFFSET=4'sb1111)(Verilog:work) : periph_top.g_ch(0).u_pwm",
          "|---- pwm_core(DUTY_INIT=8'b00010001,DIV=125.0,NAME=\"ch1\",OFFSET=4'sb0000,INVERT=1'b1)(Verilog:work) : periph_top.g_ch(1).u_pwm",
          "|---- irq_ctrl(EDGE=4'b1010,LEVEL_HI=0)(Verilog:work) : periph_top.u_irq"}},
        {"vlog_kinds", "93", {"periph.v", "periph_top.vhd"}, "periph_top", {"EDGES=\"0110\"", "CHANNELS=2", "PWM_HZ=1000000"},
         {"|---- pwm_core(CNT_W=6,DUTY_INIT=8'b00000001,DIV=25.0,NAME=\"ch0\",OFFSET=4'sb1111)(Verilog:work) : periph_top.g_ch(0).u_pwm",
          "|---- pwm_core(CNT_W=6,DUTY_INIT=8'b00010001,DIV=25.0,NAME=\"ch1\",OFFSET=4'sb0000,INVERT=1'b1)(Verilog:work)",
          "|---- irq_ctrl(EDGE=4'b0110,LEVEL_HI=0)(Verilog:work) : periph_top.u_irq"}},
        // A context declaration; operators overloaded on a record; reduction and matching
        // operators; to_string and to_hstring in a report.
        {"ctx_ops", "2008", {"fix_ctx.vhd", "q_mac.vhd", "q_bank.vhd"}, "q_bank", {}, {"processing 'q_mac(rtl)'"}},
        // Blocks with generics and ports, guarded blocks, a configuration of instances inside
        // blocks and generate iterations.
        {"blk_cfg", "93", {"cells.vhd", "pipe.vhd", "pipe_cfg.vhd"}, "pipe_mixed", {"W=6"},
         {"processing 'reg_cell(guarded_latch)'", "processing 'reg_cell(plain)'", "param W value 6"}},
        // Assertions in an entity's statement part, in functions and processes with 'image of
        // enumerations; a component with fewer generics than its entity; an enumeration generic.
        {"chk_core", "93", {"chk_pkg.vhd", "burst_ctrl.vhd", "burst_sys.vhd"}, "burst_sys", {}, {"processing 'burst_ctrl(rtl)'"}},
        {"chk_core", "93", {"chk_pkg.vhd", "burst_ctrl.vhd"}, "burst_ctrl", {"MODE=mode_stream", "DEPTH=64"},
         {"param MODE value mode_stream", "param DEPTH value 64"}},
        {"chk_core", "93", {"chk_pkg.vhd", "burst_ctrl.vhd"}, "burst_ctrl", {"MODE=mode_x"}, {},
         "burst_ctrl.vhd(9): ERROR: ignoring unknown actual generic literal value mode_x for generic 'MODE' (VHDL-1363)"},
        // Generics of arrays of naturals and booleans sizing ports through package functions and
        // choosing registers per generate iteration.
        {"poc_vec", "93", {"poc_utils.vhd", "bus_mux.vhd", "bus_top.vhd"}, "bus_top", {}, {"processing 'bus_mux(rtl)'"}},
        // A record of an array of bytes and flags through ports, built by element in a
        // for-generate and reset from a constant aggregate with nested others.
        {"lane_rec", "2008", {"lane_pkg.vhd", "lane_swap.vhd", "lane_chain.vhd"}, "lane_chain", {}, {"processing 'lane_swap(rtl)'"}},
        // Field widths as an array of naturals: package functions over it size the ports (also
        // of a constant indexed from 1, and of an array a function returns), so other widths
        // from -G are refused at the port.
        {"natvec_bus", "2008", {"bus_pkg.vhd", "field_split.vhd", "split_top.vhd"}, "split_top", {},
         {"processing 'field_split(rtl)'", "param BASE value (2,3,3)"}},
        {"natvec_bus", "2008", {"bus_pkg.vhd", "field_split.vhd", "split_top.vhd"}, "split_top", {"BASE=(2,3,4)"}, {},
         "split_top.vhd(23): ERROR: expression has 16 elements; formal 'packed' expects 18 (VHDL-1549)"},
        // A for-generate with if-generates inside choosing a Verilog processing element or a
        // VHDL delay per coefficient of an integer_vector generic.
        {"gen_grid", "2008", {"pe_mac.v", "pass_cell.vhd", "fir_grid.vhd"}, "fir_grid", {},
         {"|---- pe(Verilog:work) : fir_grid.stages(0).mac.u", "|---- pass_cell(VHDL:work) : fir_grid.stages(1).delay.u",
          "|---- pe(COEF=8'sb11111110)(Verilog:work) : fir_grid.stages(2).mac.u",
          "|---- pe(COEF=8'sb00000011)(Verilog:work) : fir_grid.stages(4).mac.u"}},
        {"gen_grid", "2008", {"pe_mac.v", "pass_cell.vhd", "fir_grid.vhd"}, "fir_grid", {"W=12", "COEFS=(0, 5, 0)"},
         {"|---- pass_cell(VHDL:work) : fir_grid.stages(0).delay.u",
          "|---- pe(W=12,COEF=12'sb000000000101)(Verilog:work) : fir_grid.stages(1).mac.u"}},
        // A shift-and-add multiplier (resize, shift_left, shift_right, an enumerated state
        // machine) below a Verilog top that gives it two widths.
        {"shift_acc", "2008", {"serial_mul.vhd", "mul_pair.v"}, "mul_pair", {},
         {"|---- serial_mul(VHDL:work) : mul_pair.m0", "|---- serial_mul(VHDL:work) : mul_pair.m1", "processing 'serial_mul(rtl)'"}},
        // A FIFO over a Verilog memory whose address and data widths are elements of a record a
        // package function returns.
        {"fifo_vmem", "2008", {"fifo_pkg.vhd", "dpram.v", "sync_fifo.vhd", "fifo_pair.vhd"}, "fifo_pair", {},
         {"|---- dpram(AW=4,DW=8)(Verilog:work) : fifo_pair.u_cmd.u_mem", "|---- dpram(AW=7,DW=16)(Verilog:work) : fifo_pair.u_dat.u_mem"}},
        {"fifo_vmem", "2008", {"fifo_pkg.vhd", "dpram.v", "sync_fifo.vhd", "fifo_pair.vhd"}, "fifo_pair", {"DATA_DEPTH=1000"},
         {"|---- dpram(AW=10,DW=16)(Verilog:work) : fifo_pair.u_dat.u_mem"}},
        // Signed multiply-accumulate lanes (resize, saturation) below a Verilog top.
        {"vtop_sacc", "2008", {"sacc.vhd", "mac_top.v"}, "mac_top", {"NARROW=6"},
         {"|---- sacc(VHDL:work) : mac_top(NARROW=6).lane0", "|---- sacc(VHDL:work) : mac_top(NARROW=6).lane1", "processing 'sacc(rtl)'"}},
        // The lane count and width from an instance of a generic package: a for-generate of
        // Verilog registers over the lanes, each given its slice of the bus.
        {"gpkg_lanes", "2008", {"lane_gpkg.vhd", "lane4x8.vhd", "lane_reg.v", "lane_bank.vhd"}, "lane_bank", {},
         {"|---- lane_reg(W=8)(Verilog:work) : lane_bank.lanes_g(0).reg_g.u", "|---- lane_reg(W=8)(Verilog:work) : lane_bank.lanes_g(2).reg_g.u"}},
        {"gpkg_lanes", "2008", {"lane_gpkg.vhd", "lane4x8.vhd", "lane_reg.v", "lane_bank.vhd"}, "lane_bank", {"ACTIVE=1"},
         {"|---- lane_reg(W=8)(Verilog:work) : lane_bank.lanes_g(0).reg_g.u"}},
        // A transmitter's enumerated state machine shifting a frame record out, its bit period
        // an element of a settings record a function fills by element: a clock slower than the
        // baud rate gives a period of 0 for a positive constant.
        {"uart_rec", "93", {"uart_cfg_pkg.vhd", "uart_tx.vhd", "uart_dual.vhd"}, "uart_dual", {}, {"processing 'uart_tx(rtl)'"}},
        {"uart_rec", "93", {"uart_cfg_pkg.vhd", "uart_tx.vhd", "uart_dual.vhd"}, "uart_dual", {"CLK_HZ=9000"}, {},
         "uart_tx.vhd(23): ERROR: value 0 is out of target constraint range 1 to 2147483647 (VHDL-1291)"},
        // A width bridge over a Verilog FIFO and pipe sized by the predefined MAXIMUM and
        // MINIMUM of its generics, the FIFO's low mark by a real power of two.
        {"vh_fifo_max", "2008", {"fifo.v", "bridge.vhd"}, "width_bridge", {},
         {"|---- async_fifo(DW=32,AW=4,AFULL=12,AEMPTY=2)(Verilog:work) : width_bridge.u_fifo",
          "|---- pipe_reg(W=32,STAGES=4)(Verilog:work) : width_bridge.u_pipe"}},
        {"vh_fifo_max", "2008", {"fifo.v", "bridge.vhd"}, "width_bridge", {"BURST=64", "LAT=0", "WR_W=40"},
         {"|---- async_fifo(DW=40,AW=7,AFULL=96,AEMPTY=16)(Verilog:work) : width_bridge.u_fifo",
          "|---- pipe_reg(W=40)(Verilog:work) : width_bridge.u_pipe"}},
        // A controller whose Verilog cells take their sizes from the bounds of integer and
        // enumeration subtypes, of a constrained array type and of its ports.
        {"vh_bounds", "93", {"cells.v", "ctrl_pkg.vhd", "ctrl.vhd"}, "ctrl", {},
         {"|---- regfile(DEPTH=16,W=24,FIRST=4)(Verilog:work) : ctrl.u_regs", "|---- onehot(N=5)(Verilog:work) : ctrl.u_state",
          "|---- tap_delay(TAPS=7,MSB=11)(Verilog:work) : ctrl.u_taps"}},
        // A UART whose Verilog core takes its divider, word length, parity and stop bits from
        // string generics read by 'value (blanks, underscores, letter case).
        {"vh_value", "93", {"uart_core.v", "uart_cfg.vhd"}, "uart_cfg", {},
         {"|---- uart_core(DIV=434,BITS=7,PARITY=2)(Verilog:work) : uart_cfg.u_core"}},
        {"vh_value", "93", {"uart_core.v", "uart_cfg.vhd"}, "uart_cfg",
         {"DIV_TEXT=\"1_000 \"", "BITS_TEXT=\"8\"", "PARITY=\"NONE\"", "TWO_STOP=\"true\""},
         {"|---- uart_core(DIV=1000,STOP=2)(Verilog:work) : uart_cfg.u_core"}},
        // Two lane buses shaped by instances of a generic package declared in the architecture
        // on the entity's generics: the lanes' widths and bounds are functions of the instances.
        {"lane_pair", "2008", {"lane_gp.vhd", "lane_reg.v", "lane_pair.vhd"}, "lane_pair", {},
         {"|---- lane_reg(W=4)(Verilog:work) : lane_pair.narrow_g(1).u", "|---- lane_reg(W=12)(Verilog:work) : lane_pair.wide_g(2).u"}},
        {"lane_pair", "2008", {"lane_gp.vhd", "lane_reg.v", "lane_pair.vhd"}, "lane_pair", {"NW=6", "WW=5"},
         {"|---- lane_reg(W=6)(Verilog:work) : lane_pair.narrow_g(1).u", "|---- lane_reg(W=5)(Verilog:work) : lane_pair.wide_g(2).u"}},
        // A Verilog top giving integer and boolean parameters to VHDL gates, a boolean choosing
        // a Verilog parity unit below one of them.
        {"vtop_flags", "2008", {"pkt_gate.vhd", "link_sys.v"}, "link_sys", {},
         {"|---- par_unit(W=24,ODD=1)(Verilog:work) : link_sys.u_a.par_g.u_par", "|---- nopar_g(VHDL:block-node) : link_sys.u_b.nopar_g"}},
        {"vtop_flags", "2008", {"pkt_gate.vhd", "link_sys.v"}, "link_sys", {"WA=16"},
         {"|---- par_unit(W=16)(Verilog:work) : link_sys(WA=16).u_a.par_g.u_par"}},
        // A CRC register whose width and taps are the range and bits of a constant of an
        // unconstrained vector a function returns, chosen by a generic.
        {"crc_sel", "2008", {"crc_sel_pkg.vhd", "crc_lfsr.v", "crc_top.vhd"}, "crc_top", {},
         {"|---- crc_lfsr(W=16,POLY=16'b0001000000100001)(Verilog:work) : crc_top.u_crc", "|---- pad_g(VHDL:block-node) : crc_top.pad_g"}},
        {"crc_sel", "2008", {"crc_sel_pkg.vhd", "crc_lfsr.v", "crc_top.vhd"}, "crc_top", {"SEL=2"},
         {"|---- crc_lfsr(W=32,POLY=32'b00000100110000010001110110110111)(Verilog:work) : crc_top.u_crc", "param W 32 00000000000000000000000000100000"}},
        // A dual-clock FIFO whose pointers are records of a binary count and its Gray code from a
        // generic package instance of the architecture, sized by the depth; the memory's address
        // width is a function of that instance without parameters.
        {"dcfifo_gray", "2008", {"fifo_ptr_gp.vhd", "fifo_math.vhd", "dpram.v", "dc_fifo.vhd"}, "dc_fifo", {},
         {"|---- dpram(Verilog:work) : dc_fifo.u_mem", "processing 'dc_fifo(rtl)'"}},
        {"dcfifo_gray", "2008", {"fifo_ptr_gp.vhd", "fifo_math.vhd", "dpram.v", "dc_fifo.vhd"}, "dc_fifo", {"DEPTH=100", "DW=12"},
         {"|---- dpram(AW=7,DW=12)(Verilog:work) : dc_fifo.u_mem"}},
        {"dcfifo_gray", "2008", {"fifo_ptr_gp.vhd", "fifo_math.vhd", "dpram.v", "dc_fifo.vhd"}, "dc_fifo", {"DW=0"}, {},
         "dc_fifo.vhd(19): ERROR: value 0 is out of target constraint range 1 to 2147483647 (VHDL-1291)"},
    };
    return designs;
}

// The error and warning lines of a run.
std::vector<std::string> Problems(const ToolRun &run)
{
    std::vector<std::string> problems;
    for (const std::string &line : hdlx2_test::SplitLines(run.out + run.err))
        if (line.find("ERROR") != std::string::npos || line.find("WARNING") != std::string::npos) problems.push_back(line);
    return problems;
}

std::string FileList(const Design &design, bool reversed, bool vhdl_only = false)
{
    std::string list;
    const std::string dir = kDesigns + "/" + design.name + "/";
    for (size_t i = 0; i < design.files.size(); i++) {
        const std::string file = design.files[reversed ? design.files.size() - 1 - i : i];
        if (vhdl_only && file.size() > 4 && file.compare(file.size() - 4, 4, ".vhd") != 0) continue;
        list += " " + Quote(dir + file);
    }
    return list;
}

std::string Elaboration(const Design &design)
{
    std::string command = Quote(ToolPath()) + " --vhdl-std " + design.std + " --elaborate-static --hier --param-values --top " +
                          design.top;
    for (const char *value : design.overrides) command += " -G " + Quote(value);
    return command;
}

// The files of library ieee GHDL ships for the edition, to analyse into ieee first; empty
// without them.
std::string IeeeFiles(const std::string &src, const Design &design)
{
    if (src.empty()) return "";
    std::string list = " -w ieee";
    const std::string dir = src + (std::string(design.std) == "93" ? "/ieee/v93/" : "/ieee2008/");
    for (const char *name : {"std_logic_1164", "std_logic_1164-body", "numeric_std", "numeric_std-body"})
        list += " " + Quote(dir + name + ".vhdl");
    return list + " -w work";
}

} // namespace

TEST(VhdlDesigns, AnalyseListSortAndElaborate)
{
    const std::vector<Design> &designs = Designs();
    const bool ghdl = HaveGhdl();
    const std::string src = GhdlSourceDir();
    const std::string tmp = hdlx2_test::MakeTempDir("hdlx2_vhdl_designs");
    ASSERT_FALSE(tmp.empty());
    struct Runs {
        ToolRun analysed, listed, sorted, elaborated, judged, with_ieee;
    };
    std::vector<Runs> runs(designs.size());
    RunOnThreads(designs.size(), 4, [&](size_t i) {
        const Design &design = designs[i];
        const std::string tool = Quote(ToolPath()) + " --vhdl-std " + design.std;
        runs[i].analysed = RunShell(tool + FileList(design, false));
        runs[i].listed = RunShell(tool + " -l" + FileList(design, false));
        runs[i].sorted = RunShell(tool + " --sort" + FileList(design, true));
        runs[i].elaborated = RunShell("ulimit -s 1024 && " + Elaboration(design) + FileList(design, false));
        if (ghdl) {
            const std::string work = tmp + "/ghdl" + std::to_string(i);
            runs[i].judged = RunShell("mkdir -p " + Quote(work) + " && ghdl -a --std=" + (std::string(design.std) == "93" ? "93" : "08") + " " + design.ghdl +
                                      " --workdir=" + Quote(work) + FileList(design, false, true) + " 2>&1");
        }
        if (!src.empty()) runs[i].with_ieee = RunShell(Elaboration(design) + IeeeFiles(src, design) + FileList(design, false));
    });
    for (size_t i = 0; i < designs.size(); i++) {
        const Design &design = designs[i];
        const Runs &run = runs[i];
        SCOPED_TRACE(std::string(design.name) + " " + design.top);
        EXPECT_EQ(run.analysed.status, 0) << run.analysed.out << run.analysed.err;
        EXPECT_EQ(Problems(run.analysed), std::vector<std::string>()) << run.analysed.out << run.analysed.err;
        EXPECT_EQ(Problems(run.listed), std::vector<std::string>()) << run.listed.out << run.listed.err;
        EXPECT_TRUE(HasLine(WithoutNodeCounts(run.listed.out), std::string("top ") + design.top + " library='work'") ||
                    !design.overrides.empty() || design.refusal)
            << run.listed.out;
        EXPECT_EQ(run.sorted.status, 0) << run.sorted.out << run.sorted.err;
        EXPECT_EQ(Problems(run.sorted), std::vector<std::string>()) << run.sorted.out << run.sorted.err;
        const std::string elaborated = run.elaborated.out + run.elaborated.err;
        if (design.refusal) {
            EXPECT_EQ(run.elaborated.status, 1) << elaborated;
            const std::vector<std::string> problems = Problems(run.elaborated);
            const std::string refusal = std::string("/") + design.refusal;
            EXPECT_TRUE(problems.size() == 1 && problems[0].size() > refusal.size() &&
                        problems[0].compare(problems[0].size() - refusal.size(), refusal.size(), refusal) == 0)
                << design.refusal << "\n" << elaborated;
        } else {
            EXPECT_EQ(run.elaborated.status, 0) << elaborated;
            EXPECT_EQ(Problems(run.elaborated), std::vector<std::string>()) << elaborated;
        }
        for (const char *line : design.lines) EXPECT_NE(elaborated.find(line), std::string::npos) << line << "\n" << elaborated;
        if (ghdl) {
            EXPECT_EQ(run.judged.status, 0) << run.judged.out;
        }
        if (!src.empty()) {
            const std::string text = run.with_ieee.out + run.with_ieee.err;
            EXPECT_EQ(run.with_ieee.status, design.refusal ? 1 : 0) << text;
            for (const char *line : design.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
    }
    hdlx2_test::RemoveTempDir(tmp);
    if (!ghdl) std::cout << "ghdl is not installed: the designs were not judged by it\n";
}
