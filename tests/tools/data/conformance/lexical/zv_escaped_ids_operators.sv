// Escaped identifiers written right before operators, punctuation and keywords (the blank that
// ends each one is required), as declarations, selects, ports and hierarchical names.
module \zv_eio+sub (input logic \a-in , output logic \q* );
  assign \q* = ~\a-in ;
endmodule

module zv_eio_top;
  logic \bus[0] , \x&y , \1st ;
  logic [3:0] \v.w ;
  \zv_eio+sub \u$1 (.\a-in (\bus[0] ), .\q* (\x&y ));
  initial begin
    \1st = \bus[0] & \x&y | \v.w [1];
    \v.w [2:1] = {\1st ,\1st };
    \v.w = \v.w +1'b1;
    $display("%b %b", \u$1 .\q* , \v.w );
  end
endmodule
