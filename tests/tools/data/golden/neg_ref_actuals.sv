// A ref or const ref formal binds to an object: literals, operators and call results are
// refused; names, selects and members are not. A const variable cannot bind to a plain ref.
module ref_actuals;
  typedef struct { int a; int b; } pair_t;
  int v;
  int mem [4];
  pair_t p;
  const int c = 7;
  task automatic bump(ref int o);
    o = o + 1;
  endtask
  function automatic int look(const ref int o);
    return o;
  endfunction
  function automatic int seven();
    return 7;
  endfunction
  initial begin
    bump(5);
    bump(v + 1);
    bump(seven());
    v = look(3);
    v = look(v * 2);
    bump(c);
    bump(v);
    bump(mem[1]);
    bump(p.a);
    bump(.o(mem[2]));
    v = look(c);
    v = look(p.b);
  end
endmodule
