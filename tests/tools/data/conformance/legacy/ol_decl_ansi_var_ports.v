module ol_decl_avp (input clk, output integer count, output time last, output reg signed [3:0] s);
  initial begin
    count = 0;
    s = -1;
  end
  always @(posedge clk) begin
    count = count + 1;
    last = $time;
  end
endmodule
module ol_decl_avp_tb;
  reg clk;
  wire [31:0] count;
  wire [63:0] last;
  wire [3:0] s;
  ol_decl_avp u (clk, count, last, s);
  initial begin
    clk = 0;
    #5 clk = 1;
    #1 if (count !== 1 || last !== 5 || s !== 4'hF) $display("FAILED");
    else $display("PASSED");
  end
endmodule
