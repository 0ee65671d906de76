(* top *) module attribute_places_m ((* pa *) input a, output y);
  (* w *) wire w;
  assign y = a & (* opa *) w;
  initial begin (* st *) $display(f (* call *) (1)); end
  function int f(int x); return x; endfunction
  (* int_attr = 3, str_attr = "s" *) attribute_places_sub u ();
endmodule
module attribute_places_sub; endmodule
