// Named events triggered plainly and without blocking (after a delay, an event and a
// repeated event), waited on through or and comma lists and .triggered, ordered by wait_order
// with each action-block form, aliased, compared and set to null.
module ipc_etf_top;
  event e1, e2, e3;
  event e_alias = e1;
  event e_none = null;
  int x;
  initial begin
    -> e1;
    ->> e2;
    ->> #5 e3;
    ->> @(e1) e3;
    ->> repeat (2) @(e2) e1;
    @(e1 or e2);
    @(e1, e3);
    wait (e1.triggered);
    wait (e2.triggered && e3.triggered);
    wait_order (e1, e2, e3);
    wait_order (e1, e2) $display("in order"); else $error("out of order");
    wait_order (e3, e1) else $warning("e1 early");
    if (e_alias == e1) x++;
    if (e_none != null) x++;
    e_none = e2;
    e1 = null;
  end
endmodule
