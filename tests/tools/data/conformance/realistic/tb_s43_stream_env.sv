// A class-based bench for a valid/ready stream FIFO: an interface with clocking blocks and
// modports, transactions with constraints, a generator, driver and monitor joined by typed
// mailboxes, a scoreboard against a DPI reference, coverage sampled from the monitor, an
// assertion checker on the interface, and a test with a watchdog built from process handles.
interface s43_stream_if #(parameter int W = 8) (input logic clk, input logic rst_n);
  logic valid, ready;
  logic [W-1:0] data;
  logic last;

  clocking drv_cb @(posedge clk);
    default input #1step output #1;
    output valid, data, last;
    input ready;
  endclocking

  clocking mon_cb @(posedge clk);
    default input #1step;
    input valid, ready, data, last;
  endclocking

  modport drv (clocking drv_cb, input clk, rst_n);
  modport mon (clocking mon_cb, input clk, rst_n);
  modport dut (input valid, data, last, clk, rst_n, output ready);

  property p_hold_until_ready;
    @(posedge clk) disable iff (!rst_n) valid && !ready |=> valid && $stable(data) && $stable(last);
  endproperty
  a_hold : assert property (p_hold_until_ready) else $error("stream: data changed while stalled");
  c_burst : cover property (@(posedge clk) disable iff (!rst_n) (valid && ready) [*4] ##1 last);
endinterface

module s43_stream_fifo #(parameter int W = 8, parameter int DEPTH = 4) (s43_stream_if.dut in_if,
                                                                          output logic [W-1:0] q,
                                                                          output logic q_valid);
  logic [W-1:0] mem [DEPTH];
  logic [$clog2(DEPTH):0] count;
  assign in_if.ready = count < DEPTH;
  always_ff @(posedge in_if.clk or negedge in_if.rst_n)
    if (!in_if.rst_n) begin
      count <= '0;
      q_valid <= 1'b0;
    end else begin
      q_valid <= in_if.valid && in_if.ready;
      if (in_if.valid && in_if.ready) begin
        mem[count[$clog2(DEPTH)-1:0]] <= in_if.data;
        q <= in_if.data;
      end
    end
endmodule

