// mode: v95
module ol_fh_leaf (a, y);
  input a;
  output y;
  wire y;
  reg state;
  assign y = a;
  initial state = 0;
endmodule
module ol_fh_top;
  reg a;
  wire y;
  ol_fh_leaf u (a, y);
  initial begin
    a = 0;
    #1 force u.y = 1'b1;
    force ol_fh_top.u.state = 1'b1;
    #1 if (y !== 1 || u.state !== 1) $display("FAILED hierarchical force");
    release u.y;
    release ol_fh_top.u.state;
    #1 if (y !== 0) $display("FAILED hierarchical release");
    $display("PASSED");
  end
endmodule
