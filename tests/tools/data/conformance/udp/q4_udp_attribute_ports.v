// Primitives with attributes on the primitive, on ANSI and on body port declarations and on
// instances, an input list declared in one statement and in several, and a reg declared
// before the output it qualifies.
(* cell_kind = "comb" *)
primitive q4_uap_mux ((* role = "out" *) output y, (* role = "sel" *) input s, (* role = "data" *) input a, b);
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
  endtable
endprimitive
primitive q4_uap_latch (q, en, d);
  (* init *) reg q;
  (* dir = "out" *) output q;
  (* dir = "in" *) input en;
  input d;
  table
    1 0 : ? : 0;
    1 1 : ? : 1;
    0 ? : ? : -;
  endtable
endprimitive
module q4_uap_top;
  wire y, q, s, a, b;
  (* keep *) q4_uap_mux m0 (y, s, a, b);
  (* keep, cell_no = 2 *) q4_uap_latch l0 (q, s, y);
endmodule
