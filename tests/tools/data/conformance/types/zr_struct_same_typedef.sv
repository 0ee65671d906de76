// Structures of one typedef reached by different routes: through a package name, through an
// import, through a typedef of the typedef and through a parameter of type; a struct
// literal of each form assigned to each; packed structs to vectors of their width and back.
package zr_st_pkg;
  typedef struct { int a; logic [3:0] b; } rec_t;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } pair_t;
endpackage

module zr_st_holder #(parameter type R = zr_st_pkg::rec_t) (input R in_r, output R out_r);
  assign out_r = in_r;
endmodule

module zr_st_top;
  import zr_st_pkg::*;
  typedef zr_st_pkg::rec_t alias_t;
  rec_t r1;
  zr_st_pkg::rec_t r2;
  alias_t r3, r4;
  pair_t p;
  logic [7:0] v;
  zr_st_holder #(.R(alias_t)) h (.in_r(r1), .out_r(r4));
  initial begin
    r1 = '{a: 1, b: 4'h2};
    r2 = r1;
    r3 = r2;
    r2 = alias_t'{5, 4'h6};
    r1 = zr_st_pkg::rec_t'{default: 0};
    p = '{hi: 4'ha, lo: 4'h5};
    v = p;
    p = v;
    p = pair_t'(v + 1);
    v = {p.lo, p.hi};
    $display("%p %p %p %h", r2, r3, r4, v);
  end
endmodule
