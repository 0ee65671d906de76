class class_covergroups_tr; rand bit [3:0] op; rand bit [1:0] md;
  covergroup cg_t;
    cop: coverpoint op { bins arith[] = {[0:7]}; bins logi = {[8:15]}; }
    cmd: coverpoint md;
    xx: cross cop, cmd { ignore_bins no3 = binsof(cmd) intersect {3}; }
  endgroup
  covergroup cg_arg (int lo) with function sample (bit [3:0] x);
    coverpoint x { bins b = {[lo:15]}; }
  endgroup
  function new(); cg_t = new; cg_arg = new(2); endfunction
  function void s(); cg_t.sample(); cg_arg.sample(op); endfunction
endclass
module class_covergroups_m; class_covergroups_tr t = new; initial t.s(); endmodule
