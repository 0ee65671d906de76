// Implicit nets from port connections of instances by order and by name, from the left-hand
// side of continuous assignments, from gate terminals and from a non-ANSI port list, each
// used after the place that declares it.
module zv_inp_leaf (input logic i, output logic o);
  assign o = ~i;
endmodule

module zv_inp_top (p, q);
  input p;
  output q;
  zv_inp_leaf by_order (p, n_order);
  zv_inp_leaf by_name (.i(n_order), .o(n_name));
  assign n_assign = n_name & p;
  and g1 (n_gate, n_assign, p);
  buf g2 (q, n_gate);
  wire [1:0] pair = {n_gate, n_assign};
endmodule
