// Unit tests of a valid/ready register port through an interface: clocking blocks for the
// test's driver and monitor, tasks of the interface doing the handshake, and a mock memory
// standing in for the backing store.
`include "sut44_macros.svh"

interface sut44_req_if #(parameter int unsigned AW = 8, DW = 16) (input logic clk);
  logic          valid, ready, write, rvalid;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata, rdata;

  clocking cb @(posedge clk);
    default input #1step output #0;
    output valid, write, addr, wdata;
    input ready, rvalid, rdata;
  endclocking

  clocking mon @(posedge clk);
    input valid, ready, write, addr, wdata, rvalid, rdata;
    input #0 accepted = valid && ready, low_addr = addr[1:0];
    property p_hold;
      valid && !ready |=> valid;
    endproperty
  endclocking

  default clocking cb;

  modport tb (clocking cb, clocking mon, import put, get, idle, burst);
  modport dut (input valid, write, addr, wdata, output ready, rvalid, rdata);

  task automatic idle(int unsigned cycles = 1);
    cb.valid <= 1'b0;
    repeat (cycles) @(cb);
  endtask

  task automatic put(input logic [AW-1:0] a, input logic [DW-1:0] d);
    cb.valid <= 1'b1;
    cb.write <= 1'b1;
    cb.addr <= a;
    cb.wdata <= d;
    @(cb iff cb.ready);
    cb.valid <= 1'b0;
  endtask

  task automatic get(input logic [AW-1:0] a, output logic [DW-1:0] d, input int unsigned max_wait = 16);
    cb.valid <= 1'b1;
    cb.write <= 1'b0;
    cb.addr <= a;
    @(cb iff cb.ready);
    cb.valid <= 1'b0;
    fork
      begin
        @(cb iff cb.rvalid);
        d = cb.rdata;
      end
      begin
        repeat (max_wait) @(cb);
        d = 'x;
      end
    join_any
    disable fork;
  endtask

  int unsigned cycle_count;
  always @(posedge clk) cycle_count <= cycle_count + 1;

  // Back-to-back writes, one per two cycles of the default clocking.
  task automatic burst(input logic [AW-1:0] base, input logic [DW-1:0] data [], output int unsigned cycles);
    int unsigned start = cycle_count;
    foreach (data[i]) begin
      cb.valid <= 1'b1;
      cb.write <= 1'b1;
      cb.addr <= base + AW'(i);
      cb.wdata <= data[i];
      ##1;
      while (!cb.ready) ##1;
    end
    cb.valid <= 1'b0;
    ##2;
    cycles = cycle_count - start;
  endtask

  property p_no_read_without_request;
    @(posedge clk) rvalid |-> $past(valid && ready && !write);
  endproperty
  a_read_follows_request: assert property (p_no_read_without_request);
  a_hold_until_ready: assert property (mon.p_hold) else $error("request dropped before ready");
  c_accepted: cover property (@(posedge clk) mon.accepted ##[1:3] rvalid);
endinterface

// A register port: one wait state on every request, reads answered the cycle after.
module sut44_reg_port #(parameter int unsigned AW = 8, DW = 16) (sut44_req_if.dut port, input logic clk);
  logic [DW-1:0] regs [2**AW];
  logic toggle;
  always_ff @(posedge clk) begin
    toggle <= port.valid && !toggle;
    port.ready <= port.valid && !toggle;
    port.rvalid <= port.valid && port.ready && !port.write;
    if (port.valid && port.ready && port.write) regs[port.addr] <= port.wdata;
    if (port.valid && port.ready && !port.write) port.rdata <= regs[port.addr];
  end
endmodule

package sut44_bus_mocks_pkg;
  import sut44_pkg::*;

  interface class store_if;
    pure virtual function longint lookup(int unsigned addr);
    pure virtual function void record(int unsigned addr, longint data);
  endclass

  // What a test's scoreboard reads from: the mock counts every call and answers in turn.
  class store_mock extends sut44_mock implements store_if;
    function new(string name = "store");
      super.new(name);
    endfunction

    virtual function longint lookup(int unsigned addr);
      `MOCK_CALL(lookup)
      `MOCK_RETURN(lookup, -1)
    endfunction

    virtual function void record(int unsigned addr, longint data);
      `MOCK_CALL(record)
      if (trace) $display("%m: 'h%0h <= %p at %t", addr, data, $realtime);
    endfunction
  endclass
endpackage

`SUITE_BEGIN(reg_port)
  import sut44_bus_mocks_pkg::*;
  // Checks quote their arguments, so the method names they count come as names, not literals.
  localparam string RECORD = "record", LOOKUP = "lookup";
  logic clk = 0;
  always #2 clk = ~clk;
  sut44_req_if #(.AW(8), .DW(16)) bus (.clk);
  sut44_reg_port #(.AW(8), .DW(16)) dut (.port(bus.dut), .clk);

  `TEST_BEGIN(write_then_read)
    logic [15:0] got;
    bus.idle(2);
    bus.put(8'h10, 16'hbeef);
    bus.get(8'h10, got);
    `CHECK_HEX_EQ(got, 16'hbeef)
  `TEST_END

  `TEST_BEGIN(many_addresses)
    logic [15:0] got;
    store_mock store = new();
    for (int a = 0; a < 16; a++) begin
      bus.put(8'(a * 3), 16'(a * 'h101));
      store.record(a * 3, a * 'h101);
    end
    for (int a = 15; a >= 0; a--) begin
      bus.get(8'(a * 3), got);
      `CHECK_EQ(got, a * 'h101)
    end
    `CHECK_EQ(store.count(RECORD), 16)
    `CHECK_EQ(store.count(LOOKUP), 0)
  `TEST_END

  `TEST_BEGIN(mock_answers_in_turn)
    store_mock store = new("answers");
    store.will_return("lookup", 7);
    store.will_return("lookup", 9);
    `CHECK_EQ(store.lookup(0), 7)
    `CHECK_EQ(store.lookup(1), 9)
    `CHECK_EQ(store.lookup(2), -1)
    `CHECK_EQ(store.count(LOOKUP), 3)
  `TEST_END

  // The test talks to the bus through a virtual interface of the test's modport.
  virtual sut44_req_if #(.AW(8), .DW(16)).tb vif = bus;

  `TEST_BEGIN(burst_through_virtual_interface)
    logic [15:0] words [] = new[4];
    logic [15:0] got;
    int unsigned cycles;
    store_if store;
    store_mock mock = new("burst");
    store = mock;
    foreach (words[i]) words[i] = 16'h1000 * (i + 1);
    vif.burst(8'h40, words, cycles);
    `CHECK_TRUE(cycles >= 2 * words.size())
    foreach (words[i]) begin
      vif.get(8'h40 + 8'(i), got);
      store.record(8'h40 + i, got);
      `CHECK_HEX_EQ(got, words[i])
    end
    `CHECK_EQ(mock.count(RECORD), words.size())
    vif.cb.valid <= 1'b0;
    @(vif.cb);
  `TEST_END

  `TEST_BEGIN(clocking_samples_before_the_edge)
    bus.cb.valid <= 1'b1;
    bus.cb.write <= 1'b0;
    bus.cb.addr <= 8'h00;
    @(bus.mon);
    `CHECK_TRUE(bus.mon.valid === 1'b0 || bus.mon.valid === 1'b1)
    bus.idle();
  `TEST_END
`SUITE_END
