module in_pp (a, b, y);
  parameter A = 1, B = 2, C = 3;
  input a, b;
  output y;
  assign y = a & b;
endmodule
module in_pp_top;
  wire a, b, y1, y2, y3;
  in_pp #(4) u1 (a, b, y1);
  in_pp #(4, 5, 6) u2 (.a(a), .b(b), .y(y2));
  in_pp #(.C(9)) u3 (a, b, y3);
  in_pp #(1, 2) u4 (.y(), .a(a), .b());
endmodule
