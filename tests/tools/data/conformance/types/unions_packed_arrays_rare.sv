// Packed and tagged packed unions, dynamic arrays created from others, associative
// arrays keyed by a packed struct and a class, and array methods of every group.
module upa_top;
  typedef struct packed { logic [3:0] hi, lo; } halves_t;
  typedef union packed { logic [7:0] raw; halves_t h; } byte_u;
  typedef union tagged packed { logic [7:0] Data; logic [7:0] Addr; } word_u;
  class upa_key;
    int id;
  endclass
  byte_u bu;
  word_u wu;
  int src [] = '{3, 1, 2};
  int dst [];
  int by_halves [halves_t];
  string by_obj [upa_key];
  upa_key k = new;
  int q [$] = '{4, 8, 15, 16, 23, 42};
  int found [$];
  int sum, idx;
  initial begin
    bu.raw = 8'hA5;
    wu = tagged Addr (bu.h.hi);
    dst = new[5](src);
    by_halves['{4'h1, 4'h2}] = 7;
    by_obj[k] = "key";
    found = q.find with (item > 10);
    found = q.find_index with (item % 2 == 0);
    found = q.find_first with (item > 15);
    found = q.find_last_index(x) with (x < 20);
    found = q.min();
    found = q.max() with (item % 7);
    found = q.unique();
    found = q.unique_index;
    q.sort with (-item);
    q.rsort();
    q.shuffle();
    q.reverse();
    sum = q.sum() with (item * 2) + q.product with (1) + q.and() + q.or() + q.xor();
    q.insert(1, 99);
    q.delete(0);
    q.push_front(0);
    void'(q.pop_back());
    if (by_halves.first(bu.h)) idx = by_halves.num() + by_halves.size();
    if (by_halves.exists(bu.h)) by_halves.delete(bu.h);
    $display("%h %0d %0d %0d", bu.h.lo, dst.size(), sum, q.size());
  end
endmodule
