// Events assigned to one another and to null, compared, tested as conditions, and triggered
// with blocking and non-blocking triggers carrying a delay or an event control.
module pc_event_merge;
  logic clk = 0;
  event a, b, c;
  event late = null;
  bit same;
  always #5 clk = ~clk;
  initial begin
    b = a;
    same = (a == b) && (c != a) && (late == null);
    if (late) same = 0;
    ->> a;
    ->> #3 c;
    ->> @(posedge clk) b;
    ->> repeat (2) @(negedge clk) c;
    -> c;
    late = c;
  end
  initial begin
    @(a or c);
    wait (b.triggered);
    @(late);
  end
endmodule
