// hdlx2: -m sv2017 --var-usage
// A function named new is a constructor and belongs in a class: declared in a module, an
// interface, a package or a generate block it is refused, in any letter case. Constructors
// of classes, out-of-block constructors and classes declared inside modules stay clean.
class s37_plain_c;
  int v;
  function new(int init = 0); v = init; endfunction
endclass
class s37_extern_c;
  extern function new(int a);
endclass
function s37_extern_c::new(int a); endfunction
package s37_ctor_pkg;
  class inner_c; function new(); endfunction endclass
endpackage
module s37_ctor_clean;
  class local_c; function new(); endfunction endclass
  local_c h = new;
  function int renew(); return 1; endfunction
endmodule
package neg_s37_ctor_pkg;
  function new(); endfunction
endpackage
interface neg_s37_ctor_if;
  function automatic New(); endfunction
endinterface
module neg_s37_constructor_context;
  function new(); endfunction
  if (1) begin : g
    function NEW(); endfunction
  end
endmodule
