// Class members of event and queue types, waited on and changed through a handle, and a class with a static handle to itself.
module cl_handle_events;
  class chan_c;
    event ready;
    int items [$];
    static chan_c global_chan;
    task put(int v); items.push_back(v); -> ready; endtask
  endclass
  chan_c c;
  int got;
  initial begin
    c = new;
    chan_c::global_chan = c;
    fork
      begin @(c.ready); got = c.items[0]; end
      c.put(3);
    join
    c.items[0]++;
  end
endmodule
