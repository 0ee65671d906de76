module in_buf (input a, output y);
  assign y = a;
endmodule
module in_arrays (input [3:0] a, output [3:0] y, output [7:0] z);
  in_buf b [3:0] (.a(a), .y(y));
  in_buf c [0:7] (a[0], z);
  in_buf d [1:0] (.a(a[1:0]), .y());
endmodule
