// An extern method never defined is reported once; one defined after its class is not.
package pk;
  class c;
    extern function void f();
    extern function void g();
  endclass
  function void c::g(); endfunction
endpackage
