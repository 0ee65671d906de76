// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c20_assert_control_m; initial begin $assertoff; $asserton(0); $assertkill; $assertcontrol(3); $assertpasson; $assertpassoff; $assertfailon; $assertfailoff; $assertnonvacuouson; $assertvacuousoff; end endmodule

module c20_coverage_sys_m; real r; int n; initial begin r = $get_coverage(); $set_coverage_db_name("x"); n = $coverage_control(1, 1, 1, "c20_coverage_sys_m"); end endmodule

module c20_stocastic_m; int q, s; initial begin $q_initialize(1, 1, 5, s); $q_add(1, 1, 1, s); $q_remove(1, 1, q, s); q = $q_full(1, s); $q_exam(1, 1, q, s); end endmodule

module c20_systasks_m; int x; real r; logic [7:0] v; string s; initial begin $display("%d %h %b %o %s %t %f %e %g %m %c %v %p %u %z %l", x, x, x, x, s, $time, r, r, r, x, x, x, x, x); $write("a"); $strobe("b"); $monitor("%d", x); $monitoron; $monitoroff; $displayb(x); $displayh(x); $displayo(x); $fatal; $error; $warning("w"); $info; x = $time; r = $realtime; x = $stime; $printtimescale; $timeformat(-9, 2, "ns", 10); x = $clog2(5); r = $ln(2.0); r = $log10(2.0); r = $exp(1.0); r = $sqrt(4.0); r = $pow(2.0, 3.0); r = $floor(1.5); r = $ceil(1.5); r = $sin(1.0); r = $atan2(1.0, 2.0); r = $hypot(3.0, 4.0); x = $countbits(v, 1'b1); x = $isunknown(v); x = $random; x = $urandom; x = $dist_uniform(x, 0, 10); r = $itor(x); x = $rtoi(r); v = $realtobits(r); r = $bitstoreal(64'h0); r = $shortrealtobits(1.0); s = $typename(x); x = $bits(v); s = $sformatf("%0d", x); $sformat(s, "%d", x); x = $test$plusargs("x"); x = $value$plusargs("n=%d", x); $stop; $finish(0); end endmodule
