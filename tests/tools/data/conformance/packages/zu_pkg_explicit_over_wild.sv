// Which declaration an imported name means: an explicit import beats a wildcard import of a
// package with the same name, a wildcard candidate is taken only where it is referenced, a
// package-qualified name reaches the one the wildcard hides, and an import inside a
// function answers names there only.
package zu_ew_one;
  localparam int LEN = 3;
  function automatic int scale(int v); return v * 10; endfunction
endpackage

package zu_ew_two;
  localparam int LEN = 7;
  function automatic int scale(int v); return v * 20; endfunction
  typedef byte tag_t;
endpackage

module zu_ew_pick;
  import zu_ew_two::*;
  import zu_ew_one::LEN;
  logic [LEN-1:0] narrow;
  tag_t t;
  int both = zu_ew_one::scale(1) + zu_ew_two::scale(1);
endmodule

module zu_ew_func;
  function automatic int twice();
    import zu_ew_one::*;
    return scale(2);
  endfunction
  int r;
  initial r = twice();
endmodule

module zu_ew_local;
  import zu_ew_one::*;
  localparam int scale = 4;
  int w = scale + zu_ew_one::LEN;
endmodule
