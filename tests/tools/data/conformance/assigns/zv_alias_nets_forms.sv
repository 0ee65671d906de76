// Net aliases of whole nets, bit and part selects, concatenations on either side, several
// nets in one alias statement, and aliases of nets of a user nettype-free typedef.
module zv_anf_top;
  wire [7:0] bus, alt;
  wire [3:0] lo, hi;
  wire a, b, c;
  typedef logic [1:0] two_t;
  wire two_t t1, t2;
  alias bus = alt;
  alias {hi, lo} = bus;
  alias a = b = c;
  alias lo[0] = a;
  alias t1 = t2;
  alias hi[3:2] = t1;
  assign alt = 8'h3c;
endmodule
