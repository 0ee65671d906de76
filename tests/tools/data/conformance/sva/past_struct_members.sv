// Sampled value functions over struct members, array elements, part selects and function results, with gating expressions.
module ze_past_members (input logic clk, en, input logic [7:0] d);
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } nib_t;
  nib_t s;
  logic [7:0] mem [4];
  function automatic logic [3:0] top(logic [7:0] v); return v[7:4]; endfunction
  always_ff @(posedge clk) begin
    s <= d;
    mem[d[1:0]] <= d;
  end
  assert property (@(posedge clk) en |=> s.hi == $past(d[7:4]));
  assert property (@(posedge clk) $changed(s.lo) |-> $past(s.lo, 1, en) != s.lo || !en);
  assert property (@(posedge clk) $stable(mem[0]) or $rose(mem[0][7]));
  assert property (@(posedge clk) $past(top(d), 2) == top($past(d, 2)));
endmodule
