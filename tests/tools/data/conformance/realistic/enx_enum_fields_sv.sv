// Enum-coded controls and generated register fields: enum ranges of names, case inside with
// enum ranges, unique0 and priority casez, one-hot by enum bit indices, nested packed
// structs and unions written by named assignment patterns, type() of a member, and fields,
// ports and assertions declared by macros with default arguments; widths from package functions;
// an 'x-valued enum default, arrays indexed by enum, casex; sizes from array and type queries.
package enx_fsm_pkg;
  typedef enum logic [4:0] {ST_IDLE, ST_RUN[4], ST_WAIT[2:4], ST_DONE = 5'd20, ST_ERR} st_e;
  localparam int unsigned NumSt = 25;
  typedef enum int unsigned {B_IDLE = 0, B_REQ = 1, B_GNT = 2, B_LAST = 3} bit_e;
  typedef logic [B_LAST:0] onehot_t;
endpackage
module enx_fsm import enx_fsm_pkg::*; (input logic clk, rst_n, input logic [31:0] ir, input logic go, output st_e st, output onehot_t oh);
  st_e st_d;
  onehot_t oh_d;
  always_ff @(posedge clk, negedge rst_n) if (!rst_n) begin st <= ST_IDLE; oh <= onehot_t'(1) << B_IDLE; end else begin st <= st_d; oh <= oh_d; end
  always_comb begin
    st_d = st;
    oh_d = '0;
    unique0 case (st) inside
      ST_IDLE: if (go) st_d = ST_RUN0;
      [ST_RUN0:ST_RUN3]: st_d = st.next();
      ST_WAIT2, ST_WAIT3: st_d = st_e'(st + 1);
      ST_WAIT4: begin
        priority casez (ir[6:0])
          7'b?????11: st_d = ST_DONE;
          7'b????0?0: st_d = ST_ERR;
          default: st_d = st.first();
        endcase
      end
      ST_DONE, ST_ERR: st_d = ST_IDLE;
    endcase
    case (1'b1)
      oh[B_IDLE]: oh_d[B_REQ] = go;
      oh[B_REQ]:  oh_d[B_GNT] = 1'b1;
      oh[B_GNT]:  oh_d[B_LAST] = 1'b1;
      default:    oh_d[B_IDLE] = 1'b1;
    endcase
    case (ir[14:12]) inside
      3'b0?1: case (ir[31:25]) 7'h20: oh_d = '1; default: ; endcase
      default: ;
    endcase
  end
  initial assert ($bits(st_e) == 5 && st.num() == 10);
  wire [$clog2(NumSt)-1:0] enc = $clog2(NumSt)'(st);
endmodule
package enx_reg_pkg;
  typedef struct packed {
    struct packed { struct packed { logic [7:0] q; logic qe; } prescale; struct packed { logic q; } en; } ctrl;
    union packed { logic [9:0] raw; struct packed { logic [4:0] hi, lo; } part; } cfg;
  } r2h_t;
  localparam r2h_t R2H_RESET = '{ctrl: '{prescale: '{q: 8'h10, qe: 1'b0}, en: '{q: 1'b1}}, cfg: 10'h3ff};
  localparam r2h_t R2H_ZERO = '{default: '0};
  localparam int W = $bits(r2h_t);
  localparam int PW = $bits(R2H_RESET.ctrl.prescale);
  typedef logic [W-1:0] flat_t;
endpackage
module enx_regs import enx_reg_pkg::*; (input logic clk, rst_n, input logic [7:0] wd, input logic we, output r2h_t r2h, output logic [PW-1:0] pre);
  type(r2h.ctrl) ctrl_q;
  var logic [$bits(r2h.cfg.part.hi)-1:0] hi;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) r2h <= R2H_RESET;
    else if (we) r2h.ctrl.prescale <= '{q: wd, qe: 1'b1};
    else r2h <= '{ctrl: '{prescale: '{q: r2h.ctrl.prescale.q, default: '0}, default: '0}, cfg: r2h.cfg};
  assign ctrl_q = r2h.ctrl;
  assign hi = r2h.cfg.part.hi;
  assign pre = {r2h.ctrl.prescale};
  flat_t flat;
  assign flat = flat_t'(r2h) ^ flat_t'(R2H_ZERO);
  logic [W-1:0] arr [2];
  assign arr = '{flat, {W{1'b1}}};
