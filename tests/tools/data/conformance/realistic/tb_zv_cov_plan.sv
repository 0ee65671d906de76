// A coverage plan for a packet interface: class-embedded covergroups with per-instance options
// and arguments, bins built with with-filters over ranges and expressions, wildcard bins and
// wildcard transitions, default sequence bins, crosses filtered by with-expressions and
// binsof selections, a covergroup sampled through a sample function with named arguments, and
// a closure report reading get_coverage and get_inst_coverage of groups, points and crosses,
// and an error-injection model whose covergroup tracks runs of injected faults and a closure
// loop that stops once the goal is met.
package zvc_pkg;
  typedef enum bit [2:0] { ZVC_DATA, ZVC_CTRL, ZVC_PING, ZVC_ACK, ZVC_NAK, ZVC_RSVD5, ZVC_RSVD6, ZVC_END } zvc_kind_e;

  class zvc_pkt;
    rand zvc_kind_e kind;
    rand bit [10:0] len;
    rand bit [3:0] chan;
    rand bit [7:0] flags;
    rand bit err;
    constraint c_kind { kind inside {[ZVC_DATA:ZVC_NAK], ZVC_END}; }
    constraint c_len { kind == ZVC_DATA -> len inside {[1:1500]}; kind != ZVC_DATA -> len == 0; }
    constraint c_err { err dist { 0 := 95, 1 := 5 }; }
  endclass

  class zvc_cov;
    zvc_pkt p;
    int unsigned max_len;
    string lane;

    covergroup cg_shape (int unsigned max_len, string lane) with function sample (zvc_pkt p);
      option.per_instance = 1;
      option.name = lane;
      option.goal = 90;
      option.comment = "packet shape";
      cp_kind: coverpoint p.kind {
        bins traffic[] = {ZVC_DATA, ZVC_CTRL};
        bins handshake = {ZVC_PING, ZVC_ACK, ZVC_NAK};
        bins closing = {ZVC_END};
        illegal_bins reserved = {ZVC_RSVD5, ZVC_RSVD6};
        bins ping_pong = (ZVC_PING => ZVC_ACK), (ZVC_PING => ZVC_NAK [*1:2] => ZVC_ACK);
        bins others = default sequence;
      }
      cp_len: coverpoint p.len iff (p.kind == ZVC_DATA) {
        bins tiny = {[1:8]};
        bins pow2[] = {[1:1024]} with ($countones(item) == 1);
        bins near_max[4] = {[max_len - 64:max_len]};
        bins odd_big = {[1025:1500]} with (item % 2);
        ignore_bins zero = {0};
      }
      cp_flags: coverpoint p.flags {
        wildcard bins urgent = {8'b1???????};
        wildcard bins low_nibble_set[] = {8'b????0001, 8'b????0010, 8'b????0100, 8'b????1000};
        wildcard bins raise = (8'b0??????? => 8'b1???????);
        wildcard ignore_bins all_ones = {8'b11111111};
      }
      cp_chan: coverpoint p.chan { bins lo[] = {[0:3]}; bins hi = {[4:$]}; }
      cp_err: coverpoint p.err;
      x_kind_len: cross cp_kind, cp_len {
        bins data_small = binsof(cp_kind.traffic) intersect {ZVC_DATA} && binsof(cp_len.tiny);
        ignore_bins ctrl_len = binsof(cp_kind) intersect {ZVC_CTRL} && binsof(cp_len);
      }
      x_chan_err: cross cp_chan, cp_err {
        bins err_on_high = binsof(cp_chan.hi) && binsof(cp_err) intersect {1};
        bins even_chan_ok = binsof(cp_err) intersect {0} with (cp_chan % 2 == 0);
        illegal_bins err_lo3 = binsof(cp_chan) intersect {3} && binsof(cp_err) intersect {1};
      }
    endgroup

    covergroup cg_gap with function sample (int unsigned gap, bit back_to_back = 0);
      type_option.comment = "inter-packet gap";
      cp_gap: coverpoint gap {
        bins none = {0};
        bins short_gaps[] = {[1:4]};
        bins long_gap = {[5:$]};
      }
      cp_b2b: coverpoint back_to_back;
      cross cp_gap, cp_b2b { ignore_bins b2b_long = binsof(cp_gap.long_gap) && binsof(cp_b2b) intersect {1}; }
    endgroup

    function new(string lane, int unsigned max_len = 1500);
      this.lane = lane;
      this.max_len = max_len;
      cg_shape = new(max_len, lane);
      cg_gap = new;
      cg_shape.set_inst_name({lane, ".shape"});
    endfunction

    function void observe(zvc_pkt p, int unsigned gap);
      cg_shape.sample(p);
      cg_gap.sample(.gap(gap), .back_to_back(gap == 0));
    endfunction

    function void report();
      $display("%s: shape %0.1f%% (type %0.1f%%), kind %0.1f%%, kind x len %0.1f%%, gap %0.1f%%",
               lane, cg_shape.get_inst_coverage(), cg_shape.get_coverage(),
               cg_shape.cp_kind.get_inst_coverage(), cg_shape.x_kind_len.get_coverage(),
               cg_gap.get_inst_coverage());
    endfunction
  endclass

  typedef enum { ZVC_NO_FAULT, ZVC_BIT_FLIP, ZVC_DROP, ZVC_DUP, ZVC_REORDER } zvc_fault_e;

  class zvc_injector;
    rand zvc_fault_e fault;
    rand int unsigned at_byte;
    int unsigned pkt_len = 64;
    zvc_fault_e last_fault;
    constraint c_fault { fault dist { ZVC_NO_FAULT := 60, [ZVC_BIT_FLIP:ZVC_REORDER] :/ 40 }; }
    constraint c_pos { at_byte < pkt_len; fault == ZVC_NO_FAULT -> at_byte == 0; }

    covergroup cg_faults;
      option.per_instance = 1;
      cp_fault: coverpoint fault {
        bins each[] = {[ZVC_BIT_FLIP:ZVC_REORDER]};
        bins clean = {ZVC_NO_FAULT};
        bins burst = (ZVC_BIT_FLIP [*2:3]);
        bins recover = ([ZVC_BIT_FLIP:ZVC_REORDER] => ZVC_NO_FAULT);
      }
      cp_where: coverpoint at_byte {
        bins head = {[0:3]};
        bins body = {[4:59]};
        bins tail = {[60:63]};
      }
      x_fault_where: cross cp_fault, cp_where {
        ignore_bins clean_anywhere = binsof(cp_fault.clean);
        bins flip_in_tail = binsof(cp_fault.each) intersect {ZVC_BIT_FLIP} && binsof(cp_where.tail);
      }
    endgroup

    function new(); cg_faults = new; endfunction
    function void post_randomize();
      cg_faults.sample();
      last_fault = fault;
    endfunction
    function real closure(); return cg_faults.get_inst_coverage(); endfunction
  endclass
endpackage

module zvc_tb;
  import zvc_pkg::*;
  zvc_cov lanes [2];
  zvc_pkt p;
  int unsigned gap, covered, total;
  initial begin
    lanes[0] = new("lane0");
    lanes[1] = new("lane1", 1024);
    p = new;
    repeat (200) begin
      void'(p.randomize());
      gap = $urandom_range(6);
      foreach (lanes[i]) lanes[i].observe(p, gap);
    end
    foreach (lanes[i]) lanes[i].report();
    void'(lanes[0].cg_shape.get_coverage(covered, total));
    $display("%0d of %0d shape bins", covered, total);
    lanes[1].cg_gap.stop();
    begin
      zvc_injector inj = new;
      int unsigned rounds = 0;
      while (inj.closure() < 90.0 && rounds < 5000) begin
        if (!inj.randomize()) break;
        rounds++;
      end
      $display("fault coverage %0.1f%% after %0d rounds", inj.closure(), rounds);
    end
  end
endmodule
