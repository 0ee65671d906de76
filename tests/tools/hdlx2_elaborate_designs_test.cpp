// Whole designs through RTL elaboration: each written netlist is proven equal to its source
// by Yosys, and a reference changed in one place is refuted against the same netlist.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct WholeDesign {
    const char *name;
    const char *source;
    // The reference the judge reads where it cannot read the source; null: the source.
    const char *reference;
    bool has_state;
    // The input held in the first cycle (a reset, a load, a write enable off), so that a
    // design with state is checked over cycles from a known state.
    const char *first_cycle;
    // One change of the reference that changes what the design does.
    const char *from;
    const char *to;
};

// A FIFO over a RAM with asynchronous reset, a UART transmitter (an enumerated state
// machine), an SPI master, an ALU (unique case), a casez priority decoder, a RAM with byte
// enables written in a for loop, a dual-port RAM read by two processes, a pipelined
// multiplier, a shift register of generated always blocks, functions (loops) and a task with
// outputs in always_comb, counters with asynchronous and synchronous resets, and packed
// structures in packed arrays.
const WholeDesign kDesigns[] = {
    {"fifo", R"(module top #(parameter W=4, D=4) (input clk, input rst_n, input wr, input rd, input [W-1:0] din,
  output logic [W-1:0] dout, output full, output empty, output logic [$clog2(D):0] count);
  logic [W-1:0] mem [0:D-1];
  logic [$clog2(D)-1:0] wp, rp;
  assign full = count == D;
  assign empty = count == 0;
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin wp <= '0; rp <= '0; count <= '0; dout <= '0; end
    else begin
      if (wr && !full) begin mem[wp] <= din; wp <= wp + 1'b1; end
      if (rd && !empty) begin dout <= mem[rp]; rp <= rp + 1'b1; end
      case ({wr && !full, rd && !empty})
        2'b10: count <= count + 1'b1;
        2'b01: count <= count - 1'b1;
        default: ;
      endcase
    end
  end
endmodule
)",
     nullptr, true, "rst_n 0", "count <= count - 1'b1", "count <= count - 2'd2"},
    {"uart_tx", R"(module top #(parameter CLKS=4) (input clk, input rst, input start, input [7:0] data, output logic tx, output logic busy);
  typedef enum logic [1:0] {IDLE, START, DATA, STOP} state_t;
  state_t st;
  logic [2:0] bitn;
  logic [$clog2(CLKS)-1:0] cnt;
  logic [7:0] sh;
  always_ff @(posedge clk) begin
    if (rst) begin st <= IDLE; tx <= 1'b1; busy <= 1'b0; cnt <= 0; bitn <= 0; sh <= 0; end
    else begin
      case (st)
        IDLE: if (start) begin st <= START; sh <= data; busy <= 1'b1; tx <= 1'b0; cnt <= 0; end
        START: if (cnt == CLKS-1) begin cnt <= 0; st <= DATA; tx <= sh[0]; bitn <= 0; end else cnt <= cnt + 1;
        DATA: if (cnt == CLKS-1) begin
                 cnt <= 0;
                 if (bitn == 7) begin st <= STOP; tx <= 1'b1; end
                 else begin bitn <= bitn + 1; sh <= sh >> 1; tx <= sh[1]; end
              end else cnt <= cnt + 1;
        STOP: if (cnt == CLKS-1) begin st <= IDLE; busy <= 1'b0; cnt <= 0; end else cnt <= cnt + 1;
      endcase
    end
  end
endmodule
)",
     nullptr, true, "rst 1", "busy <= 1'b1;", "busy <= 1'b0;"},
    {"spi_master", R"(module top (input clk, input rst_n, input go, input [7:0] txd, input miso,
  output logic sclk, output logic mosi, output logic cs_n, output logic [7:0] rxd, output logic done);
  logic [3:0] n; logic [7:0] sh;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin sclk <= 0; mosi <= 0; cs_n <= 1; rxd <= 0; done <= 0; n <= 0; sh <= 0; end
    else begin
      done <= 0;
      if (cs_n) begin if (go) begin cs_n <= 0; sh <= txd; n <= 0; mosi <= txd[7]; end end
      else begin
        sclk <= ~sclk;
        if (sclk) begin
          sh <= {sh[6:0], miso};
          mosi <= sh[6];
          n <= n + 1;
          if (n == 7) begin cs_n <= 1; done <= 1; rxd <= {sh[6:0], miso}; end
        end
      end
    end
endmodule
)",
     nullptr, true, "rst_n 0", "mosi <= sh[6]", "mosi <= sh[5]"},
    {"alu", R"(module top (input [3:0] op, input [7:0] a, input [7:0] b, input [2:0] sh, output logic [7:0] y, output logic z, output logic c);
  logic [8:0] t;
  always_comb begin
    t = '0;
    unique case (op)
      4'd0: t = a + b;
      4'd1: t = {1'b0,a} - {1'b0,b};
      4'd2: t = {1'b0, a & b};
      4'd3: t = {1'b0, a | b};
      4'd4: t = {1'b0, a ^ b};
      4'd5: t = {1'b0, ~a};
      4'd6: t = {1'b0, a << sh};
      4'd7: t = {1'b0, a >> sh};
      4'd8: t = {1'b0, $signed(a) >>> sh};
      4'd9: t = {8'b0, $signed(a) < $signed(b)};
      4'd10: t = {8'b0, a < b};
      4'd11: t = {1'b0, a * b};
      default: t = {1'b0, b};
    endcase
    y = t[7:0]; c = t[8]; z = y == 0;
  end
endmodule
)",
     nullptr, false, "", "4'd8: t = {1'b0, $signed(a) >>> sh};", "4'd8: t = {1'b0, a >> sh};"},
    {"priority_decoder", R"(module top (input [7:0] req, output logic [2:0] idx, output logic any);
  always_comb begin
    any = 1'b1;
    casez (req)
      8'b???????1: idx = 0;
      8'b??????10: idx = 1;
      8'b?????100: idx = 2;
      8'b????1000: idx = 3;
      8'b???10000: idx = 4;
      8'b??100000: idx = 5;
      8'b?1000000: idx = 6;
      8'b10000000: idx = 7;
      default: begin idx = 0; any = 0; end
    endcase
  end
endmodule
)",
     nullptr, false, "", "8'b?????100: idx = 2;", "8'b?????100: idx = 3;"},
    {"byte_enable_ram", R"(module top (input clk, input we, input [3:0] be, input [1:0] addr, input [31:0] wd, output logic [31:0] rd);
  logic [31:0] mem [0:3];
  always_ff @(posedge clk) begin
    for (int i = 0; i < 4; i++)
      if (we && be[i]) mem[addr][i*8 +: 8] <= wd[i*8 +: 8];
    rd <= mem[addr];
  end
endmodule
)",
     nullptr, true, "we 0", "<= wd[i*8 +: 8]", "<= ~wd[i*8 +: 8]"},
    {"dual_port_ram", R"(module top (input clk, input we_a, input [2:0] a_addr, input [7:0] a_wd, input [2:0] b_addr, output logic [7:0] a_rd, output logic [7:0] b_rd);
  reg [7:0] mem [0:7];
  always @(posedge clk) begin
    if (we_a) mem[a_addr] <= a_wd;
    a_rd <= mem[a_addr];
  end
  always @(posedge clk) b_rd <= mem[b_addr];
endmodule
)",
     nullptr, true, "we_a 0", "b_rd <= mem[b_addr]", "b_rd <= mem[a_addr]"},
    {"pipelined_multiplier", R"(module top (input clk, input rst, input [7:0] a, input [7:0] b, input vin, output logic [15:0] p, output logic vout);
  logic [7:0] a1, b1; logic [15:0] m2; logic v1, v2;
  always_ff @(posedge clk) begin
    if (rst) begin v1 <= 0; v2 <= 0; vout <= 0; end
    else begin v1 <= vin; v2 <= v1; vout <= v2; end
    a1 <= a; b1 <= b; m2 <= a1 * b1; p <= m2;
  end
endmodule
)",
     nullptr, true, "rst 1", "m2 <= a1 * b1", "m2 <= a1 * b"},
    {"shift_register", R"(module top #(parameter N=8) (input clk, input en, input d, input load, input [N-1:0] pv, output q, output [N-1:0] par);
  logic [N-1:0] r;
  genvar i;
  generate for (i = 0; i < N; i = i + 1) begin : g
    always @(posedge clk)
      if (load) r[i] <= pv[i];
      else if (en) r[i] <= (i == 0) ? d : r[i-1];
  end endgenerate
  assign q = r[N-1];
  assign par = r;
endmodule
)",
     nullptr, true, "load 1", "assign q = r[N-1];", "assign q = r[N-2];"},
    {"functions_and_tasks", R"(module top (input [7:0] a, input [7:0] b, output logic [7:0] s, output logic [3:0] ones, output logic [7:0] rev, output logic [7:0] mx);
  function automatic [3:0] popcnt(input [7:0] v);
    popcnt = 0;
    for (int i = 0; i < 8; i++) popcnt = popcnt + v[i];
  endfunction
  function automatic [7:0] reverse(input [7:0] v);
    for (int i = 0; i < 8; i++) reverse[i] = v[7-i];
  endfunction
  task automatic maxmin(input [7:0] x, input [7:0] y, output [7:0] hi, output [7:0] lo);
    if (x > y) begin hi = x; lo = y; end else begin hi = y; lo = x; end
  endtask
  logic [7:0] lo;
  always_comb begin
    ones = popcnt(a);
    rev = reverse(b);
    maxmin(a, b, mx, lo);
    s = mx - lo;
  end
endmodule
)",
     nullptr, false, "", "s = mx - lo;", "s = mx + lo;"},
    {"counters", R"(module top (input clk, input arst_n, input srst, input en, input up, output logic [5:0] c1, output logic [3:0] c2, output logic wrap);
  always_ff @(posedge clk or negedge arst_n)
    if (!arst_n) c1 <= 6'd5;
    else if (en) c1 <= up ? c1 + 1 : c1 - 1;
  always_ff @(posedge clk) begin
    wrap <= 0;
    if (srst) c2 <= 0;
    else if (c2 == 4'd9) begin c2 <= 0; wrap <= 1; end
    else c2 <= c2 + 1;
  end
endmodule
)",
     nullptr, true, "arst_n 0", "c1 <= up ? c1 + 1", "c1 <= up ? c1 + 2"},
    {"packed_structs", R"(typedef struct packed { logic [3:0] tag; logic v; logic [7:0] data; } ent_t;
module top (input clk, input ent_t in, input [1:0] sel, output ent_t out, output logic [3:0] tags_or);
  ent_t [3:0] regs;
  logic [3:0][7:0] arr;
  always_ff @(posedge clk) begin
    regs[sel] <= in;
    if (in.v) regs[sel].tag <= in.tag ^ 4'hf;
    arr[sel] <= in.data;
  end
  always_comb begin
    out = regs[sel];
    out.data = out.data + arr[sel];
    tags_or = '0;
    for (int i = 0; i < 4; i++) tags_or |= regs[i].tag;
  end
endmodule
)",
     R"(module top (input clk, input [12:0] in, input [1:0] sel, output reg [12:0] out, output reg [3:0] tags_or);
  reg [12:0] regs [0:3];
  reg [7:0] arr [0:3];
  always @(posedge clk) begin
    regs[sel] <= in;
    if (in[8]) regs[sel][12:9] <= in[12:9] ^ 4'hf;
    arr[sel] <= in[7:0];
  end
  always @* begin
    out = regs[sel];
    out[7:0] = out[7:0] + arr[sel];
    tags_or = regs[0][12:9] | regs[1][12:9] | regs[2][12:9] | regs[3][12:9];
  end
