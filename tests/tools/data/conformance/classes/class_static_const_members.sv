// Static constants of classes read through the class, a handle and a specialisation, and a
// static member counter shared by every specialisation of one parameter value.
class r44_sc_base #(int ID = 0);
  static const int unsigned KIND = 3;
  const int unsigned tag;
  static int unsigned made;
  function new(int unsigned t = ID);
    tag = t;
    made++;
  endfunction
  static function int unsigned count();
    return made;
  endfunction
endclass
class r44_sc_leaf extends r44_sc_base #(7);
  static const string NAME = "leaf";
  function new();
    super.new(KIND + 1);
  endfunction
endclass
module r44_sc_top;
  r44_sc_leaf l;
  r44_sc_base #(2) b;
  int unsigned n;
  string s;
  initial begin
    l = new();
    b = new();
    n = l.KIND + r44_sc_base #(7)::count() + r44_sc_base #(2)::made + b.tag + l.tag;
    s = {r44_sc_leaf::NAME, "/", l.NAME};
  end
endmodule
