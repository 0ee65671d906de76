module pr_fork;
  event e1, e2;
  int x;
  initial begin
    fork
      #1 x = 1;
      #2 x = 2;
    join
    fork
      begin #1 -> e1; end
      @(e1) x = 3;
    join_any
    fork : named_fork
      #10 x = 4;
      begin
        #3 x = 5;
      end
    join_none
    wait fork;
    disable fork;
    fork
      int local_v = 1;
      x = local_v;
    join
  end
endmodule
