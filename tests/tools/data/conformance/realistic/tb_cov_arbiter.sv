// mode: sv2012
// Functional coverage of a four-way arbiter: a covergroup with ref and value arguments and its
// own sample function, bins built from ranges with with-clauses and from expressions over the
// arguments, transition bins with consecutive, goto and non-consecutive repetition, illegal
// and ignored values, crosses narrowed with binsof/intersect and with, options and type
// options set per instance and per type, covergroups in a class built from its constructor
// and in a module sampled on a clock and on a block event, and coverage read back in a report.
package cva_pkg;
  typedef enum bit [1:0] {CVA_IDLE, CVA_GRANT, CVA_HOLD, CVA_PARK} cva_state_e;

  covergroup cva_req_cg (ref bit [3:0] req, input int unsigned max_hold, input string tag)
      with function sample(bit [1:0] winner, int unsigned hold);
    option.per_instance = 1;
    option.name = tag;
    option.comment = {"request mix of ", tag};
    option.at_least = 2;
    option.auto_bin_max = 16;
    type_option.merge_instances = 1;
    cp_req: coverpoint req {
      bins none = {0};
      bins single[] = {1, 2, 4, 8};
      bins pairs = {[1:15]} with ($countones(item) == 2);
      bins many = {[1:15]} with ($countones(item) > 2);
    }
    cp_win: coverpoint winner;
    cp_hold: coverpoint hold {
      bins short_h = {[0:1]};
      bins mid_h = {[2:max_hold / 2]};
      bins long_h = {[max_hold / 2 + 1:max_hold]};
      illegal_bins over = {[max_hold + 1:$]};
    }
    x_win_req: cross cp_win, cp_req {
      bins w0_alone = binsof(cp_win) intersect {0} && binsof(cp_req.single);
      bins contested = binsof(cp_req.pairs) || binsof(cp_req.many);
      ignore_bins no_req = binsof(cp_req.none);
      illegal_bins wrong = x_win_req with (cp_req != 0 && !cp_req[cp_win]);
    }
  endgroup

  class cva_monitor;
    bit [3:0] req;
    cva_state_e state;
    int unsigned served [4];
    cva_req_cg cg_req;

    covergroup cg_state;
      option.per_instance = 1;
      option.goal = 90;
      option.weight = 2;
      cp_st: coverpoint state {
        bins walk = (CVA_IDLE => CVA_GRANT => CVA_HOLD => CVA_IDLE);
        bins holds = (CVA_HOLD [* 2:4]);
        bins back = (CVA_GRANT => CVA_IDLE), (CVA_HOLD => CVA_IDLE);
        bins regrant = (CVA_GRANT [-> 2] => CVA_PARK);
        bins spaced = (CVA_PARK [= 2]);
        bins any_start[] = (CVA_IDLE, CVA_PARK => CVA_GRANT);
        ignore_bins park_loop = (CVA_PARK => CVA_PARK);
        illegal_bins bad = (CVA_IDLE => CVA_HOLD);
        bins other = default sequence;
      }
    endgroup

    covergroup cg_fair (int lanes) @(state);
      option.per_instance = 1;
      type_option.goal = 100;
      type_option.strobe = 0;
      cp_served: coverpoint served[0] iff (state != CVA_PARK) {
        bins lo = {[0:lanes]};
        bins hi = {[lanes + 1:$]};
      }
    endgroup

    function new(string tag);
      cg_req = new(req, 8, tag);
      cg_state = new;
      cg_fair = new(4);
      cg_state.set_inst_name({tag, ".state"});
    endfunction

    function void observe(bit [3:0] r, bit [1:0] w, int unsigned h, cva_state_e s);
      req = r;
      state = s;
      served[w]++;
      cg_req.sample(w, h);
      cg_state.sample();
    endfunction

    function void report();
      real inst = cg_req.get_inst_coverage();
      int unsigned hit, total;
      real st = cg_state.cp_st.get_coverage(hit, total);
      $display("req %0.1f%% state %0.1f%% (%0d/%0d) type %0.2f", inst, st, hit, total,
               cva_req_cg::get_coverage());
      if (cg_fair.get_inst_coverage() < cg_fair.option.goal) cg_fair.stop();
    endfunction
  endclass
endpackage

module cva_arbiter (input logic clk, rst_n, input logic [3:0] req, output logic [3:0] gnt);
  logic [1:0] last;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      gnt <= 0;
      last <= 0;
    end else begin
      gnt <= 0;
      for (int k = 1; k <= 4; k++)
        if (req[(last + k) % 4]) begin
          gnt[(last + k) % 4] <= 1;
          last <= 2'((last + k) % 4);
          break;
        end
    end

  covergroup cg_gnt @(posedge clk iff rst_n);
    cp_gnt: coverpoint gnt {
      wildcard bins one_hot[] = {4'b???1, 4'b??10, 4'b?100, 4'b1000};
      bins none = {0};
      illegal_bins multi = default;
    }
    cp_last: coverpoint last {
      bins rot[] = (0 => 1), (1 => 2), (2 => 3), (3 => 0);
    }
    x_gl: cross cp_gnt, cp_last {
      option.weight = 0;
    }
  endgroup
  cg_gnt u_cg = new;

  event done_cycle;
  always @(negedge clk) -> done_cycle;
  covergroup cg_req_ev @(done_cycle);
    coverpoint req {
      bins idle = {0};
      bins all_on = {4'hf};
      bins rest = {[1:14]};
    }
  endgroup
  cg_req_ev u_req_ev = new;
endmodule

module cva_tb;
  import cva_pkg::*;
  logic clk = 0, rst_n = 0;
  logic [3:0] req, gnt;
  cva_arbiter dut (.*);
  cva_monitor mon;
  always #5 clk = !clk;

  initial begin
    mon = new("arb0");
    mon.cg_req.option.at_least = 1;
    cva_req_cg::type_option.comment = "all arbiters";
    #12 rst_n = 1;
    repeat (50) begin
      req = $urandom_range(15);
      @(posedge clk);
      mon.observe(req, $clog2(gnt), $urandom_range(8), cva_state_e'($urandom_range(3)));
    end
    mon.report();
    $display("module coverage %f", dut.u_cg.get_inst_coverage());
    $finish;
  end
endmodule
