// Sequence operators in an interface's properties and in a checker module bound to a module
// and to one instance: local variables through property arguments, first_match, throughout,
// within, intersect, unbounded ranges and repetitions, triggered, sampled-value functions with
// explicit clocks, assume, cover and expect.
interface zc_hs_if (input logic clk, input logic rst_n);
  logic       start, busy, done, abort;
  logic [7:0] tag, result;

  clocking cb @(posedge clk);
    default input #1step output #1;
    output start, tag;
    input busy, done, abort, result;
  endclocking

  modport host (clocking cb, input rst_n);

  // A job ends with the tag it began with.
  property p_tag_kept(logic [7:0] t);
    logic [7:0] want;
    @(posedge clk) disable iff (!rst_n)
      (start, want = t) ##1 (busy [*1:$]) ##1 done |-> t == want;
  endproperty

  sequence s_job;
    @(posedge clk) start ##1 busy [*1:$] ##1 done;
  endsequence

  sequence s_quiet;
    @(posedge clk) !abort [*2:$];
  endsequence

  a_tag: assert property (p_tag_kept(tag));
  a_busy_through: assert property (@(posedge clk) disable iff (!rst_n)
    start |=> busy throughout (##[0:$] done));
  a_first_end: assert property (@(posedge clk) disable iff (!rst_n)
    start |-> first_match(##[1:$] done) ##0 !busy);
  a_job_in_quiet: assert property (@(posedge clk) disable iff (!rst_n)
    $rose(start) |-> s_job within s_quiet or abort [->1]);
  a_overlap: assert property (@(posedge clk) disable iff (!rst_n)
    start |-> (busy [*0:$] ##1 done) intersect (##[1:10] 1'b1));
  c_job: cover property (s_job);
  c_back_to_back: cover property (@(posedge clk) s_job.triggered ##1 start);
  m_no_start_busy: assume property (@(posedge clk) disable iff (!rst_n) busy |-> !start);
endinterface

module zc_hs_engine (zc_hs_if hs);
  logic [3:0] count;
  always_ff @(posedge hs.clk or negedge hs.rst_n)
    if (!hs.rst_n) count <= '0;
    else if (hs.start) count <= 4'd5;
    else if (count != 0) count <= count - 1'b1;
  assign hs.busy = count > 1;
  assign hs.done = count == 1;
  assign hs.abort = 1'b0;
  assign hs.result = {hs.tag[3:0], count};
endmodule

module zc_hs_checker (input logic clk, rst_n, busy, done, input logic [7:0] result);
  a_done_pulse: assert property (@(posedge clk) disable iff (!rst_n) done |=> !done);
  a_result_stable: assert property (@(posedge clk) disable iff (!rst_n)
    busy && !$rose(busy, @(posedge clk)) |-> $stable(result[7:4], @(posedge clk)));
  a_fall_done: assert property (@(posedge clk) $fell(busy) |-> done || $past(done, 1, 1'b1, @(posedge clk)));
  c_change: cover property (@(posedge clk) $changed(result, @(posedge clk)));
endmodule

module zc_hs_bench;
  logic clk = 0, rst_n = 0;
  always #5 clk = !clk;
  zc_hs_if hs (clk, rst_n);
  zc_hs_if hs2 (clk, rst_n);
  zc_hs_engine u_eng (hs);
  zc_hs_engine u_eng2 (hs2);

  default clocking bench_cb @(posedge clk);
  endclocking

  initial begin
    ##2 rst_n = 1;
    hs.cb.tag <= 8'h5a;
    hs.cb.start <= 1'b1;
    ##1 hs.cb.start <= 1'b0;
    expect (@(posedge clk) ##[1:8] hs.done) $display("job done");
    else $display("job lost");
  end
endmodule

bind zc_hs_engine zc_hs_checker u_chk (.clk(hs.clk), .rst_n(hs.rst_n), .busy(hs.busy), .done(hs.done), .result(hs.result));
bind zc_hs_engine : u_eng2 zc_hs_checker u_chk2 (.clk(hs.clk), .rst_n(hs.rst_n), .busy(hs.busy), .done(hs.done), .result(hs.result));
