// Static properties and methods used through the class scope and an object, and const members set once.
module cl_static_const;
  class cnt_c;
    static int made;
    const int id;
    static const int LIMIT = 4;
    function new(); made++; id = made; endfunction
    static function int count(); return made; endfunction
  endclass
  cnt_c a;
  int n;
  initial begin
    a = new;
    n = cnt_c::count() + cnt_c::made + a.made + a.count() + cnt_c::LIMIT;
    n = a.id;
  end
endmodule
