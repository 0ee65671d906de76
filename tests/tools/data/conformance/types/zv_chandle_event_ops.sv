// chandle variables compared with null and each other, passed to functions, events triggered
// and waited on, the triggered property, event assignment, null events and event comparison.
module zv_ceo_top;
  chandle h1, h2;
  event ev, ev2, ev_alias;
  event nothing = null;
  function automatic bit same(chandle a, chandle b);
    return a == b;
  endfunction
  initial begin
    if (h1 == null && same(h1, h2) && !(h1 != h2)) $display("null handles");
    h2 = h1;
    ev_alias = ev;
    fork
      @ev2 $display("ev2");
      wait (ev.triggered) $display("triggered");
    join_none
    #1 -> ev;
    ->> #1 ev2;
    if (ev_alias == ev && nothing == null) $display("same events");
    if (ev.triggered) $display("now");
    #2 $display("%b", ev2.triggered);
  end
endmodule
