// Automatic variables of named blocks read through the block's name where they live: inside
// the block itself and inside the automatic task around it; a static variable of a named
// block is read from a continuous assignment.
module pr_named_block_automatics (output int w, output int v);
  int r;
  initial begin : run
    automatic int a;
    a = 1;
    r = run.a;
  end
  task automatic count(output int n);
    begin : body
      int k;
      k = 2;
    end
    n = body.k;
  endtask
  initial begin : keep
    int s;
    s = 3;
  end
  assign w = keep.s;
  initial count(v);
endmodule
