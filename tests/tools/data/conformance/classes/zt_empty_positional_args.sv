// Calls leaving positional arguments empty so their defaults apply: a static creator through
// a specialisation, a constructor, a task with the middle argument left out, and a static
// member initialised by a call to its own class.
package c46_empty_pkg;
  class obj;
    string n;
    int k;
    function new(string name = "obj", int k = 0);
      n = name;
      this.k = k;
    endfunction
  endclass
  class maker #(type T = obj);
    static function T create(string name = "", obj parent = null, string context_s = "");
      T t = new(name);
      return t;
    endfunction
  endclass
  class user;
    obj o;
    int sum;
    local static user me = get();
    static function user get();
      if (me == null) me = new();
      return me;
    endfunction
    task build();
      o = maker #(obj)::create("o", , "top.env");
      o = maker #()::create(, , "x");
      o = maker #(obj)::create(.context_s("y"));
      o = new(, 3);
      add(1, , 3);
    endtask
    task add(int a, int b = 2, int c = 0);
      sum = a + b + c;
    endtask
  endclass
endpackage

module c46_empty_top;
  import c46_empty_pkg::*;
  initial begin
    user u = user::get();
    u.build();
    $display("%0d %0d", u.sum, u.o.k);
  end
endmodule
