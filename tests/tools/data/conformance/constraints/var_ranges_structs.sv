// Constraints with ranges bounded by random variables, a packed struct member, and inside over another random array.
module ze_var_ranges;
  typedef struct packed { bit [3:0] kind; bit [3:0] size; } hdr_t;
  class r_c;
    rand int lo, hi, x;
    rand hdr_t hdr;
    rand bit [3:0] pool [3];
    rand bit [3:0] pick;
    constraint order { lo < hi; hi - lo < 10; x inside {[lo:hi]}; }
    constraint fields { hdr.kind != 0; hdr.size inside {[1:hdr.kind]}; }
    constraint member { pick inside {pool}; foreach (pool[i]) pool[i] > 0; }
  endclass
  r_c o = new;
  initial void'(o.randomize());
endmodule
