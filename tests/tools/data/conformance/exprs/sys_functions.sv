module ex_sysfunc #(parameter int N = 10);
  typedef struct packed { logic [2:0] a; logic [4:0] b; } s_t;
  logic [7:0] v;
  logic [3:0][7:0] p;
  int u [4][5];
  s_t s;
  localparam int C = $clog2(N);
  localparam int B = $bits(s_t);
  int i;
  real r;
  initial begin
    i = $bits(v);
    i = $bits(logic [3:0]);
    i = $size(u);
    i = $size(u, 2);
    i = $left(p); i = $right(p); i = $low(p); i = $high(p); i = $increment(p);
    i = $dimensions(u); i = $unpacked_dimensions(u);
    i = $countones(v); i = $onehot(v); i = $onehot0(v); i = $isunknown(v);
    i = $countbits(v, 1'b1, 1'bx);
    r = $ln(2.0); r = $log10(10.0); r = $exp(1.0); r = $sqrt(4.0); r = $pow(2.0, 3.0);
    r = $floor(1.5); r = $ceil(1.5); r = $sin(0.0); r = $cos(0.0); r = $tan(0.0);
    r = $asin(0.0); r = $acos(1.0); r = $atan(0.0); r = $atan2(1.0, 1.0); r = $hypot(3.0, 4.0);
    r = $sinh(0.0); r = $cosh(0.0); r = $tanh(0.0); r = $asinh(0.0); r = $acosh(1.0); r = $atanh(0.0);
    r = $realtime; i = $time; i = $stime;
    i = $signed(v); i = $unsigned(v);
    r = $bitstoreal(64'h0); v = $realtobits(1.0);
    r = $bitstoshortreal(32'h0); i = $shortrealtobits(1.0);
    i = $typename(v) == "logic[7:0]";
    i = $isunbounded(N);
  end
endmodule
