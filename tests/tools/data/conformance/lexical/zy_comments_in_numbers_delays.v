// Comments and line breaks where blanks may stand: between the size, the base and the digits
// of a number, between # and its delay, inside event controls, between a name and its select,
// and between the words of a directive-free declaration.
module zy_comments_in_numbers_delays;
  reg [7:0] r;
  reg clk;
  initial begin
    r = 8 /* size */ 'h /* base */ f0;
    if (r !== 8'hf0) $display("FAILED 1");
    r = 8
        'b
        1010_0101;
    if (r !== 8'ha5) $display("FAILED 2");
    # /* delay */ 1 r = 8'd1;
    #(/* paren */ 2) r = 8'd2;
    clk = 0;
    fork
      @ /* ctl */ ( /* edge */ posedge /* sig */ clk) r = 8'd3;
      #1 clk = 1;
    join
    r [ /* index */ 0 ] = 1'b0;
    r = r /* op */ + // line comment
        8'd1;
    $display("PASSED");
  end
  wire /* kind */ [ 3 /* msb */ : 0 ] /* name */ w /* end */ ;
endmodule
