// Arrays of virtual interfaces filled from an interface array, and a virtual interface of a specialised parameter interface.
interface if_vap #(parameter int W = 2);
  logic [W-1:0] v;
endinterface
module if_vap_top;
  if_vap lanes [2] ();
  if_vap #(4) wide ();
  virtual if_vap vl [2];
  virtual if_vap #(4) vw;
  initial begin
    vl[0] = lanes[0];
    vl[1] = lanes[1];
    vw = wide;
    vw.v = 4'h9;
    foreach (vl[i]) vl[i].v = i;
  end
endmodule
