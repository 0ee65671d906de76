// A covergroup declared in a class is made by that class's constructor only: not by another
// method, not by a derived class's constructor, not from outside the class. A covergroup of a
// module is made anywhere.
class s39_sampler_clean;
  int v;
  covergroup cg; coverpoint v; endgroup
  covergroup cg_args(int lo); coverpoint v { bins b = {[lo:10]}; } endgroup
  function new();
    cg = new;
    cg_args = new(2);
  endfunction
endclass
module s39_embedded_covergroup_clean;
  int w;
  covergroup mg; coverpoint w; endgroup
  mg g;
  s39_sampler_clean s;
  initial begin
    s = new;
    g = new;
  end
endmodule
class neg_s39_embedded_covergroup;
  int v;
  covergroup cg; coverpoint v; endgroup
  function new(); endfunction
  function void remake();
    cg = new;
  endfunction
endclass
class neg_s39_embedded_covergroup_sub extends neg_s39_embedded_covergroup;
  function new();
    super.new();
    cg = new;
  endfunction
endclass
module neg_s39_embedded_covergroup_outside;
  neg_s39_embedded_covergroup obj;
  initial begin
    obj = new;
    obj.cg = new;
  end
endmodule
