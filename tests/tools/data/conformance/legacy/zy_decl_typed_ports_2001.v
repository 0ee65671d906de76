// Ports of variable kinds in ANSI lists (integer and time outputs, signed scalars, initialised
// variables), variables declared with initial values, and functions returning realtime,
// time and a one-bit range.
module zy_decl_typed_ports_2001(input signed s, input wire [3:0] w, output integer count,
                                output time stamp, output reg [1:0] st = 2'b01, inout wire io);
  reg [3:0] r = 4'h3, t = 1;
  integer i = -1, j;
  real x = 1.25, y;
  time t0 = 5;
  realtime rt0 = 0.5;
  function realtime twice(input realtime v);
    twice = v * 2;
  endfunction
  function time later(input time v);
    later = v + 1;
  endfunction
  function [0:0] lsb(input [3:0] v);
    lsb = v[0];
  endfunction
  function signed [3:0] sext;
    input signed [1:0] v;
    sext = v;
  endfunction
  initial begin
    count = 0;
    stamp = later(t0);
    if (twice(rt0) != 1.0 || stamp !== 6) $display("FAILED 1");
    if (lsb(r) !== 1'b1 || sext(2'sb10) !== -4'sd2) $display("FAILED 2");
    if (i !== -1 || x != 1.25 || t !== 4'd1) $display("FAILED 3");
    $display("PASSED");
  end
  always @(w) count = count + 1;
endmodule

module zy_decl_typed_ports_nonansi(s, count, stamp);
  input s;
  output count, stamp;
  zy_decl_signed_scalars u ();
  integer count;
  time stamp;
  initial begin count = 1; stamp = $time; end
endmodule

module zy_decl_signed_scalars;
  wire signed w = 1'b1;
  reg signed r;
  initial r = w;
endmodule
