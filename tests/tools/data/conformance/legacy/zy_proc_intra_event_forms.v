// Intra-assignment event controls on named events and event lists in blocking and
// non-blocking assignments, a delay followed by an event control before one statement, and
// a non-blocking assignment whose value is sampled before its event arrives.
module zy_proc_intra_event_forms;
  event ev;
  reg c, a, b, q;
  initial begin
    c = 0; a = 0; b = 1; q = 0;
    fork
      q <= @(ev) b;
      a = @(ev or posedge c) ~b;
      #(2) @(ev) b = 0;
      begin
        #1 b = 1'bx;
        #1 -> ev;
      end
    join
    #1;
    if (q !== 1'b1) $display("FAILED 1 %b", q);     // b was 1 when the assignment began
    if (a !== 1'b0) $display("FAILED 2 %b", a);
    $display("PASSED");
  end
endmodule
