module cl_cov;
  class Monitor;
    bit [3:0] addr;
    bit write;
    covergroup cg;
      cp_addr: coverpoint addr { bins lo = {[0:7]}; bins hi = {[8:15]}; }
      cp_w: coverpoint write;
      x: cross cp_addr, cp_w;
    endgroup
    covergroup cg_arg (int max) with function sample (bit [3:0] a);
      coverpoint a { bins ok = {[0:max]}; }
    endgroup
    function new();
      cg = new;
      cg_arg = new(9);
    endfunction
    function void observe(bit [3:0] a, bit w);
      addr = a;
      write = w;
      cg.sample();
      cg_arg.sample(a);
    endfunction
  endclass
  Monitor mon;
  initial begin
    mon = new;
    mon.observe(4'd3, 1'b1);
    $display("%0.2f", mon.cg.get_coverage());
  end
endmodule
