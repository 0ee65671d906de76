// A functional coverage model for a small instruction decoder: module-level covergroups on a
// clock and through sample with arguments, bins with ranges, arrays of bins, defaults,
// illegal and ignored values, transition bins with repetition, wildcard bins, crosses with
// selections by binsof and intersect, bins filtered by with clauses, options and type
// options, covergroups held by classes and built in their constructors, and coverage queries.
package tcm_pkg;
  typedef enum bit [2:0] {OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_LD, OP_ST, OP_BR} tc_op_e;

  class tc_instr;
    rand tc_op_e op;
    rand bit [4:0] rd, rs1, rs2;
    rand bit [11:0] imm;

    covergroup cg_fields;
      option.per_instance = 1;
      option.name = "fields";
      cp_op : coverpoint op;
      cp_rd : coverpoint rd {
        bins zero = {0};
        bins low[4] = {[1:15]};
        bins high = {[16:31]};
      }
      cp_imm : coverpoint imm {
        bins tiny = {[0:15]};
        bins neg = {[12'h800:12'hfff]};
        bins others = default;
      }
      op_x_rd : cross cp_op, cp_rd {
        ignore_bins no_store_rd = binsof(cp_op) intersect {OP_ST, OP_BR};
      }
    endgroup

    covergroup cg_hazard with function sample(bit [4:0] prev_rd, bit [4:0] cur_rs);
      cp_match : coverpoint (prev_rd == cur_rs && prev_rd != 0) {
        bins hit = {1};
        bins miss = {0};
      }
    endgroup

    function new();
      cg_fields = new();
      cg_hazard = new();
    endfunction

    function void record(bit [4:0] prev_rd);
      cg_fields.sample();
      cg_hazard.sample(prev_rd, rs1);
    endfunction
  endclass
endpackage

module tc_decoder_cov (input logic clk, input logic rst_n, input logic valid, input logic [31:0] instr,
                       input logic [1:0] mode, input logic stall);
  import tcm_pkg::*;

  logic [2:0] opc;
  logic [3:0] flags;
  int unsigned seen;

  assign opc = instr[2:0];
  assign flags = instr[31:28];

  covergroup cg_decode @(posedge clk iff (rst_n && valid));
    type_option.comment = "decoder opcodes and flags";
    option.at_least = 2;
    option.goal = 90;
    option.weight = 2;
    option.auto_bin_max = 16;
    cp_opc : coverpoint opc {
      bins alu[] = {[0:4]};
      bins mem = {5, 6};
      bins branch = {7};
      bins alu_then_mem = (0, 1, 2 => 5);
      bins ld_st = (5 => 6);
      bins repeat_add = (0 [* 3]);
      bins goto_br = (1 => 2 [-> 2] => 7);
      bins nonconsec = (3 [= 2]);
    }
    cp_flags : coverpoint flags {
      wildcard bins carry = {4'b1???};
      wildcard bins zero_set = {4'b?1??};
      wildcard bins ovf_to_clear = (4'b??1? => 4'b??0?);
      illegal_bins reserved = {4'b0011};
      ignore_bins unused = {[4'b0100:4'b0111]} with (item % 2 == 1);
    }
    cp_mode : coverpoint mode {
      bins m[] = {[0:3]};
      option.weight = 0;
    }
    cp_stall : coverpoint stall iff (mode != 2'b11);
    opc_x_mode : cross cp_opc, cp_mode {
      bins alu_user = binsof(cp_opc.alu) && binsof(cp_mode) intersect {0};
      bins mem_any = binsof(cp_opc.mem);
      illegal_bins br_in_3 = binsof(cp_opc.branch) && binsof(cp_mode.m) intersect {3};
      ignore_bins others = !binsof(cp_opc) intersect {[0:7]};
      option.weight = 3;
    }
    flags_x_stall : cross cp_flags, cp_stall;
  endgroup

  covergroup cg_window (ref logic [3:0] f, input int lo, input int hi) @(negedge clk);
    coverpoint f {
      bins in_window = {[lo:hi]};
      bins big[] = {[hi + 1:15]} with (item > lo);
    }
  endgroup

  covergroup cg_count with function sample(int unsigned n);
    option.per_instance = 1;
    cp_n : coverpoint n {
      bins none = {0};
      bins few = {[1:3]};
      bins many = {[4:$]};
    }
  endgroup

  cg_decode decode_cov = new();
  cg_window window_cov = new(flags, 2, 9);
  cg_count count_cov;
  tc_instr item;

  initial begin
    count_cov = new();
    item = new();
    window_cov.option.comment = "flag window";
    decode_cov.cp_opc.option.weight = 4;
  end

  always @(posedge clk) if (valid) begin
    seen <= seen + 1;
    count_cov.sample(seen);
    if (item.randomize()) item.record(instr[11:7]);
  end

  final begin
    $display("decode %0.2f%% (opc %0.2f%%) window %0.2f%%", decode_cov.get_coverage(),
             decode_cov.cp_opc.get_inst_coverage(), window_cov.get_inst_coverage());
    $display("total %0.2f%%", $get_coverage());
    decode_cov.stop();
    count_cov.start();
  end
endmodule
