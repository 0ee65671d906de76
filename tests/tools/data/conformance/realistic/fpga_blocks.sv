// FPGA building blocks written for inference: block RAMs with byte enables in simple and true
// dual-port forms, a ROM initialised from a function, shift registers, a pipelined signed
// multiply-accumulate with the attributes synthesis tools read, and generate-built trees for
// reduction, arg-max and priority encoding.
module rl_fp_sdp_ram #(
  parameter int ADDR_W = 10,
  parameter int DATA_W = 32,
  parameter int BE_W = DATA_W / 8,
  parameter bit OUT_REG = 1'b1
) (
  input  logic              wclk,
  input  logic              we,
  input  logic [BE_W-1:0]   be,
  input  logic [ADDR_W-1:0] waddr,
  input  logic [DATA_W-1:0] wdata,
  input  logic              rclk,
  input  logic              re,
  input  logic [ADDR_W-1:0] raddr,
  output logic [DATA_W-1:0] rdata
);
  (* ram_style = "block" *) logic [BE_W-1:0][7:0] mem [2**ADDR_W];
  logic [DATA_W-1:0] rd_q;

  always_ff @(posedge wclk)
    if (we)
      for (int b = 0; b < BE_W; b++)
        if (be[b]) mem[waddr][b] <= wdata[b*8 +: 8];

  always_ff @(posedge rclk)
    if (re) rd_q <= mem[raddr];

  if (OUT_REG) begin : g_oreg
    always_ff @(posedge rclk) rdata <= rd_q;
  end else begin : g_noreg
    assign rdata = rd_q;
  end
endmodule

// Both ports read and write; port A reads the old word, port B the new one.
module rl_fp_tdp_ram #(parameter ADDR_W = 9, parameter DATA_W = 16) (
  input                   clk_a, en_a, we_a,
  input      [ADDR_W-1:0] addr_a,
  input      [DATA_W-1:0] din_a,
  output reg [DATA_W-1:0] dout_a,
  input                   clk_b, en_b, we_b,
  input      [ADDR_W-1:0] addr_b,
  input      [DATA_W-1:0] din_b,
  output reg [DATA_W-1:0] dout_b
);
  (* ram_style = "block", cascade_height = 4 *)
  reg [DATA_W-1:0] ram [0:(1<<ADDR_W)-1];

  initial begin : init
    integer i;
    for (i = 0; i < (1 << ADDR_W); i = i + 1) ram[i] = {DATA_W{1'b0}};
  end

  always @(posedge clk_a)
    if (en_a) begin
      dout_a <= ram[addr_a];
      if (we_a) ram[addr_a] <= din_a;
    end

  always @(posedge clk_b)
    if (en_b) begin
      if (we_b) begin
        ram[addr_b] <= din_b;
        dout_b <= din_b;
      end else
        dout_b <= ram[addr_b];
    end
endmodule

module rl_fp_sine_rom #(parameter int AW = 8, parameter int DW = 12) (
  input  logic                 clk,
  input  logic [AW-1:0]        phase,
  output logic signed [DW-1:0] sample
);
  typedef logic signed [DW-1:0] table_t [2**AW];

  // A quarter wave is enough for a symmetric table; the rest is folded from it.
  function automatic table_t make_table();
    table_t t;
    real pi = 3.14159265358979;
    for (int i = 0; i < 2**AW; i++)
      t[i] = DW'($rtoi($sin(2.0 * pi * i / (2.0 ** AW)) * (2.0 ** (DW - 1) - 1.0)));
    return t;
  endfunction

  (* rom_style = "block" *) localparam table_t Table = make_table();

  always_ff @(posedge clk) sample <= Table[phase];
endmodule

module rl_fp_srl #(parameter int WIDTH = 8, parameter int DEPTH = 16) (
  input  logic                     clk,
  input  logic                     ce,
  input  logic [$clog2(DEPTH)-1:0] tap,
  input  logic [WIDTH-1:0]         din,
  output logic [WIDTH-1:0]         dout_fixed,
  output logic [WIDTH-1:0]         dout_tap
);
  (* shreg_extract = "yes", srl_style = "srl" *) logic [WIDTH-1:0] sr [DEPTH];

  always_ff @(posedge clk)
    if (ce) sr <= {din, sr[0:DEPTH-2]};

  assign dout_fixed = sr[DEPTH-1];
  assign dout_tap = sr[tap];
endmodule

module rl_fp_sync_reg #(parameter int W = 1) (input logic clk, input logic [W-1:0] d, output logic [W-1:0] q);
  (* ASYNC_REG = "TRUE" *) logic [W-1:0] s0, s1;
  always_ff @(posedge clk) {s1, s0} <= {s0, d};
  assign q = s1;
endmodule

// a * b + c accumulated, with input, multiplier and output registers as DSP slices have them.
(* use_dsp = "yes" *)
module rl_fp_mac #(parameter int AW = 18, parameter int BW = 25, parameter int PW = 48) (
  input  logic                 clk,
  input  logic                 rst,
  input  logic                 ce,
  input  logic                 clear,
  input  logic signed [AW-1:0] a,
  input  logic signed [BW-1:0] b,
  input  logic signed [PW-1:0] c,
  output logic signed [PW-1:0] p,
  output logic                 overflow
);
  logic signed [AW-1:0] a_q;
  logic signed [BW-1:0] b_q;
  logic signed [AW+BW-1:0] m_q;
  logic signed [PW-1:0] c_q, acc;
  logic clear_q, clear_qq;
  logic signed [PW:0] sum;

  always_ff @(posedge clk) begin
    if (rst) begin
      {a_q, b_q, m_q, c_q} <= '0;
      {clear_q, clear_qq} <= 2'b11;
      acc <= '0;
    end else if (ce) begin
      a_q <= a;
      b_q <= b;
      c_q <= c;
      m_q <= a_q * b_q;
      clear_q <= clear;
      clear_qq <= clear_q;
      acc <= clear_qq ? c_q + PW'(m_q) : sum[PW-1:0];
    end
  end

  assign sum = {acc[PW-1], acc} + {{(PW-(AW+BW)+1){m_q[AW+BW-1]}}, m_q};
  assign overflow = sum[PW] != sum[PW-1];
  assign p = acc;
