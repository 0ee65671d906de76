module mailbox_semaphore_m;
  mailbox mb = new; mailbox #(string) ms = new(2); semaphore s = new; event e;
  int v; string t;
  initial begin
    mb.put(1); mb.get(v); void'(mb.try_get(v)); void'(mb.try_peek(v)); mb.peek(v); $display(mb.num());
    ms.put("a"); if (ms.try_put("b")) ;
    s.get(1); s.put(1); void'(s.try_get());
    -> e; ->> e; wait (e.triggered());
  end
endmodule
