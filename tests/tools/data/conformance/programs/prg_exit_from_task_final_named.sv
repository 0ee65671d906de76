// A program that ends the run with $exit from an automatic task, with a named final block.
program k45s_prog;
  task automatic stop_now(); $exit; endtask
  initial stop_now();
  final begin : fin $display("end"); end
endprogram
