// Parameters whose type is a specialised class, type parameters whose defaults are
// specialised classes or virtual interfaces, a list of type parameters in one
// declaration, and an unpacked parameter without a default in a header.
interface pct_bus #(int W = 8);
  logic [W-1:0] data;
  modport src (output data);
endinterface
class pct_item #(int N = 2);
  int n = N;
endclass
module pct_top #(parameter int UP [2], type T0 = pct_item #(4), type T1 = int, T2 = bit)
               (input logic clk);
  parameter pct_item #(3) H0 = null;
  localparam pct_item #(5) H1 = null;
  localparam type TV0 = virtual pct_bus;
  localparam type TV1 = virtual interface pct_bus;
  localparam type TV2 = virtual pct_bus #(16);
  localparam type TV3 = virtual interface pct_bus #(.W(4)).src;
  localparam type TC = pct_item #(7), TD = T0;
  TC c0;
  TV0 v0;
  TV3 v3;
  T1 i1 = UP[0] + UP[1];
  initial c0 = new;
endmodule
module pct_use;
  pct_top #(.UP('{1, 2})) u (.clk(1'b0));
endmodule
