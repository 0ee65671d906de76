// mode: v95
module ol_lex_escaped;
  reg \bus[0] ;
  reg \a+b ;
  wire \out* ;
  reg \reg ;
  assign \out* = \bus[0] & \a+b ;
  initial begin
    \bus[0] = 1;
    \a+b = 1;
    \reg = 1'b0;
    #1 if (\out* !== 1'b1) $display("FAILED escaped names");
    if (\reg !== 0) $display("FAILED keyword as escaped name");
    $display("PASSED");
  end
endmodule
