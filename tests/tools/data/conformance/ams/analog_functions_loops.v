// mode: ams
// An analog function with inputs and an output argument, analog for, while, case and if, and math functions.
nature am_fn_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature am_fn_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline am_fn_elec
  potential am_fn_v;
  flow am_fn_i;
enddiscipline
module am_funcs (a, y);
  input a;
  output y;
  am_fn_elec a, y;
  parameter integer n = 3;
  real acc;
  integer k;
  analog function real clip;
    input x, lim;
    real x, lim;
    begin
      clip = x > lim ? lim : (x < -lim ? -lim : x);
    end
  endfunction
  analog begin
    acc = 0.0;
    for (k = 0; k < n; k = k + 1) acc = acc + pow(V(a), k);
    k = 0;
    while (k < 2) k = k + 1;
    case (n)
      1: acc = acc * 2.0;
      default: acc = acc + exp(-abs(V(a))) + ln(1.0 + V(a) * V(a)) + sqrt(abs(acc));
    endcase
    if (acc > 10.0) acc = 10.0;
    V(y) <+ clip(acc, 5.0) + limexp(0.1) + tanh(V(a));
  end
endmodule
