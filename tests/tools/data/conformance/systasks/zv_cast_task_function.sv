// $cast used as a task and as a function: enums from integers, class handles down the
// hierarchy, and results used in conditions, assignments and expressions.
module zv_ctf_top;
  typedef enum bit [1:0] {R, G, B} col_t;
  class base; endclass
  class derived extends base; int tag = 3; endclass
  col_t c;
  base b;
  derived d, d2;
  int ok;
  initial begin
    $cast(c, 2);
    ok = $cast(c, 2'd1);
    if (!$cast(c, 3)) ok--;
    d = new;
    b = d;
    $cast(d2, b);
    ok += $cast(d2, b) ? d2.tag : 0;
    void'($cast(c, ok));
    $display("%0d %s", ok, c.name());
  end
endmodule
