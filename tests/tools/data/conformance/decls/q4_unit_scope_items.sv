// Compilation-unit items of the kinds a file may hold outside any unit: a variable, a net
// type and a net of it, a let, a DPI import, a task, a sequence, a typedef and a
// localparam, each used by a module of the same file through a plain name and through
// $unit::.
localparam int q4_usi_W = 4;
typedef logic [q4_usi_W-1:0] q4_usi_word_t;
logic q4_usi_flag;
nettype logic [1:0] q4_usi_pair_t;
q4_usi_pair_t q4_usi_shared;
let q4_usi_max(a, b) = a > b ? a : b;
import "DPI-C" function int q4_usi_c_add(input int a, input int b);
task automatic q4_usi_wait(input int n);
  repeat (n) #1;
endtask
sequence q4_usi_rise(s);
  !s ##1 s;
endsequence
module q4_usi_top (input logic clk);
  q4_usi_word_t w;
  $unit::q4_usi_word_t w2;
  int n;
  assign q4_usi_shared = 2'b01;
  a_r: assert property (@(posedge clk) q4_usi_rise(q4_usi_flag) |=> 1);
  initial begin
    n = q4_usi_max(q4_usi_W, 3) + q4_usi_c_add(1, 2);
    q4_usi_wait(n);
    w = q4_usi_word_t'(n);
    w2 = $unit::q4_usi_word_t'($unit::q4_usi_W);
    q4_usi_flag = |w;
  end
endmodule
