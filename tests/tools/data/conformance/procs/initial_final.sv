module pr_initial_final;
  int count;
  initial count = 0;
  initial begin : init_blk
    count = count + 1;
  end
  final begin
    $display("count=%0d", count);
  end
  final $display("done");
endmodule
