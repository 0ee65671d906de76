// Subroutines with an explicit static lifetime inside an automatic module, their variables
// kept between calls, and automatic variables declared inside them.
module automatic r44_sl_top;
  task static count_up(output int now);
    int calls;
    calls++;
    now = calls;
  endtask
  function static int running(int v);
    int total = 0;
    automatic int doubled = 2 * v;
    total += doubled;
    return total;
  endfunction
  function int fresh(int v);
    int local_sum = 0;
    local_sum += v;
    return local_sum;
  endfunction
  int a, b, c;
  initial begin
    count_up(a);
    count_up(a);
    b = running(1) + running(2);
    c = fresh(1) + fresh(2);
  end
endmodule
