module ol_mia_cell (input a, input [1:0] b, output y);
  assign y = a ^ b[0] ^ b[1];
endmodule
module ol_mia_top;
  reg [3:0] a;
  reg [7:0] b;
  reg one;
  wire [3:0] y, z;
  ol_mia_cell cells [3:0] (.a(a), .b(b), .y(y));
  ol_mia_cell bcast [0:3] (one, 2'b01, z);
  initial begin
    a = 4'b1010; b = 8'b11_10_01_00; one = 1;
    #1;
    if (y !== (a ^ {^b[7:6], ^b[5:4], ^b[3:2], ^b[1:0]})) $display("FAILED sliced connections");
    if (z !== 4'b0000) $display("FAILED broadcast connections");
    if (cells[2].y !== y[2]) $display("FAILED instance array element name");
    $display("PASSED");
  end
endmodule
