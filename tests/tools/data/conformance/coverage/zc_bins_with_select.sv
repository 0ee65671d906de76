// Bins filtered with `with`, bins from a set expression, default sequences, crosses selected
// with `with` and of a plain variable, covergroups of a package made inside a class, and the
// instance controls.
package zc_bws_pkg;
  typedef enum bit [2:0] {C_ADD, C_SUB, C_MUL, C_DIV, C_NOP} cmd_e;

  covergroup zc_cmd_cg (ref cmd_e cmd, ref bit [3:0] arg, input int unsigned even_limit);
    option.per_instance = 1;
    cp_cmd: coverpoint cmd {
      bins arith[] = {[C_ADD : C_DIV]};
      bins nop = {C_NOP};
      bins pairs = (C_ADD, C_SUB => C_MUL, C_DIV);
      bins rest = default sequence;
    }
    cp_arg: coverpoint arg {
      bins even[] = {[0:15]} with (item % 2 == 0 && item <= even_limit);
      bins odd_small[] = {[0:7]} with (item % 2 == 1);
      bins big = {[12:15]};
    }
    x_cmd_arg: cross cp_cmd, cp_arg {
      bins div_even = binsof(cp_cmd) intersect {C_DIV} with (cp_arg % 2 == 0);
      ignore_bins nop_any = binsof(cp_cmd.nop);
    }
    x_cmd_raw: cross cp_cmd, arg;
  endgroup

  class zc_alu_watch;
    cmd_e cmd;
    bit [3:0] arg;
    zc_cmd_cg cg;
    int unsigned corners[$] = '{0, 7, 15};

    covergroup cg_corner with function sample(bit [3:0] v);
      coverpoint v {
        bins listed[] = corners;
        bins others = default;
      }
    endgroup

    function new(int unsigned limit);
      cg = new(cmd, arg, limit);
      cg.set_inst_name("alu_cmds");
      cg_corner = new();
    endfunction

    function void see(cmd_e c, bit [3:0] a);
      cmd = c;
      arg = a;
      cg.sample();
      cg_corner.sample(a);
    endfunction

    function void pause(bit on);
      if (on) cg.stop();
      else cg.start();
      cg.option.weight = on ? 0 : 1;
    endfunction
  endclass
endpackage

module zc_bws_bench;
  import zc_bws_pkg::*;

  initial begin
    zc_alu_watch w = new(10);
    for (int i = 0; i < 20; i++) begin
      w.see(cmd_e'(i % 5), 4'(i));
      if (i == 10) w.pause(1);
      if (i == 12) w.pause(0);
    end
    $display("%0.1f %0.1f", w.cg.get_inst_coverage(), zc_cmd_cg::get_coverage());
  end
endmodule
