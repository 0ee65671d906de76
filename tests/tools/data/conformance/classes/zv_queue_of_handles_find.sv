// Queues of handles searched with find and find_index by handle equality and by member,
// and sorted by a member.
module zv_handle_queues;
  class job #(type P = int);
    P prio;
    string nm;
    function new(string nm, P prio);
      this.nm = nm;
      this.prio = prio;
    endfunction
  endclass

  typedef job #(int) job_t;
  job_t q[$], hits[$], target;
  int idx[$];
  initial begin
    q.push_back(job_t::new("a", 3));
    q.push_back(job_t::new("b", 1));
    target = q[1];
    hits = q.find(x) with (x == target);
    idx = q.find_index(x) with (x.prio > 2 && x != null);
    q.sort(x) with (x.prio);
    $display("%0d %0d %s", hits.size(), idx[0], q[0].nm);
  end
endmodule