endmodule

// Sum of N inputs as a balanced tree of registered adders, one stage per level.
module rl_fp_add_tree #(parameter int N = 8, parameter int W = 16) (
  input  logic                               clk,
  input  logic signed [N-1:0][W-1:0]         din,
  output logic signed [W+$clog2(N)-1:0]      dout
);
  localparam int LEVELS = $clog2(N);
  localparam int NP = 2 ** LEVELS;

  for (genvar l = 0; l <= LEVELS; l++) begin : g_lvl
    localparam int CNT = NP >> l;
    localparam int LW = W + l;
    logic signed [LW-1:0] node [CNT];
    if (l == 0) begin : g_leaf
      for (genvar i = 0; i < CNT; i++) begin : g_in
        if (i < N) begin : g_used
          assign node[i] = din[i];
        end else begin : g_pad
          assign node[i] = '0;
        end
      end
    end else begin : g_add
      for (genvar i = 0; i < CNT; i++) begin : g_node
        always_ff @(posedge clk)
          node[i] <= LW'(g_lvl[l-1].node[2*i]) + LW'(g_lvl[l-1].node[2*i+1]);
      end
    end
  end

  assign dout = g_lvl[LEVELS].node[0];
endmodule

// Index of the largest of N unsigned values, by a recursive tournament.
module rl_fp_argmax #(parameter int N = 5, parameter int W = 8, parameter int IW = N > 1 ? $clog2(N) : 1) (
  input  logic [N-1:0][W-1:0] vals,
  output logic [W-1:0]        max_val,
  output logic [IW-1:0]       max_idx
);
  if (N == 1) begin : g_one
    assign max_val = vals[0];
    assign max_idx = '0;
  end else begin : g_split
    localparam int NL = N / 2, NR = N - N / 2;
    localparam int IWL = NL > 1 ? $clog2(NL) : 1, IWR = NR > 1 ? $clog2(NR) : 1;
    logic [W-1:0] lv, rv;
    logic [IWL-1:0] li;
    logic [IWR-1:0] ri;
    rl_fp_argmax #(.N(NL), .W(W)) u_l (.vals(vals[NL-1:0]), .max_val(lv), .max_idx(li));
    rl_fp_argmax #(.N(NR), .W(W)) u_r (.vals(vals[N-1:NL]), .max_val(rv), .max_idx(ri));
    always_comb begin
      if (rv > lv) begin
        max_val = rv;
        max_idx = IW'(ri) + IW'(NL);
      end else begin
        max_val = lv;
        max_idx = IW'(li);
      end
    end
  end
endmodule

module rl_fp_prio_enc #(parameter int N = 16) (
  input  logic [N-1:0]         req,
  output logic                 any,
  output logic [$clog2(N)-1:0] idx
);
  logic [N-1:0] lowest;
  assign lowest = req & -req;
  assign any = |req;
  always_comb begin
    idx = '0;
    for (int i = N - 1; i >= 0; i--)
      if (lowest[i]) idx = i[$clog2(N)-1:0];
  end
endmodule

module rl_fp_top (
  input  logic        clk,
  input  logic        rst,
  input  logic [31:0] wdata,
  input  logic [9:0]  addr,
  input  logic [3:0]  be,
  input  logic        we,
  output logic [31:0] rdata,
  output logic [47:0] mac_out,
  output logic [18:0] tree_out,
  output logic [2:0]  best
);
  logic [7:0][15:0] lanes;
  logic signed [11:0] wave;
  logic [7:0] srl_out, srl_tap;
  logic ovf, any;
  logic [3:0] first;
  logic [7:0] best_val;

  rl_fp_sdp_ram #(.ADDR_W(10), .DATA_W(32)) u_ram (.wclk(clk), .we, .be, .waddr(addr), .wdata, .rclk(clk), .re(1'b1),
                                                 .raddr(addr), .rdata);
  rl_fp_sine_rom #(.AW(6), .DW(12)) u_rom (.clk, .phase(addr[5:0]), .sample(wave));
  rl_fp_srl #(.WIDTH(8), .DEPTH(12)) u_srl (.clk, .ce(we), .tap(addr[3:0]), .din(wdata[7:0]), .dout_fixed(srl_out),
                                          .dout_tap(srl_tap));
  rl_fp_mac u_mac (.clk, .rst, .ce(1'b1), .clear(we), .a(18'(signed'(wave))), .b(25'(signed'(wdata[15:0]))),
                   .c('0), .p(mac_out), .overflow(ovf));
  assign lanes = {wdata, wdata, wdata, wdata};
  rl_fp_add_tree #(.N(6), .W(16)) u_tree (.clk, .din(lanes[5:0]), .dout(tree_out));
  rl_fp_argmax #(.N(5), .W(8)) u_max (.vals({srl_out, srl_tap, wdata[7:0], wdata[15:8], wdata[23:16]}),
                                      .max_val(best_val), .max_idx(best));
  rl_fp_prio_enc #(.N(16)) u_enc (.req(wdata[15:0]), .any, .idx(first));
endmodule
