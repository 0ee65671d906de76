// Arguments and results of static methods called through class specialisations are checked
// against the types the actual parameters give: positional and named actuals, defaults,
// typedefs of specialisations, interface handles and class handles as type actuals. The
// first module holds the same calls with fitting arguments and stays silent.
interface bus_if (input logic clk);
  logic valid;
endinterface

package spec_pkg;
  class base_item;
  endclass
  class derived_item extends base_item;
  endclass

  class store #(type T = int);
    static T entries[string];
    static function void set(string name, T value);
      entries[name] = value;
    endfunction
  endclass

  class pair #(type A = int, type B = A);
    static function B second(A a, B b);
      return b;
    endfunction
  endclass

  typedef store #(string) string_store;
endpackage

module t36_specialized_calls_clean;
  import spec_pkg::*;
  logic clk;
  bus_if bus (clk);
  string s;
  int i;
  base_item bi;
  derived_item di;
  initial begin
    store #(string)::set("a", s);
    store #(int)::set("b", i);
    store #()::set("c", 1);
    store #(.T(string))::set("d", "text");
    string_store::set("e", s);
    store #(virtual bus_if)::set("f", bus);
    store #(base_item)::set("g", di);
    s = pair #(int, string)::second(1, "two");
    i = pair #(int)::second(1, 2);
  end
endmodule

module t36_specialized_calls;
  import spec_pkg::*;
  logic clk;
  bus_if bus (clk);
  string s;
  int i;
  base_item bi;
  initial begin
    store #(string)::set("a", i);
    store #(int)::set("b", s);
    store #(.T(string))::set("d", 4);
    string_store::set("e", i);
    store #(virtual bus_if)::set("f", 3);
    store #(derived_item)::set("g", bi);
    s = pair #(int, string)::second(1, 2);
    i = pair #(int, string)::second(1, "two");
    i = pair #(.B(string))::second(1, "three");
  end
endmodule
