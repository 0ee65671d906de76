// A fork with join_none inside a function, a labelled fork with a matching end label and local
// declarations, a statement label before a fork, and disable of a named fork.
module pc_fork_labels;
  int log_q [$];
  function void spawn(int n);
    fork
      #n log_q.push_back(n);
    join_none
  endfunction
  initial begin
    spawn(2);
    spawn(1);
    fork : pair
      int local_v = 5;
      #1 log_q.push_back(local_v);
      #3 log_q.push_back(local_v + 1);
    join_any : pair
    disable pair;
    grab: fork
      #1 log_q.push_back(9);
    join : grab
    wait fork;
    disable fork;
  end
endmodule
