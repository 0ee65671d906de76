module ty_queues;
  int q [$];
  int bq [$:15];
  int r [$];
  int x;
  initial begin
    q = {1, 2, 3};
    q.push_back(4);
    q.push_front(0);
    x = q.pop_front();
    x = q.pop_back();
    q.insert(1, 9);
    q.delete(0);
    x = q.size();
    x = q[$];
    x = q[0];
    r = q[1:$];
    q = {q, 5};
    q = {};
    q.delete();
    bq.push_back(1);
    foreach (q[i]) x += q[i];
  end
endmodule
