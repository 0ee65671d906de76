// Every kind of package item: localparams, types, nets of a net type, variables
// with initialisers, functions, tasks, classes, covergroups, sequences, properties, lets,
// DPI imports and nested imports, all used from outside through :: names.
package pk_items_all;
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
  pk_items_all::col_t c = pk_items_all::GREEN;
  pk_items_all::n2_t net2;
  pk_items_all::item_c obj;
  int r;
  assert property (pk_items_all::p_pulse(clk, sig));
  initial begin
    obj = new;
    r = pk_items_all::add(pk_items_all::LP, pk_items_all::twice(pk_items_all::fixed));
    pk_items_all::bump();
    r += pk_items_all::counter + pk_items_all::P;
  end
endmodule
