// A vendor-style behavioural PLL and clock-management model in Verilog-2001: real-valued
// parameters and periods, a lock detector with named events, fork/join with disable of a
// named block, intra-assignment and real delays, force/release of an internal net,
// procedural assign/deassign, module-level specparams with pulse limits, $realtime
// reporting and a glitch-free clock multiplexer.
`timescale 1ps / 1ps

module pll6_core (clkin, rst, clkout0, clkout1, locked);
  parameter real    CLKIN_PERIOD = 10000.0;   // ps
  parameter integer MULT = 8;
  parameter integer DIV0 = 4;
  parameter integer DIV1 = 16;
  parameter integer LOCK_CYCLES = 32;
  input  clkin, rst;
  output reg clkout0, clkout1;
  output reg locked;

  specparam PATHPULSE$clkin$clkout0 = (5, 10);
  specparam t_jitter = 15;

  real    measured, vco_period, half0, half1;
  time    last_edge;
  integer stable;
  event   relock, lock_gained;

  initial begin
    clkout0   = 1'b0;
    clkout1   = 1'b0;
    locked    = 1'b0;
    measured  = CLKIN_PERIOD;
    last_edge = 0;
    stable    = 0;
  end

  // Period measurement and lock detection on the reference.
  always @(posedge clkin or posedge rst)
    if (rst) begin
      locked = 1'b0;
      stable = 0;
      -> relock;
    end else begin
      if (last_edge != 0) begin
        if ((($time - last_edge) > measured + t_jitter) || (($time - last_edge) < measured - t_jitter)) begin
          stable = 0;
          if (locked) -> relock;
          locked <= #1 1'b0;
        end else if (stable < LOCK_CYCLES) begin
          stable = stable + 1;
          if (stable == LOCK_CYCLES) -> lock_gained;
        end
        measured = $time - last_edge;
      end
      last_edge = $time;
    end

  always @(lock_gained) begin
    locked = 1'b1;
    $display("%m: locked at %0t ps, period %f ps", $realtime, measured);
  end

  // The output generators restart whenever lock is lost.
  always begin : gen
    vco_period = measured / MULT;
    half0 = vco_period * DIV0 / 2.0;
    half1 = vco_period * DIV1 / 2.0;
    fork : run
      forever #(half0) clkout0 = ~clkout0;
      forever #(half1) clkout1 = ~clkout1;
      begin
        @(relock);
        disable run;
      end
    join
    clkout0 = 1'b0;
    clkout1 = 1'b0;
    wait (!rst);
  end
endmodule

module pll6_bufgmux (i0, i1, s, o);
  input i0, i1, s;
  output o;
  reg en0, en1;
  initial begin
    en0 = 1'b1;
    en1 = 1'b0;
  end
  // Each enable changes only while its own clock is low.
  always @(negedge i0) en0 <= ~s & ~en1;
  always @(negedge i1) en1 <= s & ~en0;
  assign o = (i0 & en0) | (i1 & en1);
endmodule

module pll6_reset_sync (clk, arst, srst);
  input clk, arst;
  output srst;
  reg [2:0] sh;
  always @(posedge clk or posedge arst)
    if (arst) sh <= 3'b111;
    else sh <= {sh[1:0], 1'b0};
  assign srst = sh[2];
endmodule

module pll6_tb;
  reg  clk, rst, sel;
  wire c0, c1, lk, gclk, srst;

  pll6_core #(.CLKIN_PERIOD(10000.0), .MULT(10), .DIV0(5), .DIV1(20)) u_pll (
    .clkin(clk), .rst(rst), .clkout0(c0), .clkout1(c1), .locked(lk));
  pll6_bufgmux u_mux (.i0(c0), .i1(c1), .s(sel), .o(gclk));
  pll6_reset_sync u_rs (.clk(gclk), .arst(~lk), .srst(srst));

  reg hold;
  initial begin
    clk = 1'b0;
    forever #5000 clk = ~clk;
  end

  initial begin
    rst = 1'b1;
    sel = 1'b0;
    hold = 1'b0;
    #20000 rst = 1'b0;
    wait (lk);
    repeat (10) @(posedge gclk);
    sel = #100 1'b1;
    // Hold the synchroniser in reset from outside, then let it go.
    force u_rs.sh = 3'b111;
    #50000 release u_rs.sh;
    assign hold = srst;
    #10000 deassign hold;
    @(negedge srst) $display("reset released at %0t", $realtime);
    #100000 $finish;
  end
endmodule
