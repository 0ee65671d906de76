// Whole designs through RTL elaboration: each written netlist is proven equal to its source
// by Yosys, and a reference changed in one place is refuted against the same netlist.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// One row is one design with the facts needed to judge it. The helper writes source to disk,
// elaborates it to a netlist, has Yosys prove the netlist equal to the reference, then swaps from
// for to in the reference and expects that proof to fail. Rows are initialised by position and
// most fields are plain strings, so adding or reordering a field here silently shifts the meaning
// of the rows in the tables unless they are edited along with it.
struct WholeDesign {
    // Serves as the file stem as well as the label in failure messages: alu gives alu.sv,
    // alu_net.v and alu_gold.sv. Names have to be unique among the rows handed to one helper call,
    // because the elaborations run at the same time in one directory and two equal names would
    // overwrite each other's source and netlist.
    const char *name;
    // Complete HDL text whose top module has to be called top, since that name is passed both to
    // the elaborator and to the proof. When the row gives no reference, this same text is also
    // what Yosys reads as the expected behaviour, so it must then stay within the language Yosys
    // accepts, and from must occur in it.
    const char *source;
    // The reference the judge reads where it cannot read the source; null: the source.
    const char *reference;
    // Chooses between the two kinds of check. False suits designs such as alu or barrel, whose
    // outputs depend on the present inputs alone; steps and first_cycle are then left as EquivCase
    // sets them. True asks for a check over several cycles and passes on first_cycle, written as
    // an input name, a space and a value, as in "rst_n 0". Some rows with state leave that string
    // empty and so hold no input.
    bool has_state;
    // The input held in the first cycle (a reset, a load, a write enable off), so that a
    // design with state is checked over cycles from a known state.
    const char *first_cycle;
    // One change of the reference that changes what the design does.
    const char *from;
    // Text put in place of from to make a reference that behaves differently. The difference has
    // to reach an output of top, and in a design with state it has to do so within the cycles
    // checked. In alu the signed shift of opcode 8 becomes an unsigned one: for a = 8'h80 and sh =
    // 1 the source gives y = 8'hC0, the changed reference 8'h40.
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

// A third batch in further styles of open-source RTL: clock-enable dividers with divisors
// packed in a parameter, a CRC from its polynomial, a scrambler pair and a Galois LFSR, a
// debouncer sized by a user clog2, stream interfaces through two levels, a generic
// interface port, an interface array and a register chain over one, named generate blocks
// read from outside and from a later iteration, multi-dimensional packed arrays, inside,
// streaming (as values and targets), int and byte casts, Verilog-95 ports, a sequential
// divider, PWM with dead time, an APB timer, a packed union, real parameters,
// break/continue/do-while, ROM contents from an initial loop, a case generate with
// falling-edge registers, defparams into generate scopes, functions with output arguments
// and enum methods.
const WholeDesign kStyles[] = {
    {"clkdiv_bank", R"v(// A bank of clock-enable dividers (no derived clocks): divisors packed in one parameter,
// each counter as wide as its divisor needs.
module top #(
  parameter N = 4,
  parameter [N*8-1:0] DIVS = {8'd7, 8'd5, 8'd3, 8'd2}
) (
  input clk,
  input rst,
  input en,
  output [N-1:0] tick,
  output reg [N-1:0] toggle
);
  function integer log2up;
    input integer v;
    integer r;
    begin
      r = 0;
      while ((1 << r) < v) r = r + 1;
      log2up = (r == 0) ? 1 : r;
    end
  endfunction
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : g_div
      localparam integer DIV = DIVS[i*8 +: 8];
      localparam integer CW = log2up(DIV);
      reg [CW-1:0] cnt;
      always @(posedge clk)
        if (rst) cnt <= {CW{1'b0}};
        else if (en) cnt <= (cnt == DIV - 1) ? {CW{1'b0}} : cnt + 1'b1;
      assign tick[i] = (cnt == DIV - 1);
      always @(posedge clk)
        if (rst) toggle[i] <= 1'b0;
        else if (en && tick[i]) toggle[i] <= ~toggle[i];
    end
  endgenerate
endmodule
)v",
     nullptr, true, "rst 1", "assign tick[i] = (cnt == DIV - 1);", "assign tick[i] = (cnt == DIV - 2);"},
    {"crc_gen", R"v(// CRC generator from a polynomial parameter: the next-state function loops over the data bits,
// optional reflected input and final xor.
module top #(
  parameter CW = 16,
  parameter [CW-1:0] POLY = 16'h8005,
  parameter [CW-1:0] INIT = {CW{1'b1}},
  parameter DW = 8,
  parameter REFIN = 1,
  parameter [CW-1:0] XOROUT = 0
) (
  input clk, rst, en,
  input [DW-1:0] data,
  output [CW-1:0] crc
);
  reg [CW-1:0] state;
  function [CW-1:0] next_crc;
    input [CW-1:0] cur;
    input [DW-1:0] d;
    integer k;
    reg [CW-1:0] c;
    reg fb;
    begin
      c = cur;
      for (k = 0; k < DW; k = k + 1) begin
        fb = c[CW-1] ^ (REFIN ? d[k] : d[DW-1-k]);
        c = {c[CW-2:0], 1'b0} ^ (POLY & {CW{fb}});
      end
      next_crc = c;
    end
  endfunction
  always @(posedge clk)
    if (rst) state <= INIT;
    else if (en) state <= next_crc(state, data);
  assign crc = state ^ XOROUT;
endmodule
)v",
     nullptr, true, "rst 1", "c = {c[CW-2:0], 1'b0} ^ (POLY & {CW{fb}});", "c = {c[CW-2:0], 1'b0} ^ (POLY & {CW{~fb}});"},
    {"scrambler", R"v(// Self-synchronising scrambler and descrambler (x^7 + x^4 + 1) on a parallel word, plus a
// Galois LFSR pattern generator with a seed load.
module scr_core #(parameter DW = 8, TAP_A = 7, TAP_B = 4, DESCR = 0) (
  input clk, rst, en,
  input [DW-1:0] din,
  output reg [DW-1:0] dout
);
  reg [TAP_A-1:0] state;
  reg [TAP_A-1:0] s;
  reg [DW-1:0] o;
  reg fb_r;
  integer i;
  always @* begin
    s = state;
    for (i = 0; i < DW; i = i + 1) begin
      fb_r = s[TAP_A-1] ^ s[TAP_B-1];
      o[i] = din[i] ^ fb_r;
      s = {s[TAP_A-2:0], DESCR ? din[i] : o[i]};
    end
  end
  always @(posedge clk)
    if (rst) begin state <= {TAP_A{1'b1}}; dout <= 0; end
    else if (en) begin state <= s; dout <= o; end
endmodule

module galois_lfsr #(parameter W = 8, parameter [W-1:0] TAPS = 8'hB8) (
  input clk, rst, load,
  input [W-1:0] seed,
  output reg [W-1:0] q
);
  always @(posedge clk)
    if (rst) q <= 1;
    else if (load) q <= (seed == 0) ? 1 : seed;
    else q <= q[0] ? (q >> 1) ^ TAPS : q >> 1;
endmodule

module top #(parameter DW = 8, TAP_A = 7, TAP_B = 4) (
  input clk, rst, en, load,
  input [DW-1:0] din,
  input [7:0] seed,
  output [DW-1:0] scr, descr,
  output [7:0] prbs,
  output fb
);
  reg [TAP_A-1:0] s = 0;
  always @(posedge clk) s <= {s[TAP_A-2:0], din[0]};
  assign fb = s[TAP_A-1] ^ s[TAP_B-1];
  scr_core #(.DW(DW), .TAP_A(TAP_A), .TAP_B(TAP_B)) u_s (.clk(clk), .rst(rst), .en(en), .din(din), .dout(scr));
  scr_core #(.DW(DW), .TAP_A(TAP_A), .TAP_B(TAP_B), .DESCR(1)) u_d (.clk(clk), .rst(rst), .en(en), .din(scr), .dout(descr));
  galois_lfsr u_l (.clk(clk), .rst(rst), .load(load), .seed(seed), .q(prbs));
endmodule
)v",
     nullptr, true, "rst 1", "assign fb = s[TAP_A-1] ^ s[TAP_B-1];", "assign fb = s[TAP_A-1] ^ s[TAP_B-2];"},
    {"debounce_fn", R"v(// A debouncer whose counter width comes from a user clog2 function of the clock rate and the
// debounce time; a two-flop synchroniser, a rising-edge pulse.
module top #(parameter CLK_HZ = 1000, parameter DEBOUNCE_MS = 1, parameter N = 2) (
  input clk, rst_n,
  input [N-1:0] btn,
  output reg [N-1:0] level,
  output [N-1:0] pressed
);
  function integer clog2;
    input integer value;
    begin
      value = value - 1;
      for (clog2 = 0; value > 0; clog2 = clog2 + 1) value = value >> 1;
    end
  endfunction
  localparam integer CNT_MAX = CLK_HZ / 1000 * DEBOUNCE_MS;
  localparam integer CW = clog2(CNT_MAX + 1);
  reg [N-1:0] level_d;
  assign pressed = level & ~level_d;
  genvar g;
  generate for (g = 0; g < N; g = g + 1) begin : ch
    reg s0, s1;
    reg [CW-1:0] cnt;
    always @(posedge clk or negedge rst_n)
      if (!rst_n) begin s0 <= 1'b0; s1 <= 1'b0; cnt <= 0; level[g] <= 1'b0; level_d[g] <= 1'b0; end
      else begin
        s0 <= btn[g]; s1 <= s0; level_d[g] <= level[g];
        if (s1 == level[g]) cnt <= 0;
        else if (cnt == CNT_MAX[CW-1:0]) begin
          level[g] <= s1; cnt <= 0;
        end else cnt <= cnt + 1'b1;
      end
  end endgenerate
endmodule
)v",
     nullptr, true, "rst_n 0", "if (cnt == CNT_MAX[CW-1:0]) begin", "if (cnt == CNT_MAX[CW-1:0] - 1'b1) begin"},
    {"ifc_two_levels", R"v(// A stream interface with modports passed down through two levels of hierarchy: the top
// hands the bus to a wrapper, the wrapper to the producer and consumer.
interface stream_if #(parameter int W = 8) (input logic clk);
  logic [W-1:0] data;
  logic valid, ready;
  modport src (output data, valid, input ready, input clk);
  modport dst (input data, valid, output ready, input clk);
  function automatic logic fire();
    return valid && ready;
  endfunction
endinterface

module producer (stream_if.src s, input logic rst, input logic en);
  logic [7:0] cnt;
  always_ff @(posedge s.clk)
    if (rst) cnt <= '0;
    else if (s.valid && s.ready) cnt <= cnt + 8'd3;
  assign s.data = cnt;
  assign s.valid = en;
endmodule

module consumer (stream_if.dst s, input logic rst, input logic stall, output logic [7:0] acc);
  assign s.ready = !stall;
  always_ff @(posedge s.clk)
    if (rst) acc <= '0;
    else if (s.valid && s.ready) acc <= acc ^ s.data;
endmodule

module pipe_wrap (stream_if.src up, stream_if.dst down, input logic rst, input logic en, input logic stall,
                  output logic [7:0] acc);
  producer u_p (.s(up), .rst, .en);
  consumer u_c (.s(down), .rst, .stall, .acc);
endmodule

module top (input logic clk, input logic rst, input logic en, input logic stall,
                output logic [7:0] acc, output logic fire, output logic [7:0] data);
  stream_if #(.W(8)) bus (.clk);
  pipe_wrap u_w (.up(bus.src), .down(bus.dst), .rst, .en, .stall, .acc);
  assign fire = bus.fire();
  assign data = bus.data;
endmodule
)v",
     R"v(module top (input clk, input rst, input en, input stall, output reg [7:0] acc, output fire, output [7:0] data);
  reg [7:0] cnt;
  wire [7:0] acc_sum;
  assign acc_sum = acc + 8'd3;
  assign fire = en && !stall;
  assign data = cnt;
  always @(posedge clk) if (rst) cnt <= 0; else if (fire) cnt <= cnt + 8'd3;
  always @(posedge clk) if (rst) acc <= 0; else if (fire) acc <= acc ^ cnt;
endmodule
)v", true, "rst 1", "else if (fire) acc <= acc ^ cnt;", "else if (fire) acc <= acc + cnt;"},
    {"gen_hier", R"v(// Generate loops with named blocks inside named blocks, and hierarchical references into
// them from outside the loop and from a later iteration into an earlier one.
module top #(parameter N = 4, W = 4) (
  input clk, rst,
  input [W-1:0] d,
  output [W-1:0] last,
  output [W-1:0] tap_sum,
  output [N-1:0] nz
);
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : stage
      if (i == 0) begin : blk
        reg [W-1:0] q;
        always @(posedge clk) if (rst) q <= 0; else q <= d;
      end else begin : blk
        reg [W-1:0] q;
        always @(posedge clk) if (rst) q <= 0; else q <= stage[i-1].blk.q + i;
      end
      assign nz[i] = |stage[i].blk.q;
    end
  endgenerate
  assign last = stage[N-1].blk.q;
  assign tap_sum = stage[1].blk.q + stage[N-1].blk.q;
endmodule
)v",
     nullptr, true, "rst 1", "assign tap_sum = stage[1].blk.q + stage[N-1].blk.q;", "assign tap_sum = stage[1].blk.q - stage[N-1].blk.q;"},
    {"packed_md", R"v(// Multi-dimensional packed arrays: a 3x4 matrix of bytes as one vector, rows and elements
// selected by constants and variables, transposed by loops, whole rows assigned.
module top (
  input  logic [2:0][3:0][7:0] m,
  input  logic [1:0] ri,
  input  logic [1:0] ci,
  input  logic [3:0][7:0] row_in,
  output logic [3:0][2:0][7:0] mt,
  output logic [3:0][9:0] col_sum,
  output logic [7:0] elem,
  output logic [3:0][7:0] row,
  output logic [2:0][3:0][7:0] m2,
  output logic [3:0] nib
);
  always_comb
    for (int r = 0; r < 3; r++)
      for (int c = 0; c < 4; c++)
        mt[c][r] = m[r][c];
  for (genvar c = 0; c < 4; c++) begin : g_c
    assign col_sum[c] = m[0][c] + m[1][c] + m[2][c];
  end
  assign elem = (ri < 3) ? m[ri][ci] : 8'h00;
  assign row = (ri < 3) ? m[ri] : '0;
  always_comb begin
    m2 = m;
    if (ri < 3) m2[ri] = row_in;
    m2[0][ci][3:0] = 4'hA;
  end
  assign nib = m[1][2][7:4] ^ m[2][ci][3:0];
endmodule
)v",
     R"v(module top (input [95:0] m, input [1:0] ri, input [1:0] ci, input [31:0] row_in,
  output reg [95:0] mt, output [39:0] col_sum, output [7:0] elem, output [31:0] row, output reg [95:0] m2, output [3:0] nib);
  integer r, c;
  always @* for (r = 0; r < 3; r = r + 1) for (c = 0; c < 4; c = c + 1) mt[(c*3+r)*8 +: 8] = m[(r*4+c)*8 +: 8];
  genvar g;
  for (g = 0; g < 4; g = g + 1) begin : gc
    assign col_sum[g*10 +: 10] = m[g*8 +: 8] + m[(4+g)*8 +: 8] + m[(8+g)*8 +: 8];
  end
  assign elem = (ri < 3) ? m[(ri*4+ci)*8 +: 8] : 8'h00;
  assign row = (ri < 3) ? m[ri*32 +: 32] : 32'h0;
  always @* begin m2 = m; if (ri < 3) m2[ri*32 +: 32] = row_in; m2[ci*8 +: 4] = 4'hA; end
  assign nib = m[(1*4+2)*8+4 +: 4] ^ m[(8+ci)*8 +: 4];
endmodule
)v", false, "", "m2[ci*8 +: 4] = 4'hA;", "m2[ci*8 +: 4] = 4'hB;"},
    {"inside", R"v(// The inside operator with values, ranges, wildcards and an array of values; case inside.
module top (
  input  logic [7:0] ch,
  input  logic [3:0] op,
  input  logic [4:0] v,
  output logic is_digit, is_alpha, is_sp,
  output logic is_branch,
  output logic [1:0] cls,
  output logic wild
);
  localparam logic [4:0] SPECIAL [3] = '{5'd3, 5'd17, 5'd29};
  assign is_digit = ch inside {[8'h30:8'h39]};
  assign is_alpha = ch inside {[8'h41:8'h5A], [8'h61:8'h7A]};
  assign is_sp = ch inside {8'h20, 8'h09, 8'h0A, 8'h0D};
  assign is_branch = op inside {4'b11??};
  assign wild = v inside {SPECIAL} || v inside {5'b1?0?1};
  always_comb
    case (op) inside
      [4'd0:4'd3]:    cls = 2'd0;
      4'd4, 4'd6:     cls = 2'd1;
      4'b1???:        cls = 2'd2;
      default:        cls = 2'd3;
    endcase
endmodule
)v",
     R"v(module top (input [7:0] ch, input [3:0] op, input [4:0] v, output is_digit, is_alpha, is_sp, is_branch,
  output reg [1:0] cls, output wild);
  assign is_digit = ch >= 8'h30 && ch <= 8'h39;
  assign is_alpha = (ch >= 8'h41 && ch <= 8'h5A) || (ch >= 8'h61 && ch <= 8'h7A);
  assign is_sp = ch == 8'h20 || ch == 8'h09 || ch == 8'h0A || ch == 8'h0D;
  assign is_branch = op[3:2] == 2'b11;
  assign wild = v == 5'd3 || v == 5'd17 || v == 5'd29 || (v[4] && !v[2] && v[0]);
  always @* if (op <= 3) cls = 0; else if (op == 4 || op == 6) cls = 1; else if (op[3]) cls = 2; else cls = 3;
endmodule
)v", false, "", "ch >= 8'h30 && ch <= 8'h39", "ch >= 8'h30 && ch <= 8'h38"},
    {"stream", R"v(// Streaming concatenations: byte swap, bit reverse, nibble order, unpacking into a target,
// a streamed concatenation of several operands.
module top (
  input  logic [31:0] w,
  input  logic [7:0]  b,
  input  logic [3:0]  n,
  output logic [31:0] bswap,
  output logic [7:0]  brev,
  output logic [15:0] nibs,
  output logic [7:0]  hi, lo,
  output logic [11:0] cat,
  output logic [31:0] halves
);
  assign bswap = {<<8{w}};
  assign brev = {<<{b}};
  assign nibs = {<<4{w[15:0]}};
  assign {>>{hi, lo}} = w[23:8];
  assign cat = {>>{n, b}};
  assign halves = {<<16{w}};
endmodule
)v",
     R"v(module top (input [31:0] w, input [7:0] b, input [3:0] n, output [31:0] bswap, output reg [7:0] brev,
  output [15:0] nibs, output [7:0] hi, lo, output [11:0] cat, output [31:0] halves);
  integer i;
  assign bswap = {w[7:0], w[15:8], w[23:16], w[31:24]};
  always @* for (i = 0; i < 8; i = i + 1) brev[i] = b[7-i];
  assign nibs = {w[3:0], w[7:4], w[11:8], w[15:12]};
  assign {hi, lo} = w[23:8];
  assign cat = {n, b};
  assign halves = {w[15:0], w[31:16]};
endmodule
)v", false, "", "assign bswap = {w[7:0], w[15:8], w[23:16], w[31:24]};", "assign bswap = {w[7:0], w[15:8], w[31:24], w[23:16]};"},
    {"int_mixed", R"v(// bit, logic, int and byte mixed: 2-state counters, int arithmetic truncated into narrower
// logic, signed byte casts, shortint, static casts of widths.
module top (
  input  bit clk,
  input  logic rst,
  input  logic [7:0] a, b,
  output logic [7:0] diff_abs,
  output int unsigned cnt,
  output byte sb,
  output shortint prod,
  output logic [3:0] low4,
  output bit neg
);
  int d;
  always_comb begin
    d = int'(a) - int'(b);
    neg = d < 0;
    diff_abs = 8'(neg ? -d : d);
    sb = byte'(a) >>> 1;
    prod = shortint'(signed'(a)) * shortint'(signed'(b));
    low4 = 4'(a + b);
  end
  always_ff @(posedge clk)
    if (rst) cnt <= 0;
    else cnt <= cnt + (neg ? 2 : 1);
endmodule
)v",
     R"v(module top (input clk, input rst, input [7:0] a, b, output [7:0] diff_abs, output reg [31:0] cnt,
  output [7:0] sb, output [15:0] prod, output [3:0] low4, output neg);
  wire signed [31:0] d = $signed({24'd0, a}) - $signed({24'd0, b});
  assign neg = d < 0;
  assign diff_abs = neg ? -d : d;
  assign sb = $signed(a) >>> 1;
  assign prod = $signed(a) * $signed(b);
  assign low4 = a + b;
  always @(posedge clk) if (rst) cnt <= 0; else cnt <= cnt + (neg ? 2 : 1);
endmodule
)v", true, "rst 1", "$signed({24'd0, a}) - $signed({24'd0, b})", "$signed({24'd0, a}) + $signed({24'd0, b})"},
    {"v95", R"v(// Verilog-95: port lists without types, separate direction and reg declarations, sensitivity
// lists with "or", a module instance by position, integer loop.
module v95_par (d, p);
  input [7:0] d;
  output p;
  wire p;
  assign p = ^d;
endmodule

module top (clk, reset, a, b, op, result, zero, parity, acc);
  input clk;
  input reset;
  input [7:0] a;
  input [7:0] b;
  input [2:0] op;
  output [7:0] result;
  output zero;
  output parity;
  output [7:0] acc;
  reg [7:0] result;
  reg [7:0] acc;
  wire zero;
  integer i;
  reg [7:0] t;
  always @(a or b or op or t)
  begin
    case (op)
      3'b000: result = a + b;
      3'b001: result = a - b;
      3'b010: result = a & b;
      3'b011: result = a | b;
      3'b100: result = a ^ b;
      3'b101: result = t;
      3'b110: result = {a[6:0], 1'b0};
      default: result = 8'h00;
    endcase
  end
  always @(a)
  begin
    t = 0;
    for (i = 0; i < 8; i = i + 1)
      if (a[i]) t = t + 1;
  end
  assign zero = (result == 8'h00);
  v95_par u_par (result, parity);
  always @(posedge clk)
    if (reset) acc <= 8'h00;
    else acc <= acc + result;
endmodule
)v",
     nullptr, true, "reset 1", "3'b010: result = a & b;", "3'b010: result = a | b;"},
    {"divider", R"v(// A restoring sequential divider: a start/busy/done handshake, one quotient bit per cycle,
// division by zero flagged.
module top #(parameter W = 4) (
  input clk, rst, start,
  input [W-1:0] dividend, divisor,
  output reg [W-1:0] quotient, remainder,
  output reg busy, done, dbz
);
  reg [W-1:0] d;
  reg [$clog2(W+1)-1:0] n;
  wire [W:0] trial = {remainder, quotient[W-1]} - {1'b0, d};
  always @(posedge clk) begin
    done <= 1'b0;
    if (rst) begin
      busy <= 1'b0; quotient <= 0; remainder <= 0; d <= 0; n <= 0; dbz <= 1'b0;
    end else if (start && !busy) begin
      if (divisor == 0) begin dbz <= 1'b1; done <= 1'b1; end
      else begin
        dbz <= 1'b0; busy <= 1'b1; quotient <= dividend; remainder <= 0; d <= divisor; n <= W;
      end
    end else if (busy) begin
      if (trial[W] == 1'b0) begin
        remainder <= trial[W-1:0];
        quotient <= {quotient[W-2:0], 1'b1};
      end else begin
        remainder <= {remainder[W-2:0], quotient[W-1]};
        quotient <= {quotient[W-2:0], 1'b0};
      end
      n <= n - 1'b1;
      if (n == 1) begin busy <= 1'b0; done <= 1'b1; end
    end
  end
endmodule
)v",
     nullptr, true, "rst 1", "if (trial[W] == 1'b0) begin", "if (trial[W] == 1'b1) begin"},
    {"pwm_dead", R"v(// A PWM generator with a complementary output pair and dead time, the duty cycle taken at the
// end of each period.
module top #(parameter int RES = 4, parameter int DEAD = 2) (
  input  logic clk, rst, en,
  input  logic [RES-1:0] duty,
  output logic pwm_h, pwm_l,
  output logic period_end
);
  logic [RES-1:0] cnt, duty_q;
  logic hi_raw, hi_q;
  logic [$clog2(DEAD+1)-1:0] dead_cnt;
  assign hi_raw = cnt < duty_q;
  assign period_end = cnt == '1;
  always_ff @(posedge clk) begin
    if (rst) begin cnt <= '0; duty_q <= '0; end
    else if (en) begin
      cnt <= cnt + 1'b1;
      if (period_end) duty_q <= duty;
    end
  end
  always_ff @(posedge clk) begin
    if (rst) begin hi_q <= 1'b0; dead_cnt <= '0; pwm_h <= 1'b0; pwm_l <= 1'b0; end
    else begin
      hi_q <= hi_raw;
      if (hi_raw != hi_q) begin
        dead_cnt <= DEAD[$bits(dead_cnt)-1:0];
        pwm_h <= 1'b0; pwm_l <= 1'b0;
      end else if (dead_cnt != 0) dead_cnt <= dead_cnt - 1'b1;
      else begin pwm_h <= hi_q; pwm_l <= !hi_q; end
    end
  end
endmodule
)v",
     nullptr, true, "rst 1", "assign hi_raw = cnt < duty_q;", "assign hi_raw = cnt <= duty_q;"},
    {"apb_timer", R"v(// An APB timer: setup/access phases, a prescaler, compare match with auto-reload, an
// interrupt status cleared by writing one.
module top #(parameter CW = 8, parameter PRE_W = 2) (
  input             pclk,
  input             presetn,
  input             psel,
  input             penable,
  input             pwrite,
  input      [3:0]  paddr,
  input      [15:0] pwdata,
  output reg [15:0] prdata,
  output            pready,
  output            pslverr,
  output            irq
);
  reg [CW-1:0] count, compare;
  reg [PRE_W-1:0] pre;
  reg enable, irq_en, status;
  wire wr = psel & penable & pwrite;
  wire rd = psel & ~pwrite;
  assign pready = 1'b1;
  assign pslverr = psel & penable & (paddr[1:0] != 2'b00);
  assign irq = irq_en & status;
  always @(posedge pclk or negedge presetn) begin
    if (!presetn) begin
      count <= 0; compare <= {CW{1'b1}}; pre <= 0; enable <= 1'b0; irq_en <= 1'b0; status <= 1'b0;
    end else begin
      if (enable) begin
        pre <= pre + 1'b1;
        if (&pre) begin
          if (count == compare) begin
            count <= 0;
            status <= 1'b1;
          end else count <= count + 1'b1;
        end
      end
      if (wr) case (paddr[3:2])
        2'd0: {irq_en, enable} <= pwdata[1:0];
        2'd1: compare <= pwdata[CW-1:0];
        2'd2: if (pwdata[0]) status <= 1'b0;
        2'd3: count <= pwdata[CW-1:0];
      endcase
    end
  end
  always @* begin
    prdata = 16'h0000;
    if (rd) case (paddr[3:2])
      2'd0: prdata = {14'd0, irq_en, enable};
      2'd1: prdata = compare;
      2'd2: prdata = {15'd0, status};
      2'd3: prdata = count;
    endcase
  end
endmodule
)v",
     nullptr, true, "presetn 0", "2'd1: prdata = compare;", "2'd1: prdata = count;"},
    {"union_pkt", R"v(// A packed union over a packet header: the fields read through whichever view the kind
// selects, an enum-typed field, a struct member of a union member written in a process.
typedef enum logic [1:0] {PK_DATA, PK_CTRL, PK_ACK, PK_RSVD} kind_e;
typedef struct packed { kind_e kind; logic [3:0] seq; logic [7:0] payload; } data_t;
typedef struct packed { kind_e kind; logic [1:0] cmd; logic [9:0] arg; } ctrl_t;
typedef union packed { data_t data; ctrl_t ctrl; logic [13:0] raw; } pkt_u;
module top (
  input  logic clk, rst,
  input  logic [13:0] raw_in,
  output logic [7:0] y,
  output kind_e kind,
  output pkt_u ack_q
);
  pkt_u p;
  assign p.raw = raw_in;
  assign kind = p.data.kind;
  always_comb
    case (p.ctrl.kind)
      PK_DATA: y = p.data.payload + 8'(p.data.seq);
      PK_CTRL: y = p.ctrl.arg[9:2] ^ {6'd0, p.ctrl.cmd};
      default: y = 8'hFF;
    endcase
  always_ff @(posedge clk)
    if (rst) ack_q <= '0;
    else if (p.data.kind == PK_DATA) begin
      ack_q.data.kind <= PK_ACK;
      ack_q.data.seq <= p.data.seq;
      ack_q.data.payload <= '0;
    end
endmodule
)v",
     nullptr, true, "rst 1", "PK_DATA: y = p.data.payload + 8'(p.data.seq);", "PK_DATA: y = p.data.payload - 8'(p.data.seq);"},
    {"baud_real", R"v(// A baud generator whose divisor is computed from real parameters, a mode string compared in
// a generate if, macros with arguments.
`define MAX(a, b) ((a) > (b) ? (a) : (b))
`define CW(n) ($clog2(`MAX(n, 2)))
module top #(parameter real CLK_HZ = 5.0e5, parameter real BAUD = 115200.0, parameter MODE = "X16") (
  input clk, rst,
  output tick, tick16
);
  localparam integer DIV = $rtoi(CLK_HZ / BAUD + 0.5);
  localparam integer W = `CW(DIV);
  reg [W-1:0] cnt;
  always @(posedge clk)
    if (rst || cnt == DIV - 1) cnt <= 0;
    else cnt <= cnt + 1'b1;
  assign tick = cnt == DIV - 1;
  generate
    if (MODE == "X16") begin : g16
      reg [3:0] sub;
      always @(posedge clk) if (rst) sub <= 0; else if (tick) sub <= sub + 1'b1;
      assign tick16 = tick && sub == 4'hF;
    end else begin : g1
      assign tick16 = tick;
    end
  endgenerate
endmodule
)v",
     nullptr, true, "rst 1", "localparam integer DIV = $rtoi(CLK_HZ / BAUD + 0.5);", "localparam integer DIV = $rtoi(CLK_HZ / BAUD + 1.5);"},
    {"loops_sv", R"v(// break, continue, do-while and while loops in always_comb, priority if, unique0 case,
// a casex decoder.
module top (
  input  logic [15:0] v,
  input  logic [3:0] n,
  input  logic [2:0] sel,
  input  logic [7:0] op,
  output logic [3:0] pos, lead,
  output logic found,
  output logic [4:0] ones_lo,
  output logic [7:0] prod,
  output logic [1:0] pr,
  output logic [2:0] dec
);
  always_comb begin
    pos = '0; found = 1'b0;
    for (int i = 0; i < 16; i++)
      if (v[i] && !found) begin pos = i[3:0]; found = 1'b1; end
  end
  always_comb begin
    lead = 4'd0;
    for (int i = 15; i >= 0; i--) begin
      if (v[i]) begin lead = 4'(i); break; end
    end
  end
  always_comb begin
    ones_lo = '0;
    for (int i = 0; i < 16; i++) begin
      if (i >= n) continue;
      ones_lo += v[i];
    end
  end
  always_comb begin
    int k;
    prod = 8'd1;
    k = 0;
    do begin
      prod = prod * 8'd3;
      k++;
    end while (k < sel);
  end
  always_comb begin
    priority if (v[15]) pr = 2'd3;
    else if (v[14]) pr = 2'd2;
    else if (v[13]) pr = 2'd1;
    else pr = 2'd0;
  end
  always_comb begin
    dec = 3'd0;
    casex (op)
      8'b1xxx_xxxx: dec = 3'd1;
      8'b01xx_xxx1: dec = 3'd2;
      8'b001x_xxxx: dec = 3'd3;
      8'b0001_xx00: dec = 3'd4;
      default: unique0 case (op[1:0])
        2'b01: dec = 3'd5;
        2'b10: dec = 3'd6;
      endcase
    endcase
  end
endmodule
)v",
     R"v(module top (input [15:0] v, input [3:0] n, input [2:0] sel, input [7:0] op,
  output reg [3:0] pos, lead, output reg found, output reg [4:0] ones_lo, output reg [7:0] prod, output reg [1:0] pr, output reg [2:0] dec);
  integer i;
  always @* begin
    pos = 0; found = 0; lead = 0; ones_lo = 0;
    for (i = 15; i >= 0; i = i - 1) if (v[i]) begin pos = i; found = 1; end
    for (i = 0; i < 16; i = i + 1) if (v[i]) lead = i;
    for (i = 0; i < 16; i = i + 1) if (i < n) ones_lo = ones_lo + v[i];
    prod = 3;
    for (i = 1; i < 8; i = i + 1) if (i < sel) prod = prod * 3;
    pr = v[15] ? 3 : v[14] ? 2 : v[13] ? 1 : 0;
    if (op[7]) dec = 1;
    else if (op[6] && op[0]) dec = 2;
    else if (op[7:5] == 3'b001) dec = 3;
    else if (op[7:4] == 4'b0001 && op[1:0] == 0) dec = 4;
    else if (op[1:0] == 1) dec = 5;
    else if (op[1:0] == 2) dec = 6;
    else dec = 0;
  end
endmodule
)v", false, "", "else if (op[6] && op[0]) dec = 2;", "else if (op[6] && op[1]) dec = 2;"},
    {"mem_init", R"v(// A ROM filled by a for loop in an initial block, a RAM with read-first behaviour, a
// register initialised in its declaration, a sine-like table through a function.
module top (
  input clk, we,
  input [3:0] addr,
  input [7:0] wd,
  output [7:0] rom_q,
  output reg [7:0] ram_q,
  output reg [7:0] cnt,
  output [7:0] tri_q
);
  reg [7:0] rom [0:15];
  reg [7:0] ram [0:15];
  integer i;
  initial begin
    for (i = 0; i < 16; i = i + 1) rom[i] = i * 3 + 1;
  end
  initial cnt = 8'd5;
  assign rom_q = rom[addr];
  always @(posedge clk) begin
    if (we) ram[addr] <= wd;
    ram_q <= ram[addr];
    cnt <= cnt + 1'b1;
  end
  function [7:0] tri_fn;
    input [3:0] x;
    tri_fn = x[3] ? {~x[2:0], 5'b0} : {x[2:0], 5'b0};
  endfunction
  assign tri_q = tri_fn(addr);
endmodule
)v",
     nullptr, true, "", "rom[i] = i * 3 + 1;", "rom[i] = i * 3 + 2;"},
    {"gen_case_negedge", R"v(// A case generate on a parameter, registers on the falling edge, a register clocked by the
// inverted clock through an expression, and attributes on declarations and items.
module top #(parameter KIND = 2) (
  input clk, rst,
  input [3:0] a, b,
  output [3:0] y,
  output reg [3:0] qn,
  output reg [3:0] qp
);
  generate
    case (KIND)
      0: begin : g_and assign y = a & b; end
      1: begin : g_add assign y = a + b; end
      2: begin : g_xor assign y = a ^ b; end
      default: begin : g_def assign y = 4'h0; end
    endcase
  endgenerate
  (* keep = 1 *) wire [3:0] yk = y;
  always @(negedge clk) if (rst) qn <= 4'h0; else qn <= yk;
  (* dont_touch = "true" *)
  always @(posedge clk) if (rst) qp <= 4'h0; else qp <= qn + 1'b1;
