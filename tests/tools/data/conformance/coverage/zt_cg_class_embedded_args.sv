// A covergroup embedded in a class: constructed in the constructor with arguments, sampling
// class members, a bins range from an argument, and sampled from a class method.
package c46_cgc_pkg;
  class monitor;
    bit [7:0] addr;
    bit write;
    int unsigned n_sampled;

    covergroup cg_addr (int unsigned top, string tag);
      option.per_instance = 1;
      option.name = tag;
      cp_addr: coverpoint addr { bins low = {[0:top-1]}; bins high = {[top:255]}; }
      cp_dir: coverpoint write;
      x: cross cp_addr, cp_dir;
    endgroup

    function new(int unsigned top = 128);
      cg_addr = new(top, "mon");
    endfunction

    function void observe(bit [7:0] a, bit w);
      addr = a;
      write = w;
      cg_addr.sample();
      n_sampled++;
    endfunction

    function real coverage();
      return cg_addr.get_inst_coverage();
    endfunction
  endclass
endpackage

module c46_cgc_top;
  import c46_cgc_pkg::*;
  monitor m = new(64);
  initial begin
    m.observe(8'h10, 1);
    m.observe(8'hf0, 0);
    $display("%0d %0.2f", m.n_sampled, m.coverage());
  end
endmodule
