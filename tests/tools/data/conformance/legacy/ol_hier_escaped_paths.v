module ol_esc_cell (a, y);
  input a;
  output y;
  wire \int.net ;
  assign \int.net = ~a;
  assign y = \int.net ;
endmodule
module ol_esc_top;
  reg a;
  wire y;
  ol_esc_cell \u[0] (a, y);
  initial begin
    a = 0;
    #1 if (\u[0] .\int.net !== 1'b1) $display("FAILED escaped path");
    if (ol_esc_top.\u[0] .y !== 1) $display("FAILED escaped instance name");
    $display("PASSED");
  end
endmodule
