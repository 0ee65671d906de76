// Virtual methods taking ref and const ref arguments of queues, arrays and class handles, overridden in a subclass.
module ze_virtual_ref;
  class policy_c;
    virtual function void pack(ref byte unsigned bytes [$], input int value);
      bytes.push_back(value[7:0]);
    endfunction
    virtual function bit compare(const ref int a [4], const ref int b [4]);
      return a == b;
    endfunction
    virtual task swap(ref policy_c x, ref policy_c y);
      policy_c t = x; x = y; y = t;
    endtask
  endclass
  class wide_policy_c extends policy_c;
    virtual function void pack(ref byte unsigned bytes [$], input int value);
      super.pack(bytes, value >> 8);
      super.pack(bytes, value);
    endfunction
  endclass
  policy_c p, q;
  byte unsigned buffer [$];
  int a [4], b [4];
  initial begin
    wide_policy_c w = new;
    p = w;
    q = new;
    p.pack(buffer, 16'h1234);
    if (p.compare(a, b)) p.swap(p, q);
  end
endmodule
