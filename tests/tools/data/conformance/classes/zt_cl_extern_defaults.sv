// Extern methods whose prototypes give default arguments, with out-of-block bodies that
// omit or repeat them; extern constructors, static methods and tasks.
module zt_cl_extern_defaults;
  class acc_c;
    int total;
    localparam int STEP = 2;
    extern function new(int start = 0);
    extern function void add(int v = STEP, int times = 1);
    extern task automatic drain(output int got, input int keep = 0);
    extern static function int scale(int v, int by = 10);
  endclass
  function acc_c::new(int start);
    total = start;
  endfunction
  function void acc_c::add(int v = STEP, int times = 1);
    total += v * times;
  endfunction
  task automatic acc_c::drain(output int got, input int keep);
    got = total - keep;
    total = keep;
  endtask
  function int acc_c::scale(int v, int by);
    return v * by;
  endfunction
  acc_c a;
  int g;
  initial begin
    a = new;
    a = new(5);
    a.add();
    a.add(3);
    a.add(.times(4));
    a.drain(g);
    a.drain(g, 1);
    g = acc_c::scale(2) + acc_c::scale(2, 3);
  end
endmodule
