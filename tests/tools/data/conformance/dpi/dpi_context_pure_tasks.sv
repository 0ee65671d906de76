// Imported functions marked pure and context, imported tasks with and without context, a
// C name different from the SystemVerilog name, and exported functions and tasks called from
// imported ones.
module dp_context_pure;
  import "DPI-C" pure function int add3(input int a, input int b, input int c);
  import "DPI-C" pure function real scale(real x);
  import "DPI-C" context function int walk_scope();
  import "DPI-C" context task run_c_thread(input int cycles);
  import "DPI-C" task c_delay(int n);
  import "DPI-C" c_name_of_mix = function bit mix(bit a, bit b);
  import "DPI-C" context c_wait = task wait_c(output int status);
  export "DPI-C" function sv_peek;
  export "DPI-C" sv_tick_name = task sv_tick;
  int counter;
  function int sv_peek(); return counter; endfunction
  task sv_tick(int n); #n counter++; endtask
  int st;
  initial begin
    st = add3(1, 2, 3) + walk_scope();
    run_c_thread(4);
    c_delay(1);
    wait_c(st);
    if (mix(1'b1, 1'b0)) st = $rtoi(scale(2.5));
  end
endmodule
