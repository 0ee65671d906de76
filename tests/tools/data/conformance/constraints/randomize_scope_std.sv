module cn_std_rand;
  class Pkt;
    rand bit [7:0] len;
    rand bit [3:0] kind;
    bit [7:0] max_len = 64;
    constraint c_len { len <= max_len; len > 0; }
    constraint c_kind { kind inside {[1:5]}; }
  endclass
  class BigPkt extends Pkt;
    rand bit [7:0] extra;
    constraint c_len { len > 32; }
    constraint c_extra { extra == len / 2; }
  endclass
  Pkt p;
  BigPkt bp;
  int a, b;
  bit [7:0] lim = 10;
  initial begin
    p = new;
    bp = new;
    void'(std::randomize(a, b) with { a < b; b < 100; a > 0; });
    void'(randomize(a) with { a inside {[1:10]}; });
    void'(p.randomize() with { len < lim; });
    void'(p.randomize(len));
    void'(bp.randomize() with (len) { len < 200; });
    bp.c_extra.constraint_mode(0);
    p.len.rand_mode(0);
    if (p.len.rand_mode()) a = 1;
    void'(p.randomize(null));
    p.srandom(42);
  end
endmodule
