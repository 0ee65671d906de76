// Based literals with white space between size, base and digits, unsized bases of every radix and signed unsized forms.
module ex_based_spacing;
  int a;
  logic [7:0] v;
  initial begin
    a = 'h 837FF;
    a = 'o 17;
    a = 'b  1010;
    a = 'd  5;
    a = 'sh  F;
    v = 8 'h  F;
    v = 8'h FF;
    v = 8'dx;
    v = 8'dz;
    v = 8'd?;
    v = 'dx;
    v = 8'o?7;
  end
endmodule
