// A two-dimensional mesh network: flits as packed structs with a union payload, an interface
// per link with sender and receiver modports and a credit return, a two-dimensional array of
// link interfaces connecting routers placed by nested generate loops, dimension-ordered XY
// routing in a function, edge routers tied off by `if` generate branches that share names,
// per-port input buffers sized by a parameter, and a round-robin output allocation.
package mesh_pkg;
  localparam int unsigned CoordW = 3;
  typedef logic [CoordW-1:0] coord_t;
  typedef enum logic [2:0] { P_LOCAL, P_NORTH, P_EAST, P_SOUTH, P_WEST } port_e;
  localparam int unsigned NumPorts = 5;

  typedef struct packed {
    coord_t x;
    coord_t y;
  } node_t;

  typedef union packed {
    logic [31:0] data;
    struct packed { node_t src; logic [9:0] seq; logic [15:0] len; } head;
  } payload_u;

  typedef struct packed {
    logic     head;
    logic     tail;
    node_t    dst;
    payload_u pl;
  } flit_t;

  function automatic port_e route_xy(input node_t here, input node_t dst);
    if (dst.x > here.x) return P_EAST;
    if (dst.x < here.x) return P_WEST;
    if (dst.y > here.y) return P_NORTH;
    if (dst.y < here.y) return P_SOUTH;
    return P_LOCAL;
  endfunction
endpackage

interface mesh_link #(parameter int unsigned Credits = 4);
  import mesh_pkg::*;
  flit_t flit;
  logic  valid;
  logic  credit;
  modport tx (output flit, valid, input credit);
  modport rx (input flit, valid, output credit);
endinterface

