// A class implementing two interface classes that declare one method, a parameterised interface class, and their typedefs and constants.
module cl_ic_shared;
  interface class put_ic;
    pure virtual function void f();
  endclass
  interface class get_ic;
    pure virtual function void f();
    typedef int count_t;
    localparam int LIMIT = 3;
  endclass
  interface class sink_ic #(type T = int);
    pure virtual function void put(T v);
  endclass
  interface class both_ic extends put_ic, get_ic;
  endclass
  class impl_c implements both_ic, sink_ic #(byte);
    get_ic::count_t n = get_ic::LIMIT;
    virtual function void f(); n++; endfunction
    virtual function void put(byte v); n += v; endfunction
  endclass
  put_ic p;
  sink_ic #(byte) s;
  impl_c o;
  initial begin
    o = new;
    p = o;
    s = o;
    p.f();
    s.put(8'd2);
    if (!$cast(o, p)) o = null;
  end
endmodule
