// Escaped identifiers name the same things as plain ones: a variable declared escaped and
// used plain and the reverse, an escaped module and instance name in a hierarchical path,
// an escaped generate block label, and an escaped name holding brackets.
module \zr_en-cell (input logic a, output logic y);
  assign y = ~a;
endmodule

module zr_en_top;
  logic \abc ;
  logic x$y;
  logic a, y;
  logic [3:0] \bus[0] ;
  \zr_en-cell \u.1 (.a, .y);
  if (1) begin : \blk.1
    logic q = 1'b1;
  end
  wire w = \blk.1 .q;
  assign \bus[0] [1] = w;
  initial begin
    abc = 1'b1;
    \x$y = \abc ;
    #1 $display("%b %b %b", \u.1 .y, zr_en_top.\u.1 .a, \bus[0] );
  end
endmodule
