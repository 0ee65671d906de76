// Compilation-unit items: a time unit and precision, a parameter, a property and a
// sequence, an empty item, and an anonymous program with a task and a function.
timeunit 1ns;
timeprecision 1ps;
parameter int RIR_W = 4;
;
sequence rir_rise(sig);
  !sig ##1 sig;
endsequence
property rir_stable(clk, sig);
  @(posedge clk) rir_rise(sig) |=> sig;
endproperty
program;
  class rir_note;
    string text = "note";
  endclass
  covergroup rir_cg with function sample(bit [RIR_W-1:0] v);
    coverpoint v;
  endgroup
  task rir_wait(int n);
    repeat (n) #1;
  endtask
  function int rir_twice(int v);
    return 2 * v;
  endfunction
endprogram
module rir_top;
  logic clk, s;
  assert property (rir_stable(clk, s));
  initial $display("%0d", rir_twice(RIR_W));
endmodule
