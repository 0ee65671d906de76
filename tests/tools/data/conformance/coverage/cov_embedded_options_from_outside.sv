// An embedded covergroup of a class reached through a handle from a module: its options and
// a coverpoint's options set and read, its methods called, and the type's coverage through
// the class scope.
class k45cgc;
  bit [3:0] v;
  covergroup cg with function sample(bit [3:0] x);
    option.per_instance = 1;
    cp: coverpoint x { bins lo = {[0:7]}; bins hi = {[8:15]}; }
  endgroup
  function new(); cg = new(); endfunction
endclass
module k45cgc_m;
  k45cgc c = new();
  real r;
  initial begin
    c.cg.option.weight = 2;
    c.cg.cp.option.weight = 3;
    c.cg.option.comment = "x";
    c.cg.set_inst_name("inst");
    c.cg.sample(4'h3);
    r = c.cg.cp.get_inst_coverage() + c.cg.get_coverage() + k45cgc::cg::get_coverage();
    c.cg.stop();
    c.cg.start();
    if (c.cg.cp.option.at_least > 1) $display("x");
  end
endmodule
