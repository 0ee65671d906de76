// Subprograms, sequences and properties.
module ref_static;
  function int f(ref int a); return a; endfunction
endmodule
module own_name;
  function int f3(); int f3; return 0; endfunction
endmodule
module cyclic(input a, clk);
  sequence s; a ##1 s; endsequence
  assert property (@(posedge clk) s);
  cover property (@(posedge clk) s);
endmodule
module constructors;
  class base; function new(); endfunction endclass
  class derived extends base;
    int x;
    function new(); x = 1; super.new(); endfunction
  endclass
endmodule
