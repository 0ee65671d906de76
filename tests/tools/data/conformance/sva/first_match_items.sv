// first_match with sequence match items that assign, increment and call a function on a local variable.
module ze_fm_items (input logic clk, start, stop, input logic [7:0] d);
  function automatic void note(int v); endfunction
  property p_count;
    int n, first;
    @(posedge clk) (start, n = 0, first = d) ##1
      first_match((!stop, n++) [*1:$] ##1 stop, note(n), first += n) |-> d != first || n < 64;
  endproperty
  assert property (p_count);
  sequence s_pick;
    int k;
    first_match(##[1:4] (start, k = d), k--, k = k * 2) ##1 d == k;
  endsequence
  cover property (@(posedge clk) s_pick);
endmodule
