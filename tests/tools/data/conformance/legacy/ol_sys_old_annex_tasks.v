// mode: v95
module ol_sys_annex;
  reg [7:0] m [0:3];
  integer n;
  wire w;
  initial begin
    $display("PASSED");
    n = $countdrivers(w);
    $showvars;
    $showscopes;
    $scope(ol_sys_annex);
    $list;
    $key;
    $nokey;
    $log("x.log");
    $nolog;
    $reset;
    n = $reset_count;
    n = $reset_value;
    $save("s");
    $restart("s");
    $incsave("s");
    $input("cmd");
    $sreadmemh(m, 0, 3, "01 02");
    $sreadmemb(m, 0, 3, "01 10");
    $scale(ol_sys_annex);
    $getpattern(m[0]);
    n = $stime;
    $strobe;
    $finish;
  end
endmodule