package s43_stream_pkg;
  import "DPI-C" context function int s43_ref_checksum(input byte unsigned data [], input int n);

  typedef enum bit [1:0] {SHORT, MEDIUM, LONG} burst_kind_e;

  class s43_txn;
    rand burst_kind_e kind;
    rand byte unsigned payload [];
    rand int unsigned gap;
    static int unsigned made;
    int unsigned id;

    constraint c_kind { kind dist { SHORT := 3, MEDIUM := 2, LONG := 1 }; }
    constraint c_len {
      solve kind before payload;
      kind == SHORT -> payload.size() inside {[1:4]};
      kind == MEDIUM -> payload.size() inside {[5:16]};
      kind == LONG -> payload.size() inside {[17:64]};
    }
    constraint c_gap { soft gap < 3; gap <= 8; }
    constraint c_data { foreach (payload[i]) i > 0 -> payload[i] != payload[i - 1]; }

    function new();
      id = made++;
    endfunction

    function void post_randomize();
      if (payload.size() == 0) $error("empty burst");
    endfunction

    virtual function string convert2string();
      return $sformatf("txn#%0d %s len=%0d gap=%0d", id, kind.name(), payload.size(), gap);
    endfunction

    function s43_txn copy();
      copy = new this;
    endfunction
  endclass

  class s43_generator;
    mailbox #(s43_txn) out, ref_out;
    int unsigned count;
    function new(mailbox #(s43_txn) out, mailbox #(s43_txn) ref_out, int unsigned count = 10);
      this.out = out;
      this.ref_out = ref_out;
      this.count = count;
    endfunction
    task run();
      repeat (count) begin
        s43_txn t = new;
        if (!t.randomize() with { gap inside {[0:2]}; }) $fatal(1, "randomize failed");
        out.put(t);
        ref_out.put(t.copy());
      end
    endtask
  endclass

  class s43_driver;
    virtual s43_stream_if.drv vif;
    mailbox #(s43_txn) in;
    function new(virtual s43_stream_if.drv vif, mailbox #(s43_txn) in);
      this.vif = vif;
      this.in = in;
    endfunction
    task drive_one(s43_txn t);
      foreach (t.payload[i]) begin
        vif.drv_cb.valid <= 1'b1;
        vif.drv_cb.data <= t.payload[i];
        vif.drv_cb.last <= i == t.payload.size() - 1;
        @(vif.drv_cb iff vif.drv_cb.ready);
      end
      vif.drv_cb.valid <= 1'b0;
      repeat (t.gap) @(vif.drv_cb);
    endtask
    task run();
      s43_txn t;
      forever begin
        in.get(t);
        drive_one(t);
      end
    endtask
  endclass

  class s43_monitor;
    virtual s43_stream_if.mon vif;
    mailbox #(s43_txn) seen;
    byte unsigned bytes [$];
    covergroup cg_burst with function sample(int unsigned len, bit stalled);
      option.per_instance = 1;
      cp_len : coverpoint len { bins one = {1}; bins few = {[2:4]}; bins many[3] = {[5:64]}; }
      cp_stall : coverpoint stalled;
      x_len_stall : cross cp_len, cp_stall { ignore_bins one_stalled = binsof(cp_len.one) && binsof(cp_stall) intersect {1}; }
    endgroup
    function new(virtual s43_stream_if.mon vif, mailbox #(s43_txn) seen);
      this.vif = vif;
      this.seen = seen;
      cg_burst = new;
    endfunction
    task run();
      bit stalled;
      forever begin
        @(vif.mon_cb);
        if (vif.mon_cb.valid && !vif.mon_cb.ready) stalled = 1;
        if (vif.mon_cb.valid && vif.mon_cb.ready) begin
          bytes.push_back(vif.mon_cb.data);
          if (vif.mon_cb.last) begin
            s43_txn t = new;
            t.payload = new [bytes.size()];
            foreach (bytes[i]) t.payload[i] = bytes[i];
            cg_burst.sample(bytes.size(), stalled);
            bytes.delete();
            stalled = 0;
            seen.put(t);
          end
        end
      end
    endtask
  endclass

  class s43_scoreboard;
    mailbox #(s43_txn) expected, actual;
    int unsigned matched, mismatched;
    semaphore lock = new(1);
    function new(mailbox #(s43_txn) expected, mailbox #(s43_txn) actual);
      this.expected = expected;
      this.actual = actual;
    endfunction
    task run();
      s43_txn e, a;
      forever begin
        actual.get(a);
        expected.get(e);
        lock.get();
        if (s43_ref_checksum(a.payload, a.payload.size()) == s43_ref_checksum(e.payload, e.payload.size()))
          matched++;
        else begin
          mismatched++;
          $error("mismatch: %s against %s", a.convert2string(), e.convert2string());
        end
        lock.put();
      end
    endtask
  endclass
endpackage

module tb_s43_stream_env;
  import s43_stream_pkg::*;
  logic clk = 0, rst_n = 0;
  logic [7:0] q;
  logic q_valid;
  always #5 clk = ~clk;

  s43_stream_if #(8) sif (clk, rst_n);
  s43_stream_fifo #(.W(8), .DEPTH(4)) dut (.in_if(sif.dut), .q, .q_valid);

  mailbox #(s43_txn) gen2drv = new(2);
  mailbox #(s43_txn) mon2sb = new;
  mailbox #(s43_txn) exp2sb = new;

  s43_generator gen;
  s43_driver drv;
  s43_monitor mon;
  s43_scoreboard sb;
  process workers [$];

  task automatic start_worker(string name, int which);
    fork
      begin
        workers.push_back(process::self());
        case (which)
          0: drv.run();
          1: mon.run();
          default: sb.run();
        endcase
      end
    join_none
  endtask

  initial begin : main
    int unsigned n = 12;
    void'($value$plusargs("bursts=%d", n));
    gen = new(gen2drv, exp2sb, n);
    drv = new(sif.drv, gen2drv);
    mon = new(sif.mon, mon2sb);
    sb = new(exp2sb, mon2sb);
    repeat (3) @(posedge clk);
    rst_n = 1;
    foreach (workers[i]) workers[i] = null;
    for (int w = 0; w < 3; w++) start_worker($sformatf("w%0d", w), w);
    fork
      gen.run();
      begin : watchdog
        #100us;
        $error("watchdog expired");
      end
    join_any
    wait (sb.matched + sb.mismatched == n || workers.size() == 0);
    disable fork;
    foreach (workers[i]) if (workers[i] != null && workers[i].status() != process::FINISHED) workers[i].kill();
    $display("bursts %0d matched %0d mismatched %0d coverage %0.1f", n, sb.matched, sb.mismatched,
             mon.cg_burst.get_inst_coverage());
    $finish;
  end
endmodule
