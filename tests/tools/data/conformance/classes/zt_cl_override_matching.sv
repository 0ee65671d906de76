// Virtual method overrides whose return, formal and output types match through typedefs,
// with directions written out or left implicit and defaults that differ.
module zt_cl_override_matching;
  typedef int count_t;
  typedef logic [7:0] byte_t;
  class b;
    virtual function int size(); return 1; endfunction
    virtual function void put(int a, logic [7:0] d); endfunction
    virtual task get(output int o, input int i = 0); o = i; endtask
    virtual function byte_t peek(byte_t x); return x; endfunction
  endclass
  class d extends b;
    virtual function count_t size(); return 2; endfunction
    virtual function void put(input int a, input byte_t d); endfunction
    virtual task get(output count_t o, input int i = 5); o = i + 1; endtask
    virtual function logic [7:0] peek(logic [7:0] x); return ~x; endfunction
  endclass
  d h = new;
endmodule
