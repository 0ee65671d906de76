// chandle variables through DPI, void functions and void casts of calls, null class handles,
// and comparisons of handles with null.
module ty_chandle_void;
  import "DPI-C" function chandle c_open(input string name);
  import "DPI-C" function void c_close(input chandle h);
  class node; node next; endclass
  chandle h;
  node n;
  function void log_it(int v); $display("%0d", v); endfunction
  function int value(); return 3; endfunction
  initial begin
    h = c_open("f");
    if (h != null) c_close(h);
    h = null;
    n = null;
    if (n == null) n = new;
    n.next = null;
    log_it(1);
    void'(value());
  end
endmodule
