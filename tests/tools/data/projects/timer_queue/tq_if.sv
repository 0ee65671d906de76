// The command interface between the queue and its clients.
interface tq_if (input logic clk);
  logic                   arm;
  tq_types_pkg::slot_t    slot;
  tq_types_pkg::stamp_t   deadline;
  logic [7:0]             cookie;
  logic                   fire;
  logic [7:0]             fire_cookie;
  modport queue  (input clk, arm, slot, deadline, cookie, output fire, fire_cookie);
  modport client (output arm, slot, deadline, cookie, input fire, fire_cookie);
endinterface
