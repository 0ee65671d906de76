module ck_skews (input logic clk, rst, input logic [7:0] a, output logic [7:0] b, inout wire [7:0] c);
  clocking ck1 @(posedge clk);
    input #1ns a;
    output #(2) b;
    inout c;
    input negedge rst;
  endclocking
  clocking ck2 @(negedge clk or posedge rst);
    input #1 output #0 a;
  endclocking
  global clocking gck @(posedge clk); endclocking
  initial begin
    @(ck1);
    ck1.b <= ck1.a;
    @(posedge ck2.a);
  end
endmodule