endmodule
)v",
     nullptr, true, "rst 1", "2: begin : g_xor assign y = a ^ b; end", "2: begin : g_xor assign y = a | b; end"},
    {"ifc_array", R"v(// An array of interfaces connected to a generic interface port per element, modports chosen in
// the connection, an interface parameter per instance.
interface req_if #(parameter int W = 4);
  logic [W-1:0] data;
  logic [W-1:0] resp;
  modport m (output data, input resp);
  modport s (input data, output resp);
endinterface

module worker #(parameter int ADD = 1) (interface.s port);
  assign port.resp = port.data + ADD[3:0];
endmodule

module top (input logic [3:0] b [2], output logic [3:0] y [2]);
  req_if #(.W(4)) bus [2] ();
  for (genvar i = 0; i < 2; i++) begin : g
    assign bus[i].data = b[i];
    worker #(.ADD(i + 1)) u_w (.port(bus[i].s));
    assign y[i] = bus[i].resp;
  end
endmodule
)v",
     R"v(module top (input [7:0] b, output [7:0] y);
  assign y[7:4] = b[7:4] + 4'd1;
  assign y[3:0] = b[3:0] + 4'd2;
endmodule
)v", false, "", "assign y[3:0] = b[3:0] + 4'd2;", "assign y[3:0] = b[3:0] + 4'd3;"},

    {"axis_chain", R"v(// An AXI-stream register chain over an array of interfaces: a stage per generate iteration
// between neighbouring elements, modports importing an interface function.
interface axis_if #(parameter int DW = 8) (input logic aclk, input logic aresetn);
  logic [DW-1:0] tdata;
  logic tvalid, tready, tlast;
  function automatic logic hs();
    return tvalid && tready;
  endfunction
  modport master (input aclk, aresetn, output tdata, tvalid, tlast, input tready, import hs);
  modport slave  (input aclk, aresetn, input tdata, tvalid, tlast, output tready, import hs);
endinterface

module axis_reg #(parameter int DW = 8) (axis_if.slave s, axis_if.master m);
  logic [DW-1:0] data_q;
  logic valid_q, last_q;
  assign s.tready = !valid_q || m.tready;
  always_ff @(posedge s.aclk or negedge s.aresetn)
    if (!s.aresetn) begin valid_q <= 1'b0; data_q <= '0; last_q <= 1'b0; end
    else if (s.tready) begin valid_q <= s.tvalid; data_q <= s.tdata; last_q <= s.tlast; end
  assign m.tdata = data_q;
  assign m.tvalid = valid_q;
  assign m.tlast = last_q;
endmodule

module top #(parameter int DW = 8, parameter int STAGES = 2) (
  input logic aclk, aresetn,
  input logic [DW-1:0] in_data, input logic in_valid, in_last, output logic in_ready,
  output logic [DW-1:0] out_data, output logic out_valid, out_last, input logic out_ready,
  output logic out_hs
);
  axis_if #(.DW(DW)) chain [STAGES+1] (.aclk, .aresetn);
  assign chain[0].tdata = in_data;
  assign chain[0].tvalid = in_valid;
  assign chain[0].tlast = in_last;
  assign in_ready = chain[0].tready;
  for (genvar i = 0; i < STAGES; i++) begin : g_stage
    axis_reg #(.DW(DW)) u_reg (.s(chain[i]), .m(chain[i+1]));
  end
  assign out_data = chain[STAGES].tdata;
  assign out_valid = chain[STAGES].tvalid;
  assign out_last = chain[STAGES].tlast;
  assign chain[STAGES].tready = out_ready;
  assign out_hs = chain[STAGES].hs();
endmodule
)v",
     R"v(module top (input aclk, aresetn, input [7:0] in_data, input in_valid, in_last, output in_ready,
  output [7:0] out_data, output out_valid, out_last, input out_ready, output out_hs);
  reg [7:0] d1, d2; reg v1, v2, l1, l2;
  wire r2 = !v2 || out_ready;
  wire r1 = !v1 || r2;
  assign in_ready = r1;
  always @(posedge aclk or negedge aresetn)
    if (!aresetn) begin v1 <= 0; d1 <= 0; l1 <= 0; v2 <= 0; d2 <= 0; l2 <= 0; end
    else begin
      if (r1) begin v1 <= in_valid; d1 <= in_data; l1 <= in_last; end
      if (r2) begin v2 <= v1; d2 <= d1; l2 <= l1; end
    end
  assign out_data = d2; assign out_valid = v2; assign out_last = l2;
  assign out_hs = v2 && out_ready;
endmodule
)v", true, "", "assign out_hs = v2 && out_ready;", "assign out_hs = v2;"},

    {"ifc_generic_mid", R"v(// A generic interface port at the middle level handed on to a modport port below.
interface cnt_if (input logic clk);
  logic [1:0] q;
  logic en;
  modport dev (input clk, en, output q);
  modport ctl (output en, input q);
endinterface
module counter_dev (cnt_if.dev d, input logic rst);
  always_ff @(posedge d.clk) if (rst) d.q <= '0; else if (d.en) d.q <= d.q + 2'd1;
endmodule
module mid (interface b, input logic rst);
  counter_dev u_dev (.d(b), .rst);
endmodule
module top (input logic clk, rst, en, output logic [1:0] q);
  cnt_if bus (.clk);
  assign bus.en = en;
  mid u_mid (.b(bus), .rst);
  assign q = bus.q;
endmodule
)v",
     R"v(module top (input clk, rst, en, output reg [1:0] q);
  always @(posedge clk) if (rst) q <= 0; else if (en) q <= q + 2'd1;
endmodule
)v", true, "rst 1", "else if (en) q <= q + 2'd1;", "else if (en) q <= q + 2'd2;"},
    {"defparam_gen", R"v(// Defparams into instances inside generate loops, from the parent, by indexed scope names.
module addk #(parameter K = 1) (input [7:0] a, output [7:0] y);
  assign y = a + K;
endmodule
module top (input [7:0] a, output [23:0] y);
  genvar i;
  generate for (i = 0; i < 3; i = i + 1) begin : g
    addk u (.a(a), .y(y[i*8 +: 8]));
  end endgenerate
  defparam g[0].u.K = 5;
  defparam g[2].u.K = 9;
endmodule
)v",
     nullptr, false, "", "assign y = a + K;", "assign y = a - K;"},
    {"func_out", R"v(// Functions with output arguments, void functions called as statements, a return from a loop.
module top (input logic [7:0] a, b, output logic [3:0] h, l, output logic [7:0] s, output logic [3:0] f);
  function automatic logic split(input logic [7:0] v, output logic [3:0] hi, output logic [3:0] lo);
    hi = v[7:4]; lo = v[3:0];
    return ^v;
  endfunction
  function automatic void sat_add(input logic [7:0] x, input logic [7:0] y, output logic [7:0] z);
    logic [8:0] t;
    t = x + y;
    z = t[8] ? 8'hFF : t[7:0];
  endfunction
  function automatic logic [3:0] first_set(input logic [7:0] v);
    for (int i = 0; i < 8; i++) if (v[i]) return 4'(i);
    return 4'hF;
  endfunction
  logic p;
  always_comb begin
    p = split(a, h, l);
    sat_add(a, b, s);
    f = first_set(b) ^ {3'b0, p};
  end
endmodule
)v",
     R"v(module top (input [7:0] a, b, output [3:0] h, l, output [7:0] s, output reg [3:0] f);
  assign h = a[7:4]; assign l = a[3:0];
  wire [8:0] t = a + b;
  assign s = t[8] ? 8'hFF : t[7:0];
  integer i;
  reg [3:0] fs;
  always @* begin fs = 4'hF; for (i = 7; i >= 0; i = i - 1) if (b[i]) fs = i; f = fs ^ {3'b0, ^a}; end
endmodule
)v", false, "", "assign s = t[8] ? 8'hFF : t[7:0];", "assign s = t[8] ? 8'hFE : t[7:0];"},
    {"stream_target", R"v(// Streaming concatenations as targets in processes, and an unpacked array streamed.
module top (input logic [15:0] w, output logic [3:0] x, output logic [7:0] y, output logic [3:0] z,
            output logic [15:0] rv);
  logic [3:0] arr [4];
  always_comb begin
    {>>{x, y, z}} = w;
    {>>{arr}} = w;
    rv = {<<4{arr}};
  end
endmodule
)v",
     R"v(module top (input [15:0] w, output [3:0] x, output [7:0] y, output [3:0] z, output [15:0] rv);
  assign {x, y, z} = w;
  assign rv = {w[3:0], w[7:4], w[11:8], w[15:12]};
endmodule
)v", false, "", "assign {x, y, z} = w;", "assign {z, y, x} = w;"},
    {"enum_methods", R"v(// Enum methods in a state machine: first, last, next, num, and the enum's name ignored.
module top (input logic clk, rst, input logic go, output logic [1:0] code, output logic [2:0] n);
  typedef enum logic [1:0] {S0 = 2'd1, S1 = 2'd2, S2 = 2'd0, S3 = 2'd3} st_e;
  st_e st;
  always_ff @(posedge clk)
    if (rst) st <= S0;
    else if (st == st.last()) st <= st.first();
    else if (go) st <= st.next();
  assign code = st;
  assign n = 3'(st.num());
endmodule
)v",
     R"v(module top (input clk, rst, input go, output reg [1:0] code, output [2:0] n);
  always @(posedge clk)
    if (rst) code <= 2'd1;
    else if (code == 2'd3) code <= 2'd1;
    else if (go) code <= code == 2'd1 ? 2'd2 : code == 2'd2 ? 2'd0 : 2'd3;
  assign n = 3'd4;
endmodule
)v", true, "rst 1", "else if (code == 2'd3) code <= 2'd1;", "else if (code == 2'd3) code <= 2'd2;"},
};

// Verilog as generators and open-source libraries write it: a Python HDL's blocks of blocking
// defaults and initial values, a Scala HDL's queue with randomised initial values outside
// synthesis, a FIFO with a pass-through path, an interface importing functions into its
// modports, a table of structs searched by a loop with break.
const WholeDesign kGenerated[] = {
    // Generated Verilog of a Python HDL: combinational blocks of blocking defaults, `reg [0:0]`,
    // `1'd0` literals, `$signed({1'd0, x})`, registers with initial values and a synchronous reset
    // last.
    {"generated_blocks", R"v(// Generated by a Python HDL toolchain: combinational blocks with blocking defaults, 1-bit regs.
module top(
	input wire sys_clk,
	input wire sys_rst,
	input wire [7:0] csr_adr,
	input wire csr_we,
	input wire [7:0] csr_dat_w,
	output reg [7:0] csr_dat_r,
	input wire [7:0] sample,
	output wire irq,
	output wire signed [9:0] delta
);

reg [0:0] en_storage = 1'd0;
reg en_re = 1'd0;
reg [7:0] thr_storage = 8'd128;
reg thr_re = 1'd0;
reg [0:0] pending_status = 1'd0;
reg pending_clear = 1'd0;
reg [7:0] last = 8'd0;
wire [8:0] diff;
reg [1:0] fsm_state = 2'd0;
reg [1:0] fsm_next_state;
reg last_fsm_next_value_ce;
reg [7:0] last_fsm_next_value;
reg trigger;
wire csrbank0_sel;

assign csrbank0_sel = (csr_adr[7:2] == 6'd0);
assign diff = ($signed({1'd0, sample}) - $signed({1'd0, last}));
assign delta = $signed({1'd0, sample}) - $signed({1'd0, thr_storage});
assign irq = (pending_status & en_storage);

always @(*) begin
	trigger = 1'd0;
	if ((en_storage & (diff[8] ? (-diff) > thr_storage : diff > thr_storage))) begin
		trigger = 1'd1;
	end
end

always @(*) begin
	fsm_next_state = 2'd0;
	last_fsm_next_value_ce = 1'd0;
	last_fsm_next_value = 8'd0;
	fsm_next_state = fsm_state;
	case (fsm_state)
		1'd1: begin
			last_fsm_next_value = sample;
			last_fsm_next_value_ce = 1'd1;
			if (trigger) begin
				fsm_next_state = 2'd2;
			end
		end
		2'd2: begin
			if (pending_clear) begin
				fsm_next_state = 1'd1;
			end
		end
		default: begin
			if (en_storage) begin
				fsm_next_state = 1'd1;
			end
		end
	endcase
end

always @(*) begin
	csr_dat_r = 8'd0;
	pending_clear = 1'd0;
	en_re = 1'd0;
	thr_re = 1'd0;
	if (csrbank0_sel) begin
		case (csr_adr[1:0])
			1'd0: begin
				csr_dat_r = en_storage;
				en_re = csr_we;
			end
			1'd1: begin
				csr_dat_r = thr_storage;
				thr_re = csr_we;
			end
			2'd2: begin
				csr_dat_r = {pending_status, last[6:0]};
				pending_clear = (csr_we & csr_dat_w[0]);
			end
			default: begin
				csr_dat_r = diff[7:0];
			end
		endcase
	end
end

always @(posedge sys_clk) begin
	fsm_state <= fsm_next_state;
	if (last_fsm_next_value_ce) begin
		last <= last_fsm_next_value;
	end
	if (en_re) begin
		en_storage <= csr_dat_w[0:0];
	end
	if (thr_re) begin
		thr_storage <= csr_dat_w;
	end
	if (trigger) begin
		pending_status <= 1'd1;
	end
	if (pending_clear) begin
		pending_status <= 1'd0;
	end
	if (sys_rst) begin
		en_storage <= 1'd0;
		thr_storage <= 8'd128;
		pending_status <= 1'd0;
		last <= 8'd0;
		fsm_state <= 2'd0;
	end
end

endmodule
)v",
     nullptr,
     true, "sys_rst 1", "assign delta = $signed({1'd0, sample})",
     "assign delta = $signed(sample)"},
    // Generated Verilog of a Scala HDL: `_GEN_` and `_T_` wires, an initial block of `_RAND_` values
    // under `ifndef SYNTHESIS`, a memory with `MPORT` wires written on the clock.
    {"generated_queue", R"v(module Queue(
  input         clock,
  input         reset,
  output        io_enq_ready,
  input         io_enq_valid,
  input  [7:0]  io_enq_bits,
  input         io_deq_ready,
  output        io_deq_valid,
  output [7:0]  io_deq_bits,
  output [2:0]  io_count
);
`ifdef RANDOMIZE_REG_INIT
  reg [31:0] _RAND_1;
  reg [31:0] _RAND_2;
  reg [31:0] _RAND_3;
`endif // RANDOMIZE_REG_INIT
  reg [7:0] ram [0:3]; // @[Queue.scala 259:95]
  wire  ram_io_deq_bits_MPORT_en; // @[Queue.scala 259:95]
  wire [1:0] ram_io_deq_bits_MPORT_addr; // @[Queue.scala 259:95]
  wire [7:0] ram_io_deq_bits_MPORT_data; // @[Queue.scala 259:95]
  wire [7:0] ram_MPORT_data; // @[Queue.scala 259:95]
  wire [1:0] ram_MPORT_addr; // @[Queue.scala 259:95]
  wire  ram_MPORT_mask; // @[Queue.scala 259:95]
  wire  ram_MPORT_en; // @[Queue.scala 259:95]
  reg [1:0] enq_ptr_value; // @[Queue.scala 62:40]
  reg [1:0] deq_ptr_value; // @[Queue.scala 62:40]
  reg  maybe_full; // @[Queue.scala 262:27]
  wire  ptr_match = enq_ptr_value == deq_ptr_value; // @[Queue.scala 263:33]
  wire  empty = ptr_match & ~maybe_full; // @[Queue.scala 264:25]
  wire  full = ptr_match & maybe_full; // @[Queue.scala 265:24]
  wire  do_enq = io_enq_ready & io_enq_valid; // @[Queue.scala 51:35]
  wire  do_deq = io_deq_ready & io_deq_valid; // @[Queue.scala 51:35]
  wire [1:0] _value_T_1 = enq_ptr_value + 2'h1; // @[Queue.scala 78:24]
  wire [1:0] _value_T_3 = deq_ptr_value + 2'h1; // @[Queue.scala 78:24]
  wire [1:0] ptr_diff = enq_ptr_value - deq_ptr_value; // @[Queue.scala 312:32]
  wire [2:0] _GEN_0 = {{1'd0}, ptr_diff}; // @[Queue.scala 315:{24,24}]
  assign ram_io_deq_bits_MPORT_en = 1'h1;
  assign ram_io_deq_bits_MPORT_addr = deq_ptr_value;
  assign ram_io_deq_bits_MPORT_data = ram[ram_io_deq_bits_MPORT_addr]; // @[Queue.scala 259:95]
  assign ram_MPORT_data = io_enq_bits;
  assign ram_MPORT_addr = enq_ptr_value;
  assign ram_MPORT_mask = 1'h1;
  assign ram_MPORT_en = io_enq_ready & io_enq_valid;
  assign io_enq_ready = ~full; // @[Queue.scala 289:19]
  assign io_deq_valid = ~empty; // @[Queue.scala 288:19]
  assign io_deq_bits = ram_io_deq_bits_MPORT_data; // @[Queue.scala 296:17]
  assign io_count = maybe_full & ptr_match ? 3'h4 : _GEN_0; // @[Queue.scala 315:20]
  always @(posedge clock) begin
    if (ram_MPORT_en & ram_MPORT_mask) begin
      ram[ram_MPORT_addr] <= ram_MPORT_data; // @[Queue.scala 259:95]
    end
    if (reset) begin // @[Queue.scala 62:40]
      enq_ptr_value <= 2'h0; // @[Queue.scala 62:40]
    end else if (do_enq) begin // @[Queue.scala 272:16]
      enq_ptr_value <= _value_T_1; // @[Queue.scala 78:15]
    end
    if (reset) begin // @[Queue.scala 62:40]
      deq_ptr_value <= 2'h0; // @[Queue.scala 62:40]
    end else if (do_deq) begin // @[Queue.scala 276:16]
      deq_ptr_value <= _value_T_3; // @[Queue.scala 78:15]
    end
    if (reset) begin // @[Queue.scala 262:27]
      maybe_full <= 1'h0; // @[Queue.scala 262:27]
    end else if (do_enq != do_deq) begin // @[Queue.scala 279:28]
      maybe_full <= do_enq; // @[Queue.scala 280:16]
    end
  end
`ifndef SYNTHESIS
initial begin
  `ifdef RANDOMIZE_REG_INIT
  _RAND_1 = {1{$random}};
  enq_ptr_value = _RAND_1[1:0];
  _RAND_2 = {1{$random}};
  deq_ptr_value = _RAND_2[1:0];
  _RAND_3 = {1{$random}};
  maybe_full = _RAND_3[0:0];
  `endif // RANDOMIZE_REG_INIT
end // initial
`endif // SYNTHESIS
endmodule
module top(
  input        clock,
  input        reset,
  input        io_in_valid,
  input  [7:0] io_in_bits,
  output       io_in_ready,
  output       io_out_valid,
  output [7:0] io_out_bits,
  input        io_out_ready,
  output [2:0] io_count
);
  wire  q_clock; // @[Queue.scala 12:17]
  wire  q_reset; // @[Queue.scala 12:17]
  wire  q_io_enq_ready; // @[Queue.scala 12:17]
  wire  q_io_enq_valid; // @[Queue.scala 12:17]
  wire [7:0] q_io_enq_bits; // @[Queue.scala 12:17]
  wire  q_io_deq_ready; // @[Queue.scala 12:17]
  wire  q_io_deq_valid; // @[Queue.scala 12:17]
  wire [7:0] q_io_deq_bits; // @[Queue.scala 12:17]
  wire [2:0] q_io_count; // @[Queue.scala 12:17]
  Queue q ( // @[Queue.scala 12:17]
    .clock(q_clock),
    .reset(q_reset),
    .io_enq_ready(q_io_enq_ready),
    .io_enq_valid(q_io_enq_valid),
    .io_enq_bits(q_io_enq_bits),
    .io_deq_ready(q_io_deq_ready),
    .io_deq_valid(q_io_deq_valid),
    .io_deq_bits(q_io_deq_bits),
    .io_count(q_io_count)
  );
  assign io_in_ready = q_io_enq_ready; // @[Queue.scala 13:8]
  assign io_out_valid = q_io_deq_valid; // @[Queue.scala 14:10]
  assign io_out_bits = q_io_deq_bits ^ 8'h5a; // @[Queue.scala 15:15]
  assign io_count = q_io_count; // @[Queue.scala 16:12]
  assign q_clock = clock;
  assign q_reset = reset;
  assign q_io_enq_valid = io_in_valid; // @[Queue.scala 13:8]
  assign q_io_enq_bits = io_in_bits; // @[Queue.scala 13:8]
  assign q_io_deq_ready = io_out_ready; // @[Queue.scala 14:10]
endmodule
)v",
     nullptr,
     true, "reset 1", "maybe_full & ptr_match ? 3'h4 : _GEN_0",
     "maybe_full & ptr_match ? 3'h3 : _GEN_0"},
    // A FIFO with a pass-through path, pointers with a wrap bit and a depth not a power of two.
    {"fifo_sync", R"v(// A synchronous FIFO in the style of primitive libraries: a pass-through
// option, pointers with a wrap bit, full/empty from them, storage as an unpacked array.
module prim_fifo_sync #(
  parameter int unsigned Width = 8,
  parameter bit Pass = 1'b1,
  parameter int unsigned Depth = 4,
  localparam int unsigned DepthW = $clog2(Depth + 1)
) (
  input  logic              clk_i,
  input  logic              rst_ni,
  input  logic              clr_i,
  input  logic              wvalid_i,
  output logic              wready_o,
  input  logic [Width-1:0]  wdata_i,
  output logic              rvalid_o,
  input  logic              rready_i,
  output logic [Width-1:0]  rdata_o,
  output logic              full_o,
  output logic [DepthW-1:0] depth_o
);
  localparam int unsigned PtrW = (Depth <= 1) ? 1 : $clog2(Depth);
  logic [PtrW:0] wptr_q, rptr_q;
  logic [Width-1:0] storage [Depth];
  logic empty, fifo_wen, fifo_ren;
  wire [PtrW-1:0] wa = wptr_q[PtrW-1:0], ra = rptr_q[PtrW-1:0];
  assign full_o = (wptr_q[PtrW] != rptr_q[PtrW]) && (wa == ra);
  assign empty = wptr_q == rptr_q;
  assign depth_o = full_o ? DepthW'(Depth) : DepthW'(wa - ra);
  assign wready_o = ~full_o;
  assign fifo_wen = wvalid_i & wready_o & ~(Pass && empty && rready_i);
  assign fifo_ren = rready_i & ~empty;
  assign rvalid_o = ~empty | (Pass & wvalid_i);
  assign rdata_o = (Pass && empty) ? wdata_i : storage[ra];
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      wptr_q <= '0;
      rptr_q <= '0;
    end else if (clr_i) begin
      wptr_q <= '0;
      rptr_q <= '0;
    end else begin
      if (fifo_wen) wptr_q <= (wa == PtrW'(Depth - 1)) ? {~wptr_q[PtrW], {PtrW{1'b0}}} : wptr_q + 1'b1;
      if (fifo_ren) rptr_q <= (ra == PtrW'(Depth - 1)) ? {~rptr_q[PtrW], {PtrW{1'b0}}} : rptr_q + 1'b1;
    end
  end
  always_ff @(posedge clk_i) if (fifo_wen) storage[wa] <= wdata_i;
endmodule

module top #(parameter int unsigned D = 3) (
  input  logic clk_i, rst_ni, clr_i, wvalid_i, rready_i,
  input  logic [7:0] wdata_i,
  output logic wready_o, rvalid_o, full_o,
  output logic [7:0] rdata_o,
  output logic [$clog2(D + 1)-1:0] depth_o
);
  prim_fifo_sync #(.Width(8), .Depth(D)) u_fifo (.*);
endmodule
)v",
     nullptr,
     true, "rst_ni 0", "assign rvalid_o = ~empty ",
     " (Pass & wvalid_i);|assign rvalid_o = ~empty;"},
    // An interface whose modports import its functions, called through the port by master and slave; a
    // register array reset by `'{default: '0}`.
    {"ifc_tasks", R"v(// A request/response interface with modports that import its functions; a master computes
// parity through the interface function, a slave answers through the other modport.
interface req_if #(parameter int AW = 4, parameter int DW = 8);
  logic          valid;
  logic [AW-1:0] addr;
  logic [DW-1:0] wdata;
  logic          we;
  logic [DW-1:0] rdata;
  logic          rvalid;
  function automatic logic par(input logic [DW-1:0] d);
    return ^d;
  endfunction
  function automatic logic hit(input logic [AW-1:0] a, input logic [AW-1:0] base);
    return a[AW-1:AW-2] == base[AW-1:AW-2];
  endfunction
  modport master (output valid, addr, wdata, we, input rdata, rvalid, import par);
  modport slave  (input valid, addr, wdata, we, output rdata, rvalid, import par, import hit);
endinterface

module req_master (input logic clk, input logic go, input logic [3:0] a, input logic [7:0] d, input logic w,
                   req_if.master bus, output logic perr);
  assign bus.valid = go;
  assign bus.addr  = a;
  assign bus.wdata = d;
  assign bus.we    = w;
  assign perr = bus.rvalid & bus.par(bus.rdata);
endmodule

module req_slave #(parameter logic [3:0] BASE = 4'h8) (input logic clk, input logic rst_n, req_if.slave bus);
  logic [7:0] regs [4];
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      regs <= '{default: '0};
      bus.rvalid <= 1'b0;
      bus.rdata <= '0;
    end else begin
      bus.rvalid <= bus.valid && !bus.we && bus.hit(bus.addr, BASE);
      if (bus.valid && bus.hit(bus.addr, BASE)) begin
        if (bus.we) regs[bus.addr[1:0]] <= bus.wdata ^ {7'b0, bus.par(bus.wdata)};
        else bus.rdata <= regs[bus.addr[1:0]];
      end
    end
  end
endmodule

module top (input logic clk, input logic rst_n, input logic go, input logic [3:0] a, input logic [7:0] d,
            input logic w, output logic [7:0] rdata, output logic rvalid, output logic perr);
  req_if #(.AW(4), .DW(8)) bus ();
  req_master u_m (.clk, .go, .a, .d, .w, .bus(bus.master), .perr);
  req_slave #(.BASE(4'hC)) u_s (.clk, .rst_n, .bus(bus.slave));
  assign rdata = bus.rdata;
  assign rvalid = bus.rvalid;
endmodule
)v",
     R"v(module top (input clk, input rst_n, input go, input [3:0] a, input [7:0] d, input w, output reg [7:0] rdata, output reg rvalid, output perr);
  reg [7:0] r0, r1, r2, r3;
  wire hit = a[3:2] == 2'b11;
  assign perr = rvalid & ^rdata;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin r0 <= 0; r1 <= 0; r2 <= 0; r3 <= 0; rvalid <= 0; rdata <= 0; end
    else begin
      rvalid <= go && !w && hit;
      if (go && hit) begin
        if (w) case (a[1:0]) 0: r0 <= d ^ {7'b0, ^d}; 1: r1 <= d ^ {7'b0, ^d}; 2: r2 <= d ^ {7'b0, ^d}; 3: r3 <= d ^ {7'b0, ^d}; endcase
        else case (a[1:0]) 0: rdata <= r0; 1: rdata <= r1; 2: rdata <= r2; 3: rdata <= r3; endcase
      end
    end
endmodule
)v",
     true, "rst_n 0", "wire hit = a[3:2] == 2'b11;",
     "wire hit = a[3:2] == 2'b10;"},
    // A type parameter sized by `$bits`, an array of structs reset by a default pattern, a string
    // parameter choosing a generate case and a loop break, a streamed word.
    {"cam_idioms", R"v(// Assorted idioms: an unpacked array of structs reset by a default pattern and indexed by a
// variable, a string localparam choosing a generate case, a loop with break in always_ff,
// a type parameter sized by $bits, streaming of a struct.
typedef struct packed { logic [3:0] tag; logic v; } ent_t;

module cam #(parameter type T = ent_t, parameter int N = 4, parameter string KIND = "LOW") (
  input  logic clk, input logic rst_n,
  input  logic we, input logic [$clog2(N)-1:0] wi, input T wd,
  input  logic [3:0] key,
  output logic hit, output logic [$clog2(N)-1:0] hi, output logic [$bits(T)-1:0] raw
);
  T tab [N];
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) tab <= '{default: T'{tag: 4'hf, v: 1'b0}};
    else if (we) tab[wi] <= wd;
  always_comb begin
    hit = 1'b0; hi = '0;
    for (int i = 0; i < N; i++) begin
      if (tab[i].v && tab[i].tag == key) begin
        hit = 1'b1; hi = i[$clog2(N)-1:0];
        if (KIND == "LOW") break;
      end
    end
  end
  case (KIND)
    "LOW":  begin : g_low  assign raw = tab[hi]; end
    default: begin : g_high assign raw = {<<{tab[hi]}}; end
  endcase
endmodule

module top (input logic clk, rst_n, we, input logic [1:0] wi, input logic [4:0] wd, input logic [3:0] key,
            output logic hit_l, hit_h, output logic [1:0] hi_l, hi_h, output logic [4:0] raw_l, raw_h);
  cam u_l (.clk, .rst_n, .we, .wi, .wd, .key, .hit(hit_l), .hi(hi_l), .raw(raw_l));
  cam #(.KIND("HIGH")) u_h (.clk, .rst_n, .we, .wi, .wd, .key, .hit(hit_h), .hi(hi_h), .raw(raw_h));
endmodule
)v",
     R"v(module top (input clk, rst_n, we, input [1:0] wi, input [4:0] wd, input [3:0] key,
            output reg hit_l, hit_h, output reg [1:0] hi_l, hi_h, output [4:0] raw_l, raw_h);
  reg [4:0] t0, t1, t2, t3;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin t0 <= 5'b11110; t1 <= 5'b11110; t2 <= 5'b11110; t3 <= 5'b11110; end
    else if (we) case (wi) 0: t0 <= wd; 1: t1 <= wd; 2: t2 <= wd; 3: t3 <= wd; endcase
  wire m0 = t0[0] && t0[4:1] == key, m1 = t1[0] && t1[4:1] == key, m2 = t2[0] && t2[4:1] == key, m3 = t3[0] && t3[4:1] == key;
  always @* begin
    hit_l = m0 | m1 | m2 | m3; hit_h = hit_l;
    hi_l = m0 ? 0 : m1 ? 1 : m2 ? 2 : m3 ? 3 : 0;
    hi_h = m3 ? 3 : m2 ? 2 : m1 ? 1 : 0;
  end
  wire [4:0] rl = hi_l == 0 ? t0 : hi_l == 1 ? t1 : hi_l == 2 ? t2 : t3;
  wire [4:0] rh = hi_h == 0 ? t0 : hi_h == 1 ? t1 : hi_h == 2 ? t2 : t3;
  assign raw_l = rl;
  assign raw_h = {rh[0], rh[1], rh[2], rh[3], rh[4]};
