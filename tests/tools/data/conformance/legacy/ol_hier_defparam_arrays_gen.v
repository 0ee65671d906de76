module ol_dpa_cell;
  parameter INIT = 0;
  reg [7:0] v;
  initial v = INIT;
endmodule
module ol_dpa_top;
  ol_dpa_cell cells [1:0] ();
  genvar g;
  generate
    for (g = 0; g < 2; g = g + 1) begin : lane
      ol_dpa_cell c ();
    end
    if (1) begin : solo
      ol_dpa_cell c ();
    end
  endgenerate
  defparam cells[0].INIT = 5;
  defparam cells[1].INIT = 6;
  defparam lane[1].c.INIT = 7;
  defparam solo.c.INIT = 8;
  initial begin
    #1;
    if (cells[0].v !== 5 || cells[1].v !== 6) $display("FAILED defparam into an instance array");
    if (lane[1].c.v !== 7 || lane[0].c.v !== 0) $display("FAILED defparam into a generate loop");
    if (solo.c.v !== 8) $display("FAILED defparam into a generate if");
    $display("PASSED");
  end
endmodule
