// Slices of unpacked arrays: constant ranges, ranges from parameters, indexed slices with a
// variable base and constant width, slices of inner dimensions, assigned to fixed arrays of
// the same length and passed to array formals.
module zt_ag_unpacked_slices #(parameter int P = 2);
  int b [8] = '{0, 1, 2, 3, 4, 5, 6, 7};
  int a [4];
  int m [3][8];
  int asc [0:7], desc [7:0];
  int k = 1;
  function automatic int first(int x [4]); return x[0]; endfunction
  initial begin
    a = b[0:3];
    a = b[P:P+3];
    a = b[k +: 4];
    a = b[k + 3 -: 4];
    m[1] = b;
    a = m[2][4:7];
    m[0][0:3] = a;
    desc = asc;
    a = desc[7:4];
    k = first(b[4:7]) + first(m[1][k +: 4]);
  end
endmodule
