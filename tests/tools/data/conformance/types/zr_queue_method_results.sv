// Queue and array method results in assignments and expressions: pop results into
// variables of the element type, locator results into queues of the element and index
// types, reductions with with clauses into other types, min and max into queues, sorting
// with a key of another type, and size results in arithmetic and loop bounds.
module zr_qm_top;
  typedef struct { string name; int prio; } job_t;
  job_t jobs [$];
  job_t one;
  job_t hi [$];
  int where_at [$];
  int prios [$];
  string names [$];
  longint total;
  real avg;
  initial begin
    jobs = '{'{"a", 3}, '{"b", 1}, '{"c", 2}};
    jobs.push_front('{"z", 5});
    one = jobs.pop_back();
    hi = jobs.find with (item.prio > 1);
    where_at = jobs.find_first_index with (item.name == "b");
    jobs.sort with (item.prio);
    jobs.rsort with (item.name);
    total = jobs.sum with (longint'(item.prio));
    avg = real'(total) / jobs.size();
    foreach (jobs[i]) prios.push_back(jobs[i].prio);
    prios = prios.max();
    names = {};
    for (int i = 0; i < jobs.size() - 1; i++) names.push_back(jobs[i].name);
    $display("%s %0d %0d %f %p %p", one.name, hi.size(), total, avg, prios, names);
  end
endmodule
