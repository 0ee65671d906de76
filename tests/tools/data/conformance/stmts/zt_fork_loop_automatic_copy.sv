// Processes spawned in loops: an automatic copy of the loop index per process, a foreach over
// a queue spawning one process per element, and a repeat with a counter captured by value.
module c46_fork_loop;
  int seen[$];
  int jobs[$] = '{5, 3, 8};

  initial begin
    for (int i = 0; i < 3; i++) begin
      automatic int k = i;
      fork
        #(k) seen.push_back(k);
      join_none
    end
    foreach (jobs[j])
      fork
        automatic int len = jobs[j];
        #(len) seen.push_back(len * 10);
      join_none
    begin
      int n = 0;
      repeat (2) begin
        fork
          automatic int copy = n;
          #1 seen.push_back(100 + copy);
        join_none
        n++;
      end
    end
    wait fork;
    $display("%p", seen);
  end
endmodule
