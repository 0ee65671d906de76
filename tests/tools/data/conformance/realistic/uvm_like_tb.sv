// A layered testbench without a library: transactions with constraints, a generator, driver and
// monitor talking through mailboxes, a scoreboard with a covergroup, a virtual interface,
// properties with local variables, and a checker bound into the design.
interface rl_bus_if (input logic clk);
  logic        rst_n;
  logic        req, gnt;
  logic [7:0]  addr;
  logic [31:0] wdata, rdata;
  logic        we;

  clocking drv_cb @(posedge clk);
    default input #1step output #1;
    output req, addr, wdata, we;
    input gnt, rdata;
  endclocking
  clocking mon_cb @(posedge clk);
    input req, gnt, addr, wdata, rdata, we;
  endclocking
  modport drv (clocking drv_cb, output rst_n);
  modport mon (clocking mon_cb);
endinterface

module rl_bus_mem (rl_bus_if bus);
  logic [31:0] mem [256];
  always_ff @(posedge bus.clk) begin
    bus.gnt <= bus.req && !bus.gnt;
    if (bus.req && !bus.gnt) begin
      if (bus.we) mem[bus.addr] <= bus.wdata;
      bus.rdata <= mem[bus.addr];
    end
  end
endmodule

package rl_tb_pkg;
  typedef enum {READ, WRITE} kind_e;

  class rl_txn;
    static int unsigned next_id;
    int unsigned id;
    rand kind_e kind;
    rand bit [7:0] addr;
    rand bit [31:0] data;
    rand int unsigned gap;

    constraint c_gap { gap inside {[0:3]}; gap dist { 0 := 6, [1:3] :/ 4 }; }
    constraint c_addr { kind == WRITE -> addr[1:0] == 2'b00; solve kind before addr; }
    constraint c_soft { soft data != 0; }

    function new();
      id = next_id++;
    endfunction

    virtual function string convert2string();
      return $sformatf("#%0d %s @%02h %08h", id, kind.name(), addr, data);
    endfunction

    function void post_randomize();
      if (kind == READ) data = '0;
    endfunction
  endclass

  class rl_burst_txn extends rl_txn;
    rand bit [7:0] addrs [];
    constraint c_len { addrs.size() inside {[1:4]}; foreach (addrs[i]) addrs[i] == addr + i; }
    function string convert2string();
      return {super.convert2string(), $sformatf(" x%0d", addrs.size())};
    endfunction
  endclass

  typedef mailbox #(rl_txn) txn_mbx_t;

  virtual class rl_component;
    protected string name;
    function new(string name);
      this.name = name;
    endfunction
    pure virtual task run();
  endclass

  class rl_generator extends rl_component;
    txn_mbx_t out;
    int count;
    function new(string name, txn_mbx_t out, int count = 10);
      super.new(name);
      this.out = out;
      this.count = count;
    endfunction
    task run();
      rl_txn t;
      repeat (count) begin
        t = new();
        if (!t.randomize() with { kind dist { WRITE := 3, READ := 1 }; })
          $fatal(1, "%s: randomize failed", name);
        out.put(t);
      end
    endtask
  endclass

  class rl_driver extends rl_component;
    virtual rl_bus_if.drv vif;
    txn_mbx_t in;
    function new(string name, virtual rl_bus_if.drv vif, txn_mbx_t in);
      super.new(name);
      this.vif = vif;
      this.in = in;
    endfunction
    task run();
      rl_txn t;
      forever begin
        in.get(t);
        repeat (t.gap) @(vif.drv_cb);
        vif.drv_cb.req <= 1'b1;
        vif.drv_cb.addr <= t.addr;
        vif.drv_cb.wdata <= t.data;
        vif.drv_cb.we <= t.kind == WRITE;
        @(vif.drv_cb iff vif.drv_cb.gnt);
        vif.drv_cb.req <= 1'b0;
      end
    endtask
  endclass

  class rl_scoreboard extends rl_component;
    virtual rl_bus_if.mon vif;
    bit [31:0] model [bit [7:0]];
    int errors;
    kind_e last_kind;
    bit [7:0] last_addr;

    covergroup cg;
      option.per_instance = 1;
      cp_kind : coverpoint last_kind;
      cp_addr : coverpoint last_addr { bins low = {[0:63]}; bins high = {[192:255]}; bins mid[2] = default; }
      x_kind_addr : cross cp_kind, cp_addr;
    endgroup

    function new(string name, virtual rl_bus_if.mon vif);
      super.new(name);
      this.vif = vif;
      cg = new();
    endfunction

    task run();
      forever begin
        @(vif.mon_cb);
        if (vif.mon_cb.req && vif.mon_cb.gnt) begin
          last_kind = vif.mon_cb.we ? WRITE : READ;
          last_addr = vif.mon_cb.addr;
          cg.sample();
          if (vif.mon_cb.we) model[vif.mon_cb.addr] = vif.mon_cb.wdata;
          else if (model.exists(vif.mon_cb.addr) && model[vif.mon_cb.addr] !== vif.mon_cb.rdata) errors++;
        end
      end
    endtask
  endclass
endpackage

checker rl_req_gnt_checker (logic clk, logic rst_n, logic req, logic gnt, logic [7:0] addr);
  default clocking @(posedge clk); endclocking
  default disable iff (!rst_n);
  property p_addr_stable;
    logic [7:0] a;
    (req && !gnt, a = addr) |=> (addr == a) throughout gnt [->1];
  endproperty
  a_addr_stable: assert property (p_addr_stable);
  c_back_to_back: cover property (req ##1 gnt ##1 req ##1 gnt);
endchecker

module rl_tb_top;
  import rl_tb_pkg::*;
  logic clk = 0;
  always #5 clk = ~clk;

  rl_bus_if bus (clk);
  rl_bus_mem dut (.bus(bus));

  property p_gnt_within(int n);
    int unsigned k;
    @(posedge clk) ($rose(bus.req), k = 0) ##0 (!bus.gnt, k++) [*0:$] ##1 bus.gnt ##0 (k <= n);
  endproperty
  a_gnt_within: assert property (p_gnt_within(4));

  sequence s_write(a);
    bus.req && bus.we && bus.addr == a;
  endsequence
  c_write_zero: cover property (@(posedge clk) s_write(8'h00));

  txn_mbx_t gen2drv = new(4);
  rl_generator gen;
  rl_driver drv;
  rl_scoreboard sb;

  initial begin
    bus.rst_n = 1'b0;
    bus.req = 1'b0;
    #20 bus.rst_n = 1'b1;
    gen = new("gen", gen2drv, 20);
    drv = new("drv", bus.drv, gen2drv);
    sb = new("sb", bus.mon);
    fork
      gen.run();
      drv.run();
      sb.run();
    join_any
    fork : wait_drain
      wait (gen2drv.num() == 0);
      #10000 $display("timeout");
    join_any
    disable wait_drain;
    #100;
    if (sb.errors != 0) $error("%0d mismatches", sb.errors);
    $display("coverage %0.2f%%", sb.cg.get_inst_coverage());
    $finish;
  end
endmodule

bind rl_bus_mem rl_req_gnt_checker u_chk (.clk(bus.clk), .rst_n(bus.rst_n), .req(bus.req), .gnt(bus.gnt), .addr(bus.addr));
