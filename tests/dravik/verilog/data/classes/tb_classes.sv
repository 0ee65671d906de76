// A small verification environment in the style of a class library: base objects,
// parameterised containers, transactions with constraints, components with extern
// methods, an interface class and a test that builds and runs them.
package tb_pkg;

  typedef class tb_component;

  virtual class tb_object;
    local static int unsigned next_id = 0;
    protected int unsigned id;
    protected string name;

    function new(string name = "");
      this.name = name;
      id = next_id++;
    endfunction

    pure virtual function string type_name();

    virtual function string get_name();
      return name;
    endfunction

    static function int unsigned count();
      return next_id;
    endfunction
  endclass

  interface class tb_printable;
    pure virtual function string sprint();
  endclass

  class tb_fifo #(type T = int, int DEPTH = 8);
    local T items[$];

    function bit put(T item);
      if (items.size() >= DEPTH) return 0;
      items.push_back(item);
      return 1;
    endfunction

    function bit get(output T item);
      if (items.size() == 0) return 0;
      item = items.pop_front();
      return 1;
    endfunction

    function int size();
      return items.size();
    endfunction
  endclass

  typedef enum bit [1:0] {READ, WRITE, IDLE} kind_e;

  class bus_item extends tb_object implements tb_printable;
    rand kind_e kind;
    rand bit [31:0] addr;
    rand bit [31:0] data;
    randc bit [3:0] tag;
    rand bit [7:0] burst[];
    rand int unsigned delay;
    const int unsigned max_burst = 4;

    constraint c_addr { addr[1:0] == 2'b00; addr inside {[32'h1000:32'h1fff], [32'h8000:32'h8fff]}; }
    constraint c_kind { kind dist {READ := 4, WRITE := 4, IDLE :/ 1}; }
    constraint c_burst {
      burst.size() inside {[1:max_burst]};
      foreach (burst[i]) burst[i] < 8'd200;
      solve kind before burst;
    }
    constraint c_delay {
      soft delay < 10;
      (kind == IDLE) -> delay == 0;
      if (kind == WRITE) { data != 0; } else { data == 0; }
    }
    extern constraint c_extra;

    function new(string name = "bus_item");
      super.new(name);
    endfunction

    virtual function string type_name();
      return "bus_item";
    endfunction

    virtual function string sprint();
      return $sformatf("%s addr=%h data=%h", kind.name(), addr, data);
    endfunction

    extern virtual function bit compare(bus_item other);
  endclass

  constraint bus_item::c_extra { tag != 4'hf; }

  function bit bus_item::compare(bus_item other);
    return other != null && addr == other.addr && data == other.data && kind == other.kind;
  endfunction

  virtual class tb_component extends tb_object;
    protected tb_component parent;

    function new(string name, tb_component parent);
      super.new(name);
      this.parent = parent;
    endfunction

    virtual task run();
    endtask
  endclass

  class bus_driver extends tb_component;
    tb_fifo #(bus_item, 16) pending;
    int unsigned sent;

    function new(string name, tb_component parent);
      super.new(name, parent);
      pending = new();
    endfunction

    virtual function string type_name();
      return "bus_driver";
    endfunction

    extern virtual task run();
    extern protected task drive(bus_item item);
  endclass

  task bus_driver::run();
    bus_item item;
    while (pending.get(item)) drive(item);
  endtask

  task bus_driver::drive(bus_item item);
    #(item.delay);
    sent++;
  endtask

  class bus_scoreboard extends tb_component;
    bus_item expected[$];
    int unsigned errors;

    function new(string name, tb_component parent);
      super.new(name, parent);
    endfunction

    virtual function string type_name();
      return "bus_scoreboard";
    endfunction

    function void write(bus_item item);
      bus_item head;
      if (expected.size() == 0) begin
        errors++;
        return;
      end
      head = expected.pop_front();
      if (!head.compare(item)) errors++;
    endfunction
  endclass

  class bus_env extends tb_component;
    bus_driver drv;
    bus_scoreboard sb;

    function new(string name, tb_component parent);
      super.new(name, parent);
      drv = new("drv", this);
      sb = new("sb", this);
    endfunction

    virtual function string type_name();
      return "bus_env";
    endfunction

    virtual task run();
      drv.run();
    endtask
  endclass

endpackage

module tb_top;
  import tb_pkg::*;

  bus_env env;

  initial begin
    bus_item item;
    env = new("env", null);
    repeat (4) begin
      item = new();
      if (!item.randomize() with { kind != IDLE; }) $error("randomize failed");
      void'(env.drv.pending.put(item));
    end
    env.run();
    $display("sent %0d errors %0d", env.drv.sent, env.sb.errors);
  end
endmodule
