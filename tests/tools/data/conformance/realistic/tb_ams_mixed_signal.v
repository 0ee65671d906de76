// mode: ams
// A mixed-signal bench around a voltage-controlled oscillator: derived natures and attribute
// overrides in disciplines, a digital-to-analog connect module chosen by connect rules, a
// diode with value ranges, a string parameter with its allowed values, an alias parameter and
// a parameter set, an analog function, noise and small-signal sources, Laplace and
// z-domain filters, timers and threshold events, a ladder walked with a genvar, port branches,
// nature attributes read through a node's discipline and a digital counter reading a
// real-valued net.
nature Voltage
  units = "V";
  access = V;
  abstol = 1e-6;
  idt_nature = Flux;
endnature

nature Current
  units = "A";
  access = I;
  abstol = 1e-12;
endnature

nature Flux
  units = "Wb";
  access = Phi;
  abstol = 1e-9;
  ddt_nature = Voltage;
endnature

nature Fine_Voltage : Voltage
  abstol = 1e-9;
endnature

discipline electrical
  potential Voltage;
  flow Current;
enddiscipline

discipline quiet_electrical
  potential Voltage;
  flow Current;
  potential.abstol = 1e-8;
enddiscipline

discipline fine_electrical
  potential Fine_Voltage;
  flow Current;
  domain continuous;
enddiscipline

discipline logic_wire
  domain discrete;
enddiscipline

connectmodule msx_d2a (d, a);
  input d;
  output a;
  logic_wire d;
  electrical a;
  parameter real vhi = 1.8;
  parameter real tr = 100p from (0:inf);

  analog V(a) <+ transition(d ? vhi : 0.0, 0, tr);
endmodule

connectrules msx_rules;
  connect msx_d2a #(.vhi(1.2)) input logic_wire, output electrical;
endconnectrules

module msx_diode (a, c);
  inout a, c;
  electrical a, c;
  parameter real is = 1e-14 from (0:inf);
  parameter real n = 1.0 from [1:2];
  parameter string model = "std" from '{"std", "fast"};
  parameter real area = 1.0 from (0:inf);
  aliasparam ar = area;
  branch (a, c) d;
  real vd, id;

  analog initial vd = 0;

  analog begin
    vd = V(d);
    id = area * is * (limexp(vd / (n * $vt)) - 1);
    I(d) <+ id + ddt(1e-12 * vd);
    I(d) <+ white_noise(2 * 1.6e-19 * abs(id), "shot") + flicker_noise(1e-16 * abs(id), 1.0, "flicker");
    if ($port_connected(c) && $param_given(is)) $discontinuity(0);
  end
endmodule

paramset msx_fast_diode msx_diode;
  parameter real isat = 2e-14 from (0:inf);
  .is = isat;
  .model = "fast";
endparamset

module msx_vco (ctl, out);
  input ctl;
  output out;
  electrical ctl, out;
  parameter real f0 = 1e6 from (0:inf);
  parameter real kv = 1e5;
  real phase, freq, wrapped;

  analog function real wrap;
    input x;
    real x;
    wrap = x - floor(x);
  endfunction

  analog begin : body
    freq = f0 + kv * V(ctl);
    phase = idtmod(freq, 0.0, 1.0);
    wrapped = wrap(phase);
    V(out) <+ sin(2 * 3.14159265 * wrapped);
    if (analysis("ac")) V(out) <+ ac_stim("ac", 1.0);
    @(above(V(ctl) - 1.5)) $strobe("control high at %g", $abstime);
    $bound_step(0.05 / freq);
  end
endmodule

module msx_filter (in, out);
  input in;
  output out;
  electrical in, out;
  parameter real fc = 1e6 from (0:inf);
  parameter real ts = 1e-8 from (0:inf);

  analog begin
    V(out) <+ 0.5 * laplace_nd(V(in), {1.0}, {1.0, 1.0 / (2 * 3.14159265 * fc)})
            + 0.5 * zi_nd(V(in), {0.5, 0.5}, {1.0}, ts);
    V(out) <+ 0.0 * absdelay(V(in), ts) + 0.0 * last_crossing(V(in) - 0.5, +1);
  end
endmodule

module msx_ladder (in, out);
  input in;
  output out;
  electrical in, out;
  electrical [0:3] mid;
  parameter real r = 10 from (0:inf);
  genvar k;

  analog begin
    V(in, mid[0]) <+ r * I(in, mid[0]);
    for (k = 0; k < 3; k = k + 1)
      V(mid[k], mid[k + 1]) <+ r * I(mid[k], mid[k + 1]);
    V(mid[3], out) <+ r * I(mid[3], out);
    I(<in>) <+ 0;
  end
endmodule

module msx_clock (out);
  output out;
  electrical out;
  parameter real period = 10n from (0:inf);
  integer level;
  real last_edge;

  analog begin
    @(initial_step) begin
      level = 0;
      last_edge = 0;
    end
    @(timer(period / 2, period / 2)) begin
      level = !level;
      last_edge = $abstime;
    end
    V(out) <+ transition(level ? 1.0 : 0.0, 0, period / 100);
    case (level)
      0: ;
      default: $bound_step(period / 20);
    endcase
    @(final_step) $display("last edge %g", last_edge);
  end
endmodule

module tb_ams_mixed_signal;
  electrical vctl, vosc, vfilt, vlad, vclk;
  quiet_electrical vq;
  fine_electrical vfine;
  ground gnd;
  wreal level;
  reg [7:0] count;
  real sampled;

  msx_vco #(.f0(2e6), .kv(5e5)) u_vco (vctl, vosc);
  msx_filter #(.fc(4e6)) u_flt (vosc, vfilt);
  msx_ladder u_lad (vfilt, vlad);
  msx_diode #(.ar(2.0)) u_d1 (vlad, gnd);
  msx_fast_diode u_d2 (vfilt, gnd);
  msx_clock #(.period(20n)) u_clk (vclk);

  real tolerances;

  analog begin
    V(vctl) <+ 0.9 + 0.2 * sin(2 * 3.14159265 * 1e4 * $abstime);
    sampled = V(vclk);
    // The tolerances of the nodes' natures, reached through their disciplines.
    tolerances = vctl.potential.abstol + vq.potential.abstol + vfine.flow.abstol;
  end

  assign level = 0.75;

  initial count = 0;

  always #10 if (level > 0.5) count = count + 1;

  initial begin
    #1000;
    $display("count %0d", count);
    $finish;
  end
endmodule
