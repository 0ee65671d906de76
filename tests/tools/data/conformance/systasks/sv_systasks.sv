module sy_sv;
  typedef enum { P, Q } e_t;
  e_t e;
  int i;
  logic [3:0] v;
  string s;
  initial begin
    i = $urandom_range(5, 1);
    if (!$cast(e, 1)) $fatal(1, "cast");
    s = $typename(e);
    s = $typename(logic [3:0]);
    i = $bits(e);
    $assertoff;
    $asserton;
    $assertkill;
    $assertoff(0, sy_sv);
    $assertcontrol(3);
    $assertpassoff; $assertpasson; $assertfailoff; $assertfailon; $assertnonvacuouson; $assertvacuousoff;
    i = $system("true");
    v = $countones(v);
    i = $clog2(17);
    $cast(e, i);
  end
endmodule
