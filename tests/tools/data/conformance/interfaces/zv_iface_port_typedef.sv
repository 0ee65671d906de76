// A typedef of a type declared in an interface, reached through an interface port.
interface zv_itp_if;
  typedef logic [7:0] data_t;
  data_t d;
endinterface
module zv_itp_user(zv_itp_if bus);
  typedef bus.data_t dt;
  dt local_d;
  assign local_d = bus.d;
endmodule
module zv_itp_top;
  zv_itp_if b();
  zv_itp_user u(.bus(b));
endmodule
