// Queues unbounded and bounded, every method (size, insert, delete with and without index,
// pop/push at both ends), q[$], slices with $ and $-1, and concatenation forms of updates.
module zv_qem_top;
  int q[$], r[$] = {1, 2, 3};
  byte bq[$:4];
  string sq[$];
  int v;
  initial begin
    q.push_back(5);
    q.push_front(4);
    q.insert(1, 9);
    v = q.pop_front() + q.pop_back();
    q.delete(0);
    q.delete();
    q = {q, 6};
    q = {0, q};
    q = {q[0:$-1], 7, q[$]};
    q = q[1:$];
    q = {};
    r = r[$-1:$];
    r[$] = 11;
    r = {r[0], r};
    bq = {1, 2, 3, 4};
    bq.push_back(8'd5);
    sq = '{"a", "b"};
    sq.insert(sq.size(), "c");
    v += q.size() + r[$] + bq[$];
    $display("%0d %p %p %p", v, r, bq, sq);
  end
endmodule
