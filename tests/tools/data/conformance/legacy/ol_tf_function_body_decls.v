// mode: v95
module ol_tf_fbody;
  function [15:0] mac;
    input [7:0] a;
    input [7:0] b;
    input [15:0] acc;
    reg [15:0] prod;
    begin
      prod = a * b;
      mac = acc + prod;
    end
  endfunction
  task stats;
    input [7:0] x;
    output [7:0] sq;
    output odd;
    reg [15:0] t;
    begin
      t = x * x;
      sq = t[7:0];
      odd = x[0];
    end
  endtask
  reg [7:0] s;
  reg o;
  initial begin
    if (mac(8'd3, 8'd4, 16'd10) !== 22) $display("FAILED multiply-accumulate");
    stats(8'd5, s, o);
    if (s !== 25 || o !== 1) $display("FAILED task outputs");
    $display("PASSED");
  end
endmodule
