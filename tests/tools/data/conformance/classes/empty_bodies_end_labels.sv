// Empty constraint blocks, covergroups, checkers and inline constraints, with end labels on every verification construct that takes one.
module ze_empty_labels (input logic clk, a);
  class empty_c; constraint none {} endclass : empty_c
  class p_c #(int N = 4);
    rand bit [3:0] v;
    event ev;
    covergroup cg @(ev);
      option.per_instance = 1;
      coverpoint v { bins b[] = {[0:N-1]}; bins rest = {[N:$]}; }
    endgroup : cg
    covergroup nothing; endgroup
    extern function automatic int f(int x);
    static function int g(); return N; endfunction : g
    function new(); cg = new; nothing = new; endfunction : new
  endclass : p_c
  function automatic int p_c::f(int x); return x + N; endfunction : f
  sequence s_a; a; endsequence : s_a
  property p_a(x); x; endproperty : p_a
  clocking cb @(posedge clk); input a; endclocking : cb
  checker nothing_chk; endchecker : nothing_chk
  p_c #(6) o = new;
  empty_c e = new;
  initial begin
    void'(o.randomize() with {});
    void'(e.randomize());
    -> o.ev;
  end
  assert property (@(posedge clk) p_a(s_a));
endmodule : ze_empty_labels
program ze_empty_labels_prog; initial ; endprogram : ze_empty_labels_prog
