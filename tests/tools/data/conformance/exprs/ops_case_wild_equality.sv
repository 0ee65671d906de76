// Case and wildcard equality operators with x, z and ? on either side.
module ex_wild_eq;
  logic [3:0] a = 4'b10xz;
  bit t;
  initial begin
    t = a === 4'b10xz;
    t = a !== 4'b1000;
    t = a ==? 4'b1???;
    t = a !=? 4'b0x?z;
    t = 4'b1010 ==? a;
    t = (a ==? 4'b10??) && (a !== 'x);
  end
endmodule
