// Wires with delays of the #(min:typ:max, value) form, implicit nets created by port
// connections and by continuous assignment targets, and defparam into arrays of instances.
module lg_wd_leaf (a, y);
  parameter D = 1;
  input a;
  output y;
  assign #D y = ~a;
endmodule
module lg_wd_top (input a, output [1:0] y);
  wire #(1:2:3, 4) w1 = a;
  wire #(1, 2:3:4, 5) w2;
  wire #(0.5) w3;
  lg_wd_leaf u0 (.a(w1), .y(implicit_from_port));
  lg_wd_leaf arr [1:0] (.a({a, implicit_from_port}), .y(y));
  defparam arr[1].D = 3, arr[0].D = 2;
  assign w2 = implicit_from_port;
  assign w3 = w2;
endmodule
