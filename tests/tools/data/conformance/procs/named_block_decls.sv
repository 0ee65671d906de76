// Named sequential and parallel blocks with declarations, nested named blocks referenced by
// hierarchical names from outside, end labels, and disable of an enclosing named block.
module pr_named_blocks;
  int total;
  initial begin : top_blk
    int a;
    a = 1;
    begin : mid
      int b;
      b = a + 1;
      begin : deep
        int c = 3;
        total = b + c;
        if (total > 3) disable mid;
      end : deep
    end : mid
    fork : par
      int p = 2;
      total += p;
    join : par
  end : top_blk
  initial #1 $display("%0d %0d", pr_named_blocks.top_blk.a, top_blk.mid.deep.c);
endmodule