endmodule
)", true, "sel 0", "regs[sel][12:9] <= in[12:9] ^ 4'hf;", "regs[sel][12:9] <= in[12:9];"},
};

// A second batch in the forms open-source cores take: an asynchronous FIFO with Gray-coded
// pointers crossing two clocks, an I2C master and a one-hot machine of a package's enumeration
// (case on 1'b1), an LFSR beside a CRC computed in a loop, a barrel shifter with indexed part
// selects, register files (initial contents, byte lanes, write-first bypass, reset loops over
// the words, two write ports), parameterised units chosen by generate if and case or
// instantiated recursively, a round-robin arbiter with a mask, signed division and remainder,
// a ripple adder of instances, counters with asynchronous set and reset and a latch, a small
// processor over a ROM, an AXI-lite register block, reads across generate scopes, selects of
// ascending vectors, and (against plain references) loops left by break, continue and
// disable, repeat, foreach, case inside, iff, arrays of interfaces with functions, unpacked
// array ports and named and default function arguments; a Booth multiplier's generated
// carry-save tree, a SECDED code sized by a constant function, and GF(16) tables computed into
// localparams by package functions.
const WholeDesign kCores[] = {
    {"async_fifo", R"v(module top #(parameter W=4, A=2) (input wclk, input rclk, input wrst_n, input rrst_n,
  input winc, input [W-1:0] wdata, input rinc, output [W-1:0] rdata, output reg wfull, output reg rempty);
  reg [W-1:0] mem [0:(1<<A)-1];
  reg [A:0] wbin, wptr, rbin, rptr, wq1_rptr, wq2_rptr, rq1_wptr, rq2_wptr;
  wire [A:0] wbinnext = wbin + (winc & ~wfull);
  wire [A:0] wgraynext = (wbinnext >> 1) ^ wbinnext;
  wire [A:0] rbinnext = rbin + (rinc & ~rempty);
  wire [A:0] rgraynext = (rbinnext >> 1) ^ rbinnext;
  assign rdata = mem[rbin[A-1:0]];
  always @(posedge wclk) if (winc && !wfull) mem[wbin[A-1:0]] <= wdata;
  always @(posedge wclk or negedge wrst_n)
    if (!wrst_n) {wq2_rptr, wq1_rptr} <= 0; else {wq2_rptr, wq1_rptr} <= {wq1_rptr, rptr};
  always @(posedge rclk or negedge rrst_n)
    if (!rrst_n) {rq2_wptr, rq1_wptr} <= 0; else {rq2_wptr, rq1_wptr} <= {rq1_wptr, wptr};
  always @(posedge wclk or negedge wrst_n)
    if (!wrst_n) begin wbin <= 0; wptr <= 0; wfull <= 0; end
    else begin wbin <= wbinnext; wptr <= wgraynext;
      wfull <= (wgraynext == {~wq2_rptr[A:A-1], wq2_rptr[A-2:0]}); end
  always @(posedge rclk or negedge rrst_n)
    if (!rrst_n) begin rbin <= 0; rptr <= 0; rempty <= 1'b1; end
    else begin rbin <= rbinnext; rptr <= rgraynext; rempty <= (rgraynext == rq2_wptr); end
endmodule
)v",
     nullptr, true, "", "wfull <= (wgraynext == {~wq2_rptr[A:A-1], wq2_rptr[A-2:0]});", "wfull <= (wgraynext == {wq2_rptr[A:A-1], wq2_rptr[A-2:0]});"},
    {"i2c_fsm", R"v(module top (input clk, input rst_n, input start, input [6:0] addr, input rw, input [7:0] wdata,
  input sda_in, output reg scl, output reg sda_oe, output reg [7:0] rdata, output reg ack_err, output reg busy);
  localparam [2:0] S_IDLE=0, S_START=1, S_ADDR=2, S_ACK1=3, S_DATA=4, S_ACK2=5, S_STOP=6;
  reg [2:0] st; reg [3:0] cnt; reg [7:0] sh; reg ph;
  always @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin st <= S_IDLE; scl <= 1; sda_oe <= 0; rdata <= 0; ack_err <= 0; busy <= 0; cnt <= 0; sh <= 0; ph <= 0; end
    else begin
      ph <= ~ph;
      case (st)
        S_IDLE: begin scl <= 1; sda_oe <= 0; ph <= 0;
          if (start) begin st <= S_START; busy <= 1; sh <= {addr, rw}; ack_err <= 0; end end
        S_START: begin sda_oe <= 1; st <= S_ADDR; cnt <= 7; end
        S_ADDR: if (ph) begin scl <= 1; end else begin scl <= 0; sda_oe <= ~sh[cnt[2:0]];
            if (cnt == 0) st <= S_ACK1; else cnt <= cnt - 1; end
        S_ACK1: if (ph) begin scl <= 1; if (sda_in) ack_err <= 1; end
                else begin scl <= 0; sda_oe <= 0; st <= ack_err ? S_STOP : S_DATA; cnt <= 7; sh <= wdata; end
        S_DATA: if (ph) begin scl <= 1; if (rw) rdata <= {rdata[6:0], sda_in}; end
                else begin scl <= 0; sda_oe <= rw ? 1'b0 : ~sh[cnt[2:0]];
                  if (cnt == 0) st <= S_ACK2; else cnt <= cnt - 1; end
        S_ACK2: if (ph) scl <= 1; else begin scl <= 0; sda_oe <= rw; st <= S_STOP; end
        S_STOP: begin sda_oe <= 0; scl <= 1; busy <= 0; st <= S_IDLE; end
        default: st <= S_IDLE;
      endcase
    end
  end
