// Fork blocks of the three join kinds, named with declarations, nested and disabled.
module st_fork_kinds;
  int n;
  initial begin
    fork : f1
      int local_v = 1;
      n = local_v;
      begin #1 n++; end
    join : f1
    fork
      #2 n = 3;
      fork #1 n = 4; join_none
    join_any
    fork
      forever #1 n++;
    join_none
    #10 disable fork;
  end
endmodule
