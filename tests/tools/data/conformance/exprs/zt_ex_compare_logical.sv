// Comparisons and logical operators give one bit; reductions of every kind; wildcard
// equality on four-state values; case equality with x and z bits.
module zt_ex_compare_logical;
  logic [7:0] a = 8'b1010_x01z;
  logic [7:0] m = 8'b1010_??01;
  logic signed [7:0] sa = -1;
  logic [7:0] ua = 8'hff;
  bit r [0:9];
  logic [1:0] two;
  initial begin
    r[0] = a ==? 8'b1010_z0?1;
    r[1] = a !=? m;
    r[2] = a === 8'b1010_x01z;
    r[3] = a !== 8'b0;
    r[4] = sa < 0;            // signed compare
    r[5] = sa < ua;           // unsigned: sa as 255
    r[6] = &a | ~&a ^ |a | ~|a;
    r[7] = ^a ~^ ^ua;
    r[8] = (a && 1) || !ua;
    r[9] = (a > 3) -> (ua != 0);
    two = {a == 0, ua <= 8'd3};
    two = 2'(a[0] <-> ua[0]);
  end
endmodule
