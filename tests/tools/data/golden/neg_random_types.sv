// Random class members: rand takes no real, event, string, chandle or unpacked union;
// randc only integral types.
class neg_random_types;
  typedef union { int i; real r; } mixed_t;
  typedef enum { A, B } kind_t;
  typedef int triple_t[3];
  rand real r;
  rand string s;
  rand event e;
  rand chandle h;
  rand mixed_t m;
  randc real rc;
  randc neg_random_types handle_c;
  rand neg_random_types handle;
  rand int q[$];
  rand triple_t t;
  randc bit [1:0] b2;
  randc kind_t k;
  randc triple_t tc;
endclass
