// A class-based bench for a FIFO: a parameterised transaction with constraints and a
// covergroup, a generator and a driver joined by a mailbox, a scoreboard with a queue of
// expected values, a virtual interface of a modport, and a DUT with a parameterised type.
interface zr_fb_if #(parameter type T = logic [7:0]) (input logic clk);
  T din, dout;
  logic push, pop, empty;
  modport drv (output din, push, pop, input dout, empty, clk);
endinterface

module zr_fb_fifo #(parameter type T = logic [7:0], parameter int DEPTH = 4) (zr_fb_if b);
  T mem [$:DEPTH];
  always_ff @(posedge b.clk) begin
    if (b.push) mem.push_back(b.din);
    if (b.pop && mem.size() > 0) b.dout <= mem.pop_front();
  end
  assign b.empty = mem.size() == 0;
endmodule

class zr_fb_txn #(type T = logic [7:0]);
  rand T data;
  rand bit do_pop;
  constraint c_pop { do_pop dist { 1 := 1, 0 := 3 }; }
  covergroup cg;
    coverpoint do_pop;
  endgroup
  function new(); cg = new; endfunction
endclass

class zr_fb_env;
  typedef zr_fb_txn #(logic [7:0]) txn_t;
  virtual zr_fb_if #(logic [7:0]).drv vif;
  mailbox #(txn_t) box = new;
  logic [7:0] expect_q [$];
  int errors;
  task gen(int n);
    repeat (n) begin
      txn_t t = new;
      void'(t.randomize());
      t.cg.sample();
      box.put(t);
    end
  endtask
  task drive(int n);
    txn_t t;
    repeat (n) begin
      box.get(t);
      @(negedge vif.clk);
      vif.din = t.data;
      vif.push = 1'b1;
      vif.pop = t.do_pop && expect_q.size() > 0;
      expect_q.push_back(t.data);
      @(negedge vif.clk) vif.push = 1'b0;
      if (vif.pop && vif.dout !== expect_q.pop_front()) errors++;
    end
  endtask
endclass

module zr_fb_bench;
  logic clk = 0;
  zr_fb_if #(logic [7:0]) bus (clk);
  zr_fb_fifo #(.DEPTH(8)) dut (bus);
  zr_fb_env env = new;
  always #5 clk = ~clk;
  initial begin
    env.vif = bus;
    fork env.gen(10); env.drive(10); join
    $display("errors %0d", env.errors);
    $finish;
  end
endmodule
