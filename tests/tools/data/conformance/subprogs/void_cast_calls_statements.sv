// Functions with a value called as statements through void'(), void functions called as
// statements, and method results discarded, including a chained call and a call in a class.
module sp_void_cast;
  int q [$] = '{3, 1, 2};
  function int next_id(); static int id; return ++id; endfunction
  function void note(string s); $display(s); endfunction
  class bag;
    int items [$];
    function int add(int v); items.push_back(v); return items.size(); endfunction
    function bag self(); return this; endfunction
  endclass
  bag b;
  initial begin
    b = new;
    void'(next_id());
    void'(b.add(4));
    void'(b.self().add(5));
    note("x");
    q.sort();
    void'(q.pop_back());
    void'($urandom);
    void'(std::randomize(q));
  end
endmodule
