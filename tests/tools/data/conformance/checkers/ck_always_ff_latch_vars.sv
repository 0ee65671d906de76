// Checker variables assigned in always_ff, always_comb and always_latch procedures, with
// nonblocking and blocking assignments as the procedure kinds allow, and initial values.
checker k45_seq_model (logic start, done, event clk);
  bit busy = 1'b0;
  int unsigned cycles = 0;
  bit overflow;
  bit done_q;
  always_ff @clk begin
    if (start) busy <= 1'b1;
    else if (done) busy <= 1'b0;
    cycles <= busy ? cycles + 1 : 0;
  end
  always_comb overflow = cycles > 1000;
  always_latch if (done) done_q = done;
  a_no_overflow: assert property (@clk !overflow);
  a_done_busy: assert property (@clk done |-> busy);
endchecker

module k45_ck_model_use (input logic clk, s, d);
  k45_seq_model m (.start(s), .done(d), .clk(posedge clk));
endmodule
