// Parameters depending on earlier ones: a type built from a value parameter, sizes
// from system functions over types, a constant function declared after its use, a
// string parameter overridden by name, and a typed array parameter.
module pdc_core #(int W = 8, type T = logic [W-1:0], string NAME = "core",
                  int DEPTH = depth_of(W), int TABLE [3] = '{1, 2, 3})
                 (input T d, output T q);
  localparam int AW = $clog2(DEPTH);
  localparam int TB = $bits(T);
  localparam int LEFT = $left(d);
  localparam int SZ = $size(TABLE);
  logic [AW-1:0] ptr;
  assign q = d ^ T'(TABLE[SZ-1]);
  function automatic int depth_of(int w);
    int n = 1;
    for (int i = 0; i < w / 2; i++) n *= 2;
    return n;
  endfunction
  initial $display("%s %0d %0d %0d %0d", NAME, AW, TB, LEFT, DEPTH);
endmodule
module pdc_top;
  logic [15:0] d, q;
  logic [3:0] d4, q4;
  pdc_core #(.W(16), .NAME("wide"), .TABLE('{4, 5, 6})) u0 (.d, .q);
  pdc_core #(4, logic [3:0]) u1 (.d(d4), .q(q4));
endmodule
