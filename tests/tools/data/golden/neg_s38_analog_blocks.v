// hdlx2: --kernel -m ams
// What an analog block may hold: analog operators outside conditions, loops and event
// controls that vary while the simulation runs, no delays or waits, no contributions under
// an event control; analog operators and the initial_step event belong in analog blocks.
nature Voltage; units = "V"; access = V; abstol = 1e-6; endnature
nature Current; units = "A"; access = I; abstol = 1e-12; endnature
discipline electrical; potential Voltage; flow Current; enddiscipline
module s38_analog_clean(a, b);
  inout a, b;
  electrical a, b;
  parameter integer N = 2;
  parameter real R = 1.0;
  real r, k;
  genvar i;
  analog begin
    r = V(a, b) / R;
    I(a, b) <+ ddt(V(a, b)) + r;
    if (N > 1) I(a, b) <+ idt(V(a, b), 0.0);
    if (r > 0) I(a) <+ 1.0;
    if (analysis("ac")) I(a, b) <+ ddt(V(a, b));
    case (N) 1: I(b) <+ ddt(V(b)); default: ; endcase
    I(b) <+ (N > 1) ? ddt(V(b)) : 0.0;
    I(a) <+ (r > 0) ? ddx(r, V(a)) : 0.0;
    for (i = 0; i < N; i = i + 1) I(a) <+ ddt(V(a));
    for (k = 0; k < r; k = k + 1) r = r + abs(k);
    @(cross(V(a) - 0.5, 1)) r = 0;
    @(initial_step) r = 0;
    @(above(V(b))) r = 1;
    r = transition(r, 0, 1e-9) + slew(r) + limexp(r) + absdelay(r, 1.0) + max(r, 1.0) + last_crossing(r, 1);
    r = laplace_nd(r, {1, 2}, {1, 3}) + zi_nd(r, {1}, {1, 2}, 1e-6);
  end
endmodule
module neg_s38_analog_conditions(a);
  inout a;
  electrical a;
  real r, k;
  analog begin
    if (r > 0) I(a) <+ ddt(V(a));
    case (r > 1) 1'b1: I(a) <+ idt(V(a)); default: ; endcase
    I(a) <+ (V(a) > 0) ? ddt(V(a)) : 0.0;
    I(a) <+ (r > 0) ? abs(ddt(V(a))) : 0.0;
    while (r < 5) I(a) <+ ddt(V(a));
    repeat (2) I(a) <+ idt(V(a));
    for (k = 0; k < r; k = k + 1) I(a) <+ ddt(V(a));
    @(cross(V(a))) I(a) <+ 1.0;
  end
endmodule
module neg_s38_analog_timing(a);
  inout a;
  electrical a;
  real r;
  analog begin
    #1 r = 1.0;
    r = #1 2.0;
    wait (r > 0) r = 0.0;
  end
endmodule
module neg_s38_analog_context(a);
  inout a;
  electrical a;
  real r;
  initial r = ddt(r);
  always @(initial_step) r = 0;
  initial @(final_step) r = 1;
  initial r = ddx(r, r);
endmodule
