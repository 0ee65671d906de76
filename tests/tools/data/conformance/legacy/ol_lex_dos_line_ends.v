// mode: v95
// A file as old editors wrote it: CR LF line ends, a form feed between pages, a comment in
// Latin-1 (café), a macro continued over CR LF line ends, and no line end after the last line.
`define OL_DOS_MAX(a, b) \
  ((a) > (b) ? \
   (a) : (b))
module ol_dos_lines (clk, d, q);
  input clk;
  input [3:0] d;
  output [3:0] q;
  reg [3:0] q;
  always @(posedge clk) q <= #1 `OL_DOS_MAX(d, 4'd2);
endmodule

primitive ol_dos_inv (y, a);
  output y;
  input a;
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive

module ol_dos_tb;
  reg clk;
  reg [3:0] d;
  wire [3:0] q;
  wire n;
  ol_dos_lines u (clk, d, q);
  ol_dos_inv i (n, clk);
  initial begin
    clk = 0; d = 4'd1;
    #1 clk = 1;
    #2 if (q !== 4'd2 || n !== 0) $display("FAILED");
    else $display("PASSED");
  end
endmodule