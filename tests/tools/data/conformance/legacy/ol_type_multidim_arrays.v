module ol_type_mdarr;
  reg [7:0] cube [0:1][0:2][0:3];
  wire [3:0] nets [0:1][0:1];
  real reals [0:2][0:2];
  integer i, j, k;
  assign nets[0][1] = 4'hA;
  initial begin
    for (i = 0; i < 2; i = i + 1)
      for (j = 0; j < 3; j = j + 1)
        for (k = 0; k < 4; k = k + 1)
          cube[i][j][k] = i * 100 + j * 10 + k;
    if (cube[1][2][3] !== 123) $display("FAILED three-dimensional word");
    if (cube[1][0][2][1] !== 1'b1) $display("FAILED bit select of a word");
    if (cube[0][1][3][3:0] !== 4'd13) $display("FAILED part select of a word");
    reals[2][1] = 0.25;
    if (reals[2][1] != 0.25) $display("FAILED real array");
    #1 if (nets[0][1] !== 4'hA) $display("FAILED net array");
    $display("PASSED");
  end
endmodule