endmodule
)v",
     nullptr, true, "rst_n 0", "begin scl <= 0; sda_oe <= ~sh[cnt[2:0]];", "begin scl <= 0; sda_oe <= sh[cnt[2:0]];"},
    {"lfsr_crc", R"v(module top (input clk, input rst, input en, input [7:0] d, input load, input [15:0] seed,
  output reg [15:0] lfsr, output reg [31:0] crc, output parity);
  integer k;
  reg [31:0] c;
  always @(posedge clk)
    if (rst) lfsr <= 16'hACE1;
    else if (load) lfsr <= seed;
    else if (en) lfsr <= {lfsr[14:0], lfsr[15] ^ lfsr[13] ^ lfsr[12] ^ lfsr[10]};
  always @* begin
    c = crc;
    for (k = 0; k < 8; k = k + 1)
      c = {c[30:0], 1'b0} ^ ((c[31] ^ d[7-k]) ? 32'h04C11DB7 : 32'h0);
  end
  always @(posedge clk) if (rst) crc <= 32'hFFFFFFFF; else if (en) crc <= c;
  assign parity = ^lfsr ^ ~^d;
endmodule
)v",
     nullptr, true, "rst 1", "lfsr[15] ^ lfsr[13] ^ lfsr[12] ^ lfsr[10]", "lfsr[15] ^ lfsr[13] ^ lfsr[11] ^ lfsr[10]"},
    {"barrel", R"v(module top #(parameter W=16) (input [W-1:0] a, input [$clog2(W)-1:0] s, input [1:0] mode,
  output reg [W-1:0] y, output [W-1:0] rot, output signed [W-1:0] ars, output [7:0] pslice, output [3:0] mslice);
  wire [2*W-1:0] dbl = {a, a};
  integer i;
  reg [W-1:0] stage;
  always @* begin
    stage = a;
    for (i = 0; i < $clog2(W); i = i + 1)
      if (s[i]) case (mode)
        2'd0: stage = stage << (1 << i);
        2'd1: stage = stage >> (1 << i);
        2'd2: stage = $signed(stage) >>> (1 << i);
        default: stage = (stage << (1 << i)) | (stage >> (W - (1 << i)));
      endcase
    y = stage;
  end
  assign rot = dbl[s +: W];
  assign ars = $signed(a) >>> s;
  assign pslice = a[s[2:0] +: 8];
  assign mslice = a[W-1 - s[1:0] -: 4];
