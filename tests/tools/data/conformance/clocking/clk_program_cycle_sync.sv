// A program with its own default clocking: cycle delays, waits on clockvars, synchronous
// drives whose values come from clockvars, and a sampled value read after the event.
program k45_sync_prog (input logic clk, input logic [7:0] rd, output logic [7:0] wr, output logic en);
  default clocking pcb @(posedge clk);
    input rd;
    output wr, en;
  endclocking
  initial begin
    pcb.en <= 1'b0;
    ##2 pcb.en <= 1'b1;
    for (int i = 0; i < 4; i++) begin
      pcb.wr <= pcb.rd + 8'(i);
      ##1;
    end
    @(pcb iff pcb.rd == 8'h00);
    wait (pcb.rd != 8'hff) ##1 pcb.en <= 1'b0;
  end
endprogram

module k45_sync_top;
  logic clk = 0;
  logic [7:0] rd, wr;
  logic en;
  always #2 clk = ~clk;
  k45_sync_prog p (.*);
  assign rd = wr;
endmodule
