// Declarations at the head of a fork, join labels matching the fork's name, an array of events
// triggered and waited on by element, and a struct holding an event and a mailbox.
module c46_fork_decls;
  event ev[4];
  typedef struct { event done; mailbox #(int) mb; int id; } chan_s;
  chan_s ch;
  initial begin
    ch.mb = new();
    fork : par
      int local_n = 2;
      automatic int k = 3;
      begin #1 ->ev[1]; end
      begin @(ev[1]); ->ch.done; end
      begin wait (ev[1].triggered); ch.mb.put(local_n + k); end
    join : par
    fork : bg
      begin @(ch.done); end
    join_any : bg
    disable bg;
    $display("%0d", ch.mb.num());
  end
endmodule
