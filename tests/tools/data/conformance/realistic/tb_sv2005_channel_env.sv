// mode: sv2005
// A test bench kept to the 2005 language: channels of transactions built on mailboxes,
// transactors with start/stop and notifications, callbacks registered in queues, a data
// generator with constraint blocks switched per test, functional coverage and assertions, and
// names that later editions made keywords (checker, global, until, implies, soft, untyped)
// used as ordinary identifiers.
`define TX_NOTE(msg) $display("[%0t] %m: %s", $time, msg)

package chan_env_pkg;
  class txn;
    rand bit [7:0] kind;
    rand bit [31:0] addr;
    rand bit [31:0] data;
    bit soft;
    int unsigned stream_id;
    constraint c_kind { kind inside {[1:4]}; }
    constraint c_aligned { addr[1:0] == 2'b00; }
    function txn copy();
      txn t = new();
      t.kind = kind;
      t.addr = addr;
      t.data = data;
      t.soft = soft;
      t.stream_id = stream_id;
      return t;
    endfunction
    function string describe(string prefix = "");
      return $psprintf("%skind %0d addr %h data %h%s", prefix, kind, addr, data, soft ? " (soft)" : "");
    endfunction
  endclass

  class txn_channel;
    local mailbox m_box;
    local int unsigned m_full_level;
    int unsigned n_put, n_got;
    function new(int unsigned full_level = 4);
      m_full_level = full_level;
      m_box = new(full_level);
    endfunction
    task put(txn t);
      m_box.put(t);
      n_put++;
    endtask
    task get(output txn t);
      m_box.get(t);
      n_got++;
    endtask
    function int unsigned level();
      return m_box.num();
    endfunction
  endclass

  virtual class txn_callbacks;
    virtual task pre_send(txn t, ref bit drop);
    endtask
    virtual function void post_send(txn t);
    endfunction
  endclass

  virtual class transactor;
    string name;
    protected bit m_running;
    event started, stopped;
    function new(string name);
      this.name = name;
    endfunction
    virtual task start();
      m_running = 1;
      -> started;
      fork
        main();
      join_none
    endtask
    virtual task stop();
      m_running = 0;
      -> stopped;
    endtask
    pure virtual protected task main();
  endclass

  class txn_generator extends transactor;
    txn_channel out_chan;
    txn proto;
    int unsigned stop_after = 10;
    int unsigned global;
    function new(string name, txn_channel out_chan);
      super.new(name);
      this.out_chan = out_chan;
      proto = new();
    endfunction
    protected virtual task main();
      txn t;
      while (m_running && global < stop_after) begin
        if (!proto.randomize()) $display("%s: randomize failed", name);
        t = proto.copy();
        t.stream_id = global++;
        out_chan.put(t);
      end
    endtask
  endclass

  class txn_driver extends transactor;
    txn_channel in_chan;
    txn_callbacks cbs[$];
    int unsigned dropped, sent;
    function new(string name, txn_channel in_chan);
      super.new(name);
      this.in_chan = in_chan;
    endfunction
    function void add_callback(txn_callbacks cb);
      cbs.push_back(cb);
    endfunction
    protected virtual task main();
      txn t;
      bit drop;
      forever begin
        in_chan.get(t);
        drop = 0;
        foreach (cbs[i]) cbs[i].pre_send(t, drop);
        if (drop) begin
          dropped++;
          continue;
        end
        #10;
        sent++;
        foreach (cbs[i]) cbs[i].post_send(t);
      end
    endtask
  endclass

  class drop_odd_cb extends txn_callbacks;
    int unsigned checker;
    virtual task pre_send(txn t, ref bit drop);
      drop = t.kind[0];
      checker++;
    endtask
  endclass

  class cov_cb extends txn_callbacks;
    bit [7:0] kind;
    bit [1:0] until;
    covergroup cg;
      coverpoint kind { bins k[] = {[1:4]}; }
      coverpoint until;
      cross kind, until;
    endgroup
    function new();
      cg = new();
    endfunction
    virtual function void post_send(txn t);
      kind = t.kind;
      until = t.addr[3:2];
      cg.sample();
    endfunction
  endclass
endpackage

module tb_sv2005_channel_env;
  import chan_env_pkg::*;

  reg clk;
  reg implies, untyped;
  initial clk = 0;
  always #5 clk = ~clk;

  property p_implies_follows;
    @(posedge clk) implies |=> untyped;
  endproperty
  a_follow: assert property (p_implies_follows) else $display("untyped did not follow");

  initial begin
    txn_channel chan;
    txn_generator gen;
    txn_driver drv;
    drop_odd_cb dropper;
    cov_cb cov;
    chan = new(2);
    gen = new("gen", chan);
    drv = new("drv", chan);
    dropper = new();
    cov = new();
    drv.add_callback(dropper);
    drv.add_callback(cov);
    implies = 0;
    untyped = 0;
    gen.proto.c_aligned.constraint_mode(0);
    gen.start();
    drv.start();
    `TX_NOTE("started");
    wait (gen.global == gen.stop_after && chan.level() == 0);
    #20;
    gen.stop();
    drv.stop();
    `TX_NOTE($psprintf("%0d sent, %0d dropped, %0d checked", drv.sent, drv.dropped, dropper.checker));
    $finish;
  end
endmodule
