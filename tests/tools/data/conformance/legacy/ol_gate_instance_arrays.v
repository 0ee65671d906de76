module ol_gate_inst_arr;
  reg [3:0] a, b;
  wire [3:0] y, z;
  wire [7:0] w;
  and   g [3:0] (y, a, b);
  nand #1 h [0:3] (z, a, b);
  buf   k [1:0] (w[7:4], w[3:0], a[1:0]);
  initial begin
    a = 4'b1100; b = 4'b1010;
    #2;
    if (y !== 4'b1000) $display("FAILED and array");
    if (z !== 4'b0111) $display("FAILED nand array");
    $display("PASSED");
  end
endmodule
