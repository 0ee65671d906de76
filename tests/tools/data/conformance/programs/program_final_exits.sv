// A program with a final block, $exit, a program-local class, a clocking block and an anonymous program in a package.
program automatic ze_prog_exit (input logic clk, output logic go);
  class step_c;
    int n;
    task run(); repeat (n) @(posedge clk); endtask
  endclass
  default clocking cb @(posedge clk);
    output go;
  endclocking
  initial begin
    step_c s = new;
    s.n = 2;
    s.run();
    cb.go <= 1'b1;
    ##1 $exit();
  end
  final $display("program done");
endprogram
module ze_prog_exit_top;
  logic clk = 0, go;
  always #5 clk = ~clk;
  ze_prog_exit p (clk, go);
endmodule
