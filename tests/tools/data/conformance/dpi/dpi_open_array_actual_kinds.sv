// Actuals of open-array DPI formals: a fixed array, its slice, a dynamic array, a queue, and
// packed vectors, a part select and a literal for an open packed formal.
module k45oa;
  import "DPI-C" function void k45oa_f(input int a[]);
  import "DPI-C" function void k45oa_g(output byte b[], input int n);
  import "DPI-C" function int k45oa_h(input bit [] v);
  int fixed[8];
  int dyn[];
  int q[$];
  byte bs[4];
  bit [12:0] v13;
  initial begin
    dyn = new[3];
    q = '{1, 2};
    k45oa_f(fixed);
    k45oa_f(fixed[2:5]);
    k45oa_f(dyn);
    k45oa_f(q);
    k45oa_g(bs, $size(bs));
    void'(k45oa_h(v13));
    void'(k45oa_h(v13[7:0]));
    void'(k45oa_h(4'b1010));
  end
endmodule
