interface if_arr_ch;
  logic [3:0] v;
  modport tx (output v);
  modport rx (input v);
endinterface
module if_arr_prod #(parameter int N = 2) (if_arr_ch.tx ch [N]);
  for (genvar i = 0; i < N; i++) begin : g
    assign ch[i].v = 4'(i);
  end
endmodule
module if_arr_cons (if_arr_ch.rx ch, output logic [3:0] o);
  assign o = ch.v;
endmodule
module if_arr_top (output logic [3:0] o0, o1);
  if_arr_ch chans [2] ();
  if_arr_prod #(2) p (.ch(chans));
  if_arr_cons c0 (.ch(chans[0]), .o(o0));
  if_arr_cons c1 (.ch(chans[1]), .o(o1));
endmodule
