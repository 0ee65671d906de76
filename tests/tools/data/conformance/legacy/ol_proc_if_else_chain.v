// mode: v95
module ol_proc_ifelse;
  reg [2:0] v;
  reg [1:0] y;
  initial begin
    v = 3'b1x0;
    if (v[1]) y = 1;
    else y = 2;
    if (y !== 2) $display("FAILED x condition takes the else");
    v = 5;
    if (v == 1) y = 0;
    else if (v == 5)
      if (v[0]) y = 3;
      else y = 1;
    else y = 2;
    if (y !== 3) $display("FAILED else binds to the nearest if");
    $display("PASSED");
  end
endmodule
