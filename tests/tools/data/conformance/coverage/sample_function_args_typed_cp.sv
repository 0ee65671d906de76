// A covergroup whose sample takes arguments, with coverpoints on them, a coverpoint with a
// data type and a label, a coverpoint with iff, and constructor arguments used in bins.
module cv_sample_args;
  typedef enum bit [1:0] { RD, WR, NOP } op_t;
  covergroup cg_s (int lim, ref int seen) with function sample(op_t op, int unsigned addr, bit ok);
    cp_op : coverpoint op;
    bit [3:0] cp_addr : coverpoint addr[3:0] iff (ok) {
      bins low = {[0:lim]};
      bins high = {[lim + 1:15]};
    }
    cp_x : cross cp_op, cp_addr;
  endgroup
  int seen;
  cg_s cov;
  initial begin
    cov = new(7, seen);
    cov.sample(RD, 3, 1);
    cov.sample(.op(WR), .addr(12), .ok(0));
  end
endmodule
