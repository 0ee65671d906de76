module ol_spec_vec (clk, d, bus_in, bus_out, q, a, y);
  input clk, a;
  input [3:0] d, bus_in;
  output [3:0] bus_out, q;
  output [1:0] y;
  reg [3:0] q;
  reg ntfr;
  assign bus_out = bus_in;
  assign y = {a, a};
  always @(posedge clk) q <= d;
  specify
    specparam tmt = 1:2:3, tsu = 2, th = -1;
    specparam tbig = tsu * 2 + 1;
    (bus_in => bus_out) = 1;
    (bus_in[0] => bus_out[1]) = tmt;
    (bus_in[3:2] *> bus_out[1:0]) = (tsu, tbig);
    (posedge clk => (q[3:0] +: d[3:0])) = (1, 2);
    (a *> y[0], y[1]) = 1;
    $setuphold(posedge clk, d, th, 2, ntfr);
    $setuphold(posedge clk, d[0], 1, -1);
    $width(edge [01, 10] clk, tsu + 1);
    $recovery(posedge a, posedge clk, tbig);
    $skew(posedge clk, posedge a, 1);
    $hold(posedge clk, bus_in[1], 0);
  endspecify
endmodule
module ol_spec_vec_tb;
  reg clk, a;
  reg [3:0] d, bi;
  wire [3:0] bo, q;
  wire [1:0] y;
  ol_spec_vec u (clk, d, bi, bo, q, a, y);
  initial begin
    clk = 0; a = 1; d = 4'h6; bi = 4'h9;
    #10 clk = 1;
    #10 if (bo !== 4'h9 || q !== 4'h6 || y !== 2'b11) $display("FAILED");
    else $display("PASSED");
  end
endmodule
