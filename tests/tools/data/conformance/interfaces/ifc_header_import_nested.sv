// Header imports of interfaces and programs, an interface instantiating another, a type
// taken from a nested interface through a port, and a virtual interface reaching the
// nested instance's signals.
package k45p_pkg;
  typedef logic [7:0] byte_t;
  localparam int W = 8;
endpackage
interface k45p_if import k45p_pkg::*; #(parameter int N = W) (input logic clk);
  byte_t d [N];
  k45p_sub sub (clk);
endinterface
interface k45p_sub (input logic clk);
  logic s;
  typedef logic [3:0] nib_t;
endinterface
program automatic k45p_prog import k45p_pkg::*; #(parameter byte_t INIT = 8'h5) (k45p_if ifc);
  typedef ifc.sub.nib_t nib_t;
  nib_t n;
  initial begin
    ifc.sub.s = 1'b1;
    ifc.d[0] = INIT;
  end
endprogram : k45p_prog
module k45p_top;
  logic clk;
  k45p_if #(4) i (clk);
  k45p_prog p (i);
  virtual k45p_if #(4) vi;
  initial begin
    vi = i;
    vi.sub.s = 0;
    @(vi.sub.s);
  end
endmodule : k45p_top
