// A spare gate-level cell nothing uses.
module mx_spare (a, b, y);
  input a, b;
  output y;
  nand (y, a, b);
endmodule
