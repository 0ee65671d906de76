// A register-bus testbench: a transaction class with constraints, a generator, driver and
// monitor connected by mailboxes, an interface with clocking blocks, modports and its own
// protocol assertions, a scoreboard over an associative array, coverage of the traffic and a
// run with a watchdog.
package alx_pkg;
  typedef enum bit [1:0] { ALX_READ, ALX_WRITE, ALX_IDLE } alx_kind_e;

  class alx_txn;
    static int unsigned next_id;
    int unsigned id;
    rand alx_kind_e kind;
    rand bit [11:0] addr;
    rand bit [31:0] data;
    rand bit [3:0] strb;
    rand int unsigned gap;
    bit [31:0] rdata;

    constraint c_kind { kind dist { ALX_READ := 4, ALX_WRITE := 4, ALX_IDLE := 1 }; }
    constraint c_addr { addr[1:0] == 2'b00; addr inside {[12'h000:12'h0ff], [12'h800:12'h8ff]}; }
    constraint c_strb { kind == ALX_WRITE -> strb != 0; kind != ALX_WRITE -> strb == 0; }
    constraint c_gap { soft gap <= 3; gap < 10; }

    function new();
      id = next_id++;
    endfunction

    function void post_randomize();
      if (kind == ALX_IDLE) data = 0;
    endfunction

    function string convert2string();
      return $sformatf("#%0d %s a=%03h d=%08h s=%b", id, kind.name(), addr, data, strb);
    endfunction

    function alx_txn clone();
      alx_txn t = new this;
      t.id = next_id++;
      return t;
    endfunction
  endclass

  class alx_generator;
    mailbox #(alx_txn) out;
    int unsigned count;
    event done;
    function new(mailbox #(alx_txn) out, int unsigned count = 20);
      this.out = out;
      this.count = count;
    endfunction
    task run();
      alx_txn t;
      repeat (count) begin
        t = new();
        if (!t.randomize() with { addr < 12'h900; }) $error("randomize failed");
        out.put(t);
      end
      -> done;
    endtask
  endclass
endpackage

interface alx_if (input logic clk, input logic rst_n);
  logic        valid, ready, write;
  logic [11:0] addr;
  logic [31:0] wdata, rdata;
  logic [3:0]  strb;

  clocking drv_cb @(posedge clk);
    default input #1step output #1;
    output valid, write, addr, wdata, strb;
    input ready, rdata;
  endclocking

  clocking mon_cb @(posedge clk);
    input valid, ready, write, addr, wdata, rdata, strb;
  endclocking

  modport drv (clocking drv_cb, input rst_n);
  modport mon (clocking mon_cb, input rst_n);

  property p_hold;
    @(posedge clk) disable iff (!rst_n) valid && !ready |=> valid && $stable(addr) && $stable(write);
  endproperty
  property p_strb;
    @(posedge clk) disable iff (!rst_n) valid && write |-> strb != 0;
  endproperty
  a_hold : assert property (p_hold) else $error("request dropped before ready");
  a_strb : assert property (p_strb);
  c_back : cover property (@(posedge clk) valid && ready ##1 valid && ready);
endinterface

module alx_slave (alx_if.mon bus_mon, input logic clk, input logic rst_n,
                  input logic valid, write, input logic [11:0] addr, input logic [31:0] wdata,
                  input logic [3:0] strb, output logic ready, output logic [31:0] rdata);
  logic [31:0] regs [0:1023];
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      ready <= 1'b0;
      rdata <= '0;
    end else begin
      ready <= valid && !ready;
      if (valid && !ready) begin
        if (write) begin
          for (int b = 0; b < 4; b++) if (strb[b]) regs[addr[11:2]][8*b +: 8] <= wdata[8*b +: 8];
        end else rdata <= regs[addr[11:2]];
      end
    end
endmodule

module tb_s42_lite_bus_env;
  import alx_pkg::*;
  logic clk = 0, rst_n = 0;
  always #5 clk = ~clk;

  alx_if bus (clk, rst_n);
  alx_slave dut (bus, clk, rst_n, bus.valid, bus.write, bus.addr, bus.wdata, bus.strb, bus.ready, bus.rdata);

  mailbox #(alx_txn) gen2drv = new(4);
  mailbox #(alx_txn) mon2sb = new();
  bit [31:0] model [bit [11:0]];
  int unsigned errors, checked;
  int log_fd;

  covergroup cg_traffic with function sample(alx_txn t);
    option.per_instance = 1;
    cp_kind : coverpoint t.kind { ignore_bins idle = {ALX_IDLE}; }
    cp_addr : coverpoint t.addr {
      bins low[4] = {[12'h000:12'h0ff]};
      bins high = {[12'h800:12'h8ff]};
    }
    cp_strb : coverpoint t.strb iff (t.kind == ALX_WRITE) {
      bins full = {4'hf};
      bins partial = {[4'h1:4'he]};
    }
    x_kind_addr : cross cp_kind, cp_addr {
      ignore_bins high_reads = binsof(cp_kind) intersect {ALX_READ} && binsof(cp_addr.high);
    }
  endgroup
  cg_traffic cov = new();

  task automatic drive(virtual alx_if.drv vif);
    alx_txn t;
    forever begin
      gen2drv.get(t);
      if (t.kind == ALX_IDLE) begin
        repeat (t.gap + 1) @(vif.drv_cb);
        continue;
      end
      vif.drv_cb.valid <= 1'b1;
      vif.drv_cb.write <= t.kind == ALX_WRITE;
      vif.drv_cb.addr <= t.addr;
      vif.drv_cb.wdata <= t.data;
      vif.drv_cb.strb <= t.strb;
      @(vif.drv_cb iff vif.drv_cb.ready);
      vif.drv_cb.valid <= 1'b0;
      repeat (t.gap) @(vif.drv_cb);
    end
  endtask

  task automatic monitor(virtual alx_if.mon vif);
    alx_txn t;
    forever begin
      @(vif.mon_cb iff vif.mon_cb.valid && vif.mon_cb.ready);
      t = new();
      t.kind = vif.mon_cb.write ? ALX_WRITE : ALX_READ;
      t.addr = vif.mon_cb.addr;
      t.data = vif.mon_cb.wdata;
      t.strb = vif.mon_cb.strb;
      @(vif.mon_cb);
      t.rdata = vif.mon_cb.rdata;
      mon2sb.put(t);
    end
  endtask

  task automatic score();
    alx_txn t;
    bit [31:0] expect_v;
    forever begin
      mon2sb.get(t);
      cov.sample(t);
      checked++;
      if (t.kind == ALX_WRITE) begin
        expect_v = model.exists(t.addr) ? model[t.addr] : 32'h0;
        foreach (t.strb[b]) if (t.strb[b]) expect_v[8*b +: 8] = t.data[8*b +: 8];
        model[t.addr] = expect_v;
      end else if (model.exists(t.addr) && model[t.addr] !== t.rdata) begin
        errors++;
        $fdisplay(log_fd, "%t mismatch %s got %08h", $time, t.convert2string(), t.rdata);
      end
    end
  endtask

  initial begin
    alx_generator gen = new(gen2drv, 40);
    process workers [$];
    log_fd = $fopen("alx_run.log", "w");
    repeat (3) @(posedge clk);
    rst_n = 1;
    fork
      begin workers.push_back(process::self()); drive(bus); end
      begin workers.push_back(process::self()); monitor(bus); end
      begin workers.push_back(process::self()); score(); end
    join_none
    fork : run_or_timeout
      begin
        gen.run();
        wait (gen2drv.num() == 0);
        repeat (10) @(posedge clk);
      end
      begin
        #100us;
        $error("timeout after %0t", $time);
      end
    join_any
    disable run_or_timeout;
    foreach (workers[i]) if (workers[i].status() != process::FINISHED) workers[i].kill();
    $fdisplay(log_fd, "checked %0d errors %0d coverage %0.2f", checked, errors, cov.get_inst_coverage());
    $fclose(log_fd);
    if (errors) $fatal(1, "%0d errors", errors);
    $finish;
  end
endmodule
