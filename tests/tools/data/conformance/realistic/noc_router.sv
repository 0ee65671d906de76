// A mesh network-on-chip router: flits as packed structs with a tagged kind, a routing table
// from a parameter array of structs, per-port input queues generated over an array of
// interfaces connected with .*, generate case choosing the arbiter, hierarchical names into
// generate blocks, case inside with ranges, enum stepping, $countones/$onehot0 and the
// streaming operators packing a flit into bytes.
package nr6_pkg;
  localparam int NPORTS = 5;
  typedef enum logic [2:0] {P_LOCAL, P_NORTH, P_EAST, P_SOUTH, P_WEST} port_e;
  typedef enum logic [1:0] {F_HEAD, F_BODY, F_TAIL, F_SINGLE} fkind_e;

  typedef struct packed {
    logic [2:0] x;
    logic [2:0] y;
  } coord_t;

  typedef struct packed {
    fkind_e      kind;
    coord_t      dst;
    logic [1:0]  vc;
    logic [31:0] payload;
  } flit_t;

  typedef struct packed {
    coord_t lo;
    coord_t hi;
    port_e  port;
  } route_t;

  localparam int FLIT_W = $bits(flit_t);

  function automatic port_e xy_route(coord_t here, coord_t dst);
    if (dst.x > here.x) return P_EAST;
    if (dst.x < here.x) return P_WEST;
    if (dst.y > here.y) return P_NORTH;
    if (dst.y < here.y) return P_SOUTH;
    return P_LOCAL;
  endfunction

  function automatic logic [FLIT_W/8*8+7:0] flit_bytes(flit_t f);
    return {>>8{f, 8'h00}};
  endfunction
endpackage

interface nr6_link_if;
  import nr6_pkg::*;
  flit_t flit;
  logic  valid;
  logic  ready;
  modport tx (output flit, valid, input ready);
  modport rx (input flit, valid, output ready);
endinterface

module nr6_queue #(parameter int DEPTH = 4) (
  input  logic          clk,
  input  logic          rst_n,
  nr6_link_if.rx        in,
  output nr6_pkg::flit_t head,
  output logic          head_valid,
  input  logic          head_pop
);
  nr6_pkg::flit_t q [DEPTH];
  logic [$clog2(DEPTH):0] n;

  assign in.ready   = n < DEPTH;
  assign head       = q[0];
  assign head_valid = n != 0;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) n <= '0;
    else begin
      if (head_pop && head_valid) begin
        for (int i = 0; i < DEPTH - 1; i++) q[i] <= q[i + 1];
      end
      if (in.valid && in.ready) q[n - (head_pop && head_valid)] <= in.flit;
      n <= n + (in.valid && in.ready) - (head_pop && head_valid);
    end
endmodule