endmodule
)v",
     nullptr, false, "", "2'd2: stage = $signed(stage) >>> (1 << i);", "2'd2: stage = stage >> (1 << i);"},
    {"regfile", R"v(module top (input clk, input we, input [1:0] wa, input [7:0] wd, input [1:0] wbe,
  input [1:0] ra1, input [1:0] ra2, output [7:0] rd1, output reg [7:0] rd2, output reg [7:0] rd3);
  reg [7:0] rf [0:3];
  integer n;
  initial for (n = 0; n < 4; n = n + 1) rf[n] = n * 8'h11;
  always @(posedge clk) if (we) begin
    if (wbe[0]) rf[wa][3:0] <= wd[3:0];
    if (wbe[1]) rf[wa][7:4] <= wd[7:4];
  end
  assign rd1 = (ra1 == 0) ? 8'h0 : rf[ra1];
  always @(posedge clk) rd2 <= rf[ra2];                // read-first
  always @(posedge clk) rd3 <= (we && wa == ra2 && wbe == 2'b11) ? wd : rf[ra2];  // write-first bypass
endmodule
)v",
     nullptr, true, "we 0", "rd3 <= (we && wa == ra2 && wbe == 2'b11) ? wd : rf[ra2];", "rd3 <= (we && wa == ra2) ? wd : rf[ra2];"},
    {"pkg_fsm", R"v(package cfg_pkg;
  typedef enum logic [3:0] {IDLE = 4'b0001, RUN = 4'b0010, WAIT = 4'b0100, DONE = 4'b1000} st_t;
  typedef struct packed { logic [3:0] op; logic [7:0] arg; } cmd_t;
  localparam int MAXW = 5;
  function automatic logic [7:0] sat_add(input logic [7:0] a, input logic [7:0] b);
    sat_add = ({1'b0, a} + b) > 9'd255 ? 8'hff : a + b;
  endfunction
endpackage
module top (input logic clk, input logic rst_n, input logic go, input logic [11:0] cmd_in,
  input logic ack, output logic [7:0] acc, output logic busy, output logic [3:0] state_o);
  cfg_pkg::cmd_t cmd; cfg_pkg::st_t state;
  assign cmd = cmd_in; assign state_o = state;
  logic [2:0] w;
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin state <= cfg_pkg::IDLE; acc <= '0; w <= '0; end
    else begin
      unique case (1'b1)
        state[0]: if (go) state <= cfg_pkg::RUN;
        state[1]: begin
          case (cmd.op)
            4'h1: acc <= cfg_pkg::sat_add(acc, cmd.arg);
            4'h2: acc <= acc - cmd.arg;
            4'h3: acc <= acc ^ cmd.arg;
            default: acc <= acc;
          endcase
          state <= cfg_pkg::WAIT; w <= '0;
        end
        state[2]: begin w <= w + 1'b1; if (ack || w == cfg_pkg::MAXW) state <= cfg_pkg::DONE; end
        state[3]: state <= cfg_pkg::IDLE;
      endcase
    end
  end
  assign busy = state != cfg_pkg::IDLE;
endmodule
)v",
     nullptr, true, "rst_n 0", "4'h2: acc <= acc - cmd.arg;", "4'h2: acc <= acc + cmd.arg;"},
    {"hier_params", R"v(module add_sub #(parameter W = 4, parameter SUB = 0) (input [W-1:0] a, b, output [W:0] y);
  generate if (SUB) begin : g_sub assign y = {1'b0, a} - {1'b0, b}; end
  else begin : g_add assign y = a + b; end endgenerate
endmodule
module mac #(parameter W = 4) (input clk, input rst, input signed [W-1:0] x, input signed [W-1:0] c, output reg signed [2*W+1:0] acc);
  wire signed [2*W-1:0] p = x * c;
  always @(posedge clk) if (rst) acc <= 0; else acc <= acc + p;
endmodule
module top #(parameter N = 3) (input clk, input rst, input [4*N-1:0] a, input [4*N-1:0] b, output [5*N-1:0] s, output [5*N-1:0] d,
  input signed [3:0] x, input signed [3:0] c, output signed [9:0] acc);
  genvar i;
  for (i = 0; i < N; i = i + 1) begin : lane
    add_sub #(.W(4)) u_add (.a(a[i*4 +: 4]), .b(b[i*4 +: 4]), .y(s[i*5 +: 5]));
    add_sub #(.W(4), .SUB(1)) u_sub (.a(a[i*4 +: 4]), .b(b[i*4 +: 4]), .y(d[i*5 +: 5]));
  end
  mac #(4) u_mac (.clk(clk), .rst(rst), .x(x), .c(c), .acc(acc));
endmodule
)v",
     nullptr, true, "rst 1", "wire signed [2*W-1:0] p = x * c;", "wire signed [2*W-1:0] p = x * x;"},
    {"rr_arb", R"v(module top #(parameter N = 4) (input clk, input rst, input [N-1:0] req, output reg [N-1:0] gnt);
  reg [N-1:0] mask;
  wire [N-1:0] mreq = req & mask;
  function [N-1:0] lowest(input [N-1:0] r);
    lowest = r & (~r + 1'b1);
  endfunction
  wire [N-1:0] g = |mreq ? lowest(mreq) : lowest(req);
  integer k;
  reg seen;
  always @(posedge clk)
    if (rst) begin gnt <= 0; mask <= {N{1'b1}}; end
    else begin
      gnt <= g;
      if (|g) begin
        seen = 0;
        for (k = 0; k < N; k = k + 1) begin mask[k] <= seen; seen = seen | g[k]; end
      end
    end
endmodule
)v",
     nullptr, true, "rst 1", "mask[k] <= seen;", "mask[k] <= ~seen;"},
    {"signed_math", R"v(module top (input signed [5:0] a, input signed [5:0] b, input [3:0] s, input [5:0] u,
  output signed [11:0] p, output signed [6:0] d, output signed [5:0] q, output [15:0] mu, output lt, output signed [5:0] r, output signed [7:0] mix, output [5:0] abs_a);
  assign p = a * b;
  assign d = a - b;
  assign q = (b == 0) ? 6'sd0 : a / b;
  assign r = (b == 0) ? 6'sd0 : a % b;
  assign mu = $unsigned(a) * u;
  assign lt = a < $signed({1'b0, u[4:0]});
  assign mix = a + $signed({1'b0, s}) - (b >>> 2);
  assign abs_a = a[5] ? -a : a;
endmodule
)v",
     nullptr, false, "", "assign r = (b == 0) ? 6'sd0 : a % b;", "assign r = (b == 0) ? 6'sd0 : a / b;"},
    {"gen_case", R"v(module unit #(parameter KIND = 0, W = 4) (input [W-1:0] a, b, output reg [W-1:0] y);
  generate
    case (KIND)
      0: always @* y = a & b;
      1: always @* y = a | b;
      2: begin : g2 always @* y = a ^ b; end
      default: always @* y = ~(a + b);
    endcase
  endgenerate
endmodule
module top (input [3:0] a, input [3:0] b, output [15:0] y, output [7:0] z);
  genvar g;
  generate for (g = 3; g >= 0; g = g - 1) begin : u
    unit #(.KIND(g)) inst (.a(a), .b(b), .y(y[g*4 +: 4]));
  end endgenerate
  generate for (g = 0; g < 2; g++) begin
    if (g == 0) assign z[3:0] = a - b; else assign z[7:4] = {b[0], b[1], b[2], b[3]};
  end endgenerate
endmodule
)v",
     nullptr, false, "", "1: always @* y = a | b;", "1: always @* y = a & b;"},
    {"rf_reset", R"v(module top (input clk, input rst, input we, input [1:0] wa, input [7:0] wd, input [1:0] ra, input sh_en, input din,
  output [7:0] rd, output [7:0] sro, output reg [7:0] wf);
  reg [7:0] mem [0:3];
  reg sr [0:7];
  integer i;
  always @(posedge clk or posedge rst)
    if (rst) for (i = 0; i < 4; i = i + 1) mem[i] <= i;
    else if (we) mem[wa] <= wd;
  assign rd = mem[ra];
  always @(posedge clk) if (sh_en) begin
    sr[0] <= din;
    for (i = 1; i < 8; i = i + 1) sr[i] <= sr[i-1];
  end
  genvar g;
  for (g = 0; g < 8; g = g + 1) begin : o assign sro[g] = sr[g]; end
  reg [7:0] m2 [0:3];
  always @(posedge clk) begin
    if (we) m2[wa] = wd;
    wf = m2[ra];
  end
endmodule
)v",
     nullptr, true, "rst 1", "mem[i] <= i;", "mem[i] <= 0;"},
    {"adders", R"v(module fa (input a, b, ci, output s, co);
  assign {co, s} = a + b + ci;
endmodule
module top #(parameter W = 6) (input [W-1:0] a, b, input ci, output [W-1:0] s, output co, output [W-1:0] s2, output c2, output [2*W-1:0] pm);
  wire [W:0] c;
  assign c[0] = ci;
  genvar i;
  generate for (i = 0; i < W; i = i + 1) begin : bit_
    fa u (.a(a[i]), .b(b[i]), .ci(c[i]), .s(s[i]), .co(c[i+1]));
  end endgenerate
  assign co = c[W];
  assign {c2, s2} = {1'b0, a} + b + ci;
  reg [2*W-1:0] acc; integer k;
  always @* begin
    acc = 0;
    for (k = 0; k < W; k = k + 1) if (b[k]) acc = acc + ({{W{1'b0}}, a} << k);
  end
  assign pm = acc;
endmodule
)v",
     nullptr, false, "", "acc = acc + ({{W{1'b0}}, a} << k);", "acc = acc + ({{W{1'b0}}, a} << (k + 1));"},
    {"cnt_load", R"v(module top #(parameter W = 6, MAX = 6'd40) (input clk, input rst_n, input load, input en, input up, input [W-1:0] ld, input set,
  output reg [W-1:0] q, output tc, output reg [3:0] g, output reg lq);
  assign tc = up ? q == MAX : q == 0;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) q <= 0;
    else if (load) q <= ld;
    else if (en) begin
      if (up) q <= (q == MAX) ? 0 : q + 1'b1;
      else q <= (q == 0) ? MAX : q - 1'b1;
    end
  always @(posedge clk or posedge set or negedge rst_n)
    if (!rst_n) g <= 4'b0000;
    else if (set) g <= 4'b1010;
    else g <= {g[2:0], g[3] ^ en};
  always_latch if (!rst_n) lq = 0; else if (en) lq = up;
endmodule
)v",
     nullptr, true, "rst_n 0", "else if (set) g <= 4'b1010;", "else if (set) g <= 4'b1011;"},
    {"cpu", R"v(module top (input clk, input rst, input [7:0] in_port, output reg [7:0] out_port, output reg halted, output [4:0] pc_o);
  // op[7:5]: 0 LDI, 1 ADD r, 2 SUB r, 3 ST r, 4 JZ addr, 5 OUT, 6 IN, 7 HLT ; op[4:0] imm / reg / addr
  reg [7:0] rom [0:31];
  integer n;
  initial begin
    for (n = 0; n < 32; n = n + 1) rom[n] = 8'hE0;
    rom[0] = 8'h05; rom[1] = 8'h61; rom[2] = 8'hC0; rom[3] = 8'h22; rom[4] = 8'h62;
    rom[5] = 8'hA0; rom[6] = 8'h41; rom[7] = 8'h83; rom[8] = 8'h01; rom[9] = 8'h80;
  end
  reg [4:0] pc; reg [7:0] acc; reg [7:0] regs [0:3]; reg z;
  wire [7:0] ir = rom[pc];
  wire [2:0] op = ir[7:5];
  wire [1:0] r = ir[1:0];
  assign pc_o = pc;
  always @(posedge clk)
    if (rst) begin pc <= 0; acc <= 0; z <= 1; halted <= 0; out_port <= 0; end
    else if (!halted) begin
      pc <= pc + 1;
      case (op)
        3'd0: begin acc <= {3'b0, ir[4:0]}; z <= ir[4:0] == 0; end
        3'd1: begin acc <= acc + regs[r]; z <= (acc + regs[r]) == 8'd0; end
        3'd2: begin acc <= acc - regs[r]; z <= acc == regs[r]; end
        3'd3: regs[r] <= acc;
        3'd4: if (z) pc <= ir[4:0];
        3'd5: out_port <= acc;
        3'd6: begin acc <= in_port; z <= in_port == 0; end
        3'd7: halted <= 1;
      endcase
    end
endmodule
)v",
     nullptr, true, "rst 1", "pc <= pc + 1;", "pc <= pc + 2;"},
    {"recur", R"v(module popc #(parameter W = 8) (input [W-1:0] v, output [$clog2(W+1)-1:0] c);
  generate
    if (W == 1) begin : leaf assign c = v; end
    else begin : split
      localparam L = W / 2, R = W - W / 2;
      wire [$clog2(L+1)-1:0] cl; wire [$clog2(R+1)-1:0] cr;
      popc #(.W(L)) ul (.v(v[L-1:0]), .c(cl));
      popc #(.W(R)) ur (.v(v[W-1:L]), .c(cr));
      assign c = cl + cr;
    end
  endgenerate
endmodule
module top (input [10:0] v, input [11:0] bin, output [3:0] c, output reg [15:0] bcd, output [7:0] sorted);
  popc #(11) u (.v(v), .c(c));
  integer i, j;
  always @* begin
    bcd = 0;
    for (i = 11; i >= 0; i = i - 1) begin
      for (j = 0; j < 4; j = j + 1)
        if (bcd[j*4 +: 4] >= 5) bcd[j*4 +: 4] = bcd[j*4 +: 4] + 3;
      bcd = {bcd[14:0], bin[i]};
    end
  end
  // odd-even sort of four 2-bit keys
  wire [1:0] k0 [0:3];
  wire [1:0] k1 [0:3];
  wire [1:0] k2 [0:3];
  genvar g;
  for (g = 0; g < 4; g = g + 1) begin : in_ assign k0[g] = bin[g*2 +: 2]; end
  for (g = 0; g < 4; g = g + 2) begin : s1
    assign k1[g] = k0[g] < k0[g+1] ? k0[g] : k0[g+1];
    assign k1[g+1] = k0[g] < k0[g+1] ? k0[g+1] : k0[g];
  end
  assign k2[0] = k1[0] < k1[2] ? k1[0] : k1[2];
  assign k2[2] = k1[0] < k1[2] ? k1[2] : k1[0];
  assign k2[1] = k1[1] < k1[3] ? k1[1] : k1[3];
  assign k2[3] = k1[1] < k1[3] ? k1[3] : k1[1];
  assign sorted = {k2[3], k2[1] < k2[2] ? k2[2] : k2[1], k2[1] < k2[2] ? k2[1] : k2[2], k2[0]};
endmodule
)v",
     nullptr, false, "", "if (bcd[j*4 +: 4] >= 5)", "if (bcd[j*4 +: 4] >= 6)"},
    {"axil", R"v(module top #(parameter N = 4) (input logic clk, input logic rst_n,
  input logic awvalid, input logic [3:0] awaddr, output logic awready,
  input logic wvalid, input logic [31:0] wdata, input logic [3:0] wstrb, output logic wready,
  output logic bvalid, input logic bready,
  input logic arvalid, input logic [3:0] araddr, output logic arready,
  output logic rvalid, output logic [31:0] rdata, input logic rready, output logic [31:0] ctrl);
  logic [31:0] regs [N];
  logic [1:0] aw_idx;
  logic aw_have, w_have;
  logic [31:0] w_data; logic [3:0] w_strb;
  assign awready = !aw_have; assign wready = !w_have; assign arready = !rvalid;
  assign ctrl = regs[0];
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      aw_have <= 0; w_have <= 0; bvalid <= 0; rvalid <= 0; rdata <= '0; aw_idx <= '0; w_data <= '0; w_strb <= '0;
      for (int i = 0; i < N; i++) regs[i] <= 32'(i) << 4;
    end else begin
      if (awvalid && awready) begin aw_have <= 1; aw_idx <= awaddr[3:2]; end
      if (wvalid && wready) begin w_have <= 1; w_data <= wdata; w_strb <= wstrb; end
      if (aw_have && w_have && !bvalid) begin
        for (int b = 0; b < 4; b++) if (w_strb[b]) regs[aw_idx][b*8 +: 8] <= w_data[b*8 +: 8];
        aw_have <= 0; w_have <= 0; bvalid <= 1;
      end else if (bvalid && bready) bvalid <= 0;
      if (arvalid && arready) begin
        rvalid <= 1;
        case (araddr[3:2])
          2'd0: rdata <= regs[0];
          2'd1: rdata <= regs[1] & 32'h00ff_ffff;
          2'd2: rdata <= {regs[2][15:0], regs[2][31:16]};
          default: rdata <= regs[3];
        endcase
      end else if (rvalid && rready) rvalid <= 0;
    end
  end
