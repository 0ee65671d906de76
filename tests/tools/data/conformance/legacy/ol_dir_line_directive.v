module ol_dir_line;
`line 100 "original_source.v" 0
  initial begin
    if (0) $display("FAILED");
`line 5 "ol_dir_line.v" 2
    $display("PASSED");
  end
endmodule
