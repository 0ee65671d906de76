// DPI imports with arguments of every small type: byte, shortint, longint, bit and logic scalars and vectors, string, chandle and real.
module dp_arg_types;
  import "DPI-C" function void dp_small(input byte b, input shortint s, input longint l,
                                        input bit one, input logic four, output bit [31:0] bv,
                                        inout logic [63:0] lv);
  import "DPI-C" function string dp_name(input chandle h);
  import "DPI-C" function shortreal dp_half(input real r);
  import "DPI-C" function bit dp_flag();
  import "DPI-C" function logic dp_level();
  bit [31:0] bv;
  logic [63:0] lv;
  string s;
  initial begin
    dp_small(8'd1, 16'd2, 64'd3, 1'b1, 1'bx, bv, lv);
    s = dp_name(null);
    if (dp_flag() && dp_level() !== 1'bx) s = "";
    void'(dp_half(1.0));
  end
endmodule
