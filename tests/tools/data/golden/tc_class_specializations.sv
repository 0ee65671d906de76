// Static methods called through class specialisations: type and value parameters, defaults,
// nested specialisations, typedefs of specialisations and interface handles as type actuals.
// Every call is valid: nothing is reported.
interface bus_if (input logic clk);
  logic [7:0] data;
  logic valid;
endinterface

package cfg_pkg;
  class store #(type T = int);
    static T table_[string];
    static function void set(string name, T value);
      table_[name] = value;
    endfunction
    static function bit get(string name, ref T value);
      if (!table_.exists(name)) return 0;
      value = table_[name];
      return 1;
    endfunction
  endclass

  class sized #(int W = 8, type E = logic [W-1:0]);
    static function E mask(int bits);
      return E'((1 << bits) - 1);
    endfunction
    static function int width();
      return W;
    endfunction
  endclass

  class pair #(type A = int, type B = A);
    static function B second(A a, B b);
      return b;
    endfunction
  endclass

  class wrap #(type T = int);
    typedef store #(T) inner_t;
    static function void put(string name, T value);
      inner_t::set(name, value);
    endfunction
  endclass

  typedef store #(string) string_store;
  typedef sized #(16) sized16;
endpackage

module tc_class_specializations;
  import cfg_pkg::*;
  logic clk;
  bus_if bus (clk);
  virtual bus_if vif;
  string s;
  int i;
  logic [15:0] m16;
  logic [3:0] m4;
  byte b;
  initial begin
    store #(string)::set("name", s);
    void'(store #(string)::get("name", s));
    store #(int)::set("count", 3);
    store #()::set("default", i);
    store #(virtual bus_if)::set("bus", bus);
    if (!store #(virtual bus_if)::get("bus", vif)) $display("no bus");
    string_store::set("alias", "text");
    m16 = sized16::mask(4);
    m4 = sized #(4)::mask(2);
    i = sized #(.W(32))::width();
    b = sized #(8, byte)::mask(3);
    i = pair #(int)::second(1, 2);
    s = pair #(int, string)::second(1, "two");
    s = pair #(.B(string))::second(3, "four");
    wrap #(string)::put("w", s);
    wrap #(store #(int))::put("nested", null);
  end
endmodule
