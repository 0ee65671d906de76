interface interface_arrays_ch #(int W = 2); logic [W-1:0] d; modport tx(output d); modport rx(input d); endinterface
module interface_arrays_prod(interface_arrays_ch.tx p); assign p.d = '1; endmodule
module interface_arrays_cons(interface_arrays_ch.rx p [1:0]); wire x = p[0].d[0]; endmodule
module interface_arrays_top;
  interface_arrays_ch #(.W(2)) c[1:0] ();
  interface_arrays_prod pr[1:0] (c);
  interface_arrays_cons cn (c);
  virtual interface_arrays_ch #(2).rx vr;
  initial vr = c[1];
  for (genvar g = 0; g < 2; g++) begin : gg interface_arrays_prod pp(c[g]); end
endmodule
