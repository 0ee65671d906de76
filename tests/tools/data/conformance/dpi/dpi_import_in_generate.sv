// A DPI import inside a generate block, called there; an import in an interface called
// through a port by a module.
module k45r_gen_dpi #(parameter bit USE = 1);
  if (USE) begin : g
    import "DPI-C" function int k45r_gen_fn(input int x);
    initial $display(k45r_gen_fn(3));
  end
endmodule
interface k45r_dpi_if;
  import "DPI-C" function int k45r_if_fn(input int x);
  modport mp (import k45r_if_fn);
endinterface
module k45r_dpi_user (k45r_dpi_if.mp p);
  initial $display(p.k45r_if_fn(4));
endmodule
