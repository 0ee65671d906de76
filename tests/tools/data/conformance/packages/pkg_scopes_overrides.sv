// Package lookups: a local declaration hiding a wildcard import, an explicit import
// taking precedence, an import inside a function, a class naming a package type, and a
// forward class typedef in a package.
package pso_a;
  localparam int K = 1;
  localparam int SHARED = 10;
  typedef class pso_node;
  class pso_list;
    pso_node head;
  endclass
  class pso_node;
    int v;
  endclass
endpackage
package pso_b;
  localparam int SHARED = 20;
  localparam int ONLY_B = 3;
endpackage
module pso_top;
  import pso_a::*;
  import pso_b::*;
  import pso_b::SHARED;
  localparam int K = 5;
  function automatic int pick();
    import pso_a::SHARED;
    return SHARED + ONLY_B;
  endfunction
  class pso_user;
    pso_a::pso_node n;
  endclass
  pso_list l = new;
  initial $display("%0d %0d %0d %0d", K, SHARED, pick(), pso_a::K);
endmodule
