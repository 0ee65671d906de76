// Generate blocks of one name in the two branches of a conditional (only one exists), and
// instance arrays declared by size and by range.
module ge_same_label #(parameter bit C = 1);
  if (C) begin : g
    logic a;
  end else begin : g
    logic b;
  end
  ge_same_label_leaf arr [4] ();
  ge_same_label_leaf arr2 [3:0] ();
endmodule
module ge_same_label_leaf; endmodule
