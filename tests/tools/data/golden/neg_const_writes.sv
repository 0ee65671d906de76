// Writes to const variables and const ref ports are refused; reads, and a constructor's
// first write of a const property declared without a value, are not.
class Holder;
  const int fixed = 1;
  const int late;
  function new();
    late = 2;
  endfunction
  function void poke();
    fixed = 3;
  endfunction
endclass

module const_vars;
  const int limit = 4;
  const logic [3:0] mask = 4'hA;
  int count;
  initial limit = 5;
  initial limit++;
  always_comb mask = 4'h5;
  initial count = limit + mask;
endmodule

module const_ref_port;
  task automatic peek(const ref int r, output int o);
    o = r;
    r = 1;
  endtask
endmodule
