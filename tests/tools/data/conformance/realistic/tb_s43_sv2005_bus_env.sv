// mode: sv2005
// A bench in the 2005 language: a program with a clocking block driving a simple bus, a
// transaction class with constraints and randc, a mailbox between generator and driver
// threads, a covergroup with transitions and a cross, assertions with local variables and
// sequence endpoints, expect in a task, and string reports built with $sformat.
interface s43_v5_bus (input bit clk);
  logic sel, wr;
  logic [7:0] addr, wdata, rdata;
  clocking cb @(posedge clk);
    default input #1 output #1;
    output sel, wr, addr, wdata;
    input rdata;
  endclocking
  modport tb (clocking cb);
endinterface

module s43_v5_mem (s43_v5_bus bus);
  logic [7:0] mem [0:255];
  always @(posedge bus.clk)
    if (bus.sel) begin
      if (bus.wr) mem[bus.addr] <= bus.wdata;
      bus.rdata <= mem[bus.addr];
    end
  sequence s_write;
    logic [7:0] a;
    @(posedge bus.clk) (bus.sel && bus.wr, a = bus.addr) ##1 (bus.sel && !bus.wr && bus.addr == a);
  endsequence
  property p_read_back;
    logic [7:0] a, d;
    @(posedge bus.clk) (bus.sel && bus.wr, a = bus.addr, d = bus.wdata) ##1 (bus.sel && !bus.wr && bus.addr == a)
      |=> bus.rdata == d;
  endproperty
  a_rb : assert property (p_read_back) else $error("read-back mismatch");
  c_wr : cover property (s_write);
endmodule

program s43_v5_test (s43_v5_bus.tb bus);
  class s43_v5_txn;
    rand bit wr;
    rand bit [7:0] addr, data;
    randc bit [2:0] slot;
    constraint c_addr { addr[7:3] == 5'h1F -> wr == 0; addr inside {[8'h00:8'h3F], [8'hF8:8'hFF]}; }
    constraint c_slot { slot != 3'd7; }
    function string show();
      string s;
      $sformat(s, "%s a=%02h d=%02h slot=%0d", wr ? "W" : "R", addr, data, slot);
      return s;
    endfunction
  endclass

  mailbox to_drv = new(4);
  int unsigned sent, checked;

  covergroup cg_bus @(bus.cb);
    cp_wr : coverpoint bus.cb.rdata[0];
    cp_addr : coverpoint bus.cb.rdata[7:6] { bins t[] = (0 => 1), (1 => 2), (2 => 3); bins any = default; }
    x_wa : cross cp_wr, cp_addr;
  endgroup
  cg_bus cov = new;

  task gen(int n);
    s43_v5_txn t;
    repeat (n) begin
      t = new;
      if (!t.randomize()) $display("randomize failed");
      to_drv.put(t);
    end
  endtask

  task drive();
    s43_v5_txn t;
    forever begin
      to_drv.get(t);
      bus.cb.sel <= 1'b1;
      bus.cb.wr <= t.wr;
      bus.cb.addr <= t.addr;
      bus.cb.wdata <= t.data;
      @(bus.cb);
      bus.cb.sel <= 1'b0;
      sent++;
      if (sent % 8 == 0) $display("%0d sent, last %s", sent, t.show());
    end
  endtask

  task check_idle();
    expect (@(bus.cb) ##[0:20] bus.cb.rdata !== 8'hxx) checked++;
    else $display("bus stayed unknown");
  endtask

  initial begin
    int seed;
    if (!std::randomize(seed) with { seed > 0; }) seed = 1;
    fork
      gen(32);
      drive();
      check_idle();
    join_any
    wait (to_drv.num() == 0);
    repeat (4) @(bus.cb);
    $display("sent %0d checked %0d", sent, checked);
  end
endprogram

module tb_s43_sv2005_bus_env;
  bit clk;
  always #5 clk = ~clk;
  s43_v5_bus bus (clk);
  s43_v5_mem mem (bus);
  s43_v5_test test (bus);
endmodule
