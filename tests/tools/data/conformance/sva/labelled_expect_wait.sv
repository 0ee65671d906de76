// Labelled expect statements and assertions inside a task, an expect in a fork, and an immediate assertion on a sequence method result.
module ze_labelled_expect (input logic clk, a, b);
  sequence s_ab; @(posedge clk) a ##1 b; endsequence
  task automatic handshake();
    e_first: expect (@(posedge clk) a ##[1:3] b) else $error("no b");
    e_again: expect (s_ab);
  endtask
  initial begin
    fork
      handshake();
      e_fork: expect (@(posedge clk) ##[0:5] a);
    join
    wait (s_ab.triggered);
    a_seen: assert (s_ab.triggered);
  end
endmodule
