// interconnect nets with a delay and a packed dimension, a nettype resolved by a package
// function named with its package, and the nettype used through an import.
package zw_n4_pkg;
  function automatic logic [3:0] wired_or(input logic [3:0] d []);
    wired_or = '0;
    foreach (d[i]) wired_or |= d[i];
  endfunction
endpackage
nettype logic [3:0] zw_n4_or_t with zw_n4_pkg::wired_or;
module zw_n4_top;
  interconnect [1:0] #2 slow;
  interconnect fast;
  zw_n4_or_t bus;
  assign bus = 4'b0001;
  assign bus = 4'b0100;
  zw_n4_leaf l1 (.p(slow), .q(fast));
endmodule
module zw_n4_leaf(input wire [1:0] p, input wire q);
endmodule
