// An assertion module for a request/grant/data handshake, bound into the design it checks:
// named sequences with formal arguments and local variables, unbounded delays and
// repetitions, goto and non-consecutive repetition, sequence operators (throughout, within,
// intersect, first_match), strong eventualities, next-time and abort properties, sampled-value
// functions, a default clocking and default disable, final and deferred immediate assertions,
// expect in a task, cover sequence, restrict, and a checker with formal arguments.
module sh_dut (input logic clk, input logic rst_n, input logic req, input logic [1:0] id,
               output logic gnt, output logic busy, output logic [7:0] data, output logic last);
  logic [2:0] beats;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      gnt <= 1'b0;
      busy <= 1'b0;
      beats <= '0;
      data <= '0;
      last <= 1'b0;
    end else begin
      gnt <= req && !busy;
      if (gnt) begin
        busy <= 1'b1;
        beats <= 3'd3;
      end else if (busy) begin
        beats <= beats - 3'd1;
        data <= data + 8'd1;
        last <= beats == 3'd1;
        if (beats == 3'd0) busy <= 1'b0;
      end
    end
endmodule

checker sh_onehot_check (logic [3:0] vec, event clk_ev, logic en = 1'b1);
  default clocking @clk_ev; endclocking
  a_onehot : assert property (en |-> $onehot0(vec));
  c_some : cover property (en && vec != 0);
endchecker

module sh_props (input logic clk, input logic rst_n, input logic req, input logic [1:0] id, input logic gnt,
                 input logic busy, input logic [7:0] data, input logic last);
  default clocking cb @(posedge clk);
  endclocking
  default disable iff (!rst_n);

  logic [3:0] id_hot;
  assign id_hot = 4'b1 << id;

  sequence s_req_gnt(logic r, logic g, int unsigned max_wait = 4);
    r ##[1:max_wait] g;
  endsequence

  sequence s_burst(n);
    busy [*1:$] ##0 last ##1 !busy [*0:$];
  endsequence

  sequence s_data_follows;
    logic [7:0] first;
    (gnt, first = data) ##1 (busy && data == first + 8'd1, first = data) [*1:3] ##1 last;
  endsequence

  sequence s_gnt_twice;
    gnt [->2];
  endsequence

  sequence s_req_sparse;
    req [=2] ##1 !req;
  endsequence

  property p_req_held;
    req && !gnt |=> req throughout (##[0:$] gnt);
  endproperty

  property p_no_gnt_without_req;
    gnt |-> $past(req);
  endproperty

  property p_burst_len(int unsigned lo, int unsigned hi);
    int unsigned n;
    (gnt, n = 0) ##1 (busy, n++) [*1:$] ##1 !busy |-> n inside {[lo:hi]};
  endproperty

  property p_eventually_idle;
    busy |-> s_eventually !busy;
  endproperty

  property p_next_last;
    last |-> nexttime !last;
  endproperty

  property p_abort_on_reset;
    accept_on (!rst_n) (gnt |=> busy);
  endproperty

  property p_reject_glitch;
    reject_on ($isunknown(data)) (busy |-> ##[1:8] !busy);
  endproperty

  property p_within;
    (gnt ##[1:4] last) within (busy [*1:6]);
  endproperty

  property p_intersect;
    (gnt ##1 busy [*3]) intersect (gnt ##[1:5] last);
  endproperty

  property p_first;
    first_match(req ##[1:3] gnt) |=> busy;
  endproperty

  property p_stable_while_busy;
    busy && !$rose(busy) |-> $stable(id) or $changed(data);
  endproperty

  property p_cases(logic sel);
    if (sel) gnt |=> busy else !gnt |=> !busy;
  endproperty

  a_req_gnt : assert property (req |-> s_req_gnt(req, gnt)) else $error("no grant for %0d", id);
  a_held : assert property (p_req_held);
  a_no_gnt : assert property (p_no_gnt_without_req);
  a_len : assert property (p_burst_len(2, 4)) else $warning("burst length");
  a_idle : assert property (p_eventually_idle);
  a_next : assert property (p_next_last);
  a_abort : assert property (p_abort_on_reset);
  a_glitch : assert property (p_reject_glitch);
  a_within : assert property (p_within);
  a_first : assert property (p_first);
  a_stable : assert property (p_stable_while_busy);
  a_case : assert property (p_cases(id[0]));
  a_fell : assert property ($fell(busy) |-> $past(last, 1));
  a_edge : assert property (@(negedge clk) disable iff (!rst_n) !(gnt && $isunknown(id)));
  a_always : assert property (gnt |=> always [0:2] busy);
  a_every : assert property (always gnt |-> ##1 busy);
  a_settle : assert property (gnt |-> s_eventually busy ##1 !busy);
  a_until : assert property (req && !gnt |-> req until_with gnt);
  c_data : cover property (s_data_follows);
  c_twice : cover sequence (s_gnt_twice);
  c_sparse : cover sequence (s_req_sparse);
  c_burst : cover property (gnt ##1 s_burst(3));
  c_inter : cover property (p_intersect);
  r_id : restrict property (id != 2'b11);
  m_req : assume property (req |=> req || gnt);

  sh_onehot_check u_hot (id_hot, posedge clk, rst_n);

  always_comb begin
    a_deferred : assert #0 (!(gnt && !rst_n));
    a_final : assert final (!(busy && !rst_n)) else $error("busy in reset");
  end

  task automatic wait_for_grant();
    expect (@(posedge clk) req ##[1:4] gnt) else $error("grant expected");
  endtask

  initial begin
    wait (rst_n);
    if (req) wait_for_grant();
  end
endmodule

bind sh_dut sh_props u_props (.*);

module sh_tb;
  logic clk = 0, rst_n = 0, req = 0;
  logic [1:0] id = '0;
  wire gnt, busy, last;
  wire [7:0] data;

  sh_dut dut (.*);

  always #5 clk = ~clk;

  initial begin
    repeat (2) @(posedge clk);
    rst_n = 1;
    repeat (4) begin
      @(posedge clk) req <= 1;
      id <= id + 1;
      @(posedge clk iff gnt) req <= 0;
      repeat (5) @(posedge clk);
    end
    $finish;
  end
endmodule
