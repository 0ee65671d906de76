// this.randomize and randomize with subsets of fields, inside methods, with and without inline constraints.
module ze_rand_subset;
  class frame_c;
    rand bit [7:0] len, kind, crc;
    bit [7:0] fixed;
    constraint c_len { len inside {[1:64]}; }
    function bit reroll_len(); return this.randomize(len); endfunction
    function bit reroll_two(); return this.randomize(kind, crc) with { kind != crc; }; endfunction
    function bit include_fixed(); return randomize(len, fixed) with { fixed == len + 1; }; endfunction
    function bit check_only(); return this.randomize(null); endfunction
  endclass
  frame_c f = new;
  initial begin
    void'(f.reroll_len());
    void'(f.reroll_two());
    void'(f.include_fixed());
    void'(f.check_only());
  end
endmodule
