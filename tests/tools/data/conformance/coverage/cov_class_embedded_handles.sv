// Covergroups embedded in classes: one with a formal and a sample taking an object whose
// fields and class-scoped enum literals form the coverpoints and bins, one over a member and
// a guarded field of a handle, and a derived class adding its own covergroup.
package cov_ceh_pkg;
  class cov_ceh_cfg;
    typedef enum {RED, GREEN, BLUE} col_e;
    rand col_e col;
    rand bit [3:0] size;
  endclass
  class cov_ceh_mon;
    cov_ceh_cfg cur;
    int unsigned limit;
    covergroup cg_cfg (int unsigned lo) with function sample(cov_ceh_cfg c);
      option.per_instance = 1;
      cp_col : coverpoint c.col { bins warm = {cov_ceh_cfg::RED}; bins cold[] = {cov_ceh_cfg::GREEN, cov_ceh_cfg::BLUE}; }
      cp_size : coverpoint c.size { bins small_sz = {[0:lo]}; bins big = {[lo+1:15]}; }
      x_cs : cross cp_col, cp_size;
    endgroup
    covergroup cg_limit;
      coverpoint limit { bins l[4] = {[0:100]}; }
      coverpoint cur.size iff (cur != null);
    endgroup
    function new(int unsigned lo = 3);
      cg_cfg = new(lo);
      cg_limit = new;
    endfunction
    task observe(cov_ceh_cfg c);
      cur = c;
      cg_cfg.sample(c);
      cg_limit.sample();
    endtask
  endclass
  class cov_ceh_mon_ext extends cov_ceh_mon;
    covergroup cg_more;
      coverpoint limit;
    endgroup
    function new();
      super.new(5);
      cg_more = new;
    endfunction
  endclass
endpackage
module cov_ceh_top;
  import cov_ceh_pkg::*;
  cov_ceh_mon_ext m;
  cov_ceh_cfg c;
  initial begin
    m = new;
    c = new;
    repeat (4) begin
      void'(c.randomize());
      m.observe(c);
    end
    $display("%f %f", m.cg_cfg.get_inst_coverage(), m.cg_more.get_coverage());
  end
endmodule
