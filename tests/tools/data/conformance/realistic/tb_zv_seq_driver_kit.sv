// mode: sv2012
// A sequence and driver layer of a home-grown kit: a base sequence whose response type
// defaults to its request type, parameterised interface classes for the port roles where one
// specialises another through its type parameter, a sequencer with a nested arbitration
// class whose methods are defined outside through outer::inner::method, extern virtual
// protected tasks, protected constructors behind static create functions, and items that
// re-randomise a subset of their fields.
package zvs_pkg;
  interface class zvs_put_if #(type T = int);
    pure virtual task put(T t);
    pure virtual function bit try_put(T t);
  endclass
  interface class zvs_get_if #(type T = int);
    pure virtual task get(output T t);
  endclass
  interface class zvs_transport_if #(type REQ = int, type RSP = REQ) extends zvs_put_if #(REQ), zvs_get_if #(RSP);
    pure virtual function int unsigned pending();
  endclass

  class zvs_item;
    static int unsigned next_id;
    int unsigned id;
    rand bit [7:0] cmd;
    rand bit [31:0] addr;
    rand bit [31:0] data;
    constraint c_cmd { cmd inside {[1:4]}; }
    constraint c_align { addr[1:0] == 0; }
    function new(); id = next_id++; endfunction
    function bit reroll_data(); return this.randomize(data); endfunction
    function bit reroll_addr_near(bit [31:0] base);
      return this.randomize(addr) with { addr inside {[base:base + 32'h40]}; };
    endfunction
  endclass

  class zvs_rsp extends zvs_item;
    bit ok;
  endclass

  class zvs_sequencer #(type REQ = zvs_item, type RSP = REQ) implements zvs_transport_if #(REQ, RSP);
    class arbiter;
      int unsigned weights [string];
      string last;
      extern function string pick(const ref string names [$]);
      extern function void bump(string name, int unsigned by = 1);
    endclass
    local REQ m_reqs [$];
    local RSP m_rsps [$];
    arbiter arb = new;
    virtual task put(REQ t); m_reqs.push_back(t); endtask
    virtual function bit try_put(REQ t);
      if (m_reqs.size() >= 8) return 0;
      m_reqs.push_back(t);
      return 1;
    endfunction
    virtual task get(output RSP t);
      wait (m_rsps.size() > 0);
      t = m_rsps.pop_front();
    endtask
    virtual function int unsigned pending(); return m_reqs.size(); endfunction
    task next_req(output REQ t);
      wait (m_reqs.size() > 0);
      t = m_reqs.pop_front();
    endtask
    function void respond(RSP r); m_rsps.push_back(r); endfunction
  endclass

  function string zvs_sequencer::arbiter::pick(const ref string names [$]);
    int unsigned best = 0;
    pick = names.size() ? names[0] : "";
    foreach (names[i])
      if (weights.exists(names[i]) && weights[names[i]] > best && names[i] != last) begin
        best = weights[names[i]];
        pick = names[i];
      end
    last = pick;
  endfunction

  function void zvs_sequencer::arbiter::bump(string name, int unsigned by = 1);
    weights[name] += by;
  endfunction

  virtual class zvs_sequence #(type REQ = zvs_item, type RSP = REQ);
    typedef zvs_sequencer #(REQ, RSP) sqr_t;
    protected sqr_t m_sqr;
    protected string m_name;
    protected function new(string name); m_name = name; endfunction
    pure virtual task body();
    task start(sqr_t sqr);
      m_sqr = sqr;
      body();
    endtask
    extern virtual protected task send(REQ req, output RSP rsp);
  endclass

  task zvs_sequence::send(REQ req, output RSP rsp);
    m_sqr.put(req);
    m_sqr.get(rsp);
  endtask

  class zvs_burst_seq extends zvs_sequence #(zvs_item, zvs_rsp);
    int unsigned count = 3;
    protected function new(string name); super.new(name); endfunction
    static function zvs_burst_seq create(string name, int unsigned count = 3);
      create = new(name);
      create.count = count;
    endfunction
    virtual task body();
      zvs_item req;
      zvs_rsp rsp;
      repeat (count) begin
        req = new;
        if (!req.randomize()) $error("%s: randomize", m_name);
        void'(req.reroll_addr_near(32'h1000));
        send(req, rsp);
        if (!rsp.ok) void'(req.reroll_data());
      end
    endtask
  endclass

  class zvs_driver #(type REQ = zvs_item, type RSP = REQ);
    zvs_sequencer #(REQ, RSP) sqr;
    extern virtual protected task drive_one(REQ req, RSP rsp);
    task run();
      REQ req;
      forever begin
        RSP rsp = new;
        sqr.next_req(req);
        drive_one(req, rsp);
        sqr.respond(rsp);
      end
    endtask
  endclass

  task zvs_driver::drive_one(REQ req, RSP rsp);
    #1;
    rsp.cmd = req.cmd;
    rsp.addr = req.addr;
  endtask
endpackage

module zvs_tb;
  import zvs_pkg::*;
  class ok_driver extends zvs_driver #(zvs_item, zvs_rsp);
    virtual protected task drive_one(zvs_item req, zvs_rsp rsp);
      super.drive_one(req, rsp);
      rsp.ok = req.cmd != 4;
    endtask
  endclass
  zvs_sequencer #(zvs_item, zvs_rsp) sqr = new;
  zvs_transport_if #(zvs_item, zvs_rsp) port;
  zvs_put_if #(zvs_item) put_port;
  ok_driver drv = new;
  string names [$] = '{"a", "b", "c"};
  initial begin
    zvs_burst_seq seq = zvs_burst_seq::create("burst", 4);
    port = sqr;
    put_port = port;
    drv.sqr = sqr;
    sqr.arb.bump("b", 3);
    sqr.arb.bump(.name("c"));
    $display("picked %s then %s", sqr.arb.pick(names), sqr.arb.pick(names));
    fork
      drv.run();
    join_none
    seq.start(sqr);
    $display("%0d pending", port.pending());
  end
endmodule
