// A constant expression may read a genvar but not step it: ++ and -- on a genvar in a
// generate condition, a generate case selector or a loop condition are refused; the loop's
// own step and a variable stepped in a process are not.
module s49_genvar_steps_clean;
  genvar g;
  int n;
  for (g = 0; g < 2; g++) begin : up end
  for (g = 3; g > 0; --g) begin : down end
  for (genvar i = 0; i < 2; i++) begin : each end
  initial n++;
endmodule
module neg_s49_genvar_steps;
  genvar g;
  if (g++) begin : a end
  if (--g > 1) begin : b end
  case (g--) 0: begin : c end default: begin : d end endcase
  for (genvar i = 0; i++ < 2; i = i + 1) begin : e end
endmodule
