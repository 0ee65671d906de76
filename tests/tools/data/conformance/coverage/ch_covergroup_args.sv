class covergroup_args_cov_c;
  bit [3:0] a; bit b;
  covergroup cg;
    option.comment = "c";
    cp_a: coverpoint a { bins all[] = {[0:$]}; option.auto_bin_max = 4; }
    cp_b: coverpoint b;
    cr: cross cp_a, cp_b { option.weight = 0; function CrossQueueType f(); endfunction }
  endgroup
  function new(); cg = new; endfunction
endclass
module covergroup_args_m(input clk, input [3:0] v, input e);
  covergroup g1 (ref bit [3:0] r, input int th) @(posedge clk iff e);
    coverpoint r { bins lo = {[0:th]}; bins others[] = default; }
    c2: coverpoint v { bins tr[] = (0, 1 => 2, 3); bins rep = (1 [* 3]); bins nc = (2 [= 2]); }
    x: cross r, c2 { bins b1 = binsof(c2) intersect {[0:2]}; illegal_bins ib = binsof(r) with (r > 10); }
  endgroup
  bit [3:0] rr;
  g1 inst = new(rr, 2);
  covergroup g2 @@(begin covergroup_args_m.f); coverpoint v; endgroup
  function void f(); endfunction
endmodule
