// A program holding a class, a continuous assignment and an automatic task run from forks in a foreach loop.
program pg_nested (output logic ready);
  class job_c;
    int id;
    function new(int id); this.id = id; endfunction
  endclass
  job_c jobs [$];
  logic ok;
  assign ready = ok;
  task automatic run(job_c j); #(j.id); endtask
  initial begin
    ok = 0;
    for (int i = 1; i <= 3; i++) begin
      automatic job_c j = new(i);
      jobs.push_back(j);
    end
    foreach (jobs[i]) fork
      automatic int k = i;
      run(jobs[k]);
    join_none
    wait fork;
    ok = 1;
  end
endprogram
module pg_nested_top;
  logic ready;
  pg_nested p (.ready);
endmodule
