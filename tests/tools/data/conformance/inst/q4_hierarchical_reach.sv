// Hierarchical names reaching in every direction: down into instances and their generate
// blocks, up from a child to a name of its parent module type, from $root, into elements
// of instance arrays, calls of tasks and functions of instances, and defparams into generate
// blocks and instance-array elements.
module q4_hr_leaf #(parameter int P = 1) (input logic a);
  logic [3:0] state;
  for (genvar i = 0; i < 2; i++) begin : g
    logic bitv;
    assign bitv = state[i];
  end
  task automatic set(input logic [3:0] v);
    state = v;
  endtask
  function automatic int get();
    return state + P;
  endfunction
  initial q4_hr_top.seen = a;
endmodule
module q4_hr_mid;
  logic a;
  for (genvar k = 0; k < 2; k++) begin : gm
    q4_hr_leaf #(k) u (.a);
  end
  q4_hr_leaf arr [2] (.a);
endmodule
module q4_hr_top;
  logic seen;
  int n;
  q4_hr_mid m ();
  defparam m.gm[1].u.P = 5;
  initial begin
    m.gm[0].u.set(4'h3);
    n = m.gm[1].u.get() + m.arr[1].get();
    seen = m.gm[0].u.g[1].bitv;
    n = $root.q4_hr_top.m.gm[1].u.state;
    m.arr[0].state = 4'h1;
  end
endmodule