endmodule
)v",
     nullptr, true, "rst_n 0", "2'd2: rdata <= {regs[2][15:0], regs[2][31:16]};", "2'd2: rdata <= regs[2];"},
    {"ram3", R"v(module top (input clk, input rst, input we_a, input we_b, input [1:0] aa, input [1:0] ab, input [3:0] da, input [3:0] db, input re,
  output reg [3:0] qa, output reg [3:0] qb, output [3:0] qr, output reg [3:0] wf);
  reg [3:0] mem [0:3];
  reg [1:0] ar;
  always @(posedge clk) begin
    if (we_a) mem[aa] <= da;
    if (we_b) mem[ab] <= db;      // port b wins on a collision
    if (rst) qa <= 0; else if (re) qa <= mem[aa];
    ar <= ab;
  end
  always @(posedge clk) qb <= mem[ab];
  assign qr = mem[ar];
  reg [3:0] m2 [0:3];
  always @(posedge clk) begin
    if (we_a) m2[aa] = da;
    wf <= m2[ab];
  end
endmodule
)v",
     nullptr, true, "rst 1", "always @(posedge clk) qb <= mem[ab];", "always @(posedge clk) qb <= mem[aa];"},
    {"genref", R"v(module top #(parameter N = 4, W = 4) (input clk, input [W-1:0] d, input [N-1:0] en, output [W-1:0] last, output [W-1:0] mid, output [N*(N+1)/2-1:0] tri_o);
  genvar i, j;
  for (i = 0; i < N; i = i + 1) begin : stage
    reg [W-1:0] r;
    wire [W-1:0] in = (i == 0) ? d : stage[i-1].r;
    always @(posedge clk) if (en[i]) r <= in + i;
  end
  assign last = stage[N-1].r;
  assign mid = stage[N/2].in;
  for (i = 0; i < N; i = i + 1) begin : row
    for (j = 0; j <= i; j = j + 1) begin : col
      assign tri_o[i*(i+1)/2 + j] = d[j % W] ^ en[i];
    end : col
  end : row
endmodule
)v",
     nullptr, true, "", "assign mid = stage[N/2].in;", "assign mid = stage[N/2].r;"},
    {"asc", R"v(module top (input clk, input [0:15] a, input [3:0] i, input [1:0] j, input d, input [3:0] n4, input signed [2:0] si,
  output [0:3] p, output [0:3] m, output b, output reg [0:7] w, output reg [7:0] x, output [3:0] neg, output [0:3] ps);
  assign p = a[i +: 4];
  assign m = a[i -: 4];
  assign b = a[15 - i];
  always @(posedge clk) begin w[j*2 +: 2] <= n4[1:0]; w[i[2:0]] <= d; end
  always @(posedge clk) x[j[0]*4 + 3 -: 4] <= n4;
  reg [3:-4] nv;
  always @* begin nv = a[0:7]; end
  assign neg = nv[si +: 4];
  assign ps = a[4:7];
endmodule
)v",
     nullptr, true, "", "assign m = a[i -: 4];", "assign m = a[i +: 4];"},
    {"sv_stmts", R"v(module top (input logic [7:0] a, input logic [7:0] b, input logic [2:0] sel, input logic [15:0] v,
  output logic [3:0] lead, output logic [7:0] y, output logic hit, output logic [4:0] cnt, output logic [7:0] m);
  always_comb begin
    lead = 4'd0;
    for (int i = 15; i >= 0; i--) if (v[i]) begin lead = i[3:0]; break; end
  end
  always_comb begin
    priority casez (sel)
      3'b1??: y = a + b;
      3'b01?: y = a - b;
      3'b001: y = a & b;
      default: y = '1;
    endcase
  end
  assign hit = a inside {8'd1, 8'd3, [8'd10:8'd20]};
  always_comb begin
    cnt = '0;
    foreach (v[k]) cnt += v[k];
  end
  always_comb begin
    int j; m = '0; j = 0;
    while (j < 8) begin
      if (j == sel) begin j++; continue; end
      m[j] = a[j] ^ b[7-j];
      j++;
    end
  end
endmodule
)v",
     R"v(module top (input logic [7:0] a, input logic [7:0] b, input logic [2:0] sel, input logic [15:0] v,
  output logic [3:0] lead, output logic [7:0] y, output logic hit, output logic [4:0] cnt, output logic [7:0] m);
  always_comb begin
    lead = 4'd0;
    for (int i = 0; i < 16; i++) if (v[i]) lead = i[3:0];
  end
  always_comb begin
    priority casez (sel)
      3'b1??: y = a + b;
      3'b01?: y = a - b;
      3'b001: y = a & b;
      default: y = '1;
    endcase
  end
  assign hit = a == 8'd1 || a == 8'd3 || (a >= 8'd10 && a <= 8'd20);
  always_comb begin
    cnt = '0;
    for (int k = 0; k < 16; k++) cnt += v[k];
  end
  always_comb begin
    int j; m = '0; j = 0;
    for (j = 0; j < 8; j++) if (j != sel) m[j] = a[j] ^ b[7-j];
  end
