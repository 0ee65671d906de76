// let declarations in a package, used through the package prefix, through a wildcard
// import and inside a function of another package.
package zw_l2_pkg;
  let lo_nibble(v) = v[3:0];
  let parity(logic [7:0] v) = ^v;
  localparam int W = 8;
endpackage
package zw_l2_user_pkg;
  import zw_l2_pkg::*;
  function automatic logic [3:0] low_of(logic [W-1:0] v);
    return lo_nibble(v);
  endfunction
endpackage
module zw_l2_top(input logic [7:0] d, output logic [3:0] n, output logic p, q);
  import zw_l2_pkg::parity;
  assign n = zw_l2_pkg::lo_nibble(d) ^ zw_l2_user_pkg::low_of(d);
  assign p = parity(d);
  assign q = zw_l2_pkg::parity(~d);
endmodule
