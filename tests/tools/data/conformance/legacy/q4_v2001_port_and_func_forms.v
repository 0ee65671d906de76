// Verilog 2001 header and subroutine forms: ANSI ports of signed and time kinds, signed
// registered outputs with initial values, parameters with a type and a range in the header,
// constant functions sizing ports, automatic recursive functions of integer and real type,
// automatic tasks with ANSI formals, and generate blocks declaring genvars and registers.
module q4_v2p_leaf #(parameter integer N = 4, parameter signed [7:0] OFF = -8'sd2, parameter real SCALE = 0.5)
  (input wire [clog2(N)-1:0] sel, input signed [31:0] cnt, output reg signed [3:0] q = 4'sd0,
   output time stamp, output wire [N-1:0] onehot);
  function integer clog2;
    input integer v;
    integer r;
    begin
      r = 0;
      v = v - 1;
      while (v > 0) begin
        r = r + 1;
        v = v >> 1;
      end
      clog2 = r;
    end
  endfunction
  function automatic integer fact(input integer k);
    fact = (k <= 1) ? 1 : k * fact(k - 1);
  endfunction
  function automatic real half(input real x);
    half = x * SCALE;
  endfunction
  task automatic bump(input integer by, output integer res);
    res = by + OFF;
  endtask
  integer tmp;
  assign onehot = 1 << sel;
  always @* begin
    bump(cnt, tmp);
    q = tmp[3:0] + fact(3) + $rtoi(half(2.0));
    stamp = $time;
  end
  generate
    genvar g;
    for (g = 0; g < N; g = g + 1) begin : stage
      reg [g:0] taps;
      localparam integer DEPTH = g + 1;
      always @(sel) taps = {DEPTH{sel[0]}};
    end
  endgenerate
endmodule
module q4_v2p_top;
  reg [1:0] sel;
  integer cnt;
  wire signed [3:0] q;
  wire [63:0] stamp;
  wire [3:0] onehot;
  q4_v2p_leaf #(.N(4), .OFF(8'sd1), .SCALE(1.5)) u (.sel(sel), .cnt(cnt), .q(q), .stamp(stamp), .onehot(onehot));
endmodule
