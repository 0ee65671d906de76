// mode: sv2009
// Names reserved only from 2012 on (interconnect, nettype, soft, implements) used as names in the 2009 dialect.
module lg09_names;
  logic interconnect, nettype, soft, implements;
  initial begin
    interconnect = 1;
    nettype = interconnect;
    soft = ~nettype;
    implements = soft;
  end
endmodule
