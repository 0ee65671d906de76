// initial and final constructs: several of each, with single statements, blocks, forks and
// calls, final blocks calling functions and reading variables, and $finish in initial.
module pr_init_final;
  int count;
  function automatic void report(int v); $display("count %0d", v); endfunction
  initial count = 0;
  initial begin
    count++;
    #10 $finish;
  end
  initial fork
    #1 count++;
    #2 count++;
  join
  final report(count);
  final begin
    if (count != 3) $display("unexpected");
    $display("%m done");
  end
endmodule
