// Queue slices with '$' bounds, insertion and deletion, and queues of strings and structs.
module zt_ag_queue_slices;
  typedef struct { int id; string tag; } rec_t;
  int q [$] = {0, 1, 2, 3, 4};
  int r [$];
  string s [$] = {"x", "y"};
  rec_t recs [$:7];
  int n;
  initial begin
    r = q[1:$];
    r = q[0:$-1];
    r = q[$-1:$];
    q = {q[0], 9, q[1:$]};
    q = q[2:$];
    q.insert(1, 7);
    q.delete(0);
    n = q.pop_front() + q.pop_back();
    q.push_front(n);
    n = q[$] + q[0] + q.size();
    s = {s, "z"};
    s.push_back({s[0], s[$]});
    recs.push_back('{1, "a"});
    recs = {recs, '{id: 2, tag: "b"}};
    n = recs[$].id + recs.size();
    r = {};
    q.delete();
  end
endmodule
