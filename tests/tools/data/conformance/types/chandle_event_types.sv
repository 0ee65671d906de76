// Chandle and event variables: assignment, comparison with null, triggering and merging.
module ty_chandle_event;
  chandle h, g;
  event e1, e2;
  event e3 = null;
  initial begin
    h = null;
    g = h;
    if (h == null && g == h) ;
    e2 = e1;
    -> e1;
    @(e2);
    if (e3 == null) e3 = e1;
    wait (e1.triggered);
  end
endmodule
