// A small stack-machine processor of the kind used as a soft controller: 16-bit
// instructions decoded by casez on their top bits (literal, jump, conditional jump, call,
// ALU), data and return stacks as register arrays addressed by wrapping pointers, the ALU
// instruction's fields selecting the operation, stack moves and a return, and a memory-mapped
// I/O window.
module scj_core (
  input             clk,
  input             rst,
  output     [12:0] code_addr,
  input      [15:0] insn,
  output     [15:0] mem_addr,
  output reg        mem_wr,
  output     [15:0] mem_dout,
  input      [15:0] mem_din,
  output reg        io_wr,
  output reg        io_rd
);
  reg  [4:0]  dsp, dsp_n;     // data stack pointer
  reg  [4:0]  rsp, rsp_n;     // return stack pointer
  reg  [15:0] st0, st0_n;     // top of the data stack
  reg  [12:0] pc, pc_n;
  reg         dstk_we, rstk_we;
  reg  [15:0] rstk_wd;
  reg  [15:0] dstack [0:31];
  reg  [15:0] rstack [0:31];

  wire [15:0] st1 = dstack[dsp];
  wire [15:0] rst0 = rstack[rsp];
  wire [12:0] pc_plus_1 = pc + 13'd1;

  // ALU instruction fields.
  wire [3:0]  alu_op   = insn[11:8];
  wire        r_to_pc  = insn[12];
  wire        t_to_n   = insn[7];
  wire        t_to_r   = insn[6];
  wire        n_to_mem = insn[5];
  wire [1:0]  rstk_d   = insn[3:2];
  wire [1:0]  dstk_d   = insn[1:0];

  wire is_lit   = insn[15];
  wire is_jump  = (insn[15:13] == 3'b000);
  wire is_cjump = (insn[15:13] == 3'b001);
  wire is_call  = (insn[15:13] == 3'b010);
  wire is_alu   = (insn[15:13] == 3'b011);

  assign code_addr = pc_n;
  assign mem_addr  = st0_n;
  assign mem_dout  = st1;

  // The next top of stack.
  always @* begin
    casez ({insn[15:13], alu_op})
      7'b1??_????: st0_n = {1'b0, insn[14:0]};        // literal
      7'b000_????: st0_n = st0;                       // jump
      7'b010_????: st0_n = st0;                       // call
      7'b001_????: st0_n = st1;                       // conditional jump pops
      7'b011_0000: st0_n = st0;
      7'b011_0001: st0_n = st1;
      7'b011_0010: st0_n = st0 + st1;
      7'b011_0011: st0_n = st0 & st1;
      7'b011_0100: st0_n = st0 | st1;
      7'b011_0101: st0_n = st0 ^ st1;
      7'b011_0110: st0_n = ~st0;
      7'b011_0111: st0_n = {16{st1 == st0}};
      7'b011_1000: st0_n = {16{$signed(st1) < $signed(st0)}};
      7'b011_1001: st0_n = st1 >> st0[3:0];
      7'b011_1010: st0_n = st0 - 16'd1;
      7'b011_1011: st0_n = rst0;
      7'b011_1100: st0_n = mem_din;
      7'b011_1101: st0_n = st1 << st0[3:0];
      7'b011_1110: st0_n = {11'd0, dsp};
      7'b011_1111: st0_n = {16{st1 < st0}};
      default:     st0_n = 16'hxxxx;
    endcase
  end

  // Stack moves, memory and I/O strobes.
  always @* begin
    mem_wr = is_alu & n_to_mem & ~st0[15];
    io_wr  = is_alu & n_to_mem & st0[15];
    io_rd  = is_alu & (alu_op == 4'b1100) & st0[15];
    if (is_lit) begin
      {dstk_we, dsp_n} = {1'b1, dsp + 5'd1};
      {rstk_we, rsp_n} = {1'b0, rsp};
      rstk_wd = {3'b000, pc_plus_1};
    end else if (is_alu) begin
      {dstk_we, dsp_n} = {t_to_n, dsp + {{3{dstk_d[1]}}, dstk_d}};
      {rstk_we, rsp_n} = {t_to_r, rsp + {{3{rstk_d[1]}}, rstk_d}};
      rstk_wd = st0;
    end else begin
      if (is_cjump) {dstk_we, dsp_n} = {1'b0, dsp - 5'd1};
      else          {dstk_we, dsp_n} = {1'b0, dsp};
      if (is_call) {rstk_we, rsp_n} = {1'b1, rsp + 5'd1};
      else         {rstk_we, rsp_n} = {1'b0, rsp};
      rstk_wd = {3'b000, pc_plus_1};
    end
  end

  // The next program counter.
  always @* begin
    if (rst)
      pc_n = 13'd0;
    else if (is_jump | is_call | (is_cjump & (st0 == 16'd0)))
      pc_n = insn[12:0];
    else if (is_alu & r_to_pc)
      pc_n = rst0[13:1];
    else
      pc_n = pc_plus_1;
  end

  always @(posedge clk) begin
    if (dstk_we) dstack[dsp_n] <= st0;
    if (rstk_we) rstack[rsp_n] <= rstk_wd;
  end

  always @(posedge clk or posedge rst)
    if (rst) begin
      {pc, dsp, st0, rsp} <= {13'd0, 5'd0, 16'd0, 5'd0};
    end else begin
      {pc, dsp, st0, rsp} <= {pc_n, dsp_n, st0_n, rsp_n};
    end
endmodule

module scj_system (
  input         clk,
  input         rst,
  output [15:0] leds,
  input  [15:0] switches
);
  wire [12:0] code_addr;
  wire [15:0] mem_addr, mem_dout;
  wire        mem_wr, io_wr, io_rd;
  reg  [15:0] insn;
  reg  [15:0] mem_din;
  reg  [15:0] ram [0:8191];
  reg  [15:0] led_q;

  initial $readmemh("scj_image.hex", ram);

  scj_core u_core (.clk(clk), .rst(rst), .code_addr(code_addr), .insn(insn), .mem_addr(mem_addr),
                   .mem_wr(mem_wr), .mem_dout(mem_dout), .mem_din(mem_din), .io_wr(io_wr), .io_rd(io_rd));

  always @(posedge clk) begin
    insn    <= ram[code_addr];
    mem_din <= io_rd ? switches : ram[mem_addr[13:1]];
    if (mem_wr) ram[mem_addr[13:1]] <= mem_dout;
    if (io_wr && mem_addr[7:0] == 8'h00) led_q <= mem_dout;
  end

  assign leds = led_q;
endmodule
