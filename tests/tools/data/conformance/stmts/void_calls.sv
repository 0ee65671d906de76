// Calls as statements: void functions, void casts of valued functions, methods and system functions.
module st_void_calls;
  int q [$];
  function void note(int v); endfunction
  function int twice(int v); return 2 * v; endfunction
  initial begin
    note(1);
    void'(twice(2));
    q.push_back(3);
    void'(q.pop_front());
    void'($urandom);
    $display;
  end
endmodule
