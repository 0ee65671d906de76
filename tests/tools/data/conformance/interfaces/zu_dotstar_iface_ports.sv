// Implicit `.*` connections of interface ports: an instance of a module with an interface
// port and a modport port connected to same-named interface instances and signals, one
// port given explicitly beside `.*`, and a generic interface port filled by name.
interface zu_ds_ch;
  logic [3:0] v;
  modport out_mp (output v);
  modport in_mp (input v);
endinterface

module zu_ds_prod (zu_ds_ch.out_mp ch, input logic en);
  assign ch.v = en ? 4'd9 : 4'd0;
endmodule

module zu_ds_cons (zu_ds_ch.in_mp ch, interface aux, output logic [3:0] seen);
  assign seen = ch.v;
endmodule

module zu_ds_top;
  zu_ds_ch ch ();
  zu_ds_ch aux ();
  zu_ds_ch other ();
  logic en = 1'b1;
  logic [3:0] seen, seen2;
  zu_ds_prod p (.*);
  zu_ds_cons c (.*);
  zu_ds_cons c2 (.ch(other), .seen(seen2), .*);
  assign other.v = 4'd1;
endmodule
