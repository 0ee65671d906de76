// Aggregates nested in each other's members: an enum declared inside a packed struct, a
// packed union inside a packed struct with dimensions, unpacked struct members with default
// values, a typedef of a typedef'd array given more dimensions, and struct parameters
// overridden by patterns at an instance and used in port types.
package q4_nam_pkg;
  typedef struct packed {
    enum logic [1:0] { IDLE, BUSY, DONE } st;
    union packed { logic [5:0] raw; struct packed { logic [2:0] hi, lo; } f; } [1:0] u;
  } ctl_t;
  typedef struct packed { logic [3:0] w; logic [3:0] d; } cfg_t;
endpackage
module q4_nam_leaf import q4_nam_pkg::*; #(parameter cfg_t CFG = '{w: 4'd2, d: 4'd1})
  (input ctl_t c, output logic [CFG.w-1:0] o [CFG.d]);
  always_comb
    foreach (o[i]) o[i] = c.u[0].f.lo[CFG.w-1:0];
endmodule
module q4_nam_top;
  import q4_nam_pkg::*;
  typedef struct {
    int count = 3;
    byte tag = 8'hA5;
    ctl_t ctl;
  } rec_t;
  typedef logic [3:0] nib_arr_t [2];
  typedef nib_arr_t grid_t [3];
  rec_t r;
  grid_t g;
  ctl_t c;
  logic [2:0] o2 [2];
  logic [1:0] o1 [1];
  q4_nam_leaf #(.CFG('{w: 4'd3, d: 4'd2})) u0 (.c, .o(o2));
  q4_nam_leaf u1 (.c(r.ctl), .o(o1));
  initial begin
    c.st = BUSY;
    c.u[1].raw = 6'h2A;
    c.u[0].f = '{hi: 3'd1, lo: 3'd2};
    r.ctl = c;
    g[2][1] = 4'hF;
    g[0] = '{4'h1, 4'h2};
  end
endmodule
