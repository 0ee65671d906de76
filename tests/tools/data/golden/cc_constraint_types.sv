// Constraint operands, randomize arguments and extern method return types, which need
// expression types.
module constraint_types;
  typedef struct { int a; int b; } pair_t;
  class item;
    rand int x;
    rand bit [7:0] y;
    rand int arr[4];
    real r;
    string s;
    item next;
    pair_t p;
    constraint implies_real { r -> x == 1; }
    constraint inside_real { r inside {1, 2}; }
    constraint inside_value { x inside {1, r}; }
    constraint inside_bound { x inside {[2:r]}; }
    constraint if_real { if (r) x == 1; else x == 2; }
    constraint soft_real { soft r; }
    constraint compare_struct { p == p; }
    constraint nested_if { if (x > 0) { x < 5; s == "a"; } }
    constraint nested_foreach { foreach (arr[i]) { arr[i] < 10; s == "b"; } }
    constraint nested_implies { x > 0 -> { r > 1.0; } }
    constraint dist_value { x dist {1 := 2, r := 1}; }
    constraint dist_bound { soft x dist {[0:r] :/ 3}; }
    constraint clean { x inside {[0:15]}; y dist {0 := 1, [1:$] :/ 9}; next != null -> x < 5;
                       if (y[0]) x < 3; soft x == 2; foreach (arr[i]) arr[i] inside {[0:x]};
                       if (next) { x > 1; } }
    function void pick(); int k; k = randomize(x, y); k = randomize(k); endfunction
    extern function int get();
    extern function bit [3:0] nibble();
    extern function item link();
    extern function logic implicit();
  endclass
  function real item::get(); return 0; endfunction
  function bit [3:0] item::nibble(); return 0; endfunction
  function item item::link(); return this; endfunction
  function item::implicit(); return 0; endfunction
  item it;
  int local_v, ok;
  real rr;
  initial begin
    ok = it.randomize(local_v);
    ok = std::randomize(rr);
    ok = std::randomize(it.x);
    ok = std::randomize(local_v);
    ok = it.randomize(null);
  end
endmodule
