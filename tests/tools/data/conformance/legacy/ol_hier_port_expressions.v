module ol_pe_cell (a, b, y);
  input [3:0] a;
  input [1:0] b;
  output [5:0] y;
  assign y = {a, b};
endmodule
module ol_pe_split ({hi, lo}, .whole({p, q}), y);
  input [1:0] hi, lo;
  input p, q;
  output [5:0] y;
  assign y = {hi, lo, p, q};
endmodule
module ol_pe_top;
  reg [1:0] c, d;
  reg [7:0] wide;
  wire [5:0] y1, y2, y3;
  ol_pe_cell u1 (.a({c, d}), .b(wide[3:2]), .y(y1));
  ol_pe_cell u2 ({c[0], d, 1'b1}, 2'b01, y2);
  ol_pe_split u3 (4'b1001, 2'b10, y3);
  ol_pe_cell u4 (.a(wide[7:4]), .b(), .y());
  initial begin
    c = 2'b10; d = 2'b01; wide = 8'b0000_1100;
    #1;
    if (y1 !== 6'b1001_11) $display("FAILED concatenation and part as actuals");
    if (y2 !== 6'b0011_01) $display("FAILED positional expressions");
    if (y3 !== 6'b1001_10) $display("FAILED port expressions in the header");
    $display("PASSED");
  end
endmodule
