module cn_rand_objs;
  class Sub;
    rand bit [3:0] v;
    constraint cv { v > 1; }
  endclass
  class Top;
    rand Sub s;
    rand Sub subs [2];
    rand bit [3:0] q [$];
    constraint cq { q.size() == 3; foreach (q[i]) q[i] != 0; }
    constraint cs { s.v < 8; foreach (subs[i]) subs[i].v == i + 2; }
    function new();
      s = new;
      foreach (subs[i]) subs[i] = new;
    endfunction
  endclass
  Top t;
  int x;
  initial begin
    t = new;
    void'(t.randomize());
    x = $urandom;
    x = $urandom(7);
    x = $urandom_range(10);
    x = $urandom_range(10, 2);
    x = $random;
    randcase
      3: x = 1;
      1: x = 2;
      x + 1: x = 3;
    endcase
    randsequence (main)
      main : first second;
      first : { x = 1; } | { x = 2; } := 2;
      second : repeat (2) third;
      third : { x++; };
    endsequence
  end
endmodule
