// A request/response fabric: an interface with tasks and functions exported through
// modports, a decoder with case inside and value ranges, assignment patterns with keys and
// defaults, tagged responses matched with patterns, and labelled statements.
package fabric_pkg;
  typedef enum logic [1:0] {OP_READ, OP_WRITE, OP_FENCE} op_e;
  typedef struct packed {
    op_e         op;
    logic [31:0] addr;
    logic [31:0] wdata;
  } req_t;
  typedef union tagged {
    void         Error;
    logic [31:0] Data;
  } rsp_t;
  localparam req_t IDLE_REQ = '{op: OP_FENCE, default: '0};
  localparam logic [31:0] BASES [3] = '{32'h0000_0000, 32'h1000_0000, 32'h2000_0000};
endpackage

interface fabric_if (input logic clk);
  import fabric_pkg::*;
  req_t req;
  logic req_valid, req_ready;
  rsp_t rsp;
  logic rsp_valid;

  function automatic logic handshake();
    return req_valid && req_ready;
  endfunction

  task automatic send(input req_t r);
    req <= r;
    req_valid <= 1'b1;
    @(posedge clk);
    while (!req_ready) @(posedge clk);
    req_valid <= 1'b0;
  endtask

  modport initiator (output req, req_valid, input req_ready, rsp, rsp_valid, clk,
                     import send, import function logic handshake());
  modport target (input req, req_valid, clk, output req_ready, rsp, rsp_valid, import handshake);
endinterface

module fabric_decoder import fabric_pkg::*; (
  input  logic [31:0] addr,
  output logic [1:0]  port,
  output logic        hit
);
  always_comb begin
    hit = 1'b1;
    case (addr[31:28]) inside
      4'h0:         port = 2'd0;
      4'h1, 4'h2:   port = 2'd1;
      [4'h3:4'h7]:  port = 2'd2;
      default: begin
        port = 2'd3;
        hit = 1'b0;
      end
    endcase
    if (addr inside {[32'hF000_0000:32'hFFFF_FFFF]}) hit = 1'b0;
  end
endmodule

module fabric_target import fabric_pkg::*; #(parameter int DEPTH = 16) (fabric_if.target bus);
  logic [31:0] mem [DEPTH];
  logic [$clog2(DEPTH)-1:0] idx;
  assign idx = bus.req.addr[$clog2(DEPTH)+1:2];
  assign bus.req_ready = 1'b1;

  always_ff @(posedge bus.clk) begin : serve
    bus.rsp_valid <= 1'b0;
    if (bus.handshake()) begin
      rsp_check: if (bus.req.op == OP_WRITE) begin
        mem[idx] <= bus.req.wdata;
        bus.rsp <= tagged Data (32'h0);
      end else if (bus.req.op == OP_READ) begin
        bus.rsp <= tagged Data (mem[idx]);
      end else begin
        bus.rsp <= tagged Error;
      end
      bus.rsp_valid <= 1'b1;
    end
  end
endmodule

module fabric_monitor import fabric_pkg::*; (fabric_if.initiator bus, output logic [31:0] last, output int errors);
  initial errors = 0;
  always @(posedge bus.clk) begin
    if (bus.rsp_valid) begin
      if (bus.rsp matches tagged Data .d) last <= d;
      else errors <= errors + 1;
      case (bus.rsp) matches
        tagged Error: $display("error response");
        tagged Data .v &&& (v == '1): $display("all ones");
        default: ;
      endcase
    end
  end
endmodule

module fabric_top (input logic clk, output logic [31:0] last);
  import fabric_pkg::*;
  fabric_if bus (.clk);
  int errors;
  logic [1:0] port;
  logic hit;
  req_t pending;

  fabric_target #(.DEPTH(32)) u_target (.bus(bus.target));
  fabric_monitor u_mon (.bus(bus.initiator), .last, .errors);
  fabric_decoder u_dec (.addr(bus.req.addr), .port, .hit);

  initial begin
    pending = IDLE_REQ;
    pending = '{op: OP_WRITE, addr: BASES[1] + 32'h10, wdata: 32'hCAFE_F00D};
    bus.send(pending);
    bus.send('{OP_READ, BASES[1] + 32'h10, 32'h0});
    warmup: repeat (4) @(posedge clk);
  end
endmodule
