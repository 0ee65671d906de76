// Constant expressions in every place that needs one: parameter values from constant
// functions with loops and case, from system functions over types and arrays, from struct
// and array parameters indexed and selected; ranges, replication counts, case-generate
// items, enum values, casts with a size, delays and generate bounds built from them.
package q4_ccx_pkg;
  typedef struct packed { logic [3:0] w; logic [3:0] d; } cfg_t;
  localparam cfg_t DEF = '{w: 4'd8, d: 4'd3};
  function automatic int ones(int v);
    int n = 0;
    for (int i = 0; i < 32; i++) if (v[i]) n++;
    return n;
  endfunction
endpackage
module q4_ccx_top import q4_ccx_pkg::*; #(parameter cfg_t CFG = DEF, parameter int LIST [3] = '{2, 4, 6});
  function automatic int pick(int k);
    case (k)
      0: return 1;
      1, 2: return k * 2;
      default: return -1;
    endcase
  endfunction
  localparam int W = CFG.w;
  localparam int D = CFG[3:0];
  localparam int AW = $clog2(W * D);
  localparam int B = $bits(cfg_t) + $bits(logic [W-1:0]);
  localparam int S = $size(LIST) + $high(LIST) - $low(LIST) + $left(LIST, 1);
  localparam int O = ones(8'hA5) + pick(2);
  localparam logic [W-1:0] PAT = {W/2{2'b10}} >> 1;
  localparam int L1 = LIST[1] ** 2 % 7;
  typedef enum logic [AW-1:0] { E0 = AW'(1), E1 = AW'(O), E2 } e_t;
  logic [W-1:0] v [D];
  logic [B-1:0] wide;
  wire #(D) dly = v[0][0];
  case (pick(1))
    2: begin : two
      logic [S-1:0] s;
    end
    default: begin : other
    end
  endcase
  for (genvar i = 0; i < LIST[0]; i++) begin : g
    localparam int K = LIST[i] + O;
    logic [K-1:0] k;
  end
  if ($bits(PAT) == W && L1 inside {[0:6]}) begin : ok
    initial $display("%0d %0d %b", AW, S, PAT);
  end
endmodule
