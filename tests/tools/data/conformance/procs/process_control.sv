// process handles from self, with status, kill, suspend, resume, await and the random seed methods.
module pr_process_ctl;
  process p [2];
  process me;
  string st;
  initial begin
    me = process::self();
    fork
      begin p[0] = process::self(); #5; end
      begin p[1] = process::self(); #10; end
    join_none
    wait (p[0] != null && p[1] != null);
    p[1].suspend();
    if (p[1].status() == process::SUSPENDED) p[1].resume();
    p[0].await();
    p[1].kill();
    st = me.get_randstate();
    me.set_randstate(st);
    me.srandom(42);
  end
endmodule
