module ex_cond (input [2:0] s, input [7:0] a, b, c, d, output [7:0] y);
  assign y = s == 0 ? a :
             s == 1 ? b :
             s == 2 ? c :
             s == 3 ? d :
             s == 4 ? a & b :
             s == 5 ? a | b :
             s == 6 ? a ^ b : 8'hzz;
endmodule
