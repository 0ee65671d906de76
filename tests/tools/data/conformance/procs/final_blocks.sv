// final blocks with statements, a function call and a report, beside initial and always.
module pr_final;
  int count;
  function automatic void report(int n); $display("count %0d", n); endfunction
  always #1 count++;
  initial #5 $finish;
  final begin
    report(count);
    if (count > 3) $display("ran");
  end
  final $display("second final");
endmodule
