// Local and protected class members: visible in their class, protected ones also in derived
// classes, neither from unrelated classes or from outside any class.
package access;
  class base;
    local int secret;
    protected int shared;
    int open;
    local function void hidden(); endfunction
    function void self_use(base other);
      secret = 1;
      other.secret = 2;
      hidden();
    endfunction
  endclass
endpackage
module top;
  import access::*;
  class derived extends base;
    function void use_it(base b);
      shared = 1;
      b.shared = 3;
      secret = 2;
      hidden();
    endfunction
  endclass
  class stranger;
    function void poke(base b);
      b.open = 1;
      b.secret = 1;
      b.shared = 2;
    endfunction
  endclass
  base h;
  initial begin
    h = new();
    h.open = 1;
    h.secret = 2;
    h.shared = 3;
  end
endmodule
