// Blanks between the tokens of compound forms: a scope operator with blanks on both sides
// in imports, types and names, queue dimensions written with blanks, delays and cycle
// delays separated from their values, an event control separated from its parenthesis, and
// a part select and an indexed select spaced out.
package q4_bbt_pkg;
  localparam int X = 1;
  typedef logic [1:0] t;
endpackage
module q4_bbt_top;
  import q4_bbt_pkg :: *;
  q4_bbt_pkg :: t v;
  int q [ $ ];
  int r [ $ : 3 ];
  logic [7:0] w;
  logic clk;
  default clocking cb @ (posedge clk);
  endclocking
  initial begin
    # 5 v = q4_bbt_pkg :: X;
    @ (posedge clk) v = 0;
    ## 1 ;
    ## (2) ;
    w [ 7 : 4 ] = w [ 0 +: 4 ];
    w [ 3 -: 2 ] = 2'b01;
    q = { };
    r [ $ ] = q [ $ - 1 ];
  end
endmodule
