// hdlx2: -m sv2017 --var-usage
// A function with a return value called as a statement drops the value: warned unless the
// call is cast to void or the function is void. A function written without a return type
// returns one bit.
module clean;
  function int f(int a); return a; endfunction
  function void g(int a); endfunction
  initial begin
    void'(f(1));
    g(2);
  end
endmodule
module dropped;
  function int f(int a); return a; endfunction
  function logic [3:0] w(); return 0; endfunction
  function h; input a; h = a; endfunction
  typedef int word_t;
  function word_t t(); return 0; endfunction
  initial begin
    f(1);
    w();
    h(1'b1);
  end
  always @(t()) t();
endmodule
