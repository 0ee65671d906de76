// Handles of one class specialisation written in different ways (positional, by name, with
// defaults spelled or left out, values from constant expressions) assigned to each other,
// and a derived specialisation assigned to its base specialisation.
module zv_cse_top;
  class C #(int W = 4, type T = int);
    T v;
  endclass
  class D #(int W = 4) extends C #(W, byte); endclass
  C #(8) a;
  C #(.W(8)) b;
  C #(8, int) c;
  C d;
  C #() e;
  C #(4) f;
  D #(8) g;
  C #(8, byte) h;
  localparam int EIGHT = 8;
  C #(EIGHT) i;
  C #(2 * 4) j;
  initial begin
    a = new;
    b = a; c = b; i = c; j = i;
    d = new;
    e = d; f = e;
    g = new;
    h = g;
    $display("%0d", $bits(a.v));
  end
endmodule
