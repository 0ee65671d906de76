// A class with an explicit lifetime, classes declared in generate blocks and used there, and a
// forward typedef of an interface class.
typedef interface class r44_cl_sink;
class automatic r44_cl_auto;
  int n;
  function int bump(int by = 1);
    n += by;
    return n;
  endfunction
endclass
interface class r44_cl_sink;
  pure virtual function void put(int v);
endclass
module r44_cl_gen #(parameter bit WIDE = 1);
  r44_cl_sink sinks [$];
  if (WIDE) begin : g_wide
    class wide_acc implements r44_cl_sink;
      longint sum;
      virtual function void put(int v);
        sum += v;
      endfunction
    endclass
    wide_acc acc = new();
  end
  else begin : g_narrow
    class narrow_acc implements r44_cl_sink;
      shortint sum;
      virtual function void put(int v);
        sum += shortint'(v);
      endfunction
    endclass
    narrow_acc acc = new();
  end
  initial begin
    r44_cl_auto a = new();
    void'(a.bump());
    sinks.push_back(g_wide.acc);
    foreach (sinks[i]) sinks[i].put(a.bump(2));
  end
endmodule
