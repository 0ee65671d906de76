// Attribute instances on class properties, methods, constraints and covergroups, and on a concurrent assertion.
module ze_class_attrs (input logic clk, input logic a);
  class attr_c;
    (* keep *) rand int x;
    (* note = "fast path", level = 2 *) function int twice(); return 2 * x; endfunction
    (* soft_pref *) constraint c_x { x inside {[0:9]}; }
    (* sample_rate = 1 *) covergroup cg; coverpoint x; endgroup
    function new(); cg = new; endfunction
  endclass
  attr_c o = new;
  (* checked *) a_pos: assert property (@(posedge clk) a |=> !a);
endmodule
