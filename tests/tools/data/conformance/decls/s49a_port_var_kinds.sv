// The variable kind written without a type on an ANSI port that takes the direction of the
// port before it, and 'const ref' followed by 'var' on task and function formals, as
// ANSI formals, as formals declared in the body and on a prototype and its class body.
module s49a_port_var_kinds_dut (input logic [3:0] a, var b, output logic x, var y, var [1:0] z);
  assign x = b;
  always_comb y = a[0];
  always_comb z = a[2:1];
endmodule

class s49a_port_var_kinds_c;
  extern function int first(const ref var int q[$]);
  function int sum(const ref var int v[4], ref var int acc);
    foreach (v[i]) acc += v[i];
    return acc;
  endfunction
endclass

function int s49a_port_var_kinds_c::first(const ref var int q[$]);
  return q.size() ? q[0] : 0;
endfunction

module s49a_port_var_kinds;
  logic [3:0] a;
  logic b, x, y;
  logic [1:0] z;
  int v[4] = '{1, 2, 3, 4};
  int q[$] = '{5};
  int r, acc;
  s49a_port_var_kinds_dut u (.*);

  function automatic int peek(const ref var logic [3:0] w, input var int k = 0);
    return w[k];
  endfunction

  task automatic bump;
    const ref var int src[4];
    ref var int dst;
    dst = src[0] + 1;
  endtask

  initial begin
    s49a_port_var_kinds_c c = new;
    r = c.sum(v, acc) + c.first(q) + peek(a) + peek(a, 1);
    bump(v, r);
  end
endmodule
