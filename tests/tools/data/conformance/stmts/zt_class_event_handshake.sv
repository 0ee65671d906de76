// Events as class members and arguments: wait on the triggered state from methods, a
// handshake between two objects, and an event handle handed from one object to another.
package c46_hs_pkg;
  class endpoint;
    event ready;
    event ack;
    int n_acked;
    task serve();
      forever begin
        wait (ready.triggered);
        #1 ->ack;
        n_acked++;
        @(ready);
      end
    endtask
  endclass

  class initiator;
    endpoint peer;
    event started;
    task kick(int n);
      ->started;
      repeat (n) begin
        ->peer.ready;
        @(peer.ack);
      end
    endtask
    function void share(ref event e);
      e = started;
    endfunction
  endclass
endpackage

module c46_hs_top;
  import c46_hs_pkg::*;
  endpoint ep = new();
  initiator ini = new();
  event seen;
  initial begin
    ini.peer = ep;
    ini.share(seen);
    fork
      ep.serve();
    join_none
    fork
      ini.kick(3);
      @(seen) $display("started");
    join
    $display("%0d", ep.n_acked);
  end
endmodule