endmodule
)v", false, "", "if (j != sel) m[j] = a[j] ^ b[7-j];", "m[j] = a[j] ^ b[7-j];"},
    {"sv2", R"v(module top (input logic clk, input logic rst_n, input logic en, input logic [7:0] a, input logic [3:0] n,
  output logic [7:0] q, output logic [7:0] pop, output logic oh, output logic [7:0] rep, output logic [3:0] w, output logic [7:0] cnt2, output logic [1:0] c3, output logic [7:0] f);
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } pr_t;
  pr_t s;
  always_ff @(posedge clk iff en) q <= a;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) s <= '{default: '0};
    else begin s.hi <= s.hi + 1'b1; s.lo <= s.lo + 4'd2; end
  assign cnt2 = s;
  always_comb begin pop = '0; for (int i = 0; i < 8; i++) pop += a[i]; end
  assign oh = $onehot(a) | $countones(a) == 3;
  always_comb begin
    int k; rep = 0; k = 0;
    repeat (4) begin rep[k*2] = a[k]; k++; end
  end
  always_comb begin : srch
    w = 4'hf;
    for (int i = 0; i < 8; i++) if (a[i] == 1'b0) begin w = i; disable srch; end
  end
  always_comb begin
    unique0 case (n) inside
      [4'd0:4'd3]: c3 = 2'd0;
      4'd4, 4'd5: c3 = 2'd1;
      [4'd8:4'd15]: c3 = 2'd2;
      default: c3 = 2'd3;
    endcase
  end
  function automatic logic [7:0] firstset(input logic [7:0] v);
    for (int i = 0; i < 8; i++) if (v[i]) return 8'(i);
    return 8'hff;
  endfunction
  assign f = firstset(a);
endmodule
)v",
     R"v(module top (input clk, input rst_n, input en, input [7:0] a, input [3:0] n,
  output reg [7:0] q, output reg [7:0] pop, output oh, output reg [7:0] rep, output reg [3:0] w, output [7:0] cnt2, output reg [1:0] c3, output reg [7:0] f);
  reg [3:0] hi, lo; integer i;
  always @(posedge clk) if (en) q <= a;
  always @(posedge clk or negedge rst_n) if (!rst_n) begin hi <= 0; lo <= 0; end else begin hi <= hi + 1'b1; lo <= lo + 4'd2; end
  assign cnt2 = {hi, lo};
  always @* begin pop = 0; for (i = 0; i < 8; i = i + 1) pop = pop + a[i]; end
  wire [3:0] ones = a[0]+a[1]+a[2]+a[3]+a[4]+a[5]+a[6]+a[7];
  assign oh = (ones == 1) | (ones == 3);
  always @* begin rep = 0; for (i = 0; i < 4; i = i + 1) rep[i*2] = a[i]; end
  always @* begin w = 4'hf; for (i = 7; i >= 0; i = i - 1) if (a[i] == 1'b0) w = i; end
  always @* if (n <= 3) c3 = 0; else if (n == 4 || n == 5) c3 = 1; else if (n >= 8) c3 = 2; else c3 = 3;
  always @* begin f = 8'hff; for (i = 7; i >= 0; i = i - 1) if (a[i]) f = i; end
endmodule
)v", true, "rst_n 0", "else if (n == 4 || n == 5) c3 = 1;", "else if (n == 4) c3 = 1;"},
    {"dyn_loop", R"v(module top (input logic [7:0] v, input logic [2:0] n, output logic [3:0] first, output logic [7:0] mask, output logic [3:0] cnt);
  always_comb begin
    int i;
    i = 0;
    while (i < 8 && !v[i]) i++;
    first = i[3:0];
  end
  always_comb begin
    mask = '0;
    for (int j = 0; j < 8; j++) begin
      if (j > n) break;
      mask[j] = 1'b1;
    end
  end
  always_comb begin
    int k;
    k = 0; cnt = 0;
    do begin cnt += v[k]; k++; end while (k <= n);
  end
endmodule
)v",
     R"v(module top (input [7:0] v, input [2:0] n, output reg [3:0] first, output reg [7:0] mask, output reg [3:0] cnt);
  integer i;
  always @* begin first = 8; for (i = 7; i >= 0; i = i - 1) if (v[i]) first = i; end
  always @* begin mask = 0; for (i = 0; i < 8; i = i + 1) if (i <= n) mask[i] = 1; end
  always @* begin cnt = 0; for (i = 0; i < 8; i = i + 1) if (i <= n) cnt = cnt + v[i]; end
endmodule
)v", false, "", "if (i <= n) mask[i] = 1;", "if (i < n) mask[i] = 1;"},
    // One integer as the index of a loop left early and of a reset loop over a register file.
    {"shared_index", R"v(module top (input clk, input rst_n, input [7:0] req, input we, input [1:0] wa, input [3:0] wd,
  output reg [2:0] first, output reg found, output [3:0] rd);
  integer i;
  reg [3:0] regs [0:3];
  always @* begin
    found = 0; first = 0;
    for (i = 0; i < 8 && !found; i = i + 1)
      if (req[i]) begin found = 1; first = i; end
  end
  always @(posedge clk or negedge rst_n)
    if (!rst_n) for (i = 0; i < 4; i = i + 1) regs[i] <= i;
    else if (we) regs[wa] <= wd;
  assign rd = regs[first[1:0]];
endmodule
)v",
     R"v(module top (input clk, input rst_n, input [7:0] req, input we, input [1:0] wa, input [3:0] wd,
  output reg [2:0] first, output reg found, output [3:0] rd);
  integer i;
  reg [3:0] regs [0:3];
  always @* begin
    found = 0; first = 0;
    for (i = 0; i < 8; i = i + 1)
      if (!found && req[i]) begin found = 1; first = i; end
  end
  always @(posedge clk or negedge rst_n)
    if (!rst_n) for (i = 0; i < 4; i = i + 1) regs[i] <= i;
    else if (we) regs[wa] <= wd;
  assign rd = regs[first[1:0]];
endmodule
)v", true, "rst_n 0", "if (!found && req[i])", "if (req[i])"},
    {"ifc2", R"v(interface bus_if #(parameter W = 8) (input logic clk, input logic rst);
  logic [W-1:0] wdata, rdata; logic [1:0] addr; logic we;
  logic [W-1:0] last;
  always_ff @(posedge clk) if (rst) last <= '0; else if (we) last <= wdata;
  function automatic logic [W-1:0] swap(input logic [W-1:0] x);
    return {x[W/2-1:0], x[W-1:W/2]};
  endfunction
  modport master (output wdata, output addr, output we, input rdata, import swap);
  modport slave (input wdata, input addr, input we, output rdata, input last);
endinterface
module regs (interface.slave b, input logic clk);
  logic [7:0] r [0:3];
  always_ff @(posedge clk) if (b.we) r[b.addr] <= b.wdata;
  assign b.rdata = r[b.addr] ^ b.last;
endmodule
module ctrl (bus_if.master m, input logic [7:0] d, input logic [1:0] a, input logic w, output logic [7:0] q);
  assign m.wdata = m.swap(d); assign m.addr = a; assign m.we = w;
  assign q = m.rdata;
endmodule
module top (input logic clk, input logic rst, input logic [7:0] d0, d1, input logic [1:0] a0, a1, input logic w0, w1, output logic [7:0] q0, q1);
  bus_if #(8) bi [1:0] (.clk(clk), .rst(rst));
  ctrl c0 (.m(bi[0]), .d(d0), .a(a0), .w(w0), .q(q0));
  ctrl c1 (.m(bi[1]), .d(d1), .a(a1), .w(w1), .q(q1));
  regs r0 (.b(bi[0]), .clk(clk));
  regs r1 (.b(bi[1]), .clk(clk));
endmodule
)v",
     R"v(module half (input clk, input rst, input [7:0] d, input [1:0] a, input w, output [7:0] q);
  wire [7:0] wd = {d[3:0], d[7:4]};
  reg [7:0] last; reg [7:0] r [0:3];
  always @(posedge clk) if (rst) last <= 0; else if (w) last <= wd;
  always @(posedge clk) if (w) r[a] <= wd;
  assign q = r[a] ^ last;
