// Program and checker instantiations in each form: program instance arrays with parameter
// values, several program instances in one statement with positional and named ports, and
// several checker instances in one statement.
program q4_pif_prg #(parameter int K = 1) (input logic c);
  initial $display("%0d", K);
endprogram
checker q4_pif_chk (logic c);
  a_c: assert property (@(posedge c) !$isunknown(c));
endchecker
module q4_pif_top;
  logic c;
  q4_pif_prg #(2) pa [2] (.c), pb (c);
  q4_pif_prg #(.K(3)) pc [1:0][2] (c);
  q4_pif_chk k1 (c), k2 (.c);
endmodule
