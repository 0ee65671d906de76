// Associative wildcard dimensions written with blanks inside the brackets, and functions
// returning a specialised class type, a class type of a package and an array of handles.
package q4_sdc_pkg;
  class bag #(type T = int);
    T items [$];
  endclass
endpackage
module q4_sdc_top;
  import q4_sdc_pkg::bag;
  int a [* ];
  int b [ * ];
  logic [3:0] c [ * ][2];
  typedef bag #(byte) byte_bag_t;
  function automatic bag #(byte) make_bytes();
    bag #(byte) h = new;
    h.items.push_back(8'd1);
    return h;
  endfunction
  function automatic q4_sdc_pkg::bag #(.T(shortint)) make_shorts(int n);
    make_shorts = new;
    repeat (n) make_shorts.items.push_back(16'sd2);
  endfunction
  function automatic byte_bag_t pair();
    return make_bytes();
  endfunction
  initial begin
    a[5] = make_bytes().items.size();
    b[1] = make_shorts(3).items[0];
    c[7][1] = 4'(pair().items.size());
  end
endmodule
