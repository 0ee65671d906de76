`timescale 1s / 1ms
module ol_ts_s;
  initial #0.0015 if ($realtime != 0.002) $display("FAILED seconds");
endmodule
`timescale 100ms / 10ms
module ol_ts_ms;
  initial #1;
endmodule
`timescale 10us / 1us
module ol_ts_us;
  initial #1;
endmodule
`timescale 1 ns / 1 ps
module ol_ts_ns;
  initial #1;
endmodule
`timescale 100ps/10fs
module ol_ts_ps;
  initial #1;
endmodule
`timescale 10fs/1fs
module ol_ts_fs;
  initial #1 $display("PASSED");
endmodule
