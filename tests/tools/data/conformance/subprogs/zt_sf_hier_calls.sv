// Subprograms called through instance paths and generate block names, functions declared
// in generate blocks, and tasks of an interface instance called from the parent.
interface zt_shc_if;
  int seen;
  task automatic note(int v); seen += v; endtask
  function int get(); return seen; endfunction
endinterface

module zt_shc_child;
  int state;
  function int peek(); return state; endfunction
  task automatic poke(int v); state = v; endtask
  if (1) begin : helper
    function int twice(int v); return 2 * v; endfunction
  end
endmodule

module zt_shc_top;
  zt_shc_child u ();
  zt_shc_if bus ();
  for (genvar i = 0; i < 2; i++) begin : g
    function int id(); return i; endfunction
  end
  int n;
  initial begin
    u.poke(4);
    n = u.peek() + u.helper.twice(3) + g[1].id() + g[0].id();
    bus.note(n);
    n = bus.get();
  end
endmodule
