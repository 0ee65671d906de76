// Macro actuals whose text holds what could split or end the list: escaped names with
// commas, parentheses and quotes, comments with commas and parentheses, strings with
// brackets, a blank or a line break before the list, and conditionals inside the list.
`define S49P_ONE(a) a
`define S49P_TWO(a, b) ((a) + (b))
`define S49P_DFLT(a = "x,(y", b = s49p_f(1, 2), c = {4'd3, 4'd4}) $display(a, b, c)
module s49p_macro_actuals;
  function automatic int s49p_f(int a, int b);
    return a + b;
  endfunction
  logic [1:0] \a,b ;
  logic [1:0] \c) ;
  logic [1:0] \d( ;
  logic [1:0] \e" ;
  logic [1:0] y1, y2, y3;
  assign y1 = `S49P_ONE(\a,b );
  assign y2 = `S49P_TWO(\c) , \d( );
  assign y3 = `S49P_TWO(\e" , 2'd1);
  localparam int P1 = `S49P_TWO(1 /* ) , */, 2);
  localparam int P2 = `S49P_TWO (3, 4);
  localparam int P3 = `S49P_TWO
                      (5, 6);
  localparam int P4 = `S49P_TWO(
      7, // a comma, and a ) here
      8
  );
  localparam int P5 = `S49P_TWO(1,
`ifdef S49P_NEVER
      99
`else
      2
`endif
  );
  localparam string P6 = `S49P_ONE("a\",b(c[d{e");
  localparam int P7 = `S49P_TWO(`S49P_TWO(1, 2), `S49P_ONE((3)));
  initial begin
    `S49P_DFLT(, , );
    `S49P_DFLT("p");
    `S49P_DFLT(, 5);
  end
endmodule
