// A multi-lane buffer whose lanes are generate blocks, and the checkers and monitors that
// reach into them by hierarchical names from outside: through the instance, the generate
// block with its index, the sub-instance and its counter, in assertions, in a bound-free
// monitor module and in a testbench in the same file.
module hl_fifo #(parameter int Depth = 8, parameter int W = 16) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic         push,
  input  logic         pop,
  input  logic [W-1:0] din,
  output logic [W-1:0] dout,
  output logic         full,
  output logic         empty
);
  localparam int AW = $clog2(Depth);
  logic [W-1:0] store [Depth];
  logic [AW:0]  cnt;
  logic [AW-1:0] rd_ptr, wr_ptr;

  assign full = cnt == (AW+1)'(Depth);
  assign empty = cnt == '0;
  assign dout = store[rd_ptr];

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      cnt <= '0;
      rd_ptr <= '0;
      wr_ptr <= '0;
    end else begin
      if (push && !full) begin
        store[wr_ptr] <= din;
        wr_ptr <= wr_ptr + 1'b1;
      end
      if (pop && !empty) rd_ptr <= rd_ptr + 1'b1;
      cnt <= cnt + (AW+1)'(push && !full) - (AW+1)'(pop && !empty);
    end
  end
endmodule

module hl_core #(parameter int Lanes = 4, parameter int W = 16) (
  input  logic                  clk,
  input  logic                  rst_n,
  input  logic [Lanes-1:0]      push,
  input  logic [Lanes-1:0]      pop,
  input  logic [Lanes*W-1:0]    din,
  output logic [Lanes*W-1:0]    dout,
  output logic [Lanes-1:0]      full
);
  for (genvar l = 0; l < Lanes; l++) begin : gen_lane
    logic empty;
    logic [7:0] occupancy;
    hl_fifo #(.Depth(4 << l), .W(W)) u_fifo (
      .clk, .rst_n, .push(push[l]), .pop(pop[l]),
      .din(din[l*W +: W]), .dout(dout[l*W +: W]), .full(full[l]), .empty(empty)
    );
    assign occupancy = 8'(u_fifo.cnt);
    if (l == Lanes - 1) begin : gen_last
      logic seen_full;
      always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) seen_full <= 1'b0;
        else if (full[l]) seen_full <= 1'b1;
    end
  end

  // Sums over the lanes by name: each lane's occupancy through its generate block.
  logic [9:0] total;
  always_comb begin
    total = '0;
    total += gen_lane[0].occupancy;
    total += gen_lane[1].occupancy;
    total += gen_lane[2].occupancy;
    total += gen_lane[3].occupancy;
  end
endmodule

module hl_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic [3:0]  push,
  input  logic [3:0]  pop,
  input  logic [63:0] din,
  output logic [63:0] dout
);
  logic [3:0] full;
  hl_core #(.Lanes(4), .W(16)) u_core (.clk, .rst_n, .push, .pop, .din, .dout, .full);

  // Checks on the inside of the core through the hierarchy.
  a_lane3_bound: assert property (@(posedge clk) disable iff (!rst_n)
    u_core.gen_lane[3].u_fifo.cnt <= 32);
  a_lane0_no_over: assert property (@(posedge clk) disable iff (!rst_n)
    u_core.gen_lane[0].u_fifo.full |-> !u_core.gen_lane[0].u_fifo.push ##1 1'b1 or
    u_core.gen_lane[0].u_fifo.cnt == 4);
  c_last_full: cover property (@(posedge clk) u_core.gen_lane[3].gen_last.seen_full);

  always @(posedge clk)
    if (rst_n && u_core.total > 10'd60)
      $display("%t: %m: total occupancy %0d (lane 2 holds %0d)", $time, u_core.total,
               u_core.gen_lane[2].occupancy);
endmodule

// A monitor that watches every lane by path; it is instantiated only by the bench.
module hl_monitor;
  int unsigned pushes [4];
  always @(posedge hl_bench.u_top.clk) begin
    if (hl_bench.u_top.u_core.gen_lane[0].u_fifo.push) pushes[0]++;
    if (hl_bench.u_top.u_core.gen_lane[1].u_fifo.push) pushes[1]++;
    if (hl_bench.u_top.u_core.gen_lane[2].u_fifo.push) pushes[2]++;
    if (hl_bench.u_top.u_core.gen_lane[3].u_fifo.push) pushes[3]++;
  end
  final foreach (pushes[i]) $display("lane %0d: %0d pushes", i, pushes[i]);
endmodule

module hl_bench;
  logic clk = 0, rst_n = 0;
  logic [3:0] push, pop;
  logic [63:0] din, dout;
  always #5 clk = ~clk;
  hl_top u_top (.*);
  hl_monitor u_mon ();

  initial begin
    push = '0;
    pop = '0;
    din = '0;
    repeat (3) @(posedge clk);
    rst_n = 1;
    repeat (40) begin
      @(negedge clk);
      push = 4'($urandom);
      pop = 4'($urandom);
      din = {$urandom, $urandom};
    end
    // Force a lane's counter from here and release it.
    force u_top.u_core.gen_lane[1].u_fifo.cnt = '0;
    @(negedge clk);
    release u_top.u_core.gen_lane[1].u_fifo.cnt;
    $display("lane 3 depth %0d, seen full %b", u_top.u_core.gen_lane[3].u_fifo.Depth,
             u_top.u_core.gen_lane[3].gen_last.seen_full);
    $finish;
  end
endmodule
