module ol_proc_delays;
  parameter P = 2;
  parameter real RD = 1.5;
  reg [3:0] a;
  integer d;
  initial begin
    a = 0;
    #P a = 1;
    #(P + 1) a = 2;
    d = 3;
    #d a = 3;
    #(d * 2) a = 4;
    #(1:2:3) a = 5;
    #RD a = 6;
    #(0.5) a = 7;
    #0 a = 8;
    if ($time < 15) $display("FAILED delays too short %0t", $time);
    @(a or d) ;
  end
  initial #100 $display("PASSED");
endmodule
