// expect statements with and without action blocks, restrict, assume and cover with action
// blocks, and cover sequence with disable iff.
module za_expect_restrict_cover (input logic clk, rst, a, b, c);
  int hits, misses;
  default clocking za_cb @(posedge clk); endclocking
  restrict property (@(posedge clk) rst |=> !rst);
  restrict property (a |-> !c);
  za_asm: assume property (@(posedge clk) a |=> b) else $error("assumption failed");
  assume property (b |-> ##1 c) hits++; else misses++;
  cover property (a ##1 b) hits++;
  cover property (@(posedge clk) disable iff (rst) a [*2]) begin
    hits += 2;
    $display("covered twice");
  end
  cover sequence (a ##1 b ##1 c);
  cover sequence (@(posedge clk) disable iff (rst) b [->2]) hits++;
  task automatic za_wait_ack;
    expect (@(posedge clk) a ##[1:5] b) $display("ack"); else $warning("no ack");
    expect (@(posedge clk) b |=> c);
    za_ex: expect (c ##1 a) else misses++;
  endtask
  initial begin
    za_wait_ack();
    expect (@(posedge clk) a [->1]) begin hits++; end else begin misses++; end
  end
endmodule
