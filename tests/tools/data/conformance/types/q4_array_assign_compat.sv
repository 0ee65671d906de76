// Assignments between array kinds the language allows: fixed arrays of equal element type
// and count but different ranges, a queue into a dynamic array and back, a dynamic array
// into a fixed one, fixed arrays into queues, associative arrays of one index type, slices
// of matching length, arrays of packed structs and of equivalent typedefs, and array
// concatenations into queues.
module q4_aac_top;
  typedef struct packed { logic [3:0] a, b; } pair_t;
  typedef pair_t pair_alias_t;
  typedef bit [7:0] octet_t;
  int fa [0:3], fb [4], fc [4:1];
  int dyn [];
  int q [$];
  int assoc1 [string], assoc2 [string];
  pair_t ps [2];
  pair_alias_t pa [0:1];
  octet_t o8 [3];
  bit [7:0] b8 [3];
  int big [8];
  initial begin
    fa = fb;
    fc = fa;
    q = '{1, 2, 3, 4};
    dyn = q;
    q = dyn;
    fb = dyn;
    q = fa;
    q = {q, fa};
    q = {fa, 5, q[0:1]};
    dyn = {dyn, 6};
    assoc2 = assoc1;
    big[0:3] = fa;
    fc = big[4:7];
    pa = ps;
    o8 = b8;
    b8 = o8;
    dyn = new [2] (fa);
  end
endmodule
