// $urandom, $urandom_range with one and two bounds, std::randomize and object srandom.
module st_urandom;
  class c_c; rand int v; endclass
  int unsigned u;
  c_c o;
  initial begin
    u = $urandom;
    u = $urandom(7);
    u = $urandom_range(10);
    u = $urandom_range(10, 2);
    o = new;
    o.srandom(3);
    void'(o.randomize());
  end
endmodule
