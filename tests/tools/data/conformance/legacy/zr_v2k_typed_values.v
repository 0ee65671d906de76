// Verilog 2001 values: signed and unsigned mixing, integer, time and real variables assigned
// from one another, real parameters, a memory read word by word, $signed and $unsigned, and
// a function with a signed range and an integer return.
module zr_vt_top;
  parameter real GAIN = 2.5;
  parameter signed [7:0] OFFS = -8'sd3;
  reg signed [7:0] s;
  reg [7:0] u;
  integer i;
  time t;
  real r;
  reg [15:0] mem [0:3];
  function signed [8:0] widen;
    input signed [7:0] a;
    widen = a + OFFS;
  endfunction
  function integer count;
    input [15:0] w;
    integer k;
    begin
      count = 0;
      for (k = 0; k < 16; k = k + 1) count = count + w[k];
    end
  endfunction
  initial begin
    s = -8'sd5;
    u = s;
    i = s * GAIN;
    r = u / 3.0 + i;
    t = r;
    i = $signed(u) >>> 1;
    u = $unsigned(s) + OFFS;
    mem[0] = {u, s};
    mem[1] = mem[0] ^ 16'hffff;
    i = count(mem[1]) + widen(s);
    $display("%d %d %f %t", s, i, r, t);
  end
endmodule
