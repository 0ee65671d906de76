// Simulation-only code between translate_off and translate_on pragmas: its strings and escaped
// names may hold "/*", "//" and even the words of a pragma without opening a comment or
// ending the region early.
module zx_translate_off_text (input wire clk, input wire [7:0] d, output reg [7:0] q);
  always @(posedge clk) q <= d;

  // synopsys translate_off
  integer zx_log;
  wire \zx_sim/*probe = d[0];
  initial begin
    zx_log = $fopen("logs/run_*/trace.txt");
    $display("/* simulation model of %m */");
    $display("see // synopsys translate_on for the end of this region");
    $display("two lines \
with a /* continued string");
  end
  always @(posedge clk) $fdisplay(zx_log, "q=%h /* d=%h */", q, d);
  // synopsys translate_on

  wire zx_after = ^q;
endmodule
