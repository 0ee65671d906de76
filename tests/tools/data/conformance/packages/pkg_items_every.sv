// Every kind of package item: localparams, types, nets of a net type, variables
// with initialisers, functions, tasks, classes, covergroups, sequences, properties, lets,
// DPI imports and nested imports, all used from outside through :: names.
package pk_items;
  localparam int P = 3;
  localparam int LP = P + 1;
  typedef enum {RED, GREEN} col_t;
  nettype logic [1:0] n2_t;
  int counter = 0;
  const int fixed = 9;
  function automatic int add(int a, int b); return a + b; endfunction
  task automatic bump(); counter++; endtask
  class item_c; int v; endclass
  let twice(x) = 2 * x;
  sequence s_pulse(sig); sig ##1 !sig; endsequence
  property p_pulse(clk, sig); @(posedge clk) sig |-> s_pulse(sig); endproperty
  import "DPI-C" function int c_hash(input int v);
endpackage
module pk_items_use (input logic clk, sig);
  pk_items::col_t c = pk_items::GREEN;
  pk_items::n2_t net2;
  pk_items::item_c obj;
  int r;
  assert property (pk_items::p_pulse(clk, sig));
  initial begin
    obj = new;
    r = pk_items::add(pk_items::LP, pk_items::twice(pk_items::fixed));
    pk_items::bump();
    r += pk_items::counter + pk_items::P;
  end
endmodule