module nr6_rr_arb #(parameter int N = 5) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [N-1:0] req,
  output logic [N-1:0] gnt
);
  logic [N-1:0] last;
  logic [2*N-1:0] dbl;
  always_comb begin
    dbl = {req, req} & ~(({{N{1'b0}}, last} << 1) - 1);
    gnt = '0;
    for (int i = 0; i < 2 * N; i++)
      if (dbl[i] && gnt == '0) gnt[i % N] = 1'b1;
    if (gnt == '0)
      for (int i = 0; i < N; i++)
        if (req[i] && gnt == '0) gnt[i] = 1'b1;
  end
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) last <= 1;
    else if (|gnt) last <= gnt;
endmodule

module nr6_fixed_arb #(parameter int N = 5) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [N-1:0] req,
  output logic [N-1:0] gnt
);
  assign gnt = req & -req;
endmodule

module nr6_router
  import nr6_pkg::*;
#(
  parameter coord_t HERE = '{x: 3'd1, y: 3'd1},
  parameter bit     ROUND_ROBIN = 1'b1,
  parameter int     NROUTES = 2,
  parameter route_t ROUTES [NROUTES] = '{
    '{lo: '{3'd0, 3'd0}, hi: '{3'd0, 3'd7}, port: P_WEST},
    '{lo: '{3'd4, 3'd0}, hi: '{3'd7, 3'd7}, port: P_EAST}
  }
) (
  input logic  clk,
  input logic  rst_n,
  nr6_link_if.rx in  [NPORTS],
  nr6_link_if.tx out [NPORTS]
);
  flit_t              head  [NPORTS];
  logic [NPORTS-1:0]  hv, pop, ordy;
  port_e              want  [NPORTS];
  logic [NPORTS-1:0]  req   [NPORTS];
  logic [NPORTS-1:0]  gnt   [NPORTS];

  for (genvar p = 0; p < NPORTS; p++) begin : g_in
    nr6_queue #(.DEPTH(4)) u_q (.clk, .rst_n, .in(in[p]), .head(head[p]), .head_valid(hv[p]),
                                .head_pop(pop[p]));

    // A static route wins over dimension-order routing.
    always_comb begin
      want[p] = xy_route(HERE, head[p].dst);
      for (int r = 0; r < NROUTES; r++)
        if (head[p].dst.x inside {[ROUTES[r].lo.x : ROUTES[r].hi.x]} &&
            head[p].dst.y inside {[ROUTES[r].lo.y : ROUTES[r].hi.y]})
          want[p] = ROUTES[r].port;
    end
  end

  for (genvar o = 0; o < NPORTS; o++) begin : g_out
    assign ordy[o] = out[o].ready;
    always_comb
      for (int p = 0; p < NPORTS; p++) req[o][p] = hv[p] && want[p] == port_e'(o);

    case (ROUND_ROBIN)
      1'b1: begin : g_arb
        nr6_rr_arb #(.N(NPORTS)) u_arb (.clk, .rst_n, .req(req[o]), .gnt(gnt[o]));
      end
      default: begin : g_arb
        nr6_fixed_arb #(.N(NPORTS)) u_arb (.clk, .rst_n, .req(req[o]), .gnt(gnt[o]));
      end
    endcase

    always_comb begin
      out[o].valid = |gnt[o];
      out[o].flit  = '0;
      for (int p = 0; p < NPORTS; p++)
        if (gnt[o][p]) out[o].flit = head[p];
    end
  end

  always_comb begin
    pop = '0;
    for (int o = 0; o < NPORTS; o++)
      for (int p = 0; p < NPORTS; p++)
        if (gnt[o][p] && ordy[o]) pop[p] = 1'b1;
  end

  // One grant per output, read through the generate scopes.
  always_ff @(posedge clk)
    if (rst_n) begin
      assert ($onehot0(g_out[0].g_arb.u_arb.gnt)) else $error("output 0 granted twice");
      if ($countones(pop) > NPORTS) $fatal(1, "impossible pop count");
    end
endmodule

module nr6_traffic (
  input  logic       clk,
  input  logic       rst_n,
  nr6_link_if.tx     link,
  output logic [7:0] sent
);
  import nr6_pkg::*;
  fkind_e kind;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      kind <= F_HEAD;
      sent <= '0;
    end else if (link.ready) begin
      kind <= kind.next();
      sent <= sent + 8'd1;
    end
  always_comb begin
    link.valid = rst_n;
    link.flit  = '{kind: kind, dst: '{x: sent[2:0], y: sent[5:3]}, vc: 2'(sent), payload: {4{sent}}};
    case (sent) inside
      [8'd0 : 8'd15]:   link.flit.vc = 2'd0;
      [8'd16 : 8'd127]: link.flit.vc = 2'd1;
      8'hFF:            link.flit.vc = 2'd3;
      default:          link.flit.vc = 2'd2;
    endcase
  end
endmodule

module nr6_mesh_tile (
  input  logic clk,
  input  logic rst_n,
  output logic [7:0] sent
);
  import nr6_pkg::*;
  nr6_link_if in  [NPORTS] ();
  nr6_link_if out [NPORTS] ();

  nr6_router #(.HERE('{x: 3'd2, y: 3'd3}), .ROUND_ROBIN(1'b0)) u_r (.*);
  nr6_traffic u_src (.clk, .rst_n, .link(in[P_LOCAL]), .sent);

  for (genvar p = 1; p < NPORTS; p++) begin : g_tie
    assign in[p].valid  = 1'b0;
    assign in[p].flit   = '0;
  end
  for (genvar p = 0; p < NPORTS; p++) begin : g_sink
    assign out[p].ready = 1'b1;
  end
endmodule
