// Named events as objects: arrays of events triggered and awaited by element, events of an
// instance triggered and awaited through its name, events assigned to each other and to
// null, the triggered state awaited, and events passed to a task and compared.
module q4_eof_leaf;
  event done;
  initial #5 -> done;
endmodule
module q4_eof_top;
  event evs [3];
  event a, b, c;
  int n;
  q4_eof_leaf u ();
  task automatic fire(event e);
    -> e;
  endtask
  initial begin
    -> evs[1];
    ->> #1 evs[2];
    @(evs[0] or evs[1]) n++;
    wait (evs[2].triggered);
    @(u.done) n++;
    -> u.done;
    b = a;
    c = null;
    if (b == a && c == null) n++;
    fire(a);
    fork
      @(a) n++;
      -> a;
    join
    foreach (evs[i]) ->> evs[i];
  end
endmodule
