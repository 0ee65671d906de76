// Real and shortreal values: conversions to and from integers by assignment (rounding away
// from zero at halves), casts, real operands of every arithmetic and comparison operator,
// reals in conditions, loops and case items, and real arrays.
module zv_rsv_top;
  real r = -2.5, arr [3] = '{0.5, 1.5, 2.5};
  shortreal s = 1.25;
  int i;
  longint l;
  logic [7:0] v;
  initial begin
    i = r;
    i = 2.5;
    l = -0.5e1;
    v = 3.7;
    r = i;
    s = r;
    r = s * 2 - r / 4 + (r ** 2);
    if (r >= 0.0 && s != 0) i++;
    while (r > 1.0) r = r / 2;
    for (real x = 0.0; x < 1.0; x += 0.25) i++;
    i = int'(s) + longint'(arr[2]) + shortint'(-1.5);
    r = -r;
    foreach (arr[k]) arr[k] += k;
    $display("%0d %0d %h %f %f", i, l, v, r, s);
  end
endmodule
