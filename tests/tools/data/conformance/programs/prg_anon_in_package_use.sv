// An anonymous program in a package: its tasks, functions and class are package items that
// programs call through the package; its data lives in the package, as the anonymous form
// holds only subprograms, classes and covergroups.
package k45_prg_pkg;
  int unsigned k45_started;
  program;
    class k45_prg_note;
      static int unsigned notes;
    endclass
    task automatic k45_settle(ref logic sig, input int unsigned n);
      repeat (n) @(sig);
    endtask
    function automatic int unsigned k45_bump();
      return ++k45_started;
    endfunction
  endprogram
  typedef enum {K45_IDLE, K45_RUN} k45_state_e;
endpackage

program k45_prg_user (input logic clk);
  import k45_prg_pkg::*;
  k45_state_e st = K45_IDLE;
  logic c;
  assign c = clk;
  initial begin
    void'(k45_bump());
    k45_settle(c, 4);
    st = K45_RUN;
    $exit;
  end
endprogram
