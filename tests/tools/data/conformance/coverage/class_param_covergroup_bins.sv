// A covergroup embedded in a parameterised class whose bins counts and ranges come from the
// class parameters, its options from a constructor argument, and a coverpoint on a member of
// a member object.
module cv_class_param_cg;
  class stats_t;
    bit [3:0] last;
  endclass
  class monitor #(int N = 4, int MAXV = 15);
    bit [7:0] v;
    stats_t st = new;
    covergroup cg_v (int w);
      option.weight = w;
      cp_v : coverpoint v { bins parts[N] = {[0:MAXV]}; bins above = {[MAXV + 1:$]}; }
      cp_last : coverpoint st.last { bins low = {[0:N - 1]}; bins rest = default; }
    endgroup
    function new(int w = 1);
      cg_v = new(w);
    endfunction
    function void observe(bit [7:0] x);
      v = x;
      st.last = x[3:0];
      cg_v.sample();
    endfunction
  endclass
  monitor #(8, 63) wide;
  monitor narrow;
  initial begin
    wide = new(2);
    narrow = new;
    repeat (10) begin
      wide.observe($urandom);
      narrow.observe($urandom);
    end
  end
endmodule
