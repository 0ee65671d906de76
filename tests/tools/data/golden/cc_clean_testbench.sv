// A layered testbench: virtual interfaces with clocking blocks and modports, mailboxes,
// semaphores, fork/join, randomize with constraints, covergroups with a cross: silent.
interface bus_if #(parameter int W = 8) (input logic clk);
  logic          valid, ready;
  logic [W-1:0]  data;
  clocking drv_cb @(posedge clk);
    default input #1 output #2;
    output valid, data;
    input  ready;
  endclocking
  clocking mon_cb @(posedge clk);
    input valid, ready, data;
  endclocking
  modport drv(clocking drv_cb, input clk);
  modport mon(clocking mon_cb, input clk);
  modport dut(input valid, data, clk, output ready);
endinterface

package tb_pkg;
  typedef enum {READ, WRITE} kind_e;

  virtual class object_base;
    string name;
    function new(string name = "");
      this.name = name;
    endfunction
    pure virtual function string type_name();
    virtual function string convert2string();
      return $sformatf("%s(%s)", type_name(), name);
    endfunction
  endclass

  class item extends object_base;
    rand bit [7:0] data;
    rand kind_e    kind;
    rand int unsigned delay;
    constraint c_delay { delay inside {[0:5]}; }
    constraint c_data  { kind == WRITE -> data != 0; soft delay < 3; }
    function new(string name = "item");
      super.new(name);
    endfunction
    virtual function string type_name();
      return "item";
    endfunction
    virtual function string convert2string();
      return $sformatf("%s data=%0h", super.convert2string(), data);
    endfunction
  endclass

  class fifo #(type T = int, int DEPTH = 4);
    local T q[$];
    function void push(T t);
      if (q.size() < DEPTH) q.push_back(t);
    endfunction
    function T pop();
      return q.pop_front();
    endfunction
    function int size();
      return q.size();
    endfunction
  endclass

  class driver;
    virtual bus_if.drv vif;
    mailbox #(item) inbox;
    semaphore lock;
    int sent;
    function new(virtual bus_if.drv vif, mailbox #(item) inbox);
      this.vif = vif;
      this.inbox = inbox;
      lock = new(1);
    endfunction
    task run();
      item it;
      forever begin
        inbox.get(it);
        lock.get(1);
        repeat (it.delay) @(vif.drv_cb);
        vif.drv_cb.valid <= 1'b1;
        vif.drv_cb.data  <= it.data;
        @(vif.drv_cb);
        while (!vif.drv_cb.ready) @(vif.drv_cb);
        vif.drv_cb.valid <= 1'b0;
        sent++;
        lock.put(1);
      end
    endtask
  endclass

  class coverage;
    item it;
    covergroup cg;
      cp_kind: coverpoint it.kind;
      cp_data: coverpoint it.data {
        bins low  = {[0:15]};
        bins high = {[16:255]};
        option.weight = 2;
      }
      kxd: cross cp_kind, cp_data;
      option.per_instance = 1;
    endgroup
    function new();
      cg = new();
    endfunction
    function void sample(item t);
      it = t;
      cg.sample();
    endfunction
  endclass

  class generator;
    mailbox #(item) outbox;
    int count = 10;
    function new(mailbox #(item) outbox);
      this.outbox = outbox;
    endfunction
    task run();
      item it;
      repeat (count) begin
        it = new();
        if (!it.randomize() with { delay < 4; kind == WRITE; })
          $error("randomize failed");
        outbox.put(it);
      end
    endtask
  endclass
endpackage

module tb;
  import tb_pkg::*;
  logic clk = 0;
  always #5 clk = ~clk;
  bus_if #(8) bus(clk);
  mailbox #(item) mb = new();
  fifo #(item, 8) pending;
  driver drv;
  generator gen;
  coverage cov;
  assign bus.ready = bus.valid;
  initial begin
    pending = new();
    drv = new(bus, mb);
    gen = new(mb);
    cov = new();
    fork
      drv.run();
      gen.run();
    join_none
    fork : watchdog
      begin
        #1000;
        $display("timeout");
      end
      wait (drv.sent == gen.count);
    join_any
    disable watchdog;
    $finish;
  end
endmodule
