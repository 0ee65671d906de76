// Attributes in Verilog 2001 places: on a primitive, on non-ANSI port declarations, on reg and
// net declarations, on module instances and their connections, on gates, on always and
// initial constructs, on statements and on operators, with and without values.
(* primitive_attr *)
primitive lx_attr_udp (y, a);
  output y;
  input a;
  table 0 : 1; 1 : 0; endtable
endprimitive
(* m = 1, n = "s", flag *)
module lx_attr_v2k (a, b, y);
  (* in_attr *) input a;
  (* in_attr = 2 *) input b;
  (* out_attr *) output y;
  (* keep *) wire w;
  (* reg_attr *) reg r;
  (* gate *) and g1 (w, a, b);
  (* udp_inst *) lx_attr_udp u (y, w);
  (* blk *) always @(a or b)
    (* st *) r = a ? (* cond_op *) b : ~ (* not_op *) a;
  (* init *) initial (* seq *) begin
    r = a + (* plus *) b;
  end
endmodule
