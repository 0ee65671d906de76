// real in case items and as loop variables.
module zs_rc_top;
  real r, acc;
  shortreal sr;
  int n;
  initial begin
    acc = 0.0;
    for (real x = 0.0; x < 1.0; x += 0.25) acc += x;
    for (sr = 0.5; sr < 2; sr = sr * 2) n++;
    r = acc;
    case (r)
      0.0: n = 0;
      1.5, 2.5: n = 1;
      n: n = 2;
      default: n = int'(r);
    endcase
    if (r == 1.5 || r inside {[1.0:2.0]}) n++;
  end
endmodule
