// mode: ams
// Delays of a primitive instance and of a gate written as reals with a scale factor, an
// event on a driver update, a parameter array with a value range, and an array of branches.
nature am_sd_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature am_sd_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline am_sd_elec
  potential am_sd_v;
  flow am_sd_i;
enddiscipline
primitive am_sd_inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module am_sd_mix (a, y, z, pv, nv);
  input a;
  output y, z;
  inout [0:1] pv, nv;
  wire a, y, z;
  am_sd_elec [0:1] pv, nv;
  parameter real coef [0:1] = '{0.5, 1.5} from (0:inf);
  integer updates;
  branch (pv, nv) bv [0:1];
  am_sd_inv #2.5n u_inv (y, a);
  not #(1.5n, 2.5n) g_not (z, a);
  always @(driver_update(a)) updates = updates + 1;
  analog begin
    I(bv[0]) <+ coef[0] * V(bv[0]);
    I(bv[1]) <+ coef[1] * V(bv[1]);
  end
endmodule
