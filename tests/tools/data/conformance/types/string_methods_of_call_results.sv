// String methods called on the result of a system or user function call, chained, and in
// conditions, loop conditions, arguments, class methods and void casts.
package call_result_pkg;
  function automatic string tag(int n);
    return $sformatf("t%0d", n);
  endfunction
endpackage
class call_result_fmt;
  int width;
  function string pad(string s);
    return {s, " "};
  endfunction
  function int shown(int v);
    return $sformatf("%0d", v).len() + pad("x").len();
  endfunction
endclass
module call_result_methods;
  import call_result_pkg::*;
  string s;
  int n;
  byte c;
  call_result_fmt f;
  function automatic string name_of(int i);
    return $sformatf("u%0d", i);
  endfunction
  initial begin
    f = new;
    n = $sformatf("%0d", 1234).len();
    s = $sformatf("%h", n).toupper();
    s = $sformatf("%s-%s", "a", "b").substr(0, 1).tolower();
    n = $sformatf("%0d", n).substr(1, 2).len();
    c = $sformatf("%0d", n).getc(0);
    n = $sformatf("%0d", n).atoi() + name_of(3).len() + tag(4).len();
    n = f.pad("q").len() + f.shown(7);
    if ($sformatf("%0d", n).len() > 3) $display("%s", $sformatf("%0d", n).toupper());
    while (name_of(n).len() < 2) n++;
    n = $typename(n).len();
    void'($sformatf("%0d", n).len());
    void'($sformatf("%h", n).substr(0, 1));
  end
endmodule
