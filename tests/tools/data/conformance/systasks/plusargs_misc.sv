// $test$plusargs, $value$plusargs, $typename, $system and $stime.
module st_plusargs;
  int n;
  string s;
  logic [3:0] v;
  initial begin
    if ($test$plusargs("fast")) n = 1;
    if ($value$plusargs("n=%d", n)) s = $sformatf("%0d", n);
    s = $typename(v);
    s = $typename(logic [3:0]);
    n = $system("true");
    n = $stime;
  end
endmodule
