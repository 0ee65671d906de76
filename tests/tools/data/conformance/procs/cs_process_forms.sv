// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c09_always_comb_func_m; logic a, b; function logic f(); return b; endfunction always_comb a = f(); endmodule

module c09_event_controls_m(input clk, a); event e; initial begin @(posedge clk iff a); @(e); ->e; ->>e; ->> #1 e; @(edge clk); wait (a); wait (e.triggered); @(a or clk); @(a, clk); @*; @(*); end endmodule

module c09_fork_forms_m; initial begin fork #1; #2; join fork #1; join_any fork #1; join_none wait fork; disable fork; end endmodule

module c09_named_blocks_m; initial begin : blk int x; x = 1; disable blk; end initial fork : f join : f endmodule

module c09_process_class_m; process p; initial begin p = process::self(); if (p.status() == process::RUNNING) ; p.kill(); end endmodule

module c09_processes_m(input clk, rst); logic a, b, c; always_comb a = b; always_latch if (clk) c <= b; always_ff @(posedge clk or negedge rst) if (!rst) b <= 0; else b <= ~b; final $display("done"); endmodule

module c09_sequence_event_m(input clk, a, b); sequence s; @(posedge clk) a ##1 b; endsequence initial @(s) $display("hit"); endmodule