endmodule
module top (input clk, input rst, input [7:0] d0, d1, input [1:0] a0, a1, input w0, w1, output [7:0] q0, q1);
  half h0 (clk, rst, d0, a0, w0, q0);
  half h1 (clk, rst, d1, a1, w1, q1);
endmodule
)v", true, "rst 1", "wire [7:0] wd = {d[3:0], d[7:4]};", "wire [7:0] wd = d;"},
    {"arr_sv", R"v(module sub (input logic [7:0] in [0:3], output logic [7:0] mx, output logic [9:0] sum);
  always_comb begin
    mx = in[0]; sum = '0;
    for (int i = 0; i < 4; i++) begin if (in[i] > mx) mx = in[i]; sum += in[i]; end
  end
endmodule
module top (input logic clk, input logic [31:0] flat, input logic [1:0] k, input logic ld, output logic [7:0] mx, output logic [9:0] sum,
  output logic [7:0] lut_o, output logic [7:0] cp0, output logic eq, output logic [7:0] nf);
  localparam logic [7:0] LUT [0:3] = '{8'h10, 8'h32, 8'h54, 8'h76};
  logic [7:0] arr [0:3];
  logic [7:0] shadow [0:3];
  genvar g;
  for (g = 0; g < 4; g++) begin : unpack
    assign arr[g] = flat[g*8 +: 8];
  end
  sub u (.in(arr), .mx(mx), .sum(sum));
  assign lut_o = LUT[k] ^ arr[k];
  always_ff @(posedge clk) if (ld) shadow <= arr;
  assign cp0 = shadow[k];
  assign eq = shadow == arr;
  typedef struct packed { logic [1:0] op; logic [5:0] imm; } ins_t;
  function automatic logic [7:0] f(input ins_t x, input logic [7:0] bias = 8'd1);
    return {x.imm, x.op} + bias;
  endfunction
  ins_t ii;
  assign ii = '{op: k, imm: flat[5:0]};
  assign nf = f(.x(ii)) ^ f(ii, 8'd3);
endmodule
)v",
     R"v(module top (input clk, input [31:0] flat, input [1:0] k, input ld, output reg [7:0] mx, output reg [9:0] sum,
  output [7:0] lut_o, output [7:0] cp0, output eq, output [7:0] nf);
  wire [7:0] a0 = flat[7:0], a1 = flat[15:8], a2 = flat[23:16], a3 = flat[31:24];
  always @* begin
    mx = a0; if (a1 > mx) mx = a1; if (a2 > mx) mx = a2; if (a3 > mx) mx = a3;
    sum = a0 + a1 + a2 + a3;
  end
  wire [7:0] lut = k == 0 ? 8'h10 : k == 1 ? 8'h32 : k == 2 ? 8'h54 : 8'h76;
  assign lut_o = lut ^ flat[k*8 +: 8];
  reg [31:0] sh;
  always @(posedge clk) if (ld) sh <= flat;
  assign cp0 = sh[k*8 +: 8];
  assign eq = sh == flat;
  wire [7:0] v = {flat[5:0], k};
  assign nf = (v + 8'd1) ^ (v + 8'd3);
endmodule
)v", true, "", "assign lut_o = lut ^ flat[k*8 +: 8];", "assign lut_o = lut;"},
    {"misc_sv", R"v(package p;
  typedef struct packed { logic [1:0] kind; logic [5:0] val; } tok_t;
  function automatic tok_t mk(input logic [7:0] x);
    tok_t t;
    t.kind = x[7:6] ^ x[1:0];
    t.val = x[5:0] + 6'd1;
    return t;
  endfunction
endpackage
module xcell (input logic [1:0] a, input logic [1:0] b, output logic [1:0] y);
  assign y = a ^ {b[0], b[1]};
endmodule
module top (input logic [7:0] x, input logic [1:0] i, input logic [2:0] j, input logic [31:0] pk, input logic [7:0] bb,
  output logic [7:0] t, output logic o1, output logic [7:0] sel8, output logic [7:0] iy, output logic [3:0] bits_w);
  p::tok_t tk;
  assign tk = p::mk(x);
  assign t = tk;
  logic [3:0][7:0] m;
  assign m = pk;
  assign o1 = m[i][j];
  assign sel8 = m[i];
  xcell u [3:0] (.a(x), .b(bb), .y(iy));
  assign bits_w = $bits(p::tok_t) + $clog2(33);
endmodule
)v",
     R"v(module top (input [7:0] x, input [1:0] i, input [2:0] j, input [31:0] pk, input [7:0] bb,
  output [7:0] t, output o1, output [7:0] sel8, output [7:0] iy, output [3:0] bits_w);
  assign t = {x[7:6] ^ x[1:0], x[5:0] + 6'd1};
  assign o1 = pk[i*8 + j];
  assign sel8 = pk[i*8 +: 8];
  genvar g;
  for (g = 0; g < 4; g = g + 1) begin : c assign iy[g*2 +: 2] = x[g*2 +: 2] ^ {bb[g*2], bb[g*2+1]}; end
  assign bits_w = 4'd14;
endmodule
)v", false, "", "assign o1 = pk[i*8 + j];", "assign o1 = pk[i*8 + j + 1];"},
    // A radix-4 Booth multiplier whose carry-save tree is a generate loop of levels, each
    // level's operand count a localparam of constant function calls.
    {"booth_tree", R"v(module enc (input [2:0] bits, output reg neg, output reg one, output reg two);
  always @* case (bits)
    3'b001, 3'b010: {neg, one, two} = 3'b010;
    3'b011: {neg, one, two} = 3'b001;
    3'b100: {neg, one, two} = 3'b101;
    3'b101, 3'b110: {neg, one, two} = 3'b110;
    default: {neg, one, two} = 3'b000;
  endcase
endmodule
module csa #(parameter W = 8) (input [W-1:0] a, b, c, output [W-1:0] s, co);
  genvar i;
  for (i = 0; i < W; i = i + 1) begin : bit_
    assign s[i] = a[i] ^ b[i] ^ c[i];
    if (i == 0) begin : lsb assign co[0] = 1'b0; end
    else begin : other assign co[i] = (a[i-1] & b[i-1]) | (a[i-1] & c[i-1]) | (b[i-1] & c[i-1]); end
  end
endmodule
module top #(parameter N = 6) (input clk, input rst_n, input [N-1:0] a, input [N-1:0] b, output reg [2*N-1:0] p);
  localparam NPP = N/2 + 1, PW = 2*N + 2;
  function integer next_count; input integer n; next_count = (n / 3) * 2 + (n % 3); endfunction
  wire [N+1:0] ax = {{2{a[N-1]}}, a};
  wire [N+2:0] bpad = {{2{b[N-1]}}, b, 1'b0};
  wire [PW*NPP-1:0] bus [0:4];
  genvar k, lv, g;
  for (k = 0; k < NPP; k = k + 1) begin : pp
    wire neg, one, two;
    enc e (.bits(bpad[2*k+2 -: 3]), .neg(neg), .one(one), .two(two));
    wire [N+2:0] mag = two ? {ax, 1'b0} : one ? {ax[N+1], ax} : {(N+3){1'b0}};
    wire [N+2:0] sel = neg ? ~mag + 1'b1 : mag;
    assign bus[0][k*PW +: PW] = {{(PW-N-3){sel[N+2]}}, sel} << (2*k);
  end
  for (lv = 0; lv < 4; lv = lv + 1) begin : level
    localparam integer CNT = lv == 0 ? NPP : lv == 1 ? next_count(NPP) : lv == 2 ? next_count(next_count(NPP))
                           : next_count(next_count(next_count(NPP)));
    localparam integer NG = CNT / 3, REM = CNT % 3;
    if (CNT > 2) begin : reduce
      for (g = 0; g < NG; g = g + 1) begin : grp
        csa #(.W(PW)) u (.a(bus[lv][3*g*PW +: PW]), .b(bus[lv][(3*g+1)*PW +: PW]), .c(bus[lv][(3*g+2)*PW +: PW]),
          .s(bus[lv+1][2*g*PW +: PW]), .co(bus[lv+1][(2*g+1)*PW +: PW]));
      end
      for (g = 0; g < REM; g = g + 1) begin : pass
        assign bus[lv+1][(2*NG+g)*PW +: PW] = bus[lv][(3*NG+g)*PW +: PW];
      end
      if (2*NG + REM < NPP) begin : pad
        assign bus[lv+1][PW*NPP-1 : (2*NG+REM)*PW] = 0;
      end
    end else begin : hold
      assign bus[lv+1] = bus[lv];
    end
  end
  wire [PW-1:0] sum = bus[4][0 +: PW] + bus[4][PW +: PW];
  always @(posedge clk or negedge rst_n)
    if (!rst_n) p <= 0;
    else p <= sum[2*N-1:0];
