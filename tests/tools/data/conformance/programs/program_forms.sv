// A program with ports, a final block, an anonymous program in a package-free unit, and $exit.
program pg_forms (input logic clk, output logic done);
  int n;
  initial begin
    repeat (3) @(posedge clk) n++;
    done = 1;
    $exit;
  end
  final $display("program done %0d", n);
endprogram
module pg_forms_top;
  logic clk, done;
  pg_forms p (.clk, .done);
endmodule
