// A covergroup with its own sample function: arguments typed and defaulted, coverpoints over
// the arguments, a guard on one of them, and calls with all and with some arguments.
module c46_cg_sample;
  typedef enum bit [1:0] {IDLE, BUSY, DONE} st_e;
  covergroup cg_fsm with function sample(st_e st, bit [3:0] cnt, bit valid = 1);
    cp_st: coverpoint st;
    cp_cnt: coverpoint cnt iff (valid) { bins zero = {0}; bins some[] = {[1:3]}; bins many = {[4:15]}; }
    x: cross cp_st, cp_cnt;
  endgroup

  cg_fsm cg = new();
  initial begin
    cg.sample(IDLE, 0);
    cg.sample(BUSY, 3, 0);
    cg.sample(.st(DONE), .cnt(9));
    $display("%0.2f", cg.get_coverage());
  end
endmodule
