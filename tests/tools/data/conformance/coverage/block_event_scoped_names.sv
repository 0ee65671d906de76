// Block events of a covergroup naming a task of an instance, a function of a package and a static task of a class, joined by or.
package ze_bev_pkg;
  function automatic void f(); endfunction
endpackage
module ze_bev_sub;
  task t(); endtask
endmodule
module ze_bev_top;
  ze_bev_sub u ();
  class k_c;
    static task run(); endtask
  endclass
  int n;
  covergroup cg @@(begin u.t or end ze_bev_pkg::f or begin k_c::run);
    coverpoint n;
  endgroup
  cg g = new;
endmodule
