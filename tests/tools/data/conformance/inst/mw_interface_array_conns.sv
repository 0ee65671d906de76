// Interface instances and interface arrays connected to interface ports with and without a
// modport, by name, by .name and to an instance array; attributes on ordered and named
// connections; an empty parameter override list and an override left empty by name.
interface mw_iac_ifc;
  logic x;
  modport mp (input x);
endinterface

module mw_iac_user (mw_iac_ifc.mp p, output logic y);
  assign y = p.x;
endmodule

module mw_iac_pair #(parameter int W = 2) (input logic [W-1:0] a, output logic y);
  assign y = ^a;
endmodule

module mw_interface_array_conns (input logic x, z, output logic w, v);
  mw_iac_ifc i1 ();
  mw_iac_ifc ia [2] ();
  logic y;
  logic [1:0] yy;
  mw_iac_user u0 (.p(i1), .y);
  mw_iac_user u1 (.p(i1.mp), .y(w));
  mw_iac_user ua [1:0] (.p(ia), .y(yy));
  mw_iac_pair #() p0 ((* packed_in *) {x, z}, (* reduced *) v);
  mw_iac_pair #(.W()) p1 ((* named_in *) .a({z, x}), (* named_out *) .y());
  assign i1.x = x;
  assign ia[0].x = z;
  assign ia[1].x = x ^ z;
endmodule
