// hdlx2: -m sv2017 --var-usage
// An item of a package is named through the package with '::'; a dot after the package's
// name is refused, with a hint at the operator. A package reaches no module through a path.
package s39_dot_clean_pkg;
  int count;
  typedef logic [3:0] nibble_t;
  function automatic int next();
    return s39_dot_clean_pkg::count + 1;
  endfunction
endpackage
module s39_package_dot_clean;
  s39_dot_clean_pkg::nibble_t n;
  int y;
  initial y = s39_dot_clean_pkg::next() + s39_dot_clean_pkg::count;
endmodule
package neg_s39_package_dot;
  int count;
  function automatic int next();
    return neg_s39_package_dot.count + 1;
  endfunction
  task automatic bump();
    neg_s39_package_dot.count = next();
  endtask
endpackage
module neg_s39_package_target;
  int level;
endmodule
package neg_s39_package_path;
  function automatic int peek();
    return neg_s39_package_target.level;
  endfunction
endpackage
