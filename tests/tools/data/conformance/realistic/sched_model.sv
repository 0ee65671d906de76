// A transaction-level model of a job scheduler and its test: qualified clock edges, fork
// control, loops with several variables, break and continue in do-while, foreach with
// skipped dimensions, array reduction and ordering methods with with-clauses, associative
// arrays walked with first and next, enum ranges and methods, packed unions, unpacked
// structs with member defaults, formals declared with var, end labels everywhere.
package sm_pkg;
  typedef enum logic [2:0] {PRIO[4], BULK, IDLE = 3'd7} class_e;
  typedef enum {ST_[2:4]} stage_e;

  typedef union packed {
    logic [31:0] word;
    logic [3:0][7:0] bytes;
    struct packed {
      logic [15:0] hi;
      logic [15:0] lo;
    } halves;
  } word_u;

  typedef struct {
    int     id = -1;
    class_e cls = BULK;
    int     cost = 1;
    string  name = "job";
  } job_t;

  function automatic int weight(input var class_e c, input int base = 10);
    case (c) inside
      [PRIO0:PRIO3]: return base * (4 - int'(c));
      BULK:          return 1;
      default:       return 0;
    endcase
  endfunction : weight
endpackage : sm_pkg

module sm_sched import sm_pkg::*; #(parameter int SLOTS = 8) (
  input  logic       clk,
  input  logic       en,
  input  logic       rst_n,
  input  logic [2:0] req_cls,
  input  logic       req,
  output logic [$clog2(SLOTS)-1:0] grant,
  output logic       grant_valid
);
  logic [SLOTS-1:0] busy;
  class_e slot_cls [SLOTS];
  word_u  stats;

  always_ff @(posedge clk iff en or negedge rst_n) begin : seq
    if (!rst_n) begin
      busy <= '0;
      stats.word <= '0;
      foreach (slot_cls[i]) slot_cls[i] <= IDLE;
    end else begin
      grant_valid <= 1'b0;
      for (int i = 0, j = SLOTS - 1; i <= j; i++, j--) begin
        if (req && !busy[i]) begin
          busy[i] <= 1'b1;
          slot_cls[i] <= class_e'(req_cls);
          grant <= i[$clog2(SLOTS)-1:0];
          grant_valid <= 1'b1;
          break;
        end
        if (i == j) continue;
        if (req && !busy[j]) begin
          busy[j] <= 1'b1;
          slot_cls[j] <= class_e'(req_cls);
          grant <= j[$clog2(SLOTS)-1:0];
          grant_valid <= 1'b1;
          break;
        end
      end
      stats.halves.lo <= stats.halves.lo + 16'(req);
      stats.bytes[3] <= 8'($countones(busy));
    end
  end : seq

  a_onehot: assert property (@(posedge clk) disable iff (!rst_n) $onehot0(busy & ~busy));
endmodule : sm_sched

module sm_test;
  import sm_pkg::*;
  logic clk = 1'b0, en = 1'b1, rst_n = 1'b0, req = 1'b0, grant_valid;
  logic [2:0] req_cls = '0;
  logic [2:0] grant;
  int costs [];
  int table2 [3][4];
  int by_name [string];
  job_t jobs [$];
  job_t j;
  class_e c;
  stage_e st;
  string key;
  int total, n, first_big;
  int found [$], idx [$];

  sm_sched #(.SLOTS(8)) dut (.*);

  always #5 clk = ~clk;

  task automatic drive(ref logic r, input int cycles = 1);
    repeat (cycles) begin
      @(posedge clk);
      r = ~r;
    end
  endtask : drive

  task automatic settle(output int waited);
    waited = 0;
    do begin
      @(negedge clk);
      waited++;
      if (!grant_valid) continue;
      if (waited > 3) break;
    end while (waited < 10);
  endtask : settle

  initial begin : main
    #1;
    rst_n = 1'b1;
    costs = {5, 3, 9, 1, 7};
    costs.sort();
    found = costs.min();
    if (costs.sum() != 25 || found[0] != 1) $error("sort/sum");
    costs.rsort() with (item % 4);
    total = costs.sum() with (item > 4 ? item : 0);
    idx = costs.find_first_index(x) with (x > 6);
    first_big = idx.size() ? idx[0] : -1;
    if (costs.and() with (item | 1) == 0) $error("and");

    foreach (table2[r, col]) table2[r][col] = r * 4 + col;
    foreach (table2[, col]) n += col;
    foreach (table2[r, ]) n -= r;

    for (c = c.first(); c != c.last(); c = c.next()) begin
      j.id++;
      j.cls = c;
      j.cost = weight(c, .base(2));
      j.name = $sformatf("%s_%0d", c.name(), j.id);
      jobs.push_back(j);
    end
    st = ST_3;
    if (st.next(2) != ST_2 || st.prev() != ST_2) $display("enum wrap %s", st.name());

    foreach (jobs[i]) by_name[jobs[i].name] = jobs[i].cost;
    if (by_name.first(key)) do
      total += by_name[key];
    while (by_name.next(key));
    if (by_name.exists("none") || by_name.num() != jobs.size()) $error("assoc");

    fork
      drive(req, 4);
      begin
        int waited;
        settle(waited);
        $display("settled after %0d", waited);
      end
      begin : watchdog
        #1000 $error("timeout");
      end : watchdog
    join_any
    disable watchdog;
    fork
      drive(en);
    join_none
    wait fork;
    disable fork;
    $display("total %0d, n %0d, jobs %p", total, n, jobs.size());
    $finish;
  end : main

  final assert (total >= 0) else $error("negative total");
endmodule : sm_test
