// Binds of modules whose ports are interfaces: a modport of an interface instance of the
// target and an element of the target's interface array on a generic interface port.
interface q4_bip_bus; logic v; modport mp (input v); endinterface
module q4_bip_tgt; q4_bip_bus bus (); q4_bip_bus arr [2] (); endmodule
module q4_bip_mon (q4_bip_bus.mp p, interface q); endmodule
module q4_bip_top; q4_bip_tgt t (); endmodule
bind q4_bip_tgt q4_bip_mon m (.p(bus.mp), .q(arr[1]));
