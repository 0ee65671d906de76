// A nettype's resolution function is automatic, returns the nettype's type and takes one
// input formal: a dynamic array of that type.
package s39_nettype_clean_pkg;
  typedef struct { real v; real i; } vi_t;
  function automatic vi_t sum_vi(input vi_t drivers []);
    sum_vi = '{0.0, 0.0};
    foreach (drivers[k]) sum_vi.v += drivers[k].v;
  endfunction
  function automatic real sum_real(input real drivers []);
    return drivers.sum();
  endfunction
  function automatic logic [3:0] any_nibble(input logic [3:0] drivers []);
    return drivers.or();
  endfunction
  nettype vi_t vi_net with sum_vi;
  nettype real real_net with sum_real;
  nettype logic [3:0] nibble_net with any_nibble;
  nettype real plain_net;
endpackage
module s39_nettype_clean;
  import s39_nettype_clean_pkg::*;
  vi_net a;
  real_net b;
  nettype real local_net with s39_nettype_clean_pkg::sum_real;
  local_net c;
endmodule
package neg_s39_nettype_resolution;
  typedef struct { real v; real i; } vi_t;
  function automatic int wrong_result(input vi_t drivers []); return 0; endfunction
  function vi_t static_one(input vi_t drivers []); return '{0.0, 0.0}; endfunction
  function automatic vi_t two_formals(input vi_t a [], input vi_t b []); return '{0.0, 0.0}; endfunction
  function automatic vi_t not_array(input vi_t d); return d; endfunction
  function automatic vi_t other_elements(input int d []); return '{0.0, 0.0}; endfunction
  function automatic vi_t by_reference(ref vi_t d []); return '{0.0, 0.0}; endfunction
  nettype vi_t n1 with wrong_result;
  nettype vi_t n2 with static_one;
  nettype vi_t n3 with two_formals;
  nettype vi_t n4 with not_array;
  nettype vi_t n5 with other_elements;
  nettype vi_t n6 with by_reference;
endpackage
