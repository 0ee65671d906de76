// localparam of every type kind (enum, struct, array, string, real), localparam type,
// genvars declared in modules, generate regions and loop headers, and parameters of
// interfaces and programs.
interface de_lp_if #(parameter int W = 2) (); logic [W-1:0] v; endinterface
program de_lp_prog #(parameter int STEPS = 3) ();
  initial repeat (STEPS) #1;
endprogram
module de_lp_forms;
  typedef enum {LO, HI} lvl_t;
  typedef struct packed { logic [3:0] a; logic [3:0] b; } pair_t;
  localparam lvl_t LV = HI;
  localparam pair_t PV = '{a: 4'h1, b: 4'h2};
  localparam int LA [2] = '{7, 8};
  localparam string LS = "name";
  localparam real LR = 0.25;
  localparam type LT = pair_t;
  genvar g1;
  LT holder = PV;
  for (g1 = 0; g1 < 2; g1++) begin : loop1
    localparam int V = LA[g1];
  end
  generate
    genvar g2;
    for (g2 = 0; g2 < 1; g2 = g2 + 1) begin : loop2 end
  endgenerate
  de_lp_if #(4) bus ();
  de_lp_prog #(.STEPS(2)) prog ();
endmodule
