// hdlx2: -m sv2017 --var-usage
// A class may hold a virtual interface, not an interface object.
interface my_if;
  logic a;
  modport mp(input a);
endinterface
class holder;
  my_if bus;
  virtual my_if vbus;
  virtual my_if.mp vmp;
  int count;
endclass
module m;
endmodule
