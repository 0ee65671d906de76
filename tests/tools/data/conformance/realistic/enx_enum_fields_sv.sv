// Enum-coded controls and generated register fields: enum ranges of names, case inside with
// enum ranges, unique0 and priority casez, one-hot by enum bit indices, nested packed
// structs and unions written by named assignment patterns, type() of a member, and fields,
// ports and assertions declared by macros with default arguments; widths from package functions.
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
