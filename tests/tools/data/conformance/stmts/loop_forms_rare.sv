// For loops declaring several variables, with 'var', and stepping by a task or function
// call; an attributed null statement; a parameter declared in a block.
module lfr_top;
  int total;
  function automatic void bump(ref int v);
    v += 2;
  endfunction
  task automatic step(ref int v);
    v++;
  endtask
  initial begin : body
    parameter int LIMIT = 6;
    for (int i = 0, j = 10, int k = 1; i < LIMIT; i++, j--) total += i + j + k;
    for (var int i = 0; i < 3; i++) total += i;
    for (var int i = 0, var int j = 1; i < 3; i = i + j) total++;
    for (int i = 0; i < LIMIT; bump(i)) total += i;
    for (int i = 0; i < 4; step(i)) total -= i;
    (* spacer *) ;
    $display("%0d", total);
  end
endmodule
