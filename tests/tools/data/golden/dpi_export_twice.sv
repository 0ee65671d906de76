// The same C name exported twice; importing a name twice is accepted.
module m;
  function void f(); endfunction
  function void g(); endfunction
  export "DPI-C" cf = function f;
  export "DPI-C" cf = function g;
  import "DPI-C" function void ci();
  import "DPI-C" ci = function void ci2();
endmodule
