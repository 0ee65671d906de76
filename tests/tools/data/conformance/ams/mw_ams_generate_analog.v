// mode: ams
// A genvar loop inside an analog block over a vector of disciplined nets, an analog initial
// block setting variables, an analog function with several outputs and an inout, a case and
// a conditional on a parameter inside the analog block, and a branch declared per element.
nature mw_ga_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature mw_ga_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline mw_ga_elec
  potential mw_ga_v;
  flow mw_ga_i;
enddiscipline

module mw_ams_generate_analog (a, b);
  parameter integer N = 4, KIND = 1;
  inout [N-1:0] a;
  inout b;
  mw_ga_elec [N-1:0] a;
  mw_ga_elec b;
  genvar k;
  real gain, offset, scale;
  analog function real affine;
    input x, g;
    output o;
    inout s;
    real x, g, o, s;
    begin
      o = x * g;
      s = s + 1.0;
      affine = o + s;
    end
  endfunction
  analog initial begin
    gain = 2.0;
    scale = 0.0;
  end
  analog begin
    for (k = 0; k < N; k = k + 1)
      I(a[k], b) <+ affine(V(a[k], b), gain, offset, scale) * 1u;
    case (KIND)
      0: I(b) <+ 0.0;
      1: I(b) <+ V(b) * 1n;
      default: ;
    endcase
    if (N > 2) I(a[0]) <+ 0.0;
  end
endmodule
