// Escaped names in every naming place: a package and its items reached through the scope
// operator, an interface, its signal and modport, a module with an escaped parameter and
// interface port, an instance and its parameter override, a defparam path, a named block
// with its closing label and a disable, a bind target and instance, and a configuration.
package \q4_en.pkg ;
  localparam int \W+ = 2;
  typedef logic [\W+ -1:0] \t:1 ;
endpackage
interface \q4_en.ifc ;
  logic \s[0] ;
  modport \m.p (input \s[0] );
endinterface
module \q4_en.leaf #(parameter int \P.1 = 1) (\q4_en.ifc .\m.p  port);
  \q4_en.pkg ::\t:1  v;
endmodule
module \q4_en.top ;
  import \q4_en.pkg ::*;
  \q4_en.ifc  i ();
  \q4_en.leaf  #(.\P.1 (3)) \u.1  (.port(i.\m.p ));
  defparam \u.1 .\P.1  = 4;
  initial begin : \blk.a
    v_loc: begin end
    disable \blk.a ;
  end : \blk.a
endmodule
module \q4_en.mon (input logic \a.b );
endmodule
bind \q4_en.ifc  \q4_en.mon  \b.1  (.\a.b (\s[0] ));
config \q4_en.cfg ;
  design \q4_en.top ;
  instance \q4_en.top .\u.1  use \q4_en.leaf ;
endconfig
