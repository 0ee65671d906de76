// Verilog-2001 constant functions: recursive width functions in ANSI and non-ANSI port widths,
// string, real and integer parameters mixed, generate case with item lists, defparam of
// instance arrays and of generate-loop instances from inside and from a bench, tasks and
// named blocks reached hierarchically, banks of memories retuned by defparam in a generate loop,
// and one label across generate-case branches, defparam and task calls through it.
module vqc_enc (clk, sel, idx, dat);
  parameter N = 12;
  parameter [8*8:1] TAG = "enc";
  parameter real RATIO = 2.5;
  localparam integer IW = clog2f(N);
  localparam integer RW = $rtoi(RATIO * 4.0);
  input clk;
  input [N-1:0] sel;
  output [IW-1:0] idx;
  output [RW-1:0] dat;
  reg [IW-1:0] idx;
  integer i;
  function integer clog2f;
    input integer v;
    integer t;
    begin
      t = v - 1;
      for (clog2f = 0; t > 0; clog2f = clog2f + 1) t = t >> 1;
    end
  endfunction
  function automatic [31:0] popc;
    input [N-1:0] v;
    begin
      if (v == 0) popc = 0;
      else popc = v[0] + popc(v >> 1);
    end
  endfunction
  always @(posedge clk) begin
    idx <= {IW{1'b0}};
    for (i = N-1; i >= 0; i = i - 1) if (sel[i]) idx <= i;
  end
  assign dat = popc(sel);
  generate
    if (TAG == "enc") begin : g_enc
      wire [clog2f(N*2)-1:0] w = {idx, 1'b0};
    end
    case (IW)
      1, 2: begin : g_small wire s; end
      3, 4: begin : g_mid wire [IW:0] m = idx + 1; end
      default: begin : g_big end
    endcase
  endgenerate
  wire [IW:0] probe = g_mid.m;
  wire [4:0]  probe2 = g_enc.w;
endmodule
module vqc_enc_top;
  reg clk; reg [11:0] sel; wire [3:0] idx; wire [9:0] dat;
  vqc_enc u (.clk(clk), .sel(sel), .idx(idx), .dat(dat));
  defparam u.N = 12;
  initial $display("%0d %h", u.IW, u.g_mid.m);
endmodule
module vqc_cell #(parameter W = 4, parameter [31:0] SEED = 32'h1, parameter MODE = "lfsr") (input clk, output reg [W-1:0] q);
  always @(posedge clk) q <= (MODE == "lfsr") ? {q[W-2:0], ^q} : q + SEED[W-1:0];
endmodule
module vqc_count #(parameter N = 10, parameter real F_MHZ = 125.0, parameter NAME = "vqc_count")
  (input clk, input [N-1:0] v, output [lg(N):0] cnt, output [lg(lg(N)+1)-1:0] cw);
  function integer lg;
    input integer x;
    begin
      lg = (x > 1) ? 1 + lg((x + 1) >> 1) : 0;
    end
  endfunction
  function automatic integer ones;
    input [N-1:0] x;
    input integer k;
    begin
      if (k < 0) ones = 0;
      else ones = x[k] + ones(x, k - 1);
    end
  endfunction
  localparam integer PERIOD_PS = 1000000.0 / F_MHZ;
  localparam real HALF = F_MHZ / 2;
  assign cnt = ones(v, N - 1);
  assign cw = lg(N);
  vqc_cell cells [3:0] (.clk(clk), .q());
  defparam cells[2].W = 6;
  defparam cells[1].MODE = "count", cells[1].SEED = 32'd3;
  genvar g;
  generate
    for (g = 0; g < 3; g = g + 1) begin : lane
      vqc_cell #(.W(g + 3)) c (.clk(clk), .q());
      if (g == 1) begin : odd
        reg [g:0] tag;
      end
    end
  endgenerate
  defparam lane[0].c.SEED = 5;
  task automatic show;
    input integer which;
    begin : body
      if (which < 0) disable body;
      $display("%s %0d %0d %b", NAME, which, PERIOD_PS, lane[1].c.q);
    end
  endtask
  initial begin : selfcheck
    integer k;
    for (k = 0; k < 3; k = k + 1) show(k);
    if (lg(N) != 4) $display("lg wrong");
    $display("%f %h", HALF, lane[1].odd.tag);
    $display("%h", cells[3].q);
  end
endmodule
module vqc_count_tb;
  reg clk = 0;
  wire [4:0] cnt;
  wire [2:0] cw;
  vqc_count #(.N(10), .F_MHZ(100.0), .NAME("bench")) dut (.clk(clk), .v(10'h3ff), .cnt(cnt), .cw(cw));
  defparam dut.lane[2].c.MODE = "count";
  always #5 clk = ~clk;
  initial begin
    #100 $display("%d %d %d", cnt, dut.selfcheck.k, dut.PERIOD_PS);
    dut.show(7);
    $finish;
  end
endmodule
module vqc_ram (clk, we, addr, din, dout);
  parameter DW = 8;
  parameter AW = 4;
  parameter INIT_FILE = "";
  parameter [DW-1:0] FILL = 0;
  localparam DEPTH = 1 << AW;
  input clk, we;
  input [AW-1:0] addr;
  input [DW-1:0] din;
  output reg [DW-1:0] dout;
  reg [DW-1:0] mem [0:DEPTH-1];
  integer i;
  initial begin
    if (INIT_FILE != "") $readmemh(INIT_FILE, mem);
    else for (i = 0; i < DEPTH; i = i + 1) mem[i] = FILL;
  end
  always @(posedge clk) begin
    if (we) mem[addr] <= din;
    dout <= mem[addr];
  end
endmodule
module vqc_bank (clk, we, sel, addr, din, dout);
  parameter BANKS = 4;
  parameter DW = 8;
  parameter AW = 5;
  input clk, we;
  input [BANKS-1:0] sel;
  input [AW-1:0] addr;
  input [DW-1:0] din;
  output [BANKS*DW-1:0] dout;
  genvar b;
  generate
    for (b = 0; b < BANKS; b = b + 1) begin : bank
      vqc_ram u_ram (.clk(clk), .we(we & sel[b]), .addr(addr), .din(din), .dout(dout[b*DW +: DW]));
      defparam u_ram.DW = DW, u_ram.AW = AW, u_ram.FILL = b;
    end
  endgenerate
endmodule
module vqc_bank_tb;
  reg clk, we;
  reg [3:0] sel;
  reg [4:0] addr;
  reg [7:0] din;
  wire [31:0] dout;
  integer n, fails;
  vqc_bank dut (.clk(clk), .we(we), .sel(sel), .addr(addr), .din(din), .dout(dout));
  defparam dut.bank[3].u_ram.INIT_FILE = "bank3.hex";
  always #4 clk = (clk === 1'b0);
  task write;
    input [3:0] s; input [4:0] a; input [7:0] d;
    begin
      @(negedge clk) begin sel = s; addr = a; din = d; we = 1'b1; end
      @(negedge clk) we = 1'b0;
    end
  endtask
  task expect_bank;
    input integer bk; input [7:0] want;
    reg [7:0] got;
    begin
      case (bk)
        0: got = dut.bank[0].u_ram.dout;
        1: got = dut.bank[1].u_ram.dout;
        2: got = dut.bank[2].u_ram.mem[addr];
        default: got = dout[bk*8 +: 8];
      endcase
      if (got !== want) begin
        fails = fails + 1;
        $display("bank %0d addr %0d: %h, want %h (depth %0d)", bk, addr, got, want, dut.bank[0].u_ram.DEPTH);
      end
    end
  endtask
  initial begin
    clk = 0; we = 0; sel = 0; addr = 0; din = 0; fails = 0;
    for (n = 0; n < 4; n = n + 1) write(4'b1 << n, n, 8'h10 + n);
    @(negedge clk);
    for (n = 0; n < 3; n = n + 1) begin addr = n; @(negedge clk); expect_bank(n, 8'h10 + n); end
    if (fails) $display("FAIL %0d", fails); else $display("PASS");
    $finish;
  end
endmodule
module vqc_sel_core (clk, d, q);
  parameter W = 4;
  parameter STYLE = 1;
  input clk;
  input [W-1:0] d;
  output [W-1:0] q;
  reg [W-1:0] r;
  always @(posedge clk) r <= d;
  assign q = r;
  task peek;
    output [W-1:0] v;
    v = r;
  endtask
  function [W-1:0] inv;
    input [W-1:0] x;
    inv = ~x;
  endfunction
endmodule
module vqc_sel (clk, d, q);
  parameter KIND = 2;
  parameter N = 3;
  input clk;
  input [7:0] d;
  output [7:0] q;
  generate
    case (KIND)
      0: begin : g_sel
        assign q = d;
      end
      1, 2: begin : g_sel
        vqc_sel_core u (.clk(clk), .d(d), .q(q));
        defparam u.W = 8;
      end
      default: begin : g_sel
        vqc_sel_core #(8, 0) u (.clk(clk), .d(~d), .q(q));
      end
    endcase
  endgenerate
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : g_tap
      wire [3:0] t;
      vqc_sel_core c (.clk(clk), .d(d[3:0] ^ i), .q(t));
    end
  endgenerate
endmodule
module vqc_sel_tb;
  reg clk;
  reg [7:0] d;
  wire [7:0] q;
  reg [7:0] seen;
  reg [3:0] tap;
  vqc_sel #(.KIND(1)) dut (.clk(clk), .d(d), .q(q));
  defparam dut.g_sel.u.STYLE = 3;
  initial begin
    clk = 0;
    d = 8'h5a;
    #1 clk = 1;
    #1 dut.g_sel.u.peek(seen);
    dut.g_tap[2].c.peek(tap);
    if (seen !== 8'h5a || dut.g_sel.u.inv(seen) !== 8'ha5) $display("core mismatch %h", seen);
    if (tap !== (4'ha ^ 4'd2)) $display("tap mismatch %h %h", tap, dut.g_tap[2].t);
    $display("%0d", dut.g_sel.u.W);
  end
endmodule
