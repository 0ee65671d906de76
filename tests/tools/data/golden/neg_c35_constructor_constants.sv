// A constant member takes its value once in the constructor, also in one declared out of
// its class; other members may be written again.
class cc;
  const int a;
  const int b;
  int c;
  function new(int v);
    a = v;
    b = 1;
    a = 2;
    c = 1;
    c = 2;
  endfunction
endclass
class cd;
  const int a;
  extern function new();
endclass
function cd::new();
  a = 1;
  a = 2;
endfunction
module ctor_m;
  cc o = new(1);
endmodule
