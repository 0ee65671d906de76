// hdlx2: -m sv2017 --var-usage
// The methods of a class are analysed with the class: 'super' there names the base class,
// and a class without one has no 'super', whether it is read, called through or constructed.
module sb_clean;
  class base_c; int v; function new(); endfunction function void f(); endfunction task t(); endtask endclass
  class derived_c extends base_c;
    function new(); super.new(); endfunction
    function void f(); super.f(); v = super.v; endfunction
    task t(); super.t(); this.f(); endtask
  endclass
  derived_c d;
  initial begin d = new; d.t(); end
endmodule

module sb_call; class c; function void f(); super.f(); endfunction endclass endmodule
module sb_task; class c; task t(); super.t(); endtask endclass endmodule
module sb_new; class c; function new(); super.new(); endfunction endclass endmodule
module sb_read; class c; int y; function void f(); y = super.y; endfunction endclass endmodule
module sb_member_call; class c; int q [$]; function void f(); super.q.delete(); endfunction endclass endmodule
package sb_pkg; class c; function void f(); super.f(); endfunction endclass endpackage
