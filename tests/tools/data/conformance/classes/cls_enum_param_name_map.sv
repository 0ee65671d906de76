// A class parameterised by an enumeration type building a map from names to values with
// the enumeration methods called on a variable of the type parameter, used through a
// specialised class scope with a ref argument.
package cls_epn_pkg;
  class cls_epn_names #(type T = int);
    static T by_name [string];
    static function bit from_name(string name, ref T value);
      T e;
      if (by_name.num() == 0) begin
        e = e.first();
        repeat (e.num()) begin
          by_name[e.name()] = e;
          e = e.next();
        end
      end
      if (!by_name.exists(name)) return 0;
      value = by_name[name];
      return 1;
    endfunction
    static function string all_names();
      T e = e.first();
      string s;
      do begin
        s = {s, s.len() ? "," : "", e.name()};
        e = e.next();
      end while (e != e.first());
      return s;
    endfunction
  endclass
  typedef enum {ALPHA, BETA, GAMMA} greek_e;
endpackage
module cls_epn_top;
  import cls_epn_pkg::*;
  greek_e g;
  initial begin
    if (cls_epn_names#(greek_e)::from_name("BETA", g)) $display("%s %p", g.name(), g);
    $display("%s", cls_epn_names#(greek_e)::all_names());
  end
endmodule
