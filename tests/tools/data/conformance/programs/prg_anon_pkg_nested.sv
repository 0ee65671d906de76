// An anonymous program in a package supplying a task and a function, and a program nested
// in a module holding a class, a covergroup and a final block, instantiated by its module.
package prg_an_pkg;
  program;
    task automatic report(string s);
      $display("pkg program: %s", s);
    endtask
    function int twice(int v); return 2 * v; endfunction
  endprogram
endpackage
module prg_an_top (input logic clk);
  import prg_an_pkg::*;
  program automatic prg_an_nested (input logic c);
    class prg_an_item; int v; endclass
    int v_cnt;
    covergroup cg @(posedge c); coverpoint v_cnt; endgroup
    cg inst = new;
    initial begin
      prg_an_item it = new;
      it.v = twice(3);
      report("nested");
      v_cnt = it.v;
    end
    final $display("nested done");
  endprogram
  prg_an_nested u_prog (clk);
endmodule
