module ol_proc_evlist;
  reg a, b, c;
  reg [3:0] y1, y2, y3, y4;
  always @(a or b or c) y1 = a + b + c;
  always @(a, b, c) y2 = a + b + c;
  always @* y3 = a + b + c;
  always @(*) y4 = {a, b, c};
  always @(posedge a or negedge b) ;
  always @(posedge a, negedge c) ;
  initial begin
    a = 1; b = 0; c = 1;
    #1;
    if (y1 !== 2 || y2 !== 2 || y3 !== 2) $display("FAILED event lists");
    if (y4 !== 4'b0101) $display("FAILED star list");
    $display("PASSED");
  end
endmodule
