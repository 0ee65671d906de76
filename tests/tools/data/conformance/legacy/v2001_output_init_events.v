// Verilog 2001 output reg and integer ports with initial values, arrays of events, escaped
// port names in named connections, hierarchical task calls and bare waits.
module lg_out_init_events (input clk, output reg [3:0] q = 4'd0, output integer cnt, output reg signed [1:0] s = -2'sd1);
  event ev [0:3];
  initial cnt = 0;
  always @(posedge clk) begin q <= q + 1; cnt <= cnt + 1; -> ev[q[1:0]]; end
  always @(ev[0]) s = 0;
  wire \a+b ;
  lg_out_init_leaf l (.\x+y (\a+b ));
  initial begin
    #1;
    @(posedge clk);
    wait (q == 1) ;
    lg_out_init_events.l.t(1);
    $display("%0t", $time);
  end
endmodule
module lg_out_init_leaf (\x+y );
  input \x+y ;
  task t; input a; $display(a); endtask
endmodule
