// A covergroup embedded in a parameterised class with a formal argument used in bin bounds,
// coverpoints of class properties with iff guards, and its coverage queried from outside.
class r44_cc_counter #(int MAX = 15);
  int unsigned value;
  bit enabled = 1;
  covergroup cg (int unsigned limit) ;
    option.goal = 90;
    type_option.comment = "counter values";
    cp_v: coverpoint value iff (enabled) {
      bins low = {[0 : limit / 2]};
      bins high = {[limit / 2 + 1 : limit]};
      bins over = {[limit + 1 : MAX]};
    }
    cp_e: coverpoint enabled;
  endgroup
  function new();
    cg = new(MAX - 5);
  endfunction
  function void step();
    value = value == MAX ? 0 : value + 1;
    cg.sample();
  endfunction
endclass
module r44_cc_top;
  r44_cc_counter #(31) c = new();
  real pct;
  initial begin
    repeat (40) c.step();
    pct = c.cg.get_coverage() + c.cg.cp_v.get_inst_coverage();
    c.cg.stop();
  end
endmodule
