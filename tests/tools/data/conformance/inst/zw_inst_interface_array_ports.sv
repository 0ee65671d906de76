// Arrays of interface instances passed whole and by element: elements named by constant
// index in the receiver, by genvar in a loop, and a modport of an element.
interface zw_i11_ch(input logic clk);
  logic [7:0] d;
  logic v;
  modport tx(output d, v);
  modport rx(input d, v);
endinterface
module zw_i11_sink #(parameter int N = 2) (zw_i11_ch.rx chans [N], output logic [N-1:0] any);
  for (genvar i = 0; i < N; i++) begin : each
    assign any[i] = chans[i].v && chans[i].d != 8'h0;
  end
endmodule
module zw_i11_src(zw_i11_ch.tx c);
  assign c.d = 8'h1;
  assign c.v = 1'b1;
endmodule
module zw_i11_top(input logic clk, output logic [3:0] any);
  zw_i11_ch ch [4] (.clk(clk));
  for (genvar i = 0; i < 4; i++) begin : drv
    zw_i11_src s (.c(ch[i]));
  end
  zw_i11_sink #(.N(4)) sk (.chans(ch), .any(any));
  wire first = ch[0].v;
endmodule
