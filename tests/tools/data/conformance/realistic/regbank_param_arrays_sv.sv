// A register bank whose registers are given by arrays of constants: widths, reset values
// and access kinds per register, a generate loop over them with a type declared in each
// block, sizes from $bits of types and of members, loops with two variables, do-while
// searches and foreach over packed multi-dimensional arrays in combinational blocks.
package rb_defs_pkg;
  typedef enum logic [1:0] {RW, RO, W1C, WO} access_e;
  localparam int NumRegs = 6;
  localparam int Width [NumRegs] = '{8, 16, 32, 8, 4, 12};
  localparam logic [31:0] Reset [NumRegs] = '{32'h5a, 32'h0, 32'hdead_beef, 32'h1, 32'h0, 32'h800};
  localparam access_e Access [NumRegs] = '{RW, RO, RW, W1C, WO, RW};
  localparam int unsigned Offset [NumRegs] = '{'h0, 'h4, 'h8, 'hc, 'h10, 'h14};

  typedef struct packed {
    logic [5:0]  addr;
    logic        write;
    logic [31:0] wdata;
    logic [3:0]  be;
  } req_t;

  function automatic int sum_widths(int upto);
    int s = 0;
    for (int i = 0; i < upto; i++) s += Width[i];
    return s;
  endfunction

  localparam int TotalBits = sum_widths(NumRegs);
  localparam req_t IdleReq = '0;
  localparam int AddrBits = $bits(req_t) - $bits(IdleReq.wdata) - $bits(IdleReq.be) - 1;
endpackage

module rb_bank
  import rb_defs_pkg::*;
(
  input  logic                 clk_i,
  input  logic                 rst_ni,
  input  req_t                 req_i,
  input  logic                 valid_i,
  input  logic [TotalBits-1:0] hw_i,
  output logic [TotalBits-1:0] regs_o,
  output logic [31:0]          rdata_o,
  output logic                 error_o
);
  logic [NumRegs-1:0] hit;

  for (genvar r = 0; r < NumRegs; r++) begin : gen_reg
    localparam int W = Width[r];
    localparam int Lo = sum_widths(r);
    typedef logic [W-1:0] value_t;
    value_t q, d;
    logic   we;

    assign hit[r] = valid_i && (req_i.addr == 6'(Offset[r]));
    assign we = hit[r] && req_i.write;

    always_comb begin
      d = q;
      case (Access[r])
        RW, WO: if (we) d = value_t'(req_i.wdata);
        W1C:    if (we) d = q & ~value_t'(req_i.wdata);
        RO:     d = hw_i[Lo +: W];
        default: ;
      endcase
    end

    always_ff @(posedge clk_i or negedge rst_ni)
      if (!rst_ni) q <= value_t'(Reset[r]);
      else q <= d;

    assign regs_o[Lo +: W] = q;

    if ($bits(value_t) > 16) begin : gen_wide_check
      initial assert ($bits(q) == W);
    end
  end

  always_comb begin
    rdata_o = '0;
    error_o = valid_i && !(|hit);
    for (int r = 0, lo = 0; r < NumRegs; lo += Width[r], r++)
      if (hit[r] && Access[r] != WO) rdata_o = 32'(regs_o >> lo) & ((32'h1 << Width[r]) - 1);
  end
endmodule

module rb_pack_ops (
  input  logic            clk,
  input  bit   [3:0][7:0] word_i,
  input  logic [1:0][3:0][3:0] nib_i,
  input  logic [2:0]      sel_i,
  output bit   [3:0][7:0] word_o,
  output logic [7:0]      ones_o,
  output logic [2:0]      first_o,
  output logic [31:0]     swapped_o
);
  localparam int Hi = 27, Wd = 12;

  // Byte-wise operators on packed arrays of bytes.
  always_comb begin
    word_o = word_i ^ {4{8'h0f}};
    word_o[3] = word_i[0];
    word_o[1:0] = word_i[3:2] + 16'h0101;
    swapped_o = {word_i[0], word_i[1], word_i[2], word_i[3]};
    swapped_o[Hi -: Wd] = word_i[sel_i[1:0]*8 +: Wd];
  end

  // Counting the ones of a two-by-four array of nibbles with foreach over both dimensions
  // of the packed array (and the bits within).
  always_comb begin
    ones_o = '0;
    foreach (nib_i[i, j]) ones_o += 8'($countones(nib_i[i][j]));
  end

  // The first set bit from the top by a do-while search.
  always_comb begin
    automatic int k = 7;
    first_o = '0;
    do begin
      if (word_i[0][k]) first_o = 3'(k);
      k--;
    end while (k >= 0 && !word_i[0][k + 1]);
  end
endmodule

module rb_top (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic [5:0]  addr,
  input  logic [31:0] wdata,
  input  logic        write,
  input  logic        valid,
  output logic [31:0] rdata,
  output logic        err
);
  import rb_defs_pkg::*;
  req_t req;
  logic [TotalBits-1:0] regs;
  assign req = '{addr: addr, write: write, wdata: wdata, be: '1};
  rb_bank u_bank (.clk_i, .rst_ni, .req_i(req), .valid_i(valid), .hw_i({TotalBits{1'b1}}),
                  .regs_o(regs), .rdata_o(rdata), .error_o(err));

  bit [3:0][7:0] wo;
  logic [7:0] ones;
  logic [2:0] first;
  logic [31:0] sw;
  rb_pack_ops u_ops (.clk(clk_i), .word_i(wdata), .nib_i({2{wdata[15:0]}}), .sel_i(addr[2:0]),
                     .word_o(wo), .ones_o(ones), .first_o(first), .swapped_o(sw));
  initial $display("%0d register bits, %0d address bits, %0d-bit request", TotalBits, AddrBits, $bits(req));
endmodule
