module cv_class;
  class Monitor;
    bit [2:0] op;
    bit [7:0] val;
    covergroup cg;
      coverpoint op;
      coverpoint val {
        bins b[4] = {[0:255]};
      }
      op_x_val : cross op, val;
    endgroup
    function new();
      cg = new;
    endfunction
    function void observe(bit [2:0] o, bit [7:0] v);
      op = o; val = v;
      cg.sample();
    endfunction
  endclass
  Monitor m;
  initial begin
    m = new;
    m.observe(1, 8'h10);
  end
endmodule
