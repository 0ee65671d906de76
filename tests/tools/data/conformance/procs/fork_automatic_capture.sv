// Forked processes in a loop each capturing the loop value in an automatic variable.
module pr_fork_capture;
  int seen [4];
  initial begin
    for (int i = 0; i < 4; i++) begin
      automatic int k = i;
      fork
        #(k) seen[k] = k;
      join_none
    end
    wait fork;
  end
endmodule
