// alias between wire and tri nets of one width, between elements of net arrays and nets,
// between a concatenation of elements and a wider net, and inside an interface.
module zw_a3_top;
  wire [3:0] w;
  tri [3:0] t;
  alias w = t;
  wire [1:0] arr [0:1];
  wire [1:0] x, y;
  alias arr[0] = x;
  alias arr[1] = y;
  wire [3:0] joined;
  alias joined = {arr[1], arr[0]};
  assign t = 4'b1010;
endmodule
interface zw_a3_if;
  wire [7:0] d, e;
  alias d = e;
endinterface
