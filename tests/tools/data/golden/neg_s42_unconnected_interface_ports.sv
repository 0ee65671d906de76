// hdlx2: -m sv2017 --var-usage
// A generic interface port left without an actual is refused, whether the instance names
// its other connections or names none; connected by name, by position or with .* for the
// rest, it stays clean (one left out inside a generate block is left to elaboration).
interface s42_bus;
  logic req;
endinterface
module s42_user(interface port, input logic en);
endmodule
module s42_users_clean;
  logic en;
  s42_bus bus();
  s42_user by_name(.port(bus), .en(en));
  s42_user by_position(bus, en);
  s42_user implicit_rest(.port(bus), .*);
  if (1) begin : g
    s42_user in_generate(.en(en));
  end
endmodule
module neg_s42_unconnected_interface_ports;
  logic en;
  s42_user no_connections();
  s42_user named_others(.en(en));
endmodule
