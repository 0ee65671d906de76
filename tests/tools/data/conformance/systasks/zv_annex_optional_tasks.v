// Annex tasks and functions of older tools: $countdrivers, $getpattern, $list, $log,
// $key, $reset family, $save family, $scope, $showscopes, $showvars, $sreadmem* and $scale.
module zv_ann_top;
  reg [7:0] mem [0:3];
  reg a;
  integer n;
  initial begin
    $countdrivers(a);
    n = $countdrivers(a, n, n, n, n, n);
    $getpattern(mem[0]);
    $list;
    $list(zv_ann_top);
    $log("x.log"); $nolog; $log;
    $key("k"); $nokey;
    $reset; $reset(0, 1, 0);
    n = $reset_count; n = $reset_value;
    $save("s"); $incsave("s"); $restart("s");
    $scope(zv_ann_top); $showscopes; $showscopes(1); $showvars; $showvars(a);
    $sreadmemb(mem, 0, 3, "0101", "1111");
    $sreadmemh(mem, 0, 1, "ab");
    $input("cmd.txt");
    n = $scale(zv_ann_top.a);
  end
endmodule
