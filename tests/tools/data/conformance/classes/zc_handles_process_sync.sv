// Class handles, casts and copies; processes controlled through std::process; mailboxes,
// semaphores and events passed in handles between forked threads.
package zc_sync_pkg;
  interface class zc_named;
    pure virtual function string name();
  endclass

  interface class zc_sized;
    pure virtual function int size();
  endclass

  virtual class zc_shape implements zc_named, zc_sized;
    protected string m_name;
    const int sides;
    function new(string name, int sides);
      this.m_name = name;
      this.sides = sides;
    endfunction
    virtual function string name();
      return m_name;
    endfunction
    pure virtual function int size();
  endclass

  class zc_square extends zc_shape;
    int edge_len;
    function new(int edge_len = 1);
      super.new("square", 4);
      this.edge_len = edge_len;
    endfunction
    virtual function int size();
      return edge_len * edge_len;
    endfunction
  endclass

  class zc_tri extends zc_shape;
    function new();
      super.new("tri", 3);
    endfunction
    virtual function int size();
      return sides;
    endfunction
  endclass

  // What a worker thread is given: where to read, where to write, when to stop.
  class zc_work;
    mailbox #(zc_shape) in_box;
    mailbox out_box;
    semaphore slots;
    event finished;
    process worker;
    function new(mailbox #(zc_shape) in_box, semaphore slots);
      this.in_box = in_box;
      this.slots = slots;
      out_box = new(4);
    endfunction
  endclass

  task automatic consume(zc_work w, int unsigned n);
    zc_shape s;
    w.worker = process::self();
    repeat (n) begin
      w.slots.get();
      w.in_box.get(s);
      w.out_box.put(s.size());
      w.slots.put();
    end
    -> w.finished;
  endtask
endpackage

module zc_sync_bench;
  import zc_sync_pkg::*;

  initial begin
    mailbox #(zc_shape) box = new();
    semaphore slots = new(2);
    zc_work works[3];
    zc_shape shapes[$];
    zc_named named;
    zc_square sq, sq2;
    int got, n;

    shapes.push_back(zc_square'(null) == null ? zc_shape'(sq) : null);
    sq = new(3);
    sq2 = new sq;
    sq2.edge_len = 5;
    shapes = {sq, sq2};
    begin
      zc_tri t = new();
      shapes.push_back(t);
    end
    named = sq;
    if ($cast(sq2, shapes[1]) && sq2 != sq) $display("%s %0d", named.name(), sq2.size());
    foreach (works[i]) works[i] = new(box, slots);
    foreach (shapes[i]) box.put(shapes[i]);
    n = box.num();
    fork
      consume(works[0], 1);
      consume(works[1], 1);
      begin
        if (box.try_peek(shapes[0]) > 0) consume(works[2], 1);
      end
    join_none
    for (int i = 0; i < 3; i++) begin
      automatic int k = i;
      fork
        begin
          wait (works[k].worker != null);
          works[k].worker.await();
          while (works[k].out_box.try_get(got) > 0) $display("worker %0d gave %0d", k, got);
        end
      join_none
    end
    fork
      @(works[0].finished);
      #100;
    join_any
    disable fork;
    foreach (works[i])
      if (works[i].worker != null && works[i].worker.status() == process::WAITING) works[i].worker.kill();
    wait fork;
    $display("%0d shapes", n);
  end
endmodule
