// hdlx2: --kernel -m ams
// The standard attributes desc and units take a string, op one of "yes" and "no",
// multiplicity one of "multiply", "divide" and "none"; other attributes take anything.
module s41_standard_attributes_clean;
  (* desc = "load", units = "Ohm" *) parameter real r = 1k;
  (* op = "no", multiplicity = "multiply" *) parameter real g = 2.0;
  (* keep, weight = 3 *) reg k;
endmodule
module neg_s41_standard_attributes;
  (* units *) parameter real r = 1k;
  (* desc = 5 *) parameter real g = 2.0;
  (* op = "maybe" *) reg a;
  (* multiplicity = "twice" *) reg b;
endmodule
