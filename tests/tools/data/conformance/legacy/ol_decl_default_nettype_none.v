`default_nettype none
module ol_dnn_cell (input wire a, input wire b, output wire y);
  wire t;
  assign t = a & b;
  assign y = t;
endmodule
module ol_dnn_top;
  reg a, b;
  wire y;
  ol_dnn_cell u (.a(a), .b(b), .y(y));
  initial begin
    a = 1; b = 1;
    #1 if (y !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
`default_nettype wire
