// More of the stream verification kit: an interface with a task-importing modport, cycle
// delays and synchronous drives through its default clocking, expect and sequence triggers,
// case properties and global-clock functions, a covergroup sampled by function; the class
// base of its drivers (pure virtual and extern methods, an interface class, processes and
// semaphores); a monitor interface with a checker, the full set of property operators and
// assertion controls, and covergroups in a class on a typedef'd virtual interface; and a
// coverage interface with covergroup arguments, options, transition and filtered bins and a
// cross with a bin function.
interface vip44k_if (input logic clk, input logic rst_n);
  logic valid, ready;
  logic [7:0] data;
  wire  [7:0] bidir;

  global clocking gclk @(posedge clk); endclocking

  clocking cb @(posedge clk);
    default input #1step output negedge;
    input #0 ready;
    output #2 valid;
    output data;
    inout bidir;
    input hier_ready = ready;
  endclocking
  default clocking cb;
  default disable iff (!rst_n);

  modport drv_mp (clocking cb, import task send(input logic [7:0] d), input rst_n);
  modport tb_mp (import send, wait_idle);

  task send(input logic [7:0] d);
    cb.valid <= 1'b1;
    cb.data <= d;
    ##1;
    while (!cb.ready) ##1;
    cb.valid <= ##1 1'b0;
  endtask

  task wait_idle();
    wait (s_idle.triggered);
    expect (@(posedge clk) ##[0:4] ready) else $error("never idle");
  endtask

  sequence s_idle;
    !valid [*3];
  endsequence

  sequence s_len(local input int n);
    (valid && ready, n = n - 1) [*1:$] ##0 n == 0;
  endsequence

  let handshake(v, r) = v && r;

  property p_case(int mode);
    case (mode)
      0: valid |-> s_eventually ready;
      1: valid |-> nexttime[2] ready;
      default: accept_on (!rst_n) valid |=> ready;
    endcase
  endproperty
  a_case0: assert property (p_case(0));
  a_case1: assert property (p_case(1));
  a_past: assert property (valid |-> $past(data, 2, ready, @(posedge clk)) !== 'x);
  a_rose_clk: assert property ($rose(valid, @(posedge clk)) |-> ##1 $stable(data, @(posedge clk)));
  a_gclk: assert property (@(posedge clk) $changing_gclk(data) |-> $past_gclk(valid));
  a_if: assert property (if (valid) ready else !ready);
  a_sampled: assert property (handshake(valid, ready) |-> $sampled(data) != 0);
  r_valid: restrict property (@(posedge clk) !$isunknown(valid));
  c_seq: cover sequence (@(posedge clk) disable iff (!rst_n) s_idle ##1 valid);
  a_final: assert final (!(valid === 1'bx));
  always @(posedge clk) a_deferred: assert #0 (ready !== 1'bz) else $warning("z");

  covergroup cg_s with function sample(logic [7:0] d, bit l);
    option.at_least = 2;
    type_option.weight = 3;
    cp_d: coverpoint d {
      wildcard bins w_odd = {8'b???????1};
      bins evens[4] = {[0:255]} with (item % 2 == 0);
      bins rest = default;
    }
    cp_l: coverpoint l;
    x_dl: cross cp_d, cp_l {
      bins odd_last = binsof(cp_d.w_odd) && binsof(cp_l) intersect {1};
      illegal_bins bad = binsof(cp_d) intersect {[250:255]} with (cp_d > 252);
    }
  endgroup
  cg_s cov = new();
  always @(posedge clk) if (valid && ready) cov.sample(data, data[0]);
endinterface

package vip44k_pkg;
  typedef class vip44k_driver;
  virtual class vip44k_base;
    pure virtual task run();
    extern function new(string name);
    protected string name;
    local int unsigned id;
    static int unsigned count;
    const int unsigned max = 8;
  endclass
  function vip44k_base::new(string name);
    this.name = name;
    id = count++;
  endfunction
  interface class vip44k_reporter;
    pure virtual function void report(string s);
  endclass
  class vip44k_driver extends vip44k_base implements vip44k_reporter;
    virtual vip44k_if.drv_mp vif;
    virtual vip44k_if vifs[4];
    semaphore lock = new(1);
    event done;
    extern task run();
    extern virtual function void report(string s);
    function new(string name);
      super.new(name);
    endfunction
  endclass
  task vip44k_driver::run();
    process p;
    fork
      begin
        p = process::self();
        lock.get();
        vif.cb.data <= 8'h5a;
        @(vif.cb);
        lock.put();
        ->> done;
      end
      begin
        #100;
      end
    join_any
    disable fork;
    wait_order (done) else report("order");
    randcase
      3: vif.cb.data <= $urandom;
      1: begin
        int unsigned gap;
        void'(std::randomize(gap) with { gap inside {[1:4]}; });
        repeat (gap) @(vif.cb);
      end
    endcase
  endtask
  function void vip44k_driver::report(string s);
    vip44k_base b;
    if (!$cast(b, this)) $display("%s: %s", name, s);
  endfunction
endpackage
interface vip44k_mon_if #(parameter int W = 8) (input logic clk, input logic rst_n);
  logic valid, ready;
  logic [W-1:0] data;
  clocking cb @(posedge clk);
    input valid, ready, data;
  endclocking
  modport mon_mp (clocking cb, input clk, rst_n);
  modport part_mp (input .lo(data[W/2-1:0]), input .hi(data[W-1:W/2]), input valid);

  checker vip44k_chk(logic v, logic r, event ck = $inferred_clock, untyped rs = $inferred_disable);
    a_hold: assert property (@ck disable iff (rs) v && !r |=> v);
  endchecker
  vip44k_chk u_chk (valid, ready, posedge clk, !rst_n);

  property p_rec(p);
    p and (1'b1 |=> p_rec(p));
  endproperty

  sequence s_ev(event e, sequence s);
    @(e) s;
  endsequence

  a_ops1: assert property (@(posedge clk) disable iff (!rst_n) valid #-# ready);
  a_ops2: assert property (@(posedge clk) valid #=# (ready until_with valid));
  a_ops3: assert property (@(posedge clk) (valid s_until ready) implies (ready iff ready));
  a_ops4: assert property (@(posedge clk) sync_accept_on (!rst_n) reject_on (data == '1) strong(valid ##[+] ready));
  a_ops5: assert property (@(posedge clk) weak(valid [+] ##1 ready [*]) or ##[*] ready);
  a_ops6: assert property (@(posedge clk) valid |-> $countbits(data, 1'b1, 1'bx) <= $countones(data) + 1);
  a_ops7: assert property (@(posedge clk) always [0:3] !$isunknown(valid));
  a_ops8: assert property (@(posedge clk) s_always [0:2] rst_n |-> s_eventually [1:4] ready);
  a_rec: assert property (@(posedge clk) p_rec(!$isunknown(data)));
  a_ev: assert property (s_ev(posedge clk, valid ##1 ready));
  c_disp: cover property (@(posedge clk) (valid && ready, $display("xfer %0h", data)) ##1 (valid, $info("again")));
  c_ended: cover property (@(posedge clk) s_ev(posedge clk, valid ##1 ready).triggered);
  initial begin
    $assertoff(0, u_chk);
    #10 $asserton(1, a_ops1);
    $assertcontrol(3, 1, 15, 0);
    $assertkill;
  end
endinterface

typedef virtual vip44k_mon_if #(16).mon_mp vip44k_vif16_t;

module vip44k_part(interface.part_mp p, output logic [3:0] lo_o, hi_o);
  assign lo_o = p.lo;
  assign hi_o = p.hi;
endmodule

module vip44k_tb;
  logic clk = 0, rst_n = 0;
  always #1 clk = !clk;
  vip44k_mon_if #(8) bus8 (.clk, .rst_n);
  vip44k_mon_if #(16) bus16 (.clk, .rst_n);
  logic [3:0] lo, hi;
  vip44k_part u_part (.p(bus8.part_mp), .lo_o(lo), .hi_o(hi));

  class vip44k_mon;
    vip44k_vif16_t vif;
    int beats;
    covergroup cg_data @(vif.cb);
      cp: coverpoint vif.cb.data[3:0] iff (vif.cb.valid);
    endgroup
    covergroup cg_fn with function sample(int n);
      coverpoint n { bins few = {[0:3]}; bins big = {[4:$]}; }
    endgroup
    function new(vip44k_vif16_t vif);
      this.vif = vif;
      cg_data = new();
      cg_fn = new();
    endfunction
    task run();
      forever begin
        @(vif.cb iff vif.cb.valid);
        beats++;
        cg_fn.sample(beats);
      end
    endtask
  endclass

  vip44k_mon mon;
  initial begin
    mon = new(bus16.mon_mp);
    fork mon.run(); join_none
    #100 $finish;
  end
endmodule
interface vip44k_cov_if (input logic clk);
  logic [7:0] data;
  logic en, x, y, z;
  clocking cb @(posedge clk);
    default input #1ps output #2;
    input negedge x;
    output posedge #1 y;
    input #(1) z;
    input #1step data;
  endclocking
  covergroup cg (ref logic [7:0] d, input int lo, input int hi) @(posedge clk iff en);
    option.goal = 90;
    option.auto_bin_max = 16;
    option.cross_num_print_missing = 4;
    option.name = "cg_data";
    type_option.strobe = 0;
    type_option.goal = 80;
    cp_d: coverpoint d {
      option.weight = 2;
      bins in_range = {[lo:hi]} iff (en);
      bins trans[] = (1, 2 => 3, 4);
      bins rep = (1 => 2 [*3] => 3);
      bins arr[3] = {1, 2, 3, 4, 5, 6};
      bins big[] = {[200:$]} with (item % 16 == 0);
      bins by_fn = cp_d with (item inside {[lo:hi]});
    }
    bit [3:0] cp_lo : coverpoint d[3:0];
    cp_en: coverpoint en;
    xx: cross cp_lo, cp_en {
      function CrossQueueType pick();
        for (int i = 0; i < 4; i++) pick.push_back('{i, 1});
      endfunction
      bins picked = pick();
      bins lo_en = binsof(cp_lo) intersect {[0:3]} with (cp_lo < 2) matches 1;
      ignore_bins off = !binsof(cp_en) intersect {1};
    }
  endgroup
  cg c1 = new(data, 3, 9);
  initial begin
    c1.set_inst_name("c1");
    c1.option.comment = "data range";
    c1.start();
    #5 c1.stop();
    $display("%0.2f %0.2f", c1.get_coverage(), cg::get_coverage());
    $display("%0.2f", c1.cp_d.get_inst_coverage());
  end
endinterface
