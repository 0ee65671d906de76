// randomize with arguments: a subset of members made random for the call, a non-random member
// among them, randomize(null) to check the rules, and an inline block with local:: naming the
// caller's variable of the same name as a member.
module c46_rargs;
  class pkt;
    rand bit [7:0] len;
    rand bit [3:0] chan;
    bit [7:0] crc;
    constraint c_len { len > 2; crc != len; }
  endclass

  class tester;
    bit [3:0] chan = 3;
    function void run(pkt p);
      void'(p.randomize(len));
      void'(p.randomize(crc, chan));
      if (p.randomize(null)) $display("rules hold");
      void'(p.randomize() with { chan == local::chan; len < 10; });
    endfunction
  endclass

  pkt p = new();
  tester t = new();
  initial begin
    t.run(p);
    $display("%0d %0d %0d", p.len, p.chan, p.crc);
  end
endmodule
