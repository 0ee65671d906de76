// mode: v95
module ol_utc_child;
  initial #1 ol_utc_parent.note(4'd3);
endmodule
module ol_utc_parent;
  reg [3:0] last;
  task note;
    input [3:0] v;
    last = v;
  endtask
  ol_utc_child c ();
  initial #2 if (last !== 3) $display("FAILED upward task call");
  else $display("PASSED");
endmodule
