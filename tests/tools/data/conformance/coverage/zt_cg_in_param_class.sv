// A covergroup embedded in a parameterised class: bins sized by the class parameter, a
// coverpoint over a member of the parameter type, and instances of two specialisations.
package c46_cgp_pkg;
  class tracker #(int W = 4);
    bit [W-1:0] value;
    covergroup cg_val;
      coverpoint value { bins all[] = {[0:(1 << W) - 1]}; bins top = {(1 << W) - 1}; }
    endgroup
    function new();
      cg_val = new();
    endfunction
    function void see(bit [W-1:0] v);
      value = v;
      cg_val.sample();
    endfunction
  endclass
endpackage

module c46_cgp_top;
  import c46_cgp_pkg::*;
  tracker #(2) t2 = new();
  tracker #(3) t3 = new();
  initial begin
    t2.see(3);
    t3.see(5);
    $display("%0.2f %0.2f", t2.cg_val.get_inst_coverage(), t3.cg_val.get_inst_coverage());
  end
endmodule
