// Process handles collected in a queue from join_none threads, their states checked against
// the class's enumeration, one killed, the rest awaited; srandom and get_randstate on a handle.
module r44_ph_top;
  process procs [$];
  process::state st;
  string seed;
  initial begin
    for (int i = 0; i < 3; i++)
      fork
        automatic int k = i;
        begin
          procs.push_back(process::self());
          #(k + 1);
        end
      join_none
    #0;
    procs[0].srandom(17);
    seed = procs[1].get_randstate();
    procs[1].set_randstate(seed);
    procs[2].kill();
    st = procs[2].status();
    if (st == process::KILLED) procs.delete(2);
    foreach (procs[i]) if (procs[i].status() != process::FINISHED) procs[i].await();
  end
endmodule
