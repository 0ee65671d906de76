// Automatic variables in a static function, a static variable in an automatic one and a recursive function.
module sp_static_auto;
  function int counter();
    automatic int step = 1;
    static int total;
    total += step;
    return total;
  endfunction
  function automatic int calls();
    static int n;
    return ++n;
  endfunction
  function automatic int fact(int k);
    return k <= 1 ? 1 : k * fact(k - 1);
  endfunction
  int v;
  initial v = counter() + calls() + fact(5);
endmodule
