// Interface instances put into containers of virtual interfaces: queue methods and
// concatenation, an associative array, a mailbox, and a store class specialised by the
// virtual-interface type directly and by a typedef.
interface k45q10_if (input logic clk); logic d; endinterface
typedef virtual k45q10_if k45q10_vi;
class k45q10_store #(type T = int);
  static T items[string];
  static function void set(string name, T value); items[name] = value; endfunction
endclass
module k45q10_top;
  logic clk;
  k45q10_if bus (clk), bus2 (clk);
  k45q10_if arr [2] (clk);
  k45q10_vi q [$];
  virtual k45q10_if dq [$];
  k45q10_vi aa [string];
  mailbox #(k45q10_vi) mb = new();
  initial begin
    q.push_back(bus);
    q.push_front(arr[1]);
    q.insert(1, bus2);
    dq.push_back(bus);
    q = {q, bus};
    aa["b"] = bus2;
    mb.put(bus);
    void'(mb.try_put(arr[0]));
    k45q10_store #(k45q10_vi)::set("bus", bus);
    k45q10_store #(virtual k45q10_if)::set("arr0", arr[0]);
  end
endmodule
