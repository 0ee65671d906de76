// Dynamic arrays, queues and associative arrays assigned from one another, from empty
// patterns and concatenations, from fixed arrays, growing a queue by concatenation and
// slices, and a dynamic array sized from a queue.
module zr_dc_top;
  int fixed [4] = '{1, 2, 3, 4};
  int dyn [];
  int q [$];
  int q2 [$:7];
  int aa [string];
  int bb [string];
  byte bq [$];
  initial begin
    q = {};
    dyn = {};
    q = {q, 5};
    q = {0, q, fixed[1]};
    q = {q, q};
    dyn = q;
    q = dyn;
    dyn = fixed;
    q = fixed;
    q2 = q[0:2];
    dyn = new[q.size()](q);
    dyn = {dyn, 9};
    q = q[1:$];
    q.push_back(dyn[0]);
    aa["x"] = 1;
    bb = aa;
    aa = '{"y": 2, default: 0};
    bq = {8'h1, 8'h2};
    fixed = '{default: 7};
    q = {q[0], dyn[1:2], q2};
    $display("%p %p %p %p", q, dyn, bb, bq);
  end
endmodule
