// System function and built-in method calls.
module ac_calls;
  typedef struct { int x; } item_t;
  int a, b, x;
  real r;
  int q[$];
  string s;
  logic [7:0] v;
  item_t items[4];
  initial begin
    x = $clog2(a, b);               // VERI-1140
    x = $signed(r);                 // VERI-2465 (warning)
    x = $bits(q);                   // VERI-1582 (warning)
    s = s.substr(1);                // VERI-1182 with 2
    x = q.empty();                  // VERI-2319 (warning)
    x = v.sum;                      // VERI-2503
    x = a.len();                    // VERI-1301
    x = items.sum();                // VERI-2604
    x = items.sum;                  // VERI-2604 named without a call
    q = q.find();                   // VERI-2393
    q = q.find_last_index;          // VERI-2393 named without a call
    x = q.sum;
  end
endmodule
