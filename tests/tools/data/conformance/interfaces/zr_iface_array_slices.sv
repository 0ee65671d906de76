// Interface arrays: an array of interface instances connected whole and by slice to ports
// that are interface arrays, one element to a single port, a modport of each element in a
// loop, and virtual interfaces of a modport taking an element.
interface zr_ia_ch (input logic clk);
  logic [7:0] d;
  logic v;
  modport mon (input d, v, clk);
endinterface

module zr_ia_pair (zr_ia_ch ch [2]);
  for (genvar i = 0; i < 2; i++) begin : g
    assign ch[i].v = ch[i].d[0];
  end
endmodule

module zr_ia_one (zr_ia_ch.mon m);
  int seen;
  always @(posedge m.clk) if (m.v) seen++;
endmodule

module zr_ia_top;
  logic clk = 0;
  zr_ia_ch chs [4] (clk);
  zr_ia_pair lo (.ch(chs[0:1]));
  zr_ia_pair hi (.ch(chs[2:3]));
  zr_ia_one watch (.m(chs[3].mon));
  virtual zr_ia_ch.mon vm;
  virtual zr_ia_ch vall [4];
  initial begin
    vm = chs[2];
    vall[1] = chs[1];
    #1 $display("%0d %b", vm.d, vall[1].v);
  end
endmodule
