// Hierarchical names with escaped parts: an escaped instance name, an escaped generate
// block label, an escaped signal, and a $root path through them.
module zw_i19_leaf;
  logic \bit.0 = 1'b1;
  logic plain = 1'b0;
endmodule
module zw_i19_top(output logic [3:0] y);
  zw_i19_leaf \u-1 ();
  zw_i19_leaf u2 ();
  if (1) begin : \blk+a
    zw_i19_leaf inner ();
  end
  assign y[0] = \u-1 .\bit.0 ;
  assign y[1] = \blk+a .inner.plain;
  assign y[2] = $root.zw_i19_top.\u-1 .plain;
  assign y[3] = u2.\bit.0 ;
endmodule
