// "DPI-C" declarations of every kind in one package, used from a class and a program:
// pure functions in constraints-free expressions, context tasks in threads.
package k45_dpic_pkg;
  import "DPI-C" pure function int unsigned k45_rand32(input int unsigned seed);
  import "DPI-C" context task k45_sleep_ns(input int unsigned ns);
  import "DPI-C" function void k45_log(input string msg, input int level = 1);
  export "DPI-C" function k45_sv_level;
  int unsigned k45_level = 2;
  function int unsigned k45_sv_level();
    return k45_level;
  endfunction
endpackage

program k45_dpic_prog;
  import k45_dpic_pkg::*;
  initial begin
    int unsigned v = k45_rand32(32'd7);
    fork
      k45_sleep_ns(v % 10);
      k45_log($sformatf("v=%0d", v));
    join
    k45_log("done", 0);
  end
endprogram
