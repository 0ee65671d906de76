// Queue updates written as concatenations at a variable position, bounded queues of several
// element types, queue literals in declarations, and reads of q[$-k] and empty slices.
module zv_qsf_top;
  byte q1[$];
  string names[$] = {"Bob"};
  integer iq[$] = {3, 2, 7};
  bit q2[$:255];
  int q[$] = {1, 2, 3, 4}, e = 9, pos = 2, last;
  initial begin
    q = {q[0:pos-1], e, q[pos:$]};
    q = {q[0:pos], e, q[pos+1:$]};
    q = q[1:$-1];
    q = {e, q};
    last = q[$-1] + iq[$];
    q = q[pos:pos-1];
    names = {names, "Ann", names[0]};
    q1 = {8'd1, q1};
    q2 = {1'b1, 1'b0};
    iq = iq[0:$];
    $display("%p %p %0d %0d", q, names, last, q2.size());
  end
endmodule
