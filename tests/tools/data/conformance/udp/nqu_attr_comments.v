// Primitives with attributes on the declaration, on ports and on instances, comments inside the
// table, rows spread across lines, and symbols written without spaces.
(* nqu_cell = "mux" *)
primitive nqu_mux (y, s, a, b);
  (* nqu_pin *) output y;
  input s, a, b;
  table
    // s a b : y
    00?:0;
    01?:1;   /* select a */
    1?0:0;
    1?1
      : 1;
    x00:0;
    x11:1;
  endtable
endprimitive
module nqu_mux_use (input s, a, b, output y);
  (* nqu_keep *) nqu_mux nqu_m (y, s, a, b);
endmodule
