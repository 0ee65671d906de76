// Interfaces inside interfaces reached through a port: a nested instance and an element of
// a nested array passed on to lower modules, with and without a modport, and interface
// ports with and without a modport stored into virtual interfaces.
interface zu_sp_in;
  logic [1:0] c;
  modport mp (output c);
endinterface
interface zu_sp_out (input logic clk);
  zu_sp_in a ();
  zu_sp_in two [2] ();
endinterface
module zu_sp_leaf (zu_sp_in.mp p);
  assign p.c = 2'd1;
endmodule
module zu_sp_leaf2 (zu_sp_in p);
  virtual zu_sp_in v;
  initial v = p;
endmodule
module zu_sp_mid (zu_sp_out o, zu_sp_in.mp q);
  zu_sp_leaf l0 (.p(o.a));
  zu_sp_leaf l1 (.p(o.two[1].mp));
  zu_sp_leaf2 l2 (.p(o.two[0]));
  virtual zu_sp_in.mp vq;
  virtual zu_sp_out vo;
  initial begin
    vq = q;
    vo = o;
    #1 $display(vo.a.c, vo.clk);
  end
endmodule
module zu_sp_top;
  logic clk;
  zu_sp_out box (clk);
  zu_sp_in extra ();
  zu_sp_mid m (.o(box), .q(extra.mp));
endmodule