module mesh_router import mesh_pkg::*; #(
  parameter coord_t X = '0,
  parameter coord_t Y = '0,
  parameter int unsigned Depth = 4
) (
  input logic clk,
  input logic rst_n,
  mesh_link.rx in  [NumPorts],
  mesh_link.tx out [NumPorts]
);
  localparam node_t Here = '{x: X, y: Y};
  localparam int unsigned PtrW = $clog2(Depth);

  flit_t [NumPorts-1:0]            head_flit;
  logic  [NumPorts-1:0]            head_valid;
  port_e [NumPorts-1:0]            want;
  logic  [NumPorts-1:0][NumPorts-1:0] req, gnt;
  logic  [NumPorts-1:0]            pop;
  logic  [NumPorts-1:0][$clog2(Depth+1)-1:0] credits;
  logic  [NumPorts-1:0]            out_busy;       // a packet holds the output
  logic  [NumPorts-1:0][2:0]       owner;

  for (genvar p = 0; p < NumPorts; p++) begin : gen_in
    flit_t buffer [Depth];
    logic [PtrW-1:0] wr, rd;
    logic [PtrW:0]   count;
    always_ff @(posedge clk or negedge rst_n) begin
      if (!rst_n) begin
        wr <= '0;
        rd <= '0;
        count <= '0;
      end else begin
        if (in[p].valid) begin
          buffer[wr] <= in[p].flit;
          wr <= wr + 1'b1;
        end
        if (pop[p]) rd <= rd + 1'b1;
        count <= count + (in[p].valid ? 1'b1 : 1'b0) - (pop[p] ? 1'b1 : 1'b0);
      end
    end
    assign head_flit[p]  = buffer[rd];
    assign head_valid[p] = count != '0;
    assign want[p]       = head_flit[p].head ? route_xy(Here, head_flit[p].dst) : port_e'(owner_of(p));
    assign in[p].credit  = pop[p];
  end

  function automatic logic [2:0] owner_of(input int unsigned in_port);
    for (int unsigned o = 0; o < NumPorts; o++)
      if (out_busy[o] && owner[o] == 3'(in_port)) return 3'(o);
    return 3'(P_LOCAL);
  endfunction

  always_comb begin
    req = '0;
    for (int unsigned p = 0; p < NumPorts; p++)
      if (head_valid[p]) req[want[p]][p] = 1'b1;
  end

  for (genvar o = 0; o < NumPorts; o++) begin : gen_out
    logic [2:0] last_q;
    always_comb begin
      gnt[o] = '0;
      if (out_busy[o]) begin
        if (req[o][owner[o]] && credits[o] != '0) gnt[o][owner[o]] = 1'b1;
      end else if (credits[o] != '0) begin
        for (int unsigned k = 1; k <= NumPorts; k++) begin
          automatic int unsigned cand = (last_q + k) % NumPorts;
          if (req[o][cand] && gnt[o] == '0) gnt[o][cand] = 1'b1;
        end
      end
    end

    always_ff @(posedge clk or negedge rst_n) begin
      if (!rst_n) begin
        last_q      <= '0;
        out_busy[o] <= 1'b0;
        owner[o]    <= '0;
        credits[o]  <= Depth;
        out[o].valid <= 1'b0;
        out[o].flit  <= '0;
      end else begin
        out[o].valid <= |gnt[o];
        credits[o]   <= credits[o] - (|gnt[o] ? 1'b1 : 1'b0) + (out[o].credit ? 1'b1 : 1'b0);
        for (int unsigned p = 0; p < NumPorts; p++) begin
          if (gnt[o][p]) begin
            out[o].flit <= head_flit[p];
            last_q <= 3'(p);
            owner[o] <= 3'(p);
            out_busy[o] <= !head_flit[p].tail;
          end
        end
      end
    end
  end

  always_comb begin
    pop = '0;
    for (int unsigned o = 0; o < NumPorts; o++) pop |= gnt[o];
  end
endmodule

module mesh_endpoint import mesh_pkg::*; #(parameter coord_t X = '0, parameter coord_t Y = '0) (
  input logic clk,
  input logic rst_n,
  mesh_link.tx to_net,
  mesh_link.rx from_net,
  output logic [31:0] received_o
);
  logic [9:0] seq;
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      seq <= '0;
      to_net.valid <= 1'b0;
      to_net.flit <= '0;
      received_o <= '0;
    end else begin
      to_net.valid <= seq[3:0] == 4'h0;
      to_net.flit  <= '{head: 1'b1, tail: 1'b1, dst: '{x: X + 3'd1, y: Y ^ 3'd1},
                        pl: '{head: '{src: '{x: X, y: Y}, seq: seq, len: 16'd0}}};
      seq <= seq + 1'b1;
      if (from_net.valid) received_o <= received_o + 1;
    end
  end
  assign from_net.credit = from_net.valid;
endmodule

module mesh_top import mesh_pkg::*; #(
  parameter int unsigned DimX = 3,
  parameter int unsigned DimY = 2
) (
  input  logic clk,
  input  logic rst_n,
  output logic [DimX*DimY-1:0][31:0] received_o
);
  // links[x][y][p]: the link leaving router (x, y) through port p.
  mesh_link #(.Credits(4)) links [DimX][DimY][NumPorts] ();
  mesh_link #(.Credits(4)) inject [DimX][DimY] ();
  mesh_link #(.Credits(4)) dead_in [DimX][DimY][NumPorts] ();

  for (genvar x = 0; x < DimX; x++) begin : gen_x
    for (genvar y = 0; y < DimY; y++) begin : gen_y
      mesh_router #(.X(coord_t'(x)), .Y(coord_t'(y)), .Depth(4)) u_router (
        .clk, .rst_n,
        .in  (dead_in[x][y]),
        .out (links[x][y])
      );
      mesh_endpoint #(.X(coord_t'(x)), .Y(coord_t'(y))) u_ep (
        .clk, .rst_n, .to_net(inject[x][y]), .from_net(links[x][y][P_LOCAL]),
        .received_o(received_o[x * DimY + y]));

      // Each input of this router is the output of the neighbour that faces it; edges have none.
      if (x > 0) begin : gen_w
        assign dead_in[x][y][P_WEST].flit  = links[x-1][y][P_EAST].flit;
        assign dead_in[x][y][P_WEST].valid = links[x-1][y][P_EAST].valid;
      end else begin : gen_w
        assign dead_in[x][y][P_WEST].flit  = '0;
        assign dead_in[x][y][P_WEST].valid = 1'b0;
      end
      if (x < DimX - 1) begin : gen_e
        assign dead_in[x][y][P_EAST].flit  = links[x+1][y][P_WEST].flit;
        assign dead_in[x][y][P_EAST].valid = links[x+1][y][P_WEST].valid;
      end else begin : gen_e
        assign dead_in[x][y][P_EAST].flit  = '0;
        assign dead_in[x][y][P_EAST].valid = 1'b0;
      end
      if (y > 0) begin : gen_s
        assign dead_in[x][y][P_SOUTH].flit  = links[x][y-1][P_NORTH].flit;
        assign dead_in[x][y][P_SOUTH].valid = links[x][y-1][P_NORTH].valid;
      end else begin : gen_s
        assign dead_in[x][y][P_SOUTH].flit  = '0;
        assign dead_in[x][y][P_SOUTH].valid = 1'b0;
      end
      if (y < DimY - 1) begin : gen_n
        assign dead_in[x][y][P_NORTH].flit  = links[x][y+1][P_SOUTH].flit;
        assign dead_in[x][y][P_NORTH].valid = links[x][y+1][P_SOUTH].valid;
      end else begin : gen_n
        assign dead_in[x][y][P_NORTH].flit  = '0;
        assign dead_in[x][y][P_NORTH].valid = 1'b0;
      end
      assign dead_in[x][y][P_LOCAL].flit  = inject[x][y].flit;
      assign dead_in[x][y][P_LOCAL].valid = inject[x][y].valid;
      assign inject[x][y].credit = dead_in[x][y][P_LOCAL].credit;
    end
  end

  // A router's probe through the generate hierarchy.
  logic corner_busy;
  assign corner_busy = |gen_x[0].gen_y[0].u_router.out_busy;
endmodule
