// A testbench harness whose agents hold virtual interface handles: interface ports copied
// into handles with and without the interface keyword, with a modport and with parameter
// values, handles passed to tasks and functions by value and by reference, a driver task
// using the clocking block through the handle and a program taking a modport port; handles
// compared with the instances they were set from (whole, as array elements, through a
// modport, a class member or a function result) and instances passed to handle formals.
interface vp6_bus_if #(parameter int W = 8) (input logic clk);
  logic         valid, ready;
  logic [W-1:0] data;
  clocking cb @(posedge clk);
    default input #1step output #1;
    output valid, data;
    input  ready;
  endclocking
  modport drv (clocking cb, input clk);
  modport mon (input valid, ready, data, clk);
endinterface

module vp6_driver (
  vp6_bus_if bus,
  input logic [7:0] first,
  input int count
);
  virtual vp6_bus_if vif = bus;
  task automatic send(input logic [7:0] value);
    vif.cb.valid <= 1'b1;
    vif.cb.data  <= value;
    @(vif.cb iff vif.cb.ready);
    vif.cb.valid <= 1'b0;
  endtask

  initial begin
    wait (vif != null);
    for (int i = 0; i < count; i++) send(first + 8'(i));
  end
endmodule

module vp6_monitor (
  vp6_bus_if.mon mon,
  output int seen
);
  virtual interface vp6_bus_if.mon mvif;
  function automatic bit handshake(virtual vp6_bus_if.mon h);
    return h.valid && h.ready;
  endfunction
  initial begin
    mvif = mon;
    seen = 0;
    forever begin
      @(posedge mvif.clk);
      if (handshake(mvif)) seen++;
    end
  end
endmodule

module vp6_wide_probe (
  vp6_bus_if wbus,
  output logic [15:0] last
);
  virtual vp6_bus_if #(16) wvif;
  initial wvif = wbus;
  always @(posedge wvif.clk) if (wvif.valid) last <= wvif.data;
endmodule

module vp6_handle_swap;
  task automatic swap(ref virtual vp6_bus_if a, ref virtual vp6_bus_if b);
    virtual vp6_bus_if t;
    t = a;
    a = b;
    b = t;
  endtask
endmodule

program automatic vp6_test (vp6_bus_if.drv dp, input logic done);
  virtual vp6_bus_if.drv dvif;
  initial begin
    dvif = dp;
    dvif.cb.valid <= 1'b0;
    repeat (4) @(dvif.cb);
    wait (done);
    $display("test finished at %0t", $time);
  end
endprogram

module vp6_tb;
  logic clk = 1'b0;
  int   seen;
  logic [15:0] last;
  always #5 clk = ~clk;

  vp6_bus_if #(8)  bus  (.clk);
  vp6_bus_if #(16) wbus (.clk);

  virtual vp6_bus_if        h1, h2;
  virtual vp6_bus_if.mon    hm;
  virtual vp6_bus_if #(16)  hw;

  initial begin
    h1 = bus;
    h2 = bus;
    hm = bus;
    hw = wbus;
  end

  assign bus.ready = 1'b1;
  assign wbus.valid = 1'b0;
  assign wbus.data = '0;

  vp6_driver      u_drv  (.bus, .first(8'h10), .count(3));
  vp6_monitor     u_mon  (.mon(bus.mon), .seen);
  vp6_wide_probe  u_wide (.wbus, .last);
  vp6_handle_swap u_sw   ();
  vp6_test        u_test (.dp(bus.drv), .done(seen == 3));

  initial begin
    #20 u_sw.swap(h1, h2);
    if (hw == null || hm == null) $error("handles not set");
  end
endmodule

class vp6_agent;
  virtual vp6_bus_if vif;
  function new(virtual vp6_bus_if v); vif = v; endfunction
  function virtual vp6_bus_if handle(); return vif; endfunction
endclass

module vp6_handle_checks;
  logic clk = 1'b0;
  bit   use_second;
  vp6_bus_if lane [2] (.clk);
  vp6_bus_if spare (.clk);
  virtual vp6_bus_if        cur;
  virtual vp6_bus_if        pool [2];
  virtual vp6_bus_if.mon    watch;
  vp6_agent                 agent;

  function automatic bit is_spare(virtual vp6_bus_if v);
    return v == spare;
  endfunction
  task automatic attach(virtual vp6_bus_if v);
    cur = v;
  endtask
  function automatic virtual vp6_bus_if chosen();
    return cur;
  endfunction

  initial begin
    cur = use_second ? lane[1] : lane[0];
    pool[0] = lane[0];
    pool[1] = use_second ? spare : lane[1];
    watch = spare;
    agent = new(lane[0]);
    attach(spare);
    attach(lane[1]);
    if (cur == lane[1] && lane[0] != cur) $display("on lane 1");
    if (cur === spare || spare !== pool[1]) $display("spare in use");
    if (pool[0] == lane[0] && pool[1] != spare) $display("lanes in order");
    if (watch == spare) $display("watching the spare");
    if (agent.vif == lane[0] && lane[1] != agent.vif) $display("agent on lane 0");
    if (agent.handle() == lane[0] || chosen() != spare) $display("handles agree");
    if (is_spare(spare) && !is_spare(lane[0])) $display("spare found");
    wait (cur != null);
  end
endmodule
