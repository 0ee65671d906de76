// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c15_events_m; event e1, e2; event e3 = e1; initial begin -> e1; wait_order (e1, e2) else $display("bad"); e2 = null; @(e1 or e2); wait (e1.triggered()); end endmodule
