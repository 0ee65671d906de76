// Random-stability methods of objects: srandom called bare and through this inside the
// class, srandom, get_randstate and set_randstate through a handle, and srandom of the
// current process.
module cn_oss_top;
  class cn_oss_item;
    rand int x;
    function new(int seed = 1); srandom(seed); endfunction
    function void reseed(int s); this.srandom(s); endfunction
  endclass
  cn_oss_item it;
  string st;
  int v;
  initial begin
    it = new(3);
    it.srandom(42);
    st = it.get_randstate();
    void'(it.randomize());
    it.set_randstate(st);
    v = $urandom(7) + $urandom() + $random;
    process::self().srandom(9);
  end
endmodule
