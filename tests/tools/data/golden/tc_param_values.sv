// Parameters without a data type take the type of their value: expressions, strings,
// reals and system functions of every kind analyse without a message.
package tc_pv_pkg;
  localparam int WIDTH = 8;
  localparam MASK = {WIDTH{1'b1}};
endpackage
module tc_param_values import tc_pv_pkg::*; #(parameter N = 16, parameter DEPTH = N * 2) (input logic clk);
  localparam p = 8'hFF;
  localparam q = p + 1;
  localparam s = "str";
  localparam s2 = {s, "ing"};
  localparam r = 1.5;
  localparam rr = r * 2;
  localparam w = $clog2(N);
  localparam sp = -4'sd3;
  localparam sel = q[3:0];
  localparam cond = N > 4 ? 2.5 : 1.0;
  localparam cat = {p, 4'h0};
  localparam bits = $bits(cat);
  localparam m = MASK & p;
  localparam logic [7:0] lv = p;
  logic [q-1:0] v;
  logic [w-1:0] idx;
  logic [DEPTH-1:0] wide;
  logic [bits-1:0] b;
  string t;
  int i;
  real x;
  genvar g;
  for (g = 0; g < w; g++) begin : gen
    localparam k = g * 2 + 1;
    logic [k:0] lane;
  end
  always_ff @(posedge clk) begin
    t = s;
    t = s2;
    i = w + q;
    v <= p;
    idx <= v[w-1:0];
    i = rr;
    x = rr + cond;
    i = sp >>> 1;
    b <= {cat, 4'h0} >> 4;
    wide <= {DEPTH{sel[0]}};
    i = m | lv;
    case (v)
      p: i = 1;
      q: i = 2;
      default: i = 0;
    endcase
  end
endmodule
