// Process handles kept in a queue and a class: every process awaited in turn, the running
// ones counted with a with-clause, and all of them stopped by a method.
package c46_pq_pkg;
  class crew;
    process members[$];
    function int running();
      process alive[$] = members.find(p) with (p.status() != process::FINISHED && p.status() != process::KILLED);
      return alive.size();
    endfunction
    task join_all();
      foreach (members[i]) members[i].await();
    endtask
    function void stop_all();
      foreach (members[i]) if (members[i].status() != process::FINISHED) members[i].kill();
    endfunction
  endclass
endpackage

module c46_pq_top;
  import c46_pq_pkg::*;
  crew c = new();
  initial begin
    for (int i = 1; i <= 3; i++)
      fork
        automatic int d = i;
        begin
          c.members.push_back(process::self());
          #(d);
        end
      join_none
    #0;
    $display("%0d running", c.running());
    c.join_all();
    c.stop_all();
    $display("%0d running", c.running());
  end
endmodule
