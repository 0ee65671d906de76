module as_timing (input logic clk, rst, a, output logic q, r);
  event e;
  logic [3:0] cnt;
  always @(posedge clk or negedge rst) if (!rst) q <= 0; else q <= a;
  always @(posedge clk iff rst) cnt <= cnt + 1;
  always @(edge a) r = a;
  always @(a, rst) r = a | rst;
  initial begin
    q = #5 1'b1;
    q <= #(2) 1'b0;
    r = @(posedge clk) a;
    r <= repeat (3) @(posedge clk) a;
    #(1.5) r = 0;
    #1ns r = 1;
    @e;
    @(e or posedge clk);
    wait (cnt == 4'd3);
    #0 -> e;
  end
endmodule
