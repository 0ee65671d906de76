// A connection class parameterised by the type of the object it forwards to, calling a
// method through a handle of that type parameter; a port whose specialisation names
// itself; a scoreboard passing this to its own connection.
package cls_tip_pkg;
  class cls_tip_imp #(type T = int, type IMP = int);
    IMP m_imp;
    function new(IMP imp); m_imp = imp; endfunction
    function void write(T t); m_imp.write(t); endfunction
  endclass
  class cls_tip_port #(type T = int);
    cls_tip_imp #(T, cls_tip_port #(T)) dummy;
    local cls_tip_imp #(T) targets [$];
    function void connect(cls_tip_imp #(T) t); targets.push_back(t); endfunction
    function void write(T t); foreach (targets[i]) targets[i].write(t); endfunction
  endclass
  class cls_tip_sb;
    int seen;
    cls_tip_imp #(int, cls_tip_sb) in_imp;
    function new(); in_imp = new(this); endfunction
    function void write(int t); seen += t; endfunction
  endclass
endpackage
module cls_tip_top;
  import cls_tip_pkg::*;
  cls_tip_sb sb = new;
  cls_tip_port #(int) p = new;
  initial begin
    p.write(3);
    sb.in_imp.write(4);
  end
endmodule
