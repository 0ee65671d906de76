// Bins whose values are given as an assignment pattern, bare and cast to an array type,
// with and without a with filter and an iff guard.
module cg_bps_top (input logic clk, input logic [3:0] v, input logic en);
  typedef int vals_t [];
  covergroup cg_pat @(posedge clk);
    coverpoint v {
      bins bare[] = '{1, 3, 5};
      bins typed = vals_t'{2, 4, 6} iff (en);
      bins filt[] = '{7, 8, 9, 10} with (item % 2 == 0);
      bins both = vals_t'{11, 12, 13} with (item > 11) iff (!en);
    }
  endgroup
  cg_pat cg = new;
endmodule
