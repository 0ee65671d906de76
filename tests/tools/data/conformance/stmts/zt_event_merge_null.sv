// Named events as values: one event assigned to another so both name the same event, an
// event set to null, compared with == and with null, triggered non-blocking with '->>', and
// passed to a task.
module c46_events;
  event a, b, c;
  event none;

  task automatic fire_later(event e, int delay);
    #(delay) ->e;
  endtask

  initial begin
    b = a;
    none = null;
    if (a != b) $error("merged events differ");
    if (none != null) $error("null event");
    fork
      fire_later(a, 2);
      ->>c;
    join_none
    @(b);
    wait (c.triggered);
    $display("%0t %b", $time, a == b);
  end
endmodule