endmodule
)v",
     true, "rst_n 0", "hi_h = m3 ? 3 : m2 ? 2 : m1 ? 1 : 0;",
     "hi_h = m2 ? 2 : m3 ? 3 : m1 ? 1 : 0;"},
};

// Verilog as processor projects, hardware-construction toolchains and vendor templates write
// it: register files and ALUs of small cores, a bit-serial datapath, the output of a Python HDL
// and of a Bluespec compiler, stream buffers, synchronisers, and SystemVerilog package, struct,
// type-parameter and macro idioms.
const WholeDesign kProjectStyles[] = {
    // A core's register file and ALU: a package imported in the module header, always_ff with a
    // comma-separated reset edge, a packed 2-D register array filled by a generate of named blocks
    // read back through them, unique case on an enum and unique case (1'b1) over a one-hot select.
    {"core_regfile", R"v(package core_pkg;
  typedef enum logic [2:0] {ALU_ADD = 3'd0, ALU_SUB = 3'd1, ALU_XOR = 3'd2, ALU_OR = 3'd3, ALU_AND = 3'd4, ALU_SLL = 3'd5, ALU_SRL = 3'd6, ALU_SRA = 3'd7} alu_op_e;
  localparam int unsigned NREGS = 8;
  localparam int unsigned AW = $clog2(NREGS);
endpackage

module top
  import core_pkg::*;
#(
  parameter int unsigned W = 8
) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic             we_i,
  input  logic [AW-1:0]    waddr_i,
  input  logic [W-1:0]     wdata_i,
  input  logic [AW-1:0]    raddr_a_i,
  input  logic [AW-1:0]    raddr_b_i,
  input  alu_op_e          op_i,
  input  logic [3:0]       sel_onehot_i,
  output logic [W-1:0]     rdata_a_o,
  output logic [W-1:0]     rdata_b_o,
  output logic [W-1:0]     alu_o,
  output logic [W-1:0]     mux_o
);
  logic [NREGS-1:0][W-1:0] mem_q;
  logic [NREGS-1:0] we_dec;

  always_comb begin
    for (int unsigned i = 0; i < NREGS; i++) we_dec[i] = we_i && (waddr_i == AW'(i));
  end

  generate
    for (genvar r = 0; r < NREGS; r++) begin : gen_regs
      logic [W-1:0] q;
      if (r == 0) begin : gen_zero
        assign q = '0;
      end else begin : gen_ff
        always_ff @(posedge clk, negedge rst_n) begin
          if (!rst_n) q <= '0;
          else if (we_dec[r]) q <= wdata_i;
        end
      end
      assign mem_q[r] = gen_regs[r].q;
    end
  endgenerate

  assign rdata_a_o = mem_q[raddr_a_i];
  assign rdata_b_o = mem_q[raddr_b_i];

  always_comb begin
    alu_o = '0;
    unique case (op_i)
      ALU_ADD: alu_o = rdata_a_o + rdata_b_o;
      ALU_SUB: alu_o = rdata_a_o - rdata_b_o;
      ALU_XOR: alu_o = rdata_a_o ^ rdata_b_o;
      ALU_OR:  alu_o = rdata_a_o | rdata_b_o;
      ALU_AND: alu_o = rdata_a_o & rdata_b_o;
      ALU_SLL: alu_o = rdata_a_o << rdata_b_o[4:0];
      ALU_SRL: alu_o = rdata_a_o >> rdata_b_o[4:0];
      ALU_SRA: alu_o = $unsigned($signed(rdata_a_o) >>> rdata_b_o[4:0]);
    endcase
  end

  always_comb begin
    mux_o = '0;
    unique case (1'b1)
      sel_onehot_i[0]: mux_o = rdata_a_o;
      sel_onehot_i[1]: mux_o = rdata_b_o;
      sel_onehot_i[2]: mux_o = alu_o;
      sel_onehot_i[3]: mux_o = gen_regs[1].q;
      default: mux_o = '0;
    endcase
  end
endmodule
)v",
     R"v(module top #(
  parameter W = 8
) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic             we_i,
  input  logic [2:0]    waddr_i,
  input  logic [W-1:0]     wdata_i,
  input  logic [2:0]    raddr_a_i,
  input  logic [2:0]    raddr_b_i,
  input  logic [2:0] op_i,
  input  logic [3:0]       sel_onehot_i,
  output logic [W-1:0]     rdata_a_o,
  output logic [W-1:0]     rdata_b_o,
  output logic [W-1:0]     alu_o,
  output logic [W-1:0]     mux_o
);
  localparam NREGS = 8; localparam AW = 3;
  localparam [2:0] ALU_ADD = 3'd0, ALU_SUB = 3'd1, ALU_XOR = 3'd2, ALU_OR = 3'd3, ALU_AND = 3'd4, ALU_SLL = 3'd5, ALU_SRL = 3'd6, ALU_SRA = 3'd7;
  logic [W-1:0] mem_q [0:NREGS-1];
  logic [NREGS-1:0] we_dec;

  always_comb begin
    for (int i = 0; i < NREGS; i++) we_dec[i] = we_i && (waddr_i == AW'(i));
  end

  generate
    for (genvar r = 0; r < NREGS; r++) begin : gen_regs
      logic [W-1:0] q;
      if (r == 0) begin : gen_zero
        assign q = '0;
      end else begin : gen_ff
        always_ff @(posedge clk, negedge rst_n) begin
          if (!rst_n) q <= '0;
          else if (we_dec[r]) q <= wdata_i;
        end
      end
      assign mem_q[r] = gen_regs[r].q;
    end
  endgenerate

  assign rdata_a_o = mem_q[raddr_a_i];
  assign rdata_b_o = mem_q[raddr_b_i];

  always_comb begin
    alu_o = '0;
    unique case (op_i)
      ALU_ADD: alu_o = rdata_a_o + rdata_b_o;
      ALU_SUB: alu_o = rdata_a_o - rdata_b_o;
      ALU_XOR: alu_o = rdata_a_o ^ rdata_b_o;
      ALU_OR:  alu_o = rdata_a_o | rdata_b_o;
      ALU_AND: alu_o = rdata_a_o & rdata_b_o;
      ALU_SLL: alu_o = rdata_a_o << rdata_b_o[4:0];
      ALU_SRL: alu_o = rdata_a_o >> rdata_b_o[4:0];
      ALU_SRA: alu_o = $unsigned($signed(rdata_a_o) >>> rdata_b_o[4:0]);
    endcase
  end

  always_comb begin
    mux_o = '0;
    unique case (1'b1)
      sel_onehot_i[0]: mux_o = rdata_a_o;
      sel_onehot_i[1]: mux_o = rdata_b_o;
      sel_onehot_i[2]: mux_o = alu_o;
      sel_onehot_i[3]: mux_o = gen_regs[1].q;
      default: mux_o = '0;
    endcase
  end
endmodule
)v",
     true, "rst_n 0", "ALU_SRA: alu_o = $unsigned($signed(rdata_a_o) >>> rdata_b_o[4:0]);",
     "ALU_SRA: alu_o = rdata_a_o >> rdata_b_o[4:0];"},
    // A bit-serial ALU and counter: many 1-bit registers, a carry and sum taken by a
    // concatenation target, later writes of one register in a block overriding earlier ones.
    {"bit_serial", R"v(// bit-serial adder/compare unit
module serv_alu (input clk, input i_en, input i_cnt0, input i_sub, input i_rs1, input i_op_b, input [1:0] i_rd_sel, output o_cmp, output o_rd);
  reg cmp_r;
  reg add_cy_r;
  wire add_cy;
  wire result_add;
  wire rs1_sx;
  wire op_b_sx;
  wire result_eq;
  wire result_lt;
  assign op_b_sx = i_op_b ^ i_sub;
  assign {add_cy, result_add} = i_rs1 + op_b_sx + add_cy_r;
  assign result_eq = !result_add & (cmp_r | i_cnt0);
  assign result_lt = !add_cy;
  assign o_cmp = i_sub ? result_lt : result_eq;
  assign o_rd = (i_rd_sel == 2'd0) ? result_add : (i_rd_sel == 2'd1) ? (i_rs1 ^ i_op_b) : (i_rd_sel == 2'd2) ? (i_rs1 & i_op_b) : cmp_r;
  always @(posedge clk) begin
    add_cy_r <= i_sub;
    if (i_en) add_cy_r <= add_cy;
    if (i_en) cmp_r <= result_eq;
  end
endmodule

module serv_ctr (input clk, input i_rst, input i_go, output o_cnt0, output o_done, output [4:0] o_cnt);
  reg [4:0] cnt;
  reg running;
  assign o_cnt = cnt;
  assign o_cnt0 = (cnt == 5'd0) & running;
  assign o_done = (cnt == 5'd31) & running;
  always @(posedge clk) begin
    if (running) cnt <= cnt + 5'd1;
    if (o_done) running <= 1'b0;
    else if (i_go) running <= 1'b1;
    if (i_rst) begin cnt <= 5'd0; running <= 1'b0; end
  end
endmodule

module top (input clk, input i_rst, input i_go, input i_sub, input i_a, input i_b, input [1:0] i_rd_sel, output o_cmp, output o_rd, output o_done, output [31:0] o_sh);
  wire cnt0, en;
  wire [4:0] cnt;
  reg [31:0] sh;
  serv_ctr ctr (.clk(clk), .i_rst(i_rst), .i_go(i_go), .o_cnt0(cnt0), .o_done(o_done), .o_cnt(cnt));
  assign en = cnt0 | (|cnt);
  serv_alu alu (.clk(clk), .i_en(en), .i_cnt0(cnt0), .i_sub(i_sub), .i_rs1(i_a), .i_op_b(i_b), .i_rd_sel(i_rd_sel), .o_cmp(o_cmp), .o_rd(o_rd));
  always @(posedge clk) if (en) sh <= {o_rd, sh[31:1]};
  assign o_sh = sh;
endmodule
)v",
     nullptr,
     true, "i_rst 1", "assign result_lt = !add_cy;",
     "assign result_lt = add_cy;"},
    // An ALU of a small core: case (1'b1) under parallel_case and full_case with x defaults,
    // a generate if without labels choosing registered or direct compares, a 33-bit signed shift.
    {"case_one_hot_alu", R"v(module top #(parameter [0:0] TWO_CYCLE_COMPARE = 0, parameter [0:0] ENABLE_SHIFT = 1) (
  input clk, input resetn,
  input [31:0] reg_op1, input [31:0] reg_op2,
  input instr_beq, instr_bne, instr_blt, instr_bge, instr_bltu, instr_bgeu,
  input instr_add, instr_sub, instr_xor, instr_or, instr_and, instr_sll, instr_srl, instr_sra,
  input instr_slt, instr_sltu, is_compare,
  output reg [31:0] alu_out, output reg alu_out_0, output reg [31:0] alu_out_q, output reg alu_out_0_q);
  reg [31:0] alu_add_sub;
  reg [31:0] alu_shl, alu_shr;
  reg alu_eq, alu_ltu, alu_lts;
  generate if (TWO_CYCLE_COMPARE) begin
    always @(posedge clk) begin
      alu_eq <= reg_op1 == reg_op2;
      alu_lts <= $signed(reg_op1) < $signed(reg_op2);
      alu_ltu <= reg_op1 < reg_op2;
    end
  end else begin
    always @* begin
      alu_eq = reg_op1 == reg_op2;
      alu_lts = $signed(reg_op1) < $signed(reg_op2);
      alu_ltu = reg_op1 < reg_op2;
    end
  end endgenerate
  always @* begin
    alu_add_sub = instr_sub ? reg_op1 - reg_op2 : reg_op1 + reg_op2;
    alu_shl = reg_op1 << reg_op2[4:0];
    alu_shr = $signed({instr_sra ? reg_op1[31] : 1'b0, reg_op1}) >>> reg_op2[4:0];
  end
  always @* begin
    alu_out_0 = 'bx;
    (* parallel_case, full_case *)
    case (1'b1)
      instr_beq: alu_out_0 = alu_eq;
      instr_bne: alu_out_0 = !alu_eq;
      instr_bge: alu_out_0 = !alu_lts;
      instr_bgeu: alu_out_0 = !alu_ltu;
      is_compare && !instr_sltu: alu_out_0 = alu_lts;
      instr_bltu || instr_sltu: alu_out_0 = alu_ltu;
    endcase
    alu_out = 'bx;
    (* parallel_case, full_case *)
    case (1'b1)
      instr_add || instr_sub: alu_out = alu_add_sub;
      is_compare: alu_out = alu_out_0;
      instr_xor: alu_out = reg_op1 ^ reg_op2;
      instr_or: alu_out = reg_op1 | reg_op2;
      instr_and: alu_out = reg_op1 & reg_op2;
      ENABLE_SHIFT && instr_sll: alu_out = alu_shl;
      ENABLE_SHIFT && (instr_srl || instr_sra): alu_out = alu_shr;
    endcase
  end
  always @(posedge clk) begin
    alu_out_q <= alu_out;
    alu_out_0_q <= alu_out_0;
  end
endmodule
)v",
     nullptr,
     true, "", "instr_bgeu: alu_out_0 = !alu_ltu;",
     "instr_bgeu: alu_out_0 = alu_ltu;"},
    // A Python HDL's output: escaped $-names, attributes on items and inside expressions,
    // casez with ? patterns, a never-set trigger register tested in every combinational block.
    {"python_hdl_blocks", R"v(/* Generated by a Python HDL */
(* \hdl.hierarchy  = "top" *)
(* top =  1  *)
(* generator = "gen" *)
module top(clk, rst, i_data, i_valid, o_data, o_valid, o_cnt);
  reg \$auto$verilog_backend.cc:2083:dump_module$1  = 0;
  (* src = "a.py:10" *)
  wire [8:0] \$1 ;
  (* src = "a.py:11" *)
  wire [8:0] \$2 ;
  (* src = "a.py:12" *)
  wire \$3 ;
  (* src = "a.py:12" *)
  wire \$4 ;
  (* src = "a.py:13" *)
  reg [7:0] \$next\o_data ;
  reg \$next\o_valid ;
  reg [3:0] \$next\cnt ;
  (* src = "b.py:1" *)
  input clk;
  wire clk;
  (* src = "b.py:1" *)
  input rst;
  wire rst;
  (* src = "a.py:5" *)
  input [7:0] i_data;
  wire [7:0] i_data;
  input i_valid;
  wire i_valid;
  (* init = 8'h00 *)
  output [7:0] o_data;
  reg [7:0] o_data = 8'h00;
  output o_valid;
  reg o_valid = 1'h0;
  output [3:0] o_cnt;
  wire [3:0] o_cnt;
  (* src = "a.py:20" *)
  reg [3:0] cnt = 4'h0;
  assign \$2  = i_data + (* src = "a.py:10" *) 1'h1;
  assign \$1  = \$2 ;
  assign \$3  = cnt == (* src = "a.py:12" *) 4'hf;
  assign \$4  = i_valid & (* src = "a.py:12" *) ~\$3 ;
  always @(posedge clk)
    o_data <= \$next\o_data ;
  always @(posedge clk)
    o_valid <= \$next\o_valid ;
  always @(posedge clk)
    cnt <= \$next\cnt ;
  always @* begin
    if (\$auto$verilog_backend.cc:2083:dump_module$1 ) begin end
    \$next\o_data  = o_data;
    casez (i_valid)
      1'h1:
          \$next\o_data  = \$1 [7:0];
    endcase
    casez (rst)
      1'h1:
          \$next\o_data  = 8'h00;
    endcase
  end
  always @* begin
    if (\$auto$verilog_backend.cc:2083:dump_module$1 ) begin end
    \$next\o_valid  = \$4 ;
    casez (rst)
      1'h1:
          \$next\o_valid  = 1'h0;
    endcase
  end
  always @* begin
    if (\$auto$verilog_backend.cc:2083:dump_module$1 ) begin end
    \$next\cnt  = cnt;
    (* full_case = 32'd1 *)
    casez ({ \$3 , i_valid })
      2'b?1:
          \$next\cnt  = cnt + 4'h1;
      2'b1?:
          \$next\cnt  = 4'h0;
      default: ;
    endcase
    casez (rst)
      1'h1:
          \$next\cnt  = 4'h0;
    endcase
  end
  assign o_cnt = cnt;
endmodule
)v",
     nullptr,
     true, "rst 1", "assign \\$2  = i_data + (* src = \"a.py:10\" *) 1'h1;",
     "assign \\$2  = i_data + (* src = \"a.py:10\" *) 2'h2;"},
    // A Bluespec-style two-entry FIFO primitive and its wrapper: reset and delay macros,
    // RDY_/EN_ ports, $-named wires, initial values outside BSV_NO_INITIAL_BLOCKS, checks under
    // translate_off.
    {"bluespec_fifo", R"v(`ifdef BSV_ASSIGNMENT_DELAY
`else
 `define BSV_ASSIGNMENT_DELAY
`endif
`ifdef BSV_POSITIVE_RESET
  `define BSV_RESET_VALUE 1'b1
  `define BSV_RESET_EDGE posedge
`else
  `define BSV_RESET_VALUE 1'b0
  `define BSV_RESET_EDGE negedge
`endif
module FIFO2(CLK, RST, D_IN, ENQ, FULL_N, D_OUT, DEQ, EMPTY_N, CLR);
   parameter width = 1;
   parameter guarded = 1'b1;
   input                  CLK;
   input                  RST;
   input [width - 1 : 0]  D_IN;
   input                  ENQ;
   input                  DEQ;
   input                  CLR;
   output                 FULL_N;
   output                 EMPTY_N;
   output [width - 1 : 0] D_OUT;
   reg                    full_reg;
   reg                    empty_reg;
   reg [width - 1 : 0]    data0_reg;
   reg [width - 1 : 0]    data1_reg;
   assign                 FULL_N = full_reg;
   assign                 EMPTY_N = empty_reg;
   assign                 D_OUT = data0_reg;
   wire                   d0di = (ENQ && ! empty_reg) || (ENQ && DEQ && full_reg);
   wire                   d0d1 = DEQ && ! full_reg;
   wire                   d0h = ((! DEQ) && (! ENQ)) || (! DEQ && empty_reg) || (! ENQ &&full_reg);
   wire                   d1di = ENQ & empty_reg;
`ifdef BSV_NO_INITIAL_BLOCKS
`else
   initial
     begin
        data0_reg   = {((width + 1)/2) {2'b10}};
        data1_reg  = {((width + 1)/2) {2'b10}};
        empty_reg = 1'b0;
        full_reg  = 1'b1;
     end
`endif
   always@(posedge CLK)
     begin
        if (RST == `BSV_RESET_VALUE)
          begin
             empty_reg <= `BSV_ASSIGNMENT_DELAY 1'b0;
             full_reg  <= `BSV_ASSIGNMENT_DELAY 1'b1;
          end
        else
          begin
             if (CLR)
               begin
                  empty_reg <= `BSV_ASSIGNMENT_DELAY 1'b0;
                  full_reg  <= `BSV_ASSIGNMENT_DELAY 1'b1;
               end
             else if (ENQ && ! DEQ)
               begin
                  empty_reg <= `BSV_ASSIGNMENT_DELAY 1'b1;
                  full_reg  <= `BSV_ASSIGNMENT_DELAY ! empty_reg;
               end
             else if (DEQ && ! ENQ)
               begin
                  full_reg  <= `BSV_ASSIGNMENT_DELAY 1'b1;
                  empty_reg <= `BSV_ASSIGNMENT_DELAY ! full_reg;
               end
          end
     end
   always@(posedge CLK)
     begin
        data0_reg  <= `BSV_ASSIGNMENT_DELAY
                      {width{d0di}} & D_IN | {width{d0d1}} & data1_reg | {width{d0h}} & data0_reg;
        data1_reg <= `BSV_ASSIGNMENT_DELAY
                     d1di ? D_IN : data1_reg;
     end
   // synopsys translate_off
   always@(posedge CLK)
     begin: error_checks
        reg deqerror, enqerror;
        deqerror = 0;
        enqerror = 0;
        if (RST == ! `BSV_RESET_VALUE)
          begin
             if (! empty_reg && DEQ)
               begin
                  deqerror = 1;
                  $display("Warning: FIFO2: %m -- Dequeuing from empty fifo");
               end
             if (! full_reg && ENQ && (!DEQ || guarded))
               begin
                  enqerror = 1;
                  $display("Warning: FIFO2: %m -- Enqueuing to a full fifo");
               end
          end
     end
   // synopsys translate_on
endmodule

module top(CLK, RST_N, EN_enq, enq_x, RDY_enq, EN_deq, first, RDY_first, RDY_deq);
  input CLK, RST_N, EN_enq, EN_deq;
  input [7:0] enq_x;
  output RDY_enq, RDY_first, RDY_deq;
  output [7:0] first;
  wire [7:0] q$D_IN, q$D_OUT;
  wire q$CLR, q$DEQ, q$EMPTY_N, q$ENQ, q$FULL_N;
  FIFO2 #(.width(32'd8), .guarded(1'd1)) q(.RST(RST_N), .CLK(CLK), .D_IN(q$D_IN), .ENQ(q$ENQ), .DEQ(q$DEQ), .CLR(q$CLR), .D_OUT(q$D_OUT), .FULL_N(q$FULL_N), .EMPTY_N(q$EMPTY_N));
  assign q$D_IN = enq_x + 8'd1 ;
  assign q$ENQ = EN_enq && q$FULL_N ;
  assign q$DEQ = EN_deq && q$EMPTY_N ;
  assign q$CLR = 1'b0 ;
  assign RDY_enq = q$FULL_N ;
  assign RDY_first = q$EMPTY_N ;
  assign RDY_deq = q$EMPTY_N ;
  assign first = q$D_OUT ;
endmodule
)v",
     nullptr,
     true, "RST_N 0", "d1di ? D_IN : data1_reg;",
     "d1di ? data1_reg : D_IN;"},
    // An AXI-stream skid buffer feeding a FIFO with $clog2 depth and wrap-bit pointers.
    {"axis_skid_fifo", R"v(module skid_buffer #(parameter int unsigned DW = 8) (
  input  logic clk_i, rst_ni,
  input  logic [DW-1:0] s_tdata, input logic s_tvalid, output logic s_tready, input logic s_tlast,
  output logic [DW-1:0] m_tdata, output logic m_tvalid, input logic m_tready, output logic m_tlast);
  logic [DW:0] buf_q, out_q;
  logic buf_valid_q, out_valid_q;
  assign s_tready = !buf_valid_q;
  assign m_tvalid = out_valid_q;
  assign {m_tlast, m_tdata} = out_q;
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      buf_valid_q <= 1'b0; out_valid_q <= 1'b0; buf_q <= '0; out_q <= '0;
    end else begin
      if (m_tready || !out_valid_q) begin
        if (buf_valid_q) begin
          out_q <= buf_q; out_valid_q <= 1'b1; buf_valid_q <= 1'b0;
        end else begin
          out_q <= {s_tlast, s_tdata}; out_valid_q <= s_tvalid;
        end
      end else if (s_tvalid && s_tready) begin
        buf_q <= {s_tlast, s_tdata}; buf_valid_q <= 1'b1;
      end
    end
  end
endmodule

module axis_fifo #(parameter int unsigned DW = 8, parameter int unsigned DEPTH = 4) (
  input logic clk_i, rst_ni,
  input logic [DW-1:0] s_tdata, input logic s_tvalid, output logic s_tready,
  output logic [DW-1:0] m_tdata, output logic m_tvalid, input logic m_tready,
  output logic [$clog2(DEPTH):0] level);
  localparam int unsigned AW = $clog2(DEPTH);
  logic [DW-1:0] mem [DEPTH];
  logic [AW:0] wptr, rptr;
  wire full = (wptr[AW] != rptr[AW]) && (wptr[AW-1:0] == rptr[AW-1:0]);
  wire empty = wptr == rptr;
  assign s_tready = !full;
  assign m_tvalid = !empty;
  assign m_tdata = mem[rptr[AW-1:0]];
  assign level = wptr - rptr;
  always_ff @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) begin wptr <= '0; rptr <= '0; end
    else begin
      if (s_tvalid && s_tready) wptr <= wptr + 1'b1;
      if (m_tvalid && m_tready) rptr <= rptr + 1'b1;
    end
  always_ff @(posedge clk_i)
    if (s_tvalid && s_tready) mem[wptr[AW-1:0]] <= s_tdata;
endmodule

module top #(parameter int unsigned DW = 6, parameter int unsigned DEPTH = 4) (
  input logic clk, rst_n,
  input logic [DW-1:0] in_data, input logic in_valid, output logic in_ready, input logic in_last,
  output logic [DW-1:0] out_data, output logic out_valid, input logic out_ready, output logic out_last,
  output logic [$clog2(DEPTH):0] level);
  logic [DW-1:0] d1; logic v1, r1, l1;
  skid_buffer #(.DW(DW)) u_skid (.clk_i(clk), .rst_ni(rst_n), .s_tdata(in_data), .s_tvalid(in_valid), .s_tready(in_ready), .s_tlast(in_last),
    .m_tdata(d1), .m_tvalid(v1), .m_tready(r1), .m_tlast(l1));
  axis_fifo #(.DW(DW), .DEPTH(DEPTH)) u_fifo (.clk_i(clk), .rst_ni(rst_n), .s_tdata(d1 ^ {DW{l1}}), .s_tvalid(v1), .s_tready(r1),
    .m_tdata(out_data), .m_tvalid(out_valid), .m_tready(out_ready), .level(level));
  assign out_last = out_data[0];
endmodule
)v",
     nullptr,
     true, "rst_n 0", "assign out_last = out_data[0];",
     "assign out_last = out_data[1];"},
    // Clock-domain synchronisers: ASYNC_REG flops with a parameterised reset value, a toggle pulse
    // synchroniser, a Gray-coded counter crossing, positional parameter and port lists.
    {"cdc_sync", R"v(module sync2 #(parameter WIDTH = 1, parameter [WIDTH-1:0] RESET_VAL = {WIDTH{1'b0}}) (input clk, input rst_n, input [WIDTH-1:0] d, output [WIDTH-1:0] q);
  (* ASYNC_REG = "TRUE" *) reg [WIDTH-1:0] s1;
  (* ASYNC_REG = "TRUE" *) reg [WIDTH-1:0] s2;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) {s2, s1} <= {RESET_VAL, RESET_VAL};
    else {s2, s1} <= {s1, d};
  assign q = s2;
endmodule

module pulse_sync (input clk_a, input clk_b, input rst_n, input pulse_a, output pulse_b);
  reg toggle_a;
  wire toggle_b;
  reg toggle_b_d;
  always @(posedge clk_a or negedge rst_n)
    if (!rst_n) toggle_a <= 1'b0; else toggle_a <= toggle_a ^ pulse_a;
  sync2 u_s (.clk(clk_b), .rst_n(rst_n), .d(toggle_a), .q(toggle_b));
  always @(posedge clk_b or negedge rst_n)
    if (!rst_n) toggle_b_d <= 1'b0; else toggle_b_d <= toggle_b;
  assign pulse_b = toggle_b ^ toggle_b_d;
endmodule

module top (input clk, input rst_n, input p, input [3:0] bus, output pb, output [3:0] bus_s, output [2:0] gray_s);
  pulse_sync u_p (.clk_a(clk), .clk_b(clk), .rst_n(rst_n), .pulse_a(p), .pulse_b(pb));
  sync2 #(.WIDTH(4), .RESET_VAL(4'b1010)) u_b (.clk(clk), .rst_n(rst_n), .d(bus), .q(bus_s));
  reg [2:0] bin;
  always @(posedge clk or negedge rst_n) if (!rst_n) bin <= 3'd0; else bin <= bin + 3'd1;
  sync2 #(3) u_g (clk, rst_n, bin ^ (bin >> 1), gray_s);
endmodule
)v",
     nullptr,
     true, "rst_n 0", "sync2 #(.WIDTH(4), .RESET_VAL(4'b1010))",
     "sync2 #(.WIDTH(4), .RESET_VAL(4'b1011))"},
    // Package functions returning structs, a type parameter, an int unsigned localparam loop, inside
    // with ranges, a bit reversal by streaming, $bits of the type parameter.
    {"pkg_struct_functions", R"v(package math_pkg;
  typedef struct packed {
    logic [7:0] q;
    logic [7:0] r;
    logic       div0;
  } divres_t;
  typedef struct packed {
    logic sign;
    logic [6:0] mag;
  } sm_t;
  function automatic divres_t divmod(input logic [7:0] a, input logic [7:0] b);
    divres_t res;
    res = '{default: '0};
    if (b == 8'd0) begin
      res.div0 = 1'b1;
      res.q = '1;
      res.r = a;
    end else begin
      res.q = a / b;
      res.r = a % b;
    end
    return res;
  endfunction
  function automatic sm_t to_sm(input logic signed [7:0] x);
    to_sm.sign = x[7];
    to_sm.mag = x[7] ? 7'(-x) : x[6:0];
  endfunction
  localparam int unsigned LANES = 3;
endpackage

module top import math_pkg::*; #(parameter type T = logic [7:0]) (
  input T a, input T b, input logic signed [7:0] s,
  output divres_t dr, output sm_t sm, output logic [LANES*8-1:0] lanes, output logic big, output logic [7:0] rev, output int unsigned nbits);
  assign dr = divmod(a, b);
  assign sm = to_sm(s);
  always_comb begin
    for (int unsigned i = 0; i < LANES; i++) lanes[i*8 +: 8] = a + T'(i);
  end
  assign big = a inside {8'd1, 8'd2, [8'd100:8'd120]} || (b inside {[8'hF0:8'hFF]});
  assign rev = {<<{a}};
  assign nbits = $bits(T);
endmodule
)v",
     R"v(module top (input [7:0] a, input [7:0] b, input signed [7:0] s, output [16:0] dr, output [7:0] sm, output reg [23:0] lanes, output big, output [7:0] rev, output [31:0] nbits);
  assign dr = (b == 0) ? {8'hff, a, 1'b1} : {a / b, a % b, 1'b0};
  wire [7:0] neg = -s;
  assign sm = {s[7], s[7] ? neg[6:0] : s[6:0]};
  always @* begin lanes[7:0] = a; lanes[15:8] = a + 1; lanes[23:16] = a + 2; end
  assign big = a == 1 || a == 2 || (a >= 100 && a <= 120) || (b >= 8'hf0);
  genvar i;
  for (i = 0; i < 8; i = i + 1) begin : g assign rev[i] = a[7-i]; end
  assign nbits = 8;
endmodule
)v",
     false, "", "(a >= 100 && a <= 120)",
     "(a >= 100 && a < 120)"},
    // A configuration register of nested packed structs reset from a localparam built by a default
    // pattern, written member by member, compared by inside over member ranges in a generate.
    {"nested_struct_defaults", R"v(package cfg_pkg;
  typedef struct packed { logic [3:0] lo; logic [3:0] hi; } range_t;
  typedef struct packed { logic en; range_t r; logic [1:0] mode; } chan_cfg_t;
  typedef struct packed { chan_cfg_t [1:0] ch; logic [2:0] prio; } cfg_t;
  localparam cfg_t CFG_RESET = '{ch: '{default: chan_cfg_t'{en: 1'b1, r: '{lo: 4'h2, hi: 4'hC}, mode: 2'b01}}, prio: 3'd5};
endpackage

module top import cfg_pkg::*; (input logic clk, input logic rst_n, input logic we, input logic [1:0] sel, input logic [3:0] v, output cfg_t cfg, output logic [1:0] hit, input logic [3:0] probe);
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) cfg <= CFG_RESET;
    else if (we) begin
      case (sel)
        2'd0: cfg.ch[0].r.lo <= v;
        2'd1: cfg.ch[0].r.hi <= v;
        2'd2: cfg.ch[1] <= '{default: '0};
        default: cfg.prio <= v[2:0];
      endcase
    end
  end
  for (genvar c = 0; c < 2; c++) begin : g_hit
    assign hit[c] = cfg.ch[c].en && probe inside {[cfg.ch[c].r.lo:cfg.ch[c].r.hi]};
  end
endmodule
)v",
     R"v(module top (input clk, input rst_n, input we, input [1:0] sel, input [3:0] v, output reg [24:0] cfg, output [1:0] hit, input [3:0] probe);
  // layout: ch[1] [25:15], ch[0] [14:4]... each ch: en(1) hi(4) lo(4)?? 
  // chan: en [10], r [9:2] (lo [9:6], hi [5:2]), mode [1:0]
  always @(posedge clk or negedge rst_n) begin
    if (!rst_n) cfg <= {1'b1, 4'h2, 4'hC, 2'b01, 1'b1, 4'h2, 4'hC, 2'b01, 3'd5};
    else if (we) begin
      case (sel)
        2'd0: cfg[12:9] <= v;
        2'd1: cfg[8:5] <= v;
        2'd2: cfg[24:14] <= 0;
        default: cfg[2:0] <= v[2:0];
      endcase
    end
  end
  assign hit[0] = cfg[13] && probe >= cfg[12:9] && probe <= cfg[8:5];
  assign hit[1] = cfg[24] && probe >= cfg[23:20] && probe <= cfg[19:16];
endmodule
)v",
     true, "rst_n 0", "probe <= cfg[8:5]",
     "probe < cfg[8:5]"},
    // Register macros with default arguments (clock and reset), a type parameter FIFO held as a packed
    // array of the type, next-state logic in always_comb.
    {"register_macros", R"v(`ifndef COMMON_CELLS_REGISTERS_SVH_
`define COMMON_CELLS_REGISTERS_SVH_
`define FF(__q, __d, __reset_value, __clk = `REG_DFLT_CLK, __arst_n = `REG_DFLT_RST) \
  always_ff @(posedge (__clk) or negedge (__arst_n)) begin \
    if (!__arst_n) begin                                   \
      __q <= (__reset_value);                              \
    end else begin                                         \
      __q <= (__d);                                        \
    end                                                    \
  end
`define FFL(__q, __d, __load, __reset_value, __clk = `REG_DFLT_CLK, __arst_n = `REG_DFLT_RST) \
  always_ff @(posedge (__clk) or negedge (__arst_n)) begin \
    if (!__arst_n) begin                                   \
      __q <= (__reset_value);                              \
    end else if (__load) begin                             \
      __q <= (__d);                                        \
    end                                                    \
  end
`define FFNR(__q, __d, __clk = `REG_DFLT_CLK) \
  always_ff @(posedge (__clk)) begin \
    __q <= (__d);                  \
  end
`endif
`define REG_DFLT_CLK clk_i
`define REG_DFLT_RST rst_ni

module top #(parameter int unsigned Depth = 4, parameter type dtype_t = logic [5:0]) (
  input logic clk_i, input logic rst_ni, input logic push_i, input dtype_t data_i,
  input logic pop_i, output dtype_t data_o, output logic [$clog2(Depth):0] usage_o, output logic [3:0] cnt_o);
  localparam int unsigned AddrW = (Depth > 1) ? $clog2(Depth) : 1;
  dtype_t [Depth-1:0] mem_d, mem_q;
  logic [AddrW-1:0] wr_d, wr_q, rd_d, rd_q;
  logic [$clog2(Depth):0] cnt_d, cnt_q;
  logic [3:0] c4_q;
  always_comb begin
    mem_d = mem_q; wr_d = wr_q; rd_d = rd_q; cnt_d = cnt_q;
    if (push_i && cnt_q != Depth) begin
      mem_d[wr_q] = data_i;
      wr_d = (wr_q == AddrW'(Depth - 1)) ? '0 : wr_q + 1'b1;
      cnt_d = cnt_d + 1'b1;
    end
    if (pop_i && cnt_q != 0) begin
      rd_d = (rd_q == AddrW'(Depth - 1)) ? '0 : rd_q + 1'b1;
      cnt_d = cnt_d - 1'b1;
    end
  end
  `FF(wr_q, wr_d, '0)
  `FF(rd_q, rd_d, '0)
  `FF(cnt_q, cnt_d, '0, clk_i, rst_ni)
  `FFNR(mem_q, mem_d)
  `FFL(c4_q, c4_q + 4'd3, push_i, 4'hA)
  assign data_o = mem_q[rd_q];
  assign usage_o = cnt_q;
  assign cnt_o = c4_q;
endmodule
)v",
     R"v(module top (input clk_i, input rst_ni, input push_i, input [5:0] data_i, input pop_i, output [5:0] data_o, output [2:0] usage_o, output [3:0] cnt_o);
  reg [5:0] mem [0:3];
  reg [1:0] wr_q, rd_q; reg [2:0] cnt_q; reg [3:0] c4_q;
  wire do_push = push_i && cnt_q != 4;
  wire do_pop = pop_i && cnt_q != 0;
  always @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) begin wr_q <= 0; rd_q <= 0; cnt_q <= 0; c4_q <= 4'hA; end
    else begin
      if (do_push) wr_q <= wr_q + 1;
      if (do_pop) rd_q <= rd_q + 1;
      cnt_q <= cnt_q + do_push - do_pop;
      if (push_i) c4_q <= c4_q + 3;
    end
  always @(posedge clk_i) if (do_push) mem[wr_q] <= data_i;
  assign data_o = mem[rd_q];
  assign usage_o = cnt_q;
  assign cnt_o = c4_q;
endmodule
)v",
     true, "rst_ni 0", "if (push_i) c4_q <= c4_q + 3;",
     "if (push_i) c4_q <= c4_q + 2;"},
    // Comparators mixing $signed and $unsigned, int' casts, arithmetic shifts of signed operands.
    {"signed_compares", R"v(module top #(parameter int W = 8) (
  input logic [W-1:0] a, input logic [W-1:0] b, input logic signed [W-1:0] sa, input logic [2:0] sh,
  output logic lt_s, output logic lt_u, output logic lt_mix, output logic ge_mix2,
  output logic [W-1:0] asr, output logic [W-1:0] lsr, output logic signed [W+1:0] wide,
  output int ia, output logic [W-1:0] clip, output logic [3:0] cmpv);
  assign lt_s = $signed(a) < $signed(b);
  assign lt_u = $unsigned(sa) < b;
  assign lt_mix = sa < $signed({1'b0, b});
  assign ge_mix2 = $signed(a) >= sa;
  assign asr = $signed(a) >>> sh;
  assign lsr = sa >> sh;
  assign wide = sa + $signed(b[W-1:1]) - 2'sd1;
  assign ia = int'(sa) * 3 + int'(a);
  always_comb begin
    if (int'(sa) > 50) clip = 8'd50;
    else if (int'(sa) < -50) clip = 8'hCE;
    else clip = sa;
  end
  assign cmpv = {sa > -8'sd3, $signed(a[3:0]) == -4'sd1, a > 8'sd100, $signed(sh) < 0};
endmodule
)v",
     R"v(module top (input [7:0] a, input [7:0] b, input signed [7:0] sa, input [2:0] sh,
  output lt_s, output lt_u, output lt_mix, output ge_mix2, output [7:0] asr, output [7:0] lsr, output signed [9:0] wide,
  output [31:0] ia, output reg [7:0] clip, output [3:0] cmpv);
  wire signed [7:0] as_ = a; wire signed [7:0] bs_ = b;
  assign lt_s = as_ < bs_;
  assign lt_u = {1'b0, sa} < {1'b0, b};
  wire signed [8:0] b9 = {1'b0, b};
  assign lt_mix = sa < b9;
  assign ge_mix2 = as_ >= sa;
  assign asr = as_ >>> sh;
  assign lsr = sa >> sh;
  wire signed [6:0] bh = b[7:1];
  assign wide = sa + bh - 2'sd1;
  wire signed [31:0] sa32 = sa;
  assign ia = sa32 * 3 + {24'd0, a};
  always @* begin
    if (sa32 > 50) clip = 8'd50;
    else if (sa32 < -50) clip = 8'hCE;
    else clip = sa;
  end
  wire signed [3:0] a4 = a[3:0];
  wire signed [2:0] shs = sh;
  assign cmpv = {sa > -8'sd3, a4 == -4'sd1, a > 8'd100, shs < 0};
endmodule
)v",
     false, "", "assign lt_mix = sa < b9;",
     "assign lt_mix = sa <= b9;"},
    // A pipeline of generate stages, each named block reading its predecessor's registers by name.
    {"gen_pipeline", R"v(module cg_cell (input logic clk_i, input logic en_i, input logic test_en_i, output logic clk_o);
  logic clk_en;
  always_latch begin
    if (clk_i == 1'b0) clk_en <= en_i | test_en_i;
  end
  assign clk_o = clk_i & clk_en;
endmodule

module top #(parameter int unsigned STAGES = 3, parameter int unsigned W = 5) (
  input logic clk_i, rst_ni, input logic valid_i, input logic [W-1:0] data_i,
  output logic valid_o, output logic [W-1:0] data_o, output logic [STAGES-1:0] valids, output logic [W-1:0] mid);
  for (genvar s = 0; s < STAGES; s++) begin : gen_stage
    logic v_q;
    logic [W-1:0] d_q;
    logic v_in;
    logic [W-1:0] d_in;
    if (s == 0) begin : gen_first
      assign v_in = valid_i;
      assign d_in = data_i;
    end else begin : gen_next
      assign v_in = gen_stage[s-1].v_q;
      assign d_in = gen_stage[s-1].d_q + W'(s);
    end
    always_ff @(posedge clk_i, negedge rst_ni) begin
      if (!rst_ni) begin
        v_q <= 1'b0;
        d_q <= '0;
      end else begin
        v_q <= v_in;
        if (v_in) d_q <= d_in;
      end
    end
    assign valids[s] = v_q;
  end
  assign valid_o = gen_stage[STAGES-1].v_q;
  assign data_o = gen_stage[STAGES-1].d_q;
  assign mid = gen_stage[STAGES/2].d_in;
endmodule
)v",
     R"v(module top (input clk_i, input rst_ni, input valid_i, input [4:0] data_i, output valid_o, output [4:0] data_o, output [2:0] valids, output [4:0] mid);
  reg [2:0] v; reg [4:0] d0, d1, d2;
  always @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) begin v <= 0; d0 <= 0; d1 <= 0; d2 <= 0; end
    else begin
      v <= {v[1:0], valid_i};
      if (valid_i) d0 <= data_i;
      if (v[0]) d1 <= d0 + 1;
      if (v[1]) d2 <= d1 + 2;
    end
  assign valid_o = v[2]; assign data_o = d2; assign valids = v; assign mid = d0 + 1;
endmodule
)v",
     true, "rst_ni 0", "if (v[1]) d2 <= d1 + 2;",
     "if (v[1]) d2 <= d1 + 1;"},
    // case inside with ranges and wildcards, streaming by slices, a function argument default,
    // a two-dimensional unpacked memory, unique if, byte and shortint casts in a struct.
    {"sv_idioms", R"v(typedef logic [3:0] nib_t;
typedef struct packed { byte b; shortint s; bit [2:0] t; } mix_t;
module top (input logic clk, input logic [15:0] x, input logic [1:0] i, input logic [1:0] j, input logic [7:0] d, input logic we,
  output logic [15:0] bswap, output logic [15:0] nswap, output logic [2:0] cls, output nib_t [3:0] nibs, output logic [7:0] rd,
  output mix_t mx, output logic [7:0] f1, output logic [7:0] f2, output logic [1:0] ui);
  logic [7:0] m [2][4];
  function automatic logic [7:0] addk(input logic [7:0] v, input logic [7:0] k = 8'd7);
    return v + k;
  endfunction
  assign bswap = {<<8{x}};
  assign nswap = {<<4{x}};
  always_comb begin
    case (x[7:0]) inside
      [8'd0:8'd9]: cls = 3'd1;
      8'd10, 8'd20, 8'd30: cls = 3'd2;
      8'b1???_????: cls = 3'd3;
      default: cls = 3'd0;
    endcase
  end
  assign nibs = x;
  always_ff @(posedge clk) if (we) m[i[0]][j] <= d;
  assign rd = m[j[0]][i];
  always_comb begin
    mx = '0;
    mx.b = byte'(x[7:0]);
    mx.s = shortint'(x) >>> 2;
    mx.t = 3'(x[15:13]);
  end
  assign f1 = addk(d);
  assign f2 = addk(d, x[7:0]);
  always_comb begin
    unique if (i == 2'd0) ui = 2'd3;
    else if (i == 2'd1) ui = j;
    else ui = ~j;
  end
endmodule
)v",
     R"v(module top (input clk, input [15:0] x, input [1:0] i, input [1:0] j, input [7:0] d, input we,
  output [15:0] bswap, output [15:0] nswap, output reg [2:0] cls, output [15:0] nibs, output [7:0] rd,
  output [26:0] mx, output [7:0] f1, output [7:0] f2, output reg [1:0] ui);
  reg [7:0] m [0:7];
  assign bswap = {x[7:0], x[15:8]};
  assign nswap = {x[3:0], x[7:4], x[11:8], x[15:12]};
  always @* begin
    if (x[7:0] <= 9) cls = 1;
    else if (x[7:0] == 10 || x[7:0] == 20 || x[7:0] == 30) cls = 2;
    else if (x[7]) cls = 3;
    else cls = 0;
  end
  assign nibs = x;
  always @(posedge clk) if (we) m[{i[0], j}] <= d;
  assign rd = m[{j[0], i}];
  wire signed [15:0] xs = x;
  wire signed [15:0] sh = xs >>> 2;
  assign mx = {x[7:0], sh, x[15:13]};
  assign f1 = d + 7;
  assign f2 = d + x[7:0];
  always @* begin
    if (i == 0) ui = 3; else if (i == 1) ui = j; else ui = ~j;
  end
endmodule
)v",
     true, "", "assign nswap = {x[3:0], x[7:4], x[11:8], x[15:12]};",
     "assign nswap = {x[7:4], x[3:0], x[11:8], x[15:12]};"},
    // Cells with type parameters and typed reset values: a struct, an enum and a vector each
    // through one register cell, a mux over a packed array of structs, $size/$left/$right.
    {"type_param_cells", R"v(package tp_pkg;
  typedef struct packed { logic [3:0] id; logic [7:0] data; } pkt_t;
  typedef enum logic [1:0] {RED, GREEN, BLUE} color_e;
endpackage

module reg_stage #(parameter type T = logic [7:0], parameter T RESET = T'(0)) (input logic clk, input logic rst_n, input logic en, input T d, output T q);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) q <= RESET;
    else if (en) q <= d;
endmodule

module pick #(parameter type T = logic, parameter int N = 2) (input T [N-1:0] in, input logic [$clog2(N)-1:0] sel, output T out);
  assign out = in[sel];
endmodule

module top import tp_pkg::*; (input logic clk, rst_n, en, input pkt_t p, input color_e c, input logic [1:0] sel, input logic [2:0] w,
  output pkt_t pq, output color_e cq, output logic [2:0] wq, output pkt_t picked, output logic [7:0] sizes);
  reg_stage #(.T(pkt_t), .RESET('{id: 4'hF, data: 8'h5A})) u_p (.clk, .rst_n, .en, .d(p), .q(pq));
  reg_stage #(.T(color_e), .RESET(BLUE)) u_c (.clk, .rst_n, .en, .d(c), .q(cq));
  reg_stage #(.T(logic [2:0])) u_w (.clk, .rst_n, .en(1'b1), .d(w), .q(wq));
  pkt_t [3:0] arr;
  always_comb foreach (arr[k]) arr[k] = '{id: 4'(k), data: p.data + 8'(k)};
  pick #(.T(pkt_t), .N(4)) u_pick (.in(arr), .sel(sel), .out(picked));
  assign sizes = {4'($bits(pkt_t)), 2'($size(arr)), 2'($left(arr) - $right(arr))};
endmodule
)v",
     R"v(module top (input clk, input rst_n, input en, input [11:0] p, input [1:0] c, input [1:0] sel, input [2:0] w,
  output reg [11:0] pq, output reg [1:0] cq, output reg [2:0] wq, output [11:0] picked, output [7:0] sizes);
  always @(posedge clk or negedge rst_n) if (!rst_n) pq <= 12'hF5A; else if (en) pq <= p;
  always @(posedge clk or negedge rst_n) if (!rst_n) cq <= 2'd2; else if (en) cq <= c;
  always @(posedge clk or negedge rst_n) if (!rst_n) wq <= 0; else wq <= w;
  assign picked = {2'b00, sel, p[7:0] + {6'd0, sel}};
  assign sizes = {4'd12, 2'd0, 2'd3};
endmodule
)v",
     true, "rst_n 0", "12'hF5A",
     "12'hF5B"},
    // Compilation-unit typedef, localparam and function; a package importing and exporting another,
    // a packed union over a struct, a struct compared with a localparam.
    {"unit_scope_pkgs", R"v(typedef enum logic [1:0] {MODE_OFF, MODE_ON, MODE_AUTO} mode_e;
localparam int unsigned UW = 6;
function automatic logic [UW-1:0] sat_inc(input logic [UW-1:0] v);
  return (v == '1) ? v : v + 1'b1;
endfunction

package base_pkg;
  typedef struct packed { logic valid; logic [3:0] tag; } hdr_t;
  localparam hdr_t HDR_NONE = '{valid: 1'b0, tag: 4'h0};
endpackage

package ext_pkg;
  import base_pkg::*;
  typedef struct packed { hdr_t hdr; logic [7:0] payload; } msg_t;
  typedef union packed { msg_t m; logic [12:0] raw; } msg_u;
  function automatic msg_t mk(input logic [3:0] tag, input logic [7:0] pl);
    mk.hdr = '{valid: 1'b1, tag: tag};
    mk.payload = pl;
  endfunction
  export base_pkg::*;
endpackage

module leaf import base_pkg::*, ext_pkg::*; (input msg_t m, output hdr_t h, output logic same);
  assign h = m.hdr;
  assign same = (m.hdr == HDR_NONE);
endmodule

module top import ext_pkg::*; (input logic clk, input logic rst_n, input mode_e mode, input logic [3:0] tag, input logic [7:0] pl,
  output base_pkg::hdr_t h, output logic same, output logic [UW-1:0] cnt, output logic [12:0] raw, output logic on);
  msg_u u;
  assign u.m = (mode == MODE_OFF) ? msg_t'('0) : mk(tag, pl);
  assign raw = u.raw;
  leaf u_leaf (.m(u.m), .h, .same);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) cnt <= '0;
    else if (mode != MODE_OFF) cnt <= sat_inc(cnt);
  assign on = mode inside {MODE_ON, MODE_AUTO};
endmodule
)v",
     R"v(module top (input clk, input rst_n, input [1:0] mode, input [3:0] tag, input [7:0] pl, output [4:0] h, output same, output reg [5:0] cnt, output [12:0] raw, output on);
  assign raw = (mode == 0) ? 13'd0 : {1'b1, tag, pl};
  assign h = raw[12:8];
  assign same = h == 0;
  always @(posedge clk or negedge rst_n) if (!rst_n) cnt <= 0; else if (mode != 0) cnt <= (cnt == 6'h3f) ? cnt : cnt + 1;
  assign on = mode == 1 || mode == 2;
endmodule
)v",
     true, "rst_n 0", "else if (mode != 0) cnt <=",
     "else if (mode == 1) cnt <="},
    // A Python HDL's memory: initial words written one by one, a registered and a direct read.
    {"python_hdl_memory", R"v(/* Generated by a Python HDL backend */
(* generator = "Python HDL" *)
module top(rst, clk, w_addr, w_data, w_en, r_addr, r_data, r_addr2, r_data2);
  reg \$auto$verilog_backend.cc:2255:dump_module$2  = 0;
  (* src = "mem.py:30" *)
  input [2:0] r_addr;
  wire [2:0] r_addr;
  (* src = "mem.py:31" *)
  output [7:0] r_data;
  reg [7:0] r_data;
  input [2:0] r_addr2;
  output [7:0] r_data2;
  (* src = "mem.py:5" *)
  input [2:0] w_addr;
  input [7:0] w_data;
  input w_en;
  input clk;
  input rst;
  (* src = "mem.py:10" *)
  reg [7:0] mem [7:0];
  initial begin
    mem[0] = 8'h01;
    mem[1] = 8'h02;
    mem[2] = 8'h04;
    mem[3] = 8'h08;
    mem[4] = 8'h10;
    mem[5] = 8'h20;
    mem[6] = 8'h40;
    mem[7] = 8'h80;
  end
  always @(posedge clk) begin
    if (w_en)
      mem[w_addr] <= w_data;
  end
  reg [7:0] _0_;
  always @(posedge clk) begin
    _0_ <= mem[r_addr];
  end
  always @* begin
    if (\$auto$verilog_backend.cc:2255:dump_module$2 ) begin end
    r_data = _0_;
  end
  assign r_data2 = mem[r_addr2];
endmodule
)v",
     nullptr,
     true, "", "mem[3] = 8'h08;",
     "mem[3] = 8'h09;"},
    // Members of a packed array of structs written through variable indices under an asynchronous
    // reset, a register of that block left out of the reset, a variable part-select of a packed
    // 2-D element past its end, a shift of an unpacked array by a loop, a void function with outputs.
    {"struct_array_members", R"v(typedef struct packed { logic valid; logic [2:0] tag; logic [3:0] data; } ent_t;
module top (input logic clk, input logic rst_n, input logic [1:0] idx, input logic [1:0] j, input logic [3:0] d, input logic we, input logic clr,
  output ent_t [3:0] ents, output logic [3:0][7:0] arr, output logic [3:0] nr, output logic [3:0] sh [0:3], output logic [3:0] o1, output logic o2);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      ents <= '0;
    end else begin
      if (we) begin
        ents[idx].valid <= 1'b1;
        ents[idx].data <= d;
        ents[idx].tag <= {1'b0, j};
      end
      if (clr) ents[j].valid <= 1'b0;
      nr <= d ^ {2'b0, idx};
    end
  always_ff @(posedge clk) begin
    if (we) arr[idx][j*4 +: 4] <= d;
    sh[3] <= d;
    for (int i = 0; i < 3; i++) sh[i] <= sh[i+1];
  end
  function automatic void split(input logic [3:0] v, output logic [3:0] a, output logic b);
    a = {v[1:0], v[3:2]};
    b = ^v;
  endfunction
  always_comb split(d, o1, o2);
endmodule
)v",
     R"v(module top (input clk, input rst_n, input [1:0] idx, input [1:0] j, input [3:0] d, input we, input clr,
  output reg [31:0] ents, output reg [31:0] arr, output reg [3:0] nr, output [15:0] sh, output [3:0] o1, output o2);
  integer k;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) ents <= 0;
    else begin
      for (k = 0; k < 4; k = k + 1) begin
        if (we && idx == k) ents[k*8 +: 8] <= {1'b1, 1'b0, j, d};
        if (clr && j == k) ents[k*8 + 7] <= 1'b0;
      end
    end
  reg [3:0] nr_q;
  always @(posedge clk) if (rst_n) nr <= d ^ {2'b0, idx};
  reg [3:0] s0, s1, s2, s3;
  always @(posedge clk) begin
    if (we && j < 2) arr[idx*8 + j*4 +: 4] <= d;
    s3 <= d; s2 <= s3; s1 <= s2; s0 <= s1;
  end
  assign sh = {s0, s1, s2, s3};
  assign o1 = {d[1:0], d[3:2]};
  assign o2 = ^d;
endmodule
)v",
     true, "rst_n 0", "if (clr && j == k) ents[k*8 + 7] <= 1'b0;",
     "if (clr && idx == k) ents[k*8 + 7] <= 1'b0;"},
    // int unsigned constants that wrap, mixed with negative ints in localparams and generate
    // conditions (compared unsigned unless cast), signed and logical shifts of negative constants.
    {"unsigned_constants", R"v(module top #(parameter int unsigned DEPTH = 5, parameter int OFFS = -3) (input logic [7:0] a, output logic [31:0] v0, v1, v2, v3, v4, v5, v6, output logic [7:0] g);
  localparam int unsigned MAXU = 32'hFFFF_FFFF;
  localparam int unsigned WRAP = MAXU + 1;
  localparam int unsigned MIX = DEPTH + OFFS;
  localparam int SDIV = OFFS / 2;
  localparam int unsigned UDIV = MAXU / 2;
  localparam logic [3:0] NARROW = DEPTH * 4;
  localparam integer SHR = -16 >>> 2;
  localparam int unsigned USHR = -16 >> 2;
  assign v0 = WRAP;
  assign v1 = MIX;
  assign v2 = SDIV;
  assign v3 = UDIV;
  assign v4 = NARROW;
  assign v5 = SHR;
  assign v6 = USHR;
  if (MAXU > -1) begin : g_a
    assign g[0] = a[0];
  end else begin : g_b
    assign g[0] = ~a[0];
  end
  if (OFFS < DEPTH) begin : g_c  // OFFS converted to unsigned: huge
    assign g[1] = a[1];
  end else begin : g_d
    assign g[1] = ~a[1];
  end
  if ($signed(DEPTH) > OFFS) begin : g_e
    assign g[2] = a[2];
  end else begin : g_f
    assign g[2] = ~a[2];
  end
  if (int'(DEPTH) + OFFS == 2) begin : g_g
    assign g[3] = a[3];
  end else begin : g_h
    assign g[3] = ~a[3];
  end
  assign g[7:4] = 4'(DEPTH % 3) + 4'(OFFS % 2);
endmodule
)v",
     R"v(module top (input [7:0] a, output [31:0] v0, v1, v2, v3, v4, v5, v6, output [7:0] g);
  assign v0 = 0;
  assign v1 = 2;
  assign v2 = 32'hffffffff;
  assign v3 = 32'h7fffffff;
  assign v4 = 4;
  assign v5 = 32'hfffffffc;
  assign v6 = 32'h3ffffffc;
  assign g[0] = ~a[0];
  assign g[1] = ~a[1];
  assign g[2] = a[2];
  assign g[3] = a[3];
  assign g[7:4] = 4'd1;
endmodule
)v",
     false, "", "assign g[1] = ~a[1];",
     "assign g[1] = a[1];"},
    // Vendor RAM templates: write-first and no-change block RAMs, a ROM filled by an initial block,
    // a second write port with a registered read address.
    {"bram_templates", R"v(module top (input clk, input en, input we, input [2:0] addr, input [7:0] di, output reg [7:0] dout_wf, output reg [7:0] dout_nc, input [2:0] raddr, output [7:0] rq, input [2:0] a2, output reg [7:0] d2);
  (* ram_style = "block" *) reg [7:0] RAM [7:0];
  (* ram_style = "block" *) reg [7:0] RAM2 [7:0];
  always @(posedge clk)
    if (en) begin
      if (we) begin
        RAM[addr] <= di;
        dout_wf <= di;
      end else
        dout_wf <= RAM[addr];
    end
  always @(posedge clk)
    if (en) begin
      if (we) RAM2[addr] <= di;
      else dout_nc <= RAM2[addr];
    end
  (* rom_style = "distributed" *) reg [7:0] rom [0:7];
  initial begin
    rom[0] = 8'd3; rom[1] = 8'd1; rom[2] = 8'd4; rom[3] = 8'd1; rom[4] = 8'd5; rom[5] = 8'd9; rom[6] = 8'd2; rom[7] = 8'd6;
  end
  assign rq = rom[raddr];
  // simple dual port, read address registered (read-after-write through the register)
  reg [2:0] a2_q;
  always @(posedge clk) begin
    if (we) RAM[a2] <= di ^ 8'h5a;
    a2_q <= a2;
  end
  always @* d2 = RAM[a2_q];
endmodule
)v",
     nullptr,
     true, "", "RAM[a2] <= di ^ 8'h5a;",
     "RAM[a2] <= di ^ 8'h5b;"},
    // An instance array over sliced vector ports, positional parameters and ports with an open
    // output, a defparam into an instance beside another instance of the same parameters.
    {"instance_arrays_defparam", R"v(module xcell #(parameter W = 2, parameter INV = 0) (input clk, input [W-1:0] a, input [W-1:0] b, output [W-1:0] y, output reg c);
  assign y = INV ? ~(a ^ b) : a ^ b;
  always @(posedge clk) c <= &y;
endmodule
module mid #(parameter N = 4, parameter W = 2) (input clk, input [N*W-1:0] a, input [N*W-1:0] b, output [N*W-1:0] y, output [N-1:0] c, output [W-1:0] y2);
  xcell #(.W(W)) u [N-1:0] (.clk(clk), .a(a), .b(b), .y(y), .c(c));
  xcell #(W, 1) inv0 (clk, a[W-1:0], b[W-1:0], y2, );
endmodule
module top #(parameter N = 3) (input clk, input [N*2-1:0] a, input [N*2-1:0] b, output [N*2-1:0] y, output [N-1:0] c, output [1:0] y2, output [3:0] z, output [1:0] zc, output [1:0] zy2, output [1:0] zy3);
  mid #(.N(N), .W(2)) m0 (.clk(clk), .a(a), .b(b), .y(y), .c(c), .y2(y2));
  mid #(2, 2) m1 (.clk(clk), .a({a[1:0], b[1:0]}), .b(4'b0101), .y(z), .c(zc), .y2(zy2));
  defparam m1.inv0.INV = 0;
  mid #(2, 2) m2 (.clk(clk), .a({a[1:0], b[1:0]}), .b(4'b0101), .y(), .c(), .y2(zy3));
endmodule
)v",
     R"v(module xcell #(parameter W = 2, parameter INV = 0) (input clk, input [W-1:0] a, input [W-1:0] b, output [W-1:0] y, output reg c);
  assign y = INV ? ~(a ^ b) : a ^ b;
  always @(posedge clk) c <= &y;
endmodule
module mid #(parameter N = 4, parameter W = 2) (input clk, input [N*W-1:0] a, input [N*W-1:0] b, output [N*W-1:0] y, output [N-1:0] c, output [W-1:0] y2);
  xcell #(.W(W)) u [N-1:0] (.clk(clk), .a(a), .b(b), .y(y), .c(c));
  xcell #(W, 1) inv0 (clk, a[W-1:0], b[W-1:0], y2, );
endmodule
module mid2 #(parameter N = 4, parameter W = 2) (input clk, input [N*W-1:0] a, input [N*W-1:0] b, output [N*W-1:0] y, output [N-1:0] c, output [W-1:0] y2);
  xcell #(.W(W)) u [N-1:0] (.clk(clk), .a(a), .b(b), .y(y), .c(c));
  xcell #(W, 0) inv0 (clk, a[W-1:0], b[W-1:0], y2, );
endmodule
module top #(parameter N = 3) (input clk, input [N*2-1:0] a, input [N*2-1:0] b, output [N*2-1:0] y, output [N-1:0] c, output [1:0] y2, output [3:0] z, output [1:0] zc, output [1:0] zy2, output [1:0] zy3);
  mid #(.N(N), .W(2)) m0 (.clk(clk), .a(a), .b(b), .y(y), .c(c), .y2(y2));
  mid #(2, 2) m2 (.clk(clk), .a({a[1:0], b[1:0]}), .b(4'b0101), .y(), .c(), .y2(zy3));
  mid2 #(2, 2) m1 (.clk(clk), .a({a[1:0], b[1:0]}), .b(4'b0101), .y(z), .c(zc), .y2(zy2));
endmodule
)v",
     true, "", "xcell #(W, 0) inv0",
     "xcell #(W, 1) inv0"},
};

// Further project and generator styles: primitive cells with bit and int unsigned parameters,
// string-selected access kinds and assertions outside synthesis; a decoder and ALU over
// package enumerations with casts into them; a pipeline of packed structures reset by
// default patterns; a flat generated SoC block (non-blocking writes in combinational blocks,
// reg [0:0], declaration initial values, a ROM from $readmemh, attributes); generated
// registers with _GEN_ wires, <<< on signed values, sign extension by replication and
// randomisation and check blocks outside synthesis; a generated state machine with
// localparam encodings and _zz_ wires; register bypass multiplexers; lint pragmas in
// comments; an ifdef/elsif option lattice with macros; generate case with shared items;
// CRC and LFSR cells from polynomial parameters; instance and gate arrays with sliced
// ports; delays that synthesis ignores; mask functions with loops; enumeration and structure
// parameters from a package in generate conditions and port widths; a tri-state bus driven
// from instances and wired nets driven in overlapping parts; a descending generate loop with
// a localparam per iteration and an indexed part-select past the end; registers with
// asynchronous set and reset, asynchronous load and falling edges; a register block over
// package offsets and an unpacked permission table; an unpacked table of structures written
// by member with a state machine over case inside and enumeration casts, $countones and
// $onehot0; a high-level-synthesis state machine (one-hot parameters, bit selects by 32'd
// constants, a power-on initial with a delay, 'bx defaults).
const WholeDesign kGeneratorStyles[] = {
    {"prim_cells_sv", R"v(package prim_util_pkg;
  function automatic integer vbits(integer value);
    return (value == 1) ? 1 : $clog2(value);
  endfunction
endpackage

module prim_flop_en #(
  parameter int unsigned Width = 32,
  parameter bit EnSecBuf = 1'b0,
  parameter logic [Width-1:0] ResetValue = '0
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic             en_i,
  input  logic [Width-1:0] d_i,
  output logic [Width-1:0] q_o
);
  logic en;
  if (EnSecBuf) begin : gen_en_sec_buf
    assign en = en_i;
  end else begin : gen_en_no_sec_buf
    assign en = en_i;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      q_o <= ResetValue;
    end else if (en) begin
      q_o <= d_i;
    end
  end
endmodule

module prim_count #(
  parameter int Width = 4,
  parameter logic [Width-1:0] ResetValue = '0
) (
  input  logic clk_i,
  input  logic rst_ni,
  input  logic clr_i,
  input  logic set_i,
  input  logic [Width-1:0] set_cnt_i,
  input  logic incr_en_i,
  input  logic decr_en_i,
  input  logic [Width-1:0] step_i,
  output logic [Width-1:0] cnt_o,
  output logic err_o
);
  localparam int unsigned MaxVal = {Width{1'b1}};
  logic [Width-1:0] cnt_d, cnt_q;
  logic [Width:0] ext_sum;
  always_comb begin
    cnt_d = cnt_q;
    ext_sum = '0;
    unique case (1'b1)
      clr_i: cnt_d = ResetValue;
      set_i: cnt_d = set_cnt_i;
      incr_en_i && !decr_en_i: begin
        ext_sum = {1'b0, cnt_q} + {1'b0, step_i};
        cnt_d = ext_sum > MaxVal ? {Width{1'b1}} : ext_sum[Width-1:0];
      end
      decr_en_i && !incr_en_i: cnt_d = (cnt_q < step_i) ? '0 : cnt_q - step_i;
      default: ;
    endcase
  end
  prim_flop_en #(.Width(Width), .ResetValue(ResetValue)) u_cnt_flop (
    .clk_i, .rst_ni, .en_i(1'b1), .d_i(cnt_d), .q_o(cnt_q)
  );
  assign cnt_o = cnt_q;
  assign err_o = 1'b0;
`ifndef SYNTHESIS
  IncrDecrExclusive_A: assert property (@(posedge clk_i) disable iff (!rst_ni) !(incr_en_i && decr_en_i && !clr_i && !set_i) || 1'b1);
`endif
endmodule

module prim_subreg #(
  parameter int DW = 8,
  parameter string SwAccess = "RW",
  parameter logic [DW-1:0] RESVAL = '0
) (
  input  logic clk_i,
  input  logic rst_ni,
  input  logic we,
  input  logic [DW-1:0] wd,
  input  logic de,
  input  logic [DW-1:0] d,
  output logic qe,
  output logic [DW-1:0] q,
  output logic [DW-1:0] qs
);
  logic wr_en;
  logic [DW-1:0] wr_data;
  if (SwAccess == "RW" || SwAccess == "WO") begin : gen_w
    assign wr_en = we | de;
    assign wr_data = we ? wd : d;
  end else if (SwAccess == "W1C") begin : gen_w1c
    assign wr_en = we | de;
    assign wr_data = (de ? d : q) & (we ? ~wd : '1);
  end else if (SwAccess == "W1S") begin : gen_w1s
    assign wr_en = we | de;
    assign wr_data = (de ? d : q) | (we ? wd : '0);
  end else begin : gen_ro
    assign wr_en = de;
    assign wr_data = d;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) q <= RESVAL;
    else if (wr_en) q <= wr_data;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) qe <= 1'b0;
    else qe <= we;
  end
  assign qs = q;
endmodule

module top #(
  parameter int unsigned Width = 4,
  parameter logic [7:0] ResetValue = 8'h3c
) (
  input  logic clk_i,
  input  logic rst_ni,
  input  logic en_i,
  input  logic [Width-1:0] d_i,
  output logic [Width-1:0] q_o,
  input  logic clr_i, set_i, incr_i, decr_i,
  input  logic [3:0] step_i,
  output logic [3:0] cnt_o,
  input  logic we, de,
  input  logic [7:0] wd, d,
  output logic [7:0] q_rw, q_w1c, q_w1s, q_ro,
  output logic [3:0] qe
);
  localparam int unsigned CntW = prim_util_pkg::vbits(16);
  logic unused_err;
  prim_flop_en #(.Width(Width)) u_flop (.clk_i, .rst_ni, .en_i, .d_i, .q_o);
  prim_count #(.Width(CntW)) u_count (.clk_i, .rst_ni, .clr_i, .set_i, .set_cnt_i(d[3:0]),
    .incr_en_i(incr_i), .decr_en_i(decr_i), .step_i, .cnt_o, .err_o(unused_err));
  prim_subreg #(.DW(8), .SwAccess("RW"), .RESVAL(ResetValue)) u_rw (.clk_i, .rst_ni, .we, .wd, .de, .d, .qe(qe[0]), .q(q_rw), .qs());
  prim_subreg #(.DW(8), .SwAccess("W1C"), .RESVAL(8'hff)) u_w1c (.clk_i, .rst_ni, .we, .wd, .de, .d, .qe(qe[1]), .q(q_w1c), .qs());
  prim_subreg #(.DW(8), .SwAccess("W1S")) u_w1s (.clk_i, .rst_ni, .we, .wd, .de, .d, .qe(qe[2]), .q(q_w1s), .qs());
  prim_subreg #(.DW(8), .SwAccess("RO")) u_ro (.clk_i, .rst_ni, .we, .wd, .de, .d, .qe(qe[3]), .q(q_ro), .qs());
endmodule
)v",
     R"v(package prim_util_pkg;
  function automatic integer vbits(integer value);
    vbits = (value == 1) ? 1 : $clog2(value);
  endfunction
endpackage

module prim_flop_en #(
  parameter int unsigned Width = 32,
  parameter bit EnSecBuf = 1'b0,
  parameter logic [Width-1:0] ResetValue = '0
) (
  input  logic             clk_i,
  input  logic             rst_ni,
  input  logic             en_i,
  input  logic [Width-1:0] d_i,
  output logic [Width-1:0] q_o
);
  logic en;
  if (EnSecBuf) begin : gen_en_sec_buf
    assign en = en_i;
  end else begin : gen_en_no_sec_buf
    assign en = en_i;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      q_o <= ResetValue;
    end else if (en) begin
      q_o <= d_i;
    end
  end
endmodule

module prim_count #(
  parameter int Width = 4,
  parameter logic [Width-1:0] ResetValue = '0
) (
  input  logic clk_i,
  input  logic rst_ni,
  input  logic clr_i,
  input  logic set_i,
  input  logic [Width-1:0] set_cnt_i,
  input  logic incr_en_i,
  input  logic decr_en_i,
  input  logic [Width-1:0] step_i,
  output logic [Width-1:0] cnt_o,
  output logic err_o
);
  localparam int unsigned MaxVal = {Width{1'b1}};
  logic [Width-1:0] cnt_d, cnt_q;
  logic [Width:0] ext_sum;
  always_comb begin
    cnt_d = cnt_q;
    ext_sum = '0;
    unique case (1'b1)
      clr_i: cnt_d = ResetValue;
      set_i: cnt_d = set_cnt_i;
      incr_en_i && !decr_en_i: begin
        ext_sum = {1'b0, cnt_q} + {1'b0, step_i};
        cnt_d = ext_sum > MaxVal ? {Width{1'b1}} : ext_sum[Width-1:0];
      end
      decr_en_i && !incr_en_i: cnt_d = (cnt_q < step_i) ? '0 : cnt_q - step_i;
      default: ;
    endcase
  end
  prim_flop_en #(.Width(Width), .ResetValue(ResetValue)) u_cnt_flop (
    .clk_i, .rst_ni, .en_i(1'b1), .d_i(cnt_d), .q_o(cnt_q)
  );
  assign cnt_o = cnt_q;
  assign err_o = 1'b0;
`ifndef SYNTHESIS
  IncrDecrExclusive_A: assert property (@(posedge clk_i) disable iff (!rst_ni) !(incr_en_i && decr_en_i && !clr_i && !set_i) || 1'b1);
`endif
endmodule

module prim_subreg #(
  parameter int DW = 8,
  parameter SwAccess = "RW",
  parameter logic [DW-1:0] RESVAL = '0
) (
  input  logic clk_i,
  input  logic rst_ni,
  input  logic we,
  input  logic [DW-1:0] wd,
  input  logic de,
  input  logic [DW-1:0] d,
  output logic qe,
  output logic [DW-1:0] q,
  output logic [DW-1:0] qs
);
  logic wr_en;
  logic [DW-1:0] wr_data;
  if (SwAccess == "RW" || SwAccess == "WO") begin : gen_w
    assign wr_en = we | de;
    assign wr_data = we ? wd : d;
  end else if (SwAccess == "W1C") begin : gen_w1c
    assign wr_en = we | de;
    assign wr_data = (de ? d : q) & (we ? ~wd : '1);
  end else if (SwAccess == "W1S") begin : gen_w1s
    assign wr_en = we | de;
    assign wr_data = (de ? d : q) | (we ? wd : '0);
  end else begin : gen_ro
    assign wr_en = de;
    assign wr_data = d;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) q <= RESVAL;
    else if (wr_en) q <= wr_data;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) qe <= 1'b0;
    else qe <= we;
  end
  assign qs = q;
endmodule

module top #(
  parameter int unsigned Width = 4,
  parameter logic [7:0] ResetValue = 8'h3c
) (
  input  logic clk_i,
  input  logic rst_ni,
  input  logic en_i,
  input  logic [Width-1:0] d_i,
  output logic [Width-1:0] q_o,
  input  logic clr_i, set_i, incr_i, decr_i,
  input  logic [3:0] step_i,
  output logic [3:0] cnt_o,
  input  logic we, de,
  input  logic [7:0] wd, d,
  output logic [7:0] q_rw, q_w1c, q_w1s, q_ro,
  output logic [3:0] qe
);
  localparam int unsigned CntW = prim_util_pkg::vbits(16);
  logic unused_err;
  prim_flop_en #(.Width(Width)) u_flop (.clk_i, .rst_ni, .en_i, .d_i, .q_o);
  prim_count #(.Width(CntW)) u_count (.clk_i, .rst_ni, .clr_i, .set_i, .set_cnt_i(d[3:0]),
    .incr_en_i(incr_i), .decr_en_i(decr_i), .step_i, .cnt_o, .err_o(unused_err));
  prim_subreg #(.DW(8), .SwAccess("RW"), .RESVAL(ResetValue)) u_rw (.clk_i, .rst_ni, .we, .wd, .de, .d, .qe(qe[0]), .q(q_rw), .qs());
  prim_subreg #(.DW(8), .SwAccess("W1C"), .RESVAL(8'hff)) u_w1c (.clk_i, .rst_ni, .we, .wd, .de, .d, .qe(qe[1]), .q(q_w1c), .qs());
  prim_subreg #(.DW(8), .SwAccess("W1S")) u_w1s (.clk_i, .rst_ni, .we, .wd, .de, .d, .qe(qe[2]), .q(q_w1s), .qs());
  prim_subreg #(.DW(8), .SwAccess("RO")) u_ro (.clk_i, .rst_ni, .we, .wd, .de, .d, .qe(qe[3]), .q(q_ro), .qs());
endmodule
)v",
     true, "rst_ni 0", "set_i: cnt_d = set_cnt_i;",
     "set_i: cnt_d = ~set_cnt_i;"},
    {"enum_decoder_alu", R"v(package core_isa_pkg;
  typedef enum logic [6:0] {
    OPCODE_LOAD     = 7'h03,
    OPCODE_MISC_MEM = 7'h0f,
    OPCODE_OP_IMM   = 7'h13,
    OPCODE_AUIPC    = 7'h17,
    OPCODE_STORE    = 7'h23,
    OPCODE_OP       = 7'h33,
    OPCODE_LUI      = 7'h37,
    OPCODE_BRANCH   = 7'h63,
    OPCODE_JALR     = 7'h67,
    OPCODE_JAL      = 7'h6f,
    OPCODE_SYSTEM   = 7'h73
  } opcode_e;
  typedef enum logic [4:0] {
    ALU_ADD, ALU_SUB, ALU_XOR, ALU_OR, ALU_AND, ALU_SRA, ALU_SRL, ALU_SLL,
    ALU_LT, ALU_LTU, ALU_GE, ALU_GEU, ALU_EQ, ALU_NE, ALU_SLT, ALU_SLTU
  } alu_op_e;
  typedef enum logic [1:0] { OP_A_REG_A, OP_A_FWD, OP_A_CURRPC, OP_A_IMM } op_a_sel_e;
  typedef enum logic { OP_B_REG_B, OP_B_IMM } op_b_sel_e;
  typedef enum logic [2:0] { IMM_B_I, IMM_B_S, IMM_B_B, IMM_B_U, IMM_B_J, IMM_B_INCR_PC } imm_b_sel_e;
  parameter logic [31:0] PC_INCR = 32'd4;
endpackage

module id_decoder import core_isa_pkg::*; #(
  parameter bit RV32E = 1'b0
) (
  input  logic [31:0] instr_rdata_i,
  output logic        illegal_insn_o,
  output alu_op_e     alu_operator_o,
  output op_a_sel_e   alu_op_a_mux_sel_o,
  output op_b_sel_e   alu_op_b_mux_sel_o,
  output imm_b_sel_e  imm_b_mux_sel_o,
  output logic        rf_we_o,
  output logic [4:0]  rf_raddr_a_o, rf_raddr_b_o, rf_waddr_o,
  output logic        data_req_o, data_we_o,
  output logic [1:0]  data_type_o,
  output logic        jump_o, branch_o
);
  logic [31:0] instr;
  opcode_e     opcode;
  logic [2:0]  funct3;
  logic [6:0]  funct7;
  assign instr  = instr_rdata_i;
  assign opcode = opcode_e'(instr[6:0]);
  assign funct3 = instr[14:12];
  assign funct7 = instr[31:25];
  assign rf_raddr_a_o = instr[19:15];
  assign rf_raddr_b_o = instr[24:20];
  assign rf_waddr_o   = instr[11:7];

  always_comb begin
    illegal_insn_o     = 1'b0;
    alu_operator_o     = ALU_SLTU;
    alu_op_a_mux_sel_o = OP_A_IMM;
    alu_op_b_mux_sel_o = OP_B_IMM;
    imm_b_mux_sel_o    = IMM_B_I;
    rf_we_o            = 1'b0;
    data_req_o         = 1'b0;
    data_we_o          = 1'b0;
    data_type_o        = 2'b00;
    jump_o             = 1'b0;
    branch_o           = 1'b0;
    unique case (opcode)
      OPCODE_JAL: begin
        jump_o = 1'b1; rf_we_o = 1'b1;
        alu_op_a_mux_sel_o = OP_A_CURRPC; imm_b_mux_sel_o = IMM_B_J; alu_operator_o = ALU_ADD;
      end
      OPCODE_JALR: begin
        jump_o = 1'b1; rf_we_o = 1'b1;
        alu_op_a_mux_sel_o = OP_A_REG_A; alu_operator_o = ALU_ADD;
        if (funct3 != 3'b0) illegal_insn_o = 1'b1;
      end
      OPCODE_BRANCH: begin
        branch_o = 1'b1;
        alu_op_a_mux_sel_o = OP_A_REG_A; alu_op_b_mux_sel_o = OP_B_REG_B;
        unique case (funct3)
          3'b000: alu_operator_o = ALU_EQ;
          3'b001: alu_operator_o = ALU_NE;
          3'b100: alu_operator_o = ALU_LT;
          3'b101: alu_operator_o = ALU_GE;
          3'b110: alu_operator_o = ALU_LTU;
          3'b111: alu_operator_o = ALU_GEU;
          default: illegal_insn_o = 1'b1;
        endcase
      end
      OPCODE_STORE: begin
        data_req_o = 1'b1; data_we_o = 1'b1; imm_b_mux_sel_o = IMM_B_S;
        alu_op_a_mux_sel_o = OP_A_REG_A; alu_operator_o = ALU_ADD;
        unique case (funct3)
          3'b000: data_type_o = 2'b10;
          3'b001: data_type_o = 2'b01;
          3'b010: data_type_o = 2'b00;
          default: illegal_insn_o = 1'b1;
        endcase
      end
      OPCODE_LOAD: begin
        data_req_o = 1'b1; rf_we_o = 1'b1;
        alu_op_a_mux_sel_o = OP_A_REG_A; alu_operator_o = ALU_ADD;
        data_type_o = funct3[1:0] == 2'b00 ? 2'b10 : funct3[1:0] == 2'b01 ? 2'b01 : 2'b00;
        if (funct3 == 3'b011 || funct3[2:1] == 2'b11) illegal_insn_o = 1'b1;
      end
      OPCODE_LUI: begin
        rf_we_o = 1'b1; imm_b_mux_sel_o = IMM_B_U; alu_operator_o = ALU_ADD;
      end
      OPCODE_AUIPC: begin
        rf_we_o = 1'b1; alu_op_a_mux_sel_o = OP_A_CURRPC; imm_b_mux_sel_o = IMM_B_U; alu_operator_o = ALU_ADD;
      end
      OPCODE_OP_IMM: begin
        rf_we_o = 1'b1; alu_op_a_mux_sel_o = OP_A_REG_A;
        unique case (funct3)
          3'b000: alu_operator_o = ALU_ADD;
          3'b010: alu_operator_o = ALU_SLT;
          3'b011: alu_operator_o = ALU_SLTU;
          3'b100: alu_operator_o = ALU_XOR;
          3'b110: alu_operator_o = ALU_OR;
          3'b111: alu_operator_o = ALU_AND;
          3'b001: begin
            alu_operator_o = ALU_SLL;
            if (funct7 != 7'b0) illegal_insn_o = 1'b1;
          end
          3'b101: begin
            if (funct7 == 7'b0) alu_operator_o = ALU_SRL;
            else if (funct7 == 7'b0100000) alu_operator_o = ALU_SRA;
            else illegal_insn_o = 1'b1;
          end
          default: ;
        endcase
      end
      OPCODE_OP: begin
        rf_we_o = 1'b1; alu_op_a_mux_sel_o = OP_A_REG_A; alu_op_b_mux_sel_o = OP_B_REG_B;
        unique case ({funct7, funct3})
          {7'b000_0000, 3'b000}: alu_operator_o = ALU_ADD;
          {7'b010_0000, 3'b000}: alu_operator_o = ALU_SUB;
          {7'b000_0000, 3'b010}: alu_operator_o = ALU_SLT;
          {7'b000_0000, 3'b011}: alu_operator_o = ALU_SLTU;
          {7'b000_0000, 3'b100}: alu_operator_o = ALU_XOR;
          {7'b000_0000, 3'b110}: alu_operator_o = ALU_OR;
          {7'b000_0000, 3'b111}: alu_operator_o = ALU_AND;
          {7'b000_0000, 3'b001}: alu_operator_o = ALU_SLL;
          {7'b000_0000, 3'b101}: alu_operator_o = ALU_SRL;
          {7'b010_0000, 3'b101}: alu_operator_o = ALU_SRA;
          default: illegal_insn_o = 1'b1;
        endcase
      end
      OPCODE_MISC_MEM, OPCODE_SYSTEM: begin
        alu_op_a_mux_sel_o = OP_A_REG_A;
      end
      default: illegal_insn_o = 1'b1;
    endcase
    if (RV32E && (instr[19] | instr[24] | instr[11])) illegal_insn_o = 1'b1;
    if (illegal_insn_o) begin
      rf_we_o = 1'b0; data_req_o = 1'b0; jump_o = 1'b0; branch_o = 1'b0;
    end
  end
endmodule

module ex_alu import core_isa_pkg::*; (
  input  alu_op_e     operator_i,
  input  logic [31:0] operand_a_i,
  input  logic [31:0] operand_b_i,
  output logic [31:0] result_o,
  output logic        comparison_result_o
);
  logic [32:0] adder_in_a, adder_in_b, adder_result_ext;
  logic        adder_op_b_negate;
  logic        is_equal, is_greater_equal, cmp_signed;
  logic [4:0]  shift_amt;
  logic [32:0] shift_op;
  logic [31:0] shift_result;
  always_comb begin
    adder_op_b_negate = 1'b0;
    unique case (operator_i)
      ALU_SUB, ALU_EQ, ALU_NE, ALU_GE, ALU_GEU, ALU_LT, ALU_LTU, ALU_SLT, ALU_SLTU: adder_op_b_negate = 1'b1;
      default: ;
    endcase
  end
  assign adder_in_a = {operand_a_i, 1'b1};
  assign adder_in_b = adder_op_b_negate ? {~operand_b_i, 1'b1} : {operand_b_i, 1'b0};
  assign adder_result_ext = $unsigned(adder_in_a) + $unsigned(adder_in_b);
  assign is_equal = operand_a_i == operand_b_i;
  always_comb begin
    cmp_signed = 1'b0;
    unique case (operator_i)
      ALU_GE, ALU_LT, ALU_SLT: cmp_signed = 1'b1;
      default: ;
    endcase
  end
  always_comb begin
    if ((operand_a_i[31] ^ operand_b_i[31]) == 1'b0) is_greater_equal = adder_result_ext[32] == 1'b0;
    else is_greater_equal = operand_a_i[31] ^ cmp_signed;
  end
  always_comb begin
    unique case (operator_i)
      ALU_EQ: comparison_result_o = is_equal;
      ALU_NE: comparison_result_o = ~is_equal;
      ALU_GE, ALU_GEU: comparison_result_o = is_greater_equal;
      ALU_LT, ALU_LTU, ALU_SLT, ALU_SLTU: comparison_result_o = ~is_greater_equal;
      default: comparison_result_o = is_equal;
    endcase
  end
  assign shift_amt = operand_b_i[4:0];
  assign shift_op = {operator_i == ALU_SRA & operand_a_i[31], operator_i == ALU_SLL ? {<<{operand_a_i}} : operand_a_i};
  logic [32:0] shift_result_ext;
  assign shift_result_ext = $unsigned($signed(shift_op) >>> shift_amt);
  assign shift_result = operator_i == ALU_SLL ? {<<{shift_result_ext[31:0]}} : shift_result_ext[31:0];
  always_comb begin
    result_o = '0;
    unique case (operator_i)
      ALU_AND:  result_o = operand_a_i & operand_b_i;
      ALU_OR:   result_o = operand_a_i | operand_b_i;
      ALU_XOR:  result_o = operand_a_i ^ operand_b_i;
      ALU_ADD, ALU_SUB: result_o = adder_result_ext[32:1];
      ALU_SLL, ALU_SRL, ALU_SRA: result_o = shift_result;
      ALU_EQ, ALU_NE, ALU_GE, ALU_GEU, ALU_LT, ALU_LTU, ALU_SLTU: result_o = {31'h0, comparison_result_o};
      ALU_SLT:  result_o = {31'b0, $signed(operand_a_i) < $signed(operand_b_i)};
      default: ;
    endcase
  end
endmodule

module top import core_isa_pkg::*; (
  input  logic [31:0] instr,
  input  logic [31:0] rs1, rs2, pc,
  output logic [31:0] result,
  output logic illegal, we, req, dwe, jmp, br, taken,
  output logic [4:0] wa
);
  alu_op_e op;
  op_a_sel_e asel;
  op_b_sel_e bsel;
  imm_b_sel_e isel;
  logic [31:0] imm, opa, opb;
  logic [4:0] ra, rb;
  logic [1:0] dtype;
  id_decoder #(.RV32E(1'b0)) u_dec (
    .instr_rdata_i(instr), .illegal_insn_o(illegal), .alu_operator_o(op), .alu_op_a_mux_sel_o(asel),
    .alu_op_b_mux_sel_o(bsel), .imm_b_mux_sel_o(isel), .rf_we_o(we), .rf_raddr_a_o(ra), .rf_raddr_b_o(rb),
    .rf_waddr_o(wa), .data_req_o(req), .data_we_o(dwe), .data_type_o(dtype), .jump_o(jmp), .branch_o(br));
  always_comb begin
    unique case (isel)
      IMM_B_I: imm = {{20{instr[31]}}, instr[31:20]};
      IMM_B_S: imm = {{20{instr[31]}}, instr[31:25], instr[11:7]};
      IMM_B_B: imm = {{19{instr[31]}}, instr[31], instr[7], instr[30:25], instr[11:8], 1'b0};
      IMM_B_U: imm = {instr[31:12], 12'b0};
      IMM_B_J: imm = {{12{instr[31]}}, instr[19:12], instr[20], instr[30:21], 1'b0};
      default: imm = PC_INCR;
    endcase
    case (asel)
      OP_A_REG_A: opa = rs1;
      OP_A_CURRPC: opa = pc;
      default: opa = '0;
    endcase
    opb = bsel == OP_B_REG_B ? rs2 : imm;
  end
  ex_alu u_alu (.operator_i(op), .operand_a_i(opa), .operand_b_i(opb), .result_o(result), .comparison_result_o(taken));
endmodule
)v",
     R"v(  typedef enum logic [6:0] {
    OPCODE_LOAD     = 7'h03,
    OPCODE_MISC_MEM = 7'h0f,
    OPCODE_OP_IMM   = 7'h13,
    OPCODE_AUIPC    = 7'h17,
    OPCODE_STORE    = 7'h23,
    OPCODE_OP       = 7'h33,
    OPCODE_LUI      = 7'h37,
    OPCODE_BRANCH   = 7'h63,
    OPCODE_JALR     = 7'h67,
    OPCODE_JAL      = 7'h6f,
    OPCODE_SYSTEM   = 7'h73
  } opcode_e;
  typedef enum logic [4:0] {
    ALU_ADD, ALU_SUB, ALU_XOR, ALU_OR, ALU_AND, ALU_SRA, ALU_SRL, ALU_SLL,
    ALU_LT, ALU_LTU, ALU_GE, ALU_GEU, ALU_EQ, ALU_NE, ALU_SLT, ALU_SLTU
  } alu_op_e;
  typedef enum logic [1:0] { OP_A_REG_A, OP_A_FWD, OP_A_CURRPC, OP_A_IMM } op_a_sel_e;
  typedef enum logic { OP_B_REG_B, OP_B_IMM } op_b_sel_e;
  typedef enum logic [2:0] { IMM_B_I, IMM_B_S, IMM_B_B, IMM_B_U, IMM_B_J, IMM_B_INCR_PC } imm_b_sel_e;
  parameter logic [31:0] PC_INCR = 32'd4;


module id_decoder  #(
  parameter bit RV32E = 1'b0
) (
  input  logic [31:0] instr_rdata_i,
  output logic        illegal_insn_o,
  output alu_op_e     alu_operator_o,
  output op_a_sel_e   alu_op_a_mux_sel_o,
  output op_b_sel_e   alu_op_b_mux_sel_o,
  output imm_b_sel_e  imm_b_mux_sel_o,
  output logic        rf_we_o,
  output logic [4:0]  rf_raddr_a_o, rf_raddr_b_o, rf_waddr_o,
  output logic        data_req_o, data_we_o,
  output logic [1:0]  data_type_o,
  output logic        jump_o, branch_o
);
  logic [31:0] instr;
    logic [6:0] opcode;
  logic [2:0]  funct3;
  logic [6:0]  funct7;
  assign instr  = instr_rdata_i;
  assign opcode = instr[6:0];
  assign funct3 = instr[14:12];
  assign funct7 = instr[31:25];
  assign rf_raddr_a_o = instr[19:15];
  assign rf_raddr_b_o = instr[24:20];
  assign rf_waddr_o   = instr[11:7];

  always_comb begin
    illegal_insn_o     = 1'b0;
    alu_operator_o     = ALU_SLTU;
    alu_op_a_mux_sel_o = OP_A_IMM;
    alu_op_b_mux_sel_o = OP_B_IMM;
    imm_b_mux_sel_o    = IMM_B_I;
    rf_we_o            = 1'b0;
    data_req_o         = 1'b0;
    data_we_o          = 1'b0;
    data_type_o        = 2'b00;
    jump_o             = 1'b0;
    branch_o           = 1'b0;
    unique case (opcode)
      OPCODE_JAL: begin
        jump_o = 1'b1; rf_we_o = 1'b1;
        alu_op_a_mux_sel_o = OP_A_CURRPC; imm_b_mux_sel_o = IMM_B_J; alu_operator_o = ALU_ADD;
      end
      OPCODE_JALR: begin
        jump_o = 1'b1; rf_we_o = 1'b1;
        alu_op_a_mux_sel_o = OP_A_REG_A; alu_operator_o = ALU_ADD;
        if (funct3 != 3'b0) illegal_insn_o = 1'b1;
      end
      OPCODE_BRANCH: begin
        branch_o = 1'b1;
        alu_op_a_mux_sel_o = OP_A_REG_A; alu_op_b_mux_sel_o = OP_B_REG_B;
        unique case (funct3)
          3'b000: alu_operator_o = ALU_EQ;
          3'b001: alu_operator_o = ALU_NE;
          3'b100: alu_operator_o = ALU_LT;
          3'b101: alu_operator_o = ALU_GE;
          3'b110: alu_operator_o = ALU_LTU;
          3'b111: alu_operator_o = ALU_GEU;
          default: illegal_insn_o = 1'b1;
        endcase
      end
      OPCODE_STORE: begin
        data_req_o = 1'b1; data_we_o = 1'b1; imm_b_mux_sel_o = IMM_B_S;
        alu_op_a_mux_sel_o = OP_A_REG_A; alu_operator_o = ALU_ADD;
        unique case (funct3)
          3'b000: data_type_o = 2'b10;
          3'b001: data_type_o = 2'b01;
          3'b010: data_type_o = 2'b00;
          default: illegal_insn_o = 1'b1;
        endcase
      end
      OPCODE_LOAD: begin
        data_req_o = 1'b1; rf_we_o = 1'b1;
        alu_op_a_mux_sel_o = OP_A_REG_A; alu_operator_o = ALU_ADD;
        data_type_o = funct3[1:0] == 2'b00 ? 2'b10 : funct3[1:0] == 2'b01 ? 2'b01 : 2'b00;
        if (funct3 == 3'b011 || funct3[2:1] == 2'b11) illegal_insn_o = 1'b1;
      end
      OPCODE_LUI: begin
        rf_we_o = 1'b1; imm_b_mux_sel_o = IMM_B_U; alu_operator_o = ALU_ADD;
      end
      OPCODE_AUIPC: begin
        rf_we_o = 1'b1; alu_op_a_mux_sel_o = OP_A_CURRPC; imm_b_mux_sel_o = IMM_B_U; alu_operator_o = ALU_ADD;
      end
      OPCODE_OP_IMM: begin
        rf_we_o = 1'b1; alu_op_a_mux_sel_o = OP_A_REG_A;
        unique case (funct3)
          3'b000: alu_operator_o = ALU_ADD;
          3'b010: alu_operator_o = ALU_SLT;
          3'b011: alu_operator_o = ALU_SLTU;
          3'b100: alu_operator_o = ALU_XOR;
          3'b110: alu_operator_o = ALU_OR;
          3'b111: alu_operator_o = ALU_AND;
          3'b001: begin
            alu_operator_o = ALU_SLL;
            if (funct7 != 7'b0) illegal_insn_o = 1'b1;
          end
          3'b101: begin
            if (funct7 == 7'b0) alu_operator_o = ALU_SRL;
            else if (funct7 == 7'b0100000) alu_operator_o = ALU_SRA;
            else illegal_insn_o = 1'b1;
          end
          default: ;
        endcase
      end
      OPCODE_OP: begin
        rf_we_o = 1'b1; alu_op_a_mux_sel_o = OP_A_REG_A; alu_op_b_mux_sel_o = OP_B_REG_B;
        unique case ({funct7, funct3})
          {7'b000_0000, 3'b000}: alu_operator_o = ALU_ADD;
          {7'b010_0000, 3'b000}: alu_operator_o = ALU_SUB;
          {7'b000_0000, 3'b010}: alu_operator_o = ALU_SLT;
          {7'b000_0000, 3'b011}: alu_operator_o = ALU_SLTU;
          {7'b000_0000, 3'b100}: alu_operator_o = ALU_XOR;
          {7'b000_0000, 3'b110}: alu_operator_o = ALU_OR;
          {7'b000_0000, 3'b111}: alu_operator_o = ALU_AND;
          {7'b000_0000, 3'b001}: alu_operator_o = ALU_SLL;
          {7'b000_0000, 3'b101}: alu_operator_o = ALU_SRL;
          {7'b010_0000, 3'b101}: alu_operator_o = ALU_SRA;
          default: illegal_insn_o = 1'b1;
        endcase
      end
      OPCODE_MISC_MEM, OPCODE_SYSTEM: begin
        alu_op_a_mux_sel_o = OP_A_REG_A;
      end
      default: illegal_insn_o = 1'b1;
    endcase
    if (RV32E && (instr[19] | instr[24] | instr[11])) illegal_insn_o = 1'b1;
    if (illegal_insn_o) begin
      rf_we_o = 1'b0; data_req_o = 1'b0; jump_o = 1'b0; branch_o = 1'b0;
    end
  end
endmodule

module ex_alu  (
  input  alu_op_e     operator_i,
  input  logic [31:0] operand_a_i,
  input  logic [31:0] operand_b_i,
  output logic [31:0] result_o,
  output logic        comparison_result_o
);
    function automatic [31:0] rev(input [31:0] v); for (int i = 0; i < 32; i++) rev[i] = v[31-i]; endfunction
  logic [32:0] adder_in_a, adder_in_b, adder_result_ext;
  logic        adder_op_b_negate;
  logic        is_equal, is_greater_equal, cmp_signed;
  logic [4:0]  shift_amt;
  logic [32:0] shift_op;
  logic [31:0] shift_result;
  always_comb begin
    adder_op_b_negate = 1'b0;
    unique case (operator_i)
      ALU_SUB, ALU_EQ, ALU_NE, ALU_GE, ALU_GEU, ALU_LT, ALU_LTU, ALU_SLT, ALU_SLTU: adder_op_b_negate = 1'b1;
      default: ;
    endcase
  end
  assign adder_in_a = {operand_a_i, 1'b1};
  assign adder_in_b = adder_op_b_negate ? {~operand_b_i, 1'b1} : {operand_b_i, 1'b0};
  assign adder_result_ext = $unsigned(adder_in_a) + $unsigned(adder_in_b);
  assign is_equal = operand_a_i == operand_b_i;
  always_comb begin
    cmp_signed = 1'b0;
    unique case (operator_i)
      ALU_GE, ALU_LT, ALU_SLT: cmp_signed = 1'b1;
      default: ;
    endcase
  end
  always_comb begin
    if ((operand_a_i[31] ^ operand_b_i[31]) == 1'b0) is_greater_equal = adder_result_ext[32] == 1'b0;
    else is_greater_equal = operand_a_i[31] ^ cmp_signed;
  end
  always_comb begin
    unique case (operator_i)
      ALU_EQ: comparison_result_o = is_equal;
      ALU_NE: comparison_result_o = ~is_equal;
      ALU_GE, ALU_GEU: comparison_result_o = is_greater_equal;
      ALU_LT, ALU_LTU, ALU_SLT, ALU_SLTU: comparison_result_o = ~is_greater_equal;
      default: comparison_result_o = is_equal;
    endcase
  end
  assign shift_amt = operand_b_i[4:0];
  assign shift_op = {operator_i == ALU_SRA & operand_a_i[31], operator_i == ALU_SLL ? rev(operand_a_i) : operand_a_i};
  logic [32:0] shift_result_ext;
  assign shift_result_ext = $unsigned($signed(shift_op) >>> shift_amt);
  assign shift_result = operator_i == ALU_SLL ? rev(shift_result_ext[31:0]) : shift_result_ext[31:0];
  always_comb begin
    result_o = '0;
    unique case (operator_i)
      ALU_AND:  result_o = operand_a_i & operand_b_i;
      ALU_OR:   result_o = operand_a_i | operand_b_i;
      ALU_XOR:  result_o = operand_a_i ^ operand_b_i;
      ALU_ADD, ALU_SUB: result_o = adder_result_ext[32:1];
      ALU_SLL, ALU_SRL, ALU_SRA: result_o = shift_result;
      ALU_EQ, ALU_NE, ALU_GE, ALU_GEU, ALU_LT, ALU_LTU, ALU_SLTU: result_o = {31'h0, comparison_result_o};
      ALU_SLT:  result_o = {31'b0, $signed(operand_a_i) < $signed(operand_b_i)};
      default: ;
    endcase
  end
endmodule

module top  (
  input  logic [31:0] instr,
  input  logic [31:0] rs1, rs2, pc,
  output logic [31:0] result,
  output logic illegal, we, req, dwe, jmp, br, taken,
  output logic [4:0] wa
);
  alu_op_e op;
  op_a_sel_e asel;
  op_b_sel_e bsel;
  imm_b_sel_e isel;
  logic [31:0] imm, opa, opb;
  logic [4:0] ra, rb;
  logic [1:0] dtype;
  id_decoder #(.RV32E(1'b0)) u_dec (
    .instr_rdata_i(instr), .illegal_insn_o(illegal), .alu_operator_o(op), .alu_op_a_mux_sel_o(asel),
    .alu_op_b_mux_sel_o(bsel), .imm_b_mux_sel_o(isel), .rf_we_o(we), .rf_raddr_a_o(ra), .rf_raddr_b_o(rb),
    .rf_waddr_o(wa), .data_req_o(req), .data_we_o(dwe), .data_type_o(dtype), .jump_o(jmp), .branch_o(br));
  always_comb begin
    unique case (isel)
      IMM_B_I: imm = {{20{instr[31]}}, instr[31:20]};
      IMM_B_S: imm = {{20{instr[31]}}, instr[31:25], instr[11:7]};
      IMM_B_B: imm = {{19{instr[31]}}, instr[31], instr[7], instr[30:25], instr[11:8], 1'b0};
      IMM_B_U: imm = {instr[31:12], 12'b0};
      IMM_B_J: imm = {{12{instr[31]}}, instr[19:12], instr[20], instr[30:21], 1'b0};
      default: imm = PC_INCR;
    endcase
    case (asel)
      OP_A_REG_A: opa = rs1;
      OP_A_CURRPC: opa = pc;
      default: opa = '0;
    endcase
    opb = bsel == OP_B_REG_B ? rs2 : imm;
  end
  ex_alu u_alu (.operator_i(op), .operand_a_i(opa), .operand_b_i(opb), .result_o(result), .comparison_result_o(taken));
endmodule
)v",
     false, "", "ALU_SLT:  result_o = {31'b0, $signed(operand_a_i) < $signed(operand_b_i)};",
     "ALU_SLT:  result_o = {31'b0, operand_a_i < operand_b_i};"},
    {"struct_pipeline", R"v(package pipe_pkg;
  typedef struct packed {
    logic        valid;
    logic [4:0]  rd;
    logic [7:0]  a;
    logic [7:0]  b;
    logic [1:0]  op;
  } id_ex_t;
  typedef struct packed {
    logic        valid;
    logic [4:0]  rd;
    logic [8:0]  rd_data;
  } ex_wb_t;
endpackage

module top import pipe_pkg::*; (
  input  logic       clk_i,
  input  logic       rst_ni,
  input  logic       stall_i,
  input  logic       flush_i,
  input  logic       in_valid_i,
  input  logic [4:0] in_rd_i,
  input  logic [7:0] in_a_i,
  input  logic [7:0] in_b_i,
  input  logic [1:0] in_op_i,
  output logic       wb_valid_o,
  output logic [4:0] wb_rd_o,
  output logic [8:0] wb_data_o,
  output id_ex_t     id_o
);
  id_ex_t id_d, id_q;
  ex_wb_t ex_q, wb_q;
  always_comb begin
    id_d = '{valid: in_valid_i, rd: in_rd_i, a: in_a_i, b: in_b_i, op: in_op_i};
    if (flush_i) id_d.valid = 1'b0;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) id_q <= '{default: '0};
    else if (!stall_i) id_q <= id_d;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      ex_q <= '{default: '0};
    end else if (!stall_i) begin
      ex_q.valid <= id_q.valid & ~flush_i;
      ex_q.rd <= id_q.rd;
      unique case (id_q.op)
        2'd0: ex_q.rd_data <= id_q.a + id_q.b;
        2'd1: ex_q.rd_data <= {1'b0, id_q.a & id_q.b};
        2'd2: ex_q.rd_data <= {1'b0, id_q.a ^ id_q.b};
        default: ex_q.rd_data <= {id_q.a, 1'b0};
      endcase
    end
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) wb_q <= '0;
    else wb_q <= stall_i ? '{valid: 1'b0, default: '0} : ex_q;
  end
  assign wb_valid_o = wb_q.valid;
  assign wb_rd_o = wb_q.rd;
  assign wb_data_o = wb_q.rd_data;
  assign id_o = id_q;
endmodule
)v",
     R"v(  typedef struct packed {
    logic        valid;
    logic [4:0]  rd;
    logic [7:0]  a;
    logic [7:0]  b;
    logic [1:0]  op;
  } id_ex_t;
  typedef struct packed {
    logic        valid;
    logic [4:0]  rd;
    logic [8:0]  rd_data;
  } ex_wb_t;


module top  (
  input  logic       clk_i,
  input  logic       rst_ni,
  input  logic       stall_i,
  input  logic       flush_i,
  input  logic       in_valid_i,
  input  logic [4:0] in_rd_i,
  input  logic [7:0] in_a_i,
  input  logic [7:0] in_b_i,
  input  logic [1:0] in_op_i,
  output logic       wb_valid_o,
  output logic [4:0] wb_rd_o,
  output logic [8:0] wb_data_o,
  output id_ex_t     id_o
);
  id_ex_t id_d, id_q;
  ex_wb_t ex_q, wb_q;
  always_comb begin
    id_d = {in_valid_i, in_rd_i, in_a_i, in_b_i, in_op_i};
    if (flush_i) id_d.valid = 1'b0;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) id_q <= '0;
    else if (!stall_i) id_q <= id_d;
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      ex_q <= '0;
    end else if (!stall_i) begin
      ex_q.valid <= id_q.valid & ~flush_i;
      ex_q.rd <= id_q.rd;
      unique case (id_q.op)
        2'd0: ex_q.rd_data <= id_q.a + id_q.b;
        2'd1: ex_q.rd_data <= {1'b0, id_q.a & id_q.b};
        2'd2: ex_q.rd_data <= {1'b0, id_q.a ^ id_q.b};
        default: ex_q.rd_data <= {id_q.a, 1'b0};
      endcase
    end
  end
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) wb_q <= '0;
    else wb_q <= stall_i ? '0 : ex_q;
  end
  assign wb_valid_o = wb_q.valid;
  assign wb_rd_o = wb_q.rd;
  assign wb_data_o = wb_q.rd_data;
  assign id_o = id_q;
endmodule
)v",
     true, "rst_ni 0", "ex_q.rd_data <= id_q.a + id_q.b;",
     "ex_q.rd_data <= id_q.a - id_q.b;"},
    {"soc_builder_flat", R"v(// --------------------------------------------------------------------------------
// Auto-generated by a Python SoC builder
// --------------------------------------------------------------------------------
module top (
	input  wire sys_clk,
	input  wire sys_rst,
	output reg  serial_tx,
	input  wire [7:0] csr_dat_w,
	input  wire [2:0] csr_adr,
	input  wire csr_we,
	output reg  [7:0] csr_dat_r,
	input  wire [3:0] rom_adr,
	output reg  [7:0] rom_dat_r
);

//------------------------------------------------------------------------------
// Signals
//------------------------------------------------------------------------------

(* dont_touch = "true" *)
wire sys_clk_1;
reg  [0:0] uart_tx_tick = 1'd0;
reg  [15:0] uart_tx_phase_accumulator = 16'd0;
reg  [7:0] uart_tx_data = 8'd0;
reg  [3:0] uart_tx_count = 4'd0;
reg  [0:0] uart_tx_fsm_state = 1'd0;
reg  [0:0] uart_tx_fsm_next_state;
reg  [7:0] uart_tx_data_fsm_next_value0;
reg  [0:0] uart_tx_data_fsm_next_value_ce0;
reg  [3:0] uart_tx_count_fsm_next_value1;
reg  [0:0] uart_tx_count_fsm_next_value_ce1;
reg  [0:0] serial_tx_fsm_next_value2;
reg  [0:0] serial_tx_fsm_next_value_ce2;
reg  [0:0] uart_tx_enable = 1'd0;
reg  [7:0] scratch_storage = 8'd18;
reg  [0:0] scratch_re = 1'd0;
reg  [1:0] leds_storage = 2'd0;
reg  [0:0] csr_we_r = 1'd0;
reg  [7:0] uart_tx_sink_data;
reg  [0:0] uart_tx_sink_valid;

//------------------------------------------------------------------------------
// Combinatorial Logic
//------------------------------------------------------------------------------

assign sys_clk_1 = sys_clk;

always @(*) begin
	uart_tx_sink_valid <= 1'd0;
	uart_tx_sink_data <= 8'd0;
	if ((csr_we & (csr_adr == 3'd3))) begin
		uart_tx_sink_valid <= 1'd1;
		uart_tx_sink_data <= csr_dat_w;
	end
end
always @(*) begin
	uart_tx_fsm_next_state <= 1'd0;
	uart_tx_data_fsm_next_value0 <= 8'd0;
	uart_tx_data_fsm_next_value_ce0 <= 1'd0;
	uart_tx_count_fsm_next_value1 <= 4'd0;
	uart_tx_count_fsm_next_value_ce1 <= 1'd0;
	serial_tx_fsm_next_value2 <= 1'd0;
	serial_tx_fsm_next_value_ce2 <= 1'd0;
	uart_tx_enable <= 1'd0;
	uart_tx_fsm_next_state <= uart_tx_fsm_state;
	case (uart_tx_fsm_state)
		1'd1: begin
			uart_tx_enable <= 1'd1;
			if (uart_tx_tick) begin
				serial_tx_fsm_next_value2 <= uart_tx_data;
				serial_tx_fsm_next_value_ce2 <= 1'd1;
				uart_tx_count_fsm_next_value1 <= (uart_tx_count + 1'd1);
				uart_tx_count_fsm_next_value_ce1 <= 1'd1;
				uart_tx_data_fsm_next_value0 <= {1'd1, uart_tx_data[7:1]};
				uart_tx_data_fsm_next_value_ce0 <= 1'd1;
				if ((uart_tx_count == 4'd9)) begin
					uart_tx_fsm_next_state <= 1'd0;
				end
			end
		end
		default: begin
			uart_tx_count_fsm_next_value1 <= 1'd0;
			uart_tx_count_fsm_next_value_ce1 <= 1'd1;
			serial_tx_fsm_next_value2 <= 1'd1;
			serial_tx_fsm_next_value_ce2 <= 1'd1;
			if (uart_tx_sink_valid) begin
				serial_tx_fsm_next_value2 <= 1'd0;
				serial_tx_fsm_next_value_ce2 <= 1'd1;
				uart_tx_data_fsm_next_value0 <= uart_tx_sink_data;
				uart_tx_data_fsm_next_value_ce0 <= 1'd1;
				uart_tx_fsm_next_state <= 1'd1;
			end
		end
	endcase
end
always @(*) begin
	csr_dat_r <= 8'd0;
	case (csr_adr)
		1'd0: begin
			csr_dat_r <= scratch_storage;
		end
		1'd1: begin
			csr_dat_r <= leds_storage;
		end
		2'd2: begin
			csr_dat_r <= {uart_tx_fsm_state, uart_tx_count};
		end
		default: begin
			csr_dat_r <= 8'd0;
		end
	endcase
end

//------------------------------------------------------------------------------
// Synchronous Logic
//------------------------------------------------------------------------------

always @(posedge sys_clk_1) begin
	{uart_tx_tick, uart_tx_phase_accumulator} <= (uart_tx_phase_accumulator + 16'd4123);
	uart_tx_fsm_state <= uart_tx_fsm_next_state;
	if (uart_tx_data_fsm_next_value_ce0) begin
		uart_tx_data <= uart_tx_data_fsm_next_value0;
	end
	if (uart_tx_count_fsm_next_value_ce1) begin
		uart_tx_count <= uart_tx_count_fsm_next_value1;
	end
	if (serial_tx_fsm_next_value_ce2) begin
		serial_tx <= serial_tx_fsm_next_value2;
	end
	csr_we_r <= csr_we;
	if ((csr_we & (csr_adr == 1'd0))) begin
		scratch_storage <= csr_dat_w;
	end
	scratch_re <= (csr_we & (csr_adr == 1'd0));
	if ((csr_we & (csr_adr == 1'd1))) begin
		leds_storage <= csr_dat_w[1:0];
	end
	if (sys_rst) begin
		serial_tx <= 1'd1;
		uart_tx_tick <= 1'd0;
		uart_tx_phase_accumulator <= 16'd0;
		uart_tx_data <= 8'd0;
		uart_tx_count <= 4'd0;
		uart_tx_fsm_state <= 1'd0;
		scratch_storage <= 8'd18;
		scratch_re <= 1'd0;
		leds_storage <= 2'd0;
		csr_we_r <= 1'd0;
	end
end

//------------------------------------------------------------------------------
// Specialized Logic
//------------------------------------------------------------------------------

reg [7:0] rom[0:15];
initial begin
	$readmemh("rom.init", rom);
end
always @(posedge sys_clk_1) begin
	rom_dat_r <= rom[rom_adr];
end

endmodule

// -----------------------------------------------------------------------------
//  Auto-Generated on 2027-01-03 00:00:00.
//------------------------------------------------------------------------------
)v",
     nullptr,
     true, "sys_rst 1", "leds_storage <= csr_dat_w[1:0];",
     "leds_storage <= csr_dat_w[2:1];"},
    {"scala_gen_regs", R"v(module Accum(
  input         clock,
  input         reset,
  input         io_in_valid,
  input  [31:0] io_in_bits,
  output [63:0] io_sext,
  output [7:0]  io_cnt
);
`ifdef RANDOMIZE_REG_INIT
  reg [31:0] _RAND_0;
`endif // RANDOMIZE_REG_INIT
  reg [7:0] cnt; // @[Accum.sc 12:20]
  wire  _T_3 = cnt == 8'hff; // @[Accum.sc 14:14]
  wire [7:0] _T_5 = cnt + 8'h1; // @[Accum.sc 15:16]
  wire [7:0] _GEN_0 = io_in_valid ? _T_5 : cnt; // @[Accum.sc 14:23]
  wire [7:0] _GEN_1;
  assign _GEN_1 = _T_3 ? 8'h0 : cnt;
  assign io_sext = {{32{io_in_bits[31]}},io_in_bits}; // @[Accum.sc 18:11]
  assign io_cnt = cnt; // @[Accum.sc 19:10]
  always @(posedge clock) begin
    if (reset) begin // @[Accum.sc 12:20]
      cnt <= 8'h0; // @[Accum.sc 12:20]
    end else if (_T_3 & io_in_valid) begin
      cnt <= _GEN_1;
    end else begin
      cnt <= _GEN_0;
    end
  end
// Register and memory initialization
`ifdef RANDOMIZE_GARBAGE_ASSIGN
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_INVALID_ASSIGN
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_REG_INIT
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_MEM_INIT
`define RANDOMIZE
`endif
`ifndef RANDOM
`define RANDOM $random
`endif
`ifdef RANDOMIZE_MEM_INIT
  integer initvar;
`endif
`ifndef SYNTHESIS
`ifdef GEN_BEFORE_INITIAL
`GEN_BEFORE_INITIAL
`endif
initial begin
  `ifdef RANDOMIZE
    `ifdef INIT_RANDOM
      `INIT_RANDOM
    `endif
    `ifndef VERILATOR
      `ifdef RANDOMIZE_DELAY
        #`RANDOMIZE_DELAY begin end
      `else
        #0.002 begin end
      `endif
    `endif
`ifdef RANDOMIZE_REG_INIT
  _RAND_0 = {1{`RANDOM}};
  cnt = _RAND_0[7:0];
`endif // RANDOMIZE_REG_INIT
  `endif // RANDOMIZE
end // initial
`ifdef GEN_AFTER_INITIAL
`GEN_AFTER_INITIAL
`endif
`endif // SYNTHESIS
endmodule
module ShiftUnit(
  input  [7:0]  io_in_a,
  input  [2:0]  io_amt,
  input         io_arith,
  output [15:0] io_out_shl,
  output [7:0]  io_out_shr,
  output [10:0] io_out_fixed
);
  wire [14:0] _T_1 = {{7'd0}, io_in_a} << io_amt; // @[Shift.sc 10:24]
  wire [7:0] _T_2 = $signed(io_in_a) >>> io_amt; // @[Shift.sc 11:33]
  wire [7:0] _T_4 = io_in_a >> io_amt; // @[Shift.sc 11:55]
  wire [10:0] _T_12 = $signed(io_in_a) <<< 2'h3; // @[Shift.sc 12:38]
  assign io_out_shl = {{1'd0}, _T_1}; // @[Shift.sc 10:14]
  assign io_out_shr = io_arith ? _T_2 : _T_4; // @[Shift.sc 11:14]
  assign io_out_fixed = _T_12; // @[Shift.sc 12:16]
endmodule
module top(
  input         clock,
  input         reset,
  input         io_in_valid,
  input  [31:0] io_in_bits,
  input  [7:0]  io_in_a,
  input  [2:0]  io_amt,
  input         io_arith,
  output [63:0] io_sext,
  output [7:0]  io_cnt,
  output [15:0] io_out_shl,
  output [7:0]  io_out_shr,
  output [10:0] io_out_fixed,
  output [7:0]  io_mem_rdata,
  input  [1:0]  io_mem_addr,
  input         io_mem_wen,
  input  [7:0]  io_mem_wdata
);
  wire  acc_clock; // @[Top.sc 8:19]
  wire  acc_reset; // @[Top.sc 8:19]
  wire  acc_io_in_valid; // @[Top.sc 8:19]
  wire [31:0] acc_io_in_bits; // @[Top.sc 8:19]
  wire [63:0] acc_io_sext; // @[Top.sc 8:19]
  wire [7:0] acc_io_cnt; // @[Top.sc 8:19]
  wire [7:0] sh_io_in_a; // @[Top.sc 9:18]
  wire [2:0] sh_io_amt; // @[Top.sc 9:18]
  wire  sh_io_arith; // @[Top.sc 9:18]
  wire [15:0] sh_io_out_shl; // @[Top.sc 9:18]
  wire [7:0] sh_io_out_shr; // @[Top.sc 9:18]
  wire [10:0] sh_io_out_fixed; // @[Top.sc 9:18]
  reg [7:0] mem [0:3]; // @[Top.sc 12:16]
  wire  mem_rdata_en;
  wire [1:0] mem_rdata_addr;
  wire [7:0] mem_rdata_data;
  wire [7:0] mem_wr_data;
  wire [1:0] mem_wr_addr;
  wire  mem_wr_mask;
  wire  mem_wr_en;
  reg [1:0] mem_rdata_addr_pipe_0;
  Accum acc ( // @[Top.sc 8:19]
    .clock(acc_clock),
    .reset(acc_reset),
    .io_in_valid(acc_io_in_valid),
    .io_in_bits(acc_io_in_bits),
    .io_sext(acc_io_sext),
    .io_cnt(acc_io_cnt)
  );
  ShiftUnit sh ( // @[Top.sc 9:18]
    .io_in_a(sh_io_in_a),
    .io_amt(sh_io_amt),
    .io_arith(sh_io_arith),
    .io_out_shl(sh_io_out_shl),
    .io_out_shr(sh_io_out_shr),
    .io_out_fixed(sh_io_out_fixed)
  );
  assign mem_rdata_en = 1'h1;
  assign mem_rdata_addr = mem_rdata_addr_pipe_0;
  assign mem_rdata_data = mem[mem_rdata_addr]; // @[Top.sc 12:16]
  assign mem_wr_data = io_mem_wdata;
  assign mem_wr_addr = io_mem_addr;
  assign mem_wr_mask = 1'h1;
  assign mem_wr_en = io_mem_wen;
  assign io_sext = acc_io_sext; // @[Top.sc 14:11]
  assign io_cnt = acc_io_cnt; // @[Top.sc 15:10]
  assign io_out_shl = sh_io_out_shl; // @[Top.sc 16:14]
  assign io_out_shr = sh_io_out_shr; // @[Top.sc 17:14]
  assign io_out_fixed = sh_io_out_fixed; // @[Top.sc 18:16]
  assign io_mem_rdata = mem_rdata_data; // @[Top.sc 19:16]
  assign acc_clock = clock;
  assign acc_reset = reset;
  assign acc_io_in_valid = io_in_valid; // @[Top.sc 20:23]
  assign acc_io_in_bits = io_in_bits; // @[Top.sc 21:22]
  assign sh_io_in_a = io_in_a; // @[Top.sc 22:15]
  assign sh_io_amt = io_amt; // @[Top.sc 23:14]
  assign sh_io_arith = io_arith; // @[Top.sc 24:16]
  always @(posedge clock) begin
    if (mem_wr_en & mem_wr_mask) begin
      mem[mem_wr_addr] <= mem_wr_data; // @[Top.sc 12:16]
    end
    if (mem_rdata_en) begin
      mem_rdata_addr_pipe_0 <= io_mem_addr;
    end
  end
endmodule
)v",
     nullptr,
     true, "reset 1", "_T_12 = $signed(io_in_a) <<< 2'h3",
     "_T_12 = $signed(io_in_a) <<< 2'h2"},
    {"scala_gen_fsm", R"v(// Generator : a Scala HDL
// Component : top

`timescale 1ns/1ps

module top (
  input               io_cmd_valid,
  output              io_cmd_ready,
  input      [1:0]    io_cmd_payload_op,
  input      [7:0]    io_cmd_payload_data,
  output              io_rsp_valid,
  output     [7:0]    io_rsp_payload,
  output     [1:0]    io_state,
  input      [3:0]    io_raddr,
  output     [7:0]    io_rdata,
  input               clk,
  input               reset
);
  localparam fsm_enumDef_BOOT = 2'd0;
  localparam fsm_enumDef_IDLE = 2'd1;
  localparam fsm_enumDef_RUN = 2'd2;
  localparam fsm_enumDef_DONE = 2'd3;

  reg        [7:0]    _zz_mem_port0;
  wire       [7:0]    _zz_acc_1;
  wire       [3:0]    _zz_acc_2;
  wire                _zz_1;
  reg                 _zz_2;
  reg        [7:0]    acc;
  reg        [3:0]    wptr;
  reg                 rsp_valid;
  wire                fsm_wantExit;
  reg                 fsm_wantStart;
  wire                fsm_wantKill;
  reg        [1:0]    fsm_stateReg;
  reg        [1:0]    fsm_stateNext;
  reg        [2:0]    fsm_counter;
  wire                when_top_l45;
  `ifndef SYNTHESIS
  reg [31:0] fsm_stateReg_string;
  reg [31:0] fsm_stateNext_string;
  `endif

  (* ram_style = "distributed" *) reg [7:0] mem [0:15];

  assign _zz_acc_2 = io_cmd_payload_data[3:0];
  assign _zz_acc_1 = {{4{_zz_acc_2[3]}}, _zz_acc_2};
  always @(posedge clk) begin
    if(_zz_2) begin
      mem[wptr] <= acc;
    end
  end

  always @(posedge clk) begin
    _zz_mem_port0 <= mem[io_raddr];
  end

  `ifndef SYNTHESIS
  always @(*) begin
    case(fsm_stateReg)
      fsm_enumDef_BOOT : fsm_stateReg_string = "BOOT";
      fsm_enumDef_IDLE : fsm_stateReg_string = "IDLE";
      fsm_enumDef_RUN : fsm_stateReg_string = "RUN ";
      fsm_enumDef_DONE : fsm_stateReg_string = "DONE";
      default : fsm_stateReg_string = "????";
    endcase
  end
  `endif

  assign _zz_1 = (io_cmd_valid && (io_cmd_payload_op == 2'b01));
  assign io_cmd_ready = (fsm_stateReg == fsm_enumDef_IDLE);
  assign fsm_wantExit = 1'b0;
  always @(*) begin
    fsm_wantStart = 1'b0;
    case(fsm_stateReg)
      fsm_enumDef_IDLE : begin
      end
      fsm_enumDef_RUN : begin
      end
      fsm_enumDef_DONE : begin
      end
      default : begin
        fsm_wantStart = 1'b1;
      end
    endcase
  end

  assign fsm_wantKill = 1'b0;
  always @(*) begin
    _zz_2 = 1'b0;
    case(fsm_stateReg)
      fsm_enumDef_IDLE : begin
      end
      fsm_enumDef_RUN : begin
        if(when_top_l45) begin
          _zz_2 = 1'b1;
        end
      end
      fsm_enumDef_DONE : begin
      end
      default : begin
      end
    endcase
  end

  always @(*) begin
    fsm_stateNext = fsm_stateReg;
    case(fsm_stateReg)
      fsm_enumDef_IDLE : begin
        if(_zz_1) begin
          fsm_stateNext = fsm_enumDef_RUN;
        end
      end
      fsm_enumDef_RUN : begin
        if(when_top_l45) begin
          fsm_stateNext = fsm_enumDef_DONE;
        end
      end
      fsm_enumDef_DONE : begin
        fsm_stateNext = fsm_enumDef_IDLE;
      end
      default : begin
      end
    endcase
    if(fsm_wantStart) begin
      fsm_stateNext = fsm_enumDef_IDLE;
    end
    if(fsm_wantKill) begin
      fsm_stateNext = fsm_enumDef_BOOT;
    end
  end

  assign when_top_l45 = (fsm_counter == 3'b011);
  assign io_rsp_valid = rsp_valid;
  assign io_rsp_payload = acc;
  assign io_state = fsm_stateReg;
  assign io_rdata = _zz_mem_port0;
  always @(posedge clk or posedge reset) begin
    if(reset) begin
      acc <= 8'h0;
      wptr <= 4'b0000;
      rsp_valid <= 1'b0;
      fsm_stateReg <= fsm_enumDef_BOOT;
      fsm_counter <= 3'b000;
    end else begin
      rsp_valid <= 1'b0;
      fsm_stateReg <= fsm_stateNext;
      case(fsm_stateReg)
        fsm_enumDef_IDLE : begin
          if(_zz_1) begin
            acc <= io_cmd_payload_data;
            fsm_counter <= 3'b000;
          end
        end
        fsm_enumDef_RUN : begin
          acc <= ($signed(acc) + $signed(_zz_acc_1));
          fsm_counter <= (fsm_counter + 3'b001);
          if(when_top_l45) begin
            wptr <= (wptr + 4'b0001);
          end
        end
        fsm_enumDef_DONE : begin
          rsp_valid <= 1'b1;
        end
        default : begin
        end
      endcase
    end
  end

endmodule
)v",
     nullptr,
     true, "reset 1", "fsm_stateNext = fsm_enumDef_RUN;",
     "fsm_stateNext = fsm_enumDef_DONE;"},
    {"bypass_muxes", R"v(module top (
  input         clk,
  input         reset,
  input  [4:0]  decode_INSTRUCTION_rs1,
  input  [4:0]  decode_INSTRUCTION_rs2,
  input  [31:0] decode_RegFilePlugin_rs1Data,
  input  [31:0] decode_RegFilePlugin_rs2Data,
  input         execute_arbitration_isValid,
  input         execute_BYPASSABLE_EXECUTE_STAGE,
  input         execute_REGFILE_WRITE_VALID,
  input  [4:0]  execute_INSTRUCTION_rd,
  input  [31:0] execute_REGFILE_WRITE_DATA,
  input         memory_arbitration_isValid,
  input         memory_BYPASSABLE_MEMORY_STAGE,
  input         memory_REGFILE_WRITE_VALID,
  input  [4:0]  memory_INSTRUCTION_rd,
  input  [31:0] memory_REGFILE_WRITE_DATA,
  input         lastStageRegFileWrite_valid,
  input  [4:0]  lastStageRegFileWrite_payload_address,
  input  [31:0] lastStageRegFileWrite_payload_data,
  output reg [31:0] decode_RS1,
  output reg [31:0] decode_RS2,
  output        HazardSimplePlugin_src0Hazard,
  output        HazardSimplePlugin_src1Hazard,
  output reg [31:0] writeBack_delay
);
  reg  [31:0] _zz_decode_RS1;
  reg  [31:0] _zz_decode_RS2;
  reg         HazardSimplePlugin_writeBackWrites_valid;
  reg  [4:0]  HazardSimplePlugin_writeBackWrites_payload_address;
  reg  [31:0] HazardSimplePlugin_writeBackWrites_payload_data;
  reg         _zz_1;
  wire        _zz_2;
  wire        _zz_3;
  wire        when_HazardSimplePlugin_l47;
  wire        when_HazardSimplePlugin_l48;
  wire        when_HazardSimplePlugin_l51;
  wire        when_HazardSimplePlugin_l45;
  wire        when_HazardSimplePlugin_l57;
  wire        when_HazardSimplePlugin_l58;
  reg         _zz_src0;
  reg         _zz_src1;

  assign _zz_2 = (decode_INSTRUCTION_rs1 == execute_INSTRUCTION_rd) && execute_REGFILE_WRITE_VALID && execute_arbitration_isValid;
  assign _zz_3 = (decode_INSTRUCTION_rs2 == execute_INSTRUCTION_rd) && execute_REGFILE_WRITE_VALID && execute_arbitration_isValid;
  assign when_HazardSimplePlugin_l47 = (decode_INSTRUCTION_rs1 == memory_INSTRUCTION_rd);
  assign when_HazardSimplePlugin_l48 = (decode_INSTRUCTION_rs2 == memory_INSTRUCTION_rd);
  assign when_HazardSimplePlugin_l51 = memory_REGFILE_WRITE_VALID && memory_arbitration_isValid;
  assign when_HazardSimplePlugin_l45 = 1'b1;
  assign when_HazardSimplePlugin_l57 = (HazardSimplePlugin_writeBackWrites_payload_address == decode_INSTRUCTION_rs1);
  assign when_HazardSimplePlugin_l58 = (HazardSimplePlugin_writeBackWrites_payload_address == decode_INSTRUCTION_rs2);

  always @(*) begin
    _zz_decode_RS1 = decode_RegFilePlugin_rs1Data;
    if(HazardSimplePlugin_writeBackWrites_valid) begin
      if(when_HazardSimplePlugin_l57) begin
        _zz_decode_RS1 = HazardSimplePlugin_writeBackWrites_payload_data;
      end
    end
    if(lastStageRegFileWrite_valid) begin
      if(lastStageRegFileWrite_payload_address == decode_INSTRUCTION_rs1) begin
        _zz_decode_RS1 = lastStageRegFileWrite_payload_data;
      end
    end
    if(when_HazardSimplePlugin_l51) begin
      if(when_HazardSimplePlugin_l47) begin
        _zz_decode_RS1 = memory_REGFILE_WRITE_DATA;
      end
    end
    if(_zz_2) begin
      if(execute_BYPASSABLE_EXECUTE_STAGE) begin
        _zz_decode_RS1 = execute_REGFILE_WRITE_DATA;
      end
    end
  end

  always @(*) begin
    _zz_decode_RS2 = decode_RegFilePlugin_rs2Data;
    if(HazardSimplePlugin_writeBackWrites_valid) begin
      if(when_HazardSimplePlugin_l58) begin
        _zz_decode_RS2 = HazardSimplePlugin_writeBackWrites_payload_data;
      end
    end
    if(lastStageRegFileWrite_valid) begin
      if(lastStageRegFileWrite_payload_address == decode_INSTRUCTION_rs2) begin
        _zz_decode_RS2 = lastStageRegFileWrite_payload_data;
      end
    end
    if(when_HazardSimplePlugin_l51) begin
      if(when_HazardSimplePlugin_l48) begin
        _zz_decode_RS2 = memory_REGFILE_WRITE_DATA;
      end
    end
    if(_zz_3) begin
      if(execute_BYPASSABLE_EXECUTE_STAGE) begin
        _zz_decode_RS2 = execute_REGFILE_WRITE_DATA;
      end
    end
  end

  always @(*) begin
    _zz_src0 = 1'b0;
    if(_zz_2 && !execute_BYPASSABLE_EXECUTE_STAGE) _zz_src0 = 1'b1;
    if(when_HazardSimplePlugin_l51 && when_HazardSimplePlugin_l47 && !memory_BYPASSABLE_MEMORY_STAGE) _zz_src0 = 1'b1;
  end
  always @(*) begin
    _zz_src1 = 1'b0;
    if(_zz_3 && !execute_BYPASSABLE_EXECUTE_STAGE) _zz_src1 = 1'b1;
    if(when_HazardSimplePlugin_l51 && when_HazardSimplePlugin_l48 && !memory_BYPASSABLE_MEMORY_STAGE) _zz_src1 = 1'b1;
  end
  assign HazardSimplePlugin_src0Hazard = _zz_src0 && (decode_INSTRUCTION_rs1 != 5'h0);
  assign HazardSimplePlugin_src1Hazard = _zz_src1 && (decode_INSTRUCTION_rs2 != 5'h0);

  always @(*) begin
    decode_RS1 = _zz_decode_RS1;
    decode_RS2 = _zz_decode_RS2;
  end

  always @(posedge clk) begin
    HazardSimplePlugin_writeBackWrites_valid <= (lastStageRegFileWrite_valid && when_HazardSimplePlugin_l45);
    HazardSimplePlugin_writeBackWrites_payload_address <= lastStageRegFileWrite_payload_address;
    HazardSimplePlugin_writeBackWrites_payload_data <= lastStageRegFileWrite_payload_data;
  end
  always @(posedge clk or posedge reset) begin
    if(reset) begin
      writeBack_delay <= 32'h0;
      _zz_1 <= 1'b0;
    end else begin
      _zz_1 <= lastStageRegFileWrite_valid;
      if(_zz_1) writeBack_delay <= HazardSimplePlugin_writeBackWrites_payload_data;
    end
  end
endmodule
)v",
     nullptr,
     true, "reset 1", "if(_zz_2) begin",
     "if(!_zz_2) begin"},
    {"lint_pragmas", R"v(/* verilator lint_off WIDTH */
/* verilator lint_off UNUSED */
// verilator lint_off DECLFILENAME
module top (
  input  wire       clk /*verilator clocker*/,
  input  wire       rst,
  input  wire [7:0] a, /* verilator lint_off UNUSEDSIGNAL */
  input  wire [7:0] b,
  input  wire [3:0] unused_in, // verilator lint_off UNUSED
  output wire [7:0] sum,
  output reg  [3:0] cnt /*verilator public_flat_rw*/,
  output wire [8:0] wide
);
  // synopsys translate_off
  initial $display("simulation only");
  // synopsys translate_on
  wire [3:0] keep_me /* synthesis syn_keep = 1 */;
  /* verilator lint_off WIDTHTRUNC */
  assign sum = a + b;         // truncated on purpose
  /* verilator lint_on WIDTHTRUNC */
  assign wide = a + b;        /* verilator lint_off WIDTHEXPAND */
  assign keep_me = unused_in ^ 4'hA; /*verilator split_var*/
  always @(posedge clk) begin /* verilator public */
    if (rst) cnt <= 0;      // 32-bit constant into 4 bits
    else cnt <= cnt + 1;    // verilator lint_off WIDTH
  end
  // verilator coverage_off
  // verilator lint_on WIDTH
  // verilator coverage_on
endmodule
/* verilator lint_on UNUSED */
)v",
     nullptr,
     true, "rst 1", "assign sum = a + b;",
     "assign sum = a - b;"},
    {"ifdef_lattice", R"v(`define FAMILY_B
`ifdef FAMILY_A
  `define DATA_W 16
  `define HAS_MUL
`elsif FAMILY_B
  `define DATA_W 8
  `ifdef NO_MUL
  `elsif SMALL
    `define HAS_MUL
  `else
    `define HAS_MUL
    `define HAS_DIV_BY_CONST
  `endif
`elsif FAMILY_C
  `define DATA_W 4
`else
  `define DATA_W 32
`endif
`define OP_SEL(x, y) ((x) ? (y) : ~(y))
`define MAX(a,b) (((a) > (b)) ? (a) : (b))
`ifndef OP_SEL
  `error "OP_SEL must be defined"
`endif
module top (
  input  [`DATA_W-1:0] a, b,
  input  sel,
  output [`DATA_W-1:0] y_sel,
  output reg [`DATA_W-1:0] y,
  output [`DATA_W*2-1:0] prod,
  output [`DATA_W-1:0] mx,
  output [`DATA_W-1:0] third
);
  assign y_sel = `OP_SEL(sel, a);
  assign mx = `MAX(a, b);
`ifdef HAS_MUL
  assign prod = a * b;
`else
  assign prod = {a, b};
`endif
`ifdef HAS_DIV_BY_CONST
  assign third = a / 3;
`elsif HAS_MUL
  assign third = (a * 85) >> 8;
`else
  assign third = '0;
`endif
  always @* begin
`ifdef FAMILY_A
    y = a & b;
`elsif FAMILY_B
  `ifdef SMALL
    y = a | b;
  `else
    y = a ^ b;
  `endif
`else
    y = a + b;
`endif
  end
`undef MAX
`ifdef MAX
  initial $error("MAX still defined");
`endif
endmodule
)v",
     nullptr,
     false, "", "`define DATA_W 8",
     "`define DATA_W 7"},
    {"generate_case", R"v(module unit #(parameter MODE = 0, parameter W = 4) (input [W-1:0] a, b, output [W-1:0] y);
  generate
    case (MODE)
      0: begin : g_and
        assign y = a & b;
      end
      1, 2: begin : g_xor
        wire [W-1:0] t = a ^ b;
        assign y = MODE == 2 ? ~t : t;
      end
      3: assign y = (a << 1) | b[0];
      default: begin : g_def
        assign y = a + b;
      end
    endcase
  endgenerate
endmodule
module top #(parameter MODE = 1, parameter W = 4) (input [W-1:0] a, b, output [W-1:0] y, output [W-1:0] y0, y3, y9, output [7:0] yk);
  unit #(.MODE(MODE), .W(W)) u (.a(a), .b(b), .y(y));
  unit #(.MODE(0), .W(W)) u0 (.a(a), .b(b), .y(y0));
  unit #(.MODE(3), .W(W)) u3 (.a(a), .b(b), .y(y3));
  unit #(.MODE(9), .W(W)) u9 (.a(a), .b(b), .y(y9));
  genvar k;
  generate
    for (k = 0; k < 4; k = k + 1) begin : g_k
      case (k % 2)
        0: begin : even
          assign yk[2*k+1:2*k] = a[1:0] + k;
        end
        default: begin : odd
          assign yk[2*k+1:2*k] = b[1:0] ^ k[1:0];
        end
      endcase
    end
  endgenerate
endmodule
)v",
     nullptr,
     false, "", "assign y = (a << 1) | b[0];",
     "assign y = (a << 1) | b[1];"},
    {"crc_lfsr_params", R"v(module crc_step #(parameter int W = 16, parameter logic [W-1:0] POLY = 16'h1021, parameter bit REFIN = 1'b0, parameter int DW = 8) (
  input  logic [W-1:0] crc_in,
  input  logic [DW-1:0] data,
  output logic [W-1:0] crc_out
);
  always_comb begin
    logic [W-1:0] crc_next;
    logic fb;
    logic [DW-1:0] d;
    d = REFIN ? {<<{data}} : data;
    crc_next = crc_in;
    for (int b = DW - 1; b >= 0; b--) begin
      fb = crc_next[W-1] ^ d[b];
      crc_next = crc_next << 1;
      for (int i = 0; i < W; i++) begin
        crc_next[i] = crc_next[i] ^ (fb & POLY[i]);
      end
    end
    crc_out = crc_next;
  end
endmodule
module lfsr_galois #(parameter int N = 8, parameter logic [N-1:0] TAPS = 8'hB8, parameter logic [N-1:0] SEED = 8'h01) (
  input logic clk, input logic init, input logic step, output logic [N-1:0] q
);
  always_ff @(posedge clk) begin
    if (init) q <= SEED;
    else if (step) q <= q[0] ? (q >> 1) ^ TAPS : q >> 1;
  end
endmodule
module top #(parameter logic [15:0] POLY = 16'h1021, parameter logic [15:0] INIT = 16'hFFFF) (
  input logic clk, input logic init, input logic en, input logic [7:0] data,
  output logic [15:0] crc, output logic [15:0] crc_refl, output logic [7:0] lfsr_out, output logic [6:0] prbs
);
  logic [15:0] nxt, nxt_r;
  crc_step #(.W(16), .POLY(POLY)) u_crc (.crc_in(crc), .data(data), .crc_out(nxt));
  crc_step #(.W(16), .POLY(16'h8005), .REFIN(1'b1)) u_crc_r (.crc_in(crc_refl), .data(data), .crc_out(nxt_r));
  always_ff @(posedge clk) begin
    if (init) begin crc <= INIT; crc_refl <= 16'h0; end
    else if (en) begin crc <= nxt; crc_refl <= nxt_r; end
  end
  logic [7:0] lfsr;
  lfsr_galois #(.N(8), .TAPS(8'hB8), .SEED(8'h5A)) u_lfsr (.clk(clk), .init(init), .step(en), .q(lfsr));
  assign lfsr_out = lfsr;
  // PRBS7: x^7 + x^6 + 1, Fibonacci form
  always_ff @(posedge clk) begin
    if (init) prbs <= 7'h7F;
    else prbs <= {prbs[5:0], prbs[6] ^ prbs[5]};
  end
endmodule
)v",
     R"v(module crc_step #(parameter int W = 16, parameter logic [W-1:0] POLY = 16'h1021, parameter bit REFIN = 1'b0, parameter int DW = 8) (
  input  logic [W-1:0] crc_in,
  input  logic [DW-1:0] data,
  output logic [W-1:0] crc_out
);
  always_comb begin
    logic [W-1:0] crc_next;
    logic fb;
    logic [DW-1:0] d;
    for (int k = 0; k < DW; k++) d[k] = REFIN ? data[DW-1-k] : data[k];
    crc_next = crc_in;
    for (int b = DW - 1; b >= 0; b--) begin
      fb = crc_next[W-1] ^ d[b];
      crc_next = crc_next << 1;
      for (int i = 0; i < W; i++) begin
        crc_next[i] = crc_next[i] ^ (fb & POLY[i]);
      end
    end
    crc_out = crc_next;
  end
endmodule
module lfsr_galois #(parameter int N = 8, parameter logic [N-1:0] TAPS = 8'hB8, parameter logic [N-1:0] SEED = 8'h01) (
  input logic clk, input logic init, input logic step, output logic [N-1:0] q
);
  always_ff @(posedge clk) begin
    if (init) q <= SEED;
    else if (step) q <= q[0] ? (q >> 1) ^ TAPS : q >> 1;
  end
endmodule
module top #(parameter logic [15:0] POLY = 16'h1021, parameter logic [15:0] INIT = 16'hFFFF) (
  input logic clk, input logic init, input logic en, input logic [7:0] data,
  output logic [15:0] crc, output logic [15:0] crc_refl, output logic [7:0] lfsr_out, output logic [6:0] prbs
);
  logic [15:0] nxt, nxt_r;
  crc_step #(.W(16), .POLY(POLY)) u_crc (.crc_in(crc), .data(data), .crc_out(nxt));
  crc_step #(.W(16), .POLY(16'h8005), .REFIN(1'b1)) u_crc_r (.crc_in(crc_refl), .data(data), .crc_out(nxt_r));
  always_ff @(posedge clk) begin
    if (init) begin crc <= INIT; crc_refl <= 16'h0; end
    else if (en) begin crc <= nxt; crc_refl <= nxt_r; end
  end
  logic [7:0] lfsr;
  lfsr_galois #(.N(8), .TAPS(8'hB8), .SEED(8'h5A)) u_lfsr (.clk(clk), .init(init), .step(en), .q(lfsr));
  assign lfsr_out = lfsr;
  // PRBS7: x^7 + x^6 + 1, Fibonacci form
  always_ff @(posedge clk) begin
    if (init) prbs <= 7'h7F;
    else prbs <= {prbs[5:0], prbs[6] ^ prbs[5]};
  end
endmodule
)v",
     true, "init 1", "crc_next[i] = crc_next[i] ^ (fb & POLY[i]);",
     "crc_next[i] = crc_next[i] | (fb & POLY[i]);"},
    {"instance_array_slices", R"v(module fa (input a, b, ci, output s, co);
  assign {co, s} = a + b + ci;
endmodule
module dffr (input clk, rst, d, output reg q);
  always @(posedge clk) q <= rst ? 1'b0 : d;
endmodule
module nib_add (input [3:0] a, b, input ci, output [3:0] s, output co);
  wire [4:0] c;
  assign c[0] = ci;
  fa bit_fa [3:0] (.a(a), .b(b), .ci(c[3:0]), .s(s), .co(c[4:1]));
  assign co = c[4];
endmodule
module top #(parameter N = 8) (input clk, rst, input [N-1:0] a, b, input [4*N-1:0] wa, wb, output [N-1:0] q, output [N-1:0] x, output [4*N-1:0] ws, output [N-1:0] wc);
  wire [N-1:0] sum, carry;
  fa u_fa [N-1:0] (a, b, {carry[N-2:0], 1'b0}, sum, carry);
  dffr u_q [N-1:0] (.clk(clk), .rst(rst), .d(sum), .q(q));
  xor g_x [N-1:0] (x, a, b);
  nib_add u_nib [N-1:0] (.a(wa), .b(wb), .ci(1'b0), .s(ws), .co(wc));
endmodule
)v",
     R"v(module fa (input a, b, ci, output s, co);
  assign {co, s} = a + b + ci;
endmodule
module dffr (input clk, rst, d, output reg q);
  always @(posedge clk) q <= rst ? 1'b0 : d;
endmodule
module nib_add (input [3:0] a, b, input ci, output [3:0] s, output co);
  wire [4:0] c;
  assign c[0] = ci;
  fa bit_fa [3:0] (.a(a), .b(b), .ci(c[3:0]), .s(s), .co(c[4:1]));
  assign co = c[4];
endmodule
module top #(parameter N = 8) (input clk, rst, input [N-1:0] a, b, input [4*N-1:0] wa, wb, output [N-1:0] q, output [N-1:0] x, output [4*N-1:0] ws, output [N-1:0] wc);
  wire [N-1:0] sum, carry;
  fa u_fa [N-1:0] (a, b, {carry[N-2:0], 1'b0}, sum, carry);
  dffr u_q [N-1:0] (.clk(clk), .rst(rst), .d(sum), .q(q));
    assign x = a ^ b;
  nib_add u_nib [N-1:0] (.a(wa), .b(wb), .ci(1'b0), .s(ws), .co(wc));
endmodule
)v",
     true, "rst 1", "assign {co, s} = a + b + ci;",
     "assign {co, s} = a + b;"},
    {"ignored_delays", R"v(`timescale 1ns / 100ps
`define FF_DLY #1
module top #(parameter TCQ = 1) (input clk, input rst, input a, b, input [3:0] d, output n2, output reg q1, output reg q2, output [3:0] dq, output wire w3);
  wire n1;
  assign #1 n1 = a & b;
  assign #(2, 3) n2 = ~n1;
  wire #5 w2 = a ^ b;
  assign #(1:2:3) w3 = w2 | n1;
  reg [3:0] r;
  always @(posedge clk) begin
    if (rst) begin
      q1 <= `FF_DLY 1'b0;
      q2 <= #TCQ 1'b0;
      r <= #0.5 4'h0;
    end else begin
      q1 <= `FF_DLY n2;
      q2 <= #(TCQ) q1;
      r <= #(TCQ) d;
    end
  end
  buf #(1) b0 (dq[0], r[0]);
  not #(1, 2) n0 (dq[1], ~r[1]);
  and #2 a0 (dq[2], r[2], 1'b1);
  assign #0 dq[3] = r[3];
endmodule
)v",
     nullptr,
     true, "rst 1", "assign #1 n1 = a & b;",
     "assign #1 n1 = a | b;"},
    {"scala_gen_checks", R"v(module top(
  input        clock,
  input        reset,
  input  [7:0] io_a,
  input  [7:0] io_b,
  input  [1:0] io_sel,
  output [7:0] io_out,
  output       io_gt,
  output [15:0] io_prod,
  output [7:0] io_q
);
`ifdef RANDOMIZE_REG_INIT
  reg [31:0] _RAND_0;
  reg [31:0] _RAND_1;
`endif // RANDOMIZE_REG_INIT
  reg [7:0] q; // @[Top.sc 20:18]
  reg  started; // @[Top.sc 21:24]
  wire  _T_5;
  assign _T_5 = io_a > io_b; // @[Top.sc 12:14]
  wire [7:0] _GEN_0 = 2'h0 == io_sel ? io_a : 8'h0; // @[Top.sc 14:{20,20}]
  wire [7:0] _GEN_1 = 2'h1 == io_sel ? $signed(io_a) + $signed(io_b) : _GEN_0; // @[Top.sc 14:{20,20}]
  wire [7:0] _GEN_2;
  assign _GEN_2 = 2'h2 == io_sel ? io_b : _GEN_1; // @[Top.sc 14:{20,20}]
  wire [15:0] _T_9 = $signed(io_a) - $signed(io_b); // @[Top.sc 16:24]
  assign io_out = 2'h3 == io_sel ? io_a ^ io_b : _GEN_2; // @[Top.sc 14:{20,20}]
  assign io_gt = _T_5; // @[Top.sc 12:9]
  assign io_prod = _T_9; // @[Top.sc 16:11]
  assign io_q = q; // @[Top.sc 22:8]
  always @(posedge clock) begin
    if (reset) begin // @[Top.sc 20:18]
      q <= 8'h0; // @[Top.sc 20:18]
    end else if (started) begin // @[Top.sc 23:17]
      q <= io_out; // @[Top.sc 23:21]
    end
    if (reset) begin // @[Top.sc 21:24]
      started <= 1'h0; // @[Top.sc 21:24]
    end else begin
      started <= 1'h1;
    end
    `ifndef SYNTHESIS
    `ifdef PRINTF_COND
      if (`PRINTF_COND) begin
    `endif
        if (~reset & ~(io_sel != 2'h3 | io_a != 8'hff)) begin
          $fwrite(32'h80000002,"Assertion failed: sel 3 with a=ff\n    at Top.sc:25 assert(cond)\n"); // @[Top.sc 25:9]
        end
    `ifdef PRINTF_COND
      end
    `endif
    `endif // SYNTHESIS
    `ifndef SYNTHESIS
    `ifdef STOP_COND
      if (`STOP_COND) begin
    `endif
        if (~reset & ~(io_sel != 2'h3 | io_a != 8'hff)) begin
          $fatal; // @[Top.sc 25:9]
        end
    `ifdef STOP_COND
      end
    `endif
    `endif // SYNTHESIS
    `ifndef SYNTHESIS
    `ifdef PRINTF_COND
      if (`PRINTF_COND) begin
    `endif
        if (started & ~reset) begin
          $fwrite(32'h80000002,"q=%x out=%d\n",q,io_out); // @[Top.sc 27:9]
        end
    `ifdef PRINTF_COND
      end
    `endif
    `endif // SYNTHESIS
  end
// Register and memory initialization
`ifdef RANDOMIZE_GARBAGE_ASSIGN
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_INVALID_ASSIGN
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_REG_INIT
`define RANDOMIZE
`endif
`ifdef RANDOMIZE_MEM_INIT
`define RANDOMIZE
`endif
`ifndef RANDOM
`define RANDOM $random
`endif
`ifdef RANDOMIZE_MEM_INIT
  integer initvar;
`endif
`ifndef SYNTHESIS
`ifdef GEN_BEFORE_INITIAL
`GEN_BEFORE_INITIAL
`endif
initial begin
  `ifdef RANDOMIZE
    `ifdef INIT_RANDOM
      `INIT_RANDOM
    `endif
    `ifndef VERILATOR
      `ifdef RANDOMIZE_DELAY
        #`RANDOMIZE_DELAY begin end
      `else
        #0.002 begin end
      `endif
    `endif
`ifdef RANDOMIZE_REG_INIT
  _RAND_0 = {1{`RANDOM}};
  q = _RAND_0[7:0];
  _RAND_1 = {1{`RANDOM}};
  started = _RAND_1[0:0];
`endif // RANDOMIZE_REG_INIT
  `endif // RANDOMIZE
end // initial
`ifdef GEN_AFTER_INITIAL
`GEN_AFTER_INITIAL
`endif
`endif // SYNTHESIS
endmodule
)v",
     nullptr,
     true, "reset 1", "assign _T_5 = io_a > io_b;",
     "assign _T_5 = io_a >= io_b;"},
    {"mask_functions", R"v(module top #(parameter int W = 16) (
  input  logic [W-1:0] v,
  input  logic [W-1:0] oh,
  input  logic [$clog2(W)-1:0] n,
  output logic [$clog2(W):0] pop,
  output logic [$clog2(W):0] lzc,
  output logic [$clog2(W)-1:0] prio,
  output logic prio_valid,
  output logic [$clog2(W)-1:0] bin,
  output logic [W-1:0] thermo,
  output logic [W-1:0] lowest,
  output logic [W-1:0] fill_right,
  output logic [W-1:0] rev
);
  function automatic logic [$clog2(W):0] popcount(input logic [W-1:0] v);
    logic [$clog2(W):0] cnt;
    cnt = '0;
    for (int i = 0; i < W; i++) cnt += v[i];
    return cnt;
  endfunction
  function automatic logic [$clog2(W):0] count_leading_zeros(input logic [W-1:0] v);
    count_leading_zeros = W[$clog2(W):0];
    for (int i = 0; i < W; i++) begin
      if (v[i]) count_leading_zeros = W - 1 - i;
    end
  endfunction
  function automatic logic [$clog2(W)-1:0] prio_enc(input logic [W-1:0] v);
    for (int i = W - 1; i >= 0; i--) begin
      if (v[i]) return i[$clog2(W)-1:0];
    end
    return '0;
  endfunction
  function automatic logic [$clog2(W)-1:0] onehot2bin(input logic [W-1:0] oh);
    logic [$clog2(W)-1:0] b;
    b = '0;
    for (int j = 0; j < $clog2(W); j++)
      for (int i = 0; i < W; i++)
        if (i[j]) b[j] = b[j] | oh[i];
    return b;
  endfunction
  function automatic logic [W-1:0] thermometer(input logic [$clog2(W)-1:0] n);
    logic [W-1:0] m;
    for (int i = 0; i < W; i++) m[i] = (i < n);
    return m;
  endfunction
  function automatic logic [W-1:0] reverse(input logic [W-1:0] x);
    for (int i = 0; i < W; i++) reverse[i] = x[W-1-i];
  endfunction
  assign pop = popcount(v);
  assign lzc = count_leading_zeros(v);
  assign prio = prio_enc(v);
  assign prio_valid = |v;
  assign bin = onehot2bin(oh);
  assign thermo = thermometer(n);
  assign lowest = v & (~v + 1'b1);
  always_comb begin
    fill_right = v;
    for (int s = 1; s < W; s = s * 2) fill_right = fill_right | (fill_right >> s);
  end
  assign rev = reverse(v);
endmodule
)v",
     R"v(module top #(parameter int W = 16) (
  input  logic [W-1:0] v,
  input  logic [W-1:0] oh,
  input  logic [$clog2(W)-1:0] n,
  output logic [$clog2(W):0] pop,
  output logic [$clog2(W):0] lzc,
  output logic [$clog2(W)-1:0] prio,
  output logic prio_valid,
  output logic [$clog2(W)-1:0] bin,
  output logic [W-1:0] thermo,
  output logic [W-1:0] lowest,
  output logic [W-1:0] fill_right,
  output logic [W-1:0] rev
);
  function automatic logic [$clog2(W):0] popcount(input logic [W-1:0] v);
    logic [$clog2(W):0] cnt;
    cnt = '0;
    for (int i = 0; i < W; i++) cnt = cnt + v[i];
    popcount = cnt;
  endfunction
  function automatic logic [$clog2(W):0] count_leading_zeros(input logic [W-1:0] v);
    count_leading_zeros = W[$clog2(W):0];
    for (int i = 0; i < W; i++) begin
      if (v[i]) count_leading_zeros = W - 1 - i;
    end
  endfunction
  function automatic logic [$clog2(W)-1:0] prio_enc(input logic [W-1:0] v);
    prio_enc = '0;
    for (int i = 0; i < W; i++) begin
      if (v[i]) prio_enc = i[$clog2(W)-1:0];
    end
  endfunction
  function automatic logic [$clog2(W)-1:0] onehot2bin(input logic [W-1:0] oh);
    logic [$clog2(W)-1:0] b;
    b = '0;
    for (int j = 0; j < $clog2(W); j++)
      for (int i = 0; i < W; i++)
        if (i[j]) b[j] = b[j] | oh[i];
    onehot2bin = b;
  endfunction
  function automatic logic [W-1:0] thermometer(input logic [$clog2(W)-1:0] n);
    logic [W-1:0] m;
    for (int i = 0; i < W; i++) m[i] = (i < n);
    thermometer = m;
  endfunction
  function automatic logic [W-1:0] reverse(input logic [W-1:0] x);
    for (int i = 0; i < W; i++) reverse[i] = x[W-1-i];
  endfunction
  assign pop = popcount(v);
  assign lzc = count_leading_zeros(v);
  assign prio = prio_enc(v);
  assign prio_valid = |v;
  assign bin = onehot2bin(oh);
  assign thermo = thermometer(n);
  assign lowest = v & (~v + 1'b1);
  always_comb begin
    fill_right = v;
    for (int s = 1; s < W; s = s * 2) fill_right = fill_right | (fill_right >> s);
  end
  assign rev = reverse(v);
endmodule
)v",
     false, "", "if (v[i]) prio_enc = i[$clog2(W)-1:0];",
     "if (v[i]) prio_enc = i[$clog2(W)-1:0] + 1'b1;"},
    {"pkg_enum_struct_params", R"v(package prim_pkg;
  typedef enum integer { ImplGeneric, ImplXilinx, ImplAsic } impl_e;
  typedef struct packed { logic [7:0] w; logic [3:0] d; } cfg_t;
  localparam cfg_t DefaultCfg = '{w: 8'd6, d: 4'd3};
  function automatic int unsigned scale(int unsigned x, int unsigned f = 2);
    return x * f;
  endfunction
endpackage
module prim_buf #(parameter prim_pkg::impl_e Impl = prim_pkg::ImplGeneric, parameter int W = 4) (input [W-1:0] in_i, output [W-1:0] out_o);
  if (Impl == prim_pkg::ImplGeneric) begin : gen_generic
    assign out_o = in_i;
  end else if (Impl == prim_pkg::ImplXilinx) begin : gen_xilinx
    assign out_o = ~in_i;
  end else begin : gen_asic
    assign out_o = {in_i[0 +: W/2], in_i[W/2 +: W-W/2]};
  end
endmodule
module top import prim_pkg::*; #(parameter cfg_t Cfg = DefaultCfg, parameter impl_e Impl = ImplAsic) (
  input  logic [Cfg.w-1:0] a,
  input  logic [Cfg.d-1:0] b,
  output logic [Cfg.w-1:0] y0, y1, y2,
  output logic [scale(Cfg.d)-1:0] wide,
  output logic [31:0] k0, k1
);
  localparam int unsigned A = 3;
  localparam int B = A - 5;
  localparam logic [7:0] TBL [3] = '{8'd7, 8'd9, 8'd11};
  localparam impl_e Alt = impl_e'(1);
  prim_buf #(.Impl(ImplGeneric), .W(Cfg.w)) u0 (.in_i(a), .out_o(y0));
  prim_buf #(.Impl(Alt), .W(Cfg.w)) u1 (.in_i(a), .out_o(y1));
  prim_buf #(.Impl(Impl), .W(Cfg.w)) u2 (.in_i(a), .out_o(y2));
  assign wide = {b, b};
  assign k0 = B;
  assign k1 = TBL[2] + scale(5, 3) + $bits(cfg_t);
endmodule
)v",
     R"v(module top (input [5:0] a, input [2:0] b, output [5:0] y0, y1, y2, output [5:0] wide, output [31:0] k0, k1);
  assign y0 = a;
  assign y1 = ~a;
  assign y2 = {a[2:0], a[5:3]};
  assign wide = {b, b};
  assign k0 = -32'sd2;
  assign k1 = 11 + 15 + 12;
endmodule
)v",
     false, "", "assign y1 = ~a;",
     "assign y1 = a;"},
    {"tristate_wired_parts", R"v(module drv #(parameter W = 4) (input en, input [W-1:0] d, output [W-1:0] y);
  assign y = en ? d : {W{1'bz}};
endmodule
module top (input [1:0] sel, input [3:0] d0, d1, d2, output [3:0] bus, output [3:0] wo, output [3:0] wa);
  wire [3:0] b;
  drv u0 (.en(sel == 2'd0), .d(d0), .y(b));
  drv u1 (.en(sel == 2'd1), .d(d1), .y(b));
  drv u2 (.en(sel == 2'd2), .d(d2), .y(b));
  assign bus = b;
  wor [3:0] w;
  assign w[1:0] = d0[1:0];
  assign w[3:1] = d1[2:0];
  assign wo = w;
  wand [3:0] x;
  assign x = d0;
  assign x[2:0] = d2[3:1];
  assign wa = x;
endmodule
)v",
     R"v(module top (input [1:0] sel, input [3:0] d0, d1, d2, output [3:0] bus, output [3:0] wo, output [3:0] wa);
  assign bus = sel == 2'd0 ? d0 : sel == 2'd1 ? d1 : sel == 2'd2 ? d2 : 4'bzzzz;
  assign wo = {d1[2], d1[1], d0[1] | d1[0], d0[0]};
  assign wa = {d0[3], d0[2:0] & d2[3:1]};
endmodule
)v",
     false, "", "d0[1] | d1[0]",
     "d0[1] & d1[0]"},
    {"descending_generate", R"v(module top #(parameter int N = 4, parameter int W = 3) (input logic [N*W-1:0] d, input logic [N-1:0] en, input logic [1:0] idx, output logic [N*W-1:0] q, output logic [3:0] sel4, output logic [N-1:0] rev_en, output logic found);
  for (genvar i = N - 1; i >= 0; i--) begin : g_desc
    localparam int Offs = i * W;
    assign q[Offs +: W] = en[i] ? d[Offs +: W] : '0;
    assign rev_en[N-1-i] = en[i];
  end
  assign sel4 = d[idx * 3 +: 4];
  always_comb begin
    found = 1'b0;
    priority if (en[0] && en[1]) found = 1'b1;
    else if (en[2]) found = d[0];
    else found = 1'b0;
  end
endmodule
)v",
     R"v(module top (input [11:0] d, input [3:0] en, input [1:0] idx, output [11:0] q, output [3:0] sel4, output [3:0] rev_en, output found);
  assign q = {en[3] ? d[11:9] : 3'b0, en[2] ? d[8:6] : 3'b0, en[1] ? d[5:3] : 3'b0, en[0] ? d[2:0] : 3'b0};
  assign rev_en = {en[0], en[1], en[2], en[3]};
  wire [14:0] dx = {3'bxxx, d};
  assign sel4 = dx[idx*3 +: 4];
  assign found = (en[0] && en[1]) ? 1'b1 : en[2] ? d[0] : 1'b0;
endmodule
)v",
     false, "", "assign rev_en = {en[0], en[1], en[2], en[3]};",
     "assign rev_en = {en[1], en[0], en[2], en[3]};"},
    {"async_set_load", R"v(module top (input clk, input rst, input set, input rst_n, input [3:0] init_val, input [3:0] d, input en, output reg q_sr, output reg [3:0] q_al, output reg [3:0] q_c, output reg q_neg);
  always @(posedge clk or posedge set or posedge rst)
    if (rst) q_sr <= 1'b0;
    else if (set) q_sr <= 1'b1;
    else q_sr <= d[0];
  always @(posedge clk or negedge rst_n)
    if (!rst_n) q_al <= init_val;
    else if (en) q_al <= d;
  always @(posedge clk or posedge rst)
    if (rst) q_c <= {2'b10, init_val[1:0]};
    else q_c <= q_c + 1'b1;
  always @(negedge clk or negedge rst_n)
    if (~rst_n) q_neg <= 1'b1;
    else q_neg <= ^d;
endmodule
)v",
     nullptr,
     true, "rst_n 0", "if (!rst_n) q_al <= init_val;",
     "if (!rst_n) q_al <= ~init_val;"},
    {"register_block", R"v(package gpio_reg_pkg;
  parameter int BlockAw = 4;
  parameter logic [BlockAw-1:0] GPIO_INTR_STATE_OFFSET = 4'h0;
  parameter logic [BlockAw-1:0] GPIO_INTR_ENABLE_OFFSET = 4'h4;
  parameter logic [BlockAw-1:0] GPIO_DATA_IN_OFFSET = 4'h8;
  parameter logic [BlockAw-1:0] GPIO_DIRECT_OUT_OFFSET = 4'hc;
  typedef enum int { GPIO_INTR_STATE = 0, GPIO_INTR_ENABLE = 1, GPIO_DATA_IN = 2, GPIO_DIRECT_OUT = 3 } gpio_id_e;
  parameter logic [3:0] GPIO_PERMIT [4] = '{
    4'b 1111, // index[0] GPIO_INTR_STATE
    4'b 0011, // index[1] GPIO_INTR_ENABLE
    4'b 1111, // index[2] GPIO_DATA_IN
    4'b 0001  // index[3] GPIO_DIRECT_OUT
  };
  typedef struct packed { logic [15:0] q; } gpio_reg2hw_intr_enable_reg_t;
  typedef struct packed { logic [7:0] q; logic qe; } gpio_reg2hw_direct_out_reg_t;
  typedef struct packed {
    gpio_reg2hw_intr_enable_reg_t intr_enable;
    gpio_reg2hw_direct_out_reg_t direct_out;
  } gpio_reg2hw_t;
endpackage
module top import gpio_reg_pkg::*; (
  input  logic clk_i, rst_ni,
  input  logic reg_we, reg_re,
  input  logic [BlockAw-1:0] reg_addr,
  input  logic [31:0] reg_wdata,
  input  logic [3:0] reg_be,
  input  logic [31:0] data_in,
  output logic [31:0] reg_rdata,
  output logic wr_err,
  output gpio_reg2hw_t reg2hw
);
  logic [3:0] addr_hit;
  always_comb begin
    addr_hit = '0;
    addr_hit[0] = (reg_addr == GPIO_INTR_STATE_OFFSET);
    addr_hit[1] = (reg_addr == GPIO_INTR_ENABLE_OFFSET);
    addr_hit[2] = (reg_addr == GPIO_DATA_IN_OFFSET);
    addr_hit[3] = (reg_addr == GPIO_DIRECT_OUT_OFFSET);
  end
  assign wr_err = (reg_we &
                  ((addr_hit[0] & (|(GPIO_PERMIT[0] & ~reg_be))) |
                   (addr_hit[1] & (|(GPIO_PERMIT[1] & ~reg_be))) |
                   (addr_hit[2] & (|(GPIO_PERMIT[2] & ~reg_be))) |
                   (addr_hit[3] & (|(GPIO_PERMIT[3] & ~reg_be)))));
  logic intr_enable_we, direct_out_we;
  logic [31:0] intr_state_q;
  assign intr_enable_we = addr_hit[1] & reg_we & !wr_err;
  assign direct_out_we = addr_hit[3] & reg_we & !wr_err;
  always_ff @(posedge clk_i or negedge rst_ni) begin
    if (!rst_ni) begin
      reg2hw <= '0;
      intr_state_q <= '0;
    end else begin
      reg2hw.direct_out.qe <= direct_out_we;
      if (intr_enable_we) reg2hw.intr_enable.q <= reg_wdata[15:0];
      if (direct_out_we) reg2hw.direct_out.q <= reg_wdata[7:0];
      intr_state_q <= (addr_hit[0] & reg_we & !wr_err) ? intr_state_q & ~reg_wdata : intr_state_q | (data_in & {16'h0, reg2hw.intr_enable.q});
    end
  end
  always_comb begin
    reg_rdata = '0;
    unique case (1'b1)
      addr_hit[GPIO_INTR_STATE]: reg_rdata[31:0] = intr_state_q;
      addr_hit[GPIO_INTR_ENABLE]: reg_rdata[15:0] = reg2hw.intr_enable.q;
      addr_hit[GPIO_DATA_IN]: reg_rdata[31:0] = data_in;
      addr_hit[GPIO_DIRECT_OUT]: reg_rdata[7:0] = reg2hw.direct_out.q;
      default: reg_rdata = '1;
    endcase
  end
endmodule
)v",
     R"v(module top (input clk_i, rst_ni, reg_we, reg_re, input [3:0] reg_addr, input [31:0] reg_wdata, input [3:0] reg_be, input [31:0] data_in,
  output reg [31:0] reg_rdata, output wr_err, output [24:0] reg2hw);
  wire [3:0] addr_hit = {reg_addr == 4'hc, reg_addr == 4'h8, reg_addr == 4'h4, reg_addr == 4'h0};
  assign wr_err = reg_we & ((addr_hit[0] & |(4'b1111 & ~reg_be)) | (addr_hit[1] & |(4'b0011 & ~reg_be)) | (addr_hit[2] & |(4'b1111 & ~reg_be)) | (addr_hit[3] & |(4'b0001 & ~reg_be)));
  wire ie_we = addr_hit[1] & reg_we & !wr_err;
  wire do_we = addr_hit[3] & reg_we & !wr_err;
  reg [15:0] ie; reg [7:0] dout; reg qe; reg [31:0] st;
  always @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) begin ie <= 0; dout <= 0; qe <= 0; st <= 0; end
    else begin
      qe <= do_we;
      if (ie_we) ie <= reg_wdata[15:0];
      if (do_we) dout <= reg_wdata[7:0];
      st <= (addr_hit[0] & reg_we & !wr_err) ? st & ~reg_wdata : st | (data_in & {16'h0, ie});
    end
  assign reg2hw = {ie, dout, qe};
  always @* begin
    reg_rdata = 0;
    if (addr_hit[0]) reg_rdata = st;
    else if (addr_hit[1]) reg_rdata[15:0] = ie;
    else if (addr_hit[2]) reg_rdata = data_in;
    else if (addr_hit[3]) reg_rdata[7:0] = dout;
    else reg_rdata = 32'hffffffff;
  end
endmodule
)v",
     true, "rst_ni 0", "else reg_rdata = 32'hffffffff;",
     "else reg_rdata = 32'hfffffffe;"},
    {"struct_table_enum_fsm", R"v(typedef struct packed { logic v; logic [2:0] tag; logic [7:0] data; } ent_t;
typedef enum logic [1:0] {S_IDLE, S_RUN, S_WAIT, S_DONE} state_e;
module top (input logic clk, rst_n, we, input logic [1:0] wa, ra, input logic [7:0] wd, input logic [2:0] wt, input logic go, input logic [3:0] oh,
  output ent_t rd, output logic [7:0] rdata, output state_e st, output logic [2:0] ones, output logic is1, output state_e [1:0] hist);
  ent_t tab [4];
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) tab <= '{default: '0};
    else if (we) begin
      tab[wa].v <= 1'b1;
      tab[wa].tag <= wt;
      tab[wa].data <= wd;
    end
  end
  assign rd = tab[ra];
  typedef logic [7:0] byte_t;
  byte_t mem [4];
  always_ff @(posedge clk) if (we) mem[wa] <= wd;
  assign rdata = mem[ra];
  state_e st_d;
  always_comb begin
    st_d = st;
    case (st) inside
      S_IDLE: if (go) st_d = S_RUN;
      S_RUN, S_WAIT: st_d = state_e'(st + 1);
      default: st_d = S_IDLE;
    endcase
  end
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin st <= S_IDLE; hist <= {S_IDLE, S_IDLE}; end
    else begin st <= st_d; hist <= {hist[0], st}; end
  assign ones = $countones(oh);
  assign is1 = $onehot0(oh);
endmodule
)v",
     R"v(module top (input clk, rst_n, we, input [1:0] wa, ra, input [7:0] wd, input [2:0] wt, input go, input [3:0] oh,
  output [11:0] rd, output [7:0] rdata, output reg [1:0] st, output [2:0] ones, output is1, output reg [3:0] hist);
  reg [11:0] t0, t1, t2, t3;
  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin t0 <= 0; t1 <= 0; t2 <= 0; t3 <= 0; end
    else if (we) case (wa) 0: t0 <= {1'b1, wt, wd}; 1: t1 <= {1'b1, wt, wd}; 2: t2 <= {1'b1, wt, wd}; 3: t3 <= {1'b1, wt, wd}; endcase
  assign rd = ra == 0 ? t0 : ra == 1 ? t1 : ra == 2 ? t2 : t3;
  reg [7:0] m [0:3];
  always @(posedge clk) if (we) m[wa] <= wd;
  assign rdata = m[ra];
  reg [1:0] st_d;
  always @* begin
    st_d = st;
    if (st == 0) begin if (go) st_d = 1; end
    else if (st == 1 || st == 2) st_d = st + 1;
    else st_d = 0;
  end
  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin st <= 0; hist <= 0; end
    else begin st <= st_d; hist <= {hist[1:0], st}; end
  assign ones = oh[0] + oh[1] + oh[2] + oh[3];
  assign is1 = (oh & (oh - 1)) == 0;
endmodule
)v",
     true, "rst_n 0", "st_d = st + 1;",
     "st_d = st + 2;"},
    {"hls_fsm", R"v(// ==============================================================
// Generated by a high-level synthesis tool
// ==============================================================
`timescale 1 ns / 1 ps
(* CORE_GENERATION_INFO="accum,hls_ip_2020_1,{HLS_INPUT_TYPE=cxx}" *)
module top (
        ap_clk,
        ap_rst,
        ap_start,
        ap_done,
        ap_idle,
        ap_ready,
        x,
        n,
        ap_return
);
parameter    ap_ST_fsm_state1 = 3'd1;
parameter    ap_ST_fsm_state2 = 3'd2;
parameter    ap_ST_fsm_state3 = 3'd4;
input   ap_clk;
input   ap_rst;
input   ap_start;
output   ap_done;
output   ap_idle;
output   ap_ready;
input  [7:0] x;
input  [3:0] n;
output  [15:0] ap_return;
reg ap_done;
reg ap_idle;
reg ap_ready;
(* fsm_encoding = "none" *) reg   [2:0] ap_CS_fsm;
wire    ap_CS_fsm_state1;
reg   [15:0] acc_reg_60;
reg   [3:0] i_0_reg_71;
wire   [3:0] i_fu_88_p2;
wire    ap_CS_fsm_state2;
wire   [0:0] icmp_ln8_fu_82_p2;
wire   [15:0] zext_ln9_fu_94_p1;
(* use_dsp48 = "no" *) wire   [15:0] add_ln9_fu_98_p2;
reg   [2:0] ap_NS_fsm;
// power-on initialization
initial begin
#0 ap_CS_fsm = 3'd1;
end
always @ (posedge ap_clk) begin
    if (ap_rst == 1'b1) begin
        ap_CS_fsm <= ap_ST_fsm_state1;
    end else begin
        ap_CS_fsm <= ap_NS_fsm;
    end
end
always @ (posedge ap_clk) begin
    if (((1'b1 == ap_CS_fsm_state1) & (ap_start == 1'b1))) begin
        acc_reg_60 <= 16'd0;
    end else if (((icmp_ln8_fu_82_p2 == 1'd0) & (1'b1 == ap_CS_fsm_state2))) begin
        acc_reg_60 <= add_ln9_fu_98_p2;
    end
end
always @ (posedge ap_clk) begin
    if (((1'b1 == ap_CS_fsm_state1) & (ap_start == 1'b1))) begin
        i_0_reg_71 <= 4'd0;
    end else if (((icmp_ln8_fu_82_p2 == 1'd0) & (1'b1 == ap_CS_fsm_state2))) begin
        i_0_reg_71 <= i_fu_88_p2;
    end
end
always @ (*) begin
    if (((icmp_ln8_fu_82_p2 == 1'd1) & (1'b1 == ap_CS_fsm_state2))) begin
        ap_done = 1'b1;
    end else begin
        ap_done = 1'b0;
    end
end
always @ (*) begin
    if (((ap_start == 1'b0) & (1'b1 == ap_CS_fsm_state1))) begin
        ap_idle = 1'b1;
    end else begin
        ap_idle = 1'b0;
    end
end
always @ (*) begin
    if (((icmp_ln8_fu_82_p2 == 1'd1) & (1'b1 == ap_CS_fsm_state2))) begin
        ap_ready = 1'b1;
    end else begin
        ap_ready = 1'b0;
    end
end
always @ (*) begin
    case (ap_CS_fsm)
        ap_ST_fsm_state1 : begin
            if (((ap_start == 1'b1) & (1'b1 == ap_CS_fsm_state1))) begin
                ap_NS_fsm = ap_ST_fsm_state2;
            end else begin
                ap_NS_fsm = ap_ST_fsm_state1;
            end
        end
        ap_ST_fsm_state2 : begin
            if (((icmp_ln8_fu_82_p2 == 1'd1) & (1'b1 == ap_CS_fsm_state2))) begin
                ap_NS_fsm = ap_ST_fsm_state1;
            end else begin
                ap_NS_fsm = ap_ST_fsm_state2;
            end
        end
        default : begin
            ap_NS_fsm = 'bx;
        end
    endcase
end
assign ap_CS_fsm_state1 = ap_CS_fsm[32'd0];
assign ap_CS_fsm_state2 = ap_CS_fsm[32'd1];
assign ap_return = acc_reg_60;
assign add_ln9_fu_98_p2 = (zext_ln9_fu_94_p1 + acc_reg_60);
assign i_fu_88_p2 = (i_0_reg_71 + 4'd1);
assign icmp_ln8_fu_82_p2 = ((i_0_reg_71 == n) ? 1'b1 : 1'b0);
assign zext_ln9_fu_94_p1 = x;
endmodule //top
)v",
     nullptr,
     true, "ap_rst 1", "assign i_fu_88_p2 = (i_0_reg_71 + 4'd1);",
     "assign i_fu_88_p2 = (i_0_reg_71 + 4'd2);"},
    {"python_converter_ram", R"v(// File: top.v
// Generated by a Python HDL converter
`timescale 1ns/10ps
module top (
    clk,
    reset,
    din,
    we,
    addr,
    dout,
    cnt,
    sat
);
input clk;
input reset;
input [7:0] din;
input we;
input [1:0] addr;
output [7:0] dout;
reg [7:0] dout;
output [4:0] cnt;
reg [4:0] cnt;
output signed [7:0] sat;
wire signed [7:0] sat;
reg [7:0] mem [0:4-1];
wire signed [8:0] sum;
assign sum = $signed({1'b0, din}) - $signed({1'b0, 8'd100});
assign sat = ((sum > 127) ? 127 : ((sum < (-128)) ? (-128) : sum));
always @(posedge clk, negedge reset) begin: TOP_COUNTER
    if (reset == 0) begin
        cnt <= 0;
    end
    else begin
        if ((cnt == (20 - 1))) begin
            cnt <= 0;
        end
        else begin
            cnt <= (cnt + 1);
        end
    end
end
always @(posedge clk) begin: TOP_RAM_WRITE
    if (we) begin
        mem[addr] <= din;
    end
end
always @(addr) begin: TOP_RAM_READ
    dout = mem[addr];
end
initial begin: INITIALIZE_MEM
    integer i;
    for (i=0; i<4; i=i+1) begin
        mem[i] = 0;
    end
end
endmodule
)v",
     nullptr,
     true, "reset 0", "8'd100",
     "8'd99"},
};

// The ROM contents the flat generated SoC block reads.
const char *const kGeneratedRomInit = "00\n11\n22\n33\nde\nad\nbe\nef\n01\n02\n03\n04\n05\n06\n07\n08\n";

// Designs with state are checked over 6 cycles from the first (the RAMs and the multiplier
// make longer bounded checks slow).
void ProveDesignsAndRefuteChanges(const WholeDesign *designs, size_t count, const char *rom_init = nullptr)
{
    // Sources, netlists and references are all reached by paths made from this object, and the
    // proof records keep only those paths. It therefore has to stay alive until the last Yosys run
    // of the function has ended, which its place as the first local guarantees. A ROM file goes
    // into the same directory because a source names it without a path.
    ToolDir dir;
    // A ROM file beside the sources for the designs that read one.
    if (rom_init) WriteFile(dir.File("rom.init"), rom_init);
    // Sized to count before any thread starts, so each job assigns its own element and the vector
    // never reallocates while jobs run. Growing it from inside the jobs would need a lock and
    // would lose the match between index and design.
    std::vector<ToolRun> runs(count);
    // Only the elaborations are spread over threads here, with 4 as the limit given. The loop that
    // follows reads runs without waiting for anything, so this call must not return before every
    // job has stored its result. The lambda captures by reference, which is sound only for that
    // same reason. Assertions are left to the code after it, where a failure can end the function.
    RunOnThreads(count, 4, [&](size_t i) {
        // The source gets the plain stem. The reference written later ends in _gold.sv, so a row
        // with its own reference keeps both files side by side for a look after a failure.
        const std::string source = dir.File(std::string(designs[i].name) + ".sv");
        // Has to come before the elaboration in the same job, since the tool is given a path and
        // not the text.
        WriteFile(source, designs[i].source);
        // The result is kept rather than checked at once, so that status and output are judged in
        // table order on the calling thread. The netlist path built here is built again when the
        // proof is set up; the two expressions must stay the same, or the proof would look for a
        // file that no elaboration wrote.
        runs[i] = RunElaborate(source, "top", dir.File(std::string(designs[i].name) + "_net.v"));
    });
    // Filled in table order with exactly one entry per design, because each pass of the loop
    // either pushes one or leaves the function. That is what allows index i to mean the same
    // design in designs, runs, proofs, changed and refuted.
    std::vector<EquivCase> proofs;
    // By now all elaborations have finished. This pass checks their results and writes the
    // references, and no proof starts until it has gone through the whole table.
    for (size_t i = 0; i < count; i++) {
        const WholeDesign &d = designs[i];
        // A fatal assertion returns from the helper, so the first design that does not elaborate
        // ends the whole call: later rows go unreported and no proof is run for any row. It could
        // not go on usefully, as there may be no netlist to prove. The tool's error text and its
        // normal output are both put in the message.
        ASSERT_EQ(runs[i].status, 0) << d.name << "\n" << runs[i].err << runs[i].out;
        // An exit status of 0 is not enough: the word ERROR in either output stream also fails the
        // row. The search is case sensitive, so a line with "error" in small letters does not
        // count. This check is not fatal, so the proofs still run and can show whether the netlist
        // is wrong as well.
        EXPECT_EQ((runs[i].out + runs[i].err).find("ERROR"), std::string::npos) << d.name << runs[i].out;
        // Rows whose source uses constructs Yosys is not relied on to read carry a plainer rewrite
        // instead. Such a rewrite has to flatten ports the way the netlist does. The first member
        // of a packed struct takes the high bits: in packed_structs tag is [12:9], v is [8] and
        // data is [7:0]. Element 0 of an unpacked array port also goes on top: in ifc_array b[0]
        // becomes b[7:4].
        const std::string reference = d.reference ? d.reference : d.source;
        // Guards the replacement made much later. Without it, a row whose reference was edited but
        // whose from was not would pass npos to std::string::replace, which throws
        // std::out_of_range and hides which design was at fault. Being fatal, it also stops the
        // call before any proof is spent on a table with a stale row.
        ASSERT_NE(reference.find(d.from), std::string::npos) << d.name;
        // A new record for each design, so the cycle settings of a row with state cannot carry
        // over to a following row without any, as from spi_master to alu.
        EquivCase proof;
        proof.name = d.name;
        // Only the path is set here; the file itself is written at the end of this pass, ahead of
        // the proofs. Gold is the side that defines what is right, and gate is the side under
        // test.
        proof.gold = dir.File(std::string(d.name) + "_gold.sv");
        // Names the netlist that the elaboration job of the same row has already written.
        proof.gate = dir.File(std::string(d.name) + "_net.v");
        // Both sides are compared from a module of this name, so a reference must keep the name
        // top even if it renames or drops the modules below it.
        proof.top = "top";
        // Set for every row, including those written in plain Verilog, because many sources and
        // some of the rewritten references use logic, always_comb, packages or typedefs.
        proof.sv = true;
        // Rows without registers keep the default settings of EquivCase; giving them a number of
        // cycles would add work and no coverage, since no earlier cycle can affect their outputs.
        if (d.has_state) {
            // The depth bounds what can be proven and also which changes can be noticed. In
            // enum_methods, counting the reset cycle as the first, code reads 1, 2, 0 and 3 in
            // cycles two to five, and only in the sixth does the source return to 1 where the
            // changed reference goes to 2. Fewer steps would not reach that, and more make the RAM
            // and multiplier rows slower.
            proof.steps = 6;
            // Holding a reset, a load or a disabled write in the first cycle brings both sides to
            // matching register contents before they are compared further. The name must be an
            // input of top exactly as the reference spells it, with the level that is active for
            // that design: "rst 1" for an active-high reset, "rst_n 0" for an active-low one.
            proof.first_cycle = d.first_cycle;
        }
        // The unchanged reference goes to disk, and the changed one is derived from it later. For
        // a row without its own reference this file holds the same text as the source file.
        WriteFile(proof.gold, reference);
        proofs.push_back(proof);
    }
    // Filled by the proof run and printed only when it fails.
    std::string log;
    // All designs are proven in one call, so there is one verdict for the table and the log has to
    // tell which design failed. The check is not fatal: the changed references are tried even
    // after a failed proof, which helps to tell a wrong netlist from a proof that accepts
    // anything. The log is read after the call has filled it, since the message is built only once
    // the condition is known.
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // The changed reference stands on the other side of the same proof.
    std::vector<EquivCase> changed = proofs;
    // After the swap the netlist is gold and the reference is gate. The text to be changed is
    // thereby the reference, the only one of the two certain to contain from; a netlist has its
    // own names and structure. Steps, first cycle and top module come along with the copy, so the
    // changed reference is judged under the same conditions as the proof that should have passed.
    for (EquivCase &proof : changed) std::swap(proof.gold, proof.gate);
    // Gives one result per entry of changed, nonzero where the changed model was told apart from
    // the netlist. The callback receives the index of the design, which is why changed must keep
    // the order of the table. It only reads the table and builds its own string, so calls for
    // different designs do not disturb each other.
    const std::vector<int> refuted = MutantsRefused(changed, [&](size_t i, const std::string &model) {
        // Works on a copy, as the model is handed over read-only.
        std::string text = model;
        // Only the first occurrence is replaced, so from has to be long enough to meet the
        // intended place first. In ram3 the bare text mem[ab] would hit the write of port b, while
        // the whole statement that loads qb picks the read. The position is known to exist because
        // the same search was asserted on the reference when the proofs were set up. The two texts
        // may differ in length.
        text.replace(text.find(designs[i].from), std::string(designs[i].from).size(), designs[i].to);
        return text;
    });
    // Checked row by row without stopping, so one run lists all the changes that went unnoticed. A
    // failure here means that the passing proof of that design says little: either the change does
    // not alter what the design does within the cycles checked, or the comparison does not look
    // where it matters.
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refuted[i]) << "changed reference of " << designs[i].name << " proven equal";
}

// Basic building blocks, all but one judged against their own source. Only packed_structs needs a
// rewrite, where each entry becomes a 13-bit vector and each array of entries a plain memory. The
// changes reach outputs quickly: in fifo, one write after reset brings count to 1 and one read
// then gives 0 in the source, but 7 in the changed reference, as 1 - 2 wraps in three bits, so
// empty differs too.
TEST(Hdlx2ElaborateDesigns, WholeDesignsProvenAndChangesRefuted)
{
    // The proofs cannot be made without Yosys, so the test is reported as skipped and not as
    // failed. The macro returns from the test body, which means that not even the elaborations run
    // on such a machine. The same guard opens each test of this file, because each can be selected
    // and run alone.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // The division gives the number of rows only because kDesigns is a true array here. The helper
    // receives a bare pointer and could not work this out itself, hence the separate count. A row
    // added to the table is picked up without any change here.
    ProveDesignsAndRefuteChanges(kDesigns, sizeof kDesigns / sizeof kDesigns[0]);
}

// Larger designs, several of which lean on constants worked out during elaboration. In booth_tree
// N = 6 gives 6 / 2 + 1 = 4 partial products, and next_count turns 4 into 3, 3 into 2 and leaves 2
// at 2, so the first two levels reduce, the last two pass their operands on and two numbers remain
// to be added. In secded K = 11 needs r = 4, the first r for which 2^r is not below 11 + r + 1,
// which makes a 16-bit code.
TEST(Hdlx2ElaborateDesigns, CoresProvenAndChangesRefuted)
{
    // A change can also test arithmetic that the source does through tables. In gf_tables 2 times
    // 8 is found as EXP[1 + 3] = 3, and the reference reaches 3 by shifting and reducing with
    // 4'h3. With 4'h9 in that place the same product is 9, so the table and the direct form are
    // shown to use the same field.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // Rows from sv_stmts onwards mostly carry their own references, which replace early loop
    // exits, interfaces and unpacked ports by plain loops and vectors. The rewrite must keep the
    // order of priority: shared_index takes the lowest set bit of req, so req = 8'b00000011 gives
    // first = 0. Without the test of found, the loop would run on and leave first = 1, and that is
    // exactly the change made there.
    ProveDesignsAndRefuteChanges(kCores, sizeof kCores / sizeof kCores[0]);
}

// Code in the shape that hardware generators print. One change here needs all the cycles
// available: generated_queue holds four words, so after the reset cycle it takes writes in cycles
// two to five before io_count can show 4 in the sixth, where the changed reference shows 3. A
// deeper queue in this row would move that difference out of reach.
TEST(Hdlx2ElaborateDesigns, GeneratedStylesProvenAndChangesRefuted)
{
    // Sign handling is a frequent point in such code. In generated_blocks the threshold is 128
    // after reset, and a sample of 8'h80 gives delta = 128 - 128 = 0 because a zero bit is put in
    // front before $signed. Without that bit the sample counts as -128 and delta becomes -256.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // The table is short enough for one call. Where a reference spells out a priority, its order
    // matters: in cam_idioms hi_h takes the highest matching entry, so a key stored in both
    // entries 2 and 3 gives 3, and the changed reference, which asks for entry 2 first, gives 2.
    // Two writes after reset are enough to reach that state.
    ProveDesignsAndRefuteChanges(kGenerated, sizeof kGenerated / sizeof kGenerated[0]);
}

// In two halves, proven on their own.
constexpr size_t kProjectStylesHalf = sizeof kProjectStyles / sizeof kProjectStyles[0] / 2;

// Takes the rows from core_regfile to register_macros. Several of them show their change straight
// after reset: in cdc_sync the reset value 4'b1010 itself is altered, and in
// nested_struct_defaults the upper limit resets to 4'hC, so probe = 4'hC is a hit in the source
// and none once the comparison becomes strict.
TEST(Hdlx2ElaborateDesigns, ProjectStylesProvenAndChangesRefuted)
{
    // The reference of nested_struct_defaults rests on a bit layout counted by hand. A channel has
    // 1 + 8 + 2 = 11 bits and the whole record 2 * 11 + 3 = 25: prio is [2:0], channel 0 is [13:3]
    // with lo at [12:9] and hi at [8:5], and channel 1 is [24:14]. Adding a member to one of those
    // structs means renumbering every select in the reference.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // The half is rounded down by integer division, so with 20 rows this is the first 10. Each
    // half has its own directory and its own proof run, and a failing elaboration in one does not
    // keep the other from being proven.
    ProveDesignsAndRefuteChanges(kProjectStyles, kProjectStylesHalf);
}

// Takes the rows from signed_compares to instance_arrays_defparam. In unsigned_constants the
// references are worked out numbers: 5 + (-3) wraps to 2, -3 / 2 is -1, and OFFS < DEPTH is false
// because -3 is compared as 4294967293, so g[1] is the inverse of a[1]. The upper bits of g are 2
// + 15 = 17, which is 1 in four bits.
TEST(Hdlx2ElaborateDesigns, MoreProjectStylesProvenAndChangesRefuted)
{
    // Some references encode what happens at the edge of a value. In struct_array_members a part
    // select at j * 4 inside an 8-bit element lies past its end for j = 2 and 3 and writes
    // nothing. The flat 32-bit vector of the reference would spill into the next element there, so
    // its write is made only for j < 2.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // Starts where the first half stopped and takes the total less that half, so that each row is
    // proven exactly once and an odd row out would fall to this half. Writing kProjectStylesHalf
    // as the count instead would drop the last row as soon as the table had an odd length.
    ProveDesignsAndRefuteChanges(kProjectStyles + kProjectStylesHalf,
                                 sizeof kProjectStyles / sizeof kProjectStyles[0] - kProjectStylesHalf);
}

// In two halves, proven on their own.
constexpr size_t kStylesHalf = sizeof kStyles / sizeof kStyles[0] / 2;

// Takes the rows from clkdiv_bank to pwm_dead. Sizes are often computed by functions in the
// source: the divisors 2, 3, 5 and 7 of clkdiv_bank get counters of 1, 2, 3 and 3 bits. In
// debounce_fn, CNT_MAX is 1000 / 1000 * 1 = 1, which keeps the change in sight: a button pressed
// in cycle two raises level in cycle six, and in cycle five with the changed limit.
TEST(Hdlx2ElaborateDesigns, StylesProvenAndChangesRefuted)
{
    // The combinational rows of this half are told apart by a single input. In stream the word
    // 32'h11223344 is byte-swapped to 32'h44332211, and the changed reference gives 32'h44331122.
    // In int_mixed a = 1 and b = 2 make d = -1 and neg = 1, while the changed sum makes d = 3 and
    // neg = 0.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // The first 13 of the 26 rows as the table stands. The cut depends on position alone, so
    // inserting a row near the middle moves its neighbours between the two tests.
    ProveDesignsAndRefuteChanges(kStyles, kStylesHalf);
}

// Takes the rows from apb_timer to enum_methods. In baud_real 500000 / 115200 + 0.5 is about 4.84,
// which $rtoi cuts to DIV = 4, so tick first comes with cnt = 3 in cycle five after a reset in the
// first cycle. The changed rounding gives 5.84 and DIV = 5, and tick is still low in that cycle.
TEST(Hdlx2ElaborateDesigns, MoreStylesProvenAndChangesRefuted)
{
    // Some results rest on declaration order and not on value. In enum_methods next() goes through
    // S0, S1, S2 and S3, which are coded 1, 2, 0 and 3, so the reference steps 1, 2, 0, 3 instead
    // of counting. In defparam_gen only instances 0 and 2 get new constants, 5 and 9, and instance
    // 1 keeps its default of 1.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // The pointer and the count both move by kStylesHalf, and they have to change together. Inside
    // the helper index 0 is then the first row of this half, which is fine because all its indices
    // are relative to the pointer it was given.
    ProveDesignsAndRefuteChanges(kStyles + kStylesHalf, sizeof kStyles / sizeof kStyles[0] - kStylesHalf);
}

// In two halves, proven on their own.
constexpr size_t kGeneratorStylesHalf = sizeof kGeneratorStyles / sizeof kGeneratorStyles[0] / 2;

// Takes the rows from prim_cells_sv to crc_lfsr_params. In ifdef_lattice only FAMILY_B is defined
// from outside the branches, which selects an 8-bit width, the multiplier and the division by 3;
// its change narrows the width to 7. In scala_gen_regs io_in_a = 8'hFF is -1, so the shift by 3
// gives -8, or 11'h7F8, against 11'h7FC for the changed shift by 2.
TEST(Hdlx2ElaborateDesigns, GeneratorStylesProvenAndChangesRefuted)
{
    // The references of prim_cells_sv, enum_decoder_alu and struct_pipeline are near copies of
    // their sources with a few constructs rewritten, such as a return, an import or a default
    // pattern. A change of behaviour in such a source has to be made in its reference too, or the
    // first proof fails.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // The ROM contents go only to this half because soc_builder_flat, the fourth row, is the one
    // that calls $readmemh. The text has 16 lines for the 16 words of its memory, so address 4
    // reads 8'hde. If the table were reordered so that this row fell into the second half, the
    // contents would have to be passed there instead.
    ProveDesignsAndRefuteChanges(kGeneratorStyles, kGeneratorStylesHalf, kGeneratedRomInit);
}

// Takes the rows from instance_array_slices to python_converter_ram. Nets with several drivers get
// a resolved form in the reference: in tristate_wired_parts bit 1 of the wired-or net is driven by
// d0[1] and by d1[0], so it is written as their OR. In descending_generate idx = 3 selects bits 9
// to 12 of a 12-bit input, and the reference widens the vector with x bits to cover the one past
// the end.
TEST(Hdlx2ElaborateDesigns, MoreGeneratorStylesProvenAndChangesRefuted)
{
    // Constants folded through packages are written out as numbers in the references. In
    // pkg_enum_struct_params k1 is 11 + 5 * 3 + 12 = 38, the last part being the width of the 8 +
    // 4 bit struct, and k0 is 3 - 5 = -2 as a 32-bit value.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // With 23 rows the first half has 11 and this one 12, because the subtraction gives the odd
    // row to the second part. The ROM argument keeps its null default, so no rom.init is written
    // to this directory; the memories in these rows are reset, written at run time or filled by an
    // initial loop.
    ProveDesignsAndRefuteChanges(kGeneratorStyles + kGeneratorStylesHalf,
                                 sizeof kGeneratorStyles / sizeof kGeneratorStyles[0] - kGeneratorStylesHalf);
}

} // namespace
