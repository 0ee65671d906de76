// Interfaces and programs declared inside a module and an interface declared inside another
// interface, each instantiated where it is visible, and a class declared in a program.
module if_nested_decl;
  interface if_nested_decl_if; logic v; modport mp (input v); endinterface
  program if_nested_decl_prog (if_nested_decl_if.mp p);
    initial $display(p.v);
  endprogram
  if_nested_decl_if bus ();
  if_nested_decl_prog pr (bus.mp);
endmodule
interface if_nested_decl_outer_if;
  interface if_nested_decl_inner_if; logic w; endinterface
  if_nested_decl_inner_if inner ();
endinterface
program if_nested_decl_outer_prog;
  class inside_prog; endclass
  initial begin inside_prog c = new; end
endprogram
