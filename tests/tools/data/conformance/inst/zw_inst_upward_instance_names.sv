// Upward names whose first part is the name of an enclosing instance rather than of its
// unit, a function of an ancestor called by the ancestor's unit name, and a name that
// climbs out of a generate block of the child.
module zw_i14_leaf(output logic y);
  for (genvar i = 0; i < 1; i++) begin : g
    assign y = mid_a.flag | zw_i14_top.f(1'b0);
  end
endmodule
module zw_i14_mid(output logic y);
  logic flag = 1'b1;
  zw_i14_leaf lf (.y(y));
endmodule
module zw_i14_top(output logic y);
  function automatic logic f(logic v); return ~v; endfunction
  zw_i14_mid mid_a (.y(y));
endmodule
