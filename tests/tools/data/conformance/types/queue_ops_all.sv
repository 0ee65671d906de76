// Queue methods and operators: insert, delete (all and one), push and pop at both ends,
// slices with $, bounded queues, assignment from concatenations and patterns.
module ty_queue_ops;
  int q [$];
  int b [$:3];
  int v;
  string sq [$] = '{"a", "b"};
  initial begin
    q = {1, 2, 3};
    q.push_back(4);
    q.push_front(0);
    q.insert(2, 9);
    v = q.pop_front();
    v = q.pop_back();
    q.delete(1);
    v = q.size();
    q = {q, 5};
    q = {7, q};
    q = q[1:$];
    q = q[0:$-1];
    v = q[$];
    q = '{};
    q = {};
    b.push_back(1);
    b = '{1, 2, 3, 4};
    q.delete();
    sq.push_back("c");
    foreach (sq[i]) $display("%s", sq[i]);
  end
endmodule
