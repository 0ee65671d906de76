// Constant functions in parameters, widths, generate conditions and replication counts:
// loops, local variables, case statements, and calls of other constant functions.
module zt_sf_constant_functions #(parameter int DEPTH = 40);
  function automatic int clog2(int v);
    int r = 0;
    for (int x = v - 1; x > 0; x >>= 1) r++;
    return r;
  endfunction
  function automatic int roundup(int v, int to);
    return ((v + to - 1) / to) * to;
  endfunction
  function automatic int lanes(int w);
    case (w)
      8, 16: return 1;
      32: return 2;
      default: return roundup(w, 32) / 32;
    endcase
  endfunction
  localparam int AW = clog2(DEPTH);
  localparam int PAD = roundup(DEPTH, 16);
  localparam int L = lanes(PAD);
  logic [AW-1:0] addr;
  logic [clog2(PAD)-1:0] padded;
  logic [L*32-1:0] data = {L{32'h0}};
  generate
    if (clog2(DEPTH) > 4) begin : deep
      logic [PAD-1:0] map;
    end
  endgenerate
  initial addr = AW'(DEPTH - 1);
endmodule
