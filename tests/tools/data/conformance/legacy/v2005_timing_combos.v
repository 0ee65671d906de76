// Timing controls combined: an event control followed by a delay, a delay followed by an event
// control, wait followed by an event control, intra-assignment controls, procedural
// continuous assignment and release of concatenations, and tasks called without arguments.
module lg_timing_combo (input clk, en, input [1:0] d);
  reg a, b;
  reg [1:0] q;
  wire n1, n2;
  task pulse;
    begin
      a = 1;
      #1 a = 0;
    end
  endtask
  initial begin
    @(posedge clk) #1 q = d;
    #2 @(negedge clk) q = ~d;
    wait (!en) @(posedge clk) q = 0;
    q = @(posedge clk) d;
    q <= #3 d;
    assign {a, b} = 2'b10;
    #1 deassign {a, b};
    force {n1, n2} = d;
    #1 release {n1, n2};
    pulse;
    $stop(0);
    $finish(2);
  end
  always begin
    @(d) a = ^d;
  end
endmodule
