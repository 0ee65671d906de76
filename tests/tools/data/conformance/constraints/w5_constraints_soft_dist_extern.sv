// Constraint prototypes defined out of the class, soft constraints and disable soft, dist
// weights, foreach, unique, solve before, implication and if-else, const ref and default
// arguments of methods, inline constraints.
class w5_cons_a;
  rand int x, y;
  rand bit [3:0] arr[4];
  constraint c1;
  extern constraint c2;
  constraint c3 { soft x inside {[0:10]}; }
  constraint c4 { x dist { 0 := 1, [1:5] :/ 4, 6 := 2 }; y dist { [0:3] :/ 1 }; }
  constraint c5 { foreach (arr[i]) arr[i] < 10; unique { x, y }; solve x before y; }
  constraint c6 { if (x > 5) y == 0; else y inside {1, 2}; x -> y > 0; }
  function void f(const ref int r); endfunction
  task t(ref int r, const ref int cr, input int i = 3); endtask
  static function int sf(); return 1; endfunction
  static task automatic st(); endtask
endclass
constraint w5_cons_a::c1 { x > 0; }
constraint w5_cons_a::c2 { y < 100; }
class w5_cons_b extends w5_cons_a;
  constraint c3 { disable soft x; x == 20; }
endclass
module w5_cons_top;
  w5_cons_a a = new;
  int v = 1;
  initial begin
    void'(a.randomize() with { x < v; });
    void'(a.randomize(x));
    if (!a.randomize() with { soft y == 3; }) $display("fail");
    void'(std::randomize(v) with { v > 3; });
  end
endmodule
