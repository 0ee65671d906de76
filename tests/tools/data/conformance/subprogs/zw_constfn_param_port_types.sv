// Constant functions in the parameter port list and port declarations of a unit: a package
// function giving a type parameter's width, a localparam of the header computed from an
// earlier parameter, and $clog2 and $bits of type parameters in a port range.
package zw_c6_pkg;
  function automatic int bytes_for(int bits); return (bits + 7) / 8; endfunction
endpackage
module zw_c6_pack #(parameter int BITS = 20,
                    localparam int BYTES = zw_c6_pkg::bytes_for(BITS),
                    parameter type T = logic [BYTES*8-1:0],
                    parameter int DEPTH = 5)
    (input T din, output logic [$clog2(DEPTH)-1:0] idx, output logic [$bits(T)-1:0] raw);
  assign raw = din;
  assign idx = '0;
endmodule
module zw_c6_top;
  logic [23:0] d, r;
  logic [2:0] i;
  zw_c6_pack #(.BITS(17)) p (.din(d), .idx(i), .raw(r));
endmodule
