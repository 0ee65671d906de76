// A function that starts background processes with fork ... join_none: from a class method
// and a module function, the processes waiting and writing after the function returned.
package c46_bg_pkg;
  class beacon;
    int pulses;
    function void start(int period, int count);
      fork
        repeat (count) #(period) pulses++;
      join_none
    endfunction
  endclass
endpackage

module c46_bg_top;
  import c46_bg_pkg::*;
  beacon b = new();
  int flag;

  function automatic void raise_later(int delay);
    fork
      #(delay) flag = 1;
    join_none
  endfunction

  initial begin
    b.start(2, 3);
    raise_later(5);
    #10 $display("%0d %0d", b.pulses, flag);
  end
endmodule
