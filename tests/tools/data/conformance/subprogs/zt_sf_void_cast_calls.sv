// void casts of function results, calls as statements and in expressions, method calls
// discarded, and functions with no arguments called with and without parentheses.
module zt_sf_void_cast_calls;
  class stack_c;
    int items [$];
    function int push(int v); items.push_back(v); return items.size(); endfunction
    function int pop(); return items.pop_back(); endfunction
  endclass
  stack_c st = new;
  int seed = 1;
  function int next_id(); seed = seed * 3 + 1; return seed; endfunction
  function void reset(); seed = 1; endfunction
  int x;
  initial begin
    void'(st.push(4));
    void'(st.push(next_id()));
    void'(next_id());
    void'(st.pop());
    void'($urandom(seed));
    x = next_id() + next_id();
    reset();
    reset;
    if (st.push(1) > 1) void'(st.pop());
  end
endmodule
