// mode: v95
module ol_spec_paths (a, b, c, en, clk, y, z, bus_in, bus_out);
  input a, b, c, en, clk;
  output y, z;
  input [3:0] bus_in;
  output [3:0] bus_out;
  and (y, a, b);
  xor (z, a, c);
  assign bus_out = bus_in;
  specify
    (a => y) = 1;
    (b => y) = (2, 3);
    (a, c *> z) = (1, 2, 3);
    (bus_in *> bus_out) = (1, 1, 1, 1, 1, 1);
    (c => z) = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    (a +=> y) = 1:2:3;
    (b -=> y) = (1:2:3, 2:3:4);
    (c -*> z) = 2;
    (en +*> y) = 1;
  endspecify
endmodule
module ol_spec_paths_tb;
  reg a, b, c, en, clk;
  reg [3:0] bi;
  wire y, z;
  wire [3:0] bo;
  ol_spec_paths u (a, b, c, en, clk, y, z, bi, bo);
  initial begin
    a = 1; b = 1; c = 0; bi = 4'h9;
    #20 if (y !== 1 || z !== 1 || bo !== 4'h9) $display("FAILED");
    else $display("PASSED");
  end
endmodule
