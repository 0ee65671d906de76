// Interface instances assigned to elements and members typed by a typedef of a virtual
// interface: a queue element, a struct member of an array element, class members through a
// handle, and a fixed array by a default pattern.
interface k45q12_if (input logic clk); logic d; endinterface
typedef virtual k45q12_if k45q12_vi;
typedef struct { k45q12_vi v; } k45q12_s;
class k45q12_h; k45q12_vi v; k45q12_vi vs [2]; endclass
module k45q12_top;
  logic clk;
  k45q12_if bus (clk);
  k45q12_vi q [$];
  k45q12_s ss [2];
  k45q12_h h = new();
  k45q12_vi fixed [3];
  initial begin
    q.push_back(null);
    q[0] = bus;
    ss[1].v = bus;
    h.v = bus;
    h.vs[1] = bus;
    fixed[2] = bus;
    fixed = '{default: bus};
  end
endmodule
