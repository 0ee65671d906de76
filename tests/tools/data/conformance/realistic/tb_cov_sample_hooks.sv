// Functional coverage of a DMA engine fed from a monitor: covergroups sampled through their own
// sample function with arguments, array bins filtered by with clauses, transition and wildcard
// bins, crosses restricted by binsof/intersect and with clauses, options and type options, a
// covergroup embedded in a class and built in its constructor, and coverage queried from code.
package covh_pkg;
  typedef enum bit [2:0] {IDLE, FETCH, XFER, WB, ERR} dma_state_e;

  typedef struct packed {
    bit [7:0]  len;
    bit [15:0] src;
    bit [1:0]  burst;
    bit        last;
  } desc_t;

  class covh_monitor;
    desc_t seen [$];
    int unsigned count;
    dma_state_e state;

    // Embedded coverage of the descriptors this monitor saw; the sample function takes the
    // descriptor and the state it arrived in, so a caller need not store them first.
    covergroup cg_desc with function sample(desc_t d, dma_state_e st);
      option.per_instance = 1;
      option.name = "descriptors";
      type_option.merge_instances = 1;

      cp_len: coverpoint d.len {
        bins tiny = {[1:3]};
        bins words[] = {[4:64]} with (item % 4 == 0);
        bins big = {[65:$]};
        bins first_big = {[65:$]} iff (count == 0);
        illegal_bins zero = {0};
      }
      cp_src: coverpoint d.src[15:12] {
        wildcard bins low_half = {4'b0???};
        wildcard bins high_half = {4'b1???};
      }
      cp_burst: coverpoint d.burst {
        bins fixed = {2'b00};
        bins incr = {2'b01};
        bins wrap = {2'b10};
        ignore_bins reserved = {2'b11};
      }
      cp_state: coverpoint st {
        bins active[] = {FETCH, XFER, WB};
        bins to_err = (XFER => ERR), (WB => ERR);
        bins full_pass = (IDLE => FETCH => XFER [*1:4] => WB => IDLE);
        bins retry = (ERR => IDLE [*2]);
        illegal_bins stuck = (ERR [*8]);
      }
      cp_last: coverpoint d.last;
      x_len_burst: cross cp_len, cp_burst {
        ignore_bins wrap_tiny = binsof(cp_burst.wrap) && binsof(cp_len.tiny);
        bins incr_words = binsof(cp_burst.incr) && binsof(cp_len.words);
      }
      x_state_last: cross cp_state, cp_last {
        ignore_bins last_only_wb = binsof(cp_last) intersect {1} && !binsof(cp_state) intersect {WB};
      }
    endgroup

    function new();
      cg_desc = new();
    endfunction

    function void observe(desc_t d);
      seen.push_back(d);
      count++;
      cg_desc.sample(d, state);
    endfunction

    function real coverage_now();
      return cg_desc.get_inst_coverage();
    endfunction
  endclass
endpackage

module tb_cov_sample_hooks;
  import covh_pkg::*;

  logic clk = 0;
  logic [7:0] a, b;
  logic [1:0] mode;
  logic [3:0] channel;
  always #5 clk = ~clk;

  // A cross with a with clause and value filters through intersect with ranges.
  covergroup cg_operands (int unsigned max_ch) @(posedge clk);
    option.at_least = 2;
    option.goal = 90;
    option.comment = "operand pairs";
    cp_a: coverpoint a {
      bins lo = {[0:15]};
      bins mid = {[16:239]};
      bins hi = {[240:255]};
    }
    cp_b: coverpoint b {
      bins lo = {[0:15]};
      bins mid = {[16:239]};
      bins hi = {[240:255]};
    }
    cp_mode: coverpoint mode iff (channel < max_ch);
    cp_ch: coverpoint channel {
      bins used[] = {[0:max_ch - 1]};
      bins others = default;
    }
    x_ab: cross cp_a, cp_b {
      bins diag = x_ab with (cp_a == cp_b);
      ignore_bins hi_hi = binsof(cp_a.hi) && binsof(cp_b.hi);
    }
    x_mode_ch: cross cp_mode, cp_ch {
      bins low_ch = binsof(cp_ch) intersect {[0:3]};
      ignore_bins m3 = binsof(cp_mode) intersect {3} || binsof(cp_ch.others);
    }
  endgroup

  // Coverage of a sum with a user function computing the bins of interest.
  covergroup cg_sum with function sample(int unsigned total, bit carry);
    cp_total: coverpoint total {
      bins multiples_of_16[] = {[0:510]} with (item % 16 == 0);
      bins edges = {255, 256, 510};
    }
    cp_carry: coverpoint carry {
      bins set = {1};
      bins clear = {0};
    }
    x_tc: cross cp_total, cp_carry {
      function CrossQueueType small_with_carry();
        for (int t = 0; t < 256; t += 16) small_with_carry.push_back('{t, 1});
      endfunction
      bins sc = small_with_carry();
    }
  endgroup

  cg_operands ops = new(8);
  cg_sum sums = new;
  covh_monitor mon = new;

  initial begin
    desc_t d;
    for (int i = 0; i < 64; i++) begin
      @(negedge clk);
      {a, b} = $urandom;
      mode = $urandom_range(3);
      channel = $urandom_range(15);
      sums.sample(a + b, (a + b) > 255);
      d.len = $urandom_range(1, 200);
      d.src = $urandom;
      d.burst = $urandom_range(2);
      d.last = (i % 8) == 7;
      mon.state = dma_state_e'(i % 5);
      mon.observe(d);
    end
    ops.stop();
    $display("operands %0.2f%% sum %0.2f%% (total %0.2f%%)", ops.get_coverage(), sums.get_inst_coverage(),
             $get_coverage());
    $display("descriptors %0.1f after %0d", mon.coverage_now(), mon.count);
    if (mon.cg_desc.cp_len.get_coverage() < 50.0) $warning("length coverage low");
    ops.set_inst_name("ops_main");
    $finish;
  end
endmodule
