// Classes without a constructor of their own, whose implicit constructor calls the base's
// without arguments: a base with defaulted formals, with none, with no constructor, one
// given its arguments in the extends clause, one whose constructor is declared out of block,
// and a specialised base.
class ic_defaults;
  int v;
  function new(int a = 1, string s = "x"); v = a; endfunction
endclass
class ic_from_defaults extends ic_defaults;
endclass
class ic_empty;
  function new(); endfunction
endclass
class ic_from_empty extends ic_empty;
endclass
class ic_plain;
endclass
class ic_from_plain extends ic_plain;
endclass
class ic_needs;
  function new(int a); endfunction
endclass
class ic_given extends ic_needs(3);
endclass
class ic_from_given extends ic_given;
endclass
class ic_out_of_block extends ic_needs;
  extern function new();
endclass
function ic_out_of_block::new();
  super.new(4);
endfunction
class ic_typed #(type T = int);
  function new(T a = T'(0)); endfunction
endclass
class ic_from_typed extends ic_typed #(byte);
endclass
module implicit_constructor_chains;
  ic_from_defaults a;
  ic_from_given b;
  ic_from_typed c;
  initial begin
    a = new;
    b = new;
    c = new;
  end
endmodule
