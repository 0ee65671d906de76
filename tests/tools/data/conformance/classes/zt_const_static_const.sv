// Constant class properties: a const set once in the constructor, static consts with an
// initial value read by other classes (a run-time constant, so no array bound), a const handle.
module c46_consts;
  class limits;
    static const int MAX_BURST = 16;
    static const string TAG = "lim";
    const int id;
    const int depth = 4;
    static int next_id;

    function new();
      id = next_id++;
    endfunction
  endclass

  class channel;
    const limits lim = new();
    int beats[];
    function new();
      beats = new[limits::MAX_BURST];
    endfunction
    function int room();
      return limits::MAX_BURST - lim.depth;
    endfunction
  endclass

  channel c = new();
  initial $display("%s %0d %0d %0d", limits::TAG, c.lim.id, c.room(), $size(c.beats));
endmodule
