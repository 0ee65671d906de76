// Procedures, subprograms and assertions that are all legal: no error and no warning.
package ss_clean_pkg;
  function automatic int clamp(int v, int lo, int hi);
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
  endfunction
  class base;
    int count;
    function new(int c); count = c; endfunction
    virtual function void bump(); count++; endfunction
  endclass
  class derived extends base;
    function new(); super.new(3); endfunction
    function void bump(); super.bump(); count += 2; endfunction
    task run(); fork #1 count = 0; join_none endtask
  endclass
endpackage

interface ss_clean_if(input logic clk);
  logic req, ack;
  clocking cb @(posedge clk); input ack; output req; endclocking
  modport host(clocking cb, output req, input ack);
endinterface

module ss_clean(input logic clk, rst_n, start, input logic [7:0] data, output logic [7:0] total, output logic busy);
  import ss_clean_pkg::*;
  typedef enum logic [1:0] {IDLE, LOAD, RUN, DONE} state_t;
  state_t state, next;
  logic [7:0] acc;
  int unsigned steps;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) state <= IDLE;
    else state <= next;

  always_comb begin
    next = state;
    unique case (state)
      IDLE: if (start) next = LOAD;
      LOAD: next = RUN;
      RUN: if (steps == 3) next = DONE;
      default: next = IDLE;
    endcase
  end

  always_ff @(posedge clk) begin
    if (state == LOAD) acc <= data;
    else if (state == RUN) acc <= acc + 8'd1;
    steps <= state == RUN ? steps + 1 : 0;
  end

  function automatic logic [7:0] sum(input logic [7:0] a, b);
    for (int i = 0; i < 8; i++) begin
      if (a[i]) continue;
      if (b[i]) break;
    end
    return a + b;
  endfunction

  task automatic wait_cycles(input int n);
    repeat (n) @(posedge clk);
  endtask

  assign total = sum(acc, data);
  assign busy = state != IDLE;

  always @(posedge clk) assert property (state == DONE |-> !start);
  always @(posedge clk or negedge rst_n) if (!rst_n) ; else assert property (busy |-> state != IDLE);
  assert property (@(posedge clk) disable iff (!rst_n) start |=> busy);
  sequence s_load; @(posedge clk) state == LOAD ##1 state == RUN; endsequence
  cover property (s_load);
  always_comb assert (clamp(steps, 0, 3) <= 3);

  covergroup cg @(posedge clk);
    coverpoint state;
  endgroup
  cg cov = new;

  initial begin
    derived d = new;
    d.bump();
    wait_cycles(2);
    $display("steps=%0d total=%h state=%s %m", steps, total, state.name());
    $write("%b%%\n", busy);
  end
  final $display("done at %t", $time);
endmodule

module ss_clean_clocked(input logic clk, a, b, output logic q);
  default clocking dcb @(posedge clk); endclocking
  assert property (a |-> ##1 b);
  always @(posedge clk) begin ##1 q <= a; end
  initial begin ##2; q = 0; end
  for (genvar g = 0; g < 2; g++) begin : lanes
    always @(posedge clk) assert property (a |-> b);
  end
endmodule
