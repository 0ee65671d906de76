// Interface instances as virtual-interface values: returned by functions whose return type is
// a virtual interface (directly and by a typedef), in struct patterns by name and position,
// conditional operands, array patterns, and compared with handles and null.
interface k45q9_if (input logic clk);
  logic d;
  modport mp (input d);
endinterface
typedef virtual k45q9_if k45q9_vi;
typedef struct { k45q9_vi v; int id; } k45q9_rec_t;
typedef struct { virtual k45q9_if v; int id; } k45q9_drec_t;
module k45q9_top;
  logic clk, c;
  k45q9_if bus (clk), bus2 (clk);
  k45q9_vi v, va [2];
  virtual k45q9_if dv;
  k45q9_rec_t rec;
  k45q9_drec_t drec;
  function automatic k45q9_vi get_t(); return bus; endfunction
  function automatic virtual k45q9_if get_d(); return bus2; endfunction
  initial begin
    rec = '{v: bus, id: 1};
    rec = '{bus2, 2};
    drec = '{v: bus, id: 3};
    v = c ? bus : bus2;
    dv = c ? bus2 : bus;
    va = '{bus, bus2};
    if (v == bus || dv != bus2 || v == dv || v != null) $display("cmp");
    v = get_t();
    dv = get_d();
    rec.v = bus2;
  end
endmodule
