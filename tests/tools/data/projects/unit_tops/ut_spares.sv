// Pieces no product uses: an interface and a package are never tops, the module is one.
interface ut_dbg_if;
  ut_byte_t data;
  logic valid;
endinterface
package ut_spare_pkg;
  localparam int UT_SPARE = 1;
endpackage
module ut_old_lane (input ut_byte_t d, output ut_byte_t q);
  assign q = ~d;
endmodule
primitive ut_mux_udp (y, s, a, b);
  output y;
  input s, a, b;
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
  endtable
endprimitive
