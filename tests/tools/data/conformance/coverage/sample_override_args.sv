// A class covergroup with a sample function whose formals shadow class members, sampled with positional and named arguments.
module ze_sample_args;
  class mon_c;
    bit [3:0] addr;
    covergroup cg with function sample (bit [3:0] addr, bit wr = 0);
      ca: coverpoint addr;
      cw: coverpoint wr;
      cross ca, cw;
    endgroup
    function new(); cg = new; endfunction
    function void seen(bit [3:0] a, bit w);
      cg.sample(a, w);
      cg.sample(.addr(this.addr), .wr(w));
      cg.sample(a);
    endfunction
  endclass
  mon_c m;
  initial begin
    m = new;
    m.seen(4'h3, 1'b1);
  end
endmodule
