// A program nested in a module and one nested in an interface, with their own tasks and
// final blocks, ending the run with $exit once both initial blocks are done.
module k45_prg_host (input logic clk);
  logic [3:0] count = 0;
  always @(posedge clk) count <= count + 1;

  program k45_inner_prog;
    int seen;
    task automatic wait_cycles(int n);
      repeat (n) @(posedge clk);
    endtask
    initial begin
      wait_cycles(3);
      seen = count;
      if (seen == 0) $exit;
    end
    final $display("inner program saw %0d", seen);
  endprogram
endmodule

interface k45_prg_ifc (input logic clk);
  logic ping;
  program k45_ifc_prog;
    initial begin
      ping = 0;
      repeat (2) @(posedge clk) ping = ~ping;
      $exit();
    end
  endprogram
endinterface