endmodule
)v",
     nullptr, true, "rst_n 0", "(a[i-1] & c[i-1])", "(a[i-1] | c[i-1])"},
    // A SECDED code whose check-bit count comes from a constant function with a while loop;
    // the decoder flips the bit its syndrome names.
    {"secded", R"v(module enc #(parameter K = 11) (data, code);
  function integer parity_bits; input integer k; integer r;
    begin r = 0; while ((1 << r) < k + r + 1) r = r + 1; parity_bits = r; end
  endfunction
  localparam R = parity_bits(K), N = K + R + 1;
  input [K-1:0] data;
  output reg [N-1:0] code;
  integer i, j, d;
  always @* begin
    code = 0; d = 0;
    for (i = 1; i < N; i = i + 1)
      if ((i & (i - 1)) != 0) begin code[i] = data[d]; d = d + 1; end
    for (j = 0; j < R; j = j + 1)
      for (i = 1; i < N; i = i + 1)
        if (((i >> j) & 1) && i != (1 << j)) code[1 << j] = code[1 << j] ^ code[i];
    code[0] = ^code[N-1:1];
  end
endmodule
module top (input [10:0] wdata, input [15:0] flip, output reg [10:0] rdata, output reg sec, output reg ded, output reg [3:0] syn);
  wire [15:0] code;
  enc #(.K(11)) e (.data(wdata), .code(code));
  wire [15:0] rx = code ^ flip;
  reg [15:0] fixed;
  integer i, j, d;
  always @* begin
    syn = 0;
    for (j = 0; j < 4; j = j + 1)
      for (i = 1; i < 16; i = i + 1)
        if ((i >> j) & 1) syn[j] = syn[j] ^ rx[i];
    sec = syn != 0 && ^rx;
    ded = syn != 0 && !(^rx);
    fixed = rx;
    if (sec) fixed[syn] = ~fixed[syn];
    d = 0; rdata = 0;
    for (i = 1; i < 16; i = i + 1)
      if ((i & (i - 1)) != 0) begin rdata[d] = fixed[i]; d = d + 1; end
  end
endmodule
)v",
     nullptr, false, "", "code[0] = ^code[N-1:1];", "code[0] = ~^code[N-1:1];"},
    // GF(16) log and antilog tables: package functions return unpacked arrays into
    // localparams, and functions return from inside an if and a case.
    {"gf_tables", R"v(// GF(2^4) log/antilog tables computed by constant functions into localparam arrays,
// a table-driven multiplier and an inverse by case
package gf16_pkg;
  typedef logic [3:0] tbl_t [16];
  function automatic tbl_t make_exp();
    tbl_t t;
    logic [3:0] x;
    x = 4'd1;
    for (int i = 0; i < 16; i++) begin
      t[i] = x;
      x = {x[2:0], 1'b0} ^ (x[3] ? 4'h3 : 4'h0);
    end
    return t;
  endfunction
  function automatic tbl_t make_log();
    tbl_t e, l;
    e = make_exp();
    l = '{default: 4'd0};
    for (int i = 0; i < 15; i++) l[e[i]] = 4'(i);
    return l;
  endfunction
endpackage

module top import gf16_pkg::*; (
  input  logic       clk,
  input  logic [3:0] a,
  input  logic [3:0] b,
  input  logic [1:0] op,
  output logic [3:0] y,
  output logic [3:0] inv_a,
  output logic [3:0] y_q
);
  localparam tbl_t EXP = make_exp();
  localparam tbl_t LOG = make_log();

  function automatic logic [3:0] mul(input logic [3:0] p, input logic [3:0] q);
    logic [4:0] s;
    if (p == 0 || q == 0) return 4'd0;
    s = LOG[p] + LOG[q];
    if (s >= 15) s -= 15;
    return EXP[s[3:0]];
  endfunction

  function automatic logic [3:0] inv(input logic [3:0] p);
    case (p)
      4'd0: return 4'd0;
      default: return EXP[(15 - LOG[p]) % 15];
    endcase
  endfunction

  always_comb begin
    unique case (op)
      2'd0: y = a ^ b;
      2'd1: y = mul(a, b);
      2'd2: y = mul(a, inv(b));
      2'd3: y = mul(mul(a, a), a);
    endcase
  end
  assign inv_a = inv(a);
  always_ff @(posedge clk) y_q <= mul(y, inv_a);
endmodule
)v",
     R"v(module top (input clk, input [3:0] a, input [3:0] b, input [1:0] op, output reg [3:0] y, output [3:0] inv_a, output reg [3:0] y_q);
  function [3:0] m; input [3:0] p; input [3:0] q; reg [3:0] r; reg [3:0] pp; integer i;
    begin r = 0; pp = p; for (i = 0; i < 4; i = i + 1) begin if (q[i]) r = r ^ pp; pp = {pp[2:0],1'b0} ^ (pp[3] ? 4'h3 : 4'h0); end m = r; end endfunction
  function [3:0] iv; input [3:0] p; integer i; begin iv = 0; for (i = 1; i < 16; i = i + 1) if (m(p, i) == 1) iv = i; end endfunction
  always @* case (op) 0: y = a ^ b; 1: y = m(a, b); 2: y = m(a, iv(b)); 3: y = m(m(a, a), a); endcase
  assign inv_a = iv(a);
  always @(posedge clk) y_q <= m(y, inv_a);
endmodule
)v", true, "", "(pp[3] ? 4'h3 : 4'h0)", "(pp[3] ? 4'h9 : 4'h0)"},
};

// Designs with state are checked over 6 cycles from the first (the RAMs and the multiplier
// make longer bounded checks slow).
void ProveDesignsAndRefuteChanges(const WholeDesign *designs, size_t count)
{
    ToolDir dir;
    std::vector<ToolRun> runs(count);
    RunOnThreads(count, 4, [&](size_t i) {
        const std::string source = dir.File(std::string(designs[i].name) + ".sv");
        WriteFile(source, designs[i].source);
        runs[i] = RunElaborate(source, "top", dir.File(std::string(designs[i].name) + "_net.v"));
    });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < count; i++) {
        const WholeDesign &d = designs[i];
        ASSERT_EQ(runs[i].status, 0) << d.name << "\n" << runs[i].err << runs[i].out;
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << d.name << runs[i].out;
        const std::string reference = d.reference ? d.reference : d.source;
        ASSERT_NE(reference.find(d.from), std::string::npos) << d.name;
        EquivCase proof;
        proof.name = d.name;
        proof.gold = dir.File(std::string(d.name) + "_gold.sv");
        proof.gate = dir.File(std::string(d.name) + "_net.v");
        proof.top = "top";
        proof.sv = true;
        if (d.has_state) {
            proof.steps = 6;
            proof.first_cycle = d.first_cycle;
        }
        WriteFile(proof.gold, reference);
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // The changed reference stands on the other side of the same proof.
    std::vector<EquivCase> changed = proofs;
    for (EquivCase &proof : changed) std::swap(proof.gold, proof.gate);
    const std::vector<int> refuted = MutantsRefused(changed, [&](size_t i, const std::string &model) {
        std::string text = model;
        text.replace(text.find(designs[i].from), std::string(designs[i].from).size(), designs[i].to);
        return text;
    });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refuted[i]) << "changed reference of " << designs[i].name << " proven equal";
}

TEST(Hdlx2ElaborateDesigns, WholeDesignsProvenAndChangesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ProveDesignsAndRefuteChanges(kDesigns, sizeof kDesigns / sizeof kDesigns[0]);
}

TEST(Hdlx2ElaborateDesigns, CoresProvenAndChangesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ProveDesignsAndRefuteChanges(kCores, sizeof kCores / sizeof kCores[0]);
}

} // namespace
