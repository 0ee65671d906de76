// Integer and real operands in one expression: the real operand makes the operation real;
// assignment of a real to an integral target rounds; shortreal and realtime mix.
module zt_ex_real_mixed;
  real r = 2.5;
  shortreal sr = 1.25;
  realtime rt;
  int i = 3;
  logic [7:0] v = 8'd7;
  byte b;
  bit ok;
  initial begin
    r = i + r;
    r = v * 0.5;
    r = r / i;
    r = -r;
    sr = sr + r;
    rt = r * 1.0;
    i = r;                 // rounds
    b = sr * 4;
    v = r + v;
    ok = r > i;
    ok = r == 3;
    ok = !r;
    ok = r && i;
    r = i ? r : 0;         // real result of ?:
    r = $itor(i) + $rtoi(r) + $realtobits(r) % 2;
    r = real'(v) / 3;
    i = int'(r * 10);
  end
endmodule
