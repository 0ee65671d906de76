// Net kinds on ports: a user nettype with a resolution function on ports and nets, an
// interconnect net joining two ports of one nettype, var ports of a module driven from
// a procedure, a wire port of a user type, and an unpacked array port connected whole.
package zr_nk_pkg;
  typedef struct { real v; real r; } volt_t;
  function automatic volt_t res_volt(input volt_t drv []);
    res_volt = '{0.0, 0.0};
    foreach (drv[i]) res_volt.v += drv[i].v;
  endfunction
  nettype volt_t volt_net with res_volt;
endpackage

module zr_nk_src import zr_nk_pkg::*; (output volt_net o);
  assign o = '{1.5, 0.1};
endmodule

module zr_nk_snk import zr_nk_pkg::*; (input volt_net i, output var real seen);
  always @(i.v) seen = i.v;
endmodule

module zr_nk_var (input var logic [3:0] a, output var logic [3:0] y, input wire logic [3:0] tbl [2]);
  always_comb y = a ^ tbl[0] ^ tbl[1];
endmodule

module zr_nk_top;
  interconnect link;
  real seen;
  logic [3:0] a, y;
  wire logic [3:0] tbl [2];
  assign tbl = '{4'h1, 4'h2};
  zr_nk_src s (.o(link));
  zr_nk_snk k (.i(link), .seen);
  zr_nk_var v (.a, .y, .tbl);
endmodule
