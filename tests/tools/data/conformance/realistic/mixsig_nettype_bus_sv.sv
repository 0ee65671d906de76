// A board-level model with user-defined net types: a wired-OR bus type with a resolution
// function, a real-valued net type summing its drivers, interconnect nets passed through
// a harness, aliases between two names of one pad, tagged-union status words decoded with
// matches, a nested module, an extern module header and a configuration choosing the cells.
package mnb_nets_pkg;
  function automatic logic [7:0] wired_or(input logic [7:0] drivers []);
    wired_or = '0;
    foreach (drivers[i]) wired_or |= drivers[i];
  endfunction
  nettype logic [7:0] wor8_t with wired_or;

  function automatic real sum_currents(input real drivers []);
    sum_currents = 0.0;
    foreach (drivers[i]) sum_currents += drivers[i];
  endfunction
  nettype real current_t with sum_currents;

  typedef union tagged {
    void        Idle;
    logic [7:0] Data;
    struct packed { logic [3:0] code; logic [3:0] unit; } Fault;
  } status_t;
endpackage

extern module mnb_sensor #(parameter int ID = 0) (output mnb_nets_pkg::wor8_t flags, output mnb_nets_pkg::current_t load);

module mnb_sensor #(parameter int ID = 0) (output mnb_nets_pkg::wor8_t flags, output mnb_nets_pkg::current_t load);
  logic [7:0] flag_bits;
  initial flag_bits = 8'(1 << ID);
  assign flags = flag_bits;
  assign load = 0.5 + 0.25 * ID;
endmodule

module mnb_harness (interconnect [7:0] flags_in, interconnect load_in);
  // Passes its nets on untouched; the types are decided by what is connected.
endmodule

module mnb_board (output logic [7:0] any_flags, output real total_load, output logic [7:0] status_code);
  import mnb_nets_pkg::*;

  wor8_t    flags_bus;
  current_t supply;
  interconnect [7:0] flags_ic;
  interconnect       load_ic;

  mnb_sensor #(.ID(0)) u_s0 (.flags(flags_bus), .load(supply));
  mnb_sensor #(.ID(3)) u_s3 (.flags(flags_bus), .load(supply));
  mnb_sensor #(.ID(5)) u_s5 (.flags(flags_bus), .load(supply));

  mnb_harness u_h (.flags_in(flags_ic), .load_in(load_ic));

  assign any_flags = flags_bus;

  always @(supply) total_load = supply;

  // One pad with two names.
  wire pad_a, pad_alias;
  alias pad_a = pad_alias;
  assign pad_a = |flags_bus;

  // A status decoder local to the board.
  module mnb_status_decode (input mnb_nets_pkg::status_t st, output logic [7:0] code);
    always_comb begin
      case (st) matches
        tagged Idle:                       code = 8'h00;
        tagged Data .d:                    code = d;
        tagged Fault '{code: .c, unit: .u}: code = {4'hF, c ^ u};
      endcase
    end
  endmodule

  status_t st;
  mnb_status_decode u_dec (.st, .code(status_code));

  initial begin
    logic [7:0] v;
    st = tagged Idle;
    #1 st = tagged Data (8'h42);
    #1 st = tagged Fault '{code: 4'h3, unit: 4'h1};
    if (st matches tagged Fault .f &&& f.code != 0) v = {f.unit, f.code};
    $display("fault word %h", v);
  end
endmodule

config mnb_cfg;
  design work.mnb_board;
  default liblist work;
  instance mnb_board.u_s5 use work.mnb_sensor;
endconfig
