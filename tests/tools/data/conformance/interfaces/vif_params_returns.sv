// Virtual interfaces and specialised classes as type-parameter actuals, by position and
// by name, as function return types and as variables declared with a parameter list and
// a modport.
interface vpr_if #(int W = 2);
  logic [W-1:0] s;
  modport ro (input s);
endinterface
class vpr_box #(int N = 1);
  int n = N;
endclass
class vpr_holder #(type T = int);
  T item;
endclass
module vpr_sub #(type T = int) ();
  T value;
endmodule
module vpr_top;
  vpr_if #(2) bus ();
  virtual interface vpr_if #(2) v0;
  virtual interface vpr_if #(.W(2)).ro v1;
  vpr_holder #(virtual vpr_if #(2)) h0;
  vpr_holder #(virtual interface vpr_if #(2).ro) h1;
  vpr_holder #(virtual interface vpr_if) h2;
  vpr_holder #(.T(vpr_box #(3))) h3;
  vpr_holder #(.T(virtual vpr_if #(2).ro)) h4;
  vpr_holder #(.T(virtual interface vpr_if #(2))) h5;
  vpr_holder #(.T(virtual interface vpr_if)) h6;
  vpr_holder #(.T(virtual vpr_if)) h7;
  vpr_sub #(.T(vpr_box #(5))) u0 ();
  vpr_sub #(vpr_box #(6)) u1 ();
  function automatic vpr_box #(4) make_box();
    make_box = new;
  endfunction
  function automatic virtual interface vpr_if #(2) pick_if();
    return v0;
  endfunction
  initial begin
    v0 = bus;
    v1 = bus;
    h0 = new;
    h0.item = pick_if();
    $display("%0d", make_box().n);
  end
endmodule
