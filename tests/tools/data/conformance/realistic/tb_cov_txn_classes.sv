// Functional coverage of a transaction stream: covergroups embedded in classes and built in
// their constructors, covergroups with arguments and a sample function of their own, bins
// filtered with `with`, transition bins with repetitions, wildcard, illegal and ignored bins,
// crosses selected with binsof/intersect, and coverage options per type and per instance.
package txn_cov_pkg;
  typedef enum bit [1:0] {K_READ, K_WRITE, K_ATOMIC, K_FENCE} kind_e;
  typedef enum bit [1:0] {SZ_1, SZ_2, SZ_4, SZ_8} size_e;

  class txn;
    rand kind_e kind;
    rand size_e size;
    rand bit [31:0] addr;
    rand bit [3:0] burst;
    rand bit [2:0] prio;
    bit error;
    constraint c_align { addr % (1 << size) == 0; }
    constraint c_fence { kind == K_FENCE -> burst == 0; }
  endclass

  class txn_coverage;
    txn t;
    int unsigned n_sampled;
    local bit [3:0] prev_burst;

    covergroup cg_kind;
      option.per_instance = 1;
      option.goal = 90;
      type_option.comment = "kinds and sizes";
      cp_kind: coverpoint t.kind {
        bins reads = {K_READ};
        bins writes = {K_WRITE};
        bins others[] = {K_ATOMIC, K_FENCE};
        bins rw_turn = (K_READ => K_WRITE), (K_WRITE => K_READ);
        bins write_run = (K_WRITE [*3:4]);
        bins read_after_fence = (K_FENCE => K_READ [->1]);
        bins sparse_atomic = (K_ATOMIC [=2] => K_FENCE);
      }
      cp_size: coverpoint t.size;
      cp_burst: coverpoint t.burst iff (t.kind != K_FENCE) {
        bins single = {0};
        bins even[] = {[2:15]} with (item % 2 == 0);
        bins odd = {[1:15]} with (item % 2 == 1);
        ignore_bins never_15 = {15};
      }
      cp_addr_hi: coverpoint t.addr[31:28] {
        wildcard bins io_space = {4'b1111};
        wildcard bins low_half = {4'b0???};
        bins others = default;
      }
      x_kind_size: cross cp_kind, cp_size {
        bins rd_small = binsof(cp_kind.reads) && binsof(cp_size) intersect {SZ_1, SZ_2};
        bins wr_wide = binsof(cp_kind.writes) && binsof(cp_size) intersect {SZ_8};
        ignore_bins fence_any = binsof(cp_kind.others) intersect {K_FENCE};
        illegal_bins atomic_byte = binsof(cp_kind) intersect {K_ATOMIC} && binsof(cp_size.SZ_1);
      }
    endgroup

    // Sampled with values given by the caller rather than read from members.
    covergroup cg_prio with function sample(bit [2:0] p, bit err, bit [3:0] burst_delta);
      option.per_instance = 1;
      option.at_least = 2;
      cp_p: coverpoint p {
        bins lo = {[0:2]};
        bins mid = {[3:5]};
        bins hi = {[6:7]};
      }
      cp_err: coverpoint err;
      cp_delta: coverpoint burst_delta {
        bins none = {0};
        bins some[3] = {[1:$]};
      }
      x_p_err: cross cp_p, cp_err {
        bins hi_errors = binsof(cp_p.hi) && binsof(cp_err) intersect {1};
        option.weight = 4;
      }
    endgroup

    function new();
      cg_kind = new();
      cg_prio = new();
      cg_kind.set_inst_name("kinds");
    endfunction

    function void sample(txn tr);
      t = tr;
      cg_kind.sample();
      cg_prio.sample(tr.prio, tr.error, tr.burst - prev_burst);
      prev_burst = tr.burst;
      n_sampled++;
    endfunction

    function real coverage();
      return (cg_kind.get_inst_coverage() + cg_prio.get_inst_coverage()) / 2.0;
    endfunction
  endclass
endpackage

module tb_cov_txn_classes;
  import txn_cov_pkg::*;

  logic clk = 0;
  always #5 clk = ~clk;
  logic [7:0] level;
  logic [1:0] mode;

  // A covergroup of the module with arguments: the ranges are given per instance.
  covergroup cg_level (int lo, int hi, string label) @(posedge clk);
    option.name = label;
    option.per_instance = 1;
    cp_lvl: coverpoint level {
      bins in_range[4] = {[lo:hi]};
      bins below = {[0:lo-1]} with (item < lo);
      bins above = {[hi+1:255]};
      bins rising = (lo => lo + 1 => lo + 2);
      illegal_bins stuck = (hi [*8]);
    }
    cp_mode: coverpoint mode {
      bins m[] = {[0:3]};
    }
    x_lvl_mode: cross cp_lvl, cp_mode {
      ignore_bins idle = binsof(cp_mode) intersect {0};
    }
  endgroup

  cg_level cov_low = new(0, 63, "low");
  cg_level cov_high = new(128, 191, "high");

  initial begin
    txn t = new();
    txn_coverage cov = new();
    level = 0;
    mode = 0;
    repeat (200) begin
      @(posedge clk);
      if (!t.randomize() with { kind dist {K_READ := 4, K_WRITE := 4, K_ATOMIC := 1, K_FENCE := 1}; })
        $error("randomize failed");
      t.error = $urandom_range(9) == 0;
      cov.sample(t);
      level <= 8'($urandom);
      mode <= 2'($urandom);
    end
    cov_low.stop();
    $display("txn coverage %0.2f%%, level %0.2f%%/%0.2f%%, type %0.2f%%", cov.coverage(),
             cov_low.get_inst_coverage(), cov_high.get_inst_coverage(), cg_level::get_coverage());
    $finish;
  end
endmodule
