// randomize with an identifier list naming two members, of a handle reached through an array, and in a method.
module ze_with_idlist;
  class w_c;
    rand int lo, hi, step;
    function bit retry(int lo);
      return randomize() with (lo, hi) { lo < hi; local::lo < hi; };
    endfunction
  endclass
  w_c pool [2];
  int lo = 3, hi = 30;
  initial begin
    foreach (pool[i]) pool[i] = new;
    void'(pool[0].randomize() with (lo, hi) { lo > 0; hi > lo; step == hi - lo; });
    void'(pool[1].randomize(step) with (step) { step < local::hi; });
    void'(pool[1].retry(2));
  end
endmodule
