// hdlx2: -m sv2017 --var-usage
// Class checks: the pure methods and pure constraints of the base classes and the methods
// of implemented interface classes must be implemented (an abstract class may leave them,
// an intermediate base may implement them), a pure constraint's static qualifier is kept,
// and the random-variable rules of distributions and solve-before orderings.
virtual class shape;
  pure virtual function int area();
endclass
class square extends shape;
endclass
class circle extends shape;
  virtual function int area(); return 3; endfunction
endclass
virtual class still_abstract extends shape;
endclass
class leaf extends still_abstract;
  virtual function int area(); return 1; endfunction
endclass
class below_circle extends circle;
endclass
virtual class sized;
  pure constraint c_size;
endclass
class sized_static extends sized;
  static constraint c_size { 1 == 1; }
endclass
class sized_ok extends sized;
  constraint c_size { 1 == 1; }
endclass
class sized_missing extends sized;
endclass
interface class printable;
  pure virtual function void print();
endclass
class base_impl;
  virtual function void print(); endfunction
endclass
class base_plain;
  function void print(); endfunction
endclass
class own_impl implements printable;
  virtual function void print(); endfunction
endclass
class via_base extends base_impl implements printable;
endclass
class via_plain extends base_plain implements printable;
endclass
class inherits_impl extends own_impl;
endclass
class rnd;
  rand int a;
  randc int b;
  int plain;
  rand bit plain_rand;
  typedef struct { rand int m; int n; } pair_t;
  pair_t p;
  constraint c_dist_ok { a dist {1 := 2, 5 := 3}; }
  constraint c_dist_member { p.m dist {1 := 1}; }
  constraint c_dist_plain { plain dist {1 := 2}; }
  constraint c_dist_randc { b dist {1 := 1}; }
  constraint c_implied { a > 0 -> plain dist {0 := 1}; }
  constraint c_solve_ok { solve a before plain_rand; }
  constraint c_solve_plain { solve plain before a; }
  constraint c_solve_randc { solve a before b; }
endclass
class rnd_derived extends rnd;
  constraint c_base_member { a dist {2 := 1}; }
endclass
