// mode: sv2012
// Features new in the 2012 edition under that dialect: interface classes, soft constraints, user net types and typed constructors.
module lg12_feats;
  interface class lg12_ic;
    pure virtual function int get();
  endclass
  class lg12_c implements lg12_ic;
    rand int v;
    constraint k { soft v == 3; }
    virtual function int get(); return v; endfunction
  endclass
  nettype logic [1:0] lg12_net;
  lg12_net n;
  assign n = 2'b01;
  lg12_ic h;
  initial begin
    h = lg12_c::new;
    void'(h.get());
  end
endmodule
