// Static methods called through class specialisations: type and value parameters, defaults,
// nested specialisations, typedefs of specialisations, interface handles as type actuals,
// configuration-database and factory patterns, and specialisations named inside the class
// itself, arrays shaped by value parameters and types named through a specialisation. The
// arguments are checked against the formals the actuals give. Every call is valid: nothing
// is reported.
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
  typedef string_store alias_store;

  // A configuration database keyed by scope and field.
  class config_db #(type T = int);
    static T entries[string];
    static function void set(string scope, string field, T value);
      entries[{scope, ".", field}] = value;
    endfunction
    static function bit get(string scope, string field, inout T value);
      if (!entries.exists({scope, ".", field})) return 0;
      value = entries[{scope, ".", field}];
      return 1;
    endfunction
  endclass

  // A factory: every registered class names its registry as type_id.
  class object_base;
    string name;
    function new(string name = "");
      this.name = name;
    endfunction
  endclass

  class registry #(type T = object_base);
    static function T create(string name);
      T made = new(name);
      return made;
    endfunction
  endclass

  class packet extends object_base;
    typedef registry #(packet) type_id;
    int length;
    function new(string name = "packet");
      super.new(name);
    endfunction
  endclass

  class holder #(type T = int, int N = 4) extends object_base;
    typedef registry #(holder #(T, N)) type_id;
    T items[N];
    function new(string name = "holder");
      super.new(name);
    endfunction
    // The class's own specialisations, with its parameters as actuals.
    static function void remember(string name, T value);
      store #(T)::set(name, value);
      config_db #(holder #(T, N))::set("holders", name, null);
    endfunction
    static function holder #(T, N) make(string name);
      return holder #(T, N)::type_id::create(name);
    endfunction
  endclass

  // A registry that hands out its one instance through a typedef of itself.
  class component_registry #(type T = object_base, string Tname = "<unknown>");
    typedef component_registry #(T, Tname) this_type;
    local static this_type me;
    static function this_type get();
      if (me == null) me = new;
      return me;
    endfunction
    static function T create(string name);
      T made = new(name);
      return made;
    endfunction
    function string type_name();
      return Tname;
    endfunction
  endclass

  class component extends object_base;
    typedef component_registry #(component, "component") type_id;
    static function type_id get_type();
      return type_id::get();
    endfunction
    function new(string name = "component");
      super.new(name);
    endfunction
  endclass

  // Arrays shaped by a value parameter: the formals take the shape the actuals give.
  class buffer #(int W = 4, type E = logic [W-1:0]);
    typedef E word_t;
    static function void fill(logic [W-1:0] x[W]);
    endfunction
    static function void load(E x[W], int count);
    endfunction
    static function int total(int x[2*W]);
      return x.sum();
    endfunction
  endclass

  typedef buffer #(8) buffer8;

  class counter #(type T = int);
    static T total;
    static function void add(T amount);
      total += amount;
    endfunction
    static function void add_twice(T amount);
      counter #(T)::add(amount);
      counter #(T)::add(amount);
    endfunction
  endclass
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
    alias_store::set("alias2", s);
    cfg_pkg::store #(byte)::set("byte", b);
    store #(.T(logic [15:0]))::set("vector", m16);
    store #(logic [15:0])::set("narrow", m4);
    store #(int)::set("real", 2.5);
    store #(string)::set("literal", "text");
  end

  // Configuration database and factory calls.
  packet p;
  object_base o;
  holder #(byte, 2) h;
  holder #(string) hs;
  int unsigned u;
  initial begin
    config_db #(virtual bus_if)::set("top", "vif", bus);
    if (!config_db #(virtual bus_if)::get("top", "vif", vif)) $display("no vif");
    config_db #(int)::set("top", "count", 5);
    config_db #(int)::set("top", "unsigned", u);
    if (!config_db #(int)::get("top", "count", i)) $display("no count");
    config_db #(string)::set("top", "name", s);
    config_db #(packet)::set("top", "packet", p);
    config_db #(object_base)::set("top", "base", p);
    p = packet::type_id::create("p");
    o = packet::type_id::create("o");
    h = holder #(byte, 2)::type_id::create("h");
    hs = holder #(string)::make("hs");
    holder #(byte, 2)::remember("b", b);
    holder #(string)::remember("s", s);
    counter #(int)::add_twice(3);
    counter #(real)::add(1.5);
    counter #()::add(7);
  end

  // Array shapes through value parameters, and types named through a specialisation.
  parameter P = 8;
  logic [7:0] a8[8];
  logic [3:0] a4[4];
  logic [15:0] w16[16];
  int n8[8];
  int n16[16];
  byte bytes4[4];
  logic [P-1:0] ap[P];
  store #(string)::T named_string;
  store #()::T named_int;
  buffer #(16)::word_t word16;
  buffer #(2, byte)::E named_byte;
  initial begin
    buffer #(8)::fill(a8);
    buffer #()::fill(a4);
    buffer #(.W(4))::fill(a4);
    buffer8::fill(a8);
    buffer #(16)::load(w16, 16);
    buffer #(4, byte)::load(bytes4, 4);
    i = buffer #(4)::total(n8);
    i = buffer8::total(n16);
    buffer #(P)::fill(ap);
    buffer #(P)::fill(a8);
    named_string = "text";
    named_string = s;
    named_int = 3;
    word16 = m16;
    named_byte = b;
  end

  // The registry through the typedef of the registered class.
  component c;
  component::type_id creg;
  initial begin
    c = component::type_id::create("c");
    o = component::type_id::create("o");
    creg = component::get_type();
    creg = component::type_id::get();
    s = component::type_id::get().type_name();
  end
endmodule
