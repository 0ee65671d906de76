// Covergroups in classes: coverpoints naming class members, option and type_option members,
// sample formals in coverpoint and iff expressions (bins bounds from the covergroup's own
// formals: a sample formal may stand only in coverpoint and guard expressions).
class zs_cg_c;
  bit [3:0] mode;
  int limit = 9;
  bit en;
  covergroup cg (int hi) with function sample(bit [3:0] m, bit g);
    option.per_instance = 1;
    option.comment = "modes";
    type_option.weight = 2;
    cp_m : coverpoint m iff (en && g) {
      bins low = {[0:hi]};
      bins high = {[hi+1:15]};
    }
    cp_mode : coverpoint mode iff (limit > 0) {
      option.weight = 3;
      bins each[] = {[0:3]};
    }
    x : cross cp_m, cp_mode { option.weight = 0; }
  endgroup
  function new(); cg = new(limit); cg.option.goal = 90; endfunction
  function void hit(); cg.sample(mode, en); endfunction
endclass

module zs_cg_top;
  zs_cg_c c = new;
  real r;
  initial begin
    c.hit();
    r = c.cg.get_inst_coverage();
    zs_cg_c::cg::type_option.goal = 50;
  end
endmodule
