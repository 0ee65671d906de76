// Unpacked struct members of specialised-class and virtual-interface types, typedefs of
// virtual interfaces, and type references to specialised classes and virtual
// interfaces.
interface mtv_if #(int W = 2);
  logic [W-1:0] s;
  modport ro (input s);
endinterface
class mtv_cls #(int N = 1);
  int n = N;
endclass
module mtv_top;
  mtv_if #(2) bus ();
  typedef virtual interface mtv_if vif_t;
  typedef virtual interface mtv_if #(2).ro vif_ro_t;
  typedef virtual mtv_if #(.W(2)) vif_w_t;
  typedef struct {
    mtv_cls #(4) h;
    virtual interface mtv_if v0;
    virtual interface mtv_if #(2).ro v1;
    virtual mtv_if #(2) v2;
    rand int pick;
  } holder_t;
  holder_t hold;
  var type(mtv_cls #(4)) h4;
  var type(virtual mtv_if) tv0;
  var type(virtual mtv_if #(2)) tv1;
  var type(virtual interface mtv_if) tv2;
  var type(virtual interface mtv_if #(2).ro) tv3;
  vif_t a;
  vif_ro_t b;
  vif_w_t c;
  initial begin
    h4 = new;
    hold.h = h4;
    hold.v0 = bus;
    a = bus;
    b = bus;
    c = bus;
    tv0 = bus;
    tv2 = tv0;
    $display("%0d %0d", hold.h.n, a.s);
  end
endmodule
