// The string formatting functions and tasks ($sformatf $sformat $swrite variants, $psprintf is
// not used) with format strings held in variables, and $strobe and $monitor variants.
module zv_ssm_top;
  string s, fmt = "%0d-%h";
  logic [7:0] a = 8'h2c;
  int n;
  initial begin
    s = $sformatf("%0d:%s", a, "x");
    s = $sformatf(fmt, a, a);
    $sformat(s, "%b", a);
    $sformat(s, fmt, 1, 2);
    $swrite(s, a, " ", "txt");
    $swriteb(s, a); $swriteo(s, a); $swriteh(s, a);
    s = $sformatf("%d", 5);
    n = s.len();
    $strobe("%0d", a); $strobeb(a); $strobeo(a); $strobeh(a);
    $monitor("%0t %h", $time, a);
    $monitorb(a); $monitoro(a); $monitorh(a);
    $monitoroff;
    $monitoron();
    #1 a++;
    $display("%s %0d", s, n);
  end
endmodule
