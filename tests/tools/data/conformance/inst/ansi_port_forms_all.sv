// ANSI port declarations of every form: direction inheritance, net and variable kinds,
// explicit var, interconnect, unpacked dimensions, default values, ref and const ref-free
// inouts, explicit port expressions in ANSI headers and typed interface and modport ports.
interface in_apf_if; logic v; modport mp (input v); endinterface
module in_apf_leaf (
  input a, b,
  input wire logic [3:0] wl,
  input var logic [1:0] vl,
  input int unsigned ui = 5,
  output logic [7:0] o1, o2 [2],
  output var int ov,
  inout wire [1:0] io,
  inout tri t,
  ref int r,
  in_apf_if.mp ifp,
  in_apf_if ifq,
  output .alias_out(o3_internal)
);
  logic o3_internal;
  assign o1 = {a, b, wl, vl};
  assign o3_internal = ifp.v ^ ifq.v;
  always_comb begin
    o2[0] = ui[7:0];
    o2[1] = 0;
    ov = r;
  end
endmodule
