// Function results given through the function name, implicit one-bit and ranged results,
// signed results, an early return in a task and a return in a void function.
module sp_return_forms;
  function flag(input [3:0] v);
    flag = |v;
  endfunction
  function [7:0] swap(input [7:0] v);
    swap = {v[3:0], v[7:4]};
  endfunction
  function signed [5:0] neg(input signed [5:0] v);
    neg = -v;
    if (v == 0) return 0;
  endfunction
  function integer width_of(input integer n);
    for (width_of = 0; n > 0; width_of++) n >>= 1;
  endfunction
  function void check(int v);
    if (v < 0) return;
    $display("%0d", v);
  endfunction
  task wait_some(int n);
    if (n == 0) return;
    #n;
  endtask
  initial begin
    check(width_of(swap(8'h1f)) + neg(6'sd3) + flag(4'b0010));
    wait_some(0);
  end
endmodule
