// mode: ams
// Analog operators in a contribution: time derivative and integral with an initial value, delay, transition and slew.
nature am_op_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature am_op_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline am_op_elec
  potential am_op_v;
  flow am_op_i;
enddiscipline
module am_ops (in, out);
  input in;
  output out;
  am_op_elec in, out;
  parameter real tau = 1n;
  real gate;
  analog begin
    gate = V(in) > 0.5 ? 1.0 : 0.0;
    V(out) <+ idt(V(in), 0.0) / tau + ddt(V(in)) * tau;
    V(out) <+ absdelay(V(in), 2n) + transition(gate, 0, 1n, 1n) + slew(V(in), 1e9);
  end
endmodule
