// Task defaults before a formal without one and calls skipping them, static methods of
// parameterised classes as parameterised subprograms, a function spawning a background
// process, and calls through $root and the module name.
module zv_tdp_top;
  task automatic rd(int j = 0, int k, int data = 1);
    $display("%0d %0d %0d", j, k, data);
  endtask
  virtual class enc #(parameter int W = 4);
    static function logic [W-1:0] pack(input logic [W-1:0] v);
      return ~v;
    endfunction
  endclass
  function automatic int spawn(int n);
    fork
      #1 $display("later %0d", n);
    join_none
    return n;
  endfunction
  function automatic int inc(int x); return x + 1; endfunction
  int r;
  initial begin
    rd( , 5);
    rd(2, 5);
    rd( , 5, );
    rd( , 5, 7);
    rd(.k(1));
    r = enc#(8)::pack(8'h0f);
    r = enc#()::pack(4'h1);
    r = spawn(3);
    r = $root.zv_tdp_top.inc(1);
    r = zv_tdp_top.inc(r);
  end
endmodule
