// Modports: several in one declaration, simple ports of every direction with the direction
// carried over a list, modport expressions naming a select, a concatenation and nothing,
// imported and exported subroutines by name and by prototype, a clocking port, and ports of
// each kind mixed in one modport; users reach them through named and generic interface ports.
interface q4_mpk_ifc (input logic clk);
  logic [7:0] data;
  logic valid, ready;
  int count;
  clocking cb @(posedge clk);
    input data;
    output ready;
  endclocking
  function automatic int peek();
    return count;
  endfunction
  task automatic bump(input int by);
    count += by;
  endtask
  modport src (output data, valid, input ready, clk, import peek, import task bump(input int by)),
          snk (input data, valid, output ready, ref count, export function int probe(int k)),
          split (input .lo(data[3:0]), .hi(data[7:4]), output .both({valid, ready}), input .empty()),
          tb (clocking cb, import function int peek(), task bump);
  function automatic int probe(int k);
    return k + count;
  endfunction
endinterface
module q4_mpk_src (q4_mpk_ifc.src p);
  always_ff @(posedge p.clk) begin
    p.data <= 8'(p.peek());
    p.valid <= p.ready;
    p.bump(1);
  end
endmodule
module q4_mpk_any (interface.split p, interface q);
  logic [3:0] x;
  assign x = p.lo ^ p.hi;
endmodule
module q4_mpk_top;
  logic clk;
  q4_mpk_ifc i0 (.clk);
  q4_mpk_src s0 (.p(i0.src));
  q4_mpk_any a0 (.p(i0), .q(i0.tb));
endmodule
