// Constraints with open ranges, implications to blocks, functions, static values, array membership and bit selects.
module cn_misc_forms;
  class k_c;
    rand int a, b;
    rand bit [7:0] v;
    rand bit [3:0] arr [4];
    int pool [3] = '{2, 4, 6};
    static int lim = 30;
    function int base(int x); return x; endfunction
    constraint open_rng { a inside {[1:$]}; }
    constraint imp_blk { (a == 1) -> { b == 2; b != 3; } }
    constraint member { b inside {pool} || !(b inside {1, 2}); }
    constraint bits { v[0] == 0; v[7:4] != 0; v > base(3); }
    constraint stat { a < lim; }
    constraint red { arr.sum() with (int'(item)) == 10; arr.xor() != 0; }
  endclass
  k_c o;
  initial begin
    o = new;
    assert (o.randomize()) else $fatal(1, "unsolvable");
  end
endmodule
