// this and super in constructors and methods, super.new with arguments and a chain of three classes.
module cl_this_super;
  class a_c;
    int v;
    function new(int v); this.v = v; endfunction
    virtual function int get(); return v; endfunction
  endclass
  class b_c extends a_c;
    function new(int v = 2); super.new(v * 2); endfunction
    virtual function int get(); return super.get() + 1; endfunction
  endclass
  class c_c extends b_c;
    function new(); super.new(); this.v++; endfunction
    function int get(); return super.get() * 10; endfunction
  endclass
  c_c o;
  int n;
  initial begin
    o = new;
    n = o.get();
  end
endmodule
