// Associative arrays with a wildcard index written with spaces, and nested with a
// second associative dimension.
module aws_top;
  int aw [ * ];
  int aw2 [*][string];
  byte ab [ * ][ * ];
  initial begin
    aw[3] = 1;
    aw[4'hf] = 2;
    aw2[1]["one"] = 3;
    ab[0][1] = 8'h7;
    $display("%0d %0d %0d", aw.num(), aw2.num(), ab.num());
  end
endmodule
