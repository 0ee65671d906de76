// A pad-ring and board bench at switch and strength level: nets with rise/fall and
// min:typ:max delays, charge-storage nets, drive strengths on declarations, assignments and
// gates, pull cells, MOS and bidirectional switches, gate arrays, and a procedural bench with
// named blocks, automatic tasks, forces, procedural continuous assignments and plusargs.
`timescale 1ns/100ps

module psb_pad_ring (a, oe, pad, core_in, bus);
  input  [3:0] a;
  input  [3:0] oe;
  inout  [3:0] pad;
  output [3:0] core_in;
  inout        bus;

  wire #(1, 2)                    core_dly;
  wire #(1:2:3, 4:5:6, 7:8:9)     slow_net;
  trireg (large) [3:0]            keep;
  trireg (small)                  ts;
  wire (strong0, weak1)           weak_hi = a[0];
  wire                            pullnet;

  assign #(0.5) core_dly = a[1];
  assign (weak0, weak1) #2 slow_net = a[2];

  // Output drivers with tristate control.
  bufif1 (strong0, strong1) #(2, 3, 4) drv [3:0] (pad, a, oe);
  // Input receivers.
  buf #1 rcv [3:0] (core_in, pad);

  pullup   (weak1) pu_bus (bus);
  pulldown          pd_k0 (keep[0]);
  cmos              c1 (keep[1], a[2], oe[2], ~oe[2]);
  rtran             rt (keep[2], keep[3]);
  tranif1 #(1)      tf (ts, keep[3], a[3]);
  nmos #(1, 2, 3)   n1 (bus, a[0], oe[0]);
  notif1            nf [1:0] (keep[3:2], a[3:2], oe[3:2]);
  rpmos             rp (pullnet, a[1], oe[1]);
endmodule

module psb_bench;
  reg  [3:0] a, oe;
  wire [3:0] pad, core_in;
  wire       bus;
  reg  [7:0] r;
  integer    i, seed;
  real       rr;
  realtime   t_real;
  time       t_int;
  event      ev;

  psb_pad_ring u_ring (.a(a), .oe(oe), .pad(pad), .core_in(core_in), .bus(bus));

  function [7:0] swap_nibbles;
    input [7:0] x;
    reg   [3:0] t;
    begin
      t = x[3:0];
      swap_nibbles = {t, x[7:4]};
    end
  endfunction

  task automatic count_to;
    input  integer n;
    output [7:0]   o;
    begin : body
      integer k;
      o = 0;
      for (k = 0; k < n; k = k + 1) o = o + 1;
      if (o > 8'd200) disable body;
    end
  endtask

  always @(ev) $display("%t event", $time);

  initial begin : main
    reg [7:0] loc;
    a = 4'h0; oe = 4'h0;
    r = 8'sb1010_x0z1;
    r = 'hz;
    r = 8'o17;
    r = 'sd5;
    rr = 1.5e-3;
    t_real = $realtime;
    t_int = $time;
    $display("%m \t\"q\" \\ \101 %0d %h %o %b %e %f %g %t %s %c", r, r, r, r, rr, rr, rr, t_int, "s", 65);
    count_to(3, loc);
    r = swap_nibbles(loc);
    -> ev;
    fork
      #1 a = 4'h5;
      begin #2 oe = 4'hF; end
    join
    repeat (2) @(a or oe, bus);
    @(posedge pad[0] or negedge pad[0]);
    wait (core_in == 4'h5);
    #(1.5) force u_ring.keep[0] = 1'b1;
    #1 release u_ring.keep[0];
    assign r = 8'h55;
    #1 deassign r;
    if ($test$plusargs("verbose")) $display("verbose");
    if ($value$plusargs("seed=%d", seed)) $display("seed %0d", seed);
    for (i = 0; i < 4; i = i + 1) begin
      oe = $random(seed);
      #3;
    end
    $finish;
  end
endmodule
