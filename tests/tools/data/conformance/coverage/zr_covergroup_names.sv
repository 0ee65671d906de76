// Names in covergroups: arguments of the group used in bins and the guard, module signals
// sampled, a coverpoint of an enum with named bins, a cross of a coverpoint and a signal,
// options set through the instance, and a group in a class over its members.
module zr_cg_top (input logic clk, input logic [3:0] a, input logic b);
  typedef enum { CG_R, CG_W, CG_X } op_t;
  op_t op;
  logic [3:0] seen_a;
  always @(posedge clk) seen_a <= a;
  covergroup cg_ab (int lim, ref logic [3:0] tgt) @(posedge clk);
    option.per_instance = 1;
    cp_a: coverpoint a iff (b) { bins low[] = {[0:lim]}; bins hi = {[lim+1:$]}; }
    cp_t: coverpoint tgt;
    cp_op: coverpoint op { bins rw = {CG_R, CG_W}; ignore_bins x = {CG_X}; }
    x_ab: cross cp_a, b;
  endgroup
  cg_ab inst = new(5, seen_a);
  class mon;
    int unsigned len;
    covergroup cg_len;
      coverpoint len { bins short_len = {[0:7]}; bins big = default; }
    endgroup
    function new(); cg_len = new; endfunction
  endclass
  mon m = new;
  initial begin
    inst.option.comment = "ab";
    @(posedge clk) m.cg_len.sample();
    $display("%f", inst.get_inst_coverage());
  end
endmodule
