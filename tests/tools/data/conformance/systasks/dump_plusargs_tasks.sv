// Value change dump tasks with levels, scopes and variables, the extended port dump tasks,
// and the plusargs functions with each format.
module sy_dump_plusargs;
  logic clk, d;
  int n;
  string s;
  real r;
  logic [31:0] h;
  initial begin
    $dumpfile("wave.vcd");
    $dumpvars;
    $dumpvars(0);
    $dumpvars(1, sy_dump_plusargs);
    $dumpvars(0, clk, d, sy_dump_plusargs);
    $dumpoff;
    $dumpon;
    $dumpall;
    $dumplimit(1000000);
    $dumpflush;
    $dumpports(sy_dump_plusargs, "ports.evcd");
    $dumpports;
    $dumpportsoff("ports.evcd");
    $dumpportson("ports.evcd");
    $dumpportsall;
    $dumpportslimit(4096, "ports.evcd");
    $dumpportsflush("ports.evcd");
    if ($test$plusargs("verbose")) n = 1;
    if ($value$plusargs("seed=%d", n)) $display(n);
    if ($value$plusargs("name=%s", s)) $display(s);
    if ($value$plusargs("ratio=%f", r) || $value$plusargs("mask=%h", h)) $display(r);
    void'($value$plusargs("bits=%b", h));
    void'($value$plusargs("oct=%o", h));
    void'($value$plusargs("exp=%e", r));
    void'($value$plusargs("gen=%g", r));
  end
endmodule
