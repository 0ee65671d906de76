// A covergroup type is not an instance: its members and methods are reached through a
// variable of it, and through the type only get_coverage() with '::'. A covergroup declared
// in a class is also that class's variable. The formal arguments of a covergroup are seen
// inside it only.
module s39_covergroup_prefix_clean;
  logic clk;
  logic [1:0] a;
  covergroup cg @(posedge clk);
    cp: coverpoint a;
  endgroup
  covergroup limited(int hi, ref logic [1:0] sig) @(posedge clk);
    option.weight = hi;
    cs: coverpoint sig { bins low = {[0:hi]}; }
  endgroup
  cg inst = new;
  limited lim = new(2, a);
  real r;
  initial begin
    r = inst.get_coverage();
    r = inst.cp.get_coverage();
    inst.sample();
    inst.option.weight = 2;
    r = cg::get_coverage();
    r = cg::cp::get_coverage();
    r = lim.cs.get_coverage();
  end
endmodule
class s39_covergroup_holder;
  int v;
  covergroup kg; coverpoint v; endgroup
  function new(); kg = new; endfunction
  function void tick(); kg.sample(); kg.option.weight = 1; endfunction
endclass
module neg_s39_covergroup_prefix;
  logic clk;
  logic [1:0] a;
  covergroup cg @(posedge clk);
    cp: coverpoint a;
  endgroup
  covergroup limited(int hi) @(posedge clk);
    cp: coverpoint a { bins low = {[0:hi]}; }
  endgroup
  limited lim = new(1);
  real r;
  initial begin
    r = lim.hi;
    r = cg.get_coverage();
    r = cg.cp.get_coverage();
    cg.sample();
    r = cg::get_inst_coverage();
    cg::stop();
  end
endmodule
