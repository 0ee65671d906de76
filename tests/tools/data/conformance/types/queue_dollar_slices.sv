// Queues with $ in indices and slices, bounded queues and the queue methods.
module ty_queue_dollar;
  int q [$] = '{1, 2, 3, 4};
  int b [$:3];
  int r [$];
  int x;
  initial begin
    x = q[$];
    x = q[$-1];
    r = q[1:$];
    r = q[0:$-2];
    q = {q, 5};
    q = {0, q};
    q = q[1:$];
    q = {};
    b.push_front(1);
    b.insert(1, 2);
    x = b.pop_back();
    x = b.pop_front();
    b.delete(0);
    q.delete();
    r[$+1] = 9;
  end
endmodule
