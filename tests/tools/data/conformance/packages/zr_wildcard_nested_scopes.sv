// Wildcard imports and nested scopes: a name imported by use in the unit while a block, a
// function and a generate block declare their own of that name, an import inside a block,
// an explicit import beside a local block variable, and a package importing another.
package zr_wn_base;
  int x;
  typedef int T;
  function automatic int f(); return 1; endfunction
endpackage

package zr_wn_user_pkg;
  import zr_wn_base::*;
  int y = x + f();
endpackage

module zr_wn_top;
  import zr_wn_base::*;
  initial x = 1;
  initial begin
    int x;
    x = 2;
  end
  function automatic int g();
    int x = 3;
    return x + f();
  endfunction
  if (1) begin : inner
    int x;
    initial x = 5;
  end
  class holder;
    T a;
    typedef byte T2;
    T2 b;
  endclass
endmodule

module zr_wn_block_import;
  int y;
  initial begin
    import zr_wn_user_pkg::*;
    y = zr_wn_user_pkg::y + 1;
  end
endmodule

module zr_wn_explicit;
  import zr_wn_base::x;
  initial x = 1;
  initial begin
    int x;
    x = 2;
  end
endmodule
