// Parameterised building blocks as generic libraries write them: type parameters, parameters
// of struct and enum types computed by functions, interfaces parameterised by a type, typedefs
// taken from interface ports, a generate case over a string, nested generate scopes and
// references into them, and a program block driving the design.
package rl_cfg_pkg;
  typedef struct packed {
    int unsigned depth;
    int unsigned width;
    bit          ecc;
  } mem_cfg_t;

  typedef enum int { IMPL_FLOPS, IMPL_LATCH, IMPL_MACRO } impl_e;

  localparam mem_cfg_t DEFAULT_CFG = '{depth: 64, width: 32, ecc: 1'b0};

  function automatic int unsigned ecc_bits(int unsigned width);
    int unsigned p = 0;
    while ((1 << p) < width + p + 1) p++;
    return p + 1;
  endfunction

  function automatic mem_cfg_t with_ecc(mem_cfg_t c);
    mem_cfg_t r = c;
    r.ecc = 1'b1;
    r.width = c.width + ecc_bits(c.width);
    return r;
  endfunction
endpackage

interface rl_stream_if #(parameter type T = logic [7:0]) (input logic clk);
  T     data;
  logic valid, ready;
  modport src (output data, valid, input ready, clk);
  modport dst (input data, valid, clk, output ready);
endinterface

module rl_stream_reg #(parameter type T = logic) (rl_stream_if.dst in, rl_stream_if.src out);
  typedef in.T payload_t;
  payload_t hold;
  logic full;
  assign in.ready = !full || out.ready;
  assign out.valid = full;
  assign out.data = hold;
  always_ff @(posedge in.clk)
    if (in.ready) begin
      full <= in.valid;
      if (in.valid) hold <= in.data;
    end
  initial assert ($bits(payload_t) == $bits(T)) else $error("payload is %0d bits", $bits(payload_t));
endmodule

module rl_mem_gen
  import rl_cfg_pkg::*;
#(
  parameter mem_cfg_t CFG = DEFAULT_CFG,
  parameter impl_e    IMPL = IMPL_FLOPS,
  parameter string    TECH = "generic",
  localparam int unsigned AW = $clog2(CFG.depth),
  localparam int unsigned DW = CFG.width
) (
  input  logic          clk,
  input  logic          we,
  input  logic [AW-1:0] addr,
  input  logic [DW-1:0] wdata,
  output logic [DW-1:0] rdata
);
  case (TECH)
    "generic": begin : g_tech
      if (IMPL == IMPL_FLOPS) begin : g_impl
        logic [DW-1:0] mem [CFG.depth];
        always_ff @(posedge clk) begin
          if (we) mem[addr] <= wdata;
          rdata <= mem[addr];
        end
      end else if (IMPL == IMPL_LATCH) begin : g_impl
        logic [DW-1:0] mem [CFG.depth];
        always_latch if (we && !clk) mem[addr] = wdata;
        always_ff @(posedge clk) rdata <= mem[addr];
      end else begin : g_impl
        initial $fatal(1, "no macro for %s", TECH);
      end
    end
    "sim": begin : g_tech
      logic [DW-1:0] mem [int unsigned];
      always @(posedge clk) begin
        if (we) mem[addr] = wdata;
        rdata <= mem.exists(addr) ? mem[addr] : '0;
      end
    end
    default: begin : g_tech
      initial $fatal(1, "unknown technology %s", TECH);
    end
  endcase
endmodule

module rl_param_top
  import rl_cfg_pkg::*;
(input logic clk);
  typedef struct packed { logic [3:0] id; logic [11:0] value; } item_t;
  localparam mem_cfg_t ECC_CFG = with_ecc('{depth: 128, width: 64, ecc: 1'b0});

  rl_stream_if #(.T(item_t)) s0 (clk);
  rl_stream_if #(.T(item_t)) s1 (.clk);
  rl_stream_reg #(.T(item_t)) u_reg (.in(s0), .out(s1));

  logic [$clog2(ECC_CFG.depth)-1:0] a;
  logic [ECC_CFG.width-1:0] wd, rd;
  rl_mem_gen #(.CFG(ECC_CFG), .IMPL(IMPL_FLOPS)) u_ecc_mem (.clk, .we(1'b0), .addr(a), .wdata(wd), .rdata(rd));
  rl_mem_gen #(.TECH("sim")) u_sim_mem (.clk, .we(1'b1), .addr(6'd3), .wdata(32'd7), .rdata());

  initial begin
    $display("ecc width %0d, check bits %0d", ECC_CFG.width, ecc_bits(64));
    $display("%0d", $bits(u_ecc_mem.g_tech.g_impl.mem[0]));
  end

  assign s1.ready = 1'b1;
  rl_param_prog prog (.clk, .drv(s0));
endmodule

program automatic rl_param_prog (input logic clk, rl_stream_if.src drv);
  initial begin
    drv.valid <= 1'b0;
    repeat (2) @(posedge clk);
    for (int i = 0; i < 4; i++) begin
      drv.data <= '{id: 4'(i), value: 12'(i * 100)};
      drv.valid <= 1'b1;
      do @(posedge clk); while (!drv.ready);
    end
    drv.valid <= 1'b0;
  end
  final $display("program done");
endprogram

module rl_param_harness;
  logic clk = 0;
  always #1 clk = ~clk;
  rl_param_top top (.clk);
endmodule
