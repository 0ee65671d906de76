// Object utilities of a home-grown verification kit written with macros: reporting macros
// carrying the file and line, field macros that paste names into accessors, a type-name macro
// built by stringification, checks with default macro arguments, escaped identifiers for
// generated names, deferred and final immediate assertions in class methods and functions,
// and an agent on a parameterised interface that exports tasks through its modports and
// declares a fork-join task every device provides.
`define MOU_REPORT(SEV, ID, MSG) \
  $display("%s %s(%0d) [%s] %s", SEV, `__FILE__, `__LINE__, ID, MSG);
`define MOU_INFO(ID, MSG) `MOU_REPORT("INFO", ID, MSG)
`define MOU_FIELD(T, NAME, DFLT = 0) \
  protected T m_``NAME = DFLT; \
  function T get_``NAME(); return m_``NAME; endfunction \
  function void set_``NAME(T value); m_``NAME = value; endfunction
`define MOU_STR(x) `"x`"
`define MOU_OBJECT(C) \
  typedef C this_type_t; \
  static function string type_name(); return `MOU_STR(C); endfunction \
  virtual function string get_type_name(); return type_name(); endfunction
`define MOU_CHECK(COND, MSG = "check failed") \
  if (!(COND)) `MOU_REPORT("ERROR", "CHECK", MSG)

interface mou_bus #(parameter int W = 8) (input logic clk);
  logic [W-1:0] data;
  logic         valid;
  extern task automatic send(input logic [W-1:0] value);
  extern forkjoin task ping(input int unsigned id);
  modport host (output data, valid, import send);
  modport dev (input data, valid, clk, export send, export ping);
  clocking cb @(posedge clk);
    inout data;
    input valid;
  endclocking
endinterface

module mou_device #(parameter int unsigned ID = 0) (mou_bus.dev bus);
  task bus.send(input logic [7:0] value);
    @(posedge bus.clk);
    `MOU_INFO("DEV", $sformatf("device %0d got %h", ID, value))
  endtask
  task bus.ping(input int unsigned id);
    if (id == ID) `MOU_INFO("DEV", "ping")
  endtask
endmodule

module mou_idle_driver (interface port);
  initial port.valid = 1'b0;
endmodule

package mou_pkg;
  virtual class mou_object;
    pure virtual function string get_type_name();
    virtual function string convert2string();
      return get_type_name();
    endfunction
  endclass

  class \mou.packet extends mou_object;
    `MOU_OBJECT(\mou.packet )
    `MOU_FIELD(int, length, 4)
    `MOU_FIELD(string, label, "none")
    rand bit [7:0] \payload[0] ;

    function void check();
      a_len: assert #0 (m_length >= 0) else $error("negative length %0d", m_length);
      a_final: assert final (m_length < 1024);
      c_short: cover #0 (m_length == 1) $display("one-byte packet");
      m_named: assume final (m_label != "") else $warning("unlabelled packet");
      `MOU_CHECK(m_length > 0)
      `MOU_CHECK(m_label != "bad", "bad label")
    endfunction

    virtual function string convert2string();
      return $sformatf("%s len=%0d label=%s", super.convert2string(), m_length, m_label);
    endfunction
  endclass

  class mou_agent #(int W = 8);
    virtual mou_bus #(W) vif;
    virtual mou_bus #(W).host host_vif;

    covergroup cg_data @(posedge vif.clk);
      coverpoint vif.data;
    endgroup

    function new(virtual mou_bus #(W) bus);
      vif = bus;
      host_vif = bus;
      cg_data = new;
    endfunction

    task run(int unsigned beats);
      repeat (beats) begin
        fork
          begin
            vif.cb.data <= '1;
            @(vif.cb);
          end
          wait (vif.valid);
        join_any
        host_vif.send(8'h5A);
      end
      wait fork;
      expect (@(posedge vif.clk) vif.valid ##1 !vif.valid)
        else `MOU_INFO("AGENT", "no single-cycle valid")
    endtask
  endclass
endpackage

module tb_macro_obj_utils;
  import mou_pkg::*;

  logic clk = 0;
  always #5 clk = ~clk;

  mou_bus #(8) bus (clk);
  mou_device #(.ID(1)) u_dev (bus.dev);
  mou_idle_driver u_idle (bus);

  function automatic bit sane(logic [7:0] value);
    a_known: assert #0 (!$isunknown(value));
    return value != 8'hFF;
  endfunction

  a_item: assert final (sane(bus.data) || !bus.valid);

  initial begin
    \mou.packet p;
    mou_agent #(8) agent;
    p = new;
    p.set_length(3);
    p.set_label("first");
    p.check();
    `MOU_INFO("TB", p.convert2string())
    $display("%s %s", \mou.packet ::type_name(), p.get_type_name());
    agent = new(bus);
    agent.run(4);
    bus.ping(1);
    $finish;
  end
endmodule
