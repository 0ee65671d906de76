module ol_asgn_cont;
  reg [7:0] d;
  wire [7:0] q;
  wire [3:0] hi, lo;
  wire p, n;
  assign q[7:4] = d[3:0], q[3:0] = d[7:4];
  assign {hi, lo} = d;
  assign p = ^d, n = ~p;
  initial begin
    d = 8'h3C;
    #1;
    if (q !== 8'hC3) $display("FAILED assigns to parts");
    if (hi !== 4'h3 || lo !== 4'hC) $display("FAILED assign to a concatenation");
    if (p !== 1'b0 || n !== 1'b1) $display("FAILED chained assigns");
    $display("PASSED");
  end
endmodule
