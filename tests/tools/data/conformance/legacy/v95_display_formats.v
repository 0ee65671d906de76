// Verilog 95 display format letters, escapes, time and hierarchy formats, and real and time variables.
module lg95_formats;
  reg [7:0] v;
  real r;
  realtime rt;
  time t;
  initial begin
    v = 8'b1010_xxzz;
    r = 1.5;
    rt = $realtime;
    t = $time;
    $display("%b %o %h %d %s %t %m", v, v, v, v, "s", $time);
    $display("%e %f %g %c %v", r, r, r, 8'd65, v[0]);
    $display("\\ \" \t \n %% \101");
    $write("%0d%0h", t, v);
    $display;
  end
endmodule
