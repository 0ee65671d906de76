// Methods reading class members declared after them, while a wildcard-imported package or
// the enclosing module holds items of the same names: the members are read; nested classes
// read the later members of the class around them.
package zs_ma_pkg;
  task count(); endtask
  int limit = 3;
  function automatic int step(); return 0; endfunction
endpackage

module zs_ma_top;
  import zs_ma_pkg::*;
  int depth = 1;
  class acc;
    function int total(); return count + depth + step(); endfunction
    task bump(); count += limit; depth++; endtask
    int count;
    int depth;
    function int step(); return 2; endfunction
    class view;
      function int peek(); return shown; endfunction
    endclass
    static int shown;
  endclass
  acc a = new;
  initial begin
    a.bump();
    $display("%0d %0d", a.total(), depth);
  end
endmodule
