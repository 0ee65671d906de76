// Rarer alternatives of the subroutine call grammar: attribute instances after the name of a
// task, function, method, array method and randomize call, a with clause with an empty name
// list, system calls with a type argument and with skipped arguments before a clocking event.
module sp_call_alts (input logic clk, a);
  function automatic int twice(int v); return 2 * v; endfunction
  task automatic pause(int n); #n; endtask
  class item;
    rand int x;
    function int get(); return x; endfunction
  endclass
  item it;
  int q [$] = '{3, 1, 2};
  int r;
  logic p;
  initial begin
    it = new;
    r = twice (* inline *) (4);
    pause (* timing *) (1);
    r = it.get (* fast *) ();
    r = q.sum (* reduce *) () with (item * 2);
    q.sort (* order *) ();
    void'(it.randomize (* seeded *) ());
    void'(it.randomize() with () { x > 0; });
    void'(it.randomize() with (x) { x < 100; });
    r = $bits(logic [7:0]) + $bits(item) + $size(q);
  end
  always @(posedge clk) p <= $past(a, 2, , @(posedge clk));
endmodule
