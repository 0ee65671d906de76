// Names through a generic interface port declared with a modport, through modport
// expressions that rename a slice and a member of a struct, and an exported task that a
// module defines for the interface and another calls through its port.
interface zw_f2_link;
  typedef struct packed { logic [3:0] tag; logic [7:0] body; } pkt_t;
  pkt_t pkt;
  logic [15:0] wide;
  modport rd(input .tag(pkt.tag), input .hi(wide[15:8]), import task ping(input int n));
  modport wr(output pkt, output wide, export task ping(input int n));
endinterface
module zw_f2_server(interface.wr p);
  task p.ping(input int n);
    p.wide = 16'(n);
  endtask
  assign p.pkt = '{tag: 4'h1, body: 8'h2};
endmodule
module zw_f2_client(interface.rd p, output logic [3:0] t, output logic [7:0] h);
  assign t = p.tag;
  assign h = p.hi;
  initial p.ping(3);
endmodule
module zw_f2_top(output logic [3:0] t, output logic [7:0] h);
  zw_f2_link l ();
  zw_f2_server s (.p(l.wr));
  zw_f2_client c (.p(l.rd), .t(t), .h(h));
endmodule
