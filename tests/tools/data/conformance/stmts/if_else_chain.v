module st_if_chain (input [3:0] s, output reg [3:0] y);
  always @(*) begin
    if (s == 0) y = 0;
    else if (s == 1) y = 1;
    else if (s == 2) y = 2;
    else if (s == 3) y = 3;
    else if (s == 4) begin
      if (s[0]) y = 5; else y = 4;
    end
    else y = 15;
  end
endmodule