endmodule
`define RG_FIELD(name, w, rst = '0) \
  logic [w-1:0] name``_q; \
  always_ff @(posedge clk_i or negedge rst_ni) \
    if (!rst_ni) name``_q <= rst; \
    else if (name``_we) name``_q <= wdata_i[w-1:0];
`define RG_STR(x) `"x`"
`define RG_PORTS(pfx, aw = 8) \
  input  logic [aw-1:0] pfx``_addr, \
  input  logic          pfx``_we, \
  output logic [31:0]   pfx``_rdata
`define RG_ASSERT(name, prop) \
  name``_a: assert property (@(posedge clk_i) disable iff (!rst_ni) prop) else $error(`RG_STR(name));
module enx_macro_regs (input logic clk_i, rst_ni, input logic [31:0] wdata_i, `RG_PORTS(reg), `RG_PORTS(dbg, 4));
  logic a_we, b_we;
  assign a_we = reg_we && reg_addr == 8'h0;
  assign b_we = reg_we && reg_addr == 8'h4;
  `RG_FIELD(a, 8, 8'h5a)
  `RG_FIELD(b, 3)
  (* parallel_case *)
  always_comb begin
    reg_rdata = '0;
    (* full_case, parallel_case *)
    unique case (reg_addr)
      8'h0: reg_rdata = {24'h0, a_q};
      8'h4: reg_rdata = {29'h0, b_q};
      default: ;
    endcase
  end
  assign dbg_rdata = {28'h0, dbg_addr} /* synopsys translate_off */ | '0 /* synopsys translate_on */;
  `RG_ASSERT(a_stable, !a_we |=> a_q == $past(wdata_i[7:0]))
  initial $display(`RG_STR(enx_macro_regs built), " %s", `RG_STR(`__FILE__));
endmodule
package enx_lane_pkg;
  localparam int LANES = 6;
  function automatic int unsigned lanes_pow2(int unsigned n);
    int unsigned p = 1;
    while (p < n) p <<= 1;
    return p;
  endfunction
  typedef struct packed { logic [3:0] a; logic [2:0][1:0] b; } fld_t;
endpackage
module enx_lanes import enx_lane_pkg::*; #(parameter int N = LANES) (
  input  logic [lanes_pow2(N)-1:0][7:0] din,
  output logic [lanes_pow2(N)-1:0]      nz,
  output fld_t [N-1:0]                  flds,
  output logic [$bits(fld_t)*N-1:0]     flat
);
  localparam int P = lanes_pow2(N);
  localparam int unsigned OFFS [4] = '{0, 2, 4, 6};
  for (genvar i = 0; i < P; i++) begin : g_nz
    assign nz[i] = |din[i];
  end
  for (genvar i = 0; i < N; i++) begin : g_f
    assign flds[i].a = din[i][3:0];
    for (genvar j = 0; j < 3; j++) begin : g_b
      assign flds[i].b[j] = din[i][OFFS[j] +: 2];
    end
  end
  assign flat = flds;
  logic [P-1:0] acc_q;
  always_latch if (nz[0]) acc_q[P-1] = din[0][0];
  always_comb for (int k = 0; k < P - 1; k++) acc_q[k] = nz[k+1];
endmodule
module enx_xfsm (input logic clk, rst_n, a, b, c, input logic [7:0] op, output logic [4:0] st_o, output logic [2:0] oh);
  typedef enum logic [4:0] {IDLE = 5'h00, RUN = 5'h03, STOP = 5'h1f, XXX = 'x} st_e;
  st_e st_q, st_d;
  logic [7:0] visits [st_e];
  int unsigned hits [IDLE:STOP];
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) st_q <= IDLE; else st_q <= st_d;
  always_comb begin
    st_d = XXX;
    unique if (st_q == IDLE) st_d = a ? RUN : IDLE;
    else if (st_q == RUN) begin
      casez ({a, b, c})
        3'b1??: st_d = RUN;
        3'b01?: st_d = STOP;
        default: st_d = st_e'('x);
      endcase
    end
    else if (st_q == STOP) st_d = IDLE;
    priority casex (op)
      8'b1xxx_xxxx: oh = 3'b100;
      8'b01xx_xxxx: oh = 3'b010;
      8'b001x_xxxx: oh = 3'b001;
      default:      oh = '0;
    endcase
  end
  always_ff @(posedge clk) begin
    visits[st_q] <= visits[st_q] + 8'd1;
    hits[st_q] <= hits[st_q] + 1;
  end
  assign st_o = st_q;
  a_oh: assert property (@(posedge clk) $onehot0(oh) && $countones(oh) <= 1);
  c_run: cover property (@(posedge clk) st_q == RUN ##1 st_q == STOP);
endmodule
package enx_size_pkg;
  typedef enum logic [2:0] {E0, E1, E2, E3, E4} e_t;
  function automatic int f(int n); return n * 2; endfunction
endpackage
module enx_sizes import enx_size_pkg::*; #(parameter int N = 4) (input logic clk, input logic [7:0] d);
  logic [7:0] arr [N];
  localparam int S = $size(arr);
  localparam int H = $high(arr, 1);
  localparam int B = $bits(logic [N-1:0][2:0]);
  localparam int C = $countones(8'hf0);
  localparam int R = $rtoi(3.7);
  localparam int U = f(3);
  localparam int M = $clog2(N) + $unsigned(2);
  localparam int P = 2 ** 3;
  localparam int Q = (N > 2) ? N : 2;
  localparam e_t LASTE = E4;
  localparam int K = $left(d) - $right(d);
  logic [S-1:0]  v1;
  logic [H:0]    v2;
  logic [B-1:0]  v3;
  logic [C-1:0]  v4;
  logic [R-1:0]  v5;
  logic [U-1:0]  v6;
  logic [M-1:0]  v7;
  logic [P-1:0]  v8;
  logic [Q-1:0]  v9;
  logic [LASTE:0] v10;
  logic [K:0]    v11;
  logic [$bits(e_t)-1:0] v12;
  always_ff @(posedge clk) begin v1[0] <= d[0]; v2[0] <= d[0]; v3[0] <= d[0]; v4[0] <= d[0]; v5[0] <= d[0]; v6[0] <= d[0];
    v7[0] <= d[0]; v8[0] <= d[0]; v9[0] <= d[0]; v10[0] <= d[0]; v11[0] <= d[0]; v12[0] <= d[0]; end
  always_ff @(posedge clk) begin v1[S-1] <= d[1]; v2[H] <= d[1]; v3[B-1] <= d[1]; v4[C-1] <= d[1]; v5[R-1] <= d[1]; v6[U-1] <= d[1];
    v7[M-1] <= d[1]; v8[P-1] <= d[1]; v9[Q-1] <= d[1]; v10[LASTE] <= d[1]; v11[K] <= d[1]; v12[2] <= d[1]; end
endmodule
