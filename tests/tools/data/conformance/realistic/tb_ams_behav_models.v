// mode: ams
// Behavioural analog models of a mixed-signal test bench: natures and disciplines, a resistor
// and capacitor on named branches, an integrator with an initial condition, a comparator that
// watches threshold crossings and drives a digital output, a sampled sine source timed by
// $abstime, a slew-limited buffer and a bench connecting them to a digital counter.
nature Voltage
  units = "V";
  access = V;
  abstol = 1e-6;
endnature

nature Current
  units = "A";
  access = I;
  abstol = 1e-12;
endnature

discipline electrical
  potential Voltage;
  flow Current;
enddiscipline

discipline logic_d
  domain discrete;
enddiscipline

module ams_rc (p, n);
  inout p, n;
  electrical p, n;
  parameter real r = 1k from (0:inf);
  parameter real c = 1p from [0:inf);
  branch (p, n) res, cap;

  analog begin
    I(res) <+ V(res) / r;
    I(cap) <+ c * ddt(V(cap));
  end
endmodule

module ams_integrator (in, out, gnd);
  input in;
  output out;
  inout gnd;
  electrical in, out, gnd;
  parameter real gain = 1.0e3;
  parameter real v0 = 0.0;
  parameter real vmax = 1.8 from (0:inf);

  real acc;

  analog begin
    acc = gain * idt(V(in, gnd), v0);
    if (acc > vmax)
      acc = vmax;
    else if (acc < -vmax)
      acc = -vmax;
    V(out, gnd) <+ acc;
  end
endmodule

module ams_comparator (inp, inn, out);
  input inp, inn;
  output out;
  electrical inp, inn;
  wire out;
  parameter real hyst = 10m from [0:inf);
  parameter real tol = 1u;

  integer state;
  real crossings;

  analog begin
    @(initial_step) begin
      state = 0;
      crossings = 0;
    end
    @(cross(V(inp, inn) - hyst / 2, +1, 1n, tol)) begin
      state = 1;
      crossings = crossings + 1;
    end
    @(cross(V(inp, inn) + hyst / 2, -1, 1n, tol)) begin
      state = 0;
      crossings = crossings + 1;
    end
  end

  assign out = state != 0;
endmodule

module ams_sine_src (out, gnd);
  output out;
  inout gnd;
  electrical out, gnd;
  parameter real ampl = 0.5;
  parameter real offset = 0.9;
  parameter real freq = 1e6 from (0:inf);
  parameter integer points = 32 from [4:inf);

  real phase;
  integer ticks;

  analog begin
    phase = 2 * 3.14159265358979 * freq * $abstime;
    V(out, gnd) <+ offset + ampl * sin(phase);
    @(timer(0, 1.0 / (freq * points)))
      ticks = ticks + 1;
    $bound_step(1.0 / (freq * points));
  end
endmodule

module ams_slew_buf (in, out);
  input in;
  output out;
  electrical in, out;
  parameter real rate = 1e9 from (0:inf);
  parameter real rout = 50;

  analog begin
    I(out) <+ (V(out) - slew(V(in), rate, -rate)) / rout;
  end
endmodule

module ams_dac4 (code, out, gnd);
  input [3:0] code;
  output out;
  inout gnd;
  electrical out, gnd;
  parameter real vref = 1.8;
  parameter real tr = 1n;

  real level;

  analog begin
    level = vref * code / 16.0;
    V(out, gnd) <+ transition(level, 0, tr, tr);
  end
endmodule

module tb_ams_behav_models;
  electrical vin, vint, vbuf, vdac, gnd;
  ground gnd;
  reg clk;
  reg [3:0] count;
  wire is_above;

  ams_sine_src #(.ampl(0.4), .freq(2e6)) u_src (vin, gnd);
  ams_rc #(.r(2k), .c(5p)) u_rc (vin, vint);
  ams_integrator #(.gain(1e4)) u_int (vint, vbuf, gnd);
  ams_slew_buf u_buf (vbuf, vdac);
  ams_dac4 u_dac (count, vdac, gnd);
  ams_comparator u_cmp (vin, vdac, is_above);

  initial begin
    clk = 0;
    count = 0;
  end

  always #50 clk = ~clk;

  always @(posedge clk)
    count <= is_above ? count + 1 : count - 1;

  initial begin
    #10000;
    $display("count %0d is_above %b", count, is_above);
    $finish;
  end
endmodule
