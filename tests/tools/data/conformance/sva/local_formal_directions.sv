// Sequence formals declared local with input, inout and output directions, the output value
// read by the caller's local variable, and a typed local input with a default.
module sa_local_dirs (input logic clk, start, inc, stop, input logic [7:0] d);
  sequence s_count(local input int base = 0, local inout int acc, local output int last);
    (start, acc = base) ##1 (inc, acc += 1) [*0:$] ##1 (stop, last = acc);
  endsequence
  sequence s_use;
    int acc = 1, last;
    s_count(2, acc, last) ##1 (d == last[7:0]);
  endsequence
  property p_seen;
    int total, result;
    (1, total = 0) ##0 s_count(.acc(total), .last(result)) |-> result >= 0;
  endproperty
  assert property (@(posedge clk) s_use);
  assert property (@(posedge clk) p_seen);
endmodule
