// Coverpoints with declared data types over expressions, enum coverpoints with named bins and bins of enum ranges.
module ze_cp_typed (input logic clk, input logic [7:0] a, b);
  typedef enum bit [1:0] { IDLE, BUSY, WAIT, DONE } st_e;
  st_e st;
  covergroup cg @(posedge clk);
    bit [8:0] sum_cp: coverpoint a + b { bins carry = {[256:511]}; bins none = {[0:255]}; }
    int diff_cp: coverpoint int'(a) - int'(b) { bins neg = {[$:-1]}; bins pos = {[0:$]}; }
    st_e st_cp: coverpoint st { bins active[] = {BUSY, WAIT}; bins ends = {[IDLE:BUSY], DONE}; }
    coverpoint st { illegal_bins back = (DONE => BUSY); }
  endgroup
  cg g = new;
endmodule
